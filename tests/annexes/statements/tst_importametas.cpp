// The goal statements' files (Annexes 29 to 37): a blank amount of Annex 29
// passed over, the free rows of Annexes 35 and 37 numbered over the whole
// table, and an amount of Annex 35 that does not read named by its line and field.
#include "annexes/frames/ArquivoImportacao.h"
#include "import/ImportaGenerico.h"
#include "support/ArquivosImportacao.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/LinhasImportacao.h"

#include <QTest>

namespace {

using S = ResultadoImportacao::Situacao;

// An Annex 35 line: the sector, the tax, the modality, then the four amounts.
QByteArray Linha35(const QByteArray& setor, const QByteArray& valores = Vs({3, 2, 1, 9}),
                   int tamanho = 300)
{
    return L({{1, "1"}, {3, setor}, {53, "IPTU"}, {103, "Isencao"}, {153, valores}}, tamanho);
}

} // namespace

class TesteImportaMetas : public QObject, CorpoTeste
{
    Q_OBJECT

    QString escreve(int anexo, const QList<QByteArray>& detalhes, const QByteArray& substitui = " ")
    {
        return EscreveArquivo(m_programa->caminho(QStringLiteral("metas.txt")),
                              QList<QByteArray>{Cabecalho(anexo, "201604", "P001", substitui)} +
                                  detalhes + QList<QByteArray>{"9"});
    }
    ImportadorAnexo imp(int anexo) const { return *ImportadorGenerico(anexo, m_sessao); }
    static QStringList linhas(const QString& sql) { return LinhasDaConsulta(banco(), sql); }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void cleanupTestCase() { m_programa.reset(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201604"),
                {"tabAnexo29Movimento", "tabAnexo30Movimento", "tabAnexo35Movimento",
                 "tabAnexo37Movimento"});
        ApagaLogs(Estado().PastaPrograma, QStringLiteral("DF*.LOG"));
    }

