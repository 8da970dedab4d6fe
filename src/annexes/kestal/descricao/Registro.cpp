/*
 * Enters what the program's shared parts need to know of these annexes into the registry it is
 * handed: the Annex 38 and 42 tables, the column that links persons, a clean-up to run before the
 * Annex 42 refresh, a rule for the due list and the menu entries. Nothing touches a database while
 * registering; the clean-up is a stored function that gets its database when it is called. Names
 * come from the table descriptions, so the registry and the searches agree on them.
 */
#include "DescricaoAnexo38.h"
#include "DescricaoAnexo42.h"
#include "descriptions/Descricoes.h"
#include "platform/Banco.h"

using namespace Qt::StringLiterals;
using namespace TabelaAnexos;

// In the menu entries, indice is the place in the matrix, not the annex number. In "G" annex 38
// sits at 30 and annex 41 at 33, while in "R" place 33 holds annex 42; in "i" the two numbers
// agree. The "r23" entries hang under the submenu through pai, "R(23)", so moving that report
// entry means changing them as well. The designated initializers must follow the order in which
// the struct declares its fields, or the list does not compile.
void RegistraDescricoes_kestal(RegistroDescricoes& r)
{
    // Pointers are handed over, which holds because each description is a static inside its
    // function and outlives the registry's use of it. A table added to this group needs the same
    // lifetime.
    r.adicionaTabelas({&Descricao38::Tabela(), &Descricao38::Recibos(), &Descricao42::Unidades(),
                       &Descricao42::Responsaveis(), &Descricao42::Gestores()});
    // The court's managers of each unit, persons of the register.
    r.pessoas.append({42,
                      {.tabela = Descricao42::Responsaveis().nome,
                       .coluna = Descricao42::Responsaveis().coluna(2),
                       .refeitaNaReimportacao = true}});
    // The court's API tables are what the classification and person registers below
    // every annex read, refreshed at each start.
    r.antesDaSincronizacaoAnexo42.append([](const Banco& banco) {
        // Drops the links whose person is no longer registered: with persons 1 and 2, a link to 3
        // goes. The IS NOT NULL inside is needed, because 3 NOT IN (1, 2, NULL) is unknown in SQL
        // and one null id would keep every such link. A link with a null person stays for the same
        // reason, unless the register yields no id at all: NOT IN an empty list is true, and the
        // whole table is emptied.
        banco.executa(
            ComNomesAnexo42(u"DELETE FROM {responsaveis} WHERE {pessoa} NOT IN "
                            u"(SELECT idPessoa FROM Pessoa WHERE idPessoa IS NOT NULL)"_s));
    });
    // Sent by another system: never in the due-annexes list.
    r.regrasBimestre[23].listado = false;
    // Captions are the menus' own, byte for byte: the three menus do not always
    // word an annex alike.
    // clang-format off
    r.itensMenu += {
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 23, .legenda = u"Anexo 23 - Relação dos Projetos em Execução ou a Executar..."_s, .anexo = 23, .acao = Acao::Kestal, .permissoes = {u"P03"_s}, .releOrgao = true, .habilitacao = Habilitacao::Desligado},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 30, .legenda = u"Anexo 38 - Licitações/Dispensas/Inexigibilidades/SRP"_s, .anexo = 38, .acao = Acao::Kestal, .releOrgao = true, .habilitacao = Habilitacao::Posicao},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 32, .legenda = u"Anexo 40 - Situação do Controle Interno"_s, .anexo = 40, .acao = Acao::Kestal, .permissoes = {u"P03"_s}, .releOrgao = true, .habilitacao = Habilitacao::Posicao},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 33, .legenda = u"Anexo 41 - Precatório - Regime Especial de Pagamentos"_s, .anexo = 41, .acao = Acao::Kestal, .permissoes = {u"P03"_s}, .releOrgao = true, .habilitacao = Habilitacao::Posicao},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 34, .legenda = u"Anexo 42 - Unidades Administrativas - Estrutura/Dirigentes"_s, .anexo = 42, .acao = Acao::Kestal, .permissoes = {u"P03"_s}, .releOrgao = true, .habilitacao = Habilitacao::Posicao},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 23, .legenda = u"Anexo 23 - Projetos em Execução ou a Executar..."_s, .anexo = 23, .acao = Acao::Submenu, .permissoes = {u"P05"_s}, .habilitacao = Habilitacao::Desligado},
        {.menu = Menu::Relatorio, .matriz = u"r23"_s, .indice = 0, .legenda = u"Obra"_s, .anexo = 23, .pai = u"R(23)"_s, .acao = Acao::Aviso, .alvo = u"Preenchimento de informações do Anexo 23 pelo Kestal"_s},
        {.menu = Menu::Relatorio, .matriz = u"r23"_s, .indice = 1, .legenda = u"Obra,Contratos e Acompanhamentos"_s, .anexo = 23, .pai = u"R(23)"_s, .acao = Acao::Aviso, .alvo = u"Preenchimento de informações do Anexo 23 pelo Kestal"_s},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 30, .legenda = u"Anexo 38 - Licitacões/Dispensas/Inexigibilidades"_s, .anexo = 38, .acao = Acao::NaoDisponivel, .permissoes = {u"P05"_s}, .ativo = false, .habilitacao = Habilitacao::Posicao},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 32, .legenda = u"Anexo 40 - Comissão de Controle Interno..."_s, .anexo = 40, .acao = Acao::NaoDisponivel, .permissoes = {u"P05"_s}, .ativo = false, .habilitacao = Habilitacao::Posicao},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 33, .legenda = u"Anexo 42 - Unidades Administrativas - Estrutura/Dirigentes"_s, .anexo = 42, .acao = Acao::NaoDisponivel, .permissoes = {u"P05"_s}, .ativo = false, .habilitacao = Habilitacao::Posicao},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 23, .legenda = u"Anexo 23 - Relação dos Projetos em Execução ou a Executar..."_s, .anexo = 23, .acao = Acao::Aviso, .alvo = u"Preenchimento de informações do Anexo 23 pelo Kestal"_s, .permissoes = {u"P06"_s}, .habilitacao = Habilitacao::Desligado},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 38, .legenda = u"Anexo 38 - Licitacões/Dispensas/Inexigibilidades/SRP"_s, .anexo = 38, .acao = Acao::NaoDisponivel, .permissoes = {u"P06"_s}, .ativo = false},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 40, .legenda = u"Anexo 40 - Situação do Controle Interno"_s, .anexo = 40, .acao = Acao::Nada, .permissoes = {u"P06"_s}, .ativo = false, .habilitacao = Habilitacao::Intocado},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 41, .legenda = u"Anexo 41 - Precatórios - Regime Especial de Pagamentos"_s, .anexo = 41, .acao = Acao::NaoDisponivel, .permissoes = {u"P06"_s}, .habilitacao = Habilitacao::Desligado},
    };
    // clang-format on
}
