#pragma once

#include "ArquivoImportacao.h"
#include "Formulas.h"
#include "Movimento.h"
#include "descriptions/Descricao.h"

#include <QVariant>
#include <QVector>

// What the generic annex imports share: the header rules and messages of the
// window, the amount rule, and the writes by key.

// The period column of an annex table, as the imports write it: "BimReferencia" when
// the description names none.
QString PeriodoDe(const QString& tabela);
// The two-digit annex number ("05").
QString NumeroAnexo(int anexo);
// The window's rules for one annex: the tag "Ann_" and the period in columns 2-11
// (a layout without a tag of its own clears `tag`), the replace flag in column 18, the "D012" body
// of the state sphere, the notices, the "DF" log, a failure's text naming its line and field;
// `apagadas` are emptied on a replace and the first of them is where stored data are looked for.
ImportadorAnexo BaseGenerica(int anexo, const QVector<QString>& apagadas);

// A field cut as it stands, blanks kept.
CampoLayout Bruto(const QString& nome, int inicio, int tamanho);
// An amount field of the layout's form (FormaCampo::Valor), blanks kept.
CampoLayout Valor(const QString& nome, int inicio, int tamanho = 14);
// Fourteen-character amounts one after another from `inicio`.
Layout Valores(int inicio, const QStringList& nomes);
// Whether the field is empty once its blanks are cut off.
bool EmBranco(const CamposLinha& campos, const QString& nome);
// The line check of an annex that refuses no line.
int Aceita(const CamposLinha&, QChar, int, LogImportacao&);

// The amount of a field in hundredths (ValorDoLayout); a field of any other form,
// blank included, throws ValorRecusado, which ends the run and takes it back.
Moeda ValorRegra(const QString& campo);
// A whole number of a key field; anything else throws ValorRecusado.
qint64 NumeroRegra(const QString& campo);
// Whether the text reads as a number (blanks at both ends allowed).
bool TextoNumerico(const QString& texto);
// A date of a file (day first, as the screens read one) as the tables keep it; a
// blank one is none, any other text (an impossible date) is kept trimmed, as the
// file has it, for the checks to report.
QVariant DataArquivo(const QString& texto);
// A numbered message as the log writes it: a blank, the code, " - ", the text.
QString TextoMensagem(const Banco& banco, int codigo);

// ColunaValor and Colunas are in ArquivoImportacao.h.
// The amounts of the named fields, each by the amount rule, into the same-named columns.
Colunas ValoresRegra(const CamposLinha& campos, const QStringList& nomes);
// Adds a row of the open period.
void InsereDoPeriodo(const Banco& banco, const Bimestre& periodo, const QString& tabela,
                     const Colunas& colunas);
// The same in the run's database and period.
void InsereDoPeriodo(ChavesDaExecucao& execucao, const QString& tabela, const Colunas& colunas);
// The period's row of these keys, found among the run's keys (ChavesDaExecucao); none when
// there is none.
std::optional<qint64> LinhaPorChave(const QString& tabela, const Colunas& chaves);
// The first row of these keys in any period (a register's code, a row of an
// earlier period); `aparada` compares the stored texts without their blanks at
// either end, exactly, as TRIM(coluna) = ? does.
std::optional<qint64> LinhaDeQualquerPeriodo(const QString& tabela, const Colunas& chaves,
                                             bool aparada = false);
// Rewrites these columns of the row of this id, the run's keys kept right.
void AtualizaLinha(const QString& tabela, qint64 id, const Colunas& valores);

// The amounts of the named fields, each by the amount rule and read in this order,
// for the table's columns of the same names (none for the others).
QVector<std::optional<Moeda>> ValoresDaLinha(const CamposLinha& campos, const TabelaMovimento& t,
                                             const QStringList& nomes);

// Adds a line's amounts to the run's column totals (TotaisNoLimite), `campos[i]` the
// field that brings `valores[i]`: an amount that its total cannot take throws
// ValorRecusado "Valor Inválido." naming that field, which stops the run there.
void AcrescentaAosTotais(TotaisNoLimite& totais, const CamposLinha& linha,
                         const QStringList& campos, const QList<Moeda>& valores);

// One row of the period per line number (a field of the line), its amounts the
// named fields from column 12; percentages kept as the number of percent.
ImportadorAnexo PorLinha(int anexo, const TabelaAnexo& descricao, int inicioCampo, int tamanhoCampo,
                         const QStringList& valores);
