#include "ValoresCritica.h"

#include "platform/Banco.h"
#include "shell/Conversoes.h"

#include <QDateTime>
#include <QHash>

std::optional<Moeda> ValorCampo(const QVariant& campo)
{
    if (campo.isNull()) return std::nullopt;
    switch (campo.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return Moeda::deBruto(campo.toLongLong());
    case QMetaType::Double: {
        // A real number in an amount column is already in ten-thousandths.
        const double d = campo.toDouble();
        return Moeda::deBruto(qint64(d >= 0 ? d + 0.5 : d - 0.5));
    }
    default:
        return LeValor(campo.toString());
    }
}

bool NaoMonetario(const QVariant& campo)
{
    return !campo.isNull() && !ValorCampo(campo).has_value();
}

QString TextoSimples(Moeda valor)
{
    const qint64 bruto = valor.bruto();
    const quint64 m = bruto < 0 ? quint64(-(bruto + 1)) + 1 : quint64(bruto);
    QString texto = QString::number(m / quint64(Moeda::Escala));
    QString decimais =
        QStringLiteral("%1").arg(m % quint64(Moeda::Escala), 4, 10, QLatin1Char('0'));
    while (decimais.endsWith(QLatin1Char('0')))
        decimais.chop(1);
    if (!decimais.isEmpty()) texto += QLatin1Char(',') + decimais;
    return (bruto < 0 ? QStringLiteral("-") : QString()) + texto;
}

namespace {

// A stored date as the screens show it, and whether they would take it.
struct DataLida
{
    QString tela;
    bool valida = false;
};

const DataLida& dataLida(const QVariant& campo)
{
    // A run of the checks reads the few hundred dates of a year over and over, and
    // reading one (through the local time) is dear: each text is read once, and
    // the text of the row before, most often the same, is not even sought.
    thread_local QHash<QString, DataLida> lidas;
    thread_local bool haUltima = false;
    thread_local QString ultimoTexto;
    thread_local DataLida ultima;
    QString texto = campo.toString();
    if (haUltima && texto == ultimoTexto) return ultima;
    auto it = lidas.constFind(texto);
    if (it == lidas.constEnd()) {
        if (lidas.size() >= 4096) lidas.clear();
        const QDateTime d = DataDoBanco(campo);
        DataLida l;
        l.tela = d.isValid() ? d.date().toString(QStringLiteral("dd/MM/yyyy")) : texto;
        l.valida = ValidaData(l.tela);
        it = lidas.insert(texto, l);
    }
    ultima = *it;
    ultimoTexto = std::move(texto);
    haUltima = true;
    return ultima;
}

} // namespace

QString TextoDataCampo(const QVariant& campo)
{
    if (campo.isNull()) return QString();
    return dataLida(campo).tela;
}

bool DataCampoInvalida(const QVariant& campo)
{
    return !campo.isNull() && !dataLida(campo).valida;
}

QString TextoValorCampo(const QVariant& campo)
{
    if (campo.isNull()) return QString();
    const auto v = ValorCampo(campo);
    return v ? FormataValor(*v) : campo.toString();
}
