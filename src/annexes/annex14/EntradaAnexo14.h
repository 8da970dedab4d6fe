#pragma once

#include "CadeiaAnexo14.h"

#include <QDate>
#include <QString>

struct Sessao;

// The commitment typed into the first tab, as the grid hands it over (codes as
// shown, amounts and dates already read), its row check and its translation into
// the writer's row. Nothing here writes.
namespace Anexo14 {

struct LinhaEmpenho
{
    qint64 id = 0; // 0 for a new row
    QString bimestre;
    QString processo;
    qint64 tipoProcedimento = 0;
    QString recibo;
    QDate dataProcedimento;
    QString nota;
    qint64 tipoEmpenho = 0;
    QDate dataEmpenho;
    bool temValor = false;
    Moeda valor;
    QString credor;
    QString institucional, funcional, programatica, natureza, fonte;
    QString ordenador;
    qint64 recursoVinculado = 0;
    QString justificativa;
    qint64 idCredor = 0, idOrdenador = 0;
};

inline constexpr qint64 TipoReforco = 4;

// Why a row is refused, and how it is told: a warning box (blank cells, the
// Annex 38 receipt) or the notice of the checks.
struct Recusa
{
    QString texto;
    bool aviso = false;
    // The unfolding was not found (or is not the element's): the window keeps the
    // nature's first six characters, so that only the unfolding is typed again.
    bool cortaNatureza = false;
    bool recusada() const { return !texto.isEmpty(); }
};

inline const QString MsgValoresEmBranco =
    QStringLiteral("Valores em branco não podem ser inseridos na tabela.");
inline const QString MsgReciboAnexo38 =
    QStringLiteral("Número do Recibo do Anexo 38 deve ser informado para datas de empenho a partir "
                   "do dia 08/08/2016.");
inline const QString MsgEmpenhoExistente = QStringLiteral("Número de Empenho Existente no Ano.");
inline const QString MsgEmpenhoRepetido =
    QStringLiteral("Já existe um empenho único com estes parâmetros");
inline const QDate DataCorteRecibo = QDate(2016, 8, 8);

// The row check: blank cells and the receipt rule; then the codes resolved into
// `saida` (ids of the body's tables) with the message of the first not found; for a
// new row also the record check and the repeat of another commitment.
Recusa CriticaEmpenho(const Sessao& s, const LinhaEmpenho& linha, Empenho& saida);

// The row checks of the liquidations and payments tabs, before the writer (which
// holds the limits). `dados` tells the person cells and amounts that were given.
struct DadosLiquidacao
{
    bool temValorFaturado = false;
    bool temValor = false;
};
Recusa CriticaLiquidacao(const Banco& b, const Liquidacao& l, bool nova,
                         const DadosLiquidacao& dados);

struct DadosPagamento
{
    bool temTipoDocumento = false;
    bool temValor = false;
    // The principal payment names its Annex 26 account when the account lookup
    // can give one.
    bool exigeConta = true;
};
Recusa CriticaPagamento(const Pagamento& p, const DadosPagamento& dados);

inline const QString MsgCamposLiquidacao =
    QStringLiteral("Existem campos em branco na aba de Liquidações");
inline const QString MsgTipoDocumentoFiscal = QStringLiteral(
    "Tipo do Documento Fiscal deve ser informado para datas de empenho a partir do dia "
    "08/08/2016.");
inline const QString MsgLiquidacaoRepetida =
    QStringLiteral(" Liquidacao única já cadastrada com esse numero de documento.");

// What a cell edit of the lower tabs leads to: a notice (empty: the value stands)
// and what becomes of the cell.
struct AvisoCelula
{
    enum class Celula { Fica, Esvazia, Zera, Volta }; // Volta: back to its former value
    QString texto;
    Celula celula = Celula::Fica;
    bool recusado() const { return !texto.isEmpty(); }
};

// The fiscal document types without a key: their key is 44 zeros.
bool TipoSemChave(qint64 tipoDocumentoFiscal);
inline const QString ChaveZerada = QString(44, QLatin1Char('0'));

// A new payment's date and amount as they are typed. The amount must be above
// zero and, outside company mode and for all but a deduction, within what is
// left to pay of the liquidation (its value net of annulments, less what is paid).
AvisoCelula CriticaDataPagamento(const QDate& data);
AvisoCelula CriticaValorPagamento(const Banco& b, Moeda valor, qint64 idLiquidacao, qint64 retencao,
                                  bool empresa);

// Whether the liquidation has paid more than its value net of annulments (rows
// stored before the limits held, or brought by an import): the payments tab says
// so when it shows them.
bool PagamentosExcedemLiquidado(const Banco& b, qint64 idLiquidacao);
inline const QString MsgPagamentosExcedem = QStringLiteral(
    "Somatório de Pagamentos maior que o valor liquidado. Verificar preenchimento de dados.");

// A new annulment's note and amount as they are typed, against the row annulled
// (`idPai`, of the level's parent) and the annulled total the tab shows.
AvisoCelula CriticaNotaAnulacao(const Banco& b, Nivel nivel, qint64 idPai, const QString& nota);
AvisoCelula CriticaValorAnulacao(const Banco& b, Nivel nivel, qint64 idPai, Moeda valor,
                                 Moeda anulado);
// The annulment row check (blank cells, a chosen parent, the date, the amount).
struct DadosAnulacao
{
    bool temValor = false;
    bool temData = false;
    bool empresa = false;
};
Recusa CriticaAnulacao(Nivel nivel, const Anulacao& a, const DadosAnulacao& dados);

inline const QString MsgValoresNegativos =
    QStringLiteral("Não é possível entrar valores negativos.");

// Company mode: a payment on a placeholder liquidation of its own (process number
// `processo`), in one transaction. The placeholders carry the payment's value so
// that the chain's limits hold; a refusal of the writer leaves nothing behind. The
// chain's writer tells `falha` when the company flag cannot be read (Cadeia).
Resultado InserePagamentoEmpresa(const Sessao& s, Pagamento p, const QString& processo,
                                 const FalhaRotina& falha);
// The same for a change of the payment and for its delete (which takes its
// placeholder liquidation with it).
Resultado AtualizaPagamentoEmpresa(const Sessao& s, const Pagamento& p, const FalhaRotina& falha);
Resultado ExcluiPagamentoEmpresa(const Sessao& s, qint64 idPagamento, const FalhaRotina& falha);

// Whether any commitment of the year bears the note.
bool NotaExistente(const Banco& b, const QString& nota);

} // namespace Anexo14
