/*
 * Writes the agreements of Annex 21 and their two kinds of child rows, additives and executions.
 * Each kind has one writer, a table paired with a list that ties column names to struct fields,
 * and inserts, updates, deletions and imports go through it, so a column is described in one
 * place. The window's writes run inside ExecutaArmazem with the message of the operation, while
 * the import's writes work on the keys of the current run. Children point to their agreement by
 * idMovimento, which must exist before they are inserted and keeps the agreement from being
 * deleted while they remain.
 */
#include "ArmazemAnexo21.h"

#include "FalhaArmazem.h"
#include "annexes/registers/descricao/DescricaoAnexo21.h"
#include "platform/Erro.h"
#include "shell/Sessao.h"
#include "store/ValoresBanco.h"

namespace {

using Descricao21::Nivel;
using Descricao21::Tabela;
namespace E = EscritaRegistro;

const QString& TabelaConvenio = Descricao21::TabelaConvenio();
const QString& TabelaAditivo = Descricao21::TabelaAditivo();
const QString& TabelaExecucao = Descricao21::TabelaExecucao();
// The agreement's key column, whose name is also used to search the two child tables and to list
// their link among the kept columns; the three tables must therefore call it the same.
const QString& IdMovimento = Tabela(Nivel::Convenio).campo();

// Built on the first call and shared from then on, so the column list is not put together for each
// write. The two functions below work the same way.
const EscritorRegistro<Convenio>& convenios()
{
    static const EscritorRegistro<Convenio> e = EscritorConvenio(Tabela(Nivel::Convenio));
    return e;
}

const EscritorRegistro<AditivoConvenio>& aditivos()
{
    static const EscritorRegistro<AditivoConvenio> e = EscritorAditivo(Tabela(Nivel::Aditivo));
    return e;
}

const EscritorRegistro<ExecucaoConvenio>& execucoes()
{
    static const EscritorRegistro<ExecucaoConvenio> e = EscritorExecucao(Tabela(Nivel::Execucao));
    return e;
}

// A child row needs the agreement it belongs to.
void movimentoExigido(qint64 idMovimento)
{
    // Ids start at 1, so 0, which ConvenioDoProcesso answers for an unknown process, is refused.
    // Inserts call this before writing the row.
    if (idMovimento < 1) ErroTiposIncompativeis();
}

// mantidas goes to the writer as the columns to keep; each caller picks them, as the sets differ
// by table.
template <typename T>
void atualiza(const Banco& banco, const QString& textoErro, const EscritorRegistro<T>& escritor,
              qint64 id, const T& linha, const QStringList& mantidas)
{
    ExecutaArmazem(textoErro, [&] { escritor.atualiza(banco, id, linha, mantidas); });
}

template <typename T>
void exclui(const Banco& banco, const QString& textoErro, const EscritorRegistro<T>& escritor,
            const QString& id)
{
    // The id arrives as text and is converted inside the lambda, so a failed conversion falls
    // under the same error message as a failed deletion.
    ExecutaArmazem(textoErro, [&] { escritor.exclui(banco, ParametroInteiro(id)); });
}

} // namespace

// Takes the table as a parameter, so the same column list can serve another table of this shape.
// Column names are plain strings that the compiler does not check against the database: renaming
// one means changing it here too. The first source's amount uses Valor, while the second and third
// use ValorOuZero.
EscritorRegistro<Convenio> EscritorConvenio(const TabelaAnexo& tabela)
{
    using C = Convenio;
    return {
        tabela,
        {E::Texto("NumeroProcesso", &C::numeroProcesso),
         E::Texto("CNPJRecebedor", &C::cnpjRecebedor), E::Texto("NomeRecebedor", &C::nomeRecebedor),
         E::Texto("Objeto", &C::objeto), E::Texto("FonteRecurso01", &C::fonteRecurso01),
         E::Valor("ValorFonte01", &C::valorFonte01), E::Texto("FonteRecurso02", &C::fonteRecurso02),
         E::ValorOuZero("ValorFonte02", &C::valorFonte02),
         E::Texto("FonteRecurso03", &C::fonteRecurso03),
         E::ValorOuZero("ValorFonte03", &C::valorFonte03),
         E::Data("InicioVigencia", &C::inicioVigencia),
         E::Data("TerminoVigencia", &C::terminoVigencia),
         E::Data("DataAssinatura", &C::dataAssinatura),
         E::Data("DataPublicacao", &C::dataPublicacao)}};
}

// The link to the agreement is written as a Referencia and comes last, apart from the data
// columns. Without it in the list an inserted additive would carry no agreement.
EscritorRegistro<AditivoConvenio> EscritorAditivo(const TabelaAnexo& tabela)
{
    using A = AditivoConvenio;
    return {tabela,
            {E::Texto("NumeroTermo", &A::numeroTermo), E::Texto("Objetivo", &A::objetivo),
             E::Valor("ValorAditivo", &A::valorAditivo),
             E::Data("InicioVigencia", &A::inicioVigencia),
             E::Data("TerminoVigencia", &A::terminoVigencia),
             E::Data("DataAssinatura", &A::dataAssinatura),
             E::Data("DataPublicacao", &A::dataPublicacao),
             E::Referencia("idMovimento", &A::idMovimento)}};
}

