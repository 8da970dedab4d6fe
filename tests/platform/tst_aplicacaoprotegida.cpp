// An error thrown from a slot or an event handler is shown in the error box
// with where it happened, and the program goes on: the window stays, with what
// was typed in it, and the next events are handled. The ending the program asks
// for still ends it.
#include "platform/Encerramento.h"
#include "platform/Erro.h"
#include "platform/ui/AplicacaoProtegida.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString Esperado =
    QStringLiteral("Erro ao tratar a ação pedida em Janela de Teste (cmdFalha).\r"
                   "Origem.: Teste\rNúmero.: 5\rDescrição.: Falhou de propósito.");

// An object whose own events end the program, as the start-up's routines may.
class Encerra : public QObject
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) throw ProgramaEncerrado(3);
        return QObject::event(e);
    }
};

} // namespace

class TesteAplicacaoProtegida : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void erroDeUmSlotMostradoEOProgramaSegue()
    {
        MensagensGravadas caixas;
        QWidget janela;
        janela.setWindowTitle(QStringLiteral("Janela de Teste"));
        auto* l = new QVBoxLayout(&janela);
        auto* digitado = new QLineEdit(&janela);
        auto* falha = new QPushButton(QStringLiteral("Falha"), &janela);
        falha->setObjectName(QStringLiteral("cmdFalha"));
        auto* outro = new QPushButton(QStringLiteral("Outro"), &janela);
        l->addWidget(digitado);
        l->addWidget(falha);
        l->addWidget(outro);
        int cliques = 0;
        connect(falha, &QPushButton::clicked, &janela, [] {
            throw Erro(QStringLiteral("Teste"), 5, QStringLiteral("Falhou de propósito."));
        });
        connect(outro, &QPushButton::clicked, &janela, [&cliques] { ++cliques; });
        janela.show();
        QTest::keyClicks(digitado, QStringLiteral("pendente"));

        QTest::mouseClick(falha, Qt::LeftButton);
        QCOMPARE(caixas.textos(), QStringList{Esperado});
        QCOMPARE(caixas.ultima().icone, Icone::Critico);
        QVERIFY(janela.isVisible());
        QCOMPARE(digitado->text(), QStringLiteral("pendente"));
        QTest::mouseClick(outro, Qt::LeftButton);
        QCOMPARE(cliques, 1);

        // A timer's slot that fails, inside the running event loop: the loop goes on.
        bool depois = false;
        QTimer::singleShot(0, &janela, [] { throw std::runtime_error("sem rumo"); });
        QTimer::singleShot(1, &janela, [&depois] { depois = true; });
        QVERIFY(QTest::qWaitFor([&] { return depois; }));
        QCOMPARE(caixas.textos().size(), 2);
        QVERIFY(caixas.textos().last().endsWith(QStringLiteral("Descrição.: sem rumo")));
    }

    void encerramentoPassa()
    {
        MensagensGravadas caixas;
        Encerra e;
        QEvent evento(QEvent::User);
        QVERIFY_THROWS_EXCEPTION(ProgramaEncerrado, QCoreApplication::sendEvent(&e, &evento));
        QCOMPARE(caixas.textos(), QStringList{});
    }
};

int executaAplicacaoprotegida(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    AplicacaoProtegida app(argc, argv);
    TesteAplicacaoProtegida t;
    return QTest::qExec(&t, argc, argv);
}

VADU_TESTE_ROTINA(executaAplicacaoprotegida)

#include "tst_aplicacaoprotegida.moc"
