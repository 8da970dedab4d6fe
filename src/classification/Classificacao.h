#pragma once

#include "descriptions/Descricoes.h"
#include "platform/Banco.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

// What the classification registers and pickers share: the open body database,
// the period before the open one, the pattern of a typed code and the check
// that keeps annex rows from losing what they point at.
namespace Classificacao {

// What a register routine did: whether the rows changed, and the notice the
// window shows for it (empty: none).
struct Desfecho
{
    bool feito = false;
    QString aviso;
};

// A question asked mid-way (its text); true goes on. The window shows the box.
using Pergunta = std::function<bool(const QString&)>;

// The period key read as a number, minus one, written back as six digits
// ("201603" -> "201602"; "201601" -> "201600", a key without rows).
QString PeriodoAnterior(const QString& chave);

// A typed code as a LIKE pattern that matches the whole value: "*" stands for
// any text and "?" for one character; %, _ and the escape character match only
// themselves (use with ESCAPE '\').
QString PadraoCodigo(const QString& texto);

// Whether any annex row that names a code of that kind (the annexes register
// them with their description) points at one of the ids.
bool EmUso(const Banco& banco, RegistroDescricoes::Classe classe, const QList<qint64>& ids);

} // namespace Classificacao
