#include "platform/Compactador.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Estado.h"
#include "shell/Inicializacao.h"
#include "shell/Programa.h"
#include "support/CaminhosTeste.h"
#include "support/ConteudoBanco.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"
#include "tools/Backup.h"
#include "updater/AtualizaBancoOrgao.h"
#include "updater/BancoReferencia.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray bytes(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList conteudo(const QString& arquivo)
{
    Banco b = Banco::abre(arquivo);
    const QStringList r = ConteudoBanco(b);
    b.fecha();
    return r;
}

} // namespace

// A backup and a restore killed at each of their renames and deletes: the next
// start finds the body's database whole (the old one or the new one) and the
// earlier backup intact.
class TstBackupInterrompido : public QObject
{
    Q_OBJECT

    ProgramaTeste* m_p = nullptr;
    QTemporaryDir m_fora;
    QString m_vivo;
    QStringList m_conteudoVivo;   // the live database before each run
    QStringList m_conteudoBackup; // what the earlier backup holds
    QByteArray m_backup;          // the earlier backup's bytes

    QString fora(const QString& nome) const { return m_fora.filePath(nome); }

    void fechaBancos()
    {
        Estado().BancoOrgao.fecha();
        Estado().BancoData.fecha();
    }

    // The folder as before every run: the live database, the earlier backup
    // at `arquivo`, nothing left by a run before.
    void prepara(const QString& arquivo)
    {
        fechaBancos();
        const QDir dados(QFileInfo(m_vivo).absolutePath());
        for (const QString& f : dados.entryList({QStringLiteral("Vadu*")}, QDir::Files))
            QVERIFY(QFile::remove(dados.filePath(f)));
        QVERIFY(QFile::copy(fora(QStringLiteral("vivo.mdb")), m_vivo));
        QFile::remove(arquivo);
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(m_backup);
    }

    // Runs the operation killed at step `passo`; answers whether it ran to the end.
    bool roda(const QString& operacao, const QString& arquivo, int passo)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(CaminhosTeste::Caminho("ajudante-passos"),
                {operacao, m_p->pasta(), arquivo, QString::number(passo)});
        [&] { QVERIFY(p.waitForFinished(-1)); }();
        const bool fim = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        [&] { QVERIFY2(fim || p.exitCode() == 9, qPrintable(QString::number(p.exitCode()))); }();
        return fim;
    }

    // The next start: opens what the run left, with no question asked.
    void proximoInicio()
    {
        MensagensGravadas m;
        QVERIFY(Inicializacao::AbreBancos({}));
        QVERIFY2(m.caixas.isEmpty(), qPrintable(m.textos().join(QLatin1Char('\n'))));
        QCOMPARE(Estado().BancoOrgao.escalar(QStringLiteral("PRAGMA integrity_check")).toString(),
                 QStringLiteral("ok"));
        QVERIFY(!QFile::exists(Inicializacao::CaminhoBancoAnterior()));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_p = new ProgramaTeste;
        m_p->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        m_p->copiaScripts();
        const Banco& b = Estado().BancoOrgao;
        b.executa(QStringLiteral("DELETE FROM tabChave"));
        b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, RevisaoAtual, backup) "
                                 "VALUES ('P001', ?, 1)"),
                  {VersaoPrograma()});
        b.executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, Situacao) "
                                 "VALUES ('201601', 'ABERTO')"));
        m_vivo = CaminhoBancoOrgao();
        fechaBancos();
        // As the updater leaves it, as every installed body is: a restore then
        // gives the backup back row for row.
        CriaBancoReferencia(m_p->pasta(), fora(QStringLiteral("referencia.mdb"))).fecha();
        const ResultadoOrgao r =
            AtualizaBancoOrgao(m_vivo, fora(QStringLiteral("referencia.mdb")), m_p->pasta());
        QVERIFY2(r.ok, qPrintable(r.erro));
        QVERIFY(QFile::copy(m_vivo, fora(QStringLiteral("vivo.mdb"))));
        m_conteudoVivo = conteudo(m_vivo);
        // The earlier backup holds one person more than the live database.
        QVERIFY(QFile::copy(m_vivo, fora(QStringLiteral("anterior.mdb"))));
        {
            Banco a = Banco::abre(fora(QStringLiteral("anterior.mdb")));
            a.executa(QStringLiteral("INSERT INTO Pessoa (Nome) VALUES ('Só no backup')"));
            a.fecha();
        }
        m_conteudoBackup = conteudo(fora(QStringLiteral("anterior.mdb")));
        QVERIFY(m_conteudoBackup != m_conteudoVivo);
        Compactador::Compacta(fora(QStringLiteral("anterior.mdb")),
                              fora(QStringLiteral("anterior.lrf")));
        m_backup = bytes(fora(QStringLiteral("anterior.lrf")));
    }
    void cleanupTestCase()
    {
        fechaBancos();
        delete m_p;
    }

    void backupMortoEmCadaPasso()
    {
        const QString destino = fora(QStringLiteral("copias/") + Backup::NomeArquivoBackup);
        int mortes = 0;
        for (int passo = 1;; ++passo) {
            prepara(destino);
            const bool fim = roda(QStringLiteral("backup"), destino, passo);
            proximoInicio();
            QCOMPARE(ConteudoBanco(Estado().BancoOrgao), m_conteudoVivo);
            // The earlier backup, or the whole new one; never neither.
            QString motivo;
            QVERIFY2(Compactador::Verifica(destino, &motivo), qPrintable(motivo));
            const QString volta = fora(QStringLiteral("volta.mdb"));
            Compactador::Descompacta(destino, volta);
            const QStringList achado = conteudo(volta);
            QFile::remove(volta);
            if (fim) {
                QCOMPARE(achado, m_conteudoVivo);
                break;
            }
            QVERIFY2(achado == m_conteudoBackup || achado == m_conteudoVivo,
                     qPrintable(QStringLiteral("passo %1").arg(passo)));
            ++mortes;
            QVERIFY(passo < 50);
        }
        QVERIFY(mortes >= 3);
    }

    void restauracaoMortaEmCadaPasso()
    {
        const QString escolhido = fora(QStringLiteral("escolhido/") + Backup::NomeArquivoBackup);
        int mortes = 0;
        for (int passo = 1;; ++passo) {
            prepara(escolhido);
            const bool fim = roda(QStringLiteral("restaura"), escolhido, passo);
            proximoInicio();
            const QStringList achado = ConteudoBanco(Estado().BancoOrgao);
            QCOMPARE(bytes(escolhido), m_backup);
            if (fim) {
                QCOMPARE(achado, m_conteudoBackup);
                break;
            }
            QVERIFY2(achado == m_conteudoVivo || achado == m_conteudoBackup,
                     qPrintable(QStringLiteral("passo %1").arg(passo)));
            ++mortes;
            QVERIFY(passo < 50);
        }
        QVERIFY(mortes >= 3);
    }
};

VADU_TESTE_NUCLEO(TstBackupInterrompido)
#include "tst_backupinterrompido.moc"
