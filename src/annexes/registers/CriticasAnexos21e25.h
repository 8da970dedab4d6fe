#pragma once

#include "store/CriticasRegistros.h"

class Banco;
struct Convenio;
struct AditivoConvenio;
struct ExecucaoConvenio;
struct ConcessaoAnexo25;
struct PrestacaoContasAnexo25;

// Record checks of the Annex 21 and Annex 25 registers: what they found, the fault
// list when the row is refused (FaltasRegistro, store/CriticasRegistros.h). They take the
// typed row the store takes (ArmazemAnexo21.h, ArmazemAnexo25.h): a date not given is
// an invalid one, an amount or a term not given is empty.

FaltasRegistro ValidaConvenioAnexo21(const Banco& banco, const Convenio& convenio,
                                     const FalhaCritica& falha);
FaltasRegistro ValidaAditivoAnexo21(const AditivoConvenio& aditivo, const FalhaCritica& falha);
FaltasRegistro ValidaExecucaoAnexo21(const ExecucaoConvenio& execucao, const FalhaCritica& falha);

FaltasRegistro ValidaConcessaoAnexo25(const ConcessaoAnexo25& concessao, const FalhaCritica& falha);
FaltasRegistro ValidaPrestacaoAnexo25(const PrestacaoContasAnexo25& prestacao,
                                      const FalhaCritica& falha);
