#pragma once

// Registers "frmAnexo13" with the window registry.
void RegistraJanelasAnexo13();
