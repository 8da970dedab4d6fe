/*
 * Declares the call that enters both windows in the window registry.
 */
#pragma once

void RegistraJanelasAnexos20e22();
