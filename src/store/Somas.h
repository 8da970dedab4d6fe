#pragma once

#include <QtGlobal>

// Small integer helpers that the annexes' sums and labels share.

// n as a 16-bit number (truncated); beyond that range it throws (overflow) to the caller.
qint16 Inteiro16(double n);
// n + 1 as a 16-bit number; beyond that range it throws (overflow) to the caller.
qint16 IncrementaInteiro(qint32 n);
// Always false; a value beyond the 16-bit range throws (overflow) to the caller.
bool EhInteiro(qint32 n);
