#pragma once

#include "Contexto.h"

#include <QList>
#include <QStringList>

// Reference rows of a body database brought to this version's, taken from the
// reference database that the Insert scripts built. Rows are replaced by key:
// a row that user rows point at is never deleted.
namespace Atualizacao {

// A user column that holds a reference table's key.
struct Apontador
{
    QString tabela, coluna;
};

struct TabelaReferencia
{
    enum class Modo {
        Igual,      // nothing points at the rows: the list is made equal to this version's
        PorChave,   // rows of this version replace those of the same key; others go unless in use
        SoFaltantes // rows of this version whose key is missing are added; nothing else changes
    };
    QString tabela;
    QStringList chave;
    Modo modo;
    QList<Apontador> apontadores;
    QString descricao;
    // Added by a version after the first: a body of the first layout lacks it,
    // and the upgrade makes it.
    bool acrescentada = false;
};

// The reference tables and how each is brought up to date.
const QList<TabelaReferencia>& TabelasReferencia();
// Those of them that a version after the first added (TabelaReferencia::acrescentada).
QStringList TabelasReferenciaAcrescentadas();

// A text that changes whenever any value of the table changes (rows in key order).
QString RetratoTabela(const Banco& banco, const QString& esquema, const QString& tabela,
                      const QStringList& chave);

// Payments recorded against an earlier version's retention table are moved to
// the id that this version gives their retention code; a code this version no
// longer has stays, under a free id when its own now names another code.
void ReapontaRetencoes(Contexto& c);
// Every table of TabelasReferencia(), in its mode.
void AtualizaTabelasReferencia(Contexto& c);
// The Insert files of repeatable statements (due annexes per menu type, the
// bodies that need no accountant, annex titles), run as they are.
void ExecutaComandosReferencia(Contexto& c);
// Their names in ScriptSQL/Insert.
QStringList ArquivosComandosReferencia();

} // namespace Atualizacao
