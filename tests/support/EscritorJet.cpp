/*
 * Builds a Jet 4 database file page by page from tables held in memory, which can first be read
 * out of a SQLite file. ConverteParaJet takes the tables from TabelasDoBanco, which settles a type
 * for each column and shapes the values to it, and hands them to Escreve, which adds pages to an
 * in-memory copy of an empty base database. The order in Escreve matters: definition pages and map
 * rows are reserved early because other pages point to them, and are filled once a table's rows
 * have their pages. Pages are known by number throughout, since appending one may move the others
 * in memory. Failures surface as exceptions thrown by falha.
 */
#include "EscritorJet.h"

#include "platform/Banco.h"
#include "platform/Moeda.h"
#include "support/CaminhosTeste.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace EscritorJet {

namespace {

constexpr int P = 4096;            // a Jet 4 page
constexpr int CabecalhoDados = 14; // a data page's header up to its row offsets
// That is 1 + 4 + 64 bytes. In a row of kind 1 the 68 bytes after the kind hold 17 map page
// numbers of four bytes each instead.
constexpr int LinhaMapa = 69;      // a page map row: kind, first page, 64 bytes of bits
constexpr int BitsMapa = 64 * 8;
constexpr int BitsPaginaMapa = (P - 4) * 8; // pages one map page (kind 0x05) covers
constexpr int Desconhecido = 0x0659;        // the engine's constant of every definition

// Being noreturn lets a function that must give a value, such as the coluna lambda in Escreve, end
// in this call.
[[noreturn]] void falha(const QString& texto)
{
    throw std::runtime_error(texto.toStdString());
}

// Overwrites two bytes in place, low byte first, so the buffer must already reach o + 1. Bits
// above the sixteenth are dropped.
void poe16(QByteArray& b, int o, quint32 v)
{
    b[o] = char(v & 0xff);
    b[o + 1] = char((v >> 8) & 0xff);
}
void poe32(QByteArray& b, int o, quint32 v)
{
    poe16(b, o, v & 0xffff);
    poe16(b, o + 2, v >> 16);
}
// The uchar casts matter where char is signed: a byte such as 0x80 would otherwise extend its sign
// over the upper bits of the result.
quint32 le16(const QByteArray& b, int o)
{
    return quint32(uchar(b[o])) | quint32(uchar(b[o + 1])) << 8;
}
quint32 le32(const QByteArray& b, int o)
{
    return le16(b, o) | le16(b, o + 2) << 16;
}
QByteArray bytes16(quint32 v)
{
    QByteArray b(2, 0);
    poe16(b, 0, v);
    return b;
}
QByteArray bytes32(quint32 v)
{
    QByteArray b(4, 0);
    poe32(b, 0, v);
    return b;
}
QByteArray bytes64(qint64 v)
{
    QByteArray b(8, 0);
    for (int i = 0; i < 8; ++i)
        b[i] = char((quint64(v) >> (8 * i)) & 0xff);
    return b;
}
// Copies the bit pattern of the double; a cast to an integer would convert the number and lose its
// fraction.
QByteArray bytesDuplo(double d)
{
    qint64 v;
    std::memcpy(&v, &d, sizeof v);
    return bytes64(v);
}

// The engine's text: compressed (0xFF 0xFE, then one byte a character) when every
// character fits one byte and that is shorter, else UCS-2 little-endian.
QByteArray textoJet(const QString& t, bool comprime)
{
    // The two-byte mark costs what compression saves on two characters, so "ab" stays at 4 bytes
    // either way while "abc" takes 5 instead of 6. One character of zero or above 0xFF turns the
    // whole text to UCS-2.
    bool cabe = comprime && t.size() > 2;
    for (QChar c : t)
        cabe = cabe && c.unicode() > 0 && c.unicode() < 0x100;
    if (cabe) {
        QByteArray b("\xff\xfe", 2);
        for (QChar c : t)
            b.append(char(c.unicode()));
        return b;
    }
    QByteArray b;
    for (QChar c : t)
        b.append(bytes16(c.unicode()));
    return b;
}

// Whole days from 30 December 1899 plus the fraction of the day: 1 January 1900 at 06:00 gives
// 2.25, and 29 December 1899 at 06:00 gives -1.25. An invalid date gives 0, the same as day zero.
double diasJet(const QDateTime& d)
{
    const qint64 dias = QDate(1899, 12, 30).daysTo(d.date());
    const double fracao = d.time().msecsSinceStartOfDay() / 86400000.0;
    // Before the engine's day zero the time still counts forward, as a fraction of its own sign.
    return dias < 0 ? double(dias) - fracao : double(dias) + fracao;
}

// A Numeric: its sign byte, then the unscaled value in 128 bits as four 32-bit
// words, the highest first, each little-endian.
QByteArray numericoJet(const QString& texto, int escala)
{
    QString t = texto.trimmed();
    const bool negativo = t.startsWith(u'-');
    if (negativo || t.startsWith(u'+')) t.remove(0, 1);
    QString inteira = t.section(u'.', 0, 0);
    QString fracao = t.section(u'.', 1, 1);
    // Extra decimals are refused, not rounded, so a value is written exactly or not at all.
    if (fracao.size() > escala) falha(QStringLiteral("Numérico com casas demais: ") + texto);
    // Padding to the full scale makes the joined digits the unscaled value: "12.5" at scale 4
    // becomes "12" and "5000", hence 125000. A decimal comma is not split here and fails the digit
    // test below.
    fracao = fracao.leftJustified(escala, u'0');
    unsigned __int128 v = 0;
    for (QChar c : inteira + fracao) {
        if (!c.isDigit()) falha(QStringLiteral("Numérico inválido: ") + texto);
        v = v * 10 + unsigned(c.digitValue());
    }
    QByteArray b(17, 0);
    b[0] = negativo ? char(0x80) : char(0);
    for (int palavra = 0; palavra < 4; ++palavra) {
        // Word 0 takes the highest 32 bits. A small value such as 125000 therefore sits in the
        // last word, bytes 13 to 16, with the other words zero.
        const quint32 w = quint32(v >> (32 * (3 - palavra)));
        poe32(b, 1 + 4 * palavra, w);
    }
    return b;
}

// Where each column lives in a row. Escritor::linha places values by it and definicao describes
// the same places to the reader, so both must be given the same layout.
struct Layout
{
    struct Col
    {
        Coluna c;
        int tipoJet = 0;
        bool fixa = true;
        int tamanho = 0; // bytes in the definition
        // Counted from the end of the row's two-byte column count, which is why linha adds 2 to
        // it.
        int offF = 0;
        int indiceVar = 0;
    };
    QList<Col> cols;
    int variaveis = 0;
    int fixo = 0;
};

// Hands out places in column order. Longo, Texto, SimNao and Moeda give Longo offset 0, Moeda
// offset 4, a fixed area of 12 bytes and one variable column.
Layout layoutDe(const Tabela& t)
{
    Layout l;
    for (const Coluna& c : t.colunas) {
        Layout::Col k{c};
        switch (c.tipo) {
        case Tipo::Texto:
            k.tipoJet = 0x0a;
            k.fixa = false;
            // The size is declared in characters and stored in bytes at two a character, even
            // though the text itself may be written compressed.
            k.tamanho = c.tamanho * 2;
            break;
        case Tipo::Memo:
            k.tipoJet = 0x0c;
            k.fixa = false;
            break;
        case Tipo::Ole:
            k.tipoJet = 0x0b;
            k.fixa = false;
            break;
        case Tipo::Byte:
            k.tipoJet = 0x02;
            k.tamanho = 1;
            break;
        case Tipo::Inteiro:
            k.tipoJet = 0x03;
            k.tamanho = 2;
            break;
        case Tipo::Longo:
            k.tipoJet = 0x04;
            k.tamanho = 4;
            break;
        case Tipo::Moeda:
            k.tipoJet = 0x05;
            k.tamanho = 8;
            break;
        case Tipo::Simples:
            k.tipoJet = 0x06;
            k.tamanho = 4;
            break;
        case Tipo::Duplo:
            k.tipoJet = 0x07;
            k.tamanho = 8;
            break;
        case Tipo::DataHora:
            k.tipoJet = 0x08;
            k.tamanho = 8;
            break;
        case Tipo::Numerico:
            k.tipoJet = 0x10;
            k.tamanho = 17;
            break;
        case Tipo::SimNao:
            k.tipoJet = 0x01;
            k.tamanho = 1;
            break;
        }
        if (!k.fixa) {
            // Variable columns are numbered among themselves, apart from the fixed ones; the
            // number picks the entry in the row's table of offsets.
            k.indiceVar = l.variaveis++;
        } else if (c.tipo != Tipo::SimNao) {
            // A boolean is its bit of the null mask: it takes no room of its own.
            k.offF = l.fixo;
            l.fixo += k.tamanho;
        }
        l.cols.append(k);
    }
    return l;
}

// The file being built: the base pages, then the new ones.
struct Arquivo
{
    // The position in the list is the page number. Pages are only ever appended, so numbers stay
    // good, but a reference to an item must not be kept across a call to nova.
    QList<QByteArray> paginas;
    int nova(char tipo)
    {
        QByteArray p(P, 0);
        p[0] = tipo;
        p[1] = 1;
        paginas.append(p);
        return int(paginas.size() - 1);
    }
};

// A page of rows (data or long values) filled from its end.
struct PaginaLinhas
{
    Arquivo& a;
    // A negative value means no open page, so the next poe starts one. Escritor::longo sets it to
    // keep long values from sharing a page.
    int pagina = -1;
    int linhas = 0;
    // Bytes taken by rows alone, counted back from the end of the page.
    int usado = 0;
    quint32 dono = 0; // definition page; 0x4c41564c ("LVAL") for long values
    // Collects the pages opened here for the owner's page map; null for pages that no table's map
    // lists, such as those of long values.
    QList<int>* paginasDaTabela = nullptr;

