/*
 * Adds this folder's two checks and two summary entries to the shared registry; the functions
 * given here run later, when the registry's users call them.
 */
#include "CriticasEnvio.h"

#include "annexes/annexes20and22/descricao/DescricoesAnexos20e22.h"
#include "annexes/frames/RegistroAnexos.h"
#include "platform/Banco.h"

void RegistraAnexo_annexes20and22(RegistroAnexos& r)
{
    r.criticas.append(
        {200, CriticaDoAnexo(20, {QStringLiteral("20 - Demonstrativo Simplificado do RREO")},
                             FormaMovimento::Linha, Critica20)});
    // Two titles are listed because Critica22 files its problems under two, the annex's own and
    // the one for the revenue.
    r.criticas.append(
        {220, CriticaDoAnexo(22,
                             {QStringLiteral("22 - Relatório de Gestão Fiscal"),
                              QStringLiteral("22 - Relatório de Gestão Fiscal / 03 - RCL")},
                             FormaMovimento::Linha, Critica22)});
    // The entry is registered under 20, but its label says 22, following the number of the table.
    r.resumos.append(
        {20, [](LinhasResumo& l) {
             // The Annex 20 summary keeps its balances in the table numbered 22.
             const TabelaAnexo& t = Descricao20::Saldos();
             const Consulta c =
                 l.banco().consulta(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1")
                                        .arg(Identificador(t.coluna(1)), Identificador(t.nome),
                                             Identificador(t.periodo)),
                                    {l.bimestre().chave()});
             // No row means no summary line at all; a row with a null balance still gets one,
             // showing 0,00.
             if (c.eof()) return;
             l.adiciona(QStringLiteral("Anexo 22 - Demonstrativo Simplificado do RREO"),
                        c.valor(0).isNull() ? QStringLiteral("0,00")
                                            : LinhasResumo::textoCelula(c.valor(0)));
         }});
    // The same crossing the other way round: registered under 22, labelled 20.
    r.resumos.append(
        {22, [](LinhasResumo& l) {
             l.S("Anexo 20 - Demonstrativo Simplificado do Relatório de Gestão Fiscal (antigo "
                 "Demonstrativo dos Limites)",
                 Descricao22::Tabela(), Descricao22::ColunaValor, 1);
         }});
}
