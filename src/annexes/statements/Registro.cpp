/*
 * Registers what this folder's annexes offer to the rest of the program: import layouts, checks
 * and summary lines, each appended to the shared RegistroAnexos under a number derived from the
 * annex. RegistraAnexo_statements is the way in; it adds the importers itself and leaves the other
 * two lists to criticas and resumos. Importers and summaries are stored as functions, so the
 * session, the database and the bimester reach them only when they are called. The three lists
 * need not cover the same annexes: 2 has a check and a summary but no importer, while 39 has an
 * importer and a summary but no check.
 */
#include "CriticasEnvio.h"
#include "Importacoes.h"

#include "annexes/annex01/descricao/DescricaoAnexo01.h"
#include "annexes/frames/RegistroAnexos.h"
#include "annexes/frames/ValoresCritica.h"
#include "annexes/statements/descricao/DescricaoAnexo03.h"
#include "annexes/statements/descricao/DescricaoAnexo04.h"
#include "annexes/statements/descricao/DescricaoAnexo06.h"
#include "annexes/statements/descricao/DescricaoAnexo39.h"
#include "annexes/statements/descricao/DescricoesAnexos17a19.h"
#include "annexes/statements/descricao/DescricoesDemonstrativos.h"
#include "annexes/statements/descricao/DescricoesMetas.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"

