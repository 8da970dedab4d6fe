// The commitments tab of the Annex 14 window: the list of the period's
// commitments, the entry grid of the one chosen and of a new one, their checks,
// lookups, writes and delete.
#include "frmAnexo14.h"

#include "ModeloEmpenhos.h"
#include "TelaAnexo14.h"
#include "annexes/annex14/ListaAnexo14.h"
#include "annexes/frames/ui/RegistroPaiFilhos.h"
#include "classification/Seletores.h"
#include "classification/ui/ConsultasClassificacao.h"
#include "classification/ui/SeletoresCodigo.h"
#include "platform/Mensagens.h"
#include "platform/Ponteiro.h"
#include "platform/Valores.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"
#include "shell/ui/RegistroJanelas.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Anexo14;
using namespace TelaAnexo14;

// Builds the read-only list over its model, the strip of totals, and the entry grid below.
// Choosing a row in the list copies it into the grid through mostraEmpenhoNaEdicao; typing happens
// only in the grid.
QWidget* frmAnexo14::montaAbaEmpenhos()
{
    auto* aba = new QWidget;
    auto* v = new QVBoxLayout(aba);
    m_modelo = new ModeloEmpenhos(sessao(), this);
    m_lista = new QTableView(aba);
    m_lista->setObjectName(QStringLiteral("GridAnexo"));
    m_lista->setModel(m_modelo);
    m_lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lista->setContextMenuPolicy(Qt::CustomContextMenu);
    // A bold caption over the chosen row would outgrow its column.
    m_lista->horizontalHeader()->setHighlightSections(false);
    // Rows of one height: the view needs no row read to lay out the scroll bar.
    m_lista->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_lista->verticalHeader()->setDefaultSectionSize(m_lista->fontMetrics().height() + 6);
    // ColE counts columns from 1 and the view from 0, hence c - 1.
    for (int c = 1; c <= ModeloEmpenhos::Colunas; ++c) {
        m_lista->setColumnWidth(c - 1, Pixels(ModeloEmpenhos::largura(ColE(c)), this));
        m_lista->setColumnHidden(c - 1, ModeloEmpenhos::oculta(ColE(c)));
    }
    v->addWidget(m_lista, 3);
    auto* faixa = new QHBoxLayout;
    faixa->addStretch();
    faixa->addWidget(rotulo(aba, QStringLiteral("Label17_0"), QStringLiteral("Qnt de empenhos:")));
    m_qtdEmpenhos = rotulo(aba, QStringLiteral("Label17_1"), QStringLiteral("-"));
    faixa->addWidget(m_qtdEmpenhos);
    faixa->addSpacing(20);
    faixa->addWidget(rotulo(aba, QStringLiteral("Label17_2"), QStringLiteral("Valor empenhado:")));
    m_valorEmpenhado = rotulo(aba, QStringLiteral("Label17_3"), QStringLiteral("-"));
    faixa->addWidget(m_valorEmpenhado);
    v->addLayout(faixa);
    auto* titulo = new QLabel(QStringLiteral("Empenho selecionado e novo empenho:"), aba);
    v->addWidget(titulo);
    m_edicao = new Grade(aba);
    m_edicao->setObjectName(QStringLiteral("GridAnexoEdicao"));
    v->addWidget(m_edicao, 1);
    // Puts the entry grid in the first level too, so code that reaches a tab's grid through
    // m_niveis finds this one as well.
    m_niveis[AbaEmpenhos].grade = m_edicao;

    // Connected after setModel, which gives the view a new selection model; a connection made
    // earlier would listen to the old one. An invalid row, as when the selection is lost, leaves
    // the entry grid as it was.
    connect(m_lista->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual, const QModelIndex&) {
                if (atual.isValid()) mostraEmpenhoNaEdicao(atual.row());
            });
    connect(m_lista, &QTableView::doubleClicked, this, [this] { btnLiquidacao_Click(); });
    // A scroll area reports this point in the coordinates of its viewport, so it is the viewport
    // that maps it to the screen.
    connect(m_lista, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        menuContexto(AbaEmpenhos, m_lista->viewport()->mapToGlobal(p));
    });
    return aba;
}

