/*
 * Builds a body's database from the SQL scripts in the program folder and puts the finished folder
 * in place. MontaOrgao is the outer path: it judges what the target folder already holds, then
 * either completes that database or assembles a new folder under a temporary name, renames it and
 * lists it in OrgaosCad. The building step runs the table scripts, then the insert scripts, logs
 * each file in AuxiliarBanco and afterwards checks that log against the folders. The script steps
 * share one open database, bancoNovo, and report through whichever progress window is registered,
 * so two creations cannot run side by side.
 */
#include "Orgaos.h"

#include "platform/Arquivos.h"
#include "platform/Banco.h"
#include "platform/Encerramento.h"
#include "platform/Mensagens.h"
#include "provisioning/Transporte.h"
#include "provisioning/Versao.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "shell/Usuarios.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStringDecoder>
#include <optional>

namespace {

// Raw pointers kept as given: a window that registers itself must stay alive until it is replaced
// or null is set. With null, progress goes to ProgressoNulo.
ProgressoCriacao* g_progressoOrgaos = nullptr;
ProgressoCriacao* g_progressoAssistente = nullptr;
AtualizacaoListaOrgaos g_atualizaLista;

// Progress of nobody: used when no window registered one.
class ProgressoNulo : public ProgressoCriacao
{
public:
    void mostraQuadro() override {}
    void status(const QString&) override {}
    void parcial(int) override {}
    void total(int) override {}
    void barra(int) override {}
};

// The wizard's page while it imports bodies, else the bodies window.
ProgressoCriacao& progresso(const Orgaos::AvisosCriacao& avisos)
{
    static ProgressoNulo nulo;
    ProgressoCriacao* p = avisos.importacao ? g_progressoAssistente : g_progressoOrgaos;
    return p ? *p : nulo;
}

// The database being built, shared by every step of one creation.
Banco& bancoNovo()
{
    // One object for the whole run: opening another database here replaces the one before, so it
    // has to be closed before its folder is renamed or removed.
    static Banco b;
    return b;
}

// Lets windows repaint during a long creation. Handlers of pending events run inside this call, so
// they can execute in the middle of a script folder.
void eventos()
{
    QCoreApplication::processEvents();
}

// Lines of an Insert file between two progress updates (and window events):
// often enough for the bar to move, rare enough not to cost more than the rows.
constexpr int LinhasPorPasso = 200;

// Tries the whole file as UTF-8 and falls back to Windows-1252 for the whole file if a single
// sequence is invalid. The two encodings are therefore never mixed within one text.
QString decodifica(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString t = utf8(bytes);
    if (!utf8.hasError()) return t;
    // Windows-1252: Latin-1 except for 0x80..0x9F.
    static const char16_t faixa[32] = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    QString r;
    r.reserve(bytes.size());
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        // Outside 0x80..0x9F the byte value is the character's code, so 0xE7 becomes "ç". The five
        // bytes without a character become U+FFFD.
        r += (u >= 0x80 && u < 0xA0) ? QChar(faixa[u - 0x80]) : QChar(u);
    }
    return r;
}

// Integer percentage, rounded down: 200 of 450 gives 44. A total of zero gives 0 instead of a
// division by zero.
int barraDe(int contador, int total)
{
    return total > 0 ? contador * 100 / total : 0;
}

void erroCriacao(const Orgaos::AvisosCriacao& avisos, const QString& contexto,
                 const std::exception& e)
{
    if (avisos.erro) avisos.erro(contexto, e);
}

void mostraErroScript(const Orgaos::AvisosCriacao& avisos, const std::exception& e,
                      const QString& arquivo, const QString& linha,
                      const QString& meio = QStringLiteral(" Arquivo:"))
{
    // An Erro carries its own description. Other exceptions offer only what(), which is read in
    // the system's 8-bit encoding.
    const Erro* erro = dynamic_cast<const Erro*>(&e);
    const QString descricao = erro ? erro->descricao() : QString::fromLocal8Bit(e.what());
    const QString contexto =
        descricao + meio + QDir::toNativeSeparators(arquivo) + QStringLiteral("Linha: ") + linha;
    erroCriacao(avisos, contexto, e);
}

