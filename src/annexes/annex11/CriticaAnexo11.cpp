/*
 * Compares the stored movement with the catalogue of the body's form in both directions and
 * appends a problem for each mismatch. The first query finds movement lines that the catalogue
 * lacks, the second finds catalogue lines that have no row in the session's period. The two share
 * the title, detail and remedy texts and only read the database.
 */
#include "CriticasEnvio.h"

#include "annexes/annex11/descricao/DescricaoAnexo11.h"
#include "platform/Banco.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"

void Critica11(ContextoCritica& c)
{
    const QString& titulo = Descricao11::Titulo();
    const TabelaAnexo& t = Descricao11::Movimento();
    const QString movimento = Identificador(t.nome);
    const QString campo = Identificador(t.campo());
    const QString detalhe = QStringLiteral("Anexo 11 ");
    const QString solucao =
        QStringLiteral("Verificar informações para o campo através do registro de informações.");
    // Municipal bodies hold their lines against the municipal statement; any
    // other against the state one.
    const CatalogoAnexo& k = RetornaEsfera(c.sessao) == QLatin1String("M")
                                 ? Descricao11::CatalogoMunicipal()
                                 : Descricao11::CatalogoEstadual();
    const QString catalogo = Identificador(k.tabela);
    // The IS NOT NULL in the first query matters: with a single null in the list, SQL answers null
    // instead of true for a line that is not in it, and no foreign line would be found.
    const QString linha = Identificador(k.colunaCampo);
    // A foreign line is reported whatever its period, closed ones included.
    for (Consulta r = c.banco.consulta(QStringLiteral("SELECT %3 FROM %2 WHERE %3 NOT IN "
                                                      "(SELECT %4 FROM %1 WHERE %4 IS NOT NULL)")
                                           .arg(catalogo, movimento, campo, linha));
         !r.eof(); r.proximo())
        c.problemas.InsereProblema(titulo, detalhe,
                                   QStringLiteral(" Movimento para um campo não existente '") +
                                       r.texto(0) + QStringLiteral("' informado."),
                                   solucao);
    for (Consulta r = c.banco.consulta(
             QStringLiteral("SELECT k.%4, k.%5 FROM %1 k WHERE NOT EXISTS (SELECT 1 "
                            "FROM %2 m WHERE m.%3 = k.%4 AND "
                            "m.%6 = ?)")
                 .arg(catalogo, movimento, campo, linha, Identificador(k.colunaDescricao),
                      Identificador(t.periodo)),
             {c.sessao.chavePeriodo()});
         !r.eof(); r.proximo())
        c.problemas.InsereProblema(titulo, detalhe,
                                   QStringLiteral(" Movimento não informado para o campo '") +
                                       r.texto(0) + QStringLiteral(" - ") + r.texto(1) +
                                       QStringLiteral("'."),
                                   solucao);
}
