// The Annex 27 windows through their named controls: the three code registers
// made from one description, the staff register and the payroll, each row
// stored at once, every refusal with its notice and nothing written, the copy
// from the latest earlier period with its questions, and the payroll read a
// page at a time.
#include "annexes/annex27/Anexo27.h"
#include "annexes/annex27/ui/JanelasAnexo27.h"
#include "annexes/annex27/ui/frmAnexo27.h"
#include "annexes/annex27/ui/frmAnexo27Cadastro.h"
#include "annexes/annex27/ui/frmAnexo27Pessoal.h"
#include "annexes/frames/ui/GradeRegistro.h"
#include "config/ui/frmConsultaGeral.h"
#include "platform/ui/Janelas.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QScopeGuard>
#include <QTest>
#include <memory>

using namespace JanelaTeste;
using Col = frmAnexo27::Col;

namespace {
// Both numbers carry correct check digits, so the windows accept them when typed. They are kept as
// bare digits, the form the database holds, while the grid shows the first as 529.982.247-25.
const QString Cpf1 = QStringLiteral("52998224725");
const QString Cpf2 = QStringLiteral("11144477735");
} // namespace

// The tests share one database and one current period, 201603. Rows of other periods are put in to
// show that a window ignores them, or copies from them. Several tests count whole tables or
// predict the next id, so they rely on starting without rows left by another test.
class TesteJanelasAnexo27 : public QObject, CorpoTeste
{
    Q_OBJECT

