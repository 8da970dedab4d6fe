/*
 * Ties window names to the functions that build them, so that callers can open the Annex 01
 * windows by name. The three ordinary windows are built with the parent and session given at
 * opening, while the two import entries hand JanelaImportacao a function that makes the importer
 * for a session. Registering builds no window.
 */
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
    RegistraJanela(QStringLiteral("frmAnexo1D"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo1D(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo1R"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo1R(s, p); });
    RegistraJanela(QStringLiteral("frmAnexo1R_Codigo"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo1R_Codigo(s, p); });
    JanelaImportacao::Registra(QStringLiteral("frmImpAnexo1D"), [](const Sessao& s) {
        return ImportadorAnexo01DespesaDaSessao(
            s,
            [](const QString& texto) {
                // Only an explicit No gives false; whatever else the box returns counts as
                // consent.
                return MsgBox(texto, Botoes::SimNao, Icone::Nenhum, TituloPrograma) !=
                       Resposta::Nao;
            },
            FalhaComCaixa());
    });
    JanelaImportacao::Registra(QStringLiteral("frmImpAnexo1R"), [](const Sessao& s) {
        return ImportadorAnexo01ReceitaDaSessao(
            s, [](const QString& texto) { MostraMensagem(texto); });
    });
}

// The build's list of annex folders calls this one.
void RegistraJanelas_annex01()
{
    RegistraJanelasAnexo01();
}
