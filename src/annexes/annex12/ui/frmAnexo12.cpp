/*
 * Builds the annex 12 window on top of JanelaDemonstrativo: the helpers describe nine grids and
 * their tabs, and the class supplies loading, totalling and saving. The grids do not own their
 * amounts. Sections 1 to 5 and 9 share value set 0, the movement, while the control sections 6, 7
 * and 8 use sets 1, 2 and 3. Every calculation and save gathers the four sets into one
 * Anexo12::Dados with dados(), and results return through defineDados(), so both must keep the
 * same mapping as Grade_.
 */
#include "frmAnexo12.h"

#include "annexes/frames/ui/EdicaoNoLimite.h"
#include "platform/Mensagens.h"
#include "platform/Ponteiro.h"
#include "shell/Sessao.h"

#include <QTabWidget>

namespace {

using Col = frmAnexo12::ColDespesa;
using ColR = frmAnexo12::ColReceita;
using GradeTela = JanelaDemonstrativo::GradeTela;
using Item = JanelaDemonstrativo::Item;

// True for the sections kept in control tables of their own; this test decides the value set, the
// source of the lines and the last column to type in.
bool Controle(int secao)
{
    return secao >= 6 && secao <= 8;
}

// The value columns of a section: captions and widths in grid order, over the
// section's values (Anexo12::ColunasDaSecao); a column not typed is grey.
QList<ColunaDemonstrativo> Colunas(int secao, const QList<std::pair<QString, int>>& titulos,
                                   const QList<bool>& digitadas = {},
                                   const QList<bool>& percentuais = {})
{
    // Grid position k shows value column indices[k], so titles must follow the order of
    // ColunasDaSecao. The loop stops at the shorter list, and a surplus title is dropped silently.
    const QList<int> indices = Anexo12::ColunasDaSecao(secao);
    QList<ColunaDemonstrativo> r;
    for (int k = 0; k < titulos.size() && k < indices.size(); ++k) {
        // Positions past the end of a flag list take the defaults, typed and not a percentage;
        // that is why the control grids pass no lists at all.
        const bool digitada = digitadas.value(k, true);
        r << ColunaDemonstrativo{.titulo = titulos[k].first,
                                 .indice = indices[k],
                                 .largura = titulos[k].second,
                                 .editavel = digitada,
                                 .percentual = percentuais.value(k, false),
                                 .cinza = !digitada};
    }
    return r;
}

GradeTela Grade_(const char* nome, int secao, const QString& descricao, int largura,
                 const QList<ColunaDemonstrativo>& colunas)
{
    GradeTela g;
    g.nome = QString::fromLatin1(nome);
    g.descricao = descricao;
    g.larguraDescricao = largura;
    g.colunas = colunas;
    // Section 6 gives set 1, 7 gives 2 and 8 gives 3; the other sections all look into set 0,
    // where their line numbers keep them apart.
    g.valores = Controle(secao) ? secao - 5 : 0;
    g.campo = QStringLiteral("grupo");
    g.campoFinal = QStringLiteral("campo");
    g.alturaTitulos = 570;
    g.campoInicial = !Controle(secao);
    return g;
}

GradeTela Receita(const Bimestre& periodo, const char* nome, int secao)
{
    // The period decides whether the initial forecast can be typed; the percentage in the fourth
    // column is always computed.
    const bool inicial = Anexo12::InicialEditavel(periodo);
    return Grade_(nome, secao, QStringLiteral("Receitas"), 5000,
                  Colunas(secao,
                          {{QStringLiteral("Previsão Inicial"), 2000},
                           {QStringLiteral("Previsão Atualizada(a)"), 2000},
                           {QStringLiteral("Receitas Realizadas até o Bimestre(b)"), 2000},
                           {QStringLiteral(" % (b/a)x100"), 850}},
                          {inicial, true, true, false}, {false, false, false, true}));
}

// t: the line caption, then the captions of the columns from the updated appropriation on.
GradeTela Despesa(const Bimestre& bim, const char* nome, int secao, const QStringList& t,
                  bool inicialSempre)
{
    // The flags go by position: columns 3 and 5 are the percentages, hence neither typed nor
    // white. inicialSempre opens the initial appropriation whatever the period, which only section
    // 9 asks for.
    GradeTela g = Grade_(nome, secao, t[0], 4000,
                         Colunas(secao,
                                 {{QStringLiteral("Dotação Inicial"), 2000},
                                  {t[1], 2000},
                                  {t[2], 2000},
                                  {t[3], 2000},
                                  {t[4], 2000},
                                  {t[5], 2000},
                                  {t[6], 2000}},
                                 {inicialSempre || Anexo12::InicialEditavel(bim), true, true, false,
                                  true, false, true},
                                 {false, false, false, true, false, true, false}));
    // Needs all seven columns to have come back from Colunas, so ColunasDaSecao must give at least
    // seven indexes for a section shown this way. The column is hidden rather than left out, and
    // the positions of the others do not depend on the period.
    g.colunas[6].visivel = Anexo12::RpnpVisivel(bim);
    return g;
}

GradeTela ControleTela(const char* nome, int secao, int largura,
                       const QList<std::pair<QString, int>>& titulos)
{
    return Grade_(nome, secao, QStringLiteral("Descrição"), largura, Colunas(secao, titulos));
}

Item Titulo(const char* texto)
{
    // Index -1 marks an item without a grid; the text goes through UTF-8 because of its accents.
    return {QString::fromUtf8(texto), -1, {}, true};
}

Item G(int secao)
{
    // Sections count from 1 and positions in the grid list from 0: section 9 is grid 8.
    return {{}, secao - 1};
}

// The screen: the nine sections' grids on six tabs, each under its heading.
JanelaDemonstrativo::Tela TelaAnexo12(const Bimestre& periodo)
{
    JanelaDemonstrativo::Tela t;
    t.nomeAbas = QStringLiteral("SSTab2");
    t.conjuntos = 4;
    t.formataGrades = true;
    const QString custeadas = QStringLiteral("Despesas custeadas no exercício de referência(%1)");
    // Must stay in section order, 1 to 9, since G() and the class's loops find a grid by its
    // section number alone.
    t.grades = {
        Receita(periodo, "GridRecSaude", 1),
        Receita(periodo, "GridReceitasAdicionaisdaSaude", 2),
        Despesa(periodo, "Griddesp", 3,
                {QStringLiteral("Despesas com Saúde (Por Grupo de Natureza da Despesa)"),
                 QStringLiteral("Dotação Atualizada(e)"),
                 QStringLiteral("Despesa Emp. Até o Bimestre(f)"),
                 QStringLiteral("Percentual Emp. Até o Bimestre(e)"),
                 QStringLiteral("Despesa Liq. Até o Bimestre(g)"),
                 QStringLiteral("Percentual Liq. Até o Bimestre (g/e)x100"),
                 QStringLiteral("INSCRITAS EM RESTOS A PAGAR NÃO PROCESSADOS(e)")},
                false),
        Despesa(periodo, "GriddespPropia", 4,
                {QStringLiteral(
                     "Despesas com Sáude Computadas para Fins de Apuração do Percentual Mínimo"),
                 QStringLiteral("Dotação Atualizada"),
                 QStringLiteral("Despesa Emp. Até o Bimestre(b)"), QStringLiteral("% (h/Vf)x100"),
                 QStringLiteral("Despesa Liq. Até o Bimestre(i)"), QStringLiteral("% (i/Vg)x100"),
                 QStringLiteral("INSCRITAS EMRESTOS A PAGAR NÃO PROCESSADOS(e)")},
                false),
        Grade_("GridCalculo", 5, QStringLiteral("Descrição"), 9000,
               Colunas(5, {{QStringLiteral("Valor"), 2000}}, {false})),
        ControleTela("GridRPNIDispCaixa", 6, 3600,
                     {{QStringLiteral("Inscritos"), 1800},
                      {QStringLiteral("Cancelados / Prescritos"), 1800},
                      {QStringLiteral("Pagos"), 1800},
                      {QStringLiteral("A Pagar"), 1800},
                      {QStringLiteral("Parcela Considerada no Limite"), 2500}}),
        ControleTela("GridRPCPApliDispCaixa", 7, 5600,
                     {{QStringLiteral("Saldo Inicial"), 1500},
                      {custeadas.arg(QLatin1Char('j')), 2800},
                      {QStringLiteral("Saldo Final(Não Aplicado)"), 2200}}),
        ControleTela("GridControleValorRPercMinimoNaoCumprido", 8, 5600,
                     {{QStringLiteral("Saldo Inicial"), 1500},
                      {custeadas.arg(QLatin1Char('k')), 2800},
                      {QStringLiteral("Saldo Final(Não Aplicado)"), 2200}}),
        Despesa(periodo, "GridDespFuncao", 9,
                {QStringLiteral("Despesas com Saúde (Por subfunção)"),
                 QStringLiteral("Dotação Atualizada"),
                 QStringLiteral("Despesa Emp. Até o Bimestre(l)"),
                 QStringLiteral("Percentual Emp. % (l/total l)x 100"),
                 QStringLiteral("Despesa Liq. Até o Bimestre(g)"),
                 QStringLiteral("Percentual Liq. % (m/total m)x 100"),
                 QStringLiteral("INSCRITAS EMRESTOS A PAGAR NÃO PROCESSADOS(i)")},
                true)};
    t.abas = {
        {QStringLiteral("Receitas"),
         {Titulo("RECEITAS PARA APURAÇÃO DA APLICAÇÃO EM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE"),
          G(1)}},
        {QStringLiteral("Receitas Adicionais"),
         {Titulo("RECEITAS ADICIONAIS PARA FINANCIAMENTO DA SAÚDE"), G(2)}},
        {QStringLiteral("Despesas"),
         {Titulo("DESPESAS COM SAÚDE (Por Grupo de Natureza da Despesa)"), G(3),
          Titulo("DESPESAS COM SAÚDE NÃO COMPUTADAS PARA FINS DE APURAÇÃO DO PERCENTUAL MÍNIMO"),
          G(4)}},
        {QStringLiteral("Cálculo da Participação "),
         {G(5),
          Titulo(
              "EXECUÇÃO DE RESTOS A PAGAR NÃO PROCESSADOS INSCRITOS COM DISPONIBILIDADE DE CAIXA"),
          G(6)}},
        {QStringLiteral("Controle de Restos a Pagar"),
         {Titulo("CONTROLE DOS  RESTOS A PAGAR CANCELADOS OU PRESCRITOS PARA FINS DE APLICAÇÃO DE "
                 "DISPONIBILIDADE DE CAIXA "),
          G(7),
          Titulo(
              "CONTROLE VALOR REFERENTE AO PERCENTUAL MÍNIMO NÃO CUMPRIDO EM EXERCÍCIOS ANTERIORES "
              "PARA FINS DE APLICAÇÃO DOS RECURSOS VINCULADOS "),
          G(8)}},
        {QStringLiteral(" Despesa por Função"),
         {Titulo("DEPESAS COM SAÚDE(Por Subfunção)"), G(9)}}};
    return t;
}

} // namespace

