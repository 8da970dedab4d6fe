/*
 * Enters Annex 14 in a RegistroDescricoes: tables, persons, menu items, reports and uses of the
 * classification. Most of it is appended to lists, so a second call on the same registry would
 * enter those items twice. Table and column names come from Descricao14, whose tables are static,
 * which lets the registry hold their addresses. The six items of the report submenu name their
 * parent by the text "R(13)", the matrix and index of the submenu's entry, so moving that entry
 * means changing all six.
 */
#include "DescricaoAnexo14.h"
#include "descriptions/Descricoes.h"

using namespace Qt::StringLiterals;
using namespace TabelaAnexos;

namespace {

// A company's commitment, liquidation and annulment reports are disabled; its
// payment reports are not.
std::optional<bool> RelatorioSemSociedade(const OrgaoDoMenu& o)
{
    // The rule only ever refuses. For a body that is not a company it answers nothing rather than
    // true, so it does not itself enable the item.
    if (o.sociedade) return false;
    return std::nullopt;
}

} // namespace

void RegistraDescricoes_annex14(RegistroDescricoes& r)
{
    using Descricao14::Nivel;
    // The levels are written out because the list in DescricaoAnexo14.cpp is private to it; a new
    // level has to be added here too. Addresses are stored, not copies.
    for (Nivel n : {Nivel::Empenho, Nivel::Liquidacao, Nivel::Pagamento, Nivel::AnulacaoEmpenho,
                    Nivel::AnulacaoLiquidacao, Nivel::AnulacaoPagamento})
        r.tabelas.append(&Descricao14::Tabela(n));
    // The commitments, top of the chain, stand for the whole annex here; the other five levels are
    // entered only in the list above.
    r.tabelaDoAnexo.insert(14, &Descricao14::Tabela(Nivel::Empenho));
    r.contextosAjuda.insert(14, 10014);
    r.regrasBimestre[14].seOcorreu = true;
    // One entry for each column, not for each table: a commitment gives two, for its "ordenador"
    // and its creditor, both with the condition that leaves out type 4. Liquidations and payments
    // have an empty condition, so all their rows count.
    for (const Descricao14::ColunaPessoa& p : Descricao14::ColunasPessoa())
        r.pessoas.append({14, {Descricao14::Tabela(p.nivel).nome, p.coluna, p.condicao, p.rotulo}});
    // Captions are the menus' own, byte for byte: the three menus do not always
    // word an annex alike.
    // clang-format off
    r.itensMenu += {
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 13, .legenda = u"Anexo 14 - &Rel de Empenhos Executados/Anulados e de Pagamentos..."_s, .anexo = 14, .acao = Acao::Janela, .alvo = u"frmAnexo14"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 13, .legenda = u"Anexo 14 - &Rel de Empenhos Executados/Anulados e de Pagamentos..."_s, .anexo = 14, .acao = Acao::Submenu, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R14"_s, .indice = 0, .legenda = u"&Empenhos..."_s, .anexo = 14, .pai = u"R(13)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 14 (Empenhos)"_s, .permissoes = {u"P05"_s}, .regraOrgao = &RelatorioSemSociedade},
        {.menu = Menu::Relatorio, .matriz = u"R14"_s, .indice = 1, .legenda = u"&Liquidações..."_s, .anexo = 14, .pai = u"R(13)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 14 (Liquidações)"_s, .permissoes = {u"P05"_s}, .regraOrgao = &RelatorioSemSociedade},
        {.menu = Menu::Relatorio, .matriz = u"R14"_s, .indice = 2, .legenda = u"&Pagamentos..."_s, .anexo = 14, .pai = u"R(13)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 14 (Pagamentos)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R14"_s, .indice = 3, .legenda = u"&Anulações..."_s, .anexo = 14, .pai = u"R(13)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 14 (Anulações de Empenho)"_s, .permissoes = {u"P05"_s}, .regraOrgao = &RelatorioSemSociedade},
        {.menu = Menu::Relatorio, .matriz = u"R14"_s, .indice = 4, .legenda = u"&Anulações de Liquidações"_s, .anexo = 14, .pai = u"R(13)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 14 (Anulações de Liquidações)"_s, .permissoes = {u"P05"_s}, .regraOrgao = &RelatorioSemSociedade},
        {.menu = Menu::Relatorio, .matriz = u"R14"_s, .indice = 5, .legenda = u"&Anulações de Pagamentos"_s, .anexo = 14, .pai = u"R(13)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 14 (Anulações de Pagamentos)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 14, .legenda = u"Anexo 14 - &Empenhos e Notas de Pagamento..."_s, .anexo = 14, .acao = Acao::ImportacaoPropria, .alvo = u"frmImpAnexo14"_s, .modo = Modo::Modal, .permissoes = {u"P06"_s}},
    };
    // clang-format on
    const auto sociedade = [](const DadosOrgaoRelatorio& o) { return o.sociedade; };
    // Each title is the target of its menu item without "Relatório - ", so the two should be
    // changed together. Three reports have a pair of models and a test on the body's data: the
    // sphere "E" for commitments, being a company for payments and their annulments. Those last
    // two are also the ones whose menu items lack RelatorioSemSociedade, so a company can still
    // reach them.
    r.relatorios += {
        RelatorioEntre(
            14, u"Anexo 14 (Empenhos)"_s, u"Anexo14Est.rpt"_s, u"Anexo14Mun.rpt"_s,
            [](const DadosOrgaoRelatorio& o) { return o.esfera == u"E"_s; },
            RelatorioAnexo::Esfera),
        RelatorioDeModelo(14, u"Anexo 14 (Liquidações)"_s, u"Anexo14L.rpt"_s),
        RelatorioEntre(14, u"Anexo 14 (Pagamentos)"_s, u"Anexo14P_Sas.rpt"_s, u"Anexo14P.rpt"_s,
                       sociedade, RelatorioAnexo::Sociedade),
        RelatorioDeModelo(14, u"Anexo 14 (Anulações de Empenho)"_s, u"Anexo14A.rpt"_s),
        RelatorioDeModelo(14, u"Anexo 14 (Anulações de Liquidações)"_s, u"Anexo14AL.rpt"_s),
        RelatorioEntre(14, u"Anexo 14 (Anulações de Pagamentos)"_s, u"Anexo14AP_Sas.rpt"_s,
                       u"Anexo14AP.rpt"_s, sociedade, RelatorioAnexo::Sociedade),
    };
    // A register: its rows of every period go into the submission file.
    r.prefixosRegistro << u"tabAnexo14"_s;
    // The commitments name the classification's sources, projects and units.
    using Classe = RegistroDescricoes::Classe;
    // Points to a static table, so the pointer may outlive this function.
    const TabelaAnexo* empenhos = &Descricao14::Tabela(Nivel::Empenho);
    // The columns are asked for by mark, which keeps their names in one place: "{fonte}" gives
    // Fonte_idFonte.
    r.usosClassificacao += {{Classe::Fonte, empenhos, ComTabelasAnexo14(u"{fonte}"_s)},
                            {Classe::Projeto, empenhos, ComTabelasAnexo14(u"{projeto}"_s)},
                            {Classe::Unidade, empenhos, ComTabelasAnexo14(u"{unidade}"_s)}};
}
