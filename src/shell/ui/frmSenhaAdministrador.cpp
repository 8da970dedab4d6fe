/*
 * Asks for the ADMIN password twice and gives it back only when both entries agree and the length
 * is accepted. Pede runs the dialog modally; the Ok button leads to confere, which either reports
 * the problem and keeps the dialog open or stores the password and accepts. Pede then reads the
 * stored value from the dialog, which is still alive at that point.
 */
#include "frmSenhaAdministrador.h"

#include "CamposLogin.h"
#include "platform/Mensagens.h"
#include "platform/ui/Janelas.h"
#include "shell/Senha.h"
#include "shell/Usuarios.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmSenhaAdministrador::frmSenhaAdministrador(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmSenhaAdministrador"));
    setWindowTitle(QStringLiteral("Senha do Administrador"));

    auto* explicacao = new QLabel(
        QStringLiteral("O órgão terá o usuário <b>ADMIN</b>, que administra o VADU: com ele você "
                       "entra no programa e cadastra os demais usuários.<br><br>Escolha a senha "
                       "do usuário ADMIN (de %1 a %2 caracteres) e digite-a duas vezes. Guarde-a "
                       "bem: ela será pedida ao entrar no programa.")
            .arg(TamanhoMinimoSenha)
            .arg(TamanhoMaximoSenha),
        this);
    explicacao->setObjectName(QStringLiteral("lblExplicacao"));
    explicacao->setWordWrap(true);

    // Both boxes get the same length limit, so the confirmation can hold everything the first box
    // can.
    auto campo = [this](const char* nome) {
        auto* c = new QLineEdit(this);
        c->setObjectName(QString::fromLatin1(nome));
        ConfiguraCampoSenha(*c, TamanhoMaximoSenha);
        return c;
    };
    m_txtSenha = campo("txtSenha");
    m_txtConfirmacao = campo("txtConfirmacao");
    auto* form = new QFormLayout;
    auto linha = [&](const QString& legenda, QLineEdit* c) {
        auto* rotulo = new QLabel(legenda, this);
        rotulo->setBuddy(c);
        form->addRow(rotulo, c);
    };
    linha(QStringLiteral("&Senha do ADMIN:"), m_txtSenha);
    linha(QStringLiteral("&Confirme a Senha:"), m_txtConfirmacao);

    auto* cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    // Ok is the default button and Cancel gives up its auto-default role, so Enter confirms even
    // while the focus is on Cancel.
    cmdOk->setDefault(true);
    auto* cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdOk);
    botoes->addWidget(cmdCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explicacao);
    layout->addLayout(form);
    layout->addLayout(botoes);
    setMinimumWidth(420);

    connect(cmdOk, &QPushButton::clicked, this, &frmSenhaAdministrador::confere);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    Janelas::Centraliza(*this);
}

void frmSenhaAdministrador::confere()
{
    const QString senha = m_txtSenha->text();
    const QString titulo = QStringLiteral("Erro");
    // The minimum is measured without outer spaces and the maximum with them. With a minimum of 3,
    // for instance, "a" followed by two spaces counts as 1 and is refused. An accepted password
    // keeps its spaces.
    if (senha.trimmed().size() < TamanhoMinimoSenha || senha.size() > TamanhoMaximoSenha) {
        MsgBox(QStringLiteral("A senha do ADMIN deve ter de %1 a %2 caracteres.")
                   .arg(TamanhoMinimoSenha)
                   .arg(TamanhoMaximoSenha),
               Botoes::Ok, Icone::Informacao, titulo);
        m_txtSenha->setFocus();
        return;
    }
    // The comparison is exact, including case and spaces. Only the confirmation is emptied, so the
    // first entry stays and can be confirmed again.
    if (m_txtConfirmacao->text() != senha) {
        MsgBox(QStringLiteral("A confirmação não confere com a senha digitada.") + QChar(u'\r') +
                   QStringLiteral("Digite a mesma senha nas duas caixas."),
               Botoes::Ok, Icone::Informacao, titulo);
        m_txtConfirmacao->clear();
        m_txtConfirmacao->setFocus();
        return;
    }
    // Stored before the boxes are cleared and the dialog closes, since Pede reads m_senha after
    // the modal loop ends. A cancelled dialog never gets here and leaves it empty.
    m_senha = senha;
    m_txtSenha->clear();
    m_txtConfirmacao->clear();
    accept();
}

std::optional<QString> frmSenhaAdministrador::Pede()
{
    frmSenhaAdministrador janela;
    if (Janelas::ExibeModal(janela) != QDialog::Accepted || janela.senha().isEmpty())
        return std::nullopt;
    return janela.senha();
}
