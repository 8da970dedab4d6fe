#include "CriticasEnvio.h"

#include "annexes/registers/descricao/DescricaoAnexo26.h"
#include "platform/Banco.h"
#include "shell/Sessao.h"

using Descricao26::Sql;

// The open bimester's accounts: empty columns and missing holders. An account
// without a holder (one carried over from last year has a holder row without a
// person) is reported and kept: the remedy the row gives, a holder chosen in the
// window, must still be possible, and nothing goes without the user. What is
// removed, over every bimester, the user could not mend: holder rows whose
// account is gone, and holder rows without a person beside one with a person.
void Critica26(ContextoCritica& c)
{
    const QString titulo = QStringLiteral("26 - Cadastro de Contas Correntes");
    const QString& bim = c.sessao.chavePeriodo();
    {
        Transacao tr(c.banco);
        c.banco.executa(Sql("DELETE FROM {TabelaResponsavel} WHERE {IdConta} NOT IN "
                            "(SELECT {IdConta} FROM {TabelaConta} WHERE {IdConta} IS NOT NULL)"));
        // Before the report: the account has its holder, the empty row says nothing.
        c.banco.executa(Sql("DELETE FROM {TabelaResponsavel} WHERE ({IdPessoa} IS NULL OR "
                            "TRIM({IdPessoa}) = '') AND {IdConta} IN (SELECT {IdConta} FROM "
                            "{TabelaResponsavel} WHERE {IdPessoa} IS NOT NULL AND "
                            "TRIM({IdPessoa}) <> '')"));
        tr.confirma();
    }
    Consulta contas = c.banco.consulta(Sql("SELECT {IdConta}, {Periodo}, {IdBanco}, {Agencia}, "
                                           "{Conta}, {Descricao} FROM {TabelaConta} "
                                           "WHERE {Periodo} = ?"),
                                       {bim});
    if (contas.eof()) {
        InformaMovimentoAusente(DefinicaoCritica26(), c);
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
