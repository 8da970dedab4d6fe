#pragma once

#include <QString>
#include <functional>

class QWidget;
struct Sessao;

// The windows the program can open, by name. Each window's library makes it;
// the start-up registers the factories of every window that is built. Opening
// a window whose factory is not registered says plainly that it is not
// available yet, instead of opening something that pretends to be it.
enum class ModoJanela {
    Modal,    // the caller waits until it closes
    Filha,    // child window of the main window, several open at once
    Separada, // its own top-level window, not modal
};

// A window is handed the session it opens with (the run's at that moment) and
// keeps it; one that works on no body's data may be made from its parent alone.
using FabricaJanela = std::function<QWidget*(QWidget* pai, const Sessao& sessao)>;
using FabricaJanelaSimples = std::function<QWidget*(QWidget* pai)>;
using PreparaJanela = std::function<void(QWidget&)>;

void RegistraJanela(const QString& nome, FabricaJanela fabrica);
void RegistraJanela(const QString& nome, FabricaJanelaSimples fabrica);
void RemoveRegistroJanela(const QString& nome);
bool JanelaRegistrada(const QString& nome);

// Opens the named window. Child and separate windows exist at most once: a
// window already open is brought forward and `prepara` does not run again.
// `prepara` sets values on a new window before it is shown. Answers the window
// (null for a modal one after it closed, or when it is not available).
// For a modal window `resultado` gets the dialog's result.
QWidget* AbreJanela(const QString& nome, ModoJanela modo, const PreparaJanela& prepara = {},
                    int* resultado = nullptr);
// The open child or separate window of that name, or null.
QWidget* JanelaAberta(const QString& nome);
// Whether any child or separate window is open.
bool HaJanelasAbertas();

// The notice shown for a window that is not available yet.
QString TextoJanelaIndisponivel(const QString& nome);
