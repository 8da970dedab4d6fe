/*
 * Lists this year's changed annexes as clickable labels and opens the text of the one that is
 * double-clicked. carrega fills up to twelve labels prepared by the constructor and keeps each
 * annex's key in the label's "Tag" property; eventFilter turns a double click into a slot number,
 * and abreTopico uses the stored key to fetch the text. The text appears in a single frmTutorial
 * window that is created on first use and reused afterwards. Database errors are reported in a
 * message and leave the window open.
 */
#include "frmTutorialTopicos.h"

#include "platform/Mensagens.h"
#include "shell/Ajuda.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "shell/Tutorial.h"
#include "shell/ui/AjudaJanelas.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString Ano = QString::number(AnoExercicio);
}

frmTutorialTopicos::frmTutorialTopicos(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmTutorialTopicos"));
    auto* layout = new QVBoxLayout(this);
    auto* titulo = new QLabel(this);
    titulo->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(titulo);
    auto* quadro = new QGroupBox(this);
    quadro->setObjectName(QStringLiteral("Frame1"));
    auto* lista = new QVBoxLayout(quadro);
    for (int i = 0; i < 12; ++i) {
        // The labels start hidden, and carrega shows only those whose topic is visible.
        m_slots[i] = new QLabel(quadro);
        m_slots[i]->setObjectName(QStringLiteral("lbl_%1").arg(i + 1));
        m_slots[i]->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
        m_slots[i]->setCursor(Qt::PointingHandCursor);
        // QLabel has no double-click signal, so this window watches the events of each label
        // itself.
        m_slots[i]->installEventFilter(this);
        m_slots[i]->hide();
        lista->addWidget(m_slots[i]);
    }
    lista->addStretch();
    layout->addWidget(quadro, 1);
    m_mostraTela =
        new QPushButton(QStringLiteral("&Não Mostrar mais essa tela ao iniciar o programa"), this);
    m_mostraTela->setObjectName(QStringLiteral("cmdMostraTela"));
    auto* sair = new QPushButton(QStringLiteral("&Sair"), this);
    sair->setObjectName(QStringLiteral("Command1"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(m_mostraTela);
    botoes->addStretch();
    botoes->addWidget(sair);
    layout->addLayout(botoes);
    connect(m_mostraTela, &QPushButton::clicked, this, &frmTutorialTopicos::mostraTela);
    connect(sair, &QPushButton::clicked, this, [this] {
        // Inside the main window the child's frame closes with it.
        if (auto* moldura = qobject_cast<QMdiSubWindow*>(parentWidget()))
            moldura->close();
        else
            close();
    });

    setWindowTitle(QStringLiteral("Tutorial mudanças ") + Ano + QStringLiteral(" - Tópicos"));
    titulo->setText(QStringLiteral("Alterações Vadu ") + Ano);
    quadro->setTitle(QStringLiteral("Anexos que sofreram mudanças em ") + Ano +
                     QStringLiteral(" (Dê um duplo click no tópico do anexo para visualizá-lo):"));
    // The fixed geometry comes after this call and so decides the final place and size. At 15
    // twips a pixel, 400 x 800 becomes 27 x 53 and 11205 x 6915 becomes 747 x 461.
    CentralizaForm(*this);
    // 400 x 800 twips from the corner, 11205 x 6915 twips.
    setGeometry(27, 53, 747, 461);
    carrega();
}

frmTutorialTopicos::~frmTutorialTopicos()
{
    // The text window has no parent, so Qt would not delete it along with this one. If no topic
    // was ever opened the pointer is null and the delete does nothing.
    delete m_texto;
}

QLabel* frmTutorialTopicos::slot(int indice) const
{
    // Slots count from 1 while the array counts from 0: slot 1 is m_slots[0], named "lbl_1", and
    // slot 12 is m_slots[11]. Other numbers answer null.
    return indice >= 1 && indice <= 12 ? m_slots[indice - 1] : nullptr;
}

void frmTutorialTopicos::carrega()
{
    bool algum = false;
    try {
        const QList<Tutorial::Topico> topicos = Tutorial::Topicos(SessaoAtual());
        // Topics go to the labels by position, so the list must not hold more than the twelve
        // entries of m_slots.
        for (int i = 0; i < topicos.size(); ++i) {
            m_slots[i]->setText(topicos[i].descricao);
            m_slots[i]->setProperty("Tag", topicos[i].anexo);
            m_slots[i]->setVisible(topicos[i].visivel);
            algum = algum || topicos[i].visivel;
        }
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao carregar os tópicos do tutorial."), e);
    }
    // With no visible topic, or when the reading failed, the fifth label carries the notice
    // instead. Its tag is removed, so it no longer points to an annex.
    if (!algum) {
        m_slots[4]->setText(Tutorial::TextoNenhumAnexo());
        m_slots[4]->setProperty("Tag", QVariant());
        m_slots[4]->show();
    }
}

bool frmTutorialTopicos::eventFilter(QObject* objeto, QEvent* evento)
{
    // A double click on a label is consumed here; every other event goes on to the base class, so
    // the labels keep working as usual.
    if (evento->type() == QEvent::MouseButtonDblClick)
        for (int i = 0; i < 12; ++i)
            if (objeto == m_slots[i]) {
                abreTopico(i + 1);
                return true;
            }
    return QWidget::eventFilter(objeto, evento);
}

void frmTutorialTopicos::abreTopico(int indice)
{
    QLabel* s = slot(indice);
    if (!s) return;
    try {
        QString descricao, alteracoes;
        // The tag written by carrega is the search key. When no text is found the method returns
        // before creating or changing the text window.
        if (!Tutorial::Alteracoes(SessaoAtual().banco, s->property("Tag").toString(), &descricao,
                                  &alteracoes))
            return;
        // Created once and kept, so opening a second topic replaces the text in the same window.
        if (!m_texto) m_texto = new frmTutorial;
        m_texto->mostra(descricao, alteracoes);
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao abrir o tópico do tutorial."), e);
    }
}

void frmTutorialTopicos::mostraTela()
{
    try {
        // Position 0 of the caption is the "&" of the shortcut, so position 1 is its first letter:
        // "&Não Mostrar" gives "N", which means the screen is to be turned off.
        if (m_mostraTela->text().mid(1, 1) == QLatin1String("N")) {
            Tutorial::GravaNaoMostraTutorial(SessaoAtual().banco, true);
            MsgBox(
                QStringLiteral("Na próxima vez que o sistema for iniciado esta tela não será mais "
                               "exibida (para acessá-la vá no menu Utilitários -> Tutorial "
                               "mudanças ") +
                    Ano + QStringLiteral(")"),
                Botoes::Ok, Icone::Nenhum, TituloPrograma);
        } else {
            Tutorial::GravaNaoMostraTutorial(SessaoAtual().banco, false);
            MsgBox(
                QStringLiteral("Na próxima vez que o sistema for iniciado esta tela será exibida"),
                Botoes::Ok, Icone::Nenhum, TituloPrograma);
        }
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao gravar a opção do tutorial."), e);
    }
}

// The Qt::Window flag makes this a window of its own even when a parent is given.
frmTutorial::frmTutorial(QWidget* pai) : QWidget(pai, Qt::Window)
{
    setObjectName(QStringLiteral("frmTutorial"));
    setWindowTitle(QStringLiteral("Tutorial Mudanças ") + Ano);
    auto* layout = new QVBoxLayout(this);
    auto* topico = new QLabel(this);
    topico->setObjectName(QStringLiteral("lblTopico"));
    topico->setStyleSheet(QStringLiteral("color: blue; font-size: 14pt;"));
    auto* lista = new QPlainTextEdit(this);
    lista->setObjectName(QStringLiteral("list"));
    lista->setReadOnly(true);
    lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* mais = new QPushButton(QStringLiteral("Mais informações"), this);
    mais->setObjectName(QStringLiteral("cmdmaisinformacao"));
    auto* voltar = new QPushButton(QStringLiteral("&Voltar"), this);
    voltar->setObjectName(QStringLiteral("Command1"));
    layout->addWidget(topico);
    layout->addWidget(lista, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(mais);
    botoes->addStretch();
    botoes->addWidget(voltar);
    layout->addLayout(botoes);
    connect(mais, &QPushButton::clicked, this, &frmTutorial::maisInformacao);
    connect(voltar, &QPushButton::clicked, this, &QWidget::close);
    resize(640, 420);
    CentralizaForm(*this);
}

void frmTutorial::mostra(const QString& descricao, const QString& alteracoes)
{
    // The label and the text box are found by the names set in the constructor, so a name changed
    // there must be changed here too.
    findChild<QLabel*>(QStringLiteral("lblTopico"))->setText(descricao);
    auto* lista = findChild<QPlainTextEdit*>(QStringLiteral("list"));
    lista->clear();
    lista->setPlainText(alteracoes);
    // Keeps the two characters from position 6 for maisInformacao: "Anexo 12" gives "12".
    setProperty("Tag", descricao.mid(6, 2));
    // The window may already be open behind others from an earlier topic, so it is also raised.
    show();
    raise();
}

void frmTutorial::maisInformacao()
{
    // The tag comes from the last call to mostra. A context of zero or less opens no help.
    const int contexto = Tutorial::ContextoAjuda(property("Tag").toString());
    if (contexto > 0) ExibeAjudaContexto(contexto);
}
