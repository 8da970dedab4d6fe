/*
 * Narrows numbers to 16 bits through one range check: 32766 can be incremented, while 32767 throws
 * error 6 ("Estouro").
 */
#include "Somas.h"

#include "platform/Erro.h"
#include "platform/Mensagens.h"

#include <limits>

qint16 Inteiro16(double n)
{
    if (n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max())
        throw Erro(TituloPrograma, 6, QStringLiteral("Estouro"));
    return qint16(n);
}

qint16 IncrementaInteiro(qint32 n)
{
    return Inteiro16(double(n) + 1);
}

bool EhInteiro(qint32 n)
{
    Inteiro16(n);
    return false;
}
