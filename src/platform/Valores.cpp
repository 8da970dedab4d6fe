/*
 * Turns Brazilian screen texts and stored fields into typed values and back again. Amount texts
 * take one of two routes, the strict LeValor or the lenient LeValorInicial, and both end in
 * montaMoeda, which alone does the scaling, rounding and range check. ValorDoCampo and
 * CampoDoValor convert between stored and typed values, while LeTexto, ValorNoTipo and
 * TextoDoValor choose the reader or writer by TipoValor. No state is kept between calls, but
 * ConvertePontoDecimal and LeValorDigitado rewrite the caller's text.
 */
#include "Valores.h"

#include "platform/Mensagens.h"

#include <QRegularExpression>
#include <charconv>
#include <limits>

namespace {

// Largest magnitude of an amount in ten-thousandths; one more for negatives.
constexpr quint64 LimitePositivo = quint64(std::numeric_limits<qint64>::max());
constexpr quint64 LimiteNegativo = LimitePositivo + 1;

bool ehBranco(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r');
}

// ASCII digits only, so that subtracting the code of '0' from an accepted character gives its
// value.
bool ehDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Builds an amount from its digits: the whole units and the decimals as typed.
// Decimals past the fourth round half away from zero. Empty beyond the range.
std::optional<Moeda> montaMoeda(bool negativo, const QString& inteiros, const QString& decimais)
{
    const quint64 limite = negativo ? LimiteNegativo : LimitePositivo;
    quint64 acumulado = 0;
    // The limit is tested before multiplying, so the accumulator never wraps. With the positive
    // limit ending in 807, a last digit 8 is refused after 922337203685477580; with the negative
    // limit, ending in 808, it is accepted.
    auto soma = [&](int digito) {
        if (acumulado > (limite - quint64(digito)) / 10) return false;
        acumulado = acumulado * 10 + quint64(digito);
        return true;
    };
    for (QChar c : inteiros)
        if (!soma(c.digitValue())) return std::nullopt;
    // Exactly four decimals go in, missing ones as zero, which gives the scale of ten-thousandths:
    // "12,5" becomes 125000.
    for (int i = 0; i < 4; ++i)
        if (!soma(i < decimais.size() ? decimais.at(i).digitValue() : 0)) return std::nullopt;
    // The fifth decimal alone decides the rounding: 0,00005 gives 1 and 0,000049 gives 0. The step
    // up can itself pass the limit, hence the test before the increment.
    if (decimais.size() > 4 && decimais.at(4).digitValue() >= 5) {
        if (acumulado == limite) return std::nullopt;
        ++acumulado;
    }
    if (negativo) {
        // This magnitude does not fit a positive qint64, so it cannot be converted and then
        // negated like the others.
        if (acumulado == LimiteNegativo) return Moeda::deBruto(std::numeric_limits<qint64>::min());
        return Moeda::deBruto(-qint64(acumulado));
    }
    return Moeda::deBruto(qint64(acumulado));
}

bool ehInteiro(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool ehMoeda(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<Moeda>();
}

} // namespace

std::optional<Moeda> LeValor(const QString& texto)
{
    // Points are accepted anywhere before the comma and then removed, without checking groups of
    // three, so "12.50" reads as 1250. A second comma fails the match.
    static const QRegularExpression forma(QStringLiteral("^([+-]?)([0-9.]*)(?:,([0-9]*))?$"));
    const auto r = forma.match(texto.trimmed());
    if (!r.hasMatch()) return std::nullopt;
    const QString inteiros = r.captured(2).remove(QLatin1Char('.'));
    const QString decimais = r.captured(3);
    // The pattern also matches an empty text, a lone sign, "." and ","; at least one digit is
    // required here. ",5" passes as 0,5.
    if (inteiros.isEmpty() && decimais.isEmpty()) return std::nullopt;
    return montaMoeda(r.captured(1) == QLatin1String("-"), inteiros, decimais);
}

bool VirgulasDemais(const QString& texto)
{
    return texto.count(QLatin1Char(',')) > 1;
}

QString ConvertePontoDecimal(QString& texto)
{
    // The points must go first: in the other order, the commas just turned into points would be
    // removed too, and "2.580,89" would end as "258089".
    texto.remove(QLatin1Char('.'));
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    return texto;
}

LeituraValor LeValorDigitado(QString& texto)
{
    // Counted before the conversion, which leaves no comma to count. The caller's text is
    // rewritten even when the reading is refused.
    const bool virgulasDemais = VirgulasDemais(texto);
    ConvertePontoDecimal(texto);
    if (virgulasDemais) return {Moeda(), ErroTipos(), QStringLiteral("Valor Inválido.")};
    const auto valor = LeValorInicial(texto);
    if (!valor)
        return {Moeda(), Erro(TituloPrograma, 6, QStringLiteral("Estouro")),
                QStringLiteral("Erro ao formatar valor.")};
    return {*valor, std::nullopt, QString()};
}

std::optional<qint64> LeDigitos(QStringView texto)
{
    // Eighteen digits always fit a qint64, so the loop needs no overflow test; nineteen might not.
    if (texto.isEmpty() || texto.size() > 18) return std::nullopt;
    qint64 n = 0;
    for (QChar c : texto) {
        if (!ehDigito(c)) return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

void AcrescentaNumero(QString& texto, qint64 numero)
{
    char b[24];
    const auto fim = std::to_chars(b, b + sizeof b, numero).ptr;
    texto += QLatin1StringView(b, fim - b);
}

QString FormataInteiro(qint64 numero)
{
    // The last digit is split off before negating, so even the smallest qint64 has a magnitude
    // that fits. For -1234 the parts are "123" and "4", and the result is "-1.234".
    QString digitos = QString::number(numero < 0 ? -(numero / 10) : numero / 10);
    // A single-digit number has a zero quotient, which would otherwise print 7 as "07".
    if (digitos == QLatin1String("0")) digitos.clear();
    digitos += QChar(u'0' + int(numero < 0 ? -(numero % 10) : numero % 10));
    for (qsizetype i = digitos.size() - 3; i > 0; i -= 3)
        digitos.insert(i, QLatin1Char('.'));
    return numero < 0 ? QLatin1Char('-') + digitos : digitos;
}

std::optional<Moeda> LeValorInicial(const QString& texto)
{
    bool negativo = false;
    bool temSinal = false;
    bool temPonto = false;
    QString inteiros;
    QString decimais;
    for (QChar c : texto) {
        if (ehBranco(c)) continue;
        // A sign counts only once and before any digit or point; later it ends the number, so
        // "12-3" reads as 12.
        if (!temSinal && inteiros.isEmpty() && decimais.isEmpty() && !temPonto &&
            (c == QLatin1Char('-') || c == QLatin1Char('+'))) {
            temSinal = true;
            negativo = c == QLatin1Char('-');
            continue;
        }
        if (ehDigito(c)) {
            (temPonto ? decimais : inteiros) += c;
            continue;
        }
        if (c == QLatin1Char('.') && !temPonto) {
            temPonto = true;
            continue;
        }
        // A comma stops the reading as well, which is why LeValorDigitado converts the text first.
        break;
    }
    return montaMoeda(negativo, inteiros, decimais);
}

QString FormataValor(Moeda valor, bool agrupa)
{
    // Rounded half away from zero to centavos, on the magnitude in an unsigned
    // number so that the smallest amount has one too.
    const qint64 bruto = valor.bruto();
    const quint64 magnitude =
        ((bruto < 0 ? quint64(0) - quint64(bruto) : quint64(bruto)) + 50) / 100;
    // The sign is decided after rounding: -49 ten-thousandths rounds to zero and prints "0,00",
    // while -50 prints "-0,01".
    const bool negativo = bruto < 0 && magnitude > 0;
    // Written from the right into one buffer: the checks format every amount of a
    // year's rows. Eighteen digits with their points, the centavos and a sign fit.
    char16_t texto[32];
    qsizetype i = 32;
    texto[--i] = char16_t(u'0' + magnitude % 10);
    texto[--i] = char16_t(u'0' + magnitude / 10 % 10);
    texto[--i] = u',';
    quint64 inteiros = magnitude / 100;
    int digitos = 0;
    // Runs at least once, so an amount below one unit keeps its zero, as in "0,05". The point is
    // written only when another digit follows, so none ever leads.
    do {
        if (agrupa && digitos > 0 && digitos % 3 == 0) texto[--i] = u'.';
        texto[--i] = char16_t(u'0' + inteiros % 10);
        inteiros /= 10;
        ++digitos;
    } while (inteiros > 0);
    if (negativo) texto[--i] = u'-';
    return QString(reinterpret_cast<const QChar*>(texto + i), 32 - i);
}

std::optional<QString> FormataValorDigitado(const QString& texto)
{
    if (texto.trimmed().isEmpty()) return QString();
    const auto valor = LeValor(texto);
    if (!valor) return std::nullopt;
    return FormataValor(*valor);
}

Erro ErroTipos()
{
    return Erro(TituloPrograma, 13, QStringLiteral("Tipos incompatíveis"));
}

std::optional<QDate> LeData(const QString& texto)
{
    // The back-reference demands the same separator twice, so "1/2-2024" is refused. The time is
    // matched by shape alone and dropped.
    static const QRegularExpression diaPrimeiro(QStringLiteral(
        "^(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{4}|\\d{2})(?:\\s+\\d{1,2}:\\d{2}(?::\\d{2})?)?$"));
    static const QRegularExpression anoPrimeiro(
        QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[ T]\\d{1,2}:\\d{2}(?::\\d{2})?)?$"));
    const QString t = texto.trimmed();
    int dia = 0, mes = 0, ano = 0;
    if (const auto r = diaPrimeiro.match(t); r.hasMatch()) {
        dia = r.captured(1).toInt();
        mes = r.captured(3).toInt();
        ano = r.captured(4).toInt();
        // The length of the typed year decides, not its value: "29" becomes 2029, but "0029" stays
        // year 29.
        if (r.captured(4).size() == 2) ano += ano < 30 ? 2000 : 1900;
    } else if (const auto a = anoPrimeiro.match(t); a.hasMatch()) {
        ano = a.captured(1).toInt();
        mes = a.captured(2).toInt();
        dia = a.captured(3).toInt();
    } else {
        return std::nullopt;
    }
    const QDate data(ano, mes, dia);
    // The patterns check only the shape; a day such as 31/02 is refused here.
    if (!data.isValid()) return std::nullopt;
    return data;
}

QString FormataDataTela(const QDate& data)
{
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QVariant ValorDoCampo(TipoValor tipo, const QVariant& campo)
{
    if (campo.isNull()) return {};
    switch (tipo) {
    case TipoValor::Texto:
        return campo.toString();
    case TipoValor::Valor:
    case TipoValor::Percentual:
        if (ehMoeda(campo)) return campo;
        // The integer is taken as already scaled: 125000 is 12,50. Fractional numbers and texts
        // are not converted and give a null value.
        if (ehInteiro(campo)) return QVariant::fromValue(Moeda::deBruto(campo.toLongLong()));
        return {};
    case TipoValor::Inteiro: {
        bool ok = false;
        const qint64 n = campo.toLongLong(&ok);
        return ok ? QVariant(n) : QVariant();
    }
    case TipoValor::Data: {
        if (campo.typeId() == QMetaType::QDate) return campo;
        if (campo.typeId() == QMetaType::QDateTime) return campo.toDateTime().date();
        const auto d = LeData(campo.toString());
        return d ? QVariant(*d) : QVariant();
    }
    }
    return {};
}

QVariant CampoDoValor(const QVariant& valor)
{
    if (valor.isNull()) return {};
    if (ehMoeda(valor)) return valor.value<Moeda>().bruto();
    if (valor.typeId() == QMetaType::QDate)
        return valor.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    return valor;
}

// Two empty results differ: a null QVariant means nothing was typed, std::nullopt means the text
// was refused. Texto is answered before the blank test and untrimmed, so its blanks survive.
std::optional<QVariant> LeTexto(TipoValor tipo, const QString& texto)
{
    const QString t = texto.trimmed();
    if (tipo == TipoValor::Texto) return QVariant(texto);
    if (t.isEmpty()) return QVariant();
    switch (tipo) {
    case TipoValor::Valor:
    case TipoValor::Percentual:
        if (const auto m = LeValor(t)) return QVariant::fromValue(*m);
        return std::nullopt;
    case TipoValor::Inteiro: {
        static const QRegularExpression forma(QStringLiteral("^[+-]?[0-9]+$"));
        bool ok = false;
        const qint64 n = t.toLongLong(&ok);
        // The pattern limits the form and ok catches numbers beyond qint64. Grouping points are
        // refused, so "250.000" from FormataInteiro does not read back here.
        if (forma.match(t).hasMatch() && ok) return QVariant(n);
        return std::nullopt;
    }
    case TipoValor::Data:
        if (const auto d = LeData(t)) return QVariant(*d);
        return std::nullopt;
    case TipoValor::Texto:
        break;
    }
    return QVariant(texto);
}

QVariant ValorNoTipo(TipoValor tipo, const QVariant& valor)
{
    if (valor.isNull() || tipo == TipoValor::Texto) return valor;
    if (valor.typeId() == QMetaType::QString) {
        const auto lido = LeTexto(tipo, valor.toString());
        return lido ? *lido : valor;
    }
    // A plain integer under Valor or Percentual is left alone, since it could mean units or
    // ten-thousandths; TextoDoValor then shows its bare digits.
    if (tipo == TipoValor::Inteiro && ehInteiro(valor)) return QVariant(valor.toLongLong());
    return valor;
}

QString TextoDoValor(TipoValor tipo, const QVariant& valor, bool agrupa)
{
    if (valor.isNull()) return {};
    const QVariant v = ValorNoTipo(tipo, valor);
    if ((tipo == TipoValor::Valor || tipo == TipoValor::Percentual) && ehMoeda(v))
        return FormataValor(v.value<Moeda>(), agrupa);
    if (tipo == TipoValor::Data && v.typeId() == QMetaType::QDate)
        return FormataDataTela(v.toDate());
    // An amount held under another kind, such as Texto, still prints in the amount form. A text
    // that could not be read comes out unchanged below.
    if (ehMoeda(v)) return FormataValor(v.value<Moeda>(), agrupa);
    return v.toString();
}
