/*
 * Answers the existence and lookup questions of the Annex 14 checks, from memory while a reader
 * object lives and by direct statements otherwise. The constructor puts the object in a
 * process-wide pointer, the destructor puts the former one back, and the static methods consult
 * that pointer on each call. Ids and procurement types then come from sorted vectors filled on
 * first use, the other lookups from memos. Nothing is refreshed once read.
 */
#include "LeituraAnexo14.h"

#include "CriticasAnexo14.h"
#include "annexes/annex14/descricao/DescricaoAnexo14.h"
#include "platform/Banco.h"
#include "shell/Documentos.h"
#include "store/Pesquisas.h"
#include "store/PesquisasNumeros.h"

#include <algorithm>

using PesquisasNumeros::IdParaConsulta;
using PesquisasNumeros::IdSimples;

namespace {

// Returned by reference so that the constructor and destructor can replace the pointer; null means
// that no reader lives and each question goes to the database.
LeituraAnexo14*& corrente()
{
    static LeituraAnexo14* leitura = nullptr;
    return leitura;
}

// The whole number an id holds, when it holds one (a fraction matches no id).
std::optional<qint64> idInteiro(const std::optional<QVariant>& id)
{
    if (!id || id->typeId() != QMetaType::LongLong) return std::nullopt;
    return id->toLongLong();
}

} // namespace

// The lambdas hold their own copy of the Banco, not this object. m_anterior takes the former
// reader in the initialiser list, before the body overwrites the pointer; read later, it would
// name this object itself.
LeituraAnexo14::LeituraAnexo14(const Banco& banco)
    : m_banco(banco), m_documentoPessoa([banco](const QString& id) {
          return PesquisasBanco::RetornaDocumentoPessoa(banco, id);
      }),
      m_idPessoa(
          [banco](const QString& doc) { return PesquisasBanco::RetornaIdPessoa(banco, doc); }),
      m_ugPermitida(
          [banco](const QString& cod) { return Documentos::VerificaUGPermitida(banco, cod); }),
      m_exigeEntrega([banco](const QString& id) { return ExigeEntregaLicitacao(banco, id); }),
      m_anterior(corrente())
{
    corrente() = this;
}

// Puts back what the constructor found, so nested readers must be destroyed in the reverse order
// of their making; otherwise the pointer would come to name a dead one.
LeituraAnexo14::~LeituraAnexo14()
{
    corrente() = m_anterior;
}

LeituraAnexo14* LeituraAnexo14::atual()
{
    return corrente();
}

const LeituraAnexo14::IdsOrdenados& LeituraAnexo14::ids(const QString& tabela,
                                                        const QString& coluna)
{
    // Asked for every id of a year's rows: the names are checked on a miss only.
    for (const Ids& i : m_ids)
        if (i.tabela == tabela && i.coluna == coluna) return i.ids;
    const QString t = Identificador(tabela);
    const QString c = Identificador(coluna);
    // An integer primary key holds whole numbers only, never null.
    IdsOrdenados lidos;
    m_banco.percorre(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(c, t), {},
                     [&](const Consulta& r) { lidos.ids.push_back(r.inteiro(0)); });
    // Kept only after the whole read: if percorre throws, no half-filled list stays behind to deny
    // ids that exist.
    m_ids.push_back({tabela, coluna, std::move(lidos)});
    return m_ids.back().ids;
}

std::optional<size_t> LeituraAnexo14::IdsOrdenados::lugar(qint64 id) const
{
    if (ids.empty() || id < ids.front()) return std::nullopt;
    // With ids 10, 11, 12, 15, asking for 12 gives place 2 at once. Asking for 15 gives 5, beyond
    // the end, and asking for 13 gives 3, which holds 15; both go on to the binary search, which
    // finds 15 at place 3 and rejects 13. The unsigned subtraction stays right even when the
    // distance is too large for a signed 64-bit number.
    const quint64 i = quint64(id) - quint64(ids.front());
    if (i < ids.size() && ids[size_t(i)] == id) return size_t(i);
    const auto it = std::lower_bound(ids.begin(), ids.end(), id);
    if (it == ids.end() || *it != id) return std::nullopt;
    return size_t(it - ids.begin());
}

const LeituraAnexo14::TiposEmpenho& LeituraAnexo14::tiposEmpenho()
{
    if (!m_tiposEmpenho) {
        TiposEmpenho t;
        m_banco.percorre(
            ComTabelasAnexo14(QStringLiteral(
                "SELECT {idEmpenho}, {procedimento} FROM {empenho} ORDER BY {idEmpenho}")),
            {}, [&](const Consulta& r) {
                // Both vectors grow together, one entry a row, so a place found in the ids is
                // valid in the types.
                t.ids.ids.push_back(r.inteiro(0));
                t.tipos.push_back(r.valor(1));
            });
        m_tiposEmpenho = std::move(t);
    }
    return *m_tiposEmpenho;
}

