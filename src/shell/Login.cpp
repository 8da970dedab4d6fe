/*
 * Checks a typed name and password against the body database and, separately, whether a user's
 * group grants a permission code. The two Avalia functions turn refusals and database errors into
 * values that hold the box or error to show. An accepted login writes UsuarioAtual in the run
 * state and EncerraLogin clears it, while AvaliaPermissao is handed the user by its caller. The
 * hooks wait in one variable for whoever runs them after a login.
 */
#include "Login.h"

#include "CaminhosPrograma.h"
#include "Estado.h"
#include "Senha.h"
#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "platform/Registro.h"

namespace {

GanchosLogin g_ganchos;

const QString TituloErroLogin = QStringLiteral("Erro");

Caixa caixaLogin(const QString& texto, Icone icone)
{
    Caixa c;
    c.titulo = TituloErroLogin;
    c.texto = texto;
    c.icone = icone;
    c.botoes = Botoes::Ok;
    return c;
}

Caixa falhaLogin(const std::exception& e)
{
    const auto* erro = dynamic_cast<const Erro*>(&e);
    return caixaLogin(erro ? erro->descricao() : QString::fromLocal8Bit(e.what()),
                      Icone::Exclamacao);
}

} // namespace

bool PermissaoConcedida(const QString& codigo, const QVariant& permissoes)
{
    // Tested before the conversion: a null variant also converts to an empty text, and would pass
    // for a list that grants nothing, without the error.
    if (permissoes.isNull())
        throw Erro(QStringLiteral("VADU"), 94, QStringLiteral("Uso inválido de Nulo"));
    const QString lista = permissoes.toString();
    if (lista.isEmpty()) return false;
    if (lista.contains(QStringLiteral("P00;"), Qt::CaseSensitive)) return true;
    // With an empty code the search below would be for ";" alone, which a list such as "P01;P03;"
    // contains.
    if (codigo.isEmpty()) return false;
    return lista.contains(codigo + QLatin1Char(';'), Qt::CaseSensitive);
}

ResultadoPermissao AvaliaPermissao(const Banco& banco, const QString& usuario,
                                   const QString& codigo)
{
    ResultadoPermissao r;
    // Declared outside the try because its row is read later, under a second one: a failed query
    // returns at once without a refusal box, while a null list goes on to get both the error and
    // the box.
    Consulta c;
    try {
        if (usuario.isEmpty() || !banco.aberto()) return r;
        c = banco.consulta(
            QStringLiteral("SELECT tabGrupos.Permissoes FROM tabGrupos INNER JOIN tabUsuarios "
                           "ON tabGrupos.Codigo = tabUsuarios.Codigo_tabGrupos "
                           "WHERE tabUsuarios.Username = ?"),
            {usuario});
    } catch (const Erro& e) {
        r.erro = e;
        r.contextoErro = QStringLiteral("Erro na operação de Logon.");
        return r;
    }
    if (c.eof()) return r;
    try {
        r.liberado = PermissaoConcedida(codigo, c.valor(0));
    } catch (const Erro& e) {
        // The error box, then the refusal as for any list that grants nothing.
        r.erro = e;
        r.contextoErro = TextoErroAcessoLiberado;
    }
    if (r.liberado) return r;
    Caixa negado;
    negado.titulo = QStringLiteral("Acesso Negado");
    negado.texto = QStringLiteral("O usuário '") + usuario +
                   QStringLiteral("' não tem acesso a esta operação.");
    negado.icone = Icone::Exclamacao;
    negado.botoes = Botoes::Ok;
    r.aviso = negado;
    return r;
}

RespostaLogin AvaliaLogin(const Banco& banco, const QString& usuario, const QString& senha)
{
    if (usuario.trimmed().isEmpty())
        return {ResultadoLogin::SemUsuario,
                caixaLogin(QStringLiteral("Por favor informe sua identificação de usuário."),
                           Icone::Informacao)};
    if (senha.trimmed().isEmpty())
        return {ResultadoLogin::SemSenha,
                caixaLogin(QStringLiteral("Por favor informe sua senha."), Icone::Informacao)};
    // The upper-case name is both searched for and kept as the current user, so "ana" logs in as
    // "ANA". Blanks around it stay, as the trimming above serves just the empty test.
    const QString nome = usuario.toUpper();
    try {
        // The stored digests carry their own salt, so the rows of the name are
        // read and each digest is checked against the typed password.
        Consulta c = banco.consulta(
            QStringLiteral("SELECT Senha FROM tabUsuarios WHERE Username = ?"), {nome});
        // Stays false both when no row has the name and when no digest matches, so the refusal
        // does not tell which of the two was wrong.
        bool reconhecido = false;
        for (; !c.eof() && !reconhecido; c.proximo())
            reconhecido = ConfereSenha(senha, c.texto(0));
        if (!reconhecido)
            return {ResultadoLogin::NaoReconhecido,
                    caixaLogin(QStringLiteral("Identificação de Usuário ou Senha não "
                                              "reconhecido(s)."),
                               Icone::Exclamacao)};
    } catch (const std::exception& e) {
        // Leaves before UsuarioAtual is written, so a failure, like a refusal, keeps the current
        // user as it was.
        return {ResultadoLogin::Falha, falhaLogin(e)};
    }
    // The login owns the run's current user: it is written in the run state here.
    Estado().UsuarioAtual = nome;
    return {ResultadoLogin::Aceito, std::nullopt};
}

void EncerraLogin()
{
    // The logoff, as the login, owns the run's current user.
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
    // An empty link counts as lacking whatever the first column holds. A null link counts only
    // when the first column is null too; with that column filled in, the answer is no.
    if (!link.isNull() && link.toString().isEmpty()) return true;
    return possui.isNull() && link.isNull();
}

GanchosLogin GanchosLoginAtuais()
{
    return g_ganchos;
}

QString SenhaDesenvolvedor()
{
    return Registro(CaminhoPrograma(QStringLiteral("vadu.ini")))
        .texto(QStringLiteral("Desenvolvedor/Senha"));
}

bool LoginDesenvolvedorAtivo(bool modoDesenvolvedor)
{
    // The mode is tested first, so outside developer mode the password is not read from vadu.ini.
    return modoDesenvolvedor && !SenhaDesenvolvedor().isEmpty();
}
