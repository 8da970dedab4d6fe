#include "ArquivoImportacao.h"

#include "platform/LeituraJet.h"
#include "platform/Mensagens.h"
#include "shell/Conversoes.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Windows-1252 differs from Latin-1 only at 0x80..0x9F.
constexpr char16_t Faixa80[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                  0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

QByteArray LeArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(QStringLiteral("Não foi possível abrir o arquivo ") + caminho);
    return f.readAll();
}

// Lines of the file without their line ends.
QList<QByteArrayView> Linhas(const QByteArray& conteudo)
{
    QList<QByteArrayView> linhas;
    QByteArrayView resto(conteudo);
    while (!resto.isEmpty()) {
        qsizetype fim = resto.indexOf('\n');
        QByteArrayView linha = fim < 0 ? resto : resto.first(fim);
        if (linha.endsWith('\r')) linha.chop(1);
        linhas.append(linha);
        if (fim < 0) break;
        resto = resto.sliced(fim + 1);
    }
    return linhas;
}

QChar TipoDe(QByteArrayView linha)
{
    return linha.isEmpty() ? QChar(u' ') : QChar(char16_t(uchar(linha.front())));
}

// The number of the first line after the trailer at index `fim` that holds
// anything (blanks and the end-of-file mark some editors add hold nothing);
// 0 when there is none.
int LinhaAposFinal(const QList<QByteArrayView>& linhas, qsizetype fim)
{
    for (qsizetype i = fim + 1; i < linhas.size(); ++i)
        if (std::any_of(linhas[i].begin(), linhas[i].end(),
                        [](char c) { return c != ' ' && c != '\t' && c != '\x1a'; }))
            return int(i) + 1;
    return 0;
}

// What the fatal-error text adds for a failure of the line `numero`: the line,
// and for a value refused its field, columns and what is wrong with it.
QString DetalheFalha(const std::exception& e, const CamposLinha& campos, const Layout& layout,
                     QByteArrayView linha, int numero)
{
    const auto* erro = dynamic_cast<const Erro*>(&e);
    QString descricao = erro ? erro->descricao() : QString::fromUtf8(e.what());
    if (!descricao.endsWith(u'.')) descricao += u'.';
    const QString texto = QStringLiteral("Linha %1").arg(numero);
    const auto* recusado = dynamic_cast<const ValorRecusado*>(&e);
    if (!recusado) return texto + QStringLiteral(": ") + descricao;
    QString nome = campos.ultimoLido();
    if (nome.isEmpty() || campos.value(nome) != recusado->valor())
        nome = campos.campoComValor(recusado->valor());
    const auto campo = std::find_if(layout.crbegin(), layout.crend(),
                                    [&nome](const CampoLayout& c) { return c.nome == nome; });
    if (nome.isEmpty() || campo == layout.crend()) return texto + QStringLiteral(": ") + descricao;
    const int fim = campo->tamanho > 0 ? campo->inicio + campo->tamanho - 1 : 0;
    QString r = texto + QStringLiteral(", campo ") + nome +
                (fim > 0 ? QStringLiteral(" (colunas %1 a %2)").arg(campo->inicio).arg(fim)
                         : QStringLiteral(" (da coluna %1 ao fim da linha)").arg(campo->inicio));
    if (fim > 0 && linha.size() < fim)
        return r + QStringLiteral(": a linha tem só %1 colunas.").arg(linha.size());
    if (recusado->valor().contains(u'\t'))
        return r + QStringLiteral(": o campo contém o caractere de tabulação.");
    if (recusado->valor().trimmed().isEmpty())
        return r + QStringLiteral(": o campo está em branco.");
    return r + QStringLiteral(": ") + descricao;
}

// A file whose trailer is not its end is refused as one without a trailer:
// its lines after the trailer would be passed over.
QString MensagemAposFinal(const ImportadorAnexo& imp, int linha)
{
    return imp.mensagemSemFinal.isEmpty() ? MensagemLinhasAposFinal.arg(linha)
                                          : imp.mensagemSemFinal;
}

} // namespace

QString DecodificaWindows1252(QByteArrayView bytes)
{
    // Most lines have no byte of that range: they decode as Latin-1 at once.
    const bool latin1 =
        std::none_of(bytes.begin(), bytes.end(), [](char c) { return (uchar(c) & 0xE0) == 0x80; });
    if (latin1) {
        // Never a null text, not even for no bytes: NULL and '' are apart in the database.
        return bytes.isEmpty() ? QStringLiteral("") : QString::fromLatin1(bytes);
    }
    QString texto;
    texto.reserve(bytes.size());
    for (char c : bytes) {
        const uchar b = uchar(c);
        texto.append(b >= 0x80 && b < 0xA0 ? QChar(Faixa80[b - 0x80]) : QChar(char16_t(b)));
    }
    return texto;
}

namespace {

// Whether any of the eight bytes is zero.
constexpr quint64 TemZero(quint64 v)
{
    return (v - 0x0101010101010101ULL) & ~v & 0x8080808080808080ULL;
}

} // namespace

QString MotivoBytesRecusados(QByteArrayView linha)
{
    // Nearly every line has neither: eight bytes at a time, up to the first
    // eight that may hold a NUL or a byte of 0x80..0x9F.
    qsizetype de = 0;
    for (; de + 8 <= linha.size(); de += 8) {
        quint64 v;
        std::memcpy(&v, linha.data() + de, 8);
        if (TemZero(v) | TemZero((v & 0xE0E0E0E0E0E0E0E0ULL) ^ 0x8080808080808080ULL)) break;
    }
    for (qsizetype i = de; i < linha.size(); ++i) {
        const uchar b = uchar(linha[i]);
        if (b == 0)
            return QStringLiteral("A linha contém o caractere nulo (byte 00) na coluna %1.")
                .arg(i + 1);
        if (b >= 0x80 && b < 0xA0 && Faixa80[b - 0x80] == 0xFFFD)
            return QStringLiteral("A linha contém o byte %1 na coluna %2, que não é um caractere "
                                  "do Windows-1252.")
                .arg(QString::number(b, 16).toUpper())
                .arg(i + 1);
    }
    return {};
}

QString CortaColunas(QByteArrayView linha, int inicio, int tamanho)
{
    const qsizetype de = qMax(0, inicio - 1);
    QByteArrayView parte = de < linha.size()
                               ? linha.sliced(de, qMin<qsizetype>(tamanho, linha.size() - de))
                               : QByteArrayView();
    QString texto = DecodificaWindows1252(parte);
    if (texto.size() < tamanho) texto.append(QString(tamanho - texto.size(), u' '));
    return texto;
}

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

