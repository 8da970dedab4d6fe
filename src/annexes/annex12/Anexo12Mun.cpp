#include "Anexo12Mun.h"

#include "Anexo12.h"
#include "annexes/annex12/descricao/DescricaoAnexo12.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"

namespace Anexo12Mun {

namespace {

const QList<int> Somadas{Inicial, A, B};

const QList<Formula>& formulas()
{
    static const QList<Formula> f = [] {
        QList<Formula> r;
        AdicionaSoma(r, 4, {{5}, {6}}, Somadas);
        AdicionaSoma(r, 1, {{2}, {3}, {4}}, Somadas);
        AdicionaSoma(r, 7, Linhas(8, 11), Somadas);
        AdicionaSoma(r, TotalReceitas, {{1}, {7}, {12}, {13}, {14, -1}}, Somadas);
        AdicionaSoma(r, 15, Linhas(16, 18), Somadas);
        AdicionaSoma(r, 19, Linhas(20, 22), Somadas);
        AdicionaSoma(r, TotalDespesas, {{15}, {19}}, Somadas);
        AdicionaSoma(r, 23, {{TotalDespesas}}, Somadas);
        AdicionaSoma(r, 25, Linhas(26, 28), Somadas);
        AdicionaSoma(r, TotalProprias, {{23}, {24, -1}, {25, -1}, {29, -1}}, Somadas);
        AdicionaSoma(r, TotalSubfuncoes, Linhas(31, 37), Somadas);
        // The evolution page follows the own-spending page before its total is taken.
        for (int campo = 38; campo <= 44; ++campo)
            r.append(Formula{campo, {Termo{campo - 15, 1, B}}, B});
        AdicionaSoma(r, 40, Linhas(41, 43), Somadas);
        AdicionaSoma(r, TotalEvolucao, {{38}, {39, -1}, {40, -1}, {44, -1}}, Somadas);
        return r;
    }();
    return f;
}

// dividendo / base x 100 into the target; a zero base leaves it as it was.
void percentual(ValoresLinhas& v, int alvo, int coluna, Moeda dividendo, Moeda base)
{
    if (!base.zero()) v[alvo][coluna] = Anexo12::Percentual(dividendo, base);
}

} // namespace

const TabelaMovimento& Tabela()
{
    static const TabelaMovimento t = [] {
        TabelaMovimento m = TabelaMovimento::De(Descricao12::Movimento(), 1, Compensacao);
        // The municipal statement keeps the first four columns only.
        m.colunas = m.colunas.mid(0, 4);
        m.gravaLinha = [](int campo) { return campo != 45; };
        m.gravaColuna = [](int campo, int coluna) {
            if (campo == TotalEvolucao) return coluna != Inicial;
            if (campo == Compensacao) return coluna == B;
            return true;
        };
        return m;
    }();
    return t;
}

bool Digitada(int campo, int coluna)
{
    switch (campo) {
    case 1:
    case 4:
    case 7:
    case 15:
    case 19:
    case 23:
    case 25:
    case 40:
        return false;
    case 30:
        return true;
    case 38:
        return coluna == Inicial || coluna == A;
    default:
        if (campo >= 39 && campo <= 44 && coluna == B) return false;
        return campo >= 1 && campo <= 44 && coluna != C;
    }
}

void Totaliza(ValoresLinhas& v)
{
    for (int campo : {TotalReceitas, TotalDespesas, TotalProprias, TotalSubfuncoes, Limite})
        v[campo].resize(Colunas);
    for (int campo = 1; campo <= Compensacao; ++campo)
        v[campo].resize(Colunas);
    AplicaFormulas(formulas(), v, Colunas);

    const auto b = [&v](int campo) { return v[campo][B]; };
    const auto a = [&v](int campo) { return v[campo][A]; };
    // Revenue and spending by group: each line over its own updated amount.
    for (int campo = 1; campo <= 22; ++campo)
        percentual(v, campo, C, b(campo), a(campo));
    percentual(v, TotalReceitas, C, b(TotalReceitas), a(TotalReceitas));
    // Own spending: each line over the health spending.
    for (int campo = 23; campo <= 29; ++campo)
        percentual(v, campo, C, b(campo), b(23));
    // Subfunctions: each over their total.
    for (int campo = 31; campo <= 37; ++campo)
        percentual(v, campo, C, b(campo), b(TotalSubfuncoes));
    percentual(v, TotalSubfuncoes, C, b(TotalSubfuncoes), b(TotalSubfuncoes));
    // Evolution page: each over its health spending.
    for (int campo = 38; campo <= 44; ++campo)
        percentual(v, campo, C, b(campo), b(38));
    percentual(v, TotalProprias, C, b(TotalProprias), b(TotalDespesas));
    percentual(v, Limite, Inicial, b(TotalProprias), b(1));
    percentual(v, TotalEvolucao, C, b(TotalEvolucao), b(TotalSubfuncoes));

    // Compensation of the commitments cancelled: f the minimum, g the
    // application achieved, h the amount cancelled.
    const Moeda f = v[30][Inicial];
    const Moeda g = v[30][A];
    const Moeda h = v[30][C];
    v[Compensacao][B] = g - h >= f ? Moeda() : (g > f ? f - g + h : h);
}

ValoresLinhas Carrega(const Banco& banco, const Bimestre& periodo)
{
    ValoresLinhas v = CarregaMovimento(banco, Tabela(), periodo);
    // Lines of the newer numbering beyond 47 are no lines of this form.
    for (auto it = v.begin(); it != v.end();)
        it = it.key() > Compensacao ? v.erase(it) : std::next(it);
    Totaliza(v);
    return v;
}

void Grava(const Banco& banco, const Bimestre& periodo, ValoresLinhas v)
{
    Totaliza(v);
    Transacao tr(banco);
    banco.executa(QStringLiteral("DELETE FROM %1 WHERE BimReferencia = ?")
                      .arg(Identificador(Descricao12::TabelaEvolucao())),
                  {periodo.chave()});
    GravaMovimento(banco, Tabela(), periodo, v);
    tr.confirma();
}

QString TituloPeriodo(const Bimestre& periodo)
{
    // The period's own year, not the year the program was built for.
    return (periodo.numero() == 3 ? QStringLiteral("Jan a Jun/") : QStringLiteral("Jan a Dez/")) +
           periodo.textoAno();
}

} // namespace Anexo12Mun
