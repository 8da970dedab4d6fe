/*
 * Keeps the list of users and the form that edits one of them. Clicking a grid line reads that
 * user again from the database into the form; saving and deleting go through GravaUsuario and
 * ExcluiUsuario, then reload the list. m_usuarios backs the grid, so its contents and the grid's
 * line count have to change together, as carregaGrade does. m_alteracoes tracks unsaved edits: it
 * is reset after the form is filled, emptied or stored, and consulted before the dialog closes.
 */
#include "frmUsuarios.h"

#include "CamposLogin.h"
#include "frmAlteraSenha.h"
#include "platform/Mensagens.h"
#include "platform/ui/AlteracoesPendentes.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "platform/ui/Janelas.h"
#include "shell/Ajuda.h"
#include "shell/Sessao.h"
#include "shell/Usuarios.h"
#include "shell/ui/AjudaJanelas.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Columns count from 1 and follow the order of the headings in the constructor, so Nome is 2 and
// Username is 3.
enum class ColunaUsuarios { Codigo = 1, Nome, Username };

// The placeholder of a stored user's password: the real one is never read back.
const QString SenhaOculta = QString(10, QLatin1Char(' '));

} // namespace

frmUsuarios::frmUsuarios(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmUsuarios"));
    setWindowTitle(QStringLiteral("Usuários"));

    m_grade = CriaListaCadastro(*this, QStringLiteral("grdUsuarios"),
                                {{QStringLiteral("Codigo"), 1000},
                                 {QStringLiteral("Nome"), 3000},
                                 {QStringLiteral("Username"), 1500}});
    connect(m_grade, &Grade::leituraLinha, this, [this](int l, BufferLinha& v) {
        const Usuario& u = m_usuarios.at(l - 1);
        v.define(ColunaUsuarios::Codigo, u.Codigo);
        v.define(ColunaUsuarios::Nome, u.Nome);
        v.define(ColunaUsuarios::Username, u.Username);
    });

    m_txtCod = new QLineEdit(this);
    m_txtCod->setObjectName(QStringLiteral("txtCod"));
    ConfiguraCampoCodigo(*m_txtCod, 3);
    m_txtNome = new QLineEdit(this);
    m_txtNome->setObjectName(QStringLiteral("txtNome"));
    m_txtNome->setMaxLength(50);
    m_txtUser = new QLineEdit(this);
    m_txtUser->setObjectName(QStringLiteral("txtUser"));
    m_txtUser->setMaxLength(10);
    m_txtSenha = new QLineEdit(this);
    m_txtSenha->setObjectName(QStringLiteral("txtSenha"));
    ConfiguraCampoSenha(*m_txtSenha, TamanhoMaximoSenha);
    m_cmbGrupo = new QComboBox(this);
    m_cmbGrupo->setObjectName(QStringLiteral("cmbGrupo"));
    m_cmbGrupo->setEditable(false);
    m_cmbGrupo->setToolTip(
        QStringLiteral("Grupo de Administração onde este usuário está inserido."));

    auto* cmdAltSenha = Botao(this, QStringLiteral("cmdAltSenha"), QStringLiteral("Alterar..."));
    const BotoesCadastro botoes = CriaBotoesCadastro(*this);

    auto* form = new QFormLayout;
    LinhaCadastro(*form, QStringLiteral("&Código:"), m_txtCod);
    LinhaCadastro(*form, QStringLiteral("&Nome:"), m_txtNome);
    LinhaCadastro(*form, QStringLiteral("Identificação do &Usuário:"), m_txtUser);
    LinhaCadastro(*form, QStringLiteral("&Senha:"), m_txtSenha, cmdAltSenha);
    LinhaCadastro(*form, QStringLiteral("&Grupo Relacionado:"), m_cmbGrupo);

    MontaJanelaCadastro(*this, *m_grade, form, botoes);
    resize(520, 420);

    connect(m_grade, &Grade::clique, this, [this] { mostraUsuario(m_grade->linhaAtual()); });
    connect(cmdAltSenha, &QPushButton::clicked, this, &frmUsuarios::alteraSenha);
    connect(botoes.novo, &QPushButton::clicked, this, &frmUsuarios::novo);
    connect(botoes.ok, &QPushButton::clicked, this, &frmUsuarios::grava);
    connect(botoes.exclui, &QPushButton::clicked, this, &frmUsuarios::exclui);
    connect(botoes.ajuda, &QPushButton::clicked, this,
            [] { ExibeAjudaContexto(ContextoAjudaUsuarios); });

    // The tracker is given grava as its way of saving, and its bool result tells whether the user
    // was really stored.
    m_alteracoes = new AlteracoesPendentes(*this, [this] { return grava(); });
    m_alteracoes->observa({m_txtNome, m_txtUser, m_txtSenha, m_cmbGrupo});

    carregaGrupos();
    carregaGrade();
    // A combo box selects its first item when filled, so the choice is removed again; otherwise a
    // new user would start with a group nobody chose.
    m_cmbGrupo->setCurrentIndex(-1);
    Janelas::Centraliza(*this);
}

void frmUsuarios::reject()
{
    // Without consent from the pending-edits check the dialog stays open with its fields
    // untouched.
    if (m_alteracoes->podeFechar()) QDialog::reject();
}

