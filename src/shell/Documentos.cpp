/*
 * Checks and formats identity numbers: CNPJ, CPF, foreign numbers and web addresses. The two
 * Brazilian validators strip punctuation from the caller's string, test length and digits, and
 * then recompute both check digits with somaPonderada and the rule of their kind. The CNPJ path
 * first consults a database table of permitted codes. NumeroComparavel and NumeroComparavelSql
 * apply one normalisation in C++ and in SQL, so a change to one must be made in the other.
 */
#include "Documentos.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace {

bool somenteDigitos(const QString& texto)
{
    // The empty text passes, so callers must test the length as well.
    for (QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// Weighted sum of the first digits of the text.
template <std::size_t N> int somaPonderada(const QString& digitos, const std::array<int, N>& pesos)
{
    // The text must hold at least N digits; the callers check this first, because at() does no
    // recovery past the end.
    int soma = 0;
    for (std::size_t i = 0; i < N; ++i)
        soma += digitos.at(qsizetype(i)).digitValue() * pesos[i];
    return soma;
}

// CNPJ check digit: 0 for a remainder of 0 or 1, 11 minus the remainder otherwise.
int digitoCNPJ(int soma)
{
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

// CPF check digit: 11 minus the remainder, 0 when that is 10 or 11.
int digitoCPF(int soma)
{
    const int d = 11 - soma % 11;
    return d >= 10 ? 0 : d;
}

} // namespace

bool Documentos::VerificaUGPermitida(const Banco& banco, const QString& codigo)
{
    // A matching row yields 1, so a null scalar means that the code is not in the table.
    return !banco
                .escalar(QStringLiteral("SELECT 1 FROM UGs_Permitidas WHERE codigo = ? LIMIT 1"),
                         {codigo})
                .isNull();
}

QString Documentos::ValidaCNPJ(const Banco& banco, QString& cnpj)
{
    cnpj.remove(QLatin1Char('.')).remove(QLatin1Char('-')).remove(QLatin1Char('/'));
    // This comes before the length test so that a listed code passes whatever its length. The
    // answers are "99" for a listed code, the two check digits for a valid number and the empty
    // text for a refused one.
    if (VerificaUGPermitida(banco, cnpj)) return QStringLiteral("99");
    // Fourteen zeros need their own refusal because their sum is 0 and both digits come out 0.
    // Other repeated digits fail by themselves: for ones the sum is 58, the remainder 3 and the
    // digit 8.
    if (cnpj.size() != 14 || !somenteDigitos(cnpj) || cnpj == QString(14, QLatin1Char('0')))
        return QString();
    const int primeiro =
        digitoCNPJ(somaPonderada(cnpj, std::array{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    if (cnpj.at(12).digitValue() != primeiro) return QString();
    // The second sum takes in the first check digit, so that one has to be confirmed before.
    const int segundo =
        digitoCNPJ(somaPonderada(cnpj, std::array{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    if (cnpj.at(13).digitValue() != segundo) return QString();
    return QString::number(primeiro) + QString::number(segundo);
}

bool ValidaCPF(QString& cpf)
{
    cpf.remove(QLatin1Char('.')).remove(QLatin1Char('-'));
    // Their check digits agree, but they are no one's number.
    static const QStringList recusados = [] {
        QStringList r;
        // For eleven ones the first sum is 54, remainder 10, digit 1, and the second is 65, again
        // digit 1, so the arithmetic alone would accept them.
        for (char c = '0'; c <= '9'; ++c)
            r << QString(11, QLatin1Char(c));
        r << QStringLiteral("12345678909");
        return r;
    }();
    if (recusados.contains(cpf)) return false;
    if (cpf.size() != 11 || !somenteDigitos(cpf)) return false;
    const int primeiro = digitoCPF(somaPonderada(cpf, std::array{10, 9, 8, 7, 6, 5, 4, 3, 2}));
    if (cpf.at(9).digitValue() != primeiro) return false;
    const int segundo = digitoCPF(somaPonderada(cpf, std::array{11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    return cpf.at(10).digitValue() == segundo;
}

QString FormataCPFCNPJ(const QString& texto, bool pontuar)
{
    const QChar ponto(QLatin1Char('.'));
    const QChar traco(QLatin1Char('-'));
    const QChar barra(QLatin1Char('/'));
    if (pontuar) {
        if (texto.size() == 11)
            return texto.mid(0, 3) + ponto + texto.mid(3, 3) + ponto + texto.mid(6, 3) + traco +
                   texto.mid(9, 2);
        if (texto.size() == 14)
            return texto.mid(0, 2) + ponto + texto.mid(2, 3) + ponto + texto.mid(5, 3) + barra +
                   texto.mid(8, 4) + traco + texto.mid(12, 2);
        return QString();
    }
    // Length alone tells the kind, and its meaning depends on pontuar: 14 characters are a bare
    // CNPJ when adding punctuation but a punctuated CPF when removing it. Separators are skipped
    // by position without being checked.
    if (texto.size() == 14)
        return texto.mid(0, 3) + texto.mid(4, 3) + texto.mid(8, 3) + texto.mid(12, 2);
    if (texto.size() == 18)
        return texto.mid(0, 2) + texto.mid(3, 3) + texto.mid(7, 3) + texto.mid(11, 4) +
               texto.mid(16, 2);
    return QString();
}

bool ValidaURL(const QString& texto)
{
    // Kept as the settings window has always tested it, the "&amp;" in the two
    // classes included; not anchored, so an address anywhere in the text passes.
    static const QRegularExpression endereco(
        QStringLiteral("(http|ftp|https):\\/\\/[\\w\\-_]+(\\.[\\w\\-_]+)+"
                       "([\\w\\-\\.,@?^=%&amp;:/~\\+#]*[\\w\\-\\@?^=%&amp;/~\\+#])?"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return endereco.match(texto).hasMatch();
}

QString Documentos::NumeroComparavel(const QString& numero)
{
    // For example, " 12.345-6/a " becomes "123456A".
    QString n = numero.trimmed().toUpper();
    n.remove(QLatin1Char('.')).remove(QLatin1Char('-')).remove(QLatin1Char('/'));
    return n;
}

QString Documentos::NumeroComparavelSql(const QString& coluna)
{
    return QStringLiteral("upper(replace(replace(replace(trim(%1), '.', ''), '-', ''), '/', ''))")
        .arg(coluna);
}

QString Documentos::PrefixoEstrangeiro(int tipo)
{
    if (tipo == 2) return QStringLiteral("PF");
    if (tipo == 3) return QStringLiteral("PJ");
    return {};
}

bool Documentos::NumeroEstrangeiroValido(int tipo, const QString& numero)
{
    const QString prefixo = PrefixoEstrangeiro(tipo);
    // The 12 are the hyphen and eleven digits, so type 2 needs 14 characters in all:
    // "PF-00000000001" is accepted. An unknown type has no prefix and is refused.
    if (prefixo.isEmpty() || numero.size() != prefixo.size() + 12 ||
        !numero.startsWith(prefixo + QLatin1Char('-')))
        return false;
    const QStringView sequencia = QStringView(numero).mid(prefixo.size() + 1);
    return std::all_of(sequencia.cbegin(), sequencia.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}
