#pragma once

// Gates the annex menu runs before it opens a window that needs registers filled
// by other windows. Each reads the body database, changes nothing and, when it
// refuses, has already shown why (a warning titled "Erro de Abertura").

// Annex 13: at least one person in the register, deleted persons included.
bool VerificaCadastroPessoas();

// Annex 14: persons not deleted, sources of the body's sphere, programmes,
// projects, budget units under an organ, Annex 26 accounts, and a holder for every
// account of the open bimester; the first register missing refuses.
bool VerificaCadastrosBasicos();