QString frmUsuarios::codigoUsuario() const
{
    return m_txtCod->text();
}

void frmUsuarios::carregaGrupos()
{
    m_cmbGrupo->clear();
    try {
        // The group code is kept as a number, so mostraUsuario can find it whatever its leading
        // zeros: "007" and "7" both become 7.
        for (const Grupo& g : ListaGruposDaTabela(SessaoAtual().banco))
            m_cmbGrupo->addItem(g.Descricao, g.Codigo.toInt());
    } catch (const Erro& e) {
        MostraErroCadastro(e);
    }
}

void frmUsuarios::carregaGrade()
{
    // Emptied first, so that a failed reading leaves an empty list and not the former one.
    m_usuarios.clear();
    try {
        m_usuarios = ListaUsuarios(SessaoAtual().banco);
    } catch (const Erro& e) {
        MostraErroCadastro(e);
    }
    // Runs after a failure too; the grid then gets zero lines and asks for none.
    m_grade->defineQuantidadeLinhas(int(m_usuarios.size()));
}

void frmUsuarios::mostraUsuario(int linha)
{
    if (linha < 1 || linha > m_usuarios.size()) return;
    std::optional<Usuario> u;
    try {
        // The list supplies only the code. If the user has been deleted meanwhile there is no
        // result, and the form stays as it was.
        u = LeUsuario(SessaoAtual().banco, m_usuarios.at(linha - 1).Codigo);
    } catch (const Erro& e) {
        MostraErroCadastro(e);
        return;
    }
    if (!u) return;
    m_txtCod->setText(u->Codigo);
    m_txtNome->setText(u->Nome);
    m_txtUser->setText(u->Username);
    if (u->CodigoGrupo.isEmpty()) {
        m_cmbGrupo->setCurrentIndex(-1);
    } else {
        // A group that no longer exists leaves the choice as it was.
        const int i = m_cmbGrupo->findData(u->CodigoGrupo.toInt());
        if (i >= 0) m_cmbGrupo->setCurrentIndex(i);
    }
    // The box is locked while it shows the placeholder, so a stored user's password changes only
    // through alteraSenha.
    m_txtSenha->setText(SenhaOculta);
    m_txtSenha->setReadOnly(true);
    m_txtNome->setFocus();
    // Has to come after the fields are filled, so that filling them does not count as an edit.
    m_alteracoes->limpa();
}

void frmUsuarios::limpa()
{
    m_txtCod->clear();
    m_txtNome->clear();
    m_txtUser->clear();
    m_txtSenha->clear();
    m_cmbGrupo->setCurrentIndex(-1);
}

void frmUsuarios::novo()
{
    limpa();
    m_alteracoes->limpa();
    // Showing a stored user leaves the box read-only, and a new user's password must be typed
    // directly.
    m_txtSenha->setReadOnly(false);
    m_txtNome->setFocus();
}

bool frmUsuarios::grava()
{
    DadosUsuario d;
    d.Codigo = m_txtCod->text();
    d.Nome = m_txtNome->text();
    d.Identificacao = m_txtUser->text();
    d.Senha = m_txtSenha->text();
    // With no group chosen the index is -1 and NumeroGrupo keeps its initial value, leaving
    // GravaUsuario to judge the absence.
    if (m_cmbGrupo->currentIndex() >= 0) d.NumeroGrupo = m_cmbGrupo->currentData().toInt();
    const ResultadoGravacao r = GravaUsuario(SessaoAtual().banco, d);
    // The message comes before the focus change, so the cursor ends in the field that GravaUsuario
    // pointed to.
    MostraCaixa(r.aviso);
    switch (r.foco) {
    case CampoUsuario::Nome:
        m_txtNome->setFocus();
        break;
    case CampoUsuario::Identificacao:
        m_txtUser->setFocus();
        break;
    case CampoUsuario::Senha:
        m_txtSenha->setFocus();
        break;
    case CampoUsuario::Grupo:
        m_cmbGrupo->setFocus();
        break;
    case CampoUsuario::Nenhum:
        break;
    }
    // After a refusal the edits stay marked as pending and the typed values remain for correction.
    if (!r.gravado) return false;
    m_alteracoes->limpa();
    carregaGrade();
    return true;
}

void frmUsuarios::exclui()
{
    // The logged-in user goes along with the code to delete, and PerguntaExclusao is handed over
    // as the function that asks for confirmation.
    const Sessao s = SessaoAtual();
    const ResultadoExclusao r =
        ExcluiUsuario(s.banco, m_txtCod->text(), s.usuario, &PerguntaExclusao);
    MostraCaixa(r.aviso);
    // When nothing was deleted the form keeps showing the user.
    if (!r.excluido) return;
    carregaGrade();
    limpa();
    m_alteracoes->limpa();
    m_txtNome->setFocus();
}

void frmUsuarios::alteraSenha()
{
    frmAlteraSenha janela(m_txtCod->text(), this);
    if (Janelas::ExibeModal(janela) != QDialog::Accepted) return;
    // Replaces the placeholder with the new password, which grava later reads from this box.
    // Cancelling the other window leaves the box unchanged.
    m_txtSenha->setText(janela.novaSenha());
    // Set through the other window: not stored until "&Ok".
    m_alteracoes->marca();
}
