#pragma once

#include "ArmazemAnexo21.h"
#include "annexes/frames/RegistroLivre.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "store/CriticasRegistros.h"

#include <QList>
#include <QString>

struct Sessao;

// Annex 21 as its window shows it: the transfers of the bimester (and of the
// earlier ones), and the amendments and executions of one transfer entered in the
// bimester, as the store's typed rows (ArmazemAnexo21.h) with their ids and
// periods; the checks of a row before it is written and the writes through the
// store, which throw its FalhaArmazem for the window to show.
namespace Anexo21 {

// The grids' columns; the window binds each to its field of the row.
enum class ColT {
    Bim = 1,
    Id,
    Processo,
    Cnpj,
    Nome,
    Objeto,
    Fonte1,
    Valor1,
    Fonte2,
    Valor2,
    Fonte3,
    Valor3,
    Total,
    Inicio,
    Termino,
    Assinatura,
    Publicacao
};
enum class ColA { Bim = 1, Id, Termo, Objetivo, Valor, Inicio, Termino, Assinatura, Publicacao };
enum class ColE {
    Bim = 1,
    Id,
    Conta,
    DataEntrega,
    Repasse,
    Receita,
    Executado,
    Saldo,
    DataRecolhimento,
    DataPrestacao
};

inline const QString MsgOutroBimestre =
    QStringLiteral("Transferência Não Pode Ser Modificada,Pertence a Outro Bimestre");
inline const QString MsgSemTransferenciaAditivo = QStringLiteral(
    "Selecione uma Transferência ou Salve os dados da Transferência que estava sendo digitada.");
inline const QString MsgSemTransferenciaExecucao =
    QStringLiteral("Selecione Uma Transferência,Ou Salve os dados que estavam sendo digitados");
inline const QString MsgCnpj = QStringLiteral("CNPJ Inválido");

// A CNPJ as the store keeps it (14 digits) and as the grid shows it.
QString CnpjSemPontos(const QString& cnpj);
QString CnpjComPontos(const QString& cnpj);

QList<Convenio> Convenios(const Banco& b, const Bimestre& bimestre, bool anteriores);
// The sum of the three sources' amounts, a missing one as zero.
Moeda Total(const Convenio& c);
QString CriticaConvenio(const Banco& b, const Convenio& c, const FalhaCritica& falha);
// Answers the new transfer's id.
qint64 InsereConvenio(const Sessao& s, const Convenio& c);
void AtualizaConvenio(const Banco& b, const Convenio& c);
void ExcluiConvenio(const Banco& b, qint64 id);
// What hangs on a transfer, as the notice of a refused delete; empty: nothing.
QString Pendencias(const Banco& b, qint64 id);

// The rows of the transfer chosen; a new one is checked and written under it.
QList<AditivoConvenio> Aditivos(const Banco& b, const Bimestre& bimestre, qint64 idMovimento);
QString CriticaAditivo(AditivoConvenio a, qint64 idMovimento, const FalhaCritica& falha);
qint64 InsereAditivo(const Sessao& s, AditivoConvenio a, qint64 idMovimento);
void AtualizaAditivo(const Banco& b, const AditivoConvenio& a);
void ExcluiAditivo(const Banco& b, qint64 id);

QList<ExecucaoConvenio> Execucoes(const Banco& b, const Bimestre& bimestre, qint64 idMovimento);
// Transfer plus investment revenue, less the amount spent.
Moeda Saldo(const ExecucaoConvenio& e);
QString CriticaExecucao(ExecucaoConvenio e, qint64 idMovimento, const FalhaCritica& falha);
qint64 InsereExecucao(const Sessao& s, ExecucaoConvenio e, qint64 idMovimento);
void AtualizaExecucao(const Banco& b, const ExecucaoConvenio& e);
void ExcluiExecucao(const Banco& b, qint64 id);

} // namespace Anexo21
