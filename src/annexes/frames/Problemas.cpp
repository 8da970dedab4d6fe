/*
 * Gathers the faults found in a run as rows of annex, problem and remedy, gives them as tab-joined
 * text, and stores them in tabProblemas in list order.
 */
#include "Problemas.h"

#include "platform/Banco.h"

#include <QStringList>

namespace {
const QChar Tab = QLatin1Char('\t');
}

QString LinhaProblema::texto() const
{
    QString t = anexo + Tab + problema;
    // The flag decides, not the remedy's content: a row given with an empty remedy still ends in a
    // second tab.
    if (!semSolucao) t += Tab + solucao;
    return t;
}

void ListaProblemas::InsereProblema(const QString& anexo, const QString& problema,
                                    const QString& solucao)
{
    m_linhas.append({anexo, problema, solucao, false});
}

void ListaProblemas::InsereProblema(const QString& anexo, const QString& problema)
{
    m_linhas.append({anexo, problema, QString(), true});
}

void ListaProblemas::InsereProblema(const QString& anexo, const QString& detalhe,
                                    const QString& problema, const QString& solucao)
{
    m_linhas.append({anexo, detalhe + problema, solucao, false});
}

QStringList ListaProblemas::textos() const
{
    QStringList r;
    for (const LinhaProblema& l : m_linhas)
        r << l.texto();
    return r;
}

void GravaProblemas(const Banco& b, const ListaProblemas& lista)
{
    Transacao t(b);
    b.executa(QStringLiteral("DELETE FROM tabProblemas"));
    // A row without a remedy carries a null QString in `solucao`; the literal used in its place is
    // empty but not null.
    for (const LinhaProblema& l : lista.linhas())
        b.executa(QStringLiteral("INSERT INTO tabProblemas (Anexo, Descricao, Solucao) "
                                 "VALUES (?, ?, ?)"),
                  {l.anexo, l.problema, l.semSolucao ? QStringLiteral("") : l.solucao});
    t.confirma();
}

QString PeriodoRelatorio(const Bimestre& bimReferencia)
{
    return bimReferencia.textoNumero() + QLatin1Char('/') + bimReferencia.textoAno();
}
