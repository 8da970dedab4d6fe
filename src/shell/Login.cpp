#include "Login.h"

#include "Estado.h"
#include "Senha.h"
#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "platform/Registro.h"

namespace {

GanchosLogin g_ganchos;

const QString TituloErro = QStringLiteral("Erro");

void mostraFalha(const std::exception& e)
{
    const auto* erro = dynamic_cast<const Erro*>(&e);
    MsgBox(erro ? erro->descricao() : QString::fromLocal8Bit(e.what()), Botoes::Ok,
           Icone::Exclamacao, TituloErro);
}

} // namespace

bool AcessoLiberado(const QString& codigo, const QVariant& permissoes)
{
    if (permissoes.isNull()) {
        MostraErro(QStringLiteral("Erro em Acesso Liberado."),
                   Erro(QStringLiteral("VADU"), 94, QStringLiteral("Uso inválido de Nulo")));
        return false;
    }
    const QString lista = permissoes.toString();
    if (lista.isEmpty()) return false;
    if (lista.contains(QStringLiteral("P00;"), Qt::CaseSensitive)) return true;
    if (codigo.isEmpty()) return false;
    return lista.contains(codigo + QLatin1Char(';'), Qt::CaseSensitive);
}

// The login owns the run's current user: it reads and writes it in the run state.
bool VerificaPermissao(const QString& codigo)
{
    const QString usuario = Estado().UsuarioAtual;
    Consulta c;
    try {
        if (usuario.isEmpty() || !Estado().BancoOrgao.aberto()) return false;
        c = Estado().BancoOrgao.consulta(
            QStringLiteral("SELECT tabGrupos.Permissoes FROM tabGrupos INNER JOIN tabUsuarios "
                           "ON tabGrupos.Codigo = tabUsuarios.Codigo_tabGrupos "
                           "WHERE tabUsuarios.Username = ?"),
            {usuario});
    } catch (const Erro& e) {
        MostraErro(QStringLiteral("Erro na operação de Logon."), e);
        return false;
    }
    if (c.eof()) return false;
    if (AcessoLiberado(codigo, c.valor(0))) return true;
    MsgBox(QStringLiteral("O usuário '") + usuario +
               QStringLiteral("' não tem acesso a esta operação."),
           Botoes::Ok, Icone::Exclamacao, QStringLiteral("Acesso Negado"));
    return false;
}

ResultadoLogin ConfereLogin(const QString& usuario, const QString& senha)
{
    if (usuario.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Por favor informe sua identificação de usuário."), Botoes::Ok,
               Icone::Informacao, TituloErro);
        return ResultadoLogin::SemUsuario;
    }
    if (senha.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Por favor informe sua senha."), Botoes::Ok, Icone::Informacao,
               TituloErro);
        return ResultadoLogin::SemSenha;
    }
    const QString nome = usuario.toUpper();
    try {
        // The stored digests carry their own salt, so the rows of the name are
        // read and each digest is checked against the typed password.
        Consulta c = Estado().BancoOrgao.consulta(
            QStringLiteral("SELECT Senha FROM tabUsuarios WHERE Username = ?"), {nome});
        bool reconhecido = false;
        for (; !c.eof() && !reconhecido; c.proximo())
            reconhecido = ConfereSenha(senha, c.texto(0));
        if (!reconhecido) {
            MsgBox(QStringLiteral("Identificação de Usuário ou Senha não reconhecido(s)."),
                   Botoes::Ok, Icone::Exclamacao, TituloErro);
            return ResultadoLogin::NaoReconhecido;
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
        return ResultadoLogin::Falha;
    }
    Estado().UsuarioAtual = nome;
    return ResultadoLogin::Aceito;
}

void EncerraLogin()
{
    Estado().UsuarioAtual.clear();
}

GanchosLogin DefineGanchosLogin(GanchosLogin ganchos)
{
    GanchosLogin anterior = std::move(g_ganchos);
    g_ganchos = std::move(ganchos);
    return anterior;
}

bool FaltaConfiguracaoPortal(const Banco& banco, const QString& codigoOrgao)
{
    const Consulta c = banco.consulta(
        QStringLiteral("SELECT PossuiPortalTransparencia, LinkPortalTransparencia FROM tabChave "
                       "WHERE Codigo_tabOrgaos = ? LIMIT 1"),
        {codigoOrgao});
    if (c.eof()) return false;
    const QVariant possui = c.valor(0);
    const QVariant link = c.valor(1);
    if (!link.isNull() && link.toString().isEmpty()) return true;
    return possui.isNull() && link.isNull();
}

void ConcluiLogin()
{
    // Copies, so that a hook that installs others does not pull the rug.
    const GanchosLogin g = g_ganchos;
    try {
        if (g.EscreveStatus)
            g.EscreveStatus(CaminhoPrograma(), QStringLiteral("Usuário: ") + Estado().UsuarioAtual);
        if (g.ExibeAnexosBimestre)
            g.ExibeAnexosBimestre();
        else
            MostraMensagem(QStringLiteral("A janela \"Anexos Obrigatórios no Bimestre\" ainda não "
                                          "está disponível nesta versão."));
        if (g.HabilitaMenuAnexos) g.HabilitaMenuAnexos();
        if (FaltaConfiguracaoPortal(Estado().BancoOrgao, Estado().CodigoOrgao)) {
            if (g.ExibeConfSistema)
                g.ExibeConfSistema();
            else
                MostraMensagem(QStringLiteral("A janela \"Configuração do Sistema\" ainda não está "
                                              "disponível nesta versão."));
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

QString SenhaDesenvolvedor()
{
    return Registro(CaminhoPrograma(QStringLiteral("vadu.ini")))
        .texto(QStringLiteral("Desenvolvedor/Senha"));
}

bool LoginDesenvolvedorAtivo()
{
    return Estado().ModoDesenvolvedor && !SenhaDesenvolvedor().isEmpty();
}
