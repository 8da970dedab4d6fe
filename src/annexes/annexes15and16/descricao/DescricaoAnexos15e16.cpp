/*
 * Holds the database names, captions and line formulas of both annexes, so that checks, imports
 * and registration take them from one place. Each function builds its object on the first call and
 * returns a reference to it that stays valid until the program ends. For Annex 15, Nomes collects
 * the names under short marks and Sql puts them into statements written with those marks.
 */
#include "DescricaoAnexos15e16.h"

#include "descriptions/ComNomes.h"

namespace Descricao15 {

const QString& Titulo()
{
    static const QString t = QStringLiteral("15 - Despesa com Pessoal");
    return t;
}

// The columns must stay in the order of ColunaMovimento, which indexes them: Liquidadas is 0,
// Inscritas 1, Transferidos 2. The second key is the person and is reached as chaves.at(1), so the
// keys cannot be swapped either.
const TabelaAnexo& Movimento()
{
    static const TabelaAnexo t{
        QStringLiteral("tabAnexo15Movimento"),
        {QStringLiteral("Anexo15_Campos_idAnexo15_campos"),
         QStringLiteral("Anexo15_MovimentoConsorcioPubico_Pessoa_idPessoa")},
        {Coluna("liquidadas", "Despesas Executadas Liquidadas(a)"),
         Coluna("inscritasRestosaPagarNP", "Inscritas em Restos a Pagar Não Processado(b)"),
         Coluna("valoresTransferidoContratoRateio",
                "Valores Transferidos por Contrato de Rateio")}};
    return t;
}

// Used by position: column 0 is the person, an integer id and not an amount, and the importer
// reads columns 1 and 2 as amounts.
const TabelaAnexo& Entes()
{
    static const TabelaAnexo t{
        QStringLiteral("tabAnexo15_MovimentoConsorcioPublico"),
        {QStringLiteral("idAnexo15_MovimentoConsorcioPublico")},
        {Coluna("Pessoa_idPessoa", "DESPESA BRUTA COM PESSOAL POR ENTE CONSORCIADO",
                TipoValor::Inteiro),
         Coluna("valorTransferidoContratoRateio", "Valor Transferido  por Contrado de Rateio"),
         Coluna("valorExecutado", "VALOR EXECUTADO")}};
    return t;
}

const CatalogoAnexo& Catalogo()
{
    static const CatalogoAnexo c{QStringLiteral("tabAnexo15Campos"),
                                 QStringLiteral("Anexo15_tipoCampos_idAnexo15"),
                                 QStringLiteral("totalizador"), false, QStringLiteral("ordenador")};
    return c;
}

const QString& Filtrados()
{
    static const QString t = QStringLiteral("tabAnexo15Movimento_temp");
    return t;
}

const QString& NomeNota()
{
    static const QString t = QStringLiteral("ANEXO15");
    return t;
}

const QList<QPair<QString, QString>>& Nomes()
{
    // Filled once by a lambda called on the spot. The names come from the descriptions above, so a
    // column renamed there reaches every statement; only the few names that no description holds
    // are written out here.
    static const QList<QPair<QString, QString>> n = [] {
        const TabelaAnexo& m = Movimento();
        const TabelaAnexo& e = Entes();
        const CatalogoAnexo& k = Catalogo();
        return QList<QPair<QString, QString>>{
            {QStringLiteral("movimento"), m.nome},
            {QStringLiteral("campo"), m.campo()},
            {QStringLiteral("pessoa"), m.chaves.at(1)},
            {QStringLiteral("liquidadas"), m.coluna(Liquidadas)},
            {QStringLiteral("inscritas"), m.coluna(Inscritas)},
            {QStringLiteral("transferidos"), m.coluna(Transferidos)},
            {QStringLiteral("consorcio"),
             QStringLiteral("Anexo15_MovimentoConsorcioPublico_MovimentoConsorcioPublico")},
            {QStringLiteral("idMovimento"), QStringLiteral("idAnexo15_Movimento")},
            {QStringLiteral("periodo"), m.periodo},
            {QStringLiteral("catalogo"), k.tabela},
            {QStringLiteral("idCatalogo"), QStringLiteral("idAnexo15_Campos")},
            {QStringLiteral("variante"), k.colunaSecao},
            {QStringLiteral("ordenador"), k.colunaCampo},
            {QStringLiteral("descricao"), QStringLiteral("descricao")},
            {QStringLiteral("totalizador"), k.colunaGrupo},
            {QStringLiteral("entes"), e.nome},
            {QStringLiteral("idEnte"), e.campo()},
            {QStringLiteral("entePessoa"), e.coluna(0)},
            {QStringLiteral("enteTransferido"), e.coluna(1)},
            {QStringLiteral("enteExecutado"), e.coluna(2)},
            {QStringLiteral("filtrados"), Filtrados()},
        };
    }();
    return n;
}

// As an example, SELECT {liquidadas} FROM {movimento} becomes a select of liquidadas from
// tabAnexo15Movimento. Only names are replaced; values remain question marks and are bound by the
// caller.
QString Sql(const QString& comMarcas)
{
    return ComNomes(comMarcas, Nomes());
}

} // namespace Descricao15

namespace Descricao16 {

const QString& Titulo()
{
    static const QString t = QStringLiteral("16 - Dívida Cons. Líquida");
    return t;
}

const TabelaAnexo& Tabela()
{
    static const TabelaAnexo t{QStringLiteral("tabAnexo16Movimento"),
                               {QStringLiteral("Campo")},
                               {Coluna("SaldoExercAnt", "Saldo do Exercício Anterior"),
                                Coluna("SaldoAte1Quad", "Saldo Até o 1º Quadrimestre"),
                                Coluna("SaldoAte2Quad", "Saldo Até o 2º Quadrimestre"),
                                Coluna("SaldoAte3Quad", "Saldo Até o 3º Quadrimestre")}};
    return t;
}

const CatalogoAnexo& Catalogo()
{
    static const CatalogoAnexo c{QStringLiteral("tabAnexo16Campos")};
    return c;
}

const QList<Formula>& Formulas()
{
    static const QList<Formula> f{
        {3, {{4}, {5}}},
        {1, {{2}, {3}, {6}, {7}}},
        {8, {{9}, {10}, {11, -1}}},
        {12, {{1}, {8, -1}}},
        {22, {{23}, {24}}},
        {20, {{21}, {23}, {24}, {25}, {26}}},
        {27, {{28}, {29}}},
        {18, {{19}, {20}, {27}, {30}}},
        {36, {{37}, {38}}},
        {39, {{40}, {41}, {42}, {43, -1}}},
        {45, {{36}, {39, -1}}},
    };
    return f;
}

} // namespace Descricao16
