#include "ArmazemAnexo21.h"

#include "FalhaArmazem.h"
#include "annexes/frames/ImportaGenericoComum.h"
#include "annexes/registers/descricao/DescricaoAnexo21.h"
#include "platform/Erro.h"
#include "shell/Auxiliares.h"
#include "shell/Sessao.h"
#include "store/ValoresBanco.h"

#include <array>

namespace {

using Descricao21::Nivel;
using Descricao21::Tabela;

const QString& TabelaConvenio = Descricao21::TabelaConvenio();
const QString& TabelaAditivo = Descricao21::TabelaAditivo();
const QString& TabelaExecucao = Descricao21::TabelaExecucao();
const QString& IdMovimento = Tabela(Nivel::Convenio).campo();

// An agreement's columns after its process: what an update writes.
const QStringList& colunasConvenio()
{
    static const QStringList c = Tabela(Nivel::Convenio).nomes(1);
    return c;
}

// An amendment's columns after its term number.
const QStringList& colunasAditivo()
{
    static const QStringList c = Tabela(Nivel::Aditivo).nomes(1);
    return c;
}

// An execution's columns.
const QStringList& colunasExecucao()
{
    static const QStringList c = Tabela(Nivel::Execucao).nomes();
    return c;
}

QVariantList valoresConvenio(const Convenio& c)
{
    return {ParametroTexto(c.cnpjRecebedor),
            ParametroTexto(c.nomeRecebedor),
            ParametroTexto(c.objeto),
            ParametroTexto(c.fonteRecurso01),
            ParametroValor(c.valorFonte01),
            ParametroTexto(c.fonteRecurso02),
            QVariant::fromValue(c.valorFonte02.value_or(Moeda())),
            ParametroTexto(c.fonteRecurso03),
            QVariant::fromValue(c.valorFonte03.value_or(Moeda())),
            ParametroData(c.inicioVigencia.data()),
            ParametroData(c.terminoVigencia.data()),
            ParametroData(c.dataAssinatura.data()),
            ParametroData(c.dataPublicacao.data())};
}

QVariantList valoresAditivo(const AditivoConvenio& a)
{
    return {ParametroTexto(a.objetivo),
            ParametroValor(a.valorAditivo),
            ParametroData(a.inicioVigencia.data()),
            ParametroData(a.terminoVigencia.data()),
            ParametroData(a.dataAssinatura.data()),
            ParametroData(a.dataPublicacao.data())};
}

QVariantList valoresExecucao(const ExecucaoConvenio& e)
{
    return {ParametroTexto(e.codigoContaEspecifica),
            ParametroData(e.dataEntregaRecurso.data()),
            QVariant::fromValue(e.valoRepasse.value_or(Moeda())),
            QVariant::fromValue(e.recApliFinanceira.value_or(Moeda())),
            ParametroValor(e.valorExecutado),
            ParametroData(e.dataRecSaldo.data()),
            ParametroData(e.dataPrestContas.data())};
}

// A child row needs the agreement it belongs to.
QVariant movimentoExigido(qint64 idMovimento)
{
    if (idMovimento < 1) ErroTiposIncompativeis();
    return idMovimento;
}

bool temLinhas(const Banco& banco, const QString& tabela, const QVariant& idMovimento)
{
    return !banco
                .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                             .arg(Identificador(tabela), IdMovimento),
                         {idMovimento})
                .isNull();
}

// A new row of the open period: the table's next id under `chave`, BimReferencia, then
// `colunas` with what `valores` gives. The values are asked for after the id.
template <typename F>
void insereNoPeriodo(const Sessao& sessao, const QString& tabela, const QString& chave,
                     const QStringList& colunas, F&& valores)
{
    QVariantList todos{ProximoCodigoArmazem(sessao.banco, tabela, chave), sessao.chavePeriodo()};
    todos << valores();
    sessao.banco.executa(
        SqlInsercao(tabela, QStringList{chave, Tabela(Nivel::Convenio).periodo} + colunas), todos);
}

