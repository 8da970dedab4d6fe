// Cash availability: the total rows rebuilt from the period's rows, the
// pension-scheme row of each period, ids unique in the table, and rows of
// another period never touched.
#include "annexes/statements/Anexo19.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"

#include <QTest>

class TesteAnexo19 : public QObject, CorpoTeste
{
    Q_OBJECT

    static RegistroLivre registro(int tipo, const char* bim = "201602")
    {
        // Opens the free rows of one section for one period. The tests ask for a new one on each
        // use, so a list is read from the table after the changes made before it.
        return RegistroLivre(banco(), Anexo19::Definicao(tipo),
                             Bimestre::DaChave(QString::fromLatin1(bim)));
    }
    // A row: its description and (a), the other amounts zero.
    static QVector<QVariant> linha(const char* descricao, qint64 bruta)
    {
        QVector<QVariant> v{QString::fromUtf8(descricao), m(bruta)};
        // Seven zeros after the first amount complete the eight amount columns, in the order the
        // section expects. The loop starts at 1 because the gross amount is already in place.
        for (int i = 1; i < 8; ++i)
            v << m(0);
        return v;
    }
    static qint64 total(const char* bim, const char* descricao)
    {
        // Finds a total row by its exact description, accents included, which is why the text is
        // read as UTF-8. The division turns raw ten-thousandths into whole reais, so the tests can
        // compare plain numbers.
        return conta(QStringLiteral("SELECT ValorDisponibilidade FROM tabAnexo19Movimento WHERE "
                                    "BimReferencia = ? AND "
                                    "Descricao = ? AND TipoTotalizador = 1"),
                     {QString::fromLatin1(bim), QString::fromUtf8(descricao)}) /
               10000;
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201602"), {"tabAnexo19Movimento"});
    }

