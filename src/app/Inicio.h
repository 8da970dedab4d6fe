#pragma once

class QApplication;

// Registers every window and routine that the program has, so that the main
// window and the start-up can open them by name.
void RegistraJanelasPrograma();

// The start-up: checks, databases, version, web refresh, then the main window.
// Answers false when the program must end (the reason was already shown).
bool Main();

// Runs the program: start-up, then the main window's event loop.
int ExecutaPrograma(QApplication& app);
