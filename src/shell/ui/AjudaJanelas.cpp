/*
 * Passes each help or document request to the routine that opens it and shows whatever boxes the
 * returned AvisoAjuda carries.
 */
#include "AjudaJanelas.h"

#include "platform/Mensagens.h"
#include "shell/Sessao.h"

void MostraAvisoAjuda(const AvisoAjuda& r)
{
    // The two tests are independent: an answer with both a notice and an error shows two boxes,
    // the notice first.
    if (r.aviso) MsgBox(r.aviso->texto, r.aviso->botoes, r.aviso->icone, r.aviso->titulo);
    if (r.erro) MostraErro(r.contextoErro, *r.erro);
}

void ExibeAjudaContexto(int contexto)
{
    MostraAvisoAjuda(AbreAjudaContexto(ArquivoAjudaAtual(), contexto));
}

void ExibeAjuda()
{
    MostraAvisoAjuda(AbreAjuda(ArquivoAjudaAtual()));
}

bool AbreDocumentoWord(const QString& caminho, bool somenteLeitura)
{
    (void)somenteLeitura;
    const AvisoAjuda r = AbreDocumento(caminho);
    MostraAvisoAjuda(r);
    return r.aberto;
}

bool ExibeManual()
{
    return AbreDocumentoWord(CaminhoManual(), true);
}
