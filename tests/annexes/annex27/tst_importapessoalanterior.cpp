// The older personnel import: a PESSOAL file's persons and payroll rows in, rows
// or log lines out; the copy from a body database of this program; a database of
// the older collection layout (version 2.0) converted into the older personnel tables.
#include "annexes/annex27/ImportacaoPessoalAnterior.h"
#include "annexes/frames/ArquivoImportacao.h"
#include "platform/Mensagens.h"
#include "shell/CaminhosPrograma.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"
#include "support/ArquivosImportacao.h"
#include "support/CorpoTeste.h"
#include "support/EscritorJet.h"
#include "support/Executor.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// The importer as the window makes it, with the session at hand.
ImportadorAnexo ImportadorAnterior27(const Sessao& s)
{
    return ImportadorPessoalAnteriorDaSessao(s);
}

// The tag PESSOAL fills out 10 positions, so the period stands at offset 11 and the body's code at
// 36, in a line of 160.
QByteArray Cabecalho()
{
    return (QByteArray(" PESSOAL   201603").leftJustified(36, ' ') + "P001")
        .leftJustified(160, ' ');
}
// Person line: CPF at offset 2, name at 17, identity at 77, voter title at 92, birth date at 107,
// sex at 117 and schooling at 118. An empty id leaves its field blank, which the import refuses.
QByteArray Pessoa(const QByteArray& cpf, const QByteArray& nome, const QByteArray& id = "RG1")
{
    return "1 " + cpf.leftJustified(14, ' ') + " " + nome.leftJustified(60, ' ') +
           id.leftJustified(15, ' ') + QByteArray("T1").leftJustified(15, ' ') + "05/03/1980" +
           "M" + "03";
}
// Payroll line: registration at offset 17, link at 27, situation at 29, post at 30 with 6 digits,
// level at 36, place at 40, form of entry at 44, admission at 46, blank leave code and date, then
// three amounts of 14 digits from 69: base salary, deductions, total pay.
QByteArray Folha(const QByteArray& cpf, const QByteArray& matricula, char situacao = '3')
{
    return "2 " + cpf.leftJustified(14, ' ') + " " + matricula.leftJustified(10, ' ') + "01" +
           situacao + "000001" + "0001" + "0002" + "01" + "01/02/2010" + "  " +
           QByteArray().leftJustified(10, ' ') + " " + QByteArray("12345").rightJustified(14, '0') +
           QByteArray("100").rightJustified(14, '0') + QByteArray("99999").rightJustified(14, '0');
}

} // namespace

class TesteImportaPessoalAnterior : public QObject, CorpoTeste
{
    Q_OBJECT

