#pragma once

#include "platform/Bimestre.h"
#include "platform/Moeda.h"

#include <QList>
#include <QString>
#include <QVector>
#include <optional>

class Banco;

// The legislature's spending against its four legal limits (DG, DP, RTV, DTP,
// in the order of Descricao24::Limites()): each limit's legal percentage comes
// from the band of inhabitants it falls in (a table of the body database), its
// value is that percentage of the limit's revenue, and the percentage reached
// is the spending over the revenue. One row a period, written in place.
namespace Anexo24 {

// A band of inhabitants, both ends inclusive (no end: no upper bound).
struct Faixa
{
    QString limite;
    qint64 de = 0;
    std::optional<qint64> ate;
    Moeda percentual;
};
using Faixas = QList<Faixa>;

Faixas CarregaFaixas(const Banco& banco);
// The legal percentage of a limit for a number of inhabitants; none when no
// band holds it (the spending limit has no band below one inhabitant).
std::optional<Moeda> PercentualLegal(const Faixas& faixas, const QString& limite,
                                     qint64 habitantes);

// 100 x despesa / receita, to the centavo of a percentage; zero for a revenue
// of zero or below.
Moeda Atingido(Moeda despesa, Moeda receita);
// The percentage of the revenue, to the centavo, as the limit's value.
Moeda ValorLimite(Moeda receita, Moeda percentual);

struct Limite
{
    Moeda receita;
    Moeda despesa;
    std::optional<Moeda> percentual; // none: no band holds the inhabitants
    Moeda valor;
    Moeda atingido;
};

struct Dados
{
    qint64 habitantes = 0;
    qint64 vereadores = 0;
    Moeda remunVereadores;
    Moeda remunPresidente;
    QString atoNormativo;
    QVector<Limite> limites = QVector<Limite>(4);
};

// The period's row: the stored values and limit values, the legal percentages
// of its inhabitants and the percentages reached; nothing when the period has
// no row.
std::optional<Dados> Carrega(const Banco& banco, const Bimestre& periodo, const Faixas& faixas);
// Every limit again from the inhabitants, the revenues and the spendings.
void Calcula(Dados& dados, const Faixas& faixas);
// Why the row cannot be written (empty when it can): a spending limit of zero.
QString RecusaGravacao(const Dados& dados);
// The normative act as it is stored: "Não Informado" for a blank one.
QString AtoGravado(const QString& ato);
// Writes the period's row in place (adds it when the period has none), the
// values as they stand, in one transaction.
void Grava(const Banco& banco, const Bimestre& periodo, const Dados& dados);

} // namespace Anexo24
