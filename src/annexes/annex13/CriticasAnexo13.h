#pragma once

#include "platform/Banco.h"
#include "store/CriticasRegistros.h"

#include <QString>
#include <QStringList>

// Record checks of the Annex 13 registers (store/CriticasRegistros.h says how they answer);
// an error of a check's own is told to `falha`, which shows its box.

// Amendment rows: only the action code is judged.
QString ValidaLicitacaoAnexo13(const QString& acao, const FalhaCritica& falha,
                               const QStringList& valores = {});
// Contract rows. For "I" and "A" the answer names only the last failing field; for
// "E" it refuses while amendments point at the contract. `outro` is not judged.
QString ValidaContratoAnexo13(const Banco& banco, const FalhaCritica& falha, const QString& acao,
                              const QString& numeroProcessoDespesa,
                              const QString& numeroReciboAnexo38, const QString& numeroContrato,
                              const QString& valorContrato, const QString& inicioVigencia,
                              const QString& terminoVigencia, const QString& dataAssinatura,
                              const QString& dataPublicacao, const QString& idContrato,
                              const QString& outro = {});
