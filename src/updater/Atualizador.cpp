/*
 * Upgrades the databases of the bodies registered in a program folder, keeping a log and reporting
 * progress. Atualizador takes two locks in turn, the updater's own and then the program's, and
 * waits on a timer while the second is held elsewhere. With both in hand it calls
 * ExecutaAtualizacao, which reads the list of bodies, builds one reference database in a temporary
 * folder and brings each body up to it. A body that fails is counted and the next one follows,
 * while an Erro before the bodies are reached ends the run. The work runs on the caller's thread
 * and pumps events between steps.
 */
#include "Atualizador.h"

#include "AtualizaBancoOrgao.h"
#include "BancoReferencia.h"
#include "platform/Arquivos.h"
#include "platform/Banco.h"
#include "platform/Erro.h"
#include "platform/InstanciaUnica.h"
#include "shell/CopiaArquivos.h"
#include "shell/Programa.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const QString TituloErro = QStringLiteral("Erro");
const QString TituloErroOrgao = QStringLiteral("Erro Zorezoru Dados");

// Keeps the window alive during the long synchronous run. Any slot may run from here, including
// Atualizador's own inicia and cancela, which is why those two test m_executando.
void eventos()
{
    QCoreApplication::processEvents();
}

// Written line by line, so that what was done stays told if the run is cut short.
class Log
{
public:
    explicit Log(const QString& pasta) : m_arquivo(ArquivoLogAtualizacao(pasta)) {}
    void linha(const QString& texto)
    {
        // Opened and closed for each line, which puts the text in the file at once. A log that
        // cannot be opened is passed over without stopping the upgrade.
        QFile f(m_arquivo);
        if (f.open(QIODevice::Append | QIODevice::Text))
            f.write((texto + QLatin1Char('\n')).toUtf8());
    }

private:
    QString m_arquivo;
};

// For failures that end the whole run. The text is number and description, as in "53 - Arquivo não
// encontrado: ...", and goes to the log even when no aviso was given.
void falhaGeral(Log& log, const Erro& e, const AvisoAtualizacao& aviso)
{
    const QString texto = QStringLiteral("%1 - %2").arg(e.numero()).arg(e.descricao());
    log.linha(QStringLiteral("Atualização interrompida: ") + texto);
    if (aviso) aviso(texto, TituloErro);
}

// One row of the list of bodies, trimmed; pasta is resolved against the program folder.
struct OrgaoCadastrado
{
    QString codigo, pasta;
};

QList<OrgaoCadastrado> orgaosCadastrados(const QString& pastaPrograma)
{
    const QString arquivo = QDir(pastaPrograma).filePath(NomeBancoData);
    // Opening would create a missing file.
    if (!QFileInfo(arquivo).isFile())
        throw Erro(
            QStringLiteral("Atualização"), 53,
            QStringLiteral("Arquivo não encontrado: %1").arg(QDir::toNativeSeparators(arquivo)));
    Banco lista = Banco::abre(arquivo);
    // The whole list is read into memory and the database closed before any body is touched.
    QList<OrgaoCadastrado> r;
    for (Consulta c =
             lista.consulta(QStringLiteral("SELECT Codigo_Lrf, Pasta_Dados FROM OrgaosCad"));
         !c.eof(); c.proximo())
        r << OrgaoCadastrado{c.texto(0).trimmed(), c.texto(1).trimmed()};
    lista.fecha();
    return r;
}

