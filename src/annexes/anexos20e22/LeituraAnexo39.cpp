#include "LeituraAnexo39.h"

#include "store/Anexo39.h"

DespesasPpp DespesasPppDoPeriodo(const Banco& banco, const QString& bimReferencia)
{
    // Through the Annex 39 store, as every reader takes a bimester's figures:
    // its first year column, over the expense rows.
    const FigurasAnexo39 f = LeFigurasAnexo39(banco, bimReferencia);
    return {!f.despesas.isEmpty(), f.totais[0]};
}