QString comBarra(const QString& pasta)
{
    return pasta.endsWith('/') ? pasta : pasta + QLatin1Char('/');
}

} // namespace

// Takes effect at the next call of progresso. A step already running keeps the reference it
// obtained at its start.
void DefineProgressoOrgaos(ProgressoCriacao* p)
{
    g_progressoOrgaos = p;
}
void DefineProgressoAssistente(ProgressoCriacao* p)
{
    g_progressoAssistente = p;
}
void DefineAtualizacaoListaOrgaos(AtualizacaoListaOrgaos f)
{
    g_atualizaLista = std::move(f);
}

namespace Orgaos {

// The three-character form is the UTF-8 mark as it looks after the Windows-1252 fallback, and
// U+FEFF is the mark decoded properly. Both are removed anywhere in the line, not just at its
// start.
QString RemoveMarcaBOM(QString linha)
{
    linha.remove(QStringLiteral("\u00EF\u00BB\u00BF"));
    linha.remove(QChar(0xFEFF));
    return linha;
}

// The list returned has at least one element, which lets callers use first() and last() without a
// test: an empty file throws, and a file holding just a line break gives one empty line.
QStringList LeLinhasScript(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(QStringLiteral("VADU"), 53,
                   QStringLiteral("Arquivo não encontrado ou sem permissão de leitura."));
    const QByteArray bytes = f.readAll();
    if (bytes.isEmpty())
        throw Erro(QStringLiteral("VADU"), 62, QStringLiteral("Entrada além do final do arquivo."));
    QString texto = decodifica(bytes);
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace('\r', '\n');
    // Only one final break is dropped: "a\nb\n" gives two lines, while "a\n\n" gives "a" and an
    // empty line.
    if (texto.endsWith('\n')) texto.chop(1);
    return texto.split('\n');
}

// Lines are joined with nothing between them. A script must carry its own space where a word ends
// one line and another begins the next, and a "--" comment would swallow the rest of the
// statement.
QString JuntaLinhasDDL(const QStringList& linhas)
{
    QString texto = linhas.isEmpty() ? QString() : RemoveMarcaBOM(linhas.first());
    for (qsizetype i = 1; i < linhas.size(); ++i)
        texto += linhas[i];
    return texto;
}

// Skips the first six characters of the name: "00012_viewSaldo.sql" gives "viewSaldo". An empty
// result means that the script is not a view and runs as written. The comparison with "view" is
// case-sensitive.
QString NomeVisao(const QString& nomeArquivo)
{
    if (nomeArquivo.mid(6, 4).trimmed() != QLatin1String("view")) return {};
    return nomeArquivo.mid(6).trimmed().remove(QStringLiteral(".sql"));
}

// Compares the last three characters in lower case with terminacao, which must therefore be given
// in lower case and without the dot. Folders with such a name count too.
int ContarArquivosTipo(const QString& pasta, const QString& terminacao)
{
    const QDir d(pasta);
    int n = 0;
    for (const QString& nome : d.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        if (nome.right(3).toLower() == terminacao) ++n;
    return n;
}

// A file that is missing, unreadable or empty counts as 0, because LeLinhasScript reports those
// cases by throwing Erro.
int ContarLinhasArquivo(const QString& arquivo)
{
    try {
        return int(LeLinhasScript(arquivo).size());
    } catch (const Erro&) {
        return 0;
    }
}

// Runs a folder of scripts in one of two ways: for TipoDML each line is a statement of its own,
// otherwise the whole file is one statement. Errors go to avisos and are not thrown, so the caller
// learns of a failure through VerificaScriptsSQL.
void ExecutaScriptsSQL(const QString& pasta, const QString& tipo, const AvisosCriacao& avisos)
{
    ProgressoCriacao& p = progresso(avisos);
    QString arquivoAtual;
    QString ultimaLinha;
    // The folder runs in one transaction (a savepoint within the creation's):
    // one write to disk instead of one per statement. SQLite keeps the
    // transaction past a failed statement, so what ran before an error stays,
    // and is committed, as it would be statement by statement.
    std::optional<Transacao> transacao;
    try {
        if (!QFileInfo(pasta).isDir())
            throw Erro(QStringLiteral("VADU"), 76, QStringLiteral("Caminho não encontrado."));
        // Created after the folder test, so a missing folder leaves it empty and the commit at the
        // end is skipped.
        transacao.emplace(bancoNovo());
        int total = ContarArquivosTipo(pasta, QStringLiteral("sql"));
        p.total(total);
        int contador = 0;
        const bool dml = tipo == TipoDML;
        for (const QString& arquivo : Arquivos::ArquivosDaPasta(pasta)) {
            arquivoAtual = arquivo;
            ultimaLinha.clear();
            const QStringList linhas = LeLinhasScript(arquivo);
            if (dml) {
                // The bar shows the progress through this one file.
                total = int(linhas.size());
                p.total(total);
                for (int i = 0; i < linhas.size(); ++i) {
                    const QString comando = RemoveMarcaBOM(linhas[i]);
                    // Kept before the statement runs, so the error message can show the line that
                    // failed.
                    ultimaLinha = comando;
                    contador = i + 1;
                    // A file of 450 lines reports at 200, 400 and 450. The first line never
                    // reports, so a one-line file leaves the bar where it was.
                    if (i > 0 && (contador % LinhasPorPasso == 0 || contador == linhas.size())) {
                        p.parcial(contador);
                        p.barra(barraDe(contador, total));
                        eventos();
                    }
                    // A blank line is no statement.
                    if (!comando.trimmed().isEmpty()) bancoNovo().executa(comando);
                }
            } else {
                const QString texto = JuntaLinhasDDL(linhas);
                ultimaLinha = linhas.last();
                ++contador;
                p.parcial(contador);
                p.barra(barraDe(contador, total));
                eventos();
                const QString nome = QFileInfo(arquivo).fileName();
                const QString visao = NomeVisao(nome);
                // A view script holds just the SELECT. The view's name comes from the file name
                // and is bracketed, so it may contain spaces.
                if (!visao.isEmpty())
                    bancoNovo().executa(QStringLiteral("CREATE VIEW [") + visao +
                                        QStringLiteral("] AS ") + texto);
                else
                    bancoNovo().executa(texto);
            }
            // Written only after the whole file has run. A failing statement jumps past it, which
            // leaves the file unlogged and makes the later check fail. The key is the first five
            // characters of the file name, such as "00012".
            bancoNovo().executa(
                QStringLiteral("INSERT INTO AuxiliarBanco (versao, tipoSQL, numero) "
                               "VALUES (?, ?, ?)"),
                {QStringLiteral("00001"), tipo, QFileInfo(arquivo).fileName().left(5)});
        }
    } catch (const std::exception& e) {
        // The handler lies outside the loop, so the first error also stops the remaining files of
        // the folder. With no file reached yet, the folder itself is named.
        mostraErroScript(avisos, e, arquivoAtual.isEmpty() ? pasta : arquivoAtual, ultimaLinha);
    }
    if (!transacao) return;
    try {
        transacao->confirma();
    } catch (const std::exception& e) {
        // Nothing of the folder was kept: the check then finds its files unlogged.
        mostraErroScript(avisos, e, pasta, QString());
    }
}

// Looks for the log row of each file by the same five characters that ExecutaScriptsSQL stored,
// and stops at the first one missing. An existing folder without files passes.
bool VerificaScriptsSQL(const QString& pasta, const QString& tipo, const AvisosCriacao& avisos)
{
    ProgressoCriacao& p = progresso(avisos);
    QString arquivoAtual;
    try {
        if (!QFileInfo(pasta).isDir())
            throw Erro(QStringLiteral("VADU"), 76, QStringLiteral("Caminho não encontrado."));
        const int total = ContarArquivosTipo(pasta, QStringLiteral("sql"));
        p.total(total);
        int contador = 1;
        // The logged numbers of the kind, read once when the first file is looked for.
        std::optional<QSet<QString>> registrados;
        for (const QString& arquivo : Arquivos::ArquivosDaPasta(pasta)) {
            arquivoAtual = arquivo;
            if (!registrados) {
                registrados.emplace();
                Consulta c = bancoNovo().consulta(
                    QStringLiteral("SELECT DISTINCT numero FROM AuxiliarBanco WHERE tipoSQL = ?"),
                    {tipo});
                for (; !c.eof(); c.proximo())
                    registrados->insert(c.texto(0));
            }
            if (!registrados->contains(QFileInfo(arquivo).fileName().left(5))) {
                erroCriacao(
                    avisos,
                    QStringLiteral("Houve uma falha na criação dos órgão, um dos arquivos não "
                                   "puderam ser processados. Verifique se foi possui "
                                   "privilégios de administrador no seu computador para "
                                   "realizar esta operação. Arquivo: ") +
                        QFileInfo(arquivo).fileName(),
                    Erro(QStringLiteral("VADU"), 0, QString()));
                // The file is reported here, but what follows from it, removing the folder and
                // ending the program, is left to the caller.
                return false;
            }
            p.parcial(contador);
            p.barra(barraDe(contador, total));
            ++contador;
        }
        return true;
    } catch (const std::exception& e) {
        mostraErroScript(avisos, e, arquivoAtual, QString(),
                         QStringLiteral("Codigo(20220302) - Arquivo:"));
        return false;
    }
}

void Aguarda(double segundos)
{
    Arquivos::Espera(segundos);
}

// Creates the tables that an existing database does not have yet. The scripts run one by one with
// no transaction around them, so tables created before an error are not undone by this function.
// The first error is reported through avisos and ends the loop.
void CriaTabelasFaltantes(const Banco& banco, const QString& pasta, const QString& filtro,
                          const AvisosCriacao& avisos)
{
    QString arquivoAtual;
    QString ultimaLinha;
    try {
        for (const QString& arquivo : Arquivos::ArquivosDaPasta(pasta)) {
            const QString nome = QFileInfo(arquivo).fileName();
            const int pos = nome.indexOf(filtro, 0, Qt::CaseSensitive);
            if (filtro.isEmpty() || pos < 0) continue;
            // The table's name starts where the filter matches: "00012_tabChave.sql" with the
            // filter "tab" gives "tabChave". An empty filter would match every name, so it selects
            // nothing.
            QString tabela = nome.mid(pos);
            tabela.remove(QStringLiteral(".sql"));
            tabela.remove(QStringLiteral(".SQL"));
            if (banco.existeTabela(tabela)) continue;
            arquivoAtual = arquivo;
            const QStringList linhas = LeLinhasScript(arquivo);
            ultimaLinha = linhas.last();
            eventos();
            banco.executa(JuntaLinhasDDL(linhas));
        }
    } catch (const std::exception& e) {
        mostraErroScript(avisos, e, arquivoAtual.isEmpty() ? pasta : arquivoAtual, ultimaLinha);
    }
}

// The failure of a creation's scripts: the message, the folder being built
// removed, the body taken off the run's list (bancoData) when it was listed
// before its database was built, and the end of the program.
static void caminhoDeFalha(const Banco& bancoData, const QString& pasta,
                           const QString& pastaListada, const AvisosCriacao& avisos)
{
    if (avisos.mensagem)
        avisos.mensagem(QStringLiteral("Devido a falha que ocorreu na criação órgão. O Aplicativo "
                                       "será fechado."));
    // Closed before the folder is removed, because Windows does not delete a database file that is
    // still open.
    bancoNovo().fecha();
    Arquivos::RemovePasta(pasta, CaminhoPrograma());
    try {
        // The failed creation of the run's body takes it off the run's own bodies list.
        if (!pastaListada.isEmpty() && bancoData.aberto())
            bancoData.executa(QStringLiteral("DELETE FROM OrgaosCad WHERE Pasta_Dados = ?"),
                              {pastaListada});
    } catch (const Erro& e) {
        erroCriacao(avisos, QStringLiteral("Erro ao remover o órgão da lista."), e);
    }
    EncerraPrograma(1);
}

// Builds the body database in `pasta` (a full path); `pastaDados` is the body's
// data folder name, shown and told to avisos.pastaPronta, and `bancoData` the
// bodies list when the body is already listed on that folder (else null).
static bool estrutura(const QString& pasta, const QString& pastaDados, const Banco* bancoData,
                      const AvisosCriacao& avisos)
{
    const QString pastaCriacao = comBarra(CaminhoPrograma(QStringLiteral("ScriptSQL/CreateTable")));
    const QString pastaInsert = comBarra(CaminhoPrograma(QStringLiteral("ScriptSQL/Insert")));
    // Drops the database of an earlier creation before the shared object takes the new one.
    bancoNovo().fecha();
    bancoNovo() = Banco::abre(QDir(pasta).filePath(NomeBancoPadrao));
    // The creation is written to disk once, when it is complete; each script
    // folder is a savepoint inside it. A failed creation is removed anyway.
    Transacao transacao(bancoNovo());
    // The log table has to exist before the first script runs, since each finished file inserts a
    // row into it.
    bancoNovo().executa(DDLAuxiliarBanco);
    ProgressoCriacao& p = progresso(avisos);
    p.mostraQuadro();
    p.status(QStringLiteral("Estruturando o Banco de Dados..."));
    // Tables come before the inserts that fill them. Neither call reports failure by itself, so
    // both kinds are checked further down, before anything is committed.
    ExecutaScriptsSQL(pastaCriacao, TipoDDL, avisos);
    p.status(QStringLiteral("Carregando o Banco de Dados..."));
    ExecutaScriptsSQL(pastaInsert, TipoDML, avisos);
    p.status(QStringLiteral("Analisando o Banco de Dados..."));
    if (!VerificaScriptsSQL(pastaCriacao, TipoDDL, avisos) ||
        !VerificaScriptsSQL(pastaInsert, TipoDML, avisos)) {
        // Without a bodies list an empty folder name is passed along, which makes the failure path
        // skip the deletion from OrgaosCad.
        caminhoDeFalha(bancoData ? *bancoData : Banco(), pasta, bancoData ? pastaDados : QString(),
                       avisos);
        return false;
    }
    // The administrators' group and the first user, so that somebody can log in.
    if (bancoNovo().existeTabela(QStringLiteral("tabUsuarios"))) {
        // Still inside the creation's transaction, so the first user is committed together with
        // the tables or not at all.
        const ResultadoAdministrador r = CriaAdministrador(bancoNovo());
        if (avisos.administrador) avisos.administrador(r);
    }
    transacao.confirma();
    p.status(QStringLiteral("Órgão ") + pastaDados.trimmed() + QStringLiteral(" Concluído."));
    if (!avisos.importacao && avisos.pastaPronta) avisos.pastaPronta(pastaDados);
    return true;
}

bool EstruturaBancoOrgao(const Banco& bancoData, const QString& pastaDados,
                         const AvisosCriacao& avisos)
{
    // For a body already listed on this folder: the list is passed along so that a failure can
    // take the entry out again.
    return estrutura(CaminhoPrograma(pastaDados), pastaDados, &bancoData, avisos);
}

bool EstruturaBancoOrgao(const QString& pasta, const QString& pastaDados,
                         const AvisosCriacao& avisos)
{
    // For building in a folder whose name differs from the body's own, as MontaOrgao does with its
    // temporary folder. No list is touched.
    return estrutura(CaminhoPrograma(pasta), pastaDados, nullptr, avisos);
}

void IniciaAtualizador()
{
#ifdef Q_OS_WIN
    const QString programa = CaminhoPrograma(QStringLiteral("update.exe"));
#else
    const QString programa = CaminhoPrograma(QStringLiteral("update"));
#endif
    if (!QFileInfo(programa).isExecutable())
        throw Erro(
            QStringLiteral("VADU"), 53,
            QStringLiteral("Arquivo não encontrado: %1").arg(QDir::toNativeSeparators(programa)));
    // The updater runs as a separate process with the program folder as its working directory.
    // This only confirms that it started, not that it finished.
    if (!QProcess::startDetached(programa, {}, CaminhoPrograma()))
        throw Erro(
            QStringLiteral("VADU"), 0,
            QStringLiteral("Não foi possível iniciar %1").arg(QDir::toNativeSeparators(programa)));
}

void ConcluiCriacao(const AvisosCriacao& avisos)
{
    // The database is complete; without the updater in the program folder the
    // body still works, and the user is told that it was not upgraded.
    if (QFileInfo(CaminhoAtualizador()).isExecutable()) {
        // Throws when the start fails, and then neither the wait nor the refresh of the list below
        // takes place.
        IniciaAtualizador();
        Aguarda(5);
    } else if (avisos.alerta) {
        avisos.alerta(MensagemAtualizadorAusente());
    }
    if (g_atualizaLista)
        g_atualizaLista(QStringLiteral("frmOrgaos"));
    else if (avisos.mensagem)
        avisos.mensagem(QStringLiteral("A lista de órgãos publicada não pôde ser atualizada: "
                                       "a atualização da lista ainda não está disponível."));
}

bool CriaBancoOrgao(const Banco& bancoData, const QString& pastaDados, const AvisosCriacao& avisos)
{
    // The closing steps run only for a complete database, as the updater is started from them.
    if (!EstruturaBancoOrgao(bancoData, pastaDados, avisos)) return false;
    ConcluiCriacao(avisos);
    return true;
}

// Fills each table only when it has no row at all, so running it again on a configured database
// changes nothing. Both tables are committed together.
void ConfiguracaoInicial(const Banco& banco, const QString& codigo)
{
    Transacao t(banco);
    if (banco.escalar(QStringLiteral("SELECT count(*) FROM tabChave")).toLongLong() == 0)
        banco.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, "
                                     "VersaoAtualAplicativo, RevisaoAtual, backup) "
                                     "VALUES (?, '1.0', ?, 1)"),
                      {codigo, VersaoPrograma()});
    if (banco.escalar(QStringLiteral("SELECT count(*) FROM tabControleMovimento")).toLongLong() ==
        0)
        banco.executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, "
                                     "DataAbertura, Situacao) VALUES (?, ?, 'ABERTO')"),
                      {QString::number(AnoExercicio) + QStringLiteral("01"),
                       TextoDataBanco(QDate::currentDate())});
    t.confirma();
}