// The body's upgrade, reported in the log and, on failure, in a box.
bool atualizaOrgao(const QString& pastaPrograma, const OrgaoCadastrado& o,
                   const QString& referencia, Log& log, const AvisoAtualizacao& aviso)
{
    const QDir programa(pastaPrograma);
    // filePath returns an absolute pasta unchanged and keeps ".." parts, so the result may lie
    // anywhere until the test below has passed.
    const QString pasta = programa.filePath(o.pasta);
    const QString nome =
        o.codigo.isEmpty() ? o.pasta : o.codigo + QStringLiteral(" (") + o.pasta + QLatin1Char(')');
    ResultadoOrgao r;
    // The body's folder must be strictly inside the program folder. An empty pasta, or one such as
    // "x/.." that cleans to the program folder itself, would aim the template copy and the upgrade
    // at the program's own files.
    if (o.pasta.isEmpty() || !Arquivos::DentroDe(pasta, pastaPrograma) ||
        QDir::cleanPath(pasta) == QDir::cleanPath(pastaPrograma)) {
        r.ok = false;
        r.etapa = QStringLiteral("Pasta do órgão");
        r.erro = QStringLiteral("76 - A pasta do órgão não fica dentro da pasta do programa.");
    } else if (!QFileInfo(pasta).isDir()) {
        r.ok = false;
        r.etapa = QStringLiteral("Pasta do órgão");
        r.erro =
            QStringLiteral("76 - Pasta não encontrada: %1").arg(QDir::toNativeSeparators(pasta));
    } else {
        // The current report templates replace the body's; a failed copy says so
        // and the upgrade goes on.
        const QString modelos = programa.filePath(QStringLiteral("Relatorios"));
        // The copy comes before the database upgrade and is not undone if that fails; the promise
        // that all stayed as it was covers just the database. Without a Relatorios folder nothing
        // is copied and no notice is given.
        if (QFileInfo(modelos).isDir() &&
            !TentaCopiaArquivos(modelos + QStringLiteral("/*.*"), pasta) && aviso)
            aviso(TextoFalhaCopia, TituloFalhaCopia);
        r = AtualizaBancoOrgao(QDir(pasta).filePath(NomeBancoPadrao), referencia, pastaPrograma,
                               eventos);
    }
    // Both the folder errors above and a failed upgrade arrive here, so each names its step and is
    // logged before the box is shown.
    if (!r.ok) {
        log.linha(
            QStringLiteral("Órgão %1: FALHOU na etapa \"%2\": %3. O banco de dados do órgão ficou "
                           "como estava.")
                .arg(nome, r.etapa, r.erro));
        if (aviso)
            aviso(r.erro + QStringLiteral("\r\rÓrgão: ") + nome + QStringLiteral("\rEtapa: ") +
                      r.etapa +
                      QStringLiteral(
                          "\r\rO banco de dados deste órgão ficou como estava. Os demais órgãos "
                          "são atualizados."),
                  TituloErroOrgao);
        return false;
    }
    // An empty feitos means the body needed no change. Notes are logged in either case, as they
    // tell what was kept on purpose.
    log.linha(QStringLiteral("Órgão %1: ").arg(nome) +
              (r.feitos.isEmpty()
                   ? QStringLiteral("já estava atualizado.")
                   : QStringLiteral("atualizado (%1 alteração(ões)).").arg(r.feitos.size())));
    for (const QString& f : r.feitos)
        log.linha(QStringLiteral("    ") + f);
    for (const QString& n : r.notas)
        log.linha(QStringLiteral("    Mantido: ") + n);
    return true;
}

} // namespace

QString ArquivoLogAtualizacao(const QString& pastaPrograma)
{
    return QDir(pastaPrograma).filePath(QStringLiteral("Atualizacao.log"));
}

QString ProgramaPrincipal(const QString& pastaPrograma)
{
#ifdef Q_OS_WIN
    const QString programa = QDir(pastaPrograma).filePath(QStringLiteral("vadu.exe"));
#else
    const QString programa = QDir(pastaPrograma).filePath(QStringLiteral("vadu"));
#endif
    // Empty when the program is missing or cannot be executed; IniciaProgramaPrincipal relies on
    // that to answer false.
    return QFileInfo(programa).isExecutable() ? programa : QString();
}

// An interrupted run takes precedence over the count of failed bodies, which may be incomplete
// then.
QString PerguntaReinicio(const ResumoAtualizacao& resumo, bool interrompida)
{
    QString feito;
    if (interrompida)
        feito = QStringLiteral("A atualização do VADU 2016 foi interrompida.");
    else if (resumo.falhas > 0)
        feito = QStringLiteral("A atualização do VADU 2016 terminou, com falha em %1 órgão(s): os "
                               "bancos desses órgãos ficaram como estavam.")
                    .arg(resumo.falhas);
    else
        feito = QStringLiteral("A atualização do VADU 2016 terminou.");
    return feito + QStringLiteral("\r\rDeseja abrir o VADU 2016 agora?");
}

