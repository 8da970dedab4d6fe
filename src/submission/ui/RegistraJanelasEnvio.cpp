/*
 * Registers the two submission windows by name, each with a function that creates it under the
 * given parent.
 */
#include "RegistraJanelasEnvio.h"

#include "frmGerarDisquete.h"
#include "frmProblemas.h"
#include "shell/ui/RegistroJanelas.h"

void RegistraJanelasEnvio()
{
    RegistraJanela(QStringLiteral("frmGerarDisquete"),
                   [](QWidget* p) { return new frmGerarDisquete(p); });
    RegistraJanela(QStringLiteral("frmProblemas"), [](QWidget* p) { return new frmProblemas(p); });
}
