#pragma once

#include "Erro.h"

#include <QList>
#include <QString>
#include <functional>

// Packs and unpacks files as gzip streams (RFC 1952). Unpacking checks the
// stream's CRC-32 and length, so a damaged or truncated file is refused before
// anything that depends on it is replaced.
class ErroCompactador : public Erro
{
public:
    using Erro::Erro;
};

namespace Compactador {

// Numbers of the errors that say the file is too big, not damaged.
inline constexpr long ErroDiscoCheio = 28;
inline constexpr long ErroGrandeDemais = 27;

// The unit of packing: the file is cut into blocks of this size (the last one
// shorter), packed side by side on every core and joined, in order, into one
// deflate stream. Each block is primed with the 32 KB before it and ends on a
// byte boundary (a sync flush), so the stream packs as tightly as one packed
// in a single pass and any gzip reader unpacks it as one.
inline constexpr qint64 TamanhoBloco = qint64(1) << 20;

// Where a packed file's blocks lie: what Compacta wrote, for Confere.
struct Blocos
{
    qint64 tamanhoOrigem = 0; // the bytes packed
    QList<qint64> inicios;    // each block's first byte in the packed file, then its trailer's
};

// Packs `origem` into `destino` (replaced when it exists) as one gzip member,
// its CRC-32 combined from the blocks'. Level 1 to 9. Throws ErroCompactador;
// on failure no partial `destino` is left.
Blocos Compacta(const QString& origem, const QString& destino, int nivel = 6);

// Reads the packed file `arquivo` back whole, its blocks side by side, and
// checks that it unpacks, as any gzip reader reads it in one pass, to exactly
// the bytes of `origem`: every block to its part of `origem` ending on its
// boundary, the last one closing the stream, the trailer's CRC and length.
// Answers false with the reason in `erro` otherwise.
bool Confere(const QString& arquivo, const QString& origem, const Blocos& blocos,
             QString* erro = nullptr);

// The most an unpacking writes unless told otherwise: far above any body
// database, far below what a crafted file could unpack to.
inline constexpr qint64 LimiteDescompactado = qint64(2) << 30;

// Unpacks `origem` into `destino`, checking CRC and length. Throws
// ErroCompactador when the file is not a whole gzip stream, and when it
// unpacks to more than `limite` bytes or than the space free in the folder of
// `destino` (the text then begins with "disco cheio"), stopping there; on
// failure no partial `destino` is left.
void Descompacta(const QString& origem, const QString& destino,
                 qint64 limite = LimiteDescompactado);

// The space free in a folder, in bytes; tests replace it to play a full disk.
// An empty function brings the real one back. Answers the previous one.
using EspacoLivre = std::function<qint64(const QString& pasta)>;
EspacoLivre InstalaEspacoLivre(EspacoLivre espaco);

// Reads the whole packed file and checks it without writing anything. Answers
// false with the reason in `erro` when it is damaged.
bool Verifica(const QString& arquivo, QString* erro = nullptr);

} // namespace Compactador
