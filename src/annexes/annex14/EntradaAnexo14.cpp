/*
 * Writes the payments of company mode and checks the rows and cells typed for commitments,
 * liquidations, payments and annulments. A company payment hangs from a placeholder liquidation
 * under the fixed commitment IdEmpenhoEmpresa, and the insert, update and delete routines move the
 * values of both together with the payment, in one transaction that is confirmed only when Cadeia
 * accepts the work. The checks answer the first fault they meet and an empty Recusa or AvisoCelula
 * when there is none. Cell checks let blanks pass, because the row checks refuse them later.
 * CriticaEmpenho also turns the typed codes into ids and fills the Empenho to be stored.
 */
#include "EntradaAnexo14.h"

#include "CriticasAnexo14.h"
#include "ModoEmpresa.h"
#include "ProvasAnexo14.h"
#include "SaldosAnexo14.h"
#include "annexes/annex14/PesquisasAnexo14.h"
#include "annexes/annex14/descricao/DescricaoAnexo14.h"
#include "platform/Banco.h"
#include "platform/Valores.h"
#include "shell/Sessao.h"
#include "store/Pesquisas.h"

#include <functional>

namespace Anexo14 {

namespace {

// Zero means no id in these rows, so it becomes empty text and the receiving check sees a missing
// value instead of "0".
QString n(qint64 v)
{
    return v == 0 ? QString() : QString::number(v);
}

// The project key of the lookup: programme and project codes, five characters each.
QString chaveProjeto(const QString& codigo)
{
    // Ten characters are already two codes of five and pass unchanged.
    if (codigo.size() == 10) return codigo;
    const int metade = int(codigo.size()) / 2;
    // Each half is padded with zeros on the left: "12345678" gives "01234" and "05678". With an
    // odd length the second half gets the extra character, so "1234567" gives "00123" and "04567".
    // A half longer than five is not cut.
    return codigo.left(metade).rightJustified(5, QLatin1Char('0')) +
           codigo.mid(metade).rightJustified(5, QLatin1Char('0'));
}

// Whether an unfolding of that code belongs to the element; "00" stands for none.
// Under element 13 only the unfoldings tied to an application modality count.
bool elementoTemDesdobramento(const Banco& b, const QString& elemento, const QString& desdobramento)
{
    // Answered before the query, so "00" is accepted under whatever element was typed.
    if (desdobramento == QLatin1String("00")) return true;
    QString sql = QStringLiteral(
        "SELECT count(*) FROM ClassificacaoNaturezaDesdobramentoDespesa d JOIN "
        "ClassificacaoNaturezaElementoDespesa e ON e.idClassificacaoNaturezaElementoDespesa = "
        "d.ClassNatEleDespesa_idClassificacaoNaturezaElementoDespesa ");
    // An inner join: an unfolding without a matching modality row drops out of the count.
    if (elemento == QLatin1String("13"))
        sql += QStringLiteral("JOIN ClassificacaoNaturezaModalidadeAplicacao m ON "
                              "m.idClassificacaoNaturezaModalidadeAplicacao = "
                              "d.ClassNatModAplicacao_idClassificacaoNaturezaModAplicacao ");
    sql += QStringLiteral("WHERE d.Codigo = ? AND e.Codigo = ?");
    // The values are bound by position, so the unfolding must come before the element, as in the
    // WHERE clause.
    return b.escalar(sql, {desdobramento, elemento}).toLongLong() > 0;
}

// One step of the code lookups in CriticaEmpenho: the typed piece, where its id goes, how it is
// searched and the UTF-8 text shown when it is not found.
struct Codigo
{
    QString valor;
    // Points into the caller's Empenho and owns nothing. It also tells the steps apart when a
    // refusal has to know which code failed.
    qint64* destino;
    std::function<QString(const QString&)> pesquisa;
    const char* falta;
};

} // namespace

// Takes the payment by value because the id of the liquidation created here is written into it. A
// refused payment returns before confirma, so the liquidation and the two value changes are not
// confirmed either.
Resultado InserePagamentoEmpresa(const Sessao& s, Pagamento p, const QString& processo,
                                 const FalhaRotina& falha)
{
    const Banco& b = s.banco;
    Transacao t(b);
    // The liquidation has to exist first: the payment is stored with its id.
    p.idLiquidacao = InsereLiquidacaoEmpresa(b, s.periodo, processo);
    const QVariant valor = QVariant::fromValue(p.valor);
    // The liquidation is given exactly the payment's value, whereas the shared commitment below
    // accumulates.
    b.executa(
        ComTabelasAnexo14(QStringLiteral("UPDATE {liquidacao} SET {valorLiquidacao} = ? WHERE "
                                         "{idLiquidacao} = ?")),
        {valor, p.idLiquidacao});
    // COALESCE lets a commitment with no value yet start from zero, as NULL plus a number would
    // stay NULL. With 500.00 stored, a payment of 120.00 leaves 620.00.
    b.executa(ComTabelasAnexo14(QStringLiteral(
                  "UPDATE {empenho} SET {valorEmpenho} = COALESCE({valorEmpenho}, 0) "
                  "+ ? WHERE {idEmpenho} = ?")),
              {valor, IdEmpenhoEmpresa});
    Resultado r = Cadeia(s, falha).insere(p);
    if (r.aceito) t.confirma();
    return r;
}

// The tests run in a fixed order: fiscal document type, blank fields, repeated document. The first
// one that fails decides the message.
Recusa CriticaLiquidacao(const Banco& b, const Liquidacao& l, bool nova,
                         const DadosLiquidacao& dados)
{
    Consulta e = b.consulta(ComTabelasAnexo14(QStringLiteral("SELECT {dataProcedimento}, "
                                                             "{procedimento} FROM "
                                                             "{empenho} WHERE {idEmpenho} = ?")),
                            {l.idEmpenho});
    // A commitment that is not found gives an invalid date and type 0. The date then skips the
    // document type test, while type 0 still demands the invoice fields.
    const QDate procedimento = e.eof() ? QDate() : DataDoBanco(e.valor(0)).date();
    const qint64 tipo = e.eof() ? 0 : e.inteiro(1);
    // Only a procedure dated after the cutoff day demands the type; one dated on that very day
    // does not.
    if (l.tipoDocumentoFiscal == 0 && procedimento.isValid() && procedimento > DataCorteRecibo)
        return {MsgTipoDocumentoFiscal, false};
    // Invoice number, series and key only up to the procedure types that bring an invoice.
    const bool exigeNota = tipo == 0 || tipo <= 38;
    // Type 38 still needs number, series and key; type 39 does not. The two amounts are judged by
    // their flags, because a zero Moeda cannot tell a blank cell from a typed zero.
    const bool vazio[] = {
        exigeNota && l.numeroDocumentoFiscal.trimmed().isEmpty(),
        exigeNota && l.serieDocumentoFiscal.trimmed().isEmpty(),
        exigeNota && l.chave.trimmed().isEmpty(),
        l.processoPagamento.trimmed().isEmpty(),
        !l.dataEmissaoDocumentoFiscal.isValid(),
        !dados.temValorFaturado,
        l.numeroDocumentoLiquidacao.trimmed().isEmpty(),
        !l.dataLiquidacao.isValid(),
        !dados.temValor,
        l.credor == 0,
        l.responsavel == 0,
    };
    for (bool v : vazio)
        if (v) return {MsgCamposLiquidacao, false};
    // Searched for new rows only, since a stored liquidation would find itself.
    if (nova && ExisteLiquidacao(b, QString::number(l.idEmpenho), l.numeroDocumentoLiquidacao))
        return {MsgLiquidacaoRepetida, false};
    return {};
}

// Blanks come first, so the date and value tests below work on fields known to be filled.
Recusa CriticaPagamento(const Pagamento& p, const DadosPagamento& dados)
{
    // The bank account is required only for this retention id, and only when dados.exigeConta is
    // set.
    constexpr qint64 Principal = 37;
    const bool vazio[] = {dados.exigeConta && p.retencao == Principal && p.contaBancaria == 0,
                          p.numeroDocumento.trimmed().isEmpty(),
                          !dados.temTipoDocumento,
                          !p.data.isValid(),
                          p.credor == 0,
                          !dados.temValor,
                          p.retencao == 0};
    for (bool v : vazio)
        if (v) return {MsgValoresEmBranco, true};
    // 31/12/1899 is refused and 01/01/1900 passes. The date is known to be valid here.
    if (p.data.year() < 1900)
        return {QStringLiteral("Informe uma Data Válida de Pagamento "), false};
    // A typed zero counts as filled in the blank test and is stopped here, as is a negative
    // amount.
    if (p.valor <= Moeda()) return {QStringLiteral("Informe o Valor do Pagamento. "), false};
    return {};
}

namespace {

// The placeholder liquidation of a company payment and the payment's stored value.
struct PagamentoGuardado
{
    qint64 liquidacao = 0;
    Moeda valor;
    // Tells a missing payment from a stored one whose value is zero.
    bool existe = false;
};

// Must run before the payment is changed or deleted, because the reserve is moved by the value it
// had until then.
PagamentoGuardado guardado(const Banco& b, qint64 idPagamento)
{
    Consulta c = b.consulta(
        ComTabelasAnexo14(QStringLiteral("SELECT {liquidacaoDoFilho}, {valorPagamento} FROM "
                                         "{pagamento} WHERE {idPagamento} = ?")),
        {idPagamento});
    if (c.eof()) return {};
    return {c.inteiro(0), Moeda::deBruto(c.inteiro(1)), true};
}

// Moves the placeholders' values by the change of the payment.
void moveReserva(const Banco& b, qint64 liquidacao, Moeda novo, Moeda diferenca)
{
    // The liquidation receives the new value outright and the commitment only the difference: a
    // payment going from 100.00 to 130.00 sets 130.00 here and adds 30.00 below. The test on the
    // parent commitment keeps a liquidation of any other commitment from being overwritten.
    b.executa(ComTabelasAnexo14(QStringLiteral(
                  "UPDATE {liquidacao} SET {valorLiquidacao} = ? WHERE {idLiquidacao} = ? "
                  "AND {empenhoDaLiquidacao} = ?")),
              {QVariant::fromValue(novo), liquidacao, IdEmpenhoEmpresa});
    b.executa(ComTabelasAnexo14(QStringLiteral(
                  "UPDATE {empenho} SET {valorEmpenho} = COALESCE({valorEmpenho}, 0) + ? "
                  "WHERE {idEmpenho} = ?")),
              {QVariant::fromValue(diferenca), IdEmpenhoEmpresa});
}

} // namespace

Resultado AtualizaPagamentoEmpresa(const Sessao& s, const Pagamento& p, const FalhaRotina& falha)
{
    const Banco& b = s.banco;
    Transacao t(b);
    // The old value is needed for the difference, so it is read before anything is written.
    const PagamentoGuardado g = guardado(b, p.id);
    if (!g.existe) return Resultado{false, MsgRegistroInexistente, 0};
    Pagamento novo = p;
    // The stored link replaces whatever the caller sent, so an edit cannot carry the payment to
    // another liquidation.
    novo.idLiquidacao = g.liquidacao;
    // The difference is new minus old and may be negative, which lowers the commitment.
    moveReserva(b, g.liquidacao, p.valor, p.valor - g.valor);
    Resultado r = Cadeia(s, falha).atualiza(novo);
    if (r.aceito) t.confirma();
    return r;
}

// Removes the payment first and its placeholder liquidation afterwards, child before parent. If
// either deletion is refused nothing is confirmed, so the payment is not lost while its
// liquidation stays.
Resultado ExcluiPagamentoEmpresa(const Sessao& s, qint64 idPagamento, const FalhaRotina& falha)
{
    const Banco& b = s.banco;
    Transacao t(b);
    // The link and the value come from the payment's row, which the next deletion removes.
    const PagamentoGuardado g = guardado(b, idPagamento);
    if (!g.existe) return Resultado{false, MsgRegistroInexistente, 0};
    Resultado r = Cadeia(s, falha).exclui(Nivel::Pagamento, idPagamento);
    if (!r.aceito) return r;
    // The liquidation drops to zero and the commitment loses the payment's value: 620.00 less a
    // payment of 120.00 returns to 500.00.
    moveReserva(b, g.liquidacao, Moeda(), Moeda() - g.valor);
    r = Cadeia(s, falha).exclui(Nivel::Liquidacao, g.liquidacao);
    if (r.aceito) t.confirma();
    return r;
}

// Both ends belong to the range: 38 and 41 answer true, 37 and 42 false.
bool TipoSemChave(qint64 tipo)
{
    return tipo >= 38 && tipo <= 41;
}

AvisoCelula CriticaDataPagamento(const QDate& data)
{
    // An empty or invalid date passes here; CriticaPagamento refuses it when the row is checked.
    if (data.isValid() && data.year() < 1900)
        return {QStringLiteral("Informe uma Data Válida "), AvisoCelula::Celula::Esvazia};
    return {};
}

namespace {

Moeda valorDe(const QString& t)
{
    // Text that does not read as an amount counts as zero and raises no error.
    return LeValor(t).value_or(Moeda());
}

// What is left to pay of a liquidation: its value net of annulments less what it
// has paid (principal and retentions less deductions, each net of annulments).
Moeda saldoLiquidacao(const Banco& b, qint64 idLiquidacao)
{
    // With 1,000.00 liquidated and 750.00 paid, 250.00 is left. The result goes negative when
    // payments exceed the liquidation, and PagamentosExcedemLiquidado relies on that sign.
    const QString id = QString::number(idLiquidacao);
    return valorDe(RetornaLiquidadoLiquidacao(b, id)) -
           valorDe(SomaPagamentosLiquidacao(b, id, ParcelaPagamento::Liquido));
}

// A retention is a deduction when its code, not its id, begins with 9. Id 0 means none was chosen
// and spares the lookup.
bool deducao(const Banco& b, qint64 retencao)
{
    return retencao != 0 &&
           RetornaCodigoRetencao(b, QString::number(retencao)).startsWith(QLatin1Char('9'));
}

// The texts of an annulment about the row it annuls.
struct PaiAnulado
{
    // For an annulment that is by itself larger than its parent; somatorio is for one that is too
    // large only together with the earlier annulments.
    const char* maiorQuePai;
    const char* somatorio;
    const char* notaExistente;
    const char* selecione;
};

// Expects one of the three annulment levels. Any level without a case of its own gets the payment
// texts.
PaiAnulado paiAnulado(Nivel nivel)
{
    switch (nivel) {
    case Nivel::AnulacaoEmpenho:
        return {"Não é possível anular um valor maior que o empenho.",
                "Não é possível anular esse valor. Somatório maior que valor empenhado.",
                "Nota da Anulação Existente no Empenho.",
                "Selecione um Empenho ou Salve os dados do Empenho que estava sendo digitado."};
    case Nivel::AnulacaoLiquidacao:
        return {"Não é possível anular um valor maior que a liquidação.",
                "Não é possível anular esse valor. Somatório maior que valor liquidado.",
                "Nota da Anulação Existente na Liquidação.",
                "Selecione uma Liquidação ou Salve os dados da Liquidação que estava sendo "
                "digitado."};
    default:
        return {"Não é possível anular um valor maior que o pagamento.",
                "Não é possível anular esse valor. Somatório excede ao valor do Pagamento.",
                "Nota da Anulação Existente entre Pagamentos.",
                "Selecione um Pagamento ou Salve os dados do Pagamento que estava sendo "
                "digitado."};
    }
}

} // namespace

AvisoCelula CriticaValorPagamento(const Banco& b, Moeda valor, qint64 idLiquidacao, qint64 retencao,
                                  bool empresa)
{
    // A company payment has no balance to respect: its placeholder liquidation is set to the
    // payment's own value.
    if (empresa) return {};
    if (valor <= Moeda())
        return {QStringLiteral("Informe o Valor do Pagamento. "), AvisoCelula::Celula::Volta};
    // A deduction lowers what is paid: the retentions bound it, at the row check.
    if (deducao(b, retencao)) return {};
    // A payment equal to the balance passes, which closes the liquidation.
    if (valor > saldoLiquidacao(b, idLiquidacao))
        return {QStringLiteral("Saldo insuficiente para o Valor Informado."),
                AvisoCelula::Celula::Volta};
    return {};
}

// Works from stored payments, not from a value still being typed. A balance of exactly zero is
// fully paid, not exceeded.
bool PagamentosExcedemLiquidado(const Banco& b, qint64 idLiquidacao)
{
    return saldoLiquidacao(b, idLiquidacao) < Moeda();
}

AvisoCelula CriticaNotaAnulacao(const Banco& b, Nivel nivel, qint64 idPai, const QString& nota)
{
    // A blank note is left for CriticaAnulacao to refuse.
    if (nota.trimmed().isEmpty()) return {};
    const PaiAnulado p = paiAnulado(nivel);
    // Used for liquidations and payments, whose annulments are matched by parent id through the
    // table's second key column. Table and column names go in through arg because a bound value
    // cannot stand for a name.
    const TabelaAnexo& anulacoes = Descricao14::Tabela(nivel);
    // A commitment's annulments are known by its note, which its reinforcements share.
    const bool existe =
        nivel == Nivel::AnulacaoEmpenho
            ? b.escalar(
                   ComTabelasAnexo14(QStringLiteral("SELECT count(*) FROM {anulacao} WHERE "
                                                    "{notaAnulada} = (SELECT {notaEmpenho} FROM "
                                                    "{empenho} WHERE {idEmpenho} = ?) "
                                                    "AND {notaAnulacao} = ?")),
                   {idPai, nota})
                      .toLongLong() > 0
            : b.escalar(
                   ComTabelasAnexo14(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ? AND "
                                                    "{notaAnulacao} = ?"))
                       .arg(Identificador(anulacoes.nome), Identificador(anulacoes.chaves.at(1))),
                   {idPai, nota})
                      .toLongLong() > 0;
    if (!existe) return {};
    return {QString::fromUtf8(p.notaExistente), AvisoCelula::Celula::Esvazia};
}

