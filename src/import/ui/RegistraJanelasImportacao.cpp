#include "RegistraJanelasImportacao.h"

#include "frmImpAnexoGenerico.h"
#include "shell/ui/RegistroJanelas.h"

// The import windows of their own annex are registered by the annex's folder.
void RegistraJanelasImportacao()
{
    RegistraJanela(QStringLiteral("frmImpAnexoGenerico"),
                   [](QWidget* p, const Sessao& s) { return new frmImpAnexoGenerico(s, p); });
}
