/*
 * Builds the text of the query that lists spending by function for one period, choosing the view
 * by sphere.
 */
#include "Anexo02.h"

#include "platform/Banco.h"

namespace Anexo02 {

QString Visao(const QString& esfera)
{
    return esfera == QLatin1String("M") ? QStringLiteral("viewAnexo02Municipal") : QStringLiteral("viewAnexo02Estadual");
}

QString Consulta(const QString& esfera)
{
    // The view name is inserted as text because an identifier cannot be a bound value; the period
    // stays a placeholder. Eleven codes and descriptions come first, then eight amounts.
    return QStringLiteral(
               "SELECT Codigo_FontedeRecursos, fonteDescricao, Codigo_ClassInstitucional, nome, Codigo_Programa, "
               "ProgramaDesc, Codigo_Atividade, ProjetoDesc, ClassFuncional, descricao, Codigo_TipoOrcamento, "
               "COALESCE(ValorDotInicial, 0), COALESCE(ValorDotAtualizada, 0), COALESCE(valorempbimestre, 0), "
               "COALESCE(valorempexercicio, 0), COALESCE(valorliqbimestre, 0), COALESCE(valorliqexercicio, 0), "
               "COALESCE(valorPagoexercicio, 0), COALESCE(Valorrpnp, 0) FROM %1 WHERE BimReferencia = ?")
        .arg(Identificador(Visao(esfera)));
}

} // namespace Anexo02
