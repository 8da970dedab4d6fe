/*
 * Shows and edits the education statement of the open period in a tabbed window with one grid per
 * section of the form. The screen builders pair captions and widths with the form's sections by
 * position, and the base window receives the result. Loading takes the period through Carrega and
 * the form's sums into valores() and m_secoes, which feed the grids; saving passes a copy of both
 * to Grava. The municipal and state windows share this behaviour and differ in form, captions and
 * tabs, plus one hidden button.
 */
#include "frmAnexo11_mun.h"

#include "annexes/annex11/Anexo11Estadual.h"
#include "annexes/annex11/Anexo11Municipal.h"
#include "annexes/frames/ui/EdicaoNoLimite.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"
#include "shell/ui/RegistroJanelas.h"

#include <QPushButton>

using namespace Anexo11;

namespace {

// A value column of a section, in its layout's order.
struct Coluna
{
    QString titulo{};
    int largura = 1500;
    // Becomes the column's tamanhoMaximo; the initial amounts lower it to 10.
    int maximo = 15;
    bool agrupa = true; // "#,##0.00"; false: "0.00"
};
// The line caption and the value columns of a section's grid.
struct GradeTela
{
    QString descricao{};
    int largura = 4000;
    QList<Coluna> colunas{};
};
using Item = JanelaDemonstrativo::Item;

// The four columns stand in the order of the revenue layout's values, since TelaAnexo11 matches
// titles to values by position. The defaults suit the additional and FUNDEB revenue; the tax
// sections pass their own widths.
GradeTela Receita(const QString& descricao, int larguraAtualizada = 1750,
                  int larguraRealizada = 1700,
                  const QString& realizada = QStringLiteral("Receita Reali. Até o Bimestre(b)"),
                  const QString& percentual = QStringLiteral("% (c)=(b/a)x100"), int largura = 4000)
{
    return {descricao,
            largura,
            {{QStringLiteral("Previsão Inicial"), 1500, 10},
             {QStringLiteral("Previsão Atualizada(a)"), larguraAtualizada},
             {realizada, larguraRealizada},
             {percentual, 1300, 15, false}}};
}

GradeTela Acoes(const QString& descricao)
{
    return Receita(descricao, 1750, 1800, QStringLiteral("Receita Realizada Até o Bimestre(b)"),
                   QStringLiteral(" % c=(b/a)*100"), 4500);
}

// The spending grids: a, the "Até o" of (e) and (g); b, the blank after "%" of (f) and (h).
GradeTela Despesa(const QString& descricao, bool fundeb, bool ateO, int larguraRpnp)
{
    const QString ate = ateO ? QStringLiteral("Até o Bimestre") : QStringLiteral("Até Bimestre");
    // fundeb is tested before ateO, so the FUNDEB grid gets its own percentage titles whatever
    // ateO says; ateO still decides the wording of the (e) and (g) amounts.
    const QString emp = fundeb ? QStringLiteral("% Despesa  Emp. (f)=(e/d)x100")
                        : ateO ? QStringLiteral("Despesa  Emp. % (f)=(e/d)x100")
                               : QStringLiteral("Despesa Emp. % (f)=(e/d)x100");
    const QString liq = fundeb ? QStringLiteral("% Despesa  Liq. (h)=(g/d)x100 ")
                        : ateO ? QStringLiteral("Despesa  Liq. % (h)=(g/d)x100")
                               : QStringLiteral("Despesa Liq. % (h)=(g/d)x100");
    return {descricao,
            4000,
            {{QStringLiteral("Dotação Inicial"), 1500, 10},
             {QStringLiteral("Dotação Atualizada(d)")},
             {QStringLiteral("Despesa  Emp. %1(e)").arg(ate)},
             {emp},
             {QStringLiteral("Despesa  Liq. %1(g)").arg(ate)},
             {liq},
             {QStringLiteral("INSCRITAS EM RESTOS A PAGAR NÃO PROCESSADOS(i)"), larguraRpnp}}};
}

GradeTela Valor(const QString& descricao, int largura = 1500)
{
    return {descricao, 9000, {{QStringLiteral("VALOR"), largura}}};
}

GradeTela Restos()
{
    return {QStringLiteral(
                "Restos a Pagar Inscritos com Disponibilidade Financeira de Recursos de Impostos "
                "Vinculados ao Ensino"),
            7650,
            {{QStringLiteral("Saldo até o Bimestre"), 1600},
             {QStringLiteral("Cancelado em %1 (j)").arg(2016), 1700}}};
}

// An item of text alone: -1 stands where a grid item, made by G, has its section number.
Item Rotulo(const char* nome, const QString& texto)
{
    return {texto, -1, QString::fromLatin1(nome)};
}

Item G(int secao)
{
    return {{}, secao};
}

const QString TextoLabel1 = QStringLiteral("RECEITAS ADICIONAIS PARA FINANCIAMENTO DO ENSINO");
const QString TextoLabel2 = QStringLiteral("RECEITAS DO FUNDEB");
const QString TextoLabel3 = QStringLiteral("RECEITAS DO ENSINO");
const QString TextoLabel4 = QStringLiteral("OUTRAS INFORMAÇÕES PARA CONTROLE");
const QString TextoLabel5 =
    QStringLiteral("MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO – DESPESAS CUSTEADAS COM A RECEITA "
                   "RESULTANTE DE IMPOSTOS E RECURSOS DO FUNDEB");
const QString TextoLabel6 =
    QStringLiteral("DESPESAS COM AÇÕES TÍPICAS DE MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO");

// The two revenue tabs share their caption: the tip tells them apart.
const QString DicaReceitas = QStringLiteral("Receitas do ensino");
const QString DicaAdicionais =
    QStringLiteral("Receitas adicionais para financiamento do ensino e receitas do FUNDEB");

// The sections after the revenue, the same in both forms; s is the first of them.
QList<GradeTela> Seguintes()
{
    // Ten grids in section order. AbasSeguintes places them as s to s + 9, so a grid added or
    // moved here needs the same change there.
    return {
        Despesa(QStringLiteral("DESPESAS DO FUNDEB"), true, true, 3000),
        Valor(QStringLiteral("DEDUÇÕES PARA FINS DE LIMITE DO FUNDEB")),
        Valor(QStringLiteral("INDICADORES DO FUNDEB")),
        Valor(QStringLiteral("CONTROLE DA UTILIZAÇÃO DE RECURSOS NO EXERCÍCIO SUBSEQUENTE")),
        Acoes(QStringLiteral("RECEITAS COM AÇÕES TÍPICAS DE MDE")),
        Despesa(QStringLiteral("Despesas Com Ações Tipicas de MDE"), false, true, 1500),
        Valor(QStringLiteral("DEDUÇÕES CONSIDERADAS PARA FINS DE LIMITE CONSTITUCIONAL")),
        Despesa(
            QStringLiteral(
                "Outras Despesas Custeadas com Receitas Adicionais para Financiamento do Ensino"),
            false, false, 1500),
        Restos(),
        Valor(QStringLiteral("Fluxo Financeiro dos Recursos do FUNDEB"), 1600)};
}

// The tabs from the third on; s is the section of the FUNDEB spending.
QList<JanelaDemonstrativo::Aba> AbasSeguintes(int s)
{
    // With s = 3 these tabs cover the municipal sections 3 to 12, with s = 4 the state sections 4
    // to 13.
    return {{QStringLiteral("Despesas do Fundeb"), {G(s), G(s + 1), G(s + 2), G(s + 3)}},
            {QStringLiteral("Calculo do MDE"),
             {Rotulo("Label5", TextoLabel5), G(s + 4), Rotulo("Label6", TextoLabel6), G(s + 5)}},
            {QStringLiteral("Deduções/Adições"), {G(s + 6)}},
            {QStringLiteral("Outras Informações"),
             {Rotulo("Label4", TextoLabel4), G(s + 7), G(s + 8), G(s + 9)}}};
}

Contexto ContextoDe(const Sessao& s)
{
    Contexto c;
    c.periodo = s.periodo;
    c.codigo = s.codigoOrgao.trimmed();
    // A failed lookup of the sphere must not keep the window from opening or loading, so the
    // exception ends here.
    try {
        c.esfera = RetornaEsfera(s);
    } catch (...) {
        c.esfera.clear(); // read as "not the state", as an empty answer is
    }
    return c;
}

// The statement screen of a form: its sections' grids (as the layouts say which
// values each shows) and its tabs.
JanelaDemonstrativo::Tela TelaAnexo11(const Sessao& sessao, const Forma& forma,
                                      const QList<GradeTela>& grades,
                                      const QList<JanelaDemonstrativo::Aba>& abas)
{
    const Contexto ctx = ContextoDe(sessao);
    JanelaDemonstrativo::Tela t;
    t.abas = abas;
    t.rolagem = true;
    t.formataGrades = true;
    for (int i = 0; i < forma.secoes.size(); ++i) {
        const Secao& s = forma.secoes[i];
        // value() is used instead of an index, here and for the columns, so a section or column
        // without an entry gets the default texts and widths and not an access out of range.
        const GradeTela g = grades.value(i);
        // The line texts are long: wider than the design's 4000 twips so that they read.
        JanelaDemonstrativo::GradeTela d;
        d.nome = s.grade;
        d.descricao = g.descricao;
        // Captions of 4000 and 4500 both become 5500; the wider ones, 7650 and 9000, stay as they
        // are.
        d.larguraDescricao = std::max(g.largura, 5500);
        const QList<int> valores = ValoresDoLeiaute(s.leiaute);
        for (int k = 0; k < valores.size(); ++k) {
            const Coluna c = g.colunas.value(k);
            // Percentages are calculated in whatever section they appear, and a section flagged
            // calculada is so as a whole; such columns are both locked and grey.
            const bool calculada = EPercentual(valores[k]) || s.calculada;
            // The unprocessed commitments are reported in the last bimester only.
            d.colunas << ColunaDemonstrativo{.titulo = c.titulo,
                                             .indice = valores[k],
                                             .largura = c.largura,
                                             .visivel = valores[k] != Rpnp || ctx.sextoPeriodo(),
                                             .editavel = !calculada,
                                             .tamanhoMaximo = c.maximo,
                                             .percentual = EPercentual(valores[k]),
                                             .agrupa = c.agrupa,
                                             .cinza = calculada};
        }
        d.campo = QStringLiteral("grupo");
        d.campoFinal = QStringLiteral("campo");
        // A section of 3 lines asks for at least 3 rows and has weight 4; one of 26 lines asks for
        // 5 rows and has weight 27, so longer sections get more of the tab.
        d.linhasMinimas = std::min(5, s.ultimo - s.primeiro + 1);
        d.peso = std::max(2, s.ultimo - s.primeiro + 2);
        t.grades << d;
    }
    return t;
}

JanelaDemonstrativo::Tela TelaMunicipal(const Sessao& sessao)
{
    // The order must be that of the sections in Anexo11Municipal::Forma(), with the three revenue
    // grids first.
    QList<GradeTela> grades{
        Receita(QStringLiteral("RECEITAS RESULTANTES DE IMPOSTOS"), 1700, 2000),
        Receita(QStringLiteral("Receitas Adicionais para Financiamento do Ensino")),
        Receita(QStringLiteral("Receitas"))};
    grades += Seguintes();
    QList<JanelaDemonstrativo::Aba> abas{
        {QStringLiteral("Receitas"), {Rotulo("Label3", TextoLabel3), G(0)}, DicaReceitas},
        {QStringLiteral("Receitas"),
         {Rotulo("Label1", TextoLabel1), G(1), Rotulo("Label2", TextoLabel2), G(2)},
         DicaAdicionais}};
    abas += AbasSeguintes(3);
    return TelaAnexo11(sessao, Anexo11Municipal::Forma(), grades, abas);
}

JanelaDemonstrativo::Tela TelaEstadual(const Sessao& sessao)
{
    // The state form has one more revenue section, the deductions of transfers at index 1, so the
    // shared sections begin at 4 and not at 3.
    QList<GradeTela> grades{
        Receita(
            QStringLiteral("Receitas Resultantes de Impostos(caput do art. 212 da Constituição)"),
            1700, 2000),
        Receita(QStringLiteral("Deduções de Transferências Constitucionais"), 1700, 2000),
        Receita(QStringLiteral("Receitas Adicionais para Financiamento do Ensino")),
        Receita(QStringLiteral("Receitas"))};
    grades += Seguintes();
    QList<JanelaDemonstrativo::Aba> abas{
        {QStringLiteral("Receitas"), {Rotulo("Label3", TextoLabel3), G(0), G(1)}, DicaReceitas},
        {QStringLiteral("Receitas"),
         {Rotulo("Label1", TextoLabel1), G(2), Rotulo("Label2", TextoLabel2), G(3)},
         DicaAdicionais}};
    abas += AbasSeguintes(4);
    return TelaAnexo11(sessao, Anexo11Estadual::Forma(), grades, abas);
}

} // namespace

