/*
 * Checks how two-month periods are opened, closed and reopened, and how the responsible persons of
 * an earlier period are carried over to a new one, by running the rules against the test body's
 * database. A test puts rows in with the helpers below, calls a function of Periodos or
 * ResponsaveisPeriodo, and reads the tables back with plain SQL. The tests share one program and
 * one message recorder, and each runs in a transaction that init opens and cleanup ends without a
 * commit. Rows and triggers made by one test therefore must not reach the next. A message box
 * recorded during a test makes its cleanup fail.
 */
#include "config/Periodos.h"
#include "config/ResponsaveisPeriodo.h"
#include "platform/Banco.h"
#include "shell/Estado.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QtTest>
#include <memory>
#include <optional>

namespace {

// Asks Estado() again on each call, so the tests keep no handle of their own. It is first used in
// init, after criaOrgao has run.
Banco banco()
{
    return Estado().BancoOrgao;
}

// The opening date is fixed at 4 January 2016, whatever the period, so expected values can name
// it. A date or reason left out is an empty QVariant and goes in as NULL.
void periodo(const QString& bim, const QString& situacao, const QVariant& fechamento = {},
             const QVariant& reabertura = {}, const QVariant& motivo = {})
{
    // The values follow the column order, which is not the parameter order: situacao comes after
    // both dates here.
    banco().executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, DataAbertura, "
                                   "DataFechamento, DataReabertura, Situacao, MotivoReabertura) "
                                   "VALUES (?, '2016-01-04 00:00:00', ?, ?, ?, ?)"),
                    {bim, fechamento, reabertura, situacao, motivo});
}

// A head-of-body (or person filling in) row of a period, named after it.
void responsavel(const QString& tabela, const QString& bim, const QString& nome)
{
    // A table name cannot be a bound value, so it is put into the text through Identificador,
    // while the period and the name are bound. The columns fit Informacao and Preenchimento;
    // Contabilidade has others and needs contador.
    banco().executa(QStringLiteral("INSERT INTO %1 (BimReferencia, CPF, Nome, Funcao, ID, Email, "
                                   "Telefone, Celular, Logradouro, Complemento, CEP, Bairro, "
                                   "Cidade, UF) VALUES (?, '11144477735', ?, 'Prefeito', '7', "
                                   "'a@b.br', '8433', '8499', 'Rua A', NULL, '59000', 'Centro', "
                                   "'Natal', 'RN')")
                        .arg(Identificador(tabela)),
                    {bim, nome});
}

// Email and Celular go in as NULL, and nascimento does too when it is empty, so a copy can be
// checked for keeping NULL apart from empty text.
void contador(const QString& bim, const QString& nome, const QVariant& nascimento)
{
    banco().executa(QStringLiteral("INSERT INTO tabResponsavelContabilidade (BimReferencia, CPF, "
                                   "Nome, Profissao, RG, Email, Telefone, Celular, "
                                   "Data_Nascimento, Estado_Civil, Logradouro, Complemento, CEP, "
                                   "Bairro, Cidade, UF) VALUES (?, '52998224725', ?, 'Contador', "
                                   "'123', NULL, '84', NULL, ?, 'Casado', 'Rua B', 'ap 1', "
                                   "'59001', 'Tirol', 'Natal', 'RN')"),
                    {bim, nome, nascimento});
}

const QString Informacao = QStringLiteral("tabResponsavelInformacao");
const QString Preenchimento = QStringLiteral("tabResponsavelPreenchimento");
const QString Contabilidade = QStringLiteral("tabResponsavelContabilidade");

// The names come in the order of insertion. Comparing the whole list also catches a row copied
// twice, and a period without rows gives an empty list.
QStringList nomes(const QString& tabela, const QString& bim)
{
    QStringList r;
    for (Consulta c = banco().consulta(QStringLiteral("SELECT Nome FROM %1 WHERE BimReferencia = "
                                                      "? ORDER BY rowid")
                                           .arg(Identificador(tabela)),
                                       {bim});
         !c.eof(); c.proximo())
        r << c.texto(0);
    return r;
}

