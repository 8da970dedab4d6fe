/*
 * Edits programmes on one tab and the projects of the chosen programme on the other. m_programas
 * and m_projetos mirror the rows of the two grids: the grids read their cells from these lists,
 * and the lists change only after AcoesProgramatica reports that a write succeeded. The buttons
 * only ask a grid to save or delete; the grid then raises the signals that ligaProgramas and
 * ligaProjetos handle. m_selecionado names the programme to which every project read or write
 * applies.
 */
#include "FrmClassProgramatica.h"

#include "AcoesClassificacao.h"
#include "config/ui/JanelaConsulta.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "shell/Auxiliares.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Grid columns are numbered from 1, in the order in which the constructor adds them; a column
// inserted there must be inserted here too.
enum class ColProg { Codigo = 1, Descricao };
enum class ColProj { Codigo = 1, Descricao, Id };

// The optional widget goes on top, the grid takes all the spare height, and the stretch pushes the
// buttons to the right in list order.
QWidget* aba(QWidget* pai, Grade* grade, const QList<QPushButton*>& botoes, QWidget* acima)
{
    auto* w = new QWidget(pai);
    auto* l = new QVBoxLayout(w);
    if (acima) l->addWidget(acima);
    l->addWidget(grade, 1);
    auto* b = new QHBoxLayout;
    b->addStretch(1);
    for (QPushButton* p : botoes)
        b->addWidget(p);
    l->addLayout(b);
    return w;
}

} // namespace

