// The Annex 39 partnership file of the generic import: one expense of the open
// period a line, numbered within the period, the description as cut and the
// years in reais; a replace empties the expenses and keeps the revenue row the
// window keeps; a year that is no amount takes the whole run back.
#include "annexes/frames/ArquivoImportacao.h"
#include "import/ImportaGenerico.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Sessao.h"
#include "support/ArquivosImportacao.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/LinhasImportacao.h"

#include <QTest>

namespace {

// One detail line: type 1 in column 1, the description from column 3, then the years from column
// 258, 14 columns apart. Eleven years end at column 411, inside the 430 of the line.
QByteArray Linha(const QByteArray& despesa, const QList<QByteArray>& anos)
{
    QByteArray l = L({{1, "1"}, {3, despesa}}, 430);
    int coluna = 258;
    for (const QByteArray& a : anos) {
        // Overwrites as many bytes as the value has, so the line keeps its length and a short
        // value sits at the left of its 14 columns. A value longer than 14 would run into the next
        // year.
        l.replace(coluna - 1, a.size(), a);
        coluna += 14;
    }
    return l;
}

// Fills the ten years after the first with zeros, because a blank year makes the run fail and each
// line needs all eleven.
QList<QByteArray> Onze(const QByteArray& primeiro)
{
    QList<QByteArray> r{primeiro};
    while (r.size() < 11)
        r << QByteArray("00000000000000");
    return r;
}

} // namespace

// The slots write a file with escreve, import it through the generic importer of annex 39 and
// compare the stored rows as text. Database and program folder come from CorpoTeste, and init()
// empties the table before each data row.
class TesteImportaAnexo39 : public QObject, CorpoTeste
{
    Q_OBJECT

    QString escreve(const QList<QByteArray>& detalhes, const QByteArray& substitui = " ")
    {
        return EscreveArquivo(m_programa->caminho(QStringLiteral("anexo39.txt")),
                              QList<QByteArray>{Cabecalho(39, "201604", "P001", substitui)} +
                                  detalhes + QList<QByteArray>{"9"});
    }
    // Builds the importer anew on each call and dereferences the result unchecked, so it relies on
    // the generic import knowing annex 39.
    ImportadorAnexo imp() const { return *ImportadorGenerico(39, m_sessao); }
    static QStringList gravadasNoBanco()
    {
        // The brackets make the trailing blanks of the description visible. The years come out as
        // stored, in ten-thousandths of a real, and the order is by period first, so a row of
        // 201603 precedes those of 201604.
        return LinhasDaConsulta(
            QStringLiteral("SELECT idDespesa, BimReferencia, '[' || despesa || ']', ano0, ano1, "
                           "ano10 FROM tabAnexo39Movimento ORDER BY BimReferencia, idDespesa"));
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void cleanupTestCase() { m_programa.reset(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201604"), {"tabAnexo39Movimento"});
        ApagaLogs(Estado().PastaPrograma, QStringLiteral("DF*.LOG"));
    }

    // Years as the line carries them; rows stored (centavos / 100 would hide the decimals).
    void linhasDoArquivo_data()
    {
        QTest::addColumn<QList<QByteArray>>("detalhes");
        QTest::addColumn<QStringList>("gravadas");
        // Years are in reais, not centavos: 00000000150000 is 150000 reais, stored as 1500000000,
        // and 1500,50 is stored as 15005000. The description keeps its full 255 columns, 3 to 257,
        // which is why Ponte is followed by 250 blanks.
        QTest::newRow("numbered 1, 2, 3 even with one description twice")
            << QList<QByteArray>{Linha("Ponte", Onze("00000000150000")),
                                 Linha("Ponte", Onze("1500,50")), Linha("Via  ", Onze("1234,5"))}
            << QStringList{"1|201604|[Ponte" + QString(250, u' ') + "]|1500000000|0|0",
                           "2|201604|[Ponte" + QString(250, u' ') + "]|15005000|0|0",
                           "3|201604|[Via  " + QString(250, u' ') + "]|12345000|0|0"};
        QTest::newRow("fourteen zeros are zero")
            << QList<QByteArray>{Linha("Escola", Onze("00000000000000"))}
            << QStringList{"1|201604|[Escola" + QString(249, u' ') + "]|0|0|0"};
        QList<QByteArray> anos = Onze("1");
        // Blanks on both sides and a minus sign are accepted: -20 is stored as -200000. The 7 in
        // the last item shows that the eleventh year is read from its own columns.
        anos[1] = "  -20  ";
        anos[10] = "7";
        QTest::newRow("negative and last year")
            << QList<QByteArray>{Linha("X", anos)}
            << QStringList{"1|201604|[X" + QString(254, u' ') + "]|10000|-200000|70000"};
    }
    void linhasDoArquivo()
    {
        QFETCH(QList<QByteArray>, detalhes);
        QFETCH(QStringList, gravadas);
        const QString caminho = escreve(detalhes);
        QCOMPARE(VerificaArquivo(m_sessao, caminho, imp()).erro, QString());
        QVERIFY(!PerguntaSubstituicao(m_sessao, imp(), QString::fromLatin1(Cabecalho(39))));
        const ResultadoImportacao r = Importa(m_sessao, imp(), caminho, false);
        QCOMPARE(r.mensagem, QString());
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Concluida));
        QCOMPARE(gravadasNoBanco(), gravadas);
    }