// The base class is given the finished screen first, because the body already asks it for the
// grids by section index.
frmAnexo11::frmAnexo11(const Sessao& sessaoAberta, const Forma& forma, const QString& nome,
                       const Tela& tela, QWidget* pai)
    : JanelaDemonstrativo(
          sessaoAberta,
          {.nome = nome,
           .titulo = QStringLiteral("Anexo 11 - Demonstrativo das Receitas e Despesas com MDE"),
           .legenda = QStringLiteral("LEI 9.394/96, Art. 72 - Anexo 11"),
           .emReais = true,
           .ajuda = 10011,
           .tamanho = {12375, 8325},
           .nomeLegenda = QStringLiteral("lblAllAnexo11"),
           .nomeEmReais = QStringLiteral("lblAllRS")},
          tela, pai),
      m_forma(forma), m_ctx(ContextoDe(sessaoAberta))
{
    // Rows an import stored while the window is open are read as it is brought forward.
    vigia([this] { return Assinatura(sessao().banco, m_ctx.periodo); });
    for (int i = 0; i < forma.secoes.size(); ++i) {
        GradeDemonstrativo* g = grade(i);
        digitacaoPorCelula(i);
        // A year-to-date figure beyond the currency's range refuses the amount typed.
        AposEdicaoNoLimite(*g, this, [this, g, i](int coluna) {
            // Columns count as the grid counts them: an edit in the first two, or in a section not
            // flagged acumulado, leaves the running total alone.
            if (coluna > 2 && m_forma.secoes[i].acumulado) mostraAcumulado(g);
            const Celula p =
                Proxima(m_forma, m_ctx, i, g->linhaAtual(), coluna, g->quantidadeLinhas());
            // A line of 0 or less means that there is no next cell, and the cursor stays where it
            // is.
            if (p.linha > 0) g->defineCelulaAtual(p.linha, p.coluna);
        });
    }
    // Comes after the loop, once the grids have their edit handling. A virtual method called
    // during this constructor resolves to frmAnexo11's version, so an override added in one of the
    // two derived windows would take no part in this first load.
    PreencheGrid();
}

