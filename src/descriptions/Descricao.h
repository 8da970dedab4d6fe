#pragma once

#include "platform/Valores.h"

#include <QList>
#include <QString>
#include <QStringList>

// What an annex's tables are, said once: the windows' logic, the checks, the
// imports and the summary read an annex's table and column names, its line
// catalogue, its formulas and its check texts from here and write none of
// them again.

// A column of an annex table: its name in the body database, its kind (as the
// screen forms type it), its caption, and the texts the annex's check gives
// when the value is missing or not a number (empty where the check does not
// test it). In these texts "{Coluna}" stands for the row's value of that column.
struct ColunaAnexo
{
    QString nome;
    TipoValor tipo = TipoValor::Valor;
    QString titulo{};
    QString nulo{};
    QString naoNumerico{};
};

// A column with its caption, that the check does not test.
ColunaAnexo Coluna(const char* nome, const char* titulo = "", TipoValor tipo = TipoValor::Valor);
// The same without caption, for a text and for a date.
inline ColunaAnexo ColunaTexto(const char* nome)
{
    return Coluna(nome, "", TipoValor::Texto);
}
inline ColunaAnexo ColunaData(const char* nome)
{
    return Coluna(nome, "", TipoValor::Data);
}

// The texts of the rows an annex's check gives for one table.
struct TextosCritica
{
    QString titulo{};         // title of its rows; empty: the check's own
    QString tituloAusente{};  // title of the missing-movement row; empty: titulo
    QString ausente{};        // problem of a period without rows; empty: the common one
    QString solucaoAusente{}; // its remedy; empty: the one that goes with the problem
    QString solucaoNulo{};    // remedy of a missing value; empty: "Digitar informações do Anexo."
    QString
        solucaoNaoNumerico{}; // of a value not a number; empty: "Verificar informações do Anexo."
    QString tituloNegativo{}; // title of the row of negative values; empty: titulo
    QString negativo{};       // its problem, where the annex allows no negative value
    QString solucaoNegativo{}; // its remedy
};

// An annex table: its name, its keys (the line column first), its value
// columns in their order, its period column, whether amounts are kept as text
// in the decimal-comma form, and its check texts.
struct TabelaAnexo
{
    QString nome;
    QStringList chaves{};
    QList<ColunaAnexo> colunas{};
    QString periodo = QStringLiteral("BimReferencia");
    bool valoresEmTexto = false;
    TextosCritica critica{};

    // The line column (the first key).
    QString campo() const { return chaves.value(0); }
    // The value columns' names, in order; from `primeira`, at most `quantas`.
    QStringList nomes(int primeira = 0, int quantas = -1) const;
    // The names of the value columns at these indexes, in the order given.
    QStringList nomes(const QList<int>& indices) const;
    // The name of value column i.
    QString coluna(int i) const { return colunas.at(i).nome; }
    // The index of the named column (case ignored); -1 when absent.
    int indice(const QString& procurada) const;
    // The names of the columns of a kind.
    QStringList nomesDoTipo(TipoValor tipo) const;
};

// Where an annex keeps its line catalogue: the table, its section column (when
// it has sections), its group-flag column (when it has one) and whether the
// flag marks the typed lines (true) or the computed ones (false), its line
// column and its lines' description.
struct CatalogoAnexo
{
    QString tabela;
    QString colunaSecao{};
    QString colunaGrupo = QStringLiteral("grupo");
    bool grupoDigitada = true;
    QString colunaCampo = QStringLiteral("Campo");
    QString colunaDescricao = QStringLiteral("descricao");
};

// One signed operand of a computed line: a line, in the target's own column
// unless a column is given.
struct Termo
{
    int campo = 0;
    int sinal = 1;
    int coluna = -1;
};

// A computed line as data: the target line (every column, or only the one
// given) is the sum of its signed terms. semNegativo shows a negative sum as zero.
struct Formula
{
    int campo = 0;
    QList<Termo> termos;
    int coluna = -1;
    bool semNegativo = false;
};

// What a register's grid says when the database fails at each of its steps:
// the reading of its rows, the showing of one, its insert, update and delete,
// and the test before a delete (what hangs on the row). An annex gives its own
// where its windows word them otherwise.
struct TextosErroRegistro
{
    QString carga = QStringLiteral("Erro na Exibição dos Dados");
    QString exibicao = QStringLiteral("Erro na Exibição dos Dados");
    QString inclusao = QStringLiteral("Erro na Inclusão dados no Anexo");
    QString atualizacao = QStringLiteral("Erro na Atualização.");
    QString exclusao = QStringLiteral("Erro na Exclusão.");
    QString verificaExclusao = QStringLiteral("Erro na Exclusão.");
};