Moeda ValorImportado(const QString& campo)
{
    const QString t = campo.trimmed();
    if (t.isEmpty()) return Moeda();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (ok) return Moeda::deCentavos(n);
    QString copia = t;
    return Moeda::deBruto(ConverteValor(copia).bruto() / 100);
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
    bool ok = false;
    const qint64 n = campo.trimmed().toLongLong(&ok);
    if (!ok) throw ValorRecusado(QStringLiteral("Valor inválido: '") + campo + u'\'', campo);
    return Moeda::deCentavos(n);
}

namespace {

bool AcrescentaLinha(const QString& caminho, const QString& texto)
{
    QFile f(caminho);
    if (!f.open(QIODevice::Append))
        return false; // a log that cannot be written must not stop the import
    // CR LF on every system: the log is read with the desktop's text editor.
    const QString linha =
        u'[' + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")) +
        QStringLiteral("] - ") + texto + QStringLiteral("\r\n");
    return f.write(linha.toUtf8()) > 0;
}

} // namespace

void LogImportacao::grava(const QString& rotulo, const QString& texto)
{
    if (AcrescentaLinha(m_caminho, QStringLiteral("Arquivo : ") + rotulo +
                                       QStringLiteral(" - Erro : ") + texto))
        m_gravado = true;
}

QString NomeLogImportacao(const QString& prefixo, const QDateTime& momento)
{
    return CaminhoPrograma(prefixo + momento.toString(QStringLiteral("ddMMyyhhmmss")) +
                           QStringLiteral(".LOG"));
}

QString NomeLogLivre(const QString& prefixo, const QDateTime& momento)
{
    const QString nome = NomeLogImportacao(prefixo, momento);
    QString livre = nome;
    for (int n = 2; QFileInfo::exists(livre); ++n)
        livre = nome.chopped(4) + u'_' + QString::number(n) + QStringLiteral(".LOG");
    return livre;
}

ArquivoVerificado VerificaArquivo(const QString& caminho, const ImportadorAnexo& imp)
{
    ArquivoVerificado r;
    const auto recusa = [&r](const QString& aviso) {
        if (r.erro.isEmpty()) r.erro = aviso;
        r.avisos.append(aviso);
    };
    const bool comBOM = ArquivoTemBOM(caminho);
    if (comBOM) {
        recusa(MensagemBOM);
        if (!imp.verificaAposBOM) return r;
    }
    const QByteArray conteudo = LeArquivo(caminho);
    if (conteudo.size() < 160) {
        recusa(MensagemArquivoCurto);
        return r;
    }
    // Lines are split at LF: a file whose lines end in CR alone would be one line.
    for (qsizetype i = conteudo.indexOf('\r'); i >= 0; i = conteudo.indexOf('\r', i + 1))
        if (i + 1 >= conteudo.size() || conteudo[i + 1] != '\n') {
            recusa(MensagemFimDeLinha);
            return r;
        }
    const QList<QByteArrayView> linhas = Linhas(conteudo);
    const QByteArrayView cabecalho = linhas.value(0);
    r.cabecalho = DecodificaWindows1252(cabecalho);
    const EstadoExecucao& e = Estado();
    const QString noCabecalho = CortaColunas(cabecalho, imp.colunaOrgao, 4);
    const QString orgao = imp.orgaoSemCaixa ? noCabecalho.toUpper() : noCabecalho;
    const QString tag =
        CortaColunas(cabecalho, imp.tagInicio, imp.tagFim - imp.tagInicio + 1).trimmed();
    QString erroCabecalho;
    if (CortaColunas(cabecalho, imp.colunaPeriodo, 6) != e.BimReferenciaAtual)
        erroCabecalho = MensagemPeriodo;
    else if (orgao != e.CodigoOrgao &&
             !(imp.aceitaD012 && orgao == u"D012" && RetornaEsfera() != u"M"))
        erroCabecalho = MensagemOrgao;
    else if (imp.tag && (imp.tagInicial ? !tag.toUpper().startsWith(imp.tag()) : tag != imp.tag()))
        erroCabecalho = imp.mensagemConteudo;
    if (!erroCabecalho.isEmpty()) {
        recusa(erroCabecalho);
        return r;
    }
    if (!comBOM) {
        bool fim = false;
        bool recusada = false;
        qsizetype i = 1;
        for (; i < linhas.size() && !recusada; ++i) {
            ++r.linhas;
            if (TipoDe(linhas[i]) == u'9') {
                fim = true;
                break;
            }
            if (imp.verificaLinhaArquivo) {
                const QString aviso = imp.verificaLinhaArquivo(linhas[i], r.linhas);
                recusada = !aviso.isEmpty();
                if (recusada) recusa(aviso);
            }
        }
        // The run refuses a file without its trailer, or with lines after it: so does the check.
        if (!fim && !recusada)
            recusa(imp.mensagemSemFinal.isEmpty() ? MensagemSemLinhaFinal : imp.mensagemSemFinal);
        else if (fim)
            if (const int depois = LinhaAposFinal(linhas, i))
                recusa(MensagemAposFinal(imp, depois));
    }
    if (imp.verificaContagem) {
        const QString aviso = imp.verificaContagem(r.linhas);
        if (!aviso.isEmpty()) recusa(aviso);
    }
    return r;
}

namespace {

QString CondicaoExtra(const TabelaPeriodo& t)
{
    return t.condicao.isEmpty() ? QString() : QStringLiteral(" AND (") + t.condicao + u')';
}

} // namespace

bool ExisteMovimento(const ImportadorAnexo& imp)
{
    try {
        for (const TabelaPeriodo& m : QVector<TabelaPeriodo>{imp.movimento} + imp.outrosMovimentos)
            if (!m.tabela.isEmpty() &&
                Estado()
                    .BancoOrgao
                    .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?%3 LIMIT 1")
                                 .arg(Identificador(m.tabela), Identificador(m.colunaPeriodo),
                                      CondicaoExtra(m)),
                             {Estado().BimReferenciaAtual})
                    .isValid())
                return true;
    } catch (const std::exception&) {
        if (imp.falhaMovimento.isEmpty()) throw;
        MostraErro(imp.falhaMovimento);
    }
    return false;
}

bool PerguntaSubstituicao(const ImportadorAnexo& imp, const QString& cabecalho)
{
    // Both are asked, whatever the flag says: a stored-data look that fails says so.
    const bool existe = ExisteMovimento(imp);
    const bool marca =
        imp.colunaSubstituir > 0 && cabecalho.mid(imp.colunaSubstituir - 1, 1) == u"R";
    return marca || existe;
}

