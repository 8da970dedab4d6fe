#include "Desktop.h"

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

} // namespace Desktop
