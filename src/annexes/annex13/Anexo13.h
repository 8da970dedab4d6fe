#pragma once

#include "annexes/frames/ChavesDaExecucao.h"
#include "annexes/frames/EscritaRegistro.h"
#include "annexes/frames/RegistroLivre.h"
#include "store/CriticasRegistros.h"

#include <QVariant>

// Annex 13: the register of administrative contracts of the whole year and the
// amendments of each contract. Rows are stored one by one (RegistroLivre) under
// the database's counter; contracts of other periods stay changeable, the
// amendments of other periods only deletable.
namespace Anexo13 {

// Grid columns, from 1.
enum class ColContrato {
    Processo = 1,
    Recibo,
    Numero,
    Valor,
    Inicio,
    Termino,
    Assinatura,
    Publicacao,
    Id,
    Bim,
    IdPessoa,
    Pessoa
};
enum class ColAditivo {
    Processo = 1,
    Contrato,
    Termo,
    Objetivo,
    Fundamento,
    Valor,
    Inicio,
    Termino,
    Assinatura,
    Publicacao,
    Id,
    IdContrato,
    Bim
};

// Fields in the order of the description's columns.
DefinicaoRegistro Contratos();
// The amendments; the contract's key is the fixed column RegistroPaiFilhos sets.
DefinicaoRegistro Aditivos();
QString ColunaContrato();

// The check before a stored contract is deleted: the refusal while amendments
// hang on it (shown as it stands, its leading blank kept), or empty.
QString CriticaExclusaoContrato(const Banco& banco, qint64 idContrato, const FalhaCritica& falha);

// A contract row as typed (null: a blank cell); as written, each value in the form
// its column keeps (the window's as its register stores them, the import's as read).
struct Contrato
{
    QVariant processo, recibo, numero, valor, inicio, termino, assinatura, publicacao;
    QVariant idPessoa; // qint64
};
// The check before a contract is written: the first fault, or empty.
QString CriticaContrato(const Banco& banco, const Contrato& c, bool novo,
                        const FalhaCritica& falha);

struct Aditivo
{
    QVariant termo, objetivo, fundamento, valor, inicio, termino, assinatura, publicacao;
};
// The check before an amendment of a contract (0: none chosen) is written.
QString CriticaAditivo(qint64 idContrato, const Aditivo& a, const FalhaCritica& falha);

// "Nome (documento)" of the register's person; empty when the id names none.
QString RotuloPessoa(const Banco& banco, qint64 idPessoa);
// "codigo-Descricao" of the legal basis whose code the text starts with (its
// first two characters); empty when there is none.
QString BaseLegal(const Banco& banco, const QString& texto);
// The code a legal basis is stored by: the first two characters.
QString CodigoBaseLegal(const QString& texto);
// The caption naming the contract whose amendments are shown.
QString RotuloContrato(const QString& processo, const QString& numero);
// A process or receipt number padded with zeros on the left.
QString Completa(const QString& texto, int tamanho);

// The writers of the two tables, over the description given: the window's register
// (Contratos(), Aditivos()) and the import write through the annex's own, and a
// row written through one whose description and fields disagree is refused naming
// the column. An amendment's contract is the register's (or the import's) key.
EscritorRegistro<Contrato> EscritorContratos(const TabelaAnexo& tabela);
EscritorRegistro<Aditivo> EscritorAditivos(const TabelaAnexo& tabela);

// The import's writes, through the run's rows by key (the run's database and
// open period): the period's contract of the row's number and process has its
// other columns rewritten, or the row is added.
void GravaContratoImportado(ChavesDaExecucao& execucao, const Contrato& c);
// The same for an amendment of the contract `idContrato`, by its term number; a
// null contract matches no stored amendment, so the row is added.
void GravaAditivoImportado(ChavesDaExecucao& execucao, const QVariant& idContrato,
                           const Aditivo& a);

} // namespace Anexo13
