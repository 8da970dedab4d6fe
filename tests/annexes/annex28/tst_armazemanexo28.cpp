/*
 * Exercises the Annex 28 store against a database: inserting, updating and deleting acquisitions,
 * leases, cessions and their vehicles, copying a bimester's rows into the next, and checking
 * records before they are written. The helpers at the top write raw rows or run a store routine
 * the way the window does, turning a failure into a message box and a plain answer. A test then
 * compares three things: that answer, the boxes gathered in m_caixas, and the rows left in the
 * tables. The data-driven tests come in pairs, where the _data slot lists the rows and the slot of
 * the same name runs once per row. Expected texts are compared character by character, so a change
 * of wording, spacing or carriage return in the store shows up here.
 */
#include "annexes/annex28/ArmazemAnexo28.h"
#include "annexes/annex28/ui/frmAnexo28.h"
#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/FixtureAnexos.h"

#include <QDate>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// The box the window shows for a check's own error.
void falhaComCaixa(const QString& contexto, const std::exception& erro)
{
    // Handed as a callback to the record checks, which call it with their own context text when
    // the check itself breaks. Faults merely found in a record don't come this way; they are
    // returned in the result's text.
    MostraErro(contexto, erro);
}

// Ends the items of a check's text, and in an error box parts the routine's own sentence from what
// follows it. The tests cut at the first one to compare just that sentence.
const QChar CR(13);
// Opens the text of a check that ran to its end and found something. A check that broke off on its
// own error returns its items without it.
const QString Cabecalho = QStringLiteral("Por favor, Informe corretamente: ") + QChar(13);
// Valid numbers (check digits agree) and the same numbers with a wrong last digit.
const QString CpfValido = QStringLiteral("52998224725");
// Differs from the valid number in the last digit alone, so a refusal can come only from the check
// digit and not from length or characters.
const QString CpfInvalido = QStringLiteral("52998224724");
const QString CnpjValido = QStringLiteral("11222333000181");
const QString CnpjInvalido = QStringLiteral("11222333000180");

// Writes a row straight into the table, past the store, so that a test's starting state does not
// depend on the routines it is testing. The values follow the table's column order. Amounts are
// whole numbers of ten-thousandths: 1500000000 stands for 150000.00.
void aquisicao(int id, const QString& bim, const QString& processo)
{
    banco().executa(QStringLiteral("INSERT INTO tabAnexo28Aquisicao VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    {id, bim, processo, CnpjValido, QStringLiteral("Revenda Ltda"),
                     QStringLiteral("2016-02-10 00:00:00"), qint64(1500000000)});
}

// The three dates are contract, start and end, in that order. The amount 123456789 is 12345.6789,
// finer than a cent. The party number is a CPF here, whereas the acquisitions carry a CNPJ.
void locacao(int id, const QString& bim, const QString& processo)
{
    banco().executa(
        QStringLiteral("INSERT INTO tabAnexo28Locacao VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {id, bim, processo, CpfValido, QStringLiteral("Locadora"),
         QStringLiteral("2016-01-02 00:00:00"), QStringLiteral("2016-01-05 00:00:00"),
         QStringLiteral("2016-12-31 00:00:00"), qint64(123456789)});
}

// Unlike the other two origins, the party number is stored with its punctuation and the last
// column, the end of the cession, is null. The copy tests rely on both arriving unchanged.
void cessao(int id, const QString& bim, const QString& processo)
{
    banco().executa(QStringLiteral("INSERT INTO tabAnexo28Cessao VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    {id, bim, processo, QStringLiteral("11.222.333/0001-81"),
                     QStringLiteral("Secretaria Cedente"), QStringLiteral("2016-01-01 00:00:00"),
                     QVariant()});
}

// The process number is built from the origin id, so idOrigem 7 gives "P-7". It deliberately need
// not match the origin row's own process, which lets a test see whether the vehicle's value was
// kept. The remaining columns are fixed: species 1, type 2, make 3, year 2014, fuel 1, tank 55.5,
// category 2.
void veiculo(int id, int idOrigem, const QString& bim, int situacao, const QString& placa)
{
    banco().executa(QStringLiteral("INSERT INTO tabAnexo28Veiculo VALUES (?, ?, ?, ?, ?, 1, 2, 3, "
                                   "'2014', ?, '00123456789', 1, 55.5, 2)"),
                    {id, idOrigem, bim, situacao, QStringLiteral("P-%1").arg(idOrigem), placa});
}

// Takes the day first, the reverse of QDate: d(2, 1) is 2 January 2016, stored as "2016-01-02
// 00:00:00".
QDate d(int dia, int mes, int ano = 2016)
{
    return QDate(ano, mes, dia);
}

// The store's routines as the window runs them: a failure shows the window's error
// box; each answers whether it wrote.
template <typename F> bool Roda(F&& rotina)
{
    // Only the store's own failure type is caught. Another exception passes through and breaks the
    // test, so an unexpected error cannot be mistaken for a refusal.
    try {
        rotina();
        return true;
    } catch (const FalhaArmazem28& f) {
        MostraFalhaArmazem28(f);
        return false;
    }
}

// An origin's delete: the notice of one that vehicles point at, as the window shows it.
template <typename F> bool RodaExclusao(F&& rotina)
{
    // A delete has three outcomes. An exception has already shown its error box inside Roda; an
    // empty text means the row was deleted; a text is the reason for refusing, shown here as a
    // plain notice. The last two differ in icon, which excluiOrigem checks.
    QString recusa;
    if (!Roda([&] { recusa = rotina(); })) return false;
    if (recusa.isEmpty()) return true;
    MostraMensagem(recusa);
    return false;
}

// The three import routines share one signature, so a test passes the one it wants as a pointer.
// The session supplies both the database and the open bimester, which is the target of the copy
// and not its source.
ResultadoCopiaAnexo28 Copia(const Sessao& s,
                            ResultadoCopiaAnexo28 (*copia)(const Banco&, const Bimestre&))
{
    ResultadoCopiaAnexo28 r;
    // A failed copy answers with ok false in a fresh result, so no counts from a half-done copy
    // reach the test.
    if (!Roda([&] { r = copia(s.banco, s.periodo); })) return ResultadoCopiaAnexo28{false};
    return r;
}

std::optional<Consulta> Localiza(qint64 idOrigem, const Bimestre& periodo, int situacao)
{
    // An empty optional means that the search failed and its box was shown. A search that finds
    // nothing still returns a Consulta, so the two cases stay apart.
    std::optional<Consulta> c;
    if (!Roda([&] { c = LocalizaVeiculosOrigem(banco(), idOrigem, periodo, situacao); }))
        return std::nullopt;
    return c;
}

// The argument is in cents despite the name: reais(258075) is 2580.75.
Moeda reais(qint64 centavos)
{
    return Moeda::deCentavos(centavos);
}

// A vehicle whose every field passes.
VeiculoAnexo28 veiculoValido()
{
    // The starting point for the vehicle checks: a case changes one or two fields, so the message
    // it gets can be traced to them. The designated initialisers must follow the order in which
    // the struct declares its fields, so reordering the struct breaks this. The same order applies
    // to the plain brace lists given to InsereVeiculo and AtualizaVeiculo below.
    return {.id = 1,
            .idOrigem = 2,
            .bimReferencia = QStringLiteral("201603"),
            .situacao = 1,
            .processoOrigem = QStringLiteral("0012"),
            .idEspecie = 1,
            .idTipo = 2,
            .idMarcaModelo = 3,
            .anoFabricacao = QStringLiteral("2014"),
            .placa = QStringLiteral("ABC1234"),
            .renavam = QStringLiteral("00123456789"),
            .idCombustivel = 1,
            .tanque = 50,
            .idCategoria = 2};
}

