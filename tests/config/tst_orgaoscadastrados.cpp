// The bodies set up on this machine (OrgaosCad) as the bodies window reads and writes them.
#include "config/OrgaosCadastrados.h"
#include "shell/Estado.h"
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

    void preparaNovoOrgao()
    {
        data().executa(
            QStringLiteral("UPDATE Orgaos SET codigo = ' PMNATAL ' WHERE sigla_lrf = 'P001'"));
        const QString pasta = OrgaosCadastrados::PreparaNovoOrgao(
            data(), QStringLiteral("Prefeitura Municipal de Natal"));
        QCOMPARE(pasta, QStringLiteral("PMNATAL"));
        QCOMPARE(orgaosCad(), QStringList{QStringLiteral("P001|PMNATAL")});
        // The template folder's files are in the new folder.
        QVERIFY(
            QFileInfo(m_programa->caminho(QStringLiteral("PMNATAL/") + NomeBancoPadrao)).isFile());
    }

    void pastaExistenteGuardaORegistro()
    {
        QDir().mkpath(m_programa->caminho(QStringLiteral("PMNATAL")));
        try {
            OrgaosCadastrados::PreparaNovoOrgao(data(),
                                                QStringLiteral("Prefeitura Municipal de Natal"));
            QFAIL("a pasta existente foi aceita");
        } catch (const ErroNomePasta&) {
            QFAIL("recusado como nome de pasta");
        } catch (const Erro& e) {
            QCOMPARE(e.numero(), OrgaosCadastrados::ErroAcessoPasta);
            QCOMPARE(e.descricao(), QStringLiteral("Erro de acesso à arquivo ou pasta."));
        }
        QCOMPARE(orgaosCad(), QStringList{QStringLiteral("P001|PMNATAL")});
        // Nothing was copied over what the folder held.
        QVERIFY(QDir(m_programa->caminho(QStringLiteral("PMNATAL"))).isEmpty());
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
            OrgaosCadastrados::PreparaNovoOrgao(data(), QStringLiteral("Órgão Hostil"));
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
            OrgaosCadastrados::PreparaNovoOrgao(data(),
                                                QStringLiteral("Prefeitura Municipal de Natal"));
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
            OrgaosCadastrados::PreparaNovoOrgao(data(), QStringLiteral("Órgão que não existe"));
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
        OrgaosCadastrados::TornaAtual({QStringLiteral("P001 "), QStringLiteral(" PMNATAL ")});
        QCOMPARE(Estado().CodigoOrgao, QStringLiteral("P001 "));
        QCOMPARE(Estado().PastaDados, QStringLiteral(" PMNATAL "));
        QCOMPARE(Estado().CaminhoDados, QStringLiteral("/PMNATAL/"));
    }
};

VADU_TESTE_NUCLEO(TesteOrgaosCadastrados)
#include "tst_orgaoscadastrados.moc"