// Titles, widths and hidden columns come from the model, so grid and list agree column by column.
// The switch adds what only typing needs: the type, the longest text, the choices, and whether the
// cell is typed or filled by code.
void frmAnexo14::formataGradeEmpenho()
{
    Grade* g = m_edicao;
    g->removeColunas();
    for (int c = 1; c <= ModeloEmpenhos::Colunas; ++c) {
        const ColE col = ColE(c);
        ColunaGrade d;
        d.titulo = ModeloEmpenhos::titulo(col);
        d.largura = ModeloEmpenhos::largura(col);
        d.visivel = !ModeloEmpenhos::oculta(col);
        switch (col) {
        // The ids are never typed: the row's own comes from the writer, the two persons' from the
        // lookup in botaoEmpenho.
        case ColE::Id:
        case ColE::IdCredor:
        case ColE::IdOrdenador:
            d.tipo = TipoValor::Inteiro;
            d.editavel = false;
            break;
        case ColE::Bim:
            d.editavel = false;
            break;
        case ColE::Processo:
            d.tamanhoMaximo = 20;
            break;
        case ColE::Recibo:
            d.tamanhoMaximo = 11;
            break;
        case ColE::Nota:
            d.tamanhoMaximo = 15;
            break;
        case ColE::DataProcedimento:
        case ColE::DataEmpenho:
            d.tipo = TipoValor::Data;
            break;
        case ColE::Valor:
            d.tipo = TipoValor::Valor;
            d.tamanhoMaximo = 14;
            break;
        // The cell holds the id of the type as an integer, which linhaDe reads as such; the list
        // supplies the choices.
        case ColE::TipoProcedimento:
            d.tipo = TipoValor::Inteiro;
            d.lista = itens(
                TiposProcedimento(sessao().banco),
                QStringLiteral(
                    "NÃO HÁ TIPO DE PROCEDIMENTO LICITATÓRIO DISPONÍVEL, PROCEDER COM CORREÇÃO"));
            break;
        case ColE::TipoEmpenho:
            d.tipo = TipoValor::Inteiro;
            d.lista = itens(TiposEmpenho(sessao().banco), QStringLiteral("SEM TIPO DISPONÍVEL"));
            break;
        case ColE::RecursoVinculado:
            d.tipo = TipoValor::Inteiro;
            d.lista = itens(RecursosVinculados(sessao().banco),
                            QStringLiteral("NÃO HÁ RECURSO VINCULADO"));
            break;
        case ColE::Credor:
        case ColE::Ordenador:
        case ColE::Institucional:
        case ColE::Funcional:
        case ColE::Programatica:
        case ColE::Natureza:
        case ColE::Fonte:
            // Filled by their lookups only.
            d.editavel = false;
            // The cell is closed to typing but has a button, whose click goes to botaoEmpenho.
            d.botao = true;
            break;
        default:
            break;
        }
        g->adicionaColuna(d);
    }
    g->permiteInclusao(true);
    // The matrix is emptied before the grid's row count is set, because the grid reads its rows
    // from the matrix.
    m_matrizEdicao = MatrizGrid(ModeloEmpenhos::Colunas, 0);
    g->defineQuantidadeLinhas(0);
    // The model gets the same three lists as the grid's choices, so both work from the same types.
    m_modelo->defineListas(TiposProcedimento(sessao().banco), TiposEmpenho(sessao().banco),
                           RecursosVinculados(sessao().banco));
}

