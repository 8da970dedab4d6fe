/*
 * Tests the writer of the Annex 14 chain, in which commitments are liquidated, liquidations are
 * paid, and each of the three can be annulled. An operation goes through a Cadeia, which accepts
 * it with an id or refuses it with a text, and the tests then read the tables directly to see what
 * was written. The same operations also run with a Razao, a ledger that has to give the answers
 * the tables give. The tests share the session's period, the choice of ledger and the body's
 * tables; init() drops the ledger and empties the tables. A write made beside the writer has to be
 * followed by invalida() before the ledger is relied on again.
 */
#include "annexes/annex14/CadeiaAnexo14.h"
#include "annexes/annex14/LeituraAnexo14.h"
#include "annexes/annex14/PesquisasAnexo14.h"
#include "annexes/annex14/RazaoAnexo14.h"
#include "annexes/annex14/SaldosAnexo14.h"
#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "platform/Valores.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"
#include "store/Pesquisas.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QRandomGenerator>
#include <QTest>
#include <array>
#include <memory>

using namespace Anexo14;

namespace {

// Looked up at each call instead of being kept, so it follows the body open at that moment.
const Banco& banco()
{
    return Estado().BancoOrgao;
}

// Amounts in the fixed cases are whole centavos, so c(50000) is 500,00. The stored integer is
// finer, with 100 raw units to the centavo, and the sums read straight from the tables are in
// those units.
Moeda c(qint64 centavos)
{
    return Moeda::deCentavos(centavos);
}

// Retention ids of the scripts: 37 "000" principal, 1 "001" a retention, 38 "900" a deduction.
constexpr qint64 Principal = 37;
// Principal and retentions both use up a liquidation. A deduction gives room back, but the
// deductions of a liquidation may not exceed its retentions.
constexpr qint64 Retencao = 1;
constexpr qint64 Deducao = 38;

// The third bimester of 2016, into which the May dates of the builders below fall.
const QString Bim = QStringLiteral("201603");

// Steps of the seeded runs compared between the plain writer and the ledger.
constexpr int Passos = 3000;

// Two calls with the same arguments give a commitment and its repeat, which the writer refuses, so
// a second independent one needs another note. Type 4 with the same note is a reinforcement: it is
// accepted beside the first and raises what may be liquidated on it.
Empenho empenho(qint64 centavos, const QString& nota = QStringLiteral("NE1"), qint64 tipo = 1)
{
    Empenho e;
    e.processoDespesa = QStringLiteral("P-1");
    e.tipoProcedimento = 1;
    e.reciboLicitacao = QStringLiteral("10");
    e.nota = nota;
    e.tipoEmpenho = tipo;
    e.dataEmpenho = QDate(2016, 5, 2);
    e.valor = c(centavos);
    e.unidade = 10;
    e.justificativa = QStringLiteral("Compra");
    return e;
}

// The document number comes from the amount: liquidacao(e, 50000) is "L-50000", the text that the
// deletion tests expect inside a refusal. The date is one day after the builder's commitment,
// since an earlier one would be refused.
Liquidacao liquidacao(qint64 idEmpenho, qint64 centavos)
{
    Liquidacao l;
    l.idEmpenho = idEmpenho;
    l.numeroDocumentoLiquidacao = QStringLiteral("L-") + QString::number(centavos);
    l.dataLiquidacao = QDate(2016, 5, 3);
    l.valor = c(centavos);
    return l;
}

// Payments built here share the document OB-1, which the refusal to delete an annulled payment
// quotes.
Pagamento pagamento(qint64 idLiquidacao, qint64 centavos, qint64 retencao = Principal)
{
    Pagamento p;
    p.idLiquidacao = idLiquidacao;
    p.numeroDocumento = QStringLiteral("OB-1");
    p.tipoDocumento = QStringLiteral("OB");
    p.data = QDate(2016, 5, 4);
    p.valor = c(centavos);
    p.retencao = retencao;
    return p;
}

// The record holds the id of the row it annuls but not that row's kind. The Nivel passed beside it
// to the writer tells whether idPai is a commitment, a liquidation or a payment.
Anulacao anulacao(qint64 idPai, qint64 centavos)
{
    Anulacao a;
    a.idPai = idPai;
    a.nota = QStringLiteral("AN-1");
    a.valor = c(centavos);
    a.motivo = QStringLiteral("Erro");
    a.data = QDate(2016, 5, 5);
    return a;
}

// The id of an accepted operation; fails the test otherwise.
qint64 ok(const Resultado& r)
{
    // A refusal prints its text and gives -1, so a caller for whom the step must have passed
    // checks that the id is above 0.
    if (!r.aceito) qWarning("refused: %s", qPrintable(r.mensagem));
    return r.aceito ? r.id : -1;
}

// Every row of the six tables, for telling that a refusal wrote nothing.
QString retrato()
{
    // Holds the ids and amounts, and the note of a commitment; a change in another column does not
    // show here. conteudo() is the full comparison.
    QString s;
    for (const char* sql :
         {"SELECT idAnexo14Empenho, valor_empenho, nota_empenho FROM tabAnexo14Movimento",
          "SELECT idAnexo14Liquidacao, valor_liquidacao FROM tabAnexo14_Liquidacao",
          "SELECT idAnexo14Pagamento, valor_pagamento FROM tabAnexo14_Pagamento",
          "SELECT idAnexo14Anulacao, valor_anulado FROM tabAnexo14Anulacoes",
          "SELECT idAnexo14AnulacaoLiquidacao, valor_anulado FROM tabAnexo14_AnulacaoLiquidacao",
          "SELECT idAnulacaoPagamento, valor_anulado FROM tabAnexo14AnulacaoPagamento"}) {
        for (Consulta q = banco().consulta(QString::fromLatin1(sql)); !q.eof(); q.proximo()) {
            for (int i = 0; i < q.colunas(); ++i)
                s += q.valor(i).toString() + QLatin1Char('|');
            s += QLatin1Char('\n');
        }
        // Closes each table, even an empty one, so that a row cannot be taken for one of the next
        // table. With nothing stored the picture is "######".
        s += QLatin1Char('#');
    }
    return s;
}

// Expects a query with one placeholder, for the id, and one value in raw units. The queries wrap
// their sums in COALESCE, so a row without children gives 0.
qint64 soma(const QString& sql, qint64 id)
{
    return banco().escalar(sql, {id}).toLongLong();
}

// The invariants, summed straight from the tables (not through the writer).
QString invariantesVioladas()
{
    // Gathers the broken limits instead of stopping at the first, and answers an empty string when
    // they all hold. It works on the stored integers, so an excess of a single raw unit is seen.
    QStringList faltas;
    const auto anulEmp = [](qint64 e) {
        return soma(QStringLiteral("SELECT COALESCE(SUM(valor_anulado),0) FROM tabAnexo14Anulacoes "
                                   "WHERE Anexo14Movimento_idAnexo14Empenho = ?"),
                    e);
    };
    for (Consulta e = banco().consulta(QStringLiteral(
             "SELECT idAnexo14Empenho, valor_empenho, nota_empenho, TipoEmpenho_idTipoEmpenho "
             "FROM tabAnexo14Movimento"));
         !e.eof(); e.proximo()) {
        const qint64 id = e.inteiro(0);
        const qint64 valor = e.inteiro(1);
        const qint64 anulado = anulEmp(id);
        qint64 reforcos = 0;
        // Reinforcements count for the commitments they share a note with, not for another
        // reinforcement. They enter net of their own annulments: 1.000,00 with a reinforcement of
        // 50,00, of which 20,00 is annulled, may be liquidated up to 1.030,00.
        if (e.inteiro(3) != 4) {
            for (Consulta r = banco().consulta(
                     QStringLiteral("SELECT idAnexo14Empenho, valor_empenho FROM "
                                    "tabAnexo14Movimento WHERE nota_empenho = ? AND "
                                    "TipoEmpenho_idTipoEmpenho = 4 AND idAnexo14Empenho <> ?"),
                     {e.texto(2), id});
                 !r.eof(); r.proximo())
                reforcos += r.inteiro(1) - anulEmp(r.inteiro(0));
        }
        // Net of annulments. The second sum has to join through the liquidation, because an
        // annulment carries the id of its liquidation and not that of the commitment.
        const qint64 liquidado =
            soma(QStringLiteral("SELECT COALESCE(SUM(valor_liquidacao),0) FROM "
                                "tabAnexo14_Liquidacao WHERE Anexo14Empenho_idAnexo14Empenho = ?"),
                 id) -
            soma(QStringLiteral("SELECT COALESCE(SUM(a.valor_anulado),0) FROM "
                                "tabAnexo14_AnulacaoLiquidacao a JOIN tabAnexo14_Liquidacao l ON "
                                "l.idAnexo14Liquidacao = a.Anexo14Liquidacao_idAnexo14Liquidacao "
                                "WHERE l.Anexo14Empenho_idAnexo14Empenho = ?"),
                 id);
        // The annulments are held against the commitment's own value, without its reinforcements;
        // the liquidated total below may use both.
        if (anulado > valor) faltas << QStringLiteral("anulado > empenho %1").arg(id);
        if (liquidado > valor - anulado + reforcos)
            faltas << QStringLiteral("liquidado > atual %1").arg(id);
    }
    for (Consulta l = banco().consulta(QStringLiteral(
             "SELECT idAnexo14Liquidacao, valor_liquidacao FROM tabAnexo14_Liquidacao"));
         !l.eof(); l.proximo()) {
        const qint64 id = l.inteiro(0);
        const qint64 anulado = soma(QStringLiteral("SELECT COALESCE(SUM(valor_anulado),0) FROM "
                                                   "tabAnexo14_AnulacaoLiquidacao WHERE "
                                                   "Anexo14Liquidacao_idAnexo14Liquidacao = ?"),
                                    id);
        qint64 principal = 0, retencoes = 0, deducoes = 0;
        for (Consulta p = banco().consulta(
                 QStringLiteral("SELECT p.valor_pagamento - COALESCE((SELECT SUM(valor_anulado) "
                                "FROM tabAnexo14AnulacaoPagamento a WHERE "
                                "a.Anexo14Pagamento_idAnexo14Pagamento = p.idAnexo14Pagamento),0),"
                                " p.retencao_idRetencao, p.valor_pagamento, p.idAnexo14Pagamento "
                                "FROM tabAnexo14_Pagamento p WHERE "
                                "p.Anexo14Liquidacao_idAnexo14Liquidacao = ?"),
                 {id});
             !p.eof(); p.proximo()) {
            // Judged payment by payment: in the sum over the liquidation, a payment annulled
            // beyond its value could hide behind the others.
            if (p.inteiro(0) < 0)
                faltas << QStringLiteral("anulado > pagamento %1").arg(p.inteiro(3));
            // An id other than 37 and 38 counts as a retention. That suits the ids used by the
            // fixed cases and by sequenciaAleatoria(); sequencia() also draws 41 as a deduction
            // and 0 for no retention, and its rows are not summed here.
            const qint64 r = p.inteiro(1);
            (r == Principal ? principal : r == Deducao ? deducoes : retencoes) += p.inteiro(0);
        }
        if (anulado > l.inteiro(1)) faltas << QStringLiteral("anulado > liquidacao %1").arg(id);
        // With 500,00 liquidated, 100,00 annulled and 100,00 retained, up to 300,00 of principal
        // fits. A deduction of 20,00 would raise that to 320,00.
        if (principal + retencoes - deducoes > l.inteiro(1) - anulado)
            faltas << QStringLiteral("pago > liquidado %1").arg(id);
        if (deducoes > retencoes) faltas << QStringLiteral("deducoes > retencoes %1").arg(id);
    }
    return faltas.join(QStringLiteral("; "));
}

// Travels through the data table as an int and is cast back in confereLimite(). Each value picks a
// branch of executa(), whose last step lands exactly on a limit when excesso is 0.
enum Caso {
    AnulaEmpenhoInteiro,
    AnulaEmpenhoSoma,
    AnulaEmpenhoComLiquidacao,
    LiquidaEmpenho,
    LiquidaComReforco,
    ElevaLiquidacao,
    ReduzEmpenho,
    AnulaLiquidacaoInteira,
    AnulaLiquidacaoSoma,
    AnulaLiquidacaoPaga,
    PagaLiquidacao,
    ElevaPagamento,
    DeduzRetencao,
    AnulaRetencaoDeduzida,
    AnulaPagamentoInteiro,
    AnulaPagamentoSoma,
    ElevaAnulacaoPagamento,
};

} // namespace

