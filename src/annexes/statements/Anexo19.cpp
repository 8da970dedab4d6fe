/*
 * Rebuilds a period's total rows from its ordinary rows and answers sums over them. Table and
 * column names come from the description behind t(), and sql() puts them into the statements.
 * RefazTotais removes the old totals, has Total add up each section and insere write the result,
 * then supplies a missing pension-scheme row. Amounts are added here as Moeda, not by SQL, and
 * foraDoLimite rewords an out-of-range sum so that it names a column.
 */
#include "Anexo19.h"

#include "annexes/statements/descricao/DescricoesAnexos17a19.h"
#include "descriptions/ComNomes.h"

namespace Anexo19 {

namespace {

const TabelaAnexo& t()
{
    return Descricao19::Tabela();
}

QString valores()
{
    return t().nomes(Descricao19::PrimeiroValor, Descricao19::Valores).join(QStringLiteral(", "));
}

QString sql(const QString& modelo)
{
    return ComNomes(modelo,
                    {{QStringLiteral("tabela"), t().nome},
                     {QStringLiteral("periodo"), t().periodo},
                     {QStringLiteral("id"), t().campo()},
                     {QStringLiteral("tipo"), t().coluna(Descricao19::ColunaTipo)},
                     {QStringLiteral("descricao"), t().coluna(Descricao19::ColunaDescricao)},
                     {QStringLiteral("totalizador"), t().coluna(Descricao19::ColunaTotalizador)}});
}

// Not limited to a period: with 40 as the table's largest id the next is 41. MAX over an empty
// table is null, which reads as 0 and gives 1.
qint64 proximoId(const Banco& banco)
{
    return banco.escalar(sql(QStringLiteral("SELECT MAX({id}) FROM {tabela}"))).toLongLong() + 1;
}

// The 13 question marks stand for id, period, type, description, eight amounts and flag, so `p`
// must be built in that order and Valores must stay 8. A shorter `somas` is filled up with default
// Moeda values.
void insere(const Banco& banco, const Bimestre& bim, int tipo, const QString& descricao, bool total,
            const QVector<Moeda>& somas)
{
    QVariantList p{proximoId(banco), bim.chave(), tipo, descricao};
    for (int i = 0; i < Descricao19::Valores; ++i)
        p << QVariant::fromValue(somas.value(i));
    p << (total ? 1 : 0);
    banco.executa(
        sql(QStringLiteral(
                "INSERT INTO {tabela} ({id}, {periodo}, {tipo}, {descricao}, %1, {totalizador}) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
            .arg(valores()),
        p);
}

// Called in the handler of `e`: a sum beyond the range of amounts is told with
// the column (and the section, `onde`) it is of; any other error goes on as it was.
[[noreturn]] void foraDoLimite(const Erro& e, int coluna, const QString& onde)
{
    // The bare throw passes on the exception being handled with its type intact; outside a handler
    // it would end the program.
    if (!dynamic_cast<const ErroForaDoLimite*>(&e)) throw;
    throw ErroForaDoLimite(
        QStringLiteral("Anexo 19"), Moeda::ErroLimite,
        QStringLiteral("O total da coluna \"%1\"%2 do Anexo 19 passa do limite dos valores (%3).")
            .arg(t().colunas.at(coluna).titulo, onde, QLatin1String(Moeda::Maior)));
}

} // namespace

DefinicaoRegistro Definicao(int tipo)
{
    DefinicaoRegistro d;
    d.tabela = t().nome;
    d.colunaPeriodo = t().periodo;
    d.colunaNumero = t().campo();
    d.numeroDaTabela = true;
    d.fixas = {{t().coluna(Descricao19::ColunaTipo), tipo},
               {t().coluna(Descricao19::ColunaTotalizador), 0}};
    // Takes nine neighbouring fields, so the description must stand directly before the amounts in
    // the table's order.
    d.campos = CamposRegistro(t()).mid(Descricao19::ColunaDescricao, 1 + Descricao19::Valores);
    return d;
}

// The list runs from (a) to (e): 100, 10, 20, 5 and 15 give 100 - 50 = 50. A list shorter than
// five is read as if blank at the end.
Moeda Liquida(const QList<QVariant>& v)
{
    const auto m = [&](int i) { return v.value(i).isNull() ? Moeda() : v.value(i).value<Moeda>(); };
    return m(0) - (m(1) + m(2) + m(3) + m(4));
}

QVector<Moeda> Total(const Banco& banco, const Bimestre& bimReferencia, int tipo)
{
    QVector<Moeda> r(Descricao19::Valores);
    // Summed here, each sum checked: a total beyond the range of amounts is
    // refused with the column it is of, never wrapped (nor SQLite's bare
    // "integer overflow").
    int k = 0;
    try {
        // Section 3's own rows stay out of its total: I = 100 and II = 40 give 140 whatever the
        // pension-scheme row holds.
        if (tipo == Secoes) {
            const QVector<Moeda> i = Total(banco, bimReferencia, 1);
            const QVector<Moeda> ii = Total(banco, bimReferencia, 2);
            for (k = 0; k < r.size(); ++k)
                r[k] = i[k] + ii[k];
            return r;
        }
        for (Consulta c = banco.consulta(
                 sql(QStringLiteral("SELECT %1 FROM {tabela} WHERE {periodo} = ? AND "
                                    "{tipo} = ? AND COALESCE({totalizador}, 0) = 0"))
                     .arg(valores()),
                 {bimReferencia.chave(), tipo});
             !c.eof(); c.proximo())
            for (k = 0; k < r.size(); ++k)
                r[k] += Moeda::deBruto(c.valor(k).toLongLong());
    } catch (const Erro& e) {
        foraDoLimite(e, Descricao19::PrimeiroValor + k, QStringLiteral(" da seção %1").arg(tipo));
    }
    return r;
}

RestosECaixa RestosDoExercicio(const Banco& banco, const Bimestre& bimReferencia)
{
    // Col numbers the grid's columns, not the description's, so only the distance from Bruta is
    // carried over: 9 - 3 = 6 columns past the first amount here, 8 - 3 = 5 for Liquida.
    const int rpenl = Descricao19::PrimeiroValor + int(Col::RpenlExercicio) - int(Col::Bruta);
    const int liquida = Descricao19::PrimeiroValor + int(Col::Liquida) - int(Col::Bruta);
    RestosECaixa r;
    // Summed here, each sum checked, as the section totals are.
    Moeda restos[2], caixa[2]; // of the rows that are no total, of every row
    int coluna = rpenl;
    try {
        // A total row is one flagged so or one whose description says it (an import may
        // bring it without the flag).
        for (Consulta c = banco.consulta(
                 sql(QStringLiteral("SELECT CASE WHEN COALESCE({totalizador}, 0) = 0 AND "
                                    "COALESCE({descricao}, '') NOT LIKE 'TOTAL%' THEN 0 "
                                    "ELSE 1 END, %1, %2 FROM {tabela} WHERE {periodo} = ?"))
                     .arg(Identificador(t().coluna(rpenl)), Identificador(t().coluna(liquida))),
                 {bimReferencia.chave()});
             !c.eof(); c.proximo()) {
            r.presente = true;
            const Moeda rp = Moeda::deBruto(c.valor(1).toLongLong());
            const Moeda cx = Moeda::deBruto(c.valor(2).toLongLong());
            // An ordinary row is added at both indexes, a total row only at index 1. Ordinary rows
            // of 100 and 50 with a total row of 150 leave 150 and 300.
            for (int i = c.valor(0).toLongLong() == 0 ? 0 : 1; i < 2; ++i) {
                coluna = rpenl;
                restos[i] += rp;
                coluna = liquida;
                caixa[i] += cx;
            }
        }
    } catch (const Erro& e) {
        foraDoLimite(e, coluna, QString());
    }
    r.rpenlExercicio = restos[0];
    r.caixaLiquida = caixa[0];
    // Both figures switch together, so they always come from the same set of rows; one ordinary
    // sum at zero is not enough.
    if (r.rpenlExercicio.zero() && r.caixaLiquida.zero()) {
        r.rpenlExercicio = restos[1];
        r.caixaLiquida = caixa[1];
    }
    return r;
}

void RefazTotais(const Banco& banco, const Bimestre& bimReferencia)
{
    Transacao tr(banco);
    // Rows written by an import without the flag are rows like any other.
    banco.executa(
        sql(QStringLiteral(
            "UPDATE {tabela} SET {totalizador} = 0 WHERE {periodo} = ? AND {totalizador} IS NULL")),
        {bimReferencia.chave()});
    // Must run before the sums: a total row that lacks its flag is known only by its description,
    // and Total would add it as an ordinary row.
    banco.executa(
        sql(QStringLiteral(
            "DELETE FROM {tabela} WHERE {periodo} = ? AND ({tipo} IS NULL OR {totalizador} <> 0 "
            "OR {descricao} IN (?, ?, ?))")),
        {bimReferencia.chave(), Descricao19::DescricaoTotal(1), Descricao19::DescricaoTotal(2),
         Descricao19::DescricaoTotal(3)});
    // The rows written here carry the flag, so the later calls of Total in this loop leave them
    // out.
    for (int tipo = 1; tipo <= Secoes; ++tipo)
        insere(banco, bimReferencia, tipo, Descricao19::DescricaoTotal(tipo), true,
               Total(banco, bimReferencia, tipo));
    const QString regime =
        sql(QStringLiteral("FROM {tabela} WHERE {tipo} = 3 AND {descricao} LIKE 'REGIME%' "
                           "AND COALESCE({totalizador}, 0) = 0"));
    if (banco
            .consulta(sql(QStringLiteral("SELECT 1 ")) + regime + QStringLiteral(" AND ") +
                          sql(QStringLiteral("{periodo} = ?")),
                      {bimReferencia.chave()})
            .eof()) {
        QVector<Moeda> anterior(Descricao19::Valores);
        // Keys of year and bimester sort by time, so this finds the nearest earlier period that
        // has such a row, even when periods in between lack one.
        const Consulta c = banco.consulta(
            QStringLiteral("SELECT %1 ").arg(valores()) + regime + QStringLiteral(" AND ") +
                sql(QStringLiteral("{periodo} < ? ORDER BY {periodo} DESC LIMIT 1")),
            {bimReferencia.chave()});
        if (!c.eof())
            for (int k = 0; k < anterior.size(); ++k)
                anterior[k] = Moeda::deBruto(c.valor(k).toLongLong());
        insere(banco, bimReferencia, Secoes, Descricao19::DescricaoRegime(), false, anterior);
    }
    tr.confirma();
}

} // namespace Anexo19