frmAnexo12::frmAnexo12(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaDemonstrativo(
          sessaoAberta,
          {.nome = QStringLiteral("frmAnexo12"),
           .titulo =
               QStringLiteral("Anexo 12 - Demonstrativo da Receita de Impostos e das Despesas "
                              "com Saúde "),
           .legenda = QStringLiteral("ADCT. art. 77  - anexo 12"),
           .emReais = true,
           .ajuda = 10012,
           .erroGravacao = QStringLiteral("Erro ao tentar gravar os valores do Anexo 12."),
           .tamanho = {13170, 10000}},
          TelaAnexo12(sessaoAberta.periodo), pai)
{
    // Hook: a group line of the spending sections is computed, but for its
    // registered commitments; only its locked cells are grey.
    digitacaoPorCelula(2, false);
    // Indexes 2 and 3 are positions in the grid list, that is sections 3 and 4. Section 9, also a
    // spending grid, is not switched to typing by cell.
    digitacaoPorCelula(3, false);
    for (int n = 1; n <= 9; ++n)
        connect(grade(n), &Grade::aposEdicao, this,
                [this, n](int coluna) { proximaLinha(n, coluna); });
    // Rows written by someone else (an import) while the window was open are
    // shown instead of being overwritten by the next save.
    vigia([this] { return Anexo12::Assinatura(sessao().banco, sessao().periodo); });
    // Filling waits for this constructor's body, because virtual calls made while the base class
    // is being constructed would not reach the overrides below.
    PreencheGrid();
}

// Lines count from 1 here and from 0 in the list. On a computed group line the Rpnp column still
// answers true while Liquidadas answers false; on a typed line every column answers true, so
// locking the percentages is left to the column's own editavel flag. The base class's grade() is
// named explicitly because i is its index, not a section number.
bool frmAnexo12::celulaDigitada(int i, int linha, int coluna) const
{
    return JanelaDemonstrativo::grade(i)->linhas().value(linha - 1).digitada ||
           coluna == int(Col::Rpnp);
}

// Runs after each edit and moves the cursor only when the edited column is the last one to type in
// for that section. In a revenue section that is AteBimestre, as the percentage after it is
// computed; in a spending section it is Rpnp, or Liquidadas in periods when Rpnp is hidden.
void frmAnexo12::proximaLinha(int n, int coluna)
{
    GradeDemonstrativo* g = grade(n);
    int fim;
    // A control grid has no computed column, so its last column ends the line. The revenue
    // sections are recognised by having exactly four value columns; giving another section four
    // would make it end at AteBimestre.
    if (Controle(n))
        fim = g->quantidadeColunas() - 1;
    else if (Anexo12::ColunasDaSecao(n).size() == 4)
        fim = int(ColR::AteBimestre);
    else
        fim = Anexo12::RpnpVisivel(sessao().periodo) ? int(Col::Rpnp) : int(Col::Liquidadas);
    if (coluna != fim) return;
    // On to the first amount of the next typed line.
    for (int l = g->linhaAtual() + 1; l <= g->linhas().size(); ++l)
        if (g->linhas().at(l - 1).digitada) {
            g->defineCelulaAtual(l, g->primeiro());
            return;
        }
}

Anexo12::Dados frmAnexo12::dados()
{
    Anexo12::Dados d;
    d.movimento = valores(0);
    // ControleDe gives a reference into d, so the assignment fills the control table of section n;
    // n - 5 is the set number given in Grade_.
    for (int n = 6; n <= 8; ++n)
        Anexo12::ControleDe(d, n) = valores(n - 5);
    return d;
}

// The inverse of dados(). It replaces all four sets at once, so d has to be complete: a part left
// empty would wipe what the window holds.
void frmAnexo12::defineDados(const Anexo12::Dados& d)
{
    valores(0) = d.movimento;
    for (int n = 6; n <= 8; ++n)
        valores(n - 5) = Anexo12::ControleDe(d, n);
}

void frmAnexo12::totaliza()
{
    const Sessao s = sessao();
    // The sums run on a copy. If the step reports failure, the early return leaves the window's
    // values as they were instead of half totalled.
    Anexo12::Dados d = dados();
    if (!PassoDaEdicao(QStringLiteral("Erro ao tentar somar valores. "),
                       [&] { Anexo12::Totaliza(d, s.codigoOrgao, s.periodo); }))
        return;
    defineDados(d);
}

void frmAnexo12::carregaDados()
{
    const Sessao s = sessao();
    Ampulheta espera;
    const QList<LinhaCatalogo> catalogo =
        CarregaCatalogo(s.banco, Anexo12::Catalogo(s.codigoOrgao), QStringLiteral("grupo"),
                        QStringLiteral("tipocampo"));
    // The amounts are in place before the lines are defined, so the grids receive their lines with
    // the new values already behind them.
    defineDados(Anexo12::Carrega(s.banco, s.codigoOrgao, s.periodo));
    for (int n = 1; n <= 9; ++n) {
        QList<LinhaDemonstrativo> linhas;
        if (Controle(n)) {
            // The last line of a control table is its total.
            for (int l = 1; l <= Anexo12::LinhasControle; ++l)
                linhas << LinhaDemonstrativo{.campo = l,
                                             .descricao =
                                                 Anexo12::Controle(n, s.municipal()).descricao(l),
                                             .digitada = l != Anexo12::LinhasControle};
        } else {
            // Group lines are computed; so is every line of the participation (section 5).
            const int tipo = n == 9 ? 6 : n;
            // The catalogue numbers its types differently from the screen: section 9 takes type 6,
            // while sections 1 to 5 use their own number. Control sections never get here, so type
            // 6 cannot be confused with section 6.
            for (const LinhaCatalogo& c : catalogo)
                if (c.tipo == tipo)
                    linhas << LinhaDemonstrativo{
                        .campo = c.campo, .descricao = c.descricao, .digitada = !c.grupo && n != 5};
        }
        grade(n)->defineLinhas(linhas);
    }
    abas()->setCurrentIndex(0);
}

bool frmAnexo12::gravaDados()
{
    const Sessao s = sessao();
    // No status is checked, so a failed save can only leave as an exception, in which case neither
    // the call to somavalor() nor the return of true is reached.
    Anexo12::Grava(s.banco, s.codigoOrgao, s.periodo, dados());
    somavalor();
    return true;
}
