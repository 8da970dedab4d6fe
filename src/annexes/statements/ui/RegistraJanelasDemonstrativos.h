#pragma once

// Registers the windows of the budget-execution statements and the Annex 02 import window
// under the names the annex menu opens.
void RegistraJanelasDemonstrativos();
