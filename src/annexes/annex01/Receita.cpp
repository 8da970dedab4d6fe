/*
 * Reads, stores, totals and carries forward revenue lines, each identified by period, revenue code
 * and funding source. SQL texts name tables and columns through {placeholders} that
 * ComTabelasAnexo01 resolves, and values are bound by position, so the order of a parameter list
 * must follow the question marks. The two views of the data differ: Carrega gives one row per
 * stored line, while Resumo gives one row per listed code, added over the sources, and then passes
 * through Consolida. Amounts travel as raw integers turned into Moeda. Before a line is written,
 * Existe guards its key, and CabeNosTotais can tell whether the period's totals still hold it.
 */
#include "Receita.h"

#include "annexes/annex01/descricao/DescricaoAnexo01.h"
#include "annexes/frames/Formulas.h"
#include "classification/Classificacao.h"
#include "config/Consultas.h"
#include "platform/Bimestre.h"
#include "platform/Mensagens.h"
#include "platform/Ponteiro.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"

namespace Receita {
namespace {

QVariant moeda(Moeda m)
{
    return QVariant::fromValue(m);
}

// The query that takes this condition must call the code table c and bind Competencia(s) at the
// place where the condition falls among its question marks.
const QString CondicaoLista = QStringLiteral("(c.competencia = 'EM' OR c.competencia = ?)");

// With soInicial the rows of `periodo` serve as a template: only the initial forecast is filled,
// the other amounts stay zero and the line is marked as not stored.
QList<LinhaReceita> linhas(const Sessao& s, const Bimestre& periodo, bool soInicial)
{
    // The list condition sits in a CASE and not in the WHERE, so a line whose code is unknown or
    // belongs to another competence is still returned, with 0 in the last column. The inner SELECT
    // adds the realised amounts of that code and source in every period up to the open one,
    // instead of reading the stored accumulated column.
    const QString sql =
        ComTabelasAnexo01(QStringLiteral(
            "SELECT r.{codigoReceita}, r.{fonteReceita}, c.IndRecebeMovimento, c.descricao, "
            "r.{previstoInicial}, r.{previstoAtualizado}, r.{realizadoBimestre}, "
            "(SELECT SUM(a.{realizadoBimestre}) FROM {receita} a WHERE a.{codigoReceita} = "
            "r.{codigoReceita} AND a.{fonteReceita} = r.{fonteReceita} AND a.{periodo} <= ?), "
            "c.grupo_stn, CASE WHEN c.codigo IS NOT NULL AND ")) +
        CondicaoLista +
        ComTabelasAnexo01(QStringLiteral(
            " THEN 1 ELSE 0 END FROM {receita} r LEFT JOIN tabReceitaCodigoNovo c ON c.codigo "
            "= r.{codigoReceita} WHERE r.{periodo} = ? ORDER BY r.{codigoReceita}"));
    QList<LinhaReceita> r;
    // The open period bounds the inner sum, while `periodo` chooses the rows; the two differ when
    // the lines of bimester 01 are shown in a later one.
    for (Consulta c = s.banco.consulta(sql, {s.chavePeriodo(), Competencia(s), periodo.chave()});
         !c.eof(); c.proximo()) {
        LinhaReceita l;
        l.codigo = c.texto(0);
        l.fonte = c.texto(1);
        l.analitica = c.inteiro(2) != 0;
        l.descricao = c.texto(3);
        l.inicial = Moeda::deBruto(c.inteiro(4));
        if (!soInicial) {
            l.atualizada = Moeda::deBruto(c.inteiro(5));
            l.noBimestre = Moeda::deBruto(c.inteiro(6));
            l.ateBimestre = Moeda::deBruto(c.inteiro(7));
        }
        l.grupo = c.texto(8);
        l.reconhecida = c.inteiro(9) != 0;
        l.armazenada = !soInicial;
        r.append(l);
    }
    return r;
}

} // namespace

// The result is what CondicaoLista compares with; codes marked 'EM' pass for both answers.
QString Competencia(const Sessao& s)
{
    return s.municipal() ? QStringLiteral("M") : QStringLiteral("E");
}

// An aggregate without GROUP BY gives one row even when the period has no lines, so the row is
// read without testing for the end. The sums are NULL then, and a null QVariant converts to 0.
Totais TotaisDoPeriodo(const Banco& b, const Bimestre& periodo)
{
    const Consulta c =
        b.consulta(ComTabelasAnexo01(QStringLiteral(
                       "SELECT COUNT(*), SUM({previstoInicial}), SUM({previstoAtualizado}), "
                       "SUM({realizadoBimestre}), SUM({realizadoExercicio}) FROM {receita} "
                       "WHERE {periodo} = ?")),
                   {periodo.chave()});
    const auto v = [&c](int i) { return Moeda::deBruto(c.valor(i).toLongLong()); };
    return {c.inteiro(0), v(1), v(2), v(3), v(4)};
}

QList<LinhaReceita> Carrega(const Sessao& s)
{
    QList<LinhaReceita> r = linhas(s, s.periodo, false);
    // The fallback needs all three conditions: as soon as one line is stored in the open period,
    // only that period's own lines are shown.
    if (r.isEmpty() && s.municipal() && s.periodo.numero() > 1) {
        r = linhas(s, s.periodo.doAno(1), true);
        // Only the lines of the body's list come from bimester 01.
        r.removeIf([](const LinhaReceita& l) { return !l.reconhecida; });
    }
    return r;
}

// The key is tested before the INSERT and the code is stored trimmed. All four amounts, the
// accumulated one included, are written as the caller gives them; nothing is recalculated here.
void Inclui(const Sessao& s, const LinhaReceita& l)
{
    Ponteiro::Ampulheta ampulheta;
    if (Existe(s, l.codigo.trimmed(), l.fonte))
        throw Erro(
            QStringLiteral("Este código ja existe com essa fonte de receita nesse bimestre"));
    s.banco.executa(ComTabelasAnexo01(QStringLiteral(
                        "INSERT INTO {receita} ({periodo}, {codigoReceita}, "
                        "{fonteReceita}, {previstoInicial}, {previstoAtualizado}, "
                        "{realizadoBimestre}, {realizadoExercicio}) VALUES (?, ?, ?, ?, ?, ?, ?)")),
                    {s.chavePeriodo(), l.codigo.trimmed(), l.fonte, moeda(l.inicial),
                     moeda(l.atualizada), moeda(l.noBimestre), moeda(l.ateBimestre)});
}

void Atualiza(const Sessao& s, const QString& codigoAntigo, const QString& fonteAntiga,
              const LinhaReceita& l)
{
    Ponteiro::Ampulheta ampulheta;
    // Existe would find the very line being edited, so it is asked only when the key changes.
    // Codes are compared trimmed and sources exactly: "1112 " against "1112" with the same source
    // is no change, and the line is saved without the test.
    const bool mudouChave = codigoAntigo.trimmed() != l.codigo.trimmed() || fonteAntiga != l.fonte;
    if (mudouChave && Existe(s, l.codigo.trimmed(), l.fonte))
        throw Erro(
            QStringLiteral("Este código ja existe com essa fonte de receita nesse bimestre"));
    // The new key and amounts fill the SET part; the old key, bound last, finds the row. TRIM on
    // the column lets a code stored with blanks around it be found, and this write then replaces
    // it with the trimmed one.
    s.banco.executa(ComTabelasAnexo01(QStringLiteral(
                        "UPDATE {receita} SET {codigoReceita} = ?, {fonteReceita} = ?, "
                        "{previstoInicial} = ?, {previstoAtualizado} = ?, "
                        "{realizadoBimestre} = ?, {realizadoExercicio} = ? WHERE {periodo} = ? "
                        "AND TRIM({codigoReceita}) = ? AND {fonteReceita} = ?")),
                    {l.codigo.trimmed(), l.fonte, moeda(l.inicial), moeda(l.atualizada),
                     moeda(l.noBimestre), moeda(l.ateBimestre), s.chavePeriodo(),
                     codigoAntigo.trimmed(), fonteAntiga});
}

void Exclui(const Sessao& s, const QString& codigo, const QString& fonte)
{
    Ponteiro::Ampulheta ampulheta;
    s.banco.executa(
        ComTabelasAnexo01(QStringLiteral("DELETE FROM {receita} WHERE {periodo} = ? AND "
                                         "TRIM({codigoReceita}) = ? AND {fonteReceita} = ?")),
        {s.chavePeriodo(), codigo.trimmed(), fonte});
}

// Unlike Existe, this compares the code exactly as given, without trimming, and also requires the
// source to be in the register chosen by the sphere. The register's name cannot be a bound value,
// so it fills %1 after the placeholders are resolved.
bool ExisteRepetida(const Sessao& s, const QString& codigo, const QString& fonte)
{
    const QString registro = RetornaEsfera(s) == QLatin1String("M")
                                 ? QStringLiteral("FontesGovernoMunicipal")
                                 : QStringLiteral("FontesGovernoEstadual");
    return !s.banco
                .escalar(ComTabelasAnexo01(
                             QStringLiteral(
                                 "SELECT 1 FROM {receita} r WHERE r.{periodo} = ? AND "
                                 "r.{codigoReceita} = ? AND r.{fonteReceita} = ? AND EXISTS "
                                 "(SELECT 1 FROM %1 s WHERE s.codigo = r.{fonteReceita}) LIMIT 1"))
                             .arg(registro),
                         {s.chavePeriodo(), codigo, fonte})
                .isNull();
}

// A null scalar means that no row matched. Both sides of the code comparison are trimmed, which
// Inclui and Atualiza rely on to recognise a code stored with blanks.
bool Existe(const Sessao& s, const QString& codigo, const QString& fonte)
{
    return !s.banco
                .escalar(ComTabelasAnexo01(QStringLiteral(
                             "SELECT 1 FROM {receita} WHERE {periodo} = ? AND "
                             "TRIM({codigoReceita}) = ? AND {fonteReceita} = ? LIMIT 1")),
                         {s.chavePeriodo(), codigo.trimmed(), fonte})
                .isNull();
}

// An empty answer means that the line has nothing to complain about.
QString CriticaLinha(const LinhaReceita& l)
{
    if (l.codigo.isEmpty() || l.fonte.isEmpty())
        return QStringLiteral("Ainda existem campos brancos a preencher");
    return QString();
}

namespace {

// The period's rows as its totals add them, the line under (codigo, fonte) left
// out when `substitui`.
Consulta LinhasDosTotais(const Banco& b, const QString& periodo, bool substitui,
                         const QString& codigo, const QString& fonte)
{
    // The order of these four columns must stay that of ParcelasDosTotais, since the amounts are
    // matched to the totals by position.
    QString sql = ComTabelasAnexo01(
        QStringLiteral("SELECT {previstoInicial}, {previstoAtualizado}, {realizadoBimestre}, "
                       "{realizadoExercicio} FROM {receita} WHERE {periodo} = ?"));
    QVariantList p{periodo};
    // The old version of the line must leave the totals before the new one enters. With a total of
    // 100 that includes 30 for this line, a change to 50 is tested as 70 + 50 = 120, not as 150.
    if (substitui) {
        sql += ComTabelasAnexo01(
            QStringLiteral(" AND NOT (TRIM({codigoReceita}) = ? AND {fonteReceita} = ?)"));
        p << codigo.trimmed() << fonte;
    }
    return b.consulta(sql, p);
}

} // namespace

QList<Moeda> ParcelasDosTotais(const ValoresReceita& l)
{
    return {l.inicial, l.atualizada, l.noBimestre, l.ateBimestre};
}

TotaisNoLimite LimitesDoPeriodo(const Banco& b, const Bimestre& periodo)
{
    // The 4 is the number of columns that LinhasDosTotais selects and must change together with
    // them.
    return TotaisNoLimite(LinhasDosTotais(b, periodo.chave(), false, {}, {}), 4);
}

bool CabeNosTotais(const Sessao& s, const LinhaReceita& l, bool substitui,
                   const QString& codigoAntigo, const QString& fonteAntiga)
{
    return ColunasNoLimite(
        LinhasDosTotais(s.banco, s.chavePeriodo(), substitui, codigoAntigo, fonteAntiga),
        ParcelasDosTotais(l));
}

// When the earlier sum fails, the notice is shown and the result is just the amount typed, since
// the sum answers zero.
Moeda Acumulado(const Sessao& s, const QString& codigo, const QString& fonte, Moeda noBimestre,
                const MostraFalha& mostraFalha)
{
    return SomaBimestresAnteriores(s, codigo, fonte, mostraFalha) + noBimestre;
}

// The strict "<" leaves the open period out, so Acumulado can add the typed amount without
// counting a stored one twice. COALESCE turns the absence of earlier lines into 0.
Moeda SomaBimestresAnteriores(const Sessao& s, const QString& codigo, const QString& fonte,
                              const MostraFalha& mostraFalha)
{
    try {
        return Moeda::deBruto(
            s.banco
                .escalar(ComTabelasAnexo01(QStringLiteral(
                             "SELECT COALESCE(SUM({realizadoBimestre}), 0) FROM {receita} WHERE "
                             "{periodo} < ? AND {codigoReceita} = ? AND {fonteReceita} = ?")),
                         {s.chavePeriodo(), codigo, fonte})
                .toLongLong());
    } catch (...) {
        // Must stay inside the catch block, because the callback shows the error that is being
        // handled at this moment.
        mostraFalha(QStringLiteral("Erro ao formatar valor."));
        return Moeda();
    }
}

Moeda SomaPorPrefixo(const Banco& banco, const Bimestre& periodo, const QString& prefixo,
                     qint16 qual)
{
    // The choices 1 to 4 become column positions 0 to 3 below; this test keeps any other number
    // from reaching coluna().
    if (qual < 1 || qual > 4) return Moeda();
    // The column name fills %1 because a name cannot be bound. The prefix is bound twice, once for
    // its length and once for the comparison: "17" takes "1711" but not "1170". Being compared
    // with "=", a % or _ in it has no special meaning.
    return Moeda::deBruto(
        banco
            .escalar(ComTabelasAnexo01(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM {receita} "
                                                      "WHERE {periodo} = ? AND "
                                                      "substr({codigoReceita}, 1, length(?)) = ?"))
                         .arg(Identificador(Descricao01::Receita().coluna(qual - 1))),
                     {periodo.chave(), prefixo, prefixo})
            .toLongLong());
}

