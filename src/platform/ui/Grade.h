#pragma once

#include "GradeTipos.h"

#include <QTableView>

class GradeModelo;
class GradeDelegado;
class GradeCongelada;

// The unbound data grid of the windows. The owner keeps the rows (usually in a
// MatrizGrid) and the grid asks for them: setting the row count reads rows 1 to n
// through leituraLinha, and "row count to 0 and back" (releia) reads them again.
//
// Numbering: grid columns from 1, named by an enum class of the window (or of
// its logic) whose values are the column numbers; Grade, BufferLinha and
// MatrizGrid take that enum, so nothing is counted twice. Grid rows from 1; the
// new-row line, shown when permiteInclusao is on, is LinhaNova (-1) until written.
//
// Values: each column has a kind (ColunaGrade::tipo). Cells hold Moeda (Valor,
// Percentual), qint64 (Inteiro), QDate (Data) or QString (Texto); an empty cell
// is a null QVariant. The editor of a typed column takes only the keys of its
// kind (amounts: digits, one comma, a leading minus, a point becomes the comma,
// two decimals) and hands over the value read ("12,5" arrives as Moeda 12,5000);
// a text that is no value of the kind is refused with a message and the cell
// keeps its value (an amount cell holds zero: no other number is made of it); so
// is a date before 1900 ("A Data não pode ser Antes de 1900."), unless the owner's
// antesAtualizarCelula has a rule of its own for it. CarregaGridMatriz
// (shell/ui/AuxiliaresForm.h) loads stored fields by the grid's kinds (amounts kept in
// ten-thousandths become Moeda).
//
// Locks: a locked row or cell takes no edit from keys, mouse, check boxes, cell
// buttons, defineValor or the model; a locked row is not deleted. Lock with
// defineBloqueioLinha/defineBloqueioCelula, or give a row or a cell a locking
// style (EstiloCinza always locks). Locks, like styles, last until the row is
// read again, so the owner sets them from leituraLinha or formatoLinha.
//
// Editing is by row: typed cells go into a row buffer; the row is written when
// the user leaves it, when the current row is set from code, or by atualiza().
// Writing runs antesAtualizar with the row being written (cancel keeps the row in
// edit), then inclusao (the new row) or atualizacao (a stored row). Esc drops the
// row's changes. Every way of leaving a row (a click, the arrow and page keys,
// Ctrl+Home/End, Tab or Enter past the last column, a move from code, a click on
// another grid or tab of the window) confirms it before the current cell moves:
// a refusal keeps the row in edit and current, so a check sees the row it checks
// and the user stays on it.
// Deleting (excluiLinha, Ctrl+Del) runs antesExclusao, the confirmation, and exclusao.
//
// Typical use:
//   enum class Col { Codigo = 1, Descricao, Valor };
//   grade->adicionaColuna({.titulo = "Código", .largura = 1000, .tamanhoMaximo = 9,
//                          .editavel = false, .botao = true});
//   grade->adicionaColuna({.titulo = "Descrição", .largura = 3000});
//   grade->adicionaColuna({.titulo = "Valor", .tipo = TipoValor::Valor});
//   connect(grade, &Grade::leituraLinha, this, [this](int l, BufferLinha& v) {
//       v.copiaDaMatriz(m_matriz, l);
//       if (l == m_linhaTotal) grade->defineEstiloLinha(l, EstiloCinza); // locked
//   });
//   connect(grade, &Grade::atualizacao, this, [this](int l, const BufferLinha& v, bool&) {
//       m_logica.defineValor(l, v.moeda(Col::Valor));  // a Moeda, never a text
//   });
//   CarregaGridMatriz(s.banco, sql, m_matriz, *grade, {s.chavePeriodo()});
//   ... grade->valor(Col::Valor).value<Moeda>(), m_matriz.moeda(Col::Valor, l)
// (designated initializers go in the order of ColunaGrade's members).
//
// Keys: teclaPressionada gives the column, the editor's text and caret
// (EstadoTexto, which the handler may change) and the key code; the column's own
// kind filter runs after it, so a letter never reaches an amount cell.
// Moving the cursor from a handler, also from inside an edit (aposEdicao,
// antesAtualizarCelula): defineCelulaAtual(linha, coluna); the move waits until
// the cell's editor has closed.
//
// Handlers are connected directly (the default) and get their flags by
// reference; they must not throw. A handler may re-read the grid (releia or
// defineQuantidadeLinhas) from inside an event: the grid then takes the owner's
// rows as they are and skips its own step (the count, the stored copy).
class Grade : public QTableView
{
    Q_OBJECT
public:
    static constexpr int LinhaNova = -1;

