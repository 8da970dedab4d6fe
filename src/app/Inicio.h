#pragma once

#include <functional>

class QApplication;

// Registers every window and routine that the program has, so that the main
// window and the start-up can open them by name.
void RegistraJanelasPrograma();

// The start-up: checks, databases, version, web refresh, then the main window.
// Answers false when the program must end (the reason was already shown).
bool Main();

// Gives up the program folder's lock that the start-up took.
void LiberaInstancia();

// Loads Qt's own Portuguese texts (file dialogs, standard buttons): the
// translations of the Qt installation, else a "translations" folder beside the
// program. Answers whether they were found; without them those texts stay in English.
bool CarregaTraducoesQt();

// Runs the program: the start-up (`inicio`, Main unless a test gives another),
// then the main window's event loop. The databases are closed on every way out.
int ExecutaPrograma(QApplication& app, const std::function<bool()>& inicio = Main);
