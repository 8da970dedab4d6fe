// leitura-jet: last year's Annex 14 as the previous installation's Jet 4 file,
// 100,000 commitments, read into the temporary database the imports attach,
// against mdbtools' own mdb-export of the same table to /dev/null.
#include "Medida.h"
#include "Programa.h"

#include "platform/Banco.h"
#include "platform/LeituraJet.h"
#include "platform/Moeda.h"
#include "support/EscritorJet.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <stdexcept>

namespace {

// VADU_BENCH_LINHAS shortens the file for a quick look.
const int Linhas = [] {
    // An unset, non-numeric, zero or negative variable leaves the full 100000 rows.
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VADU_BENCH_LINHAS", &ok);
    return ok && n > 0 ? n : 100000;
}();

// One name serves the writer, the copy, the row count and mdb-export, so all four work on the same
// table.
const QString Tabela = QStringLiteral("tabAnexo14Movimento");

// The commitments as the previous installation kept them: amounts as Currency,
// dates as DateTime, codes as Long, texts with their accents.
EscritorJet::Tabela Empenhos()
{
    using EscritorJet::Tipo;
    // Columns come first and rows are appended below. Values are matched to columns by position
    // only, so a column added or moved here needs the same change in the row list.
    EscritorJet::Tabela t{Tabela, {}, {}};
    const auto coluna = [&](const char* nome, Tipo tipo, int tamanho = 255) {
        t.colunas.append({QString::fromLatin1(nome), tipo, tamanho});
    };
    coluna("idAnexo14Empenho", Tipo::Longo);
    coluna("bimestre_referencia", Tipo::Texto, 6);
    coluna("numero_processo_despesa", Tipo::Texto, 20);
    coluna("TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio", Tipo::Longo);
    coluna("numero_recibo_licitacao", Tipo::Texto, 20);
    coluna("data_procedimento_licitatorio", Tipo::DataHora);
    coluna("nota_empenho", Tipo::Texto, 20);
    coluna("TipoEmpenho_idTipoEmpenho", Tipo::Longo);
    coluna("data_empenho", Tipo::DataHora);
    coluna("valor_empenho", Tipo::Moeda);
    // Thirteen code columns, filled by the loop of 13 in each row. With the ten before and the two
    // after, a row has 25 values.
    for (const char* codigo :
         {"Pessoa_idPessoa_Credor", "ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO",
          "ClassificacaoFuncionalFuncao_idClassificacaoFuncionalFuncao",
          "ClassificacaoFuncionalSubfuncao_idClassificacaoFuncionalSubfunca",
          "ClassificacaoProgramaticaProjeto_idClassificacaoProgramaticaProj",
          "ClassificacaoNaturezaCategoriaEconomica_id",
          "ClassificacaoNaturezaGrupoNaturezaDespesa_id",
          "ClassificacaoNaturezaModalidadeAplicacao_id", "ClassificacaoNaturezaElementoDespesa_id",
          "ClassificacaoNaturezaDesdobramentoDespesa_id", "Fonte_idFonte",
          "Pessoa_idPessoa_Ordenador", "RecursoVinculado_idRecursoVinculado"})
        coluna(codigo, Tipo::Longo);
    coluna("justificativa", Tipo::Texto, 255);
    coluna("hora_insert_registro", Tipo::DataHora);
    const QDateTime dia(QDate(2015, 3, 2), QTime(9, 30));
    for (int i = 0; i < Linhas; ++i) {
        // The remainders make values repeat at different rates: row 7 gets bimester 201502,
        // process PROC-1 (shared by rows 4 to 7) and amount 100259 in cents. The commitment date
        // falls one day after the procedure's.
        QVariantList v{i + 1,
                       QStringLiteral("20150%1").arg(i % 6 + 1),
                       QStringLiteral("PROC-%1").arg(i / 4),
                       i % 9,
                       QStringLiteral("%1PR").arg(i % 500),
                       dia.addDays(i % 300),
                       QStringLiteral("NE-%1").arg(i),
                       i % 3 + 1,
                       dia.addDays(i % 300 + 1),
                       QVariant::fromValue(Moeda::deCentavos(100000 + i * 37))};
        // Each code column steps at its own pace and stays within 1 to 997: row 100 in the last
        // column gives 1900 % 997 + 1 = 904.
        for (int c = 0; c < 13; ++c)
            v << (i * (c + 7)) % 997 + 1;
        v << QStringLiteral("Aquisição de material de expediente para a secretaria nº %1")
                 .arg(i % 40)
          << dia.addSecs(i);
        t.linhas.append(v);
    }
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    return Medida::Executa(argc, argv, "leitura-jet", [](ProgramaTeste& p, MensagensGravadas&) {
        const QString arquivo = p.caminho(QStringLiteral("Vadu2015.mdb"));
        // Written once, before any timing, so both sides read the same file and its creation
        // counts for neither.
        EscritorJet::Escreve(arquivo, {Empenhos()});
        auto nossa = [&] {
            QString copia;
            // Only the copy is timed; counting its rows and deleting it come after the clock has
            // stopped.
            const double s =
                Medida::cronometra([&] { copia = LeituraJet::CopiaTemporaria(arquivo, {Tabela}); });
            const qint64 lidas = Banco::abre(copia)
                                     .escalar(QStringLiteral("SELECT count(*) FROM ") + Tabela)
                                     .toLongLong();
            // Removed before the count is checked, so a short copy is not left behind when the
            // throw follows.
            QFile::remove(copia);
            if (lidas != Linhas) throw std::runtime_error("the temporary database lacks rows");
            return s;
        };
        auto referencia = [&] {
            // The time includes starting the external process, and its output is discarded.
            return Medida::cronometra([&] {
                QProcess mdb;
                mdb.setStandardOutputFile(QProcess::nullDevice());
                mdb.start(QStringLiteral("mdb-export"), {arquivo, Tabela});
                // No time limit on the wait. A program that cannot be started makes the wait
                // return false, so a missing mdb-export stops the benchmark instead of passing for
                // a very fast run.
                if (!mdb.waitForFinished(-1) || mdb.exitCode() != 0)
                    throw std::runtime_error("mdb-export failed");
            });
        };
        Medida::compara("leitura-jet", nossa, referencia);
    });
}
