/*
 * Checks the findings that Critica01 reports for the revenue and expenditure lines of Anexo 01.
 * Before each data row a set of lines and registers without any finding is built, the row's SQL
 * then spoils part of it, and the whole list of findings is compared, order included. Rows of
 * 201603 are the ones judged; those of 201602 and 201601 are there to show that other periods are
 * left out, or accepted where the sphere allows it.
 */
#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "annexes/annex01/CriticasEnvio.h"
#include "submission/RegistroCriticas.h"

#include <QTest>

using namespace BancoTeste;

namespace {

// First field of each expected finding, which tells the revenue part from the expenditure part.
const QString R = QStringLiteral("01 - Receita");
const QString D = QStringLiteral("01 - Despesa");
// The constants are compared letter by letter, including the trailing space and the two spellings
// "Anexo 01" and "Anexo I". This one is followed by the revenue code, or by nothing when the code
// is NULL.
const QString DigitarR =
    QStringLiteral("Digitar informações de Receita do Anexo 01. Código da Despesa : ");
// Used for missing codes of an expenditure line; it ends in a full stop and takes no code after
// it.
const QString DigitarD = QStringLiteral("Digitar informações de Despesa do Anexo I.");
const QString ValorD =
    QStringLiteral("Digitar informações de Despesa do Anexo 01. Código de Despesa: ");
// Used when an accumulated value is below the bimester's. Like ValorD, it is followed by the
// nature of expenditure code.
const QString VerificarD =
    QStringLiteral("Verificar informações de Despesa do Anexo 01. Código de Despesa: ");

} // namespace

// The fixture base supplies the database and the helpers; this class adds the lines and the
// expectations. linhasLimpas sits outside the slots so that Qt Test doesn't run it as a test.
class tst_CriticaAnexo01 : public QObject, public FixtureEnvio
{
    Q_OBJECT

    // One clean revenue line and one clean expenditure line, with their registers.
    void linhasLimpas()
    {
        // The id returned links the municipal source to its Fontes row of 201603, which is what
        // makes 1001000000 count as registered for both lines.
        const qint64 fonte =
            insere("FontesGovernoMunicipal", {{"codigo", "1001000000"}, {"descricao", "F"}});
        insere("Fontes", {{"BimReferencia", "201603"},
                          {"FontesGovernoMunicipal_idFontesGovernoMunicipal", fonte}});
        // A state source registered only in another bimester. It doesn't matter to the rows of
        // sphere M, and the row of sphere E depends on it.
        insere("Fontes",
               {{"BimReferencia", "201602"}, {"FontesGovernoEstadual_idFontesGovernoEstadual", 1}});
        // Organ "02" and unit "001", joined through id 7, together make the "02001" that the
        // expenditure line carries.
        insere("ClassificacaoInstitucionalOrgao",
               {{"idClassificacaoInstitucionalOrgao", 7}, {"codigo", "02"}});
        insere("ClassificacaoInstitucionalUnidadeOrcamentaria",
               {{"ClassificacaoInstitucionalOrgao_idClassInstOrgao", 7},
                {"codigo", "001"},
                {"nome", "U"}});
        const qint64 programa = insere("ClassificacaoProgramaticaPrograma",
                                       {{"bimestre_referencia", "201603"}, {"codigo", "00120"}});
        // Program 00777 exists only in 201602, so a line of 201603 that uses it must be reported
        // as not registered.
        insere("ClassificacaoProgramaticaPrograma",
               {{"bimestre_referencia", "201602"}, {"codigo", "00777"}});
        // The project points at programa + 50, not at the program inserted above, and the clean
        // line still expects no finding: the project is accepted by its code, whatever program it
        // hangs from.
        insere("ClassificacaoProgramaticaProjeto",
               {{"bimestre_referencia", "201603"},
                {"codigo", "00030"},
                {"ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma", programa + 50}});
        // The values are clean on purpose at the edges: an updated forecast of zero and a negative
        // amount for the bimester give no finding.
        insere("tabReceitaMovimento", {{"BimReferencia", "201603"},
                                       {"Codigo_tabReceitaCodigo", "11120200"},
                                       {"FonteRecursos", "1001000000"},
                                       {"ValorPrevistoInicial", valor(100000)},
                                       {"ValorPrevistoAtualizado", valor(0)},
                                       {"ValorRealizadoBimestre", valor(-500)},
                                       {"ValorRealizadoExercicio", valor(100)}});
        // A line with nothing but its bimester. If the check read it, every field would be
        // reported as missing and the "limpas" row would fail.
        insere("tabReceitaMovimento", {{"BimReferencia", "201602"}});
        // The nature code in the messages joins five columns: 3, 1, 90, 11 and 00 give 31901100.
        // Committed values are equal in the bimester and up to it, which is accepted, and the paid
        // value is above both the committed and the liquidated ones without a finding.
        insere("tabDespesaMovimento", {{"BimReferencia", "201603"},
                                       {"Codigo_tabDespesaCategoriaEconomica", "3"},
                                       {"Codigo_tabDespesaGrupoDespesa", "1"},
                                       {"Codigo_tabDespesaModalidadeAplicacao", "90"},
                                       {"Codigo_tabDespesaElementoDespesa", "11"},
                                       {"Codigo_tabDespesaDesdobramentoDespesa", "00"},
                                       {"Codigo_FontedeRecursos", "1001000000"},
                                       {"Codigo_ClassInstitucional", "02001"},
                                       {"Codigo_Funcao", "01"},
                                       {"Codigo_SubFuncao", "031"},
                                       {"Codigo_Programa", "00120"},
                                       {"Codigo_Atividade", "00030"},
                                       {"ValorDotInicial", valor(1000)},
                                       {"ValorDotAtualizada", valor(1000)},
                                       {"ValorEmpBimestre", valor(500)},
                                       {"ValorEmpExercicio", valor(500)},
                                       {"ValorLiqBimestre", valor(200)},
                                       {"ValorLiqExercicio", valor(900)},
                                       {"ValorPagoExercicio", valor(5000)}});
        insere("tabDespesaMovimento", {{"BimReferencia", "201601"}});
    }

private Q_SLOTS:
    // The body is opened once for the whole class; the rows are renewed in init().
    void initTestCase() { abreOrgaoMunicipal(); }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    void init()
    {
        // Names the eight tables that linhasLimpas fills. Qt Test calls init() before every data
        // row, so the changes of one row don't reach the next.
        preparaEnvio({"tabReceitaMovimento", "tabDespesaMovimento", "Fontes",
                      "FontesGovernoMunicipal", "ClassificacaoInstitucionalOrgao",
                      "ClassificacaoInstitucionalUnidadeOrcamentaria",
                      "ClassificacaoProgramaticaPrograma", "ClassificacaoProgramaticaProjeto"});
        defineEsfera(QStringLiteral("M"));
        linhasLimpas();
    }

