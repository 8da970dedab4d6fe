/*
 * Checks backup and restore of a body's database, through the windows and through Backup's own
 * functions, on one live database that the tests share. The usual path is a copy of the live
 * database, changed and packed by backupAlterado or empacota, then restored, after which file
 * bytes, schema or rows are compared and the folder is searched for leftovers. initTestCase builds
 * the program folder once; init resets only the key and the bimesters, so other rows stay for the
 * next test unless a test removes them or puts the file back with voltaVivo. The file selector,
 * the step observer and the free space function are global hooks.
 */
#include "config/Periodos.h"
#include "platform/Arquivos.h"
#include "platform/Compactador.h"
#include "platform/ui/Janelas.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Estado.h"
#include "shell/Inicializacao.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "support/CaminhosTeste.h"
#include "support/ConteudoBanco.h"
#include "support/Executor.h"
#include "support/GzipDoSistema.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"
#include "tools/Backup.h"
#include "tools/ui/JanelasBackup.h"
#include "updater/AtualizaBancoOrgao.h"
#include "updater/BancoReferencia.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file; where it matters
// that a file is there, the tests check that separately.
QByteArray bytes(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Replaces the whole content. The file is closed on return, so the caller can open or pack it at
// once. A failed QVERIFY marks the test as failed but leaves only this function; the caller goes
// on.
void grava(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
}

} // namespace

// The tests share the program folder, the live database in it and the folder for backups. They run
// in the order of their slots, each after init.
class TstBackup : public QObject
{
    Q_OBJECT

    ProgramaTeste* m_p = nullptr;
    // Outside the program folder, so that backups and copies are not mistaken for leftovers when a
    // test lists the body's folder. It is deleted with the test object.
    QTemporaryDir m_fora;

    // The live database file; the folder it lies in is also where backup and restore put their
    // temporary files.
    QString vivo() const { return CaminhoBancoOrgao(); }

    // Every schema object, as stored, in name order.
    static QStringList esquema(const Banco& b)
    {
        // SQLite stores no text for the indexes it makes itself, so type, name and table are kept
        // beside the sql. Because the stored text is compared, a changed default, collation or
        // index condition shows up as well.
        QStringList r;
        for (Consulta c = b.consulta(QStringLiteral(
                 "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name"));
             !c.eof(); c.proximo())
            r << c.texto(0) + u'|' + c.texto(1) + u'|' + c.texto(2) + u'|' + c.texto(3);
        return r;
    }

    // The rows of a table, sorted: for comparing what two databases hold.
    static QStringList linhasOrdenadas(const Banco& b, const QString& tabela)
    {
        // A null is written as "<nulo>" so that it differs from an empty text: a row of 1 and null
        // gives "1|<nulo>". Repeated rows stay repeated, so the number of rows counts too. Columns
        // come in the table's order, so both databases need the same layout.
        QStringList r;
        for (Consulta c = b.consulta(QStringLiteral("SELECT * FROM ") + Identificador(tabela));
             !c.eof(); c.proximo()) {
            QStringList v;
            for (int i = 0; i < c.colunas(); ++i)
                v << (c.valor(i).isNull() ? QStringLiteral("<nulo>") : c.valor(i).toString());
            r << v.join(u'|');
        }
        r.sort();
        return r;
    }

    // What a body is for works on the live database: two new persons of one
    // name, a new commitment, the open bimester closed and the next opened,
    // and a backup; no row of the backup's own goes on the way.
    void funciona()
    {
        // Counts on the bimesters that init sets and the backup carries: 201601 closed and 201602
        // open. It leaves rows behind, so its callers put the old file back afterwards with
        // voltaVivo.
        const Banco& b = Estado().BancoOrgao;
        const qint64 pessoas =
            b.escalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toLongLong();
        // Two of the same name, because a unique index on Nome would let the first through and
        // refuse the second.
        for (int i = 0; i < 2; ++i)
            b.executa(QStringLiteral("INSERT INTO Pessoa (Nome) VALUES ('Pessoa nova')"));
        // Deletado and PessoaOrdenador were not given, so the count is 2 only if the schema filled
        // both with 0; a default of 1 would give 0.
        QCOMPARE(b.escalar(QStringLiteral("SELECT count(*) FROM Pessoa WHERE Nome = 'Pessoa nova' "
                                          "AND Deletado = 0 AND PessoaOrdenador = 0"))
                     .toInt(),
                 2);
        b.executa(QStringLiteral("INSERT INTO tabAnexo14Movimento (bimestre_referencia, "
                                 "nota_empenho, valor_empenho) VALUES ('201602', 'NE900', 100)"));
        // Closed before the next is opened, since only one bimester may be open. With 201601
        // closed already, closing 201602 makes the two closed ones counted below.
        Periodos::FechaPeriodo(b, Bimestre(2016, 2), QDate(2016, 4, 30));
        Periodos::AbrePeriodo(b, Bimestre(2016, 3), QDate(2016, 5, 2));
        QCOMPARE(b.escalar(QStringLiteral("SELECT count(*) FROM tabControleMovimento WHERE "
                                          "Situacao = 'FECHADO'"))
                     .toInt(),
                 2);
        // Counted again after the bimesters were written: a trigger on tabControleMovimento that
        // deletes persons would show here and nowhere earlier.
        QCOMPARE(b.escalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toLongLong(),
                 pessoas + 2);
        const QString pasta = fora(QStringLiteral("funciona"));
        QDir().mkpath(pasta);
        Backup::FazBackup(SessaoAtual().banco, QDir(pasta).filePath(Backup::NomeArquivoBackup));
    }

    // The database file packed as the backup `arquivo` of the folder `pasta`, outside the body.
    QString empacota(const QString& banco, const QString& pasta)
    {
        // The forged backups share one folder, so the archive of the case before is removed first
        // and cannot be taken for the new one.
        QDir().mkpath(fora(pasta));
        const QString arquivo = QDir(fora(pasta)).filePath(Backup::NomeArquivoBackup);
        QFile::remove(arquivo);
        Compactador::Compacta(banco, arquivo);
        return arquivo;
    }

    // The live database of this version comes back for the tests after a restore.
    void voltaVivo(const QByteArray& antes)
    {
        // The file may be overwritten only while no connection holds it, so the order is close,
        // write, open. `antes` has to be the bytes read before the restore.
        Estado().BancoOrgao.fecha();
        grava(vivo(), antes);
        Inicializacao::AbreBancoOrgao();
    }

    // The live body as the updater leaves it, as every installed body is: the
    // restore of its backup then gives it back row for row.
    void atualizaVivo()
    {
        // The updater works on the file by its path, so the connection is closed first. It
        // compares with a reference database made from the program folder, which is closed as well
        // before it is used.
        Estado().BancoOrgao.fecha();
        const QString referencia = fora(QStringLiteral("referencia.mdb"));
        CriaBancoReferencia(Estado().PastaPrograma, referencia).fecha();
        const ResultadoOrgao r = AtualizaBancoOrgao(vivo(), referencia, Estado().PastaPrograma);
        QVERIFY2(r.ok, qPrintable(r.erro));
        Inicializacao::AbreBancoOrgao();
    }
    // Only makes the path. Folders in the name are not created, so a caller that writes there
    // creates them first.
    QString fora(const QString& nome) const { return m_fora.filePath(nome); }

