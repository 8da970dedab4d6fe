// The Annex 28 file of the generic import: origins and vehicles in, each line
// updating the row of its key or added under the table's next id; a vehicle of
// an unknown code or without its origin stops the run and takes it back whole.
#include "annexes/frames/ArquivoImportacao.h"
#include "annexes/frames/ui/JanelaImportacao.h"
#include "import/ImportaGenerico.h"
#include "platform/Desktop.h"
#include "shell/CaminhosPrograma.h"
#include "support/ArquivosImportacao.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/LinhasImportacao.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QUrl>

namespace {

// Each pair gives a field's starting column, counted from 1, and its text. Column 1 holds the line
// type, 1 for an acquisition, and the process number has columns 2 to 21, since the CNPJ starts at
// 22.
QByteArray Aquisicao(const QByteArray& processo, qint64 centavos)
{
    return L({{1, "1"},
              {2, processo},
              {22, "11222333000181"},
              {36, "VENDEDOR"},
              {86, "01/03/2016"},
              {96, V(centavos)}});
}

// The end date is unreadable on purpose and the value is zero; origensEVeiculos expects both to be
// stored without stopping the run.
QByteArray Locacao(const QByteArray& processo)
{
    return L({{1, "2"},
              {2, processo},
              {22, "11222333000181"},
              {36, "LOCADORA"},
              {86, "01/03/2016"},
              {96, "01/03/2016"},
              {106, "3x/12/2016"},
              {116, V(0)}});
}

// Line type 4. The situation takes one column, so the process number starts at 3 here and not at
// 2. The codes "01" and "000001" refer to the lookup rows with id 1 that initTestCase adds; ano
// and tipo are parameters so that a case can spoil just one of them.
QByteArray Veiculo(const QByteArray& situacao, const QByteArray& processo, const QByteArray& placa,
                   const QByteArray& ano = "2010", const QByteArray& tipo = "01")
{
    return L({{1, "4"},
              {2, situacao},
              {3, processo},
              {23, "01"},
              {25, tipo},
              {27, "000001"},
              {33, ano},
              {37, placa},
              {44, "123456789"},
              {59, "01"},
              {61, "0050"},
              {65, "01"}});
}

} // namespace

// QObject has to stay the first base, as moc requires. CorpoTeste is a private base and supplies
// the session, the program folder and the recorded message boxes used below.
class TesteImportaAnexo28 : public QObject, CorpoTeste
{
    Q_OBJECT

