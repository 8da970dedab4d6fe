#pragma once

#include <QString>
#include <initializer_list>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Building blocks of the windows built in code: named controls (so that tests
// find them), the masks the forms share and sizes given in twips.

// A push button named as the window's controls are; it does not take Enter
// unless the window makes it the default one.
QPushButton* Botao(QWidget* pai, const QString& nome, const QString& legenda,
                   const QString& dica = {});
// A box (framed, with an optional title) holding the buttons given on its
// right, in that order; the buttons move into it.
QGroupBox* CaixaBotoes(QWidget* pai, std::initializer_list<QPushButton*> botoes,
                       const QString& titulo = {});
// A heading over a grid or a group of boxes: bold, centred, wrapped.
QLabel* Cabecalho(QWidget* pai, const QString& texto, const QString& nome = {});
// A text box named as the window's controls are; maximo 0: no limit.
QLineEdit* CaixaNomeada(QWidget* pai, const QString& nome, int maximo = 0);

// An amount box: the amount keys (a typed point arrives as the comma, the minus goes
// in); leaving it shows the amount in the screen form ("1.500,50"), and a text that
// reads as no amount ("120,000,00": "120.000,00" typed) says "Valor Inválido." and
// holds "0,00", as an amount cell of a grid does. A blank box stays blank.
void AplicaCaixaValor(QLineEdit& caixa);

// The date mask dd/mm/yyyy of the forms' date boxes.
inline const QString MascaraData = QStringLiteral("99/99/9999;_");
void AplicaMascaraData(QLineEdit& caixa);

// Twips (1440 to the inch) in pixels at the resolution of the widget's screen
// (the primary screen's without a widget).
int Pixels(int twips, const QWidget* referencia = nullptr);