FrmClassProgramatica::FrmClassProgramatica(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("FrmClassProgramatica"));
    setWindowTitle(QStringLiteral("Cadastro de Cassificação Prográmatica"));
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("SSTab1"));

    m_gradePrograma = new Grade(this);
    m_gradePrograma->setObjectName(QStringLiteral("GridAnexo"));
    m_gradePrograma->adicionaColuna(
        {.titulo = QStringLiteral("Programa"), .largura = 900, .tamanhoMaximo = 5});
    m_gradePrograma->adicionaColuna(
        {.titulo = QStringLiteral("Descrição"), .largura = 8000, .tamanhoMaximo = 255});
    m_gradePrograma->permiteInclusao(true);
    m_gradeProjeto = new Grade(this);
    m_gradeProjeto->setObjectName(QStringLiteral("GridProjeto"));
    m_gradeProjeto->adicionaColuna(
        {.titulo = QStringLiteral("Projeto"), .largura = 900, .tamanhoMaximo = 5});
    m_gradeProjeto->adicionaColuna(
        {.titulo = QStringLiteral("Descrição"), .largura = 8000, .tamanhoMaximo = 255});
    // Hidden column that carries the stored id of the project, matching ColProj::Id.
    m_gradeProjeto->adicionaColuna({.titulo = QStringLiteral("idClassificacaoProgramaticaProjeto"),
                                    .largura = 0,
                                    .visivel = false,
                                    .editavel = false});
    m_gradeProjeto->permiteInclusao(true);
    m_gradeProjeto->confirmaExclusao(false);

    const auto botao = [this](const char* nome, const char* legenda) {
        return Botao(this, QString::fromLatin1(nome), QString::fromUtf8(legenda));
    };
    QPushButton* gravar = botao("cmdGravar", "&Gravar");
    QPushButton* excluir = botao("cmdExcluir", "E&xcluir");
    QPushButton* fechar = botao("cmdFechar", "&Fechar");
    QPushButton* importar = botao("ImportarPrograma", "Importar Dados do Bimestre Anterior");
    QPushButton* gravarProj = botao("Command4", "&Gravar");
    QPushButton* excluirProj = botao("Command1", "E&xcluir");
    QPushButton* fecharProj = botao("Command3", "&Fechar");

    auto* nota = new QLabel(
        QStringLiteral("OBS: O Campo Classificação Funcional é o que deve constar no arquivo de "
                       "importação para o  Anexo 1 Despesa."),
        this);
    nota->setObjectName(QStringLiteral("Label1"));
    QWidget* abaProg = aba(m_abas, m_gradePrograma, {importar, gravar, excluir, fechar}, nullptr);
    // The cast holds because aba() gives its page a QVBoxLayout; changing the layout there would
    // break this line. The note ends up below the buttons.
    static_cast<QVBoxLayout*>(abaProg->layout())->addWidget(nota);
    auto* cabecalho = new QWidget(this);
    auto* ch = new QHBoxLayout(cabecalho);
    ch->setContentsMargins(0, 0, 0, 0);
    auto* rotulo = new QLabel(QStringLiteral("Programa:"), cabecalho);
    rotulo->setObjectName(QStringLiteral("Label2"));
    m_lblPrograma = new QLabel(cabecalho);
    m_lblPrograma->setObjectName(QStringLiteral("lblPrograma"));
    ch->addWidget(rotulo);
    ch->addWidget(m_lblPrograma, 1);
    m_abas->addTab(abaProg, QStringLiteral("Cadastro de Programa"));
    m_abas->addTab(aba(m_abas, m_gradeProjeto, {gravarProj, excluirProj, fecharProj}, cabecalho),
                   QStringLiteral("Cadastro de Projeto/Atividade"));
    (new QVBoxLayout(this))->addWidget(m_abas);

    connect(gravar, &QPushButton::clicked, m_gradePrograma, &Grade::atualiza);
    connect(excluir, &QPushButton::clicked, m_gradePrograma, &Grade::excluiLinha);
    connect(gravarProj, &QPushButton::clicked, m_gradeProjeto, &Grade::atualiza);
    connect(excluirProj, &QPushButton::clicked, m_gradeProjeto, &Grade::excluiLinha);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    connect(fecharProj, &QPushButton::clicked, this, &QWidget::close);
    connect(importar, &QPushButton::clicked, this, [this] {
        // The action is told whether the programme list is empty, and the grids are reloaded only
        // when it answers true. The project rows are dropped first, since they belong to the list
        // being replaced.
        if (AcoesProgramatica::ImportaAnterior(SessaoAtual(), m_programas.isEmpty())) {
            m_gradeProjeto->defineQuantidadeLinhas(0);
            PreencheGrid();
        }
    });
    connect(m_abas, &QTabWidget::currentChanged, this, [this](int aba) {
        // A programme still on the new row has no stored record to hang projects on, so the tab
        // goes back. setCurrentIndex(0) raises this same signal again with 0, and that inner call
        // clears the projects before this one returns.
        if (aba == 1 && m_gradePrograma->naLinhaNova()) {
            m_abas->setCurrentIndex(0);
            return;
        }
        // Back on the first tab the projects are dropped, but m_selecionado and its label stay.
        // The projects come back when a programme is clicked or double-clicked.
        if (aba == 0) {
            m_projetos.clear();
            m_gradeProjeto->defineQuantidadeLinhas(0);
        }
    });
    // The handlers are connected before PreencheGrid so that the first rows can already be read
    // through leituraLinha.
    ligaProgramas();
    ligaProjetos();
    FormataGridsForm(*this);
    resize(820, 520);
    PreencheGrid();
    m_abas->setCurrentIndex(0);
}

