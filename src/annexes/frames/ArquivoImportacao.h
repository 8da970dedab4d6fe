#pragma once

#include "platform/Banco.h"
#include "platform/Moeda.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

// The fixed-width import files that the bodies' accounting systems export:
// a header line, detail lines whose first character is their record type, and
// a trailer, the first line beginning with "9", after which only blank lines
// may follow. Files are Windows-1252 text; columns are counted from 1 over the
// bytes of the line.

// One field of a record: start column, width (0: to the end of the line), and
// whether blanks are cut off.
struct CampoLayout
{
    QString nome;
    int inicio = 1;
    int tamanho = 1;
    bool apara = true;
    bool trocaApostrofo = false;     // each ' becomes a backtick, after the trim
    bool codigoProgramatico = false; // a programme or project code, in its stored form
};
using Layout = QVector<CampoLayout>;
// The values cut from one line, by field name. A line has a score of fields,
// each read a few times: kept side by side and sought by name.
class CamposLinha
{
public:
    void reserve(qsizetype n) { m_campos.reserve(n); }
    // A name given again stands for the field from then on, as a hash's insert.
    void insert(const QString& nome, QString valor) { m_campos.append({nome, std::move(valor)}); }
    // The field's value; the null text when the line has no such field.
    QString value(const QString& nome) const;
    // The same for a name the reader spells as a literal: no text is made to seek it.
    QString value(QLatin1StringView nome) const;
    bool contains(const QString& nome) const { return acha(nome) != nullptr; }
    qsizetype size() const { return m_campos.size(); }
    // The name of the field last read by value(), whose value a writer converts
    // as it reads it: the field a failed conversion names. Empty before any.
    QString ultimoLido() const { return m_ultimo ? m_ultimo->first : QString(); }
    // The name of the first field holding exactly this text; empty when none does.
    QString campoComValor(const QString& valor) const;

private:
    const std::pair<QString, QString>* acha(const QString& nome) const;
    const std::pair<QString, QString>* acha(QLatin1StringView nome) const;
    QList<std::pair<QString, QString>> m_campos;
    mutable const std::pair<QString, QString>* m_ultimo = nullptr;
};

// Thrown by a reader of a field whose text is no value of its kind (an amount
// that is not a number, a blank key): the run's failure then names the line
// and the field that holds `valor`.
class ValorRecusado : public Erro
{
public:
    ValorRecusado(QString descricao, QString valor)
        : Erro(std::move(descricao)), m_valor(std::move(valor))
    {
    }
    const QString& valor() const { return m_valor; }

private:
    QString m_valor;
};

QString DecodificaWindows1252(QByteArrayView bytes);
// The columns inicio..inicio+tamanho-1 of the line, decoded; a short line is
// filled with blanks to the field's width.
QString CortaColunas(QByteArrayView linha, int inicio, int tamanho);
CamposLinha CortaLinha(QByteArrayView linha, const Layout& layout);

// SemCaixa (a text as SQLite's NOCASE compares it) is in platform/Banco.h.

// Digits in hundredths ("00000000012345" -> 123,45); blank -> zero. Anything
// else is read as a typed amount and divided by 100.
Moeda ValorImportado(const QString& campo);
// The usual form of the files' dates, "dd/MM/yyyy" of digits: the date it names
// (invalid when there is no such day); nothing for any other form.
std::optional<QDate> DataUsual(const QString& t);
// A date of the file as "dd/MM/yyyy" reads it; the usual form is read at once.
QDate DataDoArquivo(const QString& t);
// Digits in hundredths and nothing else: any other text throws (Erro).
Moeda CentavosImportados(const QString& campo);

// A period key's table and column, for the replace and the "already stored" test.
struct TabelaPeriodo
{
    QString tabela;
    QString colunaPeriodo;
    // Only the period's rows this condition also selects (our own text, never
    // typed): the rows an import neither counts as stored data nor empties.
    QString condicao{};
};

