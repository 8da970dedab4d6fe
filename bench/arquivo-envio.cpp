// arquivo-envio: the submission file of a body database of about 200 MB (the
// writer's copy, filter, stamps, compaction, packing and checked read-back),
// against VACUUM INTO followed by gzip -6 of the same database.
#include "Medida.h"
#include "Programa.h"
#include "Referencia.h"

#include "platform/Banco.h"
#include "shell/Estado.h"
#include "submission/ArquivoEnvio.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace {

// A year of Annex 14 commitments (kept whole in the file) and of Annex 01
// expenditure lines (one bimester of six kept), to about 200 MB.
void preenche(const Banco& b)
{
    Transacao t(b);
    b.executa(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 420000) "
        "INSERT INTO tabAnexo14Movimento (bimestre_referencia, numero_processo_despesa, "
        "nota_empenho, TipoEmpenho_idTipoEmpenho, data_empenho, valor_empenho, "
        "Pessoa_idPessoa_Credor, justificativa) SELECT '20160' || (1 + i % 6), "
        "'PROC-' || i, 'NE-' || i, 1, '2016-02-10 00:00:00', i * 100, i % 5000, "
        "hex(randomblob(48)) FROM n"));
    b.executa(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 420000) "
        "INSERT INTO tabDespesaMovimento (BimReferencia, Codigo_tabDespesaCategoriaEconomica, "
        "Codigo_tabDespesaGrupoDespesa, Codigo_tabDespesaModalidadeAplicacao, "
        "Codigo_tabDespesaElementoDespesa, Codigo_tabDespesaDesdobramentoDespesa, "
        "Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Funcao, Codigo_SubFuncao, "
        "Codigo_Programa, Codigo_Atividade, ValorDotInicial, ValorLiqBimestre) "
        "SELECT '20160' || (1 + i % 6), '3', '1', '90', '11', '00', '1001000000', "
        "'02001' || (i % 900), '04', '122', printf('%05d', i % 99), hex(randomblob(6)), "
        "i * 3, i * 2 FROM n"));
    b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, RevisaoAtual) "
                             "VALUES ('P001', '1.52.0')"));
    t.confirma();
}

} // namespace

int main(int argc, char** argv)
{
    return Medida::Executa(argc, argv, "arquivo-envio", [](ProgramaTeste& p, MensagensGravadas&) {
        p.criaOrgao();
        Estado().BimReferenciaAtual = QStringLiteral("201603");
        preenche(Estado().BancoOrgao);
        const QString pastaOrgao = CaminhoPrograma(Estado().CaminhoDados);
        std::printf("arquivo-envio: body database of %lld MB\n",
                    QFileInfo(CaminhoBancoOrgao()).size() / (1024 * 1024));
        const QString destino = p.caminho(QStringLiteral("destino"));
        QDir().mkpath(destino);
        const QString referencia = p.caminho(QStringLiteral("referencia.mdb"));

        auto nossa = [&] {
            return Medida::cronometra([&] {
                if (!GeraArquivoEnvio(destino).copiado)
                    throw std::runtime_error("a cópia para a pasta escolhida falhou");
            });
        };
        auto gzip = [&] { return Medida::CopiaEGzip(Estado().BancoOrgao, referencia); };
        Medida::compara("arquivo-envio", nossa, gzip);
    });
}
