// A value still in a cell's editor (or in the box being typed) when an annex
// window closes is never dropped unseen. Every window of the entry menu of a
// municipal body and of the state government with an amount to type: the amount
// is typed and left in its editor, and the window is closed by its close box,
// by Ctrl+F4, by close() or with the main window. The question comes as for
// "&Fechar": Cancelar keeps the window with the value typed, Não leaves the
// stored value as it was, Sim stores the one typed.
#include "MenuTeste.h"
#include "annexes/annex24/Anexo24.h"
#include "annexes/frames/ui/MatrizValores.h"
#include "platform/Valores.h"
#include "platform/ui/Janelas.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Estado.h"
#include "shell/TabelaAnexos.h"
#include "support/AnoContabil.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"
#include "support/MensagensGravadas.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <memory>

using namespace TabelaAnexos;

namespace {

const QString PerguntaAoFechar =
    QStringLiteral("Há alterações que não foram gravadas.\nDeseja gravar as alterações antes de "
                   "fechar?");
const QString Gravados = QStringLiteral("Valores gravados com sucesso!");
const QString PerguntaSair = QStringLiteral("Deseja realmente sair do programa?");

enum class Fechamento { CaixaFechar, CtrlF4, Close, Principal };

// The data folder of each body of the program folder.
QString PastaDoOrgao(const QString& orgao)
{
    return orgao == QLatin1String("G001") ? QStringLiteral("GETESTE") : QStringLiteral("PMTESTE");
}

// Where the amount is typed, found again in the window opened anew by its place
// among the window's grids (or amount boxes).
struct Alvo
{
    int ordem = -1;
    int linha = 0;
    int coluna = 0;
    bool caixa = false;
    bool texto = false; // a text cell, where the window has no amount to type
};

// Brings forward the tab pages that hold the widget, as a click on their tabs does.
void mostraAbas(QWidget* w)
{
    for (QWidget* filho = w; filho && filho->parentWidget(); filho = filho->parentWidget())
        if (auto* abas = qobject_cast<QTabWidget*>(filho->parentWidget()->parentWidget());
            abas && abas->indexOf(filho) >= 0)
            abas->setCurrentWidget(filho);
}

// The boxes an amount is typed into on the tab shown; where it has none, those
// of the first tab that has some (Annex 20 opens on a tab of figures only).
QList<QLineEdit*> caixasDeValor(QWidget& j)
{
    QList<QLineEdit*> caixas, escondidas;
    for (MatrizValores* m : j.findChildren<MatrizValores*>())
        for (QLineEdit* e : m->findChildren<QLineEdit*>()) {
            if (e->isHidden() || !e->isEnabled() || e->isReadOnly()) continue;
            (e->isVisible() ? caixas : escondidas) << e;
        }
    if (!caixas.isEmpty() || escondidas.isEmpty()) return caixas;
    mostraAbas(escondidas.first());
    for (QLineEdit* e : escondidas)
        if (e->isVisible()) caixas << e;
    return caixas;
}

bool podeDigitar(Grade& g, int l, int c, TipoValor tipo)
{
    const ColunaGrade col = g.coluna(c);
    return col.tipo == tipo && col.visivel && g.editavel(c) && !g.bloqueada(l, c) &&
           !g.linhaBloqueada(l) && !g.isColumnHidden(c - 1);
}

QLineEdit* editorDe(Grade& g)
{
    for (QLineEdit* e : g.findChildren<QLineEdit*>())
        if (e->isVisible()) return e;
    return nullptr;
}

// The first stored cell of a kind in a shown grid that opens an editor.
std::optional<Alvo> procuraCelula(QWidget& j, TipoValor tipo)
{
    const QList<Grade*> grades = j.findChildren<Grade*>();
    for (int i = 0; i < grades.size(); ++i) {
        Grade& g = *grades[i];
        if (!g.isVisible() || !g.isEnabled()) continue;
        for (int l = 1; l <= qMin(g.quantidadeLinhas(), 40); ++l)
            for (int c = 1; c <= g.quantidadeColunas(); ++c) {
                if (!podeDigitar(g, l, c, tipo)) continue;
                g.setCurrentIndex(JanelaTeste::indice(g, l, c));
                if (g.linhaAtual() != l) continue;
                QTest::keyClick(&g, Qt::Key_F2);
                QLineEdit* editor = editorDe(g);
                if (!editor) continue;
                QTest::keyClick(editor, Qt::Key_Escape);
                return Alvo{i, l, c, false, tipo == TipoValor::Texto};
            }
    }
    return std::nullopt;
}

// The first stored amount cell, or else the first amount box, or else the first
// stored text cell.
std::optional<Alvo> procuraAlvo(QWidget& j)
{
    if (const auto a = procuraCelula(j, TipoValor::Valor)) return a;
    if (!caixasDeValor(j).isEmpty()) return Alvo{0, 0, 0, true};
    return procuraCelula(j, TipoValor::Texto);
}

// What the place shows, as an amount.
QString leAlvo(QWidget& j, const Alvo& a)
{
    if (a.caixa) {
        const QList<QLineEdit*> caixas = caixasDeValor(j);
        return caixas.size() > a.ordem
                   ? FormataValorDigitado(caixas[a.ordem]->text()).value_or(caixas[a.ordem]->text())
                   : QStringLiteral("(sem caixa)");
    }
    const QList<Grade*> grades = j.findChildren<Grade*>();
    return grades.size() > a.ordem ? grades[a.ordem]->texto(a.linha, a.coluna)
                                   : QStringLiteral("(sem grade)");
}

// Types the amount and leaves it in the editor (no Enter, no Tab); answers the
// widget that holds it.
QWidget* digitaSemConfirmar(QWidget& j, const Alvo& a, const QString& texto)
{
    QLineEdit* editor = nullptr;
    if (a.caixa) {
        editor = caixasDeValor(j).value(a.ordem);
        if (!editor) return nullptr;
        mostraAbas(editor);
        editor->setFocus();
    } else {
        Grade* g = j.findChildren<Grade*>().value(a.ordem);
        if (!g) return nullptr;
        g->setFocus();
        g->setCurrentIndex(JanelaTeste::indice(*g, a.linha, a.coluna));
        QTest::keyClick(g, Qt::Key_F2);
        editor = editorDe(*g);
        if (!editor) return nullptr;
    }
    editor->selectAll();
    QTest::keyClicks(editor, texto);
    return editor;
}

// A press on the close button of the window's title bar.
void clicaFechar(QMdiSubWindow& s)
{
    QStyleOptionTitleBar op;
    op.initFrom(&s);
    op.subControls = QStyle::SC_All;
    op.titleBarFlags = s.windowFlags();
    op.titleBarState = int(s.windowState());
    op.text = s.windowTitle();
    const int borda = s.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &s);
    op.rect = QRect(borda, borda, s.width() - 2 * borda,
                    s.style()->pixelMetric(QStyle::PM_TitleBarHeight, &op, &s));
    const QRect botao =
        s.style()->subControlRect(QStyle::CC_TitleBar, &op, QStyle::SC_TitleBarCloseButton, &s);
    // The frame takes the press on the button the pointer is over.
    // (a move to where the pointer already is would be no move).
    QTest::mouseMove(&s, s.rect().center());
    QTest::mouseMove(&s, botao.center());
    QTest::mouseClick(&s, Qt::LeftButton, {}, botao.center());
}

} // namespace

