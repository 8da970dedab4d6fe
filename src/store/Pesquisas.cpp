#include "Pesquisas.h"

#include "PesquisasNumeros.h"
#include "platform/Banco.h"
#include "platform/Erro.h"
#include "platform/Mensagens.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"

#include <algorithm>

using PesquisasNumeros::IdParaConsulta;

namespace {

const Banco& banco()
{
    return Estado().BancoOrgao;
}

QString codigoParaId(const QString& codigo, const char* colunaId, const char* colunaTexto,
                     const char* tabela)
{
    return BuscaCodigoOuId(codigo, QString::fromLatin1(colunaId), QString::fromLatin1(colunaTexto),
                           QString::fromLatin1(tabela), 0);
}

QString idParaTexto(const QString& id, const char* colunaId, const char* colunaTexto,
                    const char* tabela)
{
    return BuscaCodigoOuId(id, QString::fromLatin1(colunaId), QString::fromLatin1(colunaTexto),
                           QString::fromLatin1(tabela), 1);
}

bool esferaEstadual()
{
    return RetornaEsfera() == QLatin1String("E");
}

} // namespace

QString PrimeiroTexto(const QString& sql, const QVariantList& parametros)
{
    const Consulta c = banco().consulta(sql, parametros);
    return c.eof() ? QString() : c.texto(0);
}

QString BuscaCodigoOuId(const QString& valor, const QString& colunaId, const QString& colunaTexto,
                        const QString& tabela, qint16 direcao)
{
    if (tabela.trimmed().isEmpty()) return QString();
    try {
        const QString id = Identificador(colunaId);
        const QString texto = Identificador(colunaTexto);
        const QString nomeTabela = Identificador(tabela.trimmed());
        const QString selecao =
            QStringLiteral("SELECT %1, %2 FROM %3 WHERE ").arg(id, texto, nomeTabela);
        Consulta c;
        if (direcao == 0) {
            c = banco().consulta(selecao + texto + QStringLiteral(" = ? LIMIT 1"), {valor});
        } else if (direcao == 1) {
            const auto numero = IdParaConsulta(valor);
            if (!numero) return QString();
            c = banco().consulta(selecao + id + QStringLiteral(" = ? LIMIT 1"), {*numero});
        } else {
            return QString();
        }
        if (c.eof()) return QString();
        return c.texto(direcao == 0 ? 0 : 1);
    } catch (const std::exception&) {
        return QString();
    }
}

