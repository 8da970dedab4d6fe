#pragma once

// The Annex 14 window, its import window and the commitment lookup, by the names their callers use.
void RegistraJanelasAnexo14();
