// The Annex 21 file of the generic import: transfers, their executions and
// amendments in by their keys, the transfer found by its process in any period,
// and a transfer without its id taking the whole run back.
#include "annexes/frames/ArquivoImportacao.h"
#include "import/ImportaGenerico.h"
#include "support/ArquivosImportacao.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/LinhasImportacao.h"

#include <QTest>

namespace {

QByteArray Convenio(const QByteArray& processo, const QByteArray& id = "0000000001",
                    const QByteArray& valor = V(100000))
{
    return L({{1, "1"},
              {8, processo},
              {18, "11222333000181"},
              {32, "ENTIDADE"},
              {82, "OBRA"},
              {232, "1001"},
              {270, valor},
              {284, ""},
              {314, V(0)},
              {358, V(0)},
              {372, "01/01/2016"},
              {382, "31/12/2016"},
              {412, id}},
             440);
}

QByteArray Execucao(const QByteArray& processo, const QByteArray& conta)
{
    return L({{1, "2"},
              {8, processo},
              {19, conta},
              {70, "05/02/2016"},
              {80, V(50000)},
              {94, V(1000)},
              {108, V(20000)}},
             151);
}

QByteArray Aditivo(const QByteArray& processo, const QByteArray& termo)
{
    return L(
        {{1, "3"}, {8, processo}, {20, termo}, {40, "PRAZO"}, {190, V(500)}, {204, "01/02/2016"}},
        253);
}

} // namespace

class TesteImportaAnexo21 : public QObject, CorpoTeste
{
    Q_OBJECT

