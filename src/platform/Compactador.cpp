/*
 * Packs a file into a single gzip stream with several threads, checks the result against the
 * original, and unpacks or tests such streams. Packing cuts the file into blocks, each compressed
 * on its own but primed with the bytes before it, while the calling thread writes them in file
 * order and joins their CRCs. The block offsets it returns are what lets the check unpack blocks
 * side by side; unpacking and testing read the stream from start to end in one thread. Failures
 * travel as exceptions, which the two checking functions turn into false and a message when they
 * are of the program's own error type.
 */
#include "Compactador.h"

#include "Esteira.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QThread>

#include <zlib.h>

#include <atomic>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// Size of leStream's input and output buffers (64 KB); it has no bearing on
// Compactador::TamanhoBloco, the unit of packing.
constexpr int Bloco = 1 << 16;
const QString Origem = QStringLiteral("Compactador");

// The number lets a caller tell a full disk or an oversized result from other failures, which
// carry 0.
[[noreturn]] void falha(const QString& texto, long numero = 0)
{
    throw ErroCompactador(Origem, numero, texto);
}

// Reads a packed stream and hands each unpacked block to `escreve`. Every
// member of the file must end with a checked trailer; anything after the last
// member or a stream cut short is an error.
template <typename Escreve> void leStream(const QString& arquivo, Escreve escreve)
{
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly))
        falha(QStringLiteral("Não foi possível abrir o arquivo %1: %2")
                  .arg(arquivo, entrada.errorString()));
    z_stream z{};
    // 15 + 16: gzip wrapper only, so a raw or zlib stream is refused.
    if (inflateInit2(&z, 15 + 16) != Z_OK)
        falha(QStringLiteral("Falha ao iniciar a descompactação."));
    QByteArray in(Bloco, Qt::Uninitialized);
    QByteArray out(Bloco, Qt::Uninitialized);
    // True while the last byte consumed closed a member. At the end of the file it must be true,
    // otherwise the stream was cut short.
    bool terminou = false;
    bool algum = false;
    // Both falha and the caller's escreve may throw in here, and the memory zlib allocated must
    // still be released by inflateEnd.
    try {
        for (;;) {
            const qint64 lidos = entrada.read(in.data(), in.size());
            if (lidos < 0) falha(QStringLiteral("Erro ao ler o arquivo %1.").arg(arquivo));
            if (lidos == 0) break;
            algum = true;
            z.next_in = reinterpret_cast<Bytef*>(in.data());
            z.avail_in = uInt(lidos);
            while (z.avail_in > 0) {
                // Getting here means input is left after a closed member. Those bytes must form a
                // new gzip header, so stray data at the end of the file fails in inflate below.
                if (terminou) {
                    // Another member follows: gzip allows concatenated members.
                    if (inflateReset(&z) != Z_OK) falha(QStringLiteral("Falha na descompactação."));
                    terminou = false;
                }
                z.next_out = reinterpret_cast<Bytef*>(out.data());
                z.avail_out = uInt(out.size());
                const int r = inflate(&z, Z_NO_FLUSH);
                // Z_BUF_ERROR only says that the call could make no progress; with output space
                // left it means more input is needed, so the inner loop ends and the next read
                // follows.
                if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR)
                    falha(
                        QStringLiteral("O arquivo %1 está danificado (%2).")
                            .arg(arquivo, QString::fromLatin1(z.msg ? z.msg : "dados inválidos")));
                const qsizetype produzidos = out.size() - qsizetype(z.avail_out);
                // The block goes out before its member's trailer has been checked, and the buffer
                // is reused on the next turn. The receiver must consume it at once and treat the
                // data as good only after leStream returns.
                if (produzidos > 0) escreve(out.constData(), produzidos);
                if (r == Z_STREAM_END)
                    terminou = true;
                else if (r == Z_BUF_ERROR && z.avail_out != 0)
                    break;
            }
        }
        if (!algum) falha(QStringLiteral("O arquivo %1 está vazio.").arg(arquivo));
        if (!terminou)
            falha(QStringLiteral("O arquivo %1 está incompleto ou danificado.").arg(arquivo));
    } catch (...) {
        inflateEnd(&z);
        throw;
    }
    inflateEnd(&z);
}