    void substituiAsDespesasEGuardaAReceita()
    {
        // Three kinds of row: number 0 is the revenue row of the open period, 7 an old expense of
        // it, and 8 belongs to another period and must survive the replacement.
        banco().executa(QStringLiteral("INSERT INTO tabAnexo39Movimento (idDespesa, BimReferencia, "
                                       "despesa, ano0, ano1, ano10) VALUES "
                                       "(0, '201604', 'Receita Corrente Liquida(RCL)', 9990000, 0, "
                                       "0), (7, '201604', 'Antiga', 1, 1, 1), "
                                       "(8, '201603', 'Outro período', 2, 2, 2)"));
        // The revenue row alone is no stored data of the file's.
        banco().executa(QStringLiteral("DELETE FROM tabAnexo39Movimento WHERE idDespesa = 7"));
        QVERIFY(!PerguntaSubstituicao(m_sessao, imp(), QString::fromLatin1(Cabecalho(39))));
        // The stored rows are the same as in the line before; the R in the header alone is enough
        // to bring the question.
        QVERIFY(PerguntaSubstituicao(m_sessao, imp(),
                                     QString::fromLatin1(Cabecalho(39, "201604", "P001", "R"))));
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo39Movimento (idDespesa, BimReferencia, despesa, ano0, "
            "ano1, ano10) VALUES (7, '201604', 'Antiga', 1, 1, 1)"));
        QVERIFY(PerguntaSubstituicao(m_sessao, imp(), QString::fromLatin1(Cabecalho(39))));
        const ResultadoImportacao r =
            Importa(m_sessao, imp(), escreve({Linha("Nova", Onze("2"))}), true);
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Concluida));
        // Expense 7 is gone while rows 0 and 8 remain. The new expense gets number 1, so numbering
        // starts again after the replacement and counts neither the revenue row nor the other
        // period.
        QCOMPARE(gravadasNoBanco(),
                 (QStringList{"8|201603|[Outro período]|2|2|2",
                              "0|201604|[Receita Corrente Liquida(RCL)]|9990000|0|0",
                              "1|201604|[Nova" + QString(251, u' ') + "]|20000|0|0"}));
    }

    void anoInvalidoDesfazTudo_data()
    {
        QTest::addColumn<QByteArray>("ano");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("letters") << QByteArray("00000000001x00")
                                 << QStringLiteral(
                                        "'00000000001x00' não é um valor do layout: "
                                        "em reais, só algarismos e, se houver, a "
                                        "vírgula decimal, sem ponto de milhar (1500,50).");
        // The message quotes the value without its leading blanks. With the point removed the text
        // would read as an amount, so the point itself is what gets it refused.
        QTest::newRow("thousands point") << QByteArray("     1.234,50")
                                         << QStringLiteral("'1.234,50' não é um valor do layout: "
                                                           "em reais, só algarismos e, se houver, "
                                                           "a vírgula decimal, sem ponto de "
                                                           "milhar (1500,50).");
        // A blank year is a failure with its own reason, whereas ValorImportado turns a blank
        // amount into zero.
        QTest::newRow("blank") << QByteArray("              ")
                               << QStringLiteral("o campo está em branco.");
    }
    void anoInvalidoDesfazTudo()
    {
        QFETCH(QByteArray, ano);
        QFETCH(QString, motivo);
        QList<QByteArray> anos = Onze("1");
        anos[5] = ano;
        // The good line comes first, so there is already a row to take back when the second line
        // fails.
        const QString caminho = escreve({Linha("Boa", Onze("1")), Linha("Ruim", anos)});
        const QByteArray antes = BytesDoArquivo(CaminhoBancoOrgao());
        const ResultadoImportacao r = Importa(m_sessao, imp(), caminho, false);
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Falhou));
        QCOMPARE(r.mensagem, MensagemErroFatal +
                                 QStringLiteral("\r\nLinha 3, campo ano5 (colunas 328 a 341): ") +
                                 motivo);
        QVERIFY(BytesDoArquivo(CaminhoBancoOrgao()) == antes);
    }

    void semDados()
    {
        // The one detail has type 2, so the file holds no line of the kind this annex reads
        // although its header and trailer are good.
        const ResultadoImportacao r =
            Importa(m_sessao, imp(), escreve({L({{1, "2"}}, 430)}), false);
        QCOMPARE(r.mensagem, QStringLiteral("O Arquivo selecionado não contém dados do Anexo39."));
    }
};

VADU_TESTE_JANELAS(TesteImportaAnexo39)
#include "tst_importaanexo39.moc"
