#pragma once

#include <QRegularExpression>
#include <QString>

// A rendered report page with the markup dropped, one cell a field: "a | b | c",
// a table row or a paragraph a line.
inline QString TextoDoRelatorio(const QString& html)
{
    QString t = html;
    t.replace(QStringLiteral("</td>"), QStringLiteral(" | "));
    t.replace(QStringLiteral("</th>"), QStringLiteral(" | "));
    t.replace(QStringLiteral("</tr>"), QStringLiteral("\n"));
    t.replace(QStringLiteral("</p>"), QStringLiteral("\n"));
    t.remove(QRegularExpression(QStringLiteral("<style>.*</style>")));
    t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    t.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    return t;
}
