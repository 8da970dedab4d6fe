/*
 * Seeds rows for one bimester into the body database held by Estado(), which the filling functions
 * share, so that database must be open before they are called. The bimester comes as a text key
 * such as 201603, and amounts are given in whole reais. Annexes 03 and 15 are plain inserts with
 * bound values, while Annexes 16 to 18 build their lines in memory and hand them to Grava. Annex
 * 19 combines both ways: raw rows first, then RefazTotais over them.
 */
#pragma once

#include "annexes/annexes15and16/Anexo16.h"
#include "annexes/annexes15and16/descricao/DescricaoAnexos15e16.h"
#include "annexes/statements/Anexo17.h"
#include "annexes/statements/Anexo18.h"
#include "annexes/statements/Anexo19.h"
#include "platform/Banco.h"
#include "shell/Estado.h"

// The sources of the fiscal-limits statement filled through their own
// routines where they have one, for the open period: Annex 03's revenue of
// 1.000.000,00, Annex 15's lines, Annexes 16 to 18 saved by their logic and
// Annex 19's rows with their totals rebuilt.
namespace FontesTeste {

inline QVariant m(qint64 reais)
{
    return QVariant::fromValue(Moeda::deInteiro(reais));
}
inline Moeda r(qint64 reais)
{
    return Moeda::deInteiro(reais);
}

// The month key is TOT plus the last two characters of bim, so 201603 writes AnoMes TOT03.
inline void rcl03(const QString& bim, qint64 reais)
{
    Estado().BancoOrgao.executa(
        QStringLiteral("INSERT INTO tabAnexo03Movimento (BimReferencia, Campo, AnoMes, Valor) "
                       "VALUES (?, '3', ?, ?)"),
        {bim, QStringLiteral("TOT") + bim.right(2), m(reais)});
}

// Descricao15::Sql resolves the names in braces; the three values are still bound as parameters.
inline void linha15(const QString& bim, int linha, qint64 reais)
{
    Estado().BancoOrgao.executa(
        Descricao15::Sql(QStringLiteral("INSERT INTO {movimento} ({periodo}, {campo}, "
                                        "{liquidadas}) VALUES (?, ?, ?)")),
        {bim, linha, m(reais)});
}

inline void anexo16(const QString& bim)
{
    ValoresLinhas v;
    v[1] = {r(0), r(300000), r(310000), r(0)};                 // consolidated debt
    v[3] = {r(0), r(50000), r(60000), r(0)};                   // deductions
    v[Anexo16::LinhaRcl] = {r(0), r(990000), r(990000), r(0)}; // as Annex 15 keeps it
    Anexo16::Grava(Estado().BancoOrgao, Bimestre::DaChave(bim), v, QStringLiteral("A"),
                   QStringLiteral("Q"));
}

inline void anexo17(const QString& bim)
{
    ValoresLinhas v;
    v[2] = {r(0), r(80000), r(90000), r(0)};
    v[Anexo17::LinhaRcl] = {r(0), r(1000000), r(1000000), r(0)};
    Anexo17::Grava(Estado().BancoOrgao, Bimestre::DaChave(bim), Anexo17::Forma::Geral, v);
}

inline void anexo18(const QString& bim, qint64 operacoes)
{
    Anexo18::Dados d;
    d.valores[3] = {r(0), r(operacoes)};
    d.valores[12] = {r(0), r(20000)};
    d.valores[Anexo18::LinhaRcl] = {r(1000000), r(0)};
    Anexo18::Grava(Estado().BancoOrgao, Bimestre::DaChave(bim), d);
}

inline void anexo19(const QString& bim)
{
    // caixa is bound twice, so both availability columns of a row hold the same amount.
    const auto insere = [&](qint64 id, int tipo, const char* descricao, qint64 caixa,
                            qint64 restos) {
        Estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabAnexo19Movimento (ID, BimReferencia, Tipo, Descricao, "
                           "ValorDisponibilidade, DisponibilidadeCaixaLiquida, RPENLdoExercicio) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {id, bim, tipo, QString::fromUtf8(descricao), m(caixa), m(caixa), m(restos)});
    };
    insere(1, 1, "Saúde", 40000, 1500);
    insere(2, 2, "Livres", 25000, 500);
    // Must come after the inserts, since it totals the rows already stored.
    Anexo19::RefazTotais(Estado().BancoOrgao, Bimestre::DaChave(bim));
}

} // namespace FontesTeste
