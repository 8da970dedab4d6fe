// A new body set up whole or not at all: the wizard's migration and the creation
// from the published list, each killed at every rename, delete and copy of the
// file layer and at moments spread over its run; the next start then finds the
// body absent (the list and the program folder as before) or whole, never torn.
// And the states that an older step, cut off, left behind: the start-up names
// the body and says what to do, and a new run of the migration completes it.
#include "support/CenarioMigracao.h"
#include "support/Executor.h"

#include "platform/Arquivos.h"
#include "platform/Encerramento.h"
#include "provisioning/Transporte.h"
#include "shell/Inicializacao.h"
#include "shell/MontagemOrgao.h"
#include "support/ArquivosTeste.h"
#include "support/CaminhosTeste.h"
#include "support/MensagensGravadas.h"
#include "tools/ui/frmAssistentePag3.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

using namespace Cenario;

namespace {

// What the next start found.
enum class Achado { Ausente, Inteiro, Outro };

// What the program folder holds, but for the bodies list's own rollback journal:
// a kill inside the list's write may leave one that SQLite no longer needs
// (its header never written), which the list's next write takes over.
QStringList entradas(const QString& pasta)
{
    QStringList r = QDir(pasta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    r.removeAll(NomeBancoData + QStringLiteral("-journal"));
    r.sort();
    return r;
}

} // namespace

class TstMontagemOrgao : public QObject
{
    Q_OBJECT

    std::unique_ptr<Instalacoes> m_i;
    QStringList m_antes; // the program folder before any run

    QString pastaOrgao() const { return m_i->atual->caminho(PastaP); }

    void fechaBancos()
    {
        Estado().BancoOrgao.fecha();
        BancoDestino().fecha();
    }

    // Back to no body: its folder and its row gone.
    void limpa()
    {
        fechaBancos();
        QDir(pastaOrgao()).removeRecursively();
        Estado().BancoData.executa(QStringLiteral("DELETE FROM OrgaosCad"));
        QCOMPARE(entradas(m_i->atual->pasta()), m_antes);
    }

