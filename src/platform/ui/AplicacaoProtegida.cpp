/*
 * Wraps the delivery of events in one try block: notify() lets the handler run, and a caught error
 * goes to MostraErro with the text Contexto() builds from the receiver.
 */
#include "AplicacaoProtegida.h"

#include "platform/Encerramento.h"
#include "platform/Mensagens.h"

#include <QPointer>
#include <QWidget>

AplicacaoProtegida::AplicacaoProtegida(int& argc, char** argv) : QApplication(argc, argv) {}

// A control txtNome in a window titled Clientes gives "Clientes (txtNome)"; a null or nameless
// receiver can leave the place empty, and the shorter sentence is used.
QString AplicacaoProtegida::Contexto(const QObject* receptor)
{
    QString onde;
    if (const auto* w = qobject_cast<const QWidget*>(receptor)) {
        const QWidget* janela = w->window();
        onde = janela->windowTitle().isEmpty() ? janela->objectName() : janela->windowTitle();
        if (janela != w && !w->objectName().isEmpty())
            onde += QStringLiteral(" (%1)").arg(w->objectName());
    } else if (receptor) {
        onde = receptor->objectName().isEmpty()
                   ? QString::fromLatin1(receptor->metaObject()->className())
                   : receptor->objectName();
    }
    return onde.isEmpty() ? QStringLiteral("Erro ao tratar a ação pedida.")
                          : QStringLiteral("Erro ao tratar a ação pedida em %1.").arg(onde);
}

bool AplicacaoProtegida::notify(QObject* receptor, QEvent* evento)
{
    // The handler may have deleted the receiver before it failed.
    const QPointer<QObject> vivo(receptor);
    try {
        return QApplication::notify(receptor, evento);
    } catch (const ProgramaEncerrado&) {
        // Must come before the catch-all, which would otherwise swallow the ending.
        throw;
    } catch (...) {
        MostraErro(Contexto(vivo.data()));
    }
    // After an error the event is reported as handled.
    return true;
}