    // A packed copy of the live database after `altera` ran on the copy.
    QString backupAlterado(const QString& nome, const QString& altera)
    {
        // The live database is only read; `altera` runs on this copy. The copy stays in place
        // afterwards, and restauraPacotesDeAntesEDeAgora reads it again, so its name must not
        // change unnoticed.
        const QString copia = fora(QStringLiteral("copia.mdb"));
        QFile::remove(copia);
        Estado().BancoOrgao.copiaCompactada(copia);
        {
            // Closed before the packing below, so that the file holds everything the statement
            // wrote.
            Banco b = Banco::abre(copia);
            if (!altera.isEmpty()) b.executa(altera);
            b.fecha();
        }
        // The part of the name before the last slash is the folder: "falha/x.lrf" gives "falha". A
        // name without a slash gives an empty part, that is, the temporary folder itself.
        QDir().mkpath(fora(nome.section(QLatin1Char('/'), 0, -2)));
        Compactador::Compacta(copia, fora(nome));
        return fora(nome);
    }

    // Chooses `arquivo` in the restore window, answering its question.
    static void restauraPelaJanela(const QString& arquivo, MensagensGravadas& m, Resposta resposta)
    {
        // The answer is queued before the click because the question comes up inside it. A backup
        // refused before the question leaves the answer unused, so a test can ask for Sim and
        // still expect a single box. The selector refers to `arquivo`, so it serves only this
        // call.
        m.responde(resposta);
        InstalaSeletorBackup([&](QWidget*, DialogoBackup, const QString&, const QString&,
                                 const QString&) { return arquivo; });
        frmRestauracao janela;
        QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("cmdProcurar")),
                          Qt::LeftButton);
    }