    QString escreve(const QList<QByteArray>& detalhes)
    {
        QList<QByteArray> l{Cabecalho()};
        l << detalhes << "9";
        return EscreveArquivo(m_programa->caminho(QStringLiteral("pessoal.txt")), l);
    }
    static QString tudo(const char* sql)
    {
        // A NULL result becomes an empty string. A NULL inside a || chain drops the row from
        // GROUP_CONCAT, so columns that may be NULL go through coalesce in the queries.
        return banco().escalar(QString::fromUtf8(sql)).toString();
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void cleanupTestCase() { m_programa.reset(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"),
                {"tabPessoalFuncionarios", "tabPessoalCargo", "tabPessoalLotacao",
                 "tabPessoalNivelFuncional", "tabPessoalMovimento"});
        // Post 000001, level 0001 and place 0002 are the codes that the payroll lines built above
        // refer to. The database copies below meet these rows as already present.
        banco().executa(
            QStringLiteral("INSERT INTO tabPessoalCargo VALUES ('000001', 'Professor', 1)"));
        banco().executa(
            QStringLiteral("INSERT INTO tabPessoalNivelFuncional VALUES ('0001', 'Um')"));
        banco().executa(QStringLiteral("INSERT INTO tabPessoalLotacao VALUES ('0002', 'Escola')"));
        // The log of a period is added to by each run, so entries of an earlier case would show up
        // in the comparisons and the count of lines.
        ApagaLogs(Estado().PastaPrograma, QStringLiteral("PE*.LOG"));
    }

    void linhas()
    {
        // A person stored beforehand under a CPF the file also brings: the import replaces the
        // name instead of refusing the line or adding a second person.
        banco().executa(QStringLiteral(
            "INSERT INTO tabPessoalFuncionarios (CPF, Nome) VALUES ('11144477735', 'Velho')"));
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorAnterior27(m_sessao),
                    escreve({Pessoa("11144477735", "Novo"), Pessoa("52998224725", "Ana", ""),
                             Folha("11144477735", "M1"), Folha("11144477735", "M2", ' '),
                             Folha("111", "M3"), "5 52998224725"}),
                    false);
        QVERIFY(r.houveErro);
        QCOMPARE(tudo("SELECT GROUP_CONCAT(CPF || ':' || Nome) FROM tabPessoalFuncionarios"),
                 QStringLiteral("11144477735:Novo"));
        // Situation '3' of the file is stored as 2, the amounts are stored a hundred times as
        // large (12345 becomes 1234500), and a blank leave code becomes 0 rather than NULL.
        QCOMPARE(tudo("SELECT GROUP_CONCAT(Matricula || ':' || SituacaoFuncional || ':' || "
                      "VencimentoBase || ':' || "
                      "DescontoTotal || ':' || RemuneracaoTotal || ':' || "
                      "Codigo_tabPessoalFormaAfastamento) FROM "
                      "tabPessoalMovimento"),
                 QStringLiteral("M1:2:1234500:10000:9999900:0"));
        QCOMPARE(LinhasDoLog(r.arquivoLog),
                 QStringList({" - Arquivo : DESP. PESSOAL - Num. Linha : 3 - Erro : 552 - "
                              "Identidade não informada",
                              " - Arquivo : DESP. PESSOAL - Num. Linha : 5 - Erro :  556 - "
                              "Situação funcional não "
                              "informada ou inválida",
                              " - Arquivo : DESP. PESSOAL - Num. Linha : 5 - Erro :  556 - "
                              "Situação funcional não "
                              "informada ou inválida",
                              " - Arquivo : DESP. PESSOAL - Num. Linha : 6 - Erro : 501 - Dígito "
                              "verificador não "
                              "confere com número do CPF"}));
    }

