#pragma once

#include <QString>
#include <QVariant>

// Read-only settings of the program. On Linux they are in an ini file of the
// program folder; on Windows under the program's registry key.
class Registro
{
public:
    // Settings file (ini) of a program folder; empty path: the system's store.
    explicit Registro(QString arquivoIni = {});

    // The value under "grupo/chave", or the default when it is absent.
    QVariant le(const QString& chave, const QVariant& padrao = {}) const;
    QString texto(const QString& chave, const QString& padrao = {}) const;

    const QString& arquivo() const { return m_arquivo; }

private:
    QString m_arquivo;
};
