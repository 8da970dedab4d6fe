#include "Movimento.h"

#include "platform/Banco.h"
#include "platform/Valores.h"

#include <QSet>

namespace {

QVariant Armazenado(const TabelaMovimento& t, Moeda v)
{
    return t.texto ? QVariant(FormataValor(v, false)) : QVariant::fromValue(v);
}

// INSERT of one row: period, line, then the amount columns.
QString Insercao(const TabelaMovimento& t)
{
    QStringList cols;
    QStringList marcas;
    for (const QString& c : t.colunas) {
        cols << Identificador(c);
        marcas << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (BimReferencia, %2, %3) VALUES (?, ?, %4)")
        .arg(Identificador(t.tabela), Identificador(t.colunaCampo), cols.join(QStringLiteral(", ")),
             marcas.join(QStringLiteral(", ")));
}

} // namespace

QList<int> TabelaMovimento::linhas() const
{
    if (!campos.isEmpty())
        return campos;
    QList<int> r;
    for (int campo = primeiro; campo <= ultimo; ++campo)
        r << campo;
    return r;
}

ValoresLinhas CarregaMovimento(const Banco& banco, const TabelaMovimento& t, const QString& bim)
{
    QStringList cols;
    for (const QString& c : t.colunas)
        cols << Identificador(c);
    const QString campo = Identificador(t.colunaCampo);
    ValoresLinhas r;
    for (Consulta c = banco.consulta(QStringLiteral("SELECT %1, %2 FROM %3 WHERE BimReferencia = ? ORDER BY %1")
                                         .arg(campo, cols.join(QStringLiteral(", ")), Identificador(t.tabela)),
                                     {bim});
         !c.eof(); c.proximo()) {
        QVector<Moeda> v;
        for (const QString& col : cols)
            v << (t.texto ? LeValor(c.texto(col)).value_or(Moeda()) : c.moeda(col));
        r.insert(int(c.inteiro(0)), v);
    }
    return r;
}

void GravaMovimento(const Banco& banco, const TabelaMovimento& t, const QString& bim, const ValoresLinhas& valores,
                    const CelulasFixas& fixas)
{
    const QString tabela = Identificador(t.tabela);
    const QString insere = Insercao(t);
    const int colunas = int(t.colunas.size());
    Transacao tr(banco);
    banco.executa(QStringLiteral("DELETE FROM %1 WHERE BimReferencia = ?").arg(tabela), {bim});
    for (int campo : t.linhas()) {
        QVariantList p{bim, campo};
        for (int i = 0; i < colunas; ++i) {
            const auto fixa = fixas.constFind({campo, i});
            p << (fixa != fixas.constEnd() ? *fixa : Armazenado(t, ValorLinha(valores, campo, i)));
        }
        banco.executa(insere, p);
    }
    tr.confirma();
}

int CompletaMovimento(const Banco& banco, const TabelaMovimento& t, const QString& bim, const QList<int>& campos)
{
    const QString tabela = Identificador(t.tabela);
    const QString campo = Identificador(t.colunaCampo);
    QSet<int> existentes;
    for (Consulta c = banco.consulta(QStringLiteral("SELECT %1 FROM %2 WHERE BimReferencia = ?").arg(campo, tabela),
                                     {bim});
         !c.eof(); c.proximo())
        existentes.insert(int(c.inteiro(0)));
    const QString insere = Insercao(t);
    int feitas = 0;
    Transacao tr(banco);
    for (int c : campos) {
        if (existentes.contains(c))
            continue;
        QVariantList p{bim, c};
        for (int i = 0; i < t.colunas.size(); ++i)
            p << Armazenado(t, Moeda());
        banco.executa(insere, p);
        existentes.insert(c);
        ++feitas;
    }
    tr.confirma();
    return feitas;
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