AvisoCelula CriticaValorAnulacao(const Banco& b, Nivel nivel, qint64 idPai, Moeda valor,
                                 Moeda anulado)
{
    // Zero passes the cell and is refused by CriticaAnulacao on the row.
    if (valor < Moeda()) return {MsgValoresNegativos, AvisoCelula::Celula::Esvazia};
    const PaiAnulado p = paiAnulado(nivel);
    const TabelaAnexo& anulada = Descricao14::Tabela(Descricao14::Pai(nivel));
    // The parent's value is read from column 0 of its table description, so one query serves all
    // three levels.
    const Moeda pai = Moeda::deBruto(
        b.escalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                      .arg(Identificador(anulada.coluna(0)), Identificador(anulada.nome),
                           Identificador(anulada.campo())),
                  {idPai})
            .toLongLong());
    // A payment of no value bounds nothing but the total.
    const bool primeiro = nivel != Nivel::AnulacaoPagamento || pai != Moeda();
    // With a parent of 100.00 and 70.00 already annulled, 40.00 passes this test but fails the
    // next, where only 30.00 is left. For a payment of zero this test is skipped and the next one
    // gives the total's message.
    if (primeiro && valor > pai)
        return {QString::fromUtf8(p.maiorQuePai), AvisoCelula::Celula::Zera};
    // Against what is left of it, so that no sum passes the currency's range.
    if (valor > pai - anulado) return {QString::fromUtf8(p.somatorio), AvisoCelula::Celula::Zera};
    return {};
}

