/*
 * Puts a few rows into a municipal database, runs CriticaResponsaveis on them and compares the
 * problem rows it returns, as tab-separated text, with the expected ones. The data init lays down
 * raises no problem for P001; a case of regras then names a body and the SQL that spoils that
 * data. The body has to reach m_sessao and FixaSessao before the SQL and the check run.
 * semConfiguracaoFalha covers the outcome that is an exception and not a list.
 */
#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "submission/CriticasGerais.h"
#include "submission/RegistroCriticas.h"

#include <QTest>

using namespace BancoTeste;

namespace {
const QString Registro = QStringLiteral("Registro não encontrado para o cadastro de responsável.");
// Joins the first two columns of a problem row. No tab follows the second, so a row that also
// carries advice has to append its third column, as "instituto" does.
QString duas(const QString& a, const QString& p)
{
    return a + QLatin1Char('\t') + p;
}
} // namespace

class tst_CriticaResponsaveis : public QObject, public FixtureEnvio
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { abreOrgaoMunicipal(); }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    void init()
    {
        // Qt Test runs init before each data row too, and the row before may have left another
        // body in m_sessao, so the code goes back to P001 first.
        m_sessao.codigoOrgao = QStringLiteral("P001");
        preparaEnvio({"tabResponsavelInformacao", "tabResponsavelPreenchimento",
                      "tabResponsavelContabilidade", "tabChave"});
        defineEsfera(QStringLiteral("M"));
        // The trailing blank is accepted by the check, but a change of letter case is not, as
        // "prefeito em outra caixa" shows.
        insere("tabResponsavelInformacao", {{"BimReferencia", "201603"}, {"Funcao", "PREFEITO "}});
        // This row and the next are of 201601 and still count as present, while the leader's row
        // moved to 201602 counts as missing: here the period matters for the leader alone.
        insere("tabResponsavelPreenchimento", {{"BimReferencia", "201601"}});
        insere("tabResponsavelContabilidade", {{"BimReferencia", "201601"}});
        // The CNPJ passes with its punctuation. The address 'lixo' raises nothing as long as
        // PossuiPortalTransparencia is NULL.
        insere("tabChave", {{"Codigo_tabOrgaos", "P001"},
                            {"CGC", "11.222.333/0001-81"},
                            {"PossuiPortalTransparencia", QVariant()},
                            {"LinkPortalTransparencia", "lixo"}});
    }

    void regras_data()
    {
        QTest::addColumn<QString>("orgao");
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QStringList>("linhas");
        const QString d = "Dirigente do Órgão";
        QTest::newRow("em ordem") << "P001" << QStringList() << QStringList();
        QTest::newRow("prefeito em outra caixa")
            << "P001" << QStringList({"UPDATE tabResponsavelInformacao SET Funcao = 'Prefeito'"})
            << QStringList({duas(d, "A função no cadastro de Dirigente do Orgão deve ser Prefeito "
                                    "e os dados devem ser do mesmo.")});
        // An empty function is judged and fails, whereas the NULL of "função nula" is let through
        // for the same body.
        QTest::newRow("câmara")
            << "C001" << QStringList({"UPDATE tabResponsavelInformacao SET Funcao = ''"})
            << QStringList(
                   {duas(d, "A função no cadastro de Dirigente do Orgão deve ser Presidente "
                            "de Câmara e os dados devem ser do mesmo.")});
        QTest::newRow("instituto")
            << "I001" << QStringList()
            << QStringList(
                   {duas(d, "A função no cadastro de Dirigente do Orgão deve ser Presidente "
                            "de Órgão ou Diretor de órgão e os dados devem ser do mesmo.") +
                    "\tTrocar a função do dirigente"});
        QTest::newRow("instituto diretor")
            << "I001"
            << QStringList({"UPDATE tabResponsavelInformacao SET Funcao = 'DIRETOR DE ÓRGÃO'"})
            << QStringList();
        QTest::newRow("função nula")
            << "C001" << QStringList({"UPDATE tabResponsavelInformacao SET Funcao = NULL"})
            << QStringList();
        QTest::newRow("outro tipo de órgão") << "G001" << QStringList() << QStringList();
        // A leader missing from the period gives the missing-record row and no second row about
        // the function.
        QTest::newRow("dirigente de outro período")
            << "P001"
            << QStringList({"UPDATE tabResponsavelInformacao SET BimReferencia = '201602'"})
            << QStringList({duas(d, Registro)});
        QTest::newRow("sem preenchimento e contador")
            << "P001"
            << QStringList({"DELETE FROM tabResponsavelPreenchimento",
                            "DELETE FROM tabResponsavelContabilidade"})
            << QStringList({duas("Resp. pelo Preenchimento", Registro),
                            duas("Resp. pela Contabilidade", Registro)});
        QTest::newRow("dispensa de contador")
            << "P001"
            << QStringList({"DELETE FROM tabResponsavelContabilidade",
                            "UPDATE tabOrgaos SET NaoExigeContador = 1 WHERE codigo = 'P001'"})
            << QStringList();
        // Same digits as the good number up to the last two, 00 in place of 81, so the check
        // digits don't match.
        QTest::newRow("CNPJ inválido")
            << "P001" << QStringList({"UPDATE tabChave SET CGC = '11222333000100'"})
            << QStringList({"Órgão\tCNPJ inválido para o órgão.\tRetornar à tela de Configuração "
                            "do Sistema."});
        QTest::newRow("CNPJ nulo")
            << "P001" << QStringList({"UPDATE tabChave SET CGC = NULL"})
            << QStringList({"Órgão\tCNPJ inválido para o órgão.\tRetornar à tela de Configuração "
                            "do Sistema."});
        // NULL and the empty string are told apart: "não informado" here, "inválida" in the next
        // case.
        QTest::newRow("portal sem endereço")
            << "P001"
            << QStringList({"UPDATE tabChave SET PossuiPortalTransparencia = 1, "
                            "LinkPortalTransparencia = NULL"})
            << QStringList({"Órgão\tURL do portal da transparência do órgão não informado.\t"
                            "Informar URL em Arquivo -> Configuração do Sistema."});
        QTest::newRow("portal com endereço vazio")
            << "P001"
            << QStringList({"UPDATE tabChave SET PossuiPortalTransparencia = 1, "
                            "LinkPortalTransparencia = ''"})
            << QStringList({"Órgão\tURL inválida para o portal da transparência do órgão.\t"
                            "Informar uma URL válida em Arquivo -> Configuração do Sistema."});
        QTest::newRow("portal válido")
            << "P001"
            << QStringList({"UPDATE tabChave SET PossuiPortalTransparencia = 1, "
                            "LinkPortalTransparencia = 'https://transparencia.natal.rn.gov.br'"})
            << QStringList();
    }
    void regras()
    {
        QFETCH(QString, orgao);
        QFETCH(QStringList, sql);
        QFETCH(QStringList, linhas);
        m_sessao.codigoOrgao = orgao;
        FixaSessao(m_sessao);
        // init set the sphere while the session still named P001, so another body needs it set
        // again, after FixaSessao.
        if (orgao != QLatin1String("P001")) defineEsfera(QStringLiteral("M"));
        for (const QString& s : sql)
            banco().executa(s);
        QCOMPARE(roda(CriticaResponsaveis), linhas);
    }

    // With no row in tabChave the check throws Erro, unlike a row whose CGC is NULL, which gives
    // an ordinary problem row.
    void semConfiguracaoFalha()
    {
        banco().executa("DELETE FROM tabChave");
        bool falhou = false;
        try {
            roda(CriticaResponsaveis);
        } catch (const Erro&) {
            falhou = true;
        }
        QVERIFY(falhou);
    }
};

VADU_TESTE_NUCLEO(tst_CriticaResponsaveis)
#include "tst_criticaresponsaveis.moc"
