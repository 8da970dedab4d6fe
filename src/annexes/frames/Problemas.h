#pragma once

#include "platform/Bimestre.h"

#include <QString>
#include <QVector>

// One fault found by the checks before the submission: where it lies (an annex
// or a register), what it is and how to resolve it. Its text, as the problems
// grid receives it, is the three cells joined by tab characters; a row given
// without a remedy has one tab only.
struct LinhaProblema
{
    QString anexo;
    QString problema;
    QString solucao;
    bool semSolucao = false;

    QString texto() const;
};
// A run appends a row for every faulty record of a year: the list grows by moving
// its rows' bytes, not row by row.
Q_DECLARE_TYPEINFO(LinhaProblema, Q_RELOCATABLE_TYPE);

// The problems list of one run: rows are only ever appended, in the order the
// checks find them.
class ListaProblemas
{
public:
    void InsereProblema(const QString& anexo, const QString& problema, const QString& solucao);
    // A row with no remedy cell (annex, tab, problem).
    void InsereProblema(const QString& anexo, const QString& problema);
    // The detail and the problem go into the middle cell, joined with nothing between.
    void InsereProblema(const QString& anexo, const QString& detalhe, const QString& problema,
                        const QString& solucao);

    int quantidade() const { return int(m_linhas.size()); }
    bool vazia() const { return m_linhas.isEmpty(); }
    const QVector<LinhaProblema>& linhas() const { return m_linhas; }
    QStringList textos() const;

private:
    QVector<LinhaProblema> m_linhas;
};

class Banco;

// The print table tabProblemas of the body database gets the rows of the list,
// replacing what it held, in one transaction. Throws ErroBanco.
void GravaProblemas(const Banco& banco, const ListaProblemas& lista);

// The period as the printed lists show it: "03/2016" for "201603".
QString PeriodoRelatorio(const Bimestre& bimReferencia);