QString RetornaIdCategoriaEconomica(const QString& codigo)
{
    return codigoParaId(codigo, "idClassificacaoNaturezaCategoriaEconomica", "Codigo",
                        "ClassificacaoNaturezaCategoriaEconomica");
}
QString RetornaCodigoCategoriaEconomica(const QString& id)
{
    return idParaTexto(id, "idClassificacaoNaturezaCategoriaEconomica", "Codigo",
                       "ClassificacaoNaturezaCategoriaEconomica");
}
QString RetornaIdGrupoDespesa(const QString& codigo)
{
    return codigoParaId(codigo, "idClassificacaoNaturezaGrupoNaturezaDespesa", "Codigo",
                        "ClassificacaoNaturezaGrupoNaturezaDespesa");
}
QString RetornaCodigoGrupoDespesa(const QString& id)
{
    return idParaTexto(id, "idClassificacaoNaturezaGrupoNaturezaDespesa", "Codigo",
                       "ClassificacaoNaturezaGrupoNaturezaDespesa");
}
QString RetornaIdModalidadeAplicacao(const QString& codigo)
{
    return codigoParaId(codigo, "idClassificacaoNaturezaModalidadeAplicacao", "Codigo",
                        "ClassificacaoNaturezaModalidadeAplicacao");
}
QString RetornaCodigoModalidadeAplicacao(const QString& id)
{
    return idParaTexto(id, "idClassificacaoNaturezaModalidadeAplicacao", "Codigo",
                       "ClassificacaoNaturezaModalidadeAplicacao");
}
QString RetornaIdElementoDespesa(const QString& codigo)
{
    return codigoParaId(codigo, "idClassificacaoNaturezaElementoDespesa", "Codigo",
                        "ClassificacaoNaturezaElementoDespesa");
}
QString RetornaCodigoElementoDespesa(const QString& id)
{
    return idParaTexto(id, "idClassificacaoNaturezaElementoDespesa", "Codigo",
                       "ClassificacaoNaturezaElementoDespesa");
}
QString RetornaIdDesdobramentoDespesa(const QString& codigo)
{
    return codigoParaId(codigo, "idClassificacaoNaturezaDesdobramentoDespesa", "Codigo",
                        "ClassificacaoNaturezaDesdobramentoDespesa");
}
QString RetornaCodigoDesdobramentoDespesa(const QString& id)
{
    return idParaTexto(id, "idClassificacaoNaturezaDesdobramentoDespesa", "Codigo",
                       "ClassificacaoNaturezaDesdobramentoDespesa");
}
QString RetornaIdFuncao(const QString& codigo)
{
    return codigoParaId(codigo, "idClassificacaoFuncionalFuncao", "Codigo",
                        "ClassificacaoFuncionalFuncao");
}
QString RetornaCodigoFuncao(const QString& id)
{
    return idParaTexto(id, "idClassificacaoFuncionalFuncao", "Codigo",
                       "ClassificacaoFuncionalFuncao");
}
QString RetornaIdSubfuncao(const QString& codigo)
{
    return codigoParaId(codigo, "idClassificacaoFuncionalSubfuncao", "Codigo",
                        "ClassificacaoFuncionalSubfuncao");
}
QString RetornaCodigoSubfuncao(const QString& id)
{
    return idParaTexto(id, "idClassificacaoFuncionalSubfuncao", "Codigo",
                       "ClassificacaoFuncionalSubfuncao");
}
QString RetornaIdProjetoSimples(const QString& codigo)
{
    return codigoParaId(codigo, "idClassificacaoProgramaticaProjeto", "Codigo",
                        "ClassificacaoProgramaticaProjeto");
}
QString RetornaCodigoProjeto(const QString& id)
{
    return idParaTexto(id, "idClassificacaoProgramaticaProjeto", "Codigo",
                       "ClassificacaoProgramaticaProjeto");
}
QString RetornaIdOrgaoInstitucional(const QString& codigo)
{
    return codigoParaId(codigo, "idClassificacaoInstitucionalOrgao", "Codigo",
                        "ClassificacaoInstitucionalOrgao");
}
QString RetornaIdIdentificadorUso(const QString& codigo)
{
    return codigoParaId(codigo, "idFonteIdentificadorUso", "codigo",
                        "FontesGovernoMunicipalIdentificadorUso");
}
QString RetornaIdGrupoDestinacao(const QString& codigo)
{
    return codigoParaId(codigo, "idFonteGrupoDestinacaoRecurso", "codigo",
                        "FontesGovernoMunicipalGrupoDestinacaoRecurso");
}
QString RetornaIdEspecificacaoFonte(const QString& codigo)
{
    return codigoParaId(codigo, "idFontesEspecificacaoFonte", "codigo",
                        "FontesGovernoMunicipalEspecificacaoFonte");
}
QString RetornaIdFonteGovernoEstadual(const QString& codigo)
{
    return codigoParaId(codigo, "idFontesGovernoEstadual", "codigo", "FontesGovernoEstadual");
}
QString RetornaIdPessoa(const QString& documento)
{
    return codigoParaId(documento, "idPessoa", "numeroDocumentoIdentificador", "Pessoa");
}
QString BuscaIdPessoa(const QString& documento)
{
    return RetornaIdPessoa(documento);
}
QString RetornaDocumentoPessoa(const QString& idPessoa)
{
    return idParaTexto(idPessoa, "idPessoa", "numeroDocumentoIdentificador", "Pessoa");
}
QString RetornaIdBanco(const QString& codigoFebraban)
{
    return codigoParaId(codigoFebraban, "idBanco", "CodFebraban", "Banco");
}

QString RetornaIdFonteGovernoMunicipal(const QString& codigo)
{
    return PrimeiroTexto(
        QStringLiteral("SELECT idFontesGovernoMunicipal FROM FontesGovernoMunicipal "
                       "WHERE codigo = ? LIMIT 1"),
        {codigo});
}

QString RetornaCodigoProgramaProjeto(const QString& idProjeto)
{
    const auto id = IdParaConsulta(idProjeto);
    if (!id) return QString();
    return PrimeiroTexto(
        QStringLiteral("SELECT p.codigo FROM ClassificacaoProgramaticaProjeto j "
                       "INNER JOIN ClassificacaoProgramaticaPrograma p ON "
                       "p.idClassificacaoProgramaticaPrograma = "
                       "j.ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma "
                       "WHERE j.idClassificacaoProgramaticaProjeto = ? LIMIT 1"),
        {*id});
}

