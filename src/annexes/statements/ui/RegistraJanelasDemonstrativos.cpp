#include "RegistraJanelasDemonstrativos.h"

#include "JanelasMetas.h"
#include "annexes/frames/ui/JanelaImportacao.h"
#include "annexes/statements/ImportacaoAnexo02.h"
#include "frmAnexo02.h"
#include "frmAnexo03.h"
#include "frmAnexo04.h"
#include "frmAnexo05.h"
#include "frmAnexo06.h"
#include "frmAnexo07.h"
#include "frmAnexo08.h"
#include "frmAnexo09.h"
#include "frmAnexo10.h"
#include "frmAnexo17.h"
#include "frmAnexo18.h"
#include "frmAnexo19.h"
#include "frmAnexo39.h"
#include "shell/ui/RegistroJanelas.h"

void RegistraJanelasDemonstrativos()
{
    RegistraJanela(QStringLiteral("frmAnexo02"), [](QWidget* p) { return new frmAnexo02(p); });
    RegistraJanela(QStringLiteral("frmAnexo03"), [](QWidget* p) { return new frmAnexo03(p); });
    RegistraJanela(QStringLiteral("frmAnexo04"), [](QWidget* p) { return new frmAnexo04(p); });
    RegistraJanela(QStringLiteral("frmAnexo05"), [](QWidget* p) { return new frmAnexo05(p); });
    RegistraJanela(QStringLiteral("frmAnexo06"), [](QWidget* p) { return new frmAnexo06(p); });
    RegistraJanela(QStringLiteral("frmAnexo07"), [](QWidget* p) { return new frmAnexo07(p); });
    RegistraJanela(QStringLiteral("frmAnexo08"), [](QWidget* p) { return new frmAnexo08(p); });
    RegistraJanela(QStringLiteral("frmAnexo09"), [](QWidget* p) { return new frmAnexo09(p); });
    RegistraJanela(QStringLiteral("frmAnexo10"), [](QWidget* p) { return new frmAnexo10(p); });
    RegistraJanela(QStringLiteral("frmAnexo17"),
                   [](QWidget* p) { return new frmAnexo17(Anexo17::Forma::Geral, p); });
    RegistraJanela(QStringLiteral("frmAnexo17mn"),
                   [](QWidget* p) { return new frmAnexo17(Anexo17::Forma::DoisPeriodos, p); });
    RegistraJanela(QStringLiteral("frmAnexo18"), [](QWidget* p) { return new frmAnexo18(p); });
    RegistraJanela(QStringLiteral("frmAnexo19"), [](QWidget* p) { return new frmAnexo19(p); });
    RegistraJanela(QStringLiteral("frmAnexo29"), [](QWidget* p) { return new frmAnexo29(p); });
    RegistraJanela(QStringLiteral("frmAnexo30"), [](QWidget* p) { return new frmAnexo30(p); });
    RegistraJanela(QStringLiteral("frmAnexo31"), [](QWidget* p) { return new frmAnexo31(p); });
    RegistraJanela(QStringLiteral("frmAnexo32"), [](QWidget* p) { return new frmAnexo32(p); });
    RegistraJanela(QStringLiteral("frmAnexo33"), [](QWidget* p) { return new frmAnexo33(p); });
    RegistraJanela(QStringLiteral("frmAnexo34"), [](QWidget* p) { return new frmAnexo34(p); });
    RegistraJanela(QStringLiteral("frmAnexo35"), [](QWidget* p) { return new frmAnexo35(p); });
    RegistraJanela(QStringLiteral("frmAnexo36"), [](QWidget* p) { return new frmAnexo36(p); });
    RegistraJanela(QStringLiteral("frmAnexo37"), [](QWidget* p) { return new frmAnexo37(p); });
    RegistraJanela(QStringLiteral("frmAnexo39"), [](QWidget* p) { return new frmAnexo39(p); });
    JanelaImportacao::Registra(QStringLiteral("frmImpAnexo02"),
                               [] { return ImportadorAnexo02(SessaoAtual()); });
}

// The build's list of annex folders calls this one.
void RegistraJanelas_statements()
{
    RegistraJanelasDemonstrativos();
}
