#include "platform/Mensagens.h"
#include "platform/ui/AplicacaoProtegida.h"
#include "platform/ui/MensageiroQt.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Estado.h"
#include "updater/ui/frmAtualiza.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocale>

int main(int argc, char** argv)
{
    AplicacaoProtegida app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    app.setApplicationName(QStringLiteral("VADU"));
    static MensageiroQt mensageiro;
    InstalaMensageiro(&mensageiro);
    // The updater's start-up owns the run state: its program folder is the updater's own.
    Estado().PastaPrograma = QDir::cleanPath(QCoreApplication::applicationDirPath());
    frmAtualiza janela(CaminhoPrograma());
    // A platform without a screen has no one to answer the question at the end.
    const QString plataforma = QGuiApplication::platformName();
    janela.defineOfertaReinicio(plataforma != QLatin1String("offscreen") &&
                                plataforma != QLatin1String("minimal"));
    janela.show();
    const int codigo = janela.exec();
    return codigo == 2 ? 0 : codigo;
}
