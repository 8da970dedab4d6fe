/*
 * Stores, loads, checks and looks up the expenditure lines kept per period. A line reaches the
 * table through ChaveDespesa::De, which cuts its composite codes into the eleven key columns;
 * condicaoChave and valoresChave then turn that key into the WHERE clause and parameters shared by
 * update, delete, duplicate search, totals and accumulated sums. Carrega goes the other way,
 * joining the columns back into composite codes and adding descriptions. Inclui and Atualiza write
 * without running a check, so CriticaCampos, Valida, CriticaRepetida and CabeNosTotais have to be
 * called before them. Valida, CalculaAcumulado and VerificaInicial catch their own failures and
 * report them through mostraFalha; the other functions let them reach the caller.
 */
#include "Despesa.h"

#include "annexes/frames/Formulas.h"

#include "annexes/annex01/descricao/DescricaoAnexo01.h"
#include "classification/Classificacao.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Mensagens.h"
#include "platform/Ponteiro.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"
#include "store/Pesquisas.h"

#include <QStringList>

// Cuts the codes by fixed positions. Nature "33903001" gives category 3, group 3, modality 90,
// element 30 and unfolding 01. A code that is too short yields shorter or empty parts instead of
// an error, and those then simply match no row or code.
ChaveDespesa ChaveDespesa::De(const LinhaDespesa& l)
{
    ChaveDespesa c;
    c.categoria = l.natureza.mid(0, 1);
    c.grupo = l.natureza.mid(1, 1);
    c.modalidade = l.natureza.mid(2, 2);
    c.elemento = l.natureza.mid(4, 2);
    c.desdobramento = l.natureza.mid(6, 2);
    c.fonte = l.fonte;
    // Trimmed here so that two keys differing only in padding compare equal under operator==, just
    // as the SQL condition compares them.
    c.institucional = l.institucional.trimmed();
    c.funcao = l.funcional.left(2);
    // "10301" gives function 10 and subfunction 301. With fewer than three characters the whole
    // text serves as the subfunction, so "12" becomes both function and subfunction.
    c.subfuncao = l.funcional.size() >= 3 ? l.funcional.right(3) : l.funcional;
    c.programa = l.programa;
    c.atividade = l.projeto;
    return c;
}

namespace Despesa {
namespace {

// Decides whether Inclui stores the line's rpnp amount or zero.
bool bimestre06(const Sessao& s)
{
    return s.periodo.numero() == 6;
}

// The eleven columns of a line's key besides the period, in one order.
const QString& condicaoChave()
{
    // The order of the question marks is a contract with valoresChave: a column added or moved
    // here has to be added or moved there too. The names in braces are already replaced when the
    // text is kept, so callers append it outside their own ComTabelasAnexo01 call. The period is
    // left out because callers compare it differently: equal for most, earlier than for
    // CalculaAcumulado.
    static const QString sql =
        ComTabelasAnexo01(QStringLiteral("{categoriaDespesa} = ? AND {grupoDespesa} = ? AND "
                                         "{modalidadeDespesa} = ? AND {elementoDespesa} = ? AND "
                                         "{desdobramentoDespesa} = ? AND {fonteDespesa} = ? AND "
                                         "TRIM({institucionalDespesa}) = ? AND "
                                         "{funcaoDespesa} = ? AND {subfuncaoDespesa} = ? AND "
                                         "{programaDespesa} = ? AND {atividadeDespesa} = ?"));
    return sql;
}

// Parameters for condicaoChave, in its order. Callers add them after whatever parameters precede
// the condition in their statement, since binding goes by position alone.
QVariantList valoresChave(const ChaveDespesa& c)
{
    // The column side is trimmed in SQL, so the value has to be trimmed as well; this also covers
    // a key that was filled in without ChaveDespesa::De.
    return {c.categoria,
            c.grupo,
            c.modalidade,
            c.elemento,
            c.desdobramento,
            c.fonte,
            c.institucional.trimmed(),
            c.funcao,
            c.subfuncao,
            c.programa,
            c.atividade};
}

// Wraps the amount as a Moeda, not as a plain number, so that it can sit in a parameter list
// beside the texts.
QVariant moeda(Moeda m)
{
    return QVariant::fromValue(m);
}

bool existeCodigo(const Sessao& s, const QString& tabela, const QString& codigo)
{
    // A table name can't be bound as a parameter, so it is placed in the text through
    // Identificador while the code is bound. Selecting the constant 1 makes a null answer mean
    // that no row was found, never that a column was empty.
    return !s.banco
                .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE Codigo = ? LIMIT 1")
                             .arg(Identificador(tabela)),
                         {codigo})
                .isNull();
}

} // namespace

