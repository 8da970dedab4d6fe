/*
 * Builds the updater's window and ties it to the object that does the work, which the window owns
 * as a Qt child. A timer starts the run, signals bring back progress, failures and the end, and
 * the end code becomes the dialog's result. User attempts to close are turned into a request to
 * cancel, so the window goes away through the end signal.
 */
#include "frmAtualiza.h"

#include "platform/Mensagens.h"
#include "updater/Atualizador.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The window's sizes, in pixels at 15 twips each.
constexpr int Largura = 7785 / 15;
// The divisions are exact: 7785 / 15 = 519 pixels wide and 4740 / 15 = 316 high.
constexpr int Altura = 4740 / 15;

// The size of 9.75 points needs setPointSizeF, as setPointSize takes whole numbers.
QLabel* rotulo(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    l->setWordWrap(true);
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(9.75);
    l->setFont(f);
    return l;
}

} // namespace

frmAtualiza::frmAtualiza(const QString& pastaPrograma, QWidget* parent)
    : QDialog(parent), m_atualizador(new Atualizador(pastaPrograma, this))
{
    setObjectName(QStringLiteral("frmAtualiza"));
    setWindowTitle(QStringLiteral("Atualização do VADU 2016"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(Largura, Altura);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    auto* imagem = new QLabel(this);
    imagem->setObjectName(QStringLiteral("Image3"));
    imagem->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(48, 48));
    imagem->setFixedSize(720 / 15, 900 / 15);
    imagem->setAlignment(Qt::AlignCenter);

    m_label1 = rotulo(this, QStringLiteral("Label1"), TextoAguardeAtualizacao);
    m_label2 = rotulo(this, QStringLiteral("Label2"), QString());
    m_barra = new QProgressBar(this);
    m_barra->setObjectName(QStringLiteral("ProgressBar1"));
    m_barra->setFixedSize(4200 / 15, 375 / 15);
    // A range of 0 to 0 would turn the bar into Qt's moving busy indicator, so the idle range is 0
    // to 1.
    m_barra->setRange(0, 1);
    m_barra->setValue(0);
    m_barra->setFormat(QStringLiteral("%v de %m"));
    m_barra->setVisible(false);

    auto* topo = new QHBoxLayout;
    topo->addWidget(imagem, 0, Qt::AlignTop);
    topo->addSpacing(12);
    topo->addWidget(m_label1, 1);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(24, 24, 24, 24);
    coluna->addLayout(topo);
    coluna->addSpacing(18);
    coluna->addWidget(m_label2);
    coluna->addSpacing(6);
    coluna->addWidget(m_barra, 0, Qt::AlignHCenter);
    coluna->addStretch(1);

    connect(m_atualizador, &Atualizador::aguardandoPrograma, this,
            [this] { m_label2->setText(TextoAguardandoPrograma); });
    connect(m_atualizador, &Atualizador::progresso, this, &frmAtualiza::mostraProgresso);
    // Only shows the message; closing the window is left to the end signal.
    connect(m_atualizador, &Atualizador::falha, this,
            [](const QString& texto, const QString& titulo) {
                MsgBox(texto, Botoes::Ok, Icone::Critico, titulo);
            });
    // The conditions run from left to right: the question is asked only if the program was found,
    // the program is started only on Yes, and the last box appears only if that start fails. The
    // wait cursor is undone first so that it doesn't cover the question.
    connect(m_atualizador, &Atualizador::terminou, this, [this, pastaPrograma](int codigo) {
        QApplication::restoreOverrideCursor();
        // After a run (not after giving up the wait) the user may go back to the program.
        if (codigo != 2 && m_ofereceReinicio && !ProgramaPrincipal(pastaPrograma).isEmpty() &&
            MsgBox(PerguntaReinicio(m_atualizador->resumo(), codigo == 1), Botoes::SimNao,
                   Icone::Pergunta, windowTitle()) == Resposta::Sim &&
            !IniciaProgramaPrincipal(pastaPrograma))
            MsgBox(
                QStringLiteral("Não foi possível abrir o VADU 2016 (%1). Abra-o pelo seu atalho.")
                    .arg(QDir::toNativeSeparators(ProgramaPrincipal(pastaPrograma))),
                Botoes::Ok, Icone::Exclamacao, windowTitle());
        done(codigo);
    });
    // The run starts once, one second after the window shows.
    QTimer::singleShot(EsperaInicioMs, this, [this] {
        // Clears the minimized state, in case the window was minimized before the run began.
        setWindowState(windowState() & ~Qt::WindowMinimized);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_atualizador->inicia();
    });
}

frmAtualiza::~frmAtualiza() = default;

void frmAtualiza::mostraProgresso(const QString& texto, int feito, int total)
{
    m_label2->setText(texto);
    m_barra->setVisible(total > 0);
    // Range goes before value, because QProgressBar ignores a value outside its range: on the
    // first call, 3 of 12 would be dropped while the range was still 0 to 1. A total of 0 hides
    // the bar.
    m_barra->setRange(0, qMax(total, 1));
    m_barra->setValue(feito);
}

// Closing gives up a run that still waits for the main program; a run under
// way is not cut short.
void frmAtualiza::closeEvent(QCloseEvent* evento)
{
    // Ignored in every case, so the close button never closes the window directly.
    evento->ignore();
    if (!m_atualizador->executando()) m_atualizador->cancela();
}

// Esc reaches a QDialog through here and not through closeEvent, so the same rule is needed again.
// The base reject() isn't called, as it would end the dialog at once.
void frmAtualiza::reject()
{
    if (!m_atualizador->executando()) m_atualizador->cancela();
}
