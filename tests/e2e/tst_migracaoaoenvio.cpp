// From last year's installation to this year's first submission file, as a new
// user walks it: a state body (the Governo do Estado, "G001", menu "F") and a
// municipal one (the Prefeitura Municipal de Jardim do Seridó, "P002", menu
// "C") kept last year's Jet files; the wizard's migration brings each into this
// installation with its settings, its persons and its bank accounts (Annex 26,
// carried over without a holder); the start-up opens it in its first period;
// the person register window takes the treasurer; the year walk (AnoContabil)
// fills the bimester's annexes the body reaches. The generation window then
// lists each carried account without a holder, and the accounts are still
// there; the Annex 26 window gives them the treasurer, and the generation
// writes the file, which carries the accounts. The wizard run again adds no
// account twice.
#include "support/CenarioMigracao.h"

#include "annexes/registers/ui/frmAnexo26.h"
#include "config/Periodos.h"
#include "config/ui/frmLocalizaPessoas.h"
#include "config/ui/frmPessoa.h"
#include "platform/Compactador.h"
#include "platform/ui/Grade.h"
#include "platform/ui/Janelas.h"
#include "shell/Auxiliares.h"
#include "shell/Inicializacao.h"
#include "shell/Periodo.h"
#include "shell/ui/PeriodoJanelas.h"
#include "shell/ui/RegistroJanelas.h"
#include "submission/ArquivoEnvio.h"
#include "submission/ui/RegistraJanelasEnvio.h"
#include "submission/ui/frmGerarDisquete.h"
#include "support/AnoContabil.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/RoteiroModal.h"
#include "tools/ui/RegistraJanelasAssistente.h"
#include "tools/ui/frmAssistentePag3.h"
#include "tools/ui/frmImportaConfiguracao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

using namespace AnoContabil;

namespace {

const QString Bim = QStringLiteral("201601");
// The treasurer, holder of the accounts once the user gives them one.
const QString CpfTesoureiro = QStringLiteral("52998224725");
const QString NomeTesoureiro = QStringLiteral("MARIA DAS GRAÇAS DANTAS");

// Last year's statements of account: the latest period's two accounts come
// over (the first is the one Annex 14 pays from), the older one does not.
const char* const Extratos =
    "INSERT INTO tabAnexo26Extratos VALUES "
    "('201504', '001', '0001-9', '11111-1', 'CONTA ENCERRADA'), "
    "('201506', '001', '3795-8', '12345-6', 'FPM - FUNDO DE PARTICIPAÇÃO'), "
    "('201506', '001', '3795-8', '67890-1', 'CONTA MOVIMENTO')";
const QStringList Contas{QStringLiteral("12345-6"), QStringLiteral("67890-1")};

using Roteiro = RoteiroModal;

template <typename T> T* controle(const QWidget& w, const char* nome)
{
    auto* c = w.findChild<T*>(QString::fromLatin1(nome));
    if (!c) qFatal("controle %s não encontrado", nome);
    return c;
}

void clica(const QWidget& w, const char* nome)
{
    QTest::mouseClick(controle<QPushButton>(w, nome), Qt::LeftButton);
}

// The accounts of the open period that the carry-over brought, each with its
// holders' persons ("12345-6:-" without one).
QStringList ContasDoPeriodo(const Banco& b)
{
    QStringList r;
    for (Consulta c = b.consulta(
             QStringLiteral("SELECT c.conta_corrente, coalesce(group_concat(p.Nome), '-') FROM "
                            "tabAnexo26ContaBancaria c LEFT JOIN tabAnexo26ContaResponsavel r ON "
                            "r.idAnexo26ContaBancaria = c.idAnexo26ContaBancaria LEFT JOIN Pessoa "
                            "p ON p.idPessoa = r.Pessoa_idPessoa WHERE c.bimestre_referencia = ? "
                            "GROUP BY c.idAnexo26ContaBancaria ORDER BY c.conta_corrente"),
             {Bim});
         !c.eof(); c.proximo())
        r << c.texto(0) + QLatin1Char(':') + c.texto(1);
    return r;
}

} // namespace

