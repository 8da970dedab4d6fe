#pragma once

#include "shell/Sessao.h"

#include <QString>

// The body's one user, in a group with the given rights ("P03;"), made the
// session's user and the session made the run's.
inline void UsuarioComPermissoes(Sessao& sessao, const QString& username, const QString& permissoes)
{
    const Banco& b = sessao.banco;
    b.executa(QStringLiteral("DELETE FROM tabUsuarios"));
    b.executa(QStringLiteral("DELETE FROM tabGrupos"));
    b.executa(QStringLiteral(
                  "INSERT INTO tabGrupos (Codigo, Descricao, Permissoes) VALUES ('02', 'G', ?)"),
              {permissoes});
    b.executa(
        QStringLiteral("INSERT INTO tabUsuarios (Codigo, Nome, Username, Senha, Codigo_tabGrupos) "
                       "VALUES ('002', ?, ?, 'x', '02')"),
        {username, username});
    sessao.usuario = username;
    FixaSessao(sessao);
}