Recusa CriticaAnulacao(Nivel nivel, const Anulacao& a, const DadosAnulacao& dados)
{
    // Only the annulment of a payment must have a date; at the other levels a blank one is
    // accepted.
    const bool data = nivel == Nivel::AnulacaoPagamento && !dados.temData;
    if (a.nota.trimmed().isEmpty() || !dados.temValor || a.motivo.trimmed().isEmpty() || data)
        return {MsgValoresEmBranco, true};
    // In company mode the annulment of a payment may come without a parent; in all other cases a
    // parent must be selected.
    if (a.idPai == 0 && !(nivel == Nivel::AnulacaoPagamento && dados.empresa))
        return {QString::fromUtf8(paiAnulado(nivel).selecione), false};
    // The validity test lets through the blank dates that the first check accepted.
    if (a.data.isValid() && a.data.year() < 1900)
        return {QStringLiteral("Data em formato inválido"), false};
    if (a.valor <= Moeda()) return {QStringLiteral("Informe o Valor de Anulação "), false};
    return {};
}

bool NotaExistente(const Banco& b, const QString& nota)
{
    // Searches the whole commitment table for the exact text, with no limit by period, process or
    // unit.
    return b.escalar(ComTabelasAnexo14(
                         QStringLiteral("SELECT count(*) FROM {empenho} WHERE {notaEmpenho} = ?")),
                     {nota})
               .toLongLong() > 0;
}