namespace {

Erro erroPasta(const QString& texto)
{
    return Erro(QStringLiteral("VADU"), 75, texto);
}

// Turns a failed rename into an exception, so that MontaOrgao's handlers can undo the step.
void renomeia(const QString& de, const QString& para)
{
    if (!Arquivos::Renomeia(de, para))
        throw erroPasta(QStringLiteral("Não foi possível renomear %1 para %2.")
                            .arg(QDir::toNativeSeparators(de), QDir::toNativeSeparators(para)));
}

// The body's row of OrgaosCad: one per code, on this folder.
void registra(const Banco& data, const QString& codigo, const QString& pastaDados)
{
    // The delete and the insert share a transaction, so an error between them cannot leave the
    // code without its row. A code listed on another folder moves to this one.
    Transacao t(data);
    data.executa(QStringLiteral("DELETE FROM OrgaosCad WHERE Codigo_Lrf = ?"), {codigo});
    data.executa(QStringLiteral("INSERT INTO OrgaosCad (Codigo_Lrf, Pasta_Dados) VALUES (?, ?)"),
                 {codigo, pastaDados});
    t.confirma();
}

// Nothing of the step holds the new database when its folder is renamed.
void fechaBancosDaMontagem()
{
    // An open file inside the folder would make the rename fail on Windows, so both databases are
    // closed first.
    bancoNovo().fecha();
    BancoDestino().fecha();
}

void escrevePendente(const QString& pasta, const QString& codigo)
{
    QFile f(QDir(pasta).filePath(MontagemOrgao::ArquivoPendente));
    // The flush forces the text out here, so a full disk shows up as an error now. An empty code
    // writes zero bytes, which does not count as a failure.
    if (!f.open(QIODevice::WriteOnly) || f.write(codigo.trimmed().toUtf8()) < 0 || !f.flush())
        throw erroPasta(QStringLiteral("Não foi possível escrever na pasta %1.")
                            .arg(QDir::toNativeSeparators(pasta)));
}

// What a step cut off left under that name goes (the next start removes it too).
bool removeSobra(const QString& pasta)
{
    return !QFileInfo::exists(pasta) || Arquivos::RemovePasta(pasta, CaminhoPrograma());
}

// Whether the folder holds nothing at all (no file, no folder).
bool pastaVazia(const QString& pasta)
{
    // Hidden and system entries are included, so a folder that merely looks empty is not taken for
    // one.
    return QDir(pasta).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                               QDir::System);
}

} // namespace

