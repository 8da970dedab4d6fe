// importacao-anexo27: an Annex 27 file of 50,000 lines (25,000 staff lines, each
// followed by the person's payroll line) imported through the line checks and the
// writer, against inserting the same rows into the same two tables with SQLite in
// one transaction.
#include "Importacao.h"
#include "Medida.h"
#include "Programa.h"

#include "annexes/annex27/ImportacaoAnexo27.h"
#include "annexes/frames/ArquivoImportacao.h"
#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "shell/Sessao.h"

#include <QFile>
#include <stdexcept>

namespace {

// VADU_BENCH_LINHAS shortens the file for a quick look.
const int Pessoas = [] {
    // A person takes two lines, so 50,000 lines make 25,000 people, and an odd number loses its
    // last line.
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VADU_BENCH_LINHAS", &ok);
    return (ok && n > 0 ? n : 50000) / 2;
}();

// A valid CPF of eleven digits made from the number.
QByteArray Cpf(int i)
{
    // Starting from 100000000 keeps the base at nine digits with no leading zero lost, and a
    // different i gives a different CPF.
    QByteArray d = QByteArray::number(100000000 + i);
    // The second check digit also covers the first, so the digits are appended one at a time. For
    // i = 0 the first sum is 1 * 10 = 10, giving 1; the second is 1 * 11 + 1 * 2 = 13, giving 11 -
    // 2 = 9, so the CPF is 10000000019.
    for (int n = 9; n <= 10; ++n) {
        int soma = 0;
        for (int k = 0; k < n; ++k)
            soma += (d.at(k) - '0') * (n + 1 - k);
        // A remainder of 0 or 1 would give 11 or 10, which is not a single digit; the rule for the
        // CPF writes 0 in both cases.
        const int resto = 11 - soma % 11;
        d += char('0' + (resto >= 10 ? 0 : resto));
    }
    return d;
}

// The fields have fixed widths and no separators, so the padding sets where the next one starts.
// The tail holds the birth date, the sex F and the schooling code 01 that Referencia stores apart.
QByteArray Pessoa(int i)
{
    return "7 " + Cpf(i).leftJustified(14, ' ') + " " +
           ("Servidor " + QByteArray::number(i)).leftJustified(60, ' ') +
           QByteArray("RG").leftJustified(15, ' ') + QByteArray("TIT").leftJustified(15, ' ') +
           "05/03/1980F01\r\n";
}

// The CPF repeats that of the staff line, and the index serves as the registration number.
// "0101/02/2010" is the code 01 followed by the admission date; the blanks after it stand for a
// person who has not left, stored as an empty code and a NULL date.
QByteArray Folha(int i)
{
    QByteArray l = "8 " + Cpf(i).leftJustified(14, ' ') + " " +
                   QByteArray::number(i).leftJustified(10, ' ') + "011" +
                   QByteArray("C1").leftJustified(10, ' ') + "0001" +
                   QByteArray("L1").leftJustified(10, ' ') + "0101/02/2010" + "  " +
                   QByteArray().leftJustified(10, ' ');
    // The order is that of the last five columns in Referencia: base pay, other advantages, INSS,
    // IRRF and other deductions. The table holds each at a hundred times the file's figure, so
    // 350000 here is 35000000 there.
    for (qint64 v : {350000, 12000, 38500, 0, 100})
        l += QByteArray::number(v).rightJustified(14, '0');
    return l + "\r\n";
}

// The same rows as plain inserts.
void Referencia(const Banco& b)
{
    // Both inserts of each person share one transaction, so SQLite commits once for the whole run.
    Transacao t(b);
    for (int i = 0; i < Pessoas; ++i) {
        const QString cpf = QString::fromLatin1(Cpf(i));
        b.executa(
            QStringLiteral(
                "INSERT INTO tabAnexo27Pessoal (BimReferencia, CPF, Nome, ID, TituloEleitor, "
                "DataNascimento, Sexo, CodGrauInstrucao) VALUES ('201603', ?, ?, 'RG', 'TIT', "
                "'1980-03-05', 'F', '01')"),
            {cpf, QStringLiteral("Servidor ") + QString::number(i)});
        // Only the id, registration number, CPF and the five amounts are bound. The CPF is the one
        // just stored for the person, which links the two rows.
        b.executa(
            QStringLiteral(
                "INSERT INTO tabAnexo27Movimento (idAnexo27, BimReferencia, matricula, cpf, "
                "vinculo, "
                "dataAdmissao, dataAfastamento, CodCargo, CodNivelFuncional, CodLotacao, "
                "CodFormaIngresso, CodFormaAfastamento, situacaoFuncional, vencimentoBase, "
                "TotalOutrasVantagens, INSS, IRRF, TotalOutrosDescontos) VALUES (?, '201603', ?, "
                "?, "
                "'01', '2010-02-01', NULL, 'C1', '0001', 'L1', '01', '', '1', ?, ?, ?, ?, ?)"),
            {i + 1, QString::number(i), cpf, 35000000, 1200000, 3850000, 0, 10000});
    }
    t.confirma();
}

} // namespace

int main(int argc, char** argv)
{
    return Medida::Executa(
        argc, argv, "importacao-anexo27", [](ProgramaTeste& p, MensagensGravadas&) {
            p.criaOrgao();
            Sessao sessao = SessaoAtual(); // the body the program fixture opened
            // This benchmark runs in the third period: the header, the three register rows below
            // and the reference rows all carry 201603.
            sessao.periodo = Bimestre(2016, 3);
            const Banco& b = sessao.banco;
            // The post, the place of work and the level are codes that Folha writes in each
            // payroll line. C1, L1 and 0001 must stay the same in both places.
            b.executa(QStringLiteral(
                "INSERT INTO tabAnexo27Cargo VALUES ('C1', 'Professor', '01', '201603')"));
            b.executa(
                QStringLiteral("INSERT INTO tabAnexo27Lotacao VALUES ('L1', 'Escola', '201603')"));
            b.executa(QStringLiteral(
                "INSERT INTO tabAnexo27NivelFuncional VALUES ('0001', 'Um', '201603')"));
            const QString arquivo = p.caminho(QStringLiteral("fundeb.txt"));
            {
                QFile f(arquivo);
                if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("file");
                f.write(MedidaImportacao::Cabecalho(" A27       201603"));
                // The payroll line directly follows its staff line, so the person comes before the
                // line that names the CPF.
                for (int i = 0; i < Pessoas; ++i)
                    f.write(Pessoa(i) + Folha(i));
                f.write("9\r\n");
            }
            // Called inside the catch block: the box names the error being handled.
            const ImportadorAnexo importador = ImportadorAnexo27DaSessao(
                sessao, [](const QString& contexto) { MostraErro(contexto); });
            // The importer is a named local here, so it outlives the call. The count is two lines
            // per person, without the header and the closing "9".
            MedidaImportacao::Compara("importacao-anexo27", sessao, importador, arquivo,
                                      {"tabAnexo27Pessoal", "tabAnexo27Movimento"}, 2 * Pessoas,
                                      [&] { Referencia(b); });
        });
}
