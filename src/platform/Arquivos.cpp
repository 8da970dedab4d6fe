#include "Arquivos.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include "Erro.h"

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

#include <filesystem>
#include <system_error>

namespace Arquivos {

static ObservadorPassos& observador()
{
    static ObservadorPassos o;
    return o;
}

ObservadorPassos InstalaObservadorPassos(ObservadorPassos novo)
{
    ObservadorPassos anterior = std::move(observador());
    observador() = std::move(novo);
    return anterior;
}

static bool passo(const QString& texto)
{
    return !observador() || observador()(texto);
}

static std::filesystem::path caminhoNativo(const QString& caminho)
{
    return std::filesystem::path(QDir::toNativeSeparators(caminho).toStdU16String());
}

bool Renomeia(const QString& de, const QString& para)
{
    if (!passo(QStringLiteral("renomeia %1 %2").arg(de, para))) return false;
    // std::filesystem::rename replaces an existing file in one step (rename(2),
    // MoveFileEx with MOVEFILE_REPLACE_EXISTING); QFile::rename refuses to.
    std::error_code erro;
    std::filesystem::rename(caminhoNativo(de), caminhoNativo(para), erro);
    return !erro;
}

bool Remove(const QString& caminho)
{
    if (!QFileInfo::exists(caminho) && !QFileInfo(caminho).isSymLink()) return true;
    if (!passo(QStringLiteral("remove %1").arg(caminho))) return false;
    return QFile::remove(caminho) || !QFileInfo::exists(caminho);
}

QString CopiaParcial(const QString& destino)
{
    return destino + QStringLiteral(".copiando");
}

bool CopiaArquivo(const QString& origem, const QString& destino)
{
    if (!QFileInfo(origem).isFile()) return false;
    // Written beside the destination under another name and then renamed over
    // it: the destination is never deleted first, so a kill leaves the old file
    // or the new one. What a killed copy left under that name goes first.
    const QString parcial = CopiaParcial(destino);
    if (!Remove(parcial)) return false;
    if (!passo(QStringLiteral("copia %1 %2").arg(origem, parcial))) return false;
    // Whole on the disk before it takes the name.
    if (QFile::copy(origem, parcial) && Sincroniza(parcial) && Renomeia(parcial, destino))
        return true;
    QFile::remove(parcial);
    return false;
}

bool Sincroniza(const QString& caminho)
{
    if (!passo(QStringLiteral("sincroniza %1").arg(caminho))) return false;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadWrite)) return false;
#ifdef Q_OS_WIN
    return _commit(f.handle()) == 0;
#else
    return ::fsync(f.handle()) == 0;
#endif
}

bool CopiaPasta(const QString& origem, const QString& destino)
{
    if (!QDir().mkpath(destino)) return false;
    const QDir o(origem);
    if (!o.exists()) return false;
    for (const QFileInfo& f : o.entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
        if (!CopiaArquivo(f.absoluteFilePath(), QDir(destino).filePath(f.fileName()))) return false;
    return true;
}

static QString canonico(const QString& caminho)
{
    const QFileInfo f(caminho);
    const QString c = f.canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(f.absoluteFilePath()) : c;
}

bool DentroDe(const QString& caminho, const QString& pasta)
{
    const QString c = canonico(caminho);
    const QString p = canonico(pasta);
    return !p.isEmpty() && c.startsWith(p + QLatin1Char('/')) && c != p;
}

bool RemovePasta(const QString& pasta, const QString& dentroDe)
{
    if (!DentroDe(pasta, dentroDe)) return false;
    QDir d(pasta);
    if (!d.exists()) return true;
    return d.removeRecursively();
}

QStringList ArquivosDaPasta(const QString& pasta)
{
    QStringList r;
    const QDir d(pasta);
    for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name))
        r << f.absoluteFilePath();
    return r;
}

// A run's mark: "r" and sixteen hex digits; its files are "<base>.<mark>.tmp"
// and what SQLite or a copy adds after that.
static const QRegularExpression& nomeDeTrabalho()
{
    static const QRegularExpression r(
        QStringLiteral("^[A-Za-z0-9_]+\\.(r[0-9a-f]{16})\\.tmp(?:[-.][A-Za-z0-9_.-]*)?$"));
    return r;
}

static QString caminhoTrava(const QString& temporarios, const QString& marca)
{
    return QDir(temporarios).filePath(marca + QStringLiteral(".lock"));
}

