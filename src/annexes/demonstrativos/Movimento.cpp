#include "Movimento.h"

#include "platform/Banco.h"

#include <QVariant>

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
        QVector<Moeda> v;
        for (const QString& col : cols)
            v << c.moeda(col);
        r.insert(int(c.inteiro(0)), v);
    }
    return r;
}

void GravaMovimento(const Banco& banco, const TabelaMovimento& t, const QString& bim, const ValoresLinhas& valores)
{
    const QString tabela = Identificador(t.tabela);
    QStringList cols;
    QStringList marcas;
    for (const QString& c : t.colunas) {
        cols << Identificador(c);
        marcas << QStringLiteral("?");
    }
    const QString insere = QStringLiteral("INSERT INTO %1 (BimReferencia, Campo, %2) VALUES (?, ?, %3)")
                               .arg(tabela, cols.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    Transacao tr(banco);
    banco.executa(QStringLiteral("DELETE FROM %1 WHERE BimReferencia = ?").arg(tabela), {bim});
    for (int campo = t.primeiro; campo <= t.ultimo; ++campo) {
        QVariantList p{bim, campo};
        for (int i = 0; i < cols.size(); ++i)
            p << QVariant::fromValue(ValorLinha(valores, campo, i));
        banco.executa(insere, p);
    }
    tr.confirma();
}

QList<LinhaCatalogo> CarregaCatalogo(const Banco& banco, const QString& tabela)
{
    QList<LinhaCatalogo> r;
    for (Consulta c = banco.consulta(
             QStringLiteral("SELECT campo, Descricao FROM %1 ORDER BY campo").arg(Identificador(tabela)));
         !c.eof(); c.proximo())
        r.append({int(c.inteiro(0)), c.texto(1)});
    return r;
}