    // Room left for one more row, counting the two-byte offset that row will need as well. An
    // empty page gives 4096 - 14 - 2 = 4080 bytes.
    static int cabe(int usado, int linhas) { return P - CabecalhoDados - 2 * (linhas + 1) - usado; }

    // Answers the row's pointer: page << 8 | row.
    quint32 poe(const QByteArray& linha)
    {
        // A row cannot continue on another page, so one of more than 4080 bytes has nowhere to go.
        if (linha.size() > cabe(0, 0)) falha(QStringLiteral("Linha maior que uma página."));
        // The limit of 255 rows keeps the row number within the low byte of the pointer that poe
        // returns.
        if (pagina < 0 || linha.size() > cabe(usado, linhas) || linhas >= 255) {
            pagina = a.nova(1);
            linhas = 0;
            usado = 0;
            poe32(a.paginas[pagina], 4, dono);
            if (paginasDaTabela) paginasDaTabela->append(pagina);
        }
        QByteArray& p = a.paginas[pagina];
        usado += int(linha.size());
        // Rows grow down from the end while their offsets grow up after the header: a first row of
        // 100 bytes starts at 3996 and a second of 50 at 3946. The free space stored after the
        // first is 3980.
        const int inicio = P - usado;
        p.replace(inicio, linha.size(), linha);
        poe16(p, CabecalhoDados + 2 * linhas, quint32(inicio));
        ++linhas;
        poe16(p, 12, quint32(linhas));
        poe16(p, 2, quint32(P - CabecalhoDados - 2 * linhas - usado));
        // Row 0 of page 10 gives 0x0A00; readers take the page with >> 8 and the row with & 0xff.
        return quint32(pagina) << 8 | quint32(linhas - 1);
    }
};

// Turns values into row bytes. One instance serves all the tables of a file, and building a row
// may itself append pages when a memo or binary value does not fit in it.
class Escritor
{
public:
    explicit Escritor(Arquivo& a) : m_longos{a, -1, 0, 0, 0x4c41564c, nullptr} {}

