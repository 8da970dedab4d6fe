#include "Classificacao.h"

#include "annexes/annex14/descricao/DescricaoAnexo14.h"
#include "shell/Estado.h"

namespace Classificacao {

Banco BancoAtual()
{
    return Estado().BancoOrgao;
}

QString PeriodoAtual()
{
    return Estado().BimReferenciaAtual;
}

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

bool UsadoNoAnexo14(const QString& coluna, const QList<qint64>& ids)
{
    const Banco b = BancoAtual();
    const QString sql = ComTabelasAnexo14(QStringLiteral("SELECT 1 FROM {empenho} WHERE %1 = ? LIMIT 1").arg(coluna));
    for (const qint64 id : ids) {
        if (b.escalar(sql, {id})
                .isNull() == false)
            return true;
    }
    return false;
}

} // namespace Classificacao
