/*
 * Describes the register of unpaid commitments kept for each power, computes the balances of a row
 * and sums a period by power. The sums rest on one list, ColunasDosTotais, which feeds both the
 * SQL expressions and the in-memory amounts, so a candidate row can be checked against the stored
 * ones before it is written. ImportaPeriodo replaces a whole period with copies of another one's
 * rows.
 */
#include "Anexo07.h"

#include "annexes/frames/Formulas.h"
#include "annexes/frames/Movimento.h"
#include "annexes/statements/descricao/DescricoesDemonstrativos.h"

namespace Anexo07 {

DefinicaoRegistro Definicao(int poder)
{
    DefinicaoRegistro d;
    const TabelaAnexo& t = Descricao07::Tabela();
    d.tabela = t.nome;
    d.colunaPeriodo = t.periodo;
    // Fixes the power column to this register's power, so the five registers can share one table.
    d.fixas = {{t.campo(), poder}};
    d.campos = CamposRegistro(t);
    d.colunaNumero = t.chaves.at(1);
    // Goes with the number column set above: numbers run over the whole table and not per power.
    d.numeroDaTabela = true;
    d.colunaReferencia = t.campo();
    d.tabelaReferencia = Descricao07::TabelaPoderes();
    d.chaveReferencia = Descricao07::ChavePoderes();
    return d;
}

Saldos CalculaSaldos(const LeValorColuna& le)
{
    Saldos s;
    // With 100 from earlier years, 50 of the reference year, 10 cancelled and 30 paid, the balance
    // is 150 - 40 = 110. Nothing is written back to the row; the caller receives the three
    // results.
    s.a = le(Col::RPPInscritosExercAnt) + le(Col::RPPInscritosExercRef) -
          (le(Col::RPPCancelados) + le(Col::RPPPagos));
    s.b = le(Col::RPNPInscritosExercAnt) + le(Col::RPNPInscritos) -
          (le(Col::RPNPCancelados) + le(Col::RPNPPagos));
    s.total = s.a + s.b;
    return s;
}

bool PagosAcimaLiquidados(const LeValorColuna& le)
{
    // Equal amounts raise no warning.
    return le(Col::RPNPPagos) > le(Col::RPNPLiquidados);
}

QString PeriodoAnterior(const Banco& banco, const Bimestre& bimReferencia)
{
    const TabelaAnexo& t = Descricao07::Tabela();
    return UltimoPeriodoAntes(banco, t.nome, t.periodo, bimReferencia);
}

int ImportaPeriodo(const Banco& banco, const Bimestre& bimReferencia, const Bimestre& origem)
{
    const TabelaAnexo& t = Descricao07::Tabela();
    QStringList nomes;
    // The copied columns include the keys besides the period, which is how power and row number
    // carry over.
    for (const QString& n : t.chaves + t.nomes())
        nomes << Identificador(n);
    const QString colunas = nomes.join(QStringLiteral(", "));
    const QString tabela = Identificador(t.nome);
    Transacao tr(banco);
    const QString periodo = Identificador(t.periodo);
    // The delete comes first so that copied numbers do not meet those already in the period.
    // origem must therefore be a different period, or its rows would be gone before the copy.
    banco.executa(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(tabela, periodo),
                  {bimReferencia.chave()});
    // The same column list fills both the INSERT and the SELECT, so the columns line up. The first
    // bound value is the new period written to each copy, the second the period read.
    const qint64 n = banco.executa(QStringLiteral("INSERT INTO %2 (%3, %1) "
                                                  "SELECT ?, %1 FROM %2 WHERE %3 = ?")
                                       .arg(colunas, tabela, periodo),
                                   {bimReferencia.chave(), origem.chave()});
    tr.confirma();
    return int(n);
}

bool MostraJudiciario(const QString& esfera)
{
    // "M", "m" and " M " all hide the tabs; any other text, an empty one included, shows them.
    return esfera.trimmed().compare(QStringLiteral("M"), Qt::CaseInsensitive) != 0;
}

TotaisPoder& TotaisPoder::operator+=(const TotaisPoder& o)
{
    processadosInscritos += o.processadosInscritos;
    processadosCancelados += o.processadosCancelados;
    processadosPagos += o.processadosPagos;
    processadosAPagar += o.processadosAPagar;
    naoProcessadosInscritos += o.naoProcessadosInscritos;
    naoProcessadosCancelados += o.naoProcessadosCancelados;
    naoProcessadosPagos += o.naoProcessadosPagos;
    naoProcessadosAPagar += o.naoProcessadosAPagar;
    return *this;
}

const QList<QList<Col>>& ColunasDosTotais()
{
    // The order is that of the members of TotaisPoder, and TotaisPorPoder fills them by position,
    // so a sum added or moved here must change there too. The first sum joins two columns; the
    // others take one each.
    static const QList<QList<Col>> r = {{Col::RPPInscritosExercRef, Col::RPPInscritosExercAnt},
                                        {Col::RPPCancelados},
                                        {Col::RPPPagos},
                                        {Col::RPPAPagar},
                                        {Col::RPNPInscritos},
                                        {Col::RPNPCancelados},
                                        {Col::RPNPPagos},
                                        {Col::RPNPAPagar}};
    return r;
}

namespace {

// What a row adds to each of the power's sums (TotaisPoder, in its order), as SQL.
QStringList parcelas()
{
    const TabelaAnexo& t = Descricao07::Tabela();
    // The register's fields start at Orgao: a column's index is its grid column less Orgao.
    QStringList r;
    for (const QList<Col>& soma : ColunasDosTotais()) {
        QStringList termos;
        for (Col c : soma)
            termos << QStringLiteral("COALESCE(%1, 0)")
                          .arg(Identificador(t.coluna(int(c) - int(Col::Orgao))));
        r << termos.join(QStringLiteral(" + "));
    }
    return r;
}

} // namespace

namespace {

// The period's rows as the powers' sums add them, the row of number `numero` left out.
Consulta LinhasDosTotais(const Banco& banco, const Bimestre& bimReferencia,
                         std::optional<qint64> numero)
{
    const TabelaAnexo& t = Descricao07::Tabela();
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                      .arg(parcelas().join(QStringLiteral(", ")), Identificador(t.nome),
                           Identificador(t.periodo));
    QVariantList p{bimReferencia.chave()};
    if (numero) {
        // The condition comes after the period's, matching the order in which the values are
        // bound.
        sql += QStringLiteral(" AND %1 <> ?").arg(Identificador(t.chaves.at(1)));
        p << *numero;
    }
    return banco.consulta(sql, p);
}

} // namespace

QList<Moeda> ParcelasDosTotais(const LeValorColuna& le)
{
    QList<Moeda> r;
    // In-memory counterpart of parcelas(): both walk the same list, so position i here matches
    // column i of LinhasDosTotais.
    for (const QList<Col>& soma : ColunasDosTotais()) {
        Moeda v;
        for (Col c : soma)
            v += le(c);
        r << v;
    }
    return r;
}

TotaisNoLimite LimitesDoPeriodo(const Banco& banco, const Bimestre& bimReferencia)
{
    // No number is given, so all the period's rows enter; the second argument is the count of
    // sums, one per column selected.
    return TotaisNoLimite(LinhasDosTotais(banco, bimReferencia, std::nullopt),
                          int(parcelas().size()));
}

bool CabeNosTotais(const Banco& banco, const Bimestre& bimReferencia, qint64 numero,
                   const LeValorColuna& le)
{
    QList<Moeda> linha;
    // The row's own amounts are added first, since the two inscribed ones may already pass the
    // limit; that refuses the row without a query.
    if (!SomaNoLimite([&] { linha = ParcelasDosTotais(le); })) return false;
    // The stored version of the row is left out of the query, or an edited row would count twice,
    // with its old and its new amounts.
    return ColunasNoLimite(LinhasDosTotais(banco, bimReferencia, numero), linha);
}

QMap<int, TotaisPoder> TotaisPorPoder(const Banco& banco, const Bimestre& bimReferencia)
{
    const TabelaAnexo& t = Descricao07::Tabela();
    QStringList somas;
    // Wraps each row expression in SUM; grouping by power then gives one result row per power.
    for (const QString& parcela : parcelas())
        somas << QStringLiteral("SUM(%1)").arg(parcela);
    QMap<int, TotaisPoder> r;
    for (Consulta c =
             banco.consulta(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? GROUP BY %1")
                                .arg(Identificador(t.campo()), somas.join(QStringLiteral(", ")),
                                     Identificador(t.nome), Identificador(t.periodo)),
                            {bimReferencia.chave()});
         !c.eof(); c.proximo()) {
        // The sums come back as raw integers and are turned into amounts without any decimal
        // conversion.
        const auto v = [&c](int i) { return Moeda::deBruto(c.valor(i).toLongLong()); };
        // Column 0 is the power, so the eight sums start at 1 and fill TotaisPoder in its declared
        // order.
        r.insert(int(c.inteiro(0)), {v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8)});
    }
    return r;
}

} // namespace Anexo07
