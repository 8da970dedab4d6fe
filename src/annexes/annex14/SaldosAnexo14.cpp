/*
 * Works out what was committed, annulled, liquidated and paid under the Annex 14 commitments, with
 * SQL sums over integer money amounts counted in ten-thousandths. One group of functions takes the
 * id as text and answers amount texts, which are read back as numbers wherever two of them are
 * combined. The other fills a LimitesEmpenho from a single query and repeats by arithmetic the
 * rounding that passing through text causes. The two groups are meant to agree, so a change to
 * rounding or to the matching of reinforcements in one has to be made in the other. The payment
 * functions at the end split the payments of a liquidation by retention class and derive the
 * balance still to pay.
 */
#include "SaldosAnexo14.h"

#include "LeituraAnexo14.h"
#include "annexes/annex14/PesquisasAnexo14.h"
#include "annexes/annex14/descricao/DescricaoAnexo14.h"
#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "shell/Conversoes.h"
#include "store/Pesquisas.h"
#include "store/PesquisasNumeros.h"

#include <optional>

using PesquisasNumeros::IdParaConsulta;

namespace {

// Puts a point before each digit that has a multiple of three digits from itself to the end:
// 1234567 becomes 1.234.567. The test on i > 0 keeps a number such as 123456 from starting with a
// point.
QString agrupaMilhares(quint64 inteiros)
{
    const QString digitos = QString::number(inteiros);
    QString agrupado;
    for (qsizetype i = 0; i < digitos.size(); ++i) {
        if (i > 0 && (digitos.size() - i) % 3 == 0) agrupado += QLatin1Char('.');
        agrupado += digitos.at(i);
    }
    return agrupado;
}

// The absolute value in raw units. The negation is done in unsigned arithmetic because the lowest
// qint64 has no positive counterpart and negating it directly would overflow.
quint64 magnitude(Moeda valor)
{
    const qint64 b = valor.bruto();
    return b < 0 ? quint64(0) - quint64(b) : quint64(b);
}

// "#,##0.00#": rounded half away from zero to thousandths, the third decimal shown
// only when it is not zero.
QString textoValor(Moeda valor)
{
    // Raw units are ten-thousandths, so adding 5 and dividing by 10 rounds to thousandths. Raw
    // 12345678 gives 1234568 and prints as 1.234,568; raw 12345000 gives 1234500 and prints as
    // 1.234,50, since one final zero is dropped.
    const quint64 milesimos = (magnitude(valor) + 5) / 10;
    QString decimais = QStringLiteral("%1").arg(milesimos % 1000, 3, 10, QLatin1Char('0'));
    if (decimais.endsWith(QLatin1Char('0'))) decimais.chop(1);
    // The sign is decided after rounding, so that raw -4, which rounds to nothing, prints as 0,00
    // and not as -0,00.
    const bool negativo = valor.bruto() < 0 && milesimos > 0;
    return (negativo ? QStringLiteral("-") : QString()) + agrupaMilhares(milesimos / 1000) +
           QLatin1Char(',') + decimais;
}

// The number as plain text: no thousands points, no trailing zeros.
QString textoNumero(Moeda valor)
{
    // Nothing is rounded here: all four decimals are kept until the zeros are cut. Raw 12345000
    // gives 1234,5 and zero gives a bare 0, unlike the 0,00 of textoValor.
    const quint64 m = magnitude(valor);
    QString texto = QString::number(m / quint64(Moeda::Escala));
    QString decimais =
        QStringLiteral("%1").arg(m % quint64(Moeda::Escala), 4, 10, QLatin1Char('0'));
    // A fraction of 0000 is cut down to the empty text, which ends the loop and leaves the comma
    // out as well.
    while (decimais.endsWith(QLatin1Char('0')))
        decimais.chop(1);
    if (!decimais.isEmpty()) texto += QLatin1Char(',') + decimais;
    return (valor.bruto() < 0 ? QStringLiteral("-") : QString()) + texto;
}

// An amount text read back as a number; an empty text (a non-numeric id) is the
// type fault the caller's handler reports.
Moeda leTexto(const QString& texto)
{
    const auto valor = LeValor(texto);
    if (!valor) throw Erro(TituloPrograma, 13, QStringLiteral("Tipos incompatíveis"));
    return *valor;
}

// A missing text bound as the empty one (a null QString would bind as NULL).
QString textoNaoNulo(const QString& texto)
{
    return texto.isNull() ? QStringLiteral("") : texto;
}

Erro erroNulo()
{
    return Erro(TituloPrograma, 94, QStringLiteral("Uso inválido de Nulo"));
}

// One sum over the id, a missing sum counting as 0, as an amount text; the empty
// text when the id is not numeric.
QString somaSimples(const Banco& b, const QString& id, const QString& sql)
{
    // Two outcomes must stay apart: an id that is not numeric gives the empty text, while a
    // numeric id that matches no row gives a NULL sum and so 0,00.
    const auto numero = IdParaConsulta(id);
    if (!numero) return QString();
    const QVariant soma = b.escalar(sql, {*numero});
    return textoValor(Moeda::deBruto(soma.isNull() ? 0 : soma.toLongLong()));
}

// Running totals of SomasPagamentosLiquidacao. Paid and annulled amounts are kept apart because
// each is reported by itself; the net is derived only at the end.
struct Parcelas
{
    Moeda principal, principalAnulado, retencoes, retencoesAnuladas, deducoes, deducoesAnuladas;
};

using Classe = ClasseRetencao;

// Runs a lookup of the retention code for the id it receives, so the payment loops pay for one
// lookup per row they classify.
Classe classeRetencao(const Banco& b, const QVariant& idRetencao)
{
    return ClasseDaRetencao(RetornaCodigoRetencao(b, idRetencao.toString()));
}

// The magnitude rounded half away from zero to a multiple of `passo`, signed again.
Moeda arredonda(Moeda valor, quint64 passo)
{
    // Integer division drops the remainder after half a step is added. With a step of 100, 12350
    // becomes 12400 and 12349 becomes 12300; working on the magnitude makes -12350 become -12400.
    const quint64 m = (magnitude(valor) + passo / 2) / passo * passo;
    return Moeda::deBruto(valor.bruto() < 0 ? -qint64(m) : qint64(m));
}

} // namespace

