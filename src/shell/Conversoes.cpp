#include "Conversoes.h"

#include "platform/Mensagens.h"
#include "shell/Estado.h"

#include <QRegularExpression>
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
    auto soma = [&](int digito) {
        if (acumulado > (limite - quint64(digito)) / 10) return false;
        acumulado = acumulado * 10 + quint64(digito);
        return true;
    };
    for (QChar c : inteiros)
        if (!soma(c.digitValue())) return std::nullopt;
    for (int i = 0; i < 4; ++i)
        if (!soma(i < decimais.size() ? decimais.at(i).digitValue() : 0)) return std::nullopt;
    if (decimais.size() > 4 && decimais.at(4).digitValue() >= 5) {
        if (acumulado == limite) return std::nullopt;
        ++acumulado;
    }
    if (negativo) {
        if (acumulado == LimiteNegativo) return Moeda::deBruto(std::numeric_limits<qint64>::min());
        return Moeda::deBruto(-qint64(acumulado));
    }
    return Moeda::deBruto(qint64(acumulado));
}

enum class Leitura { Ok, Estouro };

// Reads the number at the start of a text with a decimal point, as the typed
// amounts are read: blanks anywhere are skipped, then an optional sign, digits and
// one point; the first other character ends it. No number at the start is 0.
Leitura leNumeroInicial(const QString& texto, Moeda& valor)
{
    bool negativo = false;
    bool temSinal = false;
    bool temPonto = false;
    QString inteiros;
    QString decimais;
    for (QChar c : texto) {
        if (ehBranco(c)) continue;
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
        break;
    }
    const auto m = montaMoeda(negativo, inteiros, decimais);
    if (!m) return Leitura::Estouro;
    valor = *m;
    return Leitura::Ok;
}

// The leading whole number of a text, blanks skipped; 0 when there is none.
qint64 leInteiroInicial(const QString& texto)
{
    Moeda m;
    if (leNumeroInicial(texto, m) != Leitura::Ok) return std::numeric_limits<qint64>::max();
    return m.bruto() / Moeda::Escala;
}

QString hojeNaTela()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// The errors that the conversions report, as the boxes show them.
Erro erroEstouro()
{
    return Erro(TituloPrograma, 6, QStringLiteral("Estouro"));
}
Erro erroTipos()
{
    return Erro(TituloPrograma, 13, QStringLiteral("Tipos incompatíveis"));
}

} // namespace

QString ConvertePontoDecimal(QString& texto)
{
    texto.remove(QLatin1Char('.'));
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    return texto;
}

Moeda ConverteValor(QString& texto)
{
    ConvertePontoDecimal(texto);
    Moeda valor;
    if (leNumeroInicial(texto, valor) == Leitura::Estouro) {
        MostraErro(QStringLiteral("Erro ao formatar valor."), erroEstouro());
        return Moeda();
    }
    return valor;
}

std::optional<Moeda> LeValor(const QString& texto)
{
    static const QRegularExpression forma(QStringLiteral("^([+-]?)([0-9.]*)(?:,([0-9]*))?$"));
    const auto r = forma.match(texto.trimmed());
    if (!r.hasMatch()) return std::nullopt;
    const QString inteiros = r.captured(2).remove(QLatin1Char('.'));
    const QString decimais = r.captured(3);
    if (inteiros.isEmpty() && decimais.isEmpty()) return std::nullopt;
    return montaMoeda(r.captured(1) == QLatin1String("-"), inteiros, decimais);
}

QString FormataValor(Moeda valor)
{
    // Rounded half away from zero to centavos, on the magnitude in an unsigned
    // number so that the smallest amount has one too.
    const qint64 bruto = valor.bruto();
    const quint64 magnitude =
        ((bruto < 0 ? quint64(0) - quint64(bruto) : quint64(bruto)) + 50) / 100;
    const bool negativo = bruto < 0 && magnitude > 0;
    const QString inteiros = QString::number(magnitude / 100);
    QString agrupado;
    for (qsizetype i = 0; i < inteiros.size(); ++i) {
        if (i > 0 && (inteiros.size() - i) % 3 == 0) agrupado += QLatin1Char('.');
        agrupado += inteiros.at(i);
    }
    const QString decimais = QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return (negativo ? QStringLiteral("-") : QString()) + agrupado + QLatin1Char(',') + decimais;
}

