#pragma once

#include "ChavesDaExecucao.h"
#include "LayoutImportacao.h"
#include "platform/Banco.h"
#include "shell/Sessao.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

// The run of an import: one transaction per file, the log of refused lines,
// the counts, and what each annex's importer gives it.

// A period key's table and column, for the replace and the "already stored" test.
struct TabelaPeriodo
{
    QString tabela;
    QString colunaPeriodo;
    // Only the period's rows this condition also selects (our own text, never
    // typed): the rows an import neither counts as stored data nor empties.
    QString condicao{};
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

// Full path of a run's log: the session's program folder, the prefix, "ddMMyyhhmmss", ".LOG".
QString NomeLogImportacao(const Sessao& sessao, const QString& prefixo, const QDateTime& momento);
// The same when no file has that name; else with "_2", "_3"... before ".LOG",
// the first that none has: a run never writes over an earlier run's log.
QString NomeLogLivre(const Sessao& sessao, const QString& prefixo, const QDateTime& momento);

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
    // The run's rows by key, which the annexes' stores write the line's rows through.
    ChavesDaExecucao* execucao = nullptr;
    // What the run works on: the body's database and the open period among it.
    const Sessao* sessao = nullptr;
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
    // The expected tag, built from the open period's key ("201603"); none: any tag.
    std::function<QString(const QString& chavePeriodo)> tag;
    bool tagInicial = false;    // the header's tag, in capitals, need only begin with it
    bool orgaoSemCaixa = false; // the header's body code is compared in capitals
    QString mensagemConteudo;   // wrong tag / first detail line not of type 1
    QString mensagemSemDados;   // first detail line of another type, when not mensagemConteudo
    int colunaSubstituir = 0;   // header column of the replace flag "R"; 0 when none
    int colunaPeriodo = 12;     // header columns of the period (six) and of the body (four)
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
    // The same for a check that reads the body's database; when set, in place of critica.
    std::function<int(const Sessao&, const CamposLinha&, QChar tipo, int numeroLinha,
                      LogImportacao&)>
        criticaNaSessao;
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
    std::function<QString(const Sessao&)> janelaAposSucesso;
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

ArquivoVerificado VerificaArquivo(const Sessao& sessao, const QString& caminho,
                                  const ImportadorAnexo& importador);

// Told when the stored data cannot be looked for and the importer has a text for
// it (falhaMovimento): the window shows it, and the run goes on as if there were none.
using FalhaMovimento = std::function<void(const QString& texto)>;
// True when the open period has rows in the importer's table.
bool ExisteMovimento(const Sessao& sessao, const ImportadorAnexo& importador,
                     const FalhaMovimento& falha = {});
// Whether the run must ask before replacing: the header's flag or rows stored.
bool PerguntaSubstituicao(const Sessao& sessao, const ImportadorAnexo& importador,
                          const QString& cabecalho, const FalhaMovimento& falha = {});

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
// `pergunta` asks each of the importer's own replace questions
// (perguntasSubstituicao): true for Yes.
ResultadoImportacao Importa(const Sessao& sessao, const ImportadorAnexo& importador,
                            const QString& caminho, bool substituir,
                            const ProgressoImportacao& progresso = {},
                            const std::function<bool(const QString&)>& pergunta = {});

// The copy from the database of an older version of the program, of the same
// body: every column the two tables share, of the rows of the open period (or
// every row), added beside what is stored; rows whose key is already stored are
// left out, and in a table of no key of its own a row stored already column for
// column, so that a second copy of the same file adds nothing. All in one
// transaction: a failure leaves the database as it was.
// Concluida, Recusada (another body's database) or Falhou, with the text to show.
ResultadoImportacao ImportaBancoAnterior(const Sessao& sessao, const ImportadorAnexo& importador,
                                         const QString& caminho);

// Adds to the body's table `tabela` the rows `origem` selects (its columns named
// as `colunas`, and `ordem` giving the source's order), leaving out a row that is
// there already, column for column, or that came before in the same source: a
// table without a key of its own would otherwise take a second copy of the same
// rows. A row whose key is stored already is left out too. Answers the rows added.
qint64 InsereSemRepetir(const Banco& banco, const QString& tabela, const QStringList& colunas,
                        const QString& origem, const QVariantList& parametros = {});
