/*
 * Checks the sums and balances of Annex 14 commitments, liquidations and payments, both those read
 * from the database as text and those computed in memory. The setup records a fixed set of amounts
 * once, and most tests only read them; the tests that add records give them a note number of their
 * own, so the shared sums stay as they were. Amounts are written in cents by the helpers and in
 * ten-thousandths where a test needs finer values. The recorded messages show which failures end
 * in an error box and which reach the caller as an exception.
 */
#include "annexes/annex14/SaldosAnexo14.h"
#include "annexes/annex14/ui/TelaAnexo14.h"
#include "platform/Banco.h"
#include "platform/Valores.h"
#include "support/BancoTesteAnexos.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QtTest>
#include <memory>

using namespace BancoTeste;

namespace {

// The error box a check's own failure shows, as the check run's dialogue shows it.
void caixaErroSaldos(const QString& contexto, const std::exception& erro)
{
    // Has the signature RetornaTipoProcedimento expects for its error callback, so that a failure
    // there ends up among the recorded messages.
    MostraErro(contexto, erro);
}

// Inserts a commitment with only its period and amount, then sets the extra columns one by one.
// Columns the caller does not name stay as the insert left them, which the tests on missing keys
// depend on.
qint64 empenho(qint64 centavos, std::initializer_list<std::pair<const char*, QVariant>> outros = {})
{
    const qint64 id = insere(
        QStringLiteral("tabAnexo14Movimento"),
        {{"bimestre_referencia", QStringLiteral("201603")}, {"valor_empenho", valor(centavos)}});
    // A column name cannot be bound as a parameter, so it is put into the statement through
    // Identificador, while the value and the id are bound.
    for (const auto& [coluna, v] : outros)
        banco().executa(QStringLiteral("UPDATE tabAnexo14Movimento SET %1 = ? WHERE "
                                       "idAnexo14Empenho = ?")
                            .arg(Identificador(QString::fromLatin1(coluna))),
                        {v, id});
    return id;
}

void anulaEmpenho(qint64 id, qint64 centavos)
{
    insere(QStringLiteral("tabAnexo14Anulacoes"),
           {{"Anexo14Movimento_idAnexo14Empenho", id}, {"valor_anulado", valor(centavos)}});
}

qint64 liquidacao(qint64 idEmpenho, qint64 centavos)
{
    return insere(
        QStringLiteral("tabAnexo14_Liquidacao"),
        {{"Anexo14Empenho_idAnexo14Empenho", idEmpenho}, {"valor_liquidacao", valor(centavos)}});
}

void anulaLiquidacao(qint64 id, qint64 centavos)
{
    insere(QStringLiteral("tabAnexo14_AnulacaoLiquidacao"),
           {{"Anexo14Liquidacao_idAnexo14Liquidacao", id}, {"valor_anulado", valor(centavos)}});
}

// An invalid QVariant as retencao records a payment without retention, which is a case of its own
// in the payment sums.
qint64 pagamento(qint64 idLiquidacao, qint64 centavos, const QVariant& retencao)
{
    return insere(QStringLiteral("tabAnexo14_Pagamento"),
                  {{"Anexo14Liquidacao_idAnexo14Liquidacao", idLiquidacao},
                   {"valor_pagamento", valor(centavos)},
                   {"retencao_idRetencao", retencao}});
}

void anulaPagamento(qint64 id, qint64 centavos)
{
    insere(QStringLiteral("tabAnexo14AnulacaoPagamento"),
           {{"Anexo14Pagamento_idAnexo14Pagamento", id}, {"valor_anulado", valor(centavos)}});
}

// The functions under test take ids as text.
QString t(qint64 id)
{
    return QString::number(id);
}

// Retention ids of the scripts: 37 is "000" (principal), 1 is "001" (a retention),
// 38 is "900" (a deduction).
const QVariant Principal = 37;
// These ids decide which part of the payment sums an amount falls into, so they must agree with
// the retention table.
const QVariant Retencao = 1;
const QVariant Deducao = 38;

} // namespace

