/*
 * Tests an annex's movement table with SQL built from its description and reports what it finds as
 * rows of the run's problems list. CriticaTabela is the main loop: it reads the open period's
 * rows, reports their absence, or passes each column through the annex's rules and the value
 * tests. CamposInvalidos stands apart and looks for rows whose line the catalogue lacks. Table and
 * column names go into the SQL through Identificador, while the period and the excluded lines are
 * bound as parameters.
 */
#include "CriticasMovimento.h"

#include "ValoresCritica.h"

#include "platform/Banco.h"
#include "platform/Marcas.h"
#include "shell/Sessao.h"

void MovimentoAusente(ContextoCritica& c, const QString& titulo)
{
    c.problemas.InsereProblema(titulo, ProblemaMovimentoPadrao, SolucaoMovimentoPadrao);
}

int CamposInvalidos(ContextoCritica& c, const QString& titulo, const TabelaAnexo& movimento,
                    const CatalogoAnexo& catalogo, Periodos periodos, const QList<int>& excecoes)
{
    const QString campo = Identificador(movimento.campo());
    // The IS NOT NULL matters: with a null in the subquery's list, NOT IN never comes out true in
    // SQL, and no invalid line would be found.
    QString sql = QStringLiteral("SELECT %3 FROM %1 WHERE %3 NOT IN (SELECT %4 FROM %2 "
                                 "WHERE %4 IS NOT NULL)")
                      .arg(Identificador(movimento.nome), Identificador(catalogo.tabela), campo,
                           Identificador(catalogo.colunaCampo));
    QVariantList parametros;
    // The period's marker is appended before those of the exceptions, and the parameters are added
    // in the same order, since each ? is bound by position.
    if (periodos == Periodos::Aberto) {
        sql += QStringLiteral(" AND %1 = ?").arg(Identificador(movimento.periodo));
        parametros << c.sessao.chavePeriodo();
    }
    for (int linha : excecoes) {
        sql += QStringLiteral(" AND %1 <> ?").arg(campo);
        parametros << linha;
    }
    // Each row found is reported and counted, so two rows with the same invalid line give two
    // problems and a result of 2.
    int n = 0;
    for (Consulta r = c.banco.consulta(sql, parametros); !r.eof(); r.proximo(), ++n)
        c.problemas.InsereProblema(titulo, QStringLiteral("Campo: ") + r.texto(0),
                                   QStringLiteral(" - Foi digitado um movimento para um campo "
                                                  "inválido."),
                                   QStringLiteral("Excluir o(s) registro(s) com este campo."));
    return n;
}

