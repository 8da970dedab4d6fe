#pragma once

#include "annexes/frames/Movimento.h"
#include "platform/Bimestre.h"

#include <QList>
#include <QString>

// The health-spending statement of a period: lines 1 to 59 of
// the movement table (DescricaoAnexo12.h) in six sections, and three control tables of seven lines
// each (six years counted back and their total). Line numbers are a stored
// format: the checks, the summary and the fiscal-limits statement read them
// (37 the health spending, 50 the applied percentage).
namespace Anexo12 {

// Columns of the movement lines, in the table's order.
enum Coluna {
    Inicial,
    Previsao,
    AteBimestre,
    Porcentagem,
    Liquidadas,
    PercentualLiquidado,
    Rpnp,
    Colunas
};

// A statement section: its grid's section number, the catalogue's tipocampo and its lines.
struct Secao
{
    int numero = 0;
    int tipo = 0;
    int primeiro = 0;
    int ultimo = 0;
};
// Sections 1 to 5 and 9, in the window's order.
const QList<Secao>& Secoes();
const Secao& SecaoDoTipo(int tipo);
// The value columns a section shows and stores.
QList<int> ColunasDaSecao(int numero);

inline constexpr int LinhaBase = 19; // revenue base of the minimum (realised)
inline constexpr int LinhaDespesaSaude = 37;
inline constexpr int LinhaComputada = 49;  // spending counted for the minimum
inline constexpr int LinhaPercentual = 50; // applied percentage
inline constexpr int LinhaDiferenca = 51;  // difference to the minimum
inline constexpr int LinhasControle = 7;

// The three control sections: 6 registered commitments, 7 cancelled or
// prescribed commitments, 8 minimum not met in earlier years.
inline constexpr int SecoesControle[] = {6, 7, 8};
const TabelaMovimento& Movimento();
// Its line labels are those of a municipal body or of another (`municipal`).
const TabelaMovimento& Controle(int secao, bool municipal);

// A body whose code begins with "P" (municipal executive) has its own catalogue,
// formulas and minimum.
bool Municipal(const QString& codigoOrgao);
QString Catalogo(const QString& codigoOrgao);
// 15 for a municipal executive, 12 for any other body.
Moeda PercentualMinimo(const QString& codigoOrgao);
// The initial-value columns are typed in the first bimester; later bimesters carry them.
bool InicialEditavel(const Bimestre& periodo);
// The registered unpaid commitments are reported in the last bimester.
bool RpnpVisivel(const Bimestre& periodo);

// 100 x dividendo / divisor, to four decimals; zero for a zero divisor.
Moeda Percentual(Moeda dividendo, Moeda divisor);

struct Dados
{
    ValoresLinhas movimento;   // lines 1 to 59, Colunas columns each
    ValoresLinhas controle[3]; // sections 6, 7 and 8, lines 1 to 7
};
ValoresLinhas& ControleDe(Dados& d, int secao);
const ValoresLinhas& ControleDe(const Dados& d, int secao);

// Every computed line, total and percentage of the statement, in the
// statement's order, for the body and the period.
void Totaliza(Dados& d, const QString& codigoOrgao, const Bimestre& periodo);
// Every line of the period the tables lack, at zero, the initial values carried
// from the first bimester; stray control lines removed. One transaction.
void Prepara(const Banco& banco, const QString& codigoOrgao, const Bimestre& periodo);
// Prepara, then the period's lines, recomputed.
Dados Carrega(const Banco& banco, const QString& codigoOrgao, const Bimestre& periodo);
// Recomputes, then replaces the period's rows of the four tables in one
// transaction: on any error nothing changes and ErroBanco is thrown.
void Grava(const Banco& banco, const QString& codigoOrgao, const Bimestre& periodo, Dados d);
// What the period's rows of the four tables hold, to tell whether someone else
// (an import) changed them since they were read.
QString Assinatura(const Banco& banco, const Bimestre& periodo);

// Row label of the control tables, counted back from the exercise year: kind 2
// commitments inscribed, 3 cancelled or prescribed, 4 minimum percentage not met.
// Empty for rows and kinds without a label. A row text that is no number throws to
// the caller.
// `prefeitura`: a municipal body ("P" codes), whose totals are numbered otherwise.
QString RotuloControle(const QString& linha, qint16 tipo, bool prefeitura);

} // namespace Anexo12
