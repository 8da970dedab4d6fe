#pragma once

#include "platform/Mensagens.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// Reader of the court's API answers: a forgiving JSON reader that returns what
// it could read and keeps its faults in an error text instead of throwing, and
// the growable text buffer in which it assembles strings.

// An exact decimal number: digits without leading zeros, a power of ten and a
// sign. "0.5" is 5 x 10^-1, "1e3" is 1 x 10^3; no digit is ever lost.
class NumeroJson
{
public:
    NumeroJson() = default;
    // Reads a run of digits, sign, point and exponent, the point always being
    // the decimal separator. Empty when the run is no number.
    static std::optional<NumeroJson> le(const QString& texto);

    bool negativo() const { return m_negativo && !m_digitos.isEmpty(); }
    bool inteiro() const; // a whole number, no fraction
    // The value when it is a whole number that fits in 64 bits.
    std::optional<qint64> paraInteiro() const;
    double paraReal() const;
    // Plain decimal form, never with an exponent: "1000", "-0.25".
    QString texto() const;

    bool operator==(const NumeroJson& outro) const = default;

private:
    QString m_digitos; // no leading or trailing zeros; empty for zero
    qint64 m_expoente = 0;
    bool m_negativo = false;
};

class ObjetoJson;
class ListaJson;

// One value of the tree. "Vazio" is what reading an absent member gives: it is
// neither null nor text nor number, which is how an absent member is told from
// a JSON null.
class ValorJson
{
public:
    enum class Tipo { Vazio, Nulo, Texto, Numero, Logico, Objeto, Lista };

    ValorJson() = default;
    static ValorJson nulo();
    explicit ValorJson(QString texto);
    explicit ValorJson(NumeroJson numero);
    explicit ValorJson(bool logico);
    explicit ValorJson(std::shared_ptr<ObjetoJson> objeto);
    explicit ValorJson(std::shared_ptr<ListaJson> lista);

    Tipo tipo() const { return m_tipo; }
    bool vazio() const { return m_tipo == Tipo::Vazio; }
    bool ehNulo() const { return m_tipo == Tipo::Nulo; }
    bool ehTexto() const { return m_tipo == Tipo::Texto; }
    bool ehNumero() const { return m_tipo == Tipo::Numero; }
    bool ehLogico() const { return m_tipo == Tipo::Logico; }
    bool ehObjeto() const { return m_tipo == Tipo::Objeto; }
    bool ehLista() const { return m_tipo == Tipo::Lista; }

    // The string of a text value; for a number its plain decimal form; for a
    // Boolean "true"/"false"; empty for anything else.
    QString texto() const;
    const NumeroJson& numero() const { return m_numero; }
    bool logico() const { return m_logico; }
    // The object or list; an empty one when the value is of another kind.
    const ObjetoJson& objeto() const;
    const ListaJson& lista() const;

    // Member of an object by name (case-sensitive); the empty value when the
    // value is no object or has no such member.
    const ValorJson& operator[](const QString& nome) const;

private:
    Tipo m_tipo = Tipo::Vazio;
    QString m_texto;
    NumeroJson m_numero;
    bool m_logico = false;
    std::shared_ptr<const ObjetoJson> m_objeto;
    std::shared_ptr<const ListaJson> m_lista;
};

// Members by name, kept in the order they were read.
class ObjetoJson
{
public:
    int quantidade() const { return int(m_nomes.size()); }
    bool contem(const QString& nome) const { return m_indice.contains(nome); }
    const ValorJson& valor(const QString& nome) const;
    const QStringList& nomes() const { return m_nomes; }
    // False (nothing added) when the name is already there.
    bool adiciona(const QString& nome, ValorJson valor);

private:
    QStringList m_nomes;
    QList<ValorJson> m_valores;
    QHash<QString, qsizetype> m_indice;
};

// Elements counted from 1, as the synchronisations walk them.
class ListaJson
{
public:
    qsizetype quantidade() const { return m_itens.size(); }
    // Element 1..quantidade(); the empty value outside that range.
    const ValorJson& item(qsizetype posicao) const;
    void adiciona(ValorJson valor) { m_itens.append(std::move(valor)); }
    QList<ValorJson>::const_iterator begin() const { return m_itens.cbegin(); }
    QList<ValorJson>::const_iterator end() const { return m_itens.cend(); }

private:
    QList<ValorJson> m_itens;
};