// A column and the value a write gives it.
struct ColunaValor
{
    QString coluna;
    QVariant valor;
};
using Colunas = QVector<ColunaValor>;

// The rows a run writes by key, found without searching their table at every
// line: for a table and a set of key columns, the row of the smallest id of
// each key among the open period's rows (or every row, for a table searched
// without period), read at the run's first search of that table and set, and
// kept as the run writes through it (a write that changes a key column has its
// sets read again). A key compares as `coluna = ?` compares it in the table
// (its affinity and collation: a NOCASE text without case, a number by value),
// or, trimmed, as `TRIM(coluna) = ?` does; a key with a null in it matches no
// row. A key the index cannot compare as SQLite does (a fraction, a text
// against a number column, another collation) is sought in the table.
// Importa makes the run's after the replace (DaExecucao, while it lives), and
// has it forget what it read at each pass over the lines and when a line is
// taken back. The run's writes to a table it searches go through it.
class ChavesDaExecucao
{
public:
    ChavesDaExecucao(Banco banco, QString periodoAberto);
    ~ChavesDaExecucao();
    ChavesDaExecucao(const ChavesDaExecucao&) = delete;
    ChavesDaExecucao& operator=(const ChavesDaExecucao&) = delete;

    enum class Comparacao { ComoColuna, Aparada };

    // The id (rowid) of the key's row in `tabela`: of the open period in the
    // column `periodo`, of any period when it is empty; none when there is none.
    std::optional<qint64> acha(const QString& tabela, const QString& periodo, const Colunas& chaves,
                               Comparacao comparacao = Comparacao::ComoColuna);
    // Rewrites the values of the key's row (as acha finds it), or, when there is
    // none, adds a row of the keys and the values, and the open period in
    // `periodo` when it is given, under the id the table would give; without
    // `atualiza` a row found is left as it is. Answers the row's id. A new row
    // may wait to be written with the next ones (Banco::insereAgrupado).
    qint64 grava(const QString& tabela, const QString& periodo, const Colunas& chaves,
                 const Colunas& valores, bool atualiza = true);
    // Rewrites these columns of the row of this id.
    void atualiza(const QString& tabela, qint64 id, const Colunas& valores);
    // A row that was added otherwise, with these columns, under this id.
    void acrescentada(const QString& tabela, qint64 id, const Colunas& colunas);
    // Everything read is read again at the next search (the rows of a line taken back).
    void esquece();

    // The run's, while Importa runs; outside a run it throws.
    static ChavesDaExecucao& DaExecucao();
    // The same, or none outside a run.
    static ChavesDaExecucao* Vigente();

private:
    struct Dados;
    std::unique_ptr<Dados> d;
    ChavesDaExecucao* m_anterior;
};

// The log of refused lines: one line per fault, the file created at the first.
class LogImportacao
{
public:
    LogImportacao() = default;
    explicit LogImportacao(QString caminho) : m_caminho(std::move(caminho)) {}
    // "[dd/mm/yyyy hh:nn] - Arquivo : <rotulo> - Erro : <texto>"
    void grava(const QString& rotulo, const QString& texto);
    QString caminho() const { return m_caminho; }
    bool gravado() const { return m_gravado; }

private:
    QString m_caminho;
    bool m_gravado = false;
};

// Full path of a run's log: the program folder, the prefix, "ddMMyyhhmmss", ".LOG".
QString NomeLogImportacao(const QString& prefixo, const QDateTime& momento);
// The same when no file has that name; else with "_2", "_3"... before ".LOG",
// the first that none has: a run never writes over an earlier run's log.
QString NomeLogLivre(const QString& prefixo, const QDateTime& momento);

// What a writer knows of the line it writes, and the count of lines whose write
// added to a row already stored (listed in the run's second log, when it has one).
struct ContextoLinha
{
    int numeroLinha = 0;
    QString linha;
    int atualizacoes = 0;
    QString arquivoAtualizacoes;
    QVariantHash marcas; // what the writers leave for the closing hook
    // A writer that refuses the line (a row its store would not take) logs why
    // here and sets `recusada`: the line counts as refused, nothing of it stays.
    LogImportacao* log = nullptr;
    bool recusada = false;
};

