#pragma once

#include "annexes/frames/Formulas.h"

#include "platform/Bimestre.h"
#include "shell/Sessao.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Banco;

// The education statement (MDE and FUNDEB) of the open period, shared by the
// municipal and the state form. Every line of a form keeps the same eight
// values, addressed by line number (Campo); a section shows some of them, by
// its layout, and the save writes exactly those. Each form gives its sections,
// sums, seeding and line texts as data and small routines (Anexo11Municipal,
// Anexo11Estadual); everything else is here, once.
namespace Anexo11 {

// The values of a line, as entries of ValoresLinhas.
enum Valor {
    Inicial,
    Atualizada,
    AteBimestre,
    Percentual,
    Liquidadas,
    LiquidadasPercentual,
    Rpnp,
    Cancelado
};
inline constexpr int QuantidadeValores = 8;
// The statement with "{movimento}" standing for the movement table and
// "{inicial}", "{atualizada}", "{ateBimestre}", "{percentual}", "{liquidadas}",
// "{rpnp}" and "{cancelado}" for its value columns, "{campo}" and "{periodo}"
// for its line and period; "{secaoCatalogo}", "{campoCatalogo}",
// "{grupoCatalogo}" and "{descricaoCatalogo}" for the catalogues' columns.
QString ComMovimento(const QString& sql);
// The column of the movement table that keeps each value.
QString ColunaMovimento(int valor);
bool EPercentual(int valor);

// The layouts of the grids: which values a section shows, in grid order.
enum class Leiaute { Receita, Despesa, ValorUnico, Restos };
QList<int> ValoresDoLeiaute(Leiaute leiaute);

// The period and body a form works for.
struct Contexto
{
    Bimestre periodo; // BimReferenciaAtual
    QString codigo;   // CodigoOrgao
    QString esfera;   // RetornaEsfera
    bool primeiroPeriodo() const { return periodo == Bimestre(2016, 1); }
    bool sextoPeriodo() const { return periodo == Bimestre(2016, 6); }
    bool bimestre01() const { return periodo.numero() == 1; }
    QChar letra() const { return codigo.isEmpty() ? QChar() : codigo.at(0).toUpper(); }
    // 201603 -> 201602; the first bimester gives 201600, which has no rows.
    Bimestre periodoAnterior() const { return {periodo.ano(), periodo.numero() - 1}; }
};

// Where the cursor goes after a value is typed (grid columns from 1).
struct Fluxo
{
    int fim = 0;            // the column that ends a row (0: the cursor stays)
    bool despesa = false;   // spending grids: 5 -> 7 -> 9 (sixth bimester) -> next row
    int colunaSeguinte = 3; // the column taken on the next row; 0: 4, or 3 in the first period
    QList<int> pulos{};     // rows after which one row is passed over
};

// How the load gives a section its period rows when they are missing (each
// insert writes zero in the section's values):
// Nenhuma: never. Interna: when no line of the section has a row of the period
// (or one without a period). Periodo: the same, rows of the period only.
// Externa: when every line has rows and none of them is the period's (or has no
// period). ExternaFaltantes: as Externa; else each line whose rows all belong to
// other periods. Faltantes: each line without a row of the period.
enum class Semeadura { Nenhuma, Interna, Periodo, Externa, ExternaFaltantes, Faltantes };

// One grid of a form: its lines, layout and rules.
struct Secao
{
    QString grade;    // the grid's name
    QList<int> tipos; // TIPOMOVIMENTO of its catalogue lines
    int primeiro = 0; // its block of line numbers
    int ultimo = 0;
    Leiaute leiaute = Leiaute::Receita;
    bool calculada = false;   // no cell is typed
    bool todasLinhas = false; // grey lines are typed as well
    // While a line is typed, its percentage cell shows the amount up to the
    // bimester with the earlier bimesters' (its sum puts the percentage back).
    bool acumulado = false;
    Fluxo fluxo;
    Semeadura semeadura = Semeadura::Nenhuma;
};

struct LinhaAnexo11
{
    int campo = 0;
    bool grupo = false; // false: a title or total line, grey and locked
    QString descricao;
};

// What a window shows: the lines of every section and the values of every line.
struct Dados
{
    QList<QList<LinhaAnexo11>> linhas; // one list per section, by campo
    ValoresLinhas valores;             // every line of the form, QuantidadeValores each
    Moeda valor(int campo, int v) const { return ValorLinha(valores, campo, v); }
    void define(int campo, int v, Moeda m);
};

struct Forma
{
    QString catalogo; // the form's catalogue (DescricaoAnexo11.h)
    std::function<QString(const Contexto&)> catalogoPrincipal; // the first section's catalogue
    QList<Secao> secoes;
    int ultimaLinha = 0;        // the save writes lines 1 to ultimaLinha
    bool inicialSempre = false; // Inicial is typed in every period (else only in the first)
    // The sums of every section in their order; the window runs them after every
    // row typed and the save before writing.
    std::function<void(ValoresLinhas&)> somaValores;
    // The period's rows that the load creates, in the load's one transaction.
    std::function<void(const Banco&, const Forma&, const Contexto&)> semeia;
    // The text of a line built by the program (null: the catalogue's).
    std::function<QString(int campo)> textoLinha;
};

// Reads the form's lines and values of the period, after creating the rows the
// form seeds (one transaction: on a failure nothing is created). ErroBanco.
Dados Carrega(const Banco& banco, const Forma& forma, const Contexto& ctx);
// Recomputes every section and replaces the period's rows by lines 1 to
// ultimaLinha, each with the values of its section's layout, in one
// transaction: on a failure nothing changes and ErroBanco is thrown.
void Grava(const Banco& banco, const Forma& forma, const Contexto& ctx, Dados& dados);

// Whether a grid cell (columns from 1) of a section's row takes typing.
bool Editavel(const Forma& forma, const Contexto& ctx, int secao, int linha, int coluna,
              const Dados& dados);
// The cell after a typed column, or {0, 0} when the cursor stays.
struct Celula
{
    int linha = 0;
    int coluna = 0;
};
Celula Proxima(const Forma& forma, const Contexto& ctx, int secao, int linha, int coluna,
               int linhas);

// The section of a line number (-1 when none holds it).
int SecaoDaLinha(const Forma& forma, int campo);

// A summary of the period's stored rows that changes whenever any of them does
// (an import, say), taken at the load and after a save.
QString Assinatura(const Banco& banco, const Bimestre& periodo);

// Sum of the line's ateoBimestre over the periods before the open one.
Moeda ateobimestreA11(const Banco& banco, const Bimestre& periodo, int campo);
// The same for a line given as text (read as a rounded number) and the session's open
// period; a failure has "Erro ao formatar valor." shown by `mostraFalha` (called inside
// the catch block, it shows the error being handled under that text) and answers 0.
Moeda SomaBimestresAnteriores(const Sessao& s, const QString& linha,
                              const std::function<void(const QString& contexto)>& mostraFalha);

// --- Building blocks of the statement (Totaliza) ---
// Each formula over the given values of its lines, in order.
void Soma(ValoresLinhas& v, const QList<Formula>& formulas, const QList<int>& valores);
// Percentual (and LiquidadasPercentual in spending sections) of lines
// primeiro..ultimo: 100 x realised / updated, zero on a zero base.
void Percentuais(ValoresLinhas& v, int primeiro, int ultimo, Leiaute leiaute);
// 100 x a / b as a stored percentage; zero when b is zero.
Moeda Razao(Moeda a, Moeda b);
// fator x m, kept to the four decimals of an amount.
Moeda Parcela(double fator, Moeda m);

// A value of a line (zero when absent) and its setting.
Moeda V(const ValoresLinhas& v, int campo, int valor);
void Define(ValoresLinhas& v, int campo, int valor, Moeda m);

// The FUNDEB indicators (ateoBimestre of four lines): spending for the limit,
// the shares of teachers' pay and of the other spending in the FUNDEB revenue
// received, and what is left of 100 %.
struct LinhasIndicadores
{
    int primeira = 0;                          // the four indicator lines from here
    int magisterio = 0, outras = 0, total = 0; // spending lines (settled value)
    int deducao60[2] = {0, 0}, deducao40[2] = {0, 0};
    int deducaoTotal = 0;
    int recebido = 0;
};
void IndicadoresFUNDEB(ValoresLinhas& v, const LinhasIndicadores& l);

// The deductions for the constitutional limit: the first line takes the net
// FUNDEB result to the centavo, the total adds lines primeira..total-1, the
// spending applied is the settled spending given less the total, and the
// percentage relates it to the revenue line.
struct LinhasLimite
{
    int resultadoFundeb = 0, primeira = 0, total = 0, aplicado = 0, percentual = 0, receita = 0;
    QList<int> despesas{};
};
void LimiteConstitucional(ValoresLinhas& v, const LinhasLimite& l);

// --- The statement as data ---
// A computed line: in each value of its step, the sum of the listed lines (a
// negative number subtracts), or `parte` percent of that sum.
struct Calculo
{
    int campo = 0;
    QList<int> termos;
    int parte = 100;
};
// One step of a form's statement: its lines, in order, over the values given;
// then the percentages of lines primeiro..ultimo (none when 0) in the step's
// layout; or the FUNDEB indicators, or the deductions for the constitutional limit.
struct Passo
{
    QList<Calculo> linhas{};
    QList<int> valores{};
    int primeiro = 0;
    int ultimo = 0;
    Leiaute leiaute = Leiaute::Receita;
    std::optional<LinhasIndicadores> indicadores{};
    std::optional<LinhasLimite> limite{};
};
// Runs a form's statement, step by step, over its values.
void Totaliza(ValoresLinhas& v, const QList<Passo>& passos);

// --- Building blocks of the seeding ---
// Period rows of lines primeiro..ultimo with zero in the given values; a line
// that already has a row of the period keeps it.
void InsereLinhas(const Banco& banco, const Bimestre& periodo, int primeiro, int ultimo,
                  const QList<int>& valores);
int LinhasDoPeriodo(const Banco& banco, const Bimestre& periodo);
// Lines of the section's catalogue (the first section's by TIPOMOVIMENTO at
// most 1) that have no row in any period or one of the period.
int LinhasPrincipaisVisiveis(const Banco& banco, const QString& catalogo, const Bimestre& periodo);
// The seeding of sections 1 to the last, in their order.
void SemeiaSecoes(const Banco& banco, const Forma& forma, const Contexto& ctx);
// Inicial of every line 1..ultimo of the period set to the previous period's,
// where the previous period has a row of the line.
void TransportaInicial(const Banco& banco, const Contexto& ctx, int ultimo);

// What the budget summary shows of education for the bimester, from its stored
// lines in one reading (presente is false when the bimester has no row). A body
// whose code begins with "P" keeps the amount applied, its share, the teachers'
// pay and its share on lines of their own; any other body the base and, on a line
// of its own, the share applied of it (without that line the base stands and the
// share is not given), and the Union's complement to the FUNDEB.
struct ResumoEnsino
{
    bool presente = false;
    Moeda aplicado, magisterio, percentualMagisterio;
    std::optional<Moeda> percentual, complementacao;
};
ResumoEnsino ResumoDoPeriodo(const Banco& banco, const QString& codigoOrgao,
                             const Bimestre& periodo);

} // namespace Anexo11
