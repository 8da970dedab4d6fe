/*
 * Drives the import of last year's body settings through the cmdImportar button of frmConfSistema
 * and checks the messages, the file dialogs and the rows left in the current database. A test
 * first shapes last year's database (altered, converted to Jet or damaged), then builds the
 * current year's program, then clicks. The program state is global and follows the program folder
 * made last, so this order decides which database the helpers reach. File dialogs, modal windows
 * and program shutdown are replaced by hooks that last for one test run, which lets the tests run
 * unattended.
 */
#include "config/ConfiguracaoAnterior.h"
#include "config/ui/frmConfSistema.h"
#include "platform/Banco.h"
#include "platform/Encerramento.h"
#include "platform/LeituraJet.h"
#include "platform/ui/Janelas.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Estado.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "support/CaminhosTeste.h"
#include "support/EscritorJet.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

// Looks the handle up in the global state on each call. While AnoAnteriorTeste is being built it
// is last year's database; after criaAtual() it is the current year's.
Banco banco()
{
    return Estado().BancoOrgao;
}

// A result that does not convert to a number also comes back as 0, so a 0 here does not by itself
// prove that a count ran.
qint64 conta(const Banco& b, const QString& sql)
{
    return b.escalar(sql).toLongLong();
}

// Last year's body database: made by the real scripts in a program folder of its
// own, then filled as last year's program would have left it.
struct AnoAnteriorTeste
{
    // Kept as a member because the tests go on using its folder and the database file in it after
    // the constructor has ended.
    ProgramaTeste programa;
    // Stored while last year's program is the current one. Later steps need this path after the
    // global state has moved on to the new program.
    QString caminhoBanco;

    // The body must be created first, because both CaminhoBancoOrgao() and banco() depend on the
    // one that is open. The defaults P001 and PMTESTE match what the current program is expected
    // to use.
    explicit AnoAnteriorTeste(const QString& codigo = QStringLiteral("P001"),
                              const QString& pasta = QStringLiteral("PMTESTE"))
    {
        programa.criaOrgao(codigo, pasta);
        caminhoBanco = CaminhoBancoOrgao();
        Banco b = banco();
        // Several values differ on purpose from what the import must leave behind: revision
        // 1.40.0, backup 0 and a filled portal link. The doubled quote stores Rua D'Ávila, which
        // checks that an apostrophe survives the copy.
        b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, VersaoAtualAplicativo, "
                                 "RevisaoAtual, CGC, Logradouro, Complemento, CEP, Bairro, Cidade, "
                                 "UF, Email, Telefone, backup, PossuiPortalTransparencia, "
                                 "LinkPortalTransparencia) VALUES (?, '5.0', '1.40.0', "
                                 "'11222333000181', 'Rua D''Ávila', 'Sala 2', '59000-000', "
                                 "'Cidade Alta', 'Natal', 'RN', 'orgao@rn.gov.br', '8432001000', "
                                 "0, 1, 'http://antigo')"),
                  {codigo});
        // Gives periods 201501 to 201506, each with its own number in the name, so a test can tell
        // from the name which period was imported.
        for (int bim = 1; bim <= 6; ++bim) {
            const QString p = QStringLiteral("20150%1").arg(bim);
            pessoa(QStringLiteral("tabResponsavelContabilidade"), p,
                   QStringLiteral("Contador %1").arg(bim));
            pessoa(QStringLiteral("tabResponsavelInformacao"), p,
                   QStringLiteral("Dirigente %1").arg(bim));
            pessoa(QStringLiteral("tabResponsavelPreenchimento"), p,
                   QStringLiteral("Filler %1").arg(bim));
        }
        // Rows of other years are never the ones taken.
        for (const char* p : {"201403", "201601"})
            for (const char* t : {"tabResponsavelContabilidade", "tabResponsavelInformacao",
                                  "tabResponsavelPreenchimento"})
                pessoa(QLatin1String(t), QLatin1String(p), QStringLiteral("Outro ano"));
        b.fecha(); // last year's program has ended
    }

    // Writes through banco(), so it works on last year's data only until the constructor closes
    // that database. The table name cannot be a bound parameter and goes through Identificador;
    // the values are bound, so O'Neil needs no escaping. The last column depends on the table:
    // Estado_Civil for the accounting one, ID for the other two.
    static void pessoa(const QString& tabela, const QString& periodo, const QString& nome)
    {
        const bool contab = tabela == QLatin1String("tabResponsavelContabilidade");
        banco().executa(
            QStringLiteral("INSERT INTO %1 (BimReferencia, CPF, Nome, Telefone, UF, "
                           "%2) VALUES (?, '52998224725', ?, '8432220000', 'PB', ?)")
                .arg(Identificador(tabela),
                     contab ? QStringLiteral("Estado_Civil") : QStringLiteral("ID")),
            {periodo, nome, contab ? QStringLiteral("Casado (a)") : QStringLiteral("O'Neil")});
    }

    // Runs whatever statement it is given, not just deletions. It opens the file by its path
    // instead of using banco(), and the tests call it before emJet(), while the file is still in
    // the format it was created in.
    void apaga(const QString& sql) { Banco::abre(caminhoBanco).executa(sql); }

    // The same database as the previous installation's Jet file, at the same path.
    void emJet() { EscritorJet::ConverteParaJet(caminhoBanco); }
};