// Thrown by a writer that changed what the file's lines mean to the run (a body
// switched to company mode): the run starts again from the first detail line,
// without the replace, with a new log; at most once a run.
class ImportacaoReiniciada : public std::exception
{
};

// Thrown by a writer that cannot go on: the run stops and takes back what it
// wrote. An empty text closes the window without a box (the user chose to stop).
// With erroFatalDepois the window shows the fatal-error box after the text's own.
class ImportacaoInterrompida : public Erro
{
public:
    ImportacaoInterrompida(QString texto, bool comoErro = false, bool erroFatalDepois = false)
        : Erro(std::move(texto)), m_comoErro(comoErro), m_erroFatalDepois(erroFatalDepois)
    {
    }
    bool comoErro() const { return m_comoErro; }
    bool erroFatalDepois() const { return m_erroFatalDepois; }

private:
    bool m_comoErro;
    bool m_erroFatalDepois;
};

struct ResultadoImportacao;

// What one annex import is: its file's header rules, its detail layout, its
// line check and writer, and the tables a replace empties.
struct ImportadorAnexo
{
    QString titulo;        // window caption
    QString tituloDialogo; // title of the open-file dialog
    int tagInicio = 2;     // header columns of the tag (trimmed)
    int tagFim = 4;
    std::function<QString()> tag; // the expected tag, built from the open period; none: any tag
    bool tagInicial = false;      // the header's tag, in capitals, need only begin with it
    bool orgaoSemCaixa = false;   // the header's body code is compared in capitals
    QString mensagemConteudo;     // wrong tag / first detail line not of type 1
    QString mensagemSemDados;     // first detail line of another type, when not mensagemConteudo
    int colunaSubstituir = 0;     // header column of the replace flag "R"; 0 when none
    int colunaPeriodo = 12;       // header columns of the period (six) and of the body (four)
    int colunaOrgao = 37;
    // "Não" to the replace question ends the run (nothing written, no closing box)
    // instead of adding the file's lines to the stored ones.
    bool naoSubstituirEncerra = false;
    TabelaPeriodo movimento;                 // where ExisteMovimento looks (none: no table)
    QVector<TabelaPeriodo> outrosMovimentos; // further tables whose rows count as stored data
    QVector<TabelaPeriodo> apagadas;         // emptied for the period on a replace, in this order
    // When set, each table has its own question, asked in this order inside the
    // run's transaction (in place of the window's one question); a Yes empties
    // the table's period at once, a No keeps it and the run adds to it.
    QVector<std::pair<QString, TabelaPeriodo>> perguntasSubstituicao;
    // When set, answers the tables to empty at the moment of the replace instead.
    std::function<QVector<TabelaPeriodo>()> apagadasAgora;
    QString prefixoLog;
    // The run's log when the importer names it (one a period, say): every run
    // adds to it and none empties it. Empty: the prefix and the run's moment.
    std::function<QString()> nomeLog;
    QString prefixoLogAtualizacoes; // empty when updates are not listed
    bool primeiraTipo1 = true;
    QString tiposPrimeira; // record types the first detail line may have, when not only "1"
    // Header and count checks of the generic window: a body outside the municipal sphere
    // may send "D012"; a byte-order mark does not stop the header checks (their notices
    // follow it); a file without a trailer is refused; a notice per detail line read
    // (line, count so far) and one for the final count; every file is checked,
    // whatever its name ends in.
    bool aceitaD012 = false;
    bool verificaAposBOM = false;
    QString mensagemSemFinal;
    std::function<QString(QByteArrayView linha, int contagem)> verificaLinhaArquivo;
    std::function<QString(int contagem)> verificaContagem;
    bool verificaQualquerNome = false;
    bool fechaAoConcluir = false; // the window closes after a run without refused lines
    bool passaLinha = true;       // the writer reads the whole line's text (ContextoLinha::linha)
    // Shown under "Recomendações:"; a click leads to the settings' integration tab.
    QString recomendacao;
    // When set, a failure of the run shows this text followed by the error's
    // description in the error box, instead of the fatal-error text.
    QString textoFalha;
    bool falhaComLinha = false; // the text is followed by the line being handled instead
    // The fatal-error text of a failure while a line is handled is followed by
    // its number and, for a value refused (ValorRecusado), by its field and
    // columns and what is wrong with it (blank, a tab, the line too short).
    bool falhaNomeiaCampo = false;
    // A line whose check or write fails is taken back alone and the run goes on.
    bool continuaAposFalha = false;
    // With continuaAposFalha, the record types whose writer changes the database
    // by one statement at most, or by rows that wait (Banco::insereAgrupado),
    // and only after everything that may fail: a failed line of them leaves
    // nothing behind, so it takes no savepoint of its own (a file of many such
    // lines writes them together). Rows that waited and cannot be written then
    // stop the run: the lines they came from are not the one that failed.
    QString tiposSemPonto;
    // When set, a refused line refuses the whole file: nothing is written and
    // the run is refused with this text, the log's path after it.
    QString recusaComLinhaRecusada;
    // A run that stops ends as the annex's cycle does: a writer's warning and
    // the refusal of the file are followed by the fatal-error box, and the
    // refusal then asks whether to open its log.
    bool paradaComErroFatal = false;
    // The window's own texts, when the annex gives them: a chosen file that
    // cannot be read (a notice); stored data that cannot be looked for (an error
    // box, and the run goes on as if there were none).
    QString falhaAbertura;
    QString falhaMovimento;
    // The notice of a copy from an older body database; empty: MensagemSucesso.
    QString sucessoBancoAnterior;
    // Copied, in this order, from a body database of an older version of the
    // program; a table without period column is copied whole.
    QVector<TabelaPeriodo> copiadasBancoAnterior;
    // A database of the older collection layout (version 2.0: its settings row in
    // tabColetaChave, Codigo_tabColetaOrgao) is refused, unless the annex converts it:
    // copiaColeta then writes its rows from the database attached as `apelido`, in the
    // run's transaction, and answers how many; the tables it reads come with the copy.
    QStringList tabelasColeta;
    std::function<qint64(const Banco& banco, const QString& apelido)> copiaColeta;
    std::function<Layout(QChar tipo)> layout;
    // Checks a cut line; writes each fault to the log; answers 0 or the last fault's code.
    std::function<int(const CamposLinha&, QChar tipo, int numeroLinha, LogImportacao&)> critica;
    std::function<void(const CamposLinha&, QChar tipo, ContextoLinha&)> grava;
    // Runs at the trailer, inside the same transaction, with or without refused lines.
    std::function<void(ContextoLinha&)> aoConcluir;
    // Runs at the start of every run, after the replace, inside the run's
    // transaction: what a run keeps between its lines starts afresh here.
    std::function<void()> aoIniciar;
    // Runs after a run without refused lines, inside the same transaction.
    std::function<void()> aoConcluirSemErro;
    // The closing box of a run without refused lines, when not the success text:
    // given the run and the file's lines after the header (the trailer included).
    std::function<QString(const ResultadoImportacao&, int linhas)> mensagemConclusao;
    // The first sentence of the question after refused lines, when not the usual one.
    QString mensagemLinhasRecusadas;
    // The window opened in place of the import window after a run that ended well (empty: none).
    std::function<QString()> janelaAposSucesso;
    // After an interrupted run the window forgets the file (the user must choose it again).
    bool esqueceArquivoAoInterromper = false;
};

