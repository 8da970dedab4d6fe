/*
 * Renders report templates with the session's data, sends them to the screen or the printer, and
 * opens the reports window and the optionality page. The two fixed reports go through
 * ExecutaRelatorio, which has already shown the error box when it answers false, so they ignore
 * its answer.
 */
#include "ExecutaRelatorio.h"

#include "platform/Desktop.h"
#include "platform/Mensagens.h"
#include "platform/ui/Janelas.h"
#include "shell/ModelosRelatorio.h"
#include "shell/Periodicidade.h"
#include "shell/Sessao.h"
#include "shell/ui/RegistroJanelas.h"

#include <QWidget>

bool ExecutaRelatorio(const QString& modelo, const ValoresRelatorio& valores,
                      ImpressaoRelatorio::Destino destino, int copias, const QString& contextoErro,
                      QWidget* pai)
{
    try {
        const Sessao s = SessaoAtual();
        RelatorioGerado r;
        {
            // The hourglass ends with this block, before Executa may wait for the user in a
            // preview or dialog. The report is declared outside so that it outlives the block.
            Ampulheta ampulheta;
            r = ModelosRelatorio::Gera(s, modelo, valores);
        }
        ImpressaoRelatorio::Executa(r, destino, copias, pai);
        return true;
    } catch (const std::exception& e) {
        MostraErro(contextoErro, e);
        return false;
    }
}

void ImprimeOrgaosJurisdicionados(QWidget* pai)
{
    ExecutaRelatorio(QStringLiteral("OrgaosJurisdicionados.rpt"), {},
                     ImpressaoRelatorio::Destino::Impressora, 1,
                     QStringLiteral("Erro ao tentar Abrir Relatório."), pai);
}

void ImprimeProblemas(QWidget* pai)
{
    const Sessao s = SessaoAtual();
    ExecutaRelatorio(QStringLiteral("problemas.rpt"),
                     ModelosRelatorio::ValoresPadrao(s.periodo, s.descricaoOrgao),
                     ImpressaoRelatorio::Destino::Tela, 1,
                     QStringLiteral("Erro ao tentar Abrir Relatório."), pai);
}

void AbreJanelaRelatorio(const QString& chave)
{
    if (chave.isEmpty()) return;
    // The key reaches the window only as part of its title. It is captured by value, so the
    // callback does not depend on the caller's string.
    AbreJanela(QStringLiteral("frmRelatorios"), ModoJanela::Modal,
               [chave](QWidget& w) { w.setWindowTitle(QStringLiteral("Relatório - ") + chave); });
}

void MostraRelatorioOpcionalidade()
{
    QString caminho;
    try {
        caminho = Periodicidade::GravaRelatorio(SessaoAtual());
    } catch (const std::exception& e) {
        MostraErro(TextoErroOpcionalidade, e);
        // Leaving here keeps a failed write from going on to open an empty path.
        return;
    }
    // The page is already written at this point, so a desktop that cannot open it leads to a
    // notice built from its path, not to the error box.
    if (!Desktop::AbreArquivo(caminho))
        MsgBox(TextoOpcionalidadeNaoAberta(caminho), Botoes::Ok, Icone::Exclamacao);
}
