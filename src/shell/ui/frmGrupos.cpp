/*
 * Edits permission groups: a grid lists them, and a code, a description and a checkable list show
 * the chosen one. carregaGrade fills m_grupos, from which the grid draws its rows, and a click
 * makes mostraGrupo read that group again and tick its permissions. grava and exclui take their
 * input from the fields, not from the grid row, and reload the grid after a success. The enabled
 * state of m_lista doubles as a lock, which grava respects.
 */
#include "frmGrupos.h"

#include "CamposLogin.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"

#include "platform/Mensagens.h"
#include "platform/ui/Janelas.h"
#include "shell/Ajuda.h"
#include "shell/Sessao.h"
#include "shell/Usuarios.h"
#include "shell/ui/AjudaJanelas.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Column numbers start at 1, in the order of the columns passed to CriaListaCadastro.
enum class ColunaGrupos { Codigo = 1, Descricao };

// The permission number of a list entry.
constexpr int PapelNumero = Qt::UserRole;

} // namespace

frmGrupos::frmGrupos(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmGrupos"));
    setWindowTitle(QStringLiteral("Grupos"));

    m_grade =
        CriaListaCadastro(*this, QStringLiteral("grdGrupos"),
                          {{QStringLiteral("Codigo"), 1000}, {QStringLiteral("Descricao"), 2000}});
    // The grid counts rows from 1 and m_grupos from 0, so row 1 reads index 0. The row count given
    // to the grid must therefore match the size of m_grupos.
    connect(m_grade, &Grade::leituraLinha, this, [this](int l, BufferLinha& v) {
        const Grupo& g = m_grupos.at(l - 1);
        v.define(ColunaGrupos::Codigo, g.Codigo);
        v.define(ColunaGrupos::Descricao, g.Descricao);
    });

    m_txtCod = new QLineEdit(this);
    m_txtCod->setObjectName(QStringLiteral("txtCod"));
    ConfiguraCampoCodigo(*m_txtCod, 2);
    m_txtDesc = new QLineEdit(this);
    m_txtDesc->setObjectName(QStringLiteral("txtDesc"));
    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("lstPermissoes"));
    m_lista->setToolTip(
        QStringLiteral("Selecione aqui as permissões para o Grupo de Administração."));

    const BotoesCadastro botoes = CriaBotoesCadastro(*this);

    auto* form = new QFormLayout;
    LinhaCadastro(*form, QStringLiteral("&Código:"), m_txtCod);
    LinhaCadastro(*form, QStringLiteral("&Descrição:"), m_txtDesc);
    LinhaCadastro(*form, QStringLiteral("&Permissões:"), m_lista);

    MontaJanelaCadastro(*this, *m_grade, form, botoes);
    resize(480, 480);

    connect(m_grade, &Grade::clique, this, [this] { mostraGrupo(m_grade->linhaAtual()); });
    connect(botoes.novo, &QPushButton::clicked, this, &frmGrupos::novo);
    connect(botoes.ok, &QPushButton::clicked, this, &frmGrupos::grava);
    connect(botoes.exclui, &QPushButton::clicked, this, &frmGrupos::exclui);
    connect(botoes.ajuda, &QPushButton::clicked, this,
            [] { ExibeAjudaContexto(ContextoAjudaGrupos); });

    carregaGrade();
    carregaPermissoes();
    Janelas::Centraliza(*this);
}

void frmGrupos::carregaGrade()
{
    // Cleared first, so a failed read leaves an empty grid and not the old rows: the count is set
    // below in either case.
    m_grupos.clear();
    try {
        m_grupos = ListaGruposPorCodigo(SessaoAtual().banco);
    } catch (const Erro& e) {
        MostraErroCadastro(e);
    }
    m_grade->defineQuantidadeLinhas(int(m_grupos.size()));
}

