/*
 * Checks Critica03, which repairs the annex of net current revenue as well as reporting on it. A
 * run deletes movement whose month key is impossible and tells the user so, takes field 222 out of
 * the field table, gives the fields of the body's sphere the zero rows that the period lacks, and
 * returns the remaining problems as lines. The tests set the sphere and the movement, start the
 * run and then look at the tables, the message boxes and the lines. A run that throws must leave
 * the movement as it was.
 */
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "annexes/statements/CriticasEnvio.h"
#include "submission/RegistroCriticas.h"
#include "submission/ui/frmGerarDisquete.h"

#include <QTest>

using namespace BancoTeste;

namespace {
const QString A = QStringLiteral("03 - Receita Corrente Líquida");
// Advice shared by the lines about an invalid field, bimester, month or value; the lines about a
// wrong sphere carry another.
const QString Excluir = QStringLiteral("Excluir o(s) registro(s) com este campo.");
} // namespace

class tst_CriticaAnexo03 : public QObject, public FixtureEnvio
{
    Q_OBJECT

    static void movimento(const char* campo, const QVariant& anoMes, const QVariant& v,
                          const QVariant& bim = QStringLiteral("201603"))
    {
        // The month key and the bimester are independent columns, so a test can pair a key with
        // any period or leave either of them null.
        insere("tabAnexo03Movimento",
               {{"Campo", campo}, {"AnoMes", anoMes}, {"Valor", v}, {"BimReferencia", bim}});
    }
    // Lists the month keys of a field's zero rows in order of Id. Rows holding an amount are left
    // out, which separates a month already filled from those the run adds.
    static QStringList chaves(const char* campo, const QString& bim)
    {
        QStringList r;
        for (Consulta c = banco().consulta("SELECT AnoMes FROM tabAnexo03Movimento WHERE Campo = ? "
                                           "AND BimReferencia = ? AND Valor = 0 ORDER BY Id",
                                           {campo, bim});
             !c.eof(); c.proximo())
            r << c.texto(0);
        return r;
    }

private Q_SLOTS:
    void initTestCase() { abreOrgaoMunicipal(); }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    void init()
    {
        preparaEnvio({"tabAnexo03Movimento", "tabAnexo03Campos"});
        defineEsfera("M");
        // The sphere column may hold more than one letter: field 1 serves both E and M, field 2
        // only M and field 3 only E. Field 222 is entered so that its removal can be observed.
        insere("tabAnexo03Campos", {{"Campo", "1"}, {"esfera", "EM"}});
        insere("tabAnexo03Campos", {{"Campo", "2"}, {"esfera", "M"}});
        insere("tabAnexo03Campos", {{"Campo", "3"}, {"esfera", "E"}});
        insere("tabAnexo03Campos", {{"Campo", "222"}, {"esfera", "M"}});
    }

    void completaOPeriodo_data()
    {
        QTest::addColumn<QString>("bim");
        QTest::addColumn<QStringList>("meses");
        // Twelve months counted back from the last month of the bimester, then the TOT and PA keys
        // with its number, fourteen in all. For 201601 that runs from 022016 back to 032015,
        // across the turn of the year.
        QTest::newRow("bimestre 03")
            << "201603"
            << QStringList({"062016", "052016", "042016", "032016", "022016", "012016", "122015",
                            "112015", "102015", "092015", "082015", "072015", "TOT03", "PA03"});
        QTest::newRow("bimestre 01")
            << "201601"
            << QStringList({"022016", "012016", "122015", "112015", "102015", "092015", "082015",
                            "072015", "062015", "052015", "042015", "032015", "TOT01", "PA01"});
        QTest::newRow("bimestre 06")
            << "201606"
            << QStringList({"122016", "112016", "102016", "092016", "082016", "072016", "062016",
                            "052016", "042016", "032016", "022016", "012016", "TOT06", "PA06"});
    }
    void completaOPeriodo()
    {
        QFETCH(QString, bim);
        QFETCH(QStringList, meses);
        // The run takes its period from the session, so the session is changed and set before roda
        // is called.
        m_sessao.periodo = Bimestre::DaChave(bim);
        FixaSessao(m_sessao);
        // Line 1 already has one month: it keeps it and gets the others.
        movimento("1", meses[3], valor(500), bim);
        // Filling in the missing rows is a repair and not a problem, so no line is returned.
        QCOMPARE(roda(Critica03), QStringList());
        // The month at index 3 already holds 500 centavos and is therefore absent from the zero
        // rows: 13 of the 14 keys are added for this field.
        QStringList linha1 = meses;
        linha1.removeAt(3);
        QCOMPARE(chaves("1", bim), linha1);
        QCOMPARE(chaves("2", bim), meses);
        QCOMPARE(chaves("3", bim), QStringList()); // a state line
        // Field 222 leaves the field table and gets no zero rows, even though its sphere is that
        // of the body.
        QCOMPARE(conta("tabAnexo03Campos", "Campo = '222'"), 0);
        QCOMPARE(conta("tabAnexo03Movimento", "Campo = '222'"), 0);
        // A second run adds nothing.
        const qint64 antes = conta("tabAnexo03Movimento");
        QCOMPARE(roda(Critica03), QStringList());
        QCOMPARE(conta("tabAnexo03Movimento"), antes);
    }

