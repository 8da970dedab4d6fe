/*
 * Registers the wizard's windows by name and installs the object through which body creation
 * reports its progress. That object holds no page: each report asks frmAssistentePag3::aberta()
 * for the current one and is dropped when there is none.
 */
#include "RegistraJanelasAssistente.h"

#include "frmAssistentePag01.h"
#include "frmAssistentePag3.h"
#include "frmImportaConfiguracao.h"
#include "provisioning/Orgaos.h"
#include "shell/ui/RegistroJanelas.h"

namespace {

// Body creation keeps one target for the whole run; the page it reports to
// comes and goes with each opening of the wizard.
class ProgressoPagina3 : public ProgressoCriacao
{
public:
    void mostraQuadro() override
    {
        if (auto* p = frmAssistentePag3::aberta()) p->mostraQuadro();
    }
    void status(const QString& texto) override
    {
        if (auto* p = frmAssistentePag3::aberta()) p->status(texto);
    }
    void parcial(int feito) override
    {
        if (auto* p = frmAssistentePag3::aberta()) p->parcial(feito);
    }
    void total(int total) override
    {
        if (auto* p = frmAssistentePag3::aberta()) p->total(total);
    }
    void barra(int valor) override
    {
        if (auto* p = frmAssistentePag3::aberta()) p->barra(valor);
    }
};

} // namespace

void RegistraJanelasAssistente()
{
    RegistraJanela(QStringLiteral("frmAssistentePag01"),
                   [](QWidget* p) { return new frmAssistentePag01(p); });
    RegistraJanela(QStringLiteral("frmImportaConfiguracao"),
                   [](QWidget* p) { return new frmImportaConfiguracao(p); });
    RegistraJanela(QStringLiteral("frmAssistentePag3"),
                   [](QWidget* p) { return new frmAssistentePag3(p); });
    // Static because its address is handed over and used after this function returns; a local
    // object would leave a dangling pointer. Calling the function again passes the same object.
    static ProgressoPagina3 progresso;
    DefineProgressoAssistente(&progresso);
}
