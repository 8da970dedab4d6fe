#include "Senha.h"

#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "platform/Pbkdf2.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace {

const QString Prefixo = QStringLiteral("pbkdf2");
// About a fifth of a second on an ordinary machine: slow for guessing, quick
// enough for a login. Stored with each digest, so it can be raised later.
constexpr int Iteracoes = 100000;
constexpr int TamanhoSal = 16;
constexpr int TamanhoDigest = 32;
// A stored count beyond this is refused, so a damaged row cannot hang the login.
constexpr int IteracoesMaximas = 10000000;

QByteArray deriva(const QString& senha, const QByteArray& sal, int iteracoes)
{
    return Pbkdf2Sha256(senha.toUtf8(), sal, iteracoes, TamanhoDigest);
}

// Compares without stopping at the first difference, so the time taken tells nothing.
bool iguais(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size()) return false;
    unsigned char diferenca = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diferenca |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diferenca == 0;
}

bool hexadecimal(const QString& t)
{
    if (t.isEmpty() || t.size() % 2 != 0) return false;
    for (const QChar c : t)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    return true;
}

const QString TituloErro = QStringLiteral("Erro");

} // namespace

QString CodificaSenha(const QString& senha)
{
    if (senha.isEmpty()) return {};
    QByteArray sal(TamanhoSal, Qt::Uninitialized);
    QRandomGenerator::system()->generate(sal.begin(), sal.end());
    const QByteArray digest = deriva(senha, sal, Iteracoes);
    return Prefixo + QLatin1Char('$') + QString::number(Iteracoes) + QLatin1Char('$') +
           QString::fromLatin1(sal.toHex()) + QLatin1Char('$') +
           QString::fromLatin1(digest.toHex());
}

bool ConfereSenha(const QString& senha, const QString& armazenada)
{
    if (senha.isEmpty()) return false;
    const QStringList partes = armazenada.split(QLatin1Char('$'));
    if (partes.size() != 4 || partes[0] != Prefixo) return false;
    bool ok = false;
    const int iteracoes = partes[1].toInt(&ok);
    if (!ok || iteracoes < 1 || iteracoes > IteracoesMaximas) return false;
    if (!hexadecimal(partes[2]) || !hexadecimal(partes[3])) return false;
    const QByteArray sal = QByteArray::fromHex(partes[2].toLatin1());
    const QByteArray esperado = QByteArray::fromHex(partes[3].toLatin1());
    if (esperado.size() != TamanhoDigest) return false;
    return iguais(deriva(senha, sal, iteracoes), esperado);
}

RespostaTrocaSenha AvaliaTrocaSenha(const Banco& banco, const QString& codigoUsuario,
                                    const QString& senhaAtual, const QString& senhaNova,
                                    const QString& confirmacao)
{
    const QChar cr(u'\r');
    const auto recusa = [](ResultadoTrocaSenha r, const QString& texto, Icone icone) {
        Caixa c;
        c.titulo = TituloErro;
        c.texto = texto;
        c.icone = icone;
        c.botoes = Botoes::Ok;
        return RespostaTrocaSenha{r, c};
    };
    try {
        const QVariant armazenada = banco.escalar(
            QStringLiteral("SELECT Senha FROM tabUsuarios WHERE Codigo = ?"), {codigoUsuario});
        if (armazenada.isNull() || !ConfereSenha(senhaAtual, armazenada.toString()))
            return recusa(
                ResultadoTrocaSenha::SenhaAtualErrada,
                QStringLiteral("A Senha digitada não confere com a atual.") + cr +
                    QStringLiteral("Favor verifique se a senha atual foi digitada corretamente."),
                Icone::Informacao);
    } catch (const Erro& e) {
        return recusa(ResultadoTrocaSenha::Falha, e.descricao(), Icone::Exclamacao);
    }
    if (senhaNova != confirmacao)
        return recusa(
            ResultadoTrocaSenha::ConfirmacaoDiferente,
            QStringLiteral("A Senha nova não confere com sua confirmação.") + cr +
                QStringLiteral("Favor verifique se a senha nova foi digitada corretamente."),
            Icone::Informacao);
    if (senhaNova.size() < TamanhoMinimoSenha)
        return recusa(ResultadoTrocaSenha::SenhaCurta,
                      QStringLiteral("Impossível alterar: ") + cr +
                          QStringLiteral("A Senha deve conter no mínimo 4 dígitos."),
                      Icone::Informacao);
    return {ResultadoTrocaSenha::Aceita, std::nullopt};
}
