/*
 * Checks the dates of the open period's accountings and then whether the period has an advance.
 * Invalid dates are added to c.problemas as they are found; a period without advances is passed to
 * InformaMovimentoAusente with this annex's definition. The two steps are independent: accountings
 * are checked even when there is no advance, and they don't count as movement themselves.
 */
#include "CriticasEnvio.h"

#include "annexes/frames/ValoresCritica.h"

#include "annexes/registers/descricao/DescricaoAnexo25.h"
#include "platform/Banco.h"
#include "shell/Conversoes.h"
#include "shell/Sessao.h"

// The dates of the open bimester's accountings, then whether the bimester has
// any advance (the question form).
void Critica25(ContextoCritica& c)
{
    const QString titulo =
        QStringLiteral("25 - Relação de Concessão/Prestação de Contas Suprimentos e Fundos ");
    // The accounting's dates in the table's order: delivery, collection, accounting.
    const struct
    {
        const char* problema;
        const char* solucao;
    } datas[] = {
        {" - Data de entrega em formato inválido", "Cadastrar corretamente a data de entrega. "},
        {" - Data do recolhimento em formato inválido",
         "Cadastrar corretamente a data do recolhimento. "},
        {" - Data da prestação em formato inválido",
         "Cadastrar corretamente a data da prestação. "},
    };
    const TabelaAnexo& t = Descricao25::Tabela(Descricao25::Nivel::Prestacao);
    const QString& bim = c.sessao.chavePeriodo();
    // The date columns come back in the description's order and are matched to datas by index, so
    // the two must have the same order and length.
    Consulta r = c.banco.consulta(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
            .arg(t.nomesDoTipo(TipoValor::Data).join(QStringLiteral(", ")), t.nome, t.periodo),
        {bim});
    for (; !r.eof(); r.proximo())
        for (int i = 0; i < int(std::size(datas)); ++i) {
            const QVariant v = r.valor(i);
            // Null means the date was not given and is accepted; a value that is present must pass
            // ValidaData.
            if (v.isNull() || ValidaData(TextoDataCampo(v))) continue;
            c.problemas.InsereProblema(titulo, QStringLiteral("Anexo 25 "),
                                       QString::fromUtf8(datas[i].problema),
                                       QString::fromUtf8(datas[i].solucao));
        }
    // One row is enough, and a null result means there was none. The period column's name is taken
    // from the accountings' description, so this relies on both tables using the same name for it.
    const bool temConcessao = !c.banco
                                   .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                                                .arg(Descricao25::TabelaConcessao(), t.periodo),
                                            {bim})
                                   .isNull();
    if (temConcessao) return;
    InformaMovimentoAusente(DefinicaoCritica25(), c);
}

const DefinicaoCritica& DefinicaoCritica25()
{
    // Holds a pointer to Critica25 without calling it, which lets Critica25 ask for this
    // definition while it runs.
    static const DefinicaoCritica d = [] {
        DefinicaoCritica r = ComPergunta(
            CriticaDoAnexo(25,
                           {QStringLiteral("25 - Relação de Concessão/Prestação de Contas "
                                           "Suprimentos e Fundos "),
                            QStringLiteral("25 - Sup. Fundos")},
                           FormaMovimento::Pergunta, Critica25),
            QStringLiteral("Movimento não encontrado para o Anexo 25."));
        // Matches the second title in the list above; the first is the one Critica25 gives to date
        // problems, trailing space included.
        r.tituloMovimento = QStringLiteral("25 - Sup. Fundos");
        r.problemaMovimento = QStringLiteral("Movimento do Anexo 25 não informado.");
        r.solucaoMovimento = QStringLiteral("Digitar informações do Anexo 25.");
        return r;
    }();
    return d;
}