namespace {

// Fills r.criticas in ascending annex order. The number stored with a check is the annex times
// ten, so Annex 3 gets 30 and Annex 37 gets 370, which leaves nine unused numbers between
// neighbouring annexes. An entry added without the lambda below has to keep to the same scale by
// hand.
void criticas(RegistroAnexos& r)
{
    using F = FormaMovimento;
    // The titles carry accents and this source is UTF-8; decoding them as Latin-1 would turn each
    // accented letter into two wrong characters.
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    const auto anexo = [&r](int n, QStringList titulos, F movimento, RotinaCritica rotina) {
        r.criticas.append(
            {n * 10, CriticaDoAnexo(n, std::move(titulos), movimento, std::move(rotina))});
    };
    // The one annex here registered with F::Nenhuma; the others that go through the lambda pass
    // F::Linha. Its table is described in Annex 01's folder, not in this one.
    anexo(2,
          {s("02 - Despesa por Função"), s("02 - Despesas por Função/Subfunção"),
           s("01 - Despesa / 02 - Desp. por Função")},
          F::Nenhuma, Critica02);
    anexo(3, {s("03 - Receita Corrente Líquida")}, F::Linha, Critica03);
    anexo(4, {s("04 - Rec. e Desp. Previdenciárias")}, F::Linha, Critica04);
    anexo(5, {s("05 - Resultado Nominal"), s("05 - Demonstrativo do resultado Nominal")}, F::Linha,
          Critica05);
    anexo(6, {s("06 - Resultado Primário")}, F::Linha, Critica06);
    anexo(7, {s("07 - Restos a pagar por Poder e Órgão")}, F::Linha, Critica07);
    anexo(8, {s("08 - Despesa de Capital")}, F::Linha, Critica08);
    // Annex 9 brings a complete definition of its own instead of a title list and a routine, so it
    // goes round the lambda, and its 90 is 9 * 10 written out.
    r.criticas.append({90, DefinicaoCritica09()});
    anexo(10, {s("10 - Alienação de Ativos")}, F::Linha, Critica10);
    anexo(17, {s("17 - Garantias")}, F::Linha, Critica17);
    anexo(18, {s("18 - Operações de Crédito")}, F::Linha, Critica18);
    anexo(19, {s("19 - Disponibilidade de Caixa")}, F::Linha, Critica19);
    anexo(29, {s("29 - Demonstrativo das Metas Anuais")}, F::Linha, Critica29);
    anexo(30, {s("30 - Avaliação do cumprimento das metas fiscais do exerc. Anterior")}, F::Linha,
          Critica30);
    anexo(31, {s("31 - Metas fiscais atuais comparadas com as fixadas nos três exerc. anteriores")},
          F::Linha, Critica31);
    anexo(32, {s("32 - Evolução do patrimônio líquido")}, F::Linha, Critica32);
    anexo(33, {s("33 - Origem E Aplicação Dos Recursos Obtidos Com A Alienação De Ativos")},
          F::Linha, Critica33);
    anexo(34,
          {s("34 - Avaliação da Situação Financeira e Atuarial do Regime Próprio de "
             "Previdência dos Servidores Públicos")},
          F::Linha, Critica34);
    // This Critica35 is the routine for the whole annex. Metas::Critica35 has the same name but
    // another task: it looks at the fields of a single row before that row is stored.
    anexo(35, {s("35 - Estimativa E Compensação Da Renúncia De Receita")}, F::Linha, Critica35);
    anexo(36, {s("36 - Margem de expansão das despesas obrigatórias de caráter continuado")},
          F::Linha, Critica36);
    anexo(37, {s("37 - Demonstrativo De Riscos Fiscais e Providências")}, F::Linha, Critica37);
    // Annexes 38 to 44 run no check, even when due: the state government, for
    // which Annex 39 is due in every bimester, has no entry for it.
}

using Linhas = std::function<void(LinhasResumo&)>;

// Fills r.resumos, one function per annex, numbered with the plain annex number and not with the
// tenfold one of the checks. The functions stay in r after this one returns, so they capture
// nothing: a reference to a local would dangle by then. Whatever they need at run time, such as
// the database and the open bimester, comes through the LinhasResumo they are given.
void resumos(RegistroAnexos& r)
{
    const auto anexo = [&r](int n, Linhas l) { r.resumos.append({n, std::move(l)}); };
    // One annex may give several summary lines. These two read the same table and differ in the
    // column number, 2 for the committed and 4 for the liquidated expenditure.
    anexo(2, [](LinhasResumo& l) {
        l.S("Anexo 02- Demonstrativo Da execução das Despesas por Função/Subfunção - Empenhadas ",
            Descricao02::Despesa(), 2);
        l.S("Anexo 02- Demonstrativo Da execução das Despesas por Função/Subfunção - Liquidada ",
            Descricao02::Despesa(), 4);
    });
    anexo(3, [](LinhasResumo& l) {
        const TabelaAnexo& t = Descricao03::Tabela();
        const QString valor = Identificador(t.coluna(0));
        const auto s = LinhasResumo::SomaValores(l.banco().consulta(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '3' AND %4 = ? AND %1 IS NOT NULL")
                .arg(valor, Identificador(t.nome), Identificador(t.chaves.at(0)),
                     Identificador(t.chaves.at(1))),
            {QStringLiteral("TOT") + l.bimestre().textoNumero()}));
        // When the sum has no result the summary still shows this line, with 0,00, so the annex
        // doesn't vanish from the list.
        l.adiciona(QStringLiteral("Anexo 03 - Demonstr. da Receita Corrente Líquida"),
                   s ? TextoSimples(*s) : QStringLiteral("0,00"));
    });
    anexo(4, [](LinhasResumo& l) {
        l.S("Anexo 04 - Demonstrativo das Receitas e Despesas Previdenciárias do Regime Próprio "
            "dos "
            "Servidores",
            Descricao04::Receita(), 3, 1);
    });
    anexo(5, [](LinhasResumo& l) {
        l.S("Anexo 05 - Demonstrativo do Resultado Nominal", Descricao05::Tabela(), 2, 10);
    });
    anexo(6, [](LinhasResumo& l) {
        l.S("Anexo 06 -Demonstrativo do Resultado Primário - Receitas", Descricao06::Tabela(), 1,
            41);
        l.S("Anexo 06 -Demonstrativo do Resultado Primário - Despesas", Descricao06::Tabela(), 3,
            41);
    });
    anexo(7, [](LinhasResumo& l) {
        l.S("Anexo 07 -Dem. dos Restos a Pagar por Poder e Órgão - Total pagos ",
            Descricao07::Tabela(), 4);
        l.S("Anexo 07 -Dem. dos Restos a Pagar por Poder e Órgão - Total a pagar ",
            Descricao07::Tabela(), 5);
        l.S("Anexo 07 -Dem. dos Restos a Pagar por Poder e Órgão - Total não processados pagos ",
            Descricao07::Tabela(), 10);
        l.S("Anexo 07 -Dem. dos Restos a Pagar por Poder e Órgão - Total não processados a pagar ",
            Descricao07::Tabela(), 11);
    });
    anexo(8, [](LinhasResumo& l) {
        l.S("Anexo 08 - Demonstrativo das Receitas de Oper. de Crédito e Despesa de Capital",
            Descricao08::Tabela(), 3, 5);
    });
    anexo(9, [](LinhasResumo& l) {
        l.S("Anexo 09 -Demonstrativo da Proj. Atuarial do Regime Próprio de Prev. Social",
            Descricao09::Tabela(), 3);
    });
    anexo(10, [](LinhasResumo& l) {
        l.S("Anexo 10 -Demonstrativo da Receita de Alienação de Ativos e Aplic. de Recursos",
            Descricao10::Tabela(), 2, 8);
    });
    anexo(17, [](LinhasResumo& l) {
        l.S("Anexo 17 - Demonstrativo das Garantias e Contragarantias de Valores",
            Descricao17::Tabela(), 0, 7);
    });
    anexo(18, [](LinhasResumo& l) {
        l.S("Anexo 18 - Demonstrativo das Operações de Crédito", Descricao18::Tabela(), 1, 5);
    });
    anexo(19, [](LinhasResumo& l) {
        l.S("Anexo 19 - Demonstrativo da Disponibilidade de Caixa", Descricao19::Tabela(),
            Descricao19::PrimeiroValor);
    });
    anexo(29, [](LinhasResumo& l) { l.L("Anexo 29 - Metas Anuais", Descricao29::Tabela(), 0, 1); });
    anexo(30, [](LinhasResumo& l) {
        l.L("Anexo 30 - Avaliação do Cumprimento das Metas do Exercício Anterior",
            Descricao30::Tabela(), Descricao30::Prevista, 1);
    });
    // Years are counted from 0, so IndiceAno(2) is the amount of the third year. The percentages
    // sit in columns of their own, reached through IndicePercentual, which is why the position is
    // asked for and not written as a plain 2.
    anexo(31, [](LinhasResumo& l) {
        l.L("Anexo 31 - Metas Fiscais Atuais Comparadas com as Fixadas nos Três Exercícios "
            "Anteriores",
            Descricao31::Tabela(), Descricao31::IndiceAno(2), 1);
    });
    anexo(32, [](LinhasResumo& l) {
        // The oldest year (exercise - 4) of the equity lines.
        l.P("Anexo 32 - Evolução do Patrimônio Liquido", Descricao32::Tabela(), 2,
            Identificador(Descricao32::Tabela().campo()) + QStringLiteral(" <= 3"));
    });
    anexo(33, [](LinhasResumo& l) {
        l.L("Anexo 33 - Origem e Aplicação dos Recursos Obtidos com a Alienação de Ativos",
            Descricao33::Tabela(), 0, 1);
    });
    anexo(34, [](LinhasResumo& l) {
        // The employer's contribution of the oldest year.
        l.L("Anexo 34 - Avaliação da Situação Financeira e Atuarial do Regime Próprio de "
            "Previdência dos Servidores Públicos",
            Descricao34::Tabela(), 0, 20);
    });
    anexo(35, [](LinhasResumo& l) {
        // The waived revenue of the year after the exercise.
        l.P("Anexo 35 - Estimativa e Compensação da Renúncia de Receita", Descricao35::Tabela(), 4);
    });
    anexo(36, [](LinhasResumo& l) {
        l.L("Anexo 36 - Margem de Expansão das Despesas Obrigatórias de Caráter Continuado",
            Descricao36::Tabela(), 0, 10);
    });
    anexo(37, [](LinhasResumo& l) {
        l.P("Anexo 37 - Riscos Fiscais e Providências", Descricao37::Tabela(), 1);
    });
    // The revenue row lies in the same table as the expenses, so the condition leaves out the row
    // whose key equals IdReceita.
    anexo(39, [](LinhasResumo& l) {
        l.P("Anexo 39 - Despesas de Caráter Continuado Derivadas das Parcerias Público-Privadas "
            "Contratadas",
            Descricao39::Despesas(), Descricao39::IndiceAno(1),
            Identificador(Descricao39::Despesas().campo()) + QStringLiteral(" <> ") +
                QString::number(Descricao39::IdReceita));
    });
}

} // namespace