// The file checks of the open-file step. erro is empty when the file passed.
struct ArquivoVerificado
{
    QString erro;
    QStringList avisos; // every notice, erro first
    QString cabecalho;
    int linhas = 0; // after the header, the trailer included
};
inline const QString MensagemBOM =
    QStringLiteral("O Arquivo selecionado não está codificado em formato ANSI.");
inline const QString MensagemArquivoCurto = QStringLiteral("Arquivo de importação inválido.");
inline const QString MensagemPeriodo =
    QStringLiteral("O Bim. de Referência do arquivo não corresponde com o atual.");
inline const QString MensagemOrgao =
    QStringLiteral("O Órgão informado no arquivo não corresponde com o cadastrado no sistema.");
inline const QString MensagemErroFatal = QStringLiteral(
    "Ocorreu um erro fatal na importação dos registros.\r\n"
    "Verifique o arquivo de importação e confira se os dados estão de acordo com o layout.");
inline const QString MensagemSucesso = QStringLiteral("Importação efetuada com sucesso.");
inline const QString MensagemNaoBancoPrograma = QStringLiteral(
    "O arquivo escolhido não é um banco de dados de órgão deste programa e não pode ser lido.");
inline const QString MensagemBancoColeta = QStringLiteral(
    "O banco de dados escolhido é do formato antigo de coleta (versão 2.0), que esta versão do "
    "programa não lê. Escolha o banco de dados do órgão (vadu.mdb) ou um arquivo texto.");
