/*
 * Fills a shared registry with what the program needs to know about the statement annexes 2 to 10,
 * 17 to 19, 29 to 37 and 39: their tables, line catalogues, help pages, bimester rules, menu items
 * and reports. The one entry point outside the anonymous namespace takes the registry by reference
 * and adds to it, and a local helper then adds one report entry for each annex. Tables and
 * catalogues go in as pointers to objects owned by the description namespaces, while the reports
 * carry stored functions that run later, once a bimester and a body are known. The annex number
 * ties the parts together, so a new annex has to be entered in several of these lists.
 */
#include "DescricaoAnexo03.h"
#include "DescricaoAnexo04.h"
#include "DescricaoAnexo06.h"
#include "DescricaoAnexo39.h"
#include "DescricoesAnexos17a19.h"
#include "DescricoesDemonstrativos.h"
#include "DescricoesMetas.h"
#include "RelatorioAnexo03.h"
#include "descriptions/Descricoes.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"

using namespace Qt::StringLiterals;
using namespace TabelaAnexos;

namespace {

// Appends one report entry for each of the 22 annexes on the report menu. Most need just a number,
// a key and a template; annexes 3, 4, 5 and 17 need a function that decides something when the
// report is asked for. It reads nothing that the caller has put in the registry, so its place in
// the registration order is free.
void relatorios(RegistroDescricoes& r)
{
    // Pads the number to two digits with zeros, so 4 gives "Anexo 04" and 17 gives "Anexo 17". The
    // targets of the report menu items further down end in this same text, so the two spellings
    // have to be kept in step.
    const auto chave = [](int n) { return u"Anexo %1"_s.arg(n, 2, 10, QLatin1Char('0')); };
    // For annexes whose report depends on nothing but a fixed template. The registry is captured
    // by reference, which holds because this lambda is called only while the function runs and is
    // never stored.
    const auto deModelo = [&r, chave](int n, const QString& modelo) {
        r.relatorios.append(RelatorioDeModelo(n, chave(n), modelo));
    };
    // The month columns of Annex 03 are those of the open period, whatever the
    // bimester chosen.
    r.relatorios.append({3,
                         u"Anexo 03"_s,
                         {u"Anexo03.rpt"_s},
                         RelatorioAnexo::Esfera,
                         [](const QString&, const Bimestre& P, const DadosOrgaoRelatorio& o) {
                             // The first parameter, the chosen bimester, is left unnamed because
                             // it is not used: the selection comes from the period object instead.
                             // The other bimester-dependent entries below do the opposite,
                             // selecting by the text and ignoring the object.
                             EscolhaRelatorio e{.modelo = u"Anexo03.rpt"_s, .selecao = P.chave()};
                             // This function is stored in the result and runs after the enclosing
                             // one has returned, so it must own what it needs. The period and the
                             // body's sphere are therefore captured by copy; capturing by
                             // reference would leave it pointing at parameters that may be gone.
                             // The database is not captured but handed in when the preparation
                             // runs.
                             e.prepara = [P, esfera = o.esfera](const Banco& banco) {
                                 // The preparation has to come before the values are built, since
                                 // it is what returns the column names. Their order in the list
                                 // decides which template value each one becomes.
                                 const QStringList nomes =
                                     PreparaRelatorioAnexo03(banco, P, esfera);
                                 ValoresRelatorio v;
                                 // The template's values count from 1 and the list from 0, hence
                                 // the k - 1: the first name, at(0), becomes "for_m1" and the
                                 // second "for_m2". The number of values follows the list, so an
                                 // empty list gives no values at all rather than blank ones.
                                 for (int k = 1; k <= nomes.size(); ++k)
                                     v.insert(u"for_m%1"_s.arg(k), nomes.at(k - 1));
                                 return v;
                             };
                             // The message that belongs to the preparation step above. The entries
                             // for annexes 4 and 5 set neither, as they have nothing to prepare.
                             e.falhaPreparo = u"Erro ao tentar Carregar temp. anexo 03."_s;
                             return e;
                         }});
    // The chosen bimester also under a name of the template's own.
    const auto comBimestre = [&r, chave](int n, const QString& modelo, const QString& valor) {
        // The fourth field matches what the function reads from the body: the sphere flag for
        // annex 3, the menu-type flag for annex 17, and 0 here because the body is ignored. If
        // this function starts to use a body field, the flag should change with it. The template
        // and value name are reference parameters of the outer lambda, so they are captured by
        // copy to outlive this call.
        r.relatorios.append(
            {n,
             chave(n),
             {modelo},
             0,
             [modelo, valor](const QString& B, const Bimestre&, const DadosOrgaoRelatorio&) {
                 // The same bimester text is used twice, as the report's selection and as a named
                 // value for the template. For annex 4 that is the selection B plus the pair
                 // "bimestre" and B.
                 return EscolhaRelatorio{.modelo = modelo, .selecao = B, .valores = {{valor, B}}};
             }});
    };
    comBimestre(4, u"Anexo04.rpt"_s, u"bimestre"_s);
    // The value name differs from annex 4's because each template declares its own; passing this
    // one under "bimestre" would not set the name used here.
    comBimestre(5, u"Anexo05.rpt"_s, u"for_bimreferencia"_s);
    deModelo(2, u"Anexo02.rpt"_s);
    // The file name is built like the key but without the space: 6 gives the key "Anexo 06" and
    // the file "Anexo06.rpt". Annexes 2, 3, 4, 5 and 17 are absent because they have entries of
    // their own, and adding one of them here would append a second report for the same annex.
    for (int n : {6, 7, 8, 9, 10, 18, 19, 29, 30, 31, 32, 33, 34, 35, 36, 37, 39})
        deModelo(n, u"Anexo%1.rpt"_s.arg(n, 2, 10, QLatin1Char('0')));
    // The full template for the bodies whose menu is full ("A", "F" or none stored).
    r.relatorios.append(RelatorioEntre(
        17, u"Anexo 17"_s, u"Anexo17mn.rpt"_s, u"Anexo17.rpt"_s,
        [](const DadosOrgaoRelatorio& o) {
            // The text alone cannot tell a null from an empty stored value, which is why null is
            // tested separately below.
            const QString tipo = o.tipoMenu.toString();
            // True picks the first template, "Anexo17mn.rpt", and false the second, "Anexo17.rpt".
            // A null, "A" or "F" gives false. Any other stored text gives true, including an empty
            // one or a lower-case "a", since the comparison is case-sensitive. The entry-menu item
            // for annex 17 has a matching pair of windows, frmAnexo17 and frmAnexo17mn.
            return !(o.tipoMenu.isNull() || tipo == u"A"_s || tipo == u"F"_s);
        },
        RelatorioAnexo::TipoMenu));
}

// The public-private partnerships are the municipalities' (data folder beginning
// with "P"), whatever the due flag says.
std::optional<bool> AnexoDeMunicipio(const OrgaoDoMenu& o)
{
    // The result always holds a value, never an empty optional, so this rule gives a definite yes
    // or no for every body. The test is case-sensitive: a folder "P01" gives true, while "p01" or
    // an empty folder name gives false. The entry, report and import items of annex 39 all point
    // to this function, so a change here moves the three together.
    return o.pastaDados.startsWith(u'P');
}

} // namespace

