#pragma once

#include "annexes/annex14/descricao/DescricaoAnexo14.h"
#include "platform/Banco.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// A lookup of one run remembered by its key. Only answers are kept: a lookup that
// throws is asked again next time, and fails where it would have.
template <typename R> class MemoPesquisa
{
public:
    explicit MemoPesquisa(std::function<R(const QString&)> f) : m_f(std::move(f)) {}
    R operator()(const QString& chave)
    {
        // Keys are ids nearly always, asked for every row of a year: one written
        // in its only form ("7", never "07") is kept by its value, cheap to hash.
        if (const auto n = numeroCanonico(chave)) {
            const auto it = m_numeros.constFind(*n);
            if (it != m_numeros.constEnd()) return *it;
            return *m_numeros.insert(*n, m_f(chave));
        }
        const auto it = m_valores.constFind(chave);
        if (it != m_valores.constEnd()) return *it;
        return *m_valores.insert(chave, m_f(chave));
    }

private:
    static std::optional<qint64> numeroCanonico(const QString& s)
    {
        const qsizetype n = s.size();
        if (n == 0 || n > 18 || (n > 1 && s.front() == u'0')) return std::nullopt;
        qint64 v = 0;
        for (const QChar c : s) {
            if (c < u'0' || c > u'9') return std::nullopt;
            v = v * 10 + (c.unicode() - u'0');
        }
        return v;
    }

    std::function<R(const QString&)> m_f;
    QHash<qint64, R> m_numeros;
    QHash<QString, R> m_valores;
};

// The Annex 14 chain as one run of the pre-submission checks reads it. While an
// object lives (inside the run's read transaction, so that nothing changes under
// it; the last one made answers) the record checks and lookups of the chain answer from it: a
// table of ids is read once, on its first use, instead of one statement a row, and
// the lookups by person, unit code and procurement type are asked once a key.
// A table that cannot be read is not kept either: the next use reads it again.
class LeituraAnexo14
{
public:
    // The run's tables are read from `banco`.
    explicit LeituraAnexo14(const Banco& banco);
    ~LeituraAnexo14();
    LeituraAnexo14(const LeituraAnexo14&) = delete;
    LeituraAnexo14& operator=(const LeituraAnexo14&) = delete;

    // The lookups of the chain's checks: from the reader of the run under way, or
    // with a statement of their own when there is none.

    // Whether the integer primary key `coluna` of `tabela` holds the id typed; an
    // id that is not a number is in no table. Throws ErroBanco.
    static bool Existe(const Banco& b, const QString& tabela, const QString& coluna,
                       const QString& id);
    // Whether a row of the Annex 14 level has the id typed.
    static bool Existe(const Banco& b, Descricao14::Nivel nivel, const QString& id);
    // The procurement type cell of the commitment (null included), or nothing when
    // there is no commitment of that id. Throws ErroBanco.
    static std::optional<QVariant> TipoProcedimentoEmpenho(const Banco& b,
                                                           const QString& idEmpenho);
    // As PesquisasBanco::RetornaDocumentoPessoa, RetornaIdPessoa, Documentos::VerificaUGPermitida
    // and ExigeEntregaLicitacao.
    static QString DocumentoPessoa(const Banco& b, const QString& idPessoa);
    static QString IdPessoa(const Banco& b, const QString& documento);
    static bool UGPermitida(const Banco& b, const QString& codigo);
    static bool ExigeEntrega(const Banco& b, const QString& idTipoProcedimento);
    // What a check works out from one key alone through the lookups above (the
    // faults of a person as creditor, say): while a reader lives, `calcula` is
    // asked once a key and kind (`qual`, one a function), over the reader's
    // database; without one, each time, over `b`.
    static QString Lembra(const Banco& b, int qual,
                          QString (*calcula)(const Banco&, const QString&), const QString& chave);

    // Ids read in their order: a year's ids are nearly always one run without
    // gaps, so an id is found at its place from the first, and sought by halves
    // only when it is not there.
    struct IdsOrdenados
    {
        std::vector<qint64> ids;
        std::optional<size_t> lugar(qint64 id) const;
    };

private:
    static LeituraAnexo14* atual();
    template <typename R>
    static R pergunta(MemoPesquisa<R> LeituraAnexo14::*memo,
                      R (*semLeitura)(const Banco&, const QString&), const Banco& b,
                      const QString& chave);
    // The procurement type of every commitment, by the place of its id.
    struct TiposEmpenho
    {
        IdsOrdenados ids;
        std::vector<QVariant> tipos;
    };
    const IdsOrdenados& ids(const QString& tabela, const QString& coluna);
    const TiposEmpenho& tiposEmpenho();

    Banco m_banco;
    MemoPesquisa<QString> m_documentoPessoa;
    MemoPesquisa<QString> m_idPessoa;
    MemoPesquisa<bool> m_ugPermitida;
    MemoPesquisa<bool> m_exigeEntrega;
    // A few tables, asked in turn for every row: sought by name, not hashed
    // (a deque: an answer stays where it is as others are read).
    struct Ids
    {
        QString tabela;
        QString coluna;
        IdsOrdenados ids;
    };
    std::deque<Ids> m_ids;
    std::optional<TiposEmpenho> m_tiposEmpenho;
    std::optional<std::pair<qint64, std::optional<QVariant>>> m_ultimoTipo;
    QHash<int, MemoPesquisa<QString>> m_lembrados;
    LeituraAnexo14* m_anterior;
};
