#pragma once

#include "annexes/frames/ImportaGenericoComum.h"

// The fixed-width import layouts of this folder's annexes, one per annex; the
// folder's Registro.cpp gives each to the generic import window by its menu number.
ImportadorAnexo ImportadorGenerico03(const Sessao&);
ImportadorAnexo ImportadorGenerico04(const Sessao&);
ImportadorAnexo ImportadorGenerico05(const Sessao&);
ImportadorAnexo ImportadorGenerico06(const Sessao&);
ImportadorAnexo ImportadorGenerico07(const Sessao&);
ImportadorAnexo ImportadorGenerico08(const Sessao&);
ImportadorAnexo ImportadorGenerico09(const Sessao&);
ImportadorAnexo ImportadorGenerico10(const Sessao&);
ImportadorAnexo ImportadorGenerico17(const Sessao&);
ImportadorAnexo ImportadorGenerico18(const Sessao&);
ImportadorAnexo ImportadorGenerico19(const Sessao&);
ImportadorAnexo ImportadorGenerico29(const Sessao&);
ImportadorAnexo ImportadorGenerico30(const Sessao&);
ImportadorAnexo ImportadorGenerico31(const Sessao&);
ImportadorAnexo ImportadorGenerico32(const Sessao&);
ImportadorAnexo ImportadorGenerico33(const Sessao&);
ImportadorAnexo ImportadorGenerico34(const Sessao&);
ImportadorAnexo ImportadorGenerico35(const Sessao&);
ImportadorAnexo ImportadorGenerico36(const Sessao&);
ImportadorAnexo ImportadorGenerico37(const Sessao&);
ImportadorAnexo ImportadorGenerico39(const Sessao& sessao);
