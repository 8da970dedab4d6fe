// importacao-despesa: an Annex 01 expenditure file of 100,000 lines imported
// (checks, writes and the Annex 02 rebuild), against inserting the same rows
// into tabDespesaMovimento with SQLite in one transaction.
#include "Medida.h"
#include "Programa.h"

#include "import/ArquivoImportacao.h"
#include "import/ImportaAnexo01Despesa.h"
#include "platform/Banco.h"
#include "shell/Estado.h"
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
constexpr int Unidades = 100;

void preenche(const Banco& b)
{
    Transacao t(b);
    b.executa(QStringLiteral("INSERT INTO FontesGovernoMunicipal (idFontesGovernoMunicipal, codigo) VALUES "
                             "(900, '0100000000')"));
    b.executa(QStringLiteral("INSERT INTO Fontes (BimReferencia, FontesGovernoMunicipal_idFontesGovernoMunicipal) "
                             "VALUES ('201604', 900)"));
    b.executa(QStringLiteral("INSERT INTO ClassificacaoInstitucionalOrgao (idClassificacaoInstitucionalOrgao, codigo) "
                             "VALUES (900, '02')"));
    b.executa(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                             "INSERT INTO ClassificacaoInstitucionalUnidadeOrcamentaria "
                             "(idClassificacaoInstitucionalUnidadeOrcamentaria, "
                             "ClassificacaoInstitucionalOrgao_idClassInstOrgao, codigo, nome) "
                             "SELECT 900 + i, 900, printf('%09d', i), 'U' FROM n")
                  .arg(Unidades));
    b.executa(QStringLiteral("INSERT INTO ClassificacaoProgramaticaPrograma (idClassificacaoProgramaticaPrograma, "
                             "bimestre_referencia, codigo, descricao) VALUES (900, '201604', '00001', 'P')"));
    b.executa(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                             "INSERT INTO ClassificacaoProgramaticaProjeto "
                             "(ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma, bimestre_referencia, "
                             "codigo, descricao) SELECT 900, '201604', printf('%05d', i), 'J' FROM n")
                  .arg(Projetos));
    t.confirma();
}

QByteArray Linha(int i)
{
    QByteArray l = "4 31901100 0100000000" + ("02" + QByteArray::number(1 + i % Unidades).rightJustified(9, '0')) +
                   "04122" + "00001" + QByteArray::number(1 + i / Unidades).rightJustified(5, '0');
    for (int v = 0; v < 8; ++v)
        l += QByteArray::number(1000 + i).rightJustified(14, '0');
    return l;
}

} // namespace

int main(int argc, char** argv)
{
    return Medida::Executa(argc, argv, "importacao-despesa", [](ProgramaTeste& p, MensagensGravadas&) {
        p.criaOrgao();
        Estado().BimReferenciaAtual = QStringLiteral("201604");
        const Banco& b = Estado().BancoOrgao;
        preenche(b);
        const QString arquivo = p.caminho(QStringLiteral("despesa.txt"));
        {
            QFile f(arquivo);
            if (!f.open(QIODevice::WriteOnly))
                throw std::runtime_error("file");
            f.write(QByteArray(" A1D       201604").leftJustified(36, ' ').append("P001").leftJustified(160, ' ') +
                    "\r\n100001P\r\n");
            for (int i = 0; i < Linhas; ++i)
                f.write(Linha(i) + "\r\n");
            f.write("9\r\n");
        }
        const ImportadorAnexo importador = ImportadorAnexo01Despesa();
        auto limpa = [&] { b.executa(QStringLiteral("DELETE FROM tabDespesaMovimento")); };
        auto nossa = [&] {
            limpa();
            // Each of our runs starts as the first: without the Annex 02 rows
            // that the run before left (the rebuild would delete them first).
            b.executa(QStringLiteral("DELETE FROM tabDespFuncMovimento"));
            double s = Medida::cronometra([&] {
                const ResultadoImportacao r = Importa(importador, arquivo, false);
                if (r.situacao != ResultadoImportacao::Situacao::Concluida || r.houveErro || r.gravadas != Linhas + 1)
                    throw std::runtime_error("the import refused lines");
            });
            return s;
        };
        auto referencia = [&] {
            limpa();
            return Medida::cronometra([&] {
                Transacao t(b);
                for (int i = 0; i < Linhas; ++i) {
                    const QByteArray l = Linha(i);
                    QVariantList v = {QStringLiteral("201604"), QStringLiteral("3"), QStringLiteral("1"),
                                      QStringLiteral("90"), QStringLiteral("11"), QStringLiteral("00"),
                                      QStringLiteral("0100000000"), QString::fromLatin1(l.mid(21, 11)),
                                      QStringLiteral("00001"), QString::fromLatin1(l.mid(42, 5)), QStringLiteral("04"),
                                      QStringLiteral("122")};
                    for (int k = 0; k < 8; ++k)
                        v.append(QVariant::fromValue(Moeda::deCentavos(1000 + i)));
                    b.executa(QStringLiteral(
                                  "INSERT INTO tabDespesaMovimento (BimReferencia, Codigo_tabDespesaCategoriaEconomica, "
                                  "Codigo_tabDespesaGrupoDespesa, Codigo_tabDespesaModalidadeAplicacao, "
                                  "Codigo_tabDespesaElementoDespesa, Codigo_tabDespesaDesdobramentoDespesa, "
                                  "Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Programa, "
                                  "Codigo_Atividade, Codigo_Funcao, Codigo_SubFuncao, ValorDotInicial, "
                                  "ValorDotAtualizada, ValorEmpBimestre, ValorEmpExercicio, ValorLiqBimestre, "
                                  "ValorLiqExercicio, ValorPagoExercicio, ValorRPNP) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                                  "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                              v);
                }
                t.confirma();
            });
        };
        Medida::compara("importacao-despesa", nossa, referencia);
    });
}
