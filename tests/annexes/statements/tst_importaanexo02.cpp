// The fixed-width file frame and the Annex 02 file: lines in, rows or log lines out.
#include "annexes/frames/ArquivoImportacao.h"
#include "annexes/statements/ImportacaoAnexo02.h"
#include "platform/Valores.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Sessao.h"
#include "support/ArquivosImportacao.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"

#include <QDir>
#include <QTest>

namespace {

// The header as fixed columns: a blank, the tag in 2 to 11, the period in 12 to 17, the body code
// from 37, blanks up to 160. The defaults match the period and body that init() opens, so a case
// changes just the part it wants refused.
QByteArray Cabecalho(const QString& tag = QStringLiteral("A02_201604"),
                     const QString& periodo = QStringLiteral("201604"),
                     const QString& orgao = QStringLiteral("P001"))
{
    QByteArray h =
        " " + tag.toLatin1().leftJustified(10, ' ') + periodo.toLatin1().leftJustified(6, ' ');
    // Padding to 36 first is what puts the body code in column 37; leftJustified fills short text
    // but does not cut long text, so a longer tag would shift the columns after it.
    h = h.leftJustified(36, ' ') + orgao.toLatin1();
    return h.leftJustified(160, ' ');
}

// Fourteen digits with the centavos last and no separator: 12345 gives 00000000012345, which is
// 123,45.
QByteArray Valor(qint64 centavos)
{
    return QByteArray::number(centavos).rightJustified(14, '0');
}

// A detail line: function, subfunction, the eight amounts in centavos, budget type.
QByteArray Detalhe(const QByteArray& funcao, const QByteArray& sub, QList<qint64> v,
                   const QByteArray& tipo = "1")
{
    // Record type, blank, two function digits, three subfunction digits and a blank make 8 bytes,
    // so amount i starts at byte offset 8 + 14 * i. The cases below overwrite amounts by that
    // formula, and with eight amounts the budget type lands at offset 120.
    QByteArray l = "1 " + funcao + sub + " ";
    for (qint64 x : v)
        l += Valor(x);
    l += tipo;
    return l.leftJustified(160, ' ');
}

// Amounts that pass the line checks. Counting from 0, item 2 (500) must not exceed item 3 (900),
// nor item 4 (400) item 5 (800); item 0 is the initial appropriation, 1000,00.
const QList<qint64> Bons = {100000, 120000, 500, 900, 400, 800, 700, 50};

} // namespace

// QObject has to be the first base for moc. CorpoTeste supplies the program folder and the session
// the slots use; the usual path is a file written by escreve, a check or an import of it, then the
// stored rows and the log compared as text.
class TesteImportaAnexo02 : public QObject, CorpoTeste
{
    Q_OBJECT

