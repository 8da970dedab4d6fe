/*
 * Reads a grid cell as an amount, converting its text when it holds none.
 */
#include "Celulas.h"

#include "platform/Banco.h"
#include "shell/ui/AuxiliaresForm.h"

Moeda MoedaCelula(const QVariant& valor)
{
    if (valor.metaType() == QMetaType::fromType<Moeda>()) return valor.value<Moeda>();
    QString texto = valor.toString();
    return ConverteValor(texto);
}
