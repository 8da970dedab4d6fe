/*
 * Sets up the locale, the message boxes and the program's folder, then shows one notice and
 * answers 1.
 */
#include "Inicio.h"

#include "platform/ui/MensageiroQt.h"
#include "shell/Estado.h"

#include <QApplication>
#include <QDir>
#include <QLocale>

int ExecutaPrograma(QApplication& app)
{
    // Amounts and dates are Brazilian whatever the machine's language.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Static, so that the address handed over outlives this call; installed before the MsgBox
    // below needs it.
    static MensageiroQt mensageiro;
    InstalaMensageiro(&mensageiro);
    Estado().PastaPrograma = QDir::cleanPath(QCoreApplication::applicationDirPath());
    MsgBox(QStringLiteral("A abertura do programa ainda não está disponível nesta versão."),
           Botoes::Ok, Icone::Exclamacao, TituloVadu);
    (void)app;
    return 1;
}
