/*
 * Answers the Annex 14 questions about ids, persons, units and procedures from memory while a
 * LeituraAnexo14 is current, and from the database otherwise. Constructing an object makes it
 * current and destroying it brings back the one before. The id sets and the procedure map are read
 * whole on the first question that needs them, and the other lookups go through memos. Each
 * question finds the current object through atual(), so callers need not hold it.
 */
#include "LeituraAnexo14.h"

#include "CriticasRegistros.h"
#include "Pesquisas.h"
#include "PesquisasNumeros.h"
#include "annexes/descricoes/DescricaoAnexo14.h"
#include "platform/Banco.h"
#include "shell/Documentos.h"
#include "shell/Estado.h"

using PesquisasNumeros::IdParaConsulta;

namespace {

// One pointer for the whole process, handed out by reference so that the constructor and
// destructor can replace it.
LeituraAnexo14*& corrente()
{
    static LeituraAnexo14* leitura = nullptr;
    return leitura;
}

const Banco& banco()
{
    return Estado().BancoOrgao;
}

// The whole number an id holds, when it holds one (a fraction matches no id).
std::optional<qint64> idInteiro(const std::optional<QVariant>& id)
{
    if (!id || id->typeId() != QMetaType::LongLong) return std::nullopt;
    return id->toLongLong();
}

} // namespace

LeituraAnexo14::LeituraAnexo14()
    : m_documentoPessoa(&RetornaDocumentoPessoa), m_idPessoa(&RetornaIdPessoa),
      m_ugPermitida(&VerificaUGPermitida), m_exigeEntrega(&ExigeEntregaLicitacao),
      m_anterior(corrente())
{
    corrente() = this;
}

LeituraAnexo14::~LeituraAnexo14()
{
    // Readings may nest, provided the inner one is destroyed before the outer one, which then
    // becomes current again.
    corrente() = m_anterior;
}

LeituraAnexo14* LeituraAnexo14::atual()
{
    return corrente();
}

const QSet<qint64>& LeituraAnexo14::ids(const QString& tabela, const QString& coluna)
{
    // Asked for every id of a year's rows: the names are checked on a miss only.
    const QString chave = tabela + QLatin1Char('.') + coluna;
    auto it = m_ids.constFind(chave);
    if (it == m_ids.constEnd()) {
        // Names cannot be bound as parameters, so they pass through Identificador before joining
        // the statement text.
        const QString t = Identificador(tabela);
        const QString c = Identificador(coluna);
        // An integer primary key holds whole numbers only, never null.
        QSet<qint64> lidos;
        for (Consulta r = banco().consulta(QStringLiteral("SELECT %1 FROM %2").arg(c, t)); !r.eof();
             r.proximo())
            lidos.insert(r.inteiro(0));
        it = m_ids.insert(chave, lidos);
    }
    // The reference points into m_ids: use it before asking for another column, since an insertion
    // may move the sets.
    return *it;
}

const QHash<qint64, QVariant>& LeituraAnexo14::tiposEmpenho()
{
    if (!m_tiposEmpenho) {
        QHash<qint64, QVariant> tipos;
        for (Consulta r = banco().consulta(ComTabelasAnexo14(QStringLiteral(
                 "SELECT {idEmpenho}, {procedimento} "
                 "FROM {empenho}")));
             !r.eof(); r.proximo())
            tipos.insert(r.inteiro(0), r.valor(1));
        // Stored after the last row, so a query that throws midway leaves no partial map and the
        // next call reads again.
        m_tiposEmpenho = std::move(tipos);
    }
    return *m_tiposEmpenho;
}

bool LeituraAnexo14::Existe(const QString& tabela, const QString& coluna, const QString& id)
{
    const auto numero = IdParaConsulta(id);
    if (!numero) return false;
    // An id that reads as a number but not as a qint64 goes on to the query below even while a
    // reading is current.
    if (LeituraAnexo14* l = atual(); l && idInteiro(numero)) return l->ids(tabela, coluna).contains(*idInteiro(numero));
    return !banco()
                .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                             .arg(Identificador(tabela), Identificador(coluna)),
                         {*numero})
                .isNull();
}

bool LeituraAnexo14::Existe(Descricao14::Nivel nivel, const QString& id)
{
    const TabelaAnexo& t = Descricao14::Tabela(nivel);
    return Existe(t.nome, t.campo(), id);
}

// Answers nullopt when the id is not a number or no row has it; a row found answers its column
// value, null included.
std::optional<QVariant> LeituraAnexo14::TipoProcedimentoEmpenho(const QString& idEmpenho)
{
    const auto numero = IdParaConsulta(idEmpenho);
    if (!numero) return std::nullopt;
    if (LeituraAnexo14* l = atual(); l && idInteiro(numero)) {
        const QHash<qint64, QVariant>& tipos = l->tiposEmpenho();
        const auto it = tipos.constFind(*idInteiro(numero));
        if (it == tipos.constEnd()) return std::nullopt;
        return *it;
    }
    const Consulta c = banco().consulta(
        ComTabelasAnexo14(QStringLiteral("SELECT {procedimento} FROM "
                       "{empenho} WHERE {idEmpenho} = ?")),
        {*numero});
    if (c.eof()) return std::nullopt;
    return c.valor(0);
}

// The function in semLeitura must be the one the constructor gave to that memo, or answers would
// change with the presence of a reading.
template <typename R>
R LeituraAnexo14::pergunta(MemoPesquisa<R> LeituraAnexo14::*memo, R (*semLeitura)(const QString&),
                          const QString& chave)
{
    LeituraAnexo14* l = atual();
    return l ? (l->*memo)(chave) : semLeitura(chave);
}

QString LeituraAnexo14::DocumentoPessoa(const QString& idPessoa)
{
    return pergunta(&LeituraAnexo14::m_documentoPessoa, &RetornaDocumentoPessoa, idPessoa);
}

QString LeituraAnexo14::IdPessoa(const QString& documento)
{
    return pergunta(&LeituraAnexo14::m_idPessoa, &RetornaIdPessoa, documento);
}

bool LeituraAnexo14::UGPermitida(const QString& codigo)
{
    return pergunta(&LeituraAnexo14::m_ugPermitida, &VerificaUGPermitida, codigo);
}

bool LeituraAnexo14::ExigeEntrega(const QString& idTipoProcedimento)
{
    return pergunta(&LeituraAnexo14::m_exigeEntrega, &ExigeEntregaLicitacao, idTipoProcedimento);
}