    // A long value: in the row when short, else on pages of long values.
    QByteArray longo(const QByteArray& dados)
    {
        // Length first, with a storage flag over its top byte when the value sits in the row or on
        // a single page, then the pointer in bytes 4 to 7. The flag costs nothing there, as
        // lengths up to 4080 leave that byte zero.
        QByteArray h(12, 0);
        poe32(h, 0, quint32(dados.size()));
        if (dados.size() <= 1024) {
            h[3] = char(0x80);
            return h + dados;
        }
        if (dados.size() <= PaginaLinhas::cabe(0, 0)) {
            // A page of its own: one row of long values.
            m_longos.pagina = -1;
            h[3] = char(0x40);
            poe32(h, 4, m_longos.poe(dados));
            m_longos.pagina = -1;
            return h;
        }
        // A chain: each piece on its own page, led by the pointer to the next.
        const int pedaco = PaginaLinhas::cabe(0, 0) - 4;
        QList<QByteArray> pedacos;
        for (int i = 0; i < dados.size(); i += pedaco)
            pedacos.append(dados.mid(i, pedaco));
        // A next pointer of zero marks the last piece.
        quint32 seguinte = 0;
        // Written back to front, because each piece starts with the pointer to the one after it. A
        // value of 10000 bytes splits into 4076, 4076 and 1848; the last goes down first and the
        // header ends up pointing to the first.
        for (qsizetype i = pedacos.size() - 1; i >= 0; --i) {
            m_longos.pagina = -1;
            seguinte = m_longos.poe(bytes32(seguinte) + pedacos.at(i));
        }
        m_longos.pagina = -1;
        poe32(h, 4, seguinte);
        return h;
    }

