// The five Annex 28 code lists: each opens with its whole table under its own
// captions, searches the descriptions for the text as typed (% and _ are
// letters, not wildcards), and hands the chosen code back only to the vehicle
// grid's caller.
#include "annexes/annex28/Anexo28.h"
#include "annexes/annex28/ui/frmAnexo28Codigo.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace JanelaTeste;

// The five rows that initTestCase puts in tabAnexo28Categoria serve both busca and escolha. No
// slot writes to the table after that, so each can build its own window and count on the same
// five.
class TesteListasAnexo28 : public QObject, CorpoTeste
{
    Q_OBJECT

    static const Anexo28::ListaCodigo& lista(const QString& janela)
    {
        // Hands back a reference to the catalogue's own entry, not a copy.
        for (const Anexo28::ListaCodigo& l : Anexo28::Listas())
            if (l.janela == janela) return l;
        // qFatal ends the process, so a misspelt window name stops the run and no return is needed
        // after it.
        qFatal("no list");
    }
    // findChild gives null when no child has this object name, and the callers use the result at
    // once. A renamed grid therefore crashes the run instead of failing a comparison.
    static Grade* grid(QWidget& w) { return w.findChild<Grade*>(QStringLiteral("Grid")); }
    static QStringList descricoes(Grade& g)
    {
        // Rows count from 1, so the loop includes quantidadeLinhas() itself. The descriptions keep
        // the grid's order, which lets busca check the sorting too.
        QStringList r;
        for (int l = 1; l <= g.quantidadeLinhas(); ++l)
            r << g.texto(l, 2);
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        criaCorpo();
        prepara(QStringLiteral("P001"), QStringLiteral("201603"), {"tabAnexo28Categoria"});
        // The codes go in as 4, 2, 3, 1, 5 so that insertion order, code order and alphabetical
        // order all differ. The texts come in near pairs: "1000 OFICIAL" and "AXB" are what a
        // wildcard % or _ would wrongly bring in.
        for (const auto& [id, texto] : std::initializer_list<std::pair<int, const char*>>{
                 {4, "100% OFICIAL"}, {2, "1000 OFICIAL"}, {3, "A_B"}, {1, "AXB"}, {5, "OUTRA"}})
            banco().executa(QStringLiteral("INSERT INTO tabAnexo28Categoria VALUES (?, ?)"),
                            {id, QString::fromLatin1(texto)});
    }
    // Qt Test calls this before each data row as well, so nothing one row leaves in m_caixas
    // reaches the next.
    void init() { m_caixas->limpa(); }

