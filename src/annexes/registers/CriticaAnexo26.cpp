#include "CriticasEnvio.h"

#include "annexes/registers/descricao/DescricaoAnexo26.h"
#include "platform/Banco.h"
#include "shell/Estado.h"

using Descricao26::Sql;

// The open bimester's accounts: empty columns and missing holders; then, over
// every bimester, the holder rows without an account or a person and the
// accounts left without a holder are removed.
void Critica26(ContextoCritica& c)
{
    const QString titulo = QStringLiteral("26 - Cadastro de Contas Correntes");
    const QString& bim = c.estado.BimReferenciaAtual;
    Consulta contas = c.banco.consulta(Sql("SELECT {IdConta}, {Periodo}, {IdBanco}, {Agencia}, "
                                           "{Conta}, {Descricao} FROM {TabelaConta} "
                                           "WHERE {Periodo} = ?"),
                                       {bim});
    if (contas.eof()) {
        InformaMovimentoAusente(DefinicaoCritica26(), c.problemas);
    }
    for (; !contas.eof(); contas.proximo())
        for (int i = 0; i < contas.colunas(); ++i) {
            const QVariant v = contas.valor(i);
            if (!v.isNull() && !v.toString().isEmpty()) continue;
            c.problemas.InsereProblema(titulo, QStringLiteral("Conta Corrente: ") + contas.texto(4),
                                       QStringLiteral(" - Registro com Campo vazio"),
                                       QStringLiteral("Preencher todos os Campos"));
        }

    Consulta titulares = c.banco.consulta(
        Sql("SELECT k.CodFebraban, c.{Agencia}, c.{Conta}, r.{IdPessoa} AS Pessoa_Responsavel, "
            "p.idPessoa AS Pessoa_id FROM {TabelaConta} c "
            "LEFT JOIN {TabelaResponsavel} r ON r.{IdConta} = c.{IdConta} "
            "LEFT JOIN Pessoa p ON p.idPessoa = r.{IdPessoa} "
            "LEFT JOIN Banco k ON k.idBanco = c.{IdBanco} "
            "WHERE c.{Periodo} = ? AND (r.{IdPessoa} IS NULL OR p.idPessoa IS NULL) "
            "ORDER BY c.{IdConta}, r.{IdResponsavel}"),
        {bim});
    const auto vazio = [](const QVariant& v) {
        return v.isNull() || v.toString().trimmed().isEmpty();
    };
    for (; !titulares.eof(); titulares.proximo()) {
        if (vazio(titulares.valor(4)))
            c.problemas.InsereProblema(
                titulo,
                QStringLiteral("Conta Bancária (") + titulares.texto(0) + QStringLiteral(" - ") +
                    titulares.texto(1) + QStringLiteral(" - ") + titulares.texto(2) +
                    QStringLiteral(") cadastrada à um responsável excluído."),
                QStringLiteral("Rever as informações do anexo."));
        if (vazio(titulares.valor(3)))
            c.problemas.InsereProblema(titulo,
                                       QStringLiteral("Conta Bancária sem responsável cadastrado."),
                                       QStringLiteral("Cadastrar Responsável no anexo."));
    }

    Transacao tr(c.banco);
    c.banco.executa(Sql("DELETE FROM {TabelaResponsavel} WHERE {IdConta} NOT IN "
                        "(SELECT {IdConta} FROM {TabelaConta} WHERE {IdConta} IS NOT NULL)"));
    c.banco.executa(Sql("DELETE FROM {TabelaResponsavel} WHERE {IdPessoa} IS NULL OR "
                        "TRIM({IdPessoa}) = ''"));
    // An account that Annex 14 payments name stays: deleting it would leave them
    // without their account.
    c.banco.executa(
        Sql("DELETE FROM {TabelaConta} WHERE {IdConta} NOT IN (SELECT {IdConta} FROM "
            "{TabelaResponsavel} WHERE {IdConta} IS NOT NULL) AND {IdConta} NOT IN "
            "(SELECT {ContaPagamento} FROM {TabelaPagamento} WHERE {ContaPagamento} IS NOT NULL)"));
    tr.confirma();
}

const DefinicaoCritica& DefinicaoCritica26()
{
    static const DefinicaoCritica d = [] {
        DefinicaoCritica r =
            CriticaDoAnexo(26, {QStringLiteral("26 - Cadastro de Contas Correntes")},
                           FormaMovimento::Linha, Critica26);
        r.problemaMovimento = QStringLiteral("Movimento do Anexo 26 não informado.");
        return r;
    }();
    return d;
}
