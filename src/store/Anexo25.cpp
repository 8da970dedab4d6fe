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

QVariantList valoresConcessao(const QString& orgaoBeneficiado, const QString& objetoSolicitacao,
                              const QString& fundamentoLegal, const QString& nome,
                              const QString& cpf, const QString& matricula, const QString& funcao,
                              const QString& dataConcessao, const QString& numeroEmpenho,
                              const QString& valorSuprimento)
{
    return {ParametroTexto(orgaoBeneficiado),
            ParametroTexto(objetoSolicitacao),
            ParametroTexto(fundamentoLegal),
            ParametroTexto(nome),
            ParametroTexto(cpf),
            ParametroTexto(matricula),
            ParametroTexto(funcao),
            ParametroData(dataConcessao),
            ParametroTexto(numeroEmpenho),
            ParametroValor(valorSuprimento)};
}

QVariantList valoresPrestacao(const QString& dataEntrega, const QString& dataprazo,
                              const QString& valor, const QString& saldoNaoAplicado,
                              const QString& dataRecolhimento, const QString& dataPrestacao)
{
    return {ParametroData(dataEntrega),
            ParametroInteiro(dataprazo),
            ParametroValor(valor),
            ParametroValor(saldoNaoAplicado),
            ParametroDataOuNulo(dataRecolhimento),
            ParametroDataOuNulo(dataPrestacao)};
}

} // namespace

bool InsereConcessao(const QString& numeroProcesso, const QString& orgaoBeneficiado,
                     const QString& objetoSolicitacao, const QString& fundamentoLegal,
                     const QString& nome, const QString& cpf, const QString& matricula,
                     const QString& funcao, const QString& dataConcessao,
                     const QString& numeroEmpenho, const QString& valorSuprimento)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro ao tentar inserir dados da Concessão no Banco de Dados"), [&] {
            const QVariantList valores =
                valoresConcessao(orgaoBeneficiado, objetoSolicitacao, fundamentoLegal, nome, cpf,
                                 matricula, funcao, dataConcessao, numeroEmpenho, valorSuprimento);
            QVariantList todos{
                ProximoCodigoGravacao(TabelaConcessao, QStringLiteral("idMovimento")),
                ParametroTexto(numeroProcesso), Estado().BimReferenciaAtual};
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

bool AtualizaConcessao(const QString& idMovimento, const QString& orgaoBeneficiado,
                       const QString& objetoSolicitacao, const QString& fundamentoLegal,
                       const QString& nome, const QString& cpf, const QString& matricula,
                       const QString& funcao, const QString& dataConcessao,
                       const QString& numeroEmpenho, const QString& valorSuprimento)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro ao tentar atualizar dados da Concessão no Banco de Dados"), [&] {
            QVariantList valores =
                valoresConcessao(orgaoBeneficiado, objetoSolicitacao, fundamentoLegal, nome, cpf,
                                 matricula, funcao, dataConcessao, numeroEmpenho, valorSuprimento);
            valores << ParametroInteiro(idMovimento);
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
            const bool temPrestacoes =
                !orgao()
                     .escalar(QStringLiteral("SELECT 1 FROM tabAnexo25PrestacaoContas WHERE "
                                             "idMovimento = ? LIMIT 1"),
                              {id})
                     .isNull();
            if (temPrestacoes) {
                MostraMensagem(AvisoPrestacoesConcessao);
                return false;
            }
            orgao().executa(QStringLiteral("DELETE FROM tabAnexo25Movimento WHERE idMovimento = ?"),
                            {id});
            return true;
        });
}

bool InserePrestacaoContas(const QString& dataEntrega, const QString& dataprazo,
                           const QString& valor, const QString& saldoNaoAplicado,
                           const QString& dataRecolhimento, const QString& dataPrestacao,
                           const QString& idMovimento, const QString& numeroProcesso)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro ao tentar inserir dados da prestação de contas no Banco de Dados"),
        [&] {
            const QVariantList valores = valoresPrestacao(
                dataEntrega, dataprazo, valor, saldoNaoAplicado, dataRecolhimento, dataPrestacao);
            const QVariant movimento = ParametroInteiro(idMovimento);
            QVariantList todos{
                ProximoCodigoGravacao(TabelaPrestacao, QStringLiteral("idPrestacao")), movimento,
                Estado().BimReferenciaAtual};
            todos << valores << ParametroTexto(numeroProcesso);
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

bool AtualizaPrestacaoContas(const QString& idPrestacao, const QString& dataEntrega,
                             const QString& dataprazo, const QString& valor,
                             const QString& saldoNaoAplicado, const QString& dataRecolhimento,
                             const QString& dataPrestacao)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro ao tentar atualizar dados da prestação de contas no Banco de Dados"),
        [&] {
            QVariantList valores = valoresPrestacao(dataEntrega, dataprazo, valor, saldoNaoAplicado,
                                                    dataRecolhimento, dataPrestacao);
            valores << ParametroInteiro(idPrestacao);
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
