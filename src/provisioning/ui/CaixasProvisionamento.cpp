#include "CaixasProvisionamento.h"

#include "platform/Mensagens.h"
#include "shell/Programa.h"
#include "shell/ui/UsuariosJanelas.h"

namespace Orgaos {

AvisosCriacao AvisosCriacaoCaixas()
{
    AvisosCriacao a;
    a.erro = [](const QString& contexto, const std::exception& e) { MostraErro(contexto, e); };
    a.mensagem = [](const QString& texto) { MostraMensagem(texto); };
    a.alerta = [](const QString& texto) {
        MsgBox(texto, Botoes::Ok, Icone::Exclamacao, TituloVadu);
    };
    a.administrador = &MostraResultadoAdministrador;
    return a;
}

} // namespace Orgaos

AvisosVersao AvisosVersaoCaixas()
{
    AvisosVersao a;
    a.caixa = [](const QString& texto, Botoes botoes, Icone icone, const QString& titulo) {
        return MsgBox(texto, botoes, icone, titulo);
    };
    a.erro = [](const QString& contexto, const std::exception& e) { MostraErro(contexto, e); };
    return a;
}

void AvisaOpcionalidade(const QString& texto)
{
    MsgBox(texto, Botoes::Ok, Icone::Exclamacao, TituloPrograma);
}
