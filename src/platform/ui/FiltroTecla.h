#pragma once

#include "platform/Teclas.h"

#include <functional>

class QLineEdit;

// The one translation between key events and the filters' key codes (see
// platform/Teclas.h), for text boxes and grid cells alike. Every key typed into
// the box reaches the filter with the box's text and caret; a changed text or
// caret goes back to the box; the answer replaces the key (it reaches the box as
// if typed) and 0 drops it. The filter lives as long as the box.
using FiltroTecla = std::function<int(int codigo, EstadoTexto& estado)>;
void InstalaFiltroTecla(QLineEdit& caixa, FiltroTecla filtro);

// The box's text and caret as a filter sees them, and back (only what changed).
EstadoTexto EstadoDaCaixa(const QLineEdit& caixa);
void AplicaEstado(QLineEdit& caixa, const EstadoTexto& estado);
