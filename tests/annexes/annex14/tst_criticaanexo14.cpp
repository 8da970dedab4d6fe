/*
 * Runs Critica14 against a test database and checks what it reports, repairs and asks. A test
 * writes a chain of commitments (empenhos), liquidations and payments, each linked to its parent
 * by the id the previous insert returned, then calls roda. Depending on the test, it compares the
 * returned report lines, the rows left in the tables or the message boxes recorded in m_mensagens.
 * Report lines are tab-separated text with the title first, so several tests pick out just the
 * titles they are about. Answers to questions must be set before roda, because the question comes
 * up during the run.
 */
#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "annexes/annex14/CriticasEnvio.h"
#include "submission/RegistroCriticas.h"

#include <QTest>

using namespace BancoTeste;

namespace {

// The rows of the given titles only: the record checks' verdicts are the store's own.
QStringList comTitulos(const QStringList& linhas, const QStringList& titulos)
{
    // The title must match exactly and the order of the report is kept, so comparing the result
    // also pins the order in which the lines were issued.
    QStringList r;
    for (const QString& l : linhas)
        if (titulos.contains(l.section(QLatin1Char('\t'), 0, 0))) r << l;
    return r;
}

QString linha4(const QString& a, const QString& d, const QString& p, const QString& s)
{
    // The middle two arguments share one column: d says where, p says what, and no tab goes
    // between them. A line therefore has three columns, and any separating space must be part of d
    // or p.
    return a + QLatin1Char('\t') + d + p + QLatin1Char('\t') + s;
}

// The trailing space is significant. This title and "14 - Empenhos" without it are two different
// titles to comTitulos, and regrasDoEmpenho expects lines under both.
const QString Emp = QStringLiteral("14 - Empenhos ");
const QString Importacao = QStringLiteral("Proceder com a correção do arquivo de importação. ");
const QString Saldo1 = QStringLiteral("14 - Empenhos/Liquidações/Anulações de Liquidações");
const QString Saldo2 = QStringLiteral("14 - Liquidações/Pagamentos/Anulações de Pagamentos");

} // namespace

// QObject has to stay the first base, since moc requires it. The row builders sit outside the
// private slots so that Qt Test does not run them as tests. They take amounts in cents and return
// the new row's id, which lets calls be nested, as in pagamento(liquidacao(e, 100000), 120000,
// 37).
class tst_CriticaAnexo14 : public QObject, public FixtureEnvio
{
    Q_OBJECT

