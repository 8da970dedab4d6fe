#include "Resumo.h"

#include "annexes/registro/AnexosRegistrados.h"
#include "platform/Banco.h"
#include "shell/Estado.h"

QVector<LinhaResumoEnvio> CalculaResumo()
{
    LinhasResumo r(Estado().BancoOrgao, Estado().BimReferenciaAtual);
    const auto& devidos = Estado().AnexosHabilitados;
    for (const RegistroAnexos::Resumo& resumo : AnexosRegistrados().resumos)
        if (resumo.anexo >= 0 && size_t(resumo.anexo) < devidos.size() &&
            devidos[size_t(resumo.anexo)] == 1)
            resumo.linhas(r);
    return r.linhas;
}

QVector<LinhaResumoEnvio> GeraResumo()
{
    const QVector<LinhaResumoEnvio> linhas = CalculaResumo();
    const Banco& b = Estado().BancoOrgao;
    Transacao t(b);
    b.executa(QStringLiteral("DELETE FROM tabResumo"));
    for (const LinhaResumoEnvio& l : linhas)
        b.executa(QStringLiteral("INSERT INTO tabResumo (BimReferencia, Anexo, Valor1) "
                                 "VALUES (?, ?, ?)"),
                  {Estado().BimReferenciaAtual, l.anexo, l.valor});
    t.confirma();
    return linhas;
}
