#pragma once

#include "Api.h"

#include <QString>

struct Sessao;

// Refreshes, from the court's Annex 42 call, the persons responsible for the
// body's managing units (person register and tabAnexo42ResponsavelAPI), the
// managing units themselves as company persons, and the organs and budget units
// of the institutional classification. It adds and refreshes; it deletes
// nothing. orgao is the body parameter (the data folder; the start-up's
// "%C3%87" form is accepted). All its writes are one transaction: a failure
// is answered, shows nothing and leaves the database as it was. Into the
// session's body database.
FalhaApi SincronizaAnexo42Orgao(const Sessao& sessao, const QString& orgao);