class tst_MigracaoAoEnvio : public QObject
{
    Q_OBJECT

    std::unique_ptr<MensagensGravadas> m_mensagens;

    // Last year's installation with the one body, as last year's program kept
    // it, in Jet files; answers it.
    static std::unique_ptr<ProgramaTeste> anterior(const QString& codigo, const QString& pasta)
    {
        auto p = std::make_unique<ProgramaTeste>();
        p->criaOrgao(codigo, pasta);
        const Banco& b = Estado().BancoOrgao;
        Cenario::layoutAnterior(b);
        b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, CGC, Logradouro, "
                                 "Cidade, UF, Email, Telefone, backup) VALUES (?, "
                                 "'08241747000143', 'Rua Ulisses Caldas, 81', 'Natal', 'RN', "
                                 "'contabilidade@rn.gov.br', '8432321000', 1)"),
                  {codigo});
        for (const char* t : {"tabResponsavelContabilidade", "tabResponsavelInformacao",
                              "tabResponsavelPreenchimento"})
            b.executa(QStringLiteral("INSERT INTO %1 (BimReferencia, CPF, Nome) VALUES "
                                     "('201506', '39053344705', 'ANA CLARA FERNANDES')")
                          .arg(QLatin1String(t)));
        b.executa(QString::fromUtf8(Extratos));
        Estado().BancoOrgao.fecha();
        Estado().BancoData.fecha();
        EscritorJet::ConverteParaJet(p->caminho(NomeBancoData));
        EscritorJet::ConverteParaJet(p->caminho(pasta + QLatin1Char('/') + NomeBancoPadrao));
        return p;
    }

    // The wizard from its second page: the previous installation's body ticked,
    // "OK", and the third page's run until "Concluir".
    static void migraPeloAssistente(ProgramaTeste& atual, const ProgramaTeste& velha)
    {
        atual.defineConfiguracao(QStringLiteral("Instalacao/PastaAnterior"), velha.pasta());
        Roteiro r;
        QString situacao;
        r.acoes[QStringLiteral("frmImportaConfiguracao")] = [](QDialog& d) {
            Grade* g = controle<Grade>(d, "Grid");
            g->defineLinhaAtual(1);
            g->defineValor(1, true);
            g->atualiza();
            clica(d, "cmdOK");
            return d.result();
        };
        r.acoes[QStringLiteral("frmAssistentePag3")] = [&situacao](QDialog& d) {
            d.show();
            auto* p = qobject_cast<frmAssistentePag3*>(&d);
            if (!QTest::qWaitFor([p] { return p->concluido(); }, 120000)) {
                situacao = QStringLiteral("não concluída");
            } else {
                const QColor fundo = controle<Grade>(d, "Grid")->estilo(1, 1).fundo;
                situacao =
                    fundo == QColor(0, 255, 0) ? QStringLiteral("OK") : QStringLiteral("Erro");
            }
            clica(d, "cmdConcluir");
            d.hide();
            return d.result();
        };
        AbreJanela(QStringLiteral("frmImportaConfiguracao"), ModoJanela::Modal);
        QCOMPARE(r.abertas, (QStringList{QStringLiteral("frmImportaConfiguracao"),
                                         QStringLiteral("frmAssistentePag3")}));
        QCOMPARE(situacao, QStringLiteral("OK"));
    }

    // The person register window: the treasurer, who also orders the expenses,
    // typed and saved.
    static void cadastraTesoureiro()
    {
        frmPessoa j;
        j.show();
        QApplication::setActiveWindow(&j);
        auto* tipo = controle<QComboBox>(j, "cmbtipoDocumentoIdentificador");
        tipo->setCurrentIndex(0);
        Q_EMIT tipo->activated(0);
        QTest::keyClicks(controle<QLineEdit>(j, "txtNumeroDocumentoIdentificador"), CpfTesoureiro);
        controle<QLineEdit>(j, "txtNome")->setText(NomeTesoureiro);
        controle<QCheckBox>(j, "CheckOrdenador")->setChecked(true);
        clica(j, "cmdGravar");
        QCOMPARE(Estado()
                     .BancoOrgao
                     .escalar(QStringLiteral("SELECT PessoaOrdenador FROM Pessoa WHERE "
                                             "numeroDocumentoIdentificador = ?"),
                              {CpfTesoureiro})
                     .toInt(),
                 1);
    }

    // The Annex 26 window: each carried account gets the treasurer through the
    // holder cell's button and the person lookup, and is saved.
    static void titularesPelaJanela()
    {
        Roteiro r;
        r.acoes[QStringLiteral("frmLocalizaPessoas")] = [](QDialog& d) {
            controle<QLineEdit>(d, "txtDocumento")->setText(CpfTesoureiro);
            clica(d, "cmdConsultar");
            controle<Grade>(d, "GridOrgaos")->defineLinhaAtual(1);
            clica(d, "cmdOk");
            return d.result();
        };
        frmAnexo26 j(SessaoAtual());
        j.show();
        QVERIFY(QTest::qWaitForWindowExposed(&j));
        auto* g = controle<Grade>(j, "GridAnexo");
        QCOMPARE(g->quantidadeLinhas(), int(Contas.size()));
        const int responsavel = 7; // the holder's column
        for (int l = 1; l <= g->quantidadeLinhas(); ++l) {
            QVERIFY(g->defineCelulaAtual(l, responsavel));
            const QRect celula = g->visualRect(g->model()->index(l - 1, responsavel - 1));
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                              QPoint(celula.right() - 3, celula.center().y()));
            QVERIFY2(g->texto(l, responsavel).startsWith(NomeTesoureiro),
                     qPrintable(g->texto(l, responsavel)));
            clica(j, "cmdGravar");
        }
        QCOMPARE(r.abertas.count(QStringLiteral("frmLocalizaPessoas")), int(Contas.size()));
        QVERIFY(j.close());
    }