// The same with its year of manufacture changed.
VeiculoAnexo28 veiculoComAno(const QString& ano)
{
    // Takes the year as text because the record holds it so, which is what allows cases such as
    // "0,5" or "20l4".
    VeiculoAnexo28 v = veiculoValido();
    v.anoFabricacao = ano;
    return v;
}

// The amount is an explicit zero and the record still passes. A default-built record, on the other
// hand, is reported as lacking its amount, so "zero" and "not given" are different states of this
// field.
const AquisicaoAnexo28 AquisicaoValida{.id = 1,
                                       .bimReferencia = QStringLiteral("201603"),
                                       .processoOrigem = QStringLiteral("12/2016"),
                                       .cnpj = CnpjValido,
                                       .nomeContratado = QStringLiteral("Revenda"),
                                       .dataAquisicao = QDate(2016, 3, 5),
                                       .valorAquisicao = Moeda()};
// The field named cnpj holds a CPF here, since the party may be identified by either number.
const LocacaoAnexo28 LocacaoValida{.id = 1,
                                   .bimReferencia = QStringLiteral("201603"),
                                   .processoOrigem = QStringLiteral("L-1"),
                                   .cnpj = CpfValido,
                                   .nomeLocatario = QStringLiteral("Locadora"),
                                   .dataContrato = QDate(2016, 2, 1),
                                   .inicioLocacao = QDate(2016, 2, 2),
                                   .terminoLocacao = QDate(2016, 12, 31),
                                   .valorLocacao = Moeda::deCentavos(100)};
// The number carries its punctuation, so this valid record also proves that the check looks past
// dots and dashes.
const CessaoAnexo28 CessaoValida{.id = 1,
                                 .bimReferencia = QStringLiteral("201603"),
                                 .processoOrigem = QStringLiteral("C-1"),
                                 .cnpjCedente = QStringLiteral("529.982.247-25"),
                                 .orgaoCedente = QStringLiteral("Cedente"),
                                 .inicioCessao = QDate(2016, 2, 1),
                                 .terminoCessao = QDate(2016, 12, 31)};

} // namespace

// Qt needs these declarations to carry the structs in QVariant, and so in the columns and QFETCH
// of the data tests. They have to stand at global scope, outside the unnamed namespace, and before
// the first addColumn that names the type.
Q_DECLARE_METATYPE(VeiculoAnexo28)
Q_DECLARE_METATYPE(AquisicaoAnexo28)
Q_DECLARE_METATYPE(LocacaoAnexo28)
Q_DECLARE_METATYPE(CessaoAnexo28)

namespace {

} // namespace

