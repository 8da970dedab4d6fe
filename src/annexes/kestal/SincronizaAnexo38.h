#pragma once

#include "provisioning/Api.h"

#include <QString>
#include <functional>

struct Sessao;

// The Annex 38 receipts, refreshed from the court's web API. orgao is the body
// parameter (the data folder; the start-up's "%C3%87" form is accepted). The
// writes run in one transaction: a failure is answered, shows nothing and leaves
// the database as it was.
// Stores the procurement receipts registered with the court since the last
// local update in tabAnexo38MovimentoAPI; a receipt already stored is updated,
// not added again. Without a connection `semConexao` is told the connection
// notice (TextoSemConexao) and nothing changes (no failure answered). Into the
// session's body database.
FalhaApi SincronizaAnexo38Orgao(const Sessao& sessao, const QString& orgao,
                                const std::function<void(const QString&)>& semConexao);
