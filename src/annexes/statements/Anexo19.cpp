#include "Anexo19.h"

#include "annexes/descriptions/ComNomes.h"
#include "annexes/descriptions/DescricoesAnexos17a19.h"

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
    return ComNomes(modelo, {{QStringLiteral("tabela"), t().nome},
                             {QStringLiteral("periodo"), t().periodo},
                             {QStringLiteral("id"), t().campo()},
                             {QStringLiteral("tipo"), t().coluna(Descricao19::ColunaTipo)},
                             {QStringLiteral("descricao"), t().coluna(Descricao19::ColunaDescricao)},
                             {QStringLiteral("totalizador"), t().coluna(Descricao19::ColunaTotalizador)}});
}

qint64 proximoId(const Banco& banco)
{
    return banco.escalar(sql(QStringLiteral("SELECT MAX({id}) FROM {tabela}"))).toLongLong() + 1;
}

void insere(const Banco& banco, const QString& bim, int tipo, const QString& descricao, bool total,
            const QVector<Moeda>& somas)
{
    QVariantList p{proximoId(banco), bim, tipo, descricao};
    for (int i = 0; i < Descricao19::Valores; ++i)
        p << QVariant::fromValue(somas.value(i));
    p << (total ? 1 : 0);
    banco.executa(sql(QStringLiteral("INSERT INTO {tabela} ({id}, {periodo}, {tipo}, {descricao}, %1, {totalizador}) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
                      .arg(valores()),
                  p);
}

} // namespace

DefinicaoRegistro Definicao(int tipo)
{
    DefinicaoRegistro d;
    d.tabela = t().nome;
    d.colunaPeriodo = t().periodo;
    d.colunaNumero = t().campo();
    d.numeroDaTabela = true;
    d.fixas = {{t().coluna(Descricao19::ColunaTipo), tipo}, {t().coluna(Descricao19::ColunaTotalizador), 0}};
    d.campos = CamposRegistro(t()).mid(Descricao19::ColunaDescricao, 1 + Descricao19::Valores);
    return d;
}

Moeda Liquida(const QList<QVariant>& v)
{
    const auto m = [&](int i) { return v.value(i).isNull() ? Moeda() : v.value(i).value<Moeda>(); };
    return m(0) - (m(1) + m(2) + m(3) + m(4));
}

QVector<Moeda> Total(const Banco& banco, const QString& bimReferencia, int tipo)
{
    QVector<Moeda> r(Descricao19::Valores);
    if (tipo == Secoes) {
        const QVector<Moeda> i = Total(banco, bimReferencia, 1);
        const QVector<Moeda> ii = Total(banco, bimReferencia, 2);
        for (int k = 0; k < r.size(); ++k)
            r[k] = i[k] + ii[k];
        return r;
    }
    QStringList somas;
    for (const QString& n : t().nomes(Descricao19::PrimeiroValor, Descricao19::Valores))
        somas << QStringLiteral("SUM(COALESCE(%1, 0))").arg(Identificador(n));
    const Consulta c = banco.consulta(sql(QStringLiteral("SELECT %1 FROM {tabela} WHERE {periodo} = ? AND {tipo} = ? "
                                                         "AND COALESCE({totalizador}, 0) = 0"))
                                          .arg(somas.join(QStringLiteral(", "))),
                                      {bimReferencia, tipo});
    for (int k = 0; k < r.size(); ++k)
        r[k] = Moeda::deBruto(c.valor(k).toLongLong());
    return r;
}

RestosECaixa RestosDoExercicio(const Banco& banco, const QString& bimReferencia)
{
    const QString rpenl = Identificador(t().coluna(Descricao19::PrimeiroValor + int(Col::RpenlExercicio) -
                                                   int(Col::Bruta)));
    const QString liquida =
        Identificador(t().coluna(Descricao19::PrimeiroValor + int(Col::Liquida) - int(Col::Bruta)));
    // A total row is one flagged so or one whose description says it (an
    // import may bring it without the flag).
    const QString linha = sql(QStringLiteral("COALESCE({totalizador}, 0) = 0 AND "
                                             "COALESCE({descricao}, '') NOT LIKE 'TOTAL%'"));
    const Consulta c = banco.consulta(
        sql(QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN %3 THEN COALESCE(%1, 0) END), "
                           "SUM(CASE WHEN %3 THEN COALESCE(%2, 0) END), "
                           "SUM(COALESCE(%1, 0)), SUM(COALESCE(%2, 0)) FROM {tabela} WHERE {periodo} = ?"))
            .arg(rpenl, liquida, linha),
        {bimReferencia});
    RestosECaixa r;
    r.presente = c.inteiro(0) > 0;
    r.rpenlExercicio = Moeda::deBruto(c.valor(1).toLongLong());
    r.caixaLiquida = Moeda::deBruto(c.valor(2).toLongLong());
    if (r.rpenlExercicio.zero() && r.caixaLiquida.zero()) {
        r.rpenlExercicio = Moeda::deBruto(c.valor(3).toLongLong());
        r.caixaLiquida = Moeda::deBruto(c.valor(4).toLongLong());
    }
    return r;
}

void RefazTotais(const Banco& banco, const QString& bimReferencia)
{
    Transacao tr(banco);
    // Rows written by an import without the flag are rows like any other.
    banco.executa(sql(QStringLiteral("UPDATE {tabela} SET {totalizador} = 0 WHERE {periodo} = ? AND {totalizador} IS NULL")),
                  {bimReferencia});
    banco.executa(sql(QStringLiteral("DELETE FROM {tabela} WHERE {periodo} = ? AND ({tipo} IS NULL OR {totalizador} <> 0 "
                                     "OR {descricao} IN (?, ?, ?))")),
                  {bimReferencia, Descricao19::DescricaoTotal(1), Descricao19::DescricaoTotal(2),
                   Descricao19::DescricaoTotal(3)});
    for (int tipo = 1; tipo <= Secoes; ++tipo)
        insere(banco, bimReferencia, tipo, Descricao19::DescricaoTotal(tipo), true, Total(banco, bimReferencia, tipo));
    const QString regime = sql(QStringLiteral("FROM {tabela} WHERE {tipo} = 3 AND {descricao} LIKE 'REGIME%' "
                                              "AND COALESCE({totalizador}, 0) = 0"));
    if (banco.consulta(sql(QStringLiteral("SELECT 1 ")) + regime + QStringLiteral(" AND ") +
                           sql(QStringLiteral("{periodo} = ?")),
                       {bimReferencia})
            .eof()) {
        QVector<Moeda> anterior(Descricao19::Valores);
        const Consulta c = banco.consulta(QStringLiteral("SELECT %1 ").arg(valores()) + regime + QStringLiteral(" AND ") +
                                              sql(QStringLiteral("{periodo} < ? ORDER BY {periodo} DESC LIMIT 1")),
                                          {bimReferencia});
        if (!c.eof())
            for (int k = 0; k < anterior.size(); ++k)
                anterior[k] = Moeda::deBruto(c.valor(k).toLongLong());
        insere(banco, bimReferencia, Secoes, Descricao19::DescricaoRegime(), false, anterior);
    }
    tr.confirma();
}

} // namespace Anexo19