qint64 ContarPessoas()
{
    return banco().escalar(QStringLiteral("SELECT COUNT(*) FROM Pessoa")).toLongLong();
}

bool ExisteFonteMunicipal(const QString& codigo)
{
    return !banco()
                .escalar(
                    QStringLiteral("SELECT 1 FROM Fontes f INNER JOIN FontesGovernoMunicipal m ON "
                                   "m.idFontesGovernoMunicipal = "
                                   "f.FontesGovernoMunicipal_idFontesGovernoMunicipal "
                                   "WHERE m.codigo = ? AND f.BimReferencia = ? LIMIT 1"),
                    {codigo, Estado().BimReferenciaAtual})
                .isNull();
}

bool ExisteFonteEstadual(const QString& codigo)
{
    return !banco()
                .escalar(
                    QStringLiteral("SELECT 1 FROM Fontes f INNER JOIN FontesGovernoEstadual e ON "
                                   "e.idFontesGovernoEstadual = "
                                   "f.FontesGovernoEstadual_idFontesGovernoEstadual "
                                   "WHERE e.codigo = ? AND f.BimReferencia = ? LIMIT 1"),
                    {codigo, Estado().BimReferenciaAtual})
                .isNull();
}

QString RetornaIdPrograma(const QString& codigo)
{
    return PrimeiroTexto(QStringLiteral("SELECT idClassificacaoProgramaticaPrograma FROM "
                                        "ClassificacaoProgramaticaPrograma WHERE codigo = ? AND "
                                        "bimestre_referencia = ? LIMIT 1"),
                         {codigo, Estado().BimReferenciaAtual});
}

QString RetornaIdProjeto(const QString& chave)
{
    return PrimeiroTexto(
        QStringLiteral("SELECT j.idClassificacaoProgramaticaProjeto FROM "
                       "ClassificacaoProgramaticaProjeto j INNER JOIN "
                       "ClassificacaoProgramaticaPrograma p ON "
                       "p.idClassificacaoProgramaticaPrograma = "
                       "j.ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma "
                       "WHERE j.bimestre_referencia = ? "
                       "AND substr('00000' || p.codigo, -5) = ? "
                       "AND substr('00000' || j.codigo, -5) = ? "
                       "ORDER BY p.codigo, j.codigo LIMIT 1"),
        {Estado().BimReferenciaAtual, chave.left(5), chave.mid(5, 5)});
}

namespace {

// The unit row of an eleven-character budget-unit code, reading one column.
QString colunaUnidade(const QString& codigo, const char* coluna)
{
    const QString idOrgao = RetornaIdOrgaoInstitucional(codigo.left(2));
    if (idOrgao.isEmpty()) return QString();
    return PrimeiroTexto(
        QStringLiteral("SELECT %1 FROM ClassificacaoInstitucionalUnidadeOrcamentaria "
                       "WHERE codigo = ? AND "
                       "ClassificacaoInstitucionalOrgao_idClassInstOrgao = ? LIMIT 1")
            .arg(QString::fromLatin1(coluna)),
        {codigo.mid(2, 9), idOrgao});
}

// The source register code of a row of Fontes, from the state or the municipal one.
QString codigoFonte(const QString& idFontes, bool estadual)
{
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
    return PrimeiroTexto(sql, {*id});
}

} // namespace

QString RetornaIdUnidadeOrcamentaria(const QString& codigo)
{
    return colunaUnidade(codigo, "idClassificacaoInstitucionalUnidadeOrcamentaria");
}

QString RetornaNomeUnidadeOrcamentaria(const QString& codigo)
{
    return colunaUnidade(codigo, "nome");
}

QString RetornaCodigoUnidadeOrcamentaria(const QString& idUnidade)
{
    const auto id = IdParaConsulta(idUnidade);
    if (!id) return QString();
    const Consulta c = banco().consulta(
        QStringLiteral(
            "SELECT o.codigo, u.codigo FROM ClassificacaoInstitucionalUnidadeOrcamentaria "
            "u INNER JOIN ClassificacaoInstitucionalOrgao o ON "
            "o.idClassificacaoInstitucionalOrgao = "
            "u.ClassificacaoInstitucionalOrgao_idClassInstOrgao "
            "WHERE u.idClassificacaoInstitucionalUnidadeOrcamentaria = ? LIMIT 1"),
        {*id});
    return c.eof() ? QString() : c.texto(0) + c.texto(1);
}

