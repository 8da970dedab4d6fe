/*
 * Converts a bimester between its six-character key and its year and number, and steps back to the
 * previous bimester. Reading and writing each try a quick path for the ordinary form and fall back
 * to slower text handling.
 */
#include "Bimestre.h"

namespace {

int Digito(QChar c)
{
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1;
}

} // namespace

Bimestre Bimestre::DaChave(const QString& chave)
{
    // The stored form, six digits, read without copies: the stores and checks read it a row.
    if (chave.size() == 6) {
        int d[6];
        bool digitos = true;
        // Stops at the first character that is no digit, leaving the rest of d unset; d is read
        // only when all six passed.
        for (int i = 0; i < 6 && digitos; ++i)
            digitos = (d[i] = Digito(chave[i])) >= 0;
        if (digitos) return {d[0] * 1000 + d[1] * 100 + d[2] * 10 + d[3], d[4] * 10 + d[5]};
    }
    // Reached by keys with surrounding spaces, for example: " 201603 " still gives 2016 and 3.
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
    if (nenhum()) return QString();
    if (m_ano > 0 && m_ano <= 9999 && m_numero >= 0 && m_numero <= 99) {
        const QChar c[6] = {QChar(u'0' + m_ano / 1000),    QChar(u'0' + m_ano / 100 % 10),
                            QChar(u'0' + m_ano / 10 % 10), QChar(u'0' + m_ano % 10),
                            QChar(u'0' + m_numero / 10),   QChar(u'0' + m_numero % 10)};
        return QString(c, 6);
    }
    // Numbers outside the quick range are padded but not cut, so year 12345 gives a longer key.
    return textoAno() + textoNumero();
}

QString Bimestre::textoAno() const
{
    if (nenhum()) return QString();
    return QStringLiteral("%1").arg(m_ano, 4, 10, QLatin1Char('0'));
}

QString Bimestre::textoNumero() const
{
    if (nenhum()) return QString();
    return QStringLiteral("%1").arg(m_numero, 2, 10, QLatin1Char('0'));
}

QString Bimestre::textoAnoCurto() const
{
    return QStringLiteral("%1").arg(m_ano % 100, 2, 10, QLatin1Char('0'));
}

Bimestre Bimestre::anterior() const
{
    // 201601 gives 201506, and so does number 0 of 2016.
    return m_numero <= 1 ? Bimestre(m_ano - 1, 6) : Bimestre(m_ano, m_numero - 1);
}