    static qint64 empenho(const QString& nota, qint64 centavos, int tipo = 1,
                          const QString& bim = QStringLiteral("201603"))
    {
        // Two calls with the same note give rows that also share process and unit, which is how a
        // reinforcement is set up next to its commitment. No date, people or other classification
        // is filled in, so such a row also raises lines of its own that balance tests must filter
        // out.
        return insere("tabAnexo14Movimento",
                      {{"bimestre_referencia", bim},
                       {"nota_empenho", nota},
                       {"numero_processo_despesa", "P-1"},
                       {"TipoEmpenho_idTipoEmpenho", tipo},
                       {"ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO", 10},
                       {"valor_empenho", valor(centavos)}});
    }
    static qint64 liquidacao(qint64 idEmpenho, qint64 centavos, const QString& processo = "L-1")
    {
        // The bimestre is fixed at 201603 whatever the parent's is, a difference the "empenho
        // futuro" case depends on.
        return insere("tabAnexo14_Liquidacao", {{"bimestre_referencia", "201603"},
                                                {"Anexo14Empenho_idAnexo14Empenho", idEmpenho},
                                                {"numero_processo_pagamento", processo},
                                                {"valor_liquidacao", valor(centavos)}});
    }
    static qint64 pagamento(qint64 idLiquidacao, qint64 centavos, const QVariant& retencao)
    {
        // The retention is a QVariant so that a test can store NULL as well as an id from
        // tabAnexo14_Retencoes.
        return insere("tabAnexo14_Pagamento",
                      {{"bimestre_referencia", "201603"},
                       {"Anexo14Liquidacao_idAnexo14Liquidacao", idLiquidacao},
                       {"valor_pagamento", valor(centavos)},
                       {"retencao_idRetencao", retencao}});
    }

private Q_SLOTS:
    void initTestCase() { abreOrgaoMunicipal(); }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    void init()
    {
        // Qt Test calls init before each test and before each data row. The tests count rows and
        // compare whole lists, so they depend on these tables holding nothing from the test
        // before.
        preparaEnvio({"tabAnexo14Movimento", "tabAnexo14_Liquidacao", "tabAnexo14_Pagamento",
                      "tabAnexo14Anulacoes", "tabAnexo14_AnulacaoLiquidacao",
                      "tabAnexo14AnulacaoPagamento", "tabAnexo14_Retencoes", "tabChave", "Pessoa",
                      "tabAnexo42ResponsavelAPI"});
        // Three retentions for the payment sums: 37 has an ordinary code, 38 has code 901, which
        // is subtracted, and 39 has a NULL code, which keeps the payment out of the sum. Tests
        // refer to them by these ids.
        insere("tabAnexo14_Retencoes", {{"idRetencoes", 37}, {"codigo", "000"}});
        insere("tabAnexo14_Retencoes", {{"idRetencoes", 38}, {"codigo", "901"}});
        insere("tabAnexo14_Retencoes", {{"idRetencoes", 39}, {"codigo", QVariant()}});
    }

    void reparosDeOrfaos()
    {
        const qint64 e = empenho("N1", 100);
        const qint64 viva = liquidacao(e, 100);
        // No commitment has id 9999, so this liquidation is the orphan. Its payment has a valid
        // parent until the orphan is deleted, so one run has to work from parent to child to clear
        // the whole branch.
        const qint64 orfa = liquidacao(9999, 100);
        const qint64 pagOrfa = pagamento(orfa, 10, 37);
        pagamento(viva, 10, 37);
        // This annulment belongs to another bimestre than the rest of the chain, yet it must go
        // too: the repair is not limited to the period being checked.
        insere("tabAnexo14AnulacaoPagamento", {{"Anexo14Pagamento_idAnexo14Pagamento", pagOrfa},
                                               {"bimestre_referencia", "201501"}});
        insere("tabAnexo14_AnulacaoLiquidacao", {{"Anexo14Liquidacao_idAnexo14Liquidacao", orfa}});
        insere("tabAnexo14Anulacoes", {{"Anexo14Movimento_idAnexo14Empenho", 777}});
        // A NULL link is not treated as a broken one while commitments exist. Of the two
        // annulments the one pointing at 777 is deleted and this one stays, and the same holds for
        // the liquidation below.
        insere("tabAnexo14Anulacoes", {{"Anexo14Movimento_idAnexo14Empenho", QVariant()}});
        insere("tabAnexo14_Liquidacao", {{"Anexo14Empenho_idAnexo14Empenho", QVariant()}});
        roda(Critica14);
        QCOMPARE(conta("tabAnexo14_Liquidacao"), 2); // the living one and the one without a link
        QCOMPARE(conta("tabAnexo14_Pagamento"), 1);
        QCOMPARE(conta("tabAnexo14AnulacaoPagamento"), 0);
        QCOMPARE(conta("tabAnexo14_AnulacaoLiquidacao"), 0);
        QCOMPARE(conta("tabAnexo14Anulacoes"), 1);
    }

    // With no commitment at all a liquidation without a link hangs on nothing either.
    void orfaosSemPais()
    {
        insere("tabAnexo14_Liquidacao", {{"Anexo14Empenho_idAnexo14Empenho", QVariant()}});
        // A text that matches no id goes the same way as the NULL. The NULL row's fate differs
        // from reparosDeOrfaos just because the parent table is empty, which is how SQL's NOT IN
        // behaves: NULL against an empty set is true, against a filled one it is NULL.
        insere("tabAnexo14_Liquidacao", {{"Anexo14Empenho_idAnexo14Empenho", "x"}});
        roda(Critica14);
        QCOMPARE(conta("tabAnexo14_Liquidacao"), 0);
    }