// Reads the list again for the session's period and the check box, then the count and the total.
// The model keeps the filter, and the readings that follow an insert or update take it from there.
void frmAnexo14::PreencheGrid()
{
    Ampulheta a;
    try {
        const FiltroEmpenhos f{sessao().periodo, m_chkBimAnteriores->isChecked()};
        m_modelo->carrega(f);
        m_qtdEmpenhos->setText(QString::number(m_modelo->rowCount()));
        // The total is asked of the database with the same filter as the list, so the two figures
        // describe the same set of commitments.
        m_valorEmpenhado->setText(FormataValor(TotalEmpenhado(sessao().banco, f)));
        m_matrizEdicao = MatrizGrid(ModeloEmpenhos::Colunas, 0);
        m_edicao->defineQuantidadeLinhas(0);
        // Comes last, after the entry grid is emptied: making the first row current fires
        // currentRowChanged, which fills the grid. With an empty list the grid keeps no stored
        // row.
        if (m_modelo->rowCount() > 0) m_lista->selectRow(0);
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro na Exibição dos Dados"), e);
    }
}

// The current row of the list, counted from 0 as the model does, or -1 when there is none.
int frmAnexo14::linhaLista() const
{
    const QModelIndex i = m_lista->currentIndex();
    return i.isValid() ? i.row() : -1;
}

// Replaces the contents of the entry grid with one stored commitment.
void frmAnexo14::mostraEmpenhoNaEdicao(int linhaModelo)
{
    // Whatever is being typed is stored first. If the grid cannot finish that, its contents stay,
    // so the typed row is not overwritten by the one chosen.
    if (!m_edicao->atualiza()) return;
    const QVector<QVariant> l = m_modelo->linha(linhaModelo);
    // An empty row means the model has nothing at that index; the grid is then left alone.
    if (l.isEmpty()) return;
    m_matrizEdicao = MatrizGrid(ModeloEmpenhos::Colunas, 1);
    // Each value is converted to the type of its grid column, so that dates, amounts and ids are
    // kept in the form the cells use.
    const QList<TipoValor> tipos = TiposDaGrade(*m_edicao);
    for (int c = 0; c < ModeloEmpenhos::Colunas; ++c)
        m_matrizEdicao.define(c, 1, ValorDoCampo(tipos.value(c), l.at(c)));
    m_edicao->defineQuantidadeLinhas(1);
}

namespace {

// Gathers a commitment from any source that can answer for a column, so the check before an update
// and the write itself read the row in the same way. An empty cell comes out as 0 for an id and as
// empty text for a string.
LinhaEmpenho linhaDe(const std::function<QVariant(ColE)>& v)
{
    LinhaEmpenho l;
    l.id = v(ColE::Id).toLongLong();
    l.bimestre = v(ColE::Bim).toString();
    l.processo = v(ColE::Processo).toString();
    l.tipoProcedimento = v(ColE::TipoProcedimento).toLongLong();
    l.recibo = v(ColE::Recibo).toString();
    l.dataProcedimento = v(ColE::DataProcedimento).toDate();
    l.nota = v(ColE::Nota).toString();
    l.tipoEmpenho = v(ColE::TipoEmpenho).toLongLong();
    l.dataEmpenho = v(ColE::DataEmpenho).toDate();
    // Kept apart from the amount, because an empty cell converts to a default Moeda and could no
    // longer be told from a typed zero.
    l.temValor = !v(ColE::Valor).isNull();
    l.valor = v(ColE::Valor).value<Moeda>();
    l.credor = v(ColE::Credor).toString();
    l.institucional = v(ColE::Institucional).toString();
    l.funcional = v(ColE::Funcional).toString();
    l.programatica = v(ColE::Programatica).toString();
    l.natureza = v(ColE::Natureza).toString();
    l.fonte = v(ColE::Fonte).toString();
    l.ordenador = v(ColE::Ordenador).toString();
    l.recursoVinculado = v(ColE::RecursoVinculado).toLongLong();
    l.justificativa = v(ColE::Justificativa).toString();
    l.idCredor = v(ColE::IdCredor).toLongLong();
    l.idOrdenador = v(ColE::IdOrdenador).toLongLong();
    return l;
}

} // namespace

