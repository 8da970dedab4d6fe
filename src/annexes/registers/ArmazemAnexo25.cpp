#include "ArmazemAnexo25.h"

#include "FalhaArmazem.h"
#include "annexes/registers/descricao/DescricaoAnexo25.h"
#include "shell/Sessao.h"
#include "store/ValoresBanco.h"

namespace {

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

void InsereConcessao(const Sessao& s, const ConcessaoAnexo25& c)
{
    ExecutaArmazem(
        QStringLiteral("Erro ao tentar inserir dados da Concessão no Banco de Dados"), [&] {
            const QVariantList valores = valoresConcessao(c);
            QVariantList todos{ProximoCodigoArmazem(s.banco, TabelaConcessao, IdMovimento),
                               ParametroTexto(c.numeroProcesso), s.chavePeriodo()};
            todos << valores;
            s.banco.executa(
                SqlInsercao(TabelaConcessao,
                            QStringList{IdMovimento, Tabela(Nivel::Concessao).coluna(0), Periodo} +
                                colunasConcessao()),
                todos);
        });
}

void AtualizaConcessao(const Banco& b, qint64 idMovimento, const ConcessaoAnexo25& c)
{
    ExecutaArmazem(
        QStringLiteral("Erro ao tentar atualizar dados da Concessão no Banco de Dados"), [&] {
            QVariantList valores = valoresConcessao(c);
            valores << idMovimento;
            b.executa(SqlAtualizacao(TabelaConcessao, colunasConcessao(), IdMovimento), valores);
        });
}

void ExcluiConcessao(const Banco& b, const QString& idMovimento)
{
    ExecutaArmazem(
        QStringLiteral("Erro ao tentar deletar dados da concessão do Banco de Dados"), [&] {
            const QVariant id = ParametroInteiro(idMovimento);
            const bool temPrestacoes =
                !b.escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                               .arg(TabelaPrestacao, IdMovimento),
                           {id})
                     .isNull();
            if (temPrestacoes) RecusaArmazem(AvisoPrestacoesConcessao);
            b.executa(
                QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(TabelaConcessao, IdMovimento),
                {id});
        });
}

void InserePrestacaoContas(const Sessao& s, const PrestacaoContasAnexo25& p)
{
    ExecutaArmazem(
        QStringLiteral("Erro ao tentar inserir dados da prestação de contas no Banco de Dados"),
        [&] {
            const QVariantList valores = valoresPrestacao(p);
            if (p.idMovimento < 1) ErroTiposIncompativeis();
            const QVariant movimento = p.idMovimento;
            QVariantList todos{ProximoCodigoArmazem(s.banco, TabelaPrestacao, IdPrestacao),
                               movimento, s.chavePeriodo()};
            todos << valores << ParametroTexto(p.numeroProcesso);
            s.banco.executa(
                SqlInsercao(TabelaPrestacao, QStringList{IdPrestacao, IdMovimento, Periodo} +
                                                 Tabela(Nivel::Prestacao).nomes()),
                todos);
        });
}

void AtualizaPrestacaoContas(const Banco& b, qint64 idPrestacao, const PrestacaoContasAnexo25& p)
{
    ExecutaArmazem(
        QStringLiteral("Erro ao tentar atualizar dados da prestação de contas no Banco de Dados"),
        [&] {
            QVariantList valores = valoresPrestacao(p);
            valores << idPrestacao;
            b.executa(SqlAtualizacao(TabelaPrestacao, colunasPrestacao(), IdPrestacao), valores);
        });
}

void ExcluiPrestacaoContas(const Banco& b, const QString& idPrestacao)
{
    ExecutaArmazem(
        QStringLiteral("Erro ao tentar deletar dados da prestação do Banco de Dados"), [&] {
            b.executa(
                QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(TabelaPrestacao, IdPrestacao),
                {ParametroInteiro(idPrestacao)});
        });
}