    QString escreve(const QList<QByteArray>& linhas, const QByteArray& inicio = {})
    {
        // The same file name is used by each call, so a second escreve in one test replaces the
        // file of the first.
        return EscreveArquivo(m_programa->caminho(QStringLiteral("anexo02.txt")), linhas, inicio);
    }
    static QStringList logDe(const ResultadoImportacao& r) { return LinhasDoLog(r.arquivoLog); }
    static QStringList linhasAnexo02()
    {
        // Three of the eight amounts are read back, the first, the fourth and the last, so a shift
        // in the columns shows at either end. Rowid order keeps the rows in the order they were
        // stored, which is how the cases list them.
        QStringList r;
        Consulta c = banco().consulta(
            QStringLiteral("SELECT Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, "
                           "Codigo_TipoOrcamento, ValorDotInicial, "
                           "ValorEmpExercicio, ValorRPNP FROM tabDespFuncMovimento WHERE "
                           "BimReferencia = '201604' ORDER BY rowid"));
        for (; !c.eof(); c.proximo())
            r << QStringList{c.texto(0),
                             c.texto(1),
                             c.texto(2),
                             FormataValor(c.moeda(QStringLiteral("ValorDotInicial")), false),
                             FormataValor(c.moeda(QStringLiteral("ValorEmpExercicio")), false),
                             FormataValor(c.moeda(QStringLiteral("ValorRPNP")), false)}
                     .join(u'|');
        return r;
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void cleanupTestCase() { m_programa.reset(); }
    void init()
    {
        // Opens body P001 and period 201604, the values the default header carries; with others,
        // files meant to be good would be refused.
        prepara(QStringLiteral("P001"), QStringLiteral("201604"), {"tabDespFuncMovimento"});
        // Logs of an earlier case are removed first, so the log lines compared belong to the run
        // under test.
        ApagaLogs(Estado().PastaPrograma, QStringLiteral("DF*.LOG"));
    }

    void colunas_data()
    {
        QTest::addColumn<QByteArray>("linha");
        QTest::addColumn<int>("inicio");
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<QString>("esperado");
        // The start column counts from 1: column 2 for 3 of abcdef is bcd.
        QTest::newRow("meio") << QByteArray("abcdef") << 2 << 3 << QStringLiteral("bcd");
        // A line that ends early is filled with blanks to the width asked for, so the result has
        // the full length even when the start lies past the end.
        QTest::newRow("curta") << QByteArray("abc") << 2 << 4 << QStringLiteral("bc  ");
        QTest::newRow("depois do fim") << QByteArray("abc") << 9 << 2 << QStringLiteral("  ");
        // One byte per character: an accented letter does not shift the columns after it.
        QTest::newRow("windows-1252")
            << QByteArray("a\xE7\x80\x96z") << 2 << 3 << QStringLiteral("ç€–");
        // Bytes 7F, A0 and FF have the same code in windows-1252 and Latin-1; the two differ from
        // 80 to 9F, where the cases on either side of this one take their bytes.
        QTest::newRow("limites do latin-1")
            << QByteArray("\x7F\xA0\xFF") << 1 << 3 << QStringLiteral("\u007F\u00A0\u00FF");
        QTest::newRow("fim da faixa 0x80")
            << QByteArray("a\x9F") << 1 << 2 << QStringLiteral("a\u0178");
    }
    void colunas()
    {
        QFETCH(QByteArray, linha);
        QFETCH(int, inicio);
        QFETCH(int, tamanho);
        QFETCH(QString, esperado);
        QCOMPARE(CortaColunas(linha, inicio, tamanho), esperado);
    }

    // A trimmed field is what its columns give, trimmed.
    void aparado_data()
    {
        QTest::addColumn<QByteArray>("linha");
        QTest::addColumn<int>("inicio");
        QTest::addColumn<int>("tamanho");
        // The blanks and the tab before ab go, but the CR and the vertical tab stay, because y
        // follows them: only the ends of the field are trimmed.
        QTest::newRow("brancos") << QByteArray("x \t ab c\r\x0B y") << 2 << 12;
        // The literal is split because a hex escape takes every hex digit after it, so E7 followed
        // directly by the letter a would be read as one escape. The hard spaces at both ends are
        // whitespace to QString::trimmed and go too.
        QTest::newRow("espaco duro") << QByteArray("\xA0\xE7"
                                                   "a\xA0")
                                     << 1 << 4;
        // Byte 85 is the ellipsis in windows-1252 but a whitespace control character in Latin-1.
        // Trimming before decoding, as if the bytes were Latin-1, would lose both ellipses.
        QTest::newRow("reticencias ficam") << QByteArray("\x85"
                                                         "ab\x85 ")
                                           << 1 << 5;
        QTest::newRow("curta") << QByteArray("ab  ") << 2 << 9;
        QTest::newRow("depois do fim") << QByteArray("ab") << 5 << 3;
        // A width of 0 means up to the end of the line, whatever its length: here b  cd once
        // trimmed.
        QTest::newRow("ate o fim") << QByteArray("ab  cd  ") << 2 << 0;
        QTest::newRow("so brancos") << QByteArray("    ") << 1 << 4;
    }
    void aparado()
    {
        QFETCH(QByteArray, linha);
        QFETCH(int, inicio);
        QFETCH(int, tamanho);
        // The expected value takes the longer way, cutting or decoding first and trimming after,
        // so that CortaLinha has to agree with it. In the branch without a width, qMin keeps the
        // start within the line, since sliced requires a position no greater than the size.
        const QString esperado = (tamanho > 0 ? CortaColunas(linha, inicio, tamanho)
                                              : DecodificaWindows1252(QByteArrayView(linha).sliced(
                                                    qMin(inicio - 1, int(linha.size())))))
                                     .trimmed();
        const QString campo = CortaLinha(linha, {{QStringLiteral("campo"), inicio, tamanho}})
                                  .value(QStringLiteral("campo"));
        QCOMPARE(campo, esperado);
        QVERIFY(!campo.isNull()); // a blank field is stored as '', not NULL
        QVERIFY(!DecodificaWindows1252(QByteArrayView()).isNull());
        // With false as the fourth value the field may keep its blanks, so the trim is done here;
        // what is compared is that the same columns were taken.
        QCOMPARE(CortaLinha(linha, {{QStringLiteral("campo"), inicio, tamanho, false}})
                     .value(QStringLiteral("campo"))
                     .trimmed(),
                 esperado);
    }

    void valores_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<qint64>("centavos");
        QTest::newRow("digitos") << QStringLiteral("00000000012345") << qint64(12345);
        QTest::newRow("zeros") << QStringLiteral("00000000000000") << qint64(0);
        // A blank amount converts to zero without a refusal. Where blank and zero must differ, as
        // for the initial appropriation, the text has to be looked at before the conversion.
        QTest::newRow("brancos") << QStringLiteral("              ") << qint64(0);
    }
    void valores()
    {
        QFETCH(QString, campo);
        QFETCH(qint64, centavos);
        QCOMPARE(ValorImportado(campo), Moeda::deCentavos(centavos));
    }

