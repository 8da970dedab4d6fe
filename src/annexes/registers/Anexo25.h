#pragma once

#include "ArmazemAnexo25.h"
#include "annexes/frames/RegistroLivre.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "store/CriticasRegistros.h"

#include <QDate>
#include <QList>
#include <QString>

// Annex 25 as its window shows it: the advances of the bimester (and of the
// earlier ones) and the accountings of one advance, as the store's typed rows
// (ArmazemAnexo25.h) with their ids and periods; the checks of a row before it is
// written and the writes through the store of Annex 25.
namespace Anexo25 {

// The grids' columns; the window binds each to its field of the row.
enum class ColC {
    Id = 1,
    Processo,
    Bim,
    Unidade,
    Objeto,
    Fundamento,
    Nome,
    Cpf,
    Matricula,
    Funcao,
    Data,
    Empenho,
    Valor
};
enum class ColP {
    Id = 1,
    IdMovimento,
    Bim,
    DataEntrega,
    Prazo,
    DataLimite,
    Valor,
    Saldo,
    DataRecolhimento,
    DataPrestacao
};

inline const QString MsgOutroBimestre =
    QStringLiteral("Concessão Não Pode Ser Modificada,Pertence a Outro Bimestre");
inline const QString MsgSemProcesso =
    QStringLiteral("É necessário selecionar um processo de aditamento");
inline const QString MsgSelecioneConcessao =
    QStringLiteral("Selecione uma Concessão, Ou salve os dados que estava sendo digitados.");
inline const QString MsgCpf = QStringLiteral("Informe o CPF Correto.");

// A CPF as typed or shown punctuated, as the store keeps it.
QString CpfSemPontos(const QString& cpf);
// The advances of the bimester, or of it and every earlier one; an advance whose
// legal basis is unknown is not listed. The CPF comes as stored (the grid punctuates it).
QList<ConcessaoAnexo25> Concessoes(const Banco& b, const Bimestre& bimestre, bool anteriores);
// The refusal of an advance's row (the record check's notice, or the unknown
// legal basis and commitment); empty when it may be written.
QString CriticaConcessao(const Banco& b, const QString& codigoOrgao, const ConcessaoAnexo25& c,
                         const FalhaCritica& falha);
// Writes through the store; answers the new advance's id. Throws the store's
// FalhaArmazem.
qint64 InsereConcessao(const Sessao& s, const ConcessaoAnexo25& c);
void AtualizaConcessao(const Banco& b, const ConcessaoAnexo25& c);
void ExcluiConcessao(const Banco& b, qint64 id);

// The accountings of an advance, of every bimester.
QList<PrestacaoContasAnexo25> Prestacoes(const Banco& b, qint64 idMovimento);
qint64 QuantidadePrestacoes(const Banco& b, qint64 idMovimento);
// The application limit: the delivery plus the term in days; invalid when either
// is missing or the term is negative.
QDate DataLimite(const PrestacaoContasAnexo25& p);
QString CriticaPrestacao(const PrestacaoContasAnexo25& p, const QString& processo,
                         const FalhaCritica& falha);
// A new accounting of the advance chosen, which takes its id and process number.
qint64 InserePrestacao(const Sessao& s, PrestacaoContasAnexo25& p, qint64 idMovimento,
                       const QString& processo);
void AtualizaPrestacao(const Banco& b, const PrestacaoContasAnexo25& p);
void ExcluiPrestacao(const Banco& b, qint64 id);

} // namespace Anexo25