bool ValorAusente(const QVariant& v)
{
    // An empty text is not a null QVariant, hence the second test.
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

bool TestaValor(ContextoCritica& c, const QString& titulo, const QVariant& v,
                const TextosValor& textos)
{
    // Null is settled first, so one value never adds both rows.
    if (v.isNull()) {
        c.problemas.InsereProblema(titulo, textos.nulo, textos.solucaoNulo);
        return true;
    }
    if (NaoMonetario(v)) {
        c.problemas.InsereProblema(titulo, textos.naoNumerico, textos.solucaoNaoNumerico);
        return true;
    }
    return false;
}

QString TextoDaLinha(const QString& modelo, const Consulta& linha)
{
    return TrocaMarcas(modelo, [&](const QString& coluna) { return linha.texto(coluna); });
}

namespace {

// An alias of its own lets the description be read by name beside the columns of m.*.
const QString ColunaDescricaoCatalogo = QStringLiteral("DescricaoCatalogo_");

} // namespace

QString DescricaoDoCatalogo(const Consulta& linha)
{
    return linha.texto(ColunaDescricaoCatalogo);
}

bool CriticaTabela(ContextoCritica& c, const QString& titulo, const TabelaAnexo& tabela,
                   const RegrasTabela& regras)
{
    const TextosCritica& k = tabela.critica;
    const QString tituloLinhas = k.titulo.isEmpty() ? titulo : k.titulo;
    // Runs ahead of the query, so what it changes in the table is seen by the read below, and it
    // runs even when the period has no rows.
    if (regras.primeiro) regras.primeiro();
    QString sql = QStringLiteral("SELECT m.* FROM %1 m WHERE m.%2 = ?")
                      .arg(Identificador(tabela.nome), Identificador(tabela.periodo));
    // LEFT keeps a row whose line is not in the catalogue, with a null description. INNER drops
    // it, so a period holding only such rows is reported as having no movement.
    if (const CatalogoAnexo* cat = regras.catalogo)
        sql = QStringLiteral(
                  "SELECT m.*, k.%1 AS %2 FROM %3 m %4 JOIN %5 k ON m.%6 = k.%7 WHERE m.%8 = ?")
                  .arg(Identificador(cat->colunaDescricao), ColunaDescricaoCatalogo,
                       Identificador(tabela.nome),
                       regras.soCatalogadas ? QStringLiteral("INNER") : QStringLiteral("LEFT"),
                       Identificador(cat->tabela), Identificador(tabela.campo()),
                       Identificador(cat->colunaCampo), Identificador(tabela.periodo));
    Consulta r = c.banco.consulta(sql, {c.sessao.chavePeriodo()});
    if (r.eof()) {
        // The title falls back from tituloAusente to the table's title and then to the caller's.
        const QString tituloAusente = k.tituloAusente.isEmpty() ? tituloLinhas : k.tituloAusente;
        if (k.ausente.isEmpty())
            MovimentoAusente(c, tituloAusente);
        else
            c.problemas.InsereProblema(tituloAusente, k.ausente,
                                       k.solucaoAusente.isEmpty() ? SolucaoDigitarAnexo
                                                                  : k.solucaoAusente);
        return false;
    }
    if (regras.antes) regras.antes();
    const TextosValor padrao;
    const QString solucaoNulo = k.solucaoNulo.isEmpty() ? padrao.solucaoNulo : k.solucaoNulo;
    // A given order is also a selection: with {2, 0}, column 2 is tested before column 0 and the
    // others are not tested at all.
    QList<int> ordem = regras.ordem;
    if (ordem.isEmpty())
        for (int i = 0; i < tabela.colunas.size(); ++i)
            ordem << i;
    bool negativo = false;
    for (; !r.eof(); r.proximo()) {
        if (regras.linha) regras.linha(r);
        for (const int i : ordem) {
            const ColunaAnexo& col = tabela.colunas.at(i);
            // An exempted column also escapes the negative test below.
            if (regras.pula && regras.pula(r, i)) continue;
            const QVariant v = r.valor(col.nome);
            // Once this rule is set, the column's own texts are not used, not even for a value
            // that is not an amount.
            if (regras.ausente) {
                const QString texto = regras.ausente(r, i);
                if (!texto.isEmpty() && ValorAusente(v))
                    c.problemas.InsereProblema(tituloLinhas, texto, solucaoNulo);
            } else if (!col.nulo.isEmpty()) {
                TestaValor(c, tituloLinhas, v,
                           {TextoDaLinha(col.nulo, r), TextoDaLinha(col.naoNumerico, r),
                            solucaoNulo,
                            k.solucaoNaoNumerico.isEmpty() ? padrao.solucaoNaoNumerico
                                                           : k.solucaoNaoNumerico});
            }
            // A missing value, or one that reads as no amount, counts as zero.
            if (!negativo && regras.semNegativo && regras.semNegativo(r, i))
                negativo = ValorCampo(v).value_or(Moeda()) < Moeda();
        }
    }
    // The flag stops being computed after the first negative, so values 5, -3 and -1 give a single
    // row, placed after those of the loop.
    if (negativo)
        c.problemas.InsereProblema(k.tituloNegativo.isEmpty() ? tituloLinhas : k.tituloNegativo,
                                   k.negativo, k.solucaoNegativo);
    return true;
}
