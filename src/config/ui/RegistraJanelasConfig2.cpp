/*
 * Gives the registry the factory that builds the settings window by name.
 */
#include "RegistraJanelasConfig2.h"

#include "frmConfSistema.h"
#include "shell/ui/RegistroJanelas.h"

void RegistraJanelasConfiguracao()
{
    RegistraJanela(QStringLiteral("frmConfSistema"),
                   [](QWidget* pai) { return new frmConfSistema(pai); });
}
