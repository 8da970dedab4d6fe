#pragma once

#include <QString>

// Key filters of the text boxes and grid cells. A filter takes the key as a code
// (8 backspace, 13 enter, 127 delete, else the character's code) and answers the
// key to use; 0 drops it. The translation between key events and these codes is
// done once, by InstalaFiltroTecla (platform/ui/FiltroTecla.h), for boxes and cells.
namespace Tecla {
inline constexpr int Retrocesso = 8;
inline constexpr int Enter = 13;
inline constexpr int Apostrofo = 39;
inline constexpr int Virgula = 44;
inline constexpr int Menos = 45;
inline constexpr int Ponto = 46;
inline constexpr int Barra = 47;
inline constexpr int Excluir = 127;
} // namespace Tecla

// What a filter reads and may change of the box: its text and caret or selection.
struct EstadoTexto
{
    QString texto;
    int inicio = 0;  // characters before the caret or the selection
    int tamanho = 0; // length of the selection
    QString selecionado() const { return texto.mid(inicio, tamanho); }
};

// Amount with a decimal comma and at most `casas` decimals; may rewrite the text
// and caret (estado). Answers the key to use. A second comma goes in, and so does
// every digit after it: the text then reads as no amount, refused when it is left.
int FiltraTeclaDecimal(int codigo, EstadoTexto& estado, int casas);
// Amount keys: a typed point becomes the comma.
void FiltraTeclaValor(int& codigo);
void FiltraTeclaInteiro(int& codigo);
void FiltraTeclaData(int& codigo);
// A date typed as its digits alone: the slashes after the day and the month are put
// in as the digits reach them (typed at the end of the text), as in the masked date
// boxes; a slash typed where one was just put in is dropped. May rewrite the text
// and caret (estado). Answers the key to use.
int FiltraTeclaDataBarras(int codigo, EstadoTexto& estado);
void BloqueiaApostrofo(int& codigo);