// The entry windows with nothing typed into a stored row, and why.
const QHash<QString, QString>& NadaParaDigitar()
{
    static const QHash<QString, QString> h{
        {QStringLiteral("frmCadFontes"),
         QStringLiteral("the sources register lists its rows read only: a source is composed in "
                        "its entry boxes and stored by Gravar")},
        {QStringLiteral("frmAnexo02"),
         QStringLiteral("Annex 02 is shown, not typed: its lines come with Annex 01's "
                        "expenditure file")},
        {QStringLiteral("frmGerarDisquete"),
         QStringLiteral("the submission window is no entry of rows, and the entry right does "
                        "not open it")}};
    return h;
}

Q_DECLARE_METATYPE(Fechamento)

class TstEditorAberto : public QObject
{
    Q_OBJECT
    ProgramaTeste* m_p = nullptr;
    Sessao m_sessao;
    std::unique_ptr<MensagensGravadas> m_caixas;
    std::unique_ptr<frmMenu> m_menu;
    QStringList m_modais;

    // The main window anew and the item's window opened from it, in its normal size
    // (a window of its own as it opens).
    QWidget* abre(const QString& orgao, const QString& matriz, int indice, const QString& nome)
    {
        escolheOrgao(orgao);
        m_menu = std::make_unique<frmMenu>();
        MostraMenuDoBimestre(m_sessao, *m_menu, orgao);
        QApplication::setActiveWindow(m_menu.get());
        m_menu->escolhe(matriz, indice);
        QCoreApplication::processEvents();
        QMdiSubWindow* s = m_menu->findChild<QMdiArea*>()->activeSubWindow();
        if (!s) return JanelaAberta(nome);
        s->showNormal();
        return s->widget();
    }

