// backup: the backup of a 200 MB body database (compacted copy, packed, read
// back and checked, renamed) against VACUUM INTO plus `gzip -6` of the same
// database.
#include "Medida.h"
#include "Programa.h"
#include "Referencia.h"

#include "shell/CaminhosPrograma.h"
#include "shell/Estado.h"
#include "shell/Sessao.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"
#include "tools/Backup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace {

// Persons and commitments until the file reaches about 200 MB: numbers, names
// and texts as the registers hold them, not a file of one repeated byte.
void enche(const Banco& b)
{
    // In bytes: 209,715,200.
    const qint64 alvo = 200LL * 1024 * 1024;
    // The size is read between batches, so the file ends at or somewhat above the target. `lote`
    // shifts the numbering by 50,000 per batch, which keeps the batches from repeating one
    // another.
    for (int lote = 0; QFileInfo(b.caminho()).size() < alvo; ++lote) {
        Transacao t(b);
        // The remainder keeps the number within 11 digits and printf pads it: i = 1 gives
        // 00000007919 in batch 0 and 00395957919 in batch 1. The 24 random hex digits in each name
        // keep the file from packing unrealistically well.
        b.executa(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
                "INSERT INTO Pessoa (numeroDocumentoIdentificador, idTipoDocumentoIdentificador, "
                "Nome) "
                "SELECT printf('%011d', (i + ?) * 7919 % 99999999999), 1, "
                "'Fornecedor ' || (i + ?) || ' Comércio de Materiais ' || hex(randomblob(12)) FROM "
                "n"),
            {lote * 50000, lote * 50000});
        // i = 7 gives period 201602 and date 2016-08-15. The remainder is taken before abs()
        // because SQLite's abs() fails on the smallest 64-bit integer; the value stays between 0
        // and 99,999,999.
        b.executa(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
                "INSERT INTO tabAnexo14Movimento (bimestre_referencia, numero_processo_despesa, "
                "nota_empenho, "
                "data_empenho, valor_empenho, justificativa) "
                "SELECT '20160' || (1 + i % 6), 'PROC-' || (i + ?), printf('%08d', i + ?), "
                "'2016-' || printf('%02d', 1 + i % 12) || '-15', abs(random() % 100000000), "
                "'Aquisição de material de consumo conforme processo ' || (i + ?) FROM n"),
            {lote * 50000, lote * 50000, lote * 50000});
        // Confirmed before the loop looks at the file size again, so that the batch can show in
        // it.
        t.confirma();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return Medida::Executa(argc, argv, "backup", [](ProgramaTeste& p, MensagensGravadas&) {
        p.criaOrgao();
        // Filled once and outside any timing; both sides then pack this same database.
        enche(Estado().BancoOrgao);
        std::printf("backup: banco de %.0f MB\n",
                    double(QFileInfo(CaminhoBancoOrgao()).size()) / (1024 * 1024));
        const QString destino = p.caminho(QStringLiteral("copia/") + Backup::NomeArquivoBackup);
        QDir().mkpath(p.caminho(QStringLiteral("copia")));
        auto nossa = [&] {
            // Without this, the existence check below could be satisfied by the file of the
            // previous run. Removal and check both stay outside the measured seconds.
            QFile::remove(destino);
            const double s =
                Medida::cronometra([&] { Backup::FazBackup(SessaoAtual().banco, destino); });
            if (!QFileInfo::exists(destino)) throw std::runtime_error("backup não gerado");
            return s;
        };
        const QString copia = p.caminho(QStringLiteral("referencia.mdb"));
        // The reference writes to its own path, so neither side touches the other's result.
        auto referencia = [&] { return Medida::CopiaEGzip(Estado().BancoOrgao, copia); };
        Medida::compara("backup", nossa, referencia);
    });
}
