// The Annex 24 rules over the body database the scripts build: the legal
// percentage of each limit at every edge of its bands, the limit values and
// percentages reached, the save in place and its reading back, and the report
// with the window's captions.
#include "annexes/annex24/Anexo24.h"
#include "annexes/annex24/descricao/DescricaoAnexo24.h"
#include "shell/ModelosRelatorio.h"
#include "shell/Sessao.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"

#include <QRegularExpression>
#include <QTest>

using namespace Anexo24;

namespace {

Moeda p(qint64 inteiros)
{
    return Moeda::deInteiro(inteiros);
}
Moeda c(qint64 centavos)
{
    return Moeda::deCentavos(centavos);
}

} // namespace

class TesteAnexo24 : public QObject, CorpoTeste
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        prepara(QStringLiteral("C001"), QStringLiteral("201604"), {"tabAnexo24Movimento"});
    }

    // The band table and its names stand in the scripts' database.
    void tabelaDeFaixas()
    {
        const Descricao24::TabelaFaixas& t = Descricao24::Faixas();
        const QStringList colunas = banco().colunas(t.nome);
        for (const QString& n : {t.limite, t.de, t.ate, t.percentual})
            QVERIFY2(colunas.contains(n, Qt::CaseInsensitive), qPrintable(n));
        QCOMPARE(CarregaFaixas(banco()).size(), 7);
    }

    void faixas_data()
    {
        QTest::addColumn<qint64>("habitantes");
        QTest::addColumn<QString>("dg"); // empty: no band
        QTest::newRow("0") << qint64(0) << QString();
        QTest::newRow("1") << qint64(1) << "8";
        QTest::newRow("100000") << qint64(100000) << "8";
        QTest::newRow("100001") << qint64(100001) << "7";
        QTest::newRow("300000") << qint64(300000) << "7";
        QTest::newRow("300001") << qint64(300001) << "6";
        QTest::newRow("500000") << qint64(500000) << "6";
        QTest::newRow("500001") << qint64(500001) << "5";
        QTest::newRow("12000000") << qint64(12000000) << "5";
    }
    void faixas()
    {
        QFETCH(qint64, habitantes);
        QFETCH(QString, dg);
        const Faixas f = CarregaFaixas(banco());
        const std::optional<Moeda> g = PercentualLegal(f, QStringLiteral("DG"), habitantes);
        QCOMPARE(g.has_value(), !dg.isEmpty());
        if (g) QCOMPARE(*g, p(dg.toLongLong()));
        // The other three do not depend on the inhabitants.
        QCOMPARE(PercentualLegal(f, QStringLiteral("DP"), habitantes), std::optional<Moeda>(p(70)));
        QCOMPARE(PercentualLegal(f, QStringLiteral("RTV"), habitantes), std::optional<Moeda>(p(5)));
        QCOMPARE(PercentualLegal(f, QStringLiteral("DTP"), habitantes), std::optional<Moeda>(p(6)));
    }

    void atingido_data()
    {
        QTest::addColumn<qint64>("despesa");
        QTest::addColumn<qint64>("receita");
        QTest::addColumn<qint64>("percentual"); // centavos of a percent
        QTest::newRow("um terço") << qint64(100000) << qint64(300000) << qint64(3333);
        QTest::newRow("dois terços") << qint64(200000) << qint64(300000) << qint64(6667);
        QTest::newRow("receita zero") << qint64(200000) << qint64(0) << qint64(0);
        QTest::newRow("receita negativa") << qint64(200000) << qint64(-100) << qint64(0);
        QTest::newRow("acima do todo") << qint64(450000) << qint64(300000) << qint64(15000);
        // 1/8 of a percent: half of the last centavo goes up.
        QTest::newRow("meio centavo") << qint64(1) << qint64(800) << qint64(13);
    }
    void atingido()
    {
        QFETCH(qint64, despesa);
        QFETCH(qint64, receita);
        QFETCH(qint64, percentual);
        QCOMPARE(Atingido(c(despesa), c(receita)), c(percentual));
    }

    // Every limit follows the inhabitants: a change of band changes the value at once.
    void calcula()
    {
        const Faixas f = CarregaFaixas(banco());
        Dados d;
        d.habitantes = 250000;
        for (Limite& l : d.limites) {
            l.receita = c(123456789);
            l.despesa = c(1000000);
        }
        Calcula(d, f);
        QCOMPARE(d.limites[0].percentual, std::optional<Moeda>(p(7)));
        QCOMPARE(d.limites[0].valor, c(8641975)); // 86.419,7523 to the centavo
        QCOMPARE(d.limites[1].valor, c(86419752));
        QCOMPARE(d.limites[2].valor, c(6172839)); // 61.728,3945
        QCOMPARE(d.limites[3].valor, c(7407407));
        QCOMPARE(d.limites[0].atingido, c(81));
        d.habitantes = 100000;
        Calcula(d, f);
        QCOMPARE(d.limites[0].valor, c(9876543));
        // No band below one inhabitant: no spending limit, and the save refuses it.
        d.habitantes = 0;
        Calcula(d, f);
        QVERIFY(!d.limites[0].percentual);
        QCOMPARE(d.limites[0].valor, Moeda());
        QCOMPARE(RecusaGravacao(d),
                 QStringLiteral("Valor do Limite Legal em Despesas Gerais está zerado!"));
        QCOMPARE(d.limites[1].valor, c(86419752));
    }

    // Saved twice in a period: one row, in place, read back as written; a
    // blank act is "Não Informado"; the period before is not touched.
    void gravaEReabre()
    {
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo24Movimento (BimReferencia, Numero_Habitantes) "
                           "VALUES ('201603', 5)"));
        const Faixas f = CarregaFaixas(banco());
        QVERIFY(!Carrega(banco(), Bimestre(2016, 4), f));
        Dados d;
        d.habitantes = 300001;
        d.vereadores = 15;
        d.remunVereadores = c(1234567);
        d.remunPresidente = c(2000000);
        d.atoNormativo = QStringLiteral("   ");
        for (int i = 0; i < d.limites.size(); ++i) {
            d.limites[i].receita = c(1000000 * (i + 1));
            d.limites[i].despesa = c(100000 * (i + 1));
        }
        Calcula(d, f);
        Grava(banco(), Bimestre(2016, 4), d);
        d.vereadores = 17;
        Grava(banco(), Bimestre(2016, 4), d);
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo24Movimento WHERE BimReferencia = '201604'")),
                 1);
        const std::optional<Dados> r = Carrega(banco(), Bimestre(2016, 4), f);
        QVERIFY(r);
        QCOMPARE(r->habitantes, qint64(300001));
        QCOMPARE(r->vereadores, qint64(17));
        QCOMPARE(r->remunVereadores, c(1234567));
        QCOMPARE(r->atoNormativo, QStringLiteral("Não Informado"));
        for (int i = 0; i < d.limites.size(); ++i) {
            QCOMPARE(r->limites[i].receita, d.limites[i].receita);
            QCOMPARE(r->limites[i].despesa, d.limites[i].despesa);
            QCOMPARE(r->limites[i].valor, d.limites[i].valor);
            QCOMPARE(r->limites[i].atingido, c(1000));
        }
        QCOMPARE(r->limites[0].valor, c(60000));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT DG_Limite_Atingido FROM tabAnexo24Movimento WHERE BimReferencia = "
                     "'201604'")),
                 c(1000).bruto());
        QCOMPARE(conta(QStringLiteral(
                     "SELECT Numero_Habitantes FROM tabAnexo24Movimento WHERE BimReferencia = "
                     "'201603'")),
                 5);
    }

    // A limit value stored (by an import) is shown as stored; the percentages
    // reached always follow the amounts.
    void carregaValorGuardado()
    {
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo24Movimento (BimReferencia, Numero_Habitantes, "
                "Receitas_Efetivas, Despesas_Legislativo, DG_Limite_Legal, DG_Limite_Atingido) "
                "VALUES ('201604', 50000, ?, ?, ?, ?)"),
            {m(3000), m(2000), m(1), m(99)});
        const std::optional<Dados> r = Carrega(banco(), Bimestre(2016, 4), CarregaFaixas(banco()));
        QVERIFY(r);
        QCOMPARE(r->limites[0].valor, p(1));
        QCOMPARE(r->limites[0].percentual, std::optional<Moeda>(p(8)));
        QCOMPARE(r->limites[0].atingido, c(6667));
    }

    // The report prints the window's captions, tab by tab, with the stored values.
    void relatorio()
    {
        Dados d;
        d.habitantes = 120000;
        d.atoNormativo = QStringLiteral("Resolução 7/2016");
        d.limites[0].receita = c(300000);
        d.limites[0].despesa = c(100000);
        Calcula(d, CarregaFaixas(banco()));
        Grava(banco(), Bimestre(2016, 4), d);
        ValoresRelatorio valores = ModelosRelatorio::ValoresPadrao(
            Bimestre::DaChave(QStringLiteral("201604")), m_sessao.descricaoOrgao);
        valores.insert(QStringLiteral("selecao"), QStringLiteral("201604"));
        RelatorioGerado r;
        try {
            r = ModelosRelatorio::Gera(m_sessao, QStringLiteral("Anexo24.rpt"), valores);
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        QStringList legendas{Descricao24::Textos().abaRemuneracao};
        for (const Descricao24::Limite& l : Descricao24::Limites())
            legendas << l.aba;
        for (const ColunaAnexo& col : Descricao24::Tabela().colunas)
            legendas << col.titulo;
        for (QString t : legendas)
            QVERIFY2(r.html.contains(t.toHtmlEscaped()), qPrintable(t));
        for (const char* t : {"120000", "Resolução 7/2016", "3.000,00", "210,00", "33,33"})
            QVERIFY2(r.html.contains(QString::fromUtf8(t)), t);
        QCOMPARE(r.linhas, 25);
    }

    // The report prints each limit's legal percentage, found in the band table
    // by the stored inhabitants as the window finds it (0 where no band holds them).
    void relatorioDaFaixa_data() { faixas_data(); }
    void relatorioDaFaixa()
    {
        QFETCH(qint64, habitantes);
        QFETCH(QString, dg);
        Dados d;
        d.habitantes = habitantes;
        Grava(banco(), Bimestre(2016, 4), d);
        ValoresRelatorio valores = ModelosRelatorio::ValoresPadrao(
            Bimestre::DaChave(QStringLiteral("201604")), m_sessao.descricaoOrgao);
        valores.insert(QStringLiteral("selecao"), QStringLiteral("201604"));
        const QString html =
            ModelosRelatorio::Gera(m_sessao, QStringLiteral("Anexo24.rpt"), valores).html;
        static const QRegularExpression linha(QStringLiteral(
            "<td>Limite Legal - Percentual</td><td>[^<]*</td><td[^>]*>([^<]*)</td>"));
        QStringList impressos;
        for (auto it = linha.globalMatch(html); it.hasNext();)
            impressos << it.next().captured(1);
        QCOMPARE(
            impressos,
            (QStringList{dg.isEmpty() ? QStringLiteral("0,00") : dg + QStringLiteral(",00"),
                         QStringLiteral("70,00"), QStringLiteral("5,00"), QStringLiteral("6,00")}));
    }
};

VADU_TESTE_JANELAS(TesteAnexo24)
#include "tst_anexo24.moc"