    // An amount of any other form than the layout's is no value of the line: the
    // run's failure names the field, with what the form is.
    void valoresRecusados_data()
    {
        QTest::addColumn<QString>("campo");
        // Digits alone are not enough: a number too long for the layout is refused with the same
        // message as a wrong form.
        QTest::newRow("muitos digitos") << QStringLiteral("99999999999999999999999");
        QTest::newRow("um a mais") << QStringLiteral("922.337.203.685.477,5808");
        QTest::newRow("duas virgulas") << QStringLiteral("  1,580,25");
        QTest::newRow("milhar com ponto") << QStringLiteral("000001.000,00");
        QTest::newRow("virgula decimal") << QStringLiteral("00000001000,00");
        // The eleventh character is a capital letter O among the zeros.
        QTest::newRow("letras") << QStringLiteral("0000000001O000");
    }
    void valoresRecusados()
    {
        QFETCH(QString, campo);
        // Created before the call, so a box raised by the conversion would be on its list; the
        // refusal must reach the caller as the exception alone.
        MensagensGravadas caixas;
        try {
            ValorImportado(campo);
            // QFAIL returns from the test function, so an accepted value cannot fall through to
            // the checks below.
            QFAIL("aceito");
        } catch (const ValorRecusado& e) {
            QCOMPARE(e.descricao(), QStringLiteral("'") + campo.trimmed() +
                                        QStringLiteral("' não é um valor do layout: só "
                                                       "algarismos, em centavos, sem ponto nem "
                                                       "vírgula (00000000012345 = 123,45)."));
            // The description quotes the trimmed text, while valor() keeps the field as it was
            // cut. The case with two leading blanks tells the two apart.
            QCOMPARE(e.valor(), campo);
        }
        QVERIFY(caixas.caixas.isEmpty());
    }

    void recusas_data()
    {
        QTest::addColumn<QByteArray>("inicio");
        QTest::addColumn<QByteArray>("cabecalho");
        QTest::addColumn<bool>("curto");
        QTest::addColumn<QString>("mensagem");
        // The three bytes are the UTF-8 byte order mark, written ahead of a header that is
        // otherwise good. Every case here has a single fault, so the message expected can only
        // come from that one.
        QTest::newRow("bom") << QByteArray("\xEF\xBB\xBF") << Cabecalho() << false << MensagemBOM;
        QTest::newRow("curto") << QByteArray() << Cabecalho() << true << MensagemArquivoCurto;
        // The tag still says 201604 and just the period columns say 201603, so the refusal has to
        // come from the period field and not from the tag.
        QTest::newRow("periodo") << QByteArray()
                                 << Cabecalho(QStringLiteral("A02_201604"),
                                              QStringLiteral("201603"))
                                 << false << MensagemPeriodo;
        QTest::newRow("orgao") << QByteArray()
                               << Cabecalho(QStringLiteral("A02_201604"), QStringLiteral("201604"),
                                            QStringLiteral("P002"))
                               << false << MensagemOrgao;
        QTest::newRow("anexo")
            << QByteArray() << Cabecalho(QStringLiteral("A01_201604")) << false
            << QStringLiteral("O Arquivo selecionado não contém dados de despesa por função.");
    }
    void recusas()
    {
        QFETCH(QByteArray, inicio);
        QFETCH(QByteArray, cabecalho);
        QFETCH(bool, curto);
        QFETCH(QString, mensagem);
        // The short file has its header cut to 100 of the 160 bytes and no detail line.
        const QString caminho = curto
                                    ? escreve({cabecalho.left(100), "9"}, inicio)
                                    : escreve({cabecalho, Detalhe("04", "122", Bons), "9"}, inicio);
        QCOMPARE(VerificaArquivo(m_sessao, caminho, ImportadorAnexo02(m_sessao)).erro, mensagem);
    }

