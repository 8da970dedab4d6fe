/*
 * Checks the annexes of goals and risks, mostly through a few shared helpers. CriticaLinhas asks
 * first for movement in the open period and then lists the catalogue lines without any, while
 * CriticaPeriodo stops at the first question. Three annexes have their own sequence: one lists the
 * uncovered lines before walking the rows, one reads a fixed set of columns in a chosen order, and
 * one also recomputes percentages from the yearly values. The period is taken from the session,
 * but the search for uncovered lines looks at all periods.
 */
#include "CriticasEnvio.h"
#include "annexes/frames/CriticasMovimento.h"
#include "annexes/frames/ValoresCritica.h"

#include "annexes/statements/Metas.h"
#include "annexes/statements/descricao/DescricoesMetas.h"
#include "platform/Banco.h"
#include "shell/Sessao.h"

namespace {

// The catalogue lines that no period's movement carries, one row each; apara:
// their descriptions without the blanks around them.
void LinhasSemMovimento(ContextoCritica& c, const QString& titulo, const TabelaAnexo& t,
                        const CatalogoAnexo& k, bool apara = false)
{
    for (Consulta r = c.banco.consulta(
             QStringLiteral("SELECT k.%1, k.%5 FROM %2 k WHERE NOT EXISTS "
                            "(SELECT 1 FROM %3 m WHERE m.%4 = k.%1) ORDER BY k.%1")
                 .arg(Identificador(k.colunaCampo), Identificador(k.tabela), Identificador(t.nome),
                      Identificador(t.campo()), Identificador(k.colunaDescricao)));
         !r.eof(); r.proximo())
        c.problemas.InsereProblema(
            titulo, CampoNaoInformado(int(r.inteiro(0)), apara ? r.texto(1).trimmed() : r.texto(1)),
            SolucaoCadastro());
}

// The period's movement (none: the missing-movement row), then the catalogue lines without any.
void CriticaLinhas(ContextoCritica& c, const QString& titulo, const TabelaAnexo& t,
                   const CatalogoAnexo& k)
{
    if (c.banco
            .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                         .arg(Identificador(t.nome), Identificador(t.periodo)),
                     {c.sessao.chavePeriodo()})
            .isNull()) {
        MovimentoAusente(c, titulo);
        // Leaving here keeps an empty period to a single problem instead of adding one for each
        // uncovered catalogue line.
        return;
    }
    LinhasSemMovimento(c, titulo, t, k);
}

} // namespace

void Critica29(ContextoCritica& c)
{
    CriticaLinhas(c, Descricao29::Titulo(), Descricao29::Tabela(), Descricao29::Catalogo());
}

void Critica30(ContextoCritica& c)
{
    CriticaLinhas(c, Descricao30::Titulo(), Descricao30::Tabela(), Descricao30::Catalogo());
}

void Critica32(ContextoCritica& c)
{
    CriticaLinhas(c, Descricao32::Titulo(), Descricao32::Tabela(), Descricao32::Catalogo());
}

void Critica33(ContextoCritica& c)
{
    CriticaLinhas(c, Descricao33::Titulo(), Descricao33::Tabela(), Descricao33::Catalogo());
}

void Critica34(ContextoCritica& c)
{
    using namespace Descricao34;
    const TabelaAnexo& t = Tabela();
    const QString& titulo = Titulo();
    // The catalogue lines no period carries come first, before the missing
    // movement; the projection rows are not checked.
    CriticaTabela(
        c, titulo, t,
        {.primeiro = [&] { LinhasSemMovimento(c, titulo, t, Catalogo(), true); },
         .linha =
             [&](const Consulta& r) {
                 // This tests the line number itself; the values of the same row are tested
                 // separately through ausente.
                 if (ValorAusente(r.valor(t.campo())))
                     c.problemas.InsereProblema(
                         titulo,
                         CampoNaoInformado(r.texto(t.campo()), DescricaoDoCatalogo(r).trimmed()),
                         SolucaoCadastro());
             },
         .ausente =
             [&](const Consulta& r, int coluna) {
                 // The wording comes from the column's own definition, completed with the
                 // description of the row's catalogue line.
                 return t.colunas.at(coluna).nulo + DescricaoDoCatalogo(r).trimmed();
             },
         .catalogo = &Catalogo()});
}

namespace {

// Any row of the period passes: a register without catalogue.
void CriticaPeriodo(ContextoCritica& c, const TabelaAnexo& t, const QString& titulo)
{
    if (c.banco
            .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                         .arg(Identificador(t.nome), Identificador(t.periodo)),
                     {c.sessao.chavePeriodo()})
            .isNull())
        MovimentoAusente(c, titulo);
}

} // namespace

