#pragma once

// The annex import windows, in the window registry.
void RegistraJanelasImportacao();
