#include "AjudaJanelas.h"

#include "platform/Mensagens.h"

void MostraAvisoAjuda(const AvisoAjuda& r)
{
    if (r.aviso) MsgBox(r.aviso->texto, r.aviso->botoes, r.aviso->icone, r.aviso->titulo);
    if (r.erro) MostraErro(r.contextoErro, *r.erro);
}

void ExibeAjudaContexto(int contexto)
{
    MostraAvisoAjuda(AbreAjudaContexto(ArquivoAjuda(), contexto));
}

void ExibeAjuda()
{
    MostraAvisoAjuda(AbreAjuda(ArquivoAjuda()));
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
