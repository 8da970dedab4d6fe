#pragma once

#include "annexes/frames/ArquivoImportacao.h"
#include "shell/Sessao.h"

#include <functional>

// The Annex 14 file: commitments (type 1), reinforcements (7), liquidations (2),
// payments (3), the annulments of each level (4, 5, 6) and the payments of a body
// kept as a company (8). Every row goes through the chain's one writer, so a line
// that would break one of its bounds is logged and not stored. A type 8 line of a
// body not yet kept as a company offers the switch; once made, the run starts
// again from the first line.

// The questions before a type 8 line switches the body to company mode, asked in
// this order (the second only when commitments are stored); each answers whether
// to go on.
inline const QString MsgTipo8 =
    QStringLiteral(" A importação de dados para o tipo 8 (Pagamentos) só é permitida a Empresas "
                   "Públicas que são regidas pela Lei "
                   "6.404/76 (Ex. Merigás, Obrisa).\r Após a mudança não será possível retornar as "
                   "informações de Empenho e "
                   "Liquidação.\r Quaisquer informações anteriormente gravadas serão excluídas.\r "
                   "Deseja continuar assim mesmo ?");
inline const QString MsgExisteCadastro = QStringLiteral(
    " Existem informações já cadastradas. \r Deseja proceder com a exclusão dos Registros?");
struct PerguntasAnexo14
{
    std::function<bool()> mudaParaEmpresa; // MsgTipo8
    std::function<bool()> excluiCadastro;  // MsgExisteCadastro
    // A commitment's procedure type that could not be read: its error box.
    std::function<void(const QString& contexto, const std::exception& erro)> erroTipoProcedimento;
    // The company-mode flag that could not be read: its error box.
    std::function<void(const QString& contexto, const std::exception& erro)> erroOrgaoSas;
};
// The importer on the session's database, body and open period.
ImportadorAnexo ImportadorAnexo14DaSessao(const Sessao& s, const PerguntasAnexo14& perguntas);

// The head of the log lines of a record type ("EMPENHO - Num. Linha : " ...).
QString RotuloAnexo14(QChar tipo);
