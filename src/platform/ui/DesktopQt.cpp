/*
 * Ties the Desktop functions to Qt's URL opener and to the message box, leaving the choice of
 * opener to a function installed at start-up.
 */
#include "DesktopQt.h"

#include "platform/Desktop.h"
#include "platform/Mensagens.h"

#include <QDesktopServices>

void InstalaAbridorQt()
{
    Desktop::InstalaAbridor(
        [](const QUrl& endereco) { return QDesktopServices::openUrl(endereco); });
}

bool Desktop::AbreArquivoOuAvisa(const QString& caminho)
{
    if (AbreArquivo(caminho)) return true;
    MsgBox(TextoSemPrograma(caminho), Botoes::Ok, Icone::Exclamacao);
    return false;
}