// The order of the tests gives the classes: exactly "000" is the principal, a code starting with 9
// is a deduction, and whatever is left, the empty code included, counts as a retention.
ClasseRetencao ClasseDaRetencao(const QString& codigo)
{
    if (codigo == QLatin1String("000")) return ClasseRetencao::Principal;
    if (codigo.startsWith(QLatin1Char('9'))) return ClasseRetencao::Deducao;
    return ClasseRetencao::Retencao;
}

// Rounds to thousandths, exactly as textoValor does when it prints. Raw 12345 becomes 12350, the
// value 1,235 that its text would show, so sums that never become text still match those that do.
Moeda SomaComoTexto(Moeda soma)
{
    return arredonda(soma, 10);
}

// Rounds to cents, a step of 100 raw units: 1,235 (raw 12350) becomes 1,24.
Moeda ValorDuasCasas(Moeda valor)
{
    return arredonda(valor, 100);
}

// SUM is used although the id picks a single commitment: an aggregate answers a row even when
// nothing matches, so an unknown id yields 0,00 instead of no result.
QString RetornaValorEmpenho(const Banco& b, const QString& idEmpenho)
{
    return somaSimples(b, idEmpenho,
                       ComTabelasAnexo14(QStringLiteral("SELECT SUM({valorEmpenho}) FROM "
                                                        "{empenho} WHERE {idEmpenho} = ?")));
}

QString SomaAnulacoesEmpenho(const Banco& b, const QString& idEmpenho)
{
    return somaSimples(
        b, idEmpenho,
        ComTabelasAnexo14(QStringLiteral("SELECT SUM({valorAnulado}) FROM {anulacao} WHERE "
                                         "{empenhoDaAnulacao} = ?")));
}

