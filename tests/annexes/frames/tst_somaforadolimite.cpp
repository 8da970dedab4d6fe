// Every window that totals amounts takes two of the largest amounts a cell
// accepts in one column: the second is refused as "Valor Inválido." (its cell or
// box keeps what it held), the window stays open, and "Gravar" afterwards stores
// what the window shows, with totals of what it kept.
#include "annexes/annex11/ui/frmAnexo11_mun.h"
#include "annexes/annex12/ui/frmAnexo12.h"
#include "annexes/annex12/ui/frmAnexo12mun.h"
#include "annexes/annexes15and16/ui/frmAnexo15.h"
#include "annexes/annexes15and16/ui/frmAnexo16.h"
#include "annexes/frames/ui/GradeDemonstrativo.h"
#include "annexes/frames/ui/GradeRegistro.h"
#include "annexes/frames/ui/MatrizValores.h"
#include "annexes/registers/Anexo21.h"
#include "annexes/registers/ui/frmAnexo21.h"
#include "annexes/statements/Anexo07.h"
#include "annexes/statements/Anexo09.h"
#include "annexes/statements/Anexo19.h"
#include "annexes/statements/ui/frmAnexo03.h"
#include "annexes/statements/ui/frmAnexo04.h"
#include "annexes/statements/ui/frmAnexo05.h"
#include "annexes/statements/ui/frmAnexo06.h"
#include "annexes/statements/ui/frmAnexo07.h"
#include "annexes/statements/ui/frmAnexo08.h"
#include "annexes/statements/ui/frmAnexo09.h"
#include "annexes/statements/ui/frmAnexo10.h"
#include "annexes/statements/ui/frmAnexo17.h"
#include "annexes/statements/ui/frmAnexo18.h"
#include "annexes/statements/ui/frmAnexo19.h"
#include "annexes/statements/ui/frmAnexo39.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

using namespace JanelaTeste;

