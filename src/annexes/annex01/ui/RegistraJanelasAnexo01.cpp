#include "RegistraJanelasAnexo01.h"

#include "frmAnexo1D.h"
#include "frmAnexo1R.h"
#include "shell/ui/RegistroJanelas.h"

void RegistraJanelasAnexo01()
{
    RegistraJanela(QStringLiteral("frmAnexo1D"), [](QWidget* p) { return new frmAnexo1D(p); });
    RegistraJanela(QStringLiteral("frmAnexo1R"), [](QWidget* p) { return new frmAnexo1R(p); });
    RegistraJanela(QStringLiteral("frmAnexo1R_Codigo"), [](QWidget* p) { return new frmAnexo1R_Codigo(p); });
}

// The build's list of annex folders calls this one.
void RegistraJanelas_annex01()
{
    RegistraJanelasAnexo01();
}
