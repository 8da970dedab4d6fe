#pragma once

#include "annexes/frames/EscritaRegistro.h"
#include "platform/Banco.h"
#include "shell/Sessao.h"

#include <QList>
#include <QString>
#include <exception>

// What a register store routine found when it wrote nothing: the boxes its window
// shows, in this order. An error box carries the routine's own text and what went
// wrong (shown as the error box of the error being handled); a notice (a delete
// refused while rows hang on the row) carries its text alone. Thrown by the store.
struct FalhaArmazem
{
    struct Caixa
    {
        QString texto;
        std::exception_ptr erro{}; // null: a notice
    };
    QList<Caixa> caixas;
};

// A refused write with its notice.
[[noreturn]] void RecusaArmazem(const QString& aviso);

// The next id of the table's column on that database (the largest plus one, digits
// kept as text counting as numbers), as ProximoCodigo gives it for the body's. A
// failure to read it becomes the box "Erro Carregando Código <tabela>" and the
// routine's own error after it; nothing is written under a made-up id.
int ProximoCodigoArmazem(const Banco& banco, const QString& tabela, const QString& coluna);

// The failure of the error being handled (call it inside a catch block): the
// routine's error with its own text, after the box of a next id that could not be read.
FalhaArmazem FalhaDoErroAtual(const QString& textoErro);

// Runs a store routine's work; any failure is thrown as a FalhaArmazem whose last
// box is the routine's error with its own text.
template <typename F> auto ExecutaArmazem(const QString& textoErro, F&& trabalho)
{
    try {
        return trabalho();
    } catch (const FalhaArmazem&) {
        throw;
    } catch (...) {
        throw FalhaDoErroAtual(textoErro);
    }
}

// A new row of the session's open period through the table's writer, under the
// table's next id.
template <typename T>
void InsereNoPeriodo(const Sessao& sessao, const EscritorRegistro<T>& escritor, const T& linha)
{
    const TabelaAnexo& t = escritor.tabela();
    escritor.insere(sessao.banco, ProximoCodigoArmazem(sessao.banco, t.nome, t.campo()),
                    sessao.chavePeriodo(), linha);
}
