// The Annex 01 expenditure file: registers, expenditure lines, updates and the Annex 02 rebuild.
#include "annexes/annex01/ImportacaoAnexo01Despesa.h"
#include "platform/Mensagens.h"
#include "platform/Valores.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Sessao.h"
#include "support/ArquivosImportacao.h"
#include "support/CorpoTeste.h"
#include "support/EscritorJet.h"
#include "support/Executor.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <limits>

namespace {

// The importer as the window makes it: the session at hand and the window's question.
ImportadorAnexo ImportadorDespesa01(const Sessao& s)
{
    // The importer gets its two ways of reaching the user as callbacks: one asks a question and
    // returns a bool, the other shows an error with its context.
    return ImportadorAnexo01DespesaDaSessao(
        s,
        [](const QString& texto) {
            // Any answer other than Nao counts as consent.
            return MsgBox(texto, Botoes::SimNao, Icone::Nenhum, TituloPrograma) != Resposta::Nao;
        },
        [](const QString& contexto, const std::exception& erro) { MostraErro(contexto, erro); });
}

// Builds the first line of a file at fixed positions, counted from 0: the kind of file at 1, the
// replace flag at 4, the period at 11 and the organ at 36, padded to 160 bytes. An 'R' as the flag
// asks for a replace, a blank does not.
QByteArray Cabecalho(char substitui = ' ')
{
    QByteArray h = QByteArray(" A1D") + substitui;
    h = h.leftJustified(11, ' ') + "201604";
    return (h.leftJustified(36, ' ') + "P001").leftJustified(160, ' ');
}

// A programme register: type 1, the code in five bytes, then the name. A shorter code has to be
// padded by the caller, since the name starts right after it.
QByteArray Programa(const QByteArray& codigo = "00001")
{
    return "1" + codigo + "Gestão Administrativa";
}
// A project register: type 2, the five bytes of the programme it hangs from, its own code 00002,
// then the name. Passing a programme the file does not bring gives an orphan project.
QByteArray Projeto(const QByteArray& programa = "00001")
{
    return "2" + programa + "00002Manutenção";
}
// A unit register: type 3, two bytes for the organ (02), nine for the unit (010000000), then the
// name.
QByteArray Unidade()
{
    return "302010000000Secretaria de Administração";
}

// An expenditure line; amounts in centavos: dotação inicial, atualizada, empenhado no
// bimestre e no exercício, liquidado no bimestre e no exercício, pago, RPNP.
QByteArray Despesa(QList<qint64> v = {100000, 120000, 500, 900, 400, 800, 700, 50},
                   const QByteArray& natureza = "31901100", const QByteArray& fonte = "0100000000")
{
    // Fixed positions, counted from 0: natureza at 2, source at 11, institutional code at 21,
    // function and subfunction at 32, programme at 37, project at 42. The tests overwrite bytes by
    // these numbers, so a change of width here moves them all.
    QByteArray l = "4 " + natureza + " " + fonte + "02010000000" + "04122" + "00001" + "00002";
    // Each amount takes 14 digits filled with zeros, the first at 47. Amount k, counted from 0,
    // starts at 47 + 14 * k, so the paid amount (k = 6) is at 131.
    for (qint64 x : v)
        l += QByteArray::number(x).rightJustified(14, '0');
    return l;
}

} // namespace

// Most tests here put a text file together from the helpers above, run the importer on it for
// organ P001 and period 201604, and then compare the database, the log and the number of updates
// with what the lines should have caused.
class TesteImportaAnexo01Despesa : public QObject, CorpoTeste
{
    Q_OBJECT

