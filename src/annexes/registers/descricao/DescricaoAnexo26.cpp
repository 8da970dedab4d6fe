/*
 * Describes the bank accounts of Annex 26 and their responsible persons, and turns marks such as
 * "{Agencia}" in a statement into the real names. The marks are derived from the two descriptions,
 * so a renamed column is changed in one place. Annex 14 is drawn in because its payments name an
 * account.
 */
#include "DescricaoAnexo26.h"

#include "annexes/annex14/descricao/DescricaoAnexo14.h"
#include "descriptions/ComNomes.h"

namespace Descricao26 {

const TabelaAnexo& Conta()
{
    // The marks address these columns by position, 0 to 3, so a new column belongs at the end
    // unless Nomes26 is changed too.
    static const TabelaAnexo t{QStringLiteral("tabAnexo26ContaBancaria"),
                               {QStringLiteral("idAnexo26ContaBancaria")},
                               {Coluna("Banco_idBanco", "", TipoValor::Inteiro),
                                ColunaTexto("numero_agencia"), ColunaTexto("conta_corrente"),
                                ColunaTexto("descricao_conta")},
                               QStringLiteral("bimestre_referencia")};
    return t;
}

const TabelaAnexo& Responsavel()
{
    // The second key takes its name from the account's own id, so the two tables join on columns
    // of the same name. Calling Conta() here also makes sure that description is built first.
    static const TabelaAnexo t{QStringLiteral("tabAnexo26ContaResponsavel"),
                               {QStringLiteral("idAnexo26ContaResponsavel"), Conta().campo()},
                               {Coluna("Pessoa_idPessoa", "", TipoValor::Inteiro)},
                               QStringLiteral("bimestre_referencia")};
    return t;
}

const QString& ContaDoPagamento()
{
    // The name is obtained by resolving an Annex 14 mark, which leaves that annex the only place
    // that spells the column.
    static const QString c = ComTabelasAnexo14(QStringLiteral("{conta}"));
    return c;
}

} // namespace Descricao26

namespace {

const QList<QPair<QString, QString>>& Nomes26()
{
    using namespace Descricao26;
    // With this list "{TabelaConta}" becomes tabAnexo26ContaBancaria and "{Conta}" becomes
    // conta_corrente.
    static const QList<QPair<QString, QString>> nomes{
        {QStringLiteral("TabelaConta"), Conta().nome},
        {QStringLiteral("IdConta"), Conta().campo()},
        {QStringLiteral("Periodo"), Conta().periodo},
        {QStringLiteral("IdBanco"), Conta().coluna(0)},
        {QStringLiteral("Agencia"), Conta().coluna(1)},
        {QStringLiteral("Conta"), Conta().coluna(2)},
        {QStringLiteral("Descricao"), Conta().coluna(3)},
        {QStringLiteral("TabelaResponsavel"), Responsavel().nome},
        {QStringLiteral("IdResponsavel"), Responsavel().campo()},
        {QStringLiteral("IdPessoa"), Responsavel().coluna(0)},
        {QStringLiteral("TabelaPagamento"),
         Descricao14::Tabela(Descricao14::Nivel::Pagamento).nome},
        {QStringLiteral("ContaPagamento"), ContaDoPagamento()}};
    return nomes;
}

} // namespace

QString ComNomesAnexo26(const QString& sql)
{
    static const NomesFixos nomes(Nomes26());
    return nomes(sql);
}

QString ComNomesAnexos14e26(const QString& sql)
{
    // Annex 14 writes "{conta}" for the payment's account column and this annex "{Conta}" for the
    // account number: in a statement with both sets, the case of the first letter decides which is
    // meant.
    static const NomesFixos nomes(Descricao14::Nomes() + Nomes26());
    return nomes(sql);
}

QString Descricao26::Sql(const char* sql)
{
    return ComNomesAnexo26(QString::fromUtf8(sql));
}
