// importacao-anexo13: an Annex 13 file of 20,000 contract lines, each followed by
// an amendment of its contract (40,000 lines), imported through the line checks
// and the writer, against inserting the same rows into the same two tables with
// SQLite in one transaction.
#include "Importacao.h"
#include "Medida.h"
#include "Programa.h"

#include "annexes/frames/ArquivoImportacao.h"
#include "import/ImportaGenerico.h"
#include "platform/Banco.h"
#include "platform/Moeda.h"
#include "shell/Sessao.h"
#include "support/LinhasImportacao.h"

#include <QDate>
#include <QFile>
#include <stdexcept>

namespace {

// VADU_BENCH_LINHAS shortens (or lengthens) the file for a quick look.
const int Contratos = [] {
    // The variable counts lines and each contract takes two: 40000 gives 20,000 contracts, and 7
    // gives 3. Unset, unreadable, zero or negative values fall back to 40000. The file, the
    // reference and the expected row count all use this constant, so they stay in step.
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VADU_BENCH_LINHAS", &ok);
    return (ok && n > 0 ? n : 40000) / 2;
}();

// Every contract line carries this number, and main registers a person under it.
const QByteArray Cnpj = "11222333000181";

QByteArray Numero(int i)
{
    // The same text stands in the contract line and in its amendment, and it is what ties the two
    // together: i = 5 gives CT-5.
    return "CT-" + QByteArray::number(i);
}

// A contract and its amendment.
QByteArray Par(int i)
{
    // Each pair is a column and the text placed there; "3" in column 1 marks a contract. For i = 5
    // the number at column 8 is 00000000001005. These values are repeated by hand in Referencia,
    // so a change here needs the same change there.
    const QByteArray contrato = L({{1, "3"},
                                   {8, QByteArray::number(1000 + i).rightJustified(14, '0')},
                                   {22, "PROC-" + QByteArray::number(i)},
                                   {53, Numero(i)},
                                   {83, V(150000)},
                                   {97, "01/01/2016"},
                                   {107, "31/12/2016"},
                                   {117, "10/01/2016"},
                                   {127, "15/01/2016"},
                                   {137, "1"},
                                   {138, Cnpj}});
    // Marked "4" in column 1, it repeats the contract's number at column 38 and comes right after
    // that contract in the file.
    const QByteArray aditivo = L({{1, "4"},
                                  {38, Numero(i)},
                                  {69, "AD-1"},
                                  {85, "Prazo"},
                                  {235, "56"},
                                  {237, V(2500)},
                                  {251, "01/02/2016"},
                                  {261, "31/12/2016"},
                                  {271, "02/02/2016"},
                                  {281, "03/02/2016"}});
    return contrato + "\r\n" + aditivo + "\r\n";
}

QString Campo(const QByteArray& texto, int tamanho)
{
    // Pads with spaces on the right to the field's width, so "AD-1" in 16 gets 12 spaces. Longer
    // text is not cut.
    return QString::fromLatin1(texto.leftJustified(tamanho, ' '));
}

// The same rows, the person known beforehand, as plain inserts.
void Referencia(const Banco& b, const QVariant& pessoa)
{
    // The amounts are the same for every row, so they are built once: 150000 cents is 1,500.00 and
    // 2500 cents is 25.00.
    const QVariant valor = QVariant::fromValue(Moeda::deCentavos(150000));
    const QVariant valorAditivo = QVariant::fromValue(Moeda::deCentavos(2500));
    // One transaction for all rows; otherwise SQLite would commit after each insert, and the
    // commits would dominate the time.
    Transacao t(b);
    for (int i = 0; i < Contratos; ++i) {
        b.executa(QStringLiteral(
                      "INSERT INTO tabAnexo13Contratos (BimReferencia, NumeroContrato, "
                      "NumeroProcessoDespesa, NumeroReciboAnexo38, ValorContrato, InicioVigencia, "
                      "TerminoVigencia, DataAssinatura, DataPublicacao, Pessoa_idPessoa) VALUES "
                      "('201604', ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {Campo(Numero(i), 30), Campo("PROC-" + QByteArray::number(i), 20),
                   QString::fromLatin1(QByteArray::number(1000 + i).rightJustified(14, '0')), valor,
                   QDate(2016, 1, 1), QDate(2016, 12, 31), QDate(2016, 1, 10), QDate(2016, 1, 15),
                   pessoa});
        // Must be read before the amendment is inserted, since that insert changes the last id. It
        // links the amendment to the contract just written.
        const qint64 contrato = b.ultimoId();
        b.executa(
            QStringLiteral(
                "INSERT INTO tabAnexo13Aditivos (BimReferencia, NumeroTermo, idContrato, "
                "Objetivo, FundamentoLegal, Valor, InicioVigencia, TerminoVigencia, "
                "DataAssinatura, DataPublicacao) VALUES ('201604', ?, ?, ?, '56', ?, ?, ?, ?, ?)"),
            {Campo("AD-1", 16), contrato, Campo("Prazo", 150), valorAditivo, QDate(2016, 2, 1),
             QDate(2016, 12, 31), QDate(2016, 2, 2), QDate(2016, 2, 3)});
    }
    t.confirma();
}

} // namespace

int main(int argc, char** argv)
{
    return Medida::Executa(
        argc, argv, "importacao-anexo13", [](ProgramaTeste& p, MensagensGravadas&) {
            p.criaOrgao();
            Sessao sessao = SessaoAtual(); // the body the program fixture opened
            // This period, the "201604" in the file's header and the '201604' in Referencia's
            // statements must agree.
            sessao.periodo = Bimestre(2016, 4);
            const Banco& b = sessao.banco;
            // Leaves the person inserted next as the only one. Compara empties only the two Annex
            // 13 tables, so this person and its id stay valid through all runs.
            b.executa(QStringLiteral("DELETE FROM Pessoa"));
            b.executa(QStringLiteral("INSERT INTO Pessoa (numeroDocumentoIdentificador, "
                                     "idTipoDocumentoIdentificador, "
                                     "Nome) VALUES (?, 1, 'Empresa')"),
                      {QString::fromLatin1(Cnpj)});
            const QVariant pessoa = b.ultimoId();
            const QString arquivo = p.caminho(QStringLiteral("contratos.txt"));
            {
                // The block closes the file before the import reads it.
                QFile f(arquivo);
                if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("file");
                // This header function takes the annex and period and leaves the line end to the
                // caller, unlike the one in MedidaImportacao, which adds its own.
                f.write(Cabecalho(13, "201604", "P001", " ", "qualquer") + "\r\n");
                for (int i = 0; i < Contratos; ++i)
                    f.write(Par(i));
                // The closing line is not among the rows expected below.
                f.write("9\r\n");
            }
            // One row is expected per contract and one per amendment, 40,000 by default; any other
            // count stops the benchmark. The reference receives the person's id directly, while
            // the import has only the number in the file.
            MedidaImportacao::Compara("importacao-anexo13", sessao, *ImportadorGenerico(13, sessao),
                                      arquivo, {"tabAnexo13Contratos", "tabAnexo13Aditivos"},
                                      2 * Contratos, [&] { Referencia(b, pessoa); });
        });
}
