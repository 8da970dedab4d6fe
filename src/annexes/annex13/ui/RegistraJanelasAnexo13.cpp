#include "RegistraJanelasAnexo13.h"

#include "frmAnexo13.h"
#include "shell/ui/RegistroJanelas.h"

void RegistraJanelasAnexo13()
{
    RegistraJanela(QStringLiteral("frmAnexo13"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo13(s, p); });
}

// The build's list of annex folders calls this one.
void RegistraJanelas_annex13()
{
    RegistraJanelasAnexo13();
}
