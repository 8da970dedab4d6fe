#pragma once

#include "UsuarioTeste.h"
#include "app/Inicio.h"
#include "app/ui/frmMenu.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/ProgramaTeste.h"

// A program folder with one body and every window of the program registered;
// no login over the windows: the tests set the user themselves.
inline ProgramaTeste* ProgramaComJanelas()
{
    auto* p = new ProgramaTeste;
    p->criaOrgao();
    RegistraJanelasPrograma();
    RegistraJanela(QStringLiteral("Identify"), [](QWidget*) -> QWidget* { return nullptr; });
    return p;
}

// The main window shown for a body in bimester 02 of 2016, its user with the
// annex-entry right: the test's session so set is made the run's.
inline void MostraMenuDoBimestre(Sessao& sessao, frmMenu& menu,
                                 const QString& orgao = QStringLiteral("P001"))
{
    sessao.codigoOrgao = orgao;
    sessao.periodo = Bimestre(2016, 2);
    UsuarioComPermissoes(sessao, QStringLiteral("CONTADOR"), QStringLiteral("P03;"));
    menu.resize(1366, 768);
    menu.show();
}