    explicit Grade(QWidget* parent = nullptr);
    ~Grade() override;

    // --- Columns ---
    void removeColunas();
    // Adds a column after the last; answers its number (from 1).
    int adicionaColuna(const ColunaGrade& coluna);
    int quantidadeColunas() const;
    ColunaGrade coluna(int coluna) const;
    void defineColuna(int coluna, const ColunaGrade& definicao);
    void defineTitulo(int coluna, const QString& titulo);
    void defineLargura(int coluna, int twips);
    void defineVisivel(int coluna, bool visivel);
    // Editing of a column, switched while the grid runs (also from antesEdicao).
    void defineEditavel(int coluna, bool editavel);
    bool editavel(int coluna) const;
    void defineBotao(int coluna, bool botao);
    bool botao(int coluna) const;
    void defineEstiloColuna(int coluna, const QString& estilo);
    // The first n columns stay in place when the grid scrolls sideways.
    void defineColunasCongeladas(int n);
    int colunasCongeladas() const { return m_congeladas; }

    template <ColunaEnum E> ColunaGrade coluna(E c) const { return coluna(int(c)); }
    template <ColunaEnum E> void defineColuna(E c, const ColunaGrade& d)
    {
        defineColuna(int(c), d);
    }
    template <ColunaEnum E> void defineTitulo(E c, const QString& t) { defineTitulo(int(c), t); }
    template <ColunaEnum E> void defineLargura(E c, int twips) { defineLargura(int(c), twips); }
    template <ColunaEnum E> void defineVisivel(E c, bool v) { defineVisivel(int(c), v); }
    template <ColunaEnum E> void defineEditavel(E c, bool e) { defineEditavel(int(c), e); }
    template <ColunaEnum E> bool editavel(E c) const { return editavel(int(c)); }
    template <ColunaEnum E> void defineBotao(E c, bool b) { defineBotao(int(c), b); }

    // --- Styles (names match without case; an unknown name is ignored) ---
    void adicionaEstilo(const QString& nome, const EstiloGrade& estilo);
    void adicionaEstilo(const QString& nome, const QColor& fundo);
    bool temEstilo(const QString& nome) const;
    // Styles of a stored row and of one of its cells. They last until the row is
    // read again; the owner sets them from leituraLinha or formatoLinha.
    void defineEstiloLinha(int linha, const QString& estilo);
    void defineEstiloCelula(int linha, int coluna, const QString& estilo);
    template <ColunaEnum E> void defineEstiloCelula(int linha, E c, const QString& estilo)
    {
        defineEstiloCelula(linha, int(c), estilo);
    }
    // Effective look of a cell (tests and windows that read a colour).
    EstiloGrade estilo(int linha, int coluna) const;

    // --- Locks (see the top) ---
    void defineBloqueioLinha(int linha, bool bloqueada);
    void defineBloqueioCelula(int linha, int coluna, bool bloqueada);
    template <ColunaEnum E> void defineBloqueioCelula(int linha, E c, bool bloqueada)
    {
        defineBloqueioCelula(linha, int(c), bloqueada);
    }
    bool bloqueada(int linha, int coluna) const;
    bool linhaBloqueada(int linha) const;

    // --- Rows ---
    // The item count: the stored rows. Drops a row in edit and reads rows 1 to n.
    void defineQuantidadeLinhas(int n);
    int quantidadeLinhas() const;
    // Rows read only when drawn or used, a bounded number of them held at a
    // time (for registers of many thousand rows): defineQuantidadeLinhas then
    // reads none, and leituraLinha comes for each row as it is needed.
    void defineLeituraSobDemanda(bool sim) { m_sobDemanda = sim; }
    bool leituraSobDemanda() const { return m_sobDemanda; }
    // The stored rows the grid holds in memory now.
    int linhasEmMemoria() const;
    // Row count to 0 and back: every row is read again.
    void releia();
    // Reads one stored row again.
    void releiaLinha(int linha);
    void permiteInclusao(bool sim);
    bool permiteInclusao() const;
    void permiteExclusao(bool sim) { m_exclusao = sim; }
    bool permiteExclusao() const { return m_exclusao; }
    // The grid's own "Confirma a Exclusão da Linha ?" when the owner does not answer.
    void confirmaExclusao(bool sim) { m_confirmaExclusao = sim; }

