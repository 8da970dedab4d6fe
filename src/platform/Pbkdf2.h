#pragma once

#include <QByteArray>

// PBKDF2 with HMAC-SHA-256 (RFC 8018), the same keys as
// QPasswordDigestor::deriveKeyPbkdf2 with QCryptographicHash::Sha256, several
// times faster: the key's padded blocks are hashed once, not at every
// iteration, which is what makes a high iteration count affordable at login.
QByteArray Pbkdf2Sha256(const QByteArray& senha, const QByteArray& sal, int iteracoes, int tamanho);
