#include "Banco.h"

#include "LeituraJet.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <unordered_map>

namespace {

QAtomicInteger<qint64> g_proximaConexao = 0;

[[noreturn]] void lanca(const QSqlError& e, const QString& sql)
{
    QString descricao = e.text().trimmed();
    if (descricao.isEmpty()) descricao = QStringLiteral("Erro no banco de dados.");
    bool ok = false;
    const long numero = e.nativeErrorCode().toLong(&ok);
    throw ErroBanco(QStringLiteral("Banco de dados"), ok ? numero : 0,
                    descricao + (sql.isEmpty() ? QString() : QStringLiteral(" [") + sql + "]"));
}

QVariant paraBanco(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<Moeda>()) return QVariant(v.value<Moeda>().bruto());
    if (v.metaType() == QMetaType::fromType<bool>()) return QVariant(v.toBool() ? 1 : 0);
    if (v.metaType() == QMetaType::fromType<QDateTime>())
        return v.isNull() ? QVariant() : QVariant(TextoDataBanco(v.toDateTime()));
    if (v.metaType() == QMetaType::fromType<QDate>())
        return v.isNull() ? QVariant() : QVariant(TextoDataBanco(v.toDate()));
    return v;
}

} // namespace

// The connection's prepared statements, kept by their text so that a statement
// run again (every row of an import) is not parsed again. Each one is reset
// right after its use, so none stays open across a COMMIT or ROLLBACK.
struct Preparados
{
    struct Entrada
    {
        std::unique_ptr<QSqlQuery> consulta;
        qsizetype parametros = 0;
        quint64 uso = 0;
        // What the statement holds bound from its last run: binding is costly,
        // and a run of inserts repeats most values from one row to the next.
        QVariantList ligados;
    };
    static constexpr std::size_t Limite = 128;
    std::unordered_map<QString, Entrada> entradas;
    quint64 relogio = 0;

    void limpa() { entradas.clear(); }

    // The least recently used leaves when the limit is reached.
    void abreEspaco()
    {
        if (entradas.size() < Limite) return;
        auto velha = entradas.begin();
        for (auto i = entradas.begin(); i != entradas.end(); ++i)
            if (i->second.uso < velha->second.uso) velha = i;
        entradas.erase(velha);
    }
};

namespace {

// A statement prepared on the connection's SQLite itself, finalized when it goes.
struct Finaliza
{
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Sentenca = std::unique_ptr<sqlite3_stmt, Finaliza>;

// Rows of one table waiting to be written together (Banco::insereAgrupado).
struct Agrupada
{
    QString tabela;
    QString prefixo; // INSERT INTO t (id, ...) VALUES
    QString tuplo;   // (?, ?, ...)
    QString simples; // the insert of one row without its id
    int colunas = 0;
    // Rows a full statement takes: as many as fit in MaisValores bound values (or
    // SQLite's limit, when lower). Wider statements measured no faster: their
    // rows no longer fit in the processor's caches.
    static constexpr int MaisValores = 8000;
    int porComando = 1;
    // By rows: porComando, then halves down to 1. Kept for the connection's life
    // (dropped by a statement that changes the schema): a run of inserts prepares
    // each once.
    std::vector<Sentenca> comandos;
    QVariantList valores;
    int linhas = 0;
    qint64 proximo = 0;
    quint64 visto = 0; // the connection's statement count when proximo was read
};

} // namespace

struct Banco::Conexao
{
    QString nome;
    QString caminho;
    int niveis = 0;
    qint64 ultimoId = 0;
    Preparados preparados;
    std::vector<Agrupada> agrupadas;
    // While the waiting rows are written (and their ids read), the statements run
    // are the connection's own: they neither count nor write anything first.
    bool gravando = false;
    quint64 comandos = 0; // statements run, those that write the waiting rows aside
    // Temporary copies of Jet files read through this connection, by alias (the
    // empty one for the file it opened): removed once detached or closed.
    QHash<QString, QString> temporarios;
    void removeTemporarios()
    {
        for (const QString& arquivo : std::as_const(temporarios))
            QFile::remove(arquivo);
        temporarios.clear();
    }
    bool temSentencas() const
    {
        return std::any_of(agrupadas.cbegin(), agrupadas.cend(),
                           [](const Agrupada& g) { return !g.comandos.empty(); });
    }
    // Before a statement that changes the schema or the attached files.
    void esqueceSentencas()
    {
        for (Agrupada& g : agrupadas)
            g.comandos.clear();
    }
    void descartaAgrupadas()
    {
        for (Agrupada& g : agrupadas) {
            g.valores.clear();
            g.linhas = 0;
        }
    }
    ~Conexao()
    {
        agrupadas.clear(); // without a commit they would be undone
        preparados.limpa();
        {
            QSqlDatabase db = QSqlDatabase::database(nome, false);
            if (db.isOpen()) db.close();
        }
        QSqlDatabase::removeDatabase(nome);
        removeTemporarios();
    }
};

QString Identificador(const QString& nome)
{
    // A letter or "_", then letters, digits or "_", and nothing else: checked by its
    // characters, as every statement a long import writes names its columns anew.
    const auto letra = [](char16_t c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
    };
    bool valido = !nome.isEmpty() && letra(nome.front().unicode());
    for (qsizetype i = 1; valido && i < nome.size(); ++i) {
        const char16_t c = nome.at(i).unicode();
        valido = letra(c) || (c >= u'0' && c <= u'9');
    }
    if (!valido)
        throw ErroBanco(QStringLiteral("Banco de dados"), 0,
                        QStringLiteral("Nome inválido no comando: \"%1\".").arg(nome));
    return nome;
}

Banco Banco::abre(const QString& caminho)
{
    auto c = std::make_shared<Conexao>();
    c->nome = QStringLiteral("vadu_%1").arg(g_proximaConexao.fetchAndAddOrdered(1));
    c->caminho = QFileInfo(caminho).absoluteFilePath();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), c->nome);
    db.setDatabaseName(c->caminho);
    // The updater and the program work on the same files side by side.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!db.open()) {
        const QSqlError e = db.lastError();
        db = QSqlDatabase();
        c.reset();
        throw ErroBanco(QStringLiteral("Banco de dados"), 0,
                        QStringLiteral("Não foi possível abrir o banco de dados %1: %2")
                            .arg(caminho, e.text()));
    }
    // The connection goes by its name from here: a handle still held when a file that is no
    // database is closed below would leave the connection "still in use".
    db = QSqlDatabase();
    Banco b;
    b.m_conexao = std::move(c);
    // A file that is not a database fails here, not at the first statement.
    b.escalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    // The rollback pages of a nested transaction stay in memory: on disk every
    // inner transaction opened and removed a file of its own.
    b.executa(QStringLiteral("PRAGMA temp_store = MEMORY"));
    return b;
}