private Q_SLOTS:
    void initTestCase()
    {
        RegistraJanelasAssistente();
        RegistraJanelasEnvio();
        frmGerarDisquete::DefineTesteConexao([] { return false; });
        m_mensagens = std::make_unique<MensagensGravadas>();
    }
    void cleanupTestCase()
    {
        Migracao::RestauraGanchos();
        Migracao::ReiniciaMigracao();
        m_mensagens.reset();
    }

    void migracaoAteOArquivo_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("pasta");
        QTest::newRow("G: Governo do Estado") << "G001"
                                              << "GOVERNO";
        QTest::newRow("P: Prefeitura Municipal de Jardim do Seridó") << "P002"
                                                                     << "PMJARDIM";
    }
    void migracaoAteOArquivo()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, pasta);
        const std::unique_ptr<ProgramaTeste> velha = anterior(codigo, pasta);

        // This year's installation at its first start: no body yet.
        ProgramaTeste atual;
        Estado().SemOrgaos = true;
        Estado().BimReferenciaAtual.clear();
        Estado().ModoImportacao.clear();
        Migracao::ReiniciaMigracao();
        Migracao::RestauraGanchos();
        // The test folder has no updater program: the body gets the database the
        // creation code built.
        Migracao::GanchosMigracao().criaBanco = [&atual](const QString& p) {
            return atual.copiaBancoCriado(p);
        };
        migraPeloAssistente(atual, *velha);
        if (QTest::currentTestFailed()) return;

        // The start-up opens the one body of the list, in its first period.
        Estado().SemOrgaos = false;
        QVERIFY(Inicializacao::AbreBancos({}));
        QCOMPARE(Estado().CodigoOrgao, codigo);
        CarregaPeriodoAberto();
        QCOMPARE(Estado().BimReferenciaAtual, Bim);
        const Banco& b = Estado().BancoOrgao;
        QCOMPARE(ContasDoPeriodo(b), (QStringList{Contas.at(0) + QStringLiteral(":-"),
                                                  Contas.at(1) + QStringLiteral(":-")}));

        // The bimester filled as the year walk fills it, where the body reaches.
        try {
            Cadastros(1);
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        cadastraTesoureiro();
        if (QTest::currentTestFailed()) return;
        const QVector<AnexoDoBimestre> devidos = AnexosDoBimestre::Lista();
        for (const int anexo : Ordem()) {
            if (anexo == 26 || !AoAlcance(anexo) ||
                std::none_of(devidos.cbegin(), devidos.cend(),
                             [anexo](const AnexoDoBimestre& d) { return d.anexo == anexo; }))
                continue;
            try {
                Preenche(anexo, Bim);
            } catch (const std::exception& e) {
                QFAIL(qPrintable(QStringLiteral("Anexo %1: ").arg(anexo) +
                                 QString::fromLocal8Bit(e.what())));
            }
        }

        // The first generation: the carried accounts, without a holder, are the
        // only problem rows (the person check names their register too), and
        // they are still there for the remedy.
        const QString envio = atual.caminho(QStringLiteral("envio"));
        const auto semTitular = [](const QString& conta) {
            return QStringList{
                QStringLiteral("26 - Cadastro de Contas Correntes\tConta Bancária (001 - "
                               "3795-8 - ") +
                    conta +
                    QStringLiteral(") cadastrada à um responsável excluído.\tRever as "
                                   "informações do anexo."),
                QStringLiteral("26 - Cadastro de Contas Correntes\tConta Bancária sem "
                               "responsável cadastrado.\tCadastrar Responsável no anexo.")};
        };
        for (int vez = 1; vez <= 2; ++vez) {
            const Geracao g = GeraPelaJanela(envio);
            const QStringList esperadas =
                QStringList{QStringLiteral(
                    "Cadastro de Pessoas\t Existem movimentos sem pessoas relacionadas. Anexo 26 "
                    "Contas Bancárias (Pessoa Responsável); \tVerificar e relacionar os dados "
                    "correspondentes. ")} +
                semTitular(Contas.at(0)) + semTitular(Contas.at(1));
            QVERIFY2(g.problemas == esperadas, qPrintable(g.problemas.join(QLatin1Char('\n'))));
            QVERIFY(!g.arquivo);
            QCOMPARE(ContasDoPeriodo(b).size(), Contas.size());
        }

        // The holder, the treasurer of the person register, through the Annex 26 window.
        titularesPelaJanela();
        if (QTest::currentTestFailed()) return;
        const QStringList comTitular{Contas.at(0) + QLatin1Char(':') + NomeTesoureiro,
                                     Contas.at(1) + QLatin1Char(':') + NomeTesoureiro};
        QCOMPARE(ContasDoPeriodo(b), comTitular);

        const Geracao g = GeraPelaJanela(envio);
        QCOMPARE(g.problemas, QStringList());
        QVERIFY(g.arquivo);
        QCOMPARE(ContasDoPeriodo(b), comTitular);
        // The file carries the accounts with their holder.
        const QString arquivo = QDir(envio).filePath(NomeArquivoEnvio(Bimestre::DaChave(Bim)));
        const QString aberto = atual.caminho(QStringLiteral("envio/aberto.mdb"));
        Compactador::Descompacta(arquivo, aberto);
        QCOMPARE(ContasDoPeriodo(Banco::abre(aberto)), comTitular);

        // The wizard run again over the body: no account comes twice, none gets a
        // second holder row without a person.
        migraPeloAssistente(atual, *velha);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(ContasDoPeriodo(Estado().BancoOrgao), comTitular);
        QCOMPARE(Estado()
                     .BancoOrgao
                     .escalar(QStringLiteral("SELECT count(*) FROM tabAnexo26ContaResponsavel"))
                     .toInt(),
                 int(Contas.size()));
        Estado().BancoOrgao.fecha();
        Estado().BancoData.fecha();
    }
};

VADU_TESTE_JANELAS(tst_MigracaoAoEnvio)
#include "tst_migracaoaoenvio.moc"