    // A row is the column count, the fixed area, the variable data, the table of offsets and the
    // null mask, in that order. The values must come one per column, in column order.
    QByteArray linha(const Layout& l, const QVariantList& valores, const QString& tabela)
    {
        const int colunas = int(l.cols.size());
        if (valores.size() != colunas)
            falha(QStringLiteral("Valores e colunas não conferem em ") + tabela);
        QByteArray r = bytes16(quint32(colunas));
        // Reserved in full even when values are null, so that a fixed column has the same offset
        // in every row of the table.
        r.append(QByteArray(l.fixo, 0));
        QByteArray mascara((colunas + 7) / 8, 0);
        QList<QByteArray> variaveis(l.variaveis);
        for (int i = 0; i < colunas; ++i) {
            const Layout::Col& k = l.cols.at(i);
            const QVariant& v = valores.at(i);
            if (v.isNull()) continue;
            // A set bit means the column has a value. A null leaves its bit clear and its fixed
            // bytes zero, or its variable part empty.
            const auto marca = [&] { mascara[i / 8] = char(mascara[i / 8] | (1 << (i % 8))); };
            QByteArray d;
            switch (k.c.tipo) {
            case Tipo::SimNao:
                // The mask bit is the value itself, so a null and a false are written alike.
                if (v.toBool()) marca();
                continue;
            case Tipo::Texto: {
                // Length is checked in characters against the declared size; a longer text stops
                // the writing instead of being cut.
                const QString t = v.toString();
                if (t.size() > k.c.tamanho)
                    falha(QStringLiteral("Texto maior que a coluna %1.%2").arg(tabela, k.c.nome));
                d = textoJet(t, true);
                break;
            }
            case Tipo::Memo:
                d = longo(textoJet(v.toString(), true));
                break;
            case Tipo::Ole:
                d = longo(v.toByteArray());
                break;
            case Tipo::Byte:
                d = QByteArray(1, char(v.toLongLong()));
                break;
            case Tipo::Inteiro:
                d = bytes16(quint32(v.toLongLong()));
                break;
            case Tipo::Longo:
                d = bytes32(quint32(v.toLongLong()));
                break;
            case Tipo::Moeda:
                // A Moeda gives its raw scaled integer. A plain number is taken to be in that raw
                // form already, not as whole units.
                d = bytes64(v.metaType() == QMetaType::fromType<Moeda>() ? v.value<Moeda>().bruto()
                                                                         : v.toLongLong());
                break;
            case Tipo::Simples: {
                const float f = v.toFloat();
                quint32 u;
                std::memcpy(&u, &f, sizeof u);
                d = bytes32(u);
                break;
            }
            case Tipo::Duplo:
                d = bytesDuplo(v.toDouble());
                break;
            case Tipo::DataHora:
                // A date without a time is written as its midnight.
                d = bytesDuplo(diasJet(v.typeId() == QMetaType::QDate ? v.toDate().startOfDay()
                                                                      : v.toDateTime()));
                break;
            case Tipo::Numerico:
                d = numericoJet(v.toString(), k.c.escala);
                break;
            }
            marca();
            if (k.fixa)
                r.replace(2 + k.offF, d.size(), d);
            else
                variaveis[k.indiceVar] = d;
        }
        // Read from the row's end backwards: mask, count of variable columns, then the offsets
        // from the first column on. A Longo and the Texto "abc" put the text at 6 and its end at
        // 11, so the trailer is 11, 6, 1 and one mask byte. A null variable column shares its
        // offset with the next and so has no length.
        if (l.variaveis > 0) {
            QList<int> inicios;
            for (const QByteArray& d : variaveis) {
                inicios.append(int(r.size()));
                r.append(d);
            }
            r.append(bytes16(quint32(r.size()))); // the end of the variable data
            for (qsizetype i = inicios.size() - 1; i >= 0; --i)
                r.append(bytes16(quint32(inicios.at(i))));
            r.append(bytes16(quint32(l.variaveis)));
        }
        r.append(mascara);
        return r;
    }

private:
    // Kept apart from the rows of the tables, with the long values' own mark as the owner of its
    // pages.
    PaginaLinhas m_longos;
};

// The definition of a table without indexes, on one page.
QByteArray definicao(const Layout& l, quint32 linhas, quint32 mapa, quint32 livres)
{
    // A header of 63 bytes, then 25 bytes for each column, then all the names; colunasDaDefinicao
    // reads this same arrangement back. The lengths at offsets 2 and 8 are filled in last, when
    // the size is known.
    QByteArray d(63, 0);
    d[0] = 2;
    d[1] = 1;
    poe32(d, 12, Desconhecido);
    poe32(d, 16, linhas);
    d[24] = 1;
    d[40] = 0x4e; // a user table
    poe16(d, 41, quint32(l.cols.size()));
    poe16(d, 43, quint32(l.variaveis));
    poe16(d, 45, quint32(l.cols.size()));
    poe32(d, 55, mapa);
    poe32(d, 59, livres);
    for (int i = 0; i < l.cols.size(); ++i) {
        const Layout::Col& k = l.cols.at(i);
        QByteArray c(25, 0);
        c[0] = char(k.tipoJet);
        poe32(c, 1, Desconhecido);
        poe16(c, 5, quint32(i));
        // A fixed column has no variable index of its own and gets the total, a number that no
        // variable column holds.
        poe16(c, 7, quint32(k.fixa ? l.variaveis : k.indiceVar));
        poe16(c, 9, quint32(i + 1));
        if (k.c.tipo == Tipo::Numerico) {
            c[11] = char(k.c.precisao);
            c[12] = char(k.c.escala);
        } else {
            poe16(c, 11, 0x0409); // general sort order
        }
        // The lowest bit tells a fixed column from a variable one; colunasDaDefinicao tests just
        // that bit.
        c[15] = char(k.fixa ? 0x03 : 0x02);
        c[16] = char(k.c.tipo == Tipo::Texto || k.c.tipo == Tipo::Memo ? 0x01 : 0x00);
        poe16(c, 21, quint32(k.offF));
        poe16(c, 23, quint32(k.tamanho));
        d.append(c);
    }
    for (const Layout::Col& k : l.cols) {
        // Names are never compressed, since they are read back two bytes at a time without looking
        // for the mark.
        const QByteArray nome = textoJet(k.c.nome, false);
        d.append(bytes16(quint32(nome.size())));
        d.append(nome);
    }
    d.append(bytes16(0xffff));
    // No continuation page is written, so many columns or long names can exceed the limit: a
    // column named "Id" takes 25 + 2 + 4 = 31 bytes.
    if (d.size() > P) falha(QStringLiteral("Definição de tabela maior que uma página."));
    poe32(d, 8, quint32(d.size() - 8));
    poe16(d, 2, quint32(P - d.size()));
    return d.leftJustified(P, '\0');
}

// A row of a Jet 4 table as its columns read it, for the catalogue's own rows.
struct ColunaLida
{
    QString nome;
    int tipo, numero, indiceVar, offF, tamanho;
    bool fixa;
};

// Takes the page of a definition and returns its columns in stored order. Two passes are needed
// because the names follow the last of the 25-byte column records.
QList<ColunaLida> colunasDaDefinicao(const QByteArray& p)
{
    QList<ColunaLida> r;
    const int n = int(le16(p, 45));
    const int indices = int(le32(p, 51));
    // The base's catalogue may have indexes, unlike the tables written here, and their 12-byte
    // entries come before the columns.
    int o = 63 + 12 * indices;
    for (int i = 0; i < n; ++i, o += 25)
        r.append({QString(), uchar(p[o]), int(le16(p, o + 5)), int(le16(p, o + 7)),
                  int(le16(p, o + 21)), int(le16(p, o + 23)), (uchar(p[o + 15]) & 1) != 0});
    for (ColunaLida& c : r) {
        const int bytes = int(le16(p, o));
        for (int i = 0; i < bytes; i += 2)
            c.nome.append(QChar(char16_t(le16(p, o + 2 + i))));
        o += 2 + bytes;
    }
    return r;
}

// Reads one column out of a row laid out as Escritor::linha does it. A column without a value
// gives a null array, which Escreve tests for when it copies the owner.
QByteArray campoLido(const QByteArray& linha, const ColunaLida& c)
{
    const int colunas = int(le16(linha, 0));
    const int mascara = (colunas + 7) / 8;
    const int n = int(linha.size());
    if (!(uchar(linha[n - mascara + c.numero / 8]) & (1 << (c.numero % 8)))) return {};
    if (c.fixa) return linha.mid(2 + c.offF, c.tamanho);
    const int variaveis = int(le16(linha, n - mascara - 2));
    // A row may hold fewer variable columns than the definition lists; the ones beyond its own
    // count are read as absent.
    if (c.indiceVar >= variaveis) return {};
    // Offsets lie backwards before the count, so a higher i is nearer the start of the row. Asking
    // for one past the last column gives the end of the data, which closes the last value.
    const auto posicao = [&](int i) { return int(le16(linha, n - mascara - 4 - 2 * i)); };
    return linha.mid(posicao(c.indiceVar), posicao(c.indiceVar + 1) - posicao(c.indiceVar));
}

// The reverse of textoJet: the mark decides between one and two bytes a character.
QString textoLido(const QByteArray& b)
{
    QString r;
    if (b.startsWith("\xff\xfe")) {
        for (qsizetype i = 2; i < b.size(); ++i)
            r.append(QChar(char16_t(uchar(b[i]))));
        return r;
    }
    for (qsizetype i = 0; i + 1 < b.size(); i += 2)
        r.append(QChar(char16_t(le16(b, int(i)))));
    return r;
}

// Rows are packed from the end of the page, so a row ends where the previous one starts, and row 0
// ends with the page. The mask keeps the low 13 bits of the offset, enough for a position in 4096
// bytes.
QByteArray linhaDaPagina(const QByteArray& p, int linha)
{
    const int inicio = int(le16(p, CabecalhoDados + 2 * linha) & 0x1fff);
    const int fim = linha == 0 ? P : int(le16(p, CabecalhoDados + 2 * (linha - 1)) & 0x1fff);
    return p.mid(inicio, fim - inicio);
}

// A page map row: kind 0 over 512 pages from the first, or kind 1 pointing to
// map pages of 32736 pages each (appended to the file).
QByteArray mapa(Arquivo& a, QList<int> paginas)
{
    // No pages leaves the row all zero, a map of kind 0 with no bit set.
    QByteArray m(LinhaMapa, 0);
    if (paginas.isEmpty()) return m;
    std::sort(paginas.begin(), paginas.end());
    // What counts is the span, not how many pages there are: 100 to 611 still fits in the row, 100
    // to 612 does not.
    if (paginas.last() - paginas.first() < BitsMapa) {
        poe32(m, 1, quint32(paginas.first()));
        for (int pg : paginas) {
            const int bit = pg - paginas.first();
            m[5 + bit / 8] = char(m[5 + bit / 8] | (1 << (bit % 8)));
        }
        return m;
    }
    m[0] = 1;
    QHash<int, int> paginaDoMapa;
    for (int pg : paginas) {
        // Page 40000 falls in map page 1, at bit 40000 - 32736 = 7264. With 17 entries in the row
        // the reach is 556512 pages.
        const int indice = pg / BitsPaginaMapa;
        if (indice >= (LinhaMapa - 1) / 4)
            falha(QStringLiteral("Tabela grande demais para o mapa de páginas."));
        // A map page is made only for a stretch that holds one of the pages; the entries of other
        // stretches stay zero.
        if (!paginaDoMapa.contains(indice)) {
            const int nova = a.nova(5);
            a.paginas[nova][1] = 1;
            paginaDoMapa.insert(indice, nova);
            poe32(m, 1 + 4 * indice, quint32(nova));
        }
        QByteArray& bits = a.paginas[paginaDoMapa.value(indice)];
        const int bit = pg % BitsPaginaMapa;
        bits[4 + bit / 8] = char(bits[4 + bit / 8] | (1 << (bit % 8)));
    }
    return m;
}

QByteArray leArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) falha(QStringLiteral("Não foi possível ler ") + caminho);
    return f.readAll();
}

} // namespace

