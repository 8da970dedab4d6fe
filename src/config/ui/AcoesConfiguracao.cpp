#include "AcoesConfiguracao.h"

#include "platform/Encerramento.h"
#include "platform/Mensagens.h"
#include "shell/Sessao.h"

namespace AcoesConfiguracao {

void MostraFalhas(const Configuracao::FalhasCarga& falhas)
{
    for (const Configuracao::FalhaCarga& f : falhas) {
        try {
            std::rethrow_exception(f.erro);
        } catch (const std::exception& e) {
            MostraErro(f.contexto, e);
        }
    }
}

void CarregaConfiguracao(const Sessao& s, Configuracao::FormConfiguracao& f)
{
    MostraFalhas(Configuracao::CarregaConfiguracao(s, f));
}

Configuracao::ResultadoGravacao GravaConfiguracao(const Sessao& s,
                                                  const Configuracao::FormConfiguracao& f)
{
    using Configuracao::ResultadoGravacao;
    try {
        const ResultadoGravacao r = Configuracao::GravaConfiguracao(s, f);
        if (r == ResultadoGravacao::SemPeriodo) MostraMensagem(Configuracao::TextoSemPeriodo);
        return r;
    } catch (const ProgramaEncerrado&) {
        throw;
    } catch (const std::exception& e) {
        MostraErro(Configuracao::TextoErroGravacao(), e);
        return ResultadoGravacao::Falhou;
    }
}

} // namespace AcoesConfiguracao
