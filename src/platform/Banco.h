#pragma once

#include "Erro.h"
#include "Moeda.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

// Thrown when rows that waited to be written together (Banco::insereAgrupado)
// cannot be: they are lost with the error, whatever statement it came at, and
// the transaction they belong to cannot be confirmed as if they were written.
class ErroLinhasAguardando : public ErroBanco
{
public:
    using ErroBanco::ErroBanco;
};

class QSqlDatabase;
class QSqlQuery;
struct sqlite3_stmt;

// The result of a query, read row by row as the program's windows and checks
// do: eof() tells when the rows are over, proximo() moves on. The rows are
// read into memory when the query runs, so no lock on the file is held while
// the caller goes through them and writes to the same database.
class Consulta
{
public:
    Consulta() = default;
    // A copy of the row that Banco::percorre hands holds its values: it stays
    // good after the read moves on.
    Consulta(const Consulta& outra);
    Consulta& operator=(const Consulta& outra);
    Consulta(Consulta&&) noexcept = default;
    Consulta& operator=(Consulta&&) noexcept = default;

    bool eof() const { return m_sentenca ? m_atual > 0 : m_atual >= m_linhas.size(); }
    void proximo() { ++m_atual; }
    void primeiro() { m_atual = 0; }
    int quantidade() const { return m_sentenca ? 1 : int(m_linhas.size()); }
    int posicao() const { return int(m_atual); }
    void vaiPara(int linha) { m_atual = linha; }

    int colunas() const { return int(m_nomes.size()); }
    QString nomeColuna(int i) const { return m_nomes.value(i); }
    int indiceColuna(const QString& nome) const; // -1 when absent, compared without case

    // Field of the current row, by column index or by name (without case).
    // An unknown column or a read past the last row throws ErroBanco.
    QVariant valor(int coluna) const;
    QVariant valor(const QString& coluna) const;
    bool nulo(const QString& coluna) const { return valor(coluna).isNull(); }
    QString texto(const QString& coluna) const;  // null reads as the empty text
    qint64 inteiro(const QString& coluna) const; // null reads as 0
    Moeda moeda(const QString& coluna) const;    // null reads as zero
    bool simNao(const QString& coluna) const;    // null reads as false
    QString texto(int coluna) const;
    qint64 inteiro(int coluna) const;

    // How the field is stored: a routine going through many rows reads the
    // whole numbers as numbers and makes a text only of what it shows.
    enum class Tipo { Nulo, Inteiro, Real, Texto, Blob };
    Tipo tipo(int coluna) const;

private:
    friend class Banco;
    void confereCampo(int coluna) const;
    QVariant valorDaLinha(int coluna) const;
    QStringList m_nomes;
    QVector<QVector<QVariant>> m_linhas;
    qsizetype m_atual = 0;
    // The row of Banco::percorre, read from the statement where it stands.
    sqlite3_stmt* m_sentenca = nullptr;
};

// An open database file. Copies share the one connection; it is closed by
// fecha() or when the last copy goes. Every statement binds its values: only
// table and column names (checked by Identificador) enter the statement text.
class Banco
{
public:
    Banco() = default;

    // Opens (creating it when missing) the SQLite file at the path.
    static Banco abre(const QString& caminho);
    // Opens a database of another year or installation that is only read: this
    // program's own file where it stands, or a Jet 3/Jet 4 file of the previous
    // installation, whose tables (those named, or every one) are read into a
    // temporary database that goes with the connection (LeituraJet.h). The kind
    // is told by the file's first bytes. A missing file throws ErroBanco, a Jet
    // file in use or damaged ErroJet.
    static Banco abreLeitura(const QString& caminho, const QStringList& tabelas = {});

    bool aberto() const;
    QString caminho() const;
    void fecha();

    // Runs one statement; answers the number of rows it changed.
    qint64 executa(const QString& sql, const QVariantList& parametros = {}) const;
    Consulta consulta(const QString& sql, const QVariantList& parametros = {}) const;
    // The rows of a query handed to `linha` one by one as they are read, none
    // kept: for going once through many rows. `linha` gets a Consulta holding the
    // current row alone, each field converted only as it is asked for (a copy
    // keeps the row); it may run other statements meanwhile, changing nothing
    // of what is being read. Throws ErroBanco.
    void percorre(const QString& sql, const QVariantList& parametros,
                  const std::function<void(const Consulta&)>& linha) const;
    // The first field of the first row, or a null value when there is no row.
    QVariant escalar(const QString& sql, const QVariantList& parametros = {}) const;
    qint64 ultimoId() const;

    // Inserts a row that may wait to be written with the next rows of the same
    // table, several in one statement; answers the id it gets, the one the table
    // itself would give (one above the highest in use and above the table's
    // sequence). Rows wait only inside a transaction: any other statement on the
    // connection writes every waiting row first, so that it sees them, and a
    // rollback drops them with the rest of what it undoes; rows that fail to be
    // written throw ErroLinhasAguardando. The columns are the same at every call
    // for one table.
    qint64 insereAgrupado(const QString& tabela, const QString& colunaId,
                          const QStringList& colunas, const QVariantList& valores) const;

    bool existeTabela(const QString& nome) const; // tables and views, without case
    QStringList tabelas() const;                  // tables only
    QStringList visoes() const;
    QStringList colunas(const QString& tabela) const;

    // ATTACH of another database file under an alias; the path is a bound value.
    void anexa(const QString& caminhoArquivo, const QString& apelido) const;
    void desanexa(const QString& apelido) const;
    // The same for a database only read, as abreLeitura reads it: a Jet file's
    // temporary copy is attached, and removed when it is detached.
    void anexaLeitura(const QString& caminhoArquivo, const QString& apelido,
                      const QStringList& tabelas = {}) const;
    // A compacted copy of this database into a new file (VACUUM INTO).
    void copiaCompactada(const QString& destino) const;

    QString nomeConexao() const;

private:
    struct Conexao;
    friend class Transacao;
    void antesDoComando(const QString& sql) const;
    std::shared_ptr<Conexao> m_conexao;
};

// A name that enters a statement's text: letters, digits and underscores only.
// Throws ErroBanco for anything else, so that no outside text changes a statement.
QString Identificador(const QString& nome);

// All or nothing: begins on creation, confirma() commits, the destructor rolls
// back what was not committed. Transactions may nest (savepoints).
class Transacao
{
public:
    explicit Transacao(const Banco& banco);
    ~Transacao();
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;

    void confirma();

private:
    Banco m_banco;
    QString m_ponto;
    bool m_ativa = true;
};

// A text as SQLite's NOCASE compares it: ASCII letters without case, the rest exact.
QString SemCaixa(const QString& texto);

// What the user typed as a LIKE pattern (used with ESCAPE '\'): its own %, _
// and \ match only themselves. PadraoContem holds it anywhere, PadraoInicio at
// the start.
QString EscapaLike(const QString& texto);
QString PadraoContem(const QString& texto);
QString PadraoInicio(const QString& texto);

// Stored date and time form: "yyyy-MM-dd HH:mm:ss".
QString TextoDataBanco(const QDateTime& dataHora);
QString TextoDataBanco(const QDate& data);
QDateTime DataDoBanco(const QVariant& valor);
// The day of a text of the database's form "yyyy-MM-dd HH:mm:ss" (invalid for any
// other text), read by its digits: no time zone is asked, as a long import reads
// thousands of them.
QDate DiaDoBanco(const QString& texto);

Q_DECLARE_METATYPE(Moeda)
