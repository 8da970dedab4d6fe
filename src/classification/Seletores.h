#pragma once

#include "platform/Banco.h"

#include <QList>
#include <QString>

struct Sessao;

// What the code pickers and lookups list. A picker's list keeps the entries read
// before a failure and the failure's description (the picker shows it in a box
// titled "Erro"); the lookups answer their query's result, and a failure reaches
// the caller. Typed filters are bound values.
namespace Seletores {

struct Item
{
    qint64 id = 0;
    QString codigo;
    QString descricao;
    QString texto() const { return codigo + QStringLiteral(" - ") + descricao; }
};

struct Lista
{
    QList<Item> itens;
    bool falhou = false;
    QString falha; // the description of the error that cut the list short
};

// --- Nature of expenditure: the five cascading lists ---
Lista Categorias(const Banco& banco);
// Category "9" (reserve for contingency): group "0" only; otherwise the groups
// of the category.
Lista Grupos(const Banco& banco, const QString& categoria);
// Category "9": modality "00" only; otherwise every modality but "00".
Lista Modalidades(const Banco& banco, const QString& categoria);
// After a category (modalidade empty): element "00" for "9", otherwise every
// element but "99". After a modality: "00" for category "9" or modality "99",
// otherwise every element but "00".
Lista Elementos(const Banco& banco, const QString& categoria, const QString& modalidade);
// Elements 13, 51 and 94: the unfoldings tied to the element (for 13 under the
// modalities 90 and 91, only those tied to that modality as well); any other
// element: the unfoldings tied to no element and no modality.
Lista Desdobramentos(const Banco& banco, const QString& elemento, const QString& modalidade);
// The first part left unchosen, as the picker's Ok says it; empty when all are.
QString FaltaNatureza(const QString& categoria, const QString& grupo, const QString& modalidade,
                      const QString& elemento, const QString& desdobramento);

// --- Function and subfunction ---
Lista Funcoes(const Banco& banco);
Lista Subfuncoes(const Banco& banco);
QString FaltaFuncional(const QString& funcao, const QString& subfuncao);

// --- Lookups (two or three text columns each) ---
// Sources: code and description. Municipal: the bimester's municipal links;
// state: every link of every period. The search's code is a pattern (* and ?).
Consulta FontesInicial(const Sessao& s);
Consulta FontesBusca(const Sessao& s, const QString& codigo);
// Units: institutional code and name; the search keeps names containing the
// text and the code equal to the typed one.
Consulta UnidadesInicial(const Banco& banco);
Consulta UnidadesBusca(const Banco& banco, const QString& codigo, const QString& nome);
// Projects of the bimester: programme code, project code, project description.
// With all three filters blank the search lists every period's projects.
Consulta ProgramasInicial(const Sessao& s);
Consulta ProgramasBusca(const Sessao& s, const QString& programa, const QString& projeto,
                        const QString& descricao);

// Whether the source button has anything to offer: a municipal body needs a
// source in the open bimester, a state body one in any bimester.
bool HaFontesParaEscolha(const Sessao& s);

} // namespace Seletores
