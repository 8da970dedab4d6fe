#include "CriticasAnexos.h"

#include "annexes/descriptions/DescricaoAnexo11.h"
#include "platform/Banco.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"

void Critica11(ContextoCritica& c)
{
    const QString& titulo = Descricao11::Titulo();
    // Table names cannot be bound as parameters, so they pass through Identificador before being
    // placed in the SQL text.
    const QString movimento = Identificador(Descricao11::Movimento().nome);
    const QString detalhe = QStringLiteral("Anexo 11 ");
    const QString solucao = QStringLiteral(
        "Verificar informações para o campo através do registro de informações.");
    // Municipal bodies hold their lines against the municipal statement; any
    // other against the state one.
    const QString catalogo = Identificador(RetornaEsfera() == QLatin1String("M")
                                               ? Descricao11::CatalogoMunicipal().tabela
                                               : Descricao11::CatalogoEstadual().tabela);
    // A foreign line is reported whatever its period, closed ones included.
    for (Consulta r = c.banco.consulta(
             QStringLiteral("SELECT Campo FROM %2 WHERE Campo NOT IN "
                            "(SELECT campo FROM %1 WHERE campo IS NOT NULL)")
                 .arg(catalogo, movimento));
         !r.eof(); r.proximo())
        c.problemas.InsereProblema(titulo, detalhe,
                                   QStringLiteral(" Movimento para um campo não existente '") +
                                       r.texto(0) + QStringLiteral("' informado."),
                                   solucao);
    for (Consulta r = c.banco.consulta(
             QStringLiteral("SELECT k.campo, k.Descricao FROM %1 k WHERE NOT EXISTS (SELECT 1 "
                            "FROM %2 m WHERE m.Campo = k.campo AND "
                            "m.BimReferencia = ?)")
                 .arg(catalogo, movimento),
             {c.estado.BimReferenciaAtual});
         !r.eof(); r.proximo())
        c.problemas.InsereProblema(titulo, detalhe,
                                   QStringLiteral(" Movimento não informado para o campo '") +
                                       r.texto(0) + QStringLiteral(" - ") + r.texto(1) +
                                       QStringLiteral("'."),
                                   solucao);
}
