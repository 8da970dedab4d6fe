#pragma once

#include "platform/Bimestre.h"
#include "platform/Mensagens.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class BufferLinha;
class Grade;
class GradeRegistro;
class QTabWidget;

// Parent and children: levels of free-row grids, each level's rows hanging on
// one row of the level above (commitments, their liquidations, their payments;
// contracts and their amendments; staff and their payroll). The frame keeps,
// for every level, the key of its chosen row (never a row number, which a new
// reading may give to another row) and shows under it the rows that hang on that
// key. It does not write: each level's grid writes each row at once in its own
// transaction (GradeRegistro, or the level's own writer).
//
// What it holds for every level:
//  - the walk down (desce): the current row of the level above becomes its
//    chosen row, and the level shows the rows of that key, on its own page when
//    it has one; a child that follows its parent (segueOPai) is bound as the
//    parent's current row moves;
//  - showing a level's page empties the levels below it (their rows hung on a
//    row that may no longer be chosen) and reads the level again;
//  - rows of another period drawn grey and, where the level says so, a change
//    of them refused with its notice as soon as it is tried;
//  - the delete of a row: its question, then the refusal when anything hangs on
//    it (the message says what), before the level's writer is asked;
//  - a row typed and not yet written is written before its level is read
//    again or emptied, never dropped without a question.
//
// Use over registers (annexes/frames/RegistroLivre.h):
//   m_registro = new RegistroPaiFilhos(sessao().periodo, abas, this);
//   m_registro->adicionaRegistro(Contratos, -1, gradeContratos);
//   m_registro->adicionaRegistro(Aditivos, Contratos, gradeAditivos,
//                                QStringLiteral("idContrato"),
//                                QStringLiteral("Existem aditivos referentes ao contrato."));
//   m_registro->nivel(Aditivos).segueOPai = true; // or a button calling desce(Aditivos)
// Levels of their own writer set the hooks of Nivel and call defineNivel.
inline const QString MsgLinhaNaoGravada =
    QStringLiteral("A linha digitada não pôde ser gravada. Deseja descartar as alterações?");

class RegistroPaiFilhos : public QObject
{
    Q_OBJECT
public:
    struct Nivel
    {
        int pai = -1;           // the level this one's rows hang on; -1: the top
        Grade* grade = nullptr; // its grid; a level shown otherwise gives chaveAtual
        int colunaChave = 0;    // grid column of a row's key (from 1)
        int pagina = -1;        // its page of the tabs; -1: always in sight
        // Rows of another period: the grid column of a row's period (0: every row
        // shown is of the open period). They are drawn grey; with a notice, a
        // change of them is refused with it.
        int colunaPeriodo = 0;
        QString msgOutroPeriodo;
        // Showing its page reads it again for its parent's chosen row, and
        // empties the levels below it.
        bool releAoMostrar = true;
        bool esvaziaAbaixoAoMostrar = true;
        // Bound to the parent's current row as it moves, not only by desce.
        bool segueOPai = false;
        // The delete's question (title "Atenção"); empty: none.
        QString perguntaExclusao = QStringLiteral("Confirma a Exclusão da Linha ?");
        // The refusal of a parent's delete while rows of this level hang on it.
        QString pendencia;
        // Shown when what hangs on a row cannot be read: the delete is refused.
        QString erroPendencias = QStringLiteral("Erro na Exclusão.");

        // Reads the rows of the parent's key (0 for the top level).
        std::function<void(qint64 chavePai)> preenche;
        // Empties the level; by default its grid loses its rows.
        std::function<void()> esvazia;
        // The key of the current row (0: none, or a row not yet stored); by
        // default the grid's current stored row's key column.
        std::function<qint64()> chaveAtual;
        // The parent's row was chosen for this level (strips, a new row's
        // defaults), before its rows are read.
        std::function<void(qint64 chavePai)> aoVincular;
        // What hangs on one of its rows, as the refusal of the delete; empty:
        // nothing. By default the pendencia of every child level holding rows
        // of the key (quantidade).
        std::function<QString(qint64 chave)> pendencias;
        // How many rows of this level hang on a parent's key.
        std::function<qint64(qint64 chavePai)> quantidade;
    };

