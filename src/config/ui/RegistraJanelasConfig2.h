#pragma once

// Registers the settings window "frmConfSistema" in the window registry.
void RegistraJanelasConfiguracao();