namespace {

const QString Maximo = QStringLiteral("900000000000000");
const QString Recusa = QStringLiteral("Valor Inválido.");

using Abre = std::function<std::unique_ptr<JanelaAnexo>()>;

template <typename J, typename... A> Abre abre(A... argumentos)
{
    return [argumentos...] {
        auto j = JanelaTeste::nova<J>(argumentos...);
        j->show();
        return std::unique_ptr<JanelaAnexo>(std::move(j));
    };
}

// Where the two amounts go: two typed lines of one column of a statement grid,
// two typed boxes of one column of a box matrix, or two amount columns of one row
// of a register (grade and its columns).
struct Alvo
{
    enum Tipo { Grade, Caixas, Registro } tipo;
    const char* grade = nullptr;
    int primeira = 0; // a register's columns
    int segunda = 0;
    // Boxes named, where the first two of a column are not summed together.
    const char* caixaA = nullptr;
    const char* caixaB = nullptr;
    // The second amount, where the sum that passes is a difference.
    const char* segundo = nullptr;
    // What the window needs first (a parent row chosen, its page shown).
    std::function<void(JanelaAnexo&)> antes = {};
};

// Two typed cells of one amount column of a statement grid (the first column with two).
bool CelulasDaGrade(GradeDemonstrativo& g, int& coluna, int& a, int& b)
{
    for (coluna = g.primeiro(); coluna <= g.quantidadeColunas(); ++coluna) {
        // Only a column that takes the largest amounts can pass the range with two.
        if (!g.coluna(coluna).editavel || g.isColumnHidden(coluna - 1) ||
            g.coluna(coluna).tamanhoMaximo < Maximo.size())
            continue;
        a = b = 0;
        for (int l = 1; l <= g.quantidadeLinhas() && !b; ++l)
            if (!g.bloqueada(l, coluna)) (a ? b : a) = l;
        if (b) return true;
    }
    return false;
}

// Two typed boxes in one column of a matrix of the window.
std::pair<QLineEdit*, QLineEdit*> CaixasDaColuna(QWidget& j)
{
    for (MatrizValores* m : j.findChildren<MatrizValores*>()) {
        auto* grade = qobject_cast<QGridLayout*>(m->layout());
        if (!grade) continue;
        for (int c = 1; c < grade->columnCount(); ++c) {
            QLineEdit* primeira = nullptr;
            for (int l = 0; l < grade->rowCount(); ++l) {
                QLayoutItem* item = grade->itemAtPosition(l, c);
                auto* e = item ? qobject_cast<QLineEdit*>(item->widget()) : nullptr;
                if (!e || !e->isEnabled() || !e->isVisibleTo(&j)) continue;
                if (!primeira)
                    primeira = e;
                else
                    return {primeira, e};
            }
        }
    }
    return {};
}

// Shows the page that holds the widget, so that it takes the keys.
void MostraPagina(QWidget& w)
{
    for (QWidget* p = w.parentWidget(); p; p = p->parentWidget())
        if (auto* abas = qobject_cast<QTabWidget*>(p))
            for (int i = 0; i < abas->count(); ++i)
                if (abas->widget(i)->isAncestorOf(&w)) abas->setCurrentIndex(i);
}

// A transfer of the bimester, chosen, and its executions' page shown.
void ExecucoesDaPrimeira(JanelaAnexo& j)
{
    Convenio c;
    c.numeroProcesso = QStringLiteral("1/2016");
    c.nomeRecebedor = QStringLiteral("Recebedor");
    Anexo21::InsereConvenio(j.sessao(), c);
    QVERIFY(j.PreencheGrid());
    auto* transferencias = j.findChild<GradeRegistro*>(QStringLiteral("GridAnexo21"));
    QVERIFY(transferencias && transferencias->quantidadeLinhas() >= 1);
    transferencias->defineCelulaAtual(1, int(Anexo21::ColT::Nome));
    j.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(2);
    QCoreApplication::processEvents();
}

void DigitaCaixa(QLineEdit& e, const QString& texto)
{
    MostraPagina(e);
    e.setFocus();
    e.selectAll();
    QTest::keyClicks(&e, texto);
    QTest::keyClick(&e, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// What the window shows of its amounts: every box and label of its matrices and
// every cell of its grids, so that what was stored can be read back against it.
QStringList Mostrado(QWidget& j)
{
    QStringList r;
    for (MatrizValores* m : j.findChildren<MatrizValores*>()) {
        for (QLineEdit* e : m->findChildren<QLineEdit*>())
            r << e->objectName() + QLatin1Char('=') + e->text();
        for (QLabel* l : m->findChildren<QLabel*>())
            if (!l->objectName().isEmpty()) r << l->objectName() + QLatin1Char('=') + l->text();
    }
    for (Grade* g : j.findChildren<Grade*>())
        for (int l = 1; l <= g->quantidadeLinhas(); ++l)
            for (int c = 1; c <= g->quantidadeColunas(); ++c)
                if (g->coluna(c).tipo == TipoValor::Valor)
                    r << QStringLiteral("%1[%2,%3]=%4")
                             .arg(g->objectName())
                             .arg(l)
                             .arg(c)
                             .arg(g->texto(l, c));
    r.sort();
    return r;
}

} // namespace

Q_DECLARE_METATYPE(Abre)
Q_DECLARE_METATYPE(Alvo)

class TesteSomaForaDoLimite : public QObject, CorpoTeste
{
    Q_OBJECT

    // Types the two amounts; answers the text the second cell held before.
    void digitaDois(JanelaAnexo& j, const Alvo& alvo, QString& antes, QString& primeira)
    {
        if (alvo.tipo == Alvo::Caixas) {
            auto [a, b] = alvo.caixaA ? std::pair{Demonstrativo::caixa(j, alvo.caixaA),
                                                  Demonstrativo::caixa(j, alvo.caixaB)}
                                      : CaixasDaColuna(j);
            QVERIFY2(a && b, "duas caixas numa coluna");
            antes = b->text();
            DigitaCaixa(*a, Maximo);
            QCOMPARE(textos(), QStringList());
            primeira = a->text();
            DigitaCaixa(*b, Maximo);
            QCOMPARE(textos(), QStringList{Recusa});
            QCOMPARE(b->text(), antes);
            return;
        }
        if (alvo.tipo == Alvo::Grade) {
            auto* g = j.findChild<GradeDemonstrativo*>(QString::fromLatin1(alvo.grade));
            QVERIFY2(g, alvo.grade);
            MostraPagina(*g);
            int coluna = 0, a = 0, b = 0;
            QVERIFY2(CelulasDaGrade(*g, coluna, a, b), alvo.grade);
            antes = g->texto(b, coluna);
            QVERIFY(digita(*g, a, coluna, Maximo));
            QCOMPARE(textos(), QStringList());
            primeira = g->texto(a, coluna);
            QVERIFY(digita(*g, b, coluna, Maximo));
            QCOMPARE(textos(), QStringList{Recusa});
            QCOMPARE(g->texto(b, coluna), antes);
            return;
        }
        auto* g = j.findChild<GradeRegistro*>(QString::fromLatin1(alvo.grade));
        QVERIFY2(g, alvo.grade);
        MostraPagina(*g);
        // A stored row, else the new one.
        const int l = g->quantidadeLinhas() >= 1 ? 1 : Grade::LinhaNova;
        antes = g->texto(l, alvo.segunda);
        QVERIFY(digita(*g, l, alvo.primeira, Maximo));
        QCOMPARE(textos(), QStringList());
        primeira = g->texto(l, alvo.primeira);
        QVERIFY(
            digita(*g, l, alvo.segunda, alvo.segundo ? QString::fromLatin1(alvo.segundo) : Maximo));
        QCOMPARE(textos(), QStringList{Recusa});
        // An empty cell of the new row refused is an amount at zero.
        const QString fica = g->texto(l, alvo.segunda);
        QVERIFY2(fica == antes || (antes.isEmpty() && fica == QStringLiteral("0,00")),
                 qPrintable(fica));
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }

    void segundoValorRecusado_data()
    {
        QTest::addColumn<Abre>("abre");
        QTest::addColumn<Alvo>("alvo");
        QTest::addColumn<QString>("orgao");
        QTest::addColumn<QString>("bim");
        QTest::newRow("03") << abre<frmAnexo03>() << Alvo{Alvo::Grade, "grid"} << "P001"
                            << "201603";
        QTest::newRow("03 estado") << abre<frmAnexo03>() << Alvo{Alvo::Grade, "grid"} << "G001"
                                   << "201603";
        QTest::newRow("04") << abre<frmAnexo04>() << Alvo{Alvo::Grade, "GridRecPrev"} << "P001"
                            << "201601";
        QTest::newRow("06") << abre<frmAnexo06>() << Alvo{Alvo::Grade, "grid"} << "P001"
                            << "201603";
        QTest::newRow("11") << abre<frmAnexo11_mun>() << Alvo{Alvo::Grade, "GridRecEduca"} << "P001"
                            << "201601";
        QTest::newRow("12") << abre<frmAnexo12>() << Alvo{Alvo::Grade, "GridRecSaude"} << "P001"
                            << "201603";
        QTest::newRow("15") << abre<frmAnexo15>() << Alvo{Alvo::Grade, "GridDespesaPessoal"}
                            << "P001"
                            << "201604";
        QTest::newRow("16") << abre<frmAnexo16>(false) << Alvo{Alvo::Grade, "GridDivida"} << "P001"
                            << "201604";
        QTest::newRow("05") << abre<frmAnexo05>() << Alvo{Alvo::Caixas} << "P001"
                            << "201603";
        QTest::newRow("08") << abre<frmAnexo08>()
                            << Alvo{.tipo = Alvo::Caixas, .caixaA = "txt1a", .caixaB = "txt3a"}
                            << "P001"
                            << "201603";
        QTest::newRow("10") << abre<frmAnexo10>() << Alvo{Alvo::Caixas} << "P001"
                            << "201603";
        QTest::newRow("17") << abre<frmAnexo17>(Anexo17::Forma::Geral) << Alvo{Alvo::Caixas}
                            << "P001"
                            << "201603";
        QTest::newRow("18") << abre<frmAnexo18>() << Alvo{Alvo::Caixas} << "P001"
                            << "201603";
        QTest::newRow("07") << abre<frmAnexo07>() << Alvo{Alvo::Registro, "GridAnexo7", 4, 5}
                            << "P001"
                            << "201603";
        QTest::newRow("19") << abre<frmAnexo19>() << Alvo{Alvo::Registro, "GridVinc", 4, 5}
                            << "P001"
                            << "201606";
        QTest::newRow("21") << abre<frmAnexo21>() << Alvo{Alvo::Registro, "GridAnexo21", 8, 10}
                            << "P001"
                            << "201603";
        QTest::newRow("21 execução")
            << abre<frmAnexo21>()
            << Alvo{.tipo = Alvo::Registro,
                    .grade = "GridExecucao",
                    .primeira = int(Anexo21::ColE::Repasse),
                    .segunda = int(Anexo21::ColE::Receita),
                    .antes = [](JanelaAnexo& j) { ExecucoesDaPrimeira(j); }}
            << "P001"
            << "201603";
        // Revenue less expenditure: a negative expenditure adds.
        QTest::newRow("09") << abre<frmAnexo09>()
                            << Alvo{.tipo = Alvo::Registro,
                                    .grade = "GridAnexo",
                                    .primeira = int(Anexo09::Col::RecValor),
                                    .segunda = int(Anexo09::Col::DespValor),
                                    .segundo = "-900000000000000"}
                            << "P001"
                            << "201603";
        QTest::newRow("39") << abre<frmAnexo39>() << Alvo{Alvo::Caixas} << "P001"
                            << "201603";
        QTest::newRow("12mun") << abre<frmAnexo12mun>() << Alvo{Alvo::Caixas} << "P001"
                               << "201603";
    }
    void segundoValorRecusado()
    {
        QFETCH(Abre, abre);
        QFETCH(Alvo, alvo);
        QFETCH(QString, orgao);
        QFETCH(QString, bim);
        prepara(orgao, bim, {});
        auto j = abre();
        QVERIFY(j->carregado());
        if (alvo.antes) alvo.antes(*j);
        QString antes, primeira;
        digitaDois(*j, alvo, antes, primeira);
        if (QTest::currentTestFailed()) return;
        QVERIFY2(primeira.startsWith(QStringLiteral("900.000.000.000.000")), qPrintable(primeira));
        QCOMPARE(textos(), QStringList{Recusa});
        QVERIFY(j->isVisible());
        m_caixas->limpa();
        QTest::mouseClick(j->findChild<QPushButton*>(QStringLiteral("cmdGravar")), Qt::LeftButton);
        QVERIFY(j->isVisible());
        const QStringList mostrado = Mostrado(*j);
        for (const QString& t : textos())
            QVERIFY2(!t.contains(QStringLiteral("limite")), qPrintable(t));
        m_caixas->responde(Resposta::Nao);
        j->close();
        j = abre();
        QCOMPARE(Mostrado(*j), mostrado);
        m_caixas->responde(Resposta::Nao);
        j->close();
    }

    // Two rows of a register, each valid, whose amounts the window's total of their
    // column cannot take together: the second is not written, aloud.
    void linhaQueOTotalNaoToma_data()
    {
        QTest::addColumn<Abre>("abre");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<int>("descricao");
        QTest::addColumn<int>("valor");
        QTest::addColumn<QString>("bim");
        QTest::newRow("19") << abre<frmAnexo19>() << "GridVinc" << int(Anexo19::Col::Descricao)
                            << int(Anexo19::Col::Bruta) << "201606";
        QTest::newRow("39") << abre<frmAnexo39>() << "GridAnexo" << 2 << 3 << "201603";
        QTest::newRow("07") << abre<frmAnexo07>() << "GridAnexo7" << int(Anexo07::Col::Orgao)
                            << int(Anexo07::Col::RPPInscritosExercAnt) << "201603";
    }
    void linhaQueOTotalNaoToma()
    {
        QFETCH(Abre, abre);
        QFETCH(QString, grade);
        QFETCH(int, descricao);
        QFETCH(int, valor);
        QFETCH(QString, bim);
        prepara(QStringLiteral("P001"), bim, {});
        auto j = abre();
        QVERIFY(j->carregado());
        auto* g = j->findChild<GradeRegistro*>(grade);
        QVERIFY(g);
        MostraPagina(*g);
        const int antes = g->quantidadeLinhas();
        for (int k = 0; k < 2; ++k) {
            QVERIFY(digita(*g, Grade::LinhaNova, descricao, QStringLiteral("Linha %1").arg(k)));
            QVERIFY(digita(*g, Grade::LinhaNova, valor, Maximo));
            QCOMPARE(textos(), QStringList());
            QCOMPARE(g->atualiza(), k == 0);
        }
        QCOMPARE(textos(), QStringList{Recusa});
        QVERIFY(g->emEdicao());
        QVERIFY(j->isVisible());
        m_caixas->limpa();
        m_caixas->responde(Resposta::Nao);
        j->close();
        j = abre();
        g = j->findChild<GradeRegistro*>(grade);
        QCOMPARE(g->quantidadeLinhas(), antes + 1);
        for (const QString& t : textos())
            QVERIFY2(!t.contains(QStringLiteral("limite")), qPrintable(t));
        j->close();
    }
};

VADU_TESTE_JANELAS(TesteSomaForaDoLimite)

#include "tst_somaforadolimite.moc"
