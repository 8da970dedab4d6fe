/*
 * Holds one body's commitments, liquidations, payments and annulments in memory, as records by id
 * with folded text keys that lead from a row's values back to ids. The first call that needs data
 * goes through dados(), which reads parents before children, because a child adds its amount to
 * the parent record it finds. After that lembra, esquece, anula and pendente change the same
 * records and sums, and the lookups and checks answer from them. Closed periods, retention classes
 * and the company flag are asked for once and kept beside the rows, so invalida() drops them all
 * together.
 */
#include "RazaoAnexo14.h"
#include "ModoEmpresa.h"

#include "SaldosAnexo14.h"
#include "annexes/annex14/PesquisasAnexo14.h"
#include "annexes/annex14/descricao/DescricaoAnexo14.h"
#include "annexes/frames/Formulas.h"
#include "config/Periodos.h"
#include "platform/Banco.h"
#include "platform/TabelaTexto.h"
#include "platform/Valores.h"
#include "shell/DadosOrgao.h"
#include "store/Pesquisas.h"

#include <QSet>
#include <algorithm>

namespace Anexo14 {

namespace {

// The parts of a key, each followed by a separator; a number cell compared with
// IS, so null is a value of its own.
void junta(QString& chave, const QString& texto)
{
    // Texts are folded first, so two that differ in case alone give the same key.
    chave += SemCaixa(texto);
    // Without the separator the parts "1" and "23" would make the same key as "12" and "3".
    chave += u'\x1f';
}

void junta(QString& chave, const QVariant& numero)
{
    // Two null cells both write N and therefore match each other, which SQL's = would not grant
    // them.
    if (numero.isNull())
        chave += u'N';
    else
        AcrescentaNumero(chave, numero.toLongLong());
    chave += u'\x1f';
}

QVariant idOuNulo(qint64 v)
{
    // An entry holds 0 where the table holds null; turning it into null lets a key made from an
    // entry match one made from a stored row.
    return v == 0 ? QVariant() : QVariant(v);
}

QString textoOuVazio(const QString& t)
{
    return t.isNull() ? QStringLiteral("") : t;
}

Moeda soma(const QVariant& v)
{
    // The cell already holds the currency's raw integer, so nothing is converted or rounded. A
    // null counts as zero.
    return Moeda::deBruto(v.isNull() ? 0 : v.toLongLong());
}

QString chaveDocumento(qint64 pai, const QString& documento)
{
    // The parent id leads, so the same document number under parents 7 and 8 gives two keys, while
    // under one parent it gives one.
    QString k;
    k.reserve(documento.size() + 24);
    junta(k, QVariant(pai));
    junta(k, documento);
    return k;
}

// What finds a commitment's reinforcements, and what a reinforcement is found by.
QString chaveReforco(const Razao::RegistroEmpenho& r)
{
    // The type stays out of this key, since a reinforcement (type 4) and the commitment it
    // reinforces differ in it. The receipt is in, unlike in chaveUnica.
    QString k;
    k.reserve(r.processo.size() + r.recibo.size() + r.nota.size() + 48);
    junta(k, r.processo);
    junta(k, r.tipoProcedimento);
    junta(k, r.recibo);
    junta(k, r.nota);
    junta(k, r.unidade);
    return k;
}

// The keys that make a commitment unique (its type included).
QString chaveUnica(const Razao::RegistroEmpenho& r)
{
    // The type goes in as the stored cell, so a null type and a type 0 do not collide. The receipt
    // is left out: commitments that differ in nothing else share this key.
    QString k;
    k.reserve(r.processo.size() + r.nota.size() + 64);
    junta(k, r.processo);
    junta(k, r.tipoProcedimento);
    junta(k, r.unidade);
    junta(k, r.celulaTipo);
    junta(k, r.nota);
    return k;
}

// The portion of a liquidation's payments that a payment of this class counts in.
Moeda& parcela(Razao::Parcelas& p, ClasseRetencao classe, bool anulada)
{
    // Hands back a reference into `p`, so callers add straight to the portion. A class that is
    // neither principal nor deduction falls to the retentions; a payment without a class must be
    // stopped before this call.
    switch (classe) {
    case ClasseRetencao::Principal:
        return anulada ? p.principalAnulado : p.principal;
    case ClasseRetencao::Deducao:
        return anulada ? p.deducoesAnuladas : p.deducoes;
    default:
        return anulada ? p.retencoesAnuladas : p.retencoes;
    }
}

// The first (smallest) id kept under the key.
void lembraPrimeiro(TabelaTexto<qint64>& h, const QString& chave, qint64 id)
{
    // emplace leaves an existing entry as it is, so the smaller id is put in by hand. Ids 9 and
    // then 5 under one key leave 5, whatever order the rows come in.
    const auto [it, nova] = h.emplace(chave, id);
    if (!nova && id < it->second) it->second = id;
}

} // namespace

struct Razao::Dados
{
    // False once a stored amount is found null; the maps then stay empty and must not be taken for
    // a body without rows.
    bool usavel = true;
    QHash<qint64, RegistroEmpenho> empenhos;
    QHash<qint64, RegistroLiquidacao> liquidacoes;
    QHash<qint64, RegistroPagamento> pagamentos;
    TabelaTexto<QList<qint64>> grupos;   // note (NOCASE, missing as empty) -> commitments
    TabelaTexto<QList<qint64>> reforcos; // chaveReforco -> rows of type 4
    TabelaTexto<int> unicos;             // chaveUnica -> rows other than type 4
    TabelaTexto<qint64> liquidacaoPorDocumento;
    TabelaTexto<qint64> pagamentoPorDocumento;
    // A retention without a class is kept too, as an empty optional, so it is not looked up again.
    QHash<qint64, std::optional<ClasseRetencao>> classes;
    QHash<QString, bool> fechados;
    // The last period asked about and its answer, which spares the hash lookup while the period
    // stays the same.
    std::optional<std::pair<QString, bool>> ultimoFechado;
    std::optional<bool> empresa;
    // The total of each level's rows by parent (commitments under 0); one that
    // passed the currency's range takes nothing more.
    struct Total
    {
        Moeda soma;
        bool excedido = false;
    };
    // Keyed by the level's number and the parent id; the level is needed because parents of
    // different levels can have equal ids.
    QHash<std::pair<int, qint64>, Total> totais;
};

Razao::Razao(const Sessao& sessao, FalhaRotina falha) : m_sessao(sessao), m_falha(std::move(falha))
{
}
// Defined here, where Dados is complete, because unique_ptr needs the full type to delete it.
Razao::~Razao() = default;

void Razao::invalida()
{
    // The cached periods, classes and company flag go with the rows, and pointers handed out
    // earlier by empenho(), liquidacao() or pagamento() no longer point to anything.
    m.reset();
}

bool Razao::usavel()
{
    return dados().usavel;
}

Razao::Dados& Razao::dados()
{
    if (m) return *m;
    auto d = std::make_unique<Dados>();
    // Set before any row is read: the lembra functions and classe() work on *m, and anula() calls
    // dados() again, which must find it and return at once instead of starting a second load.
    m = std::move(d);
    try {
        const Banco& b = m_sessao.banco;
        // A row without its amount fails the tables' sums in ways kept to them.
        if (b.escalar(ComTabelasAnexo14(QStringLiteral(
                          "SELECT 1 FROM {empenho} WHERE {valorEmpenho} IS NULL UNION ALL "
                          "SELECT 1 FROM {pagamento} WHERE {valorPagamento} IS NULL LIMIT 1")))
                .isValid()) {
            // The data stays in place with empty maps, so the tables are not probed again until
            // invalida().
            m->usavel = false;
            return *m;
        }
        for (Consulta c = b.consulta(ComTabelasAnexo14(QStringLiteral(
                 "SELECT {idEmpenho}, {valorEmpenho}, {tipoDoEmpenho}, {processoDespesa}, "
                 "{procedimento}, {reciboLicitacao}, {notaEmpenho}, "
                 "{unidade}, {dataEmpenho} FROM {empenho}")));
             !c.eof(); c.proximo()) {
            RegistroEmpenho r;
            r.somas.valor = soma(c.valor(1));
            r.tipo = c.inteiro(2);
            // `tipo` alone could not tell a null cell from 0, so the cell is kept beside it for
            // the unique key.
            r.celulaTipo = c.valor(2).isNull() ? QVariant() : QVariant(r.tipo);
            r.processo = textoOuVazio(c.texto(3));
            r.tipoProcedimento = c.valor(4);
            // registro() passes the receipt through the same function; the two must stay alike or
            // a new reinforcement would miss its commitment.
            r.recibo = ReciboComparado(c.texto(5));
            r.nota = textoOuVazio(c.texto(6));
            r.notaNula = c.valor(6).isNull();
            r.unidade = c.valor(7);
            r.data = DataDoBanco(c.valor(8)).date();
            if (!r.unidade.isNull()) r.unidade = r.unidade.toLongLong();
            if (!r.tipoProcedimento.isNull()) r.tipoProcedimento = r.tipoProcedimento.toLongLong();
            lembraEmpenho(c.inteiro(0), std::move(r));
        }
        // Comes after the commitments: a liquidation whose commitment is not yet in the map would
        // be left out of its liquidated sum.
        for (Consulta c = b.consulta(ComTabelasAnexo14(
                 QStringLiteral("SELECT {idLiquidacao}, {empenhoDaLiquidacao}, {valorLiquidacao}, "
                                "{documentoLiquidacao} FROM {liquidacao}")));
             !c.eof(); c.proximo()) {
            RegistroLiquidacao r;
            r.empenho = c.inteiro(1);
            r.valor = soma(c.valor(2));
            r.documentoNulo = c.valor(3).isNull();
            r.documento = c.texto(3);
            lembraLiquidacao(c.inteiro(0), std::move(r));
        }
        for (Consulta c = b.consulta(ComTabelasAnexo14(
                 QStringLiteral("SELECT {idPagamento}, {liquidacaoDoFilho}, {valorPagamento}, "
                                "{retencao}, {documentoPagamento} FROM {pagamento}")));
             !c.eof(); c.proximo()) {
            RegistroPagamento r;
            r.liquidacao = c.inteiro(1);
            r.valor = soma(c.valor(2));
            // Without a retention the class stays empty; the payment then counts in its level's
            // total but in no portion of the liquidation.
            if (!c.valor(3).isNull()) r.classe = classe(c.inteiro(3));
            r.documentoNulo = c.valor(4).isNull();
            r.documento = c.texto(4);
            lembraPagamento(c.inteiro(0), std::move(r));
        }
        // Read last, since an annulment is added to a record that must already exist. Null
        // annulled amounts are passed over and do not make the ledger unusable.
        const auto anulacoes = [&](Nivel nivel, const char* sql) {
            for (Consulta c = b.consulta(ComTabelasAnexo14(QString::fromLatin1(sql))); !c.eof();
                 c.proximo())
                if (!c.valor(1).isNull()) lembraAnulacao(nivel, c.inteiro(0), soma(c.valor(1)));
        };
        anulacoes(Nivel::AnulacaoEmpenho,
                  "SELECT {empenhoDaAnulacao}, {valorAnulado} FROM {anulacao}");
        anulacoes(Nivel::AnulacaoLiquidacao,
                  "SELECT {liquidacaoDoFilho}, {valorAnulado} FROM {anulacaoLiquidacao}");
        anulacoes(Nivel::AnulacaoPagamento,
                  "SELECT {pagamentoDaAnulacao}, {valorAnulado} FROM {anulacaoPagamento}");
    } catch (...) {
        // A half-read ledger would answer with sums that are too low, so it is dropped and the
        // next use starts over.
        m.reset();
        throw;
    }
    return *m;
}

void Razao::lembraEmpenho(qint64 id, RegistroEmpenho r)
{
    // The id must be new to the ledger: taken in twice, it would stand twice in its group and its
    // amount would count twice in the total.
    Dados& d = *m;
    // Rows read from the table arrive without keys; those made by registro() bring theirs.
    if (r.chaveGrupo.isNull()) {
        r.chaveGrupo = SemCaixa(r.nota);
        r.chaveReforco = chaveReforco(r);
        r.chaveUnica = chaveUnica(r);
    }
    // Only the keys are read from here on: the texts are let go while they are at hand.
    r.processo = QString();
    r.recibo = QString();
    r.nota = QString();
    d.grupos[r.chaveGrupo].append(id);
    conta(Nivel::Empenho, 0, r.somas.valor);
    // Reinforcements stay out of `unicos`, so a new commitment is never held to be a duplicate of
    // one.
    if (r.tipo == 4)
        d.reforcos[r.chaveReforco].append(id);
    else
        ++d.unicos[r.chaveUnica];
    // Comes last because the record is moved away, and the lines above still read its keys and
    // type.
    d.empenhos.insert(id, std::move(r));
}

void Razao::lembraLiquidacao(qint64 id, RegistroLiquidacao r)
{
    Dados& d = *m;
    if (!r.documentoNulo)
        lembraPrimeiro(d.liquidacaoPorDocumento, chaveDocumento(r.empenho, r.documento), id);
    // With no such commitment the amount still goes into the level's total below.
    if (auto e = d.empenhos.find(r.empenho); e != d.empenhos.end()) e->somas.liquidado += r.valor;
    conta(Nivel::Liquidacao, r.empenho, r.valor);
    d.liquidacoes.insert(id, std::move(r));
}

void Razao::lembraPagamento(qint64 id, RegistroPagamento r)
{
    Dados& d = *m;
    if (!r.documentoNulo)
        lembraPrimeiro(d.pagamentoPorDocumento, chaveDocumento(r.liquidacao, r.documento), id);
    if (auto l = d.liquidacoes.find(r.liquidacao); l != d.liquidacoes.end() && r.classe)
        parcela(l->parcelas, *r.classe, false) += r.valor;
    conta(Nivel::Pagamento, r.liquidacao, r.valor);
    d.pagamentos.insert(id, std::move(r));
}

void Razao::anula(Nivel nivel, qint64 idPai, Moeda valor, int sinal)
{
    Dados& d = dados();
    // Just the sign of `sinal` matters. Adding with 1 and then calling again with -1 brings the
    // sums back to where they were.
    const Moeda v = sinal < 0 ? -valor : valor;
    switch (nivel) {
    case Nivel::AnulacaoEmpenho:
        if (auto e = d.empenhos.find(idPai); e != d.empenhos.end()) e->somas.anulado += v;
        break;
    case Nivel::AnulacaoLiquidacao:
        if (auto l = d.liquidacoes.find(idPai); l != d.liquidacoes.end()) {
            l->anulado += v;
            // An annulment of 30 raises the liquidation's annulled sum and the commitment's
            // anuladoLiquidacoes by 30 each; the liquidated sum itself is not lowered.
            if (auto e = d.empenhos.find(l->empenho); e != d.empenhos.end())
                e->somas.anuladoLiquidacoes += v;
        }
        break;
    case Nivel::AnulacaoPagamento:
        if (auto p = d.pagamentos.find(idPai); p != d.pagamentos.end()) {
            p->anulado += v;
            // The annulled amount goes into the portion of the payment's own class, beside the
            // paid one, which keeps its value.
            if (auto l = d.liquidacoes.find(p->liquidacao); l != d.liquidacoes.end() && p->classe)
                parcela(l->parcelas, *p->classe, true) += v;
        }
        break;
    default:
        break;
    }
}

Razao::RegistroEmpenho Razao::registro(const Empenho& e)
{
    // Needs no loaded ledger. The keys are made at the end, from the fields filled above, so
    // duplicado() and temGrupo() can be asked before the row is written.
    RegistroEmpenho r;
    r.somas.valor = e.valor;
    r.tipo = e.tipoEmpenho;
    r.celulaTipo = idOuNulo(e.tipoEmpenho);
    r.tipoProcedimento = idOuNulo(e.tipoProcedimento);
    r.processo = textoOuVazio(e.processoDespesa);
    r.recibo = ReciboComparado(e.reciboLicitacao);
    r.nota = textoOuVazio(e.nota);
    r.notaNula = e.nota.isNull();
    r.unidade = idOuNulo(e.unidade);
    r.data = e.dataEmpenho;
    r.chaveGrupo = SemCaixa(r.nota);
    r.chaveReforco = chaveReforco(r);
    r.chaveUnica = chaveUnica(r);
    return r;
}

void Razao::lembra(qint64 id, RegistroEmpenho e)
{
    dados();
    lembraEmpenho(id, std::move(e));
}

void Razao::esqueceEmpenho(qint64 id)
{
    Dados& d = dados();
    const auto it = d.empenhos.find(id);
    if (it == d.empenhos.end()) return;
    // Copied, so that the key does not hang on the record that is erased at the end.
    const QString grupo = it->chaveGrupo;
    d.grupos[grupo].removeOne(id);
    // An emptied list must go, because temGrupo() asks merely whether the key exists.
    if (d.grupos[grupo].isEmpty()) d.grupos.remove(grupo);
    conta(Nivel::Empenho, 0, -it->somas.valor);
    if (it->tipo == 4) {
        const QString chave = it->chaveReforco;
        d.reforcos[chave].removeOne(id);
        if (d.reforcos[chave].isEmpty()) d.reforcos.remove(chave);
    } else if (--d.unicos[it->chaveUnica] == 0) {
        d.unicos.remove(it->chaveUnica);
    }
    d.empenhos.erase(it);
}

void Razao::pendente(Nivel nivel, qint64 idPai, Moeda valor, qint64 idRetencao, int sinal)
{
    // Changes the sums of the rows above and nothing else: no record is added and the level totals
    // stay as they are, so the same call with the opposite sign undoes it.
    Dados& d = dados();
    const Moeda v = sinal < 0 ? -valor : valor;
    switch (nivel) {
    case Nivel::Liquidacao:
        if (auto e = d.empenhos.find(idPai); e != d.empenhos.end()) e->somas.liquidado += v;
        break;
    case Nivel::Pagamento:
        if (auto l = d.liquidacoes.find(idPai); l != d.liquidacoes.end() && idRetencao != 0) {
            if (const auto c = classe(idRetencao)) parcela(l->parcelas, *c, false) += v;
        }
        break;
    case Nivel::Empenho:
        break;
    default:
        // Passes `valor` and not `v`, as anula() applies the sign itself; with `v` a -1 would
        // cancel out.
        anula(nivel, idPai, valor, sinal);
    }
}

void Razao::conta(Nivel nivel, qint64 idPai, Moeda valor)
{
    Dados::Total& t = m->totais[{int(nivel), idPai}];
    // Once the limit is passed the mark stays, even if later rows are taken out, because the sum
    // no longer holds every amount.
    if (!t.excedido) t.excedido = !SomaNoLimite([&] { t.soma += valor; });
}

void Razao::lembraAnulacao(Nivel nivel, qint64 idPai, Moeda valor)
{
    anula(nivel, idPai, valor, 1);
    conta(nivel, idPai, valor);
}

bool Razao::cabeNoTotal(Nivel nivel, qint64 idPai, Moeda valor)
{
    // value() gives a copy, zero when the parent has no rows yet, so the trial addition leaves the
    // kept total untouched.
    Dados::Total t = dados().totais.value({int(nivel), idPai});
    return !t.excedido && SomaNoLimite([&] { t.soma += valor; });
}

bool Razao::temGrupo(const RegistroEmpenho& e)
{
    // Meant for a record not yet taken in; one already kept would find its own entry.
    return dados().grupos.contains(e.chaveGrupo);
}

void Razao::lembra(qint64 id, const Liquidacao& l)
{
    dados();
    RegistroLiquidacao r;
    r.empenho = l.idEmpenho;
    r.valor = l.valor;
    // documentoNulo stays false here, so a missing number is indexed as the empty text and not
    // left out as a null cell is.
    r.documento = textoOuVazio(l.numeroDocumentoLiquidacao);
    lembraLiquidacao(id, std::move(r));
}

void Razao::esqueceLiquidacao(qint64 id)
{
    Dados& d = dados();
    const auto it = d.liquidacoes.find(id);
    if (it == d.liquidacoes.end()) return;
    if (!it->documentoNulo) {
        const QString chave = chaveDocumento(it->empenho, it->documento);
        // The index changes just when it points at this row. With ids 5 and 9 under one number,
        // removing 9 leaves 5 in place, while removing 5 scans the liquidations and puts 9 there.
        if (d.liquidacaoPorDocumento.value(chave) == id) {
            // The next one of that number, if any, becomes the first.
            d.liquidacaoPorDocumento.remove(chave);
            for (auto o = d.liquidacoes.cbegin(); o != d.liquidacoes.cend(); ++o)
                if (o.key() != id && !o->documentoNulo &&
                    chaveDocumento(o->empenho, o->documento) == chave)
                    lembraPrimeiro(d.liquidacaoPorDocumento, chave, o.key());
        }
    }
    if (auto e = d.empenhos.find(it->empenho); e != d.empenhos.end())
        e->somas.liquidado -= it->valor;
    conta(Nivel::Liquidacao, it->empenho, -it->valor);
    // Comes last, as `it` is read up to the line above.
    d.liquidacoes.erase(it);
}

void Razao::lembra(qint64 id, const Pagamento& p)
{
    dados();
    RegistroPagamento r;
    r.liquidacao = p.idLiquidacao;
    r.valor = p.valor;
    if (p.retencao != 0) r.classe = classe(p.retencao);
    r.documento = textoOuVazio(p.numeroDocumento);
    lembraPagamento(id, std::move(r));
}

void Razao::registraLiquidacao(qint64 id)
{
    dados();
    const Consulta c = m_sessao.banco.consulta(
        ComTabelasAnexo14(QStringLiteral("SELECT {empenhoDaLiquidacao}, {valorLiquidacao}, "
                                         "{documentoLiquidacao} FROM {liquidacao} "
                                         "WHERE {idLiquidacao} = ?")),
        {id});
    if (c.eof()) return;
    RegistroLiquidacao r;
    r.empenho = c.inteiro(0);
    r.valor = soma(c.valor(1));
    r.documentoNulo = c.valor(2).isNull();
    r.documento = c.texto(2);
    lembraLiquidacao(id, std::move(r));
}

qint64 Razao::idLiquidacao(qint64 idEmpenho, const QString& documento)
{
    // A null number finds nothing, whereas an empty one is looked up like other texts.
    if (documento.isNull()) return 0;
    return dados().liquidacaoPorDocumento.value(chaveDocumento(idEmpenho, documento), 0);
}

qint64 Razao::idPagamento(qint64 idLiquidacao, const QString& documento)
{
    if (documento.isNull()) return 0;
    return dados().pagamentoPorDocumento.value(chaveDocumento(idLiquidacao, documento), 0);
}

std::optional<QVariant> Razao::tipoProcedimento(qint64 idEmpenho)
{
    const RegistroEmpenho* e = empenho(idEmpenho);
    // Two different answers: nothing when the commitment is unknown, a null QVariant when it
    // exists with a null cell.
    if (!e) return std::nullopt;
    return e->tipoProcedimento;
}

const Razao::RegistroEmpenho* Razao::empenho(qint64 id)
{
    Dados& d = dados();
    const auto it = d.empenhos.constFind(id);
    // The pointer leads into the hash, so it must not be kept across a call that inserts, removes
    // or invalidates.
    return it == d.empenhos.constEnd() ? nullptr : &*it;
}

const Razao::RegistroLiquidacao* Razao::liquidacao(qint64 id)
{
    Dados& d = dados();
    const auto it = d.liquidacoes.constFind(id);
    return it == d.liquidacoes.constEnd() ? nullptr : &*it;
}

const Razao::RegistroPagamento* Razao::pagamento(qint64 id)
{
    Dados& d = dados();
    const auto it = d.pagamentos.constFind(id);
    return it == d.pagamentos.constEnd() ? nullptr : &*it;
}

QList<qint64> Razao::grupo(qint64 idEmpenho)
{
    const RegistroEmpenho* e = empenho(idEmpenho);
    // An unknown commitment is still answered as a group of one, itself.
    if (!e) return {idEmpenho};
    return m->grupos.value(e->chaveGrupo);
}

QList<qint64> Razao::grupoEmOrdem(qint64 idEmpenho)
{
    QList<qint64> membros = grupo(idEmpenho);
    if (membros.size() <= 1) return membros;
    std::sort(membros.begin(), membros.end(), [&](qint64 a, qint64 b) {
        // Rows with a note, even an empty one, sort before those without, and by id within each
        // part: 5 (missing), 7 and 3 (both empty) become 3, 7, 5.
        const bool nulaA = m->empenhos[a].notaNula, nulaB = m->empenhos[b].notaNula;
        return nulaA != nulaB ? nulaB : a < b;
    });
    // Gathered as the tables' reading gathers them, so that they are met in its order.
    QSet<qint64> ids{idEmpenho};
    for (qint64 i : membros)
        ids.insert(i);
    return ids.values();
}

Moeda Razao::reforcos(qint64 idEmpenho)
{
    const RegistroEmpenho* e = empenho(idEmpenho);
    // A reinforcement has none of its own, though its key would find its siblings.
    if (!e || e->tipo == 4) return Moeda();
    QList<SomaReforco> lista;
    for (qint64 r : m->reforcos.value(e->chaveReforco))
        if (r != idEmpenho) {
            const RegistroEmpenho& x = m->empenhos[r];
            lista.append({x.somas.valor, x.somas.anulado});
        }
    return TotalReforcos(lista);
}

bool Razao::duplicado(const RegistroEmpenho& e)
{
    if (e.tipo == 4) return false;
    return dados().unicos.contains(e.chaveUnica);
}

bool Razao::bimestreFechado(const Bimestre& periodo)
{
    const QString bimestre = periodo.chave();
    Dados& d = dados();
    // Every insert of a run asks of the open period.
    if (d.ultimoFechado && d.ultimoFechado->first == bimestre) return d.ultimoFechado->second;
    const auto it = d.fechados.constFind(bimestre);
    if (it != d.fechados.constEnd()) {
        d.ultimoFechado = {bimestre, *it};
        return *it;
    }
    const bool fechado =
        m_sessao.banco
            .escalar(QStringLiteral("SELECT count(*) FROM tabControleMovimento WHERE "
                                    "BimReferencia = ? AND Situacao = ?"),
                     {bimestre, Periodos::Fechado})
            .toLongLong() > 0;
    // Kept until invalida(), so a period closed or reopened in the meantime shows only after that.
    d.fechados.insert(bimestre, fechado);
    d.ultimoFechado = {bimestre, fechado};
    return fechado;
}

bool Razao::empresa()
{
    Dados& d = dados();
    // Anything but a plain true, null included, counts as not being a company.
    if (!d.empresa) d.empresa = RetornaOrgaoSas(m_sessao, m_falha) == QVariant(true);
    return *d.empresa;
}

std::optional<ClasseRetencao> Razao::classe(qint64 idRetencao)
{
    // Works on *m without loading, because the load itself calls it; from elsewhere, a call that
    // loads the ledger must come first.
    Dados& d = *m;
    const auto it = d.classes.constFind(idRetencao);
    if (it != d.classes.constEnd()) return *it;
    const std::optional<ClasseRetencao> c =
        ClasseDaRetencao(RetornaCodigoRetencao(m_sessao.banco, QString::number(idRetencao)));
    d.classes.insert(idRetencao, c);
    return c;
}

} // namespace Anexo14
