// The Annex 38 expense detail file of the generic import: one row of the open
// period a line; a period that has rows is replaced only after Sim, and a bad
// amount takes the whole run back.
#include "annexes/frames/ArquivoImportacao.h"
#include "import/ImportaGenerico.h"
#include "shell/CaminhosPrograma.h"
#include "support/ArquivosImportacao.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/LinhasImportacao.h"

#include <QTest>

namespace {

// A detail record of 640 columns, where each pair gives a start column and its text. The "1" in
// column 1 marks the line as a detail; semDados puts "2" there and gets the no-data message.
QByteArray Linha(const QByteArray& orgao, const QByteArray& valor)
{
    return L({{1, "1"},
              {2, orgao},
              {102, "UNIDADE"},
              {202, "10"},
              {204, "301"},
              {207, "PROG"},
              {307, "PROJ"},
              {407, "FONTE"},
              {507, "33903000"},
              {517, "ANEXO"},
              {617, valor}},
             640);
}

} // namespace

class TesteImportaAnexo38 : public QObject, CorpoTeste
{
    Q_OBJECT

    QString escreve(const QList<QByteArray>& detalhes, const QByteArray& substitui = " ")
    {
        // The header comes first, then the details, then the closing "9" record. The header names
        // the same body and bimester that init opens.
        return EscreveArquivo(m_programa->caminho(QStringLiteral("anexo38.txt")),
                              QList<QByteArray>{Cabecalho(38, "201604", "P001", substitui)} +
                                  detalhes + QList<QByteArray>{"9"});
    }
    static ImportadorAnexo imp() { return *ImportadorGenerico(38, SessaoAtual()); }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void cleanupTestCase() { m_programa.reset(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201604"), {"tabAnexo38Movimento"});
        ApagaLogs(Estado().PastaPrograma, QStringLiteral("DF*.LOG"));
    }

    void linhasDoPeriodo()
    {
        // V takes cents and the table stores ten-thousandths, so V(123456), or 1234.56, is read
        // back below as 12345600. A zero amount still makes a row.
        const QString caminho = escreve({Linha("ORGAO A", V(123456)), Linha("ORGAO B", V(0))});
        QCOMPARE(VerificaArquivo(SessaoAtual(), caminho, imp()).erro, QString());
        // The table has no row of the period yet, so there is nothing to ask. The same call after
        // the import must answer true.
        QVERIFY(!PerguntaSubstituicao(SessaoAtual(), imp(), QString::fromLatin1(Cabecalho(38))));
        const ResultadoImportacao r = Importa(SessaoAtual(), imp(), caminho, false);
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Concluida));
        QCOMPARE(LinhasDaConsulta(QStringLiteral(
                     "SELECT BimReferencia, orgao, Unidade, Funcao, SubFuncao, natureza, "
                     "anexo, valor FROM tabAnexo38Movimento ORDER BY orgao")),
                 (QStringList{"201604|ORGAO A|UNIDADE|10|301|33903000|ANEXO|12345600",
                              "201604|ORGAO B|UNIDADE|10|301|33903000|ANEXO|0"}));
        // Stored rows of the period: the question comes before anything is replaced.
        QVERIFY(PerguntaSubstituicao(SessaoAtual(), imp(), QString::fromLatin1(Cabecalho(38))));
    }

    void valorInvalidoDesfazTudo()
    {
        // The good row goes first, so the run has something to take back when the "x" in the
        // second amount stops it.
        const QString caminho =
            escreve({Linha("ORGAO A", V(1)), Linha("ORGAO B", "00000000001x00")});
        // The snapshot must come before Importa. Comparing the bytes of the database file covers
        // every table in it, where a row count would cover one.
        const QByteArray antes = BytesDoArquivo(CaminhoBancoOrgao());
        const ResultadoImportacao r = Importa(SessaoAtual(), imp(), caminho, false);
        QVERIFY(int(r.situacao) != int(ResultadoImportacao::Situacao::Concluida));
        QVERIFY(BytesDoArquivo(CaminhoBancoOrgao()) == antes);
    }

    void semDados()
    {
        // The file has a proper header and closing record but no line of type "1", which gives
        // this message and not a finished import of zero rows.
        const ResultadoImportacao r =
            Importa(SessaoAtual(), imp(), escreve({L({{1, "2"}}, 640)}), false);
        QCOMPARE(r.mensagem, QStringLiteral("O Arquivo selecionado não contém dados do Anexo38."));
    }
};

VADU_TESTE_JANELAS(TesteImportaAnexo38)
#include "shell/Sessao.h"
#include "tst_importaanexo38.moc"
