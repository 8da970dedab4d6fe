// The bodies set up on this machine (OrgaosCad) as the bodies window reads and writes them.
#include "config/OrgaosCadastrados.h"
#include "shell/Estado.h"
#include "shell/MontagemOrgao.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <memory>

namespace {

const Banco& data()
{
    return Estado().BancoData;
}

QStringList orgaosCad()
{
    QStringList r;
    for (Consulta c = data().consulta(
             QStringLiteral("SELECT Codigo_Lrf, Pasta_Dados FROM OrgaosCad ORDER BY rowid"));
         !c.eof(); c.proximo())
        r << c.texto(0) + QLatin1Char('|') + c.texto(1);
    return r;
}

void cadastra(const QString& codigo, const QString& pasta)
{
    data().executa(QStringLiteral("INSERT INTO OrgaosCad (Codigo_Lrf, Pasta_Dados) VALUES (?, ?)"),
                   {codigo, pasta});
}

void publica(const QString& codigo, const QString& sigla, const QString& nome)
{
    data().executa(QStringLiteral("INSERT INTO Orgaos (codigo, sigla_lrf, nome) VALUES (?, ?, ?)"),
                   {codigo, sigla, nome});
}

} // namespace

class TesteOrgaosCadastrados : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<MensagensGravadas> m_msg;

    QStringList pastas() const
    {
        return QDir(m_programa->pasta()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

private Q_SLOTS:
    void init()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_msg = std::make_unique<MensagensGravadas>();
    }
    void cleanup()
    {
        m_msg.reset();
        m_programa.reset();
    }

    void nomesCadastradosPeloCodigoPublicado()
    {
        cadastra(QStringLiteral("P001"), QStringLiteral("PMNATAL"));
        cadastra(QStringLiteral("X999"), QStringLiteral("SEMLISTA")); // not published: not shown
        cadastra(QStringLiteral("c001"), QStringLiteral("CMNATAL"));  // codes match without case
        data().executa(
            QStringLiteral("UPDATE Orgaos SET nome = nome || '   ' WHERE sigla_lrf = 'C001'"));
        QCOMPARE(OrgaosCadastrados::NomesCadastrados(data()),
                 (QStringList{"Câmara Municipal de Natal", "Prefeitura Municipal de Natal"}));
    }

    void buscasPorCodigoENome()
    {
        publica(QStringLiteral("PMDUPLA"), QStringLiteral("P301"), QStringLiteral("Órgão d'Água"));
        publica(QStringLiteral("PMDUPLA2"), QStringLiteral("P302"), QStringLiteral("Órgão d'Água"));
        const auto porCodigo =
            OrgaosCadastrados::PublicadoPorCodigo(data(), QStringLiteral(" PMDUPLA2 "));
        QVERIFY(porCodigo);
        QCOMPARE(porCodigo->SiglaLrf, QStringLiteral("P302"));
        QVERIFY(!OrgaosCadastrados::PublicadoPorCodigo(data(), QStringLiteral("NENHUM")));
        // Two bodies of the same name: the first the database returns.
        const auto porNome =
            OrgaosCadastrados::PublicadoPorNome(data(), QStringLiteral("Órgão d'Água"));
        QVERIFY(porNome);
        QCOMPARE(porNome->Codigo, QStringLiteral("PMDUPLA"));

        QVERIFY(!OrgaosCadastrados::CadastradoPorNome(data(), QStringLiteral("Órgão d'Água")));
        cadastra(QStringLiteral("P302"), QStringLiteral("PMDUPLA2"));
        const auto cad =
            OrgaosCadastrados::CadastradoPorNome(data(), QStringLiteral("Órgão d'Água"));
        QVERIFY(cad);
        QCOMPARE(cad->CodigoLrf, QStringLiteral("P302"));
        QCOMPARE(cad->PastaDados, QStringLiteral("PMDUPLA2"));
    }

    // The body is built whole beside the data folders and listed last: its
    // folder holds the template files and a database from the scripts with its
    // settings row and first period, and nothing of the building is left.
    void criaNovoOrgaoInteiro()
    {
        m_programa->copiaScripts();
        data().executa(
            QStringLiteral("UPDATE Orgaos SET codigo = ' PMNATAL ' WHERE sigla_lrf = 'P001'"));
        const QStringList antes = pastas();
        QCOMPARE(OrgaosCadastrados::CriaNovoOrgao(
                     data(), QStringLiteral("Prefeitura Municipal de Natal"), CaixasCriacaoTeste()),
                 Orgaos::ResultadoMontagem::Montado);
        QCOMPARE(orgaosCad(), QStringList{QStringLiteral("P001|PMNATAL")});
        QStringList esperadas = QStringList(antes) << QStringLiteral("PMNATAL");
        esperadas.sort();
        QStringList achadas = pastas();
        achadas.sort();
        QCOMPARE(achadas, esperadas);
        const QString banco = m_programa->caminho(QStringLiteral("PMNATAL/") + NomeBancoPadrao);
        QCOMPARE(MontagemOrgao::SituacaoDoBanco(banco), MontagemOrgao::Situacao::Inteiro);
        QVERIFY(!QFileInfo::exists(
            m_programa->caminho(QStringLiteral("PMNATAL/") + MontagemOrgao::ArquivoPendente)));
        Banco b = Banco::abre(banco);
        QCOMPARE(b.escalar(QStringLiteral("SELECT Codigo_tabOrgaos FROM tabChave")),
                 QVariant(QStringLiteral("P001")));
        QCOMPARE(b.escalar(QStringLiteral("SELECT BimReferencia || Situacao FROM "
                                          "tabControleMovimento")),
                 QVariant(QStringLiteral("201601ABERTO")));
    }

    // A folder already there: one that holds no body is built anew, one that
    // holds a whole body is listed as it is, with nothing written into it.
    void pastaExistente_data()
    {
        QTest::addColumn<QString>("conteudo");
        QTest::addColumn<int>("resultado");
        QTest::newRow("vazia") << "vazia" << int(Orgaos::ResultadoMontagem::Montado);
        QTest::newRow("modelo sem banco") << "modelo" << int(Orgaos::ResultadoMontagem::Montado);
        QTest::newRow("banco vazio") << "vazio" << int(Orgaos::ResultadoMontagem::Montado);
        QTest::newRow("orgao inteiro") << "inteiro" << int(Orgaos::ResultadoMontagem::Completado);
    }
    void pastaExistente()
    {
        QFETCH(QString, conteudo);
        QFETCH(int, resultado);
        m_programa->copiaScripts();
        const QString pasta = m_programa->caminho(QStringLiteral("PMNATAL"));
        const QString banco = QDir(pasta).filePath(NomeBancoPadrao);
        QVERIFY(QDir().mkpath(pasta));
        if (conteudo == QLatin1String("modelo")) {
            // The template files without the database: a copy cut off.
            QVERIFY(QFile::copy(m_programa->caminho(QStringLiteral("data/Anexo02.rpt")),
                                QDir(pasta).filePath(QStringLiteral("Anexo02.rpt"))));
        } else if (conteudo == QLatin1String("vazio")) {
            QFile(banco).open(QIODevice::WriteOnly);
        } else if (conteudo == QLatin1String("inteiro")) {
            QVERIFY(m_programa->copiaBancoInteiro(QStringLiteral("PMNATAL"), QStringLiteral("P001"),
                                                  QStringLiteral("CGC-AQUI"),
                                                  QStringLiteral("201603")));
        }
        MontagemOrgao::Situacao encontrada{};
        QCOMPARE(int(OrgaosCadastrados::CriaNovoOrgao(
                     data(), QStringLiteral("Prefeitura Municipal de Natal"), CaixasCriacaoTeste(),
                     &encontrada)),
                 resultado);
        QCOMPARE(encontrada == MontagemOrgao::Situacao::Inteiro, conteudo == "inteiro");
        QCOMPARE(orgaosCad(), QStringList{QStringLiteral("P001|PMNATAL")});
        QCOMPARE(MontagemOrgao::SituacaoDoBanco(banco), MontagemOrgao::Situacao::Inteiro);
        Banco b = Banco::abre(banco);
        QCOMPARE(b.escalar(QStringLiteral("SELECT count(*) FROM tabChave")).toInt(), 1);
        QCOMPARE(
            b.escalar(QStringLiteral("SELECT group_concat(BimReferencia) FROM "
                                     "tabControleMovimento")),
            QVariant(conteudo == "inteiro" ? QStringLiteral("201603") : QStringLiteral("201601")));
        // Nothing of the building is left beside the folder.
        for (const QString& p : pastas())
            QVERIFY2(!p.contains(QLatin1Char('.')), qPrintable(p));
    }

    void codigoQueNaoEPastaERecusado_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("motivo");
        const QString caracteres = QStringLiteral("apenas letras e dígitos são aceitos.");
        const QString longo = QStringLiteral("tem mais de 255 bytes.");
        const QString proprio =
            QStringLiteral("é o nome de uma pasta ou arquivo do programa ou do sistema.");
        QTest::newRow("subida") << "../fora" << caracteres;
        QTest::newRow("absoluto") << "/tmp/fora" << caracteres;
        QTest::newRow("vazio") << "" << caracteres;
        QTest::newRow("pasta modelo") << "data" << proprio;
        QTest::newRow("pasta de scripts") << "scriptsql" << proprio;
        QTest::newRow("300 letras") << QString(300, QLatin1Char('P')) << longo;
        QTest::newRow("100 ideogramas") << QString(100, QChar(0x6C34)) << longo;
    }
    void codigoQueNaoEPastaERecusado()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, motivo);
        publica(codigo, QStringLiteral("P666"), QStringLiteral("Órgão Hostil"));
        const QStringList antes = pastas();
        try {
            OrgaosCadastrados::CriaNovoOrgao(data(), QStringLiteral("Órgão Hostil"),
                                             CaixasCriacaoTeste());
            QFAIL("o código foi aceito");
        } catch (const ErroNomePasta& e) {
            QCOMPARE(e.descricao(),
                     QStringLiteral("O código de órgão \"%1\" não é um nome de pasta válido: %2 O "
                                    "órgão Órgão Hostil não foi configurado.")
                         .arg(codigo, motivo));
        }
        QVERIFY(orgaosCad().isEmpty());
        QCOMPARE(pastas(), antes);
        QVERIFY(!QFileInfo::exists(m_programa->caminho(QStringLiteral("../fora"))));
    }

    // The row is written only with its folder: where a file stands in the
    // folder's place, nothing is registered.
    void arquivoNoLugarDaPasta()
    {
        QFile arquivo(m_programa->caminho(QStringLiteral("PMNATAL")));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.close();
        try {
            OrgaosCadastrados::CriaNovoOrgao(
                data(), QStringLiteral("Prefeitura Municipal de Natal"), CaixasCriacaoTeste());
            QFAIL("o arquivo foi tomado por pasta");
        } catch (const Erro& e) {
            QCOMPARE(e.numero(), OrgaosCadastrados::ErroAcessoPasta);
        }
        QVERIFY(orgaosCad().isEmpty());
        QVERIFY(QFileInfo(m_programa->caminho(QStringLiteral("PMNATAL"))).isFile());
    }

    void orgaoForaDaListaPublicada()
    {
        try {
            OrgaosCadastrados::CriaNovoOrgao(data(), QStringLiteral("Órgão que não existe"),
                                             CaixasCriacaoTeste());
            QFAIL("aceito");
        } catch (const Erro& e) {
            QCOMPARE(e.descricao(),
                     QStringLiteral(
                         "O órgão Órgão que não existe não está na lista de órgãos publicada."));
        }
        QVERIFY(orgaosCad().isEmpty());
    }

    void tornaAtual()
    {
        Sessao s = SessaoAtual();
        OrgaosCadastrados::TornaAtual(s, {QStringLiteral("P001 "), QStringLiteral(" PMNATAL ")});
        FixaSessao(s);
        QCOMPARE(Estado().CodigoOrgao, QStringLiteral("P001 "));
        QCOMPARE(Estado().PastaDados, QStringLiteral(" PMNATAL "));
        QCOMPARE(Estado().CaminhoDados, QStringLiteral("/PMNATAL/"));
    }
};

VADU_TESTE_NUCLEO(TesteOrgaosCadastrados)
#include "tst_orgaoscadastrados.moc"
