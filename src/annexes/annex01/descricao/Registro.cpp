/*
 * Enters Annexes 01 and 02 in the registry that the caller passes in: their tables, the table that
 * answers for each annex number, the help context, the menu items and one report. Nothing is
 * opened or read here; the menu items carry window names and permissions as data. The two items
 * that open the revenue and expenditure entry also carry a rule, EntradaDaExecucao, to be asked
 * about a given body.
 */
#include "DescricaoAnexo01.h"
#include "descriptions/Descricoes.h"

using namespace Qt::StringLiterals;
using namespace TabelaAnexos;

namespace {

// The revenue and expense entry is the state government's and that of the bodies
// whose data folder begins with "P"; the others have it disabled.
std::optional<bool> EntradaDaExecucao(const OrgaoDoMenu& o)
{
    // The folder is compared with case: "GOVERNO" and "P01" pass on to nullopt, while "p01" or an
    // empty folder gives false. The nullopt is no "enabled": it leaves the matter undecided by
    // this rule, so the function never answers true.
    if (o.pastaDados != u"GOVERNO"_s && !o.pastaDados.startsWith(u'P')) return false;
    return std::nullopt;
}

} // namespace

// A submenu's children name their parent in .pai as matriz(indice): "G(0)" is the item with matriz
// "G" and indice 0, and "i(1)" the one with matriz "i" and indice 1. Changing a parent's matriz or
// indice means changing the children's .pai too.
void RegistraDescricoes_annex01(RegistroDescricoes& r)
{
    // The registry receives addresses, not copies, so the three tables must outlive it.
    r.adicionaTabelas({&Descricao01::Receita(), &Descricao01::Despesa(), &Descricao02::Despesa()});
    // Annex 1 has two tables but one entry under its number, the expenditure; the revenue is
    // reached through the list above.
    r.tabelaDoAnexo.insert(1, &Descricao01::Despesa());
    r.tabelaDoAnexo.insert(2, &Descricao02::Despesa());
    r.contextosAjuda.insert(1, 10001);
    // Captions are the menus' own, byte for byte: the three menus do not always
    // word an annex alike.
    // clang-format off
    r.itensMenu += {
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 0, .legenda = u"Anexo 01 - &Balanço Orçamentário"_s, .anexo = 1, .acao = Acao::Submenu, .permissoes = {u"P03"_s}, .habilitacao = Habilitacao::Ligado},
        {.menu = Menu::Entrada, .matriz = u"G1"_s, .indice = 0, .legenda = u"&Fontes de Recursos"_s, .anexo = 1, .pai = u"G(0)"_s, .acao = Acao::Janela, .alvo = u"frmCadFontes"_s, .modo = Modo::Separada, .permissoes = {u"P03"_s}, .habilitacao = Habilitacao::Ligado},
        {.menu = Menu::Entrada, .matriz = u"G1"_s, .indice = 1, .legenda = u"&Receita"_s, .anexo = 1, .pai = u"G(0)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo1R"_s, .permissoes = {u"P03"_s}, .regraOrgao = &EntradaDaExecucao},
        {.menu = Menu::Entrada, .matriz = u"G1"_s, .indice = 2, .legenda = u"Classificação Institucional - Informações do Anexo 42"_s, .anexo = 1, .pai = u"G(0)"_s, .acao = Acao::Janela, .alvo = u"frmCadInstitucional"_s, .modo = Modo::Separada, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"G1"_s, .indice = 3, .legenda = u"Cadastrar Programa e Projeto/Ação/Operações Especiais"_s, .anexo = 1, .pai = u"G(0)"_s, .acao = Acao::Janela, .alvo = u"FrmClassProgramatica"_s, .modo = Modo::Separada, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"G1"_s, .indice = 4, .legenda = u"&Despesa"_s, .anexo = 1, .pai = u"G(0)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo1D"_s, .permissoes = {u"P03"_s}, .regraOrgao = &EntradaDaExecucao},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 0, .legenda = u"Anexo 01 - &Balanço Orçamentário"_s, .anexo = 1, .acao = Acao::Submenu, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R1"_s, .indice = 0, .legenda = u"&Receita..."_s, .anexo = 1, .pai = u"R(0)"_s, .acao = Acao::Janela, .alvo = u"frmRelAnexo1R"_s, .modo = Modo::Separada, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R1"_s, .indice = 1, .legenda = u"&Despesa..."_s, .anexo = 1, .pai = u"R(0)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 01 (Despesa)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 1, .legenda = u"Anexo 01 - &Relatório da Execução Orçamentária"_s, .anexo = 1, .acao = Acao::Submenu, .permissoes = {u"P06"_s}, .habilitacao = Habilitacao::Ligado},
        {.menu = Menu::Importacao, .matriz = u"I1"_s, .indice = 0, .legenda = u"&Receita..."_s, .anexo = 1, .pai = u"i(1)"_s, .acao = Acao::Janela, .alvo = u"frmImpAnexo1R"_s, .modo = Modo::Modal, .permissoes = {u"P06"_s}, .habilitacao = Habilitacao::Ligado},
        {.menu = Menu::Importacao, .matriz = u"I1"_s, .indice = 1, .legenda = u"&Despesa..."_s, .anexo = 1, .pai = u"i(1)"_s, .acao = Acao::Janela, .alvo = u"frmImpAnexo1D"_s, .modo = Modo::Modal, .permissoes = {u"P06"_s}, .habilitacao = Habilitacao::Ligado},
    };
    // clang-format on
    r.relatorios += {RelatorioDeModelo(1, u"Anexo 01 (Despesa)"_s, u"Anexo1D.rpt"_s)};
}
