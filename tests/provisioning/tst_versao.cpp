// Version stamp of the body databases with the updater start, and the check of
// the version published on the download area.
#include "platform/Desktop.h"
#include "platform/Encerramento.h"
#include "platform/Erro.h"
#include "platform/Mensagens.h"
#include "platform/Ponteiro.h"
#include "provisioning/Versao.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Estado.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"
#include "support/ServidorHttp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QtTest>
#include <memory>
#include <optional>

namespace {

const QString Carimbo = QStringLiteral("1.52.0");

// Two bodies on the machine; the second one is open.
struct Maquina
{
    ProgramaTeste p;
    Sessao sessao; // the open body, as the start-up hands it to the version check
    Maquina()
    {
        p.criaOrgao(QStringLiteral("C001"), QStringLiteral("CMOUTRO"));
        p.criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        sessao = SessaoAtual();
    }
    QString outro() const { return p.caminho(QStringLiteral("CMOUTRO/") + NomeBancoPadrao); }
    QString aberto() const { return p.caminho(QStringLiteral("PMTESTE/") + NomeBancoPadrao); }
    QString marca() const { return p.caminho(QStringLiteral("atualizador.txt")); }

    // An updater that leaves a mark in the program folder (its working folder).
    void instalaAtualizador() const
    {
        QFile f(CaminhoAtualizador());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\necho iniciado > atualizador.txt\n");
        f.close();
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
};

void defineCarimbo(const QString& arquivo, const QVariant& valor)
{
    Banco b = Banco::abre(arquivo);
    b.executa(QStringLiteral("DELETE FROM tabChave"));
    b.executa(
        QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, RevisaoAtual) VALUES ('X', ?)"),
        {valor});
}

QVariant carimbo(const QString& arquivo)
{
    return Banco::abre(arquivo).escalar(QStringLiteral("SELECT RevisaoAtual FROM tabChave"));
}

// Runs the routine; the code the program ended with, or none when it went on.
template <typename F> std::optional<int> encerramento(F&& f)
{
    try {
        f();
    } catch (const ProgramaEncerrado& e) {
        return e.codigo;
    }
    return std::nullopt;
}

} // namespace

namespace {

// The start-up's boxes, handed to the version routines as the start-up hands them.
AvisosVersao caixasVersao()
{
    AvisosVersao a;
    a.caixa = [](const QString& texto, Botoes botoes, Icone icone, const QString& titulo) {
        return MsgBox(texto, botoes, icone, titulo);
    };
    a.erro = [](const QString& contexto, const std::exception& e) { MostraErro(contexto, e); };
    return a;
}

// What the start-up's routines run, with the values the start-up hands them.
void verificaVersao(const Sessao& sessao)
{
    VerificaVersaoOrgao(sessao, QFileInfo(CaminhoBancoOrgao()).fileName(), caixasVersao());
}
void verificaVersaoInstalada(bool modoDesenvolvedor = false)
{
    ConfereVersaoInstalada(modoDesenvolvedor, caixasVersao());
}
void leVersaoXML(bool modoDesenvolvedor = false)
{
    ConfereVersaoXML(modoDesenvolvedor, caixasVersao());
}

} // namespace

class TstVersao : public QObject
{
    Q_OBJECT
private:
    QList<bool> m_ponteiro;
    QStringList m_abertos;
    bool m_abre = true;

private Q_SLOTS:
    void init()
    {
        InstalaEncerramento([](int c) { throw ProgramaEncerrado(c); });
        m_ponteiro.clear();
        Ponteiro::Instala([this](bool ocupado) { m_ponteiro << ocupado; });
        m_abertos.clear();
        m_abre = true;
        Desktop::InstalaAbridor([this](const QUrl& u) {
            m_abertos << u.toString();
            return m_abre;
        });
    }
    void cleanup()
    {
        InstalaEncerramento({});
        Ponteiro::Instala({});
        Desktop::InstalaAbridor({});
    }

    // ---- stamp ----

