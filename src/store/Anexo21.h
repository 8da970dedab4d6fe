#pragma once

#include <QString>

// Annex 21, voluntary transfers: the store of the agreements (tabAnexo21Movimento),
// their amendments (tabAnexo21Aditivos) and their execution (tabAnexo21Execucao).
//
// Each routine runs one statement on the body database with the row's texts as the
// grids show them (dates "dd/mm/yyyy", amounts "#,##0.00" with the decimal comma),
// shows the error box with its own text on failure and answers whether it ran. The
// inserts take the new id (ProximoCodigo) and the open period themselves; a caller
// that needs the id reads ProximoCodigo minus one right after. A blank required
// amount or date is stored empty; one that is not an amount or a date refuses the
// row. An update or delete whose id matches no row changes nothing and answers true.
// The window shows the hourglass around them.

// ValorFonte02 and ValorFonte03 are stored as 0 when not numbers; DataAssinatura and
// DataPublicacao empty when not dates.
bool InsereConvenio(const QString& numeroProcesso, const QString& cnpjRecebedor,
                    const QString& nomeRecebedor, const QString& objeto,
                    const QString& fonteRecurso01, const QString& valorFonte01,
                    const QString& fonteRecurso02, const QString& valorFonte02,
                    const QString& fonteRecurso03, const QString& valorFonte03,
                    const QString& inicioVigencia, const QString& terminoVigencia,
                    const QString& dataAssinatura, const QString& dataPublicacao);
// NumeroProcesso and the period stay as inserted.
bool AtualizaConvenio(const QString& idMovimento, const QString& cnpjRecebedor,
                      const QString& nomeRecebedor, const QString& objeto,
                      const QString& fonteRecurso01, const QString& valorFonte01,
                      const QString& fonteRecurso02, const QString& valorFonte02,
                      const QString& fonteRecurso03, const QString& valorFonte03,
                      const QString& inicioVigencia, const QString& terminoVigencia,
                      const QString& dataAssinatura, const QString& dataPublicacao);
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