// The single message expected when all four parts were found and imported. Tests compare it whole,
// so the order of the lines and the \r\n breaks count.
const QString ResumoCompleto =
    QStringLiteral("Dados do Órgão Importados com Sucesso.\r\n"
                   "Dados do Responsável pela Contabilidade Importados com Sucesso.\r\n"
                   "Dados Responsável pela Informação Importados com Sucesso.\r\n"
                   "Dados do Responsável Preenchimento Importados com Sucesso.");

} // namespace

class TstConfiguracaoAnterior : public QObject
{
    Q_OBJECT

    std::unique_ptr<AnoAnteriorTeste> m_anterior;
    // The current year's program, made by criaAtual() and not by init(), so that last year's file
    // can be altered first.
    std::unique_ptr<ProgramaTeste> m_p;
    // Created as the last step of criaAtual(), so it holds messages from the action under test and
    // none from the setup.
    std::unique_ptr<MensagensGravadas> m_m;
    // One "title|filter" entry for each file dialog asked for. An empty list shows that the import
    // never had to ask.
    QStringList m_dialogos;
    // The path the replaced file dialog returns. Left empty, it acts as a cancelled dialog.
    QString m_escolha;
    QStringList m_pastas; // where each file dialog opened

    // The current year's program folder with the body set up and its first period open.
    void criaAtual(bool pastaPadrao)
    {
        // From here on the global state belongs to the current year, so the banco() calls below
        // write to the new database and not to last year's.
        m_p = std::make_unique<ProgramaTeste>();
        m_p->criaOrgao();
        Sessao sessao = SessaoAtual();
        if (pastaPadrao)
            m_p->defineConfiguracao(QStringLiteral("Instalacao/PastaAnterior"),
                                    m_anterior->programa.pasta());
        // Each value serves as a marker. CGC 00000000000191 still present after a click shows that
        // nothing was imported, while 1.52.0 and Orgao_Sas 1 must survive a successful import.
        banco().executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, "
                                       "VersaoAtualAplicativo, RevisaoAtual, CGC, "
                                       "PossuiPortalTransparencia, LinkPortalTransparencia, "
                                       "IntegradoSet, Orgao_Sas) VALUES ('P001', '1.0', '1.52.0', "
                                       "'00000000000191', 1, 'http://novo', 1, 1)"));
        banco().executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, "
                                       "DataAbertura, Situacao) VALUES ('201601', "
                                       "'2016-01-04 00:00:00', 'ABERTO')"));
        // A row typed before the import. A successful import must replace it, not add a second one
        // beside it.
        banco().executa(QStringLiteral("INSERT INTO tabResponsavelInformacao (BimReferencia, "
                                       "Nome) VALUES ('201601', 'Digitado antes')"));
        // The first two-month period of 2016, the same 201601 used in the rows above. It makes
        // 2015 the year to import from. The changed copy has to be handed back with FixaSessao to
        // take effect.
        sessao.periodo = Bimestre(2016, 1);
        FixaSessao(sessao); // for the settings window
        m_m = std::make_unique<MensagensGravadas>();
    }

