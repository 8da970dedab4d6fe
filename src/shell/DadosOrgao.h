#pragma once

#include "platform/Banco.h"

#include <QString>
#include <QVariant>
#include <exception>
#include <functional>

struct Sessao;

// Probes of the session's body and of its data, read at each call from the
// session's database; nothing is kept.

// Whether the court's site (setting "Tribunal/Site" of vadu.ini) answers; no when
// no address is set. Shows nothing: the caller shows TextoSemConexao().
bool ConexaoInternetResponde();
QString TextoSemConexao();
// The same, showing the notice: shell/ui/AuxiliaresForm.h.

// Whether the named table (or view) can be read; never throws.
bool TabelaAcessivel(const Banco& banco, const QString& tabela);

// Whether the file begins with a byte-order mark (UTF-16 either way, or UTF-8).
// A file that cannot be read throws Erro.
bool ArquivoTemBOM(const QString& caminho);

// Whether the person is marked deleted; no for an empty id or an unknown one.
bool VerificaPessoaDeletada(const Banco& banco, const QString& idPessoa);

// The body's menu type letter; empty when the body has no row in tabOrgaos.
QString RetornaTipoMenu(const Sessao& sessao);
// The same as stored: a null value when it is null or the body has no row.
// Throws ErroBanco on a database error.
QVariant TipoMenuOrgao(const Sessao& sessao);

// The body's company-mode flag as stored: a bool, or a null value while it has
// never been set; the empty text when the body has no settings row. Only true
// means a company. A failure throws.
inline const QString TextoErroOrgaoSas = QStringLiteral("Erro ao retornar Orgao SAs. ");
QVariant RetornaOrgaoSas(const Sessao& sessao);
// The same, telling `falha` of a failure (TextoErroOrgaoSas) and answering the empty text.
QVariant RetornaOrgaoSas(
    const Sessao& sessao,
    const std::function<void(const QString& contexto, const std::exception& erro)>& falha);

// Whether the body needs no accountant. No row: no; a failure (a null flag
// included) throws.
inline const QString TextoErroNaoExigeContador =
    QStringLiteral("Erro na verificação para Contador Responsável. ");
bool VerificaNaoExigeContador(const Sessao& sessao);
// The same, telling `falha` of a failure (TextoErroNaoExigeContador) and answering no.
bool VerificaNaoExigeContador(
    const Sessao& sessao,
    const std::function<void(const QString& contexto, const std::exception& erro)>& falha);

// "E" for a state body, "M" for a municipal one; empty when the body has no row.
QString RetornaEsfera(const Sessao& sessao);
QString RetornaEsfera(const Banco& banco, const QString& codigoOrgao);

// Whether the body is one governed by the companies law.
bool OrgaoSociedadeAnonima(const QString& codigoOrgao);
