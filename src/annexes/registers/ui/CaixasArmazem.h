#pragma once

#include "annexes/frames/RegistroLivre.h"
#include "annexes/registers/FalhaArmazem.h"

// The register windows' side of their stores' failures (FalhaArmazem).

// Shows the failure's boxes in order: each error as MostraErro shows the error
// being handled, each notice as MostraMensagem.
void MostraFalha(const FalhaArmazem& falha);

// Runs a store routine; a failure shows its boxes and answers false.
template <typename F> bool GravaMostrando(F&& rotina)
{
    try {
        rotina();
        return true;
    } catch (const FalhaArmazem& f) {
        MostraFalha(f);
        return false;
    }
}

// A grid's store routine that shows the store's boxes: the grid then takes the
// step for failed and said (FalhaJaMostrada) and keeps the row.
template <typename F> auto ComCaixas(F rotina)
{
    return [rotina](auto&&... argumentos) {
        try {
            return rotina(argumentos...);
        } catch (const FalhaArmazem& f) {
            MostraFalha(f);
            throw FalhaJaMostrada();
        }
    };
}
