// arquivo-envio: the submission file of bimester 06 of a full year's body of
// about 200 MB (bench/CorpoAno.h; the writer's copy, filter, stamps, compaction,
// packing and checked read-back), against VACUUM INTO followed by gzip -6 of
// the same database.
#include "CorpoAno.h"
#include "Medida.h"
#include "Programa.h"
#include "Referencia.h"

#include "platform/Banco.h"
#include "shell/Estado.h"
#include "shell/Sessao.h"
#include "submission/ArquivoEnvio.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

int main(int argc, char** argv)
{
    return Medida::Executa(argc, argv, "arquivo-envio", [](ProgramaTeste& p, MensagensGravadas&) {
        const double feito = Medida::cronometra([&] { CorpoAno::Cria(p); });
        std::printf("arquivo-envio: %s\n", qPrintable(CorpoAno::Descricao(feito)));
        const QString destino = p.caminho(QStringLiteral("destino"));
        QDir().mkpath(destino);
        const QString referencia = p.caminho(QStringLiteral("referencia.mdb"));

        auto nossa = [&] {
            return Medida::cronometra([&] {
                if (!GeraArquivoEnvio(SessaoAtual(), destino).copiado)
                    throw std::runtime_error("a cópia para a pasta escolhida falhou");
            });
        };
        auto gzip = [&] { return Medida::CopiaEGzip(Estado().BancoOrgao, referencia); };
        Medida::compara("arquivo-envio", nossa, gzip);
    });
}