    // Runs the step in a process of its own, stopped at step `passo` or after
    // `micros`; answers whether it ran to the end.
    bool roda(const QString& operacao, int passo, qint64 micros, int* passos = nullptr,
              qint64* duracao = nullptr)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::SeparateChannels);
        const QString argumento = operacao == QLatin1String("migra") ? m_i->lista : NomeP;
        p.start(CaminhosTeste::Caminho("ajudante-montagem"),
                {operacao, m_i->atual->pasta(), argumento, QString::number(passo),
                 QString::number(micros)});
        [&] { QVERIFY(p.waitForFinished(-1)); }();
        const bool fim = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        [&] {
            QVERIFY2(fim || p.exitCode() == 9,
                     qPrintable(QString::number(p.exitCode()) + QLatin1Char(' ') +
                                QString::fromLocal8Bit(p.readAllStandardError())));
        }();
        const QStringList saida =
            QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char(' '));
        if (fim && passos) *passos = saida.value(0).toInt();
        if (fim && duracao) *duracao = saida.value(1).trimmed().toLongLong();
        return fim;
    }

    // The next start, as the program makes it: what a step left is settled, and
    // the body is either not listed (the wizard comes up) or opens, whole.
    Achado proximoInicio(const QString& operacao)
    {
        fechaBancos();
        EstadoExecucao& e = Estado();
        e.CaminhoDados.clear();
        e.CodigoOrgao.clear();
        e.PastaDados.clear();
        e.SemOrgaos = false;
        MensagensGravadas m;
        m.responde(Resposta::Nao);
        bool assistente = false;
        Inicializacao::EscolhaOrgao escolha;
        escolha.assistente = [&] { assistente = true; };
        bool abriu = false;
        try {
            abriu = Inicializacao::AbreBancos(escolha);
        } catch (const ProgramaEncerrado&) {
        }
        if (!m.caixas.isEmpty()) {
            qWarning("%s", qPrintable(m.textos().join(QLatin1Char('\n'))));
            return Achado::Outro;
        }
        if (Estado().BancoData.escalar(QStringLiteral("PRAGMA integrity_check")).toString() !=
            QLatin1String("ok"))
            return Achado::Outro;
        if (!abriu) {
            // Not listed, and nothing of it left in the program folder.
            if (!assistente || entradas(m_i->atual->pasta()) != m_antes) {
                qWarning("pastas: %s", qPrintable(entradas(m_i->atual->pasta()).join(' ')));
                return Achado::Outro;
            }
            return Achado::Ausente;
        }
        return inteiro(operacao) ? Achado::Inteiro : Achado::Outro;
    }

    bool inteiro(const QString& operacao)
    {
        const Banco& b = Estado().BancoOrgao;
        const auto um = [&](const QString& sql, const QVariant& esperado) {
            const QVariant v = b.escalar(sql);
            if (v == esperado) return true;
            qWarning("%s: %s", qPrintable(sql), qPrintable(v.toString()));
            return false;
        };
        bool ok =
            Estado().CodigoOrgao == P &&
            um(QStringLiteral("SELECT count(*) || Codigo_tabOrgaos FROM tabChave"),
               QStringLiteral("1") + P) &&
            um(QStringLiteral("SELECT group_concat(BimReferencia || Situacao) FROM "
                              "tabControleMovimento"),
               QStringLiteral("201601ABERTO")) &&
            um(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name LIKE "
                              "'Anexo13%2015'"),
               0) &&
            !QFileInfo::exists(QDir(pastaOrgao()).filePath(MontagemOrgao::ArquivoPendente)) &&
            b.escalar(QStringLiteral("PRAGMA integrity_check")).toString() == QLatin1String("ok");
        if (operacao == QLatin1String("migra"))
            ok = ok && um(QStringLiteral("SELECT CGC FROM tabChave"), QStringLiteral("CGC-") + P) &&
                 um(QStringLiteral("SELECT group_concat(BimReferencia || Nome) FROM "
                                   "tabResponsavelInformacao"),
                    QStringLiteral("201601Atual ") + P) &&
                 um(QStringLiteral("SELECT NumeroProcesso FROM tabAnexo25Movimento"),
                    QStringLiteral("SUP-") + P) &&
                 um(QStringLiteral("SELECT processoOrigem FROM tabAnexo28Aquisicao"),
                    QStringLiteral("AQ-") + P);
        return ok;
    }

