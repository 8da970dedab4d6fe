/*
 * Registers by name the constructors of the annex's main window and of each code list's window, so
 * that callers such as escolheCodigo can open them by name alone.
 */
#include "RegistraJanelasAnexo28.h"

#include "frmAnexo28.h"
#include "frmAnexo28Codigo.h"
#include "shell/ui/RegistroJanelas.h"

void RegistraJanelasAnexo28()
{
    RegistraJanela(QStringLiteral("frmAnexo28"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo28(s, p); });
    for (const Anexo28::ListaCodigo& l : Anexo28::Listas())
        RegistraJanela(l.janela, [l](QWidget* p) { return new frmAnexo28Codigo(l, p); });
}

// The build's list of annex folders calls this one.
void RegistraJanelas_annex28()
{
    RegistraJanelasAnexo28();
}