// A refusal of every insert into the table, to make a write fail.
void recusaInclusao(const QString& tabela)
{
    // The trigger has a fixed name, so a test can set it once, and it has to vanish with the
    // test's transaction before the next one creates it. It refuses the helpers' inserts as well:
    // put the source rows in first.
    banco().executa(QStringLiteral("CREATE TRIGGER recusa_teste BEFORE INSERT ON %1 BEGIN "
                                   "SELECT RAISE(ABORT, 'inclusão recusada'); END")
                        .arg(Identificador(tabela)));
}

} // namespace

// Qt Test calls initTestCase and cleanupTestCase once, and init and cleanup around each test
// function, or around each data row where a _data function supplies them.
class TestePeriodos : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that they can be built in initTestCase and destroyed in a chosen order.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<MensagensGravadas> m_msg;
    // Lives for one test: emplace in init starts the transaction and reset in cleanup ends it.
    std::optional<Transacao> m_transacao;

private Q_SLOTS:
    void initTestCase()
    {
        // criaOrgao has to come before the first call of banco(), which needs a body to work on.
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao();
        m_msg = std::make_unique<MensagensGravadas>();
    }
    void cleanupTestCase()
    {
        // The reverse of the order of creation: the recorder goes while the program still exists.
        m_msg.reset();
        m_programa.reset();
    }
    void init()
    {
        // Opened before the deletes, so that they too belong to the transaction and are undone
        // with it.
        m_transacao.emplace(banco());
        for (const QString& t :
             {QStringLiteral("tabControleMovimento"), Informacao, Preenchimento, Contabilidade})
            banco().executa(QStringLiteral("DELETE FROM %1").arg(Identificador(t)));
        // Done last, so that cleanup judges messages from the test itself and not from the
        // preparation.
        m_msg->limpa();
    }
    void cleanup()
    {
        // Must come before the check below: a failing QVERIFY2 returns at once and would leave the
        // transaction open.
        m_transacao.reset();
        QVERIFY2(m_msg->caixas.isEmpty(), qPrintable(m_msg->textos().join('\n')));
    }

    // --- Screen forms ---

    void formasDeTela()
    {
        // The screen puts the period first, 02/2016, while the key puts the year first, 201602,
        // which makes keys sort by time as plain text.
        QCOMPARE(Periodos::BimestreTela(Bimestre(2016, 2)), QStringLiteral("02/2016"));
        QCOMPARE(Periodos::BimReferenciaDaTela(QStringLiteral("02/2016")).chave(),
                 QStringLiteral("201602"));
        QCOMPARE(Periodos::DataTela(QStringLiteral("2016-03-05 00:00:00")),
                 QStringLiteral("05/03/2016"));
        // A NULL date shows as empty text, as in the closing date of an open period.
        QCOMPARE(Periodos::DataTela(QVariant()), QString());
    }

    void movimentosDoMaisNovo()
    {
        // Put in as 1, 3, 2, so neither the order of insertion nor its reverse would pass for
        // newest first.
        periodo(QStringLiteral("201601"), Periodos::Fechado, QStringLiteral("2016-03-01 00:00:00"));
        periodo(QStringLiteral("201603"), Periodos::Aberto);
        periodo(QStringLiteral("201602"), Periodos::Fechado, QStringLiteral("2016-05-02 00:00:00"),
                QStringLiteral("2016-06-01 00:00:00"), QStringLiteral("ajuste"));
        MatrizGrid m;
        Periodos::PreencheMatriz(Periodos::Movimentos(banco()), m);
        QCOMPARE(m.quantidadeLinhas(), 3);
        // The columns are period, opening, state, closing and reopening. Rows count from 1, and
        // missing dates are empty cells. The reason for reopening is not among them.
        QCOMPARE(m.linha(1), (QVariantList{"03/2016", "04/01/2016", "ABERTO", "", ""}));
        QCOMPARE(m.linha(2),
                 (QVariantList{"02/2016", "04/01/2016", "FECHADO", "02/05/2016", "01/06/2016"}));
        // texto takes the column first and the row second: column 0 of row 3 is the oldest period.
        QCOMPARE(m.texto(0, 3), QStringLiteral("01/2016"));
    }

    // --- The next period ---

    void proximoPeriodo_data()
    {
        QTest::addColumn<QStringList>("existentes");
        QTest::addColumn<QString>("esperado"); // empty: none can be opened
        // With nothing stored for 2016 the answer is 201601, both for an empty table and for one
        // that ends at 201506.
        QTest::newRow("empty table") << QStringList{} << "201601";
        QTest::newRow("after the second") << QStringList{"201601", "201602"} << "201603";
        QTest::newRow("last year's only") << QStringList{"201505", "201506"} << "201601";
        // The sixth period is the last of the year, and the search does not roll over from 201606
        // to 201701.
        QTest::newRow("sixth") << QStringList{"201605", "201606"} << "";
    }
    void proximoPeriodo()
    {
        QFETCH(QStringList, existentes);
        QFETCH(QString, esperado);
        // All are stored as closed, so the result depends on the keys and not on a period left
        // open.
        for (const QString& b : existentes)
            periodo(b, Periodos::Fechado);
        const std::optional<Bimestre> p = Periodos::ProximoPeriodo(banco());
        // No period is turned into an empty string, so that both outcomes fit one comparison.
        QCOMPARE(p ? p->chave() : QString(), esperado);
    }

    // The sixth period ends the year whatever its state; the data rows above cover it closed.
    void sextoAbertoTambemRecusa()
    {
        periodo(QStringLiteral("201606"), Periodos::Aberto);
        QVERIFY(!Periodos::ProximoPeriodo(banco()));
    }

    // A reopened period counts as not closed, even beside a closed one. An empty table has none.
    void periodoNaoFechado()
    {
        QVERIFY(!Periodos::ExistePeriodoNaoFechado(banco()));
        periodo(QStringLiteral("201601"), Periodos::Fechado);
        QVERIFY(!Periodos::ExistePeriodoNaoFechado(banco()));
        periodo(QStringLiteral("201602"), Periodos::Reaberto);
        QVERIFY(Periodos::ExistePeriodoNaoFechado(banco()));
    }

    // --- Changes of state ---

    void abreGravaAPrimeiraLinha()
    {
        // The day is passed in and not read from the clock, so the stored text, midnight of that
        // day, is known beforehand.
        const QDate hoje(2016, 1, 4);
        Periodos::AbrePeriodo(banco(), Bimestre(2016, 1), hoje);
        const Consulta c = banco().consulta(QStringLiteral("SELECT * FROM tabControleMovimento"));
        QCOMPARE(c.quantidade(), 1);
        QCOMPARE(c.texto(QStringLiteral("BimReferencia")), QStringLiteral("201601"));
        QCOMPARE(c.texto(QStringLiteral("Situacao")), QStringLiteral("ABERTO"));
        QCOMPARE(c.texto(QStringLiteral("DataAbertura")), QStringLiteral("2016-01-04 00:00:00"));
        // The unset fields have to be NULL, which an empty string would not satisfy.
        QVERIFY(c.nulo(QStringLiteral("DataFechamento")));
        QVERIFY(c.nulo(QStringLiteral("DataReabertura")));
        QVERIFY(c.nulo(QStringLiteral("MotivoReabertura")));
    }

    // The source is looked up for each table apart: the nearest earlier period with a row there.
    // For 201604, Informacao and Preenchimento come from 201602, since 201603 has no persons, and
    // Contabilidade goes back to 201601.
    void abreCopiaOsResponsaveis()
    {
        periodo(QStringLiteral("201601"), Periodos::Fechado);
        periodo(QStringLiteral("201602"), Periodos::Fechado);
        periodo(QStringLiteral("201603"), Periodos::Fechado);
        responsavel(Informacao, QStringLiteral("201601"), QStringLiteral("PRIMEIRO"));
        responsavel(Informacao, QStringLiteral("201602"), QStringLiteral("SEGUNDO"));
        responsavel(Preenchimento, QStringLiteral("201602"), QStringLiteral("PREENCHE"));
        contador(QStringLiteral("201601"), QStringLiteral("CONTADOR"), {});
        Periodos::AbrePeriodo(banco(), Bimestre(2016, 4), QDate(2016, 7, 1));
        QCOMPARE(nomes(Informacao, QStringLiteral("201604")), QStringList{"SEGUNDO"});
        QCOMPARE(nomes(Preenchimento, QStringLiteral("201604")), QStringList{"PREENCHE"});
        QCOMPARE(nomes(Contabilidade, QStringLiteral("201604")), QStringList{"CONTADOR"});
    }

    // The period and its persons go in together.
    void copiaQueFalhaDesfazAAbertura()
    {
        // Three tables take part: the new period's row, a person that could be copied, and an
        // accountant whose copy is refused.
        periodo(QStringLiteral("201601"), Periodos::Fechado);
        responsavel(Informacao, QStringLiteral("201601"), QStringLiteral("CHEFE"));
        contador(QStringLiteral("201601"), QStringLiteral("CONTADOR"), {});
        // Set after the source rows are in, because it would refuse those as well.
        recusaInclusao(Contabilidade);
        try {
            Periodos::AbrePeriodo(banco(), Bimestre(2016, 2), QDate(2016, 3, 1));
            // QFAIL marks the test as failed and returns, so a missing exception cannot pass
            // unnoticed.
            QFAIL("the opening went through");
        } catch (const ErroCopiaResponsavel& e) {
            QCOMPARE(e.contexto(), QStringLiteral("Erro ao tentar realizar Importação."));
            QVERIFY(e.descricao().contains(QStringLiteral("inclusão recusada")));
        }
        // A query without rows gives a null value, so this shows that 201602 was not kept.
        QVERIFY(banco()
                    .escalar(QStringLiteral("SELECT 1 FROM tabControleMovimento WHERE "
                                            "BimReferencia = '201602'"))
                    .isNull());
        // Informacao itself refused nothing, so an empty list here means that a copy already made
        // was taken back.
        QVERIFY(nomes(Informacao, QStringLiteral("201602")).isEmpty());
    }

    // A reopened period blocks a new one just as an open one does. The count of 1 shows that the
    // refusal came without adding a row.
    void abreRecusaComOutroAberto()
    {
        periodo(QStringLiteral("201601"), Periodos::Reaberto);
        QVERIFY_THROWS_EXCEPTION(
            Erro, Periodos::AbrePeriodo(banco(), Bimestre(2016, 2), QDate(2016, 3, 1)));
        QCOMPARE(
            banco().escalar(QStringLiteral("SELECT COUNT(*) FROM tabControleMovimento")).toInt(),
            1);
    }

    // Closing sets the state and the closing date. The reopening date and its reason stay, down to
    // the spaces around the reason.
    void fechaMantemReabertura()
    {
        periodo(QStringLiteral("201602"), Periodos::Reaberto, {},
                QStringLiteral("2016-06-01 00:00:00"), QStringLiteral(" motivo "));
        Periodos::FechaPeriodo(banco(), Bimestre(2016, 2), QDate(2016, 6, 10));
        const Consulta c = banco().consulta(QStringLiteral("SELECT * FROM tabControleMovimento"));
        QCOMPARE(c.texto(QStringLiteral("Situacao")), QStringLiteral("FECHADO"));
        QCOMPARE(c.texto(QStringLiteral("DataFechamento")), QStringLiteral("2016-06-10 00:00:00"));
        QCOMPARE(c.texto(QStringLiteral("DataReabertura")), QStringLiteral("2016-06-01 00:00:00"));
        QCOMPARE(c.texto(QStringLiteral("MotivoReabertura")), QStringLiteral(" motivo "));
    }

    void reabreApagaFechamentoEGuardaMotivo()
    {
        periodo(QStringLiteral("201602"), Periodos::Fechado, QStringLiteral("2016-05-02 00:00:00"));
        // A later closed period does not stop 201602 from being reopened; a later open one does,
        // as reabreRecusaComOutroAberto shows.
        periodo(QStringLiteral("201603"), Periodos::Fechado, QStringLiteral("2016-07-02 00:00:00"));
        Periodos::ReabrePeriodo(banco(), Bimestre(2016, 2), QStringLiteral("  erro no 14 "),
                                QDate(2016, 8, 1));
        const Consulta c = banco().consulta(
            QStringLiteral("SELECT * FROM tabControleMovimento WHERE BimReferencia = '201602'"));
        QCOMPARE(c.texto(QStringLiteral("Situacao")), QStringLiteral("REABERTO"));
        // Reopening clears the closing date to NULL and stores the reason as typed, without
        // trimming.
        QVERIFY(c.nulo(QStringLiteral("DataFechamento")));
        QCOMPARE(c.texto(QStringLiteral("DataReabertura")), QStringLiteral("2016-08-01 00:00:00"));
        QCOMPARE(c.texto(QStringLiteral("MotivoReabertura")), QStringLiteral("  erro no 14 "));
    }

    // The refusal must leave the period as it was, so its state is read back.
    void reabreRecusaComOutroAberto()
    {
        periodo(QStringLiteral("201602"), Periodos::Fechado);
        periodo(QStringLiteral("201603"), Periodos::Aberto);
        QVERIFY_THROWS_EXCEPTION(Erro,
                                 Periodos::ReabrePeriodo(banco(), Bimestre(2016, 2),
                                                         QStringLiteral("x"), QDate(2016, 8, 1)));
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT Situacao FROM tabControleMovimento WHERE "
                                             "BimReferencia = '201602'"))
                     .toString(),
                 QStringLiteral("FECHADO"));
    }

    // --- Carry-over of the responsible persons ---

    void primeiroPeriodoNadaCopia()
    {
        // With no persons stored at all, the carry-over raises no error and adds no rows.
        ResponsaveisPeriodo::CopiaResponsaveis(banco(), Bimestre(2016, 1));
        for (const QString& t : {Informacao, Preenchimento, Contabilidade})
            QCOMPARE(banco().escalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)).toInt(), 0);
    }

    // A row already in the period blocks the copy, and false reports that nothing was copied.
    void periodoComLinhaNaoESobrescrito()
    {
        responsavel(Informacao, QStringLiteral("201601"), QStringLiteral("ANTIGO"));
        responsavel(Informacao, QStringLiteral("201602"), QStringLiteral("ATUAL"));
        QVERIFY(!CopiaResponsavelInformacao(banco(), Bimestre(2016, 2)));
        QCOMPARE(nomes(Informacao, QStringLiteral("201602")), QStringList{"ATUAL"});
    }

    // 201602 lies between two periods with persons. The source is the earlier one, 201601,
    // although 201603 is just as near. The copy needs no row in tabControleMovimento, which is
    // empty here.
    void reabrirCopiaDeAntesNuncaDeDepois()
    {
        responsavel(Preenchimento, QStringLiteral("201601"), QStringLiteral("PRIMEIRO"));
        responsavel(Preenchimento, QStringLiteral("201603"), QStringLiteral("TERCEIRO"));
        QVERIFY(CopiaResponsavelPreenchimento(banco(), Bimestre(2016, 2)));
        QCOMPARE(nomes(Preenchimento, QStringLiteral("201602")), QStringList{"PRIMEIRO"});
    }

    // A later period is no substitute for a missing earlier one: the result is false and the table
    // is left as it was.
    void semAnteriorNadaCopia()
    {
        responsavel(Informacao, QStringLiteral("201603"), QStringLiteral("TERCEIRO"));
        QVERIFY(!CopiaResponsavelInformacao(banco(), Bimestre(2016, 2)));
        QVERIFY(nomes(Informacao, QStringLiteral("201602")).isEmpty());
    }

    // The apostrophes would break an SQL text put together from the values. Two sources are
    // stored, and for 201603 the nearer one, 201602, has to win.
    void copiaGuardaValoresETipos()
    {
        contador(QStringLiteral("201601"), QStringLiteral("D'ÁVILA"), {});
        contador(QStringLiteral("201602"), QStringLiteral("O'NEIL"),
                 QStringLiteral("1970-05-20 00:00:00"));
        QVERIFY(CopiaResponsavelContabilidade(banco(), Bimestre(2016, 3)));
        const Consulta c = banco().consulta(QStringLiteral(
            "SELECT * FROM tabResponsavelContabilidade WHERE BimReferencia = '201603'"));
        QCOMPARE(c.texto(QStringLiteral("Nome")), QStringLiteral("O'NEIL"));
        QCOMPARE(c.texto(QStringLiteral("Data_Nascimento")), QStringLiteral("1970-05-20 00:00:00"));
        // contador stored this as NULL, and the copy must not turn it into empty text.
        QVERIFY(c.nulo(QStringLiteral("Email")));
        QCOMPARE(c.texto(QStringLiteral("Complemento")), QStringLiteral("ap 1"));
        QCOMPARE(c.texto(QStringLiteral("UF")), QStringLiteral("RN"));

        // A source without a date of birth gives a row without one.
        banco().executa(QStringLiteral("DELETE FROM tabResponsavelContabilidade WHERE "
                                       "BimReferencia <> '201601'"));
        // The delete above also removed 201603, the copy just made, which would otherwise be the
        // nearest source for 201604. What is left is 201601.
        QVERIFY(CopiaResponsavelContabilidade(banco(), Bimestre(2016, 4)));
        const Consulta d = banco().consulta(QStringLiteral(
            "SELECT * FROM tabResponsavelContabilidade WHERE BimReferencia = '201604'"));
        QCOMPARE(d.texto(QStringLiteral("Nome")), QStringLiteral("D'ÁVILA"));
        QVERIFY(d.nulo(QStringLiteral("Data_Nascimento")));
    }

    // The tables are decided one by one: Preenchimento has its own row for 201602 and keeps it,
    // while the other two are filled from 201601.
    void soAsTabelasSemLinhaSaoCopiadas()
    {
        responsavel(Informacao, QStringLiteral("201601"), QStringLiteral("CHEFE 1"));
        responsavel(Preenchimento, QStringLiteral("201601"), QStringLiteral("PREENCHE 1"));
        contador(QStringLiteral("201601"), QStringLiteral("CONTADOR 1"), {});
        responsavel(Preenchimento, QStringLiteral("201602"), QStringLiteral("PREENCHE 2"));
        ResponsaveisPeriodo::CopiaResponsaveis(banco(), Bimestre(2016, 2));
        QCOMPARE(nomes(Informacao, QStringLiteral("201602")), QStringList{"CHEFE 1"});
        QCOMPARE(nomes(Preenchimento, QStringLiteral("201602")), QStringList{"PREENCHE 2"});
        QCOMPARE(nomes(Contabilidade, QStringLiteral("201602")), QStringList{"CONTADOR 1"});
    }

    // Each table reports a failure with its own text, so the user can tell which copy went wrong.
    void falhaTrazOTextoDaTabela_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("texto");
        QTest::newRow("head") << Informacao
                              << "Erro ao tentar realizar Importação Responsável por Informação.";
        QTest::newRow("filling in")
            << Preenchimento
            << "Erro ao tentar realizar Importação do Responsável por Preenchimento.";
        QTest::newRow("accountant") << Contabilidade << "Erro ao tentar realizar Importação.";
    }
    void falhaTrazOTextoDaTabela()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, texto);
        // The accountant's table has columns that responsavel does not fill in, hence the other
        // helper.
        if (tabela == Contabilidade)
            contador(QStringLiteral("201601"), QStringLiteral("C"), {});
        else
            responsavel(tabela, QStringLiteral("201601"), QStringLiteral("R"));
        // The other two tables have no source row and nothing to copy, so the error has to come
        // from this one.
        recusaInclusao(tabela);
        try {
            ResponsaveisPeriodo::CopiaResponsaveis(banco(), Bimestre(2016, 2));
            QFAIL("the copy went through");
        } catch (const ErroCopiaResponsavel& e) {
            QCOMPARE(e.contexto(), texto);
        }
        QVERIFY(nomes(tabela, QStringLiteral("201602")).isEmpty());
    }
};

// The class is declared in a .cpp file, so the code that moc makes for its Q_OBJECT has to be
// included after it.
VADU_TESTE_NUCLEO(TestePeriodos)
#include "tst_periodos.moc"
