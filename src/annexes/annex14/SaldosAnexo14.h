#pragma once

#include "platform/Moeda.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <functional>
#include <optional>

class Banco;

// Shows the error box of a lookup's or a record check's own failure: the context
// text and the fault (the check run's DialogoCriticas::falha, or the caller's box).
using FalhaAnexo14 = std::function<void(const QString& contexto, const std::exception& erro)>;

// Amounts of the Annex 14 chain (commitment, liquidation, payment and their
// annulments), added up for one record from the body database; nothing is written.
// Ids arrive as texts. Amounts are answered as texts in the body's number form:
// "amount text" is "#,##0.00#" (two or three decimals: 1.234,50 or 1.234,567),
// "two-decimal text" is "#,##0.00" and "plain number text" has no thousands points
// and no trailing zeros (1334,5). Unless said otherwise a failing read reaches the
// caller (ErroBanco), and so does a stored amount missing where one is needed.

// Amount text of the commitment's value; "0,00" without such a commitment; the
// empty text when the id is not numeric.
QString RetornaValorEmpenho(const Banco& b, const QString& idEmpenho);
// Amount text of the commitment's annulments ("0,00" when none).
QString SomaAnulacoesEmpenho(const Banco& b, const QString& idEmpenho);
// Amount text of the commitment's reinforcements net of their own annulments: the
// rows of type 4 ("R") with the same process, procurement type, Annex 38 receipt,
// note and budget unit. "0,00" when there is none, when the commitment does not
// exist or is itself a reinforcement.
QString SomaReforcosEmpenho(const Banco& b, const QString& idEmpenho);
// Plain number text: value less annulments (rounded to centavos) plus reinforcements.
// A non-numeric id throws Erro.
QString RetornaValorAtualEmpenho(const Banco& b, const QString& idEmpenho);
// Amount texts of the liquidations of the commitment and of their annulments.
QString SomaLiquidacoesEmpenho(const Banco& b, const QString& idEmpenho);
QString SomaAnulacoesLiquidacoesEmpenho(const Banco& b, const QString& idEmpenho);
// Two-decimal text: liquidated less annulled liquidations. A non-numeric id throws.
QString RetornaLiquidadoEmpenho(const Banco& b, const QString& idEmpenho);
// Amount texts of one liquidation's value and of its annulments.
QString RetornaValorLiquidacao(const Banco& b, const QString& idLiquidacao);
QString SomaAnulacoesLiquidacao(const Banco& b, const QString& idLiquidacao);
// Two-decimal text: the liquidation's value less its annulments. Non-numeric id throws.
QString RetornaLiquidadoLiquidacao(const Banco& b, const QString& idLiquidacao);
// Amount text of one payment's annulments.
QString SomaAnulacoesPagamento(const Banco& b, const QString& idPagamento);

// A procurement receipt as commitments are matched by it (reinforcements): a new
// commitment typed without one stores 0, which stands for none, as an empty or
// missing receipt does. The second form is the same of a column (its name or its
// Annex 14 mark), in a statement.
QString ReciboComparado(const QString& recibo);
QString ReciboComparadoSql(const QString& coluna);

// The bounds of one commitment read at once, each equal to what the routine named
// beside it reads back from its text. Nothing when the commitment does not exist.
struct LimitesEmpenho
{
    qint64 id = 0;
    Moeda valor;     // RetornaValorEmpenho
    Moeda anulado;   // SomaAnulacoesEmpenho
    Moeda liquidado; // RetornaLiquidadoEmpenho
    // What finds its reinforcements: process, procurement type, receipt, note, unit, type.
    QString processo, recibo, nota;
    QVariant tipoProcedimento, unidade;
    qint64 tipo = 0;
};
std::optional<LimitesEmpenho> LeLimitesEmpenho(const Banco& b, qint64 idEmpenho);
// RetornaValorAtualEmpenho of the commitment read by LeLimitesEmpenho.
Moeda ValorAtualEmpenho(const Banco& b, const LimitesEmpenho& limites);

// The same numbers from sums kept elsewhere (in memory during an import): each
// sum as SQL's SUM answers it, a missing one as zero.
//
// An amount sum as its amount text reads back: rounded half away from zero to
// thousandths.
Moeda SomaComoTexto(Moeda soma);
// An amount as its two-decimal text reads back: rounded half away from zero to centavos.
Moeda ValorDuasCasas(Moeda valor);
struct SomasEmpenho
{
    Moeda valor, anulado, liquidado, anuladoLiquidacoes;
};
// The three bounds of LimitesEmpenho (valor, anulado, liquidado) from the sums.
void LimitesDasSomas(LimitesEmpenho& limites, const SomasEmpenho& somas);
// One reinforcement of a commitment: its value and the sum of its annulments.
struct SomaReforco
{
    Moeda valor, anulado;
};
// The reinforcements' total as ValorAtualEmpenho counts it.
Moeda TotalReforcos(const QList<SomaReforco>& reforcos);
// ValorAtualEmpenho with the reinforcements' total already known.
Moeda ValorAtualEmpenho(const LimitesEmpenho& limites, Moeda totalReforcos);
// RetornaLiquidadoLiquidacao from the liquidation's value and its annulments' sum.
Moeda LiquidadoLiquidacao(Moeda valor, Moeda anulado);

// What SomaPagamentosLiquidacao answers. Payments are classed by the code of
// their retention: "000" principal, a code beginning with "9" a deduction (it
// counts against the total), any other code an ordinary retention; a payment
// without retention counts nowhere.
namespace ParcelaPagamento {
inline constexpr qint16 Liquido = 0; // retentions - deductions + principal, each net
inline constexpr qint16 Principal = 1;
inline constexpr qint16 PrincipalAnulado = 2;
inline constexpr qint16 Retencoes = 3;
inline constexpr qint16 RetencoesAnuladas = 4;
inline constexpr qint16 Deducoes = 5;
inline constexpr qint16 DeducoesAnuladas = 6;
} // namespace ParcelaPagamento

// How a payment of the retention's code counts: "000" principal, "9…" a deduction,
// any other code an ordinary retention.
enum class ClasseRetencao { Principal, Deducao, Retencao };
ClasseRetencao ClasseDaRetencao(const QString& codigo);

// Plain number text of the portion asked of a liquidation's payments; "0,00" when the
// liquidation has no payment (whatever the portion); the empty text when the id is not
// a number of zero or more, or the portion is outside 0 to 6.
QString SomaPagamentosLiquidacao(const Banco& b, const QString& idLiquidacao, qint16 parcela);
// Every portion at once, indexed by the portion (seven texts); empty when the id is
// not a number of zero or more.
QStringList SomasPagamentosLiquidacao(const Banco& b, const QString& idLiquidacao);

// What is still to be paid of the commitment: over all its liquidations, the
// liquidated amount less the liquidation annulments, less the payments net of their
// annulments. 0 without liquidations. A failure reaches the caller (the payments tab
// shows "Erro ao Tentar Obter Saldo." and 0).
Moeda RetornaSaldoAPagarEmpenho(const Banco& b, const QString& idEmpenho);

// The commitment's procurement procedure type; 0 when the commitment does not
// exist. A failure (a type missing included) has "Erro ao retornar Tipo
// Procedimento." shown through `falha` and answers 0.
qint64 RetornaTipoProcedimento(const Banco& b, const QString& idEmpenho, const FalhaAnexo14& falha);
