// importacao-projetos: an Annex 01 expenditure file that brings its programmes
// and 100,000 projects (a hundred under each programme), each project with one
// expenditure line, imported (checks, writes and the Annex 02 rebuild), against
// inserting the same programmes, projects and expenditure rows with SQLite in
// one transaction.
#include "ArquivoDespesa.h"
#include "Medida.h"
#include "Programa.h"

#include "annexes/annex01/ImportacaoAnexo01Despesa.h"
#include "annexes/frames/ArquivoImportacao.h"
#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "shell/Sessao.h"

#include <QFile>
#include <stdexcept>

namespace {

// VADU_BENCH_LINHAS shortens the file for a quick look.
const int Projetos = [] {
    // The variable counts projects here, not lines: each project brings two lines, its own and one
    // of expenditure, besides the programme lines. A missing or non-positive value gives 100,000.
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VADU_BENCH_LINHAS", &ok);
    return ok && n > 0 ? n : 100000;
}();
constexpr int PorPrograma = 100;
// The division rounds up so that a last, partly filled programme still exists: 250 projects need
// (250 + 99) / 100 = 3 programmes.
const int Programas = (Projetos + PorPrograma - 1) / PorPrograma;

// Projects 0 to 99 fall under programme 1 and project 250 under programme 3; the highest result
// equals Programas, so no project names a programme that is not written.
int Programa(int j)
{
    return 1 + j / PorPrograma;
}
// The numbers 1 to 100 start again in each programme, so a project is known only by the pair of
// codes: project 250 is number 51 of programme 3.
int Projeto(int j)
{
    return 1 + j % PorPrograma;
}
// The file and the reference rows both take their codes from here, so programme 1 is "00001" in
// either.
QByteArray Codigo(int n)
{
    return QByteArray::number(n).rightJustified(5, '0');
}

} // namespace

int main(int argc, char** argv)
{
    return Medida::Executa(
        argc, argv, "importacao-projetos", [](ProgramaTeste& p, MensagensGravadas&) {
            p.criaOrgao();
            Sessao sessao = SessaoAtual(); // the body the program fixture opened
            sessao.periodo = Bimestre(2016, 4);
            const Banco& b = sessao.banco;
            // The 0 asks for no projects, where importacao-despesa passes its own number of them,
            // because this file brings its own.
            ArquivoDespesa::PreencheCadastros(b, 0);
            const QString arquivo = p.caminho(QStringLiteral("despesa.txt"));
            {
                QFile f(arquivo);
                if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("file");
                f.write(ArquivoDespesa::Cabecalho() + "\r\n");
                // The order of the three loops matters: programmes first, then the projects that
                // cite them, then the expenditure lines that cite both.
                for (int i = 1; i <= Programas; ++i)
                    f.write("1" + Codigo(i) + "Programa " + QByteArray::number(i) + "\r\n");
                for (int j = 0; j < Projetos; ++j)
                    f.write("2" + Codigo(Programa(j)) + Codigo(Projeto(j)) + "Projeto " +
                            QByteArray::number(j) + "\r\n");
                for (int j = 0; j < Projetos; ++j)
                    f.write(ArquivoDespesa::Linha(j, Programa(j), Projeto(j)) + "\r\n");
                f.write("9\r\n");
            }
            const ImportadorAnexo importador = ImportadorAnexo01DespesaDaSessao(
                sessao,
                [](const QString& texto) {
                    // Any answer other than Nao lets the import go on.
                    return MsgBox(texto, Botoes::SimNao, Icone::Nenhum, TituloPrograma) !=
                           Resposta::Nao;
                },
                [](const QString& contexto, const std::exception& erro) {
                    MostraErro(contexto, erro);
                });
            // Both sides start from the same empty tables. The rows go from the expenditure up to
            // the programmes, so nothing is deleted while rows that refer to it remain, and the
            // Annex 02 rows left by an earlier rebuild go too.
            auto limpa = [&] {
                for (const char* t :
                     {"tabDespesaMovimento", "tabDespFuncMovimento",
                      "ClassificacaoProgramaticaProjeto", "ClassificacaoProgramaticaPrograma"})
                    b.executa(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
            };
            // The clean-up stays outside cronometra, so the time covers the import alone.
            auto nossa = [&] {
                limpa();
                return Medida::cronometra([&] {
                    const ResultadoImportacao r = Importa(sessao, importador, arquivo, false);
                    // A run that skipped lines would look faster than it is, so anything short of
                    // a full import stops the benchmark. With the defaults 1,000 programmes,
                    // 100,000 projects and 100,000 expenditure lines must be recorded, 201,000 in
                    // all.
                    if (r.situacao != ResultadoImportacao::Situacao::Concluida || r.houveErro ||
                        r.gravadas != Programas + 2 * Projetos)
                        throw std::runtime_error("the import refused lines");
                });
            };
            auto referencia = [&] {
                limpa();
                return Medida::cronometra([&] {
                    Transacao t(b);
                    // The programme's id is set to its own number, so Programa(j) can serve below
                    // as the project's reference without a query.
                    for (int i = 1; i <= Programas; ++i)
                        b.executa(QStringLiteral("INSERT INTO ClassificacaoProgramaticaPrograma "
                                                 "(idClassificacaoProgramaticaPrograma, "
                                                 "bimestre_referencia, codigo, "
                                                 "descricao) VALUES (?, '201604', ?, ?)"),
                                  {i, QString::fromLatin1(Codigo(i)),
                                   QStringLiteral("Programa %1").arg(i)});
                    for (int j = 0; j < Projetos; ++j)
                        b.executa(
                            QStringLiteral(
                                "INSERT INTO ClassificacaoProgramaticaProjeto "
                                "(ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma, "
                                "bimestre_referencia, codigo, descricao) VALUES (?, '201604', ?, "
                                "?)"),
                            {Programa(j), QString::fromLatin1(Codigo(Projeto(j))),
                             QStringLiteral("Projeto %1").arg(j)});
                    // The expenditure goes in last, once its programmes and projects exist, from
                    // the same line text that was written to the file.
                    for (int j = 0; j < Projetos; ++j)
                        ArquivoDespesa::InsereLinha(
                            b, ArquivoDespesa::Linha(j, Programa(j), Projeto(j)), j);
                    // The commit falls inside the timed part, so the reference also pays for
                    // making its rows permanent.
                    t.confirma();
                });
            };
            Medida::compara("importacao-projetos", nossa, referencia);
        });
}
