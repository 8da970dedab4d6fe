/*
 * Enters Annexes 21, 25 and 26 in the description registry: their tables, help contexts, period
 * rules, menu items, reports and the steps that bring an older database up to date. The entries
 * refer to one another by text and number, so a change to one often needs its partner changed too.
 * Names of tables and columns are taken from the descriptions, while captions and targets are
 * written out here.
 */
#include "DescricaoAnexo21.h"
#include "DescricaoAnexo25.h"
#include "DescricaoAnexo26.h"
#include "descriptions/Descricoes.h"

using namespace Qt::StringLiterals;
using namespace TabelaAnexos;

// The texts that tie the entries together are compared nowhere here. A report item's target is
// "Relatório - " followed by the title given to RelatorioDeModelo, as in "Relatório - Anexo 21
// (Aditivos)". A window item's target is the name under which RegistraJanelasRegistros registers
// the window. A submenu's children name their parent by matrix and index: "R(20)" is the Annex 21
// item of the report menu, whose index is 20 and not 21, while the import menu does use 21.
void RegistraDescricoes_registers(RegistroDescricoes& r)
{
    // The registry receives addresses, which stay valid because each description is a static
    // object inside its function. Parents stand before their children.
    r.adicionaTabelas({&Descricao21::Tabela(Descricao21::Nivel::Convenio),
                       &Descricao21::Tabela(Descricao21::Nivel::Aditivo),
                       &Descricao21::Tabela(Descricao21::Nivel::Execucao),
                       &Descricao25::Tabela(Descricao25::Nivel::Concessao),
                       &Descricao25::Tabela(Descricao25::Nivel::Prestacao), &Descricao26::Conta(),
                       &Descricao26::Responsavel()});
    // An annex has several tables but one entry here, the parent level: agreements, advances and
    // accounts. Amendments, executions, accountings and responsible persons are reached through
    // the full list above.
    r.tabelaDoAnexo.insert(21, &Descricao21::Tabela(Descricao21::Nivel::Convenio));
    r.tabelaDoAnexo.insert(25, &Descricao25::Tabela(Descricao25::Nivel::Concessao));
    r.tabelaDoAnexo.insert(26, &Descricao26::Conta());
    // Annex 21 gets the context 10021, the number that frmAnexo21 also passes as its own help
    // context, so the two have to change together.
    for (int n : {21, 25, 26})
        r.contextosAjuda.insert(n, 10000 + n);
    // Annex 26 is left out, so this function sets no such rule for it. The index operator creates
    // the annex's entry when there is none yet.
    for (int n : {21, 25})
        r.regrasBimestre[n].seOcorreu = true;
    // Tells where Annex 26 refers to a person: the column Pessoa_idPessoa of the responsible
    // persons' table, since the account itself no longer has that column. The text is the label of
    // this use.
    r.pessoas.append({26,
                      {Descricao26::Responsavel().nome,
                       Descricao26::Responsavel().coluna(0),
                       {},
                       QStringLiteral("Anexo 26 Contas Bancárias (Pessoa Responsável); ")}});
    // Captions are the menus' own, byte for byte: the three menus do not always
    // word an annex alike.
    // clang-format off
    r.itensMenu += {
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 20, .legenda = u"Anexo 21 - Relação de Transf. &Voluntárias de Recursos a Terceiros ..."_s, .anexo = 21, .acao = Acao::Janela, .alvo = u"frmAnexo21"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 25, .legenda = u"Anexo 25 - &Relação de Concessões/Prestação de Contas Suprimento de Fundos..."_s, .anexo = 25, .acao = Acao::Janela, .alvo = u"frmAnexo25"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 26, .legenda = u"Anexo 26 - Cadastro de Contas Correntes..."_s, .anexo = 26, .acao = Acao::Janela, .alvo = u"frmAnexo26"_s, .modo = Modo::Separada, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 20, .legenda = u"Anexo 21 - Relação de Transf. &Voluntárias de Recursos a Terceiros"_s, .anexo = 21, .acao = Acao::Submenu, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R21"_s, .indice = 0, .legenda = u"Relação de &Convênios Firmados..."_s, .anexo = 21, .pai = u"R(20)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 21 (Convênios Firmados)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R21"_s, .indice = 1, .legenda = u"Relação de &Aditivos..."_s, .anexo = 21, .pai = u"R(20)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 21 (Aditivos)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R21"_s, .indice = 2, .legenda = u"Relação de &Execução/Prestação de Contas"_s, .anexo = 21, .pai = u"R(20)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 21 (Execução)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 25, .legenda = u"Anexo 25 - &Relação de Concessões/Prestação de Contas Suprimento de Fundos"_s, .anexo = 25, .acao = Acao::Submenu, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"r20"_s, .indice = 0, .legenda = u"Relação dos &Suprimentos de Fundos..."_s, .anexo = 25, .pai = u"R(25)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 25 (Suprimento de Fundos)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"r20"_s, .indice = 1, .legenda = u"&Prestação de Contas..."_s, .anexo = 25, .pai = u"R(25)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 25 (Prestação de Contas)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 26, .legenda = u"Anexo 26 - Cadastro de Contas Correntes..."_s, .anexo = 26, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 26"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 21, .legenda = u"Anexo 21 - Relação de Transf.Voluntárias de Recursos a Terceiros..."_s, .anexo = 21, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 25, .legenda = u"Anexo 25 - &Suprimento de Fundos..."_s, .anexo = 25, .acao = Acao::Janela, .alvo = u"frmImpAnexo25"_s, .modo = Modo::Modal, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 26, .legenda = u"Anexo 26 - Cadastro de Contas Correntes..."_s, .anexo = 26, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
    };
    // clang-format on
    r.relatorios += {
        RelatorioDeModelo(21, u"Anexo 21 (Convênios Firmados)"_s, u"Anexo21.rpt"_s),
        RelatorioDeModelo(21, u"Anexo 21 (Aditivos)"_s, u"Anexo21A.rpt"_s),
        RelatorioDeModelo(21, u"Anexo 21 (Execução)"_s, u"Anexo21E.rpt"_s),
        RelatorioDeModelo(25, u"Anexo 25 (Suprimento de Fundos)"_s, u"Anexo25.rpt"_s),
        RelatorioDeModelo(25, u"Anexo 25 (Prestação de Contas)"_s, u"Anexo25P.rpt"_s),
        RelatorioDeModelo(26, u"Anexo 26"_s, u"Anexo26.rpt"_s),
    };
    // Registers: their rows of every period go into the submission file.
    r.prefixosRegistro << u"tabAnexo21"_s << u"tabAnexo26"_s;
    // The accounts named their person themselves before the responsible persons had
    // a table of their own: the updater carries the column into that table and drops it.
    r.evolucao.colunasLevadas << Descricao26::Conta().nome + u'.' +
                                     Descricao26::Responsavel().coluna(0);
    // Goes with the carried column above, tabAnexo26ContaBancaria.Pessoa_idPessoa: a database that
    // still has that column may lack this table, which is where its values go.
    r.evolucao.tabelasAcrescentadas << Descricao26::Responsavel().nome;
    // The legal bases are listed by name alone, having no description among the tables registered
    // above.
    r.tabelasConsulta.append({Descricao25::TabelaBaseLegal()});
}