// An aggregate without GROUP BY answers one row even when the period is empty, so no end check is
// needed. The sums are then NULL, which toLongLong turns into 0, and linhas tells an empty period
// from one whose amounts add up to zero.
Totais TotaisDoPeriodo(const Banco& b, const Bimestre& periodo)
{
    const Consulta c = b.consulta(
        ComTabelasAnexo01(QStringLiteral(
            "SELECT COUNT(*), SUM({dotInicial}), SUM({dotAtualizada}), SUM({empBimestre}), "
            "SUM({empExercicio}), SUM({liqBimestre}), SUM({liqExercicio}) FROM {despesa} "
            "WHERE {periodo} = ?")),
        {periodo.chave()});
    // Amounts are stored as raw integer units, so they go through deBruto and no decimal
    // conversion takes place.
    const auto v = [&c](int i) { return Moeda::deBruto(c.valor(i).toLongLong()); };
    // Positional: columns 1 to 6 of the SELECT must keep the order in which Totais declares its
    // amounts.
    return {c.inteiro(0), v(1), v(2), v(3), v(4), v(5), v(6)};
}

QList<LinhaDespesa> Carrega(const Sessao& s)
{
    // The sphere picks the table of sources: "M" reads the municipal one, and every other value
    // falls to the state one.
    const bool municipal = RetornaEsfera(s) == QLatin1String("M");
    // A subquery run for each line. The municipal text is composed as "use - group - detail" only
    // if all three parts are found, otherwise the source's own description is taken. Ordering by
    // id with LIMIT 1 keeps one fixed answer when a code is repeated, where a join would duplicate
    // the expenditure line. The d. prefix refers to the view's alias in the main statement below.
    const QString fonte =
        municipal
            ? QStringLiteral(
                  "(SELECT CASE WHEN u.codigo IS NOT NULL AND g.codigo IS NOT NULL AND e.codigo IS "
                  "NOT NULL "
                  "THEN u.descricao || ' - ' || g.descricao || ' - ' || e.descricao ELSE "
                  "m.descricao END "
                  "FROM FontesGovernoMunicipal m LEFT JOIN FontesGovernoMunicipalIdentificadorUso "
                  "u ON "
                  "u.codigo = m.NumeroDocumentoIdentificacao LEFT JOIN "
                  "FontesGovernoMunicipalGrupoDestinacaoRecurso g ON g.codigo = "
                  "m.FontesGovMunGrupoDestRecursosidFontesGovMunGrupoDestRecursos LEFT JOIN "
                  "FontesGovernoMunicipalEspecificacaoFonte e ON e.codigo = "
                  "m.FontesGovMunEspecontesRecursosidFontesGovMunEspecFontesRecursos WHERE "
                  "m.codigo = "
                  "d.{fonteDespesa} ORDER BY m.idFontesGovernoMunicipal LIMIT 1)")
            : QStringLiteral("(SELECT s.descricao FROM FontesGovernoEstadual s WHERE s.codigo = "
                             "d.{fonteDespesa} ORDER BY s.idFontesGovernoEstadual LIMIT 1)");
    // Tested apart from the description because a source may exist with an empty one; only a
    // missing code should mark the line as not recognised.
    const QString existeFonte =
        municipal
            ? QStringLiteral("EXISTS (SELECT 1 FROM FontesGovernoMunicipal m WHERE m.codigo = "
                             "d.{fonteDespesa})")
            : QStringLiteral("EXISTS (SELECT 1 FROM FontesGovernoEstadual s WHERE s.codigo = "
                             "d.{fonteDespesa})");
    // Made once for each sphere. The unit's name is sought by the whole unit code
    // (characters 3 to 11), as every other lookup of a unit does.
    const QString sql = ComTabelasAnexo01(
        QStringLiteral("SELECT d.{fonteDespesa}, ") + fonte +
        QStringLiteral(
            ", d.{institucionalDespesa}, (SELECT u.nome FROM "
            "ClassificacaoInstitucionalUnidadeOrcamentaria u "
            "INNER JOIN ClassificacaoInstitucionalOrgao o ON o.idClassificacaoInstitucionalOrgao = "
            "u.ClassificacaoInstitucionalOrgao_idClassInstOrgao WHERE o.codigo = "
            "substr(d.{institucionalDespesa}, 1, 2) AND TRIM(u.codigo) = "
            "TRIM(substr(d.{institucionalDespesa}, 3, 9)) LIMIT 1), "
            "COALESCE(d.{funcaoDespesa}, '') || COALESCE(d.{subfuncaoDespesa}, ''), (SELECT "
            "sf.Descricao FROM "
            "ClassificacaoFuncionalSubfuncao sf WHERE sf.Codigo = d.{subfuncaoDespesa} LIMIT 1), "
            "d.{programaDespesa}, d.{atividadeDespesa}, d.DescricaoProjeto, "
            "COALESCE(d.{categoriaDespesa}, '') || COALESCE(d.{grupoDespesa}, '') "
            "|| COALESCE(d.{modalidadeDespesa}, '') || "
            "COALESCE(d.{elementoDespesa}, '') || COALESCE(d.{desdobramentoDespesa}, ''), "
            "d.{dotInicial}, d.{dotAtualizada}, d.{empBimestre}, d.{empExercicio}, "
            "d.{liqBimestre}, d.{liqExercicio}, d.{pagoExercicio}, d.{rpnpDespesa}, ") +
        existeFonte +
        QStringLiteral(
            " AND EXISTS (SELECT 1 FROM ClassificacaoNaturezaElementoDespesa x WHERE x.Codigo = "
            "d.{elementoDespesa}) AND EXISTS (SELECT 1 FROM ClassificacaoFuncionalSubfuncao x "
            "WHERE x.Codigo = d.{subfuncaoDespesa}) AND EXISTS (SELECT 1 FROM "
            "ClassificacaoNaturezaDesdobramentoDespesa x WHERE x.Codigo = "
            "d.{desdobramentoDespesa}) "
            "FROM viewAnexo01Despesa d WHERE d.{periodo} = ? ORDER BY "
            "COALESCE(d.{categoriaDespesa}, '') || COALESCE(d.{grupoDespesa}, '') "
            "|| COALESCE(d.{modalidadeDespesa}, '') || "
            "COALESCE(d.{elementoDespesa}, '')"));
    // Lines that share the first six characters of the nature code have no fixed order among
    // themselves, as the unfolding is not part of the ORDER BY.
    QList<LinhaDespesa> r;
    Consulta c = s.banco.consulta(sql, {s.chavePeriodo()});
    Ponteiro::Ampulheta ampulheta;
    // The query already stands on its first row when opened, so the end is tested before reading
    // and proximo comes last. The column numbers below follow the SELECT list, so a column
    // inserted there shifts all the later ones.
    for (; !c.eof(); c.proximo()) {
        LinhaDespesa l;
        l.fonte = c.texto(0);
        l.descricaoFonte = c.texto(1);
        l.institucional = c.texto(2);
        l.descricaoInstitucional = c.texto(3);
        l.funcional = c.texto(4);
        l.descricaoFuncional = c.texto(5);
        l.programa = c.texto(6);
        l.projeto = c.texto(7);
        l.descricaoProjeto = c.texto(8);
        l.natureza = c.texto(9);
        // The pointers follow columns 10 to 17 of the SELECT: index 0 reads column 10 into
        // dotInicial and index 7 reads column 17 into rpnp. Reordering one side alone would put
        // amounts into the wrong fields without any error.
        Moeda* valores[] = {&l.dotInicial,  &l.dotAtualizada, &l.empBimestre,   &l.empExercicio,
                            &l.liqBimestre, &l.liqExercicio,  &l.pagoExercicio, &l.rpnp};
        for (int i = 0; i < 8; ++i)
            *valores[i] = Moeda::deBruto(c.inteiro(10 + i));
        // Column 18 joins four existence tests with AND: source, element, subfunction and
        // unfolding. One missing code is enough to make it 0. The unit, programme and project do
        // not take part.
        l.reconhecida = c.inteiro(18) != 0;
        // Looked up separately for each line, while the main query is still open, because the
        // table to ask depends on the unfolding.
        l.descricaoNatureza = DescricaoNatureza(s.banco, l.natureza);
        r.append(l);
    }
    return r;
}

