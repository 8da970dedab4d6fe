#pragma once

#include "platform/Moeda.h"
#include "platform/Relatorio.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class Banco;

// The reports of the reports window by key ("Anexo 06", "Anexo 14
// (Pagamentos)"...): the template, the period its rows are selected by and the
// further named values; the Annex 03 work table and the Annex 01 revenue work
// table and subtotals.
namespace Relatorios {

// What the template choice reads of the body.
struct DadosOrgaoRelatorio
{
    QString codigo;          // CodigoOrgao
    QString esfera;          // RetornaEsfera
    bool sociedade = false;  // tabChave.Orgao_Sas is true
    QString periodicidade;   // PeriodicidadeRGF
    QVariant tipoMenu;       // tabOrgaos.TipoMenu as stored (null when null)
};

struct Escolha
{
    QString modelo;          // template file name
    QString selecao;         // the period the rows are selected by (B, or P for Annex 28)
    bool anexo03 = false;    // the Annex 03 work table is rebuilt first
    ValoresRelatorio valores; // further named values of the key
};

// Every key of the report table, in the menu's order.
QStringList Chaves();
// Every template that some key may choose.
QStringList Modelos();
// The template choice of a key for the chosen bimester B and the open period P;
// empty for a key that is not in the table.
std::optional<Escolha> SelecionaRelatorio(const QString& chave, const QString& bimestre,
                                          const QString& aberto, const DadosOrgaoRelatorio& orgao);

// The copies typed in the box: the number at the start of the text (a point
// before decimals), rounded half to even; 0 when it begins with none; empty
// beyond a 16-bit number.
std::optional<int> LeCopias(const QString& texto);

// The twelve month slots of the period "AAAABB": keys "MMAAAA" and names
// "MM/AAAA", oldest first. Throws Erro for a text that is no period.
struct MesesPeriodo
{
    QStringList chaves;
    QStringList nomes;
};
MesesPeriodo Meses(const QString& periodo);

// Rebuilds the Annex 03 report table for the open period: the catalogue lines of the
// sphere (and "EM"), their twelve months and updated forecast (0 where none is
// stored), in one transaction. Answers the month names for for_m1..for_m12.
// Throws Erro; the table keeps its previous rows after a failure.
QStringList PreparaAnexo03(const Banco& banco, const QString& aberto, const QString& esfera);

// Rebuilds tabReceitaTemp for the bimester in screen order "BBAAAA": one group
// row per STN group of the revenue-code plan, one detail row per revenue line.
// Throws Erro; nothing changes after a failure.
void PreparaReceitaTemp(const Banco& banco, const QString& bimestreTela);

// The subtotals of the revenue report for the period "AAAABB": revenue minus
// the absolute deductions (codes beginning with "9") of the four columns, and
// the balance still to be realised.
struct SubtotaisReceita
{
    Moeda previstoInicial, previstoAtualizado, realizadoBimestre, realizadoExercicio, saldo;
};
SubtotaisReceita SomaSubtotais(const Banco& banco, const QString& periodo);
// The named values of the revenue report (for_periodo ... for_totalarealizar).
ValoresRelatorio ValoresReceita(const SubtotaisReceita& s, bool sintetico);

} // namespace Relatorios
