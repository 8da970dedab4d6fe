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

// The same rules as the code lookups of the annex services: the budget unit is
// found under its organ (characters 1-2) by its own code (characters 3-11), and the
// commitment-type letters stand for the codes 1 to 4. Empty when nothing matches or
// the database fails.
QString idUnidadeOrcamentaria(const QString& codigo)
{
    try {
        const QVariant idOrgao =
            orgao().escalar(QStringLiteral("SELECT idClassificacaoInstitucionalOrgao FROM "
                                           "ClassificacaoInstitucionalOrgao WHERE Codigo = ?"),
                            {codigo.left(2)});
        if (idOrgao.isNull()) return QString();
        const QVariant id = orgao().escalar(
            QStringLiteral("SELECT idClassificacaoInstitucionalUnidadeOrcamentaria FROM "
                           "ClassificacaoInstitucionalUnidadeOrcamentaria WHERE codigo = ? AND "
                           "ClassificacaoInstitucionalOrgao_idClassInstOrgao = ?"),
            {codigo.mid(2, 9), idOrgao});
        return id.isNull() ? QString() : id.toString();
    } catch (const std::exception&) {
        return QString();
    }
}

QString idTipoEmpenho(const QString& tipo)
{
    static const QHash<QString, QString> letras = {{QStringLiteral("O"), QStringLiteral("1")},
                                                   {QStringLiteral("G"), QStringLiteral("2")},
                                                   {QStringLiteral("E"), QStringLiteral("3")},
                                                   {QStringLiteral("R"), QStringLiteral("4")}};
    try {
        const QVariant id = orgao().escalar(
            QStringLiteral("SELECT idTipoEmpenho FROM tabAnexo14_TipoEmpenho WHERE codigo = ?"),
            {letras.value(tipo, tipo)});
        return id.isNull() ? QString() : id.toString();
    } catch (const std::exception&) {
        return QString();
    }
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

bool ExisteLiquidacao(const QString& idEmpenho, const QString& numeroDocumento)
{
    if (idEmpenho.isEmpty()) return false;
    return !orgao()
                .escalar(QStringLiteral("SELECT 1 FROM tabAnexo14_Liquidacao WHERE "
                                        "Anexo14Empenho_idAnexo14Empenho = ? AND "
                                        "numero_documento_liquidacao = ? LIMIT 1"),
                         {idEmpenho, numeroDocumento})
                .isNull();
}

bool ExisteEmpenho(const QString& numeroProcesso, const QString& idTipoProcedimento,
                   const QString& notaEmpenho, const QString& codigoUnidadeOrcamentaria,
                   const QString& tipoEmpenho)
{
    const QString idUnidade = idUnidadeOrcamentaria(codigoUnidadeOrcamentaria);
    const QString idTipo = idTipoEmpenho(tipoEmpenho);
    if (idUnidade.isEmpty() || idTipo.isEmpty()) return false;
    return !orgao()
                .escalar(QStringLiteral(
                             "SELECT 1 FROM tabAnexo14Movimento WHERE numero_processo_despesa = ? "
                             "AND TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio = ? "
                             "AND nota_empenho = ? "
                             "AND ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO = ? "
                             "AND TipoEmpenho_idTipoEmpenho = ? "
                             "AND TipoEmpenho_idTipoEmpenho <> 4 LIMIT 1"),
                         {numeroProcesso, idTipoProcedimento, notaEmpenho, idUnidade, idTipo})
                .isNull();
}

QString RetornaTipoMenu()
{
    const Consulta c = linhaOrgao(QStringLiteral("TipoMenu"));
    return c.eof() ? QString() : c.texto(0);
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

bool OrgaoEstadualExcecao()
{
    static const QStringList pastas = {
        QStringLiteral("TJ"),      QStringLiteral("VX"),       QStringLiteral("DPGE"),
        QStringLiteral("PGJ"),     QStringLiteral("PL"),       QStringLiteral("FDM"),
        QStringLiteral("ESMAQZ"),  QStringLiteral("TAVINERO"), QStringLiteral("OBRISA"),
        QStringLiteral("MERIGAS"), QStringLiteral("FEK")};
    return pastas.contains(Estado().PastaDados, Qt::CaseSensitive);
}
