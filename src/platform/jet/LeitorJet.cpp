#include "LeitorJet.h"

#include "platform/Banco.h"
#include "platform/LeituraJet.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QVariant>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <mdbtools.h>
#include <memory>
#include <vector>

namespace {

constexpr qint64 TamanhoPaginaJet3 = 2048;
constexpr qint64 TamanhoPaginaJet4 = 4096;
// The page of the catalogue's own definition, in both formats.
constexpr quint32 PaginaCatalogo = 2;
// Where a row's start stands in its entry of a data page; the rest are flags.
constexpr unsigned MascaraInicio = 0x1fff;
// A row is found by its page and a row number of one byte: no page lists more.
constexpr quint64 LinhasPorPagina = 256;

QString nativo(const QString& caminho)
{
    return QDir::toNativeSeparators(caminho);
}

ErroJet danificado(const QString& arquivo, const QString& motivo)
{
    return ErroJet(QStringLiteral("O banco de dados '%1' está danificado e não pode ser lido (%2). "
                                  "Repare o arquivo na instalação anterior e tente novamente.")
                       .arg(nativo(arquivo), motivo));
}

// The engine keeps a lock file beside a database while any program has it open
// (same name, ".ldb"): a copy read meanwhile may miss what is being written.
void confereEmUso(const QString& arquivo)
{
    const QFileInfo f(arquivo);
    const QString base = f.completeBaseName();
    for (const char* extensao : {".ldb", ".LDB", ".Ldb"}) {
        const QString trava = f.dir().filePath(base + QLatin1String(extensao));
        if (QFileInfo(trava).isFile())
            throw ErroJet(
                QStringLiteral("O banco de dados '%1' está em uso por outro programa (arquivo de "
                               "bloqueio '%2'). Feche o programa que o utiliza e tente novamente.")
                    .arg(nativo(arquivo), nativo(trava)));
    }
}

bool nomeValido(const QString& nome)
{
    static const QRegularExpression valido(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*")));
    return valido.match(nome).hasMatch();
}

// A name the engine could have given a column: 1 to 64 characters of the
// previous installation's character set (Windows-1252), no control character,
// not starting with a blank, none of . ! ` [ ]. A definition read out of place
// gives names of control characters, of other fields' bytes, or of hundreds of
// them. Such a name that no statement can hold ("11") is left out of the copy.
bool nomeDoMotor(const QString& nome)
{
    static const QStringView alemDoLatin1(u"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
    static const QStringView proibidos(u".!`[]");
    if (nome.isEmpty() || nome.size() > 64 || nome.front() == QLatin1Char(' ')) return false;
    for (const QChar c : nome) {
        const char16_t u = c.unicode();
        const bool latin1 = (u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u <= 0xff);
        if ((!latin1 && !alemDoLatin1.contains(c)) || proibidos.contains(c)) return false;
    }
    return true;
}

struct FechaMdb
{
    void operator()(MdbHandle* h) const { mdb_close(h); }
};
struct LiberaTabela
{
    void operator()(MdbTableDef* t) const { mdb_free_tabledef(t); }
};
struct LiberaG
{
    void operator()(void* p) const { g_free(p); }
};

qint64 inteiroLE(const unsigned char* p, int bytes)
{
    quint64 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    // Sign extension from the field's width.
    if (bytes < 8 && (v & (quint64(1) << (bytes * 8 - 1)))) v |= ~quint64(0) << (bytes * 8);
    return qint64(v);
}

quint32 naturalLE(const unsigned char* p, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

double duploLE(const unsigned char* p)
{
    double d;
    std::memcpy(&d, p, sizeof d);
    return d;
}

// The days the program keeps, from 1/1/100 to 31/12/9999, counted as the engine
// counts them from 30 December 1899.
const double PrimeiroDia = double(QDate(1899, 12, 30).daysTo(QDate(100, 1, 1)));
const double UltimoDia = double(QDate(1899, 12, 30).daysTo(QDate(9999, 12, 31)));

// The engine's date: days since 30 December 1899 with the time as the fraction,
// which counts forward from midnight even for days before that date. False for
// a value outside the days the program keeps (or no number at all).
bool textoData(double valor, QString& texto)
{
    if (!std::isfinite(valor) || valor <= PrimeiroDia - 1 || valor >= UltimoDia + 1) return false;
    double dias = std::trunc(valor);
    qint64 segundos = std::llround(std::fabs(valor - dias) * 86400.0);
    if (segundos >= 86400) {
        segundos -= 86400;
        dias += 1;
    }
    const QDate d = QDate(1899, 12, 30).addDays(qint64(dias));
    if (!d.isValid() || d.year() < 100 || d.year() > 9999) return false;
    char t[32];
    std::snprintf(t, sizeof t, "%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(),
                  int(segundos / 3600), int(segundos / 60 % 60), int(segundos % 60));
    texto = QString::fromLatin1(t);
    return true;
}

// A Numeric as libmdb writes it exactly ("-12.3400"), in ten-thousandths; a
// fifth decimal and beyond rounds half away from zero, as Moeda rounds.
bool brutoDoDecimal(const char* texto, qint64& bruto)
{
    const char* p = texto;
    bool negativo = false;
    if (*p == '-' || *p == '+') negativo = *p++ == '-';
    __int128 v = 0;
    int decimais = -1;
    int arredonda = 0;
    for (; *p; ++p) {
        if (*p == '.' && decimais < 0) {
            decimais = 0;
            continue;
        }
        if (*p < '0' || *p > '9') return false;
        if (decimais >= 4) {
            if (decimais == 4) arredonda = *p >= '5' ? 1 : 0;
            ++decimais;
            continue;
        }
        v = v * 10 + (*p - '0');
        if (decimais >= 0) ++decimais;
        if (v > std::numeric_limits<qint64>::max()) return false;
    }
    for (int d = std::max(decimais, 0); d < 4; ++d)
        v *= 10;
    v += arredonda;
    if (v > std::numeric_limits<qint64>::max()) return false;
    bruto = negativo ? -qint64(v) : qint64(v);
    return true;
}

// A Single as the shortest decimal that gives it back: 1.1 stays 1.1, not the
// 1.100000023841858 its bits are as a double.
double realDoSimples(float f)
{
    char texto[64];
    const auto r = std::to_chars(texto, texto + sizeof texto - 1, f);
    *r.ptr = '\0';
    return std::strtod(texto, nullptr);
}

enum class Destino { Texto, Inteiro, Real, Bytes };

struct Coluna
{
    MdbColumn* coluna;
    QString nome;
    Destino destino;
};

QString declaracao(Destino d)
{
    switch (d) {
    case Destino::Texto:
        return QStringLiteral("TEXT COLLATE NOCASE");
    case Destino::Inteiro:
        return QStringLiteral("INTEGER");
    case Destino::Real:
        return QStringLiteral("REAL");
    case Destino::Bytes:
        return QStringLiteral("BLOB");
    }
    return {};
}

bool destinoDe(int tipo, Destino& d)
{
    switch (tipo) {
    case MDB_TEXT:
    case MDB_MEMO:
    case MDB_REPID:
    case MDB_DATETIME:
        d = Destino::Texto;
        return true;
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_MONEY:
    case MDB_NUMERIC:
        d = Destino::Inteiro;
        return true;
    case MDB_FLOAT:
    case MDB_DOUBLE:
        d = Destino::Real;
        return true;
    case MDB_BINARY:
    case MDB_OLE:
        d = Destino::Bytes;
        return true;
    default:
        return false;
    }
}

// The file's pages read on their own, beside libmdb: what a page map or a chain of
// long values names is checked here before libmdb follows it, since libmdb reads
// a page beyond the end as one of zeros, and a map or row pointer out of place
// wherever it points.
class Paginas
{
public:
    Paginas(const QString& arquivo, qint64 tamanho, const MdbFormatConstants& formato)
        : m_nome(arquivo), m_arquivo(arquivo), m_tamanho(tamanho),
          m_linhas(formato.row_count_offset)
    {
        if (!m_arquivo.open(QIODevice::ReadOnly))
            throw ErroJet(QStringLiteral("Não foi possível ler o arquivo '%1': %2")
                              .arg(nativo(arquivo), m_arquivo.errorString()));
        m_quantidade = quint32(QFileInfo(arquivo).size() / tamanho);
    }

    quint32 quantidade() const { return m_quantidade; }
    qint64 tamanho() const { return m_tamanho; }

    QByteArray pagina(quint32 numero, const QString& oQue)
    {
        if (numero >= m_quantidade)
            throw danificado(m_nome, QStringLiteral("%1 aponta a página %2, além das %3 do arquivo")
                                         .arg(oQue)
                                         .arg(numero)
                                         .arg(m_quantidade));
        QByteArray p;
        if (!m_arquivo.seek(qint64(numero) * m_tamanho) ||
            (p = m_arquivo.read(m_tamanho)).size() != m_tamanho)
            throw danificado(m_nome, QStringLiteral("a página %1 não pôde ser lida").arg(numero));
        return p;
    }

    // The page, refused with that text when it is not of that kind (its first byte).
    QByteArray pagina(quint32 numero, unsigned char tipo, const QString& oQue,
                      const QString& outroTipo)
    {
        QByteArray p = pagina(numero, oQue);
        if (uchar(p.at(0)) != tipo) throw danificado(m_nome, outroTipo);
        return p;
    }

    // The row `linha` of a data page, as its entry in the page's row list places it.
    QByteArray linha(quint32 numero, unsigned linha, const QString& oQue)
    {
        const QByteArray p = pagina(numero, oQue);
        const auto* b = reinterpret_cast<const unsigned char*>(p.constData());
        const auto fora = [&] {
            return danificado(m_nome,
                              QStringLiteral("%1 aponta a linha %2 da página %3, que não a tem")
                                  .arg(oQue)
                                  .arg(linha)
                                  .arg(numero));
        };
        if (b[0] != 0x01) throw fora();
        const unsigned linhas = naturalLE(b + m_linhas, 2);
        const qint64 lista = m_linhas + 2 + 2 * qint64(linhas);
        if (linha >= linhas || lista > m_tamanho) throw fora();
        const qint64 inicio = naturalLE(b + m_linhas + 2 + 2 * linha, 2) & MascaraInicio;
        const qint64 fim =
            linha == 0 ? m_tamanho : naturalLE(b + m_linhas + 2 * linha, 2) & MascaraInicio;
        if (inicio < lista || fim <= inicio || fim > m_tamanho) throw fora();
        return p.mid(inicio, fim - inicio);
    }

    // A table definition and its two page maps, as libmdb will read them: every
    // page its rows are said to be on lies within the file, the pages that carry
    // on the definition are definition pages met once each, and the rows it counts
    // fit on the pages its map gives it.
    void confereDefinicao(quint32 numero, const QString& tabela, const MdbFormatConstants& f)
    {
        const QString oQue = QStringLiteral("a definição da tabela %1").arg(tabela);
        const QByteArray p = pagina(numero, 0x02, oQue,
                                    QStringLiteral("o catálogo aponta a tabela %1 na página %2, "
                                                   "que não é de definição de tabela")
                                        .arg(tabela)
                                        .arg(numero));
        const auto* b = reinterpret_cast<const unsigned char*>(p.constData());
        confereContinuacao(numero, naturalLE(b + 4, 4), tabela);
        const quint64 paginas =
            confereMapa(naturalLE(b + f.tab_usage_map_offset, 4),
                        QStringLiteral("o mapa de páginas da tabela %1").arg(tabela));
        const quint32 livres = naturalLE(b + f.tab_free_map_offset, 4);
        linha(livres >> 8, livres & 0xff,
              QStringLiteral("o mapa de páginas livres da tabela %1").arg(tabela));
        const quint64 linhas = naturalLE(b + f.tab_num_rows_offset, 4);
        if (linhas > paginas * LinhasPorPagina)
            throw danificado(m_nome, QStringLiteral("a tabela %1 diz ter %2 linhas e as suas "
                                                    "páginas guardam no máximo %3")
                                         .arg(tabela)
                                         .arg(linhas)
                                         .arg(paginas * LinhasPorPagina));
    }

    // The file's own map of its pages (page 1, its first row): a page beyond the
    // file's end that the map does not give as free is a page the file lost, a copy
    // that stopped at a page's end.
    void confereTamanho()
    {
        const QByteArray mapa = linha(1, 0, QStringLiteral("o mapa de páginas do arquivo"));
        percorreMapa(mapa, QStringLiteral("o mapa de páginas do arquivo"),
                     [&](quint64 pagina, bool marcada) {
                         if (pagina >= m_quantidade && !marcada)
                             throw danificado(m_nome, QStringLiteral("a página %1 está em uso e o "
                                                                     "arquivo tem %2: o arquivo "
                                                                     "está cortado")
                                                          .arg(pagina)
                                                          .arg(m_quantidade));
                     });
    }

private:
    // The pages a long definition carries on to, from its first page's pointer:
    // libmdb follows them while it reads the columns, and a chain that comes back
    // to a page would give it the same columns again, or names out of place.
    void confereContinuacao(quint32 primeira, quint32 proxima, const QString& tabela)
    {
        const QString oQue = QStringLiteral("a definição da tabela %1").arg(tabela);
        QSet<quint32> vistas{primeira};
        while (proxima) {
            if (vistas.contains(proxima))
                throw danificado(
                    m_nome, QStringLiteral("%1 volta à página %2, já lida").arg(oQue).arg(proxima));
            vistas.insert(proxima);
            const QByteArray p =
                pagina(proxima, 0x02, oQue,
                       QStringLiteral("%1 continua na página %2, que não é de definição de tabela")
                           .arg(oQue)
                           .arg(proxima));
            proxima = naturalLE(reinterpret_cast<const unsigned char*>(p.constData()) + 4, 4);
        }
    }

    // Each page a map covers, with its bit. Of a kind neither 0 nor 1, false.
    template <typename F> bool percorreMapa(const QByteArray& mapa, const QString& oQue, F&& pagina)
    {
        const auto* m = reinterpret_cast<const unsigned char*>(mapa.constData());
        const qint64 n = mapa.size();
        const auto bits = [&](const unsigned char* b, qint64 bytes, quint64 primeira) {
            for (qint64 i = 0; i < bytes; ++i)
                for (int bit = 0; bit < 8; ++bit)
                    pagina(primeira + quint64(i) * 8 + unsigned(bit), (b[i] >> bit) & 1);
        };
        if (n >= 5 && m[0] == 0) {
            bits(m + 5, n - 5, naturalLE(m + 1, 4));
            return true;
        }
        if (n >= 1 && m[0] == 1) {
            const qint64 porPagina = (m_tamanho - 4) * 8;
            for (qint64 j = 0; 1 + 4 * (j + 1) <= n; ++j) {
                const quint32 numero = naturalLE(m + 1 + 4 * j, 4);
                if (!numero) continue;
                const QByteArray p =
                    this->pagina(numero, 0x05, oQue,
                                 QStringLiteral("%1 aponta a página %2, que não é de mapa")
                                     .arg(oQue)
                                     .arg(numero));
                const auto* b = reinterpret_cast<const unsigned char*>(p.constData());
                bits(b + 4, m_tamanho - 4, quint64(j) * quint64(porPagina));
            }
            return true;
        }
        return false;
    }

    // A page map: its kind (0, the pages as bits from a first page; 1, pages of
    // bits), then the bits. A page marked beyond the file's last is a file cut short.
    // Answers how many pages it marks.
    quint64 confereMapa(quint32 ponteiro, const QString& oQue)
    {
        const QByteArray mapa = linha(ponteiro >> 8, ponteiro & 0xff, oQue);
        quint64 marcadas = 0;
        const bool conhecido = percorreMapa(mapa, oQue, [&](quint64 pagina, bool marcada) {
            marcadas += marcada;
            if (marcada && pagina >= m_quantidade)
                throw danificado(m_nome, QStringLiteral("%1 aponta a página %2, além das %3 do "
                                                        "arquivo: o arquivo está cortado")
                                             .arg(oQue)
                                             .arg(pagina)
                                             .arg(m_quantidade));
        });
        if (!conhecido)
            throw danificado(m_nome, QStringLiteral("%1 é de um tipo desconhecido").arg(oQue));
        return marcadas;
    }

    QString m_nome;
    QFile m_arquivo;
    qint64 m_tamanho;
    qint64 m_linhas;
    quint32 m_quantidade = 0;
};

struct Entrada
{
    QString nome;
    MdbCatalogEntry* entrada;
};

class Leitor
{
public:
    Leitor(const QString& arquivo, MdbHandle* mdb, Paginas& paginas)
        : m_arquivo(arquivo), m_mdb(mdb), m_paginas(paginas)
    {
    }

    // The catalogue's rows, read here rather than by mdb_read_catalog: the
    // properties that it also decodes for each object, which a damaged file
    // turns into an endless loop, are of no use to the copy.
    QList<Entrada> catalogo()
    {
        m_paginas.confereDefinicao(PaginaCatalogo, QStringLiteral("MSysObjects"), *m_mdb->fmt);
        MdbCatalogEntry& sistema = novaEntrada();
        sistema.object_type = MDB_TABLE;
        sistema.table_pg = PaginaCatalogo;
        std::snprintf(sistema.object_name, sizeof sistema.object_name, "%s", "MSysObjects");
        m_tabela = QStringLiteral("MSysObjects");
        std::unique_ptr<MdbTableDef, LiberaTabela> t(mdb_read_table(&sistema));
        if (!t || !mdb_read_columns(t.get()))
            throw danificado(m_arquivo, QStringLiteral("o catálogo de tabelas"));
        MdbColumn* id = nullptr;
        MdbColumn* nome = nullptr;
        MdbColumn* tipo = nullptr;
        MdbColumn* bandeiras = nullptr;
        for (unsigned i = 0; i < t->num_cols; ++i) {
            auto* c = static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i));
            const QByteArray n(c->name);
            if (n == "Id" && c->col_type == MDB_LONGINT) id = c;
            if (n == "Name" && c->col_type == MDB_TEXT) nome = c;
            if (n == "Type" && c->col_type == MDB_INT) tipo = c;
            if (n == "Flags" && c->col_type == MDB_LONGINT) bandeiras = c;
        }
        if (!id || !nome || !tipo || !bandeiras)
            throw danificado(m_arquivo, QStringLiteral("o catálogo de tabelas"));
        QList<Entrada> r;
        qint64 lidas = 0;
        mdb_rewind_table(t.get());
        while (mdb_fetch_row(t.get())) {
            ++lidas;
            const QVariant vTipo = valor({tipo, QStringLiteral("Type"), Destino::Inteiro});
            if (vTipo.toLongLong() != MDB_TABLE) continue;
            MdbCatalogEntry& e = novaEntrada();
            const QString texto = valor({nome, QStringLiteral("Name"), Destino::Texto}).toString();
            std::snprintf(e.object_name, sizeof e.object_name, "%s", texto.toUtf8().constData());
            e.object_type = MDB_TABLE;
            e.table_pg = quint32(valor({id, QStringLiteral("Id"), Destino::Inteiro}).toLongLong()) &
                         0x00ffffff;
            e.flags =
                int(valor({bandeiras, QStringLiteral("Flags"), Destino::Inteiro}).toLongLong());
            // A table the reader cannot open is damage, whether it is copied or not, the
            // engine's own tables too.
            m_paginas.confereDefinicao(quint32(e.table_pg), texto, *m_mdb->fmt);
            if (mdb_is_user_table(&e)) r.append({texto, &e});
        }
        if (lidas != qint64(t->num_rows))
            throw danificado(m_arquivo,
                             QStringLiteral("o catálogo tem %1 linhas e %2 puderam ser lidas")
                                 .arg(t->num_rows)
                                 .arg(lidas));
        return r;
    }

    void copia(MdbCatalogEntry* entrada, const Banco& destino)
    {
        m_tabela = QString::fromUtf8(entrada->object_name);
        std::unique_ptr<MdbTableDef, LiberaTabela> t(mdb_read_table(entrada));
        if (!t) throw danificado(m_arquivo, QStringLiteral("definição da tabela %1").arg(m_tabela));
        if (!mdb_read_columns(t.get()))
            throw danificado(m_arquivo, QStringLiteral("colunas da tabela %1").arg(m_tabela));
        confereLugares(t.get());
        QList<Coluna> colunas;
        QStringList definicoes;
        QStringList nomes;
        const unsigned colunasLidas = t->columns ? t->columns->len : 0;
        unsigned deixadas = 0;
        for (unsigned i = 0; i < std::min(colunasLidas, t->num_cols); ++i) {
            auto* c = static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i));
            const QString nome = QString::fromUtf8(c->name);
            if (!nomeDoMotor(nome))
                throw danificado(m_arquivo,
                                 QStringLiteral("a coluna %1 da tabela %2 tem um nome que não é "
                                                "de coluna")
                                     .arg(i + 1)
                                     .arg(m_tabela));
            // A name the engine allows and no statement can hold ("11") is no column
            // the program reads.
            if (!nomeValido(nome)) {
                ++deixadas;
                continue;
            }
            Destino d;
            if (!destinoDe(c->col_type, d))
                throw ErroJet(
                    QStringLiteral("A coluna %1 da tabela %2 do banco de dados '%3' é de um tipo "
                                   "que o programa não lê.")
                        .arg(nome, m_tabela, nativo(m_arquivo)));
            if (nomes.contains(nome, Qt::CaseInsensitive))
                throw danificado(
                    m_arquivo,
                    QStringLiteral("a tabela %1 tem duas colunas %2").arg(m_tabela, nome));
            colunas.append({c, nome, d});
            definicoes << Identificador(nome) + QLatin1Char(' ') + declaracao(d);
            nomes << nome;
        }
        // A table whose every column name is out of reach is a definition read wrongly:
        // the previous installation's tables all have names of letters and digits.
        if (colunas.isEmpty())
            throw danificado(
                m_arquivo,
                QStringLiteral("nenhuma coluna da tabela %1 pôde ser lida").arg(m_tabela));
        // So is one that gives fewer columns than it declares: a name or a length
        // of the definition changed puts the names after it out of place.
        if (colunas.size() + deixadas != qsizetype(t->num_cols))
            throw danificado(m_arquivo, QStringLiteral("a tabela %1 tem %2 colunas e %3 puderam "
                                                       "ser lidas")
                                            .arg(m_tabela)
                                            .arg(t->num_cols)
                                            .arg(colunas.size() + deixadas));
        destino.executa(QStringLiteral("CREATE TABLE %1 (%2)")
                            .arg(Identificador(m_tabela), definicoes.join(QStringLiteral(", "))));
        mdb_rewind_table(t.get());
        QVariantList valores(colunas.size());
        qint64 lidas = 0;
        while (mdb_fetch_row(t.get())) {
            for (qsizetype i = 0; i < colunas.size(); ++i)
                valores[i] = valor(colunas.at(i));
            destino.insereAgrupado(m_tabela, QStringLiteral("rowid"), nomes, valores);
            ++lidas;
        }
        // Rows that libmdb could not place (a page of the table unreadable, a row
        // cut) are left out by it: the count the table keeps tells.
        if (lidas != qint64(t->num_rows))
            throw danificado(m_arquivo,
                             QStringLiteral("a tabela %1 tem %2 linhas e %3 puderam ser lidas")
                                 .arg(m_tabela)
                                 .arg(t->num_rows)
                                 .arg(lidas));
    }

private:
    // Where each column's value stands in a row, as the definition gives it: two
    // columns in one place, a fixed column of another width than its kind, or
    // variable columns other than the table counts are a definition changed by
    // damage, which would give one column's value as another's, or NULL.
    void confereLugares(const MdbTableDef* t) const
    {
        const auto danoEm = [&](const char* c, const QString& motivo) {
            return danificado(m_arquivo, QStringLiteral("a coluna %1 da tabela %2 %3")
                                             .arg(QString::fromUtf8(c), m_tabela, motivo));
        };
        QSet<int> posicoes;
        QSet<unsigned> variaveis;
        QList<std::pair<int, int>> fixas;
        for (unsigned i = 0; t->columns && i < t->columns->len; ++i) {
            const auto* c = static_cast<const MdbColumn*>(g_ptr_array_index(t->columns, i));
            if (posicoes.contains(c->row_col_num))
                throw danoEm(c->name, QStringLiteral("ocupa o lugar de outra nas linhas"));
            posicoes.insert(c->row_col_num);
            // A boolean is its bit of the row's null mask.
            if (c->col_type == MDB_BOOL) continue;
            if (!c->is_fixed) {
                if (variaveis.contains(c->var_col_num))
                    throw danoEm(c->name, QStringLiteral("ocupa o lugar de outra nas linhas"));
                variaveis.insert(c->var_col_num);
                continue;
            }
            const int largura = larguraFixa(c->col_type);
            if (largura && c->col_size != largura)
                throw danoEm(
                    c->name,
                    QStringLiteral("tem %1 bytes, que não são os do seu tipo").arg(c->col_size));
            const std::pair<int, int> faixa{c->fixed_offset, c->fixed_offset + c->col_size};
            for (const auto& [inicio, fim] : fixas)
                if (faixa.first < fim && inicio < faixa.second)
                    throw danoEm(c->name, QStringLiteral("ocupa o lugar de outra nas linhas"));
            fixas.append(faixa);
        }
        if (unsigned(variaveis.size()) != t->num_var_cols)
            throw danificado(m_arquivo,
                             QStringLiteral("a tabela %1 conta %2 colunas de tamanho variável e "
                                            "tem %3")
                                 .arg(m_tabela)
                                 .arg(t->num_var_cols)
                                 .arg(variaveis.size()));
    }

