/*
 * Checks the text, title, icon and answer of message boxes through a recorder, which keeps what
 * was shown and supplies the reply.
 */
#include "platform/Mensagens.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"

#include <QtTest>

class TstMensagens : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void mostraErroQuatroLinhas()
    {
        MensagensGravadas m;
        MostraErro(QStringLiteral("Erro ao formatar valor."),
                   Erro(QStringLiteral("VADU"), 6, QStringLiteral("Estouro")));
        QCOMPARE(m.caixas.size(), 1);
        QCOMPARE(m.ultima().titulo, QStringLiteral("Mensagem do Sistema"));
        QCOMPARE(m.ultima().icone, Icone::Critico);
        // The parts are joined by a bare carriage return, so a line feed here would fail the
        // comparison.
        QCOMPARE(m.ultima().texto, QStringLiteral("Erro ao formatar valor.\rOrigem.: VADU\r"
                                                  "Número.: 6\rDescrição.: Estouro"));
    }
    void mostraMensagemEPerguntas()
    {
        MensagensGravadas m;
        MostraMensagem(QStringLiteral("ok"));
        QCOMPARE(m.ultima().icone, Icone::Informacao);
        QCOMPARE(m.ultima().titulo, QStringLiteral("Mensagem do Sistema"));
        // The answer must be set before the call, since MsgBox returns it.
        m.responde(Resposta::Nao);
        QCOMPARE(MsgBox(QStringLiteral("Sair?"), Botoes::SimNao, Icone::Pergunta), Resposta::Nao);
        QCOMPARE(m.ultima().titulo, QStringLiteral("VADU"));
        // Nao served one question only; with no answer set, the recorder gives Sim.
        QCOMPARE(MsgBox(QStringLiteral("Sair?"), Botoes::SimNao), Resposta::Sim);
    }
};

VADU_TESTE_NUCLEO(TstMensagens)
#include "tst_mensagens.moc"