// ---- Packing side by side ----

constexpr qint64 Dicionario = 32 * 1024; // what deflate reaches back

qint64 numeroBlocos(qint64 tamanho)
{
    // Rounds up, so one byte more than a full block makes two blocks. An empty file still counts
    // as one block, because some block has to close the deflate stream.
    return qMax<qint64>(1, (tamanho + Compactador::TamanhoBloco - 1) / Compactador::TamanhoBloco);
}

qint64 tamanhoDoBloco(qint64 k, qint64 tamanho)
{
    // Full size for every block but the last, which gets the remainder: in a file of two and a
    // half blocks, block 2 is half a block. An empty file's single block has size 0.
    return qBound<qint64>(0, tamanho - k * Compactador::TamanhoBloco, Compactador::TamanhoBloco);
}

int numeroTarefas(qint64 blocos)
{
    // No more threads than blocks, and at least one even if the ideal count cannot be determined.
    return int(qBound<qint64>(1, qint64(QThread::idealThreadCount()), blocos));
}

// The header zlib writes for a gzip stream of this level: no name, no time.
QByteArray cabecalhoGzip(int nivel)
{
    // Gzip's extra-flags byte: 2 marks the strongest compression, 4 the fastest. The literal below
    // needs its explicit length because it contains zero bytes; with the two bytes added, the
    // header has the 10 bytes that Confere expects.
    const char extra = nivel == 9 ? 2 : nivel == 1 ? 4 : 0;
    return QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00", 8) + extra + '\x03';
}

QByteArray trailerGzip(quint32 crc, qint64 tamanho)
{
    QByteArray t(8, Qt::Uninitialized);
    const quint32 isize = quint32(tamanho); // modulo 2^32, as gzip keeps it
    // Both numbers are stored lowest byte first: a CRC of 0x11223344 becomes 44 33 22 11. A file
    // of 5 GiB records a size of 1 GiB.
    for (int i = 0; i < 4; ++i) {
        t[i] = char(crc >> (8 * i));
        t[4 + i] = char(isize >> (8 * i));
    }
    return t;
}

// One block of the file with the 32 KB before it, which prime its packing.
struct Trecho
{
    // Dictionary and block lie one after the other in this single buffer, the first `dicionario`
    // bytes being the dictionary. The pointers below are good only while the buffer lives
    // unchanged.
    QByteArray dados;
    qsizetype dicionario = 0;
    const Bytef* inicio() const { return reinterpret_cast<const Bytef*>(dados.constData()); }
    const Bytef* bloco() const { return inicio() + dicionario; }
    qsizetype tamanhoBloco() const { return dados.size() - dicionario; }
};

// A file read by one thread through its own handle.
class LeitorArquivo
{
public:
    LeitorArquivo(const QString& arquivo, qint64 tamanho) : m_arquivo(arquivo), m_tamanho(tamanho)
    {
        if (!m_f.open(QIODevice::ReadOnly))
            falha(QStringLiteral("Não foi possível abrir o arquivo %1: %2")
                      .arg(arquivo, m_f.errorString()));
    }
    QByteArray trecho(qint64 de, qint64 ate)
    {
        QByteArray d;
        if (de <= ate && ate <= m_tamanho && m_f.seek(de)) d = m_f.read(ate - de);
        // Anything but the exact number of bytes is an error, so a file that shrank after its size
        // was taken cannot pass for a shorter block.
        if (d.size() != ate - de) falha(QStringLiteral("Erro ao ler o arquivo %1.").arg(m_arquivo));
        return d;
    }
    Trecho le(qint64 k)
    {
        const qint64 de = k * Compactador::TamanhoBloco;
        // Block 0 has nothing before it and gets no dictionary; for the others the read starts up
        // to 32 KB earlier.
        const qint64 antes = qMin(de, Dicionario);
        return {trecho(de - antes, de + tamanhoDoBloco(k, m_tamanho)), qsizetype(antes)};
    }

private:
    QString m_arquivo;
    qint64 m_tamanho;
    // Initialized from m_arquivo, which must therefore stay declared before it.
    QFile m_f{m_arquivo};
};

