// Creation of a body database from the script folders.
#include "platform/Arquivos.h"
#include "platform/Encerramento.h"
#include "platform/Mensagens.h"
#include "provisioning/Orgaos.h"
#include "shell/Estado.h"
#include "shell/Sessao.h"
#include "shell/Usuarios.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QDir>
#include <QtTest>

namespace {

// Writes the bytes unchanged, without text mode, so that byte order marks and line ends reach the
// code under test as given. A failed QVERIFY2 marks the test as failed but returns from this
// helper alone; the caller goes on.
void escreve(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(caminho));
    f.write(conteudo);
}

// Replaces both script folders of the program folder with the given files.
void scripts(ProgramaTeste& p, const QList<QPair<QString, QByteArray>>& criacao,
             const QList<QPair<QString, QByteArray>>& insercao)
{
    // The folders are emptied first, so the scripts that came with the program folder do not run
    // beside the given ones. They are then made again, so an empty list leaves an empty folder and
    // not a missing one.
    for (const char* pasta : {"ScriptSQL/CreateTable", "ScriptSQL/Insert"}) {
        QDir(p.caminho(QString::fromLatin1(pasta))).removeRecursively();
        QDir().mkpath(p.caminho(QString::fromLatin1(pasta)));
    }
    for (const auto& [nome, texto] : criacao)
        escreve(p.caminho(QStringLiteral("ScriptSQL/CreateTable/") + nome), texto);
    for (const auto& [nome, texto] : insercao)
        escreve(p.caminho(QStringLiteral("ScriptSQL/Insert/") + nome), texto);
}

// Registers the body and copies the template folder, as the bodies window does.
void preparaOrgao(ProgramaTeste& p, const QString& pasta)
{
    // The row and the copied folder must both exist before EstruturaBancoOrgao is called. They are
    // also what the failure tests expect to find removed.
    Estado().BancoData.executa(
        QStringLiteral("INSERT INTO OrgaosCad (Codigo_Lrf, Pasta_Dados) VALUES ('P001', ?)"),
        {pasta});
    QVERIFY(Arquivos::CopiaPasta(p.caminho(QStringLiteral("data")), p.caminho(pasta)));
}

// Records what the creation reports: whether the frame was shown, the status texts and the totals,
// both in order. Partial counts and bar positions are dropped, as no test compares them.
class ProgressoGravado : public ProgressoCriacao
{
public:
    void mostraQuadro() override { quadro = true; }
    void status(const QString& t) override { estados << t; }
    void parcial(int) override {}
    void total(int t) override { totais << t; }
    void barra(int) override {}
    bool quadro = false;
    QStringList estados;
    QList<int> totais;
};

} // namespace

