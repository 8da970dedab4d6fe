/*
 * Finds ids, codes and descriptions for the commitment chain by two routes. The code tables go
 * through the shared BuscaCodigoOuId, whose last argument sets the direction: with 0 a code is
 * passed and the id comes back, with 1 an id is passed and the named column comes back.
 * Commitments, liquidations and payments are found with SQL of their own, and the id text answered
 * on one level can be passed on to the next: commitment, liquidation, payment.
 */
#include "PesquisasAnexo14.h"

#include "annexes/annex14/descricao/DescricaoAnexo14.h"
#include "platform/Banco.h"
#include "store/Pesquisas.h"
#include "store/PesquisasNumeros.h"

using PesquisasNumeros::IdParaConsulta;

QString RetornaIdTipoEmpenho(const Banco& b, const QString& tipo)
{
    // Any text other than the four capital letters is looked up as it is, so "G" and "2" lead to
    // the same row, while "g" is searched for as "g".
    QString codigo = tipo;
    if (tipo == QLatin1String("O"))
        codigo = QStringLiteral("1");
    else if (tipo == QLatin1String("G"))
        codigo = QStringLiteral("2");
    else if (tipo == QLatin1String("E"))
        codigo = QStringLiteral("3");
    else if (tipo == QLatin1String("R"))
        codigo = QStringLiteral("4");
    return PesquisasBanco::BuscaCodigoOuId(
        b, codigo, ComTabelasAnexo14(QStringLiteral("{idDoTipoEmpenho}")), QStringLiteral("codigo"),
        Descricao14::TabelaTipoEmpenho(), 0);
}

QString RetornaIdRecursoVinculado(const Banco& b, const QString& codigo)
{
    return PesquisasBanco::BuscaCodigoOuId(
        b, codigo, ComTabelasAnexo14(QStringLiteral("{idDoRecurso}")), QStringLiteral("codigo"),
        Descricao14::TabelaRecursoVinculado(), 0);
}

QString RetornaDescricaoRecursoVinculado(const Banco& b, const QString& id)
{
    return PesquisasBanco::BuscaCodigoOuId(
        b, id, ComTabelasAnexo14(QStringLiteral("{idDoRecurso}")), QStringLiteral("descricao"),
        Descricao14::TabelaRecursoVinculado(), 1);
}

QString RetornaIdRetencao(const Banco& b, const QString& codigo)
{
    return PesquisasBanco::BuscaCodigoOuId(
        b, codigo, ComTabelasAnexo14(QStringLiteral("{idDaRetencao}")), QStringLiteral("codigo"),
        Descricao14::TabelaRetencoes(), 0);
}

QString RetornaCodigoRetencao(const Banco& b, const QString& id)
{
    return PesquisasBanco::BuscaCodigoOuId(
        b, id, ComTabelasAnexo14(QStringLiteral("{idDaRetencao}")), QStringLiteral("codigo"),
        Descricao14::TabelaRetencoes(), 1);
}

QString RetornaIdTipoDocumentoFiscal(const Banco& b, const QString& codigo)
{
    return PesquisasBanco::BuscaCodigoOuId(
        b, codigo, ComTabelasAnexo14(QStringLiteral("{idDoTipoDocumentoFiscal}")),
        QStringLiteral("codigo"), Descricao14::TabelaTipoDocumentoFiscal(), 0);
}

QString RetornaDescricaoTipoProcedimento(const Banco& b, const QString& id)
{
    return PesquisasBanco::BuscaCodigoOuId(
        b, id, ComTabelasAnexo14(QStringLiteral("{idTipoProcedimento}")),
        QStringLiteral("descricao"), Descricao14::TabelaTipoProcedimento(), 1);
}

// Process, note and budget unit together pick the row. No order is given, so when several rows
// match, which one is answered is not fixed.
QString RetornaIdEmpenho(const Banco& b, const QString& numeroProcesso, const QString& notaEmpenho,
                         qint64 idUnidadeOrcamentaria)
{
    QString nota = notaEmpenho;
    // Only blanks at the end go: "123  " becomes "123", while leading blanks and tabs stay. The
    // test for empty comes first because back() must not be called on an empty string.
    while (!nota.isEmpty() && nota.back() == QLatin1Char(' '))
        nota.chop(1);
    // COALESCE keeps commitments without a type: in SQL, null <> 4 is not true and would drop
    // them, whereas 0 <> 4 holds.
    return PesquisasBanco::PrimeiroTexto(
        b,
        ComTabelasAnexo14(QStringLiteral("SELECT {idEmpenho} FROM {empenho} WHERE "
                                         "{processoDespesa} = ? AND {notaEmpenho} = ? AND "
                                         "{unidade} = ? AND "
                                         "COALESCE({tipoDoEmpenho}, 0) <> 4 LIMIT 1")),
        {numeroProcesso, nota, idUnidadeOrcamentaria});
}

QString RetornaIdLiquidacao(const Banco& b, const QString& idEmpenho,
                            const QString& numeroDocumento)
{
    const auto id = IdParaConsulta(idEmpenho);
    // An id text that gives no usable id ends the search with the empty answer before any query,
    // so the empty result of RetornaIdEmpenho can be passed straight in.
    if (!id) return QString();
    return PesquisasBanco::PrimeiroTexto(
        b,
        ComTabelasAnexo14(QStringLiteral("SELECT {idLiquidacao} FROM {liquidacao} WHERE "
                                         "{empenhoDaLiquidacao} = ? AND "
                                         "{documentoLiquidacao} = ? LIMIT 1")),
        {*id, numeroDocumento});
}

QString RetornaIdPagamento(const Banco& b, const QString& idLiquidacao,
                           const QString& numeroDocumento)
{
    // Same rule as in RetornaIdLiquidacao: without a usable parent id the answer is empty and
    // nothing is read.
    const auto id = IdParaConsulta(idLiquidacao);
    if (!id) return QString();
    return PesquisasBanco::PrimeiroTexto(
        b,
        ComTabelasAnexo14(QStringLiteral("SELECT {idPagamento} FROM {pagamento} WHERE "
                                         "{liquidacaoDoFilho} = ? AND "
                                         "{documentoPagamento} = ? LIMIT 1")),
        {*id, numeroDocumento});
}

qint64 RetornaIdTipoProcedimento(const Banco& b, const QString& texto)
{
    const QString codigo = texto.trimmed();
    // Has to come before the query, which dereferences the converted id without testing it.
    if (!PesquisasNumeros::EhNumerico(codigo)) return 0;
    try {
        // The number is matched against the id itself, not against a code column, so a hit answers
        // the number that was asked for and the query only proves that the type exists.
        const QVariant id = b.escalar(
            ComTabelasAnexo14(QStringLiteral("SELECT {idTipoProcedimento} FROM {tipoProcedimento} "
                                             "WHERE {idTipoProcedimento} = ? LIMIT 1")),
            {*IdParaConsulta(codigo)});
        return id.isNull() ? 0 : id.toLongLong();
    } catch (const std::exception&) {
        // Callers cannot tell a database failure from an unknown type: both are 0.
        return 0;
    }
}
