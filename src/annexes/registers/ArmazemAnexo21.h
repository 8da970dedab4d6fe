#pragma once

#include "FalhaArmazem.h"
#include "annexes/frames/ChavesDaExecucao.h"
#include "annexes/frames/ValoresRegistro.h"
#include "platform/Moeda.h"

#include <QDate>
#include <QString>
#include <QVariant>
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

// One agreement, typed as the window's grid reads it: an invalid date is a date
// not given (stored empty). The first source's amount may be empty; the other two
// are 0 when not given.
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
// Through the run's rows by key (the run's database and open period): the period's
// row of the level's key has its other columns rewritten, or the row is added (a
// new agreement under the database's own id: the file's may already stand for an
// agreement of another period). Dates are as the file gives them: the database's
// form of a date, or the text that reads as none (null when blank).

struct ConvenioImportado
{
    QString numeroProcesso{}, cnpjRecebedor{}, nomeRecebedor{}, objeto{};
    QString fonteRecurso01{};
    Moeda valorFonte01{};
    QString fonteRecurso02{};
    Moeda valorFonte02{};
    QString fonteRecurso03{};
    Moeda valorFonte03{};
    QVariant inicioVigencia{}, terminoVigencia{}, dataAssinatura{}, dataPublicacao{};
};

// Of the agreement `idMovimento` (null: none), by its term number.
struct AditivoConvenioImportado
{
    QString numeroTermo{}, objetivo{};
    Moeda valorAditivo{};
    QVariant inicioVigencia{}, terminoVigencia{}, dataAssinatura{}, dataPublicacao{};
    QVariant idMovimento{};
};

// Of the agreement `idMovimento` (null: none), by its account.
struct ExecucaoConvenioImportada
{
    QString codigoContaEspecifica{};
    QVariant dataEntregaRecurso{};
    Moeda valoRepasse{}, recApliFinanceira{}, valorExecutado{};
    QVariant dataRecSaldo{}, dataPrestContas{};
    QVariant idMovimento{};
};

void GravaImportado(ChavesDaExecucao& execucao, const ConvenioImportado& c);
void GravaImportado(ChavesDaExecucao& execucao, const AditivoConvenioImportado& a);
void GravaImportada(ChavesDaExecucao& execucao, const ExecucaoConvenioImportada& e);
// The agreement of the process number, of any period (one the run wrote too); null
// when there is none.
QVariant ConvenioDoProcesso(ChavesDaExecucao& execucao, const QString& numeroProcesso);
