#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"
#include "support/ServidorHttp.h"

#include <QFile>
#include <QTcpServer>
#include <QtTest>
#include <memory>

namespace {

const QString AvisoConexao = QStringLiteral(
    "Por favor verifique sua conexão com internet, caso o erro persista entre em contato com "
    "suporte do VADU.");

// Creates a table that the body scripts do not hold (yet), with the columns read here.
void garanteTabela(const QString& nome, const QString& criacao)
{
    if (!Estado().BancoOrgao.existeTabela(nome)) Estado().BancoOrgao.executa(criacao);
}

} // namespace

class TstDadosOrgao : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramaTeste> m_programa;
    QTemporaryDir m_arquivos;
    Sessao m_sessao;

    const Banco& banco() const { return Estado().BancoOrgao; }

    QString arquivo(const QString& nome, const QByteArray& conteudo)
    {
        const QString caminho = m_arquivos.filePath(nome);
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly)) qFatal("test file");
        f.write(conteudo);
        return caminho;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        m_sessao = SessaoAtual();
        garanteTabela(QStringLiteral("tabAnexo14_Liquidacao"),
                      QStringLiteral("CREATE TABLE tabAnexo14_Liquidacao (idAnexo14Liquidacao "
                                     "INTEGER PRIMARY KEY AUTOINCREMENT, "
                                     "Anexo14Empenho_idAnexo14Empenho INTEGER, "
                                     "numero_documento_liquidacao TEXT COLLATE NOCASE)"));
        garanteTabela(QStringLiteral("tabAnexo14Movimento"),
                      QStringLiteral("CREATE TABLE tabAnexo14Movimento (idAnexo14Empenho INTEGER "
                                     "PRIMARY KEY AUTOINCREMENT, "
                                     "numero_processo_despesa TEXT COLLATE NOCASE, "
                                     "TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio "
                                     "INTEGER, nota_empenho TEXT COLLATE NOCASE, "
                                     "ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO "
                                     "INTEGER, TipoEmpenho_idTipoEmpenho INTEGER)"));
        garanteTabela(QStringLiteral("tabAnexo14_TipoEmpenho"),
                      QStringLiteral("CREATE TABLE tabAnexo14_TipoEmpenho (idTipoEmpenho INTEGER "
                                     "PRIMARY KEY, codigo TEXT COLLATE NOCASE, "
                                     "descricao TEXT COLLATE NOCASE)"));
        garanteTabela(QStringLiteral("ClassificacaoInstitucionalOrgao"),
                      QStringLiteral("CREATE TABLE ClassificacaoInstitucionalOrgao "
                                     "(idClassificacaoInstitucionalOrgao INTEGER PRIMARY KEY, "
                                     "codigo TEXT COLLATE NOCASE)"));
        garanteTabela(
            QStringLiteral("ClassificacaoInstitucionalUnidadeOrcamentaria"),
            QStringLiteral("CREATE TABLE ClassificacaoInstitucionalUnidadeOrcamentaria "
                           "(idClassificacaoInstitucionalUnidadeOrcamentaria INTEGER "
                           "PRIMARY KEY, ClassificacaoInstitucionalOrgao_idClassInstOrgao "
                           "INTEGER, codigo TEXT COLLATE NOCASE, nome TEXT COLLATE "
                           "NOCASE)"));
        garanteTabela(QStringLiteral("TabelaVazia"),
                      QStringLiteral("CREATE TABLE TabelaVazia (x INTEGER)"));
    }
    void cleanupTestCase() { m_programa.reset(); }

    void init()
    {
        for (const char* t :
             {"tabOrgaos", "tabChave", "Pessoa", "tabAnexo14_Liquidacao", "tabAnexo14Movimento",
              "tabAnexo14_TipoEmpenho", "ClassificacaoInstitucionalOrgao",
              "ClassificacaoInstitucionalUnidadeOrcamentaria"})
            banco().executa(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        m_sessao.codigoOrgao = QStringLiteral("P001");
        m_sessao.pastaDados = QStringLiteral("PMTESTE");
    }

    // ---- connection to the court's site ----

    void conexaoComSiteQueResponde()
    {
        ServidorHttp servidor;
        servidor.define(QStringLiteral("/"), 200, "ok");
        m_programa->defineConfiguracao(QStringLiteral("Tribunal/Site"), servidor.base().toString());
        MensagensGravadas caixas;
        QVERIFY(VerificaConexaoInternet());
        QVERIFY(caixas.caixas.isEmpty());
        QCOMPARE(servidor.pedidos, QStringList{QStringLiteral("/")});
    }

    void conexaoComSiteQueRespondeComErro()
    {
        // Any answer shows that the connection works, a page not found included.
        ServidorHttp servidor;
        m_programa->defineConfiguracao(QStringLiteral("Tribunal/Site"),
                                       servidor.base().toString() + QStringLiteral("inicio"));
        MensagensGravadas caixas;
        QVERIFY(VerificaConexaoInternet());
        QVERIFY(caixas.caixas.isEmpty());
    }

    void conexaoSemResposta_data()
    {
        QTest::addColumn<QString>("site");
        quint16 porta = 0;
        {
            QTcpServer fechado;
            fechado.listen(QHostAddress::LocalHost, 0);
            porta = fechado.serverPort();
        }
        QTest::newRow("porta fechada") << QStringLiteral("http://127.0.0.1:%1/").arg(porta);
        QTest::newRow("sem endereco") << QString();
        QTest::newRow("so brancos") << QStringLiteral("   ");
    }
    void conexaoSemResposta()
    {
        QFETCH(QString, site);
        m_programa->defineConfiguracao(QStringLiteral("Tribunal/Site"), site);
        MensagensGravadas caixas;
        QVERIFY(!VerificaConexaoInternet());
        QVERIFY(!VerificaConexaoInternet());
        // The notice comes at every call that finds no connection.
        QCOMPARE(caixas.textos(), (QStringList{AvisoConexao, AvisoConexao}));
        QCOMPARE(caixas.ultima().icone, Icone::Informacao);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Mensagem do Sistema"));
    }

    // ---- tables and files ----

    void tabelaAcessivel_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<bool>("acessivel");
        QTest::newRow("vazia") << "TabelaVazia" << true;
        QTest::newRow("do esquema") << "UGs_Permitidas" << true;
        QTest::newRow("sem caixa") << "tabelavazia" << true;
        QTest::newRow("inexistente") << "tabAnexo15Temp_Nao" << false;
        QTest::newRow("nome com comando") << "TabelaVazia; DROP TABLE TabelaVazia" << false;
        QTest::newRow("vazio") << "" << false;
    }
    void tabelaAcessivel()
    {
        QFETCH(QString, tabela);
        QFETCH(bool, acessivel);
        MensagensGravadas caixas;
        QCOMPARE(TabelaAcessivel(m_sessao.banco, tabela), acessivel);
        QVERIFY(caixas.caixas.isEmpty());
        QVERIFY(banco().existeTabela(QStringLiteral("TabelaVazia")));
        // Nothing stays pending: the database answers the next statement.
        QCOMPARE(banco().escalar(QStringLiteral("SELECT 1")).toInt(), 1);
    }

    void arquivoTemBOM_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<bool>("bom");
        QTest::newRow("utf8") << QByteArray("\xEF\xBB\xBF"
                                            "texto")
                              << true;
        QTest::newRow("utf16 le") << QByteArray("\xFF\xFE"
                                                "t\0",
                                                4)
                                  << true;
        QTest::newRow("utf16 be") << QByteArray("\xFE\xFF"
                                                "\0t",
                                                4)
                                  << true;
        QTest::newRow("inicio de utf8") << QByteArray("\xEF\xBB") << true;
        QTest::newRow("texto") << QByteArray("01|2016|texto\r\n") << false;
        QTest::newRow("ordem trocada") << QByteArray("\xBB\xEF"
                                                     "x")
                                       << false;
        QTest::newRow("um byte") << QByteArray("\xEF") << false;
        QTest::newRow("vazio") << QByteArray() << false;
    }
    void arquivoTemBOM()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(bool, bom);
        QCOMPARE(ArquivoTemBOM(arquivo(QStringLiteral("bom.txt"), conteudo)), bom);
    }
    void arquivoTemBOMSemArquivo()
    {
        const QString caminho = m_arquivos.filePath(QStringLiteral("nao-existe.txt"));
        QVERIFY_THROWS_EXCEPTION(Erro, ArquivoTemBOM(caminho));
        QVERIFY(!QFile::exists(caminho));
    }

    // ---- persons and Annex 14 records ----

    void pessoaDeletada()
    {
        banco().executa(QStringLiteral("INSERT INTO Pessoa (idPessoa, Nome, Deletado) VALUES "
                                       "(1, 'Ana', 1), (2, 'Bia', 0)"));
        QVERIFY(VerificaPessoaDeletada(m_sessao.banco, QStringLiteral("1")));
        QVERIFY(!VerificaPessoaDeletada(m_sessao.banco, QStringLiteral("2")));
        QVERIFY(!VerificaPessoaDeletada(m_sessao.banco, QStringLiteral("3")));
        QVERIFY(!VerificaPessoaDeletada(m_sessao.banco, QString()));
        QVERIFY(!VerificaPessoaDeletada(m_sessao.banco, QStringLiteral("1 OR 1=1")));
    }

    // ---- the body's settings ----

    void dadosDoOrgao()
    {
        banco().executa(QStringLiteral("INSERT INTO tabOrgaos (codigo, Esfera, TipoMenu, "
                                       "NaoExigeContador) VALUES ('P001', 'M', 'B', 1), "
                                       "('P002', 'E', 'A', 0)"));
        MensagensGravadas caixas;
        QCOMPARE(RetornaTipoMenu(m_sessao), QStringLiteral("B"));
        QCOMPARE(RetornaEsfera(m_sessao), QStringLiteral("M"));
        QVERIFY(VerificaNaoExigeContador(m_sessao));
        m_sessao.codigoOrgao = QStringLiteral("P002");
        QCOMPARE(RetornaTipoMenu(m_sessao), QStringLiteral("A"));
        QCOMPARE(RetornaEsfera(m_sessao), QStringLiteral("E"));
        QVERIFY(!VerificaNaoExigeContador(m_sessao));
        m_sessao.codigoOrgao = QStringLiteral("P009");
        QCOMPARE(RetornaTipoMenu(m_sessao), QString());
        QCOMPARE(RetornaEsfera(m_sessao), QString());
        QVERIFY(!VerificaNaoExigeContador(m_sessao));
        QVERIFY(caixas.caixas.isEmpty());
    }

    void naoExigeContadorNulo()
    {
        banco().executa(QStringLiteral("INSERT INTO tabOrgaos (codigo, NaoExigeContador) "
                                       "VALUES ('P001', NULL)"));
        MensagensGravadas caixas;
        QVERIFY(!VerificaNaoExigeContador(
            m_sessao,
            [](const QString& contexto, const std::exception& e) { MostraErro(contexto, e); }));
        QCOMPARE(caixas.caixas.size(), 1);
        QVERIFY(caixas.ultima().texto.startsWith(
            QStringLiteral("Erro na verificação para Contador Responsável. \rOrigem.: ")));
        QCOMPARE(caixas.ultima().icone, Icone::Critico);
    }

    void orgaoSas()
    {
        MensagensGravadas caixas;
        // No settings row: the empty text.
        QVariant v = RetornaOrgaoSas(m_sessao);
        QCOMPARE(v.typeId(), QMetaType::QString);
        QCOMPARE(v.toString(), QString());
        QVERIFY(!v.toBool());

        banco().executa(
            QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, Orgao_Sas) VALUES (?, NULL)"),
            {QStringLiteral("P001")});
        v = RetornaOrgaoSas(m_sessao);
        QVERIFY(v.isNull());
        QVERIFY(!v.toBool());

        banco().executa(QStringLiteral("UPDATE tabChave SET Orgao_Sas = 1"));
        QCOMPARE(RetornaOrgaoSas(m_sessao), QVariant(true));
        banco().executa(QStringLiteral("UPDATE tabChave SET Orgao_Sas = 0"));
        QCOMPARE(RetornaOrgaoSas(m_sessao), QVariant(false));

        // Another body's row does not count.
        m_sessao.codigoOrgao = QStringLiteral("P002");
        QCOMPARE(RetornaOrgaoSas(m_sessao), QVariant(QString()));
        QVERIFY(caixas.caixas.isEmpty());
    }

    void orgaoSasComFalha()
    {
        QTemporaryDir pasta;
        Sessao vazio = m_sessao;
        vazio.banco = Banco::abre(pasta.filePath(QStringLiteral("vazio.db")));
        MensagensGravadas caixas;
        QCOMPARE(RetornaOrgaoSas(vazio, [](const QString& contexto,
                                           const std::exception& e) { MostraErro(contexto, e); }),
                 QVariant(QString()));
        QVERIFY(
            !VerificaNaoExigeContador(vazio, [](const QString& contexto, const std::exception& e) {
                MostraErro(contexto, e);
            }));
        // The other probes leave the failure to their caller.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, RetornaEsfera(vazio));
        QVERIFY_THROWS_EXCEPTION(ErroBanco,
                                 VerificaPessoaDeletada(vazio.banco, QStringLiteral("1")));
        vazio.banco.fecha();
        QCOMPARE(caixas.caixas.size(), 2);
        QVERIFY(caixas.textos()[0].startsWith(QStringLiteral("Erro ao retornar Orgao SAs. \r")));
        QVERIFY(caixas.textos()[1].startsWith(
            QStringLiteral("Erro na verificação para Contador Responsável. \r")));
    }

    void sociedadeAnonima_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("sa");
        for (const char* c : {"I002", "I006", "I013", "I015", "I016", "I019", "I039", "I048",
                              "I049", "I051", "I053"})
            QTest::newRow(c) << QString::fromLatin1(c) << true;
        QTest::newRow("minuscula") << "i053" << false;
        QTest::newRow("fora da lista") << "I003" << false;
        QTest::newRow("com branco") << "I053 " << false;
        QTest::newRow("vazio") << "" << false;
    }
    void sociedadeAnonima()
    {
        QFETCH(QString, codigo);
        QFETCH(bool, sa);
        m_sessao.codigoOrgao = codigo;
        QCOMPARE(OrgaoSociedadeAnonima(m_sessao.codigoOrgao), sa);
    }
};

VADU_TESTE_NUCLEO(TstDadosOrgao)
#include "tst_dadosorgao.moc"
