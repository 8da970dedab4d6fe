// The updater killed at each step of its copy of the report templates into a
// body folder: every template stays there, old or whole new, and the next run
// leaves every one whole and new, with nothing of the killed copy left over.
#include "OrgaoEmUso.h"
#include "platform/Arquivos.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Estado.h"
#include "support/ArquivosTeste.h"
#include "support/CaminhosTeste.h"
#include "support/Executor.h"
#include "support/ProgramaTeste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

class TstAtualizacaoInterrompida : public QObject
{
    Q_OBJECT

    ProgramaTeste* m_p = nullptr;
    QString m_orgao;                     // the body folder
    QHash<QString, QByteArray> m_velhos; // the body's templates before the run (none: a new one)
    QHash<QString, QByteArray> m_novos;  // the program's templates

    // The body folder as before every run: its old templates, nothing of a run before.
    void prepara()
    {
        const QDir d(m_orgao);
        for (const QString& f : d.entryList({QStringLiteral("*.copiando")}, QDir::Files))
            QVERIFY(QFile::remove(d.filePath(f)));
        for (auto i = m_novos.cbegin(); i != m_novos.cend(); ++i) {
            QFile::remove(d.filePath(i.key()));
            if (m_velhos.contains(i.key()))
                QVERIFY(GravaBytes(d.filePath(i.key()), m_velhos.value(i.key())));
        }
    }

    // Runs the updater killed at the template step `passo` (0: never); answers whether it ran to
    // the end.
    bool roda(int passo)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(CaminhosTeste::Caminho("ajudante-atualizacao"),
                {m_p->pasta(), m_orgao, QString::number(passo)});
        [&] { QVERIFY(p.waitForFinished(-1)); }();
        const bool fim = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        [&] { QVERIFY2(fim || p.exitCode() == 9, qPrintable(QString::number(p.exitCode()))); }();
        return fim;
    }

    // Every template of the program in the body folder, old or whole new
    // (a new one perhaps not yet there); with `novos`, every one new and no
    // copy left beside them.
    void confere(bool novos, int passo)
    {
        const QDir d(m_orgao);
        const QString onde = QStringLiteral("passo %1").arg(passo);
        for (auto i = m_novos.cbegin(); i != m_novos.cend(); ++i) {
            const QString arquivo = d.filePath(i.key());
            const QByteArray achado = BytesDe(arquivo);
            if (novos || achado == i.value()) {
                QVERIFY2(achado == i.value(), qPrintable(onde + QLatin1Char(' ') + i.key()));
            } else if (m_velhos.contains(i.key())) {
                QVERIFY2(achado == m_velhos.value(i.key()),
                         qPrintable(onde + QLatin1Char(' ') + i.key()));
            } else {
                QVERIFY2(!QFile::exists(arquivo), qPrintable(onde + QLatin1Char(' ') + i.key()));
            }
        }
        if (novos)
            QVERIFY2(d.entryList({QStringLiteral("*.copiando")}, QDir::Files).isEmpty(),
                     qPrintable(onde));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_p = new ProgramaTeste;
        m_p->copiaScripts();
        m_p->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMUM"));
        PoeEmUso(CaminhoBancoOrgao(), QStringLiteral("P001"));
        Estado().BancoOrgao.fecha();
        Estado().BancoData.fecha();
        m_orgao = m_p->caminho(QStringLiteral("PMUM"));
        // A few templates are enough: each of their copies is stopped at each of its steps.
        const QDir modelos(m_p->caminho(QStringLiteral("Relatorios")));
        const QStringList mantidos = {QStringLiteral("Anexo02.rpt"),
                                      QStringLiteral("Anexo14Mun.rpt"),
                                      QStringLiteral("Anexo16Q.rpt")};
        for (const QString& f : modelos.entryList(QDir::Files))
            if (!mantidos.contains(f)) QVERIFY(QFile::remove(modelos.filePath(f)));
        for (const QString& f : mantidos) {
            m_velhos.insert(f, BytesDe(QDir(m_orgao).filePath(f)));
            QVERIFY(!m_velhos.value(f).isEmpty());
            m_novos.insert(f, m_velhos.value(f) + "\r\n");
            QVERIFY(GravaBytes(modelos.filePath(f), m_novos.value(f)));
        }
        // And one the body has not had yet.
        m_novos.insert(QStringLiteral("Anexo40.rpt"), "novo modelo\r\n");
        QVERIFY(GravaBytes(modelos.filePath(QStringLiteral("Anexo40.rpt")),
                           m_novos.value(QStringLiteral("Anexo40.rpt"))));
    }
    void cleanupTestCase() { delete m_p; }

    void atualizacaoMortaEmCadaPassoDosModelos()
    {
        int mortes = 0;
        for (int passo = 1;; ++passo) {
            prepara();
            const bool fim = roda(passo);
            if (fim) {
                confere(true, passo);
                break;
            }
            confere(false, passo);
            ++mortes;
            // The next run finds what the kill left.
            QVERIFY(roda(0));
            confere(true, passo);
            QVERIFY(passo < 50);
        }
        // Each template is copied and then renamed over the old one: two steps each.
        QVERIFY2(mortes >= 2 * int(m_novos.size()), qPrintable(QString::number(mortes)));
    }
};

VADU_TESTE_NUCLEO(TstAtualizacaoInterrompida)
#include "tst_atualizacaointerrompida.moc"
