/*
 * Checks the start-up: the date format, the developer mode, the choice and opening of the body's
 * database, the recovery from an interrupted replacement, the backup setting and the web update.
 * The cases work on the shared Estado() and on real files that ProgramaTeste provides. A database
 * case usually builds a body, closes the databases, alters the files, reopens the data database
 * and then calls AbreBancos. What comes out is read from the return value, the recorded message
 * boxes, the state and the bytes on disk. The end of the program arrives as a ProgramaEncerrado
 * exception, thrown by a handler that is installed before each test.
 */
#include "platform/Encerramento.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Estado.h"
#include "shell/Inicializacao.h"
#include "shell/Programa.h"
#include "shell/Rotinas.h"
#include "shell/Sessao.h"
#include "support/CaminhosTeste.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/OrgaoPelaMetade.h"
#include "support/ProgramaTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// It has 32 characters. The modoDesenvolvedor rows put blocks of the same length before and after
// it, so the two lengths have to change together.
const QString Codigo = QStringLiteral("0123456789abcdef0123456789abcdef");

// Replaces the whole content, as WriteOnly truncates. The file is closed when f goes out of scope,
// so a later reader sees all the bytes. A failing QVERIFY leaves only this helper, not the test
// that called it, though the test is still marked as failed.
void escreve(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

// A missing file and an empty one both give an empty array, so the tests that care about a file's
// absence ask QFile::exists as well.
QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The databases closed, as at a new start.
void fechaBancos()
{
    // The tests remove, overwrite and compare these files afterwards, which needs no open
    // connection holding them. The data database has to be opened again with abreBancoData before
    // AbreBancos can find the body in it.
    Estado().BancoOrgao.fecha();
    Estado().BancoData.fecha();
}
} // namespace

