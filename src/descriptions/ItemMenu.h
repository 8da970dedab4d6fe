#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

// An item of the annex menus: the entry ("Registrar Informações"), report
// ("Relatórios") and import ("Importação de Dados") menus. Each annex folder
// registers its own items with its description; shell/TabelaAnexos.h gathers
// them in menu order.
namespace TabelaAnexos {

enum class Menu { Entrada, Relatorio, Importacao };

enum class Acao {
    Nada,    // a submenu's parent chosen from code, or an item that opens nothing
    Submenu, // opens a submenu (opening it checks the permissions)
    Separador,
    Janela,             // opens the window `alvo` (or the variant's) as `modo` says
    Relatorio,          // the report window with the title `alvo`
    ImportacaoGenerica, // the generic import of layout `indice`, titled `alvo` when given
    ImportacaoPropria,  // the window `alvo` (modal), after the annex's own notices and checks
    Kestal,             // "Esse Anexo deve ser informado pelo Kestal"
    Aviso,              // a notice, the text `alvo`
    NaoDisponivel,      // "Não disponível"
    Layouts,            // where the import layouts are published
};

enum class Modo { Filha, Separada, Modal };

// Which bodies open the other window of an item.
enum class Variante {
    Nenhuma,
    EsferaEstadual,   // the state sphere ("E")
    MenuSimplificado, // a menu type other than full ("A", "F" or none)
};

// How the menu enabling (shell/MenuAnexos) sets an item from the due flags of
// the open bimester.
enum class Habilitacao {
    Padrao,    // an item of a menu's own row follows its annex's due flag; a
               // submenu's item and an item of no annex keep their state
    Posicao,   // follows the due flag numbered as its index, as the menus always
               // had it for the items that came to stand where another annex's did
    Ligado,    // always enabled
    Desligado, // always disabled
    Intocado,  // keeps the state the menu was built with
};

// What the menu enabling knows of the body besides the due flags.
struct OrgaoDoMenu
{
    QString pastaDados;     // the body's data folder ("PMNATAL", "GOVERNO")
    bool sociedade = false; // a company governed by the companies act
};

struct Item
{
    Menu menu = Menu::Entrada;
    QString matriz{};  // the item's array, as the menus name it ("G", "R14", "i")
    int indice = 0;    // its index in the array
    QString legenda{}; // "-" for a separator
    int anexo = 0;     // 0: an item of no single annex (the submission file, layouts)
    QString pai{};     // the submenu holding it ("G(0)"); empty: the menu itself
    Acao acao = Acao::Nada;
    QString alvo{};
    Modo modo = Modo::Filha;
    QStringList permissoes{}; // checked in order before the action (the submenu's on opening)
    Variante variante = Variante::Nenhuma;
    QString alvoVariante{};
    bool releOrgao = false; // the body's row is read again before the item runs
    bool ativo = true;      // enabled when the menu is built
    Habilitacao habilitacao = Habilitacao::Padrao;
    // A rule of the body, applied after the flag: enabled, disabled, or nothing
    // (left as the flag set it).
    std::optional<bool> (*regraOrgao)(const OrgaoDoMenu&) = nullptr;

    QString nome() const { return NomeItem(matriz, indice); }
    static QString NomeItem(const QString& matriz, int indice)
    {
        return QStringLiteral("%1(%2)").arg(matriz).arg(indice);
    }
};

} // namespace TabelaAnexos
