#include "PeriodoJanelas.h"

#include "platform/Mensagens.h"

void CarregaPeriodoAberto()
{
    try {
        LePeriodoAberto();
    } catch (const std::exception& e) {
        MostraErro(TextoErroPeriodos, e);
    }
}

void CarregaAnexosBimestre()
{
    try {
        LeAnexosBimestre();
    } catch (const std::exception& e) {
        MostraErro(TextoErroAnexos, e);
    }
}

QVector<AnexoDoBimestre> AnexosDoBimestre::Lista()
{
    const ListaAnexos r = MontaLista();
    for (const ErroComContexto& e : r.erros)
        MostraErro(e.contexto, e.erro);
    return r.linhas;
}
