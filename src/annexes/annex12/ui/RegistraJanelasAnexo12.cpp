#include "RegistraJanelasAnexo12.h"

#include "frmAnexo12.h"
#include "shell/ui/RegistroJanelas.h"

void RegistraJanelasAnexo12()
{
    RegistraJanela(QStringLiteral("frmAnexo12"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo12(s, p); });
}

// The build's list of annex folders calls this one.
void RegistraJanelas_annex12()
{
    RegistraJanelasAnexo12();
}
