#include "DerivacaoAnexo01.h"

#include "annexes/descricoes/DescricaoAnexo11.h"
#include "annexes/descricoes/DescricaoAnexo01.h"
#include "platform/Banco.h"
#include "platform/Percentual.h"

namespace Anexo11 {

namespace {

// The statement's own entries end at QuantidadeValores - 1, so this index needs lists one entry
// longer than those of Dados.
constexpr int NoBimestre = QuantidadeValores; // the ninth entry of a derived line

// A code matches by one of the beginnings or as a whole code, and its amounts go to line campo.
// With parte at 0 they go there undivided.
struct Regra
{
    QStringList inicio;  // codes beginning so
    QStringList codigos; // whole codes
    int campo = 0;
    int parte = 0; // a second line taking 15 % (the first then 85 %)
};

// The rules are tried in this order and the first match ends the search, so a rule with a short
// beginning must stand after a more specific one it would cover.
const QList<Regra>& RegrasReceita()
{
    static const QList<Regra> r = {
        {{QStringLiteral("111")}, {}, 3},
        {{QStringLiteral("1911")}, {}, 4},
        // Codes beginning "1913" go with "1931", to line 5.
        {{QStringLiteral("1931"), QStringLiteral("1913")}, {}, 5},
        {{}, {QStringLiteral("17210102")}, 8, 12},
        {{}, {QStringLiteral("17210901")}, 9, 12},
        {{}, {QStringLiteral("17220101")}, 10, 12},
        {{}, {QStringLiteral("17220104"), QStringLiteral("17210112")}, 11, 12},
        {{}, {QStringLiteral("17210105")}, 13},
        {{}, {QStringLiteral("17210132")}, 14},
        {{}, {QStringLiteral("17220102")}, 15},
        {{}, {QStringLiteral("17240100")}, 18},
        {{}, {QStringLiteral("17240200")}, 19},
        {{}, {QStringLiteral("17213500")}, 21},
        {{}, {QStringLiteral("17610200"), QStringLiteral("17620200")}, 23},
        {{}, {QStringLiteral("21140100"), QStringLiteral("21230100"), QStringLiteral("21230200")}, 24},
    };
    return r;
}

// Adds to what the line already holds, since many rows may feed one line. valores needs at least
// four amounts, and a factor of exactly 1.0 takes them as they are, without Parcela.
void Acumula(ValoresLinhas& v, int campo, const QList<Moeda>& valores, double fator)
{
    static const int destinos[] = {Inicial, Atualizada, NoBimestre, AteBimestre};
    QVector<Moeda>& l = v[campo];
    // A line whose list stops at the statement's own entries is lengthened first, or the write to
    // NoBimestre would fall outside it.
    if (l.size() <= NoBimestre)
        l.resize(NoBimestre + 1);
    for (int i = 0; i < 4; ++i)
        l[destinos[i]] = EmCentavos(l[destinos[i]] + (fator == 1.0 ? valores[i] : Parcela(fator, valores[i])));
}

// Acumula pairs these amounts with destinos by position, so the order here and there must change
// together.
QList<Moeda> Valores(const Consulta& c, const char* inicial, const char* atualizada, const char* bimestre,
                     const char* exercicio)
{
    return {c.moeda(QLatin1String(inicial)), c.moeda(QLatin1String(atualizada)), c.moeda(QLatin1String(bimestre)),
            c.moeda(QLatin1String(exercicio))};
}

} // namespace

ValoresLinhas LinhasDoAnexo01(const Banco& banco, const QString& bim)
{
    ValoresLinhas v = LinhasZeradas(1, 59, NoBimestre + 1);
    for (Consulta c = banco.consulta(ComTabelasAnexo01(QStringLiteral("SELECT Codigo_tabReceitaCodigo, ValorPrevistoInicial, "
                                                    "ValorPrevistoAtualizado, ValorRealizadoBimestre, "
                                                    "ValorRealizadoExercicio FROM {receita} "
                                                    "WHERE BimReferencia = ?")),
                                     {bim});
         !c.eof(); c.proximo()) {
        // A row without a code can match no rule and adds to no line.
        if (c.nulo(QStringLiteral("Codigo_tabReceitaCodigo")))
            continue;
        const QString codigo = c.texto(0);
        for (const Regra& r : RegrasReceita()) {
            const bool inicia = std::any_of(r.inicio.begin(), r.inicio.end(),
                                            [&](const QString& i) { return codigo.startsWith(i); });
            if (!inicia && !r.codigos.contains(codigo))
                continue;
            const QList<Moeda> valores = Valores(c, "ValorPrevistoInicial", "ValorPrevistoAtualizado",
                                                 "ValorRealizadoBimestre", "ValorRealizadoExercicio");
            Acumula(v, r.campo, valores, r.parte ? 0.85 : 1.0);
            if (r.parte)
                Acumula(v, r.parte, valores, 0.15);
            // One rule per row, so that an amount is not counted under two rules.
            break;
        }
    }
    for (Consulta c = banco.consulta(ComTabelasAnexo01(QStringLiteral("SELECT Codigo_tabDespFuncSubFuncao, ValorDotInicial, "
                                                    "ValorDotAtualizada, ValorLiqBimestre, ValorLiqExercicio "
                                                    "FROM {despfunc} WHERE BimReferencia = ? AND "
                                                    "Codigo_tabDespFuncFuncao = '12'")),
                                     {bim});
         !c.eof(); c.proximo()) {
        if (c.nulo(QStringLiteral("Codigo_tabDespFuncSubFuncao")))
            continue;
        const QString sub = c.texto(0);
        int campo = 0;
        if (!sub.startsWith(QLatin1String("36")))
            campo = 59;
        else if (sub.size() == 3 && sub.at(2) >= QLatin1Char('1') && sub.at(2) <= QLatin1Char('7'))
            campo = 52 + (sub.at(2).unicode() - '1');
        if (campo)
            Acumula(v, campo, Valores(c, "ValorDotInicial", "ValorDotAtualizada", "ValorLiqBimestre", "ValorLiqExercicio"),
                    1.0);
    }
    return v;
}

// noBimestre tells whether the NoBimestre column is written as well; without it the INSERT does
// not name that column.
void importaanexo1(const Banco& banco, const Forma& forma, const QString& bim, bool noBimestre)
{
    const ValoresLinhas derivadas = LinhasDoAnexo01(banco, bim);
    // The period as stored, with the derived lines in place, summed as the window sums it.
    Contexto ctx;
    ctx.bim = bim;
    Dados d;
    d.valores = LinhasZeradas(1, forma.ultimaLinha, QuantidadeValores);
    for (Consulta c = banco.consulta(ComMovimento(QStringLiteral("SELECT Campo, Inicial, Atualizada, ateoBimestre, "
                                                    "DespesasLiquidadasAteoBimestre, RPNP, Cancelado FROM "
                                                    "{movimento} WHERE BimReferencia = ? ORDER BY rowid DESC")),
                                     {bim});
         !c.eof(); c.proximo()) {
        const int campo = int(c.inteiro(0));
        // Stored rows whose line number the form does not have would fall outside the list of
        // lines.
        if (campo < 1 || campo > forma.ultimaLinha)
            continue;
        d.define(campo, Inicial, c.moeda(QStringLiteral("Inicial")));
        d.define(campo, Atualizada, c.moeda(QStringLiteral("Atualizada")));
        d.define(campo, AteBimestre, c.moeda(QStringLiteral("ateoBimestre")));
        d.define(campo, Liquidadas, c.moeda(QStringLiteral("DespesasLiquidadasAteoBimestre")));
        d.define(campo, Rpnp, c.moeda(QStringLiteral("RPNP")));
        d.define(campo, Cancelado, c.moeda(QStringLiteral("Cancelado")));
    }
    QList<int> campos;
    for (int campo = 1; campo <= 26; ++campo)
        campos << campo;
    for (int campo = 52; campo <= 59; ++campo)
        campos << campo;
    for (int campo : campos)
        for (int v : {Inicial, Atualizada, AteBimestre})
            d.define(campo, v, ValorLinha(derivadas, campo, v));
    // Must follow the derived values and precede the INSERT, which stores the lines as they stand
    // after the sum.
    forma.somaValores(d.valores);

    const QString colunas = noBimestre ? QStringLiteral(", NoBimestre") : QString();
    const QString marcas = noBimestre ? QStringLiteral(", ?") : QString();
    // The DELETE and the INSERTs belong to one transaction, so the lines are not left deleted
    // without their new rows.
    Transacao tr(banco);
    banco.executa(ComMovimento(QStringLiteral("DELETE FROM {movimento} WHERE BimReferencia = ? AND (Campo <= 26 OR "
                                 "Campo BETWEEN 52 AND 59)")),
                  {bim});
    for (int campo : campos) {
        QVariantList p{bim, campo, QVariant::fromValue(d.valor(campo, Inicial)),
                       QVariant::fromValue(d.valor(campo, Atualizada)), QVariant::fromValue(d.valor(campo, AteBimestre)),
                       PercentualArmazenado(EmCentavos(d.valor(campo, Percentual)))};
        // Taken from the derived lines, because the lists in d have no ninth entry.
        if (noBimestre)
            p << QVariant::fromValue(ValorLinha(derivadas, campo, NoBimestre));
        banco.executa(ComMovimento(QStringLiteral("INSERT INTO {movimento} (BimReferencia, Campo, Inicial, Atualizada, "
                                     "ateoBimestre, Percentual%1) VALUES (?, ?, ?, ?, ?, ?%2)"))
                          .arg(colunas, marcas),
                      p);
    }
    tr.confirma();
}

} // namespace Anexo11