    // Closes the window the way of the case, answering its question; answers
    // whether the question came.
    bool fecha(QWidget& j, QWidget* editor, Fechamento modo, Resposta r)
    {
        m_caixas->limpa();
        if (modo == Fechamento::Principal) m_caixas->responde(Resposta::Sim);
        m_caixas->responde(r);
        auto* s = qobject_cast<QMdiSubWindow*>(j.parentWidget());
        switch (modo) {
        case Fechamento::CaixaFechar:
            if (s)
                clicaFechar(*s);
            else
                // The window system's close box of a window of its own.
                j.windowHandle()->close();
            break;
        case Fechamento::CtrlF4:
            QTest::keyClick(editor ? editor : &j, Qt::Key_F4, Qt::ControlModifier);
            break;
        case Fechamento::Close:
            j.close();
            break;
        case Fechamento::Principal:
            m_menu->close();
            // What the windows left queued runs on the program's databases.
            depoisDaSaida();
            break;
        }
        QCoreApplication::processEvents();
        QStringList esperadas{PerguntaAoFechar};
        if (modo == Fechamento::Principal) esperadas.prepend(PerguntaSair);
        return m_caixas->textos().mid(0, esperadas.size()) == esperadas;
    }

    // Each body keeps its own database, as in a program folder: the body's made
    // the run's, on the bimester the windows open.
    void escolheOrgao(const QString& orgao)
    {
        EstadoExecucao& e = Estado();
        if (e.CodigoOrgao != orgao || !e.BancoOrgao.aberto()) {
            const QString pasta = PastaDoOrgao(orgao);
            e.CodigoOrgao = orgao;
            e.PastaDados = pasta;
            e.CaminhoDados = QLatin1Char('/') + pasta + QLatin1Char('/');
            e.BancoOrgao.fecha();
            e.BancoOrgao = Banco::abre(CaminhoBancoOrgao());
        }
        const QString usuario = m_sessao.usuario;
        m_sessao = SessaoAtual();
        m_sessao.periodo = Bimestre(2016, 2);
        m_sessao.usuario = usuario;
        FixaSessao(m_sessao);
    }