inline const QString MensagemFimDeLinha =
    QStringLiteral("As linhas do arquivo de importação terminam apenas com CR. Gere o arquivo "
                   "novamente com o fim de linha do Windows (CR LF).");
inline const QString MensagemSemLinhaFinal =
    QStringLiteral("O arquivo de importação não tem a linha final (a linha iniciada por 9).");
// %1: the first line after the trailer.
inline const QString MensagemLinhasAposFinal =
    QStringLiteral("O arquivo de importação tem linhas depois da linha final (a linha iniciada por "
                   "9), a partir da linha %1, que não seriam importadas.");

// Why a line's bytes cannot become text: a NUL (SQLite's text functions stop
// at it) or one of the five bytes Windows-1252 leaves undefined; empty when
// every byte is a character.
QString MotivoBytesRecusados(QByteArrayView linha);

ArquivoVerificado VerificaArquivo(const QString& caminho, const ImportadorAnexo& importador);

// True when the open period has rows in the importer's table.
bool ExisteMovimento(const ImportadorAnexo& importador);
// Whether the run must ask before replacing: the header's flag or rows stored.
bool PerguntaSubstituicao(const ImportadorAnexo& importador, const QString& cabecalho);

struct ResultadoImportacao
{
    enum class Situacao { Concluida, Recusada, Interrompida, Cancelada, Falhou };
    Situacao situacao = Situacao::Concluida;
    QString mensagem; // the refusal or failure text
    bool mensagemComoErro = false;
    bool erroFatalDepois = false; // the fatal-error box follows the text's own
    bool houveErro = false;
    int gravadas = 0;
    QString arquivoLog;
    int atualizacoes = 0;
    QString arquivoAtualizacoes;
    int linhasComFalha = 0;   // lines taken back after a failure (continuaAposFalha)
    bool perguntaLog = false; // the refusal's text asks whether to open the log
};

// Called after every line with its number and the count; false cancels.
using ProgressoImportacao = std::function<bool(int numeroLinha, int total)>;

// The run, all in one transaction: the replace (when asked), every good line
// and the closing hook. A refused file (lines after its trailer, a first
// detail line of another type), a failure or a cancel leaves the database as
// it was; refused lines are logged and skipped.
ResultadoImportacao Importa(const ImportadorAnexo& importador, const QString& caminho,
                            bool substituir, const ProgressoImportacao& progresso = {});

// The copy from the database of an older version of the program, of the same
// body: every column the two tables share, of the rows of the open period (or
// every row), added beside what is stored; rows whose key is already stored are
// left out. All in one transaction: a failure leaves the database as it was.
// Concluida, Recusada (another body's database) or Falhou, with the text to show.
ResultadoImportacao ImportaBancoAnterior(const ImportadorAnexo& importador, const QString& caminho);
