/*
 * Stores advances of funds and the accountings given for them, in two tables joined by
 * idMovimento. Callers hand over typed structs for inserts and updates; the value builders turn
 * them into lists in the order of the column lists, and an insert adds the new id and the open
 * period in front. Deleting an advance looks for its accountings first, while deleting an
 * accounting needs no such check. A refusal and a failure both come back to the caller as false.
 */
#include "Anexo25.h"

#include "platform/Mensagens.h"
#include "shell/Estado.h"
#include "store/ValoresBanco.h"

namespace {

const Banco& orgao()
{
    return Estado().BancoOrgao;
}

const QString TabelaConcessao = QStringLiteral("tabAnexo25Movimento");
const QString TabelaPrestacao = QStringLiteral("tabAnexo25PrestacaoContas");

// Columns 4 to 13 of an advance: what an update writes.
const QStringList& colunasConcessao()
{
    // Ten names in the order of valoresConcessao, to which the values are matched by position
    // alone. A column added here needs its value at the same place there.
    static const QStringList c = {QStringLiteral("OrgaoBeneficiado"),
                                  QStringLiteral("ObjetoSolicitacao"),
                                  QStringLiteral("FundamentoLegal"),
                                  QStringLiteral("Nome"),
                                  QStringLiteral("CPF"),
                                  QStringLiteral("Matricula"),
                                  QStringLiteral("Funcao"),
                                  QStringLiteral("DataConcessao"),
                                  QStringLiteral("NumeroEmpenho"),
                                  QStringLiteral("ValorSuprimento")};
    return c;
}

// Columns 4 to 9 of an accounting.
const QStringList& colunasPrestacao()
{
    static const QStringList c = {QStringLiteral("DataEntrega"),
                                  QStringLiteral("dataprazo"),
                                  QStringLiteral("valor"),
                                  QStringLiteral("saldoNaoAplicado"),
                                  QStringLiteral("dataRecolhimento"),
                                  QStringLiteral("dataPrestacao")};
    return c;
}

// Turns an absent number into an error and not into a null in the row. It relies on
// ErroTiposIncompativeis not returning: reading an empty optional on the next line would be
// undefined. A present 0 passes, since the test is for presence and not for the value.
QVariant exigido(const std::optional<qint64>& v)
{
    if (!v) ErroTiposIncompativeis();
    return *v;
}

QVariantList valoresConcessao(const ConcessaoAnexo25& c)
{
    return {ParametroTexto(c.orgaoBeneficiado),
            ParametroTexto(c.objetoSolicitacao),
            ParametroTexto(c.fundamentoLegal),
            ParametroTexto(c.nome),
            ParametroTexto(c.cpf),
            ParametroTexto(c.matricula),
            ParametroTexto(c.funcao),
            ParametroData(c.dataConcessao),
            ParametroTexto(c.numeroEmpenho),
            ParametroValor(c.valorSuprimento)};
}

QVariantList valoresPrestacao(const PrestacaoContasAnexo25& p)
{
    // dataprazo is the one value passed through exigido, so an accounting without it is refused.
    // It stands second because it is the second name in colunasPrestacao.
    return {ParametroData(p.dataEntrega),      exigido(p.dataprazo),
            ParametroValor(p.valor),           ParametroValor(p.saldoNaoAplicado),
            ParametroData(p.dataRecolhimento), ParametroData(p.dataPrestacao)};
}

} // namespace

bool InsereConcessao(const ConcessaoAnexo25& c)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro ao tentar inserir dados da Concessão no Banco de Dados"), [&] {
            const QVariantList valores = valoresConcessao(c);
            // The process number comes before the period in this list, and the names in the
            // statement follow the same order. Swapping one without the other would store a period
            // as a process number.
            QVariantList todos{
                ProximoCodigoGravacao(TabelaConcessao, QStringLiteral("idMovimento")),
                ParametroTexto(c.numeroProcesso), Estado().BimReferenciaAtual};
            todos << valores;
            orgao().executa(
                SqlInsercao(TabelaConcessao, QStringList{QStringLiteral("idMovimento"),
                                                         QStringLiteral("NumeroProcesso"),
                                                         QStringLiteral("BimReferencia")} +
                                                 colunasConcessao()),
                todos);
            return true;
        });
}

bool AtualizaConcessao(qint64 idMovimento, const ConcessaoAnexo25& c)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro ao tentar atualizar dados da Concessão no Banco de Dados"), [&] {
            QVariantList valores = valoresConcessao(c);
            valores << idMovimento;
            orgao().executa(
                SqlAtualizacao(TabelaConcessao, colunasConcessao(), QStringLiteral("idMovimento")),
                valores);
            return true;
        });
}

bool ExcluiConcessao(const QString& idMovimento)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro ao tentar deletar dados da concessão do Banco de Dados"), [&] {
            const QVariant id = ParametroInteiro(idMovimento);
            // The constant 1 cannot be NULL, so a non-null answer proves that at least one
            // accounting exists.
            const bool temPrestacoes =
                !orgao()
                     .escalar(QStringLiteral("SELECT 1 FROM tabAnexo25PrestacaoContas WHERE "
                                             "idMovimento = ? LIMIT 1"),
                              {id})
                     .isNull();
            if (temPrestacoes) {
                MostraMensagem(AvisoPrestacoesConcessao);
                // A refusal is an ordinary false and not an exception: the notice has been shown
                // and the advance is left as it was.
                return false;
            }
            orgao().executa(QStringLiteral("DELETE FROM tabAnexo25Movimento WHERE idMovimento = ?"),
                            {id});
            return true;
        });
}

bool InserePrestacaoContas(const PrestacaoContasAnexo25& p)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro ao tentar inserir dados da prestação de contas no Banco de Dados"),
        [&] {
            const QVariantList valores = valoresPrestacao(p);
            // An id below 1 counts as no advance at all. With idMovimento 0 the error leaves the
            // lambda before a new idPrestacao is asked for.
            if (p.idMovimento < 1) ErroTiposIncompativeis();
            const QVariant movimento = p.idMovimento;
            QVariantList todos{
                ProximoCodigoGravacao(TabelaPrestacao, QStringLiteral("idPrestacao")), movimento,
                Estado().BimReferenciaAtual};
            todos << valores << ParametroTexto(p.numeroProcesso);
            orgao().executa(
                SqlInsercao(TabelaPrestacao, QStringList{QStringLiteral("idPrestacao"),
                                                         QStringLiteral("idMovimento"),
                                                         QStringLiteral("BimReferencia")} +
                                                 colunasPrestacao() +
                                                 QStringList{QStringLiteral("NumeroProcesso")}),
                todos);
            return true;
        });
}

bool AtualizaPrestacaoContas(qint64 idPrestacao, const PrestacaoContasAnexo25& p)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro ao tentar atualizar dados da prestação de contas no Banco de Dados"),
        [&] {
            // p.idMovimento and p.numeroProcesso are not read here, so changing them in the struct
            // has no effect on an update. dataprazo is still required, as the builder is the one
            // the insert uses.
            QVariantList valores = valoresPrestacao(p);
            valores << idPrestacao;
            orgao().executa(
                SqlAtualizacao(TabelaPrestacao, colunasPrestacao(), QStringLiteral("idPrestacao")),
                valores);
            return true;
        });
}

bool ExcluiPrestacaoContas(const QString& idPrestacao)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro ao tentar deletar dados da prestação do Banco de Dados"), [&] {
            orgao().executa(
                QStringLiteral("DELETE FROM tabAnexo25PrestacaoContas WHERE idPrestacao = ?"),
                {ParametroInteiro(idPrestacao)});
            return true;
        });
}
