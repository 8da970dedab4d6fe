/*
 * Turns JSON text into a tree of values by recursive descent; beside it stand the text buffer that
 * assembles strings and an evaluator that runs such a tree as a script. A reading starts in
 * interpreta and passes one position by reference through the object, list, key and scalar
 * readers, which advance it as they consume text. They share the text, the fault lines, the depth
 * and a stop flag, all reset at the start. A fault does not discard the tree: callers get what was
 * read and have to look at the fault text, as Eval does before it runs anything.
 */
#include "Json.h"

#include "platform/Erro.h"
#include "platform/Mensagens.h"

#include <QLocale>
#include <algorithm>

namespace {

const QString Crlf = QStringLiteral("\r\n");
// Deeper nesting than any answer of the court: past it the reading stops
// instead of exhausting the stack.
constexpr int ProfundidadeMaxima = 512;
// An exponent beyond this is taken as no number: the plain decimal form of such
// a value would not fit in memory.
constexpr qint64 ExpoenteMaximo = 4096;
// Characters of the text quoted in a fault line: a fault never copies the rest
// of a long answer.
constexpr qsizetype TamanhoTrecho = 20;

// Lookups answer by reference, so a miss needs an object that outlives the call; this one static
// serves every miss.
const ValorJson& valorVazio()
{
    static const ValorJson v;
    return v;
}

// Accepts the ASCII digits only, unlike QChar::isDigit, because callers compute the digit's value
// by subtracting '0'.
bool ehDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int valorHex(QChar c)
{
    if (ehDigito(c)) return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f')) return c.unicode() - 'a' + 10;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F')) return c.unicode() - 'A' + 10;
    return -1;
}

Erro foraDoIntervalo()
{
    return Erro(QStringLiteral("cStringBuilder"), 9, QStringLiteral("Subscrito fora do intervalo"));
}

} // namespace

// --- NumeroJson --------------------------------------------------------------

std::optional<NumeroJson> NumeroJson::le(const QString& texto)
{
    // Either side of the point may be missing, so ".5" and "5." both read, but a lone sign or
    // point is refused.
    qsizetype i = 0;
    const qsizetype n = texto.size();
    bool negativo = false;
    if (i < n && (texto[i] == QLatin1Char('+') || texto[i] == QLatin1Char('-'))) {
        negativo = texto[i] == QLatin1Char('-');
        ++i;
    }
    QString inteiros, fracao;
    while (i < n && ehDigito(texto[i]))
        inteiros += texto[i++];
    if (i < n && texto[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && ehDigito(texto[i]))
            fracao += texto[i++];
    }
    if (inteiros.isEmpty() && fracao.isEmpty()) return std::nullopt;
    qint64 expoente = 0;
    if (i < n && (texto[i] == QLatin1Char('e') || texto[i] == QLatin1Char('E'))) {
        ++i;
        bool expNegativo = false;
        if (i < n && (texto[i] == QLatin1Char('+') || texto[i] == QLatin1Char('-'))) {
            expNegativo = texto[i] == QLatin1Char('-');
            ++i;
        }
        const qsizetype inicio = i;
        while (i < n && ehDigito(texto[i])) {
            expoente = expoente * 10 + (texto[i].unicode() - '0');
            // Stops long before the accumulator could overflow. The bound is looser than
            // ExpoenteMaximo because the digits shift the exponent further down; the final check
            // is made on the order.
            if (expoente > ExpoenteMaximo * 4) return std::nullopt;
            ++i;
        }
        // An exponent mark needs at least one digit after it: "1e" and "1e+" are refused.
        if (i == inicio) return std::nullopt;
        if (expNegativo) expoente = -expoente;
    }
    if (i != n) return std::nullopt;

    NumeroJson r;
    QString digitos = inteiros + fracao;
    // Dropping the point multiplies the value by ten for each fraction digit, so the exponent pays
    // it back. "12.50e3" becomes digits 1250 with exponent 3 - 2 = 1; removing the trailing zero
    // below gives 125 with exponent 2, which is 12500.
    expoente -= fracao.size();
    // Stripping zeros at both ends gives each value a single form, on which the member-by-member
    // equality relies: "1.0" and "1" both end as digit 1 with exponent 0. Leading zeros leave the
    // exponent alone, trailing ones raise it.
    qsizetype primeiro = 0;
    while (primeiro < digitos.size() && digitos[primeiro] == QLatin1Char('0'))
        ++primeiro;
    digitos.remove(0, primeiro);
    qsizetype finais = 0;
    while (finais < digitos.size() && digitos[digitos.size() - 1 - finais] == QLatin1Char('0'))
        ++finais;
    digitos.chop(finais);
    expoente += finais;
    if (digitos.isEmpty()) return r; // zero, without sign
    // The order is the number of digits before the decimal point, so it bounds the length of the
    // plain form. "1e4095" has order 4096 and passes; "1e4096" has order 4097 and is refused.
    const qint64 ordem = expoente + digitos.size();
    if (ordem > ExpoenteMaximo || ordem < -ExpoenteMaximo) return std::nullopt;
    r.m_digitos = digitos;
    r.m_expoente = expoente;
    r.m_negativo = negativo;
    return r;
}

