#include "DadosOrgao.h"

#include "platform/Mensagens.h"
#include "platform/Registro.h"
#include "platform/Web.h"
#include "shell/Estado.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

const Banco& orgao()
{
    return Estado().BancoOrgao;
}

// The body's row of tabOrgaos, read for one column.
Consulta linhaOrgao(const QString& coluna)
{
    return orgao().consulta(
        QStringLiteral("SELECT %1 FROM tabOrgaos WHERE Codigo = ?").arg(Identificador(coluna)),
        {Estado().CodigoOrgao});
}

} // namespace

bool VerificaConexaoInternet()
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
    if (!responde)
        MostraMensagem(QStringLiteral("Por favor verifique sua conexão com internet, caso o erro "
                                      "persista entre em contato com suporte do VADU."));
    return responde;
}

bool TabelaAcessivel(const QString& tabela)
{
    try {
        orgao().consulta(QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(Identificador(tabela)));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool ArquivoTemBOM(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(caminho))
            throw Erro(TituloPrograma, 53,
                       QStringLiteral("Arquivo não encontrado: %1").arg(caminho));
        throw Erro(TituloPrograma, 75,
                   QStringLiteral("Erro de acesso ao caminho/arquivo: %1").arg(caminho));
    }
    const QByteArray inicio = arquivo.read(2);
    return inicio == QByteArrayLiteral("\xFF\xFE") || inicio == QByteArrayLiteral("\xFE\xFF") ||
           inicio == QByteArrayLiteral("\xEF\xBB");
}

bool VerificaPessoaDeletada(const QString& idPessoa)
{
    if (idPessoa.isEmpty()) return false;
    const Consulta c = orgao().consulta(
        QStringLiteral("SELECT deletado FROM Pessoa WHERE idPessoa = ?"), {idPessoa});
    return !c.eof() && c.simNao(QStringLiteral("deletado"));
}

QString RetornaTipoMenu()
{
    return TipoMenuOrgao().toString();
}

QVariant TipoMenuOrgao()
{
    const Consulta c = linhaOrgao(QStringLiteral("TipoMenu"));
    return c.eof() ? QVariant() : c.valor(0);
}

QVariant RetornaOrgaoSas()
{
    try {
        const Consulta c = orgao().consulta(
            QStringLiteral("SELECT Orgao_Sas FROM tabChave WHERE Codigo_tabOrgaos = ?"),
            {Estado().CodigoOrgao});
        if (c.eof()) return QString();
        const QVariant v = c.valor(0);
        if (v.isNull()) return QVariant();
        return QVariant(v.toLongLong() != 0);
    } catch (const std::exception&) {
        MostraErro(QStringLiteral("Erro ao retornar Orgao SAs. "));
        return QString();
    }
}

bool VerificaNaoExigeContador()
{
    try {
        const Consulta c = linhaOrgao(QStringLiteral("NaoExigeContador"));
        if (c.eof()) return false;
        const QVariant v = c.valor(0);
        if (v.isNull()) throw Erro(TituloPrograma, 94, QStringLiteral("Uso inválido de Nulo"));
        return v.toLongLong() != 0;
    } catch (const std::exception&) {
        MostraErro(QStringLiteral("Erro na verificação para Contador Responsável. "));
        return false;
    }
}

QString RetornaEsfera()
{
    const Consulta c = linhaOrgao(QStringLiteral("Esfera"));
    return c.eof() ? QString() : c.texto(0);
}

bool OrgaoSociedadeAnonima()
{
    static const QStringList codigos = {
        QStringLiteral("I002"), QStringLiteral("I006"), QStringLiteral("I013"),
        QStringLiteral("I015"), QStringLiteral("I016"), QStringLiteral("I019"),
        QStringLiteral("I039"), QStringLiteral("I048"), QStringLiteral("I049"),
        QStringLiteral("I051"), QStringLiteral("I053")};
    return codigos.contains(Estado().CodigoOrgao, Qt::CaseSensitive);
}
