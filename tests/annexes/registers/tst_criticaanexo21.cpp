#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "annexes/registers/CriticasEnvio.h"
#include "submission/RegistroCriticas.h"

#include <QTest>

using namespace BancoTeste;

namespace {
const QString Convenios = QStringLiteral("21 - Convênios");
} // namespace

// The Annex 21 check on the municipal body of folder "PMTESTE": a clean transfer
// of the open period (201603) whose source is registered gives nothing; each
// case spoils it and lists the rows.
class tst_CriticaAnexo21 : public QObject, public FixtureEnvio
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { abreOrgaoMunicipal(); }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    void init()
    {
        preparaEnvio({"tabAnexo21Movimento", "tabAnexo21Aditivos", "tabAnexo21Execucao", "Fontes",
                      "FontesGovernoMunicipal"});
        m_sessao.pastaDados = QStringLiteral("PMTESTE");
        FixaSessao(m_sessao);
        banco().executa("INSERT INTO FontesGovernoMunicipal (idFontesGovernoMunicipal, codigo, "
                        "NumeroDocumentoIdentificacao, "
                        "FontesGovMunGrupoDestRecursosidFontesGovMunGrupoDestRecursos, "
                        "FontesGovMunEspecontesRecursosidFontesGovMunEspecFontesRecursos) VALUES "
                        "(1, '1001', '0', '1', '001'), (2, '1002', '0', '1', '999')");
        banco().executa(
            "INSERT INTO Fontes (BimReferencia, FontesGovernoMunicipal_idFontesGovernoMunicipal) "
            "VALUES ('201603', 1), ('201603', 2), ('201602', 3)");
        banco().executa(
            "INSERT INTO tabAnexo21Movimento (idMovimento, BimReferencia, NumeroProcesso, "
            "FonteRecurso01, FonteRecurso02, InicioVigencia, TerminoVigencia) VALUES "
            "(1, '201603', 'PR-1', '1001', '  ', '2016-01-01 00:00:00', '2016-12-31 00:00:00')");
    }

    void anexo21_data()
    {
        colunasDosCasos();
        const auto fonte = [](const char* codigo) {
            return linha(QStringLiteral("Anexo 21"),
                         QStringLiteral("Número da Fonte: ") + QString::fromLatin1(codigo) +
                             QStringLiteral(" - Fonte de Recursos Não Cadastrada"),
                         QStringLiteral("Cadastrar a Fonte de Recursos : Fonte = ") +
                             QString::fromLatin1(codigo));
        };
        QTest::newRow("fontes: vazia, de componente inexistente, não ativa")
            << QStringList({"UPDATE tabAnexo21Movimento SET FonteRecurso01 = NULL, FonteRecurso02 "
                            "= '1002', "
                            "FonteRecurso03 = '7777'"})
            << QStringList({fonte(""), fonte("1002"), fonte("7777")});
        QTest::newRow("datas da transferência")
            << QStringList(
                   {"UPDATE tabAnexo21Movimento SET InicioVigencia = '1899-05-01 00:00:00', "
                    "DataPublicacao = 'xx'"})
            << QStringList(
                   {linha("21", "Anexo 21  - Data de inicio de vigencia em formato inválido",
                          "Cadastrar corretamente a data de inicio vigente. "),
                    linha("21", "Anexo 21  - Data da publicação em formato inválido",
                          "Cadastrar corretamente a data de publicação. ")});
        QTest::newRow("datas inexistentes guardadas como o arquivo as trouxe")
            << QStringList(
                   {"UPDATE tabAnexo21Movimento SET DataAssinatura = '31/02/2016', "
                    "DataPublicacao = '99/99/2016'",
                    "INSERT INTO tabAnexo21Execucao (idExecucao, BimReferencia, "
                    "CodigoContaEspecifica, "
                    "idMovimento, DataPrestContas) VALUES (1, '201603', 'C-1', 1, '31/02/2016')"})
            << QStringList(
                   {linha("21", "Anexo 21  - Data da assinatura em formato inválido",
                          "Cadastrar corretamente a data de de assinatura. "),
                    linha("21", "Anexo 21  - Data da publicação em formato inválido",
                          "Cadastrar corretamente a data de publicação. "),
                    linha("21", "Anexo 21  - Data de prestação de contas em formato inválido",
                          "Cadastrar corretamente a data de prestação de contas. ")});
        QTest::newRow("aditivo e execução sem transferência, datas")
            << QStringList({"INSERT INTO tabAnexo21Aditivos (idAditivo, BimReferencia, "
                            "NumeroTermo, idMovimento, "
                            "DataAssinatura) VALUES (1, '201603', 'T-1', 99, 'x')",
                            "INSERT INTO tabAnexo21Execucao (idExecucao, BimReferencia, "
                            "CodigoContaEspecifica, "
                            "idMovimento, DataRecSaldo) VALUES (1, '201603', 'C-1', NULL, "
                            "'1800-01-01 00:00:00')"})
            << QStringList(
                   {linha(Convenios, "Número Aditivo: T-1 - Convênio não cadastrado",
                          "Cadastrar o convênio para o aditivo"),
                    linha(Convenios, "Execução: C-1 - Convênio não cadastrado",
                          "Cadastrar o convênio para a Execução"),
                    linha("21", "Anexo 21  - Data do saldo em formato inválido",
                          "Cadastrar corretamente a data do saldo. "),
                    linha("21", "Anexo 21  - Aditivos - Data de assinatura em formato inválido",
                          "Cadastrar corretamente a data de de assinatura. ")});
        QTest::newRow("só um aditivo de transferência anterior é movimento")
            << QStringList({"UPDATE tabAnexo21Movimento SET BimReferencia = '201601', "
                            "FonteRecurso01 = '7777'",
                            "INSERT INTO tabAnexo21Aditivos (idAditivo, BimReferencia, "
                            "NumeroTermo, idMovimento) "
                            "VALUES (1, '201603', 'T-1', 1)"})
            << QStringList();
    }
    void anexo21() { confere(Critica21); }

    void semMovimentoPergunta()
    {
        banco().executa("UPDATE tabAnexo21Movimento SET BimReferencia = '201602'");
        m_mensagens->responde(Resposta::Nao);
        QCOMPARE(roda(Critica21),
                 QStringList({linha(Convenios, "Movimento do Anexo 21 não informado.",
                                    "Digitar informações do Anexo 21.")}));
        m_mensagens->responde(Resposta::Sim);
        QCOMPARE(roda(Critica21), QStringList());
    }

    // A body of another kind of folder gets no source rows.
    void fontesSoDoGovernoEDasPrefeituras()
    {
        banco().executa("UPDATE tabAnexo21Movimento SET FonteRecurso01 = '7777'");
        m_sessao.pastaDados = QStringLiteral("PM");
        FixaSessao(m_sessao);
        QCOMPARE(roda(Critica21), QStringList());
        m_sessao.pastaDados = QStringLiteral("CMTESTE");
        FixaSessao(m_sessao);
        QCOMPARE(roda(Critica21), QStringList());
    }
};

VADU_TESTE_JANELAS(tst_CriticaAnexo21)
#include "tst_criticaanexo21.moc"
