#pragma once

#include "annexes/frames/Formulas.h"

#include <QHash>
#include <QPair>
#include <QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;

// A fixed matrix of amount boxes: one row per statement line (caption, then one
// control per column), addressed by line number and column. Typed boxes take
// only the characters of an amount and normalise on leaving, then tell the
// window (alterado) so that it recomputes; computed boxes are locked in grey;
// labels show totals.
class MatrizValores : public QWidget
{
    Q_OBJECT
public:
    enum class Tipo { Digitada, Calculada, Rotulo };
    // How a typed text becomes the amount the box keeps.
    using Normaliza = Moeda (*)(const QString&);

    // caracteres: a pattern of the characters a typed box accepts.
    explicit MatrizValores(Normaliza normaliza, QWidget* pai = nullptr,
                           const QString& caracteres = QStringLiteral("[-0-9.,]*"));

    // A computed label as the matrix shows one (framed, sunken, right-aligned).
    static QLabel* Rotulo(QWidget* pai, const QString& nome,
                          const QString& texto = QStringLiteral("0,00"));

    // A row of captions over the columns (the first over the line captions),
    // named where a name is given.
    QList<QLabel*> adicionaTitulos(const QStringList& textos, const QStringList& nomes = {});
    // A caption over several columns (coluna counts from 1, the first after the line captions).
    QLabel* adicionaTituloGrupo(const QString& texto, int coluna, int colunas,
                                const QString& nome = {});
    // One line: its caption and a control per name (an empty name: no control).
    // The caption of a computed line is bold.
    void adicionaLinha(int campo, const QString& legenda, const QStringList& nomes, Tipo tipo,
                       bool recuada = false);
    // The same with a kind per control.
    void adicionaLinha(int campo, const QString& legenda, const QStringList& nomes,
                       const QList<Tipo>& tipos, bool negrito, bool recuada = false);

    // A line of controls the window fills and reads itself (a count, a text, a
    // computed label), laid out as the amount lines are; the matrix neither
    // shows nor reads them.
    void adicionaLinhaControles(const QString& legenda, const QList<QWidget*>& controles);

    QWidget* controle(int campo, int coluna) const;
    void habilita(int campo, int coluna, bool sim);
    // The amounts shown, and showing them; a line or column without a control is left out.
    void leValores(ValoresLinhas& valores) const;
    void mostraValores(const ValoresLinhas& valores);
    // The box last typed gives back what it held (the window's totals could not
    // take its amount) and says "Valor Inválido.".
    void desfazUltima();
    // Runs the window's totals after each amount the matrix takes; a total beyond
    // the currency's range refuses the amount that caused it (desfazUltima) and
    // the totals run again over what the box kept.
    void totalizaAoAlterar(QObject* contexto, std::function<void()> totais);

Q_SIGNALS:
    void alterado();
    // The user typed in a box (what the window writes is no typing).
    void digitado();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QGridLayout* m_grade;
    Normaliza m_normaliza;
    QString m_caracteres;
    int m_linha = 0;
    QHash<QPair<int, int>, QWidget*> m_controles;
    // What each typed box last held that it accepted: a refused text gives it back.
    QHash<QLineEdit*, QString> m_aceitos;
    QPair<QLineEdit*, QString> m_ultima{nullptr, {}}; // the box last taken, and what it held
};
