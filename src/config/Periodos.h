#pragma once

#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/MatrizGrid.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

// The bimesters of the exercise year in tabControleMovimento: which are open,
// closed or reopened, and the changes of state of the period control window.
// Every routine throws on a database failure; the window reports it.

namespace Periodos {

inline const QString Aberto = QStringLiteral("ABERTO");
inline const QString Fechado = QStringLiteral("FECHADO");
inline const QString Reaberto = QStringLiteral("REABERTO");
// The longest reason of a reopening that is kept.
inline constexpr int TamanhoMotivo = 255;

// The grid's columns, which are also the fields of the row array (from 0).
enum class Coluna { Bimestre = 1, DataAbertura, Situacao, DataFechamento, DataReabertura };
inline constexpr int QuantidadeColunas = 5;

struct Movimento
{
    QString bimReferencia;
    QVariant dataAbertura;
    QVariant dataFechamento;
    QVariant dataReabertura;
    QString situacao;
    QVariant motivoReabertura;
};

// Every row, newest period first.
QVector<Movimento> Movimentos(const Banco& banco);

// 2016, 2 -> "02/2016"; the way back takes the digits of the cell, bimester
// then year, and reads them as the key year then bimester ("02/2016" -> "201602").
QString BimestreTela(const Bimestre& periodo);
Bimestre BimReferenciaDaTela(const QString& bimestreTela);
// A stored date as "dd/mm/yyyy"; the empty text for a null.
QString DataTela(const QVariant& data);

// The row array behind the grid: one row per period, the five display texts.
void PreencheMatriz(const QVector<Movimento>& movimentos, MatrizGrid& matriz);

// The period that "Novo Movimento" opens: the largest stored period plus one
// bimester ("201601" when the table is empty or holds other years only);
// nothing when the largest is already the sixth bimester.
std::optional<Bimestre> ProximoPeriodo(const Banco& banco);
// Whether a row is open or reopened.
bool ExistePeriodoNaoFechado(const Banco& banco);
// The stored reason of a period's reopening (null when none); nothing when the
// period has no row.
std::optional<QVariant> MotivoReabertura(const Banco& banco, const Bimestre& periodo);

// The changes of state. Opening and reopening also copy the responsible persons
// into the period (ResponsaveisPeriodo), all in one transaction: a failed copy
// throws ErroCopiaResponsavel and leaves the period as it was. Each refuses,
// with an Erro, a change that the window's checks should have stopped.
void AbrePeriodo(const Banco& banco, const Bimestre& periodo, const QDate& hoje);
void FechaPeriodo(const Banco& banco, const Bimestre& periodo, const QDate& hoje);
// The reason is stored as typed, blanks included.
void ReabrePeriodo(const Banco& banco, const Bimestre& periodo, const QString& motivo,
                   const QDate& hoje);

} // namespace Periodos
