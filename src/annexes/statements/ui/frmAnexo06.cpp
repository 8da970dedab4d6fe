/*
 * Describes a three-tab screen as data, hands it to the base window and adds a target box under
 * the third grid and a button that removes repeated catalogue lines. The load fills one shared set
 * of values, gives the grids their lines and asks for a recomputation; the totals run in place on
 * that set, and the words of the result line are taken from them. The save writes the same set
 * together with the target, which lives in its own box.
 */
#include "frmAnexo06.h"

#include "platform/Bimestre.h"
#include "platform/Mensagens.h"
#include "platform/Valores.h"
#include "platform/ui/Formulario.h"
#include "shell/Ajuda.h"
#include "shell/DadosOrgao.h"
#include "shell/Programa.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Anexo06;

namespace {

const QString Ano = QString::number(AnoExercicio);
const QString Anterior = QString::number(AnoAnterior);

// Builds the six amount columns that the spending and result grids share; the caller puts its
// budget column in front and picks the width. The flag on the two restos a pagar columns is true
// in period 6 alone: period 5 gives false, period 6 gives true.
QList<ColunaDemonstrativo> ColunasDespesa(const Bimestre& periodo, int largura)
{
    const bool bim06 = periodo.numero() == 6;
    return {{QStringLiteral("Desp.Emp. até o Bim. ") + Ano, DEExercicio, largura},
            {QStringLiteral("Desp.Emp. até o Bim. ") + Anterior, DEExercicioAnt, largura},
            {QStringLiteral("Desp.Liq. até o Bimestre") + Ano, DLExercicio, largura},
            {QStringLiteral("Desp.Liq. até o Bimestre ") + Anterior, DLExercicioAnt, largura},
            {QStringLiteral("Inscritas em Restos a Pagar em ") + Ano, IRPExercicio, largura, bim06},
            {QStringLiteral("Inscritas em Restos a Pagar em ") + Anterior, IRPExercicioAnt, largura,
             bim06}};
}

using Item = JanelaDemonstrativo::Item;

// The screen: revenue, spending and result, a grid a tab, all over one set of values.
JanelaDemonstrativo::Tela TelaAnexo06(const Bimestre& periodo)
{
    QList<ColunaDemonstrativo> despesa{
        {QStringLiteral("Dotação. Atualizada "), DotacaoAtualizada, 1500}};
    despesa << ColunasDespesa(periodo, 2000);
    QList<ColunaDemonstrativo> resultado{
        {QStringLiteral("Dotação Atualizada "), DotacaoAtualizada, 3000, true, false}};
    resultado << ColunasDespesa(periodo, 3000);
    const QString descricao = QStringLiteral("Descrição");
    JanelaDemonstrativo::Tela t;
    t.nomeAbas = QStringLiteral("SSTAB1");
    // The position in this list is the grid's number: 0 revenue, 1 spending, 2 result. The tabs
    // below, the grade() calls, and widget(2) and pagina(2) in the constructor follow it, so a
    // grid or tab inserted in front means renumbering them.
    t.grades = {
        {QStringLiteral("grid"),
         descricao,
         4000,
         {{QStringLiteral("Previsão Atualizada "), DotacaoAtualizada, 3000},
          {QStringLiteral("Receita Realizada até o Bimestre ") + Ano, ReceitaExercicio, 3000},
          {QStringLiteral("Receita Realizada até o Bimestre ") + Anterior, ReceitaExercicioAnt,
           3000}}},
        {QStringLiteral("Griddesp"), descricao, 4500, despesa},
        {QStringLiteral("GridResultado"), descricao, 4000, resultado}};
    t.abas = {{QStringLiteral("Receitas Fiscais "), {Item{{}, 0}}},
              {QStringLiteral("Despesas  Fiscais "), {Item{{}, 1}}},
              {QStringLiteral("Resultado Primário"), {Item{{}, 2}}}};
    return t;
}

} // namespace