// The composite codes are split through the key, while the source and the institutional code are
// stored as the row has them, padding included; that is why the key condition trims the column.
// The descriptions are not written, as Carrega finds them again.
void Inclui(const Sessao& s, const LinhaDespesa& l)
{
    Ponteiro::Ampulheta ampulheta;
    const ChaveDespesa c = ChaveDespesa::De(l);
    // Twenty columns, twenty marks and twenty values, matched by position: the period, the eleven
    // key columns, then the eight amounts.
    s.banco.executa(
        ComTabelasAnexo01(QStringLiteral(
            "INSERT INTO {despesa} ({periodo}, {fonteDespesa}, "
            "{institucionalDespesa}, {funcaoDespesa}, {subfuncaoDespesa}, {programaDespesa}, "
            "{atividadeDespesa}, {categoriaDespesa}, {grupoDespesa}, "
            "{modalidadeDespesa}, {elementoDespesa}, "
            "{desdobramentoDespesa}, {dotInicial}, {dotAtualizada}, "
            "{empBimestre}, {empExercicio}, {liqBimestre}, {liqExercicio}, "
            "{pagoExercicio}, {rpnpDespesa}) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, "
            "?, ?, ?)")),
        {s.chavePeriodo(),
         l.fonte,
         l.institucional,
         c.funcao,
         c.subfuncao,
         c.programa,
         c.atividade,
         c.categoria,
         c.grupo,
         c.modalidade,
         c.elemento,
         c.desdobramento,
         moeda(l.dotInicial),
         moeda(l.dotAtualizada),
         moeda(l.empBimestre),
         moeda(l.empExercicio),
         moeda(l.liqBimestre),
         moeda(l.liqExercicio),
         moeda(l.pagoExercicio),
         moeda(bimestre06(s) ? l.rpnp : Moeda())});
}