static std::unique_ptr<QLockFile> trava(const QString& temporarios, const QString& marca)
{
    auto t = std::make_unique<QLockFile>(caminhoTrava(temporarios, marca));
    // A lock held by a running process is never taken from it (its process is
    // alive, and it holds the file's system lock); one whose writer died before
    // it said who it was goes after a day.
    t->setStaleLockTime(24 * 60 * 60 * 1000);
    return t;
}

// Removes the files of the run `marca` in the folders; answers how many went.
static int removeArquivosDaMarca(const QStringList& pastas, const QString& marca)
{
    int removidos = 0;
    for (const QString& pasta : pastas) {
        const QDir d(pasta);
        for (const QString& nome :
             d.entryList({QStringLiteral("*.") + marca + QStringLiteral(".tmp*")},
                         QDir::Files | QDir::System | QDir::Hidden)) {
            const QRegularExpressionMatch m = nomeDeTrabalho().match(nome);
            if (!m.hasMatch() || m.captured(1) != marca) continue;
            if (Remove(d.filePath(nome))) ++removidos;
        }
    }
    return removidos;
}

Trabalho::Trabalho(const QString& temporarios) : m_temporarios(temporarios)
{
    if (!QDir().mkpath(temporarios))
        throw Erro(QStringLiteral("Arquivos"), 0,
                   QStringLiteral("Não foi possível criar a pasta %1.")
                       .arg(QDir::toNativeSeparators(temporarios)));
    for (int tentativa = 0; tentativa < 8 && !m_trava; ++tentativa) {
        const quint64 n = QRandomGenerator::system()->generate64();
        m_marca = QStringLiteral("r%1").arg(n, 16, 16, QLatin1Char('0'));
        auto t = trava(temporarios, m_marca);
        if (t->tryLock(0)) m_trava = std::move(t);
    }
    if (!m_trava)
        throw Erro(QStringLiteral("Arquivos"), 0,
                   QStringLiteral("Não foi possível criar arquivos de trabalho em %1.")
                       .arg(QDir::toNativeSeparators(temporarios)));
    m_pastas << temporarios;
}

Trabalho::~Trabalho()
{
    removeArquivosDaMarca(m_pastas, m_marca);
    m_trava->unlock();
}

QString Trabalho::arquivo(const QString& pasta, const QString& base)
{
    if (!m_pastas.contains(pasta)) m_pastas << pasta;
    return QDir(pasta).filePath(base + QLatin1Char('.') + m_marca + QStringLiteral(".tmp"));
}

int RemoveTrabalhosInterrompidos(const QString& temporarios, const QStringList& pastas)
{
    QStringList todas = pastas;
    todas.prepend(temporarios);
    QStringList marcas;
    for (const QString& pasta : std::as_const(todas))
        for (const QString& nome : QDir(pasta).entryList(
                 {QStringLiteral("*.r*.tmp*")}, QDir::Files | QDir::System | QDir::Hidden)) {
            const QRegularExpressionMatch m = nomeDeTrabalho().match(nome);
            if (m.hasMatch() && !marcas.contains(m.captured(1))) marcas << m.captured(1);
        }
    // A lock whose run left no file goes too.
    static const QRegularExpression travaSo(QStringLiteral("^(r[0-9a-f]{16})\\.lock$"));
    for (const QString& nome :
         QDir(temporarios).entryList({QStringLiteral("r*.lock")}, QDir::Files)) {
        const QRegularExpressionMatch m = travaSo.match(nome);
        if (m.hasMatch() && !marcas.contains(m.captured(1))) marcas << m.captured(1);
    }
    if (marcas.isEmpty() || !QDir().mkpath(temporarios)) return 0;
    int removidos = 0;
    for (const QString& marca : std::as_const(marcas)) {
        const auto t = trava(temporarios, marca);
        // Held by a running run: its files stay.
        if (!t->tryLock(0)) continue;
        removidos += removeArquivosDaMarca(todas, marca);
        t->unlock();
    }
    return removidos;
}

static std::function<void(double)>& esperaInstalada()
{
    static std::function<void(double)> f;
    return f;
}

void InstalaEspera(std::function<void(double segundos)> espera)
{
    esperaInstalada() = std::move(espera);
}

void Espera(double segundos)
{
    if (esperaInstalada()) {
        esperaInstalada()(segundos);
        return;
    }
    QDeadlineTimer fim(qint64(segundos * 1000.0));
    while (!fim.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 4);
        QThread::msleep(4);
    }
}

} // namespace Arquivos
