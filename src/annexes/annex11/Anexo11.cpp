/*
 * Seeds, loads, calculates and stores the lines of Annex 11 for one period, led by a Forma that
 * gives the sections, their line ranges and the calculation hook. Queries are written with names
 * in braces, which ComMovimento turns into the real table and columns. Carrega seeds missing rows,
 * then reads the catalogue and the amounts into Dados; Grava runs the form's sums and rewrites the
 * period from that same Dados. The calculation functions work on ValoresLinhas in memory and
 * depend on order, since a later line may read one calculated just before. The value numbers, such
 * as Inicial or Liquidadas, index both the amounts in memory and the columns of the movement
 * table.
 */
#include "Anexo11.h"

#include "annexes/annex11/descricao/DescricaoAnexo11.h"
#include "annexes/frames/Movimento.h"
#include "descriptions/ComNomes.h"
#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "platform/Percentual.h"
#include "store/ValoresBanco.h"

#include <QSet>
#include <cmath>
#include <limits>

namespace Anexo11 {

namespace {

// Percentages are kept as numbers (REAL), amounts as ten-thousandths.
QVariant Campo(int valor, Moeda m)
{
    if (EPercentual(valor)) return PercentualArmazenado(m);
    return QVariant::fromValue(m);
}

// A null column reads as zero, so rows stored with only part of the columns still load.
Moeda LeCampo(int valor, const QVariant& campo)
{
    if (campo.isNull()) return Moeda();
    if (EPercentual(valor)) return PercentualLido(campo.toDouble());
    return Moeda::deBruto(campo.toLongLong());
}

// Builds the parameter marks for a list: 3 gives "?, ?, ?", and 0 gives an empty string.
QString Marcas(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

} // namespace

// Replaces the names in braces and leaves marks such as %1 alone, so callers apply arg to the
// result. The name table is built at the first call and kept.
QString ComMovimento(const QString& sql)
{
    static const NomesFixos nomes([] {
        const TabelaAnexo& t = Descricao11::Movimento();
        const CatalogoAnexo& k = Descricao11::CatalogoEstadual();
        return QList<QPair<QString, QString>>{
            {QStringLiteral("movimento"), t.nome},
            {QStringLiteral("inicial"), t.coluna(Inicial)},
            {QStringLiteral("atualizada"), t.coluna(Atualizada)},
            {QStringLiteral("ateBimestre"), t.coluna(AteBimestre)},
            {QStringLiteral("percentual"), t.coluna(Percentual)},
            {QStringLiteral("liquidadas"), t.coluna(Liquidadas)},
            {QStringLiteral("rpnp"), t.coluna(Rpnp)},
            {QStringLiteral("cancelado"), t.coluna(Cancelado)},
            {QStringLiteral("campo"), t.campo()},
            {QStringLiteral("periodo"), t.periodo},
            // The three forms' catalogues name their columns alike.
            {QStringLiteral("secaoCatalogo"), k.colunaSecao},
            {QStringLiteral("campoCatalogo"), k.colunaCampo},
            {QStringLiteral("grupoCatalogo"), k.colunaGrupo},
            {QStringLiteral("descricaoCatalogo"), k.colunaDescricao}};
    }());
    return nomes(sql);
}

QString ColunaMovimento(int valor)
{
    return Descricao11::Movimento().coluna(valor);
}

// valor is used as an index with at(), so it must be one of the described columns.
bool EPercentual(int valor)
{
    return Descricao11::Movimento().colunas.at(valor).tipo == TipoValor::Percentual;
}

// The order is part of the contract: grid column 3 shows the first value, column 4 the second, and
// so on. In Despesa, column 7 is therefore Liquidadas and column 9 is Rpnp, the numbers Proxima
// uses. Grava stores just the values listed here.
QList<int> ValoresDoLeiaute(Leiaute leiaute)
{
    switch (leiaute) {
    case Leiaute::Receita:
        return {Inicial, Atualizada, AteBimestre, Percentual};
    case Leiaute::Despesa:
        return {Inicial,    Atualizada,           AteBimestre, Percentual,
                Liquidadas, LiquidadasPercentual, Rpnp};
    case Leiaute::ValorUnico:
        return {AteBimestre};
    case Leiaute::Restos:
        return {AteBimestre, Cancelado};
    }
    return {};
}

// The index operator creates a missing line, and the resize must come before the write, because a
// new line has no values yet.
void Dados::define(int campo, int v, Moeda m)
{
    QVector<Moeda>& l = valores[campo];
    if (l.size() < QuantidadeValores) l.resize(QuantidadeValores);
    l[v] = m;
}

// Both ends of a range belong to the section. The first section that matches wins, and -1 means
// that the line is in none.
int SecaoDaLinha(const Forma& forma, int campo)
{
    for (int i = 0; i < forma.secoes.size(); ++i)
        if (campo >= forma.secoes[i].primeiro && campo <= forma.secoes[i].ultimo) return i;
    return -1;
}

Dados Carrega(const Banco& banco, const Forma& forma, const Contexto& ctx)
{
    {
        // Seeding has its own transaction, confirmed and closed before the reads, so the rows it
        // creates are among those loaded below.
        Transacao tr(banco);
        if (forma.semeia) forma.semeia(banco, forma, ctx);
        tr.confirma();
    }
    Dados d;
    for (int i = 0; i < forma.secoes.size(); ++i) {
        const Secao& s = forma.secoes[i];
        // Only the first section may take its lines from a catalogue chosen by the context; the
        // others use the form's own.
        const QString catalogo =
            i == 0 && forma.catalogoPrincipal ? forma.catalogoPrincipal(ctx) : forma.catalogo;
        QVariantList p;
        for (int t : s.tipos)
            p << t;
        // The parameters follow the marks in the query: the types for IN first, then the two
        // bounds for BETWEEN.
        p << s.primeiro << s.ultimo;
        QList<LinhaAnexo11> linhas;
        QSet<int> vistas;
        for (Consulta c = banco.consulta(
                 ComMovimento(
                     QStringLiteral(
                         "SELECT {campoCatalogo}, {grupoCatalogo}, {descricaoCatalogo} FROM %1 "
                         "WHERE {secaoCatalogo} IN (%2) AND {campoCatalogo} BETWEEN ? AND ? "
                         "ORDER BY {campoCatalogo}"))
                     .arg(Identificador(catalogo), Marcas(s.tipos.size())),
                 p);
             !c.eof(); c.proximo()) {
            const int campo = int(c.inteiro(0));
            if (vistas.contains(campo)) // a line listed twice is shown once
                continue;
            vistas.insert(campo);
            QString texto = forma.textoLinha ? forma.textoLinha(campo) : QString();
            // The test is for a null text, not an empty one: a form can blank a description by
            // returning an empty string, while a null one falls back to the catalogue.
            linhas.append({campo, c.inteiro(1) != 0, texto.isNull() ? c.texto(2) : texto});
        }
        d.linhas.append(linhas);
    }
    d.valores = LinhasZeradas(1, forma.ultimaLinha, QuantidadeValores);
    QStringList cols;
    for (int v = 0; v < QuantidadeValores; ++v)
        cols << ColunaMovimento(v);
    QSet<int> lidas;
    for (Consulta c =
             banco.consulta(ComMovimento(QStringLiteral("SELECT {campo}, %1 FROM {movimento} WHERE "
                                                        "{periodo} = ? ORDER BY {campo}, rowid"))
                                .arg(cols.join(QStringLiteral(", "))),
                            {ctx.periodo.chave()});
         !c.eof(); c.proximo()) {
        const int campo = int(c.inteiro(0));
        // Rows outside the form's lines are ignored. When a line is stored twice, the lowest rowid
        // wins because of the ORDER BY, the same row TransportaInicial picks.
        if (campo < 1 || campo > forma.ultimaLinha || lidas.contains(campo)) continue;
        lidas.insert(campo);
        // The columns were listed in value order after the line number, hence the shift by one.
        for (int v = 0; v < QuantidadeValores; ++v)
            d.define(campo, v, LeCampo(v, c.valor(v + 1)));
    }
    return d;
}

// Replaces all rows of the period instead of updating them. The sums are written into dados, so
// the caller sees the calculated lines too. The delete and the inserts share one transaction: a
// failure midway does not reach confirma.
void Grava(const Banco& banco, const Forma& forma, const Contexto& ctx, Dados& dados)
{
    if (forma.somaValores) forma.somaValores(dados.valores);
    Transacao tr(banco);
    banco.executa(ComMovimento(QStringLiteral("DELETE FROM {movimento} WHERE {periodo} = ?")),
                  {ctx.periodo.chave()});
    for (int campo = 1; campo <= forma.ultimaLinha; ++campo) {
        const int s = SecaoDaLinha(forma, campo);
        // A line in no section is not written again, although the delete above covered the whole
        // period.
        if (s < 0) continue;
        QStringList cols{Descricao11::Movimento().periodo, Descricao11::Movimento().campo()};
        QVariantList p{ctx.periodo.chave(), campo};
        // Column names and parameters grow together here; the marks are counted from the names, so
        // one must not be added without the other.
        for (int v : ValoresDoLeiaute(forma.secoes[s].leiaute)) {
            cols << ColunaMovimento(v);
            p << Campo(v, dados.valor(campo, v));
        }
        banco.executa(ComMovimento(QStringLiteral("INSERT INTO {movimento} (%1) VALUES (%2)"))
                          .arg(cols.join(QStringLiteral(", ")), Marcas(cols.size())),
                      p);
    }
    tr.confirma();
}

// Tells whether a cell may be typed. Columns 1 and 2 give a negative index and are refused. In
// Receita, column 6 gives index 3, the percentage, which is calculated and refused as well.
bool Editavel(const Forma& forma, const Contexto& ctx, int secao, int linha, int coluna,
              const Dados& dados)
{
    if (secao < 0 || secao >= forma.secoes.size() || secao >= dados.linhas.size()) return false;
    const Secao& s = forma.secoes[secao];
    const QList<int> valores = ValoresDoLeiaute(s.leiaute);
    const int i = coluna - 3;
    if (s.calculada || i < 0 || i >= valores.size() || EPercentual(valores[i])) return false;
    const QList<LinhaAnexo11>& linhas = dados.linhas[secao];
    if (linha < 1 || linha > linhas.size()) return false;
    // Within a section, only lines flagged grupo take typing, unless the section opens all its
    // lines.
    if (!linhas[linha - 1].grupo && !s.todasLinhas) return false;
    // After the first period the opening forecast is closed to typing, unless the form keeps it
    // open.
    if (valores[i] == Inicial && !forma.inicialSempre && !ctx.primeiroPeriodo()) return false;
    return true;
}

// Gives the cell to visit after the one just edited; an empty Celula means there is no jump from
// here.
Celula Proxima(const Forma& forma, const Contexto& ctx, int secao, int linha, int coluna,
               int linhas)
{
    if (secao < 0 || secao >= forma.secoes.size()) return {};
    const Fluxo& f = forma.secoes[secao].fluxo;
    int fim = f.fim;
    // Expense rows visit only the typed columns: 5 leads to 7 over the percentage, and in the
    // sixth period 7 leads on to 9. In the other periods the row ends at 7.
    if (f.despesa) {
        fim = ctx.sextoPeriodo() ? 9 : 7;
        if (coluna == 5) return {linha, 7};
        if (coluna == 7 && fim == 9) return {linha, 9};
    }
    if (fim == 0 || coluna != fim || linha >= linhas) return {};
    // Steps over one line after those listed in pulos, without passing the last. With 10 lines, a
    // jump from 4 goes to 6, and one from 9 stays at 10.
    const int seguinte = std::min(linhas, linha + (f.pulos.contains(linha) ? 2 : 1));
    // When the form names no column, the next row starts at the opening forecast in the first
    // period and at the updated one afterwards.
    return {seguinte, f.colunaSeguinte ? f.colunaSeguinte : (ctx.primeiroPeriodo() ? 3 : 4)};
}

QString Assinatura(const Banco& banco, const Bimestre& periodo)
{
    QStringList somas{QStringLiteral("COUNT(*)"), QStringLiteral("TOTAL({campo})")};
    QStringList cols;
    for (int v = 0; v < QuantidadeValores; ++v)
        cols << ColunaMovimento(v);
    cols << Descricao11::ColunaNoBimestre();
    for (const QString& c : cols)
        somas << QStringLiteral("TOTAL(%1)").arg(c) << QStringLiteral("TOTAL({campo} * %1)").arg(c);
    const Consulta c =
        banco.consulta(ComMovimento(QStringLiteral("SELECT %1 FROM {movimento} WHERE {periodo} = ?")
                                        .arg(somas.join(QStringLiteral(", ")))),
                       {periodo.chave()});
    QStringList r;
    for (int i = 0; i < c.colunas(); ++i)
        r << c.valor(i).toString();
    return r.join(QLatin1Char('|'));
}

// Adds the stored amounts of the periods whose key sorts before this one, so it relies on keys
// that sort in time order. With no earlier row the sum is null and the result zero.
Moeda ateobimestreA11(const Banco& banco, const Bimestre& periodo, int campo)
{
    const QVariant s = banco.escalar(
        ComMovimento(QStringLiteral(
            "SELECT SUM({ateBimestre}) FROM {movimento} WHERE {campo} = ? AND {periodo} < ?")),
        {campo, periodo.chave()});
    return Moeda::deBruto(s.toLongLong());
}

Moeda SomaBimestresAnteriores(const Sessao& s, const QString& linha,
                              const std::function<void(const QString& contexto)>& mostraFalha)
{
    try {
        const double campo = NumeroArredondado(linha);
        // No line lies beyond the range of a line number.
        if (campo < std::numeric_limits<int>::min() || campo > std::numeric_limits<int>::max())
            return Moeda();
        return ateobimestreA11(s.banco, s.periodo, int(campo));
    } catch (...) {
        // Called inside the handler, while the exception is still the current one; the caller then
        // gets zero.
        mostraFalha(QStringLiteral("Erro ao formatar valor."));
        return Moeda();
    }
}

// Applies each formula to each of the given columns, overwriting the column the formula came with.
// One formula is finished in all columns before the next starts, so a later one may use the line
// an earlier one filled.
void Soma(ValoresLinhas& v, const QList<Formula>& formulas, const QList<int>& valores)
{
    for (const Formula& f : formulas)
        for (int c : valores) {
            Formula g = f;
            g.coluna = c;
            AplicaFormulas({g}, v, QuantidadeValores);
        }
}

Moeda Razao(Moeda a, Moeda b)
{
    return PercentualDe(a, b);
}

// A factor of 0.25 becomes 25 percent, held as 25 times Escala. llround removes the small error a
// binary fraction may bring.
Moeda Parcela(double fator, Moeda m)
{
    // The factors are whole percentages (0.25, 0.5, 0.2): the part is the exact one, rounded once.
    return ParcelaPercentual(m,
                             Moeda::deBruto(std::llround(fator * 100.0 * double(Moeda::Escala))));
}

// Needs the lines' amounts to be final, as it divides them by the updated forecast. Expense lines
// also get the percentage of the settled amount.
void Percentuais(ValoresLinhas& v, int primeiro, int ultimo, Leiaute leiaute)
{
    for (int campo = primeiro; campo <= ultimo; ++campo) {
        QVector<Moeda>& l = v[campo];
        if (l.size() < QuantidadeValores) l.resize(QuantidadeValores);
        l[Percentual] = Razao(l[AteBimestre], l[Atualizada]);
        if (leiaute == Leiaute::Despesa)
            l[LiquidadasPercentual] = Razao(l[Liquidadas], l[Atualizada]);
    }
}

Moeda V(const ValoresLinhas& v, int campo, int valor)
{
    return ValorLinha(v, campo, valor);
}

void Define(ValoresLinhas& v, int campo, int valor, Moeda m)
{
    QVector<Moeda>& l = v[campo];
    if (l.size() < QuantidadeValores) l.resize(QuantidadeValores);
    l[valor] = m;
}

// Fills four consecutive lines from l.primeira. With 1000 received, 660 net for magisterio and 300
// net for outras, the second line is 66, the third 30 and the fourth 4.
void IndicadoresFUNDEB(ValoresLinhas& v, const LinhasIndicadores& l)
{
    const Moeda recebido = V(v, l.recebido, AteBimestre);
    const auto deducoes = [&](const int(&d)[2]) {
        return V(v, d[0], AteBimestre) + V(v, d[1], AteBimestre);
    };
    Define(v, l.primeira, AteBimestre,
           V(v, l.total, Liquidadas) - V(v, l.deducaoTotal, AteBimestre));
    Define(v, l.primeira + 1, AteBimestre,
           Razao(V(v, l.magisterio, Liquidadas) - deducoes(l.deducao60), recebido));
    Define(v, l.primeira + 2, AteBimestre,
           Razao(V(v, l.outras, Liquidadas) - deducoes(l.deducao40), recebido));
    // Reads back the two percentages just defined, so it has to come after them.
    Define(v, l.primeira + 3, AteBimestre,
           Moeda::deInteiro(100) -
               (V(v, l.primeira + 1, AteBimestre) + V(v, l.primeira + 2, AteBimestre)));
}

// Subtracts the deductions from the settled expenses and compares the result with the revenue.
// With deductions of 150, expenses of 500 and 400 and a revenue of 3000, the amount applied is 750
// and the percentage 25. The line in l.resultadoFundeb must be calculated before this runs.
void LimiteConstitucional(ValoresLinhas& v, const LinhasLimite& l)
{
    // The net FUNDEB result enters the deductions as shown, to the centavo.
    Define(v, l.primeira, AteBimestre, EmCentavos(V(v, l.resultadoFundeb, AteBimestre)));
    Formula total;
    total.campo = l.total;
    // The total covers the lines from l.primeira up to the one just before it, so the deductions
    // must be numbered without gaps in meaning between the two.
    for (int campo = l.primeira; campo < l.total; ++campo)
        total.termos.append(Termo{campo, 1, -1});
    Soma(v, {total}, {AteBimestre});
    Moeda aplicado = -V(v, l.total, AteBimestre);
    for (int campo : l.despesas)
        aplicado += V(v, campo, Liquidadas);
    Define(v, l.aplicado, AteBimestre, aplicado);
    Define(v, l.percentual, AteBimestre, Razao(aplicado, V(v, l.receita, AteBimestre)));
}

// Runs the steps in the order given. Within a step the lines come first, then the percentages, the
// indicators and the limit, since each of these reads amounts that the ones before may have
// filled.
void Totaliza(ValoresLinhas& v, const QList<Passo>& passos)
{
    for (const Passo& p : passos) {
        for (const Calculo& c : p.linhas) {
            Formula f;
            f.campo = c.campo;
            for (int t : c.termos)
                f.termos.append({std::abs(t), t < 0 ? -1 : 1});
            // 100 means the whole sum, which needs no share.
            if (c.parte == 100) {
                Soma(v, {f}, p.valores);
                continue;
            }
            // A share of the sum, rounded once.
            for (int valor : p.valores) {
                Moeda soma;
                for (const Termo& t : f.termos)
                    soma += t.sinal < 0 ? -V(v, t.campo, valor) : V(v, t.campo, valor);
                // With parte 25 and a sum of 400, the line gets 100. It is written at once, so the
                // next calculation of the same step can use it.
                Define(v, c.campo, valor, Parcela(c.parte / 100.0, soma));
            }
        }
        // A first line of 0 marks a step without percentages.
        if (p.primeiro > 0) Percentuais(v, p.primeiro, p.ultimo, p.leiaute);
        if (p.indicadores) IndicadoresFUNDEB(v, *p.indicadores);
        if (p.limite) LimiteConstitucional(v, *p.limite);
    }
}

int LinhasDoPeriodo(const Banco& banco, const Bimestre& periodo)
{
    return int(banco
                   .escalar(ComMovimento(QStringLiteral(
                                "SELECT COUNT(*) FROM {movimento} WHERE {periodo} = ?")),
                            {periodo.chave()})
                   .toLongLong());
}

// Adds zeroed rows for a range of lines. Lines that already have a row in the period are left as
// they are, so repeating the call neither duplicates rows nor clears amounts.
void InsereLinhas(const Banco& banco, const Bimestre& periodo, int primeiro, int ultimo,
                  const QList<int>& valores)
{
    QStringList cols{Descricao11::Movimento().periodo, Descricao11::Movimento().campo()};
    for (int v : valores)
        cols << ColunaMovimento(v);
    const QString sql =
        ComMovimento(
            QStringLiteral("INSERT INTO {movimento} (%1) SELECT %2 WHERE NOT EXISTS "
                           "(SELECT 1 FROM {movimento} WHERE {periodo} = ? AND {campo} = ?)"))
            .arg(cols.join(QStringLiteral(", ")), Marcas(cols.size()));
    const QString chave = periodo.chave();
    for (int campo = primeiro; campo <= ultimo; ++campo) {
        QVariantList p{chave, campo};
        for (int v : valores)
            p << Campo(v, Moeda());
        // Period and line go in a second time, for the marks of the NOT EXISTS test that follow
        // the inserted values.
        p << chave << campo;
        banco.executa(sql, p);
    }
}

} // namespace Anexo11

namespace Anexo11 {

namespace {

// Returns the marks and also appends the types to p, so it must be called before the parameters
// that come later in the query.
QString ListaTipos(const Secao& s, QVariantList& p)
{
    for (int t : s.tipos)
        p << t;
    return Marcas(s.tipos.size());
}

qint64 Conta(const Banco& banco, const QString& sql, const QVariantList& p)
{
    return banco.escalar(sql, p).toLongLong();
}

} // namespace

// Counts the catalogue lines of sections up to 1 that have no row in any period, or have one in
// this period. A line stored only in other periods is left out.
int LinhasPrincipaisVisiveis(const Banco& banco, const QString& catalogo, const Bimestre& periodo)
{
    return int(
        Conta(banco,
              ComMovimento(
                  QStringLiteral(
                      "SELECT COUNT(*) FROM %1 c WHERE c.{secaoCatalogo} <= 1 AND (NOT EXISTS "
                      "(SELECT 1 FROM {movimento} m WHERE m.{campo} = c.{campoCatalogo}) OR EXISTS "
                      "(SELECT 1 FROM {movimento} m WHERE m.{campo} = c.{campoCatalogo} AND "
                      "m.{periodo} = ?))"))
                  .arg(Identificador(catalogo)),
              {periodo.chave()}));
}

// Copies the opening forecast of the previous period into rows that already exist in this one; it
// creates none. The EXISTS test keeps the current amount where the previous period has no such
// line, while a null amount found there becomes zero.
void TransportaInicial(const Banco& banco, const Contexto& ctx, int ultimo)
{
    banco.executa(
        ComMovimento(QStringLiteral(
            "UPDATE {movimento} SET {inicial} = COALESCE((SELECT p.{inicial} FROM {movimento} p "
            "WHERE p.{periodo} = ? AND p.{campo} = {movimento}.{campo} ORDER BY p.rowid LIMIT 1), "
            "0) "
            "WHERE {periodo} = ? AND {campo} BETWEEN 1 AND ? AND EXISTS (SELECT 1 FROM "
            "{movimento} p WHERE p.{periodo} = ? AND p.{campo} = {movimento}.{campo})")),
        {ctx.periodoAnterior().chave(), ctx.periodo.chave(), ultimo,
         ctx.periodoAnterior().chave()});
}

// Creates the missing zeroed rows of each section by its own rule. It starts at index 1, so the
// first section is not seeded here.
void SemeiaSecoes(const Banco& banco, const Forma& forma, const Contexto& ctx)
{
    const QString cat = Identificador(forma.catalogo);
    QList<int> todos;
    for (int v = 0; v < QuantidadeValores; ++v)
        todos << v;
    for (int i = 1; i < forma.secoes.size(); ++i) {
        const Secao& s = forma.secoes[i];
        const QList<int> valores = ValoresDoLeiaute(s.leiaute);
        QVariantList p;
        const QString tipos = ListaTipos(s, p);
        p << ctx.periodo.chave();
        switch (s.semeadura) {
        case Semeadura::Nenhuma:
            break;
        case Semeadura::Interna:
        case Semeadura::Periodo: {
            // The join returns stored rows only, so a null period here is a row saved without one.
            // Interna counts it as already seeded, while Periodo looks at this period alone.
            const QString semPeriodo = s.semeadura == Semeadura::Interna
                                           ? ComMovimento(QStringLiteral("m.{periodo} IS NULL OR "))
                                           : QString();
            if (Conta(banco,
                      ComMovimento(
                          QStringLiteral("SELECT COUNT(*) FROM %1 c JOIN {movimento} m ON "
                                         "m.{campo} = c.{campoCatalogo} "
                                         "WHERE c.{secaoCatalogo} IN (%2) AND (%3m.{periodo} = ?)"))
                          .arg(cat, tipos, semPeriodo),
                      p) == 0)
                InsereLinhas(banco, ctx.periodo, s.primeiro, s.ultimo, valores);
            break;
        }
        case Semeadura::Externa:
        case Semeadura::ExternaFaltantes: {
            // Here the LEFT JOIN also returns catalogue lines that have no row at all, with a null
            // period, and they count. The section is therefore empty only when its lines all have
            // rows and none belongs to this period; where nothing was ever stored, nothing is
            // seeded.
            const bool vazia =
                Conta(banco,
                      ComMovimento(QStringLiteral("SELECT COUNT(*) FROM %1 c LEFT JOIN {movimento} "
                                                  "m ON m.{campo} = c.{campoCatalogo} "
                                                  "WHERE c.{secaoCatalogo} IN (%2) AND "
                                                  "(m.{periodo} IS NULL OR m.{periodo} = ?)"))
                          .arg(cat, tipos),
                      p) == 0;
            if (vazia) {
                InsereLinhas(banco, ctx.periodo, s.primeiro, s.ultimo, valores);
            } else if (s.semeadura == Semeadura::ExternaFaltantes) {
                for (int campo = s.primeiro; campo <= s.ultimo; ++campo) {
                    const bool outros =
                        Conta(banco,
                              ComMovimento(QStringLiteral(
                                  "SELECT COUNT(*) FROM {movimento} WHERE {campo} = ?")),
                              {campo}) > 0;
                    const bool deste =
                        Conta(banco,
                              ComMovimento(QStringLiteral(
                                  "SELECT COUNT(*) FROM {movimento} WHERE {campo} = ? "
                                  "AND ({periodo} IS NULL OR {periodo} = ?)")),
                              {campo, ctx.periodo.chave()}) > 0;
                    // Completes single lines that other periods have and this one lacks. A line
                    // stored only in bimester 1 is added when bimester 2 opens, and one never
                    // stored is not. These rows get all the values, not just those of the layout.
                    if (outros && !deste) InsereLinhas(banco, ctx.periodo, campo, campo, todos);
                }
            }
            break;
        }
        case Semeadura::Faltantes:
            for (Consulta c = banco.consulta(
                     ComMovimento(QStringLiteral(
                                      "SELECT c.{campoCatalogo} FROM %1 c WHERE c.{secaoCatalogo} "
                                      "IN (%2) AND c.{campoCatalogo} BETWEEN ? AND ? "
                                      "AND NOT EXISTS (SELECT 1 FROM {movimento} m WHERE m.{campo} "
                                      "= c.{campoCatalogo} AND "
                                      "(m.{periodo} IS NULL OR m.{periodo} = ?)) ORDER BY "
                                      "c.{campoCatalogo}"))
                         .arg(cat, tipos),
                     [&] {
                         // A separate list is needed: p already ends with the period, while this
                         // query wants the range between the types and the period.
                         QVariantList q;
                         for (int t : s.tipos)
                             q << t;
                         q << s.primeiro << s.ultimo << ctx.periodo.chave();
                         return q;
                     }());
                 !c.eof(); c.proximo()) {
                const int campo = int(c.inteiro(0));
                InsereLinhas(banco, ctx.periodo, campo, campo, valores);
            }
            break;
        }
    }
}

// Reads the summary figures from stored lines; the prefix of the entity code decides which line
// numbers apply. Fields without a line in the chosen set keep their defaults.
ResumoEnsino ResumoDoPeriodo(const Banco& banco, const QString& codigoOrgao,
                             const Bimestre& periodo)
{
    // The lines the summary reads, two values each: up to the bimester and the percentage.
    enum { Ate, Parte };
    static const TabelaMovimento t = [] {
        const TabelaAnexo& d = Descricao11::Movimento();
        TabelaMovimento r = TabelaMovimento::De(d, 1, 1);
        // The order must match the enum above: index 0 is Ate and index 1 is Parte.
        r.colunas = QStringList{d.coluna(AteBimestre), d.coluna(Percentual)};
        return r;
    }();
    const ValoresLinhas v = CarregaMovimento(banco, t, periodo);
    ResumoEnsino r;
    // Lets the caller tell a period without rows from one whose amounts are zero.
    r.presente = !v.isEmpty();
    if (codigoOrgao.startsWith(QLatin1Char('P'))) {
        r.aplicado = V(v, 99, Ate);
        // In this set the percentages are themselves lines, so they are read from the amount
        // column.
        r.percentual = V(v, 100, Ate);
        r.magisterio = V(v, 66, Ate);
        r.percentualMagisterio = V(v, 76, Ate);
        return r;
    }
    r.aplicado = V(v, 31, Ate);
    if (v.contains(79)) {
        r.percentual = V(v, 79, Parte);
        r.aplicado = ParcelaPercentual(r.aplicado, *r.percentual);
    }
    r.magisterio = V(v, 52, Ate);
    r.percentualMagisterio = V(v, 59, Ate);
    r.complementacao = V(v, 48, Ate);
    return r;
}

} // namespace Anexo11
