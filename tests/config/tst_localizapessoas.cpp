#include "config/ui/PessoasListagem.h"
#include "config/ui/frmLocalizaPessoas.h"
#include "platform/Banco.h"
#include "platform/ui/Grade.h"
#include "platform/ui/Janelas.h"
#include "shell/Estado.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

namespace {

Banco banco()
{
    return Estado().BancoOrgao;
}

qint64 pessoa(const QString& numero, int tipo, const QString& nome, bool deletado = false,
              bool ordenador = false)
{
    banco().executa(QStringLiteral("INSERT INTO Pessoa (numeroDocumentoIdentificador, "
                                   "idTipoDocumentoIdentificador, Nome, Deletado, "
                                   "PessoaOrdenador) VALUES (?, ?, ?, ?, ?)"),
                    {numero, tipo, nome, deletado ? 1 : 0, ordenador ? 1 : 0});
    return banco().ultimoId();
}

template <typename T> T* controle(QWidget& janela, const char* nome)
{
    auto* c = janela.findChild<T*>(QString::fromLatin1(nome));
    if (!c) qFatal("control %s missing", nome);
    return c;
}

void clica(QWidget& janela, const char* nome)
{
    QTest::mouseClick(controle<QPushButton>(janela, nome), Qt::LeftButton);
}

QStringList coluna(Grade* g, int c)
{
    QStringList r;
    for (int l = 1; l <= g->quantidadeLinhas(); ++l)
        r << g->texto(l, c);
    return r;
}

void duploClique(Grade* g, int linha)
{
    const QRect r = g->visualRect(g->model()->index(linha - 1, 0));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

} // namespace

class TesteLocalizaPessoas : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<MensagensGravadas> m_msg;
    std::optional<Transacao> m_transacao;
    qint64 m_ana = 0, m_bruno = 0, m_casa = 0, m_removida = 0;

private Q_SLOTS:
    void initTestCase()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao();
        m_msg = std::make_unique<MensagensGravadas>();
    }
    void cleanupTestCase()
    {
        Janelas::InstalaExibidorModal({});
        m_msg.reset();
        m_programa.reset();
    }
    void init()
    {
        m_transacao.emplace(banco());
        banco().executa(QStringLiteral("DELETE FROM Pessoa"));
        m_ana = pessoa(QStringLiteral("11144477735"), 0, QStringLiteral("ANA D`ARC"), false, true);
        m_bruno = pessoa(QStringLiteral("52998224725"), 0, QStringLiteral("BRUNO"));
        m_casa = pessoa(QStringLiteral("11222333000181"), 1, QStringLiteral("CASA LTDA"));
        m_removida = pessoa(QStringLiteral("39053344705"), 0, QStringLiteral("DORA"), true);
        m_msg->limpa();
        Estado().CodigoChamada.clear();
    }
    void cleanup()
    {
        m_transacao.reset();
        Janelas::InstalaExibidorModal({});
    }

    // --- Person lookup ---

    void consultaListaTodos()
    {
        frmLocalizaPessoas j;
        j.show();
        QCOMPARE(j.windowTitle(), QStringLiteral("Pessoas"));
        Grade* g = controle<Grade>(j, "GridOrgaos");
        QCOMPARE(g->quantidadeColunas(), 4);
        QVERIFY(g->isColumnHidden(2) && g->isColumnHidden(3));
        QCOMPARE(controle<QComboBox>(j, "CmbTipoDocumento")->currentIndex(), -1);
        // Listed at once, removed persons too, the first row selected.
        QCOMPARE(coluna(g, 2), (QStringList{"ANA D`ARC", "BRUNO", "CASA LTDA", "DORA"}));
        QCOMPARE(g->linhaAtual(), 1);
        clica(j, "cmdConsultar");
        QCOMPARE(coluna(g, 2), (QStringList{"ANA D`ARC", "BRUNO", "CASA LTDA", "DORA"}));
        controle<QLineEdit>(j, "txtNome")->setText(QStringLiteral(" d'arc "));
        clica(j, "cmdConsultar");
        QCOMPARE(coluna(g, 2), QStringList{"ANA D`ARC"});
        controle<QLineEdit>(j, "txtNome")->clear();
        controle<QCheckBox>(j, "CheckOrdenador")->setChecked(true);
        clica(j, "cmdConsultar");
        QCOMPARE(coluna(g, 2), QStringList{"ANA D`ARC"});
        controle<QCheckBox>(j, "CheckOrdenador")->setChecked(false);
        controle<QLineEdit>(j, "txtDocumento")->setText(QStringLiteral("1122"));
        clica(j, "cmdConsultar");
        QCOMPARE(coluna(g, 2), QStringList{"CASA LTDA"});
        QVERIFY(m_msg->caixas.isEmpty());
    }

    void novaConsultaListaOsCPF()
    {
        frmLocalizaPessoas j;
        controle<QLineEdit>(j, "txtDocumento")->setText(QStringLiteral("999"));
        controle<QLineEdit>(j, "txtNome")->setText(QStringLiteral("x"));
        controle<QCheckBox>(j, "CheckOrdenador")->setChecked(true);
        clica(j, "cmdNovo");
        QCOMPARE(controle<QLineEdit>(j, "txtDocumento")->text(), QString());
        QCOMPARE(controle<QLineEdit>(j, "txtNome")->text(), QString());
        QCOMPARE(controle<QComboBox>(j, "CmbTipoDocumento")->currentText(),
                 QStringLiteral("0 - CPF"));
        // The mark is left as it was.
        QVERIFY(controle<QCheckBox>(j, "CheckOrdenador")->isChecked());
        QCOMPARE(coluna(controle<Grade>(j, "GridOrgaos"), 2), QStringList{"ANA D`ARC"});
        controle<QCheckBox>(j, "CheckOrdenador")->setChecked(false);
        clica(j, "cmdNovo");
        QCOMPARE(coluna(controle<Grade>(j, "GridOrgaos"), 2),
                 (QStringList{"ANA D`ARC", "BRUNO", "DORA"}));
    }

    void duploCliqueDevolveAPessoa()
    {
        frmLocalizaPessoas j;
        j.show();
        std::optional<Pessoas::PessoaEscolhida> sinal;
        connect(&j, &frmLocalizaPessoas::pessoaEscolhida, this,
                [&](const Pessoas::PessoaEscolhida& p) { sinal = p; });
        clica(j, "cmdConsultar");
        duploClique(controle<Grade>(j, "GridOrgaos"), 4);
        QCOMPARE(j.result(), int(QDialog::Accepted));
        QVERIFY(!j.isVisible());
        QVERIFY(j.escolhida());
        QCOMPARE(j.escolhida()->documento, QStringLiteral("39053344705"));
        QCOMPARE(j.escolhida()->nome, QStringLiteral("DORA"));
        QCOMPARE(j.escolhida()->tipo, QStringLiteral("0"));
        QCOMPARE(j.escolhida()->idPessoa, QString::number(m_removida));
        QVERIFY(sinal);
        QCOMPARE(sinal->idPessoa, QString::number(m_removida));
    }

    void okSemLinhaFicaAberta()
    {
        frmLocalizaPessoas j;
        j.show();
        controle<QLineEdit>(j, "txtNome")->setText(QStringLiteral("ninguém"));
        clica(j, "cmdConsultar");
        clica(j, "cmdOk");
        QCOMPARE(m_msg->caixas.size(), 1);
        QCOMPARE(m_msg->ultima().texto.section(QLatin1Char('\r'), 0, 0),
                 QStringLiteral("Erro ao selecionar Pessoa."));
        QVERIFY(j.isVisible());
        QVERIFY(!j.escolhida());
    }

    // The opener gets the person as the value of the call, nothing when closed.
    void localizaPessoaPeloExibidor_data()
    {
        QTest::addColumn<bool>("escolhe");
        QTest::newRow("chosen") << true;
        QTest::newRow("closed") << false;
    }
    void localizaPessoaPeloExibidor()
    {
        QFETCH(bool, escolhe);
        Janelas::InstalaExibidorModal([&](QDialog& d) {
            d.show();
            clica(d, "cmdConsultar");
            controle<Grade>(d, "GridOrgaos")->defineLinhaAtual(3);
            clica(d, escolhe ? "cmdOk" : "cmdFechar");
            return d.result();
        });
        const auto p = LocalizaPessoa();
        QCOMPARE(bool(p), escolhe);
        if (escolhe) {
            QCOMPARE(p->nome, QStringLiteral("CASA LTDA"));
            QCOMPARE(p->tipo, QStringLiteral("1"));
            QCOMPARE(p->idPessoa, QString::number(m_casa));
        }
    }

    void limiteDeMil()
    {
        for (int i = 0; i < 1100; ++i)
            pessoa(QStringLiteral("PF-%1").arg(i, 11, 10, QLatin1Char('0')), 2,
                   QStringLiteral("ESTRANGEIRO %1").arg(i, 4, 10, QLatin1Char('0')));
        frmLocalizaPessoas j;
        clica(j, "cmdConsultar");
        Grade* g = controle<Grade>(j, "GridOrgaos");
        QCOMPARE(g->quantidadeLinhas(), 1000);
        QCOMPARE(g->texto(1, 2), QStringLiteral("ANA D`ARC"));
        controle<QLineEdit>(j, "txtNome")->setText(QStringLiteral("estrangeiro 10"));
        clica(j, "cmdConsultar");
        QCOMPARE(g->quantidadeLinhas(), 100);
    }

    void imprimirAindaIndisponivel()
    {
        frmLocalizaPessoas j;
        clica(j, "btnImprimir");
        QCOMPARE(m_msg->textos(),
                 QStringList{"A impressão da relação de órgãos jurisdicionados ainda não está "
                             "disponível nesta versão do VADU."});
        int impressoes = 0;
        frmLocalizaPessoas::DefineImpressaoOrgaos([&] { ++impressoes; });
        clica(j, "btnImprimir");
        frmLocalizaPessoas::DefineImpressaoOrgaos({});
        QCOMPARE(impressoes, 1);
    }

    // --- Person or manager selection ---

    void selecaoSoParaOsEmpenhos()
    {
        PessoasListagem j(nullptr, PessoasListagem::ColunaCredor);
        j.show();
        QCOMPARE(j.windowTitle(), QStringLiteral("Seleção de pessoa"));
        Grade* g = controle<Grade>(j, "Grid");
        QCOMPARE(g->quantidadeColunas(), 0);
        clica(j, "Command1");
        QVERIFY(!j.escolhida());
        QVERIFY(!j.isVisible());
    }

    void selecaoDePessoas()
    {
        PessoasListagem j(nullptr, PessoasListagem::ColunaCredor, true);
        j.show();
        QCOMPARE(controle<QGroupBox>(j, "Frame1")->title(),
                 QStringLiteral("Selecione a pessoa (Física ou Jurídica)"));
        Grade* g = controle<Grade>(j, "Grid");
        QCOMPARE(g->coluna(1).titulo, QStringLiteral("Documento"));
        QCOMPARE(coluna(g, 2), (QStringList{"ANA D`ARC", "BRUNO", "CASA LTDA", "DORA"}));
        QVERIFY(!controle<QPushButton>(j, "Command5")->isEnabled());
        auto* tipo = controle<QComboBox>(j, "Combo1");
        QCOMPARE(tipo->placeholderText(), QStringLiteral("Selecione tipo"));
        tipo->setCurrentIndex(1);
        controle<QLineEdit>(j, "Text1")->setText(QStringLiteral(" 529 "));
        clica(j, "Command4");
        QCOMPARE(coluna(g, 2), QStringList{"BRUNO"});
        tipo->setCurrentIndex(0);
        controle<QLineEdit>(j, "Text1")->setText(QStringLiteral("ra"));
        clica(j, "Command4");
        QCOMPARE(coluna(g, 2), QStringList{"DORA"});
        clica(j, "Command3");
        QCOMPARE(g->quantidadeLinhas(), 4);
        QCOMPARE(controle<QLineEdit>(j, "Text1")->text(), QString());
        duploClique(g, 3);
        QVERIFY(j.escolhida());
        QCOMPARE(j.escolhida()->documento, QStringLiteral("11222333000181"));
        QCOMPARE(j.escolhida()->idPessoa, QString::number(m_casa));
        QCOMPARE(j.result(), int(QDialog::Accepted));
        QVERIFY(m_msg->caixas.isEmpty());
    }

    void selecaoDeGestores()
    {
        banco().executa(QStringLiteral("INSERT INTO tabAnexo42ResponsavelGestor "
                                       "(IdResponsavelGestor, dataInicio) VALUES (?, "
                                       "'2013-01-01 00:00:00'), (?, '2015-01-01 00:00:00')"),
                        {m_ana, m_bruno});
        Janelas::InstalaExibidorModal([&](QDialog& d) {
            d.show();
            [&] {
                QCOMPARE(controle<QGroupBox>(d, "Frame1")->title(),
                         QStringLiteral("Selecione o gestor responsável"));
                QCOMPARE(coluna(controle<Grade>(d, "Grid"), 2),
                         (QStringList{"BRUNO", "ANA D`ARC"}));
            }();
            controle<Grade>(d, "Grid")->defineLinhaAtual(1);
            clica(d, "Command1");
            return d.result();
        });
        const auto p = SelecionaPessoaListagem(nullptr, 21, true);
        QVERIFY(p);
        QCOMPARE(p->nome, QStringLiteral("BRUNO"));
        QCOMPARE(p->documento, QStringLiteral("52998224725"));
    }

    void cancelarNadaDevolve()
    {
        PessoasListagem j(nullptr, PessoasListagem::ColunaCredor, true);
        j.show();
        controle<Grade>(j, "Grid")->defineLinhaAtual(1);
        clica(j, "Command2");
        QVERIFY(!j.escolhida());
        QCOMPARE(j.result(), int(QDialog::Rejected));
    }
};

VADU_TESTE_JANELAS(TesteLocalizaPessoas)
#include "tst_localizapessoas.moc"
