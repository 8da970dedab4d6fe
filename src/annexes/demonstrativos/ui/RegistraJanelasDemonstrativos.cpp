/*
 * Registers, under the name frmAnexo05, a function that builds that window on request.
 */
#include "RegistraJanelasDemonstrativos.h"

#include "frmAnexo05.h"
#include "shell/ui/RegistroJanelas.h"

void RegistraJanelasDemonstrativos()
{
    RegistraJanela(QStringLiteral("frmAnexo05"), [](QWidget* p) { return new frmAnexo05(p); });
}
