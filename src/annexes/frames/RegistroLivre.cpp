/*
 * Builds and runs the SQL of a register described by a DefinicaoRegistro: listing, counting,
 * paging, adding, changing and deleting its rows. The WHERE text of chave() and the values of
 * valoresChave() form a pair that the reads, Atualiza and Exclui share. Reads start from
 * selecao(), whose column layout Le expects. Values to be written pass through ComoGravados and
 * then escritas, which settle their types and the columns they go to. A single row is found by its
 * number column where the register has one, otherwise by its key fields.
 */
#include "RegistroLivre.h"

#include "platform/Erro.h"

#include <QStringList>

QList<CampoRegistro> CamposRegistro(const TabelaAnexo& tabela)
{
    QList<CampoRegistro> r;
    for (const ColunaAnexo& c : tabela.colunas)
        r << CampoRegistro{c.nome, c.tipo};
    return r;
}

RegistroLivre::RegistroLivre(Banco banco, DefinicaoRegistro definicao,
                             const Bimestre& bimReferencia)
    : m_banco(std::move(banco)), m_def(std::move(definicao)), m_periodo(bimReferencia),
      m_bim(bimReferencia.chave())
{
}

// Callers append further " AND ..." parts, so the text must never be empty: "1 = 1" holds the
// first place when the period does not restrict the rows.
QString RegistroLivre::chave() const
{
    QStringList partes;
    if (!m_def.todosPeriodos)
        partes << Identificador(m_def.colunaPeriodo) + QStringLiteral(" = ?");
    else
        partes << QStringLiteral("1 = 1");
    for (const auto& f : m_def.fixas)
        partes << QStringLiteral("%1 = ?").arg(Identificador(f.first));
    return partes.join(QStringLiteral(" AND "));
}

// The order matches the marks in chave(): the period, if it restricts, then the fixed columns. A
// change to one must be made in the other.
QVariantList RegistroLivre::valoresChave() const
{
    QVariantList p;
    if (!m_def.todosPeriodos) p << m_bim;
    for (const auto& f : m_def.fixas)
        p << f.second;
    return p;
}

// The result has one value per field, even when `valores` is shorter. Null amounts and percentages
// become zero; a null of another kind stays null.
QVector<QVariant> RegistroLivre::ComoGravados(const QVector<QVariant>& valores) const
{
    QVector<QVariant> r;
    for (int i = 0; i < m_def.campos.size(); ++i) {
        const TipoValor tipo = m_def.campos.at(i).tipo;
        QVariant v = ValorNoTipo(tipo, valores.value(i));
        if (v.isNull() && (tipo == TipoValor::Valor || tipo == TipoValor::Percentual))
            v = QVariant::fromValue(Moeda());
        r << v;
    }
    return r;
}

bool RegistroLivre::gravado(int campo) const
{
    return !m_def.campos.at(campo).somenteLeitura;
}

// `gravados` must be in field order, as ComoGravados returns it. The column name is matched
// without regard to case.
QVariant CampoGravado(const QList<CampoRegistro>& campos, const QVector<QVariant>& gravados,
                      const QString& coluna)
{
    for (qsizetype i = 0; i < campos.size(); ++i)
        if (campos.at(i).coluna.compare(coluna, Qt::CaseInsensitive) == 0)
            return CampoDoValor(gravados.value(i));
    throw Erro(QStringLiteral("O registro não tem a coluna %1.").arg(coluna));
}

QVector<::ColunaValor> RegistroLivre::escritas(const QVector<QVariant>& valores) const
{
    const QVector<QVariant> v = ComoGravados(valores);
    // When the definition has its own `escrita`, it alone chooses the columns, and the read-only
    // marks are not consulted.
    if (m_def.escrita) return m_def.escrita(v);
    QVector<::ColunaValor> r;
    for (int i = 0; i < v.size(); ++i)
        if (gravado(i)) r.append({m_def.campos.at(i).coluna, CampoDoValor(v.at(i))});
    return r;
}