    // A blank amount leaves its column without a value and the line's other
    // columns are stored; a repeated line keeps what the earlier one gave there.
    void anexo29PassaValorEmBranco()
    {
        QByteArray meio = L({{1, "1"}, {3, "02"}, {40, Vs({1, 2, 3, 4, 5, 6, 7, 8, 9})}});
        meio.replace(39 + 14, 14, QByteArray(14, ' ')); // Valor_constante_2006
        const QList<QByteArray> detalhes{
            L({{1, "1"}, {3, "01"}, {40, Vs({1, 2, 3, 4, 5, 6, 7, 8, 9})}}), meio,
            // A line that ends after its third amount.
            L({{1, "1"}, {3, "03"}, {40, Vs({10, 20, 30})}}, 81),
            L({{1, "1"}, {3, "01"}, {40, Vs({100}) + QByteArray(14, ' ') + Vs({300})}}, 81)};
        const ResultadoImportacao r = Importa(m_sessao, imp(29), escreve(29, detalhes), false);
        QCOMPARE(r.mensagem, QString());
        QCOMPARE(int(r.situacao), int(S::Concluida));
        QVERIFY(!r.houveErro);
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT campo, Valor_corrente_2006 / 100, IFNULL(Valor_constante_2006 / 100, "
                     "'nulo'), Porc_a / 100, IFNULL(Porc_c / 100, 'nulo') FROM tabAnexo29Movimento "
                     "WHERE BimReferencia = '201604' ORDER BY campo")),
                 (QStringList{"1|100|2|300|9", "2|1|nulo|3|9", "3|10|20|30|nulo"}));
    }

    // Every other fault still refuses the whole file: an amount that is no number
    // in Annex 29, a blank amount in the other statements.
    void demaisFalhasRecusamOArquivo_data()
    {
        QTest::addColumn<int>("anexo");
        QTest::addColumn<QByteArray>("linha");
        QTest::newRow("29 não numérico") << 29 << L({{1, "1"}, {3, "02"}, {40, "00000000001x00"}});
        QTest::newRow("29 linha sem número") << 29 << L({{1, "1"}, {3, "xx"}, {40, Vs({1, 2, 3})}});
        QTest::newRow("30 em branco") << 30 << L({{1, "1"}, {3, "02"}, {40, Vs({1, 2, 3})}});
    }
    void demaisFalhasRecusamOArquivo()
    {
        QFETCH(int, anexo);
        QFETCH(QByteArray, linha);
        const QByteArray boa = L({{1, "1"}, {3, "01"}, {40, Vs({1, 2, 3, 4, 5, 6, 7, 8, 9})}});
        const ResultadoImportacao r =
            Importa(m_sessao, imp(anexo), escreve(anexo, {boa, linha}), false);
        QCOMPARE(int(r.situacao), int(S::Falhou));
        // The fatal text, then the line and field that stopped the run.
        QVERIFY2(r.mensagem.startsWith(MensagemErroFatal + QStringLiteral("\r\nLinha 3, campo ")),
                 qPrintable(r.mensagem));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo%1Movimento").arg(anexo)), 0);
    }

    // The numbers follow the largest of the whole table, as the windows give
    // them, once the replace has emptied the period: other periods' rows stay.
    void registrosNumeradosNaTabela_data()
    {
        QTest::addColumn<int>("anexo");
        QTest::addColumn<QByteArray>("linha");
        QTest::addColumn<QString>("consulta");
        QTest::newRow("35")
            << 35 << Linha35("Idosos")
            << QStringLiteral(
                   "SELECT ID, BimReferencia, SETOR FROM tabAnexo35Movimento ORDER BY ID");
        QTest::newRow("37")
            << 37 << L({{1, "1"}, {3, "Idosos"}, {53, V(1)}, {67, "Reserva"}, {117, V(2)}})
            << QStringLiteral(
                   "SELECT id, BimReferencia, riscos FROM tabAnexo37Movimento ORDER BY id");
    }
    void registrosNumeradosNaTabela()
    {
        QFETCH(int, anexo);
        QFETCH(QByteArray, linha);
        QFETCH(QString, consulta);
        const QString tabela = QStringLiteral("tabAnexo%1Movimento").arg(anexo);
        banco().executa(
            QStringLiteral(
                "INSERT INTO %1 (ID, BimReferencia) VALUES (7, '201602'), (12, '201604')")
                .arg(tabela));
        const ResultadoImportacao r =
            Importa(m_sessao, imp(anexo), escreve(anexo, {linha, linha, linha}, "R"), true);
        QCOMPARE(int(r.situacao), int(S::Concluida));
        QCOMPARE(linhas(consulta), (QStringList{"7|201602|", "8|201604|Idosos", "9|201604|Idosos",
                                                "10|201604|Idosos"}));
        // A second run counts on from what the first one stored.
        QCOMPARE(int(Importa(m_sessao, imp(anexo), escreve(anexo, {linha}), false).situacao),
                 int(S::Concluida));
        QCOMPARE(conta(QStringLiteral("SELECT MAX(ID) FROM %1 WHERE BimReferencia = '201604'")
                           .arg(tabela)),
                 11);
    }

    // An amount that does not read names its line and field in the log, and
    // nothing of the file is stored.
    void anexo35NomeiaLinhaECampo_data()
    {
        QTest::addColumn<QByteArray>("linha");
        QTest::addColumn<QStringList>("log");
        const QString r = QStringLiteral(
            " - Arquivo : Renúncia de Receita (Anexo 35) - Num. Linha : 3 - Erro : Campo ");
        QTest::newRow("linha curta")
            << Linha35("Templos", Vs({3, 2, 1}) + "00000", 200)
            << QStringList{r + "Compensacao (colunas 195 a 208): a linha termina na coluna 200, "
                               "antes do fim do campo."};
        QTest::newRow("tabulação")
            << Linha35("Templos", Vs({3}) + "0000000\t000002" + Vs({1, 9}))
            << QStringList{r + "V2008 (colunas 167 a 180): contém uma tabulação."};
        QTest::newRow("em branco") << Linha35("Templos", Vs({3, 2}) + QByteArray(14, ' ') + Vs({9}))
                                   << QStringList{r + "V2007 (colunas 181 a 194): está em branco."};
        QTest::newRow("não numérico")
            << Linha35("Templos", "0000000000012x" + Vs({2, 1, 9}))
            << QStringList{r + "V2009 (colunas 153 a 166): não é um valor numérico "
                               "('0000000000012x')."};
    }
    void anexo35NomeiaLinhaECampo()
    {
        QFETCH(QByteArray, linha);
        QFETCH(QStringList, log);
        const ResultadoImportacao r = Importa(
            m_sessao, imp(35), escreve(35, {Linha35("Idosos"), linha, Linha35("Igrejas")}), false);
        QCOMPARE(int(r.situacao), int(S::Recusada));
        QCOMPARE(
            r.mensagem,
            QStringLiteral("O arquivo do Anexo 35 contém valores inválidos. Nenhum registro foi "
                           "gravado.\rVerifique o(s) erro(s) no arquivo ") +
                r.arquivoLog + QStringLiteral("."));
        QCOMPARE(LinhasDoLog(r.arquivoLog), log);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo35Movimento")), 0);
    }
};

VADU_TESTE_NUCLEO(TesteImportaMetas)
#include "shell/Sessao.h"
#include "tst_importametas.moc"
