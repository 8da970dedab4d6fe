#pragma once

#include "descriptions/Descricao.h"
#include "platform/Bimestre.h"
#include "platform/Moeda.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class Banco;
class Consulta;

// One line of a submission's summary: the annex's caption and its total.
// Named apart from the Annex 01 revenue summary row: both are linked into the
// program, and one name for two layouts breaks the vectors of either.
struct LinhaResumoEnvio
{
    QString anexo;
    QString valor;
};

// The summary's lines as the annexes write them, over the open period's rows.
// Each annex gives its lines through the few forms below; an annex whose total is
// read otherwise sums through `soma` and `adiciona`.
class LinhasResumo
{
public:
    LinhasResumo(const Banco& banco, const Bimestre& bimestre, QString codigoOrgao);

    QVector<LinhaResumoEnvio> linhas;

    const Banco& banco() const { return m_banco; }
    // The open period.
    const Bimestre& bimestre() const { return m_bim; }
    // The body whose summary it is (its sphere picks some lines).
    const QString& codigoOrgao() const { return m_orgao; }

    // The sum over the period's rows that meet the condition of the named columns
    // (a row missing one of them counts not at all); empty when no row counts.
    // Some statements keep their amounts as text with the decimal comma
    // ("1500,5", a sign "-1"), which SQL's SUM would cut at the comma: each value
    // is read as the amount it writes, and one that is none ("-") counts as zero.
    std::optional<Moeda> soma(const TabelaAnexo& tabela, const QStringList& colunas,
                              const QString& condicao = {}) const;
    // The sum of the first `colunas` columns of the rows; empty when there is no row.
    static std::optional<Moeda> SomaValores(Consulta c, int colunas = 1);

    void adiciona(const QString& rotulo, const QString& valor) { linhas.append({rotulo, valor}); }

    // S: the plain sum of a described column, "0,00" when empty.
    void S(const char* rotulo, const TabelaAnexo& tabela, int coluna, const char* condicao = "");
    // The same over the period's rows of line `campo`.
    void S(const char* rotulo, const TabelaAnexo& tabela, int coluna, int campo);
    // E: the sum of the named columns, the label telling whether it is empty. Each
    // is a column of the description; one it lacks throws, naming it.
    void E(const char* vazio, const char* cheio, const TabelaAnexo& tabela,
           const QStringList& colunas);
    // P: only a sum that is not empty.
    void P(const char* rotulo, const TabelaAnexo& tabela, int coluna, const QString& condicao = {});
    // L: the cell of the period's first row of line `campo`.
    void L(const char* rotulo, const TabelaAnexo& tabela, int coluna, int campo);
    // C: the number of the period's rows.
    void C(const char* rotulo, const TabelaAnexo& tabela);

    // A stored cell as the summary writes it: an amount in the summary's form,
    // any other value as text, null as empty.
    static QString textoCelula(const QVariant& v);

private:
    const Banco& m_banco;
    Bimestre m_bim;
    QString m_chave; // its key
    QString m_orgao;
};
