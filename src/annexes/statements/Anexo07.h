#pragma once

#include "annexes/frames/Formulas.h"

#include "annexes/frames/RegistroLivre.h"
#include "platform/Bimestre.h"

#include "platform/Moeda.h"

#include <QMap>
#include <functional>

// Unpaid commitments of the open period by power (1 executive, 2 legislative,
// 3 judiciary, 4 public ministry, 5 intra-budget): one free-row register per
// power over the annex table (DescricoesDemonstrativos.h), each row an organ with its processed and
// unprocessed commitments and three balances. Row numbers (Seq) are given over
// the whole table, so that no two rows of one period share one.
namespace Anexo07 {

// The grid's columns; Orgao to SaldoTotalRestosPagar are also the register's
// fields in this order.
enum class Col {
    Poder = 1,
    Seq,
    Orgao,
    RPPInscritosExercAnt,
    RPPInscritosExercRef,
    RPPCancelados,
    RPPPagos,
    RPPAPagar,
    RPNPInscritosExercAnt,
    RPNPInscritos,
    RPNPLiquidados,
    RPNPCancelados,
    RPNPPagos,
    RPNPAPagar,
    SaldoTotalRestosPagar
};
inline constexpr int Poderes = 5;

DefinicaoRegistro Definicao(int poder);

struct Saldos
{
    Moeda a;     // processed: earlier years + 31 December - cancelled - paid
    Moeda b;     // unprocessed, the same; the liquidated amount takes no part
    Moeda total; // a + b
};
// The amount of a column of the row (a blank one reads as zero).
using LeValorColuna = std::function<Moeda(Col)>;
Saldos CalculaSaldos(const LeValorColuna& le);
// Unprocessed paid above unprocessed liquidated: the user is warned, nothing refused.
bool PagosAcimaLiquidados(const LeValorColuna& le);
inline const QString AvisoPagos = QStringLiteral(
    "O valor de R.P. não Proces. Pagos não pode ser maior que R.P. não Proces. Liquidados.");

// The latest period before bimReferencia holding Annex 07 rows of any power;
// empty when there is none (it need not be the bimester just before).
QString PeriodoAnterior(const Banco& banco, const Bimestre& bimReferencia);
// Replaces every row of bimReferencia (all powers) by copies of the rows of
// origem, numbers kept, in one transaction; answers the rows copied. On any
// error nothing has changed and ErroBanco is thrown.
int ImportaPeriodo(const Banco& banco, const Bimestre& bimReferencia, const Bimestre& origem);

// The period's sums of one power (or of every power read): processed registered
// (earlier years and 31 December), cancelled, paid and to pay; not processed
// registered (31 December), cancelled, paid and to pay.
struct TotaisPoder
{
    Moeda processadosInscritos, processadosCancelados, processadosPagos, processadosAPagar;
    Moeda naoProcessadosInscritos, naoProcessadosCancelados, naoProcessadosPagos,
        naoProcessadosAPagar;
    TotaisPoder& operator+=(const TotaisPoder& o);
};
// Whether the period's sums over every power can take the row `le` reads, in place
// of the row stored under its number (0 for a new row). False: the row is refused
// as an invalid value. A failing read reaches the caller.
bool CabeNosTotais(const Banco& banco, const Bimestre& bimReferencia, qint64 numero,
                   const LeValorColuna& le);
// The grid columns each of those sums adds up (TotaisPoder, in its order).
const QList<QList<Col>>& ColunasDosTotais();
// What a row adds to each of those sums (TotaisPoder, in its order); throws
// ErroForaDoLimite when its own two inscribed amounts cannot be added.
QList<Moeda> ParcelasDosTotais(const LeValorColuna& le);
// The period's sums that CabeNosTotais adds a row to, read once, for a run of
// rows (an import) to keep up as it writes them.
TotaisNoLimite LimitesDoPeriodo(const Banco& banco, const Bimestre& bimReferencia);
// The period's sums by power, in one reading; a power without rows is absent.
QMap<int, TotaisPoder> TotaisPorPoder(const Banco& banco, const Bimestre& bimReferencia);

// Whether the judiciary and public-ministry tabs are shown: not for a municipal body.
bool MostraJudiciario(const QString& esfera);

} // namespace Anexo07
