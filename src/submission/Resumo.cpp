/*
 * Collects the totals of the due annexes and stores them in tabResumo; GeraResumo takes its rows
 * from CalculaResumo, so both give the same figures.
 */
#include "Resumo.h"

#include "annexes/registro/AnexosRegistrados.h"
#include "platform/Banco.h"
#include "shell/Sessao.h"

QVector<LinhaResumoEnvio> CalculaResumo(const Sessao& sessao)
{
    LinhasResumo r(sessao.banco, sessao.periodo, sessao.codigoOrgao);
    for (const RegistroAnexos::Resumo& resumo : AnexosRegistrados().resumos)
        if (sessao.anexoDevido(resumo.anexo)) resumo.linhas(r);
    return r.linhas;
}

QVector<LinhaResumoEnvio> GeraResumo(const Sessao& sessao)
{
    // Calculated before the transaction opens, so a failed reading never touches the stored
    // summary.
    const QVector<LinhaResumoEnvio> linhas = CalculaResumo(sessao);
    const Banco& b = sessao.banco;
    Transacao t(b);
    b.executa(QStringLiteral("DELETE FROM tabResumo"));
    for (const LinhaResumoEnvio& l : linhas)
        b.executa(QStringLiteral("INSERT INTO tabResumo (BimReferencia, Anexo, Valor1) "
                                 "VALUES (?, ?, ?)"),
                  {sessao.chavePeriodo(), l.anexo, l.valor});
    t.confirma();
    return linhas;
}
