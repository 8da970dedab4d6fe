#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

// MD5 message digest (RFC 1321) of a text or of a file's content, as 32 uppercase
// hexadecimal digits. The byte count is 64-bit, so any length is digested.
class clsMD5
{
public:
    clsMD5() { MD5Init(); }

    // Byte count to zero and the initial registers.
    void MD5Init();
    // Feeds the first `quantidade` bytes of the array; a count below zero or past
    // the array's end throws Erro.
    void MD5Update(qint64 quantidade, const QByteArray& bytes);
    // The padding and the message length in bits, low byte first.
    void MD5Final();
    // Registers A, B, C, D, each as its bytes from the lowest, two hex digits a byte.
    QString GetValues() const;

    // Each character as one byte of the Windows single-byte code page (Windows-1252);
    // a character outside it becomes "?".
    QString DigestStrToHexStr(const QString& texto);
    // The digest of the whole file; the empty text when it cannot be opened or read.
    QString DigestFileToHexStr(const QString& caminho);

    // A register's current value as a signed 32-bit number in decimal.
    QString RegisterA() const;
    QString RegisterB() const;
    QString RegisterC() const;
    QString RegisterD() const;

    // Rotated left by the count modulo 32; a negative count leaves it unchanged.
    static std::uint32_t LongLeftRotate(std::uint32_t valor, int bits);

    // The text's bytes as the digest takes them.
    static QByteArray BytesDoTexto(const QString& texto);

private:
    void transforma(const unsigned char* bloco);

    std::array<std::uint32_t, 4> m_registros{};
    std::array<unsigned char, 64> m_bloco{};
    qint64 m_bytes = 0;
};