class TstCadeiaAnexo14 : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<MensagensGravadas> m_mensagens;
    std::unique_ptr<Razao> m_razao;
    // Owns nothing: it is null or points at m_razao. init() sets it back to null, so a test that
    // wants the ledger chooses it at its start.
    Razao* m_naRazao = nullptr; // the ledger cadeiaAtual() judges on, when it has one
    // init() does not restore the period, so a test that moves it has to bring it back to 201603
    // itself.
    Sessao m_sessao;

    // The writer on the test's session as it stands: the cases move the open period.
    Cadeia naSessao(Razao* razao = nullptr) const
    {
        // A new writer for each call, built with the period the session has at that moment. The
        // ledger, when given, outlives these writers and carries its sums from one to the next.
        return Cadeia(m_sessao, FalhaComCaixa(), razao);
    }
    Cadeia cadeiaAtual() const { return naSessao(m_naRazao); }
    QString m_antesDoUltimo; // the tables before a case's last step

    // A commitment of 1.000,00 with a liquidation of 500,00.
    std::pair<qint64, qint64> liquidado()
    {
        // Leaves 500,00 still to liquidate and 500,00 to pay; the numbers of the cases below start
        // from there.
        const qint64 e = ok(cadeiaAtual().insere(empenho(100000)));
        return {e, ok(cadeiaAtual().insere(liquidacao(e, 50000)))};
    }

    // The Cadeia of a case's last step, the tables kept as they were before it.
    Cadeia ultima()
    {
        // Belongs after the whole setup of a case. confereLimite() compares this picture with the
        // tables after a refusal, so a setup row written later would look like something the
        // refused step had left behind.
        m_antesDoUltimo = retrato();
        return cadeiaAtual();
    }

    // Carries out the case's last step with `excesso` centavos over its limit.
    Resultado executa(Caso caso, qint64 excesso)
    {
        // The setup amounts are fixed and excesso enters the last step alone, so a refusal with
        // excesso 1 comes from that one centavo.
        switch (caso) {
        case AnulaEmpenhoInteiro: {
            const qint64 e = ok(cadeiaAtual().insere(empenho(100000)));
            return ultima().insere(Nivel::AnulacaoEmpenho, anulacao(e, 100000 + excesso));
        }
        // 600,00 and 400,00 make up the 1.000,00. The second annulment alone is well within the
        // commitment, so the sum is what gets judged, and it has a text of its own.
        case AnulaEmpenhoSoma: {
            const qint64 e = ok(cadeiaAtual().insere(empenho(100000)));
            ok(cadeiaAtual().insere(Nivel::AnulacaoEmpenho, anulacao(e, 60000)));
            return ultima().insere(Nivel::AnulacaoEmpenho, anulacao(e, 40000 + excesso));
        }
        // With 500,00 of the 1.000,00 liquidated, 500,00 can still be annulled; more would leave
        // the commitment smaller than its liquidations.
        case AnulaEmpenhoComLiquidacao: {
            const qint64 e = liquidado().first;
            return ultima().insere(Nivel::AnulacaoEmpenho, anulacao(e, 50000 + excesso));
        }
        case LiquidaEmpenho: {
            const qint64 e = liquidado().first;
            return ultima().insere(liquidacao(e, 50000 + excesso));
        }
        case LiquidaComReforco: {
            // 1.000,00 less 100,00 plus a reinforcement of 50,00: 950,00 to liquidate.
            const qint64 e = ok(cadeiaAtual().insere(empenho(100000)));
            ok(cadeiaAtual().insere(Nivel::AnulacaoEmpenho, anulacao(e, 10000)));
            ok(cadeiaAtual().insere(empenho(5000, QStringLiteral("NE1"), 4)));
            return ultima().insere(liquidacao(e, 95000 + excesso));
        }
        // The other liquidation takes 100,00, so this one may rise to 900,00. Its old 500,00 has
        // to be left out of the sum: counted as well, the total would be 1.500,00 and the case
        // would be refused at its limit.
        case ElevaLiquidacao: {
            const auto [e, l] = liquidado();
            ok(cadeiaAtual().insere(liquidacao(e, 10000)));
            Liquidacao mais = liquidacao(e, 90000 + excesso);
            mais.id = l;
            return ultima().atualiza(mais);
        }
        // The limit is a lower one here, so the excess is subtracted: a commitment with 500,00
        // liquidated may shrink to 500,00 but not to 499,99.
        case ReduzEmpenho: {
            const qint64 e = liquidado().first;
            Empenho menor = empenho(50000 - excesso);
            menor.id = e;
            return ultima().atualiza(menor);
        }
        case AnulaLiquidacaoInteira: {
            const qint64 l = liquidado().second;
            return ultima().insere(Nivel::AnulacaoLiquidacao, anulacao(l, 50000 + excesso));
        }
        case AnulaLiquidacaoSoma: {
            const qint64 l = liquidado().second;
            ok(cadeiaAtual().insere(Nivel::AnulacaoLiquidacao, anulacao(l, 20000)));
            return ultima().insere(Nivel::AnulacaoLiquidacao, anulacao(l, 30000 + excesso));
        }
        // 300,00 of the 500,00 is paid, which leaves 200,00 to annul. The annulment alone is
        // smaller than the liquidation, so the refusal speaks of what it would leave, not of its
        // size.
        case AnulaLiquidacaoPaga: {
            const qint64 l = liquidado().second;
            ok(cadeiaAtual().insere(pagamento(l, 30000)));
            return ultima().insere(Nivel::AnulacaoLiquidacao, anulacao(l, 20000 + excesso));
        }
        // 500,00 less 100,00 annulled and 100,00 retained leaves 300,00 for the principal, since a
        // retention uses up the liquidation too.
        case PagaLiquidacao: {
            const qint64 l = liquidado().second;
            ok(cadeiaAtual().insere(Nivel::AnulacaoLiquidacao, anulacao(l, 10000)));
            ok(cadeiaAtual().insere(pagamento(l, 10000, Retencao)));
            return ultima().insere(pagamento(l, 30000 + excesso));
        }
        // The other payment holds 200,00, so this one may go from 100,00 to 300,00; the new amount
        // replaces the old one in the sum.
        case ElevaPagamento: {
            const qint64 l = liquidado().second;
            const qint64 p = ok(cadeiaAtual().insere(pagamento(l, 10000)));
            ok(cadeiaAtual().insere(pagamento(l, 20000)));
            Pagamento mais = pagamento(l, 30000 + excesso);
            mais.id = p;
            return ultima().atualiza(mais);
        }
        // Bound by the retentions and not by the liquidation: 40,00 and 60,00 use up the 100,00
        // retained, although most of the 500,00 is still unpaid.
        case DeduzRetencao: {
            const qint64 l = liquidado().second;
            ok(cadeiaAtual().insere(pagamento(l, 10000, Retencao)));
            ok(cadeiaAtual().insere(pagamento(l, 4000, Deducao)));
            return ultima().insere(pagamento(l, 6000 + excesso, Deducao));
        }
        // The same limit reached from the other side. Of the 100,00 retained, 60,00 is deducted,
        // so at most 40,00 of the retention can be annulled.
        case AnulaRetencaoDeduzida: {
            const qint64 l = liquidado().second;
            const qint64 r = ok(cadeiaAtual().insere(pagamento(l, 10000, Retencao)));
            ok(cadeiaAtual().insere(pagamento(l, 6000, Deducao)));
            return ultima().insere(Nivel::AnulacaoPagamento, anulacao(r, 4000 + excesso));
        }
        case AnulaPagamentoInteiro: {
            const qint64 p = ok(cadeiaAtual().insere(pagamento(liquidado().second, 30000)));
            return ultima().insere(Nivel::AnulacaoPagamento, anulacao(p, 30000 + excesso));
        }
        case AnulaPagamentoSoma: {
            const qint64 p = ok(cadeiaAtual().insere(pagamento(liquidado().second, 30000)));
            ok(cadeiaAtual().insere(Nivel::AnulacaoPagamento, anulacao(p, 10000)));
            return ultima().insere(Nivel::AnulacaoPagamento, anulacao(p, 20000 + excesso));
        }
        // Of the 300,00 paid, 100,00 is annulled by a row that stays, so the row raised here may
        // go from 50,00 to 200,00. It is inserted before ultima(), and the picture therefore
        // already holds it at 50,00.
        case ElevaAnulacaoPagamento: {
            const qint64 p = ok(cadeiaAtual().insere(pagamento(liquidado().second, 30000)));
            ok(cadeiaAtual().insere(Nivel::AnulacaoPagamento, anulacao(p, 10000)));
            Anulacao mais = anulacao(p, 20000 + excesso);
            mais.id = ok(cadeiaAtual().insere(Nivel::AnulacaoPagamento, anulacao(p, 5000)));
            return ultima().atualiza(Nivel::AnulacaoPagamento, mais);
        }
        }
        // Each enumerator returns from its branch, so just a value outside the enumeration gets
        // here.
        return {};
    }

    // Needs a data row with caso and mensagem, since QFETCH reads that of the running test. The
    // run at the limit catches a writer that refuses too early, and the run above it one that
    // refuses too late.
    void confereLimite()
    {
        QFETCH(int, caso);
        QFETCH(QString, mensagem);
        const Resultado noLimite = executa(Caso(caso), 0);
        QVERIFY2(noLimite.aceito, qPrintable(noLimite.mensagem));
        QVERIFY(noLimite.id > 0);
        QCOMPARE(invariantesVioladas(), QString());

        // The second run builds the same rows again; without this its commitment would be refused
        // as a repeat of the first run's.
        esvazia();
        const Resultado acima = executa(Caso(caso), 1);
        QVERIFY(!acima.aceito);
        QCOMPARE(acima.mensagem, mensagem);
        QCOMPARE(retrato(), m_antesDoUltimo);
        QCOMPARE(invariantesVioladas(), QString());
    }

    // Deletes beside the writer, so the ledger has to be told at the end. tabControleMovimento
    // goes along so that a bimester closed by one test is open again in the next.
    void esvazia()
    {
        for (const char* t :
             {"tabAnexo14Movimento", "tabAnexo14_Liquidacao", "tabAnexo14_Pagamento",
              "tabAnexo14Anulacoes", "tabAnexo14_AnulacaoLiquidacao", "tabAnexo14AnulacaoPagamento",
              "tabControleMovimento"})
            banco().executa(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        // Ids start again, so that two runs over emptied tables can be compared.
        banco().executa(
            QStringLiteral("DELETE FROM sqlite_sequence WHERE name LIKE 'tabAnexo14%'"));
        m_razao->invalida(); // the tables changed beside it
    }

    // Every column of the six tables but the clock's, row by row in id order.
    static QStringList conteudo()
    {
        QStringList linhas;
        for (const char* t : {"tabAnexo14Movimento", "tabAnexo14_Liquidacao",
                              "tabAnexo14_Pagamento", "tabAnexo14Anulacoes",
                              "tabAnexo14_AnulacaoLiquidacao", "tabAnexo14AnulacaoPagamento"}) {
            const QString tabela = QString::fromLatin1(t);
            QStringList colunas;
            // The names come from the schema, so a column added to a table is compared without a
            // change here. The columns left out hold the time of writing, which differs between
            // runs that stored the same rows.
            for (const QString& c : banco().colunas(tabela))
                if (!c.endsWith(QLatin1String("insert_registro"))) colunas << Identificador(c);
            for (Consulta q = banco().consulta(QStringLiteral("SELECT %1 FROM %2 ORDER BY 1")
                                                   .arg(colunas.join(QLatin1Char(',')), tabela));
                 !q.eof(); q.proximo()) {
                QString l = tabela;
                // A null gets a mark of its own, to keep it apart from an empty text; sequencia()
                // turns some empty texts into nulls on purpose.
                for (int i = 0; i < q.colunas(); ++i)
                    l += QLatin1Char('|') +
                         (q.valor(i).isNull() ? QStringLiteral("<nulo>") : q.valor(i).toString());
                linhas << l;
            }
        }
        return linhas;
    }

    // The run's lookups the import asks of the ledger, against the tables' own; the
    // ones that differ.
    QStringList buscasDiferentes(const std::array<QList<qint64>, 6>& ids)
    {
        QStringList diferentes;
        // The functions on the tables take and give ids as text, the ledger as numbers. "Nothing
        // found" is 0 on one side and an empty text on the other, and this makes the two
        // comparable.
        const auto n = [](qint64 id) { return id ? QString::number(id) : QString(); };
        // The procurement type as it is read: none, a null cell, or the number.
        const auto tipo = [](const std::optional<QVariant>& t) {
            return !t            ? QStringLiteral("-")
                   : t->isNull() ? QStringLiteral("<nulo>")
                                 : t->toString();
        };
        // Documents that differ just in case, an empty one and a missing one: the ledger has to
        // agree with the tables on which of them name the same row.
        const QStringList documentos{QStringLiteral("L1"),
                                     QStringLiteral("l1"),
                                     QStringLiteral("L2"),
                                     QStringLiteral("OB-1"),
                                     QStringLiteral("ob-1"),
                                     QStringLiteral(""),
                                     QString()};
        // The added 999999 is an id the run does not store, to compare the answers for a
        // commitment that is not there.
        for (qint64 e : ids[int(Nivel::Empenho)] + QList<qint64>{999999}) {
            for (const QString& d : documentos)
                if (n(m_razao->idLiquidacao(e, d)) != RetornaIdLiquidacao(banco(), n(e), d))
                    diferentes << QStringLiteral("liquidação %1 %2").arg(e).arg(d);
            if (tipo(m_razao->tipoProcedimento(e)) !=
                tipo(LeituraAnexo14::TipoProcedimentoEmpenho(banco(), n(e))))
                diferentes << QStringLiteral("procedimento %1").arg(e);
        }
        for (qint64 l : ids[int(Nivel::Liquidacao)])
            for (const QString& d : documentos)
                if (n(m_razao->idPagamento(l, d)) != RetornaIdPagamento(banco(), n(l), d))
                    diferentes << QStringLiteral("pagamento %1 %2").arg(l).arg(d);
        return diferentes;
    }

    // A seeded run of operations of every kind over emptied tables: through a
    // plain Cadeia up to step `troca`, through one with the ledger from there on;
    // from step `soInsercoes` on only inserts, so that the ledger, once read, is
    // only kept up. Answers one line per step: what was asked and what came back.
    QStringList sequencia(int passos, int troca, int soInsercoes, QStringList* buscas = nullptr)
    {
        // Two runs can be compared only if they draw the same numbers in the same order. So troca
        // may decide which writer is used but must not touch the generator, and passos and
        // soInsercoes have to be equal in both calls.
        esvazia();
        // One bimester is closed before the start, so that the steps which move the period can
        // land on it and the refusals for a closed period are compared as well.
        banco().executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, Situacao) "
                                       "VALUES ('201602', 'FECHADO')"));
        m_sessao.periodo = Bimestre::DaChave(Bim);
        // One transaction around the run, as an import has: each operation of the
        // writer is then a savepoint inside it.
        Transacao execucao(banco());
        // A fixed seed, but the later requests also depend on the rows accepted so far. After one
        // differing answer the two runs drift apart, so the first line that differs is the one to
        // look at.
        QRandomGenerator sorte(2014);
        std::array<QList<qint64>, 6> ids; // the rows accepted, by level

        // Draws one of its arguments with equal odds; a value listed several times comes up more
        // often, which is how the weights below are set. The arguments need one common type,
        // because std::array deduces it from them, hence the casts to qint64.
        const auto um = [&](auto... opcoes) {
            const std::array lista{opcoes...};
            return lista[sorte.bounded(int(lista.size()))];
        };
        // True in about porCento of 100 cases. Each call advances the generator, so adding or
        // dropping one changes the rest of the sequence.
        const auto chance = [&](int porCento) { return int(sorte.bounded(100)) < porCento; };
        // A stored row of the level, now and then one that is not there.
        const auto escolhe = [&](Nivel nivel) -> qint64 {
            // A level without rows also gives a missing id, so the first steps of a run already
            // ask for operations on absent parents.
            const QList<qint64>& l = ids[int(nivel)];
            if (l.isEmpty() || chance(4)) return um(qint64(0), qint64(999999));
            return l[sorte.bounded(int(l.size()))];
        };
        // About three amounts in ten are drawn in raw units, so fractions of a centavo occur. The
        // upper bound is excluded: quantia(20000) lies from one unit to just under 200,00.
        const auto quantia = [&](qint64 centavos) {
            return chance(30) ? Moeda::deBruto(sorte.bounded(qint64(1), centavos * 100))
                              : c(sorte.bounded(qint64(1), centavos));
        };
        // Around a limit, to the raw unit: the roundings of the sums decide there.
        const auto perto = [&](Moeda limite) {
            // Three of the twelve offsets are 0, so a quarter of the draws hit the limit exactly.
            // The others miss it by up to 100 units, which is one centavo.
            return limite + Moeda::deBruto(um(-100, -10, -5, -1, 0, 0, 0, 1, 5, 10, 50, 100));
        };
        // The functions on the tables answer with formatted text; one that cannot be read as a
        // value counts as zero.
        const auto le = [](const QString& t) { return LeValor(t).value_or(Moeda()); };
        const auto n = [](qint64 id) { return QString::number(id); };
        const auto parcela = [&](qint64 liq, qint16 p) {
            return le(SomaPagamentosLiquidacao(banco(), n(liq), p));
        };
        // This limit and the next are read from the tables in both runs, so the amounts drawn do
        // not depend on the ledger under test.
        const auto aLiquidar = [&](qint64 emp) {
            return le(RetornaValorAtualEmpenho(banco(), n(emp))) -
                   le(RetornaLiquidadoEmpenho(banco(), n(emp)));
        };
        const auto aPagar = [&](qint64 liq) {
            return le(RetornaLiquidadoLiquidacao(banco(), n(liq))) -
                   parcela(liq, ParcelaPagamento::Liquido);
        };
        // The few notes, processes and receipts make repeats and shared notes frequent, and the
        // notes that differ in case or are empty test how keys are compared. Type 4 comes up in
        // three draws of seven, so reinforcements are common.
        const auto novoEmpenho = [&] {
            Empenho e =
                empenho(0,
                        um(QStringLiteral("NE0"), QStringLiteral("ne0"), QStringLiteral("NE1"),
                           QStringLiteral("NÉ2"), QStringLiteral("né2"), QString()),
                        um(1, 1, 2, 0, 4, 4, 4));
            e.valor = quantia(300000);
            e.processoDespesa = um(QStringLiteral("P-1"), QStringLiteral("P-1"),
                                   QStringLiteral("p-1"), QStringLiteral("P-2"));
            e.reciboLicitacao = um(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10"),
                                   QString(), QStringLiteral("11"));
            e.tipoProcedimento = um(1, 1, 1, 1, 0, 2);
            e.unidade = um(10, 10, 10, 10, 0);
            // One commitment in ten has no date, the others fall on 2 to 5 May. Liquidations are
            // drawn from 1 to 6 May, so some of them precede their commitment and meet the rule on
            // dates.
            e.dataEmpenho = chance(10) ? QDate() : QDate(2016, 5, 2 + int(sorte.bounded(4)));
            return e;
        };
        const auto novaLiquidacao = [&](qint64 emp) {
            Liquidacao l = liquidacao(emp, 0);
            // Half of the amounts lie around what is still to be liquidated, where acceptance
            // turns into refusal; the others spread over a wide range so that the chain keeps
            // growing.
            l.valor = chance(50) ? perto(aLiquidar(emp)) : quantia(100000);
            l.numeroDocumentoLiquidacao =
                um(QStringLiteral("L1"), QStringLiteral("l1"), QStringLiteral("L2"), QString());
            l.dataLiquidacao = chance(10) ? QDate() : QDate(2016, 5, 1 + int(sorte.bounded(6)));
            return l;
        };
        const auto novoPagamento = [&](qint64 liq) {
            // Principal, ordinary retentions, deductions and a payment of no retention.
            Pagamento p = pagamento(
                liq, 0,
                um(Principal, Principal, Retencao, qint64(2), Deducao, qint64(41), qint64(0)));
            p.numeroDocumento = um(QStringLiteral("OB-1"), QStringLiteral("ob-1"),
                                   QStringLiteral("OB-2"), QString());
            // A deduction is bound by the retentions that stand less the deductions that stand,
            // both net of annulments. With 100,00 retained and 10,00 of it annulled, and 30,00
            // deducted and 5,00 of it annulled, 90,00 less 25,00 leaves 65,00. Other payments are
            // bound by what is left to pay.
            const bool deducao = p.retencao == Deducao || p.retencao == 41;
            const Moeda limite = deducao ? (parcela(liq, ParcelaPagamento::Retencoes) -
                                            parcela(liq, ParcelaPagamento::RetencoesAnuladas)) -
                                               (parcela(liq, ParcelaPagamento::Deducoes) -
                                                parcela(liq, ParcelaPagamento::DeducoesAnuladas))
                                         : aPagar(liq);
            p.valor = chance(40) ? perto(limite) : quantia(50000);
            return p;
        };
        // The annulment of a commitment or liquidation can fail on two limits: the parent's value
        // not yet annulled, and the part of it that the level below has not used. A draw decides
        // which one the amount is set around. A payment has nothing below it but its annulments,
        // so it has one limit.
        const auto novaAnulacao = [&](Nivel nivel, qint64 pai) {
            Moeda limite;
            if (nivel == Nivel::AnulacaoEmpenho)
                limite = chance(50) ? le(RetornaValorEmpenho(banco(), n(pai))) -
                                          le(SomaAnulacoesEmpenho(banco(), n(pai)))
                                    : aLiquidar(pai);
            else if (nivel == Nivel::AnulacaoLiquidacao)
                limite = chance(50) ? aPagar(pai) : le(RetornaLiquidadoLiquidacao(banco(), n(pai)));
            else
                limite = Moeda::deBruto(banco()
                                            .escalar(QStringLiteral("SELECT valor_pagamento FROM "
                                                                    "tabAnexo14_Pagamento WHERE "
                                                                    "idAnexo14Pagamento = ?"),
                                                     {pai})
                                            .toLongLong()) -
                         le(SomaAnulacoesPagamento(banco(), n(pai)));
            Anulacao a = anulacao(pai, 0);
            a.valor = chance(50) ? perto(limite) : quantia(20000);
            return a;
        };

        QStringList saida;
        for (int passo = 0; passo < passos; ++passo) {
            // The writer is built again at each step, because the period may have moved. When
            // troca is half the run, the ledger starts on tables that already hold the rows of the
            // first half.
            Cadeia cadeia = passo < troca ? naSessao() : naSessao(m_razao.get());
            // Of 100 numbers, 14 insert a commitment, 18 a liquidation, 24 a payment and 26 an
            // annulment; 10 change a row, 5 delete one, 2 move the period and 1 writes beside the
            // writer.
            int sorteio = int(sorte.bounded(100));
            // Folds the changes, the deletions and the write beside the writer onto insertions: 85
            // becomes 3, a commitment, and 99 becomes 17, a liquidation. The numbers 97 and 98,
            // which move the period, stay as they are.
            if (passo >= soInsercoes && ((sorteio >= 82 && sorteio < 97) || sorteio == 99))
                sorteio %= 82;
            Nivel nivel = Nivel::Empenho;
            // The flags stay false in the steps that call no writer, so those steps leave the
            // lists of ids alone.
            bool insercao = false, exclusao = false;
            qint64 alvo = 0;
            QString pedido;
            Resultado r;
            if (sorteio < 14) {
                insercao = true;
                const Empenho e = novoEmpenho();
                pedido = QStringLiteral("empenho %1 %2 %3")
                             .arg(e.nota)
                             .arg(e.tipoEmpenho)
                             .arg(e.valor.bruto());
                r = cadeia.insere(e);
            } else if (sorteio < 32) {
                insercao = true;
                nivel = Nivel::Liquidacao;
                const Liquidacao l = novaLiquidacao(escolhe(Nivel::Empenho));
                pedido = QStringLiteral("liquidacao %1 %2").arg(l.idEmpenho).arg(l.valor.bruto());
                r = cadeia.insere(l);
            } else if (sorteio < 56) {
                insercao = true;
                nivel = Nivel::Pagamento;
                const Pagamento p = novoPagamento(escolhe(Nivel::Liquidacao));
                pedido = QStringLiteral("pagamento %1 %2 %3")
                             .arg(p.idLiquidacao)
                             .arg(p.retencao)
                             .arg(p.valor.bruto());
                r = cadeia.insere(p);
            } else if (sorteio < 82) {
                insercao = true;
                nivel =
                    um(Nivel::AnulacaoEmpenho, Nivel::AnulacaoLiquidacao, Nivel::AnulacaoPagamento);
                // The annulment levels stand three places after the levels they annul:
                // AnulacaoPagamento is 5, and 5 - 3 gives 2, Pagamento.
                const Anulacao a = novaAnulacao(nivel, escolhe(Nivel(int(nivel) - 3)));
                pedido = QStringLiteral("anulacao %1 %2 %3")
                             .arg(int(nivel))
                             .arg(a.idPai)
                             .arg(a.valor.bruto());
                r = cadeia.insere(nivel, a);
            } else if (sorteio < 92) {
                nivel = Nivel(sorte.bounded(6));
                alvo = escolhe(nivel);
                pedido = QStringLiteral("altera %1 %2").arg(int(nivel)).arg(alvo);
                switch (nivel) {
                case Nivel::Empenho: {
                    Empenho e = novoEmpenho();
                    e.id = alvo;
                    r = cadeia.atualiza(e);
                    break;
                }
                case Nivel::Liquidacao: {
                    // Built with parent 0, as the payment below is; the row to change is named by
                    // its id alone. The amount drawn near a limit is then near that of parent 0,
                    // not that of the row's own parent.
                    Liquidacao l = novaLiquidacao(0);
                    l.id = alvo;
                    r = cadeia.atualiza(l);
                    break;
                }
                case Nivel::Pagamento: {
                    Pagamento p = novoPagamento(0);
                    p.id = alvo;
                    r = cadeia.atualiza(p);
                    break;
                }
                default: {
                    Anulacao a = anulacao(0, 0);
                    a.valor = quantia(20000);
                    a.id = alvo;
                    r = cadeia.atualiza(nivel, a);
                }
                }
            } else if (sorteio < 97) {
                exclusao = true;
                nivel = Nivel(sorte.bounded(6));
                alvo = escolhe(nivel);
                pedido = QStringLiteral("exclui %1 %2").arg(int(nivel)).arg(alvo);
                r = cadeia.exclui(nivel, alvo);
            } else if (sorteio < 99) {
                // Another period, now and then the closed one.
                m_sessao.periodo = Bimestre::DaChave(
                    um(Bim, Bim, QStringLiteral("201604"), QStringLiteral("201602")));
                pedido = QStringLiteral("bimestre ") + m_sessao.periodo.chave();
            } else {
                // A write beside the chain (as a window's): missing texts where empty
                // ones were, then the ledger reads the tables again.
                banco().executa(QStringLiteral("UPDATE tabAnexo14Movimento SET nota_empenho = NULL "
                                               "WHERE nota_empenho = ''"));
                banco().executa(
                    QStringLiteral("UPDATE tabAnexo14Movimento SET numero_recibo_licitacao = "
                                   "NULL WHERE numero_recibo_licitacao = ''"));
                m_razao->invalida();
                pedido = QStringLiteral("textos nulos");
            }
            // The lists follow the answers and not the requests: a refused insertion adds nothing
            // and a refused deletion keeps its id, so later steps pick rows that are stored.
            if (r.aceito && insercao) ids[int(nivel)].append(r.id);
            if (r.aceito && exclusao) ids[int(nivel)].removeOne(alvo);
            // The line holds the answer's flag, text and id. A ledger that refuses for another
            // reason, or at another point, shows at that step and not just in the final tables.
            saida << QStringLiteral("%1 %2: %3|%4|%5")
                         .arg(passo)
                         .arg(pedido)
                         .arg(r.aceito)
                         .arg(r.mensagem)
                         .arg(r.id);
            // Looks the rows up at steps 999, 1999 and 2999 of a full run, and just where the
            // ledger takes part: with troca at 1500, that leaves 1999 and 2999.
            if (buscas && passo >= troca && passo % 1000 == 999) *buscas << buscasDiferentes(ids);
        }
        m_sessao.periodo = Bimestre::DaChave(Bim);
        execucao.confirma();
        return saida;
    }