// Writes what `valores` gives over `colunas` of the row whose `chave` is `id`.
template <typename F>
void atualiza(const Banco& banco, const QString& textoErro, const QString& tabela,
              const QStringList& colunas, const QString& chave, qint64 id, F&& valores)
{
    ExecutaArmazem(textoErro, [&] {
        QVariantList v = valores();
        v << id;
        banco.executa(SqlAtualizacao(tabela, colunas, chave), v);
    });
}

void apaga(const Banco& banco, const QString& tabela, const QString& chave, const QVariant& id)
{
    banco.executa(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                      .arg(Identificador(tabela), Identificador(chave)),
                  {id});
}

void exclui(const Banco& banco, const QString& textoErro, const QString& tabela,
            const QString& chave, const QString& id)
{
    ExecutaArmazem(textoErro, [&] { apaga(banco, tabela, chave, ParametroInteiro(id)); });
}

} // namespace

void InsereConvenio(const Sessao& s, const Convenio& c)
{
    ExecutaArmazem(
        QStringLiteral("Erro Ao Tentar Inserir Dados da Formalização no Banco de Dados"), [&] {
            insereNoPeriodo(s, TabelaConvenio, IdMovimento,
                            Tabela(Nivel::Convenio).nomes(0, 1) + colunasConvenio(), [&] {
                                return QVariantList{ParametroTexto(c.numeroProcesso)} +
                                       valoresConvenio(c);
                            });
        });
}

void AtualizaConvenio(const Banco& b, qint64 idMovimento, const Convenio& c)
{
    atualiza(b, QStringLiteral("Erro Ao Tentar Atualizar Dados da Formalização no Banco de Dados"),
             TabelaConvenio, colunasConvenio(), IdMovimento, idMovimento,
             [&] { return valoresConvenio(c); });
}

void ExcluiConvenio(const Banco& b, const QString& idMovimento)
{
    ExecutaArmazem(QStringLiteral("Erro ao tentar deletar dados da formalização do Banco de Dados"),
                   [&] {
                       const QVariant id = ParametroInteiro(idMovimento);
                       QString aviso;
                       if (temLinhas(b, TabelaAditivo, id)) aviso += AvisoAditivosConvenio;
                       if (temLinhas(b, TabelaExecucao, id)) aviso += AvisoExecucoesConvenio;
                       if (!aviso.isEmpty()) RecusaArmazem(aviso);
                       apaga(b, TabelaConvenio, IdMovimento, id);
                   });
}

void InsereAditivoConvenio(const Sessao& s, const AditivoConvenio& a)
{
    ExecutaArmazem(QStringLiteral("Erro ao tentar inserir dados do aditvo no Banco de Dados"), [&] {
        const QVariant movimento = movimentoExigido(a.idMovimento);
        insereNoPeriodo(
            s, TabelaAditivo, Tabela(Nivel::Aditivo).campo(),
            Tabela(Nivel::Aditivo).nomes(0, 1) + colunasAditivo() + QStringList{IdMovimento}, [&] {
                QVariantList v{ParametroTexto(a.numeroTermo)};
                v << valoresAditivo(a) << movimento;
                return v;
            });
    });
}

void AtualizaAditivoConvenio(const Banco& b, qint64 idAditivo, const AditivoConvenio& a)
{
    atualiza(b, QStringLiteral("Erro ao tentar atualizar dados do aditvo no Banco de Dados"),
             TabelaAditivo, colunasAditivo(), Tabela(Nivel::Aditivo).campo(), idAditivo,
             [&] { return valoresAditivo(a); });
}

void ExcluiAditivoConvenio(const Banco& b, const QString& idAditivo)
{
    exclui(b, QStringLiteral("Erro ao tentar deletar dados do aditivo do Banco de Dados"),
           TabelaAditivo, Tabela(Nivel::Aditivo).campo(), idAditivo);
}

void InsereExecucaoConvenio(const Sessao& s, const ExecucaoConvenio& e)
{
    ExecutaArmazem(QStringLiteral("Erro ao tentar inserir dados da execução do Banco de Dados"),
                   [&] {
                       const QVariant movimento = movimentoExigido(e.idMovimento);
                       insereNoPeriodo(s, TabelaExecucao, Tabela(Nivel::Execucao).campo(),
                                       colunasExecucao() + QStringList{IdMovimento}, [&] {
                                           QVariantList v = valoresExecucao(e);
                                           v << movimento;
                                           return v;
                                       });
                   });
}

