#pragma once

#include "annexes/frames/Criticas.h"
#include "platform/Mensagens.h"

// The boxes the generation window shows for a run of the checks
// (DialogoPadraoCriticas of submission/ui), for the tests that run checks
// without the window: the message responder sees the very same boxes.
inline DialogoCriticas DialogoCriticasTeste()
{
    DialogoCriticas d;
    d.prossegue = [](const QString& pergunta) {
        return MsgBox(pergunta, Botoes::SimNao, Icone::Pergunta, TituloPrograma, Resposta::Sim) !=
               Resposta::Nao;
    };
    d.falha = [](const QString& contexto, const std::exception& erro) {
        MostraErro(contexto, erro);
    };
    d.aviso = [](const QString& texto, const QString& titulo) {
        MsgBox(texto, Botoes::Ok, Icone::Exclamacao, titulo);
    };
    return d;
}
