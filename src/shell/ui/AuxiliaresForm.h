#pragma once

#include "platform/Mensagens.h"
#include "platform/Moeda.h"
#include "platform/ui/FiltroTecla.h"
#include "shell/Auxiliares.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QWidget;
class Grade;

// Widget side of the shared form helpers: the decimal filter on a text box,
// selection on focus, centring, the standard grid look, the combo boxes and
// the row array loader that also sets a grid's row count.

// Runs a key typed into a text box through the decimal filter (the logic is
// FiltraTeclaDecimal of Auxiliares.h); the box's text and caret may change.
int FiltraTeclaDecimal(int codigo, QLineEdit& caixa, int casas);
// InstalaFiltroTecla (platform/ui/FiltroTecla.h) runs every key typed into a box
// through a filter.
// The usual ones: amounts with a decimal comma (FiltraTeclaDecimal), and the
// in-place filters (FiltraTeclaValor, FiltraTeclaInteiro, FiltraTeclaData, BloqueiaApostrofo).
void InstalaFiltroDecimal(QLineEdit& caixa, int casas = 2);
void InstalaFiltroTecla(QLineEdit& caixa, void (*filtro)(int&));
// Selects the whole content of the box.
void SelecionaTexto(QLineEdit& caixa);
// Left edge (screen width - window width) / 2, top edge likewise; a window
// inside the main window's MDI area is centred in the area.
void CentralizaForm(QWidget& janela);
// The standard look of every grid of the window: column headers on, the grid's
// frame, images of height 10, the font "Arial" (name only) for headers and cells.
void FormataGridsForm(QWidget& janela);

// Appends one entry per row: the second column as text, the first as the item
// datum. The box is not emptied. A failure shows its description (title "Erro",
// exclamation) and keeps the entries added so far.
void PreencheCombo(QComboBox& combo, const QString& sql, const QVariantList& parametros = {});
// The same with the text "<second column> - <third column>".
void PreencheComboCodigo(QComboBox& combo, const QString& sql, const QVariantList& parametros = {});
// Empty text: no entry selected. porTexto: the first entry whose text contains
// the text (case-sensitive); otherwise the first whose datum equals the number.
// No match: the selection stays.
void SelecionaCombo(QComboBox& combo, const QString& texto, bool porTexto);

// Loads the array (CarregaGridMatriz of Auxiliares.h) with the hourglass, field i
// (from 0) read as the kind of grid column i + 1 (the one numbering of
// MatrizGrid's enum access), then sets the grid's row count to 0 and to n.
// After a failure (the error box shown) the grid's count is not set.
bool CarregaGridMatriz(const Banco& banco, const QString& sql, MatrizGrid& matriz, Grade& grade,
                       const QVariantList& parametros = {});
// The same over the session's body database.
bool CarregaGridMatriz(const QString& sql, MatrizGrid& matriz, Grade& grade,
                       const QVariantList& parametros = {});
// A typed date in the screen form (FormataDataDigitada of Conversoes.h), showing
// its notice.
QString FormataData(const QString& texto);
// A typed amount in the screen form (FormataValorDigitado of platform/Valores.h); a
// text that is no amount shows the error box "Valor Inválido." and answers "0,00".
QString FormataValorTela(const QString& texto);
// A typed amount read as LeValorDigitado of platform/Valores.h reads it (the caller's
// variable keeps the form it gives), showing the error box of a refused one.
Moeda ConverteValor(QString& texto);
// The error box of the context (MostraErro), for a routine's failure callback.
FalhaRotina FalhaComCaixa();
// TentaCopiaArquivos of CopiaArquivos.h, showing the box TextoFalhaCopia when it fails.
bool CopiaArquivos(const QString& origem, const QString& destino);
// Whether the court's site answers (ConexaoInternetResponde of DadosOrgao.h),
// showing the notice that asks the user to check the connection when not.
bool VerificaConexaoInternet();
// Shows the box a routine answered, when it answered one.
void MostraCaixa(const std::optional<Caixa>& caixa);

// The kinds of the grid's columns, in column order.
QList<TipoValor> TiposDaGrade(const Grade& grade);
