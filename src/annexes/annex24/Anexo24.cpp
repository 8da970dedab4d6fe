/*
 * Loads, computes and stores the one row a period has. Carrega reads the row and works out the
 * percentages, but leaves the limit values as stored; Calcula works out all three again. In both,
 * the legal percentages come from the bands that CarregaFaixas returns, which the caller holds and
 * passes in. Positions tie everything together: entry i of Dados::limites belongs to entry i of
 * Descricao24::Limites(), which also says which columns of the row it uses.
 */
#include "Anexo24.h"

#include "annexes/annex24/descricao/DescricaoAnexo24.h"
#include "annexes/frames/Movimento.h"
#include "descriptions/ComNomes.h"
#include "platform/Banco.h"
#include "platform/Percentual.h"

namespace Anexo24 {

namespace {

using Descricao24::Limites;

// A NULL column counts as zero, so a partly filled row still loads.
Moeda moeda(const QVariant& v)
{
    return v.isNull() ? Moeda() : v.value<Moeda>();
}

// Reached percentages follow what the boxes hold; the limit values stay as
// they are until an input changes.
void calculaAtingidos(Dados& d)
{
    for (Limite& l : d.limites)
        l.atingido = Atingido(l.despesa, l.receita);
}

// Must run before any limit value is worked out, since the value is taken from this percentage.
void calculaPercentuais(Dados& d, const Faixas& faixas)
{
    for (int i = 0; i < Limites().size(); ++i)
        d.limites[i].percentual = PercentualLegal(faixas, Limites().at(i).codigo, d.habitantes);
}

} // namespace

Faixas CarregaFaixas(const Banco& banco)
{
    const Descricao24::TabelaFaixas& t = Descricao24::Faixas();
    const QString sql =
        ComNomes(QStringLiteral("SELECT {limite}, {de}, {ate}, {percentual} FROM {tabela} "
                                "ORDER BY {limite}, {de}"),
                 {{QStringLiteral("tabela"), t.nome},
                  {QStringLiteral("limite"), t.limite},
                  {QStringLiteral("de"), t.de},
                  {QStringLiteral("ate"), t.ate},
                  {QStringLiteral("percentual"), t.percentual}});
    Faixas r;
    for (Consulta c = banco.consulta(sql); !c.eof(); c.proximo()) {
        Faixa f;
        f.limite = c.texto(0).trimmed();
        f.de = c.inteiro(1);
        // A NULL upper end leaves `ate` unset, which PercentualLegal takes as no upper bound.
        if (!c.valor(2).isNull()) f.ate = c.inteiro(2);
        // The column holds Moeda's raw integer, so it is taken as it stands, without scaling.
        f.percentual = Moeda::deBruto(c.inteiro(3));
        r << f;
    }
    return r;
}

// The first band that fits wins; with the bands sorted by their lower end, an overlap goes to the
// one that starts lower.
std::optional<Moeda> PercentualLegal(const Faixas& faixas, const QString& limite, qint64 habitantes)
{
    for (const Faixa& f : faixas)
        if (f.limite.compare(limite, Qt::CaseInsensitive) == 0 && habitantes >= f.de &&
            (!f.ate || habitantes <= *f.ate))
            return f.percentual;
    return std::nullopt;
}

Moeda Atingido(Moeda despesa, Moeda receita)
{
    // Keeps a zero revenue out of the division, and a negative one from giving a meaningless
    // percentage.
    if (receita <= Moeda()) return Moeda();
    // Spending of 50.00 over a revenue of 200.00 gives 25.00.
    return EmCentavos(PercentualDe(despesa, receita));
}

Moeda ValorLimite(Moeda receita, Moeda percentual)
{
    // A revenue of 1,000.00 at 7 percent gives 70.00.
    return EmCentavos(ParcelaPercentual(receita, percentual));
}

std::optional<Dados> Carrega(const Banco& banco, const Bimestre& periodo, const Faixas& faixas)
{
    const std::optional<QVariantList> linha =
        CarregaLinhaPeriodo(banco, Descricao24::Tabela(), periodo.chave());
    if (!linha) return std::nullopt;
    const QVariantList& v = *linha;
    Dados d;
    d.habitantes = v.at(Descricao24::Habitantes).toLongLong();
    d.vereadores = v.at(Descricao24::Vereadores).toLongLong();
    d.remunVereadores = moeda(v.at(Descricao24::RemunVereadores));
    d.remunPresidente = moeda(v.at(Descricao24::RemunPresidente));
    d.atoNormativo = v.at(Descricao24::AtoNormativo).toString();
    for (int i = 0; i < Limites().size(); ++i) {
        const Descricao24::Limite& l = Limites().at(i);
        d.limites[i].receita = moeda(v.at(l.receita));
        d.limites[i].despesa = moeda(v.at(l.despesa));
        // The stored value is kept even if the bands have changed since; the stored percentage
        // reached is not read, as calculaAtingidos derives it again.
        d.limites[i].valor = moeda(v.at(l.valor));
    }
    calculaPercentuais(d, faixas);
    calculaAtingidos(d);
    return d;
}

void Calcula(Dados& d, const Faixas& faixas)
{
    calculaPercentuais(d, faixas);
    // With no band for the inhabitants the value becomes zero, which for the first limit makes
    // RecusaGravacao refuse the row.
    for (Limite& l : d.limites)
        l.valor = l.percentual ? ValorLimite(l.receita, *l.percentual) : Moeda();
    calculaAtingidos(d);
}

QString RecusaGravacao(const Dados& d)
{
    // Entry 0 is DG, the general spending limit; the other three may be zero.
    if (d.limites.value(0).valor.zero())
        return QStringLiteral("Valor do Limite Legal em Despesas Gerais está zerado!");
    return {};
}

QString AtoGravado(const QString& ato)
{
    // Trimming serves the test alone: an act with text is stored with its spaces.
    return ato.trimmed().isEmpty() ? QStringLiteral("Não Informado") : ato;
}

void Grava(const Banco& banco, const Bimestre& periodo, const Dados& d)
{
    const TabelaAnexo& t = Descricao24::Tabela();
    // Sized first because the columns are assigned by position: 5 of the first tab and 4 for each
    // of 4 limits fill all 21.
    QVariantList v(t.colunas.size());
    v[Descricao24::Habitantes] = d.habitantes;
    v[Descricao24::Vereadores] = d.vereadores;
    v[Descricao24::RemunVereadores] = QVariant::fromValue(d.remunVereadores);
    v[Descricao24::RemunPresidente] = QVariant::fromValue(d.remunPresidente);
    v[Descricao24::AtoNormativo] = AtoGravado(d.atoNormativo);
    for (int i = 0; i < Limites().size(); ++i) {
        const Descricao24::Limite& l = Limites().at(i);
        v[l.receita] = QVariant::fromValue(d.limites.value(i).receita);
        v[l.despesa] = QVariant::fromValue(d.limites.value(i).despesa);
        v[l.valor] = QVariant::fromValue(d.limites.value(i).valor);
        v[l.atingido] = QVariant::fromValue(d.limites.value(i).atingido);
    }
    GravaLinhaPeriodo(banco, t, periodo.chave(), v);
}

} // namespace Anexo24
