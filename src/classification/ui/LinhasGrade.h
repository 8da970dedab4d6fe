#pragma once

#include "platform/Mensagens.h"
#include "platform/ui/Grade.h"

#include <QList>
#include <QString>

// What the windows that keep one struct per grid row share.

// The rows read by `le` become the grid's rows; a failure shows the error box
// with `erro` and leaves an empty grid.
template <typename T, typename F>
void CarregaLinhas(QList<T>& linhas, Grade& grade, F le, const QString& erro)
{
    try {
        linhas = le();
    } catch (...) {
        linhas.clear();
        MostraErro(erro);
    }
    grade.defineQuantidadeLinhas(0);
    grade.defineQuantidadeLinhas(int(linhas.size()));
}

// One write of a grid row: a failure shows the error box with `erro` and tells
// the grid (falhou), so that the row stays in edit and nothing typed is lost.
template <typename F> void GravaLinha(const QString& erro, bool& falhou, F passo)
{
    try {
        passo();
    } catch (...) {
        MostraErro(erro);
        falhou = true;
    }
}
