// The person register file of the generic import: each line adds the person
// of its number or updates it (a CPF by its last eleven characters), a removed
// person comes back, nobody is deleted; a refused line is logged and skipped.
#include "annexes/frames/ArquivoImportacao.h"
#include "annexes/frames/ImportaGenericoComum.h"
#include "import/ImportaGenerico.h"
#include "shell/Sessao.h"
#include "support/ArquivosImportacao.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/LinhasImportacao.h"

#include <QTest>

namespace {

// The header: the tag and period in columns 2-11, the body in 31-34.
QByteArray CabecalhoPessoa(const QByteArray& orgao = "P001")
{
    return QByteArray(" PES_201604").leftJustified(30, ' ').append(orgao).leftJustified(160, ' ');
}

// Each pair is a column, counted from 1, and the text put there. The document has the 14 columns
// 3-16, the name the 100 columns 17-116 and the expense flag column 117. The "1" in column 1 is
// the same for every person; the kind of document goes in column 2.
QByteArray Pessoa(const QByteArray& tipo, const QByteArray& documento, const QByteArray& nome,
                  const QByteArray& ordenador = "0")
{
    return L({{1, "1"}, {2, tipo}, {3, documento}, {17, nome}, {117, ordenador}}, 160);
}

} // namespace

// QObject has to stay the first base, as moc requires; CorpoTeste is a private base that lends the
// session, the database and the folder of the test.
class TesteImportaPessoa : public QObject, CorpoTeste
{
    Q_OBJECT

