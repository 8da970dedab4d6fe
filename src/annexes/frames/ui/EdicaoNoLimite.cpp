/*
 * Takes back a typed amount when the sums run after it leave the currency's range. PassoDaEdicao
 * lets that one error through, so that it reaches the handler in AposEdicaoNoLimite when the step
 * runs inside `apos`; other errors end there.
 */
#include "EdicaoNoLimite.h"

#include "annexes/frames/Formulas.h"
#include "platform/Mensagens.h"
#include "platform/Moeda.h"
#include "platform/ui/Grade.h"

#include <memory>

void AposEdicaoNoLimite(Grade& grade, QObject* contexto, std::function<void(int)> apos)
{
    // What the cell being taken held, for a refusal.
    auto antes = std::make_shared<QVariant>();
    QObject::connect(&grade, &Grade::antesAtualizarCelula, contexto,
                     [antes](int, const QVariant& antigo, bool&) { *antes = antigo; });
    Grade* g = &grade;
    QObject::connect(&grade, &Grade::aposEdicao, contexto,
                     [g, antes, apos = std::move(apos)](int coluna) {
                         SomaOuDesfaz([&] { apos(coluna); },
                                      [&] {
                                          g->defineValor(coluna, *antes);
                                          AvisaValorRecusado(g);
                                      });
                     });
}

bool PassoDaEdicao(const QString& erro, const std::function<void()>& passo)
{
    try {
        passo();
    } catch (const ErroForaDoLimite&) {
        // Caught ahead of the general handler, which would report it as a failed step.
        throw;
    } catch (...) {
        MostraErro(erro);
        return false;
    }
    return true;
}

void AvisaValorRecusado(QObject* grade)
{
    // Queued, so the box opens from the event loop after the handlers now running have returned.
    QMetaObject::invokeMethod(
        grade, [] { MostraMensagem(QStringLiteral("Valor Inválido.")); }, Qt::QueuedConnection);
}
