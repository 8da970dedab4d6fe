/*
 * Computes, loads and stores the personnel spending statement of a bimester. The menu type selects
 * a variant, and the variant selects the catalogue lines, the formulas and whether limit lines
 * follow the statement. In memory, values are keyed by line number; in the movement table they are
 * keyed by catalogue id, so loading and storing both pass through idsDaVariante. Carrega completes
 * and refreshes the stored rows before reading them, and Grava totals a copy again before writing.
 * Rows belonging to another classification can be moved to a side table by AplicaFiltro and
 * brought back by DevolveFiltrados.
 */
#include "Anexo15.h"

#include "Percentuais.h"
#include "annexes/annexes15and16/descricao/DescricaoAnexos15e16.h"
#include "annexes/statements/descricao/DescricaoAnexo03.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"

namespace Anexo15 {

namespace D = Descricao15;

// Any type other than "M" or "N", an empty one included, falls to VarianteOrgao.
int VarianteDoMenu(const QString& tipoMenu)
{
    if (tipoMenu == QLatin1String("M")) return VarianteMunicipal;
    if (tipoMenu == QLatin1String("N")) return VarianteConsorcio;
    return VarianteOrgao;
}

// An ordinary body owns two variants, its statement and its consortium blocks: for type "A" both
// VarianteOrgao and VarianteConsorciado give true, while for "M" only VarianteMunicipal does.
bool VarianteDoOrgao(int variante, const QString& tipoMenu)
{
    const int propria = VarianteDoMenu(tipoMenu);
    return variante == propria || (propria == VarianteOrgao && variante == VarianteConsorciado);
}

bool TemApuracao(const QString& tipoMenu)
{
    return VarianteDoMenu(tipoMenu) == VarianteOrgao;
}

// Narrower than TemApuracao: type "F", for instance, has the limit lines but does not get them
// calculated by Totaliza.
bool ApuracaoCalculada(const QString& tipoMenu)
{
    return tipoMenu == QLatin1String("A") || tipoMenu == QLatin1String("C");
}

Limites LimitesDoOrgao(const QString& tipoMenu, const QString& codigoOrgao)
{
    // Each character of letras is a menu type of its own, so "BDI" serves types "B", "D" and "I"
    // with the same three rates.
    struct Linha
    {
        const char* letras;
        Limites limites;
    };
    // The legal ceilings of personnel spending by kind of body.
    static const Linha tabela[] = {
        {"AC", {54000, 51300, 48600}},
        {"BDI", {6000, 5700, 5400}},
        {"F", {49000, 46550, 44100}},
        {"H", {2000, 0, 0}},
    };
    // Type "J" stays out of the table because its rates depend on the body code as well as on the
    // letter.
    if (tipoMenu == QLatin1String("J"))
        return codigoOrgao == QLatin1String("L002") ? Limites{620, 589, 558}
                                                    : Limites{2380, 2260, 2142};
    // The size test guards at(0) against an empty type and keeps a longer text from matching by
    // its first letter.
    if (tipoMenu.size() == 1)
        for (const Linha& l : tabela)
            if (QByteArray(l.letras).contains(tipoMenu.at(0).toLatin1())) return l.limites;
    // Types without an entry, such as "M" and "N", get a default Limites.
    return {};
}

QString TextoLimite(int linha, const Limites& l)
{
    switch (linha) {
    case LinhaMaximo:
        return QStringLiteral("LIMITE MÁXIMO (incisos I, II e III do art.20 da LRF) - ") +
               Percentuais::Texto(l.maximo) + QLatin1Char('%');
    case LinhaPrudencial:
        return QStringLiteral("LIMITE PRUDENCIAL (parágrafo único do art.22 da LRF) -  ") +
               Percentuais::Texto(l.prudencial) + QLatin1Char('%');
    case LinhaAlerta:
        return QStringLiteral("LIMITE DE ALERTA (inciso II do §1º do art.59 da LRF) - ") +
               Percentuais::Texto(l.alerta) + QLatin1Char('%');
    // Lines without a rate in their caption give a null string; Carrega asks only for the lines
    // from LinhaMaximo to LinhaAlerta.
    default:
        return {};
    }
}

namespace {

QList<Formula> comTotais(QList<Formula> f, int ultima)
{
    for (int l = 1; l <= ultima; ++l)
        f.append({l, {{l, 1, Liquidadas}, {l, 1, Inscritas}}, Total});
    return f;
}

// Repeats line formulas for each given column, so a line's sum is written once and its columns
// never mix.
QList<Formula> sobre(const QList<Formula>& f, const QList<int>& colunas)
{
    QList<Formula> r;
    for (const Formula& x : f)
        AdicionaSoma(r, x.campo, x.termos, colunas);
    return r;
}

} // namespace

const QList<Formula>& Formulas(int variante)
{
    static const QList<Formula> orgao = sobre(
        {{1, Linhas(2, 4)}, {5, Linhas(6, 10)}, {11, {{1}, {5, -1}}}}, {Liquidadas, Inscritas});
    static const QList<Formula> municipal = comTotais(orgao, UltimaLinha);
    static const QList<Formula> consorcio = comTotais(
        sobre({{1, Linhas(2, 3)}, {4, Linhas(5, 7)}, {8, {{1}, {4, -1}}}, {10, {{8}, {9}}}},
              {Liquidadas, Inscritas}),
        10);
    switch (variante) {
    case VarianteMunicipal:
        return municipal;
    case VarianteConsorcio:
        return consorcio;
    default:
        return orgao;
    }
}

const QList<Formula>& FormulasConsorcio()
{
    static const QList<Formula> f = [] {
        QList<Formula> r = sobre({{1, Linhas(2, 3)}, {4, Linhas(5, 8)}, {9, {{1}, {4}}}},
                                 {Transferido, LiquidadasConsorcio, InscritasConsorcio});
        for (int l = 1; l <= LinhasConsorcio; ++l)
            r.append(
                {l, {{l, 1, LiquidadasConsorcio}, {l, 1, InscritasConsorcio}}, TotalConsorcio});
        return r;
    }();
    return f;
}

// Returns the Liquidadas amounts keyed by variant and line number. Rows with a person belong to
// consortium blocks and are left out; a period without rows gives an empty map.
QMap<QPair<int, int>, Moeda> LinhasDoOrgao(const Banco& banco, const Bimestre& periodo)
{
    QMap<QPair<int, int>, Moeda> r;
    for (Consulta c = banco.consulta(
             Descricao15::Sql(QStringLiteral(
                 "SELECT k.{variante}, k.{ordenador}, m.{liquidadas} FROM {movimento} m "
                 "INNER JOIN {catalogo} k ON k.{idCatalogo} = m.{campo} WHERE "
                 "m.{periodo} = ? AND m.{pessoa} IS NULL ORDER BY m.{idMovimento} DESC")),
             {periodo.chave()});
         !c.eof(); c.proximo())
        // Read last to first: the first row of a line is the one kept.
        r.insert({int(c.inteiro(0)), int(c.inteiro(1))}, Moeda::deBruto(c.valor(2).toLongLong()));
    return r;
}

namespace {

// Annex 03's line 3 of the bimester's total: the current net revenue.
const QString& SqlRclAnexo03()
{
    // Built once, on the first call. Only identifiers are put into the text; the period and the
    // row key are bound on every query.
    static const QString sql = [] {
        const TabelaAnexo& t = Descricao03::Tabela();
        return QStringLiteral(
                   "SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ? AND %5 = '3' ORDER BY rowid LIMIT 1")
            .arg(Identificador(t.coluna(0)), Identificador(t.nome), Identificador(t.periodo),
                 Identificador(t.chaves.at(1)), Identificador(t.campo()));
    }();
    return sql;
}

} // namespace

// The total row is found by a key made of "TOT" and the period's number. A null value converts to
// 0, which then stands as the revenue.
Moeda RclAnexo03(const Banco& banco, const Bimestre& periodo)
{
    const QVariant v = banco.escalar(
        SqlRclAnexo03(), {periodo.chave(), QStringLiteral("TOT") + periodo.textoNumero()});
    return Moeda::deBruto(v.toLongLong());
}

// Adds the two source columns and not the Total cell, which the ordinary body's formulas do not
// fill.
Moeda Soma(const ValoresLinhas& valores, int linha)
{
    return ValorLinha(valores, linha, Liquidadas) + ValorLinha(valores, linha, Inscritas);
}

void Totaliza(ValoresLinhas& valores, const Contexto& c, const Limites& l, Moeda rcl)
{
    const int variante = VarianteDoMenu(c.tipoMenu);
    AplicaFormulas(Formulas(variante), valores, Colunas);
    if (!TemApuracao(c.tipoMenu) || !ApuracaoCalculada(c.tipoMenu)) return;
    // A prefecture's DTP is always its statement's line 11; another body's is the
    // line 13 it typed or stored, line 11 only while that is zero.
    const Moeda liquida = Soma(valores, LinhaLiquida);
    const Moeda guardada = Soma(valores, LinhaDtp);
    const Moeda dtp = c.prefeitura() || guardada.zero() ? liquida : guardada;
    // Replaces the whole line, so Inscritas is cleared and Soma of the line gives back exactly the
    // value put there.
    const auto poe = [&](int linha, Moeda v) {
        valores[linha] = QVector<Moeda>(Colunas);
        valores[linha][Liquidadas] = v;
    };
    poe(LinhaRcl, rcl);
    poe(LinhaDtp, dtp);
    poe(LinhaPercentual, Percentuais::De(dtp, rcl));
    poe(LinhaMaximo, Percentuais::Aplica(rcl, l.maximo));
    poe(LinhaPrudencial, Percentuais::Aplica(rcl, l.prudencial));
    poe(LinhaAlerta, Percentuais::Aplica(rcl, l.alerta));
}

// Starts the editing state with the value stored before totalling and the value now on show. With
// 0 stored and 85 shown, the next TotalizaDigitada knows that the 85 was calculated and not typed.
DtpDigitada DtpInicial(Moeda dtpGuardada, const ValoresLinhas& valores)
{
    return {dtpGuardada, Soma(valores, LinhaDtp)};
}

void TotalizaDigitada(ValoresLinhas& valores, const Contexto& c, const Limites& l, Moeda rcl,
                      DtpDigitada& dtp)
{
    if (ApuracaoCalculada(c.tipoMenu) && !c.prefeitura()) {
        const Moeda mostrada = Soma(valores, LinhaDtp);
        if (mostrada != dtp.mostrada) dtp.propria = mostrada;
        valores[LinhaDtp] = QVector<Moeda>(Colunas);
        valores[LinhaDtp][Liquidadas] = dtp.propria;
    }
    Totaliza(valores, c, l, rcl);
    // Remembered for the next call, which detects typing only by comparing the cell with this
    // value.
    dtp.mostrada = Soma(valores, LinhaDtp);
}

void TotalizaConsorcio(ValoresLinhas& bloco)
{
    AplicaFormulas(FormulasConsorcio(), bloco, ColunasConsorcio);
}

namespace {

// Catalogue ids of a variant by line number.
QMap<int, int> idsDaVariante(const Banco& banco, int variante)
{
    QMap<int, int> r;
    for (Consulta c = banco.consulta(
             D::Sql(QStringLiteral("SELECT {ordenador}, {idCatalogo} FROM {catalogo} WHERE "
                                   "{variante} = ? ORDER BY {ordenador}, {idCatalogo} DESC")),
             {variante});
         !c.eof(); c.proximo())
        r.insert(int(c.inteiro(0)), int(c.inteiro(1)));
    return r;
}

QList<LinhaDemonstrativo> linhasDaVariante(const Banco& banco, int variante, int primeira,
                                           int ultima)
{
    QList<LinhaDemonstrativo> r;
    int anterior = 0;
    for (Consulta c = banco.consulta(
             D::Sql(QStringLiteral("SELECT {ordenador}, {descricao}, {totalizador} FROM "
                                   "{catalogo} WHERE {variante} = ? AND {ordenador} BETWEEN "
                                   "? AND ? ORDER BY {ordenador}, {idCatalogo}")),
             {variante, primeira, ultima});
         !c.eof(); c.proximo()) {
        const int o = int(c.inteiro(0));
        // Rows come by line and then by id, so the first of each line is the one with the lowest
        // id, the same one idsDaVariante keeps. The caption thus belongs to the id that holds the
        // values.
        if (o == anterior) continue;
        anterior = o;
        r.append({o, c.texto(1), c.valor(2).toLongLong() == 0, variante});
    }
    return r;
}

// The statement rows of the body: the catalogue ids of lines primeira..ultima.
TabelaMovimento tabela(const QMap<int, int>& ids, int ultima)
{
    TabelaMovimento t{D::Movimento().nome, D::Movimento().nomes({D::Liquidadas, D::Inscritas})};
    t.colunaCampo = D::Movimento().campo();
    // The map is walked by line number, so the ids enter campos in line order; lines beyond ultima
    // are left out of the table's scope.
    for (auto it = ids.constBegin(); it != ids.constEnd(); ++it)
        if (it.key() >= 1 && it.key() <= ultima) t.campos << it.value();
    return t;
}

// With limit lines the stored range runs on to LinhaAlerta; otherwise it ends with the statement.
int ultimaDoOrgao(const QString& tipoMenu)
{
    return TemApuracao(tipoMenu) ? LinhaAlerta : UltimaLinha;
}

// Turns line numbers into catalogue ids for storing. A line without an id or without values is
// dropped silently, so callers check the ids with exigeLinhas first.
ValoresLinhas porId(const ValoresLinhas& porLinha, const QMap<int, int>& ids)
{
    ValoresLinhas r;
    for (auto it = ids.constBegin(); it != ids.constEnd(); ++it)
        if (porLinha.contains(it.key())) r.insert(it.value(), porLinha.value(it.key()));
    return r;
}

// Stops at the first gap in 1 to ultima. Without this, value() would return 0 for a missing line
// and rows would be written under an id that is no catalogue line.
void exigeLinhas(const QMap<int, int>& ids, int ultima)
{
    for (int l = 1; l <= ultima; ++l)
        if (!ids.contains(l))
            throw ErroBanco(QStringLiteral("Anexo15"), 1,
                            QStringLiteral("A linha %1 falta no catálogo do Anexo 15.").arg(l));
}

} // namespace

// Loading also writes: it completes the period's rows, refreshes the limit captions and, for
// calculated types, stores the derived lines. What it returns is read after that.
Dados Carrega(const Banco& banco, const Contexto& c)
{
    Dados d;
    d.variante = VarianteDoMenu(c.tipoMenu);
    d.limites = LimitesDoOrgao(c.tipoMenu, c.codigoOrgao);
    d.rcl = RclAnexo03(banco, c.periodo);
    const int ultima = ultimaDoOrgao(c.tipoMenu);
    const QMap<int, int> ids = idsDaVariante(banco, d.variante);
    exigeLinhas(ids, ultima);
    const TabelaMovimento t = tabela(ids, ultima);
    {
        // The completed rows, captions and derived lines are confirmed together.
        Transacao tr(banco);
        // Counted before CompletaMovimento runs, since rows added by it would make a new period
        // look like an old one.
        const bool novo =
            banco
                .escalar(
                    D::Sql(QStringLiteral("SELECT COUNT(*) FROM {movimento} WHERE {periodo} = ?")),
                    {c.periodo.chave()})
                .toLongLong() == 0;
        ValoresLinhas iniciais;
        // Only a period without any row starts with the Annex 03 revenue on its line; an existing
        // period keeps its stored figure unless the calculation below replaces it.
        if (novo && d.variante == VarianteOrgao)
            iniciais.insert(ids.value(LinhaRcl), {d.rcl, Moeda()});
        CompletaMovimento(banco, t, c.periodo, iniciais);
        // The captions name the body's own rates, whatever its variant.
        const QMap<int, int> v1 =
            d.variante == VarianteOrgao ? ids : idsDaVariante(banco, VarianteOrgao);
        // For a municipal or consortium variant these ids did not pass exigeLinhas, so a caption
        // line absent from the catalogue is skipped instead of raising an error.
        for (int l = LinhaMaximo; l <= LinhaAlerta; ++l)
            if (v1.contains(l))
                banco.executa(D::Sql(QStringLiteral(
                                  "UPDATE {catalogo} SET {descricao} = ? WHERE {idCatalogo} = ?")),
                              {TextoLimite(l, d.limites), v1.value(l)});
        if (TemApuracao(c.tipoMenu) && ApuracaoCalculada(c.tipoMenu)) {
            ValoresLinhas v = CarregaMovimento(banco, t, c.periodo);
            ValoresLinhas porLinha;
            for (auto it = ids.constBegin(); it != ids.constEnd(); ++it)
                porLinha.insert(it.key(), v.value(it.value()));
            // Must come before Totaliza, which overwrites this line; DtpInicial needs the value as
            // it was stored.
            d.dtpGuardada = Soma(porLinha, LinhaDtp);
            Totaliza(porLinha, c, d.limites, d.rcl);
            // Only the derived lines are written back. The statement's sums are left to the
            // formulas and to Grava.
            for (int l = LinhaRcl; l <= LinhaAlerta; ++l)
                banco.executa(D::Sql(QStringLiteral(
                                  "UPDATE {movimento} SET {liquidadas} = ?, {inscritas} = 0 WHERE "
                                  "{periodo} = ? AND {campo} = ? AND {pessoa} IS NULL")),
                              {QVariant::fromValue(ValorLinha(porLinha, l, Liquidadas)),
                               c.periodo.chave(), ids.value(l)});
        }
        tr.confirma();
    }
    d.demonstrativo = linhasDaVariante(banco, d.variante, 1, UltimaLinha);
    if (TemApuracao(c.tipoMenu))
        d.apuracao = linhasDaVariante(banco, VarianteOrgao, LinhaRcl, LinhaAlerta);
    d.linhasConsorcio = linhasDaVariante(banco, VarianteConsorciado, 1, LinhasConsorcio);
    // Read again after the transaction, so the result holds the completed rows and the derived
    // lines just stored.
    const ValoresLinhas v = CarregaMovimento(banco, t, c.periodo);
    for (auto it = ids.constBegin(); it != ids.constEnd(); ++it)
        if (it.key() <= ultima) {
            QVector<Moeda> linha = v.value(it.value());
            // A line with no stored row comes back as an empty vector; this pads it to full width
            // so that every column can be indexed.
            linha.resize(Colunas);
            d.valores.insert(it.key(), linha);
        }
    // Only the formulas are applied, not Totaliza: calculated types had their limit lines stored
    // above, and the other types show theirs as stored.
    AplicaFormulas(Formulas(d.variante), d.valores, Colunas);
    if (TemApuracao(c.tipoMenu)) d.consorcios = CarregaConsorcios(banco, c.periodo);
    if (d.variante == VarianteConsorcio) d.entes = CarregaEntes(banco, c.periodo);
    return d;
}

// Stores the statement and the consortium blocks in one transaction. The variant comes from the
// context's menu type, not from d.variante, and d itself stays unchanged because the totals are
// made on copies.
void Grava(const Banco& banco, const Contexto& c, const Dados& d, bool descartaFiltrados)
{
    const int variante = VarianteDoMenu(c.tipoMenu);
    const QMap<int, int> ids = idsDaVariante(banco, variante);
    const int ultima = ultimaDoOrgao(c.tipoMenu);
    exigeLinhas(ids, ultima);
    ValoresLinhas valores = d.valores;
    Totaliza(valores, c, d.limites, d.rcl);
    // Limit lines store their single value; their second column is zero.
    for (int l = LinhaRcl; l <= LinhaAlerta; ++l)
        if (valores.contains(l)) {
            valores[l].resize(Colunas);
            valores[l][Inscritas] = Moeda();
        }
    const QMap<int, int> consorciado = idsDaVariante(banco, VarianteConsorciado);
    Transacao tr(banco);
    // Dropping the side table ends the filtered state for good: DevolveFiltrados then finds
    // nothing to return. It shares the transaction with the new values.
    if (descartaFiltrados)
        banco.executa(D::Sql(QStringLiteral("DROP TABLE IF EXISTS {filtrados}")));
    GravaMovimento(banco, tabela(ids, ultima), c.periodo, porId(valores, ids));
    if (TemApuracao(c.tipoMenu))
        for (const Consorcio& k : d.consorcios) {
            // Checked only when there is a consortium to store, so a body without one can save
            // even if the catalogue lacks these lines. A gap throws before confirma.
            exigeLinhas(consorciado, LinhasConsorcio);
            ValoresLinhas bloco = k.valores;
            // Sums are brought up to date before storing. The block's Total column is not written;
            // CarregaConsorcios calculates it again.
            TotalizaConsorcio(bloco);
            for (int l = 1; l <= LinhasConsorcio; ++l)
                banco.executa(D::Sql(QStringLiteral(
                                  "INSERT INTO {movimento} ({periodo}, {campo}, {liquidadas}, "
                                  "{inscritas}, {transferidos}, {pessoa}) VALUES (?, ?, ?, ?, ?, "
                                  "?)")),
                              {c.periodo.chave(), consorciado.value(l),
                               QVariant::fromValue(ValorLinha(bloco, l, LiquidadasConsorcio)),
                               QVariant::fromValue(ValorLinha(bloco, l, InscritasConsorcio)),
                               QVariant::fromValue(ValorLinha(bloco, l, Transferido)), k.idPessoa});
        }
    tr.confirma();
}

// Opens a zeroed block for a consortium in the period, one row for each line. It returns false and
// inserts nothing when that person already has a row there, so a second call does not double the
// block.
bool AdicionaConsorcio(const Banco& banco, const Bimestre& periodo, qint64 idPessoa)
{
    const QMap<int, int> ids = idsDaVariante(banco, VarianteConsorciado);
    exigeLinhas(ids, LinhasConsorcio);
    Transacao tr(banco);
    if (banco
            .escalar(D::Sql(QStringLiteral(
                         "SELECT COUNT(*) FROM {movimento} WHERE {periodo} = ? AND {pessoa} = ?")),
                     {periodo.chave(), idPessoa})
            .toLongLong() > 0)
        return false;
    for (int l = 1; l <= LinhasConsorcio; ++l)
        banco.executa(D::Sql(QStringLiteral(
                          "INSERT INTO {movimento} ({periodo}, {campo}, {liquidadas}, {inscritas}, "
                          "{transferidos}, {pessoa}) VALUES (?, ?, 0, 0, 0, ?)")),
                      {periodo.chave(), ids.value(l), idPessoa});
    tr.confirma();
    return true;
}

// Gathers the period's rows into one block per person and totals each block. The left join keeps a
// consortium whose person record is missing.
QList<Consorcio> CarregaConsorcios(const Banco& banco, const Bimestre& periodo)
{
    QList<Consorcio> r;
    for (Consulta c = banco.consulta(
             D::Sql(QStringLiteral(
                 "SELECT m.{pessoa}, p.Nome, k.{ordenador}, m.{transferidos}, m.{liquidadas}, "
                 "m.{inscritas} FROM {movimento} m JOIN {catalogo} k ON k.{idCatalogo} = m.{campo} "
                 "LEFT JOIN Pessoa p ON p.idPessoa = m.{pessoa} WHERE m.{periodo} = ? AND "
                 "k.{variante} = ? AND m.{pessoa} IS NOT NULL ORDER BY m.{pessoa}, k.{ordenador}, "
                 "m.{idMovimento}")),
             {periodo.chave(), int(VarianteConsorciado)});
         !c.eof(); c.proximo()) {
        const qint64 pessoa = c.inteiro(0);
        // A change of person opens a new block, which works only because the query orders by
        // person first. The block starts zeroed, so lines without a row still exist.
        if (r.isEmpty() || r.last().idPessoa != pessoa)
            r.append({pessoa, c.texto(1), LinhasZeradas(1, LinhasConsorcio, ColunasConsorcio)});
        const int l = int(c.inteiro(2));
        // A line outside the block would otherwise be created by operator[] on the map.
        if (l < 1 || l > LinhasConsorcio) continue;
        // The amounts are placed by position, so this order must follow the column numbering used
        // in FormulasConsorcio; the last cell waits for TotalizaConsorcio. Of two rows for one
        // line, the one with the higher id stays.
        r.last().valores[l] = {Moeda::deBruto(c.inteiro(3)), Moeda::deBruto(c.inteiro(4)),
                               Moeda::deBruto(c.inteiro(5)), Moeda()};
    }
    for (Consorcio& k : r)
        TotalizaConsorcio(k.valores);
    return r;
}

// The person id is kept as a QVariant and not as a number, so a null one stays distinct from 0 and
// goes back as null when stored.
QList<Ente> CarregaEntes(const Banco& banco, const Bimestre& periodo)
{
    QList<Ente> r;
    for (Consulta c = banco.consulta(
             D::Sql(QStringLiteral("SELECT e.{idEnte}, e.{entePessoa}, p.Nome, "
                                   "e.{enteTransferido}, e.{enteExecutado} FROM {entes} e "
                                   "LEFT JOIN Pessoa p ON p.idPessoa = e.{entePessoa} WHERE "
                                   "e.{periodo} = ? ORDER BY e.{idEnte}")),
             {periodo.chave()});
         !c.eof(); c.proximo())
        r.append({c.inteiro(0), c.valor(1), c.texto(2), Moeda::deBruto(c.inteiro(3)),
                  Moeda::deBruto(c.inteiro(4))});
    return r;
}

// Ignores e.id and returns the id the database gave, which the caller needs for later AlteraEnte
// and ExcluiEnte calls.
qint64 InsereEnte(const Banco& banco, const Bimestre& periodo, const Ente& e)
{
    banco.executa(D::Sql(QStringLiteral(
                      "INSERT INTO {entes} ({entePessoa}, {enteTransferido}, {enteExecutado}, "
                      "{periodo}) VALUES (?, ?, ?, ?)")),
                  {e.idPessoa, QVariant::fromValue(e.transferido), QVariant::fromValue(e.executado),
                   periodo.chave()});
    return banco.ultimoId();
}

// Finds the row by e.id alone and leaves its period as it is; an id with no row changes nothing.
void AlteraEnte(const Banco& banco, const Ente& e)
{
    banco.executa(
        D::Sql(QStringLiteral("UPDATE {entes} SET {entePessoa} = ?, {enteTransferido} = ?, "
                              "{enteExecutado} = ? WHERE {idEnte} = ?")),
        {e.idPessoa, QVariant::fromValue(e.transferido), QVariant::fromValue(e.executado), e.id});
}

void ExcluiEnte(const Banco& banco, qint64 id)
{
    banco.executa(D::Sql(QStringLiteral("DELETE FROM {entes} WHERE {idEnte} = ?")), {id});
}

namespace {

// The variants whose rows are another classification's for the menu type.
QString outrasVariantes(const QString& tipoMenu)
{
    QStringList r;
    // Keeps the variants that VarianteDoOrgao refuses. The result goes into the SQL text itself,
    // which is possible because it holds only numbers.
    for (int v = VarianteOrgao; v <= VarianteConsorcio; ++v)
        if (!VarianteDoOrgao(v, tipoMenu)) r << QString::number(v);
    return r.join(QStringLiteral(", "));
}

// Carries no period, so counting, setting aside and deleting with it reach the rows of every
// bimester.
QString condicaoOutra(const QString& tipoMenu)
{
    return D::Sql(QStringLiteral(
                      "{campo} IN (SELECT {idCatalogo} FROM {catalogo} WHERE {variante} IN (%1))"))
        .arg(outrasVariantes(tipoMenu));
}

// One list serves both sides of each copy, in both directions, so the columns line up. The
// movement id is not in it, so a returned row does not bring its old id back.
const QString ColunasFiltradas = D::Sql(QStringLiteral(
    "{consorcio}, {pessoa}, {periodo}, {campo}, {liquidadas}, {inscritas}, {transferidos}"));

// The same period, line and consortium in tables a and b.
QString mesmaLinha(const QString& a, const QString& b)
{
    // The person is compared with IS because the body's own rows have a null one: with "=", null
    // would never match null and those rows would be copied again.
    return D::Sql(QStringLiteral(
                      "%2.{periodo} = %1.{periodo} AND %2.{campo} = %1.{campo} AND %2.{pessoa} IS "
                      "%1.{pessoa}"))
        .arg(a, b);
}

// The window folder's check, installed with its windows: it asks and tells through boxes.
std::function<void(const Sessao&)>& verificacaoClassificacao()
{
    static std::function<void(const Sessao&)> v;
    return v;
}

} // namespace

int ContaOutraClassificacao(const Banco& banco, const QString& tipoMenu)
{
    return int(banco
                   .escalar(D::Sql(QStringLiteral("SELECT COUNT(*) FROM {movimento} WHERE ")) +
                            condicaoOutra(tipoMenu))
                   .toLongLong());
}

void AplicaFiltro(const Banco& banco, const QString& tipoMenu)
{
    // Copy and delete are confirmed together, so rows do not vanish from one table without
    // standing in the other.
    Transacao tr(banco);
    banco.executa(D::Sql(
        QStringLiteral("CREATE TABLE IF NOT EXISTS {filtrados} ({consorcio} INTEGER, {pessoa} "
                       "INTEGER, {periodo} TEXT COLLATE NOCASE, {campo} INTEGER, {liquidadas} "
                       "INTEGER, {inscritas} INTEGER, {transferidos} INTEGER)")));
    // Every row goes aside: one already there for its period, line and
    // consortium is not copied twice.
    banco.executa(
        QStringLiteral(
            "INSERT INTO %1 (%2) SELECT %2 FROM %3 m WHERE %4 AND NOT EXISTS (SELECT 1 FROM %1 f "
            "WHERE %5)")
            .arg(D::Filtrados(), ColunasFiltradas, D::Movimento().nome, condicaoOutra(tipoMenu),
                 mesmaLinha(QStringLiteral("m"), QStringLiteral("f"))));
    // Uses the same condition as the copy. A row skipped there because its line was already set
    // aside is deleted too, and the earlier copy remains.
    banco.executa(D::Sql(QStringLiteral("DELETE FROM {movimento} WHERE ")) +
                  condicaoOutra(tipoMenu));
    tr.confirma();
}

// The side table's existence is the only mark of the filtered state. AplicaFiltro creates it even
// when no row has to move.
bool EmFiltro(const Banco& banco)
{
    return banco.existeTabela(D::Filtrados());
}

// Puts the rows set aside back and drops their table. Where the movement table has since gained a
// row for the same period, line and person, that row stays and the one set aside goes with the
// table.
int DevolveFiltrados(const Banco& banco)
{
    if (!EmFiltro(banco)) return 0;
    Transacao tr(banco);
    // Inserting by rowid keeps the order in which the rows were set aside, which matters because
    // other reads settle duplicates by movement id.
    const int n = int(banco.executa(
        QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 f WHERE NOT EXISTS (SELECT 1 "
                       "FROM %1 m WHERE %4) ORDER BY f.rowid")
            .arg(D::Movimento().nome, ColunasFiltradas, D::Filtrados(),
                 mesmaLinha(QStringLiteral("f"), QStringLiteral("m")))));
    banco.executa(D::Sql(QStringLiteral("DROP TABLE {filtrados}")));
    tr.confirma();
    return n;
}

void VerificaCamposClassificacao(const Sessao& sessao)
{
    const std::function<void(const Sessao&)>& v = verificacaoClassificacao();
    // Calling an empty std::function would throw, so without an installed check this does nothing.
    if (v) v(sessao);
}

// Replaces any earlier check; an empty function switches it off.
void InstalaVerificacaoClassificacao(std::function<void(const Sessao&)> verificacao)
{
    verificacaoClassificacao() = std::move(verificacao);
}

} // namespace Anexo15
