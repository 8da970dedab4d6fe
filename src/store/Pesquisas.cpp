/*
 * Translates between codes and ids of the shared registers, mostly with statements that stop at
 * the first row. The plain lookups hand their table and column names to codigoParaId or
 * idParaTexto, which fix the direction of BuscaCodigoOuId; on that route a failure becomes an
 * empty text. The others build their own statement and let its failure out. Lookups of sources
 * that take the session use its sphere to choose between the state and the municipal register. The
 * next free document number is worked out here too, by scanning the numbers stored under a prefix.
 */
#include "Pesquisas.h"

#include "PesquisasNumeros.h"
#include "platform/Banco.h"
#include "platform/Erro.h"
#include "shell/DadosOrgao.h"
#include "shell/Documentos.h"
#include "shell/Sessao.h"

#include <algorithm>

using PesquisasNumeros::IdParaConsulta;

namespace PesquisasBanco {

namespace {

// Direction 0 filters by colunaTexto and answers colunaId. An empty answer covers both no row and
// a database failure, so callers cannot tell the two apart.
QString codigoParaId(const Banco& banco, const QString& codigo, const char* colunaId,
                     const char* colunaTexto, const char* tabela)
{
    return BuscaCodigoOuId(banco, codigo, QString::fromLatin1(colunaId),
                           QString::fromLatin1(colunaTexto), QString::fromLatin1(tabela), 0);
}

// The reverse of codigoParaId: direction 1 filters by colunaId and answers colunaTexto, after the
// id has been read as a number.
QString idParaTexto(const Banco& banco, const QString& id, const char* colunaId,
                    const char* colunaTexto, const char* tabela)
{
    return BuscaCodigoOuId(banco, id, QString::fromLatin1(colunaId),
                           QString::fromLatin1(colunaTexto), QString::fromLatin1(tabela), 1);
}

bool esferaEstadual(const Sessao& sessao)
{
    return RetornaEsfera(sessao) == QLatin1String("E");
}

} // namespace

QString PrimeiroTexto(const Banco& banco, const QString& sql, const QVariantList& parametros)
{
    const Consulta c = banco.consulta(sql, parametros);
    // Empty stands for no row and also for a first row whose field is an empty text.
    return c.eof() ? QString() : c.texto(0);
}

QString BuscaCodigoOuId(const Banco& banco, const QString& valor, const QString& colunaId,
                        const QString& colunaTexto, const QString& tabela, qint16 direcao)
{
    if (tabela.trimmed().isEmpty()) return QString();
    // The block covers the name checks as well as the query, so a name that Identificador refuses
    // ends as an empty text too.
    try {
        const QString id = Identificador(colunaId);
        const QString texto = Identificador(colunaTexto);
        const QString nomeTabela = Identificador(tabela.trimmed());
        const QString selecao =
            QStringLiteral("SELECT %1, %2 FROM %3 WHERE ").arg(id, texto, nomeTabela);
        Consulta c;
        if (direcao == 0) {
            c = banco.consulta(selecao + texto + QStringLiteral(" = ? LIMIT 1"), {valor});
        } else if (direcao == 1) {
            // The id is bound as the number it reads as, not as the text received; text that is
            // not a number is answered without a query.
            const auto numero = IdParaConsulta(valor);
            if (!numero) return QString();
            c = banco.consulta(selecao + id + QStringLiteral(" = ? LIMIT 1"), {*numero});
        } else {
            return QString();
        }
        if (c.eof()) return QString();
        // The statement selects the id at index 0 and the text at index 1 in both directions, so
        // the column read is the one not filtered. RetornaIdFuncao with "10" filters Codigo and
        // reads index 0; RetornaCodigoFuncao filters the id and reads index 1.
        return c.texto(direcao == 0 ? 0 : 1);
    } catch (const std::exception&) {
        return QString();
    }
}

// In the pairs that follow, both functions name the same table and columns, so a change of name
// belongs in both. Going from code to id and back gives the same code; going from id to code and
// back may give another id when several rows share the code.
QString RetornaIdCategoriaEconomica(const Banco& banco, const QString& codigo)
{
    return codigoParaId(banco, codigo, "idClassificacaoNaturezaCategoriaEconomica", "Codigo",
                        "ClassificacaoNaturezaCategoriaEconomica");
}
QString RetornaCodigoCategoriaEconomica(const Banco& banco, const QString& id)
{
    return idParaTexto(banco, id, "idClassificacaoNaturezaCategoriaEconomica", "Codigo",
                       "ClassificacaoNaturezaCategoriaEconomica");
}
QString RetornaIdGrupoDespesa(const Banco& banco, const QString& codigo)
{
    return codigoParaId(banco, codigo, "idClassificacaoNaturezaGrupoNaturezaDespesa", "Codigo",
                        "ClassificacaoNaturezaGrupoNaturezaDespesa");
}
QString RetornaCodigoGrupoDespesa(const Banco& banco, const QString& id)
{
    return idParaTexto(banco, id, "idClassificacaoNaturezaGrupoNaturezaDespesa", "Codigo",
                       "ClassificacaoNaturezaGrupoNaturezaDespesa");
}
QString RetornaIdModalidadeAplicacao(const Banco& banco, const QString& codigo)
{
    return codigoParaId(banco, codigo, "idClassificacaoNaturezaModalidadeAplicacao", "Codigo",
                        "ClassificacaoNaturezaModalidadeAplicacao");
}
QString RetornaCodigoModalidadeAplicacao(const Banco& banco, const QString& id)
{
    return idParaTexto(banco, id, "idClassificacaoNaturezaModalidadeAplicacao", "Codigo",
                       "ClassificacaoNaturezaModalidadeAplicacao");
}
QString RetornaIdElementoDespesa(const Banco& banco, const QString& codigo)
{
    return codigoParaId(banco, codigo, "idClassificacaoNaturezaElementoDespesa", "Codigo",
                        "ClassificacaoNaturezaElementoDespesa");
}
QString RetornaCodigoElementoDespesa(const Banco& banco, const QString& id)
{
    return idParaTexto(banco, id, "idClassificacaoNaturezaElementoDespesa", "Codigo",
                       "ClassificacaoNaturezaElementoDespesa");
}
// The code is matched without its element. Where several elements have a sub-element "01", the id
// is that of the first row returned; RetornaDescricaoDesdobramento shows the form that also
// filters by element.
QString RetornaIdDesdobramentoDespesa(const Banco& banco, const QString& codigo)
{
    return codigoParaId(banco, codigo, "idClassificacaoNaturezaDesdobramentoDespesa", "Codigo",
                        "ClassificacaoNaturezaDesdobramentoDespesa");
}
QString RetornaCodigoDesdobramentoDespesa(const Banco& banco, const QString& id)
{
    return idParaTexto(banco, id, "idClassificacaoNaturezaDesdobramentoDespesa", "Codigo",
                       "ClassificacaoNaturezaDesdobramentoDespesa");
}
QString RetornaIdFuncao(const Banco& banco, const QString& codigo)
{
    return codigoParaId(banco, codigo, "idClassificacaoFuncionalFuncao", "Codigo",
                        "ClassificacaoFuncionalFuncao");
}
QString RetornaCodigoFuncao(const Banco& banco, const QString& id)
{
    return idParaTexto(banco, id, "idClassificacaoFuncionalFuncao", "Codigo",
                       "ClassificacaoFuncionalFuncao");
}
QString RetornaIdSubfuncao(const Banco& banco, const QString& codigo)
{
    return codigoParaId(banco, codigo, "idClassificacaoFuncionalSubfuncao", "Codigo",
                        "ClassificacaoFuncionalSubfuncao");
}
QString RetornaCodigoSubfuncao(const Banco& banco, const QString& id)
{
    return idParaTexto(banco, id, "idClassificacaoFuncionalSubfuncao", "Codigo",
                       "ClassificacaoFuncionalSubfuncao");
}
QString RetornaIdProjetoSimples(const Banco& banco, const QString& codigo)
{
    return codigoParaId(banco, codigo, "idClassificacaoProgramaticaProjeto", "Codigo",
                        "ClassificacaoProgramaticaProjeto");
}
QString RetornaCodigoProjeto(const Banco& banco, const QString& id)
{
    return idParaTexto(banco, id, "idClassificacaoProgramaticaProjeto", "Codigo",
                       "ClassificacaoProgramaticaProjeto");
}
QString RetornaIdOrgaoInstitucional(const Banco& banco, const QString& codigo)
{
    return codigoParaId(banco, codigo, "idClassificacaoInstitucionalOrgao", "Codigo",
                        "ClassificacaoInstitucionalOrgao");
}
QString RetornaIdIdentificadorUso(const Banco& banco, const QString& codigo)
{
    return codigoParaId(banco, codigo, "idFonteIdentificadorUso", "codigo",
                        "FontesGovernoMunicipalIdentificadorUso");
}
QString RetornaIdGrupoDestinacao(const Banco& banco, const QString& codigo)
{
    return codigoParaId(banco, codigo, "idFonteGrupoDestinacaoRecurso", "codigo",
                        "FontesGovernoMunicipalGrupoDestinacaoRecurso");
}
QString RetornaIdEspecificacaoFonte(const Banco& banco, const QString& codigo)
{
    return codigoParaId(banco, codigo, "idFontesEspecificacaoFonte", "codigo",
                        "FontesGovernoMunicipalEspecificacaoFonte");
}
QString RetornaIdFonteGovernoEstadual(const Banco& banco, const QString& codigo)
{
    return codigoParaId(banco, codigo, "idFontesGovernoEstadual", "codigo",
                        "FontesGovernoEstadual");
}
// The document number is matched as stored, without the normalising that ProximoDocumentoPessoa
// applies: "PF-7" and "PF00000000007" are different numbers here.
QString RetornaIdPessoa(const Banco& banco, const QString& documento)
{
    return codigoParaId(banco, documento, "idPessoa", "numeroDocumentoIdentificador", "Pessoa");
}
QString BuscaIdPessoa(const Banco& banco, const QString& documento)
{
    return RetornaIdPessoa(banco, documento);
}
QString RetornaDocumentoPessoa(const Banco& banco, const QString& idPessoa)
{
    return idParaTexto(banco, idPessoa, "idPessoa", "numeroDocumentoIdentificador", "Pessoa");
}
QString RetornaIdBanco(const Banco& banco, const QString& codigoFebraban)
{
    return codigoParaId(banco, codigoFebraban, "idBanco", "CodFebraban", "Banco");
}

// Unlike RetornaIdFonteGovernoEstadual, this does not pass through the generic lookup, so a
// database failure throws. RetornaIdFonte carries the same difference between the spheres in its
// first step.
QString RetornaIdFonteGovernoMunicipal(const Banco& banco, const QString& codigo)
{
    return PrimeiroTexto(
        banco,
        QStringLiteral("SELECT idFontesGovernoMunicipal FROM FontesGovernoMunicipal "
                       "WHERE codigo = ? LIMIT 1"),
        {codigo});
}

// The inner join yields no row when the project points at no existing programme, so an empty
// answer covers that case as well as an unknown project.
QString RetornaCodigoProgramaProjeto(const Banco& banco, const QString& idProjeto)
{
    const auto id = IdParaConsulta(idProjeto);
    if (!id) return QString();
    return PrimeiroTexto(
        banco,
        QStringLiteral("SELECT p.codigo FROM ClassificacaoProgramaticaProjeto j "
                       "INNER JOIN ClassificacaoProgramaticaPrograma p ON "
                       "p.idClassificacaoProgramaticaPrograma = "
                       "j.ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma "
                       "WHERE j.idClassificacaoProgramaticaProjeto = ? LIMIT 1"),
        {*id});
}

qint64 ContarPessoas(const Banco& banco)
{
    // COUNT(*) gives a row even for an empty table, so the answer is then 0 and not a null value.
    return banco.escalar(QStringLiteral("SELECT COUNT(*) FROM Pessoa")).toLongLong();
}

bool ExisteFonteMunicipal(const Banco& banco, const Bimestre& periodo, const QString& codigo)
{
    // The constant 1 cannot be null, so a null scalar means that no row matched. The code must be
    // in the register and also be used by a row of Fontes in this bimester; a register row alone
    // gives false.
    return !banco
                .escalar(
                    QStringLiteral("SELECT 1 FROM Fontes f INNER JOIN FontesGovernoMunicipal m ON "
                                   "m.idFontesGovernoMunicipal = "
                                   "f.FontesGovernoMunicipal_idFontesGovernoMunicipal "
                                   "WHERE m.codigo = ? AND f.BimReferencia = ? LIMIT 1"),
                    {codigo, periodo.chave()})
                .isNull();
}

// Follows the state column of Fontes where ExisteFonteMunicipal follows the municipal one; a
// change to the bimester rule belongs in both.
bool ExisteFonteEstadual(const Banco& banco, const Bimestre& periodo, const QString& codigo)
{
    return !banco
                .escalar(
                    QStringLiteral("SELECT 1 FROM Fontes f INNER JOIN FontesGovernoEstadual e ON "
                                   "e.idFontesGovernoEstadual = "
                                   "f.FontesGovernoEstadual_idFontesGovernoEstadual "
                                   "WHERE e.codigo = ? AND f.BimReferencia = ? LIMIT 1"),
                    {codigo, periodo.chave()})
                .isNull();
}

// The period key is part of the match, so a programme with this code in another bimester is not
// found.
QString RetornaIdPrograma(const Banco& banco, const Bimestre& periodo, const QString& codigo)
{
    return PrimeiroTexto(banco,
                         QStringLiteral("SELECT idClassificacaoProgramaticaPrograma FROM "
                                        "ClassificacaoProgramaticaPrograma WHERE codigo = ? AND "
                                        "bimestre_referencia = ? LIMIT 1"),
                         {codigo, periodo.chave()});
}

QString RetornaIdProjeto(const Banco& banco, const Bimestre& periodo, const QString& chave)
{
    // The key "0001200345" splits into "00012" and "00345". A stored programme code "12" becomes
    // "0000012", whose last five characters are "00012", and a project "345" likewise becomes
    // "00345", so both match. Stored codes "12" and "012" pad to the same text; the ORDER BY
    // settles which of them LIMIT 1 keeps. A key shorter than ten characters matches nothing,
    // because its project part has fewer than five.
    return PrimeiroTexto(
        banco,
        QStringLiteral("SELECT j.idClassificacaoProgramaticaProjeto FROM "
                       "ClassificacaoProgramaticaProjeto j INNER JOIN "
                       "ClassificacaoProgramaticaPrograma p ON "
                       "p.idClassificacaoProgramaticaPrograma = "
                       "j.ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma "
                       "WHERE j.bimestre_referencia = ? "
                       "AND substr('00000' || p.codigo, -5) = ? "
                       "AND substr('00000' || j.codigo, -5) = ? "
                       "ORDER BY p.codigo, j.codigo LIMIT 1"),
        {periodo.chave(), chave.left(5), chave.mid(5, 5)});
}

namespace {

// The unit row of an eleven-character budget-unit code, reading one column.
QString colunaUnidade(const Banco& banco, const QString& codigo, const char* coluna)
{
    // The code "01000000023" splits into organ "01" and unit "000000023". The organ's id comes
    // first because the unit is sought by its code and its organ together; an unknown organ ends
    // the search. A failure while finding the organ gives an empty text, while one in the unit's
    // query throws.
    const QString idOrgao = RetornaIdOrgaoInstitucional(banco, codigo.left(2));
    if (idOrgao.isEmpty()) return QString();
    return PrimeiroTexto(
        banco,
        QStringLiteral("SELECT %1 FROM ClassificacaoInstitucionalUnidadeOrcamentaria "
                       "WHERE codigo = ? AND "
                       "ClassificacaoInstitucionalOrgao_idClassInstOrgao = ? LIMIT 1")
            .arg(QString::fromLatin1(coluna)),
        {codigo.mid(2, 9), idOrgao});
}

// The source register code of a row of Fontes, from the state or the municipal one.
QString codigoFonte(const Banco& banco, const QString& idFontes, bool estadual)
{
    // The flag decides which of the two register columns of Fontes is followed. A source that has
    // no match in the chosen register drops out of the inner join and answers empty, even if the
    // other register has its code.
    const auto id = IdParaConsulta(idFontes);
    if (!id) return QString();
    const QString sql =
        estadual ? QStringLiteral("SELECT e.codigo FROM Fontes f INNER JOIN FontesGovernoEstadual "
                                  "e ON e.idFontesGovernoEstadual = "
                                  "f.FontesGovernoEstadual_idFontesGovernoEstadual "
                                  "WHERE f.idFontes = ? LIMIT 1")
                 : QStringLiteral("SELECT m.codigo FROM Fontes f INNER JOIN "
                                  "FontesGovernoMunicipal m ON m.idFontesGovernoMunicipal = "
                                  "f.FontesGovernoMunicipal_idFontesGovernoMunicipal "
                                  "WHERE f.idFontes = ? LIMIT 1");
    return PrimeiroTexto(banco, sql, {*id});
}

} // namespace

QString RetornaIdUnidadeOrcamentaria(const Banco& banco, const QString& codigo)
{
    return colunaUnidade(banco, codigo, "idClassificacaoInstitucionalUnidadeOrcamentaria");
}

QString RetornaNomeUnidadeOrcamentaria(const Banco& banco, const QString& codigo)
{
    return colunaUnidade(banco, codigo, "nome");
}

QString RetornaCodigoUnidadeOrcamentaria(const Banco& banco, const QString& idUnidade)
{
    const auto id = IdParaConsulta(idUnidade);
    if (!id) return QString();
    const Consulta c = banco.consulta(
        QStringLiteral(
            "SELECT o.codigo, u.codigo FROM ClassificacaoInstitucionalUnidadeOrcamentaria "
            "u INNER JOIN ClassificacaoInstitucionalOrgao o ON "
            "o.idClassificacaoInstitucionalOrgao = "
            "u.ClassificacaoInstitucionalOrgao_idClassInstOrgao "
            "WHERE u.idClassificacaoInstitucionalUnidadeOrcamentaria = ? LIMIT 1"),
        {*id});
    // Undoes the split made in colunaUnidade: organ "01" and unit "000000023" give "01000000023".
    // No padding is added, so the result has eleven characters when the stored codes have two and
    // nine.
    return c.eof() ? QString() : c.texto(0) + c.texto(1);
}

QString RetornaIdFonte(const Sessao& sessao, const QString& codigo)
{
    // Works in two steps: the code gives the id in the sphere's register, then that id gives the
    // row of Fontes for the session's bimester. A code known to the register but without a source
    // in this bimester therefore answers empty.
    const Banco& banco = sessao.banco;
    const bool estadual = esferaEstadual(sessao);
    const QString idRegistro = estadual ? RetornaIdFonteGovernoEstadual(banco, codigo)
                                        : RetornaIdFonteGovernoMunicipal(banco, codigo);
    if (idRegistro.isEmpty()) return QString();
    const QString coluna = estadual
                               ? QStringLiteral("FontesGovernoEstadual_idFontesGovernoEstadual")
                               : QStringLiteral("FontesGovernoMunicipal_idFontesGovernoMunicipal");
    // The column is one of the two fixed names above, so it can join the statement text; the id
    // and the period stay bound.
    return PrimeiroTexto(
        banco,
        QStringLiteral("SELECT idFontes FROM Fontes WHERE %1 = ? AND BimReferencia = ? LIMIT 1")
            .arg(coluna),
        {idRegistro, sessao.periodo.chave()});
}

QString RetornaCodigoFonte(const Sessao& sessao, const QString& idFontes)
{
    return codigoFonte(sessao.banco, idFontes, esferaEstadual(sessao));
}

QString BuscaCodigoFonte(const Sessao& sessao, const QString& idFontes)
{
    // For "E" and "M" this agrees with RetornaCodigoFonte. They part for any other sphere, an
    // empty one included: that function reads the municipal register and this one the state
    // register, so one cannot simply replace the other.
    return codigoFonte(sessao.banco, idFontes, RetornaEsfera(sessao) != QLatin1String("M"));
}

QString RetornaDescricaoElemento(const Banco& banco, const QString& natureza)
{
    // In the nature "33903001" the element is "30", the two characters starting at index 4. A
    // nature of four characters or fewer leaves an empty element to look for.
    return PrimeiroTexto(
        banco,
        QStringLiteral("SELECT descricao FROM ClassificacaoNaturezaElementoDespesa "
                       "WHERE codigo = ? LIMIT 1"),
        {natureza.mid(4, 2)});
}

QString RetornaDescricaoDesdobramento(const Banco& banco, const QString& natureza)
{
    const QString elemento = natureza.mid(4, 2);
    const QString desdobramento = natureza.mid(6, 2);
    const auto numero = PesquisasNumeros::LeNumero(elemento);
    // These elements reuse the sub-element codes of others: only their own count.
    if (numero && (*numero == 13 || *numero == 51 || *numero == 94)) {
        // For "31901301" the element "13" is first turned into its id, and sub-element "01" is
        // then sought among the rows of that id.
        return PrimeiroTexto(
            banco,
            QStringLiteral("SELECT descricao FROM "
                           "ClassificacaoNaturezaDesdobramentoDespesa WHERE "
                           "ClassNatEleDespesa_idClassificacaoNaturezaElementoDespesa "
                           "= ? AND codigo = ? LIMIT 1"),
            {RetornaIdElementoDespesa(banco, elemento), desdobramento});
    }
    // Reached by the other elements, and by one that is not a number: "33903001" looks for "01"
    // alone, and the first row with that code gives the description.
    return PrimeiroTexto(
        banco,
        QStringLiteral("SELECT descricao FROM ClassificacaoNaturezaDesdobramentoDespesa "
                       "WHERE codigo = ? LIMIT 1"),
        {desdobramento});
}

QString BuscaPessoaPorNome(const Banco& banco, const QString& parteNome)
{
    // The doubled backslash reaches the database as a single one, the escape character for the
    // pattern; PadraoContem must escape with the same character. Without an ORDER BY, the database
    // decides which of several matching persons comes first.
    const QString id = PrimeiroTexto(
        banco,
        QStringLiteral("SELECT idPessoa, nome FROM Pessoa WHERE nome LIKE ? ESCAPE '\\' LIMIT 1"),
        {PadraoContem(parteNome)});
    // Callers must test for "-1", not for an empty text as with the other lookups.
    return id.isEmpty() ? QStringLiteral("-1") : id;
}

QString ProximoDocumentoPessoa(const Banco& banco, const QString& prefixo)
{
    // One more than the greatest sequence of the prefix's numbers, read as a number
    // and compared as the save compares numbers (Documentos::NumeroComparavel): a stored
    // "PF-7" counts as 7, "PF.00000000009" or "PF--00000000009" as 9, so the number made
    // is never one the save finds taken.
    const QString comparavel = Documentos::NumeroComparavel(prefixo);
    qint64 maior = 0;
    // NumeroComparavelSql must normalise in the database as NumeroComparavel does here, or rows
    // would be left out before the loop can count them.
    for (Consulta c = banco.consulta(
             QStringLiteral("SELECT numeroDocumentoIdentificador FROM Pessoa WHERE %1 LIKE ? "
                            "ESCAPE '\\'")
                 .arg(Documentos::NumeroComparavelSql(
                     QStringLiteral("numeroDocumentoIdentificador"))),
             {PadraoInicio(comparavel)});
         !c.eof(); c.proximo()) {
        const QString numero = Documentos::NumeroComparavel(c.texto(0));
        // LIKE can match more loosely than startsWith, for instance in letter case, so the prefix
        // is tested again on the normalised text.
        if (!numero.startsWith(comparavel)) continue;
        const QStringView resto = QStringView(numero).mid(comparavel.size());
        // Keeps sequences of one to eleven digits, whose greatest value, 99999999999, fits in a
        // qint64, so the conversion below cannot overflow. A bare prefix or a rest such as "12A"
        // is passed over and does not stop the count. The explicit range accepts just "0" to "9",
        // where QChar::isDigit would also take digits of other scripts.
        if (resto.isEmpty() || resto.size() > 11 ||
            std::any_of(resto.cbegin(), resto.cend(),
                        [](QChar ch) { return ch < QLatin1Char('0') || ch > QLatin1Char('9'); }))
            continue;
        // The maximum is taken over numbers because as text "9" would come after "10".
        maior = std::max(maior, resto.toLongLong());
    }
    // One more than eleven nines would need a twelfth digit, so the series ends with an error
    // instead of a longer number.
    if (maior >= 99999999999LL)
        throw Erro(QStringLiteral("Não há número livre para ") + prefixo + QStringLiteral("."));
    // With 41 as the greatest, the answer is "00000000042": the digits alone, without the prefix.
    // Nothing is reserved, so two calls with no save between them give the same number.
    return QStringLiteral("%1").arg(maior + 1, 11, 10, QLatin1Char('0'));
}

} // namespace PesquisasBanco
