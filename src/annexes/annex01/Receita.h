#pragma once

#include "annexes/frames/Formulas.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Moeda.h"
#include "shell/Sessao.h"

#include <QList>
#include <QString>
#include <functional>

// The revenue lines of Annex 01 (Descricao01::Receita) of the open period, one
// per revenue code and funding source, the per-code summary with the synthetic
// codes totalled, and the carry-forward of the previous period's lines.
// A revenue code with its amounts: the part that a line and a summary row share.
struct ValoresReceita
{
    QString codigo;
    bool analitica = true;
    QString descricao;
    Moeda inicial;
    Moeda atualizada;
    Moeda noBimestre;
    Moeda ateBimestre;
    QString grupo;
};

struct LinhaReceita : ValoresReceita
{
    QString fonte;
    // False for a line of bimester 01 shown because the period has none yet:
    // writing it stores it in the open period.
    bool armazenada = true;
    // False when the code is missing from the body's code list: shown marked.
    bool reconhecida = true;
};

struct LinhaResumo : ValoresReceita
{
    Moeda ateBimestreGuardado; // the stored accumulated value, restored after the roll-up
};

namespace Receita {

// Shows the error box of the error being handled under the routine's own text: the
// window's, called inside the routine's catch block.
using MostraFalha = std::function<void(const QString& contexto)>;

// The sums of the period's lines over every code and source: the revenue the
// budget summary shows. linhas is zero for a period without lines.
struct Totais
{
    qint64 linhas = 0;
    Moeda inicial, atualizada, noBimestre, ateBimestre;
};
Totais TotaisDoPeriodo(const Banco& banco, const Bimestre& periodo);

// The competences of the body's code list: "M" for a body whose code begins
// with "P", "E" for any other (always with "EM").
QString Competencia(const Sessao& s);

// The lines of the open period with their accumulated realised values; a
// municipal body whose later bimester has no line yet sees bimester 01's lines
// with their initial forecast. Lines whose code is not in the body's list are
// listed too, marked. Failures reach the caller.
QList<LinhaReceita> Carrega(const Sessao& s);

// Writing refuses a line that repeats another's code and source in the period.
void Inclui(const Sessao& s, const LinhaReceita& l);
// Writes the line stored under (codigoAntigo, fonteAntiga) with the row's key
// and amounts: a lookup may have changed the code or the source.
void Atualiza(const Sessao& s, const QString& codigoAntigo, const QString& fonteAntiga,
              const LinhaReceita& l);
void Exclui(const Sessao& s, const QString& codigo, const QString& fonte);

// A stored line of the period with that code and a source of the sphere's register.
bool ExisteRepetida(const Sessao& s, const QString& codigo, const QString& fonte);
// Any line of the period with that key (the other key excepted).
bool Existe(const Sessao& s, const QString& codigo, const QString& fonte);
// Whether the period's totals of every amount column (the "Balanço Orçamentário"
// summary's, the statements' that read them) can take the line written, in place of
// the line stored under (codigoAntigo, fonteAntiga) when `substitui`. False: the
// line is refused as an invalid value. A failing read reaches the caller.
bool CabeNosTotais(const Sessao& s, const LinhaReceita& l, bool substitui,
                   const QString& codigoAntigo = {}, const QString& fonteAntiga = {});
// A line's amounts as those totals take them, in the order of LimitesDoPeriodo's columns.
QList<Moeda> ParcelasDosTotais(const ValoresReceita& l);
// The period's totals that CabeNosTotais adds a line to, read once, for a run of
// lines (an import) to keep up as it writes them.
TotaisNoLimite LimitesDoPeriodo(const Banco& b, const Bimestre& periodo);
// "Ainda existem campos brancos a preencher" when the code or the source is empty.
QString CriticaLinha(const LinhaReceita& l);
// The realised amount of the earlier periods plus the one typed.
Moeda Acumulado(const Sessao& s, const QString& codigo, const QString& fonte, Moeda noBimestre,
                const MostraFalha& mostraFalha);
// The realised revenue of that code and source in the periods before the open one;
// a failure has "Erro ao formatar valor." shown and answers 0.
Moeda SomaBimestresAnteriores(const Sessao& s, const QString& codigo, const QString& fonte,
                              const MostraFalha& mostraFalha);
// Sum over the lines of the period whose code begins with the prefix: 1 the initial
// forecast, 2 the updated one, 3 realised in the bimester, 4 realised in the exercise;
// 0 for no line and for any other choice. A failing read throws to the caller.
Moeda SomaPorPrefixo(const Banco& banco, const Bimestre& periodo, const QString& prefixo,
                     qint16 qual);

// The summary: one row per code of the body's list, amounts of the period over
// every source, codes beginning with "9" negated, then the roll-up.
QList<LinhaResumo> Resumo(const Sessao& s);
// Synthetic rows total the analytic rows whose code begins with their group;
// "Até o Bimestre" is the period's realised amount in bimester 01 and the
// stored accumulated value later.
void Consolida(QList<LinhaResumo>& linhas, bool bimestre01);

// Brings the previous period's lines into the open one: each line found in
// both gets the previous initial forecast and its accumulated value again; the
// lines are inserted only while the open period has none (incluiNovas), so a
// line the user deleted does not come back. Running it twice changes nothing
// more. All or nothing; a failure has "Erro ao tentar importar dados." shown.
bool TransportaAnterior(const Sessao& s, bool incluiNovas, const MostraFalha& mostraFalha);

// The revenue code lookup: the body's analytic codes, or a search over the whole
// plan by code and description (both "contains").
Consulta CodigosIniciais(const Sessao& s);
Consulta CodigosBusca(const Banco& banco, const QString& codigo, const QString& descricao);

} // namespace Receita