bool Banco::aberto() const
{
    return m_conexao && QSqlDatabase::database(m_conexao->nome, false).isOpen();
}

QString Banco::caminho() const
{
    return m_conexao ? m_conexao->caminho : QString();
}
QString Banco::nomeConexao() const
{
    return m_conexao ? m_conexao->nome : QString();
}

void Banco::fecha()
{
    if (!m_conexao) return;
    // Rows wait only inside a transaction, which closing undoes.
    m_conexao->agrupadas.clear();
    m_conexao->preparados.limpa();
    {
        QSqlDatabase db = QSqlDatabase::database(m_conexao->nome, false);
        if (db.isOpen()) db.close();
    }
    m_conexao.reset();
}

namespace {

void confereExistente(const QString& caminho)
{
    // Opening or attaching a missing file would make an empty database there.
    if (!QFileInfo(caminho).isFile())
        throw ErroBanco(QStringLiteral("Banco de dados"), 3024,
                        QStringLiteral("Não foi possível encontrar o arquivo '%1'.")
                            .arg(QDir::toNativeSeparators(caminho)));
}

} // namespace

Banco Banco::abreLeitura(const QString& caminho, const QStringList& tabelas)
{
    confereExistente(caminho);
    const FormatoBanco formato = FormatoDoArquivo(caminho);
    // Anything that is no Jet file goes to SQLite, which says what it is not.
    if (!EJet(formato) && formato != FormatoBanco::JetPosterior) return abre(caminho);
    const QString copia = LeituraJet::CopiaTemporaria(caminho, tabelas);
    Banco b;
    try {
        b = abre(copia);
    } catch (...) {
        QFile::remove(copia);
        throw;
    }
    b.m_conexao->temporarios.insert(QString(), copia);
    return b;
}