// The tests share the records made in initTestCase, and their expected amounts are worked out from
// them. Changing an amount there changes the results of several tests, and a new commitment must
// not reuse the keys of an existing one.
class TstSaldosAnexo14 : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramaTeste> m_programa;
    // Declared after the program and released before it, both in cleanupTestCase and by member
    // destruction order.
    std::unique_ptr<MensagensGravadas> m_mensagens;

    // Commitment with annulments and reinforcements.
    qint64 m_principal = 0, m_reforco = 0, m_sozinho = 0, m_semTipo = 0, m_decimais = 0;
    // Commitment with liquidations; the liquidation with the payments.
    qint64 m_liquidado = 0, m_liq500 = 0, m_liq300 = 0, m_liqPagamentos = 0, m_liqSemPagamento = 0,
           m_pagRetencao = 0, m_pagPrincipal = 0;

private Q_SLOTS:
    void initTestCase()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        m_mensagens = std::make_unique<MensagensGravadas>();

        // 1.000,00 less 60,00 and 40,00 of annulments; one reinforcement of 50,00 with
        // 20,00 annulled. Same keys under another budget unit, or of another type, are
        // not its reinforcements.
        m_principal = empenho(100000);
        // Worth 30,00 to the commitment, 50,00 less its own 20,00 annulled. The current value of
        // m_principal is then 1.000,00 - 100,00 + 30,00 = 930.
        m_reforco = empenho(5000);
        const qint64 outraUnidade = empenho(99900);
        const qint64 outroTipo = empenho(700);
        // All four first receive the same keys and type 4. The two updates after the loop then set
        // apart the ones that must not count, which leaves m_reforco as the only type 4 row with
        // the keys of m_principal.
        for (qint64 id : {m_principal, m_reforco, outraUnidade, outroTipo}) {
            banco().executa(
                QStringLiteral("UPDATE tabAnexo14Movimento SET numero_processo_despesa = 'P-1', "
                               "TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio = 1, "
                               "numero_recibo_licitacao = '10', nota_empenho = 'NE1', "
                               "ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO = 10, "
                               "TipoEmpenho_idTipoEmpenho = 4 WHERE idAnexo14Empenho = ?"),
                {id});
        }
        // The commitment itself becomes type 1, and so does outroTipo. If the type were not
        // checked, its 7,00 would be added to the reinforcements.
        banco().executa(QStringLiteral("UPDATE tabAnexo14Movimento SET TipoEmpenho_idTipoEmpenho "
                                       "= 1 WHERE idAnexo14Empenho IN (?, ?)"),
                        {m_principal, outroTipo});
        // With unit 11 this row keeps every other key and type 4, so its 999,00 would show in the
        // sum if the unit were left out of the match.
        banco().executa(QStringLiteral("UPDATE tabAnexo14Movimento SET "
                                       "ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO"
                                       " = 11 WHERE idAnexo14Empenho = ?"),
                        {outraUnidade});
        anulaEmpenho(m_principal, 6000);
        anulaEmpenho(m_principal, 4000);
        anulaEmpenho(m_reforco, 2000);

        m_sozinho = empenho(25000, {{"numero_processo_despesa", QStringLiteral("P-2")},
                                    {"nota_empenho", QStringLiteral("NE2")},
                                    {"TipoEmpenho_idTipoEmpenho", 1}});
        // No procurement type and no receipt: the reinforcement is still found.
        m_semTipo = empenho(
            10000, {{"nota_empenho", QStringLiteral("NE3")}, {"TipoEmpenho_idTipoEmpenho", 1}});
        // Neither this row nor m_semTipo is given a process number or a budget unit either. The
        // match must therefore treat a key missing on both sides as equal; a plain SQL equality
        // would not, since NULL = NULL is not true.
        empenho(500, {{"nota_empenho", QStringLiteral("NE3")}, {"TipoEmpenho_idTipoEmpenho", 4}});
        // Inserted directly because the helper takes whole cents. The raw amount is 1234,5678,
        // which shows the roundings apart: "1.234,568" as the commitment's value and "1234,57" as
        // its current value.
        m_decimais = insere(QStringLiteral("tabAnexo14Movimento"),
                            {{"valor_empenho", QVariant::fromValue(Moeda::deBruto(12345678))},
                             {"nota_empenho", QStringLiteral("NE4")},
                             {"TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio", 39}});

        // Liquidations of 500,00 and 300,00, 50,00 of the second annulled; 200,00 paid
        // of the first and 20,00 of that annulled.
        m_liquidado = empenho(200000, {{"nota_empenho", QStringLiteral("NE5")}});
        // The commitment's liquidated total is 500,00 + 300,00 - 50,00 = 750,00.
        m_liq500 = liquidacao(m_liquidado, 50000);
        m_liq300 = liquidacao(m_liquidado, 30000);
        anulaLiquidacao(m_liq300, 5000);
        // The payment's id is needed only for its annulment, so it is not kept. What remains paid
        // is 180,00.
        anulaPagamento(pagamento(m_liq500, 20000, Principal), 2000);

        // Principal 900,00, a retention of 100,00 (10,00 of it annulled), a deduction of
        // 30,00 and a payment without retention.
        m_liqPagamentos = liquidacao(empenho(300000), 103000);
        m_pagPrincipal = pagamento(m_liqPagamentos, 90000, Principal);
        m_pagRetencao = pagamento(m_liqPagamentos, 10000, Retencao);
        pagamento(m_liqPagamentos, 3000, Deducao);
        // This amount must stay out of every part: neither its 777,00 nor the 1,00 annulled
        // appears in any expected value of pagamentos_data.
        anulaPagamento(pagamento(m_liqPagamentos, 77700, QVariant()), 100);
        anulaPagamento(m_pagRetencao, 1000);
        // Liquidated but never paid, for the case in which the payment sums have no rows to add.
        m_liqSemPagamento = liquidacao(m_sozinho, 1000);
    }
    void cleanupTestCase()
    {
        m_mensagens.reset();
        m_programa.reset();
    }
    void init() { m_mensagens->limpa(); }

    // Each row names the function to call as text, and somas turns the name into a pointer. All of
    // these functions take the database and an id and return text.
    void somas_data()
    {
        QTest::addColumn<QString>("funcao");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("esperado");
        const auto linha = [](const char* nome, const char* funcao, const QString& id,
                              const char* esperado) {
            QTest::newRow(nome) << QString::fromLatin1(funcao) << id << QString::fromUtf8(esperado);
        };
        linha("valor", "RetornaValorEmpenho", t(m_principal), "1.000,00");
        linha("valor com tres casas", "RetornaValorEmpenho", t(m_decimais), "1.234,568");
        linha("valor sem empenho", "RetornaValorEmpenho", "99999", "0,00");
        // An id that is not a number gives an empty string, unlike an unknown commitment, which
        // gives "0,00".
        linha("valor de id nao numerico", "RetornaValorEmpenho", "abc", "");
        linha("anulacoes", "SomaAnulacoesEmpenho", t(m_principal), "100,00");
        linha("sem anulacoes", "SomaAnulacoesEmpenho", t(m_sozinho), "0,00");
        linha("anulacoes de id nao numerico", "SomaAnulacoesEmpenho", "x1", "");
        linha("reforcos", "SomaReforcosEmpenho", t(m_principal), "30,00");
        linha("so ele mesmo", "SomaReforcosEmpenho", t(m_sozinho), "0,00");
        // m_reforco is itself of type 4 with these keys, so it must be left out of its own sum;
        // otherwise the result would be its own 30,00.
        linha("reforco nao tem reforcos", "SomaReforcosEmpenho", t(m_reforco), "0,00");
        linha("reforco sem tipo de procedimento", "SomaReforcosEmpenho", t(m_semTipo), "5,00");
        linha("reforcos de empenho inexistente", "SomaReforcosEmpenho", "99999", "0,00");
        linha("reforcos de id nao numerico", "SomaReforcosEmpenho", "abc", "");
        // The current value comes as a plain number, without a thousands separator or padded
        // decimals: "930", not "930,00".
        linha("valor atual", "RetornaValorAtualEmpenho", t(m_principal), "930");
        linha("valor atual em centavos", "RetornaValorAtualEmpenho", t(m_decimais), "1234,57");
        linha("valor atual sem nada", "RetornaValorAtualEmpenho", t(m_sozinho), "250");
        linha("liquidacoes", "SomaLiquidacoesEmpenho", t(m_liquidado), "800,00");
        linha("anulacoes das liquidacoes", "SomaAnulacoesLiquidacoesEmpenho", t(m_liquidado),
              "50,00");
        linha("liquidado", "RetornaLiquidadoEmpenho", t(m_liquidado), "750,00");
        // m_principal has annulments and reinforcements but no liquidations, and neither of them
        // may enter the liquidated amount.
        linha("liquidado sem liquidacoes", "RetornaLiquidadoEmpenho", t(m_principal), "0,00");
        linha("valor da liquidacao", "RetornaValorLiquidacao", t(m_liq300), "300,00");
        linha("anulacoes da liquidacao", "SomaAnulacoesLiquidacao", t(m_liq300), "50,00");
        linha("liquidado da liquidacao", "RetornaLiquidadoLiquidacao", t(m_liq300), "250,00");
        linha("liquidacao inexistente", "RetornaLiquidadoLiquidacao", "99999", "0,00");
        linha("anulacoes do pagamento", "SomaAnulacoesPagamento", t(m_pagRetencao), "10,00");
        linha("pagamento sem anulacoes", "SomaAnulacoesPagamento", t(m_pagPrincipal), "0,00");
    }
    void somas()
    {
        QFETCH(QString, funcao);
        QFETCH(QString, id);
        QFETCH(QString, esperado);
        using F = QString (*)(const Banco&, const QString&);
        const QHash<QString, F> f = {
            {QStringLiteral("RetornaValorEmpenho"), RetornaValorEmpenho},
            {QStringLiteral("SomaAnulacoesEmpenho"), SomaAnulacoesEmpenho},
            {QStringLiteral("SomaReforcosEmpenho"), SomaReforcosEmpenho},
            {QStringLiteral("RetornaValorAtualEmpenho"), RetornaValorAtualEmpenho},
            {QStringLiteral("SomaLiquidacoesEmpenho"), SomaLiquidacoesEmpenho},
            {QStringLiteral("SomaAnulacoesLiquidacoesEmpenho"), SomaAnulacoesLiquidacoesEmpenho},
            {QStringLiteral("RetornaLiquidadoEmpenho"), RetornaLiquidadoEmpenho},
            {QStringLiteral("RetornaValorLiquidacao"), RetornaValorLiquidacao},
            {QStringLiteral("SomaAnulacoesLiquidacao"), SomaAnulacoesLiquidacao},
            {QStringLiteral("RetornaLiquidadoLiquidacao"), RetornaLiquidadoLiquidacao},
            {QStringLiteral("SomaAnulacoesPagamento"), SomaAnulacoesPagamento},
        };
        // A name missing from the table would make value() return a null pointer, and the next
        // line would call it. This check turns a mistyped name into an ordinary failure.
        QVERIFY(f.contains(funcao));
        QCOMPARE(f.value(funcao)(banco(), id), esperado);
        // Empty and zero results must come without a message box.
        QVERIFY(m_mensagens->caixas.isEmpty());
    }

    // The plain sums answer such an id with an empty string, but the functions that subtract one
    // sum from another throw. Callers must pass a numeric id or handle Erro.
    void diferencasPedemIdNumerico()
    {
        QVERIFY_THROWS_EXCEPTION(Erro, RetornaValorAtualEmpenho(banco(), QStringLiteral("abc")));
        QVERIFY_THROWS_EXCEPTION(Erro, RetornaLiquidadoEmpenho(banco(), QStringLiteral("abc")));
        QVERIFY_THROWS_EXCEPTION(Erro, RetornaLiquidadoLiquidacao(banco(), QString()));
    }

    void reforcoSemValorVaiAoChamador()
    {
        const qint64 id = empenho(
            100, {{"nota_empenho", QStringLiteral("NE9")}, {"TipoEmpenho_idTipoEmpenho", 1}});
        // The helper cannot record a missing amount, so the row goes in with 0 and the update
        // below sets it to NULL. Zero would be a valid amount and raise nothing.
        const qint64 reforco =
            empenho(0, {{"nota_empenho", QStringLiteral("NE9")}, {"TipoEmpenho_idTipoEmpenho", 4}});
        banco().executa(QStringLiteral("UPDATE tabAnexo14Movimento SET valor_empenho = NULL "
                                       "WHERE idAnexo14Empenho = ?"),
                        {reforco});
        // The exception must reach the caller rather than turn into an empty sum. The note NE9
        // belongs to this test alone, so the NULL does not spoil the other sums.
        QVERIFY_THROWS_EXCEPTION(Erro, SomaReforcosEmpenho(banco(), t(id)));
    }

    void pagamentos_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("parcela");
        QTest::addColumn<QString>("esperado");
        const QString liq = t(m_liqPagamentos);
        // The net is 900,00 principal plus 100,00 retained, less 10,00 annulled and 30,00
        // deducted, which makes 960.
        QTest::newRow("liquido") << liq << int(ParcelaPagamento::Liquido) << "960";
        QTest::newRow("principal") << liq << int(ParcelaPagamento::Principal) << "900";
        QTest::newRow("principal anulado") << liq << int(ParcelaPagamento::PrincipalAnulado) << "0";
        // The retentions are given before annulments; the 10,00 annulled is a part of its own.
        QTest::newRow("retencoes") << liq << int(ParcelaPagamento::Retencoes) << "100";
        QTest::newRow("retencoes anuladas")
            << liq << int(ParcelaPagamento::RetencoesAnuladas) << "10";
        QTest::newRow("deducoes") << liq << int(ParcelaPagamento::Deducoes) << "30";
        QTest::newRow("deducoes anuladas") << liq << int(ParcelaPagamento::DeducoesAnuladas) << "0";
        // An unknown part number gives an empty string when there are payments to add up.
        QTest::newRow("parcela 7 com pagamentos") << liq << 7 << "";
        // Here the annulment is taken off: 200,00 paid less 20,00 gives 180.
        QTest::newRow("principal com anulacao") << t(m_liq500) << 0 << "180";
        QTest::newRow("sem pagamentos") << t(m_liqSemPagamento) << 0 << "0,00";
        // Without payments the part number does not matter: the answer is "0,00" even for 9. It
        // also has decimals, unlike the plain numbers above.
        QTest::newRow("sem pagamentos parcela 9") << t(m_liqSemPagamento) << 9 << "0,00";
        // A negative id is refused like one that is not numeric, instead of counting as a
        // liquidation without payments.
        QTest::newRow("id negativo") << "-1" << 0 << "";
        QTest::newRow("id negativo parcela 3") << "-1" << 3 << "";
        QTest::newRow("id nao numerico") << "abc" << 0 << "";
    }
    void pagamentos()
    {
        QFETCH(QString, id);
        QFETCH(int, parcela);
        QFETCH(QString, esperado);
        QCOMPARE(SomaPagamentosLiquidacao(banco(), id, qint16(parcela)), esperado);
    }

    void saldoAPagar()
    {
        // 800,00 liquidated, 50,00 of it annulled, 200,00 paid less 20,00 annulled.
        QCOMPARE(TelaAnexo14::SaldoAPagar(banco(), t(m_liquidado)), Moeda::deCentavos(57000));
        // A commitment without liquidations owes nothing, whatever its own value, and an unknown
        // one also gives zero without a box.
        QCOMPARE(TelaAnexo14::SaldoAPagar(banco(), t(m_principal)), Moeda());
        QCOMPARE(TelaAnexo14::SaldoAPagar(banco(), QStringLiteral("99999")), Moeda());
        QVERIFY(m_mensagens->caixas.isEmpty());
        fechaBanco();
        const Moeda saldo = TelaAnexo14::SaldoAPagar(banco(), t(m_liquidado));
        // Reopened before the checks, since a failing QCOMPARE would return and leave the later
        // tests with a closed database.
        reabreBanco();
        QCOMPARE(saldo, Moeda());
        // Zero alone cannot be told from a settled balance, so a database failure must also show
        // exactly one box.
        QCOMPARE(m_mensagens->caixas.size(), 1);
        QVERIFY(
            m_mensagens->ultima().texto.startsWith(QStringLiteral("Erro ao Tentar Obter Saldo.")));
    }

    // The sums kept in memory are rounded by arithmetic; each rounding must give
    // what the amount texts give once read back, for every raw amount.
    void arredondamentos_data()
    {
        // Raw amounts count ten-thousandths: 5 is half a thousandth, 50 is half a cent and 12345
        // is 1,2345.
        QTest::addColumn<qint64>("bruto");
        // Most rows sit on or next to a tie. 15 and 25 are both halfway between two thousandths,
        // one below an even step and one above, so a different tie rule would show. The negative
        // rows check the direction of rounding, and the large ones would reveal digits lost
        // through floating point.
        const std::pair<const char*, qint64> linhas[] = {
            {"zero", 0},
            {"uma unidade", 1},
            {"menos uma unidade", -1},
            {"quatro decimos de milesimo", 4},
            {"meio milesimo", 5},
            {"menos meio milesimo", -5},
            {"um milesimo e meio", 15},
            {"dois milesimos e meio", 25},
            {"abaixo de meio centavo", 49},
            {"meio centavo", 50},
            {"menos meio centavo", -50},
            {"dois centavos e meio", 250},
            {"meio centavo apos milesimos", 12345},
            {"quatro casas", 12345678},
            {"negativo de quatro casas", -12345678},
            {"maior valor de um arquivo", 9999999999999900},
            {"meio centavo no maior valor", 9999999999999950},
            {"menos meio milesimo no maior valor", -9999999999999995},
            {"muito grande", 900000000000000005},
        };
        for (const auto& [nome, bruto] : linhas)
            QTest::newRow(nome) << bruto;
    }
    void arredondamentos()
    {
        QFETCH(qint64, bruto);
        const Moeda x = Moeda::deBruto(bruto);
        // The two-decimal rounding done by arithmetic must equal the amount formatted as text and
        // read back.
        QCOMPARE(ValorDuasCasas(x), LeValor(FormataValor(x)).value());

        // A commitment of x with an annulment, a liquidation of x with an annulment,
        // and a reinforcement of its keys with an annulment of its own.
        const QString nota = QStringLiteral("AR-") + QString::fromLatin1(QTest::currentDataTag());
        // Stores the amount as it is, since most of the raw values are not whole cents. The type
        // is the only key that separates the commitment from its reinforcement.
        const auto comChaves = [&](Moeda valor, qint64 tipo) {
            return insere(QStringLiteral("tabAnexo14Movimento"),
                          {{"bimestre_referencia", QStringLiteral("201603")},
                           {"valor_empenho", QVariant::fromValue(valor)},
                           {"numero_processo_despesa", QStringLiteral("P-AR")},
                           {"TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio", 1},
                           {"numero_recibo_licitacao", QStringLiteral("10")},
                           {"nota_empenho", nota},
                           {"ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO", 10},
                           {"TipoEmpenho_idTipoEmpenho", tipo}});
        };
        const auto anula = [](const char* tabela, const char* pai, qint64 id, Moeda valor) {
            insere(QString::fromLatin1(tabela),
                   {{pai, id}, {"valor_anulado", QVariant::fromValue(valor)}});
        };
        const qint64 e = comChaves(x, 1);
        // Integer division gives uneven amounts that do not follow the rounding of x: 12345
        // becomes 4115, or 0,4115.
        anula("tabAnexo14Anulacoes", "Anexo14Movimento_idAnexo14Empenho", e,
              Moeda::deBruto(bruto / 3));
        // The added 5 keeps the reinforcement from being zero in the small rows; a raw 0 still
        // gives half a thousandth. For 12345 the reinforcement is 1768 and its annulment 886.
        const Moeda reforco = Moeda::deBruto(bruto / 7 + 5);
        anula("tabAnexo14Anulacoes", "Anexo14Movimento_idAnexo14Empenho", comChaves(reforco, 4),
              Moeda::deBruto(bruto / 14 + 5));
        const qint64 l = insere(
            QStringLiteral("tabAnexo14_Liquidacao"),
            {{"Anexo14Empenho_idAnexo14Empenho", e}, {"valor_liquidacao", QVariant::fromValue(x)}});
        anula("tabAnexo14_AnulacaoLiquidacao", "Anexo14Liquidacao_idAnexo14Liquidacao", l,
              Moeda::deBruto(bruto / 5 + 1));

        // From here on, the left side is computed from the amounts in memory and the right side is
        // the text function reading the same amounts from the database.
        QCOMPARE(SomaComoTexto(x), LeValor(RetornaValorEmpenho(banco(), t(e))).value());
        QCOMPARE(SomaComoTexto(Moeda::deBruto(bruto / 3)),
                 LeValor(SomaAnulacoesEmpenho(banco(), t(e))).value());
        QCOMPARE(LiquidadoLiquidacao(x, Moeda::deBruto(bruto / 5 + 1)),
                 LeValor(RetornaLiquidadoLiquidacao(banco(), t(l))).value());
        // Each reinforcement is passed with its own annulled amount, the pair that
        // SomaReforcosEmpenho has to gather from the records.
        QCOMPARE(TotalReforcos({{reforco, Moeda::deBruto(bruto / 14 + 5)}}),
                 LeValor(SomaReforcosEmpenho(banco(), t(e))).value());
        const std::optional<LimitesEmpenho> limites = LeLimitesEmpenho(banco(), e);
        // Must come before the limits are dereferenced below, as an empty optional has nothing to
        // read.
        QVERIFY(limites);
        QCOMPARE(limites->liquidado, LeValor(RetornaLiquidadoEmpenho(banco(), t(e))).value());
        QCOMPARE(ValorAtualEmpenho(banco(), *limites),
                 LeValor(RetornaValorAtualEmpenho(banco(), t(e))).value());
    }

    void tipoProcedimento()
    {
        QCOMPARE(RetornaTipoProcedimento(banco(), t(m_principal), caixaErroSaldos), qint64(1));
        QCOMPARE(RetornaTipoProcedimento(banco(), t(m_decimais), caixaErroSaldos), qint64(39));
        // An unknown commitment gives 0 quietly; the isEmpty check below confirms it, and also
        // that no earlier call in this test left a box.
        QCOMPARE(RetornaTipoProcedimento(banco(), QStringLiteral("99999"), caixaErroSaldos),
                 qint64(0));
        QVERIFY(m_mensagens->caixas.isEmpty());
        // A commitment without type is a fault of the record: the box and 0.
        QCOMPARE(RetornaTipoProcedimento(banco(), t(m_sozinho), caixaErroSaldos), qint64(0));
        QCOMPARE(m_mensagens->caixas.size(), 1);
        // Only the start of the text is compared, because the box also carries the error behind
        // the failure.
        QVERIFY(m_mensagens->ultima().texto.startsWith(
            QStringLiteral("Erro ao retornar Tipo Procedimento.")));
    }
};

VADU_TESTE_NUCLEO(TstSaldosAnexo14)
#include "tst_saldosanexo14.moc"