void frmGrupos::carregaPermissoes()
{
    m_lista->clear();
    try {
        for (const Permissao& p : ListaPermissoes(SessaoAtual().banco)) {
            // Passing m_lista as parent appends the item and gives the list ownership of it.
            auto* item = new QListWidgetItem(p.Descricao, m_lista);
            // The number travels with the item, so grava can collect the ticked permissions
            // without relying on row positions.
            item->setData(PapelNumero, p.Numero);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            // The check box appears only once a state has been set, even an unticked one.
            item->setCheckState(Qt::Unchecked);
        }
    } catch (const Erro& e) {
        MostraErroCadastro(e);
    }
}

void frmGrupos::mostraGrupo(int linha)
{
    if (linha < 1 || linha > m_grupos.size()) return;
    std::optional<Grupo> g;
    QList<Permissao> catalogo;
    try {
        // Group and catalogue are read before a field changes, so an error here leaves the
        // previous group on screen.
        g = LeGrupo(SessaoAtual().banco, m_grupos.at(linha - 1).Codigo);
        if (g && g->Codigo != CodigoGrupoAdministradores)
            catalogo = ListaPermissoes(SessaoAtual().banco);
    } catch (const Erro& e) {
        MostraErroCadastro(e);
        return;
    }
    if (!g) return;
    m_txtCod->setText(g->Codigo);
    m_txtDesc->setText(g->Descricao);
    if (g->Codigo == CodigoGrupoAdministradores) {
        // The administrators hold every permission; there is nothing to choose.
        m_txtDesc->setEnabled(false);
        // One fixed ticked entry takes the place of the catalogue. Disabling the list is what
        // makes grava return at once.
        m_lista->clear();
        auto* total = new QListWidgetItem(TextoPermissaoTotal, m_lista);
        total->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        total->setCheckState(Qt::Checked);
        m_lista->setEnabled(false);
        return;
    }
    m_txtDesc->setEnabled(true);
    carregaPermissoes();
    // The indices are worked out from catalogo but used as rows of m_lista, which
    // carregaPermissoes has just filled from its own read, so both reads must give the same order.
    // An index beyond the list yields a null item and is skipped.
    const MarcasGrupo marcas = MarcasDoGrupo(*g, catalogo);
    MostraCaixa(marcas.aviso);
    for (int i : marcas.indices)
        if (QListWidgetItem* e = m_lista->item(i)) e->setCheckState(Qt::Checked);
    if (!marcas.completo) return;
    m_lista->setEnabled(true);
    m_txtDesc->setFocus();
}

// Only prepares the form; nothing is written before grava. It also undoes the lock that the
// administrators' group leaves on the description and the list.
void frmGrupos::novo()
{
    m_txtCod->clear();
    m_txtDesc->clear();
    m_txtDesc->setEnabled(true);
    carregaPermissoes();
    m_lista->setEnabled(true);
}

void frmGrupos::grava()
{
    // The administrators' group is shown with the list locked: nothing to save.
    if (!m_lista->isEnabled()) return;
    DadosGrupo d;
    d.Codigo = m_txtCod->text();
    d.Descricao = m_txtDesc->text();
    for (int i = 0; i < m_lista->count(); ++i)
        if (m_lista->item(i)->checkState() == Qt::Checked)
            d.Marcadas << m_lista->item(i)->data(PapelNumero).toInt();
    const ResultadoGravacaoGrupo r = GravaGrupo(SessaoAtual().banco, d);
    MostraCaixa(r.aviso);
    // The fields keep their content after saving; only the grid is read again.
    if (r.foco == CampoGrupo::Descricao) m_txtDesc->setFocus();
    if (r.gravado) carregaGrade();
}

void frmGrupos::exclui()
{
    // PerguntaExclusao goes in as a callback, which leaves it to ExcluiGrupo to ask for
    // confirmation.
    const ResultadoExclusao r =
        ExcluiGrupo(SessaoAtual().banco, m_txtCod->text(), &PerguntaExclusao);
    MostraCaixa(r.aviso);
    if (!r.excluido) return;
    carregaGrade();
    // Empties the fields, so the deleted code does not stay there for a following save.
    novo();
    m_txtDesc->setFocus();
}
