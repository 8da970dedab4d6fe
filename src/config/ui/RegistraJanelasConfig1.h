#pragma once

// Registers the period control window, the person register and the two person
// lookups in the window registry: "frmControleMov", "frmPessoa",
// "frmLocalizaPessoas" and "PessoasListagem".
void RegistraJanelasPeriodoPessoas();
