/*
 * Defines the yearly records of tabAnexo09Movimento, derives a row's result and running balance,
 * and hands the row as text to its validation. Calcula changes the row in place and takes the
 * previous year from the database, so that year must be stored before the next one is computed.
 * Critica derives nothing and passes on the amounts the row already holds.
 */
#include "Anexo09.h"

#include "store/CriticasRegistros.h"

namespace Anexo09 {

DefinicaoRegistro Definicao()
{
    DefinicaoRegistro d;
    d.tabela = QStringLiteral("tabAnexo09Movimento");
    d.campos = {{QStringLiteral("Exercicio"), TipoValor::Inteiro},
                {QStringLiteral("RecValor"), TipoValor::Valor},
                {QStringLiteral("DespValor"), TipoValor::Valor},
                {QStringLiteral("ResultadoValor"), TipoValor::Valor},
                {QStringLiteral("SaldoFinanceiroExercicio"), TipoValor::Valor}};
    d.ordem = QStringLiteral("Exercicio");
    return d;
}

void Calcula(const Banco& banco, const QString& bimReferencia, Linha& linha)
{
    // A missing amount makes the result null; it is not counted as zero.
    if (!linha.receita.isNull() && !linha.despesa.isNull())
        linha.resultado = QVariant::fromValue(linha.receita.value<Moeda>() - linha.despesa.value<Moeda>());
    else
        linha.resultado = QVariant();
    if (linha.exercicio.isNull()) return;
    if (linha.resultado.isNull()) {
        // Without a result the old balance would be stale, so it is cleared.
        linha.saldo = QVariant();
        return;
    }
    // Two rows of one year: the first typed one carries the chain.
    const QVariant anterior = banco.escalar(
        QStringLiteral("SELECT SaldoFinanceiroExercicio FROM tabAnexo09Movimento "
                       "WHERE BimReferencia = ? AND Exercicio = ? ORDER BY Seq LIMIT 1"),
        {bimReferencia, linha.exercicio.toLongLong() - 1});
    // With 500 received, 450 spent and 200 stored for the year before, the balance is 50 + 200 =
    // 250; with no earlier row it starts at 50.
    Moeda saldo = linha.resultado.value<Moeda>();
    if (!anterior.isNull()) saldo += Moeda::deBruto(anterior.toLongLong());
    linha.saldo = QVariant::fromValue(saldo);
}

QString Critica(const QString& bimReferencia, qint64 seq, const Linha& linha)
{
    const auto texto = [](TipoValor tipo, const QVariant& v) { return TextoDoValor(tipo, v); };
    return ValidaAnexo09(QStringLiteral("I"), bimReferencia, QString::number(seq),
                         texto(TipoValor::Inteiro, linha.exercicio), texto(TipoValor::Valor, linha.receita),
                         texto(TipoValor::Valor, linha.despesa), texto(TipoValor::Valor, linha.resultado),
                         texto(TipoValor::Valor, linha.saldo));
}

} // namespace Anexo09
