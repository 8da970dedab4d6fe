#pragma once

#include "Erro.h"

#include <QString>
#include <exception>

// Every message box of the program goes through here. The windows install the
// Qt implementation at start; tests install one that records each box and
// answers it, so that store routines and checks need no widgets.
enum class Icone { Nenhum, Critico, Pergunta, Exclamacao, Informacao };
enum class Botoes { Ok, OkCancelar, SimNao, SimNaoCancelar, RepetirCancelar };
enum class Resposta { Ok, Cancelar, Sim, Nao, Repetir };

struct Caixa
{
    QString titulo;
    QString texto;
    Icone icone = Icone::Nenhum;
    Botoes botoes = Botoes::Ok;
    // The button that Enter presses; the first of the set when not given.
    Resposta padrao = Resposta::Ok;
};

class Mensageiro
{
public:
    virtual ~Mensageiro() = default;
    virtual Resposta mostra(const Caixa& caixa) = 0;
    // Puts the mouse pointer back to the arrow (a box is about to be shown).
    virtual void cursorNormal() {}
};

// Installs the implementation; answers the previous one. Null restores the
// fallback, which writes the box to standard error and answers its default.
Mensageiro* InstalaMensageiro(Mensageiro* m);
Mensageiro& MensageiroAtual();

// The program's title, used by boxes that have none of their own.
inline const QString TituloPrograma = QStringLiteral("VADU");
inline const QString TituloSistema = QStringLiteral("Mensagem do Sistema");

Resposta MsgBox(const QString& texto, Botoes botoes = Botoes::Ok, Icone icone = Icone::Nenhum,
                const QString& titulo = TituloPrograma, Resposta padrao = Resposta::Ok);

// Error box: the context, then the error's source, number and description,
// one per line (a carriage return between them), with the critical icon.
void MostraErro(const QString& contexto, const Erro& erro);
void MostraErro(const QString& contexto, const std::exception& erro);
// The same for the error being handled: call it inside a catch block.
void MostraErro(const QString& contexto);
// Notice box: the information icon, OK alone, "Mensagem do Sistema".
void MostraMensagem(const QString& texto);