QString RegistroLivre::selecao() const
{
    QStringList cols;
    // The number always takes the first place, with a literal 0 where the register has none, so
    // that Le finds it at column 0.
    cols << (m_def.colunaNumero.isEmpty() ? QStringLiteral("0")
                                          : Identificador(m_def.colunaNumero));
    // A field's `leitura` goes into the SELECT as an SQL expression, unquoted, in place of its
    // column.
    for (const CampoRegistro& c : m_def.campos)
        cols << (c.leitura.isEmpty() ? Identificador(c.coluna) : c.leitura);
    // A register of the whole year reads each row's own period after its number.
    if (m_def.todosPeriodos) cols.insert(1, Identificador(m_def.colunaPeriodo));
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                      .arg(cols.join(QStringLiteral(", ")), Identificador(m_def.tabela), chave());
    if (!m_def.tabelaReferencia.isEmpty())
        sql += QStringLiteral(" AND %1 IN (SELECT %2 FROM %3)")
                   .arg(Identificador(m_def.colunaReferencia), Identificador(m_def.chaveReferencia),
                        Identificador(m_def.tabelaReferencia));
    // The parentheses keep an OR inside the filter from loosening the period and fixed-column
    // conditions before it.
    if (!m_def.filtro.isEmpty()) sql += QStringLiteral(" AND (%1)").arg(m_def.filtro);
    return sql;
}

// The number and the key fields come last to settle ties. Pagina depends on this: with an
// unsettled order, LIMIT and OFFSET could repeat or skip rows between pages.
QString RegistroLivre::ordem() const
{
    QStringList o;
    if (m_def.todosPeriodos) o << Identificador(m_def.colunaPeriodo) + QStringLiteral(" DESC");
    if (!m_def.ordem.isEmpty()) o << Identificador(m_def.ordem);
    if (!m_def.colunaNumero.isEmpty()) o << Identificador(m_def.colunaNumero);
    for (int i : m_def.camposChave)
        o << Identificador(m_def.campos.at(i).coluna);
    return o.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + o.join(QStringLiteral(", "));
}

namespace {

// The rows of selecao: the number, the period when comPeriodo, then the fields.
QList<LinhaRegistro> Le(Consulta c, const QList<CampoRegistro>& campos, bool comPeriodo)
{
    // The fields start after the number, or after the number and the period, matching the
    // insertion in selecao().
    const int primeiro = comPeriodo ? 2 : 1;
    QList<LinhaRegistro> r;
    for (; !c.eof(); c.proximo()) {
        LinhaRegistro l{c.inteiro(0), {}, comPeriodo ? c.texto(1) : QString()};
        l.valores.reserve(campos.size());
        for (int i = 0; i < campos.size(); ++i)
            l.valores << ValorDoCampo(campos.at(i).tipo, c.valor(i + primeiro));
        r << l;
    }
    return r;
}

} // namespace

QList<LinhaRegistro> RegistroLivre::Lista() const
{
    return Le(m_banco.consulta(selecao() + ordem(), valoresChave()), m_def.campos,
              m_def.todosPeriodos);
}

// Counting over selecao() applies the same reference and filter conditions as Lista, so the count
// agrees with the rows the pages give.
qint64 RegistroLivre::Quantidade() const
{
    return m_banco
        .escalar(QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(selecao()), valoresChave())
        .toLongLong();
}

QList<LinhaRegistro> RegistroLivre::Pagina(qint64 inicio, int quantidade) const
{
    QVariantList p = valoresChave();
    // The key's marks stand first in the SQL, then LIMIT, then OFFSET. A start of 40 with a
    // quantity of 20 gives rows 41 to 60.
    p << quantidade << inicio;
    return Le(m_banco.consulta(selecao() + ordem() + QStringLiteral(" LIMIT ? OFFSET ?"), p),
              m_def.campos, m_def.todosPeriodos);
}

// The highest number plus one, over the whole table or the open period alone. With no rows MAX is
// null, which converts to 0, so numbering begins at 1. The fixed columns do not narrow the search:
// rows that differ only in them share one sequence.
qint64 RegistroLivre::ProximoSeq() const
{
    const QString tabela = Identificador(m_def.tabela);
    const QString numero = Identificador(m_def.colunaNumero);
    const QVariant maior =
        m_def.numeroDaTabela
            ? m_banco.escalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(numero, tabela))
            : m_banco.escalar(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %3 = ?")
                                  .arg(numero, tabela, Identificador(m_def.colunaPeriodo)),
                              {m_bim});
    return maior.toLongLong() + 1;
}

