// criticas-ano: every check of the run for the last bimester of a full year
// (bench/CorpoAno.h: 100,000 Annex 14 commitments with their chains and every
// other due annex at a large body's size), as the generation runs them with the
// court's site answering, against reading once, with plain SELECTs, every table
// those checks read, and of the Annex 01 and 02 lines the bimester's, as they
// do. A last run, check by check, gives the Annex 14 check's share.
#include "CorpoAno.h"
#include "Medida.h"
#include "Programa.h"

#include "annexes/frames/Criticas.h"
#include "platform/Banco.h"
#include "shell/Sessao.h"
#include "submission/RegistroCriticas.h"
#include "submission/ui/frmGerarDisquete.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QCoreApplication>
#include <cstdio>
#include <stdexcept>

namespace {

// Every table the checks of this body's bimester 06 read (found by tracing the
// statements of one run).
const char* const TabelasDasCriticas[] = {
    "Banco",
    "ClassificacaoFuncionalFuncao",
    "ClassificacaoFuncionalSubfuncao",
    "ClassificacaoInstitucionalOrgao",
    "ClassificacaoInstitucionalUnidadeOrcamentaria",
    "ClassificacaoProgramaticaPrograma",
    "ClassificacaoProgramaticaProjeto",
    "Fontes",
    "FontesGovernoEstadual",
    "FontesGovernoMunicipal",
    "FontesGovernoMunicipalEspecificacaoFonte",
    "FontesGovernoMunicipalGrupoDestinacaoRecurso",
    "FontesGovernoMunicipalIdentificadorUso",
    "Pessoa",
    "tabAnexo03Campos",
    "tabAnexo03Movimento",
    "tabAnexo04Campos",
    "tabAnexo04DespesaMovimento",
    "tabAnexo04Movimento",
    "tabAnexo05Campos",
    "tabAnexo05Movimento",
    "tabAnexo06Campos",
    "tabAnexo06Movimento",
    "tabAnexo07Movimento",
    "tabAnexo08Campos",
    "tabAnexo08Movimento",
    "tabAnexo09Movimento",
    "tabAnexo10Campos",
    "tabAnexo10Movimento",
    "tabAnexo11Movimento",
    "tabAnexo11MunCampos",
    "tabAnexo12CamposMun",
    "tabAnexo12ControlePercentualMinimo",
    "tabAnexo12ControleRPNIDisponibilidadeCaixa",
    "tabAnexo12Movimento",
    "tabAnexo12RNPInscritosDisponibilidadeCaixa",
    "tabAnexo13Aditivos",
    "tabAnexo13Contratos",
    "tabAnexo14_AnulacaoLiquidacao",
    "tabAnexo14_Liquidacao",
    "tabAnexo14_Pagamento",
    "tabAnexo14_Retencoes",
    "tabAnexo14_TipoDocumentoFiscal",
    "tabAnexo14_TipoProcedimentoLicitatorio",
    "tabAnexo14AnulacaoPagamento",
    "tabAnexo14Anulacoes",
    "tabAnexo14Movimento",
    "tabAnexo15_MovimentoConsorcioPublico",
    "tabAnexo15Campos",
    "tabAnexo15Movimento",
    "tabAnexo16Campos",
    "tabAnexo16Movimento",
    "tabAnexo17Campos",
    "tabAnexo17Movimento",
    "tabAnexo18Campos",
    "tabAnexo18Movimento",
    "tabAnexo19Movimento",
    "tabAnexo20Campos",
    "tabAnexo20Movimento",
    "tabAnexo21Aditivos",
    "tabAnexo21Execucao",
    "tabAnexo21Movimento",
    "tabAnexo22Movimento",
    "tabAnexo25Movimento",
    "tabAnexo25PrestacaoContas",
    "tabAnexo26ContaBancaria",
    "tabAnexo26ContaResponsavel",
    "tabAnexo27Cargo",
    "tabAnexo27FormaAfastamento",
    "tabAnexo27FormaIngresso",
    "tabAnexo27GrauInstrucao",
    "tabAnexo27Lotacao",
    "tabAnexo27Movimento",
    "tabAnexo27Pessoal",
    "tabAnexo27TipoCargo",
    "tabAnexo28Aquisicao",
    "tabAnexo28Categoria",
    "tabAnexo28Cessao",
    "tabAnexo28Combustivel",
    "tabAnexo28Especie",
    "tabAnexo28Locacao",
    "tabAnexo28MarcaModelo",
    "tabAnexo28TipoVeiculo",
    "tabAnexo28Veiculo",
    "tabAnexo29Campos",
    "tabAnexo29Movimento",
    "tabAnexo30Campos",
    "tabAnexo30Movimento",
    "tabAnexo31Campos",
    "tabAnexo31Movimento",
    "tabAnexo32Campos",
    "tabAnexo32Movimento",
    "tabAnexo33Campos",
    "tabAnexo33Movimento",
    "tabAnexo34Campos",
    "tabAnexo34Movimento",
    "tabAnexo35Movimento",
    "tabAnexo36Campos",
    "tabAnexo36Movimento",
    "tabAnexo37Movimento",
    "tabAnexo39Movimento",
    "tabAnexo42ResponsavelAPI",
    "tabChave",
    "tabDespesaMovimento",
    "tabDespFuncMovimento",
    "tabOrgaos",
    "tabReceitaMovimento",
    "tabResponsavelContabilidade",
    "tabResponsavelInformacao",
    "tabResponsavelPreenchimento",
    "UGs_Permitidas",
};

// The Annex 01 and 02 lines of the other bimesters are no check's business: the
// reference reads the open bimester's, as the checks do, and every other table whole.
const QStringList DoPeriodo = {QStringLiteral("tabDespesaMovimento"),
                               QStringLiteral("tabReceitaMovimento"),
                               QStringLiteral("tabDespFuncMovimento")};

} // namespace

