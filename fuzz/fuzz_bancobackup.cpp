// The database a backup unpacks to, as the restore checks it before anything is replaced:
// its integrity, its settings, periods and bodies tables, its year and body.
#include "Ambiente.h"
#include "tools/Backup.h"

#include <QFile>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    static AmbienteFuzz ambiente(true);
    const QString caminho =
        ambiente.escreve(QStringLiteral("PMTESTE/VaduRestauracao.tmp"), dados, tamanho);
    Backup::DadosBackup lidos;
    (void)Backup::VerificaBancoRestaurado(caminho, ambiente.sessao().codigoOrgao, &lidos);
    QFile::remove(caminho);
    ambiente.esqueceCaixas();
    return 0;
}
