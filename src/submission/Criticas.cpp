/*
 * Holds the ordered registry of checks and the loop that runs them. Small builders fill in one
 * definition per check, and montaRegistro lists them in the order in which they are to run.
 * ExecutaCriticas decides for each definition whether it applies, calls its routine with a shared
 * context and turns a failure into either a problem entry or the end of the run. The routines add
 * their findings to the same problem list, and one that finds its annex empty can look up its own
 * definition and pass it to InformaMovimentoAusente.
 */
#include "Criticas.h"

#include "CriticasAnexos.h"
#include "CriticasGerais.h"

#include "annexes/descriptions/DescricaoAnexo39.h"
#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "shell/Estado.h"

namespace {

// Builds a check that is tied to no annex and applies on every run. The error text also decides
// what a failure does: with a text the run goes on, without one it ends.
DefinicaoCritica geral(const char* nome, RotinaCritica rotina, QString textoErro = {})
{
    DefinicaoCritica d;
    d.nome = QString::fromLatin1(nome);
    d.quando = Quando::Sempre;
    d.rotina = std::move(rotina);
    d.textoErro = std::move(textoErro);
    // Tests the member, not the parameter, which has just been moved from and no longer has a
    // known content.
    d.erroEncerra = d.textoErro.isEmpty();
    return d;
}

// Builds the check of a numbered annex. When it applies and whether its failure ends the run are
// left at the defaults of DefinicaoCritica; the registry changes them afterwards where needed.
DefinicaoCritica anexo(int numero, QStringList titulos, FormaMovimento movimento,
                       RotinaCritica rotina = {}, QString textoErro = {})
{
    DefinicaoCritica d;
    // The number is padded to two digits, so 3 gives "Critica03" and 25 gives "Critica25". Code
    // that searches by name must use this form.
    d.nome = QStringLiteral("Critica%1").arg(numero, 2, 10, QLatin1Char('0'));
    d.anexo = numero;
    d.titulos = std::move(titulos);
    d.movimento = movimento;
    d.rotina = std::move(rotina);
    // Here the number is not padded: annex 3 gives "Erro ao Criticar Anexo 3".
    d.textoErro = textoErro.isEmpty() ? QStringLiteral("Erro ao Criticar Anexo %1").arg(numero)
                                      : std::move(textoErro);
    return d;
}

// Sets the question form whatever form the definition came with, so that the form and its question
// cannot be set apart.
DefinicaoCritica comPergunta(DefinicaoCritica d, const QString& pergunta)
{
    d.movimento = FormaMovimento::Pergunta;
    d.perguntaMovimento = pergunta;
    return d;
}

// The order of the entries is the order of execution. Lines that use r.last() complete the entry
// just above them, so a new entry must not be put between the two.
QVector<DefinicaoCritica> montaRegistro()
{
    using F = FormaMovimento;
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    QVector<DefinicaoCritica> r;

    r << geral("VerificaPessoasMovimentos", VerificaPessoasMovimentos);
    r.last().titulos = {s("Cadastro de Pessoas")};
    // With no error text, a failure in this clean-up ends the run before any annex is checked.
    r << geral("limpaPessoas", limpaPessoas);
    r << geral("CriticaFontes", CriticaFontes);
    r.last().titulos = {s("Fontes de Recurso")};
    r << geral("CriticaInstitucional", CriticaInstitucional,
               s("Erro ao Criticar Classificação Institucional"));
    r.last().titulos = {s("Classificação Institucional")};
    r << geral("CriticaProgramatica", CriticaProgramatica,
               s("Erro ao Criticar Classificação Programática"));
    r.last().titulos = {s("Classificação Programática")};

    r << anexo(1, {s("01 - Receita"), s("01 - Despesa")}, F::Nenhuma, Critica01);
    // The first title has a second use: titulo() puts it on the entry for a failed or unavailable
    // check. The order within each list therefore matters.
    r << anexo(2,
               {s("02 - Despesa por Função"), s("02 - Despesas por Função/Subfunção"),
                s("01 - Despesa / 02 - Desp. por Função")},
               F::Nenhuma, Critica02);
    r << anexo(3, {s("03 - Receita Corrente Líquida")}, F::Linha, Critica03);
    r << anexo(4, {s("04 - Rec. e Desp. Previdenciárias")}, F::Linha, Critica04);
    r << anexo(5, {s("05 - Resultado Nominal"), s("05 - Demonstrativo do resultado Nominal")},
               F::Linha, Critica05);
    r << anexo(6, {s("06 - Resultado Primário")}, F::Linha, Critica06);
    r << anexo(7, {s("07 - Restos a pagar por Poder e Órgão")}, F::Linha, Critica07);
    r << anexo(8, {s("08 - Despesa de Capital")}, F::Linha, Critica08);
    r << comPergunta(anexo(9, {s("09 - Regime de Previdência")}, F::Pergunta, Critica09),
                     s("Movimento não encontrado para o Anexo 09."));
    r << anexo(10, {s("10 - Alienação de Ativos")}, F::Linha, Critica10);
    r << anexo(11, {s("11 - Demonstrativo das Despesas com MDE")}, F::Nenhuma, Critica11);
    // Its failures end the run: it has no error handling of its own.
    r.last().textoErro.clear();
    r.last().erroEncerra = true;
    r << anexo(12,
               {s("12 - Demonstrativo das Despesas com Saúde"),
                s("12 - Controle de Percentual Mínimo"), s("12 - Disponibilidade Caixa"),
                s("12 - R. P. Não Proces. Inscritos com Disponibilidade de Caixa"),
                s("12 -  R. P. Não Proces. Inscritos com Disponibilidade de Caixa"),
                s("XII - Despesa com Saúde")},
               F::Linha, Critica12);
    r << anexo(13, {s("13 - Contratos"), s("13 - Aditivos")}, F::Nenhuma, Critica13,
               s("Erro Criticando Anexo 13"));
    r << comPergunta(
        anexo(14,
              {s("14 - Empenhos"), s("14 - Empenhos "), s("14 - Liquidações"),
               s("14 - Liquidações "), s("14 - Pagamentos"), s("14 - Anulação de Empenhos"),
               s("14 - Anulação de Liquidação"), s("14 - Anulação de Pagamentos"),
               s("14 - Empenhos/Liquidações/Anulações de Liquidações"),
               s("14 - Liquidações/Pagamentos/Anulações de Pagamentos"), s("14 - Licitações"),
               s("13 - Licitações / XIV - Empenhos")},
              F::Pergunta, Critica14),
        s("Movimento de empenhos não encontrado para o Anexo 14."));
    // Without this the missing-movement entry would carry the first title, "14 - Empenhos".
    r.last().tituloMovimento = s("14 - Licitações");
    r.last().problemaMovimento = s("Movimento do Anexo 14 não informado.");
    r.last().solucaoMovimento = s("Digitar informações do Anexo XIV.");

    // Built apart because geral marks a check as always applicable, while this one needs a
    // connection. It has no error text, so a failure in it ends the run.
    DefinicaoCritica p42 = geral("verificaPessoas42", verificaPessoas42);
    p42.quando = Quando::ComInternet;
    p42.titulos = {s("14 - Rel. Empenhos Executados/Anulados de Pagamento Emitidas ")};
    r << p42;

    r << anexo(15,
               {s("15 - Despesa com Pessoal"), s("15 - Despesa com Pessoal / III - RCL"),
                s("XV - Despesa com Pessoal")},
               F::Linha, Critica15);
    r << anexo(16, {s("16 - Dívida Cons. Líquida")}, F::Linha, Critica16);
    r << anexo(17, {s("17 - Garantias")}, F::Linha, Critica17);
    r << anexo(18, {s("18 - Operações de Crédito")}, F::Linha, Critica18);
    r << anexo(19, {s("19 - Disponibilidade de Caixa")}, F::Linha, Critica19);
    r << anexo(20, {s("20 - Demonstrativo Simplificado do RREO")}, F::Linha, Critica20);
    r << comPergunta(anexo(21, {s("21 - Convênios"), s("Anexo 21"), s("21")}, F::Pergunta, Critica21),
                     s("Movimento não encontrado para o Anexo 21."));
    r.last().problemaMovimento = s("Movimento do Anexo 21 não informado.");
    r.last().solucaoMovimento = s("Digitar informações do Anexo 21.");
    r << anexo(22,
               {s("22 - Relatório de Gestão Fiscal"),
                s("22 - Relatório de Gestão Fiscal / 03 - RCL")},
               F::Linha, Critica22);
    // The numbers are not continuous: 23 and 38 have no entry, and a search for "Critica23" gives
    // null.
    r << anexo(24, {s("24 - Desp. Legislativo")}, F::Linha, Critica24);
    r << comPergunta(
        anexo(25,
              {s("25 - Relação de Concessão/Prestação de Contas Suprimentos e Fundos "),
               s("25 - Sup. Fundos")},
              F::Pergunta, Critica25),
        s("Movimento não encontrado para o Anexo 25."));
    // The missing-movement entry uses the short second title, while the date problems found by
    // Critica25 use the long first one.
    r.last().tituloMovimento = s("25 - Sup. Fundos");
    r.last().problemaMovimento = s("Movimento do Anexo 25 não informado.");
    r.last().solucaoMovimento = s("Digitar informações do Anexo 25.");
    r << anexo(26, {s("26 - Cadastro de Contas Correntes")}, F::Linha, Critica26);
    r.last().problemaMovimento = s("Movimento do Anexo 26 não informado.");
    r << anexo(27,
               {s("27 - Informações do FUNDEB - Pessoal"), s("27 - Informações do FUNDEB - Cargos"),
                s("27 - Informações do FUNDEB - Folha de Pagamento"), s("27 - Informações do FUNDEB")},
               F::Nenhuma, Critica27);
    r << comPergunta(anexo(28,
                           {s("28 - Relação da Frota de Veículos Automotores"),
                            s("28 - Relação da Frota de Veículos Automotores ")},
                           F::Pergunta, Critica28, s("Erro ao tentar críticar Informações do Anexo 28.")),
                     s("Movimento não encontrado para o Anexo 28."));
    r.last().problemaMovimento = s("Movimento do Anexo 28 não informado.");
    r.last().solucaoMovimento = s("Digitar informações do Anexo 28.");
    r << anexo(29, {s("29 - Demonstrativo das Metas Anuais")}, F::Linha, Critica29);
    r << anexo(30, {s("30 - Avaliação do cumprimento das metas fiscais do exerc. Anterior")},
               F::Linha, Critica30);
    r << anexo(31,
               {s("31 - Metas fiscais atuais comparadas com as fixadas nos três exerc. "
                  "anteriores")},
               F::Linha, Critica31);
    r << anexo(32, {s("32 - Evolução do patrimônio líquido")}, F::Linha, Critica32);
    r << anexo(33, {s("33 - Origem E Aplicação Dos Recursos Obtidos Com A Alienação De Ativos")},
               F::Linha, Critica33);
    r << anexo(34,
               {s("34 - Avaliação da Situação Financeira e Atuarial do Regime Próprio de "
                  "Previdência dos Servidores Públicos")},
               F::Linha, Critica34);
    r << anexo(35, {s("35 - Estimativa E Compensação Da Renúncia De Receita")}, F::Linha, Critica35);
    r << anexo(36,
               {s("36 - Margem de expansão das despesas obrigatórias de caráter continuado")},
               F::Linha, Critica36);
    r << anexo(37, {s("37 - Demonstrativo De Riscos Fiscais e Providências")}, F::Linha, Critica37);
    r << anexo(39, {Descricao39::Titulo()}, F::Linha, Critica39);

    r << geral("CriticaResponsaveis", CriticaResponsaveis, s("Erro ao Criticar Responsável."));
    r.last().titulos = {s("Dirigente do Órgão"), s("Resp. pelo Preenchimento"),
                        s("Resp. pela Contabilidade"), s("Órgão")};
    // Runs after all the checks. It has no error text, so a failure here still marks the run as
    // ended, although no check is left to skip.
    r << geral("LimpaAditivos13", LimpaAditivos13);
    r.last().titulos = {s("13 - Aditivos")};
    return r;
}

// Falls back on the internal name for entries without titles, such as limpaPessoas, so that a
// problem entry never has an empty heading.
QString titulo(const DefinicaoCritica& d)
{
    if (!d.titulos.isEmpty()) return d.titulos.first();
    return d.nome;
}

} // namespace

