#pragma once

#include <QString>
#include <QStringList>

struct Sessao;

// The HTML list of the Annex 14 chain: six tables (commitments, liquidations and
// payments of every period; the annulments of the open period), each with its
// row count and total. Every value read from the database is escaped before it is
// printed, so no stored text can add markup to the page.
namespace Anexo14 {

inline const QString NomeRelatorioHtml =
    QStringLiteral("RelatorioAnexo14_EmpenhosLiquidacoesPagamentos.htm");

// The lines of the page, of the session's database and period, without their line ends.
QStringList LinhasRelatorioHtml(const Sessao& s);
// Writes the page into `pasta` (created when missing), lines ended by CR LF;
// answers its path. Throws Erro when it cannot be written.
QString GravaRelatorioHtml(const Sessao& s, const QString& pasta);

} // namespace Anexo14
