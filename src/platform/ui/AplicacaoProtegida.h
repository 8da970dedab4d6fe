#pragma once

#include <QApplication>

// The program's application object. An error that escapes an event handler (a
// key, a click, a commit, a timer) is shown in the error box with where it
// happened, and the event loop goes on: the open windows keep what was typed.
// Only the ending the program asked for (ProgramaEncerrado) passes through.
class AplicacaoProtegida : public QApplication
{
    Q_OBJECT
public:
    AplicacaoProtegida(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;

    // The context of the box: the window and the control the event went to.
    static QString Contexto(const QObject* receptor);
};
