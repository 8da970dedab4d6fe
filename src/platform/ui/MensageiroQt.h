#pragma once

#include "platform/Mensagens.h"

// The message boxes of the running program, over QMessageBox.
class MensageiroQt : public Mensageiro
{
public:
    Resposta mostra(const Caixa& caixa) override;
    void cursorNormal() override;
};
