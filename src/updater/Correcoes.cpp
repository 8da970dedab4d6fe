/*
 * Repairs stored rows of one body database with SQL statements run through Contexto::altera, which
 * records a line only when rows changed. Each repair first checks that its tables or columns exist
 * and does nothing otherwise. The WHERE clause of each statement leaves out rows already repaired,
 * so running a repair again finds nothing to do.
 */
#include "Correcoes.h"

// The updater's repairs of data that earlier versions stored wrongly, by table and column of
// those versions: they stay here, whatever the annex folders describe today.

#include "Esquema.h"
#include "shell/Programa.h"

namespace Atualizacao {

namespace {

// One column to repair. The names are plain Latin-1 literals that go into the SQL text as
// identifiers.
struct CodigoProgramatico
{
    const char* tabela;
    const char* coluna;
};

} // namespace

void CompletaCodigosProgramaticos(Contexto& c)
{
    static const CodigoProgramatico codigos[] = {
        {"ClassificacaoProgramaticaPrograma", "codigo"},
        {"ClassificacaoProgramaticaProjeto", "codigo"},
        {"tabDespesaMovimento", "Codigo_Programa"},
        {"tabDespesaMovimento", "Codigo_Atividade"},
        {"tabDespFuncMovimento", "Codigo_Programa"},
        {"tabDespFuncMovimento", "Codigo_Atividade"},
    };
    for (const CodigoProgramatico& k : codigos) {
        const QString tabela = QString::fromLatin1(k.tabela);
        const QString coluna = QString::fromLatin1(k.coluna);
        // This one test also covers a missing table, which has no columns.
        if (!colunaExiste(c.banco, coluna, tabela)) continue;
        c.inicia(QStringLiteral("Códigos de %1.%2").arg(tabela, coluna));
        const QString col = Identificador(coluna);
        // Four zeros are put in front and the last five characters kept: '12' becomes '000012' and
        // then '00012'. The length test leaves out null, empty and five-digit codes, and the GLOB
        // leaves out a code with any character other than a digit.
        c.altera(QStringLiteral("UPDATE main.") + Identificador(tabela) + QStringLiteral(" SET ") +
                     col + QStringLiteral(" = substr('0000' || ") + col +
                     QStringLiteral(", -5, 5) WHERE length(") + col +
                     QStringLiteral(") BETWEEN 1 AND 4 AND ") + col +
                     QStringLiteral(" NOT GLOB '*[^0-9]*'"),
                 {}, QStringLiteral("%1 código(s) completado(s) com zeros à esquerda"));
    }
}

// Only the link of the liquidation changes; neither the reinforcement nor the commitment it
// reinforces is touched. A moved row no longer points to a commitment of type 4, so it is not
// picked again.
void RemoveLiquidacoesDeReforcos(Contexto& c)
{
    if (!tabelaExiste(c.banco, QStringLiteral("tabAnexo14_Liquidacao")) ||
        !tabelaExiste(c.banco, QStringLiteral("tabAnexo14Movimento")))
        return;
    c.inicia(QStringLiteral("Liquidações de reforços do Anexo 14"));
    // The ordinary commitments that a reinforcement reinforces.
    const QString reforcados = QStringLiteral(
        "FROM main.tabAnexo14Movimento r JOIN main.tabAnexo14Movimento o ON "
        "o.numero_processo_despesa = r.numero_processo_despesa AND o.nota_empenho = "
        "rtrim(r.nota_empenho) AND o.ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO = "
        "r.ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO AND "
        "o.TipoEmpenho_idTipoEmpenho <> 4 WHERE r.idAnexo14Empenho = "
        "l.Anexo14Empenho_idAnexo14Empenho");
    // The same fragment, tied to the row l being updated, serves twice: to find the target and to
    // count the candidates. The count must be 1, because no candidate would write null into the
    // link and two would make the choice arbitrary.
    c.altera(
        QStringLiteral(
            "UPDATE main.tabAnexo14_Liquidacao AS l SET Anexo14Empenho_idAnexo14Empenho = "
            "(SELECT o.idAnexo14Empenho ") +
            reforcados +
            QStringLiteral(") WHERE l.Anexo14Empenho_idAnexo14Empenho IN (SELECT idAnexo14Empenho "
                           "FROM main.tabAnexo14Movimento WHERE TipoEmpenho_idTipoEmpenho = 4) AND "
                           "(SELECT count(*) ") +
            reforcados + QStringLiteral(") = 1"),
        {}, QStringLiteral("%1 liquidação(ões) levada(s) ao empenho reforçado"));
}

void AtualizaFontes(Contexto& c)
{
    if (!tabelaExiste(c.banco, QStringLiteral("Fontes")) ||
        !tabelaExiste(c.banco, QStringLiteral("FontesGovernoEstadual")))
        return;
    c.inicia(QStringLiteral("Fontes estaduais em cada bimestre"));
    for (int bimestre = 1; bimestre <= 6; ++bimestre) {
        // Year followed by the bimester in two digits: year 2016 and bimester 3 give 201603.
        const QString periodo =
            QStringLiteral("%1%2").arg(AnoExercicio).arg(bimestre, 2, 10, QLatin1Char('0'));
        // The period is bound twice, once as the value to insert and once to look for an existing
        // row, so only the missing pairs of source and period are added.
        c.altera(
            QStringLiteral(
                "INSERT INTO main.Fontes (FontesGovernoEstadual_idFontesGovernoEstadual, "
                "BimReferencia) SELECT e.idFontesGovernoEstadual, ? FROM "
                "main.FontesGovernoEstadual "
                "e WHERE NOT EXISTS (SELECT 1 FROM main.Fontes f WHERE "
                "f.FontesGovernoEstadual_idFontesGovernoEstadual = e.idFontesGovernoEstadual AND "
                "f.BimReferencia = ?) ORDER BY e.idFontesGovernoEstadual"),
            {periodo, periodo}, QStringLiteral("%1 fonte(s) incluída(s) em ") + periodo);
    }
}

// Unlike the state sources, a municipal source with a row in any period is left alone; the NOT
// EXISTS does not look at the period.
void CompletaFontesMunicipais(Contexto& c)
{
    if (!tabelaExiste(c.banco, QStringLiteral("Fontes")) ||
        !tabelaExiste(c.banco, QStringLiteral("FontesGovernoMunicipal")))
        return;
    c.inicia(QStringLiteral("Fontes municipais sem bimestre"));
    const QString primeiro = QString::number(AnoExercicio) + QStringLiteral("01");
    c.altera(QStringLiteral(
                 "INSERT INTO main.Fontes (FontesGovernoMunicipal_idFontesGovernoMunicipal, "
                 "BimReferencia) SELECT m.idFontesGovernoMunicipal, ? FROM "
                 "main.FontesGovernoMunicipal m WHERE NOT EXISTS (SELECT 1 FROM main.Fontes f "
                 "WHERE f.FontesGovernoMunicipal_idFontesGovernoMunicipal = "
                 "m.idFontesGovernoMunicipal) ORDER BY m.idFontesGovernoMunicipal"),
             {primeiro}, QStringLiteral("%1 fonte(s) incluída(s) em ") + primeiro);
}

} // namespace Atualizacao
