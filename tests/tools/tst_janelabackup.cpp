// The backup window's "Local do Backup" box: a folder typed there and Enter
// make the backup in it, without the file dialog; the button's dialog opens
// at the folder typed.
#include "shell/Estado.h"
#include "shell/Inicializacao.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"
#include "tools/Backup.h"
#include "tools/ui/JanelasBackup.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TstJanelaBackup : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramaTeste> m_programa;
    QTemporaryDir m_fora;
    // What the file dialog was asked: its initial file, or nothing when it did not open.
    QStringList m_dialogos;

    QString destino() const { return QDir(m_fora.path()).filePath(Backup::NomeArquivoBackup); }

private Q_SLOTS:
    void initTestCase()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
    }
    void cleanupTestCase()
    {
        InstalaSeletorBackup({});
        m_programa.reset();
    }
    void init()
    {
        if (!Estado().BancoOrgao.aberto()) Inicializacao::AbreBancoOrgao();
        QFile::remove(destino());
        m_dialogos.clear();
        InstalaSeletorBackup([this](QWidget*, DialogoBackup, const QString&, const QString& inicial,
                                    const QString&) {
            m_dialogos << inicial;
            return QString(); // cancelled
        });
    }

    // Enter in the box: the folder typed there (in either separator form, or as the
    // backup file's path) takes the backup; a folder that does not exist is refused
    // aloud; an empty box does nothing. The file dialog never opens.
    void enterNaPastaDigitada_data()
    {
        QTest::addColumn<QString>("digitado"); // %1: the folder outside the program
        QTest::addColumn<QString>("aviso");    // empty: the backup is made
        QTest::addColumn<bool>("feito");
        QTest::newRow("pasta") << "%1" << QString() << true;
        QTest::newRow("pasta com barra") << "%1/" << QString() << true;
        QTest::newRow("caminho do arquivo")
            << QStringLiteral("%1/") + Backup::NomeArquivoBackup << QString() << true;
        QTest::newRow("pasta inexistente")
            << "%1/nao/existe"
            << "A pasta %1/nao/existe não existe. Digite uma pasta existente ou escolha o local "
               "pelo botão \"Local do Backup\"."
            << false;
        QTest::newRow("vazia") << "" << QString() << false;
    }
    void enterNaPastaDigitada()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, aviso);
        QFETCH(bool, feito);
        const QString pasta = QDir::toNativeSeparators(m_fora.path());
        digitado = digitado.contains(QLatin1String("%1")) ? digitado.arg(pasta) : digitado;
        aviso = aviso.contains(QLatin1String("%1")) ? aviso.arg(pasta) : aviso;
        MensagensGravadas m;
        frmBackup janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        auto* caixa = janela.findChild<QLineEdit*>(QStringLiteral("txtLocal"));
        QVERIFY(caixa);
        caixa->setFocus();
        QTest::keyClicks(caixa, digitado);
        QTest::keyClick(caixa, Qt::Key_Return);
        QCOMPARE(m_dialogos, QStringList());
        QCOMPARE(janela.backupRealizado(), feito);
        QCOMPARE(QFile::exists(destino()), feito);
        QStringList textos;
        if (feito) textos << QStringLiteral("Backup Realizado com Sucesso!");
        if (!aviso.isEmpty()) textos << aviso;
        QCOMPARE(m.textos(), textos);
        QCOMPARE(janela.isVisible(), !feito);
        QVERIFY(Estado().BancoOrgao.aberto());
    }

    // The button's dialog opens at the folder typed, else at the home folder.
    void botaoAbreNaPastaDigitada()
    {
        MensagensGravadas m;
        frmBackup janela;
        auto* caixa = janela.findChild<QLineEdit*>(QStringLiteral("txtLocal"));
        auto* botao = janela.findChild<QPushButton*>(QStringLiteral("cmdLocal"));
        QTest::mouseClick(botao, Qt::LeftButton);
        QTest::keyClicks(caixa, QDir::toNativeSeparators(m_fora.path()));
        QTest::mouseClick(botao, Qt::LeftButton);
        QCOMPARE(m_dialogos,
                 (QStringList{QDir::home().filePath(Backup::NomeArquivoBackup), destino()}));
        QVERIFY(m.textos().isEmpty());
        QVERIFY(!janela.backupRealizado());
    }
};

VADU_TESTE_JANELAS(TstJanelaBackup)
#include "tst_janelabackup.moc"
