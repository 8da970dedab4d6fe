#pragma once

#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Moeda.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

struct Sessao;

// What the Annex 14 window lists: the commitments of a period (read a page at a
// time, so that a year of them never sits in memory at once), the children of one
// parent on each lower level, and the value lists of the grids. Each list's fields
// come in the order of its grid's columns. Nothing here writes: the chain's one
// writer is Anexo14::Cadeia.
namespace Anexo14 {

// Which commitments the first tab lists: those of the period, or with
// `anteriores` every period up to it.
struct FiltroEmpenhos
{
    Bimestre periodo;
    bool anteriores = false;
};

// The commitments list: its statement with the bound values, in the list's
// order (period descending, then note descending as text). `limite` < 0: every
// row from `deslocamento` on.
struct ComandoLista
{
    QString sql;
    QVariantList parametros;
};
// `esfera` is the body's sphere ("M", "E"): it picks the resource column shown.
ComandoLista ComandoEmpenhos(const QString& esfera, const FiltroEmpenhos& filtro, int deslocamento,
                             int limite);
Consulta PaginaEmpenhos(const Sessao& s, const FiltroEmpenhos& filtro, int deslocamento,
                        int limite);
qint64 ContaEmpenhos(const Banco& b, const FiltroEmpenhos& filtro);
// Every commitment of the table, of any period.
qint64 QuantidadeEmpenhos(const Banco& b);
// The committed total of the list: the current value (value less annulments plus
// reinforcements) of every listed commitment that is not itself a reinforcement.
Moeda TotalEmpenhado(const Banco& b, const FiltroEmpenhos& filtro);
// The commitment by id in the list's columns (no row when it does not exist).
Consulta EmpenhoPorId(const Sessao& s, qint64 id);

// The children of one parent, in their grids' column order.
Consulta Liquidacoes(const Banco& b, qint64 idEmpenho);
Consulta Pagamentos(const Banco& b, qint64 idLiquidacao);
// Company mode: every payment of the period (each on its placeholder liquidation).
Consulta PagamentosEmpresa(const Banco& b, const Bimestre& periodo);
Consulta AnulacoesEmpenho(const Banco& b, qint64 idEmpenho);
Consulta AnulacoesLiquidacao(const Banco& b, qint64 idLiquidacao);
Consulta AnulacoesPagamento(const Banco& b, qint64 idPagamento);

// Count and total of what a lower tab shows (the summed amount column is the
// one given, from 0).
struct Resumo
{
    int quantidade = 0;
    Moeda total;
};
Resumo ResumoDe(const Consulta& c, int colunaValor);

// Value-list entries: stored value and text shown.
struct Opcao
{
    QVariant valor;
    QString texto;
};
QList<Opcao> TiposProcedimento(const Banco& b);
QList<Opcao> TiposEmpenho(const Banco& b);
QList<Opcao> RecursosVinculados(const Banco& b); // "id - descricao"
QList<Opcao> TiposDocumentoFiscal(const Banco& b);
QList<Opcao> Retencoes(const Banco& b); // "descricao (codigo)", by code
QList<Opcao> TiposDocumentoPagamento();

// The strip of the commitment whose children are shown.
struct CabecalhoEmpenho
{
    QString processo;
    QString nota;
    QString institucional;
    QString funcional;
    QString programatica;
    QString natureza;
};
CabecalhoEmpenho CabecalhoDoEmpenho(const Sessao& s, qint64 idEmpenho);
struct CabecalhoLiquidacao
{
    CabecalhoEmpenho empenho;
    QString processoPagamento;
    QString documentoLiquidacao;
};
CabecalhoLiquidacao CabecalhoDaLiquidacao(const Sessao& s, qint64 idLiquidacao);
// The liquidation a payment belongs to (0 when there is no such payment).
qint64 LiquidacaoDoPagamento(const Banco& b, qint64 idPagamento);
// The strip of the payment whose annulments are shown: its liquidation and
// commitment, and its document (the type as the payments grid names it).
struct CabecalhoPagamento
{
    CabecalhoLiquidacao liquidacao;
    QString tipoDocumento;
    QString numeroDocumento;
    QDate dataDocumento;
};
CabecalhoPagamento CabecalhoDoPagamento(const Sessao& s, qint64 idPagamento);

// The commitment lookup: commitments up to the period, by note, creditor text and
// value. A creditor text keeps those of the first person whose name holds it (none
// when no name does); a note keeps that exact note.
Consulta ConsultaLocalizaEmpenho(const Banco& b, const Bimestre& periodo, const QString& credor,
                                 const QString& nota);

// What the six tables of the chain hold, in short: two readings differ when rows
// were added or removed in between, by anyone (an import). An import replaces a
// period's rows, and the database never gives a row's id twice, so the counters
// move even when as many rows come as went. Cheap on a year of rows: the window
// reads it again after every row it writes.
QString AssinaturaCadeia(const Banco& banco);

} // namespace Anexo14
