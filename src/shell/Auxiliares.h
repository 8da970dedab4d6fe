#pragma once

#include "platform/Banco.h"
#include "platform/MatrizGrid.h"
#include "platform/Teclas.h"
#include "platform/Valores.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <exception>
#include <functional>

// Shared helpers of the windows that need no widget: the key filters, the row
// array loader, the next id of a table, the numbered messages, two file probes
// and the pieces of the program's HTML lists. The database routines read the
// database they are handed.

// --- Row arrays and ids ---
// Runs the statement on the database and replaces the array with its rows
// (row 0 empty). Field i (from 0) is read as tipos[i] (ValorDoCampo of
// platform/Valores.h: amounts in ten-thousandths become Moeda, dates QDate, a null
// field a null value); fields past the list stay as stored. A failure throws; the
// array keeps what was copied. Windows load through the grid's CarregaGridMatriz
// (shell/ui/AuxiliaresForm.h), which takes the kinds from the grid's columns and
// shows TextoErroExibicaoDados with the error box.
inline const QString TextoErroExibicaoDados = QStringLiteral("Erro na Exibição dos Dados");
void CarregaGridMatriz(const Banco& banco, const QString& sql, MatrizGrid& matriz,
                       const QVariantList& parametros = {}, const QList<TipoValor>& tipos = {});
// The same from a result already read (from its first row).
void CarregaGridMatriz(Consulta& consulta, MatrizGrid& matriz, const QList<TipoValor>& tipos = {});

// Largest value of the column plus one (1 for an empty table); a text column of
// digits is read as a number. A failure throws.
int ProximoCodigo(const Banco& banco, const QString& tabela, const QString& coluna);
QString TextoErroProximoCodigo(const QString& tabela);
// The failure of a routine that answers a default and goes on: the caller's
// window shows the error box of the context (FalhaComCaixa of shell/ui).
using FalhaRotina = std::function<void(const QString& contexto, const std::exception& erro)>;
// The same, telling `falha` of a failure ("Erro Carregando Código <tabela>",
// TextoErroProximoCodigo) and answering 0.
int ProximoCodigo(const Banco& banco, const QString& tabela, const QString& coluna,
                  const FalhaRotina& falha);

// The numbered import message of tabMensagem, "Erro não cadastrado" when none.
// Database failures reach the caller.
QString RetornaMensagem(const Banco& banco, long codigo);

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
QList<ItemCombo> ItensCombo(const Banco& banco, const QString& sql, const QVariantList& parametros,
                            bool codigo, QString* erro);

// --- HTML lists ---
// Accented letters of Portuguese and the en dash as HTML named entities; nothing else.
QString CodificaHTML(const QString& texto);
// The head of the program's HTML pages, as one line.
QString MontaCabecalhoHTML(const QString& titulo);