    // The check before the run refuses what the run would refuse: a file
    // without its trailer, and one whose lines end in CR alone.
    void checagemComoAImportacao_data()
    {
        QTest::addColumn<bool>("soCR");
        QTest::addColumn<bool>("final");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("sem a linha final") << false << false << MensagemSemLinhaFinal;
        // The trailer is present in this case, so the line ends are the only fault.
        QTest::newRow("fim de linha CR") << true << true << MensagemFimDeLinha;
    }
    void checagemComoAImportacao()
    {
        QFETCH(bool, soCR);
        QFETCH(bool, final);
        QFETCH(QString, mensagem);
        QList<QByteArray> linhas{Cabecalho(), Detalhe("04", "122", Bons)};
        if (final) linhas << "9";
        const QString caminho = escreve(linhas);
        if (soCR) {
            // The inner block matters: leaving it destroys the QFile, which flushes and closes it
            // before VerificaArquivo opens the same path. The content is read in full before
            // resize(0) empties the file.
            QFile f(caminho);
            QVERIFY(f.open(QIODevice::ReadWrite));
            const QByteArray b = f.readAll().replace("\r\n", "\r");
            QVERIFY(f.resize(0));
            f.write(b);
        }
        QCOMPARE(VerificaArquivo(m_sessao, caminho, ImportadorAnexo02(m_sessao)).erro, mensagem);
        // The run has to turn down the same file the check did; if the two disagreed, a file could
        // pass the check and then fail on import.
        QVERIFY(Importa(m_sessao, ImportadorAnexo02(m_sessao), caminho, false).situacao !=
                ResultadoImportacao::Situacao::Concluida);
    }

    void contagem()
    {
        const QList<QByteArray> linhas = {Cabecalho(), Detalhe("04", "122", Bons),
                                          Detalhe("04", "123", Bons), "9"};
        const ArquivoVerificado v =
            VerificaArquivo(m_sessao, escreve(linhas), ImportadorAnexo02(m_sessao));
        QCOMPARE(v.erro, QString());
        // The file has four lines, a header, two details and a trailer, and the count is 3. It
        // stays 3 below, where a line after the trailer is refused and the message carries 5, the
        // place of that line in the file.
        QCOMPARE(v.linhas, 3);
        QCOMPARE(v.cabecalho, QString::fromLatin1(Cabecalho()));
        // Lines after the trailer would never be read: the file is refused.
        const ArquivoVerificado depois = VerificaArquivo(
            m_sessao, escreve(linhas + QList<QByteArray>{Detalhe("04", "124", Bons)}),
            ImportadorAnexo02(m_sessao));
        QCOMPARE(depois.erro, MensagemLinhasAposFinal.arg(5));
        QCOMPARE(depois.linhas, 3);
    }

