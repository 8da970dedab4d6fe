#pragma once

#include <QList>
#include <QString>

// The funding sources of the open bimester: master rows (municipal or state
// register) listed in a bimester by link rows of Fontes. Every routine works on
// the open body database and period; notices and questions go through the
// message boxes, failures show the error box with the routine's text.
namespace Fontes {

struct Linha
{
    QString codigo;
    QString descricao;
};

// An entry of a component list: its code and the text shown ("0 - ...").
struct Componente
{
    QString codigo;
    QString texto;
};

bool Estadual(); // the body's sphere is "E"

// The bimester's sources by code; a municipal source whose three components are
// found shows their descriptions joined with " - ", else its own description.
QList<Linha> Lista();
QList<Componente> IdentificadoresUso();
QList<Componente> GruposDestinacao();
QList<Componente> Especificacoes();

// A code typed in manual mode padded to ten: zeros on the left for a state
// body, on the right for a municipal one; a longer code stays.
QString CompletaCodigoManual(const QString& codigo);

// What a save did: Parou, a notice stopped it (fields kept); Concluido, the
// list is read again and the fields cleared.
enum class Resultado { Parou, Concluido };

// A municipal code composed of the three components (first characters of the
// lists' texts; empty when no entry is chosen) and the five-digit detail.
Resultado GravaComposta(const QString& uso, const QString& grupo, const QString& especificacao,
                        const QString& detalhe, const QString& descricao);
// A code typed by hand (manual mode), for the body's sphere.
Resultado GravaManual(const QString& codigo, const QString& descricao);

// Removes the source of that code from the bimester; its master row goes too
// when no other bimester lists it. Refused while revenue lines of the bimester
// or Annex 14 commitments use it. Answers whether the list changed.
bool Exclui(const QString& codigo);

// Brings the previous bimester's list into the open one. When the open one
// lists sources (listaVazia false) the user is asked first; link rows listed in
// both keep their ids, so the commitments that point at them keep their source.
// Answers whether anything changed.
bool ImportaAnterior(bool listaVazia);

} // namespace Fontes

// The record check of a funding source of the open bimester (store/CriticasRegistros.h
// says how it answers): "A" and "I" refuse a source already linked in it (the municipal
// or the state register, by the body's sphere); "E" refuses a source that the
// bimester's revenue lines use.
QString ValidaFonteCadastro(const QString& acao, const QString& codigo, const QString& descricao);
