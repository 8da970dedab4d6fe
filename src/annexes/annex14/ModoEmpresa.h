#pragma once

#include <QString>
#include <QStringList>

class Banco;
class Bimestre;
struct Sessao;

// Company mode of Annex 14: public companies report only payments. The switch
// keeps the body's former Annex 14 rows under "_Bkp" names, recreates the six
// tables empty with one placeholder commitment (id 1), and marks the settings
// row; every payment then hangs on a placeholder liquidation of its own.
namespace Anexo14 {

// The six tables in the order they are rebuilt.
const QStringList& TabelasCadeia();

inline constexpr qint64 IdEmpenhoEmpresa = 1;
inline const QString JustificativaEmpresa = QStringLiteral("Órgão regido pela Lei 6.404/76");

// The whole switch in one transaction: a failure (thrown as Erro) leaves the
// tables and the settings row as they were. `pastaCreateTable` holds the body's
// table scripts; `bimestre` stamps the placeholder commitment.
void GravaChkPortaria(const Banco& banco, const QString& codigoOrgao, const Bimestre& periodo,
                      const QString& pastaCreateTable);
// The session's body database, body and open period, and the program's script folder.
void GravaChkPortaria(const Sessao& s);

// The placeholder liquidation written before each payment of a company; a blank
// process number is stored as null. Answers the new liquidation's id.
qint64 InsereLiquidacaoEmpresa(const Banco& banco, const Bimestre& periodo,
                               const QString& processoPagamento);

} // namespace Anexo14
