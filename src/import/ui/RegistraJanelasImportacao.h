#pragma once

// The generic import window, in the window registry.
void RegistraJanelasImportacao();