// ---- ChavesDaExecucao ----

namespace {

ChavesDaExecucao* g_chavesVigentes = nullptr;

// How a column converts what it stores and what it is compared with (SQLite's
// affinity): a number becomes a text in a text column; a text that reads as a
// number becomes one in a number column, which the index leaves to SQLite.
enum class Afinidade { Texto, Numero, Nenhuma };

// SQLite's rules for the affinity of a declared type, in their order.
Afinidade AfinidadeDoTipo(const QString& declarado)
{
    const QString t = declarado.toUpper();
    if (t.contains(u"INT")) return Afinidade::Numero;
    if (t.contains(u"CHAR") || t.contains(u"CLOB") || t.contains(u"TEXT")) return Afinidade::Texto;
    if (t.isEmpty() || t.contains(u"BLOB")) return Afinidade::Nenhuma;
    return Afinidade::Numero; // REAL, NUMERIC and the rest
}

// How a column compares texts: its collation, asked of the table once a run.
enum class Colacao { NaoLida, Binaria, SemCaixa, Outra };

struct Regra
{
    Afinidade afinidade = Afinidade::Nenhuma;
    Colacao colacao = Colacao::NaoLida;
};

// A value as a column holds it or as it is compared with one: a whole number
// or a text; any other kind (a fraction, a blob, a date) is not compared here.
struct Valor
{
    enum class Tipo { Nulo, Inteiro, Texto, Outro };
    Tipo tipo = Tipo::Nulo;
    qint64 numero = 0;
    QString texto{};
};

// A bound value as the database layer binds it (Banco's ligaValor).
Valor ValorDe(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<Moeda>())
        return {Valor::Tipo::Inteiro, v.value<Moeda>().bruto()};
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::QString: {
        const QString& t = *static_cast<const QString*>(v.constData());
        if (t.isNull()) return {};
        return {Valor::Tipo::Texto, 0, t};
    }
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
        return {Valor::Tipo::Inteiro, v.toLongLong()};
    default:
        return {Valor::Tipo::Outro};
    }
}

// A stored value as the query reads it. A whole fraction equals the whole number.
Valor ValorLido(const Consulta& q, int coluna)
{
    switch (q.tipo(coluna)) {
    case Consulta::Tipo::Inteiro:
        return {Valor::Tipo::Inteiro, q.inteiro(coluna)};
    case Consulta::Tipo::Texto:
        return {Valor::Tipo::Texto, 0, q.texto(coluna)};
    case Consulta::Tipo::Real: {
        const double r = q.valor(coluna).toDouble();
        if (std::trunc(r) == r && r >= -9223372036854775808.0 && r < 9223372036854775808.0)
            return {Valor::Tipo::Inteiro, qint64(r)};
        return {Valor::Tipo::Outro};
    }
    case Consulta::Tipo::Nulo:
        return {};
    default:
        return {Valor::Tipo::Outro};
    }
}

// The value as a column of this affinity stores it, or compares it with what it holds.
Valor NaColuna(Valor v, Afinidade a)
{
    if (v.tipo == Valor::Tipo::Inteiro && a == Afinidade::Texto)
        return {Valor::Tipo::Texto, 0, QString::number(v.numero)};
    if (v.tipo == Valor::Tipo::Texto && a == Afinidade::Numero) return {Valor::Tipo::Outro};
    return v;
}

// What TRIM() gives of a stored value: its text without the blanks at either end.
Valor Aparado(const Valor& v)
{
    if (v.tipo == Valor::Tipo::Inteiro) return {Valor::Tipo::Texto, 0, QString::number(v.numero)};
    if (v.tipo != Valor::Tipo::Texto) return v;
    qsizetype i = 0, f = v.texto.size();
    while (i < f && v.texto.at(i) == u' ')
        ++i;
    while (f > i && v.texto.at(f - 1) == u' ')
        --f;
    return {Valor::Tipo::Texto, 0, i == 0 && f == v.texto.size() ? v.texto : v.texto.mid(i, f - i)};
}

enum class Parte { Posta, Nula, Desconhecida };

// Appends one column of a key: its kind, then a number's 64 bits or a text's
// length and the text, so that no two keys run together.
Parte AcrescentaParte(QString& chave, const Valor& v, bool semCaixa)
{
    switch (v.tipo) {
    case Valor::Tipo::Nulo:
        return Parte::Nula;
    case Valor::Tipo::Outro:
        return Parte::Desconhecida;
    case Valor::Tipo::Inteiro: {
        const quint64 n = quint64(v.numero);
        const QChar parte[] = {u'i', QChar(char16_t(n)), QChar(char16_t(n >> 16)),
                               QChar(char16_t(n >> 32)), QChar(char16_t(n >> 48))};
        chave.append(parte, 5);
        return Parte::Posta;
    }
    case Valor::Tipo::Texto: {
        const quint32 n = quint32(v.texto.size());
        const QChar parte[] = {u't', QChar(char16_t(n)), QChar(char16_t(n >> 16))};
        chave.append(parte, 3);
        chave.append(semCaixa ? SemCaixa(v.texto) : v.texto);
        return Parte::Posta;
    }
    }
    return Parte::Desconhecida;
}

// The columns of one write, in order: the period (when given), the keys, the values.
struct Escrita
{
    const QString* periodo = nullptr;
    const QVariant* valorPeriodo = nullptr;
    const Colunas* chaves = nullptr;
    const Colunas* valores = nullptr;

    qsizetype tamanho() const
    {
        return (periodo ? 1 : 0) + (chaves ? chaves->size() : 0) + (valores ? valores->size() : 0);
    }
    template <typename F> void paraCada(F f) const
    {
        if (periodo) f(*periodo, *valorPeriodo);
        for (const Colunas* cs : {chaves, valores})
            if (cs)
                for (const ColunaValor& c : *cs)
                    f(c.coluna, c.valor);
    }
    bool mesmosNomes(const QStringList& nomes) const
    {
        if (nomes.size() != tamanho()) return false;
        qsizetype i = 0;
        bool iguais = true;
        paraCada([&](const QString& n, const QVariant&) { iguais = iguais && nomes.at(i++) == n; });
        return iguais;
    }
};

QStringList NomesDe(const Colunas& colunas)
{
    QStringList n;
    n.reserve(colunas.size());
    for (const ColunaValor& c : colunas)
        n << c.coluna;
    return n;
}

