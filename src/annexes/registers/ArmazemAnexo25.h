#pragma once

#include "annexes/frames/ValoresRegistro.h"
#include "platform/Moeda.h"

#include <QDate>
#include <QString>
#include <optional>

// Annex 25, advances of funds: the store of the advances and of their accountings
// (tables as annexes/registers/descricao/DescricaoAnexo25.h names them).
//
// Each routine runs one statement on the body database with one typed row, shows
// the error box with its own text on failure and answers whether it ran. The
// inserts take the new id (ProximoCodigo) and the open period themselves. An update
// or delete whose id matches no row changes nothing and answers true. The window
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

bool InsereConcessao(const ConcessaoAnexo25& concessao);
// NumeroProcesso and the period stay as inserted.
bool AtualizaConcessao(qint64 idMovimento, const ConcessaoAnexo25& concessao);
// Refused, with the notice AvisoPrestacoesConcessao, while accountings of any period
// point at the advance: they would be left without it.
bool ExcluiConcessao(const QString& idMovimento);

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

bool InserePrestacaoContas(const PrestacaoContasAnexo25& prestacao);
// The advance, the period and the process number stay as inserted.
bool AtualizaPrestacaoContas(qint64 idPrestacao, const PrestacaoContasAnexo25& prestacao);
bool ExcluiPrestacaoContas(const QString& idPrestacao);

inline const QString AvisoPrestacoesConcessao =
    QStringLiteral("Existem Prestações de Contas Referentes ao Registro.");
