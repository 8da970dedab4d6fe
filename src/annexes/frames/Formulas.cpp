/*
 * Totals statement lines by applying formulas in list order over a map of amounts, and tests
 * whether sums stay within the currency's range. The range tests all rest on one step, running a
 * sum and turning ErroForaDoLimite into false, while the formulas let that error out with the
 * failing line's number. Running column totals are held apart from the statement's amounts and
 * count magnitudes, not signed values.
 */
#include "Formulas.h"

#include "platform/Valores.h"

bool SomaNoLimite(const std::function<void()>& totais)
{
    try {
        totais();
    } catch (const ErroForaDoLimite&) {
        return false;
    }
    return true;
}

void SomaOuDesfaz(const std::function<void()>& totais, const std::function<void()>& desfaz)
{
    if (SomaNoLimite(totais)) return;
    desfaz();
    // This second run is not caught: a sum still out of range after `desfaz` reaches the caller as
    // ErroForaDoLimite.
    totais();
}

bool ColunasNoLimite(Consulta outras, const QList<Moeda>& nova)
{
    return TotaisNoLimite(std::move(outras), int(nova.size())).acrescenta(nova) < 0;
}

namespace {

// Added by magnitude, so that every sum or difference of part of the rows stays
// within the range too; false when even the magnitude is beyond it.
bool SomaMagnitude(Moeda& total, Moeda v)
{
    return SomaNoLimite([&] { total += v < Moeda() ? -v : v; });
}

} // namespace

TotaisNoLimite::TotaisNoLimite(Consulta linhas, int colunas) : m_totais(colunas)
{
    // Reading stops at the first overflow, which leaves the totals partial; the other methods
    // therefore test m_excedido before using them.
    for (; !linhas.eof() && !m_excedido; linhas.proximo())
        for (int i = 0; i < colunas && !m_excedido; ++i)
            m_excedido = !SomaMagnitude(m_totais[i], Moeda::deBruto(linhas.valor(i).toLongLong()));
}

int TotaisNoLimite::acrescenta(const QList<Moeda>& linha)
{
    if (m_excedido) return 0;
    // Works on a copy, so a row refused at its third column leaves the first two totals as they
    // were.
    QList<Moeda> totais = m_totais;
    for (int i = 0; i < linha.size() && i < totais.size(); ++i)
        if (!SomaMagnitude(totais[i], linha[i])) return i;
    m_totais = std::move(totais);
    return -1;
}

void TotaisNoLimite::retira(const QList<Moeda>& linha)
{
    if (m_excedido) return;
    // Takes out the magnitude that was added: a total of 10 becomes 14 with a row of -4, and 10
    // again here. The row must carry the same amounts it was counted with.
    for (int i = 0; i < linha.size() && i < m_totais.size(); ++i)
        m_totais[i] -= linha[i] < Moeda() ? -linha[i] : linha[i];
}

Moeda ValorDigitado(const QString& texto)
{
    QString t = texto;
    return LeValorInicial(ConvertePontoDecimal(t)).value_or(Moeda());
}

Moeda ValorLinha(const ValoresLinhas& valores, int campo, int coluna)
{
    const auto it = valores.constFind(campo);
    if (it == valores.constEnd() || coluna < 0 || coluna >= it->size()) return Moeda();
    return it->at(coluna);
}

void AplicaFormulas(const QList<Formula>& formulas, ValoresLinhas& valores, int colunas)
{
    for (const Formula& f : formulas) {
        QVector<Moeda>& alvo = valores[f.campo];
        if (alvo.size() < colunas) alvo.resize(colunas);
        for (int c = 0; c < colunas; ++c) {
            // A negative f.coluna means every column; otherwise the other columns keep their
            // amounts.
            if (f.coluna >= 0 && c != f.coluna) continue;
            Moeda soma;
            try {
                for (const Termo& t : f.termos) {
                    const Moeda v = ValorLinha(valores, t.campo, t.coluna >= 0 ? t.coluna : c);
                    soma += t.sinal < 0 ? -v : v;
                }
            } catch (const ErroForaDoLimite& e) {
                // Said with the line that could not be totalled, so that a save refused
                // for it tells where to look.
                throw ErroForaDoLimite(e.origem(), e.numero(),
                                       QStringLiteral("O total da linha %1 passa do limite dos "
                                                      "valores (%2).")
                                           .arg(f.campo)
                                           .arg(QLatin1String(Moeda::Maior)));
            }
            // Clamped once the whole sum is done, not term by term: 3 - 5 + 4 gives 2, while 3 - 5
            // gives 0.
            if (f.semNegativo && soma < Moeda()) soma = Moeda();
            valores[f.campo][c] = soma;
        }
    }
}

ValoresLinhas LinhasZeradas(int primeiro, int ultimo, int colunas)
{
    ValoresLinhas v;
    for (int campo = primeiro; campo <= ultimo; ++campo)
        v[campo].resize(colunas);
    return v;
}

QList<Termo> Linhas(int primeiro, int ultimo)
{
    QList<Termo> t;
    for (int c = primeiro; c <= ultimo; ++c)
        t.append(Termo{c});
    return t;
}

void AdicionaSoma(QList<Formula>& formulas, int alvo, const QList<Termo>& termos,
                  const QList<int>& colunas)
{
    // Appended at the end, so formulas whose results these terms read must already be in the list.
    for (int c : colunas)
        formulas.append(Formula{alvo, termos, c});
}