private Q_SLOTS:
    // Runs once, before any test. The body has to exist before init can fill its tables, and the
    // updater then works on a database that already has its key row and bimesters.
    void initTestCase()
    {
        m_p = new ProgramaTeste;
        m_p->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        // The restore builds the new body database from the scripts.
        m_p->copiaScripts();
        // Called by hand: the test framework runs init before each test but not before this
        // function.
        init();
        atualizaVivo();
    }
    // The program folder lasts for the whole run, and with it the live database that the tests
    // hand on.
    void cleanupTestCase() { delete m_p; }

    // Brings the live database to the same key and bimesters before each test, whatever the last
    // one did or wherever it stopped.
    void init()
    {
        // A test that failed between closing and opening may have left no open database.
        if (!Estado().BancoOrgao.aberto()) Inicializacao::AbreBancoOrgao();
        const Banco& b = Estado().BancoOrgao;
        // Deleted and inserted again, so there is exactly one row: body P001, the program's
        // version and the exit question off. The refusal tests change one of these in their copy,
        // or the bimesters set below.
        b.executa(QStringLiteral("DELETE FROM tabChave"));
        b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, RevisaoAtual, backup) "
                                 "VALUES ('P001', ?, 0)"),
                  {VersaoPrograma()});
        b.executa(QStringLiteral("DELETE FROM tabControleMovimento"));
        b.executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, Situacao) "
                                 "VALUES ('201601', 'FECHADO'), ('201602', 'ABERTO')"));
        // The hooks of the last test refer to locals that no longer exist, so they are removed
        // before a window can call them.
        InstalaSeletorBackup({});
        Janelas::InstalaExibidorModal({});
    }

    // The whole way through both windows: a picture of the database, a backup, a loss of rows, a
    // restore, and the comparison with the picture. The person's name carries an apostrophe, an
    // accent and an ampersand, so that text has to survive as written.
    void backupRestauraLinhaALinha()
    {
        MensagensGravadas m;
        Estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO Pessoa (Nome) VALUES ('D''Ávila & Filhos')"));
        // The backup switches the exit question on before it copies.
        Estado().BancoOrgao.executa(QStringLiteral("UPDATE tabChave SET backup = 1"));
        // Taken after the flag was set. init left it at 0 and the backup packs it as 1, so an
        // earlier picture would differ from the restored database in that row.
        const QString retrato = fora(QStringLiteral("retrato.mdb"));
        QFile::remove(retrato);
        Estado().BancoOrgao.copiaCompactada(retrato);

        const QString destino = fora(QStringLiteral("copias/") + Backup::NomeArquivoBackup);
        QDir().mkpath(fora(QStringLiteral("copias")));
        // Gives the path only if the window asks for saving, with this title and the fixed file
        // name proposed. Otherwise it returns an empty path, the backup counts as cancelled, and
        // the message check fails.
        InstalaSeletorBackup([&](QWidget*, DialogoBackup tipo, const QString& titulo,
                                 const QString& inicial, const QString&) {
            return tipo == DialogoBackup::Salvar && titulo == QLatin1String("Local do Backup") &&
                           inicial.endsWith(Backup::NomeArquivoBackup)
                       ? destino
                       : QString();
        });
        frmBackup janela;
        QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("cmdLocal")),
                          Qt::LeftButton);
        QCOMPARE(m.textos(), QStringList{QStringLiteral("Backup Realizado com Sucesso!")});
        QVERIFY(janela.backupRealizado());
        QCOMPARE(janela.findChild<QLabel*>(QStringLiteral("lblStatus"))->text(),
                 QStringLiteral("Backup realizado com sucesso."));
        QVERIFY(QFile::exists(destino));
        // The backup is written under this name first and takes its own name at the end; nothing
        // of it may stay.
        QVERIFY(!QFile::exists(destino + QStringLiteral(".parcial")));
        QVERIFY(Compactador::Verifica(destino));

        // Changes after the backup go away with the restore.
        Estado().BancoOrgao.executa(QStringLiteral("DELETE FROM Pessoa"));
        // Emptied so that the two boxes counted below are the restore's own: the question and the
        // notice of success.
        m.limpa();
        InstalaSeletorBackup([&](QWidget*, DialogoBackup tipo, const QString& titulo,
                                 const QString&, const QString&) {
            return tipo == DialogoBackup::Abrir &&
                           titulo == QLatin1String("Procurando por Arquivo Compactado")
                       ? destino
                       : QString();
        });
        frmRestauracao restauracao;
        m.responde(Resposta::Sim);
        QTest::mouseClick(restauracao.findChild<QPushButton*>(QStringLiteral("cmdProcurar")),
                          Qt::LeftButton);
        QCOMPARE(m.textos().size(), 2);
        QCOMPARE(m.textos().last(), QStringLiteral("Banco de Dados restaurado com Sucesso !"));
        QVERIFY(Estado().BancoOrgao.aberto());
        // The previous database waits under this name during the exchange and is gone once the
        // restore has succeeded.
        QVERIFY(!QFile::exists(
            QDir(QFileInfo(vivo()).absolutePath()).filePath(QStringLiteral("VaduOri.mdb"))));
        Banco antes = Banco::abre(retrato);
        QStringList esperado = ConteudoBanco(antes);
        antes.fecha();
        QCOMPARE(ConteudoBanco(Estado().BancoOrgao), esperado);
    }

    // Paths that the save dialog may return, with the messages expected for each. An empty list
    // means that the window takes it as cancelled, without a word.
    void cancelaENomeErrado_data()
    {
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QStringList>("textos");
        const QStringList nome{
            QStringLiteral("Nome do Arquivo inválido.\rNão altere o nome do arquivo, "
                           "deixe-o como BackupVadu.lrf.")};
        QTest::newRow("cancelado") << QString() << QStringList();
        // The proposed name as it stands, without a folder, counts as cancelled although the name
        // itself is right.
        QTest::newRow("nome inicial") << QStringLiteral("BackupVadu.lrf") << QStringList();
        // The name is compared with regard to case, so this is refused in the same way as a
        // different name.
        QTest::newRow("outra caixa") << QStringLiteral("/tmp/backupvadu.lrf") << nome;
        QTest::newRow("outro nome") << QStringLiteral("/tmp/copia.lrf") << nome;
        // Five characters, fewer than the fourteen of the required name, so comparing the end of
        // the path must cope with a shorter text.
        QTest::newRow("curto") << QStringLiteral("a.lrf") << nome;
    }
    void cancelaENomeErrado()
    {
        QFETCH(QString, caminho);
        QFETCH(QStringList, textos);
        MensagensGravadas m;
        InstalaSeletorBackup([&](QWidget*, DialogoBackup, const QString&, const QString&,
                                 const QString&) { return caminho; });
        frmBackup janela;
        QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("cmdLocal")),
                          Qt::LeftButton);
        QCOMPARE(m.textos(), textos);
        QVERIFY(!janela.backupRealizado());
        // init set the flag to 0 and a backup switches it on before it copies; 0 here means that
        // no backup was begun.
        QCOMPARE(Estado().BancoOrgao.escalar(QStringLiteral("SELECT backup FROM tabChave")).toInt(),
                 0);
        QVERIFY(Estado().BancoOrgao.aberto());
    }

    // The folder of the destination does not exist, so the backup fails when it writes. The user
    // gets one critical box, the window's status says to try again, and the database stays open
    // for further work.
    void backupFalhaEDiz()
    {
        MensagensGravadas m;
        const QString destino = fora(QStringLiteral("nao/existe/") + Backup::NomeArquivoBackup);
        InstalaSeletorBackup([&](QWidget*, DialogoBackup, const QString&, const QString&,
                                 const QString&) { return destino; });
        frmBackup janela;
        QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("cmdLocal")),
                          Qt::LeftButton);
        QCOMPARE(m.caixas.size(), 1);
        QCOMPARE(m.ultima().icone, Icone::Critico);
        QVERIFY(m.ultima().texto.startsWith(
            QStringLiteral("Erro ao tentar fazer Backup do Banco de Dados.")));
        QVERIFY(!janela.backupRealizado());
        QCOMPARE(janela.findChild<QLabel*>(QStringLiteral("lblStatus"))->text(),
                 QStringLiteral("Problemas na Geração do Backup. Tente novamente."));
        QVERIFY(!QFile::exists(destino));
        QVERIFY(Estado().BancoOrgao.aberto());
    }

    // A backup whose Nth rename or delete fails, for every N: the earlier
    // backup stays as it was, or the new one is there whole; never neither.
    void backupFalhaEmCadaPasso()
    {
        // Holds a person that the live database does not have, so the earlier backup cannot be
        // equal to a new one, and the comparison of bytes tells which of the two is there.
        const QString destino =
            backupAlterado(QStringLiteral("falha/") + Backup::NomeArquivoBackup,
                           QStringLiteral("INSERT INTO Pessoa (Nome) VALUES ('Só no anterior')"));
        const QByteArray anterior = bytes(destino);
        // What a backup cut off before leaves, so that its deletes are steps too.
        const auto sobras = [&] {
            grava(QDir(QFileInfo(vivo()).absolutePath()).filePath(QStringLiteral("VaduBackup.tmp")),
                  "x");
            grava(destino + QStringLiteral(".parcial"), "x");
        };
        sobras();
        // The counting run writes to a file of its own, whose name begins with "contagem", so the
        // earlier backup is untouched. It gets a leftover too, so that deleting one is counted as
        // a step.
        grava(fora(QStringLiteral("falha/contagem")) + Backup::NomeArquivoBackup +
                  QStringLiteral(".parcial"),
              "x");
        int total = 0;
        // The observer is asked before each rename or delete, and a false makes that step fail.
        // This one only counts: the sum is above 0 from the first step on, so it lets each
        // through.
        Arquivos::InstalaObservadorPassos([&](const QString&) { return ++total > 0; });
        Backup::FazBackup(SessaoAtual().banco,
                          fora(QStringLiteral("falha/contagem")) + Backup::NomeArquivoBackup);
        Arquivos::InstalaObservadorPassos({});
        // Guards the loop below: with too few steps it would prove next to nothing.
        QVERIFY(total >= 4);
        int falhas = 0;
        for (int passo = 1; passo <= total; ++passo) {
            // Each round starts from the same files, so that step N is the same step as in the
            // round before.
            grava(destino, anterior);
            sobras();
            int n = 0;
            // Exactly one step fails. With passo = 3 the first two return true, the third false
            // and the later ones true again, so the clean-up after the failure can still work.
            Arquivos::InstalaObservadorPassos([&](const QString&) { return ++n != passo; });
            bool falhou = false;
            try {
                Backup::FazBackup(SessaoAtual().banco, destino);
            } catch (const Erro&) {
                falhou = true;
            }
            // Taken away before the checks, because it refers to n of this round.
            Arquivos::InstalaObservadorPassos({});
            QVERIFY(Estado().BancoOrgao.aberto());
            if (falhou) {
                ++falhas;
                // A failure must leave the earlier file byte for byte. Without a failure the file
                // has to be a new one and pass the archive check; no third outcome is accepted.
                QCOMPARE(bytes(destino), anterior);
            } else {
                QVERIFY(bytes(destino) != anterior);
                QVERIFY(Compactador::Verifica(destino));
            }
        }
        // Not each failed step has to spoil the backup, since a leftover that cannot be deleted
        // need not stop it, but at least three must.
        QVERIFY(falhas >= 3);
    }

    // A restore whose Nth rename or delete fails, for every N: the body's
    // database is open afterwards, the previous one after a failure, the
    // restored one after a success.
    void restauracaoFalhaEmCadaPasso()
    {
        // The extra person is the mark: it is in the live database after a successful restore and
        // absent as long as the previous database is in place.
        const QString arquivo =
            backupAlterado(QStringLiteral("falharestauracao/") + Backup::NomeArquivoBackup,
                           QStringLiteral("INSERT INTO Pessoa (Nome) VALUES ('Só no backup')"));
        // Calls the restore without its window. The last argument is the question put before the
        // exchange, answered here with yes.
        const auto restaura = [&] {
            return Backup::Restaura(SessaoAtual(), arquivo, {},
                                    [](const Backup::DadosBackup&) { return true; });
        };
        const auto noBackup = [] {
            return Estado()
                .BancoOrgao
                .escalar(QStringLiteral("SELECT count(*) FROM Pessoa WHERE Nome = 'Só no backup'"))
                .toInt();
        };
        int total = 0;
        Arquivos::InstalaObservadorPassos([&](const QString&) { return ++total > 0; });
        // The counting run succeeds, so the live database now holds the mark. limpa at the head of
        // the loop takes it out again.
        const Backup::Restauracao primeira = restaura();
        QVERIFY2(primeira.restaurado, qPrintable(primeira.motivo));
        Arquivos::InstalaObservadorPassos({});
        QVERIFY(total >= 3);
        int falhas = 0;
        const QDir dados(QFileInfo(vivo()).absolutePath());
        // What a failed delete left (the next start settles the copy apart).
        const auto limpa = [&] {
            // Both the mark and the files go, so that each round meets the same live database and
            // the same folder.
            Estado().BancoOrgao.executa(
                QStringLiteral("DELETE FROM Pessoa WHERE Nome = 'Só no backup'"));
            for (const QString& f :
                 dados.entryList({QStringLiteral("VaduOri*"), QStringLiteral("*.tmp")}))
                QFile::remove(dados.filePath(f));
        };
        for (int passo = 1; passo <= total; ++passo) {
            limpa();
            int n = 0;
            Arquivos::InstalaObservadorPassos([&](const QString&) { return ++n != passo; });
            bool falhou = false;
            try {
                // A failure arrives in two ways, as a result with restaurado false or as an
                // exception; both count the same.
                falhou = !restaura().restaurado;
            } catch (const Erro&) {
                falhou = true;
            }
            Arquivos::InstalaObservadorPassos({});
            // Whatever step failed, the user must be able to go on working, so an open database is
            // required first, and then the right one: 0 marks after a failure, 1 after a success.
            QVERIFY(Estado().BancoOrgao.aberto());
            QCOMPARE(noBackup(), falhou ? 0 : 1);
            if (falhou) ++falhas;
        }
        QVERIFY(falhas >= 2);
        // The last round may have succeeded; the mark must not reach the tests that follow.
        limpa();
    }

    // `caso` picks how the file is made and names its folder. `texto` is the beginning of the
    // message, because what follows it may carry details that differ.
    void restauracaoRecusada_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("texto");
        QTest::newRow("lixo") << "lixo"
                              << "A restauração não foi realizada (O arquivo de backup está "
                                 "danificado ou incompleto:";
        QTest::newRow("truncado") << "truncado"
                                  << "A restauração não foi realizada (O arquivo de backup está "
                                     "danificado ou incompleto:";
        QTest::newRow("nome errado") << "nome"
                                     << "Arquivo Inválido.";
        // A backup of the year before has a text of its own; one of the year after is refused with
        // the year in the general message.
        QTest::newRow("ano anterior") << "2015" << Backup::TextoAnoAnterior();
        QTest::newRow("ano seguinte") << "2017"
                                      << "A restauração não foi realizada (O backup é do ano 2017";
        QTest::newRow("outro orgao") << "orgao"
                                     << "A restauração não foi realizada (O backup é do órgão "
                                        "P999, e não do órgão atual P001!!)";
        QTest::newRow("outro programa")
            << "programa"
            << "A restauração não foi realizada (O arquivo não contém um banco de dados do VADU.)";
        QTest::newRow("nao e banco")
            << "texto"
            << "A restauração não foi realizada (O arquivo não contém um banco de dados do VADU.)";
    }
    void restauracaoRecusada()
    {
        // Each case breaks one thing only and leaves the rest in order, so that the message can be
        // traced to that one check.
        QFETCH(QString, caso);
        QFETCH(QString, texto);
        const QString nome = QStringLiteral("%1/").arg(caso) + Backup::NomeArquivoBackup;
        QString arquivo;
        if (caso == QLatin1String("lixo")) {
            QDir().mkpath(fora(caso));
            arquivo = fora(nome);
            // Not an archive at all: 5000 equal bytes under the right name.
            grava(arquivo, QByteArray(5000, 'x'));
        } else if (caso == QLatin1String("truncado")) {
            arquivo = backupAlterado(nome, {});
            const QByteArray b = bytes(arquivo);
            // The first two thirds of a good archive, 600 bytes of 900, for example. The beginning
            // is sound and the damage shows only while reading on.
            grava(arquivo, b.left(b.size() * 2 / 3));
        } else if (caso == QLatin1String("nome")) {
            arquivo = backupAlterado(nome, {});
            // The archive is good and only the case of its name changes, so the refusal can come
            // from nothing but the name.
            arquivo = fora(QStringLiteral("nome/backupvadu.lrf"));
            QFile::rename(fora(nome), arquivo);
        } else if (caso == QLatin1String("2015") || caso == QLatin1String("2017")) {
            // substr counts from 1, so the part from position 5 is the bimester: 201601 becomes
            // 201501 in the case 2015.
            arquivo =
                backupAlterado(nome, QStringLiteral("UPDATE tabControleMovimento SET BimReferencia "
                                                    "= '%1' || substr(BimReferencia, 5)")
                                         .arg(caso));
        } else if (caso == QLatin1String("orgao")) {
            arquivo = backupAlterado(
                nome, QStringLiteral("UPDATE tabChave SET Codigo_tabOrgaos = 'P999'"));
        } else if (caso == QLatin1String("programa")) {
            // A readable SQLite database, but without one of the tables by which it is recognised.
            arquivo = backupAlterado(nome, QStringLiteral("DROP TABLE tabControleMovimento"));
        } else {
            QDir().mkpath(fora(caso));
            const QString simples = fora(QStringLiteral("texto.txt"));
            // A sound archive whose content is plain text: the unpacking succeeds, and the check
            // of the content has to refuse it.
            grava(simples, QByteArray("isto não é um banco de dados\n").repeated(200));
            arquivo = fora(nome);
            Compactador::Compacta(simples, arquivo);
        }
        // Read before the window opens, so that any write to the live file, even one that changes
        // no row, is found by the comparison below.
        const QByteArray antes = bytes(vivo());
        MensagensGravadas m;
        InstalaSeletorBackup([&](QWidget*, DialogoBackup, const QString&, const QString&,
                                 const QString&) { return arquivo; });
        frmRestauracao janela;
        QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("cmdProcurar")),
                          Qt::LeftButton);
        // One box only: the refusal comes before the question, so the user is not asked about a
        // file that cannot be restored.
        QCOMPARE(m.caixas.size(), 1);
        QVERIFY2(m.ultima().texto.startsWith(texto), qPrintable(m.ultima().texto));
        QVERIFY(Estado().BancoOrgao.aberto());
        QCOMPARE(Estado()
                     .BancoOrgao.escalar(QStringLiteral("SELECT Codigo_tabOrgaos FROM tabChave"))
                     .toString(),
                 QStringLiteral("P001"));
        QCOMPARE(bytes(vivo()), antes);
        const QDir pasta(QFileInfo(vivo()).absolutePath());
        // Neither the unpacked copy nor the previous database set aside may remain after a
        // refusal.
        QVERIFY(!pasta.exists(QStringLiteral("VaduRestauracao.tmp")));
        QVERIFY(!pasta.exists(QStringLiteral("VaduOri.mdb")));
    }

    // Restore asks before anything is replaced, naming what the backup holds;
    // "Não" leaves the live database byte for byte.
    void restauracaoPerguntaAntes()
    {
        // The question shows the body's name from this table. The update changes nothing if the
        // body has no row there, so the count below decides whether one is inserted.
        Estado().BancoOrgao.executa(QStringLiteral(
            "UPDATE tabOrgaos SET Descricao = 'PREFEITURA DE TESTE' WHERE codigo = 'P001'"));
        if (Estado()
                .BancoOrgao
                .escalar(QStringLiteral("SELECT count(*) FROM tabOrgaos WHERE codigo = 'P001'"))
                .toInt() == 0)
            Estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabOrgaos (codigo, Descricao) "
                                                       "VALUES ('P001', 'PREFEITURA DE TESTE')"));
        const QString arquivo =
            backupAlterado(QStringLiteral("pergunta/") + Backup::NomeArquivoBackup, {});
        const QDateTime quando(QDate(2016, 3, 14), QTime(9, 26));
        {
            // The question shows the file's time as the moment of the backup. It is set after the
            // packing, which would otherwise give it the present time, and needs the file open;
            // the block closes it again.
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(quando, QFileDevice::FileModificationTime));
        }
        const QByteArray antes = bytes(vivo());
        MensagensGravadas m;
        restauraPelaJanela(arquivo, m, Resposta::Nao);
        QCOMPARE(m.caixas.size(), 1);
        const Caixa& c = m.caixas.first();
        QCOMPARE(c.icone, Icone::Pergunta);
        QCOMPARE(c.botoes, Botoes::SimNao);
        // The default button is Não, so that pressing Enter does not replace the database.
        QCOMPARE(c.padrao, Resposta::Nao);
        // The body comes from the key and its name, the year from the bimesters set by init, and
        // the date from the file time set above.
        for (const QString& parte :
             {QStringLiteral("P001 - PREFEITURA DE TESTE"), QStringLiteral("exercício 2016"),
              QStringLiteral("14/03/2016 09:26")})
            QVERIFY2(c.texto.contains(parte), qPrintable(c.texto));
        QVERIFY(Estado().BancoOrgao.aberto());
        QCOMPARE(bytes(vivo()), antes);
        QVERIFY(
            !QDir(QFileInfo(vivo()).absolutePath()).exists(QStringLiteral("VaduRestauracao.tmp")));
    }

    // Whatever a backup's schema says, the restore takes only its rows: each
    // crafted backup gives a body of this version's schema on which a new
    // person, a new commitment, a closed bimester and a backup all work, or a
    // refusal naming the table and the row, the live database byte for byte.
    void backupForjado_data()
    {
        // Statements for the copy, one to a line, or a word that backupForjado deals with itself:
        // SOMENTE3, TRUNCA, BITS, or INDICE in front of a statement.
        QTest::addColumn<QString>("altera");
        QTest::addColumn<QString>("recusa"); // empty: restored; "?": restored or refused
        // One above the persons there: every person there passes, every new one fails.
        const QString novas = QStringLiteral("(SELECT coalesce(max(idPessoa), 0) FROM Pessoa)");
        // With the counter at the largest 64-bit integer, AUTOINCREMENT has no number left to
        // give. A restore that copied the counter would make the first new person fail.
        QTest::newRow("contador no máximo")
            << "DELETE FROM sqlite_sequence WHERE name = 'Pessoa'\n"
               "INSERT INTO sqlite_sequence (name, seq) VALUES ('Pessoa', 9223372036854775807)"
            << "";
        // abs of the smallest 64-bit integer has no result in 64 bits, and SQLite raises an error.
        // With 7 as the highest person, number 7 takes the ELSE branch and number 8 fails on
        // insert.
        QTest::newRow("índice de nome antigo com expressão")
            << "INDICE CREATE INDEX Pessoa_idPessoa_tabAnexo26ContaBancaria ON Pessoa ((CASE "
               "WHEN idPessoa > %1 THEN abs(-9223372036854775807 - 1) ELSE 0 END))"
            << "";
        // The copy has one closed and one open bimester, so the index can be made. It would fail
        // later, when the second bimester is closed and FECHADO appears twice.
        QTest::newRow("índice único de nome antigo")
            << "CREATE UNIQUE INDEX Pessoa_idPessoa_tabAnexo26ContaBancaria ON "
               "tabControleMovimento (Situacao)"
            << "";
        QTest::newRow("sem as tabelas que esta versão acrescentou")
            << "DROP TABLE tabAnexo14_Retencoes\nDROP TABLE UGs_Permitidas"
            << "";
        // A backup lacking what every body database has would empty the body.
        QTest::newRow("só as três tabelas")
            << "SOMENTE3"
            << "(o backup não tem as tabelas tabGrupos, tabUsuarios, tabMenu, tabIndice, "
               "OpcionalidadeRREORGF, Pessoa, ";
        QTest::newRow("sem uma tabela")
            << "DROP TABLE Pessoa"
            << "(o backup não tem a tabela Pessoa, que todo banco de dados do VADU tem)";
        // The program keeps one bimester open, and reads every key as a bimester.
        QTest::newRow("dois bimestres abertos")
            << "UPDATE tabControleMovimento SET Situacao = 'ABERTO'"
            << "(O backup tem mais de um bimestre em aberto: 201601, 201602. Só um bimestre pode "
               "estar aberto)";
        QTest::newRow("bimestre que não é bimestre")
            << "INSERT INTO tabControleMovimento (BimReferencia, Situacao) VALUES ('2016x', "
               "'FECHADO')"
            << "(O backup tem o bimestre \"2016x\", que não é um bimestre da forma aaaabb)";
        // Each value as its column's type says: the tables are not STRICT.
        QTest::newRow("texto num inteiro")
            << "INSERT INTO Pessoa (idPessoa, Nome, Deletado) VALUES (900, 'X', 'sim')"
            << "a linha idPessoa = 900 da tabela Pessoa do backup tem na coluna Deletado o valor "
               "'sim', que não é um número inteiro)";
        // The row number is given in the insert, so that the message can be checked for naming
        // exactly this row, here 901.
        QTest::newRow("texto num valor")
            << "INSERT INTO tabAnexo14Movimento (idAnexo14Empenho, bimestre_referencia, "
               "valor_empenho) VALUES (901, '201602', '1.000,00')"
            << "a linha idAnexo14Empenho = 901 da tabela tabAnexo14Movimento do backup tem na "
               "coluna valor_empenho o valor '1.000,00', que não é um número inteiro)";
        // Bytes are quoted in the message as a hexadecimal literal, since they may not be readable
        // as text.
        QTest::newRow("bytes num valor")
            << "INSERT INTO tabAnexo14Movimento (idAnexo14Empenho, bimestre_referencia, "
               "valor_empenho) VALUES (902, '201602', X'00FF')"
            << "coluna valor_empenho o valor X'00FF', que não é um número inteiro)";
        QTest::newRow("bytes num texto")
            << "INSERT INTO Pessoa (idPessoa, Nome) VALUES (903, X'41FF')"
            << "a linha idPessoa = 903 da tabela Pessoa do backup tem na coluna Nome o valor "
               "X'41FF', que não é um texto)";
        // Six digits, as a bimester has, so only the check of the last two can refuse it.
        QTest::newRow("bimestre 99 num anexo")
            << "INSERT INTO tabAnexo14Movimento (idAnexo14Empenho, bimestre_referencia, "
               "valor_empenho) VALUES (904, '201699', 100)"
            << "a linha idAnexo14Empenho = 904 da tabela tabAnexo14Movimento do backup tem na "
               "coluna bimestre_referencia o valor '201699', que não é um bimestre da forma "
               "aaaabb)";
        QTest::newRow("bytes numa data")
            << "INSERT INTO tabAnexo14Movimento (idAnexo14Empenho, bimestre_referencia, "
               "data_empenho) VALUES (905, '201602', X'00FF')"
            << "a linha idAnexo14Empenho = 905 da tabela tabAnexo14Movimento do backup tem na "
               "coluna data_empenho o valor X'00FF', que não é uma data)";
        // A date text of another form is the body's own: the program reads the
        // day-first form, and the checks name a date of no form for the user to mend.
        QTest::newRow("data com o dia primeiro")
            << "INSERT INTO tabAnexo14Movimento (idAnexo14Empenho, bimestre_referencia, "
               "data_empenho) VALUES (905, '201602', '31/12/2016')"
            << "";
        QTest::newRow("data impossível")
            << "INSERT INTO tabAnexo14Movimento (idAnexo14Empenho, bimestre_referencia, "
               "data_empenho) VALUES (905, '201602', '31/02/2016')"
            << "";
        // The replaced view has the right name but gives no rows; it shows in the comparison of
        // the schemas, not in an error.
        QTest::newRow("consulta trocada")
            << "DROP VIEW viewAnexo01DespFuncMovimento\n"
               "CREATE VIEW viewAnexo01DespFuncMovimento AS SELECT * FROM tabDespFuncMovimento "
               "WHERE 0"
            << "";
        QTest::newRow("consulta a mais") << "CREATE VIEW viewEstranha AS SELECT 1"
                                         << "";
        // SQLite's table_info leaves generated columns out, so such a column can be missed when
        // the columns of the backup are listed.
        QTest::newRow("coluna gerada oculta")
            << "ALTER TABLE Pessoa ADD COLUMN Oculta INTEGER GENERATED ALWAYS AS (1) VIRTUAL"
            << "";
        // Nome can be read from this table but not written. That does no harm as long as the rows
        // go into a table of this version's schema, where it is an ordinary column.
        QTest::newRow("coluna gerada guardada")
            << "CREATE TABLE PessoaNova (idPessoa INTEGER PRIMARY KEY AUTOINCREMENT, "
               "numeroDocumentoIdentificador TEXT, idTipoDocumentoIdentificador INTEGER, NomeBase "
               "TEXT, Nome TEXT GENERATED ALWAYS AS (upper(NomeBase)) STORED, Deletado INTEGER, "
               "PessoaOrdenador INTEGER)\n"
               "INSERT INTO PessoaNova (idPessoa, NomeBase) SELECT idPessoa, Nome FROM Pessoa\n"
               "DROP TABLE Pessoa\nALTER TABLE PessoaNova RENAME TO Pessoa"
            << "";
        // The stored text loses its closing parenthesis and gets a condition in its place: with 7
        // as the highest person it ends in ", CHECK (idPessoa <= 7))". The persons there satisfy
        // it and a new one would not. writable_schema lets the text be changed without the table
        // being rebuilt.
        QTest::newRow("restrição que recusa as linhas novas")
            << "PRAGMA writable_schema = ON\n"
               "UPDATE sqlite_master SET sql = substr(sql, 1, length(sql) - 1) || "
               "printf(', CHECK (idPessoa <= %d))', " +
                   novas + ") WHERE type = 'table' AND name = 'Pessoa'"
            << "";
        // Harmless until a bimester is inserted; then it empties Pessoa. The last count in
        // funciona would find that.
        QTest::newRow("gatilho") << "CREATE TRIGGER limpa AFTER INSERT ON tabControleMovimento "
                                    "BEGIN DELETE FROM Pessoa; END"
                                 << "";
        // A person inserted without these columns would get 1 in place of 0 and drop out of the
        // count in funciona.
        QTest::newRow("valor padrão trocado")
            << "PRAGMA writable_schema = ON\n"
               "UPDATE sqlite_master SET sql = replace(sql, 'ON CONFLICT REPLACE DEFAULT 0', 'ON "
               "CONFLICT REPLACE DEFAULT 1') WHERE type = 'table' AND name = 'Pessoa'"
            << "";
        // The name of an index of this version with another meaning: a second person of the same
        // name would be refused.
        QTest::newRow("índice feito único")
            << "DROP INDEX idxPessoa_Nome\nCREATE UNIQUE INDEX idxPessoa_Nome ON Pessoa (Nome)"
            << "";
        // With WHERE 0 the index covers no row. Inserts still work, so only the comparison of the
        // schemas can find it.
        QTest::newRow("índice feito parcial")
            << "DROP INDEX idxPessoa_Nome\nCREATE INDEX idxPessoa_Nome ON Pessoa (Nome) WHERE 0"
            << "";
        QTest::newRow("tabela a mais") << "CREATE TABLE Estranha (x INTEGER)"
                                       << "";
        QTest::newRow("coluna a mais") << "ALTER TABLE Pessoa ADD COLUMN Estranha TEXT"
                                       << "";
        QTest::newRow("coluna a menos") << "ALTER TABLE Pessoa DROP COLUMN PessoaOrdenador"
                                        << "";
        QTest::newRow("coluna de outro tipo") << "PRAGMA writable_schema = ON\n"
                                                 "UPDATE sqlite_master SET sql = replace(sql, "
                                                 "'Nome TEXT COLLATE NOCASE', 'Nome BLOB') "
                                                 "WHERE type = 'table' AND name = 'Pessoa'"
                                              << "";
        // The journal mode is written in the file itself and would come along if the restore took
        // over the file; the test expects "delete" afterwards.
        QTest::newRow("cópia em WAL") << "PRAGMA journal_mode = WAL"
                                      << "";
        // CREATE TABLE AS carries no constraints over, so the copy accepts X1 twice. The table of
        // this version does not, and the message has to pass on the reason.
        QTest::newRow("linha repetida")
            << "CREATE TABLE u2 AS SELECT * FROM tabUsuarios\nDROP TABLE tabUsuarios\n"
               "ALTER TABLE u2 RENAME TO tabUsuarios\n"
               "INSERT INTO tabUsuarios (Codigo, Nome) VALUES ('X1', 'Um'), ('X1', 'Dois')"
            << "da tabela tabUsuarios do backup não é aceita pelo banco de dados do VADU: "
               "UNIQUE constraint failed: tabUsuarios.Codigo";
        // In the copy idPessoa is plain text and takes 'abc'. As an INTEGER PRIMARY KEY it accepts
        // only whole numbers, hence the mismatch when the row is inserted.
        QTest::newRow("número que não é número")
            << "CREATE TABLE p2 (idPessoa TEXT, Nome TEXT)\n"
               "INSERT INTO p2 VALUES ('abc', 'Texto no número')\nDROP TABLE Pessoa\n"
               "ALTER TABLE p2 RENAME TO Pessoa"
            << "a linha idPessoa = abc da tabela Pessoa do backup não é aceita pelo banco de "
               "dados do VADU: datatype mismatch";
        // The row itself could be stored, but after it no higher number exists for the next
        // person, so the restore refuses it.
        QTest::newRow("número no limite")
            << "INSERT INTO Pessoa (idPessoa, Nome) VALUES (9223372036854775807, 'Último')"
            << "a linha idPessoa = 9223372036854775807 da tabela Pessoa do backup tem um número "
               "grande demais";
        // Damage in the database and not in the archive. Whether it hits something that is read is
        // open, so both outcomes are allowed, each with its own checks.
        QTest::newRow("truncado") << "TRUNCA"
                                  << "?";
        QTest::newRow("bits trocados") << "BITS"
                                       << "?";
    }
    void backupForjado()
    {
        QFETCH(QString, altera);
        QFETCH(QString, recusa);
        const QString copia = fora(QStringLiteral("forjado.mdb"));
        QFile::remove(copia);
        Estado().BancoOrgao.copiaCompactada(copia);
        if (altera == QLatin1String("TRUNCA") || altera == QLatin1String("BITS")) {
            QByteArray b = bytes(copia);
            if (altera == QLatin1String("TRUNCA")) {
                b.truncate(b.size() / 2);
            } else {
                // Starts a third into the file and changes one byte at each seventh of its size:
                // with 21000 bytes these are 7000, 10000, 13000, 16000 and 19000. The exclusive or
                // with a value other than 0 makes sure that each of them differs. The packing
                // comes afterwards, so the archive itself is sound.
                for (qsizetype i = b.size() / 3; i < b.size(); i += b.size() / 7)
                    b[i] = char(b[i] ^ 0x5A);
            }
            grava(copia, b);
        } else {
            Banco b = Banco::abre(copia);
            if (altera == QLatin1String("SOMENTE3")) {
                // Leaves only the tables by which a database is recognised. SQLite refuses to drop
                // its own sqlite_ tables, so they are passed over.
                for (const QString& t : b.tabelas())
                    if (!t.startsWith(QLatin1String("sqlite_")) &&
                        !QStringList{"tabChave", "tabControleMovimento", "tabOrgaos"}.contains(t))
                        b.executa(QStringLiteral("DROP TABLE ") + Identificador(t));
                for (const QString& v : b.visoes())
                    b.executa(QStringLiteral("DROP VIEW ") + Identificador(v));
            } else if (altera.startsWith(QLatin1String("INDICE "))) {
                // Cuts off "INDICE ", seven characters, and puts the highest person number in for
                // %1, which is known only once the copy is open.
                b.executa(altera.mid(7).arg(
                    b.escalar(QStringLiteral("SELECT coalesce(max(idPessoa), 0) FROM Pessoa"))
                        .toLongLong()));
            } else {
                // Split at line breaks and not at semicolons, because a trigger has semicolons
                // inside; so a statement must stay on one line.
                for (const QString& comando : altera.split(QLatin1Char('\n')))
                    b.executa(comando);
            }
            b.fecha();
        }
        const QString arquivo = empacota(copia, QStringLiteral("forjado"));
        // Taken after the copy was made and before the restore, for both uses: to prove that a
        // refusal changed nothing and to put the file back after a success.
        const QByteArray antes = bytes(vivo());
        const QStringList esquemaAntes = esquema(Estado().BancoOrgao);
        MensagensGravadas m;
        restauraPelaJanela(arquivo, m, Resposta::Sim);
        QVERIFY(Estado().BancoOrgao.aberto());
        const QDir dados(QFileInfo(vivo()).absolutePath());
        // Holds for both outcomes: no temporary file, no previous database set aside and no WAL
        // files beside the live one.
        QVERIFY2(dados
                     .entryList({QStringLiteral("*.tmp*"), QStringLiteral("VaduOri*"),
                                 QStringLiteral("*-wal"), QStringLiteral("*-shm")})
                     .isEmpty(),
                 qPrintable(dados.entryList().join(QLatin1Char(' '))));
        // The last box tells which way it went; the cases marked "?" need it to choose the right
        // checks.
        const bool restaurado =
            m.textos().last() == QLatin1String("Banco de Dados restaurado com Sucesso !");
        if (recusa.isEmpty() || (recusa == QLatin1String("?") && restaurado)) {
            QVERIFY2(restaurado, qPrintable(m.textos().join(QLatin1Char('\n'))));
            // This version's schema, whatever the backup's was.
            QCOMPARE(esquema(Estado().BancoOrgao), esquemaAntes);
            QCOMPARE(Estado().BancoOrgao.escalar(QStringLiteral("PRAGMA journal_mode")).toString(),
                     QStringLiteral("delete"));
            // Only now, since it adds rows; then the old file comes back, so that the next case is
            // built from the same database. The checks below the return are for refusals alone.
            funciona();
            voltaVivo(antes);
            return;
        }
        // A single box means that the refusal came before the question, with the queued Sim
        // unused.
        QCOMPARE(m.caixas.size(), 1);
        QVERIFY2(m.ultima().texto.startsWith(QStringLiteral("A restauração não foi realizada (")),
                 qPrintable(m.ultima().texto));
        if (recusa != QLatin1String("?"))
            QVERIFY2(m.ultima().texto.contains(recusa), qPrintable(m.ultima().texto));
        QCOMPARE(bytes(vivo()), antes);
    }

    // A backup of an earlier version's body, with its rows, comes back as the
    // updater leaves that body: this version's schema, the user rows carried
    // over (the account's person, the payments' retentions by code, the codes
    // with their zeros), the reference lists of this version, the stamp of
    // this version.
    void restauraVersaoAnterior()
    {
        const QString antigo = fora(QStringLiteral("anterior.mdb"));
        QFile::remove(antigo);
        QVERIFY(QFile::copy(CaminhosTeste::OrgaoCriado(), antigo));
        // QFile::copy takes the permissions along, so a source that is read-only would give a copy
        // that cannot be changed.
        QFile::setPermissions(antigo, QFile::ReadOwner | QFile::WriteOwner);
        {
            Banco b = Banco::abre(antigo);
            // An older revision, so that the stamp checked after the restore cannot be the
            // backup's own.
            b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, RevisaoAtual, "
                                     "backup) VALUES ('P001', '1.40.0', 1)"));
            b.executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, Situacao) "
                                     "VALUES ('201601', 'FECHADO'), ('201602', 'ABERTO')"));
            QFile f(CaminhosTeste::Fonte(QStringLiteral("tests/updater/esquema_anterior.sql")));
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The script is run line by line, so each statement has to fit on one line; blank
            // lines and those beginning with "--" are passed over.
            for (const QByteArray& l : f.readAll().split('\n')) {
                const QString linha = QString::fromUtf8(l).trimmed();
                if (!linha.isEmpty() && !linha.startsWith(QLatin1String("--"))) b.executa(linha);
            }
            b.fecha();
        }
        // What the updater makes of the same body.
        const QString esperado = fora(QStringLiteral("anterior-atualizado.mdb"));
        QFile::remove(esperado);
        // Copied after the last change, so the restored body and the expected one come from the
        // same rows. This copy goes through the updater alone, the other through backup and
        // restore.
        QVERIFY(QFile::copy(antigo, esperado));
        {
            const QString referencia = fora(QStringLiteral("referencia.mdb"));
            CriaBancoReferencia(Estado().PastaPrograma, referencia).fecha();
            const ResultadoOrgao r =
                AtualizaBancoOrgao(esperado, referencia, Estado().PastaPrograma);
            QVERIFY2(r.ok, qPrintable(r.erro));
        }
        const QString arquivo = empacota(antigo, QStringLiteral("anterior"));
        const QByteArray antes = bytes(vivo());
        const QStringList esquemaAntes = esquema(Estado().BancoOrgao);
        MensagensGravadas m;
        restauraPelaJanela(arquivo, m, Resposta::Sim);
        QCOMPARE(m.textos().last(), QStringLiteral("Banco de Dados restaurado com Sucesso !"));
        const Banco& restaurado = Estado().BancoOrgao;
        QCOMPARE(esquema(restaurado), esquemaAntes);
        QCOMPARE(restaurado.escalar(QStringLiteral("SELECT RevisaoAtual FROM tabChave")).toString(),
                 VersaoPrograma());
        {
            Banco e = Banco::abre(esperado);
            // The restored database was stamped with this version; the same is set here, so that
            // tabChave can be compared like the other tables.
            e.executa(QStringLiteral("UPDATE tabChave SET RevisaoAtual = ?"), {VersaoPrograma()});
            for (const QString& t : restaurado.tabelas()) {
                // SQLite's own tables are left out; the counters in sqlite_sequence are checked on
                // one example further down.
                if (t.startsWith(QLatin1String("sqlite_"))) continue;
                QVERIFY2(linhasOrdenadas(restaurado, t) == linhasOrdenadas(e, t), qPrintable(t));
            }
            e.fecha();
        }
        // The payments in the order of their numbers, each with the code of its retention looked
        // up by id. The zeros in front show that the codes stayed text: as numbers, 026 would read
        // 26.
        QCOMPARE(restaurado
                     .escalar(QStringLiteral("SELECT group_concat(r.codigo) FROM (SELECT * FROM "
                                             "tabAnexo14_Pagamento ORDER BY idAnexo14Pagamento) p "
                                             "JOIN tabAnexo14_Retencoes r ON r.idRetencoes = "
                                             "p.retencao_idRetencao"))
                     .toString(),
                 QStringLiteral("026,026,030,002,028"));
        QCOMPARE(restaurado
                     .escalar(QStringLiteral("SELECT idAnexo26ContaBancaria || '/' || "
                                             "Pessoa_idPessoa FROM tabAnexo26ContaResponsavel"))
                     .toString(),
                 QStringLiteral("1/2"));
        QCOMPARE(restaurado.escalar(QStringLiteral("SELECT count(*) FROM UGs_Permitidas")).toInt(),
                 199);
        // The counters follow the rows.
        QCOMPARE(restaurado
                     .escalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = "
                                             "'ClassificacaoProgramaticaPrograma'"))
                     .toInt(),
                 3);
        // Comes after the comparisons, because it writes to the restored database.
        funciona();
        voltaVivo(antes);
    }

    // Unpacking stops at the space free: a backup bigger than the disk takes
    // is refused with "disco cheio" before the disk fills, the live database as it was.
    void discoCheio()
    {
        const QString arquivo =
            backupAlterado(QStringLiteral("cheio/") + Backup::NomeArquivoBackup, {});
        const QByteArray antes = bytes(vivo());
        // Pretends that 17 MiB are free, 17 times 1048576 or 17825792 bytes, whatever the disk
        // really has. The function in place before is returned and kept.
        const auto anterior =
            Compactador::InstalaEspacoLivre([](const QString&) { return qint64(17) << 20; });
        MensagensGravadas m;
        restauraPelaJanela(arquivo, m, Resposta::Sim);
        // Put back before the first check, because a failed check leaves the test at once and
        // later tests would otherwise run with the false figure.
        Compactador::InstalaEspacoLivre(anterior);
        QCOMPARE(m.caixas.size(), 1);
        QVERIFY2(m.ultima().texto.startsWith(
                     QStringLiteral("A restauração não foi realizada (disco cheio")),
                 qPrintable(m.ultima().texto));
        QCOMPARE(bytes(vivo()), antes);
        const QDir dados(QFileInfo(vivo()).absolutePath());
        // The part already unpacked has to go as well, or it would take up the little space left.
        QVERIFY(dados.entryList({QStringLiteral("VaduRestauracao*")}).isEmpty());
    }

    // The backup window names its file one way and has a way out.
    void janelaDeBackup()
    {
        frmBackup janela;
        QStringList textos;
        // The texts of the labels are joined, so the checks do not depend on which label carries
        // which sentence.
        for (const QLabel* l : janela.findChildren<QLabel*>())
            textos << l->text();
        const QString todos = textos.join(QLatin1Char('\n'));
        QVERIFY2(todos.contains(Backup::NomeArquivoBackup), qPrintable(todos));
        QVERIFY2(!todos.contains(QStringLiteral("(Vadu.lrf)")) &&
                     !todos.contains(QStringLiteral("BackupVADU")),
                 qPrintable(todos));
        // The example folder is one of this machine, in its form.
        QVERIFY2(todos.contains(QStringLiteral(") ex: ") +
                                QDir::toNativeSeparators(QDir::homePath() + "/")),
                 qPrintable(todos));
        auto* fechar = janela.findChild<QPushButton*>(QStringLiteral("cmdFechar"));
        QVERIFY(fechar);
        QCOMPARE(fechar->text(), QStringLiteral("&Fechar"));
        janela.show();
        // The click below goes to a shown window, so the test waits until the window system has
        // really shown it.
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QTest::mouseClick(fechar, Qt::LeftButton);
        QVERIFY(!janela.isVisible());
        QVERIFY(!janela.backupRealizado());
    }

    // The four combinations of box and button. fMark follows the button alone and the flag the box
    // alone: 0 when it is ticked, even if the answer is no.
    void perguntaDeSaida_data()
    {
        QTest::addColumn<bool>("marcada");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("fMark");
        QTest::addColumn<int>("flag");
        QTest::newRow("sim") << false << "cmdSim" << true << 1;
        QTest::newRow("nao") << false << "cmdNao" << false << 1;
        QTest::newRow("marcada sim") << true << "cmdSim" << true << 0;
        QTest::newRow("marcada nao") << true << "cmdNao" << false << 0;
    }
    void perguntaDeSaida()
    {
        QFETCH(bool, marcada);
        QFETCH(QString, botao);
        QFETCH(bool, fMark);
        QFETCH(int, flag);
        // init set the flag to 0. Without this, a 0 at the end would not prove that the tick box
        // had written it.
        Estado().BancoOrgao.executa(QStringLiteral("UPDATE tabChave SET backup = 1"));
        frmDlgBackup d;
        QCOMPARE(d.windowTitle(), QStringLiteral("VADU"));
        QCOMPARE(
            d.findChild<QLabel*>(QStringLiteral("lblQuestion"))->text(),
            QStringLiteral("É recomendável, fazer periodicamente cópias de segurança dos Dados "
                           "do VADU.\nDeseja fazer uma Cópia de Segurança agora?"));
        auto* chk = d.findChild<QCheckBox*>(QStringLiteral("chkBackup"));
        QCOMPARE(chk->text(), QStringLiteral("Não fazer esta pergunta novamente."));
        chk->setChecked(marcada);
        QTest::mouseClick(d.findChild<QPushButton*>(botao), Qt::LeftButton);
        // The dialog hands its answer on as a Qt property under this name, so that is where it is
        // read.
        QCOMPARE(d.property("fMark").toBool(), fMark);
        QCOMPARE(Estado().BancoOrgao.escalar(QStringLiteral("SELECT backup FROM tabChave")).toInt(),
                 flag);
    }

    // A backup packed in one pass, as before the packing ran on every core
    // (here by the system's gzip), and one packed in blocks both restore, row
    // for row.
    void restauraPacotesDeAntesEDeAgora_data()
    {
        QTest::addColumn<bool>("umaPassada");
        QTest::newRow("uma passada") << true;
        QTest::newRow("em blocos") << false;
    }
    void restauraPacotesDeAntesEDeAgora()
    {
        QFETCH(bool, umaPassada);
        if (umaPassada && !GzipDoSistema::Existe()) QSKIP("gzip is not installed");
        // Persons enough for the copy to span several blocks.
        const QString arquivo = backupAlterado(
            QStringLiteral("pacote%1/").arg(int(umaPassada)) + Backup::NomeArquivoBackup,
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 30000) INSERT INTO Pessoa (Nome) "
                           "SELECT 'Só no pacote ' || i || ' ' || hex(randomblob(40)) FROM n"));
        const QString copia = fora(QStringLiteral("copia.mdb"));
        // backupAlterado left its copy in place. It has to be larger than two blocks, or the case
        // "em blocos" would not test the joining of blocks.
        QVERIFY(QFileInfo(copia).size() > 2 * Compactador::TamanhoBloco);
        // Replaces the archive just made by one that gzip packs from the same copy, so both cases
        // must give the same rows.
        if (umaPassada) QVERIFY(GzipDoSistema::Compacta(copia, arquivo));
        Banco b = Banco::abre(copia);
        const QStringList esperado = ConteudoBanco(b);
        b.fecha();
        const Backup::Restauracao r = Backup::Restaura(
            SessaoAtual(), arquivo, {}, [](const Backup::DadosBackup&) { return true; });
        QVERIFY2(r.restaurado, qPrintable(r.motivo));
        QCOMPARE(ConteudoBanco(Estado().BancoOrgao), esperado);
        // The restore brought the 30000 persons into the live database; they are removed so that
        // later tests do not carry them along.
        Estado().BancoOrgao.executa(
            QStringLiteral("DELETE FROM Pessoa WHERE Nome LIKE 'Só no pacote %'"));
    }
};

VADU_TESTE_JANELAS(TstBackup)
#include "tst_backup.moc"