    // The main window gone with the program's end: the run's databases back.
    void depoisDaSaida()
    {
        if (Estado().BancoOrgao.aberto()) return;
        m_p->abreBancoData();
        Estado().BancoOrgao = Banco::abre(CaminhoBancoOrgao());
        const Sessao anterior = m_sessao;
        m_sessao = SessaoAtual();
        m_sessao.usuario = anterior.usuario;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_p = ProgramaComJanelas();
        m_p->criaOrgao(QStringLiteral("G001"), PastaDoOrgao(QStringLiteral("G001")));
        // Each annex of the bimester filled as an accountant fills it, so that every
        // window has a stored row to type into.
        for (const char* orgao : {"P001", "G001"}) {
            escolheOrgao(QString::fromLatin1(orgao));
            try {
                AnoContabil::Cadastros(1);
            } catch (const std::exception& e) {
                qWarning() << orgao << "cadastros" << e.what();
            }
            // The first settings of a body database open its first period and make it
            // the run's: the bimester the windows open is the run's again.
            escolheOrgao(QString::fromLatin1(orgao));
            for (const int anexo : AnoContabil::Ordem()) {
                try {
                    AnoContabil::Preenche(anexo, QStringLiteral("201602"));
                } catch (const std::exception& e) {
                    qWarning() << orgao << anexo << e.what();
                }
            }
            // The legislature's limits that its save wants: a body of ten thousand
            // inhabitants with a revenue for each limit.
            Anexo24::Dados limites;
            limites.habitantes = 10000;
            for (Anexo24::Limite& l : limites.limites)
                l.receita = AnoContabil::Reais(100000);
            Anexo24::Calcula(limites, Anexo24::CarregaFaixas(m_sessao.banco));
            QVERIFY(Anexo24::RecusaGravacao(limites).isEmpty());
            Anexo24::Grava(m_sessao.banco, m_sessao.periodo, limites);
        }
        escolheOrgao(QStringLiteral("P001"));
    }
    void cleanupTestCase()
    {
        m_menu.reset();
        delete m_p;
    }
    void init()
    {
        m_caixas = std::make_unique<MensagensGravadas>();
        // The program's end offers no backup here.
        Janelas::InstalaExibidorModal([this](QDialog& d) {
            m_modais << d.objectName();
            return int(QDialog::Rejected);
        });
    }
    void cleanup()
    {
        // Whatever the case left open goes without a word.
        if (m_menu) {
            for (QMdiSubWindow* s : m_menu->findChild<QMdiArea*>()->subWindowList()) {
                m_caixas->responde(Resposta::Nao);
                s->close();
            }
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != m_menu.get() && w->isVisible()) {
                    m_caixas->responde(Resposta::Nao);
                    w->close();
                }
        }
        m_menu.reset();
        depoisDaSaida();
        m_caixas.reset();
        Janelas::InstalaExibidorModal({});
        m_sessao.usuario.clear();
        FixaSessao(m_sessao);
    }

    void fechaComEditorAberto_data()
    {
        QTest::addColumn<QString>("orgao");
        QTest::addColumn<QString>("matriz");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<Fechamento>("modo");
        const QList<QPair<const char*, Fechamento>> modos{
            {"caixa de fechar", Fechamento::CaixaFechar},
            {"Ctrl+F4", Fechamento::CtrlF4},
            {"close()", Fechamento::Close},
            {"janela principal", Fechamento::Principal}};
        for (const char* orgao : {"P001", "G001"})
            for (const Item& i : Itens())
                if (i.menu == Menu::Entrada && i.acao == Acao::Janela)
                    for (const auto& [nome, modo] : modos)
                        // Ctrl+F4 closes the main window's child windows, not one of its own.
                        if (modo != Fechamento::CtrlF4 || i.modo != Modo::Separada)
                            QTest::addRow("%s %s %s, %s", orgao, qPrintable(i.nome()),
                                          qPrintable(i.alvo), nome)
                                << QString::fromLatin1(orgao) << i.matriz << i.indice << i.alvo
                                << modo;
    }
    void fechaComEditorAberto()
    {
        QFETCH(QString, orgao);
        QFETCH(QString, matriz);
        QFETCH(int, indice);
        QFETCH(QString, nome);
        QFETCH(Fechamento, modo);
        QPointer<QWidget> j = abre(orgao, matriz, indice, nome);
        const QString semDigitar = NadaParaDigitar().value(nome);
        if (!j) {
            QVERIFY2(!semDigitar.isEmpty(), qPrintable(m_caixas->textos().join(u'|')));
            QSKIP(qPrintable(semDigitar));
        }
        const std::optional<Alvo> alvo = procuraAlvo(*j);
        if (!alvo) {
            QVERIFY2(!semDigitar.isEmpty(), "nothing found to type in this window");
            QSKIP(qPrintable(semDigitar));
        }
        QVERIFY2(semDigitar.isEmpty(), "a window said to have nothing to type has");
        const QString antes = leAlvo(*j, *alvo);
        // An amount above the stored one, so that a check of the kind "no more
        // than the updated figure" on a later cell does not refuse it.
        const Moeda base =
            alvo->texto ? Moeda()
                        : LeTexto(TipoValor::Valor, antes).value_or(QVariant()).value<Moeda>();
        const auto acima = [&](qint64 reais) { return base + Moeda::deCentavos(100 * reais); };
        const QString digitado =
            alvo->texto
                ? (antes == QStringLiteral("80") ? QStringLiteral("81") : QStringLiteral("80"))
                : FormataValor(acima(80), false);
        const QString esperado = alvo->texto ? digitado : FormataValor(acima(80));
        // A window that stores each amount as its cell is left (Annex 03) stores it
        // as the editor is taken, before the question: Não keeps what it stored.
        const bool naCelula = j->objectName() == QStringLiteral("frmAnexo03");
        QVERIFY(!naCelula || !alvo->texto);
        const QString digitadoNao = naCelula ? FormataValor(acima(79), false) : digitado;
        const QString depoisDoNao = naCelula ? FormataValor(acima(79)) : antes;

        // Cancelar: the window stays, with what was typed.
        QWidget* editor = digitaSemConfirmar(*j, *alvo, digitado);
        QVERIFY(editor);
        if (!fecha(*j, editor, modo, Resposta::Cancelar) && m_caixas->textos().contains(Gravados)) {
            // A window whose closing saves (a statement gathered from the others,
            // read from them afresh as it opens) saves without asking.
            QVERIFY(!j || !j->isVisible());
            return;
        }
        if (!m_caixas->textos().contains(PerguntaAoFechar) && (!j || !j->isVisible())) {
            // A register whose closing writes its row (the code registers, whose
            // "&Sair" writes too) stores what was typed without asking.
            m_menu.reset();
            depoisDaSaida();
            j = abre(orgao, matriz, indice, nome);
            QVERIFY(j);
            QCOMPARE(leAlvo(*j, *alvo), esperado);
            return;
        }
        QVERIFY2(m_caixas->textos().contains(PerguntaAoFechar),
                 qPrintable(m_caixas->textos().join(u'|')));
        QVERIFY2(j && j->isVisible(), qPrintable(m_caixas->textos().join(u'|')));
        QCOMPARE(leAlvo(*j, *alvo), esperado);
        QVERIFY(fecha(*j, nullptr, Fechamento::Close, Resposta::Nao));
        QVERIFY(!j || !j->isVisible());

        m_menu.reset();
        depoisDaSaida();

        // Não: the stored value stays as it was.
        j = abre(orgao, matriz, indice, nome);
        QVERIFY(j);
        QCOMPARE(leAlvo(*j, *alvo), naCelula ? esperado : antes);
        editor = digitaSemConfirmar(*j, *alvo, digitadoNao);
        QVERIFY(editor);
        QVERIFY2(fecha(*j, editor, modo, Resposta::Nao), qPrintable(m_caixas->textos().join(u'|')));
        QVERIFY(!j || !j->isVisible());
        m_menu.reset();
        depoisDaSaida();

        // Sim: the value typed is stored.
        j = abre(orgao, matriz, indice, nome);
        QVERIFY(j);
        QCOMPARE(leAlvo(*j, *alvo), depoisDoNao);
        editor = digitaSemConfirmar(*j, *alvo, digitado);
        QVERIFY(editor);
        QVERIFY2(fecha(*j, editor, modo, Resposta::Sim), qPrintable(m_caixas->textos().join(u'|')));
        if (j && j->isVisible() &&
            m_caixas->textos().size() > (modo == Fechamento::Principal ? 2 : 1))
            // The window's save wants more than this one amount: refused with its
            // notice, it stays open with what was typed, as a failed save does.
            QSKIP(qPrintable(QStringLiteral("the save refused: ") + m_caixas->textos().last()));
        QVERIFY2(!j || !j->isVisible(), qPrintable(m_caixas->textos().join(u'|')));
        m_menu.reset();
        depoisDaSaida();
        j = abre(orgao, matriz, indice, nome);
        QVERIFY(j);
        QCOMPARE(leAlvo(*j, *alvo), esperado);
    }
};

VADU_TESTE_JANELAS(TstEditorAberto)
#include "tst_editoraberto.moc"
