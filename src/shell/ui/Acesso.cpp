/*
 * Runs the permission, login and password checks and turns their answers into message boxes,
 * leaving the decisions to the routines it calls. VerificaPermissao and ConfereLogin take the
 * database from the session at the moment of the call, while ConfereTrocaSenha works on the one
 * its caller hands over. ConcluiLogin reads the user and the body code from the session, so both
 * must be there before it runs.
 */
#include "Acesso.h"

#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"

bool AcessoLiberado(const QString& codigo, const QVariant& permissoes)
{
    try {
        return PermissaoConcedida(codigo, permissoes);
    } catch (const Erro& e) {
        // Only an Erro becomes a refusal here; an exception of another type passes on to the
        // caller.
        MostraErro(TextoErroAcessoLiberado, e);
        return false;
    }
}

bool VerificaPermissao(const QString& codigo)
{
    const Sessao s = SessaoAtual();
    const ResultadoPermissao r = AvaliaPermissao(s.banco, s.usuario, codigo);
    // The error box comes first, then the notice; either may be absent, so a refusal can also be
    // silent.
    if (r.erro) MostraErro(r.contextoErro, *r.erro);
    MostraCaixa(r.aviso);
    return r.liberado;
}

ResultadoLogin ConfereLogin(const QString& usuario, const QString& senha)
{
    const RespostaLogin r = AvaliaLogin(SessaoAtual().banco, usuario, senha);
    MostraCaixa(r.aviso);
    return r.resultado;
}

void ConcluiLogin()
{
    // Copies, so that a hook that installs others does not pull the rug.
    const GanchosLogin g = GanchosLoginAtuais();
    try {
        if (g.EscreveStatus)
            g.EscreveStatus(CaminhoPrograma(), QStringLiteral("Usuário: ") + SessaoAtual().usuario);
        if (g.ExibeAnexosBimestre)
            g.ExibeAnexosBimestre();
        else
            MostraMensagem(QStringLiteral("A janela \"Anexos Obrigatórios no Bimestre\" ainda não "
                                          "está disponível nesta versão."));
        // Without this hook the step is skipped silently, unlike the two windows, whose absence is
        // told to the user.
        if (g.HabilitaMenuAnexos) g.HabilitaMenuAnexos();
        // Read again here, so that the settings test sees the session as it stands after the hooks
        // above have run.
        const Sessao s = SessaoAtual();
        if (FaltaConfiguracaoPortal(s.banco, s.codigoOrgao)) {
            if (g.ExibeConfSistema)
                g.ExibeConfSistema();
            else
                MostraMensagem(QStringLiteral("A janela \"Configuração do Sistema\" ainda não está "
                                              "disponível nesta versão."));
        }
    } catch (const std::exception& e) {
        // One handler serves both kinds: an Erro gives its descricao(), another exception has only
        // what(), read in the local 8-bit encoding.
        const auto* erro = dynamic_cast<const Erro*>(&e);
        MsgBox(erro ? erro->descricao() : QString::fromLocal8Bit(e.what()), Botoes::Ok,
               Icone::Exclamacao, QStringLiteral("Erro"));
    }
}

ResultadoTrocaSenha ConfereTrocaSenha(const Banco& banco, const QString& codigoUsuario,
                                      const QString& senhaAtual, const QString& senhaNova,
                                      const QString& confirmacao)
{
    const RespostaTrocaSenha r =
        AvaliaTrocaSenha(banco, codigoUsuario, senhaAtual, senhaNova, confirmacao);
    MostraCaixa(r.aviso);
    return r.resultado;
}
