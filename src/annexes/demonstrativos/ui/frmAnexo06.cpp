/*
 * Shows receipts, expenses and the primary result in three grids that share m_valores, with one
 * fiscal target kept apart in a text box. The load fills the values, gives each grid its rows and
 * sets the target; it ends in somavalor, which recomputes the totals, puts the texts into the
 * result grid and redraws. An edit in a grid runs somavalor too, so the three tabs agree. The save
 * hands Grava the values and the target read from its box.
 */
#include "frmAnexo06.h"

#include "GradeDemonstrativo.h"
#include "platform/Mensagens.h"
#include "platform/Valores.h"
#include "platform/ui/FiltroTecla.h"
#include "platform/ui/Formulario.h"
#include "shell/Ajuda.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"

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

QList<ColunaDemonstrativo> ColunasDespesa(int largura)
{
    // For "999906" the bimester is "06"; in the others the flag of the last two columns is off.
    const bool bim06 = Estado().BimReferenciaAtual.mid(4, 2) == QLatin1String("06");
    return {{QStringLiteral("Desp.Emp. até o Bim. ") + Ano, DEExercicio, largura},
            {QStringLiteral("Desp.Emp. até o Bim. ") + Anterior, DEExercicioAnt, largura},
            {QStringLiteral("Desp.Liq. até o Bimestre") + Ano, DLExercicio, largura},
            {QStringLiteral("Desp.Liq. até o Bimestre ") + Anterior, DLExercicioAnt, largura},
            {QStringLiteral("Inscritas em Restos a Pagar em ") + Ano, IRPExercicio, largura, bim06},
            {QStringLiteral("Inscritas em Restos a Pagar em ") + Anterior, IRPExercicioAnt, largura, bim06}};
}

// The grid gets the address of the values, not a copy: what is typed in one grid is there for the
// others.
GradeDemonstrativo* NovaGrade(ValoresLinhas* v, QWidget* pai, const QString& nome, int larguraDescricao,
                              const QList<ColunaDemonstrativo>& colunas)
{
    auto* g = new GradeDemonstrativo(v, pai);
    g->setObjectName(nome);
    g->defineColunas({.titulo = QStringLiteral("Campo"), .largura = 0},
                     {.titulo = QStringLiteral("Descrição"), .largura = larguraDescricao}, colunas);
    return g;
}

} // namespace

frmAnexo06::frmAnexo06(QWidget* pai)
    : JanelaAnexo({.nome = QStringLiteral("frmAnexo06"),
                   .titulo = QStringLiteral("Anexo 06 - Demonstrativo do Resultado Primário"),
                   .legenda = QStringLiteral("LRF, art. 53, inciso III c/c Resolução ZEL/QZ n° 012/2007, art. 4°, "
                                             "inciso III"),
                   .emReais = true,
                   .ajuda = 10006,
                   .erroCarga = QStringLiteral("Erro ao carregar formulário."),
                   .tabelas = {Anexo06::Tabela().tabela},
                   .tamanho = {14000, 8400}},
                  pai)
{
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("SSTAB1"));

    m_receita = NovaGrade(&m_valores, m_abas, QStringLiteral("grid"), 4000,
                          {{QStringLiteral("Previsão Atualizada "), DotacaoAtualizada, 3000},
                           {QStringLiteral("Receita Realizada até o Bimestre ") + Ano, ReceitaExercicio, 3000},
                           {QStringLiteral("Receita Realizada até o Bimestre ") + Anterior, ReceitaExercicioAnt,
                            3000}});
    // The expense and result grids share the columns of ColunasDespesa and differ in the first
    // one, which is closed to typing in the result.
    QList<ColunaDemonstrativo> despesa{{QStringLiteral("Dotação. Atualizada "), DotacaoAtualizada, 1500}};
    despesa << ColunasDespesa(2000);
    m_despesa = NovaGrade(&m_valores, m_abas, QStringLiteral("Griddesp"), 4500, despesa);
    QList<ColunaDemonstrativo> resultado{{QStringLiteral("Dotação Atualizada "), DotacaoAtualizada, 3000, true, false}};
    resultado << ColunasDespesa(3000);

    auto* abaResultado = new QWidget(m_abas);
    m_resultado = NovaGrade(&m_valores, abaResultado, QStringLiteral("GridResultado"), 4000, resultado);
    auto* meta = new QGridLayout;
    meta->addWidget(new QLabel(QStringLiteral("DESCRIMINAÇÃO DA META FISCAL"), abaResultado), 0, 0);
    meta->addWidget(new QLabel(QStringLiteral("VALOR CORRENTE"), abaResultado), 0, 1);
    auto* legendaMeta = new QLabel(QStringLiteral("META DE RESULTADO PRIMÁRIO FIXADA NO ANEXO DE METAS FISCAIS DA "
                                                  "LDO P/ O EXERCICIO DE REFERÊNCIA"),
                                   abaResultado);
    legendaMeta->setWordWrap(true);
    meta->addWidget(legendaMeta, 1, 0);
    m_meta = CaixaNomeada(abaResultado, QStringLiteral("txt43"), 20);
    m_meta->setAlignment(Qt::AlignRight);
    m_meta->setText(QStringLiteral("0,00"));
    // Starts locked, so that no target can be typed before carregaDados has asked MetaEditavel.
    m_meta->setEnabled(false);
    // The target may be a deficit: the minus sign is kept.
    InstalaFiltroTecla(*m_meta, [](int codigo, EstadoTexto&) {
        FiltraTeclaValor(codigo);
        return codigo;
    });
    meta->addWidget(m_meta, 1, 1);
    meta->setColumnStretch(0, 1);
    auto* lr = new QVBoxLayout(abaResultado);
    lr->addWidget(m_resultado, 1);
    lr->addLayout(meta);

    m_abas->addTab(m_receita, QStringLiteral("Receitas Fiscais "));
    m_abas->addTab(m_despesa, QStringLiteral("Despesas  Fiscais "));
    m_abas->addTab(abaResultado, QStringLiteral("Resultado Primário"));

    QPushButton* duplicados = Botao(this, QStringLiteral("Command1"), QStringLiteral("Excluir Campos Duplicados"));
    botoes()->addWidget(duplicados);
    corpo()->addWidget(m_abas);

    for (GradeDemonstrativo* g : {m_receita, m_despesa, m_resultado}) {
        connect(g, &GradeDemonstrativo::alterado, this, &frmAnexo06::somavalor);
        observa(g);
    }
    // The target is no cell of a grid, so it has to be watched separately.
    observa({m_meta});
    // On leaving the box a readable amount is rewritten in FormataValor's form; a text LeValor
    // cannot read stays as typed.
    connect(m_meta, &QLineEdit::editingFinished, this, [this] {
        if (const auto v = LeValor(m_meta->text()))
            m_meta->setText(FormataValor(*v));
    });
    connect(duplicados, &QPushButton::clicked, this, &frmAnexo06::ExcluirCamposDuplicados);
    // Called last: the load touches the three grids and the box, and their signals are connected
    // by now.
    PreencheGrid();
}