// Connects the entry grid to its matrix and to the writer. The grid asks for rows through
// leituraLinha; a finished row passes antesAtualizar, which may cancel it, and then goes to
// inclusao or atualizacao. The matrix is changed only after the writer has accepted, so what the
// grid shows matches what is stored.
void frmAnexo14::ligaEdicaoEmpenho()
{
    Grade* g = m_edicao;
    connect(g, &Grade::leituraLinha, this,
            [this](int linha, BufferLinha& v) { v.copiaDaMatriz(m_matrizEdicao, linha); });
    connect(g, &Grade::formatoLinha, this, [this](int linha, FormatoLinha& f) {
        // Rows outside the matrix, the new one among them, have no stored bimester to compare and
        // keep the normal look.
        if (linha < 1 || linha > m_matrizEdicao.ultimaLinha()) return;
        if (m_matrizEdicao.texto(ColE::Bim, linha) != sessao().chavePeriodo())
            f.estilo = EstiloCinza;
    });
    // A commitment of an earlier bimester is grey, locked: a change of it is refused aloud.
    connect(g, &Grade::edicaoBloqueada, this, [this](int linha, int) {
        if (linha >= 1 && linha <= m_matrizEdicao.ultimaLinha() &&
            m_matrizEdicao.texto(ColE::Bim, linha) != sessao().chavePeriodo())
            MostraMensagem(QStringLiteral("Não é possível alterar dados de bimestres anteriores"));
    });
    connect(g, &Grade::aposEdicao, this, [g, this](int coluna) {
        // Only the note of a new row is looked up; on a stored row the search would find the
        // commitment itself.
        if (!g->naLinhaNova() || ColE(coluna) != ColE::Nota) return;
        const QString nota = g->texto(ColE::Nota).trimmed();
        try {
            if (!nota.isEmpty() && NotaExistente(sessao().banco, nota)) {
                MostraMensagem(MsgEmpenhoExistente);
                g->defineValor(ColE::TipoProcedimento, QVariant());
            }
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro Validando Empenho"), e);
        }
    });
    connect(g, &Grade::botaoCelula, this, &frmAnexo14::botaoEmpenho);
    connect(g, &Grade::antesAtualizar, this, [g, this](const LinhaConfirmada& v, bool& cancelar) {
        LinhaEmpenho l = linhaDe([&v](ColE c) { return v.valor(c); });
        // A new row has no bimester in its cell, so the session's period is filled in before the
        // check sees it.
        if (v.nova()) l.bimestre = sessao().chavePeriodo();
        Empenho e;
        try {
            // The check also fills e, the record to be written. Here only the verdict counts; the
            // write builds its own.
            const Recusa r = CriticaEmpenho(sessao(), l, e);
            if (!r.recusada()) return;
            mostraRecusa(r);
            // Leaves the first six characters in the cell, so the user goes on from there:
            // 33903900 becomes 339039.
            if (r.cortaNatureza)
                g->defineValor(ColE::Natureza, v.texto(ColE::Natureza).trimmed().left(6));
        } catch (const std::exception& ex) {
            MostraErro(QStringLiteral("Erro Validando Empenho"), ex);
        }
        g->setFocus();
        // Reached after a refusal and after an exception alike, so a check that could not be
        // completed also keeps the row from being stored.
        cancelar = true;
    });
    // The write shared by insert and update. The row is checked again because CriticaEmpenho is
    // what turns it into the Empenho the writer takes.
    auto grava = [this](const BufferLinha& v, bool nova, bool& falhou) {
        LinhaEmpenho l = linhaDe([&v](ColE c) { return v.valor(c); });
        if (nova) l.bimestre = sessao().chavePeriodo();
        Empenho e;
        // Failure is assumed from the start, so each early return and each exception reports it;
        // only the writer's acceptance clears it.
        falhou = true;
        try {
            const Recusa r = CriticaEmpenho(sessao(), l, e);
            if (r.recusada()) {
                mostraRecusa(r);
                // The lambda's return type is deduced, so every return has to be of the same type;
                // a plain 0 would be an int and would not compile.
                return qint64(0);
            }
            const Resultado res =
                nova ? CadeiaDe(sessao()).insere(e) : CadeiaDe(sessao()).atualiza(e);
            if (!res.aceito) {
                MostraMensagem(res.mensagem);
                return qint64(0);
            }
            falhou = false;
            marcaGravado();
            return res.id;
        } catch (const std::exception& ex) {
            MostraErro(nova ? QStringLiteral("Erro na inclusão dos dados no Anexo 14")
                            : QStringLiteral("Erro na Atualização."),
                       ex);
        }
        return qint64(0);
    };
    connect(g, &Grade::inclusao, this, [this, grava](const BufferLinha& v, bool& falhou) {
        const qint64 id = grava(v, true, falhou);
        if (falhou) return;
        // The row handed over is const and still lacks what the write decided, so a copy receives
        // the new id and the bimester before it goes into the matrix. Without the id a later
        // change or delete of this row would have nothing to address.
        BufferLinha nova = v;
        nova.define(ColE::Id, id);
        nova.define(ColE::Bim, sessao().chavePeriodo());
        // The new row joins the one already shown: with one commitment in the grid it becomes row
        // 2, and the row count is then raised to match.
        const int linha = m_matrizEdicao.adicionaLinha();
        nova.copiaParaMatriz(m_matrizEdicao, linha);
        m_edicao->defineQuantidadeLinhas(m_matrizEdicao.ultimaLinha());
        // The list and its totals follow once the grid has finished its own step.
        adia([this] {
            // The model's own filter is used and not the check box, so the list is read again for
            // the same set it was showing.
            const FiltroEmpenhos f = m_modelo->filtro();
            m_modelo->carrega(f);
            m_qtdEmpenhos->setText(QString::number(m_modelo->rowCount()));
            m_valorEmpenhado->setText(FormataValor(TotalEmpenhado(sessao().banco, f)));
        });
    });
    connect(g, &Grade::atualizacao, this,
            [this, grava](int linha, const BufferLinha& v, bool& falhou) {
                // The returned id is not needed, as an update keeps the row's id; falhou alone
                // tells the outcome.
                grava(v, false, falhou);
                if (falhou) return;
                v.copiaParaMatriz(m_matrizEdicao, linha);
                // An update adds no commitment, so only the list and the total are refreshed, not
                // the count.
                adia([this] {
                    m_modelo->carrega(m_modelo->filtro());
                    m_valorEmpenhado->setText(
                        FormataValor(TotalEmpenhado(sessao().banco, m_modelo->filtro())));
                });
            });
    connect(g, &Grade::antesExclusao, this, [](PedidoExclusao& p) { p.respondido = false; });
    connect(g, &Grade::exclusao, this, [this, g](int linha, bool& falhou) {
        // As with the write, the delete counts as failed until the writer accepts it, and a
        // refused row stays in the matrix.
        falhou = true;
        try {
            const Resultado r = CadeiaDe(sessao()).exclui(Anexo14::Nivel::Empenho,
                                                          g->valor(linha, ColE::Id).toLongLong());
            if (!r.aceito) {
                MostraMensagem(r.mensagem);
                return;
            }
            falhou = false;
            marcaGravado();
            m_matrizEdicao.removeLinha(linha);
            // Put off because PreencheGrid empties this same grid, which is still in the middle of
            // its delete.
            adia([this] { PreencheGrid(); });
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro na Exclusão."), e);
        }
    });
}

