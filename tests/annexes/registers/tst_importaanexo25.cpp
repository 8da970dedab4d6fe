// The Annex 25 file: advances and accountings in, each faulty line logged with
// its codes and left out, an accounting found by its advance's process in any
// bimester, a bad amount taking the whole run back.
#include "annexes/frames/ArquivoImportacao.h"
#include "annexes/registers/ImportacaoAnexo25.h"
#include "shell/Sessao.h"
#include "support/ArquivosImportacao.h"
#include "support/CorpoTeste.h"
#include "support/EscritorJet.h"
#include "support/Executor.h"
#include "support/LinhasImportacao.h"

#include <QFile>
#include <QTest>

namespace {

// Builds the header line by position. The five characters before the gap and the six blanks put
// the bimester at characters 12 to 17, and padding to 36 puts the body's code at 37 to 40.
// `leftJustified` pads but does not cut, so a longer `substitui` would push the bimester along.
QByteArray Cabecalho25(const QByteArray& substitui = " ")
{
    return (" A25" + substitui + QByteArray(6, ' ') + "201604")
        .leftJustified(36, ' ')
        .append("P001")
        .leftJustified(160, ' ');
}

// An advance line whose defaults all pass: the commitment NE-7 is the one `init` stores and the
// CPF has valid check digits. A test can therefore spoil one argument and know which code it will
// get. `V` takes cents, while the table keeps four decimals: `V(150050)` is 1500.50 and is read
// back as 15005000.
QByteArray Concessao(const QByteArray& processo, const QByteArray& data = "10/05/2016",
                     const QByteArray& empenho = "NE-7", const QByteArray& cpf = "52998224725",
                     const QByteArray& valor = V(150050))
{
    return L({{1, "1"},
              {8, processo},
              {29, "SECRETARIA"},
              {79, "VIAGEM"},
              {129, "01"},
              {131, "ANA"},
              {181, cpf},
              {252, data},
              {262, empenho},
              {274, valor}},
             287);
}

// An accounting line tied to its advance by the process number alone. The last 20 of its 96 bytes
// stay blank here. They hold two dates of ten characters, which `datasDaPrestacaoComoLidas` fills
// in by itself.
QByteArray Prestacao(const QByteArray& processo, const QByteArray& prazo = "30  ")
{
    return L(
        {{1, "2"}, {8, processo}, {29, "01/05/2016"}, {39, prazo}, {49, V(100000)}, {63, V(50)}},
        96);
}

} // namespace

// Each test builds a file or an older database, runs the import on it and compares the tables and
// the log with exact text. The expectations lean on `init`: one old advance with id 3, and one
// commitment. A change to those rows shifts the ids and counts expected further down.
class TesteImportaAnexo25 : public QObject, CorpoTeste
{
    Q_OBJECT

    QString escreve(const QList<QByteArray>& detalhes)
    {
        return EscreveArquivo(m_programa->caminho(QStringLiteral("anexo25.txt")),
                              QList<QByteArray>{Cabecalho25()} + detalhes + QList<QByteArray>{"9"});
    }
    // Rows come back as fields joined by a bar, and a null shows as empty text.
    static QStringList linhas(const QString& sql) { return LinhasDaConsulta(sql); }

