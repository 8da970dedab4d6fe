#pragma once

#include <QString>

// Lookups of the registers' rows by the keys that files carry. Each reads the body
// database (Estado().BancoOrgao) at the call and writes nothing; empty when no row
// matches.

// A transfer by its process number, in any bimester; empty also on a database failure.
QString RetornaIdConvenio(const QString& numeroProcesso);
// An account of the open bimester by its 22-character key: bank code (1-3), agency
// (4-9) and account (10-22), agency and account compared trimmed.
QString RetornaIdContaBancaria(const QString& chave);
