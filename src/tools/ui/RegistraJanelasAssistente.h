#pragma once

// Registers the set-up wizard's three pages in the window registry and makes
// its third page the place where body creation reports while bodies are imported.
void RegistraJanelasAssistente();
