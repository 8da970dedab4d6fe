/*
 * Shows a store failure's boxes one by one, telling errors from plain notices by whether an
 * exception was kept.
 */
#include "CaixasArmazem.h"

#include "platform/Mensagens.h"

void MostraFalha(const FalhaArmazem& falha)
{
    for (const FalhaArmazem::Caixa& c : falha.caixas) {
        if (!c.erro) {
            MostraMensagem(c.texto);
            continue;
        }
        try {
            // MostraErro works on the exception being handled, so the kept one is thrown again
            // just to be caught here.
            std::rethrow_exception(c.erro);
        } catch (...) {
            MostraErro(c.texto);
        }
    }
}
