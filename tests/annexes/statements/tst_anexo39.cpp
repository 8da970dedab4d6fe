/*
 * Exercises the Annex 39 store routines, the figures computed for a bimester, the explanatory
 * notes and the state of the note editor against a test database. Store calls go through the
 * Caixas39 wrappers, which turn an exception into an error box plus a neutral answer, so a test
 * can check both the result and the boxes gathered in m_caixas. Amounts are built in centavos but
 * sit in the table multiplied by 100, which is why 100 centavos reads back as 10000. The expected
 * rows rely on init, which names the two tables and opens period 201603.
 */
#include "annexes/statements/Anexo39.h"
#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "shell/Sessao.h"
#include "store/ValoresBanco.h"
#include "store/ui/CaixasArmazem.h"
#include "support/Executor.h"
#include "support/FixtureAnexos.h"

#include <QtTest>
#include <memory>

namespace {

// A box may carry more text after a carriage return; the failure tests cut at this character and
// compare only what comes before it.
const QChar CR(13);

// Gives the eleven years consecutive amounts, so a column that is swapped or skipped shows up:
// base 100 puts 100 centavos in ano0 and 110 in ano10.
ValoresAnexo39 valores(qint64 base)
{
    ValoresAnexo39 v;
    for (int i = 0; i < 11; ++i)
        v[i] = Moeda::deCentavos(base + i);
    return v;
}

// "id:bimestre:despesa:ano0:ano10" of every row, by id and period.
QStringList linhas()
{
    QStringList r;
    // Ordering by id and then period lets the whole list be compared, even when one id exists in
    // two periods. A null column comes out as empty text, so a row entered without amounts ends in
    // two bare colons.
    Consulta c = banco().consulta(QStringLiteral(
        "SELECT idDespesa, BimReferencia, despesa, ano0, ano10 FROM tabAnexo39Movimento ORDER BY "
        "idDespesa, BimReferencia"));
    for (; !c.eof(); c.proximo())
        r << QStringLiteral("%1:%2:%3:%4:%5")
                 .arg(c.texto(0), c.texto(1), c.texto(2), c.texto(3), c.texto(4));
    return r;
}

// The store's routines on the open bimester as a window runs them: a failure shows
// the error box with the routine's text and answers nothing (false, empty).
namespace Caixas39 {

// The id leaves the lambda through the captured reference, because the wrapper answers only true
// or false. It is returned only on success, which keeps a failure apart from any numeric id.
std::optional<qint64> insere(const Sessao& s, const DespesaAnexo39& d)
{
    qint64 id = 0;
    if (!GravaOuMostraErro(ErroGravandoAnexo39, [&] {
            id = InsereDespesaAnexo39(s.banco, s.periodo, d);
            return true;
        }))
        return std::nullopt;
    return id;
}

// True means that the routine ran without an error, not that a row changed: an id absent from the
// open bimester also gives true.
bool atualiza(const Sessao& s, qint64 idDespesa, const DespesaAnexo39& d)
{
    return GravaOuMostraErro(ErroAtualizandoAnexo39, [&] {
        AtualizaDespesaAnexo39(s.banco, s.periodo, idDespesa, d);
        return true;
    });
}

// Deletes by id within the session's period; as with the update, finding no row counts as success.
bool exclui(const Sessao& s, qint64 idDespesa)
{
    return GravaOuMostraErro(ErroDeletandoAnexo39, [&] {
        ExcluiDespesaAnexo39(s.banco, s.periodo, idDespesa);
        return true;
    });
}

// The period arrives as a text key and is converted inside the try, so an exception from the
// conversion ends in the box as well.
bool gravaNota(const Sessao& s, const QString& bimReferencia, const QString& anexo,
               const QString& nota)
{
    try {
        return GravaNotaExplicativa(s.banco, Bimestre::DaChave(bimReferencia), anexo, nota);
    } catch (...) {
        // The description is asked for inside the handler, while the exception is still the
        // current one.
        MostraErro(ErroGravandoNota(anexo) + QStringLiteral(". Detalhes: ") + DescricaoErroAtual());
        return false;
    }
}

// Empty text answers both for a note that does not exist and for a failed read; only the error box
// tells the two apart.
QString leNota(const Sessao& s, const QString& bimReferencia, const QString& anexo)
{
    try {
        return LeNotaExplicativa(s.banco, Bimestre::DaChave(bimReferencia), anexo);
    } catch (...) {
        MostraErro(ErroLendoNota(anexo));
        return QString();
    }
}

// False likewise covers absence and failure, and the box shows the same reading message as leNota.
bool existeNota(const Sessao& s, const QString& bimReferencia, const QString& anexo)
{
    try {
        return ExisteNotaExplicativa(s.banco, Bimestre::DaChave(bimReferencia), anexo);
    } catch (...) {
        MostraErro(ErroLendoNota(anexo));
        return false;
    }
}

} // namespace Caixas39

} // namespace

