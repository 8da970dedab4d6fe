#pragma once

#include "descriptions/Descricao.h"

// Annex 26, the body's bank accounts and their responsible persons: an account
// keyed by its id, a responsible person by its own id, then the account's.
namespace Descricao26 {

// The account's columns: bank, agency, number, description.
const TabelaAnexo& Conta();
// The responsible person's column: the person.
const TabelaAnexo& Responsavel();
// The column of an Annex 14 payment that names its account.
const QString& ContaDoPagamento();
// ComNomesAnexo26 of a literal statement.
QString Sql(const char* sql);

} // namespace Descricao26

// A statement with "{TabelaConta}", "{IdConta}", "{Periodo}", "{IdBanco}",
// "{Agencia}", "{Conta}", "{Descricao}", "{TabelaResponsavel}",
// "{IdResponsavel}", "{IdPessoa}", "{TabelaPagamento}" and "{ContaPagamento}"
// standing for the Annex 26 names and the payments that name an account.
QString ComNomesAnexo26(const QString& sql);
// Both the Annex 14 marks (ComTabelasAnexo14) and those above: the chain's
// payments with the accounts they name.
QString ComNomesAnexos14e26(const QString& sql);
