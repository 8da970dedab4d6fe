/*
 * Looks bodies up in the published table Orgaos and in the set-up table OrgaosCad, which match on
 * sigla_lrf = Codigo_Lrf, and sets up or selects one of them. The name is the key on screen: the
 * queries by name trim both sides, so a trimmed name from NomesCadastrados finds its row again.
 * CriaNovoOrgao goes from the name to the published row, then to a checked folder name, and leaves
 * the building to Orgaos::MontaOrgao. TornaAtual changes session fields only and opens no
 * database.
 */
#include "OrgaosCadastrados.h"

#include "platform/Arquivos.h"
#include "platform/Banco.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"

namespace {

// Needs a query already tested for eof that selects these three columns by name. Esfera and
// NaturezaOrgao stay empty, as neither caller selects them.
OrgaoPublicado publicado(const Consulta& c)
{
    OrgaoPublicado o;
    o.SiglaLrf = c.texto(QStringLiteral("sigla_lrf"));
    o.Codigo = c.texto(QStringLiteral("codigo"));
    o.Nome = c.texto(QStringLiteral("nome"));
    return o;
}

} // namespace

namespace OrgaosCadastrados {

QStringList NomesCadastrados(const Banco& data)
{
    QStringList nomes;
    // The inner join leaves out a set-up body whose code the published list no longer has.
    for (Consulta c = data.consulta(
             QStringLiteral("SELECT trim(Orgaos.nome) FROM Orgaos INNER JOIN OrgaosCad "
                            "ON Orgaos.sigla_lrf = OrgaosCad.Codigo_Lrf ORDER BY Orgaos.codigo"));
         !c.eof(); c.proximo())
        nomes << c.texto(0);
    return nomes;
}

std::optional<OrgaoPublicado> PublicadoPorCodigo(const Banco& data, const QString& codigo)
{
    // Only the parameter is trimmed; the stored codigo is compared as it stands.
    const Consulta c =
        data.consulta(QStringLiteral("SELECT sigla_lrf, codigo, nome FROM Orgaos WHERE codigo = ? "
                                     "ORDER BY rowid LIMIT 1"),
                      {codigo.trimmed()});
    if (c.eof()) return std::nullopt;
    return publicado(c);
}

std::optional<OrgaoPublicado> PublicadoPorNome(const Banco& data, const QString& nome)
{
    const Consulta c = data.consulta(
        QStringLiteral("SELECT sigla_lrf, codigo, nome FROM Orgaos WHERE trim(nome) = ? "
                       "ORDER BY rowid LIMIT 1"),
        {nome.trimmed()});
    if (c.eof()) return std::nullopt;
    return publicado(c);
}

std::optional<OrgaoCadastrado> CadastradoPorNome(const Banco& data, const QString& nome)
{
    // The join acts before the LIMIT, so among published rows sharing a name the first one that is
    // set up is taken.
    const Consulta c = data.consulta(
        QStringLiteral("SELECT OrgaosCad.Codigo_Lrf, OrgaosCad.Pasta_Dados FROM OrgaosCad "
                       "INNER JOIN Orgaos ON OrgaosCad.Codigo_Lrf = Orgaos.sigla_lrf "
                       "WHERE trim(Orgaos.nome) = ? ORDER BY Orgaos.rowid LIMIT 1"),
        {nome.trimmed()});
    if (c.eof()) return std::nullopt;
    return OrgaoCadastrado{c.texto(0), c.texto(1)};
}

Orgaos::ResultadoMontagem CriaNovoOrgao(const Banco& data, const QString& nome,
                                        const Orgaos::AvisosCriacao& avisos,
                                        MontagemOrgao::Situacao* encontrada)
{
    const std::optional<OrgaoPublicado> o = PublicadoPorNome(data, nome);
    if (!o)
        throw Erro(QStringLiteral("VADU"), 0,
                   QStringLiteral("O órgão %1 não está na lista de órgãos publicada.")
                       .arg(nome.trimmed()));
    // Two codes are in play: Codigo, trimmed, names the folder, while SiglaLrf identifies the body
    // in OrgaosCad.
    const QString pasta = o->Codigo.trimmed();
    if (!ListaOrgaos::NomePastaValido(pasta))
        throw ErroNomePasta(
            QStringLiteral("VADU"), 0,
            ListaOrgaos::TextoNomePastaInvalido(o->Codigo) +
                QStringLiteral(" O órgão %1 não foi configurado.").arg(nome.trimmed()));
    // A second test, on the path instead of the name: the folder must lie inside the program
    // folder.
    if (!Arquivos::DentroDe(CaminhoPrograma(pasta), CaminhoPrograma()))
        throw ErroNomePasta(QStringLiteral("VADU"), 0, ListaOrgaos::TextoNomePastaInvalido(pasta));
    Orgaos::NovoOrgao novo;
    novo.codigo = o->SiglaLrf;
    novo.pastaDados = pasta;
    // The lambda holds `o` by reference, so it may run only while this function is active, that
    // is, during the MontaOrgao call.
    novo.completa = [&](const QString& banco) {
        Banco b = Banco::abre(banco);
        Orgaos::ConfiguracaoInicial(b, o->SiglaLrf);
        b.fecha();
        return true;
    };
    return Orgaos::MontaOrgao(data, novo, avisos, encontrada);
}

bool Inteiro(const OrgaoCadastrado& orgao)
{
    return MontagemOrgao::SituacaoDoBanco(
               CaminhoPrograma(orgao.PastaDados.trimmed() + QLatin1Char('/') + NomeBancoPadrao)) ==
           MontagemOrgao::Situacao::Inteiro;
}

void TornaAtual(Sessao& sessao, const OrgaoCadastrado& orgao)
{
    // The folder is kept as stored but the path uses it trimmed: "123 " gives the path "/123/".
    sessao.pastaDados = orgao.PastaDados;
    sessao.caminhoDados = QLatin1Char('/') + orgao.PastaDados.trimmed() + QLatin1Char('/');
    sessao.codigoOrgao = orgao.CodigoLrf;
}

} // namespace OrgaosCadastrados
