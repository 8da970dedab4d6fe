/*
 * Builds a small frameless window with a bold title stacked over a version label, both centred in
 * one vertical layout.
 */
#include "Splash.h"

#include "platform/ui/Janelas.h"

#include <QLabel>
#include <QVBoxLayout>

Splash::Splash(QWidget* pai) : QWidget(pai, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Splash"));
    auto* layout = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("VADU Coleta"), this);
    QFont f = titulo->font();
    f.setPointSize(24);
    f.setBold(true);
    titulo->setFont(f);
    titulo->setAlignment(Qt::AlignCenter);
    auto* versao = new QLabel(QStringLiteral("Versão 2016"), this);
    versao->setObjectName(QStringLiteral("lblVersao"));
    versao->setAlignment(Qt::AlignCenter);
    layout->addWidget(titulo);
    layout->addWidget(versao);
    resize(420, 220);
    // Centring must follow resize, because the position depends on the final size.
    Janelas::Centraliza(*this);
}
