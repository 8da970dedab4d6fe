/*
 * Drives the Annex 27 check with one data-driven test. Before each data row a small period without
 * problems is stored in the database; the row's own SQL statements then spoil it, and the problem
 * rows that come back are compared with the expected list. Both the texts and their order are part
 * of the expectation, so rewording a message or moving a check breaks the cases. The cases also
 * pin the reach of the checks: some look at the open period 201603, others at its whole year or at
 * any period.
 */
#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "annexes/annex27/CriticasEnvio.h"
#include "submission/RegistroCriticas.h"

#include <QTest>

namespace {
// Section names that stand first in an expected problem row: persons, posts and payroll. They are
// compared as text, so accents and blanks count.
const QString P = QStringLiteral("27 - Informações do FUNDEB - Pessoal");
const QString C = QStringLiteral("27 - Informações do FUNDEB - Cargos");
const QString F = QStringLiteral("27 - Informações do FUNDEB - Folha de Pagamento");
} // namespace

// The Annex 27 check: each case a few faulty rows in, the problem rows out, in
// the order of the checks. The clean period holds one person, one post, one
// place and one payroll row of 201603 that give no row.
class tst_CriticaAnexo27 : public QObject, public FixtureEnvio
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { abreOrgaoMunicipal(); }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    // Qt Test calls this before each data row, not once per function, so a case may delete or
    // spoil rows without affecting the next one.
    void init()
    {
        // The fixed rows below go in again for each case, so the tables must not still hold those
        // of the case before. The level table is prepared but gets no row: the payroll row names
        // level 0001, and no case expects a problem row for that.
        preparaEnvio({"tabAnexo27Pessoal", "tabAnexo27Cargo", "tabAnexo27Lotacao",
                      "tabAnexo27NivelFuncional", "tabAnexo27Movimento"});
        auto& b = BancoTeste::banco();
        // The VALUES lists without column names depend on the column order of the tables; a new or
        // moved column has to be followed here.
        b.executa("INSERT INTO tabAnexo27Pessoal VALUES ('201603', '52998224725', 'Ana', '1', '2', "
                  "'1980-01-01', "
                  "'F', '01')");
        b.executa("INSERT INTO tabAnexo27Cargo VALUES ('C1', 'Professor', '01', '201603')");
        b.executa("INSERT INTO tabAnexo27Lotacao VALUES ('L1', 'Escola', '201603')");
        // The codes C1 and L1 and the CPF point at the rows inserted above. The leave date and the
        // leave code are both NULL, which counts as consistent. The row takes id 1, so cases that
        // add payroll rows start at 2.
        b.executa("INSERT INTO tabAnexo27Movimento VALUES (1, '201603', 'M1', '52998224725', '1', "
                  "'2010-03-01', "
                  "NULL, 'C1', '0001', 'L1', '01', NULL, '1', 10000, 0, 0, 0, 0)");
    }

    void critica27_data()
    {
        // Each data row fills two columns: the SQL statements that spoil the period, then the
        // problem rows expected from it.
        colunasDosCasos();
        // Decodes the literals as UTF-8, so the cases can write accented messages as plain
        // strings.
        const auto l = [](const QString& a, const char* p, const char* s) {
            return linha(a, QString::fromUtf8(p), QString::fromUtf8(s));
        };
        // An empty payroll gives one general row, whose section carries no suffix for persons,
        // posts or payroll.
        QTest::newRow("sem folha")
            << QStringList({"DELETE FROM tabAnexo27Movimento"})
            << QStringList({linha(QStringLiteral("27 - Informações do FUNDEB"),
                                  QStringLiteral("Movimento do Anexo 27 não informado."),
                                  QStringLiteral("Digitar informações do Anexo 27."))});
        // The same deletion as above, but the missing sex is the only row reported: the notice
        // about the absent payroll comes only when nothing else was found.
        QTest::newRow("sem folha e sem sexo: só a falta do sexo")
            << QStringList(
                   {"DELETE FROM tabAnexo27Movimento", "UPDATE tabAnexo27Pessoal SET Sexo = ''"})
            << QStringList({l(P, "CPF: 52998224725 - Sexo Inválido ou não informado.",
                              "Verificar dados informados.")});
        // Post C2 with the unknown type 77 is reported, while C3 with a NULL type is not: a
        // missing type is no unknown type.
        QTest::newRow("códigos dos cadastros")
            << QStringList({"UPDATE tabAnexo27Pessoal SET CodGrauInstrucao = '99'",
                            "INSERT INTO tabAnexo27Cargo VALUES ('C2', 'Outro', '77', '201603')",
                            "INSERT INTO tabAnexo27Cargo VALUES ('C3', 'Nulo', NULL, '201603')"})
            << QStringList(
                   {l(P, "Cód. Grau Instrução: 99 - Grau de Instrução não encontrado no cadastro.",
                      "Cadastrar o Grau de Instrução."),
                    l(C,
                      "Cód. Tipo Cargo: 77 - Tipo de Cargo não encontrado no cadastro de Tipos de "
                      "Cargo.",
                      "Cadastrar o Tipo de Cargo.")});
        // One payroll row gives five problem rows, in the order of the checks. The new CPF has
        // correct check digits, so it is reported as absent from the persons and not as invalid.
        // Leave code 99 is named twice: once as unknown, and again because a leave date with an
        // unregistered code counts as having no code.
        QTest::newRow("folha fora dos cadastros do período")
            << QStringList(
                   {"UPDATE tabAnexo27Movimento SET cpf = '11144477735', CodLotacao = 'L9', "
                    "CodFormaIngresso = '88', CodFormaAfastamento = '99', dataAfastamento = "
                    "'2016-01-01'"})
            << QStringList(
                   {l(F, "CPF: 11144477735 - CPF não existente no cadastro de Pessoal.",
                      "Incluir o CPF no cadastro de pessoal."),
                    l(F, "Cód. Lotação: L9 - Código Lotação não existente no cadastro de Lotações.",
                      "Incluir a Lotação no cadastro de Lotações."),
                    l(F,
                      "Forma Ingresso: 88 - Código Forma Ingresso não existente no cadastro de "
                      "Formas "
                      "Ingresso.",
                      "Incluir a Forma Ingresso no cadastro de Formas Ingresso."),
                    l(F,
                      "Forma Afastamento: 99 - Código Forma Afastamento não existente no cadastro "
                      "de "
                      "Formas Afastamento.",
                      "Incluir a Forma Afastamento no cadastro de Formas Afastamento."),
                    l(F,
                      "CPF: 11144477735 - Matrícula: M1 - Data de Afastamento informado, porém, "
                      "Código "
                      "Forma Afastamento não informado.",
                      "Incluir a Forma Afastamento.")});
        // C7 exists, but for 201601 while the payroll row is of 201603. That is enough to avoid
        // "Cargo não cadastrado", which needs a code found in no period, but not enough for the
        // period's own register.
        QTest::newRow("cargo só de outro período: 10 e não 8")
            << QStringList({"INSERT INTO tabAnexo27Cargo VALUES ('C7', 'Antigo', '01', '201601')",
                            "UPDATE tabAnexo27Movimento SET CodCargo = 'C7'"})
            << QStringList({l(F, "Cargo: C7 - Código Cargo não existente no cadastro de Cargos.",
                              "Incluir a Cargo no cadastro de Cargos.")});
        // X is of the open period and gets both messages; Y sits in 201601 and gets just the
        // first, which covers the year. The second payroll row leaves its other columns NULL
        // without a further message, since the blank-field checks stay within the open period.
        QTest::newRow("cargo de nenhum período, também do ano em outro bimestre")
            << QStringList({"UPDATE tabAnexo27Movimento SET CodCargo = 'X'",
                            "INSERT INTO tabAnexo27Movimento (idAnexo27, BimReferencia, matricula, "
                            "cpf, CodCargo) "
                            "VALUES (2, '201601', 'M2', '52998224725', 'Y')"})
            << QStringList(
                   {l(F, "CPF: 52998224725 - Matrícula: M1 - Cargo: X - Cargo não cadastrado.",
                      "Incluir o código para o cargo."),
                    l(F, "CPF: 52998224725 - Matrícula: M2 - Cargo: Y - Cargo não cadastrado.",
                      "Incluir o código para o cargo."),
                    l(F, "Cargo: X - Código Cargo não existente no cadastro de Cargos.",
                      "Incluir a Cargo no cadastro de Cargos.")});
        // Empty text and NULL both count as blank: the registration is '' and the link is NULL,
        // yet each is reported. The two blanks in "Vínculo  em Branco." belong to the expected
        // text.
        QTest::newRow("campos em branco da linha")
            << QStringList({"UPDATE tabAnexo27Movimento SET matricula = '', vinculo = NULL, "
                            "dataAdmissao = NULL, "
                            "situacaoFuncional = '', vencimentoBase = NULL"})
            << QStringList(
                   {l(F, "Matrícula Branco.", "Preencher a Matrícula na Tabela."),
                    l(F, "Vínculo  em Branco.", "Preencher o Vínculo na Tabela."),
                    l(F, "Data de Admissão Inválida.", "Preencher Data de Admissão na Tabela."),
                    l(F, "Situação Funcional em Branco.",
                      "Preencher a Situação Funcional na Tabela."),
                    l(F, "Vencimento Base em Branco.", "Preencher o VencimentoBase na Tabela.")});
        // The added row is of 201506, outside the open year, and is still reported twice. Leave on
        // 2015-04-30 is one day before admission on 2015-05-01, the closest case that fails. Its
        // leave date without a leave code brings no message, because that check keeps to the open
        // period.
        QTest::newRow("datas e CPF de qualquer período")
            << QStringList({"INSERT INTO tabAnexo27Movimento (idAnexo27, BimReferencia, matricula, "
                            "cpf, CodCargo, "
                            "dataAdmissao, dataAfastamento) VALUES (2, '201506', 'M2', "
                            "'12345678900', 'C1', "
                            "'2015-05-01', '2015-04-30')"})
            << QStringList(
                   {l(F,
                      "CPF: 12345678900 - Matrícula: M2 - Data de Afastamento anterior a Data de "
                      "Admissão.",
                      "Corrigir a informações das datas."),
                    l(F, "CPF: 12345678900 - Matrícula: M2 - CPF inválido.",
                      "Verificar informações cadastradas.")});
        // A NULL CPF is printed as nothing, hence the two blanks after "CPF:". The row M3 behind
        // it proves that the check goes on past the NULL.
        QTest::newRow("CPF nulo: relatado, e o resto verificado")
            << QStringList(
                   {"INSERT INTO tabAnexo27Movimento (idAnexo27, BimReferencia, matricula, cpf, "
                    "CodCargo) "
                    "VALUES (2, '201506', 'M2', NULL, 'C1'), (3, '201506', 'M3', '1', 'C1')"})
            << QStringList({l(F, "CPF:  - Matrícula: M2 - CPF inválido.",
                              "Verificar informações cadastradas."),
                            l(F, "CPF: 1 - Matrícula: M3 - CPF inválido.",
                              "Verificar informações cadastradas.")});
    }
    void critica27() { confere(Critica27); }
};

// The class with Q_OBJECT is declared in a .cpp file, so the generated .moc has to be included
// here, after the class.
VADU_TESTE_JANELAS(tst_CriticaAnexo27)
#include "tst_criticaanexo27.moc"
