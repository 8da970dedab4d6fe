/*
 * Derives key bytes from a password and a salt by PBKDF2 over HMAC-SHA-256, with SHA-256 itself
 * written out here. comprime takes one 64-byte block into a state, termina pads and finishes a
 * message from a state at a block boundary, and paraBytes writes a state as 32 bytes. Pbkdf2Sha256
 * takes the padded key into an inner and an outer state, and every later HMAC starts from a copy
 * of them.
 */
#include "Pbkdf2.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

using Estado = std::array<std::uint32_t, 8>;
using Bloco = std::array<unsigned char, 64>;

constexpr Estado Inicial = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                            0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr std::uint32_t K[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must stay between 1 and 31: with 0 the left shift would be by 32, which is undefined.
constexpr std::uint32_t rot(std::uint32_t x, int n)
{
    return (x >> n) | (x << (32 - n));
}

void comprime(Estado& h, const unsigned char* bloco)
{
    std::uint32_t w[64];
    // The bytes form big-endian words. Each is widened before the shift, since a plain byte
    // promotes to int and a shift by 24 could reach its sign bit.
    for (int i = 0; i < 16; ++i)
        w[i] = std::uint32_t(bloco[4 * i]) << 24 | std::uint32_t(bloco[4 * i + 1]) << 16 |
               std::uint32_t(bloco[4 * i + 2]) << 8 | std::uint32_t(bloco[4 * i + 3]);
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = rot(w[i - 15], 7) ^ rot(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = rot(w[i - 2], 17) ^ rot(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t t1 =
            hh + (rot(e, 6) ^ rot(e, 11) ^ rot(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i];
        const std::uint32_t t2 =
            (rot(a, 2) ^ rot(a, 13) ^ rot(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        hh = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // The old state is added to the result, so each block depends on all the blocks before it.
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
    h[5] += f;
    h[6] += g;
    h[7] += hh;
}

void paraBytes(const Estado& h, unsigned char* saida)
{
    for (int i = 0; i < 8; ++i) {
        saida[4 * i] = static_cast<unsigned char>(h[i] >> 24);
        saida[4 * i + 1] = static_cast<unsigned char>(h[i] >> 16);
        saida[4 * i + 2] = static_cast<unsigned char>(h[i] >> 8);
        saida[4 * i + 3] = static_cast<unsigned char>(h[i]);
    }
}

// The hash of `anteriores` bytes already taken into `h` (whole blocks) followed by the data.
std::array<unsigned char, 32> termina(Estado h, std::uint64_t anteriores, const QByteArray& dados)
{
    const auto* p = reinterpret_cast<const unsigned char*>(dados.constData());
    qsizetype resto = dados.size();
    for (; resto >= 64; resto -= 64, p += 64)
        comprime(h, p);
    unsigned char final[128] = {};
    std::memcpy(final, p, size_t(resto));
    final[resto] = 0x80;
    // The end mark takes 1 byte and the length 8. With 55 bytes left, 64 fit in one block; with
    // 56, the 65 need a second.
    const int blocos = resto + 9 > 64 ? 2 : 1;
    // The length counts the blocks already in the state too: 64 bytes before and 32 now give 768
    // bits.
    const std::uint64_t bits = (anteriores + std::uint64_t(dados.size())) * 8;
    for (int i = 0; i < 8; ++i)
        final[64 * blocos - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    for (int i = 0; i < blocos; ++i)
        comprime(h, final + 64 * i);
    std::array<unsigned char, 32> r;
    paraBytes(h, r.data());
    return r;
}

} // namespace

QByteArray Pbkdf2Sha256(const QByteArray& senha, const QByteArray& sal, int iteracoes, int tamanho)
{
    if (iteracoes < 1 || tamanho < 1) return {};
    // HMAC: a key longer than a block is hashed first; both padded keys are
    // taken into their states once.
    Bloco chave{};
    if (senha.size() > 64) {
        const auto d = termina(Inicial, 0, senha);
        std::memcpy(chave.data(), d.data(), d.size());
    } else {
        std::memcpy(chave.data(), senha.constData(), size_t(senha.size()));
    }
    Estado interno = Inicial, externo = Inicial;
    Bloco bloco;
    for (int i = 0; i < 64; ++i)
        bloco[i] = chave[i] ^ 0x36;
    comprime(interno, bloco.data());
    for (int i = 0; i < 64; ++i)
        bloco[i] = chave[i] ^ 0x5c;
    comprime(externo, bloco.data());

    // One block of a 32-byte message after a padded key: the message, the
    // end mark and the length of 96 bytes.
    Bloco curto{};
    // The length is 768 bits, 0x0300, in the last two bytes. Only the first 32 bytes change
    // between calls, so this padding is written once.
    curto[32] = 0x80;
    curto[62] = 0x03;
    // Works on copies of both states, which must stay unchanged for the next call. The message is
    // copied out before anything is written to saida, so both may be the same buffer, as in the
    // loop below.
    auto hmacCurto = [&](const unsigned char* mensagem, unsigned char* saida) {
        std::memcpy(curto.data(), mensagem, 32);
        Estado h = interno;
        comprime(h, curto.data());
        paraBytes(h, curto.data());
        h = externo;
        comprime(h, curto.data());
        paraBytes(h, saida);
    };

    QByteArray resultado;
    // Block numbers start at 1 and each block gives 32 bytes: a tamanho of 40 takes two blocks,
    // and the last 24 bytes are cut at the end.
    for (std::uint32_t indice = 1; resultado.size() < tamanho; ++indice) {
        QByteArray primeira = sal;
        primeira.append(char(indice >> 24))
            .append(char(indice >> 16))
            .append(char(indice >> 8))
            .append(char(indice));
        // The salt can have any length, so this first HMAC goes through termina; 64 stands for the
        // key block already in the state.
        const auto dentro = termina(interno, 64, primeira);
        const auto u1 =
            termina(externo, 64, QByteArray(reinterpret_cast<const char*>(dentro.data()), 32));
        unsigned char u[32], t[32];
        std::memcpy(u, u1.data(), 32);
        std::memcpy(t, u, 32);
        // Starts at 1 because u1 is the first iteration; with iteracoes 1 the block is u1 itself.
        for (int n = 1; n < iteracoes; ++n) {
            hmacCurto(u, u);
            for (int i = 0; i < 32; ++i)
                t[i] ^= u[i];
        }
        resultado.append(reinterpret_cast<const char*>(t), 32);
    }
    resultado.truncate(tamanho);
    return resultado;
}
