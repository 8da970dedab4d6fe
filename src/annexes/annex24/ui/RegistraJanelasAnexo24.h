#pragma once

// The Annex 24 window, by its name.
void RegistraJanelasAnexo24();
