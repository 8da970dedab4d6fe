#include "AtualizacaoOrgaos.h"

#include "platform/Encerramento.h"
#include "platform/Mensagens.h"
#include "shell/Auxiliares.h"
#include "shell/Sessao.h"

#include <QScopeGuard>

void LerXML(const QString& caminho, ProgressoListaOrgaos* progresso, bool avisaSucesso)
{
    if (!ArquivoExiste(caminho)) {
        MsgBox(QStringLiteral("Arquivo de atualização dos órgãos não encontrado."), Botoes::Ok,
               Icone::Exclamacao);
        return;
    }
    const LeituraListaOrgaos lista = ListaOrgaos::LeArquivo(caminho);
    if (!lista.valida) {
        MsgBox(lista.erro);
        return;
    }
    try {
        // The data folder the load took for a run that had none is the run's, a
        // failed load's too (before its box).
        Sessao s = SessaoAtual();
        const auto fixa = qScopeGuard([&s] { FixaSessao(s); });
        ListaOrgaos::CarregaTabelas(s, lista.orgaos, lista.filhosRaiz, progresso);
    } catch (const Erro& e) {
        MostraErro(e.descricao(), e);
        return;
    } catch (const ProgramaEncerrado&) {
        throw;
    } catch (const std::exception& e) {
        MostraErro(QString::fromLocal8Bit(e.what()), e);
        return;
    }
    if (progresso) progresso->concluido();
    if (avisaSucesso) MostraMensagem(QStringLiteral("Atualização Realizada com Sucesso!"));
}

void AtualizaOrgao(const QString& origem, ProgressoListaOrgaos* progresso)
{
    try {
        const ListaOrgaos::Download d = ListaOrgaos::BaixaLista();
        if (!d.falha.isEmpty()) {
            MsgBox(d.falha, Botoes::Ok, Icone::Exclamacao);
            return;
        }
        if (d.arquivo.isEmpty()) {
            MsgBox(d.recusa);
            return;
        }
        if (origem.isEmpty() &&
            MsgBox(QStringLiteral("Deseja Atualizar a relação de Órgãos?(Sim/Não)"), Botoes::SimNao,
                   Icone::Pergunta, TituloPrograma, Resposta::Sim) != Resposta::Sim)
            return;
        LerXML(d.arquivo, progresso, origem.isEmpty());
    } catch (const Erro& e) {
        MostraErro(e.descricao(), e);
    } catch (const ProgramaEncerrado&) {
        throw;
    } catch (const std::exception& e) {
        MostraErro(QString::fromLocal8Bit(e.what()), e);
    }
}
