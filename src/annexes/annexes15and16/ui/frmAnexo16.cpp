/*
 * Shows and edits the consolidated-net-debt statement, with one grid per entry of Secoes() over a
 * single value set. carregaDados loads the amounts and deals the lines out to the grids by section
 * range, aposDigitar turns a negative deduction into zero before the totals run, and gravaDados
 * stores the amounts and totals again. The index in Secoes() is also the grid number, so the
 * layout, the load and the cell check all depend on the same order.
 */
#include "frmAnexo16.h"

#include "platform/Bimestre.h"
#include "platform/Mensagens.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Anexo16;

namespace {

using Item = JanelaDemonstrativo::Item;

// The screen: the grids of the sections, tab by tab, each under the year's heading.
JanelaDemonstrativo::Tela TelaAnexo16(const Sessao& sessao)
{
    const Bimestre& aberto = sessao.periodo;
    // A year has two semesters, so with semestral set the third column stays defined but hidden,
    // and the first heading reads "Saldo Até o 1º Semestre".
    const bool semestral = Semestral(sessao.periodicidadeRGF);
    const QString periodo = semestral ? QStringLiteral("Semestre") : QStringLiteral("Quadrimestre");
    const QList<ColunaDemonstrativo> colunas{
        {QStringLiteral("Saldo do Exercício Anterior"), SaldoExercAnt, 1900, true, true, 10},
        {QStringLiteral("Saldo Até o 1º ") + periodo, SaldoAte1Quad, 1900},
        {QStringLiteral("Saldo Até o 2º ") + periodo, SaldoAte2Quad, 1900},
        // The third quadrimester shows its amounts without thousands points.
        {.titulo = QStringLiteral("Saldo Até o 3º Quadrimestre"),
         .indice = SaldoAte3Quad,
         .largura = 1900,
         .visivel = !semestral,
         .agrupa = false}};
    const QString saldo = QStringLiteral("SALDO DO EXERCÍCIO DE ") + aberto.textoAno();
    JanelaDemonstrativo::Tela t;
    for (int i = 0; i < Secoes().size(); ++i) {
        const Secao& s = Secoes()[i];
        t.grades.append({QString::fromLatin1(s.grade), QStringLiteral("Especificação"), 6000,
                         colunas, 0, QStringLiteral("campo")});
        const QString aba = QString::fromUtf8(s.aba);
        // Neighbouring sections with the same tab title share a tab, and a change of title opens a
        // new one under the year's heading; sections of one tab must therefore stand together in
        // Secoes(). The label number is the count of tabs before the append, so the first is
        // Label3_0.
        if (t.abas.isEmpty() || t.abas.last().legenda != aba)
            t.abas.append({aba, {Item{saldo, -1, QStringLiteral("Label3_%1").arg(t.abas.size())}}});
        t.abas.last().itens.append(Item{{}, i});
    }
    return t;
}

} // namespace

frmAnexo16::frmAnexo16(const Sessao& sessaoAberta, bool formaGeral, QWidget* pai)
    : JanelaDemonstrativo(
          sessaoAberta,
          {.nome = formaGeral ? QStringLiteral("frmAnexo16") : QStringLiteral("frmAnexo16mn"),
           .titulo =
               formaGeral
                   ? QStringLiteral("Anexo 16 -  Demonstrativo da Dívida Consolidada Líquida")
                   : QStringLiteral("Anexo 16  -  Demonstrativo da Dívida Consolidada Líquida"),
           .legenda = formaGeral
                          ? QStringLiteral(
                                "LRF, art. 55, inciso I, alínea \"b\" c/c Resolução n° 012/2007 "
                                "ZEL/QZ, art. 6º, §2°, inciso II, \"b\"")
                          : QStringLiteral("LRF, art. 55, inciso I, alínea \"b\" - Anexo 16"),
           .emReais = true,
           .ajuda = 10016,
           .erroGravacao = QStringLiteral("Erro ao tentar gravar dados do Anexo 16."),
           .tabelas = {Tabela().tabela},
           .tamanho = {15000, 8400},
           .nomeLegenda = QStringLiteral("lblAll_0"),
           .nomeEmReais = QStringLiteral("lblAll_1")},
          TelaAnexo16(sessaoAberta), pai)
{
    // Hook: the general form heads its tabs with two more texts.
    if (formaGeral) {
        auto* detalhamento = new QLabel(QStringLiteral("DETALHAMENTO DA DÍVIDA CONTRATUAL"), this);
        detalhamento->setObjectName(QStringLiteral("Label27"));
        detalhamento->setAlignment(Qt::AlignCenter);
        auto* anexo =
            new QLabel(QStringLiteral("LRF, art. 55, inciso I, alínea \"b\" - Anexo 16"), this);
        anexo->setObjectName(QStringLiteral("lblAll_2"));
        corpo()->insertWidget(0, detalhamento);
        corpo()->insertWidget(1, anexo);
    }
    PreencheGrid();
}

void frmAnexo16::carregaDados()
{
    const Sessao s = sessao();
    const Dados d = Carrega(s.banco, s.periodo, RetornaTipoMenu(s), s.periodicidadeRGF);
    valores() = d.valores;
    // Both ends of a section's range belong to it. A line outside all the ranges would keep its
    // amounts in valores() but have no row in a grid.
    for (int i = 0; i < Secoes().size(); ++i) {
        QList<LinhaDemonstrativo> linhas;
        for (const LinhaDemonstrativo& l : d.linhas)
            if (l.campo >= Secoes()[i].primeira && l.campo <= Secoes()[i].ultima) linhas << l;
        grade(i)->defineLinhas(linhas);
    }
    somavalor();
}

void frmAnexo16::totaliza()
{
    // Line 43 is a deduction: a negative value there would add to the debt.
    for (Moeda& v : valores()[LinhaSemNegativo])
        if (v < Moeda()) v = Moeda();
    Totaliza(valores(), RetornaTipoMenu(sessao()), sessao().periodicidadeRGF);
}

// The check runs before somavalor, so the totals start from the corrected amount: -50 typed on
// that line counts as 0. A negative indice skips the check, as there is no single cell to correct.
void frmAnexo16::aposDigitar(int indice)
{
    // A cell typed warns and shows its zero at once; the row written after it
    // only keeps the rule.
    if (indice >= 0 && ValorLinha(valores(), LinhaSemNegativo, indice) < Moeda()) {
        MostraErro(QStringLiteral("Valores negativos não podem ser inseridos no campo."));
        valores()[LinhaSemNegativo][indice] = Moeda();
        // Correcting the value set does not change the cell just typed, so the grid is written
        // too. The line is looked for in each grid, and only one that holds it as its current row
        // is touched.
        for (int i = 0; i < Secoes().size(); ++i) {
            GradeDemonstrativo* g = grade(i);
            const int linha = g->linhaDoCampo(LinhaSemNegativo);
            if (linha > 0 && g->linhaAtual() == linha)
                g->defineValor(g->colunaDoIndice(indice), QVariant::fromValue(Moeda()));
        }
    }
    somavalor();
    somaDepois();
}

bool frmAnexo16::gravaDados()
{
    // Each step of the save has its own words for a failure.
    QString etapa = ErroExclusao;
    try {
        const Sessao s = sessao();
        // etapa goes in by address so that Grava can change the words as it moves on; until it
        // does, a failure is shown with ErroExclusao.
        Grava(s.banco, s.periodo, valores(), RetornaTipoMenu(s), s.periodicidadeRGF, &etapa);
    } catch (const std::exception& e) {
        MostraErro(etapa, e);
        return false;
    }
    somavalor();
    return true;
}
