// The main program starts the installed updater after a version change and
// from the tools menu: no "not upgraded" notice, the program ends, and once it
// has left the program folder the updater upgrades every body, after which
// the next start goes on without starting it again.
#include "OrgaoEmUso.h"
#include "app/Inicio.h"
#include "platform/Banco.h"
#include "platform/Encerramento.h"
#include "platform/InstanciaUnica.h"
#include "platform/Mensagens.h"
#include "provisioning/Orgaos.h"
#include "provisioning/Versao.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Estado.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "shell/Usuarios.h"
#include "support/CaminhosTeste.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"
#include "updater/Atualizador.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <memory>
#include <optional>

namespace {

template <typename F> std::optional<int> encerramento(F&& f)
{
    try {
        f();
    } catch (const ProgramaEncerrado& e) {
        return e.codigo;
    }
    return std::nullopt;
}

QString lerArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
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

// What the start-up's routines run, with the run's values.
void verificaVersao()
{
    VerificaVersaoOrgao(SessaoAtual(), QFileInfo(CaminhoBancoOrgao()).fileName(), caixasVersao());
}

} // namespace

class TstInicioAtualizador : public QObject
{
    Q_OBJECT

    // A program folder with two bodies and the real updater beside the program,
    // which holds the folder as the running main program does.
    struct Maquina
    {
        ProgramaTeste p;
        std::unique_ptr<InstanciaUnica> programa;
        Maquina()
        {
            p.copiaScripts();
            p.criaOrgao(QStringLiteral("C001"), QStringLiteral("CMOUTRO"));
            PoeEmUso(CaminhoBancoOrgao(), QStringLiteral("C001"));
            p.criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
            PoeEmUso(CaminhoBancoOrgao(), QStringLiteral("P001"));
            QFile::copy(CaminhosTeste::Caminho("atualizador"), CaminhoAtualizador());
            QFile::setPermissions(CaminhoAtualizador(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            programa = std::make_unique<InstanciaUnica>(p.pasta());
        }
        // The program's end leaves the folder to the updater, which then runs.
        void encerraEEspera(int orgaos = 2)
        {
            programa.reset();
            const QString log = ArquivoLogAtualizacao(p.pasta());
            QTRY_VERIFY_WITH_TIMEOUT(
                lerArquivo(log).contains(
                    QStringLiteral("Fim: %1 órgão(s), 0 com falha.").arg(orgaos)),
                120000);
            // The updater lets go of the folder when it ends.
            QTRY_VERIFY_WITH_TIMEOUT(InstanciaUnica(p.pasta(), QStringLiteral("update")).obtida(),
                                     120000);
        }
    };

private Q_SLOTS:
    void init()
    {
        InstalaEncerramento([](int c) { throw ProgramaEncerrado(c); });
    }
    void cleanup() { InstalaEncerramento({}); }

    void aposMudancaDeVersao()
    {
        MensagensGravadas m;
        Maquina h;
        Estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, RevisaoAtual) "
                           "VALUES ('P001', '1.51.0')"));
        QCOMPARE(encerramento([] { verificaVersao(); }), std::optional<int>(0));
        QVERIFY2(m.caixas.isEmpty(), qPrintable(m.textos().join(QLatin1Char('\n'))));
        Estado().BancoOrgao.fecha();
        Estado().BancoData.fecha();
        h.encerraEEspera();
        if (QTest::currentTestFailed()) return;
        // The next start finds every stamp equal and goes on.
        Estado().BancoOrgao = Banco::abre(CaminhoBancoOrgao());
        QCOMPARE(encerramento([] { verificaVersao(); }), std::nullopt);
        QVERIFY(m.caixas.isEmpty());
        QVERIFY(Banco::abre(h.p.caminho(QStringLiteral("CMOUTRO/") + NomeBancoPadrao))
                    .escalar(QStringLiteral("SELECT count(*) FROM UGs_Permitidas"))
                    .toInt() == 199);
    }

    void menuFerramentas()
    {
        MensagensGravadas m;
        Maquina h;
        QCOMPARE(encerramento([] { IniciaAtualizacao(caixasVersao()); }), std::optional<int>(0));
        QVERIFY2(m.caixas.isEmpty(), qPrintable(m.textos().join(QLatin1Char('\n'))));
        Estado().BancoOrgao.fecha();
        Estado().BancoData.fecha();
        h.encerraEEspera();
    }

    // After a body is created the program goes on; the updater waits for it to end.
    void aposCriarOrgao()
    {
        MensagensGravadas m;
        Maquina h;
        Estado().BancoData.executa(QStringLiteral(
            "INSERT INTO OrgaosCad (Codigo_Lrf, Pasta_Dados) VALUES ('P003', 'PMNOVO')"));
        QVERIFY(QDir().mkpath(h.p.caminho(QStringLiteral("PMNOVO"))));
        QCOMPARE(encerramento([] {
                     Orgaos::CriaBancoOrgao(SessaoAtual().bancoData, QStringLiteral("PMNOVO"),
                                            CaixasCriacaoTeste());
                 }),
                 std::nullopt);
        for (const Caixa& c : m.caixas)
            QVERIFY(c.texto != MensagemAtualizadorAusente());
        QVERIFY(!QFileInfo::exists(ArquivoLogAtualizacao(h.p.pasta())));
        // The new body is set up (its settings row and first period) before the
        // program ends: the updater upgrades nothing less.
        PoeEmUso(h.p.caminho(QStringLiteral("PMNOVO/") + NomeBancoPadrao), QStringLiteral("P003"));
        Estado().BancoOrgao.fecha();
        Estado().BancoData.fecha();
        h.encerraEEspera(3);
    }

    // Started while the updater holds the folder, the program says so and ends.
    void programaDuranteAtualizacao()
    {
        MensagensGravadas m;
        ProgramaTeste p;
        const InstanciaUnica atualizador(p.pasta(), QStringLiteral("update"));
        const InstanciaUnica pasta(p.pasta());
        QVERIFY(atualizador.obtida() && pasta.obtida());
        QVERIFY(!Main());
        QCOMPARE(m.caixas.size(), 1);
        QCOMPARE(m.ultima().texto,
                 QStringLiteral("O VADU 2016 está sendo atualizado. Abra-o novamente "
                                "quando a atualização terminar."));
    }

    // A second copy of the program ends at once, as before.
    void segundoPrograma()
    {
        MensagensGravadas m;
        ProgramaTeste p;
        const InstanciaUnica programa(p.pasta());
        QVERIFY(!Main());
        QVERIFY(m.caixas.isEmpty());
    }
};

VADU_TESTE_NUCLEO(TstInicioAtualizador)
#include "tst_inicioatualizador.moc"
