/*
 * Stores and reads the Annex 39 rows of one period, keeps the explanatory notes, and holds the
 * state of the note editor. Expenses and revenue share one table: the revenue is the row with the
 * reserved id IdReceita, which LeFigurasAnexo39 separates from the expenses while it adds up the
 * years. Statements take their column names from the table description, and the values are bound
 * by position, so both lists must keep the same order.
 */
#include "Anexo39.h"

#include "annexes/statements/descricao/DescricaoAnexo39.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Percentual.h"
#include "store/ValoresBanco.h"

namespace {

const TabelaAnexo& despesas()
{
    return Descricao39::Despesas();
}

// The description and the year columns, in the table's order.
QStringList colunasDespesa()
{
    return despesas().nomes();
}

QStringList colunasAnos()
{
    return despesas().nomes(Descricao39::IndiceAno(0));
}

// One entry per year, in the order of colunasAnos(); the statements pair names and values by
// position alone.
QVariantList anos(const ValoresAnexo39& valores)
{
    QVariantList v;
    for (const Moeda& m : valores)
        v << QVariant::fromValue(m);
    return v;
}

QString nomesSelecao(const QStringList& nomes)
{
    QStringList r;
    for (const QString& n : nomes)
        r << Identificador(n);
    return r.join(QStringLiteral(", "));
}

// Expects the id bound first, then the period. The id alone would not do, as the revenue row has
// the same id in every period.
QString chaveLinha()
{
    return Identificador(despesas().campo()) + QStringLiteral(" = ? AND ") +
           Identificador(despesas().periodo) + QStringLiteral(" = ?");
}

bool existeNota(const Banco& banco, const Bimestre& bimReferencia, const QString& anexo)
{
    return banco
               .escalar(QStringLiteral("SELECT count(*) FROM notaExplicativa WHERE anexo = ? AND "
                                       "BimReferencia = ?"),
                        {anexo.trimmed(), bimReferencia.chave()})
               .toLongLong() > 0;
}

} // namespace

// --- Annex 39 ---

qint64 InsereDespesaAnexo39(const Banco& banco, const Bimestre& periodo, const DespesaAnexo39& d)
{
    const TabelaAnexo& t = despesas();
    const qint64 id = ProximoCodigoGravacao(banco, t.nome, t.campo());
    QVariantList v{id, periodo.chave(), ParametroTexto(d.despesa)};
    // Appends the years as separate parameters: 3 + 11 = 14 values for the 14 columns named in the
    // insert.
    v << anos(d.valores);
    banco.executa(SqlInsercao(t.nome, QStringList{t.campo(), t.periodo} + colunasDespesa()), v);
    return id;
}

void AtualizaDespesaAnexo39(const Banco& banco, const Bimestre& periodo, qint64 idDespesa,
                            const DespesaAnexo39& d)
{
    const TabelaAnexo& t = despesas();
    QVariantList v{ParametroTexto(d.despesa)};
    // The id and the period come last because their question marks stand in the WHERE part, after
    // those of the columns being set.
    v << anos(d.valores) << idDespesa << periodo.chave();
    banco.executa(SqlAtualizacao(t.nome, colunasDespesa(), t.campo()) + QStringLiteral(" AND ") +
                      Identificador(t.periodo) + QStringLiteral(" = ?"),
                  v);
}

void ExcluiDespesaAnexo39(const Banco& banco, const Bimestre& periodo, qint64 idDespesa)
{
    banco.executa(
        QStringLiteral("DELETE FROM %1 WHERE %2").arg(Identificador(despesas().nome), chaveLinha()),
        {idDespesa, periodo.chave()});
}

ValoresAnexo39 FigurasAnexo39::rcl() const
{
    return receita ? receita->valores : ValoresAnexo39{};
}

// Works year by year on the figures it is given, which need not be stored: a total of 50 against a
// revenue of 2000 gives 2.5.
ValoresAnexo39 FigurasAnexo39::Percentuais(const ValoresAnexo39& totais, const ValoresAnexo39& rcl)
{
    ValoresAnexo39 p;
    for (size_t k = 0; k < p.size(); ++k)
        p[k] = PercentualDe(totais[k], rcl[k]);
    return p;
}

FigurasAnexo39 LeFigurasAnexo39(const Banco& banco, const Bimestre& bimReferencia)
{
    const TabelaAnexo& t = despesas();
    const QStringList anosLidos = colunasAnos();
    Consulta c = banco.consulta(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? ORDER BY %1")
                                    .arg(Identificador(t.campo()), nomesSelecao(colunasDespesa()),
                                         Identificador(t.nome), Identificador(t.periodo)),
                                {bimReferencia.chave()});
    FigurasAnexo39 f;
    for (; !c.eof(); c.proximo()) {
        LinhaDespesaAnexo39 l{c.inteiro(0), {c.texto(t.coluna(Descricao39::IndiceDescricao)), {}}};
        for (int k = 0; k < Descricao39::Anos; ++k)
            l.despesa.valores[size_t(k)] = c.moeda(anosLidos.at(k));
        // The revenue row must leave the loop before the sums below, or the revenue would count as
        // an expense in each year's total.
        if (l.idDespesa == Descricao39::IdReceita) {
            // Should the period hold a second revenue row, the first one read is kept and the
            // other is dropped, not listed as an expense.
            if (!f.receita) f.receita = l.despesa;
            continue;
        }
        for (size_t k = 0; k < f.totais.size(); ++k)
            f.totais[k] += l.despesa.valores[k];
        f.despesas << l;
    }
    return f;
}

