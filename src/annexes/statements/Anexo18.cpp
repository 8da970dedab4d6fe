#include "Anexo18.h"

#include "Anexo03.h"
#include "annexes/statements/descricao/DescricoesAnexos17a19.h"
#include "descriptions/ComNomes.h"
#include "platform/Banco.h"
#include "platform/Percentual.h"

namespace Anexo18 {

namespace {

const Moeda LimiteGeral = Moeda::deInteiro(16);
const Moeda LimiteAlerta = Moeda::deInteiro(90);
const Moeda LimiteAntecipacao = Moeda::deInteiro(7);

// The statements over the described table.
const NomesFixos& sql()
{
    // Each name in braces in the statements below stands for one of these keys, so a column named
    // in a query must be listed here.
    static const NomesFixos n({{QStringLiteral("tabela"), Descricao18::Tabela().nome},
                               {QStringLiteral("periodo"), Descricao18::Tabela().periodo},
                               {QStringLiteral("campo"), Descricao18::Tabela().campo()},
                               {QStringLiteral("tipo"), Descricao18::ColunaTipo()},
                               {QStringLiteral("no"), Descricao18::Tabela().coluna(A)},
                               {QStringLiteral("ate"), Descricao18::Tabela().coluna(B)}});
    return n;
}

} // namespace

const TabelaAnexo& Tabela()
{
    return Descricao18::Tabela();
}

const QStringList& TiposDeOperacao()
{
    static const QStringList t{
        QStringLiteral("Abertura de Crédito"),
        QStringLiteral("Aquisição Financiada de Bens e Arrendamento Mercantil Financeiro"),
        QStringLiteral(
            "Antecipação de Receita, seja pela venda a termo de bens e serviços, sejam outras "
            "antecipações de receita"),
        QStringLiteral("Assunção, Reconhecimento e Confissão de Dívidas, incluindo os "
                       "parcelamentos de dívidas "
                       "não tributárias"),
        QStringLiteral("Outras Operações de Crédito")};
    return t;
}

int Aba(int campo)
{
    return campo <= LinhaTipos ? 1 : (campo < LinhaRcl ? 2 : 3);
}

bool Digitada(int campo, int coluna)
{
    switch (campo) {
    case 3:
    case 4:
    case 7:
    case 9:
    case 10:
    case 12:
    case 13:
    case 14:
    case 15:
    case LinhaTipos:
    case 20:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
        return true;
    case 30:
    case 31:
    case 35:
        // Only the amount is typed on these lines; Totaliza overwrites B with its percentage of
        // the revenue.
        return coluna == A;
    default:
        return false;
    }
}

bool TemColuna(int campo, int coluna)
{
    return !(campo == LinhaRcl && coluna == B);
}

void Totaliza(Dados& d)
{
    ValoresLinhas& v = d.valores;
    for (auto it = v.begin(); it != v.end();)
        it = it.key() >= 1 && it.key() <= Linhas ? std::next(it) : v.erase(it);
    for (int campo = 1; campo <= Linhas; ++campo)
        v[campo].resize(Colunas);
    // The type is used as an index on the next line, so a value outside 0 to 4 is pulled to the
    // nearest end.
    d.tipo = qBound(0, d.tipo, Tipos - 1);
    v[LinhaTipos] = d.tipos[d.tipo];
    // Line 16, the external operations, is every type of line 17, whichever is shown.
    for (int c = A; c <= B; ++c) {
        Moeda externa;
        for (const QVector<Moeda>& par : d.tipos)
            externa += par.value(c);
        v[16][c] = externa;
    }
    static const QList<Formula> somas = {
        {2, {{3}, {4}}},
        {8, {{9}, {10}}},
        {11, {{12}, {13}}},
        {6, {{7}, {8}, {11}, {14}, {15}}},
        {5, {{6}, {16}}},
        {1, {{2}, {5}}},
        {21, {{22}, {23}}},
        {19, {{20}, {21}, {24}}},
        {18, {{19}, {25}, {26}, {27}}},
        {29, {{30}, {31}}, A},
        {32, {{1, 1, B}, {29, 1, A}}, A},
    };
    AplicaFormulas(somas, v, Colunas);
    const Moeda rcl = v[LinhaRcl][A];
    v[LinhaRcl][B] = Moeda();
    v[33][A] = ParcelaPercentual(rcl, LimiteGeral);
    v[33][B] = LimiteGeral;
    v[34][A] = ParcelaPercentual(v[33][A], LimiteAlerta);
    v[36][A] = ParcelaPercentual(rcl, LimiteAntecipacao);
    v[36][B] = LimiteAntecipacao;
    v[37][A] = v[18][B] + v[32][A];
    // Without a revenue there is no percentage: every one is zero.
    for (int campo : {29, 30, 31, 32, 34, 35, 37})
        v[campo][B] = PercentualDe(v[campo][A], rcl);
}

Dados Carrega(const Banco& banco, const Bimestre& bimReferencia)
{
    Dados d;
    bool primeiro = true;
    for (Consulta c = banco.consulta(
             sql()(QStringLiteral("SELECT {campo}, {tipo}, {no}, {ate} FROM {tabela} "
                                  "WHERE {periodo} = ? ORDER BY {campo}, rowid")),
             {bimReferencia.chave()});
         !c.eof(); c.proximo()) {
        const qint64 campo = c.inteiro(0);
        const QVector<Moeda> par{c.moeda(Descricao18::Tabela().coluna(A)),
                                 c.moeda(Descricao18::Tabela().coluna(B))};
        if (campo == LinhaTipos) {
            bool ok = false;
            const int tipo = c.texto(1).trimmed().toInt(&ok);
            // A type that is none of the five is not shown.
            if (!ok || tipo < 0 || tipo >= Tipos) continue;
            d.tipos[tipo] = par;
            // The flag falls only at a row with a valid type, so a skipped row does not use up the
            // first place.
            if (primeiro) d.tipo = tipo;
            primeiro = false;
        } else if (campo >= 1 && campo <= Linhas) {
            d.valores[int(campo)] = par;
        }
    }
    if (const std::optional<Moeda> rcl = Anexo03::Rcl(banco, bimReferencia)) {
        d.valores[LinhaRcl].resize(Colunas);
        d.valores[LinhaRcl][A] = *rcl;
    }
    Totaliza(d);
    return d;
}

void Grava(const Banco& banco, const Bimestre& bimReferencia, Dados d)
{
    Totaliza(d);
    Transacao tr(banco);
    const auto grava = [&](int campo, const QString& tipo, const QVector<Moeda>& par) {
        // Line 17 rows are told apart by type; every other line is one row,
        // its type empty, and every row standing for it takes the amounts.
        const bool porTipo = campo == LinhaTipos;
        const QString filtro = porTipo ? QStringLiteral(" AND {tipo} = ?") : QString();
        QVariantList chave{bimReferencia.chave(), campo};
        if (porTipo) chave << tipo;
        // Whether a row stands is asked for each key, and nothing is deleted: rows with an unknown
        // type or a line number outside 1 to 37 stay in the table as they are.
        const bool existe =
            !banco
                 .consulta(sql()(QStringLiteral("SELECT 1 FROM {tabela} WHERE {periodo} = ? AND "
                                                "{campo} = ?") +
                                 sql()(filtro) + QStringLiteral(" LIMIT 1")),
                           chave)
                 .eof();
        const QVariant no = QVariant::fromValue(par.value(A));
        const QVariant ate = QVariant::fromValue(par.value(B));
        if (existe)
            banco.executa(sql()(QStringLiteral(
                              "UPDATE {tabela} SET {no} = ?, {ate} = ? WHERE {periodo} = ? AND "
                              "{campo} = ?")) +
                              sql()(filtro),
                          QVariantList{no, ate} + chave);
        else
            banco.executa(sql()(QStringLiteral(
                              "INSERT INTO {tabela} ({periodo}, {campo}, {tipo}, {no}, {ate}) "
                              "VALUES (?, ?, ?, ?, ?)")),
                          {bimReferencia.chave(), campo, tipo, no, ate});
    };
    // The lines without types store the empty text, not null: the key the
    // import looks their rows up by.
    static const QString semTipo = QStringLiteral("");
    for (int campo = 1; campo <= Linhas; ++campo) {
        if (campo != LinhaTipos) {
            grava(campo, semTipo, d.valores[campo]);
            continue;
        }
        // The type is stored as the text "0" to "4", the form Carrega parses back into an index.
        for (int t = 0; t < Tipos; ++t)
            grava(campo, QString::number(t), d.tipos[t]);
    }
    tr.confirma();
}

} // namespace Anexo18
