#include "Marcas.h"

#include <QRegularExpression>

QString TrocaMarcas(const QString& texto, const std::function<QString(const QString& nome)>& valor,
                    const std::function<QString(const QString& trecho)>& literal)
{
    static const QRegularExpression nome(QStringLiteral("\\{([A-Za-z_][A-Za-z0-9_]*)\\}"));
    const auto trecho = [&](const QString& t) { return literal ? literal(t) : t; };
    QString saida;
    qsizetype desde = 0;
    for (auto it = nome.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch r = it.next();
        saida += trecho(texto.mid(desde, r.capturedStart() - desde)) + valor(r.captured(1));
        desde = r.capturedEnd();
    }
    return saida + trecho(texto.mid(desde));
}
