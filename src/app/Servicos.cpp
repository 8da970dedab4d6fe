/*
 * Thin routines between the start-up or the main window and the shell library, plus the few that
 * have steps of their own: the connection test, the backup offered at exit, the end of the program
 * and the windows for choosing a body. The exit runs OfereceBackupNaSaida first and
 * EncerraProgramaJanela last, because the latter closes the databases that the former reads.
 */
#include "Servicos.h"

#include "app/ui/frmMenu.h"
#include "platform/Mensagens.h"
#include "shell/Ajuda.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"
#include "shell/Login.h"
#include "shell/Periodicidade.h"
#include "shell/Rotinas.h"
#include "shell/Sessao.h"
#include "shell/ui/Acesso.h"
#include "shell/ui/AjudaJanelas.h"
#include "shell/ui/ExecutaRelatorio.h"
#include "shell/ui/RegistroJanelas.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>

bool VerificaPermissaoUsuario(const QString& codigo)
{
    return VerificaPermissao(codigo);
}
QString RetornaEsferaOrgao(const Sessao& sessao)
{
    return RetornaEsfera(sessao);
}
// A failed test also tells the user, so the caller just skips its web step.
bool VerificaConexao()
{
    const bool responde = ConexaoInternetResponde();
    if (!responde) MostraMensagem(TextoSemConexao());
    return responde;
}

// The start-up keeps the help's first page in the run state, where each request reads it.
void ConfiguraAjudaPrograma()
{
    // frmMenu::Load gets here after Main has put the path of vadu.hlp in this same field, and
    // replaces it.
    Estado().ArquivoAjuda = ArquivoAjudaDaPasta(Estado().PastaPrograma);
}
void ExibeAjudaPrograma()
{
    ExibeAjuda();
}
void AbreManual()
{
    MostraAvisoAjuda(AbreDocumento(CaminhoManual()));
}
void MostraOpcionalidade()
{
    MostraRelatorioOpcionalidade();
}

// Anything that prevents the question, be it backup switched off, an error reading the setting or
// a window that is not registered, answers false, so the exit goes on.
bool OfereceBackupNaSaida(const Banco& banco)
{
    try {
        if (!Inicializacao::BackupAtivo(banco)) return false;
    } catch (const std::exception& e) {
        MostraErro(Inicializacao::TextoErroBackup, e);
        return false;
    }
    if (!JanelaRegistrada(QStringLiteral("frmDlgBackup"))) {
        MsgBox(TextoRotinaIndisponivel(QStringLiteral("A cópia de segurança do banco de dados")),
               Botoes::Ok, Icone::Informacao);
        return false;
    }
    // The answer is copied when the dialog finishes, while its fMark property can still be read;
    // it stays false if the window is not a QDialog.
    bool sim = false;
    AbreJanela(QStringLiteral("frmDlgBackup"), ModoJanela::Modal, [&sim](QWidget& w) {
        if (auto* d = qobject_cast<QDialog*>(&w))
            QObject::connect(d, &QDialog::finished, d,
                             [&sim, d] { sim = d->property("fMark").toBool(); });
    });
    if (!sim) return false;
    // A backup made there ends the program; closed without one, it goes on.
    bool feito = false;
    AbreJanela(QStringLiteral("frmBackup"), ModoJanela::Modal, [&feito](QWidget& w) {
        // Tells frmBackup that it was opened by the exit; the Utilities menu opens the same window
        // with false.
        w.setProperty("fechar", true);
        if (auto* d = qobject_cast<QDialog*>(&w))
            QObject::connect(d, &QDialog::finished, d,
                             [&feito, d] { feito = d->property("backupRealizado").toBool(); });
    });
    return !feito;
}

void EncerraProgramaJanela(int codigo)
{
    // The end of the run closes the run state's own connections.
    Estado().BancoOrgao.fecha();
    Estado().BancoData.fecha();
    // This asks the event loop to stop and then returns, so callers must not touch the databases
    // afterwards.
    QCoreApplication::exit(codigo);
}

void AbrePainelRegional()
{
    // Only Windows has a regional-settings panel the program can start.
#ifdef Q_OS_WIN
    QProcess::startDetached(
        QStringLiteral("rundll32.exe"),
        {QStringLiteral("shell32.dll,Control_RunDLL"), QStringLiteral("intl.cpl,,0")});
#endif
}

// Both windows are modal, so AbreBancos gets control back once the user has closed the one it
// opened.
Inicializacao::EscolhaOrgao EscolhaOrgaoJanelas()
{
    Inicializacao::EscolhaOrgao e;
    e.assistente = [] { AbreJanela(QStringLiteral("frmAssistentePag01"), ModoJanela::Modal); };
    e.listaOrgaos = [] { AbreJanela(QStringLiteral("frmOrgaos"), ModoJanela::Modal); };
    return e;
}