bool MesmosNomes(const QStringList& nomes, const Colunas& colunas)
{
    if (nomes.size() != colunas.size()) return false;
    for (qsizetype i = 0; i < nomes.size(); ++i)
        if (nomes.at(i) != colunas.at(i).coluna) return false;
    return true;
}

} // namespace

struct ChavesDaExecucao::Dados
{
    // One table's set of key columns and the rows of its keys.
    struct Conjunto
    {
        QString periodo;
        QStringList colunas;
        Comparacao comparacao = Comparacao::ComoColuna;
        QVector<int> posicoes;         // of the key columns in the table; -1 for one it lacks
        QVector<Afinidade> afinidades; // of the columns, for what a write stores
        QVector<bool> semCaixa;        // as the search compares each column
        int posicaoPeriodo = -1;
        Afinidade afinidadePeriodo = Afinidade::Nenhuma;
        bool periodoSemCaixa = false;
        QString parteDoPeriodo; // the open period as a key holds it
        bool conhecido = true;  // false: every search asks the table
        bool lido = false;
        QHash<QString, qint64> linhas;
        QString leitura, busca;
    };
    // Where each column of a write stands in the table (-1: one it lacks), and
    // whether the row may wait with the table's others.
    struct Lista
    {
        QStringList nomes;
        QVector<int> posicoes;
        bool agrupada = false;
        QString insercao; // the plain insert of the columns as named
    };
    struct Tabela
    {
        QString nome; // as first named: a table's waiting rows are one group
        QStringList colunas;
        QHash<QString, int> posicao; // by the name in small letters
        QVector<Regra> regras;
        int alias = -1; // the INTEGER PRIMARY KEY column, the rowid under its own name
        // Every column but the alias, in the table's order: each new row gives
        // all of them (a null where the write names none), so that the table's
        // waiting rows have one list. Empty when a column has a default value
        // (the rows are then written as named, at once).
        QStringList insercao;
        std::vector<std::unique_ptr<Conjunto>> conjuntos;
        // Made once a run: by the columns a write names.
        std::vector<std::unique_ptr<Lista>> listas;
        QHash<QString, QString> atualizacoes;
    };

    Banco banco;
    QString periodo;
    QVariant valorPeriodo;
    std::vector<std::unique_ptr<Tabela>> tabelas;
    QHash<QString, Tabela*> porNome; // as named, and in small letters

    // The tables by the very texts that named them: the callers name theirs by
    // the same text at every line. Held here, those texts stay as they are.
    std::vector<std::pair<QString, Tabela*>> nomeados;

    Tabela* conhecida(const QString& nome)
    {
        for (const auto& [texto, t] : nomeados)
            if (nome.constData() == texto.constData() && nome.size() == texto.size()) return t;
        Tabela* t = procura(nome);
        if (t && nomeados.size() < 8) nomeados.emplace_back(nome, t);
        return t;
    }

    Tabela* procura(const QString& nome)
    {
        if (const auto i = porNome.constFind(nome); i != porNome.cend()) return *i;
        const auto i = porNome.constFind(nome.toLower());
        if (i == porNome.cend()) return nullptr;
        Tabela* t = *i;
        porNome.insert(nome, t);
        return t;
    }