    QString escreve(const QList<QByteArray>& detalhes)
    {
        return EscreveArquivo(m_programa->caminho(QStringLiteral("anexo21.txt")),
                              QList<QByteArray>{Cabecalho(21)} + detalhes + QList<QByteArray>{"9"});
    }
    ImportadorAnexo imp() const { return *ImportadorGenerico(21, m_sessao); }
    static QStringList linhas(const QString& sql) { return LinhasDaConsulta(sql); }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201604"),
                {"tabAnexo21Movimento", "tabAnexo21Aditivos", "tabAnexo21Execucao"});
        // A transfer of an earlier period that the file's id would collide with.
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo21Movimento (idMovimento, BimReferencia, NumeroProcesso) "
            "VALUES (1, '201602', 'ANTIGO')"));
    }

    void convenioExecucaoAditivo()
    {
        const QString caminho =
            escreve({Convenio("PR-1"), Convenio("PR-1", "0000000009", V(200000)),
                     Execucao("PR-1", "CONTA-1"), Execucao("PR-1", "CONTA-1"),
                     Aditivo("ANTIGO", "T-1"), "7 ignorada"});
        QCOMPARE(VerificaArquivo(m_sessao, caminho, imp()).erro, QString());
        const ResultadoImportacao r = Importa(m_sessao, imp(), caminho, false);
        QCOMPARE(r.mensagem, QString());
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Concluida));
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT idMovimento, NumeroProcesso, ValorFonte01, InicioVigencia, "
                     "COALESCE(DataAssinatura, 'nulo') FROM tabAnexo21Movimento ORDER BY 1")),
                 (QStringList{"1|ANTIGO|||nulo", "2|PR-1|20000000|2016-01-01 00:00:00|nulo"}));
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT idMovimento, TRIM(CodigoContaEspecifica), ValorExecutado FROM "
                     "tabAnexo21Execucao")),
                 QStringList{"2|CONTA-1|2000000"});
        QCOMPARE(
            linhas(QStringLiteral(
                "SELECT idMovimento, TRIM(NumeroTermo), ValorAditivo FROM tabAnexo21Aditivos")),
            QStringList{"1|T-1|50000"});
    }

    // The run reads the stored keys once and keeps them: a key matches as the
    // columns compare (letter case aside), its first row of the period is the one
    // rewritten, and a process of an earlier period or of an earlier line of the
    // file gives the child its transfer.
    void chavesLidasUmaVez()
    {
        banco().executa(QStringLiteral("INSERT INTO tabAnexo21Movimento (idMovimento, "
                                       "BimReferencia, NumeroProcesso) VALUES (5, '201604', "
                                       "'pr-1'), (6, '201604', 'PR-1'), (7, '201602', 'ANTIGO')"));
        banco().executa(QStringLiteral("INSERT INTO tabAnexo21Execucao (idExecucao, BimReferencia, "
                                       "CodigoContaEspecifica) VALUES (3, '201604', ?)"),
                        {QStringLiteral("conta-1").leftJustified(50, u' ')});
        const ResultadoImportacao r = Importa(
            m_sessao, imp(),
            escreve({Convenio("PR-1"), Execucao("PR-1", "CONTA-1"), Aditivo("ANTIGO", "T-1"),
                     Convenio("PR-2"), Execucao("PR-2", "CONTA-2"), Aditivo("pr-2", "T-2"),
                     Aditivo("pr-2", "t-2")}),
            false);
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Concluida));
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT idMovimento, BimReferencia, NumeroProcesso, ValorFonte01 FROM "
                     "tabAnexo21Movimento ORDER BY 1")),
                 (QStringList{"1|201602|ANTIGO|", "5|201604|pr-1|10000000", "6|201604|PR-1|",
                              "7|201602|ANTIGO|", "8|201604|PR-2|10000000"}));
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT idExecucao, TRIM(CodigoContaEspecifica), idMovimento FROM "
                     "tabAnexo21Execucao ORDER BY 1")),
                 (QStringList{"3|conta-1|5", "4|CONTA-2|8"}));
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT TRIM(NumeroTermo), idMovimento FROM tabAnexo21Aditivos ORDER BY 1")),
                 (QStringList{"T-1|1", "T-2|8"}));
    }

    // A date of the file is kept: one the screens read is stored as that date,
    // any other text as the file has it, for the checks to report; only a
    // blank one is none.
    void datasComoLidas_data()
    {
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QString>("gravada");
        QTest::newRow("inexistente") << QByteArray("31/02/2016") << QStringLiteral("31/02/2016");
        QTest::newRow("sem sentido") << QByteArray("99/99/2016") << QStringLiteral("99/99/2016");
        QTest::newRow("dia e mês de um algarismo")
            << QByteArray("1/2/2016") << QStringLiteral("2016-02-01 00:00:00");
        QTest::newRow("antes de 1900")
            << QByteArray("15/03/1899") << QStringLiteral("1899-03-15 00:00:00");
        QTest::newRow("em branco") << QByteArray("          ") << QStringLiteral("nulo");
    }
    void datasComoLidas()
    {
        QFETCH(QByteArray, campo);
        QFETCH(QString, gravada);
        QByteArray convenio = Convenio("PR-1");
        convenio.replace(391, 10, campo);
        QByteArray execucao = Execucao("PR-1", "CONTA-1");
        execucao.replace(121, 10, campo);
        QByteArray aditivo = Aditivo("PR-1", "T-1");
        aditivo.replace(233, 10, campo);
        const ResultadoImportacao r =
            Importa(m_sessao, imp(), escreve({convenio, execucao, aditivo}), false);
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Concluida));
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT COALESCE(DataAssinatura, 'nulo') FROM tabAnexo21Movimento "
                     "WHERE NumeroProcesso = 'PR-1'")),
                 QStringList{gravada});
        QCOMPARE(
            linhas(QStringLiteral("SELECT COALESCE(DataRecSaldo, 'nulo') FROM tabAnexo21Execucao")),
            QStringList{gravada});
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT COALESCE(DataPublicacao, 'nulo') FROM tabAnexo21Aditivos")),
                 QStringList{gravada});
    }

    void semIdDesfazTudo()
    {
        const ResultadoImportacao r = Importa(
            m_sessao, imp(), escreve({Convenio("PR-1"), Convenio("PR-2", "          ")}), false);
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Interrompida));
        QCOMPARE(
            r.mensagem,
            QStringLiteral(
                "Não possível carrega o Anexo 21, pois o campo idMovimento não foi informado."));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo21Movimento")), 1);
    }
};

VADU_TESTE_NUCLEO(TesteImportaAnexo21)
#include "shell/Sessao.h"
#include "tst_importaanexo21.moc"
