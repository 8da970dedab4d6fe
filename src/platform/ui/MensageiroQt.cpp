#include "MensageiroQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

// The window a box belongs to: the one with the focus; with the focus in another
// program (the updater the set-up wizard starts and waits for), the window of
// ours that waits for the answer: the modal one on top, else the last shown.
QWidget* DonoDaCaixa()
{
    if (QWidget* ativa = QApplication::activeWindow()) return ativa;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    const QWidgetList janelas = QApplication::topLevelWidgets();
    for (auto it = janelas.crbegin(); it != janelas.crend(); ++it) {
        QWidget* w = *it;
        const Qt::WindowType tipo = w->windowType();
        if (w->isVisible() && !w->isMinimized() && (tipo == Qt::Window || tipo == Qt::Dialog))
            return w;
    }
    return nullptr;
}

} // namespace

Resposta MensageiroQt::mostra(const Caixa& caixa)
{
    QMessageBox box(DonoDaCaixa());
    if (!QApplication::activeWindow()) {
        // Another program's window has the focus: the box would open behind it,
        // unseen, with the window that waits for it stuck. It stays above until
        // answered, and takes the focus as it shows.
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        QTimer::singleShot(0, &box, [&box] {
            box.raise();
            box.activateWindow();
        });
    }
    box.setWindowTitle(caixa.titulo);
    box.setText(QString(caixa.texto)
                    .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                    .replace('\r', '\n'));
    switch (caixa.icone) {
    case Icone::Nenhum:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icone::Critico:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icone::Pergunta:
        box.setIcon(QMessageBox::Question);
        break;
    case Icone::Exclamacao:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icone::Informacao:
        box.setIcon(QMessageBox::Information);
        break;
    }
    QMessageBox::StandardButtons b;
    switch (caixa.botoes) {
    case Botoes::Ok:
        b = QMessageBox::Ok;
        break;
    case Botoes::OkCancelar:
        b = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case Botoes::SimNao:
        b = QMessageBox::Yes | QMessageBox::No;
        break;
    case Botoes::SimNaoCancelar:
        b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    case Botoes::RepetirCancelar:
        b = QMessageBox::Retry | QMessageBox::Cancel;
        break;
    }
    box.setStandardButtons(b);
    auto paraQt = [](Resposta r) {
        switch (r) {
        case Resposta::Ok:
            return QMessageBox::Ok;
        case Resposta::Cancelar:
            return QMessageBox::Cancel;
        case Resposta::Sim:
            return QMessageBox::Yes;
        case Resposta::Nao:
            return QMessageBox::No;
        case Resposta::Repetir:
            return QMessageBox::Retry;
        }
        return QMessageBox::Ok;
    };
    box.setDefaultButton(paraQt(caixa.padrao));
    const std::pair<QMessageBox::StandardButton, const char*> rotulos[] = {
        {QMessageBox::Yes, "&Sim"},
        {QMessageBox::No, "&Não"},
        {QMessageBox::Cancel, "Cancelar"},
        {QMessageBox::Retry, "&Repetir"}};
    for (const auto& [botao, rotulo] : rotulos)
        if (QAbstractButton* botaoQt = box.button(botao))
            botaoQt->setText(QString::fromUtf8(rotulo));
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return Resposta::Cancelar;
    case QMessageBox::Yes:
        return Resposta::Sim;
    case QMessageBox::No:
        return Resposta::Nao;
    case QMessageBox::Retry:
        return Resposta::Repetir;
    default:
        break;
    }
    // Closing the box with Esc or the title bar answers its cancel button.
    if (caixa.botoes == Botoes::SimNao) return Resposta::Nao;
    if (caixa.botoes == Botoes::OkCancelar || caixa.botoes == Botoes::SimNaoCancelar ||
        caixa.botoes == Botoes::RepetirCancelar)
        return box.clickedButton() == box.button(QMessageBox::Ok) ? Resposta::Ok
                                                                  : Resposta::Cancelar;
    return Resposta::Ok;
}

void MensageiroQt::cursorNormal()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}
