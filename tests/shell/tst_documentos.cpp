/*
 * Checks the document helpers: the CNPJ with its exception for permitted units, the CPF, the
 * punctuation of both, and web addresses. Each _data slot fills the table from which Qt Test runs
 * the slot of the same name, once per row. The CNPJ and unit cases share one session and the
 * UGs_Permitidas rows, both prepared once before the first test, while the CPF, formatting and
 * address cases pass only text. The two document validators also rewrite the caller's variable
 * without its punctuation, so their cases check the variable as well as the answer.
 */
#include "platform/Banco.h"
#include "shell/Documentos.h"
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QtTest>
#include <memory>

class TstDocumentos : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramaTeste> m_programa;
    // Taken from the program that m_programa holds, so the cases may use it only between
    // initTestCase and cleanupTestCase.
    Sessao m_sessao;

private Q_SLOTS:
    void initTestCase()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao();
        m_sessao = SessaoAtual();
        const Banco& b = m_sessao.banco;
        // The inserts below need the table whether or not criaOrgao already made it.
        if (!b.existeTabela(QStringLiteral("UGs_Permitidas")))
            b.executa(QStringLiteral("CREATE TABLE UGs_Permitidas (codigo TEXT COLLATE NOCASE, "
                                     "Descricao TEXT COLLATE NOCASE)"));
        // The "99" answers of validaCNPJ rest on 120001. The punctuated code is there for
        // validaCNPJComparaCodigoSemPontuacao, which expects it not to match.
        b.executa(QStringLiteral("INSERT INTO UGs_Permitidas (codigo, Descricao) VALUES "
                                 "('120001', 'Unidade gestora'), "
                                 "('11.222.333/0001-00', 'Com pontuacao')"));
    }
    void cleanupTestCase() { m_programa.reset(); }

    void validaCNPJ_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("reescrito");
        // The answer is the pair of check digits. For 112223330001 the weights 5 4 3 2 9 8 7 6 5 4
        // 3 2 give 102, which leaves 3 when divided by 11, so the first digit is 11 - 3 = 8. With
        // that 8 appended and the weights starting at 6, the sum is 120, the remainder 10 and the
        // second digit 1.
        QTest::newRow("tela") << "11.222.333/0001-81"
                              << "81"
                              << "11222333000181";
        QTest::newRow("digitos") << "04597041000168"
                                 << "68"
                                 << "04597041000168";
        // A remainder of 0 or 1 has to give the digit 0, not 11 or 10. Here the first sum is 176,
        // remainder 0; in the next row the second sum is 166, remainder 1.
        QTest::newRow("primeiro digito zero") << "06172835000105"
                                              << "05"
                                              << "06172835000105";
        QTest::newRow("segundo digito zero") << "15308642000120"
                                             << "20"
                                             << "15308642000120";
        QTest::newRow("ultimo trocado") << "11.222.333/0001-82"
                                        << ""
                                        << "11222333000182";
        QTest::newRow("primeiro trocado") << "11222333000191"
                                          << ""
                                          << "11222333000191";
        // Both weighted sums are 0, so the arithmetic alone would arrive at 00 and accept the
        // number. The refusal needs a rule of its own.
        QTest::newRow("catorze zeros") << "00.000.000/0000-00"
                                       << ""
                                       << "00000000000000";
        QTest::newRow("treze digitos") << "1122233300018"
                                       << ""
                                       << "1122233300018";
        QTest::newRow("quinze digitos") << "112223330001810"
                                        << ""
                                        << "112223330001810";
        QTest::newRow("letra") << "1122233300018A"
                               << ""
                               << "1122233300018A";
        // Blanks are not punctuation: the leading one stays in the variable and makes the text 15
        // characters long, so an otherwise valid number is refused.
        QTest::newRow("brancos") << " 11222333000181"
                                 << ""
                                 << " 11222333000181";
        QTest::newRow("vazio") << ""
                               << ""
                               << "";
        // Six digits cannot be a CNPJ. The code is accepted because it is in UGs_Permitidas, and
        // "99" stands where the check digits would be.
        QTest::newRow("unidade permitida") << "120001"
                                           << "99"
                                           << "120001";
        QTest::newRow("unidade pontuada") << "12.0001"
                                          << "99"
                                          << "120001";
    }
    void validaCNPJ()
    {
        QFETCH(QString, texto);
        QFETCH(QString, resposta);
        QFETCH(QString, reescrito);
        QString variavel = texto;
        // This comparison has to come first, since the call inside it is what rewrites the
        // variable checked next.
        QCOMPARE(Documentos::ValidaCNPJ(m_sessao.banco, variavel), resposta);
        QCOMPARE(variavel, reescrito);
    }

    void validaCNPJComparaCodigoSemPontuacao()
    {
        // The permitted codes are compared after the punctuation is gone, so a code
        // stored with its punctuation never matches.
        QString cnpj = QStringLiteral("11.222.333/0001-00");
        // The text becomes 11222333000100, which differs from the stored 11.222.333/0001-00. Its
        // ending 00 is not the computed 81 either, so nothing else can accept it.
        QCOMPARE(Documentos::ValidaCNPJ(m_sessao.banco, cnpj), QString());
    }

    void validaCNPJSemTabelaFalhaParaQuemChama()
    {
        QTemporaryDir pasta;
        Banco vazio = Banco::abre(pasta.filePath(QStringLiteral("vazio.db")));
        QString cnpj = QStringLiteral("11222333000181");
        // The number has correct check digits and the call still throws, so a missing
        // permitted-units table is an error even for a valid CNPJ and is not taken as "no unit
        // permitted".
        QVERIFY_THROWS_EXCEPTION(ErroBanco, Documentos::ValidaCNPJ(vazio, cnpj));
        QVERIFY_THROWS_EXCEPTION(ErroBanco,
                                 Documentos::VerificaUGPermitida(vazio, QStringLiteral("1")));
        vazio.fecha();
    }

    void verificaUGPermitida()
    {
        QVERIFY(Documentos::VerificaUGPermitida(m_sessao.banco, QStringLiteral("120001")));
        // The code has to match whole: 12000 is only the beginning of 120001.
        QVERIFY(!Documentos::VerificaUGPermitida(m_sessao.banco, QStringLiteral("12000")));
        // The quotes belong to the value being looked up. Were the text joined into the SQL, its
        // condition would hold for every row and the answer would be true.
        QVERIFY(!Documentos::VerificaUGPermitida(m_sessao.banco, QStringLiteral("' OR '1'='1")));
    }

    void validaCPF_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<QString>("reescrito");
        QTest::newRow("tela") << "529.982.247-25" << true << "52998224725";
        QTest::newRow("digitos") << "11144477735" << true << "11144477735";
        QTest::newRow("primeiro digito zero") << "24691358005" << true << "24691358005";
        QTest::newRow("segundo digito zero") << "395.061.724-80" << true << "39506172480";
        QTest::newRow("ultimo trocado") << "529.982.247-26" << false << "52998224726";
        QTest::newRow("primeiro trocado") << "52998224735" << false << "52998224735";
        // These repeated digits and the 123.456.789-09 below satisfy the check-digit arithmetic,
        // so they are refused by name. For the ones, the first sum is 54, remainder 10, digit 1,
        // and the second is 65, again remainder 10 and digit 1.
        QTest::newRow("uns") << "111.111.111-11" << false << "11111111111";
        QTest::newRow("zeros") << "00000000000" << false << "00000000000";
        QTest::newRow("noves") << "99999999999" << false << "99999999999";
        QTest::newRow("sequencia") << "123.456.789-09" << false << "12345678909";
        // Only the dots and the hyphen are taken out of a CPF. The slash stays, leaving 12
        // characters, and the number is refused although its digits are right.
        QTest::newRow("barra fica") << "529.982.247/25" << false << "529982247/25";
        QTest::newRow("dez digitos") << "5299822472" << false << "5299822472";
        QTest::newRow("letra") << "5299822472A" << false << "5299822472A";
        QTest::newRow("vazio") << "" << false << "";
    }
    void validaCPF()
    {
        QFETCH(QString, texto);
        QFETCH(bool, valido);
        QFETCH(QString, reescrito);
        QString variavel = texto;
        QCOMPARE(ValidaCPF(variavel), valido);
        QCOMPARE(variavel, reescrito);
    }

    void formataCPFCNPJ_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("pontuar");
        QTest::addColumn<QString>("esperado");
        // When punctuating, the length picks the mask: 11 characters for a CPF, 14 for a CNPJ, and
        // an empty result for the other lengths tried.
        QTest::newRow("cpf") << "52998224725" << true << "529.982.247-25";
        QTest::newRow("cnpj") << "11222333000181" << true << "11.222.333/0001-81";
        QTest::newRow("tres") << "123" << true << "";
        QTest::newRow("vazio") << "" << true << "";
        // The mask goes by position and does not ask for digits; validating is left to the other
        // functions.
        QTest::newRow("so posicao") << "abcdefghijk" << true << "abc.def.ghi-jk";
        // A punctuated CPF has 14 characters, as many as a bare CNPJ, so the length alone cannot
        // tell them apart and the flag has to give the direction. A punctuated CNPJ has 18.
        QTest::newRow("cpf de volta") << "529.982.247-25" << false << "52998224725";
        QTest::newRow("cnpj de volta") << "11.222.333/0001-81" << false << "11222333000181";
        QTest::newRow("quinze") << "123456789012345" << false << "";
        // Eleven characters is not a punctuated length, so a bare CPF comes back empty here and
        // not unchanged.
        QTest::newRow("onze sem pontuar") << "52998224725" << false << "";
    }
    void formataCPFCNPJ()
    {
        QFETCH(QString, texto);
        QFETCH(bool, pontuar);
        QFETCH(QString, esperado);
        QCOMPARE(FormataCPFCNPJ(texto, pontuar), esperado);
    }

    void validaURL_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valido");
        QTest::newRow("sem esquema") << "www.portal.gov.br" << false;
        QTest::newRow("maiusculas") << "HTTP://www.portal.gov.br" << true;
        QTest::newRow("https com caminho") << "https://portal.gov.br/transparencia?a=1&b=2" << true;
        QTest::newRow("ftp") << "ftp://arquivos.gov.br" << true;
        // The address is searched for inside the text, so words around it do not make it invalid.
        QTest::newRow("palavras antes") << "Veja em http://portal.gov.br agora" << true;
        // The host needs a dot, which refuses single-word names of a local network.
        QTest::newRow("host sem ponto") << "http://intranet" << false;
        QTest::newRow("uma barra") << "http:/portal.gov.br" << false;
        QTest::newRow("outro esquema") << "mailto:contato@portal.gov.br" << false;
        QTest::newRow("letra acentuada") << "http://prefeitura.são.br" << true;
        QTest::newRow("vazio") << "" << false;
    }
    void validaURL()
    {
        QFETCH(QString, texto);
        QFETCH(bool, valido);
        QCOMPARE(ValidaURL(texto), valido);
    }
};

// Q_OBJECT is used in a .cpp here, so the moc output has to be included after the class; without
// it the meta-object would be undefined at link time.
VADU_TESTE_NUCLEO(TstDocumentos)
#include "tst_documentos.moc"
