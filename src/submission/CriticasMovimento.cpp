/*
 * Compares an annex's movement table with its line catalogue and tests the values of its rows.
 * CriticaTabela drives a whole table from its TabelaAnexo: it reads the open period, reports an
 * empty one through MovimentoAusente or the table's own text, and otherwise passes the values to
 * TestaValor with texts filled in by TextoDaLinha. CamposInvalidos stands apart and looks only at
 * line numbers.
 */
#include "CriticasMovimento.h"

#include "ValoresCritica.h"

#include "platform/Banco.h"
#include "platform/Marcas.h"
#include "shell/Estado.h"

void MovimentoAusente(ContextoCritica& c, const QString& titulo)
{
    c.problemas.InsereProblema(titulo, ProblemaMovimentoPadrao, SolucaoMovimentoPadrao);
}

int CamposInvalidos(ContextoCritica& c, const QString& titulo, const QString& movimento,
                    const QString& catalogo, Periodos periodos, const QList<int>& excecoes)
{
    // Nulls are kept out of the catalogue list because a single one would make NOT IN never true
    // and hide every foreign line.
    QString sql = QStringLiteral("SELECT Campo FROM %1 WHERE Campo NOT IN (SELECT Campo FROM %2 "
                                 "WHERE Campo IS NOT NULL)")
                      .arg(Identificador(movimento), Identificador(catalogo));
    QVariantList parametros;
    if (periodos == Periodos::Aberto) {
        // Each condition adds its question mark and its value together; keep the two in step,
        // since values are matched by position.
        sql += QStringLiteral(" AND BimReferencia = ?");
        parametros << c.estado.BimReferenciaAtual;
    }
    for (int linha : excecoes) {
        sql += QStringLiteral(" AND Campo <> ?");
        parametros << linha;
    }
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
    // Only null and "" are missing: 0 is a value, and so is a text of blanks.
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

bool TestaValor(ContextoCritica& c, const QString& titulo, const QVariant& v,
                const TextosValor& textos)
{
    // Null alone counts as missing here; unlike in ValorAusente, an empty text goes on to the
    // NaoMonetario test.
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

bool CriticaTabela(ContextoCritica& c, const QString& titulo, const TabelaAnexo& tabela,
                   const RegrasTabela& regras)
{
    const TextosCritica& k = tabela.critica;
    const QString tituloLinhas = k.titulo.isEmpty() ? titulo : k.titulo;
    // Reads every column because the text models and the caller's hooks may name columns that are
    // not tested.
    Consulta r = c.banco.consulta(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                                      .arg(Identificador(tabela.nome), Identificador(tabela.periodo)),
                                  {c.estado.BimReferenciaAtual});
    if (r.eof()) {
        const QString tituloAusente = k.tituloAusente.isEmpty() ? tituloLinhas : k.tituloAusente;
        if (k.ausente.isEmpty())
            MovimentoAusente(c, tituloAusente);
        else
            c.problemas.InsereProblema(tituloAusente, k.ausente,
                                       k.solucaoAusente.isEmpty() ? SolucaoDigitarAnexo : k.solucaoAusente);
        // False tells the caller that the period had no rows; neither antes nor linha has run.
        return false;
    }
    if (regras.antes)
        regras.antes();
    const TextosValor padrao;
    for (; !r.eof(); r.proximo()) {
        // Runs before the column tests, so its problems stand ahead of the row's value problems.
        if (regras.linha)
            regras.linha(r);
        for (int i = 0; i < tabela.colunas.size(); ++i) {
            const ColunaAnexo& col = tabela.colunas.at(i);
            // An empty nulo text switches off both tests of the column, the not-a-number one
            // included. pula receives the position in tabela.colunas and can skip a column for one
            // row only.
            if (col.nulo.isEmpty() || (regras.pula && regras.pula(r, i)))
                continue;
            TestaValor(c, tituloLinhas, r.valor(col.nome),
                       {TextoDaLinha(col.nulo, r), TextoDaLinha(col.naoNumerico, r),
                        k.solucaoNulo.isEmpty() ? padrao.solucaoNulo : k.solucaoNulo,
                        k.solucaoNaoNumerico.isEmpty() ? padrao.solucaoNaoNumerico : k.solucaoNaoNumerico});
        }
    }
    return true;
}