// Two keys are in play: the one cut from `l` supplies the new column values, and `antiga` finds
// the stored row. Searching by the new key would miss the row whenever a key cell was changed. The
// period is only in the WHERE clause, so a line can't move to another period.
void Atualiza(const Sessao& s, const ChaveDespesa& antiga, const LinhaDespesa& l)
{
    Ponteiro::Ampulheta ampulheta;
    const ChaveDespesa c = ChaveDespesa::De(l);
    QVariantList p{l.fonte,
                   l.institucional,
                   c.funcao,
                   c.subfuncao,
                   c.programa,
                   c.atividade,
                   c.categoria,
                   c.grupo,
                   c.modalidade,
                   c.elemento,
                   c.desdobramento,
                   moeda(l.dotInicial),
                   moeda(l.dotAtualizada),
                   moeda(l.empBimestre),
                   moeda(l.empExercicio),
                   moeda(l.liqBimestre),
                   moeda(l.liqExercicio),
                   moeda(l.pagoExercicio),
                   moeda(l.rpnp),
                   s.chavePeriodo()};
    // The old key goes last because its condition closes the statement, after the nineteen SET
    // values and the period. Its order is that of valoresChave, which starts with the category,
    // unlike the SET list, which starts with the source.
    p += valoresChave(antiga);
    s.banco.executa(
        ComTabelasAnexo01(QStringLiteral(
            "UPDATE {despesa} SET {fonteDespesa} = ?, {institucionalDespesa} = ?, "
            "{funcaoDespesa} = ?, {subfuncaoDespesa} = ?, {programaDespesa} = ?, "
            "{atividadeDespesa} = ?, "
            "{categoriaDespesa} = ?, {grupoDespesa} = ?, "
            "{modalidadeDespesa} = ?, {elementoDespesa} = ?, "
            "{desdobramentoDespesa} = ?, {dotInicial} = ?, {dotAtualizada} = ?, "
            "{empBimestre} = ?, {empExercicio} = ?, {liqBimestre} = ?, "
            "{liqExercicio} = ?, {pagoExercicio} = ?, {rpnpDespesa} = ? WHERE {periodo} = ? "
            "AND ")) +
            condicaoChave(),
        p);
}