QList<LinhaResumo> Resumo(const Sessao& s)
{
    QList<LinhaResumo> r;
    const bool bim01 = s.periodo.numero() == 1;
    // The period is tested in the ON part, so a listed code without lines in the period still
    // gives a row; in the WHERE it would drop out and the summary would lose codes. Grouping by
    // code adds up its sources.
    for (Consulta c = s.banco.consulta(
             ComTabelasAnexo01(
                 QStringLiteral("SELECT c.codigo, c.IndRecebeMovimento, c.descricao, c.grupo_stn, "
                                "SUM(r.{previstoInicial}), SUM(r.{previstoAtualizado}), "
                                "SUM(r.{realizadoBimestre}), SUM(r.{realizadoExercicio}) FROM "
                                "tabReceitaCodigoNovo c "
                                "LEFT JOIN {receita} r ON r.{codigoReceita} = c.codigo AND "
                                "r.{periodo} = ? WHERE ")) +
                 CondicaoLista + QStringLiteral(" GROUP BY c.codigo ORDER BY c.codigo"),
             {s.chavePeriodo(), Competencia(s)});
         !c.eof(); c.proximo()) {
        LinhaResumo l;
        l.codigo = c.texto(0);
        l.analitica = c.inteiro(1) != 0;
        l.descricao = c.texto(2);
        l.grupo = c.texto(3);
        // Follows the order of the SUM columns, which begin at position 4.
        Moeda* valores[] = {&l.inicial, &l.atualizada, &l.noBimestre, &l.ateBimestre};
        for (int i = 0; i < 4; ++i) {
            Moeda v = Moeda::deBruto(c.inteiro(4 + i));
            // Only a positive amount is turned, so 500 becomes -500 and a deduction already stored
            // as negative keeps its sign. The roll-up can then simply add it.
            if (l.codigo.startsWith(QLatin1Char('9')) && v > Moeda()) v = -v;
            *valores[i] = v;
        }
        // Copied after the sign change, so that Consolida restores the value with the right sign.
        // In bimester 01 it stays zero because Consolida uses the bimester's amount there.
        l.ateBimestreGuardado = bim01 ? Moeda() : l.ateBimestre;
        r.append(l);
    }
    Consolida(r, bim01);
    return r;
}

