// importacao-anexo21: an Annex 21 file of 30,000 lines (each transfer followed by
// its execution and an amendment) imported through the writer, against inserting
// the same rows into the same three tables with SQLite in one transaction.
#include "Importacao.h"
#include "Medida.h"
#include "Programa.h"

#include "annexes/frames/ArquivoImportacao.h"
#include "import/ImportaGenerico.h"
#include "platform/Banco.h"
#include "shell/Sessao.h"

#include <QFile>
#include <stdexcept>

namespace {

// VADU_BENCH_LINHAS sets the file's length (for a look at how the time grows).
const int Convenios = [] {
    // Three lines make one transfer, so the default of 30,000 gives 10,000 transfers, and a value
    // of 100 gives 33 transfers in 99 lines.
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VADU_BENCH_LINHAS", &ok);
    return (ok && n > 0 ? n : 30000) / 3;
}();

// A line of blanks with each text put at its column (counted from 1).
QByteArray Linha(std::initializer_list<std::pair<int, QByteArray>> partes, int tamanho)
{
    // The line starts at its full length, and each text then overwrites as many blanks as it has
    // bytes. The length therefore holds only while every text ends inside tamanho.
    QByteArray l(tamanho, ' ');
    // Columns count from 1 and byte positions from 0: a text "PR0" at column 8 fills positions 7
    // to 9. Parts are applied in the order given, so one that is too long would be partly
    // overwritten by the next.
    for (const auto& [coluna, texto] : partes)
        l.replace(coluna - 1, texto.size(), texto);
    return l + "\r\n";
}

// Amounts are written as 14 digits without a decimal point: 100000 centavos becomes
// "00000000100000". A longer number would not be cut and would run into the next field.
QByteArray V(qint64 centavos)
{
    return QByteArray::number(centavos).rightJustified(14, '0');
}

// In the transfer line this text has columns 8 to 17, ten characters, before the CNPJ starts at
// 18; that leaves eight digits for the index.
QByteArray Processo(int i)
{
    return "PR" + QByteArray::number(i);
}

// The three lines of one transfer.
QByteArray Grupo(int i)
{
    // The same process number goes into the three lines and is what ties the execution and the
    // amendment to their transfer.
    const QByteArray p = Processo(i);
    return Linha({{1, "1"},
                  {8, p},
                  {18, "11222333000181"},
                  {32, "ENTIDADE"},
                  {82, "OBRA"},
                  {232, "1001"},
                  {270, V(100000)},
                  {314, V(0)},
                  {358, V(0)},
                  {372, "01/01/2016"},
                  {382, "31/12/2016"},
                  {412, QByteArray::number(i + 1).rightJustified(10, '0')}},
                 440) +
           Linha({{1, "2"},
                  {8, p},
                  {19, "CONTA" + QByteArray::number(i)},
                  {70, "05/02/2016"},
                  {80, V(50000)},
                  {94, V(1000)},
                  {108, V(20000)}},
                 151) +
           Linha({{1, "3"},
                  {8, p},
                  {20, "T" + QByteArray::number(i)},
                  {40, "PRAZO"},
                  {190, V(500)},
                  {204, "01/02/2016"}},
                 253);
}

// The same rows, their ids known beforehand, as plain inserts.
void Referencia(const Banco& b)
{
    // One transaction holds the three inserts of every transfer, so the run pays for a single
    // commit.
    Transacao t(b);
    for (int i = 0; i < Convenios; ++i) {
        const QString p = QString::fromLatin1(Processo(i));
        // The id is given outright as i + 1, so the two child rows can use it without asking the
        // database. Amounts are stored at a hundred times the file's figure: V(100000) in the file
        // is 10000000 here.
        b.executa(
            QStringLiteral(
                "INSERT INTO tabAnexo21Movimento (idMovimento, BimReferencia, NumeroProcesso, "
                "CNPJRecebedor, NomeRecebedor, Objeto, FonteRecurso01, ValorFonte01, "
                "FonteRecurso02, "
                "ValorFonte02, FonteRecurso03, ValorFonte03, InicioVigencia, TerminoVigencia) "
                "VALUES (?, '201604', ?, '11222333000181', 'ENTIDADE', 'OBRA', '1001', 10000000, "
                "'', "
                "0, '', 0, '2016-01-01 00:00:00', '2016-12-31 00:00:00')"),
            {i + 1, p});
        // The account code keeps the blanks that fill it to 50 characters: "CONTA0" is followed by
        // 44 of them. The file's 05/02/2016 is day first, so it is stored as 2016-02-05.
        b.executa(
            QStringLiteral(
                "INSERT INTO tabAnexo21Execucao (idExecucao, BimReferencia, CodigoContaEspecifica, "
                "DataEntregaRecurso, ValoRepasse, RecApliFinanceira, ValorExecutado, idMovimento) "
                "VALUES (?, '201604', ?, '2016-02-05 00:00:00', 5000000, 100000, 2000000, ?)"),
            {i + 1, QStringLiteral("CONTA%1").arg(i).leftJustified(50, u' '), i + 1});
        // The term number is likewise filled to 20 characters, the width between columns 20 and 40
        // of the amendment line. The 500 centavos of the file become 50000.
        b.executa(
            QStringLiteral(
                "INSERT INTO tabAnexo21Aditivos (idAditivo, BimReferencia, NumeroTermo, Objetivo, "
                "ValorAditivo, InicioVigencia, idMovimento) VALUES (?, '201604', ?, 'PRAZO', "
                "50000, "
                "'2016-02-01 00:00:00', ?)"),
            {i + 1, QStringLiteral("T%1").arg(i).leftJustified(20, u' '), i + 1});
    }
    t.confirma();
}

} // namespace

int main(int argc, char** argv)
{
    return Medida::Executa(
        argc, argv, "importacao-anexo21", [](ProgramaTeste& p, MensagensGravadas&) {
            p.criaOrgao();
            Sessao sessao = SessaoAtual(); // the body the program fixture opened
            // The period must match the 201604 of the header and of the reference rows.
            sessao.periodo = Bimestre(2016, 4);
            const Banco& b = sessao.banco;
            const QString arquivo = p.caminho(QStringLiteral("convenios.txt"));
            {
                // The file has to be closed before Compara uses it, which the end of this block
                // does through the QFile destructor.
                QFile f(arquivo);
                if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("file");
                f.write(MedidaImportacao::Cabecalho(" A21_201604201604"));
                // The groups are written in index order, so the transfers run in the same order as
                // the ids that Referencia gives them.
                for (int i = 0; i < Convenios; ++i)
                    f.write(Grupo(i));
                f.write("9\r\n");
            }
            // What ImportadorGenerico returns is a temporary that lives to the end of this
            // statement, so it is still there throughout the call to Compara. The count covers
            // three lines per transfer, without the header and the closing "9".
            MedidaImportacao::Compara(
                "importacao-anexo21", sessao, *ImportadorGenerico(21, sessao), arquivo,
                {"tabAnexo21Movimento", "tabAnexo21Execucao", "tabAnexo21Aditivos"}, 3 * Convenios,
                [&] { Referencia(b); });
        });
}