    // Each row gives the sphere, the statements that spoil the clean lines and the findings
    // expected, in the order the check reports them.
    void linhasComFaltas_data()
    {
        // The column names must match the names fetched in linhasComFaltas.
        QTest::addColumn<QString>("esfera");
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("limpas") << "M" << QStringList() << QStringList();
        // Lines of 201602 and 201601 remain in the tables, yet both movements are reported as
        // missing: other bimesters don't count.
        QTest::newRow("sem movimento")
            << "M"
            << QStringList({"DELETE FROM tabReceitaMovimento WHERE BimReferencia = '201603'",
                            "DELETE FROM tabDespesaMovimento WHERE BimReferencia = '201603'"})
            << QStringList({linha(R, "Movimento de Receita não informado.",
                                  "Digitar informações de Receita do Anexo I."),
                            linha(D, "Movimento de Despesa não informado.",
                                  "Digitar informações de Despesa do Anexo I.")});
        // The missing fields come first and the register lookup last. A NULL source gives two
        // findings, one as missing and one as not registered with an empty number.
        QTest::newRow("receita toda nula")
            << "M"
            << QStringList({"UPDATE tabReceitaMovimento SET Codigo_tabReceitaCodigo = NULL, "
                            "FonteRecursos = NULL, ValorPrevistoInicial = NULL, "
                            "ValorPrevistoAtualizado = NULL, ValorRealizadoBimestre = NULL, "
                            "ValorRealizadoExercicio = NULL WHERE BimReferencia = '201603'"})
            << QStringList({linha(R, "Código não informado. ",
                                  "Digitar informações de Receita do Anexo 01."),
                            linha(R, "Fonte de Recurso não informado.", DigitarR),
                            linha(R, "Valor da previsão inicial não informado.", DigitarR),
                            linha(R, "Valor da previsão atualizada não informado.", DigitarR),
                            linha(R, "Valor da receita no bimestre não informado.", DigitarR),
                            linha(R, "Valor da receita até o bimestre não informado.", DigitarR),
                            linha(R, "Número da Fonte:  - Fonte de Recursos Não Cadastrada",
                                  "Cadastrar a Fonte de Recursos : Fonte = ")});
        // 'abc' is reported as not monetary, while the text '1.234,56' in the other column is
        // accepted and expects no finding.
        QTest::newRow("receita não monetária")
            << "M"
            << QStringList({"UPDATE tabReceitaMovimento SET ValorPrevistoAtualizado = 'abc', "
                            "ValorRealizadoExercicio = '1.234,56' WHERE BimReferencia = '201603'"})
            << QStringList({linha(R, "Valor da previsão atualizada não monetário.",
                                  DigitarR + "11120200")});
        // The source stays registered, but for 201602 only. In sphere M that isn't enough, so the
        // revenue line and the expenditure line each report it.
        QTest::newRow("fonte de outro bimestre, municipal")
            << "M"
            << QStringList({"UPDATE Fontes SET BimReferencia = '201602' WHERE "
                            "FontesGovernoMunicipal_idFontesGovernoMunicipal IS NOT NULL"})
            << QStringList(
                   {linha(R, "Número da Fonte: 1001000000 - Fonte de Recursos Não Cadastrada",
                          "Cadastrar a Fonte de Recursos : Fonte = 1001000000"),
                    linha(D, "Número da Fonte: 1001000000 - Fonte de Recursos Não Cadastrada",
                          "Cadastrar a Fonte de Recursos : Fonte = 1001000000")});
        // In sphere E the revenue source 0100000000 is accepted although its Fontes row is of
        // 201602. The expenditure uses 0101000000, which has no registration, and gives the only
        // finding.
        QTest::newRow("estadual aceita outro bimestre")
            << "E"
            << QStringList({"UPDATE tabReceitaMovimento SET FonteRecursos = '0100000000'",
                            "UPDATE tabDespesaMovimento SET Codigo_FontedeRecursos = '0101000000' "
                            "WHERE BimReferencia = '201603'"})
            << QStringList(
                   {linha(D, "Número da Fonte: 0101000000 - Fonte de Recursos Não Cadastrada",
                          "Cadastrar a Fonte de Recursos : Fonte = 0101000000")});
        // Function and subfunction are both NULL and give a single missing finding. Source,
        // institutional classification and subfunction are also looked up with an empty code and
        // reported as not registered; the empty program and project are not.
        QTest::newRow("despesa sem códigos")
            << "M"
            << QStringList(
                   {"UPDATE tabDespesaMovimento SET Codigo_FontedeRecursos = NULL, "
                    "Codigo_ClassInstitucional = NULL, Codigo_Funcao = NULL, "
                    "Codigo_SubFuncao = NULL, Codigo_Programa = NULL, Codigo_Atividade = NULL, "
                    "Codigo_tabDespesaGrupoDespesa = NULL, "
                    "Codigo_tabDespesaDesdobramentoDespesa = NULL "
                    "WHERE BimReferencia = '201603'"})
            << QStringList(
                   {linha(D, "Fonte de Recurso não informado.", DigitarD),
                    linha(D, "Código Classificação Institucional não informado.", DigitarD),
                    linha(D, "Código Classificação Funcional não informado.", DigitarD),
                    linha(D, "Código do Programa Classificação Programática não informado.",
                          DigitarD),
                    linha(D, "Código de Projeto Classificação Programática não informado.",
                          DigitarD),
                    linha(D, "Grupo de Despesa da Natureza de Despesa não informado.", DigitarD),
                    linha(D, "Desdobramento do Elemento da Natureza de Despesa não informado.",
                          DigitarD),
                    linha(D, "Número da Fonte:  - Fonte de Recursos Não Cadastrada",
                          "Cadastrar a Fonte de Recursos : Fonte = "),
                    linha(D,
                          "Número da Classificação Institucional:  - Classificação "
                          "Institucional Não Cadastrada",
                          "Cadastrar a Classificação Institucional :  = "),
                    linha(D, "Número da Sub Função:  - Sub Função Não Cadastrada",
                          "Cadastrar a Sub Função  : Sub Função = ")});
        // Stored amounts have four decimal places: 49999 reads 4,9999, and the bimester's
        // valor(500) reads 5. The liquidated value 'x' is reported as not monetary and brings no
        // comparison finding with it.
        QTest::newRow("valores da despesa")
            << "M"
            << QStringList({"UPDATE tabDespesaMovimento SET ValorDotInicial = NULL, "
                            "ValorEmpExercicio = 49999, ValorLiqBimestre = 'x', "
                            "ValorPagoExercicio = NULL WHERE BimReferencia = '201603'"})
            << QStringList(
                   {linha(D, "Dotação Inicial não informado.",
                          ValorD + "3190110"
                                   "0"),
                    linha(D, "Valor liquidado no bimestre não monetário.", ValorD + "31901100"),
                    linha(D, "Valor das despesas pagas até o bimestre não informado.",
                          ValorD + "31901100"),
                    linha(D,
                          "Valor empenhado até o bimestre é menor que o empenhado no "
                          "bimestre (4,9999 > 5).",
                          VerificarD + "31901100")});
        // The smallest possible difference: 15050 against 15051 reads 1,505 against 1,5051, with
        // the trailing zero dropped. With the element NULL, the nature code is joined without it
        // and 31901100 becomes 319000.
        QTest::newRow("liquidado menor")
            << "M"
            << QStringList({"UPDATE tabDespesaMovimento SET ValorLiqExercicio = 15050, "
                            "ValorLiqBimestre = 15051, Codigo_tabDespesaElementoDespesa = NULL "
                            "WHERE BimReferencia = '201603'"})
            << QStringList({linha(D, "Elemento da Natureza de Despesa não informado.", DigitarD),
                            linha(D,
                                  "Valor liquidado até o bimestre é menor que o liquidado no "
                                  "bimestre (1,505 > 1,5051).",
                                  VerificarD + "319000")});
        // Codes that are filled in but not registered. "02" is an organ without its unit, 00777
        // belongs to another bimester, and 998 and 00099 are in none of the registers. Unlike the
        // empty codes above, the program and project are reported here.
        QTest::newRow("registros")
            << "M"
            << QStringList({"UPDATE tabDespesaMovimento SET Codigo_ClassInstitucional = '02', "
                            "Codigo_SubFuncao = '998', Codigo_Programa = '00777', "
                            "Codigo_Atividade = '00099' WHERE BimReferencia = '201603'"})
            << QStringList({linha(D,
                                  "Número da Classificação Institucional: 02 - Classificação "
                                  "Institucional Não Cadastrada",
                                  "Cadastrar a Classificação Institucional :  = 02"),
                            linha(D, "Número da Sub Função: 998 - Sub Função Não Cadastrada",
                                  "Cadastrar a Sub Função  : Sub Função = 998"),
                            linha(D, "Programa : 00777 - Programa Não Cadastrado",
                                  "Cadastrar o Programa  : 00777 "),
                            linha(D, "Projeto : 00099 - Projeto Não Cadastrado",
                                  "Cadastrar o Projeto  : 00099 ")});
    }
    void linhasComFaltas()
    {
        QFETCH(QString, esfera);
        QFETCH(QStringList, sql);
        QFETCH(QStringList, linhas);
        // Replaces the sphere M set in init(), before the check runs.
        defineEsfera(esfera);
        for (const QString& s : sql)
            banco().executa(s);
        const QStringList obtidas = roda(Critica01);
        // QCOMPARE reports only the first difference between two lists, so the whole list is
        // printed when they differ.
        if (obtidas != linhas) qWarning() << obtidas;
        QCOMPARE(obtidas, linhas);
    }

    // Two lines with the same unregistered source give the same finding twice: the check reports
    // by line and doesn't merge equal texts.
    void duasLinhasComAMesmaFonte()
    {
        // SELECT * copies every column, which works only while the table has no unique column.
        banco().executa("INSERT INTO tabReceitaMovimento SELECT * FROM tabReceitaMovimento "
                        "WHERE BimReferencia = '201603'");
        // Changes the revenue lines of all bimesters, but only the two of 201603 are reported. The
        // expenditure line keeps its registered source and adds nothing.
        banco().executa("UPDATE tabReceitaMovimento SET FonteRecursos = '9'");
        const QString l = linha(R, "Número da Fonte: 9 - Fonte de Recursos Não Cadastrada",
                                "Cadastrar a Fonte de Recursos : Fonte = 9");
        QCOMPARE(roda(Critica01), QStringList({l, l}));
    }
};

// The class is declared in this .cpp with Q_OBJECT, so the .moc file has to be included after it.
VADU_TESTE_NUCLEO(tst_CriticaAnexo01)
#include "tst_criticaanexo01.moc"