bool NumeroJson::inteiro() const
{
    // With trailing zeros stripped, a negative exponent means that a nonzero fraction remains, so
    // its sign alone decides.
    return m_expoente >= 0 || m_digitos.isEmpty();
}

std::optional<qint64> NumeroJson::paraInteiro() const
{
    if (!inteiro()) return std::nullopt;
    // The largest 64-bit value has 19 digits. Longer numbers are refused before their text is
    // built; toLongLong settles the 19-digit ones that still do not fit.
    if (m_digitos.size() + m_expoente > 19) return std::nullopt;
    bool ok = false;
    const qint64 v = texto().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

double NumeroJson::paraReal() const
{
    if (m_digitos.isEmpty()) return 0.0;
    // The C locale keeps the conversion independent of the user's decimal separator.
    const QString t = (negativo() ? QStringLiteral("-") : QString()) + m_digitos +
                      QLatin1Char('e') + QString::number(m_expoente);
    return QLocale::c().toDouble(t);
}

QString NumeroJson::texto() const
{
    if (m_digitos.isEmpty()) return QStringLiteral("0");
    QString t;
    if (m_expoente >= 0) {
        t = m_digitos + QString(m_expoente, QLatin1Char('0'));
    } else {
        // Counts the digits that stand before the point. Digits 1234 with exponent -2 give 2 and
        // "12.34"; digit 5 with exponent -3 gives -2, so two zeros are put in and the result is
        // "0.005".
        const qint64 ponto = m_digitos.size() + m_expoente;
        if (ponto > 0)
            t = m_digitos.left(ponto) + QLatin1Char('.') + m_digitos.mid(ponto);
        else
            t = QStringLiteral("0.") + QString(-ponto, QLatin1Char('0')) + m_digitos;
    }
    return negativo() ? QLatin1Char('-') + t : t;
}

// --- ValorJson ---------------------------------------------------------------

ValorJson ValorJson::nulo()
{
    ValorJson v;
    v.m_tipo = Tipo::Nulo;
    return v;
}

ValorJson::ValorJson(QString texto) : m_tipo(Tipo::Texto), m_texto(std::move(texto)) {}
ValorJson::ValorJson(NumeroJson numero) : m_tipo(Tipo::Numero), m_numero(std::move(numero)) {}
ValorJson::ValorJson(bool logico) : m_tipo(Tipo::Logico), m_logico(logico) {}
// Containers are held by shared pointer, so copying a value shares its subtree instead of
// duplicating it. The value keeps a pointer to const: the tree is filled before it is wrapped.
ValorJson::ValorJson(std::shared_ptr<ObjetoJson> objeto)
    : m_tipo(Tipo::Objeto), m_objeto(std::move(objeto))
{
}
ValorJson::ValorJson(std::shared_ptr<ListaJson> lista)
    : m_tipo(Tipo::Lista), m_lista(std::move(lista))
{
}

QString ValorJson::texto() const
{
    switch (m_tipo) {
    case Tipo::Texto:
        return m_texto;
    case Tipo::Numero:
        return m_numero.texto();
    case Tipo::Logico:
        return m_logico ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

const ObjetoJson& ValorJson::objeto() const
{
    // A value of another kind answers with a shared empty object, so chained lookups such as
    // v["a"]["b"] work when "a" is absent.
    static const ObjetoJson vazio;
    return m_objeto ? *m_objeto : vazio;
}

const ListaJson& ValorJson::lista() const
{
    static const ListaJson vazia;
    return m_lista ? *m_lista : vazia;
}

const ValorJson& ValorJson::operator[](const QString& nome) const
{
    return objeto().valor(nome);
}

// The reference points into the list of values, so a later adiciona on the same object may
// invalidate it.
const ValorJson& ObjetoJson::valor(const QString& nome) const
{
    const auto it = m_indice.constFind(nome);
    return it == m_indice.cend() ? valorVazio() : m_valores.at(*it);
}

bool ObjetoJson::adiciona(const QString& nome, ValorJson valor)
{
    if (m_indice.contains(nome)) return false;
    // The index records the position the value is about to take, so this has to run before the
    // append. The three containers must grow together.
    m_indice.insert(nome, m_valores.size());
    m_nomes.append(nome);
    m_valores.append(std::move(valor));
    return true;
}

const ValorJson& ListaJson::item(qsizetype posicao) const
{
    // Position 0 is outside the range too; the first element is 1.
    if (posicao < 1 || posicao > m_itens.size()) return valorVazio();
    return m_itens.at(posicao - 1);
}

// --- LeitorJson --------------------------------------------------------------

std::optional<ValorJson> LeitorJson::interpreta(const QString& texto)
{
    m_texto = texto;
    m_erros.clear();
    m_profundidade = 0;
    m_parada = false;
    qsizetype pos = 0;
    PulaBrancos(pos);
    std::optional<ValorJson> r;
    // Only the first value is read; text after its closing bracket is not looked at.
    if (em(pos) == QLatin1Char('{'))
        r = InterpretaObjeto(pos);
    else if (em(pos) == QLatin1Char('['))
        r = InterpretaLista(pos);
    else
        m_erros = QStringLiteral("Invalid JSON");
    m_texto.clear();
    return r;
}

void LeitorJson::falha(const QString& linha)
{
    m_erros += linha + Crlf;
}

void LeitorJson::PulaBrancos(qsizetype& pos) const
{
    bool comentario = false, bloco = false, inicio = false;
    while (pos < m_texto.size()) {
        const QChar c = m_texto.at(pos);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // A line end closes a line comment; a block comment runs on across lines.
            if (!bloco) comentario = inicio = false;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('(') ||
                   c == QLatin1Char(')')) {
        } else if (c == QLatin1Char('/')) {
            if (bloco) {
                if (inicio) comentario = bloco = inicio = false;
            } else if (inicio) {
                comentario = true;
                inicio = false;
            } else {
                inicio = true;
                comentario = false;
            }
        } else if (c == QLatin1Char('*')) {
            if (inicio) {
                comentario = bloco = true;
                inicio = false;
            } else {
                inicio = true;
            }
        } else if (!comentario) {
            return;
        }
        ++pos;
    }
}

// Reads members until the brace closes, the text ends or a fault stops it, and returns the object
// with whatever it holds by then. The depth goes up after the opening brace and down after the
// loop, so every exit from the loop has to be a break.
ValorJson LeitorJson::InterpretaObjeto(qsizetype& pos)
{
    auto objeto = std::make_shared<ObjetoJson>();
    PulaBrancos(pos);
    if (em(pos) != QLatin1Char('{')) {
        falha(QStringLiteral("Invalid Object at position %1 : %2")
                  .arg(pos + 1)
                  .arg(m_texto.mid(pos, TamanhoTrecho)));
        return ValorJson(objeto);
    }
    ++pos;
    ++m_profundidade;
    for (;;) {
        PulaBrancos(pos);
        if (em(pos) == QLatin1Char('}')) {
            ++pos;
            break;
        }
        // The comma is skipped when present but not demanded, so members separated by blanks alone
        // are read as well.
        if (em(pos) == QLatin1Char(',')) {
            ++pos;
            PulaBrancos(pos);
            // A comma before the closing brace closes the object as well.
            if (em(pos) == QLatin1Char('}')) {
                ++pos;
                break;
            }
        }
        if (pos >= m_texto.size()) {
            falha(QStringLiteral("Missing '}': ") + m_texto.right(TamanhoTrecho));
            break;
        }
        const QString nome = InterpretaChave(pos);
        ValorJson valor;
        bool comFalha = false;
        const auto lido = InterpretaValor(pos, valor, &comFalha);
        if (!lido) {
            // The value reader left the cause in m_ultimaFalha; the name is added here because
            // only the object knows it.
            falha(m_ultimaFalha + QStringLiteral(": ") + nome);
            m_parada = true;
            break;
        }
        // The Boolean or null reader has already written its fault line and the stop flag is set,
        // so the member is dropped without a second line.
        if (comFalha) break;
        if (!objeto->adiciona(nome, std::move(valor))) {
            // The first value under a name stays; the object ends with the members read so far.
            falha(QStringLiteral("Duplicate key") + QStringLiteral(": ") + nome);
            break;
        }
        // The flag may have been raised inside the value just added. In {"a":{"b":-x}} the inner
        // object reports b, the outer one keeps "a" as an empty object and then stops, with no
        // further fault line.
        if (m_parada) break;
    }
    --m_profundidade;
    return ValorJson(objeto);
}

// Follows the same steps as InterpretaObjeto without keys: optional commas, a comma allowed before
// the closing bracket, and the elements read so far kept after a fault.
ValorJson LeitorJson::InterpretaLista(qsizetype& pos)
{
    auto lista = std::make_shared<ListaJson>();
    PulaBrancos(pos);
    if (em(pos) != QLatin1Char('[')) {
        falha(QStringLiteral("Invalid Array at position %1 : %2")
                  .arg(pos + 1)
                  .arg(m_texto.mid(pos, TamanhoTrecho)));
        return ValorJson(lista);
    }
    ++pos;
    ++m_profundidade;
    for (;;) {
        PulaBrancos(pos);
        if (em(pos) == QLatin1Char(']')) {
            ++pos;
            break;
        }
        if (em(pos) == QLatin1Char(',')) {
            ++pos;
            PulaBrancos(pos);
            if (em(pos) == QLatin1Char(']')) {
                ++pos;
                break;
            }
        }
        // Each list still open at the end of the text adds its own line: "[[1," gives two.
        if (pos >= m_texto.size()) {
            falha(QStringLiteral("Missing ']': ") + m_texto.right(TamanhoTrecho));
            break;
        }
        ValorJson valor;
        bool comFalha = false;
        const auto lido = InterpretaValor(pos, valor, &comFalha);
        if (!lido) {
            falha(m_ultimaFalha + QStringLiteral(": ") + m_texto.mid(pos, TamanhoTrecho));
            m_parada = true;
            break;
        }
        if (comFalha) break;
        lista->adiciona(std::move(valor));
        if (m_parada) break;
    }
    --m_profundidade;
    return ValorJson(lista);
}

// Chooses the reader by the first character; whatever matches no other kind is tried as a number,
// so a stray letter is reported as an invalid number.
bool LeitorJson::InterpretaValor(qsizetype& pos, ValorJson& valor, bool* comFalha)
{
    PulaBrancos(pos);
    const QChar c = em(pos);
    if (c == QLatin1Char('{') || c == QLatin1Char('[')) {
        // The outermost container is depth 1, so 512 nested levels are read and the next one is
        // refused before recursing.
        if (m_profundidade >= ProfundidadeMaxima) {
            m_ultimaFalha = QStringLiteral("Nesting too deep at position %1").arg(pos + 1);
            // Moving to the end leaves nothing for the enclosing levels to read.
            pos = m_texto.size();
            return false;
        }
        valor = c == QLatin1Char('{') ? InterpretaObjeto(pos) : InterpretaLista(pos);
    } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
        valor = ValorJson(InterpretaTexto(pos));
    } else if (c == QLatin1Char('t') || c == QLatin1Char('f')) {
        const auto b = InterpretaLogico(pos);
        if (!b) m_parada = true;
        if (comFalha) *comFalha = !b;
        valor = ValorJson(b.value_or(false));
    } else if (c == QLatin1Char('n')) {
        const auto n = InterpretaNulo(pos);
        if (!n) m_parada = true;
        if (comFalha) *comFalha = !n;
        valor = n.value_or(ValorJson());
    } else {
        // The start is kept because the number reader has moved pos past the run by the time the
        // fault is written.
        const qsizetype inicio = pos;
        const auto n = InterpretaNumero(pos);
        if (!n) {
            m_ultimaFalha = QStringLiteral("Invalid Number at position %1").arg(inicio + 1);
            return false;
        }
        valor = *n;
    }
    return true;
}

// Expects pos on the opening quote. Only that same quote closes the text, so an apostrophe inside
// double quotes is ordinary content, and so are raw line breaks.
QString LeitorJson::InterpretaTexto(qsizetype& pos) const
{
    const QChar aspa = m_texto.at(pos);
    ++pos;
    cStringBuilder sb;
    const qsizetype n = m_texto.size();
    while (pos < n) {
        const QChar c = m_texto.at(pos++);
        if (c == aspa) return sb.toString();
        if (c != QLatin1Char('\\')) {
            sb.Append(c);
            continue;
        }
        if (pos >= n) break;
        const QChar e = m_texto.at(pos++);
        switch (e.unicode()) {
        case 'b':
            sb.Append(QChar(8));
            break;
        case 'f':
            sb.Append(QChar(12));
            break;
        case 'n':
            sb.Append(QChar(10));
            break;
        case 'r':
            sb.Append(QChar(13));
            break;
        case 't':
            sb.Append(QChar(9));
            break;
        case 'u': {
            // Takes up to four characters and consumes them all; a character that is no
            // hexadecimal digit ends the code with the digits before it. "00e9" gives 14 x 16 + 9
            // = 233. A surrogate pair arrives as two escapes and is joined by appending both
            // halves in turn.
            const QString hex = m_texto.mid(pos, 4);
            pos += hex.size();
            ushort codigo = 0;
            for (QChar h : hex) {
                const int v = valorHex(h);
                if (v < 0) break;
                codigo = ushort(codigo * 16 + v);
            }
            sb.Append(QChar(codigo));
            break;
        }
        default: // quotes, backslash, slash, and any other character as it is
            sb.Append(e);
        }
    }
    // Reached when the text ends before the closing quote: the part gathered is returned without a
    // fault, and the enclosing object or list is left to notice the end.
    return sb.toString();
}

// Gathers the longest run of number characters before judging it, so "1-2" is refused whole
// instead of being read as 1. A run cut off by the end gives the empty value, not a shortened
// number, and the container then meets the end itself.
std::optional<ValorJson> LeitorJson::InterpretaNumero(qsizetype& pos) const
{
    static const QString permitidos = QStringLiteral("0123456789+-.eE");
    const qsizetype inicio = pos;
    while (pos < m_texto.size() && permitidos.contains(m_texto.at(pos)))
        ++pos;
    // A number that runs to the end of the text was cut off.
    if (pos >= m_texto.size()) return ValorJson();
    const auto n = NumeroJson::le(m_texto.mid(inicio, pos - inicio));
    if (!n) return std::nullopt;
    return ValorJson(*n);
}

// On failure pos stays where it was, so the fault line quotes the offending text.
std::optional<bool> LeitorJson::InterpretaLogico(qsizetype& pos)
{
    if (m_texto.mid(pos, 4) == QLatin1String("true")) {
        pos += 4;
        return true;
    }
    if (m_texto.mid(pos, 5) == QLatin1String("false")) {
        pos += 5;
        return false;
    }
    falha(QStringLiteral("Invalid Boolean at position %1 : %2")
              .arg(pos + 1)
              .arg(m_texto.mid(pos, TamanhoTrecho)));
    return std::nullopt;
}

std::optional<ValorJson> LeitorJson::InterpretaNulo(qsizetype& pos)
{
    if (m_texto.mid(pos, 4) == QLatin1String("null")) {
        pos += 4;
        return ValorJson::nulo();
    }
    falha(QStringLiteral("Invalid null value at position %1 : %2")
              .arg(pos + 1)
              .arg(m_texto.mid(pos, TamanhoTrecho)));
    return std::nullopt;
}

// Returns the name with pos past its colon. Quotes are optional, and a colon inside them belongs
// to the name. Blanks and line breaks are left out of it.
QString LeitorJson::InterpretaChave(qsizetype& pos)
{
    PulaBrancos(pos);
    QString nome;
    bool duplas = false, simples = false;
    while (pos < m_texto.size()) {
        const QChar c = m_texto.at(pos);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            bool& aberta = c == QLatin1Char('"') ? duplas : simples;
            aberta = !aberta;
            ++pos;
            if (!aberta) {
                PulaBrancos(pos);
                // After the closing quote only a colon may follow. Otherwise the fault is noted
                // and the name still returned, so the caller goes on to read a value from here.
                if (em(pos) != QLatin1Char(':')) {
                    falha(QStringLiteral("Invalid Key at position %1 : %2").arg(pos + 1).arg(nome));
                    return nome;
                }
            }
        } else if (c == QLatin1Char(':')) {
            ++pos;
            if (!duplas && !simples) return nome;
            nome += c;
        } else {
            if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\r') &&
                c != QLatin1Char('\n'))
                nome += c;
            ++pos;
        }
    }
    return nome;
}

