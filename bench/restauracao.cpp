// restauracao: the restore of a full year's body (bench/CorpoAno.h) from its
// backup (unpacked, checked, built afresh from this version's scripts with the
// backup's rows copied in, upgraded, swapped in), against the system's
// `gzip -d` of the backup followed by VACUUM INTO of the unpacked file.
#include "CorpoAno.h"
#include "Medida.h"
#include "Programa.h"

#include "platform/Banco.h"
#include "shell/Sessao.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"
#include "tools/Backup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <stdexcept>

int main(int argc, char** argv)
{
    return Medida::Executa(argc, argv, "restauracao", [](ProgramaTeste& p, MensagensGravadas&) {
        // The restore builds the new body database from the scripts.
        p.copiaScripts();
        const double feito = Medida::cronometra([&] { CorpoAno::Cria(p); });
        std::printf("restauracao: %s\n", qPrintable(CorpoAno::Descricao(feito)));
        QDir().mkpath(p.caminho(QStringLiteral("copia")));
        const QString arquivo = p.caminho(QStringLiteral("copia/") + Backup::NomeArquivoBackup);
        Backup::FazBackup(SessaoAtual().banco, arquivo);
        const QString desempacotado = p.caminho(QStringLiteral("desempacotado.mdb"));
        const QString referencia = p.caminho(QStringLiteral("referencia.mdb"));

        auto nossa = [&] {
            return Medida::cronometra([&] {
                const Backup::Restauracao r = Backup::Restaura(
                    SessaoAtual(), arquivo, {}, [](const Backup::DadosBackup&) { return true; });
                if (!r.restaurado) throw std::runtime_error(qPrintable(r.motivo));
            });
        };
        auto vacuum = [&] {
            QFile::remove(referencia);
            QFile::remove(desempacotado);
            return Medida::cronometra([&] {
                QProcess z;
                z.setStandardOutputFile(desempacotado);
                z.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), arquivo});
                z.waitForFinished(-1);
                if (z.exitStatus() != QProcess::NormalExit || z.exitCode() != 0)
                    throw std::runtime_error("gzip");
                Banco b = Banco::abre(desempacotado);
                b.copiaCompactada(referencia);
                b.fecha();
            });
        };
        Medida::compara("restauracao", nossa, vacuum);
    });
}
