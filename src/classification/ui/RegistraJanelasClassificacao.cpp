/*
 * Ties window names to factories, so that a caller can open a register, a code picker or a lookup
 * by its name without including its class. It has to run before the first window is requested by
 * name.
 */
#include "RegistraJanelasClassificacao.h"

#include "ConsultasClassificacao.h"
#include "FrmClassProgramatica.h"
#include "SeletoresCodigo.h"
#include "frmCadFontes.h"
#include "frmCadInstitucional.h"
#include "shell/ui/RegistroJanelas.h"

void RegistraJanelasClassificacao()
{
    // Each key is the exact class name of the window built, and the factory passes on the parent
    // it receives. A renamed key must change in the callers too.
    RegistraJanela(QStringLiteral("frmCadFontes"), [](QWidget* p) { return new frmCadFontes(p); });
    RegistraJanela(QStringLiteral("FrmClassProgramatica"),
                   [](QWidget* p) { return new FrmClassProgramatica(p); });
    RegistraJanela(QStringLiteral("frmCadInstitucional"),
                   [](QWidget* p) { return new frmCadInstitucional(p); });
    RegistraJanela(QStringLiteral("frmAnexo1D_Codigo"),
                   [](QWidget* p) { return new frmAnexo1D_Codigo(p); });
    RegistraJanela(QStringLiteral("frmAnexo02_Codigo"),
                   [](QWidget* p) { return new frmAnexo02_Codigo(p); });
    RegistraJanela(QStringLiteral("frmAnexo01_Fonte"),
                   [](QWidget* p) { return new frmAnexo01_Fonte(p); });
    RegistraJanela(QStringLiteral("frmAnexo01_institucional"),
                   [](QWidget* p) { return new frmAnexo01_institucional(p); });
    RegistraJanela(QStringLiteral("frmAnexo01_Programatica"),
                   [](QWidget* p) { return new frmAnexo01_Programatica(p); });
}
