#include "platform/Compactador.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Estado.h"
#include "shell/Inicializacao.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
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
#include <QRandomGenerator>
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

// A backup and a restore killed at each of their renames, syncs and deletes
// (and the restore at moments spread over its run): the next start finds the
// body's database whole (the old one or the new one), the earlier backup
// intact and nothing of the restore left; the same restore run again then ends
// whole or refused, never with a database that fails its integrity check.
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
    // at `arquivo`, nothing left by a run before (unless `sobras` keeps it).
    void prepara(const QString& arquivo, bool sobras = false)
    {
        fechaBancos();
        const QDir dados(QFileInfo(m_vivo).absolutePath());
        if (!sobras)
            for (const QString& f : dados.entryList({QStringLiteral("Vadu*")}, QDir::Files))
                QVERIFY(QFile::remove(dados.filePath(f)));
        QFile::remove(m_vivo);
        QVERIFY(QFile::copy(fora(QStringLiteral("vivo.mdb")), m_vivo));
        QFile::remove(arquivo);
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(m_backup);
    }

    // Runs the operation killed at step `passo` (or at `momento` microseconds
    // into it); answers whether it ran to the end, with its steps and time.
    struct Rodada
    {
        bool fim = false;
        int passos = 0;
        qint64 micros = 0;
    };
    Rodada roda(const QString& operacao, const QString& arquivo, int passo, qint64 momento = -1)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList args{operacao, m_p->pasta(), arquivo, QString::number(passo)};
        if (momento >= 0) args << QString::number(momento);
        p.start(CaminhosTeste::Caminho("ajudante-passos"), args);
        [&] { QVERIFY(p.waitForFinished(-1)); }();
        Rodada r;
        r.fim = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        [&] { QVERIFY2(r.fim || p.exitCode() == 9, qPrintable(QString::number(p.exitCode()))); }();
        const QStringList saida = QString::fromLatin1(p.readAllStandardOutput()).split(u' ');
        if (r.fim && saida.size() == 2) {
            r.passos = saida[0].toInt();
            r.micros = saida[1].trimmed().toLongLong();
        }
        return r;
    }

    // Nothing of a restore beside the body or in the program's work files.
    void semSobras(const QString& quando)
    {
        const QDir dados(QFileInfo(m_vivo).absolutePath());
        QStringList sobras = dados.entryList(
            {QStringLiteral("*.tmp*"), QStringLiteral("VaduOri*"), QStringLiteral("*-journal"),
             QStringLiteral("*-wal"), QStringLiteral("*-shm"), QStringLiteral("*.copiando")},
            QDir::Files);
        sobras += QDir(Inicializacao::PastaTemporarios())
                      .entryList({QStringLiteral("*.tmp*"), QStringLiteral("*.lock")}, QDir::Files);
        QVERIFY2(sobras.isEmpty(), qPrintable(quando + QStringLiteral(": ") + sobras.join(u' ')));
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
            const bool fim = roda(QStringLiteral("backup"), destino, passo).fim;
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

    // Killed at each step and at moments spread over the run (seeded; more
    // moments with VADU_MORTES_RESTAURACAO), each kill followed by the start
    // and by the same restore again.
    void restauracaoMortaEmCadaPasso()
    {
        const QString escolhido = fora(QStringLiteral("escolhido/") + Backup::NomeArquivoBackup);
        prepara(escolhido);
        const Rodada inteira = roda(QStringLiteral("restaura"), escolhido, 0);
        QVERIFY(inteira.fim);
        QVERIFY(inteira.passos >= 3);
        proximoInicio();
        QCOMPARE(ConteudoBanco(Estado().BancoOrgao), m_conteudoBackup);
        semSobras(QStringLiteral("inteira"));

        const int momentos = qEnvironmentVariableIsSet("VADU_MORTES_RESTAURACAO")
                                 ? qEnvironmentVariableIntValue("VADU_MORTES_RESTAURACAO")
                                 : 12;
        QRandomGenerator sorte(20160513);
        int mortes = 0, vivoAntigo = 0, vivoNovo = 0, restauradas = 0, recusadas = 0;
        for (int caso = 1; caso <= inteira.passos + momentos; ++caso) {
            const bool porPasso = caso <= inteira.passos;
            const qint64 momento =
                porPasso ? -1 : qint64(sorte.bounded(double(inteira.micros) * 1.1));
            const QString nome = porPasso ? QStringLiteral("passo %1").arg(caso)
                                          : QStringLiteral("momento %1 us").arg(momento);
            prepara(escolhido, true);
            const Rodada r =
                roda(QStringLiteral("restaura"), escolhido, porPasso ? caso : 0, momento);
            if (!r.fim) ++mortes;
            proximoInicio();
            const QStringList achado = ConteudoBanco(Estado().BancoOrgao);
            QCOMPARE(bytes(escolhido), m_backup);
            if (porPasso && r.fim) QFAIL(qPrintable(nome + QStringLiteral(" não parou")));
            QVERIFY2(achado == m_conteudoVivo || achado == m_conteudoBackup, qPrintable(nome));
            ++(achado == m_conteudoBackup ? vivoNovo : vivoAntigo);
            semSobras(nome);

            // The same restore again, in the started program.
            const QByteArray antes = bytes(m_vivo);
            const Backup::Restauracao outra = Backup::Restaura(
                SessaoAtual(), escolhido, {}, [](const Backup::DadosBackup&) { return true; });
            if (outra.restaurado) {
                ++restauradas;
                QCOMPARE(Estado()
                             .BancoOrgao.escalar(QStringLiteral("PRAGMA integrity_check"))
                             .toString(),
                         QStringLiteral("ok"));
                QVERIFY2(ConteudoBanco(Estado().BancoOrgao) == m_conteudoBackup, qPrintable(nome));
            } else {
                ++recusadas;
                QVERIFY2(bytes(m_vivo) == antes,
                         qPrintable(nome + QStringLiteral(": ") + outra.motivo));
            }
            semSobras(nome + QStringLiteral(", de novo"));
        }
        qInfo("%d passos e %d momentos: %d mortes; depois do início, %d com o banco anterior e "
              "%d com o restaurado; a restauração de novo: %d restauradas, %d recusadas",
              inteira.passos, momentos, mortes, vivoAntigo, vivoNovo, restauradas, recusadas);
        QVERIFY(mortes >= inteira.passos);
    }
};

VADU_TESTE_NUCLEO(TstBackupInterrompido)
#include "tst_backupinterrompido.moc"
