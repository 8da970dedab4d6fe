#pragma once

// Fixture of the login, users and password tests: one body database made by
// the real scripts, whose users, groups and settings row each test lays out.

#include "shell/Estado.h"
#include "shell/Senha.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QtTest>
#include <memory>

class CadastroLoginTeste
{
public:
    CadastroLoginTeste()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao();
        // The settings row belongs to the body settings; made here only when
        // the schema does not hold it yet.
        banco().executa(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS tabChave (Codigo_tabOrgaos TEXT COLLATE NOCASE, "
            "PossuiPortalTransparencia INTEGER, LinkPortalTransparencia TEXT COLLATE NOCASE)"));
    }

    ProgramaTeste& programa() { return *m_programa; }
    static const Banco& banco() { return Estado().BancoOrgao; }

    // Back to a body without users, groups or settings row, and nobody logged in.
    void limpa()
    {
        banco().executa(QStringLiteral("DELETE FROM tabUsuarios"));
        banco().executa(QStringLiteral("DELETE FROM tabGrupos"));
        banco().executa(QStringLiteral("DELETE FROM tabChave"));
        Estado().UsuarioAtual.clear();
        Estado().ModoDesenvolvedor = false;
        m_programa->defineConfiguracao(QStringLiteral("Desenvolvedor/Senha"), QString());
        m_programa->defineConfiguracao(QStringLiteral("Administrador/SenhaInicial"), QString());
    }

    static void grupo(const QString& codigo, const QString& descricao, const QVariant& permissoes)
    {
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabGrupos (Codigo, Descricao, Permissoes) VALUES (?, ?, ?)"),
            {codigo, descricao, permissoes});
    }

    static void usuario(const QString& codigo, const QString& username, const QString& senha,
                        const QString& grupo, const QString& nome = QStringLiteral("Fulano"))
    {
        banco().executa(QStringLiteral("INSERT INTO tabUsuarios (Codigo, Nome, Username, Senha, "
                                       "Codigo_tabGrupos) VALUES (?, ?, ?, ?, ?)"),
                        {codigo, nome, username, CodificaSenha(senha), grupo});
    }

    static QString senhaArmazenada(const QString& codigo)
    {
        return banco()
            .escalar(QStringLiteral("SELECT Senha FROM tabUsuarios WHERE Codigo = ?"), {codigo})
            .toString();
    }

    static qint64 contagem(const QString& tabela)
    {
        return banco().escalar(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toLongLong();
    }

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};