    static Grade* gradeDe(QWidget& j) { return j.findChild<Grade*>(QStringLiteral("GridAnexo")); }
    // The INSERT names no columns, so the values must follow the table's column order and a column
    // added to the table breaks it. Sex is fixed here; the test that needs a person without one
    // writes its own INSERT.
    static void pessoa(const QString& bim, const QString& cpf, const QString& nome)
    {
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo27Pessoal VALUES (?, ?, ?, '1', '2', NULL, 'M', '01')"),
            {bim, cpf, nome});
    }
    // The position table has one column more than the other two, the type, fixed here as '01';
    // hence the two branches. The period comes before the code in the parameters but is the last
    // value of each row. A table name cannot be a bound value, so it is put into the text and must
    // be a literal from this file.
    static void codigo(const char* tabela, const QString& bim, const QString& cod,
                       const QString& desc)
    {
        if (QLatin1String(tabela) == QLatin1String("tabAnexo27Cargo"))
            banco().executa(QStringLiteral("INSERT INTO tabAnexo27Cargo VALUES (?, ?, '01', ?)"),
                            {cod, desc, bim});
        else
            banco().executa(
                QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?)").arg(QLatin1String(tabela)),
                {cod, desc, bim});
    }
    // The caller chooses the id, so that a test can foresee the next one the window gives. The
    // link is '1' and the registration "10" by default; a second row for the same CPF and period
    // needs another registration, or it repeats the payroll's key.
    static void folha(qint64 id, const QString& bim, const QString& cpf,
                      const QString& matricula = QStringLiteral("10"))
    {
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo27Movimento (idAnexo27, BimReferencia, matricula, cpf, "
                "vinculo, dataAdmissao, CodCargo, CodNivelFuncional, CodLotacao, "
                "CodFormaIngresso, situacaoFuncional, vencimentoBase) "
                "VALUES (?, ?, ?, ?, '1', '2010-03-01', 'C1', '0001', 'L1', '01', '1', 0)"),
            {id, bim, matricula, cpf});
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        // 201603 is the current period of every test: a row must carry it to appear in a window. A
        // table that a new test fills belongs in this list too.
        prepara(QStringLiteral("P001"), QStringLiteral("201603"),
                {"tabAnexo27Cargo", "tabAnexo27Lotacao", "tabAnexo27NivelFuncional",
                 "tabAnexo27Pessoal", "tabAnexo27Movimento"});
    }
    // An empty handler replaces the one used during the test, so it does not carry over into the
    // next.
    void cleanup() { Janelas::InstalaExibidorModal({}); }

    void registradas()
    {
        JanelasAnexo27::RegistraJanelasAnexo27();
        // The names are plain strings looked up at run time, so renaming a window still compiles
        // and shows up only here. The second argument of QVERIFY2 prints the name that was not
        // found.
        for (const char* n : {"frmAnexo27Cargo", "frmAnexo27Lotacao", "frmAnexo27NivelFuncional",
                              "frmAnexo27Pessoal", "frmAnexo27"})
            QVERIFY2(JanelaRegistrada(QString::fromLatin1(n)), n);
    }

    // One window over each register's description: its caption and columns.
    void cadastrosDeUmaJanela_data()
    {
        // This number is an index into Anexo27::Cadastros(), so the order of that list matters: 0
        // positions, 1 places, 2 levels.
        QTest::addColumn<int>("qual");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("colunas");
        // Positions have a third column, the type, after the code and the description.
        QTest::newRow("cargos") << 0 << QStringLiteral("Anexo 27 - FUNDEB - Cargo") << 3;
        // The two spaces after "27" are part of the expected caption; the comparison is exact.
        QTest::newRow("lotações") << 1 << QStringLiteral("Anexo 27  - FUNDEB - Lotação") << 2;
        QTest::newRow("níveis") << 2 << QStringLiteral("Anexo 27 - FUNDEB - Nível Funcional") << 2;
    }
    void cadastrosDeUmaJanela()
    {
        QFETCH(int, qual);
        QFETCH(QString, titulo);
        QFETCH(int, colunas);
        frmAnexo27Cadastro j(SessaoAtual(), *Anexo27::Cadastros().at(qual));
        QCOMPARE(j.windowTitle(), titulo);
        QCOMPARE(gradeDe(j)->quantidadeColunas(), colunas);
    }

    // A level typed as "7" is stored as "0007"; the code of a stored row
    // cannot be typed; an existing code of the period is refused as typed.
    void niveisComZerosECodigoExistente()
    {
        // The same code the test types later, but in 201602, to show that the search for an
        // existing code stays within the current period.
        codigo("tabAnexo27NivelFuncional", QStringLiteral("201602"), QStringLiteral("0009"),
               QStringLiteral("Outro"));
        frmAnexo27Cadastro j(SessaoAtual(), Anexo27::NiveisFuncionais());
        j.show();
        Grade* g = gradeDe(j);
        QVERIFY(digita(*g, Grade::LinhaNova, 1, QStringLiteral("7")));
        // The zeros are added when the cell is left, before anything is saved, so the later search
        // for an existing code compares the padded form.
        QCOMPARE(g->texto(Grade::LinhaNova, 1), QStringLiteral("0007"));
        QVERIFY(digita(*g, Grade::LinhaNova, 2, QStringLiteral("Nível sete")));
        clica(j, "cmdGravar");
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo27NivelFuncional WHERE BimReferencia = '201603' "
                     "AND Codigo = '0007' AND Descricao = 'Nível sete'")),
                 1);
        // "9" stands only in another period: accepted.
        QVERIFY(digita(*g, Grade::LinhaNova, 1, QStringLiteral("9")));
        QCOMPARE(g->texto(Grade::LinhaNova, 1), QStringLiteral("0009"));
        // This is the row saved a moment ago. The refusal gives its notice and also empties the
        // cell, so the refused code cannot be saved by a later click.
        QVERIFY(digita(*g, Grade::LinhaNova, 1, QStringLiteral("0007")));
        QCOMPARE(textos().last(), QStringLiteral("Código Existente."));
        QVERIFY(g->texto(Grade::LinhaNova, 1).isEmpty());
        // The new row still holds a pending edit after the refusal; it is dropped before the test
        // moves to the stored row.
        g->cancelaEdicao();
        // A stored code is read only: only the description changes.
        QVERIFY(!digita(*g, 1, 1, QStringLiteral("0008")) ||
                g->texto(1, 1) == QStringLiteral("0007"));
    }

    // The row check gives its first missing item and writes nothing.
    void criticaDoCargo_data()
    {
        QTest::addColumn<QString>("cod");
        QTest::addColumn<QString>("desc");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("aviso");
        // An empty text in these rows means that the cell is left untouched. Each case lacks one
        // item and has the others filled, so the notice can only come from that item.
        QTest::newRow("descrição") << "C1"
                                   << ""
                                   << "01"
                                   << "Informe a Descrição.";
        QTest::newRow("tipo") << "C1"
                              << "Professor"
                              << ""
                              << "Informe o Tipo de Cargo.";
    }
    void criticaDoCargo()
    {
        QFETCH(QString, cod);
        QFETCH(QString, desc);
        QFETCH(QString, tipo);
        QFETCH(QString, aviso);
        frmAnexo27Cadastro j(SessaoAtual(), Anexo27::Cargos());
        j.show();
        Grade* g = gradeDe(j);
        QVERIFY(digita(*g, Grade::LinhaNova, 1, cod));
        if (!desc.isEmpty()) QVERIFY(digita(*g, Grade::LinhaNova, 2, desc));
        if (!tipo.isEmpty()) QVERIFY(digita(*g, Grade::LinhaNova, 3, tipo));
        clica(j, "cmdGravar");
        QCOMPARE(textos().last(), aviso);
        // The count covers the whole table, with no period, so a row written under a wrong period
        // would fail here as well.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo27Cargo")), 0);
    }

    // The position type typed as a code becomes "code-description"; an unknown
    // one is emptied; the stored type is its two characters.
    void tipoDoCargo()
    {
        frmAnexo27Cadastro j(SessaoAtual(), Anexo27::Cargos());
        j.show();
        Grade* g = gradeDe(j);
        // The spaces around the code are there to be trimmed: the stored value compared below is
        // "C1".
        QVERIFY(digita(*g, Grade::LinhaNova, 1, QStringLiteral(" C1 ")));
        QVERIFY(digita(*g, Grade::LinhaNova, 2, QStringLiteral("Professor I")));
        QVERIFY(digita(*g, Grade::LinhaNova, 3, QStringLiteral("99")));
        QCOMPARE(textos().last(), QStringLiteral("Código do Tipo de Cargo Inexistente!"));
        QVERIFY(g->texto(Grade::LinhaNova, 3).isEmpty());
        QVERIFY(digita(*g, Grade::LinhaNova, 3, QStringLiteral("01")));
        // "Professor" here is the name of the type, not the description typed in column 2, which
        // is "Professor I".
        QCOMPARE(g->texto(Grade::LinhaNova, 3), QStringLiteral("01-Professor"));
        clica(j, "cmdGravar");
        // Joining the columns checks both with one query. In SQL a NULL makes the whole joined
        // text NULL, so a missing type fails too.
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                         "SELECT Codigo || '|' || CodTipoCargo FROM tabAnexo27Cargo"))
                     .toString(),
                 QStringLiteral("C1|01"));
        // Read again, the type is shown joined.
        frmAnexo27Cadastro k(SessaoAtual(), Anexo27::Cargos());
        // A second window reads the row from the database, so this shows that the two stored
        // characters are enough to rebuild the joined text.
        QCOMPARE(gradeDe(k)->texto(1, 3), QStringLiteral("01-Professor"));
        k.show();
        captura(k, QStringLiteral("frmAnexo27Cargo"));
    }

    // The copy takes the latest earlier period with rows; over rows shown it
    // asks first, No leaves everything, Yes replaces the period's rows.
    void copiaDoPeriodoAnterior()
    {
        // Two earlier periods have rows, and 201602 has none. The copy must pass over the empty
        // 201602, stop at 201601 and leave this older row "A" alone.
        codigo("tabAnexo27Lotacao", QStringLiteral("201506"), QStringLiteral("A"),
               QStringLiteral("Velha"));
        codigo("tabAnexo27Lotacao", QStringLiteral("201601"), QStringLiteral("L1"),
               QStringLiteral("Escola 1"));
        codigo("tabAnexo27Lotacao", QStringLiteral("201601"), QStringLiteral("L2"),
               QStringLiteral("Escola 2"));
        // A row in the current period makes the window ask before copying. It is also the row that
        // must survive No and disappear on Yes.
        codigo("tabAnexo27Lotacao", QStringLiteral("201603"), QStringLiteral("X"),
               QStringLiteral("Atual"));
        frmAnexo27Cadastro j(SessaoAtual(), Anexo27::Lotacoes());
        j.show();
        // The answer is set before the click, because the question opens and closes while the
        // click is being handled.
        m_caixas->responde(Resposta::Nao);
        clica(j, "cmdImportar");
        QVERIFY(textos().last().startsWith(
            QStringLiteral("Todos os atuais Cadastros serão substituidas")));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo27Lotacao WHERE BimReferencia = '201603'")),
                 1);
        m_caixas->responde(Resposta::Sim);
        clica(j, "cmdImportar");
        QCOMPARE(textos().last(), QStringLiteral("Importação realizada com Sucesso."));
        // The inner query sorts the codes so that the joined text has a fixed order. "L1,L2" shows
        // at once that both rows came over, that "X" was replaced and that "A" was not taken.
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                         "SELECT GROUP_CONCAT(Codigo) FROM (SELECT Codigo FROM tabAnexo27Lotacao "
                         "WHERE BimReferencia = '201603' ORDER BY Codigo)"))
                     .toString(),
                 QStringLiteral("L1,L2"));
        QCOMPARE(gradeDe(j)->quantidadeLinhas(), 2);
    }

    // The whole list of messages is compared, so a question asked before the notice would fail the
    // test.
    void copiaSemPeriodoAnterior()
    {
        frmAnexo27Cadastro j(SessaoAtual(), Anexo27::Cargos());
        j.show();
        clica(j, "cmdImportar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Não há Registro no Bimestre Anterior.")});
    }

    // The staff register: a CPF with wrong digits or already in the period is
    // refused as typed; a person stands once; one whose CPF is in the period's
    // payroll is not deleted.
    void pessoalCpfERemocao()
    {
        pessoa(QStringLiteral("201603"), Cpf2, QStringLiteral("Maria"));
        frmAnexo27Pessoal j(SessaoAtual());
        j.show();
        Grade* g = gradeDe(j);
        // Eleven equal digits satisfy the check-digit arithmetic: the sums are 54 and 65, and 540
        // and 650 both leave 1 when divided by 11. They must therefore be refused by a rule of
        // their own.
        QVERIFY(digita(*g, Grade::LinhaNova, 1, QStringLiteral("11111111111")));
        QCOMPARE(textos().last(), QStringLiteral("Informe o CPF Correto."));
        QVERIFY(digita(*g, Grade::LinhaNova, 1, Cpf2));
        QCOMPARE(textos().last(), QStringLiteral("CPF já Cadastrado."));
        QVERIFY(digita(*g, Grade::LinhaNova, 1, Cpf1));
        QCOMPARE(g->texto(Grade::LinhaNova, 1), QStringLiteral("529.982.247-25"));
        // Saving with only the CPF typed is refused, and the row stays in edit: the next lines go
        // on filling it without typing the CPF again.
        clica(j, "cmdGravar");
        QCOMPARE(textos().last(), QStringLiteral("Informe o Nome."));
        QVERIFY(digita(*g, Grade::LinhaNova, 2, QStringLiteral("José")));
        QVERIFY(digita(*g, Grade::LinhaNova, 5, QStringLiteral("31/02/1980")));
        QCOMPARE(textos().last(), QStringLiteral("Data Inválida."));
        QVERIFY(digita(*g, Grade::LinhaNova, 5, QStringLiteral("05/03/1980")));
        clica(j, "cmdGravar");
        // The row is found by the bare digits, so the mask shown in the grid is not stored. The
        // date typed day first is stored as year-month-day. The text ends in "|" because the sex
        // was never given and is stored as an empty text; a NULL would make the whole result NULL.
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT Nome || '|' || DataNascimento || '|' || Sexo "
                                             "FROM tabAnexo27Pessoal "
                                             "WHERE CPF = ?"),
                              {Cpf1})
                     .toString(),
                 QStringLiteral("José|1980-03-05|"));

        // The payroll row is added while the window is already open, so the deletion has to look
        // in the payroll at the moment of the click.
        folha(1, QStringLiteral("201603"), Cpf2);
        g->defineLinhaAtual(1);
        // Makes sure that row 1 is Maria before the deletion is tried, since the refusal depends
        // on whose CPF it is.
        QCOMPARE(g->texto(1, 2), QStringLiteral("Maria"));
        clica(j, "cmdExcluir");
        QCOMPARE(textos().last(), Anexo27::AvisoPessoaNaFolha);
        QCOMPARE(
            conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo27Pessoal WHERE CPF = ?"), {Cpf2}),
            1);
        // José has no payroll row: deleted after the question.
        m_caixas->responde(Resposta::Sim);
        g->defineLinhaAtual(2);
        clica(j, "cmdExcluir");
        QCOMPARE(
            conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo27Pessoal WHERE CPF = ?"), {Cpf1}),
            0);
    }

    // "&Fechar" offers the rows without a sex and stays open on Yes.
    void pessoalFechaComSexoNaoInformado()
    {
        // The columns are named here because the test needs to choose the sex: one person with an
        // empty one and one with 'F'.
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo27Pessoal (BimReferencia, CPF, Nome, Sexo) VALUES "
                           "('201603', ?, 'Sem', ''), ('201603', ?, 'Com', 'F')"),
            {Cpf1, Cpf2});
        frmAnexo27Pessoal j(SessaoAtual());
        j.show();
        m_caixas->responde(Resposta::Sim);
        clica(j, "cmdFechar");
        QVERIFY(j.isVisible());
        // Answering Yes leaves only the people still to be completed in the grid: one of the two.
        QCOMPARE(gradeDe(j)->quantidadeLinhas(), 1);
        QCOMPARE(gradeDe(j)->texto(1, 2), QStringLiteral("Sem"));
    }

    // The payroll: the CPF must stand in the period's staff register; a repeated
    // registration, CPF and link is refused with its notice and not written.
    void folhaCpfEChaveRepetida()
    {
        pessoa(QStringLiteral("201603"), Cpf1, QStringLiteral("Ana"));
        // Bia stands in the staff register of 201602 only, so her CPF is valid but must be refused
        // in 201603.
        pessoa(QStringLiteral("201602"), Cpf2, QStringLiteral("Bia"));
        codigo("tabAnexo27Cargo", QStringLiteral("201603"), QStringLiteral("C1"),
               QStringLiteral("Professor"));
        codigo("tabAnexo27Lotacao", QStringLiteral("201603"), QStringLiteral("L1"),
               QStringLiteral("Escola"));
        codigo("tabAnexo27NivelFuncional", QStringLiteral("201603"), QStringLiteral("0001"),
               QStringLiteral("Um"));
        // Id 7 belongs to an earlier period and must not show in the grid, yet it counts in the
        // whole table. Id 8 is the largest, so the next row written gets 9.
        folha(7, QStringLiteral("201601"), Cpf1);
        folha(8, QStringLiteral("201603"), Cpf1, QStringLiteral("10"));
        frmAnexo27 j(SessaoAtual());
        j.show();
        Grade* g = gradeDe(j);
        QCOMPARE(g->quantidadeLinhas(), 1);
        QCOMPARE(g->texto(1, Col::Nome), QStringLiteral("Ana"));
        QCOMPARE(g->texto(1, Col::NivelFuncional), QStringLiteral("0001-Um"));
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::CPF), Cpf2));
        QCOMPARE(textos().last(),
                 QStringLiteral("CPF Inexistente no Cadastro de Pessoal no Bimestre Atual."));
        // Registration 10, Ana's CPF and link 1 repeat the key of row 8 on purpose. The other
        // cells are filled correctly, so that the key is the only reason left to refuse the row.
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::Matricula), QStringLiteral("10")));
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::CPF), Cpf1));
        QCOMPARE(g->texto(Grade::LinhaNova, Col::Nome), QStringLiteral("Ana"));
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::Vinculo), QStringLiteral("1")));
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::DataAdmissao), QStringLiteral("01/02/2015")));
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::CodCargo), QStringLiteral("C9")));
        QCOMPARE(textos().last(), QStringLiteral("Código do Cargo Inexistente no Bimestre Atual!"));
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::CodCargo), QStringLiteral("C1")));
        QCOMPARE(g->texto(Grade::LinhaNova, Col::Cargo), QStringLiteral("Professor"));
        // The level cell wants the joined text: the bare code is refused though it exists, and
        // "0001-Um" is accepted. The form of entry below works the other way, taking "01" and
        // completing it.
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::NivelFuncional), QStringLiteral("0001")));
        QCOMPARE(textos().last(),
                 QStringLiteral("Código do Nivel Funcional Inexistente no Bimestre Atual!"));
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::NivelFuncional), QStringLiteral("0001-Um")));
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::CodLotacao), QStringLiteral("L1")));
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::FormaIngresso), QStringLiteral("01")));
        QVERIFY(g->texto(Grade::LinhaNova, Col::FormaIngresso).startsWith(QStringLiteral("01-")));
        // The value is set directly instead of typed. The call takes a column but no row, so the
        // new row must still be the one in edit.
        g->defineValor(Col::SituacaoFuncional, QStringLiteral("1"));
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::VencimentoBase), QStringLiteral("1500,5")));
        // Clears the notices gathered so far, so that the next comparison proves that saving gave
        // exactly one message.
        m_caixas->limpa();
        clica(j, "cmdGravar");
        QCOMPARE(textos(), QStringList{Anexo27::AvisoChaveFolha});
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo27Movimento")), 2);
        // Another link: stored under the largest id of the whole table plus one.
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::Vinculo), QStringLiteral("2")));
        clica(j, "cmdGravar");
        // The id is 8 + 1. The level is stored as its code, without "-Um", and the pay as a whole
        // number scaled by 10000: 1500,5 becomes 15005000.
        QCOMPARE(
            banco()
                .escalar(QStringLiteral(
                    "SELECT cpf || '|' || CodNivelFuncional || '|' || CodFormaIngresso || '|' || "
                    "vencimentoBase || '|' || dataAdmissao FROM tabAnexo27Movimento "
                    "WHERE idAnexo27 = 9"))
                .toString(),
            Cpf1 + QStringLiteral("|0001|01|15005000|2015-02-01"));
        QCOMPARE(g->quantidadeLinhas(), 2);
        captura(j, QStringLiteral("frmAnexo27"));
    }

    // The period's registers of the payroll tests: Ana's CPF, post C1, place L1, level 0001.
    static void registrosDaFolha()
    {
        // The payroll cells are checked against these registers in the current period, so
        // digitaFolha needs all four rows in place before it types.
        pessoa(QStringLiteral("201603"), Cpf1, QStringLiteral("Ana"));
        codigo("tabAnexo27Cargo", QStringLiteral("201603"), QStringLiteral("C1"),
               QStringLiteral("Professor"));
        codigo("tabAnexo27Lotacao", QStringLiteral("201603"), QStringLiteral("L1"),
               QStringLiteral("Escola"));
        codigo("tabAnexo27NivelFuncional", QStringLiteral("201603"), QStringLiteral("0001"),
               QStringLiteral("Um"));
    }
    // A whole payroll row typed on the new row, the post and place codes as given.
    static void digitaFolha(Grade& g, const QString& cargo, const QString& lotacao)
    {
        // On failure QVERIFY returns from this helper only, and the calling test goes on with a
        // half-filled row; the first failure reported is the one to read. The key typed is always
        // registration 10, Cpf1 and link 1, so a caller that also stores a row for Cpf1 must give
        // it another registration.
        QVERIFY(digita(g, Grade::LinhaNova, int(Col::Matricula), QStringLiteral("10")));
        QVERIFY(digita(g, Grade::LinhaNova, int(Col::CPF), Cpf1));
        QVERIFY(digita(g, Grade::LinhaNova, int(Col::Vinculo), QStringLiteral("1")));
        QVERIFY(digita(g, Grade::LinhaNova, int(Col::DataAdmissao), QStringLiteral("01/02/2015")));
        QVERIFY(digita(g, Grade::LinhaNova, int(Col::CodCargo), cargo));
        QVERIFY(digita(g, Grade::LinhaNova, int(Col::NivelFuncional), QStringLiteral("0001-Um")));
        QVERIFY(digita(g, Grade::LinhaNova, int(Col::CodLotacao), lotacao));
        QVERIFY(digita(g, Grade::LinhaNova, int(Col::FormaIngresso), QStringLiteral("01")));
        g.defineValor(Col::SituacaoFuncional, QStringLiteral("1"));
        QVERIFY(digita(g, Grade::LinhaNova, int(Col::VencimentoBase), QStringLiteral("100")));
    }

    // A post or place code typed in another case takes the stored code's, and
    // the payroll stores that one.
    void codigoNaCaixaDoCadastro()
    {
        registrosDaFolha();
        frmAnexo27 j(SessaoAtual());
        j.show();
        Grade* g = gradeDe(j);
        digitaFolha(*g, QStringLiteral("c1"), QStringLiteral(" l1 "));
        // The cells already show the stored codes before saving, so the correction happens as the
        // cell is left. The names beside them show that the search itself ignored case and spaces.
        QCOMPARE(g->texto(Grade::LinhaNova, Col::CodCargo), QStringLiteral("C1"));
        QCOMPARE(g->texto(Grade::LinhaNova, Col::Cargo), QStringLiteral("Professor"));
        QCOMPARE(g->texto(Grade::LinhaNova, Col::CodLotacao), QStringLiteral("L1"));
        QCOMPARE(g->texto(Grade::LinhaNova, Col::Lotacao), QStringLiteral("Escola"));
        clica(j, "cmdGravar");
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                         "SELECT CodCargo || '|' || CodLotacao FROM tabAnexo27Movimento"))
                     .toString(),
                 QStringLiteral("C1|L1"));
    }

    // After a row is written, by the button or by leaving it, the cursor is
    // back on Matrícula.
    void voltaAMatriculaAposGravar()
    {
        registrosDaFolha();
        // Registration "1" keeps this row's key apart from the one digitaFolha types. With id 1
        // taken, the typed row gets id 2, which the query below relies on.
        folha(1, QStringLiteral("201603"), Cpf1, QStringLiteral("1"));
        frmAnexo27 j(SessaoAtual());
        j.show();
        Grade* g = gradeDe(j);
        digitaFolha(*g, QStringLiteral("C1"), QStringLiteral("L1"));
        clica(j, "cmdGravar");
        // Lets pending events run before the cursor is checked, since the move back to the first
        // cell may come after the click returns.
        QCoreApplication::processEvents();
        QCOMPARE(g->quantidadeLinhas(), 2);
        QCOMPARE(g->linhaAtual(), 2);
        QCOMPARE(g->colunaAtual(), int(Col::Matricula));
        // A stored row changed, then left for another row: that one, on Matrícula.
        QVERIFY(digita(*g, 2, int(Col::VencimentoBase), QStringLiteral("200")));
        // No button is pressed: leaving row 2 is what writes it. The target is the INSS column, so
        // finding the cursor on Matrícula afterwards shows that the window moved it there.
        QVERIFY(g->defineCelulaAtual(1, int(Col::INSS)));
        QCoreApplication::processEvents();
        // 200 scaled by 10000 is 2000000.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT vencimentoBase FROM tabAnexo27Movimento WHERE idAnexo27 = 2")),
                 2000000);
        QCOMPARE(g->linhaAtual(), 1);
        QCOMPARE(g->colunaAtual(), int(Col::Matricula));
    }

    // A failure after an edit shows the window's own text.
    void falhaAposEdicao()
    {
        registrosDaFolha();
        frmAnexo27 j(SessaoAtual());
        j.show();
        Grade* g = gradeDe(j);
        // With the table gone the search for the position fails in the database. The rename comes
        // after the window is open, so that only the cell check meets the failure.
        banco().executa(
            QStringLiteral("ALTER TABLE tabAnexo27Cargo RENAME TO tabAnexo27CargoFora"));
        // Restores the table even when a check below returns early; otherwise the later tests
        // would run without it.
        const auto volta = qScopeGuard([] {
            banco().executa(
                QStringLiteral("ALTER TABLE tabAnexo27CargoFora RENAME TO tabAnexo27Cargo"));
        });
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::CodCargo), QStringLiteral("C1")));
        // Only the window's own opening text is compared; what follows the line break is left
        // open.
        QVERIFY(textos().last().startsWith(QStringLiteral("Erro ao tentar validar células.\r")));
    }

    // The payroll copy: both questions; ids consecutive above the whole table's.
    void copiaDaFolha()
    {
        // The ids are chosen to show where numbering starts. 201601 is the latest earlier period,
        // so rows 20 and 21 are copied; 30 belongs to an older one and stays; 40 is in the current
        // period and gets replaced.
        folha(20, QStringLiteral("201601"), Cpf1, QStringLiteral("1"));
        folha(21, QStringLiteral("201601"), Cpf2, QStringLiteral("2"));
        folha(30, QStringLiteral("201506"), Cpf2, QStringLiteral("3"));
        folha(40, QStringLiteral("201603"), Cpf2, QStringLiteral("4"));
        frmAnexo27 j(SessaoAtual());
        j.show();
        // The answers are used in the order given: Yes to the first question, No to the second.
        // One No is enough to leave the payroll as it was, and two messages mean that no success
        // notice followed.
        m_caixas->responde(Resposta::Sim);
        m_caixas->responde(Resposta::Nao);
        clica(j, "cmdImportar");
        QCOMPARE(textos().size(), 2);
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo27Movimento WHERE BimReferencia = '201603'")),
                 1);
        m_caixas->responde(Resposta::Sim);
        m_caixas->responde(Resposta::Sim);
        clica(j, "cmdImportar");
        QCOMPARE(textos().last(), QStringLiteral("Importação realizada com Sucesso."));
        // Row 40 is deleted before the largest id is taken, so that is 30, and the copies get 31
        // and 32 in the order of their source rows. Numbering before the deletion would give 41
        // and 42.
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                         "SELECT GROUP_CONCAT(idAnexo27 || ':' || matricula) FROM (SELECT * FROM "
                         "tabAnexo27Movimento WHERE BimReferencia = '201603' ORDER BY idAnexo27)"))
                     .toString(),
                 QStringLiteral("31:1,32:2"));
        QCOMPARE(gradeDe(j)->quantidadeLinhas(), 2);
    }

    // A payroll of thousands of rows: the grid holds a bounded number of them,
    // while scrolling to the end and editing the last.
    void folhaGrandeLidaPorPaginas()
    {
        const int n = 3000;
        codigo("tabAnexo27Cargo", QStringLiteral("201603"), QStringLiteral("C1"),
               QStringLiteral("Professor"));
        codigo("tabAnexo27Lotacao", QStringLiteral("201603"), QStringLiteral("L1"),
               QStringLiteral("Escola"));
        codigo("tabAnexo27NivelFuncional", QStringLiteral("201603"), QStringLiteral("0001"),
               QStringLiteral("Um"));
        {
            // One transaction around the 3000 inserts avoids a commit for each. It is confirmed
            // and closed before the window opens and reads the rows.
            Transacao tr(banco());
            // The counter is both id and registration, which keeps every key different and lets
            // the test recognise row n by its registration.
            for (int i = 1; i <= n; ++i)
                folha(i, QStringLiteral("201603"), Cpf1, QString::number(i));
            tr.confirma();
        }
        frmAnexo27 j(SessaoAtual());
        j.show();
        Grade* g = gradeDe(j);
        // The grid reports the full number of rows although it holds fewer than 200 of them, so
        // the scroll bar covers the whole payroll.
        QCOMPARE(g->quantidadeLinhas(), n);
        QVERIFY(g->linhasEmMemoria() < 200);
        g->scrollToBottom();
        QCoreApplication::processEvents();
        // The last row was not among those loaded at the start, so its text shows that its page
        // was read and placed at the right position.
        QCOMPARE(g->texto(n, Col::Matricula), QString::number(n));
        QVERIFY(digita(*g, n, int(Col::VencimentoBase), QStringLiteral("7")));
        clica(j, "cmdGravar");
        // 7 scaled by 10000 is 70000, found under id n: the edit reached the right row even though
        // the grid holds only part of the payroll.
        QCOMPARE(conta(QStringLiteral(
                           "SELECT vencimentoBase FROM tabAnexo27Movimento WHERE idAnexo27 = ?"),
                       {n}),
                 70000);
        // The limit is checked again after scrolling, editing and saving, since each of these may
        // load more rows. It is wider than the one after opening but far below the 3000 rows.
        QVERIFY(g->linhasEmMemoria() <= 512);
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the generated .moc has to be included
// below, after the class, or its meta-object code is missing when linking.
VADU_TESTE_JANELAS(TesteJanelasAnexo27)
#include "tst_janelasanexo27.moc"