qint64 RegistroLivre::Inclui(const QVector<QVariant>& valores) const
{
    // The order is period, fixed columns, number, written fields; the values further down are
    // added in the same order.
    QStringList cols{Identificador(m_def.colunaPeriodo)};
    for (const auto& f : m_def.fixas)
        cols << Identificador(f.first);
    // The number is ours to give unless the database's counter gives it.
    const bool numerada = !m_def.colunaNumero.isEmpty() && !m_def.numeroDoBanco;
    if (numerada) cols << Identificador(m_def.colunaNumero);
    const QVector<::ColunaValor> escritas = this->escritas(valores);
    for (const ::ColunaValor& c : escritas)
        cols << Identificador(c.coluna);
    QStringList marcas;
    for (int i = 0; i < cols.size(); ++i)
        marcas << QStringLiteral("?");
    Transacao tr(m_banco);
    // The number is taken inside the transaction that inserts the row. A register with no number
    // of its own answers 0.
    qint64 seq = numerada ? ProximoSeq() : 0;
    // A new row takes the open period, in a register of the whole year too.
    QVariantList p{m_bim};
    for (const auto& f : m_def.fixas)
        p << f.second;
    if (numerada) p << seq;
    p << ValoresDe(escritas);
    m_banco.executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(Identificador(m_def.tabela), cols.join(QStringLiteral(", ")),
                             marcas.join(QStringLiteral(", "))),
                    p);
    // The counter's number exists only once the row is in, so it is read right after the insert.
    if (m_def.numeroDoBanco) seq = m_banco.ultimoId();
    tr.confirma();
    return seq;
}

// Appends its values to `p`, so it has to be called once the values of all earlier marks are
// there. Key fields are compared in the form they are stored in: a null amount is looked for as
// zero.
QString RegistroLivre::condicaoLinha(const LinhaRegistro& linha, QVariantList& p) const
{
    if (!m_def.colunaNumero.isEmpty()) {
        p << linha.seq;
        return QStringLiteral(" AND %1 = ?").arg(Identificador(m_def.colunaNumero));
    }
    const QVector<QVariant> v = ComoGravados(linha.valores);
    QString r;
    for (int i : m_def.camposChave) {
        r += QStringLiteral(" AND %1 = ?").arg(Identificador(m_def.campos.at(i).coluna));
        p << CampoDoValor(v.value(i));
    }
    return r;
}

void RegistroLivre::Atualiza(const LinhaRegistro& linha) const
{
    // A stored row's key fields stay as they are.
    QStringList chaves;
    for (int i : m_def.camposChave)
        chaves << m_def.campos.at(i).coluna;
    QStringList sets;
    QVariantList p;
    // The values go in as the marks appear: the SET columns, then the register's key, then the
    // row's own condition.
    for (const ::ColunaValor& c : escritas(linha.valores))
        if (!chaves.contains(c.coluna, Qt::CaseInsensitive)) {
            sets << QStringLiteral("%1 = ?").arg(Identificador(c.coluna));
            p << c.valor;
        }
    p << valoresChave();
    const QString linhaChave = condicaoLinha(linha, p);
    Transacao tr(m_banco);
    const qint64 n = m_banco.executa(
        QStringLiteral("UPDATE %1 SET %2 WHERE %3%4")
            .arg(Identificador(m_def.tabela), sets.join(QStringLiteral(", ")), chave(), linhaChave),
        p);
    // No row changed means it was deleted meanwhile; throwing before confirma leaves the update
    // unconfirmed.
    if (n < 1) throw ErroBanco(QStringLiteral("A linha não está mais gravada."));
    tr.confirma();
}

// The number of deleted rows is not looked at, so deleting a row that is already gone passes
// quietly, unlike Atualiza.
void RegistroLivre::Exclui(const LinhaRegistro& linha) const
{
    QVariantList p = valoresChave();
    const QString linhaChave = condicaoLinha(linha, p);
    Transacao tr(m_banco);
    m_banco.executa(QStringLiteral("DELETE FROM %1 WHERE %2%3")
                        .arg(Identificador(m_def.tabela), chave(), linhaChave),
                    p);
    tr.confirma();
}
