#include "LeituraAnexo39.h"

#include "platform/Banco.h"

DespesasPpp DespesasPppDoPeriodo(const Banco& banco, const QString& bimReferencia)
{
    const Consulta c = banco.consulta(QStringLiteral("SELECT COUNT(*), SUM(ano0) FROM tabAnexo39Movimento "
                                                     "WHERE BimReferencia = ? AND idDespesa <> 0"),
                                      {bimReferencia});
    return {c.inteiro(0) > 0, Moeda::deBruto(c.valor(1).toLongLong())};
}
