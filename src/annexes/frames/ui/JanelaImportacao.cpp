/*
 * Takes an annex's import from file choice to final message. escolhe() gets a path and hands it to
 * abreArquivo(), which imports an mdb on the spot, or checks a text file, fills in the header and
 * line count and enables m_ok. importa() then runs Importa() on the path held in the m_arquivo
 * label, and its progress callback keeps the window alive through processEvents(). Those events
 * are how reject() can be reached mid-run: m_importando makes it ask instead of closing, and
 * m_cancelar carries the answer back to the callback. The outcome in ResultadoImportacao decides
 * the messages and whether the window closes.
 */
#include "JanelaImportacao.h"

#include "config/ui/frmConfSistema.h"
#include "platform/Desktop.h"
#include "platform/Mensagens.h"
#include "platform/ui/DesktopQt.h"
#include "platform/ui/Formulario.h"
#include "shell/Ajuda.h"
#include "shell/Sessao.h"
#include "shell/ui/AjudaJanelas.h"
#include "shell/ui/RegistroJanelas.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Holds the chooser in a function-local static, made on first use and returned by reference, so
// that DefineEscolhaArquivo() can assign over it. The file dialog's cancel gives an empty string,
// which escolhe() takes as no choice.
JanelaImportacao::EscolheArquivo& escolha()
{
    static JanelaImportacao::EscolheArquivo e = [](QWidget* pai, const QString& titulo) {
        return QFileDialog::getOpenFileName(
            pai, titulo, QString(),
            QStringLiteral("Todos os documentos (*.*);;Arquivo Texto (*.txt);;Banco de Dados do "
                           "Access (*.mdb)"));
    };
    return e;
}

constexpr int ContextoAjuda = 552;

} // namespace

// The registered factory calls importador at each opening, so the import is built for the session
// of that opening. nome serves both as the registry key and as the dialog's object name.
void JanelaImportacao::Registra(const QString& nome, ImportadorAnexo (*importador)(const Sessao&))
{
    RegistraJanela(nome, [nome, importador](QWidget* p, const Sessao& s) {
        return new JanelaImportacao(s, importador(s), nome, p);
    });
}

// Replaces the chooser for the whole program, windows already open included, because escolhe()
// looks it up at each click. It must be callable: calling an empty std::function throws.
void JanelaImportacao::DefineEscolhaArquivo(EscolheArquivo e)
{
    escolha() = std::move(e);
}

// importador is moved into m_imp, so the body has to read m_imp and not the parameter. The
// recommendation block is laid out here alone; a text that arrives later through
// defineImportador() gets no labels.
JanelaImportacao::JanelaImportacao(const Sessao& sessaoAberta, ImportadorAnexo importador,
                                   const QString& nome, QWidget* pai)
    : QDialog(pai), m_sessao(sessaoAberta), m_imp(std::move(importador))
{
    setObjectName(nome);
    setWindowTitle(m_imp.titulo);

    m_arquivo = new QLabel(QStringLiteral("ARQUIVO"), this);
    m_arquivo->setObjectName(QStringLiteral("lblNomeArquivo"));
    m_arquivo->setWordWrap(true);
    m_linhas = CaixaNomeada(this, QStringLiteral("txtLinhas"));
    // Read-only because the text is more than display: abreArquivo() puts the file's header here
    // and importa() passes it to PerguntaSubstituicao().
    m_linhas->setReadOnly(true);
    m_parcial = new QLabel(QStringLiteral("0"), this);
    m_parcial->setObjectName(QStringLiteral("lblParcial"));
    auto* de = new QLabel(QStringLiteral("de"), this);
    de->setObjectName(QStringLiteral("Label2"));
    m_total = new QLabel(QStringLiteral("0"), this);
    m_total->setObjectName(QStringLiteral("lblTotal"));
    m_progresso = new QProgressBar(this);
    m_progresso->setObjectName(QStringLiteral("ProgressBar1"));
    m_progresso->setRange(0, 100);
    m_progresso->setValue(0);

    m_abrir = Botao(this, QStringLiteral("cmdAbrir"), QStringLiteral("A&brir Arquivo"));
    m_ok = Botao(this, QStringLiteral("cmdOk"), QStringLiteral("&Importar Arquivo"));
    m_ajuda = Botao(this, QStringLiteral("cmdAjuda"), QStringLiteral("&Ajuda"));
    m_fechar = Botao(this, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"));
    // Stays off until abreArquivo() has accepted a text file.
    m_ok->setEnabled(false);

    auto* contagem = new QHBoxLayout;
    contagem->addWidget(m_parcial);
    contagem->addWidget(de);
    contagem->addWidget(m_total);
    contagem->addStretch();
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {m_abrir, m_ok, m_ajuda, m_fechar})
        botoes->addWidget(b);
    auto* corpo = new QVBoxLayout(this);
    corpo->addWidget(m_arquivo);
    corpo->addWidget(m_linhas);
    corpo->addLayout(contagem);
    corpo->addWidget(m_progresso);
    if (!m_imp.recomendacao.isEmpty()) {
        auto* titulo = new QLabel(QStringLiteral("Recomendações:"), this);
        titulo->setObjectName(QStringLiteral("Label10"));
        // The anchor exists to raise linkActivated; its target is never followed. The text is
        // escaped because the label reads it as rich text, where a "<" or "&" would be taken as
        // markup.
        auto* texto = new QLabel(QStringLiteral("<a href=\"#\">") +
                                     m_imp.recomendacao.toHtmlEscaped() + QStringLiteral("</a>"),
                                 this);
        texto->setObjectName(QStringLiteral("Label1"));
        texto->setWordWrap(true);
        corpo->addWidget(titulo);
        corpo->addWidget(texto);
        // The settings window opens on its integration tab, over this modal one.
        connect(texto, &QLabel::linkActivated, this, [] {
            AbreJanela(QStringLiteral("frmConfSistema"), ModoJanela::Modal, [](QWidget& j) {
                if (auto* conf = qobject_cast<frmConfSistema*>(&j)) conf->ExibeAbaIntegracao();
            });
        });
    }
    corpo->addLayout(botoes);
    setMinimumWidth(Pixels(8000, this));

    connect(m_abrir, &QPushButton::clicked, this, &JanelaImportacao::escolhe);
    connect(m_ok, &QPushButton::clicked, this, &JanelaImportacao::importa);
    connect(m_ajuda, &QPushButton::clicked, this, [] { ExibeAjudaContexto(ContextoAjuda); });
    connect(m_fechar, &QPushButton::clicked, this, &JanelaImportacao::reject);
}