int main(int argc, char** argv)
{
    return Medida::Executa(argc, argv, "criticas-ano", [](ProgramaTeste& p, MensagensGravadas&) {
        const double feito = Medida::cronometra([&] { CorpoAno::Cria(p); });
        std::printf("criticas-ano: %s\n", qPrintable(CorpoAno::Descricao(feito)));
        const Sessao sessao = SessaoAtual();
        const Banco& b = sessao.banco;
        qsizetype problemas = 0;
        auto nossa = [&] {
            ListaProblemas lista;
            // The court's site answers: the Annex 42 person check runs too.
            const double s = Medida::cronometra([&] {
                ExecutaCriticas(
                    sessao, lista, [] { return true; }, RegistroCriticas(),
                    DialogoPadraoCriticas());
            });
            problemas = lista.textos().size();
            if (qEnvironmentVariableIsSet("VADU_BENCH_PROBLEMAS"))
                for (const QString& t : lista.textos())
                    std::fprintf(stderr, "%s\n", qPrintable(t));
            return s;
        };
        auto leitura = [&] {
            return Medida::cronometra([&] {
                for (const char* t : TabelasDasCriticas)
                    if (DoPeriodo.contains(QLatin1String(t)))
                        b.consulta(QStringLiteral("SELECT * FROM %1 WHERE BimReferencia = ?")
                                       .arg(QLatin1String(t)),
                                   {sessao.chavePeriodo()});
                    else
                        b.consulta(QStringLiteral("SELECT * FROM ") + QLatin1String(t));
            });
        };
        Medida::compara("criticas-ano", nossa, leitura);
        // One more run, check by check, for the share of each.
        ListaProblemas lista;
        ContextoCritica c{b, sessao, lista, DialogoPadraoCriticas()};
        double anexo14 = 0, todas = 0;
        QStringList maiores;
        for (const DefinicaoCritica& d : RegistroCriticas()) {
            if (!d.disponivel() ||
                (d.quando == Quando::AnexoDevido && !sessao.anexoDevido(d.anexo)))
                continue;
            const double s = Medida::cronometra([&] { d.rotina(c); });
            todas += s;
            if (d.anexo == 14) anexo14 += s;
            maiores << QStringLiteral("%1 %2").arg(d.nome).arg(s, 0, 'f', 3);
        }
        std::printf("criticas-ano: %lld problem rows; the Annex 14 check takes %.3f s of %.3f s\n",
                    qint64(problemas), anexo14, todas);
        // VADU_BENCH_PROBLEMAS: the problem rows and each check's seconds on the error output.
        if (qEnvironmentVariableIsSet("VADU_BENCH_PROBLEMAS"))
            std::fprintf(stderr, "%s\n", qPrintable(maiores.join(QLatin1Char('\n'))));
    });
}
