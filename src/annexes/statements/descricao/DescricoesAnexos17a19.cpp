/*
 * Holds the constant descriptions of three fiscal-management statements, one namespace each, plus
 * the texts that depend on the section of a cash-availability row. The tables and catalogues are
 * built on first use and returned by reference, whereas the texts picked by a section number are
 * returned by value. The three tables are keyed differently: by line, by line and operation type,
 * and by a free row number. Column and key positions matter, since the header's constants and
 * ColunaTipo address them by index.
 */
#include "DescricoesAnexos17a19.h"

namespace Descricao17 {

const QString& Titulo()
{
    static const QString t = QStringLiteral("17 - Garantias");
    return t;
}

const TabelaAnexo& Tabela()
{
    static const TabelaAnexo t{QStringLiteral("tabAnexo17Movimento"),
                               {QStringLiteral("Campo")},
                               {Coluna("SaldoAnterior", "Saldo do exercício anterior"),
                                Coluna("AteQuadri1", "Até o 1º período"),
                                Coluna("AteQuadri2", "Até o 2º período"),
                                Coluna("AteQuadri3", "Até o 3º período")}};
    return t;
}

const CatalogoAnexo& Catalogo()
{
    // TipoCampo goes in the section position; the empty last field means that no group column is
    // named, so the catalogue does not mark which lines are typed.
    static const CatalogoAnexo c{
        QStringLiteral("tabAnexo17Campos"), QStringLiteral("TipoCampo"), {}};
    return c;
}

} // namespace Descricao17

namespace Descricao18 {

const QString& Titulo()
{
    static const QString t = QStringLiteral("18 - Operações de Crédito");
    return t;
}

const TabelaAnexo& Tabela()
{
    static const TabelaAnexo t{
        QStringLiteral("tabAnexo18Movimento"),
        {QStringLiteral("Campo"), QStringLiteral("TipoOperacao")},
        {{QStringLiteral("NoQuadrimestre"), TipoValor::Valor, QStringLiteral("No quadrimestre"),
          QStringLiteral("Saldo No Quadrimestre não informado."),
          QStringLiteral("Saldo No Quadrimestre não informado.")},
         {QStringLiteral("AteQuadrimestre"), TipoValor::Valor, QStringLiteral("Até o quadrimestre"),
          QStringLiteral("Valor Ate Quadrimestre não informado."),
          QStringLiteral("Valor Ate Quadrimestre não informado.")}},
        QStringLiteral("BimReferencia"),
        false,
        // An empty text is as missing as a null: both ask to check the annex.
        {.solucaoNulo = QStringLiteral("Verificar informações do Anexo.")}};
    return t;
}

const CatalogoAnexo& Catalogo()
{
    static const CatalogoAnexo c{QStringLiteral("tabAnexo18Campos"), {}, {}};
    return c;
}

QString ColunaTipo()
{
    // Takes the name from the table's own key list, so it is written only once. It depends on
    // TipoOperacao staying second among the keys.
    return Tabela().chaves.at(1);
}

} // namespace Descricao18

namespace Descricao19 {

const QString& Titulo()
{
    static const QString t = QStringLiteral("19 - Disponibilidade de Caixa");
    return t;
}

const TabelaAnexo& Tabela()
{
    // The order matches the header's constants: Tipo 0, Descricao 1, the eight amounts 2 to 9,
    // TipoTotalizador 10. A new amount has to go before TipoTotalizador, with Valores and
    // ColunaTotalizador raised to match. The heading of (f) gives its arithmetic, but no formula
    // is declared for it in this namespace.
    static const TabelaAnexo t{
        QStringLiteral("tabAnexo19Movimento"),
        {QStringLiteral("ID")},
        {Coluna("Tipo", "Tipo", TipoValor::Inteiro),
         Coluna("Descricao", "Destinação de Recursos", TipoValor::Texto),
         Coluna("ValorDisponibilidade", "Disp. Bruta(a)"),
         Coluna("RPLNPExercicioAnteriores", "R.P.L.N.P. De Exercícios Anteriores (b)"),
         Coluna("RPLNPExerciciodoExercicio", "R.P.L.N.P. De Exercício (c)"),
         Coluna("RPENLExercicioAnteriores", "R.P.E.N.L. de Exercícios Anteriores (d)"),
         Coluna("DemaisObrigacoesFinanceiras", "Obrigações Financeiras. (e)"),
         Coluna("DisponibilidadeCaixaLiquida", "Disp. Liquida(f)=(a-(b+c+d+e))"),
         Coluna("RPENLdoExercicio", "R.P.E.N.L. do Exercício"),
         Coluna("EmpenhoNaoLiquidadoCancelado",
                "E.N.L.C(Não Inscritos por Insuficiência Financeira)"),
         Coluna("TipoTotalizador", "Totalizador", TipoValor::Inteiro)}};
    return t;
}

QString DescricaoTotal(int tipo)
{
    switch (tipo) {
    case 1:
        return QStringLiteral("TOTAL DOS RECURSOS VINCULADOS (I)");
    case 2:
        return QStringLiteral("TOTAL DOS RECURSOS NÃO VINCULADOS (II)");
    // Catches section 3 and also any number outside 1 to 3, so a wrong section still gets the
    // grand-total text.
    default:
        return QStringLiteral("TOTAL(III) = (I+II)");
    }
}

const QString& DescricaoRegime()
{
    static const QString t = QStringLiteral("REGIME PRÓPRIO DE PREVIDÊNCIA DOS SERVIDORES");
    return t;
}

// Each text starts with a blank because it is appended to another message. An unknown section adds
// nothing, so the message stays readable without it.
QString TextoSecao(const QVariant& tipo)
{
    bool ok = false;
    // A null skips the conversion and leaves ok false, so it ends in the empty text just as an
    // unreadable value does. A value of 2 passes and selects the untied resources, while 0 or 4
    // converts but falls to the default.
    const qint64 n = tipo.isNull() ? 0 : tipo.toLongLong(&ok);
    if (!ok) return {};
    switch (n) {
    case 1:
        return QStringLiteral(" Item registrado em Recursos Vinculados.");
    case 2:
        return QStringLiteral(" Item registrado em Recursos não Vinculados.");
    case 3:
        return QStringLiteral(" Item registrado em Total das Disponibilidades.");
    default:
        return {};
    }
}

} // namespace Descricao19
