#include "RegistraJanelasAnexo13.h"

#include "frmAnexo13.h"
#include "shell/ui/RegistroJanelas.h"

void RegistraJanelasAnexo13()
{
    RegistraJanela(QStringLiteral("frmAnexo13"), [](QWidget* p) { return new frmAnexo13(p); });
}

// The build's list of annex folders calls this one.
void RegistraJanelas_annex13()
{
    RegistraJanelasAnexo13();
}