// The column flags set in TelaAnexo11 hold for a whole column; this decides for the single cell,
// from the form, the period and the lines loaded.
bool frmAnexo11::celulaDigitada(int grade, int linha, int coluna) const
{
    return Editavel(m_forma, m_ctx, grade, linha, coluna, m_secoes);
}

// Shows the year-to-date amount of the current line in its percentage cell, leaving the typed
// amount as it is. If 300.00 is typed and ateobimestreA11 gives 1,200.00 for the line, the cell
// shows 1,500.00.
void frmAnexo11::mostraAcumulado(GradeDemonstrativo* g)
{
    const int ate = g->colunaDoIndice(AteBimestre);
    const int percentual = g->colunaDoIndice(Percentual);
    const int linha = g->linhaAtual();
    // A column answer of 0 is taken as not in this grid. The current line counts from 1 while
    // linhas() counts from 0, hence the linha - 1 below.
    if (ate == 0 || percentual == 0 || linha < 1 || linha > g->linhas().size()) return;
    Moeda total = g->valor(ate).value<Moeda>();
    // In the first period the typed amount is already the total, so the database is not asked.
    if (!m_ctx.primeiroPeriodo())
        PassoDaEdicao(QStringLiteral("Erro ao formatar valor."), [&] {
            total = total +
                    ateobimestreA11(sessao().banco, m_ctx.periodo, g->linhas().at(linha - 1).campo);
        });
    g->defineValorCalculado(percentual, QVariant::fromValue(total));
}