class TstInicializacao : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Ending the program would end the test run too. As an exception it stops the code under
        // test at the same point and can be asserted.
        InstalaEncerramento([](int c) { throw ProgramaEncerrado(c); });
    }
    void cleanup()
    {
        // Runs after each row, even a failed one. The routines set by
        // atualizacaoWebEmOrdemComAviso capture that test's locals by reference, so they must not
        // stay installed once it returns.
        InstalaEncerramento({});
        Rotinas() = RotinasExternas{};
    }

    void formatoData_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("valido");
        // The check sees only the text. 12/17/2016 gives itself away because there is no month 17,
        // but 12/05/2016 reads equally well as 12 May and passes. Day and month need two digits
        // and the year four, and the year-first form is accepted too.
        QTest::newRow("dia/mes/ano") << "17/12/2016" << true;
        QTest::newRow("mes primeiro, dia > 12") << "12/17/2016" << false;
        QTest::newRow("mes primeiro, dia <= 12") << "12/05/2016" << true;
        QTest::newRow("um digito") << "5/3/2016" << false;
        QTest::newRow("ano primeiro") << "2016-12-17" << true;
        QTest::newRow("ano de dois digitos") << "17/12/16" << false;
    }
    void formatoData()
    {
        QFETCH(QString, data);
        QFETCH(bool, valido);
        QCOMPARE(Inicializacao::FormatoDataValido(data), valido);
    }

    // The program's own locale renders a short date that passes, whatever the machine's.
    void dataCurtaDoProgramaPassa()
    {
        // setDefault acts on the whole process, not on this case alone.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QVERIFY(Inicializacao::FormatoDataValido(Inicializacao::DataCurtaHoje()));
        // The refused date is quoted in the message exactly as it was given.
        QCOMPARE(Inicializacao::MensagemFormatoData(QStringLiteral("5/3/2016")),
                 QStringLiteral("Formato de Data Inválido, 5/3/2016, Utilize o painel de Controle "
                                "para alterar para dd/mm/yyyy"));
    }

    void modoDesenvolvedor_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("codigoConfigurado");
        QTest::addColumn<int>("esperado"); // 1 on, 0 off, -1 error
        const QByteArray c = Codigo.toLatin1();
        QTest::newRow("exato") << c << Codigo << 1;
        // 34 bytes: the code followed by two more. This is an error and not a plain "off", so a
        // line break added by an editor does not go unnoticed.
        QTest::newRow("com quebra de linha") << c + "\r\n" << Codigo << -1;
        // In a file of 64 bytes the last 32 decide: the code there turns the mode on, while the
        // code in the first 32 followed by something else, as in the next row, leaves it off.
        QTest::newRow("segunda metade") << QByteArray(32, 'x') + c << Codigo << 1;
        QTest::newRow("primeira metade") << c + QByteArray(32, 'x') << Codigo << 0;
        QTest::newRow("vazio") << QByteArray() << Codigo << 0;
        // With no code configured the mode stays off whatever the file holds.
        QTest::newRow("sem codigo configurado") << c << QString() << 0;
    }
    void modoDesenvolvedor()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, codigoConfigurado);
        QFETCH(int, esperado);
        ProgramaTeste p;
        p.defineConfiguracao(QStringLiteral("Desenvolvedor/Codigo"), codigoConfigurado);
        escreve(p.caminho(QStringLiteral("dev.txt")), conteudo);
        // The state is shared between rows, so a value left on by an earlier row would hide a call
        // that never set it.
        Estado().ModoDesenvolvedor = false;
        if (esperado < 0) {
            QVERIFY_THROWS_EXCEPTION(Erro, Inicializacao::VerificaModoDesenvolvedor(
                                               p.caminho(QStringLiteral("dev.txt"))));
            // An error has to leave the mode as it was before the call, which is off.
            QVERIFY(!Estado().ModoDesenvolvedor);
            return;
        }
        QCOMPARE(Inicializacao::VerificaModoDesenvolvedor(p.caminho(QStringLiteral("dev.txt"))),
                 esperado == 1);
        QCOMPARE(Estado().ModoDesenvolvedor, esperado == 1);
    }

    void umOrgaoETomadoSemPerguntar()
    {
        ProgramaTeste p;
        MensagensGravadas m;
        p.criaOrgaoInteiro(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        // Stored with trailing blanks: the path is trimmed, the folder name is not.
        Estado().BancoData.executa(
            QStringLiteral("UPDATE OrgaosCad SET Pasta_Dados = 'PMTESTE  '"));
        ReiniciaEstado();
        bool perguntou = false;
        Inicializacao::EscolhaOrgao e;
        // Both callbacks raise the same flag, since neither the wizard nor the list may be called
        // when there is just one body to open.
        e.assistente = [&] { perguntou = true; };
        e.listaOrgaos = [&] { perguntou = true; };
        QVERIFY(Inicializacao::AbreBancos(e));
        QVERIFY(!perguntou);
        QCOMPARE(Estado().CaminhoDados, QStringLiteral("/PMTESTE/"));
        QCOMPARE(Estado().PastaDados, QStringLiteral("PMTESTE  "));
        QCOMPARE(Estado().CodigoOrgao, QStringLiteral("P001"));
        QVERIFY(Estado().BancoOrgao.aberto());
        QVERIFY(Estado().BancoOrgao.existeTabela(QStringLiteral("AuxiliarBanco")));
        QVERIFY(m.caixas.isEmpty());
    }

    void semOrgaoAbreAssistenteEEncerra()
    {
        ProgramaTeste p;
        bool assistente = false;
        Inicializacao::EscolhaOrgao e;
        e.assistente = [&] { assistente = true; };
        // The program ends even though the wizard ran and returned: the start-up does not go on to
        // look for a body the wizard may have made. SemOrgaos is left set.
        QVERIFY_THROWS_EXCEPTION(ProgramaEncerrado, Inicializacao::AbreBancos(e));
        QVERIFY(assistente);
        QVERIFY(Estado().SemOrgaos);
    }

    void variosOrgaosPerguntaALista()
    {
        ProgramaTeste p;
        // Neither folder exists on disk, which does not matter here: no body is opened until one
        // has been chosen.
        Estado().BancoData.executa(QStringLiteral(
            "INSERT INTO OrgaosCad (Codigo_Lrf, Pasta_Dados) VALUES ('P001','A'), ('P002','B')"));
        bool lista = false;
        Inicializacao::EscolhaOrgao e;
        e.listaOrgaos = [&] { lista = true; };
        // Closed without a choice: the program ends with no message.
        MensagensGravadas m;
        QVERIFY_THROWS_EXCEPTION(ProgramaEncerrado, Inicializacao::AbreBancos(e));
        QVERIFY(lista);
        QVERIFY(m.caixas.isEmpty());
    }

    // A listed body whose database file is missing (its folder gone, or a
    // creation cut off before the copy) is not opened: the message names the
    // body and says what to do, the wizard runs when asked, and the program ends.
    // Nothing is made in the database's place.
    void bancoAusenteRecusadoSemCriar_data()
    {
        QTest::addColumn<bool>("pasta");
        QTest::addColumn<int>("resposta");
        // The answers travel as int, a type Qt Test columns take without registering the enum, and
        // are turned back into Resposta in the test.
        QTest::newRow("sem a pasta") << false << int(Resposta::Nao);
        QTest::newRow("pasta sem o banco, abre o assistente") << true << int(Resposta::Sim);
    }
    void bancoAusenteRecusadoSemCriar()
    {
        QFETCH(bool, pasta);
        QFETCH(int, resposta);
        ProgramaTeste p;
        p.criaOrgaoInteiro(QStringLiteral("P001"), QStringLiteral("PMNATAL"));
        // Taken while the body is still the current one, because the checks at the end need the
        // path after the state has been reset.
        const QString vivo = CaminhoBancoOrgao();
        fechaBancos();
        if (pasta)
            QVERIFY(QFile::remove(vivo));
        else
            QVERIFY(QDir(p.caminho(QStringLiteral("PMNATAL"))).removeRecursively());
        p.abreBancoData();
        ReiniciaEstado();
        // The reset comes between two openings of the data database, so the program folder is
        // given again before the second one.
        Estado().PastaPrograma = p.pasta();
        p.abreBancoData();
        MensagensGravadas m;
        // The answer has to be waiting before AbreBancos runs, as the question is asked inside
        // that call.
        m.responde(Resposta(resposta));
        InstalaEncerramento([](int c) { throw ProgramaEncerrado(c); });
        bool assistente = false;
        Inicializacao::EscolhaOrgao e;
        e.assistente = [&] {
            // Set ahead of the checks because a failing QVERIFY leaves only the lambda. The wizard
            // must start as if there were no body at all, with no data path still pointing at the
            // one that could not be opened.
            assistente = true;
            QVERIFY(Estado().SemOrgaos);
            QVERIFY(Estado().CaminhoDados.isEmpty());
        };
        QVERIFY_THROWS_EXCEPTION(ProgramaEncerrado, Inicializacao::AbreBancos(e));
        InstalaEncerramento({});
        QCOMPARE(assistente, resposta == int(Resposta::Sim));
        // Opening a missing path can create an empty database there, as bancoDeOutraCoisaRecusado
        // does on purpose. Such a file would make the body look present at the next start.
        QVERIFY(!QFile::exists(vivo));
        QVERIFY(!Estado().BancoOrgao.aberto());
        QCOMPARE(m.caixas.size(), 1);
        QCOMPARE(m.ultima().botoes, Botoes::SimNao);
        const QString texto = m.ultima().texto;
        QVERIFY2(texto.startsWith(QStringLiteral("O órgão Prefeitura Municipal de Natal não pode "
                                                 "ser aberto: o banco de dados do órgão não foi "
                                                 "encontrado")),
                 qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("Execute o assistente outra vez")),
                 qPrintable(texto));
        QVERIFY(texto.endsWith(QStringLiteral("Deseja abrir o assistente agora?")));
        // Called directly, with no question around it, the opening reports the missing file by
        // throwing, and it too must not create one.
        QVERIFY_THROWS_EXCEPTION(Erro, Inicializacao::AbreBancoOrgao());
        QVERIFY(!QFile::exists(vivo));
    }

    // Tables that are no body's, or a body's settings and periods without the rest
    // of its tables: the message names the body and says to move the folder away
    // first; nothing of it is opened.
    void bancoDeOutraCoisaRecusado_data()
    {
        QTest::addColumn<bool>("soConfiguracao");
        QTest::addColumn<QString>("texto");
        // QString() is contained in any text, so this row does not check the list of missing
        // tables. The next row checks how that list begins.
        QTest::newRow("outra coisa") << false << QString();
        QTest::newRow("só a configuração e os bimestres")
            << true << QStringLiteral("(tabGrupos, tabUsuarios, ");
    }
    void bancoDeOutraCoisaRecusado()
    {
        QFETCH(bool, soConfiguracao);
        QFETCH(QString, texto);
        ProgramaTeste p;
        p.criaOrgaoInteiro(QStringLiteral("P001"), QStringLiteral("PMNATAL"));
        const QString vivo = CaminhoBancoOrgao();
        fechaBancos();
        if (soConfiguracao) {
            DeixaSoConfiguracaoEBimestres(vivo);
        } else {
            QVERIFY(QFile::remove(vivo));
            // The path is free at this point, so abre makes a new database that opens well but
            // holds a single unrelated table.
            Banco::abre(vivo).executa(QStringLiteral("CREATE TABLE t (a INTEGER)"));
        }
        // Read while the database is closed and compared at the end: a refused file must stay byte
        // for byte the same, with no table added to complete it.
        const QByteArray antes = le(vivo);
        p.abreBancoData();
        MensagensGravadas m;
        m.responde(Resposta::Nao);
        InstalaEncerramento([](int c) { throw ProgramaEncerrado(c); });
        // The answer is Nao, so the wizard is not called and an empty EscolhaOrgao is enough.
        QVERIFY_THROWS_EXCEPTION(ProgramaEncerrado, Inicializacao::AbreBancos({}));
        InstalaEncerramento({});
        QCOMPARE(m.caixas.size(), 1);
        const QString caixa = m.ultima().texto;
        QVERIFY2(caixa.startsWith(QStringLiteral("O órgão Prefeitura Municipal de Natal não pode "
                                                 "ser aberto: faltam tabelas no banco de dados do "
                                                 "órgão")) &&
                     caixa.contains(texto) && caixa.contains(QStringLiteral("Mova a pasta")),
                 qPrintable(caixa));
        QVERIFY(!Estado().BancoOrgao.aberto());
        QCOMPARE(le(vivo), antes);
    }

    // A file that is no database keeps the opening's own error.
    void bancoQueNaoAbreMostraErro()
    {
        ProgramaTeste p;
        p.criaOrgaoInteiro();
        const QString vivo = CaminhoBancoOrgao();
        fechaBancos();
        escreve(vivo, QByteArray(8192, 'x'));
        p.abreBancoData();
        MensagensGravadas m;
        // Here AbreBancos returns false and does not end the program, unlike the missing or
        // incomplete database. No previous database lies apart, so there is nothing to offer and
        // the single box is the error.
        QVERIFY(!Inicializacao::AbreBancos({}));
        QCOMPARE(m.caixas.size(), 1);
        QVERIFY(
            m.ultima().texto.startsWith(QStringLiteral("Erro ao tentar Abrir Banco de Dados.\r")));
    }

    // What a replacement of the body database cut off is settled at the next
    // start: the previous database apart (VaduOri.mdb) comes back when the live
    // one is missing (asked) or does not open, and goes when the live one opens.
    void trocaInterrompida_data()
    {
        QTest::addColumn<QString>("vivo"); // "falta", "lixo" or "bom"
        QTest::addColumn<int>("resposta"); // to the question, when asked
        QTest::addColumn<bool>("abre");
        QTest::addColumn<bool>("anterior"); // the live file holds the previous one after
        QTest::addColumn<int>("caixas");
        // One box is the question alone. Refusing the recovery, as in the next row, brings a
        // second box because there is then no database to open. A live database that opens asks
        // nothing.
        QTest::newRow("sem o vivo, recupera") << "falta" << int(Resposta::Sim) << true << true << 1;
        QTest::newRow("sem o vivo, não recupera")
            << "falta" << int(Resposta::Nao) << false << false << 2;
        QTest::newRow("vivo danificado, recupera")
            << "lixo" << int(Resposta::Sim) << true << true << 1;
        QTest::newRow("vivo inteiro") << "bom" << int(Resposta::Sim) << true << false << 0;
    }
    void trocaInterrompida()
    {
        QFETCH(QString, vivo);
        QFETCH(int, resposta);
        QFETCH(bool, abre);
        QFETCH(bool, anterior);
        QFETCH(int, caixas);
        ProgramaTeste p;
        p.criaOrgaoInteiro();
        // The 209901 row marks the previous database. It is written before the copy, and the "bom"
        // case deletes it from the live file, so at the end a count of 1 means the previous
        // database is in place and 0 means the live one was kept.
        Estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, "
                           "Situacao) VALUES ('209901', 'ANTERIOR')"));
        const QString arquivo = CaminhoBancoOrgao();
        const QString guardado = Inicializacao::CaminhoBancoAnterior();
        fechaBancos();
        // Read after closing and before the files are changed, to show later that a refused
        // recovery left the copy untouched.
        const QByteArray bytesAnterior = le(arquivo);
        QVERIFY(QFile::copy(arquivo, guardado));
        if (vivo == QLatin1String("falta")) {
            QVERIFY(QFile::remove(arquivo));
        } else if (vivo == QLatin1String("lixo")) {
            escreve(arquivo, QByteArray(8192, 'x'));
        } else {
            Banco b = Banco::abre(arquivo);
            b.executa(
                QStringLiteral("DELETE FROM tabControleMovimento WHERE BimReferencia = '209901'"));
            b.fecha();
        }
        p.abreBancoData();
        MensagensGravadas m;
        m.responde(Resposta(resposta));
        QCOMPARE(Inicializacao::AbreBancos({}), abre);
        QCOMPARE(m.caixas.size(), caixas);
        if (vivo != QLatin1String("bom")) {
            QCOMPARE(m.caixas.first().icone, Icone::Pergunta);
            // The question names the file it would bring back, so the user can tell what is being
            // offered.
            QVERIFY(m.caixas.first().texto.contains(Inicializacao::NomeBancoAnterior));
        }
        if (!abre) {
            // Nothing was made in its place, and the previous one is still there.
            QVERIFY(!QFile::exists(arquivo));
            QCOMPARE(le(guardado), bytesAnterior);
            return;
        }
        // Gone in both outcomes: moved back under the live name, or dropped because the live
        // database opened.
        QVERIFY(!QFile::exists(guardado));
        // The damaged live file is not deleted to make room; it is kept beside the recovered one
        // under another name.
        if (vivo == QLatin1String("lixo"))
            QCOMPARE(le(arquivo + QStringLiteral(".danificado")), QByteArray(8192, 'x'));
        QCOMPARE(Estado()
                     .BancoOrgao
                     .escalar(QStringLiteral("SELECT count(*) FROM tabControleMovimento "
                                             "WHERE BimReferencia = '209901'"))
                     .toInt(),
                 anterior ? 1 : 0);
    }

    // A restored database that does not open once in place is taken back: the
    // previous one returns under the live name, open, and nothing stays apart.
    void trocaQueFalhaVolta()
    {
        ProgramaTeste p;
        p.criaOrgao();
        const QString arquivo = CaminhoBancoOrgao();
        const QString novo = arquivo + QStringLiteral(".novo");
        // Copied before the marker row is inserted, so the two databases differ: after the failed
        // replacement a count of 1 can come only from the old one, and 0 would mean the copy had
        // stayed.
        Estado().BancoOrgao.copiaCompactada(novo);
        Estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, "
                           "Situacao) VALUES ('209901', 'ANTES')"));
        Estado().BancoOrgao.fecha();
        const QByteArray antes = le(arquivo);
        // The bytes above had to be read with the database closed. It is opened again so that the
        // replacement starts from an open one, as in a running program.
        Inicializacao::AbreBancoOrgao();
        // The check runs on the new database once it is in place. Its exception still reaches the
        // caller after the old database has been put back, so the failure is not swallowed.
        QVERIFY_THROWS_EXCEPTION(Erro, Inicializacao::TrocaBancoOrgao(novo, [](const Banco&) {
                                     throw Erro(QStringLiteral("conferência recusada"));
                                 }));
        QVERIFY(Estado().BancoOrgao.aberto());
        QCOMPARE(Estado()
                     .BancoOrgao
                     .escalar(QStringLiteral("SELECT count(*) FROM tabControleMovimento "
                                             "WHERE BimReferencia = '209901'"))
                     .toInt(),
                 1);
        // Closed before its bytes are compared, just as it was when they were first read.
        Estado().BancoOrgao.fecha();
        QCOMPARE(le(arquivo), antes);
        QVERIFY(!QFile::exists(Inicializacao::CaminhoBancoAnterior()));
    }

    // The start-up takes a body folder from the bodies list by the same rule as
    // the list, the migration and the updater: a plain name inside the program folder.
    void pastaDoOrgaoForaDaRegra_data()
    {
        QTest::addColumn<QString>("pasta");
        // Each row has a real body database waiting at its target, so the refusal comes from the
        // rule on the folder and not from a missing file. "data" is a plain name inside the
        // program folder and is still refused, and so is a link whose name is plain but which
        // leads outside.
        QTest::newRow("acima") << "../fora_inicializacao";
        QTest::newRow("absoluta") << "FORA_ABSOLUTA";
        QTest::newRow("pasta do programa") << "data";
        QTest::newRow("ligação para fora") << "LIGACAO";
    }
    void pastaDoOrgaoForaDaRegra()
    {
        QFETCH(QString, pasta);
        ProgramaTeste p;
        QTemporaryDir fora;
        const QString copia = QDir(fora.path()).filePath(NomeBancoPadrao);
        QVERIFY(QFile::copy(CaminhosTeste::OrgaoCriado(), copia));
        QString registrada = pasta;
        if (pasta == QLatin1String("../fora_inicializacao")) {
            QVERIFY(QDir().mkpath(p.caminho(QStringLiteral("../fora_inicializacao"))));
            QVERIFY(QFile::copy(copia, p.caminho(QStringLiteral("../fora_inicializacao/")) +
                                           NomeBancoPadrao));
        } else if (pasta == QLatin1String("FORA_ABSOLUTA")) {
            // The absolute path is known only once the temporary folder exists, so the row carries
            // a word that is replaced here.
            registrada = fora.path();
        } else if (pasta == QLatin1String("LIGACAO")) {
            QVERIFY(QFile::link(fora.path(), p.caminho(pasta)));
        } else {
            // The template folder holds a database already.
            QVERIFY(QFile::exists(p.caminho(pasta + QLatin1Char('/')) + NomeBancoPadrao));
        }
        Estado().BancoData.executa(
            QStringLiteral("INSERT INTO OrgaosCad (Codigo_Lrf, Pasta_Dados) VALUES ('P001', ?)"),
            {registrada});
        MensagensGravadas m;
        // A folder outside the rule returns false with one message, and the wizard is not offered.
        QVERIFY(!Inicializacao::AbreBancos({}));
        QVERIFY(!Estado().BancoOrgao.aberto());
        QCOMPARE(m.caixas.size(), 1);
        QVERIFY2(m.ultima().texto.contains(QStringLiteral("não é válida")),
                 qPrintable(m.ultima().texto));
        // This folder lies beside the program folder, not in it, so it is removed by name.
        // QFile::copy does not overwrite, and a leftover would make the copy above fail at the
        // next run.
        if (pasta == QLatin1String("../fora_inicializacao"))
            QDir(p.caminho(QStringLiteral("../fora_inicializacao"))).removeRecursively();
    }

    void backupAtivo()
    {
        ProgramaTeste p;
        p.criaOrgao();
        const Banco& b = Estado().BancoOrgao;
        // The steps build on one another, starting from no row at all. Only a stored 0 turns the
        // backup off; a missing row, a NULL and a 1 all count as on.
        b.executa(QStringLiteral("DELETE FROM tabChave"));
        QVERIFY(Inicializacao::BackupAtivo(SessaoAtual().banco));
        b.executa(QStringLiteral(
            "INSERT INTO tabChave (Codigo_tabOrgaos, backup) VALUES ('P001', NULL)"));
        QVERIFY(Inicializacao::BackupAtivo(SessaoAtual().banco));
        b.executa(QStringLiteral("UPDATE tabChave SET backup = 0"));
        QVERIFY(!Inicializacao::BackupAtivo(SessaoAtual().banco));
        b.executa(QStringLiteral("UPDATE tabChave SET backup = 1"));
        QVERIFY(Inicializacao::BackupAtivo(SessaoAtual().banco));
    }

    void parametroWeb()
    {
        // The capital Ç is U+00C7, whose UTF-8 bytes are C3 87, hence %C3%87. The small ç in the
        // second case passes through unchanged, so this is not a general URL encoding.
        QCOMPARE(Inicializacao::ParametroOrgaoWeb(QStringLiteral("PMAÇU")),
                 QStringLiteral("PMA%C3%87U"));
        QCOMPARE(Inicializacao::ParametroOrgaoWeb(QStringLiteral("PMaçu")),
                 QStringLiteral("PMaçu"));
    }

    void atualizacaoWebEmOrdemComAviso()
    {
        ProgramaTeste p;
        p.criaOrgao(QStringLiteral("P001"), QStringLiteral("PMAÇU"));
        const Banco& b = Estado().BancoOrgao;
        b.executa(QStringLiteral("INSERT INTO Pessoa (idPessoa, Nome) VALUES (1, 'A')"));
        // Person 2 does not exist in Pessoa. The routine for 42 reads this table when it is called
        // and finds only 1, which shows that such rows are removed before it runs.
        b.executa(
            QStringLiteral("INSERT INTO tabAnexo42ResponsavelAPI (idPessoa) VALUES (1), (2)"));
        QStringList chamadas;
        Rotinas().SincronizaAnexo38 = [&](const Sessao&, const QString& o) {
            chamadas << "38:" + o;
            // An empty optional means success. One that holds a text, even an empty one, means
            // failure.
            return std::optional<QString>();
        };
        Rotinas().SincronizaAnexo42 = [&](const Sessao&, const QString& o) {
            chamadas << "42:" + o + ":" +
                            b.escalar(QStringLiteral("SELECT group_concat(idPessoa) FROM "
                                                     "tabAnexo42ResponsavelAPI"))
                                .toString();
            return std::optional<QString>(QString()); // a failure that says no more
        };
        Rotinas().SincronizaOpcionalidade = [&](const Sessao&, const QString& o) {
            chamadas << "op:" + o;
            return std::optional<QString>();
        };
        MensagensGravadas m;
        Estado().ErroAPI = true;
        Inicializacao::AtualizaDadosWeb(SessaoAtual());
        // The failure of 42 does not stop the third routine. The box comes once, and as the
        // failure carried no details it shows only the general sentence.
        QCOMPARE(chamadas, (QStringList{"38:PMA%C3%87U", "42:PMA%C3%87U:1", "op:PMA%C3%87U"}));
        QCOMPARE(m.caixas.size(), 1);
        QCOMPARE(m.ultima().texto,
                 QStringLiteral("Houve um erro de atualização dos dados através da API."));
        QCOMPARE(m.ultima().icone, Icone::Exclamacao);
        QCOMPARE(m.ultima().titulo, QStringLiteral("VADU"));
    }
};

VADU_TESTE_NUCLEO(TstInicializacao)
#include "tst_inicializacao.moc"
