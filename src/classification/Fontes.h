#pragma once

#include "Classificacao.h"
#include "platform/Bimestre.h"
#include "store/CriticasRegistros.h"

#include <QList>
#include <QString>

struct Sessao;

// The funding sources of the open bimester: master rows (municipal or state
// register) listed in a bimester by link rows of Fontes. Every routine works on
// the session's body database and period; it answers its notices, asks its
// questions through the window's callback and throws on a failure (the window
// shows the error box with the routine's text: frmCadFontes).
namespace Fontes {

using Classificacao::Desfecho;
using Classificacao::Pergunta;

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

bool Estadual(const Sessao& s); // the body's sphere is "E"

// The bimester's sources by code; a municipal source whose three components are
// found shows their descriptions joined with " - ", else its own description.
QList<Linha> Lista(const Sessao& s);
QList<Componente> IdentificadoresUso(const Banco& banco);
QList<Componente> GruposDestinacao(const Banco& banco);
QList<Componente> Especificacoes(const Banco& banco);

// A code typed in manual mode padded to ten: zeros on the left for a state
// body, on the right for a municipal one; a longer code stays.
QString CompletaCodigoManual(const Sessao& s, const QString& codigo);

// What a save did: Parou, a notice stopped it (fields kept); Concluido, the
// list is read again and the fields cleared.
enum class Resultado { Parou, Concluido };

// A save's result and its notice (the exclamation box), shown before the result
// is acted on; "Fonte de Recurso já cadastrada." comes with Concluido.
struct Gravacao
{
    Resultado resultado = Resultado::Parou;
    QString aviso;
};

// A municipal code composed of the three components (first characters of the
// lists' texts; empty when no entry is chosen) and the five-digit detail.
Gravacao GravaComposta(const Sessao& s, const QString& uso, const QString& grupo,
                       const QString& especificacao, const QString& detalhe,
                       const QString& descricao);
// A code typed by hand (manual mode), for the body's sphere. A code already in
// the register is updated when atualiza says yes.
Gravacao GravaManual(const Sessao& s, const QString& codigo, const QString& descricao,
                     const Pergunta& atualiza);
// The question of GravaManual: the exclamation, Sim and Não, its own title.
extern const QString TituloConfirmacao;
// The failure text of both saves.
extern const QString ErroGravacao;

// Removes the source of that code from the bimester; its master row goes too
// when no other bimester lists it. Refused while revenue lines of the bimester
// or Annex 14 commitments use it (the refusal a plain box). Answers whether the
// list changed.
Desfecho Exclui(const Sessao& s, const QString& codigo);

// Brings the previous bimester's list into the open one. When the open one
// lists sources (listaVazia false) the user is asked first (the question icon,
// titled "Atenção"); link rows listed in both keep their ids, so the commitments
// that point at them keep their source. A refusal is an exclamation box.
// Answers whether anything changed.
Desfecho ImportaAnterior(const Sessao& s, bool listaVazia, const Pergunta& substitui);

} // namespace Fontes

// The record check of a funding source of the open bimester (store/CriticasRegistros.h
// says how it answers): "A" and "I" refuse a source already linked in it (the municipal
// or the state register, by the body's sphere); "E" refuses a source that the
// bimester's revenue lines use. An error of its own is told to `falha`.
QString ValidaFonteCadastro(const Sessao& s, const QString& acao, const QString& codigo,
                            const QString& descricao, const FalhaCritica& falha);
