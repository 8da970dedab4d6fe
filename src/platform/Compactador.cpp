#include "Compactador.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <zlib.h>

namespace {

constexpr int Bloco = 1 << 16;
const QString Origem = QStringLiteral("Compactador");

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
    bool terminou = false;
    bool algum = false;
    try {
        for (;;) {
            const qint64 lidos = entrada.read(in.data(), in.size());
            if (lidos < 0)
                falha(QStringLiteral("Erro ao ler o arquivo %1.").arg(arquivo));
            if (lidos == 0)
                break;
            algum = true;
            z.next_in = reinterpret_cast<Bytef*>(in.data());
            z.avail_in = uInt(lidos);
            while (z.avail_in > 0) {
                if (terminou) {
                    // Another member follows: gzip allows concatenated members.
                    if (inflateReset(&z) != Z_OK)
                        falha(QStringLiteral("Falha na descompactação."));
                    terminou = false;
                }
                z.next_out = reinterpret_cast<Bytef*>(out.data());
                z.avail_out = uInt(out.size());
                const int r = inflate(&z, Z_NO_FLUSH);
                if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR)
                    falha(QStringLiteral("O arquivo %1 está danificado (%2).")
                              .arg(arquivo, QString::fromLatin1(z.msg ? z.msg : "dados inválidos")));
                const qsizetype produzidos = out.size() - qsizetype(z.avail_out);
                if (produzidos > 0)
                    escreve(out.constData(), produzidos);
                if (r == Z_STREAM_END)
                    terminou = true;
                else if (r == Z_BUF_ERROR && z.avail_out != 0)
                    break;
            }
        }
        if (!algum)
            falha(QStringLiteral("O arquivo %1 está vazio.").arg(arquivo));
        if (!terminou)
            falha(QStringLiteral("O arquivo %1 está incompleto ou danificado.").arg(arquivo));
    } catch (...) {
        inflateEnd(&z);
        throw;
    }
    inflateEnd(&z);
}

Compactador::EspacoLivre& espacoInstalado()
{
    static Compactador::EspacoLivre f;
    return f;
}

qint64 espacoLivre(const QString& pasta)
{
    if (espacoInstalado()) return espacoInstalado()(pasta);
    const QStorageInfo s(pasta);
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
    EspacoLivre anterior = std::move(espacoInstalado());
    espacoInstalado() = std::move(espaco);
    return anterior;
}

void Compacta(const QString& origem, const QString& destino, int nivel)
{
    QFile entrada(origem);
    if (!entrada.open(QIODevice::ReadOnly))
        falha(QStringLiteral("Não foi possível abrir o arquivo %1: %2")
                  .arg(origem, entrada.errorString()));
    QSaveFile saida(destino);
    if (!saida.open(QIODevice::WriteOnly))
        falha(QStringLiteral("Não foi possível criar o arquivo %1: %2")
                  .arg(destino, saida.errorString()));
    z_stream z{};
    if (deflateInit2(&z, qBound(1, nivel, 9), Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        falha(QStringLiteral("Falha ao iniciar a compactação."));
    QByteArray in(Bloco, Qt::Uninitialized);
    QByteArray out(Bloco, Qt::Uninitialized);
    try {
        int modo = Z_NO_FLUSH;
        do {
            const qint64 lidos = entrada.read(in.data(), in.size());
            if (lidos < 0)
                falha(QStringLiteral("Erro ao ler o arquivo %1.").arg(origem));
            modo = entrada.atEnd() || lidos == 0 ? Z_FINISH : Z_NO_FLUSH;
            z.next_in = reinterpret_cast<Bytef*>(in.data());
            z.avail_in = uInt(lidos);
            do {
                z.next_out = reinterpret_cast<Bytef*>(out.data());
                z.avail_out = uInt(out.size());
                if (deflate(&z, modo) == Z_STREAM_ERROR)
                    falha(QStringLiteral("Falha na compactação."));
                const qsizetype produzidos = out.size() - qsizetype(z.avail_out);
                if (saida.write(out.constData(), produzidos) != produzidos)
                    falha(QStringLiteral("Erro ao gravar o arquivo %1: %2")
                              .arg(destino, saida.errorString()));
            } while (z.avail_out == 0);
        } while (modo != Z_FINISH);
    } catch (...) {
        deflateEnd(&z);
        saida.cancelWriting();
        throw;
    }
    deflateEnd(&z);
    if (!saida.commit())
        falha(QStringLiteral("Erro ao gravar o arquivo %1: %2").arg(destino, saida.errorString()));
}

void Descompacta(const QString& origem, const QString& destino, qint64 limite)
{
    const QString pasta = QFileInfo(destino).absolutePath();
    // A margin stays free for the database's own work after it is unpacked.
    constexpr qint64 Margem = qint64(16) << 20;
    const qint64 livre = espacoLivre(pasta);
    const qint64 cabe = livre < 0 ? limite : qMax<qint64>(0, livre - Margem);
    QSaveFile saida(destino);
    if (!saida.open(QIODevice::WriteOnly))
        falha(QStringLiteral("Não foi possível criar o arquivo %1: %2")
                  .arg(destino, saida.errorString()));
    qint64 escritos = 0;
    try {
        leStream(origem, [&](const char* dados, qsizetype n) {
            escritos += n;
            if (escritos > cabe && cabe < limite)
                falha(textoDiscoCheio(pasta), Compactador::ErroDiscoCheio);
            if (escritos > limite)
                falha(QStringLiteral("O arquivo %1 descompactado passa de %2 MB, mais do que "
                                     "ele pode conter.")
                          .arg(origem)
                          .arg(limite >> 20),
                      Compactador::ErroGrandeDemais);
            if (saida.write(dados, n) != n)
                falha(saida.error() == QFileDevice::ResourceError
                          ? textoDiscoCheio(pasta)
                          : QStringLiteral("Erro ao gravar o arquivo %1: %2")
                                .arg(destino, saida.errorString()),
                      saida.error() == QFileDevice::ResourceError ? Compactador::ErroDiscoCheio : 0);
        });
    } catch (...) {
        saida.cancelWriting();
        throw;
    }
    if (!saida.commit())
        falha(saida.error() == QFileDevice::ResourceError
                  ? textoDiscoCheio(pasta)
                  : QStringLiteral("Erro ao gravar o arquivo %1: %2").arg(destino, saida.errorString()),
              saida.error() == QFileDevice::ResourceError ? Compactador::ErroDiscoCheio : 0);
}

bool Verifica(const QString& arquivo, QString* erro)
{
    try {
        leStream(arquivo, [](const char*, qsizetype) {});
        return true;
    } catch (const Erro& e) {
        if (erro)
            *erro = e.descricao();
        return false;
    }
}

} // namespace Compactador
