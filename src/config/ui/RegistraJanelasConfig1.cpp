/*
 * Gives the registry one factory for each of four windows, so they can be opened by name.
 */
#include "RegistraJanelasConfig1.h"

#include "PessoasListagem.h"
#include "frmControleMov.h"
#include "frmLocalizaPessoas.h"
#include "frmPessoa.h"
#include "shell/ui/RegistroJanelas.h"

void RegistraJanelasPeriodoPessoas()
{
    RegistraJanela(QStringLiteral("frmControleMov"),
                   [](QWidget* p) { return new frmControleMov(p); });
    RegistraJanela(QStringLiteral("frmPessoa"), [](QWidget* p) { return new frmPessoa(p); });
    RegistraJanela(QStringLiteral("frmLocalizaPessoas"),
                   [](QWidget* p) { return new frmLocalizaPessoas(p); });
    // Built with the parent alone, so dosEmpenhos is false: opened this way, the window loads no
    // list.
    RegistraJanela(QStringLiteral("PessoasListagem"),
                   [](QWidget* p) { return new PessoasListagem(p); });
}
