/*
 * Builds a grid of captions and amount boxes, row by row, and moves amounts between the boxes and
 * a ValoresLinhas. m_linha is the next free row, so the order of the adiciona calls is the order
 * on screen. m_controles finds a box by field and column, from 0, and m_aceitos keeps the last
 * accepted text of the typed ones. Leaving a typed box normalises its text and emits alterado();
 * totals hooked by totalizaAoAlterar() run then, and can take the entry back through
 * desfazUltima().
 */
#include "MatrizValores.h"

#include "platform/Mensagens.h"
#include "platform/Valores.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/GradeTipos.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <limits>

namespace {
const QString Zero = QStringLiteral("0,00");
// The longest amount the currency holds, formatted with its sign: a box that
// cut its own formatted text would store another amount than it shows.
int TamanhoValor()
{
    // The minimum is used because it has the most digits and also a minus sign. It is worked out
    // once, on the first call.
    static const int tamanho =
        int(FormataValor(Moeda::deBruto(std::numeric_limits<qint64>::min())).size());
    return tamanho;
}
} // namespace

MatrizValores::MatrizValores(Normaliza normaliza, QWidget* pai, const QString& caracteres)
    : QWidget(pai), m_grade(new QGridLayout(this)), m_normaliza(normaliza), m_caracteres(caracteres)
{
    m_grade->setColumnStretch(0, 1);
    m_grade->setColumnMinimumWidth(0, Pixels(5500, this));
}

// The minimum height is taken from a throwaway line edit, so that label cells line up with the
// boxes in their row.
QLabel* MatrizValores::Rotulo(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* r = new QLabel(texto, pai);
    r->setObjectName(nome);
    r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    r->setFrameShape(QFrame::Panel);
    r->setFrameShadow(QFrame::Sunken);
    r->setMinimumHeight(QLineEdit().sizeHint().height());
    return r;
}

// The first text heads the caption column. nomes may be shorter than textos: the headings beyond
// it get an empty object name.
QList<QLabel*> MatrizValores::adicionaTitulos(const QStringList& textos, const QStringList& nomes)
{
    QList<QLabel*> r;
    for (int c = 0; c < textos.size(); ++c) {
        auto* l = new QLabel(textos[c], this);
        l->setObjectName(nomes.value(c));
        l->setAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("font-weight: bold"));
        // Only the heading over the captions wraps; the column headings break where the window
        // says.
        l->setWordWrap(c == 0);
        m_grade->addWidget(l, m_linha, c);
        r << l;
    }
    ++m_linha;
    return r;
}

// Takes a whole row, so the headings it groups are added after it. With coluna 1 and colunas 3 it
// spans the first three value columns.
QLabel* MatrizValores::adicionaTituloGrupo(const QString& texto, int coluna, int colunas,
                                           const QString& nome)
{
    auto* l = new QLabel(texto, this);
    l->setObjectName(nome);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("font-weight: bold"));
    m_grade->addWidget(l, m_linha++, coluna, 1, colunas);
    return l;
}

void MatrizValores::adicionaLinha(int campo, const QString& legenda, const QStringList& nomes,
                                  Tipo tipo, bool recuada)
{
    adicionaLinha(campo, legenda, nomes, QList<Tipo>{tipo}, tipo != Tipo::Digitada, recuada);
}

// A tipos list shorter than nomes repeats its last entry: two types and four names give columns 2
// and 3 the second type. tipos must not be empty, since last() is evaluated for each named column.
void MatrizValores::adicionaLinha(int campo, const QString& legenda, const QStringList& nomes,
                                  const QList<Tipo>& tipos, bool negrito, bool recuada)
{
    auto* l = new QLabel(legenda, this);
    l->setWordWrap(true);
    if (recuada) l->setIndent(Pixels(240, this));
    if (negrito) l->setStyleSheet(QStringLiteral("font-weight: bold"));
    m_grade->addWidget(l, m_linha, 0);
    for (int c = 0; c < nomes.size(); ++c) {
        // An empty name leaves a gap without shifting the rest: in "a", "", "b" the last box keeps
        // column 2 in m_controles and grid column 3.
        if (nomes[c].isEmpty()) continue;
        QWidget* w = nullptr;
        const Tipo tipo = tipos.value(c, tipos.last());
        if (tipo == Tipo::Rotulo) {
            w = Rotulo(this, nomes[c]);
        } else {
            QLineEdit* e = CaixaNomeada(this, nomes[c], TamanhoValor());
            e->setText(Zero);
            e->setAlignment(Qt::AlignRight);
            if (tipo == Tipo::Calculada) {
                // Disabled so that it takes no typing, with the active text colour so that the
                // amount does not look greyed out. It gets no entry in m_aceitos.
                e->setEnabled(false);
                QPalette p = e->palette();
                p.setColor(QPalette::Disabled, QPalette::Base, CorCinza);
                p.setColor(QPalette::Disabled, QPalette::Text,
                           palette().color(QPalette::Active, QPalette::Text));
                e->setPalette(p);
            } else {
                // Only the characters of an amount can be typed.
                e->setValidator(
                    new QRegularExpressionValidator(QRegularExpression(m_caracteres), e));
                connect(e, &QLineEdit::textEdited, this, &MatrizValores::digitado);
                m_aceitos.insert(e, Zero);
                connect(e, &QLineEdit::editingFinished, this, [this, e] {
                    const QString texto = e->text();
                    QString lido = texto;
                    if (!VirgulasDemais(texto) && LeValorDigitado(lido).erro) {
                        // Beyond the currency's range: refused aloud, and the box
                        // keeps what it held (never a zero stored unseen).
                        e->setText(m_aceitos.value(e, Zero));
                        MostraMensagem(QStringLiteral("Valor Inválido."));
                        return;
                    }
                    // Text with too many commas becomes zero, unlike an amount out of range, which
                    // brings back the old text. The zero counts as a change, so alterado() goes
                    // out before the message.
                    const bool recusado = VirgulasDemais(texto);
                    e->setText(recusado ? Zero : FormataValor(m_normaliza(texto)));
                    // The former text is saved before m_aceitos is overwritten and before the
                    // signal, because a listener may call desfazUltima() during it. If 10,00
                    // becomes 25,00, m_ultima holds 10,00 while the totals run.
                    m_ultima = {e, m_aceitos.value(e, Zero)};
                    m_aceitos.insert(e, e->text());
                    Q_EMIT alterado();
                    if (recusado) MostraMensagem(QStringLiteral("Valor Inválido."));
                });
                // Entering a box selects its text, so that typing replaces it.
                e->installEventFilter(this);
            }
            w = e;
        }
        w->setMinimumWidth(Pixels(1500, this));
        m_grade->addWidget(w, m_linha, c + 1);
        m_controles.insert({campo, c}, w);
    }
    ++m_linha;
}

