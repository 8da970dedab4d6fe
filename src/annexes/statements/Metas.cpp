#include "Metas.h"

#include "annexes/statements/descricao/DescricaoAnexo39.h"
#include "annexes/statements/descricao/DescricoesMetas.h"
#include "platform/Erro.h"

#include <limits>

namespace Metas {

const Anexo& Anexo29()
{
    static const Anexo a{TabelaMovimento::De(Descricao29::Tabela(), 1, Descricao29::UltimaLinha),
                         Descricao29::Catalogo(), Descricao29::Formulas()};
    return a;
}

const Anexo& Anexo30()
{
    static const Anexo a{TabelaMovimento::De(Descricao30::Tabela(), 1, Descricao30::UltimaLinha),
                         Descricao30::Catalogo(), Descricao30::Formulas()};
    return a;
}

const Anexo& Anexo31()
{
    namespace D = Descricao31;
    // Each year after the first as a percentage of the year before, with two
    // decimals, on every line: the difference lines too, from their own years.
    static const Anexo a{TabelaMovimento::De(D::Tabela(), 1, D::UltimaLinha), D::Catalogo(),
                         D::Formulas(), [](ValoresLinhas& v) {
                             for (QVector<Moeda>& linha : v)
                                 for (int k = 1; k < D::Anos; ++k)
                                     linha[D::IndicePercentual(k)] = PercentualComparado(
                                         linha[D::IndiceAno(k)], linha[D::IndiceAno(k - 1)]);
                         }};
    return a;
}

const Anexo& Anexo32()
{
    static const Anexo a{TabelaMovimento::De(Descricao32::Tabela(), 1, Descricao32::UltimaLinha),
                         Descricao32::Catalogo(), Descricao32::Formulas()};
    return a;
}

const Anexo& Anexo33()
{
    static const Anexo a{TabelaMovimento::De(Descricao33::Tabela(), 1, Descricao33::UltimaLinha),
                         Descricao33::Catalogo(), Descricao33::Formulas()};
    return a;
}

const Anexo& Anexo36()
{
    static const Anexo a{TabelaMovimento::De(Descricao36::Tabela(), 1, Descricao36::UltimaLinha),
                         Descricao36::Catalogo(), Descricao36::Formulas()};
    return a;
}

const Anexo& Anexo34()
{
    static const Anexo a{TabelaMovimento::De(Descricao34::Tabela(), 1, Descricao34::UltimaLinha),
                         Descricao34::Catalogo(), Descricao34::Formulas()};
    return a;
}

const Anexo& Anexo39Saldos()
{
    namespace D = Descricao39;
    static const Anexo a{TabelaMovimento::De(D::Saldos(), 1, D::UltimaLinha), D::Catalogo(),
                         D::Formulas()};
    return a;
}

Moeda PercentualComparado(Moeda posterior, Moeda anterior)
{
    if (anterior.zero()) return Moeda();
    // Hundredths of a percent straight from the amounts: rounded first to the
    // ten-thousandth and then to the hundredth, 200,00499...% would become 200,01.
    __int128 numerador = __int128(posterior.bruto()) * 100 * 100;
    __int128 denominador = anterior.bruto();
    if (denominador < 0) {
        numerador = -numerador;
        denominador = -denominador;
    }
    __int128 centesimos = numerador / denominador;
    const __int128 resto = numerador % denominador;
    if (2 * (resto < 0 ? -resto : resto) >= denominador) centesimos += numerador < 0 ? -1 : 1;
    if (centesimos > std::numeric_limits<qint64>::max() ||
        centesimos < std::numeric_limits<qint64>::min())
        throw Erro(QStringLiteral("Metas"), 6, QStringLiteral("Percentual fora do limite."));
    return Moeda::deCentavos(qint64(centesimos));
}

namespace {

// A register numbered over the whole table by its first key.
DefinicaoRegistro Registro(const TabelaAnexo& t)
{
    DefinicaoRegistro d;
    d.tabela = t.nome;
    d.colunaPeriodo = t.periodo;
    d.campos = CamposRegistro(t);
    d.colunaNumero = t.campo();
    d.numeroDaTabela = true;
    return d;
}

} // namespace

DefinicaoRegistro Registro35()
{
    return Registro(Descricao35::Tabela());
}

DefinicaoRegistro Registro37()
{
    return Registro(Descricao37::Tabela());
}

namespace {

// The refusal of a row with a blank among the fields primeiro to ultimo.
QString PreenchaTodos(const QVector<QVariant>& valores, int primeiro, int ultimo)
{
    for (int i = primeiro; i <= ultimo; ++i) {
        const QVariant& v = valores.value(i);
        if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()))
            return QStringLiteral("Preencha Todos os Campos.");
    }
    return {};
}

} // namespace

QString Critica35(const QVector<QVariant>& valores)
{
    // The modality, the sector and the three forecasts; a new row offers the
    // forecasts as zero, and one the user empties is refused, not stored as zero.
    // The tax and the compensation may stay blank.
    return PreenchaTodos(valores, 1, 5);
}

DefinicaoRegistro Projecao34()
{
    const TabelaAnexo& t = Descricao34::Projecao();
    DefinicaoRegistro d;
    d.tabela = t.nome;
    d.colunaPeriodo = t.periodo;
    d.campos = CamposRegistro(t);
    d.colunaNumero = t.campo();
    d.ordem = t.coluna(Descricao34::Exercicio);
    return d;
}

QVariant Resultado34(const QVariant& repasse, const QVariant& receita, const QVariant& despesa)
{
    if (receita.isNull() || despesa.isNull()) return {};
    return QVariant::fromValue(repasse.value<Moeda>() + receita.value<Moeda>() -
                               despesa.value<Moeda>());
}

QString CriticaProjecao34(const QVector<QVariant>& valores)
{
    return PreenchaTodos(valores, Descricao34::Exercicio, Descricao34::Saldo);
}

void Totaliza(const Anexo& anexo, ValoresLinhas& valores)
{
    for (int campo : anexo.tabela.linhas())
        valores[campo].resize(anexo.colunas());
    AplicaFormulas(anexo.formulas, valores, anexo.colunas());
    if (anexo.calcula) anexo.calcula(valores);
}

Dados Carrega(const Banco& banco, const Anexo& anexo, const Bimestre& bimReferencia)
{
    // Only the save writes: zero rows given at the load would read as a
    // statement filled in, and the check's missing movement would never show.
    Dados d;
    for (const LinhaDemonstrativo& l : CarregaLinhas(banco, anexo.catalogo))
        if (anexo.tabela.linhas().contains(l.campo)) d.linhas << l;
    d.valores = CarregaMovimento(banco, anexo.tabela, bimReferencia);
    Totaliza(anexo, d.valores);
    return d;
}

void Grava(const Banco& banco, const Anexo& anexo, const Bimestre& bimReferencia,
           ValoresLinhas valores)
{
    Totaliza(anexo, valores);
    GravaMovimento(banco, anexo.tabela, bimReferencia, valores);
}

} // namespace Metas
