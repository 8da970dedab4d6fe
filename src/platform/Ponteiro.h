#pragma once

#include <functional>

// The busy pointer, for the logic (which holds no widgets) and the windows alike:
// the program installs the real pointer (an override cursor) at start; without
// one nothing changes on screen. Tests install one that records what was asked.
namespace Ponteiro {

// Called with true for the hourglass and false for the arrow.
using Indicador = std::function<void(bool ocupado)>;

// Installs the indicator; answers the previous one.
Indicador Instala(Indicador indicador);

void Ocupado();
void Normal();

// The hourglass while it lives; the arrow again when it goes, on any way out.
class Ampulheta
{
public:
    Ampulheta() { Ocupado(); }
    ~Ampulheta() { Normal(); }
    Ampulheta(const Ampulheta&) = delete;
    Ampulheta& operator=(const Ampulheta&) = delete;
};

} // namespace Ponteiro

using Ampulheta = Ponteiro::Ampulheta;
