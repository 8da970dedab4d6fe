/*
 * Checks when a lookup's answer is reused, by recording the questions that reach the lookup
 * instead of looking inside the memory. The lookups here append each key to one shared list and
 * answer with text built from that key, so a test can compare both the answers and the questions.
 * A use that returns the right text but adds nothing to the list was answered from memory. The
 * list outlives a single test, so it has to be emptied before a new count begins.
 */
#include "annexes/annex14/LeituraAnexo14.h"
#include "support/Executor.h"

#include <QStringList>
#include <QTest>
#include <stdexcept>

namespace {

// Every key the lookups below were asked, in order.
QStringList& perguntas()
{
    static QStringList p;
    return p;
}

QString eco(const Banco&, const QString& chave)
{
    perguntas() << chave;
    return QStringLiteral("<%1>").arg(chave);
}

// Marks both its question and its answer differently from eco, so an answer kept for one lookup
// and given for the other would show.
QString outroEco(const Banco&, const QString& chave)
{
    perguntas() << QStringLiteral("outro ") + chave;
    return QStringLiteral("[%1]").arg(chave);
}

// Records the key before throwing, so a failed attempt still counts as a question.
QString falha(const Banco&, const QString& chave)
{
    perguntas() << chave;
    throw std::runtime_error("falhou");
}

} // namespace

class tst_LeituraAnexo14 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each data row as well, so the questions of one row don't spill
    // into the next.
    void init() { perguntas().clear(); }

    // An id is kept by its value only when written in its one form: "7" and
    // "07" are different keys, as they were when every key was a text.
    void memoPorChave_data()
    {
        QTest::addColumn<QStringList>("chaves");
        QTest::addColumn<QStringList>("perguntadas");
        QTest::newRow("repetida") << QStringList{"7", "7", "7"} << QStringList{"7"};
        QTest::newRow("zeros à esquerda")
            << QStringList{"7", "07", "007", "07"} << QStringList{"7", "07", "007"};
        QTest::newRow("zero") << QStringList{"0", "00", "0", ""} << QStringList{"0", "00", ""};
        QTest::newRow("sinal e espaços")
            << QStringList{"-1", "1", " 1", "1 ", "+1"} << QStringList{"-1", "1", " 1", "1 ", "+1"};
        // The 19-digit key comes twice but is asked once: a key of that length is still
        // remembered, and kept apart from the 18-digit key it begins with.
        QTest::newRow("longo demais")
            << QStringList{"123456789012345678", "1234567890123456789", "1234567890123456789"}
            << QStringList{"123456789012345678", "1234567890123456789"};
        QTest::newRow("texto") << QStringList{"abc", "ABC", "abc"} << QStringList{"abc", "ABC"};
    }
    void memoPorChave()
    {
        QFETCH(QStringList, chaves);
        QFETCH(QStringList, perguntadas);
        MemoPesquisa<QString> memo([](const QString& c) { return eco(Banco(), c); });
        for (const QString& c : chaves)
            QCOMPARE(memo(c), QStringLiteral("<%1>").arg(c));
        QCOMPARE(perguntas(), perguntadas);
    }

    void lembraSoComLeitura()
    {
        // Without a reader every use works its answer out again.
        QCOMPARE(LeituraAnexo14::Lembra(Banco(), 0, &eco, "5"), QStringLiteral("<5>"));
        QCOMPARE(LeituraAnexo14::Lembra(Banco(), 0, &eco, "5"), QStringLiteral("<5>"));
        QCOMPARE(perguntas(), QStringList({"5", "5"}));
        perguntas().clear();
        {
            LeituraAnexo14 leitura{Banco()};
            QCOMPARE(LeituraAnexo14::Lembra(Banco(), 0, &eco, "5"), QStringLiteral("<5>"));
            // Key 5 under number 1 is a separate entry from key 5 under number 0, so these first
            // four uses ask only "5" and "outro 5".
            QCOMPARE(LeituraAnexo14::Lembra(Banco(), 1, &outroEco, "5"), QStringLiteral("[5]"));
            QCOMPARE(LeituraAnexo14::Lembra(Banco(), 0, &eco, "5"), QStringLiteral("<5>"));
            QCOMPARE(LeituraAnexo14::Lembra(Banco(), 1, &outroEco, "5"), QStringLiteral("[5]"));
            QCOMPARE(LeituraAnexo14::Lembra(Banco(), 0, &eco, "6"), QStringLiteral("<6>"));
            QCOMPARE(perguntas(), QStringList({"5", "outro 5", "6"}));
        }
        perguntas().clear();
        // The reader gone, nothing it kept answers.
        LeituraAnexo14::Lembra(Banco(), 0, &eco, "5");
        QCOMPARE(perguntas(), QStringList({"5"}));
    }

    void falhaNaoELembrada()
    {
        LeituraAnexo14 leitura{Banco()};
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 LeituraAnexo14::Lembra(Banco(), 2, &falha, "9"));
        // A reader is alive here, so only the exception keeps the first try from being remembered:
        // two throws, two questions.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 LeituraAnexo14::Lembra(Banco(), 2, &falha, "9"));
        QCOMPARE(perguntas(), QStringList({"9", "9"}));
    }
};

VADU_TESTE_NUCLEO(tst_LeituraAnexo14)
#include "tst_leituraanexo14.moc"
