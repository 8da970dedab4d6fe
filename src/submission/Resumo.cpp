#include "Resumo.h"

#include "ValoresCritica.h"

#include "annexes/descriptions/DescricaoAnexo01.h"
#include "annexes/descriptions/DescricaoAnexo03.h"
#include "annexes/descriptions/DescricaoAnexo04.h"
#include "annexes/descriptions/DescricaoAnexo06.h"
#include "annexes/descriptions/DescricaoAnexo11.h"
#include "annexes/descriptions/DescricaoAnexo12.h"
#include "annexes/descriptions/DescricaoAnexo13.h"
#include "annexes/descriptions/DescricaoAnexo14.h"
#include "annexes/descriptions/DescricaoAnexo21.h"
#include "annexes/descriptions/DescricaoAnexo24.h"
#include "annexes/descriptions/DescricaoAnexo25.h"
#include "annexes/descriptions/DescricaoAnexo26.h"
#include "annexes/descriptions/DescricaoAnexo27.h"
#include "annexes/descriptions/DescricaoAnexo28.h"
#include "annexes/descriptions/DescricaoAnexo39.h"
#include "annexes/descriptions/DescricaoAnexos15e16.h"
#include "annexes/descriptions/DescricoesAnexos17a19.h"
#include "annexes/descriptions/DescricoesAnexos20e22.h"
#include "annexes/descriptions/DescricoesDemonstrativos.h"
#include "annexes/descriptions/DescricoesMetas.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "shell/Conversoes.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"

#include <optional>

namespace {

// The sum of the first `colunas` columns of the rows; empty when there is no row.
std::optional<Moeda> SomaValores(Consulta c, int colunas = 1)
{
    std::optional<Moeda> total;
    for (; !c.eof(); c.proximo()) {
        Moeda linha;
        for (int i = 0; i < colunas; ++i)
            linha = linha + ValorCampo(c.valor(i)).value_or(Moeda());
        total = total.value_or(Moeda()) + linha;
    }
    return total;
}

class Resumo
{
public:
    Resumo() : m_banco(Estado().BancoOrgao), m_bim(Estado().BimReferenciaAtual) {}

    QVector<LinhaResumoEnvio> linhas;

    // The sum over the period's rows that meet the condition of the named columns
    // (a row missing one of them counts not at all); empty when no row counts.
    // Some statements keep their amounts as text with the decimal comma
    // ("1500,5", a sign "-1"), which SQL's SUM would cut at the comma: each value
    // is read as the amount it writes, and one that is none ("-") counts as zero.
    std::optional<Moeda> soma(const TabelaAnexo& tabela, const QStringList& colunas,
                              const QString& condicao = {}) const
    {
        QStringList nomes;
        QStringList presentes;
        for (const QString& c : colunas) {
            nomes << Identificador(c);
            presentes << nomes.last() + QStringLiteral(" IS NOT NULL");
        }
        QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4")
                          .arg(nomes.join(QLatin1Char(',')), Identificador(tabela.nome),
                               Identificador(tabela.periodo), presentes.join(QStringLiteral(" AND ")));
        if (!condicao.isEmpty()) sql += QStringLiteral(" AND ") + condicao;
        return SomaValores(m_banco.consulta(sql, {m_bim}), int(nomes.size()));
    }

    void adiciona(const QString& rotulo, const QString& valor) { linhas.append({rotulo, valor}); }

    // S: the plain sum of a described column, "0,00" when empty.
    void S(const char* rotulo, const TabelaAnexo& tabela, int coluna, const char* condicao = "")
    {
        const auto s = soma(tabela, {tabela.coluna(coluna)}, QLatin1String(condicao));
        adiciona(QString::fromUtf8(rotulo), s ? TextoSimples(*s) : QStringLiteral("0,00"));
    }
    // The same over the period's rows of line `campo`.
    void S(const char* rotulo, const TabelaAnexo& tabela, int coluna, int campo)
    {
        S(rotulo, tabela, coluna,
          qPrintable(QStringLiteral("%1 = %2").arg(Identificador(tabela.campo())).arg(campo)));
    }
    // E: the sum of the described columns, the label telling whether it is empty.
    void E(const char* vazio, const char* cheio, const TabelaAnexo& tabela, const QList<int>& colunas)
    {
        const auto s = soma(tabela, tabela.nomes(colunas));
        if (s)
            adiciona(QString::fromUtf8(cheio), TextoSimples(*s));
        else
            adiciona(QString::fromUtf8(vazio), QStringLiteral("0,00"));
    }
    // P: only a sum that is not empty.
    void P(const char* rotulo, const TabelaAnexo& tabela, int coluna, const QString& condicao = {})
    {
        const auto s = soma(tabela, {tabela.coluna(coluna)}, condicao);
        if (s) adiciona(QString::fromUtf8(rotulo), TextoSimples(*s));
    }
    // L: the cell of the period's first row of line `campo`.
    void L(const char* rotulo, const TabelaAnexo& tabela, int coluna, int campo)
    {
        const Consulta c = m_banco.consulta(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ? LIMIT 1")
                .arg(Identificador(tabela.coluna(coluna)), Identificador(tabela.nome), Identificador(tabela.periodo),
                     Identificador(tabela.campo())),
            {m_bim, campo});
        if (c.eof()) return;
        adiciona(QString::fromUtf8(rotulo), textoCelula(c.valor(0)));
    }
    // C: the number of the period's rows.
    void C(const char* rotulo, const TabelaAnexo& tabela)
    {
        const qint64 n = m_banco
                             .escalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?")
                                          .arg(Identificador(tabela.nome), Identificador(tabela.periodo)),
                                      {m_bim})
                             .toLongLong();
        adiciona(QString::fromUtf8(rotulo), QString::number(n));
    }

