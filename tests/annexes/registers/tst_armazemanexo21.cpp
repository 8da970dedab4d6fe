/*
 * Checks the routines that insert, update and delete the Annex 21 agreements, their additive terms
 * and their executions, by comparing whole stored rows. Calls go through grava, which turns a
 * failure into false plus message boxes, and the fixture collects those boxes in m_caixas.
 * Additive terms and executions point at an agreement by its number, and an agreement that still
 * has either cannot be deleted. The last test takes away one table at a time and expects each
 * routine to fail with its own text.
 */
#include "annexes/registers/ArmazemAnexo21.h"
#include "annexes/registers/ui/CaixasArmazem.h"
#include "platform/Banco.h"
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/FixtureAnexos.h"

#include <QtTest>
#include <functional>
#include <memory>

namespace {

// Separates the lines of a box's text. The tests cut at the first one to compare the heading
// without the details that follow it.
const QChar CR(13);

// A store routine run as its window runs it: a failure shows its boxes.
template <typename F> bool grava(F&& rotina)
{
    // The result is true when the routine ran through and false when it failed or refused; the
    // tests rely on this as well as on the boxes.
    return GravaMostrando(rotina);
}

// Amounts are given in cents but stored in ten-thousandths, so centavos(1050), or 10.50, is 105000
// in the table.
Moeda centavos(qint64 c)
{
    return Moeda::deCentavos(c);
}

// An agreement as the grid hands it, with the three source values given.
bool insereConvenio(const Sessao& s, std::optional<Moeda> valor1, Moeda valor2 = {},
                    Moeda valor3 = {}, QDate assinatura = QDate(2016, 1, 10))
{
    // Only the first value can be missing, since valor1 is optional; the other two default to
    // zero. The signature date is a parameter so that a test can leave it out.
    return grava([&] {
        // Designated initializers must follow the order in which the struct declares its fields,
        // or the code does not compile. A field left out keeps its default.
        InsereConvenio(s, {.numeroProcesso = QStringLiteral("0001/2016"),
                           .cnpjRecebedor = QStringLiteral("11222333000181"),
                           .nomeRecebedor = QStringLiteral("Associação"),
                           .objeto = QStringLiteral("Objeto"),
                           .fonteRecurso01 = QStringLiteral("100"),
                           .valorFonte01 = valor1,
                           .fonteRecurso02 = QStringLiteral("200"),
                           .valorFonte02 = valor2,
                           .fonteRecurso03 = QStringLiteral("300"),
                           .valorFonte03 = valor3,
                           .inicioVigencia = QDate(2016, 1, 1),
                           .terminoVigencia = QDate(2016, 12, 31),
                           .dataAssinatura = assinatura,
                           .dataPublicacao = QDate(2016, 1, 15)});
    });
}

// A null that still has the type QString. In Qt 6 an invalid QVariant() has no type and would not
// equal it, so the rows compared whole need this one for their empty columns.
const QVariant Nulo = QVariant(QMetaType::fromType<QString>());

} // namespace

