// The Annex 24 file of the generic import: the period's one row, written in
// place by the last line; a field that is no count or amount refuses the file
// and the period keeps what it had.
#include "annexes/frames/ArquivoImportacao.h"
#include "import/ImportaGenerico.h"
#include "shell/Sessao.h"
#include "support/ArquivosImportacao.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/LinhasImportacao.h"

#include <QTest>

namespace {

// A line: the counts, the two pay amounts, the act, then sixteen amounts from
// column 321, each followed by a column the import does not read. Laid out by
// characters (the file writer turns the text into Windows-1252 bytes).
QByteArray Linha24(const QByteArray& habitantes, const QByteArray& vereadores, const char* ato,
                   QList<QByteArray> valores, char tipo = '1')
{
    // The line is 570 characters wide so that the last amount fits: the sixteenth starts at column
    // 321 + 15 * 15 = 546.
    QString l(570, u' ');
    // Columns count from 1 and string positions from 0, hence the minus one. The text replaces as
    // many characters as it has, so the line keeps its width and later columns stay where they
    // are.
    const auto poe = [&l](int coluna, const QString& texto) {
        l.replace(coluna - 1, texto.size(), texto);
    };
    poe(1, QString(QLatin1Char(tipo)));
    poe(13, QString::fromLatin1(habitantes));
    poe(24, QString::fromLatin1(vereadores));
    poe(35, QString::fromLatin1(V(150000)));
    poe(50, QString::fromLatin1(V(200000)));
    // The act shows why characters matter: "Resolução nº 12/2012" has 20 characters but 23 bytes
    // in UTF-8, so a layout by bytes would leave the later columns three places short once
    // converted.
    poe(65, QString::fromUtf8(ato));
    for (int k = 0; k < valores.size(); ++k)
        poe(321 + 15 * k, QString::fromLatin1(valores[k]));
    return l.toUtf8();
}

// The sixteen amounts with the spending of the legislature, its limit and the
// percentage reached as given (centavos), the others in sequence.
QList<QByteArray> Valores(qint64 despesa, qint64 limite, qint64 atingido)
{
    // The sequence makes a swapped column visible: the first amount is 100 centavos and the
    // sixteenth 1600, the values the expected rows show for Receitas_Efetivas and
    // DTP_Limite_Atingido.
    QList<QByteArray> v;
    for (qint64 k = 0; k < 16; ++k)
        v << V(100 * (k + 1));
    v[1] = V(despesa);
    v[2] = V(limite);
    v[3] = V(atingido);
    return v;
}

// Amounts are stored in hundredths of a centavo, so dividing by 100 gives back the centavos handed
// to the file: 200000 in, 200000 out. The order by period puts 201603 first, as the comparison
// expects.
const char* const Consulta24 =
    "SELECT BimReferencia, Numero_Habitantes, Numero_Vereadores, Ato_Normativo, Remun_Presidente / "
    "100, "
    "Receitas_Efetivas / 100, Despesas_Legislativo / 100, DG_Limite_Legal / 100, "
    "DG_Limite_Atingido / 100, "
    "DTP_Limite_Atingido / 100 FROM tabAnexo24Movimento ORDER BY BimReferencia";

} // namespace

class TesteImportaAnexo24 : public QObject, CorpoTeste
{
    Q_OBJECT

