/*
 * Reads the lines of a statement and their captions from a catalogue table. CarregaLinhas can be
 * limited to some sections, and Campos reduces its result to the line numbers; CarregaLegendas
 * reads the whole table. Both readers sort by line and rowid, and keep the first row of a repeated
 * line.
 */
#include "Demonstrativo.h"

#include "platform/Banco.h"

#include <QSet>

QList<LinhaDemonstrativo> CarregaLinhas(const Banco& banco, const CatalogoDemonstrativo& catalogo,
                                        const QVariantList& secoes)
{
    const QString campo = Identificador(catalogo.colunaCampo);
    // Without a section column, a literal 0 holds its place so the result keeps four columns.
    const QString secao =
        catalogo.colunaSecao.isEmpty() ? QStringLiteral("0") : Identificador(catalogo.colunaSecao);
    QString sql = QStringLiteral("SELECT %1, %5, %2, %3 FROM %4")
                      .arg(campo, Identificador(catalogo.colunaGrupo), secao,
                           Identificador(catalogo.tabela), Identificador(catalogo.colunaDescricao));
    QVariantList p;
    // Passing sections requires a catalogue that names its section column, because the filter is
    // built on it.
    if (!secoes.isEmpty()) {
        QStringList marcas;
        for (const QVariant& s : secoes) {
            marcas << QStringLiteral("?");
            p << s;
        }
        sql += QStringLiteral(" WHERE %1 IN (%2)")
                   .arg(Identificador(catalogo.colunaSecao), marcas.join(QLatin1Char(',')));
    }
    sql += QStringLiteral(" ORDER BY %1, rowid").arg(campo);
    QList<LinhaDemonstrativo> r;
    QSet<int> vistas;
    for (Consulta c = banco.consulta(sql, p); !c.eof(); c.proximo()) {
        const int n = int(c.inteiro(0));
        // The sort brings the smallest rowid first, so later rows of the same line are dropped.
        if (vistas.contains(n)) continue;
        vistas.insert(n);
        const bool marcada = c.inteiro(2) != 0;
        // grupoDigitada tells which way to read the group: a group of 1 gives true when it is set
        // and false when it is not.
        r.append({n, c.texto(1), catalogo.grupoDigitada ? marcada : !marcada, int(c.inteiro(3))});
    }
    return r;
}

QList<int> Campos(const QList<LinhaDemonstrativo>& linhas)
{
    QList<int> r;
    for (const LinhaDemonstrativo& l : linhas)
        r << l.campo;
    return r;
}

QHash<int, QString> CarregaLegendas(const Banco& banco, const CatalogoDemonstrativo& catalogo)
{
    const QString campo = Identificador(catalogo.colunaCampo);
    QHash<int, QString> r;
    for (Consulta c = banco.consulta(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1, rowid")
                                         .arg(campo, Identificador(catalogo.colunaDescricao),
                                              Identificador(catalogo.tabela)));
         !c.eof(); c.proximo())
        r.insert(int(c.inteiro(0)), r.value(int(c.inteiro(0)), c.texto(1)));
    return r;
}