    // The log is the period's, bimester before year: every run of the period adds to it.
    void logDoPeriodo()
    {
        // One person without an identity: a single log line per run.
        const QString arquivo = escreve({Pessoa("52998224725", "Ana", "")});
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorAnterior27(m_sessao), arquivo, false);
        // The name is built from the period: 201603 gives 03 and then 2016.
        QCOMPARE(r.arquivoLog, CaminhoPrograma(QStringLiteral("PE032016.LOG")));
        QVERIFY(Importa(m_sessao, ImportadorAnterior27(m_sessao), arquivo, false).houveErro);
        // Two runs with one faulty line each leave two lines; a log opened anew by each run would
        // hold one.
        QCOMPARE(LinhasDoLog(r.arquivoLog).size(), 2);
    }

    void primeiraLinhaDeFolhaRecusaOArquivo()
    {
        // The header is correct; what refuses the file is that its first detail is a payroll line
        // and not a person.
        const ResultadoImportacao r = Importa(m_sessao, ImportadorAnterior27(m_sessao),
                                              escreve({Folha("11144477735", "M1")}), false);
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Recusada);
        QCOMPARE(r.mensagem, QStringLiteral("O Arquivo selecionado não contém dados de pessoal."));
    }

    // A body database of this program: its personnel tables come in beside ours, and a
    // second copy of the same database adds nothing twice.
    void copiaDeBancoDoPrograma_data() { EscritorJet::FormatosDoAnterior(); }
    // Runs once per format of the earlier database. The flag jet decides whether the copy is
    // converted before it is imported.
    void copiaDeBancoDoPrograma()
    {
        QFETCH(bool, jet);
        const QString anterior = m_programa->caminho(QStringLiteral("anterior.mdb"));
        // QFile::copy does not overwrite, so the copy left by the previous data row has to be
        // removed first.
        QFile::remove(anterior);
        // Two payroll rows in different periods; the import may bring back only the one of the
        // open period 201603.
        banco().executa(QStringLiteral(
            "INSERT INTO tabPessoalMovimento (BimReferencia, CPF, Matricula, Vinculo) "
            "VALUES ('201603', '11144477735', 'M1', 1), ('201602', '11144477735', 'M0', 1)"));
        // The session takes its body's code from the very database that is copied, so both sides
        // agree on the body.
        m_sessao.codigoOrgao = tudo("SELECT Codigo_tabOrgaos FROM tabChave");
        QVERIFY(QFile::copy(CaminhoBancoOrgao(), anterior));
        if (jet) EscritorJet::ConverteParaJet(anterior);
        // Deleted after the copy was made, so a row found later can only have come from the copy.
        // The posts and places stay, to show that their twins are not added.
        banco().executa(QStringLiteral("DELETE FROM tabPessoalMovimento"));
        const ResultadoImportacao r =
            ImportaBancoAnterior(m_sessao, ImportadorAnterior27(m_sessao), anterior);
        QCOMPARE(r.mensagem,
                 QStringLiteral("Importação a partir de banco de dados efetuada com sucesso."));
        QCOMPARE(tudo("SELECT GROUP_CONCAT(Matricula) FROM tabPessoalMovimento"),
                 QStringLiteral("M1"));
        // The second import of the same file must conclude normally and write nothing; finding
        // everything already there is no failure.
        const ResultadoImportacao outra =
            ImportaBancoAnterior(m_sessao, ImportadorAnterior27(m_sessao), anterior);
        QCOMPARE(outra.situacao, ResultadoImportacao::Situacao::Concluida);
        QCOMPARE(outra.gravadas, 0);
        QCOMPARE(tudo("SELECT GROUP_CONCAT(Matricula) FROM tabPessoalMovimento"),
                 QStringLiteral("M1"));
        // The copy holds the same post with the same description, and it remains a single row. The
        // place is counted for the same reason.
        QCOMPARE(tudo("SELECT GROUP_CONCAT(Codigo || ':' || Descricao, '|') FROM "
                      "tabPessoalCargo"),
                 QStringLiteral("000001:Professor"));
        QCOMPARE(tudo("SELECT COUNT(*) FROM tabPessoalLotacao"), QStringLiteral("1"));
    }

    // The older collection's database (version 2.0), this program's file or the previous
    // installation's Jet file: persons, posts, places and levels as they are, the payroll of
    // its month 200106 into the open period, codes written with their digits, a row the body
    // holds already left out; another body's database is refused, nothing written.
    void coletaAntiga_data()
    {
        // The two columns cover both file formats with both outcomes: P001 is the open body, P002
        // another one.
        QTest::addColumn<bool>("jet");
        QTest::addColumn<QString>("orgao");
        QTest::newRow("sqlite") << false << QStringLiteral("P001");
        QTest::newRow("jet") << true << QStringLiteral("P001");
        QTest::newRow("outro órgão") << false << QStringLiteral("P002");
        QTest::newRow("outro órgão em jet") << true << QStringLiteral("P002");
    }
    void coletaAntiga()
    {
        QFETCH(bool, jet);
        QFETCH(QString, orgao);
        const QString caminho = m_programa->caminho(QStringLiteral("coleta2001.mdb"));
        // The CREATE TABLE statements below need a new file, and the previous data row left one
        // under the same name.
        QFile::remove(caminho);
        {
            Banco c = Banco::abre(caminho);
            // The registers hold their codes as text with leading zeros, the payroll holds them as
            // integers: 7, 1 and 2 stand for 000007, 0001 and 0002. The payroll has one row of
            // 200106 and one of 200105, of which just the first may come in. The NULL dates and
            // the apostrophe in a name are there to be converted.
            for (const char* sql :
                 {"CREATE TABLE tabColetaChave (Codigo_tabColetaOrgao TEXT)",
                  "CREATE TABLE tabColetaPessoa (CPF TEXT, Nome TEXT, id TEXT, TituloEleitor TEXT, "
                  "DataNascimento TEXT, Sexo TEXT, Codigo_tabColetaGrauInstrucao INTEGER)",
                  "CREATE TABLE tabColetaCargo (codigo TEXT, descricao TEXT, "
                  "Codigo_tabColetaTipoCargo INTEGER)",
                  "CREATE TABLE tabColetaLotacao (codigo TEXT, descricao TEXT)",
                  "CREATE TABLE tabColetaNivelFuncional (codigo TEXT, descricao TEXT)",
                  "CREATE TABLE tabColetaMovimentoPessoal (MesReferencia_tabColetaControleMovto "
                  "TEXT, Matricula TEXT, CPF TEXT, Vinculo INTEGER, DataAdmissao TEXT, "
                  "DataAfastamento TEXT, Codigo_tabColetaCargo INTEGER, Codigo_tabColetaNivFunc "
                  "INTEGER, Codigo_tabColetaLotacao INTEGER, Codigo_tabColetaFormaIng INTEGER, "
                  "Codigo_tabColetaFormaAfast INTEGER, SituacaoFuncional TEXT, VencimentoBase "
                  "INTEGER, RemuneracaoTotal INTEGER, DescontoTotal INTEGER)",
                  "INSERT INTO tabColetaPessoa VALUES ('11144477735', 'Ana D''Ávila', 'RG1', 'T1', "
                  "'1980-03-05 00:00:00', 'F', 3), ('52998224725', 'Rui', 'RG2', NULL, NULL, 'M', "
                  "2)",
                  "INSERT INTO tabColetaCargo VALUES ('000007', 'Professor', 1)",
                  "INSERT INTO tabColetaLotacao VALUES ('0002', 'Escola')",
                  "INSERT INTO tabColetaNivelFuncional VALUES ('0001', 'Nível I')",
                  "INSERT INTO tabColetaMovimentoPessoal VALUES ('200106', 'M7', '11144477735', 1, "
                  "'2000-02-01 00:00:00', NULL, 7, 1, 2, 3, NULL, '3', 123400, 150000, 20000), "
                  "('200105', 'M8', '52998224725', 1, NULL, NULL, 7, 1, 2, 1, 1, '1', 1, 2, 3)"})
                c.executa(QString::fromUtf8(sql));
            // The body's code is the only content that differs between the data rows, and it
            // decides whether the file is accepted.
            c.executa(QStringLiteral("INSERT INTO tabColetaChave VALUES (?)"), {orgao});
            // The database is closed before the file is converted or imported, so that the file on
            // disk is complete.
            c.fecha();
        }
        if (jet) EscritorJet::ConverteParaJet(caminho);
        const ResultadoImportacao r =
            ImportaBancoAnterior(m_sessao, ImportadorAnterior27(m_sessao), caminho);
        // The refusal has to come before the first write: not even persons, who carry no period,
        // may be left in the tables.
        if (orgao != QLatin1String("P001")) {
            QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Recusada);
            QCOMPARE(r.mensagem, MensagemOrgao);
            QCOMPARE(tudo("SELECT COUNT(*) FROM tabPessoalFuncionarios"), QStringLiteral("0"));
            QCOMPARE(tudo("SELECT COUNT(*) FROM tabPessoalMovimento"), QStringLiteral("0"));
            return;
        }
        QCOMPARE(r.mensagem,
                 QStringLiteral("Importação a partir de banco de dados efetuada com sucesso."));
        // A second copy of the same collection adds nothing: every row below is there once.
        const ResultadoImportacao outra =
            ImportaBancoAnterior(m_sessao, ImportadorAnterior27(m_sessao), caminho);
        QCOMPARE(outra.situacao, ResultadoImportacao::Situacao::Concluida);
        QCOMPARE(outra.gravadas, 0);
        // The apostrophe becomes an acute accent, as the name shows. Dates keep their time part,
        // and the missing birth date stays NULL and is shown as "-". The inner query sorts by CPF
        // because the order of the rows is otherwise open.
        QCOMPARE(
            tudo("SELECT GROUP_CONCAT(CPF || ':' || Nome || ':' || ID || ':' || "
                 "coalesce(DataNascimento, '-') || ':' || Codigo_tabPessoalGrauInstrucao, '|') "
                 "FROM (SELECT * FROM tabPessoalFuncionarios ORDER BY CPF)"),
            QStringLiteral("11144477735:Ana D´Ávila:RG1:1980-03-05 00:00:00:3|"
                           "52998224725:Rui:RG2:-:2"));
        // After the rows the body held.
        QCOMPARE(tudo("SELECT GROUP_CONCAT(Codigo || ':' || Descricao || ':' || "
                      "Codigo_tabPessoalTipoCargo, '|') FROM tabPessoalCargo"),
                 QStringLiteral("000001:Professor:1|000007:Professor:1"));
        // The place in the file equals the stored one in code and description, so it is not added.
        QCOMPARE(
            tudo("SELECT GROUP_CONCAT(Codigo || ':' || Descricao, '|') FROM tabPessoalLotacao"),
            QStringLiteral("0002:Escola"));
        // Here the code 0001 is there twice: the descriptions "Um" and "Nível I" differ, so the
        // code alone does not make a row a duplicate.
        QCOMPARE(tudo("SELECT GROUP_CONCAT(Codigo || ':' || Descricao, '|') FROM "
                      "tabPessoalNivelFuncional"),
                 QStringLiteral("0001:Um|0001:Nível I"));
        // The row of 200106 is stored under 201603, and M8 of 200105 is absent. The integer codes
        // have their zeros again: 7 gives 000007, 1 gives 0001, 2 gives 0002. The NULL leave code
        // becomes 0 and situation '3' becomes 2, as in the text file, but the amounts are taken
        // over as they are: 123400 stays 123400.
        QCOMPARE(tudo("SELECT GROUP_CONCAT(BimReferencia || ':' || Matricula || ':' || CPF || ':' "
                      "|| Vinculo || ':' || DataAdmissao || ':' || coalesce(DataAfastamento, '-') "
                      "|| ':' || Codigo_tabPessoalCargo || ':' || Codigo_tabPessoalNivelFuncional "
                      "|| ':' || Codigo_tabPessoalLotacao || ':' || Codigo_tabPessoalFormaIngresso "
                      "|| ':' || Codigo_tabPessoalFormaAfastamento || ':' || SituacaoFuncional || "
                      "':' || VencimentoBase || ':' || RemuneracaoTotal || ':' || DescontoTotal, "
                      "'|') FROM tabPessoalMovimento"),
                 QStringLiteral("201603:M7:11144477735:1:2000-02-01 00:00:00:-:000007:0001:0002:"
                                "3:0:2:123400:150000:20000"));
    }

    // What cannot be read is said plainly, and nothing is written.
    void oQueNaoSeLe_data()
    {
        // The first column chooses the kind of file to build: empty for no database at all, a "jet
        // " prefix for a Jet file, otherwise the name of the single table in a database of this
        // program's format.
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("outro banco") << QStringLiteral("tabQualquer") << MensagemNaoBancoPrograma;
        QTest::newRow("não é banco") << QString() << MensagemNaoBancoPrograma;
        QTest::newRow("outro banco em jet")
            << QStringLiteral("jet tabQualquer") << MensagemNaoBancoPrograma;
        // The markers %1 and %2 are filled in by the test with the paths of the database and of
        // its lock file, known only at run time.
        QTest::newRow("jet danificado")
            << QStringLiteral("jet danificado")
            << QStringLiteral("O banco de dados '%1' está danificado e não pode ser lido "
                              "(o tamanho do arquivo não é de páginas inteiras). Repare o "
                              "arquivo na instalação anterior e tente novamente.");
        QTest::newRow("jet em uso")
            << QStringLiteral("jet em uso")
            << QStringLiteral("O banco de dados '%1' está em uso por outro programa (arquivo "
                              "de bloqueio '%2'). Feche o programa que o utiliza e tente "
                              "novamente.");
    }
    void oQueNaoSeLe()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, aviso);
        const QString caminho = m_programa->caminho(QStringLiteral("coleta.mdb"));
        QFile::remove(caminho);
        // Jet marks an open .mdb by a .ldb file of the same base name beside it. One left over
        // would make the other cases look like a database in use.
        const QString trava = m_programa->caminho(QStringLiteral("coleta.ldb"));
        QFile::remove(trava);
        if (tabela.isEmpty()) {
            QFile f(caminho);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Plain letters have no database header of either format, so the content and not the
            // .mdb name must decide.
            f.write(QByteArray(4096, 'x'));
        } else if (tabela.startsWith(QLatin1String("jet "))) {
            using namespace EscritorJet;
            // "jet tabQualquer" gives the table name tabQualquer. The remainders "danificado" and
            // "em uso" do not begin with "tab" and fall back to tabChave, so those two cases do
            // not depend on an unknown table name.
            const QString nome = tabela.mid(4).startsWith(QLatin1String("tab"))
                                     ? tabela.mid(4)
                                     : QStringLiteral("tabChave");
            Escreve(
                caminho,
                {{nome, {{QStringLiteral("Codigo_tabColetaOrgao")}}, {{QStringLiteral("P001")}}}});
            if (tabela == QLatin1String("jet danificado")) {
                QFile f(caminho);
                // One byte less is enough: the size is no longer a whole number of pages, which is
                // what the expected message says.
                QVERIFY(f.resize(f.size() - 1));
            } else if (tabela == QLatin1String("jet em uso")) {
                // An empty lock file will do, since its presence is the sign. It stays on disk
                // after f is closed and until the import has returned.
                QFile f(trava);
                QVERIFY(f.open(QIODevice::WriteOnly));
            }
        } else {
            Banco outro = Banco::abre(caminho);
            outro.executa(
                QStringLiteral("CREATE TABLE %1 (Codigo_tabColetaOrgao TEXT)").arg(tabela));
            // Closed before the import, which has to open the same file itself.
            outro.fecha();
        }
        const ResultadoImportacao r =
            ImportaBancoAnterior(m_sessao, ImportadorAnterior27(m_sessao), caminho);
        // Removed before the comparisons, because a failing one leaves the function and the lock
        // file would stay behind.
        QFile::remove(trava);
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Recusada);
        // Both paths go in through one call, so a "%2" inside the first path would not be replaced
        // by the second. They are expected in the platform's notation, with backslashes on
        // Windows.
        QCOMPARE(r.mensagem,
                 aviso.arg(QDir::toNativeSeparators(caminho), QDir::toNativeSeparators(trava)));
        QCOMPARE(tudo("SELECT COUNT(*) FROM tabPessoalFuncionarios"), QStringLiteral("0"));
    }
};

VADU_TESTE_JANELAS(TesteImportaPessoalAnterior)
#include "tst_importapessoalanterior.moc"
