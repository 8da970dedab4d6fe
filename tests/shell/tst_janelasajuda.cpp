// Tutorial, invoice authentication, about, contact and support windows.
#include "platform/Desktop.h"
#include "platform/ui/Janelas.h"
#include "shell/Estado.h"
#include "shell/NotaFiscal.h"
#include "shell/Tutorial.h"
#include "shell/ui/About.h"
#include "shell/ui/ValidaSet.h"
#include "shell/ui/frmTutorialTopicos.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

struct Chamada
{
    QString numero, serie, data, cnpj, codigo;
    Moeda valor;
};
Chamada g_chamada;
bool g_resposta = true;

class AutenticadorTeste : public AutenticadorNotaFiscal
{
public:
    bool Valida(const QString& numero, const QString& serie, const QString& data, Moeda valor,
                const QString& cnpj, const QString& codigo) override
    {
        g_chamada = {numero, serie, data, cnpj, codigo, valor};
        return g_resposta;
    }
};
std::unique_ptr<AutenticadorNotaFiscal> criaTeste()
{
    return std::make_unique<AutenticadorTeste>();
}

} // namespace

class TstJanelasAjuda : public QObject
{
    Q_OBJECT
    ProgramaTeste* m_p = nullptr;

    void indice(const QString& anexo, const QString& descricao, const QVariant& alteracoes)
    {
        Estado().BancoOrgao.executa(QStringLiteral("DELETE FROM tabIndice WHERE Anexo = ?"),
                                    {anexo});
        Estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabIndice (Anexo, descricao, alteracoes) VALUES (?, ?, ?)"),
            {anexo, descricao, alteracoes});
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_p = new ProgramaTeste;
        m_p->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        const Banco& b = Estado().BancoOrgao;
        b.executa(QStringLiteral("DELETE FROM tabOrgaos"));
        b.executa(QStringLiteral("INSERT INTO tabOrgaos (codigo, TipoMenu) VALUES ('P001', 'Z')"));
        b.executa(QStringLiteral("DELETE FROM tabMenu WHERE tipomenu = 'Z'"));
        b.executa(QStringLiteral(
            "INSERT INTO tabMenu (tipomenu, anexo, bimestre) VALUES ('Z', '06', '123456'), "
            "('Z', '07', NULL)"));
    }
    void cleanupTestCase() { delete m_p; }
    void init()
    {
        Estado().BancoOrgao.executa(QStringLiteral("UPDATE tabIndice SET alteracoes = NULL"));
    }

    void semAlteracoesMostraAviso()
    {
        frmTutorialTopicos t;
        QVERIFY(t.slot(5)->isVisibleTo(&t));
        QCOMPARE(t.slot(5)->text(), Tutorial::TextoNenhumAnexo());
        QVERIFY(t.slot(5)->text().startsWith(QString(30, ' ') + "NENHUM ANEXO SOFREU ALTERAÇÃO"));
        for (int i : {1, 2, 3, 4, 6})
            QVERIFY(!t.slot(i)->isVisibleTo(&t));
    }

    void topicosDevidosETexto()
    {
        indice(QStringLiteral("05"), QStringLiteral("Anexo 07 - Restos"),
               QStringLiteral("mudou 7"));
        indice(QStringLiteral("06"), QStringLiteral("Anexo 06 - Primário"),
               QStringLiteral("mudou 6"));
        frmTutorialTopicos t;
        // Annex 07 is never due for the menu type: it takes slot 1 but stays hidden.
        QCOMPARE(t.slot(1)->text(), QStringLiteral("Anexo 07 - Restos"));
        QVERIFY(!t.slot(1)->isVisibleTo(&t));
        QVERIFY(t.slot(2)->isVisibleTo(&t));
        QVERIFY(t.slot(5)->text().isEmpty());
        t.abreTopico(2);
        QVERIFY(t.janelaTexto());
        QCOMPARE(t.janelaTexto()->findChild<QLabel*>("lblTopico")->text(),
                 QStringLiteral("Anexo 06 - Primário"));
        QCOMPARE(t.janelaTexto()->findChild<QPlainTextEdit*>("list")->toPlainText(),
                 QStringLiteral("mudou 6"));
        QCOMPARE(t.janelaTexto()->property("Tag").toString(), QStringLiteral("06"));
    }

    void contextosDeAjuda_data()
    {
        QTest::addColumn<QString>("anexo");
        QTest::addColumn<int>("contexto");
        QTest::newRow("01") << "01" << 10001;
        QTest::newRow("22") << "22" << 10022;
        QTest::newRow("23") << "23" << 0;
        QTest::newRow("38") << "38" << 0;
        QTest::newRow("39") << "39" << 10038;
        QTest::newRow("09") << "09" << 10009;
        QTest::newRow("37") << "37" << 10037;
        QTest::newRow("blanks") << " 15 " << 10015;
        QTest::newRow("one digit") << "9" << 0;
        QTest::newRow("00") << "00" << 0;
        QTest::newRow("40") << "40" << 0;
        QTest::newRow("no number") << "xx" << 0;
    }
    void contextosDeAjuda()
    {
        QFETCH(QString, anexo);
        QFETCH(int, contexto);
        QCOMPARE(Tutorial::ContextoAjuda(anexo), contexto);
    }

    void botaoMostraTela()
    {
        MensagensGravadas m;
        Estado().BancoOrgao.executa(QStringLiteral("DELETE FROM tabChave"));
        Estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos) VALUES ('P001')"));
        frmTutorialTopicos t;
        auto* b = t.findChild<QPushButton*>(QStringLiteral("cmdMostraTela"));
        b->click();
        QCOMPARE(Estado()
                     .BancoOrgao.escalar(QStringLiteral("SELECT NaoMostraTutorial FROM tabChave"))
                     .toInt(),
                 1);
        QVERIFY(m.ultima().texto.startsWith(QStringLiteral(
            "Na próxima vez que o sistema for iniciado esta tela não será mais exibida")));
        // As the menu opens it: the other caption writes false.
        b->setText(QStringLiteral("&Mostrar essa tela ao iniciar o programa"));
        b->click();
        QCOMPARE(Estado()
                     .BancoOrgao.escalar(QStringLiteral("SELECT NaoMostraTutorial FROM tabChave"))
                     .toInt(),
                 0);
        QCOMPARE(
            m.ultima().texto,
            QStringLiteral("Na próxima vez que o sistema for iniciado esta tela será exibida"));
    }

    void validaNotaFiscal()
    {
        MensagensGravadas m;
        InstalaFabricaAutenticador(&criaTeste);
        ValidaSet v;
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        v.Validar();
        QCOMPARE(m.ultima().texto, QStringLiteral("Informe o número da Nota Fiscal"));
        auto campo = [&](const char* n) { return v.findChild<QLineEdit*>(QString::fromLatin1(n)); };
        campo("txtnumeronf")->setText(QStringLiteral("123"));
        campo("txtserienf")->setText(QStringLiteral("1"));
        v.Validar();
        QCOMPARE(m.ultima().texto, QStringLiteral("Informe a data de emissão da Nota Fiscal"));
        campo("txtdataemissaonf")->setText(QStringLiteral("05/03/2016"));
        v.Validar();
        QCOMPARE(m.ultima().texto, QStringLiteral("Informe o valor da Nota Fiscal"));
        // A typed point arrives as a comma; leaving the box formats the amount.
        campo("txtvalornf")->setFocus();
        campo("txtvalornf")->selectAll();
        QTest::keyClicks(campo("txtvalornf"), QStringLiteral("2580.5"));
        QCOMPARE(campo("txtvalornf")->text(), QStringLiteral("2580,5"));
        campo("txtcnpjemitentenf")->setFocus();
        QCOMPARE(campo("txtvalornf")->text(), QStringLiteral("2.580,50"));
        campo("txtcnpjemitentenf")->setText(QStringLiteral("11222333000181"));
        campo("txtcodigovalidacaonf")->setFocus();
        campo("txtcodigovalidacaonf")->setText(QStringLiteral(" ABC "));
        g_resposta = false;
        v.Validar();
        QCOMPARE(g_chamada.numero, QStringLiteral("123"));
        QCOMPARE(g_chamada.data, QStringLiteral("05/03/2016"));
        QCOMPARE(g_chamada.valor, Moeda::deCentavos(258050));
        QCOMPARE(g_chamada.codigo, QStringLiteral("ABC"));
        QVERIFY(v.findChild<QLabel*>("lblErrado")->isVisible());
        QVERIFY(!v.findChild<QLabel*>("lblCerto")->isVisible());
        InstalaFabricaAutenticador(nullptr);
        m.limpa();
        v.Validar();
        QVERIFY(m.ultima().texto.contains(QStringLiteral("não está instalado")));
    }

    void cnpjInvalidoAoSair()
    {
        MensagensGravadas m;
        ValidaSet v;
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        auto* cnpj = v.findChild<QLineEdit*>("txtcnpjemitentenf");
        cnpj->setFocus();
        cnpj->setText(QStringLiteral("11222333000182"));
        v.findChild<QLineEdit*>("txtcodigovalidacaonf")->setFocus();
        QCOMPARE(m.ultima().texto, QStringLiteral("O número 11222333000182 não é um CNPJ válido"));
        QTRY_VERIFY(cnpj->hasFocus());
    }

    void sobreESuporte()
    {
        MensagensGravadas m;
        Estado().CaminhoDados = QStringLiteral("/PMTESTE/");
        frmInformacoesSuporte s;
        QCOMPARE(s.findChild<QLabel*>("lblBanco")->text(),
                 QStringLiteral(
                     ":: 2- Se solicitado pelo pessoal técnico do ZEL, envie o banco de dados  "
                     "C:\\VADU 2016\\PMTESTE\\vadu.mdb como anexo."));
        About a;
        QCOMPARE(a.windowTitle(), QStringLiteral("Sobre o VADU Coleta 2016"));
        a.StartSysInfo();
        QCOMPARE(m.ultima().texto,
                 QStringLiteral("System Information Is Unavailable At This Time"));
        QStringList abertos;
        Desktop::InstalaAbridor([&](const QUrl& u) {
            abertos << u.toString();
            return true;
        });
        m_p->defineConfiguracao(QStringLiteral("Tribunal/Site"),
                                QStringLiteral("https://tribunal.test/"));
        a.AbreSite();
        QCOMPARE(abertos, QStringList{QStringLiteral("https://tribunal.test/")});
        Desktop::InstalaAbridor({});
    }
};

VADU_TESTE_JANELAS(TstJanelasAjuda)
#include "tst_janelasajuda.moc"
