/*
 * Builds the SELECTs behind the code pickers and lookups and runs them against the database. The
 * picker lists go through one helper that reads the rows into a Lista, while the lookups hand back
 * the Consulta for the caller to walk. Queries are put together from shared join texts that end in
 * a space, so a WHERE or ORDER BY can be appended directly, and the added conditions rely on the
 * table aliases those texts define. In the nature lists, the codes already picked narrow the later
 * ones. The source queries first branch on the sphere of the body.
 */
#include "Seletores.h"

#include "Classificacao.h"
#include "config/Consultas.h"
#include "platform/Mensagens.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"
#include "store/ValoresBanco.h"

#include <QStringList>

namespace Seletores {
namespace {

// Columns are read by position, so the SELECT must give id, code and description in that order. An
// exception stops here and callers test falhou instead of catching: a failure on moving to the
// third row leaves two entries in the list.
Lista itens(const Banco& banco, const QString& sql, const QVariantList& parametros = {})
{
    Lista r;
    try {
        for (Consulta c = banco.consulta(sql, parametros); !c.eof(); c.proximo())
            r.itens.append({c.inteiro(0), c.texto(1), c.texto(2)});
    } catch (...) {
        r.falhou = true;
        // The description is taken inside the handler, while the exception is still the current
        // one.
        r.falha = DescricaoErroAtual();
    }
    return r;
}

// Any value other than "M" takes the state branch of the source queries.
bool municipal(const Sessao& s)
{
    return RetornaEsfera(s) == QLatin1String("M");
}

// Joining with || gives NULL as soon as one part is NULL, so each part is coalesced to keep the
// others. With "A", "1.500" and no third row the text is "A. 1.500. ": the separators stay even
// for an absent part. The aliases u, g and e come from JuncaoMunicipal.
const QString DescricaoComposta =
    QStringLiteral("COALESCE(u.descricao, '') || '. ' || COALESCE(g.Codificacao, '') || '. ' || "
                   "COALESCE(e.Denominacao, '')");

// Starts at FROM because its users select different description columns; the leading space parts
// it from the column before. The LEFT JOINs keep a source that lacks a use, group or specification
// row, which inner joins would drop.
const QString JuncaoMunicipal = QStringLiteral(
    " FROM Fontes f LEFT JOIN FontesGovernoMunicipal m ON m.idFontesGovernoMunicipal = "
    "f.FontesGovernoMunicipal_idFontesGovernoMunicipal LEFT JOIN "
    "FontesGovernoMunicipalIdentificadorUso u "
    "ON u.codigo = m.NumeroDocumentoIdentificacao LEFT JOIN "
    "FontesGovernoMunicipalGrupoDestinacaoRecurso g "
    "ON g.codigo = m.FontesGovMunGrupoDestRecursosidFontesGovMunGrupoDestRecursos LEFT JOIN "
    "FontesGovernoMunicipalEspecificacaoFonte e ON e.codigo = "
    "m.FontesGovMunEspecontesRecursosidFontesGovMunEspecFontesRecursos ");

// Carries its own SELECT, unlike the municipal text, so callers append only conditions and order.
// No period is filtered, so a source linked in three bimesters is listed three times.
const QString JuncaoEstadual = QStringLiteral(
    "SELECT COALESCE(s.codigo, ''), COALESCE(s.descricao, '') FROM Fontes f LEFT JOIN "
    "FontesGovernoEstadual s ON s.idFontesGovernoEstadual = "
    "f.FontesGovernoEstadual_idFontesGovernoEstadual ");

// A link whose source has no code (a link of the other sphere, or to a source
// removed) is nothing to pick: the lookups list only sources with a code.
const QString ComCodigoEstadual = QStringLiteral("WHERE s.codigo <> '' ");

// The inner join leaves out a project whose programme row is absent, and supplies p.codigo for the
// first column and the sort.
const QString JuncaoProjetos = QStringLiteral(
    "SELECT p.codigo, j.codigo, j.descricao FROM ClassificacaoProgramaticaProjeto j INNER JOIN "
    "ClassificacaoProgramaticaPrograma p ON p.idClassificacaoProgramaticaPrograma = "
    "j.ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma ");

// The institutional code is the organ's code followed by the unit's: "02" and "001" give "02001".
const QString JuncaoUnidades =
    QStringLiteral("SELECT TRIM(o.codigo || u.codigo), TRIM(u.nome) FROM "
                   "ClassificacaoInstitucionalUnidadeOrcamentaria u "
                   "INNER JOIN ClassificacaoInstitucionalOrgao o ON "
                   "u.ClassificacaoInstitucionalOrgao_idClassInstOrgao = "
                   "o.idClassificacaoInstitucionalOrgao ");

} // namespace

Lista Categorias(const Banco& banco)
{
    return itens(
        banco,
        QStringLiteral("SELECT idClassificacaoNaturezaCategoriaEconomica, Codigo, Descricao FROM "
                       "ClassificacaoNaturezaCategoriaEconomica ORDER BY Codigo"));
}

Lista Grupos(const Banco& banco, const QString& categoria)
{
    // Group "0" is looked up by its own code, with no join to the category table, so it is found
    // whatever category its row is linked to.
    if (categoria == QLatin1String("9"))
        return itens(
            banco,
            QStringLiteral("SELECT idClassificacaoNaturezaGrupoNaturezaDespesa, codigo, descricao "
                           "FROM ClassificacaoNaturezaGrupoNaturezaDespesa WHERE Codigo = '0'"));
    // The category is matched by code through the join, not by id. A code with no category row
    // gives an empty list with falhou still false.
    return itens(banco,
                 QStringLiteral(
                     "SELECT g.idClassificacaoNaturezaGrupoNaturezaDespesa, g.codigo, g.descricao "
                     "FROM ClassificacaoNaturezaGrupoNaturezaDespesa g INNER JOIN "
                     "ClassificacaoNaturezaCategoriaEconomica c ON "
                     "c.idClassificacaoNaturezaCategoriaEconomica = "
                     "g.ClassNatCatEco_idClassificacaoNaturezaDespesaCategoriaEconomica WHERE "
                     "c.Codigo = ? ORDER BY g.codigo"),
                 {categoria});
}

Lista Modalidades(const Banco& banco, const QString& categoria)
{
    // Only one of two fixed conditions is spliced in through %1, so no caller text enters the SQL.
    // An empty category counts as one other than "9".
    return itens(
        banco,
        QStringLiteral("SELECT idClassificacaoNaturezaModalidadeAplicacao, codigo, descricao FROM "
                       "ClassificacaoNaturezaModalidadeAplicacao WHERE %1 ORDER BY codigo")
            .arg(categoria == QLatin1String("9") ? QStringLiteral("Codigo = '00'")
                                                 : QStringLiteral("Codigo <> '00'")));
}

Lista Elementos(const Banco& banco, const QString& categoria, const QString& modalidade)
{
    QString condicao;
    // An empty modalidade marks the earlier stage of the cascade. Category "3" alone gives <>
    // '99', which still lets "00" through; "3" with "90" gives <> '00'; "3" with "99" gives =
    // '00'.
    if (modalidade.isEmpty())
        condicao = categoria == QLatin1String("9") ? QStringLiteral("Codigo = '00'")
                                                   : QStringLiteral("Codigo <> '99'");
    else
        condicao = categoria == QLatin1String("9") || modalidade == QLatin1String("99")
                       ? QStringLiteral("Codigo = '00'")
                       : QStringLiteral("Codigo <> '00'");
    return itens(banco, QStringLiteral(
                            "SELECT idClassificacaoNaturezaElementoDespesa, codigo, descricao FROM "
                            "ClassificacaoNaturezaElementoDespesa WHERE %1 ORDER BY codigo")
                            .arg(condicao));
}

Lista Desdobramentos(const Banco& banco, const QString& elemento, const QString& modalidade)
{
    const QString campos = QStringLiteral(
        "SELECT d.idClassificacaoNaturezaDesdobramentoDespesa, d.codigo, d.descricao FROM "
        "ClassificacaoNaturezaDesdobramentoDespesa d ");
    // Text that is not a number, the empty one included, converts to 0 and so takes the general
    // list at the end. The number only chooses the branch: the queries compare the text as given,
    // which must equal the stored code.
    const int e = elemento.toInt();
    if (e == 13 || e == 51 || e == 94) {
        const QString porElemento =
            campos + QStringLiteral("INNER JOIN ClassificacaoNaturezaElementoDespesa e ON "
                                    "e.idClassificacaoNaturezaElementoDespesa = "
                                    "d.ClassNatEleDespesa_idClassificacaoNaturezaElementoDespesa ");
        // "13" with "90" binds both codes, and the second inner join drops unfoldings that have no
        // modality. "13" with "50" falls to the query below and lists all the unfoldings of the
        // element. For 51 and 94 the modality is not looked at.
        if (e == 13 && (modalidade == QLatin1String("90") || modalidade == QLatin1String("91")))
            return itens(
                banco,
                porElemento +
                    QStringLiteral("INNER JOIN ClassificacaoNaturezaModalidadeAplicacao m ON "
                                   "m.idClassificacaoNaturezaModalidadeAplicacao = "
                                   "d.ClassNatModAplicacao_idClassificacaoNaturezaModAplicacao "
                                   "WHERE e.Codigo = ? AND m.Codigo = ? ORDER BY d.Codigo"),
                {elemento, modalidade});
        return itens(banco, porElemento + QStringLiteral("WHERE e.Codigo = ? ORDER BY d.Codigo"),
                     {elemento});
    }
    // Both links must be NULL; without these conditions an unfolding tied to element 13 would also
    // be offered under element "30".
    return itens(
        banco,
        campos +
            QStringLiteral(
                "WHERE d.ClassNatEleDespesa_idClassificacaoNaturezaElementoDespesa IS NULL AND "
                "d.ClassNatModAplicacao_idClassificacaoNaturezaModAplicacao IS NULL ORDER BY "
                "d.Codigo"));
}

// The tests follow the order of the cascade and name one missing part at a time: category "3" with
// everything else empty gives the "Grupo de Despesa." text, though three more parts are missing.
QString FaltaNatureza(const QString& categoria, const QString& grupo, const QString& modalidade,
                      const QString& elemento, const QString& desdobramento)
{
    const QString inicio = QStringLiteral("Por selecione um código no campo ");
    if (categoria.isEmpty()) return inicio + QStringLiteral("Categoria Econômica.");
    if (grupo.isEmpty()) return inicio + QStringLiteral("Grupo de Despesa.");
    if (modalidade.isEmpty()) return inicio + QStringLiteral("Modalidade Aplicação.");
    if (elemento.isEmpty()) return inicio + QStringLiteral("Elemento de Despesa.");
    if (desdobramento.isEmpty()) return inicio + QStringLiteral("Desdobramento de Despesa.");
    return QString();
}

Lista Funcoes(const Banco& banco)
{
    return itens(banco,
                 QStringLiteral("SELECT idClassificacaoFuncionalFuncao, codigo, descricao FROM "
                                "ClassificacaoFuncionalFuncao ORDER BY codigo"));
}

Lista Subfuncoes(const Banco& banco)
{
    return itens(banco,
                 QStringLiteral("SELECT idClassificacaoFuncionalSubfuncao, codigo, descricao FROM "
                                "ClassificacaoFuncionalSubfuncao ORDER BY codigo"));
}

// The function is tested first, so with both empty only its text is returned.
QString FaltaFuncional(const QString& funcao, const QString& subfuncao)
{
    if (funcao.isEmpty()) return QStringLiteral("Por selecione um código no campo Função.");
    if (subfuncao.isEmpty()) return QStringLiteral("Por selecione um código no campo Sub-Função.");
    return QString();
}

Consulta FontesInicial(const Sessao& s)
{
    // An empty stored description is replaced by the composed one, while a NULL one is not equal
    // to '' and comes out as empty text. Requiring a NULL state key keeps out links that also
    // point at a state source.
    if (municipal(s))
        return s.banco.consulta(
            QStringLiteral("SELECT COALESCE(m.codigo, ''), CASE WHEN m.descricao = '' THEN ") +
                DescricaoComposta + QStringLiteral(" ELSE COALESCE(m.descricao, '') END") +
                JuncaoMunicipal +
                QStringLiteral("WHERE f.BimReferencia = ? AND "
                               "f.FontesGovernoEstadual_idFontesGovernoEstadual IS NULL AND "
                               "m.codigo <> '' ORDER BY m.idFontesGovernoMunicipal"),
            {s.chavePeriodo()});
    return s.banco.consulta(JuncaoEstadual + ComCodigoEstadual +
                            QStringLiteral("ORDER BY s.idFontesGovernoEstadual"));
}

Consulta FontesBusca(const Sessao& s, const QString& codigo)
{
    // Blanks around the typed code are dropped. When nothing is left no code condition is added,
    // and the sphere's sources are listed as far as they have a code.
    const QString texto = codigo.trimmed();
    if (municipal(s)) {
        QString sql = QStringLiteral("SELECT COALESCE(m.codigo, ''), ") + DescricaoComposta +
                      JuncaoMunicipal +
                      QStringLiteral("WHERE f.BimReferencia = ? AND m.codigo <> '' ");
        // Values are bound by position, so the period comes first and the pattern is added only
        // together with its own placeholder.
        QVariantList p{s.chavePeriodo()};
        if (!texto.isEmpty()) {
            sql += QStringLiteral("AND m.codigo LIKE ? ESCAPE '\\' ");
            p << Classificacao::PadraoCodigo(texto);
        }
        return s.banco.consulta(sql + QStringLiteral("ORDER BY m.idFontesGovernoMunicipal"), p);
    }
    QString sql = JuncaoEstadual + ComCodigoEstadual;
    QVariantList p;
    if (!texto.isEmpty()) {
        // The doubled backslash reaches the SQL as a single one, which LIKE takes as the escape
        // character of the pattern.
        sql += QStringLiteral("AND s.codigo LIKE ? ESCAPE '\\' ");
        p << Classificacao::PadraoCodigo(texto);
    }
    return s.banco.consulta(sql + QStringLiteral("ORDER BY s.idFontesGovernoEstadual"), p);
}

Consulta UnidadesInicial(const Banco& banco)
{
    return banco.consulta(JuncaoUnidades + QStringLiteral("ORDER BY o.codigo, u.codigo"));
}

Consulta UnidadesBusca(const Banco& banco, const QString& codigo, const QString& nome)
{
    // Each filter adds its condition and its value together, name first, so placeholders and bound
    // values stay in step. With both filters empty there is no WHERE and all units come back.
    QStringList condicoes;
    QVariantList p;
    if (!nome.isEmpty()) {
        condicoes << QStringLiteral("u.nome LIKE ? ESCAPE '\\'");
        p << PadraoContem(nome.trimmed());
    }
    if (!codigo.trimmed().isEmpty()) {
        // The whole joined code must be typed: "02001" finds organ "02" with unit "001", while
        // "001" alone does not find that unit.
        condicoes << QStringLiteral("o.codigo || u.codigo = ?");
        p << codigo.trimmed();
    }
    QString sql = JuncaoUnidades;
    if (!condicoes.isEmpty())
        sql +=
            QStringLiteral("WHERE ") + condicoes.join(QStringLiteral(" AND ")) + QLatin1Char(' ');
    return banco.consulta(sql + QStringLiteral("ORDER BY o.codigo, u.codigo"), p);
}

Consulta ProgramasInicial(const Sessao& s)
{
    // The period is tested on the project's row; the programme's row is reached only through its
    // id.
    return s.banco.consulta(JuncaoProjetos +
                                QStringLiteral("WHERE j.bimestre_referencia = ? ORDER BY "
                                               "p.codigo, j.codigo"),
                            {s.chavePeriodo()});
}

Consulta ProgramasBusca(const Sessao& s, const QString& programa, const QString& projeto,
                        const QString& descricao)
{
    QStringList condicoes;
    QVariantList p;
    // Each filter in use calls this, so the bimester limit holds as soon as one is typed. Two
    // filters bind the same period twice, which repeats the condition without changing the result;
    // each call adds one placeholder and one value.
    const auto periodo = [&] {
        condicoes << QStringLiteral("j.bimestre_referencia = ?");
        p << s.chavePeriodo();
    };
    if (!programa.trimmed().isEmpty()) {
        // The programme code must match in full, while the project code may match in part:
        // programme "12" does not find "0012", but project "20" finds both "2001" and "1020".
        condicoes << QStringLiteral("p.codigo = ?");
        p << programa.trimmed();
        periodo();
    }
    if (!projeto.trimmed().isEmpty()) {
        condicoes << QStringLiteral("j.codigo LIKE ? ESCAPE '\\'");
        p << PadraoContem(projeto.trimmed());
        periodo();
    }
    if (!descricao.trimmed().isEmpty()) {
        condicoes << QStringLiteral("j.descricao LIKE ? ESCAPE '\\'");
        p << PadraoContem(descricao.trimmed());
        periodo();
    }
    QString sql = JuncaoProjetos;
    if (!condicoes.isEmpty())
        sql +=
            QStringLiteral("WHERE ") + condicoes.join(QStringLiteral(" AND ")) + QLatin1Char(' ');
    return s.banco.consulta(sql + QStringLiteral("ORDER BY p.codigo, j.codigo"), p);
}

bool HaFontesParaEscolha(const Sessao& s)
{
    // The selected constant 1 cannot be NULL, so a null scalar means that no row matched, and
    // LIMIT 1 ends the search at the first. The inner join passes over links that have no source
    // of this sphere.
    if (municipal(s))
        return !s.banco
                    .escalar(QStringLiteral(
                                 "SELECT 1 FROM Fontes f INNER JOIN FontesGovernoMunicipal m ON "
                                 "f.FontesGovernoMunicipal_idFontesGovernoMunicipal = "
                                 "m.idFontesGovernoMunicipal WHERE f.BimReferencia = ? LIMIT 1"),
                             {s.chavePeriodo()})
                    .isNull();
    return !s.banco
                .escalar(
                    QStringLiteral("SELECT 1 FROM Fontes f INNER JOIN FontesGovernoEstadual e ON "
                                   "f.FontesGovernoEstadual_idFontesGovernoEstadual = "
                                   "e.idFontesGovernoEstadual LIMIT 1"))
                .isNull();
}

} // namespace Seletores
