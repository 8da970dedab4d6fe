#pragma once

#include "platform/Erro.h"

#include <QString>
#include <functional>

// The text of the error the work throws; empty when it throws none.
inline QString TextoDaRecusa(const std::function<void()>& trabalho)
{
    try {
        trabalho();
    } catch (const Erro& e) {
        return e.descricao();
    }
    return {};
}