    QString escreve(const QList<QByteArray>& linhas)
    {
        // The file name is the same in each call, so a test has to import one text before it
        // writes the next.
        return EscreveArquivo(m_programa->caminho(QStringLiteral("despesa.txt")), linhas);
    }
    static QStringList lidas(const QString& caminho) { return LinhasDoLog(caminho); }
    // The open period's expenditure rows as text, one string for each row: function, subfunction,
    // then initial appropriation, committed and paid in the year. They come by rowid, so the
    // expected lists follow the order of the lines in the file.
    static QStringList despesas()
    {
        QStringList r;
        Consulta c = banco().consulta(QStringLiteral(
            "SELECT Codigo_Funcao, Codigo_SubFuncao, ValorDotInicial, ValorEmpExercicio, "
            "ValorPagoExercicio "
            "FROM tabDespesaMovimento WHERE BimReferencia = '201604' ORDER BY rowid"));
        for (; !c.eof(); c.proximo())
            r << QStringList{c.texto(0), c.texto(1),
                             FormataValor(c.moeda(QStringLiteral("ValorDotInicial")), false),
                             FormataValor(c.moeda(QStringLiteral("ValorEmpExercicio")), false),
                             FormataValor(c.moeda(QStringLiteral("ValorPagoExercicio")), false)}
                     .join(u'|');
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        criaCorpo();
        // Registered once for the whole class, as this table is not among those init() hands to
        // prepara(). The default line of Despesa() names this source.
        banco().executa(
            QStringLiteral("INSERT INTO FontesGovernoMunicipal (codigo) VALUES ('0100000000')"));
    }
    void cleanupTestCase() { m_programa.reset(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201604"),
                {"tabDespesaMovimento", "tabDespFuncMovimento", "ClassificacaoProgramaticaPrograma",
                 "ClassificacaoProgramaticaProjeto",
                 "ClassificacaoInstitucionalUnidadeOrcamentaria", "ClassificacaoInstitucionalOrgao",
                 "Fontes"});
        // Links the registered municipal source to period 201604, so that the lines naming it are
        // accepted. Fontes is in the list above, so the link is made again for each test and data
        // row.
        banco().executa(QStringLiteral(
            "INSERT INTO Fontes (BimReferencia, FontesGovernoMunicipal_idFontesGovernoMunicipal) "
            "SELECT '201604', idFontesGovernoMunicipal FROM FontesGovernoMunicipal"));
        // Annex 02 rows typed before: replaced by a clean run, kept by one with refused lines.
        banco().executa(QStringLiteral(
            "INSERT INTO tabDespFuncMovimento (BimReferencia, Codigo_tabDespFuncFuncao) "
            "VALUES ('201604', '99')"));
    }

