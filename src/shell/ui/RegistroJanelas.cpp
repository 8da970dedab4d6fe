#include "RegistroJanelas.h"

#include "platform/Mensagens.h"
#include "platform/ui/Janelas.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace {
QHash<QString, FabricaJanela>& fabricas()
{
    static QHash<QString, FabricaJanela> f;
    return f;
}
QHash<QString, QPointer<QWidget>>& abertas()
{
    static QHash<QString, QPointer<QWidget>> a;
    return a;
}
} // namespace

void RegistraJanela(const QString& nome, FabricaJanela fabrica) { fabricas()[nome] = std::move(fabrica); }
void RemoveRegistroJanela(const QString& nome) { fabricas().remove(nome); }
bool JanelaRegistrada(const QString& nome) { return fabricas().contains(nome); }

QString TextoJanelaIndisponivel(const QString& nome)
{
    return QStringLiteral("A janela %1 ainda não está disponível nesta versão do VADU.").arg(nome);
}

QWidget* JanelaAberta(const QString& nome)
{
    QPointer<QWidget> p = abertas().value(nome);
    return p && p->isVisible() ? p.data() : nullptr;
}

bool HaJanelasAbertas()
{
    for (auto it = abertas().cbegin(); it != abertas().cend(); ++it)
        if (it.value() && it.value()->isVisible()) return true;
    if (QMdiArea* area = Janelas::AreaMdi())
        for (QMdiSubWindow* s : area->subWindowList())
            if (s->isVisible()) return true;
    return false;
}

QWidget* AbreJanela(const QString& nome, ModoJanela modo, const PreparaJanela& prepara,
                    int* resultado)
{
    if (modo != ModoJanela::Modal) {
        if (QWidget* w = JanelaAberta(nome)) {
            if (QMdiArea* area = Janelas::AreaMdi()) {
                for (QMdiSubWindow* s : area->subWindowList())
                    if (s->widget() == w) {
                        area->setActiveSubWindow(s);
                        s->showNormal();
                    }
            }
            w->window()->raise();
            w->activateWindow();
            return w;
        }
    }
    const auto f = fabricas().constFind(nome);
    if (f == fabricas().cend() || !f.value()) {
        MsgBox(TextoJanelaIndisponivel(nome), Botoes::Ok, Icone::Informacao);
        return nullptr;
    }
    QWidget* pai = modo == ModoJanela::Filha ? nullptr : QApplication::activeWindow();
    QWidget* w = f.value()(pai);
    if (!w) return nullptr;
    if (prepara) prepara(*w);
    switch (modo) {
    case ModoJanela::Modal: {
        auto* d = qobject_cast<QDialog*>(w);
        int r = 0;
        if (d) {
            r = Janelas::ExibeModal(*d);
        } else {
            w->setWindowModality(Qt::ApplicationModal);
            w->show();
        }
        if (resultado) *resultado = r;
        if (d) delete d;
        return nullptr;
    }
    case ModoJanela::Filha:
        w = Janelas::ExibeFilha(w);
        abertas()[nome] = w;
        return w;
    case ModoJanela::Separada:
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowFlag(Qt::Window, true);
        w->show();
        abertas()[nome] = w;
        return w;
    }
    return w;
}