private Q_SLOTS:
    void init()
    {
        // Turns a request to end the program into an exception carrying the exit code, so the test
        // process is not ended by the code under test.
        InstalaEncerramento([](int c) { throw ProgramaEncerrado(c); });
        m_anterior = std::make_unique<AnoAnteriorTeste>();
        m_dialogos.clear();
        m_pastas.clear();
        m_escolha.clear();
        // The hook reads m_escolha when the dialog is asked for, so a test can set it any time
        // before the click. It captures this, which is why cleanup() removes it.
        frmConfSistema::InstalaSeletorArquivo(
            [this](QWidget*, const QString& titulo, const QString& pasta, const QString& filtro) {
                m_dialogos << titulo + QLatin1Char('|') + filtro;
                m_pastas << pasta;
                return m_escolha;
            });
        // Returns 0, the value of QDialog::Rejected, at once. A real modal dialog would wait for a
        // user and hang the run.
        Janelas::InstalaExibidorModal([](QDialog&) { return 0; });
    }
    void cleanup()
    {
        // Hooks go first, since one of them points at this object. The fixtures are then released
        // in the reverse of the order in which they were made.
        frmConfSistema::InstalaSeletorArquivo({});
        Janelas::InstalaExibidorModal({});
        m_m.reset();
        m_p.reset();
        m_anterior.reset();
        InstalaEncerramento({});
    }

    // Qt Test runs the test once for each row listed here. The rows provide the jet flag that
    // decides whether last year's file is converted before the import.
    void importaDaPastaPadrao_data() { EscritorJet::FormatosDoAnterior(); }
    void importaDaPastaPadrao()
    {
        QFETCH(bool, jet);
        if (jet) m_anterior->emJet();
        criaAtual(true);
        frmConfSistema w;
        w.show();
        controle(w)->click();
        QVERIFY(m_dialogos.isEmpty());
        QCOMPARE(m_m->textos(), QStringList{ResumoCompleto});
        QCOMPARE(m_m->ultima().titulo, TituloSistema);
        // Canonical paths are compared because the same file may be reached through a symbolic
        // link or a differently written path.
        QCOMPARE(QFileInfo(w.caminhoAnterior()).canonicalFilePath(),
                 QFileInfo(m_anterior->caminhoBanco).canonicalFilePath());

        const Consulta c = banco().consulta(QStringLiteral("SELECT * FROM tabChave"));
        QCOMPARE(c.quantidade(), 1);
        QCOMPARE(c.texto(QStringLiteral("Codigo_tabOrgaos")), QStringLiteral("P001"));
        // The row is a mix: the application version comes from last year, but the revision stays
        // at the current 1.52.0 instead of going back to 1.40.0.
        QCOMPARE(c.texto(QStringLiteral("VersaoAtualAplicativo")), QStringLiteral("5.0"));
        QCOMPARE(c.texto(QStringLiteral("RevisaoAtual")), QStringLiteral("1.52.0"));
        QCOMPARE(c.texto(QStringLiteral("CGC")), QStringLiteral("11222333000181"));
        QCOMPARE(c.texto(QStringLiteral("Logradouro")), QStringLiteral("Rua D'Ávila"));
        QCOMPARE(c.texto(QStringLiteral("Email")), QStringLiteral("orgao@rn.gov.br"));
        QCOMPARE(c.texto(QStringLiteral("Telefone")), QStringLiteral("8432001000"));
        // Not a plain copy: last year's row holds 0 here. The portal fields and IntegradoSet are
        // likewise expected to be null although the current row had them filled.
        QCOMPARE(c.inteiro(QStringLiteral("backup")), 1);
        QVERIFY(c.nulo(QStringLiteral("PossuiPortalTransparencia")));
        QVERIFY(c.nulo(QStringLiteral("LinkPortalTransparencia")));
        QVERIFY(c.nulo(QStringLiteral("IntegradoSet")));
        QCOMPARE(c.inteiro(QStringLiteral("Orgao_Sas")), 1);

        // Of the six periods of 2015 the last one is taken, and its row is stored under the
        // current period: 201506 with Contador 6 becomes 201601. The count of 1 also shows that
        // the row typed before is gone.
        for (const auto& [tabela, nome] : {std::pair{"tabResponsavelContabilidade", "Contador 6"},
                                           std::pair{"tabResponsavelInformacao", "Dirigente 6"},
                                           std::pair{"tabResponsavelPreenchimento", "Filler 6"}}) {
            const Consulta p =
                banco().consulta(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(tabela)));
            QCOMPARE(p.quantidade(), 1);
            QCOMPARE(p.texto(QStringLiteral("BimReferencia")), QStringLiteral("201601"));
            QCOMPARE(p.texto(QStringLiteral("Nome")), QLatin1String(nome));
            QCOMPARE(p.texto(QStringLiteral("UF")), QStringLiteral("PB"));
        }
        QCOMPARE(
            banco().escalar(QStringLiteral("SELECT ID FROM tabResponsavelInformacao")).toString(),
            QStringLiteral("O'Neil"));

        // The window shows what was imported.
        QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("txtCGC"))->text(),
                 QStringLiteral("11.222.333/0001-81"));
        QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("txtINome"))->text(),
                 QStringLiteral("Dirigente 6"));
        QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("txtCEstado_Civil"))->currentText(),
                 QStringLiteral("Casado (a)"));

        // Again: the same rows, no duplicates.
        m_m->limpa();
        // A second click has to replace what the first one wrote, so every table still has exactly
        // one row.
        controle(w)->click();
        QCOMPARE(m_m->textos(), QStringList{ResumoCompleto});
        for (const char* t : {"tabChave", "tabResponsavelContabilidade", "tabResponsavelInformacao",
                              "tabResponsavelPreenchimento"})
            QCOMPARE(
                conta(banco(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), 1);
    }

    void semPastaPadraoPerguntaECancela()
    {
        criaAtual(false);
        // The configured folder does not exist, so the default path can be worked out but no file
        // is there, and the import has to ask. With m_escolha empty, that question is then
        // cancelled.
        m_p->defineConfiguracao(QStringLiteral("Instalacao/PastaAnterior"),
                                m_p->caminho(QStringLiteral("naoexiste")));
        frmConfSistema w;
        controle(w)->click();
        // The default path is the configured folder, then the body's folder, then Vadu.mdb. The
        // message shows it with the platform's own separators.
        const QString padrao =
            QDir::toNativeSeparators(m_p->caminho(QStringLiteral("naoexiste/PMTESTE/Vadu.mdb")));
        QCOMPARE(m_m->textos(),
                 (QStringList{QStringLiteral("O Banco de Dados do VADU 2015 não está na pasta "
                                             "padrão\r\n'") +
                                  padrao +
                                  QStringLiteral("'.\r\nSelecione a localização do banco de "
                                                 "dados do vadu 2015."),
                              QStringLiteral("Informe a localização do banco de dados do VADU "
                                             "2016")}));
        QCOMPARE(m_m->caixas.first().titulo, TituloPrograma);
        QCOMPARE(m_m->caixas.first().icone, Icone::Nenhum);
        QCOMPARE(m_dialogos, QStringList{QStringLiteral("Selecionar Banco de Dados do VADU 2016|"
                                                        "Banco de Dados do Access (*.mdb)")});
        // Without last year's folder the dialog opens in the user's home, not at the root.
        QCOMPARE(m_pastas, QStringList{QDir::homePath()});
        // Cancelling must leave the current row as it was.
        QCOMPARE(banco().escalar(QStringLiteral("SELECT CGC FROM tabChave")).toString(),
                 QStringLiteral("00000000000191"));
    }

    void pastaInicialDosDialogos()
    {
        criaAtual(true);
        QCOMPARE(ConfiguracaoAnterior::PastaInicialSelecao(), m_anterior->programa.pasta());
        // Changing the setting between the two calls shows that the folder is looked up each time
        // and that a missing one falls back to the user's home.
        m_p->defineConfiguracao(QStringLiteral("Instalacao/PastaAnterior"),
                                m_p->caminho(QStringLiteral("naoexiste")));
        QCOMPARE(ConfiguracaoAnterior::PastaInicialSelecao(), QDir::homePath());
    }

    void escolhidoNoDialogo()
    {
        criaAtual(false);
        m_p->defineConfiguracao(QStringLiteral("Instalacao/PastaAnterior"),
                                m_p->caminho(QStringLiteral("naoexiste")));
        m_escolha = m_anterior->caminhoBanco;
        frmConfSistema w;
        controle(w)->click();
        // The first message is the notice that the default file is missing, the second the summary
        // of the import from the chosen file.
        QCOMPARE(m_m->textos().size(), 2);
        QCOMPARE(m_m->textos().last(), ResumoCompleto);
    }

    void outroOrgao_data() { EscritorJet::FormatosDoAnterior(); }
    void outroOrgao()
    {
        QFETCH(bool, jet);
        // The file now belongs to P002 while the open body is P001. This must be done before the
        // conversion to Jet.
        m_anterior->apaga(QStringLiteral("UPDATE tabChave SET Codigo_tabOrgaos = 'P002'"));
        if (jet) m_anterior->emJet();
        criaAtual(true);
        frmConfSistema w;
        controle(w)->click();
        QCOMPARE(m_m->textos(),
                 QStringList{QStringLiteral("O banco de dados selecionado não pertence ao órgão "
                                            "atual.")});
        QCOMPARE(m_m->ultima().icone, Icone::Nenhum);
        // criaAtual() puts no row in this table, so 0 means the refused import wrote nothing.
        QCOMPARE(conta(banco(), QStringLiteral("SELECT COUNT(*) FROM tabResponsavelContabilidade")),
                 0);
        QCOMPARE(banco().escalar(QStringLiteral("SELECT CGC FROM tabChave")).toString(),
                 QStringLiteral("00000000000191"));
    }

    void semLinhaDeChave_data() { EscritorJet::FormatosDoAnterior(); }
    void semLinhaDeChave()
    {
        QFETCH(bool, jet);
        // With no key row there is no body code to compare, which gives a different message from
        // that of a code that does not match.
        m_anterior->apaga(QStringLiteral("DELETE FROM tabChave"));
        if (jet) m_anterior->emJet();
        criaAtual(true);
        frmConfSistema w;
        controle(w)->click();
        QCOMPARE(m_m->textos(), QStringList{QStringLiteral(
                                    "Não foi possível identificar o órgão no banco de dados!")});
    }

    void ultimoBimestreDoAnoAnteriorEAusentes()
    {
        // Periods compare as text in year and period order. This removes 201504 to 201506 and
        // keeps 201601, which is above 201600, so the latest 2015 row left is Contador 3.
        m_anterior->apaga(QStringLiteral("DELETE FROM tabResponsavelContabilidade WHERE "
                                         "BimReferencia > '201503' AND BimReferencia < '201600'"));
        // Leaves just 201403 and 201601 in this table. Neither belongs to 2015, so the import must
        // report the data as not found instead of taking one of them.
        m_anterior->apaga(QStringLiteral("DELETE FROM tabResponsavelPreenchimento WHERE "
                                         "BimReferencia LIKE '2015%'"));
        criaAtual(true);
        frmConfSistema w;
        controle(w)->click();
        // Each part is reported on its own line, and a missing one does not stop the others from
        // being imported.
        QCOMPARE(m_m->textos(),
                 QStringList{QStringLiteral(
                     "Dados do Órgão Importados com Sucesso.\r\n"
                     "Dados do Responsável pela Contabilidade Importados com Sucesso.\r\n"
                     "Dados Responsável pela Informação Importados com Sucesso.\r\n"
                     "Dados do Responsável Preenchimento não encontrados.")});
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT Nome FROM tabResponsavelContabilidade"))
                     .toString(),
                 QStringLiteral("Contador 3"));
        QCOMPARE(conta(banco(), QStringLiteral("SELECT COUNT(*) FROM tabResponsavelPreenchimento")),
                 0);
    }

    void arquivoQueNaoEBanco()
    {
        criaAtual(false);
        m_p->defineConfiguracao(QStringLiteral("Instalacao/PastaAnterior"),
                                m_p->caminho(QStringLiteral("naoexiste")));
        m_escolha = m_p->caminho(QStringLiteral("lixo.mdb"));
        QFile f(m_escolha);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file exists and has some size, but its content is no database, so the failure comes
        // from opening it and not from finding it.
        f.write(QByteArray(4096, 'x'));
        f.close();
        frmConfSistema w;
        controle(w)->click();
        // Three messages, the first being the notice about the missing default file. Only the last
        // one is compared here.
        QCOMPARE(m_m->textos().size(), 3);
        QCOMPARE(m_m->textos().last(),
                 QStringLiteral("Não foi possível abrir o banco selecionado!"));
    }

    void bancoSemTabChave_data() { EscritorJet::FormatosDoAnterior(); }
    void bancoSemTabChave()
    {
        QFETCH(bool, jet);
        criaAtual(false);
        m_p->defineConfiguracao(QStringLiteral("Instalacao/PastaAnterior"),
                                m_p->caminho(QStringLiteral("naoexiste")));
        m_escolha = m_p->caminho(QStringLiteral("outro.mdb"));
        // Both branches make a valid database with a table x and no tabChave. It opens normally,
        // and the failure comes later, when the key row is read.
        if (jet)
            EscritorJet::Escreve(m_escolha, {{QStringLiteral("x"), {{QStringLiteral("a")}}, {}}});
        else
            Banco::abre(m_escolha).executa(QStringLiteral("CREATE TABLE x (a TEXT)"));
        frmConfSistema w;
        controle(w)->click();
        QCOMPARE(m_m->caixas.size(), 2);
        // Just the beginning is compared, which leaves the error details after it free to differ
        // between the two formats.
        QVERIFY(
            m_m->ultima().texto.startsWith(QStringLiteral("Erro ao tentar realizar Importação.")));
        QCOMPARE(m_m->ultima().icone, Icone::Critico);
        QCOMPARE(banco().escalar(QStringLiteral("SELECT CGC FROM tabChave")).toString(),
                 QStringLiteral("00000000000191"));
    }

    // A Jet file in use or damaged: its plain box, then the import's own notice.
    void jetEmUsoOuDanificado_data()
    {
        QTest::addColumn<bool>("emUso");
        QTest::newRow("em uso") << true;
        QTest::newRow("danificado") << false;
    }
    void jetEmUsoOuDanificado()
    {
        QFETCH(bool, emUso);
        m_anterior->emJet();
        const QString nativo = QDir::toNativeSeparators(m_anterior->caminhoBanco);
        QString esperado;
        if (emUso) {
            // The lock file sits beside Vadu.mdb with the extension ldb. Its presence is enough
            // for the refusal; it is created empty and stays on disk after f closes.
            const QString trava =
                QFileInfo(m_anterior->caminhoBanco).dir().filePath(QStringLiteral("Vadu.ldb"));
            QFile f(trava);
            QVERIFY(f.open(QIODevice::WriteOnly));
            esperado =
                QStringLiteral(
                    "O banco de dados '%1' está em uso por outro programa (arquivo de bloqueio "
                    "'%2'). Feche o programa que o utiliza e tente novamente.")
                    .arg(nativo, QDir::toNativeSeparators(trava));
        } else {
            // Cutting 1000 bytes from a file made of whole 4096-byte pages leaves a partial one:
            // 40960 bytes become 39960, which is 9 pages and 3096 bytes. That triggers the
            // page-size message.
            QFile f(m_anterior->caminhoBanco);
            QVERIFY(f.resize(f.size() - 1000));
            esperado =
                QStringLiteral(
                    "O banco de dados '%1' está danificado e não pode ser lido (o tamanho do "
                    "arquivo não é de páginas inteiras). Repare o arquivo na instalação anterior "
                    "e tente novamente.")
                    .arg(nativo);
        }
        criaAtual(true);
        frmConfSistema w;
        controle(w)->click();
        // The file is found in the default folder, so no notice about its location comes before
        // these two.
        QCOMPARE(
            m_m->textos(),
            (QStringList{esperado, QStringLiteral("Não foi possível abrir o banco selecionado!")}));
        QCOMPARE(banco().escalar(QStringLiteral("SELECT CGC FROM tabChave")).toString(),
                 QStringLiteral("00000000000191"));
    }

    // Last year's Jet file damaged as copies get damaged: cut at each page's end, the
    // pointer to tabChave's page map set to each value (what crashed the reader), or a
    // reader that dies. Each click either imports what the file holds or shows the
    // refusal and the import's notice, nothing written; the program goes on and no copy
    // of the file stays.
    void jetQueDerrubavaOLeitor_data()
    {
        QTest::addColumn<QString>("dano");
        QTest::newRow("cortado a cada página") << QStringLiteral("cortes");
        QTest::newRow("mapa de tabChave") << QStringLiteral("mapa");
        QTest::newRow("leitor que cai") << QStringLiteral("leitor");
    }
    void jetQueDerrubavaOLeitor()
    {
        QFETCH(QString, dano);
        m_anterior->emJet();
        QFile f(m_anterior->caminhoBanco);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Kept in memory because the file itself is overwritten by every variant and restored from
        // this copy at the end.
        const QByteArray base = f.readAll();
        f.close();
        QList<QByteArray> variantes;
        if (dano == QLatin1String("cortes")) {
            // Cuts fall on page boundaries, so the file size still looks right and the damage has
            // to be noticed in the content. A file of 5 pages gives 4 variants, from 4096 to 16384
            // bytes; the empty and the whole file are left out.
            for (qsizetype k = 1; k < base.size() / 4096; ++k)
                variantes << base.left(k * 4096);
        } else if (dano == QLatin1String("mapa")) {
            // tabChave's definition: the page of table definitions that names its column
            // RevisaoAtual (names are kept as UTF-16).
            const QString coluna = QStringLiteral("RevisaoAtual");
            // Two bytes for each UTF-16 unit, so the 12 letters give a 24-byte pattern to search
            // for in the raw pages.
            const QByteArray nome(reinterpret_cast<const char*>(coluna.utf16()), coluna.size() * 2);
            qsizetype pagina = -1;
            for (qsizetype p = 0; p < base.size() / 4096 && pagina < 0; ++p)
                if (base.at(p * 4096) == 0x02 && base.mid(p * 4096, 4096).contains(nome))
                    pagina = p;
            // Fails both when no page matched (-1) and when the match is page 0.
            QVERIFY(pagina > 0);
            // Changes one byte at a time, at offsets 55 and 56 of the page. Each takes the 255
            // values it does not already have, which makes 510 variants.
            for (int byte = 0; byte < 2; ++byte)
                for (int v = 0; v < 256; ++v) {
                    QByteArray c = base;
                    // The conversion to uchar matters where char is signed: a byte of 200 would
                    // otherwise read as -56 and never equal v.
                    if (uchar(c.at(pagina * 4096 + 55 + byte)) == v) continue;
                    c[pagina * 4096 + 55 + byte] = char(v);
                    variantes << c;
                }
        } else {
            // The file stays intact in this case; the failure comes from the reader program
            // replaced below.
            variantes << base;
        }
        criaAtual(true);
        if (dano == QLatin1String("leitor")) {
            // The script is placed in the current program's folder, so this has to come after
            // criaAtual(). It ends itself with a segmentation fault signal, standing in for a
            // reader that crashes.
            const QString programa = m_p->caminho(QStringLiteral("cai.sh"));
            QFile s(programa);
            QVERIFY(s.open(QIODevice::WriteOnly));
            s.write("#!/bin/sh\nkill -SEGV $$\n");
            s.close();
            s.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            LeituraJet::DefinePrograma(programa);
        }
        frmConfSistema w;
        int recusas = 0;
        for (const QByteArray& v : variantes) {
            // Truncating matters because variants differ in length: a shorter one must not keep
            // the tail of the one before.
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(v);
            f.close();
            // Read again for each variant, since an earlier one may have been imported and changed
            // the CGC. A refusal must leave the value found just before its click.
            const QString cgc =
                banco().escalar(QStringLiteral("SELECT CGC FROM tabChave")).toString();
            m_m->limpa();
            controle(w)->click();
            const QStringList textos = m_m->textos();
            // Checked before the outcome is looked at, so it holds for imports and refusals alike.
            QVERIFY(copiasDeLeitura().isEmpty());
            // Some changes do not affect what is read. A complete import is then accepted, and the
            // variant does not count as a refusal.
            if (textos == QStringList{ResumoCompleto}) continue;
            ++recusas;
            QCOMPARE(textos.size(), 2);
            QVERIFY2(textos.at(0).contains(u"está danificado e não pode ser lido"),
                     qPrintable(textos.at(0)));
            QCOMPARE(textos.at(1), QStringLiteral("Não foi possível abrir o banco selecionado!"));
            QCOMPARE(banco().escalar(QStringLiteral("SELECT CGC FROM tabChave")).toString(), cgc);
        }
        // The setting outlives the loop, so the real reader has to be back before the whole file
        // is imported below.
        LeituraJet::DefinePrograma(CaminhosTeste::LeitorJet());
        // Without at least one refusal the damage would have had no effect and the loop would have
        // proved nothing.
        QVERIFY(recusas > 0);
        // The whole file again: read and imported.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(base);
        f.close();
        m_m->limpa();
        controle(w)->click();
        QCOMPARE(m_m->textos(), QStringList{ResumoCompleto});
    }

    void orgaoForaDeOrgaosCad()
    {
        criaAtual(true);
        // Removes the body from the list after it was opened. The import must then ask for one to
        // be selected, and the state must end with no body code.
        Estado().BancoData.executa(QStringLiteral("DELETE FROM OrgaosCad"));
        frmConfSistema w;
        controle(w)->click();
        QCOMPARE(m_m->textos(),
                 QStringList{QStringLiteral("Para Importar os dados, primeiramente,  selecione "
                                            "um Órgão.")});
        QVERIFY(Estado().CodigoOrgao.isEmpty());
        // The import stops before it looks for a file, so no dialog is asked for.
        QVERIFY(m_dialogos.isEmpty());
    }

    void caminhoPadraoSoDeNomeSimples()
    {
        criaAtual(true);
        // A name that would lead out of the configured folder gives an empty path. Blanks around a
        // plain name are trimmed, so " PMTESTE " still resolves.
        QVERIFY(ConfiguracaoAnterior::CaminhoPadrao(QStringLiteral("..")).isEmpty());
        QVERIFY(ConfiguracaoAnterior::CaminhoPadrao(QStringLiteral("a/../b")).isEmpty());
        QCOMPARE(ConfiguracaoAnterior::CaminhoPadrao(QStringLiteral(" PMTESTE ")),
                 m_anterior->programa.pasta() + QStringLiteral("/PMTESTE/Vadu.mdb"));
    }

private:
    // Lists the files in the reader's folder, where a copy left over from a read would show up. A
    // folder that does not exist also gives an empty list.
    static QStringList copiasDeLeitura()
    {
        return QDir(LeituraJet::Pasta()).entryList(QDir::Files);
    }
    // Finds the button by object name among all descendants of the window. If it was renamed, the
    // run stops here with a clear message instead of failing on a null pointer at the click.
    static QPushButton* controle(QWidget& w)
    {
        auto* b = w.findChild<QPushButton*>(QStringLiteral("cmdImportar"));
        if (!b) qFatal("cmdImportar ausente");
        return b;
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file
// and not in a header.
VADU_TESTE_JANELAS(TstConfiguracaoAnterior)
#include "tst_configuracaoanterior.moc"
