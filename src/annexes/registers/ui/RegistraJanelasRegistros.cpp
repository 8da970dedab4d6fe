#include "RegistraJanelasRegistros.h"

#include "annexes/frames/ui/JanelaImportacao.h"
#include "annexes/registers/ImportacaoAnexo25.h"
#include "frmAnexo21.h"
#include "frmAnexo25.h"
#include "frmAnexo26.h"
#include "frmLocalizaContaCorrente.h"
#include "shell/Sessao.h"
#include "shell/ui/RegistroJanelas.h"

void RegistraJanelasRegistros()
{
    RegistraJanela(QStringLiteral("frmAnexo21"), [](QWidget* p) { return new frmAnexo21(p); });
    RegistraJanela(QStringLiteral("frmAnexo25"), [](QWidget* p) { return new frmAnexo25(p); });
    RegistraJanela(QStringLiteral("frmAnexo26"), [](QWidget* p) { return new frmAnexo26(p); });
    RegistraJanela(QStringLiteral("frmLocalizaContaCorrente"),
                   [](QWidget* p) { return new frmLocalizaContaCorrente(p); });
    // The import window takes the session of the moment it opens.
    JanelaImportacao::Registra(QStringLiteral("frmImpAnexo25"),
                               [] { return ImportadorDoAnexo25(SessaoAtual()); });
}

// The build's list of annex folders calls this one.
void RegistraJanelas_registers()
{
    RegistraJanelasRegistros();
}
