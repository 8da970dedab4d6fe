/*
 * Turns the Annex 01 rows of a bimester into Annex 11 lines and stores them. LinhasDoAnexo01 reads
 * the revenue and the function 12 spending and adds each accepted row to a line through Acumula.
 * importaanexo1 lays those lines over the stored period, runs the form's sums on the result, then
 * deletes and reinserts the lines in one transaction. The sums have to come between the overlay
 * and the inserts, as the inserted amounts and percentages are read after them.
 */
#include "DerivacaoAnexo01.h"

#include "annexes/annex01/descricao/DescricaoAnexo01.h"
#include "annexes/annex11/descricao/DescricaoAnexo11.h"
#include "platform/Banco.h"
#include "platform/Percentual.h"

namespace Anexo11 {

namespace {

// The derived rows are one entry longer than the form's own value rows, so this index is valid in
// LinhasDoAnexo01's result but lies past the end of a row of QuantidadeValores entries.
constexpr int NoBimestre = QuantidadeValores; // the ninth entry of a derived line

// One mapping from revenue codes to a line. A code matches if it begins with an entry of inicio or
// equals an entry of codigos; campo then receives the amounts, and parte = 0 means that there is
// no split.
struct Regra
{
    QStringList inicio;  // codes beginning so
    QStringList codigos; // whole codes
    int campo = 0;
    int parte = 0; // a second line taking 15 % (the first then 85 %)
};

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
        {{},
         {QStringLiteral("21140100"), QStringLiteral("21230100"), QStringLiteral("21230200")},
         24},
    };
    return r;
}

// Adds the four amounts to a line by position: valores[2] goes to NoBimestre and valores[3] to
// AteBimestre. The column lists passed to Valores must keep that order.
void Acumula(ValoresLinhas& v, int campo, const QList<Moeda>& valores, double fator)
{
    static const int destinos[] = {Inicial, Atualizada, NoBimestre, AteBimestre};
    QVector<Moeda>& l = v[campo];
    // Index NoBimestre is written below, so a shorter row is lengthened first.
    if (l.size() <= NoBimestre) l.resize(NoBimestre + 1);
    for (int i = 0; i < 4; ++i)
        l[destinos[i]] =
            EmCentavos(l[destinos[i]] + (fator == 1.0 ? valores[i] : Parcela(fator, valores[i])));
}

// The four amounts of an Annex 01 row: initial, updated, in the bimester and up to it.
QList<Moeda> Valores(const Consulta& c, const TabelaAnexo& t, const QList<int>& colunas)
{
    QList<Moeda> r;
    for (int i : colunas)
        r << c.moeda(t.coluna(i));
    return r;
}

// The line key and those value columns of an Annex 01 table, for its SELECT.
QString Lidas(const TabelaAnexo& t, int chave, const QList<int>& colunas)
{
    return Identificador(t.chaves.at(chave)) + QStringLiteral(", ") +
           t.nomes(colunas).join(QStringLiteral(", "));
}

// Revenue: every value column; by function: initial, updated, liquidated in and up to the bimester.
const QList<int> ColunasReceita = {0, 1, 2, 3};
const QList<int> ColunasFuncao = {0, 1, 4, 5};
// Positions in the key list of the spending table, a numbering apart from that of the value
// columns above.
enum ChaveFuncao { Funcao = 4, SubFuncao = 5 };

} // namespace

ValoresLinhas LinhasDoAnexo01(const Banco& banco, const Bimestre& periodo)
{
    ValoresLinhas v = LinhasZeradas(1, 59, NoBimestre + 1);
    const TabelaAnexo& receita = Descricao01::Receita();
    for (Consulta c = banco.consulta(
             ComTabelasAnexo01(QStringLiteral("SELECT %1 FROM {receita} WHERE {periodo} = ?"))
                 .arg(Lidas(receita, 0, ColunasReceita)),
             {periodo.chave()});
         !c.eof(); c.proximo()) {
        // A row without a code cannot be matched to a rule and is left out.
        if (c.nulo(receita.campo())) continue;
        const QString codigo = c.texto(0);
        for (const Regra& r : RegrasReceita()) {
            const bool inicia = std::any_of(r.inicio.begin(), r.inicio.end(),
                                            [&](const QString& i) { return codigo.startsWith(i); });
            if (!inicia && !r.codigos.contains(codigo)) continue;
            const QList<Moeda> valores = Valores(c, receita, ColunasReceita);
            Acumula(v, r.campo, valores, r.parte ? 0.85 : 1.0);
            if (r.parte) Acumula(v, r.parte, valores, 0.15);
            break;
        }
    }
    const TabelaAnexo& funcao = Descricao02::Despesa();
    for (Consulta c = banco.consulta(
             ComTabelasAnexo01(QStringLiteral("SELECT %1 FROM {despfunc} WHERE {periodo} = ? "
                                              "AND %2 = '12'"))
                 .arg(Lidas(funcao, SubFuncao, ColunasFuncao),
                      Identificador(funcao.chaves.at(Funcao))),
             {periodo.chave()});
         !c.eof(); c.proximo()) {
        if (c.nulo(funcao.chaves.at(SubFuncao))) continue;
        const QString sub = c.texto(0);
        int campo = 0;
        if (!sub.startsWith(QLatin1String("36")))
            campo = 59;
        else if (sub.size() == 3 && sub.at(2) >= QLatin1Char('1') && sub.at(2) <= QLatin1Char('7'))
            campo = 52 + (sub.at(2).unicode() - '1');
        if (campo) Acumula(v, campo, Valores(c, funcao, ColunasFuncao), 1.0);
    }
    return v;
}

