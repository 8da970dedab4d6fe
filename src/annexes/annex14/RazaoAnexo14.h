#pragma once

#include "CadeiaAnexo14.h"
#include "SaldosAnexo14.h"
#include "platform/Banco.h"

#include <QHash>
#include <QList>
#include <QVariant>
#include <memory>
#include <optional>

namespace Anexo14 {

// The body's chain kept in memory for one long run of inserts (an import): for
// every row what bounds it, and the lookups such a run makes. It is read from the
// tables at its first use and then kept up with every insert that a Cadeia given
// this ledger makes; the chain's checks then add up these sums instead of reading
// the tables again, and judge and answer exactly as they do over the tables.
// A write the ledger does not see (a window's, the replace of the period's rows, a
// company's placeholder liquidation) must be followed by invalida() or
// registraLiquidacao(). Bodies whose stored rows lack an amount are left to the
// tables: usavel() says so, and the Cadeia then works as it does without a ledger.
class Razao
{
public:
    // Over the session's body database; `falha` is told when whether the body is
    // kept as a company cannot be read (RetornaOrgaoSas of shell/DadosOrgao.h).
    Razao(const Sessao& sessao, FalhaRotina falha);
    ~Razao();
    Razao(const Razao&) = delete;
    Razao& operator=(const Razao&) = delete;

    // Forgets everything; the next use reads the tables again.
    void invalida();
    // Whether the ledger answers for this body (reading the tables if needed).
    // Throws ErroBanco when they cannot be read.
    bool usavel();

    // The first liquidation of the commitment with that document number (as
    // RetornaIdLiquidacao finds it), the first payment of the liquidation with that
    // document number (RetornaIdPagamento); 0 when there is none.
    qint64 idLiquidacao(qint64 idEmpenho, const QString& documento);
    qint64 idPagamento(qint64 idLiquidacao, const QString& documento);
    // The commitment's procurement type cell (null included); nothing when there
    // is no such commitment.
    std::optional<QVariant> tipoProcedimento(qint64 idEmpenho);

    // A liquidation written beside the chain, read from the table into the ledger;
    // esqueceLiquidacao takes it out again when its write is rolled back.
    void registraLiquidacao(qint64 id);
    void esqueceLiquidacao(qint64 id);

    // --- What the chain's checks read and the chain's inserts keep up.
    struct RegistroEmpenho
    {
        SomasEmpenho somas;
        qint64 tipo = 0;
        QVariant celulaTipo; // the type cell as stored: 0 and null are told apart
        QVariant tipoProcedimento;
        // As stored, a missing text as the empty one; they make the keys below and
        // are let go once the row is taken in.
        QString processo, recibo, nota;
        bool notaNula = false;
        QVariant unidade;
        QDate data;
        QString chaveGrupo, chaveReforco, chaveUnica; // made once per row
    };
    struct Parcelas
    {
        Moeda principal, principalAnulado, retencoes, retencoesAnuladas, deducoes, deducoesAnuladas;
    };
    struct RegistroLiquidacao
    {
        qint64 empenho = 0;
        Moeda valor, anulado;
        Parcelas parcelas;
        QString documento;
        bool documentoNulo = false;
    };
    struct RegistroPagamento
    {
        qint64 liquidacao = 0;
        Moeda valor, anulado;
        std::optional<ClasseRetencao> classe; // nothing: no retention, counts nowhere
        QString documento;
        bool documentoNulo = false;
    };

    const RegistroEmpenho* empenho(qint64 id);
    const RegistroLiquidacao* liquidacao(qint64 id);
    const RegistroPagamento* pagamento(qint64 id);
    // The commitments sharing the note of this one (itself included).
    QList<qint64> grupo(qint64 idEmpenho);
    // The same, each once, in the order the tables' own reading of the group meets
    // them: the commitment, then those of its note by id (with an empty note, the
    // empty ones before the missing ones).
    QList<qint64> grupoEmOrdem(qint64 idEmpenho);
    // The commitment's reinforcements' total, as ValorAtualEmpenho counts it.
    Moeda reforcos(qint64 idEmpenho);
    // A commitment about to be written, as the ledger keeps it.
    static RegistroEmpenho registro(const Empenho& e);
    // Whether a commitment other than a reinforcement has these unique keys.
    bool duplicado(const RegistroEmpenho& e);
    bool bimestreFechado(const Bimestre& periodo);
    bool empresa();
    std::optional<ClasseRetencao> classe(qint64 idRetencao);

    // The chain's inserts, and their undoing while one is judged.
    void lembra(qint64 id, RegistroEmpenho e);
    void esqueceEmpenho(qint64 id);
    void lembra(qint64 id, const Liquidacao& l);
    void lembra(qint64 id, const Pagamento& p);
    // An annulment of `valor` added (sinal 1) to or taken (-1) from the row it annuls.
    void anula(Nivel nivel, qint64 idPai, Moeda valor, int sinal);
    // What a row of the level about to be written adds (sinal 1) to the sums of the
    // rows above it, or takes back (-1): a liquidation to its commitment's, a payment
    // (of that retention; 0 none) to its liquidation's portions, an annulment as anula.
    void pendente(Nivel nivel, qint64 idPai, Moeda valor, qint64 idRetencao, int sinal);
    // Whether other commitments share the note of this one.
    bool temGrupo(const RegistroEmpenho& e);
    // An annulment written: added to the row it annuls and to its level's total.
    void lembraAnulacao(Nivel nivel, qint64 idPai, Moeda valor);
    // Whether the total the window shows of the level (every commitment, or the
    // rows of the parent `idPai` in its tab) can take one more row of `valor`, as
    // the chain's check over the tables adds it: kept up with every row the ledger
    // takes in, so that a long run never adds the tables up again.
    bool cabeNoTotal(Nivel nivel, qint64 idPai, Moeda valor);

private:
    struct Dados;
    Dados& dados();
    void lembraEmpenho(qint64 id, RegistroEmpenho r);
    void lembraLiquidacao(qint64 id, RegistroLiquidacao r);
    void lembraPagamento(qint64 id, RegistroPagamento r);
    void conta(Nivel nivel, qint64 idPai, Moeda valor);
    Sessao m_sessao;
    FalhaRotina m_falha;
    std::unique_ptr<Dados> m;
};

} // namespace Anexo14
