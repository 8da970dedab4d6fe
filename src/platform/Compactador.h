#pragma once

#include "Erro.h"

#include <QString>

// Packs and unpacks files as gzip streams (RFC 1952). Unpacking checks the
// stream's CRC-32 and length, so a damaged or truncated file is refused before
// anything that depends on it is replaced.
class ErroCompactador : public Erro
{
public:
    using Erro::Erro;
};

namespace Compactador {

// Packs `origem` into `destino` (replaced when it exists). Level 1 to 9.
// Throws ErroCompactador; on failure no partial `destino` is left.
void Compacta(const QString& origem, const QString& destino, int nivel = 6);

// Unpacks `origem` into `destino`, checking CRC and length. Throws
// ErroCompactador when the file is not a whole gzip stream; on failure no
// partial `destino` is left.
void Descompacta(const QString& origem, const QString& destino);

// Reads the whole packed file and checks it without writing anything. Answers
// false with the reason in `erro` when it is damaged.
bool Verifica(const QString& arquivo, QString* erro = nullptr);

} // namespace Compactador
