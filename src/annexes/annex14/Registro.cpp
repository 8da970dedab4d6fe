/*
 * Enters what Annex 14 contributes into the registry it is given: a check before entries, a step
 * before imports, two critiques and the summary lines. Nothing is computed at registration; the
 * functions handed over run later with the session or summary they receive. The summary one walks
 * six levels and adds a line with the sum for each.
 */
#include "AvisosAnexo14.h"
#include "CadastrosAnexo14.h"
#include "CriticasEnvio.h"

#include "annexes/annex14/descricao/DescricaoAnexo14.h"
#include "annexes/frames/RegistroAnexos.h"
#include "annexes/frames/ValoresCritica.h"
#include "platform/Banco.h"
#include "shell/Conversoes.h"

void RegistraAnexo_annex14(RegistroAnexos& r)
{
    // The entries need the basic registers (persons, sources, programmes, units, accounts).
    r.antesDaEntrada.append({14, [](const Sessao& s, bool) { return AntesDaEntradaAnexo14(s); }});
    r.importacoesProprias.append({14, &AvisosAnexo14::AntesDaImportacao});
    r.criticas.append({140, DefinicaoCritica14()});
    // Right after Annex 14, in every run in which the court's site answers.
    DefinicaoCritica p42 = CriticaGeral("verificaPessoas42", verificaPessoas42);
    p42.quando = Quando::ComInternet;
    p42.titulos = {QStringLiteral("14 - Rel. Empenhos Executados/Anulados de Pagamento Emitidas ")};
    r.criticas.append({145, p42});
    r.resumos.append(
        {14, [](LinhasResumo& l) {
             using Descricao14::Nivel;
             // The summary shows its lines in this order.
             const struct
             {
                 const char* rotulo;
                 Nivel nivel;
             } somas[] = {
                 {"Anexo 14 - Somatórios de Empenhos realizados até o Bimestre", Nivel::Empenho},
                 {"Anexo 14 - Somatórios de Liquidações realizados até o Bimestre",
                  Nivel::Liquidacao},
                 {"Anexo 14 - Somatórios de Pagamentos realizados até o Bimestre",
                  Nivel::Pagamento},
                 {"Anexo 14 - Somatórios de Anulações de Empenho realizados até o Bimestre",
                  Nivel::AnulacaoEmpenho},
                 {"Anexo 14 - Somatórios de Anulações de Liquidações realizados até o Bimestre",
                  Nivel::AnulacaoLiquidacao},
                 {"Anexo 14 - Somatórios de Anulações de Pagamentos realizados até o Bimestre",
                  Nivel::AnulacaoPagamento},
             };
             for (const auto& s : somas) {
                 const TabelaAnexo& t = Descricao14::Tabela(s.nivel);
                 // The sum is cumulative: `<=` takes in the periods up to the current one, which
                 // relies on period keys sorting as time does. Table and column names cannot be
                 // bound as parameters, so they are put into the text through Identificador; the
                 // period is bound.
                 const auto v = ValorCampo(l.banco().escalar(
                     QStringLiteral("SELECT SUM(%1) FROM %2 WHERE %3 IS NOT NULL AND %4 <= ?")
                         .arg(Identificador(t.coluna(0)), Identificador(t.nome),
                              Identificador(t.campo()), Identificador(t.periodo)),
                     {l.bimestre().chave()}));
                 // SUM over no rows is null, and the level then shows a zero amount instead of
                 // losing its line.
                 l.adiciona(QString::fromUtf8(s.rotulo), TextoSimples(v.value_or(Moeda())));
             }
         }});
}