    void primeiraAberturaCriaTotaisERegime()
    {
        Anexo19::RefazTotais(banco(), Bimestre(2016, 2));
        // Three totals and the pension-scheme row make four, and the ids below must number them
        // from 1 with no gap.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo19Movimento")), 4);
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                         "SELECT group_concat(ID) FROM (SELECT ID FROM tabAnexo19Movimento "
                         "ORDER BY ID)"))
                     .toString(),
                 QStringLiteral("1,2,3,4"));
        QCOMPARE(registro(3).Lista().size(), 1);
        // Total rows share the table with the typed ones but must not be listed among them, so a
        // section without typed rows is empty.
        QCOMPARE(registro(1).Lista().size(), 0);
    }

    void totaisDepoisDeIncluirEExcluir()
    {
        registro(1).Inclui(linha("Saúde", 100));
        // The id returned on insertion is kept because Exclui finds the row by it.
        const qint64 cinquenta = registro(1).Inclui(linha("Educação", 50));
        registro(2).Inclui(linha("Livre", 30));
        // Another period's rows count only there.
        registro(1, "201601").Inclui(linha("Antiga", 1000));
        Anexo19::RefazTotais(banco(), Bimestre(2016, 2));
        QCOMPARE(total("201602", "TOTAL DOS RECURSOS VINCULADOS (I)"), 150);
        QCOMPARE(total("201602", "TOTAL DOS RECURSOS NÃO VINCULADOS (II)"), 30);
        QCOMPARE(total("201602", "TOTAL(III) = (I+II)"), 180);
        // Here 3 asks for the grand total (III), 150 + 30 = 180, and the first value of the result
        // is the gross amount.
        QCOMPARE(Anexo19::Total(banco(), Bimestre(2016, 2), 3).at(0), Moeda::deInteiro(180));
        registro(1).Exclui(cinquenta);
        Anexo19::RefazTotais(banco(), Bimestre(2016, 2));
        // The rebuild runs twice on purpose: it must replace the earlier totals, neither adding a
        // second set nor counting the totals as rows. After the deletion, section 1 falls to 100
        // and the grand total to 130.
        Anexo19::RefazTotais(banco(), Bimestre(2016, 2));
        QCOMPARE(total("201602", "TOTAL DOS RECURSOS VINCULADOS (I)"), 100);
        QCOMPARE(total("201602", "TOTAL(III) = (I+II)"), 130);
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo19Movimento WHERE BimReferencia = '201602' AND "
                     "TipoTotalizador = 1")),
                 3);
        // The earlier period has no totals made for it, and its row stands as it was.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo19Movimento WHERE BimReferencia = '201601'")),
                 1);
        // Ids are never repeated in the table.
        QCOMPARE(
            conta(QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT ID) FROM tabAnexo19Movimento")),
            0);
    }

    // A thousand rows at the largest amount a file carries: the rebuild is
    // refused with the column, the period's rows as they were.
    void totalAlemDoLimite()
    {
        banco().executa(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                "INSERT INTO tabAnexo19Movimento (ID, BimReferencia, Tipo, Descricao, "
                "ValorDisponibilidade, DisponibilidadeCaixaLiquida, TipoTotalizador) SELECT "
                "100 + i, '201602', 1, 'Linha', ?, ?, 0 FROM n"),
            {QVariant::fromValue(Moeda::deCentavos(99999999999999)),
             QVariant::fromValue(Moeda::deCentavos(99999999999999))});
        // Runs a sum that must be refused and checks the whole message, with the column and, where
        // there is one, the section. QFAIL and QCOMPARE return from the lambda alone, so the
        // checks after the call still run.
        const auto recusa = [](const std::function<void()>& soma, const char* coluna,
                               const char* onde) {
            try {
                soma();
                QFAIL("total além do limite aceito");
            } catch (const Erro& e) {
                QCOMPARE(
                    e.descricao(),
                    QStringLiteral("O total da coluna \"%1\"%2 do Anexo 19 passa do limite dos "
                                   "valores (922.337.203.685.477,58).")
                        .arg(QString::fromUtf8(coluna), QString::fromUtf8(onde)));
            }
        };
        const qint64 antes = conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo19Movimento"));
        recusa([] { Anexo19::RefazTotais(banco(), Bimestre(2016, 2)); }, "Disp. Bruta(a)",
               " da seção 1");
        // The count must not move: a refused rebuild may neither leave new total rows behind nor
        // lose any of the thousand.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo19Movimento")), antes);
        // This sum runs over the net column, and its message names no section, hence the empty
        // third argument.
        recusa([] { Anexo19::RestosDoExercicio(banco(), Bimestre(2016, 2)); },
               "Disp. Liquida(f)=(a-(b+c+d+e))", "");
    }

    void regimeDoPeriodoAnterior()
    {
        // Builds the earlier period first, so that a pension-scheme row exists there to carry
        // forward. It is the only one in the table when the UPDATE below gives it 777.
        Anexo19::RefazTotais(banco(), Bimestre(2016, 1));
        banco().executa(
            QStringLiteral(
                "UPDATE tabAnexo19Movimento SET ValorDisponibilidade = ? WHERE Descricao LIKE "
                "'REGIME%'"),
            {m(777)});
        Anexo19::RefazTotais(banco(), Bimestre(2016, 2));
        // The new period's row starts with the amount of the previous period, 777 or 7770000 raw,
        // instead of zero.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT ValorDisponibilidade FROM tabAnexo19Movimento WHERE BimReferencia = "
                     "'201602' AND Descricao LIKE 'REGIME%'")),
                 7770000);
        // One row per period: the amount is copied and the earlier row stays where it was.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo19Movimento WHERE Descricao LIKE 'REGIME%'")),
                 2);
    }

    void linhaSemTotalizadorEhLinha()
    {
        // Row 9 leaves TipoTotalizador null and must still count as an ordinary row, so a test for
        // zero alone would miss it. Row 10 has no Tipo and belongs to no section.
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo19Movimento (ID, BimReferencia, Tipo, Descricao, "
                           "ValorDisponibilidade) VALUES (9, '201602', 2, 'Importada', ?), "
                           "(10, '201602', NULL, 'Sem tipo', ?)"),
            {m(40), m(5)});
        Anexo19::RefazTotais(banco(), Bimestre(2016, 2));
        // The 5 of the row without Tipo must not slip into this sum, which would then be 45.
        QCOMPARE(total("201602", "TOTAL DOS RECURSOS NÃO VINCULADOS (II)"), 40);
        QCOMPARE(registro(2).Lista().size(), 1);
        // After the rebuild, no row with a null Tipo may remain in the table.
        QCOMPARE(
            conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo19Movimento WHERE Tipo IS NULL")),
            0);
    }

    void liquida()
    {
        // The net amount is the first value less the other four, 100 - (10 + 0 + 20 + 5) = 65; an
        // empty QVariant counts as zero.
        QCOMPARE(Anexo19::Liquida({m(100), m(10), QVariant(), m(20), m(5)}), Moeda::deInteiro(65));
    }
};

VADU_TESTE_JANELAS(TesteAnexo19)
#include "tst_anexo19.moc"
