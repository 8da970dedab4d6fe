#include "app/Inicio.h"
#include "platform/Encerramento.h"
#include "platform/Mensagens.h"
#include "shell/Estado.h"
#include "support/Executor.h"
#include "support/ProgramaTeste.h"

#include <QApplication>
#include <QTest>

// Every way out of the program closes both databases before the application
// object goes: one left open is destroyed with the statics, after Qt's SQL
// plugin, and the exit crashes.
class TstSaidaPrograma : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bancosFechadosEmCadaSaida_data()
    {
        QTest::addColumn<int>("saida");
        QTest::addColumn<int>("codigo");
        QTest::newRow("início que desiste com os bancos abertos") << 0 << 0;
        QTest::newRow("programa encerrado") << 1 << 3;
    }
    void bancosFechadosEmCadaSaida()
    {
        QFETCH(int, saida);
        QFETCH(int, codigo);
        ProgramaTeste p;
        p.criaOrgao();
        Mensageiro& anterior = MensageiroAtual();
        const ManipuladorEncerramento encerramento =
            InstalaEncerramento([](int c) { throw ProgramaEncerrado(c); });
        bool abertos = false;
        const int r = ExecutaPrograma(*qobject_cast<QApplication*>(qApp), [&] {
            abertos = Estado().BancoOrgao.aberto() && Estado().BancoData.aberto();
            if (saida == 1) throw ProgramaEncerrado(3);
            return false;
        });
        InstalaMensageiro(&anterior);
        InstalaEncerramento(encerramento);
        QVERIFY(abertos);
        QCOMPARE(r, codigo);
        QVERIFY(!Estado().BancoOrgao.aberto());
        QVERIFY(!Estado().BancoData.aberto());
    }
};

VADU_TESTE_JANELAS(TstSaidaPrograma)
#include "tst_saidaprograma.moc"
