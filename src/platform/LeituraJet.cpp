#include "LeituraJet.h"

#include "Banco.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QVariant>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <mdbtools.h>
#include <memory>

namespace {

constexpr qint64 TamanhoPaginaJet3 = 2048;
constexpr qint64 TamanhoPaginaJet4 = 4096;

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

double duploLE(const unsigned char* p)
{
    double d;
    std::memcpy(&d, p, sizeof d);
    return d;
}

// The engine's date: days since 30 December 1899 with the time as the fraction,
// which counts forward from midnight even for days before that date.
QString textoData(double valor)
{
    double dias = std::trunc(valor);
    qint64 segundos = std::llround(std::fabs(valor - dias) * 86400.0);
    if (segundos >= 86400) {
        segundos -= 86400;
        dias += 1;
    }
    const QDate d = QDate(1899, 12, 30).addDays(qint64(dias));
    char texto[32];
    std::snprintf(texto, sizeof texto, "%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(),
                  d.day(), int(segundos / 3600), int(segundos / 60 % 60), int(segundos % 60));
    return QString::fromLatin1(texto);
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

class Leitor
{
public:
    Leitor(const QString& arquivo, MdbHandle* mdb) : m_arquivo(arquivo), m_mdb(mdb) {}

    void copia(MdbCatalogEntry* entrada, const Banco& destino)
    {
        m_tabela = QString::fromUtf8(entrada->object_name);
        std::unique_ptr<MdbTableDef, LiberaTabela> t(mdb_read_table(entrada));
        if (!t) throw danificado(m_arquivo, QStringLiteral("definição da tabela %1").arg(m_tabela));
        if (!mdb_read_columns(t.get()))
            throw danificado(m_arquivo, QStringLiteral("colunas da tabela %1").arg(m_tabela));
        QList<Coluna> colunas;
        QStringList definicoes;
        QStringList nomes;
        for (unsigned i = 0; i < t->num_cols; ++i) {
            auto* c = static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i));
            const QString nome = QString::fromUtf8(c->name);
            if (!nomeValido(nome)) continue;
            Destino d;
            if (!destinoDe(c->col_type, d))
                throw ErroJet(
                    QStringLiteral("A coluna %1 da tabela %2 do banco de dados '%3' é de um tipo "
                                   "que o programa não lê.")
                        .arg(nome, m_tabela, nativo(m_arquivo)));
            colunas.append({c, nome, d});
            definicoes << Identificador(nome) + QLatin1Char(' ') + declaracao(d);
            nomes << nome;
        }
        destino.executa(QStringLiteral("CREATE TABLE %1 (%2)")
                            .arg(Identificador(m_tabela), definicoes.join(QStringLiteral(", "))));
        if (colunas.isEmpty()) return;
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
            if (tamanho < n)
                throw danificado(m_arquivo,
                                 QStringLiteral("coluna %1 da tabela %2").arg(c.nome, m_tabela));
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
        case MDB_DATETIME:
            largura(8);
            return textoData(duploLE(p));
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
        case MDB_MEMO:
        case MDB_REPID: {
            std::unique_ptr<char, LiberaG> t(
                mdb_col_to_string(m_mdb, m_mdb->pg_buf, inicio, col->col_type, tamanho));
            return t ? QString::fromUtf8(t.get()) : QString();
        }
        case MDB_BINARY:
            return QByteArray(reinterpret_cast<const char*>(p), tamanho);
        case MDB_OLE:
            return longo(c, p, tamanho);
        }
        return QVariant();
    }

    // A long binary value: its 12-byte header, then the bytes in the row itself,
    // on one page of long values, or on a chain of them.
    QByteArray longo(const Coluna& c, const unsigned char* p, int tamanho)
    {
        if (tamanho < MDB_MEMO_OVERHEAD)
            throw danificado(m_arquivo,
                             QStringLiteral("coluna %1 da tabela %2").arg(c.nome, m_tabela));
        const qint64 total = inteiroLE(p, 3) & 0xffffff;
        const unsigned marca = p[3];
        qint64 ponteiro = qint64(quint32(inteiroLE(p + 4, 4)));
        if (marca & 0x80) {
            if (total > tamanho - MDB_MEMO_OVERHEAD)
                throw danificado(m_arquivo,
                                 QStringLiteral("coluna %1 da tabela %2").arg(c.nome, m_tabela));
            return QByteArray(reinterpret_cast<const char*>(p + MDB_MEMO_OVERHEAD), int(total));
        }
        QByteArray r;
        const bool cadeia = !(marca & 0x40);
        int paginas = 0;
        while (ponteiro && r.size() < total) {
            void* buffer = nullptr;
            int inicio = 0;
            size_t comprimento = 0;
            if (mdb_find_pg_row(m_mdb, int(ponteiro), &buffer, &inicio, &comprimento) ||
                ++paginas > 100000)
                throw danificado(m_arquivo,
                                 QStringLiteral("coluna %1 da tabela %2").arg(c.nome, m_tabela));
            const auto* b = static_cast<const unsigned char*>(buffer) + (inicio & 0x1fff);
            if (!cadeia) {
                r.append(reinterpret_cast<const char*>(b), qsizetype(comprimento));
                break;
            }
            if (comprimento < 4)
                throw danificado(m_arquivo,
                                 QStringLiteral("coluna %1 da tabela %2").arg(c.nome, m_tabela));
            ponteiro = qint64(quint32(inteiroLE(b, 4)));
            r.append(reinterpret_cast<const char*>(b + 4), qsizetype(comprimento - 4));
        }
        if (r.size() < total)
            throw danificado(m_arquivo,
                             QStringLiteral("coluna %1 da tabela %2").arg(c.nome, m_tabela));
        r.truncate(total);
        return r;
    }

    QString m_arquivo;
    MdbHandle* m_mdb;
    QString m_tabela;
};

} // namespace

