#include "HabilitaMenuAnexos.h"

#include "shell/MenuAnexos.h"
#include "shell/Sessao.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

void HabilitaMenuAnexos(QWidget& janelaPrincipal)
{
    for (const EstadoItemMenu& item : MenuAnexos::EstadosItens(SessaoAtual())) {
        QAction* acao = janelaPrincipal.findChild<QAction*>(item.nome);
        // A submenu may carry the name on the menu rather than on its action.
        if (!acao) {
            if (QMenu* menu = janelaPrincipal.findChild<QMenu*>(item.nome))
                acao = menu->menuAction();
        }
        if (acao) acao->setEnabled(item.habilitado);
    }
}
