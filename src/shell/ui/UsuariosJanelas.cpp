/*
 * Runs the creation of the first administrator and shows the boxes its result carries.
 */
#include "UsuariosJanelas.h"

#include "platform/Mensagens.h"

void MostraResultadoAdministrador(const ResultadoAdministrador& r)
{
    // The two parts are tested separately, the notice before the error.
    if (r.aviso)
        MsgBox(r.aviso->texto, r.aviso->botoes, r.aviso->icone, r.aviso->titulo, r.aviso->padrao);
    if (r.erro) MostraErro(TextoErroAdministrador, *r.erro);
}

bool SemeiaAdministrador(const Banco& banco)
{
    const ResultadoAdministrador r = CriaAdministrador(banco);
    MostraResultadoAdministrador(r);
    return r.criado;
}
