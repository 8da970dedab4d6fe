#pragma once

#include "ColunaValor.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>
#include <optional>

using Colunas = QVector<ColunaValor>;

// The rows a run writes by key, found without searching their table at every
// line: for a table and a set of key columns, the row of the smallest id of
// each key among the open period's rows (or every row, for a table searched
// without period), read at the run's first search of that table and set, and
// kept as the run writes through it (a write that changes a key column has its
// sets read again). A key compares as `coluna = ?` compares it in the table
// (its affinity and collation: a NOCASE text without case, a number by value),
// or, trimmed, as `TRIM(coluna) = ?` does; a key with a null in it matches no
// row. A key the index cannot compare as SQLite does (a fraction, a text
// against a number column, another collation) is sought in the table.
// Importa makes the run's after the replace (DaExecucao, while it lives), and
// has it forget what it read at each pass over the lines and when a line is
// taken back. The run's writes to a table it searches go through it.
class ChavesDaExecucao
{
public:
    ChavesDaExecucao(Banco banco, const Bimestre& periodoAberto);
    ~ChavesDaExecucao();
    ChavesDaExecucao(const ChavesDaExecucao&) = delete;
    ChavesDaExecucao& operator=(const ChavesDaExecucao&) = delete;

    enum class Comparacao { ComoColuna, Aparada };

    // The id (rowid) of the key's row in `tabela`: of the open period in the
    // column `colunaPeriodo`, of any period when it is empty; none when there is none.
    std::optional<qint64> acha(const QString& tabela, const QString& colunaPeriodo,
                               const Colunas& chaves,
                               Comparacao comparacao = Comparacao::ComoColuna);
    // Rewrites the values of the key's row (as acha finds it), or, when there is
    // none, adds a row of the keys and the values, and the open period in
    // `colunaPeriodo` when it is given, under the id the table would give; without
    // `atualiza` a row found is left as it is. Answers the row's id. A new row
    // may wait to be written with the next ones (Banco::insereAgrupado).
    qint64 grava(const QString& tabela, const QString& colunaPeriodo, const Colunas& chaves,
                 const Colunas& valores, bool atualiza = true);
    // Rewrites these columns of the row of this id.
    void atualiza(const QString& tabela, qint64 id, const Colunas& valores);
    // A row that was added otherwise, with these columns, under this id.
    void acrescentada(const QString& tabela, qint64 id, const Colunas& colunas);
    // Everything read is read again at the next search (the rows of a line taken back).
    void esquece();
    // The run's database and open period.
    const Banco& banco() const;
    const Bimestre& periodo() const;

    // The run's, while Importa runs; outside a run it throws.
    static ChavesDaExecucao& DaExecucao();
    // The same, or none outside a run.
    static ChavesDaExecucao* Vigente();

private:
    struct Dados;
    std::unique_ptr<Dados> d;
    ChavesDaExecucao* m_anterior;
};
