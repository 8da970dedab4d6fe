/*
 * Computes MD5 digests incrementally, keeping four registers, a 64-byte buffer and a running byte
 * count between calls. MD5Init resets that state, MD5Update takes input of any size and passes
 * whole 64-byte blocks to transforma, and MD5Final pads the tail so that the last block is
 * complete. GetValues and the Register functions only read the registers, so they give the digest
 * once MD5Final has run. The two Digest functions run the whole sequence themselves, and a new
 * message needs MD5Init first because MD5Final leaves the registers at their final values.
 */
#include "MD5.h"

#include "platform/Erro.h"

#include <QFile>

namespace {

// The additive constants T[i] = floor(abs(sin(i + 1)) * 2^32).
constexpr std::uint32_t T[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// Shift amounts of each round, four per round.
constexpr int S[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The register's bits are read as two's complement: 0xefcdab89 gives -271733879, while 0x67452301
// stays positive as 1732584193.
QString decimal(std::uint32_t r)
{
    return QString::number(static_cast<std::int32_t>(r));
}

// Windows-1252 bytes 0x80..0x9F; 0 marks the five positions that Windows maps to
// the C1 control of the same number.
constexpr char16_t Faixa1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Works on one UTF-16 unit, so a character stored as a surrogate pair yields two question marks.
// U+20AC is found at index 0 and becomes 0x80.
char byte1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
    for (int i = 0; i < 32; ++i) {
        if (Faixa1252[i] == u) return static_cast<char>(0x80 + i);
        // Only the positions marked 0 accept their own number: U+0081 becomes 0x81, but U+0080
        // ends as "?" because index 0 belongs to U+20AC.
        if (Faixa1252[i] == 0 && u == 0x80 + i) return static_cast<char>(u);
    }
    return '?';
}

} // namespace

void clsMD5::MD5Init()
{
    m_bytes = 0;
    m_registros = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    m_bloco.fill(0);
}

std::uint32_t clsMD5::LongLeftRotate(std::uint32_t valor, int bits)
{
    if (bits < 0) return valor;
    bits %= 32;
    // Without this return the right shift below would be by 32, which is undefined for a 32-bit
    // value.
    if (bits == 0) return valor;
    return (valor << bits) | (valor >> (32 - bits));
}

// Reads exactly 64 bytes and adds the result to the registers, so blocks must arrive in message
// order.
void clsMD5::transforma(const unsigned char* bloco)
{
    std::uint32_t x[16];
    // Words are assembled byte by byte, lowest first, so the result does not depend on the
    // machine's byte order or on alignment.
    for (int i = 0; i < 16; ++i)
        x[i] = std::uint32_t(bloco[i * 4]) | (std::uint32_t(bloco[i * 4 + 1]) << 8) |
               (std::uint32_t(bloco[i * 4 + 2]) << 16) | (std::uint32_t(bloco[i * 4 + 3]) << 24);
    std::uint32_t a = m_registros[0], b = m_registros[1], c = m_registros[2], d = m_registros[3];
    for (int i = 0; i < 64; ++i) {
        const int rodada = i / 16;
        std::uint32_t f;
        int k;
        switch (rodada) {
        case 0:
            f = (b & c) | (~b & d);
            k = i;
            break;
        case 1:
            f = (b & d) | (c & ~d);
            // Each round visits the 16 words in its own order: here i = 16, 17 picks words 1 and
            // 6, in the next round i = 32, 33 picks 5 and 8.
            k = (5 * i + 1) % 16;
            break;
        case 2:
            f = b ^ c ^ d;
            k = (3 * i + 5) % 16;
            break;
        default:
            f = c ^ (b | ~d);
            k = (7 * i) % 16;
            break;
        }
        // Unsigned sums wrap modulo 2^32, as the algorithm requires. The new value is computed
        // before the registers shift, since it needs the old a and b.
        const std::uint32_t novo = b + LongLeftRotate(a + f + x[k] + T[i], S[rodada][i % 4]);
        a = d;
        d = c;
        c = b;
        b = novo;
    }
    m_registros[0] += a;
    m_registros[1] += b;
    m_registros[2] += c;
    m_registros[3] += d;
}

void clsMD5::MD5Update(qint64 quantidade, const QByteArray& bytes)
{
    // Checked before any state changes, so a rejected call leaves the digest as it was.
    if (quantidade < 0 || quantidade > bytes.size())
        throw Erro(QStringLiteral("clsMD5"), 9,
                   QStringLiteral("Quantidade de bytes fora do intervalo da matriz."));
    const auto* dados = reinterpret_cast<const unsigned char*>(bytes.constData());
    qint64 usado = m_bytes % 64;
    m_bytes += quantidade;
    qint64 i = 0;
    // Completes the block begun by an earlier call.
    if (usado > 0) {
        const qint64 falta = 64 - usado;
        const qint64 n = quantidade < falta ? quantidade : falta;
        std::copy(dados, dados + n, m_bloco.begin() + usado);
        i = n;
        // The block is still short: with 60 bytes held, 3 more make 63 and wait. With 10 more, 4
        // complete the block and the other 6 go on below.
        if (usado + n < 64) return;
        transforma(m_bloco.data());
    }
    for (; i + 64 <= quantidade; i += 64)
        transforma(dados + i);
    // Fewer than 64 bytes remain. Older bytes after them in the buffer do no harm, because m_bytes
    // % 64 tells how many count.
    std::copy(dados + i, dados + quantidade, m_bloco.begin());
}

void clsMD5::MD5Final()
{
    // Taken before the padding is fed, since MD5Update adds the padding to m_bytes.
    const quint64 bits = quint64(m_bytes) * 8u;
    const qint64 usado = m_bytes % 64;
    // Leaves 8 bytes for the length: 3 bytes held take 53 of padding (3 + 53 + 8 = 64), while 56
    // held take 64 and spill into a second block.
    const qint64 enchimento = usado < 56 ? 56 - usado : 120 - usado;
    QByteArray fim(int(enchimento + 8), '\0');
    fim[0] = char(0x80);
    for (int i = 0; i < 8; ++i)
        fim[int(enchimento) + i] = char((bits >> (8 * i)) & 0xFF);
    // The length field is not message: the byte count stays that of the message.
    const qint64 mensagem = m_bytes;
    MD5Update(fim.size(), fim);
    m_bytes = mensagem;
}

QString clsMD5::GetValues() const
{
    QString r;
    r.reserve(32);
    // Lowest byte first, so a register of 0x67452301 prints as "01234567".
    for (std::uint32_t reg : m_registros)
        for (int i = 0; i < 4; ++i)
            r += QStringLiteral("%1")
                     .arg((reg >> (8 * i)) & 0xFF, 2, 16, QLatin1Char('0'))
                     .toUpper();
    return r;
}

QByteArray clsMD5::BytesDoTexto(const QString& texto)
{
    QByteArray r(texto.size(), '\0');
    for (qsizetype i = 0; i < texto.size(); ++i)
        r[i] = byte1252(texto[i]);
    return r;
}

QString clsMD5::DigestStrToHexStr(const QString& texto)
{
    const QByteArray bytes = BytesDoTexto(texto);
    MD5Init();
    MD5Update(bytes.size(), bytes);
    MD5Final();
    return GetValues();
}

QString clsMD5::DigestFileToHexStr(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    MD5Init();
    // An empty file skips the loop and still gets a digest, that of zero bytes, so an empty result
    // means failure only.
    while (!f.atEnd()) {
        const QByteArray bloco = f.read(64);
        if (bloco.isEmpty()) return {}; // a read error before the end
        MD5Update(bloco.size(), bloco);
    }
    if (f.error() != QFileDevice::NoError) return {};
    MD5Final();
    return GetValues();
}

QString clsMD5::RegisterA() const
{
    return decimal(m_registros[0]);
}
QString clsMD5::RegisterB() const
{
    return decimal(m_registros[1]);
}
QString clsMD5::RegisterC() const
{
    return decimal(m_registros[2]);
}
QString clsMD5::RegisterD() const
{
    return decimal(m_registros[3]);
}