void frmAnexo11::mostraSecoes()
{
    // With m_secoes just reset, value(i) gives an empty list, and that is how carregaDados empties
    // the grids through this same method.
    for (int i = 0; i < m_forma.secoes.size(); ++i) {
        QList<LinhaDemonstrativo> linhas;
        for (const LinhaAnexo11& l : m_secoes.linhas.value(i))
            linhas << LinhaDemonstrativo{
                .campo = l.campo, .descricao = l.descricao, .digitada = l.grupo};
        grade(i)->defineLinhas(linhas);
    }
}

void frmAnexo11::carregaDados()
{
    // Taken afresh at each load, so a period or body changed in the session since the last one is
    // what gets read; editing, saving and the watch on stored rows then use the same context.
    m_ctx = ContextoDe(sessao());
    // A failed load leaves the grids empty, not showing the values it replaced.
    m_secoes = {};
    valores().clear();
    mostraSecoes();
    Dados d = Carrega(sessao().banco, m_forma, m_ctx);
    // Sums before the values are handed over, so the totals are in place when the lines are shown
    // again at the end.
    m_forma.somaValores(d.valores);
    valores() = d.valores;
    m_secoes.linhas = d.linhas;
    mostraSecoes();
}

bool frmAnexo11::gravaDados()
{
    // A copy: if Grava throws, valores() still holds what was on the screen.
    Dados d{m_secoes.linhas, valores()};
    Grava(sessao().banco, m_forma, m_ctx, d);
    // The amounts are taken back from d so that a change made to them while saving also reaches
    // the window, and the totals are then summed from those amounts.
    valores() = d.valores;
    somavalor();
    return true;
}