// The period has to be part of the condition: the same key may recur in other periods, and
// CalculaAcumulado adds up those earlier lines.
void Exclui(const Sessao& s, const ChaveDespesa& chave)
{
    Ponteiro::Ampulheta ampulheta;
    s.banco.executa(
        ComTabelasAnexo01(QStringLiteral("DELETE FROM {despesa} WHERE {periodo} = ? AND ")) +
            condicaoChave(),
        QVariantList{s.chavePeriodo()} + valoresChave(chave));
}

bool Existe(const Sessao& s, const ChaveDespesa& chave, const ChaveDespesa* exceto)
{
    // A row saved with its key unchanged would otherwise find itself and count as a duplicate.
    // When the keys differ, the query needs no exclusion, since the row stored under `exceto`
    // can't match `chave`.
    if (exceto && *exceto == chave) return false;
    return !s.banco
                .escalar(ComTabelasAnexo01(
                             QStringLiteral("SELECT 1 FROM {despesa} WHERE {periodo} = ? AND ")) +
                             condicaoChave() + QStringLiteral(" LIMIT 1"),
                         QVariantList{s.chavePeriodo()} + valoresChave(chave))
                .isNull();
}

namespace {

// The period's rows as its totals add them, the line under `antiga` left out.
Consulta LinhasDosTotais(const Banco& b, const QString& periodo, const ChaveDespesa* antiga)
{
    // These eight columns, ParcelasDosTotais and the count passed by LimitesDoPeriodo must change
    // together.
    QString sql = ComTabelasAnexo01(QStringLiteral(
        "SELECT {dotInicial}, {dotAtualizada}, {empBimestre}, {empExercicio}, {liqBimestre}, "
        "{liqExercicio}, {pagoExercicio}, {rpnpDespesa} FROM {despesa} WHERE {periodo} = ?"));
    QVariantList p{periodo};
    // Leaving the old line out keeps an edit from being counted twice. With a period total of 100
    // that includes an old line of 30, a new amount of 50 is added to 70 and gives 120, not 150.
    if (antiga) {
        // The parentheses are needed: NOT binds tighter than AND, so without them only the
        // category comparison would be negated.
        sql += QStringLiteral(" AND NOT (") + condicaoChave() + QLatin1Char(')');
        p += valoresChave(*antiga);
    }
    return b.consulta(sql, p);
}

// A line's amounts as those totals take them, in the order of LinhasDosTotais's columns.
QList<Moeda> ParcelasDosTotais(const LinhaDespesa& l)
{
    return {l.dotInicial,  l.dotAtualizada, l.empBimestre,   l.empExercicio,
            l.liqBimestre, l.liqExercicio,  l.pagoExercicio, l.rpnp};
}

} // namespace

TotaisNoLimite LimitesDoPeriodo(const Banco& b, const Bimestre& periodo)
{
    // The null key leaves no line out, so this is the whole period. The 8 is the number of columns
    // LinhasDosTotais selects.
    return TotaisNoLimite(LinhasDosTotais(b, periodo.chave(), nullptr), 8);
}