bool LeituraAnexo14::Existe(const Banco& b, const QString& tabela, const QString& coluna,
                            const QString& id)
{
    LeituraAnexo14* l = atual();
    // A year's rows ask this of every link, nearly always plain digits.
    if (const auto simples = l ? IdSimples(id) : std::nullopt)
        return l->ids(tabela, coluna).lugar(*simples).has_value();
    // Other spellings are converted first. One that becomes a whole number still uses the vector;
    // the rest are bound to a statement, where SELECT 1 yields null only when no row matches.
    const auto numero = IdParaConsulta(id);
    if (!numero) return false;
    if (l && idInteiro(numero)) return l->ids(tabela, coluna).lugar(*idInteiro(numero)).has_value();
    return !b.escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                          .arg(Identificador(tabela), Identificador(coluna)),
                      {*numero})
                .isNull();
}

bool LeituraAnexo14::Existe(const Banco& b, Descricao14::Nivel nivel, const QString& id)
{
    const TabelaAnexo& t = Descricao14::Tabela(nivel);
    return Existe(b, t.nome, t.campo(), id);
}

std::optional<QVariant> LeituraAnexo14::TipoProcedimentoEmpenho(const Banco& b,
                                                                const QString& idEmpenho)
{
    LeituraAnexo14* l = atual();
    const auto simples = l ? IdSimples(idEmpenho) : std::nullopt;
    const auto numero =
        simples ? std::optional<QVariant>(qlonglong(*simples)) : IdParaConsulta(idEmpenho);
    if (!numero) return std::nullopt;
    if (l && idInteiro(numero)) {
        // A liquidation asks twice in a row for its commitment's type.
        const qint64 id = simples ? *simples : *idInteiro(numero);
        // The remembered pair also covers a missing commitment: its inner optional is empty and is
        // returned as such without a new search.
        if (l->m_ultimoTipo && l->m_ultimoTipo->first == id) return l->m_ultimoTipo->second;
        std::optional<QVariant> tipo;
        const TiposEmpenho& tipos = l->tiposEmpenho();
        if (const auto i = tipos.ids.lugar(id)) tipo = tipos.tipos[*i];
        l->m_ultimoTipo.emplace(id, tipo);
        return tipo;
    }
    const Consulta c =
        b.consulta(ComTabelasAnexo14(QStringLiteral("SELECT {procedimento} FROM "
                                                    "{empenho} WHERE {idEmpenho} = ?")),
                   {*numero});
    if (c.eof()) return std::nullopt;
    return c.valor(0);
}

template <typename R>
R LeituraAnexo14::pergunta(MemoPesquisa<R> LeituraAnexo14::*memo,
                           R (*semLeitura)(const Banco&, const QString&), const Banco& b,
                           const QString& chave)
{
    LeituraAnexo14* l = atual();
    return l ? (l->*memo)(chave) : semLeitura(b, chave);
}

QString LeituraAnexo14::DocumentoPessoa(const Banco& b, const QString& idPessoa)
{
    return pergunta(&LeituraAnexo14::m_documentoPessoa, &PesquisasBanco::RetornaDocumentoPessoa, b,
                    idPessoa);
}

QString LeituraAnexo14::IdPessoa(const Banco& b, const QString& documento)
{
    return pergunta(&LeituraAnexo14::m_idPessoa, &PesquisasBanco::RetornaIdPessoa, b, documento);
}

bool LeituraAnexo14::UGPermitida(const Banco& b, const QString& codigo)
{
    return pergunta(&LeituraAnexo14::m_ugPermitida, &Documentos::VerificaUGPermitida, b, codigo);
}

bool LeituraAnexo14::ExigeEntrega(const Banco& b, const QString& idTipoProcedimento)
{
    LeituraAnexo14* l = atual();
    return l ? l->m_exigeEntrega(idTipoProcedimento) : ExigeEntregaLicitacao(b, idTipoProcedimento);
}

QString LeituraAnexo14::Lembra(const Banco& b, int qual,
                               QString (*calcula)(const Banco&, const QString&),
                               const QString& chave)
{
    LeituraAnexo14* l = atual();
    if (!l) return calcula(b, chave);
    auto it = l->m_lembrados.find(qual);
    // The first call with a given `qual` fixes the function its memo runs; a later call with the
    // same number and another function would get the first one's answers.
    if (it == l->m_lembrados.end())
        it = l->m_lembrados.insert(
            qual, MemoPesquisa<QString>([banco = l->m_banco, calcula](const QString& k) {
                return calcula(banco, k);
            }));
    return (*it)(chave);
}
