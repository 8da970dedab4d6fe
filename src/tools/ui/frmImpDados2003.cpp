/*
 * Replaces the previous year's Annex 28 data in the body's database with the records of a database
 * file whose path the user types. The path is checked, the user confirms the deletion, and then
 * the import runs and an open Annex 28 window is refreshed.
 */
#include "frmImpDados2003.h"

#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "shell/Sessao.h"
#include "shell/ui/RegistroJanelas.h"
#include "tools/VeiculosAnoAnterior.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmImpDados2003::frmImpDados2003(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmImpDados2003"));
    setWindowTitle(QStringLiteral("Importação dos Dados do Anexo 28 do Ano Anterior"));
    auto* v = new QVBoxLayout(this);
    auto* rotulo = new QLabel(
        QStringLiteral("Informe o caminho completo do banco de dados do ano anterior:"), this);
    rotulo->setObjectName(QStringLiteral("lblNomeArquivo"));
    v->addWidget(rotulo);
    m_arquivo = new QLineEdit(this);
    m_arquivo->setObjectName(QStringLiteral("txtArquivo"));
    v->addWidget(m_arquivo);
    auto* b = new QHBoxLayout;
    b->addStretch();
    QPushButton* importar = Botao(this, QStringLiteral("cmdImportar"), QStringLiteral("&Importar"));
    QPushButton* sair = Botao(this, QStringLiteral("cmdSair"), QStringLiteral("&Fechar"));
    b->addWidget(importar);
    b->addWidget(sair);
    v->addLayout(b);
    connect(importar, &QPushButton::clicked, this, &frmImpDados2003::Importar);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
}

void frmImpDados2003::Importar()
{
    const QString caminho = m_arquivo->text().trimmed();
    if (caminho.isEmpty()) {
        MsgBox(QStringLiteral("Informe a localização do banco de dados do ano anterior."),
               Botoes::Ok);
        return;
    }
    // One session serves both the check and the import, so the two work on the same body.
    const Sessao sessao = SessaoAtual();
    // Confere answers with the reason for a refusal, and an empty text means that it has none. A
    // refusal keeps the window open so that the path can be corrected.
    if (const QString recusa = VeiculosAnoAnterior::Confere(sessao, caminho); !recusa.isEmpty()) {
        MsgBox(recusa, Botoes::Ok);
        return;
    }
    if (MsgBox(
            QStringLiteral(
                "Os dados do Anexo 28 do ano anterior gravados no banco do órgão serão excluídos e "
                "todos os registros do ano anterior serão incluídos. Deseja continuar?"),
            Botoes::SimNao) == Resposta::Sim) {
        try {
            VeiculosAnoAnterior::Importa(sessao.banco, caminho);
            // An open Annex 28 window shows the rows just brought in.
            if (QWidget* anexo28 = JanelaAberta(QStringLiteral("frmAnexo28")))
                for (const char* membro : {"PreencheGridAquisicao", "PreencheGridLocacao",
                                           "PreencheGridCessao", "PreencheGridVeiculo"})
                    QMetaObject::invokeMethod(anexo28, membro);
            MsgBox(QStringLiteral("Importação executada com sucesso"), Botoes::Ok);
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro Importando Anexo 28"), e);
        }
    }
    // Reached after a success, after a failed import and after a "no" alike, so each of them
    // closes the window.
    accept();
}

void RegistraJanelaImpDados2003()
{
    // The name is the one other code uses to open the window; the factory builds a new one at each
    // call.
    RegistraJanela(QStringLiteral("frmImpDados2003"),
                   [](QWidget* p) { return new frmImpDados2003(p); });
}
