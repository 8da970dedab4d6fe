#include "RegistraJanelasAnexo01.h"

#include "annexes/annex01/ImportacaoAnexo01Despesa.h"
#include "annexes/annex01/ImportacaoAnexo01Receita.h"
#include "annexes/frames/ui/JanelaImportacao.h"
#include "frmAnexo1D.h"
#include "frmAnexo1R.h"
#include "platform/Mensagens.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"
#include "shell/ui/RegistroJanelas.h"

void RegistraJanelasAnexo01()
{
    RegistraJanela(QStringLiteral("frmAnexo1D"), [](QWidget* p) { return new frmAnexo1D(p); });
    RegistraJanela(QStringLiteral("frmAnexo1R"), [](QWidget* p) { return new frmAnexo1R(p); });
    RegistraJanela(QStringLiteral("frmAnexo1R_Codigo"),
                   [](QWidget* p) { return new frmAnexo1R_Codigo(p); });
    JanelaImportacao::Registra(QStringLiteral("frmImpAnexo1D"), [] {
        return ImportadorAnexo01DespesaDaSessao(
            SessaoAtual(),
            [](const QString& texto) {
                return MsgBox(texto, Botoes::SimNao, Icone::Nenhum, TituloPrograma) !=
                       Resposta::Nao;
            },
            FalhaComCaixa());
    });
    JanelaImportacao::Registra(QStringLiteral("frmImpAnexo1R"), [] {
        return ImportadorAnexo01ReceitaDaSessao(
            SessaoAtual(), [](const QString& texto) { MostraMensagem(texto); });
    });
}

// The build's list of annex folders calls this one.
void RegistraJanelas_annex01()
{
    RegistraJanelasAnexo01();
}