    static QString textoCelula(const QVariant& v)
    {
        if (v.isNull()) return QString();
        const auto m = ValorCampo(v);
        return m ? TextoSimples(*m) : v.toString();
    }

    void receita()
    {
        const TabelaAnexo& t = Descricao01::Receita();
        // Deductions are the codes beginning with 9.
        const auto valor = [&](const char* comparacao) {
            return soma(t, {t.coluna(2)},
                        QStringLiteral("substr(%1, 1, 1) %2 '9'").arg(Identificador(t.campo()), QLatin1String(comparacao)))
                .value_or(Moeda());
        };
        const Moeda total = valor("<>") - valor("=");
        adiciona(QStringLiteral("Anexo 01 - Balanço Orçamentário - Receitas - Total Realizado no "
                                "Bimestre "),
                 FormataValor(total));
    }

    void anexo03()
    {
        const TabelaAnexo& t = Descricao03::Tabela();
        const QString valor = Identificador(t.coluna(0));
        const auto s = SomaValores(m_banco.consulta(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '3' AND %4 = ? AND %1 IS NOT NULL")
                .arg(valor, Identificador(t.nome), Identificador(t.chaves.at(0)), Identificador(t.chaves.at(1))),
            {QStringLiteral("TOT") + Bimestre::DaChave(m_bim).textoNumero()}));
        adiciona(QStringLiteral("Anexo 03 - Demonstr. da Receita Corrente Líquida"),
                 s ? TextoSimples(*s) : QStringLiteral("0,00"));
    }

    void anexo14()
    {
        using Descricao14::Nivel;
        const struct
        {
            const char* rotulo;
            Nivel nivel;
        } somas[] = {
            {"Anexo 14 - Somatórios de Empenhos realizados até o Bimestre", Nivel::Empenho},
            {"Anexo 14 - Somatórios de Liquidações realizados até o Bimestre", Nivel::Liquidacao},
            {"Anexo 14 - Somatórios de Pagamentos realizados até o Bimestre", Nivel::Pagamento},
            {"Anexo 14 - Somatórios de Anulações de Empenho realizados até o Bimestre", Nivel::AnulacaoEmpenho},
            {"Anexo 14 - Somatórios de Anulações de Liquidações realizados até o Bimestre",
             Nivel::AnulacaoLiquidacao},
            {"Anexo 14 - Somatórios de Anulações de Pagamentos realizados até o Bimestre",
             Nivel::AnulacaoPagamento},
        };
        for (const auto& s : somas) {
            const TabelaAnexo& t = Descricao14::Tabela(s.nivel);
            const auto v = ValorCampo(m_banco.escalar(
                QStringLiteral("SELECT SUM(%1) FROM %2 WHERE %3 IS NOT NULL AND %4 <= ?")
                    .arg(Identificador(t.coluna(0)), Identificador(t.nome), Identificador(t.campo()),
                         Identificador(t.periodo)),
                {m_bim}));
            adiciona(QString::fromUtf8(s.rotulo), TextoSimples(v.value_or(Moeda())));
        }
    }

    void anexo20()
    {
        // The Annex 20 summary keeps its balances in the table numbered 22.
        const TabelaAnexo& t = Descricao20::Saldos();
        const Consulta c = m_banco.consulta(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1")
                                                .arg(Identificador(t.coluna(1)), Identificador(t.nome),
                                                     Identificador(t.periodo)),
                                            {m_bim});
        if (c.eof()) return;
        adiciona(QStringLiteral("Anexo 22 - Demonstrativo Simplificado do RREO"),
                 c.valor(0).isNull() ? QStringLiteral("0,00") : textoCelula(c.valor(0)));
    }