    // The bytes a column of fixed width takes in a row, by its kind; 0 for the others.
    static int larguraFixa(int tipo)
    {
        switch (tipo) {
        case MDB_BYTE:
            return 1;
        case MDB_INT:
            return 2;
        case MDB_LONGINT:
        case MDB_FLOAT:
            return 4;
        case MDB_MONEY:
        case MDB_DOUBLE:
        case MDB_DATETIME:
            return 8;
        case MDB_REPID:
            return 16;
        case MDB_NUMERIC:
            return 17;
        default:
            return 0;
        }
    }

    MdbCatalogEntry& novaEntrada()
    {
        m_entradas.push_back(std::make_unique<MdbCatalogEntry>());
        MdbCatalogEntry& e = *m_entradas.back();
        std::memset(&e, 0, sizeof e);
        e.mdb = m_mdb;
        return e;
    }

    ErroJet colunaDanificada(const Coluna& c) const
    {
        return danificado(m_arquivo,
                          QStringLiteral("coluna %1 da tabela %2").arg(c.nome, m_tabela));
    }

    QVariant valor(const Coluna& c)
    {
        MdbColumn* col = c.coluna;
        const int inicio = col->cur_value_start;
        const int tamanho = col->cur_value_len;
        // A boolean is its bit of the row's null mask; libmdb keeps whether that
        // bit was clear, which for a boolean is false.
        if (col->col_type == MDB_BOOL) return qint64(tamanho ? 0 : 1);
        if (tamanho <= 0) return QVariant();
        if (inicio < 0 || qint64(inicio) + tamanho > qint64(m_mdb->fmt->pg_size))
            throw danificado(m_arquivo, QStringLiteral("linha da tabela %1").arg(m_tabela));
        const unsigned char* p = m_mdb->pg_buf + inicio;
        const auto largura = [&](int n) {
            if (tamanho < n) throw colunaDanificada(c);
        };
        switch (col->col_type) {
        case MDB_BYTE:
            return qint64(p[0]);
        case MDB_INT:
            largura(2);
            return inteiroLE(p, 2);
        case MDB_LONGINT:
            largura(4);
            return inteiroLE(p, 4);
        case MDB_MONEY:
            // Currency is a count of ten-thousandths: the program's own amount.
            largura(8);
            return inteiroLE(p, 8);
        case MDB_FLOAT: {
            largura(4);
            float f;
            std::memcpy(&f, p, sizeof f);
            return realDoSimples(f);
        }
        case MDB_DOUBLE:
            largura(8);
            return duploLE(p);
        case MDB_DATETIME: {
            largura(8);
            QString texto;
            if (!textoData(duploLE(p), texto))
                throw danificado(m_arquivo,
                                 QStringLiteral("a coluna %1 da tabela %2 tem uma data fora dos "
                                                "anos 100 a 9999")
                                     .arg(c.nome, m_tabela));
            return texto;
        }
        case MDB_NUMERIC: {
            largura(17);
            std::unique_ptr<char, LiberaG> t(
                mdb_numeric_to_string(m_mdb, inicio, col->col_scale, col->col_prec));
            qint64 bruto = 0;
            if (!t || !brutoDoDecimal(t.get(), bruto))
                throw ErroJet(
                    QStringLiteral(
                        "O valor %1 da coluna %2 da tabela %3 do banco de dados '%4' está "
                        "fora do limite dos valores do programa.")
                        .arg(QString::fromLatin1(t ? t.get() : "?"), c.nome, m_tabela,
                             nativo(m_arquivo)));
            return bruto;
        }
        case MDB_TEXT:
        case MDB_REPID: {
            std::unique_ptr<char, LiberaG> t(
                mdb_col_to_string(m_mdb, m_mdb->pg_buf, inicio, col->col_type, tamanho));
            return t ? QString::fromUtf8(t.get()) : QString();
        }
        case MDB_MEMO: {
            // The memo's text is read here whole: libmdb's own reading of its pages
            // gives back what it found of a damaged chain as if it were all.
            const QByteArray bruto = longo(c, p, tamanho);
            if (bruto.isEmpty()) return QString();
            QByteArray texto(bruto.size() * 3 + 4, '\0');
            const int n = mdb_unicode2ascii(m_mdb, bruto.constData(), size_t(bruto.size()),
                                            texto.data(), size_t(texto.size()));
            if (n < 0 || n >= texto.size()) throw colunaDanificada(c);
            texto.truncate(n);
            return QString::fromUtf8(texto);
        }
        case MDB_BINARY:
            return QByteArray(reinterpret_cast<const char*>(p), tamanho);
        case MDB_OLE:
            return longo(c, p, tamanho);
        }
        return QVariant();
    }

