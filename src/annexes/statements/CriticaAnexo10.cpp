/*
 * Works in two stages: movement and catalogue are matched first, and the values are tested only if
 * that match raised no problem. Both structural tests add to one count, which decides whether the
 * second stage runs. There CriticaTabela walks the rows and asks the ausente callback for the text
 * of an absent value; the callback picks the columns that apply by line number and takes the
 * wording from textoColuna.
 */
#include "CriticasEnvio.h"
#include "annexes/frames/CriticasMovimento.h"

#include "annexes/statements/descricao/DescricoesDemonstrativos.h"
#include "platform/Banco.h"
#include "shell/Sessao.h"

namespace {

// The texts of the columns A to G: revenue lines 1 to 3, the lines of the
// application of the proceeds 4 to 11, the balance line 12. A line the
// statement does not have is named by its column.
QString textoColuna(qint64 linha, int coluna)
{
    static const char* const receita[] = {
        "Previsão Atualizada não informado - Campo: ",
        "Receitas Realizadas não informado - Campo: ", "Saldo A Realizar não informado - Campo: "};
    static const char* const aplicacao[] = {"Dotação Atualizada não informado - Campo: ",
                                            "Despesas Empenhadas não informado - Campo: ",
                                            "Despesas Liquidadas não informado - Campo: ",
                                            "Despesas Pagas não informadas - Campo: ",
                                            "Despesas Inscritas em RPNP não informadas - Campo: ",
                                            "Pagamentos de Restos a Pagas não informado - Campo: ",
                                            "Saldo a Pagar não informado - Campo: "};
    static const char* const saldo[] = {
        "Saldo para penúltimo ano não informado - Campo: ",
        "Saldo para ano anterior não informado - Campo: ", "Saldo atual não informado - Campo: "};
    if (linha >= 1 && linha <= 3) return QString::fromUtf8(receita[coluna]);
    if (linha >= 4 && linha <= 11) return QString::fromUtf8(aplicacao[coluna]);
    if (linha == 12) return QString::fromUtf8(saldo[coluna]);
    return QStringLiteral("Coluna %1 não informada - Campo: ").arg(QChar(u'A' + coluna));
}

} // namespace

void Critica10(ContextoCritica& c)
{
    const QString& titulo = Descricao10::Titulo();
    const QString& bim = c.sessao.chavePeriodo();
    const TabelaAnexo& t = Descricao10::Tabela();
    const QString movimento = Identificador(t.nome);
    const CatalogoAnexo& catalogo = Descricao10::Catalogo();
    // Movement and catalogue must match one to one before any value is tested.
    int estrutura = CamposInvalidos(c, titulo, t, Descricao10::Catalogo());
    // The period condition sits inside the subquery, so a catalogue line whose only rows belong to
    // another period still counts as missing. The loop header raises the count once for each line
    // reported.
    for (Consulta k = c.banco.consulta(
             QStringLiteral("SELECT k.%3, k.%4 FROM %1 k WHERE NOT EXISTS "
                            "(SELECT 1 FROM %2 m WHERE m.%5 = k.%3 AND "
                            "m.%6 = ?)")
                 .arg(Identificador(catalogo.tabela), movimento,
                      Identificador(catalogo.colunaCampo), Identificador(catalogo.colunaDescricao),
                      Identificador(t.campo()), Identificador(t.periodo)),
             {bim});
         !k.eof(); k.proximo(), ++estrutura)
        c.problemas.InsereProblema(titulo, QStringLiteral("Campo: ") + k.texto(0),
                                   QStringLiteral(" - Campo não informado (") + k.texto(0) +
                                       QStringLiteral(" - ") + k.texto(1).trimmed() +
                                       QStringLiteral(" ) ."),
                                   QStringLiteral("Verificar dados em registros de informações."));
    if (estrutura > 0) return;

    // The linha callback looks at the row as a whole, the ausente callback at one column of it. A
    // row without a line number can therefore be reported for that and for its absent values.
    CriticaTabela(c, titulo, t,
                  {.linha =
                       [&](const Consulta& r) {
                           if (ValorAusente(r.valor(t.campo())))
                               c.problemas.InsereProblema(
                                   titulo,
                                   QStringLiteral("Movimento sem campo relacionado informado."),
                                   SolucaoVerificarAnexo);
                       },
                   .ausente =
                       [&](const Consulta& r, int coluna) {
                           const QVariant campo = r.valor(t.campo());
                           // 0 lies outside all the line ranges, so a row without a line number
                           // gets three columns and texts by column letter.
                           const qint64 linha = ValorAusente(campo) ? 0 : campo.toLongLong();
                           // Columns D to G belong to the application of the proceeds only.
                           const int colunas = linha > 3 && linha < 12 ? 7 : 3;
                           return coluna < colunas ? textoColuna(linha, coluna) +
                                                         DescricaoDoCatalogo(r).trimmed()
                                                   : QString();
                       },
                   .catalogo = &Descricao10::Catalogo()});
}
