#pragma once

#include <QString>
#include <QVariant>

// Probes of the current body and of its data, read at each call from the body
// database (Estado().BancoOrgao) and the run state; nothing is kept.

// Whether the court's site (setting "Tribunal/Site" of vadu.ini) answers. When it
// does not, or no address is set, the notice asks the user to check the connection.
bool VerificaConexaoInternet();

// Whether the named table (or view) can be read; never throws.
bool TabelaAcessivel(const QString& tabela);

// Whether the file begins with a byte-order mark (UTF-16 either way, or UTF-8).
// A file that cannot be read throws Erro.
bool ArquivoTemBOM(const QString& caminho);

// Whether the person is marked deleted; no for an empty id or an unknown one.
bool VerificaPessoaDeletada(const QString& idPessoa);

// The body's menu type letter; empty when the body has no row in tabOrgaos.
QString RetornaTipoMenu();
// The same as stored: a null value when it is null or the body has no row.
// Throws ErroBanco on a database error.
QVariant TipoMenuOrgao();

// The body's company-mode flag as stored: a bool, or a null value while it has
// never been set; the empty text when the body has no settings row. Failures show
// the error box and answer the empty text. Only true means a company.
QVariant RetornaOrgaoSas();

// Whether the body needs no accountant. No row: no; a failure (a null flag
// included) shows the error box and answers no.
bool VerificaNaoExigeContador();

// "E" for a state body, "M" for a municipal one; empty when the body has no row.
QString RetornaEsfera();

// Whether the current body is one governed by the companies law.
bool OrgaoSociedadeAnonima();