    // --- Current cell ---
    int linhaAtual() const;  // 1..n, LinhaNova, or 0 when there is none
    int colunaAtual() const; // 1..m, or 0
    bool naLinhaNova() const { return linhaAtual() == LinhaNova; }
    // Moves to a row (LinhaNova for the new-row line); a row in edit is written
    // first. Answers false when the write was refused (the edited row stays current).
    // From inside an edit the move waits for the editor (as defineCelulaAtual).
    bool defineLinhaAtual(int linha);
    void defineColunaAtual(int coluna);
    template <ColunaEnum E> void defineColunaAtual(E c) { defineColunaAtual(int(c)); }
    // Moves to a cell (linha 0: the current row; coluna 0: the current column).
    // Safe from any handler: inside an edit the move is made as soon as the cell's
    // editor has closed (answers true then); otherwise as defineLinhaAtual.
    bool defineCelulaAtual(int linha, int coluna);
    template <ColunaEnum E> bool defineCelulaAtual(int linha, E c)
    {
        return defineCelulaAtual(linha, int(c));
    }

    // --- Values ---
    // Cells of the current row: a write goes into the row buffer (the row is then in edit).
    // A value is brought to the column's kind (a text that reads as one); a
    // locked cell refuses it (answers false).
    QVariant valor(int coluna) const;
    QString texto(int coluna) const; // as shown
    bool defineValor(int coluna, const QVariant& valor);
    // The same for a locked cell of the current row (a computed one that the
    // owner's after-edit step fills in while the row is typed).
    bool defineValorCalculado(int coluna, const QVariant& valor);
    // Any row (LinhaNova included), as the grid holds it.
    QVariant valor(int linha, int coluna) const;
    QString texto(int linha, int coluna) const;
    template <ColunaEnum E> QVariant valor(E c) const { return valor(int(c)); }
    template <ColunaEnum E> QString texto(E c) const { return texto(int(c)); }
    template <ColunaEnum E> bool defineValor(E c, const QVariant& v)
    {
        return defineValor(int(c), v);
    }
    template <ColunaEnum E> QVariant valor(int linha, E c) const { return valor(linha, int(c)); }
    template <ColunaEnum E> QString texto(int linha, E c) const { return texto(linha, int(c)); }

    // Row linha (LinhaNova included) as the grid holds it, as a confirmation hands it.
    LinhaConfirmada linhaConfirmada(int linha) const;

    // --- Row operations ---
    bool emEdicao() const; // the current row has changes not yet written
    // A cell editor is open with a text typed into it, not yet taken by the cell.
    bool editorDigitado() const;
    // Takes what the open cell editor holds into its cell, through the cell's own
    // checks, as leaving the cell does. False when a check refused it: the cell
    // holds what the refusal gives it and its notice comes as the grid's others do.
    bool confirmaEditor();
    // Writes the row in edit. Answers true when nothing was pending or the write
    // went through; false when it was refused or failed (the row stays in edit).
    bool atualiza();
    // Drops the changes of the row in edit.
    void cancelaEdicao();
    // Deletes the current row. The new-row line only loses its changes.
    bool excluiLinha();

