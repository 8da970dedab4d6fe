#pragma once

#include <QList>
#include <QString>

// The budget units of the body, each under its organ; no period. A unit is
// named by its institutional code: the organ's two characters, then the unit's.
namespace Institucional {

struct Unidade
{
    QString codigo; // institutional code, up to 11 characters
    QString nome;
};

// The units whose organ exists, by organ code and unit code.
QList<Unidade> Lista();
bool Existe(const QString& codigo);
// "Preencha Todos os Campos." or "A Classificação Institucional deve ter no
// mínimo 5 caracteres."; empty when the row may be written.
QString Critica(const Unidade& u);
// Creates the organ when missing (named like the unit), then the unit when missing.
bool Inclui(const Unidade& u);
// Renames the unit; its organ is never changed.
bool Atualiza(const Unidade& u);
// Removes the unit, and its organ with its last unit. Refused while an Annex 14
// commitment points at the unit.
bool Exclui(const QString& codigo);

} // namespace Institucional
