/*
 * Makes the body, bank, city and general lookup windows available by name through the registry,
 * and connects the body creation to AtualizaOrgao through a callback, so the creation code needs
 * no window.
 */
#include "RegistraJanelasConfig3.h"

#include "AtualizacaoOrgaos.h"
#include "bancos.h"
#include "config/ListaOrgaos.h"
#include "frmConsultaGeral.h"
#include "frmLocalizaCidade.h"
#include "frmLocalizaOrgaos.h"
#include "frmOrgaos.h"
#include "provisioning/Orgaos.h"
#include "shell/ui/RegistroJanelas.h"

#include <QWidget>

void RegistraJanelasOrgaos()
{
    // Each entry is a factory: the window is built when the registry calls it, with the parent it
    // passes.
    RegistraJanela(QStringLiteral("frmOrgaos"), [](QWidget* p) { return new frmOrgaos(p); });
    RegistraJanela(QStringLiteral("frmLocalizaOrgaos"),
                   [](QWidget* p) { return new frmLocalizaOrgaos(p); });
    RegistraJanela(QStringLiteral("frmConsultaGeral"),
                   [](QWidget* p) { return new frmConsultaGeral(p); });
    RegistraJanela(QStringLiteral("bancos"), [](QWidget* p) { return new bancos(p); });
    RegistraJanela(QStringLiteral("frmLocalizaCidade"),
                   [](QWidget* p) { return new frmLocalizaCidade(p); });
    // The creation refreshes the published list without a window and without asking.
    DefineAtualizacaoListaOrgaos([](const QString& origem) { AtualizaOrgao(origem); });
}