    // A long value: its 12-byte header, then the bytes in the row itself, on one
    // page of long values, or on a chain of them, each page checked before it is
    // read: within the file, visited once, and the chain as long as it says.
    QByteArray longo(const Coluna& c, const unsigned char* p, int tamanho)
    {
        if (tamanho < MDB_MEMO_OVERHEAD) throw colunaDanificada(c);
        const qint64 total = naturalLE(p, 3);
        const unsigned marca = p[3];
        quint32 ponteiro = naturalLE(p + 4, 4);
        if (marca & 0x80) {
            if (total > tamanho - MDB_MEMO_OVERHEAD) throw colunaDanificada(c);
            return QByteArray(reinterpret_cast<const char*>(p + MDB_MEMO_OVERHEAD), int(total));
        }
        const bool cadeia = !(marca & 0x40);
        const QString oQue =
            QStringLiteral("o valor longo da coluna %1 da tabela %2").arg(c.nome, m_tabela);
        QByteArray r;
        QSet<quint32> visitados;
        while (r.size() < total) {
            if (!ponteiro) throw colunaDanificada(c);
            if (visitados.contains(ponteiro))
                throw danificado(m_arquivo,
                                 QStringLiteral("%1 volta a uma página já lida").arg(oQue));
            visitados.insert(ponteiro);
            const QByteArray linha = m_paginas.linha(ponteiro >> 8, ponteiro & 0xff, oQue);
            if (!cadeia) {
                r.append(linha);
                break;
            }
            if (linha.size() < 4) throw colunaDanificada(c);
            ponteiro = naturalLE(reinterpret_cast<const unsigned char*>(linha.constData()), 4);
            r.append(linha.constData() + 4, linha.size() - 4);
        }
        if (r.size() < total) throw colunaDanificada(c);
        r.truncate(total);
        return r;
    }

