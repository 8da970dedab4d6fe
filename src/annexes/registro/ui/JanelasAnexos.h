#pragma once

// Registers the windows of every annex folder (each folder's
// RegistraJanelas_<folder>, listed by the build).
void RegistraJanelasDosAnexos();
