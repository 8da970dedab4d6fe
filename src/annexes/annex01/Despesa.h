#pragma once

#include "annexes/frames/Formulas.h"
#include "platform/Bimestre.h"
#include "platform/Moeda.h"

#include <QList>
#include <QString>
#include <functional>

#include "shell/Sessao.h"

class Banco;

// The expenditure lines of Annex 01 (Descricao01::Despesa) of the open period:
// one per source, institutional unit, function and subfunction, programme,
// project and nature-of-expenditure code.
struct LinhaDespesa
{
    QString fonte;
    QString descricaoFonte;
    QString institucional;
    QString descricaoInstitucional;
    QString funcional; // function (2) followed by subfunction (3)
    QString descricaoFuncional;
    QString programa;
    QString projeto;
    QString descricaoProjeto;
    QString natureza; // category 1, group 1, modality 2, element 2, unfolding 2
    QString descricaoNatureza;
    Moeda dotInicial;
    Moeda dotAtualizada;
    Moeda empBimestre;
    Moeda empExercicio;
    Moeda liqBimestre;
    Moeda liqExercicio;
    Moeda pagoExercicio;
    Moeda rpnp;
    // False when a code of the line is missing from its table (source of the
    // body's sphere, element, subfunction or unfolding): shown marked, so that
    // the user sees and fixes it.
    bool reconhecida = true;
};

// The line's identity within the period, as every statement matches it (the
// institutional code compared trimmed).
struct ChaveDespesa
{
    QString categoria, grupo, modalidade, elemento, desdobramento;
    QString fonte, institucional, funcao, subfuncao, programa, atividade;

    static ChaveDespesa De(const LinhaDespesa& l);
    bool operator==(const ChaveDespesa&) const = default;
};

// Committed and liquidated in the periods before the open one.
struct Anteriores
{
    Moeda empenhado;
    Moeda liquidado;
};

// Appropriations of the nature code in bimester 01 of the year.
struct DotacaoBimestre01
{
    Moeda inicial;
    Moeda atualizada;
};

namespace Despesa {

// The sums of the period's lines: the expenditure the budget summary shows.
// linhas is zero for a period without lines.
struct Totais
{
    qint64 linhas = 0;
    Moeda dotInicial, dotAtualizada, empBimestre, empExercicio, liqBimestre, liqExercicio;
};
Totais TotaisDoPeriodo(const Banco& banco, const Bimestre& periodo);

// The lines of the open period, ordered by the first six characters of the
// nature code. Failures reach the caller.
QList<LinhaDespesa> Carrega(const Sessao& s);

// Stores a new line; ValorRPNP only in bimester 06 (0 otherwise).
void Inclui(const Sessao& s, const LinhaDespesa& l);
// Writes the line that was stored under `antiga` with the row's values and
// key: a picker may have changed a key cell of a stored row.
void Atualiza(const Sessao& s, const ChaveDespesa& antiga, const LinhaDespesa& l);
void Exclui(const Sessao& s, const ChaveDespesa& chave);
// Whether the period holds a line with that key (other than `exceto`).
bool Existe(const Sessao& s, const ChaveDespesa& chave, const ChaveDespesa* exceto = nullptr);

// Whether the period's totals of every amount column (the budget summary's, the
// statements' that read them) can take the line written, in place of the line
// stored under `antiga` when there is one. False: the line is refused as an
// invalid value. A failing read reaches the caller.
bool CabeNosTotais(const Sessao& s, const LinhaDespesa& l, const ChaveDespesa* antiga);
// The period's totals that CabeNosTotais adds a line to, read once, for a run of
// lines (an import) to keep up as it writes them; their columns in the import
// file's order of its amounts.
TotaisNoLimite LimitesDoPeriodo(const Banco& b, const Bimestre& periodo);

// "Preencha Todos os Campos." when a code or description cell is blank; empty otherwise.
QString CriticaCampos(const LinhaDespesa& l);
// Shows the error box of the error being handled under the routine's own text: the
// window's, called inside the routine's catch block.
using MostraFalha = std::function<void(const QString& contexto)>;

// The row check: the text of the last failing check with the closing line,
// empty when the row is valid. A failing lookup has "Erro ao tentar validar
// dados." shown and answers what it had so far.
QString Valida(const Sessao& s, const LinhaDespesa& l, const MostraFalha& mostraFalha);
// The text refusing a line whose key another line of the period has.
QString CriticaRepetida(const Sessao& s, const LinhaDespesa& l, const ChaveDespesa* antiga);

// Sums of the same key's lines of the earlier periods; a failure has "Erro ao
// tentar calcular acumulado." shown and answers `anterior`.
Anteriores CalculaAcumulado(const Sessao& s, const LinhaDespesa& l, const Anteriores& anterior,
                            const MostraFalha& mostraFalha);
// Bimester 01 appropriations of the first line with that nature code; a failure
// has "Erro ao tentar realizar veirificação inicial." shown and answers `anterior`.
DotacaoBimestre01 VerificaInicial(const Sessao& s, const QString& natureza,
                                  const DotacaoBimestre01& anterior,
                                  const MostraFalha& mostraFalha);

// Descriptions used by the cell checks and the pickers (empty when not found).
QString DescricaoNatureza(const Banco& banco, const QString& natureza);
QString DescricaoSubfuncao(const Banco& banco, const QString& funcional);
QString DescricaoProjeto(const Sessao& s, const QString& programa, const QString& projeto);
// A municipal source of the open period: its description, or its composed one
// ("use. group. detail") when its own is empty; nullopt-like empty
// `encontrada` when the period has no such source.
QString DescricaoFonteMunicipal(const Sessao& s, const QString& codigo, bool* encontrada);

} // namespace Despesa
