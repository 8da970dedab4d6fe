#pragma once

#include "annexes/frames/ChavesDaExecucao.h"
#include "annexes/frames/EscritaRegistro.h"
#include "annexes/frames/ValoresRegistro.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Erro.h"
#include "platform/Moeda.h"
#include "store/CriticasRegistros.h"

#include <QDate>

#include <QString>
#include <QVariant>
#include <optional>

// Annex 28, the vehicle fleet: the store of the four registers (acquisitions,
// leases, cessions and vehicles), the copy of the previous bimester's origins with
// their vehicles, and the record checks of the four kinds of row.
//
// Every routine works on the body database it is handed and takes the row as typed
// values: ids and counts as whole numbers (0 is "none"), dates as DataRegistro (invalid
// is "none"; a date an import kept as a text holds that text), amounts as Moeda
// (absent is "none"). The year of manufacture, the plate
// and the process numbers are texts, as the tables keep them. A failing statement
// throws FalhaArmazem28 with the routine's own text, which the window shows as the
// error box; the caller changes its row array only when nothing was thrown. The
// window shows the hourglass around them.

// A store routine that failed: its own text (the error box's context) and the error
// that stopped it, as the error box names it.
class FalhaArmazem28 : public Erro
{
public:
    FalhaArmazem28(QString contexto, Erro causa)
        : Erro(causa), m_contexto(std::move(contexto)), m_causa(std::move(causa))
    {
    }
    const QString& contexto() const { return m_contexto; }
    const Erro& causa() const { return m_causa; }
    // The box of a next-code read that failed first (ErroProximoCodigo), shown before
    // the routine's own.
    QString contextoLeitura{};
    std::optional<Erro> leitura{};

private:
    QString m_contexto;
    Erro m_causa;
};

// Kinds of origin, as a vehicle's situacao keeps them.
namespace SituacaoVeiculo {
inline constexpr int Aquisicao = 1;
inline constexpr int Locacao = 2;
inline constexpr int Cessao = 3;
} // namespace SituacaoVeiculo

struct AquisicaoAnexo28
{
    qint64 id = 0;
    QString bimReferencia{};
    QString processoOrigem{};
    QString cnpj{};
    QString nomeContratado{};
    DataRegistro dataAquisicao{};
    std::optional<Moeda> valorAquisicao{};
};

struct LocacaoAnexo28
{
    qint64 id = 0;
    QString bimReferencia{};
    QString processoOrigem{};
    QString cnpj{};
    QString nomeLocatario{};
    DataRegistro dataContrato{};
    DataRegistro inicioLocacao{};
    DataRegistro terminoLocacao{};
    std::optional<Moeda> valorLocacao{};
};

struct CessaoAnexo28
{
    qint64 id = 0;
    QString bimReferencia{};
    QString processoOrigem{};
    QString cnpjCedente{};
    QString orgaoCedente{};
    DataRegistro inicioCessao{};
    DataRegistro terminoCessao{};
};

struct VeiculoAnexo28
{
    qint64 id = 0;
    qint64 idOrigem = 0;
    QString bimReferencia{};
    qint64 situacao = 0; // SituacaoVeiculo
    QString processoOrigem{};
    qint64 idEspecie = 0;
    qint64 idTipo = 0;
    qint64 idMarcaModelo = 0;
    QString anoFabricacao{}; // kept as typed: the check judges the text
    QString placa{};
    QString renavam{};
    qint64 idCombustivel = 0;
    std::optional<double> tanque{}; // litres, a measure and no amount
    qint64 idCategoria = 0;
    // As listed, never written: the descriptions of its codes, and the tank as it
    // stands where it was stored as a text that is no number.
    QString especie{};
    QString tipo{};
    QString marcaModelo{};
    QString combustivel{};
    QString categoria{};
    QString textoTanque{};
};

// --- Store ---------------------------------------------------------------------
// Ids come from the caller (ProximoCodigo of the table); the store never makes one,
// and a row without one is refused. An update or delete whose id matches no row
// changes nothing and answers true.

void InsereAquisicao(const Banco& banco, const AquisicaoAnexo28& aquisicao);
// Writes cnpj, nomeContratado, dataAquisicao and valorAquisicao; the period and the
// process number stay as inserted.
void AtualizaAquisicao(const Banco& banco, const AquisicaoAnexo28& aquisicao);
// Refused while a vehicle of any period points at the acquisition: answers the
// notice to show (empty when the row was deleted).
QString ExcluiAquisicao(const Banco& banco, qint64 idAquisicao);

void InsereLocacao(const Banco& banco, const LocacaoAnexo28& locacao);
// Writes cnpj, nomeLocatario, the three dates and valorLocacao.
void AtualizaLocacao(const Banco& banco, const LocacaoAnexo28& locacao);
QString ExcluiLocacao(const Banco& banco, qint64 idLocacao);