void AtualizaExecucaoConvenio(const Banco& b, qint64 idExecucao, const ExecucaoConvenio& e)
{
    atualiza(b, QStringLiteral("Erro ao tentar atualizar dados da execução do Banco de Dados"),
             TabelaExecucao, colunasExecucao(), Tabela(Nivel::Execucao).campo(), idExecucao,
             [&] { return valoresExecucao(e); });
}

void ExcluiExecucaoConvenio(const Banco& b, const QString& idExecucao)
{
    exclui(b, QStringLiteral("Erro ao tentar deletar dados da execução do Banco de Dados"),
           TabelaExecucao, Tabela(Nivel::Execucao).campo(), idExecucao);
}

// --- The import's writes ---------------------------------------------------------

namespace {

// The columns after a level's key, in the description's order; a child's agreement
// last. With the level's period column.
struct ColunasImportadas21
{
    QStringList depois;
    QString periodo;
};

const ColunasImportadas21& Importadas(Nivel n)
{
    static const auto feitas = [] {
        std::array<ColunasImportadas21, 3> r;
        for (const Nivel k : {Nivel::Convenio, Nivel::Aditivo, Nivel::Execucao}) {
            ColunasImportadas21& c = r[size_t(k)];
            c.depois = Tabela(k).nomes(1);
            if (k != Nivel::Convenio) c.depois << Tabela(k).chaves.at(1);
            c.periodo = PeriodoDe(Tabela(k).nome);
        }
        return r;
    }();
    return feitas[size_t(n)];
}

void GravaNivelImportado(ChavesDaExecucao& execucao, Nivel n, const QString& chave,
                         const QVariantList& valores)
{
    const TabelaAnexo& t = Tabela(n);
    const ColunasImportadas21& c = Importadas(n);
    Colunas colunas;
    colunas.reserve(c.depois.size());
    for (qsizetype i = 0; i < c.depois.size(); ++i)
        colunas.append({c.depois.at(i), valores.value(i)});
    execucao.grava(t.nome, c.periodo, {{t.coluna(0), chave}}, colunas);
}

// An amount as the tables keep it.
QVariant Guardado(const Moeda& m)
{
    return m.bruto();
}

} // namespace

void GravaImportado(ChavesDaExecucao& execucao, const ConvenioImportado& c)
{
    GravaNivelImportado(execucao, Nivel::Convenio, c.numeroProcesso,
                        {c.cnpjRecebedor, c.nomeRecebedor, c.objeto, c.fonteRecurso01,
                         Guardado(c.valorFonte01), c.fonteRecurso02, Guardado(c.valorFonte02),
                         c.fonteRecurso03, Guardado(c.valorFonte03), c.inicioVigencia,
                         c.terminoVigencia, c.dataAssinatura, c.dataPublicacao});
}

void GravaImportado(ChavesDaExecucao& execucao, const AditivoConvenioImportado& a)
{
    GravaNivelImportado(execucao, Nivel::Aditivo, a.numeroTermo,
                        {a.objetivo, Guardado(a.valorAditivo), a.inicioVigencia, a.terminoVigencia,
                         a.dataAssinatura, a.dataPublicacao, a.idMovimento});
}

void GravaImportada(ChavesDaExecucao& execucao, const ExecucaoConvenioImportada& e)
{
    GravaNivelImportado(execucao, Nivel::Execucao, e.codigoContaEspecifica,
                        {e.dataEntregaRecurso, Guardado(e.valoRepasse),
                         Guardado(e.recApliFinanceira), Guardado(e.valorExecutado), e.dataRecSaldo,
                         e.dataPrestContas, e.idMovimento});
}

QVariant ConvenioDoProcesso(ChavesDaExecucao& execucao, const QString& numeroProcesso)
{
    const TabelaAnexo& t = Tabela(Nivel::Convenio);
    const std::optional<qint64> id =
        execucao.acha(t.nome, QString(), {{t.coluna(0), numeroProcesso}});
    return id ? QVariant(*id) : QVariant();
}
