// importacao-anexo28: an Annex 28 file of 100,000 lines (each origin line, an
// acquisition, a lease or a cession in turn, followed by nine vehicles of their
// own plates) imported through the generic import's line check and writer, against
// inserting the same rows into the same four tables with SQLite in one transaction.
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

// VADU_BENCH_LINHAS shortens the file for a quick look;
// VADU_BENCH_VEICULOS gives the vehicles of each origin (9 by default).
int Ambiente(const char* nome, int padrao)
{
    // An unset, non-numeric, zero or negative variable gives the default, so the count of vehicles
    // is at least 1 and the division below never meets a zero divisor.
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(nome, &ok);
    return ok && n > 0 ? n : padrao;
}
// This must stay above Origens: constants of one source file that are set at run time take their
// values in the order written, and Origens reads this one.
const int VeiculosPorOrigem = Ambiente("VADU_BENCH_VEICULOS", 9);
// Each origin uses one line plus its vehicles: 100000 / (1 + 9) gives 10,000 origins and 90,000
// vehicles.
const int Origens = Ambiente("VADU_BENCH_LINHAS", 100000) / (1 + VeiculosPorOrigem);

const char* const Tabelas[] = {"tabAnexo28Aquisicao", "tabAnexo28Locacao", "tabAnexo28Cessao",
                               "tabAnexo28Veiculo"};

// The last argument cuts a text that is too long, so the result has exactly tamanho bytes and the
// fields after it cannot shift.
QByteArray Campo(const QByteArray& texto, int tamanho)
{
    return texto.leftJustified(tamanho, ' ', true);
}

QByteArray Processo(int i)
{
    return "PROC" + QByteArray::number(i);
}

// Numbering by origin and position gives each vehicle its own plate: with nine per origin, i = 2
// and v = 3 give 21, so "P000021". The plate keeps seven characters up to number 999999.
QByteArray Placa(int i, int v)
{
    return "P" + QByteArray::number(i * VeiculosPorOrigem + v).rightJustified(6, '0');
}

// The remainder of i by 3 picks the kind of origin, and the line starts with that kind as 1, 2 or
// 3. Veiculo and Referencia repeat the same rule and must change with it.
QByteArray Origem(int i)
{
    const QByteArray valor = QByteArray::number(1000000).rightJustified(14, '0');
    const QByteArray inicio =
        QByteArray::number(1 + i % 3) + Campo(Processo(i), 20) + Campo("11222333000181", 14);
    // The three layouts differ after the common start: the lease has one more date than the
    // acquisition, and the cession has a name field of 100 and no amount.
    switch (i % 3) {
    case 0:
        return inicio + Campo("VENDEDOR", 50) + "01/03/2016" + valor;
    case 1:
        return inicio + Campo("LOCADORA", 50) + "01/03/2016" + "01/03/2016" + "31/12/2016" + valor;
    default:
        return inicio + Campo("CEDENTE", 100) + "01/03/2016" + "31/12/2016";
    }
}

// A vehicle finds its origin by the kind in the second position and the process number, so both
// are worked out exactly as in Origem.
QByteArray Veiculo(int i, int v)
{
    return "4" + QByteArray::number(1 + i % 3) + Campo(Processo(i), 20) + "01" + "01" + "000001" +
           "2012" + Placa(i, v) + Campo("123456789", 15) + "01" + "0050" + "01";
}

// The same rows as plain inserts.
void Referencia(const Banco& b)
{
    Transacao t(b);
    // The vehicle ids run on across the origins, while the origin ids start from 1 in each of the
    // three tables.
    qint64 veiculo = 0;
    for (int i = 0; i < Origens; ++i) {
        const QString processo = QString::fromLatin1(Processo(i));
        // Origins 0, 1 and 2 each get id 1 in their own table, and origin 3 is id 2 among the
        // acquisitions.
        const qint64 id = i / 3 + 1;
        switch (i % 3) {
        case 0:
            // With no column list, the values must follow the table's own column order. The amount
            // is the file's 1000000 times a hundred.
            b.executa(QStringLiteral("INSERT INTO tabAnexo28Aquisicao VALUES (?, '201604', ?, "
                                     "'11222333000181', 'VENDEDOR', '2016-03-01', 100000000)"),
                      {id, processo});
            break;
        case 1:
            b.executa(QStringLiteral("INSERT INTO tabAnexo28Locacao VALUES (?, '201604', ?, "
                                     "'11222333000181', 'LOCADORA', '2016-03-01', '2016-03-01', "
                                     "'2016-12-31', 100000000)"),
                      {id, processo});
            break;
        default:
            b.executa(QStringLiteral("INSERT INTO tabAnexo28Cessao VALUES (?, '201604', ?, "
                                     "'11222333000181', 'CEDENTE', '2016-03-01', '2016-12-31')"),
                      {id, processo});
        }
        // The origin's id alone is ambiguous, since the three tables share the same numbers; the
        // kind 1 + i % 3 stored beside it tells which table is meant.
        for (int v = 0; v < VeiculosPorOrigem; ++v)
            b.executa(QStringLiteral(
                          "INSERT INTO tabAnexo28Veiculo VALUES (?, ?, '201604', ?, ?, 1, 1, 1, "
                          "'2012', ?, '123456789', 1, 50, 1)"),
                      {++veiculo, id, 1 + i % 3, processo, QString::fromLatin1(Placa(i, v))});
    }
    t.confirma();
}

} // namespace

int main(int argc, char** argv)
{
    return Medida::Executa(
        argc, argv, "importacao-anexo28", [](ProgramaTeste& p, MensagensGravadas&) {
            p.criaOrgao();
            Sessao sessao = SessaoAtual(); // the body the program fixture opened
            sessao.periodo = Bimestre(2016, 4);
            const Banco& b = sessao.banco;
            // Row 1 in these five tables backs the codes 01 and 000001 that Veiculo writes. OR
            // IGNORE leaves a row 1 that is already there, and the table name is put in the text
            // because SQL cannot bind it.
            for (const char* t :
                 {"tabAnexo28Especie", "tabAnexo28TipoVeiculo", "tabAnexo28MarcaModelo",
                  "tabAnexo28Combustivel", "tabAnexo28Categoria"})
                b.executa(QStringLiteral("INSERT OR IGNORE INTO %1 VALUES (1, 'UM')")
                              .arg(QLatin1String(t)));
            const QString arquivo = p.caminho(QStringLiteral("frota.txt"));
            {
                QFile f(arquivo);
                if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("file");
                f.write(MedidaImportacao::Cabecalho(" A28_201604201604"));
                // The vehicles come straight after their own origin, so the origin is in the file
                // before any line that refers to it.
                for (int i = 0; i < Origens; ++i) {
                    f.write(Origem(i) + "\r\n");
                    for (int v = 0; v < VeiculosPorOrigem; ++v)
                        f.write(Veiculo(i, v) + "\r\n");
                }
                f.write("9\r\n");
            }
            // This is worked out again from Origens because the division may have dropped some
            // lines: with six vehicles, 100000 / 7 gives 14,285 origins and 99,995 lines.
            const int linhas = Origens * (1 + VeiculosPorOrigem);
            MedidaImportacao::Compara("importacao-anexo28", sessao, *ImportadorGenerico(28, sessao),
                                      arquivo, {std::begin(Tabelas), std::end(Tabelas)}, linhas,
                                      [&] { Referencia(b); });
        });
}
