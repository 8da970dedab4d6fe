/*
 * Tells the rest of the program about annex 28: its tables, help context, menu items, reports and
 * the tables a new exercise may take over. The entries refer to one another by text and number, so
 * a name changed here must be changed where it is matched: the input item's target frmAnexo28 is
 * the name the window is registered under, and the three report items name R(28), the submenu, as
 * their parent.
 */
#include "DescricaoAnexo28.h"
#include "descriptions/Descricoes.h"
#include "platform/Bimestre.h"

using namespace Qt::StringLiterals;
using namespace TabelaAnexos;

void RegistraDescricoes_annex28(RegistroDescricoes& r)
{
    // Addresses are stored, not copies; they stay valid because each description is a function
    // static.
    r.adicionaTabelas({&Descricao28::Aquisicoes(), &Descricao28::Locacoes(),
                       &Descricao28::Cessoes(), &Descricao28::Veiculos()});
    // Of the four tables, the vehicles' stands for the annex as a whole.
    r.tabelaDoAnexo.insert(28, &Descricao28::Veiculos());
    // The same number the window gives as its own help context.
    r.contextosAjuda.insert(28, 10028);
    // Captions are the menus' own, byte for byte: the three menus do not always
    // word an annex alike.
    // clang-format off
    r.itensMenu += {
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 28, .legenda = u"Anexo 28 - Relação de Veículos Automotores"_s, .anexo = 28, .acao = Acao::Janela, .alvo = u"frmAnexo28"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 28, .legenda = u"Anexo 28 - Relação de &Veículos Automotores"_s, .anexo = 28, .acao = Acao::Submenu, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R28"_s, .indice = 0, .legenda = u"Aquisição de Veículos"_s, .anexo = 28, .pai = u"R(28)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 28(Aquisição)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R28"_s, .indice = 1, .legenda = u"Cessão de Veículos"_s, .anexo = 28, .pai = u"R(28)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 28(Cessão)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R28"_s, .indice = 2, .legenda = u"Locação de Veículos"_s, .anexo = 28, .pai = u"R(28)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 28(Locação)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 28, .legenda = u"Anexo 28 - Relação de Veículos Automotores..."_s, .anexo = 28, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
    };
    // clang-format on
    // The vehicle reports always show the open period.
    for (const auto& par : {std::pair{u"Anexo 28(Aquisição)"_s, u"Anexo28Aquisicao.rpt"_s},
                            std::pair{u"Anexo 28(Cessão)"_s, u"Anexo28Cessao.rpt"_s},
                            std::pair{u"Anexo 28(Locação)"_s, u"Anexo28Locacao.rpt"_s}}) {
        // Copied out of the pair so that the closure below owns its text; the pair is gone once
        // the loop ends.
        const QString modelo = par.second;
        r.relatorios.append(
            {28,
             par.first,
             {modelo},
             0,
             [modelo](const QString&, const Bimestre& P, const DadosOrgaoRelatorio&) {
                 // The first and third arguments are ignored: the model is fixed for each report,
                 // and the selection is the key of the period passed in.
                 return EscolhaRelatorio{.modelo = modelo, .selecao = P.chave()};
             }});
    }
    // A new exercise may take the vehicles and their movements from the previous year's body.
    r.tabelasDoAnoAnterior << &Descricao28::Aquisicoes() << &Descricao28::Cessoes()
                           << &Descricao28::Locacoes() << &Descricao28::Veiculos();
}