    QString escreve(const QList<QByteArray>& detalhes, const QByteArray& orgao = "P001")
    {
        return EscreveArquivo(m_programa->caminho(QStringLiteral("pessoas.txt")),
                              QList<QByteArray>{CabecalhoPessoa(orgao)} + detalhes +
                                  QList<QByteArray>{"9"});
    }
    // Built again at each call, from m_sessao as it then stands. The result is dereferenced
    // without a test, so index 42 must have an importer.
    ImportadorAnexo imp() const { return *ImportadorGenerico(42, m_sessao); }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void cleanupTestCase() { m_programa.reset(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201604"), {"Pessoa"});
        ApagaLogs(Estado().PastaPrograma, QStringLiteral("DF*.LOG"));
        // The two persons are set against the file of incluiEAtualiza. Number 5 is removed and has
        // type 1 though its number is a CPF, so coming back must change both. Number 6 is a
        // foreign person who already authorises expenses. With fixed numbers 5 and 6, the next
        // person added is expected to be 7.
        banco().executa(QStringLiteral(
            "INSERT INTO Pessoa (idPessoa, numeroDocumentoIdentificador, "
            "idTipoDocumentoIdentificador, Nome, Deletado, PessoaOrdenador) VALUES "
            "(5, '52998224725', 1, 'ANTIGO', 1, 0), (6, 'PF-00000000001', 2, 'FORA', 0, 1)"));
    }

    void cabecalho()
    {
        QCOMPARE(
            VerificaArquivo(m_sessao, escreve({Pessoa("1", "11222333000181", "EMPRESA")}), imp())
                .erro,
            QString());
        // Same lines, but a header for P999 while P001 is open: the body code alone causes the
        // refusal.
        QVERIFY(!VerificaArquivo(m_sessao,
                                 escreve({Pessoa("1", "11222333000181", "EMPRESA")}, "P999"), imp())
                     .erro.isEmpty());
        // The register is never replaced: no question.
        QVERIFY(!PerguntaSubstituicao(m_sessao, imp(), QString::fromLatin1(CabecalhoPessoa())));
    }

    void incluiEAtualiza()
    {
        const QString caminho = escreve({Pessoa("0", "00052998224725", "PESSOA NOVA", "1"),
                                         Pessoa("1", "11222333000181", "EMPRESA"),
                                         Pessoa("2", "PF-00000000001", "FORA NOVO", "0"),
                                         Pessoa("0", "11111111111", "CPF RUIM"),
                                         Pessoa("1", "11222333000181", "EMPRESA ORDENADORA", "1")});
        const ResultadoImportacao r = Importa(m_sessao, imp(), caminho, false);
        // Refused lines do not change the outcome: the run still ends as Concluida, and houveErro
        // is what tells that something was logged. The casts to int let a failed comparison print
        // the two values.
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Concluida));
        QVERIFY(r.houveErro);
        QCOMPARE(LinhasDaConsulta(
                     QStringLiteral("SELECT idPessoa, numeroDocumentoIdentificador, "
                                    "idTipoDocumentoIdentificador, Nome, Deletado, PessoaOrdenador "
                                    "FROM Pessoa ORDER BY idPessoa")),
                 (QStringList{"5|52998224725|0|PESSOA NOVA|0|1", "6|PF-00000000001|2|FORA NOVO|0|1",
                              "7|11222333000181|1|EMPRESA|0|0"}));
        const QString e = QStringLiteral(" - Arquivo : PESSOA | Linha ");
        // The whole log is compared, so the three accepted lines must leave no entry.
        QCOMPARE(LinhasDoLog(r.arquivoLog),
                 (QStringList{
                     e + "5 - Erro : " + TextoMensagem(m_sessao.banco, 707) + " - CPF: 11111111111",
                     e + "6 - Erro : Pessoas jurídicas não podem ser ordenadores de despesa."}));
        // The same file again adds nobody.
        Importa(m_sessao, imp(), caminho, false);
        // Two persons from init plus the company make 3; on the second run every accepted line
        // finds its person.
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM Pessoa")), 3);
    }

    // A foreign number comes in only in the form the register makes ("PF-" or "PJ-" by
    // the type, eleven digits): another punctuation of it is refused with its line.
    void numeroEstrangeiroNaFormaDoCadastro_data()
    {
        QTest::addColumn<QByteArray>("tipo");
        QTest::addColumn<QByteArray>("documento");
        QTest::addColumn<QString>("aviso"); // empty: accepted
        const QString pf = QStringLiteral("Pessoa Física Estrangeira");
        const QString pj = QStringLiteral("Pessoa Jurídica Estrangeira");
        QTest::newRow("PF") << QByteArray("2") << QByteArray("PF-00000000009") << QString();
        QTest::newRow("PJ") << QByteArray("3") << QByteArray("PJ-00000000009") << QString();
        // Builds the expected message. The three texts go in by one call of arg, which replaces
        // them in a single pass. The prefix asked for is that of the type, not the one found in
        // the number.
        const auto recusa = [](const QString& tipo, const char* prefixo, const char* numero) {
            return QStringLiteral("O número de %1 deve ser '%2-' seguido de 11 dígitos: %3")
                .arg(tipo, QLatin1String(prefixo), QLatin1String(numero));
        };
        // As long as a valid number, 14 characters, so a check of the length alone would let it
        // in.
        QTest::newRow("ponto") << QByteArray("2") << QByteArray("PF.00000000009")
                               << recusa(pf, "PF", "PF.00000000009");
        QTest::newRow("barra") << QByteArray("2") << QByteArray("PF/00000000009")
                               << recusa(pf, "PF", "PF/00000000009");
        // Here the prefix "PF-" and the length are both right, and the second dash stands where
        // the first of the eleven digits should be.
        QTest::newRow("dois traços") << QByteArray("2") << QByteArray("PF--0000000009")
                                     << recusa(pf, "PF", "PF--0000000009");
        // A short number is refused, not completed with zeros.
        QTest::newRow("curto") << QByteArray("2") << QByteArray("PF-9") << recusa(pf, "PF", "PF-9");
        // The number is well formed for type 2, but the line says type 3, so the message asks for
        // "PJ-".
        QTest::newRow("prefixo de outro tipo") << QByteArray("3") << QByteArray("PF-00000000009")
                                               << recusa(pj, "PJ", "PF-00000000009");
        // Right prefix and length, with a letter as the last of the eleven characters.
        QTest::newRow("letra") << QByteArray("3") << QByteArray("PJ-0000000000A")
                               << recusa(pj, "PJ", "PJ-0000000000A");
    }
    void numeroEstrangeiroNaFormaDoCadastro()
    {
        QFETCH(QByteArray, tipo);
        QFETCH(QByteArray, documento);
        QFETCH(QString, aviso);
        const ResultadoImportacao r = Importa(m_sessao, imp(),
                                              escreve({Pessoa("0", "11144477735", "BRASILEIRO"),
                                                       Pessoa(tipo, documento, "ESTRANGEIRO")}),
                                              false);
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Concluida));
        QCOMPARE(r.houveErro, !aviso.isEmpty());
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM Pessoa WHERE Nome = 'ESTRANGEIRO'")),
                 aviso.isEmpty() ? 1 : 0);
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM Pessoa WHERE Nome = 'BRASILEIRO'")), 1);
        if (!aviso.isEmpty())
            QCOMPARE(
                LinhasDoLog(r.arquivoLog),
                QStringList{QStringLiteral(" - Arquivo : PESSOA | Linha 3 - Erro : ") + aviso});
    }

    // Column 117 of a CPF person: "0" does not authorise expenses, any other digit
    // does; blank, no flag.
    void ordenadorDaColuna117_data()
    {
        // Any digit but 0 is stored as 1, not as the digit itself: "9" gives 1.
        QTest::addColumn<QByteArray>("marca");
        QTest::addColumn<int>("ordenador");
        QTest::newRow("0") << QByteArray("0") << 0;
        QTest::newRow("1") << QByteArray("1") << 1;
        QTest::newRow("2") << QByteArray("2") << 1;
        QTest::newRow("9") << QByteArray("9") << 1;
        QTest::newRow("em branco") << QByteArray(" ") << 0;
    }
    void ordenadorDaColuna117()
    {
        QFETCH(QByteArray, marca);
        QFETCH(int, ordenador);
        // No person of init has this CPF, so the flag is tested on a person being added.
        const ResultadoImportacao r = Importa(
            m_sessao, imp(), escreve({Pessoa("0", "11144477735", "ORDENADOR", marca)}), false);
        QVERIFY(!r.houveErro);
        QCOMPARE(conta(QStringLiteral("SELECT PessoaOrdenador FROM Pessoa WHERE "
                                      "numeroDocumentoIdentificador = '11144477735'")),
                 ordenador);
    }
};

// The moc file is included after the class because a Q_OBJECT class declared in a .cpp needs its
// generated code in the same unit.
VADU_TESTE_JANELAS(TesteImportaPessoa)
#include "tst_importapessoa.moc"
