#pragma once

#include "platform/Moeda.h"

#include <QDate>
#include <QString>
#include <optional>

// Annex 21, voluntary transfers: the store of the agreements (tabAnexo21Movimento),
// their amendments (tabAnexo21Aditivos) and their execution (tabAnexo21Execucao).
//
// Each routine runs one statement on the body database. The agreements come as a
// typed row (Convenio); amendments and executions still come as the row's texts as
// the grids show them (dates "dd/mm/yyyy", amounts "#,##0.00" with the decimal comma),
// shows the error box with its own text on failure and answers whether it ran. The
// inserts take the new id (ProximoCodigo) and the open period themselves; a caller
// that needs the id reads ProximoCodigo minus one right after. A blank required
// amount or date is stored empty; one that is not an amount or a date refuses the
// row. An update or delete whose id matches no row changes nothing and answers true.
// The window shows the hourglass around them.

// One agreement, typed as the window's grid reads it: an invalid date is a date
// not given (stored empty). The first source's amount may be empty; the other two
// are 0 when not given.
struct Convenio
{
    QString numeroProcesso{};
    QString cnpjRecebedor{};
    QString nomeRecebedor{};
    QString objeto{};
    QString fonteRecurso01{};
    std::optional<Moeda> valorFonte01{};
    QString fonteRecurso02{};
    Moeda valorFonte02{};
    QString fonteRecurso03{};
    Moeda valorFonte03{};
    QDate inicioVigencia{};
    QDate terminoVigencia{};
    QDate dataAssinatura{};
    QDate dataPublicacao{};
};

bool InsereConvenio(const Convenio& convenio);
// NumeroProcesso and the period stay as inserted.
bool AtualizaConvenio(qint64 idMovimento, const Convenio& convenio);
// Refused, with the notice naming them, while amendments or executions of any
// period point at the agreement: they would be left without it.
bool ExcluiConvenio(const QString& idMovimento);

bool InsereAditivoConvenio(const QString& idMovimento, const QString& numeroTermo,
                           const QString& objetivo, const QString& valorAditivo,
                           const QString& inicioVigencia, const QString& terminoVigencia,
                           const QString& dataAssinatura, const QString& dataPublicacao);
// NumeroTermo, the period and the agreement stay as inserted.
bool AtualizaAditivoConvenio(const QString& idAditivo, const QString& objetivo,
                             const QString& valorAditivo, const QString& inicioVigencia,
                             const QString& terminoVigencia, const QString& dataAssinatura,
                             const QString& dataPublicacao);
bool ExcluiAditivoConvenio(const QString& idAditivo);

// ValoRepasse and RecApliFinanceira are stored as 0 when not numbers; DataRecSaldo
// and DataPrestContas empty when not dates.
bool InsereExecucaoConvenio(const QString& idMovimento, const QString& codigoContaEspecifica,
                            const QString& dataEntregaRecurso, const QString& valoRepasse,
                            const QString& recApliFinanceira, const QString& valorExecutado,
                            const QString& dataRecSaldo, const QString& dataPrestContas);
// The period and the agreement stay as inserted.
bool AtualizaExecucaoConvenio(const QString& idExecucao, const QString& codigoContaEspecifica,
                              const QString& dataEntregaRecurso, const QString& valoRepasse,
                              const QString& recApliFinanceira, const QString& valorExecutado,
                              const QString& dataRecSaldo, const QString& dataPrestContas);
bool ExcluiExecucaoConvenio(const QString& idExecucao);

// The notice of a refused agreement delete.
inline const QString AvisoAditivosConvenio =
    QStringLiteral("*Existem Aditivos referentes ao registro.") + QChar(13);
inline const QString AvisoExecucoesConvenio =
    QStringLiteral("*Existem Execuções referentes ao registro.") + QChar(13);
