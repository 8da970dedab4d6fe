/*
 * Enters Annex 11 in the description registry: its table and catalogues, help context, menu items
 * and report. The tables are handed over by address, which holds because they are statics of
 * Descricao11. The window names in the entry menu must be the ones RegistraJanelasAnexo11
 * registers.
 */
#include "DescricaoAnexo11.h"
#include "descriptions/Descricoes.h"

using namespace Qt::StringLiterals;
using namespace TabelaAnexos;

void RegistraDescricoes_annex11(RegistroDescricoes& r)
{
    r.adicionaTabelas({&Descricao11::Movimento()});
    r.adicionaCatalogos({&Descricao11::CatalogoEstadual(), &Descricao11::CatalogoMunicipal(),
                         &Descricao11::CatalogoMunicipalOutros()});
    r.tabelaDoAnexo.insert(11, &Descricao11::Movimento());
    // The annex's windows pass the same 10011 as their ajuda, so the two change together.
    r.contextosAjuda.insert(11, 10011);
    // Captions are the menus' own, byte for byte: the three menus do not always
    // word an annex alike.
    // clang-format off
    r.itensMenu += {
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 10, .legenda = u"Anexo 11 - Demonstrativo das Receitas e Despesas com Manutenção e Desenvolvimento do Ensino – MDE..."_s, .anexo = 11, .acao = Acao::Janela, .alvo = u"frmAnexo11_mun"_s, .permissoes = {u"P03"_s}, .variante = Variante::EsferaEstadual, .alvoVariante = u"frmAnexo11_Gov"_s, .releOrgao = true},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 10, .legenda = u"Anexo 11 - Dem. das Receitas e Despesas c/ MD&E..."_s, .anexo = 11, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 11"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 11, .legenda = u"Anexo 11 - Dem. das Receitas e Despesas c/ MDE..."_s, .anexo = 11, .acao = Acao::ImportacaoGenerica, .alvo = u"Anexo 11 - Dem. das Receitas e Despesas c/ MDE"_s, .permissoes = {u"P06"_s}},
    };
    // clang-format on
    const auto escolhe = [](const DadosOrgaoRelatorio& o) { return o.codigo.startsWith(u'G'); };
    // The report is chosen by the first letter of the body's code, whereas the menu item above
    // chooses its window by the sphere.
    r.relatorios +=
        {RelatorioEntre(11, u"Anexo 11"_s, u"Anexo11est.rpt"_s, u"Anexo11.rpt"_s, escolhe)};
}
