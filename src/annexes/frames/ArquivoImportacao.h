#pragma once

// The fixed-width import frame, in three parts: reading the file's lines, the
// layout of their fields, and the run that writes them.
#include "ExecucaoImportacao.h"
#include "LayoutImportacao.h"
#include "LeituraImportacao.h"