// QObject has to stay the first base, as moc requires. QtTest runs the private slots as tests,
// apart from the reserved set-up and clean-up names and those ending in _data, which supply the
// rows for the slot they are named after.
class TstAnexo39 : public QObject, protected FixtureAnexos
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaBanco(); }
    void cleanupTestCase() { removeBanco(); }

    // QtTest calls this before each test function and again for each data row. The expected ids
    // count on an empty table, where the first insertion receives 1.
    void init()
    {
        preparaTeste({"tabAnexo39Movimento", "notaExplicativa"}, QStringLiteral("201603"));
    }
    void cleanup() { terminaTeste(); }

    // --- Annex 39 ---

    void insereAtualizaExclui()
    {
        QVERIFY(Caixas39::insere(m_sessao, {QStringLiteral("Parceria A"), valores(100)}));
        // Amounts of 100 and 110 centavos are read back as stored, 10000 and 11000.
        QCOMPARE(linhas(), QStringList{QStringLiteral("1:201603:Parceria A:10000:11000")});
        // The next id is the largest of any period plus one.
        banco().executa(QStringLiteral("INSERT INTO tabAnexo39Movimento (idDespesa, BimReferencia, "
                                       "despesa) VALUES (5, '201601', 'Antiga')"));
        // Id 5 belongs to 201601 and still counts, so the new row of 201603 gets 6 rather than 2.
        QVERIFY(Caixas39::insere(m_sessao, {QStringLiteral("Parceria B"), valores(1)}));
        QCOMPARE(linhas(), (QStringList{QStringLiteral("1:201603:Parceria A:10000:11000"),
                                        QStringLiteral("5:201601:Antiga::"),
                                        QStringLiteral("6:201603:Parceria B:100:1100")}));

        // Only the first of these calls finds its row: 5 exists in 201601 while the session is on
        // 201603, and 77 exists nowhere. All three still answer true.
        QVERIFY(Caixas39::atualiza(m_sessao, 6, {QStringLiteral("Parceria C"), valores(3)}));
        QVERIFY(Caixas39::atualiza(m_sessao, 5, {QStringLiteral("Outro período"), valores(3)}));
        QVERIFY(Caixas39::atualiza(m_sessao, 77, {QStringLiteral("Ninguém"), valores(3)}));
        QCOMPARE(linhas(), (QStringList{QStringLiteral("1:201603:Parceria A:10000:11000"),
                                        QStringLiteral("5:201601:Antiga::"),
                                        QStringLiteral("6:201603:Parceria C:300:1300")}));

        // linhas shows just the first and last year, so the years between are checked here: base 3
        // gives 300 in ano0, 400 in ano1 and so on up to 1300.
        const Consulta c = banco().consulta(
            QStringLiteral("SELECT * FROM tabAnexo39Movimento WHERE idDespesa = 6"));
        for (int i = 0; i < 11; ++i)
            QCOMPARE(c.inteiro(QStringLiteral("ano%1").arg(i)), (3 + i) * 100);

        // Puts id 6 in a second period to show that a deletion matches both id and period: the
        // 201603 row goes and the 201602 one stays.
        banco().executa(QStringLiteral("INSERT INTO tabAnexo39Movimento (idDespesa, BimReferencia, "
                                       "despesa) VALUES (6, '201602', 'Mesmo id')"));
        QVERIFY(Caixas39::exclui(m_sessao, 6));
        QVERIFY(Caixas39::exclui(m_sessao, 5));
        QCOMPARE(linhas(), (QStringList{QStringLiteral("1:201603:Parceria A:10000:11000"),
                                        QStringLiteral("5:201601:Antiga::"),
                                        QStringLiteral("6:201602:Mesmo id::")}));
        // Updates and deletions that match nothing open no box.
        QCOMPARE(m_caixas->caixas.size(), 0);
    }

    // Without the table each routine has to fail, answer false or nothing, and leave its own
    // message as the latest box.
    void falhasDoAnexo39()
    {
        {
            // The absence is tied to this object's lifetime; the inner block ends it before the
            // test returns.
            TabelaAusente fora(QStringLiteral("tabAnexo39Movimento"));
            QVERIFY(!Caixas39::insere(m_sessao, {QStringLiteral("X"), valores(1)}));
            QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0),
                     QStringLiteral("Erro Gravando Dados do Anexo 39"));
            QVERIFY(!Caixas39::atualiza(m_sessao, 1, {QStringLiteral("X"), valores(1)}));
            QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0),
                     QStringLiteral("Erro Atualizando Anexo 39"));
            QVERIFY(!Caixas39::exclui(m_sessao, 1));
            QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0),
                     QStringLiteral("Erro Deletando Dados do Anexo 39"));
        }
    }

    // --- A bimester's figures ---

    // Rows "id:period:description:ano0 reais:ano1 reais"; the totals, the
    // revenue and the percentages of the two first years, in centavos.
    void figurasDoBimestre_data()
    {
        // Each expected text joins two years with a slash, and receita is a dash when the period
        // has no revenue row. Percentages carry two decimals in the same whole-number form, so 300
        // means 3.00%.
        QTest::addColumn<QStringList>("gravadas");
        QTest::addColumn<QString>("totais");
        QTest::addColumn<QString>("receita");
        QTest::addColumn<QString>("percentuais");
        // 6000 reais over 200000 is 3%; the second year has nothing over 100 reais, hence 0.
        QTest::newRow("3% of the revenue")
            << QStringList{"0:201603:Receita Corrente Liquida(RCL):200000:100",
                           "1:201603:Ponte:6000:0"}
            << "600000/0"
            << "20000000/10000"
            << "300/0";
        // The expenses are still summed; only the division by a zero revenue is answered with 0.
        QTest::newRow("a zero revenue gives 0%")
            << QStringList{"0:201603:RCL:0:0", "4:201603:Via:10:20"} << "1000/2000"
            << "0/0"
            << "0/0";
        // First year: 900 + 600 = 1500 reais over 1000 is 150%, not capped at 100. Second year: 1
        // over 3 is 33.33%, given as 3333.
        QTest::newRow("above 100% as computed")
            << QStringList{"0:201603:RCL:1000:3", "2:201603:A:900:1", "3:201603:B:600:0"}
            << "150000/100"
            << "100000/300"
            << "15000/3333";
        // The percentages are 0 as with a zero revenue, but receita itself stays empty, so the two
        // situations can be told apart.
        QTest::newRow("no revenue row") << QStringList{"1:201603:A:5:5"} << "500/500"
                                        << "-"
                                        << "0/0";
        // Period 201602 has a revenue and an expense and neither reaches the 201603 figures: only
        // the 1 real of B is summed.
        QTest::newRow("other periods apart")
            << QStringList{"0:201602:RCL:10:10", "1:201602:A:5:5", "2:201603:B:1:1"} << "100/100"
            << "-"
            << "0/0";
    }
    void figurasDoBimestre()
    {
        QFETCH(QStringList, gravadas);
        QFETCH(QString, totais);
        QFETCH(QString, receita);
        QFETCH(QString, percentuais);
        // Fields are split at the colon, so a description in the rows above must not contain one.
        // Reais times 10000 gives the stored scale: 6000 becomes 60000000, which is 600000
        // centavos.
        for (const QString& g : gravadas) {
            const QStringList c = g.split(u':');
            banco().executa(
                QStringLiteral(
                    "INSERT INTO tabAnexo39Movimento (idDespesa, BimReferencia, despesa, "
                    "ano0, ano1) VALUES (?, ?, ?, ?, ?)"),
                {c[0].toLongLong(), c[1], c[2], c[3].toLongLong() * 10000,
                 c[4].toLongLong() * 10000});
        }
        const FigurasAnexo39 f = LeFigurasAnexo39(banco(), Bimestre(2016, 3));
        const auto dois = [](const ValoresAnexo39& v) {
            return QStringLiteral("%1/%2").arg(v[0].centavos()).arg(v[1].centavos());
        };
        QCOMPARE(dois(f.totais), totais);
        QCOMPARE(f.receita ? dois(f.receita->valores) : QStringLiteral("-"), receita);
        QCOMPARE(dois(f.percentuais()), percentuais);
        // Id 0 marks the revenue row, which must come back in receita and not among the expenses.
        for (const LinhaDespesaAnexo39& l : f.despesas)
            QVERIFY(l.idDespesa != 0);
    }

    void receitaCriadaUmaVezEGravada()
    {
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo39Movimento (idDespesa, BimReferencia, despesa, ano0) "
            "VALUES (0, '201602', 'Receita Corrente Liquida(RCL)', 70000)"));
        // The first call creates the row and says so; the second finds it and answers false. The
        // 201602 row neither prevents the creation nor lends its amount, since the new row starts
        // at zero.
        QVERIFY(CriaReceitaAnexo39(banco(), Bimestre(2016, 3)));
        QVERIFY(!CriaReceitaAnexo39(banco(), Bimestre(2016, 3)));
        QCOMPARE(linhas(),
                 (QStringList{QStringLiteral("0:201602:Receita Corrente Liquida(RCL):70000:"),
                              QStringLiteral("0:201603:Receita Corrente Liquida(RCL):0:0")}));
        // Base 500 gives 500 centavos in ano0 and 510 in ano10, stored as 50000 and 51000. Only
        // the row of the period passed is rewritten.
        ValoresAnexo39 rcl = valores(500);
        GravaReceitaAnexo39(banco(), Bimestre(2016, 3), rcl);
        QCOMPARE(
            linhas(),
            (QStringList{QStringLiteral("0:201602:Receita Corrente Liquida(RCL):70000:"),
                         QStringLiteral("0:201603:Receita Corrente Liquida(RCL):50000:51000")}));
        // Expenses added afterwards never take id 0, nor are summed with the revenue.
        QCOMPARE(Caixas39::insere(m_sessao, {QStringLiteral("Ponte"), valores(1)}),
                 std::optional<qint64>(1));
        // Index 10 tells the two sources apart: the total holds 11 centavos from Ponte alone, the
        // revenue 510.
        const FigurasAnexo39 f = LeFigurasAnexo39(banco(), Bimestre(2016, 3));
        QCOMPARE(f.despesas.size(), 1);
        QCOMPARE(f.totais[10], Moeda::deCentavos(11));
        QCOMPARE(f.rcl()[10], Moeda::deCentavos(510));
    }

    // --- Notes ---

    void notaComBrancos()
    {
        // A missing note is a normal answer, false or empty text without a box, as the count at
        // the end of the test confirms.
        QVERIFY(
            !Caixas39::existeNota(m_sessao, QStringLiteral("201603"), QStringLiteral("ANEXO15")));
        QCOMPARE(Caixas39::leNota(m_sessao, QStringLiteral("201603"), QStringLiteral("ANEXO15")),
                 QString());

        // The first note is stored trimmed, a replacement as it is given.
        QVERIFY(Caixas39::gravaNota(m_sessao, QStringLiteral("201603"), QStringLiteral(" ANEXO15 "),
                                    QStringLiteral("  primeira  ")));
        // The bar between the columns would make blanks left on either side visible.
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT anexo || '|' || nota FROM notaExplicativa"))
                     .toString(),
                 QStringLiteral("ANEXO15|primeira"));
        // The period key tolerates surrounding blanks too.
        QVERIFY(
            Caixas39::existeNota(m_sessao, QStringLiteral(" 201603 "), QStringLiteral("ANEXO15")));
        QVERIFY(Caixas39::gravaNota(m_sessao, QStringLiteral("201603"), QStringLiteral("ANEXO15"),
                                    QStringLiteral("  segunda  ")));
        // Saving again for the same period and annex replaces the note instead of adding a second
        // one.
        QCOMPARE(banco().escalar(QStringLiteral("SELECT count(*) FROM notaExplicativa")).toInt(),
                 1);
        QCOMPARE(banco().escalar(QStringLiteral("SELECT nota FROM notaExplicativa")).toString(),
                 QStringLiteral("  segunda  "));
        // Blanks kept in the table are dropped on reading, so the caller gets trimmed text after
        // either kind of write.
        QCOMPARE(Caixas39::leNota(m_sessao, QStringLiteral("201603"), QStringLiteral("ANEXO15")),
                 QStringLiteral("segunda"));

        // Another period and another annex are other notes.
        QCOMPARE(Caixas39::leNota(m_sessao, QStringLiteral("201602"), QStringLiteral("ANEXO15")),
                 QString());
        QVERIFY(
            !Caixas39::existeNota(m_sessao, QStringLiteral("201603"), QStringLiteral("ANEXO16")));
        QCOMPARE(m_caixas->caixas.size(), 0);
    }

    void falhasDasNotas()
    {
        // This object lives to the end of the test, so all three calls below meet the missing
        // table.
        TabelaAusente fora(QStringLiteral("notaExplicativa"));
        QVERIFY(!Caixas39::gravaNota(m_sessao, QStringLiteral("201603"), QStringLiteral("ANEXO15"),
                                     QStringLiteral("x")));
        const QString grava = m_caixas->ultima().texto.section(CR, 0, 0);
        QVERIFY2(grava.startsWith(
                     QStringLiteral("Erro ao salvar a nota explicativa do ANEXO15. Detalhes: ")),
                 qPrintable(grava));
        // The prefix checked above is 56 characters long, so a longer first line proves that some
        // detail follows it.
        QVERIFY(grava.size() > 56);
        QCOMPARE(Caixas39::leNota(m_sessao, QStringLiteral("201603"), QStringLiteral("ANEXO15")),
                 QString());
        QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0),
                 QStringLiteral("Erro ao carregar a nota explicativa do ANEXO15"));
        QVERIFY(
            !Caixas39::existeNota(m_sessao, QStringLiteral("201603"), QStringLiteral("ANEXO15")));
        // One box for each failed call: the existence check reports as well, although false is
        // also its answer for an absent note.
        QCOMPARE(m_caixas->caixas.size(), 3);
    }

    // --- Note editor ---

    void editorComASentenca()
    {
        EstadoNotaExplicativa e;
        // Loading exactly this sentence checks the box and locks the text.
        e.setTextoNota(EstadoNotaExplicativa::SemInformacao);
        QVERIFY(e.marcado());
        QVERIFY(!e.editavel());
        QCOMPARE(e.getTexto(), QStringLiteral("Anexo não contém informações para o bimestre."));
        // The sentence was set aside when the box became checked: it comes back editable.
        e.marca(false);
        QVERIFY(e.editavel());
        QCOMPARE(e.getTexto(), EstadoNotaExplicativa::SemInformacao);
    }

    void editorDevolveANotaDigitada()
    {
        // Checking the box covers the typed note with the sentence and sets the note aside. Typing
        // while it is checked touches neither of them, so unchecking brings the original note
        // back.
        EstadoNotaExplicativa e;
        e.digita(QStringLiteral("Nota digitada"));
        e.marca(true);
        QCOMPARE(e.getTexto(), EstadoNotaExplicativa::SemInformacao);
        e.digita(QStringLiteral("ignorada enquanto marcada"));
        QCOMPARE(e.getTexto(), EstadoNotaExplicativa::SemInformacao);
        e.marca(false);
        QCOMPARE(e.getTexto(), QStringLiteral("Nota digitada"));
        e.marca(false); // no change of state: nothing runs
        QCOMPARE(e.getTexto(), QStringLiteral("Nota digitada"));
    }

    // The sentence is matched exactly: another case or a leading blank makes it an ordinary note,
    // shown unchanged with the box unchecked.
    void editorOutrasFormasSaoNotas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("maiúsculas") << EstadoNotaExplicativa::SemInformacao.toUpper();
        QTest::newRow("com brancos") << QStringLiteral(" ") + EstadoNotaExplicativa::SemInformacao;
        QTest::newRow("nota comum") << QStringLiteral("Houve PPP no bimestre.");
    }
    void editorOutrasFormasSaoNotas()
    {
        QFETCH(QString, texto);
        EstadoNotaExplicativa e;
        e.setTextoNota(texto);
        QVERIFY(!e.marcado());
        QCOMPARE(e.getTexto(), texto);
    }

    void editorComNotaDepoisDeMarcado()
    {
        // A note read after the box was checked is shown, not the one set aside.
        EstadoNotaExplicativa e;
        e.digita(QStringLiteral("antiga"));
        e.marca(true);
        // Loading an ordinary note unchecks the box by itself, and that unchecking must not bring
        // "antiga" back over the text just read.
        e.setTextoNota(QStringLiteral("nova"));
        QVERIFY(!e.marcado());
        QCOMPARE(e.getTexto(), QStringLiteral("nova"));
    }

    // Only the text passes through the store here; the checked state is recognised from it
    // afterwards, so the sentence must return character for character. It has no blanks at its
    // ends for the store to trim.
    void notaSemInformacaoIdaEVolta()
    {
        EstadoNotaExplicativa e;
        e.marca(true);
        QVERIFY(Caixas39::gravaNota(m_sessao, QStringLiteral("201603"), QStringLiteral("ANEXO15"),
                                    e.getTexto()));
        EstadoNotaExplicativa lida;
        lida.setTextoNota(
            Caixas39::leNota(m_sessao, QStringLiteral("201603"), QStringLiteral("ANEXO15")));
        QVERIFY(lida.marcado());
    }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a source
// file; its meta-object code has to be compiled together with it.
VADU_TESTE_NUCLEO(TstAnexo39)
#include "tst_anexo39.moc"
