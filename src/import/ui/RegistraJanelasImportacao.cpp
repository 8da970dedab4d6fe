#include "RegistraJanelasImportacao.h"

#include "JanelaImportacao.h"
#include "frmImpAnexoGenerico.h"
#include "import/ImportaAnexo01Despesa.h"
#include "import/ImportaAnexo01Receita.h"
#include "import/ImportaAnexo02.h"
#include "import/ImportaAnexo14.h"
#include "import/ImportaAnexo25.h"
#include "import/ImportaAnexo27.h"
#include "import/ImportaPessoalAnterior.h"
#include "shell/ui/RegistroJanelas.h"

void RegistraJanelasImportacao()
{
    RegistraJanela(QStringLiteral("frmImpAnexo1D"), [](QWidget* p) {
        return new JanelaImportacao(ImportadorAnexo01Despesa(), QStringLiteral("frmImpAnexo1D"), p);
    });
    RegistraJanela(QStringLiteral("frmImpAnexo1R"), [](QWidget* p) {
        return new JanelaImportacao(ImportadorAnexo01Receita(), QStringLiteral("frmImpAnexo1R"), p);
    });
    RegistraJanela(QStringLiteral("frmImpAnexo02"), [](QWidget* p) {
        return new JanelaImportacao(ImportadorAnexo02(), QStringLiteral("frmImpAnexo02"), p);
    });
    RegistraJanela(QStringLiteral("frmImpAnexoGenerico"), [](QWidget* p) { return new frmImpAnexoGenerico(p); });
    RegistraJanela(QStringLiteral("frmImpAnexo14"), [](QWidget* p) {
        return new JanelaImportacao(ImportadorAnexo14(), QStringLiteral("frmImpAnexo14"), p);
    });
    RegistraJanela(QStringLiteral("frmImpAnexo25"), [](QWidget* p) {
        return new JanelaImportacao(ImportadorAnexo25(), QStringLiteral("frmImpAnexo25"), p);
    });
    RegistraJanela(QStringLiteral("frmImpAnexo27Pessoal"), [](QWidget* p) {
        return new JanelaImportacao(ImportadorAnexo27(), QStringLiteral("frmImpAnexo27Pessoal"), p);
    });
    // No menu opens it: the Annex 18 import item goes to the generic window.
    RegistraJanela(QStringLiteral("frmImpAnexo18"), [](QWidget* p) {
        return new JanelaImportacao(ImportadorPessoalAnterior(), QStringLiteral("frmImpAnexo18"), p);
    });
}