// Meant to run once per registry: reports and menu items are appended, so a second call would list
// them twice. Menu positions do not follow one rule. On the import menu the index equals the annex
// number, but on the entry and report menus annexes 2 to 19 sit at the number less one and annex
// 39 at 31. Annexes 29 to 37 hang from a submenu at index 29, whose own items count from 0 on the
// entry menu and from 1 on the report menu.
void RegistraDescricoes_statements(RegistroDescricoes& r)
{
    // The registry receives addresses, so the accessors must return references to objects that
    // outlive it; one changed to return by value would no longer compile here. Annexes 4, 34 and
    // 39 contribute two tables each. Annex 2 has none in this list, although it has menu items, a
    // help page and a report.
    r.adicionaTabelas({&Descricao03::Tabela(), &Descricao04::Receita(),  &Descricao04::Despesa(),
                       &Descricao05::Tabela(), &Descricao06::Tabela(),   &Descricao07::Tabela(),
                       &Descricao08::Tabela(), &Descricao09::Tabela(),   &Descricao10::Tabela(),
                       &Descricao17::Tabela(), &Descricao18::Tabela(),   &Descricao19::Tabela(),
                       &Descricao29::Tabela(), &Descricao30::Tabela(),   &Descricao31::Tabela(),
                       &Descricao32::Tabela(), &Descricao33::Tabela(),   &Descricao36::Tabela(),
                       &Descricao34::Tabela(), &Descricao34::Projecao(), &Descricao35::Tabela(),
                       &Descricao37::Tabela(), &Descricao39::Despesas(), &Descricao39::Saldos()});
    // Shorter than the table list because not every annex has fixed lines. Annexes 35 and 37 hold
    // free rows and declare no catalogue, and 7, 9 and 19 register none either. Annex 34 gives one
    // catalogue for its two tables, as the rows of its projection are numbered within the period
    // instead of by line.
    r.adicionaCatalogos(
        {&Descricao03::Catalogo(), &Descricao04::Catalogo(), &Descricao05::Catalogo(),
         &Descricao06::Catalogo(), &Descricao08::Catalogo(), &Descricao10::Catalogo(),
         &Descricao17::Catalogo(), &Descricao18::Catalogo(), &Descricao29::Catalogo(),
         &Descricao30::Catalogo(), &Descricao31::Catalogo(), &Descricao32::Catalogo(),
         &Descricao33::Catalogo(), &Descricao36::Catalogo(), &Descricao34::Catalogo(),
         &Descricao39::Catalogo()});
    // From here each annex number is tied to a single table, even where it registered two above.
    // Annex 2 gets no entry, so a lookup by that number finds nothing.
    r.tabelaDoAnexo.insert(3, &Descricao03::Tabela());
    // Of the two tables of annex 4, the revenue one stands for the annex.
    r.tabelaDoAnexo.insert(4, &Descricao04::Receita());
    r.tabelaDoAnexo.insert(5, &Descricao05::Tabela());
    r.tabelaDoAnexo.insert(6, &Descricao06::Tabela());
    r.tabelaDoAnexo.insert(7, &Descricao07::Tabela());
    r.tabelaDoAnexo.insert(8, &Descricao08::Tabela());
    r.tabelaDoAnexo.insert(9, &Descricao09::Tabela());
    r.tabelaDoAnexo.insert(10, &Descricao10::Tabela());
    r.tabelaDoAnexo.insert(17, &Descricao17::Tabela());
    r.tabelaDoAnexo.insert(18, &Descricao18::Tabela());
    r.tabelaDoAnexo.insert(19, &Descricao19::Tabela());
    r.tabelaDoAnexo.insert(29, &Descricao29::Tabela());
    r.tabelaDoAnexo.insert(30, &Descricao30::Tabela());
    r.tabelaDoAnexo.insert(31, &Descricao31::Tabela());
    r.tabelaDoAnexo.insert(32, &Descricao32::Tabela());
    r.tabelaDoAnexo.insert(33, &Descricao33::Tabela());
    // The table of fixed lines stands for annex 34, not the actuarial projection.
    r.tabelaDoAnexo.insert(34, &Descricao34::Tabela());
    r.tabelaDoAnexo.insert(35, &Descricao35::Tabela());
    r.tabelaDoAnexo.insert(36, &Descricao36::Tabela());
    r.tabelaDoAnexo.insert(37, &Descricao37::Tabela());
    // The expenses table stands for annex 39, not the balances.
    r.tabelaDoAnexo.insert(39, &Descricao39::Despesas());
    // The help page is 10000 plus the annex number, so 3 opens 10003 and 37 opens 10037. Annex 39
    // is kept out of the list because its page breaks the pattern: the formula would give 10039.
    for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 18, 19, 29, 30, 31, 32, 33, 34, 35, 36, 37})
        r.contextosAjuda.insert(n, 10000 + n);
    // The changes tutorial has always opened this page for the partnerships.
    r.contextosAjuda.insert(39, 10038);
    // Indexing creates the rule if the annex has none yet and otherwise changes just this flag,
    // leaving the other fields as they were. The same holds for annex 3 below, whose two fields
    // are set one after the other on the same entry.
    for (int n : {9, 30})
        r.regrasBimestre[n].seOcorreu = true;
    // Its rows name the month of the screen's form ("032016"), its second key.
    r.regrasBimestre[3].colunaPeriodo = Descricao03::Tabela().chaves.value(1);
    // Goes with the column set just above: that names where the period is stored, this builds the
    // text to look for there. The number comes before the year, so "03" and "2016" give "032016";
    // the reverse order, "201603", would not match the stored form. The column is taken by
    // position, so reordering the keys of the annex 3 table would silently point this rule at
    // another column.
    r.regrasBimestre[3].periodo = [](const Bimestre& b) { return b.textoNumero() + b.textoAno(); };
    // Captions are the menus' own, byte for byte: the three menus do not always
    // word an annex alike.
    // clang-format off
    r.itensMenu += {
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 1, .legenda = u"Anexo 02 - Dem. da Execução das Despesas por &Função/Subfunção..."_s, .anexo = 2, .acao = Acao::Janela, .alvo = u"frmAnexo02"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 2, .legenda = u"Anexo 03 - Dem. da Receita Corrente &Liquida..."_s, .anexo = 3, .acao = Acao::Janela, .alvo = u"frmAnexo03"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 3, .legenda = u"Anexo 04 - Dem. das Rec. e Desp. Previdenciária c/ Reg. Próprio dos Servidores..."_s, .anexo = 4, .acao = Acao::Janela, .alvo = u"frmAnexo04"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 4, .legenda = u"Anexo 05 - Dem. do Resultado &Nominal..."_s, .anexo = 5, .acao = Acao::Janela, .alvo = u"frmAnexo05"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 5, .legenda = u"Anexo 06 - Dem. do Resultado &Primário..."_s, .anexo = 6, .acao = Acao::Janela, .alvo = u"frmAnexo06"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 6, .legenda = u"Anexo 07 - Dem. dos Restos a Pagar por Poder e Órgão..."_s, .anexo = 7, .acao = Acao::Janela, .alvo = u"frmAnexo07"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 7, .legenda = u"Anexo 08 - Dem. das Rec. de Oper. de Crédito e Desp. de Capital..."_s, .anexo = 8, .acao = Acao::Janela, .alvo = u"frmAnexo08"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 8, .legenda = u"Anexo 09 - Dem. da Pro&jeção Atuarial do Regime próprio de Prev. Social..."_s, .anexo = 9, .acao = Acao::Janela, .alvo = u"frmAnexo09"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 9, .legenda = u"Anexo 10 - Dem. da Rec. de Alie&n. de Ativos e Aplic. dos Recursos..."_s, .anexo = 10, .acao = Acao::Janela, .alvo = u"frmAnexo10"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 16, .legenda = u"Anexo 17 - Dem. das Garantias e Contra-Garantias de Valores..."_s, .anexo = 17, .acao = Acao::Janela, .alvo = u"frmAnexo17"_s, .permissoes = {u"P03"_s}, .variante = Variante::MenuSimplificado, .alvoVariante = u"frmAnexo17mn"_s, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 17, .legenda = u"Anexo 18 - Dem. das O&perações de Crédito..."_s, .anexo = 18, .acao = Acao::Janela, .alvo = u"frmAnexo18"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 18, .legenda = u"Anexo 19 - Dem. da Disponibilidade de Cai&xa e dos Restos a Pagar"_s, .anexo = 19, .acao = Acao::Janela, .alvo = u"frmAnexo19"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 29, .legenda = u"Anexos de Metas Fiscais "_s, .anexo = 29, .acao = Acao::Submenu, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"g29"_s, .indice = 0, .legenda = u"Anexo 29 - Metas Anuais..."_s, .anexo = 29, .pai = u"G(29)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo29"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"g29"_s, .indice = 1, .legenda = u"Anexo 30 - Avaliação do Cumprimento das Metas Fiscais do Exercício Anterior..."_s, .anexo = 30, .pai = u"G(29)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo30"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"g29"_s, .indice = 2, .legenda = u"Anexo 31 - Metas Fiscais Atuais Comparadas com as Fixadas nos Três Exercícios Anteriores..."_s, .anexo = 31, .pai = u"G(29)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo31"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"g29"_s, .indice = 3, .legenda = u"Anexo 32 - Evolução do Patrimônio Líquido..."_s, .anexo = 32, .pai = u"G(29)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo32"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"g29"_s, .indice = 4, .legenda = u"Anexo 33 - Origem e Aplicação dos Recursos Obtidos com a Alienação de Ativos..."_s, .anexo = 33, .pai = u"G(29)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo33"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"g29"_s, .indice = 5, .legenda = u"Anexo 34 - Avaliação da Situação Financeira e Atuarial do Regime Próprio de Previdência dos Servidores Públicos..."_s, .anexo = 34, .pai = u"G(29)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo34"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"g29"_s, .indice = 6, .legenda = u"Anexo 35 - Estimativa e Compensação da Renúncia de Receita..."_s, .anexo = 35, .pai = u"G(29)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo35"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"g29"_s, .indice = 7, .legenda = u"Anexo 36 - Margem de Expansão das Despesas Obrigatórias de Caráter Continuado..."_s, .anexo = 36, .pai = u"G(29)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo36"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"g29"_s, .indice = 8, .legenda = u"Anexo 37 - Demonstrativo de Riscos Fiscais e Providências..."_s, .anexo = 37, .pai = u"G(29)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo37"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 31, .legenda = u"Anexo 39 - Demonstrativo das Parcerias Público Privadas"_s, .anexo = 39, .acao = Acao::Janela, .alvo = u"frmAnexo39"_s, .permissoes = {u"P03"_s}, .releOrgao = true, .regraOrgao = &AnexoDeMunicipio},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 1, .legenda = u"Anexo 02 - Dem. da Execução das Despesas por &Função/Subfunção..."_s, .anexo = 2, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 02"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 2, .legenda = u"Anexo 03 - Dem. da Receita Corr. &Liq..."_s, .anexo = 3, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 03"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 3, .legenda = u"Anexo 04 - Dem. das Rec. e Desp. Previdenciária c/ Reg. Próprio dos Servidores..."_s, .anexo = 4, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 04"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 4, .legenda = u"Anexo 05 - Dem. do Resultado Nominal"_s, .anexo = 5, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 05"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 5, .legenda = u"Anexo 06 - Dem. do Resultado &Primário..."_s, .anexo = 6, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 06"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 6, .legenda = u"Anexo 07 - Dem. dos Restos a Pagar por Poder e Órgão..."_s, .anexo = 7, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 07"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 7, .legenda = u"Anexo 08 - Dem. das Rec. de Oper. de Crédito e Desp. de Capital..."_s, .anexo = 8, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 08"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 8, .legenda = u"Anexo 09 - Dem. da Pro&jeção Atuarial do Regime próprio de Prev. Social..."_s, .anexo = 9, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 09"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 9, .legenda = u"Anexo 10 - Dem. da Rec. de Alie&n. de Ativos e Aplic. dos Recursos..."_s, .anexo = 10, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 10"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 16, .legenda = u"Anexo 17 - Dem. das Garantias e Contra-Garantias de Valores..."_s, .anexo = 17, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 17"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 17, .legenda = u"Anexo 18 - Dem. das O&perações de Crédito..."_s, .anexo = 18, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 18"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 18, .legenda = u"Anexo 19 - Dem. da Disponibilidade de Cai&xa..."_s, .anexo = 19, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 19"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 29, .legenda = u"Anexos de Metas Fiscais"_s, .anexo = 29, .acao = Acao::Submenu, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"r29"_s, .indice = 1, .legenda = u"Anexo 29 - Metas Anuais..."_s, .anexo = 29, .pai = u"R(29)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 29"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"r29"_s, .indice = 2, .legenda = u"Anexo 30 - Avaliação do Cumprimento das Metas Fiscais do Exercício Anterior..."_s, .anexo = 30, .pai = u"R(29)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 30"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"r29"_s, .indice = 3, .legenda = u"Anexo 31 - Metas Fiscais Atuais Comparadas com as Fixadas nos Três Exercícios Anteriores..."_s, .anexo = 31, .pai = u"R(29)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 31"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"r29"_s, .indice = 4, .legenda = u"Anexo 32 - Evolução do Patrimônio Líquido..."_s, .anexo = 32, .pai = u"R(29)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 32"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"r29"_s, .indice = 5, .legenda = u"Anexo 33 - Origem e Aplicação dos Recursos Obtidos com a Alienação de Ativos..."_s, .anexo = 33, .pai = u"R(29)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 33"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"r29"_s, .indice = 6, .legenda = u"Anexo 34 - Avaliação da Situação Financeira e Atuarial do Regime Próprio de Previdência dos Servidores Públicos..."_s, .anexo = 34, .pai = u"R(29)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 34"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"r29"_s, .indice = 7, .legenda = u"Anexo 35 - Estimativa e Compensação da Renúncia de Receita..."_s, .anexo = 35, .pai = u"R(29)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 35"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"r29"_s, .indice = 8, .legenda = u"Anexo 36 - Margem de Expansão das Despesas Obrigatórias de Caráter Continuado..."_s, .anexo = 36, .pai = u"R(29)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 36"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"r29"_s, .indice = 9, .legenda = u"Anexo 37 - Demonstrativo de Riscos Fiscais e Providências..."_s, .anexo = 37, .pai = u"R(29)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 37"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 31, .legenda = u"Anexo 39 - Demostrativo das Parcerias Publico Pivadas..."_s, .anexo = 39, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 39"_s, .permissoes = {u"P05"_s}, .regraOrgao = &AnexoDeMunicipio},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 3, .legenda = u"Anexo 03 - Demonstrativo da Receita Corrente Líquida..."_s, .anexo = 3, .acao = Acao::ImportacaoGenerica, .alvo = u"Anexo 03 - Dem. da Receita Corrente Liquida"_s, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 4, .legenda = u"Anexo 04 - Dem. das Rec. e Desp. Previdenciária c/ Reg. Próprio dos Servidores..."_s, .anexo = 4, .acao = Acao::ImportacaoGenerica, .alvo = u"Anexo 04 - Dem. das Rec. e Desp. Previdenciária c/ Reg. Próprio dos Servidores"_s, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 5, .legenda = u"Anexo 05 - Dem. do Resultado Nominal..."_s, .anexo = 5, .acao = Acao::ImportacaoGenerica, .alvo = u"Anexo 05 - Dem. do Resultado Nominal"_s, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 6, .legenda = u"Anexo 06 - Dem. do Resultado Primário..."_s, .anexo = 6, .acao = Acao::ImportacaoGenerica, .alvo = u"Anexo 06 - Dem. do Resultado Primário"_s, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 7, .legenda = u"Anexo 07 - Dem. dos Restos a Pagar por Poder e Órgão..."_s, .anexo = 7, .acao = Acao::ImportacaoGenerica, .alvo = u"Anexo 07 - Dem. dos Restos a Pagar por Poder e Órgão"_s, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 8, .legenda = u"Anexo 08 - Dem. das Rec. de Oper. de Crédito e Desp. de Capital..."_s, .anexo = 8, .acao = Acao::ImportacaoGenerica, .alvo = u"Anexo 08 - Dem. das Rec. de Oper. de Crédito e Desp. de Capital"_s, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 9, .legenda = u"Anexo 09 - Dem. da Projeção Atuarial do Regime própio de Prev.Social..."_s, .anexo = 9, .acao = Acao::ImportacaoGenerica, .alvo = u"Anexo 09 - Dem. da Projeção Atuarial do Regime próprio de Prev. Social"_s, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 10, .legenda = u"Anexo 10 - Dem. da Rec. de Alie&n. de Ativos e Aplic. dos Recursos..."_s, .anexo = 10, .acao = Acao::ImportacaoGenerica, .alvo = u"Anexo 10  - Dem. da Rec. de Alien. de Ativos e Aplic. dos Recursos"_s, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 17, .legenda = u"Anexo 17 - Dem. das Garantias e Contra-Garantias de Valores..."_s, .anexo = 17, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 18, .legenda = u"Anexo 18 - Dem. das Operações de Crédito..."_s, .anexo = 18, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 19, .legenda = u"Anexo 19 - Dem. da Disponibilidade de Caixa..."_s, .anexo = 19, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 29, .legenda = u"Anexo 29 - Metas Anuais..."_s, .anexo = 29, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 30, .legenda = u"Anexo 30 - Avaliação do Cumprimento das Metas Fiscais do Exercício Anterior..."_s, .anexo = 30, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 31, .legenda = u"Anexo 31 - Metas Fiscais Atuais Comparadas com as Fixadas nos Três Exercícios Anteriores..."_s, .anexo = 31, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 32, .legenda = u"Anexo 32 - Evolução do Patrimônio Líquido"_s, .anexo = 32, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 33, .legenda = u"Anexo 33 - Origem e Aplicação dos Recursos Obtidos com a Alienação de Ativos..."_s, .anexo = 33, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 34, .legenda = u"Anexo 34 - Avaliação da Situação Financeira e Atuarial do Regime Próprio de Previdência dos Servidores Públicos..."_s, .anexo = 34, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 35, .legenda = u"Anexo 35 - Estimativa e Compensação da Renúncia da Receita..."_s, .anexo = 35, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 36, .legenda = u"Anexo 36 - Margem da Espansão das Despesas Obrigatórias de Caráter Continuado..."_s, .anexo = 36, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 37, .legenda = u"Anexo 37 - Demonstrativos de Riscos Fiscais e Providências..."_s, .anexo = 37, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 39, .legenda = u"Anexo 39 -  Demonstrativo das Parcerias Público Privadas..."_s, .anexo = 39, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}, .regraOrgao = &AnexoDeMunicipio},
    };
    // clang-format on
    relatorios(r);
}