void importaanexo1(const Banco& banco, const Forma& forma, const Bimestre& periodo, bool noBimestre)
{
    const ValoresLinhas derivadas = LinhasDoAnexo01(banco, periodo);
    // The period as stored, with the derived lines in place, summed as the window sums it.
    Contexto ctx;
    ctx.periodo = periodo;
    Dados d;
    d.valores = LinhasZeradas(1, forma.ultimaLinha, QuantidadeValores);
    // If a line is stored twice, descending rowid means that the row with the lowest rowid is set
    // last and its values stay.
    for (Consulta c = banco.consulta(
             ComMovimento(QStringLiteral("SELECT {campo}, {inicial}, {atualizada}, {ateBimestre}, "
                                         "{liquidadas}, {rpnp}, {cancelado} FROM "
                                         "{movimento} WHERE {periodo} = ? ORDER BY rowid DESC")),
             {periodo.chave()});
         !c.eof(); c.proximo()) {
        const int campo = int(c.inteiro(0));
        if (campo < 1 || campo > forma.ultimaLinha) continue;
        d.define(campo, Inicial, c.moeda(ColunaMovimento(Inicial)));
        d.define(campo, Atualizada, c.moeda(ColunaMovimento(Atualizada)));
        d.define(campo, AteBimestre, c.moeda(ColunaMovimento(AteBimestre)));
        d.define(campo, Liquidadas, c.moeda(ColunaMovimento(Liquidadas)));
        d.define(campo, Rpnp, c.moeda(ColunaMovimento(Rpnp)));
        d.define(campo, Cancelado, c.moeda(ColunaMovimento(Cancelado)));
    }
    QList<int> campos;
    for (int campo = 1; campo <= 26; ++campo)
        campos << campo;
    for (int campo = 52; campo <= 59; ++campo)
        campos << campo;
    // Lines that no rule fed are zero in derivadas, and that zero also replaces the stored amount,
    // so old figures do not survive a new import.
    for (int campo : campos)
        for (int v : {Inicial, Atualizada, AteBimestre})
            d.define(campo, v, ValorLinha(derivadas, campo, v));
    // This is what fills Percentual, which nothing above sets, and it needs the lines outside the
    // import too, hence the reading of the whole period first.
    forma.somaValores(d.valores);

    const QString colunas =
        noBimestre ? QStringLiteral(", ") + Identificador(Descricao11::ColunaNoBimestre())
                   : QString();
    const QString marcas = noBimestre ? QStringLiteral(", ?") : QString();
    Transacao tr(banco);
    banco.executa(ComMovimento(QStringLiteral(
                      "DELETE FROM {movimento} WHERE {periodo} = ? AND ({campo} <= 26 OR "
                      "{campo} BETWEEN 52 AND 59)")),
                  {periodo.chave()});
    // Writes 34 rows (26 and 8), those with zero amounts included, so the check for catalogue
    // lines without movement finds a row for them.
    for (int campo : campos) {
        QVariantList p{periodo.chave(),
                       campo,
                       QVariant::fromValue(d.valor(campo, Inicial)),
                       QVariant::fromValue(d.valor(campo, Atualizada)),
                       QVariant::fromValue(d.valor(campo, AteBimestre)),
                       PercentualArmazenado(EmCentavos(d.valor(campo, Percentual)))};
        // Taken from derivadas because d holds no such entry. It must stay the last parameter, to
        // match the column and the mark appended at the end of the statement.
        if (noBimestre) p << QVariant::fromValue(ValorLinha(derivadas, campo, NoBimestre));
        banco.executa(
            ComMovimento(
                QStringLiteral(
                    "INSERT INTO {movimento} ({periodo}, {campo}, {inicial}, {atualizada}, "
                    "{ateBimestre}, {percentual}%1) VALUES (?, ?, ?, ?, ?, ?%2)"))
                .arg(colunas, marcas),
            p);
    }
    tr.confirma();
}

} // namespace Anexo11