void FrmClassProgramatica::ligaProgramas()
{
    Grade* g = m_gradePrograma;
    // The code can be typed only on the new row. An update sends just the code and the
    // description, so a stored programme has to keep the code it is known by.
    connect(g, &Grade::antesEdicao, this, [g](int coluna, bool&) {
        if (coluna == int(ColProg::Codigo)) g->defineEditavel(coluna, g->naLinhaNova());
    });
    connect(g, &Grade::teclaPressionada, this,
            [](int, EstadoTexto&, int& codigo) { BloqueiaApostrofo(codigo); });
    // The edited column is ignored, so leaving the description runs the same check. A code already
    // in use only brings the message and stays as typed; refusing the row is left to
    // antesAtualizar.
    connect(g, &Grade::aposEdicao, this, [g](int) {
        const QString codigo = g->texto(int(ColProg::Codigo));
        if (g->naLinhaNova() && Programatica::ProgramaExiste(SessaoAtual(), codigo)) {
            MsgBox(QStringLiteral("Este programa já existe"));
            return;
        }
        const QString n = Programatica::NormalizaPrograma(codigo);
        if (n != codigo) g->defineValor(int(ColProg::Codigo), n);
    });
    // Last check before a row is written. An empty text lets it through; otherwise the text is
    // shown, the focus returns to the grid and the write is cancelled, so neither inclusao nor
    // atualizacao should store it.
    connect(g, &Grade::antesAtualizar, this, [g](const LinhaConfirmada& v, bool& cancelar) {
        const QString texto = Programatica::CriticaPrograma(
            SessaoAtual(), {v.texto(int(ColProg::Codigo)), v.texto(int(ColProg::Descricao))},
            v.nova(), FalhaComCaixa());
        if (texto.isEmpty()) return;
        MostraMensagem(texto);
        g->setFocus();
        cancelar = true;
    });
    // Row l reads entry l - 1: row 1 shows index 0. Each handler below must keep list and grid the
    // same length and in the same order.
    connect(g, &Grade::leituraLinha, this, [this](int l, BufferLinha& v) {
        v.define(int(ColProg::Codigo), m_programas.at(l - 1).codigo);
        v.define(int(ColProg::Descricao), m_programas.at(l - 1).descricao);
    });
    const auto programa = [](const BufferLinha& v) {
        return Programatica::Programa{v.texto(int(ColProg::Codigo)),
                                      v.texto(int(ColProg::Descricao))};
    };
    // The list grows only after the programme is stored. Appending suits the new row at the end:
    // with three programmes stored, the fourth row then reads index 3.
    connect(g, &Grade::inclusao, this, [this, programa](const BufferLinha& v, bool& falhou) {
        falhou = !AcoesProgramatica::IncluiPrograma(SessaoAtual(), programa(v));
        if (!falhou) m_programas.append(programa(v));
    });
    connect(g, &Grade::atualizacao, this,
            [this, programa](int l, const BufferLinha& v, bool& falhou) {
                falhou = !AcoesProgramatica::AtualizaPrograma(SessaoAtual(), programa(v));
                if (!falhou) m_programas[l - 1] = programa(v);
            });
    // The grid asks "Confirma a Exclusão da Linha ?" itself.
    connect(g, &Grade::exclusao, this, [this](int l, bool& falhou) {
        // The code comes from the list, not from the cell, so text typed but not saved cannot
        // direct the deletion to another programme.
        falhou = !AcoesProgramatica::ExcluiPrograma(SessaoAtual(), m_programas.at(l - 1).codigo);
        if (!falhou) m_programas.removeAt(l - 1);
    });
    connect(g, &Grade::clique, this, [this] { selecionaPrograma(false); });
    connect(g, &Grade::cliqueDuplo, this, [this] { selecionaPrograma(true); });
}

