/*
 * Looks up one setting per call, opening the store each time: the ini file given at construction,
 * or the platform's native store when the path is empty.
 */
#include "Registro.h"

#include <QSettings>

Registro::Registro(QString arquivoIni) : m_arquivo(std::move(arquivoIni)) {}

QVariant Registro::le(const QString& chave, const QVariant& padrao) const
{
    if (m_arquivo.isEmpty()) {
        QSettings s(QStringLiteral("Orbemar"), QStringLiteral("VADU 2016"));
        return s.value(chave, padrao);
    }
    QSettings s(m_arquivo, QSettings::IniFormat);
    return s.value(chave, padrao);
}

QString Registro::texto(const QString& chave, const QString& padrao) const
{
    return le(chave, padrao).toString();
}
