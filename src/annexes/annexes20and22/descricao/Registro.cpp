#include "DescricoesAnexos20e22.h"
#include "descriptions/Descricoes.h"

using namespace Qt::StringLiterals;
using namespace TabelaAnexos;

void RegistraDescricoes_annexes20and22(RegistroDescricoes& r)
{
    r.adicionaTabelas({&Descricao20::Saldos(), &Descricao20::Relatorio(), &Descricao22::Tabela()});
    // The Annex 20 summary keeps its rows in the table numbered 22 and the Annex 22
    // statement in the one numbered 20: the two names cross.
    r.tabelaDoAnexo.insert(20, &Descricao20::Saldos());
    r.tabelaDoAnexo.insert(22, &Descricao22::Tabela());
    for (int n : {20, 22})
        r.contextosAjuda.insert(n, 10000 + n);
    r.regrasBimestre[20].seOcorreu = true;
    r.adicionaCatalogos({&Descricao22::Catalogo()});
    // Captions are the menus' own, byte for byte: the three menus do not always
    // word an annex alike.
    // clang-format off
    r.itensMenu += {
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 19, .legenda = u"Anexo 20 - Relatório Resumido da Execução Orçamentária..."_s, .anexo = 20, .acao = Acao::Janela, .alvo = u"frmAnexo22a"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 21, .legenda = u"Anexo 22 - Relatório de Gestão Fiscal - Demonstrativo dos &Limites..."_s, .anexo = 22, .acao = Acao::Janela, .alvo = u"frmAnexo22b"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 19, .legenda = u"Anexo 20 - Relatório Resumido da Execução Orçamentária..."_s, .anexo = 20, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 20"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 21, .legenda = u"Anexo 22 - Relatório de Gestão Fiscal - Demonstrativo dos &Limites..."_s, .anexo = 22, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 22"_s, .permissoes = {u"P05"_s}},
    };
    // clang-format on
    r.relatorios += {RelatorioDeModelo(20, u"Anexo 20"_s, u"Anexo20.rpt"_s),
                     RelatorioDeModelo(22, u"Anexo 22"_s, u"Anexo22.rpt"_s)};
}