// One thread's compressor: raw deflate, so that the blocks join into one stream.
class Deflate
{
public:
    explicit Deflate(int nivel)
    {
        // Negative window bits mean no header or trailer around the data; Compacta writes one of
        // each for the whole file. The 15 gives a 32 KB window, the reach that Dicionario matches.
        if (deflateInit2(&m_z, nivel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            falha(QStringLiteral("Falha ao iniciar a compactação."));
    }
    ~Deflate() { deflateEnd(&m_z); }
    Deflate(const Deflate&) = delete;
    Deflate& operator=(const Deflate&) = delete;

    // The block packed after its dictionary; all but the last end on a byte
    // boundary without closing the stream, the last closes it.
    QByteArray comprime(const Trecho& t, bool ultimo)
    {
        // The reset lets one compressor serve many blocks without carrying anything over, so a
        // block's bytes do not depend on which thread packs it. The dictionary has to be set after
        // the reset and before the first deflate call.
        if (deflateReset(&m_z) != Z_OK ||
            (t.dicionario > 0 &&
             deflateSetDictionary(&m_z, t.inicio(), uInt(t.dicionario)) != Z_OK))
            falha(QStringLiteral("Falha na compactação."));
        QByteArray saida(qsizetype(deflateBound(&m_z, uLong(t.tamanhoBloco()))) + 64,
                         Qt::Uninitialized);
        m_z.next_in = const_cast<Bytef*>(t.bloco());
        m_z.avail_in = uInt(t.tamanhoBloco());
        qsizetype feitos = 0;
        for (;;) {
            // Computed again on each turn, since the resize below may move the buffer; `feitos`
            // keeps the place reached.
            m_z.next_out = reinterpret_cast<Bytef*>(saida.data()) + feitos;
            m_z.avail_out = uInt(saida.size() - feitos);
            const int r = deflate(&m_z, ultimo ? Z_FINISH : Z_SYNC_FLUSH);
            if (r == Z_STREAM_ERROR) falha(QStringLiteral("Falha na compactação."));
            feitos = saida.size() - qsizetype(m_z.avail_out);
            // A flush is complete only if output space is left over: a buffer filled to the last
            // byte may leave data pending inside zlib, so it is doubled and deflate called again.
            // The last block is done only at Z_STREAM_END.
            if (ultimo ? r == Z_STREAM_END : (m_z.avail_in == 0 && m_z.avail_out != 0)) break;
            saida.resize(saida.size() * 2);
        }
        saida.truncate(feitos);
        return saida;
    }

private:
    z_stream m_z{};
};

// One thread's reader of packed blocks, for Confere.
class Inflate
{
public:
    Inflate()
    {
        if (inflateInit2(&m_z, -15) != Z_OK)
            falha(QStringLiteral("Falha ao iniciar a descompactação."));
    }
    ~Inflate() { inflateEnd(&m_z); }
    Inflate(const Inflate&) = delete;
    Inflate& operator=(const Inflate&) = delete;

    // Unpacks one packed block alone, primed with the bytes before it, as a
    // reader of the whole stream has them when it gets there. Empty when it
    // unpacks to exactly `t`'s block and ends as a reader of the whole stream
    // needs: a middle block between deflate blocks on a byte boundary, the
    // last one closing the stream; else what is wrong.
    QString confere(const QByteArray& pacote, const Trecho& t, bool ultimo)
    {
        // The dictionary comes from the original file, not from the unpacked previous block, which
        // is why blocks can be checked in any order. When each one equals the original, the
        // dictionaries are also what a sequential reader would have had.
        if (inflateReset(&m_z) != Z_OK ||
            (t.dicionario > 0 &&
             inflateSetDictionary(&m_z, t.inicio(), uInt(t.dicionario)) != Z_OK))
            return QStringLiteral("falha na descompactação");
        // One byte more than expected shows a block that unpacks to too much.
        QByteArray saida(t.tamanhoBloco() + 1, Qt::Uninitialized);
        m_z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pacote.constData()));
        m_z.avail_in = uInt(pacote.size());
        m_z.next_out = reinterpret_cast<Bytef*>(saida.data());
        m_z.avail_out = uInt(saida.size());
        int r = Z_OK;
        // In a middle block Z_BLOCK stops at each deflate block's end, where
        // data_type tells whether the stream stands on a byte boundary between
        // blocks; the last one must run to the stream's end.
        while (r == Z_OK && m_z.avail_out > 0 && (ultimo || m_z.avail_in > 0))
            r = inflate(&m_z, ultimo ? Z_NO_FLUSH : Z_BLOCK);
        // Z_BUF_ERROR is let through: it means that the input ran out, and the size and ending
        // checks below give the verdict.
        if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR)
            return QString::fromLatin1(m_z.msg ? m_z.msg : "dados inválidos");
        const qsizetype produzidos = saida.size() - qsizetype(m_z.avail_out);
        // For a block of 100 bytes the buffer has 101, so any excess shows as 101 produced. Input
        // left over means that the packed piece holds more than this block.
        if (produzidos != t.tamanhoBloco() || m_z.avail_in != 0)
            return QStringLiteral("tamanho diferente do original");
        // zlib puts the count of unused bits in data_type, adds 64 inside the stream's final block
        // and 128 right after a block's end. Exactly 128 is thus a byte boundary between blocks;
        // 131 would leave three bits over, and 192 would be the final block, ending the stream too
        // early.
        if (ultimo ? r != Z_STREAM_END : (r != Z_OK || m_z.data_type != 128))
            return QStringLiteral("o bloco não termina onde deveria");
        if (memcmp(saida.constData(), t.bloco(), size_t(produzidos)) != 0)
            return QStringLiteral("conteúdo diferente do original");
        return {};
    }

