#pragma once

#include <QString>

// Annex 25, advances of funds: the store of the advances (tabAnexo25Movimento) and
// of their accountings (tabAnexo25PrestacaoContas).
//
// Each routine runs one statement on the body database with the row's texts as the
// grids show them (dates "dd/mm/yyyy", amounts "#,##0.00" with the decimal comma),
// shows the error box with its own text on failure and answers whether it ran. The
// inserts take the new id (ProximoCodigo) and the open period themselves. An update
// or delete whose id matches no row changes nothing and answers true. The window
// shows the hourglass around them.

bool InsereConcessao(const QString& numeroProcesso, const QString& orgaoBeneficiado,
                     const QString& objetoSolicitacao, const QString& fundamentoLegal,
                     const QString& nome, const QString& cpf, const QString& matricula,
                     const QString& funcao, const QString& dataConcessao,
                     const QString& numeroEmpenho, const QString& valorSuprimento);
// NumeroProcesso and the period stay as inserted.
bool AtualizaConcessao(const QString& idMovimento, const QString& orgaoBeneficiado,
                       const QString& objetoSolicitacao, const QString& fundamentoLegal,
                       const QString& nome, const QString& cpf, const QString& matricula,
                       const QString& funcao, const QString& dataConcessao,
                       const QString& numeroEmpenho, const QString& valorSuprimento);
// Refused, with the notice AvisoPrestacoesConcessao, while accountings of any period
// point at the advance: they would be left without it.
bool ExcluiConcessao(const QString& idMovimento);

// The advance's id and process number come last. dataprazo (days) is a required
// whole number; dataRecolhimento and dataPrestacao are stored empty when not dates.
bool InserePrestacaoContas(const QString& dataEntrega, const QString& dataprazo,
                           const QString& valor, const QString& saldoNaoAplicado,
                           const QString& dataRecolhimento, const QString& dataPrestacao,
                           const QString& idMovimento, const QString& numeroProcesso);
// The advance, the period and the process number stay as inserted.
bool AtualizaPrestacaoContas(const QString& idPrestacao, const QString& dataEntrega,
                             const QString& dataprazo, const QString& valor,
                             const QString& saldoNaoAplicado, const QString& dataRecolhimento,
                             const QString& dataPrestacao);
bool ExcluiPrestacaoContas(const QString& idPrestacao);

inline const QString AvisoPrestacoesConcessao =
    QStringLiteral("Existem Prestações de Contas Referentes ao Registro.");
