#include "RegistraJanelasAnexos20e22.h"

#include "frmAnexo22a.h"
#include "frmAnexo22b.h"
#include "shell/ui/RegistroJanelas.h"

// The Annex 20 summary is frmAnexo22a and the Annex 22 statement frmAnexo22b:
// the window names cross as their tables do.
void RegistraJanelasAnexos20e22()
{
    RegistraJanela(QStringLiteral("frmAnexo22a"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo22a(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo22b"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo22b(s, p); });
}

// The build's list of annex folders calls this one.
void RegistraJanelas_annexes20and22()
{
    RegistraJanelasAnexos20e22();
}