frmAnexo11_mun::frmAnexo11_mun(const Sessao& sessaoAberta, QWidget* pai)
    : frmAnexo11(sessaoAberta, Anexo11Municipal::Forma(), QStringLiteral("frmAnexo11_mun"),
                 TelaMunicipal(sessaoAberta), pai)
{
    // A maintenance command of the catalogue, kept on the window but never shown.
    QPushButton* duplicados =
        Botao(this, QStringLiteral("Command1"), QStringLiteral("Excluir Campos Duplicados"));
    duplicados->hide();
    connect(duplicados, &QPushButton::clicked, this, [this] {
        // Qt does not support exceptions leaving a slot, so a failure of the removal is reported
        // here. The number of lines removed is not shown.
        try {
            Anexo11Municipal::ExcluiCamposDuplicados(sessao().banco);
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro ao tentar excluir campos duplicados."), e);
        }
    });
}

// Adds no control of its own: the form, the name and the screen are the whole difference from the
// base.
frmAnexo11_Gov::frmAnexo11_Gov(const Sessao& sessaoAberta, QWidget* pai)
    : frmAnexo11(sessaoAberta, Anexo11Estadual::Forma(), QStringLiteral("frmAnexo11_Gov"),
                 TelaEstadual(sessaoAberta), pai)
{
}

void RegistraJanelasAnexo11()
{
    // These names are the keys by which the menu entry and the import's janelaAposSucesso refer to
    // the windows, so a renaming has to reach them as well.
    RegistraJanela(QStringLiteral("frmAnexo11_mun"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo11_mun(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo11_Gov"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo11_Gov(s, p); });
}

// The build's list of annex folders calls this one.
void RegistraJanelas_annex11()
{
    RegistraJanelasAnexo11();
}
