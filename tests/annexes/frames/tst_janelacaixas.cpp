// The box-statement frame built from a screen as data: captions from the
// catalogue unless an item gives its own, boxes named and typed by the rules,
// the bold default, tabs and a scrolling page, totals as a typed box is left,
// and the question before typed values are dropped.
#include "annexes/frames/ui/JanelaCaixas.h"
#include "annexes/statements/descricao/DescricoesDemonstrativos.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"

#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

using namespace Demonstrativo;

namespace {

using Tipo = JanelaCaixas::Tipo;

// Annex 08's catalogue under a screen of its own: line 3 computed, line 9 a label.
JanelaCaixas::Tela TelaTeste(const CatalogoAnexo* catalogo, bool abas)
{
    QList<JanelaCaixas::Item> primeira{
        JanelaCaixas::Titulos({QStringLiteral("LINHAS"), QStringLiteral("A"), QStringLiteral("B")},
                              {QString(), QStringLiteral("lblA")}),
        {.campo = 1},
        {.campo = 2, .legenda = QStringLiteral("Própria"), .recuada = true},
        {.campo = 3}};
    QList<JanelaCaixas::Item> segunda{{.campo = 9,
                                       .legenda = QStringLiteral("TOTAL"),
                                       .nomes = {QStringLiteral("lblTotal")},
                                       .tipos = {Tipo::Rotulo}}};
    JanelaCaixas::Tela t{
        .definicao = {.nome = QStringLiteral("frmCaixas"), .titulo = QStringLiteral("Caixas")},
        .catalogo = catalogo,
        .colunas = 2,
        .nome = [](int campo,
                   int c) { return QStringLiteral("txt%1%2").arg(campo).arg(QChar(u'a' + c)); },
        .tipo = [](int campo, int) { return campo == 3 ? Tipo::Calculada : Tipo::Digitada; }};
    if (abas) {
        t.nomeAbas = QStringLiteral("SSTab1");
        t.abaInicial = 1;
        t.paginas = {
            {.aba = QStringLiteral("Um"),
             .referencia = QStringLiteral("Lei"),
             .nomeReferencia = QStringLiteral("lblLei"),
             .quadros = {primeira}},
            {.aba = QStringLiteral("Dois"), .quadros = {segunda}, .rola = true, .estica = false}};
    } else {
        t.paginas = {{.quadros = {primeira, segunda}}};
    }
    return t;
}

class JanelaTesteCaixas : public JanelaCaixas
{
public:
    JanelaTesteCaixas(const CatalogoAnexo* catalogo = &Descricao08::Catalogo(), bool abas = false)
        : JanelaCaixas(SessaoAtual(), TelaTeste(catalogo, abas))
    {
        PreencheGrid();
    }
    int totais = 0;
    ValoresLinhas gravados;

protected:
    void carregaDados() override { mostraValores({{1, {Moeda::deInteiro(5)}}}); }
    bool gravaDados() override
    {
        gravados = leValores();
        return true;
    }
    // Line 3 and the total are a + b of lines 1 and 2.
    void totaliza() override
    {
        ++totais;
        ValoresLinhas v = leValores();
        for (int c = 0; c < 2; ++c)
            v[3][c] = ValorLinha(v, 1, c) + ValorLinha(v, 2, c);
        v[9] = {v[3][0] + v[3][1]};
        mostraValores(v);
    }
};

QLabel* Legenda(QWidget& j, const QString& texto)
{
    for (QLabel* l : j.findChildren<QLabel*>())
        if (l->text() == texto) return l;
    return nullptr;
}

} // namespace

