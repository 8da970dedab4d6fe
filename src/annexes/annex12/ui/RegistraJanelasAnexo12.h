#pragma once

// Registers the health-spending window under the name the annex menu opens.
void RegistraJanelasAnexo12();
