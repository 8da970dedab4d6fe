#pragma once

#include <QString>
#include <memory>

class QLockFile;

// One running copy per program folder: a lock file held for the whole run.
class InstanciaUnica
{
public:
    explicit InstanciaUnica(const QString& pastaPrograma,
                            const QString& nome = QStringLiteral("vadu"));
    ~InstanciaUnica();
    // False when another running copy holds the lock.
    bool obtida() const { return m_obtida; }
    // The process recorded in the folder's lock of that name, without taking
    // it; 0 when there is none.
    static qint64 ProcessoDaTrava(const QString& pastaPrograma, const QString& nome);

private:
    std::unique_ptr<QLockFile> m_trava;
    bool m_obtida = false;
};