// Reads the commitment's process, procurement type, receipt, note and unit, then totals the other
// commitments of type 4 that share all five, each net of its own annulments. An id that is not
// numeric gives the empty text; an unknown commitment, or one that is itself of type 4, gives
// 0,00. The private reforcos does the same matching from a LimitesEmpenho, so the two conditions
// must change together.
QString SomaReforcosEmpenho(const Banco& b, const QString& idEmpenho)
{
    const auto id = IdParaConsulta(idEmpenho);
    if (!id) return QString();
    const Consulta empenho =
        b.consulta(ComTabelasAnexo14(QStringLiteral("SELECT {processoDespesa}, "
                                                    "{procedimento}, "
                                                    "{reciboLicitacao}, {notaEmpenho}, "
                                                    "{unidade}, "
                                                    "{tipoDoEmpenho} FROM {empenho} "
                                                    "WHERE {idEmpenho} = ?")),
                   {*id});
    const QString zero = textoValor(Moeda());
    // A reinforcement has no reinforcements of its own.
    if (empenho.eof() || empenho.inteiro(5) == 4) return zero;
    // Texts compared as the empty text when missing; the numbers compared null-safe,
    // so that a commitment without procurement type still finds its reinforcements.
    const Consulta reforcos = b.consulta(
        ComTabelasAnexo14(QStringLiteral("SELECT {idEmpenho}, {valorEmpenho} FROM {empenho} WHERE "
                                         "COALESCE({processoDespesa}, '') = ? COLLATE NOCASE AND "
                                         "{procedimento} IS ? AND "
                                         "%1 = ? COLLATE NOCASE AND "
                                         "COALESCE({notaEmpenho}, '') = ? COLLATE NOCASE AND "
                                         "{unidade} IS ? AND "
                                         "{tipoDoEmpenho} = 4 AND {idEmpenho} <> ?"))
            .arg(ReciboComparadoSql(QStringLiteral("{reciboLicitacao}"))),
        {textoNaoNulo(empenho.texto(0)), empenho.valor(1), ReciboComparado(empenho.texto(2)),
         textoNaoNulo(empenho.texto(3)), empenho.valor(4), *id});
    Moeda total;
    for (Consulta c = reforcos; !c.eof(); c.proximo()) {
        // A reinforcement without a value stops the whole sum with error 94; only a missing sum of
        // annulments counts as zero.
        if (c.valor(1).isNull()) throw erroNulo();
        total += Moeda::deBruto(c.inteiro(1));
        // The annulments pass through text, so they are rounded to thousandths for each
        // reinforcement before being subtracted. TotalReforcos repeats this step.
        total -= leTexto(SomaAnulacoesEmpenho(b, c.texto(0)));
    }
    return textoValor(total);
}

namespace {

// For sums only, where NULL means that there were no rows to add. A missing value of a single
// reinforcement is an error instead.
Moeda somaOuZero(const QVariant& soma)
{
    return Moeda::deBruto(soma.isNull() ? 0 : soma.toLongLong());
}

// The reinforcements' total as SomaReforcosEmpenho reads it back.
Moeda reforcos(const Banco& b, const LimitesEmpenho& l)
{
    // Same rule as in SomaReforcosEmpenho: type 4 has a total of zero, here without running the
    // query.
    if (l.tipo == 4) return Moeda();
    // Fetches each reinforcement with its annulments in one query, where SomaReforcosEmpenho runs
    // one more query per reinforcement. The bound values rely on the normalising done in
    // LeLimitesEmpenho and must follow the order of the question marks.
    const Consulta c =
        b.consulta(ComTabelasAnexo14(
                       QStringLiteral("SELECT r.{valorEmpenho}, (SELECT SUM(a.{valorAnulado}) FROM "
                                      "{anulacao} a WHERE a.{empenhoDaAnulacao} = "
                                      "r.{idEmpenho}) FROM {empenho} r WHERE "
                                      "COALESCE(r.{processoDespesa}, '') = ? COLLATE NOCASE AND "
                                      "r.{procedimento} IS ? AND "
                                      "%1 = ? COLLATE NOCASE AND "
                                      "COALESCE(r.{notaEmpenho}, '') = ? COLLATE NOCASE AND "
                                      "r.{unidade} IS ? AND "
                                      "r.{tipoDoEmpenho} = 4 AND r.{idEmpenho} <> ?"))
                       .arg(ReciboComparadoSql(QStringLiteral("r.{reciboLicitacao}"))),
                   {l.processo, l.tipoProcedimento, l.recibo, l.nota, l.unidade, l.id});
    QList<SomaReforco> lista;
    for (Consulta r = c; !r.eof(); r.proximo()) {
        // Amounts are collected unrounded; the rounding belongs to TotalReforcos.
        if (r.valor(0).isNull()) throw erroNulo();
        lista.append({Moeda::deBruto(r.valor(0).toLongLong()), somaOuZero(r.valor(1))});
    }
    return TotalReforcos(lista);
}

} // namespace

