#pragma once

#include "annexes/annex14/descricao/DescricaoAnexo14.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Moeda.h"
#include "shell/Auxiliares.h"
#include "shell/Sessao.h"

#include <QDate>
#include <QString>

// The one writer of the Annex 14 chain: commitments, liquidations, payments and the
// annulments of each level. Every insert, update and delete runs in one transaction
// on the body database, writes, then re-reads from the tables the sums that bound
// it and rolls back when one of them no longer holds. So after every accepted
// operation:
//  - a commitment's annulments never exceed its value, and the liquidated amount
//    net of its annulments never exceeds its current value (value less
//    annulments plus reinforcements);
//  - a liquidation's annulments never exceed its value, and what is paid on it
//    never exceeds its value less its annulments;
//  - a payment's annulments never exceed its value;
//  - the deductions of a liquidation never exceed its retentions.
// Nothing here shows a box: the answer carries the text the window shows.

namespace Anexo14 {

// Id 0 is "none": stored as NULL.
struct Empenho
{
    qint64 id = 0;
    QString bimestre; // read back; writes use the open period or keep the stored one
    QString processoDespesa;
    qint64 tipoProcedimento = 0;
    QString reciboLicitacao;
    QDate dataProcedimento;
    QString nota;
    qint64 tipoEmpenho = 0;
    QDate dataEmpenho;
    Moeda valor;
    qint64 credor = 0;
    qint64 unidade = 0, funcao = 0, subfuncao = 0, projeto = 0;
    qint64 categoria = 0, grupo = 0, modalidade = 0, elemento = 0, desdobramento = 0;
    qint64 fonte = 0, ordenador = 0, recursoVinculado = 0;
    QString justificativa;
};

struct Liquidacao
{
    qint64 id = 0;
    QString bimestre;
    qint64 idEmpenho = 0;
    qint64 tipoDocumentoFiscal = 0;
    QString processoPagamento;
    QString numeroDocumentoFiscal;
    QString serieDocumentoFiscal;
    QDate dataEmissaoDocumentoFiscal;
    QString chave;
    Moeda valorFaturado;
    QString numeroDocumentoLiquidacao;
    QDate dataLiquidacao;
    Moeda valor;
    qint64 credor = 0;
    qint64 responsavel = 0;
};

struct Pagamento
{
    qint64 id = 0;
    QString bimestre;
    qint64 idLiquidacao = 0;
    qint64 contaBancaria = 0;
    QString numeroDocumento;
    QString tipoDocumento;
    QDate data;
    qint64 credor = 0;
    Moeda valor;
    qint64 retencao = 0;
};

// The annulment of any of the three levels; idPai is the commitment, liquidation
// or payment annulled. `referencia` is the commitment's note or the liquidation's
// document number kept beside the annulment (unused for payments).
struct Anulacao
{
    qint64 id = 0;
    QString bimestre;
    qint64 idPai = 0;
    QString nota;
    Moeda valor;
    QString motivo;
    QDate data;
    QString referencia;
};

// The chain's levels, as the annex description names them.
using Nivel = Descricao14::Nivel;

struct Resultado
{
    bool aceito = false;
    QString mensagem; // why it was refused; empty when accepted
    qint64 id = 0;    // the row written (the database's own id on insert)
    // Refused because the total the window shows of the level could not take the
    // amount (mensagem is then "Valor Inválido."): the amount's fault, not the row's.
    bool foraDoLimite = false;
};

// Texts of the refusals that are this writer's own.
inline const QString MsgBimestreFechado =
    QStringLiteral("Não é possível alterar ou excluir dados de um bimestre fechado.");
inline const QString MsgRegistroInexistente =
    QStringLiteral("O registro não existe mais no banco de dados.");
inline const QString MsgPaiInexistente =
    QStringLiteral("O registro ao qual este lançamento pertence não existe.");
inline const QString MsgAnulacaoDeixaEmpenhoMenor =
    QStringLiteral("Não é possível anular esse valor. O valor liquidado do empenho ficaria "
                   "maior que o seu valor atual.");
inline const QString MsgAnulacaoDeixaLiquidacaoMenor =
    QStringLiteral("Não é possível anular esse valor. Os pagamentos da liquidação ficariam "
                   "maiores que o valor liquidado.");

// What still hangs on a row (its annulments, payments or liquidations), as the
// refusal of its delete; empty when nothing.
QString Pendencias(const Banco& b, Nivel nivel, qint64 chave);

class Razao;

class Cadeia
{
public:
    // Works on the session's body database, in its open period; whether the body is
    // kept as a company is read when a check needs it, a failure of that reading told
    // to `falha` (RetornaOrgaoSas of shell/DadosOrgao.h) and taken as no. A Cadeia of a
    // long run of inserts is given the run's ledger (`razao`, RazaoAnexo14.h): it
    // judges each insert on it, with the same checks and texts, and keeps the ledger
    // up with what it writes; its updates and deletes go to the tables and make the
    // ledger read them again. Without a transaction of the caller's around the run,
    // each insert is still all or nothing (one statement).
    // An import's Cadeia (`importada`) stores an amount of zero as the file gives
    // it; a typed entry must be above zero.
    Cadeia(const Sessao& sessao, FalhaRotina falha, Razao* razao = nullptr, bool importada = false);

    // A database failure reaches the caller (ErroBanco) with nothing written.
    Resultado insere(const Empenho& e);
    Resultado atualiza(const Empenho& e);
    Resultado insere(const Liquidacao& l);
    Resultado atualiza(const Liquidacao& l);
    Resultado insere(const Pagamento& p);
    Resultado atualiza(const Pagamento& p);
    Resultado insere(Nivel nivel, const Anulacao& a);
    Resultado atualiza(Nivel nivel, const Anulacao& a);
    Resultado exclui(Nivel nivel, qint64 id);

private:
    Razao* razao() const;
    // The refusal of an amount, empty when it may be stored.
    QString recusaValor(const Moeda& valor) const;
    Sessao m_sessao;
    FalhaRotina m_falha;
    Razao* m_razao = nullptr;
    bool m_importada = false;
};

} // namespace Anexo14
