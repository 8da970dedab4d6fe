#pragma once

#include "shell/TabelaAnexos.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;

// The program's one main window: MDI frame, menus under the permission
// checks, status bar and the exit sequence.
class frmMenu : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMenu(QWidget* pai = nullptr);
    ~frmMenu() override;

    // The one main window; made (and its Load run) on first use.
    static frmMenu* instancia();
    static bool existe();

    // Menu item by array and index ("G", 5), or null when the index has no item.
    QAction* item(const QString& matriz, int indice) const;

    // Status bar panels 1 (program folder) and 2 ("Usuário: " + name).
    void definePainelPasta(const QString& texto);
    void definePainelUsuario(const QString& texto);
    QString painel(int n) const;

    // Caption as rebuilt at every activation.
    static QString Legenda();
    // Rebuilds the caption now: body and period may have changed without the
    // window being activated again (login, a modal window of a menu item).
    void AtualizaLegenda();

    // Chooses an item as the user would (tests use it).
    void escolhe(const QString& matriz, int indice);
    // Opening of a submenu: runs its parent item's check.
    void abreSubmenu(const QString& matriz, int indice);

    // Load: shows the login window. Runs once, when the window is first shown.
    void Load();
    // Logoff: no user is current, the login window opens again.
    void EfetuaLogoff();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Closes every window opened from here, the child windows and those of their
    // own, each through its question; false when one stays open.
    bool fechaJanelas();
    struct Item;
    void montaMenus();
    QAction* adiciona(QMenu* menu, const QString& matriz, int indice, const QString& legenda);
    QMenu* adicionaSubmenu(QMenu* menu, const QString& matriz, int indice, const QString& legenda,
                           const QStringList& permissoes);
    static QString NomeMenu(TabelaAnexos::Menu menu);
    void executaItem(const TabelaAnexos::Item& item);
    bool antesDaJanela(const TabelaAnexos::Item& item);
    void executa(const QString& matriz, int indice);
    void acaoArquivo(int i);
    void acaoUtilitario(int i);
    void acaoAjuda(int i);
    void relatorio(const QString& titulo);
    void importacaoGenerica(int anexo, const QString& titulo = {});
    bool logado() const;

    QMdiArea* m_area = nullptr;
    QLabel* m_paineis[7] = {};
    bool m_carregado = false;
    bool m_saindo = false;
};
