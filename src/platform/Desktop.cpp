#include "Desktop.h"

#include "Mensagens.h"

#include <QDir>

namespace Desktop {

namespace {
Abridor& atual()
{
    static Abridor a;
    return a;
}
} // namespace

Abridor InstalaAbridor(Abridor abridor)
{
    Abridor anterior = std::move(atual());
    atual() = std::move(abridor);
    return anterior;
}

bool Abre(const QUrl& endereco)
{
    if (!atual() || !endereco.isValid()) return false;
    return atual()(endereco);
}

bool AbreArquivo(const QString& caminho)
{
    if (caminho.isEmpty()) return false;
    return Abre(QUrl::fromLocalFile(caminho));
}

QString TextoSemPrograma(const QString& caminho)
{
    return QStringLiteral("Não há programa neste computador que abra o arquivo %1. Abra-o com um "
                          "editor de textos ou o navegador.")
        .arg(QDir::toNativeSeparators(caminho));
}

} // namespace Desktop
