#pragma once

#include <QString>

// Where Annexes 15 and 16 keep their rows: the one place that names their
// tables and columns outside the schema scripts.
namespace DescricaoAnexo15 {
inline const QString Campos = QStringLiteral("tabAnexo15Campos");
inline const QString Movimento = QStringLiteral("tabAnexo15Movimento");
inline const QString Filtrados = QStringLiteral("tabAnexo15Movimento_temp");
inline const QString Entes = QStringLiteral("tabAnexo15_MovimentoConsorcioPublico");
inline const QString IdCampo = QStringLiteral("Anexo15_Campos_idAnexo15_campos");
inline const QString Liquidadas = QStringLiteral("liquidadas");
inline const QString Inscritas = QStringLiteral("inscritasRestosaPagarNP");
inline const QString Transferidos = QStringLiteral("valoresTransferidoContratoRateio");
inline const QString Pessoa = QStringLiteral("Anexo15_MovimentoConsorcioPubico_Pessoa_idPessoa");
inline const QString NomeNota = QStringLiteral("ANEXO15");
} // namespace DescricaoAnexo15

namespace DescricaoAnexo16 {
inline const QString Campos = QStringLiteral("tabAnexo16Campos");
inline const QString Movimento = QStringLiteral("tabAnexo16Movimento");
inline const QString ColunaCampo = QStringLiteral("Campo");
} // namespace DescricaoAnexo16