// Answers no value when the commitment does not exist, so a caller can tell that from a commitment
// whose amounts are all zero.
std::optional<LimitesEmpenho> LeLimitesEmpenho(const Banco& b, qint64 idEmpenho)
{
    const Consulta c =
        b.consulta(ComTabelasAnexo14(QStringLiteral(
                       "SELECT m.{valorEmpenho}, m.{tipoDoEmpenho}, m.{processoDespesa}, "
                       "m.{procedimento}, "
                       "m.{reciboLicitacao}, m.{notaEmpenho}, "
                       "m.{unidade}, "
                       "(SELECT SUM(a.{valorAnulado}) FROM {anulacao} a WHERE "
                       "a.{empenhoDaAnulacao} = m.{idEmpenho}), "
                       "(SELECT SUM(l.{valorLiquidacao}) FROM {liquidacao} l WHERE "
                       "l.{empenhoDaLiquidacao} = m.{idEmpenho}), "
                       "(SELECT SUM(a.{valorAnulado}) FROM {anulacaoLiquidacao} a INNER JOIN "
                       "{liquidacao} l ON l.{idLiquidacao} = "
                       "a.{liquidacaoDoFilho} WHERE l.{empenhoDaLiquidacao} = "
                       "m.{idEmpenho}) FROM {empenho} m WHERE m.{idEmpenho} = ?")),
                   {idEmpenho});
    if (c.eof()) return std::nullopt;
    LimitesEmpenho l;
    l.id = idEmpenho;
    // Columns 7 to 9 are the subqueries for annulments, liquidations and annulled liquidations.
    // They are separate subqueries because joining the three tables at once would repeat rows and
    // inflate the sums.
    LimitesDasSomas(l, {somaOuZero(c.valor(0)), somaOuZero(c.valor(7)), somaOuZero(c.valor(8)),
                        somaOuZero(c.valor(9))});
    l.tipo = c.inteiro(1);
    // Missing texts are stored as empty because reforcos compares them with a COALESCE to ''; a
    // NULL bound there would match nothing. The procurement type and the unit stay as QVariant,
    // since they are compared with IS, which does match NULL with NULL.
    l.processo = textoNaoNulo(c.texto(2));
    l.tipoProcedimento = c.valor(3);
    l.recibo = ReciboComparado(c.texto(4));
    l.nota = textoNaoNulo(c.texto(5));
    l.unidade = c.valor(6);
    return l;
}

// Queries the reinforcements on each call. A caller that already holds their total can use the
// other overload, which needs no database.
Moeda ValorAtualEmpenho(const Banco& b, const LimitesEmpenho& l)
{
    return ValorAtualEmpenho(l, reforcos(b, l));
}

// Only the net value is rounded to cents; the reinforcements are added afterwards and may bring a
// third decimal. A net of 1.000,005 becomes 1.000,01, and reinforcements of 0,005 then give
// 1.000,015.
Moeda ValorAtualEmpenho(const LimitesEmpenho& l, Moeda totalReforcos)
{
    // The value net of annulments is taken at two decimals, as the grid shows it.
    return ValorDuasCasas(l.valor - l.anulado) + totalReforcos;
}

// Sets only the three amounts of `l`; its id, type and matching fields are left for the caller to
// fill.
void LimitesDasSomas(LimitesEmpenho& l, const SomasEmpenho& s)
{
    l.valor = SomaComoTexto(s.valor);
    l.anulado = SomaComoTexto(s.anulado);
    // The two roundings in sequence are not the same as one. A liquidated 1,2346 without
    // annulments becomes 1,235 and then 1,24, while rounding straight to cents would give 1,23.
    l.liquidado = ValorDuasCasas(SomaComoTexto(s.liquidado) - SomaComoTexto(s.anuladoLiquidacoes));
}

// Annulments are rounded one reinforcement at a time and the total once at the end, as
// SomaReforcosEmpenho does. Two reinforcements with 0,0005 annulled each therefore lose 0,002
// together, not 0,001. An empty list gives zero.
Moeda TotalReforcos(const QList<SomaReforco>& reforcos)
{
    Moeda total;
    for (const SomaReforco& r : reforcos)
        total += r.valor - SomaComoTexto(r.anulado);
    return SomaComoTexto(total);
}

