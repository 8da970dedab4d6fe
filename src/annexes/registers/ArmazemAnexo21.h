#pragma once

#include "FalhaArmazem.h"
#include "annexes/frames/ChavesDaExecucao.h"
#include "annexes/frames/EscritaRegistro.h"
#include "annexes/frames/ValoresRegistro.h"
#include "platform/Moeda.h"

#include <QDate>
#include <QString>
#include <optional>

struct Sessao;

// Annex 21, voluntary transfers: the store of the agreements, their amendments and
// their execution (tables as annexes/registers/descricao/DescricaoAnexo21.h names them).
//
// Each routine runs one statement on the database it is handed with one typed row
// (Convenio, AditivoConvenio, ExecucaoConvenio); on failure it throws FalhaArmazem
// with the error box of its own text, which the window shows. The inserts take the
// new id (the table's largest plus one) and the session's period themselves; a
// caller that needs the id reads the largest right after. An update or delete whose
// id matches no row changes nothing.
// The window shows the hourglass around them.

// One agreement, typed as the window's grid and the import read it: an invalid
// date is a date not given (stored empty), a date the file gave as no date keeps
// its text. The first source's amount may be empty; the other two are 0 when not
// given.
struct Convenio
{
    QString numeroProcesso{};
    QString cnpjRecebedor{};
    QString nomeRecebedor{};
    QString objeto{};
    QString fonteRecurso01{};
    std::optional<Moeda> valorFonte01{};
    QString fonteRecurso02{};
    std::optional<Moeda> valorFonte02{};
    QString fonteRecurso03{};
    std::optional<Moeda> valorFonte03{};
    DataRegistro inicioVigencia{};
    DataRegistro terminoVigencia{};
    DataRegistro dataAssinatura{};
    DataRegistro dataPublicacao{};
    qint64 idMovimento = 0;
    QString bimReferencia{};
};

void InsereConvenio(const Sessao& sessao, const Convenio& convenio);
// NumeroProcesso and the period stay as inserted.
void AtualizaConvenio(const Banco& banco, qint64 idMovimento, const Convenio& convenio);
// Refused, with the notice naming them, while amendments or executions of any
// period point at the agreement: they would be left without it.
void ExcluiConvenio(const Banco& banco, const QString& idMovimento);

// One amendment. The agreement's id is required (an id under 1 refuses the row);
// an invalid date or a missing amount is stored empty.
struct AditivoConvenio
{
    qint64 idMovimento = 0;
    QString numeroTermo{};
    QString objetivo{};
    std::optional<Moeda> valorAditivo{};
    DataRegistro inicioVigencia{};
    DataRegistro terminoVigencia{};
    DataRegistro dataAssinatura{};
    DataRegistro dataPublicacao{};
    qint64 idAditivo = 0;
    QString bimReferencia{};
};

void InsereAditivoConvenio(const Sessao& sessao, const AditivoConvenio& aditivo);
// NumeroTermo, the period and the agreement stay as inserted.
void AtualizaAditivoConvenio(const Banco& banco, qint64 idAditivo, const AditivoConvenio& aditivo);
void ExcluiAditivoConvenio(const Banco& banco, const QString& idAditivo);

// One execution of an agreement: the transfer and the financial income are stored
// as 0 when not given, the executed amount may be missing; invalid dates are stored
// empty.
struct ExecucaoConvenio
{
    qint64 idMovimento = 0;
    QString codigoContaEspecifica{};
    DataRegistro dataEntregaRecurso{};
    std::optional<Moeda> valoRepasse{};
    std::optional<Moeda> recApliFinanceira{};
    std::optional<Moeda> valorExecutado{};
    DataRegistro dataRecSaldo{};
    DataRegistro dataPrestContas{};
    qint64 idExecucao = 0;
    QString bimReferencia{};
};

void InsereExecucaoConvenio(const Sessao& sessao, const ExecucaoConvenio& execucao);
// The period and the agreement stay as inserted.
void AtualizaExecucaoConvenio(const Banco& banco, qint64 idExecucao,
                              const ExecucaoConvenio& execucao);
void ExcluiExecucaoConvenio(const Banco& banco, const QString& idExecucao);

// The notice of a refused agreement delete.
inline const QString AvisoAditivosConvenio =
    QStringLiteral("*Existem Aditivos referentes ao registro.") + QChar(13);
inline const QString AvisoExecucoesConvenio =
    QStringLiteral("*Existem Execuções referentes ao registro.") + QChar(13);

// --- The import's writes ---------------------------------------------------------
// The same rows through the run's rows by key (the run's database and open period):
// the period's row of the level's key (an agreement's process, an amendment's term,
// an execution's account) has its other columns rewritten, or the row is added (a
// new agreement under the database's own id: the file's may already stand for an
// agreement of another period). A child's agreement 0 is none (stored null).

void GravaImportado(ChavesDaExecucao& execucao, const Convenio& c);
void GravaImportado(ChavesDaExecucao& execucao, const AditivoConvenio& a);
void GravaImportado(ChavesDaExecucao& execucao, const ExecucaoConvenio& e);
// The agreement of the process number, of any period (one the run wrote too); 0
// when there is none.
qint64 ConvenioDoProcesso(ChavesDaExecucao& execucao, const QString& numeroProcesso);

// The writers of the three tables, each over the description given (the annex's own
// by default): a row written through one whose description and fields disagree is
// refused naming the column.
EscritorRegistro<Convenio> EscritorConvenio(const TabelaAnexo& tabela);
EscritorRegistro<AditivoConvenio> EscritorAditivo(const TabelaAnexo& tabela);
EscritorRegistro<ExecucaoConvenio> EscritorExecucao(const TabelaAnexo& tabela);
