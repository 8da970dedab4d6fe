#pragma once

#include "platform/Banco.h"

#include <QList>
#include <QString>

// The annexes whose rules changed this year, and the setting that says
// whether their topics are shown at start-up.
struct Sessao;

namespace Tutorial {

struct Topico
{
    QString descricao;    // title, "Anexo NN - ..."
    QString anexo;        // tabIndice.Anexo
    bool visivel = false; // due for the body's menu type
};

// Changed annexes in the order of their key, the first twelve; each says
// whether the annex is ever due for the body's menu type.
QList<Topico> Topicos(const Sessao& sessao);
// The notice shown in the fifth slot when no topic is shown.
QString TextoNenhumAnexo();
// Title and text of changes of an annex; false when it has no row.
bool Alteracoes(const Banco& banco, const QString& anexo, QString* descricao, QString* alteracoes);
// Help context of a two-digit annex number; 0 when it has none.
int ContextoAjuda(const QString& numeroAnexo);
// Writes tabChave.NaoMostraTutorial.
void GravaNaoMostraTutorial(const Banco& banco, bool naoMostra);

} // namespace Tutorial
