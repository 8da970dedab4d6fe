// The Annex 26 file of the generic import: accounts with their holders in (a
// repeated account takes the later holder), refused lines logged with their
// codes, an unknown bank taking the whole run back (the replace with it), and
// the window's closing boxes.
#include "annexes/frames/ArquivoImportacao.h"
#include "annexes/frames/ui/JanelaImportacao.h"
#include "import/ImportaGenerico.h"
#include "shell/Sessao.h"
#include "support/ArquivosImportacao.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/LinhasImportacao.h"

#include <QPushButton>
#include <QRegularExpression>

#include <QTest>

namespace {

// An account line, with the holder given by document number and not by name. The bank has three
// characters, the branch six and the account thirteen, and a longer value would run into the next
// field's place.
QByteArray Conta(const QByteArray& banco, const QByteArray& agencia, const QByteArray& conta,
                 const QByteArray& descricao, const QByteArray& titular)
{
    return L({{1, "1"}, {3, banco}, {6, agencia}, {12, conta}, {25, descricao}, {78, titular}},
             100);
}

} // namespace

// The same import is driven in two ways: directly, where the result's fields can be read, and
// through the window, where only the boxes and the tables show what happened. `linhas` is the
// common measure of what was stored, and `init` empties the ground before each test and each data
// row.
class TesteImportaAnexo26 : public QObject, CorpoTeste
{
    Q_OBJECT

    QString escreve(const QList<QByteArray>& detalhes, const QByteArray& substitui = " ")
    {
        // The replace mark travels in the header. Tests that ask for a replace pass "R" here and
        // also `true` to `Importa`.
        return EscreveArquivo(m_programa->caminho(QStringLiteral("anexo26.txt")),
                              QList<QByteArray>{Cabecalho(26, "201604", "P001", substitui)} +
                                  detalhes + QList<QByteArray>{"9"});
    }
    // Gets the importer by annex number from the generic import and hands out a fresh copy for
    // each call, so no run shares one with another.
    ImportadorAnexo imp() const { return *ImportadorGenerico(26, m_sessao); }
    static QStringList linhas()
    {
        // The left joins keep an account visible even when it has no holder, with an empty name,
        // and an account with two holders would appear twice. A single row therefore proves that
        // the holder was replaced and not added.
        QStringList r;
        for (Consulta c = banco().consulta(QStringLiteral(
                 "SELECT c.numero_agencia, c.conta_corrente, c.descricao_conta, p.Nome FROM "
                 "tabAnexo26ContaBancaria c LEFT JOIN tabAnexo26ContaResponsavel r ON "
                 "r.idAnexo26ContaBancaria = c.idAnexo26ContaBancaria LEFT JOIN Pessoa p ON "
                 "p.idPessoa = r.Pessoa_idPessoa WHERE c.bimestre_referencia = '201604' "
                 "ORDER BY c.idAnexo26ContaBancaria, r.idAnexo26ContaResponsavel"));
             !c.eof(); c.proximo())
            r << QStringList{c.texto(0), c.texto(1), c.texto(2), c.texto(3)}.join(u'|');
        return r;
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        // The payments table is on the list because `bancoInexistenteDesfazTudo` stores a payment
        // that blocks the replace. Left behind, it could block later tests as well.
        prepara(QStringLiteral("P001"), QStringLiteral("201604"),
                {"tabAnexo26ContaBancaria", "tabAnexo26ContaResponsavel", "tabAnexo14_Pagamento",
                 "Pessoa"});
        // The two holders the tests use, one company and one person. The document 99999999999 is
        // left out so that a line naming it is refused.
        banco().executa(QStringLiteral(
            "INSERT INTO Pessoa (numeroDocumentoIdentificador, idTipoDocumentoIdentificador, "
            "Nome) VALUES ('11222333000181', 1, 'Empresa'), ('52998224725', 0, 'Pessoa')"));
        ApagaLogs(Estado().PastaPrograma, QStringLiteral("DF*.LOG"));
    }