// --- module reading ----------------------------------------------------------

namespace {
// Keeps the fault lines between InterpretaJSON and RetornaErrosJSON, which therefore have to be
// called in that order, with no other reading in between.
LeitorJson& leitorModulo()
{
    static LeitorJson leitor;
    return leitor;
}
} // namespace

std::optional<ValorJson> InterpretaJSON(const QString& texto)
{
    return leitorModulo().interpreta(texto);
}

QString RetornaErrosJSON()
{
    return leitorModulo().erros();
}

// --- cStringBuilder ----------------------------------------------------------

void cStringBuilder::setChunkSize(qsizetype iChunkSize)
{
    if (iChunkSize < 1)
        throw Erro(QStringLiteral("cStringBuilder"), 5,
                   QStringLiteral("Chamada de procedimento ou argumento inválido"));
    m_passo = iChunkSize;
}

// Makes room for at least necessario characters in whole steps, rounding up: from an empty buffer,
// 10000 characters with a step of 8192 take 2 steps, 16384. The added room is filled with spaces,
// so only m_tamanho tells content from filler.
void cStringBuilder::garante(qsizetype necessario)
{
    const qsizetype falta = necessario - m_buffer.size();
    if (falta <= 0) return;
    const qsizetype passos = (falta + m_passo - 1) / m_passo;
    m_buffer.append(QString(passos * m_passo, QLatin1Char(' ')));
}

