/*
 * Collects the old password, the new one and its confirmation, and has ConfereTrocaSenha judge
 * them for the user code given at construction. Ok runs confere, which moves the focus according
 * to the answer and keeps the dialog open until the change is accepted. Only then is m_novaSenha
 * filled, so a caller reads novaSenha() after the dialog ends as accepted.
 */
#include "frmAlteraSenha.h"

#include "CamposLogin.h"
#include "shell/Senha.h"
#include "shell/Sessao.h"
#include "shell/ui/Acesso.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmAlteraSenha::frmAlteraSenha(QString codigoUsuario, QWidget* pai)
    : QDialog(pai), m_codigo(std::move(codigoUsuario))
{
    setObjectName(QStringLiteral("frmAlteraSenha"));
    setWindowTitle(QStringLiteral("Alterar Senha"));

    auto campo = [this](const char* nome, const QString& dica) {
        auto* c = new QLineEdit(this);
        c->setObjectName(QString::fromLatin1(nome));
        ConfiguraCampoSenha(*c);
        if (!dica.isEmpty()) c->setToolTip(dica);
        return c;
    };
    m_txtSenhaAnt = campo("txtSenhaAnt", QString());
    m_txtSenhaNova = campo("txtSenhaNova",
                           QStringLiteral("Use números e caracteres para compor sua nova senha."));
    m_txtConSenha =
        campo("txtConSenha", QStringLiteral("Redigite a senha nova que você escolheu."));

    auto* form = new QFormLayout;
    auto linha = [&](const QString& legenda, QLineEdit* c) {
        auto* rotulo = new QLabel(legenda, this);
        // The buddy makes the letter marked with & in the label lead to the field: Alt+S goes to
        // the old password.
        rotulo->setBuddy(c);
        form->addRow(rotulo, c);
    };
    linha(QStringLiteral("Digite sua &Senha Antiga:"), m_txtSenhaAnt);
    linha(QStringLiteral("Digite a &Nova Senha:"), m_txtSenhaNova);
    linha(QStringLiteral("&Confirme a Nova Senha:"), m_txtConSenha);

    auto* cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    auto* cmdFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));
    // A focused autoDefault button would take over Enter; without it, Enter stays with Ok.
    cmdFechar->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdOk);
    botoes->addWidget(cmdFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(botoes);

    connect(cmdOk, &QPushButton::clicked, this, &frmAlteraSenha::confere);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
}

void frmAlteraSenha::confere()
{
    switch (ConfereTrocaSenha(SessaoAtual().banco, m_codigo, m_txtSenhaAnt->text(),
                              m_txtSenhaNova->text(), m_txtConSenha->text())) {
    case ResultadoTrocaSenha::SenhaAtualErrada:
        m_txtSenhaAnt->setFocus();
        return;
    // Both answers concern the new pair, so the user resumes at its first field, with the texts
    // still as typed.
    case ResultadoTrocaSenha::ConfirmacaoDiferente:
    case ResultadoTrocaSenha::SenhaCurta:
        m_txtSenhaNova->setFocus();
        return;
    case ResultadoTrocaSenha::Falha:
        return;
    case ResultadoTrocaSenha::Aceita:
        break;
    }
    // Set before accept(), which emits signals whose slots may already read novaSenha().
    m_novaSenha = m_txtSenhaNova->text();
    accept();
}
