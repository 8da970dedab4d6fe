/*
 * Answers questions about the current body, its database and its files, querying afresh at each
 * call. Most body lookups go through linhaOrgao, which fetches one column of the body's row, and
 * each caller decides what a missing row means. Two of the flag readers come in pairs: one throws,
 * and its overload catches the exception, reports it and answers a default. A missing row and a
 * null value are kept apart where the answer depends on it.
 */
#include "DadosOrgao.h"

#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "platform/Registro.h"
#include "platform/Web.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Sessao.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// The body's row of tabOrgaos, read for one column.
Consulta linhaOrgao(const Banco& banco, const QString& codigoOrgao, const QString& coluna)
{
    // A column name cannot be a bound parameter, so it goes through Identificador into the text,
    // while the body's code is bound.
    return banco.consulta(
        QStringLiteral("SELECT %1 FROM tabOrgaos WHERE Codigo = ?").arg(Identificador(coluna)),
        {codigoOrgao});
}

} // namespace

QString TextoSemConexao()
{
    return QStringLiteral("Por favor verifique sua conexão com internet, caso o erro "
                          "persista entre em contato com suporte do VADU.");
}

bool ConexaoInternetResponde()
{
    const QString site = Registro(CaminhoPrograma(QStringLiteral("vadu.ini")))
                             .texto(QStringLiteral("Tribunal/Site"))
                             .trimmed();
    bool responde = false;
    if (!site.isEmpty()) {
        QUrl endereco(site);
        if (endereco.scheme().isEmpty()) endereco = QUrl::fromUserInput(site);
        responde = Web::Responde(endereco);
    }
    return responde;
}

bool TabelaAcessivel(const Banco& banco, const QString& tabela)
{
    // An empty table counts as accessible, since what matters is that the statement runs, not that
    // it gives a row.
    try {
        banco.consulta(QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(Identificador(tabela)));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool ArquivoTemBOM(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        // The open failure is split in two so the user learns whether the file is absent (53) or
        // present but unreadable (75).
        if (!QFileInfo::exists(caminho))
            throw Erro(TituloPrograma, 53,
                       QStringLiteral("Arquivo não encontrado: %1").arg(caminho));
        throw Erro(TituloPrograma, 75,
                   QStringLiteral("Erro de acesso ao caminho/arquivo: %1").arg(caminho));
    }
    // Two bytes are enough to tell the marks apart; a file with fewer matches none and answers
    // false.
    const QByteArray inicio = arquivo.read(2);
    return inicio == QByteArrayLiteral("\xFF\xFE") || inicio == QByteArrayLiteral("\xFE\xFF") ||
           inicio == QByteArrayLiteral("\xEF\xBB");
}

bool VerificaPessoaDeletada(const Banco& banco, const QString& idPessoa)
{
    if (idPessoa.isEmpty()) return false;
    const Consulta c = banco.consulta(
        QStringLiteral("SELECT deletado FROM Pessoa WHERE idPessoa = ?"), {idPessoa});
    return !c.eof() && c.simNao(QStringLiteral("deletado"));
}

QString RetornaTipoMenu(const Sessao& sessao)
{
    // A null variant converts to the empty text, which covers both a missing row and a null
    // column.
    return TipoMenuOrgao(sessao).toString();
}

QVariant TipoMenuOrgao(const Sessao& sessao)
{
    const Consulta c = linhaOrgao(sessao.banco, sessao.codigoOrgao, QStringLiteral("TipoMenu"));
    return c.eof() ? QVariant() : c.valor(0);
}

QVariant RetornaOrgaoSas(const Sessao& sessao)
{
    const Consulta c = sessao.banco.consulta(
        QStringLiteral("SELECT Orgao_Sas FROM tabChave WHERE Codigo_tabOrgaos = ?"),
        {sessao.codigoOrgao});
    // Three outcomes must stay distinct: no row gives a text, a null flag gives a null variant,
    // and a stored number gives a bool, where any nonzero value, -1 included, is true.
    if (c.eof()) return QString();
    const QVariant v = c.valor(0);
    if (v.isNull()) return QVariant();
    return QVariant(v.toLongLong() != 0);
}

QVariant RetornaOrgaoSas(
    const Sessao& sessao,
    const std::function<void(const QString& contexto, const std::exception& erro)>& falha)
{
    try {
        return RetornaOrgaoSas(sessao);
    } catch (const std::exception& e) {
        // The callback may be empty, and calling an empty std::function would throw from inside
        // this handler.
        if (falha) falha(TextoErroOrgaoSas, e);
        return QString();
    }
}

bool VerificaNaoExigeContador(const Sessao& sessao)
{
    const Consulta c =
        linhaOrgao(sessao.banco, sessao.codigoOrgao, QStringLiteral("NaoExigeContador"));
    if (c.eof()) return false;
    const QVariant v = c.valor(0);
    // Unlike RetornaOrgaoSas, a null flag is an error here; the overload with the callback turns
    // it into a report and false.
    if (v.isNull()) throw Erro(TituloPrograma, 94, QStringLiteral("Uso inválido de Nulo"));
    return v.toLongLong() != 0;
}

bool VerificaNaoExigeContador(
    const Sessao& sessao,
    const std::function<void(const QString& contexto, const std::exception& erro)>& falha)
{
    try {
        return VerificaNaoExigeContador(sessao);
    } catch (const std::exception& e) {
        if (falha) falha(TextoErroNaoExigeContador, e);
        return false;
    }
}

QString RetornaEsfera(const Banco& banco, const QString& codigoOrgao)
{
    const Consulta c = linhaOrgao(banco, codigoOrgao, QStringLiteral("Esfera"));
    return c.eof() ? QString() : c.texto(0);
}

QString RetornaEsfera(const Sessao& sessao)
{
    return RetornaEsfera(sessao.banco, sessao.codigoOrgao);
}

bool OrgaoSociedadeAnonima(const QString& codigoOrgao)
{
    // The list is built once, on first use, and compared exactly: "I002" matches, "i002" does not.
    static const QStringList codigos = {
        QStringLiteral("I002"), QStringLiteral("I006"), QStringLiteral("I013"),
        QStringLiteral("I015"), QStringLiteral("I016"), QStringLiteral("I019"),
        QStringLiteral("I039"), QStringLiteral("I048"), QStringLiteral("I049"),
        QStringLiteral("I051"), QStringLiteral("I053")};
    return codigos.contains(codigoOrgao, Qt::CaseSensitive);
}