bool CriaReceitaAnexo39(const Banco& banco, const Bimestre& bimReferencia)
{
    const TabelaAnexo& t = despesas();
    // Opened before the count, so that the check and the insert belong to the same transaction.
    // When the row exists, nothing has been written and there is nothing to confirm.
    Transacao tr(banco);
    const bool existe = banco
                            .escalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2")
                                         .arg(Identificador(t.nome), chaveLinha()),
                                     {Descricao39::IdReceita, bimReferencia.chave()})
                            .toLongLong() > 0;
    if (existe) return false;
    QVariantList v{Descricao39::IdReceita, bimReferencia.chave(), Descricao39::DescricaoReceita()};
    v << anos({});
    banco.executa(SqlInsercao(t.nome, QStringList{t.campo(), t.periodo} + colunasDespesa()), v);
    tr.confirma();
    return true;
}

// Only updates: in a period without its revenue row this changes nothing and tells nobody, so
// CriaReceitaAnexo39 has to come first.
void GravaReceitaAnexo39(const Banco& banco, const Bimestre& bimReferencia,
                         const ValoresAnexo39& rcl)
{
    const TabelaAnexo& t = despesas();
    QVariantList v = anos(rcl);
    v << Descricao39::IdReceita << bimReferencia.chave();
    banco.executa(SqlAtualizacao(t.nome, colunasAnos(), t.campo()) + QStringLiteral(" AND ") +
                      Identificador(t.periodo) + QStringLiteral(" = ?"),
                  v);
}

// --- Notes ---

bool GravaNotaExplicativa(const Banco& banco, const Bimestre& bimReferencia, const QString& anexo,
                          const QString& nota)
{
    const QString chave = anexo.trimmed();
    const QString periodo = bimReferencia.chave();
    qint64 gravadas = 0;
    if (existeNota(banco, bimReferencia, chave)) {
        gravadas = banco.executa(QStringLiteral("UPDATE notaExplicativa SET nota = ? WHERE "
                                                "anexo = ? AND BimReferencia = ?"),
                                 {ParametroTexto(nota), chave, periodo});
    } else {
        gravadas = banco.executa(QStringLiteral("INSERT INTO notaExplicativa (BimReferencia, "
                                                "anexo, nota) VALUES (?, ?, ?)"),
                                 {periodo, chave, ParametroTexto(nota.trimmed())});
    }
    return gravadas > 0;
}

QString LeNotaExplicativa(const Banco& banco, const Bimestre& bimReferencia, const QString& anexo)
{
    const QVariant nota = banco.escalar(
        QStringLiteral("SELECT nota FROM notaExplicativa WHERE anexo = ? AND BimReferencia = ? "
                       "LIMIT 1"),
        {anexo.trimmed(), bimReferencia.chave()});
    // A null answer turns into an empty text, so a missing note and a stored empty one look alike
    // here; ExisteNotaExplicativa tells them apart, since it counts rows.
    return nota.toString().trimmed();
}

bool ExisteNotaExplicativa(const Banco& banco, const Bimestre& bimReferencia, const QString& anexo)
{
    return existeNota(banco, bimReferencia, anexo);
}

QString ErroGravandoNota(const QString& anexo)
{
    return QStringLiteral("Erro ao salvar a nota explicativa do ") + anexo;
}

QString ErroLendoNota(const QString& anexo)
{
    return QStringLiteral("Erro ao carregar a nota explicativa do ") + anexo;
}

// --- Note editor ---

const QString EstadoNotaExplicativa::SemInformacao =
    QStringLiteral("Anexo não contém informações para o bimestre.");

void EstadoNotaExplicativa::setTextoNota(const QString& texto)
{
    if (texto == SemInformacao) {
        // As a click would: the sentence is what is set aside.
        m_texto = SemInformacao;
        // With the box already checked, marca returns at once and the note set aside earlier stays
        // as it was.
        marca(true);
        return;
    }
    // Unchecking first brings back what was set aside; the note given wins.
    marca(false);
    m_texto = texto;
}

void EstadoNotaExplicativa::digita(const QString& texto)
{
    // While the box is checked the text is the fixed sentence, and a change reported by the text
    // box must not replace it.
    if (!m_marcado) m_texto = texto;
}

void EstadoNotaExplicativa::marca(bool marcado)
{
    // Without this return a second check would set the sentence itself aside and lose the typed
    // note. Normally "abc" moves to m_notaAuxiliar on checking and comes back on unchecking.
    if (marcado == m_marcado) return;
    m_marcado = marcado;
    if (marcado) {
        m_notaAuxiliar = m_texto;
        m_texto = SemInformacao;
    } else {
        m_texto = m_notaAuxiliar;
    }
}
