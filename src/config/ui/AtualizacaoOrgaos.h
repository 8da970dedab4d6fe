#pragma once

#include "config/ListaOrgaos.h"

#include <QString>

// The refresh from the court: both downloads, the question (only when
// `origem` is empty), the file and the load, each failure shown in a box; the
// success box only for a refresh asked for (`origem` empty): the one that a
// body's creation runs goes on quietly to the creation's own boxes.
void AtualizaOrgao(const QString& origem, ProgressoListaOrgaos* progresso = nullptr);
// Loads the file at the path into the tables, each failure shown in a box, and
// the success when `avisaSucesso`.
void LerXML(const QString& caminho, ProgressoListaOrgaos* progresso = nullptr,
            bool avisaSucesso = true);
