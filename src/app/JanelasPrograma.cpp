/*
 * Connects the program's parts at run time: window names to the code that creates them, the
 * login's steps to the main window, and the shell's external routines to the modules that do the
 * work. ExecutaPrograma calls it before the start-up, because Main already uses some of these
 * routines and may open windows by name. The functions stored here run later, so those that need
 * the main window ask frmMenu::instancia() when called instead of keeping a pointer to it.
 */
#include "Inicio.h"

#include "annexes/kestal/SincronizaAnexo38.h"
#include "annexes/registro/ui/JanelasAnexos.h"
#include "app/ui/frmMenu.h"
#include "classification/ui/RegistraJanelasClassificacao.h"
#include "config/ui/RegistraJanelasConfig1.h"
#include "config/ui/RegistraJanelasConfig2.h"
#include "config/ui/RegistraJanelasConfig3.h"
#include "config/ui/frmLocalizaPessoas.h"
#include "import/ui/RegistraJanelasImportacao.h"
#include "platform/Mensagens.h"
#include "platform/Ponteiro.h"
#include "provisioning/SincronizaAnexo42.h"
#include "provisioning/SincronizaOutros.h"
#include "provisioning/Versao.h"
#include "provisioning/ui/CaixasProvisionamento.h"
#include "shell/Login.h"
#include "shell/Rotinas.h"
#include "shell/Sessao.h"
#include "shell/Usuarios.h"
#include "shell/ui/About.h"
#include "shell/ui/ExecutaRelatorio.h"
#include "shell/ui/HabilitaMenuAnexos.h"
#include "shell/ui/RegistroJanelas.h"
#include "shell/ui/RotinasJanelas.h"
#include "shell/ui/ValidaSet.h"
#include "shell/ui/frmAnexosdoBim.h"
#include "shell/ui/frmLogin.h"
#include "shell/ui/frmSenhaAdministrador.h"
#include "shell/ui/frmTutorialTopicos.h"
#include "store/Pesquisas.h"
#include "store/VerificaCadastros.h"
#include "store/ui/CaixasArmazem.h"
#include "submission/ui/RegistraJanelasEnvio.h"
#include "tools/ui/JanelasBackup.h"
#include "tools/ui/JanelasRelatorios.h"
#include "tools/ui/RegistraJanelasAssistente.h"
#include "tools/ui/frmImpDados2003.h"

#include <QApplication>
#include <QWidget>

// Every window that the program has, by the name its callers use, and the
// steps that the login runs in the main window.
void RegistraJanelasPrograma()
{
    RegistraJanelasLogin();
    RegistraJanelasPeriodo();
    RegistraJanelasConfiguracao();
    RegistraJanelasPeriodoPessoas();
    RegistraJanelasOrgaos();
    RegistraJanelasAssistente();
    RegistraJanelasBackup();
    RegistraJanelaImpDados2003();
    RegistraJanelasRelatorios();
    // The window gets its printing as a function from here, so it does not have to call the report
    // code itself.
    frmLocalizaPessoas::DefineImpressaoOrgaos([] { ImprimeOrgaosJurisdicionados(); });
    RegistraJanelasEnvio();
    RegistraJanelasClassificacao();
    RegistraJanelasDosAnexos();
    RegistraJanelasImportacao();
    RegistraJanela(QStringLiteral("frmTutorialTopicos"),
                   [](QWidget* p) { return new frmTutorialTopicos(p); });
    // ValidaSet is created without the parent it is offered, so no other window owns it through
    // Qt's object tree.
    RegistraJanela(QStringLiteral("ValidaSet"), [](QWidget*) { return new ValidaSet; });
    RegistraJanela(QStringLiteral("About"), [](QWidget* p) { return new About(p); });
    RegistraJanela(QStringLiteral("frmFaleZEL"), [](QWidget* p) { return new frmFaleZEL(p); });
    RegistraJanela(QStringLiteral("frmInformacoesSuporte"),
                   [](QWidget* p) { return new frmInformacoesSuporte(p); });

    GanchosLogin g;
    // The login writes both texts in one call: the first goes to status panel 1, the second to
    // panel 2.
    g.EscreveStatus = [](const QString& painel1, const QString& painel2) {
        frmMenu::instancia()->definePainelPasta(painel1);
        frmMenu::instancia()->definePainelUsuario(painel2);
    };
    g.ExibeAnexosBimestre = [] {
        ExibeAnexosdoBim(frmMenu::instancia());
        // That window has just read the body and the open period the caption shows.
        frmMenu::instancia()->AtualizaLegenda();
    };
    g.HabilitaMenuAnexos = [] { HabilitaMenuAnexos(*frmMenu::instancia()); };
    g.ExibeConfSistema = [] { AbreJanela(QStringLiteral("frmConfSistema"), ModoJanela::Modal); };
    // The hooks are moved out, so g must not be used after this line.
    DefineGanchosLogin(std::move(g));

    // This refers to the shared set of routines, not to a copy, so the assignments below take
    // effect at once. Main runs the two version checks before the main window exists.
    RotinasExternas& r = Rotinas();
    r.LeVersaoXML = [](bool modoDesenvolvedor) {
        ConfereVersaoXML(modoDesenvolvedor, AvisosVersaoCaixas());
    };
    r.VerificaVersaoInstalada = [](bool modoDesenvolvedor) {
        ConfereVersaoInstalada(modoDesenvolvedor, AvisosVersaoCaixas());
    };
    r.VerificaVersao = [](const Sessao& s, const QString& nomeBanco) {
        VerificaVersaoOrgao(s, nomeBanco, AvisosVersaoCaixas());
    };
    r.ExecutaAtualizador = [] { IniciaAtualizacao(AvisosVersaoCaixas()); };
    // A wrapper is needed because the underlying routine takes a third argument, the function that
    // shows its messages; SincronizaAnexo42Orgao below fits as it stands.
    r.SincronizaAnexo38 = [](const Sessao& s, const QString& orgao) {
        return SincronizaAnexo38Orgao(s, orgao, &MostraMensagem);
    };
    r.SincronizaAnexo42 = &SincronizaAnexo42Orgao;
    r.SincronizaOpcionalidade = [](const Sessao& s, const QString& orgao) {
        return SincronizaOpcionalidadeOrgao(s, orgao, &AvisaOpcionalidade);
    };
    // The count behind the warning about more than 10000 people that the menu gives before it
    // opens frmPessoa.
    r.ContarPessoas = [](const Banco& b) { return qint64(PesquisasBanco::ContarPessoas(b)); };
    r.VerificaCadastroPessoas = [](const Banco& b) { return VerificaCadastroPessoas(b); };
    r.AvisaIndisponivel = &AvisaRotinaIndisponivel;
    // Without a first password in vadu.ini, a new body's ADMIN gets the one the user types.
    DefinePedidoSenhaAdministrador(&frmSenhaAdministrador::Pede);
    // Qt stacks override cursors: a true pushes the wait cursor and a false pops one. The calls
    // must come in pairs, since a true without its false leaves the wait cursor on.
    Ponteiro::Instala([](bool ocupado) {
        if (ocupado)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}