// Works in stages: blanks, copy of the fields, code lookups, and for new rows the combination and
// duplicate checks. The output e is reset only after the blanks pass and may be half filled when a
// lookup refuses, so use it only if the answer is empty.
Recusa CriticaEmpenho(const Sessao& s, const LinhaEmpenho& l, Empenho& e)
{
    const Banco& b = s.banco;
    const bool reforco = l.tipoEmpenho == TipoReforco;
    // Columns 3 to 20 in their order; the receipt stands where column 5 does.
    const bool vazias[] = {l.processo.trimmed().isEmpty(),
                           l.tipoProcedimento == 0,
                           false,
                           l.nota.trimmed().isEmpty(),
                           l.tipoEmpenho == 0,
                           !l.dataEmpenho.isValid(),
                           !l.temValor,
                           l.credor.trimmed().isEmpty(),
                           l.institucional.trimmed().isEmpty(),
                           l.funcional.trimmed().isEmpty(),
                           l.programatica.trimmed().isEmpty(),
                           l.natureza.trimmed().isEmpty(),
                           l.fonte.trimmed().isEmpty(),
                           l.ordenador.trimmed().isEmpty(),
                           l.recursoVinculado == 0,
                           l.justificativa.trimmed().isEmpty(),
                           l.idCredor == 0};
    // The array order decides which fault is reported first, and index 2 is tied to the receipt.
    // Inserting an entry before it would shift that special case.
    for (int i = 0; i < int(std::size(vazias)); ++i) {
        if (i == 2) {
            // The receipt is demanded only for procedures after the cutoff day, and this holds for
            // reinforcements too, since the exemption comes further down.
            if (l.recibo.trimmed().isEmpty() && l.dataProcedimento.isValid() &&
                l.dataProcedimento > DataCorteRecibo)
                return {MsgReciboAnexo38, true};
            continue;
        }
        // A reinforcement may leave any of these fields blank, its date and value included.
        if (vazias[i] && !reforco) return {MsgValoresEmBranco, true};
    }

    // Clears what the caller's object held, so no id of an earlier row survives in a field left
    // unset below.
    e = Empenho{};
    e.id = l.id;
    e.bimestre = l.bimestre;
    e.processoDespesa = l.processo.trimmed();
    e.tipoProcedimento = l.tipoProcedimento;
    e.reciboLicitacao = l.recibo.trimmed();
    // A new commitment without a receipt stores 0, which stands for none.
    if (l.id == 0 && e.reciboLicitacao.isEmpty()) e.reciboLicitacao = QStringLiteral("0");
    e.dataProcedimento = l.dataProcedimento;
    e.nota = l.nota.trimmed();
    e.tipoEmpenho = l.tipoEmpenho;
    e.dataEmpenho = l.dataEmpenho;
    e.valor = l.valor;
    e.credor = l.idCredor;
    e.ordenador = l.idOrdenador;
    e.recursoVinculado = l.recursoVinculado;
    e.justificativa = l.justificativa;

    // The nature is cut by position: "33903901" gives category 3, group 3, modality 90, element 39
    // and unfolding 01. The functional code "04122" gives function 04 and subfunction 122.
    const QString nat = l.natureza.trimmed();
    const QString fun = l.funcional.trimmed();
    // Each lookup over the row's database (and period, or session).
    const auto porBanco = [&b](QString (*f)(const Banco&, const QString&)) {
        // The function pointer is captured by value because the parameter f is gone by the time
        // the returned lambda runs.
        return [&b, f](const QString& v) { return f(b, v); };
    };
    // Lookups run from top to bottom, so the first code not found is the one reported. A new code
    // needs its text, a target field in e, a lookup and a message.
    const Codigo codigos[] = {
        {l.institucional.trimmed(), &e.unidade,
         porBanco(&PesquisasBanco::RetornaIdUnidadeOrcamentaria),
         "Classificação Institucional não encontrada."},
        {fun.left(2), &e.funcao, porBanco(&PesquisasBanco::RetornaIdFuncao),
         "Função - Classificação não encontrada."},
        {fun.mid(2, 3), &e.subfuncao, porBanco(&PesquisasBanco::RetornaIdSubfuncao),
         "SubFunção - Classificação não encontrada."},
        {chaveProjeto(l.programatica.trimmed()), &e.projeto,
         [&s](const QString& v) { return PesquisasBanco::RetornaIdProjeto(s.banco, s.periodo, v); },
         "Classificação Programática não encontrada."},
        {nat.left(1), &e.categoria, porBanco(&PesquisasBanco::RetornaIdCategoriaEconomica),
         "Categoria Economica não encontrada."},
        {nat.mid(1, 1), &e.grupo, porBanco(&PesquisasBanco::RetornaIdGrupoDespesa),
         "Grupo de Despesa não encontrado."},
        {nat.mid(2, 2), &e.modalidade, porBanco(&PesquisasBanco::RetornaIdModalidadeAplicacao),
         "Modalidade da Aplicação não encontrada."},
        {nat.mid(4, 2), &e.elemento, porBanco(&PesquisasBanco::RetornaIdElementoDespesa),
         "Elemento de Despesa não encontrado."},
        {nat.mid(6, 2), &e.desdobramento, porBanco(&PesquisasBanco::RetornaIdDesdobramentoDespesa),
         "Desdobramento da Despesa não encontrada."},
        {l.fonte.trimmed(), &e.fonte,
         [&s](const QString& v) { return PesquisasBanco::RetornaIdFonte(s, v); },
         "Fonte de Recurso não encontrada."},
    };
    // A reinforcement repeats the commitment it adds to; its codes may stay empty.
    for (const Codigo& c : codigos) {
        // An empty piece leaves the field as the reset above made it, but a code typed on a
        // reinforcement still has to be found.
        if (reforco && c.valor.isEmpty()) continue;
        // An answer that is not a number converts to 0 and is refused like a code that was not
        // found.
        const qint64 id = c.pesquisa(c.valor).toLongLong();
        // The last member is true only when the unfolding is the code that failed, recognised by
        // its target field.
        if (id <= 0) return {QString::fromUtf8(c.falta), false, c.destino == &e.desdobramento};
        *c.destino = id;
    }

    // A stored commitment stops here: the checks below apply to new rows.
    if (l.id != 0) return {};
    // The lookups found element and unfolding separately; this tests whether the two belong
    // together.
    if (!reforco && !elementoTemDesdobramento(b, nat.mid(4, 2), nat.mid(6, 2)))
        return {QStringLiteral("Elemento da Despesa não possui este desdobramento."), false, true};
    // The action "I" switches on the duplicate search. The check takes text, so ids, dates and the
    // amount are converted back from their typed forms.
    const QString texto = ValidaEmpenhoAnexo14(
        s, l.processo, QStringLiteral("I"), l.bimestre, l.processo, n(l.tipoProcedimento), l.recibo,
        FormataDataTela(l.dataProcedimento), l.nota, n(l.tipoEmpenho),
        FormataDataTela(l.dataEmpenho), FormataValor(l.valor), n(l.idCredor), l.institucional,
        l.funcional, l.programatica, l.natureza, l.fonte, n(l.idOrdenador), n(l.recursoVinculado),
        l.justificativa);
    if (!texto.trimmed().isEmpty()) return {texto, false};
    // A last search by process, procedure type, note, unit and commitment type together, made once
    // the row has passed everything else.
    if (ExisteEmpenho(b, l.processo, n(l.tipoProcedimento), l.nota, l.institucional,
                      n(l.tipoEmpenho)))
        return {MsgEmpenhoRepetido, false};
    return {};
}

} // namespace Anexo14
