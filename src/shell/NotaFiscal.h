#pragma once

#include "platform/Moeda.h"

#include <QString>
#include <memory>

// The state tax authority's invoice-authentication service. The program asks
// it whether an invoice's authentication code is valid; where the service is
// not installed on the machine, the validation says so.
class AutenticadorNotaFiscal
{
public:
    virtual ~AutenticadorNotaFiscal() = default;
    // Throws Erro when the service cannot be reached.
    virtual bool Valida(const QString& numero, const QString& serie, const QString& dataEmissao,
                        Moeda valorTotal, const QString& cnpjEmitente, const QString& codigo) = 0;
};

using FabricaAutenticador = std::unique_ptr<AutenticadorNotaFiscal> (*)();
// A new instance for one validation; installs another maker (tests).
std::unique_ptr<AutenticadorNotaFiscal> CriaAutenticadorNotaFiscal();
FabricaAutenticador InstalaFabricaAutenticador(FabricaAutenticador f);