    QString escreve(const QList<QByteArray>& detalhes)
    {
        return EscreveArquivo(m_programa->caminho(QStringLiteral("anexo24.txt")),
                              QList<QByteArray>{Cabecalho(24)} + detalhes + QList<QByteArray>{"9"});
    }
    // The importer must exist for this annex, because the result is dereferenced without a test;
    // disponivel checks that it does.
    ImportadorAnexo imp() const { return *ImportadorGenerico(24, m_sessao); }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        // The table is prepared before the rows go in, so each case starts with exactly one known
        // row in each of the two periods.
        prepara(QStringLiteral("P001"), QStringLiteral("201604"), {"tabAnexo24Movimento"});
        // What the period and the one before hold before the file comes in.
        for (const char* bim : {"201603", "201604"})
            banco().executa(
                QStringLiteral("INSERT INTO tabAnexo24Movimento (BimReferencia, Numero_Habitantes, "
                               "Ato_Normativo) VALUES (?, 9, 'ANTES')"),
                {QString::fromLatin1(bim)});
        // Logs of earlier cases are removed so that a case does not meet one it did not write.
        ApagaLogs(Estado().PastaPrograma, QStringLiteral("DF*.LOG"));
    }

    void arquivo_data()
    {
        QTest::addColumn<QList<QByteArray>>("linhas");
        QTest::addColumn<int>("situacao");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QString>("periodo");
        using S = ResultadoImportacao::Situacao;
        // The columns the starting row leaves unset come out empty between the bars. A refused
        // file must leave this text unchanged.
        const QString antes = QStringLiteral("201604|9||ANTES||||||");
        // The full message goes on with the name of the log file, so the test compares just its
        // beginning.
        const QString recusa =
            QStringLiteral("O arquivo do Anexo 24 contém valores inválidos. Nenhum registro foi "
                           "gravado.\rVerifique o(s) erro(s) no arquivo ");
        const auto rotulo = [](int linha) {
            return QStringLiteral(
                       " - Arquivo : Despesas do Poder Legislativo - Num. Linha : %1 - Erro : ")
                .arg(linha);
        };

        // The count loses its leading zeros, 0013 becoming 13. The percentage reached is kept as
        // the file gives it: 1428 does not follow from a spending of 300000 over receipts of 100.
        QTest::newRow("uma linha")
            << QList<QByteArray>{Linha24("250000", "0013", "Resolução nº 12/2012",
                                         Valores(300000, 2100000, 1428))}
            << int(S::Concluida) << QString() << QStringList()
            << "201604|250000|13|Resolução nº 12/2012|200000|100|300000|2100000|1428|1600";
        // Both lines write to the same row, so nothing of PRIMEIRA remains. Type 2 is accepted
        // here because the first detail line is of type 1; the case with type 2 in front is
        // refused.
        QTest::newRow("duas linhas: fica a última")
            << QList<QByteArray>{Linha24("1", "1", "PRIMEIRA", Valores(1, 2, 3)),
                                 Linha24("500001", "21", "SEGUNDA", Valores(4, 5, 6), '2')}
            << int(S::Concluida) << QString() << QStringList()
            << "201604|500001|21|SEGUNDA|200000|100|4|5|6|1600";
        QTest::newRow("ato em branco")
            << QList<QByteArray>{Linha24("10", "9", "", Valores(1, 2, 3))} << int(S::Concluida)
            << QString() << QStringList() << "201604|10|9|Não Informado|200000|100|1|2|3|1600";
        QTest::newRow("primeira linha de outro tipo")
            << QList<QByteArray>{Linha24("10", "9", "X", Valores(1, 2, 3), '2')} << int(S::Recusada)
            << QStringLiteral("O Arquivo selecionado não contém dados do Anexo24.") << QStringList()
            << antes;
        QTest::newRow("contagens que não são números")
            << QList<QByteArray>{Linha24("10", "9", "X", Valores(1, 2, 3)),
                                 Linha24("1.000", "", "Y", Valores(1, 2, 3))}
            << int(S::Recusada) << recusa
            << QStringList{rotulo(3) +
                               "Campo Numero_Habitantes: não é um número inteiro ('1.000').",
                           rotulo(3) + "Campo Numero_Vereadores: não é um número inteiro ('')."}
            << antes;
        // Index 15 is the last amount, so this also shows that the line is checked to its final
        // column.
        QList<QByteArray> letras = Valores(1, 2, 3);
        letras[15] = "ABC";
        QTest::newRow("valor que não é número")
            << QList<QByteArray>{Linha24("10", "9", "X", letras)} << int(S::Recusada) << recusa
            << QStringList{rotulo(2) +
                           "Campo DTP_Limite_Atingido: não é um valor numérico ('ABC')."}
            << antes;
    }

    void arquivo()
    {
        QFETCH(QList<QByteArray>, linhas);
        QFETCH(int, situacao);
        QFETCH(QString, mensagem);
        QFETCH(QStringList, log);
        QFETCH(QString, periodo);
        const QString caminho = escreve(linhas);
        // The preliminary check accepts even the files that the import then refuses: wrong types
        // and bad fields come to light in Importa.
        QCOMPARE(VerificaArquivo(m_sessao, caminho, imp()).erro, QString());
        const ResultadoImportacao r = Importa(m_sessao, imp(), caminho, true);
        QCOMPARE(int(r.situacao), situacao);
        QVERIFY2(r.mensagem.startsWith(mensagem), qPrintable(r.mensagem));
        QCOMPARE(LinhasDoLog(r.arquivoLog), log);
        // The period before keeps its row whatever the file holds.
        QCOMPARE(LinhasDaConsulta(QString::fromLatin1(Consulta24)),
                 (QStringList{QStringLiteral("201603|9||ANTES||||||"), periodo}));
    }

    void disponivel()
    {
        QVERIFY(ImportadorGenerico(24, m_sessao).has_value());
        QCOMPARE(imp().titulo, QStringLiteral("Importação de dados Anexo 24"));
    }
};

VADU_TESTE_NUCLEO(TesteImportaAnexo24)
#include "tst_importaanexo24.moc"
