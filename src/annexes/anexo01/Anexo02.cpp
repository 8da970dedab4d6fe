#include "Anexo02.h"

#include "annexes/descricoes/DescricaoAnexo01.h"
#include "platform/Banco.h"
#include "shell/Estado.h"

namespace Anexo02 {

void Reconstroi(const QString& bimReferencia)
{
    const Banco banco = Estado().BancoOrgao;
    Transacao t(banco);
    banco.executa(ComTabelasAnexo01(QStringLiteral("DELETE FROM {despfunc} WHERE BimReferencia = ?")), {bimReferencia});
    // One pass over the period's rows: the budget type is part of the group, and
    // the groups come out ordered by it first, as the rows of type 1 were always
    // written before those of type 2. A line without a modality belongs to neither.
    // The period is one for all the rows the WHERE takes: it needs no sorting.
    const QString grupo = QStringLiteral(
        "Tipo, Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Programa, Codigo_Atividade, "
        "Codigo_Funcao, Codigo_SubFuncao");
    banco.executa(
        ComTabelasAnexo01(QStringLiteral(
            "INSERT INTO {despfunc} (BimReferencia, Codigo_FontedeRecursos, Codigo_ClassInstitucional, "
            "Codigo_Programa, Codigo_Atividade, Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, "
            "Codigo_TipoOrcamento, ValorDotInicial, ValorDotAtualizada, ValorEmpBimestre, ValorEmpExercicio, "
            "ValorLiqBimestre, ValorLiqExercicio, ValorPagoExercicio, ValorRPNP) "
            "SELECT BimReferencia, Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Programa, "
            "Codigo_Atividade, Codigo_Funcao, Codigo_SubFuncao, "
            "CASE WHEN Codigo_tabDespesaModalidadeAplicacao = '91' THEN ? ELSE ? END AS Tipo, SUM(ValorDotInicial), "
            "SUM(ValorDotAtualizada), SUM(ValorEmpBimestre), SUM(ValorEmpExercicio), SUM(ValorLiqBimestre), "
            "SUM(ValorLiqExercicio), SUM(ValorPagoExercicio), SUM(ValorRPNP) FROM {despesa} "
            "WHERE BimReferencia = ? AND Codigo_tabDespesaModalidadeAplicacao IS NOT NULL "
            "GROUP BY %1 ORDER BY %1"))
            .arg(grupo),
        {QStringLiteral("2"), QStringLiteral("1"), bimReferencia});
    t.confirma();
}

} // namespace Anexo02
