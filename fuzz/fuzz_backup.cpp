// A backup file as the restore takes it: unpacked into the data folder and checked, the
// question answered No, so the live body database is never replaced.
#include "Ambiente.h"
#include "tools/Backup.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    static AmbienteFuzz ambiente(true);
    const QString caminho = ambiente.escreve(Backup::NomeArquivoBackup, dados, tamanho);
    const Backup::Restauracao r = Backup::Restaura(
        ambiente.sessao(), caminho, {}, [](const Backup::DadosBackup&) { return false; });
    if (r.restaurado) qFatal("restored although the question was answered No");
    ambiente.esqueceCaixas();
    return 0;
}