    RegistroPaiFilhos(const Bimestre& periodoAberto, QTabWidget* paginas = nullptr,
                      QObject* pai = nullptr);

    // Levels are named by the window's numbers (an enum). A level's parent is
    // defined before it.
    void defineNivel(int nivel, const Nivel& definicao);
    Nivel& nivel(int nivel) { return m_niveis[nivel]; }
    const Nivel& nivel(int nivel) const { return m_niveis.find(nivel).value(); }
    bool temNivel(int nivel) const { return m_niveis.contains(nivel); }
    // A register's level: its grid reads its rows, keyed by number (the column
    // of role Numero), and a child's rows carry the parent's number in
    // colunaDoPai, a fixed column of the child's register. The pendencia is the
    // refusal of the parent's delete while the child has rows of it.
    void adicionaRegistro(int nivel, int pai, GradeRegistro* grade, const QString& colunaDoPai = {},
                          const QString& pendencia = {});

    // The walk down to a level: the current row of its parent becomes the
    // parent's chosen row and the level shows that row's children, on its page.
    // Answers false when the parent has no stored row current (nothing changes).
    bool desce(int filho);
    // Chooses a level's row from code (a parent of a fixed key).
    void escolhe(int nivel, qint64 chave);
    // The key of the level's chosen row; 0 before any choice.
    qint64 escolhida(int nivel) const { return m_escolhidas.value(nivel); }
    // The key the level's rows hang on: its parent's chosen row.
    qint64 chavePai(int nivel) const;
    // The grid row (from 1) that holds the key, or 0 when the grid does not show it.
    int linhaDaChave(int nivel, qint64 chave) const;
    int linhaEscolhida(int nivel) const { return linhaDaChave(nivel, escolhida(nivel)); }
    qint64 chaveAtual(int nivel) const;

    // A row typed on the level or below it and not yet written is written first
    // (it belongs to the parent row it was typed under); when that is refused,
    // with its notice, the user is asked whether to drop it (MsgLinhaNaoGravada):
    // Não keeps the level's rows and the row in edit, and answers false.
    bool gravaPendentes(int nivel);
    // The level's rows of its parent's chosen row read again; empties.
    void preenche(int nivel);
    void esvazia(int nivel);
    // The levels below a level, nearest first.
    QList<int> abaixo(int nivel) const;
    void esvaziaAbaixo(int nivel);
    // A level comes into sight (its page shown): the levels below are emptied
    // and it is read again, as its flags say. The tabs' change calls it.
    void mostra(int nivel);
    int nivelDaPagina(int pagina) const;

    // Whether a row may be deleted: what hangs on it is told, and false; so is a
    // database that cannot say (the level's erroPendencias).
    bool podeExcluir(int nivel, qint64 chave) const;
    // Whether the grid's current row is a stored row of another period that
    // may not be changed; its notice is shown.
    bool recusaOutroPeriodo(int nivel) const;
    // The same for the level's row `linha` (a row being written).
    bool recusaOutroPeriodo(int nivel, int linha) const;
    bool deOutroPeriodo(int nivel, int linha) const;

private:
    void ligaGrade(int nivel);
    QList<int> filhos(int nivel) const;

    QString m_periodo; // its key, as the period columns show it
    QTabWidget* m_paginas = nullptr;
    QHash<int, Nivel> m_niveis;
    QList<int> m_ordem; // levels as defined, parents before children
    QHash<int, qint64> m_escolhidas;
    const BufferLinha* m_lendo = nullptr; // the row a grid is reading
    bool m_voltandoPagina = false;        // a refused row's page shown again
};