// Only analytic rows are added into synthetic ones, so nested synthetic levels do not count an
// amount twice. Synthetic rows are reset first and lose what the query gave them, and a second run
// on the same list gives the same result.
void Consolida(QList<LinhaResumo>& linhas, bool bimestre01)
{
    // Takes as many leading characters of the analytic code as the group has and compares them as
    // numbers. Group "17" against code "1711" gives 17 == 17, a match; against "1911" it gives 19,
    // none. A blank group counts as "0", and text that is not a number matches nothing.
    const auto casa = [](const LinhaResumo& s, const LinhaResumo& a) {
        const QString g = s.grupo.trimmed().isEmpty() ? QStringLiteral("0") : s.grupo.trimmed();
        bool ok1 = false, ok2 = false;
        const qint64 prefixo = a.codigo.left(g.size()).toLongLong(&ok1);
        const qint64 grupo = g.toLongLong(&ok2);
        return ok1 && ok2 && prefixo == grupo;
    };
    for (LinhaResumo& s : linhas) {
        if (s.analitica) continue;
        s.inicial = s.atualizada = s.noBimestre = s.ateBimestre = Moeda();
        for (const LinhaResumo& a : linhas) {
            if (!a.analitica || !casa(s, a)) continue;
            s.inicial += a.inicial;
            s.atualizada += a.atualizada;
            s.noBimestre += a.noBimestre;
        }
    }
    // The accumulated value of the analytic rows must be settled before the next loop, which adds
    // it into the synthetic rows. What this loop puts in a synthetic row is overwritten there.
    for (LinhaResumo& l : linhas)
        l.ateBimestre = bimestre01 ? l.noBimestre : l.ateBimestreGuardado;
    for (LinhaResumo& s : linhas) {
        if (s.analitica) continue;
        s.ateBimestre = Moeda();
        for (const LinhaResumo& a : linhas)
            if (a.analitica && casa(s, a)) s.ateBimestre += a.ateBimestre;
    }
}

