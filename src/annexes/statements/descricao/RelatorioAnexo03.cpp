/*
 * Rebuilds the Annex 03 work table in a single transaction: the old rows go out, the catalogue
 * lines come in, and one UPDATE fills the month and forecast columns. The keys that pick the
 * stored amounts and the month names handed back come from the same twelve-step walk, so captions
 * and columns stay aligned.
 */
#include "RelatorioAnexo03.h"

#include "DescricaoAnexo03.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"

namespace {

const QString Origem = QStringLiteral("Relatórios");

QString doisDigitos(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

MesesPeriodo MesesDoPeriodo(const Bimestre& periodo)
{
    if (!periodo.valido())
        throw Erro(Origem, 0,
                   QStringLiteral("Não há um bimestre aberto (%1).")
                       .arg(periodo.ano() > 0 ? periodo.chave() : QString()));
    const int ano = periodo.ano();
    const int ultimo = periodo.ultimoMes();
    MesesPeriodo m;
    // Slot 12 is the period's last month. With ultimo = 4 in 2024, k = 1 gives 4 - 11 = -7, which
    // wraps to month 05 of 2023.
    for (int k = 1; k <= 12; ++k) {
        int mes = ultimo - (12 - k);
        int a = ano;
        if (mes <= 0) {
            mes += 12;
            --a;
        }
        m.chaves << doisDigitos(mes) + QString::number(a);
        m.nomes << doisDigitos(mes) + QLatin1Char('/') + QString::number(a);
    }
    return m;
}

QStringList PreparaRelatorioAnexo03(const Banco& banco, const Bimestre& P, const QString& esfera)
{
    if (esfera.trimmed().isEmpty())
        throw Erro(Origem, 0, QStringLiteral("A esfera do órgão não pôde ser lida."));
    const MesesPeriodo meses = MesesDoPeriodo(P);
    Transacao t(banco);
    banco.executa(ComNomesAnexo03(QStringLiteral("DELETE FROM {temp}")));
    banco.executa(ComNomesAnexo03(QStringLiteral(
                      "INSERT INTO {temp} (Campo, Descricao) SELECT {campoCatalogo}, "
                      "{descricaoCatalogo} FROM {catalogo} WHERE {esfera} = 'EM' OR {esfera} = ? "
                      "ORDER BY rowid")),
                  {esfera.trimmed()});
    // If several movements match, the one with the lowest id wins.
    const QString valor = ComNomesAnexo03(QStringLiteral(
        "COALESCE((SELECT {valor} FROM {movimento} m WHERE m.{anoMes} = ? AND "
        "m.{campo} = {temp}.Campo AND m.{periodo} = ? ORDER BY m.{idMovimento} LIMIT 1), 0)"));
    QStringList sets;
    QVariantList parametros;
    // Each copy of valor holds two placeholders, month key then period key. Binding is by
    // position, so sets and parametros must grow in step: 13 copies, 26 parameters.
    for (int k = 1; k <= 12; ++k) {
        sets << QStringLiteral("m%1 = ").arg(k) + valor;
        parametros << meses.chaves.at(k - 1) << P.chave();
    }
    sets << QStringLiteral("pa = ") + valor;
    parametros << QStringLiteral("PA") + P.textoNumero() << P.chave();
    banco.executa(ComNomesAnexo03(QStringLiteral("UPDATE {temp} SET ")) +
                      sets.join(QStringLiteral(", ")),
                  parametros);
    t.confirma();
    return meses.nomes;
}
