/*
 * Reports catalogue lines that have no movement, then tests the values of each row, and last
 * reports rows outside the catalogue, with no stage stopping the next.
 */
#include "CriticasEnvio.h"
#include "annexes/frames/CriticasMovimento.h"

#include "annexes/statements/descricao/DescricaoAnexo06.h"
#include "platform/Banco.h"

void Critica06(ContextoCritica& c)
{
    const QString& titulo = Descricao06::Titulo();
    const TabelaAnexo& t = Descricao06::Tabela();
    const CatalogoAnexo& catalogo = Descricao06::Catalogo();
    // The LEFT JOIN leaves the movement side null for a catalogue line without a match, and the
    // WHERE keeps just those, so each gives one problem.
    CriticaTabela(
        c, titulo, t,
        {.antes =
             [&] {
                 // A movement row of any period counts as the line's movement.
                 for (Consulta k = c.banco.consulta(
                          QStringLiteral("SELECT k.%3 AS Campo_Cod FROM %1 k LEFT JOIN "
                                         "%2 m ON k.%3 = m.%4 WHERE m.%4 IS NULL")
                              .arg(Identificador(catalogo.tabela), Identificador(t.nome),
                                   Identificador(catalogo.colunaCampo), Identificador(t.campo())));
                      !k.eof(); k.proximo())
                     c.problemas.InsereProblema(titulo,
                                                QStringLiteral("Valor para campo '") + k.texto(0) +
                                                    QStringLiteral("' não informado."),
                                                SolucaoDigitarAnexo);
             },
         .pula =
             [&](const Consulta& r, int coluna) {
                 // The window writes "-" as the forecast of line 42.
                 const QVariant campo = r.valor(t.campo());
                 return coluna == 0 && !campo.isNull() && campo.toLongLong() == 42;
             }});
    // The returned count is not used: unknown lines are added to the problems already found
    // instead of holding back the value tests.
    CamposInvalidos(c, titulo, t, Descricao06::Catalogo());
}
