// importacao-despesa: an Annex 01 expenditure file of 100,000 lines imported
// (checks, writes and the Annex 02 rebuild), against inserting the same rows
// into tabDespesaMovimento with SQLite in one transaction.
#include "ArquivoDespesa.h"
#include "Medida.h"
#include "Programa.h"

#include "annexes/annex01/ImportacaoAnexo01Despesa.h"
#include "annexes/frames/ArquivoImportacao.h"
#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "shell/Sessao.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QCoreApplication>
#include <QFile>
#include <stdexcept>

namespace {

// VADU_BENCH_LINHAS shortens the file for a quick look.
const int Linhas = [] {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VADU_BENCH_LINHAS", &ok);
    return ok && n > 0 ? n : 100000;
}();
constexpr int Projetos = 1000;

QByteArray Linha(int i)
{
    return ArquivoDespesa::Linha(i, 1, 1 + i / ArquivoDespesa::Unidades);
}

} // namespace

int main(int argc, char** argv)
{
    return Medida::Executa(
        argc, argv, "importacao-despesa", [](ProgramaTeste& p, MensagensGravadas&) {
            p.criaOrgao();
            Sessao sessao = SessaoAtual(); // the body the program fixture opened
            sessao.periodo = Bimestre(2016, 4);
            const Banco& b = sessao.banco;
            ArquivoDespesa::PreencheCadastros(b, Projetos);
            const QString arquivo = p.caminho(QStringLiteral("despesa.txt"));
            {
                QFile f(arquivo);
                if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("file");
                f.write(ArquivoDespesa::Cabecalho() + "\r\n100001P\r\n");
                for (int i = 0; i < Linhas; ++i)
                    f.write(Linha(i) + "\r\n");
                f.write("9\r\n");
            }
            const ImportadorAnexo importador = ImportadorAnexo01DespesaDaSessao(
                sessao,
                [](const QString& texto) {
                    return MsgBox(texto, Botoes::SimNao, Icone::Nenhum, TituloPrograma) !=
                           Resposta::Nao;
                },
                [](const QString& contexto, const std::exception& erro) {
                    MostraErro(contexto, erro);
                });
            auto limpa = [&] { b.executa(QStringLiteral("DELETE FROM tabDespesaMovimento")); };
            auto nossa = [&] {
                limpa();
                // Each of our runs starts as the first: without the Annex 02 rows
                // that the run before left (the rebuild would delete them first).
                b.executa(QStringLiteral("DELETE FROM tabDespFuncMovimento"));
                double s = Medida::cronometra([&] {
                    const ResultadoImportacao r = Importa(sessao, importador, arquivo, false);
                    if (r.situacao != ResultadoImportacao::Situacao::Concluida || r.houveErro ||
                        r.gravadas != Linhas + 1)
                        throw std::runtime_error("the import refused lines");
                });
                return s;
            };
            auto referencia = [&] {
                limpa();
                return Medida::cronometra([&] {
                    Transacao t(b);
                    for (int i = 0; i < Linhas; ++i)
                        ArquivoDespesa::InsereLinha(b, Linha(i), i);
                    t.confirma();
                });
            };
            Medida::compara("importacao-despesa", nossa, referencia);
        });
}
