/*
 * Offers the wizard's first choice and passes control on by window name through AbreJanela.
 * Creating a body leads to frmConfSistema, going on leads to frmImportaConfiguracao, and
 * cancelling opens nothing. The page keeps no data of its own for the next one.
 */
#include "frmAssistentePag01.h"

#include "shell/Programa.h"
#include "shell/ui/AuxiliaresForm.h"
#include "shell/ui/RegistroJanelas.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmAssistentePag01::frmAssistentePag01(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAssistentePag01"));
    // One text feeds both the title and lblAno, so the two show the same year.
    const QString anterior = QString::number(AnoAnterior);
    setWindowTitle(QStringLiteral("Assistente Para Importação do dados do VADU ") + anterior);

    lblImagem = new QLabel(QStringLiteral("Assistente para importação de dados."), this);
    lblImagem->setObjectName(QStringLiteral("lblImagem"));
    lblImagem->setFrameShape(QFrame::StyledPanel);
    lblImagem->setWordWrap(true);
    lblImagem->setAlignment(Qt::AlignCenter);
    lblImagem->setMinimumSize(160, 220);
    // A copy of the label's font is changed and set back, which keeps the family in use; the size
    // grows by 1.3, so 10 points become 13.
    QFont grande = lblImagem->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.3);
    lblImagem->setFont(grande);

    lblTexto = new QLabel(
        QStringLiteral("Este Assistente lhe ajudará a importar os dados referente ao ano de"),
        this);
    lblTexto->setObjectName(QStringLiteral("lblTexto"));
    lblTexto->setWordWrap(true);
    // The year has its own label so that it alone is bold, next to the wrapping sentence that it
    // completes.
    lblAno = new QLabel(anterior, this);
    lblAno->setObjectName(QStringLiteral("lblAno"));
    QFont negrito = lblAno->font();
    negrito.setBold(true);
    lblAno->setFont(negrito);

    cmdCriarNovoOrgao = new QPushButton(QStringLiteral("Criar um novo orgão"), this);
    cmdCriarNovoOrgao->setObjectName(QStringLiteral("cmdCriarNovoOrgao"));
    cmdOK = new QPushButton(QStringLiteral("Avançar >"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdSair = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdSair->setObjectName(QStringLiteral("cmdSair"));

    auto* texto = new QHBoxLayout;
    texto->addWidget(lblTexto, 1);
    texto->addWidget(lblAno);
    auto* direita = new QVBoxLayout;
    direita->addLayout(texto);
    direita->addStretch();
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(lblImagem);
    corpo->addLayout(direita, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(cmdCriarNovoOrgao);
    botoes->addStretch();
    botoes->addWidget(cmdOK);
    botoes->addWidget(cmdSair);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(corpo, 1);
    tudo->addLayout(botoes);
    resize(560, 320);

    connect(cmdCriarNovoOrgao, &QPushButton::clicked, this, &frmAssistentePag01::CriarNovoOrgao);
    connect(cmdOK, &QPushButton::clicked, this, &frmAssistentePag01::Avancar);
    connect(cmdSair, &QPushButton::clicked, this, &QDialog::reject);
    CentralizaForm(*this);
}

// Each page closes before the next one opens; the shell gets control back when
// the last page closes.
void frmAssistentePag01::CriarNovoOrgao()
{
    // Hides this page at once, but a modal loop started with exec() returns after this slot does,
    // thus after the next window has closed. The Accepted result says that a path was chosen, not
    // how the next window ended.
    done(QDialog::Accepted);
    AbreJanela(QStringLiteral("frmConfSistema"), ModoJanela::Modal);
}

void frmAssistentePag01::Avancar()
{
    // Comes before AbreJanela for the same reason: that call is modal, and this page would
    // otherwise stay visible behind the second one.
    done(QDialog::Accepted);
    AbreJanela(QStringLiteral("frmImportaConfiguracao"), ModoJanela::Modal);
}
