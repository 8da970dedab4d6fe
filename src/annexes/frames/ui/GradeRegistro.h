#pragma once

#include "annexes/frames/RegistroLivre.h"
#include "platform/Mensagens.h"
#include "platform/ui/Grade.h"

#include <QHash>
#include <functional>
#include <optional>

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
        // A field shown otherwise than stored (a code with its description, a
        // CPF with its points): how a value is shown, and how one (of the field's
        // kind) is stored. The grid keeps each row as read or typed, shows it
        // through mostra and hands it to the store (written, deleted) through
        // grava; both leave a value already in their form as it is.
        std::function<QVariant(const QVariant&)> mostra{};
        std::function<QVariant(const QVariant&)> grava{};
    };
    struct Exclusao
    {
        QString pergunta;
        QString titulo = TituloPrograma;
        Icone icone = Icone::Nenhum;
    };

    // The store of a register whose rows are not those of a RegistroLivre (an
    // account with its persons): the grid calls it in place of one. Each call is
    // one transaction; a failure throws, having stored nothing.
    struct Armazem
    {
        QString periodo; // what a Periodo column shows
        std::function<QList<LinhaRegistro>()> lista;
        // Stores the new row's values (it may fill the ids among them) and answers its number.
        std::function<qint64(QVector<QVariant>& valores)> inclui;
        std::function<void(LinhaRegistro& linha)> atualiza;
        // A non-empty answer is a refusal, shown; the row stays.
        std::function<QString(const LinhaRegistro& linha)> exclui;
        // Where the store has them: its rows counted and read a page at a time,
        // and a filter (our own condition) on the rows lista and pagina read.
        std::function<qint64()> quantidade{};
        std::function<QList<LinhaRegistro>(qint64 inicio, int quantidade)> pagina{};
        std::function<void(const QString& filtro)> filtro{};
    };

    // An amount column of the register's fields (20 characters, at the right).
    static Coluna Valor(const char* titulo, int largura, bool calculada = false);
    // The same, typed, for a new row that starts at 0,00.
    static Coluna ValorZerado(const QString& titulo, int largura);

    GradeRegistro(RegistroLivre registro, const QList<Coluna>& colunas, Exclusao exclusao,
                  QWidget* pai = nullptr);
    GradeRegistro(Armazem armazem, const QList<Coluna>& colunas, Exclusao exclusao,
                  QWidget* pai = nullptr);

    // Reads the period's rows again; answers false after the error box. A
    // filter (our own condition) keeps only the rows it selects, until the next
    // Preenche; the rows added meanwhile stay in sight.
    bool Preenche(const QString& filtro = {});
    // The rows are read a page at a time as the grid draws them, only a few
    // pages held at once (unfiltered registers of many thousand rows).
    void definePaginada(bool sim) { m_paginada = sim; }
    // Stored row k (from 1) as read or typed (what the grid shows before mostra).
    LinhaRegistro linha(int k) const;
    // The register of a grid made over a RegistroLivre.
    const RegistroLivre& registro() const { return *m_registro; }
    // Another register of the same columns (a child's rows of another parent);
    // Preenche reads it.
    void defineRegistro(RegistroLivre registro);
    // Another store of the same columns (a child's rows of another parent).
    void defineArmazem(Armazem armazem) { m_armazem = std::move(armazem); }
    // The grid column (from 1) showing the row's number; 0 when none does.
    int colunaNumero() const;
    // The current row is one that a commit would write (stored, or a new row in edit).
    bool linhaParaGravar() const;

    // The row about to be written, however the user left it: a non-empty answer
    // is shown and the row stays in edit and current. The check reads the row it
    // is handed, never the grid's current cells.
    std::function<QString(const LinhaConfirmada& linha)> critica;
    // Runs before critica: false keeps the row in edit (the annex has said why).
    std::function<bool(const LinhaConfirmada& linha)> aceita;
    // A cell of the current row was edited (column from 1).
    std::function<void(int coluna)> aposEditar;
    // The amount columns whose totals over the rows the window shows: a row that
    // would carry one past the currency's range is refused ("Valor Inválido.")
    // before it is written, and keeps its edit.
    QList<int> colunasTotalizadas;
    // Before a stored row is deleted: a non-empty answer is shown and the row stays.
    std::function<QString(const LinhaRegistro& linha)> antesExcluir;
    // What a row shows besides its fields (a name read from another table), as
    // it is read; a failure shows erros.exibicao.
    std::function<void(BufferLinha& valores)> completaLinha;
    // What the grid says when a step fails: the register's own, or the
    // window's for a grid over a store.
    TextosErroRegistro erros;

protected:
    // Tab and Shift+Tab pass over the columns nobody types (computed, hidden):
    // what is typed on a locked cell would be lost.
    QModelIndex moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores) override;

private:
    bool paraDigitar(int coluna) const; // from 0, as the view counts
    // The row's fields as typed, of the fields' kinds; and a row as the store takes it.
    QVector<QVariant> digitados(const BufferLinha& valores) const;
    LinhaRegistro gravada(const LinhaRegistro& mostrada) const;
    // A stored row is found by its key fields as the store read them (an import
    // may have kept them in another form than the one a typed cell is given).
    void mantemChave(LinhaRegistro& linha, const LinhaRegistro& lida) const;
    void preencheBuffer(const LinhaRegistro& linha, BufferLinha& valores) const;
    void devolveCampos(QVector<QVariant>& mostrados, const QVector<QVariant>& enviados,
                       const QVector<QVariant>& gravados);

    bool totaisCabem(const LinhaConfirmada& linha) const;

    std::optional<RegistroLivre> m_registro;
    Armazem m_armazem;
    QList<Coluna> m_colunas;
    Exclusao m_exclusao;
    void guardaLinha(int k, const LinhaRegistro& l);

    QList<LinhaRegistro> m_linhas; // the row array: grid row k is entry k - 1
    bool m_paginada = false;
    bool m_porPaginas = false; // m_linhas unused: pages of the store
    qint64 m_quantidade = 0;
    mutable QHash<qint64, QList<LinhaRegistro>> m_paginas;
};

// The question the registers ask before a row is deleted.
inline GradeRegistro::Exclusao ExclusaoDaLinha()
{
    return {.pergunta = QStringLiteral("Confirma a Exclusão da Linha ?"),
            .titulo = QStringLiteral("Atenção"),
            .icone = Icone::Pergunta};
}