// Holds the tests as private slots, which Qt Test finds and runs by itself. The database, the
// session with its open bimester and the recorder of message boxes come from the fixture base, and
// the tests reach them as banco(), m_sessao and m_caixas. Because that state is shared, a test
// must leave nothing behind that init() does not set up again.
class TstAnexo28 : public QObject, protected FixtureAnexos
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test and is paired with cleanupTestCase, so the tests work on one
    // database and not on one each.
    void initTestCase() { criaBanco(); }
    void cleanupTestCase() { removeBanco(); }

    // Runs before each test, and before each row of a data test. The tests count rows in these
    // four tables as if they began empty, and expect 201603 as the open bimester, which makes
    // 201602 the source of a copy.
    void init()
    {
        preparaTeste(
            {"tabAnexo28Aquisicao", "tabAnexo28Locacao", "tabAnexo28Cessao", "tabAnexo28Veiculo"},
            QStringLiteral("201603"));
    }
    void cleanup() { terminaTeste(); }

    // --- Store ---

    void insereConverteDatasEValores()
    {
        // Inserts one record of each kind through the store and then reads the raw columns, so the
        // conversion is checked against what is stored and not against the store's own reading.
        // The brace lists are positional and follow the field order of the structs.
        QVERIFY(Roda([&] {
            InsereAquisicao(banco(),
                            {7, QStringLiteral("201603"), QStringLiteral("0012/2016"), CnpjValido,
                             QStringLiteral("Revenda Ltda"), d(5, 3), reais(258075)});
        }));
        QVERIFY(Roda([&] {
            InsereLocacao(banco(),
                          {7, QStringLiteral("201603"), QStringLiteral("L-1"), CpfValido,
                           QStringLiteral("Locadora"), d(1, 2), d(2, 2), d(31, 12), reais(1)});
        }));
        // An invalid QDate stands for an end of cession that was left empty; it must be stored as
        // null and not as some date text.
        QVERIFY(Roda([&] {
            InsereCessao(banco(), {7, QStringLiteral("201603"), QStringLiteral("C-1"),
                                   QStringLiteral("11.222.333/0001-81"), QStringLiteral("Cedente"),
                                   d(1, 1), QDate()});
        }));
        QVERIFY(Roda([&] {
            InsereVeiculo(banco(), {3, 7, QStringLiteral("201603"), 2, QStringLiteral("L-1"), 1, 2,
                                    3, QStringLiteral("2014"), QStringLiteral("ABC1234"),
                                    QStringLiteral("00123456789"), 4, 55.5, 5});
        }));
        // Success is silent: the four inserts must not have shown a box.
        QCOMPARE(m_caixas->caixas.size(), 0);

        // The date gains a midnight time, and the amount is scaled by a hundred from cents: 258075
        // cents becomes 25807500 ten-thousandths.
        QCOMPARE(linha(QStringLiteral("SELECT * FROM tabAnexo28Aquisicao")),
                 (QVariantList{7, QStringLiteral("201603"), QStringLiteral("0012/2016"), CnpjValido,
                               QStringLiteral("Revenda Ltda"),
                               QStringLiteral("2016-03-05 00:00:00"), qint64(25807500)}));
        // One cent is stored as 100, the smallest whole-cent amount, which would show a loss of
        // scale at once.
        QCOMPARE(linha(QStringLiteral("SELECT * FROM tabAnexo28Locacao")),
                 (QVariantList{7, QStringLiteral("201603"), QStringLiteral("L-1"), CpfValido,
                               QStringLiteral("Locadora"), QStringLiteral("2016-02-01 00:00:00"),
                               QStringLiteral("2016-02-02 00:00:00"),
                               QStringLiteral("2016-12-31 00:00:00"), qint64(100)}));
        // The first six columns are compared by value and the seventh is asked about separately,
        // since what matters there is that it is null.
        const QVariantList c = linha(QStringLiteral("SELECT * FROM tabAnexo28Cessao"));
        QCOMPARE(c.mid(0, 6),
                 (QVariantList{7, QStringLiteral("201603"), QStringLiteral("C-1"),
                               QStringLiteral("11.222.333/0001-81"), QStringLiteral("Cedente"),
                               QStringLiteral("2016-01-01 00:00:00")}));
        QVERIFY(c.at(6).isNull());
        QCOMPARE(linha(QStringLiteral("SELECT * FROM tabAnexo28Veiculo")),
                 (QVariantList{3, 7, QStringLiteral("201603"), 2, QStringLiteral("L-1"), 1, 2, 3,
                               QStringLiteral("2014"), QStringLiteral("ABC1234"),
                               QStringLiteral("00123456789"), 4, 55.5, 5}));
    }

    void atualizaEscreveSoAsColunasDoRegistro()
    {
        // Shows that an update leaves alone the columns that tie a row to its place: bimester and
        // process for the origins, and for a vehicle also its origin and situation. The records
        // passed in carry different values for these on purpose.
        aquisicao(7, QStringLiteral("201602"), QStringLiteral("A-7"));
        cessao(4, QStringLiteral("201602"), QStringLiteral("C-4"));
        veiculo(9, 7, QStringLiteral("201602"), 1, QStringLiteral("AAA1111"));

        QVERIFY(Roda([&] {
            AtualizaAquisicao(banco(),
                              {7, QStringLiteral("201603"), QStringLiteral("OUTRO"), CpfValido,
                               QStringLiteral("Novo Nome"), d(1, 3), reais(100000)});
        }));
        // The bimester stays 201602 and the process stays A-7, although the record said 201603 and
        // OUTRO. The party, name, date and amount did change, with 100000 cents stored as
        // 10000000.
        QCOMPARE(linha(QStringLiteral("SELECT * FROM tabAnexo28Aquisicao")),
                 (QVariantList{7, QStringLiteral("201602"), QStringLiteral("A-7"), CpfValido,
                               QStringLiteral("Novo Nome"), QStringLiteral("2016-03-01 00:00:00"),
                               qint64(10000000)}));

        // The ceding party's number is written like the other kinds' parties.
        QVERIFY(Roda([&] {
            AtualizaCessao(banco(), {4, QStringLiteral("201603"), QStringLiteral("OUTRO"),
                                     CpfValido, QStringLiteral("Nova Cedente"), d(2, 1), d(30, 6)});
        }));
        QCOMPARE(
            linha(QStringLiteral("SELECT * FROM tabAnexo28Cessao")),
            (QVariantList{4, QStringLiteral("201602"), QStringLiteral("C-4"), CpfValido,
                          QStringLiteral("Nova Cedente"), QStringLiteral("2016-01-02 00:00:00"),
                          QStringLiteral("2016-06-30 00:00:00")}));

        // Origin 99, situation 3, the new bimester and the new process must all be ignored; only
        // the fields from species to category may reach the row.
        QVERIFY(Roda([&] {
            AtualizaVeiculo(banco(), {9, 99, QStringLiteral("201603"), 3, QStringLiteral("OUTRO"),
                                      5, 6, 7, QStringLiteral("2015"), QStringLiteral("BBB2222"),
                                      QStringLiteral("999"), 8, 40, 9});
        }));
        // The process is still "P-7", the value that veiculo() built from origin id 7.
        QCOMPARE(linha(QStringLiteral("SELECT * FROM tabAnexo28Veiculo")),
                 (QVariantList{9, 7, QStringLiteral("201602"), 1, QStringLiteral("P-7"), 5, 6, 7,
                               QStringLiteral("2015"), QStringLiteral("BBB2222"),
                               QStringLiteral("999"), 8, 40.0, 9}));

        // An id that no longer exists: nothing changes, and that is no failure.
        QVERIFY(Roda([&] {
            AtualizaLocacao(banco(), {55, QString(), QString(), CpfValido, QStringLiteral("X"),
                                      d(1, 1), d(1, 1), d(1, 1), reais(100)});
        }));
        QVERIFY(Roda([&] { ExcluiVeiculo(banco(), 55); }));
        // The table is still empty, so updating a missing id did not turn into an insert.
        QCOMPARE(conta(QStringLiteral("tabAnexo28Locacao")), 0);
        QCOMPARE(conta(QStringLiteral("tabAnexo28Veiculo")), 1);
        QCOMPARE(m_caixas->caixas.size(), 0);
    }

    void linhaSemIdERecusada_data()
    {
        // Each row carries a routine to be run later, in the test body, once init() has prepared
        // the tables. The lambdas therefore capture nothing and build their record when called.
        QTest::addColumn<Rotina>("rotina");
        QTest::addColumn<QString>("texto");
        QTest::newRow("aquisição sem id") << Rotina([] {
            AquisicaoAnexo28 a = AquisicaoValida;
            a.id = 0;
            return Roda([&] { InsereAquisicao(banco(), a); });
        }) << QStringLiteral("Erro ao tentar Inserir Dados da Aquisição no Banco de Dados.");
        QTest::newRow("cessão sem id") << Rotina([] {
            CessaoAnexo28 c = CessaoValida;
            c.id = 0;
            return Roda([&] { InsereCessao(banco(), c); });
        }) << QStringLiteral("Erro ao tentar Inserir Dados da Cessão no Banco de Dados.");
        // For a vehicle a zero in the situation or in the origin is refused just like a zero id:
        // without them the row would belong to no acquisition, lease or cession.
        QTest::newRow("veículo sem situação") << Rotina([] {
            VeiculoAnexo28 v = veiculoValido();
            v.situacao = 0;
            return Roda([&] { InsereVeiculo(banco(), v); });
        }) << QStringLiteral("Erro ao tentar Inserir Dados do Veiculo no Banco de Dados.");
        QTest::newRow("veículo sem origem") << Rotina([] {
            VeiculoAnexo28 v = veiculoValido();
            v.idOrigem = 0;
            return Roda([&] { InsereVeiculo(banco(), v); });
        }) << QStringLiteral("Erro ao tentar Inserir Dados do Veiculo no Banco de Dados.");
        // An update with id zero is an error, whereas an update with an id that merely isn't in
        // the table passes quietly, as the test above shows.
        QTest::newRow("atualização sem id") << Rotina([] {
            VeiculoAnexo28 v = veiculoValido();
            v.id = 0;
            return Roda([&] { AtualizaVeiculo(banco(), v); });
        }) << QStringLiteral("Erro ao tentar Atualizar Dados do Veiculo no Banco de Dados.");
    }
    void linhaSemIdERecusada()
    {
        QFETCH(Rotina, rotina);
        QFETCH(QString, texto);
        // Taken before the call so that the comparison afterwards shows that the refused record
        // left no row, whatever the tables held.
        const qint64 antes = conta(QStringLiteral("tabAnexo28Aquisicao")) +
                             conta(QStringLiteral("tabAnexo28Veiculo"));
        QVERIFY(!rotina());
        QCOMPARE(m_caixas->caixas.size(), 1);
        // Only the part before the first carriage return is compared. What follows it depends on
        // the error behind the failure.
        QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0), texto);
        QCOMPARE(m_caixas->ultima().icone, Icone::Critico);
        QCOMPARE(conta(QStringLiteral("tabAnexo28Aquisicao")) +
                     conta(QStringLiteral("tabAnexo28Veiculo")),
                 antes);
        // The cession row is covered here; nothing in this test writes a lease, so both tables
        // must be empty.
        QCOMPARE(conta(QStringLiteral("tabAnexo28Locacao")) +
                     conta(QStringLiteral("tabAnexo28Cessao")),
                 0);
    }

    void idRepetidoERecusado()
    {
        // The existing row is in 201601 and the new record in 201603, yet id 1 is refused. Ids are
        // thus unique over the whole table and not within a bimester, which is why a copy has to
        // number its rows anew.
        aquisicao(1, QStringLiteral("201601"), QStringLiteral("A-1"));
        QVERIFY(!Roda([&] { InsereAquisicao(banco(), AquisicaoValida); }));
        QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0),
                 QStringLiteral("Erro ao tentar Inserir Dados da Aquisição no Banco de Dados."));
        // The old bimester is still there, so the insert did not replace the row that held the id.
        QCOMPARE(linha(QStringLiteral("SELECT BimReferencia FROM tabAnexo28Aquisicao")),
                 (QVariantList{QStringLiteral("201601")}));
    }

    void excluiOrigem_data()
    {
        // The three kinds of origin number their rows separately, so id 7 can exist in each. A
        // vehicle belongs to the origin whose kind equals its situation: 1 acquisition, 2 lease, 3
        // cession. The rows pair these kinds to show that only a vehicle of the same kind blocks a
        // delete.
        QTest::addColumn<int>("situacaoOrigem");
        QTest::addColumn<int>("situacaoVeiculo");
        QTest::addColumn<QString>("bimVeiculo");
        QTest::addColumn<bool>("excluida");
        QTest::addColumn<QString>("aviso");
        const QString aq = QStringLiteral("Existem veiculos relacionados com a Aquisição.");
        const QString lo = QStringLiteral("Existem veiculos relacionados com a Locação.");
        const QString ce = QStringLiteral("Existem veiculos relacionados com a Cessão.");
        QTest::newRow("aquisição com veículo") << 1 << 1 << "201603" << false << aq;
        // The vehicle's bimester plays no part: one from 201506 still holds back an origin of
        // 201603.
        QTest::newRow("aquisição, veículo de outro período") << 1 << 1 << "201506" << false << aq;
        // The vehicle points at id 7 but with situation 2, so it belongs to lease 7, and
        // acquisition 7 may go without a notice.
        QTest::newRow("aquisição 7, locação 7 com veículo") << 1 << 2 << "201603" << true << "";
        QTest::newRow("locação com veículo") << 2 << 2 << "201601" << false << lo;
        QTest::newRow("locação 7, cessão 7 com veículo") << 2 << 3 << "201603" << true << "";
        QTest::newRow("cessão com veículo") << 3 << 3 << "201603" << false << ce;
        QTest::newRow("cessão 7, aquisição 7 com veículo") << 3 << 1 << "201603" << true << "";
    }
    void excluiOrigem()
    {
        QFETCH(int, situacaoOrigem);
        QFETCH(int, situacaoVeiculo);
        QFETCH(QString, bimVeiculo);
        QFETCH(bool, excluida);
        QFETCH(QString, aviso);
        // Puts an origin with id 7 in each of the three tables, so that a delete matching on the
        // id alone would run into the wrong kind of vehicle.
        aquisicao(7, QStringLiteral("201603"), QStringLiteral("A-7"));
        locacao(7, QStringLiteral("201603"), QStringLiteral("L-7"));
        cessao(7, QStringLiteral("201603"), QStringLiteral("C-7"));
        veiculo(1, 7, bimVeiculo, situacaoVeiculo, QStringLiteral("ABC1234"));
        // Situations start at 1 and the list at 0, so situation 2 picks index 1, the lease table.
        const QString tabela =
            QStringList{QStringLiteral("tabAnexo28Aquisicao"), QStringLiteral("tabAnexo28Locacao"),
                        QStringLiteral("tabAnexo28Cessao")}
                .at(situacaoOrigem - 1);
        bool r = false;
        switch (situacaoOrigem) {
        case 1:
            r = RodaExclusao([&] { return ExcluiAquisicao(banco(), 7); });
            break;
        case 2:
            r = RodaExclusao([&] { return ExcluiLocacao(banco(), 7); });
            break;
        default:
            r = RodaExclusao([&] { return ExcluiCessao(banco(), 7); });
            break;
        }
        // The answer, the origin's row and the vehicle's row are checked apart: a refused delete
        // must keep the origin, and an allowed one must not take the other kind's vehicle with it.
        QCOMPARE(r, excluida);
        QCOMPARE(conta(tabela), excluida ? 0 : 1);
        QCOMPARE(conta(QStringLiteral("tabAnexo28Veiculo")), 1);
        if (excluida) {
            QCOMPARE(m_caixas->caixas.size(), 0);
        } else {
            // A refusal is one notice with the information icon, in contrast with the critical
            // icon of a database failure.
            QCOMPARE(m_caixas->textos(), QStringList{aviso});
            QCOMPARE(m_caixas->ultima().icone, Icone::Informacao);
        }
    }

    void excluiVeiculoDeixaAOrigem()
    {
        // Deletes in the order a user has to follow, the vehicle first and the origin after it.
        // Removing the vehicle must not carry the origin along.
        aquisicao(7, QStringLiteral("201603"), QStringLiteral("A-7"));
        veiculo(1, 7, QStringLiteral("201603"), 1, QStringLiteral("ABC1234"));
        QVERIFY(Roda([&] { ExcluiVeiculo(banco(), 1); }));
        QCOMPARE(conta(QStringLiteral("tabAnexo28Veiculo")), 0);
        QCOMPARE(conta(QStringLiteral("tabAnexo28Aquisicao")), 1);
        // Without vehicles the origin can go.
        QVERIFY(RodaExclusao([&] { return ExcluiAquisicao(banco(), 7); }));
        QCOMPARE(conta(QStringLiteral("tabAnexo28Aquisicao")), 0);
    }

    void falhaDoBancoMostraOTextoDaRotina_data()
    {
        // For each store routine, names the table to take away and the sentence its box must open
        // with. The sentence belongs to the routine and not to the table, so two rows may remove
        // different tables and expect the same text.
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<Rotina>("rotina");
        QTest::addColumn<QString>("texto");
        const QString aq = QStringLiteral("tabAnexo28Aquisicao");
        const QString lo = QStringLiteral("tabAnexo28Locacao");
        const QString ce = QStringLiteral("tabAnexo28Cessao");
        const QString ve = QStringLiteral("tabAnexo28Veiculo");
        // Turns the accented literals, which are UTF-8 in the source, into QString, the type the
        // column was declared with; a bare literal would not match it.
        auto t = [](const char* s) { return QString::fromUtf8(s); };
        // The id is set to 1 because a zero id ends in the same sentence, and then the row would
        // pass without the missing table having been the cause.
        QTest::newRow("InsereAquisicao")
            << aq << Rotina([] { return Roda([&] { InsereAquisicao(banco(), {.id = 1}); }); })
            << t("Erro ao tentar Inserir Dados da Aquisição no Banco de Dados.");
        QTest::newRow("AtualizaAquisicao")
            << aq << Rotina([] { return Roda([&] { AtualizaAquisicao(banco(), {.id = 1}); }); })
            << t("Erro ao tentar Atualizar Dados da Aquisição no Banco de Dados.");
        QTest::newRow("ExcluiAquisicao") << aq << Rotina([] {
            return RodaExclusao([&] { return ExcluiAquisicao(banco(), 1); });
        }) << t("Erro ao tentar Excluir Dados da Aquisição no Banco de Dados.");
        // Here the vehicle table is missing and the acquisition table is present. The delete has
        // to look for related vehicles, and when it cannot, it must fail and not treat the origin
        // as free of them.
        QTest::newRow("ExcluiAquisicao sem veículos") << ve << Rotina([] {
            return RodaExclusao([&] { return ExcluiAquisicao(banco(), 1); });
        }) << t("Erro ao tentar Excluir Dados da Aquisição no Banco de Dados.");
        QTest::newRow("InsereLocacao")
            << lo << Rotina([] { return Roda([&] { InsereLocacao(banco(), {.id = 1}); }); })
            << t("Erro ao tentar Inserir Dados da Locação no Banco de Dados.");
        QTest::newRow("AtualizaLocacao")
            << lo << Rotina([] { return Roda([&] { AtualizaLocacao(banco(), {.id = 1}); }); })
            << t("Erro ao tentar Atualizar Dados da Locação no Banco de Dados.");
        QTest::newRow("ExcluiLocacao")
            << lo << Rotina([] { return RodaExclusao([&] { return ExcluiLocacao(banco(), 1); }); })
            << t("Erro ao tentar Delete Dados da Locação no Banco de Dados.");
        QTest::newRow("InsereCessao")
            << ce << Rotina([] { return Roda([&] { InsereCessao(banco(), {.id = 1}); }); })
            << t("Erro ao tentar Inserir Dados da Cessão no Banco de Dados.");
        QTest::newRow("AtualizaCessao")
            << ce << Rotina([] { return Roda([&] { AtualizaCessao(banco(), {.id = 1}); }); })
            << t("Erro ao tentar Atualizar Dados da Cessão no Banco de Dados.");
        QTest::newRow("ExcluiCessao")
            << ce << Rotina([] { return RodaExclusao([&] { return ExcluiCessao(banco(), 1); }); })
            << t("Erro ao tentar Excluir Dados da Cessão no Banco de Dados.");
        // Needs a full record, since an insert without origin or situation is refused with this
        // same text.
        QTest::newRow("InsereVeiculo")
            << ve << Rotina([] { return Roda([&] { InsereVeiculo(banco(), veiculoValido()); }); })
            << t("Erro ao tentar Inserir Dados do Veiculo no Banco de Dados.");
        QTest::newRow("AtualizaVeiculo")
            << ve << Rotina([] { return Roda([&] { AtualizaVeiculo(banco(), veiculoValido()); }); })
            << t("Erro ao tentar Atualizar Dados do Veiculo no Banco de Dados.");
        QTest::newRow("ExcluiVeiculo")
            << ve << Rotina([] { return Roda([&] { ExcluiVeiculo(banco(), 1); }); })
            << t("Erro ao tentar Excluir Dados do Veiculo no Banco de Dados.");
    }
    void falhaDoBancoMostraOTextoDaRotina()
    {
        QFETCH(QString, tabela);
        QFETCH(Rotina, rotina);
        QFETCH(QString, texto);
        {
            // The inner block keeps the table away just for the call, so that the comparisons
            // below, and the tests after this one, run with the table back in place.
            TabelaAusente fora(tabela);
            QVERIFY(!rotina());
        }
        // One box and no more: a failure must not be reported twice on its way up to the window.
        QCOMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0), texto);
        QCOMPARE(m_caixas->ultima().icone, Icone::Critico);
    }

    // --- Copy from the previous bimester ---

    void bimestreAnterior_data()
    {
        // The key is the year followed by a two-digit bimester from 01 to 06. Stepping back from
        // 201601 has to change the year and land on 201506; treating the key as a plain number
        // would give 201600.
        QTest::addColumn<QString>("aberto");
        QTest::addColumn<QString>("anterior");
        QTest::newRow("primeiro do ano") << "201601"
                                         << "201506";
        QTest::newRow("quarto") << "201604"
                                << "201603";
        QTest::newRow("sexto") << "201606"
                               << "201605";
    }
    void bimestreAnterior()
    {
        QFETCH(QString, aberto);
        QFETCH(QString, anterior);
        QCOMPARE(Bimestre::DaChave(aberto).anterior().chave(), anterior);
    }

    void copiaAquisicoesComSeusVeiculos()
    {
        // Sets up rows that must be copied next to rows that must not. With 201603 open, the
        // source is 201602: acquisitions 4 and 9 with vehicles 10, 11 and 12. The others each miss
        // one condition: kind, period or an existing origin.
        const QString anterior = QStringLiteral("201602");
        aquisicao(20, QStringLiteral("201601"), QStringLiteral("A-20")); // largest id
        aquisicao(4, anterior, QStringLiteral("A-4"));
        aquisicao(9, anterior, QStringLiteral("A-9"));
        veiculo(50, 1, QStringLiteral("201601"), 1, QStringLiteral("MAIOR50")); // largest id
        veiculo(10, 4, anterior, 1, QStringLiteral("AAA0001"));
        veiculo(11, 4, anterior, 1, QStringLiteral("AAA0002"));
        veiculo(12, 9, anterior, 1, QStringLiteral("AAA0003"));
        veiculo(13, 4, anterior, 2, QStringLiteral("LOC0004"));                 // a lease's vehicle
        veiculo(14, 4, QStringLiteral("201601"), 1, QStringLiteral("OUT0005")); // other period
        veiculo(15, 33, anterior, 1, QStringLiteral("SEM0006")); // its origin is missing

        // The copies are numbered after the largest id in the table, whichever bimester holds it.
        // Acquisition 20 sits in 201601, so 4 becomes 21 and 9 becomes 22; vehicle 50 makes the
        // first copied vehicle 51.
        const ResultadoCopiaAnexo28 r = Copia(m_sessao, &ImportaAquisicoesBimestreAnterior);
        QVERIFY(r.ok);
        QCOMPARE(r.origensCopiadas, 2);
        QCOMPARE(r.veiculosCopiados, 3);
        QCOMPARE(r.origensJaExistentes, 0);
        QCOMPARE(m_caixas->caixas.size(), 0);

        // Only the id and the bimester change. The contract date and the amount are carried over
        // exactly as stored.
        QCOMPARE(linha(QStringLiteral("SELECT * FROM tabAnexo28Aquisicao WHERE idAquisicao = 21")),
                 (QVariantList{21, QStringLiteral("201603"), QStringLiteral("A-4"), CnpjValido,
                               QStringLiteral("Revenda Ltda"),
                               QStringLiteral("2016-02-10 00:00:00"), qint64(1500000000)}));
        QCOMPARE(linha(QStringLiteral("SELECT processoOrigem FROM tabAnexo28Aquisicao WHERE "
                                      "idAquisicao = 22")),
                 (QVariantList{QStringLiteral("A-9")}));
        const Consulta v = banco().consulta(QStringLiteral(
            "SELECT idVeiculo, idOrigem, placa FROM tabAnexo28Veiculo WHERE BimReferencia = "
            "'201603' ORDER BY idVeiculo"));
        QStringList copias;
        // The loop walks a copy of the result because v is const and proximo() moves the position.
        for (Consulta c = v; !c.eof(); c.proximo())
            copias << QStringLiteral("%1>%2 %3").arg(c.texto(0), c.texto(1), c.texto(2));
        // Each entry reads new vehicle id, new origin id, plate. Vehicles 10 and 11 follow
        // acquisition 4 to 21, and vehicle 12 follows 9 to 22, so the link is translated and the
        // old origin id is not kept.
        QCOMPARE(copias,
                 (QStringList{QStringLiteral("51>21 AAA0001"), QStringLiteral("52>21 AAA0002"),
                              QStringLiteral("53>22 AAA0003")}));
        // The origin is the new 21, but the process is still "P-4": it is taken from the source
        // vehicle and not built again from the new origin.
        QCOMPARE(linha(QStringLiteral("SELECT * FROM tabAnexo28Veiculo WHERE idVeiculo = 51")),
                 (QVariantList{51, 21, QStringLiteral("201603"), 1, QStringLiteral("P-4"), 1, 2, 3,
                               QStringLiteral("2014"), QStringLiteral("AAA0001"),
                               QStringLiteral("00123456789"), 1, 55.5, 2}));
        // The source rows stay as they were.
        QCOMPARE(conta(QStringLiteral("tabAnexo28Aquisicao"), QStringLiteral("BimReferencia = "
                                                                             "'201602'")),
                 2);
        // Seven vehicles were set up and three were added.
        QCOMPARE(conta(QStringLiteral("tabAnexo28Veiculo")), 10);
    }

    void copiarDeNovoNaoDuplica()
    {
        // A copy may be run again, or run after some origins were typed by hand. An origin counts
        // as already present when the open bimester holds the same process number, ignoring
        // surrounding spaces and letter case.
        const QString anterior = QStringLiteral("201602");
        locacao(1, anterior, QStringLiteral("L-1"));
        locacao(2, anterior, QStringLiteral("L-2"));
        veiculo(1, 1, anterior, 2, QStringLiteral("LOC0001"));
        // Typed again in the open bimester before the copy, in other letter case.
        locacao(3, QStringLiteral("201603"), QStringLiteral(" l-2 "));

        // L-1 is copied with its vehicle. L-2 meets the typed " l-2 " and is only counted as
        // existing, so the two figures add up to the two leases of the source bimester.
        ResultadoCopiaAnexo28 r = Copia(m_sessao, &ImportaLocacoesBimestreAnterior);
        QVERIFY(r.ok);
        QCOMPARE(r.origensCopiadas, 1);
        QCOMPARE(r.veiculosCopiados, 1);
        QCOMPARE(r.origensJaExistentes, 1);

        // This time both leases are found in the open bimester. The vehicle of L-1 must not be
        // copied either, since it would be a second one under the same origin.
        r = Copia(m_sessao, &ImportaLocacoesBimestreAnterior);
        QVERIFY(r.ok);
        QCOMPARE(r.origensCopiadas, 0);
        QCOMPARE(r.veiculosCopiados, 0);
        QCOMPARE(r.origensJaExistentes, 2);
        // The two rows are the lease typed by hand, id 3, and the copy of L-1.
        QCOMPARE(conta(QStringLiteral("tabAnexo28Locacao"), QStringLiteral("BimReferencia = "
                                                                           "'201603'")),
                 2);
        QCOMPARE(conta(QStringLiteral("tabAnexo28Veiculo"), QStringLiteral("BimReferencia = "
                                                                           "'201603'")),
                 1);
        QCOMPARE(m_caixas->caixas.size(), 0);
    }

    void copiaCessoesDoSextoBimestreDoAnoAnterior()
    {
        // Moves the session to the first bimester, so the source is 201506. Cession 6 lies one
        // bimester further back and must stay out of the copy, though it still counts for
        // numbering.
        m_sessao.periodo = Bimestre(2016, 1);
        cessao(5, QStringLiteral("201506"), QStringLiteral("C-5"));
        cessao(6, QStringLiteral("201505"), QStringLiteral("C-6"));
        veiculo(1, 5, QStringLiteral("201506"), 3, QStringLiteral("CES0001"));
        const ResultadoCopiaAnexo28 r = Copia(m_sessao, &ImportaCessoesBimestreAnterior);
        QVERIFY(r.ok);
        QCOMPARE(r.origensCopiadas, 1);
        QCOMPARE(r.veiculosCopiados, 1);
        const QVariantList c =
            linha(QStringLiteral("SELECT * FROM tabAnexo28Cessao WHERE BimReferencia = '201601'"));
        // The new id is 7, one more than cession 6, the largest in the table even though it was
        // not copied. The punctuated party number comes through as it was.
        QCOMPARE(c.mid(0, 6), (QVariantList{7, QStringLiteral("201601"), QStringLiteral("C-5"),
                                            QStringLiteral("11.222.333/0001-81"),
                                            QStringLiteral("Secretaria Cedente"),
                                            QStringLiteral("2016-01-01 00:00:00")}));
        QVERIFY(c.at(6).isNull()); // an empty end of cession is copied as it is
        // The vehicle points at the new cession 7 and keeps situation 3, without which it would
        // belong to another kind of origin.
        QCOMPARE(linha(QStringLiteral("SELECT idOrigem, situacao FROM tabAnexo28Veiculo WHERE "
                                      "BimReferencia = '201601'")),
                 (QVariantList{7, 3}));
    }

    void soOBimestreImediatamenteAnteriorECopiado()
    {
        // The row is two bimesters back. The copy does not search further into the past, and
        // finding nothing to copy is a success with a count of zero and no box.
        aquisicao(1, QStringLiteral("201601"), QStringLiteral("A-1"));
        const ResultadoCopiaAnexo28 r = Copia(m_sessao, &ImportaAquisicoesBimestreAnterior);
        QVERIFY(r.ok);
        QCOMPARE(r.origensCopiadas, 0);
        QCOMPARE(conta(QStringLiteral("tabAnexo28Aquisicao")), 1);
        QCOMPARE(m_caixas->caixas.size(), 0);
    }

    void falhaNaCopiaNaoDeixaNadaPelaMetade()
    {
        // Makes the copy break at its second vehicle, when rows have already been written, to show
        // that they are withdrawn too. Both source vehicles are inserted before the trigger
        // exists, or the setup itself would be refused.
        const QString anterior = QStringLiteral("201602");
        aquisicao(1, anterior, QStringLiteral("A-1"));
        aquisicao(2, anterior, QStringLiteral("A-2"));
        veiculo(1, 1, anterior, 1, QStringLiteral("AAA0001"));
        veiculo(2, 2, anterior, 1, QStringLiteral("FALHA02"));
        // In SQLite, RAISE(ABORT) undoes the failing statement but leaves earlier statements of
        // the transaction standing. The earlier copies can therefore vanish only if the copy
        // routine rolls back as a whole.
        banco().executa(QStringLiteral(
            "CREATE TEMP TRIGGER recusa BEFORE INSERT ON tabAnexo28Veiculo WHEN NEW.placa = "
            "'FALHA02' BEGIN SELECT RAISE(ABORT, 'placa recusada'); END"));
        const ResultadoCopiaAnexo28 r = Copia(m_sessao, &ImportaAquisicoesBimestreAnterior);
        // Dropped before the first check, because a failing QVERIFY returns from the function at
        // once and would leave the trigger to disturb later tests.
        banco().executa(QStringLiteral("DROP TRIGGER recusa"));
        QVERIFY(!r.ok);
        QCOMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(
            m_caixas->ultima().texto.section(CR, 0, 0),
            QStringLiteral("Erro ao tentar Importar Dados das Aquisições do Bimestre Anterior"));
        // Neither acquisition may remain, including A-1, whose vehicle raised no error.
        QCOMPARE(conta(QStringLiteral("tabAnexo28Aquisicao"), QStringLiteral("BimReferencia = "
                                                                             "'201603'")),
                 0);
        QCOMPARE(conta(QStringLiteral("tabAnexo28Veiculo"), QStringLiteral("BimReferencia = "
                                                                           "'201603'")),
                 0);
    }

    void falhaDeLeituraNaCopia_data()
    {
        // The number selects both the table to remove and the routine to run, following the
        // situations: 2 for leases and 3 for cessions. The sentences differ in more than the
        // kind's name, so each is given in full.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("locações") << 2
                                  << QStringLiteral("Erro ao tentar importar dados das locações do "
                                                    "bimestre anteriror");
        QTest::newRow("cessões") << 3
                                 << QStringLiteral("Erro ao tentar importar dados das cessão do "
                                                   "bimestre anterior");
    }
    void falhaDeLeituraNaCopia()
    {
        QFETCH(int, tipo);
        QFETCH(QString, texto);
        // Declared outside the block so that the answer outlives the table's absence and can be
        // checked with the database whole again.
        ResultadoCopiaAnexo28 r;
        {
            TabelaAusente fora(tipo == 2 ? QStringLiteral("tabAnexo28Locacao")
                                         : QStringLiteral("tabAnexo28Cessao"));
            r = tipo == 2 ? Copia(m_sessao, &ImportaLocacoesBimestreAnterior)
                          : Copia(m_sessao, &ImportaCessoesBimestreAnterior);
        }
        QVERIFY(!r.ok);
        QCOMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0), texto);
    }

    void localizaVeiculosOrigem()
    {
        // Each vehicle after the first differs from the search in one respect: the second has
        // another situation, the third another bimester. Only AAA0001 answers to origin 4, 201602
        // and situation 1.
        veiculo(1, 4, QStringLiteral("201602"), 1, QStringLiteral("AAA0001"));
        veiculo(2, 4, QStringLiteral("201602"), 2, QStringLiteral("AAA0002"));
        veiculo(3, 4, QStringLiteral("201603"), 1, QStringLiteral("AAA0003"));
        auto c = Localiza(4, Bimestre(2016, 2), 1);
        QVERIFY(c);
        QCOMPARE(c->quantidade(), 1);
        // The result carries the whole vehicle row, 14 columns, and not just the ones used for
        // display.
        QCOMPARE(c->colunas(), 14);
        QCOMPARE(c->texto(QStringLiteral("placa")), QStringLiteral("AAA0001"));

        {
            TabelaAusente fora(QStringLiteral("tabAnexo28Veiculo"));
            c = Localiza(4, Bimestre(2016, 2), 1);
        }
        // With the table missing the answer is an empty optional, not a result with no rows.
        QVERIFY(!c);
        QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0),
                 QStringLiteral("Erro ao tentar Localizar Dados das Aquisições do Bimestre "
                                "Anteriror"));
    }

    // --- Record checks ---

    void validaVeiculo_data()
    {
        // Spells out the exact text for each fault. Most items end in a carriage return, but those
        // about the year end in the plate, so whatever follows is joined straight on. Items up to
        // the year begin with a space and those after it with an asterisk.
        QTest::addColumn<VeiculoAnexo28>("veiculo");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<QString>("mensagem");
        // Next year is worked out when the test runs, so this case stays in the future however old
        // the test gets.
        const QString ano = QString::number(QDate::currentDate().year() + 1);
        // Applies one change to a fresh valid vehicle and returns it, so the cases cannot
        // influence one another.
        const auto com = [](auto mudanca) {
            VeiculoAnexo28 v = veiculoValido();
            mudanca(v);
            return v;
        };
        QTest::newRow("tudo certo") << veiculoValido() << true << "";
        QTest::newRow("sem id") << com([](VeiculoAnexo28& v) {
            v.id = 0;
        }) << false << Cabecalho + QStringLiteral(" Código de Identificação (id) do Veículo.") + CR;
        QTest::newRow("sem origem") << com([](VeiculoAnexo28& v) { v.idOrigem = 0; }) << false
                                    << Cabecalho +
                                           QStringLiteral(" Código de Identificação (id) da "
                                                          "Origem.") +
                                           CR;
        // Only zero counts as missing; a negative id is accepted.
        QTest::newRow("id negativo passa")
            << com([](VeiculoAnexo28& v) { v.idCombustivel = -3; }) << true << "";
        QTest::newRow("ano 0000") << veiculoComAno(QStringLiteral("0000")) << false
                                  << Cabecalho +
                                         QStringLiteral(" Ano da Fabricação do Veículo '0000' "
                                                        "inválido. Veículo Placa: ABC1234");
        // A negative year is reported as '0000' and not as the text that was typed.
        QTest::newRow("ano negativo")
            << veiculoComAno(QStringLiteral("-5")) << false
            << Cabecalho + QStringLiteral(" Ano da Fabricação do Veículo '0000' "
                                          "inválido. Veículo Placa: ABC1234");
        // The year is rounded as a whole number, halves to even: 0,5 is 0 and 1,5 is 2.
        QTest::newRow("ano 0,5")
            << veiculoComAno(QStringLiteral("0,5")) << false
            << Cabecalho + QStringLiteral(" Ano da Fabricação do Veículo '0000' inválido. Veículo "
                                          "Placa: ABC1234");
        QTest::newRow("ano 1,5") << veiculoComAno(QStringLiteral("1,5")) << true << "";
        QTest::newRow("ano futuro")
            << veiculoComAno(ano) << false
            << Cabecalho + QStringLiteral(" Ano da Fabricação do Veículo maior que "
                                          "o atual. Veículo Placa: ABC1234");
        // The third character is a lower-case L and not a digit, so the text is not a number and
        // gets its own message.
        QTest::newRow("ano com letra")
            << veiculoComAno(QStringLiteral("20l4")) << false
            << Cabecalho + QStringLiteral(" Ano da Fabricação do Veículo possui "
                                          "formato inválido. Deve conter apenas "
                                          "valores numéricos. Veículo Placa: "
                                          "ABC1234");
        // A year of spaces counts as empty. Its item ends in "Placa: " followed by the plate,
        // which is empty too, so the item about the missing plate comes right after it on the same
        // line.
        QTest::newRow("sem ano e sem placa")
            << com([](VeiculoAnexo28& v) {
                   v.anoFabricacao = QStringLiteral("  ");
                   v.placa = QString();
               })
            << false
            << Cabecalho +
                   QStringLiteral(" Ano da Fabricação do Veículo. Placa: *Placa do Veículo.") + CR;
        // With a plate present, the year's item closes with ABC1234 and the next item runs on
        // without a break.
        QTest::newRow("sem ano, seguido do renavam")
            << com([](VeiculoAnexo28& v) {
                   v.anoFabricacao = QString();
                   v.renavam = QStringLiteral(" ");
               })
            << false
            << Cabecalho +
                   QStringLiteral(" Ano da Fabricação do Veículo. Placa: ABC1234*Renavam do "
                                  "Veículo.") +
                   CR;
        QTest::newRow("tanque zero")
            << com([](VeiculoAnexo28& v) { v.tanque = 0; }) << false
            << Cabecalho + QStringLiteral("*Capacidade do Tanque do Veículo.") + CR;
        // A default-built record fails every check in the list, which fixes the order of the items
        // as well as their wording.
        QTest::newRow("tudo vazio")
            << VeiculoAnexo28{} << false
            << Cabecalho + QStringLiteral(" Código de Identificação (id) do Veículo.") + CR +
                   QStringLiteral(" Código de Identificação (id) da Origem.") + CR +
                   QStringLiteral(" Bimestre de referência.") + CR +
                   QStringLiteral(" Situação do Veículo (Aquisição, Locação ou Cessão).") + CR +
                   QStringLiteral(" Número do Processo de Origem.") + CR +
                   QStringLiteral(" Código de Identificação (id) da Espécie do Veículo.") + CR +
                   QStringLiteral(" Código de Identificação (id) do Tipo do Veículo.") + CR +
                   QStringLiteral(" Código de Identificação (id) da Marca/Modelo do Veículo.") +
                   CR + QStringLiteral(" Ano da Fabricação do Veículo. Placa: ") +
                   QStringLiteral("*Placa do Veículo.") + CR +
                   QStringLiteral("*Renavam do Veículo.") + CR +
                   QStringLiteral("*Código de Identificação (id) do Combustível do Veículo.") + CR +
                   QStringLiteral("*Capacidade do Tanque do Veículo.") + CR +
                   QStringLiteral("*Código de Identificação (id) da Categoria do Veículo.") + CR;
    }
    void validaVeiculo()
    {
        QFETCH(VeiculoAnexo28, veiculo);
        QFETCH(bool, valido);
        QFETCH(QString, mensagem);
        // The callback is there for an error inside the check. These rows must not trigger it,
        // hence the demand for no boxes at the end, even where the record is invalid.
        const FaltasRegistro f = ValidaVeiculoAnexo28(veiculo, falhaComCaixa);
        QCOMPARE(f.valido, valido);
        QCOMPARE(f.texto, mensagem);
        QCOMPARE(m_caixas->caixas.size(), 0);
    }

    void anoAlemDoLimiteNaoEValido()
    {
        // A year beyond a 16-bit number ends the check on its own error: the items
        // gathered so far stay, without the heading, and the answer is not valid.
        VeiculoAnexo28 v = veiculoComAno(QStringLiteral("40000"));
        // Adds a fault that is found before the year is reached, so there is something gathered
        // when the check breaks off.
        v.id = 0;
        const FaltasRegistro f = ValidaVeiculoAnexo28(v, falhaComCaixa);
        // The result can be tested directly as a condition, and is false here although no item
        // speaks of the year.
        QVERIFY(!f);
        QCOMPARE(f.texto, QStringLiteral(" Código de Identificação (id) do Veículo.") + CR);
        QCOMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0),
                 QStringLiteral("Erro ao tentar validar dados do Anexo 28 - Veículos."));
    }

    void validaAquisicao_data()
    {
        QTest::addColumn<AquisicaoAnexo28>("aquisicao");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<QString>("mensagem");
        // Varies just the party number on an otherwise valid acquisition, so the message depends
        // on that number alone.
        const auto cnpj = [](const QString& numero) {
            AquisicaoAnexo28 a = AquisicaoValida;
            a.cnpj = numero;
            return a;
        };
        QTest::newRow("tudo certo, valor zero") << AquisicaoValida << true << "";
        QTest::newRow("CPF com pontos") << cnpj(QStringLiteral("529.982.247-25")) << true << "";
        QTest::newRow("CNPJ com pontos")
            << cnpj(QStringLiteral("11.222.333/0001-81")) << true << "";
        // Eleven digits are judged as a CPF. The message names the process, 12/2016, and ends
        // without a carriage return.
        QTest::newRow("CPF inválido")
            << cnpj(CpfInvalido) << false
            << Cabecalho + QStringLiteral("*Número do CPF inválido. Cessão de processo : 12/2016");
        // Two fields change, so the row builds its record in a lambda called on the spot. The item
        // about the number has no carriage return, so the missing name follows directly after the
        // process.
        QTest::newRow("CNPJ inválido seguido do nome")
            <<
            [&] {
                AquisicaoAnexo28 a = cnpj(QStringLiteral("11.222.333/0001-80"));
                a.nomeContratado = QString();
                return a;
            }()
            << false
            << Cabecalho +
                   QStringLiteral("*Número do CNPJ inválido. Cessão de processo : 12/2016*Nome do "
                                  "Contratado.") +
                   CR;
        // Twelve digits fit neither a CPF, with 11, nor a CNPJ, with 14. No check digit is tested
        // and the record passes.
        QTest::newRow("12 dígitos não são julgados")
            << cnpj(QStringLiteral("123456789012")) << true << "";
        // Spaces alone count as no number and get the message for a missing one, not the one for
        // an invalid one.
        QTest::newRow("sem número") << cnpj(QStringLiteral("  ")) << false
                                    << Cabecalho + QStringLiteral("*Número do CNPJ ou CPF.") + CR;
        QTest::newRow("sem data") << [] {
            AquisicaoAnexo28 a = AquisicaoValida;
            a.dataAquisicao = QDate();
            return a;
        }() << false << Cabecalho + QStringLiteral("*Data do Contrato de Aquisição.") + CR;
        // The amount is listed as missing because a default-built record has none set, unlike the
        // explicit zero of the valid one.
        QTest::newRow("tudo vazio")
            << AquisicaoAnexo28{} << false
            << Cabecalho + QStringLiteral("*Código de Identificação (id) da Aquisição.") + CR +
                   QStringLiteral("*Bimestre de referência.") + CR +
                   QStringLiteral("*Número do Processo de Origem.") + CR +
                   QStringLiteral("*Número do CNPJ ou CPF.") + CR +
                   QStringLiteral("*Nome do Contratado.") + CR +
                   QStringLiteral("*Data do Contrato de Aquisição.") + CR +
                   QStringLiteral("*Valor do Contrato de Aquisição.") + CR;
    }
    void validaAquisicao()
    {
        QFETCH(AquisicaoAnexo28, aquisicao);
        QFETCH(bool, valido);
        QFETCH(QString, mensagem);
        // The origin checks take the database as well as the record, unlike the vehicle check,
        // because judging a CNPJ involves reading a table.
        const FaltasRegistro f = ValidaAquisicaoAnexo28(m_sessao.banco, aquisicao, falhaComCaixa);
        QCOMPARE(f.valido, valido);
        QCOMPARE(f.texto, mensagem);
    }

    void validaLocacao_data()
    {
        QTest::addColumn<LocacaoAnexo28>("locacao");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("tudo certo") << LocacaoValida << true << "";
        // A lease must have an end date for the check, and leaving it out yields that single item.
        LocacaoAnexo28 semTermino = LocacaoValida;
        semTermino.terminoLocacao = QDate();
        QTest::newRow("sem término")
            << semTermino << false
            << Cabecalho + QStringLiteral("*Data do Término da Locação.") + CR;
        // The contract, start and end dates are reported as three separate items, in that order.
        QTest::newRow("tudo vazio")
            << LocacaoAnexo28{} << false
            << Cabecalho + QStringLiteral("*Código de Identificação (id) da Locação.") + CR +
                   QStringLiteral("*Bimestre de referência.") + CR +
                   QStringLiteral("*Número do Processo de Origem.") + CR +
                   QStringLiteral("*Número do CNPJ ou CPF.") + CR +
                   QStringLiteral("*Nome do Locatário.") + CR +
                   QStringLiteral("*Data do Contrato de Locação.") + CR +
                   QStringLiteral("*Data do Início da Locação.") + CR +
                   QStringLiteral("*Data do Término da Locação.") + CR +
                   QStringLiteral("*Valor do Contrato de Locação.") + CR;
    }
    void validaLocacao()
    {
        QFETCH(LocacaoAnexo28, locacao);
        QFETCH(bool, valido);
        QFETCH(QString, mensagem);
        const FaltasRegistro f = ValidaLocacaoAnexo28(m_sessao.banco, locacao, falhaComCaixa);
        QCOMPARE(f.valido, valido);
        QCOMPARE(f.texto, mensagem);
    }

    void validaCessao_data()
    {
        QTest::addColumn<CessaoAnexo28>("cessao");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("tudo certo") << CessaoValida << true << "";
        // The wrong last digit has to be found through the punctuation, and the message carries
        // the cession's own process, C-1.
        CessaoAnexo28 cpf = CessaoValida;
        cpf.cnpjCedente = QStringLiteral("529.982.247-24");
        QTest::newRow("CPF inválido com pontos")
            << cpf << false
            << Cabecalho + QStringLiteral("*Número do CPF inválido. Cessão de processo : C-1");
        // The end of the cession is required by the check, although the store itself accepts a
        // record without it, as the insert test shows. The two layers have different rules.
        QTest::newRow("tudo vazio")
            << CessaoAnexo28{} << false
            << Cabecalho + QStringLiteral("*Código de Identificação (id) da Cessão.") + CR +
                   QStringLiteral("*Bimestre de referência.") + CR +
                   QStringLiteral("*Número do Processo de Origem.") + CR +
                   QStringLiteral("*CPF/CNPJ do Cedente.") + CR +
                   QStringLiteral("*Nome do Cedente.") + CR +
                   QStringLiteral("*Data do Início da Cessão.") + CR +
                   QStringLiteral("*Data do Término da Cessão.") + CR;
    }
    void validaCessao()
    {
        QFETCH(CessaoAnexo28, cessao);
        QFETCH(bool, valido);
        QFETCH(QString, mensagem);
        const FaltasRegistro f = ValidaCessaoAnexo28(m_sessao.banco, cessao, falhaComCaixa);
        QCOMPARE(f.valido, valido);
        QCOMPARE(f.texto, mensagem);
    }

    void erroNoCnpjNaoEValido()
    {
        // The CNPJ check reads the permitted unit codes; without them the check fails
        // on its own error and does not answer valid.
        CessaoAnexo28 c = CessaoValida;
        c.cnpjCedente = CnpjValido;
        c.orgaoCedente = QString();
        FaltasRegistro f;
        {
            // Takes away the table that the CNPJ check reads. A CPF would not do in this record,
            // as the case is about a CNPJ.
            TabelaAusente fora(QStringLiteral("UGs_Permitidas"));
            f = ValidaCessaoAnexo28(m_sessao.banco, c, falhaComCaixa);
            QVERIFY(!f);
        }
        // The text is empty because the break came before the name was looked at, so an empty text
        // alone does not mean a valid record; callers have to ask the result itself.
        QCOMPARE(f.texto, QString());
        QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0),
                 QStringLiteral("Erro ao tentar validar dados do Anexo 28 - Cessão."));
    }
};

// The moc include below it has to stay after the class: Q_OBJECT is used in a .cpp here, so the
// code moc generates must be compiled where the class definition is visible.
VADU_TESTE_NUCLEO(TstAnexo28)
#include "tst_armazemanexo28.moc"
