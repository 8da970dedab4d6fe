// Backup from the utilities menu and at exit, each restored row for row.
#include "app/ui/frmMenu.h"
#include "platform/ui/Janelas.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Estado.h"
#include "shell/Inicializacao.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/ConteudoBanco.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"
#include "tools/Backup.h"
#include "tools/ui/JanelasBackup.h"
#include "updater/AtualizaBancoOrgao.h"
#include "updater/BancoReferencia.h"

#include <QDialog>
#include <QDir>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A missing button stops the whole run with qFatal: a QVERIFY here would return from this helper
// alone and let the dialog action that called it go on.
void clica(QDialog& d, const char* nome)
{
    auto* b = d.findChild<QPushButton*>(QString::fromLatin1(nome));
    if (!b) qFatal("botão %s não encontrado", nome);
    b->click();
}

} // namespace

// Drives backup and restore through the real menu window. Modal dialogs are not run: the hook
// installed by init() records each one's name and hands it to the action that the test registered
// for it. The program folder and body database last for the whole class, while the menu, the hooks
// and the backup file are renewed around each test.
class TstSaidaBackup : public QObject
{
    Q_OBJECT
    ProgramaTeste* m_p = nullptr;
    frmMenu* m_menu = nullptr;
    QTemporaryDir m_fora;
    // Object names of the modal dialogs in the order they were requested.
    QStringList m_abertas;
    // Actions by dialog object name; the returned value stands for the dialog's result.
    QMap<QString, std::function<int(QDialog&)>> m_acoes;

    // One path serves for saving and for restoring, so a restore reads what the same test has just
    // backed up.
    QString destino() const { return m_fora.filePath(Backup::NomeArquivoBackup); }

    // Restores destino() through the menu and compares the whole database with the given content.
    // A backup must already be there and m_menu must be alive. The database should differ from the
    // backup beforehand, otherwise a restore that does nothing would pass.
    void restauraEConfere(const QStringList& esperado)
    {
        // A recorder of its own, so the two boxes counted below are those of the restore and not
        // the ones the calling test has recorded.
        MensagensGravadas m;
        InstalaSeletorBackup([this](QWidget*, DialogoBackup, const QString&, const QString&,
                                    const QString&) { return destino(); });
        m_acoes[QStringLiteral("frmRestauracao")] = [](QDialog& d) {
            clica(d, "cmdProcurar");
            return d.result();
        };
        // The answer is queued before the menu item is chosen, because the question comes up
        // inside escolhe().
        m.responde(Resposta::Sim);
        m_menu->escolhe(QStringLiteral("T"), 3);
        QCOMPARE(m.textos().size(), 2);
        QCOMPARE(m.caixas.first().icone, Icone::Pergunta);
        QCOMPARE(m.textos().last(), QStringLiteral("Banco de Dados restaurado com Sucesso !"));
        QCOMPARE(ConteudoBanco(Estado().BancoOrgao), esperado);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_p = new ProgramaTeste;
        m_p->criaOrgao();
        m_p->copiaScripts();
        RegistraJanelasBackup();
        // The login window's factory gives null, so no login appears; init() sets the logged-in
        // user itself.
        RegistraJanela(QStringLiteral("Identify"), [](QWidget*) -> QWidget* { return nullptr; });
        // The body as the updater leaves it, as every installed body is: a
        // restore, which upgrades what it brings back, then gives it back row for row.
        init();
        // The upgrade works on the file by its path, so the program's own connection is closed
        // first and reopened once the upgrade has succeeded.
        Estado().BancoOrgao.fecha();
        const QString referencia = m_fora.filePath(QStringLiteral("referencia.mdb"));
        // Only the file is wanted, so the reference database is closed as soon as it is made.
        CriaBancoReferencia(Estado().PastaPrograma, referencia).fecha();
        const ResultadoOrgao r =
            AtualizaBancoOrgao(CaminhoBancoOrgao(), referencia, Estado().PastaPrograma);
        QVERIFY2(r.ok, qPrintable(r.erro));
        Inicializacao::AbreBancoOrgao();
    }
    void cleanupTestCase() { delete m_p; }

