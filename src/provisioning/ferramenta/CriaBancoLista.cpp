// Build step: makes the bodies list data.mdb of the program folder from its script.
#include "platform/Banco.h"
#include "provisioning/Orgaos.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 3) {
        QTextStream(stderr) << "uso: vadu_criabanco <script.sql> <destino.mdb>" << Qt::endl;
        return 2;
    }
    QFile::remove(a[2]);
    try {
        Banco b = Banco::abre(a[2]);
        Orgaos::ExecutaArquivoLinhas(b, a[1]);
        b.fecha();
    } catch (const Erro& e) {
        QTextStream(stderr) << e.descricao() << Qt::endl;
        QFile::remove(a[2]);
        return 1;
    }
    return 0;
}