// Belongs before abreArquivo(), whose checks read m_imp. It changes the import and the title, and
// leaves the path, the counts and the buttons as they are.
void JanelaImportacao::defineImportador(ImportadorAnexo importador)
{
    m_imp = std::move(importador);
    setWindowTitle(m_imp.titulo);
}

// The import button goes off before the dialog opens, so a cancelled choice leaves the earlier
// path on show but not importable until a file passes the checks again. A path that is not an
// existing file is dropped without a message.
void JanelaImportacao::escolhe()
{
    m_ok->setEnabled(false);
    const QString caminho = escolha()(this, m_imp.tituloDialogo);
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile()) return;
    abreArquivo(caminho);
}

void JanelaImportacao::abreArquivo(const QString& caminho)
{
    m_ok->setEnabled(false);
    m_arquivo->setText(caminho);
    // The type is the last three letters in lower case, so DADOS.TXT gives "txt". With
    // verificaQualquerNome the name is not looked at and the file goes to the text checks, even
    // one ending in mdb.
    const QString tipo =
        m_imp.verificaQualquerNome ? QStringLiteral("txt") : caminho.right(3).toLower();
    // This branch imports at once, without the import button, the replacement question or the
    // progress bar. It returns with m_ok still off.
    if (tipo == u"mdb") {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const ResultadoImportacao r = ImportaBancoAnterior(m_sessao, m_imp, caminho);
        QApplication::restoreOverrideCursor();
        using S = ResultadoImportacao::Situacao;
        if (r.situacao == S::Concluida)
            MsgBox(r.mensagem, Botoes::Ok, Icone::Informacao, TituloPrograma);
        else
            MsgBox(r.mensagem, Botoes::Ok,
                   r.situacao == S::Recusada ? Icone::Informacao : Icone::Critico,
                   QStringLiteral("Erro"));
        return;
    }
    if (tipo != u"txt") {
        MsgBox(QStringLiteral("Formato de Arquivo inválido"), Botoes::Ok, Icone::Exclamacao,
               QStringLiteral("Erro"));
        return;
    }
    try {
        const ArquivoVerificado v = VerificaArquivo(m_sessao, caminho, m_imp);
        // A null header leaves the box as it was; an empty but non-null one clears it. This runs
        // before the error test, so a refused file can still show its header.
        if (!v.cabecalho.isNull()) {
            m_linhas->setText(v.cabecalho);
            m_linhas->setCursorPosition(0); // the tag and period are at the start
        }
        if (!v.erro.isEmpty()) {
            // With a list of warnings each gets its own box and v.erro is not shown; without one,
            // v.erro is the single message. Either way the return keeps m_ok off.
            for (const QString& aviso : v.avisos.isEmpty() ? QStringList{v.erro} : v.avisos)
                MsgBox(aviso, Botoes::Ok, Icone::Informacao, QStringLiteral("Erro"));
            return;
        }
        // Resets the counters an earlier run may have left, for example 200 of 200 at 100%, before
        // the new file can be imported.
        m_total->setText(QString::number(v.linhas));
        m_parcial->setText(QStringLiteral("0"));
        m_progresso->setValue(0);
        m_ok->setEnabled(true);
    } catch (const std::exception& e) {
        // An annex's own opening message takes the place of the exception's text.
        if (!m_imp.falhaAbertura.isEmpty())
            MostraMensagem(m_imp.falhaAbertura);
        else
            MsgBox(QString::fromUtf8(e.what()), Botoes::Ok, Icone::Exclamacao,
                   QStringLiteral("Erro"));
    }
}

