#pragma once

#include "platform/Mensagens.h"

#include <QString>

// What the windows hand the logic to show a failure: the box of the error being
// handled (the logic calls it inside its catch block) under the logic's own text.
inline void MostraErroAtual(const QString& contexto)
{
    MostraErro(contexto);
}
