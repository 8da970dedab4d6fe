#pragma once

#include "platform/Banco.h"
#include "platform/MatrizGrid.h"

#include <QList>
#include <QString>
#include <QVariantList>

// Shared helpers of the windows that need no widget: the key filters, the row
// array loader, the next id of a table, the numbered messages, two file probes
// and the pieces of the program's HTML lists. The database routines read the
// body database (Estado().BancoOrgao).

// --- Key filters ---
// Key codes as the key-press events deliver them; 0 drops the key.
namespace Tecla {
inline constexpr int Retrocesso = 8;
inline constexpr int Enter = 13;
inline constexpr int Apostrofo = 39;
inline constexpr int Virgula = 44;
inline constexpr int Menos = 45;
inline constexpr int Ponto = 46;
inline constexpr int Barra = 47;
inline constexpr int Excluir = 127;
} // namespace Tecla

// What the decimal filter reads and changes of a text box.
struct EstadoTexto
{
    QString texto;
    int inicio = 0;  // characters before the caret or the selection
    int tamanho = 0; // length of the selection
    QString selecionado() const { return texto.mid(inicio, tamanho); }
};

// Amount with a decimal comma and at most `casas` decimals; may rewrite the box's
// text and caret (estado). Answers the key to use.
int FiltraTeclaDecimal(int codigo, EstadoTexto& estado, int casas);
// Amount keys: a typed point becomes the comma.
void FiltraTeclaValor(int& codigo);
void FiltraTeclaInteiro(int& codigo);
void FiltraTeclaData(int& codigo);
void BloqueiaApostrofo(int& codigo);

// --- Row arrays and ids ---
// Runs the statement on the body database and replaces the array with its rows
// (row 0 empty, "NULO" for a null field). The fields listed in colunasMoeda
// (array columns) hold amounts in ten-thousandths and are kept as Moeda, so that
// the grid's number formats show them. On failure shows "Erro na Exibição dos
// Dados" and answers false; the array keeps what was copied.
bool CarregaGridMatriz(const QString& sql, MatrizGrid& matriz, const QVariantList& parametros = {},
                       const QList<int>& colunasMoeda = {});
// The same from a result already read (from its first row).
void CarregaGridMatriz(Consulta& consulta, MatrizGrid& matriz, const QList<int>& colunasMoeda = {});

// Largest value of the column plus one (1 for an empty table); a text column of
// digits is read as a number. On failure shows "Erro Carregando Código <tabela>"
// and answers 0.
int ProximoCodigo(const QString& tabela, const QString& coluna);

// The numbered import message of tabMensagem, "Erro não cadastrado" when none.
// Database failures reach the caller.
QString RetornaMensagem(long codigo);

// --- Files ---
// True when the path names an existing ordinary file, not hidden.
bool ArquivoExiste(const QString& caminho);
// True when the database file holds a table (not a view) of that name. The file
// is opened apart from the program's databases; a missing or damaged file throws.
bool ExisteTabelaNoArquivo(const QString& tabela, const QString& caminho);

// --- Combo entries (read by PreencheCombo and PreencheComboCodigo) ---
struct ItemCombo
{
    QString texto;
    qint32 dado = 0;
};
// Rows of the statement as combo entries: the second column as text and the
// first as the datum; with codigo, the text is the second column, " - " and the
// third. Stops at the first failure (null value, datum that is no 32-bit
// number, failed statement) and leaves its description in erro.
QList<ItemCombo> ItensCombo(const QString& sql, const QVariantList& parametros, bool codigo,
                            QString* erro);

// --- HTML lists ---
// Accented letters of Portuguese and the en dash as HTML named entities; nothing else.
QString CodificaHTML(const QString& texto);
// The head of the program's HTML pages, as one line.
QString MontaCabecalhoHTML(const QString& titulo);
