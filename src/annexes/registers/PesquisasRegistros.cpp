/*
 * Finds the ids of stored rows from the keys that files carry. One helper takes the first field of
 * the first row, and the other wraps it so that a database failure looks like no match. The table
 * and column names come from the annex descriptions where there is one, while the key's values
 * travel as bound parameters and never become part of the statement.
 */
#include "PesquisasRegistros.h"

#include "annexes/registers/descricao/DescricaoAnexo21.h"
#include "annexes/registers/descricao/DescricaoAnexo26.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "shell/Sessao.h"

namespace {

// The first field of the first row found; empty when none.
QString primeiro(const Banco& b, const QString& sql, const QVariantList& parametros)
{
    const Consulta c = b.consulta(sql, parametros);
    return c.eof() ? QString() : c.texto(0);
}

// As the shared lookups read an id by its code: a failure finds nothing.
QString idPorCodigo(const Banco& b, const QString& sql, const QString& codigo)
{
    try {
        return primeiro(b, sql, {codigo});
    } catch (const std::exception&) {
        return QString();
    }
}

} // namespace

QString RetornaIdConvenio(const Banco& banco, const QString& numeroProcesso)
{
    const TabelaAnexo& t = Descricao21::Tabela(Descricao21::Nivel::Convenio);
    return idPorCodigo(
        banco,
        QStringLiteral("SELECT %1, %2 FROM %3 WHERE %2 = ? LIMIT 1")
            .arg(Identificador(t.campo()), Identificador(t.coluna(0)), Identificador(t.nome)),
        numeroProcesso);
}

QString RetornaIdContaBancaria(const Banco& banco, const Bimestre& periodo, const QString& chave)
{
    const QString idBanco = idPorCodigo(
        banco,
        QStringLiteral("SELECT idBanco, CodFebraban FROM Banco WHERE CodFebraban = ? LIMIT 1"),
        chave.left(3));
    if (idBanco.isEmpty()) return QString();
    // The account part starts at the tenth character, so a key of nine characters or fewer holds a
    // bank and an agency at most.
    if (chave.size() < 10) return QString();
    // The key "001" + "1234  " + "56789" gives the agency "1234" and the account "56789": mid
    // counts from zero and stops at the end of a short key.
    return primeiro(banco,
                    Descricao26::Sql(
                        "SELECT {IdConta} FROM {TabelaConta} WHERE {IdBanco} = ? AND {Agencia} = ? "
                        "AND {Conta} = ? AND {Periodo} = ? LIMIT 1"),
                    {idBanco, chave.mid(3, 6).trimmed(), chave.mid(9, 13).trimmed(),
                     periodo.ano() > 0 ? periodo.chave() : QString()});
}
