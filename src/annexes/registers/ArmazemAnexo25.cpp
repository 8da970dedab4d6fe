#include "ArmazemAnexo25.h"

#include "annexes/registers/descricao/DescricaoAnexo25.h"
#include "platform/Mensagens.h"
#include "shell/Estado.h"
#include "store/ValoresBanco.h"

namespace {

const Banco& orgao()
{
    return Estado().BancoOrgao;
}

using Descricao25::Nivel;
using Descricao25::Tabela;

const QString& TabelaConcessao = Descricao25::TabelaConcessao();
const QString& TabelaPrestacao = Descricao25::TabelaPrestacao();
const QString& IdMovimento = Tabela(Nivel::Concessao).campo();
const QString& IdPrestacao = Tabela(Nivel::Prestacao).campo();
const QString& Periodo = Tabela(Nivel::Concessao).periodo;

// An advance's columns after its process: what an update writes.
const QStringList& colunasConcessao()
{
    static const QStringList c = Tabela(Nivel::Concessao).nomes(1);
    return c;
}

// An accounting's columns before its process.
const QStringList& colunasPrestacao()
{
    static const QStringList c = Tabela(Nivel::Prestacao).nomes(0, 6);
    return c;
}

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
            ParametroData(c.dataConcessao.data()),
            ParametroTexto(c.numeroEmpenho),
            ParametroValor(c.valorSuprimento)};
}

QVariantList valoresPrestacao(const PrestacaoContasAnexo25& p)
{
    return {ParametroData(p.dataEntrega.data()),
            exigido(p.dataprazo),
            ParametroValor(p.valor),
            ParametroValor(p.saldoNaoAplicado),
            ParametroData(p.dataRecolhimento.data()),
            ParametroData(p.dataPrestacao.data())};
}

} // namespace

bool InsereConcessao(const ConcessaoAnexo25& c)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro ao tentar inserir dados da Concessão no Banco de Dados"), [&] {
            const QVariantList valores = valoresConcessao(c);
            QVariantList todos{ProximoCodigoGravacao(TabelaConcessao, IdMovimento),
                               ParametroTexto(c.numeroProcesso), Estado().BimReferenciaAtual};
            todos << valores;
            orgao().executa(
                SqlInsercao(TabelaConcessao,
                            QStringList{IdMovimento, Tabela(Nivel::Concessao).coluna(0), Periodo} +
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
            orgao().executa(SqlAtualizacao(TabelaConcessao, colunasConcessao(), IdMovimento),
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
                     .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                                  .arg(TabelaPrestacao, IdMovimento),
                              {id})
                     .isNull();
            if (temPrestacoes) {
                MostraMensagem(AvisoPrestacoesConcessao);
                return false;
            }
            orgao().executa(
                QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(TabelaConcessao, IdMovimento),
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
            if (p.idMovimento < 1) ErroTiposIncompativeis();
            const QVariant movimento = p.idMovimento;
            QVariantList todos{ProximoCodigoGravacao(TabelaPrestacao, IdPrestacao), movimento,
                               Estado().BimReferenciaAtual};
            todos << valores << ParametroTexto(p.numeroProcesso);
            orgao().executa(
                SqlInsercao(TabelaPrestacao, QStringList{IdPrestacao, IdMovimento, Periodo} +
                                                 Tabela(Nivel::Prestacao).nomes()),
                todos);
            return true;
        });
}

bool AtualizaPrestacaoContas(qint64 idPrestacao, const PrestacaoContasAnexo25& p)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro ao tentar atualizar dados da prestação de contas no Banco de Dados"),
        [&] {
            QVariantList valores = valoresPrestacao(p);
            valores << idPrestacao;
            orgao().executa(SqlAtualizacao(TabelaPrestacao, colunasPrestacao(), IdPrestacao),
                            valores);
            return true;
        });
}

bool ExcluiPrestacaoContas(const QString& idPrestacao)
{
    return GravaOuMostraErro(
        QStringLiteral("Erro ao tentar deletar dados da prestação do Banco de Dados"), [&] {
            orgao().executa(
                QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(TabelaPrestacao, IdPrestacao),
                {ParametroInteiro(idPrestacao)});
            return true;
        });
}
