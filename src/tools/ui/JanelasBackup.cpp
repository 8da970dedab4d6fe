/*
 * Shows the windows that make a backup, restore one, and ask about a backup at exit. The first two
 * get a path from escolhe, check its name, and hand the work to the Backup functions, which report
 * progress through status(). That work is called directly from the click handlers, so the windows
 * repaint only when status() lets them. Exceptions are caught here and shown, leaving the window
 * open for another try. The exit question only records the answer in fMark and, when asked,
 * switches the question off; it makes no backup itself.
 */
#include "JanelasBackup.h"

#include "platform/Mensagens.h"
#include "platform/ui/Janelas.h"
#include "shell/Contatos.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"
#include "shell/ui/RegistroJanelas.h"
#include "tools/Backup.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The pattern starts with an asterisk, so files with something before "BackupVadu.lrf" are listed
// too.
const QString FiltroBackup =
    QStringLiteral("Arquivo de Backup do VADU (BackupVadu.lrf) (*BackupVadu.lrf)");

// Used while no replacement is installed. The save dialog does not ask before an existing file is
// chosen.
QString seletorPadrao(QWidget* pai, DialogoBackup tipo, const QString& titulo,
                      const QString& inicial, const QString& filtro)
{
    return tipo == DialogoBackup::Salvar
               ? QFileDialog::getSaveFileName(pai, titulo, inicial, filtro, nullptr,
                                              QFileDialog::DontConfirmOverwrite)
               : QFileDialog::getOpenFileName(pai, titulo, inicial, filtro, nullptr,
                                              QFileDialog::ReadOnly);
}

// The one shared holder of the replacement dialog, created on first use. An empty function means
// the ordinary Qt dialogs.
SeletorBackup& seletor()
{
    static SeletorBackup s;
    return s;
}

// pasta: where the dialog opens (empty: the user's home folder).
QString escolhe(QWidget* pai, DialogoBackup tipo, const QString& titulo, const QString& pasta = {})
{
    // The dialog opens with the expected file name already filled in, because the name is checked
    // after the choice.
    const QString inicial =
        QDir(pasta.isEmpty() ? QDir::homePath() : pasta).filePath(Backup::NomeArquivoBackup);
    return seletor() ? seletor()(pai, tipo, titulo, inicial, FiltroBackup)
                     : seletorPadrao(pai, tipo, titulo, inicial, FiltroBackup);
}

// The parent owns the label, here and in the two helpers below. The object name lets the widget be
// found by name from outside.
QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QProgressBar* barraOcupada(QWidget* pai, const char* nome)
{
    auto* p = new QProgressBar(pai);
    p->setObjectName(QString::fromLatin1(nome));
    // Equal limits of zero make Qt show a busy bar without a percentage, as the amount of work is
    // not known beforehand. It stays hidden until work starts.
    p->setRange(0, 0);
    p->setTextVisible(false);
    p->setVisible(false);
    return p;
}

