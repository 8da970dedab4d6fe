#include "RegistraJanelasAnexo14.h"

#include "annexes/annex14/ImportacaoAnexo14.h"
#include "annexes/frames/ui/JanelaImportacao.h"
#include "frmAnexo14.h"
#include "frmLocalizaEmpenho.h"
#include "shell/ui/RegistroJanelas.h"

void RegistraJanelasAnexo14()
{
    RegistraJanela(QStringLiteral("frmAnexo14"), [](QWidget* p) { return new frmAnexo14(p); });
    RegistraJanela(QStringLiteral("frmLocalizaEmpenho"),
                   [](QWidget* p) { return new frmLocalizaEmpenho(p); });
    JanelaImportacao::Registra(QStringLiteral("frmImpAnexo14"), ImportadorAnexo14);
}

// The build's list of annex folders calls this one.
void RegistraJanelas_annex14()
{
    RegistraJanelasAnexo14();
}
