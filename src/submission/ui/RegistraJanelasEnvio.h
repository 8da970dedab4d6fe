#pragma once

// Registers the generation window and the problems window by name.
void RegistraJanelasEnvio();
