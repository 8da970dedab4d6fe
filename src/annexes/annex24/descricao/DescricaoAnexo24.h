#pragma once

#include "descriptions/Descricao.h"

#include <QList>

// Annex 24, the legislature's spending against its four legal limits: one row
// a period (no key beyond the period), its columns in the order of the import
// file; the legal percentages by population band are a table of their own.
namespace Descricao24 {

const QString& Titulo();
const TabelaAnexo& Tabela();

// Value columns of the first tab.
inline constexpr int Habitantes = 0;
inline constexpr int Vereadores = 1;
inline constexpr int RemunVereadores = 2;
inline constexpr int RemunPresidente = 3;
inline constexpr int AtoNormativo = 4;

// One limit: its code, its tab's caption and legal reference, and its four
// columns (revenue, spending, legal value, percentage reached).
struct Limite
{
    QString codigo;
    QString aba;
    QString referencia;
    int receita;
    int despesa;
    int valor;
    int atingido;
};
// DG, DP, RTV and DTP, in the order of the tabs.
const QList<Limite>& Limites();

// The captions of the first tab and of the limit blocks.
struct Legendas
{
    QString abaRemuneracao;
    QString referenciaRemuneracao;
    QString limiteLegal;
    QString limiteAtingido;
    QString percentual;
    QString valor;
};
const Legendas& Textos();

// The legal percentage of each limit by number of inhabitants: a band from
// `de` to `ate` (none: no upper bound), both inclusive.
struct TabelaFaixas
{
    QString nome;
    QString limite;
    QString de;
    QString ate;
    QString percentual;
};
const TabelaFaixas& Faixas();

} // namespace Descricao24
