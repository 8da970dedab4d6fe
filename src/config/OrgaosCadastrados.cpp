#include "OrgaosCadastrados.h"

#include "platform/Arquivos.h"
#include "shell/Estado.h"

#include <QDir>
#include <QFileInfo>

namespace {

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
    for (Consulta c = data.consulta(
             QStringLiteral("SELECT trim(Orgaos.nome) FROM Orgaos INNER JOIN OrgaosCad "
                            "ON Orgaos.sigla_lrf = OrgaosCad.Codigo_Lrf ORDER BY Orgaos.codigo"));
         !c.eof(); c.proximo())
        nomes << c.texto(0);
    return nomes;
}

std::optional<OrgaoPublicado> PublicadoPorCodigo(const Banco& data, const QString& codigo)
{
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
    const Consulta c = data.consulta(
        QStringLiteral("SELECT OrgaosCad.Codigo_Lrf, OrgaosCad.Pasta_Dados FROM OrgaosCad "
                       "INNER JOIN Orgaos ON OrgaosCad.Codigo_Lrf = Orgaos.sigla_lrf "
                       "WHERE trim(Orgaos.nome) = ? ORDER BY Orgaos.rowid LIMIT 1"),
        {nome.trimmed()});
    if (c.eof()) return std::nullopt;
    return OrgaoCadastrado{c.texto(0), c.texto(1)};
}

QString PreparaNovoOrgao(const Banco& data, const QString& nome)
{
    const std::optional<OrgaoPublicado> o = PublicadoPorNome(data, nome);
    if (!o)
        throw Erro(QStringLiteral("VADU"), 0,
                   QStringLiteral("O órgão %1 não está na lista de órgãos publicada.")
                       .arg(nome.trimmed()));
    const QString pasta = o->Codigo.trimmed();
    if (!ListaOrgaos::NomePastaValido(pasta))
        throw ErroNomePasta(
            QStringLiteral("VADU"), 0,
            ListaOrgaos::TextoNomePastaInvalido(o->Codigo) +
                QStringLiteral(" O órgão %1 não foi configurado.").arg(nome.trimmed()));
    const QString caminho = CaminhoPrograma(pasta);
    if (!Arquivos::DentroDe(caminho, Estado().PastaPrograma))
        throw ErroNomePasta(QStringLiteral("VADU"), 0, ListaOrgaos::TextoNomePastaInvalido(pasta));

    const auto registra = [&] {
        data.executa(
            QStringLiteral("INSERT INTO OrgaosCad (Codigo_Lrf, Pasta_Dados) VALUES (?, ?)"),
            {o->SiglaLrf, pasta});
    };
    const Erro erroAcesso(QStringLiteral("VADU"), ErroAcessoPasta,
                          QStringLiteral("Erro de acesso à arquivo ou pasta."));
    // A folder already there takes the body as it is; otherwise the row is
    // written only once its folder exists, so that it never points at nothing.
    if (QFileInfo(caminho).isDir()) {
        registra();
        throw erroAcesso;
    }
    if (QFileInfo::exists(caminho) || !QDir().mkdir(caminho)) throw erroAcesso;
    try {
        registra();
    } catch (...) {
        QDir().rmdir(caminho);
        throw;
    }
    // The creation reports whatever the copy left missing.
    Arquivos::CopiaPasta(CaminhoPrograma(QStringLiteral("data")), caminho);
    return pasta;
}

void TornaAtual(const OrgaoCadastrado& orgao)
{
    EstadoExecucao& e = Estado();
    e.PastaDados = orgao.PastaDados;
    e.CaminhoDados = QLatin1Char('/') + orgao.PastaDados.trimmed() + QLatin1Char('/');
    e.CodigoOrgao = orgao.CodigoLrf;
}

} // namespace OrgaosCadastrados
