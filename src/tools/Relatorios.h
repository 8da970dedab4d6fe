#pragma once

#include "descriptions/RelatoriosAnexos.h"
#include "platform/Bimestre.h"
#include "platform/Moeda.h"
#include "platform/Relatorio.h"

#include <QString>
#include <QStringList>
#include <optional>

class Banco;

// The reports of the reports window by key ("Anexo 06", "Anexo 14
// (Pagamentos)"...), as the annex folders register them: the template, the
// period its rows are selected by and the further named values; the Annex 01
// revenue work table and subtotals.
namespace Relatorios {

using DadosOrgaoRelatorio = ::DadosOrgaoRelatorio;
using Escolha = ::EscolhaRelatorio;

// The registered report of that key; null for a key no annex registers.
const RelatorioAnexo* Relatorio(const QString& chave);
// Every key of the report table, in the menu's order.
QStringList Chaves();
// Every template that some key may choose.
QStringList Modelos();
// The template choice of a key for the chosen bimester B (the key the user typed,
// as typed) and the open period P; empty for a key that is not in the table.
std::optional<Escolha> SelecionaRelatorio(const QString& chave, const QString& bimestre,
                                          const Bimestre& aberto, const DadosOrgaoRelatorio& orgao);

// The copies typed in the box: the number at the start of the text (a point
// before decimals), rounded half to even; 0 when it begins with none; empty
// beyond a 16-bit number.
std::optional<int> LeCopias(const QString& texto);

// Rebuilds tabReceitaTemp for the bimester in screen order "BBAAAA": one group
// row per STN group of the revenue-code plan, one detail row per revenue line.
// Throws Erro; nothing changes after a failure.
void PreparaReceitaTemp(const Banco& banco, const QString& bimestreTela);

// The subtotals of the revenue report for the period: revenue minus
// the absolute deductions (codes beginning with "9") of the four columns, and
// the balance still to be realised.
struct SubtotaisReceita
{
    Moeda previstoInicial, previstoAtualizado, realizadoBimestre, realizadoExercicio, saldo;
};
SubtotaisReceita SomaSubtotais(const Banco& banco, const Bimestre& periodo);
// The named values of the revenue report (for_periodo ... for_totalarealizar).
ValoresRelatorio ValoresReceita(const SubtotaisReceita& s, bool sintetico);

} // namespace Relatorios
