/*
 * Holds the run's one state object and builds from it the paths under the program folder,
 * including that of the current body's database.
 */
#include "Estado.h"

#include "CaminhosPrograma.h"
#include "Programa.h"

#include <QDir>

EstadoExecucao& Estado()
{
    static EstadoExecucao e;
    return e;
}

void ReiniciaEstado()
{
    Estado().BancoData.fecha();
    Estado().BancoOrgao.fecha();
    const QString pasta = Estado().PastaPrograma;
    Estado() = EstadoExecucao{};
    Estado().PastaPrograma = pasta;
}

QString CaminhoNaPasta(const QString& pasta, const QString& relativo)
{
    if (relativo.isEmpty()) return pasta;
    QString r = relativo;
    // filePath answers an absolute path unchanged, so without this "/X/a.mdb" would leave the
    // program folder instead of landing in its X subfolder.
    while (r.startsWith('/') || r.startsWith('\\'))
        r.remove(0, 1);
    return QDir(pasta).filePath(r);
}

QString CaminhoPrograma(const QString& relativo)
{
    return CaminhoNaPasta(Estado().PastaPrograma, relativo);
}

QString CaminhoBancoOrgao()
{
    const QString nome = Estado().NomeBanco.isEmpty() ? NomeBancoPadrao : Estado().NomeBanco;
    return CaminhoPrograma(Estado().CaminhoDados + nome);
}