QString FormataValor(const QString& texto)
{
    if (texto.trimmed().isEmpty()) return QString();
    const auto valor = LeValor(texto);
    if (!valor) {
        MostraErro(QStringLiteral("Valor Inválido."), erroTipos());
        return QStringLiteral("0,00");
    }
    return FormataValor(*valor);
}

bool ValidaLimiteLong(double numero)
{
    return !(numero > 2147483647.0);
}

std::optional<QDate> LeData(const QString& texto)
{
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
        if (r.captured(4).size() == 2) ano += ano < 30 ? 2000 : 1900;
    } else if (const auto a = anoPrimeiro.match(t); a.hasMatch()) {
        ano = a.captured(1).toInt();
        mes = a.captured(2).toInt();
        dia = a.captured(3).toInt();
    } else {
        return std::nullopt;
    }
    const QDate data(ano, mes, dia);
    if (!data.isValid()) return std::nullopt;
    return data;
}

QString FormataData(const QString& texto)
{
    if (texto.trimmed().isEmpty()) return QString();
    const auto data = LeData(texto);
    if (!data) {
        MostraMensagem(QStringLiteral("Data Inválida."));
        return hojeNaTela();
    }
    if (*data < QDate(1900, 1, 1)) {
        MostraMensagem(QStringLiteral("A Data não pode ser Antes de 1900."));
        return hojeNaTela();
    }
    return data->toString(QStringLiteral("dd/MM/yyyy"));
}

bool ValidaData(const QString& texto)
{
    if (texto.isEmpty()) return true;
    if (!LeData(texto)) return false;
    const QString ano = texto.mid(6, 4);
    return !ano.isEmpty() && leInteiroInicial(ano) >= 1900;
}

bool ValidaDataExercicio(const QString& texto)
{
    if (texto.size() != 10) return false;
    for (int i = 0; i < 10; ++i) {
        const bool barra = i == 2 || i == 5;
        if (barra ? texto.at(i) != QLatin1Char('/') : !ehDigito(texto.at(i))) return false;
    }
    const int dia = texto.mid(0, 2).toInt();
    const int mes = texto.mid(3, 2).toInt();
    const int ano = texto.mid(6, 4).toInt();
    if (dia < 1 || dia > 31 || mes < 1 || mes > 12 || ano < AnoExercicio - 5) return false;
    return QDate(ano, mes, dia).isValid();
}

QString InsereBarraData(const QString& texto)
{
    if (texto.size() == 2 || texto.size() == 5) return texto + QLatin1Char('/');
    return QString();
}

QString FormataBimReferencia(const QString& periodoTela)
{
    return periodoTela.mid(2, 4) + periodoTela.mid(0, 2);
}

QString FormataBimestreTela(const QString& chave)
{
    return chave.mid(4, 2) + chave.mid(0, 4);
}

QString ValorOuPadrao(const QString& texto, const QString& padrao)
{
    return texto.isEmpty() ? padrao : texto;
}

QString RetornaTextoCampo(const QVariant& campo)
{
    return campo.isNull() ? QString() : campo.toString();
}

QString SomenteNumeros(const QString& texto)
{
    QString r;
    for (QChar c : texto)
        if (ehDigito(c)) r += c;
    return r;
}

QString CompletaZerosEsquerda(const QString& texto, qint16 tamanho)
{
    if (texto.size() >= tamanho) return texto;
    return QString(tamanho - texto.size(), QLatin1Char('0')) + texto;
}

QString CompletaZerosDireita(const QString& texto, qint16 tamanho)
{
    if (texto.size() >= tamanho) return texto;
    return texto + QString(tamanho - texto.size(), QLatin1Char('0'));
}

QString TrocaApostrofoAgudo(const QString& texto)
{
    return QString(texto).replace(QLatin1Char('\''), QChar(0x00B4));
}

QString TrocaApostrofoCrase(const QString& texto)
{
    return QString(texto).replace(QLatin1Char('\''), QLatin1Char('`'));
}
