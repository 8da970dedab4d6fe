#include "LeituraImportacao.h"

#include "platform/Erro.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace {

// Windows-1252 differs from Latin-1 only at 0x80..0x9F.
constexpr char16_t Faixa80[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                  0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Whether any of the eight bytes is zero.
constexpr quint64 TemZero(quint64 v)
{
    return (v - 0x0101010101010101ULL) & ~v & 0x8080808080808080ULL;
}

} // namespace

QByteArray LeArquivoImportacao(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(QStringLiteral("Não foi possível abrir o arquivo ") + caminho);
    return f.readAll();
}

// Lines of the file without their line ends.
QList<QByteArrayView> LinhasDoArquivo(const QByteArray& conteudo)
{
    QList<QByteArrayView> linhas;
    QByteArrayView resto(conteudo);
    while (!resto.isEmpty()) {
        qsizetype fim = resto.indexOf('\n');
        QByteArrayView linha = fim < 0 ? resto : resto.first(fim);
        if (linha.endsWith('\r')) linha.chop(1);
        linhas.append(linha);
        if (fim < 0) break;
        resto = resto.sliced(fim + 1);
    }
    return linhas;
}

QChar TipoDaLinha(QByteArrayView linha)
{
    return linha.isEmpty() ? QChar(u' ') : QChar(char16_t(uchar(linha.front())));
}

// The number of the first line after the trailer at index `fim` that holds
// anything (blanks and the end-of-file mark some editors add hold nothing);
// 0 when there is none.
int LinhaAposFinal(const QList<QByteArrayView>& linhas, qsizetype fim)
{
    for (qsizetype i = fim + 1; i < linhas.size(); ++i)
        if (std::any_of(linhas[i].begin(), linhas[i].end(),
                        [](char c) { return c != ' ' && c != '\t' && c != '\x1a'; }))
            return int(i) + 1;
    return 0;
}

QString DecodificaWindows1252(QByteArrayView bytes)
{
    // Most lines have no byte of that range: they decode as Latin-1 at once.
    const bool latin1 =
        std::none_of(bytes.begin(), bytes.end(), [](char c) { return (uchar(c) & 0xE0) == 0x80; });
    if (latin1) {
        // Never a null text, not even for no bytes: NULL and '' are apart in the database.
        return bytes.isEmpty() ? QStringLiteral("") : QString::fromLatin1(bytes);
    }
    QString texto;
    texto.reserve(bytes.size());
    for (char c : bytes) {
        const uchar b = uchar(c);
        texto.append(b >= 0x80 && b < 0xA0 ? QChar(Faixa80[b - 0x80]) : QChar(char16_t(b)));
    }
    return texto;
}

QString MotivoBytesRecusados(QByteArrayView linha)
{
    // Nearly every line has neither: eight bytes at a time, up to the first
    // eight that may hold a NUL or a byte of 0x80..0x9F.
    qsizetype de = 0;
    for (; de + 8 <= linha.size(); de += 8) {
        quint64 v;
        std::memcpy(&v, linha.data() + de, 8);
        if (TemZero(v) | TemZero((v & 0xE0E0E0E0E0E0E0E0ULL) ^ 0x8080808080808080ULL)) break;
    }
    for (qsizetype i = de; i < linha.size(); ++i) {
        const uchar b = uchar(linha[i]);
        if (b == 0)
            return QStringLiteral("A linha contém o caractere nulo (byte 00) na coluna %1.")
                .arg(i + 1);
        if (b >= 0x80 && b < 0xA0 && Faixa80[b - 0x80] == 0xFFFD)
            return QStringLiteral("A linha contém o byte %1 na coluna %2, que não é um caractere "
                                  "do Windows-1252.")
                .arg(QString::number(b, 16).toUpper())
                .arg(i + 1);
    }
    return {};
}

QString CortaColunas(QByteArrayView linha, int inicio, int tamanho)
{
    const qsizetype de = qMax(0, inicio - 1);
    QByteArrayView parte = de < linha.size()
                               ? linha.sliced(de, qMin<qsizetype>(tamanho, linha.size() - de))
                               : QByteArrayView();
    QString texto = DecodificaWindows1252(parte);
    if (texto.size() < tamanho) texto.append(QString(tamanho - texto.size(), u' '));
    return texto;
}
