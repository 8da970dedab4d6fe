#include "Rotinas.h"

RotinasExternas& Rotinas()
{
    static RotinasExternas r;
    return r;
}

QString TextoRotinaIndisponivel(const QString& descricao)
{
    return descricao + QStringLiteral(" ainda não está disponível nesta versão do VADU.");
}