    void regrasDoEmpenho()
    {
        // Of the four commitments inserted here, this one alone yields lines under Emp. It is of
        // type 1 and in 201603; the others are of type 4, without a type, or in 201604.
        insere("tabAnexo14Movimento", {{"bimestre_referencia", "201603"},
                                       {"nota_empenho", "N1"},
                                       {"numero_processo_despesa", "P-9"},
                                       {"TipoEmpenho_idTipoEmpenho", 1},
                                       {"data_empenho", "1899-12-30"}});
        insere("tabAnexo14Movimento",
               {{"bimestre_referencia", "201603"}, {"TipoEmpenho_idTipoEmpenho", 4}});
        insere("tabAnexo14Movimento", {{"bimestre_referencia", "201603"}});
        insere("tabAnexo14Movimento",
               {{"bimestre_referencia", "201604"}, {"TipoEmpenho_idTipoEmpenho", 1}});
        const QStringList linhas = roda(Critica14);
        // The cut at 25 keeps the title (13 characters), the tab and "Empenho: N1" (11), so the
        // check does not depend on what follows the note number.
        QCOMPARE(comTitulos(linhas, {Emp, "14 - Empenhos"})
                     .first()
                     .section(QLatin1Char(0x09), 0, 1)
                     .left(25),
                 QStringLiteral("14 - Empenhos\tEmpenho: N1"));
        // The whole list is compared, so an extra line, a missing one or a changed order fails.
        // Texts must match character for character, trailing spaces included.
        QCOMPARE(
            comTitulos(linhas, {Emp}),
            QStringList({
                linha4(Emp, "Anexo 14 ", " - Data do empenho em formato inválido",
                       "Cadastrar corretamente a data do empenho. "),
                linha4(Emp, "Anexo 14 ",
                       " - Ordenador de Despesa não foi informado no Emmpenho, Processo de "
                       "Despesa Número: P-9.",
                       "Cadastrar o Ordenador de Despesa no Empenho. "),
                linha4(Emp, "Anexo 14 ",
                       " - Credor não foi informado no Emmpenho, Processo de Despesa Número: "
                       "P-9.",
                       "Cadastrar o Ordenador de Despesa (Anexo 42 - Pelo Kestal) corretamente. "),
                linha4(Emp, "Anexo 14 ", " - O tipo de Procedimento Licitatório '' não existe.",
                       Importacao),
                linha4(Emp, "Anexo 14 ", " - A Unidade Organizacional não existe.",
                       "Proceder com o cadastro. "),
                linha4(Emp, "Anexo 14 ",
                       " - Classificação Funcional não foi especificada no Empenho, Processo "
                       "de Despesa: P-9.",
                       Importacao),
                linha4(Emp, "Anexo 14 ",
                       " - A Sub Função não foi especificada no Empenho, Processo de Despesa: "
                       "P-9.",
                       Importacao),
                linha4(Emp, "Anexo 14 ",
                       " - O Projeto não foi especificado no Empenho, Processo de Despesa: P-9.",
                       "Proceder com a correção cadastral de projetos no Empenho. "),
            }));
        QCOMPARE(comTitulos(linhas, {"14 - Empenhos"}).last(),
                 linha4("14 - Empenhos", "Anexo 14 ",
                        " - A fonte especificada não foi espeficada no Empenho. Processo de "
                        "Despesa: P-9.",
                        "Informar a fonte no Empenho. "));
    }

