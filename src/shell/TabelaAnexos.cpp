#include "TabelaAnexos.h"

#include "descriptions/Descricoes.h"

#include <QHash>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace TabelaAnexos {

namespace {

// Where an item stands in its menu: a top item by its index, a submenu's item
// right after its parent ("G(27)"), by its own index.
std::tuple<int, int, int> Posicao(const Item& i)
{
    if (i.pai.isEmpty()) return {int(i.menu), i.indice, -1};
    const qsizetype abre = i.pai.indexOf(u'(');
    return {int(i.menu), i.pai.mid(abre + 1, i.pai.size() - abre - 2).toInt(), i.indice};
}

// The items of no single annex: the submission file, the person register's
// import and where the import layouts are published.
QVector<Item> ItensProprios()
{
    // clang-format off
    return {
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 35, .legenda = u"-"_s, .acao = Acao::Separador, .habilitacao = Habilitacao::Posicao},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 36, .legenda = u"Gerar Arquivo para o &ZEL..."_s, .acao = Acao::Janela, .alvo = u"frmGerarDisquete"_s, .modo = Modo::Modal, .permissoes = {u"P03"_s, u"P04"_s}, .releOrgao = true, .habilitacao = Habilitacao::Ligado},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 42, .legenda = u"Cadastro de Pessoa ..."_s, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 97, .legenda = u"&Layouts de Importação..."_s, .acao = Acao::Layouts, .permissoes = {u"P06"_s}},
    };
    // clang-format on
}

} // namespace

const QVector<Item>& Itens()
{
    static const QVector<Item> itens = [] {
        QVector<Item> r = ItensProprios() + DescricoesRegistradas().itensMenu;
        std::stable_sort(r.begin(), r.end(),
                         [](const Item& a, const Item& b) { return Posicao(a) < Posicao(b); });
        return r;
    }();
    return itens;
}

const Item* Procura(const QString& matriz, int indice)
{
    static const QHash<QString, const Item*> porNome = [] {
        QHash<QString, const Item*> h;
        for (const Item& i : Itens())
            h.insert(i.nome(), &i);
        return h;
    }();
    return porNome.value(Item::NomeItem(matriz, indice), nullptr);
}

QVector<const Item*> ItensDoAnexo(int anexo, Menu menu)
{
    QVector<const Item*> r;
    for (const Item& i : Itens())
        if (i.anexo == anexo && i.menu == menu) r << &i;
    return r;
}

QString JanelaDoItem(const Item& item, const QString& esfera, const QVariant& tipoMenu)
{
    switch (item.variante) {
    case Variante::Nenhuma:
        break;
    case Variante::EsferaEstadual:
        if (esfera == QLatin1String("E")) return item.alvoVariante;
        break;
    case Variante::MenuSimplificado: {
        const QString t = tipoMenu.toString();
        const bool plena = tipoMenu.isNull() || t == QLatin1String("A") || t == QLatin1String("F");
        if (!plena) return item.alvoVariante;
        break;
    }
    }
    return item.alvo;
}

} // namespace TabelaAnexos
