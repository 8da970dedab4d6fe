#include "platform/Banco.h" // declares Moeda to QVariant
#include "platform/Valores.h"
#include "shell/Conversoes.h"
#include "shell/ui/AuxiliaresForm.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"

#include <QLocale>
#include <QtTest>

// Moeda from its ten-thousandths, to write the expected amounts exactly.
static Moeda m(qint64 bruto)
{
    return Moeda::deBruto(bruto);
}

class TstConversoes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The conversions must read and write the Brazilian form whatever the
        // locale: run them under one that writes numbers the other way round.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // The error box of the error being handled, as the error handlers call it.
    void mostraErroDoErroEmCurso()
    {
        MensagensGravadas caixas;
        try {
            throw ErroBanco(QStringLiteral("Banco de dados"), 3021,
                            QStringLiteral("Não há registro atual."));
        } catch (const std::exception&) {
            MostraErro(QStringLiteral("Erro ao gravar."));
        }
        try {
            throw std::runtime_error("falhou");
        } catch (...) {
            MostraErro(QStringLiteral("Outro."));
        }
        QCOMPARE(caixas.textos(),
                 (QStringList{QStringLiteral("Erro ao gravar.\rOrigem.: Banco de dados\r"
                                             "Número.: 3021\rDescrição.: Não há registro atual."),
                              QStringLiteral("Outro.\rOrigem.: VADU\rNúmero.: 0\r"
                                             "Descrição.: falhou")}));
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Mensagem do Sistema"));
        QCOMPARE(caixas.ultima().icone, Icone::Critico);
    }

    void convertePontoDecimal_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("milhar e decimal") << "2.580,89"
                                          << "2580.89";
        QTest::newRow("so decimal") << "12,5"
                                    << "12.5";
        QTest::newRow("duas virgulas") << "1,580,25"
                                       << "1.580.25";
        QTest::newRow("vazio") << ""
                               << "";
    }
    void convertePontoDecimal()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QString variavel = texto;
        QCOMPARE(ConvertePontoDecimal(variavel), esperado);
        QCOMPARE(variavel, esperado);
    }

    void converteValor_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<Moeda>("valor");
        QTest::addColumn<QString>("reescrito");
        QTest::newRow("brasileiro") << "2.580,75" << m(25807500) << "2580.75";
        QTest::newRow("negativo") << "-5,00" << m(-50000) << "-5.00";
        QTest::newRow("sem milhar") << "120000,00" << m(1200000000) << "120000.00";
        QTest::newRow("uma casa") << "1,5" << m(15000) << "1.5";
        QTest::newRow("negativo de tres") << "-3,00" << m(-30000) << "-3.00";
        QTest::newRow("letras") << "abc" << m(0) << "abc";
        QTest::newRow("vazio") << "" << m(0) << "";
        QTest::newRow("simbolo antes") << "R$ 10,00" << m(0) << "R$ 10.00";
        QTest::newRow("letras depois") << "12,50abc" << m(125000) << "12.50abc";
        QTest::newRow("brancos em volta") << "  7,5 " << m(75000) << "  7.5 ";
        QTest::newRow("ponto e milhar") << "2.5" << m(250000) << "25";
        QTest::newRow("brancos no meio") << "1 000,5" << m(10005000) << "1 000.5";
        QTest::newRow("sinal mais") << "+3,25" << m(32500) << "+3.25";
        QTest::newRow("so decimais") << ",5" << m(5000) << ".5";
        QTest::newRow("quinta casa arredonda") << "0,00005" << m(1) << "0.00005";
        QTest::newRow("quinta casa negativa") << "-0,00015" << m(-2) << "-0.00015";
        QTest::newRow("quinta casa abaixo") << "0,00004" << m(0) << "0.00004";
        QTest::newRow("so sinal") << "-" << m(0) << "-";
        QTest::newRow("maior valor")
            << "922337203685477,5807" << m(std::numeric_limits<qint64>::max())
            << "922337203685477.5807";
        QTest::newRow("menor valor")
            << "-922337203685477,5808" << m(std::numeric_limits<qint64>::min())
            << "-922337203685477.5808";
    }
    void converteValor()
    {
        QFETCH(QString, texto);
        QFETCH(Moeda, valor);
        QFETCH(QString, reescrito);
        MensagensGravadas caixas;
        QString variavel = texto;
        QCOMPARE(ConverteValor(variavel).bruto(), valor.bruto());
        QCOMPARE(variavel, reescrito);
        QVERIFY(caixas.caixas.isEmpty());
    }

    // Beyond the range, and more than one comma: no amount ("120.000,00" typed
    // arrives as "120,000,00", never the 120,00 before its second comma).
    void converteValorRecusado_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<QString>("numero");
        const QString estouro = QStringLiteral("Erro ao formatar valor.");
        QTest::newRow("um a mais") << "922.337.203.685.477,5808" << estouro << "6";
        QTest::newRow("negativo um a mais") << "-922337203685477,5809" << estouro << "6";
        QTest::newRow("muitos digitos") << "99999999999999999999999" << estouro << "6";
        QTest::newRow("arredondamento passa") << "922337203685477,58075" << estouro << "6";
        const QString invalido = QStringLiteral("Valor Inválido.");
        QTest::newRow("duas virgulas") << "1,580,25" << invalido << "13";
        QTest::newRow("milhar digitado com ponto") << "120,000,00" << invalido << "13";
        QTest::newRow("virgula no fim") << "7,25," << invalido << "13";
    }
    void converteValorRecusado()
    {
        QFETCH(QString, texto);
        QFETCH(QString, contexto);
        QFETCH(QString, numero);
        MensagensGravadas caixas;
        QString variavel = texto;
        QCOMPARE(ConverteValor(variavel).bruto(), 0);
        QCOMPARE(variavel, QString(texto).remove('.').replace(',', '.'));
        QCOMPARE(caixas.caixas.size(), 1);
        const Caixa& c = caixas.ultima();
        QCOMPARE(c.titulo, QStringLiteral("Mensagem do Sistema"));
        QCOMPARE(c.icone, Icone::Critico);
        QCOMPARE(c.botoes, Botoes::Ok);
        const QStringList linhas = c.texto.split('\r');
        QCOMPARE(linhas.size(), 4);
        QCOMPARE(linhas[0], contexto);
        QVERIFY(linhas[1].startsWith(QStringLiteral("Origem.: ")));
        QCOMPARE(linhas[2], QStringLiteral("Número.: ") + numero);
        QVERIFY(linhas[3].startsWith(QStringLiteral("Descrição.: ")));
        QVERIFY(!c.texto.contains('\n'));
    }

    void formataValor_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("milhar") << "2580,5"
                                << "2.580,50";
        QTest::newRow("zero") << "0"
                              << "0,00";
        QTest::newRow("arredonda") << "2.580,756"
                                   << "2.580,76";
        QTest::newRow("arredonda meio") << "0,005"
                                        << "0,01";
        QTest::newRow("meio negativo") << "-0,005"
                                       << "-0,01";
        QTest::newRow("vazio") << ""
                               << "";
        QTest::newRow("brancos") << "   "
                                 << "";
        QTest::newRow("negativo") << "-2580,5"
                                  << "-2.580,50";
        QTest::newRow("ponto e milhar") << "2.5"
                                        << "25,00";
        QTest::newRow("brancos em volta") << "  1234567,8 "
                                          << "1.234.567,80";
        QTest::newRow("ja formatado") << "1.234.567,80"
                                      << "1.234.567,80";
        QTest::newRow("milhao exato") << "1000000"
                                      << "1.000.000,00";
        QTest::newRow("centena") << "999,999"
                                 << "1.000,00";
        QTest::newRow("negativo arredonda a zero") << "-0,001"
                                                   << "0,00";
        QTest::newRow("virgula sem decimais") << "12,"
                                              << "12,00";
        QTest::newRow("so decimais") << ",5"
                                     << "0,50";
        QTest::newRow("maior valor") << "922337203685477,5807"
                                     << "922.337.203.685.477,58";
        QTest::newRow("menor valor") << "-922337203685477,5808"
                                     << "-922.337.203.685.477,58";
    }
    void formataValor()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        MensagensGravadas caixas;
        QCOMPARE(FormataValorTela(texto), esperado);
        QVERIFY(caixas.caixas.isEmpty());
    }

    void formataValorInvalido_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("letras") << "abc";
        QTest::newRow("letras depois") << "12,50abc";
        QTest::newRow("simbolo") << "R$ 10,00";
        QTest::newRow("duas virgulas") << "1,580,25";
        QTest::newRow("ponto depois da virgula") << "1,5.3";
        QTest::newRow("so sinal") << "-";
        QTest::newRow("so virgula") << ",";
        QTest::newRow("branco no meio") << "1 000";
        QTest::newRow("estouro") << "922337203685477,5808";
    }
    void formataValorInvalido()
    {
        QFETCH(QString, texto);
        MensagensGravadas caixas;
        QCOMPARE(FormataValorTela(texto), QStringLiteral("0,00"));
        QCOMPARE(caixas.caixas.size(), 1);
        QCOMPARE(caixas.ultima().icone, Icone::Critico);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Mensagem do Sistema"));
        QVERIFY(caixas.ultima().texto.startsWith(QStringLiteral("Valor Inválido.\rOrigem.: ")));
    }

    void formataValorMoeda()
    {
        QCOMPARE(FormataValor(Moeda::deCentavos(-123456789)), QStringLiteral("-1.234.567,89"));
        QCOMPARE(FormataValor(Moeda()), QStringLiteral("0,00"));
        QCOMPARE(FormataValor(Moeda::deBruto(994999)), QStringLiteral("99,50"));
    }

    void validaLimiteLong_data()
    {
        QTest::addColumn<double>("numero");
        QTest::addColumn<bool>("esperado");
        QTest::newRow("maior inteiro") << 2147483647.0 << true;
        QTest::newRow("um a mais") << 2147483648.0 << false;
        QTest::newRow("fracao acima") << 2147483647.5 << false;
        QTest::newRow("sem limite abaixo") << -5000000000.0 << true;
    }
    void validaLimiteLong()
    {
        QFETCH(double, numero);
        QFETCH(bool, esperado);
        QCOMPARE(ValidaLimiteLong(numero), esperado);
    }

    void formataData_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("sem zeros") << "5/3/2016"
                                   << "05/03/2016";
        QTest::newRow("tela") << "31/12/2016"
                              << "31/12/2016";
        QTest::newRow("com hora") << "01/02/2016 10:30"
                                  << "01/02/2016";
        QTest::newRow("tracos") << "1-2-2016"
                                << "01/02/2016";
        QTest::newRow("ano curto") << "05/03/16"
                                   << "05/03/2016";
        QTest::newRow("ano curto antigo") << "05/03/95"
                                          << "05/03/1995";
        QTest::newRow("banco") << "2016-03-05 00:00:00"
                               << "05/03/2016";
        QTest::newRow("primeiro dia aceito") << "01/01/1900"
                                             << "01/01/1900";
        QTest::newRow("brancos em volta") << " 5/3/2016 "
                                          << "05/03/2016";
        QTest::newRow("vazio") << ""
                               << "";
        QTest::newRow("brancos") << "  "
                                 << "";
    }
    void formataData()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        MensagensGravadas caixas;
        QCOMPARE(FormataData(texto), esperado);
        QVERIFY(caixas.caixas.isEmpty());
    }

    void formataDataRecusada_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("antes de 1900") << "31/12/1899"
                                       << "A Data não pode ser Antes de 1900.";
        QTest::newRow("letras") << "abc"
                                << "Data Inválida.";
        QTest::newRow("dia inexistente") << "31/02/2016"
                                         << "Data Inválida.";
        QTest::newRow("mes treze") << "01/13/2016"
                                   << "Data Inválida.";
        QTest::newRow("separadores misturados") << "01/02-2016"
                                                << "Data Inválida.";
    }
    void formataDataRecusada()
    {
        QFETCH(QString, texto);
        QFETCH(QString, aviso);
        MensagensGravadas caixas;
        const QString antes = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        const QString r = FormataData(texto);
        const QString depois = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        QVERIFY2(r == antes || r == depois, qPrintable(r));
        QCOMPARE(caixas.caixas.size(), 1);
        QCOMPARE(caixas.ultima().texto, aviso);
        QCOMPARE(caixas.ultima().icone, Icone::Informacao);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Mensagem do Sistema"));
    }

    void validaData_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("esperado");
        QTest::newRow("vazio") << "" << true;
        QTest::newRow("tela") << "01/02/2016" << true;
        QTest::newRow("antes de 1900") << "01/02/1899" << false;
        QTest::newRow("sem zeros") << "1/2/2016" << false;
        QTest::newRow("dia inexistente") << "31/02/2016" << false;
        QTest::newRow("letras") << "abc" << false;
        QTest::newRow("duas letras") << "ab" << false;
        QTest::newRow("ano curto") << "01/02/16" << false;
        QTest::newRow("com hora") << "01/02/2016 10:00" << true;
        QTest::newRow("brancos") << " " << false;
    }
    void validaData()
    {
        QFETCH(QString, texto);
        QFETCH(bool, esperado);
        QCOMPARE(ValidaData(texto), esperado);
    }

    void validaDataExercicio_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("esperado");
        QTest::newRow("primeiro ano aceito") << "01/01/2011" << true;
        QTest::newRow("ano anterior") << "31/12/2010" << false;
        QTest::newRow("oito caracteres") << "1/1/2016" << false;
        QTest::newRow("nao bissexto") << "29/02/2015" << false;
        QTest::newRow("bissexto") << "29/02/2016" << true;
        QTest::newRow("mes treze") << "01/13/2016" << false;
        QTest::newRow("abril 31") << "31/04/2016" << false;
        QTest::newRow("dia zero") << "00/01/2016" << false;
        QTest::newRow("sem limite acima") << "01/01/2999" << true;
        QTest::newRow("tracos") << "01-01-2016" << false;
        QTest::newRow("letra") << "0a/01/2016" << false;
        QTest::newRow("vazio") << "" << false;
    }
    void validaDataExercicio()
    {
        QFETCH(QString, texto);
        QFETCH(bool, esperado);
        QCOMPARE(ValidaDataExercicio(texto), esperado);
    }

    void insereBarraData_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("dia") << "12"
                             << "12/";
        QTest::newRow("dia e mes") << "12/05"
                                   << "12/05/";
        QTest::newRow("um") << "1"
                            << "";
        QTest::newRow("tres") << "123"
                              << "";
        QTest::newRow("vazio") << ""
                               << "";
        QTest::newRow("completo") << "12/05/2016"
                                  << "";
    }
    void insereBarraData()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(InsereBarraData(texto), esperado);
    }

    void periodos_data()
    {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("chave");
        QTest::newRow("primeiro") << "012016"
                                  << "201601";
        QTest::newRow("sexto") << "062015"
                               << "201506";
    }
    void periodos()
    {
        QFETCH(QString, tela);
        QFETCH(QString, chave);
        QCOMPARE(FormataBimReferencia(tela), chave);
        QCOMPARE(FormataBimestreTela(chave), tela);
    }
    void periodosCurtos()
    {
        QCOMPARE(FormataBimReferencia(QStringLiteral("0120")), QStringLiteral("2001"));
        QCOMPARE(FormataBimestreTela(QStringLiteral("2016")), QStringLiteral("2016"));
        QCOMPARE(FormataBimReferencia(QString()), QString());
    }

    void ajudantesDeTexto()
    {
        QCOMPARE(ValorOuPadrao(QString(), QStringLiteral("x")), QStringLiteral("x"));
        QCOMPARE(ValorOuPadrao(QStringLiteral(" "), QStringLiteral("x")), QStringLiteral(" "));
        QCOMPARE(RetornaTextoCampo(QVariant()), QString());
        QCOMPARE(RetornaTextoCampo(QVariant(qlonglong(42))), QStringLiteral("42"));
        QCOMPARE(RetornaTextoCampo(QVariant(QStringLiteral("ab"))), QStringLiteral("ab"));
        QCOMPARE(SomenteNumeros(QStringLiteral("9.8-7")), QStringLiteral("987"));
        QCOMPARE(SomenteNumeros(QStringLiteral("abc")), QString());
    }

    void completaZeros_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<QString>("esquerda");
        QTest::addColumn<QString>("direita");
        QTest::newRow("curto") << "7" << 3 << "007"
                               << "700";
        QTest::newRow("longo nao corta") << "5678" << 3 << "5678"
                                         << "5678";
        QTest::newRow("exato") << "123" << 3 << "123"
                               << "123";
        QTest::newRow("vazio") << "" << 2 << "00"
                               << "00";
        QTest::newRow("tamanho negativo") << "1" << -1 << "1"
                                          << "1";
    }
    void completaZeros()
    {
        QFETCH(QString, texto);
        QFETCH(int, tamanho);
        QFETCH(QString, esquerda);
        QFETCH(QString, direita);
        QCOMPARE(CompletaZerosEsquerda(texto, qint16(tamanho)), esquerda);
        QCOMPARE(CompletaZerosDireita(texto, qint16(tamanho)), direita);
    }

    void trocaApostrofo()
    {
        QCOMPARE(TrocaApostrofoAgudo(QStringLiteral("D'Ávila d'Oeste")),
                 QStringLiteral("D\u00B4Ávila d\u00B4Oeste"));
        QCOMPARE(TrocaApostrofoCrase(QStringLiteral("D'Ávila")), QStringLiteral("D`Ávila"));
        QCOMPARE(TrocaApostrofoAgudo(QStringLiteral("  Rua A  ")), QStringLiteral("  Rua A  "));
        QCOMPARE(TrocaApostrofoCrase(QStringLiteral(" x' ")), QStringLiteral(" x` "));
    }
};

VADU_TESTE_NUCLEO(TstConversoes)
#include "tst_conversoes.moc"