    void pessoasSemDocumento()
    {
        // This person exists and is even listed in tabAnexo42ResponsavelAPI, but the document is
        // all zeros. As creditor, the person is still reported as not registered.
        const qint64 zeros = insere("Pessoa", {{"numeroDocumentoIdentificador", "00000000000"}});
        insere("tabAnexo42ResponsavelAPI", {{"idPessoa", zeros}});
        insere("tabAnexo14Movimento", {{"bimestre_referencia", "201603"},
                                       {"TipoEmpenho_idTipoEmpenho", 1},
                                       {"Pessoa_idPessoa_Ordenador", 999},
                                       {"Pessoa_idPessoa_credor", zeros}});
        const QString kestal = QStringLiteral(
            "Cadastrar o Ordenador de Despesa (Anexo 42 - Pelo Kestal) corretamente. ");
        // The commitment lacks other data too and can raise more lines under Emp; the people
        // checks come first, so the first three are enough.
        const QStringList pessoas = comTitulos(roda(Critica14), {Emp}).mid(0, 3);
        QCOMPARE(
            pessoas,
            QStringList(
                {linha4(Emp, "Anexo 14 ", " -  Ordenador de Despesa inválido. ", kestal),
                 linha4(Emp, "Anexo 14 ", " - Não há Ordenador de Despesa cadastrado.", kestal),
                 linha4(Emp, "Anexo 14 ", " - Não há credor cadastrado.",
                        "Cadastrar a pessoa do credor corretamente. ")}));
    }

