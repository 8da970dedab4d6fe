/*
 * Joins two sources of pending edits: one flag set by the watched controls, and the grids, which
 * are asked directly because a row in edit does not set the flag. Before a close, podeFechar()
 * first has the open editors checked through confirmaEdicao(), then reads pendentes(), then asks,
 * and saves or drops. That order matters: leaving an editor can itself change what is pending. A
 * plain window arrives there through the event filter, a dialog through its own call.
 */
#include "AlteracoesPendentes.h"

#include "platform/Mensagens.h"
#include "platform/ui/Grade.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace {

// Counts the boxes shown while it stands, each still shown by the program's own.
class ContaCaixas : public Mensageiro
{
public:
    ContaCaixas() : m_mostra(MensageiroAtual()), m_anterior(InstalaMensageiro(this)) {}
    ~ContaCaixas() override { InstalaMensageiro(m_anterior); }
    ContaCaixas(const ContaCaixas&) = delete;
    ContaCaixas& operator=(const ContaCaixas&) = delete;

    Resposta mostra(const Caixa& caixa) override
    {
        ++mostradas;
        return m_mostra.mostra(caixa);
    }
    void cursorNormal() override { m_mostra.cursorNormal(); }

    int mostradas = 0;

private:
    // Declared before m_anterior, so it is initialised first and holds the messenger in place
    // before this one is installed. In the other order mostra() would forward to itself without
    // end.
    Mensageiro& m_mostra;
    Mensageiro* m_anterior;
};

} // namespace

AlteracoesPendentes::AlteracoesPendentes(QWidget& janela, std::function<bool()> grava)
    : QObject(&janela), m_janela(&janela), m_grava(std::move(grava))
{
    // A dialog's close box goes through its reject(), which asks.
    if (!qobject_cast<QDialog*>(&janela)) janela.installEventFilter(this);
}

void AlteracoesPendentes::observa(std::initializer_list<QWidget*> controles)
{
    for (QWidget* c : controles) {
        // Only what the user does counts: what the window writes is no edit.
        if (auto* caixa = qobject_cast<QLineEdit*>(c))
            connect(caixa, &QLineEdit::textEdited, this, [this] { marca(); });
        else if (auto* lista = qobject_cast<QComboBox*>(c))
            connect(lista, &QComboBox::activated, this, [this] { marca(); });
        else if (auto* botao = qobject_cast<QAbstractButton*>(c))
            connect(botao, &QAbstractButton::clicked, this, [this] { marca(); });
    }
}

void AlteracoesPendentes::observa(Grade* grade, bool guardaNaJanela)
{
    // Kept as a QPointer: a grid destroyed before this object reads as null and is passed over in
    // the loops.
    m_grades.append(grade);
    if (guardaNaJanela) connect(grade, &Grade::aposEdicao, this, [this] { marca(); });
}

bool AlteracoesPendentes::pendentes() const
{
    if (m_pendentes) return true;
    for (const QPointer<Grade>& g : m_grades)
        if (g && (g->emEdicao() || g->editorDigitado())) return true;
    return false;
}

bool AlteracoesPendentes::confirmaEdicao()
{
    for (const QPointer<Grade>& g : m_grades)
        if (g && !g->confirmaEditor()) return false;
    // The box being typed is left, so that its check runs and it shows what it keeps.
    auto* caixa = m_janela ? qobject_cast<QLineEdit*>(m_janela->focusWidget()) : nullptr;
    // A window remembers its focus widget even while inactive, hence the hasFocus() test. A box
    // the user has not modified has nothing to check.
    if (!caixa || !caixa->hasFocus() || !caixa->isModified()) return true;
    // Handlers of the lost focus run inside clearFocus(), so a box they show is counted by the
    // time it returns. One notice makes mostradas 1, which is taken as a refusal.
    ContaCaixas conta;
    caixa->clearFocus();
    if (conta.mostradas == 0) return true;
    // Refused: the user stays on the box with what it now holds.
    caixa->setFocus();
    return false;
}

void AlteracoesPendentes::descarta()
{
    m_pendentes = false;
    for (const QPointer<Grade>& g : m_grades)
        if (g) g->cancelaEdicao();
}

bool AlteracoesPendentes::podeFechar()
{
    // A close that comes while the question or the save is still running goes through without a
    // second question.
    if (m_perguntando) return true;
    if (!confirmaEdicao()) return false;
    if (!pendentes()) return true;
    QScopedValueRollback guarda(m_perguntando, true);
    const QString titulo = m_janela ? m_janela->windowTitle() : QString();
    switch (MsgBox(QStringLiteral("Há alterações que não foram gravadas.\nDeseja gravar as "
                                  "alterações antes de fechar?"),
                   Botoes::SimNaoCancelar, Icone::Pergunta, titulo)) {
    case Resposta::Sim:
        // With no save function given, Sim counts as a failed save. The flag is cleared only after
        // a success, so the next close asks again.
        if (!m_grava || !m_grava()) return false;
        m_pendentes = false;
        return true;
    case Resposta::Nao:
        descarta();
        return true;
    default:
        return false;
    }
}

bool AlteracoesPendentes::eventFilter(QObject* objeto, QEvent* evento)
{
    // ignore() keeps the window open, and returning true stops the event from reaching the
    // window's own handler.
    if (objeto == m_janela && evento->type() == QEvent::Close && !podeFechar()) {
        evento->ignore();
        return true;
    }
    return QObject::eventFilter(objeto, evento);
}
