#include "Bimestre.h"

Bimestre Bimestre::DaChave(const QString& chave)
{
    const QString t = chave.trimmed();
    bool anoOk = false;
    bool numeroOk = false;
    const int ano = t.left(4).toInt(&anoOk);
    const int numero = t.mid(4, 2).toInt(&numeroOk);
    if (t.size() != 6 || !anoOk || !numeroOk) return {};
    return {ano, numero};
}

QString Bimestre::chave() const
{
    // No period (a key of another shape reads as none) binds as the empty key that the
    // stored rows and the run state give it, not as "000000".
    if (m_ano == 0 && m_numero == 0) return QString();
    return textoAno() + textoNumero();
}

QString Bimestre::textoAno() const
{
    return QStringLiteral("%1").arg(m_ano, 4, 10, QLatin1Char('0'));
}

QString Bimestre::textoNumero() const
{
    return QStringLiteral("%1").arg(m_numero, 2, 10, QLatin1Char('0'));
}

QString Bimestre::textoAnoCurto() const
{
    return QStringLiteral("%1").arg(m_ano % 100, 2, 10, QLatin1Char('0'));
}

Bimestre Bimestre::anterior() const
{
    return m_numero <= 1 ? Bimestre(m_ano - 1, 6) : Bimestre(m_ano, m_numero - 1);
}
