/*
 * Registers a factory for each window name of the two annexes, so menus and importers can open
 * them by text. One class serves both Annex 16 names, told apart by its flag.
 */
#include "RegistraJanelasAnexos15e16.h"

#include "frmAnexo15.h"
#include "frmAnexo16.h"
#include "shell/ui/RegistroJanelas.h"

void RegistraJanelasAnexos15e16()
{
    RegistraJanela(QStringLiteral("frmAnexo15"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo15(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo16"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo16(s, true, p); });
    RegistraJanela(QStringLiteral("frmAnexo16mn"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo16(s, false, p); });
    // Passes the window's check as a function, which the entry hook reaches through Anexo15.
    Anexo15::InstalaVerificacaoClassificacao(&frmAnexo15::VerificaCamposClassificacao);
}

// The build's list of annex folders calls this one.
void RegistraJanelas_annexes15and16()
{
    RegistraJanelasAnexos15e16();
}