    void contasETitulares()
    {
        // In file lines: 2 creates the account, 3 changes its holder and description, 4 repeats 3
        // and is refused because that holder is already there, 5 has all its fields blank, and 6
        // names a holder who is not registered.
        const QString caminho = escreve({
            Conta("001", "1234", "5678-9", "MOVIMENTO", "52998224725"),
            // The same account with another holder: one account, its holder replaced.
            Conta("001", "1234", "5678-9", "FOLHA", "11222333000181"),
            Conta("001", "1234", "5678-9", "FOLHA", "11222333000181"),
            Conta("   ", "", "", "", ""),
            Conta("003", "1", "2", "OUTRA", "99999999999"),
        });
        QCOMPARE(VerificaArquivo(m_sessao, caminho, imp()).erro, QString());
        const ResultadoImportacao r = Importa(m_sessao, imp(), caminho, false);
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Concluida));
        QVERIFY(r.houveErro);
        QCOMPARE(r.atualizacoes, 1);
        QCOMPARE(linhas(), QStringList{"1234|5678-9|FOLHA|Empresa"});
        const QString e =
            QStringLiteral(" - Arquivo : Cadastro de Contas Correntes - Num. Linha : %1 - Erro : ");
        QCOMPARE(
            LinhasDoLog(r.arquivoLog),
            (QStringList{e.arg(4) + "Responsável já cadastrado para essa conta.",
                         e.arg(5) + " 932 - Número do banco não informado",
                         e.arg(5) + " 933 - Agência não informada",
                         e.arg(5) + " 934 - Número da conta corrente não informado",
                         e.arg(5) + " 935 - Descrição da conta corrente não informada",
                         e.arg(5) + " 936 - Titular da conta corrente não informado",
                         e.arg(6) + " 971 - Titular: 99999999999 - Titular não cadastrado como uma "
                                    "pessoa no sistema. Favor realizar o cadastro."}));
    }

    // A bank the bank table lacks stops the run: nothing of the file stays, and
    // the accounts the replace would have removed are still there.
    void bancoInexistenteDesfazTudo()
    {
        // Stores the account that the later runs must leave alone. Without this check, a failure
        // here would look like a fault of the replace.
        QVERIFY(
            Importa(m_sessao, imp(), escreve({Conta("001", "1", "1", "A", "52998224725")}), false)
                .gravadas > 0);
        // The file's first line is good, so by the time XYZ is met the run has already had
        // something to write. Going back must undo that and also bring back account 1, which the
        // replace was to remove.
        const ResultadoImportacao r = Importa(m_sessao, imp(),
                                              escreve({Conta("001", "2", "2", "B", "52998224725"),
                                                       Conta("XYZ", "3", "3", "C", "52998224725")},
                                                      "R"),
                                              true);
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Interrompida));
        QCOMPARE(r.mensagem, QStringLiteral(" Código de Banco('XYZ') não existente!"));
        // Tells the caller that the fatal-error box follows this message, which is the pair of
        // boxes the "banco inexistente" row expects from the window.
        QVERIFY(r.erroFatalDepois);
        QCOMPARE(linhas(), QStringList{"1|1|A|Pessoa"});

        // Accounts that payments name are not replaced.
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo14_Pagamento (idAnexo14Pagamento, "
                           "Anexo26ContaBancaria_idContaBancaria) SELECT 1, idAnexo26ContaBancaria "
                           "FROM tabAnexo26ContaBancaria"));
        // The file is faultless this time, so the payment just stored is the only reason to stop.
        const ResultadoImportacao p = Importa(
            m_sessao, imp(), escreve({Conta("001", "2", "2", "B", "52998224725")}, "R"), true);
        QCOMPARE(int(p.situacao), int(ResultadoImportacao::Situacao::Interrompida));
        QVERIFY(p.mensagem.contains(QStringLiteral("pagamento(s) do Anexo 14")));
        QCOMPARE(linhas(), QStringList{"1|1|A|Pessoa"});
    }

    // The window's closing boxes: the repeated accounts counted against the file's
    // lines, the refused lines' question, the unknown bank's box and then the
    // fatal-error box (nothing of the file stays).
    void caixasDaJanela_data()
    {
        QTest::addColumn<QList<QByteArray>>("detalhes");
        QTest::addColumn<QStringList>("caixas");
        QTest::addColumn<QStringList>("contas");
        // `a` and `b` are the same account with different holders, and `c` is another account.
        // Pairing them decides whether a row has repeats.
        const QByteArray a = Conta("001", "1", "10", "A", "52998224725");
        const QByteArray b = Conta("001", "1", "10", "B", "11222333000181");
        const QByteArray c = Conta("001", "2", "20", "C", "52998224725");
        // Four account lines make two accounts, each updated once: 2 updates and 2 new accounts.
        // The 5 in the text is the four account lines plus one, so it changes with the number of
        // details.
        QTest::newRow("contas repetidas")
            << QList<QByteArray>{a, b, c, Conta("001", "2", "20", "D", "11222333000181")}
            << QStringList{"O seu arquivo de importação contém 5 linhas, contudo houveram 2 "
                           "atualizações devido ao "
                           "conjunto  Banco/Agência/CC estarem repetidos.\rA importação final "
                           "deste arquivo "
                           "inseriu 2 novas Contas Correntes distintas."}
            << QStringList{"1|10|B|Empresa", "2|20|D|Empresa"};
        QTest::newRow("sem repetidas")
            << QList<QByteArray>{a, c} << QStringList{"Importação efetuada com sucesso."}
            << QStringList{"1|10|A|Pessoa", "2|20|C|Pessoa"};
        // The file also has a repeated account, yet only the question about the log is expected:
        // refused lines take the place of the box on repeats. The good account stays.
        QTest::newRow("linha recusada")
            << QList<QByteArray>{a, b, Conta("001", "3", "30", "E", "99999999999")}
            << QStringList{"Ocorreu um problema na importação.\rVerifique o(s) erro(s) no arquivo "
                           "{log}. "
                           "Deseja abrí-lo ? "}
            << QStringList{"1|10|B|Empresa"};
        // The unknown bank comes last, after three good lines, and the empty list of accounts
        // shows that they went back with it.
        QTest::newRow("banco inexistente")
            << QList<QByteArray>{a, b, c, Conta("998", "4", "40", "F", "52998224725")}
            << QStringList{" Código de Banco('998') não existente!", MensagemErroFatal}
            << QStringList();
    }
    void caixasDaJanela()
    {
        QFETCH(QList<QByteArray>, detalhes);
        QFETCH(QStringList, caixas);
        QFETCH(QStringList, contas);
        const QString caminho = escreve(detalhes);
        // Stands in for the file dialog, which would otherwise wait for a user. The path is
        // captured by value, so the function does not depend on this test's local variable.
        JanelaImportacao::DefineEscolhaArquivo(
            [caminho](QWidget*, const QString&) { return caminho; });
        JanelaImportacao w(SessaoAtual(), imp(), QStringLiteral("frmImpAnexoGenerico"));
        w.show();
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdAbrir")), Qt::LeftButton);
        // Clears the boxes after the file is chosen, so that the list compared below holds only
        // what `cmdOk` brings up.
        m_caixas->limpa();
        m_caixas->responde(Resposta::Nao); // the log is not opened
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
        QStringList t = textos();
        // The log's name changes from run to run, so the path is swapped for the mark that the
        // data rows use.
        static const QRegularExpression log(QStringLiteral("arquivo .*\\.LOG\\."));
        t.replaceInStrings(log, QStringLiteral("arquivo {log}."));
        QCOMPARE(t, caixas);
        // `last` needs a list that is not empty, so each data row must expect at least one box.
        if (caixas.last() == MensagemErroFatal) {
            QCOMPARE(m_caixas->caixas.at(0).titulo, QStringLiteral("Erro"));
            QCOMPARE(m_caixas->caixas.at(1).titulo, QStringLiteral("Erro"));
            QCOMPARE(int(m_caixas->caixas.at(1).icone), int(Icone::Critico));
        }
        QCOMPARE(linhas(), contas);
    }
};

VADU_TESTE_JANELAS(TesteImportaAnexo26)
#include "tst_importaanexo26.moc"