bool CabeNosTotais(const Sessao& s, const LinhaDespesa& l, const ChaveDespesa* antiga)
{
    // The period's other lines are read again on each call, so the answer reflects what is stored
    // at that moment. For a new line `antiga` is null and all the stored lines count.
    return ColunasNoLimite(LinhasDosTotais(s.banco, s.chavePeriodo(), antiga),
                           ParcelasDosTotais(l));
}

QString CriticaCampos(const LinhaDespesa& l)
{
    // Descriptions are required along with the codes, so a code whose lookup left its description
    // empty is refused here too. The amounts are not looked at, and zero is accepted.
    for (const QString* t :
         {&l.fonte, &l.descricaoFonte, &l.institucional, &l.descricaoInstitucional, &l.funcional,
          &l.descricaoFuncional, &l.programa, &l.projeto, &l.descricaoProjeto, &l.natureza,
          &l.descricaoNatureza})
        if (t->trimmed().isEmpty()) return QStringLiteral("Preencha Todos os Campos.");
    return QString();
}

// One text is kept, and each failing check overwrites it, so the order of the checks is their
// priority: the last to fail is the one shown. An invalid element code together with liquidated
// above committed shows only the latter.
QString Valida(const Sessao& s, const LinhaDespesa& l, const MostraFalha& mostraFalha)
{
    Ponteiro::Ampulheta ampulheta;
    const QString crlf = QStringLiteral("\r\n");
    QString falta;
    try {
        const ChaveDespesa c = ChaveDespesa::De(l);
        // Holds references into `c`, so the key has to outlive this table. Each code is searched
        // in its own table alone; whether the five codes form a valid combination is not tested.
        const struct
        {
            const char* tabela;
            const QString& codigo;
            const char* texto;
        } partes[] = {
            {"ClassificacaoNaturezaCategoriaEconomica", c.categoria,
             "Código da Categoria Econômica inválido."},
            {"ClassificacaoNaturezaGrupoNaturezaDespesa", c.grupo,
             "Código do Grupo de Despesa inválido."},
            {"ClassificacaoNaturezaModalidadeAplicacao", c.modalidade,
             "Código da Modalidade de Aplicação inválido."},
            {"ClassificacaoNaturezaElementoDespesa", c.elemento,
             "Código do Elemento de Despesa inválido."},
            {"ClassificacaoNaturezaDesdobramentoDespesa", c.desdobramento,
             "Código do Desdobramento de Despesa inválido."},
        };
        // The loop goes on after a failure, so with several unknown codes the last in the table's
        // order is named, the unfolding before the element.
        for (const auto& p : partes)
            if (!existeCodigo(s, QString::fromLatin1(p.tabela), p.codigo))
                falta = QString::fromUtf8(p.texto) + crlf;
        // Category 9 is the contingency reserve, where the committed and liquidated amounts must
        // all be zero, both in the bimester and in the year.
        const bool reserva = c.categoria == QLatin1String("9");
        const auto regra = [&](bool falha, const char* texto) {
            if (falha) falta = QString::fromUtf8(texto) + crlf;
        };
        // The comparison is strict, so equal amounts pass, as when the whole year's commitment
        // falls in the current bimester. Committed 50 in the bimester against 40 in the year
        // fails.
        regra(l.empExercicio < l.empBimestre,
              "O valor Empenhado até o bimestre não pode ser inferior ao do bimestre corrente.");
        regra(
            reserva && !l.empBimestre.zero(),
            "Em Reserva de Contingência, o valor emp. no bimestre não pode ser diferente de zero.");
        regra(reserva && !l.empExercicio.zero(), "Em Reserva de Contingência, o valor emp. no "
                                                 "exercício não pode ser diferente de zero.");
        regra(l.liqExercicio < l.liqBimestre,
              "O valor Liquidado até o bimestre não pode ser inferior ao do Bimestre corrente.");
        regra(
            reserva && !l.liqBimestre.zero(),
            "Em Reserva de Contingência, o valor liq. no bimestre não pode ser diferente de zero.");
        regra(reserva && !l.liqExercicio.zero(), "Em Reserva de Contingência, o valor liq. no "
                                                 "exercício não pode ser diferente de Zero.");
        // Runs after all the other rules and so overrides their text. Only the first true branch
        // counts: with an updated appropriation of 100, committed 120 and liquidated 110, the
        // first test passes and the second one answers, so the committed excess is not mentioned.
        if (l.liqExercicio > l.empExercicio)
            falta = QStringLiteral(
                "Valor Liquidado até o bimestre não pode ser maior que Valor Empenhado até o "
                "bimestre.");
        else if (l.liqExercicio > l.dotAtualizada)
            falta = QStringLiteral(
                "Valor Liquidado até o bimestre não pode ser maior que Valor Atualizado.");
        else if (l.empExercicio > l.dotAtualizada)
            falta = QStringLiteral(
                "Valor Empenhado até o bimestre não pode ser maior que Valor Atualizado.");
    } catch (...) {
        // Has to be called within this catch block, as it shows the error being handled. The text
        // found so far is returned without the closing line.
        mostraFalha(QStringLiteral("Erro ao tentar validar dados."));
        return falta;
    }
    // Added only to a non-empty text, because an empty answer is what tells the caller that the
    // row is valid.
    if (!falta.isEmpty()) falta += crlf + QStringLiteral(" Pressione 'Esc' para cancelar!");
    return falta;
}

