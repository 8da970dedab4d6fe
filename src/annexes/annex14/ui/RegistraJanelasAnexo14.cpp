/*
 * Hooks the annex's windows and checks into the program, by name and by function pointer.
 * RegistraJanelas_annex14 runs RegistraJanelasAnexo14, which registers how each window is built
 * and installs the two gates; no window is opened here. The import window gets its importer from
 * ImportadorJanelaAnexo14, which turns the importer's questions and errors into boxes.
 */
#include "RegistraJanelasAnexo14.h"

#include "AvisosImportacaoAnexo14.h"
#include "annexes/annex14/AvisosAnexo14.h"
#include "annexes/annex14/CadastrosAnexo14.h"
#include "annexes/annex14/ImportacaoAnexo14.h"
#include "annexes/frames/ui/JanelaImportacao.h"
#include "frmAnexo14.h"
#include "frmLocalizaEmpenho.h"
#include "platform/Mensagens.h"
#include "shell/Sessao.h"
#include "shell/ui/RegistroJanelas.h"

ImportadorAnexo ImportadorJanelaAnexo14(const Sessao& sessao)
{
    // Each question answers true on Sim alone, so any other way out of the box counts as a no.
    PerguntasAnexo14 p;
    p.mudaParaEmpresa = [] {
        return MsgBox(MsgTipo8, Botoes::SimNao, Icone::Exclamacao,
                      QStringLiteral("Confirmação de Exclusão de Dados")) == Resposta::Sim;
    };
    p.excluiCadastro = [] {
        return MsgBox(MsgExisteCadastro, Botoes::SimNao, Icone::Critico,
                      QStringLiteral("Confirmação de Exclusão")) == Resposta::Sim;
    };
    p.erroTipoProcedimento = [](const QString& contexto, const std::exception& e) {
        MostraErro(contexto, e);
    };
    p.erroOrgaoSas = [](const QString& contexto, const std::exception& e) {
        MostraErro(contexto, e);
    };
    return ImportadorAnexo14DaSessao(sessao, p);
}

void RegistraJanelasAnexo14()
{
    RegistraJanela(QStringLiteral("frmAnexo14"),
                   [](QWidget* p, const Sessao& s) { return new frmAnexo14(s, p); });
    RegistraJanela(QStringLiteral("frmLocalizaEmpenho"),
                   [](QWidget* p) { return new frmLocalizaEmpenho(p); });
    // The function is handed over, not a finished importer, so that one can be made for the
    // session passed to it.
    JanelaImportacao::Registra(QStringLiteral("frmImpAnexo14"), ImportadorJanelaAnexo14);
    AvisosAnexo14::InstalaAvisosImportacao(&AvisosAnexo14::MostraAvisosImportacao);
    InstalaVerificacaoCadastros(&VerificaCadastrosBasicos);
}

// The build's list of annex folders calls this one.
void RegistraJanelas_annex14()
{
    RegistraJanelasAnexo14();
}
