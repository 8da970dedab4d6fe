/*
 * Lists, counts, adds, updates and deletes rows of a table known only through its
 * DefinicaoRegistro, building the SQL from that definition. chave() and valoresChave() are a pair:
 * placeholders are bound by position, so a change to one needs the same change in the other. A
 * row's values follow the order of m_def.campos and pass through ComoGravados before they are
 * written. No rows are cached here, and each write runs in its own Transacao.
 */
#include "RegistroLivre.h"

#include <QStringList>

// Keeps the order of the table's columns, which becomes the order of the values in every row.
QList<CampoRegistro> CamposRegistro(const TabelaAnexo& tabela)
{
    QList<CampoRegistro> r;
    for (const ColunaAnexo& c : tabela.colunas)
        r << CampoRegistro{c.nome, c.tipo};
    return r;
}

RegistroLivre::RegistroLivre(Banco banco, DefinicaoRegistro definicao, QString bimReferencia)
    : m_banco(std::move(banco)), m_def(std::move(definicao)), m_bim(std::move(bimReferencia))
{
}

QString RegistroLivre::chave() const
{
    QStringList partes;
    // The neutral 1 = 1 keeps the clause valid when there are no fixed columns, so callers can put
    // it after WHERE and append further conditions with AND.
    if (!m_def.todosPeriodos) partes << QStringLiteral("BimReferencia = ?");
    else partes << QStringLiteral("1 = 1");
    for (const auto& f : m_def.fixas)
        partes << QStringLiteral("%1 = ?").arg(Identificador(f.first));
    return partes.join(QStringLiteral(" AND "));
}

QVariantList RegistroLivre::valoresChave() const
{
    QVariantList p;
    if (!m_def.todosPeriodos) p << m_bim;
    for (const auto& f : m_def.fixas)
        p << f.second;
    return p;
}

QVector<QVariant> RegistroLivre::ComoGravados(const QVector<QVariant>& valores) const
{
    QVector<QVariant> r;
    for (int i = 0; i < m_def.campos.size(); ++i) {
        const TipoValor tipo = m_def.campos.at(i).tipo;
        // A vector shorter than the field list is accepted: value(i) past the end gives an invalid
        // QVariant, treated like an empty field.
        QVariant v = ValorNoTipo(tipo, valores.value(i));
        // Empty amounts and percentages become zero; a null of another type stays null.
        if (v.isNull() && (tipo == TipoValor::Valor || tipo == TipoValor::Percentual))
            v = QVariant::fromValue(Moeda());
        r << v;
    }
    return r;
}

QVariantList RegistroLivre::campos(const QVector<QVariant>& valores) const
{
    QVariantList p;
    for (const QVariant& v : ComoGravados(valores))
        p << CampoDoValor(v);
    return p;
}

QList<LinhaRegistro> RegistroLivre::Lista() const
{
    QStringList cols;
    for (const CampoRegistro& c : m_def.campos)
        cols << Identificador(c.coluna);
    const QString numero = Identificador(m_def.colunaNumero);
    QString sql = QStringLiteral("SELECT %1, BimReferencia, %2 FROM %3 WHERE %4")
                      .arg(numero, cols.join(QStringLiteral(", ")), Identificador(m_def.tabela), chave());
    // Rows whose reference is absent from the reference table are left out of the list. Quantidade
    // does not apply this condition, so its count can be higher than the rows listed.
    if (!m_def.tabelaReferencia.isEmpty())
        sql += QStringLiteral(" AND %1 IN (SELECT %2 FROM %3)")
                   .arg(Identificador(m_def.colunaReferencia), Identificador(m_def.chaveReferencia),
                        Identificador(m_def.tabelaReferencia));
    // The number comes last to settle ties: two rows with the same value in the order column
    // appear by number.
    QStringList ordem;
    if (m_def.todosPeriodos) ordem << QStringLiteral("BimReferencia DESC");
    if (!m_def.ordem.isEmpty()) ordem << Identificador(m_def.ordem);
    ordem << numero;
    sql += QStringLiteral(" ORDER BY ") + ordem.join(QStringLiteral(", "));
    QList<LinhaRegistro> r;
    for (Consulta c = m_banco.consulta(sql, valoresChave()); !c.eof(); c.proximo()) {
        LinhaRegistro l{c.inteiro(0), {}, c.texto(1)};
        for (int i = 0; i < m_def.campos.size(); ++i)
            l.valores << ValorDoCampo(m_def.campos.at(i).tipo, c.valor(i + 2));
        r << l;
    }
    return r;
}

