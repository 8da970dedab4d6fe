/*
 * Describes annex 12 to the shared registry: its tables, catalogues, help context, menu entries
 * and two report layouts. The entries refer to the window by name, so that name must stay equal to
 * the one under which the window is registered.
 */
#include "DescricaoAnexo12.h"
#include "descriptions/Descricoes.h"

using namespace Qt::StringLiterals;
using namespace TabelaAnexos;

void RegistraDescricoes_annex12(RegistroDescricoes& r)
{
    // The registry receives addresses; they stay valid because each accessor returns a static
    // object.
    r.adicionaTabelas({&Descricao12::Movimento(), &Descricao12::Controle(6),
                       &Descricao12::Controle(7), &Descricao12::Controle(8)});
    r.adicionaCatalogos({&Descricao12::Catalogo(false), &Descricao12::Catalogo(true)});
    r.tabelaDoAnexo.insert(12, &Descricao12::Movimento());
    // The window's constructor passes the same help number.
    r.contextosAjuda.insert(12, 10012);
    // Captions are the menus' own, byte for byte: the three menus do not always
    // word an annex alike.
    // clang-format off
    r.itensMenu += {
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 11, .legenda = u"Anexo 12 - Dem. da Rec. de Impostos e das Desp. Próprias com &Saúde..."_s, .anexo = 12, .acao = Acao::Janela, .alvo = u"frmAnexo12"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 11, .legenda = u"Anexo 12 - Dem. da Rec. de Impostos e das Desp. Próprias com &Saúde..."_s, .anexo = 12, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 12"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 12, .legenda = u"Anexo 12 - Dem. da Rec. de Impostos e das Desp. Próprias com Saúde..."_s, .anexo = 12, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
    };
    // clang-format on
    const auto escolhe = [](const DadosOrgaoRelatorio& o) { return o.codigo.startsWith(u'P'); };
    // The choice between the two layouts rests only on whether the organ code begins with P.
    r.relatorios +=
        {RelatorioEntre(12, u"Anexo 12"_s, u"Anexo12Mun.rpt"_s, u"Anexo12.rpt"_s, escolhe)};
}
