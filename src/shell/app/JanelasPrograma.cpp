/*
 * Ties the windows to the code that opens them by name, by registering a function that builds each
 * one, and gives the login its hooks into the main window. Nothing is built here: a window is made
 * when its function is called.
 */
#include "Inicio.h"

#include "frmMenu.h"
#include "shell/Login.h"
#include "shell/ui/About.h"
#include "shell/ui/HabilitaMenuAnexos.h"
#include "shell/ui/RegistroJanelas.h"
#include "shell/ui/ValidaSet.h"
#include "shell/ui/frmAnexosdoBim.h"
#include "shell/ui/frmLogin.h"
#include "shell/ui/frmTutorialTopicos.h"

#include <QWidget>

// Every window that the program has, by the name its callers use, and the
// steps that the login runs in the main window.
void RegistraJanelasPrograma()
{
    RegistraJanelasLogin();
    RegistraJanelasPeriodo();
    RegistraJanela(QStringLiteral("frmTutorialTopicos"), [](QWidget* p) { return new frmTutorialTopicos(p); });
    RegistraJanela(QStringLiteral("ValidaSet"), [](QWidget*) { return new ValidaSet; });
    RegistraJanela(QStringLiteral("About"), [](QWidget* p) { return new About(p); });
    RegistraJanela(QStringLiteral("frmFaleZEL"), [](QWidget* p) { return new frmFaleZEL(p); });
    RegistraJanela(QStringLiteral("frmInformacoesSuporte"),
                   [](QWidget* p) { return new frmInformacoesSuporte(p); });

    // The hooks ask for frmMenu::instancia() when they run, not now, so this registration does not
    // need the main window. Fill them all before DefineGanchosLogin, which takes `g` by move and
    // leaves nothing here to change.
    GanchosLogin g;
    g.EscreveStatus = [](const QString& painel1, const QString& painel2) {
        frmMenu::instancia()->definePainelPasta(painel1);
        frmMenu::instancia()->definePainelUsuario(painel2);
    };
    g.ExibeAnexosBimestre = [] { ExibeAnexosdoBim(frmMenu::instancia()); };
    g.HabilitaMenuAnexos = [] { HabilitaMenuAnexos(*frmMenu::instancia()); };
    g.ExibeConfSistema = [] { AbreJanela(QStringLiteral("frmConfSistema"), ModoJanela::Modal); };
    DefineGanchosLogin(std::move(g));
}
