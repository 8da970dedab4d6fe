#include "Rotinas.h"

#include "platform/Mensagens.h"

RotinasExternas& Rotinas()
{
    static RotinasExternas r;
    return r;
}

QString TextoRotinaIndisponivel(const QString& descricao)
{
    return descricao + QStringLiteral(" ainda não está disponível nesta versão do VADU.");
}

bool Disponivel(bool instalada, const QString& descricao)
{
    if (instalada) return true;
    MsgBox(TextoRotinaIndisponivel(descricao), Botoes::Ok, Icone::Informacao);
    return false;
}