qint64 RegistroLivre::Quantidade() const
{
    return m_banco
        .escalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(Identificador(m_def.tabela), chave()),
                 valoresChave())
        .toLongLong();
}

// An empty set gives a NULL maximum, read as 0, so numbering starts at 1; after 7 comes 8, and
// gaps below the maximum are not filled. The maximum ignores the fixed columns, so rows with
// different fixed values share one sequence.
qint64 RegistroLivre::ProximoSeq() const
{
    const QString tabela = Identificador(m_def.tabela);
    const QVariant maior =
        m_def.numeroDaTabela
            ? m_banco.escalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(Identificador(m_def.colunaNumero), tabela))
            : m_banco.escalar(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE BimReferencia = ?")
                                  .arg(Identificador(m_def.colunaNumero), tabela),
                              {m_bim});
    return maior.toLongLong() + 1;
}

qint64 RegistroLivre::Inclui(const QVector<QVariant>& valores) const
{
    // Period, fixed columns, number, then fields: the parameter list below must be filled in
    // exactly this order.
    QStringList cols{QStringLiteral("BimReferencia")};
    for (const auto& f : m_def.fixas)
        cols << Identificador(f.first);
    if (!m_def.numeroDoBanco) cols << Identificador(m_def.colunaNumero);
    for (const CampoRegistro& c : m_def.campos)
        cols << Identificador(c.coluna);
    QStringList marcas;
    for (int i = 0; i < cols.size(); ++i)
        marcas << QStringLiteral("?");
    // Opened before the next number is read, so that reading it and using it fall in one
    // transaction.
    Transacao tr(m_banco);
    qint64 seq = m_def.numeroDoBanco ? 0 : ProximoSeq();
    QVariantList p{m_bim};
    for (const auto& f : m_def.fixas)
        p << f.second;
    if (!m_def.numeroDoBanco) p << seq;
    p << campos(valores);
    m_banco.executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(Identificador(m_def.tabela), cols.join(QStringLiteral(", ")),
                             marcas.join(QStringLiteral(", "))),
                    p);
    // A number given by the database exists only once the row is inserted; until here seq is 0.
    if (m_def.numeroDoBanco) seq = m_banco.ultimoId();
    tr.confirma();
    return seq;
}

void RegistroLivre::Atualiza(const LinhaRegistro& linha) const
{
    QStringList sets;
    for (const CampoRegistro& c : m_def.campos)
        sets << QStringLiteral("%1 = ?").arg(Identificador(c.coluna));
    QVariantList p = campos(linha.valores);
    p << valoresChave();
    p << linha.seq;
    Transacao tr(m_banco);
    const qint64 n = m_banco.executa(QStringLiteral("UPDATE %1 SET %2 WHERE %3 AND %4 = ?")
                                         .arg(Identificador(m_def.tabela), sets.join(QStringLiteral(", ")), chave(),
                                              Identificador(m_def.colunaNumero)),
                                     p);
    // Thrown before confirma(), so a row that has vanished is reported to the caller and does not
    // pass as saved.
    if (n < 1) throw ErroBanco(QStringLiteral("A linha não está mais gravada."));
    tr.confirma();
}

void RegistroLivre::Exclui(qint64 seq) const
{
    QVariantList p = valoresChave();
    p << seq;
    Transacao tr(m_banco);
    // Unlike Atualiza, the affected count is not checked: deleting a row that is already gone is
    // no error.
    m_banco.executa(QStringLiteral("DELETE FROM %1 WHERE %2 AND %3 = ?")
                        .arg(Identificador(m_def.tabela), chave(), Identificador(m_def.colunaNumero)),
                    p);
    tr.confirma();
}
