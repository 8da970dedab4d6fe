#pragma once

#include "shell/Sessao.h"

#include <QSize>
#include <QStringList>
#include <QWidget>
#include <functional>

class AlteracoesPendentes;
class Grade;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class VigiaMovimento;

// The life cycle every annex window shares, so that a window gives only its
// controls, its load and its save:
// - the title and the legal caption (top left, "em R$" at the top right when the
//   amounts are in reais), the window's own controls in corpo(), its own buttons
//   in botoes(), then "&Gravar", "&Ajuda" (its help context) and "&Fechar";
// - PreencheGrid() reads the period (the logic creates the rows its load needs,
//   in one transaction) and Gravar() writes every grid's row in edit, with its
//   check, then stores; a failure shows the window's context text and keeps what
//   was typed on the screen; a save shows "Valores gravados com sucesso!";
// - closing with typed values not yet stored asks "Deseja gravar ...?" (Sim
//   stores, and a failed save keeps the window open; Não drops them; Cancelar
//   stays), through AlteracoesPendentes as every window of the program does; a
//   window whose closing saves (gravaAoFechar) saves instead;
// - when an import wrote the period's rows while the window had them open, the
//   window reads them again as it is brought forward (VigiaMovimento).
// Size: inside the main window it opens maximized, since every statement is
// wider than a small default; restored, it takes its design size, in the middle of
// the main window, where a window opened apart (Annex 26) opens too. Esc closes
// it as "&Fechar" does.
class JanelaAnexo : public QWidget
{
    Q_OBJECT
public:
    struct Definicao
    {
        QString nome;
        QString titulo;
        QString legenda{};
        bool emReais = false;
        // Its words, where the window says the unit otherwise.
        QString textoEmReais = QStringLiteral("em R$");
        int ajuda = 0;
        QString erroCarga = QStringLiteral("Erro na exibição dos Dados.");
        QString erroGravacao = QStringLiteral("Erro ao tentar gravar dados.");
        // The window's own steps of its opening besides the fill (the body's
        // kind read to lay the screen out); empty: erroCarga.
        QString erroFormulario{};
        // Empty for a register whose rows are stored one by one as they are
        // written: the stored row is what the user sees.
        QString sucesso = QStringLiteral("Valores gravados com sucesso!");
        // The period tables an import may write while the window is open.
        QStringList tabelas{};
        // False for a window that only shows (no "&Gravar").
        bool grava = true;
        // The normal size, in twips (none: most of the screen).
        QSize tamanho{};
        // The names of the caption labels, where a window's own are known.
        QString nomeLegenda = QStringLiteral("lblLegenda");
        QString nomeEmReais = QStringLiteral("lblEmReais");
        // Closing saves as "&Gravar" does, its message included, without the question
        // (a statement gathered from other annexes, stored fresh each time it is seen);
        // after a failed save, what was typed gets the question.
        bool gravaAoFechar = false;
    };

    explicit JanelaAnexo(const Sessao& sessao, const Definicao& definicao, QWidget* pai = nullptr);

    // Reads the period again, dropping what was typed; false when the load failed.
    bool PreencheGrid();
    // Writes the rows in edit and stores; false when nothing was stored.
    bool Gravar();
    bool carregado() const { return m_carregado; }
    // Typed values not yet stored.
    bool alterado() const;
    // The session the window opened with (the registry hands it the run's as it
    // opens), kept for as long as it is open: its
    // loads, saves and acts, and its grids' stored routines, all work on this one
    // (a period changed meanwhile is not half taken).
    const Sessao& sessao() const { return m_sessao; }

protected:
    // A step left for once the current event is over (a grid's own step, a total
    // after typing): it is skipped when by then the body's database has closed
    // (the program ended, or another body was opened).
    void adia(std::function<void()> passo);

    // The window's load and save; they throw, and the frame shows the context text.
    virtual void carregaDados() = 0;
    // gravaDados answers false when it stored nothing and said why.
    virtual bool gravaDados() { return true; }
    // Before a save: each grid's row in edit written, its check run; false stops.
    virtual bool confereLinhas();
    // After the question, as the window goes; false keeps it open.
    virtual bool aoFechar() { return true; }

    QVBoxLayout* corpo() const { return m_corpo; }
    // The window's own buttons, at the left of the standard ones.
    QHBoxLayout* botoes() const { return m_botoes; }
    QPushButton* botaoGravar() const { return m_gravar; }
    // A grid of the window; guardaNaJanela: its rows are kept until the save
    // (every typed cell is pending), else each row is stored as it is written.
    void observa(Grade* grade, bool guardaNaJanela = true);
    void observa(std::initializer_list<QWidget*> caixas);
    void marcaAlterado();
    // The reading of what the stored rows hold, in place of the tables' own.
    void vigia(std::function<QString()> assinatura);
    // The window has just written the rows itself (a cell stored at once).
    void marcaGravado();
    // Inside the catch of a failed step of the window's own opening: its box
    // (erroFormulario) shows, and the window stays unloaded, reading nothing.
    void falhaFormulario();

    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    // Esc that no control took (a grid's row in edit takes it first) closes the
    // window as "&Fechar" does, through the same question.
    void keyPressEvent(QKeyEvent* evento) override;

private:
    Sessao m_sessao;
    // The stored rows changed meanwhile (an import): they are read again.
    void releAlterado();

    QString m_erroCarga;
    QString m_erroGravacao;
    QString m_erroFormulario;
    bool m_formularioFalhou = false;
    QString m_sucesso;
    bool m_carregado = false;
    bool m_gravaAoFechar = false;
    bool m_maximizada = false;
    bool m_posicionada = false;
    QList<Grade*> m_grades;
    QVBoxLayout* m_corpo = nullptr;
    QHBoxLayout* m_botoes = nullptr;
    QPushButton* m_gravar = nullptr;
    AlteracoesPendentes* m_alteracoes = nullptr;
    VigiaMovimento* m_vigia = nullptr;
};
