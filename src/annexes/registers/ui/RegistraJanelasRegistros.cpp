/*
 * Puts the registers' windows in the window registry under the names by which menus and other
 * windows open them. Each entry is a function that builds the window on demand, so nothing is
 * created at registration.
 */
#include "RegistraJanelasRegistros.h"

#include "annexes/frames/ui/JanelaImportacao.h"
#include "annexes/registers/ImportacaoAnexo25.h"
#include "frmAnexo21.h"
#include "frmAnexo25.h"
#include "frmAnexo26.h"
#include "frmLocalizaContaCorrente.h"
#include "shell/Sessao.h"
#include "shell/ui/RegistroJanelas.h"

void RegistraJanelasRegistros()
{
    // The name must equal the target of the menu item in the descriptions. The parent goes to the
    // constructor, and by Qt's rule a parent deletes its children.
    RegistraJanela(QStringLiteral("frmAnexo21"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo21(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo25"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo25(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo26"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo26(s, p); });
    // The lookup takes no session, unlike the register windows.
    RegistraJanela(QStringLiteral("frmLocalizaContaCorrente"),
                   [](QWidget* p) { return new frmLocalizaContaCorrente(p); });
    // The import window takes the session of the moment it opens.
    JanelaImportacao::Registra(QStringLiteral("frmImpAnexo25"),
                               [](const Sessao& s) { return ImportadorDoAnexo25(s); });
}

// The build's list of annex folders calls this one.
void RegistraJanelas_registers()
{
    RegistraJanelasRegistros();
}