// Sets the run's flags, settles whether stored rows are replaced, calls Importa() and reports its
// result. An exception in the question or the run becomes the Falhou result, so the buttons come
// back on that path too.
void JanelaImportacao::importa()
{
    if (m_importando) return; // the events run between lines can click the button again
    m_importando = true;
    m_cancelar = false;
    const auto botoes = [this](bool ativos) {
        for (QPushButton* b : {m_abrir, m_ok, m_ajuda, m_fechar})
            b->setEnabled(ativos);
    };
    botoes(false);
    // The label is the store of the checked path, written by abreArquivo(). It is copied before
    // the run starts handling events.
    const QString caminho = m_arquivo->text();
    ResultadoImportacao r;
    try {
        // Annexes whose tables have each their own question ask them inside the run.
        const Sessao& sessao = m_sessao;
        const bool pergunta = PerguntaSubstituicao(sessao, m_imp, m_linhas->text(),
                                                   [](const QString& texto) { MostraErro(texto); });
        // Without stored data (pergunta false) no box appears and nothing is replaced. When the
        // annex has perguntasSubstituicao, the general question is skipped and substituir is true,
        // leaving the choice to the run's own questions.
        const bool substituir =
            pergunta &&
            (!m_imp.perguntasSubstituicao.isEmpty() ||
             MsgBox(QStringLiteral("Já existem dados deste movimento gravados no banco.\r"
                                   "Deseja excluir todos os registros do bimestre?"),
                    Botoes::SimNao, Icone::Nenhum, TituloPrograma) == Resposta::Sim);
        // A "no" ends here for annexes with naoSubstituirEncerra; for others the import goes on
        // with substituir false. This return bypasses the common reset below, so it restores the
        // flag and the buttons itself.
        if (pergunta && !substituir && m_imp.naoSubstituirEncerra) {
            m_importando = false;
            botoes(true);
            return;
        }
        r = Importa(
            sessao, m_imp, caminho, substituir,
            [this](int numero, int total) {
                m_parcial->setText(QString::number(numero));
                m_progresso->setValue(total > 0 ? int(qint64(numero) * 100 / total) : 100);
                // Repaints the window and lets Esc reach reject(). It must come before the return,
                // so that a cancel made now stops the run at this line.
                QApplication::processEvents();
                return !m_cancelar;
            },
            [](const QString& texto) {
                return MsgBox(texto, Botoes::SimNao, Icone::Nenhum, TituloPrograma) ==
                       Resposta::Sim;
            });
    } catch (const std::exception&) {
        r.situacao = ResultadoImportacao::Situacao::Falhou;
        r.mensagem = MensagemErroFatal;
    }
    // Cleared before the result is handled: while it is set, reject() asks about cancelling
    // instead of closing. The buttons come back with m_ok on, so the same file can be imported
    // again unless a branch below turns it off.
    m_importando = false;
    botoes(true);
    using S = ResultadoImportacao::Situacao;
    // Only Concluida goes past this switch; the other cases show their message and return.
    switch (r.situacao) {
    case S::Recusada:
        if (r.perguntaLog) {
            MsgBox(MensagemErroFatal, Botoes::Ok, Icone::Critico, QStringLiteral("Erro"));
            if (MsgBox(r.mensagem, Botoes::SimNao, Icone::Nenhum, TituloPrograma) == Resposta::Sim)
                Desktop::AbreArquivoOuAvisa(r.arquivoLog);
            return;
        }
        MsgBox(r.mensagem, Botoes::Ok, Icone::Exclamacao, QStringLiteral("Erro"));
        return;
    case S::Interrompida:
        // Puts the window back to its state before a choice, so that a file must be chosen again.
        if (m_imp.esqueceArquivoAoInterromper) {
            m_arquivo->clear();
            m_linhas->clear();
            m_total->setText(QStringLiteral("0"));
            m_parcial->setText(QStringLiteral("0"));
            m_progresso->setValue(0);
            m_ok->setEnabled(false);
        }
        if (r.mensagem.isEmpty())
            QDialog::reject(); // the user chose to stop: the window closes at once
        else if (r.mensagemComoErro)
            MsgBox(r.mensagem, Botoes::Ok, Icone::Critico, TituloSistema);
        else
            MsgBox(r.mensagem, Botoes::Ok, Icone::Exclamacao, QStringLiteral("Erro"));
        if (!r.mensagem.isEmpty() && r.erroFatalDepois)
            MsgBox(MensagemErroFatal, Botoes::Ok, Icone::Critico, QStringLiteral("Erro"));
        return;
    case S::Falhou:
        MsgBox(r.mensagem, Botoes::Ok, Icone::Critico,
               r.mensagemComoErro ? TituloSistema : QStringLiteral("Erro"));
        return;
    case S::Cancelada:
        MsgBox(QStringLiteral("Importação cancelada. Nenhum registro foi gravado."), Botoes::Ok,
               Icone::Informacao, TituloPrograma);
        return;
    case S::Concluida:
        break;
    }
    // Failed lines do not end the report by themselves. With 3 failed and 10 written this box
    // shows and the steps below still run; with 3 failed and none written the next test ends it.
    if (r.linhasComFalha > 0)
        MsgBox(MensagemErroFatal, Botoes::Ok, Icone::Critico, QStringLiteral("Erro"));
    if (r.linhasComFalha > 0 && r.gravadas == 0) {
        // Every line failed: nothing came in, and no success is claimed.
        MsgBox(QStringLiteral("Nenhum registro do arquivo foi gravado."), Botoes::Ok,
               Icone::Exclamacao, TituloPrograma);
        return;
    }
    // Only where the run lists the lines that updated stored rows.
    if (r.atualizacoes > 0 && !r.arquivoAtualizacoes.isEmpty() &&
        MsgBox(QStringLiteral("Houveram ") + QString::number(r.atualizacoes) +
                   QStringLiteral(" atualizações de despesas. Deseja ver que linhas causaram estas "
                                  "atualizações?"),
               Botoes::SimNao, Icone::Nenhum, TituloPrograma) == Resposta::Sim)
        Desktop::AbreArquivoOuAvisa(r.arquivoAtualizacoes);
    // Returns ahead of the success message and of the closing steps, so the window stays open
    // after a run with errors.
    if (r.houveErro) {
        const QString primeira =
            !m_imp.mensagemLinhasRecusadas.isEmpty()
                ? m_imp.mensagemLinhasRecusadas
                : QStringLiteral("Ocorreu um problema na importação, porém alguns registros já "
                                 "foram salvos.");
        const QString pergunta = primeira + QStringLiteral("\rVerifique o(s) erro(s) no arquivo ") +
                                 r.arquivoLog + QStringLiteral(". Deseja abrí-lo ? ");
        if (MsgBox(pergunta, Botoes::SimNao, Icone::Nenhum, TituloPrograma) == Resposta::Sim)
            Desktop::AbreArquivoOuAvisa(r.arquivoLog);
        return;
    }
    // The second argument is the line count of the check, read back from the m_total label.
    MsgBox(m_imp.mensagemConclusao ? m_imp.mensagemConclusao(r, m_total->text().toInt())
                                   : MensagemSucesso,
           Botoes::Ok, Icone::Informacao, TituloPrograma);
    if (const QString janela =
            m_imp.janelaAposSucesso ? m_imp.janelaAposSucesso(m_sessao) : QString();
        !janela.isEmpty()) {
        // The annex window shows what came in; it opens once this modal window has closed.
        accept();
        // Queued on qApp because this dialog may be gone when the call runs; the name is captured
        // by value for the same reason.
        QMetaObject::invokeMethod(
            qApp, [janela] { AbreJanela(janela, ModoJanela::Filha); }, Qt::QueuedConnection);
    } else if (m_imp.fechaAoConcluir) {
        accept();
    }
}

// During a run the question is asked inside the progress callback's processEvents(), so the import
// waits for the answer. "Yes" makes that callback return false; "no" lets the run continue. The
// window stays open in both cases.
void JanelaImportacao::reject()
{
    if (m_importando) {
        // A cancel ends the run at the next line and takes back what it wrote.
        if (MsgBox(QStringLiteral("Deseja cancelar a importação? Nada do arquivo será gravado."),
                   Botoes::SimNao, Icone::Pergunta, TituloPrograma) == Resposta::Sim)
            m_cancelar = true;
        return;
    }
    QDialog::reject();
}
