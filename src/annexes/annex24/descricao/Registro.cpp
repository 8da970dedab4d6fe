/*
 * Registers the annex's table, help context, menu items and report under number 24. The data-entry
 * item opens its window by name, so its target must equal the name given to RegistraJanela.
 */
#include "DescricaoAnexo24.h"
#include "descriptions/Descricoes.h"

using namespace Qt::StringLiterals;
using namespace TabelaAnexos;

void RegistraDescricoes_annex24(RegistroDescricoes& r)
{
    // The registry is handed a pointer, which stays valid because Tabela() returns a static
    // object.
    r.adicionaTabelas({&Descricao24::Tabela()});
    r.tabelaDoAnexo.insert(24, &Descricao24::Tabela());
    // The same help number stands in the window's own definition in TelaAnexo24; change both
    // together.
    r.contextosAjuda.insert(24, 10024);
    // Captions are the menus' own, byte for byte: the three menus do not always
    // word an annex alike.
    // clang-format off
    r.itensMenu += {
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 24, .legenda = u"Anexo 24 - Despesas do Poder &Legislativo..."_s, .anexo = 24, .acao = Acao::Janela, .alvo = u"frmAnexo24"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 24, .legenda = u"Anexo 24 - Despesas do Poder &Legislativo..."_s, .anexo = 24, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 24"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 24, .legenda = u"Anexo 24 - Despesas do Poder Legislativo..."_s, .anexo = 24, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
    };
    // clang-format on
    r.relatorios += {RelatorioDeModelo(24, u"Anexo 24"_s, u"Anexo24.rpt"_s)};
}