QString BaseVazia()
{
    return QDir(CaminhosTeste::FixturesJet()).filePath(QStringLiteral("vazio-jet4.mdb"));
}

// Reads the base whole before opening the destination, and replaces a destination that already
// exists. The pages are put together in memory and written out at the end, so a table that cannot
// be laid out throws before the destination is touched.
void Escreve(const QString& destino, const QList<Tabela>& tabelas, const QString& base)
{
    const QByteArray original = leArquivo(base);
    // Page 1, with the map of pages in use, and page 2, with the catalogue's definition, are read
    // below without further checks, hence the minimum of three pages.
    if (original.size() % P != 0 || original.size() < 3 * P || original.at(0x14) != 1)
        falha(QStringLiteral("A base não é um banco Jet 4: ") + base);
    Arquivo a;
    for (int i = 0; i < original.size(); i += P)
        a.paginas.append(original.mid(i, P));

    // The catalogue's own table: its columns, and what every table's row repeats
    // of the catalogue's row of itself (its container, its owner).
    const QList<ColunaLida> catalogo = colunasDaDefinicao(a.paginas.at(2));
    // Finds catalogue columns by name, so their order and offsets are taken from the base and not
    // fixed here.
    const auto coluna = [&](const char* nome) {
        for (const ColunaLida& c : catalogo)
            if (c.nome == QLatin1String(nome)) return c;
        falha(QStringLiteral("Coluna do catálogo ausente: ") + QLatin1String(nome));
    };
    const quint32 mapaCatalogo = le32(a.paginas.at(2), 55);
    // By index: pages added below may move the list's items.
    const int paginaMapaCatalogo = int(mapaCatalogo >> 8);
    const QByteArray mapaAtual =
        linhaDaPagina(a.paginas.at(paginaMapaCatalogo), int(mapaCatalogo & 0xff));
    // The new pages are marked by setting bits straight in this row, which works only when the row
    // itself holds the bits.
    if (mapaAtual.at(0) != 0) falha(QStringLiteral("Mapa do catálogo de tipo desconhecido."));
    QByteArray modelo;
    for (int pg = 0; pg < a.paginas.size() && modelo.isEmpty(); ++pg) {
        const QByteArray& p = a.paginas.at(pg);
        // Only data pages owned by page 2 carry the catalogue's rows.
        if (p.at(0) != 1 || le32(p, 4) != 2) continue;
        for (int l = 0; l < int(le16(p, 12)) && modelo.isEmpty(); ++l) {
            const QByteArray linha = linhaDaPagina(p, l);
            if (textoLido(campoLido(linha, coluna("Name"))) == u"MSysObjects") modelo = linha;
        }
    }
    if (modelo.isEmpty()) falha(QStringLiteral("Linha do catálogo MSysObjects ausente na base."));
    const quint32 pai = le32(campoLido(modelo, coluna("ParentId")), 0);
    const QByteArray dono = campoLido(modelo, coluna("Owner"));

    // Definition pages first, then the catalogue's new pages, so that both stay
    // within the first 512 pages that the catalogue's map covers.
    QList<int> definicoes;
    // Reserved empty, because the catalogue rows need the page numbers now while the row counts
    // and maps come later.
    for (qsizetype i = 0; i < tabelas.size(); ++i)
        definicoes.append(a.nova(2));
    QList<int> paginasCatalogo;
    // New rows go on pages of their own; the base's existing catalogue pages are left as they are.
    PaginaLinhas novasDoCatalogo{a, -1, 0, 0, 2, &paginasCatalogo};
    const double agora = diasJet(QDateTime::currentDateTime());
    for (qsizetype i = 0; i < tabelas.size(); ++i) {
        // The catalogue's row, written by its own definition's layout.
        QByteArray r = bytes16(le16(modelo, 0));
        int fixo = 0;
        // Columns need not be stored in offset order, so the furthest end gives the size of the
        // fixed area. Type 1, the boolean, takes no bytes there.
        for (const ColunaLida& c : catalogo)
            if (c.fixa && c.tipo != 1) fixo = std::max(fixo, c.offF + c.tamanho);
        r.append(QByteArray(fixo, 0));
        const int colunas = int(le16(modelo, 0));
        QByteArray mascara((colunas + 7) / 8, 0);
        int variaveis = 0;
        for (const ColunaLida& c : catalogo)
            if (!c.fixa) variaveis = std::max(variaveis, c.indiceVar + 1);
        QList<QByteArray> var(variaveis);
        // Sets a value and its mask bit together. Catalogue columns not passed to it below stay
        // null.
        const auto poe = [&](const char* nome, const QByteArray& valor) {
            const ColunaLida c = coluna(nome);
            mascara[c.numero / 8] = char(mascara[c.numero / 8] | (1 << (c.numero % 8)));
            if (c.fixa)
                r.replace(2 + c.offF, valor.size(), valor);
            else
                var[c.indiceVar] = valor;
        };
        // A table's Id is the number of its definition page, which is how the catalogue leads to
        // it.
        poe("Id", bytes32(quint32(definicoes.at(i))));
        poe("ParentId", bytes32(pai));
        poe("Name", textoJet(tabelas.at(i).nome, true));
        poe("Type", bytes16(1));
        poe("Flags", bytes32(0));
        poe("DateCreate", bytesDuplo(agora));
        poe("DateUpdate", bytesDuplo(agora));
        if (!dono.isNull()) poe("Owner", dono);
        QList<int> inicios;
        for (const QByteArray& d : var) {
            inicios.append(int(r.size()));
            r.append(d);
        }
        r.append(bytes16(quint32(r.size())));
        for (qsizetype k = inicios.size() - 1; k >= 0; --k)
            r.append(bytes16(quint32(inicios.at(k))));
        r.append(bytes16(quint32(variaveis)));
        r.append(mascara);
        novasDoCatalogo.poe(r);
    }
    for (int pg : paginasCatalogo) {
        // Bits count from the map's first page. If that were page 0, page 60 would be bit 4 of
        // byte 7, and page 512 would already be refused.
        if (pg - int(le32(mapaAtual, 1)) >= BitsMapa)
            falha(QStringLiteral("Catálogo além do seu mapa."));
        const int bit = pg - int(le32(mapaAtual, 1));
        QByteArray& linhaMapaCatalogo = a.paginas[paginaMapaCatalogo];
        const int inicio =
            int(le16(linhaMapaCatalogo, CabecalhoDados + 2 * int(mapaCatalogo & 0xff)) & 0x1fff);
        linhaMapaCatalogo[inicio + 5 + bit / 8] =
            char(linhaMapaCatalogo[inicio + 5 + bit / 8] | (1 << (bit % 8)));
    }
    // The catalogue's definition holds its own row count, at the same offset where definicao
    // writes it, and must grow with the rows added.
    poe32(a.paginas[2], 16, le32(a.paginas.at(2), 16) + quint32(tabelas.size()));

    // Every table's two page maps (its pages, its pages with room) on pages of maps.
    QList<quint32> mapas;
    PaginaLinhas paginasDeMapas{a, -1, 0, 0, 0, nullptr};
    for (qsizetype i = 0; i < tabelas.size(); ++i) {
        // Blank rows of the final size hold the place, to be overwritten later without moving
        // anything. A page takes 57 of them, so a table's two maps may land on different pages and
        // each pointer is kept.
        mapas.append(paginasDeMapas.poe(QByteArray(LinhaMapa, 0)));
        mapas.append(paginasDeMapas.poe(QByteArray(LinhaMapa, 0)));
    }

    Escritor escritor(a);
    for (qsizetype i = 0; i < tabelas.size(); ++i) {
        const Tabela& t = tabelas.at(i);
        const Layout l = layoutDe(t);
        QList<int> paginas;
        // A fresh page writer for each table, so rows of two tables never share a page.
        PaginaLinhas dados{a, -1, 0, 0, quint32(definicoes.at(i)), &paginas};
        for (const QVariantList& valores : t.linhas)
            dados.poe(escritor.linha(l, valores, t.nome));
        // Must come after the last row, when the page list is complete, and before the reference
        // taken below, since it may append map pages. Long values can fall between data pages, so
        // the list may have gaps.
        const QByteArray m = mapa(a, paginas);
        for (int k = 0; k < 2; ++k) {
            const quint32 ponteiro = mapas.at(2 * i + k);
            QByteArray& p = a.paginas[int(ponteiro >> 8)];
            const int inicio = int(le16(p, CabecalhoDados + 2 * int(ponteiro & 0xff)) & 0x1fff);
            // The second map stays empty: no page is announced as having room for more rows.
            p.replace(inicio, LinhaMapa, k == 0 ? m : QByteArray(LinhaMapa, 0));
        }
        a.paginas[definicoes.at(i)] =
            definicao(l, quint32(t.linhas.size()), mapas.at(2 * i), mapas.at(2 * i + 1));
    }

    // The file's own map of pages in use (a clear bit is a page in use).
    const QByteArray& global = a.paginas.at(1);
    const int inicioGlobal = int(le16(global, CabecalhoDados) & 0x1fff);
    if (global.at(inicioGlobal) == 0) {
        const int primeira = int(le32(global, inicioGlobal + 1));
        for (int pg = int(original.size() / P); pg < a.paginas.size(); ++pg) {
            const int bit = pg - primeira;
            // Pages outside the 512 that this row covers have no bit in it and are passed over.
            if (bit < 0 || bit >= BitsMapa) continue;
            QByteArray& g = a.paginas[1];
            g[inicioGlobal + 5 + bit / 8] = char(g[inicioGlobal + 5 + bit / 8] & ~(1 << (bit % 8)));
        }
    }

    QFile f(destino);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        falha(QStringLiteral("Não foi possível gravar ") + destino);
    for (const QByteArray& p : a.paginas)
        f.write(p);
    if (!f.flush()) falha(QStringLiteral("Não foi possível gravar ") + destino);
}