// For a new line `antiga` is null and any match refuses it. For a stored line, keeping its own key
// is accepted, while changing to another line's key is not.
QString CriticaRepetida(const Sessao& s, const LinhaDespesa& l, const ChaveDespesa* antiga)
{
    if (Existe(s, ChaveDespesa::De(l), antiga))
        return QStringLiteral(
            "Já existe uma linha de despesa com esta classificação neste bimestre.");
    return QString();
}

// Adds the bimester columns of the earlier periods, not the year-to-date ones, which would count
// the same amounts repeatedly. If periods 01 and 02 committed 10 and 15, an open period 03 gets
// 25. The comparison relies on period keys sorting in time order.
Anteriores CalculaAcumulado(const Sessao& s, const LinhaDespesa& l, const Anteriores& anterior,
                            const MostraFalha& mostraFalha)
{
    try {
        const Consulta c = s.banco.consulta(
            ComTabelasAnexo01(QStringLiteral(
                "SELECT COALESCE(SUM({empBimestre}), 0), COALESCE(SUM({liqBimestre}), 0) FROM "
                "{despesa} WHERE {periodo} < ? AND ")) +
                condicaoChave(),
            QVariantList{s.chavePeriodo()} + valoresChave(ChaveDespesa::De(l)));
        // With no earlier lines, COALESCE gives zeros, so a first appearance of the key is a
        // normal result and not a failure.
        return {Moeda::deBruto(c.inteiro(0)), Moeda::deBruto(c.inteiro(1))};
    } catch (...) {
        mostraFalha(QStringLiteral("Erro ao tentar calcular acumulado."));
        return anterior;
    }
}

// Matches the nature code alone, whatever the source, unit or programme. The code is cut at the
// same positions as in ChaveDespesa::De, so the two must be changed together.
DotacaoBimestre01 VerificaInicial(const Sessao& s, const QString& natureza,
                                  const DotacaoBimestre01& anterior, const MostraFalha& mostraFalha)
{
    try {
        const Consulta c =
            s.banco.consulta(ComTabelasAnexo01(QStringLiteral(
                                 "SELECT {dotInicial}, {dotAtualizada} FROM {despesa} WHERE "
                                 "{periodo} = ? AND {categoriaDespesa} = ? AND "
                                 "{grupoDespesa} = ? AND {modalidadeDespesa} = ? AND "
                                 "{elementoDespesa} = ? AND {desdobramentoDespesa} = ? "
                                 "LIMIT 1")),
                             {s.periodo.doAno(1).chave(), natureza.mid(0, 1), natureza.mid(1, 1),
                              natureza.mid(2, 2), natureza.mid(4, 2), natureza.mid(6, 2)});
        // No such line in bimester 01 answers zeros; `anterior` is kept only for a failed read.
        if (c.eof()) return {};
        return {Moeda::deBruto(c.inteiro(0)), Moeda::deBruto(c.inteiro(1))};
    } catch (...) {
        mostraFalha(QStringLiteral("Erro ao tentar realizar veirificação inicial."));
        return anterior;
    }
}