// Transfer and financial income go through ValorOuZero, the executed amount through Valor. The
// column name ValoRepasse is spelled this way on purpose of matching its field, so do not correct
// one alone.
EscritorRegistro<ExecucaoConvenio> EscritorExecucao(const TabelaAnexo& tabela)
{
    using X = ExecucaoConvenio;
    return {tabela,
            {E::Texto("CodigoContaEspecifica", &X::codigoContaEspecifica),
             E::Data("DataEntregaRecurso", &X::dataEntregaRecurso),
             E::ValorOuZero("ValoRepasse", &X::valoRepasse),
             E::ValorOuZero("RecApliFinanceira", &X::recApliFinanceira),
             E::Valor("ValorExecutado", &X::valorExecutado),
             E::Data("DataRecSaldo", &X::dataRecSaldo),
             E::Data("DataPrestContas", &X::dataPrestContas),
             E::Referencia("idMovimento", &X::idMovimento)}};
}

// The session is passed on because the agreement's column list holds no period of its own.
void InsereConvenio(const Sessao& s, const Convenio& c)
{
    ExecutaArmazem(QStringLiteral("Erro Ao Tentar Inserir Dados da Formalização no Banco de Dados"),
                   [&] { InsereNoPeriodo(s, convenios(), c); });
}

void AtualizaConvenio(const Banco& b, qint64 idMovimento, const Convenio& c)
{
    // Column 0 is the process number, the one ConvenioDoProcesso searches by; it is listed as
    // kept, so an edit does not carry a new number into the table.
    atualiza(b, QStringLiteral("Erro Ao Tentar Atualizar Dados da Formalização no Banco de Dados"),
             convenios(), idMovimento, c, {Tabela(Nivel::Convenio).coluna(0)});
}

void ExcluiConvenio(const Banco& b, const QString& idMovimento)
{
    ExecutaArmazem(QStringLiteral("Erro ao tentar deletar dados da formalização do Banco de Dados"),
                   [&] {
                       // Both child tables are searched before refusing, so an agreement with
                       // additives and executions gets both notices in one answer. Children are
                       // not deleted along with it: they have to be removed first.
                       const QVariant id = ParametroInteiro(idMovimento);
                       QString aviso;
                       if (E::TemLinhas(b, TabelaAditivo, IdMovimento, id))
                           aviso += AvisoAditivosConvenio;
                       if (E::TemLinhas(b, TabelaExecucao, IdMovimento, id))
                           aviso += AvisoExecucoesConvenio;
                       if (!aviso.isEmpty()) RecusaArmazem(aviso);
                       convenios().exclui(b, id);
                   });
}

void InsereAditivoConvenio(const Sessao& s, const AditivoConvenio& a)
{
    ExecutaArmazem(QStringLiteral("Erro ao tentar inserir dados do aditvo no Banco de Dados"), [&] {
        movimentoExigido(a.idMovimento);
        InsereNoPeriodo(s, aditivos(), a);
    });
}

void AtualizaAditivoConvenio(const Banco& b, qint64 idAditivo, const AditivoConvenio& a)
{
    // Keeps the additive's first column and its link, so an edit does not move it to another
    // agreement.
    atualiza(b, QStringLiteral("Erro ao tentar atualizar dados do aditvo no Banco de Dados"),
             aditivos(), idAditivo, a, {Tabela(Nivel::Aditivo).coluna(0), IdMovimento});
}

void ExcluiAditivoConvenio(const Banco& b, const QString& idAditivo)
{
    // Nothing is looked up first, unlike the deletion of an agreement.
    exclui(b, QStringLiteral("Erro ao tentar deletar dados do aditivo do Banco de Dados"),
           aditivos(), idAditivo);
}

void InsereExecucaoConvenio(const Sessao& s, const ExecucaoConvenio& e)
{
    ExecutaArmazem(QStringLiteral("Erro ao tentar inserir dados da execução do Banco de Dados"),
                   [&] {
                       // Stands inside the lambda, so a missing agreement is reported under this
                       // operation's message.
                       movimentoExigido(e.idMovimento);
                       InsereNoPeriodo(s, execucoes(), e);
                   });
}

void AtualizaExecucaoConvenio(const Banco& b, qint64 idExecucao, const ExecucaoConvenio& e)
{
    // Keeps the link alone: unlike the other two updates, the table's first column is not in the
    // list.
    atualiza(b, QStringLiteral("Erro ao tentar atualizar dados da execução do Banco de Dados"),
             execucoes(), idExecucao, e, {IdMovimento});
}

void ExcluiExecucaoConvenio(const Banco& b, const QString& idExecucao)
{
    exclui(b, QStringLiteral("Erro ao tentar deletar dados da execução do Banco de Dados"),
           execucoes(), idExecucao);
}

// --- The import's writes ---------------------------------------------------------

void GravaImportado(ChavesDaExecucao& execucao, const Convenio& c)
{
    // The first column is handed over as the key of the imported row. The overload is chosen by
    // the row's type, and the three differ just in writer and table.
    convenios().grava(execucao, {Tabela(Nivel::Convenio).coluna(0)}, c);
}

void GravaImportado(ChavesDaExecucao& execucao, const AditivoConvenio& a)
{
    aditivos().grava(execucao, {Tabela(Nivel::Aditivo).coluna(0)}, a);
}

// Does not test idMovimento as InsereExecucaoConvenio does, so the importer has to fill it
// beforehand.
void GravaImportado(ChavesDaExecucao& execucao, const ExecucaoConvenio& e)
{
    execucoes().grava(execucao, {Tabela(Nivel::Execucao).coluna(0)}, e);
}

// Gives the importer the idMovimento for child rows, found by process number through the run's
// keys. An unknown process gives 0, so agreements have to be stored before the additives and
// executions that refer to them.
qint64 ConvenioDoProcesso(ChavesDaExecucao& execucao, const QString& numeroProcesso)
{
    const TabelaAnexo& t = Tabela(Nivel::Convenio);
    return execucao.acha(t.nome, QString(), {{t.coluna(0), numeroProcesso}}).value_or(0);
}
