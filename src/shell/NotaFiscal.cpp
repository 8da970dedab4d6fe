/*
 * Hands out invoice authenticators through a replaceable maker function; until another maker is
 * installed, the object given throws at each validation. The maker is one pointer for the whole
 * process, kept without a lock.
 */
#include "NotaFiscal.h"

#include "platform/Erro.h"

namespace {

// No invoice-authentication service exists on this machine.
class AutenticadorIndisponivel : public AutenticadorNotaFiscal
{
public:
    bool Valida(const QString&, const QString&, const QString&, Moeda, const QString&,
                const QString&) override
    {
        throw Erro(QStringLiteral("VADU"), 429,
                   QStringLiteral("O serviço de autenticação de notas fiscais da Secretaria da "
                                  "Fazenda não está instalado neste computador."));
    }
};

std::unique_ptr<AutenticadorNotaFiscal> padrao()
{
    return std::make_unique<AutenticadorIndisponivel>();
}
FabricaAutenticador g_fabrica = &padrao;

} // namespace

std::unique_ptr<AutenticadorNotaFiscal> CriaAutenticadorNotaFiscal()
{
    return g_fabrica();
}

FabricaAutenticador InstalaFabricaAutenticador(FabricaAutenticador f)
{
    // The former maker is returned so that the caller can put it back; a null argument restores
    // the default, so g_fabrica never becomes null.
    FabricaAutenticador anterior = g_fabrica;
    g_fabrica = f ? f : &padrao;
    return anterior;
}
