/*
 * Looks up the registered annex reports, reads the number of copies, and prepares the figures of
 * the Annex 01 revenue report. The lookups walk the list given by RelatoriosAnexos() and keep no
 * state of their own. For the revenue report, PreparaReceitaTemp fills the work table
 * tabReceitaTemp in the database, while SomaSubtotais sums the revenue lines directly, without
 * reading that table. ValoresReceita then turns those sums into the named texts of the template.
 */
#include "Relatorios.h"

#include "annexes/annex01/descricao/DescricaoAnexo01.h"
#include "descriptions/Descricoes.h"
#include "platform/Banco.h"
#include "shell/Conversoes.h"

#include <QRegularExpression>
#include <cmath>

namespace Relatorios {

// The pointer leads into the registered list itself, so the caller must not delete it. The key is
// compared exactly, case included.
const RelatorioAnexo* Relatorio(const QString& chave)
{
    for (const RelatorioAnexo& r : RelatoriosAnexos())
        if (r.chave == chave) return &r;
    return nullptr;
}

QStringList Chaves()
{
    QStringList c;
    for (const RelatorioAnexo& r : RelatoriosAnexos())
        c << r.chave;
    return c;
}

// A template shared by several reports appears once, at the place where it is first met.
QStringList Modelos()
{
    QStringList m;
    for (const RelatorioAnexo& r : RelatoriosAnexos())
        for (const QString& modelo : r.modelos)
            if (!m.contains(modelo)) m << modelo;
    return m;
}

// The typed bimester goes on to the report's own rule unchecked; only the open period is turned
// into a key here.
std::optional<Escolha> SelecionaRelatorio(const QString& chave, const QString& B, const Bimestre& P,
                                          const DadosOrgaoRelatorio& o)
{
    const RelatorioAnexo* r = Relatorio(chave);
    if (!r) return std::nullopt;
    return r->escolhe(B, P.chave(), o);
}

std::optional<int> LeCopias(const QString& texto)
{
    // Spaces and a sign may come first, and whatever follows the number is ignored: "3 vias" gives
    // 3, and "2,7" gives 2 because a comma ends the number.
    static const QRegularExpression numero(
        QStringLiteral("^\\s*([+-]?\\d*\\.?\\d+|[+-]?\\d+\\.?)"));
    const QRegularExpressionMatch r = numero.match(texto);
    if (!r.hasMatch()) return 0;
    const double v = r.captured(1).toDouble();
    const double inteiro = std::nearbyint(v); // the default mode rounds halves to even
    // Tested after rounding and before the conversion to int: 2.5 gives 2, 3.5 gives 4, 32767.4
    // still passes as 32767, and 32767.5 rounds to 32768 and is refused.
    if (inteiro > 32767 || inteiro < -32768) return std::nullopt;
    return int(inteiro);
}

void PreparaReceitaTemp(const Banco& banco, const QString& bimTela)
{
    const QString periodo = FormataBimReferencia(bimTela);
    // The delete and both inserts form one transaction, so an exception between them leaves the
    // former rows in place.
    Transacao t(banco);
    banco.executa(QStringLiteral("DELETE FROM tabReceitaTemp"));
    // One group row per STN group: the sums over the period's lines whose
    // code begins with the group (as Receita::SomaPorPrefixo adds them), in one pass.
    QStringList somas;
    // The values must follow the order of the question marks: the screen-order bimester for the
    // SELECT's first column, then the period once for each sum.
    QVariantList parametros{bimTela};
    for (const QString& coluna : Descricao01::Receita().nomes()) {
        // A line counts in every group that begins its code: code "1112" adds to the groups "1",
        // "11" and "111" alike.
        somas << ComTabelasAnexo01(
                     QStringLiteral("(SELECT COALESCE(sum(m.%1), 0) FROM {receita} m "
                                    "WHERE m.{periodo} = ? AND substr(m.{codigoReceita}, 1, "
                                    "length(c.grupo_stn)) = c.grupo_stn)"))
                     .arg(Identificador(coluna));
        parametros << periodo;
    }
    // The description is indented by three spaces per digit of the group, so "111" starts after
    // nine. Empty groups are left out, as an empty prefix would match every code.
    banco.executa(
        QStringLiteral("INSERT INTO tabReceitaTemp (BimReferencia, Grupo, Descricao, "
                       "PrevisaoInicial, PrevisaoAtualizada, RecRel_NoBimestre, RecRel_AteoBim) "
                       "SELECT ?, c.grupo_stn, printf('%*s', 3 * length(c.grupo_stn), '') || "
                       "COALESCE(c.descricao, ''), ") +
            somas.join(QStringLiteral(", ")) +
            QStringLiteral(" FROM tabReceitaCodigoNovo c WHERE length(c.grupo_stn) > 0 "
                           "ORDER BY c.rowid"),
        parametros);
    // Detail rows go in after all the groups, indented by 18 spaces, the depth of a six-character
    // group. The LEFT JOIN keeps a revenue line whose code is not in the plan, with a description
    // of spaces alone.
    banco.executa(
        ComTabelasAnexo01(QStringLiteral(
            "INSERT INTO tabReceitaTemp (BimReferencia, Grupo, Descricao, PrevisaoInicial, "
            "PrevisaoAtualizada, RecRel_NoBimestre, RecRel_AteoBim) "
            "SELECT ?, m.{codigoReceita}, ? || COALESCE(c.descricao, ''), "
            "m.{previstoInicial}, m.{previstoAtualizado}, m.{realizadoBimestre}, "
            "m.{realizadoExercicio} FROM {receita} m "
            "LEFT JOIN tabReceitaCodigoNovo c ON c.codigo = m.{codigoReceita} "
            "WHERE m.{periodo} = ? ORDER BY m.rowid")),
        {bimTela, QString(18, QLatin1Char(' ')), periodo});
    t.confirma();
}

SubtotaisReceita SomaSubtotais(const Banco& banco, const Bimestre& periodo)
{
    const Consulta c = banco.consulta(
        ComTabelasAnexo01(QStringLiteral(
            "SELECT substr({codigoReceita}, 1, 1) = '9' AS deducao, "
            "COALESCE(sum({previstoInicial}), 0), COALESCE(sum({previstoAtualizado}), 0), "
            "COALESCE(sum({realizadoBimestre}), 0), COALESCE(sum({realizadoExercicio}), 0) "
            "FROM {receita} WHERE {periodo} = ? GROUP BY deducao")),
        {periodo.chave()});
    // Both arrays start at zero, so a period without deductions, or without any line, still gives
    // valid subtotals.
    qint64 r[4] = {}, d[4] = {};
    Consulta linhas = c;
    for (; !linhas.eof(); linhas.proximo())
        for (int i = 0; i < 4; ++i)
            (linhas.inteiro(0) ? d : r)[i] = linhas.inteiro(i + 1);
    // The absolute value is taken of the summed deductions, not of each line. Revenue of 1000 with
    // deductions summing to 100 or to -100 gives 900 either way.
    auto sub = [&](int i) { return Moeda::deBruto(r[i] - std::llabs(d[i])); };
    SubtotaisReceita s;
    s.previstoInicial = sub(0);
    s.previstoAtualizado = sub(1);
    s.realizadoBimestre = sub(2);
    s.realizadoExercicio = sub(3);
    // The balance uses the updated forecast and the amount realised in the whole exercise, both
    // already net of deductions.
    s.saldo = s.previstoAtualizado - s.realizadoExercicio;
    return s;
}

ValoresRelatorio ValoresReceita(const SubtotaisReceita& s, bool sintetico)
{
    auto texto = [](Moeda m) { return Relatorio::FormataMoeda(QVariant(m.bruto())); };
    ValoresRelatorio v{
        {QStringLiteral("for_SubTotal_ValorPrevistoInicial"), texto(s.previstoInicial)},
        {QStringLiteral("for_SubTotal_ValorPrevistoAtualizado"), texto(s.previstoAtualizado)},
        {QStringLiteral("for_SubTotal_ValorRealizadoBimestre"), texto(s.realizadoBimestre)},
        {QStringLiteral("for_SubTotal_ValorRealizadoExercicio"), texto(s.realizadoExercicio)},
        {QStringLiteral("for_SubTotal_SaldoaRealizar"), texto(s.saldo)}};
    // Only the synthetic report gets this name, with the same balance as
    // for_SubTotal_SaldoaRealizar.
    if (sintetico) v.insert(QStringLiteral("for_totalarealizar"), texto(s.saldo));
    return v;
}

} // namespace Relatorios
