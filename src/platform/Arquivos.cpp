#include "Arquivos.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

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
    if (QFile::copy(origem, parcial) && Renomeia(parcial, destino)) return true;
    QFile::remove(parcial);
    return false;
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