// Overwrites from the start and keeps any larger buffer already there; only the empty text
// releases it.
void cStringBuilder::setTheString(const QString& sThis)
{
    if (sThis.isEmpty()) {
        Clear();
        return;
    }
    garante(sThis.size());
    std::copy(sThis.cbegin(), sThis.cend(), m_buffer.begin());
    m_tamanho = sThis.size();
}

void cStringBuilder::Clear()
{
    m_buffer = QString();
    m_tamanho = 0;
}

void cStringBuilder::Append(const QString& sThis)
{
    if (sThis.isEmpty()) return;
    // Growth may move the buffer, so it comes before any iterator into it is taken.
    garante(m_tamanho + sThis.size());
    std::copy(sThis.cbegin(), sThis.cend(), m_buffer.begin() + m_tamanho);
    m_tamanho += sThis.size();
}

void cStringBuilder::Append(QChar c)
{
    garante(m_tamanho + 1);
    m_buffer[m_tamanho++] = c;
}

void cStringBuilder::AppendNL(const QString& sThis)
{
    Append(sThis);
    Append(Crlf);
}

void cStringBuilder::Insert(qsizetype iIndex, const QString& sThis)
{
    // The position just after the last character is valid and makes this an append. The check
    // precedes the test for empty text, so a bad position raises the error even then.
    if (iIndex < 0 || iIndex > m_tamanho) throw foraDoIntervalo();
    if (sThis.isEmpty()) return;
    garante(m_tamanho + sThis.size());
    QChar* d = m_buffer.data();
    // The tail moves right onto itself, so it is copied from its end; a forward copy would
    // overwrite characters not yet moved.
    std::copy_backward(d + iIndex, d + m_tamanho, d + m_tamanho + sThis.size());
    std::copy(sThis.cbegin(), sThis.cend(), d + iIndex);
    m_tamanho += sThis.size();
}

