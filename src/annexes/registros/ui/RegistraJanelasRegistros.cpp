/*
 * Ties two window names to functions that build each window under the parent given; no window is
 * created at registration.
 */
#include "RegistraJanelasRegistros.h"

#include "frmAnexo26.h"
#include "frmLocalizaContaCorrente.h"
#include "shell/ui/RegistroJanelas.h"

void RegistraJanelasRegistros()
{
    RegistraJanela(QStringLiteral("frmAnexo26"), [](QWidget* p) { return new frmAnexo26(p); });
    RegistraJanela(QStringLiteral("frmLocalizaContaCorrente"),
                   [](QWidget* p) { return new frmLocalizaContaCorrente(p); });
}