    void saldosDaCadeia_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QStringList>("linhas");
        const QString l1 =
            linha4(Saldo1, "Empenho: NE",
                   " - Soma de Liquidações e anulações maior que o valor empenhado e anulado.",
                   "Corrija o valor liquidado ou o valor anulado no bimestre.");
        const QString l2 =
            linha4(Saldo2, "Empenho: NE",
                   " - Soma de Pagamentos e anulações maior que o valor liquidado e anulado.",
                   "Corrija o valor pago ou o valor anulado no bimestre.");
        // The number in each row selects the case built in saldosDaCadeia, and the list holds the
        // balance lines expected from it. An empty list means that neither balance is exceeded.
        QTest::newRow("reforço soma") << 0 << QStringList();
        QTest::newRow("anulação de empenho") << 1 << QStringList({l1});
        QTest::newRow("anulação de liquidação compensa") << 2 << QStringList();
        QTest::newRow("um centavo a mais") << 3 << QStringList({l1});
        QTest::newRow("pago demais") << 4 << QStringList({l2});
        QTest::newRow("dedução reduz o pago") << 5 << QStringList();
        QTest::newRow("sem retenção não conta") << 6 << QStringList();
        QTest::newRow("as duas") << 7 << QStringList({l1, l2});
        QTest::newRow("empenho futuro") << 8 << QStringList();
    }
    void saldosDaCadeia()
    {
        QFETCH(int, caso);
        QFETCH(QStringList, linhas);
        const qint64 e = empenho("NE", 100000, 1, caso == 8 ? "201604" : "201603");
        switch (caso) {
        case 0:
            // The reinforcement's id is not used: it joins the commitment through the columns they
            // share, such as the note NE. 1000.00 + 500.00 = 1500.00 covers the 1400.00
            // liquidated; without the sum, line l1 would appear.
            empenho("NE", 50000, 4);
            liquidacao(e, 140000);
            break;
        case 1:
        case 2: {
            liquidacao(e, 100000);
            // Annulling 100.00 leaves 900.00 committed against 1000.00 liquidated, which gives l1.
            // In case 2 the liquidation is cut by 100.00 as well, so 900.00 meets 900.00, and
            // equal amounts are accepted.
            insere("tabAnexo14Anulacoes",
                   {{"Anexo14Movimento_idAnexo14Empenho", e}, {"valor_anulado", valor(10000)}});
            if (caso == 2) {
                // Cases 1 and 2 share the insert above and drop its id, so it is looked up here.
                // The highest id is the right one because just one liquidation exists.
                const qint64 l =
                    banco()
                        .escalar("SELECT max(idAnexo14Liquidacao) FROM tabAnexo14_Liquidacao")
                        .toLongLong();
                insere("tabAnexo14_AnulacaoLiquidacao",
                       {{"Anexo14Liquidacao_idAnexo14Liquidacao", l},
                        {"valor_anulado", valor(10000)}});
            }
            break;
        }
        case 3:
            // One cent over, 1000.01 against 1000.00, is enough: the comparison has no tolerance.
            liquidacao(e, 100001);
            break;
        case 4:
            // 1200.00 paid exceeds 1000.00 liquidated. The liquidation itself equals the
            // commitment, so l2 comes without l1.
            pagamento(liquidacao(e, 100000), 120000, 37);
            break;
        case 5: {
            const qint64 l = liquidacao(e, 100000);
            pagamento(l, 120000, 37);
            // Retention 38 must be subtracted, not just ignored: 1200.00 - 300.00 = 900.00 fits
            // within 1000.00, while 1200.00 alone would give l2 as in case 4.
            pagamento(l, 30000, 38);
            break;
        }
        case 6: {
            const qint64 l = liquidacao(e, 100000);
            // Each of these 1200.00 payments would exceed the liquidation by itself. None counts:
            // the first has no retention, the second one with a NULL code, the third an id that
            // does not exist.
            pagamento(l, 120000, QVariant());
            pagamento(l, 120000, 39);
            pagamento(l, 120000, 555);
            break;
        }
        case 7:
            // Both limits are broken, 2000.00 against 1000.00 and 2500.00 against 2000.00, and the
            // liquidation line must come before the payment line.
            pagamento(liquidacao(e, 200000), 250000, 37);
            break;
        case 8:
            // 9000.00 is far above the 1000.00 committed, but the commitment is in 201604, so its
            // chain is left out of the balance check.
            liquidacao(e, 900000);
            break;
        }
        QCOMPARE(comTitulos(roda(Critica14), {Saldo1, Saldo2}), linhas);
    }

    void reciboDeLicitacao()
    {
        // Type 4 and bimestre 201606 do not exempt a commitment from the receipt check. What
        // separates the two rows is the procedure id: 1 asks for the receipt number, 39 does not.
        // It is set by UPDATE because the builder leaves that column empty.
        const qint64 e = empenho("NE-R", 100, 4, "201606");
        banco().executa("UPDATE tabAnexo14Movimento SET "
                        "TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio = 1 WHERE "
                        "idAnexo14Empenho = ?",
                        {e});
        const qint64 outro = empenho("NE-S", 100);
        banco().executa("UPDATE tabAnexo14Movimento SET "
                        "TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio = 39 WHERE "
                        "idAnexo14Empenho = ?",
                        {outro});
        QCOMPARE(comTitulos(roda(Critica14), {"13 - Licitações / XIV - Empenhos"}),
                 QStringList({linha4("13 - Licitações / XIV - Empenhos", "Empenho: NE-R",
                                     " Requerido número do recibo no Anexo 38",
                                     "Verif. dados inseridos no Anexo 38.")}));
    }

    void liquidacaoDeReforco()
    {
        const qint64 r = insere("tabAnexo14Movimento", {{"bimestre_referencia", "201606"},
                                                        {"TipoEmpenho_idTipoEmpenho", 4},
                                                        {"nota_empenho", "NR"},
                                                        {"numero_processo_despesa", "PR"}});
        insere("tabAnexo14_Liquidacao", {{"bimestre_referencia", "201606"},
                                         {"Anexo14Empenho_idAnexo14Empenho", r},
                                         {"numero_processo_pagamento", "LQ"}});
        // Its only row does not count: the question is still asked.
        m_mensagens->responde(Resposta::Nao);
        // The list is not filtered by title, so these two lines are the entire report. The
        // liquidation is reported although it lies in 201606, and the second line results from
        // answering no.
        QCOMPARE(
            roda(Critica14),
            QStringList(
                {linha4("14 - Liquidações",
                        "Empenho: 'Nº Processo - PR, Nota de Empenho: NR', Liquidação: LQ",
                        "Liquidação relacionada a um reforço", "Verificar cadastro da liquidação"),
                 linha("14 - Licitações", "Movimento do Anexo 14 não informado.",
                       "Digitar informações do Anexo XIV.")}));
        QCOMPARE(m_mensagens->caixas.size(), 1);
        QCOMPARE(m_mensagens->ultima().texto,
                 QStringLiteral("Movimento de empenhos não encontrado para o Anexo 14.\rDeseja "
                                "prosseguir com a geração dos dados ?"));
    }

    void semMovimento_data()
    {
        QTest::addColumn<bool>("empresa");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<int>("caixas");
        // Answering yes lets the run go on without a line; answering no adds one. In company mode
        // no question may be asked, and no is prepared there so that an unwanted question would
        // also show up as an extra line.
        QTest::newRow("sim") << false << int(Resposta::Sim) << 0 << 1;
        QTest::newRow("não") << false << int(Resposta::Nao) << 1 << 1;
        QTest::newRow("empresa") << true << int(Resposta::Nao) << 0 << 0;
    }
    void semMovimento()
    {
        QFETCH(bool, empresa);
        QFETCH(int, resposta);
        QFETCH(int, linhas);
        QFETCH(int, caixas);
        insere("tabChave", {{"Codigo_tabOrgaos", "P001"}, {"Orgao_Sas", empresa ? 1 : 0}});
        // The sole commitment is in 201604, so it does not count as movement and raises no line of
        // its own.
        empenho("NE-F", 100, 1, "201604");
        m_mensagens->responde(Resposta(resposta));
        QCOMPARE(roda(Critica14).size(), linhas);
        QCOMPARE(m_mensagens->caixas.size(), caixas);
    }

    void modoEmpresaSoValidaPagamentos()
    {
        insere("tabChave", {{"Codigo_tabOrgaos", "P001"}, {"Orgao_Sas", 1}});
        const qint64 e = empenho("NE", 100);
        // 5.00 paid on 1.00 liquidated would break the payment balance in the normal mode. Here
        // neither that line nor any about the commitment may appear.
        pagamento(liquidacao(e, 100), 500, 37);
        insere("tabAnexo14AnulacaoPagamento",
               {{"Anexo14Pagamento_idAnexo14Pagamento",
                 banco().escalar("SELECT max(idAnexo14Pagamento) FROM tabAnexo14_Pagamento")},
                {"bimestre_referencia", "201603"}});
        QStringList titulos;
        for (const QString& l : roda(Critica14))
            titulos << l.section('\t', 0, 0);
        // One record can raise several lines. Removing duplicates keeps the first of each title,
        // so the comparison still checks that payments come before their annulments.
        titulos.removeDuplicates();
        QCOMPARE(titulos, QStringList({"14 - Pagamentos", "14 - Anulação de Pagamentos"}));
    }

    void erroNumaTabelaDanificada()
    {
        insere("tabAnexo14Movimento",
               {{"bimestre_referencia", "201603"}, {"TipoEmpenho_idTipoEmpenho", 1}});
        banco().executa("ALTER TABLE tabAnexo14_Pagamento RENAME TO tabAnexo14_Pagamento_fora");
        bool falhou = false;
        try {
            roda(Critica14);
        } catch (const ErroBanco&) {
            falhou = true;
        }
        // The table gets its name back before QVERIFY, because a failing QVERIFY returns from the
        // function at once and the tests that follow would find the table missing.
        banco().executa("ALTER TABLE tabAnexo14_Pagamento_fora RENAME TO tabAnexo14_Pagamento");
        QVERIFY(falhou);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included below it; without
// that, the code behind Q_OBJECT would be undefined at link time.
VADU_TESTE_NUCLEO(tst_CriticaAnexo14)
#include "tst_criticaanexo14.moc"