// The tests share the fixture's session and its list of boxes. Because aditivo and excluiConvenio
// move the session to bimester 201604, init asks for 201603 again before every test and data row.
// Many tests also count on an empty table, where the first row gets id 1.
class TstAnexo21 : public QObject, protected FixtureAnexos
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaBanco(); }
    void cleanupTestCase() { removeBanco(); }

    void init()
    {
        preparaTeste({"tabAnexo21Movimento", "tabAnexo21Aditivos", "tabAnexo21Execucao"},
                     QStringLiteral("201603"));
    }
    void cleanup() { terminaTeste(); }

    void insereConvenio()
    {
        // The leading :: selects the helper above. Without it the name would mean this test
        // method, which takes no arguments, and the call would not compile.
        QVERIFY(::insereConvenio(m_sessao, centavos(123456)));
        QCOMPARE(m_caixas->caixas.size(), 0);
        // SELECT * gives the values in column order, so this also pins which value goes to which
        // column. The id is 1 in the empty table, the bimester comes from the session, 1234.56 is
        // 12345600 and dates carry a midnight time.
        QCOMPARE(linha(QStringLiteral("SELECT * FROM tabAnexo21Movimento")),
                 (QVariantList{1, QStringLiteral("201603"), QStringLiteral("0001/2016"),
                               QStringLiteral("11222333000181"), QStringLiteral("Associação"),
                               QStringLiteral("Objeto"), QStringLiteral("100"), qint64(12345600),
                               QStringLiteral("200"), qint64(0), QStringLiteral("300"), qint64(0),
                               QStringLiteral("2016-01-01 00:00:00"),
                               QStringLiteral("2016-12-31 00:00:00"),
                               QStringLiteral("2016-01-10 00:00:00"),
                               QStringLiteral("2016-01-15 00:00:00")}));
        // The next one takes the largest id plus one.
        banco().executa(QStringLiteral("UPDATE tabAnexo21Movimento SET idMovimento = 41"));
        // With 41 as the largest id the new row gets 42, which the query below looks for.
        QVERIFY(::insereConvenio(m_sessao, centavos(100), centavos(200), centavos(300)));
        QCOMPARE(linha(QStringLiteral("SELECT ValorFonte02, ValorFonte03 FROM tabAnexo21Movimento "
                                      "WHERE idMovimento = 42")),
                 (QVariantList{qint64(20000), qint64(30000)}));
    }

    void primeiroValorVazioNaoViraZero()
    {
        // A first value that was not given is stored as null, while the second and third, left at
        // their defaults, are stored as zero.
        QVERIFY(::insereConvenio(m_sessao, std::nullopt));
        const QVariantList v = linha(QStringLiteral(
            "SELECT ValorFonte01, ValorFonte02, ValorFonte03 FROM tabAnexo21Movimento"));
        // Asked with isNull because a null QString and an empty one compare equal, so a plain
        // comparison would not tell them apart.
        QVERIFY(v.at(0).isNull());
        QCOMPARE(v.mid(1), (QVariantList{qint64(0), qint64(0)}));
    }

    void dataNaoDadaFicaVazia()
    {
        // The invalid QDate() stands for a date that was not given, and it is stored as null. The
        // checks after it make sure that the other columns keep their own values.
        QVERIFY(::insereConvenio(m_sessao, centavos(100), {}, {}, QDate()));
        const QVariantList v = linha(QStringLiteral(
            "SELECT DataAssinatura, DataPublicacao, NomeRecebedor FROM tabAnexo21Movimento"));
        QVERIFY(v.at(0).isNull());
        QCOMPARE(v.mid(1), (QVariantList{QStringLiteral("2016-01-15 00:00:00"),
                                         QStringLiteral("Associação")}));
    }

    void atualizaConvenioNaoMudaProcessoNemPeriodo()
    {
        QVERIFY(::insereConvenio(m_sessao, centavos(100)));
        QVERIFY(grava([&] {
            // The process number passed here is not stored: the row keeps "0001/2016" and its
            // bimester. Fields left out are not kept but overwritten, so the signature date of
            // 2016-01-10 becomes null and the third value is written as zero.
            AtualizaConvenio(m_sessao.banco, 1,
                             {.numeroProcesso = QStringLiteral("ignorado"),
                              .cnpjRecebedor = QStringLiteral("99"),
                              .nomeRecebedor = QStringLiteral("N2"),
                              .objeto = QStringLiteral("O2"),
                              .fonteRecurso01 = QStringLiteral("F1"),
                              .valorFonte01 = centavos(500),
                              .fonteRecurso02 = QStringLiteral("F2"),
                              .valorFonte02 = centavos(600),
                              .fonteRecurso03 = QStringLiteral("F3"),
                              .inicioVigencia = QDate(2016, 1, 2),
                              .terminoVigencia = QDate(2016, 11, 30),
                              .dataPublicacao = QDate(2016, 1, 16)});
        }));
        QCOMPARE(
            linha(QStringLiteral("SELECT * FROM tabAnexo21Movimento")),
            (QVariantList{1, QStringLiteral("201603"), QStringLiteral("0001/2016"),
                          QStringLiteral("99"), QStringLiteral("N2"), QStringLiteral("O2"),
                          QStringLiteral("F1"), qint64(50000), QStringLiteral("F2"), qint64(60000),
                          QStringLiteral("F3"), qint64(0), QStringLiteral("2016-01-02 00:00:00"),
                          QStringLiteral("2016-11-30 00:00:00"), Nulo,
                          QStringLiteral("2016-01-16 00:00:00")}));
        // An id that is not in the table changes nothing and is not a failure: the call succeeds,
        // the one row stays and no box appears.
        QVERIFY(grava([&] { AtualizaConvenio(m_sessao.banco, 77, {}); }));
        QCOMPARE(conta(QStringLiteral("tabAnexo21Movimento")), 1);
        QCOMPARE(m_caixas->caixas.size(), 0);
    }

    void aditivo()
    {
        // The insert is accepted with agreement number 3 although the test adds no such agreement.
        // The number ends up in the last column of the row.
        QVERIFY(grava([&] {
            InsereAditivoConvenio(m_sessao, {.idMovimento = 3,
                                             .numeroTermo = QStringLiteral("T-1"),
                                             .objetivo = QStringLiteral("Prazo"),
                                             .valorAditivo = centavos(1050),
                                             .inicioVigencia = QDate(2016, 2, 1),
                                             .terminoVigencia = QDate(2016, 3, 1),
                                             .dataPublicacao = QDate(2016, 2, 2)});
        }));
        QCOMPARE(linha(QStringLiteral("SELECT * FROM tabAnexo21Aditivos")),
                 (QVariantList{1, QStringLiteral("201603"), QStringLiteral("T-1"),
                               QStringLiteral("Prazo"), qint64(105000),
                               QStringLiteral("2016-02-01 00:00:00"),
                               QStringLiteral("2016-03-01 00:00:00"), Nulo,
                               QStringLiteral("2016-02-02 00:00:00"), 3}));
        // The session moves to 201604 before the update, so the 201603 still found in the row
        // shows that an update does not touch the bimester.
        m_sessao.periodo = Bimestre(2016, 4);
        QVERIFY(grava([&] {
            // The term number is left out and stays "T-1", and the link to agreement 3 stays too.
            // The publication date, also left out, is cleared, while the signature date is now
            // filled.
            AtualizaAditivoConvenio(m_sessao.banco, 1,
                                    {.objetivo = QStringLiteral("Valor"),
                                     .valorAditivo = centavos(2000),
                                     .inicioVigencia = QDate(2016, 2, 5),
                                     .terminoVigencia = QDate(2016, 3, 5),
                                     .dataAssinatura = QDate(2016, 2, 3)});
        }));
        QCOMPARE(linha(QStringLiteral("SELECT * FROM tabAnexo21Aditivos")),
                 (QVariantList{1, QStringLiteral("201603"), QStringLiteral("T-1"),
                               QStringLiteral("Valor"), qint64(200000),
                               QStringLiteral("2016-02-05 00:00:00"),
                               QStringLiteral("2016-03-05 00:00:00"),
                               QStringLiteral("2016-02-03 00:00:00"), Nulo, 3}));
        // The delete takes the id as text, unlike the update, which takes a number.
        QVERIFY(grava([&] { ExcluiAditivoConvenio(m_sessao.banco, QStringLiteral("1")); }));
        QCOMPARE(conta(QStringLiteral("tabAnexo21Aditivos")), 0);
        QCOMPARE(m_caixas->caixas.size(), 0);
    }

    void execucao()
    {
        // The two fields left out are stored differently: the missing recApliFinanceira becomes
        // zero and the missing dataRecSaldo becomes null. A transfer of 1000.00 is stored as
        // 10000000.
        QVERIFY(grava([&] {
            InsereExecucaoConvenio(m_sessao, {.idMovimento = 3,
                                              .codigoContaEspecifica = QStringLiteral("001-2"),
                                              .dataEntregaRecurso = QDate(2016, 2, 10),
                                              .valoRepasse = centavos(100000),
                                              .valorExecutado = centavos(90000),
                                              .dataPrestContas = QDate(2016, 2, 28)});
        }));
        QCOMPARE(linha(QStringLiteral("SELECT * FROM tabAnexo21Execucao")),
                 (QVariantList{1, QStringLiteral("201603"), QStringLiteral("001-2"),
                               QStringLiteral("2016-02-10 00:00:00"), qint64(10000000), qint64(0),
                               qint64(9000000), Nulo, QStringLiteral("2016-02-28 00:00:00"), 3}));
        // The agreement stays as inserted, whatever the row says.
        QVERIFY(grava([&] {
            // The omitted valoRepasse is overwritten with zero, but the omitted valorExecutado
            // becomes null, as the first source value of an agreement does. The 9 given as
            // idMovimento is ignored and the row keeps 3.
            AtualizaExecucaoConvenio(m_sessao.banco, 1,
                                     {.idMovimento = 9,
                                      .codigoContaEspecifica = QStringLiteral("001-3"),
                                      .dataEntregaRecurso = QDate(2016, 2, 11),
                                      .recApliFinanceira = centavos(500),
                                      .dataRecSaldo = QDate(2016, 3, 1)});
        }));
        QCOMPARE(linha(QStringLiteral("SELECT * FROM tabAnexo21Execucao")),
                 (QVariantList{1, QStringLiteral("201603"), QStringLiteral("001-3"),
                               QStringLiteral("2016-02-11 00:00:00"), qint64(0), qint64(50000),
                               Nulo, QStringLiteral("2016-03-01 00:00:00"), Nulo, 3}));
        QVERIFY(grava([&] { ExcluiExecucaoConvenio(m_sessao.banco, QStringLiteral("1")); }));
        QCOMPARE(conta(QStringLiteral("tabAnexo21Execucao")), 0);
    }

    void filhoSemConvenioValidoERecusado()
    {
        // The other fields are filled in and idMovimento is left out, so the missing agreement
        // number is what makes the insert fail. No row may remain after the failure.
        QVERIFY(!grava([&] {
            InsereAditivoConvenio(m_sessao, {.numeroTermo = QStringLiteral("T-1"),
                                             .objetivo = QStringLiteral("P"),
                                             .valorAditivo = centavos(100),
                                             .inicioVigencia = QDate(2016, 2, 1),
                                             .terminoVigencia = QDate(2016, 3, 1)});
        }));
        // The part before the first CR is the heading of the box; what comes after it is not
        // compared.
        QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0),
                 QStringLiteral("Erro ao tentar inserir dados do aditvo no Banco de Dados"));
        QCOMPARE(conta(QStringLiteral("tabAnexo21Aditivos")), 0);
    }

    // Each kind of child adds its own line ending in CR, additive terms first, and both lines go
    // into one box. An empty warning also tells excluiConvenio to expect the delete to succeed.
    void excluiConvenio_data()
    {
        QTest::addColumn<bool>("aditivo");
        QTest::addColumn<bool>("execucao");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("sem filhos") << false << false << "";
        QTest::newRow("com aditivo")
            << true << false << QStringLiteral("*Existem Aditivos referentes ao registro.") + CR;
        QTest::newRow("com execução")
            << false << true << QStringLiteral("*Existem Execuções referentes ao registro.") + CR;
        QTest::newRow("com os dois")
            << true << true
            << QStringLiteral("*Existem Aditivos referentes ao registro.") + CR +
                   QStringLiteral("*Existem Execuções referentes ao registro.") + CR;
    }
    void excluiConvenio()
    {
        QFETCH(bool, aditivo);
        QFETCH(bool, execucao);
        QFETCH(QString, aviso);
        // The table is empty before this insert, so the agreement gets id 1. The children below
        // and the delete both use that number.
        QVERIFY(::insereConvenio(m_sessao, centavos(100)));
        // Children of another period point at the agreement all the same.
        m_sessao.periodo = Bimestre(2016, 4);
        if (aditivo)
            QVERIFY(grava([&] {
                InsereAditivoConvenio(m_sessao, {.idMovimento = 1,
                                                 .numeroTermo = QStringLiteral("T"),
                                                 .objetivo = QStringLiteral("O"),
                                                 .valorAditivo = centavos(100),
                                                 .inicioVigencia = QDate(2016, 2, 1),
                                                 .terminoVigencia = QDate(2016, 3, 1)});
            }));
        if (execucao)
            QVERIFY(grava([&] {
                InsereExecucaoConvenio(m_sessao, {.idMovimento = 1,
                                                  .codigoContaEspecifica = QStringLiteral("C"),
                                                  .dataEntregaRecurso = QDate(2016, 2, 1),
                                                  .valorExecutado = centavos(100)});
            }));
        // The expected outcome follows from the warning: no warning means that the row goes, and
        // any warning means that it stays.
        const bool excluir = aviso.isEmpty();
        // A refusal reaches the caller as false, just as a database failure does.
        QCOMPARE(grava([&] { ExcluiConvenio(m_sessao.banco, QStringLiteral("1")); }), excluir);
        QCOMPARE(conta(QStringLiteral("tabAnexo21Movimento")), excluir ? 0 : 1);
        // The children stay in either case: a refused delete must not take them along, and an
        // accepted one had none.
        QCOMPARE(conta(QStringLiteral("tabAnexo21Aditivos")), aditivo ? 1 : 0);
        QCOMPARE(conta(QStringLiteral("tabAnexo21Execucao")), execucao ? 1 : 0);
        // The list must match exactly, so two children still give one box with two lines, and a
        // successful delete shows none.
        QCOMPARE(m_caixas->textos(), excluir ? QStringList() : QStringList{aviso});
    }

    // Each row gives the table to take away, the routine to run and the heading expected. The
    // routines are only stored here and run later in falhaDoBanco, so they use the session as init
    // has prepared it for that row.
    void falhaDoBanco_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<Rotina>("rotina");
        QTest::addColumn<QString>("texto");
        const QString mo = QStringLiteral("tabAnexo21Movimento");
        const QString ad = QStringLiteral("tabAnexo21Aditivos");
        const QString ex = QStringLiteral("tabAnexo21Execucao");
        // A local of this function, so the routines capture it by value; a reference would no
        // longer be valid when they run.
        const QString u = QStringLiteral("1");
        QTest::newRow("InsereConvenio")
            << mo << Rotina([this] { return ::insereConvenio(m_sessao, centavos(100)); })
            << QStringLiteral("Erro Ao Tentar Inserir Dados da Formalização no Banco de Dados");
        QTest::newRow("AtualizaConvenio") << mo << Rotina([this] {
            return grava([&] { AtualizaConvenio(m_sessao.banco, 1, {}); });
        }) << QStringLiteral("Erro Ao Tentar Atualizar Dados da Formalização no Banco de Dados");
        QTest::newRow("ExcluiConvenio")
            << mo << Rotina([this, u] { return grava([&] { ExcluiConvenio(m_sessao.banco, u); }); })
            << QStringLiteral("Erro ao tentar deletar dados da "
                              "formalização do Banco de Dados");
        // The agreements table is present here, yet the delete still fails, because it must look
        // for additive terms first. The heading is the same as for a missing agreements table.
        QTest::newRow("ExcluiConvenio sem aditivos")
            << ad << Rotina([this, u] { return grava([&] { ExcluiConvenio(m_sessao.banco, u); }); })
            << QStringLiteral("Erro ao tentar deletar dados da formalização do Banco de Dados");
        QTest::newRow("InsereAditivoConvenio") << ad << Rotina([this] {
            // The agreement number is given so that the missing table is the cause of the failure.
            // Without a number the insert is refused with the same heading, as
            // filhoSemConvenioValidoERecusado shows.
            return grava([&] { InsereAditivoConvenio(m_sessao, {.idMovimento = 1}); });
        }) << QStringLiteral("Erro ao tentar inserir dados do aditvo no Banco de Dados");
        QTest::newRow("AtualizaAditivoConvenio") << ad << Rotina([this] {
            return grava([&] { AtualizaAditivoConvenio(m_sessao.banco, 1, {}); });
        }) << QStringLiteral("Erro ao tentar atualizar dados do aditvo no Banco de Dados");
        QTest::newRow("ExcluiAditivoConvenio") << ad << Rotina([this, u] {
            return grava([&] { ExcluiAditivoConvenio(m_sessao.banco, u); });
        }) << QStringLiteral("Erro ao tentar deletar dados do aditivo do Banco de Dados");
        QTest::newRow("InsereExecucaoConvenio") << ex << Rotina([this] {
            // Given an agreement number for the same reason as the additive term above.
            return grava([&] { InsereExecucaoConvenio(m_sessao, {.idMovimento = 1}); });
        }) << QStringLiteral("Erro ao tentar inserir dados da execução do Banco de Dados");
        QTest::newRow("AtualizaExecucaoConvenio") << ex << Rotina([this] {
            // The empty set of fields is enough, since the table is gone whatever they hold.
            return grava([&] { AtualizaExecucaoConvenio(m_sessao.banco, 1, {}); });
        }) << QStringLiteral("Erro ao tentar atualizar dados da execução do Banco de Dados");
        QTest::newRow("ExcluiExecucaoConvenio") << ex << Rotina([this, u] {
            return grava([&] { ExcluiExecucaoConvenio(m_sessao.banco, u); });
        }) << QStringLiteral("Erro ao tentar deletar dados da execução do Banco de Dados");
    }
    void falhaDoBanco()
    {
        QFETCH(QString, tabela);
        QFETCH(Rotina, rotina);
        QFETCH(QString, texto);
        {
            // The table is away only while this object lives. The inner block ends that before the
            // boxes are checked, and the destructor also runs when the QVERIFY inside returns
            // early.
            TabelaAusente fora(tabela);
            QVERIFY(!rotina());
        }
        // Checked before ultima() is called, so that a failure without a box stops the test here.
        QVERIFY(!m_caixas->caixas.isEmpty());
        QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0), texto);
        // A database failure must show the critical icon as well as the right heading.
        QCOMPARE(m_caixas->ultima().icone, Icone::Critico);
    }
};

VADU_TESTE_NUCLEO(TstAnexo21)
#include "tst_armazemanexo21.moc"