    void semLinhaDeChave()
    {
        Maquina h;
        MensagensGravadas m;
        h.instalaAtualizador();
        QCOMPARE(encerramento([&s = h.sessao] { verificaVersao(s); }), std::nullopt);
        const Consulta c =
            Banco::abre(h.aberto())
                .consulta(QStringLiteral("SELECT Codigo_tabOrgaos, VersaoAtualAplicativo, "
                                         "RevisaoAtual, CGC FROM tabChave"));
        QCOMPARE(c.quantidade(), 1);
        QCOMPARE(c.texto(0), QStringLiteral("P001"));
        QCOMPARE(c.texto(1), QStringLiteral("2016"));
        QCOMPARE(c.texto(2), Carimbo);
        QVERIFY(c.valor(3).isNull());
        QVERIFY(m.caixas.isEmpty());
        QVERIFY(!QFile::exists(h.marca()));
    }

    void carimboIgual()
    {
        Maquina h;
        MensagensGravadas m;
        h.instalaAtualizador();
        defineCarimbo(h.aberto(), Carimbo);
        defineCarimbo(h.outro(), QStringLiteral("1.0.0"));
        QCOMPARE(encerramento([&s = h.sessao] { verificaVersao(s); }), std::nullopt);
        QCOMPARE(carimbo(h.outro()).toString(), QStringLiteral("1.0.0"));
        QVERIFY(m.caixas.isEmpty());
        QVERIFY(!QFile::exists(h.marca()));
    }