bool TransportaAnterior(const Sessao& s, bool incluiNovas, const MostraFalha& mostraFalha)
{
    Ponteiro::Ampulheta ampulheta;
    try {
        const Banco& b = s.banco;
        const QString anterior = Classificacao::PeriodoAnterior(s.chavePeriodo());
        Transacao t(b);
        // Read once, before the loop: the first INSERT fills the period, and a test made inside
        // the loop would then stop the second line from being inserted.
        const bool periodoVazio =
            b.escalar(ComTabelasAnexo01(
                          QStringLiteral("SELECT 1 FROM {receita} WHERE {periodo} = ? LIMIT 1")),
                      {s.chavePeriodo()})
                .isNull();
        for (Consulta c = b.consulta(
                 ComTabelasAnexo01(QStringLiteral("SELECT {codigoReceita}, {fonteReceita}, "
                                                  "{previstoInicial}, {previstoAtualizado} FROM "
                                                  "{receita} WHERE {periodo} = ? ORDER BY "
                                                  "{codigoReceita}")),
                 {anterior});
             !c.eof(); c.proximo()) {
            const QVariantList chave{c.valor(0), c.valor(1)};
            // Sums from the start up to and including the open period, so an existing line keeps
            // its own realised amount in the accumulated value: 100 and 50 earlier plus 20 now
            // give 170.
            const QVariant acumulado =
                b.escalar(ComTabelasAnexo01(QStringLiteral(
                              "SELECT COALESCE(SUM({realizadoBimestre}), 0) FROM {receita} WHERE "
                              "{codigoReceita} = ? AND {fonteReceita} = ? AND {periodo} <= ?")),
                          chave + QVariantList{s.chavePeriodo()});
            const bool existe =
                !b.escalar(ComTabelasAnexo01(QStringLiteral(
                               "SELECT 1 FROM {receita} WHERE {periodo} = ? AND "
                               "{codigoReceita} = ? AND {fonteReceita} = ? LIMIT 1")),
                           QVariantList{s.chavePeriodo()} + chave)
                     .isNull();
            // The updated forecast and the bimester's realised amount of an existing line are left
            // untouched. A new line takes both forecasts from the previous period and starts with
            // 0 realised. A line that is neither found nor allowed in is passed over.
            if (existe)
                b.executa(ComTabelasAnexo01(
                              QStringLiteral("UPDATE {receita} SET {previstoInicial} = ?, "
                                             "{realizadoExercicio} = ? WHERE {periodo} = ? AND "
                                             "{codigoReceita} = ? AND {fonteReceita} = ?")),
                          QVariantList{c.valor(2), acumulado, s.chavePeriodo()} + chave);
            else if (incluiNovas && periodoVazio)
                b.executa(
                    ComTabelasAnexo01(QStringLiteral(
                        "INSERT INTO {receita} ({periodo}, {codigoReceita}, "
                        "{fonteReceita}, {previstoInicial}, {previstoAtualizado}, "
                        "{realizadoBimestre}, {realizadoExercicio}) VALUES (?, ?, ?, ?, ?, 0, ?)")),
                    QVariantList{s.chavePeriodo()} + chave +
                        QVariantList{c.valor(2), c.valor(3), acumulado});
        }
        // An exception before this point leaves the transaction unconfirmed and goes to the catch
        // block, which answers false.
        t.confirma();
        return true;
    } catch (...) {
        mostraFalha(QStringLiteral("Erro ao tentar importar dados."));
        return false;
    }
}