// One reader keeps the fault lines of its last reading. Each fault adds one
// line ended by CR LF; a text that is neither an object nor an array leaves
// only "Invalid JSON".
class LeitorJson
{
public:
    // An object or a list, or nothing when the text starts with neither.
    std::optional<ValorJson> interpreta(const QString& texto);
    const QString& erros() const { return m_erros; }

private:
    // Positions are 0-based here; the fault lines show them counted from 1.
    void PulaBrancos(qsizetype& pos) const;
    ValorJson InterpretaObjeto(qsizetype& pos);
    ValorJson InterpretaLista(qsizetype& pos);
    // False when the value cannot be read (a run that is no number, too deep a
    // nesting): the object or list being read ends there, with m_ultimaFalha.
    // comFalha tells a bad Boolean or null (its own fault line). After any bad
    // value the whole reading stops (m_parada), so that hostile text costs no
    // more than its length.
    bool InterpretaValor(qsizetype& pos, ValorJson& valor, bool* comFalha = nullptr);
    QString InterpretaTexto(qsizetype& pos) const;
    std::optional<ValorJson> InterpretaNumero(qsizetype& pos) const;
    std::optional<bool> InterpretaLogico(qsizetype& pos);
    std::optional<ValorJson> InterpretaNulo(qsizetype& pos);
    QString InterpretaChave(qsizetype& pos);

    QChar em(qsizetype pos) const { return pos < m_texto.size() ? m_texto.at(pos) : QChar(); }
    void falha(const QString& linha);

    QString m_texto;
    QString m_erros;
    QString m_ultimaFalha;
    int m_profundidade = 0;
    bool m_parada = false;
};

// The module's reading: one shared reader, one reading at a time.
std::optional<ValorJson> InterpretaJSON(const QString& texto);
QString RetornaErrosJSON();

// Growable text buffer: the content is the first Length characters of a buffer
// of Capacity characters, grown by whole steps of ChunkSize so that a long text
// is assembled with few reallocations. Positions given to Insert and Remove are
// counted from 0; Find answers positions counted from 1.
class cStringBuilder
{
public:
    qsizetype Length() const { return m_tamanho; }
    qsizetype Capacity() const { return m_buffer.size(); }
    qsizetype ChunkSize() const { return m_passo; }
    // A step below 1 is refused (error 5) and the step stays as it was.
    void setChunkSize(qsizetype iChunkSize);

    QString toString() const { return m_buffer.left(m_tamanho); }
    void setTheString(const QString& sThis);
    void Clear();
    void Append(const QString& sThis);
    void AppendNL(const QString& sThis);
    void AppendByVal(QString sThis) { Append(sThis); }
    void Append(QChar c);
    // A position beyond the text raises error 9 and changes nothing.
    void Insert(qsizetype iIndex, const QString& sThis);
    void InsertByVal(qsizetype iIndex, QString sThis) { Insert(iIndex, sThis); }
    void Remove(qsizetype iIndex, qsizetype lLen);
    // compare 0: exact character codes; 1: letter case ignored. 0 when not found.
    qsizetype Find(const QString& sToFind, qsizetype lStartIndex = 0, int compare = 0) const;
    void HeapMinimize();

private:
    void garante(qsizetype necessario);

    QString m_buffer;
    qsizetype m_tamanho = 0;
    qsizetype m_passo = 8192;
};

// Evaluator of small scripts written in JSON: a top-level array whose texts are
// copied and whose objects run as commands by their member names ("alert",
// "input", "switch", "set", "get", "if", "return"); any other name is written
// out as "<%NAME(values)%>". Nothing of the program runs scripts today; the
// input box is given by whoever creates the evaluator, since this library has
// no windows.
class cJSONScript
{
public:
    using Entrada =
        std::function<QString(const QString& prompt, const QString& title, const QString& padrao)>;
    // An Ok box of the caller's: the text, its icon and its title.
    using Aviso = std::function<void(const QString& texto, Icone icone, const QString& titulo)>;
    cJSONScript(Entrada entrada, Aviso aviso)
        : m_entrada(std::move(entrada)), m_aviso(std::move(aviso))
    {
    }

    // Without an input box, "input" answers its default; "alert" is the Ok box.
    // A text that does not read shows its faults in a warning box titled
    // "Parser Error" and gives the empty text.
    QString Eval(const QString& sJSON);
    QString ExecCommand(const ValorJson& valor) { return executa(valor, 0); }

private:
    QString executa(const ValorJson& valor, int nivel);
    QString comando(const QString& nome, const ValorJson& argumento, int nivel);

    Entrada m_entrada;
    Aviso m_aviso;
    QHash<QString, QString> m_variaveis;
};
