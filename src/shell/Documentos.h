#pragma once

#include "platform/Banco.h"

#include <QString>

// Tax numbers of persons (CPF, 11 digits) and companies (CNPJ, 14 digits), and the
// check of an address typed as a web link.

// Checks a CPF. The caller's variable loses its "." and "-" (a "/" stays). The
// numbers made of one repeated digit and 123.456.789-09 are refused.
bool ValidaCPF(QString& cpf);

// With `pontuar`: 11 characters to "999.999.999-99", 14 to "99.999.999/9999-99".
// Without: those screen forms (14 and 18 characters) back to the digits. By
// position alone; any other length gives the empty text.
QString FormataCPFCNPJ(const QString& texto, bool pontuar);

// Whether the text holds a web address (http, https or ftp) anywhere in it.
bool ValidaURL(const QString& texto);

namespace Documentos {
// Checks a CNPJ. The caller's variable loses its ".", "-" and "/". Answers the two
// check digits when they agree, "99" for a unit code permitted in place of a CNPJ
// (table UGs_Permitidas of the body database), the empty text otherwise.
QString ValidaCNPJ(const Banco& banco, QString& cnpj);
// Whether the code is a permitted unit code of the body database. A body database
// without UGs_Permitidas throws (ErroBanco).
bool VerificaUGPermitida(const Banco& banco, const QString& codigo);

// Numbers compared as one person: trimmed, upper case, without the points, dashes and
// slash of a typed CPF or CNPJ. Whoever asks whether a number is taken, and whoever
// makes a new one, compares through these two, so that a number made is never one
// taken.
QString NumeroComparavel(const QString& numero);
// The same in SQL, over a column (a name checked by the caller).
QString NumeroComparavelSql(const QString& coluna);

// The number the program makes for a foreign person (type 2, "PF") or company
// (type 3, "PJ"): the prefix, a dash and eleven digits. The prefix of the type
// (empty for the other types), and whether a number has that form.
QString PrefixoEstrangeiro(int tipo);
bool NumeroEstrangeiroValido(int tipo, const QString& numero);
} // namespace Documentos
