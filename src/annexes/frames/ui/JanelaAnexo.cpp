#include "JanelaAnexo.h"

#include "VigiaMovimento.h"
#include "platform/Mensagens.h"
#include "platform/ui/AlteracoesPendentes.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "platform/ui/Janelas.h"
#include "shell/Ajuda.h"
#include "shell/ui/AjudaJanelas.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

JanelaAnexo::JanelaAnexo(const Sessao& sessaoAberta, const Definicao& d, QWidget* pai)
    : QWidget(pai), m_sessao(sessaoAberta), m_erroCarga(d.erroCarga),
      m_erroGravacao(d.erroGravacao), m_sucesso(d.sucesso)
{
    m_erroFormulario = d.erroFormulario.isEmpty() ? d.erroCarga : d.erroFormulario;
    setObjectName(d.nome);
    setWindowTitle(d.titulo);
    auto* topo = new QHBoxLayout;
    auto* lei = new QLabel(d.legenda, this);
    lei->setObjectName(d.nomeLegenda);
    lei->setVisible(!d.legenda.isEmpty());
    topo->addWidget(lei);
    topo->addStretch(1);
    if (d.emReais) {
        auto* reais = new QLabel(d.textoEmReais, this);
        reais->setObjectName(d.nomeEmReais);
        reais->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        topo->addWidget(reais);
    }
    m_corpo = new QVBoxLayout;
    m_botoes = new QHBoxLayout;
    auto* rodape = new QHBoxLayout;
    rodape->addLayout(m_botoes);
    rodape->addStretch(1);
    if (d.grava) {
        m_gravar = Botao(this, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
        rodape->addWidget(m_gravar);
        connect(m_gravar, &QPushButton::clicked, this, [this] { Gravar(); });
    }
    QPushButton* ajuda = Botao(this, QStringLiteral("cmdAjuda"), QStringLiteral("&Ajuda"));
    QPushButton* fechar = Botao(this, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"));
    for (QPushButton* b : {ajuda, fechar})
        rodape->addWidget(b);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(topo);
    raiz->addLayout(m_corpo, 1);
    raiz->addLayout(rodape);

    connect(ajuda, &QPushButton::clicked, this,
            [contexto = d.ajuda] { ExibeAjudaContexto(contexto); });
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);

    m_alteracoes = new AlteracoesPendentes(*this, [this] { return Gravar(); });
    // Its closing is a save: the question comes only after a failed one (closeEvent).
    m_gravaAoFechar = d.gravaAoFechar;
    if (m_gravaAoFechar) removeEventFilter(m_alteracoes);
    if (!d.tabelas.isEmpty())
        m_vigia = new VigiaMovimento(this, m_sessao, d.tabelas, [this] { releAlterado(); });
    if (m_vigia) m_vigia->defineErro(m_erroCarga);
    // The design size is the window's normal one; inside the main window it opens maximized.
    if (d.tamanho.isValid())
        resize(Pixels(d.tamanho.width()), Pixels(d.tamanho.height()));
    else if (const QScreen* tela = QGuiApplication::primaryScreen())
        resize(tela->availableGeometry().size() * 0.85);
}

void JanelaAnexo::vigia(std::function<QString()> assinatura)
{
    delete m_vigia;
    m_vigia = new VigiaMovimento(this, std::move(assinatura), [this] { releAlterado(); });
    m_vigia->defineErro(m_erroCarga);
}

void JanelaAnexo::falhaFormulario()
{
    m_formularioFalhou = true;
    m_carregado = false;
    MostraErro(m_erroFormulario);
}

void JanelaAnexo::observa(Grade* grade, bool guardaNaJanela)
{
    m_grades.append(grade);
    m_alteracoes->observa(grade, guardaNaJanela);
}

void JanelaAnexo::observa(std::initializer_list<QWidget*> caixas)
{
    m_alteracoes->observa(caixas);
}

void JanelaAnexo::marcaAlterado()
{
    m_alteracoes->marca();
}

void JanelaAnexo::marcaGravado()
{
    if (m_vigia) m_vigia->marca();
}

bool JanelaAnexo::alterado() const
{
    return m_alteracoes->pendentes();
}

bool JanelaAnexo::PreencheGrid()
{
    // What was typed and not written belongs to the values about to be replaced.
    for (Grade* g : m_grades)
        g->cancelaEdicao();
    // Without its own steps the window has nothing to read into.
    if (m_formularioFalhou) return false;
    try {
        carregaDados();
        m_carregado = true;
    } catch (const std::exception& e) {
        m_carregado = false;
        MostraErro(m_erroCarga, e);
    } catch (...) {
        m_carregado = false;
        MostraErro(m_erroCarga);
    }
    m_alteracoes->limpa();
    marcaGravado();
    return m_carregado;
}

void JanelaAnexo::releAlterado()
{
    const bool digitado = alterado();
    PreencheGrid();
    // What was typed gives way to what was stored, but not without a word.
    if (digitado)
        MostraMensagem(QStringLiteral(
            "Os valores deste bimestre foram alterados fora desta janela (por uma "
            "importação) e foram lidos novamente; o que foi digitado e não gravado foi "
            "descartado."));
}

bool JanelaAnexo::confereLinhas()
{
    for (Grade* g : m_grades)
        if (!g->atualiza()) return false;
    return true;
}

bool JanelaAnexo::Gravar()
{
    if (!m_carregado) {
        MostraMensagem(
            QStringLiteral("Os valores desta janela não foram carregados; nada foi gravado."));
        return false;
    }
    if (!confereLinhas()) return false;
    // The box being left is normalised before the values are read.
    if (QWidget* f = focusWidget()) f->clearFocus();
    // Rows written meanwhile by another routine (an import) are not
    // overwritten: the window reads them and the user saves again.
    if (m_vigia && m_vigia->alterado()) {
        PreencheGrid();
        MostraMensagem(
            QStringLiteral("Os valores deste bimestre foram alterados fora desta janela (por uma "
                           "importação) e foram lidos novamente. Confira-os e grave outra vez."));
        return false;
    }
    try {
        if (!gravaDados()) return false;
    } catch (const std::exception& e) {
        // What was typed stays on the screen, to be saved again.
        MostraErro(m_erroGravacao, e);
        return false;
    } catch (...) {
        MostraErro(m_erroGravacao);
        return false;
    }
    m_alteracoes->limpa();
    marcaGravado();
    if (!m_sucesso.isEmpty()) MsgBox(m_sucesso);
    return true;
}

void JanelaAnexo::closeEvent(QCloseEvent* evento)
{
    // The question of unsaved edits ran before (AlteracoesPendentes), unless the
    // closing saves.
    if (m_gravaAoFechar && m_carregado && !Gravar() && !m_alteracoes->podeFechar()) {
        evento->ignore();
        return;
    }
    if (!aoFechar()) {
        evento->ignore();
        return;
    }
    evento->accept();
}

void JanelaAnexo::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        evento->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void JanelaAnexo::showEvent(QShowEvent* evento)
{
    // A window opened apart from the main window opens in its middle, once.
    if (isWindow() && !m_posicionada) {
        m_posicionada = true;
        Janelas::CentralizaNaPrincipal(*this);
    }
    QWidget::showEvent(evento);
    // Inside the main window a statement opens maximized, once.
    auto* moldura = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!moldura || m_maximizada) return;
    m_maximizada = true;
    QTimer::singleShot(0, moldura, [moldura] { moldura->showMaximized(); });
    // Brought forward again (after an import, say): what was stored meanwhile shows.
    connect(moldura, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates antes, Qt::WindowStates agora) {
                if (m_vigia && agora.testFlag(Qt::WindowActive) &&
                    !antes.testFlag(Qt::WindowActive))
                    m_vigia->confere();
            });
}

void JanelaAnexo::adia(std::function<void()> passo)
{
    QTimer::singleShot(0, this, [this, passo = std::move(passo)] {
        if (sessao().banco.aberto()) passo();
    });
}
