/*
 * Writes and deletes the rows of advances and of their accountings through one shared writer per
 * table. A writer pairs column names with struct members; the insert, update and delete routines
 * pass it a row or an id inside ExecutaArmazem, which carries the error text of that operation.
 * Checks that refuse a row run inside the same lambda, ahead of the write, so a refusal leaves the
 * table untouched. Deleting an advance first looks in the accountings' table, the one place where
 * the two levels meet.
 */
#include "ArmazemAnexo25.h"

#include "FalhaArmazem.h"
#include "annexes/registers/descricao/DescricaoAnexo25.h"
#include "shell/Sessao.h"
#include "store/ValoresBanco.h"

namespace {

using Descricao25::Nivel;
using Descricao25::Tabela;
namespace E = EscritaRegistro;

const QString& TabelaPrestacao = Descricao25::TabelaPrestacao();
// The advance's key column, whose name is also the accounting's column pointing at it; the delete
// check and the accounting's update both rely on that shared name.
const QString& IdMovimento = Tabela(Nivel::Concessao).campo();
// The process of an advance and of an accounting, kept as inserted.
const QString ProcessoConcessao = QStringLiteral("NumeroProcesso");
const QString& ProcessoPrestacao = ProcessoConcessao;

// Tests presence alone: a term of 0 days passes, an empty one raises the type error.
void exigido(const std::optional<qint64>& v)
{
    if (!v) ErroTiposIncompativeis();
}

} // namespace

const EscritorRegistro<ConcessaoAnexo25>& EscritorConcessao()
{
    // Built on the first call and shared from then on; the argument selects the overload that
    // builds a writer from a description.
    static const EscritorRegistro<ConcessaoAnexo25> e = EscritorConcessao(Tabela(Nivel::Concessao));
    return e;
}

const EscritorRegistro<PrestacaoContasAnexo25>& EscritorPrestacao()
{
    static const EscritorRegistro<PrestacaoContasAnexo25> e =
        EscritorPrestacao(Tabela(Nivel::Prestacao));
    return e;
}

// The advance's id, its period and textoFundamento are left out of the pairs, so the values a
// listed row carries in them never reach the table through here.
EscritorRegistro<ConcessaoAnexo25> EscritorConcessao(const TabelaAnexo& tabela)
{
    using C = ConcessaoAnexo25;
    return {tabela,
            {E::Texto("NumeroProcesso", &C::numeroProcesso),
             E::Texto("OrgaoBeneficiado", &C::orgaoBeneficiado),
             E::Texto("ObjetoSolicitacao", &C::objetoSolicitacao),
             E::Texto("FundamentoLegal", &C::fundamentoLegal), E::Texto("Nome", &C::nome),
             E::Texto("CPF", &C::cpf), E::Texto("Matricula", &C::matricula),
             E::Texto("Funcao", &C::funcao), E::Data("DataConcessao", &C::dataConcessao),
             E::Texto("NumeroEmpenho", &C::numeroEmpenho),
             E::Valor("ValorSuprimento", &C::valorSuprimento)}};
}

EscritorRegistro<PrestacaoContasAnexo25> EscritorPrestacao(const TabelaAnexo& tabela)
{
    using P = PrestacaoContasAnexo25;
    // idMovimento is the link to the advance, not this table's own key; idPrestacao and the period
    // are left out.
    return {tabela,
            {E::Data("DataEntrega", &P::dataEntrega), E::Inteiro("dataprazo", &P::dataprazo),
             E::Valor("valor", &P::valor), E::Valor("saldoNaoAplicado", &P::saldoNaoAplicado),
             E::Data("dataRecolhimento", &P::dataRecolhimento),
             E::Data("dataPrestacao", &P::dataPrestacao),
             E::Texto("NumeroProcesso", &P::numeroProcesso),
             E::Referencia("idMovimento", &P::idMovimento)}};
}

void InsereConcessao(const Sessao& s, const ConcessaoAnexo25& c)
{
    ExecutaArmazem(QStringLiteral("Erro ao tentar inserir dados da Concessão no Banco de Dados"),
                   [&] { InsereNoPeriodo(s, EscritorConcessao(), c); });
}

void AtualizaConcessao(const Banco& b, qint64 idMovimento, const ConcessaoAnexo25& c)
{
    // The braces name the columns the update skips: a row with a changed numeroProcesso keeps the
    // stored one and has its other columns rewritten.
    ExecutaArmazem(QStringLiteral("Erro ao tentar atualizar dados da Concessão no Banco de Dados"),
                   [&] { EscritorConcessao().atualiza(b, idMovimento, c, {ProcessoConcessao}); });
}

void ExcluiConcessao(const Banco& b, const QString& idMovimento)
{
    ExecutaArmazem(QStringLiteral("Erro ao tentar deletar dados da concessão do Banco de Dados"),
                   [&] {
                       // Converted once, so the check and the delete work on the same id.
                       const QVariant id = ParametroInteiro(idMovimento);
                       // Must come before the delete. RecusaArmazem has to leave by throwing, as
                       // nothing else here keeps exclui from running.
                       if (E::TemLinhas(b, TabelaPrestacao, IdMovimento, id))
                           RecusaArmazem(AvisoPrestacoesConcessao);
                       EscritorConcessao().exclui(b, id);
                   });
}

void InserePrestacaoContas(const Sessao& s, const PrestacaoContasAnexo25& p)
{
    ExecutaArmazem(
        QStringLiteral("Erro ao tentar inserir dados da prestação de contas no Banco de Dados"),
        [&] {
            exigido(p.dataprazo);
            // 0, the struct's default, means no advance was chosen and is refused; 1 is the lowest
            // id accepted.
            if (p.idMovimento < 1) ErroTiposIncompativeis();
            InsereNoPeriodo(s, EscritorPrestacao(), p);
        });
}

void AtualizaPrestacaoContas(const Banco& b, qint64 idPrestacao, const PrestacaoContasAnexo25& p)
{
    ExecutaArmazem(
        QStringLiteral("Erro ao tentar atualizar dados da prestação de contas no Banco de Dados"),
        [&] {
            exigido(p.dataprazo);
            // The link to the advance is among the skipped columns, which is why p.idMovimento is
            // not checked here as it is on insert.
            EscritorPrestacao().atualiza(b, idPrestacao, p, {ProcessoPrestacao, IdMovimento});
        });
}

void ExcluiPrestacaoContas(const Banco& b, const QString& idPrestacao)
{
    ExecutaArmazem(QStringLiteral("Erro ao tentar deletar dados da prestação do Banco de Dados"),
                   [&] { EscritorPrestacao().exclui(b, ParametroInteiro(idPrestacao)); });
}