// Puts a body in place so that an error during assembly leaves the target folder as it was.
// Returns Completado when an existing database was completed, Montado for a new folder and Falhou
// when novo.completa refuses; other failures are thrown. novo.completa must be set, while
// criaBanco and conclui are optional and fall back to the standard steps.
ResultadoMontagem MontaOrgao(const Banco& bancoData, const NovoOrgao& novo,
                             const AvisosCriacao& avisos, MontagemOrgao::Situacao* encontrada)
{
    using MontagemOrgao::Situacao;
    const QString pasta = novo.pastaDados.trimmed();
    const QString destino = CaminhoPrograma(pasta);
    const QString banco = QDir(destino).filePath(NomeBancoPadrao);
    const QFileInfo info(destino);
    if (info.exists() && !info.isDir())
        throw erroPasta(QStringLiteral("Já existe um arquivo com o nome da pasta do órgão: %1.")
                            .arg(QDir::toNativeSeparators(destino)));
    const bool existia = info.isDir();
    QString detalhe;
    // An existing but empty folder is treated as absent, while existia stays true, so that folder
    // is still set apart before the rename.
    const Situacao situacao = !existia || pastaVazia(destino)
                                  ? Situacao::Ausente
                                  : MontagemOrgao::SituacaoDoBanco(banco, &detalhe);
    // Stored before any of the exceptions below, so the caller can see what was found even when
    // the call throws.
    if (encontrada) *encontrada = situacao;

    // A database that cannot be read or is incomplete is never overwritten: the user has to move
    // it away or restore it first.
    if (existia && (situacao == Situacao::Ilegivel || situacao == Situacao::Incompleto))
        throw erroPasta(QStringLiteral("A pasta %1 já existe e %2. Nada foi alterado: mova a "
                                       "pasta para fora da pasta do VADU (ou restaure nela um "
                                       "backup do órgão) e tente de novo.")
                            .arg(QDir::toNativeSeparators(destino),
                                 MontagemOrgao::TextoSituacao(situacao, detalhe)));

    if (existia && situacao != Situacao::Ausente && situacao != Situacao::Vazio) {
        // A body's database is there: what it lacks is written into it, and the
        // body is listed once that is done.
        if (!novo.completa(banco)) return ResultadoMontagem::Falhou;
        fechaBancosDaMontagem();
        registra(bancoData, novo.codigo, novo.pastaDados);
        return ResultadoMontagem::Completado;
    }

    const QString montagem = MontagemOrgao::PastaMontagem(pasta);
    const QString descarte = MontagemOrgao::PastaDescarte(pasta);
    const QString relativa = pasta + MontagemOrgao::SufixoMontagem;
    // Leftovers of an interrupted run are cleared first, because mkdir fails when the folder
    // already exists.
    if (!removeSobra(montagem) || !QDir().mkdir(montagem))
        throw erroPasta(QStringLiteral("Não foi possível criar a pasta %1.")
                            .arg(QDir::toNativeSeparators(montagem)));
    try {
        // Written before anything else, so that an assembly cut off at any later point carries the
        // marker.
        escrevePendente(montagem, novo.codigo);
        if (!Arquivos::CopiaPasta(CaminhoPrograma(QStringLiteral("data")), montagem))
            throw erroPasta(QStringLiteral("Não foi possível copiar a pasta modelo para %1.")
                                .arg(QDir::toNativeSeparators(montagem)));
        // Builds under the temporary name, but passes the body's real folder name for the
        // messages.
        const bool criado = novo.criaBanco ? novo.criaBanco(relativa)
                                           : EstruturaBancoOrgao(relativa, novo.pastaDados, avisos);
        if (!criado)
            throw Erro(QStringLiteral("VADU"), 0,
                       QStringLiteral("O banco de dados do órgão não pôde ser criado."));
        // A refusal is not an exception: the temporary folder is discarded and the target has not
        // been touched yet.
        if (!novo.completa(QDir(montagem).filePath(NomeBancoPadrao))) {
            fechaBancosDaMontagem();
            Arquivos::RemovePasta(montagem, CaminhoPrograma());
            return ResultadoMontagem::Falhou;
        }
        fechaBancosDaMontagem();
        // A folder that held no body gives way: set apart, removed at the end.
        if (existia) {
            if (!removeSobra(descarte))
                throw erroPasta(QStringLiteral("Não foi possível remover a pasta %1.")
                                    .arg(QDir::toNativeSeparators(descarte)));
            // The target name has to be free before the new folder can take it. The old one is
            // only renamed, so it can still come back.
            renomeia(destino, descarte);
        }
        try {
            renomeia(montagem, destino);
        } catch (...) {
            // Puts the old folder back under its name before the error goes on to the outer
            // handler, which discards the assembly.
            if (existia) Arquivos::Renomeia(descarte, destino);
            throw;
        }
    } catch (...) {
        fechaBancosDaMontagem();
        Arquivos::RemovePasta(montagem, CaminhoPrograma());
        throw;
    }
    // In place and whole: listing it is the step's last write.
    try {
        registra(bancoData, novo.codigo, novo.pastaDados);
    } catch (...) {
        // Without its row the body would be in place but unlisted, so the new folder is removed
        // and the earlier one returns.
        Arquivos::RemovePasta(destino, CaminhoPrograma());
        if (existia) Arquivos::Renomeia(descarte, destino);
        throw;
    }
    // The marker came along with the rename. It goes only after the listing, so a stop between the
    // two still leaves the folder marked as pending.
    Arquivos::Remove(QDir(destino).filePath(MontagemOrgao::ArquivoPendente));
    if (existia) Arquivos::RemovePasta(descarte, CaminhoPrograma());
    // The caller's own closing step replaces the standard one, so with conclui set this function
    // neither starts the updater nor refreshes the list.
    if (novo.conclui)
        novo.conclui();
    else
        ConcluiCriacao(avisos);
    return ResultadoMontagem::Montado;
}

} // namespace Orgaos

namespace Orgaos {
// Runs a file with one statement per line, skipping blank lines. Unlike ExecutaScriptsSQL it lets
// errors reach the caller, and the commit is reached only when every line has succeeded.
void ExecutaArquivoLinhas(const Banco& banco, const QString& arquivo)
{
    Transacao t(banco);
    for (const QString& linha : LeLinhasScript(arquivo)) {
        const QString comando = RemoveMarcaBOM(linha);
        if (!comando.trimmed().isEmpty()) banco.executa(comando);
    }
    t.confirma();
}
} // namespace Orgaos
