#include "LeituraJet.h"

#include "Ponteiro.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <optional>
#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

namespace {

QString nativo(const QString& caminho)
{
    return QDir::toNativeSeparators(caminho);
}

struct Configuracao
{
    QMutex trava;
    QString pasta;
    QString programa;
    LeituraJet::Limites limites;
};

Configuracao& configuracao()
{
    static Configuracao c;
    return c;
}

// A copy's name: the process that made it, so that a later start tells the copies
// of a run that died from those still in use.
const QString Prefixo = QStringLiteral("vadu-anterior-");
const QRegularExpression& nomeDeCopia()
{
    static const QRegularExpression r(QStringLiteral("^vadu-anterior-(\\d+)-[^/\\\\]*$"));
    return r;
}

bool processoVivo(qint64 processo)
{
#ifdef Q_OS_UNIX
    return ::kill(pid_t(processo), 0) == 0 || errno == EPERM;
#else
    Q_UNUSED(processo);
    return false;
#endif
}

ErroJet interrompida(const QString& arquivo, const QString& motivo)
{
    return ErroJet(QStringLiteral("O banco de dados '%1' está danificado e não pode ser lido (%2). "
                                  "Repare o arquivo na instalação anterior e tente novamente.")
                       .arg(nativo(arquivo), motivo));
}

// Waits for the reader with the window's events running (painting, timers), none
// of the user's; on a thread of its own, or with no application, it just waits.
bool espera(QProcess& leitor, int milissegundos)
{
    if (!QCoreApplication::instance() ||
        QThread::currentThread() != QCoreApplication::instance()->thread())
        return leitor.waitForFinished(milissegundos);
    QEventLoop laco;
    QTimer limite;
    limite.setSingleShot(true);
    bool estourou = false;
    QObject::connect(&limite, &QTimer::timeout, &laco, [&] {
        estourou = true;
        laco.quit();
    });
    QObject::connect(&leitor, &QProcess::finished, &laco, &QEventLoop::quit);
    QObject::connect(&leitor, &QProcess::errorOccurred, &laco, [&](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart || e == QProcess::Crashed) laco.quit();
    });
    limite.start(milissegundos);
    if (leitor.state() != QProcess::NotRunning) laco.exec(QEventLoop::ExcludeUserInputEvents);
    return !estourou && leitor.state() == QProcess::NotRunning;
}

void define(QString Configuracao::*campo, const QString& valor)
{
    QMutexLocker l(&configuracao().trava);
    configuracao().*campo = valor;
}

// What was set, or else the file of that name beside the program.
QString definido(QString Configuracao::*campo, const QString& padrao)
{
    QMutexLocker l(&configuracao().trava);
    if (!(configuracao().*campo).isEmpty()) return configuracao().*campo;
    return QDir(QCoreApplication::applicationDirPath()).filePath(padrao);
}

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

void DefinePasta(const QString& pasta)
{
    define(&Configuracao::pasta, pasta);
}

QString Pasta()
{
    return definido(&Configuracao::pasta, QStringLiteral("Temporarios"));
}

void LimpaPasta()
{
    const QDir pasta(Pasta());
    const qint64 proprio = QCoreApplication::applicationPid();
    for (const QString& nome : pasta.entryList({Prefixo + QLatin1Char('*')}, QDir::Files)) {
        const QRegularExpressionMatch m = nomeDeCopia().match(nome);
        if (!m.hasMatch()) continue;
        const qint64 processo = m.captured(1).toLongLong();
        if (processo == proprio || processoVivo(processo)) continue;
        QFile::remove(pasta.filePath(nome));
    }
}

void DefinePrograma(const QString& caminho)
{
    define(&Configuracao::programa, caminho);
}

QString Programa()
{
#ifdef Q_OS_WIN
    return definido(&Configuracao::programa, QStringLiteral("leitor-jet.exe"));
#else
    return definido(&Configuracao::programa, QStringLiteral("leitor-jet"));
#endif
}

void DefineLimites(Limites limites)
{
    QMutexLocker l(&configuracao().trava);
    configuracao().limites = limites;
}

QString CopiaTemporaria(const QString& arquivo, const QStringList& tabelas)
{
    Limites limites;
    {
        QMutexLocker l(&configuracao().trava);
        limites = configuracao().limites;
    }
    const qint64 megabytes = QFileInfo(arquivo).size() >> 20;
    const int segundos = limites.segundos > 0 ? limites.segundos : int(60 + megabytes);
    const qint64 memoria = limites.megabytes > 0 ? limites.megabytes : 1024 + 2 * megabytes;

    const QString pasta = Pasta();
    QDir().mkpath(pasta);
    QTemporaryFile temporario(
        QDir(pasta).filePath(Prefixo + QString::number(QCoreApplication::applicationPid()) +
                             QStringLiteral("-XXXXXX.db")));
    temporario.setAutoRemove(false);
    if (!temporario.open())
        throw ErroJet(
            QStringLiteral("Não foi possível criar a cópia de leitura do banco de dados '%1': %2")
                .arg(nativo(arquivo), temporario.errorString()));
    const QString nome = temporario.fileName();
    temporario.close();

    // The hourglass is the window's, shown from its thread only.
    std::optional<Ampulheta> ampulheta;
    if (QCoreApplication::instance() &&
        QThread::currentThread() == QCoreApplication::instance()->thread())
        ampulheta.emplace();
    QProcess leitor;
    // libmdb tells of what it cannot read on its error output, which nobody reads.
    leitor.setStandardErrorFile(QProcess::nullDevice());
    leitor.setStandardInputFile(QProcess::nullDevice());
    // The reader checks that this process is still its parent once it has set
    // its signal to die with it.
    QStringList argumentos{QStringLiteral("--memoria=%1").arg(memoria),
                           QStringLiteral("--tempo=%1").arg(segundos),
                           QStringLiteral("--pai=%1").arg(QCoreApplication::applicationPid()),
                           QStringLiteral("--"),
                           arquivo,
                           nome};
    argumentos << tabelas;
    leitor.start(Programa(), argumentos, QIODevice::ReadOnly);
    const bool terminou = espera(leitor, segundos * 1000);
    if (!terminou && leitor.state() != QProcess::NotRunning) {
        leitor.kill();
        leitor.waitForFinished(-1);
    }
    const QString saida = QString::fromUtf8(leitor.readAllStandardOutput());
    const bool iniciou = leitor.error() != QProcess::FailedToStart;
    if (terminou && leitor.exitStatus() == QProcess::NormalExit && leitor.exitCode() == 0)
        return nome;
    QFile::remove(nome);
    if (!iniciou)
        throw ErroJet(QStringLiteral("O programa de leitura dos bancos de dados do ano anterior "
                                     "('%1') não pôde ser iniciado: %2")
                          .arg(nativo(Programa()), leitor.errorString()));
    if (terminou && leitor.exitStatus() == QProcess::NormalExit && leitor.exitCode() == 2 &&
        !saida.isEmpty())
        throw ErroJet(saida);
    if (!terminou)
        throw interrompida(arquivo,
                           QStringLiteral("a leitura não terminou em %1 segundos").arg(segundos));
    throw interrompida(arquivo, QStringLiteral("a leitura parou no meio"));
}

} // namespace LeituraJet