    void anexo27()
    {
        const Descricao27::Nomes& n = Descricao27::Nome();
        const auto base = soma(Descricao27::Folha(), {n.vencimento});
        const auto outras = soma(Descricao27::Folha(), {n.vantagens});
        adiciona(QStringLiteral("Anexo 27- Informações do FUNDEB"),
                 TextoSimples(base.value_or(Moeda()) + outras.value_or(Moeda())));
    }

    void indice(int i);

private:
    const Banco& m_banco;
    QString m_bim;
};

void Resumo::indice(int i)
{
    switch (i) {
    case 1:
        receita();
        S("Anexo 01 - Balanço Orçamentário - Despesas - Total Liquidado no Bimestre ",
          Descricao01::Despesa(), 5);
        break;
    case 2:
        S("Anexo 02- Demonstrativo Da execução das Despesas por Função/Subfunção - Empenhadas ",
          Descricao02::Despesa(), 2);
        S("Anexo 02- Demonstrativo Da execução das Despesas por Função/Subfunção - Liquidada ",
          Descricao02::Despesa(), 4);
        break;
    case 3: anexo03(); break;
    case 4:
        S("Anexo 04 - Demonstrativo das Receitas e Despesas Previdenciárias do Regime Próprio dos "
          "Servidores",
          Descricao04::Receita(), 3, 1);
        break;
    case 5:
        S("Anexo 05 - Demonstrativo do Resultado Nominal", Descricao05::Tabela(), 2, 10);
        break;
    case 6:
        S("Anexo 06 -Demonstrativo do Resultado Primário - Receitas", Descricao06::Tabela(), 1, 41);
        S("Anexo 06 -Demonstrativo do Resultado Primário - Despesas", Descricao06::Tabela(), 3, 41);
        break;
    case 7:
        S("Anexo 07 -Dem. dos Restos a Pagar por Poder e Órgão - Total pagos ",
          Descricao07::Tabela(), 4);
        S("Anexo 07 -Dem. dos Restos a Pagar por Poder e Órgão - Total a pagar ",
          Descricao07::Tabela(), 5);
        S("Anexo 07 -Dem. dos Restos a Pagar por Poder e Órgão - Total não processados pagos ",
          Descricao07::Tabela(), 10);
        S("Anexo 07 -Dem. dos Restos a Pagar por Poder e Órgão - Total não processados a pagar ",
          Descricao07::Tabela(), 11);
        break;
    case 8:
        S("Anexo 08 - Demonstrativo das Receitas de Oper. de Crédito e Despesa de Capital",
          Descricao08::Tabela(), 3, 5);
        break;
    case 9:
        S("Anexo 09 -Demonstrativo da Proj. Atuarial do Regime Próprio de Prev. Social",
          Descricao09::Tabela(), 3);
        break;
    case 10:
        S("Anexo 10 -Demonstrativo da Receita de Alienação de Ativos e Aplic. de Recursos",
          Descricao10::Tabela(), 2, 8);
        break;
    case 11:
        S("Anexo 11 - Demonstrativo das Despesas com Manut. e Desenv. do Ensino",
          Descricao11::Movimento(), 2,
          RetornaEsfera() == QLatin1String("M") ? 101 : 108);
        break;
    case 12:
        S("Anexo 12 - Demonstrativo. das Despesas com Saúde - Municípios", Descricao12::Movimento(), 2,
          1);
        break;
    case 13:
        E("Anexo 13 - Rel das Licitações e Atos de Disp.Inexigibil. e Contratos/Aditivos (NI)",
          "Anexo 13 - Rel das Licitações e Atos de Disp.Inexigibil. e Contratos/Aditivos - "
          "Contratos",
          Descricao13::Contratos(), {int(Descricao13::Contrato::Valor)});
        E("Anexo 13 - Rel das Licitações e Atos de Disp.Inexigibil. e Contratos/Aditivos (NI)",
          "Anexo 13 - Rel das Licitações e Atos de Disp.Inexigibil. e Contratos/Aditivos  - "
          "Aditivos",
          Descricao13::Aditivos(), {int(Descricao13::Aditivo::Valor)});
        break;
    case 14: anexo14(); break;
    case 15:
        S("Anexo 15 - Demonstrativo da Despesa com Pessoal", Descricao15::Movimento(), Descricao15::Liquidadas,
          12);
        break;
    case 16:
        S("Anexo 16 - Demonstrativo da Dívida Consolidada Líquida - DCL", Descricao16::Tabela(),
          0, 21);
        break;
    case 17:
        S("Anexo 17 - Demonstrativo das Garantias e Contragarantias de Valores", Descricao17::Tabela(), 0,
          7);
        break;
    case 18:
        S("Anexo 18 - Demonstrativo das Operações de Crédito", Descricao18::Tabela(), 1, 5);
        break;
    case 19:
        S("Anexo 19 - Demonstrativo da Disponibilidade de Caixa", Descricao19::Tabela(),
          Descricao19::PrimeiroValor);
        break;
    case 20: anexo20(); break;
    case 21:
        // The agreement's three sources' amounts, the amendment's and the transfer's.
        E("Anexo 21 - Convênios Firmados", "Anexo 21 - Convênios Firmados ",
          Descricao21::Tabela(Descricao21::Nivel::Convenio), {5, 7, 9});
        P("Anexo 21 - Aditivos", Descricao21::Tabela(Descricao21::Nivel::Aditivo), 2);
        P("Anexo 21 - Repasses da Execução", Descricao21::Tabela(Descricao21::Nivel::Execucao), 2);
        break;
    case 22:
        S("Anexo 20 - Demonstrativo Simplificado do Relatório de Gestão Fiscal (antigo "
          "Demonstrativo dos Limites)",
          Descricao22::Tabela(), Descricao22::ColunaValor, 1);
        break;
    case 24:
        S("Anexo 24 -Despesas do Poder Legislativo", Descricao24::Tabela(),
          Descricao24::Limites().at(0).despesa);
        break;
    case 25:
        E("Anexo 25 - Rel. de Conc. e Prest. de Contas de Suprimento de Fundos ",
          "Anexo 25 - Rel. de Conc. e Prest. de Contas de Suprimento de Fundos",
          Descricao25::Tabela(Descricao25::Nivel::Concessao), {10});
        break;
    case 26:
        C("Anexo 26 - Cadastro de Contas Correntes", Descricao26::Conta());
        break;
    case 27: anexo27(); break;
    case 28: C("Anexo 28 - Relação de Veículos Automotores", Descricao28::Veiculos()); break;
    case 29: L("Anexo 29 - Metas Anuais", Descricao29::Tabela(), 0, 1); break;
    case 30:
        L("Anexo 30 - Avaliação do Cumprimento das Metas do Exercício Anterior",
          Descricao30::Tabela(), Descricao30::Prevista, 1);
        break;
    case 31:
        L("Anexo 31 - Metas Fiscais Atuais Comparadas com as Fixadas nos Três Exercícios "
          "Anteriores",
          Descricao31::Tabela(), Descricao31::IndiceAno(2), 1);
        break;
    case 32:
        // The oldest year (exercise - 4) of the equity lines.
        P("Anexo 32 - Evolução do Patrimônio Liquido", Descricao32::Tabela(), 2,
          Identificador(Descricao32::Tabela().campo()) + QStringLiteral(" <= 3"));
        break;
    case 33:
        L("Anexo 33 - Origem e Aplicação dos Recursos Obtidos com a Alienação de Ativos",
          Descricao33::Tabela(), 0, 1);
        break;
    case 34:
        // The employer's contribution of the oldest year.
        L("Anexo 34 - Avaliação da Situação Financeira e Atuarial do Regime Próprio de "
          "Previdência dos Servidores Públicos",
          Descricao34::Tabela(), 0, 20);
        break;
    case 35:
        // The waived revenue of the year after the exercise.
        P("Anexo 35 - Estimativa e Compensação da Renúncia de Receita", Descricao35::Tabela(), 4);
        break;
    case 36:
        L("Anexo 36 - Margem de Expansão das Despesas Obrigatórias de Caráter Continuado",
          Descricao36::Tabela(), 0, 10);
        break;
    case 37:
        P("Anexo 37 - Riscos Fiscais e Providências", Descricao37::Tabela(), 1);
        break;
    case 39:
        P("Anexo 39 - Despesas de Caráter Continuado Derivadas das Parcerias Público-Privadas "
          "Contratadas",
          Descricao39::Despesas(), Descricao39::IndiceAno(1),
          Identificador(Descricao39::Despesas().campo()) + QStringLiteral(" <> ") +
              QString::number(Descricao39::IdReceita));
        break;
    default: break; // 23, 38 and 40 to 43 have no total
    }
}

} // namespace

QVector<LinhaResumoEnvio> CalculaResumo()
{
    Resumo r;
    const auto& devidos = Estado().AnexosHabilitados;
    for (int i = 1; i <= 43; ++i)
        if (devidos[size_t(i)] == 1) r.indice(i);
    return r.linhas;
}

QVector<LinhaResumoEnvio> GeraResumo()
{
    const QVector<LinhaResumoEnvio> linhas = CalculaResumo();
    const Banco& b = Estado().BancoOrgao;
    Transacao t(b);
    b.executa(QStringLiteral("DELETE FROM tabResumo"));
    for (const LinhaResumoEnvio& l : linhas)
        b.executa(QStringLiteral("INSERT INTO tabResumo (BimReferencia, Anexo, Valor1) "
                                 "VALUES (?, ?, ?)"),
                  {Estado().BimReferenciaAtual, l.anexo, l.valor});
    t.confirma();
    return linhas;
}
