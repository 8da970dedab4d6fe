/*
 * Computes the balances of commitments, settlements and payments from sums read in the database.
 * Most work is done along two parallel paths. The functions that take an id as text chain through
 * formatted texts: somaSimples writes a sum, leTexto reads it back, and the result is formatted
 * again. LeLimitesEmpenho reads a commitment's figures in one query, and LimitesDasSomas,
 * TotalReforcos and ValorAtualEmpenho work on Moeda values, repeating the roundings that the texts
 * impose. A change to a rounding or to the matching of reinforcements on one path therefore needs
 * the same change on the other.
 */
#include "SaldosAnexo14.h"

#include "LeituraAnexo14.h"
#include "Pesquisas.h"
#include "PesquisasNumeros.h"
#include "annexes/descricoes/DescricaoAnexo14.h"
#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "shell/Conversoes.h"
#include "shell/Estado.h"

#include <optional>

using PesquisasNumeros::IdParaConsulta;

namespace {

// Asked of Estado() at each call, so no reference to the database is held between calls.
const Banco& banco()
{
    return Estado().BancoOrgao;
}

// A point goes in wherever the digits still to come are a multiple of three: 1234567 has six left
// at i = 1 and three at i = 4, giving "1.234.567".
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

// The amount's raw units without their sign. The subtraction is done unsigned because negating the
// smallest qint64 as a signed number would overflow.
quint64 magnitude(Moeda valor)
{
    const qint64 b = valor.bruto();
    return b < 0 ? quint64(0) - quint64(b) : quint64(b);
}

// "#,##0.00#": rounded half away from zero to thousandths, the third decimal shown
// only when it is not zero.
QString textoValor(Moeda valor)
{
    // Raw units are ten-thousandths, so adding 5 and dividing by 10 rounds to thousandths: raw
    // 12345678 becomes 1234568 and reads "1.234,568".
    const quint64 milesimos = (magnitude(valor) + 5) / 10;
    QString decimais = QStringLiteral("%1").arg(milesimos % 1000, 3, 10, QLatin1Char('0'));
    // At most one zero is dropped, so two decimals always remain: 1230 thousandths read "1,23" and
    // 1000 read "1,00".
    if (decimais.endsWith(QLatin1Char('0'))) decimais.chop(1);
    // The sign depends on the rounded figure too: raw -4 rounds to 0 thousandths and reads "0,00",
    // not "-0,00".
    const bool negativo = valor.bruto() < 0 && milesimos > 0;
    return (negativo ? QStringLiteral("-") : QString()) + agrupaMilhares(milesimos / 1000) +
           QLatin1Char(',') + decimais;
}

// The number as plain text: no thousands points, no trailing zeros.
QString textoNumero(Moeda valor)
{
    // Nothing is rounded here; all four decimals count. Raw 12500 gives "1" and "2500", hence
    // "1,25", while zero gives plain "0" without a comma. SomaPagamentosLiquidacao relies on that
    // "0" being different from "0,00".
    const quint64 m = magnitude(valor);
    QString texto = QString::number(m / quint64(Moeda::Escala));
    QString decimais =
        QStringLiteral("%1").arg(m % quint64(Moeda::Escala), 4, 10, QLatin1Char('0'));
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

// Only builds the error; the callers throw it where a required column holds NULL.
Erro erroNulo()
{
    return Erro(TituloPrograma, 94, QStringLiteral("Uso inválido de Nulo"));
}

// One sum over the id, a missing sum counting as 0, as an amount text; the empty
// text when the id is not numeric.
QString somaSimples(const QString& id, const QString& sql)
{
    // An id with a fraction, such as "2,5", is still numeric: it is bound as -0.5, matches no row
    // and gives "0,00". Only a text that is no number gives the empty text, on which leTexto later
    // throws.
    const auto numero = IdParaConsulta(id);
    if (!numero) return QString();
    // SUM over no rows is NULL, so an id without rows cannot be told here from one whose rows add
    // up to zero.
    const QVariant soma = banco().escalar(sql, {*numero});
    return textoValor(Moeda::deBruto(soma.isNull() ? 0 : soma.toLongLong()));
}

// Running totals of one settlement's payments by class. Annulments are kept apart from the
// payments because SomasPagamentosLiquidacao returns both, besides the net.
struct Parcelas
{
    Moeda principal, principalAnulado, retencoes, retencoesAnuladas, deducoes, deducoesAnuladas;
};

using Classe = ClasseRetencao;

// Looks the code up from the retention's id at each call, so the payment loops do one lookup per
// row.
Classe classeRetencao(const QVariant& idRetencao)
{
    return ClasseDaRetencao(RetornaCodigoRetencao(idRetencao.toString()));
}

// The magnitude rounded half away from zero to a multiple of `passo`, signed again.
Moeda arredonda(Moeda valor, quint64 passo)
{
    // Integer division drops what is left below a step after half a step is added: with passo 100,
    // raw 12350 becomes 12400, and -12350 becomes -12400 because the sign is put back afterwards.
    const quint64 m = (magnitude(valor) + passo / 2) / passo * passo;
    return Moeda::deBruto(valor.bruto() < 0 ? -qint64(m) : qint64(m));
}

} // namespace

// The order of the tests is free, as "000" does not begin with 9. Any other code, the empty one
// included, counts as Retencao.
ClasseRetencao ClasseDaRetencao(const QString& codigo)
{
    if (codigo == QLatin1String("000")) return ClasseRetencao::Principal;
    if (codigo.startsWith(QLatin1Char('9'))) return ClasseRetencao::Deducao;
    return ClasseRetencao::Retencao;
}

// Gives the amount that textoValor followed by leTexto would give, without building the text:
// three decimals, so raw 12345 becomes 12350. It must keep the same step as textoValor.
Moeda SomaComoTexto(Moeda soma)
{
    return arredonda(soma, 10);
}

// Rounds to hundredths, half away from zero: 1,235 becomes 1,24.
Moeda ValorDuasCasas(Moeda valor)
{
    return arredonda(valor, 100);
}

QString RetornaValorEmpenho(const QString& idEmpenho)
{
    return somaSimples(idEmpenho, ComTabelasAnexo14(QStringLiteral("SELECT SUM(valor_empenho) FROM "
                                                 "{empenho} WHERE idAnexo14Empenho = ?")));
}

QString SomaAnulacoesEmpenho(const QString& idEmpenho)
{
    return somaSimples(idEmpenho,
                       ComTabelasAnexo14(QStringLiteral("SELECT SUM(valor_anulado) FROM {anulacao} WHERE "
                                      "Anexo14Movimento_idAnexo14Empenho = ?")));
}

// Reinforcements are not linked by id: they are the other commitments of type 4 that share the
// process, procurement type, receipt, note and unit. The result is their value net of annulments,
// "0,00" for an unknown commitment, and the empty text for a non-numeric id.
QString SomaReforcosEmpenho(const QString& idEmpenho)
{
    const auto id = IdParaConsulta(idEmpenho);
    if (!id) return QString();
    const Consulta empenho = banco().consulta(
        ComTabelasAnexo14(QStringLiteral("SELECT numero_processo_despesa, "
                       "TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio, "
                       "numero_recibo_licitacao, nota_empenho, "
                       "ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO, "
                       "TipoEmpenho_idTipoEmpenho FROM {empenho} "
                       "WHERE idAnexo14Empenho = ?")),
        {*id});
    const QString zero = textoValor(Moeda());
    // A reinforcement has no reinforcements of its own.
    if (empenho.eof() || empenho.inteiro(5) == 4) return zero;
    // Texts compared as the empty text when missing; the numbers compared null-safe,
    // so that a commitment without procurement type still finds its reinforcements.
    const Consulta reforcos = banco().consulta(
        ComTabelasAnexo14(QStringLiteral("SELECT idAnexo14Empenho, valor_empenho FROM {empenho} WHERE "
                       "COALESCE(numero_processo_despesa, '') = ? COLLATE NOCASE AND "
                       "TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio IS ? AND "
                       "%1 = ? COLLATE NOCASE AND "
                       "COALESCE(nota_empenho, '') = ? COLLATE NOCASE AND "
                       "ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO IS ? AND "
                       "TipoEmpenho_idTipoEmpenho = 4 AND idAnexo14Empenho <> ?"))
            .arg(ReciboComparadoSql(QStringLiteral("numero_recibo_licitacao"))),
        {textoNaoNulo(empenho.texto(0)), empenho.valor(1), ReciboComparado(empenho.texto(2)),
         textoNaoNulo(empenho.texto(3)), empenho.valor(4), *id});
    Moeda total;
    for (Consulta c = reforcos; !c.eof(); c.proximo()) {
        // A reinforcement without a value stops the sum with an error instead of counting as zero.
        if (c.nulo(QStringLiteral("valor_empenho"))) throw erroNulo();
        total += c.moeda(QStringLiteral("valor_empenho"));
        // Each reinforcement's annulments come through a text, so they are rounded to thousandths
        // one reinforcement at a time, while the values are added unrounded. TotalReforcos repeats
        // this.
        total -= leTexto(SomaAnulacoesEmpenho(c.texto(0)));
    }
    return textoValor(total);
}

namespace {

// For sums fetched as columns: NULL means there were no rows to add, which is zero.
Moeda somaOuZero(const QVariant& soma)
{
    return Moeda::deBruto(soma.isNull() ? 0 : soma.toLongLong());
}

// The reinforcements' total as SomaReforcosEmpenho reads it back.
Moeda reforcos(const LimitesEmpenho& l)
{
    // Same rule as in SomaReforcosEmpenho: type 4 is itself a reinforcement, so the query is
    // skipped.
    if (l.tipo == 4) return Moeda();
    // The matching conditions must stay equal to those of SomaReforcosEmpenho. Here the annulments
    // come as a subquery in each row, so one query does the work of one per reinforcement.
    const Consulta c = banco().consulta(
        ComTabelasAnexo14(QStringLiteral("SELECT r.valor_empenho, (SELECT SUM(a.valor_anulado) FROM "
                       "{anulacao} a WHERE a.Anexo14Movimento_idAnexo14Empenho = "
                       "r.idAnexo14Empenho) FROM {empenho} r WHERE "
                       "COALESCE(r.numero_processo_despesa, '') = ? COLLATE NOCASE AND "
                       "r.TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio IS ? AND "
                       "%1 = ? COLLATE NOCASE AND "
                       "COALESCE(r.nota_empenho, '') = ? COLLATE NOCASE AND "
                       "r.ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO IS ? AND "
                       "r.TipoEmpenho_idTipoEmpenho = 4 AND r.idAnexo14Empenho <> ?"))
            .arg(ReciboComparadoSql(QStringLiteral("r.numero_recibo_licitacao"))),
        {l.processo, l.tipoProcedimento, l.recibo, l.nota, l.unidade, l.id});
    QList<SomaReforco> lista;
    for (Consulta r = c; !r.eof(); r.proximo()) {
        // A NULL value is an error, but a NULL sum of annulments only means that none exist.
        if (r.valor(0).isNull()) throw erroNulo();
        lista.append({Moeda::deBruto(r.valor(0).toLongLong()), somaOuZero(r.valor(1))});
    }
    return TotalReforcos(lista);
}

} // namespace

std::optional<LimitesEmpenho> LeLimitesEmpenho(qint64 idEmpenho)
{
    // Each sum is a subquery of its own because joining the tables would multiply rows: with two
    // annulments and three settlements, each annulment would be added three times. The columns are
    // read by position below, so a new one belongs at the end or the indexes must move.
    const Consulta c = banco().consulta(
        ComTabelasAnexo14(QStringLiteral(
            "SELECT m.valor_empenho, m.TipoEmpenho_idTipoEmpenho, m.numero_processo_despesa, "
            "m.TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio, "
            "m.numero_recibo_licitacao, m.nota_empenho, "
            "m.ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO, "
            "(SELECT SUM(a.valor_anulado) FROM {anulacao} a WHERE "
            "a.Anexo14Movimento_idAnexo14Empenho = m.idAnexo14Empenho), "
            "(SELECT SUM(l.valor_liquidacao) FROM {liquidacao} l WHERE "
            "l.Anexo14Empenho_idAnexo14Empenho = m.idAnexo14Empenho), "
            "(SELECT SUM(a.valor_anulado) FROM {anulacaoLiquidacao} a INNER JOIN "
            "{liquidacao} l ON l.idAnexo14Liquidacao = "
            "a.Anexo14Liquidacao_idAnexo14Liquidacao WHERE l.Anexo14Empenho_idAnexo14Empenho = "
            "m.idAnexo14Empenho) FROM {empenho} m WHERE m.idAnexo14Empenho = ?")),
        {idEmpenho});
    // No row means that the commitment does not exist; one without movements still gives a row,
    // with NULL sums.
    if (c.eof()) return std::nullopt;
    LimitesEmpenho l;
    l.id = idEmpenho;
    LimitesDasSomas(l, {somaOuZero(c.valor(0)), somaOuZero(c.valor(7)), somaOuZero(c.valor(8)),
                        somaOuZero(c.valor(9))});
    l.tipo = c.inteiro(1);
    // Texts are compared with "=" in reforcos, which never holds against NULL, so they are made
    // empty here. The procurement type and the unit keep their NULL because they are compared with
    // IS.
    l.processo = textoNaoNulo(c.texto(2));
    l.tipoProcedimento = c.valor(3);
    l.recibo = ReciboComparado(c.texto(4));
    l.nota = textoNaoNulo(c.texto(5));
    l.unidade = c.valor(6);
    return l;
}

// Queries the reinforcements at each call; the overload below takes a total already at hand and
// does not touch the database.
Moeda ValorAtualEmpenho(const LimitesEmpenho& l)
{
    return ValorAtualEmpenho(l, reforcos(l));
}

// Only the net value is rounded to hundredths, not the reinforcements: 10,005 without annulments
// becomes 10,01, and reinforcements of 0,005 make it 10,015.
Moeda ValorAtualEmpenho(const LimitesEmpenho& l, Moeda totalReforcos)
{
    // The value net of annulments is taken at two decimals, as the grid shows it.
    return ValorDuasCasas(l.valor - l.anulado) + totalReforcos;
}

// Fills only the three amounts, leaving the other fields of l as they were.
void LimitesDasSomas(LimitesEmpenho& l, const SomasEmpenho& s)
{
    l.valor = SomaComoTexto(s.valor);
    l.anulado = SomaComoTexto(s.anulado);
    // Thousandths come first and hundredths after, as on the text path, and the order shows in the
    // result: 1,0045 goes to 1,005 and then to 1,01, where a single rounding would give 1,00.
    l.liquidado = ValorDuasCasas(SomaComoTexto(s.liquidado) - SomaComoTexto(s.anuladoLiquidacoes));
}

// Rounds each annulment before subtracting it: two of 0,0005 take off 0,002, not 0,001. The total
// is rounded once more at the end, as textoValor does in SomaReforcosEmpenho.
Moeda TotalReforcos(const QList<SomaReforco>& reforcos)
{
    Moeda total;
    for (const SomaReforco& r : reforcos)
        total += r.valor - SomaComoTexto(r.anulado);
    return SomaComoTexto(total);
}

// Counterpart of RetornaLiquidadoLiquidacao for sums already read, with the roundings in the same
// order as in LimitesDasSomas.
Moeda LiquidadoLiquidacao(Moeda valor, Moeda anulado)
{
    return ValorDuasCasas(SomaComoTexto(valor) - SomaComoTexto(anulado));
}

// Throws the type error for a non-numeric id, since leTexto gets an empty text from somaSimples.
// An unknown id gives "0".
QString RetornaValorAtualEmpenho(const QString& idEmpenho)
{
    // The value net of annulments is taken at two decimals, as the grid shows it.
    const Moeda liquido = leTexto(FormataValor(leTexto(RetornaValorEmpenho(idEmpenho)) -
                                               leTexto(SomaAnulacoesEmpenho(idEmpenho))));
    return textoNumero(liquido + leTexto(SomaReforcosEmpenho(idEmpenho)));
}

QString SomaLiquidacoesEmpenho(const QString& idEmpenho)
{
    return somaSimples(idEmpenho,
                       ComTabelasAnexo14(QStringLiteral("SELECT SUM(valor_liquidacao) FROM {liquidacao} "
                                      "WHERE Anexo14Empenho_idAnexo14Empenho = ?")));
}

QString SomaAnulacoesLiquidacoesEmpenho(const QString& idEmpenho)
{
    return somaSimples(idEmpenho,
                       ComTabelasAnexo14(QStringLiteral("SELECT SUM(a.valor_anulado) FROM "
                                      "{anulacaoLiquidacao} a INNER JOIN "
                                      "{liquidacao} l ON l.idAnexo14Liquidacao = "
                                      "a.Anexo14Liquidacao_idAnexo14Liquidacao WHERE "
                                      "l.Anexo14Empenho_idAnexo14Empenho = ?")));
}

// Both sums are read back from text, so a non-numeric id throws instead of giving an empty text.
QString RetornaLiquidadoEmpenho(const QString& idEmpenho)
{
    return FormataValor(leTexto(SomaLiquidacoesEmpenho(idEmpenho)) -
                        leTexto(SomaAnulacoesLiquidacoesEmpenho(idEmpenho)));
}

// SUM is used even though one id is asked for: an unknown settlement then yields NULL, and so
// "0,00".
QString RetornaValorLiquidacao(const QString& idLiquidacao)
{
    return somaSimples(idLiquidacao,
                       ComTabelasAnexo14(QStringLiteral("SELECT SUM(valor_liquidacao) FROM {liquidacao} "
                                      "WHERE idAnexo14Liquidacao = ?")));
}

QString SomaAnulacoesLiquidacao(const QString& idLiquidacao)
{
    return somaSimples(idLiquidacao, ComTabelasAnexo14(QStringLiteral("SELECT SUM(valor_anulado) FROM "
                                                    "{anulacaoLiquidacao} WHERE "
                                                    "Anexo14Liquidacao_idAnexo14Liquidacao = ?")));
}

QString RetornaLiquidadoLiquidacao(const QString& idLiquidacao)
{
    return FormataValor(leTexto(RetornaValorLiquidacao(idLiquidacao)) -
                        leTexto(SomaAnulacoesLiquidacao(idLiquidacao)));
}

QString SomaAnulacoesPagamento(const QString& idPagamento)
{
    return somaSimples(idPagamento, ComTabelasAnexo14(QStringLiteral("SELECT SUM(valor_anulado) FROM "
                                                   "{anulacaoPagamento} WHERE "
                                                   "Anexo14Pagamento_idAnexo14Pagamento = ?")));
}

// Returns seven texts, the net first, in the order by which SomaPagamentosLiquidacao indexes them.
// The list is empty when the id is negative or not a number.
QStringList SomasPagamentosLiquidacao(const QString& idLiquidacao)
{
    const auto id = IdParaConsulta(idLiquidacao);
    if (!id || PesquisasNumeros::LeNumero(idLiquidacao).value_or(-1) < 0) return {};
    const Consulta pagamentos = banco().consulta(
        ComTabelasAnexo14(QStringLiteral("SELECT valor_pagamento, retencao_idRetencao FROM {pagamento} "
                       "WHERE Anexo14Liquidacao_idAnexo14Liquidacao = ?")),
        {*id});
    // "0,00" marks a settlement without payments. Computed portions go through textoNumero, where
    // zero reads "0", so the two cases stay distinct.
    if (pagamentos.eof()) return QStringList(7, QStringLiteral("0,00"));

    Parcelas p;
    for (Consulta c = pagamentos; !c.eof(); c.proximo()) {
        // A payment without a retention enters no portion. This test comes first, so a missing
        // amount on such a row raises no error.
        if (c.valor(1).isNull()) continue;
        if (c.valor(0).isNull()) throw erroNulo();
        const Moeda valor = c.moeda(QStringLiteral("valor_pagamento"));
        switch (classeRetencao(c.valor(1))) {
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
    // Annulments without an amount are left out by the query, so this loop needs no check for NULL
    // like the one above.
    const Consulta anulacoes = banco().consulta(
        ComTabelasAnexo14(QStringLiteral("SELECT a.valor_anulado, p.retencao_idRetencao FROM "
                       "{anulacaoPagamento} a INNER JOIN {pagamento} p ON "
                       "p.idAnexo14Pagamento = a.Anexo14Pagamento_idAnexo14Pagamento WHERE "
                       "p.Anexo14Liquidacao_idAnexo14Liquidacao = ? AND "
                       "a.valor_anulado IS NOT NULL")),
        {*id});
    for (Consulta c = anulacoes; !c.eof(); c.proximo()) {
        if (c.valor(1).isNull()) continue;
        const Moeda valor = c.moeda(QStringLiteral("valor_anulado"));
        switch (classeRetencao(c.valor(1))) {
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

    // Deductions lower the net, the other two classes raise it: principal 100 with 10 annulled,
    // retentions 20 and deductions 5 give 20 - 5 + 90 = 105.
    return {textoNumero((p.retencoes - p.retencoesAnuladas) - (p.deducoes - p.deducoesAnuladas) +
                        (p.principal - p.principalAnulado)),
            textoNumero(p.principal),
            textoNumero(p.principalAnulado),
            textoNumero(p.retencoes),
            textoNumero(p.retencoesAnuladas),
            textoNumero(p.deducoes),
            textoNumero(p.deducoesAnuladas)};
}

QString SomaPagamentosLiquidacao(const QString& idLiquidacao, qint16 parcela)
{
    const QStringList somas = SomasPagamentosLiquidacao(idLiquidacao);
    if (parcela >= ParcelaPagamento::Liquido && parcela <= ParcelaPagamento::DeducoesAnuladas)
        return somas.value(parcela);
    // Without payments every portion asked, even one outside the range, is "0,00".
    const QString semPagamentos = QStringLiteral("0,00");
    // An empty list gives an empty first item, so a non-numeric id ends in the empty text.
    return somas.value(0) == semPagamentos ? semPagamentos : QString();
}

// Works on raw sums without passing through texts, so nothing is rounded. Failures derived from
// std::exception are shown to the user and give zero, which callers cannot tell from a settled
// balance.
Moeda RetornaSaldoAPagarEmpenho(const QString& idEmpenho)
{
    try {
        const auto id = IdParaConsulta(idEmpenho);
        if (!id) return Moeda();
        const Consulta liquidado = banco().consulta(
            ComTabelasAnexo14(QStringLiteral("SELECT COUNT(*), SUM(valor_liquidacao) FROM {liquidacao} "
                           "WHERE Anexo14Empenho_idAnexo14Empenho = ?")),
            {*id});
        if (liquidado.inteiro(0) == 0) return Moeda();
        const auto soma = [&](const QString& sql) {
            return Moeda::deBruto(banco().escalar(sql, {*id}).toLongLong());
        };
        // Completes the three queries below, each of which ends at the settlement column; the
        // single "?" here takes the commitment's id.
        const QString daLiquidacao =
            ComTabelasAnexo14(QStringLiteral(" IN (SELECT idAnexo14Liquidacao FROM {liquidacao} WHERE "
                           "Anexo14Empenho_idAnexo14Empenho = ?)"));
        const Moeda anulado = soma(ComTabelasAnexo14(QStringLiteral("SELECT COALESCE(SUM(valor_anulado), 0) FROM "
                                                  "{anulacaoLiquidacao} WHERE "
                                                  "Anexo14Liquidacao_idAnexo14Liquidacao")) +
                                   daLiquidacao);
        // Counts payments of every class, also those without a retention, which
        // SomasPagamentosLiquidacao skips.
        const Moeda pago = soma(ComTabelasAnexo14(QStringLiteral("SELECT COALESCE(SUM(valor_pagamento), 0) FROM "
                                               "{pagamento} WHERE "
                                               "Anexo14Liquidacao_idAnexo14Liquidacao")) +
                                daLiquidacao);
        const Moeda pagoAnulado = soma(
            ComTabelasAnexo14(QStringLiteral("SELECT COALESCE(SUM(a.valor_anulado), 0) FROM "
                           "{anulacaoPagamento} a INNER JOIN {pagamento} p ON "
                           "p.idAnexo14Pagamento = a.Anexo14Pagamento_idAnexo14Pagamento WHERE "
                           "p.Anexo14Liquidacao_idAnexo14Liquidacao")) +
            daLiquidacao);
        // Settled 1000 with 100 annulled, and paid 600 with 50 annulled, leaves 1000 - 100 - 550 =
        // 350.
        return Moeda::deBruto(liquidado.inteiro(1)) - anulado - (pago - pagoAnulado);
    } catch (const std::exception&) {
        MostraErro(QStringLiteral("Erro ao Tentar Obter Saldo."));
        return Moeda();
    }
}

qint64 RetornaTipoProcedimento(const QString& idEmpenho)
{
    try {
        const std::optional<QVariant> tipo = LeituraAnexo14::TipoProcedimentoEmpenho(idEmpenho);
        if (!tipo) return 0;
        // Thrown to the handler below: a commitment with a NULL type shows the message, while an
        // absent result gives 0 silently. Both return 0.
        if (tipo->isNull()) throw erroNulo();
        return tipo->toLongLong();
    } catch (const std::exception&) {
        MostraErro(QStringLiteral("Erro ao retornar Tipo Procedimento."));
        return 0;
    }
}

// A receipt of "0" counts as none, like a missing one. ReciboComparadoSql applies the same rule to
// the column, and the two must change together or equal receipts stop matching.
QString ReciboComparado(const QString& recibo)
{
    return recibo == QLatin1String("0") ? QStringLiteral("") : textoNaoNulo(recibo);
}

QString ReciboComparadoSql(const QString& coluna)
{
    return QStringLiteral("COALESCE(NULLIF(%1, '0'), '')").arg(coluna);
}