bool IniciaProgramaPrincipal(const QString& pastaPrograma)
{
    const QString programa = ProgramaPrincipal(pastaPrograma);
    // Detached, so the program outlives the updater; the program folder becomes its working
    // directory. True means the process was started, not that it went on to open well.
    return !programa.isEmpty() && QProcess::startDetached(programa, {}, pastaPrograma);
}

// Answers true when the folder is gone at the end, including when it was not there to begin with,
// and false when it is not strictly inside dentroDe or something could not be removed.
bool ApagaPasta(const QString& pasta, const QString& dentroDe)
{
    // Tested before anything is changed, since both the permissions and the removal reach the
    // whole tree. The second test keeps dentroDe itself from being deleted.
    if (!Arquivos::DentroDe(pasta, dentroDe) || QDir::cleanPath(pasta) == QDir::cleanPath(dentroDe))
        return false;
    if (!QFileInfo(pasta).isDir()) return true;
    // Read-only entries and folders are made writable first; links are not followed.
    QFile::setPermissions(pasta, QFile::permissions(pasta) | QFile::WriteOwner | QFile::ReadOwner |
                                     QFile::ExeOwner);
    // Built after the top folder's permissions are set, because listing the folder needs them.
    // Hidden and system entries are included, as they too would hold up the removal.
    QDirIterator it(pasta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString e = it.next();
        const QFileInfo fi(e);
        // Setting permissions on a link would change its target, which may lie outside the folder.
        if (fi.isSymLink()) continue;
        // Rights are added to those already there. Folders also get the execute right, without
        // which their contents cannot be reached on Unix systems.
        QFile::setPermissions(e, fi.permissions() | QFile::WriteOwner | QFile::ReadOwner |
                                     (fi.isDir() ? QFile::ExeOwner : QFile::Permissions()));
    }
    return QDir(pasta).removeRecursively();
}

ResumoAtualizacao ExecutaAtualizacao(const QString& pastaPrograma,
                                     const ProgressoAtualizacao& progresso,
                                     const AvisoAtualizacao& aviso)
{
    ResumoAtualizacao resumo;
    Log log(pastaPrograma);
    log.linha(QStringLiteral("==== Atualização do VADU %1 (versão %2) em %3 ====")
                  .arg(AnoExercicio)
                  .arg(VersaoPrograma(), QDateTime::currentDateTime().toString(
                                             QStringLiteral("dd/MM/yyyy HH:mm:ss"))));
    QList<OrgaoCadastrado> orgaos;
    // Removed with its contents when this function returns, so the reference database lasts as
    // long as the loop over the bodies and no longer.
    QTemporaryDir temporaria;
    QString referencia;
    try {
        orgaos = orgaosCadastrados(pastaPrograma);
        // With no bodies registered, no reference is built and Layouts is left alone; the log
        // still gets its closing line with zeros.
        if (!orgaos.isEmpty()) {
            if (!temporaria.isValid())
                throw Erro(QStringLiteral("Atualização"), 75,
                           QStringLiteral("Não foi possível criar uma pasta temporária."));
            if (progresso) progresso(TextoAtualizandoBanco, 0, int(orgaos.size()));
            eventos();
            referencia = temporaria.filePath(QStringLiteral("referencia.db"));
            // Closed at once: each body's upgrade attaches the file by its path instead of sharing
            // this connection.
            CriaBancoReferencia(pastaPrograma, referencia).fecha();
        }
    } catch (const Erro& e) {
        resumo.erroGeral = true;
        falhaGeral(log, e, aviso);
        return resumo;
    }
    resumo.orgaos = int(orgaos.size());
    if (!orgaos.isEmpty()) {
        const QString layouts = QDir(pastaPrograma).filePath(QStringLiteral("Layouts"));
        if (QFileInfo(layouts).isDir()) {
            // Reached after the list and the reference have succeeded, so an early failure leaves
            // Layouts in place. A partial removal is just logged and does not count as a failure.
            if (ApagaPasta(layouts, pastaPrograma))
                log.linha(QStringLiteral("Pasta Layouts removida."));
            else
                log.linha(QStringLiteral("A pasta Layouts não pôde ser removida por inteiro."));
        }
    }
    for (int i = 0; i < orgaos.size(); ++i) {
        // Reports bodies finished, not the one starting: with three bodies the calls in the loop
        // give 0, 1 and 2 of 3, and the call after it gives 3 of 3. With no bodies the total is 0,
        // which the receiver must not divide by.
        if (progresso) progresso(TextoAtualizandoBanco, i, int(orgaos.size()));
        eventos();
        if (!atualizaOrgao(pastaPrograma, orgaos[i], referencia, log, aviso)) ++resumo.falhas;
    }
    if (progresso) progresso(TextoAtualizandoBanco, int(orgaos.size()), int(orgaos.size()));
    log.linha(
        QStringLiteral("Fim: %1 órgão(s), %2 com falha.").arg(resumo.orgaos).arg(resumo.falhas));
    return resumo;
}