void cStringBuilder::Remove(qsizetype iIndex, qsizetype lLen)
{
    if (iIndex < 0 || lLen < 0 || iIndex > m_tamanho || iIndex + lLen > m_tamanho)
        throw foraDoIntervalo();
    QChar* d = m_buffer.data();
    // The tail slides left over the removed part. Only the length shrinks; the capacity stays.
    std::copy(d + iIndex + lLen, d + m_tamanho, d + iIndex);
    m_tamanho -= lLen;
}

// A start of 0 or less means the beginning. In "abcabc", finding "bc" from 3 searches from index
// 2, meets it at index 4 and answers 5. An empty search text is never found.
qsizetype cStringBuilder::Find(const QString& sToFind, qsizetype lStartIndex, int compare) const
{
    if (sToFind.isEmpty()) return 0;
    const qsizetype inicio = lStartIndex <= 0 ? 0 : lStartIndex - 1;
    if (inicio >= m_tamanho) return 0;
    // The view ends at the content, so the filler spaces cannot match.
    const QStringView texto = QStringView(m_buffer).left(m_tamanho);
    const qsizetype i =
        texto.indexOf(sToFind, inicio, compare == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive);
    return i < 0 ? 0 : i + 1;
}

// Gives back whole steps until the spare room is at most one step: length 100 in a capacity of
// 24576 goes down to 8192. A step is taken off only while the spare exceeds it, so the content is
// not cut.
void cStringBuilder::HeapMinimize()
{
    qsizetype capacidade = m_buffer.size();
    if (capacidade - m_tamanho <= m_passo) return;
    while (capacidade - m_tamanho > m_passo)
        capacidade -= m_passo;
    m_buffer.truncate(capacidade);
    // Truncating alone keeps the allocation; this returns the memory.
    m_buffer.squeeze();
}