    void chavesImpossiveisSaemDeTodosOsPeriodos()
    {
        // Three of these six keys are impossible: month 13, month 00, and 201604, whose first two
        // digits would be month 20. TOT02, PA01 and 122015 are valid and stay.
        movimento("1", "132016", valor(1), "201601");
        movimento("1", "002016", valor(1), "201602");
        movimento("1", "TOT02", valor(1), "201602");
        movimento("1", "PA01", valor(1), "201601");
        movimento("1", "122015", valor(1), "201601");
        movimento("1", "201604", valor(45678), "201603");
        // Earlier boxes are dropped so that the count below covers this run alone.
        m_mensagens->caixas.clear();
        roda(Critica03);
        // Five rows were entered outside 201603 and two of them had an impossible month, which
        // leaves 3. The zero rows added by the run do not disturb this count, as they belong to
        // 201603.
        QCOMPARE(conta("tabAnexo03Movimento", "BimReferencia <> '201603'"), 3);
        QCOMPARE(conta("tabAnexo03Movimento", "AnoMes IN ('132016', '002016', '201604')"), 0);
        // What went is told, row by row, before the run goes on.
        QCOMPARE(m_mensagens->caixas.size(), 1);
        QCOMPARE(m_mensagens->ultima().titulo, A);
        // One box covers the three rows whatever their period, with amounts in reais: 45678
        // centavos reads 456,78.
        QCOMPARE(m_mensagens->ultima().texto,
                 QStringLiteral("Foram excluídos 3 valor(es) do Anexo 03 cujo Mês/Ano não é um mês "
                                "(mmaaaa, como 022016):\r\n"
                                "Campo 1, Mês/Ano 132016, bimestre 201601: 0,01\r\n"
                                "Campo 1, Mês/Ano 002016, bimestre 201602: 0,01\r\n"
                                "Campo 1, Mês/Ano 201604, bimestre 201603: 456,78"));
        // Nothing left to remove, nothing told.
        m_mensagens->caixas.clear();
        roda(Critica03);
        QVERIFY(m_mensagens->caixas.isEmpty());
    }