Atualizador::Atualizador(QString pastaPrograma, QObject* parent)
    : QObject(parent), m_pasta(std::move(pastaPrograma))
{
}

// Defined here, where InstanciaUnica is a complete type, as deleting the locks through unique_ptr
// requires.
Atualizador::~Atualizador() = default;

void Atualizador::inicia()
{
    // The updater's lock stays set while waiting for the program, so a second call then does
    // nothing. A cancelled object does not start again, as nothing here resets m_cancelado.
    if (m_cancelado || m_executando || m_travaAtualizador) return;
    m_travaAtualizador = std::make_unique<InstanciaUnica>(m_pasta, QStringLiteral("update"));
    if (!m_travaAtualizador->obtida()) {
        m_travaAtualizador.reset();
        // 2 means that no upgrade was run: here another updater holds the folder, in cancela the
        // user gave up.
        Q_EMIT terminou(2);
        return;
    }
    tentaTravar();
}

// Tries once for the program's lock and, if it is taken, arms the timer to call this again. The
// updater's own lock is kept throughout the wait.
void Atualizador::tentaTravar()
{
    m_travaPrograma = std::make_unique<InstanciaUnica>(m_pasta);
    if (!m_travaPrograma->obtida()) {
        m_travaPrograma.reset();
        // The notice is sent on the first failed try, not on each repetition.
        if (!m_avisou) {
            m_avisou = true;
            Q_EMIT aguardandoPrograma();
        }
        if (!m_espera) {
            m_espera = new QTimer(this);
            // Single shot and started again after each failed try, so no attempt can fall into a
            // run already under way.
            m_espera->setSingleShot(true);
            m_espera->setInterval(IntervaloEsperaMs);
            connect(m_espera, &QTimer::timeout, this, &Atualizador::tentaTravar);
        }
        m_espera->start();
        return;
    }
    // Set before the run because its event pumping can deliver a call to cancela, which must be
    // refused while databases are being changed.
    m_executando = true;
    m_resumo = ExecutaAtualizacao(
        m_pasta,
        [this](const QString& texto, int feito, int total) {
            Q_EMIT progresso(texto, feito, total);
        },
        [this](const QString& texto, const QString& titulo) { Q_EMIT falha(texto, titulo); });
    m_executando = false;
    // Both locks are released before terminou, so that a receiver which opens the main program
    // from that signal finds the folder free.
    m_travaPrograma.reset();
    m_travaAtualizador.reset();
    // 1 stands for a run ended by a general error. Failed bodies alone still give 0; their number
    // is in m_resumo.
    Q_EMIT terminou(m_resumo.erroGeral ? 1 : 0);
}

bool Atualizador::cancela()
{
    // An upgrade under way is not cut short; the caller learns from false that it has to wait for
    // terminou.
    if (m_executando) return false;
    m_cancelado = true;
    // The timer must be stopped, or its next timeout would try for the lock again and start the
    // upgrade after the cancellation.
    if (m_espera) m_espera->stop();
    m_travaPrograma.reset();
    m_travaAtualizador.reset();
    Q_EMIT terminou(2);
    return true;
}
