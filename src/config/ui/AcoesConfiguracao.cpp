#include "AcoesConfiguracao.h"

#include "platform/Encerramento.h"
#include "platform/Mensagens.h"
#include "shell/Estado.h"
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

// The settings window gives the run its body: a body database set up by the
// load makes the session, with its first period, the run's.
void CarregaConfiguracao(const Sessao& s, Configuracao::FormConfiguracao& f)
{
    Sessao sessao = s;
    const Configuracao::FalhasCarga falhas = Configuracao::CarregaConfiguracao(sessao, f);
    if (f.PrimeiraConfiguracao) {
        FixaSessao(sessao);
        Estado().SemOrgaos = false;
    }
    MostraFalhas(falhas);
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
