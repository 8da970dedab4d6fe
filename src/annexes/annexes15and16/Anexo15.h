#pragma once

#include "annexes/frames/Demonstrativo.h"
#include "platform/Bimestre.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>

struct Sessao;

// The personnel-spending statement: the body's lines of its catalogue variant
// (menu type "M" variant 2, "N" variant 4, every other variant 1), the limit
// lines 12 to 17 of variant 1 and, for member bodies, one block of the nine
// variant-3 lines per public consortium. Values are kept by line number
// (ordenador); the stored rows point at catalogue ids, which in variant 1 equal
// the line numbers (Annex 16, the checks and the summary read lines 11 and 12 so).
namespace Anexo15 {

enum Indice { Liquidadas = 0, Inscritas, Total, Colunas };
// The columns of a consortium block.
enum IndiceConsorcio {
    Transferido = 0,
    LiquidadasConsorcio,
    InscritasConsorcio,
    TotalConsorcio,
    ColunasConsorcio
};

enum Variante {
    VarianteOrgao = 1,
    VarianteMunicipal = 2,
    VarianteConsorciado = 3,
    VarianteConsorcio = 4
};

inline constexpr int UltimaLinha = 11;
inline constexpr int LinhaLiquida = 11;
inline constexpr int LinhaRcl = 12;
inline constexpr int LinhaDtp = 13;
inline constexpr int LinhaPercentual = 14;
inline constexpr int LinhaMaximo = 15;
inline constexpr int LinhaPrudencial = 16;
inline constexpr int LinhaAlerta = 17;
inline constexpr int LinhasConsorcio = 9;

int VarianteDoMenu(const QString& tipoMenu);
// Whether variant v's rows belong to a body of the menu type: its own variant,
// and for member bodies (variant 1) the consortium blocks they report.
bool VarianteDoOrgao(int variante, const QString& tipoMenu);
// Member bodies report consortium blocks and the limit lines; "M" and "N" neither.
bool TemApuracao(const QString& tipoMenu);
// "A" and "C" have their limit lines computed; other letters type them.
bool ApuracaoCalculada(const QString& tipoMenu);

// The three rates of a body, in thousandths of a point.
struct Limites
{
    qint64 maximo = 0;
    qint64 prudencial = 0;
    qint64 alerta = 0;
};
Limites LimitesDoOrgao(const QString& tipoMenu, const QString& codigoOrgao);
// The caption of line 15, 16 or 17 with the body's rate.
QString TextoLimite(int linha, const Limites& l);

// The statement's computed lines of a variant, in the order they are computed;
// for "M" and "N" also every line's total (c = a + b).
const QList<Formula>& Formulas(int variante);
const QList<Formula>& FormulasConsorcio();

// What a load and a save need of the body and period.
struct Contexto
{
    Bimestre periodo;
    QString tipoMenu;
    QString codigoOrgao;
    QString descricaoOrgao;
    bool prefeitura() const
    {
        return descricaoOrgao.left(4).compare(QLatin1String("PREF"), Qt::CaseInsensitive) == 0;
    }
};

// The RCL of the period: the Annex 03 total of line 3; zero without one.
Moeda RclAnexo03(const Banco& banco, const Bimestre& periodo);

// The body's own stored amounts (liquidated, consortium blocks apart) of the
// period by (variant, line), in one reading: what the fiscal-limits statement
// takes of personnel spending. A line without a row, or without a catalogue
// row, is absent.
QMap<QPair<int, int>, Moeda> LinhasDoOrgao(const Banco& banco, const Bimestre& periodo);

// A line's (a) + (b).
Moeda Soma(const ValoresLinhas& valores, int linha);

// Recomputes the statement lines and, where the limit lines are computed, lines
// 12 to 17 from the RCL given. The DTP (line 13) is line 11, a + b, for a
// prefecture; another body keeps the line 13 it holds, line 11 standing in only
// while that is zero.
void Totaliza(ValoresLinhas& valores, const Contexto& c, const Limites& l, Moeda rcl);
void TotalizaConsorcio(ValoresLinhas& bloco);

// The DTP of a body that is no prefecture, where its limit lines are computed,
// as the statement is typed: its own (stored, or typed over what line 13
// showed; zero: none, line 11 stands in) and what line 13 last showed.
struct DtpDigitada
{
    Moeda propria;
    Moeda mostrada;
};
// As loaded: the DTP stored before the load recomputed it, and line 13 as loaded.
DtpDigitada DtpInicial(Moeda dtpGuardada, const ValoresLinhas& valores);
// Totaliza, line 13 first taking the body's own DTP (what was typed over the
// line as last shown becomes its own), so that a DTP taken from line 11 keeps
// following it while the body has none.
void TotalizaDigitada(ValoresLinhas& valores, const Contexto& c, const Limites& l, Moeda rcl,
                      DtpDigitada& dtp);

struct Consorcio
{
    qint64 idPessoa = 0;
    QString nome;
    ValoresLinhas valores; // lines 1 to 9
};

// A member entity of a consortium body ("N"), stored at once.
struct Ente
{
    qint64 id = 0;
    QVariant idPessoa; // null while none was chosen
    QString nome;
    Moeda transferido;
    Moeda executado;
};

struct Dados
{
    int variante = VarianteOrgao;
    QList<LinhaDemonstrativo> demonstrativo; // lines 1 to 11
    QList<LinhaDemonstrativo> apuracao;      // lines 12 to 17 (variant 1)
    QList<LinhaDemonstrativo> linhasConsorcio;
    ValoresLinhas valores;
    Limites limites;
    Moeda rcl;
    // Where the limit lines are computed: line 13 (a + b) as it was stored
    // before this load recomputed it; zero when the body has none of its own.
    Moeda dtpGuardada;
    QList<Consorcio> consorcios;
    QList<Ente> entes;
};

// In one transaction: gives the period its missing lines at zero (a new period's
// RCL line the Annex 03 total), writes the body's rates into the captions of
// lines 15 to 17 and, for "A" and "C", stores the recomputed limit lines; then
// reads the period.
Dados Carrega(const Banco& banco, const Contexto& c);
// Replaces the period's rows (statement, limit lines, consortium blocks) in one
// transaction, after recomputing; with descartaFiltrados the rows set aside by
// the classification filter go for good in the same transaction.
void Grava(const Banco& banco, const Contexto& c, const Dados& d, bool descartaFiltrados = false);

// The nine zero lines of a consortium in the period, in one transaction. A
// consortium that already has its block is refused: answers false, nothing written.
bool AdicionaConsorcio(const Banco& banco, const Bimestre& periodo, qint64 idPessoa);
QList<Consorcio> CarregaConsorcios(const Banco& banco, const Bimestre& periodo);

QList<Ente> CarregaEntes(const Banco& banco, const Bimestre& periodo);
// Answers the new row's id.
qint64 InsereEnte(const Banco& banco, const Bimestre& periodo, const Ente& e);
void AlteraEnte(const Banco& banco, const Ente& e);
void ExcluiEnte(const Banco& banco, qint64 id);

// The classification filter: rows of any period whose line belongs to a variant
// that is not the body's.
int ContaOutraClassificacao(const Banco& banco, const QString& tipoMenu);
// Sets them aside in the work table, in one transaction.
void AplicaFiltro(const Banco& banco, const QString& tipoMenu);
bool EmFiltro(const Banco& banco);
// Puts every set-aside row back (a row whose period, line and consortium the
// live table holds again stays out: the live one is newer) and drops the work
// table, in one transaction; answers how many came back.
int DevolveFiltrados(const Banco& banco);

// The question before the rows of another classification go aside, and the
// notice that tells how they come back.
inline const QString PerguntaFiltro =
    QStringLiteral("Há registros com códigos para campos pertencentes a outra classificação de "
                   "órgão. \rDeseja realizar uma filtragem para checagem dos campos válidos?");
inline const QString AvisoFiltro =
    QStringLiteral("Para remover o filtro, feche e abra novamente o anexo.");
inline const QString ErroFiltro = QStringLiteral("Erro ao checar campos e classifação de órgão.");

// Run by the menu before the window opens: the check the window folder installed
// (it offers to set aside the open body's rows of another classification, through
// its boxes); nothing while none is installed.
void VerificaCamposClassificacao(const Sessao& sessao);
void InstalaVerificacaoClassificacao(std::function<void(const Sessao&)> verificacao);

} // namespace Anexo15
