#pragma once

#include "ListaOrgaos.h"
#include "platform/Banco.h"
#include "platform/Erro.h"

#include <QString>
#include <QStringList>
#include <optional>

// The bodies set up on this machine: OrgaosCad of the bodies list data.mdb,
// one row per body (Codigo_Lrf, the body code; Pasta_Dados, its data folder),
// shown by the published names of Orgaos.

struct OrgaoCadastrado
{
    QString CodigoLrf;  // as stored
    QString PastaDados; // as stored
};

// A code that may not become a folder; the body is not set up.
class ErroNomePasta : public Erro
{
public:
    using Erro::Erro;
};

namespace OrgaosCadastrados {

// The path or file access error of the folder creation (the folder exists).
inline constexpr long ErroAcessoPasta = 75;

// Trimmed names of the set-up bodies that the published list has, by Orgaos.codigo.
QStringList NomesCadastrados(const Banco& data);
// The published body of a code (trimmed) or of a name (trimmed on both sides);
// the first that the database returns.
std::optional<OrgaoPublicado> PublicadoPorCodigo(const Banco& data, const QString& codigo);
std::optional<OrgaoPublicado> PublicadoPorNome(const Banco& data, const QString& nome);
// The OrgaosCad row of the body shown under that name, if it is set up.
std::optional<OrgaoCadastrado> CadastradoPorNome(const Banco& data, const QString& nome);

// The first steps of setting up the body shown under that name: its data
// folder under the program folder, its OrgaosCad row once the folder exists,
// and the copy of the template folder into it. Answers the folder name. A code
// that fails ListaOrgaos::NomePastaValido throws ErroNomePasta before anything
// is written; an existing folder throws Erro number 75 after the row was
// inserted (the body then stays on that folder); a folder that cannot be made
// throws Erro number 75 with no row written. Other failures throw Erro.
QString PreparaNovoOrgao(const Banco& data, const QString& nome);

// Makes the body current in the run state (PastaDados, CaminhoDados, CodigoOrgao).
void TornaAtual(const OrgaoCadastrado& orgao);

} // namespace OrgaosCadastrados