private:
    z_stream m_z{};
};

// A packed block waiting for its turn to be written.
struct BlocoPacotado
{
    QByteArray dados;
    // CRC and size are those of the unpacked block, as crc32_combine needs them, while `dados` is
    // packed.
    quint32 crc = 0;
    qint64 tamanho = 0;
};

// The replaceable source of the free space, one for the whole process; while it is empty,
// espacoLivre asks the system.
Compactador::EspacoLivre& espacoInstalado()
{
    static Compactador::EspacoLivre f;
    return f;
}

qint64 espacoLivre(const QString& pasta)
{
    if (espacoInstalado()) return espacoInstalado()(pasta);
    const QStorageInfo s(pasta);
    // -1 stands for unknown; Descompacta then goes by its size limit alone.
    return s.isValid() ? s.bytesAvailable() : -1;
}

QString textoDiscoCheio(const QString& pasta)
{
    return QStringLiteral("disco cheio: não há espaço livre em %1 para descompactar o arquivo.")
        .arg(QDir::toNativeSeparators(pasta));
}

} // namespace

namespace Compactador {

EspacoLivre InstalaEspacoLivre(EspacoLivre espaco)
{
    // The previous function is handed back so that the caller can reinstall it later.
    EspacoLivre anterior = std::move(espacoInstalado());
    espacoInstalado() = std::move(espaco);
    return anterior;
}

// Threads claim block numbers from a counter and pack them, while this thread writes the results
// in order. The returned `inicios` has one offset per block plus the end of the last: blocks
// packed to 100, 80 and 50 bytes give 10, 110, 190 and 240. Failures throw, leaving any existing
// destination file as it was.
Blocos Compacta(const QString& origem, const QString& destino, int nivel)
{
    QFile entrada(origem);
    if (!entrada.open(QIODevice::ReadOnly))
        falha(QStringLiteral("Não foi possível abrir o arquivo %1: %2")
                  .arg(origem, entrada.errorString()));
    Blocos blocos;
    // This size governs the block count, the reads and the trailer. Bytes appended to the source
    // later are not packed, and Confere then refuses the pair because the sizes differ.
    blocos.tamanhoOrigem = entrada.size();
    entrada.close();
    const qint64 n = numeroBlocos(blocos.tamanhoOrigem);
    QSaveFile saida(destino);
    if (!saida.open(QIODevice::WriteOnly))
        falha(QStringLiteral("Não foi possível criar o arquivo %1: %2")
                  .arg(destino, saida.errorString()));
    const auto grava = [&](const QByteArray& dados) {
        if (saida.write(dados) != dados.size())
            falha(QStringLiteral("Erro ao gravar o arquivo %1: %2")
                      .arg(destino, saida.errorString()));
    };
    // Done before the header and the compressors use the level, so that both agree. Level 0
    // becomes 1, and so does zlib's default, -1.
    nivel = qBound(1, nivel, 9);
    try {
        const QByteArray cabecalho = cabecalhoGzip(nivel);
        grava(cabecalho);
        qint64 posicao = cabecalho.size();

        // Blocks are packed in any order and written in theirs; no more than a
        // few per thread wait in memory for the ones before them.
        const int quantas = numeroTarefas(n);
        // With 4 threads the window is 8 blocks: block 8 waits until block 0 is written and
        // `gravados` becomes 1.
        const qint64 folga = 2 * qint64(quantas);
        // One slot per block, guarded by esteira.m together with `gravados`.
        std::vector<std::optional<BlocoPacotado>> prontos(static_cast<size_t>(n));
        std::atomic<qint64> proximo{0};
        qint64 gravados = 0;
        // Declared after the variables its threads use by reference, so it is destroyed before
        // them when a write throws.
        Esteira esteira;
        esteira.inicia(quantas, [&] {
            LeitorArquivo leitor(origem, blocos.tamanhoOrigem);
            Deflate z(nivel);
            // The atomic increment gives each block to one thread, in rising order. The lowest
            // unwritten block is always inside the window, so the thread holding it never waits
            // for space and the writer cannot be starved by it.
            for (qint64 k; (k = proximo++) < n;) {
                {
                    std::unique_lock l(esteira.m);
                    esteira.cv.wait(l, [&] { return esteira.parar || k < gravados + folga; });
                    if (esteira.parar) return;
                }
                const Trecho t = leitor.le(k);
                BlocoPacotado b;
                b.crc = quint32(crc32(0, t.bloco(), uInt(t.tamanhoBloco())));
                b.tamanho = t.tamanhoBloco();
                b.dados = z.comprime(t, k == n - 1);
                std::lock_guard l(esteira.m);
                prontos[size_t(k)] = std::move(b);
                // The writer and the threads waiting for space share this condition variable, so
                // waking just one could wake the wrong one.
                esteira.cv.notify_all();
            }
        });
        quint32 crc = quint32(crc32(0, nullptr, 0));
        for (qint64 k = 0; k < n; ++k) {
            BlocoPacotado b;
            {
                std::unique_lock l(esteira.m);
                esteira.cv.wait(l, [&] { return esteira.parar || prontos[size_t(k)].has_value(); });
                if (!prontos[size_t(k)]) break; // a thread failed: termina() says why
                // Moving the block out lets the lock go before the slow write to disk, so packing
                // continues meanwhile.
                b = std::move(*prontos[size_t(k)]);
                prontos[size_t(k)].reset();
            }
            blocos.inicios << posicao;
            grava(b.dados);
            posicao += b.dados.size();
            // Joins the CRCs as if the bytes had been read in sequence; it depends on the block
            // order and on the unpacked length of the block being added.
            crc = quint32(crc32_combine(crc, b.crc, b.tamanho));
            std::lock_guard l(esteira.m);
            // Raised only after the write, so that blocks not yet on their way to the file keep
            // counting against the window.
            ++gravados;
            esteira.cv.notify_all();
        }
        // Must precede the trailer and the commit: a thread's failure surfaces here and leads to
        // cancelWriting.
        esteira.termina();
        blocos.inicios << posicao;
        grava(trailerGzip(crc, blocos.tamanhoOrigem));
    } catch (...) {
        saida.cancelWriting();
        throw;
    }
    if (!saida.commit())
        falha(QStringLiteral("Erro ao gravar o arquivo %1: %2").arg(destino, saida.errorString()));
    return blocos;
}

bool Confere(const QString& arquivo, const QString& origem, const Blocos& blocos, QString* erro)
{
    try {
        const qint64 n = numeroBlocos(blocos.tamanhoOrigem);
        // Cheap checks come first. The n + 1 offsets are also a precondition for first(), last()
        // and the [k + 1] access below.
        if (QFileInfo(origem).size() != blocos.tamanhoOrigem || blocos.inicios.size() != n + 1)
            falha(
                QStringLiteral("O arquivo %1 não corresponde ao arquivo compactado.").arg(origem));
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            falha(QStringLiteral("Não foi possível abrir o arquivo %1: %2")
                      .arg(arquivo, f.errorString()));
        const qint64 fimBlocos = blocos.inicios.last();
        // The header this file's packing wrote: no name, no comment, nothing optional.
        const QByteArray cabecalho = f.read(10);
        // The fourth byte holds the gzip flags; with 0 there are no optional fields and the first
        // block starts at byte 10. The time, level and system bytes are not compared.
        if (blocos.inicios.first() != 10 || cabecalho.size() != 10 ||
            !cabecalho.startsWith(QByteArray("\x1f\x8b\x08\x00", 4)))
            falha(QStringLiteral("O arquivo %1 não é um arquivo compactado.").arg(arquivo));
        // The file must end exactly 8 bytes after the last block, so both a cut file and extra
        // data are refused. The seek also places the next read at the trailer.
        if (f.size() != fimBlocos + 8 || !f.seek(fimBlocos))
            falha(QStringLiteral("O arquivo %1 está incompleto ou danificado.").arg(arquivo));
        const QByteArray trailer = f.read(8);
        const qint64 tamanhoPacote = f.size();
        f.close();

        std::vector<quint32> crcs(static_cast<size_t>(n));
        std::atomic<qint64> proximo{0};
        Esteira esteira;
        esteira.inicia(numeroTarefas(n), [&] {
            LeitorArquivo leitor(origem, blocos.tamanhoOrigem);
            LeitorArquivo pacote(arquivo, tamanhoPacote);
            Inflate z;
            for (qint64 k; (k = proximo++) < n;) {
                if (esteira.interrompida()) return;
                const Trecho t = leitor.le(k);
                const QByteArray dados = pacote.trecho(blocos.inicios[k], blocos.inicios[k + 1]);
                if (const QString e = z.confere(dados, t, k == n - 1); !e.isEmpty())
                    falha(QStringLiteral("O arquivo %1 está danificado (bloco %2: %3).")
                              .arg(arquivo)
                              .arg(k + 1)
                              .arg(e));
                // Each thread writes only the elements of the blocks it claimed, and they are read
                // after termina(), so no lock is taken. The original's CRC serves because the
                // unpacked block was just found equal to it.
                crcs[size_t(k)] = quint32(crc32(0, t.bloco(), uInt(t.tamanhoBloco())));
            }
        });
        esteira.termina();
        quint32 crc = quint32(crc32(0, nullptr, 0));
        for (qint64 k = 0; k < n; ++k)
            crc = quint32(
                crc32_combine(crc, crcs[size_t(k)], tamanhoDoBloco(k, blocos.tamanhoOrigem)));
        // Raw blocks carry no checksum, so the comparisons above say nothing about the trailer;
        // this one does.
        if (trailer != trailerGzip(crc, blocos.tamanhoOrigem))
            falha(QStringLiteral("O arquivo %1 está danificado (CRC ou tamanho).").arg(arquivo));
        return true;
    } catch (const Erro& e) {
        if (erro) *erro = e.descricao();
        return false;
    }
}

// Counts the bytes while unpacking and stops before writing the block that would pass the limit or
// the free space. The destination is replaced only by the commit, once the whole stream has been
// read and its trailers checked.
void Descompacta(const QString& origem, const QString& destino, qint64 limite)
{
    const QString pasta = QFileInfo(destino).absolutePath();
    // A margin stays free for the database's own work after it is unpacked.
    constexpr qint64 Margem = qint64(16) << 20;
    const qint64 livre = espacoLivre(pasta);
    // With 100 MB free, 84 MB may be used; with 10 MB free, nothing.
    const qint64 cabe = livre < 0 ? limite : qMax<qint64>(0, livre - Margem);
    QSaveFile saida(destino);
    if (!saida.open(QIODevice::WriteOnly))
        falha(QStringLiteral("Não foi possível criar o arquivo %1: %2")
                  .arg(destino, saida.errorString()));
    qint64 escritos = 0;
    try {
        leStream(origem, [&](const char* dados, qsizetype n) {
            escritos += n;
            // Blames the disk only when space is the tighter bound. With room for 84 MB and a
            // limit of 200 MB, passing 84 MB is a full disk; with a limit of 50 MB, passing 50 MB
            // is an oversized file.
            if (escritos > cabe && cabe < limite)
                falha(textoDiscoCheio(pasta), Compactador::ErroDiscoCheio);
            if (escritos > limite)
                falha(QStringLiteral("O arquivo %1 descompactado passa de %2 MB, mais do que "
                                     "ele pode conter.")
                          .arg(origem)
                          .arg(limite >> 20),
                      Compactador::ErroGrandeDemais);
            // The space was measured once, before unpacking, so other programs may have used it
            // since; a write that fails for lack of resources is reported as a full disk too.
            if (saida.write(dados, n) != n)
                falha(saida.error() == QFileDevice::ResourceError
                          ? textoDiscoCheio(pasta)
                          : QStringLiteral("Erro ao gravar o arquivo %1: %2")
                                .arg(destino, saida.errorString()),
                      saida.error() == QFileDevice::ResourceError ? Compactador::ErroDiscoCheio
                                                                  : 0);
        });
    } catch (...) {
        saida.cancelWriting();
        throw;
    }
    // Buffered data may reach the disk only now, so lack of space can still show here and gets the
    // same error number.
    if (!saida.commit())
        falha(saida.error() == QFileDevice::ResourceError
                  ? textoDiscoCheio(pasta)
                  : QStringLiteral("Erro ao gravar o arquivo %1: %2")
                        .arg(destino, saida.errorString()),
              saida.error() == QFileDevice::ResourceError ? Compactador::ErroDiscoCheio : 0);
}

bool Verifica(const QString& arquivo, QString* erro)
{
    try {
        // The unpacked data is dropped; zlib still compares each member's CRC and size. Unlike
        // Confere, this needs neither the original file nor the block offsets.
        leStream(arquivo, [](const char*, qsizetype) {});
        return true;
    } catch (const Erro& e) {
        if (erro) *erro = e.descricao();
        return false;
    }
}

} // namespace Compactador