// Appends without looking for entries already present, so a second call on the same r would list
// everything twice. The importers are given as function names without a call: each takes a Sessao,
// which doesn't exist at this point. The number beside each must match its function, since the
// compiler would accept a swapped pair: all of them have the same signature.
void RegistraAnexo_statements(RegistroAnexos& r)
{
    r.importacoes.append({3, ImportadorGenerico03});
    r.importacoes.append({4, ImportadorGenerico04});
    r.importacoes.append({5, ImportadorGenerico05});
    r.importacoes.append({6, ImportadorGenerico06});
    r.importacoes.append({7, ImportadorGenerico07});
    r.importacoes.append({8, ImportadorGenerico08});
    r.importacoes.append({9, ImportadorGenerico09});
    r.importacoes.append({10, ImportadorGenerico10});
    r.importacoes.append({17, ImportadorGenerico17});
    r.importacoes.append({18, ImportadorGenerico18});
    r.importacoes.append({19, ImportadorGenerico19});
    r.importacoes.append({29, ImportadorGenerico29});
    r.importacoes.append({30, ImportadorGenerico30});
    r.importacoes.append({31, ImportadorGenerico31});
    r.importacoes.append({32, ImportadorGenerico32});
    r.importacoes.append({33, ImportadorGenerico33});
    r.importacoes.append({34, ImportadorGenerico34});
    r.importacoes.append({35, ImportadorGenerico35});
    r.importacoes.append({36, ImportadorGenerico36});
    r.importacoes.append({37, ImportadorGenerico37});
    r.importacoes.append({39, ImportadorGenerico39});
    criticas(r);
    resumos(r);
}
