#include "ChavesDaExecucao.h"

#include "platform/Moeda.h"

#include <QHash>
#include <algorithm>
#include <cmath>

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
    Bimestre aberto;
    QString periodo; // its key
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

ChavesDaExecucao::ChavesDaExecucao(Banco banco, const Bimestre& periodoAberto)
    : d(std::make_unique<Dados>()), m_anterior(g_chavesVigentes)
{
    d->banco = std::move(banco);
    d->aberto = periodoAberto;
    d->periodo = periodoAberto.chave();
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

std::optional<qint64> ChavesDaExecucao::acha(const QString& tabela, const QString& colunaPeriodo,
                                             const Colunas& chaves, Comparacao comparacao)
{
    Dados::Conjunto& c = d->conjunto(d->tabela(tabela), colunaPeriodo, chaves, comparacao);
    QString chave;
    return d->busca(c, chaves, Dados::ChaveDe(c, chaves, chave), chave);
}

qint64 ChavesDaExecucao::grava(const QString& tabela, const QString& colunaPeriodo,
                               const Colunas& chaves, const Colunas& valores, bool atualizaAchada)
{
    Dados::Tabela& t = d->tabela(tabela);
    Dados::Conjunto& c = d->conjunto(t, colunaPeriodo, chaves, Comparacao::ComoColuna);
    QString chave;
    const Parte parte = Dados::ChaveDe(c, chaves, chave);
    if (const std::optional<qint64> achada = d->busca(c, chaves, parte, chave)) {
        if (atualizaAchada) atualiza(tabela, *achada, valores);
        return *achada;
    }
    Escrita e{colunaPeriodo.isEmpty() ? nullptr : &colunaPeriodo, &d->valorPeriodo, &chaves,
              &valores};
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
    QVariantList v = ValoresDe(valores);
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

const Banco& ChavesDaExecucao::banco() const
{
    return d->banco;
}

const Bimestre& ChavesDaExecucao::periodo() const
{
    return d->aberto;
}
