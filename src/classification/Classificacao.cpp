/*
 * Holds the small helpers for period keys, code patterns and usage checks that the registers
 * share; none of them changes the database.
 */
#include "Classificacao.h"

namespace Classificacao {

QString PeriodoAnterior(const QString& chave)
{
    bool ok = false;
    const qint64 n = chave.trimmed().toLongLong(&ok);
    if (!ok) return QString();
    return QStringLiteral("%1").arg(n - 1, 6, 10, QLatin1Char('0'));
}

QString PadraoCodigo(const QString& texto)
{
    QString p;
    // Typed wildcards become LIKE ones and literal ones are escaped: "A*_1?" gives "A%\_1_".
    for (const QChar c : texto) {
        if (c == QLatin1Char('*'))
            p += QLatin1Char('%');
        else if (c == QLatin1Char('?'))
            p += QLatin1Char('_');
        else {
            if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
                p += QLatin1Char('\\');
            p += c;
        }
    }
    return p;
}

bool EmUso(const Banco& b, RegistroDescricoes::Classe classe, const QList<qint64>& ids)
{
    // One query runs per registered table and id, stopping at the first hit; an empty id list
    // therefore gives false.
    for (const RegistroDescricoes::UsoClassificacao& u :
         DescricoesRegistradas().usosClassificacao) {
        if (u.classe != classe) continue;
        const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                                .arg(Identificador(u.tabela->nome), Identificador(u.coluna));
        for (const qint64 id : ids) {
            if (b.escalar(sql, {id}).isNull() == false) return true;
        }
    }
    return false;
}

} // namespace Classificacao
