/*
 * Loads period and annex data into a copy of the session and makes that copy the current one with
 * FixaSessao.
 */
#include "PeriodoJanelas.h"

#include "platform/Mensagens.h"
#include "shell/Sessao.h"

void CarregaPeriodoAberto()
{
    try {
        Sessao s = SessaoAtual();
        s.periodo = LePeriodoAberto(s.banco);
        FixaSessao(s);
    } catch (const std::exception& e) {
        MostraErro(TextoErroPeriodos, e);
    }
}

void CarregaAnexosBimestre()
{
    Sessao s = SessaoAtual();
    try {
        LeAnexosBimestre(s);
    } catch (const std::exception& e) {
        // Fixed before the box opens, so the session already holds what was read while the user is
        // looking at the message.
        FixaSessao(s);
        MostraErro(TextoErroAnexos, e);
        return;
    }
    FixaSessao(s);
}

QVector<AnexoDoBimestre> AnexosDoBimestre::Lista()
{
    Sessao s = SessaoAtual();
    const ListaAnexos r = MontaLista(s);
    // The session is stored before the errors are shown, and the lines are returned even when
    // there were errors.
    FixaSessao(s);
    for (const ErroComContexto& e : r.erros)
        MostraErro(e.contexto, e.erro);
    return r.linhas;
}