    Tabela& tabela(const QString& nome)
    {
        if (Tabela* t = conhecida(nome)) return *t;
        auto t = std::make_unique<Tabela>();
        t->nome = nome;
        bool agrupavel = true;
        QList<int> chaves;
        QStringList tipos;
        for (Consulta q = banco.consulta(
                 QStringLiteral("SELECT name, type, dflt_value, pk FROM pragma_table_info(?)"),
                 {nome});
             !q.eof(); q.proximo()) {
            t->posicao.insert(q.texto(0).toLower(), int(t->colunas.size()));
            t->colunas << q.texto(0);
            tipos << q.texto(1);
            t->regras.append({AfinidadeDoTipo(q.texto(1))});
            if (!q.valor(2).isNull()) agrupavel = false;
            try {
                Identificador(q.texto(0));
            } catch (const ErroBanco&) {
                agrupavel = false; // a name no statement of the program writes: rows as named
            }
            if (q.inteiro(3) > 0) chaves << int(t->colunas.size()) - 1;
        }
        // A key of one column declared INTEGER is the rowid itself.
        if (chaves.size() == 1 &&
            tipos.at(chaves.at(0)).compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
            t->alias = chaves.at(0);
        if (agrupavel)
            for (int i = 0; i < t->colunas.size(); ++i)
                if (i != t->alias) t->insercao << t->colunas.at(i);
        Tabela& r = *t;
        porNome.insert(nome, &r);
        porNome.insert(nome.toLower(), &r);
        tabelas.push_back(std::move(t));
        return r;
    }

    // The column's position and rule; -1 and none for a name the table lacks.
    std::pair<int, const Regra*> regra(Tabela& t, const QString& coluna)
    {
        const int i = t.posicao.value(coluna.toLower(), -1);
        if (i < 0) return {-1, nullptr};
        Regra& r = t.regras[i];
        if (r.colacao == Colacao::NaoLida) {
            // A query of the column gives it the column's collation, rows or not.
            Consulta q = banco.consulta(
                QStringLiteral("SELECT x = 'A', x = 'a ' FROM (SELECT %1 AS x FROM %2 WHERE 0 "
                               "UNION ALL SELECT 'a')")
                    .arg(Identificador(t.colunas.at(i)), Identificador(t.nome)));
            const bool semCaixa = q.inteiro(0) == 1, rtrim = q.inteiro(1) == 1;
            r.colacao = rtrim ? Colacao::Outra : semCaixa ? Colacao::SemCaixa : Colacao::Binaria;
        }
        return {i, &r};
    }

    Conjunto& conjunto(Tabela& t, const QString& periodoColuna, const Colunas& chaves,
                       Comparacao comparacao)
    {
        for (const auto& c : t.conjuntos)
            if (c->comparacao == comparacao && c->periodo == periodoColuna &&
                MesmosNomes(c->colunas, chaves))
                return *c;
        auto c = std::make_unique<Conjunto>();
        c->periodo = periodoColuna;
        c->colunas = NomesDe(chaves);
        c->comparacao = comparacao;
        QStringList lidas, condicoes;
        for (const QString& n : c->colunas) {
            const auto [posicao, r] = regra(t, n);
            if (!r || r->colacao == Colacao::Outra) c->conhecido = false;
            c->posicoes << posicao;
            c->afinidades << (r ? r->afinidade : Afinidade::Nenhuma);
            // TRIM() gives a text of no collation: compared exactly.
            c->semCaixa << (comparacao == Comparacao::ComoColuna && r &&
                            r->colacao == Colacao::SemCaixa);
            const QString coluna = comparacao == Comparacao::Aparada
                                       ? QStringLiteral("TRIM(%1)").arg(Identificador(n))
                                       : Identificador(n);
            lidas << coluna;
            condicoes << coluna + QStringLiteral(" = ?");
        }
        QString onde;
        if (!periodoColuna.isEmpty()) {
            const auto [posicao, r] = regra(t, periodoColuna);
            c->posicaoPeriodo = posicao;
            if (!r || r->colacao == Colacao::Outra) c->conhecido = false;
            if (r) {
                c->afinidadePeriodo = r->afinidade;
                c->periodoSemCaixa = r->colacao == Colacao::SemCaixa;
                if (AcrescentaParte(c->parteDoPeriodo, NaColuna(ValorDe(periodo), r->afinidade),
                                    c->periodoSemCaixa) != Parte::Posta)
                    c->conhecido = false;
            }
            onde = QStringLiteral(" WHERE %1 = ?").arg(Identificador(periodoColuna));
            condicoes.prepend(Identificador(periodoColuna) + QStringLiteral(" = ?"));
        }
        // In the order of the ids: a key seen again keeps its first row.
        c->leitura = QStringLiteral("SELECT rowid, %1 FROM %2%3 ORDER BY rowid")
                         .arg(lidas.join(QStringLiteral(", ")), Identificador(t.nome), onde);
        c->busca = QStringLiteral("SELECT rowid FROM %1 WHERE %2 ORDER BY rowid LIMIT 1")
                       .arg(Identificador(t.nome), condicoes.join(QStringLiteral(" AND ")));
        t.conjuntos.push_back(std::move(c));
        return *t.conjuntos.back();
    }

    void le(Conjunto& c)
    {
        c.linhas.clear();
        const QVariantList parametros =
            c.periodo.isEmpty() ? QVariantList() : QVariantList{periodo};
        banco.percorre(c.leitura, parametros, [&c](const Consulta& q) {
            QString chave;
            chave.reserve(64);
            for (int i = 0; i < c.colunas.size(); ++i)
                if (AcrescentaParte(chave, ValorLido(q, i + 1), c.semCaixa.at(i)) != Parte::Posta)
                    return;
            if (!c.linhas.contains(chave)) c.linhas.insert(chave, q.inteiro(0));
        });
        c.lido = true;
    }

    static void esquece(Conjunto& c)
    {
        c.lido = false;
        c.linhas.clear();
    }

    const Lista& lista(Tabela& t, const Escrita& e)
    {
        for (const auto& l : t.listas)
            if (e.mesmosNomes(l->nomes)) return *l;
        auto l = std::make_unique<Lista>();
        e.paraCada([&](const QString& n, const QVariant&) { l->nomes << n; });
        l->agrupada = !t.insercao.isEmpty();
        QVector<bool> dada(t.colunas.size());
        QStringList ids;
        for (const QString& n : l->nomes) {
            const int i = t.posicao.value(n.toLower(), -1);
            l->posicoes << i;
            if (i < 0 || i == t.alias || dada[i]) l->agrupada = false;
            if (i >= 0) dada[i] = true;
            ids << Identificador(n);
        }
        l->insercao =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(Identificador(t.nome), ids.join(QStringLiteral(", ")),
                     QStringList(ids.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        t.listas.push_back(std::move(l));
        return *t.listas.back();
    }

    // The write's columns in the table's order; none where it names none.
    static QVector<const QVariant*> Linha(const Tabela& t, const Lista& l, const Escrita& e)
    {
        QVector<const QVariant*> linha(t.colunas.size(), nullptr);
        qsizetype i = 0;
        e.paraCada([&](const QString&, const QVariant& v) {
            if (const int p = l.posicoes.at(i++); p >= 0) linha[p] = &v;
        });
        return linha;
    }

    // Adds the row, under the id the table would give, and keeps it under its
    // key in every set read (`chave` in `feito`, which the caller has built).
    qint64 insere(Tabela& t, const Escrita& e, const Conjunto* feito = nullptr,
                  const QString& chave = {})
    {
        const Lista& l = lista(t, e);
        const QVector<const QVariant*> linha = Linha(t, l, e);
        qint64 id = 0;
        if (l.agrupada) {
            QVariantList v;
            v.reserve(t.insercao.size());
            for (int i = 0; i < t.colunas.size(); ++i)
                if (i != t.alias) v << (linha.at(i) ? *linha.at(i) : QVariant());
            id = banco.insereAgrupado(t.nome, QStringLiteral("rowid"), t.insercao, v);
        } else {
            QVariantList v;
            v.reserve(e.tamanho());
            e.paraCada([&](const QString&, const QVariant& valor) { v << valor; });
            banco.executa(l.insercao, v);
            id = banco.ultimoId();
        }
        acrescenta(t, id, linha, feito, chave);
        return id;
    }

    // Keeps a row written by the run, its columns in the table's order (none
    // where the write named none), under its key in every set read.
    void acrescenta(Tabela& t, qint64 id, const QVector<const QVariant*>& linha,
                    const Conjunto* feito, const QString& chaveFeita)
    {
        for (const auto& c : t.conjuntos) {
            if (!c->lido) continue; // read from the table when first sought
            if (c.get() == feito) {
                if (!c->linhas.contains(chaveFeita)) c->linhas.insert(chaveFeita, id);
                continue;
            }
            if (!c->periodo.isEmpty()) {
                const QVariant* p = c->posicaoPeriodo >= 0 ? linha.at(c->posicaoPeriodo) : nullptr;
                QString parte;
                const Parte r =
                    p ? AcrescentaParte(parte, NaColuna(ValorDe(*p), c->afinidadePeriodo),
                                        c->periodoSemCaixa)
                      : Parte::Desconhecida;
                if (r == Parte::Desconhecida) {
                    esquece(*c);
                    continue;
                }
                if (r == Parte::Nula || parte != c->parteDoPeriodo) continue; // not of the period
            }
            QString chave;
            chave.reserve(64);
            Parte r = Parte::Posta;
            for (int i = 0; i < c->colunas.size() && r == Parte::Posta; ++i) {
                const int posicao = c->posicoes.at(i);
                const QVariant* v = posicao >= 0 ? linha.at(posicao) : nullptr;
                if (!v && (posicao < 0 || posicao != t.alias)) {
                    r = Parte::Desconhecida; // what the table gives a column not named is its own
                    break;
                }
                Valor valor = NaColuna(v ? ValorDe(*v) : Valor{Valor::Tipo::Inteiro, id},
                                       c->afinidades.at(i));
                if (c->comparacao == Comparacao::Aparada) valor = Aparado(valor);
                r = AcrescentaParte(chave, valor, c->semCaixa.at(i));
            }
            if (r == Parte::Desconhecida)
                esquece(*c);
            else if (r == Parte::Posta && !c->linhas.contains(chave))
                c->linhas.insert(chave, id);
        }
    }

    // The key of a search in the set's terms.
    static Parte ChaveDe(const Conjunto& c, const Colunas& chaves, QString& chave)
    {
        if (!c.conhecido) return Parte::Desconhecida;
        chave.reserve(64);
        for (int i = 0; i < chaves.size(); ++i) {
            Valor v = ValorDe(chaves.at(i).valor);
            if (c.comparacao == Comparacao::ComoColuna) v = NaColuna(v, c.afinidades.at(i));
            if (const Parte p = AcrescentaParte(chave, v, c.semCaixa.at(i)); p != Parte::Posta)
                return p;
        }
        return Parte::Posta;
    }

    std::optional<qint64> busca(Conjunto& c, const Colunas& chaves, Parte parte,
                                const QString& chave)
    {
        if (parte == Parte::Nula) return std::nullopt; // "= NULL" holds for no row
        if (parte == Parte::Desconhecida) {
            QVariantList p = c.periodo.isEmpty() ? QVariantList() : QVariantList{periodo};
            for (const ColunaValor& v : chaves)
                p << v.valor;
            const QVariant id = banco.escalar(c.busca, p);
            return id.isNull() ? std::nullopt : std::optional<qint64>(id.toLongLong());
        }
        if (!c.lido) le(c);
        const auto i = c.linhas.constFind(chave);
        return i == c.linhas.cend() ? std::nullopt : std::optional<qint64>(*i);
    }

    bool algumLido(const Tabela& t) const
    {
        return std::any_of(t.conjuntos.cbegin(), t.conjuntos.cend(),
                           [](const auto& c) { return c->lido; });
    }
};

ChavesDaExecucao::ChavesDaExecucao(Banco banco, QString periodoAberto)
    : d(std::make_unique<Dados>()), m_anterior(g_chavesVigentes)
{
    d->banco = std::move(banco);
    d->periodo = std::move(periodoAberto);
    d->valorPeriodo = d->periodo;
    g_chavesVigentes = this;
}

ChavesDaExecucao::~ChavesDaExecucao()
{
    g_chavesVigentes = m_anterior;
}

ChavesDaExecucao* ChavesDaExecucao::Vigente()
{
    return g_chavesVigentes;
}

ChavesDaExecucao& ChavesDaExecucao::DaExecucao()
{
    if (!g_chavesVigentes)
        throw Erro(QStringLiteral("A gravação por chave só é feita durante uma importação."));
    return *g_chavesVigentes;
}

std::optional<qint64> ChavesDaExecucao::acha(const QString& tabela, const QString& periodo,
                                             const Colunas& chaves, Comparacao comparacao)
{
    Dados::Conjunto& c = d->conjunto(d->tabela(tabela), periodo, chaves, comparacao);
    QString chave;
    return d->busca(c, chaves, Dados::ChaveDe(c, chaves, chave), chave);
}

qint64 ChavesDaExecucao::grava(const QString& tabela, const QString& periodo, const Colunas& chaves,
                               const Colunas& valores, bool atualizaAchada)
{
    Dados::Tabela& t = d->tabela(tabela);
    Dados::Conjunto& c = d->conjunto(t, periodo, chaves, Comparacao::ComoColuna);
    QString chave;
    const Parte parte = Dados::ChaveDe(c, chaves, chave);
    if (const std::optional<qint64> achada = d->busca(c, chaves, parte, chave)) {
        if (atualizaAchada) atualiza(tabela, *achada, valores);
        return *achada;
    }
    Escrita e{periodo.isEmpty() ? nullptr : &periodo, &d->valorPeriodo, &chaves, &valores};
    // The new row's key in the set searched is the one just built.
    return d->insere(t, e, parte == Parte::Posta ? &c : nullptr, chave);
}

void ChavesDaExecucao::atualiza(const QString& tabela, qint64 id, const Colunas& valores)
{
    if (valores.isEmpty()) return;
    Dados::Tabela& t = d->tabela(tabela);
    const QStringList nomes = NomesDe(valores);
    const QString chave = nomes.join(u',');
    auto sql = t.atualizacoes.constFind(chave);
    if (sql == t.atualizacoes.cend()) {
        QStringList sets;
        for (const QString& n : nomes)
            sets << Identificador(n) + QStringLiteral(" = ?");
        sql = t.atualizacoes.insert(
            chave, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                       .arg(Identificador(tabela), sets.join(QStringLiteral(", "))));
    }
    QVariantList v;
    for (const ColunaValor& c : valores)
        v << c.valor;
    d->banco.executa(*sql, v << id);
    // A key rewritten is read again at the next search of its set.
    for (const auto& c : t.conjuntos) {
        const bool muda =
            std::any_of(valores.cbegin(), valores.cend(), [&](const ColunaValor& escrita) {
                const int i = t.posicao.value(escrita.coluna.toLower(), -1);
                return (i >= 0 && i == t.alias) ||
                       c->colunas.contains(escrita.coluna, Qt::CaseInsensitive) ||
                       escrita.coluna.compare(c->periodo, Qt::CaseInsensitive) == 0;
            });
        if (muda) Dados::esquece(*c);
    }
}

void ChavesDaExecucao::acrescentada(const QString& tabela, qint64 id, const Colunas& colunas)
{
    Dados::Tabela* t = d->conhecida(tabela);
    if (!t || !d->algumLido(*t)) return; // read from the table when first sought
    const Escrita e{nullptr, nullptr, &colunas, nullptr};
    d->acrescenta(*t, id, Dados::Linha(*t, d->lista(*t, e), e), nullptr, {});
}

void ChavesDaExecucao::esquece()
{
    for (const auto& t : d->tabelas)
        for (const auto& c : t->conjuntos)
            Dados::esquece(*c);
}

ResultadoImportacao Importa(const ImportadorAnexo& imp, const QString& caminho, bool substituir,
                            const ProgressoImportacao& progresso)
{
    using S = ResultadoImportacao::Situacao;
    ResultadoImportacao r;
    const Banco banco = Estado().BancoOrgao;
    QString atual;   // the line being handled, for the failure's text
    QString detalhe; // the line and field a failure stopped at (falhaNomeiaCampo)
    try {
        const QByteArray conteudo = LeArquivo(caminho);
        const QList<QByteArrayView> linhas = Linhas(conteudo);
        int total = 0;
        for (qsizetype i = 1; i < linhas.size(); ++i) {
            ++total;
            if (TipoDe(linhas[i]) != u'9') continue;
            if (const int depois = LinhaAposFinal(linhas, i)) {
                r.situacao = S::Recusada;
                r.mensagem = MensagemAposFinal(imp, depois);
                return r;
            }
            break;
        }
        // The run's one transaction keeps its pages in memory up to this size, rather
        // than spilling them to the file before the commit; the connection's own size
        // comes back after the run.
        const qint64 cacheAntes = banco.escalar(QStringLiteral("PRAGMA cache_size")).toLongLong();
        banco.executa(QStringLiteral("PRAGMA cache_size = -65536"));
        const auto volta = qScopeGuard([&] {
            try {
                banco.executa(QStringLiteral("PRAGMA cache_size = %1").arg(cacheAntes));
            } catch (const std::exception&) {
                // The connection is gone with its cache.
            }
        });
        Transacao t(banco);
        const auto apaga = [&](const TabelaPeriodo& a) {
            banco.executa(
                QStringLiteral("DELETE FROM %1 WHERE %2 = ?%3")
                    .arg(Identificador(a.tabela), Identificador(a.colunaPeriodo), CondicaoExtra(a)),
                {Estado().BimReferenciaAtual});
        };
        if (substituir && !imp.perguntasSubstituicao.isEmpty()) {
            for (const auto& [pergunta, tabela] : imp.perguntasSubstituicao)
                if (MsgBox(pergunta, Botoes::SimNao, Icone::Nenhum, TituloPrograma) ==
                    Resposta::Sim)
                    apaga(tabela);
        } else if (substituir)
            for (const TabelaPeriodo& a : imp.apagadasAgora ? imp.apagadasAgora() : imp.apagadas)
                apaga(a);
        LogImportacao log;
        ContextoLinha contexto;
        // The rows the run writes by key, read after the replace; the run's while it goes.
        ChavesDaExecucao chaves(banco, Estado().BimReferenciaAtual);
        bool fim = false;
        for (int passada = 0;; ++passada) {
            chaves.esquece();
            if (imp.aoIniciar) imp.aoIniciar();
            r.houveErro = false;
            r.gravadas = 0;
            // A run within the same second as an earlier one writes logs of its own.
            const QDateTime momento = QDateTime::currentDateTime();
            log =
                LogImportacao(imp.nomeLog ? imp.nomeLog() : NomeLogLivre(imp.prefixoLog, momento));
            r.arquivoLog = log.caminho();
            contexto = ContextoLinha();
            if (!imp.prefixoLogAtualizacoes.isEmpty())
                contexto.arquivoAtualizacoes = NomeLogLivre(imp.prefixoLogAtualizacoes, momento);
            const QString primeiras = !imp.tiposPrimeira.isEmpty() ? imp.tiposPrimeira
                                      : imp.primeiraTipo1          ? QStringLiteral("1")
                                                                   : QString();
            if (!primeiras.isEmpty() && !primeiras.contains(TipoDe(linhas.value(1)))) {
                r.situacao = S::Recusada;
                r.mensagem =
                    imp.mensagemSemDados.isEmpty() ? imp.mensagemConteudo : imp.mensagemSemDados;
                return r;
            }
            contexto.log = &log;
            fim = false;
            bool reinicia = false;
            for (qsizetype i = 1; i < linhas.size() && !reinicia; ++i) {
                const QByteArrayView linha = linhas[i];
                if (imp.falhaComLinha) atual = DecodificaWindows1252(linha);
                const QChar tipo = TipoDe(linha);
                if (tipo == u'9') {
                    fim = true;
                    break;
                }
                const int numero = int(i) + 1;
                const Layout layout = imp.layout(tipo);
                const CamposLinha campos = CortaLinha(linha, layout);
                const auto trata = [&] {
                    if (const QString motivo = MotivoBytesRecusados(linha); !motivo.isEmpty()) {
                        log.grava(QStringLiteral("Num. Linha : ") + QString::number(numero),
                                  motivo);
                        r.houveErro = true;
                    } else if (imp.critica(campos, tipo, numero, log) != 0)
                        r.houveErro = true;
                    else {
                        contexto.numeroLinha = numero;
                        if (imp.passaLinha) contexto.linha = DecodificaWindows1252(linha);
                        contexto.recusada = false;
                        imp.grava(campos, tipo, contexto);
                        if (contexto.recusada)
                            r.houveErro = true;
                        else
                            ++r.gravadas;
                    }
                };
                if (!imp.continuaAposFalha) {
                    try {
                        trata();
                    } catch (const ImportacaoReiniciada&) {
                        if (passada > 0)
                            throw Erro(
                                QStringLiteral("A importação foi reiniciada mais de uma vez."));
                        reinicia = true;
                    } catch (const ImportacaoInterrompida&) {
                        throw;
                    } catch (const std::exception& e) {
                        if (imp.falhaNomeiaCampo)
                            detalhe = DetalheFalha(e, campos, layout, linha, numero);
                        throw;
                    }
                } else {
                    try {
                        std::optional<Transacao> daLinha;
                        if (!imp.tiposSemPonto.contains(tipo)) daLinha.emplace(banco);
                        trata();
                        if (daLinha) daLinha->confirma();
                    } catch (const ImportacaoInterrompida&) {
                        throw;
                    } catch (const std::exception& e) {
                        // Rows of lines that took no savepoint, lost: the run cannot go on.
                        if (!imp.tiposSemPonto.isEmpty() &&
                            dynamic_cast<const ErroLinhasAguardando*>(&e))
                            throw;
                        // What the line wrote is gone with it.
                        chaves.esquece();
                        ++r.linhasComFalha;
                    }
                }
                if (progresso && !progresso(qMin(numero + 1, total), total)) {
                    r.situacao = S::Cancelada;
                    r.gravadas = 0;
                    return r;
                }
            }
            if (!reinicia) break;
        }
        if (!fim) throw Erro(QStringLiteral("O arquivo termina sem a linha final."));
        if (imp.aoConcluir) imp.aoConcluir(contexto);
        if (!r.houveErro && imp.aoConcluirSemErro) imp.aoConcluirSemErro();
        if (r.houveErro && !imp.recusaComLinhaRecusada.isEmpty()) {
            // Not confirmed: the transaction takes back every line of the run.
            r.situacao = S::Recusada;
            r.perguntaLog = imp.paradaComErroFatal;
            r.mensagem =
                imp.recusaComLinhaRecusada + r.arquivoLog +
                (r.perguntaLog ? QStringLiteral(". Deseja abrí-lo ? ") : QStringLiteral("."));
            r.gravadas = 0;
            return r;
        }
        t.confirma();
        r.atualizacoes = contexto.atualizacoes;
        r.arquivoAtualizacoes = contexto.arquivoAtualizacoes;
    } catch (const ImportacaoInterrompida& e) {
        r.situacao = S::Interrompida;
        r.mensagem = e.descricao();
        r.mensagemComoErro = e.comoErro();
        // An importer that ends every stop this way says so once, for all its stops.
        r.erroFatalDepois = e.erroFatalDepois() || imp.paradaComErroFatal;
        r.gravadas = 0;
    } catch (const std::exception& e) {
        r.situacao = S::Falhou;
        r.mensagem = MensagemErroFatal;
        if (!detalhe.isEmpty()) r.mensagem += QStringLiteral("\r\n") + detalhe;
        if (!imp.textoFalha.isEmpty()) {
            const auto* erro = dynamic_cast<const Erro*>(&e);
            r.mensagem = imp.textoFalha + (imp.falhaComLinha ? atual
                                           : erro            ? erro->descricao()
                                                             : QString::fromUtf8(e.what()));
            r.mensagemComoErro = true;
        }
        r.gravadas = 0;
    }
    return r;
}

ResultadoImportacao ImportaBancoAnterior(const ImportadorAnexo& imp, const QString& caminho)
{
    using S = ResultadoImportacao::Situacao;
    ResultadoImportacao r;
    const Banco banco = Estado().BancoOrgao;
    const QString apelido = QStringLiteral("anterior");
    bool anexado = false;
    try {
        // Attached beside the body database: the path is a bound value.
        // What cannot be read is said plainly: a file that is no database of
        // this program, or one of the older collection layout.
        QStringList tabelas;
        QString recusaJet;
        // Of the previous installation's Jet file only what the copy reads comes over.
        QStringList lidas{QStringLiteral("tabChave"), QStringLiteral("tabColetaChave")};
        for (const TabelaPeriodo& tp : imp.copiadasBancoAnterior)
            lidas << tp.tabela;
        lidas << imp.tabelasColeta;
        try {
            banco.anexaLeitura(caminho, apelido, lidas);
            anexado = true;
            for (Consulta c = banco.consulta(QStringLiteral(
                     "SELECT name FROM anterior.sqlite_master WHERE type = 'table'"));
                 !c.eof(); c.proximo())
                tabelas << c.texto(0).toLower();
        } catch (const ErroJet& e) {
            // A Jet file in use or damaged: refused with what the user can mend.
            recusaJet = e.descricao();
        } catch (const ErroBanco&) {
            tabelas.clear();
        }
        if (!recusaJet.isEmpty()) {
            r.situacao = S::Recusada;
            r.mensagem = recusaJet;
        } else if (!tabelas.contains(u"tabchave") && tabelas.contains(u"tabcoletachave") &&
                   imp.copiaColeta) {
            if (banco
                    .escalar(QStringLiteral("SELECT Codigo_tabColetaOrgao FROM "
                                            "anterior.tabColetaChave ORDER BY rowid LIMIT 1"))
                    .toString() != Estado().CodigoOrgao) {
                r.situacao = S::Recusada;
                r.mensagem = MensagemOrgao;
            } else {
                Transacao t(banco);
                r.gravadas = int(imp.copiaColeta(banco, apelido));
                t.confirma();
                r.mensagem =
                    imp.sucessoBancoAnterior.isEmpty() ? MensagemSucesso : imp.sucessoBancoAnterior;
            }
        } else if (!tabelas.contains(u"tabchave")) {
            r.situacao = S::Recusada;
            r.mensagem = tabelas.contains(u"tabcoletachave") ? MensagemBancoColeta
                                                             : MensagemNaoBancoPrograma;
        } else if (const QVariant orgao = banco.escalar(QStringLiteral(
                       "SELECT Codigo_tabOrgaos FROM anterior.tabChave ORDER BY rowid LIMIT 1"));
                   orgao.toString() != Estado().CodigoOrgao) {
            r.situacao = S::Recusada;
            r.mensagem = MensagemOrgao;
        } else {
            Transacao t(banco);
            for (const TabelaPeriodo& tp : imp.copiadasBancoAnterior) {
                const QString tabela = Identificador(tp.tabela);
                const QStringList destino = banco.colunas(tabela);
                QStringList comuns;
                for (Consulta c =
                         banco.consulta(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"),
                                        {tp.tabela, apelido});
                     !c.eof(); c.proximo())
                    if (destino.contains(c.texto(0), Qt::CaseInsensitive))
                        comuns << Identificador(c.texto(0));
                if (comuns.isEmpty())
                    throw Erro(QStringLiteral("A tabela %1 não existe no banco de dados escolhido.")
                                   .arg(tabela));
                const QString colunas = comuns.join(QStringLiteral(", "));
                QString sql =
                    QStringLiteral("INSERT OR IGNORE INTO main.%1 (%2) SELECT %2 FROM anterior.%1")
                        .arg(tabela, colunas);
                QVariantList parametros;
                if (!tp.colunaPeriodo.isEmpty()) {
                    sql += QStringLiteral(" WHERE %1 = ?").arg(Identificador(tp.colunaPeriodo));
                    parametros << Estado().BimReferenciaAtual;
                }
                r.gravadas += int(banco.executa(sql, parametros));
            }
            t.confirma();
            r.mensagem =
                imp.sucessoBancoAnterior.isEmpty() ? MensagemSucesso : imp.sucessoBancoAnterior;
        }
    } catch (const std::exception& e) {
        const auto* erro = dynamic_cast<const Erro*>(&e);
        r.situacao = S::Falhou;
        r.mensagem =
            erro ? QString::number(erro->numero()) + QStringLiteral(" - ") + erro->descricao()
                 : QString::fromUtf8(e.what());
        r.gravadas = 0;
    }
    if (anexado) {
        try {
            banco.desanexa(apelido);
        } catch (const std::exception&) {
            // still attached: the next copy's attach fails and says so
        }
    }
    return r;
}
