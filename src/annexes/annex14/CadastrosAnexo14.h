#pragma once

// The gate the menu runs before the commitment windows open: persons not deleted,
// sources of the body's sphere, programmes, projects, budget units under an organ,
// bank accounts, and a holder for every account of the open bimester; the first
// register missing refuses, with a warning titled "Erro de Abertura". Reads the body
// database and changes nothing.
struct Sessao;
bool VerificaCadastrosBasicos(const Sessao& s);
