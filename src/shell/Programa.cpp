#include "Programa.h"

QString VersaoPrograma()
{
    return QStringLiteral("%1.%2.%3").arg(VersaoMaior).arg(VersaoMenor).arg(VersaoRevisao);
}
