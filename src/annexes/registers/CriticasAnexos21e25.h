#pragma once

struct Convenio;
struct AditivoConvenio;
struct ExecucaoConvenio;
struct ConcessaoAnexo25;
struct PrestacaoContasAnexo25;

// Record checks of the Annex 21 and Annex 25 registers: true, or false with the fault
// list left in Estado().MensagemValidacao (store/CriticasRegistros.h). They take the
// typed row the store takes (ArmazemAnexo21.h, ArmazemAnexo25.h): a date not given is
// an invalid one, an amount or a term not given is empty.

bool ValidaConvenioAnexo21(const Convenio& convenio);
bool ValidaAditivoAnexo21(const AditivoConvenio& aditivo);
bool ValidaExecucaoAnexo21(const ExecucaoConvenio& execucao);

bool ValidaConcessaoAnexo25(const ConcessaoAnexo25& concessao);
bool ValidaPrestacaoAnexo25(const PrestacaoContasAnexo25& prestacao);
