#pragma once

// Registers the windows of the budget-execution statements under the names the annex menu opens.
void RegistraJanelasDemonstrativos();
