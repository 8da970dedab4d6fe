/*
 * Computes, loads and saves the primary-result statement, whose result line shows a surplus or
 * deficit word instead of an amount. Totaliza applies the formulas and returns the signs that
 * Grava stores, while PalavrasResultado turns the same comparisons into words for display. The
 * target line follows its own path: MetaDoPeriodo picks it from bimester 01 or 03, and Grava
 * receives it as a separate argument. Two further functions count and remove repeated catalogue
 * rows.
 */
#include "Anexo06.h"

#include "annexes/statements/descricao/DescricaoAnexo06.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Valores.h"

namespace Anexo06 {

const TabelaMovimento& Tabela()
{
    static const TabelaMovimento t = TabelaMovimento::De(Descricao06::Tabela(), 1, LinhaMeta);
    return t;
}

const CatalogoDemonstrativo& Catalogo()
{
    return Descricao06::Catalogo();
}

const QList<Formula>& Formulas()
{
    return Descricao06::Formulas();
}

namespace {

// Result column, the revenue and expenditure columns it compares.
struct Par
{
    int resultado;
    int receita;
    int despesa;
};
// Totaliza picks entries 0, 3 and 4 by position, so the order of this table must not change
// without it. The committed and the liquidated columns are compared with the same revenue columns.
constexpr Par Pares[] = {
    {DotacaoAtualizada, DotacaoAtualizada, DotacaoAtualizada},
    {DEExercicio, ReceitaExercicio, DEExercicio},
    {DEExercicioAnt, ReceitaExercicioAnt, DEExercicioAnt},
    {DLExercicio, ReceitaExercicio, DLExercicio},
    {DLExercicioAnt, ReceitaExercicioAnt, DLExercicioAnt},
};

int Sinal(const ValoresLinhas& v, const Par& p)
{
    // Reads the two total lines, so the values must have been through Totaliza. Revenue of 500
    // against expenditure of 400 gives 1; 500 against 500 gives -1, because only a difference
    // above zero is a surplus.
    return ValorLinha(v, LinhaReceitaTotal, p.receita) -
                       ValorLinha(v, LinhaDespesaTotal, p.despesa) >
                   Moeda()
               ? 1
               : -1;
}

} // namespace

Sinais Totaliza(ValoresLinhas& valores)
{
    // Widens each row to all the columns, which the result line here and the column clearing in
    // Grava depend on.
    for (int campo = 1; campo <= LinhaMeta; ++campo)
        valores[campo].resize(Colunas);
    AplicaFormulas(Formulas(), valores, Colunas);
    // The result line holds words, not amounts.
    valores[LinhaResultado].fill(Moeda());
    Sinais s;
    s.dotacao = Sinal(valores, Pares[0]);
    // The liquidated comparisons are the ones the stored signs keep.
    s.exercicio = Sinal(valores, Pares[3]);
    s.exercicioAnt = Sinal(valores, Pares[4]);
    return s;
}

QHash<int, QString> PalavrasResultado(const ValoresLinhas& valores)
{
    QHash<int, QString> r;
    for (const Par& p : Pares) {
        const bool superavit = Sinal(valores, p) > 0;
        // The updated-forecast column has its own spelling of the word, with a trailing space;
        // code comparing these texts must allow for it.
        r.insert(p.resultado, superavit
                                  ? (p.resultado == DotacaoAtualizada ? QStringLiteral("Superávit ")
                                                                      : QStringLiteral("Superávit"))
                                  : QStringLiteral("Déficit"));
    }
    // The last two columns have no pair to compare, so they show a dash.
    r.insert(IRPExercicio, QStringLiteral("-"));
    r.insert(IRPExercicioAnt, QStringLiteral("-"));
    return r;
}

bool MetaEditavel(const Bimestre& bimReferencia, const QString& tipoMenu)
{
    const int bim = bimReferencia.numero();
    return (bim == 1 && (tipoMenu == QLatin1String("A") || tipoMenu == QLatin1String("G"))) ||
           bim == 3;
}

Moeda MetaDoPeriodo(const Banco& banco, const Bimestre& bimReferencia,
                    [[maybe_unused]] const QString& tipoMenu)
{
    const auto meta = [&](const Bimestre& periodo) -> std::optional<Moeda> {
        // The period marker %4 stands before the line marker %3 so that the question marks follow
        // the order of the bound values, period then line. With several matching rows the lowest
        // rowid wins.
        const QVariant v = banco.escalar(QStringLiteral("SELECT %1 FROM %2 WHERE %4 = ? AND %3 = ? "
                                                        "ORDER BY rowid LIMIT 1")
                                             .arg(Identificador(Tabela().colunas.at(DEExercicio)),
                                                  Identificador(Tabela().tabela),
                                                  Identificador(Tabela().colunaCampo),
                                                  Identificador(Tabela().colunaPeriodo)),
                                         {periodo.chave(), LinhaMeta});
        // No value is kept apart from a stored zero, since the choice below treats the two
        // differently.
        if (v.isNull()) return std::nullopt;
        return ValorDigitado(v.toString());
    };
    if (bimReferencia.numero() == 1) return meta(bimReferencia).value_or(Moeda());
    // The target is typed in bimester 01 and may be revised in bimester 03. Bimester 03's own
    // row is made with 0 at its first opening, so until a revision is saved there it shows (and
    // a plain save keeps) bimester 01's target; a revision saved in 03 is shown from then on.
    const auto b01 = meta(bimReferencia.doAno(1));
    const auto b03 = meta(bimReferencia.doAno(3));
    // With 1.000,00 in bimester 01 and 0 in 03, bimester 04 shows 1.000,00. Once 03 holds
    // 1.200,00, bimesters 03 to 06 show that, while 02 still shows 1.000,00.
    if (bimReferencia.numero() >= 3 && b03 && !b03->zero()) return *b03;
    // Bimester 03's target serves here only when 01 has none at all; a zero stored in 01 is
    // returned as it is.
    return b01.value_or(b03.value_or(Moeda()));
}

Dados Carrega(const Banco& banco, const Bimestre& bimReferencia, const QString& tipoMenu)
{
    Dados d;
    const QList<LinhaDemonstrativo> todas = CarregaLinhas(banco, Catalogo());
    QList<int> campos = Campos(todas);
    // Adds the table lines the catalogue does not list, such as a missing target line, so that
    // these get a row too.
    for (int c : Tabela().linhas())
        if (!campos.contains(c)) campos << c;
    CompletaMovimento(banco, Tabela(), bimReferencia, campos);
    for (const LinhaDemonstrativo& l : todas) {
        if (l.campo >= 1 && l.campo <= LinhaReceitaTotal)
            d.receita << l;
        else if (l.campo <= LinhaDespesaTotal && l.campo > LinhaReceitaTotal)
            d.despesa << l;
        else if (l.campo == LinhaResultado || l.campo == Linha42)
            d.resultado << l;
    }
    d.valores = CarregaMovimento(banco, Tabela(), bimReferencia);
    Totaliza(d.valores);
    // Read from the database and not from d.valores, because the target shown may belong to
    // another bimester.
    d.meta = MetaDoPeriodo(banco, bimReferencia, tipoMenu);
    return d;
}

void Grava(const Banco& banco, const Bimestre& bimReferencia, ValoresLinhas valores, Moeda meta)
{
    // Must come before the clearing below: the signs are taken from the full totals, and the rows
    // get the width the loop indexes.
    const Sinais s = Totaliza(valores);
    // Each section stores only its own columns.
    for (int campo = 1; campo <= LinhaMeta; ++campo) {
        QVector<Moeda>& v = valores[campo];
        if (campo <= LinhaReceitaTotal) {
            for (int i = DEExercicio; i < Colunas; ++i)
                v[i] = Moeda();
        } else if (campo != LinhaMeta) {
            v[ReceitaExercicio] = Moeda();
            v[ReceitaExercicioAnt] = Moeda();
        }
    }
    // Whatever the caller left in the target line is dropped; only the meta argument is stored.
    valores[LinhaMeta].fill(Moeda());
    valores[LinhaMeta][DEExercicio] = meta;
    CelulasFixas fixas;
    fixas.insert({LinhaResultado, DotacaoAtualizada}, QStringLiteral("0,00"));
    fixas.insert({LinhaResultado, DEExercicio}, QString::number(s.dotacao));
    fixas.insert({LinhaResultado, DEExercicioAnt}, QString::number(s.exercicio));
    fixas.insert({LinhaResultado, DLExercicio}, QString::number(s.exercicioAnt));
    fixas.insert({Linha42, DotacaoAtualizada}, QStringLiteral("-"));
    // The target is kept as its box shows it ("1.500,00"), the form the submission file carries.
    fixas.insert({LinhaMeta, DEExercicio}, FormataValor(meta));
    GravaMovimento(banco, Tabela(), bimReferencia, valores, fixas);
}

int ContaCamposDuplicados(const Banco& banco)
{
    // Each group counts its rows beyond the first: a caption stored three times and another stored
    // twice give 2 + 1 = 3. Without repetitions SUM has no rows and yields NULL, which COALESCE
    // turns into 0.
    return int(
        banco
            .escalar(
                QStringLiteral("SELECT COALESCE(SUM(n - 1), 0) FROM (SELECT COUNT(*) AS n FROM "
                               "%1 GROUP BY %2, %3 HAVING COUNT(*) > 1)")
                    .arg(Identificador(Catalogo().tabela), Identificador(Catalogo().colunaCampo),
                         Identificador(Catalogo().colunaDescricao)))
            .toLongLong());
}

int ExcluiCamposDuplicados(const Banco& banco)
{
    // Only true repetitions go (same number and caption); the first row of each stays.
    Transacao tr(banco);
    // Groups by the same two columns as ContaCamposDuplicados, so the count shown beforehand
    // matches the rows removed here; change both together.
    const int n = int(banco.executa(
        QStringLiteral("DELETE FROM %1 WHERE rowid NOT IN (SELECT MIN(rowid) FROM %1 "
                       "GROUP BY %2, %3)")
            .arg(Identificador(Catalogo().tabela), Identificador(Catalogo().colunaCampo),
                 Identificador(Catalogo().colunaDescricao))));
    tr.confirma();
    return n;
}

} // namespace Anexo06