void frmAnexo06::carregaDados()
{
    // Both reads come before any assignment, so if either throws, the values and the grids stay as
    // they were.
    const QString tipoMenu = RetornaTipoMenu();
    Dados d = Carrega(Estado().BancoOrgao, Estado().BimReferenciaAtual, tipoMenu);
    m_valores = d.valores;
    m_receita->defineLinhas(d.receita);
    m_despesa->defineLinhas(d.despesa);
    m_resultado->defineLinhas(d.resultado);
    m_meta->setText(FormataValor(d.meta));
    // The same menu type decides what is loaded and whether the target is open.
    m_meta->setEnabled(MetaEditavel(Estado().BimReferenciaAtual, tipoMenu));
    // Needed after the rows are set, since the result texts and the dash are put in only there.
    somavalor();
}

void frmAnexo06::somavalor()
{
    Totaliza(m_valores);
    // The answer holds one text per column index, taken from the fresh totals, so it must follow
    // Totaliza; the texts go in before the redraw.
    const QHash<int, QString> palavras = PalavrasResultado(m_valores);
    for (auto it = palavras.constBegin(); it != palavras.constEnd(); ++it)
        m_resultado->defineTexto(LinhaResultado, it.key(), it.value());
    // This cell shows a dash instead of an amount.
    m_resultado->defineTexto(Linha42, DotacaoAtualizada, QStringLiteral("-"));
    for (GradeDemonstrativo* g : {m_receita, m_despesa, m_resultado})
        g->mostra();
}

bool frmAnexo06::gravaDados()
{
    // A text that gives no amount counts as a default Moeda, so the save does not stop on it.
    const Moeda meta = LeValor(m_meta->text()).value_or(Moeda());
    Grava(Estado().BancoOrgao, Estado().BimReferenciaAtual, m_valores, meta);
    somavalor();
    // Reached only when Grava returned; its failure passes to the caller as an exception.
    return true;
}

// Works on the catalogue and not on the open period, so only the database is passed. The rows
// already on the screen are left as they are.
void frmAnexo06::ExcluirCamposDuplicados()
{
    try {
        const int n = ContaCamposDuplicados(Estado().BancoOrgao);
        if (n == 0) {
            MostraMensagem(QStringLiteral("Não há campos duplicados no catálogo do Anexo 06."));
            return;
        }
        if (MsgBox(QStringLiteral("Há %1 linha(s) repetida(s) no catálogo do Anexo 06 (mesmo campo e mesma "
                                  "descrição). Deseja excluir as repetições?")
                       .arg(n),
                   Botoes::SimNao, Icone::Pergunta) != Resposta::Sim)
            return;
        ExcluiCamposDuplicados(Estado().BancoOrgao);
        MostraMensagem(QStringLiteral("Campos duplicados excluídos. A correção vale na próxima abertura do anexo."));
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar excluir campos duplicados."));
    }
}