    QString escreve(const QList<QByteArray>& detalhes)
    {
        return EscreveArquivo(m_programa->caminho(QStringLiteral("anexo28.txt")),
                              QList<QByteArray>{Cabecalho(28)} + detalhes + QList<QByteArray>{"9"});
    }
    ImportadorAnexo imp() const { return *ImportadorGenerico(28, m_sessao); }
    static QStringList linhas(const QString& sql) { return LinhasDaConsulta(sql); }

private Q_SLOTS:
    void initTestCase()
    {
        criaCorpo();
        // OR IGNORE keeps a row that already has id 1. The VALUES list names no columns, so it
        // fits only tables of exactly two columns.
        for (const char* t : {"tabAnexo28Especie", "tabAnexo28TipoVeiculo", "tabAnexo28MarcaModelo",
                              "tabAnexo28Combustivel", "tabAnexo28Categoria"})
            banco().executa(
                QStringLiteral("INSERT OR IGNORE INTO %1 VALUES (1, 'UM')").arg(QLatin1String(t)));
    }
    void cleanupTestCase() { m_programa.reset(); }
    void init()
    {
        // The lookup tables are not in this list because they are filled once, in initTestCase,
        // and the tests only read them.
        prepara(
            QStringLiteral("P001"), QStringLiteral("201604"),
            {"tabAnexo28Aquisicao", "tabAnexo28Locacao", "tabAnexo28Cessao", "tabAnexo28Veiculo"});
        ApagaLogs(Estado().PastaPrograma, QStringLiteral("DF*.LOG"));
        // An earlier period's acquisition: new ids count over every period.
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo28Aquisicao (idAquisicao, BimReferencia, "
                           "processoOrigem) VALUES (7, '201603', 'P-A')"));
    }

    void origensEVeiculos()
    {
        // The second P-A acquisition and the second ABC1234 vehicle repeat keys from earlier in
        // the same file, so they must update the rows just added instead of creating new ones.
        const QString caminho =
            escreve({Aquisicao("P-A", 250000), Locacao("P-L"), Aquisicao("P-A", 300000),
                     Veiculo("1", "P-A", "ABC1234"), Veiculo("2", "P-L", "XYZ9876"),
                     Veiculo("1", "P-A", "ABC1234", "2012")});
        QCOMPARE(VerificaArquivo(m_sessao, caminho, imp()).erro, QString());
        const ResultadoImportacao r = Importa(m_sessao, imp(), caminho, false);
        QCOMPARE(r.mensagem, QString());
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Concluida));
        // The highest id is 7, from period 201603, so the new acquisition gets 8 although that
        // older row has the same process number: the key includes the period. The value is that of
        // the later line, 300000 cents, held as 30000000 ten-thousandths, which the division turns
        // into 3000.
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT idAquisicao, TRIM(processoOrigem), valorAquisicao / 10000, "
                     "substr(dataAquisicao, 1, 10) FROM tabAnexo28Aquisicao "
                     "WHERE BimReferencia = '201604'")),
                 QStringList{"8|P-A|3000|2016-03-01"});
        // A date that reads as none is kept as it came, for the check to show.
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT idLocacao, terminoLocacao, valorLocacao FROM tabAnexo28Locacao")),
                 QStringList{"1|3x/12/2016|0"});
        // Vehicle 1 points to acquisition 8 and vehicle 2 to lease 1, because each origin table
        // counts its own ids. The year 2012 comes from the repeated line, and the tank text "0050"
        // is stored as the number 50.
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT idVeiculo, idOrigem, situacao, TRIM(placa), anoFabricacao, tanque "
                     "FROM tabAnexo28Veiculo ORDER BY idVeiculo")),
                 (QStringList{"1|8|1|ABC1234|2012|50", "2|1|2|XYZ9876|2010|50"}));
    }

    // Rows the period held before the run are found by their keys as the
    // columns compare them (letters without case), the first of a repeated key.
    void linhasJaGravadas()
    {
        // Both rows match "P-A" when case is ignored. The run must take 20, the first, even though
        // 21 matches the letters exactly.
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo28Aquisicao (idAquisicao, BimReferencia, processoOrigem) "
            "VALUES (20, '201604', 'p-a'), (21, '201604', 'P-A')"));
        // This vehicle hangs on acquisition 20, the row the import is expected to choose, so its
        // key is complete once that origin has been found.
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo28Veiculo (idVeiculo, idOrigem, BimReferencia, situacao, "
            "processoOrigem, placa, anoFabricacao) VALUES (30, 20, '201604', 1, 'p-a', "
            "'abc1234', '2001')"));
        const ResultadoImportacao r = Importa(
            m_sessao, imp(),
            escreve({Aquisicao("P-A", 500000), Veiculo("1", "P-A", "ABC1234", "2013")}), false);
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Concluida));
        // The value 500000 cents lands on row 20. Row 21 keeps a null value, shown as "-", and no
        // third row appears.
        QCOMPARE(
            linhas(QStringLiteral("SELECT idAquisicao, COALESCE(valorAquisicao / 10000, '-') FROM "
                                  "tabAnexo28Aquisicao WHERE BimReferencia = '201604' ORDER BY 1")),
            (QStringList{"20|5000", "21|-"}));
        // The id and the lower-case plate stay as they were; only the year shows the update, from
        // 2001 to 2013.
        QCOMPARE(
            linhas(QStringLiteral("SELECT idVeiculo, placa, anoFabricacao FROM tabAnexo28Veiculo")),
            QStringList{"30|abc1234|2013"});
    }

    void recusas_data()
    {
        QTest::addColumn<QList<QByteArray>>("detalhes");
        QTest::addColumn<QString>("mensagem");
        // Type 77 has no row in tabAnexo28TipoVeiculo. The valid acquisition before it gives the
        // run something to take back.
        QTest::newRow("tipo inexistente")
            << QList<QByteArray>{Aquisicao("P-A", 1), Veiculo("1", "P-A", "ABC1234", "2010", "77")}
            << QStringLiteral("Tentativa de inserir um  Tipo de veículo inexistente.");
        // Lines are applied in file order, so an origin further down does not help. The P-A
        // acquisition that init adds does not help either, since it belongs to 201603.
        QTest::newRow("veículo antes da origem")
            << QList<QByteArray>{Veiculo("1", "P-A", "ABC1234"), Aquisicao("P-A", 1)}
            << QStringLiteral(
                   "Tentativa de inserir um veículo sem processo (Aquisição/Locação/Cessão).");
        // Situation 2 looks among the leases only, so the acquisition with the same process number
        // is not accepted as the origin.
        QTest::newRow("situação de outra origem")
            << QList<QByteArray>{Aquisicao("P-A", 1), Veiculo("2", "P-A", "ABC1234")}
            << QStringLiteral(
                   "Tentativa de inserir um veículo sem processo (Aquisição/Locação/Cessão).");
        // One line of unknown type is enough for this message, even after a valid Annex 28 line.
        QTest::newRow("tipo de linha desconhecido")
            << QList<QByteArray>{Aquisicao("P-A", 1), L({{1, "7"}})}
            << QStringLiteral("O Arquivo selecionado não contém dados do Anexo28.");
    }
    // Nothing of the run stays: the body database is the same, byte for byte.
    void recusas()
    {
        QFETCH(QList<QByteArray>, detalhes);
        QFETCH(QString, mensagem);
        const QString caminho = escreve(detalhes);
        // The snapshot is taken after init has written its rows, so the only changes it can reveal
        // are those of the import.
        const QByteArray antes = BytesDoArquivo(CaminhoBancoOrgao());
        const ResultadoImportacao r = Importa(m_sessao, imp(), caminho, false);
        QCOMPARE(r.mensagem, mensagem);
        // Only the absence of success is checked here, so the cases may stop with different
        // results; the message above tells them apart.
        QVERIFY(int(r.situacao) != int(ResultadoImportacao::Situacao::Concluida));
        QVERIFY(BytesDoArquivo(CaminhoBancoOrgao()) == antes);
    }

    // A vehicle's year is judged line by line, each fault in the log, and a
    // refused line refuses the file: nothing of it is written.
    void anoDeFabricacao()
    {
        const QString caminho =
            escreve({Aquisicao("P-A", 1), Veiculo("1", "P-A", "AAA0001", "20X0"),
                     Veiculo("1", "P-A", "AAA0002", "0000"), Veiculo("1", "P-A", "AAA0003", "2999"),
                     Veiculo("1", "P-A", "AAA0004")});
        const QByteArray antes = BytesDoArquivo(CaminhoBancoOrgao());
        const ResultadoImportacao r = Importa(m_sessao, imp(), caminho, false);
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Recusada));
        // The message ends with the name of the log and the question, so a window can show it as
        // it is and knows from arquivoLog which file to open.
        QVERIFY(r.mensagem.endsWith(r.arquivoLog + QStringLiteral(". Deseja abrí-lo ? ")));
        QVERIFY(BytesDoArquivo(CaminhoBancoOrgao()) == antes);
        // The file name between "Arquivo :" and "- Erro" is empty in these entries, which leaves
        // two spaces there.
        const QString e = QStringLiteral(" - Arquivo :  - Erro : ");
        // Each year fails a different test: a letter among the digits, zero, and a year after the
        // current one. The punctuation before "Veículo Placa" differs between the three texts and
        // is compared exactly.
        QCOMPARE(LinhasDoLog(r.arquivoLog),
                 (QStringList{e + "Linha 3: Ano da Fabricação do Veículo possui formato inválido. "
                                  "Deve conter apenas "
                                  "valores numéricos. Veículo Placa: AAA0001",
                              e + "Linha 4: Ano da Fabricação do Veículo '0000' inválido.; Veículo "
                                  "Placa: AAA0002",
                              e + "Linha 5: Ano da Fabricação do Veículo maior que o atual; "
                                  "Veículo Placa: AAA0003"}));
    }

    // The window at the end of a run that stopped: a refused line (a year
    // "0000") gives the fatal box, then asks whether to open the log; a vehicle
    // without its origin gives its warning, then the fatal box.
    void janelaAoParar_data()
    {
        QTest::addColumn<QByteArray>("veiculo");
        QTest::addColumn<QStringList>("inicios");
        // The number of files the window is expected to open: one when there is a log to show,
        // none when the run stopped on a warning.
        QTest::addColumn<int>("abertos");
        QTest::newRow("ano 0000")
            << Veiculo("1", "P-A", "AAA0002", "0000")
            << QStringList{MensagemErroFatal,
                           QStringLiteral("Ocorreu um problema na importação dos dados do "
                                          "VEÍCULO. Nenhum registro foi gravado.\rVerifique "
                                          "o(s) erro(s) no arquivo ")}
            << 1;
        // No origin has process P-X, so the run stops at the vehicle, and its warning comes before
        // the fatal box. In the refused-year case above, the fatal box comes first.
        QTest::newRow("sem processo")
            << Veiculo("1", "P-X", "AAA0002")
            << QStringList{QStringLiteral("Tentativa de inserir um veículo sem processo "
                                          "(Aquisição/Locação/Cessão)."),
                           MensagemErroFatal}
            << 0;
    }
    void janelaAoParar()
    {
        QFETCH(QByteArray, veiculo);
        QFETCH(QStringList, inicios);
        QFETCH(int, abertos);
        QStringList abertosAgora;
        // The replacement opener records the path and reports success, so no real program is
        // started. It holds a reference to abertosAgora, which therefore has to outlive its use.
        const Desktop::Abridor anterior = Desktop::InstalaAbridor([&abertosAgora](const QUrl& u) {
            abertosAgora << u.toLocalFile();
            return true;
        });
        // A failed check returns from the function early, so the previous opener is restored by a
        // guard. Being declared after abertosAgora, the guard runs before that list is destroyed.
        const auto volta = qScopeGuard([&anterior] { Desktop::InstalaAbridor(anterior); });
        const QString caminho = escreve({Aquisicao("P-A", 1), veiculo});
        JanelaImportacao w(SessaoAtual(), imp(), QStringLiteral("frmImpAnexoGenerico"));
        w.show();
        w.abreArquivo(caminho);
        // Boxes shown while the file was being opened are dropped, so the counts below cover the
        // run alone.
        m_caixas->limpa();
        // Both answers are queued before the click because the boxes come up while it is being
        // handled. In the refused-year case, Ok closes the fatal box and Sim agrees to open the
        // log.
        m_caixas->responde(Resposta::Ok);
        m_caixas->responde(Resposta::Sim);
        QTest::mouseClick(Filho<QPushButton>(w, "cmdOk"), Qt::LeftButton);
        // The sizes are compared first, which keeps the index in the loop below within range.
        QCOMPARE(textos().size(), inicios.size());
        // Only the beginnings are compared, since the question about the log ends with a file name
        // that is known only after the run.
        for (int i = 0; i < inicios.size(); ++i)
            QVERIFY2(textos().at(i).startsWith(inicios.at(i)), qPrintable(textos().at(i)));
        QCOMPARE(abertosAgora.size(), abertos);
        if (abertos > 0) {
            // The file that was opened must be the very one named in the question, not just some
            // log.
            QVERIFY(textos().last().endsWith(abertosAgora.first() +
                                             QStringLiteral(". Deseja abrí-lo ? ")));
            QCOMPARE(m_caixas->caixas.last().botoes, Botoes::SimNao);
        }
        // The acquisition line is valid in both cases, so a count of zero shows it was taken back.
        // The period filter is needed because init leaves an acquisition of 201603 in the table.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo28Aquisicao WHERE BimReferencia = '201604'")),
                 0);
    }
};

VADU_TESTE_JANELAS(TesteImportaAnexo28)
#include "shell/Sessao.h"
#include "tst_importaanexo28.moc"
