#pragma once

#include "annexes/demonstrativos/RegistroLivre.h"
#include "platform/Mensagens.h"
#include "platform/ui/Grade.h"

#include <functional>

// The free-row grid of the registers of Annexes 07 and 09: the grid runs over
// the register's rows of the open period, and each row the user commits (by
// leaving it, or through atualiza()) is inserted or updated at once, each
// deletion asked for and made at once. A failed statement shows its error box
// and keeps the row in edit, as typed. The annex gives its columns, the check
// of a row before it is written and the recomputation after an edit.
class GradeRegistro : public Grade
{
    Q_OBJECT
public:
    // What a grid column shows of a row.
    enum class Papel { Nada, Periodo, Numero, Campo };
    struct Coluna
    {
        ColunaGrade grade;
        Papel papel = Papel::Campo; // Campo: the register's fields in the order given
        bool calculada = false;     // typed by nobody, greyed
        // A field shown otherwise than stored (a code with its description):
        // how the stored value is shown, and how the shown one is stored.
        std::function<QVariant(const QVariant&)> mostra{};
        std::function<QVariant(const QVariant&)> grava{};
    };
    struct Exclusao
    {
        QString pergunta;
        QString titulo = TituloPrograma;
        Icone icone = Icone::Nenhum;
    };

    GradeRegistro(RegistroLivre registro, const QList<Coluna>& colunas, Exclusao exclusao,
                  QWidget* pai = nullptr);

    // Reads the period's rows again; answers false after the error box.
    bool Preenche();
    const RegistroLivre& registro() const { return m_registro; }
    // Another register of the same columns (a child's rows of another parent);
    // Preenche reads it.
    void defineRegistro(RegistroLivre registro) { m_registro = std::move(registro); }
    // The grid column (from 1) showing the row's number; 0 when none does.
    int colunaNumero() const;
    // The current row is one that a commit would write (stored, or a new row in edit).
    bool linhaParaGravar() const;

    // The current row before it is written: a non-empty answer is shown and the
    // row stays in edit.
    std::function<QString()> critica;
    // A cell of the current row was edited (column from 1).
    std::function<void(int coluna)> aposEditar;

protected:
    // Tab and Shift+Tab pass over the columns nobody types (computed, hidden):
    // what is typed on a locked cell would be lost.
    QModelIndex moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores) override;

private:
    bool paraDigitar(int coluna) const; // from 0, as the view counts
    QVector<QVariant> campos(const BufferLinha& valores) const;
    void preencheBuffer(const LinhaRegistro& linha, BufferLinha& valores) const;

    RegistroLivre m_registro;
    QList<Coluna> m_colunas;
    Exclusao m_exclusao;
    QList<LinhaRegistro> m_linhas; // the row array: grid row k is entry k - 1
};
