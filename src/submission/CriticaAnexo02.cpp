/*
 * Checks the expenditure-by-function rows of the current reference period and records what it
 * finds in c.problemas. One statement reads the rows together with the answers of the register
 * lookups, so the row loop needs no further queries. Two local tables drive that loop, one for
 * classification codes and one for amounts. Last, whether or not there were rows, the liquidated
 * total of the period is compared with the total in the Annex 01 expenditure table.
 */
#include "CriticasAnexos.h"

#include "ValoresCritica.h"

#include "annexes/descriptions/DescricaoAnexo01.h"
#include "platform/Banco.h"
#include "shell/Estado.h"

void Critica02(ContextoCritica& c)
{
    // The period is bound twice in the statement below, first for the programme register and then
    // for the rows, following the order of the two question marks.
    const QString& bim = c.estado.BimReferenciaAtual;
    const QString anexo = QStringLiteral("02 - Despesas por Função/Subfunção");
    const QString solucao = QStringLiteral("Digitar informações de Despesa do Anexo 02");
    // Each code looked up in its register in the same statement, each register
    // read once: whether the function, subfunction, project (by code alone) and
    // the period's programme exist (a null answer, from a null code in the
    // register, is not found).
    Consulta r = c.banco.consulta(
        ComTabelasAnexo01(QStringLiteral(
            "SELECT d.*, "
            "d.Codigo_tabDespFuncFuncao IN (SELECT Codigo FROM ClassificacaoFuncionalFuncao) "
            "AS achouFuncao, "
            "d.Codigo_tabDespFuncSubFuncao IN (SELECT Codigo FROM ClassificacaoFuncionalSubfuncao) "
            "AS achouSubFuncao, "
            "d.Codigo_Programa IN (SELECT codigo FROM ClassificacaoProgramaticaPrograma "
            "WHERE bimestre_referencia = ?) AS achouPrograma, "
            "d.Codigo_Atividade IN (SELECT Codigo FROM ClassificacaoProgramaticaProjeto) "
            "AS achouAtividade "
            "FROM {despfunc} d WHERE d.BimReferencia = ?")),
        {bim, bim});
    // The result already stands on its first row, so this test consumes nothing and the loop below
    // starts with that same row.
    if (r.eof()) {
        c.problemas.InsereProblema(QStringLiteral("02 - Despesa por Função"),
                                   QStringLiteral("Movimento do Anexo não informado."),
                                   QStringLiteral("Digitar informações do Anexo."));
    } else {
        // The messages carry accents and go through fromUtf8; the column names are plain ASCII and
        // go through fromLatin1, which would misread an accented name.
        const struct
        {
            const char* coluna;
            const char* falta;
            // Null for the first three codes, which are tested for presence alone; naoEncontrado
            // is then null too and is not read. A name given here must match an alias in the
            // SELECT above.
            const char* achou; // the statement's column saying it was found, when looked up
            const char* naoEncontrado;
        } codigos[] = {
            {"Codigo_TipoOrcamento", "Tipo Orçamento não informado.", nullptr, nullptr},
            {"Codigo_FontedeRecursos", "Fonte do Recurso não informada.", nullptr, nullptr},
            {"Codigo_ClassInstitucional", "Classificação Institucional não informada.", nullptr,
             nullptr},
            {"Codigo_tabDespFuncFuncao", "Função não informada.", "achouFuncao",
             "Funcao não encontrada."},
            {"Codigo_tabDespFuncSubFuncao", "SubFuncao não informada.", "achouSubFuncao",
             "SubFuncao não encontrada."},
            {"Codigo_Programa", "Código Programa de Classificação Programática não informada.",
             "achouPrograma", "Código Programa de Classificação Programática não encontrado."},
            {"Codigo_Atividade",
             "Código Projeto/Atividade de Classificação Programática não informada.",
             "achouAtividade",
             "Código Projeto/Atividade de Classificação Programática não encontrado."},
        };
        const struct
        {
            const char* coluna;
            // Start of both messages for the amount: a null ValorRPNP gives "Valor RNP não
            // informado."
            const char* nome;
        } valores[] = {
            {"ValorDotInicial", "Valor Dot Inicial"},
            {"ValorDotAtualizada", "Valor Dot Atualizada"},
            {"ValorEmpBimestre", "Valor Emp Bimestre"},
            {"ValorEmpExercicio", "Valor Emp Exercicio"},
            {"ValorLiqBimestre", "Valor Liquido Bimestre"},
            {"ValorLiqExercicio", "Valor Liquido Exercicio"},
            {"ValorPagoExercicio", "Valor Pago Exercicio"},
            {"ValorRPNP", "Valor RNP"},
        };
        for (; !r.eof(); r.proximo()) {
            for (const auto& k : codigos) {
                const QVariant v = r.valor(QString::fromLatin1(k.coluna));
                // Null is tested before the lookup because a null code also fails its IN test and
                // would otherwise be reported as not found. A row without Codigo_Programa gets the
                // "não informada" text; one with programme 12, absent from the period's register,
                // gets "não encontrado".
                if (v.isNull())
                    c.problemas.InsereProblema(anexo, QString::fromUtf8(k.falta), solucao);
                else if (k.achou && r.inteiro(QString::fromLatin1(k.achou)) == 0)
                    c.problemas.InsereProblema(anexo, QString::fromUtf8(k.naoEncontrado), solucao);
            }
            for (const auto& k : valores) {
                const QVariant v = r.valor(QString::fromLatin1(k.coluna));
                // A null amount stops at the first text, so an amount yields at most one finding,
                // while a row can yield one for each code and amount.
                if (v.isNull())
                    c.problemas.InsereProblema(
                        anexo, QString::fromUtf8(k.nome) + QStringLiteral(" não informado."),
                        solucao);
                else if (NaoMonetario(v))
                    c.problemas.InsereProblema(
                        anexo, QString::fromUtf8(k.nome) + QStringLiteral(" não monetário."),
                        solucao);
            }
        }
    }
    // Settled in the bimester: Annex 02 against the Annex 01 expenditure, exactly.
    const QVariant anexo02 = c.banco.escalar(
        ComTabelasAnexo01(QStringLiteral("SELECT SUM(ValorLiqBimestre) FROM {despfunc} "
                       "WHERE BimReferencia = ?")),
        {bim});
    const QVariant anexo01 = c.banco.escalar(
        ComTabelasAnexo01(QStringLiteral("SELECT SUM(ValorLiqBimestre) FROM {despesa} "
                       "WHERE BimReferencia = ?")),
        {bim});
    // SUM is null when no row of the period holds a value, so an annex without figures on either
    // side ends the check here instead of being reported as a mismatch.
    if (anexo02.isNull() || anexo01.isNull()) return;
    // There is no tolerance: 1000.00 against 1000.01 is a finding. It speaks for the whole period
    // and names no row.
    if (ValorCampo(anexo02) != ValorCampo(anexo01))
        c.problemas.InsereProblema(
            QStringLiteral("01 - Despesa / 02 - Desp. por Função"),
            QStringLiteral("Valor(es) do Anexo 2 não confere(m) com o(s) de Despesa."),
            QStringLiteral("Consolidar dados de Despesa com o Anexo II."));
}
