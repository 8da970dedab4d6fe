#pragma once

// The windows of the registers of Annexes 21, 25 and 26, the Annex 25 import window
// and the current-account lookup, in the window registry.
void RegistraJanelasRegistros();