// The arithmetic counterpart of RetornaLiquidadoLiquidacao: each sum goes to thousandths first,
// and only their difference to cents.
Moeda LiquidadoLiquidacao(Moeda valor, Moeda anulado)
{
    return ValorDuasCasas(SomaComoTexto(valor) - SomaComoTexto(anulado));
}

QString RetornaValorAtualEmpenho(const Banco& b, const QString& idEmpenho)
{
    // The value net of annulments is taken at two decimals, as the grid shows it.
    const Moeda liquido = leTexto(FormataValor(leTexto(RetornaValorEmpenho(b, idEmpenho)) -
                                               leTexto(SomaAnulacoesEmpenho(b, idEmpenho))));
    // Answers plain number text, such as 1234,5 and not 1.234,50. An id that is not numeric never
    // gets here, because reading its empty sum raises the type fault above.
    return textoNumero(liquido + leTexto(SomaReforcosEmpenho(b, idEmpenho)));
}

QString SomaLiquidacoesEmpenho(const Banco& b, const QString& idEmpenho)
{
    return somaSimples(
        b, idEmpenho,
        ComTabelasAnexo14(QStringLiteral("SELECT SUM({valorLiquidacao}) FROM {liquidacao} "
                                         "WHERE {empenhoDaLiquidacao} = ?")));
}

// An annulment row points to its liquidation and not to the commitment, hence the join to reach
// the commitment's id.
QString SomaAnulacoesLiquidacoesEmpenho(const Banco& b, const QString& idEmpenho)
{
    return somaSimples(b, idEmpenho,
                       ComTabelasAnexo14(QStringLiteral("SELECT SUM(a.{valorAnulado}) FROM "
                                                        "{anulacaoLiquidacao} a INNER JOIN "
                                                        "{liquidacao} l ON l.{idLiquidacao} = "
                                                        "a.{liquidacaoDoFilho} WHERE "
                                                        "l.{empenhoDaLiquidacao} = ?")));
}

// Each sum is already rounded to thousandths when it is read back, so the difference is taken
// between rounded values. An id that is not numeric ends in the type fault of leTexto.
QString RetornaLiquidadoEmpenho(const Banco& b, const QString& idEmpenho)
{
    return FormataValor(leTexto(SomaLiquidacoesEmpenho(b, idEmpenho)) -
                        leTexto(SomaAnulacoesLiquidacoesEmpenho(b, idEmpenho)));
}

QString RetornaValorLiquidacao(const Banco& b, const QString& idLiquidacao)
{
    return somaSimples(
        b, idLiquidacao,
        ComTabelasAnexo14(QStringLiteral("SELECT SUM({valorLiquidacao}) FROM {liquidacao} "
                                         "WHERE {idLiquidacao} = ?")));
}

QString SomaAnulacoesLiquidacao(const Banco& b, const QString& idLiquidacao)
{
    return somaSimples(b, idLiquidacao,
                       ComTabelasAnexo14(QStringLiteral("SELECT SUM({valorAnulado}) FROM "
                                                        "{anulacaoLiquidacao} WHERE "
                                                        "{liquidacaoDoFilho} = ?")));
}

// The same calculation as RetornaLiquidadoEmpenho, narrowed to one liquidation; an unknown numeric
// id counts as zero on both sides.
QString RetornaLiquidadoLiquidacao(const Banco& b, const QString& idLiquidacao)
{
    return FormataValor(leTexto(RetornaValorLiquidacao(b, idLiquidacao)) -
                        leTexto(SomaAnulacoesLiquidacao(b, idLiquidacao)));
}

QString SomaAnulacoesPagamento(const Banco& b, const QString& idPagamento)
{
    return somaSimples(b, idPagamento,
                       ComTabelasAnexo14(QStringLiteral("SELECT SUM({valorAnulado}) FROM "
                                                        "{anulacaoPagamento} WHERE "
                                                        "{pagamentoDaAnulacao} = ?")));
}

