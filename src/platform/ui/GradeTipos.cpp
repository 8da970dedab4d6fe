#include "GradeTipos.h"

#include "platform/Banco.h"

#include <QRegularExpression>
#include <cmath>

void BufferLinha::copiaDaMatriz(const MatrizGrid& matriz, int linha, int primeiraColunaMatriz)
{
    for (int c = 1; c <= colunas(); ++c) {
        const int cm = primeiraColunaMatriz + c - 1;
        if (cm >= 0 && cm < matriz.colunas()) define(c, matriz.valor(cm, linha));
    }
}

void BufferLinha::copiaParaMatriz(MatrizGrid& matriz, int linha, int primeiraColunaMatriz) const
{
    for (int c = 1; c <= colunas(); ++c) {
        const int cm = primeiraColunaMatriz + c - 1;
        if (cm >= 0 && cm < matriz.colunas()) matriz.define(cm, linha, valor(c));
    }
}

QString FormataMoedaGrade(Moeda valor, bool agrupa)
{
    const qint64 centavos = valor.centavos();
    const bool negativo = centavos < 0;
    const quint64 absoluto = negativo ? quint64(-(centavos + 1)) + 1 : quint64(centavos);
    QString inteiro = QString::number(absoluto / 100);
    if (agrupa)
        for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
            inteiro.insert(i, QChar('.'));
    return (negativo ? QStringLiteral("-") : QString()) + inteiro + QChar(',') +
           QStringLiteral("%1").arg(absoluto % 100, 2, 10, QChar('0'));
}

std::optional<Moeda> LeMoedaGrade(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool negativo = false;
    if (t.startsWith(QChar('-'))) {
        negativo = true;
        t = t.mid(1).trimmed();
    }
    t.remove(QChar('.'));
    static const QRegularExpression forma(QStringLiteral("^([0-9]*)(?:,([0-9]*))?$"));
    const QRegularExpressionMatch m = forma.match(t);
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty())) return std::nullopt;
    const QString inteiro = m.captured(1).isEmpty() ? QStringLiteral("0") : m.captured(1);
    if (inteiro.size() > 14) return std::nullopt;
    QString decimais = m.captured(2);
    // Ten-thousandths are kept; further digits round half away from zero.
    const bool sobe = decimais.size() > 4 && decimais.at(4) >= QChar('5');
    decimais = decimais.left(4).leftJustified(4, QChar('0'));
    qint64 bruto = inteiro.toLongLong() * Moeda::Escala + decimais.toLongLong() + (sobe ? 1 : 0);
    return Moeda::deBruto(negativo ? -bruto : bruto);
}

QString TextoNumeroGrade(const QVariant& valor, FormatoColuna formato)
{
    if (valor.isNull()) return {};
    if (formato == FormatoColuna::Texto) return valor.toString();
    const bool agrupa = formato == FormatoColuna::Padrao;
    std::optional<Moeda> m;
    if (valor.metaType() == QMetaType::fromType<Moeda>()) {
        m = valor.value<Moeda>();
    } else {
        switch (valor.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::Bool:
            m = Moeda::deInteiro(valor.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float: {
            const double d = valor.toDouble();
            if (std::isfinite(d) && std::fabs(d) < 1e14)
                m = Moeda::deBruto(qint64(std::llround(d * Moeda::Escala)));
            break;
        }
        default:
            m = LeMoedaGrade(valor.toString());
        }
    }
    return m ? FormataMoedaGrade(*m, agrupa) : valor.toString();
}