namespace {

// The statement's first word (SELECT, ROLLBACK, ...).
QStringView primeiraPalavra(const QString& sql)
{
    qsizetype i = 0;
    while (i < sql.size() && sql.at(i).isSpace())
        ++i;
    qsizetype fim = i;
    while (fim < sql.size() && sql.at(fim).isLetter())
        ++fim;
    return QStringView(sql).mid(i, fim - i);
}

// Statements that change the schema or the attached files: they run unkept and
// drop what was kept, whose plans may name what they change.
bool mudaEsquema(const QString& sql)
{
    static const char* const palavras[] = {"CREATE", "DROP",    "ALTER",   "ATTACH", "DETACH",
                                           "VACUUM", "REINDEX", "ANALYZE", "PRAGMA"};
    const QStringView primeira = primeiraPalavra(sql);
    for (const char* p : palavras)
        if (primeira.compare(QLatin1String(p), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The size of the page cache is no part of any plan: setting it (a long run
// does, and sets it back) leaves the kept statements as they are, though, as
// every PRAGMA, it runs unkept itself.
bool soTamanhoDoCache(const QString& sql)
{
    const QStringView primeira = primeiraPalavra(sql);
    return primeira.compare(QLatin1String("PRAGMA"), Qt::CaseInsensitive) == 0 &&
           QStringView(sql)
               .sliced(primeira.data() - sql.data() + primeira.size())
               .trimmed()
               .startsWith(QLatin1String("cache_size"), Qt::CaseInsensitive);
}

QSqlDatabase aberta(const QString& nome)
{
    QSqlDatabase db = QSqlDatabase::database(nome, false);
    if (!db.isOpen())
        throw ErroBanco(QStringLiteral("Banco de dados"), 0,
                        QStringLiteral("O banco de dados não está aberto."));
    return db;
}

void liga(QSqlQuery& q, const QVariantList& parametros)
{
    for (int i = 0; i < parametros.size(); ++i)
        q.bindValue(i, paraBanco(parametros[i]));
}

// Whether two values bind alike: same type, same value, null as null.
bool ligaIgual(const QVariant& a, const QVariant& b)
{
    if (a.metaType() != b.metaType()) return false;
    switch (a.typeId()) {
    case QMetaType::UnknownType:
        return true;
    case QMetaType::QString: {
        const auto& x = *static_cast<const QString*>(a.constData());
        const auto& y = *static_cast<const QString*>(b.constData());
        return x.isNull() == y.isNull() && x == y;
    }
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Bool:
        return a.toLongLong() == b.toLongLong();
    default:
        return false;
    }
}

// Binds only what differs from the statement's last run (everything at its first).
void liga(QSqlQuery& q, QVariantList& ligados, const QVariantList& parametros)
{
    const bool primeira = ligados.size() != parametros.size();
    if (primeira) ligados = QVariantList(parametros.size());
    for (int i = 0; i < parametros.size(); ++i) {
        QVariant v = paraBanco(parametros[i]);
        if (primeira || !ligaIgual(ligados[i], v)) {
            q.bindValue(i, v);
            ligados[i] = std::move(v);
        }
    }
}

// A statement ready to run with its values: kept by the connection, or made for
// this one use. Its end resets it, whatever happened.
class Comando
{
public:
    // A statement `soSeu` is made for this use alone: one read row by row while
    // others run cannot be the kept statement that they may take or drop.
    Comando(Preparados& preparados, const QString& nome, qint64& ultimoId, const QString& sql,
            const QVariantList& parametros, bool soSeu = false)
        : m_ultimoId(ultimoId)
    {
        QSqlDatabase db = aberta(nome);
        if (mudaEsquema(sql)) {
            if (!soTamanhoDoCache(sql)) preparados.limpa();
        } else if (!soSeu) {
            auto i = preparados.entradas.find(sql);
            if (i != preparados.entradas.end() && i->second.parametros == parametros.size()) {
                i->second.uso = ++preparados.relogio;
                m_q = i->second.consulta.get();
                m_ligados = &i->second.ligados;
            } else if (i == preparados.entradas.end()) {
                auto q = std::make_unique<QSqlQuery>(db);
                q->setForwardOnly(true);
                if (!q->prepare(sql)) lanca(q->lastError(), sql);
                preparados.abreEspaco();
                m_q = q.get();
                auto nova = preparados.entradas.emplace(
                    sql,
                    Preparados::Entrada{std::move(q), parametros.size(), ++preparados.relogio, {}});
                m_ligados = &nova.first->second.ligados;
            }
        }
        if (!m_q) {
            m_propria.emplace(db);
            m_propria->setForwardOnly(true);
            if (!m_propria->prepare(sql)) lanca(m_propria->lastError(), sql);
            m_q = &*m_propria;
        }
        if (m_ligados)
            liga(*m_q, *m_ligados, parametros);
        else
            liga(*m_q, parametros);
        if (!m_q->exec()) {
            const QSqlError e = m_q->lastError();
            m_q->finish();
            lanca(e, sql);
        }
    }
    ~Comando()
    {
        // The connection's last inserted row, as last_insert_rowid() would answer.
        m_ultimoId = m_q->lastInsertId().toLongLong();
        m_q->finish();
    }
    Comando(const Comando&) = delete;
    Comando& operator=(const Comando&) = delete;

    QSqlQuery& operator*() { return *m_q; }
    QSqlQuery* operator->() { return m_q; }

private:
    qint64& m_ultimoId;
    std::optional<QSqlQuery> m_propria;
    QSqlQuery* m_q = nullptr;
    QVariantList* m_ligados = nullptr;
};

} // namespace

namespace {

sqlite3* sqliteDe(const QString& nomeConexao)
{
    const QVariant h = aberta(nomeConexao).driver()->handle();
    sqlite3* s = h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0
                     ? *static_cast<sqlite3* const*>(h.constData())
                     : nullptr;
    if (!s)
        throw ErroBanco(QStringLiteral("Banco de dados"), 0,
                        QStringLiteral("O banco de dados não está aberto."));
    return s;
}

[[noreturn]] void lancaSqlite(sqlite3* s, const QString& sql)
{
    throw ErroBanco(QStringLiteral("Banco de dados"), sqlite3_errcode(s),
                    QString::fromUtf8(sqlite3_errmsg(s)) + QStringLiteral(" [") + sql + u']');
}

// Binds one value as Qt's SQLite driver binds it after paraBanco, without going
// through its list of bound values: a waiting group binds thousands of them.
int ligaValor(sqlite3_stmt* s, int i, const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<Moeda>())
        return sqlite3_bind_int64(s, i, v.value<Moeda>().bruto());
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        return sqlite3_bind_null(s, i);
    case QMetaType::QString: {
        // Held by the caller's list until the statement has run.
        const auto& t = *static_cast<const QString*>(v.constData());
        if (t.isNull()) return sqlite3_bind_null(s, i);
        return sqlite3_bind_text16(s, i, t.utf16(), int(t.size() * sizeof(QChar)), SQLITE_STATIC);
    }
    case QMetaType::LongLong:
        return sqlite3_bind_int64(s, i, *static_cast<const qlonglong*>(v.constData()));
    case QMetaType::Int:
        return sqlite3_bind_int(s, i, *static_cast<const int*>(v.constData()));
    case QMetaType::UInt:
        return sqlite3_bind_int64(s, i, *static_cast<const uint*>(v.constData()));
    case QMetaType::Bool:
        return sqlite3_bind_int(s, i, v.toBool() ? 1 : 0);
    case QMetaType::Double:
        return sqlite3_bind_double(s, i, v.toDouble());
    case QMetaType::QByteArray: {
        const auto& b = *static_cast<const QByteArray*>(v.constData());
        if (b.isNull()) return sqlite3_bind_null(s, i);
        return sqlite3_bind_blob(s, i, b.constData(), int(b.size()), SQLITE_STATIC);
    }
    default: {
        const QVariant p = paraBanco(v);
        if (p.metaType() != v.metaType()) return ligaValor(s, i, p);
        if (p.isNull()) return sqlite3_bind_null(s, i);
        const QString t = p.typeId() == QMetaType::QTime
                              ? p.toTime().toString(QStringLiteral("hh:mm:ss.zzz"))
                              : p.toString();
        return sqlite3_bind_text16(s, i, t.utf16(), int(t.size() * sizeof(QChar)),
                                   SQLITE_TRANSIENT);
    }
    }
}

// Runs one insert of `linhas` rows whose values start at `inicio`.
void insereLinhas(sqlite3* s, Agrupada& g, size_t n, int linhas, const QVariantList& valores,
                  qsizetype inicio)
{
    if (g.comandos.size() <= n) g.comandos.resize(n + 1);
    Sentenca& sentenca = g.comandos[n];
    if (!sentenca) {
        QString sql = g.prefixo;
        for (int i = 0; i < linhas; ++i) {
            if (i) sql += QLatin1Char(',');
            sql += g.tuplo;
        }
        sqlite3_stmt* p = nullptr;
        if (sqlite3_prepare_v2(s, sql.toUtf8().constData(), -1, &p, nullptr) != SQLITE_OK) {
            sqlite3_finalize(p);
            lancaSqlite(s, g.prefixo);
        }
        sentenca.reset(p);
    }
    sqlite3_stmt* p = sentenca.get();
    const int total = linhas * g.colunas;
    // A text of ASCII alone goes in as the UTF-8 the database keeps, its bytes
    // laid side by side here: SQLite would otherwise convert each text itself,
    // into memory of its own, and give it back after the statement.
    qsizetype tamanho = 0;
    for (int i = 0; i < total; ++i)
        if (const QVariant& v = valores.at(inicio + i); v.typeId() == QMetaType::QString)
            tamanho += static_cast<const QString*>(v.constData())->size();
    const std::unique_ptr<char[]> bytes(new char[size_t(tamanho) + 1]);
    char* livre = bytes.get();
    int r = SQLITE_OK;
    for (int i = 0; i < total && r == SQLITE_OK; ++i) {
        const QVariant& v = valores.at(inicio + i);
        if (v.typeId() == QMetaType::QString) {
            const auto& t = *static_cast<const QString*>(v.constData());
            const auto* u = reinterpret_cast<const char16_t*>(t.constData());
            const qsizetype tam = t.size();
            char16_t todos = 0;
            for (qsizetype k = 0; k < tam; ++k) {
                todos |= u[k];
                livre[k] = char(u[k]);
            }
            if (!t.isNull() && todos < 0x80) {
                r = sqlite3_bind_text(p, i + 1, livre, int(tam), SQLITE_STATIC);
                livre += tam;
                continue;
            }
        }
        r = ligaValor(p, i + 1, v);
    }
    if (r == SQLITE_OK) r = sqlite3_step(p);
    // The texts are the caller's: nothing stays bound to them.
    const auto limpa = [p] {
        sqlite3_reset(p);
        sqlite3_clear_bindings(p);
    };
    if (r != SQLITE_DONE) {
        const QScopeGuard depois(limpa);
        lancaSqlite(s, g.prefixo);
    }
    limpa();
}

} // namespace

// Writes one table's waiting rows: full statements, then the rest in halves, so
// that few statements are kept. Rows that fail are not kept for another try:
// the error goes to the caller, whose transaction fails with them.
static void gravaAgrupada(const QString& nomeConexao, qint64& ultimoId, Agrupada& g)
{
    QVariantList valores = std::move(g.valores);
    const int linhas = std::exchange(g.linhas, 0);
    g.valores = QVariantList();
    sqlite3* s = nullptr;
    try {
        s = sqliteDe(nomeConexao);
        int feitas = 0;
        while (feitas < linhas) {
            int k = g.porComando;
            size_t n = 0;
            while (k > linhas - feitas) {
                k /= 2;
                ++n;
            }
            insereLinhas(s, g, n, k, valores, qsizetype(feitas) * g.colunas);
            feitas += k;
        }
    } catch (const ErroLinhasAguardando&) {
        throw;
    } catch (const ErroBanco& e) {
        throw ErroLinhasAguardando(e.origem(), e.numero(), e.descricao());
    }
    // As the statement would have left it.
    ultimoId = sqlite3_last_insert_rowid(s);
}

// Before any other statement: the waiting rows are written first, or dropped when
// it is a rollback (they came after every savepoint still open).
void Banco::antesDoComando(const QString& sql) const
{
    Conexao& c = *m_conexao;
    if (c.gravando) return;
    ++c.comandos;
    if (std::any_of(c.agrupadas.cbegin(), c.agrupadas.cend(),
                    [](const Agrupada& g) { return g.linhas > 0; })) {
        if (primeiraPalavra(sql).compare(QLatin1StringView("ROLLBACK"), Qt::CaseInsensitive) == 0) {
            c.descartaAgrupadas();
        } else {
            const QScopedValueRollback<bool> gravando(c.gravando, true);
            try {
                for (Agrupada& g : c.agrupadas)
                    if (g.linhas > 0) gravaAgrupada(c.nome, c.ultimoId, g);
            } catch (...) {
                c.descartaAgrupadas();
                throw;
            }
        }
    }
    if (c.temSentencas() && mudaEsquema(sql) && !soTamanhoDoCache(sql)) c.esqueceSentencas();
}

qint64 Banco::insereAgrupado(const QString& tabela, const QString& colunaId,
                             const QStringList& colunas, const QVariantList& valores) const
{
    if (!m_conexao)
        throw ErroBanco(QStringLiteral("Banco de dados"), 0,
                        QStringLiteral("O banco de dados não está aberto."));
    Conexao& c = *m_conexao;
    if (valores.size() != colunas.size())
        throw ErroBanco(
            QStringLiteral("Banco de dados"), 0,
            QStringLiteral("Valores e colunas não conferem na inclusão em %1.").arg(tabela));
    auto g = std::find_if(c.agrupadas.begin(), c.agrupadas.end(),
                          [&](const Agrupada& a) { return a.tabela == tabela; });
    if (g == c.agrupadas.end()) {
        Agrupada nova;
        nova.tabela = tabela;
        QStringList nomes{Identificador(colunaId)};
        for (const QString& coluna : colunas)
            nomes << Identificador(coluna);
        nova.colunas = int(nomes.size());
        nova.porComando = std::max(
            1, std::min(Agrupada::MaisValores,
                        sqlite3_limit(sqliteDe(c.nome), SQLITE_LIMIT_VARIABLE_NUMBER, -1)) /
                   nova.colunas);
        nova.prefixo = QStringLiteral("INSERT INTO %1 (%2) VALUES ")
                           .arg(Identificador(tabela), nomes.join(QStringLiteral(", ")));
        nova.tuplo = QLatin1Char('(') +
                     QStringList(nomes.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
                     QLatin1Char(')');
        nomes.removeFirst();
        nova.simples =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(Identificador(tabela), nomes.join(QStringLiteral(", ")),
                     QStringList(nomes.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        c.agrupadas.push_back(std::move(nova));
        g = c.agrupadas.end() - 1;
    }
    if (c.niveis == 0) {
        // Outside a transaction nothing waits: written now, as the table chooses.
        executa(g->simples, valores);
        g->proximo = 0;
        return c.ultimoId;
    }
    if (g->linhas == 0 && (g->proximo == 0 || g->visto != c.comandos)) {
        // Something else ran since the last id was read: the table may have changed.
        const QScopedValueRollback<bool> gravando(c.gravando, true);
        const bool sequencia =
            escalar(
                QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_sequence'"))
                .toLongLong() > 0;
        const QString sql =
            sequencia
                ? QStringLiteral("SELECT max(COALESCE((SELECT max(%1) FROM %2), 0), "
                                 "COALESCE((SELECT seq FROM sqlite_sequence WHERE name = ?), 0))")
                : QStringLiteral("SELECT COALESCE((SELECT max(%1) FROM %2), 0)");
        const QVariantList p = sequencia ? QVariantList{tabela} : QVariantList{};
        g->proximo =
            escalar(sql.arg(Identificador(colunaId), Identificador(tabela)), p).toLongLong();
        g->visto = c.comandos;
        if (g->proximo == std::numeric_limits<qint64>::max()) {
            // The table has reached the last id: it chooses one of its own.
            executa(g->simples, valores);
            g->proximo = 0;
            return c.ultimoId;
        }
        ++g->proximo;
    }
    const qint64 id = g->proximo++;
    g->valores.reserve(qsizetype(g->porComando) * g->colunas);
    g->valores.append(id);
    g->valores.append(valores);
    c.ultimoId = id;
    if (++g->linhas == g->porComando) {
        const QScopedValueRollback<bool> gravando(c.gravando, true);
        gravaAgrupada(c.nome, c.ultimoId, *g);
    }
    return id;
}

qint64 Banco::executa(const QString& sql, const QVariantList& parametros) const
{
    if (!m_conexao)
        throw ErroBanco(QStringLiteral("Banco de dados"), 0,
                        QStringLiteral("O banco de dados não está aberto."));
    antesDoComando(sql);
    Comando q(m_conexao->preparados, m_conexao->nome, m_conexao->ultimoId, sql, parametros);
    return q->numRowsAffected();
}

Consulta Banco::consulta(const QString& sql, const QVariantList& parametros) const
{
    if (!m_conexao)
        throw ErroBanco(QStringLiteral("Banco de dados"), 0,
                        QStringLiteral("O banco de dados não está aberto."));
    antesDoComando(sql);
    Comando q(m_conexao->preparados, m_conexao->nome, m_conexao->ultimoId, sql, parametros);
    Consulta c;
    const QSqlRecord r = q->record();
    for (int i = 0; i < r.count(); ++i)
        c.m_nomes << r.fieldName(i);
    while (q->next()) {
        QVector<QVariant> linha(r.count());
        for (int i = 0; i < r.count(); ++i)
            linha[i] = q->value(i);
        c.m_linhas.push_back(std::move(linha));
    }
    if (q->lastError().isValid()) lanca(q->lastError(), sql);
    return c;
}

namespace {

// An error of SQLite's own statement worded as Qt's driver words its own.
[[noreturn]] void lancaComoQt(sqlite3* s, int codigo, const char* contexto, const QString& sql)
{
    const QString descricao =
        (QString::fromUtf8(sqlite3_errmsg(s)) + u' ' + QLatin1StringView(contexto)).trimmed();
    throw ErroBanco(QStringLiteral("Banco de dados"), codigo,
                    descricao + QStringLiteral(" [") + sql + u']');
}

} // namespace

void Banco::percorre(const QString& sql, const QVariantList& parametros,
                     const std::function<void(const Consulta&)>& linha) const
{
    if (!m_conexao)
        throw ErroBanco(QStringLiteral("Banco de dados"), 0,
                        QStringLiteral("O banco de dados não está aberto."));
    antesDoComando(sql);
    if (mudaEsquema(sql)) m_conexao->preparados.limpa();
    // On SQLite's own statement, made for this read alone: a field is converted
    // only when asked for, and as what it is, where Qt's driver makes a QVariant
    // of every field of every row before the caller sees it.
    sqlite3* s = sqliteDe(m_conexao->nome);
    sqlite3_stmt* p = nullptr;
    const QByteArray texto = sql.toUtf8();
    const char* resto = nullptr;
    const int preparo = sqlite3_prepare_v2(s, texto.constData(), int(texto.size()), &p, &resto);
    const Sentenca sentenca(p);
    if (preparo != SQLITE_OK) lancaComoQt(s, preparo, "Unable to execute statement", sql);
    // One statement a call, as the driver takes them.
    if (resto &&
        !QByteArrayView(resto, texto.constData() + texto.size() - resto).trimmed().isEmpty())
        throw ErroBanco(QStringLiteral("Banco de dados"), 0,
                        QStringLiteral("Unable to execute multiple statements at a time [") + sql +
                            u']');
    if (!p) return; // no statement in the text
    // The values as paraBanco gives them, held until the statement is done.
    QVariantList valores;
    valores.reserve(parametros.size());
    for (const QVariant& v : parametros)
        valores << paraBanco(v);
    if (sqlite3_bind_parameter_count(p) != valores.size())
        throw ErroBanco(QStringLiteral("Banco de dados"), 0,
                        QStringLiteral("Parameter count mismatch [") + sql + u']');
    for (int i = 0; i < valores.size(); ++i)
        if (const int r = ligaValor(p, i + 1, valores.at(i)); r != SQLITE_OK)
            lancaComoQt(s, r, "Unable to bind parameters", sql);
    Consulta c;
    const int n = sqlite3_column_count(p);
    for (int i = 0; i < n; ++i)
        c.m_nomes << QString::fromUtf8(sqlite3_column_name(p, i)).remove(u'"');
    c.m_sentenca = p;
    int r = SQLITE_ROW;
    while ((r = sqlite3_step(p)) == SQLITE_ROW)
        linha(c);
    if (r != SQLITE_DONE) lancaComoQt(s, r, "Unable to fetch row", sql);
    // As a statement through Qt leaves it (Comando).
    m_conexao->ultimoId = sqlite3_last_insert_rowid(s);
}

QVariant Banco::escalar(const QString& sql, const QVariantList& parametros) const
{
    Consulta c = consulta(sql, parametros);
    if (c.eof() || c.colunas() == 0) return QVariant();
    return c.valor(0);
}

qint64 Banco::ultimoId() const
{
    if (!m_conexao)
        throw ErroBanco(QStringLiteral("Banco de dados"), 0,
                        QStringLiteral("O banco de dados não está aberto."));
    return m_conexao->ultimoId;
}

bool Banco::existeTabela(const QString& nome) const
{
    return escalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN "
                                  "('table','view') AND name = ? COLLATE NOCASE"),
                   {nome})
               .toLongLong() > 0;
}

static QStringList nomesDoTipo(const Banco& b, const char* tipo)
{
    QStringList r;
    Consulta c = b.consulta(QStringLiteral("SELECT name FROM sqlite_master WHERE type = ? AND "
                                           "name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"),
                            {QString::fromLatin1(tipo)});
    for (; !c.eof(); c.proximo())
        r << c.texto(0);
    return r;
}

QStringList Banco::tabelas() const
{
    return nomesDoTipo(*this, "table");
}
QStringList Banco::visoes() const
{
    return nomesDoTipo(*this, "view");
}

QStringList Banco::colunas(const QString& tabela) const
{
    QStringList r;
    Consulta c = consulta(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tabela});
    for (; !c.eof(); c.proximo())
        r << c.texto(0);
    return r;
}

void Banco::anexa(const QString& caminhoArquivo, const QString& apelido) const
{
    executa(QStringLiteral("ATTACH DATABASE ? AS ") + Identificador(apelido), {caminhoArquivo});
}

void Banco::desanexa(const QString& apelido) const
{
    executa(QStringLiteral("DETACH DATABASE ") + Identificador(apelido));
    const QString copia = m_conexao->temporarios.take(apelido.toLower());
    if (!copia.isEmpty()) QFile::remove(copia);
}

void Banco::anexaLeitura(const QString& caminhoArquivo, const QString& apelido,
                         const QStringList& tabelas) const
{
    confereExistente(caminhoArquivo);
    const FormatoBanco formato = FormatoDoArquivo(caminhoArquivo);
    if (!EJet(formato) && formato != FormatoBanco::JetPosterior) {
        anexa(caminhoArquivo, apelido);
        return;
    }
    if (!m_conexao)
        throw ErroBanco(QStringLiteral("Banco de dados"), 0,
                        QStringLiteral("O banco de dados não está aberto."));
    const QString copia = LeituraJet::CopiaTemporaria(caminhoArquivo, tabelas);
    try {
        anexa(copia, apelido);
    } catch (...) {
        QFile::remove(copia);
        throw;
    }
    m_conexao->temporarios.insert(apelido.toLower(), copia);
}

void Banco::copiaCompactada(const QString& destino) const
{
    executa(QStringLiteral("VACUUM INTO ?"), {destino});
}

// ---- Consulta ----

Consulta::Consulta(const Consulta& outra)
    : m_nomes(outra.m_nomes), m_linhas(outra.m_linhas), m_atual(outra.m_atual)
{
    if (outra.m_sentenca) {
        QVector<QVariant> linha(outra.colunas());
        for (int i = 0; i < outra.colunas(); ++i)
            linha[i] = outra.valorDaLinha(i);
        m_linhas = {std::move(linha)};
        m_atual = 0;
    }
}

Consulta& Consulta::operator=(const Consulta& outra)
{
    if (this != &outra) *this = Consulta(outra);
    return *this;
}

int Consulta::indiceColuna(const QString& nome) const
{
    for (int i = 0; i < m_nomes.size(); ++i)
        if (m_nomes[i].compare(nome, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void Consulta::confereCampo(int coluna) const
{
    if (eof())
        throw ErroBanco(QStringLiteral("Banco de dados"), 3021,
                        QStringLiteral("Não há registro atual."));
    if (coluna < 0 || coluna >= m_nomes.size())
        throw ErroBanco(QStringLiteral("Banco de dados"), 3265,
                        QStringLiteral("Item não encontrado nesta coleção."));
}

namespace {

QString textoDaSentenca(sqlite3_stmt* s, int coluna)
{
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, coluna));
    return QString::fromUtf8(t, sqlite3_column_bytes(s, coluna));
}

Consulta::Tipo tipoDaSentenca(sqlite3_stmt* s, int coluna)
{
    switch (sqlite3_column_type(s, coluna)) {
    case SQLITE_INTEGER:
        return Consulta::Tipo::Inteiro;
    case SQLITE_FLOAT:
        return Consulta::Tipo::Real;
    case SQLITE_NULL:
        return Consulta::Tipo::Nulo;
    case SQLITE_BLOB:
        return Consulta::Tipo::Blob;
    default:
        return Consulta::Tipo::Texto;
    }
}

} // namespace

// The field as Qt's SQLite driver gives it: whole numbers as qlonglong, reals as
// double, texts as QString, blobs as QByteArray, null as a null QString value.
QVariant Consulta::valorDaLinha(int coluna) const
{
    if (!m_sentenca) return m_linhas[m_atual][coluna];
    sqlite3_stmt* s = m_sentenca;
    switch (tipoDaSentenca(s, coluna)) {
    case Tipo::Inteiro:
        return QVariant(qlonglong(sqlite3_column_int64(s, coluna)));
    case Tipo::Real:
        return QVariant(sqlite3_column_double(s, coluna));
    case Tipo::Nulo:
        return QVariant(QMetaType::fromType<QString>());
    case Tipo::Blob: {
        const auto* b = static_cast<const char*>(sqlite3_column_blob(s, coluna));
        return QVariant(QByteArray(b, sqlite3_column_bytes(s, coluna)));
    }
    case Tipo::Texto:
        break;
    }
    return QVariant(textoDaSentenca(s, coluna));
}

QVariant Consulta::valor(int coluna) const
{
    confereCampo(coluna);
    return valorDaLinha(coluna);
}

QVariant Consulta::valor(const QString& coluna) const
{
    const int i = indiceColuna(coluna);
    if (i < 0)
        throw ErroBanco(QStringLiteral("Banco de dados"), 3265,
                        QStringLiteral("Item não encontrado nesta coleção: %1.").arg(coluna));
    return valor(i);
}

Consulta::Tipo Consulta::tipo(int coluna) const
{
    confereCampo(coluna);
    if (m_sentenca) return tipoDaSentenca(m_sentenca, coluna);
    const QVariant& v = m_linhas[m_atual][coluna];
    if (v.isNull()) return Tipo::Nulo;
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return Tipo::Inteiro;
    case QMetaType::Double:
        return Tipo::Real;
    case QMetaType::QByteArray:
        return Tipo::Blob;
    default:
        return Tipo::Texto;
    }
}

QString Consulta::texto(const QString& coluna) const
{
    const int i = indiceColuna(coluna);
    return i < 0 ? valor(coluna).toString() : texto(i);
}
QString Consulta::texto(int coluna) const
{
    confereCampo(coluna);
    if (m_sentenca) {
        // The two kinds nearly every field is, read without a QVariant.
        switch (sqlite3_column_type(m_sentenca, coluna)) {
        case SQLITE_NULL:
            return QString();
        case SQLITE_INTEGER:
            return QString::number(sqlite3_column_int64(m_sentenca, coluna));
        case SQLITE_TEXT:
            return textoDaSentenca(m_sentenca, coluna);
        default:
            break;
        }
    }
    const QVariant v = valorDaLinha(coluna);
    return v.isNull() ? QString() : v.toString();
}
qint64 Consulta::inteiro(const QString& coluna) const
{
    return valor(coluna).toLongLong();
}
qint64 Consulta::inteiro(int coluna) const
{
    confereCampo(coluna);
    if (m_sentenca && sqlite3_column_type(m_sentenca, coluna) == SQLITE_INTEGER)
        return sqlite3_column_int64(m_sentenca, coluna);
    return valorDaLinha(coluna).toLongLong();
}
Moeda Consulta::moeda(const QString& coluna) const
{
    return Moeda::deBruto(valor(coluna).toLongLong());
}
bool Consulta::simNao(const QString& coluna) const
{
    return valor(coluna).toLongLong() != 0;
}

// ---- Transacao ----

Transacao::Transacao(const Banco& banco) : m_banco(banco)
{
    if (!m_banco.m_conexao)
        throw ErroBanco(QStringLiteral("Banco de dados"), 0,
                        QStringLiteral("O banco de dados não está aberto."));
    m_ponto = QStringLiteral("t%1").arg(++m_banco.m_conexao->niveis);
    try {
        m_banco.executa(QStringLiteral("SAVEPOINT ") + m_ponto);
    } catch (...) {
        --m_banco.m_conexao->niveis;
        throw;
    }
}

void Transacao::confirma()
{
    if (!m_ativa) return;
    m_banco.executa(QStringLiteral("RELEASE SAVEPOINT ") + m_ponto);
    m_ativa = false;
    --m_banco.m_conexao->niveis;
}

Transacao::~Transacao()
{
    if (!m_ativa) return;
    try {
        // The outermost level ends the whole transaction: released after a
        // ROLLBACK TO it would still commit, rewriting the file's header.
        if (m_banco.m_conexao->niveis == 1) {
            m_banco.executa(QStringLiteral("ROLLBACK"));
        } else {
            m_banco.executa(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_ponto);
            m_banco.executa(QStringLiteral("RELEASE SAVEPOINT ") + m_ponto);
        }
    } catch (...) {
        // The connection is gone; nothing is left to roll back.
    }
    --m_banco.m_conexao->niveis;
}

// ---- dates ----

QString TextoDataBanco(const QDateTime& dataHora)
{
    return dataHora.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
QString TextoDataBanco(const QDate& data)
{
    // The start of a day depends on the time zone's rules, costly to ask; a long
    // import writes the same few days over and over.
    thread_local QHash<qint64, QString> dias;
    const auto it = dias.constFind(data.toJulianDay());
    if (it != dias.constEnd()) return *it;
    if (dias.size() > 4096) dias.clear();
    return *dias.insert(data.toJulianDay(),
                        data.startOfDay().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}
QDateTime DataDoBanco(const QVariant& valor)
{
    if (valor.isNull()) return {};
    const QString t = valor.toString();
    QDateTime d = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!d.isValid())
        d = QDateTime(QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd")), {});
    return d;
}

QDate DiaDoBanco(const QString& t)
{
    if (t.size() != 19 || t.at(4) != u'-' || t.at(7) != u'-' || t.at(10) != u' ') return {};
    const auto numero = [&t](int de, int ate) {
        int n = 0;
        for (int i = de; i < ate; ++i) {
            const char16_t c = t.at(i).unicode();
            if (c < u'0' || c > u'9') return -1;
            n = n * 10 + (c - u'0');
        }
        return n;
    };
    const int ano = numero(0, 4), mes = numero(5, 7), dia = numero(8, 10);
    return ano < 0 || mes < 0 || dia < 0 ? QDate() : QDate(ano, mes, dia);
}

QString SemCaixa(const QString& t)
{
    if (std::none_of(t.cbegin(), t.cend(), [](QChar c) { return c >= u'a' && c <= u'z'; }))
        return t;
    QString r = t;
    for (QChar& c : r)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
    return r;
}

QString EscapaLike(const QString& texto)
{
    QString p;
    p.reserve(texto.size());
    for (const QChar c : texto) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            p += QLatin1Char('\\');
        p += c;
    }
    return p;
}

QString PadraoContem(const QString& texto)
{
    return QLatin1Char('%') + EscapaLike(texto) + QLatin1Char('%');
}

QString PadraoInicio(const QString& texto)
{
    return EscapaLike(texto) + QLatin1Char('%');
}