// The creation tests share one course: fill the script folders, register the body with
// preparaOrgao, run EstruturaBancoOrgao, then look at the database, the folder and the recorded
// message boxes.
class TstOrgaos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Turns a request to end the program into an exception, so the test process survives and
        // the test can assert that the end was asked for.
        InstalaEncerramento([](int c) { throw ProgramaEncerrado(c); });
    }
    void cleanup()
    {
        // Both settings outlive a test. The progress pointer in particular refers to a local
        // object of regrasDosArquivos and must not be used by the tests after it.
        InstalaEncerramento({});
        DefineProgressoOrgaos(nullptr);
    }

    void criaComOsScriptsReais()
    {
        ProgramaTeste p;
        MensagensGravadas m;
        p.criaOrgaoDosScripts();
        QVERIFY(Estado().BancoOrgao.existeTabela(QStringLiteral("AuxiliarBanco")));
        QVERIFY2(m.caixas.isEmpty(), qPrintable(m.textos().join('\n')));
        // The expected count is read from the folder, so adding a script needs no change here. The
        // cast gives both sides of QCOMPARE the same type.
        const int arquivos = int(
            QDir(p.caminho(QStringLiteral("ScriptSQL/CreateTable"))).entryList(QDir::Files).size());
        // Each script in CreateTable must have left one DDL row of version 00001 in AuxiliarBanco.
        QCOMPARE(Estado()
                     .BancoOrgao
                     .escalar(QStringLiteral("SELECT count(*) FROM AuxiliarBanco WHERE tipoSQL = "
                                             "'DDL' AND versao = '00001'"))
                     .toInt(),
                 arquivos);
    }

    // The join adds nothing between lines; the BOM goes from the first DDL
    // line and from every DML line; "View" in capitals is a plain statement;
    // an empty Insert folder passes; a file without ".sql" runs but is not counted.
    void regrasDosArquivos()
    {
        ProgramaTeste p;
        MensagensGravadas m;
        ProgressoGravado prog;
        DefineProgressoOrgaos(&prog);
        // The first literal is split after the BOM because \xBF followed by C would be read as one
        // longer hexadecimal escape. The second file holds a bare SELECT and takes its view name
        // from the file name; its second line starts with a space, without which the join would
        // give "FROMt".
        scripts(p,
                {{"00001_t.sql", "\xEF\xBB\xBF"
                                 "CREATE TABLE t (\r\n  a INTEGER,\r\n  b TEXT)"},
                 {"00002_viewV.sql", "SELECT a FROM\n t"},
                 {"00003_View.sql", "CREATE VIEW w AS SELECT b FROM t"},
                 {"00004_u.txt", "CREATE TABLE u (x INTEGER)"}},
                {});
        preparaOrgao(p, QStringLiteral("PMX"));
        QVERIFY(Orgaos::EstruturaBancoOrgao(SessaoAtual().bancoData, QStringLiteral("PMX"),
                                            CaixasCriacaoTeste()));
        QVERIFY2(m.caixas.isEmpty(), qPrintable(m.textos().join('\n')));
        // The new database is opened by its path, so the checks see what was written to the body's
        // folder.
        Banco b = Banco::abre(p.caminho(QStringLiteral("PMX/Vadu.mdb")));
        // Both columns present show that the BOM was removed and the three lines joined into one
        // valid statement.
        QCOMPARE(b.colunas(QStringLiteral("t")), (QStringList{"a", "b"}));
        QVERIFY(b.visoes().contains(QStringLiteral("viewV")));
        QVERIFY(b.visoes().contains(QStringLiteral("w")));
        QVERIFY(b.existeTabela(QStringLiteral("u")));
        QVERIFY(prog.quadro);
        // The whole list is compared, so a missing, extra or reordered status text fails.
        QCOMPARE(prog.estados,
                 (QStringList{"Estruturando o Banco de Dados...", "Carregando o Banco de Dados...",
                              "Analisando o Banco de Dados...", "Órgão PMX Concluído."}));
        QCOMPARE(prog.totais.first(), 3); // the .txt file is not counted
        QCOMPARE(Estado().PastaDados, QStringLiteral("PMX"));
    }

    void linhasDML()
    {
        ProgramaTeste p;
        MensagensGravadas m;
        // The BOM stands before the second line, not at the start of the file, and the final line
        // end leaves an empty last line that must not count as a failed statement.
        scripts(p, {{"00001_t.sql", "CREATE TABLE t (a TEXT)"}},
                {{"00001_a.sql",
                  "INSERT INTO t VALUES ('um')\r\n\xEF\xBB\xBFINSERT INTO t VALUES ('dois')\r\n"},
                 {"00002_b.sql", "INSERT INTO t VALUES ('tres')"}});
        preparaOrgao(p, QStringLiteral("PMX"));
        QVERIFY(Orgaos::EstruturaBancoOrgao(SessaoAtual().bancoData, QStringLiteral("PMX"),
                                            CaixasCriacaoTeste()));
        Banco b = Banco::abre(p.caminho(QStringLiteral("PMX/Vadu.mdb")));
        // The values show the order of the run: the lines of the first file from top to bottom,
        // then the second file.
        QCOMPARE(b.escalar(QStringLiteral("SELECT group_concat(a, ',') FROM t")).toString(),
                 QStringLiteral("um,dois,tres"));
    }

    void falhas_data()
    {
        QTest::addColumn<QByteArray>("ddl");
        QTest::addColumn<QByteArray>("dml");
        QTest::addColumn<QString>("erro");
        QTest::newRow("arquivo vazio") << QByteArray() << QByteArray("INSERT INTO t VALUES (1)")
                                       << "Houve uma falha na criação dos órgão";
        // The second of three lines names a table that does not exist. The message must quote that
        // line, so the user can find it in the script.
        QTest::newRow("linha DML com erro")
            << QByteArray("CREATE TABLE t (a INTEGER)")
            << QByteArray("INSERT INTO t VALUES (1)\r\nINSERT INTO nada VALUES (1)\r\nINSERT INTO "
                          "t VALUES (3)")
            << "Linha: INSERT INTO nada VALUES (1)";
        // With nothing added in the join, the lines become "CREATE TABLEt (a INTEGER)", which is
        // not valid SQL.
        QTest::newRow("palavras unidas na juncao")
            << QByteArray("CREATE TABLE\r\nt (a INTEGER)") << QByteArray("INSERT INTO t VALUES (1)")
            << "Houve uma falha na criação dos órgão";
    }
    // A failure removes the body's folder and its OrgaosCad row and ends the program.
    void falhas()
    {
        QFETCH(QByteArray, ddl);
        QFETCH(QByteArray, dml);
        QFETCH(QString, erro);
        ProgramaTeste p;
        MensagensGravadas m;
        scripts(p, {{"00001_t.sql", ddl}}, {{"00001_a.sql", dml}});
        preparaOrgao(p, QStringLiteral("PMX"));
        // The exception comes from the handler set in init, so it proves that the creation asked
        // for the program to end.
        QVERIFY_THROWS_EXCEPTION(ProgramaEncerrado,
                                 Orgaos::EstruturaBancoOrgao(SessaoAtual().bancoData,
                                                             QStringLiteral("PMX"),
                                                             CaixasCriacaoTeste()));
        // The cause may be in any of the boxes shown, but the notice that the program will close
        // must be the last.
        QVERIFY2(m.textos().join('\n').contains(erro), qPrintable(m.textos().join("\n--\n")));
        QCOMPARE(m.ultima().texto,
                 QStringLiteral(
                     "Devido a falha que ocorreu na criação órgão. O Aplicativo será fechado."));
        QVERIFY(!QFileInfo::exists(p.caminho(QStringLiteral("PMX"))));
        QCOMPARE(
            Estado().BancoData.escalar(QStringLiteral("SELECT count(*) FROM OrgaosCad")).toInt(),
            0);
        // The clean-up stops at the body: the program's own database file stays.
        QVERIFY(QFileInfo::exists(p.caminho(QStringLiteral("data.mdb"))));
    }

    void pastaDeScriptsAusenteFalha()
    {
        ProgramaTeste p;
        MensagensGravadas m;
        scripts(p, {{"00001_t.sql", "CREATE TABLE t (a INTEGER)"}}, {});
        // Has to come after scripts(), which creates both folders. A missing Insert folder is a
        // failure, while the empty one in regrasDosArquivos is accepted.
        QDir(p.caminho(QStringLiteral("ScriptSQL/Insert"))).removeRecursively();
        preparaOrgao(p, QStringLiteral("PMX"));
        QVERIFY_THROWS_EXCEPTION(ProgramaEncerrado,
                                 Orgaos::EstruturaBancoOrgao(SessaoAtual().bancoData,
                                                             QStringLiteral("PMX"),
                                                             CaixasCriacaoTeste()));
        QVERIFY(!QFileInfo::exists(p.caminho(QStringLiteral("PMX"))));
    }

    void mesmoNumeroSatisfazOsDois()
    {
        ProgramaTeste p;
        MensagensGravadas m;
        // Both files carry the number 00001 and create table a, so the second statement cannot
        // succeed.
        scripts(p,
                {{"00001_a.sql", "CREATE TABLE a (x INTEGER)"},
                 {"00001_b.sql", "CREATE TABLE a (y INTEGER)"}},
                {});
        preparaOrgao(p, QStringLiteral("PMX"));
        // The second fails (table exists) but the first one's row covers it.
        QVERIFY(Orgaos::EstruturaBancoOrgao(SessaoAtual().bancoData, QStringLiteral("PMX"),
                                            CaixasCriacaoTeste()));
        // The failure is still shown once, although the creation answers true.
        QCOMPARE(m.caixas.size(), 1);
    }

    void criaTabelasFaltantes()
    {
        ProgramaTeste p;
        MensagensGravadas m;
        p.criaOrgao();
        const Sessao sessao = SessaoAtual();
        const QString pasta = p.caminho(QStringLiteral("ScriptSQL/Extra"));
        QDir().mkpath(pasta);
        // The second line begins with spaces, so the join gives "(a  INTEGER)" and the column
        // keeps its name and type apart.
        escreve(pasta + QStringLiteral("/00001_tabAnexo14Teste.sql"),
                "CREATE TABLE tabAnexo14Teste (a\r\n  INTEGER)");
        escreve(pasta + QStringLiteral("/00002_tabOutra.sql"), "CREATE TABLE tabOutra (a INTEGER)");
        // No file name holds this text, so nothing may be created.
        Orgaos::CriaTabelasFaltantes(sessao.banco, pasta, QStringLiteral("nadaCasa"),
                                     CaixasCriacaoTeste());
        QVERIFY(!Estado().BancoOrgao.existeTabela(QStringLiteral("tabAnexo14Teste")));
        // The text now picks the first file and leaves out the second, whose table must still be
        // missing afterwards.
        Orgaos::CriaTabelasFaltantes(sessao.banco, pasta, QStringLiteral("tabAnexo14"),
                                     CaixasCriacaoTeste());
        QVERIFY(Estado().BancoOrgao.existeTabela(QStringLiteral("tabAnexo14Teste")));
        QVERIFY(!Estado().BancoOrgao.existeTabela(QStringLiteral("tabOutra")));
        // An existing table keeps its rows; its file is not run again.
        Estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabAnexo14Teste VALUES (7)"));
        // Running the CREATE TABLE again would fail and show a box, so the empty box list at the
        // end also proves that the file was passed over.
        Orgaos::CriaTabelasFaltantes(sessao.banco, pasta, QStringLiteral("tabAnexo14"),
                                     CaixasCriacaoTeste());
        QCOMPARE(
            Estado().BancoOrgao.escalar(QStringLiteral("SELECT a FROM tabAnexo14Teste")).toInt(),
            7);
        QVERIFY(m.caixas.isEmpty());
    }

    void nomesDeVisao_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("visao");
        QTest::newRow("minusculo") << "00042_viewAbc.sql"
                                   << "viewAbc";
        // The extension is removed in lower case alone; in capitals it stays as part of the view
        // name.
        QTest::newRow("extensao maiuscula") << "00042_viewAbc.SQL"
                                            << "viewAbc.SQL";
        // The word "view" is matched by case. With a capital the answer is empty, and the script
        // counts as a plain statement, like 00003_View.sql in regrasDosArquivos.
        QTest::newRow("View") << "00042_ViewAbc.sql"
                              << "";
        QTest::newRow("tabela") << "00042_tabAbc.sql"
                                << "";
    }
    void nomesDeVisao()
    {
        QFETCH(QString, arquivo);
        QFETCH(QString, visao);
        QCOMPARE(Orgaos::NomeVisao(arquivo), visao);
    }

    void atualizadorAusenteChegaAoChamador()
    {
        ProgramaTeste p;
        // The error must leave IniciaAtualizador as an exception, so that the caller can decide
        // how to report it.
        QVERIFY_THROWS_EXCEPTION(Erro, Orgaos::IniciaAtualizador());
    }
};

VADU_TESTE_NUCLEO(TstOrgaos)
#include "tst_orgaos.moc"
