/*
 * Shows one annex's changes in a read-only dialog, with a heading above a scrolling text. The
 * constructor leaves both labels empty, so SetConfig has to be called before the dialog is shown.
 */
#include "frmModificacoes.h"

#include "shell/Programa.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

frmModificacoes::frmModificacoes(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmModificacoes"));
    setWindowTitle(QStringLiteral("Modificações do Anexo"));
    resize(560, 420);

    m_lblAnexo = new QLabel(this);
    m_lblAnexo->setObjectName(QStringLiteral("lblAnexo"));
    m_lblAnexo->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    // Plain text keeps characters such as "<" literal and honours the line breaks that SetConfig
    // puts in the heading.
    m_lblAnexo->setTextFormat(Qt::PlainText);
    m_lblAnexo->setWordWrap(true);
    m_lblAnexo->setAlignment(Qt::AlignCenter);

    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    m_txtalteracoes = new QLabel;
    m_txtalteracoes->setObjectName(QStringLiteral("txtalteracoes"));
    m_txtalteracoes->setTextFormat(Qt::PlainText);
    m_txtalteracoes->setWordWrap(true);
    m_txtalteracoes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_txtalteracoes->setAutoFillBackground(true);
    m_txtalteracoes->setStyleSheet(QStringLiteral("background-color: white; padding: 6px;"));
    auto* rolagem = new QScrollArea(this);
    // The label follows the width of the visible area, so long lines wrap and a long text scrolls
    // downwards.
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(m_txtalteracoes);

    auto* cmdOk = new QPushButton(QStringLiteral("&Fechar"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblAnexo);
    layout->addWidget(rolagem, 1);
    layout->addWidget(cmdOk, 0, Qt::AlignRight);
}

void frmModificacoes::SetConfig(const QString& titulo, const QString& alteracoes)
{
    m_lblAnexo->setText(QStringLiteral("Modificações para o \n") + titulo +
                        QStringLiteral("\n No Ano de ") + QString::number(AnoExercicio));
    m_txtalteracoes->setText(alteracoes);
}