// Emptying m_ultima first makes a second call do nothing. setText() does not raise
// editingFinished, so putting the old text back does not start the totals again.
void MatrizValores::desfazUltima()
{
    const auto [e, texto] = std::exchange(m_ultima, {});
    if (!e) return;
    e->setText(texto);
    m_aceitos.insert(e, texto);
    MostraMensagem(QStringLiteral("Valor Inválido."));
}

// The connection ends when contexto is destroyed, which protects whatever totais captured from it.
void MatrizValores::totalizaAoAlterar(QObject* contexto, std::function<void()> totais)
{
    connect(this, &MatrizValores::alterado, contexto, [this, totais = std::move(totais)] {
        SomaOuDesfaz(totais, [this] { desfazUltima(); });
    });
}

// These controls are laid out but not entered in m_controles, so controle(), habilita(),
// leValores() and mostraValores() do not reach them. A null entry leaves its column blank.
void MatrizValores::adicionaLinhaControles(const QString& legenda, const QList<QWidget*>& controles)
{
    auto* l = new QLabel(legenda, this);
    l->setWordWrap(true);
    m_grade->addWidget(l, m_linha, 0);
    for (int c = 0; c < controles.size(); ++c) {
        if (!controles[c]) continue;
        controles[c]->setParent(this);
        controles[c]->setMinimumWidth(Pixels(1500, this));
        m_grade->addWidget(controles[c], m_linha, c + 1);
    }
    ++m_linha;
}

// Gives null for a pair that has no box, such as a column whose name was empty.
QWidget* MatrizValores::controle(int campo, int coluna) const
{
    return m_controles.value({campo, coluna});
}

void MatrizValores::habilita(int campo, int coluna, bool sim)
{
    if (QWidget* w = controle(campo, coluna)) w->setEnabled(sim);
}

// Reads calculated boxes and labels as well as typed ones. The cast to QLabel holds because
// adicionaLinha() stores just these two kinds of widget.
void MatrizValores::leValores(ValoresLinhas& valores) const
{
    for (auto it = m_controles.constBegin(); it != m_controles.constEnd(); ++it) {
        const QString texto = qobject_cast<QLineEdit*>(it.value())
                                  ? static_cast<QLineEdit*>(it.value())->text()
                                  : static_cast<QLabel*>(it.value())->text();
        QVector<Moeda>& v = valores[it.key().first];
        // Columns arrive by key, so the row grows as needed: column 2 on an empty row makes it 3
        // long. Columns without a box keep what the row had.
        if (v.size() <= it.key().second) v.resize(it.key().second + 1);
        v[it.key().second] = LeValor(texto).value_or(m_normaliza(texto));
    }
}

// Writing here does not emit alterado(), so a totals routine may call it. The accepted text
// follows for typed boxes, so that a later refused entry returns to the amount shown now.
void MatrizValores::mostraValores(const ValoresLinhas& valores)
{
    for (auto it = m_controles.constBegin(); it != m_controles.constEnd(); ++it) {
        const QString t = FormataValor(ValorLinha(valores, it.key().first, it.key().second));
        if (auto* e = qobject_cast<QLineEdit*>(it.value())) {
            e->setText(t);
            if (m_aceitos.contains(e)) m_aceitos.insert(e, t);
        } else
            static_cast<QLabel*>(it.value())->setText(t);
    }
}

bool MatrizValores::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusIn)
        if (auto* e = qobject_cast<QLineEdit*>(objeto))
            QTimer::singleShot(0, e, &QLineEdit::selectAll);
    return QWidget::eventFilter(objeto, evento);
}
