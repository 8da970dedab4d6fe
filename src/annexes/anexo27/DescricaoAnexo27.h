#pragma once

#include <QString>

// Annex 27, the staff paid by the basic-education fund: the names of its tables
// and columns, kept here alone so that the windows, the checks and the import
// share them. Every table below carries its period in BimReferencia.
namespace Anexo27::Nomes {

inline const QString Periodo = QStringLiteral("BimReferencia");

// The three code registers of a period and the fixed code tables.
inline const QString Cargo = QStringLiteral("tabAnexo27Cargo");
inline const QString Lotacao = QStringLiteral("tabAnexo27Lotacao");
inline const QString NivelFuncional = QStringLiteral("tabAnexo27NivelFuncional");
inline const QString TipoCargo = QStringLiteral("tabAnexo27TipoCargo");
inline const QString GrauInstrucao = QStringLiteral("tabAnexo27GrauInstrucao");
inline const QString FormaIngresso = QStringLiteral("tabAnexo27FormaIngresso");
inline const QString FormaAfastamento = QStringLiteral("tabAnexo27FormaAfastamento");
inline const QString Codigo = QStringLiteral("Codigo");
inline const QString Descricao = QStringLiteral("Descricao");
inline const QString CodTipoCargo = QStringLiteral("CodTipoCargo");

// The staff register: one row per CPF and period.
inline const QString Pessoal = QStringLiteral("tabAnexo27Pessoal");
inline const QString CPF = QStringLiteral("CPF");
inline const QString Nome = QStringLiteral("Nome");
inline const QString ID = QStringLiteral("ID");
inline const QString TituloEleitor = QStringLiteral("TituloEleitor");
inline const QString DataNascimento = QStringLiteral("DataNascimento");
inline const QString Sexo = QStringLiteral("Sexo");
inline const QString CodGrauInstrucao = QStringLiteral("CodGrauInstrucao");

// The payroll: one row per registration, CPF and link, numbered over the whole table.
inline const QString Movimento = QStringLiteral("tabAnexo27Movimento");
inline const QString IdAnexo27 = QStringLiteral("idAnexo27");
inline const QString Matricula = QStringLiteral("matricula");
inline const QString Cpf = QStringLiteral("cpf");
inline const QString Vinculo = QStringLiteral("vinculo");
inline const QString DataAdmissao = QStringLiteral("dataAdmissao");
inline const QString DataAfastamento = QStringLiteral("dataAfastamento");
inline const QString CodCargo = QStringLiteral("CodCargo");
inline const QString CodNivelFuncional = QStringLiteral("CodNivelFuncional");
inline const QString CodLotacao = QStringLiteral("CodLotacao");
inline const QString CodFormaIngresso = QStringLiteral("CodFormaIngresso");
inline const QString CodFormaAfastamento = QStringLiteral("CodFormaAfastamento");
inline const QString SituacaoFuncional = QStringLiteral("situacaoFuncional");
inline const QString VencimentoBase = QStringLiteral("vencimentoBase");
inline const QString TotalOutrasVantagens = QStringLiteral("TotalOutrasVantagens");
inline const QString INSS = QStringLiteral("INSS");
inline const QString IRRF = QStringLiteral("IRRF");
inline const QString TotalOutrosDescontos = QStringLiteral("TotalOutrosDescontos");

} // namespace Anexo27::Nomes