FormatoBanco FormatoDoArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroJet(QStringLiteral("Não foi possível ler o arquivo '%1': %2")
                          .arg(nativo(caminho), f.errorString()));
    const QByteArray inicio = f.read(0x20);
    if (inicio.startsWith(QByteArrayLiteral("SQLite format 3\0"))) return FormatoBanco::SQLite;
    // Page 0 of the engine's files: its type 0, then the engine's name, then
    // its version at 0x14.
    if (inicio.size() >= 0x15 && inicio.startsWith(QByteArrayLiteral("\x00\x01\x00\x00"))) {
        const QByteArray nome = inicio.mid(4, 15);
        const unsigned versao = uchar(inicio.at(0x14));
        if (nome == "Standard Jet DB" && versao == 0) return FormatoBanco::Jet3;
        if (nome == "Standard Jet DB" && versao == 1) return FormatoBanco::Jet4;
        if (nome == "Standard Jet DB" || nome == "Standard ACE DB")
            return FormatoBanco::JetPosterior;
    }
    return FormatoBanco::Desconhecido;
}

namespace LeituraJet {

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
    // A copy cut short (a transfer that stopped) ends inside a page.
    if (tamanho % pagina != 0 || tamanho < 3 * pagina)
        throw danificado(arquivo, QStringLiteral("o tamanho do arquivo não é de páginas inteiras"));

    // Read-only: the previous installation's file is never written.
    std::unique_ptr<MdbHandle, FechaMdb> mdb(
        mdb_open(QFile::encodeName(arquivo).constData(), MDB_NOFLAGS));
    if (!mdb) throw danificado(arquivo, QStringLiteral("a página de definição não pôde ser lida"));
    if (!mdb_read_catalog(mdb.get(), MDB_TABLE))
        throw danificado(arquivo, QStringLiteral("o catálogo de tabelas"));

    QList<MdbCatalogEntry*> escolhidas;
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (e->object_type != MDB_TABLE || !mdb_is_user_table(e)) continue;
        const QString nome = QString::fromUtf8(e->object_name);
        if (!nomeValido(nome)) continue;
        if (!tabelas.isEmpty() && !tabelas.contains(nome, Qt::CaseInsensitive)) continue;
        escolhidas.append(e);
    }

    Leitor leitor(arquivo, mdb.get());
    Transacao t(destino);
    for (MdbCatalogEntry* e : escolhidas)
        leitor.copia(e, destino);
    t.confirma();
}

QString CopiaTemporaria(const QString& arquivo, const QStringList& tabelas)
{
    QTemporaryFile temporario(
        QDir(QDir::tempPath()).filePath(QStringLiteral("vadu-anterior-XXXXXX.db")));
    temporario.setAutoRemove(false);
    if (!temporario.open())
        throw ErroJet(
            QStringLiteral("Não foi possível criar a cópia de leitura do banco de dados '%1': %2")
                .arg(nativo(arquivo), temporario.errorString()));
    const QString nome = temporario.fileName();
    temporario.close();
    try {
        Banco destino = Banco::abre(nome);
        // A copy that lives for one import: nothing of it needs to survive a crash.
        destino.executa(QStringLiteral("PRAGMA journal_mode = OFF"));
        destino.executa(QStringLiteral("PRAGMA synchronous = OFF"));
        Copia(arquivo, destino, tabelas);
        destino.fecha();
    } catch (...) {
        QFile::remove(nome);
        throw;
    }
    return nome;
}

} // namespace LeituraJet
