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
    RegistraJanela(QStringLiteral("frmAnexo02"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo02(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo03"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo03(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo04"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo04(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo05"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo05(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo06"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo06(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo07"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo07(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo08"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo08(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo09"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo09(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo10"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo10(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo17"), [](QWidget* p, const Sessao& s) {
        return new frmAnexo17(s, Anexo17::Forma::Geral, p);
    });
    RegistraJanela(QStringLiteral("frmAnexo17mn"), [](QWidget* p, const Sessao& s) {
        return new frmAnexo17(s, Anexo17::Forma::DoisPeriodos, p);
    });
    RegistraJanela(QStringLiteral("frmAnexo18"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo18(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo19"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo19(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo29"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo29(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo30"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo30(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo31"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo31(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo32"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo32(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo33"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo33(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo34"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo34(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo35"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo35(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo36"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo36(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo37"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo37(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo39"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo39(s, p); });
    JanelaImportacao::Registra(QStringLiteral("frmImpAnexo02"),
                               [](const Sessao& s) { return ImportadorAnexo02(s); });
}

// The build's list of annex folders calls this one.
void RegistraJanelas_statements()
{
    RegistraJanelasDemonstrativos();
}