private Q_SLOTS:
    // The body has to exist before the session is read, and the ledger is built on that session.
    // There is no cleanup slot: members are destroyed in reverse order of declaration, so the
    // ledger and the recorder go before the program.
    void initTestCase()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        m_sessao = SessaoAtual();
        m_razao = std::make_unique<Razao>(m_sessao, FalhaComCaixa());
        m_mensagens = std::make_unique<MensagensGravadas>();
        m_sessao.periodo = Bimestre::DaChave(Bim);
    }

    void init()
    {
        m_naRazao = nullptr;
        esvazia();
    }

    void limites_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("mensagem");
        // The text given is that of the refusal one centavo above the limit. Most are literal
        // copies of the writer's wording, so a change there has to be repeated here.
        const auto par = [](const char* nome, Caso caso, const QString& mensagem) {
            QTest::addRow("%s no limite", nome) << int(caso) << mensagem;
        };
        par("anulação do empenho inteiro", AnulaEmpenhoInteiro,
            QStringLiteral("Não é possível anular um valor maior que o empenho."));
        par("anulações do empenho somadas", AnulaEmpenhoSoma,
            QStringLiteral(
                "Não é possível anular esse valor. Somatório maior que valor empenhado."));
        par("anulação do empenho liquidado", AnulaEmpenhoComLiquidacao,
            MsgAnulacaoDeixaEmpenhoMenor);
        par("liquidação", LiquidaEmpenho,
            QStringLiteral("Somatório excedente ao valor empenhado."));
        par("liquidação com reforço", LiquidaComReforco,
            QStringLiteral("Somatório excedente ao valor empenhado."));
        par("liquidação elevada", ElevaLiquidacao,
            QStringLiteral("Somatório excedente ao valor empenhado."));
        par("empenho reduzido", ReduzEmpenho,
            QStringLiteral("Somatório excedente ao valor empenhado."));
        par("anulação da liquidação inteira", AnulaLiquidacaoInteira,
            QStringLiteral("Não é possível anular um valor maior que a liquidação."));
        par("anulações da liquidação somadas", AnulaLiquidacaoSoma,
            QStringLiteral(
                "Não é possível anular esse valor. Somatório maior que valor liquidado."));
        par("anulação da liquidação paga", AnulaLiquidacaoPaga, MsgAnulacaoDeixaLiquidacaoMenor);
        par("pagamento", PagaLiquidacao, QStringLiteral("Somatório excedente ao valor liquidado."));
        par("pagamento elevado", ElevaPagamento,
            QStringLiteral("Somatório excedente ao valor liquidado."));
        par("dedução", DeduzRetencao,
            QStringLiteral("Dedução liquidas resultará em valor negativo para as retenções."));
        par("anulação da retenção deduzida", AnulaRetencaoDeduzida,
            QStringLiteral("Dedução liquidas resultará em valor negativo para as retenções."));
        par("anulação do pagamento inteiro", AnulaPagamentoInteiro,
            QStringLiteral("Não é possível anular um valor maior que o pagamento."));
        par("anulações do pagamento somadas", AnulaPagamentoSoma,
            QStringLiteral("Não é possível anular esse valor. Somatório excede ao valor do "
                           "Pagamento."));
        par("anulação do pagamento elevada", ElevaAnulacaoPagamento,
            QStringLiteral("Não é possível anular esse valor. Somatório excede ao valor do "
                           "Pagamento."));
    }

    // At the limit the operation is written; one centavo over it is refused with
    // its text and leaves every table as it was.
    void limites() { confereLimite(); }

    // The same limits, each insert judged on the run's ledger (updates and deletes
    // still go to the tables).
    void limitesNaRazao_data() { limites_data(); }
    void limitesNaRazao()
    {
        m_naRazao = m_razao.get();
        confereLimite();
        // Makes sure the ledger was fit for use. The writer falls back on the tables when it is
        // not, and the right answers would then say nothing about the ledger.
        QVERIFY(m_razao->usavel());
    }

    void recusaNaoEscreve()
    {
        // Three refusals are held against one picture, with 500,00 of 1.000,00 liquidated and
        // 300,00 paid. Another 500,01 exceeds the commitment, a liquidation lowered to 299,99 no
        // longer covers its payment, and annulling 500,01 would leave the commitment below what is
        // liquidated.
        const auto [e, l] = liquidado();
        ok(cadeiaAtual().insere(pagamento(l, 30000)));
        const QString antes = retrato();
        QVERIFY(!cadeiaAtual().insere(liquidacao(e, 50001)).aceito);
        Liquidacao elevada = liquidacao(e, 50000);
        elevada.id = l;
        elevada.valor = c(29999);
        QVERIFY(!cadeiaAtual().atualiza(elevada).aceito);
        QVERIFY(!cadeiaAtual().insere(Nivel::AnulacaoEmpenho, anulacao(e, 50001)).aceito);
        QCOMPARE(retrato(), antes);
    }

    // Two of the largest amounts a cell takes, each within its bounds, whose total in
    // the list of commitments or in a tab cannot be made: the second is refused as an
    // invalid value and nothing is written.
    void totalAlemDoLimite_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("empenhos") << 0;
        QTest::newRow("empenho elevado") << 1;
        QTest::newRow("liquidações") << 2;
        QTest::newRow("pagamentos") << 3;
    }
    void totalAlemDoLimite()
    {
        QFETCH(int, caso);
        // At 10,000 raw units to the whole unit this is 9 x 10^18, just under the largest signed
        // 64-bit integer of about 9.22 x 10^18. One such amount can be stored, but two add up to
        // 1.8 x 10^19, which does not fit.
        const Moeda maximo = Moeda::deInteiro(900000000000000);
        Empenho e = empenho(0);
        e.valor = maximo;
        const qint64 id = ok(cadeiaAtual().insere(e));
        QVERIFY(id > 0);
        // Another note and another process, so that the refusal comes from the total and not from
        // the check for a repeated commitment.
        Empenho outro = empenho(100, QStringLiteral("NE2"));
        outro.processoDespesa = QStringLiteral("P-2");
        Resultado r;
        QString antes = retrato();
        if (caso == 0) {
            outro.valor = maximo;
            r = cadeiaAtual().insere(outro);
        } else if (caso == 1) {
            // Stored first at 1,00, with which the total still fits; raising it to the maximum is
            // the step that has to be refused.
            outro.id = ok(cadeiaAtual().insere(outro));
            antes = retrato();
            outro.valor = maximo;
            r = cadeiaAtual().atualiza(outro);
        } else {
            Liquidacao l = liquidacao(id, 0);
            l.valor = maximo;
            const qint64 liq = ok(cadeiaAtual().insere(l));
            if (caso == 2) {
                // The first liquidation is annulled in full, so the net limit of the commitment
                // would let a second one in. What remains to refuse it is the total of the amounts
                // themselves. The payments below are set up the same way.
                Anulacao a = anulacao(liq, 0);
                a.valor = maximo;
                ok(cadeiaAtual().insere(Nivel::AnulacaoLiquidacao, a));
                antes = retrato();
                r = cadeiaAtual().insere(l);
            } else {
                Pagamento p = pagamento(liq, 0);
                p.valor = maximo;
                const qint64 pag = ok(cadeiaAtual().insere(p));
                Anulacao a = anulacao(pag, 0);
                a.valor = maximo;
                ok(cadeiaAtual().insere(Nivel::AnulacaoPagamento, a));
                antes = retrato();
                r = cadeiaAtual().insere(p);
            }
        }
        QVERIFY(!r.aceito);
        QCOMPARE(r.mensagem, QStringLiteral("Valor Inválido."));
        QCOMPARE(retrato(), antes);
        QCOMPARE(invariantesVioladas(), QString());
    }

    void exclusaoComFilhos_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<QString>("mensagem");
        QTest::addRow("empenho anulado")
            << int(Nivel::AnulacaoEmpenho)
            << QStringLiteral("Existem Anulações referentes ao Empenho : NE1");
        // This commitment has a liquidation as well as a payment, and the refusal has to name the
        // payments.
        QTest::addRow("empenho pago")
            << int(Nivel::Pagamento)
            << QStringLiteral("Existem Pagamentos referentes ao Empenho :  NE1");
        QTest::addRow("empenho liquidado")
            << int(Nivel::Liquidacao)
            << QStringLiteral("Existem Liquidações referentes ao Empenho : NE1");
    }

    // A commitment is deleted only when nothing hangs on it any more.
    void exclusaoComFilhos()
    {
        QFETCH(int, nivel);
        QFETCH(QString, mensagem);
        const qint64 e = ok(cadeiaAtual().insere(empenho(100000)));
        qint64 filho = 0;
        Nivel nivelFilho = Nivel(nivel);
        if (nivelFilho == Nivel::AnulacaoEmpenho) {
            filho = ok(cadeiaAtual().insere(Nivel::AnulacaoEmpenho, anulacao(e, 100)));
        } else {
            filho = ok(cadeiaAtual().insere(liquidacao(e, 50000)));
            // A payment hangs on a liquidation, not on the commitment itself, so the liquidation
            // is written first. On the way the test checks that a paid liquidation cannot be
            // deleted either.
            if (nivelFilho == Nivel::Pagamento) {
                const qint64 l = filho;
                filho = ok(cadeiaAtual().insere(pagamento(l, 100)));
                const Resultado r = cadeiaAtual().exclui(Nivel::Liquidacao, l);
                QVERIFY(!r.aceito);
                QCOMPARE(r.mensagem,
                         QStringLiteral("Existem pagamentos referentes à liquidação : L-50000"));
            }
        }
        const Resultado r = cadeiaAtual().exclui(Nivel::Empenho, e);
        QVERIFY(!r.aceito);
        QCOMPARE(r.mensagem, mensagem);
        QVERIFY(ok(cadeiaAtual().exclui(nivelFilho, filho)) > 0);
        // After the payment its liquidation still holds the commitment and has to go next. It is
        // the one row of its table, so the query needs no condition.
        if (nivelFilho == Nivel::Pagamento)
            QVERIFY(ok(cadeiaAtual().exclui(
                        Nivel::Liquidacao,
                        banco()
                            .escalar(QStringLiteral(
                                "SELECT idAnexo14Liquidacao FROM tabAnexo14_Liquidacao"))
                            .toLongLong())) > 0);
        QVERIFY(ok(cadeiaAtual().exclui(Nivel::Empenho, e)) > 0);
        QCOMPARE(
            banco().escalar(QStringLiteral("SELECT count(*) FROM tabAnexo14Movimento")).toInt(), 0);
    }

    void exclusaoDeAnulacaoEPagamento()
    {
        const qint64 l = liquidado().second;
        const qint64 p = ok(cadeiaAtual().insere(pagamento(l, 100)));
        const qint64 a = ok(cadeiaAtual().insere(Nivel::AnulacaoPagamento, anulacao(p, 100)));
        // The chain comes apart from the bottom up: the payment waits for its annulment to go, and
        // the liquidation for its own. The last deletion repeats one that has succeeded, to get
        // the text for a row that is no longer there.
        Resultado r = cadeiaAtual().exclui(Nivel::Pagamento, p);
        QCOMPARE(r.mensagem, QStringLiteral("Existem anulações referentes ao pagamento : OB-1"));
        const qint64 al = ok(cadeiaAtual().insere(Nivel::AnulacaoLiquidacao, anulacao(l, 100)));
        QVERIFY(ok(cadeiaAtual().exclui(Nivel::AnulacaoPagamento, a)) > 0);
        QVERIFY(ok(cadeiaAtual().exclui(Nivel::Pagamento, p)) > 0);
        r = cadeiaAtual().exclui(Nivel::Liquidacao, l);
        QCOMPARE(r.mensagem, QStringLiteral("Existem anulações referentes à liquidação : L-50000"));
        QVERIFY(ok(cadeiaAtual().exclui(Nivel::AnulacaoLiquidacao, al)) > 0);
        QVERIFY(ok(cadeiaAtual().exclui(Nivel::Liquidacao, l)) > 0);
        QCOMPARE(cadeiaAtual().exclui(Nivel::Liquidacao, l).mensagem, MsgRegistroInexistente);
    }

    // Deleting a reinforcement, or deleting the annulment of a deduction, is bound too.
    void exclusaoQueRompeLimite()
    {
        const qint64 e = ok(cadeiaAtual().insere(empenho(100000)));
        const qint64 reforco = ok(cadeiaAtual().insere(empenho(5000, QStringLiteral("NE1"), 4)));
        // 1.000,01 is one centavo more than the commitment alone allows, which is enough to keep
        // the reinforcement of 50,00 from being deleted.
        const qint64 l = ok(cadeiaAtual().insere(liquidacao(e, 100001)));
        QCOMPARE(cadeiaAtual().exclui(Nivel::Empenho, reforco).mensagem,
                 QStringLiteral("Somatório excedente ao valor empenhado."));
        ok(cadeiaAtual().insere(pagamento(l, 1000, Retencao)));
        const qint64 d = ok(cadeiaAtual().insere(pagamento(l, 1000, Deducao)));
        // The order counts. With 10,00 retained and 10,00 deducted, no retention can be annulled
        // until 5,00 of the deduction is. Afterwards 5,00 stands against 5,00, and deleting this
        // first annulment would bring the deductions back to 10,00.
        const qint64 r = ok(cadeiaAtual().insere(Nivel::AnulacaoPagamento, anulacao(d, 500)));
        ok(cadeiaAtual().insere(
            Nivel::AnulacaoPagamento,
            anulacao(
                banco()
                    .escalar(QStringLiteral("SELECT idAnexo14Pagamento FROM tabAnexo14_Pagamento "
                                            "WHERE retencao_idRetencao = 1"))
                    .toLongLong(),
                500)));
        QCOMPARE(cadeiaAtual().exclui(Nivel::AnulacaoPagamento, r).mensagem,
                 QStringLiteral("Dedução liquidas resultará em valor negativo para as retenções."));
        QCOMPARE(invariantesVioladas(), QString());
    }

    void periodos_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<QString>("mensagem");
        QTest::addRow("empenho") << int(Nivel::Empenho)
                                 << QStringLiteral(
                                        "Não é possível alterar dados de bimestres anteriores");
        QTest::addRow("pagamento")
            << int(Nivel::Pagamento)
            << QStringLiteral("Pagamento Não Pode Ser Modificado,Pertence a Outro Bimestre");
        QTest::addRow("anulação do empenho")
            << int(Nivel::AnulacaoEmpenho)
            << QStringLiteral(
                   "Anulação do Empenho Não Pode Ser Modificada,Pertence a Outro Bimestre");
        QTest::addRow("anulação da liquidação")
            << int(Nivel::AnulacaoLiquidacao)
            << QStringLiteral(
                   "Anulação de Liquidação Não Pode Ser Modificada,Pertence a Outro Bimestre");
        QTest::addRow("anulação do pagamento")
            << int(Nivel::AnulacaoPagamento)
            << QStringLiteral(
                   "Anulação do Pagamento Não Pode Ser Modificada,Pertence a Outro Bimestre");
        // The empty text stands for acceptance: of the six levels, a liquidation alone may still
        // be changed from a later bimester.
        QTest::addRow("liquidação") << int(Nivel::Liquidacao) << QString();
    }

    // Rows of an earlier period: changed only where the level allows it; neither
    // changed nor deleted once their bimester is closed.
    void periodos()
    {
        QFETCH(int, nivel);
        QFETCH(QString, mensagem);
        // The rows are written with the session on 201602 and so belong to it; the period is then
        // moved on to make them rows of an earlier bimester.
        m_sessao.periodo = Bimestre(2016, 2);
        const qint64 e = ok(cadeiaAtual().insere(empenho(100000)));
        const qint64 l = ok(cadeiaAtual().insere(liquidacao(e, 50000)));
        const qint64 p = ok(cadeiaAtual().insere(pagamento(l, 100)));
        // Indexed by the level, so the order has to be that of Nivel: the three records first,
        // then their annulments.
        const qint64 ids[] = {e,
                              l,
                              p,
                              ok(cadeiaAtual().insere(Nivel::AnulacaoEmpenho, anulacao(e, 100))),
                              ok(cadeiaAtual().insere(Nivel::AnulacaoLiquidacao, anulacao(l, 100))),
                              ok(cadeiaAtual().insere(Nivel::AnulacaoPagamento, anulacao(p, 50)))};
        m_sessao.periodo = Bimestre::DaChave(Bim);
        const Nivel n = Nivel(nivel);
        const qint64 id = ids[nivel];
        // Called twice with the same values, before and after the bimester is closed, so that the
        // closing is the one thing that can change the answer.
        const auto altera = [&] {
            switch (n) {
            case Nivel::Empenho: {
                Empenho x = empenho(90000);
                x.id = id;
                return cadeiaAtual().atualiza(x);
            }
            case Nivel::Liquidacao: {
                Liquidacao x = liquidacao(e, 40000);
                x.id = id;
                return cadeiaAtual().atualiza(x);
            }
            case Nivel::Pagamento: {
                Pagamento x = pagamento(l, 90);
                x.id = id;
                return cadeiaAtual().atualiza(x);
            }
            default: {
                Anulacao x = anulacao(0, 40);
                x.id = id;
                return cadeiaAtual().atualiza(n, x);
            }
            }
        };
        const Resultado r = altera();
        QCOMPARE(r.aceito, mensagem.isEmpty());
        QCOMPARE(r.mensagem, mensagem);

        banco().executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, Situacao) "
                                       "VALUES ('201602', 'FECHADO')"));
        // The closing takes precedence over the texts above and stops the liquidation as well. On
        // deletion it also comes before the refusals about children, which the commitment, the
        // liquidation and the payment here do have.
        QCOMPARE(altera().mensagem, MsgBimestreFechado);
        QCOMPARE(cadeiaAtual().exclui(n, id).mensagem, MsgBimestreFechado);
    }

    void dataDaLiquidacao()
    {
        const qint64 e = ok(cadeiaAtual().insere(empenho(1000)));
        Liquidacao l = liquidacao(e, 100);
        l.dataLiquidacao = QDate(2016, 5, 2); // the commitment's own day
        l.id = ok(cadeiaAtual().insere(l));
        // One day before the commitment of 2 May is refused on a change as on an insertion, while
        // the same day was accepted.
        l.dataLiquidacao = QDate(2016, 5, 1);
        QCOMPARE(cadeiaAtual().atualiza(l).mensagem,
                 QStringLiteral("Data da liquidação não pode ser anterior à data do empenho."));
        QCOMPARE(cadeiaAtual().insere(l).mensagem,
                 QStringLiteral("Data da liquidação não pode ser anterior à data do empenho."));
    }

    // A failure while the sums are read back leaves nothing of the operation.
    void falhaDesfazTudo()
    {
        const qint64 l = liquidado().second;
        const QString antes = retrato();
        banco().executa(QStringLiteral(
            "ALTER TABLE tabAnexo14AnulacaoPagamento RENAME TO tabAnexo14AnulacaoPagamento_fora"));
        bool falhou = false;
        try {
            cadeiaAtual().insere(pagamento(l, 100));
        } catch (const std::exception&) {
            falhou = true;
        }
        // The table gets its name back before the first assertion: a failing one returns at once,
        // and the tests that follow would be left without the table.
        banco().executa(QStringLiteral(
            "ALTER TABLE tabAnexo14AnulacaoPagamento_fora RENAME TO tabAnexo14AnulacaoPagamento"));
        QVERIFY(falhou);
        QCOMPARE(retrato(), antes);
    }

    void empenhoRepetido()
    {
        const qint64 e = ok(cadeiaAtual().insere(empenho(1000)));
        QCOMPARE(cadeiaAtual().insere(empenho(1000)).mensagem,
                 QStringLiteral("Já existe um empenho único com estes parâmetros"));
        // Just the type differs from the refused one: as a reinforcement, the same process and
        // note may be stored again.
        const qint64 reforco = ok(cadeiaAtual().insere(empenho(1000, QStringLiteral("NE1"), 4)));
        QVERIFY(reforco > e);
        const Consulta c = banco().consulta(
            QStringLiteral("SELECT bimestre_referencia, valor_empenho, data_empenho FROM "
                           "tabAnexo14Movimento WHERE idAnexo14Empenho = ?"),
            {reforco});
        // The record built by the test carries no period; the writer takes it from the session.
        QCOMPARE(c.texto(0), Bim);
        QCOMPARE(c.moeda(QStringLiteral("valor_empenho")), Moeda::deCentavos(1000));
    }

    // Random operations of every kind; after each, accepted or refused, every
    // invariant holds when summed straight from the tables.
    void sequenciaAleatoria()
    {
        // With a fixed seed a failure comes back at the same step, whose number the message gives.
        QRandomGenerator sorte(1415);
        const auto escolhe = [&](const char* sql) -> qint64 {
            const Consulta q = banco().consulta(QString::fromLatin1(sql));
            // While a table is empty the id is 0, so the first steps ask for operations on rows
            // that do not exist. Otherwise a copy of the query is moved to a row drawn at random,
            // because q itself is const.
            if (q.quantidade() == 0) return 0;
            Consulta r = q;
            r.vaiPara(int(sorte.bounded(q.quantidade())));
            return r.inteiro(0);
        };
        // From 1 to 59,999 centavos. The factors below scale it to the level, from three times for
        // a commitment down to an eighth for the annulment of a payment, so that many operations
        // fit under their limits and are accepted.
        const auto valor = [&] { return qint64(sorte.bounded(1, 60000)); };
        int aceitas = 0;
        for (int passo = 0; passo < 300; ++passo) {
            const qint64 emp = escolhe("SELECT idAnexo14Empenho FROM tabAnexo14Movimento");
            const qint64 liq = escolhe("SELECT idAnexo14Liquidacao FROM tabAnexo14_Liquidacao");
            const qint64 pag = escolhe("SELECT idAnexo14Pagamento FROM tabAnexo14_Pagamento");
            const QString nota = QStringLiteral("NE%1").arg(sorte.bounded(3));
            Resultado r;
            // Twelve equal chances: liquidations and payments have two each, the other operations
            // one, and the number 11 falls to the default branch, the deletions.
            switch (sorte.bounded(12)) {
            case 0:
                r = cadeiaAtual().insere(
                    empenho(valor() * 3, nota, sorte.bounded(2) ? 4 : 1 + sorte.bounded(3)));
                break;
            case 1: {
                Empenho x = empenho(valor() * 2, nota, 1 + sorte.bounded(4));
                x.id = emp;
                r = cadeiaAtual().atualiza(x);
                break;
            }
            case 2:
            case 3:
                r = cadeiaAtual().insere(liquidacao(emp, valor() * 2));
                break;
            case 4: {
                Liquidacao x = liquidacao(emp, valor());
                x.id = liq;
                r = cadeiaAtual().atualiza(x);
                break;
            }
            case 5:
            case 6:
                r = cadeiaAtual().insere(pagamento(
                    liq, valor() / 2, std::array{Principal, Retencao, Deducao}[sorte.bounded(3)]));
                break;
            case 7: {
                Pagamento x = pagamento(liq, valor() / 2, Retencao);
                x.id = pag;
                r = cadeiaAtual().atualiza(x);
                break;
            }
            case 8:
                r = cadeiaAtual().insere(Nivel::AnulacaoEmpenho, anulacao(emp, valor() / 4));
                break;
            case 9:
                r = cadeiaAtual().insere(Nivel::AnulacaoLiquidacao, anulacao(liq, valor() / 4));
                break;
            case 10:
                r = cadeiaAtual().insere(Nivel::AnulacaoPagamento, anulacao(pag, valor() / 8));
                break;
            default: {
                const Nivel n = Nivel(sorte.bounded(6));
                // Indexed by the level, so the queries follow the order of Nivel; otherwise the id
                // of one table would be deleted from another.
                const char* tabelas[] = {
                    "SELECT idAnexo14Empenho FROM tabAnexo14Movimento",
                    "SELECT idAnexo14Liquidacao FROM tabAnexo14_Liquidacao",
                    "SELECT idAnexo14Pagamento FROM tabAnexo14_Pagamento",
                    "SELECT idAnexo14Anulacao FROM tabAnexo14Anulacoes",
                    "SELECT idAnexo14AnulacaoLiquidacao FROM tabAnexo14_AnulacaoLiquidacao",
                    "SELECT idAnulacaoPagamento FROM tabAnexo14AnulacaoPagamento"};
                r = cadeiaAtual().exclui(n, escolhe(tabelas[int(n)]));
            }
            }
            if (r.aceito) ++aceitas;
            const QString faltas = invariantesVioladas();
            QVERIFY2(faltas.isEmpty(),
                     qPrintable(QStringLiteral("passo %1: %2").arg(passo).arg(faltas)));
        }
        // Guards against a run that shows nothing because nearly everything was refused: more than
        // a third of the 300 steps have to be accepted.
        QVERIFY(aceitas > 100);
    }
    void razaoComoTabelas_data()
    {
        QTest::addColumn<int>("troca");        // the step from which the ledger judges
        QTest::addColumn<bool>("soInsercoes"); // from there on: the ledger lives to the end
        QTest::addColumn<bool>("empresa");
        QTest::newRow("toda pela razão") << 0 << false << false;
        QTest::newRow("razão sobre metade guardada") << Passos / 2 << false << false;
        QTest::newRow("razão de uma empresa") << 0 << false << true;
        QTest::newRow("razão viva do início ao fim") << 0 << true << false;
        QTest::newRow("razão viva sobre metade guardada") << Passos / 2 << true << false;
    }

    // The same seeded operations through a plain Cadeia and through one with the
    // ledger answer alike, step by step, and leave the same rows behind; along
    // the way the ledger finds rows by their documents as the tables do.
    void razaoComoTabelas()
    {
        QFETCH(int, troca);
        QFETCH(bool, soInsercoes);
        QFETCH(bool, empresa);
        // Passos as the starting step means none, since the last step is Passos - 1. The value
        // goes to both runs, as it changes which operations are asked for.
        const int insercoesDesde = soInsercoes ? troca : Passos;
        // The body's settings row says whether it is kept as a company.
        banco().executa(QStringLiteral("DELETE FROM tabChave WHERE Codigo_tabOrgaos = ?"),
                        {Estado().CodigoOrgao});
        banco().executa(
            QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, Orgao_Sas) VALUES (?, ?)"),
            {Estado().CodigoOrgao, empresa ? 1 : 0});
        // Confirms that the row just written is read back as intended; otherwise the company case
        // would pass as a repeat of the ordinary one.
        QCOMPARE(RetornaOrgaoSas(m_sessao,
                                 [](const QString& contexto, const std::exception& e) {
                                     MostraErro(contexto, e);
                                 }) == QVariant(true),
                 empresa);
        const QStringList simples = sequencia(Passos, Passos, insercoesDesde);
        // Taken before the second run, which begins by emptying the tables. The first run has
        // troca equal to Passos and so stays on the tables throughout.
        const QStringList tabelas = conteudo();
        QStringList buscas;
        const QStringList naRazao = sequencia(Passos, troca, insercoesDesde, &buscas);
        // Removed ahead of the comparisons, because a failing one returns at once and esvazia()
        // does not clear this table.
        banco().executa(QStringLiteral("DELETE FROM tabChave WHERE Codigo_tabOrgaos = ?"),
                        {Estado().CodigoOrgao});
        QCOMPARE(naRazao, simples);
        QCOMPARE(conteudo(), tabelas);
        QCOMPARE(buscas, QStringList());
        // The run was no string of refusals: every level has rows of its own.
        for (const char* t : {"tabAnexo14Movimento", "tabAnexo14_Liquidacao",
                              "tabAnexo14_Pagamento", "tabAnexo14Anulacoes",
                              "tabAnexo14_AnulacaoLiquidacao", "tabAnexo14AnulacaoPagamento"})
            QVERIFY2(
                banco().escalar(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(t))
                        .toInt() > 20,
                t);
    }

    void falhaNaRazao_data()
    {
        QTest::addColumn<QString>("tabela"); // the table out of reach
        QTest::addColumn<bool>("rele");      // whether the ledger reads the tables again first
        QTest::newRow("escrita do pagamento") << QStringLiteral("tabAnexo14_Pagamento") << false;
        QTest::newRow("leitura da razão") << QStringLiteral("tabAnexo14AnulacaoPagamento") << true;
    }

    // A failure under the ledger reaches the caller and leaves neither a row nor a
    // sum behind: the same payment then passes, and one centavo more does not.
    void falhaNaRazao()
    {
        QFETCH(QString, tabela);
        QFETCH(bool, rele);
        m_naRazao = m_razao.get();
        const qint64 l = liquidado().second;
        // Without this the ledger already has its sums, and the failure comes when the payment is
        // written. With it the ledger has to read the tables again and fails on the one that is
        // out of reach.
        if (rele) m_razao->invalida();
        const QString antes = retrato();
        banco().executa(QStringLiteral("ALTER TABLE %1 RENAME TO fora").arg(tabela));
        bool falhou = false;
        try {
            cadeiaAtual().insere(pagamento(l, 50000));
        } catch (const std::exception&) {
            falhou = true;
        }
        banco().executa(QStringLiteral("ALTER TABLE fora RENAME TO %1").arg(tabela));
        QVERIFY(falhou);
        QCOMPARE(retrato(), antes);
        // The payment takes the whole 500,00 liquidated. Had the failed attempt stayed in the
        // ledger's sums, this one would be refused; that it now counts shows in the refusal of one
        // centavo more.
        QVERIFY(ok(cadeiaAtual().insere(pagamento(l, 50000))) > 0);
        QCOMPARE(cadeiaAtual().insere(pagamento(l, 1)).mensagem,
                 QStringLiteral("Somatório excedente ao valor liquidado."));
    }

    // A body with a stored amount missing is left to the tables: the ledger's
    // Cadeia answers as the plain one, its fault included.
    void semValorFicaComAsTabelas()
    {
        const qint64 e = ok(cadeiaAtual().insere(empenho(100000)));
        const qint64 reforco = ok(cadeiaAtual().insere(empenho(5000, QStringLiteral("NE1"), 4)));
        const qint64 outro = ok(cadeiaAtual().insere(empenho(100000, QStringLiteral("NE2"))));
        banco().executa(QStringLiteral("UPDATE tabAnexo14Movimento SET valor_empenho = NULL WHERE "
                                       "idAnexo14Empenho = ?"),
                        {reforco});
        // init() has invalidated the ledger and the steps so far went to the tables alone, so it
        // meets the missing amount when it first reads them.
        Cadeia naRazao = naSessao(m_razao.get());
        QVERIFY(!m_razao->usavel());
        // NE2 shares no note with the damaged reinforcement and is judged as usual, up to its full
        // 1.000,00. A liquidation on NE1 has to sum over the missing amount, and both writers have
        // to throw there without writing anything.
        QVERIFY(ok(naRazao.insere(liquidacao(outro, 100000))) > 0);
        QCOMPARE(naRazao.insere(liquidacao(outro, 1)).mensagem,
                 QStringLiteral("Somatório excedente ao valor empenhado."));
        const QString antes = retrato();
        Cadeia plena = cadeiaAtual();
        for (Cadeia* c : {&plena, &naRazao})
            QVERIFY_THROWS_EXCEPTION(std::exception, c->insere(liquidacao(e, 100)));
        QCOMPARE(retrato(), antes);
    }

    // The ledger reads whether the period is closed once; a closing beside it is
    // seen only after invalida(), as every other write beside it.
    void fechamentoVistoAposInvalida()
    {
        m_naRazao = m_razao.get();
        const qint64 e = ok(cadeiaAtual().insere(empenho(100000)));
        banco().executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, Situacao) "
                                       "VALUES (?, 'FECHADO')"),
                        {Bim});
        // Accepted although the table already says closed: the ledger still goes by what it read
        // for the commitment above.
        QVERIFY(cadeiaAtual().insere(liquidacao(e, 100)).aceito);
        m_razao->invalida();
        QCOMPARE(cadeiaAtual().insere(liquidacao(e, 100)).mensagem, MsgBimestreFechado);
        QCOMPARE(naSessao().insere(liquidacao(e, 100)).mensagem, MsgBimestreFechado);
    }

    // A stored type 0 and a missing type are different keys, in the ledger as in
    // the tables: a new commitment without type is not a repeat of one of type 0.
    void tipoZeroNaoRepete()
    {
        // A type of 0 in the record means no type, so a stored 0 has to be put in by the UPDATE.
        // That happens beside the writer, hence the invalida() before the ledger judges.
        ok(naSessao().insere(empenho(1000, QStringLiteral("NE1"), 0)));
        banco().executa(
            QStringLiteral("UPDATE tabAnexo14Movimento SET TipoEmpenho_idTipoEmpenho = 0"));
        m_razao->invalida();
        const Resultado r = naSessao(m_razao.get()).insere(empenho(1000, QStringLiteral("NE1"), 0));
        QVERIFY2(r.aceito, qPrintable(r.mensagem));
        // A second one without type is a repeat of the first without type.
        QCOMPARE(naSessao(m_razao.get()).insere(empenho(1000, QStringLiteral("NE1"), 0)).mensagem,
                 QStringLiteral("Já existe um empenho único com estes parâmetros"));
    }
};

VADU_TESTE_NUCLEO(TstCadeiaAnexo14)
#include "tst_cadeiaanexo14.moc"
