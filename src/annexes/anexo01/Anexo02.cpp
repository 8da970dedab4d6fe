#include "Anexo02.h"

#include "platform/Banco.h"
#include "shell/Estado.h"

namespace Anexo02 {

void Reconstroi(const QString& bimReferencia)
{
    const Banco banco = Estado().BancoOrgao;
    Transacao t(banco);
    banco.executa(QStringLiteral("DELETE FROM tabDespFuncMovimento WHERE BimReferencia = ?"), {bimReferencia});
    const QString insere = QStringLiteral(
        "INSERT INTO tabDespFuncMovimento (BimReferencia, Codigo_FontedeRecursos, Codigo_ClassInstitucional, "
        "Codigo_Programa, Codigo_Atividade, Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, "
        "Codigo_TipoOrcamento, ValorDotInicial, ValorDotAtualizada, ValorEmpBimestre, ValorEmpExercicio, "
        "ValorLiqBimestre, ValorLiqExercicio, ValorPagoExercicio, ValorRPNP) "
        "SELECT BimReferencia, Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Programa, "
        "Codigo_Atividade, Codigo_Funcao, Codigo_SubFuncao, ?, SUM(ValorDotInicial), SUM(ValorDotAtualizada), "
        "SUM(ValorEmpBimestre), SUM(ValorEmpExercicio), SUM(ValorLiqBimestre), SUM(ValorLiqExercicio), "
        "SUM(ValorPagoExercicio), SUM(ValorRPNP) FROM tabDespesaMovimento WHERE BimReferencia = ? AND %1 "
        "GROUP BY BimReferencia, Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Programa, "
        "Codigo_Atividade, Codigo_Funcao, Codigo_SubFuncao");
    // A line without a modality belongs to neither budget type.
    banco.executa(insere.arg(QStringLiteral("Codigo_tabDespesaModalidadeAplicacao <> '91'")),
                  {QStringLiteral("1"), bimReferencia});
    banco.executa(insere.arg(QStringLiteral("Codigo_tabDespesaModalidadeAplicacao = '91'")),
                  {QStringLiteral("2"), bimReferencia});
    t.confirma();
}

} // namespace Anexo02
