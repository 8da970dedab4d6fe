/*
 * Keeps the table names, columns and check texts of annex 12 in one place for the checks, the
 * import and the registration. Each public accessor returns a reference to a function-local
 * static, built on first use and alive until the program ends. Callers may therefore keep its
 * address, or call it while their own file-scope constants are being initialised, as the import
 * does.
 */
#include "DescricaoAnexo12.h"

#include <QtGlobal>

namespace Descricao12 {

namespace {

// A control column: the check names it with the row's caption.
ColunaAnexo controle(const char* nome, const char* titulo)
{
    // For the column Pagos, titled "Valores Pagos", the first text becomes "Valores Pagos para o
    // campo {Descricao} não informado."; the braces stay in the stored text.
    const QString t = QString::fromUtf8(titulo) + QStringLiteral(" para o campo {Descricao}");
    return {QString::fromLatin1(nome), TipoValor::Valor, QString::fromUtf8(titulo),
            t + QStringLiteral(" não informado."), t + QStringLiteral(" não numérico.")};
}

// The parameters are not in the order of the result: the table's own title is passed last but
// stored first. All three are char pointers, so a swap would still compile.
TextosCritica textos(const char* tituloAusente, const char* ausente, const char* titulo)
{
    const QString digitar = QStringLiteral("Digitar informações do Anexo.");
    return {QString::fromUtf8(titulo),
            QString::fromUtf8(tituloAusente),
            QString::fromUtf8(ausente),
            digitar,
            digitar,
            digitar};
}

} // namespace

const QString& Titulo()
{
    static const QString t = QStringLiteral("12 - Demonstrativo das Despesas com Saúde");
    return t;
}

const TabelaAnexo& Movimento()
{
    // Column positions matter: the import picks its file order by index, {0, 1, 2, 6, 3, 4, 5},
    // which puts RPNP (6) ahead of porcentagem (3). Inserting a column here shifts those indexes.
    static const TabelaAnexo t{
        QStringLiteral("tabAnexo12Movimento"),
        {QStringLiteral("Campo")},
        {Coluna("Inicial", "Previsão inicial"), Coluna("previsao", "Previsão atualizada"),
         Coluna("ateoBimestre", "Até o bimestre"),
         Coluna("porcentagem", "%", TipoValor::Percentual),
         Coluna("LiquidadasAteoBimestre", "Liquidadas até o bimestre"),
         Coluna("PercentualLiquidadoAteoBimestre", "%", TipoValor::Percentual),
         Coluna("RPNP", "Inscritas em restos a pagar não processados")}};
    return t;
}

const TabelaAnexo& Controle(int secao)
{
    const QList<ColunaAnexo> saldos{controle("SaldoInicial", "Saldo Inicial"),
                                    controle("DespesaCusteada", "Despesa Custeada"),
                                    controle("SaldoFinal", "Saldo Final")};
    // Ordered by section, 6 first, as the index in the return statement expects.
    static const TabelaAnexo t[] = {
        {QStringLiteral("tabAnexo12RNPInscritosDisponibilidadeCaixa"),
         {QStringLiteral("Campo")},
         {controle("Inscritos", "Inscritos"),
          controle("CanceladosPrescritos", "Cancelados / Prescritos"),
          controle("Pagos", "Valores Pagos"), controle("APagar", "Valores A Pagar"),
          controle("ParcelaConsideradanoLimite", "Valores Parcela Consideradando o Limite ")},
         QStringLiteral("BimReferencia"),
         false,
         textos("12 - R. P. Não Proces. Inscritos com Disponibilidade de Caixa",
                "Movimento Inscritos com Disponibidade Caixa não informado.",
                "12 - R. P. Não Proces. Inscritos com Disponibilidade de Caixa")},
        {QStringLiteral("tabAnexo12ControleRPNIDisponibilidadeCaixa"),
         {QStringLiteral("Campo")},
         saldos,
         QStringLiteral("BimReferencia"),
         false,
         textos("12 - Disponibilidade Caixa", "Movimento Disponibidade Caixa não informado.",
                "12 - Disponibilidade Caixa")},
        {QStringLiteral("tabAnexo12ControlePercentualMinimo"),
         {QStringLiteral("Campo")},
         saldos,
         QStringLiteral("BimReferencia"),
         false,
         textos("12 - Demonstrativo das Despesas com Saúde", "Movimento do Anexo não informado.",
                "12 - Controle de Percentual Mínimo")},
    };
    // Section 6 gives index 0, 7 gives 1 and 8 gives 2. Other numbers are clamped, not rejected: 5
    // yields the section 6 table and 9 the section 8 one.
    return t[qBound(0, secao - 6, 2)];
}

const QString& ColunaDescricaoControle()
{
    static const QString t = QStringLiteral("Descricao");
    return t;
}

const CatalogoAnexo& Catalogo(bool municipal)
{
    static const CatalogoAnexo estadual{QStringLiteral("tabAnexo12Campos"),
                                        QStringLiteral("tipocampo")};
    static const CatalogoAnexo mun{QStringLiteral("tabAnexo12CamposMun"),
                                   QStringLiteral("tipocampo")};
    return municipal ? mun : estadual;
}

const QString& TabelaEvolucao()
{
    static const QString t = QStringLiteral("tabAnexo12EvolucaoMovimento");
    return t;
}

} // namespace Descricao12
