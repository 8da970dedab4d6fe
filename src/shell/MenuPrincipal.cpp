/*
 * Builds the text of the layouts entry from the vadu.ini setting and queries the body's row.
 * TextoLayouts takes an empty answer from EnderecoLayouts as the sign that no site is configured.
 */
#include "MenuPrincipal.h"

#include "platform/Registro.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"

namespace MenuPrincipal {

QString EnderecoLayouts()
{
    QString site = Registro(CaminhoPrograma(QStringLiteral("vadu.ini")))
                       .texto(QStringLiteral("Tribunal/Site"))
                       .trimmed();
    // All trailing slashes go, so the path below joins with exactly one; a setting made of slashes
    // alone ends up empty and counts as not configured.
    while (site.endsWith('/'))
        site.chop(1);
    if (site.isEmpty()) return {};
    const QString ano = QString::number(AnoExercicio);
    return site + QStringLiteral("/2009/index.asp?link=vadu") + ano +
           QStringLiteral("&desc=vadu%20") + ano;
}

QString TextoLayouts()
{
    const QString endereco = EnderecoLayouts();
    if (endereco.isEmpty())
        return QStringLiteral("Os layouts de importação estão no site do ZEL, cujo endereço não "
                              "está configurado nesta instalação (\"Tribunal/Site\" no arquivo "
                              "vadu.ini).");
    return QStringLiteral("Os layouts de importação estão disponíveis no site do ZEL - ") +
           endereco;
}

void LeOrgao(const Sessao& sessao)
{
    // The result is dropped, so a missing row passes unnoticed.
    sessao.banco.consulta(QStringLiteral("SELECT * FROM tabOrgaos WHERE codigo = ?"),
                          {sessao.codigoOrgao});
}

} // namespace MenuPrincipal
