/*
 * Checks the period's Annex 02 rows and reports what it finds to c.problemas, changing no data.
 * One statement brings each row together with the answers of the register lookups; the loop then
 * tests the codes and the values of every row. Last, the settled amount of the bimester is
 * compared with that of the Annex 01 expenditure, a check on the sums and not on single rows.
 */
#include "CriticasEnvio.h"

#include "annexes/frames/ValoresCritica.h"

#include "annexes/annex01/descricao/DescricaoAnexo01.h"
#include "platform/Banco.h"
#include "shell/Sessao.h"

#include <iterator>

void Critica02(ContextoCritica& c)
{
    const QString& bim = c.sessao.chavePeriodo();
    const QString anexo = QStringLiteral("02 - Despesas por Função/Subfunção");
    const QString solucao = QStringLiteral("Digitar informações de Despesa do Anexo 02");
    // Each code looked up in its register in the same statement, each register
    // read once: whether the function, subfunction, project (by code alone) and
    // the period's programme exist (a null answer, from a null code in the
    // register, is not found).
    Consulta r = c.banco.consulta(
        ComTabelasAnexo01(QStringLiteral(
            "SELECT d.*, "
            "d.{funcaoDespFunc} IN (SELECT Codigo FROM ClassificacaoFuncionalFuncao) "
            "AS achouFuncao, "
            "d.{subfuncaoDespFunc} IN (SELECT Codigo FROM ClassificacaoFuncionalSubfuncao) "
            "AS achouSubFuncao, "
            "d.{programaDespFunc} IN (SELECT codigo FROM ClassificacaoProgramaticaPrograma "
            "WHERE bimestre_referencia = ?) AS achouPrograma, "
            "d.{atividadeDespFunc} IN (SELECT Codigo FROM ClassificacaoProgramaticaProjeto) "
            "AS achouAtividade "
            "FROM {despfunc} d WHERE d.{periodo} = ?")),
        {bim, bim});
    // A period without rows gets this one problem. The comparison at the end then stays silent,
    // because SUM over no rows is null.
    if (r.eof()) {
        c.problemas.InsereProblema(QStringLiteral("02 - Despesa por Função"),
                                   QStringLiteral("Movimento do Anexo não informado."),
                                   QStringLiteral("Digitar informações do Anexo."));
    } else {
        const TabelaAnexo& t = Descricao02::Despesa();
        // The order here is the order in which a row's problems are told. Entries with a null
        // `achou` are tested only for being filled in. Each `achou` must match an alias in the
        // statement above.
        const struct
        {
            int chave; // in the description's keys
            const char* falta;
            const char* achou; // the statement's column saying it was found, when looked up
            const char* naoEncontrado;
        } codigos[] = {
            {6, "Tipo Orçamento não informado.", nullptr, nullptr},
            {0, "Fonte do Recurso não informada.", nullptr, nullptr},
            {1, "Classificação Institucional não informada.", nullptr, nullptr},
            {4, "Função não informada.", "achouFuncao", "Funcao não encontrada."},
            {5, "SubFuncao não informada.", "achouSubFuncao", "SubFuncao não encontrada."},
            {2, "Código Programa de Classificação Programática não informada.", "achouPrograma",
             "Código Programa de Classificação Programática não encontrado."},
            {3, "Código Projeto/Atividade de Classificação Programática não informada.",
             "achouAtividade",
             "Código Projeto/Atividade de Classificação Programática não encontrado."},
        };
        // The check's names of the described value columns, in their order.
        const char* const valores[] = {"Valor Dot Inicial",      "Valor Dot Atualizada",
                                       "Valor Emp Bimestre",     "Valor Emp Exercicio",
                                       "Valor Liquido Bimestre", "Valor Liquido Exercicio",
                                       "Valor Pago Exercicio",   "Valor RNP"};
        for (; !r.eof(); r.proximo()) {
            for (const auto& k : codigos) {
                const QVariant v = r.valor(t.chaves.at(k.chave));
                // Missing comes before not found, so a code gives at most one problem. A null code
                // makes its IN test null too, and would otherwise be told as not in the register.
                if (v.isNull())
                    c.problemas.InsereProblema(anexo, QString::fromUtf8(k.falta), solucao);
                else if (k.achou && r.inteiro(QString::fromLatin1(k.achou)) == 0)
                    c.problemas.InsereProblema(anexo, QString::fromUtf8(k.naoEncontrado), solucao);
            }
            // Position i pairs a name with the described column of the same position, so the list
            // must follow the table's order; a name out of place would blame the wrong column.
            for (int i = 0; i < int(std::size(valores)); ++i) {
                const QVariant v = r.valor(t.coluna(i));
                if (v.isNull())
                    c.problemas.InsereProblema(
                        anexo, QString::fromUtf8(valores[i]) + QStringLiteral(" não informado."),
                        solucao);
                else if (NaoMonetario(v))
                    c.problemas.InsereProblema(
                        anexo, QString::fromUtf8(valores[i]) + QStringLiteral(" não monetário."),
                        solucao);
            }
        }
    }
    // Settled in the bimester: Annex 02 against the Annex 01 expenditure, exactly.
    const QVariant anexo02 = c.banco.escalar(
        ComTabelasAnexo01(QStringLiteral("SELECT SUM({liqBimestreDespFunc}) FROM {despfunc} "
                                         "WHERE {periodo} = ?")),
        {bim});
    const QVariant anexo01 =
        c.banco.escalar(ComTabelasAnexo01(QStringLiteral("SELECT SUM({liqBimestre}) FROM {despesa} "
                                                         "WHERE {periodo} = ?")),
                        {bim});
    // A sum is null when its table has no row for the period or no row with a value. There is then
    // nothing to compare, and no mismatch is told.
    if (anexo02.isNull() || anexo01.isNull()) return;
    // No tolerance is allowed: 1000.00 against 1000.01 is a problem. It is told once for the
    // period, without the amounts.
    if (ValorCampo(anexo02) != ValorCampo(anexo01))
        c.problemas.InsereProblema(
            QStringLiteral("01 - Despesa / 02 - Desp. por Função"),
            QStringLiteral("Valor(es) do Anexo 2 não confere(m) com o(s) de Despesa."),
            QStringLiteral("Consolidar dados de Despesa com o Anexo II."));
}