frmAnexo06::frmAnexo06(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaDemonstrativo(
          sessaoAberta,
          {.nome = QStringLiteral("frmAnexo06"),
           .titulo = QStringLiteral("Anexo 06 - Demonstrativo do Resultado Primário"),
           .legenda = QStringLiteral("LRF, art. 53, inciso III c/c Resolução ZEL/QZ n° 012/2007, "
                                     "art. 4°, inciso III"),
           .emReais = true,
           .ajuda = 10006,
           .erroCarga = QStringLiteral("Erro ao carregar formulário."),
           .tabelas = {Anexo06::Tabela().tabela},
           .tamanho = {14000, 8400}},
          TelaAnexo06(sessaoAberta.periodo), pai)
{
    // Hook: the fiscal target is a box under the result grid.
    QWidget* aba = abas()->widget(2);
    auto* meta = new QGridLayout;
    meta->addWidget(new QLabel(QStringLiteral("DESCRIMINAÇÃO DA META FISCAL"), aba), 0, 0);
    meta->addWidget(new QLabel(QStringLiteral("VALOR CORRENTE"), aba), 0, 1);
    auto* legendaMeta =
        new QLabel(QStringLiteral("META DE RESULTADO PRIMÁRIO FIXADA NO ANEXO DE METAS FISCAIS DA "
                                  "LDO P/ O EXERCICIO DE REFERÊNCIA"),
                   aba);
    legendaMeta->setWordWrap(true);
    meta->addWidget(legendaMeta, 1, 0);
    m_meta = CaixaNomeada(aba, QStringLiteral("txt43"), 20);
    m_meta->setAlignment(Qt::AlignRight);
    m_meta->setText(QStringLiteral("0,00"));
    // Locked at zero until carregaDados() sets the text and lets MetaEditavel() decide, by period
    // and menu type, whether the box can be typed in.
    m_meta->setEnabled(false);
    // The target may be a deficit: the minus sign is kept.
    AplicaCaixaValor(*m_meta);
    meta->addWidget(m_meta, 1, 1);
    meta->setColumnStretch(0, 1);
    pagina(2)->addLayout(meta);

    QPushButton* duplicados =
        Botao(this, QStringLiteral("Command1"), QStringLiteral("Excluir Campos Duplicados"));
    botoes()->addWidget(duplicados);
    observa({m_meta});
    connect(duplicados, &QPushButton::clicked, this, &frmAnexo06::ExcluirCamposDuplicados);
    // Comes last because carregaDados() writes to m_meta. A virtual call made from the base
    // constructor would not reach this class's overrides, so the filling has to start from this
    // body.
    PreencheGrid();
}

void frmAnexo06::carregaDados()
{
    const Sessao s = sessao();
    const QString tipoMenu = RetornaTipoMenu(s);
    Dados d = Carrega(s.banco, s.periodo, tipoMenu);
    valores() = d.valores;
    grade(0)->defineLinhas(d.receita);
    grade(1)->defineLinhas(d.despesa);
    grade(2)->defineLinhas(d.resultado);
    m_meta->setText(FormataValor(d.meta));
    m_meta->setEnabled(MetaEditavel(s.periodo, tipoMenu));
    // Runs after the grids have their lines, since the text that totaliza() writes goes into rows
    // of the third grid.
    somavalor();
}

void frmAnexo06::totaliza()
{
    // Totals come first: PalavrasResultado() reads the values they leave, and run before them it
    // would word the previous result.
    Totaliza(valores());
    // Hook: the result line shows words, line 42 a dash.
    const QHash<int, QString> palavras = PalavrasResultado(valores());
    for (auto it = palavras.constBegin(); it != palavras.constEnd(); ++it)
        grade(2)->defineTexto(LinhaResultado, it.key(), it.value());
    grade(2)->defineTexto(Linha42, DotacaoAtualizada, QStringLiteral("-"));
}

bool frmAnexo06::gravaDados()
{
    const Sessao s = sessao();
    // Text that LeValor() cannot turn into an amount is saved as a zero target and does not stop
    // the save.
    const Moeda meta = LeValor(m_meta->text()).value_or(Moeda());
    Grava(s.banco, s.periodo, valores(), meta);
    somavalor();
    return true;
}

// Counts first, so that with no repetition the user gets a message and no question, and deletes on
// a yes; another answer leaves the catalogue as it was. The open grids are not reloaded, which is
// why the closing message speaks of the next opening.
void frmAnexo06::ExcluirCamposDuplicados()
{
    try {
        const int n = ContaCamposDuplicados(sessao().banco);
        if (n == 0) {
            MostraMensagem(QStringLiteral("Não há campos duplicados no catálogo do Anexo 06."));
            return;
        }
        if (MsgBox(QStringLiteral(
                       "Há %1 linha(s) repetida(s) no catálogo do Anexo 06 (mesmo campo e mesma "
                       "descrição). Deseja excluir as repetições?")
                       .arg(n),
                   Botoes::SimNao, Icone::Pergunta) != Resposta::Sim)
            return;
        ExcluiCamposDuplicados(sessao().banco);
        MostraMensagem(QStringLiteral(
            "Campos duplicados excluídos. A correção vale na próxima abertura do anexo."));
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar excluir campos duplicados."));
    }
}