// Prefers the title set for this purpose and otherwise takes the general one: annex 14 gives "14 -
// Licitações", annex 3 gives "03 - Receita Corrente Líquida".
QString DefinicaoCritica::tituloLinhaMovimento() const
{
    return tituloMovimento.isEmpty() ? titulo(*this) : tituloMovimento;
}

const QVector<DefinicaoCritica>& RegistroCriticas()
{
    // Built on the first call and never changed afterwards, so pointers into it, such as those
    // BuscaCritica returns, stay valid while the program runs.
    static const QVector<DefinicaoCritica> registro = montaRegistro();
    return registro;
}

// Compares names exactly, case included, and returns the first match or null. Callers must test
// the result, which belongs to the registry and must not be deleted.
const DefinicaoCritica* BuscaCritica(const QString& nome)
{
    for (const DefinicaoCritica& d : RegistroCriticas())
        if (d.nome == nome) return &d;
    return nullptr;
}

// Returns true only when an entry was added. The form without movement adds nothing, the line form
// adds the entry at once, and the question form adds it only if the user answers no to going on.
bool InformaMovimentoAusente(const DefinicaoCritica& critica, ListaProblemas& problemas)
{
    if (critica.movimento == FormaMovimento::Nenhuma) return false;
    // The form is tested before MsgBox is called, so the line form opens no dialog. Any answer
    // other than Nao counts as going on and leaves the list unchanged.
    if (critica.movimento == FormaMovimento::Pergunta &&
        MsgBox(critica.perguntaMovimento + QLatin1Char('\r') + PerguntaProsseguir, Botoes::SimNao,
               Icone::Pergunta, TituloPrograma, Resposta::Sim) != Resposta::Nao)
        return false;
    problemas.InsereProblema(critica.tituloLinhaMovimento(), critica.problemaMovimento,
                             critica.solucaoMovimento);
    return true;
}

