/*
 * Loads, replaces and completes the rows of the table a TabelaMovimento describes, and reads a
 * statement's catalogue lines. Amounts travel as Moeda in a map keyed by line number; campoDe and
 * valorDe convert them on the way to and from the database and must stay each other's inverse.
 * Both writing functions insert through insereLinha, so column filters and captions work alike in
 * them.
 */
#include "Movimento.h"

#include "platform/Banco.h"

#include <QSet>
#include <QVariant>
#include <cmath>

namespace {

bool percentual(const TabelaMovimento& t, int i)
{
    return t.percentuais.contains(t.colunas.at(i), Qt::CaseInsensitive);
}

bool grava(const TabelaMovimento& t, int campo, int i)
{
    // Calling an unset std::function throws, so the pointer-like test has to come first.
    return !t.gravaColuna || t.gravaColuna(campo, i);
}

QVariant campoDe(const TabelaMovimento& t, int i, Moeda v)
{
    // A percentage is stored as a plain number, 12.5 for 12,5 %, while other amounts are read back
    // as the raw integer of Moeda.
    if (percentual(t, i))
        return double(v.bruto()) / double(Moeda::Escala);
    return QVariant::fromValue(v);
}

Moeda valorDe(const TabelaMovimento& t, int i, const QVariant& campo)
{
    if (campo.isNull())
        return Moeda();
    // The product can fall just below a whole number in floating point; rounding keeps a
    // percentage from losing one raw unit on each load and save.
    if (percentual(t, i))
        return Moeda::deBruto(std::llround(campo.toDouble() * double(Moeda::Escala)));
    return Moeda::deBruto(campo.toLongLong());
}

// One insert of line campo: the columns the line stores, its caption, then the values.
void insereLinha(const Banco& banco, const TabelaMovimento& t, const QString& bim, int campo,
                 const ValoresLinhas& valores)
{
    QStringList cols{QStringLiteral("BimReferencia"), QStringLiteral("Campo")};
    QVariantList p{bim, campo};
    if (!t.colunaDescricao.isEmpty()) {
        cols << Identificador(t.colunaDescricao);
        p << (t.descricao ? t.descricao(campo) : QString());
    }
    // A skipped column is left out of names and parameters together, which keeps the two lists
    // aligned by position.
    for (int i = 0; i < t.colunas.size(); ++i) {
        if (!grava(t, campo, i))
            continue;
        cols << Identificador(t.colunas[i]);
        p << campoDe(t, i, ValorLinha(valores, campo, i));
    }
    QStringList marcas;
    for (int i = 0; i < cols.size(); ++i)
        marcas << QStringLiteral("?");
    banco.executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(Identificador(t.tabela), cols.join(QStringLiteral(", ")),
                           marcas.join(QStringLiteral(", "))),
                  p);
}

} // namespace

ValoresLinhas CarregaMovimento(const Banco& banco, const TabelaMovimento& t, const QString& bim)
{
    QStringList cols;
    for (const QString& c : t.colunas)
        cols << Identificador(c);
    ValoresLinhas r;
    for (Consulta c = banco.consulta(QStringLiteral("SELECT Campo, %1 FROM %2 WHERE BimReferencia = ? ORDER BY Campo")
                                         .arg(cols.join(QStringLiteral(", ")), Identificador(t.tabela)),
                                     {bim});
         !c.eof(); c.proximo()) {
        // One amount per entry of t.colunas, shifted by one because Campo is column 0. gravaColuna
        // is not consulted, so the index of an amount is the same in every line.
        QVector<Moeda> v;
        for (int i = 0; i < cols.size(); ++i)
            v << valorDe(t, i, c.valor(i + 1));
        r.insert(int(c.inteiro(0)), v);
    }
    return r;
}

void GravaMovimento(const Banco& banco, const TabelaMovimento& t, const QString& bim, const ValoresLinhas& valores)
{
    Transacao tr(banco);
    // This removes all the period's rows, including any outside primeiro..ultimo or refused by
    // gravaLinha, and those are not written back.
    banco.executa(QStringLiteral("DELETE FROM %1 WHERE BimReferencia = ?").arg(Identificador(t.tabela)), {bim});
    for (int campo = t.primeiro; campo <= t.ultimo; ++campo)
        if (!t.gravaLinha || t.gravaLinha(campo))
            insereLinha(banco, t, bim, campo, valores);
    tr.confirma();
}

int CompletaMovimento(const Banco& banco, const TabelaMovimento& t, const QString& bim,
                      const ValoresLinhas& iniciais)
{
    QSet<int> ha;
    for (Consulta c = banco.consulta(
             QStringLiteral("SELECT Campo FROM %1 WHERE BimReferencia = ?").arg(Identificador(t.tabela)), {bim});
         !c.eof(); c.proximo())
        ha.insert(int(c.inteiro(0)));
    int n = 0;
    Transacao tr(banco);
    for (int campo = t.primeiro; campo <= t.ultimo; ++campo) {
        if (ha.contains(campo) || (t.gravaLinha && !t.gravaLinha(campo)))
            continue;
        insereLinha(banco, t, bim, campo, iniciais);
        ++n;
    }
    tr.confirma();
    return n;
}

QList<LinhaCatalogo> CarregaCatalogo(const Banco& banco, const QString& tabela, const QString& grupo,
                                     const QString& tipo)
{
    // A literal 0 stands in for a column the catalogue lacks, so the query still has four columns
    // and the read positions below hold; the flag then reads false and the section 0.
    const QString g = grupo.isEmpty() ? QStringLiteral("0") : Identificador(grupo);
    const QString s = tipo.isEmpty() ? QStringLiteral("0") : Identificador(tipo);
    QList<LinhaCatalogo> r;
    for (Consulta c = banco.consulta(QStringLiteral("SELECT campo, Descricao, %1, %2 FROM %3 ORDER BY campo")
                                         .arg(g, s, Identificador(tabela)));
         !c.eof(); c.proximo())
        r.append({int(c.inteiro(0)), c.texto(1), c.valor(2).toLongLong() != 0, int(c.inteiro(3))});
    return r;
}
