/*
 * Stores, changes and deletes the rows of the chain of commitment, liquidation and payment, with
 * the annulments of each, and refuses a write that breaks the bounds between them. Without a
 * usable ledger a write goes to the tables in one transaction, the sums are read back with the row
 * in place, and it is confirmed only if they hold. With a usable Razao an insert is judged on sums
 * in memory first and then queued for a grouped write. The checks are written once, against Somas,
 * which has a side for each case. Updates and deletions invalidate the ledger and work on the
 * tables.
 */
#include "CadeiaAnexo14.h"
#include "ModoEmpresa.h"
#include "RazaoAnexo14.h"

#include "SaldosAnexo14.h"
#include "annexes/annex14/descricao/DescricaoAnexo14.h"
#include "config/Periodos.h"
#include "platform/Banco.h"
#include "platform/Valores.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"
#include "store/ValoresBanco.h"

#include <QDateTime>
#include <QSet>
#include <QVariant>
#include <array>
#include <optional>

namespace Anexo14 {

namespace {

// An id of 0 means nothing chosen and is stored as null. The duplicate search binds its ids
// through here too, and its IS comparisons then match null with null.
QVariant id(qint64 v)
{
    return v == 0 ? QVariant() : QVariant(v);
}

QVariant data(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// A null text is stored as an empty one. Rows may still hold null in these columns, which is why
// the note and process searches treat both alike.
QVariant texto(const QString& t)
{
    return t.isNull() ? QVariant(QStringLiteral("")) : QVariant(t);
}

// The clock to the second, its text made once a second: an import stamps every row.
QString agora()
{
    // One copy per thread, so no lock is needed. The starting -1 differs from the current second
    // and forces the text to be made on the first call.
    thread_local qint64 segundo = -1;
    thread_local QString texto;
    const qint64 agora = QDateTime::currentSecsSinceEpoch();
    if (agora != segundo) {
        segundo = agora;
        texto =
            QDateTime::fromSecsSinceEpoch(agora).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return texto;
}

// An amount text of the balance routines read back as a number.
Moeda valorDe(const QString& t)
{
    // A text that cannot be read as an amount counts as zero.
    return LeValor(t).value_or(Moeda());
}

QString n(qint64 v)
{
    return QString::number(v);
}

Resultado recusa(const QString& mensagem)
{
    return Resultado{false, mensagem, 0};
}

Resultado aceita(qint64 i)
{
    return Resultado{true, QString(), i};
}

// Where each level is kept and what it hangs on.
struct Tabela
{
    // `pai` is the column that points to the parent row. It is empty for commitments, and the code
    // below takes an empty `pai` as the sign of the top level.
    QString nome, chave, pai, valor;
    QString msgOutroBimestre; // empty: rows of other periods may be changed
};

// The message of a change to a row of another period; empty: such rows may be changed.
QString outroBimestre(Nivel nivel)
{
    switch (nivel) {
    case Nivel::Empenho:
        return QStringLiteral("Não é possível alterar dados de bimestres anteriores");
    // A liquidation of another period may be changed, but podeAlterar still refuses it when that
    // period is closed.
    case Nivel::Liquidacao:
        return {};
    case Nivel::Pagamento:
        return QStringLiteral("Pagamento Não Pode Ser Modificado,Pertence a Outro Bimestre");
    case Nivel::AnulacaoEmpenho:
        return QStringLiteral(
            "Anulação do Empenho Não Pode Ser Modificada,Pertence a Outro Bimestre");
    case Nivel::AnulacaoLiquidacao:
        return QStringLiteral(
            "Anulação de Liquidação Não Pode Ser Modificada,Pertence a Outro Bimestre");
    case Nivel::AnulacaoPagamento:
        return QStringLiteral(
            "Anulação do Pagamento Não Pode Ser Modificada,Pertence a Outro Bimestre");
    }
    return {};
}

Tabela tabela(Nivel nivel)
{
    const TabelaAnexo& t = Descricao14::Tabela(nivel);
    // value(1) answers an empty text when the level has a single key, which is what leaves `pai`
    // empty instead of failing.
    return {t.nome, t.campo(), t.chaves.value(1), t.coluna(0), outroBimestre(nivel)};
}

// The level whose row bounds this one. A commitment has no parent and falls in the default,
// answering itself, so callers must treat that level apart, as exclui does.
Nivel nivelPai(Nivel nivel)
{
    switch (nivel) {
    case Nivel::Pagamento:
    case Nivel::AnulacaoLiquidacao:
        return Nivel::Liquidacao;
    case Nivel::AnulacaoPagamento:
        return Nivel::Pagamento;
    default:
        return Nivel::Empenho;
    }
}

// The stored row's period and parent; nothing when the row is not there.
struct Guardado
{
    // Filled only when the row is read from the tables; the ledger side leaves it empty, so
    // podeAlterar must be given a row read by the function below.
    QString bimestre;
    qint64 pai = 0;
    Moeda valor;
};

std::optional<Guardado> guardado(const Banco& b, Nivel nivel, qint64 chave)
{
    // Made once a level: an import reads rows back one after another.
    static const std::array<QString, 6> sql = [] {
        // The levels serve as indices from 0 to 5, here and in the caches of the insert
        // statements. A level added to Nivel needs all these arrays enlarged.
        std::array<QString, 6> a;
        for (size_t i = 0; i < a.size(); ++i) {
            const Tabela t = tabela(Nivel(i));
            // The constant 0 stands in for the parent column of a commitment, so that the three
            // columns read below keep their places at every level.
            a[i] =
                QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ?")
                    .arg(Descricao14::Tabela(Nivel(i)).periodo,
                         t.pai.isEmpty() ? QStringLiteral("0") : t.pai, t.valor, t.nome, t.chave);
        }
        return a;
    }();
    const Consulta c = b.consulta(sql[size_t(nivel)], {chave});
    if (c.eof()) return std::nullopt;
    // Amounts are kept as Moeda's raw integer and are read as such, with no decimal conversion
    // that could round them.
    return Guardado{c.texto(0), c.inteiro(1), Moeda::deBruto(c.valor(2).toLongLong())};
}

bool bimestreFechado(const Banco& b, const QString& bimestre)
{
    // A period with no row in the control table counts as open.
    return b.escalar(QStringLiteral("SELECT count(*) FROM tabControleMovimento WHERE "
                                    "BimReferencia = ? AND Situacao = ?"),
                     {bimestre, Periodos::Fechado})
               .toLongLong() > 0;
}

// Whether a stored row may be changed; the refusal's text otherwise.
QString podeAlterar(const Banco& b, const QString& bim, Nivel nivel, const Guardado& g)
{
    // The closed test looks at the period of the stored row, not at the session's. It comes first,
    // so a row that is both closed and of another period gets the closed message.
    if (bimestreFechado(b, g.bimestre)) return MsgBimestreFechado;
    const QString msg = tabela(nivel).msgOutroBimestre;
    if (!msg.isEmpty() && g.bimestre != bim) return msg;
    return {};
}

QString podeInserir(const Banco& b, const QString& bim)
{
    // A new row always takes the session's period, so that is the only one to test.
    return bimestreFechado(b, bim) ? MsgBimestreFechado : QString();
}

// --- The invariants, read back inside the operation's transaction: from the
// tables, or from the run's ledger when the Cadeia has one.

QString notaEmpenho(const Banco& b, qint64 idEmpenho);

// Where the checks read the sums that bound a row.
class Somas
{
public:
    virtual ~Somas() = default;
    // Nothing when the commitment is not there; verificaEmpenho then has no bound to check.
    virtual std::optional<LimitesEmpenho> limites(qint64 idEmpenho) = 0;
    virtual Moeda valorAtual(const LimitesEmpenho& limites) = 0;
    // The commitments whose current value a change of this one can move: itself
    // and those sharing its note (a reinforcement adds to the others of its note),
    // each once, in the order they are checked.
    virtual QList<qint64> membros(qint64 idEmpenho) = 0;
    virtual std::optional<Guardado> guardado(Nivel nivel, qint64 chave) = 0;
    // As SomaAnulacoesLiquidacao, RetornaLiquidadoLiquidacao and
    // SomaAnulacoesPagamento read back, and the portions of the payments.
    virtual Moeda anulacoesLiquidacao(qint64 idLiquidacao) = 0;
    virtual Moeda liquidadoLiquidacao(qint64 idLiquidacao) = 0;
    virtual Moeda anulacoesPagamento(qint64 idPagamento) = 0;
    virtual QList<Moeda> parcelas(qint64 idLiquidacao) = 0; // indexed by ParcelaPagamento
    virtual bool empresa() = 0;
};

// Reads the tables as they stand at each call, so inside the transaction it sees the row just
// written or deleted. It keeps references to the session and the failure callback and must not
// outlive them; each operation makes its own.
class SomasBanco final : public Somas
{
public:
    SomasBanco(const Sessao& sessao, const FalhaRotina& falha)
        : b(sessao.banco), m_sessao(sessao), m_falha(falha)
    {
    }
    const Banco& banco() const { return b; }
    std::optional<LimitesEmpenho> limites(qint64 idEmpenho) override
    {
        return LeLimitesEmpenho(b, idEmpenho);
    }
    Moeda valorAtual(const LimitesEmpenho& l) override { return ValorAtualEmpenho(b, l); }
    QSet<qint64> grupo(qint64 idEmpenho)
    {
        // Starting from the id itself keeps the group from being empty even when the row is gone.
        // If commitments 5 and 9 share note 12, the group of 5 is 5 and 9; the set drops the
        // repeated 5 that the query also returns.
        QSet<qint64> ids{idEmpenho};
        // No note and an empty one are alike; written so that the note's index serves
        // both halves.
        const Consulta c =
            b.consulta(ComTabelasAnexo14(QStringLiteral(
                           "WITH n(nota) AS (SELECT COALESCE({notaEmpenho}, '') FROM "
                           "{empenho} WHERE {idEmpenho} = ?) "
                           "SELECT m.{idEmpenho} FROM n, {empenho} m WHERE "
                           "m.{notaEmpenho} = n.nota UNION ALL "
                           "SELECT m.{idEmpenho} FROM n, {empenho} m WHERE "
                           "n.nota = '' AND m.{notaEmpenho} IS NULL")),
                       {idEmpenho});
        for (Consulta l = c; !l.eof(); l.proximo())
            ids.insert(l.inteiro(0));
        return ids;
    }
    QList<qint64> membros(qint64 idEmpenho) override { return grupo(idEmpenho).values(); }
    std::optional<Guardado> guardado(Nivel nivel, qint64 chave) override
    {
        return Anexo14::guardado(b, nivel, chave);
    }
    Moeda anulacoesLiquidacao(qint64 id) override
    {
        // The balance routines take the id and give the sum as text, hence the conversions both
        // ways here and in the next two methods.
        return valorDe(SomaAnulacoesLiquidacao(b, n(id)));
    }
    Moeda liquidadoLiquidacao(qint64 id) override
    {
        return valorDe(RetornaLiquidadoLiquidacao(b, n(id)));
    }
    Moeda anulacoesPagamento(qint64 id) override
    {
        return valorDe(SomaAnulacoesPagamento(b, n(id)));
    }
    QList<Moeda> parcelas(qint64 id) override
    {
        QList<Moeda> p;
        for (const QString& t : SomasPagamentosLiquidacao(b, n(id)))
            p.append(valorDe(t));
        // verificaLiquidacao reads the list by ParcelaPagamento index without testing its size, so
        // a short answer is filled up with zeros.
        while (p.size() < 7)
            p.append(Moeda());
        return p;
    }
    // Only an answer equal to true counts as a company; an empty one leaves the liquidation's
    // bound in force.
    bool empresa() override { return RetornaOrgaoSas(m_sessao, m_falha) == QVariant(true); }

private:
    const Banco& b;
    const Sessao& m_sessao;
    const FalhaRotina& m_falha;
};

// Gives the answers of SomasBanco from the sums the ledger holds in memory, without a query. Both
// sides must agree on every figure, or an import would accept rows that the windows refuse. It
// borrows the ledger and does not change it.
class SomasRazao final : public Somas
{
public:
    explicit SomasRazao(Razao& razao) : r(razao) {}
    std::optional<LimitesEmpenho> limites(qint64 idEmpenho) override
    {
        const Razao::RegistroEmpenho* e = r.empenho(idEmpenho);
        if (!e) return std::nullopt;
        LimitesEmpenho l;
        l.id = idEmpenho;
        LimitesDasSomas(l, e->somas);
        l.tipo = e->tipo;
        return l;
    }
    Moeda valorAtual(const LimitesEmpenho& l) override
    {
        // The reinforcements come from the ledger, where the database side lets the routine look
        // them up itself.
        return ValorAtualEmpenho(l, r.reforcos(l.id));
    }
    QList<qint64> membros(qint64 idEmpenho) override { return r.grupoEmOrdem(idEmpenho); }
    std::optional<Guardado> guardado(Nivel nivel, qint64 chave) override
    {
        switch (nivel) {
        case Nivel::Empenho:
            // The period is left empty because the checks use only the parent and the amount.
            if (const auto* e = r.empenho(chave)) return Guardado{QString(), 0, e->somas.valor};
            break;
        case Nivel::Liquidacao:
            if (const auto* l = r.liquidacao(chave))
                return Guardado{QString(), l->empenho, l->valor};
            break;
        case Nivel::Pagamento:
            if (const auto* p = r.pagamento(chave))
                return Guardado{QString(), p->liquidacao, p->valor};
            break;
        // Annulments are not looked up one by one here: the checks need only their sums, kept with
        // the row they annul.
        default:
            break;
        }
        return std::nullopt;
    }
    Moeda anulacoesLiquidacao(qint64 id) override
    {
        const auto* l = r.liquidacao(id);
        // Passed through SomaComoTexto so that the figure equals the one the database side reads
        // back from a text.
        return l ? SomaComoTexto(l->anulado) : Moeda();
    }
    Moeda liquidadoLiquidacao(qint64 id) override
    {
        const auto* l = r.liquidacao(id);
        return l ? LiquidadoLiquidacao(l->valor, l->anulado) : Moeda();
    }
    Moeda anulacoesPagamento(qint64 id) override
    {
        const auto* p = r.pagamento(id);
        return p ? SomaComoTexto(p->anulado) : Moeda();
    }
    QList<Moeda> parcelas(qint64 id) override
    {
        const auto* l = r.liquidacao(id);
        // An unknown liquidation has seven zero portions, so that indexing the list stays valid.
        if (!l) return QList<Moeda>(7);
        const Razao::Parcelas& p = l->parcelas;
        // The order must follow ParcelaPagamento, the net amount first. With principal 80,
        // retentions 20, deductions 5 and nothing annulled, the net is 20 - 5 + 80 = 95.
        return {(p.retencoes - p.retencoesAnuladas) - (p.deducoes - p.deducoesAnuladas) +
                    (p.principal - p.principalAnulado),
                p.principal,
                p.principalAnulado,
                p.retencoes,
                p.retencoesAnuladas,
                p.deducoes,
                p.deducoesAnuladas};
    }
    bool empresa() override { return r.empresa(); }

private:
    Razao& r;
};

// Two bounds hold for each commitment: its annulments do not exceed its own amount, and what is
// liquidated does not exceed its current value. Equal figures pass. `origem` is the level being
// written and only chooses the text, never the verdict.
QString verificaEmpenho(Somas& s, qint64 idEmpenho, Nivel origem)
{
    const auto limites = s.limites(idEmpenho);
    // A commitment that is not there passes. Deletion relies on this: the deleted id is still in
    // the group that is checked afterwards.
    if (!limites) return {};
    if (limites->anulado > limites->valor)
        return QStringLiteral("Não é possível anular esse valor. Somatório maior que valor "
                              "empenhado.");
    // With a current value of 70, a liquidated sum of 70 passes and one of 80 is refused. The same
    // excess can come from liquidating too much or from annulling too much, hence the two texts.
    if (limites->liquidado > s.valorAtual(*limites))
        return origem == Nivel::AnulacaoEmpenho
                   ? MsgAnulacaoDeixaEmpenhoMenor
                   : QStringLiteral("Somatório excedente ao valor empenhado.");
    return {};
}

// Stops at the first broken commitment and answers its text. A template because the groups come as
// a set from the database side and as a list from the ledger.
template <typename Ids> QString verificaGrupo(Somas& s, const Ids& ids, Nivel origem)
{
    for (qint64 e : ids) {
        const QString m = verificaEmpenho(s, e, origem);
        if (!m.isEmpty()) return m;
    }
    return {};
}

QString verificaGrupoDe(Somas& s, qint64 idEmpenho, Nivel origem)
{
    return verificaGrupo(s, s.membros(idEmpenho), origem);
}

// Checks the liquidation against its annulments, its payments and its retentions, then climbs to
// the commitment and the others of its note. A write further down therefore reaches every bound
// above it.
QString verificaLiquidacao(Somas& s, qint64 idLiquidacao, Nivel origem)
{
    const auto g = s.guardado(Nivel::Liquidacao, idLiquidacao);
    if (!g) return {};
    // The sum of all annulments is compared, not the last one: on a liquidation of 100, annulments
    // of 60 and 50 make 110 and are refused.
    if (s.anulacoesLiquidacao(idLiquidacao) > g->valor)
        return QStringLiteral("Não é possível anular esse valor. Somatório maior que valor "
                              "liquidado.");
    // A company's payments each hang on a placeholder liquidation of no value
    // (company mode): nothing liquidated bounds what they pay.
    const bool deEmpresa = g->pai == IdEmpenhoEmpresa && s.empresa();
    // Every portion of the payments, read once.
    const QList<Moeda> parcela = s.parcelas(idLiquidacao);
    if (!deEmpresa && parcela[ParcelaPagamento::Liquido] > s.liquidadoLiquidacao(idLiquidacao))
        return origem == Nivel::AnulacaoLiquidacao
                   ? MsgAnulacaoDeixaLiquidacaoMenor
                   : QStringLiteral("Somatório excedente ao valor liquidado.");
    // Compared net of annulments. Deductions of 25 with 5 annulled against retentions of 20 give
    // 20 and 20, which passes; annulling 1 of the retentions leaves 19 and is refused.
    if (parcela[ParcelaPagamento::Deducoes] - parcela[ParcelaPagamento::DeducoesAnuladas] >
        parcela[ParcelaPagamento::Retencoes] - parcela[ParcelaPagamento::RetencoesAnuladas])
        return QStringLiteral("Dedução liquidas resultará em valor negativo para as retenções.");
    return verificaGrupoDe(s, g->pai, origem);
}

QString verificaPagamento(Somas& s, qint64 idPagamento, Nivel origem)
{
    const auto g = s.guardado(Nivel::Pagamento, idPagamento);
    if (!g) return {};
    // Bounds the payment by its annulments first; the climb that follows then judges what remains
    // paid against the liquidation.
    if (s.anulacoesPagamento(idPagamento) > g->valor)
        return QStringLiteral("Não é possível anular esse valor. Somatório excede ao valor do "
                              "Pagamento.");
    return verificaLiquidacao(s, g->pai, origem);
}

// Everything a row of this level bounds or is bounded by, from the row upward.
QString verifica(Somas& s, Nivel nivel, qint64 chave, Nivel origem)
{
    switch (nivel) {
    case Nivel::Empenho:
        return verificaGrupoDe(s, chave, origem);
    case Nivel::Liquidacao:
        return verificaLiquidacao(s, chave, origem);
    case Nivel::Pagamento:
        return verificaPagamento(s, chave, origem);
    // An annulment bounds nothing below it and answers an empty text here. Its callers check the
    // parent through nivelPai as well.
    default:
        break;
    }
    return {};
}

// A new amount must be above zero: a negative one would undo the bounds.
const QString MsgValor = QStringLiteral("Informe um valor maior que zero.");
// A file's amount of zero is stored as zero; a negative one is refused.
const QString MsgValorNegativo = QStringLiteral("O valor não pode ser negativo.");

// The single annulment larger than what it annuls, refused with the level's text.
QString anulacaoMaiorQuePai(Somas& s, Nivel nivel, const Anulacao& a)
{
    const auto pai = s.guardado(nivelPai(nivel), a.idPai);
    if (!pai) return MsgPaiInexistente;
    // Looks at this annulment alone, against the full amount of its parent. On a payment of 100
    // already annulled by 70, a new annulment of 50 passes here, and verifica refuses it
    // afterwards because the sum would be 120.
    if (a.valor <= pai->valor) return {};
    switch (nivel) {
    case Nivel::AnulacaoEmpenho:
        return QStringLiteral("Não é possível anular um valor maior que o empenho.");
    case Nivel::AnulacaoLiquidacao:
        return QStringLiteral("Não é possível anular um valor maior que a liquidação.");
    default:
        return QStringLiteral("Não é possível anular um valor maior que o pagamento.");
    }
}

// The window's text for an amount that a total cannot take.
const QString MsgValorInvalido = QStringLiteral("Valor Inválido.");

Resultado recusaForaDoLimite()
{
    Resultado r = recusa(MsgValorInvalido);
    // The flag lets a caller tell this refusal from the others without comparing texts.
    r.foraDoLimite = true;
    return r;
}

// The total the window shows of a level: every commitment in the list, or the rows
// of one parent in its tab. Added here rather than by SQL, so that a total beyond
// the currency's range throws ErroForaDoLimite (the refusal of the amount) and
// every sum of part of those rows, in SQL or here, stays within it.
void totalDoNivelCabe(const Banco& b, Nivel nivel, qint64 idPai)
{
    // Works by throwing, and the total itself is dropped, so it must be called inside executa,
    // which turns the exception into a refusal. Call it after the write, so that the new amount is
    // counted. `idPai` is ignored for commitments, where callers pass 0.
    const Tabela t = tabela(nivel);
    const bool todos = t.pai.isEmpty();
    Moeda total;
    for (Consulta c =
             b.consulta(QStringLiteral("SELECT %1 FROM %2").arg(t.valor, t.nome) +
                            (todos ? QString() : QStringLiteral(" WHERE %1 = ?").arg(t.pai)),
                        todos ? QVariantList{} : QVariantList{idPai});
         !c.eof(); c.proximo())
        total += Moeda::deBruto(c.valor(0).toLongLong());
}

// Runs the write and the checks in one transaction; commits only when all hold. A
// sum of amounts beyond the currency's range refuses the amount written.
template <typename Escrita> Resultado executa(const Banco& b, Escrita escrita)
{
    // A refusal often comes after the row is already in the table; returning without confirma is
    // what takes it back. Any exception other than the range one passes through to the caller,
    // also unconfirmed.
    Transacao transacao(b);
    Resultado r;
    try {
        r = escrita();
    } catch (const ErroForaDoLimite&) {
        return recusaForaDoLimite();
    }
    if (r.aceito) transacao.confirma();
    return r;
}

QString notaEmpenho(const Banco& b, qint64 idEmpenho)
{
    // A missing commitment and a null note both give an empty text.
    return b
        .escalar(ComTabelasAnexo14(QStringLiteral("SELECT {notaEmpenho} FROM {empenho} WHERE "
                                                  "{idEmpenho} = ?")),
                 {idEmpenho})
        .toString();
}

// The values are bound by position: these 23 must stay in the order of ColunasEmpenho. An insert
// puts the period in front of them, an update puts the id after them.
QVariantList colunasEmpenho(const Empenho& e)
{
    return {texto(e.processoDespesa),
            id(e.tipoProcedimento),
            texto(e.reciboLicitacao),
            data(e.dataProcedimento),
            texto(e.nota),
            id(e.tipoEmpenho),
            data(e.dataEmpenho),
            QVariant::fromValue(e.valor),
            id(e.credor),
            id(e.unidade),
            id(e.funcao),
            id(e.subfuncao),
            id(e.projeto),
            id(e.categoria),
            id(e.grupo),
            id(e.modalidade),
            id(e.elemento),
            id(e.desdobramento),
            id(e.fonte),
            id(e.ordenador),
            id(e.recursoVinculado),
            texto(e.justificativa),
            agora()};
}

// The period is left out on purpose: an insert adds it by itself, and an update made from this
// list cannot move a commitment to another period.
const QString ColunasEmpenho =
    ComTabelasAnexo14(QStringLiteral("{processoDespesa}, {procedimento}, "
                                     "{reciboLicitacao}, {dataProcedimento}, {notaEmpenho}, "
                                     "{tipoDoEmpenho}, {dataEmpenho}, {valorEmpenho}, {credor}, "
                                     "{unidade}, "
                                     "{funcao}, "
                                     "{subfuncao}, "
                                     "{projeto}, "
                                     "{categoria}, {grupo}, "
                                     "{modalidade}, {elemento}, "
                                     "{desdobramento}, {fonte}, {ordenador}, "
                                     "{recurso}, {justificativaEmpenho}, {horaRegistro}"));

// The column lists are kept as one text each, read here as the names they hold.
QStringList nomes(const QString& colunas)
{
    // Splits at every comma, so a column expression that contains one cannot be put in these
    // lists.
    QStringList lista;
    for (const QString& c : colunas.split(QLatin1Char(',')))
        lista << c.trimmed();
    return lista;
}

QString sqlAtualizacao(const QString& tabela, const QString& colunas, const QString& chave)
{
    return SqlAtualizacao(tabela, nomes(colunas), chave);
}

// Many commitments share a procurement type, a unit and a type: the "+" keeps
// the search on the note's index.
bool duplicado(const Banco& b, const Empenho& e, qint64 alemDe)
{
    // Type 4 is exempt on both sides: one being stored is not tested, and the query leaves out
    // those already stored.
    if (e.tipoEmpenho == 4) return false;
    // A duplicate agrees in process, procurement type, unit, type and note at once. The process is
    // compared without regard to case, so ab/1 and AB/1 are the same, while a different note makes
    // the row distinct. `alemDe` is the row's own id on an update, so that it does not find
    // itself, and 0 on an insert. The note is bound twice, the second time to let an empty one
    // match null.
    return b.escalar(ComTabelasAnexo14(
                         QStringLiteral("SELECT count(*) FROM {empenho} WHERE "
                                        "COALESCE({processoDespesa}, '') = ? COLLATE NOCASE AND "
                                        "+{procedimento} IS ? AND "
                                        "+{unidade} IS ? "
                                        "AND +{tipoDoEmpenho} IS ? AND "
                                        "COALESCE({tipoDoEmpenho}, 0) <> 4 AND "
                                        "{idEmpenho} <> ? AND ({notaEmpenho} = ? OR (? = '' AND "
                                        "{notaEmpenho} IS NULL))")),
                     {texto(e.processoDespesa).toString(), id(e.tipoProcedimento), id(e.unidade),
                      id(e.tipoEmpenho), alemDe, texto(e.nota).toString(),
                      texto(e.nota).toString()})
               .toLongLong() > 0;
}

// Neither the period nor the commitment is listed, so an update keeps the liquidation where it was
// inserted.
const QString ColunasLiquidacao = ComTabelasAnexo14(
    QStringLiteral("{tipoDoDocumentoFiscal}, {processoPagamento}, "
                   "{documentoFiscal}, {serieDocumentoFiscal}, {emissaoDocumentoFiscal}, "
                   "{chaveAcesso}, {valorFaturado}, {documentoLiquidacao}, {dataLiquidacao}, "
                   "{valorLiquidacao}, {credor}, {responsavel}, "
                   "{registrado}"));

// In the order of ColunasLiquidacao, position by position; the last value stamps the time of the
// write, on updates too.
QVariantList colunasLiquidacao(const Liquidacao& l)
{
    return {id(l.tipoDocumentoFiscal),
            texto(l.processoPagamento),
            texto(l.numeroDocumentoFiscal),
            texto(l.serieDocumentoFiscal),
            data(l.dataEmissaoDocumentoFiscal),
            texto(l.chave),
            QVariant::fromValue(l.valorFaturado),
            texto(l.numeroDocumentoLiquidacao),
            data(l.dataLiquidacao),
            QVariant::fromValue(l.valor),
            id(l.credor),
            id(l.responsavel),
            agora()};
}

const QString ColunasPagamento =
    ComTabelasAnexo14(QStringLiteral("{conta}, {documentoPagamento}, "
                                     "{especiePagamento}, {dataPagamento}, {credor}, "
                                     "{valorPagamento}, {retencao}"));

// In the order of ColunasPagamento. Unlike the other levels, a payment carries no time of writing.
QVariantList colunasPagamento(const Pagamento& p)
{
    return {id(p.contaBancaria), texto(p.numeroDocumento),     texto(p.tipoDocumento), data(p.data),
            id(p.credor),        QVariant::fromValue(p.valor), id(p.retencao)};
}

const QString& colunasAnulacao(Nivel nivel)
{
    // Five columns are common to the three annulments. Those of a commitment and of a liquidation
    // end with one more, the reference to what is annulled, and valoresAnulacao must add its value
    // for exactly the same two levels.
    static const QString comum = ComTabelasAnexo14(QStringLiteral(
        "{notaAnulacao}, {valorAnulado}, {motivoAnulacao}, {dataAnulacao}, {registrado}"));
    static const QString deEmpenho = comum + ComTabelasAnexo14(QStringLiteral(", {notaAnulada}"));
    static const QString deLiquidacao =
        comum + ComTabelasAnexo14(QStringLiteral(", {liquidacaoAnulada}"));
    if (nivel == Nivel::AnulacaoEmpenho) return deEmpenho;
    if (nivel == Nivel::AnulacaoLiquidacao) return deLiquidacao;
    return comum;
}

// The columns of each level's insert, made once: an import inserts row after row.
const QStringList& colunasInsercao(Nivel nivel)
{
    // Each thread fills its own copy on first use, so the lists need no lock; an empty list means
    // not made yet.
    thread_local std::array<QStringList, 6> feitas;
    QStringList& c = feitas[size_t(nivel)];
    if (c.isEmpty()) {
        const Tabela t = tabela(nivel);
        QString lista;
        switch (nivel) {
        case Nivel::Empenho:
            lista = ColunasEmpenho;
            break;
        case Nivel::Liquidacao:
            lista = t.pai + QStringLiteral(", ") + ColunasLiquidacao;
            break;
        case Nivel::Pagamento:
            lista = t.pai + QStringLiteral(", ") + ColunasPagamento;
            break;
        default:
            lista = t.pai + QStringLiteral(", ") + colunasAnulacao(nivel);
        }
        // The resulting order is period, parent, then the level's own columns, with no parent for
        // a commitment. Those who insert must prepend the parent first and the period after it to
        // match.
        c = QStringList{Descricao14::Tabela(nivel).periodo} + nomes(lista);
    }
    return c;
}

const QString& sqlInsercao(Nivel nivel)
{
    thread_local std::array<QString, 6> feitas;
    QString& sql = feitas[size_t(nivel)];
    if (sql.isEmpty()) sql = SqlInsercao(tabela(nivel).nome, colunasInsercao(nivel));
    return sql;
}

// A row the ledger accepted: it waits to be written with the next ones of its table.
qint64 insereAceito(const Banco& b, Nivel nivel, const QVariantList& valores)
{
    const Tabela t = tabela(nivel);
    // The id is known at once although the row still waits to be written, so the ledger can keep
    // the row under it and later rows of the run can hang on it.
    return b.insereAgrupado(t.nome, t.chave, colunasInsercao(nivel), valores);
}

QVariantList valoresAnulacao(Nivel nivel, const Anulacao& a)
{
    QVariantList v{texto(a.nota), QVariant::fromValue(a.valor), texto(a.motivo), data(a.data),
                   agora()};
    // The sixth value answers the sixth column of colunasAnulacao; a payment's annulment has
    // neither.
    if (nivel != Nivel::AnulacaoPagamento) v << texto(a.referencia);
    return v;
}

} // namespace

// Answers what still hangs on a row and so forbids its deletion, naming the row by its note or
// document number; an empty text means that nothing does. exclui refuses with this text instead of
// deleting the rows below.
QString Pendencias(const Banco& b, Nivel nivel, qint64 chave)
{
    auto existe = [&b](const QString& sql, qint64 c) {
        return b.escalar(sql, {c}).toLongLong() > 0;
    };
    switch (nivel) {
    case Nivel::Empenho: {
        const QString nota = notaEmpenho(b, chave);
        if (existe(ComTabelasAnexo14(QStringLiteral("SELECT count(*) FROM {anulacao} WHERE "
                                                    "{empenhoDaAnulacao} = ?")),
                   chave))
            return QStringLiteral("Existem Anulações referentes ao Empenho : ") + nota;
        // Asked before the liquidations, because a payment implies one: in the other order the
        // user would be told of the liquidation and never of the payment that has to go first.
        if (existe(ComTabelasAnexo14(QStringLiteral("SELECT count(*) FROM {pagamento} p JOIN "
                                                    "{liquidacao} l ON l.{idLiquidacao} = "
                                                    "p.{liquidacaoDoFilho} WHERE "
                                                    "l.{empenhoDaLiquidacao} = ?")),
                   chave))
            return QStringLiteral("Existem Pagamentos referentes ao Empenho :  ") + nota;
        if (existe(ComTabelasAnexo14(QStringLiteral("SELECT count(*) FROM {liquidacao} WHERE "
                                                    "{empenhoDaLiquidacao} = ?")),
                   chave))
            return QStringLiteral("Existem Liquidações referentes ao Empenho : ") + nota;
        return {};
    }
    case Nivel::Liquidacao: {
        const QString doc =
            b.escalar(ComTabelasAnexo14(QStringLiteral("SELECT {documentoLiquidacao} FROM "
                                                       "{liquidacao} WHERE {idLiquidacao} = ?")),
                      {chave})
                .toString();
        if (existe(
                ComTabelasAnexo14(QStringLiteral("SELECT count(*) FROM {anulacaoLiquidacao} WHERE "
                                                 "{liquidacaoDoFilho} = ?")),
                chave))
            return QStringLiteral("Existem anulações referentes à liquidação : ") + doc;
        if (existe(ComTabelasAnexo14(QStringLiteral("SELECT count(*) FROM {pagamento} WHERE "
                                                    "{liquidacaoDoFilho} = ?")),
                   chave))
            return QStringLiteral("Existem pagamentos referentes à liquidação : ") + doc;
        return {};
    }
    case Nivel::Pagamento:
        if (existe(
                ComTabelasAnexo14(QStringLiteral("SELECT count(*) FROM {anulacaoPagamento} WHERE "
                                                 "{pagamentoDaAnulacao} = ?")),
                chave))
            return QStringLiteral("Existem anulações referentes ao pagamento : ") +
                   b.escalar(ComTabelasAnexo14(QStringLiteral("SELECT {documentoPagamento} FROM "
                                                              "{pagamento} WHERE "
                                                              "{idPagamento} = ?")),
                             {chave})
                       .toString();
        return {};
    // Nothing hangs on an annulment, so there is never anything pending.
    default:
        return {};
    }
}

namespace {

// Inserts a row under its parent, then checks the parent's chain.
Resultado insereFilho(SomasBanco& s, const QString& bim, Nivel nivel, qint64 idPai,
                      QVariantList valores)
{
    // The row is written first and judged afterwards with the same queries that serve stored rows.
    // On a liquidation of 100 with 50 already paid, a payment of 60 is inserted, the net sum reads
    // 110, and the refusal leaves the transaction unconfirmed.
    const Banco& b = s.banco();
    return executa(b, [&] {
        if (const QString m = podeInserir(b, bim); !m.isEmpty()) return recusa(m);
        if (!guardado(b, nivelPai(nivel), idPai)) return recusa(MsgPaiInexistente);
        const Tabela t = tabela(nivel);
        // Prepended in reverse: the parent first, then the period, so that the period ends up in
        // front as in colunasInsercao.
        valores.prepend(idPai);
        valores.prepend(bim);
        b.executa(sqlInsercao(nivel), valores);
        // Read right after the insert, before another statement can change the last id.
        const qint64 novo = b.ultimoId();
        // Comes before the checks, so that the sums they read are known to stay within the
        // currency's range.
        totalDoNivelCabe(b, nivel, idPai);
        const QString m = verifica(s, nivelPai(nivel), idPai, nivel);
        if (!m.isEmpty()) return recusa(m);
        return aceita(novo);
    });
}

// Rewrites a stored row (never its parent or period), then checks its chain.
Resultado atualizaFilho(SomasBanco& s, const QString& bim, Nivel nivel, qint64 chave,
                        const QString& colunas, QVariantList valores)
{
    const Banco& b = s.banco();
    return executa(b, [&] {
        // Read inside the transaction and before the update: the parent and the period used below
        // are the stored ones, not those of the caller.
        const auto g = guardado(b, nivel, chave);
        if (!g) return recusa(MsgRegistroInexistente);
        if (const QString m = podeAlterar(b, bim, nivel, *g); !m.isEmpty()) return recusa(m);
        const Tabela t = tabela(nivel);
        // The key goes last, to be bound to the condition that follows the column values.
        valores << chave;
        b.executa(sqlAtualizacao(t.nome, colunas, t.chave), valores);
        totalDoNivelCabe(b, nivel, g->pai);
        // First the bounds the row sets on what hangs on it: a liquidation lowered from 100 to 40
        // with 50 annulled is refused here. Then those above it, which for an annulment are the
        // only ones, since its own level checks nothing.
        QString m = verifica(s, nivel, chave, nivel);
        if (m.isEmpty()) m = verifica(s, nivelPai(nivel), g->pai, nivel);
        if (!m.isEmpty()) return recusa(m);
        return aceita(chave);
    });
}

// A liquidation is not dated before its commitment (the same day passes).
QString dataAntesDoEmpenho(const Banco& b, qint64 idEmpenho, const QDate& dataLiquidacao)
{
    const QDate empenhado =
        DataDoBanco(
            b.escalar(ComTabelasAnexo14(QStringLiteral("SELECT {dataEmpenho} FROM {empenho} "
                                                       "WHERE {idEmpenho} = ?")),
                      {idEmpenho}))
            .date();
    // A missing date on either side passes. Only the day of the commitment is compared, without
    // its time.
    if (empenhado.isValid() && dataLiquidacao.isValid() && empenhado > dataLiquidacao)
        return QStringLiteral("Data da liquidação não pode ser anterior à data do empenho.");
    return {};
}

// --- Inserts judged on the run's ledger: the same checks run on the ledger's sums
// with the new row counted in (a commitment under a provisional id, a child as the
// amount it adds above it), and only an accepted row is written, with the next
// ones of its table (Banco::insereAgrupado), and kept under the id it gets.

constexpr qint64 Provisorio = 0; // no row has it

QString podeInserir(const QString& bim, Razao& r)
{
    // The ledger answers by period object, so the stored key is turned back into one.
    return r.bimestreFechado(Bimestre::DaChave(bim)) ? MsgBimestreFechado : QString();
}

// Follows the order of the table path, closed period, duplicate, total, bounds, but nothing is
// written until all have passed, so a refusal has nothing to undo in the tables.
Resultado insereEmpenhoNaRazao(const Banco& b, const QString& bim, Razao& r, const Empenho& e)
{
    if (const QString m = podeInserir(bim, r); !m.isEmpty()) return recusa(m);
    const Razao::RegistroEmpenho registro = Razao::registro(e);
    if (r.duplicado(registro))
        return recusa(QStringLiteral("Já existe um empenho único com estes parâmetros"));
    if (!r.cabeNoTotal(Nivel::Empenho, 0, e.valor)) return recusaForaDoLimite();
    // Alone in its note, a new commitment bounds nothing but itself, and nothing
    // is liquidated or annulled on it yet: there is nothing to check.
    if (r.temGrupo(registro)) {
        SomasRazao s(r);
        // Counted in under the provisional id only while it is judged, and taken out whatever the
        // verdict. Left in, it would go on weighing on its note as a commitment that does not
        // exist.
        r.lembra(Provisorio, registro);
        const QString m = verifica(s, Nivel::Empenho, Provisorio, Nivel::Empenho);
        r.esqueceEmpenho(Provisorio);
        if (!m.isEmpty()) return recusa(m);
    }
    QVariantList valores = colunasEmpenho(e);
    valores.prepend(bim);
    const qint64 novo = insereAceito(b, Nivel::Empenho, valores);
    // Kept under its real id, so that the next rows of the run can find it as parent, duplicate or
    // member of its note.
    r.lembra(novo, registro);
    return aceita(novo);
}

// The row's amount is added to the sums above it while it is judged
// (Razao::pendente), and the row is taken into the ledger once written (`toma`).
template <typename Toma>
Resultado insereFilhoNaRazao(const Banco& b, const QString& bim, Razao& r, Nivel nivel,
                             qint64 idPai, Moeda valor, qint64 idRetencao, QVariantList valores,
                             Toma toma)
{
    if (const QString m = podeInserir(bim, r); !m.isEmpty()) return recusa(m);
    SomasRazao s(r);
    // The parent is looked up before anything is added, because the sums to be changed belong to
    // it.
    if (!s.guardado(nivelPai(nivel), idPai)) return recusa(MsgPaiInexistente);
    // Tested before the amount joins the sums, so that adding it cannot go beyond the currency's
    // range.
    if (!r.cabeNoTotal(nivel, idPai, valor)) return recusaForaDoLimite();
    // The same arguments go in with 1 and come out with -1 once the verdict is known, on
    // acceptance as well: `toma` then adds the amount for good, and without the withdrawal it
    // would count twice.
    r.pendente(nivel, idPai, valor, idRetencao, 1);
    const QString m = verifica(s, nivelPai(nivel), idPai, nivel);
    r.pendente(nivel, idPai, valor, idRetencao, -1);
    if (!m.isEmpty()) return recusa(m);
    valores.prepend(idPai);
    valores.prepend(bim);
    const qint64 novo = insereAceito(b, nivel, valores);
    toma(novo);
    return aceita(novo);
}

Resultado insereAnulacaoNaRazao(const Banco& b, const QString& bim, Razao& r, Nivel nivel,
                                const Anulacao& a)
{
    SomasRazao s(r);
    // The single annulment is judged before its sum, as on the table path, so both give the same
    // text for the same row.
    if (const QString m = anulacaoMaiorQuePai(s, nivel, a); !m.isEmpty()) return recusa(m);
    // An annulment is only a sum of the row it annuls.
    return insereFilhoNaRazao(b, bim, r, nivel, a.idPai, a.valor, 0, valoresAnulacao(nivel, a),
                              [&](qint64) { r.lembraAnulacao(nivel, a.idPai, a.valor); });
}

QString dataAntesDoEmpenho(Razao& r, qint64 idEmpenho, const QDate& dataLiquidacao)
{
    const Razao::RegistroEmpenho* e = r.empenho(idEmpenho);
    // A commitment unknown to the ledger gives no date and passes here; the insert that follows
    // refuses it for the missing parent.
    const QDate empenhado = e ? e->data : QDate();
    if (empenhado.isValid() && dataLiquidacao.isValid() && empenhado > dataLiquidacao)
        return QStringLiteral("Data da liquidação não pode ser anterior à data do empenho.");
    return {};
}

} // namespace

// Without a ledger every operation works on the tables. The ledger is only borrowed. `importada`
// changes nothing but the lower limit of the amounts.
Cadeia::Cadeia(const Sessao& sessao, FalhaRotina falha, Razao* razao, bool importada)
    : m_sessao(sessao), m_falha(std::move(falha)), m_razao(razao), m_importada(importada)
{
}

Razao* Cadeia::razao() const
{
    // Asked again at every insert, since an update or deletion in between invalidates the ledger;
    // inserts then go to the tables.
    return m_razao && m_razao->usavel() ? m_razao : nullptr;
}

QString Cadeia::recusaValor(const Moeda& valor) const
{
    // For an imported row 0 passes and a negative amount is refused; for one that is not imported
    // 0 is refused too, and the smallest amount is one above zero.
    if (m_importada) return valor < Moeda() ? MsgValorNegativo : QString();
    return valor <= Moeda() ? MsgValor : QString();
}

Resultado Cadeia::insere(const Empenho& e)
{
    const Banco& b = m_sessao.banco;
    const QString bim = m_sessao.chavePeriodo();
    if (const QString m = recusaValor(e.valor); !m.isEmpty()) return recusa(m);
    // The ledger path opens no transaction here, as the accepted row only joins the group waiting
    // to be written.
    if (Razao* r = razao()) return insereEmpenhoNaRazao(b, bim, *r, e);
    return executa(b, [&] {
        if (const QString m = podeInserir(b, bim); !m.isEmpty()) return recusa(m);
        if (duplicado(b, e, 0))
            return recusa(QStringLiteral("Já existe um empenho único com estes parâmetros"));
        QVariantList valores = colunasEmpenho(e);
        valores.prepend(bim);
        b.executa(sqlInsercao(Nivel::Empenho), valores);
        const qint64 novo = b.ultimoId();
        totalDoNivelCabe(b, Nivel::Empenho, 0);
        SomasBanco s(m_sessao, m_falha);
        // The new row is already in its note's group, so the check covers it and the commitments
        // it shares the note with.
        if (const QString m = verifica(s, Nivel::Empenho, novo, Nivel::Empenho); !m.isEmpty())
            return recusa(m);
        return aceita(novo);
    });
}

Resultado Cadeia::atualiza(const Empenho& e)
{
    const Banco& b = m_sessao.banco;
    const QString bim = m_sessao.chavePeriodo();
    // Done before any test, so even a refused update leaves the ledger unusable for the inserts
    // after it.
    if (m_razao) m_razao->invalida(); // the tables change beside it
    if (const QString m = recusaValor(e.valor); !m.isEmpty()) return recusa(m);
    return executa(b, [&] {
        const auto g = guardado(b, Nivel::Empenho, e.id);
        if (!g) return recusa(MsgRegistroInexistente);
        if (const QString m = podeAlterar(b, bim, Nivel::Empenho, *g); !m.isEmpty())
            return recusa(m);
        if (duplicado(b, e, e.id))
            return recusa(QStringLiteral("Já existe um empenho único com estes parâmetros"));
        // The group of the old note too: a reinforcement moved away lowers it.
        SomasBanco s(m_sessao, m_falha);
        // Read before the update, while the old note is still stored, and joined below with the
        // group of the new one. Moving commitment 9 from the note of 5 to the note of 7 has 5, 7
        // and 9 checked.
        QSet<qint64> afetados = s.grupo(e.id);
        QVariantList valores = colunasEmpenho(e);
        valores << e.id;
        b.executa(sqlAtualizacao(Descricao14::Tabela(Descricao14::Nivel::Empenho).nome,
                                 ColunasEmpenho,
                                 Descricao14::Tabela(Descricao14::Nivel::Empenho).campo()),
                  valores);
        totalDoNivelCabe(b, Nivel::Empenho, 0);
        afetados.unite(s.grupo(e.id));
        if (const QString m = verificaGrupo(s, afetados, Nivel::Empenho); !m.isEmpty())
            return recusa(m);
        return aceita(e.id);
    });
}

Resultado Cadeia::insere(const Liquidacao& l)
{
    const Banco& b = m_sessao.banco;
    const QString bim = m_sessao.chavePeriodo();
    if (const QString m = recusaValor(l.valor); !m.isEmpty()) return recusa(m);
    if (Razao* r = razao()) {
        if (const QString m = dataAntesDoEmpenho(*r, l.idEmpenho, l.dataLiquidacao); !m.isEmpty())
            return recusa(m);
        // The new liquidation enters the ledger under the id received, ready to take payments and
        // annulments.
        return insereFilhoNaRazao(b, bim, *r, Nivel::Liquidacao, l.idEmpenho, l.valor, 0,
                                  colunasLiquidacao(l), [&](qint64 id) { r->lembra(id, l); });
    }
    if (const QString m = dataAntesDoEmpenho(b, l.idEmpenho, l.dataLiquidacao); !m.isEmpty())
        return recusa(m);
    SomasBanco s(m_sessao, m_falha);
    return insereFilho(s, bim, Nivel::Liquidacao, l.idEmpenho, colunasLiquidacao(l));
}

Resultado Cadeia::atualiza(const Liquidacao& l)
{
    const Banco& b = m_sessao.banco;
    const QString bim = m_sessao.chavePeriodo();
    if (m_razao) m_razao->invalida(); // the tables change beside it
    if (const QString m = recusaValor(l.valor); !m.isEmpty()) return recusa(m);
    // The date is compared with the stored commitment, since an update does not change the parent.
    // A missing liquidation is left to atualizaFilho, which refuses it.
    if (const auto g = guardado(b, Nivel::Liquidacao, l.id)) {
        if (const QString m = dataAntesDoEmpenho(b, g->pai, l.dataLiquidacao); !m.isEmpty())
            return recusa(m);
    }
    SomasBanco s(m_sessao, m_falha);
    return atualizaFilho(s, bim, Nivel::Liquidacao, l.id, ColunasLiquidacao, colunasLiquidacao(l));
}

Resultado Cadeia::insere(const Pagamento& p)
{
    const Banco& b = m_sessao.banco;
    const QString bim = m_sessao.chavePeriodo();
    if (const QString m = recusaValor(p.valor); !m.isEmpty()) return recusa(m);
    // Only payments give the ledger a retention id; liquidations and annulments pass 0.
    if (Razao* r = razao())
        return insereFilhoNaRazao(b, bim, *r, Nivel::Pagamento, p.idLiquidacao, p.valor, p.retencao,
                                  colunasPagamento(p), [&](qint64 id) { r->lembra(id, p); });
    SomasBanco s(m_sessao, m_falha);
    return insereFilho(s, bim, Nivel::Pagamento, p.idLiquidacao, colunasPagamento(p));
}

Resultado Cadeia::atualiza(const Pagamento& p)
{
    const QString bim = m_sessao.chavePeriodo();
    if (m_razao) m_razao->invalida(); // the tables change beside it
    if (const QString m = recusaValor(p.valor); !m.isEmpty()) return recusa(m);
    SomasBanco s(m_sessao, m_falha);
    return atualizaFilho(s, bim, Nivel::Pagamento, p.id, ColunasPagamento, colunasPagamento(p));
}

Resultado Cadeia::insere(Nivel nivel, const Anulacao& a)
{
    const Banco& b = m_sessao.banco;
    const QString bim = m_sessao.chavePeriodo();
    if (const QString m = recusaValor(a.valor); !m.isEmpty()) return recusa(m);
    if (Razao* r = razao()) return insereAnulacaoNaRazao(b, bim, *r, nivel, a);
    SomasBanco s(m_sessao, m_falha);
    // Judged before the transaction opens, since it needs only the parent's stored amount.
    if (const QString m = anulacaoMaiorQuePai(s, nivel, a); !m.isEmpty()) return recusa(m);
    return insereFilho(s, bim, nivel, a.idPai, valoresAnulacao(nivel, a));
}

Resultado Cadeia::atualiza(Nivel nivel, const Anulacao& a)
{
    const Banco& b = m_sessao.banco;
    const QString bim = m_sessao.chavePeriodo();
    if (m_razao) m_razao->invalida(); // the tables change beside it
    if (const QString m = recusaValor(a.valor); !m.isEmpty()) return recusa(m);
    const auto g = guardado(b, nivel, a.id);
    if (!g) return recusa(MsgRegistroInexistente);
    // The caller's parent is replaced by the stored one, so the amount is measured against the row
    // the annulment really hangs on.
    Anulacao comPai = a;
    comPai.idPai = g->pai;
    SomasBanco s(m_sessao, m_falha);
    if (const QString m = anulacaoMaiorQuePai(s, nivel, comPai); !m.isEmpty()) return recusa(m);
    return atualizaFilho(s, bim, nivel, a.id, colunasAnulacao(nivel), valoresAnulacao(nivel, a));
}

Resultado Cadeia::exclui(Nivel nivel, qint64 chave)
{
    const Banco& b = m_sessao.banco;
    if (m_razao) m_razao->invalida(); // the tables change beside it
    // Only a closed period or rows still hanging on it stop the deletion at first; a row of
    // another open period may go. The bounds are checked once it is gone.
    return executa(b, [&] {
        const auto g = guardado(b, nivel, chave);
        if (!g) return recusa(MsgRegistroInexistente);
        if (bimestreFechado(b, g->bimestre)) return recusa(MsgBimestreFechado);
        if (const QString m = Pendencias(b, nivel, chave); !m.isEmpty()) return recusa(m);
        // A deleted reinforcement lowers the others of its note.
        SomasBanco s(m_sessao, m_falha);
        // Read before the deletion, because the note that defines the group disappears with the
        // row.
        const QSet<qint64> grupo = nivel == Nivel::Empenho ? s.grupo(chave) : QSet<qint64>{};
        const Tabela t = tabela(nivel);
        b.executa(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(t.nome, t.chave), {chave});
        // Deleting can break a bound above. On a liquidation of 100 with payments of 100 and 40
        // and an annulment of 40 on the first, removing that annulment raises the net paid from
        // 100 to 140, and the deletion is refused.
        const QString m = nivel == Nivel::Empenho ? verificaGrupo(s, grupo, nivel)
                                                  : verifica(s, nivelPai(nivel), g->pai, nivel);
        if (!m.isEmpty()) return recusa(m);
        return aceita(chave);
    });
}

} // namespace Anexo14
