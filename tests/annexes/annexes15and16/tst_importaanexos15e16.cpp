// The generic import of Annexes 15 and 16: lines in, rows and log lines out,
// the replace of the period and a run that fails taken back whole.
#include "annexes/frames/ArquivoImportacao.h"
#include "import/ImportaGenerico.h"
#include "support/ArquivosImportacao.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/LinhasImportacao.h"

#include <QTest>

class TesteImportaAnexos15e16 : public QObject, CorpoTeste
{
    Q_OBJECT

    QString escreve(int anexo, const QList<QByteArray>& detalhes)
    {
        return EscreveArquivo(m_programa->caminho(QStringLiteral("anexo.txt")),
                              QList<QByteArray>{Cabecalho(anexo)} + detalhes +
                                  QList<QByteArray>{"9"});
    }
    ImportadorAnexo imp(int anexo) const { return *ImportadorGenerico(anexo, m_sessao); }
    static QStringList linhas(const QString& sql) { return LinhasDaConsulta(banco(), sql); }

private Q_SLOTS:
    void initTestCase()
    {
        criaCorpo();
        banco().executa(QStringLiteral("DELETE FROM Pessoa"));
        banco().executa(QStringLiteral(
            "INSERT INTO Pessoa (idPessoa, numeroDocumentoIdentificador, Nome) VALUES (7, "
            "'11222333000181', 'Consorcio'), (8, '52998224725   ', 'Municipio')"));
    }
    void cleanupTestCase() { m_programa.reset(); }
    void init()
    {
        prepara(
            QStringLiteral("P001"), QStringLiteral("201604"),
            {"tabAnexo15Movimento", "tabAnexo15_MovimentoConsorcioPublico", "tabAnexo16Movimento"});
        banco().executa(
            QStringLiteral("UPDATE tabOrgaos SET TipoMenu = 'A' WHERE codigo = 'P001'"));
        ApagaLogs(Estado().PastaPrograma, QStringLiteral("DF*.LOG"));
    }

