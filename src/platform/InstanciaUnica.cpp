#include "InstanciaUnica.h"

#include <QDir>
#include <QLockFile>

InstanciaUnica::InstanciaUnica(const QString& pastaPrograma, const QString& nome)
    : m_trava(
          std::make_unique<QLockFile>(QDir(pastaPrograma).filePath(nome + QStringLiteral(".lock"))))
{
    m_trava->setStaleLockTime(0);
    m_obtida = m_trava->tryLock(0);
}

InstanciaUnica::~InstanciaUnica() = default;

qint64 InstanciaUnica::ProcessoDaTrava(const QString& pastaPrograma, const QString& nome)
{
    const QLockFile trava(QDir(pastaPrograma).filePath(nome + QStringLiteral(".lock")));
    qint64 pid = 0;
    QString maquina, aplicativo;
    return trava.getLockInfo(&pid, &maquina, &aplicativo) ? pid : 0;
}