// Lets pending paint events through during long work on the window's own thread. User input is
// held back, so a click cannot start a second backup or restore in the middle of the first.
void repinta()
{
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A folder of this machine in its own form (the user's), not another system's "C:\".
QString exemploPasta()
{
    return QDir::toNativeSeparators(QDir::homePath() + QLatin1Char('/'));
}

} // namespace

// Answers the former dialog function so that the caller can put it back later. Installing an empty
// one returns to the Qt dialogs.
SeletorBackup InstalaSeletorBackup(SeletorBackup novo)
{
    SeletorBackup anterior = std::move(seletor());
    seletor() = std::move(novo);
    return anterior;
}

// Backup ---------------------------------------------------------------------

frmBackup::frmBackup(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmBackup"));
    setWindowTitle(QStringLiteral("Backup do Banco de dados"));
    auto* layout = new QVBoxLayout(this);
    auto* titulo = rotulo(this, "Label8",
                          QStringLiteral("Passo a passo para enviar o backup para o ZEL - QZ:"));
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    layout->addWidget(titulo);
    layout->addWidget(
        rotulo(this, "Label2",
               QStringLiteral("1 - Especifique o local onde deseja gerar o arquivo de "
                              "backup (") +
                   Backup::NomeArquivoBackup + QStringLiteral(") ex: ") + exemploPasta()));
    layout->addWidget(rotulo(this, "Label3",
                             QStringLiteral("2 - Anexe o arquivo de Backup gerado (") +
                                 Backup::NomeArquivoBackup + QStringLiteral(") em seu email")));
    layout->addWidget(
        rotulo(this, "Label6",
               QStringLiteral("3 - Descreva detalhadamente, no texto de seu e-mail, o "
                              "problema que ocorre")));
    layout->addWidget(
        rotulo(this, "Label7",
               QStringLiteral("o nome do orgão (ao qual o arquivo de backup pertence) e "
                              "tel. de contato")));
    auto* envio = new QHBoxLayout;
    envio->addWidget(rotulo(this, "Label4", QStringLiteral("4 - Envie para o endereço ")));
    // Without a configured address the label says so instead of staying blank.
    QString email = Contatos::EmailSuporte();
    auto* l5 =
        rotulo(this, "Label5", email.isEmpty() ? QStringLiteral("(não configurado)") : email);
    // Lets the user select the address with the mouse and copy it into a mail program.
    l5->setTextInteractionFlags(Qt::TextSelectableByMouse);
    envio->addWidget(l5);
    envio->addStretch();
    layout->addLayout(envio);
    layout->addSpacing(8);

    auto* local = new QHBoxLayout;
    local->addWidget(rotulo(this, "Label1", QStringLiteral("Local do Backup:")));
    txtLocal = new QLineEdit(this);
    txtLocal->setObjectName(QStringLiteral("txtLocal"));
    txtLocal->setMinimumWidth(320);
    local->addWidget(txtLocal, 1);
    cmdLocal = botao(this, "cmdLocal", QStringLiteral("Local do Backup"));
    local->addWidget(cmdLocal);
    // Enter in the box takes the folder typed there; it is no click of a button.
    cmdLocal->setAutoDefault(false);
    layout->addLayout(local);

    zlComp = barraOcupada(this, "zlComp");
    layout->addWidget(zlComp);
    // This first text is never seen as it stands: status() replaces it before the label is shown.
    lblStatus = rotulo(this, "lblStatus", QStringLiteral("Gerando banco de dados..."));
    lblStatus->setVisible(false);
    layout->addWidget(lblStatus);
    auto* saida = new QHBoxLayout;
    saida->addStretch();
    cmdFechar = botao(this, "cmdFechar", QStringLiteral("&Fechar"));
    // Push buttons in a dialog are automatic defaults in Qt, so without this Enter in the folder
    // box could also press this button and close the window.
    cmdFechar->setAutoDefault(false);
    saida->addWidget(cmdFechar);
    layout->addLayout(saida);

    connect(cmdLocal, &QPushButton::clicked, this, &frmBackup::cmdLocal_Click);
    connect(txtLocal, &QLineEdit::returnPressed, this, &frmBackup::txtLocal_Enter);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    CentralizaForm(*this);
}

// Called between the steps of the backup. The repaint is needed because control does not return to
// the event loop until the work ends.
void frmBackup::status(const QString& texto)
{
    lblStatus->setText(texto);
    lblStatus->setVisible(true);
    repinta();
}

// The dialog opens in the folder typed in the box, or in the home folder when PastaDoLocal gives
// none.
void frmBackup::cmdLocal_Click()
{
    const QString caminho = escolhe(this, DialogoBackup::Salvar, QStringLiteral("Local do Backup"),
                                    Backup::PastaDoLocal(txtLocal->text()));
    // A cancelled dialog gives an empty path. The bare file name, with no folder, is treated the
    // same way.
    if (caminho.isEmpty() || caminho == Backup::NomeArquivoBackup) return;
    gera(caminho);
}

// Skips the dialog and builds the path from the typed folder and the fixed file name. An empty box
// does nothing, while a folder that cannot be used is reported and the focus goes back to the box
// for correction.
void frmBackup::txtLocal_Enter()
{
    if (txtLocal->text().trimmed().isEmpty()) return;
    const QString pasta = Backup::PastaDoLocal(txtLocal->text());
    if (pasta.isEmpty()) {
        MostraMensagem(QStringLiteral("A pasta ") + txtLocal->text().trimmed() +
                       QStringLiteral(" não existe. Digite uma pasta existente ou escolha o "
                                      "local pelo botão \"Local do Backup\"."));
        txtLocal->setFocus();
        return;
    }
    gera(QDir(pasta).filePath(Backup::NomeArquivoBackup));
}

// Both ways of choosing a place end here, so the name rule and the error handling are the same for
// both. The window closes only on success.
void frmBackup::gera(const QString& caminho)
{
    if (!Backup::NomeBackupValido(caminho)) {
        MostraMensagem(QStringLiteral("Nome do Arquivo inválido.") + QChar('\r') +
                       QStringLiteral("Não altere o nome do arquivo, deixe-o como ") +
                       Backup::NomeArquivoBackup + QStringLiteral("."));
        return;
    }
    // Shows the full file path in the box, which is why PastaDoLocal, and not the plain text, is
    // used to find the folder on the next attempt.
    txtLocal->setText(QDir::toNativeSeparators(caminho));
    zlComp->setVisible(true);
    // Both buttons stay disabled during the work, and each way out below has to enable them again,
    // or the window could not be used after a failure.
    cmdLocal->setEnabled(false);
    cmdFechar->setEnabled(false);
    try {
        // Lives only inside the try block, so it is already destroyed when a message box opens,
        // whether the backup worked or failed.
        Ampulheta ampulheta;
        Backup::FazBackup(SessaoAtual().banco, caminho, [this](const QString& t) { status(t); });
    } catch (const std::exception& e) {
        zlComp->setVisible(false);
        cmdLocal->setEnabled(true);
        cmdFechar->setEnabled(true);
        // The status line keeps this text after the error box is closed, in place of the last step
        // reported.
        status(QStringLiteral("Problemas na Geração do Backup. Tente novamente."));
        MostraErro(QStringLiteral("Erro ao tentar fazer Backup do Banco de Dados."), e);
        return;
    }
    zlComp->setVisible(false);
    cmdLocal->setEnabled(true);
    cmdFechar->setEnabled(true);
    MostraMensagem(QStringLiteral("Backup Realizado com Sucesso!"));
    // Set before accept(), so whoever opened the window reads the right backupRealizado once it
    // closes. A failed or cancelled attempt leaves it false.
    m_realizado = true;
    accept();
}

// Restore --------------------------------------------------------------------

frmRestauracao::frmRestauracao(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmRestauracao"));
    setWindowTitle(QStringLiteral("Restaurar Banco de Dados"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        rotulo(this, "Label1",
               QStringLiteral("Escolha o arquivo de backup (BackupVadu.lrf) a restaurar.\n"
                              "O banco de dados atual só é substituído depois que o "
                              "arquivo for conferido.")));
    cmdProcurar = botao(this, "cmdProcurar", QStringLiteral("Procurar Arquivo"));
    auto* linha = new QHBoxLayout;
    linha->addStretch();
    linha->addWidget(cmdProcurar);
    layout->addLayout(linha);
    zlib = barraOcupada(this, "zlib");
    layout->addWidget(zlib);
    lblStatus = rotulo(this, "lblStatus", QStringLiteral("Gerando banco de dados..."));
    lblStatus->setVisible(false);
    layout->addWidget(lblStatus);
    connect(cmdProcurar, &QPushButton::clicked, this, &frmRestauracao::cmdProcurar_Click);
    CentralizaForm(*this);
}

// Works as in frmBackup: the text is set first, then shown and painted at once.
void frmRestauracao::status(const QString& texto)
{
    lblStatus->setText(texto);
    lblStatus->setVisible(true);
    repinta();
}

void frmRestauracao::cmdProcurar_Click()
{
    // No folder is passed, so the search begins in the home folder.
    const QString arquivo =
        escolhe(this, DialogoBackup::Abrir, QStringLiteral("Procurando por Arquivo Compactado"));
    if (arquivo.isEmpty() || arquivo == Backup::NomeArquivoBackup) return;
    // Only the name is tested at this point, before any work; the contents are judged by
    // Backup::Restaura.
    if (!Backup::NomeBackupValido(arquivo)) {
        MostraMensagem(QStringLiteral("Arquivo Inválido."));
        return;
    }
    // Declared outside the try because the result is read after it. When an exception is thrown it
    // is not used, as the handler returns.
    Backup::Restauracao r;
    zlib->setVisible(true);
    try {
        Ampulheta ampulheta;
        // Nothing is replaced before the user has seen what the backup holds.
        r = Backup::Restaura(
            SessaoAtual(), arquivo, [this](const QString& t) { status(t); },
            [](const Backup::DadosBackup& d) {
                return MsgBox(Backup::TextoConfirmacao(d), Botoes::SimNao, Icone::Pergunta,
                              TituloPrograma, Resposta::Nao) == Resposta::Sim;
            });
    } catch (const std::exception& e) {
        zlib->setVisible(false);
        MostraErro(QStringLiteral("Erro ao tentar restaurar o Banco de Dados."), e);
        return;
    }
    zlib->setVisible(false);
    // Reached when the restore was declined or refused without an exception. The window stays open
    // so that another file can be tried.
    if (!r.restaurado) {
        status(QStringLiteral("A restauração não foi realizada."));
        // The user's own "Não" needs no second box.
        if (!r.motivo.isEmpty()) MsgBox(r.motivo, Botoes::Ok, Icone::Nenhum, TituloPrograma);
        return;
    }
    // The window is closed before the message is shown, so the success box does not appear over
    // it.
    accept();
    MostraMensagem(QStringLiteral("Banco de Dados restaurado com Sucesso !"));
}

// Exit question --------------------------------------------------------------

frmDlgBackup::frmDlgBackup(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmDlgBackup"));
    setWindowTitle(QStringLiteral("VADU"));
    auto* Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    Picture1->setAlignment(Qt::AlignTop);
    lblQuestion = new QLabel(this);
    lblQuestion->setObjectName(QStringLiteral("lblQuestion"));
    lblQuestion->setText(
        QStringLiteral(
            "É recomendável, fazer periodicamente cópias de segurança dos Dados do VADU.") +
        QChar('\n') + QStringLiteral("Deseja fazer uma Cópia de Segurança agora?"));
    // Plain text keeps the line break given by the newline character and stops Qt from reading the
    // question as rich text.
    lblQuestion->setTextFormat(Qt::PlainText);
    chkBackup = new QCheckBox(QStringLiteral("Não fazer esta pergunta novamente."), this);
    chkBackup->setObjectName(QStringLiteral("chkBackup"));
    cmdSim = botao(this, "cmdSim", QStringLiteral("Sim"));
    cmdNao = botao(this, "cmdNao", QStringLiteral("Não"));
    // Enter answers "Sim", the choice that leads to a backup.
    cmdSim->setDefault(true);

    auto* topo = new QHBoxLayout;
    topo->addWidget(Picture1);
    topo->addWidget(lblQuestion, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(chkBackup);
    botoes->addStretch();
    botoes->addWidget(cmdSim);
    botoes->addWidget(cmdNao);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addLayout(botoes);

    // The mark is set before accept(), because accept() runs done() at once and the caller reads
    // fMark afterwards.
    connect(cmdSim, &QPushButton::clicked, this, [this] {
        fMark = true;
        accept();
    });
    connect(cmdNao, &QPushButton::clicked, this, [this] {
        fMark = false;
        reject();
    });
    CentralizaForm(*this);
}

// The check box says "do not ask again", so its value is inverted: checked writes false. A failure
// is shown but not passed on, so the dialog can still close.
void frmDlgBackup::AlterarBackup()
{
    try {
        Backup::AlteraBackupAtivo(SessaoAtual().banco, !chkBackup->isChecked());
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro Alterando Configuração de Backup"), e);
    }
}

// Buttons, the Escape key and the close box all pass through here in Qt, so the check box is
// obeyed however the question is answered, even with "Não".
void frmDlgBackup::done(int r)
{
    // Closed by the close box: no backup.
    if (r != QDialog::Accepted) fMark = false;
    // An unchecked box writes nothing, so from here the question can be switched off but never on
    // again.
    if (chkBackup->isChecked()) AlterarBackup();
    QDialog::done(r);
}

// Has to run before any of these windows is opened by name. Each function makes a new window on
// every call, owned by the parent it is given.
void RegistraJanelasBackup()
{
    RegistraJanela(QStringLiteral("frmBackup"), [](QWidget* p) { return new frmBackup(p); });
    RegistraJanela(QStringLiteral("frmRestauracao"),
                   [](QWidget* p) { return new frmRestauracao(p); });
    RegistraJanela(QStringLiteral("frmDlgBackup"), [](QWidget* p) { return new frmDlgBackup(p); });
}
