/*
 * Keeps the table and column names of Annex 26 as constants and puts them into SQL text. Sql reads
 * a statement with "@Name" marks and returns it with each known mark replaced by its constant; the
 * bound values are left to the caller.
 */
#pragma once

#include <QString>

// Annex 26, the body's bank accounts and their responsible persons: the names of
// its tables and columns, kept here alone.
namespace DescricaoAnexo26 {

inline const QString TabelaConta = QStringLiteral("tabAnexo26ContaBancaria");
inline const QString IdConta = QStringLiteral("idAnexo26ContaBancaria");
inline const QString Periodo = QStringLiteral("bimestre_referencia");
inline const QString IdBanco = QStringLiteral("Banco_idBanco");
inline const QString Agencia = QStringLiteral("numero_agencia");
inline const QString Conta = QStringLiteral("conta_corrente");
inline const QString Descricao = QStringLiteral("descricao_conta");

inline const QString TabelaResponsavel = QStringLiteral("tabAnexo26ContaResponsavel");
inline const QString IdResponsavel = QStringLiteral("idAnexo26ContaResponsavel");
inline const QString IdPessoa = QStringLiteral("Pessoa_idPessoa");

// The Annex 14 payments that name an account.
inline const QString TabelaPagamento = QStringLiteral("tabAnexo14_Pagamento");
inline const QString ContaPagamento = QStringLiteral("Anexo26ContaBancaria_idContaBancaria");

} // namespace DescricaoAnexo26

#include <QHash>
#include <QRegularExpression>

namespace DescricaoAnexo26 {

// A statement written with "@Name" for the names above ("@TabelaConta", "@IdConta").
inline QString Sql(const char* texto)
{
    // A constant added above can be used in a statement only once it is listed here too; the key
    // is matched with its exact case.
    static const QHash<QString, QString> nomes = {
        {QStringLiteral("TabelaConta"), TabelaConta},
        {QStringLiteral("IdConta"), IdConta},
        {QStringLiteral("Periodo"), Periodo},
        {QStringLiteral("IdBanco"), IdBanco},
        {QStringLiteral("Agencia"), Agencia},
        {QStringLiteral("Conta"), Conta},
        {QStringLiteral("Descricao"), Descricao},
        {QStringLiteral("TabelaResponsavel"), TabelaResponsavel},
        {QStringLiteral("IdResponsavel"), IdResponsavel},
        {QStringLiteral("IdPessoa"), IdPessoa},
        {QStringLiteral("TabelaPagamento"), TabelaPagamento},
        {QStringLiteral("ContaPagamento"), ContaPagamento},
    };
    // The match takes the longest run of letters, so "@ContaPagamento" is never read as "@Conta"
    // plus a rest. A digit, underscore or space ends the name.
    static const QRegularExpression nome(QStringLiteral("@([A-Za-z]+)"));
    const QString s = QString::fromUtf8(texto);
    QString r;
    // Position of the first character not yet copied to the result.
    qsizetype de = 0;
    for (auto it = nome.globalMatch(s); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        r += QStringView(s).mid(de, m.capturedStart() - de);
        // An unknown name stays as written, "@" included. "SELECT @IdConta FROM @TabelaConta"
        // becomes "SELECT idAnexo26ContaBancaria FROM tabAnexo26ContaBancaria".
        r += nomes.value(m.captured(1), m.captured(0));
        de = m.capturedEnd();
    }
    r += QStringView(s).mid(de);
    return r;
}

} // namespace DescricaoAnexo26