// Runs the definitions of the given registry in order and reports which ran, how many failed and
// whether the run was cut short. Problems go to the caller's list, which keeps its entries even
// when the run ends early.
ResultadoCriticas ExecutaCriticas(ListaProblemas& problemas, const std::function<bool()>& conexao,
                                  const QVector<DefinicaoCritica>& registro)
{
    ResultadoCriticas r;
    EstadoExecucao& estado = Estado();
    ContextoCritica c{estado.BancoOrgao, estado, problemas};
    for (const DefinicaoCritica& d : registro) {
        switch (d.quando) {
        case Quando::Sempre: break;
        case Quando::AnexoDevido:
            // Both bounds are tested before the index is used: with 40 flags, annexes 0 to 39 can
            // be looked up and any other number is skipped. The continue leaves the switch and
            // goes to the next definition, whereas break only leaves the switch.
            if (d.anexo < 0 || d.anexo >= int(estado.AnexosHabilitados.size()) ||
                estado.AnexosHabilitados[size_t(d.anexo)] != 1)
                continue;
            break;
        case Quando::ComInternet:
            // An empty function counts as no connection, and calling it without this test would
            // throw. The connection is tried only when such a check is reached, and the skip
            // leaves no entry.
            if (!conexao || !conexao()) continue;
            break;
        }
        // A check that applies but cannot run is listed as a problem, so the user learns that it
        // was not made. It is not counted among the executed ones.
        if (!d.disponivel()) {
            problemas.InsereProblema(titulo(d), ProblemaCriticaAusente, SolucaoCriticaAusente);
            continue;
        }
        // Recorded before the call, so a check that fails is in this list too; criticasComErro
        // counts the failures that did not end the run.
        r.executadas << d.nome;
        try {
            d.rotina(c);
        } catch (const std::exception& e) {
            // Later definitions are not reached, including the final clean-up. The failure is
            // shown to the user but gets no entry in the list, so the caller has to look at
            // encerrada.
            if (d.erroEncerra) {
                MostraErro(TextoErroGeracao, e);
                r.encerrada = true;
                return r;
            }
            MostraErro(d.textoErro, e);
            // The program's own errors carry a description as QString. Other exceptions offer only
            // what(), whose bytes are read in the local encoding.
            const auto* erro = dynamic_cast<const Erro*>(&e);
            problemas.InsereProblema(titulo(d),
                                     ProblemaCriticaComErro +
                                         (erro ? erro->descricao() : QString::fromLocal8Bit(e.what())),
                                     SolucaoCriticaComErro);
            ++r.criticasComErro;
        }
    }
    return r;
}
