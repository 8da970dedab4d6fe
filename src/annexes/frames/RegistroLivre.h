#pragma once

#include "ColunaValor.h"
#include "descriptions/Descricao.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Valores.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

// A register of free rows of one period (Annexes 07 and 09): the user types rows
// one by one and each is stored at once, by one insert, update or delete in its
// own transaction. A row is found by the period, the fixed columns (Annex 07's
// power) and its number (Seq).
// Thrown by a store that has already shown its own error box: the grid keeps the
// row in edit and shows no second one.
struct FalhaJaMostrada
{
};

struct CampoRegistro
{
    CampoRegistro(QString c = {}, TipoValor t = TipoValor::Valor, QString l = {}, bool s = false)
        : coluna(std::move(c)), tipo(t), leitura(std::move(l)), somenteLeitura(s)
    {
    }
    QString coluna;
    TipoValor tipo = TipoValor::Valor;
    // Read through this expression instead of the column (a description joined
    // from a code table, say); only names of our own code enter it.
    QString leitura;
    // Shown but never written (a description of another table).
    bool somenteLeitura = false;
};

// The columns of a described table, with their kinds, in order.
QList<CampoRegistro> CamposRegistro(const TabelaAnexo& tabela);

struct DefinicaoRegistro
{
    QString tabela;
    // Columns every row of this register holds with the same value; part of the key.
    QList<QPair<QString, QVariant>> fixas;
    // The columns a row carries besides its number, in the order of its values.
    QList<CampoRegistro> campos;
    // The column that numbers the rows; empty: the rows have no number and are
    // found by the fields of camposChave, which a stored row never changes.
    QString colunaNumero = QStringLiteral("Seq");
    QList<int> camposChave;
    // A new number: the largest of the whole table plus one (rows copied from
    // another period keep theirs), or else the largest of the period plus one.
    bool numeroDaTabela = false;
    // The column the rows are listed by; empty: by number.
    QString ordem;
    // Rows shown only when this column's value stands in the other table's column.
    QString colunaReferencia;
    QString tabelaReferencia;
    QString chaveReferencia;
    // Rows of the period also selected by this condition (our own text, never typed).
    QString filtro;
    // With numeroDoBanco the database's counter gives the number column (an
    // insert leaves it out and reads it back).
    bool numeroDoBanco = false;
    // A register of the whole year (Annex 13): the rows of every period are
    // listed, the latest period first, each keeping the period it was typed in;
    // a row is then found without the period. New rows take the open period.
    bool todosPeriodos = false;
    // The period column; a described table's is its description's.
    QString colunaPeriodo = QStringLiteral("BimReferencia");
    // What its grid says when a step fails.
    TextosErroRegistro erros{};
    // The annex's writer of the table, where it has one (the import writes through it
    // too): the columns a row writes, by name, from the row's values as stored (by
    // campos, as ComoGravados gives them, each through CampoDoValor). Empty: every
    // field that is not read only, as it stands.
    std::function<QVector<::ColunaValor>(const QVector<QVariant>& gravados)> escrita{};
};

// The stored value of the named field of a row's values (by the definition's campos);
// a field the definition does not have is refused naming its column.
QVariant CampoGravado(const QList<CampoRegistro>& campos, const QVector<QVariant>& gravados,
                      const QString& coluna);

struct LinhaRegistro
{
    qint64 seq = 0;
    QVector<QVariant> valores; // by DefinicaoRegistro::campos, typed by their kinds
    QString bimReferencia{};   // the period it was typed in
};

class RegistroLivre
{
public:
    RegistroLivre(Banco banco, DefinicaoRegistro definicao, const Bimestre& bimReferencia);

    const DefinicaoRegistro& definicao() const { return m_def; }
    void defineFiltro(const QString& filtro) { m_def.filtro = filtro; }
    const Bimestre& bimReferencia() const { return m_periodo; }
    const Banco& banco() const { return m_banco; }

    QList<LinhaRegistro> Lista() const;
    // The rows Lista answers (of its key: the period and the fixed columns),
    // and the same rows by pages, for registers too long to be held whole.
    qint64 Quantidade() const;
    QList<LinhaRegistro> Pagina(qint64 inicio, int quantidade) const;
    qint64 ProximoSeq() const;
    // Stores a new row under the next number and answers it. An amount left
    // blank is stored as zero. Throws ErroBanco, having stored nothing.
    qint64 Inclui(const QVector<QVariant>& valores) const;
    // Rewrites the row of that number; a row that is no longer stored is an error.
    void Atualiza(const LinhaRegistro& linha) const;
    void Exclui(const LinhaRegistro& linha) const;
    void Exclui(qint64 seq) const { Exclui(LinhaRegistro{seq, {}}); }
    // The values as they are stored and read back: each of its field's kind, a
    // blank amount as zero (the checks take a missing amount for a fault).
    QVector<QVariant> ComoGravados(const QVector<QVariant>& valores) const;

private:
    QString chave() const; // "BimReferencia = ? AND <fixed> = ? ..."
    QVariantList valoresChave() const;
    // The columns a row writes, by the annex's writer or by the fields.
    QVector<::ColunaValor> escritas(const QVector<QVariant>& valores) const;
    QString selecao() const; // "SELECT ... FROM ... WHERE <period and filters>"
    QString ordem() const;
    // "AND Seq = ?" or "AND <key fields> = ?", with its values.
    QString condicaoLinha(const LinhaRegistro& linha, QVariantList& p) const;
    bool gravado(int campo) const;

    Banco m_banco;
    DefinicaoRegistro m_def;
    Bimestre m_periodo;
    QString m_bim; // its key
};
