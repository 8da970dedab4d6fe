#pragma once

#include "annexes/frames/ImportaGenericoComum.h"

// The fixed-width import layouts of this folder's annexes, one per annex; the
// folder's Registro.cpp gives each to the generic import window by its menu number.
ImportadorAnexo ImportadorGenerico03();
ImportadorAnexo ImportadorGenerico04();
ImportadorAnexo ImportadorGenerico05();
ImportadorAnexo ImportadorGenerico06();
ImportadorAnexo ImportadorGenerico07();
ImportadorAnexo ImportadorGenerico08();
ImportadorAnexo ImportadorGenerico09();
ImportadorAnexo ImportadorGenerico10();
ImportadorAnexo ImportadorGenerico17();
ImportadorAnexo ImportadorGenerico18();
ImportadorAnexo ImportadorGenerico19();
ImportadorAnexo ImportadorGenerico29();
ImportadorAnexo ImportadorGenerico30();
ImportadorAnexo ImportadorGenerico31();
ImportadorAnexo ImportadorGenerico32();
ImportadorAnexo ImportadorGenerico33();
ImportadorAnexo ImportadorGenerico34();
ImportadorAnexo ImportadorGenerico35();
ImportadorAnexo ImportadorGenerico36();
ImportadorAnexo ImportadorGenerico37();
ImportadorAnexo ImportadorGenerico39();
