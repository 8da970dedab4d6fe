/*
 * Probes for a single row, so a null answer or a database error means no.
 */
#include "VerificaCadastros.h"

#include "platform/Banco.h"

bool ExisteCadastroPessoas(const Banco& banco)
{
    try {
        return !banco.escalar(QStringLiteral("SELECT 1 FROM Pessoa LIMIT 1")).isNull();
    } catch (const std::exception&) {
        return false;
    }
}
