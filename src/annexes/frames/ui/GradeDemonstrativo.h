#pragma once

#include "annexes/frames/Demonstrativo.h"
#include "platform/ui/Grade.h"

#include <QHash>
#include <QPair>
#include <functional>

// An amount column of a statement grid: which value of the line it shows.
struct ColunaDemonstrativo
{
    QString titulo;
    int indice = 0; // the value's index in the line's amounts
    int largura = 1500;
    bool visivel = true;
    bool editavel = true;
    int tamanhoMaximo = 15;
    bool percentual = false;
    bool agrupa = true; // "#,##0.00"; false: "0.00"
    bool cinza = false; // a computed column, grey
};

// Statement captions are long: they wrap over up to three lines instead of being cut.
void TitulosQuebrados(Grade& grade);

// The statement grid: catalogue lines (column 1 the line number, column 2 the
// caption, both grey) and their amounts, read from and written to the values
// of the window by line number. Lines that are not typed are grey and locked.
// Every typed amount reaches the values at once (alterado), so that the window
// recomputes while the user types; mostra() shows the recomputed lines.
class GradeDemonstrativo : public Grade
{
    Q_OBJECT
public:
    enum class Col { Campo = 1, Descricao, PrimeiroValor };

    GradeDemonstrativo(ValoresLinhas* valores, QWidget* pai = nullptr);

    // campoFinal: a last column that shows the line number again (Annex 11's).
    void defineColunas(const ColunaGrade& campo, const ColunaGrade& descricao,
                       const QList<ColunaDemonstrativo>& valores, const QString& campoFinal = {});
    // Where the cells of a line take typing one by one (Annexes 11 and 12): the
    // hook (row, grid column) locks each cell; the lines not typed stay grey
    // (linhaCinza), or only their locked cells do.
    void defineDigitacao(std::function<bool(int linha, int coluna)> aceita, bool linhaCinza = true);
    // Annex 12's header: a fixed height in twips, its captions wrapped, the first two columns put.
    void defineAlturaTitulos(int twips);
    // False before defineColunas: no line number column first, the caption is column 1
    // (Annex 12's control tables, whose line number is the last column).
    void defineCampoInicial(bool sim) { m_campoInicial = sim; }
    // The grid column of the first amount.
    int primeiro() const
    {
        return m_campoInicial ? int(Col::PrimeiroValor) : int(Col::PrimeiroValor) - 1;
    }
    // The layout of long captions (Annex 11): each amount column holds its longest
    // word, the header takes the lines its captions wrap into (up to four), the
    // grid shows at least linhasMinimas lines, the line texts take the width the
    // amounts leave as far as they need it, and the first two columns stay put.
    // Given before defineColunas.
    void defineAjuste(int linhasMinimas) { m_linhasMinimas = linhasMinimas; }
    void defineLinhas(const QList<LinhaDemonstrativo>& linhas);
    const QList<LinhaDemonstrativo>& linhas() const { return m_linhas; }
    // A text shown in place of an amount (the words of a result line); an empty
    // text shows the amount again.
    void defineTexto(int campo, int indice, const QString& texto);
    // Whether the lines not typed show grey (they are locked either way); the
    // goal statements grey them only for the bodies whose code begins with "P".
    void defineCinza(bool cinza) { m_cinza = cinza; }
    // Shows every line again, the row being typed keeping its typed values (its
    // computed columns show their new values).
    void mostra();
    // The amount last typed gives way to what its cell held (the window's totals
    // could not take it): the values and the cell hold it again, and the grid
    // says "Valor Inválido.".
    void desfazUltima();
    // The grid column of a value index; 0 when the grid does not show it.
    int colunaDoIndice(int indice) const;
    // The grid row of a line; 0 when the grid does not show it.
    int linhaDoCampo(int campo) const;

Q_SIGNALS:
    // A typed value reached the values: indice is the value's index, -1 when a
    // whole row was written.
    void alterado(int indice);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void guardaCelula(int linha, int coluna, const QVariant& valor);
    bool aceita(int linha, int coluna) const;
    int descricao() const { return m_campoInicial ? int(Col::Descricao) : int(Col::Descricao) - 1; }
    void ajustaTitulos();
    void ajustaDescricao();

    ValoresLinhas* m_valores;
    // The cell last taken into the values and what it held before.
    struct Desfazer
    {
        int linha = 0;
        int coluna = 0;
        Moeda valor;
    } m_desfazer;
    QList<LinhaDemonstrativo> m_linhas;
    QList<ColunaDemonstrativo> m_colunas;
    QHash<QPair<int, int>, QString> m_textos;
    std::function<bool(int, int)> m_aceita;
    int m_linhasMinimas = 0;
    int m_larguraDescricao = 0; // the design width of the line texts, in twips
    bool m_campoFinal = false;
    bool m_campoInicial = true;
    bool m_linhaCinza = true;
    bool m_cinza = true;
};
