/*
 * Declares the call that registers the windows of both annexes.
 */
#pragma once

void RegistraJanelasAnexos15e16();