void Critica35(ContextoCritica& c)
{
    CriticaPeriodo(c, Descricao35::Tabela(), Descricao35::Titulo());
}

void Critica37(ContextoCritica& c)
{
    const TabelaAnexo& t = Descricao37::Tabela();
    const QString& titulo = Descricao37::Titulo();
    // The columns are selected in the order of t.nomes(), which lets one index serve both the row
    // value and the entry of t.colunas below.
    Consulta r =
        c.banco.consulta(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                             .arg(t.nomes().join(QStringLiteral(", ")), Identificador(t.nome),
                                  Identificador(t.periodo), Identificador(t.campo())),
                         {c.sessao.chavePeriodo()});
    if (r.eof()) {
        MovimentoAusente(c, titulo);
        return;
    }
    // The risk, the measures, then the two values.
    static const int ordem[] = {0, 2, 1, 3};
    for (; !r.eof(); r.proximo()) {
        // Names the period and the risk, so that several problems of one row can be traced back to
        // it. When the risk itself is absent, the text has nothing to show after "Riscos: ".
        const QString detalhe = QStringLiteral("BimReferencia: ") + c.sessao.chavePeriodo() +
                                QStringLiteral(" - Riscos: ") + r.texto(0);
        // The order decides only how the problems are listed: a row lacking columns 1 and 2
        // reports 2 first.
        for (int i : ordem)
            if (ValorAusente(r.valor(i)))
                c.problemas.InsereProblema(titulo, detalhe, t.colunas[i].nulo, SolucaoCadastro());
    }
}

void Critica36(ContextoCritica& c)
{
    CriticaLinhas(c, Descricao36::Titulo(), Descricao36::Tabela(), Descricao36::Catalogo());
}

void Critica31(ContextoCritica& c)
{
    using namespace Descricao31;
    const QString& titulo = Titulo();
    const TabelaAnexo& t = Tabela();
    const CatalogoAnexo& k = Catalogo();
    // Only the rows of catalogue lines count as the period's movement.
    Consulta r = c.banco.consulta(
        QStringLiteral("SELECT k.%7, m.%1 FROM %2 m JOIN %3 k ON k.%4 = m.%5 "
                       "WHERE m.%6 = ? ORDER BY m.%5, m.rowid")
            .arg(t.nomes().join(QStringLiteral(", m.")), Identificador(t.nome),
                 Identificador(k.tabela), Identificador(k.colunaCampo), Identificador(t.campo()),
                 Identificador(t.periodo), Identificador(k.colunaDescricao)),
        {c.sessao.chavePeriodo()});
    // The join drops rows outside the catalogue, so a period holding nothing else is reported as
    // having no movement.
    if (r.eof()) {
        MovimentoAusente(c, titulo);
        return;
    }
    for (; !r.eof(); r.proximo()) {
        // Each value in the table's order, and after each percentage its comparison.
        for (int i = 0; i < t.colunas.size(); ++i) {
            // Position 0 of the result is the catalogue description, so table column i is read at
            // i + 1.
            const QVariant v = r.valor(i + 1);
            if (ValorAusente(v)) {
                c.problemas.InsereProblema(titulo, t.colunas[i].nulo, SolucaoCadastro());
                continue;
            }
            // An absent or non-monetary value is reported once and skips the comparison, which
            // needs a readable percentage.
            if (NaoMonetario(v)) {
                c.problemas.InsereProblema(titulo, t.colunas[i].naoNumerico, SolucaoCadastro());
                continue;
            }
            // Percentages sit at the even positions from 2 on; position 0 and the odd ones have
            // nothing to compare.
            if (i == 0 || i % 2 != 0) continue;
            // Position 2 gives year 1, compared with year 0; position 4 gives year 2, compared
            // with year 1.
            const int ano = i / 2;
            const auto posterior = ValorCampo(r.valor(IndiceAno(ano) + 1));
            const auto anterior = ValorCampo(r.valor(IndiceAno(ano - 1) + 1));
            // A year that cannot be read is reported at its own position, and a previous year of
            // zero gives no base for a percentage, so neither leads to a comparison problem.
            if (!posterior || !anterior || anterior->zero()) continue;
            // The dereference of ValorCampo(v) relies on the two tests above having dropped absent
            // and non-monetary percentages. The match must be exact, with no tolerance.
            if (Metas::PercentualComparado(*posterior, *anterior) != *ValorCampo(v))
                c.problemas.InsereProblema(titulo, ComparacaoDiverge(ano, r.texto(0)),
                                           SolucaoCadastro());
        }
    }
    // Reached only when the period has catalogued rows, since the empty case returned earlier.
    LinhasSemMovimento(c, titulo, t, k);
}