// Answers seven texts in a fixed order: net, principal, principal annulled, retentions, retentions
// annulled, deductions, deductions annulled. SomaPagamentosLiquidacao picks from them by position,
// so the order must stay in step with ParcelaPagamento.
QStringList SomasPagamentosLiquidacao(const Banco& b, const QString& idLiquidacao)
{
    const auto id = IdParaConsulta(idLiquidacao);
    // An id that cannot be read as a number falls to -1 and is refused together with the negative
    // ones; both give an empty list, not a list of zeros.
    if (!id || PesquisasNumeros::LeNumero(idLiquidacao).value_or(-1) < 0) return {};
    const Consulta pagamentos = b.consulta(
        ComTabelasAnexo14(QStringLiteral("SELECT {valorPagamento}, {retencao} FROM {pagamento} "
                                         "WHERE {liquidacaoDoFilho} = ?")),
        {*id});
    // This 0,00 is also a mark. With payments present the texts come from textoNumero, which
    // writes zero as 0, and SomaPagamentosLiquidacao depends on that difference.
    if (pagamentos.eof()) return QStringList(7, QStringLiteral("0,00"));

    Parcelas p;
    for (Consulta c = pagamentos; !c.eof(); c.proximo()) {
        // A payment without a retention is left out of every portion. The test comes before the
        // one on the amount, so a missing amount raises error 94 only for payments that count.
        if (c.valor(1).isNull()) continue;
        if (c.valor(0).isNull()) throw erroNulo();
        const Moeda valor = Moeda::deBruto(c.inteiro(0));
        switch (classeRetencao(b, c.valor(1))) {
        case Classe::Principal:
            p.principal += valor;
            break;
        case Classe::Deducao:
            p.deducoes += valor;
            break;
        case Classe::Retencao:
            p.retencoes += valor;
            break;
        }
    }
    // An annulment is classed by the retention of the payment it annuls, so it is taken from the
    // same portion that payment was added to. Missing amounts are filtered out by the query and
    // raise nothing here.
    const Consulta anulacoes = b.consulta(
        ComTabelasAnexo14(QStringLiteral("SELECT a.{valorAnulado}, p.{retencao} FROM "
                                         "{anulacaoPagamento} a INNER JOIN {pagamento} p ON "
                                         "p.{idPagamento} = a.{pagamentoDaAnulacao} WHERE "
                                         "p.{liquidacaoDoFilho} = ? AND "
                                         "a.{valorAnulado} IS NOT NULL")),
        {*id});
    for (Consulta c = anulacoes; !c.eof(); c.proximo()) {
        if (c.valor(1).isNull()) continue;
        const Moeda valor = Moeda::deBruto(c.inteiro(0));
        switch (classeRetencao(b, c.valor(1))) {
        case Classe::Principal:
            p.principalAnulado += valor;
            break;
        case Classe::Deducao:
            p.deducoesAnuladas += valor;
            break;
        case Classe::Retencao:
            p.retencoesAnuladas += valor;
            break;
        }
    }

    // The net adds principal and retentions and takes off deductions, each less its annulments.
    // With principal 900, retentions 100 of which 20 annulled, and deductions 10, it is 80 - 10 +
    // 900 = 970.
    return {textoNumero((p.retencoes - p.retencoesAnuladas) - (p.deducoes - p.deducoesAnuladas) +
                        (p.principal - p.principalAnulado)),
            textoNumero(p.principal),
            textoNumero(p.principalAnulado),
            textoNumero(p.retencoes),
            textoNumero(p.retencoesAnuladas),
            textoNumero(p.deducoes),
            textoNumero(p.deducoesAnuladas)};
}

QString SomaPagamentosLiquidacao(const Banco& b, const QString& idLiquidacao, qint16 parcela)
{
    // All seven portions are computed, with their queries, on every call; a caller needing several
    // of them does better to ask for the list once. An empty list makes value() answer the empty
    // text.
    const QStringList somas = SomasPagamentosLiquidacao(b, idLiquidacao);
    if (parcela >= ParcelaPagamento::Liquido && parcela <= ParcelaPagamento::DeducoesAnuladas)
        return somas.value(parcela);
    // Without payments every portion asked, even one outside the range, is "0,00".
    const QString semPagamentos = QStringLiteral("0,00");
    // The first text equals 0,00 only when there were no payments, since a net of zero from real
    // payments is written 0. In that case, and for a refused id, a portion outside the range gives
    // the empty text.
    return somas.value(0) == semPagamentos ? semPagamentos : QString();
}