Consulta CodigosIniciais(const Sessao& s)
{
    return s.banco.consulta(
        QStringLiteral("SELECT c.codigo, c.descricao FROM tabReceitaCodigoNovo c WHERE "
                       "c.IndRecebeMovimento <> 0 AND ") +
            CondicaoLista + QStringLiteral(" ORDER BY c.codigo"),
        {Competencia(s)});
}

// Each field that is not blank adds a condition, joined with AND; with both blank the whole plan
// is listed. No competence or analytic filter applies here, unlike in CodigosIniciais.
Consulta CodigosBusca(const Banco& banco, const QString& codigo, const QString& descricao)
{
    QStringList condicoes;
    QVariantList p;
    if (!codigo.trimmed().isEmpty()) {
        // The doubled backslash is a single one in the SQL: it is the character that makes a
        // following % or _ in the pattern match literally.
        condicoes << QStringLiteral("codigo LIKE ? ESCAPE '\\'");
        p << PadraoContem(codigo.trimmed());
    }
    if (!descricao.trimmed().isEmpty()) {
        condicoes << QStringLiteral("descricao LIKE ? ESCAPE '\\'");
        p << PadraoContem(descricao.trimmed());
    }
    QString sql = QStringLiteral("SELECT codigo, descricao FROM tabReceitaCodigoNovo ");
    if (!condicoes.isEmpty())
        sql +=
            QStringLiteral("WHERE ") + condicoes.join(QStringLiteral(" AND ")) + QLatin1Char(' ');
    return banco.consulta(sql + QStringLiteral("ORDER BY codigo"), p);
}

} // namespace Receita
