#include "LeituraAnexo39.h"

#include "annexes/statements/Anexo39.h"

DespesasPpp DespesasPppDoPeriodo(const Banco& banco, const Bimestre& bimReferencia)
{
    // Through the Annex 39 store, as every reader takes a bimester's figures:
    // the exercise year's column over the expense rows. The first year column
    // holds the year before the exercise; the summary's "Valor Exercício" is the
    // exercise's own spending, as the Annex 39 window and the submission summary
    // read it.
    const FigurasAnexo39 f = LeFigurasAnexo39(banco, bimReferencia);
    return {!f.despesas.isEmpty(), f.totais[1]};
}
