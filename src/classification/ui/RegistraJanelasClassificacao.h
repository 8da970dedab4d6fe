#pragma once

// The classification registers and the code pickers, by the names their callers use.
void RegistraJanelasClassificacao();
