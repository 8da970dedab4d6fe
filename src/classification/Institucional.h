#pragma once

#include "Classificacao.h"
#include "shell/Auxiliares.h"

#include <QList>
#include <QString>

// The budget units of the body, each under its organ; no period. A unit is
// named by its institutional code: the organ's two characters, then the unit's.
// The routines throw on a failure; the window shows the error box with its text.
namespace Institucional {

using Classificacao::Desfecho;

struct Unidade
{
    QString codigo; // institutional code, up to 11 characters
    QString nome;
};

// The units whose organ exists, by organ code and unit code.
QList<Unidade> Lista(const Banco& banco);
bool Existe(const Banco& banco, const QString& codigo);
// "Preencha Todos os Campos." or "A Classificação Institucional deve ter no
// mínimo 5 caracteres."; empty when the row may be written.
QString Critica(const Unidade& u);
// Creates the organ when missing (named like the unit), then the unit when missing.
// No when no new id could be had (nothing said).
bool Inclui(const Banco& banco, const Unidade& u, const FalhaRotina& falha);
// Renames the unit; its organ is never changed.
void Atualiza(const Banco& banco, const Unidade& u);
// Removes the unit, and its organ with its last unit. Refused (a plain box) while
// an Annex 14 commitment points at the unit; done when no such unit is listed.
Desfecho Exclui(const Banco& banco, const QString& codigo);

// The error boxes' texts.
extern const QString ErroLista;
extern const QString ErroInclusao;
extern const QString ErroAtualizacao;
extern const QString ErroExclusao;

} // namespace Institucional