    // An older database of the body: this program's file, or the previous
    // installation's Jet file made from it.
    QString anterior(bool jet, const QStringList& ajustes)
    {
        // `VACUUM INTO` refuses a target that already has content, and the same name serves each
        // data row, so the file left by the row before has to go first.
        const QString caminho = m_programa->caminho(QStringLiteral("anterior.mdb"));
        QFile::remove(caminho);
        banco().executa(QStringLiteral("VACUUM INTO ?"), {caminho});
        {
            // The inner block ends the connection's life before the conversion below, which works
            // on the file by its path. The adjustments run last so that they can undo what the
            // common statements set up, such as dropping a table that has just received its row.
            Banco b = Banco::abre(caminho);
            for (const QString& sql :
                 QStringList{
                     QStringLiteral("DELETE FROM tabChave"),
                     QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos) VALUES ('P001')"),
                     QStringLiteral("DELETE FROM tabAnexo25Movimento"),
                     QStringLiteral("INSERT INTO tabAnexo25Movimento (idMovimento, "
                                    "NumeroProcesso, BimReferencia, Nome, ValorSuprimento, "
                                    "DataConcessao) VALUES (10, 'P-10', '201405', 'José "
                                    "Conceição', 15005000, '2014-09-01 00:00:00')"),
                     QStringLiteral("INSERT INTO tabAnexo25PrestacaoContas (idPrestacao, "
                                    "idMovimento, BimReferencia, NumeroProcesso, valor) "
                                    "VALUES (20, 10, '201406', 'P-10', 10000000)")} +
                     ajustes)
                b.executa(sql);
            b.fecha();
        }
        if (jet) EscritorJet::ConverteParaJet(caminho);
        return caminho;
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        // The session stands in bimester 201604, while the rows inserted next belong to 201602.
        // That difference is what lets the tests show that lookups reach past the current
        // bimester.
        prepara(QStringLiteral("P001"), QStringLiteral("201604"),
                {"tabAnexo25Movimento", "tabAnexo25PrestacaoContas", "tabAnexo14Movimento"});
        // The commitment that `Concessao` names by default. NE-0 is not stored, which gives code
        // 703 its case.
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo14Movimento (bimestre_referencia, nota_empenho) "
                           "VALUES ('201602', 'NE-7')"));
        // With id 3 taken here, the first advance a run adds gets id 4.
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo25Movimento (idMovimento, NumeroProcesso, BimReferencia) "
            "VALUES (3, 'ANTIGO', '201602')"));
        ApagaLogs(Estado().PastaPrograma, QStringLiteral("SP*.LOG"));
    }

    void concessoesEPrestacoes()
    {
        // The order of these lines matters. The first accounting for P-1 is refused because its
        // advance has not been read yet, and the same line passes once the advance is in. "3x" is
        // no number of days, and the CPF with dots fills its eleven characters with only nine
        // digits.
        const QString caminho = escreve({
            Prestacao("P-1"), // before its advance: refused
            Concessao("P-1"),
            Prestacao("P-1"),
            Prestacao("ANTIGO", "3x  "),
            Prestacao("ANTIGO"),
            Concessao("   ", "31/02/2016", "NE-0"),
            Concessao("P-2", "10/05/2016", "NE-7", "529.982.247"),
            "3 ignorada",
        });
        // The check of the file as a whole passes even with faulty lines in it, since those are
        // judged one by one during the import.
        QCOMPARE(VerificaArquivo(m_sessao, caminho, ImportadorDoAnexo25(m_sessao)).erro, QString());
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorDoAnexo25(m_sessao), caminho, false);
        // A run that refuses lines still ends as completed, and only `houveErro` tells it from a
        // clean one. The enum is cast to int so that a failed comparison prints a value.
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Concluida));
        QVERIFY(r.houveErro);
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT idMovimento, TRIM(NumeroProcesso), BimReferencia, CPF, "
                     "DataConcessao, ValorSuprimento FROM tabAnexo25Movimento ORDER BY 1")),
                 (QStringList{"3|ANTIGO|201602|||",
                              "4|P-1|201604|52998224725|2016-05-10 00:00:00|15005000"}));
        // `COALESCE` is there because a null would otherwise read the same as an empty text. The
        // blank return date must be stored as null. The second row hangs on advance 3, of bimester
        // 201602.
        QCOMPARE(linhas(QStringLiteral("SELECT idMovimento, dataprazo, valor, saldoNaoAplicado, "
                                       "COALESCE(dataRecolhimento, 'nulo') FROM "
                                       "tabAnexo25PrestacaoContas ORDER BY idPrestacao")),
                 (QStringList{"4|30|10000000|5000|nulo", "3|30|10000000|5000|nulo"}));
        const QString e = QStringLiteral(" - Arquivo : SUP. FUNDOS - Num. Linha : %1 - Erro : ");
        QCOMPARE(
            LinhasDoLog(r.arquivoLog),
            (QStringList{
                e.arg(2) + "736 - Suprimento para a prestação não existente na tabela de movimento",
                e.arg(5) + "732 - Data Prazo não informada ou inválida",
                e.arg(7) + "700 - Número de Processo não informado",
                e.arg(7) + "702 - Data de concessão não informada ou inválida",
                e.arg(7) + "703 - Empenho para o suprimento não existente",
                e.arg(8) + "707 - CPF Inválido"}));
    }

    // The accounting's return and rendering dates, which no line check reads, are
    // kept as the file has them when they are no date, for the checks to report.
    void datasDaPrestacaoComoLidas()
    {
        QByteArray p = Prestacao("ANTIGO");
        // Replaces exactly 20 bytes with 20, so the line keeps its length: the first ten are the
        // return date, the next ten the rendering date.
        p.replace(76, 20, "31/02/201699/99/2016");
        QByteArray q = Prestacao("ANTIGO");
        q.replace(76, 20, "1/2/2016  15/03/1899");
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorDoAnexo25(m_sessao), escreve({p, q}), false);
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Concluida));
        QVERIFY(!r.houveErro);
        // A text that is a date is stored in the table's form, day first and without needing
        // leading zeros: "1/2/2016" becomes 2016-02-01. The year 1899 is taken too, with no lower
        // limit here.
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT dataRecolhimento, dataPrestacao FROM tabAnexo25PrestacaoContas "
                     "ORDER BY idPrestacao")),
                 (QStringList{"31/02/2016|99/99/2016", "2016-02-01 00:00:00|1899-03-15 00:00:00"}));
    }

    // Both tables copied whole, ids and periods kept, from either kind of file.
    void bancoAnterior_data() { EscritorJet::FormatosDoAnterior(); }
    void bancoAnterior()
    {
        QFETCH(bool, jet);
        const ResultadoImportacao r =
            ImportaBancoAnterior(m_sessao, ImportadorDoAnexo25(m_sessao), anterior(jet, {}));
        QCOMPARE(r.mensagem, MensagemSucesso);
        // The older rows join the current ones instead of replacing them: ANTIGO stays beside
        // P-10. Ids 10 and 20 and the periods of 2014 are kept although the session is in 2016,
        // and the accents must survive the Jet format too.
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT idMovimento, NumeroProcesso, BimReferencia, Nome, ValorSuprimento, "
                     "DataConcessao FROM tabAnexo25Movimento ORDER BY 1")),
                 (QStringList{"3|ANTIGO|201602|||",
                              "10|P-10|201405|José Conceição|15005000|2014-09-01 00:00:00"}));
        QCOMPARE(linhas(QStringLiteral("SELECT idPrestacao, idMovimento, BimReferencia, valor FROM "
                                       "tabAnexo25PrestacaoContas")),
                 QStringList{"20|10|201406|10000000"});
    }

    // Another body's file, and a file without one of the tables: nothing written.
    void bancoAnteriorRecusado_data()
    {
        QTest::addColumn<bool>("jet");
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<QString>("mensagem");
        // Both refusals run against both formats, and the format goes into the row's name to keep
        // the names distinct.
        for (const bool jet : {false, true}) {
            const char* tipo = jet ? "jet" : "sqlite";
            QTest::addRow("%s, outro órgão", tipo)
                << jet << QStringLiteral("UPDATE tabChave SET Codigo_tabOrgaos = 'X001'")
                << MensagemOrgao;
            QTest::addRow("%s, sem tabela", tipo)
                << jet << QStringLiteral("DROP TABLE tabAnexo25PrestacaoContas")
                << QStringLiteral("0 - A tabela tabAnexo25PrestacaoContas não existe no banco de "
                                  "dados escolhido.");
        }
    }
    void bancoAnteriorRecusado()
    {
        QFETCH(bool, jet);
        QFETCH(QString, ajuste);
        QFETCH(QString, mensagem);
        const ResultadoImportacao r =
            ImportaBancoAnterior(m_sessao, ImportadorDoAnexo25(m_sessao), anterior(jet, {ajuste}));
        QCOMPARE(r.mensagem, mensagem);
        // The one advance is ANTIGO from `init`. In the case of the missing table the file still
        // has its advances, so a count of 1 also shows that they were not copied before the
        // absence was noticed.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo25Movimento")), 1);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo25PrestacaoContas")), 0);
    }

    void valorInvalidoDesfazTudo()
    {
        // The good line comes first on purpose: P-1 would be in the table if the run only stopped
        // at the bad amount. Unlike a wrong CPF, which costs just its own line, "12,x" fails the
        // run, and the count returns to the single ANTIGO.
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorDoAnexo25(m_sessao),
                    escreve({Concessao("P-1"),
                             Concessao("P-2", "10/05/2016", "NE-7", "52998224725", "12,x")}),
                    false);
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Falhou));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo25Movimento")), 1);
    }
};

VADU_TESTE_NUCLEO(TesteImportaAnexo25)
#include "tst_importaanexo25.moc"