QString RetornaIdFonte(const QString& codigo)
{
    const bool estadual = esferaEstadual();
    const QString idRegistro =
        estadual ? RetornaIdFonteGovernoEstadual(codigo) : RetornaIdFonteGovernoMunicipal(codigo);
    if (idRegistro.isEmpty()) return QString();
    const QString coluna = estadual
                               ? QStringLiteral("FontesGovernoEstadual_idFontesGovernoEstadual")
                               : QStringLiteral("FontesGovernoMunicipal_idFontesGovernoMunicipal");
    return PrimeiroTexto(
        QStringLiteral("SELECT idFontes FROM Fontes WHERE %1 = ? AND BimReferencia = ? LIMIT 1")
            .arg(coluna),
        {idRegistro, Estado().BimReferenciaAtual});
}

QString RetornaCodigoFonte(const QString& idFontes)
{
    return codigoFonte(idFontes, esferaEstadual());
}

QString BuscaCodigoFonte(const QString& idFontes)
{
    return codigoFonte(idFontes, RetornaEsfera() != QLatin1String("M"));
}

QString RetornaDescricaoElemento(const QString& natureza)
{
    return PrimeiroTexto(
        QStringLiteral("SELECT descricao FROM ClassificacaoNaturezaElementoDespesa "
                       "WHERE codigo = ? LIMIT 1"),
        {natureza.mid(4, 2)});
}

QString RetornaDescricaoDesdobramento(const QString& natureza)
{
    const QString elemento = natureza.mid(4, 2);
    const QString desdobramento = natureza.mid(6, 2);
    const auto numero = PesquisasNumeros::LeNumero(elemento);
    // These elements reuse the sub-element codes of others: only their own count.
    if (numero && (*numero == 13 || *numero == 51 || *numero == 94)) {
        return PrimeiroTexto(
            QStringLiteral("SELECT descricao FROM "
                           "ClassificacaoNaturezaDesdobramentoDespesa WHERE "
                           "ClassNatEleDespesa_idClassificacaoNaturezaElementoDespesa "
                           "= ? AND codigo = ? LIMIT 1"),
            {RetornaIdElementoDespesa(elemento), desdobramento});
    }
    return PrimeiroTexto(
        QStringLiteral("SELECT descricao FROM ClassificacaoNaturezaDesdobramentoDespesa "
                       "WHERE codigo = ? LIMIT 1"),
        {desdobramento});
}

QString BuscaPessoaPorNome(const QString& parteNome)
{
    const QString id = PrimeiroTexto(
        QStringLiteral("SELECT idPessoa, nome FROM Pessoa WHERE nome LIKE ? ESCAPE '\\' LIMIT 1"),
        {PadraoContem(parteNome)});
    return id.isEmpty() ? QStringLiteral("-1") : id;
}

QString ProximoDocumentoPessoa(const QString& prefixo)
{
    try {
        // One more than the greatest sequence of the prefix's numbers, read as a
        // number: a stored "PF-7" (the person import takes any number) counts as 7,
        // not as a text greater than every "PF-0...".
        qint64 maior = 0;
        for (Consulta c = banco().consulta(
                 QStringLiteral("SELECT numeroDocumentoIdentificador FROM Pessoa "
                                "WHERE numeroDocumentoIdentificador LIKE ? ESCAPE '\\'"),
                 {PadraoInicio(prefixo)});
             !c.eof(); c.proximo()) {
            const QString numero = c.texto(0).trimmed();
            QStringView resto = QStringView(numero).mid(prefixo.size());
            if (resto.startsWith(QLatin1Char('-'))) resto = resto.mid(1);
            if (resto.isEmpty() || resto.size() > 11 ||
                std::any_of(resto.cbegin(), resto.cend(), [](QChar ch) {
                    return ch < QLatin1Char('0') || ch > QLatin1Char('9');
                }))
                continue;
            maior = std::max(maior, resto.toLongLong());
        }
        if (maior >= 99999999999LL)
            throw Erro(QStringLiteral("Não há número livre para ") + prefixo + QStringLiteral("."));
        return QStringLiteral("%1").arg(maior + 1, 11, 10, QLatin1Char('0'));
    } catch (const std::exception&) {
        MostraErro(QStringLiteral("Erro Carregando Código"));
        return QString();
    }
}