    void anexo15_data()
    {
        QTest::addColumn<QString>("tipoMenu");
        QTest::addColumn<QList<QByteArray>>("detalhes");
        QTest::addColumn<QStringList>("movimento");
        QTest::addColumn<QStringList>("entes");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("linhas do órgão, de um consórcio e de um ente")
            << "A"
            << QList<QByteArray>{L({{1, "1"}, {3, "02"}, {12, Vs({250075, 100})}}),
                                 L({{1, "2"},
                                    {3, "05"},
                                    {5, Vs({1, 2, 3})},
                                    {47, "11222333000181"}}),
                                 L({{1, "3"}, {3, Vs({500, 600})}, {31, "52998224725   "}}),
                                 L({{1, "3"}, {3, Vs({1, 1})}}), L({{1, "5"}, {3, "01"}})}
            << QStringList{"2|250075|100|", "33|2|3|1|7"} << QStringList{"8|500|600", "|1|1"}
            << QStringList();
        QTest::newRow("linha de outro tipo de menu")
            << "M" << QList<QByteArray>{L({{1, "1"}, {3, "02"}, {12, Vs({1, 2})}})}
            << QStringList{"19|1|2|"} << QStringList() << QStringList();
        QTest::newRow("linhas recusadas vão ao log")
            << "A"
            << QList<QByteArray>{L({{1, "1"}, {3, "02"}, {12, Vs({1, 2})}}),
                                 L({{1, "1"}, {3, "99"}, {12, Vs({1, 2})}}),
                                 L({{1, "2"}, {3, "01"}, {5, Vs({1, 2, 3})}}),
                                 L({{1, "3"}, {3, Vs({1, 1})}, {31, "99999999999999"}})}
            << QStringList{"2|1|2|"} << QStringList()
            << QStringList{
                   " - Arquivo : Despesa com Pessoal (Anexo 15) - Num. Linha : 3 - Erro : Não "
                   "possível carrega o Anexo 15, pois codigo do campo 99 não existe.",
                   " - Arquivo : Despesa com Pessoal (Anexo 15) - Num. Linha : 4 - Erro : Não é "
                   "possível carregar o Anexo 15, pois o Número do Documento do Participante "
                   "não foi informado.",
                   " - Arquivo : Despesa com Pessoal (Anexo 15) - Num. Linha : 5 - Erro : Não é "
                   "possível carregar o Anexo 15, pois o documento 99999999999999 não está "
                   "cadastrado em Pessoa."};
        // A consortium line's own texts: its missing line, its unknown member.
        QTest::newRow("linhas de consórcio recusadas")
            << "A"
            << QList<
                   QByteArray>{L({{1, "1"}, {3, "02"}, {12, Vs({1, 2})}}),
                               L({{1, "2"}, {3, "99"}, {5, Vs({1, 2, 3})}, {47, "11222333000181"}}),
                               L({{1, "2"}, {3, "01"}, {5, Vs({1, 2, 3})}, {47, "99999999999999"}})}
            << QStringList{"2|1|2|"} << QStringList()
            << QStringList{
                   " - Arquivo : Despesa com Pessoal (Anexo 15) - Num. Linha : 3 - Erro : Não é "
                   "possível carregar o Anexo 15, pois codigo do campo 99 não existe.",
                   " - Arquivo : Despesa com Pessoal (Anexo 15) - Num. Linha : 4 - Erro : Não "
                   "possível carrega o Anexo 15, pois o documento 99999999999999 não está "
                   "cadastrado em Pessoa."};
    }
    void anexo15()
    {
        QFETCH(QString, tipoMenu);
        QFETCH(QList<QByteArray>, detalhes);
        QFETCH(QStringList, movimento);
        QFETCH(QStringList, entes);
        QFETCH(QStringList, log);
        banco().executa(QStringLiteral("UPDATE tabOrgaos SET TipoMenu = ? WHERE codigo = 'P001'"),
                        {tipoMenu});
        const QString caminho = escreve(15, detalhes);
        QCOMPARE(VerificaArquivo(m_sessao, caminho, imp(15)).erro, QString());
        const ResultadoImportacao r = Importa(m_sessao, imp(15), caminho, false);
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Concluida));
        QCOMPARE(r.houveErro, !log.isEmpty());
        QCOMPARE(
            linhas(QStringLiteral(
                       "SELECT Anexo15_Campos_idAnexo15_campos, liquidadas / 100, "
                       "inscritasRestosaPagarNP / 100, COALESCE(valoresTransferidoContratoRateio / "
                       "100, "
                       "''), COALESCE(Anexo15_MovimentoConsorcioPubico_Pessoa_idPessoa, '') FROM "
                       "tabAnexo15Movimento ORDER BY idAnexo15_Movimento"))
                .replaceInStrings(QStringLiteral("||"), QStringLiteral("|"))
                .replaceInStrings(QRegularExpression(QStringLiteral("\\|$")), QString()),
            QStringList(movimento).replaceInStrings(QRegularExpression(QStringLiteral("\\|$")),
                                                    QString()));
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT COALESCE(Pessoa_idPessoa, ''), valorTransferidoContratoRateio / 100, "
                     "valorExecutado / 100 FROM tabAnexo15_MovimentoConsorcioPublico ORDER BY "
                     "idAnexo15_MovimentoConsorcioPublico")),
                 entes);
        QCOMPARE(LinhasDoLog(r.arquivoLog), log);
    }

    // Only rows already stored ask the replace; a replace empties both tables of the period.
    void substituicao15()
    {
        QVERIFY(!PerguntaSubstituicao(m_sessao, imp(15),
                                      QString::fromLatin1(Cabecalho(15, "201604", "P001", "R"))));
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo15_MovimentoConsorcioPublico (BimReferencia) VALUES ('201604')"));
        QVERIFY(!PerguntaSubstituicao(m_sessao, imp(15), QString::fromLatin1(Cabecalho(15))));
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo15Movimento (BimReferencia, Anexo15_Campos_idAnexo15_campos) "
            "VALUES ('201604', 3), ('201603', 3)"));
        QVERIFY(PerguntaSubstituicao(m_sessao, imp(15), QString::fromLatin1(Cabecalho(15))));
        QCOMPARE(Importa(m_sessao, imp(15),
                         escreve(15, {L({{1, "1"}, {3, "02"}, {12, Vs({1, 2})}})}), true)
                     .situacao,
                 ResultadoImportacao::Situacao::Concluida);
        QCOMPARE(
            linhas(QStringLiteral(
                "SELECT BimReferencia, Anexo15_Campos_idAnexo15_campos FROM tabAnexo15Movimento "
                "ORDER BY 1")),
            QStringList({"201603|3", "201604|2"}));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo15_MovimentoConsorcioPublico")),
                 0);
    }

    // A line too short for its amounts stops the run, which names the line and the field.
    void anexo15LinhaCurta()
    {
        const ResultadoImportacao r =
            Importa(m_sessao, imp(15),
                    escreve(15, {L({{1, "1"}, {3, "02"}, {12, Vs({1, 2})}}),
                                 L({{1, "1"}, {3, "02"}, {12, V(1)}}, 30)}),
                    false);
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Falhou));
        const CampoLayout campo = imp(15).layout(u'1').at(2);
        QCOMPARE(r.mensagem,
                 MensagemErroFatal +
                     QStringLiteral("\r\nLinha 3, campo %1 (colunas 26 a 39): a linha tem só 30 "
                                    "colunas.")
                         .arg(campo.nome));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo15Movimento")), 0);
    }

    // Annex 16 finds its rows by line: a later line replaces an earlier one;
    // an amount that is no number takes the whole file back.
    void anexo16()
    {
        const QString caminho =
            escreve(16, {L({{1, "1"}, {3, "02"}, {12, Vs({1, 2, 3, 4})}, {68, "XXXX"}}),
                         L({{1, "2"}, {3, "13"}, {12, Vs({5, 6, 7, 8})}}),
                         L({{1, "1"}, {3, "02"}, {12, Vs({9, 9, 9, 9})}})});
        const ResultadoImportacao r = Importa(m_sessao, imp(16), caminho, false);
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Concluida));
        QVERIFY(!r.houveErro);
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT Campo, SaldoExercAnt / 100, SaldoAte1Quad / 100, SaldoAte2Quad / 100, "
                     "SaldoAte3Quad / 100 FROM tabAnexo16Movimento ORDER BY Campo")),
                 QStringList({"2|9|9|9|9", "13|5|6|7|8"}));
        const ResultadoImportacao falha =
            Importa(m_sessao, imp(16),
                    escreve(16, {L({{1, "1"}, {3, "03"}, {12, Vs({1, 2, 3, 4})}}),
                                 L({{1, "1"}, {3, "04"}, {12, "ABC"}})}),
                    false);
        QVERIFY(falha.situacao != ResultadoImportacao::Situacao::Concluida);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo16Movimento")), 2);
        QCOMPARE(imp(16).janelaAposSucesso(m_sessao), QStringLiteral("frmAnexo16"));
    }
};

VADU_TESTE_NUCLEO(TesteImportaAnexos15e16)
#include "shell/Sessao.h"
#include "tst_importaanexos15e16.moc"
