#pragma once

#include <QString>
#include <QStringList>

class Banco;

// The tables every body database has had since the first layout the updater
// knows: the settings, the periods, the users, the body, its persons and the
// classifications the annexes hang on. A database lacking one of them is no whole
// body (a half-made or torn one, or a few tables saved apart), whatever else it
// holds: the start-up does not open it, the updater does not upgrade it, and a
// restore does not take it as a body's backup.
namespace TabelasOrgao {

const QStringList& DeTodoOrgao();

// Those of DeTodoOrgao that the database lacks (without case), in the list's
// order; `esquema` names an attached database ("main" the database itself).
QStringList Faltantes(const Banco& banco, const QString& esquema = QStringLiteral("main"));

// The tables lacking, named for a message: the first five, then how many more.
QString Texto(const QStringList& faltantes);

} // namespace TabelasOrgao