    void linhas_data()
    {
        QTest::addColumn<QList<QByteArray>>("detalhes");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QStringList>("log");
        const QString r = QStringLiteral(" - Arquivo : DESP. FUNÇÃO - Num. Linha : ");
        QTest::newRow("boa") << QList<QByteArray>{Detalhe("04", "122", Bons)}
                             << QStringList{QStringLiteral("04|122|1|1000,00|9,00|0,50")}
                             << QStringList();
        // The budget type is part of what makes a row unique: the same function and subfunction
        // are stored twice when the type differs, and refused with 305 when it does not.
        QTest::newRow("tipos 1 e 2")
            << QList<QByteArray>{Detalhe("04", "122", Bons), Detalhe("04", "122", Bons, "2")}
            << QStringList{QStringLiteral("04|122|1|1000,00|9,00|0,50"),
                           QStringLiteral("04|122|2|1000,00|9,00|0,50")}
            << QStringList();
        QTest::newRow("repetida")
            << QList<QByteArray>{Detalhe("04", "122", Bons), Detalhe("04", "122", Bons)}
            << QStringList{QStringLiteral("04|122|1|1000,00|9,00|0,50")}
            << QStringList{
                   r + QStringLiteral(
                           "3 - Erro : 305 - Movimento já existente, não permitida a inclusão")};
        QTest::newRow("funcao inexistente")
            << QList<QByteArray>{Detalhe("77", "122", Bons)} << QStringList()
            << QStringList{r +
                           QStringLiteral("2 - Erro : 300 - Função não informada ou inexistente")};
        // The log is compared in order and with its repeats: blank codes give 300 and 301 both
        // before and after 309, while the unknown code 77 above gives 300 once.
        QTest::newRow("brancos")
            << QList<QByteArray>{Detalhe("  ", "   ", Bons, " ")} << QStringList()
            << QStringList{
                   r + QStringLiteral("2 - Erro : 300 - Função não informada ou inexistente"),
                   r + QStringLiteral("2 - Erro : 301 - Sub-Função não informada ou inexistente"),
                   r + QStringLiteral("2 - Erro : 309 - Tipo do Orçamento Não Informado"),
                   r + QStringLiteral("2 - Erro : 300 - Função não informada ou inexistente"),
                   r + QStringLiteral("2 - Erro : 301 - Sub-Função não informada ou inexistente")};
        QTest::newRow("tipo 3")
            << QList<QByteArray>{Detalhe("04", "122", Bons, "3")} << QStringList()
            << QStringList{r + QStringLiteral(
                                   "2 - Erro : 310 - Tipo do Orçamento Inválido(Dominio 1 ou 2)")};
        // Works on a copy so that Bons stays good for the cases after it. 499 is below the 500 of
        // item 2 and 399 below the 400 of item 4, so one line logs both 307 and 308.
        QList<qint64> v = Bons;
        v[3] = 499; // one cent below the bimester's commitment
        v[5] = 399;
        QTest::newRow("valores")
            << QList<QByteArray>{Detalhe("04", "122", v)} << QStringList()
            << QStringList{r + QStringLiteral("2 - Erro : 307 - Valor empenhado no bimestre maior "
                                              "que valor do exercício"),
                           r + QStringLiteral("2 - Erro : 308 - Valor liquidado no bimestre maior "
                                              "que valor do exercício")};
        // Amounts padded with blanks compare by their figures, as zero-padded ones do.
        QByteArray brancos = Detalhe("04", "122", Bons);
        // The replacement is exactly 14 bytes, or the amounts after it would shift. Compared as
        // text, the blank-padded 900 would sort before 00000000000500, since a blank comes before
        // 0, and a good line would be logged as 307.
        brancos.replace(8 + 3 * 14, 14, QByteArray("           900"));
        brancos.replace(8 + 5 * 14, 14, QByteArray("           800"));
        QTest::newRow("valores com brancos")
            << QList<QByteArray>{brancos}
            << QStringList{QStringLiteral("04|122|1|1000,00|9,00|0,50")} << QStringList();
        // The opposite trap: as text, the blank-padded 500 sorts before 00000000000499, so a
        // comparison of the characters would let through an amount that is one cent too high.
        QByteArray brancosMenores = Detalhe("04", "122", Bons);
        brancosMenores.replace(8 + 2 * 14, 14, QByteArray("           500"));
        brancosMenores.replace(8 + 3 * 14, 14, QByteArray("00000000000499"));
        brancosMenores.replace(8 + 4 * 14, 14, QByteArray("           400"));
        brancosMenores.replace(8 + 5 * 14, 14, QByteArray("00000000000399"));
        QTest::newRow("valores com brancos menores")
            << QList<QByteArray>{brancosMenores} << QStringList()
            << QStringList{r + QStringLiteral("2 - Erro : 307 - Valor empenhado no bimestre maior "
                                              "que valor do exercício"),
                           r + QStringLiteral("2 - Erro : 308 - Valor liquidado no bimestre maior "
                                              "que valor do exercício")};
        // Fourteen blanks are no appropriation; fourteen zeros are one.
        QByteArray semDotacao = Detalhe("04", "122", Bons);
        semDotacao.replace(8, 14, QByteArray(14, ' '));
        QByteArray dotacaoZero = Detalhe("04", "123", Bons);
        dotacaoZero.replace(8, 14, QByteArray(14, '0'));
        QTest::newRow("dotacao")
            << QList<QByteArray>{semDotacao, dotacaoZero}
            << QStringList{QStringLiteral("04|123|1|0,00|9,00|0,50")}
            << QStringList{
                   r + QStringLiteral("2 - Erro : 306 - Valor da dotação inicial não informado")};
        // A later line that starts with 2 is stored like the others. The same mark on the first
        // detail refuses the whole file, as desfaz() shows.
        QByteArray segunda = Detalhe("04", "123", Bons);
        segunda[0] = '2';
        QTest::newRow("segunda de outro tipo")
            << QList<QByteArray>{Detalhe("04", "122", Bons), segunda}
            << QStringList{QStringLiteral("04|122|1|1000,00|9,00|0,50"),
                           QStringLiteral("04|123|1|1000,00|9,00|0,50")}
            << QStringList();
    }
    void linhas()
    {
        QFETCH(QList<QByteArray>, detalhes);
        QFETCH(QStringList, linhas);
        QFETCH(QStringList, log);
        const QString caminho =
            escreve(QList<QByteArray>{Cabecalho()} + detalhes + QList<QByteArray>{"9"});
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorAnexo02(m_sessao), caminho, false);
        // An error in a line does not stop the run: it ends as Concluida, the bad line goes to the
        // log and the good ones are stored. houveErro is what tells such a run from a clean one.
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Concluida);
        QCOMPARE(r.houveErro, !log.isEmpty());
        QCOMPARE(linhasAnexo02(), linhas);
        QCOMPARE(logDe(r), log);
    }

    void substitui()
    {
        const QString caminho = escreve({Cabecalho(), Detalhe("04", "122", Bons), "9"});
        // With nothing stored for the period there is nothing to ask about; after the first import
        // the same header brings the question.
        QVERIFY(!PerguntaSubstituicao(m_sessao, ImportadorAnexo02(m_sessao),
                                      QString::fromLatin1(Cabecalho())));
        QCOMPARE(Importa(m_sessao, ImportadorAnexo02(m_sessao), caminho, false).gravadas, 1);
        QVERIFY(PerguntaSubstituicao(m_sessao, ImportadorAnexo02(m_sessao),
                                     QString::fromLatin1(Cabecalho())));
        // The last argument asks for the replacement. The old row has to go before the line is
        // checked, or the line would be logged with 305 as a repeat.
        const ResultadoImportacao r = Importa(m_sessao, ImportadorAnexo02(m_sessao), caminho, true);
        QVERIFY(!r.houveErro);
        QCOMPARE(linhasAnexo02().size(), 1);
    }

    // A refused file, a failure or a cancel leave the database file as it was.
    void desfaz_data()
    {
        QTest::addColumn<QByteArray>("primeira");
        QTest::addColumn<bool>("cancela");
        // Held as int because QtTest columns and comparisons take it without the scoped enum being
        // registered or given a text form.
        QTest::addColumn<int>("situacao");
        QTest::newRow("primeira linha de outro tipo")
            << QByteArray("2") << false << int(ResultadoImportacao::Situacao::Recusada);
        QTest::newRow("cancelada")
            << QByteArray("1") << true << int(ResultadoImportacao::Situacao::Cancelada);
    }
    void desfaz()
    {
        QFETCH(QByteArray, primeira);
        QFETCH(bool, cancela);
        QFETCH(int, situacao);
        // A row is stored first, so that the run below has something to replace and its undoing
        // can be seen.
        QVERIFY(Importa(m_sessao, ImportadorAnexo02(m_sessao),
                        escreve({Cabecalho(), Detalhe("04", "122", Bons), "9"}), false)
                    .gravadas == 1);
        QByteArray d = Detalhe("04", "123", Bons);
        d[0] = primeira.at(0);
        const QString caminho = escreve({Cabecalho(), d, Detalhe("04", "124", Bons), "9"});
        // Read after the first import and before the second. Equal bytes say more than equal rows:
        // the deletion of the old row and any other write to the file must be gone as well.
        const QByteArray antes = BytesDoArquivo(CaminhoBancoOrgao());
        // The callback returns false to cancel and true to go on, so the refused case is stopped
        // by its first detail and not by the callback.
        const ResultadoImportacao r = Importa(m_sessao, ImportadorAnexo02(m_sessao), caminho, true,
                                              [&](int, int) { return !cancela; });
        QCOMPARE(int(r.situacao), situacao);
        if (!cancela)
            QCOMPARE(
                r.mensagem,
                QStringLiteral("O Arquivo selecionado não contém dados de despesa por função."));
        QVERIFY(BytesDoArquivo(CaminhoBancoOrgao()) == antes);
        QCOMPARE(linhasAnexo02(), QStringList{QStringLiteral("04|122|1|1000,00|9,00|0,50")});
    }
};

VADU_TESTE_NUCLEO(TesteImportaAnexo02)
#include "tst_importaanexo02.moc"