private Q_SLOTS:
    void initTestCase()
    {
        InstalaEncerramento([](int c) { throw ProgramaEncerrado(c); });
        m_i = Monta(false);
        m_i->atual->copiaScripts();
        // A few template files give every kind of step of the copy; the kills
        // go to the rest of the step.
        const QDir modelo(m_i->atual->caminho(QStringLiteral("data")));
        const QStringList arquivos = modelo.entryList(QDir::Files, QDir::Name);
        for (const QString& f : arquivos.mid(3))
            if (f != NomeBancoPadrao) QVERIFY(QFile::remove(modelo.filePath(f)));
        m_antes = entradas(m_i->atual->pasta());
    }
    void cleanupTestCase()
    {
        fechaBancos();
        m_i.reset();
        InstalaEncerramento({});
    }

    void mortoEmCadaPassoEAoLongoDaExecucao_data()
    {
        QTest::addColumn<QString>("operacao");
        QTest::newRow("migração") << "migra";
        QTest::newRow("criação") << "cria";
    }
    void mortoEmCadaPassoEAoLongoDaExecucao()
    {
        QFETCH(QString, operacao);
        int ausentes = 0, inteiros = 0, mortes = 0, passos = 0;
        const auto conta = [&](Achado a) {
            if (a == Achado::Ausente) ++ausentes;
            if (a == Achado::Inteiro) ++inteiros;
            return a != Achado::Outro;
        };
        // At each step of the file layer.
        qint64 duracao = 0;
        for (int passo = 1;; ++passo) {
            limpa();
            const bool fim = roda(operacao, passo, 0, &passos, &duracao);
            QVERIFY2(conta(proximoInicio(operacao)),
                     qPrintable(QStringLiteral("passo %1").arg(passo)));
            if (fim) {
                QCOMPARE(Estado()
                             .BancoData.escalar(QStringLiteral("SELECT count(*) FROM OrgaosCad"))
                             .toInt(),
                         1);
                break;
            }
            ++mortes;
            QVERIFY(passo < 200);
        }
        QVERIFY(mortes >= 3);
        // At moments spread over a whole step (inside the scripts, the copies, the
        // carry-over's transaction, its file writes, syncs and deletes, the list's write).
        const quint32 semente = QRandomGenerator::global()->generate();
        QRandomGenerator aleatorio(semente);
        const int momentos = 60;
        for (int k = 0; k < momentos; ++k) {
            limpa();
            const qint64 micros = 1 + qint64(aleatorio.bounded(double(duracao)));
            if (!roda(operacao, 0, micros)) ++mortes;
            QVERIFY2(
                conta(proximoInicio(operacao)),
                qPrintable(QStringLiteral("momento %1 us, semente %2").arg(micros).arg(semente)));
        }
        qInfo("%s: %d passos; %d mortes; %d ausentes, %d inteiros, 0 pela metade (semente %u, "
              "execução inteira %lld us)",
              qPrintable(operacao), passos, mortes, ausentes, inteiros, semente, duracao);
        limpa();
    }

    // A kill between the folder's rename into place and the listing leaves the
    // folder with its mark: the next start removes it, unless the body was listed
    // (then only the mark goes). Folders being built or set apart always go.
    void sobrasDaMontagem_data()
    {
        QTest::addColumn<bool>("listado");
        QTest::newRow("não listado") << false;
        QTest::newRow("listado") << true;
    }
    void sobrasDaMontagem()
    {
        QFETCH(bool, listado);
        limpa();
        QVERIFY(Arquivos::CopiaPasta(m_i->atual->caminho(QStringLiteral("data")), pastaOrgao()));
        QVERIFY(m_i->atual->copiaBancoInteiro(PastaP, P, QStringLiteral("CGC-") + P,
                                              QStringLiteral("201601")));
        const QString marca = QDir(pastaOrgao()).filePath(MontagemOrgao::ArquivoPendente);
        QVERIFY(GravaBytes(marca, P.toUtf8()));
        for (const QString& pasta :
             {MontagemOrgao::PastaMontagem(PastaP), MontagemOrgao::PastaDescarte(PastaP)})
            QVERIFY(Arquivos::CopiaPasta(m_i->atual->caminho(QStringLiteral("data")), pasta));
        if (listado)
            Estado().BancoData.executa(
                QStringLiteral("INSERT INTO OrgaosCad (Codigo_Lrf, Pasta_Dados) VALUES (?, ?)"),
                {P, PastaP});
        MontagemOrgao::ConcluiMontagensInterrompidas(Estado().BancoData, m_i->atual->pasta());
        QCOMPARE(QFileInfo::exists(m_i->bancoNovo(PastaP)), listado);
        QVERIFY(!QFileInfo::exists(marca));
        QVERIFY(!QFileInfo::exists(MontagemOrgao::PastaMontagem(PastaP)));
        QVERIFY(!QFileInfo::exists(MontagemOrgao::PastaDescarte(PastaP)));
        limpa();
    }

    // What a step of an older version, cut off, left: a listed body whose folder
    // holds the template files without the database, a database without tables,
    // the schema without settings, the settings without last year's data, or the
    // work tables of a carry-over. The start-up names the body and offers the
    // wizard where it can tell (a missing or empty database, no settings); the
    // migration run again completes every one.
    void estadosInterrompidos_data()
    {
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("motivo"); // of the start-up's message; empty: none
        QTest::newRow("modelo sem o banco") << "modelo"
                                            << "o banco de dados do órgão não foi encontrado";
        QTest::newRow("banco sem tabelas") << "vazio"
                                           << "o banco de dados do órgão está vazio";
        QTest::newRow("esquema sem configuração")
            << "esquema"
            << "o banco de dados do órgão não tem a configuração do órgão";
        QTest::newRow("configuração sem bimestre")
            << "semperiodo"
            << "o banco de dados do órgão não tem nenhum bimestre";
        QTest::newRow("configuração sem a carga") << "configurado"
                                                  << "";
        QTest::newRow("tabelas de trabalho que sobraram") << "trabalho"
                                                          << "";
    }
    void estadosInterrompidos()
    {
        QFETCH(QString, estado);
        QFETCH(QString, motivo);
        limpa();
        // The body listed on its folder, as the older step left it.
        Estado().BancoData.executa(
            QStringLiteral("INSERT INTO OrgaosCad (Codigo_Lrf, Pasta_Dados) VALUES (?, ?)"),
            {P, PastaP});
        QVERIFY(Arquivos::CopiaPasta(m_i->atual->caminho(QStringLiteral("data")), pastaOrgao()));
        const QString banco = m_i->bancoNovo(PastaP);
        if (estado == QLatin1String("modelo")) QVERIFY(QFile::remove(banco));
        if (estado != QLatin1String("modelo") && estado != QLatin1String("vazio"))
            QVERIFY(m_i->atual->copiaBancoCriado(PastaP));
        if (estado == QLatin1String("configurado") || estado == QLatin1String("trabalho") ||
            estado == QLatin1String("semperiodo")) {
            Banco b = Banco::abre(banco);
            b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, CGC) VALUES (?, ?)"),
                      {P, QStringLiteral("CGC-") + P});
            b.executa(QStringLiteral("INSERT INTO tabResponsavelInformacao (BimReferencia, CPF, "
                                     "Nome) VALUES ('201601', '22222222222', ?)"),
                      {QStringLiteral("Atual ") + P});
            if (estado != QLatin1String("semperiodo"))
                b.executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, "
                                         "Situacao) VALUES ('201601', 'ABERTO')"));
            if (estado == QLatin1String("trabalho"))
                for (const QString& t : {TabelaContratosAnterior, TabelaAditivosAnterior})
                    b.executa(QStringLiteral("CREATE TABLE ") + t +
                              QStringLiteral(" (idContrato INTEGER)"));
            b.fecha();
        }
        const auto importa = [&] { return ImportaPassoAssistente(P, PastaP, m_i->lista); };

        // The start-up.
        EstadoExecucao& e = Estado();
        e.CaminhoDados.clear();
        e.SemOrgaos = false;
        MensagensGravadas m;
        bool migrou = false;
        Inicializacao::EscolhaOrgao escolha;
        // "Sim": the wizard, whose migration of the body is run here.
        escolha.assistente = [&] {
            QVERIFY(Estado().SemOrgaos);
            migrou = importa();
        };
        if (motivo.isEmpty()) {
            QVERIFY(Inicializacao::AbreBancos(escolha));
            QVERIFY2(m.caixas.isEmpty(), qPrintable(m.textos().join(QLatin1Char('\n'))));
            // Nothing tells these from a body as it should be: the wizard run
            // again from the tools menu completes it, with the body open.
            QVERIFY(importa());
        } else {
            m.responde(Resposta::Sim);
            QVERIFY_THROWS_EXCEPTION(ProgramaEncerrado, Inicializacao::AbreBancos(escolha));
            QCOMPARE(m.caixas.size(), 1);
            QVERIFY2(m.caixas.first().texto.startsWith(
                         QStringLiteral("O órgão %1 não pode ser aberto: %2").arg(NomeP, motivo)),
                     qPrintable(m.caixas.first().texto));
            QVERIFY(m.caixas.first().texto.contains(QStringLiteral("Execute o assistente")));
            QVERIFY(migrou);
        }
        QCOMPARE(proximoInicio(QStringLiteral("migra")), Achado::Inteiro);
        QCOMPARE(Estado().BancoData.escalar(QStringLiteral("SELECT count(*) FROM OrgaosCad")),
                 QVariant(qint64(1)));
        limpa();
    }
};

VADU_TESTE_NUCLEO(TstMontagemOrgao)
#include "tst_montagemorgao.moc"