// An empty list means all the tables, in creation order. The keys of tipos are "table.column" or
// just "column", in any case, and a type given there wins over what the declaration or the values
// suggest.
QList<Tabela> TabelasDoBanco(const Banco& banco, QStringList tabelas,
                             const QHash<QString, Tipo>& tipos)
{
    if (tabelas.isEmpty())
        for (Consulta c = banco.consulta(
                 QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                "name NOT LIKE 'sqlite%' ORDER BY rowid"));
             !c.eof(); c.proximo())
            tabelas << c.texto(0);
    // The whole text must be a date with its time; a bare "2016-01-01" leaves the column as text.
    static const QRegularExpression dataHora(QRegularExpression::anchoredPattern(
        QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d")));
    QHash<QString, Tipo> porNome;
    for (auto i = tipos.cbegin(); i != tipos.cend(); ++i)
        porNome.insert(i.key().toLower(), i.value());
    QList<Tabela> r;
    for (const QString& nome : tabelas) {
        Tabela t;
        t.nome = nome;
        const QString sql =
            QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(Identificador(nome));
        // The passes below each advance a copy and count on c itself staying at the first row.
        const Consulta c = banco.consulta(sql);
        for (Consulta info = banco.consulta(
                 QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {nome});
             !info.eof(); info.proximo()) {
            Coluna col{info.texto(0)};
            const QString declarado = info.texto(1).toUpper();
            col.tipo = declarado.contains(u"INT")    ? Tipo::Longo
                       : declarado.contains(u"REAL") ? Tipo::Duplo
                       : declarado.contains(u"BLOB") ? Tipo::Ole
                                                     : Tipo::Texto;
            // The key with the table's name is tried first, so it can make an exception to a type
            // given for every column of that name.
            const QString chave = (nome + u'.' + col.nome).toLower();
            if (porNome.contains(chave)) {
                col.tipo = porNome.value(chave);
            } else if (porNome.contains(col.nome.toLower())) {
                col.tipo = porNome.value(col.nome.toLower());
            } else if (col.tipo == Tipo::Longo) {
                // An integer column becomes Moeda if its name starts with "valor" or if one value
                // does not fit in 32 bits.
                bool alem = col.nome.startsWith(QLatin1String("valor"), Qt::CaseInsensitive);
                for (Consulta v = c; !alem && !v.eof(); v.proximo()) {
                    // The column is not yet appended, so the size of the list is its index in the
                    // row.
                    const qint64 x = v.valor(int(t.colunas.size())).toLongLong();
                    alem = x > std::numeric_limits<qint32>::max() ||
                           x < std::numeric_limits<qint32>::min();
                }
                if (alem) col.tipo = Tipo::Moeda;
            } else if (col.tipo == Tipo::Texto) {
                bool datas = !c.eof();
                for (Consulta v = c; datas && !v.eof(); v.proximo()) {
                    const QVariant x = v.valor(int(t.colunas.size()));
                    datas = x.isNull() || dataHora.match(x.toString()).hasMatch();
                }
                // Nulls do not count against a date, so a column with nothing but nulls also
                // becomes DataHora. In a table without rows it stays text.
                if (datas && c.quantidade() > 0) col.tipo = Tipo::DataHora;
            }
            // Matches the four decimals that the values are given below; with fewer, numericoJet
            // would refuse them.
            if (col.tipo == Tipo::Numerico) col.escala = 4;
            t.colunas.append(col);
        }
        for (Consulta linhas = c; !linhas.eof(); linhas.proximo()) {
            QVariantList valores;
            for (int i = 0; i < t.colunas.size(); ++i) {
                // Taken by reference because the type can still change while the rows are read.
                Coluna& col = t.colunas[i];
                const QVariant v = linhas.valor(i);
                if (v.isNull()) {
                    valores.append(QVariant());
                    continue;
                }
                switch (col.tipo) {
                case Tipo::Texto:
                    // One text over the size turns the whole column to Memo. The values already
                    // collected stay valid, as both types hold a string, and the layout is made
                    // only later.
                    if (v.toString().size() > col.tamanho) col.tipo = Tipo::Memo;
                    valores.append(v.toString());
                    break;
                case Tipo::Memo:
                    valores.append(v.toString());
                    break;
                case Tipo::Moeda:
                    valores.append(QVariant::fromValue(Moeda::deBruto(v.toLongLong())));
                    break;
                case Tipo::Numerico: {
                    const qint64 bruto = v.toLongLong();
                    // The sign is written apart because the whole part may be zero: with a scale
                    // of 10000, -5000 becomes "-0.5000", and a plain division would lose the
                    // minus.
                    valores.append(QStringLiteral("%1%2.%3")
                                       .arg(bruto < 0 ? QStringLiteral("-") : QString())
                                       .arg(qAbs(bruto) / Moeda::Escala)
                                       .arg(qAbs(bruto) % Moeda::Escala, 4, 10, QLatin1Char('0')));
                    break;
                }
                case Tipo::DataHora: {
                    const QDateTime d = DataDoBanco(v);
                    // Text that does not read as a date becomes a null instead of stopping the
                    // conversion.
                    valores.append(d.isValid() ? QVariant(d) : QVariant());
                    break;
                }
                case Tipo::SimNao:
                    valores.append(v.toLongLong() != 0);
                    break;
                case Tipo::Duplo:
                case Tipo::Simples:
                    valores.append(v.toDouble());
                    break;
                case Tipo::Ole:
                    valores.append(v.toByteArray());
                    break;
                case Tipo::Longo:
                    // Needed even after the scan above, which is skipped when tipos fixes the
                    // column as Longo.
                    if (v.toLongLong() > std::numeric_limits<qint32>::max() ||
                        v.toLongLong() < std::numeric_limits<qint32>::min())
                        falha(QStringLiteral("Valor além de um inteiro longo em %1.%2")
                                  .arg(nome, col.nome));
                    valores.append(v.toLongLong());
                    break;
                default:
                    valores.append(v.toLongLong());
                }
            }
            t.linhas.append(valores);
        }
        r.append(t);
    }
    return r;
}

// Supplies rows for a data-driven test, so it must be called from the test's data function. Each
// test then runs twice and fetches "jet" to know which format to prepare.
void FormatosDoAnterior()
{
    QTest::addColumn<bool>("jet");
    QTest::newRow("sqlite") << false;
    QTest::newRow("jet") << true;
}

// Replaces the file under the same name. With a list of tables the others are lost, since the new
// file holds just what was read.
void ConverteParaJet(const QString& arquivo, const QStringList& tabelas,
                     const QHash<QString, Tipo>& tipos)
{
    QList<Tabela> t;
    {
        // The block ends the use of the database before its file is removed, which some platforms
        // refuse while it is open. The rows in t are already read by then.
        Banco b = Banco::abre(arquivo);
        t = TabelasDoBanco(b, tabelas, tipos);
        b.fecha();
    }
    const QString jet = arquivo + QStringLiteral(".jet");
    // Written beside the original, so a failed conversion leaves that one in place. It is removed
    // only afterwards, because QFile::rename does not overwrite an existing file.
    Escreve(jet, t);
    QFile::remove(arquivo);
    if (!QFile::rename(jet, arquivo)) falha(QStringLiteral("Não foi possível renomear ") + jet);
}

} // namespace EscritorJet