// Wires the project grid in the same way, with two differences: the code stays editable on stored
// rows, because the id identifies a project, and every write also passes m_selecionado.
void FrmClassProgramatica::ligaProjetos()
{
    Grade* g = m_gradeProjeto;
    connect(g, &Grade::aposEdicao, this, [g](int) {
        const QString codigo = g->texto(int(ColProj::Codigo));
        const QString n = Programatica::NormalizaProjeto(codigo);
        if (n != codigo) g->defineValor(int(ColProj::Codigo), n);
    });
    // Every warning is shown, one box after another, and a single one is enough to cancel the
    // write.
    connect(g, &Grade::antesAtualizar, this, [this](const LinhaConfirmada& v, bool& cancelar) {
        const QStringList avisos = Programatica::CriticaProjeto(
            {v.texto(int(ColProj::Codigo)), v.texto(int(ColProj::Descricao))}, m_selecionado);
        for (const QString& a : avisos)
            MostraMensagem(a);
        cancelar = !avisos.isEmpty();
    });
    connect(g, &Grade::leituraLinha, this, [this](int l, BufferLinha& v) {
        const Programatica::Projeto& p = m_projetos.at(l - 1);
        v.define(int(ColProj::Codigo), p.codigo);
        v.define(int(ColProj::Descricao), p.descricao);
        v.define(int(ColProj::Id), p.id);
    });
    const auto projeto = [](const BufferLinha& v) {
        return Programatica::Projeto{v.texto(int(ColProj::Codigo)),
                                     v.texto(int(ColProj::Descricao)),
                                     v.valor(int(ColProj::Id)).toLongLong()};
    };
    connect(g, &Grade::inclusao, this, [this, projeto](const BufferLinha& v, bool& falhou) {
        Programatica::Projeto p = projeto(v);
        // The id returned is kept in the list because later updates need it; 0 means that nothing
        // was stored, and the row is then reported as failed.
        p.id = AcoesProgramatica::IncluiProjeto(SessaoAtual(), m_selecionado, p);
        falhou = p.id == 0;
        if (!falhou) m_projetos.append(p);
    });
    connect(g, &Grade::atualizacao, this,
            [this, projeto](int l, const BufferLinha& v, bool& falhou) {
                Programatica::Projeto p = projeto(v);
                // The id is taken from the list entry, so the update reaches the stored project
                // even when its code has just been changed.
                p.id = m_projetos.at(l - 1).id;
                falhou = !AcoesProgramatica::AtualizaProjeto(SessaoAtual(), m_selecionado, p);
                if (!falhou) m_projetos[l - 1] = p;
            });
    // Marks the grid's question as already answered, in line with confirmaExclusao(false) in the
    // constructor.
    connect(g, &Grade::antesExclusao, this, [](PedidoExclusao& p) { p.respondido = true; });
    connect(g, &Grade::exclusao, this, [this](int l, bool& falhou) {
        const QString codigo = m_projetos.at(l - 1).codigo;
        // The deletion goes by code and not by id, so more than one row can disappear; the list is
        // therefore read again instead of losing a single entry.
        falhou = !AcoesProgramatica::ExcluiProjeto(SessaoAtual(), m_selecionado, codigo);
        // Every project of the programme with that code goes.
        if (!falhou) PreencheGridProjeto();
    });
}

// A click loads the projects of the row and stays on this tab; a double click also opens the
// project tab, and does nothing on the new row. For code 12 and description Abc the label reads
// "12 - Abc" after a click and has two spaces on each side of the dash after a double click.
void FrmClassProgramatica::selecionaPrograma(bool duplo)
{
    Grade* g = m_gradePrograma;
    if (duplo && g->naLinhaNova()) return;
    // The walk to the programme's projects leaves its row: confirmed first.
    if (duplo && g->emEdicao() && !g->atualiza()) return;
    // Read after atualiza(), so that a double click on a row in edit selects the programme as it
    // was saved.
    m_selecionado = g->texto(int(ColProg::Codigo));
    const QString separador = duplo ? QStringLiteral("  -  ") : QStringLiteral(" - ");
    m_lblPrograma->setText(m_selecionado + separador + g->texto(int(ColProg::Descricao)));
    if (duplo) m_abas->setCurrentIndex(1);
    PreencheGridProjeto();
}

// The list is replaced before the row count grows, because leituraLinha indexes it directly.
// Passing through 0 discards the old rows even when the new count is equal.
void FrmClassProgramatica::PreencheGrid()
{
    m_programas = AcoesProgramatica::Programas(SessaoAtual());
    m_gradePrograma->defineQuantidadeLinhas(0);
    m_gradePrograma->defineQuantidadeLinhas(int(m_programas.size()));
}

// Needs m_selecionado to be set first, since it decides which projects are read; list and row
// count follow the same order as in PreencheGrid.
void FrmClassProgramatica::PreencheGridProjeto()
{
    m_projetos = AcoesProgramatica::Projetos(SessaoAtual(), m_selecionado);
    m_gradeProjeto->defineQuantidadeLinhas(0);
    m_gradeProjeto->defineQuantidadeLinhas(int(m_projetos.size()));
}

void FrmClassProgramatica::closeEvent(QCloseEvent* evento)
{
    // Both grids must confirm their pending row. If the programme grid refuses, the project grid
    // is not tried, and the user deals with one message at a time.
    if (m_gradePrograma->atualiza() && m_gradeProjeto->atualiza())
        evento->accept();
    else
        evento->ignore();
}