    // Each list's captions, and its whole table at opening.
    void abertura_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("tabela");
        // The code caption here is the plain identifier idEspecie, while the other four lists have
        // a worded "Cód." caption.
        QTest::newRow("espécie") << "frmAnexo28Especie"
                                 << "Anexo 28 - Espécies de Veículos"
                                 << "txtEspecie"
                                 << "idEspecie"
                                 << "tabAnexo28Especie";
        QTest::newRow("tipo") << "frmAnexo28TipoVeiculo"
                              << "Anexo 28I - Tipo de Veículos"
                              << "txtTipoVeiculo"
                              << "Cód. Tipo Veículo"
                              << "tabAnexo28TipoVeiculo";
        QTest::newRow("marca") << "frmAnexo28MarcaModelo"
                               << "Anexo 28 - Marca/Modelo de Veículos"
                               << "txtMarcaModelo"
                               << "Cód. Marca/Modelo"
                               << "tabAnexo28MarcaModelo";
        QTest::newRow("combustível") << "frmAnexo28Combustivel"
                                     << "Anexo 28 - Combustíveis de Veículos"
                                     << "txtCombustivel"
                                     << "Cód. Combustível"
                                     << "tabAnexo28Combustivel";
        QTest::newRow("categoria") << "frmAnexo28Categoria"
                                   << "Anexo 28 - Categorias de Veículos"
                                   << "txtCategoria"
                                   << "Cód. Categoria"
                                   << "tabAnexo28Categoria";
    }
    void abertura()
    {
        QFETCH(QString, janela);
        QFETCH(QString, titulo);
        QFETCH(QString, caixa);
        QFETCH(QString, codigo);
        QFETCH(QString, tabela);
        // No button is clicked before the rows are counted: building the window must already fill
        // the grid.
        frmAnexo28Codigo j(lista(janela));
        QCOMPARE(j.objectName(), janela);
        QCOMPARE(j.windowTitle(), titulo);
        QVERIFY(j.findChild<QLineEdit*>(caixa));
        QVERIFY(j.findChild<QLabel*>(QStringLiteral("lbls(2)")));
        Grade* g = grid(j);
        QCOMPARE(g->model()->headerData(0, Qt::Horizontal).toString(), codigo);
        // The expected count comes from the table itself, so the test does not depend on how many
        // codes the scripts load.
        QCOMPARE(g->quantidadeLinhas(),
                 int(conta(QStringLiteral("SELECT count(*) FROM %1").arg(tabela))));
        // Without this, an empty table and an empty grid would agree and pass.
        QVERIFY(g->quantidadeLinhas() > 0);
        QCOMPARE(textos(), QStringList());
        j.show();
        captura(j, janela);
    }

    // The search holds the text anywhere, as typed: % and _ match only themselves.
    void busca_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("achados");
        // As a wildcard pattern, "0%" would also find "1000 OFICIAL", and the "_" of the next row
        // would find all five.
        QTest::newRow("porcento") << "0%" << QStringList{"100% OFICIAL"};
        QTest::newRow("sublinhado") << "_" << QStringList{"A_B"};
        // Lower case finds upper case, and code 2 comes before code 4.
        QTest::newRow("contém") << "oficial" << QStringList{"1000 OFICIAL", "100% OFICIAL"};
        QTest::newRow("barra") << "\\" << QStringList{};
        QTest::newRow("nada") << "ZZZ" << QStringList{};
        // Blanks alone count as no filter, so codes 1 to 5 all come back in that order.
        QTest::newRow("brancos: tudo, por código")
            << "   " << QStringList{"AXB", "1000 OFICIAL", "A_B", "100% OFICIAL", "OUTRA"};
    }
    void busca()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, achados);
        frmAnexo28Codigo j(lista(QStringLiteral("frmAnexo28Categoria")));
        j.findChild<QLineEdit*>(QStringLiteral("txtCategoria"))->setText(texto);
        clica(j, "cmdConsultar");
        QCOMPARE(descricoes(*grid(j)), achados);
        // After a narrowed search, this one click must both empty the box and bring the whole
        // table back, with no new cmdConsultar.
        clica(j, "cmdNovo");
        QCOMPARE(grid(j)->quantidadeLinhas(), 5);
        QCOMPARE(j.findChild<QLineEdit*>(QStringLiteral("txtCategoria"))->text(), QString());
    }

    // A choice goes back only when the vehicle grid opened the list; "&Fechar"
    // and "&Ok" on an empty list hand nothing back.
    void escolha_data()
    {
        QTest::addColumn<int>("anexo");
        QTest::addColumn<QString>("procura");
        QTest::addColumn<QByteArray>("botao");
        QTest::addColumn<bool>("entregue");
        QTest::newRow("ok") << 28 << "A_B" << QByteArray("cmdOk") << true;
        // Same search and same button as the row above; only the caller's number differs, so it
        // alone decides the delivery.
        QTest::newRow("outro chamador") << 0 << "A_B" << QByteArray("cmdOk") << false;
        QTest::newRow("fechar") << 28 << "A_B" << QByteArray("cmdFechar") << false;
        QTest::newRow("lista vazia") << 28 << "ZZZ" << QByteArray("cmdOk") << false;
    }
    void escolha()
    {
        QFETCH(int, anexo);
        QFETCH(QString, procura);
        QFETCH(QByteArray, botao);
        QFETCH(bool, entregue);
        frmAnexo28Codigo j(lista(QStringLiteral("frmAnexo28Categoria")));
        // Set before the clicks, since the window stands in for one opened by the caller with this
        // number.
        j.anexo = anexo;
        // The spy records only what is emitted after it is connected, so it has to exist before
        // the first click.
        QSignalSpy escolhas(&j, &JanelaConsulta::escolha);
        j.findChild<QLineEdit*>(QStringLiteral("txtCategoria"))->setText(procura);
        clica(j, "cmdConsultar");
        clica(j, botao.constData());
        QCOMPARE(escolhas.size(), entregue ? 1 : 0);
        if (entregue) {
            // Code 3 belongs to "A_B" in the rows of initTestCase. The signal carries the code
            // first and the description second.
            QCOMPARE(escolhas.first().at(0).toString(), QStringLiteral("3"));
            QCOMPARE(escolhas.first().at(1).toString(), QStringLiteral("A_B"));
        }
        QCOMPARE(textos(), QStringList());
    }
};

VADU_TESTE_JANELAS(TesteListasAnexo28)
#include "tst_listasanexo28.moc"
