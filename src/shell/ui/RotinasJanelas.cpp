/*
 * Turns a routine's availability into a plain answer, with a notice to the user when it is
 * missing.
 */
#include "RotinasJanelas.h"

#include "platform/Mensagens.h"

void AvisaRotinaIndisponivel(const QString& descricao)
{
    MsgBox(TextoRotinaIndisponivel(descricao), Botoes::Ok, Icone::Informacao);
}

bool Disponivel(bool instalada, const QString& descricao)
{
    if (instalada) return true;
    AvisaRotinaIndisponivel(descricao);
    return false;
}
