#pragma once

#include <QString>

class Banco;
class Bimestre;

// Lookups of the registers' rows by the keys that files carry, on the body database
// they are handed; none writes. Empty when no row matches.

// A transfer by its process number, in any bimester; empty also on a database failure.
QString RetornaIdConvenio(const Banco& banco, const QString& numeroProcesso);
// An account of the period by its 22-character key: bank code (1-3), agency
// (4-9) and account (10-22), agency and account compared trimmed. An unknown bank
// (or one that cannot be read) finds nothing; a failure of the account's own
// lookup reaches the caller.
QString RetornaIdContaBancaria(const Banco& banco, const Bimestre& periodo, const QString& chave);
