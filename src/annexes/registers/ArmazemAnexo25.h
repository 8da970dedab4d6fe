#pragma once

#include "FalhaArmazem.h"
#include "annexes/frames/EscritaRegistro.h"
#include "annexes/frames/ValoresRegistro.h"
#include "platform/Moeda.h"

#include <QDate>
#include <QString>
#include <optional>

struct Sessao;

// Annex 25, advances of funds: the store of the advances and of their accountings
// (tables as annexes/registers/descricao/DescricaoAnexo25.h names them).
//
// Each routine runs one statement on the database it is handed with one typed row;
// on failure it throws FalhaArmazem with the error box of its own text, which the
// window shows. The inserts take the new id (the table's largest plus one) and the
// session's period themselves. An update or delete whose id matches no row changes
// nothing. The window
// shows the hourglass around them. An invalid date or a missing amount is stored empty.
// A row as listed (Anexo25.h) also carries its id and the period it was typed in,
// which the writes leave alone.

struct ConcessaoAnexo25
{
    QString numeroProcesso{};
    QString orgaoBeneficiado{};
    QString objetoSolicitacao{};
    QString fundamentoLegal{};
    QString nome{};
    QString cpf{};
    QString matricula{};
    QString funcao{};
    DataRegistro dataConcessao{};
    QString numeroEmpenho{};
    std::optional<Moeda> valorSuprimento{};
    qint64 idMovimento = 0;
    QString bimReferencia{};
    // The legal basis as listed, with its description ("01-Lei"); never written.
    QString textoFundamento{};
};

void InsereConcessao(const Sessao& sessao, const ConcessaoAnexo25& concessao);
// NumeroProcesso and the period stay as inserted.
void AtualizaConcessao(const Banco& banco, qint64 idMovimento, const ConcessaoAnexo25& concessao);
// Refused, with the notice AvisoPrestacoesConcessao, while accountings of any period
// point at the advance: they would be left without it.
void ExcluiConcessao(const Banco& banco, const QString& idMovimento);

// An accounting of an advance. The advance's id (from 1) and the term in days
// (dataprazo) are required: without them the row is refused.
struct PrestacaoContasAnexo25
{
    qint64 idMovimento = 0;
    QString numeroProcesso{};
    DataRegistro dataEntrega{};
    std::optional<qint64> dataprazo{};
    std::optional<Moeda> valor{};
    std::optional<Moeda> saldoNaoAplicado{};
    DataRegistro dataRecolhimento{};
    DataRegistro dataPrestacao{};
    qint64 idPrestacao = 0;
    QString bimReferencia{};
};

void InserePrestacaoContas(const Sessao& sessao, const PrestacaoContasAnexo25& prestacao);
// The advance, the period and the process number stay as inserted.
void AtualizaPrestacaoContas(const Banco& banco, qint64 idPrestacao,
                             const PrestacaoContasAnexo25& prestacao);
void ExcluiPrestacaoContas(const Banco& banco, const QString& idPrestacao);

inline const QString AvisoPrestacoesConcessao =
    QStringLiteral("Existem Prestações de Contas Referentes ao Registro.");

// The writers of the two tables, which the window's routines above and the import
// write through: over the annex's description, or over the one given (a row
// written through one whose description and fields disagree is refused naming
// the column).
const EscritorRegistro<ConcessaoAnexo25>& EscritorConcessao();
const EscritorRegistro<PrestacaoContasAnexo25>& EscritorPrestacao();
EscritorRegistro<ConcessaoAnexo25> EscritorConcessao(const TabelaAnexo& tabela);
EscritorRegistro<PrestacaoContasAnexo25> EscritorPrestacao(const TabelaAnexo& tabela);
