/*
 * Checks three annexes, each reading the open period and adding its problems to the context. Two
 * of them compare the rows with the catalogue first and go on only when no row is out of place:
 * one then asks just whether the period has rows, the other tests the values. The third has no
 * catalogue test and reads its rows directly, looking for a description and a section in each.
 */
#include "CriticasEnvio.h"
#include "annexes/frames/CriticasMovimento.h"

#include "annexes/statements/descricao/DescricoesAnexos17a19.h"
#include "platform/Banco.h"
#include "shell/Sessao.h"

namespace {

// LIMIT 1 is enough because only the presence of a row matters: a result already at its end means
// the period is empty.
bool periodoSemLinhas(ContextoCritica& c, const TabelaAnexo& t)
{
    return c.banco
        .consulta(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                      .arg(Identificador(t.nome), Identificador(t.periodo)),
                  {c.sessao.chavePeriodo()})
        .eof();
}

} // namespace

void Critica17(ContextoCritica& c)
{
    const TabelaAnexo& t = Descricao17::Tabela();
    // The && stops at the first failure: the period is searched for rows only when no invalid line
    // was reported, so the two kinds of problem do not appear together.
    if (CamposInvalidos(c, Descricao17::Titulo(), t, Descricao17::Catalogo()) == 0 &&
        periodoSemLinhas(c, t))
        MovimentoAusente(c, Descricao17::Titulo());
}

void Critica18(ContextoCritica& c)
{
    const TabelaAnexo& t = Descricao18::Tabela();
    // No amount is tested while a row stands for no line of the statement.
    if (CamposInvalidos(c, Descricao18::Titulo(), t, Descricao18::Catalogo()) > 0) return;
    CriticaTabela(c, Descricao18::Titulo(), t);
}

void Critica19(ContextoCritica& c)
{
    const TabelaAnexo& t = Descricao19::Tabela();
    const QString& titulo = Descricao19::Titulo();
    // Section by section, each in the order of its ids.
    Consulta r = c.banco.consulta(
        QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? ORDER BY %2, %5")
            .arg(Identificador(t.coluna(Descricao19::ColunaDescricao)),
                 Identificador(t.coluna(Descricao19::ColunaTipo)), Identificador(t.nome),
                 Identificador(t.periodo), Identificador(t.campo())),
        {c.sessao.chavePeriodo()});
    // An empty period gives one problem here; without this test the loop below would simply not
    // run and nothing would be reported.
    if (r.eof()) {
        MovimentoAusente(c, titulo);
        return;
    }
    for (; !r.eof(); r.proximo()) {
        const QVariant descricao = r.valor(0);
        const QVariant tipo = r.valor(1);
        // Blanks are no description.
        if (ValorAusente(descricao) || descricao.toString().trimmed().isEmpty())
            c.problemas.InsereProblema(
                titulo, QStringLiteral("Descricao não informada.") + Descricao19::TextoSecao(tipo),
                SolucaoDigitarAnexo);
        // Tested apart from the description, so a row lacking both gives two problems.
        if (ValorAusente(tipo))
            c.problemas.InsereProblema(
                titulo, QStringLiteral("Tipo de registro não informado."),
                QStringLiteral("Verificar informações cadastradas no anexo, gravar os dados e "
                               "realizar novamente a geração."));
    }
}