// Liquidated less annulled, less what was paid net of payment annulments: 1000 - 100 - (500 - 50)
// = 450. It works on raw amounts without rounding, counts payments whether or not they have a
// retention, and answers zero for an id that is not numeric instead of raising a fault.
Moeda RetornaSaldoAPagarEmpenho(const Banco& b, const QString& idEmpenho)
{
    const auto id = IdParaConsulta(idEmpenho);
    if (!id) return Moeda();
    const Consulta liquidado =
        b.consulta(ComTabelasAnexo14(
                       QStringLiteral("SELECT COUNT(*), SUM({valorLiquidacao}) FROM {liquidacao} "
                                      "WHERE {empenhoDaLiquidacao} = ?")),
                   {*id});
    // The row count is tested because a commitment without liquidations has nothing to pay, which
    // spares the three sums below.
    if (liquidado.inteiro(0) == 0) return Moeda();
    // Binds the commitment's id once, so a statement passed here must hold exactly one question
    // mark; the shared ending below brings it.
    const auto soma = [&](const QString& sql) {
        return Moeda::deBruto(b.escalar(sql, {*id}).toLongLong());
    };
    // Completes the three statements below, each of which stops right after the column holding the
    // liquidation's id. The leading space keeps that column apart from IN.
    const QString daLiquidacao =
        ComTabelasAnexo14(QStringLiteral(" IN (SELECT {idLiquidacao} FROM {liquidacao} WHERE "
                                         "{empenhoDaLiquidacao} = ?)"));
    const Moeda anulado =
        soma(ComTabelasAnexo14(QStringLiteral("SELECT COALESCE(SUM({valorAnulado}), 0) FROM "
                                              "{anulacaoLiquidacao} WHERE "
                                              "{liquidacaoDoFilho}")) +
             daLiquidacao);
    const Moeda pago =
        soma(ComTabelasAnexo14(QStringLiteral("SELECT COALESCE(SUM({valorPagamento}), 0) FROM "
                                              "{pagamento} WHERE "
                                              "{liquidacaoDoFilho}")) +
             daLiquidacao);
    const Moeda pagoAnulado =
        soma(ComTabelasAnexo14(QStringLiteral("SELECT COALESCE(SUM(a.{valorAnulado}), 0) FROM "
                                              "{anulacaoPagamento} a INNER JOIN {pagamento} p ON "
                                              "p.{idPagamento} = a.{pagamentoDaAnulacao} WHERE "
                                              "p.{liquidacaoDoFilho}")) +
             daLiquidacao);
    return Moeda::deBruto(liquidado.inteiro(1)) - anulado - (pago - pagoAnulado);
}

// The result 0 covers a read that gives no value, a NULL type and a failure; only through `falha`
// does the caller learn that something went wrong.
qint64 RetornaTipoProcedimento(const Banco& b, const QString& idEmpenho, const FalhaAnexo14& falha)
{
    try {
        const std::optional<QVariant> tipo = LeituraAnexo14::TipoProcedimentoEmpenho(b, idEmpenho);
        if (!tipo) return 0;
        // Thrown inside the try, so that a NULL type is handled with the failures of the read and
        // not as the silent 0 above.
        if (tipo->isNull()) throw erroNulo();
        return tipo->toLongLong();
    } catch (const std::exception& e) {
        falha(QStringLiteral("Erro ao retornar Tipo Procedimento."), e);
        return 0;
    }
}

// A receipt of exactly "0" and a missing one both become the empty text, so they match each other;
// "00" stays as it is. ReciboComparadoSql applies the same rule to the stored side, and the two
// must be changed together.
QString ReciboComparado(const QString& recibo)
{
    return recibo == QLatin1String("0") ? QStringLiteral("") : textoNaoNulo(recibo);
}

// NULLIF turns '0' into NULL and COALESCE then turns any NULL into ''. The argument becomes part
// of the SQL itself, so it must be a column expression; a placeholder in it, as in
// r.{reciboLicitacao}, is expanded after it has been put in place.
QString ReciboComparadoSql(const QString& coluna)
{
    return ComTabelasAnexo14(QStringLiteral("COALESCE(NULLIF(%1, '0'), '')").arg(coluna));
}