// --- cJSONScript -------------------------------------------------------------

namespace {
constexpr int NivelMaximoScript = 41;
}

// A text with any fault is not run, even when part of it was read. Variables stored by "set" stay
// in the evaluator from one call to the next.
QString cJSONScript::Eval(const QString& sJSON)
{
    const std::optional<ValorJson> r = InterpretaJSON(sJSON);
    // Copied before any callback runs, since another reading through the shared reader would
    // replace the fault lines.
    const QString erros = RetornaErrosJSON();
    if (!r || !erros.isEmpty()) {
        if (m_aviso) m_aviso(erros, Icone::Exclamacao, QStringLiteral("Parser Error"));
        return QString();
    }
    if (!r->ehLista()) return ExecCommand(*r);
    QString resultado;
    for (const ValorJson& item : r->lista()) {
        if (item.ehNulo())
            resultado += QStringLiteral("null");
        else if (item.ehTexto())
            resultado += item.texto();
        else
            resultado += ExecCommand(item);
    }
    return resultado;
}

// Turns a value into text, running objects as commands. The level rises by one per nested list and
// by two per nested command, one here and one for its members; past the limit the error message
// becomes part of the output.
QString cJSONScript::executa(const ValorJson& valor, int nivel)
{
    if (nivel > NivelMaximoScript) return QStringLiteral("ERROR: Nesting level exceeded.");
    switch (valor.tipo()) {
    case ValorJson::Tipo::Vazio:
        return QString();
    case ValorJson::Tipo::Nulo:
        return QStringLiteral("null");
    case ValorJson::Tipo::Numero:
        return valor.texto().replace(QLatin1Char(','), QLatin1Char('.'));
    case ValorJson::Tipo::Texto:
    case ValorJson::Tipo::Logico:
        return valor.texto();
    case ValorJson::Tipo::Lista: {
        QString r;
        for (const ValorJson& item : valor.lista())
            r += executa(item, nivel + 1);
        return r;
    }
    case ValorJson::Tipo::Objeto: {
        QString r;
        // Several commands in one object run in reading order and their results are joined. The
        // name is lowered for the choice of command only; the value is looked up by its original
        // spelling.
        for (const QString& nome : valor.objeto().nomes())
            r += comando(nome.toLower(), valor.objeto().valor(nome), nivel + 1);
        return r;
    }
    }
    return QString();
}

