#include "DescricaoAnexo27.h"
#include "descriptions/Descricoes.h"
#include "platform/Bimestre.h"

using namespace Qt::StringLiterals;
using namespace TabelaAnexos;

namespace {

// Due only in bimesters 03 and 06, and only for municipal bodies (data folder
// "PM..." longer than "PM") and two named folders.
bool Devido(const Bimestre& bimReferencia, const QString& pastaDados)
{
    if (!bimReferencia.fechaSemestre()) return false;
    return pastaDados == u"SMEDUTOLEB"_s || pastaDados == u"SMEVERIM"_s ||
           (pastaDados.startsWith(u"PM"_s) && pastaDados.size() > 2);
}

} // namespace

void RegistraDescricoes_annex27(RegistroDescricoes& r)
{
    using Descricao27::Cadastro;
    r.adicionaTabelas({&Descricao27::Tabela(Cadastro::Cargo),
                       &Descricao27::Tabela(Cadastro::Lotacao),
                       &Descricao27::Tabela(Cadastro::NivelFuncional), &Descricao27::Pessoal(),
                       &Descricao27::Folha()});
    r.tabelaDoAnexo.insert(27, &Descricao27::Pessoal());
    r.contextosAjuda.insert(27, 10027);
    r.regrasBimestre[27] = {.devido = &Devido, .seOcorreu = true};
    // Captions are the menus' own, byte for byte: the three menus do not always
    // word an annex alike.
    // clang-format off
    r.itensMenu += {
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 27, .legenda = u"Anexo 27 - Informações do FUNDEB"_s, .anexo = 27, .acao = Acao::Submenu, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"G26"_s, .indice = 0, .legenda = u"Cad. de Pessoal do Magistério (60%) ..."_s, .anexo = 27, .pai = u"G(27)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo27Pessoal"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"G26"_s, .indice = 1, .legenda = u"Folha do Bimestre ..."_s, .anexo = 27, .pai = u"G(27)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo27"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"G26"_s, .indice = 2, .legenda = u"-"_s, .anexo = 27, .pai = u"G(27)"_s, .acao = Acao::Separador},
        {.menu = Menu::Entrada, .matriz = u"G26"_s, .indice = 3, .legenda = u"Cadastro de Cargos ..."_s, .anexo = 27, .pai = u"G(27)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo27Cargo"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"G26"_s, .indice = 4, .legenda = u"Cadastro de Lotação ..."_s, .anexo = 27, .pai = u"G(27)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo27Lotacao"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"G26"_s, .indice = 5, .legenda = u"Cadastro de Nível Funcional ..."_s, .anexo = 27, .pai = u"G(27)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo27NivelFuncional"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 27, .legenda = u"Anexo 27 - Informações do FUNDEB..."_s, .anexo = 27, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 27"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 27, .legenda = u"Anexo 27 - &Informações do FUNDEB..."_s, .anexo = 27, .acao = Acao::Janela, .alvo = u"frmImpAnexo27Pessoal"_s, .modo = Modo::Modal, .permissoes = {u"P06"_s}},
    };
    // clang-format on
    r.relatorios += {RelatorioDeModelo(27, u"Anexo 27"_s, u"Anexo27c.rpt"_s)};
    // The code registers are kept per period, the fixed tables are not.
    const Descricao27::Nomes& n = Descricao27::Nome();
    for (const QString* t : {&n.cargo, &n.nivel, &n.lotacao})
        r.tabelasConsulta.append({*t, n.periodo});
    for (const QString* t : {&n.ingresso, &n.afastamento, &n.tipoCargo, &n.grau})
        r.tabelasConsulta.append({*t});
}
