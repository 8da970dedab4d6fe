/*
 * Registers the tables, catalogues, person references, menu items and reports of Annexes 15 and 16
 * in the description registry. Menu items name their windows by text, so those names must match
 * the ones the windows are registered under. The import items carry no target, only the annex
 * number. Annex 16 has two report templates, and a periodicity that starts with S decides between
 * them.
 */
#include "DescricaoAnexos15e16.h"
#include "descriptions/Descricoes.h"

using namespace Qt::StringLiterals;
using namespace TabelaAnexos;

void RegistraDescricoes_annexes15and16(RegistroDescricoes& r)
{
    // The registry receives addresses, which stay valid because the descriptions are
    // function-local statics.
    r.adicionaTabelas({&Descricao15::Movimento(), &Descricao15::Entes(), &Descricao16::Tabela()});
    // Annex 15 has two tables, but its number leads to the movement, not to the member entities.
    r.tabelaDoAnexo.insert(15, &Descricao15::Movimento());
    r.tabelaDoAnexo.insert(16, &Descricao16::Tabela());
    // The help context is 10000 plus the annex number: 10015 and 10016.
    for (int n : {15, 16})
        r.contextosAjuda.insert(n, 10000 + n);
    // Set for Annex 16 only; Annex 15 gets no such rule here.
    r.regrasBimestre[16].seOcorreu = true;
    r.adicionaCatalogos({&Descricao15::Catalogo(), &Descricao16::Catalogo()});
    // Annex 15 refers to persons in two places, the entity rows and the second key of the
    // movement, so each gets its own entry.
    r.pessoas.append({15,
                      {Descricao15::Entes().nome,
                       Descricao15::Entes().coluna(0),
                       {},
                       QStringLiteral("Anexo 15 Consórcio Público (Pessoa Relacionada); ")}});
    // The consortium a member's rows of the statement belong to.
    r.pessoas.append({15, {Descricao15::Movimento().nome, Descricao15::Movimento().chaves.at(1)}});
    // Captions are the menus' own, byte for byte: the three menus do not always
    // word an annex alike.
    // clang-format off
    r.itensMenu += {
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 14, .legenda = u"Anexo 15 - Dem. da Despesa com &Pessoal..."_s, .anexo = 15, .acao = Acao::Janela, .alvo = u"frmAnexo15"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 15, .legenda = u"Anexo 16 - Dem. da Dívida Consolidada Líquida..."_s, .anexo = 16, .acao = Acao::Janela, .alvo = u"frmAnexo16"_s, .permissoes = {u"P03"_s}, .variante = Variante::MenuSimplificado, .alvoVariante = u"frmAnexo16mn"_s, .releOrgao = true},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 14, .legenda = u"Anexo 15 - Demonstrativo da Despesa com &Pessoal..."_s, .anexo = 15, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 15"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 15, .legenda = u"Anexo 16 - Dem. da Dívida Consolidada Líquida"_s, .anexo = 16, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 16"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 15, .legenda = u"Anexo 15 - Dem. da Despesa com Pessoal..."_s, .anexo = 15, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 16, .legenda = u"Anexo 16 - Dem. da Dívida Consolidade Líquida..."_s, .anexo = 16, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
    };
    // clang-format on
    // Annex 16's report asks for a registered body, though its template follows
    // the periodicity alone.
    r.relatorios += {
        RelatorioDeModelo(15, u"Anexo 15"_s, u"Anexo15.rpt"_s),
        RelatorioEntre(
            16, u"Anexo 16"_s, u"Anexo16S.rpt"_s, u"Anexo16Q.rpt"_s,
            [](const DadosOrgaoRelatorio& o) { return o.periodicidade.startsWith(u'S'); },
            RelatorioAnexo::TipoMenu),
    };
}
