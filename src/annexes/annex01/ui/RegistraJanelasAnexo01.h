#pragma once

// The Annex 01 windows, their import windows and the revenue code lookup, by the names their
// callers use.
void RegistraJanelasAnexo01();