class TesteJanelaCaixas : public QObject, CorpoTeste
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init() { prepara(QStringLiteral("P001"), QStringLiteral("201603"), {}); }

    void legendasNomesETipos()
    {
        auto j = abre<JanelaTesteCaixas>();
        // The catalogue's captions, unless the item gives one.
        QLabel* primeira = Legenda(*j, QStringLiteral("RECEITAS DE OPERAÇÕES DE CRÉDITO (I)"));
        QVERIFY(primeira);
        QVERIFY(Legenda(*j, QStringLiteral("Própria")));
        QVERIFY(!Legenda(*j, QStringLiteral("DESPESA DE CAPITAL")));
        QLabel* computada = Legenda(*j, QStringLiteral("(-)Incentivos Fiscais a Contribuinte"));
        QVERIFY(computada);
        // Bold where the line has no typed box.
        QVERIFY(!primeira->styleSheet().contains(QLatin1String("bold")));
        QVERIFY(computada->styleSheet().contains(QLatin1String("bold")));
        QVERIFY(Legenda(*j, QStringLiteral("Própria"))->indent() > 0);
        QCOMPARE(texto(*j, "lblA"), QStringLiteral("A"));
        QVERIFY(caixa(*j, "txt1a")->isEnabled());
        QVERIFY(caixa(*j, "txt2b")->isEnabled());
        QVERIFY(!caixa(*j, "txt3a")->isEnabled());
        QCOMPARE(texto(*j, "txt1a"), QStringLiteral("5,00"));
        QCOMPARE(texto(*j, "lblTotal"), QStringLiteral("0,00"));
    }

    void totalAoSairEPerguntaAoFechar()
    {
        auto j = abre<JanelaTesteCaixas>();
        digita(*j, "txt2b", "7");
        QCOMPARE(j->totais, 1);
        QCOMPARE(texto(*j, "txt3a"), QStringLiteral("5,00"));
        QCOMPARE(texto(*j, "lblTotal"), QStringLiteral("12,00"));
        QVERIFY(j->alterado());
        m_caixas->responde(Resposta::Sim);
        QVERIFY(j->close());
        QCOMPARE(ValorLinha(j->gravados, 2, 1), Moeda::deInteiro(7));
        QCOMPARE(ValorLinha(j->gravados, 9, 0), Moeda::deInteiro(12));
    }

    // An amount beyond the currency's range is refused aloud and the box keeps
    // what it held, so nothing else is stored; a text of two commas is no amount
    // and holds 0,00, as a grid's amount cell does.
    void valorForaDoLimite_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("além do limite") << "99999999999999999999"
                                        << "5,00"
                                        << "Valor Inválido.";
        QTest::newRow("negativo além do limite") << "-9999999999999999999"
                                                 << "5,00"
                                                 << "Valor Inválido.";
        QTest::newRow("duas vírgulas") << "1,2,3"
                                       << "0,00"
                                       << "Valor Inválido.";
        QTest::newRow("no limite") << "7"
                                   << "7,00" << QString();
    }
    void valorForaDoLimite()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        QFETCH(QString, aviso);
        auto j = abre<JanelaTesteCaixas>();
        digita(*j, "txt1a", digitado.toUtf8().constData());
        QCOMPARE(texto(*j, "txt1a"), fica);
        QCOMPARE(textos(), aviso.isEmpty() ? QStringList() : QStringList{aviso});
        m_caixas->limpa();
        m_caixas->responde(Resposta::Sim);
        j->close();
        QCOMPARE(FormataValor(ValorLinha(j->gravados, 1, 0)), fica);
    }

    void semCatalogoAsCaixasFicam()
    {
        const CatalogoAnexo ausente{QStringLiteral("tabNaoExiste")};
        JanelaTesteCaixas j(&ausente);
        QVERIFY(!Legenda(j, QStringLiteral("RECEITAS DE OPERAÇÕES DE CRÉDITO (I)")));
        QVERIFY(Legenda(j, QStringLiteral("Própria")));
        QVERIFY(caixa(j, "txt1a"));
        QVERIFY(j.carregado());
    }

    void abasEPaginaQueRola()
    {
        JanelaTesteCaixas j(&Descricao08::Catalogo(), true);
        auto* abas = j.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        QVERIFY(abas);
        QCOMPARE(abas->count(), 2);
        QCOMPARE(abas->currentIndex(), 1);
        QCOMPARE(texto(j, "lblLei"), QStringLiteral("Lei"));
        // A lone matrix without stretch is the scrolling page's own widget.
        auto* rolagem = qobject_cast<QScrollArea*>(abas->widget(1));
        QVERIFY(rolagem);
        QVERIFY(rolagem->widget()->findChild<QLabel*>(QStringLiteral("lblTotal")));
    }
};

VADU_TESTE_JANELAS(TesteJanelaCaixas)
#include "tst_janelacaixas.moc"
