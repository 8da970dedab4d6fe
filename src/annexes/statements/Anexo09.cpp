/*
 * Keeps the actuarial projection as free rows, one per year, and chains each year's balance to the
 * one before. Definicao describes the table to the record frame, Calcula fills the computed cells
 * of a row being edited, and Critica turns that row into text for ValidaAnexo09, which lists the
 * blanks. ProjecaoDosAnos is a separate reading path that fetches revenue and expense for several
 * years at once. Nothing here writes to the database.
 */
#include "Anexo09.h"

#include "annexes/statements/descricao/DescricoesDemonstrativos.h"

#include "store/CriticasRegistros.h"

namespace Anexo09 {

DefinicaoRegistro Definicao()
{
    DefinicaoRegistro d;
    const TabelaAnexo& t = Descricao09::Tabela();
    d.tabela = t.nome;
    d.colunaPeriodo = t.periodo;
    d.campos = CamposRegistro(t);
    d.colunaNumero = t.campo();
    // Rows are numbered by one column but ordered by another, the year, so a year typed late still
    // falls into place.
    d.ordem = t.coluna(0);
    return d;
}

void Calcula(const Banco& banco, const Bimestre& bimReferencia, Linha& linha)
{
    if (!linha.receita.isNull() && !linha.despesa.isNull())
        linha.resultado =
            QVariant::fromValue(linha.receita.value<Moeda>() - linha.despesa.value<Moeda>());
    else
        linha.resultado = QVariant();
    // The result above is already refreshed at this point; only the balance needs the year.
    if (linha.exercicio.isNull()) return;
    if (linha.resultado.isNull()) {
        linha.saldo = QVariant();
        return;
    }
    // Two rows of one year: the first typed one carries the chain.
    static const QString sql = [] {
        // The first question mark takes the period and the second the year, so the bound values
        // must keep that order. The text is built once and shared by later calls.
        const TabelaAnexo& t = Descricao09::Tabela();
        return QStringLiteral("SELECT %1 FROM %2 WHERE %4 = ? AND %3 = ? ORDER BY %5 LIMIT 1")
            .arg(Identificador(t.coluna(4)), Identificador(t.nome), Identificador(t.coluna(0)),
                 Identificador(t.periodo), Identificador(t.campo()));
    }();
    const QVariant anterior =
        banco.escalar(sql, {bimReferencia.chave(), linha.exercicio.toLongLong() - 1});
    // Revenue 500 and expense 300 give a result of 200. With a stored balance of 1000 for the year
    // before, the balance is 1200; without that row it is 200. The stored amount is a raw integer,
    // hence deBruto.
    Moeda saldo = linha.resultado.value<Moeda>();
    if (!anterior.isNull()) saldo += Moeda::deBruto(anterior.toLongLong());
    linha.saldo = QVariant::fromValue(saldo);
}

QString Critica(const Bimestre& bimReferencia, qint64 seq, const Linha& linha,
                const FalhaCritica& falha)
{
    const auto texto = [](TipoValor tipo, const QVariant& v) { return TextoDoValor(tipo, v); };
    // The fixed "I" makes the check run for new and edited rows alike.
    return ValidaAnexo09(
        QStringLiteral("I"), bimReferencia.chave(), QString::number(seq),
        texto(TipoValor::Inteiro, linha.exercicio), texto(TipoValor::Valor, linha.receita),
        texto(TipoValor::Valor, linha.despesa), texto(TipoValor::Valor, linha.resultado),
        texto(TipoValor::Valor, linha.saldo), falha);
}

QMap<qint64, Projecao> ProjecaoDosAnos(const Banco& banco, const Bimestre& bimReferencia,
                                       const QList<qint64>& anos)
{
    const TabelaAnexo& t = Descricao09::Tabela();
    QStringList marcas;
    // The period goes in first because its placeholder stands before the IN list, which gets one
    // question mark per year.
    QVariantList p{bimReferencia.chave()};
    for (qint64 ano : anos) {
        marcas << QStringLiteral("?");
        p << ano;
    }
    QMap<qint64, Projecao> r;
    if (anos.isEmpty()) return r;
    // Reading in row-number order is what lets insert keep the last row of a repeated year. Years
    // without a row are absent from the map, so a caller must not expect an entry for each one
    // asked.
    for (Consulta c =
             banco.consulta(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %6 = ? AND %1 IN (%5) "
                                           "ORDER BY %7")
                                .arg(Identificador(t.coluna(0)), Identificador(t.coluna(1)),
                                     Identificador(t.coluna(2)), Identificador(t.nome),
                                     marcas.join(QStringLiteral(", ")), Identificador(t.periodo),
                                     Identificador(t.campo())),
                            p);
         !c.eof(); c.proximo())
        r.insert(c.inteiro(0), {Moeda::deBruto(c.valor(1).toLongLong()),
                                Moeda::deBruto(c.valor(2).toLongLong())});
    return r;
}

} // namespace Anexo09

QString ValidaAnexo09(const QString& acao, const QString&, const QString&, const QString& exercicio,
                      const QString& recValor, const QString& despValor,
                      const QString& resultadoValor, const QString& saldoFinanceiroExercicio,
                      const FalhaCritica& falha)
{
    try {
        if (!AcaoGrava(acao)) return QString();
        // Messages accumulate, so one pass names every blank item instead of stopping at the
        // first.
        QString r;
        if (CampoVazio(exercicio)) r += QStringLiteral(" Informe o Exercício; ");
        if (CampoVazio(recValor)) r += QStringLiteral(" Informe as Receitas Previdenciarias; ");
        if (CampoVazio(despValor)) r += QStringLiteral(" Informe as Despesas Previdenciarias; ");
        if (CampoVazio(resultadoValor))
            r += QStringLiteral(" Informe o Resultado Previdenciário; ");
        if (CampoVazio(saldoFinanceiroExercicio))
            r += QStringLiteral(" Informe o Saldo Financeiro doe Exercício; ");
        return r;
    } catch (...) {
        return FalhaDaCritica(QStringLiteral("Erro ao tentar validar dados do Anexo09 "), falha);
    }
}
