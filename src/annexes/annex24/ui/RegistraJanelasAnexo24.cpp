#include "RegistraJanelasAnexo24.h"

#include "frmAnexo24.h"
#include "shell/ui/RegistroJanelas.h"

void RegistraJanelasAnexo24()
{
    RegistraJanela(QStringLiteral("frmAnexo24"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo24(s, p); });
}

// The build's list of annex folders calls this one.
void RegistraJanelas_annex24()
{
    RegistraJanelasAnexo24();
}