    // Each row gives the detail lines of a file and what must come of them. linhas() adds the
    // first and last lines, so the numbers in the log are those of the whole file.
    void linhas_data()
    {
        QTest::addColumn<QList<QByteArray>>("detalhes");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<int>("atualizacoes");
        QTest::addColumn<QString>("anexo02"); // the functions of the period's Annex 02 rows
        const QString r = QStringLiteral(" - Arquivo : DESPESA - Num. Linha : ");
        const QList<QByteArray> cadastros{Programa(), Projeto(), Unidade()};
        // The default amounts are in centavos: 100000 is stored as 1000,00, 900 as 9,00 and 700 as
        // 7,00. The functional code 04122 splits into 04 and 122. With no line refused, the old
        // Annex 02 row 99 gives way to function 04.
        QTest::newRow("limpo") << cadastros + QList<QByteArray>{Despesa()}
                               << QStringList{QStringLiteral("04|122|1000,00|9,00|7,00")}
                               << QStringList() << 0 << QStringLiteral("04");
        QList<qint64> semPago = {100000, 120000, 500, 900, 400, 800, 0, 50};
        QByteArray pagoEmBranco = Despesa(semPago);
        // Blanks out the 14 bytes of the paid amount. Zeros would be an amount of zero, while
        // blanks mean that none was given.
        pagoEmBranco.replace(131, 14, QByteArray(14, ' '));
        // A blank amount is one not informed: it leaves the sum as the earlier line made it.
        QTest::newRow("mesma chave soma")
            << cadastros + QList<QByteArray>{Despesa(), pagoEmBranco}
            << QStringList{QStringLiteral("04|122|2000,00|18,00|7,00")} << QStringList() << 1
            << QStringLiteral("04");
        // The refused line leaves no expenditure row and one entry in the log. As it was refused,
        // Annex 02 is not rebuilt and still holds the 99.
        QTest::newRow("fonte fora do periodo")
            << cadastros + QList<QByteArray>{Despesa({100000, 0, 0, 0, 0, 0, 0, 0}, "31901100",
                                                     "0200000000")}
            << QStringList()
            << QStringList{r + QStringLiteral(
                                   "5 - Erro :  210 - Fonte Inexistente. Fonte: '0200000000'")}
            << 0 << QStringLiteral("99");
        // One centavo is enough to refuse the line: 901 in the bimester against 900 in the year.
        // The message shows the amounts in centavos, as the file has them.
        QTest::newRow("empenhado acima")
            << cadastros + QList<QByteArray>{Despesa({100000, 0, 901, 900, 0, 0, 0, 0})}
            << QStringList()
            << QStringList{r +
                           QStringLiteral(
                               "5 - Erro :  207 - Valor empenhado no bimestre maior que valor do "
                               "exercício - '900' < '901'")}
            << 0 << QStringLiteral("99");
        // The group's position in the natureza is blank. One bad line gives four log entries,
        // since its checks go on after the first failure, and the messages show the code without
        // the blank.
        QTest::newRow("natureza fora dos cadastros")
            << cadastros + QList<QByteArray>{Despesa({100000, 0, 0, 0, 0, 0, 0, 0}, "9 909901")}
            << QStringList()
            << QStringList{r + QStringLiteral(
                                   "5 - Erro : 201 - Grupo de Despesa não informada ou "
                                   "inexistente. Verificar "
                                   "nos anexos do layout de importação. Codigo '9909901'"),
                           r + QStringLiteral(
                                   "5 - Erro :  201 - Grupo de Despesa não informada ou "
                                   "inexistente. Verificar "
                                   "nos anexos do layout de importação. Codigo '9909901'"),
                           r + QStringLiteral("5 - Erro :  974 - Desdobramento da Despesa não "
                                              "informado ou inexistente. "
                                              "Verificar nos anexos do layout de importação. "
                                              "Codigo '9909901'"),
                           r + QStringLiteral("5 - Erro : Classificação da natureza de despesa "
                                              "inconsistente. Codigo "
                                              "'9909901'.")}
            << 0 << QStringLiteral("99");
        QTest::newRow("programa do projeto ausente")
            << QList<QByteArray>{Programa(), Projeto("00009")} << QStringList()
            << QStringList{r +
                           QStringLiteral(
                               "3 - Erro :  982 - Existe um projeto relacionado a um programa não "
                               "cadastrado")}
            << 0 << QStringLiteral("99");
        // Letters where the organ and unit codes should be.
        QTest::newRow("unidade invalida")
            << QList<QByteArray>{Programa(), "3ABCDEFGHIJKNome"} << QStringList()
            << QStringList{r + QStringLiteral("3 - Erro : 980 - Classificação "
                                              "Institucional inválida")}
            << 0 << QStringLiteral("99");
    }
    void linhas()
    {
        QFETCH(QList<QByteArray>, detalhes);
        QFETCH(QStringList, linhas);
        QFETCH(QStringList, log);
        QFETCH(int, atualizacoes);
        QFETCH(QString, anexo02);
        // Puts the header before the details and the closing line of type 9 after them.
        const QString caminho =
            escreve(QList<QByteArray>{Cabecalho()} + detalhes + QList<QByteArray>{"9"});
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorDespesa01(m_sessao), caminho, false);
        // Refused lines do not stop the run: it ends as Concluida in these cases too, and the
        // refusals show in the log alone.
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Concluida);
        QCOMPARE(despesas(), linhas);
        QCOMPARE(lidas(r.arquivoLog), log);
        QCOMPARE(r.atualizacoes, atualizacoes);
        if (atualizacoes)
            QCOMPARE(lidas(r.arquivoAtualizacoes),
                     QStringList{QStringLiteral(" - Linha: 6 - ") +
                                 QString::fromLatin1(detalhes.last())});
        // The concatenation covers all of the period's rows, so a result of 04 alone also proves
        // that the 99 is gone.
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                         "SELECT GROUP_CONCAT(Codigo_tabDespFuncFuncao) FROM tabDespFuncMovimento "
                         "WHERE BimReferencia = '201604'"))
                     .toString(),
                 anexo02);
    }

    // Codes shorter than five digits come in the register's form, in the registers
    // and in the expenditure rows that name them, so the two still match.
    void codigosCurtos()
    {
        QByteArray despesa = Despesa();
        // Overwrites programme and project, ten bytes from 37 on, with codes padded by blanks on
        // the right: "0001 " and "2    ".
        despesa.replace(37, 10, "0001 2    ");
        // The programme and project registers carry the same short forms as the expenditure line,
        // so both sides go through the same conversion: "0001 " becomes 00001 and "2    " becomes
        // 00002.
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorDespesa01(m_sessao),
                    escreve({Cabecalho(), Programa("0001 "), "20001 2    Manutenção", Unidade(),
                             despesa, "9"}),
                    false);
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Concluida);
        QCOMPARE(lidas(r.arquivoLog), QStringList());
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                         "SELECT GROUP_CONCAT(codigo) FROM ClassificacaoProgramaticaPrograma"))
                     .toString(),
                 QStringLiteral("00001"));
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                         "SELECT GROUP_CONCAT(codigo) FROM ClassificacaoProgramaticaProjeto"))
                     .toString(),
                 QStringLiteral("00002"));
        // The expenditure row holds the converted codes as well; with the short ones it would no
        // longer match its registers.
        QCOMPARE(
            banco()
                .escalar(QStringLiteral(
                    "SELECT Codigo_Programa || '|' || Codigo_Atividade FROM tabDespesaMovimento "
                    "WHERE BimReferencia = '201604'"))
                .toString(),
            QStringLiteral("00001|00002"));
    }

    void cadastros()
    {
        // A programme of the same period and code is already there under an old name. The import
        // has to update this row, as other rows refer to its id.
        banco().executa(QStringLiteral(
            "INSERT INTO ClassificacaoProgramaticaPrograma (bimestre_referencia, codigo, "
            "descricao) VALUES ('201604', '00001', 'Antigo')"));
        // Read right after the insert, before another insert can change the last id.
        const qint64 id = banco().ultimoId();
        const QString caminho = escreve({Cabecalho(), Programa(), Projeto(), Unidade(), "9"});
        QVERIFY(!Importa(m_sessao, ImportadorDespesa01(m_sessao), caminho, false).houveErro);
        // Looked up by id and not by code: a row deleted and added again under another id would
        // not be found here.
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                                  "SELECT descricao FROM ClassificacaoProgramaticaPrograma WHERE "
                                  "idClassificacaoProgramaticaPrograma = ?"),
                              {id})
                     .toString(),
                 QStringLiteral("Gestão Administrativa"));
        // The new project must hang from the programme row that was there before.
        QCOMPARE(conta(QStringLiteral(
                           "SELECT COUNT(*) FROM ClassificacaoProgramaticaProjeto WHERE "
                           "ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma = ?"),
                       {id}),
                 1);
        // An unknown organ is added, empty, before its unit.
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                         "SELECT o.codigo || '|' || o.descricao || '|' || u.codigo || '|' || "
                         "u.nome FROM ClassificacaoInstitucionalUnidadeOrcamentaria u JOIN "
                         "ClassificacaoInstitucionalOrgao o ON o.idClassificacaoInstitucionalOrgao "
                         "= u.ClassificacaoInstitucionalOrgao_idClassInstOrgao"))
                     .toString(),
                 QStringLiteral("02||010000000|Secretaria de Administração"));
    }

    // Registers the file names again are updated, not added twice; new units take
    // the register's next numbers; a project of any period passes the check.
    void registrosRepetidos()
    {
        // The id is given by hand, so that the project inserted next can name its programme. Both
        // belong to 201602 only.
        banco().executa(QStringLiteral(
            "INSERT INTO ClassificacaoProgramaticaPrograma (idClassificacaoProgramaticaPrograma, "
            "bimestre_referencia, codigo, descricao) VALUES (70, '201602', '00009', 'Antigo')"));
        banco().executa(QStringLiteral(
            "INSERT INTO ClassificacaoProgramaticaProjeto "
            "(ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma, bimestre_referencia, "
            "codigo, descricao) VALUES (70, '201602', '00005', 'Antigo')"));
        QByteArray deOutroPeriodo = Despesa();
        // Points the second expenditure line at programme 00009 and project 00005, which the file
        // does not bring and the open period does not have.
        deOutroPeriodo.replace(37, 10, "0000900005");
        // Project 00002 and unit 010000000 come twice, each time with a new name, and the names
        // that come last must remain. Unit 010000001 is new and needs a number of its own.
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorDespesa01(m_sessao),
                    escreve({Cabecalho(), Programa(), Projeto(), "20000100002Reforma", Unidade(),
                             "302010000000Secretaria nova", "302010000001Outra", Despesa(),
                             deOutroPeriodo, "9"}),
                    false);
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Concluida);
        QCOMPARE(lidas(r.arquivoLog), QStringList());
        // One row for the two registers, with the later name.
        QCOMPARE(LinhasDaConsulta(QStringLiteral(
                     "SELECT codigo, descricao FROM ClassificacaoProgramaticaProjeto WHERE "
                     "bimestre_referencia = '201604'")),
                 QStringList{QStringLiteral("00002|Reforma")});
        // Sorted by id, so the first unit is the one added first and the difference between the
        // two ids can be checked.
        const QStringList unidades = LinhasDaConsulta(QStringLiteral(
            "SELECT idClassificacaoInstitucionalUnidadeOrcamentaria, codigo, nome FROM "
            "ClassificacaoInstitucionalUnidadeOrcamentaria ORDER BY 1"));
        QCOMPARE(unidades.size(), 2);
        QCOMPARE(unidades.at(0).section(u'|', 1), QStringLiteral("010000000|Secretaria nova"));
        QCOMPARE(unidades.at(1).section(u'|', 1), QStringLiteral("010000001|Outra"));
        QCOMPARE(unidades.at(1).section(u'|', 0, 0).toLongLong(),
                 unidades.at(0).section(u'|', 0, 0).toLongLong() + 1);
        // The default line and the one that names the project of 201602 are both stored.
        QCOMPARE(despesas().size(), 2);
    }

    // A kept period's row is found by its key with the stored unit code trimmed, as
    // typed rows may hold it; a row of another period with the same key is not touched.
    void somaAsGuardadas()
    {
        // The fixed codes are those of the default line of Despesa(): natureza 31901100 split as
        // 3, 1, 90, 11, 00, and so on. If one of them differed, the import would add a second row
        // and not sum into this one. The parameters are the period, the unit code and the initial
        // appropriation.
        const QString inserir = QStringLiteral(
            "INSERT INTO tabDespesaMovimento (BimReferencia, Codigo_tabDespesaCategoriaEconomica, "
            "Codigo_tabDespesaGrupoDespesa, Codigo_tabDespesaModalidadeAplicacao, "
            "Codigo_tabDespesaElementoDespesa, "
            "Codigo_tabDespesaDesdobramentoDespesa, Codigo_FontedeRecursos, "
            "Codigo_ClassInstitucional, Codigo_Funcao, "
            "Codigo_SubFuncao, Codigo_Programa, Codigo_Atividade, ValorDotInicial, "
            "ValorEmpExercicio, "
            "ValorPagoExercicio) VALUES (?, '3', '1', '90', '11', '00', '0100000000', ?, '04', "
            "'122', '00001', "
            "'00002', ?, 0, 0)");
        // The same key in an earlier period, with 500 centavos that the import must leave alone.
        banco().executa(inserir, {QStringLiteral("201603"), QStringLiteral("02010000000"),
                                  QVariant::fromValue(Moeda::deCentavos(500))});
        // The row to be found, with blanks around its unit code as typed data may have.
        banco().executa(inserir, {QStringLiteral("201604"), QStringLiteral("  02010000000 "),
                                  QVariant::fromValue(Moeda::deCentavos(100))});
        const ResultadoImportacao r = Importa(
            m_sessao, ImportadorDespesa01(m_sessao),
            escreve({Cabecalho(), Programa(), Projeto(), Unidade(), Despesa(), "9"}), false);
        QVERIFY(!r.houveErro);
        QCOMPARE(r.atualizacoes, 1);
        // The 100 centavos already stored plus the line's 100000 make 1001,00. The other two
        // amounts started at zero and take the line's values. A single row shows that the blanks
        // did not make a second key.
        QCOMPARE(despesas(), QStringList{QStringLiteral("04|122|1001,00|9,00|7,00")});
        QCOMPARE(
            conta(QStringLiteral(
                      "SELECT COUNT(*) FROM tabDespesaMovimento WHERE BimReferencia = '201603' AND "
                      "ValorDotInicial = ?"),
                  {QVariant::fromValue(Moeda::deCentavos(500))}),
            1);
    }

    // From an older database of the body only the open period's rows come; the
    // previous installation's Jet file as this program's own.
    void bancoAnterior_data() { EscritorJet::FormatosDoAnterior(); }
    void bancoAnterior()
    {
        QFETCH(bool, jet);
        // Fills the database that is about to be copied; the copy then plays the part of the older
        // one.
        QVERIFY(!Importa(m_sessao, ImportadorDespesa01(m_sessao),
                         escreve({Cabecalho(), Programa(), Projeto(), Unidade(), Despesa(), "9"}),
                         false)
                     .houveErro);
        // A row of another period, which has to stay behind when the copy is imported.
        banco().executa(
            QStringLiteral("INSERT INTO tabDespesaMovimento (BimReferencia, Codigo_Funcao) VALUES "
                           "('201603', '10')"));
        // This table is not among those init() resets and the test runs once for each format, so
        // the body's row is added only if it is not there yet.
        if (conta(QStringLiteral(
                "SELECT COUNT(*) FROM tabChave WHERE Codigo_tabOrgaos = 'P001'")) == 0)
            banco().executa(
                QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos) VALUES ('P001')"));
        const QString anterior = m_programa->caminho(QStringLiteral("anterior.mdb"));
        // QFile::copy does not overwrite, and the run for the previous format may have left its
        // file here.
        QFile::remove(anterior);
        QVERIFY(QFile::copy(CaminhoBancoOrgao(), anterior));
        if (jet) EscritorJet::ConverteParaJet(anterior);
        // Done after the copy is made, so the rows found at the end can only have come from it.
        banco().executa(QStringLiteral("DELETE FROM tabDespesaMovimento"));
        const ResultadoImportacao r =
            ImportaBancoAnterior(m_sessao, ImportadorDespesa01(m_sessao), anterior);
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Concluida);
        QCOMPARE(despesas(), QStringList{QStringLiteral("04|122|1000,00|9,00|7,00")});
        // Counts all periods: the row of 201603 in the copy was not brought along.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabDespesaMovimento")), 1);
    }

    // A file refused at its first line after a replace leaves the database file as it was.
    void desfaz()
    {
        QVERIFY(!Importa(m_sessao, ImportadorDespesa01(m_sessao),
                         escreve({Cabecalho(), Programa(), Projeto(), Unidade(), Despesa(), "9"}),
                         false)
                     .houveErro);
        // Taken after the first import, so there are rows and registers that a replace could
        // remove.
        const QByteArray antes = BytesDoArquivo(CaminhoBancoOrgao());
        // The header asks for a replace and the run is started as one, but the expenditure line
        // comes with no registers before it.
        const ResultadoImportacao r = Importa(m_sessao, ImportadorDespesa01(m_sessao),
                                              escreve({Cabecalho('R'), Despesa(), "9"}), true);
        // Recusada, unlike the runs of linhas(), which end as Concluida even with lines in the
        // log: here the whole file is turned down.
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Recusada);
        QCOMPARE(r.mensagem, QStringLiteral("O Arquivo selecionado não contém dados de despesa."));
        QVERIFY(BytesDoArquivo(CaminhoBancoOrgao()) == antes);
    }

    // A long file: rows of many projects, a key met again after its row was
    // written and one met again while its row is among the last lines read; also
    // with the table's rowids at the end of their range, where SQLite picks them.
    void muitasLinhas_data()
    {
        QTest::addColumn<qint64>("maiorRowid"); // of a row of another period; 0: none
        QTest::newRow("comum") << qint64(0);
        // Only ten rowids are left above this one, far fewer than the 95 rows to come. Once the
        // highest is taken, SQLite tries unused numbers at random, so the new rows are no longer
        // numbered in sequence.
        QTest::newRow("fim dos numeros") << std::numeric_limits<qint64>::max() - 10;
    }
    void muitasLinhas()
    {
        QFETCH(qint64, maiorRowid);
        // The planted row is of 201603, so the queries on the open period do not see it, while its
        // rowid still governs the numbering of the table.
        if (maiorRowid)
            banco().executa(
                QStringLiteral(
                    "INSERT INTO tabDespesaMovimento (rowid, BimReferencia) VALUES (?, '201603')"),
                {maiorRowid});
        constexpr int Projetos = 95;
        QList<QByteArray> linhas{Cabecalho(), Programa()};
        // Project codes run from 00010 to 00104, all of five digits, so sorting them as text gives
        // the order of i.
        const auto projeto = [](int i) {
            return QByteArray::number(10 + i).rightJustified(5, '0');
        };
        for (int i = 0; i < Projetos; ++i)
            linhas << "200001" + projeto(i) + "Projeto";
        linhas << Unidade();
        // Only the initial appropriation has a value. The project is written over the five bytes
        // at 42, which keeps the rest of the key equal in all lines.
        const auto despesa = [&](int i, qint64 dotacao) {
            QByteArray l = Despesa({dotacao, 0, 0, 0, 0, 0, 0, 0});
            return l.replace(42, 5, projeto(i));
        };
        for (int i = 0; i < Projetos; ++i)
            linhas << despesa(i, 100 + i);
        // Two keys come again: the first project's, 95 lines after its own line, and the last
        // project's, only two lines after. Both must add to their rows and count as updates,
        // wherever the row is at that moment.
        linhas << despesa(0, 1000) << despesa(Projetos - 1, 2000) << "9";
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorDespesa01(m_sessao), escreve(linhas), false);
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Concluida);
        QVERIFY(!r.houveErro);
        QCOMPARE(r.atualizacoes, 2);
        QStringList esperadas, guardadas;
        // Project 0 ends with 100 + 1000 = 1100 centavos and project 94 with 194 + 2000 = 2194.
        // The others keep their 100 + i.
        for (int i = 0; i < Projetos; ++i)
            esperadas << QString::fromLatin1(projeto(i)) + u'|' +
                             QString::number(Moeda::deCentavos(i == 0              ? 1100
                                                               : i == Projetos - 1 ? 100 + i + 2000
                                                                                   : 100 + i)
                                                 .bruto());
        for (Consulta c = banco().consulta(
                 QStringLiteral("SELECT Codigo_Atividade, ValorDotInicial FROM tabDespesaMovimento "
                                "WHERE BimReferencia = '201604' "
                                "ORDER BY rowid"));
             !c.eof(); c.proximo())
            guardadas << c.texto(0) + u'|' + c.texto(1);
        // Each string begins with the project code, so the sorted list has the same order as the
        // expected one.
        if (maiorRowid) // the rows took rowids at random: only the rows count
            guardadas.sort();
        QCOMPARE(guardadas, esperadas);
        // Projects are not merged in Annex 02: each gives a row of its own, and the two repeated
        // keys add none.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT count(*) FROM tabDespFuncMovimento WHERE BimReferencia = '201604'")),
                 Projetos);
    }

    // A replace that brings a programme and its project again gives them back their ids.
    void substituicaoMantemOsIds()
    {
        // Must be imported before the second text is written, because escreve() gives both the
        // same path.
        const QString primeiro = escreve({Cabecalho(), Programa(), Projeto(), Programa("00003"),
                                          Projeto("00003"), Unidade(), Despesa(), "9"});
        QVERIFY(!Importa(m_sessao, ImportadorDespesa01(m_sessao), primeiro, false).houveErro);
        // Returns the project's id and its programme's id as one text, for the open period, or an
        // empty text when the programme has no project there.
        const auto projeto = [](const char* programa) {
            return banco()
                .escalar(
                    QStringLiteral(
                        "SELECT j.idClassificacaoProgramaticaProjeto || '|' || "
                        "p.idClassificacaoProgramaticaPrograma FROM "
                        "ClassificacaoProgramaticaProjeto j "
                        "JOIN ClassificacaoProgramaticaPrograma p ON "
                        "p.idClassificacaoProgramaticaPrograma = "
                        "j.ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma WHERE "
                        "j.bimestre_referencia = '201604' AND p.codigo = ?"),
                    {QString::fromLatin1(programa)})
                .toString();
        };
        const QString antes = projeto("00001");
        // Without this check, two empty texts would compare as equal further down and the test
        // would pass with nothing stored.
        QVERIFY(!antes.isEmpty());
        // Programme 00004 now comes before 00001, which was first in the earlier file. Ids handed
        // out merely in file order could thus give 00001 other numbers, and the comparison below
        // would show it.
        const QString segundo = escreve({Cabecalho('R'), Programa("00004"), Projeto("00004"),
                                         Programa(), Projeto(), Unidade(), Despesa(), "9"});
        QVERIFY(!Importa(m_sessao, ImportadorDespesa01(m_sessao), segundo, true).houveErro);
        // Both ids are the same as before, so whatever refers to this programme or project by id
        // still finds it after the replace.
        QCOMPARE(projeto("00001"), antes);
        QCOMPARE(projeto("00003"), QString()); // left out of the file: gone with the replace
        QVERIFY(!projeto("00004").isEmpty());
    }

    void substituicao()
    {
        // The two calls differ only in the flag of the header line: with 'R' the answer is true,
        // with a blank it is false.
        QVERIFY(PerguntaSubstituicao(m_sessao, ImportadorDespesa01(m_sessao),
                                     QString::fromLatin1(Cabecalho('R'))));
        QVERIFY(!PerguntaSubstituicao(m_sessao, ImportadorDespesa01(m_sessao),
                                      QString::fromLatin1(Cabecalho())));
    }
};

// As this class too is defined in a .cpp, its moc output is included after it.
VADU_TESTE_NUCLEO(TesteImportaAnexo01Despesa)
#include "tst_importaanexo01despesa.moc"