    void problemas_data()
    {
        QTest::addColumn<QString>("esfera");
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QStringList>("linhas");
        // An empty movement table gives no line, because the run itself enters the zero rows
        // before the movement is judged.
        QTest::newRow("limpa") << "M" << QStringList() << QStringList();
        // Both rows belong to other periods and are still reported, so this check is not limited
        // to 201603. Field 222 counts as invalid because the run removes it from the field table.
        QTest::newRow("campo inválido e 222")
            << "M"
            << QStringList({"INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor, BimReferencia) "
                            "VALUES ('9', '012016', 0, '201601'), ('222', '022016', 0, '201602')"})
            << QStringList(
                   {linha(A, "Campo: 9 - Foi digitado um movimento para um campo inválido.",
                          Excluir),
                    linha(A, "Campo: 222 - Foi digitado um movimento para um campo inválido.",
                          Excluir)});
        // A null month is reported, not deleted like an impossible one. The second row lacks two
        // columns and gives two lines; in the value line the empty month leaves two blanks after
        // "Mes/Ano:".
        QTest::newRow("sem bimestre, mês e valor")
            << "M"
            << QStringList({"INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor, BimReferencia) "
                            "VALUES ('1', '012016', 0, NULL), ('2', NULL, NULL, '201601')"})
            << QStringList(
                   {linha(A,
                          "Bimestre de referencia do campo: 1 do Mes/Ano: 012016 - Foi "
                          "digitado um bimestre de referencia inválido.",
                          Excluir),
                    linha(A, "Mês/Ano do campo: 2 - Foi digitado um ano/mês inválido.", Excluir),
                    linha(A, "Valor do campo: 2 do Mes/Ano:  - Foi digitado um valor inválido.",
                          Excluir)});
        QTest::newRow("valor nulo noutro período")
            << "M"
            << QStringList({"INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor, BimReferencia) "
                            "VALUES ('1', '012016', NULL, '201601')"})
            << QStringList({linha(A,
                                  "Valor do campo: 1 do Mes/Ano: 012016 - Foi digitado um valor "
                                  "inválido.",
                                  Excluir)});
        // Two rows of field 3 give a single line: a wrong sphere is reported by field and not by
        // row.
        QTest::newRow("linha de outra esfera")
            << "M"
            << QStringList({"INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor, BimReferencia) "
                            "VALUES ('3', '012016', 0, '201601'), ('3', '022016', 0, '201601')"})
            << QStringList(
                   {linha(A, "Movimento para o campo '3' fora de esfera do órgão informado.",
                          "Excluir as informações para o campo do Anexo.")});
        // A state body: its lines are 1 and 3, and line 2 is the other sphere's.
        QTest::newRow("órgão estadual")
            << "E"
            << QStringList({"INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor, BimReferencia) "
                            "VALUES ('2', '012016', 0, '201601')"})
            << QStringList(
                   {linha(A, "Movimento para o campo '2' fora de esfera do órgão informado.",
                          "Excluir as informações para o campo do Anexo.")});
        // No body row: the sphere letter is a blank (no line gets zero rows),
        // every line with a sphere lacks movement, the other sphere is "E".
        QTest::newRow("órgão sem esfera")
            << ""
            << QStringList({"INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor, BimReferencia) "
                            "VALUES ('3', '012016', 0, '201601')"})
            << QStringList(
                   {linha(A, "Movimento do Anexo não informado.", "Digitar informações do Anexo."),
                    linha(A, "Movimento para o campo '1' não informado.",
                          "Digitar informações do Anexo."),
                    linha(A, "Movimento para o campo '2' não informado.",
                          "Digitar informações do Anexo."),
                    linha(A, "Movimento para o campo '3' fora de esfera do órgão informado.",
                          "Excluir as informações para o campo do Anexo.")});
    }
    void problemas()
    {
        QFETCH(QString, esfera);
        QFETCH(QStringList, sql);
        QFETCH(QStringList, linhas);
        // Replaces the M set by init before the run, since the sphere decides which fields are
        // filled and which are foreign.
        defineEsfera(esfera);
        for (const QString& s : sql)
            banco().executa(s);
        // Joined into one text, so that a mismatch shows the lines together and not just the first
        // position that differs.
        QCOMPARE(roda(Critica03).join("\n"), linhas.join("\n"));
        // A failed comparison returns before this point; init sets M again before the next case in
        // any event.
        defineEsfera("M");
    }

    void semLinhasDaEsferaFaltaOMovimento()
    {
        // This removes fields 1, 2 and 222 and leaves only field 3, of sphere E. With no field to
        // fill, no zero rows are made and the annex counts as not informed.
        banco().executa("DELETE FROM tabAnexo03Campos WHERE esfera LIKE '%M%'");
        QCOMPARE(roda(Critica03), QStringList({linha(A, "Movimento do Anexo não informado.",
                                                     "Digitar informações do Anexo.")}));
    }

    void erroNaoDeixaReparoPelaMetade()
    {
        // The impossible key gives the run something to delete, and the renamed field table makes
        // it throw.
        movimento("1", "132016", valor(1), "201601");
        banco().executa("ALTER TABLE tabAnexo03Campos RENAME TO tabAnexo03Campos_x");
        // Critica03 is called with a context built here, so that its exception reaches the macro
        // directly.
        ListaProblemas lista;
        ContextoCritica c{banco(), m_sessao, lista, DialogoPadraoCriticas()};
        QVERIFY_THROWS_EXCEPTION(std::exception, Critica03(c));
        // The table gets its name back because init enters rows into it for later cases.
        banco().executa("ALTER TABLE tabAnexo03Campos_x RENAME TO tabAnexo03Campos");
        // The row is still there: a run that does not finish keeps none of its deletions.
        QCOMPARE(conta("tabAnexo03Movimento", "AnoMes = '132016'"), 1);
    }
};

VADU_TESTE_NUCLEO(tst_CriticaAnexo03)
#include "tst_criticaanexo03.moc"
