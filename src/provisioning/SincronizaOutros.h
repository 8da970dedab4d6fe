#pragma once

#include "Api.h"

#include <QString>
#include <functional>

class Banco;
struct Sessao;

// The periodicity of the body's fiscal statements, refreshed from the court's
// web API (the Annex 38 receipts are refreshed by their annex,
// annexes/kestal/SincronizaAnexo38.h). orgao is the body parameter (the data
// folder; the start-up's "%C3%87" form is accepted). Each runs its writes in
// one transaction: a failure is answered, shows nothing and leaves the
// database as it was.

// Asks for the open period in which bimesters the RREO and RGF are due; when
// the answer differs from what is stored, rewrites tabMenu.Bimestre of the
// statements' annexes and records the change in OpcionalidadeRREORGF. The
// session's body and open period; `aviso` is told when the body's menu type is
// gone (the body is no longer published), and nothing is written.
FalhaApi SincronizaOpcionalidadeOrgao(const Sessao& sessao, const QString& orgao,
                                      const std::function<void(const QString&)>& aviso);
// Whether a periodicity of the answer is bimester digits (1 to 6) and nothing
// else: it goes straight into tabMenu.Bimestre.
bool PeriodicidadeValida(const QString& periodicidade);
