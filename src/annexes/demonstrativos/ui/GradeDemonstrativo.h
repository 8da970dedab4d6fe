#pragma once

#include "annexes/demonstrativos/Demonstrativo.h"
#include "platform/ui/Grade.h"

#include <QHash>
#include <QPair>

// An amount column of a statement grid: which value of the line it shows.
struct ColunaDemonstrativo
{
    QString titulo;
    int indice = 0; // the value's index in the line's amounts
    int largura = 1500;
    bool visivel = true;
    bool editavel = true;
    int tamanhoMaximo = 15;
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

    void defineColunas(const ColunaGrade& campo, const ColunaGrade& descricao,
                       const QList<ColunaDemonstrativo>& valores);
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

private:
    void guardaCelula(int linha, int coluna, const QVariant& valor);

    ValoresLinhas* m_valores;
    QList<LinhaDemonstrativo> m_linhas;
    QList<ColunaDemonstrativo> m_colunas;
    QHash<QPair<int, int>, QString> m_textos;
    bool m_cinza = true;
};