QString cJSONScript::comando(const QString& nome, const ValorJson& a, int nivel)
{
    // Evaluates a member at the moment it is asked for, running any commands inside it, so members
    // that are not asked for have no effect. An absent member gives the empty text.
    auto membro = [&](const char* m) { return executa(a[QString::fromLatin1(m)], nivel + 1); };
    if (nome == QLatin1String("alert")) {
        const QString titulo = membro("title");
        const QString mensagem = membro("message");
        if (m_aviso) m_aviso(mensagem, Icone::Nenhum, titulo.isEmpty() ? TituloPrograma : titulo);
        return QString();
    }
    if (nome == QLatin1String("input"))
        return m_entrada ? m_entrada(membro("prompt"), membro("title"), membro("default"))
                         : membro("default");
    if (nome == QLatin1String("switch")) {
        const QString caso = membro("case");
        // The first item whose case matches, letter case ignored, wins; the items after it are not
        // evaluated.
        for (const ValorJson& item : a[QStringLiteral("items")].lista())
            if (executa(item[QStringLiteral("case")], nivel + 1)
                    .compare(caso, Qt::CaseInsensitive) == 0)
                return executa(item[QStringLiteral("return")], nivel + 1);
        return membro("default");
    }
    if (nome == QLatin1String("set")) {
        m_variaveis.insert(membro("name"), membro("value"));
        return QString();
    }
    if (nome == QLatin1String("get")) {
        const QString variavel = membro("name");
        // The default is for a name that was never set; a variable holding the empty text gives
        // that text.
        return m_variaveis.contains(variavel) ? m_variaveis.value(variavel) : membro("default");
    }
    if (nome == QLatin1String("if")) {
        const QString v1 = membro("value1"), v2 = membro("value2");
        const QString tipo = membro("type").toLower();
        // Compares as numbers only when both sides read as numbers: 10 is greater than 9, while as
        // text "10" would come before "9". Otherwise the text comparison is case-sensitive.
        const auto n1 = NumeroJson::le(v1), n2 = NumeroJson::le(v2);
        int ordem;
        if (n1 && n2)
            ordem =
                n1->paraReal() < n2->paraReal() ? -1 : (n1->paraReal() > n2->paraReal() ? 1 : 0);
        else
            ordem = v1.compare(v2);
        // An unknown type leaves this false and so takes the "false" member. Only the chosen
        // branch is evaluated.
        bool verdade = false;
        if (tipo == QLatin1String("eq"))
            verdade = ordem == 0;
        else if (tipo == QLatin1String("gt"))
            verdade = ordem > 0;
        else if (tipo == QLatin1String("lt"))
            verdade = ordem < 0;
        else if (tipo == QLatin1String("gte"))
            verdade = ordem >= 0;
        else if (tipo == QLatin1String("lte"))
            verdade = ordem <= 0;
        return membro(verdade ? "true" : "false");
    }
    // Gives the value of its argument without ending anything: commands after it in the same
    // object still run.
    if (nome == QLatin1String("return")) return executa(a, nivel + 1);
    // An unknown command is written out with its evaluated values: {"foo":{"a":1,"b":"x"}} gives
    // "<%FOO(1,x)%>". A list counts as one value, its elements joined, so [1,2] gives
    // "<%FOO(12)%>".
    QStringList valores;
    if (a.ehObjeto())
        for (const QString& n : a.objeto().nomes())
            valores << executa(a.objeto().valor(n), nivel + 1);
    else
        valores << executa(a, nivel + 1);
    return QStringLiteral("<%") + nome.toUpper() + QLatin1Char('(') +
           valores.join(QLatin1Char(',')) + QStringLiteral(")%>");
}