// An unfolding of "00" means the code stops at the element, so "33903000" takes the element's
// description and "33903001" the unfolding's. A code under eight characters gives an empty text
// without asking the database.
QString DescricaoNatureza(const Banco& banco, const QString& natureza)
{
    if (natureza.size() < 8) return QString();
    return natureza.mid(6, 2) == QLatin1String("00")
               ? PesquisasBanco::RetornaDescricaoElemento(banco, natureza)
               : PesquisasBanco::RetornaDescricaoDesdobramento(banco, natureza);
}

// Taking the last three characters accepts both the composite "10301" and a bare "301". A code
// that isn't found gives a null value, which toString turns into an empty text.
QString DescricaoSubfuncao(const Banco& banco, const QString& funcional)
{
    if (funcional.size() < 3) return QString();
    return banco
        .escalar(
            QStringLiteral(
                "SELECT Descricao FROM ClassificacaoFuncionalSubfuncao WHERE Codigo = ? LIMIT 1"),
            {funcional.right(3)})
        .toString();
}

// A project is identified by its code, its programme and the period together, so the three are
// matched; the project code alone could bring the description from another programme or bimester.
QString DescricaoProjeto(const Sessao& s, const QString& programa, const QString& projeto)
{
    return s.banco
        .escalar(
            QStringLiteral(
                "SELECT j.descricao FROM ClassificacaoProgramaticaProjeto j INNER JOIN "
                "ClassificacaoProgramaticaPrograma p ON p.idClassificacaoProgramaticaPrograma = "
                "j.ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma WHERE j.codigo = "
                "? AND j.bimestre_referencia = ? AND p.codigo = ? LIMIT 1"),
            {projeto, s.chavePeriodo(), programa})
        .toString();
}

// The search starts from Fontes, which ties sources to a period, so a code in the municipal table
// that is not linked to the open period counts as not found. The LEFT JOINs and COALESCE keep a
// source whose parts are missing: use "A", no group and detail "B" compose "A. . B".
QString DescricaoFonteMunicipal(const Sessao& s, const QString& codigo, bool* encontrada)
{
    const Consulta c = s.banco.consulta(
        QStringLiteral(
            "SELECT m.descricao, COALESCE(u.descricao, '') || '. ' || COALESCE(g.Codificacao, '') "
            "|| "
            "'. ' || COALESCE(e.Denominacao, '') FROM Fontes f INNER JOIN FontesGovernoMunicipal m "
            "ON "
            "f.FontesGovernoMunicipal_idFontesGovernoMunicipal = m.idFontesGovernoMunicipal LEFT "
            "JOIN "
            "FontesGovernoMunicipalIdentificadorUso u ON u.codigo = m.NumeroDocumentoIdentificacao "
            "LEFT JOIN FontesGovernoMunicipalGrupoDestinacaoRecurso g ON g.codigo = "
            "m.FontesGovMunGrupoDestRecursosidFontesGovMunGrupoDestRecursos LEFT JOIN "
            "FontesGovernoMunicipalEspecificacaoFonte e ON e.codigo = "
            "m.FontesGovMunEspecontesRecursosidFontesGovMunEspecFontesRecursos WHERE "
            "f.BimReferencia = ? AND m.codigo = ? ORDER BY m.codigo LIMIT 1"),
        {s.chavePeriodo(), codigo});
    // Set before the early return, so the caller gets false as well as true. It may be null when
    // the caller needs only the text.
    if (encontrada) *encontrada = !c.eof();
    if (c.eof()) return QString();
    return c.texto(0).isEmpty() ? c.texto(1) : c.texto(0);
}

} // namespace Despesa
