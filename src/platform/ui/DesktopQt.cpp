#include "DesktopQt.h"

#include "platform/Desktop.h"

#include <QDesktopServices>

void InstalaAbridorQt()
{
    Desktop::InstalaAbridor(
        [](const QUrl& endereco) { return QDesktopServices::openUrl(endereco); });
}
