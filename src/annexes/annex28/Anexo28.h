#pragma once

#include "ArmazemAnexo28.h"
#include "annexes/descriptions/DescricaoAnexo28.h"
#include "platform/Banco.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

// Annex 28 as its window shows it: the open bimester's acquisitions, leases and
// cessions (the origins) and the vehicles of one origin, as rows of typed values
// in the grids' column order; the checks of a row before it is written, and the
// writes through the Annex 28 store, which throw FalhaJaMostrada when the store
// has shown its own box. The five code lists a vehicle's codes are picked from.
namespace Anexo28 {

// Columns every origin grid starts with.
enum class ColOrigem { Id = 1, Bim, Processo, Cnpj, Nome };
enum class ColAquisicao { Id = 1, Bim, Processo, Cnpj, Nome, Data, Valor };
enum class ColLocacao { Id = 1, Bim, Processo, Cnpj, Nome, Contrato, Inicio, Termino, Valor };
enum class ColCessao { Id = 1, Bim, Processo, Cnpj, Nome, Inicio, Termino };
enum class ColVeiculo {
    Id = 1, Origem, Bim, Situacao, Processo, CodEspecie, Especie, CodTipo, Tipo, CodMarcaModelo, MarcaModelo,
    Ano, Placa, Renavam, CodCombustivel, Combustivel, Tanque, CodCategoria, Categoria
};

using Linha = QVector<QVariant>;

// The number of grid columns of an origin kind (SituacaoVeiculo).
int ColunasOrigem(int situacao);

// The open bimester's origins of a kind, by id. Acquisitions and leases keep the
// party's number as bare digits; it comes punctuated, as the grid shows it.
QList<Linha> Origens(const Banco& banco, int situacao, const QString& bimReferencia);
// The check before an origin row is written: the fault list, or empty. A new row
// is checked under the id it is about to take.
QString CriticaOrigem(int situacao, const Linha& v, bool nova);
// Stores a new origin of the open bimester under the next id, which it answers.
qint64 IncluiOrigem(int situacao, const Linha& v);
void AtualizaOrigem(int situacao, const Linha& v);
void ExcluiOrigem(int situacao, qint64 id);
// The refusal of an origin's delete while a vehicle of any period points at it
// (ending with the process number of an acquisition, the period of a lease or a
// cession); empty: nothing hangs on it.
QString PendenciaOrigem(const Banco& banco, int situacao, const Linha& v);
// The previous bimester's origins of a kind, with their vehicles, copied into the
// open one (all or nothing; those already there are left out).
ResultadoCopiaAnexo28 CopiaBimestreAnterior(int situacao);
// What the window says after a copy; empty: nothing to say.
QString AvisoCopia(const ResultadoCopiaAnexo28& r);

// The party's number as typed, after the cell edit: the notice for a number that
// is no valid CPF (11 characters) or CNPJ (14), else the number punctuated.
struct DocumentoDigitado
{
    QString aviso;
    QString texto;
};
DocumentoDigitado ConfereDocumento(const QString& digitado);
// The number brought back to its digits for typing (a punctuated CPF or CNPJ);
// any other text stays as it is.
QString DocumentoParaDigitar(const QString& mostrado);

// The vehicles of one origin in the open bimester, with the descriptions of their
// codes; a vehicle whose code names no row of its table is not listed.
QList<Linha> Veiculos(const Banco& banco, int situacao, qint64 idOrigem, const QString& bimReferencia);
// The chosen origin a new vehicle belongs to (situacao 0: none chosen).
struct OrigemEscolhida
{
    int situacao = 0;
    qint64 id = 0;
    QString processo{};
};
// The check before a vehicle row is written; a new row takes the chosen origin.
QString CriticaVeiculo(const Linha& v, bool nova, const OrigemEscolhida& origem);
qint64 IncluiVeiculo(Linha& v, const OrigemEscolhida& origem);
void AtualizaVeiculo(const Linha& v);
void ExcluiVeiculo(qint64 id);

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
