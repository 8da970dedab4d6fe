#pragma once

// The Annex 28 window and its five code lists.
void RegistraJanelasAnexo28();
