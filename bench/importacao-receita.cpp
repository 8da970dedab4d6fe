// importacao-receita: an Annex 01 revenue file of 100,000 revenue lines under
// their own sources (every code of the catalogue under each source), after an
// earlier bimester of the same rows, imported through the line checks and the
// year's sums, against inserting the same rows into tabReceitaMovimento with
// SQLite in one transaction.
#include "Medida.h"
#include "Programa.h"

#include "annexes/annex01/ImportacaoAnexo01Receita.h"
#include "annexes/frames/ArquivoImportacao.h"
#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "shell/Sessao.h"

#include <QFile>
#include <stdexcept>

namespace {

// VADU_BENCH_LINHAS shortens the file for a quick look.
const int Linhas = [] {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VADU_BENCH_LINHAS", &ok);
    return ok && n > 0 ? n : 100000;
}();

QByteArray Fonte(int f)
{
    return "70" + QByteArray::number(f).rightJustified(8, '0');
}

QByteArray Receita(const QByteArray& codigo, int f)
{
    QByteArray l = "2 " + codigo.leftJustified(10, ' ');
    for (qint64 v : {100000, 120000, 3000, 9000})
        l += QByteArray::number(v).rightJustified(14, '0');
    return l + "0" + Fonte(f);
}

} // namespace

int main(int argc, char** argv)
{
    return Medida::Executa(
        argc, argv, "importacao-receita", [](ProgramaTeste& p, MensagensGravadas&) {
            p.criaOrgao();
            Sessao sessao = SessaoAtual(); // the body the program fixture opened
            sessao.periodo = Bimestre(2016, 4);
            const Banco& b = sessao.banco;
            QList<QByteArray> codigos;
            for (Consulta c = b.consulta(
                     QStringLiteral("SELECT codigo FROM tabReceitaCodigoNovo ORDER BY codigo"));
                 !c.eof(); c.proximo())
                codigos << c.texto(0).toLatin1();
            // The rows of the file: every code under one source, then under the next.
            QList<std::pair<QByteArray, int>> linhas;
            for (int i = 0; i < Linhas; ++i)
                linhas.append({codigos.at(i % codigos.size()), i / int(codigos.size())});
            const int fontes = linhas.last().second + 1;
            const QString arquivo = p.caminho(QStringLiteral("receita.txt"));
            {
                QFile f(arquivo);
                if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("file");
                f.write(QByteArray(" A1R       201604")
                            .leftJustified(36, ' ')
                            .append("P001")
                            .leftJustified(160, ' ') +
                        "\r\n");
                for (int i = 0; i < fontes; ++i)
                    f.write("10" + Fonte(i) + "Fonte propria\r\n");
                for (const auto& [codigo, fonte] : linhas)
                    f.write(Receita(codigo, fonte) + "\r\n");
                f.write("9\r\n");
            }
            const auto insere = [&](const QString& bim) {
                Transacao t(b);
                for (const auto& [codigo, fonte] : linhas)
                    b.executa(QStringLiteral(
                                  "INSERT INTO tabReceitaMovimento (BimReferencia, "
                                  "Codigo_tabReceitaCodigo, "
                                  "FonteRecursos, ValorPrevistoInicial, ValorPrevistoAtualizado, "
                                  "ValorRealizadoBimestre, ValorRealizadoExercicio) VALUES (?, ?, "
                                  "?, ?, ?, ?, ?)"),
                              {bim, QString::fromLatin1(codigo), QString::fromLatin1(Fonte(fonte)),
                               QVariant::fromValue(Moeda::deCentavos(100000)),
                               QVariant::fromValue(Moeda::deCentavos(120000)),
                               QVariant::fromValue(Moeda::deCentavos(3000)),
                               QVariant::fromValue(Moeda::deCentavos(9000))});
                t.confirma();
            };
            // An earlier bimester of the year holds the same rows: their realised
            // amounts count in the year's.
            insere(QStringLiteral("201602"));
            const ImportadorAnexo importador = ImportadorAnexo01ReceitaDaSessao(
                sessao, [](const QString& texto) { MostraMensagem(texto); });
            auto limpa = [&] {
                b.executa(QStringLiteral(
                    "DELETE FROM tabReceitaMovimento WHERE BimReferencia = '201604'"));
                b.executa(QStringLiteral("DELETE FROM Fontes WHERE BimReferencia = '201604'"));
            };
            auto nossa = [&] {
                limpa();
                return Medida::cronometra([&] {
                    const ResultadoImportacao r = Importa(sessao, importador, arquivo, false);
                    if (r.situacao != ResultadoImportacao::Situacao::Concluida || r.houveErro ||
                        r.linhasComFalha || r.gravadas != fontes + Linhas)
                        throw std::runtime_error("the import refused lines");
                });
            };
            auto referencia = [&] {
                limpa();
                return Medida::cronometra([&] { insere(QStringLiteral("201604")); });
            };
            Medida::compara("importacao-receita", nossa, referencia);
        });
}