void InsereCessao(const Banco& banco, const CessaoAnexo28& cessao);
// Writes CNPJCedente, orgaoCedente, inicioCessao and terminoCessao, like the other
// two kinds write their party's number.
void AtualizaCessao(const Banco& banco, const CessaoAnexo28& cessao);
QString ExcluiCessao(const Banco& banco, qint64 idCessao);

void InsereVeiculo(const Banco& banco, const VeiculoAnexo28& veiculo);
// Writes the vehicle's own columns (species to category); its origin, period,
// situation and process number stay as inserted.
void AtualizaVeiculo(const Banco& banco, const VeiculoAnexo28& veiculo);
void ExcluiVeiculo(const Banco& banco, qint64 idVeiculo);
// Whether an origin of the situation has vehicles: such an origin is not deleted.
bool OrigemTemVeiculos(const Banco& banco, int situacao, const QVariant& idOrigem);

// --- Copy from the previous bimester ---------------------------------------------

// Every column of the vehicles with that origin, period and situation. A failure
// throws FalhaArmazem28.
Consulta LocalizaVeiculosOrigem(const Banco& banco, qint64 idOrigem, const Bimestre& periodo,
                                int situacao);

struct ResultadoCopiaAnexo28
{
    bool ok = true; // false: nothing was written (FalhaArmazem28 thrown)
    int origensCopiadas = 0;
    int veiculosCopiados = 0;
    // Origins of the previous bimester whose process number the open bimester
    // already holds (an earlier copy, or typed again): left out with their vehicles.
    int origensJaExistentes = 0;
};

// Copy the previous bimester's origins of one kind into the open one (`periodo`),
// each under a new id with its vehicles (new ids, pointing at the copy). All or
// nothing: a failure throws FalhaArmazem28. An origin whose process number the open
// bimester already holds for that kind is skipped, so that running the copy again
// adds nothing twice.
ResultadoCopiaAnexo28 ImportaAquisicoesBimestreAnterior(const Banco& banco,
                                                        const Bimestre& periodo);
ResultadoCopiaAnexo28 ImportaLocacoesBimestreAnterior(const Banco& banco, const Bimestre& periodo);
ResultadoCopiaAnexo28 ImportaCessoesBimestreAnterior(const Banco& banco, const Bimestre& periodo);

// --- Record checks ---------------------------------------------------------------
// Each runs every test and answers valido when none failed; otherwise the text is
// "Por favor, Informe corretamente: ", a carriage return and the items. A check that
// meets an error of its own shows the error box and answers not valido, with the
// items gathered until then (without the heading).

FaltasRegistro ValidaVeiculoAnexo28(const VeiculoAnexo28& veiculo, const FalhaCritica& falha);
FaltasRegistro ValidaAquisicaoAnexo28(const Banco& banco, const AquisicaoAnexo28& aquisicao,
                                      const FalhaCritica& falha);
FaltasRegistro ValidaLocacaoAnexo28(const Banco& banco, const LocacaoAnexo28& locacao,
                                    const FalhaCritica& falha);
FaltasRegistro ValidaCessaoAnexo28(const Banco& banco, const CessaoAnexo28& cessao,
                                   const FalhaCritica& falha);

// --- The import's writes ---------------------------------------------------------
// The same rows through the run's rows by key (the run's database and open period):
// the period's row of the key has its other columns rewritten, or the row is added;
// a row's id and period are not read. An origin's dates are as the file gives them:
// a date, or the text the check shows (null when blank), so that nothing typed is
// lost on the way.

// By the origin's process number.
void GravaImportada(ChavesDaExecucao& execucao, const AquisicaoAnexo28& a);
void GravaImportada(ChavesDaExecucao& execucao, const LocacaoAnexo28& l);
void GravaImportada(ChavesDaExecucao& execucao, const CessaoAnexo28& c);
// The period's origin of this kind (SituacaoVeiculo) and process number; 0 when none.
qint64 OrigemImportada(ChavesDaExecucao& execucao, qint64 situacao, const QString& processo);
// By the vehicle's process, origin, kind and plate; its codes, year, Renavam and
// tank rewritten (the descriptions and the id are not read).
void GravaImportado(ChavesDaExecucao& execucao, const VeiculoAnexo28& v);

// The writers of the four tables, which the routines above write through, each over
// the description given: a row written through one whose description and fields
// disagree is refused naming the column.
EscritorRegistro<AquisicaoAnexo28> EscritorAquisicao(const TabelaAnexo& tabela);
EscritorRegistro<LocacaoAnexo28> EscritorLocacao(const TabelaAnexo& tabela);
EscritorRegistro<CessaoAnexo28> EscritorCessao(const TabelaAnexo& tabela);
EscritorRegistro<VeiculoAnexo28> EscritorVeiculo(const TabelaAnexo& tabela);