    QString m_arquivo;
    MdbHandle* m_mdb;
    Paginas& m_paginas;
    QString m_tabela;
    std::vector<std::unique_ptr<MdbCatalogEntry>> m_entradas;
};

} // namespace

namespace LeitorJet {

void Copia(const QString& arquivo, const Banco& destino, const QStringList& tabelas)
{
    const FormatoBanco formato = FormatoDoArquivo(arquivo);
    if (formato == FormatoBanco::JetPosterior)
        throw ErroJet(
            QStringLiteral("O banco de dados '%1' é de uma versão posterior do formato Jet, que o "
                           "programa não lê. Use o arquivo do ano anterior no formato em que a "
                           "instalação anterior o gravou.")
                .arg(nativo(arquivo)));
    if (!EJet(formato))
        throw ErroJet(
            QStringLiteral("O arquivo '%1' não é um banco de dados Jet.").arg(nativo(arquivo)));
    confereEmUso(arquivo);
    const qint64 pagina = formato == FormatoBanco::Jet3 ? TamanhoPaginaJet3 : TamanhoPaginaJet4;
    const qint64 tamanho = QFileInfo(arquivo).size();
    // A copy cut short (a transfer that stopped) ends inside a page; one cut at a
    // page's end is told by the page maps below.
    if (tamanho % pagina != 0 || tamanho < 3 * pagina)
        throw danificado(arquivo, QStringLiteral("o tamanho do arquivo não é de páginas inteiras"));

    // Read-only: the previous installation's file is never written.
    std::unique_ptr<MdbHandle, FechaMdb> mdb(
        mdb_open(QFile::encodeName(arquivo).constData(), MDB_NOFLAGS));
    if (!mdb) throw danificado(arquivo, QStringLiteral("a página de definição não pôde ser lida"));
    if (mdb->fmt->pg_size != pagina)
        throw danificado(arquivo, QStringLiteral("a página de definição não pôde ser lida"));
    Paginas paginas(arquivo, pagina, *mdb->fmt);
    paginas.confereTamanho();
    Leitor leitor(arquivo, mdb.get(), paginas);

    QList<MdbCatalogEntry*> escolhidas;
    QSet<QString> nomes;
    for (const Entrada& e : leitor.catalogo()) {
        // Two tables of one name (without case) are a catalogue read wrongly.
        if (nomes.contains(e.nome.toLower()))
            throw danificado(
                arquivo, QStringLiteral("o catálogo nomeia a tabela %1 duas vezes").arg(e.nome));
        nomes.insert(e.nome.toLower());
        if (!nomeValido(e.nome)) continue;
        if (!tabelas.isEmpty() && !tabelas.contains(e.nome, Qt::CaseInsensitive)) continue;
        escolhidas.append(e.entrada);
    }

    Transacao t(destino);
    for (MdbCatalogEntry* e : escolhidas)
        leitor.copia(e, destino);
    t.confirma();
}

} // namespace LeitorJet
