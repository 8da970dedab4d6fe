#pragma once

#include "ArmazemAnexo28.h"
#include "annexes/annex28/descricao/DescricaoAnexo28.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "shell/Auxiliares.h"
#include "shell/Sessao.h"

#include <QList>
#include <QString>
#include <optional>

// Annex 28 as its window shows it: the open bimester's acquisitions, leases and
// cessions (the origins) and the vehicles of one origin, as the store's typed rows
// (ArmazemAnexo28.h); the checks of a row before it is written, and the writes
// through the Annex 28 store, which throw FalhaArmazem28 for the window to show. The
// five code lists a vehicle's codes are picked from.
namespace Anexo28 {

// The grids' columns; the window binds each to its field of the row. Every origin
// grid starts with ColOrigem.
enum class ColOrigem { Id = 1, Bim, Processo, Cnpj, Nome };
enum class ColAquisicao { Id = 1, Bim, Processo, Cnpj, Nome, Data, Valor };
enum class ColLocacao { Id = 1, Bim, Processo, Cnpj, Nome, Contrato, Inicio, Termino, Valor };
enum class ColCessao { Id = 1, Bim, Processo, Cnpj, Nome, Inicio, Termino };
enum class ColVeiculo {
    Id = 1,
    Origem,
    Bim,
    Situacao,
    Processo,
    CodEspecie,
    Especie,
    CodTipo,
    Tipo,
    CodMarcaModelo,
    MarcaModelo,
    Ano,
    Placa,
    Renavam,
    CodCombustivel,
    Combustivel,
    Tanque,
    CodCategoria,
    Categoria
};

// The number of grid columns of an origin kind (SituacaoVeiculo).
int ColunasOrigem(int situacao);

// The open bimester's origins of a kind, by id.
QList<AquisicaoAnexo28> Aquisicoes(const Banco& banco, const Bimestre& periodo);
QList<LocacaoAnexo28> Locacoes(const Banco& banco, const Bimestre& periodo);
QList<CessaoAnexo28> Cessoes(const Banco& banco, const Bimestre& periodo);
// The check before an origin row is written: the fault list, or empty. A new row
// is checked under the id and period it is about to take.
QString CriticaOrigem(const Sessao& s, const AquisicaoAnexo28& a, bool nova,
                      const FalhaRotina& falha);
QString CriticaOrigem(const Sessao& s, const LocacaoAnexo28& l, bool nova,
                      const FalhaRotina& falha);
QString CriticaOrigem(const Sessao& s, const CessaoAnexo28& c, bool nova, const FalhaRotina& falha);
// Stores a new origin of the open bimester under the next id, which it answers
// and gives the row with the period.
qint64 IncluiOrigem(const Sessao& s, AquisicaoAnexo28& a);
qint64 IncluiOrigem(const Sessao& s, LocacaoAnexo28& l);
qint64 IncluiOrigem(const Sessao& s, CessaoAnexo28& c);
void AtualizaOrigem(const Sessao& s, const AquisicaoAnexo28& a);
void AtualizaOrigem(const Sessao& s, const LocacaoAnexo28& l);
void AtualizaOrigem(const Sessao& s, const CessaoAnexo28& c);
// The notice of an origin that vehicles point at, left in place; empty when deleted.
QString ExcluiOrigem(const Sessao& s, int situacao, qint64 id);
// The refusal of an origin's delete while a vehicle of any period points at it
// (ending with the process number of an acquisition, the period of a lease or a
// cession); empty: nothing hangs on it.
QString PendenciaOrigem(const Banco& banco, const AquisicaoAnexo28& a);
QString PendenciaOrigem(const Banco& banco, const LocacaoAnexo28& l);
QString PendenciaOrigem(const Banco& banco, const CessaoAnexo28& c);
// The party's number as the grid shows it and as the store keeps it: acquisitions
// and leases keep bare digits, shown punctuated; a cession keeps it as typed.
QString DocumentoMostrado(int situacao, const QString& guardado);
QString DocumentoGuardado(int situacao, const QString& mostrado);
// The previous bimester's origins of a kind, with their vehicles, copied into the
// open one (all or nothing; those already there are left out).
ResultadoCopiaAnexo28 CopiaBimestreAnterior(const Sessao& s, int situacao);
// What the window says after a copy; empty: nothing to say.
QString AvisoCopia(const ResultadoCopiaAnexo28& r);

// The party's number as typed, after the cell edit: the notice for a number that
// is no valid CPF (11 characters) or CNPJ (14), else the number punctuated.
struct DocumentoDigitado
{
    QString aviso;
    QString texto;
};
DocumentoDigitado ConfereDocumento(const Banco& banco, const QString& digitado);
// The number brought back to its digits for typing (a punctuated CPF or CNPJ);
// any other text stays as it is.
QString DocumentoParaDigitar(const QString& mostrado);

// The vehicles of one origin in the open bimester, with the descriptions of their
// codes; a vehicle whose code names no row of its table is not listed.
QList<VeiculoAnexo28> Veiculos(const Banco& banco, int situacao, qint64 idOrigem,
                               const Bimestre& periodo);
// The tank's litres as the grid shows them ("45,5"), and as typed ("50", "45,5"):
// none for a text that is no number.
QString TextoTanque(const VeiculoAnexo28& v);
std::optional<double> Litros(const QString& digitado);
// The chosen origin a new vehicle belongs to (situacao 0: none chosen).
struct OrigemEscolhida
{
    int situacao = 0;
    qint64 id = 0;
    QString processo{};
};
// The check before a vehicle row is written; a new row takes the chosen origin.
QString CriticaVeiculo(const Sessao& s, VeiculoAnexo28 v, bool nova, const OrigemEscolhida& origem,
                       const FalhaRotina& falha);
// A new vehicle takes the chosen origin, the open period and the next id, which it answers.
qint64 IncluiVeiculo(const Sessao& s, VeiculoAnexo28& v, const OrigemEscolhida& origem);
void AtualizaVeiculo(const Sessao& s, const VeiculoAnexo28& v);
void ExcluiVeiculo(const Sessao& s, qint64 id);

// The captions a vehicle's situation is shown by.
QString TextoSituacao(int situacao);

// --- The five code lists ---------------------------------------------------------
struct ListaCodigo
{
    QString janela;
    QString titulo;
    QString rotulo;          // names the field above the search box
    QString caixa;           // the search box's name
    QString tituloCodigo;    // caption of the code column
    QString tituloDescricao; // caption of the description column
    Descricao28::CodigoVeiculo tabela;
    ColVeiculo coluna; // the vehicle column the code goes into; the description follows it
};
// Species, type, make and model, fuel and category.
const QList<ListaCodigo>& Listas();
// The list of the vehicle column whose cell button opens it; null for another column.
const ListaCodigo* ListaDaColuna(int coluna);
// Id and description of the code table's rows whose description holds the text
// (as typed, % and _ included), by id; every row for a blank text.
Consulta ConsultaCodigos(const Banco& banco, const ListaCodigo& lista, const QString& texto);

} // namespace Anexo28
