#pragma once

#include "ListaOrgaos.h"
#include "platform/Banco.h"
#include "platform/Erro.h"
#include "provisioning/Orgaos.h"

#include <QString>
#include <QStringList>
#include <optional>

struct Sessao;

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

// Sets up the body shown under that name (Orgaos::MontaOrgao): its data folder
// under the program folder is its published code, trimmed; the body is built
// whole there with its settings row and first period (Orgaos::ConfiguracaoInicial)
// and listed last. A folder already there that holds a whole body is taken as it
// is (answers Completado with `encontrada` Inteiro). A code that fails
// ListaOrgaos::NomePastaValido throws ErroNomePasta before anything is written;
// a folder that cannot be made or used throws Erro number 75 with nothing
// written. Other failures throw Erro. The creation speaks through `avisos`.
Orgaos::ResultadoMontagem CriaNovoOrgao(const Banco& data, const QString& nome,
                                        const Orgaos::AvisosCriacao& avisos,
                                        MontagemOrgao::Situacao* encontrada = nullptr);
// Whether the body listed on that row has a whole database.
bool Inteiro(const OrgaoCadastrado& orgao);

// Makes the body the session's (its folder, the folder's path, its code); the
// bodies window then makes the session the run's.
void TornaAtual(Sessao& sessao, const OrgaoCadastrado& orgao);

} // namespace OrgaosCadastrados
