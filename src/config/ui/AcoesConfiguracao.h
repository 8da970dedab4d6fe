#pragma once

#include "config/Configuracao.h"

struct Sessao;

// The settings window's load and save: the routines' failures and notices shown
// as their boxes, in order. The settings tests go through here too.
namespace AcoesConfiguracao {

// Each failure's error box (its context, then the error).
void MostraFalhas(const Configuracao::FalhasCarga& falhas);
void CarregaConfiguracao(const Sessao& s, Configuracao::FormConfiguracao& f);
// A failure shows the error box and answers Falhou; a save without period shows
// its notice.
Configuracao::ResultadoGravacao GravaConfiguracao(const Sessao& s,
                                                  const Configuracao::FormConfiguracao& f);

} // namespace AcoesConfiguracao