    // Only the open body is stamped, then the updater starts and the program ends.
    void carimboVazio_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::newRow("nulo") << QVariant();
        QTest::newRow("vazio") << QVariant(QString(QLatin1String("")));
        QTest::newRow("brancos") << QVariant(QStringLiteral("   "));
    }
    void carimboVazio()
    {
        QFETCH(QVariant, valor);
        Maquina h;
        MensagensGravadas m;
        h.instalaAtualizador();
        defineCarimbo(h.aberto(), valor);
        defineCarimbo(h.outro(), QStringLiteral("1.0.0"));
        QCOMPARE(encerramento([&s = h.sessao] { verificaVersao(s); }), std::optional<int>(0));
        QCOMPARE(carimbo(h.aberto()).toString(), Carimbo);
        QCOMPARE(carimbo(h.outro()).toString(), QStringLiteral("1.0.0"));
        QTRY_VERIFY(QFile::exists(h.marca()));
        QVERIFY(m.caixas.isEmpty());
        QCOMPARE(m_ponteiro, (QList<bool>{true, false}));
    }

    // Any other stamp, compared as exact text: every body is stamped.
    void carimboDiferente_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::newRow("branco antes") << " 1.52.0";
        QTest::newRow("sem revisao") << "1.52";
        QTest::newRow("anterior") << "1.51.0";
    }
    void carimboDiferente()
    {
        QFETCH(QString, valor);
        Maquina h;
        MensagensGravadas m;
        h.instalaAtualizador();
        defineCarimbo(h.aberto(), valor);
        defineCarimbo(h.outro(), QStringLiteral("1.0.0"));
        QCOMPARE(encerramento([&s = h.sessao] { verificaVersao(s); }), std::optional<int>(0));
        QCOMPARE(carimbo(h.aberto()).toString(), Carimbo);
        QCOMPARE(carimbo(h.outro()).toString(), Carimbo);
        QTRY_VERIFY(QFile::exists(h.marca()));
        QVERIFY(m.caixas.isEmpty());
        // The run state stays that of the body opened at start.
        QCOMPARE(Estado().CodigoOrgao, QStringLiteral("P001"));
        QCOMPARE(Estado().PastaDados, QStringLiteral("PMTESTE"));
    }

    // Without the updater nothing is stamped and the program goes on with a notice,
    // so that the next start asks for the updater again.
    void atualizadorAusente_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::newRow("vazio") << QVariant(QString(QLatin1String("")));
        QTest::newRow("diferente") << QVariant(QStringLiteral("1.51.0"));
    }
    void atualizadorAusente()
    {
        QFETCH(QVariant, valor);
        Maquina h;
        MensagensGravadas m;
        defineCarimbo(h.aberto(), valor);
        defineCarimbo(h.outro(), QStringLiteral("1.0.0"));
        QCOMPARE(encerramento([&s = h.sessao] { verificaVersao(s); }), std::nullopt);
        QCOMPARE(carimbo(h.aberto()), valor);
        QCOMPARE(carimbo(h.outro()).toString(), QStringLiteral("1.0.0"));
        QCOMPARE(m.caixas.size(), 1);
        QVERIFY(m.ultima().texto.contains(QStringLiteral("não foram atualizados")));
        QVERIFY(m.ultima().texto.contains(QStringLiteral("próxima vez")));
        QCOMPARE(m.ultima().icone, Icone::Exclamacao);
    }

    // An updater that cannot be started: the error box, the stamps put back and
    // the end of the program.
    void atualizadorNaoInicia()
    {
        Maquina h;
        MensagensGravadas m;
        QVERIFY(QDir().mkpath(CaminhoAtualizador())); // a folder in its place
        defineCarimbo(h.aberto(), QStringLiteral("1.51.0"));
        defineCarimbo(h.outro(), QStringLiteral("1.0.0"));
        QCOMPARE(encerramento([&s = h.sessao] { verificaVersao(s); }), std::optional<int>(1));
        QCOMPARE(carimbo(h.aberto()).toString(), QStringLiteral("1.51.0"));
        QCOMPARE(carimbo(h.outro()).toString(), QStringLiteral("1.0.0"));
        QCOMPARE(m.caixas.size(), 1);
        QVERIFY(m.ultima().texto.startsWith(
            QStringLiteral("Erro ao tentar Executar o programa de atualização.\r")));
        QCOMPARE(m.ultima().titulo, QStringLiteral("Mensagem do Sistema"));
        QCOMPARE(m_ponteiro.last(), false);
    }

    // A body whose database is gone stops the stamping with the error box; the
    // bodies stamped before it get their stamps back and the updater is not started.
    void orgaoSemBanco()
    {
        Maquina h;
        MensagensGravadas m;
        h.instalaAtualizador();
        Estado().BancoData.executa(QStringLiteral(
            "INSERT INTO OrgaosCad (Codigo_Lrf, Pasta_Dados) VALUES ('X999', 'SUMIU')"));
        defineCarimbo(h.aberto(), QStringLiteral("1.51.0"));
        defineCarimbo(h.outro(), QVariant());
        QCOMPARE(encerramento([&s = h.sessao] { verificaVersao(s); }), std::nullopt);
        QCOMPARE(carimbo(h.aberto()).toString(), QStringLiteral("1.51.0"));
        QVERIFY(carimbo(h.outro()).isNull());
        QCOMPARE(m.caixas.size(), 1);
        QVERIFY(m.ultima().texto.startsWith(QStringLiteral("Erro ao tentar Verificar Versão.\r")));
        QCOMPARE(m.ultima().icone, Icone::Critico);
        QVERIFY(!QFileInfo::exists(h.p.caminho(QStringLiteral("SUMIU"))));
        QVERIFY(!QFile::exists(h.marca()));
    }

    void modoDesenvolvedor()
    {
        Maquina h;
        MensagensGravadas m;
        h.instalaAtualizador();
        h.sessao.modoDesenvolvedor = true;
        QCOMPARE(encerramento([&s = h.sessao] { verificaVersao(s); }), std::nullopt);
        QCOMPARE(Banco::abre(h.aberto())
                     .escalar(QStringLiteral("SELECT count(*) FROM tabChave"))
                     .toInt(),
                 0);
        QVERIFY(m.caixas.isEmpty());
    }

    // The tools menu starts the updater even when every stamp is equal.
    void atualizadorPeloMenu()
    {
        Maquina h;
        MensagensGravadas m;
        h.instalaAtualizador();
        defineCarimbo(h.aberto(), Carimbo);
        QCOMPARE(encerramento([] { IniciaAtualizacao(caixasVersao()); }), std::optional<int>(0));
        QTRY_VERIFY(QFile::exists(h.marca()));
        QCOMPARE(carimbo(h.aberto()).toString(), Carimbo);
        QVERIFY(m.caixas.isEmpty());
    }

    void menuSemAtualizador()
    {
        Maquina h;
        MensagensGravadas m;
        QCOMPARE(encerramento([] { IniciaAtualizacao(caixasVersao()); }), std::nullopt);
        QCOMPARE(m.caixas.size(), 1);
        QCOMPARE(m.ultima().texto, MensagemAtualizadorAusente());
        QCOMPARE(m_ponteiro, (QList<bool>{true, false}));
    }

    // ---- published version ----

    void comparacao_data()
    {
        QTest::addColumn<QString>("instalada");
        QTest::addColumn<QString>("publicada");
        QTest::addColumn<bool>("nova");
        QTest::newRow("iguais") << "1.52.0"
                                << "1.52.0" << false;
        QTest::newRow("menor nova") << "1.52.0"
                                    << "1.53.0" << true;
        QTest::newRow("revisao nova") << "1.52.0"
                                      << "1.52.1" << true;
        QTest::newRow("numerica") << "1.52.9"
                                  << "1.52.10" << true;
        QTest::newRow("numerica velha") << "1.52.10"
                                        << "1.52.9" << false;
        QTest::newRow("maior manda") << "2.0.0"
                                     << "1.99.99" << false;
        QTest::newRow("maior nova") << "1.99.99"
                                    << "2.0.0" << true;
        QTest::newRow("revisao velha") << "1.52.1"
                                       << "1.52.0" << false;
        QTest::newRow("mesmos numeros") << "1.52.0"
                                        << "01.052.000" << false;
        QTest::newRow("textos identicos") << "abc"
                                          << "abc" << false;
    }
    void comparacao()
    {
        QFETCH(QString, instalada);
        QFETCH(QString, publicada);
        QFETCH(bool, nova);
        QCOMPARE(VersaoMaisNova(instalada, publicada), nova);
    }

    void comparacaoInvalida_data()
    {
        QTest::addColumn<QString>("instalada");
        QTest::addColumn<QString>("publicada");
        QTest::newRow("duas partes") << "1.52.0"
                                     << "1.53";
        QTest::newRow("letras") << "1.52.0"
                                << "x.y.z";
        QTest::newRow("quatro partes") << "1.52.0"
                                       << "1.53.0.1";
        QTest::newRow("acima de 16 bits") << "1.52.0"
                                          << "1.40000.0";
        QTest::newRow("parte vazia") << "1.52.0"
                                     << "1..0";
        QTest::newRow("branco dentro") << "1.52.0"
                                       << "1. 53.0";
        QTest::newRow("instalada vazia") << ""
                                         << "1.0.0";
        QTest::newRow("pagina") << "1.52.0"
                                << "<html>erro</html>";
    }
    void comparacaoInvalida()
    {
        QFETCH(QString, instalada);
        QFETCH(QString, publicada);
        QVERIFY_THROWS_EXCEPTION(Erro, VersaoMaisNova(instalada, publicada));
    }

    void verificacaoPublicada_data()
    {
        QTest::addColumn<QString>("instalada"); // null: none recorded
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("publicada");
        QTest::addColumn<int>("resposta"); // 1 Yes, 0 No
        QTest::addColumn<int>("pedidos");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<QString>("aberto"); // empty: nothing opened, the start goes on
        QTest::newRow("sem versao instalada")
            << QString() << 200 << QByteArray("1.53.0") << 1 << 0 << false << QString();
        QTest::newRow("iguais") << "1.52.0" << 200 << QByteArray("1.52.0") << 1 << 1 << false
                                << QString();
        QTest::newRow("nova, nao")
            << "1.52.0" << 200 << QByteArray("1.53.0") << 0 << 2 << true << QString();
        QTest::newRow("nova, sim") << "1.52.0" << 200 << QByteArray("1.53.0") << 1 << 2 << true
                                   << "/as/vadu/2016/Atualiza1.53.0.exe";
        QTest::newRow("numerica, linha no fim") << "1.52.9" << 200 << QByteArray("1.52.10\r\n") << 1
                                                << 2 << true << "/as/vadu/2016/Atualiza1.52.10.exe";
        QTest::newRow("publicada mais velha")
            << "2.0.0" << 200 << QByteArray("1.99.99") << 1 << 1 << false << QString();
        QTest::newRow("duas partes")
            << "1.52.0" << 200 << QByteArray("1.53") << 1 << 2 << false << QString();
        QTest::newRow("pagina de erro")
            << "1.52.0" << 404 << QByteArray("<html>404</html>") << 1 << 2 << false << QString();
        QTest::newRow("instalada invalida")
            << "versao" << 200 << QByteArray("1.53.0") << 1 << 2 << false << QString();
    }
    void verificacaoPublicada()
    {
        QFETCH(QString, instalada);
        QFETCH(int, status);
        QFETCH(QByteArray, publicada);
        QFETCH(int, resposta);
        QFETCH(int, pedidos);
        QFETCH(bool, pergunta);
        QFETCH(QString, aberto);
        ProgramaTeste p;
        MensagensGravadas m;
        ServidorHttp servidor;
        p.defineConfiguracao(QStringLiteral("Tribunal/AreaDownload"), servidor.base().toString());
        // The shipped settings carry an installed version; a null one removes it.
        p.defineConfiguracao(QStringLiteral("Instalacao/Versao"), instalada);
        ServidorHttp::Rota rota;
        rota.status = status;
        rota.corpo = publicada;
        rota.tipo = "text/plain";
        if (status != 404) servidor.define(QStringLiteral("/as/vadu/2016/version.txt"), rota);
        m.responde(resposta ? Resposta::Sim : Resposta::Nao);

        const auto fim = encerramento([] { verificaVersaoInstalada(); });

        QCOMPARE(servidor.pedidos.size(), pedidos);
        for (const QString& pedido : servidor.pedidos)
            QCOMPARE(pedido, QStringLiteral("/as/vadu/2016/version.txt"));
        QCOMPARE(m.caixas.size(), pergunta ? 1 : 0);
        if (pergunta) {
            QCOMPARE(m.ultima().texto,
                     QStringLiteral("Existe uma nova versão do VADU 2016 disponivel "
                                    "na WEB.\rDeseja baixa-la?!"));
            QCOMPARE(m.ultima().titulo, QStringLiteral("VADU 2016"));
            QCOMPARE(m.ultima().botoes, Botoes::SimNao);
            QCOMPARE(m.ultima().icone, Icone::Nenhum);
        }
        if (aberto.isEmpty()) {
            QCOMPARE(fim, std::nullopt);
            QVERIFY(m_abertos.isEmpty());
        } else {
            QCOMPARE(fim, std::optional<int>(0));
            QCOMPARE(m_abertos, QStringList{servidor.base().toString().chopped(1) + aberto});
        }
    }

    // No answer at all from the download area: nothing shown, the start goes on.
    void semRede()
    {
        ProgramaTeste p;
        MensagensGravadas m;
        quint16 porta = 0;
        {
            QTcpServer livre;
            QVERIFY(livre.listen(QHostAddress::LocalHost, 0));
            porta = livre.serverPort();
        }
        p.defineConfiguracao(QStringLiteral("Tribunal/AreaDownload"),
                             QStringLiteral("http://127.0.0.1:%1").arg(porta));
        p.defineConfiguracao(QStringLiteral("Instalacao/Versao"), QStringLiteral("1.52.0"));
        QCOMPARE(encerramento([] { verificaVersaoInstalada(); }), std::nullopt);
        QVERIFY(m.caixas.isEmpty());
        QVERIFY(m_abertos.isEmpty());
    }

    // After Yes the program ends even when no browser opened the address; the
    // address is shown so that the installer can still be fetched.
    void instaladorNaoAbre()
    {
        ProgramaTeste p;
        MensagensGravadas m;
        ServidorHttp servidor;
        p.defineConfiguracao(QStringLiteral("Tribunal/AreaDownload"), servidor.base().toString());
        p.defineConfiguracao(QStringLiteral("Instalacao/Versao"), QStringLiteral("1.52.0"));
        servidor.define(QStringLiteral("/as/vadu/2016/version.txt"), 200, "1.53.0");
        m_abre = false;
        m.responde(Resposta::Sim);
        QCOMPARE(encerramento([] { verificaVersaoInstalada(); }), std::optional<int>(0));
        QCOMPARE(m.caixas.size(), 2);
        QVERIFY(m.ultima().texto.endsWith(QStringLiteral("/as/vadu/2016/Atualiza1.53.0.exe")));
    }

    void semAreaDeDownloadOuEmDesenvolvimento()
    {
        ProgramaTeste p;
        MensagensGravadas m;
        ServidorHttp servidor;
        servidor.define(QStringLiteral("/as/vadu/2016/version.txt"), 200, "1.53.0");
        p.defineConfiguracao(QStringLiteral("Instalacao/Versao"), QStringLiteral("1.52.0"));
        QCOMPARE(encerramento([] { verificaVersaoInstalada(); }), std::nullopt);
        p.defineConfiguracao(QStringLiteral("Tribunal/AreaDownload"), servidor.base().toString());
        QCOMPARE(encerramento([] { verificaVersaoInstalada(/*modoDesenvolvedor=*/true); }),
                 std::nullopt);
        QVERIFY(servidor.pedidos.isEmpty());
        QVERIFY(m.caixas.isEmpty());
    }

    // ---- bodies-list version ----

    void versaoDaLista_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("versao");
        QTest::addColumn<bool>("caixa");
        QTest::newRow("maiusculas")
            << QByteArray("<?xml version=\"1.0\"?><ORGAOS><VERSAO>2016.3</VERSAO></ORGAOS>")
            << "2016.3" << false;
        QTest::newRow("minusculas, depois de um orgao")
            << QByteArray("<orgaos><orgao><versao>x</versao></orgao><versao>7</versao>"
                          "<VERSAO>8</VERSAO></orgaos>")
            << "7" << false;
        QTest::newRow("sem versao") << QByteArray("<ORGAOS><ORGAO/></ORGAOS>") << "" << false;
        QTest::newRow("mal formado") << QByteArray("<ORGAOS><VERSAO>1</VERSAO>") << "" << true;
        QTest::newRow("vazio") << QByteArray() << "" << true;
    }
    void versaoDaLista()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, versao);
        QFETCH(bool, caixa);
        ProgramaTeste p;
        MensagensGravadas m;
        QFile f(p.caminho(QStringLiteral("lista.xml")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        f.close();
        QCOMPARE(LeVersaoArquivoXML(f.fileName(), caixasVersao()), versao);
        QCOMPARE(m.caixas.size(), caixa ? 1 : 0);
        if (caixa) QCOMPARE(m.ultima().botoes, Botoes::Ok);
    }

    void listaDoPrograma()
    {
        ProgramaTeste p;
        MensagensGravadas m;
        leVersaoXML();
        QVERIFY(m.caixas.isEmpty());
        QCOMPARE(LeVersaoArquivoXML(p.caminho(QStringLiteral("OrgaosVADU.xml")), caixasVersao()),
                 QStringLiteral("2016.1"));
        QFile::remove(p.caminho(QStringLiteral("OrgaosVADU.xml")));
        leVersaoXML();
        QCOMPARE(m.caixas.size(), 1);
        QVERIFY(m.ultima().texto.contains(QStringLiteral("OrgaosVADU.xml")));
    }
};

VADU_TESTE_NUCLEO(TstVersao)
#include "tst_versao.moc"