    // Frozen cells stay in sight sideways; other cells scroll out from under them.
    void scrollTo(const QModelIndex& indice, ScrollHint dica = EnsureVisible) override;

Q_SIGNALS:
    // An edit of a cell of the current row is about to start; the handler may
    // switch the column's editing (defineEditavel) or cancel.
    void antesEdicao(int coluna, bool& cancelar);
    // A typed value is about to be taken: valor(coluna) already reads it. On
    // cancel the cell takes back its old value, unless the handler wrote the cell.
    void antesAtualizarCelula(int coluna, const QVariant& valorAntigo, bool& cancelar);
    // A cell edit has been taken into the row buffer.
    void aposEdicao(int coluna);
    // The user tried to change a locked cell (typed on it, opened its editor,
    // ticked its box, pressed its button): the grid refuses it; the owner may say why.
    void edicaoBloqueada(int linha, int coluna);
    // A key typed in a cell of the column (codes of platform/Teclas.h: 8
    // backspace, 13 enter, 127 delete, else the character's code), with the
    // editor's text and caret: the handler may replace the key (0 drops it) and
    // change the text and caret. The column's kind filter runs after it.
    void teclaPressionada(int coluna, EstadoTexto& texto, int& codigo);
    // The grid needs row linha (from 1): fill the values by grid column.
    void leituraLinha(int linha, BufferLinha& valores);
    // A row has been read (or written): the handler may give it styles.
    void formatoLinha(int linha, FormatoLinha& formato);
    // The row in edit is about to be written: the handler checks the row it is
    // handed (the current cell may be on it or not; the handler never asks).
    void antesAtualizar(const LinhaConfirmada& linha, bool& cancelar);
    // The new row is to be stored: the owner appends it (it becomes row n + 1).
    // Set falhou when it could not be stored: the row stays in edit, unwritten.
    void inclusao(const BufferLinha& valores, bool& falhou);
    // A changed stored row is to be stored.
    void atualizacao(int linha, const BufferLinha& valores, bool& falhou);
    void antesExclusao(PedidoExclusao& pedido);
    // Stored row linha is to be removed: the owner removes it from its rows.
    void exclusao(int linha, bool& falhou);
    void mudancaLinhaColuna(int linhaAnterior, int colunaAnterior);
    void botaoCelula(int coluna);
    void cliqueCabecalho(int coluna);
    void clique();
    void cliqueDuplo();
    // The right mouse button was released over the grid, at this screen point.
    void menuContexto(const QPoint& posicaoGlobal);

protected:
    bool edit(const QModelIndex& indice, EditTrigger gatilho, QEvent* evento) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint dica) override;
    void currentChanged(const QModelIndex& atual, const QModelIndex& anterior) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void keyboardSearch(const QString&) override {}
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    QModelIndex moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores) override;
    void updateGeometries() override;

private:
    friend class GradeCongelada;
    friend class GradeDelegado;
    friend class GradeSelecao;
    friend class SaidaDaGrade;

    GradeModelo* modelo() const { return m_modelo; }
    int linhaDoModelo(int linhaModelo) const;
    int modeloDaLinha(int linha) const;
    BufferLinha leLinha(int linha, FormatoLinha& formato);
    bool editaCelula(int linhaModelo, int colunaModelo, const QVariant& valor);
    bool confirmaLinha();
    // The current cell is about to move to alvo: a row in edit elsewhere is
    // confirmed first. False keeps the current cell where it is.
    bool saiDaLinha(QModelIndex& alvo);
    // Closes an open cell editor, taking its text (grava) or dropping it.
    void fechaEditor(bool grava);
    bool podeEditar(const QModelIndex& indice, EditTrigger gatilho);
    bool tentaBotao(QAbstractItemView* vista, QMouseEvent* evento);
    int filtraTecla(int coluna, int codigo, EstadoTexto& estado);
    bool bloqueadaNoModelo(int linhaModelo, int colunaModelo) const;
    // Edits in progress (commit and close of an editor) and the move they wait for.
    void entraEditor();
    void saiEditor(bool fechou);
    bool moveAgora(int linhaModelo, int colunaModelo);
    void mudaAtual(const QModelIndex& atual, const QModelIndex& anterior);
    void aplicaColuna(int colunaModelo);
    // The narrowest a column may be for its heading to show uncut; 0 without one.
    int larguraTitulo(const QString& titulo) const;
    // Every shown column at least as wide as its heading, in the headings' own font.
    void alargaParaTitulos();
    void posicionaCongelada();
    void sincronizaCongelada();

    GradeModelo* m_modelo;
    GradeDelegado* m_delegado;
    GradeCongelada* m_congelada = nullptr;
    int m_congeladas = 0;
    bool m_exclusao = true;
    bool m_sobDemanda = false;
    bool m_confirmaExclusao = true;
    bool m_voltando = false;
    bool m_confirmando = false;
    bool m_celulaEscrita = false;
    // The commit of the editor now closing was refused (a text that is no value
    // of the column's kind, or the owner's check of the cell).
    bool m_editorRecusado = false;
    // A press whose move was refused: the drag that follows it moves nothing.
    bool m_cliqueRecusado = false;
    int m_quantidadeLendo = -1;
    int m_editorOcupado = 0;
    int m_emMudanca = 0;
    bool m_movePendente = false;
    int m_moveLinha = 0; // grid numbering, as given to defineCelulaAtual
    int m_moveColuna = 0;
};
