#pragma once

#include "platform/Moeda.h"

#include <QString>
#include <QVariant>
#include <optional>

// How the checks and the summary read the amounts stored in the body database:
// ten-thousandths as whole numbers, or a text that an older import or window
// left, read in the Brazilian form. A present value that reads as no amount is
// "não monetário".

// The amount a field holds; empty when it is null or reads as no amount.
std::optional<Moeda> ValorCampo(const QVariant& campo);
// Present but not an amount.
bool NaoMonetario(const QVariant& campo);
// The plain text of an amount: decimal comma, no thousands points, no trailing
// decimal zeros ("1500,5", "1500", "-0,25").
QString TextoSimples(Moeda valor);

// The texts the Annex 14 record checks take for stored fields: a date kept as
// "yyyy-MM-dd..." as dd/mm/yyyy, an amount in the screen form "1.234,56"; any
// other stored text as it stands; a null field as the empty text.
QString TextoDataCampo(const QVariant& campo);
QString TextoValorCampo(const QVariant& campo);
// A stored date the screens would refuse: present, and not a date or before 1900.
bool DataCampoInvalida(const QVariant& campo);
