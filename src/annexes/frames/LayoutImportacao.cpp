#include "LayoutImportacao.h"

#include "LeituraImportacao.h"
#include "platform/Valores.h"
#include "shell/Conversoes.h"

namespace {

// The bytes whose character QString::trimmed() drops: the ASCII blanks and the
// no-break space (0xA0); none of 0x80..0x9F decodes to a blank.
bool Branco(char c)
{
    const uchar b = uchar(c);
    return b == 0x20 || (b >= 0x09 && b <= 0x0D) || b == 0xA0;
}

QByteArrayView SemBrancos(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && Branco(bytes.front()))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && Branco(bytes.back()))
        bytes.chop(1);
    return bytes;
}

// A field that is not an amount of the layout; `regra` says how one is written.
[[noreturn]] void RecusaValor(const QString& campo, const QString& regra)
{
    const QString t = campo.trimmed();
    throw ValorRecusado(t.isEmpty() ? QStringLiteral("Valor não informado.")
                                    : QStringLiteral("'") + t +
                                          QStringLiteral("' não é um valor do layout: ") + regra,
                        campo);
}

} // namespace

const std::pair<QString, QString>* CamposLinha::acha(const QString& nome) const
{
    // The last given of a name answers. A layout and its reader often share the
    // name's text itself.
    for (auto c = m_campos.crbegin(); c != m_campos.crend(); ++c)
        if (c->first.size() == nome.size() &&
            (c->first.constData() == nome.constData() || c->first == nome))
            return &*c;
    return nullptr;
}

const std::pair<QString, QString>* CamposLinha::acha(QLatin1StringView nome) const
{
    for (auto c = m_campos.crbegin(); c != m_campos.crend(); ++c)
        if (c->first.size() == nome.size() && c->first == nome) return &*c;
    return nullptr;
}

QString CamposLinha::value(const QString& nome) const
{
    const auto* c = acha(nome);
    if (c) m_ultimo = c;
    return c ? c->second : QString();
}

QString CamposLinha::value(QLatin1StringView nome) const
{
    const auto* c = acha(nome);
    if (c) m_ultimo = c;
    return c ? c->second : QString();
}

QString CamposLinha::campoComValor(const QString& valor) const
{
    for (const auto& [nome, texto] : m_campos)
        if (texto == valor) return nome;
    return {};
}

CamposLinha CortaLinha(QByteArrayView linha, const Layout& layout)
{
    CamposLinha campos;
    campos.reserve(layout.size());
    for (const CampoLayout& c : layout) {
        QString valor;
        if (c.apara) {
            // Trimmed on the bytes: the blanks a short line is filled with would go too.
            const qsizetype de = qMin<qsizetype>(qMax(0, c.inicio - 1), linha.size());
            const qsizetype tamanho =
                c.tamanho > 0 ? qMin<qsizetype>(c.tamanho, linha.size() - de) : linha.size() - de;
            valor = DecodificaWindows1252(SemBrancos(linha.sliced(de, tamanho)));
        } else {
            valor = c.tamanho > 0 ? CortaColunas(linha, c.inicio, c.tamanho)
                                  : DecodificaWindows1252(linha.sliced(
                                        qMin<qsizetype>(qMax(0, c.inicio - 1), linha.size())));
        }
        if (c.trocaApostrofo) valor.replace(u'\'', u'`');
        if (c.codigoProgramatico) valor = CodigoProgramatico(valor);
        campos.insert(c.nome, std::move(valor));
    }
    return campos;
}

Layout ComValores(Layout layout, const QStringList& nomes)
{
    for (CampoLayout& c : layout)
        if (nomes.contains(c.nome)) c.forma = FormaCampo::Valor;
    return layout;
}

Moeda ValorDoLayout(const QString& campo)
{
    const QStringView t = QStringView(campo).trimmed();
    const bool sinal = !t.isEmpty() && (t.front() == u'-' || t.front() == u'+');
    // Fourteen digits is the files' width; beyond sixteen a Moeda would overflow.
    const QStringView digitos = sinal ? t.sliced(1) : t;
    const std::optional<qint64> n = digitos.size() <= 16 ? LeDigitos(digitos) : std::nullopt;
    if (!n)
        RecusaValor(campo, QStringLiteral("só algarismos, em centavos, sem ponto nem vírgula "
                                          "(00000000012345 = 123,45)."));
    return Moeda::deCentavos(sinal && t.front() == u'-' ? -*n : *n);
}

Moeda ValorImportado(const QString& campo)
{
    if (QStringView(campo).trimmed().isEmpty()) return Moeda();
    return ValorDoLayout(campo);
}

Moeda ValorEmReais(const QString& campo)
{
    const QStringView t = QStringView(campo).trimmed();
    const bool sinal = !t.isEmpty() && (t.front() == u'-' || t.front() == u'+');
    const QStringView numero = sinal ? t.sliced(1) : t;
    const qsizetype virgula = numero.indexOf(u',');
    const QStringView inteiros = virgula < 0 ? numero : numero.first(virgula);
    const QStringView decimais = virgula < 0 ? QStringView() : numero.sliced(virgula + 1);
    const std::optional<qint64> i = inteiros.size() <= 14 ? LeDigitos(inteiros) : std::nullopt;
    const std::optional<qint64> d =
        decimais.isEmpty() ? std::optional<qint64>(0) : LeDigitos(decimais);
    if (!i || !d || decimais.size() > 4 || (virgula >= 0 && decimais.isEmpty()))
        RecusaValor(campo, QStringLiteral("em reais, só algarismos e, se houver, a vírgula "
                                          "decimal, sem ponto de milhar (1500,50)."));
    qint64 fracao = *d;
    for (qsizetype k = decimais.size(); k < 4; ++k)
        fracao *= 10;
    const qint64 bruto = *i * 10000 + fracao;
    return Moeda::deBruto(sinal && t.front() == u'-' ? -bruto : bruto);
}

void ConfereValores(const CamposLinha& campos, const Layout& layout)
{
    for (const CampoLayout& c : layout) {
        if (c.forma == FormaCampo::Texto) continue;
        const QString v = campos.value(c.nome);
        if (QStringView(v).trimmed().isEmpty()) continue;
        try {
            if (c.forma == FormaCampo::Reais)
                ValorEmReais(v);
            else
                ValorDoLayout(v);
        } catch (const ValorRecusado& e) {
            throw ValorRecusado(e.descricao(), v, c.nome);
        }
    }
}

// The usual form of the file's dates, two, two and four digits: the date it
// names (invalid when there is no such day); nothing for any other form.
std::optional<QDate> DataUsual(const QString& t)
{
    if (t.size() != 10 || t.at(2) != u'/' || t.at(5) != u'/') return std::nullopt;
    const auto dia = LeDigitos(QStringView(t).first(2)),
               mes = LeDigitos(QStringView(t).sliced(3, 2)),
               ano = LeDigitos(QStringView(t).sliced(6, 4));
    if (!dia || !mes || !ano) return std::nullopt;
    return QDate(int(*ano), int(*mes), int(*dia));
}

// A date of the file as "dd/MM/yyyy" reads it; the usual form is read at once.
QDate DataDoArquivo(const QString& t)
{
    if (const std::optional<QDate> d = DataUsual(t)) return *d;
    return QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
}

Moeda CentavosImportados(const QString& campo)
{
    return ValorDoLayout(campo);
}