    void init()
    {
        // A test may leave the database closed, as an exit does.
        if (!Estado().BancoOrgao.aberto()) Inicializacao::AbreBancoOrgao();
        const Banco& b = Estado().BancoOrgao;
        // Both tables are emptied and given one known row, since earlier tests and restores write
        // to the same database.
        b.executa(QStringLiteral("DELETE FROM tabChave"));
        b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, RevisaoAtual, backup) "
                                 "VALUES ('P001', ?, NULL)"),
                  {VersaoPrograma()});
        b.executa(QStringLiteral("DELETE FROM tabControleMovimento"));
        b.executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, Situacao) "
                                 "VALUES ('201601', 'ABERTO')"));
        // The session of the body the start-up opened, its user logged in.
        Sessao sessao = SessaoAtual();
        sessao.usuario = QStringLiteral("FULANO");
        // The changed copy has to be put back as the current session, and that happens before the
        // menu is built.
        FixaSessao(sessao);
        m_abertas.clear();
        m_acoes.clear();
        // A dialog with no registered action counts as rejected, as if the user had closed it. The
        // lambda captures this, so cleanup() takes it out again.
        Janelas::InstalaExibidorModal([this](QDialog& d) {
            m_abertas << d.objectName();
            const auto acao = m_acoes.value(d.objectName());
            return acao ? acao(d) : int(QDialog::Rejected);
        });
        InstalaSeletorBackup([this](QWidget*, DialogoBackup, const QString&, const QString&,
                                    const QString&) { return destino(); });
        m_menu = new frmMenu;
        m_menu->show();
        // Delivers the events that show() has queued before the test uses the menu.
        QCoreApplication::processEvents();
    }
    void cleanup()
    {
        delete m_menu;
        m_menu = nullptr;
        Janelas::InstalaExibidorModal({});
        InstalaSeletorBackup({});
        // Without this, a backup from an earlier test would still be there when
        // saidaSemBackupContinua checks that no file exists.
        QFile::remove(destino());
    }

    void backupDoMenu()
    {
        MensagensGravadas m;
        m_acoes[QStringLiteral("frmBackup")] = [](QDialog& d) {
            // The "fechar" property tells the backup window whether the program ends afterwards;
            // it must be false when the window comes from the menu.
            if (d.property("fechar").toBool()) qFatal("o menu não encerra o programa");
            clica(d, "cmdLocal");
            return d.result();
        };
        m_menu->escolhe(QStringLiteral("T"), 2);
        QCOMPARE(m_abertas, QStringList{QStringLiteral("frmBackup")});
        QCOMPARE(m.textos(), QStringList{QStringLiteral("Backup Realizado com Sucesso!")});
        QVERIFY(m_menu->isVisible());
        QVERIFY(Estado().BancoOrgao.aberto());
        // Taken after the backup, so it includes whatever the backup itself wrote to the database.
        const QStringList esperado = ConteudoBanco(Estado().BancoOrgao);
        // Contains compares a whole line: the table name and 21 fields, namely P001, a null, the
        // version, nine nulls, a 1 and eight nulls. It also proves that the snapshot is not empty,
        // which would make the later comparison worthless.
        QVERIFY(esperado.contains(QStringLiteral("tabChave|P001|<nulo>|") + VersaoPrograma() +
                                  QStringLiteral("|<nulo>").repeated(9) + QStringLiteral("|1") +
                                  QStringLiteral("|<nulo>").repeated(8)));

        // Adds a person and replaces the 201601 movement by 201603, so the restore has both a row
        // to remove and one to bring back.
        Estado().BancoOrgao.executa(QStringLiteral("INSERT INTO Pessoa (Nome) VALUES ('Depois')"));
        Estado().BancoOrgao.executa(QStringLiteral("DELETE FROM tabControleMovimento"));
        Estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia) VALUES ('201603')"));
        restauraEConfere(esperado);
    }

    void backupNaSaida()
    {
        MensagensGravadas m;
        // Answers the question whether to leave the program.
        m.responde(Resposta::Sim);
        m_acoes[QStringLiteral("frmDlgBackup")] = [](QDialog& d) {
            clica(d, "cmdSim");
            return d.result();
        };
        m_acoes[QStringLiteral("frmBackup")] = [](QDialog& d) {
            if (!d.property("fechar").toBool()) qFatal("a saída encerra o programa");
            clica(d, "cmdLocal");
            return d.result();
        };
        // Both writes come before the snapshot, so the backup made during the exit must contain
        // them.
        Estado().BancoOrgao.executa(QStringLiteral("UPDATE tabChave SET backup = 1"));
        Estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO Pessoa (Nome) VALUES ('Antes da saída')"));
        // Read before close(), which leaves the database closed.
        const QStringList esperado = ConteudoBanco(Estado().BancoOrgao);
        m_menu->close();
        // Dialogs and message boxes are recorded in separate lists, so the order within each is
        // checked, but not the order between them.
        QCOMPARE(m_abertas,
                 (QStringList{QStringLiteral("frmDlgBackup"), QStringLiteral("frmBackup")}));
        QCOMPARE(m.textos(), (QStringList{QStringLiteral("Deseja realmente sair do programa?"),
                                          QStringLiteral("Backup Realizado com Sucesso!")}));
        // The program ended: the window closed with its databases.
        QVERIFY(!m_menu->isVisible());
        QVERIFY(!Estado().BancoOrgao.aberto());

        // Stands for a new start after the exit: the database is opened again, the people are
        // deleted so that it differs from the backup, and a fresh menu replaces the closed one.
        Inicializacao::AbreBancoOrgao();
        Estado().BancoOrgao.executa(QStringLiteral("DELETE FROM Pessoa"));
        delete m_menu;
        m_menu = new frmMenu;
        m_menu->show();
        restauraEConfere(esperado);
    }

    // The user agrees to leave and to make a backup, but frmBackup has no action here and is
    // rejected. The exit is then given up: the menu stays visible, the database stays open and no
    // file is written.
    void saidaSemBackupContinua()
    {
        MensagensGravadas m;
        m.responde(Resposta::Sim);
        m_acoes[QStringLiteral("frmDlgBackup")] = [](QDialog& d) {
            clica(d, "cmdSim");
            return d.result();
        };
        // The backup window closed without a backup.
        m_menu->close();
        QCOMPARE(m_abertas,
                 (QStringList{QStringLiteral("frmDlgBackup"), QStringLiteral("frmBackup")}));
        QVERIFY(m_menu->isVisible());
        QVERIFY(Estado().BancoOrgao.aberto());
        QVERIFY(!QFile::exists(destino()));
    }
};

VADU_TESTE_JANELAS(TstSaidaBackup)
#include "tst_saidabackup.moc"