// Opens the lookup for the clicked column and writes the choice into the current row with
// defineValor. Leaving a lookup without a choice changes nothing.
void frmAnexo14::botaoEmpenho(int coluna)
{
    Grade* g = m_edicao;
    try {
        switch (ColE(coluna)) {
        case ColE::Credor:
        case ColE::Ordenador: {
            const auto p = LocalizaPessoa(this);
            if (!p) return;
            // An authorizing officer has to pass pessoaFisica; a creditor may be any person found.
            if (ColE(coluna) == ColE::Ordenador && !pessoaFisica(*p)) return;
            const bool credor = ColE(coluna) == ColE::Credor;
            // The shown text and the hidden id are set together. If only one changed, the row
            // would name one person and point to another.
            g->defineValor(credor ? ColE::Credor : ColE::Ordenador, pessoaTexto(*p));
            g->defineValor(credor ? ColE::IdCredor : ColE::IdOrdenador, p->idPessoa.toLongLong());
            break;
        }
        case ColE::Institucional:
        case ColE::Fonte:
            // With no sources registered the lookup would have nothing to offer, so a message
            // takes its place.
            if (ColE(coluna) == ColE::Fonte && !Seletores::HaFontesParaEscolha(sessao())) {
                MsgBox(QStringLiteral("É preciso cadastrar as fontes de recursos."), Botoes::Ok,
                       Icone::Exclamacao);
                return;
            }
            AbreJanela(ColE(coluna) == ColE::Fonte ? QStringLiteral("frmAnexo01_Fonte")
                                                   : QStringLiteral("frmAnexo01_institucional"),
                       ModoJanela::Modal, [this, g, coluna](QWidget& w) {
                           // The cast relies on both window names above opening a JanelaConsulta;
                           // a name added here must do the same. The column is captured by value,
                           // so the code goes to the cell whose button was clicked.
                           connect(static_cast<JanelaConsulta*>(&w), &JanelaConsulta::escolha, this,
                                   [g, coluna](const QString& codigo, const QString&) {
                                       g->defineValor(coluna, codigo);
                                   });
                       });
            break;
        case ColE::Programatica:
            AbreJanela(
                QStringLiteral("frmAnexo01_Programatica"), ModoJanela::Modal,
                [this, g](QWidget& w) {
                    connect(static_cast<frmAnexo01_Programatica*>(&w),
                            &frmAnexo01_Programatica::escolhaProjeto, this,
                            [g](const QString& programa, const QString& projeto, const QString&) {
                                // The cell takes programme and project as one code: 0012 and 2045
                                // give 00122045.
                                g->defineValor(ColE::Programatica, programa + projeto);
                            });
                });
            break;
        case ColE::Funcional:
        case ColE::Natureza:
            AbreJanela(ColE(coluna) == ColE::Funcional ? QStringLiteral("frmAnexo02_Codigo")
                                                       : QStringLiteral("frmAnexo1D_Codigo"),
                       ModoJanela::Modal, [this, g, coluna](QWidget& w) {
                           // Both windows are handled as a SeletorCodigo, whose signal carries
                           // just the code, so one connection serves the two columns.
                           connect(
                               static_cast<SeletorCodigo*>(&w), &SeletorCodigo::escolhido, this,
                               [g, coluna](const QString& cod) { g->defineValor(coluna, cod); });
                       });
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao clicar no botão."), e);
    }
}

// Deletes from the list, without going through the entry grid's own delete, and so asks its own
// question first.
void frmAnexo14::excluiEmpenho()
{
    // The commitment chosen in the list; the writer refuses while anything hangs on it.
    const int r = linhaLista();
    if (r < 0) return;
    const qint64 id = m_modelo->valor(r, ColE::Id).toLongLong();
    if (MsgBox(QStringLiteral("Confirma a Exclusão da Linha ?"), Botoes::SimNao, Icone::Pergunta,
               QStringLiteral("Atenção")) != Resposta::Sim)
        return;
    try {
        // The registry is asked before the writer; if it says no, nothing has been touched yet.
        if (!m_registro->podeExcluir(AbaEmpenhos, id)) return;
        const Resultado res = CadeiaDe(sessao()).exclui(Anexo14::Nivel::Empenho, id);
        if (!res.aceito) {
            MostraMensagem(res.mensagem);
            return;
        }
        marcaGravado();
        // Read again at once and not through adia, since the delete went straight to the writer
        // and the grid has no step of its own to finish.
        PreencheGrid();
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro na Exclusão."), e);
    }
}
