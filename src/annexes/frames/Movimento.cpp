/*
 * Reads and writes the rows a statement keeps for each period and line, driven by a
 * TabelaMovimento that names the table, its columns and the form its amounts are stored in.
 * Amounts go out through armazenado and come back through lido, which test the same cases in the
 * same order and have to change together. GravaMovimento clears a period and writes it again,
 * while completa only adds the lines it lacks; both insert through insereLinha. Tables with one
 * row a period have their own load and save, and an imported line is handed to ChavesDaExecucao to
 * be stored by key.
 */
#include "Movimento.h"

#include "ChavesDaExecucao.h"

#include "platform/Banco.h"
#include "platform/Percentual.h"
#include "platform/Valores.h"

#include <QSet>
#include <cmath>

namespace {

// The match ignores case, so the description and the percentage list may spell a column
// differently. The index must lie within colunas.
bool percentual(const TabelaMovimento& t, int i)
{
    return t.percentuais.contains(t.colunas.at(i), Qt::CaseInsensitive);
}

// The test for an unset function comes first because calling an empty std::function throws.
bool grava(const TabelaMovimento& t, int campo, int i)
{
    return !t.gravaColuna || t.gravaColuna(campo, i);
}

// Text wins over percentage: a table with `texto` set stores even its percentage columns as
// decimal-comma text. Otherwise a percentage goes out as PercentualArmazenado gives it and any
// other amount as a Moeda.
QVariant armazenado(const TabelaMovimento& t, int i, Moeda v)
{
    if (t.texto) return FormataValor(v, false);
    if (percentual(t, i)) return PercentualArmazenado(v);
    return QVariant::fromValue(v);
}

// The inverse of armazenado. Text that is no amount, such as "-", comes back as zero, so a load
// followed by a save loses it unless the caller passes the cell again in CelulasFixas.
Moeda lido(const TabelaMovimento& t, int i, const QVariant& campo)
{
    if (campo.isNull()) return Moeda();
    if (t.texto) return LeValor(campo.toString()).value_or(Moeda());
    if (percentual(t, i)) return PercentualLido(campo.toDouble());
    return Moeda::deBruto(campo.toLongLong());
}

// One insert of line campo: the columns the line stores, its caption, then the
// values (a fixed cell in place of its amount).
void insereLinha(const Banco& banco, const TabelaMovimento& t, const Bimestre& bim, int campo,
                 const ValoresLinhas& valores, const CelulasFixas& fixas = {})
{
    // Names and values grow side by side from here on, because the values are bound by position:
    // whatever is added to one list needs its partner in the other.
    QStringList cols{Identificador(t.colunaPeriodo), Identificador(t.colunaCampo)};
    QVariantList p{bim.chave(), campo};
    if (!t.colunaDescricao.isEmpty()) {
        cols << Identificador(t.colunaDescricao);
        // A table with a caption column but no caption function gets an empty caption.
        p << (t.descricao ? t.descricao(campo) : QString());
    }
    for (int i = 0; i < t.colunas.size(); ++i) {
        // The skip comes before the fixed cells are looked at, so a fixed cell given for a column
        // this line does not store is not written either.
        if (!grava(t, campo, i)) continue;
        cols << Identificador(t.colunas[i]);
        const auto fixa = fixas.constFind({campo, i});
        // The key is the line number and the zero-based position in t.colunas. A fixed cell is
        // bound as it stands, without passing through armazenado.
        p << (fixa != fixas.constEnd() ? *fixa : armazenado(t, i, ValorLinha(valores, campo, i)));
    }
    // The marks are counted from the finished column list, since skipped columns make its length
    // differ from line to line: period, line and three stored columns need five.
    QStringList marcas;
    for (int i = 0; i < cols.size(); ++i)
        marcas << QStringLiteral("?");
    banco.executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(Identificador(t.tabela), cols.join(QStringLiteral(", ")),
                           marcas.join(QStringLiteral(", "))),
                  p);
}

// Rows already stored are left untouched, whatever `iniciais` holds for them; only the line
// numbers missing from the period are inserted.
int completa(const Banco& banco, const TabelaMovimento& t, const Bimestre& bim,
             const QList<int>& campos, const ValoresLinhas& iniciais)
{
    QSet<int> existentes;
    for (Consulta c = banco.consulta(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                         .arg(Identificador(t.colunaCampo), Identificador(t.tabela),
                                              Identificador(t.colunaPeriodo)),
                                     {bim.chave()});
         !c.eof(); c.proximo())
        existentes.insert(int(c.inteiro(0)));
    int feitas = 0;
    Transacao tr(banco);
    for (int campo : campos) {
        if (existentes.contains(campo)) continue;
        insereLinha(banco, t, bim, campo, iniciais);
        existentes.insert(campo);
        ++feitas;
    }
    tr.confirma();
    return feitas;
}

} // namespace

// A filled `campos` takes precedence and keeps its own order; primeiro and ultimo are then
// ignored. The run includes both ends, so 1..3 gives 1, 2, 3, and an ultimo below primeiro gives
// no line.
QList<int> TabelaMovimento::linhas() const
{
    QList<int> r;
    const auto quer = [this](int campo) { return !gravaLinha || gravaLinha(campo); };
    if (!campos.isEmpty()) {
        for (int campo : campos)
            if (quer(campo)) r << campo;
        return r;
    }
    for (int campo = primeiro; campo <= ultimo; ++campo)
        if (quer(campo)) r << campo;
    return r;
}

TabelaMovimento TabelaMovimento::De(const TabelaAnexo& descricao, int primeiro, int ultimo,
                                    QList<int> campos)
{
    // These values fill the struct by position, so they follow the order in which TabelaMovimento
    // declares its first six members. Moving a member there means moving its value here.
    TabelaMovimento t{descricao.nome, descricao.nomes(), primeiro,
                      ultimo,         std::move(campos), descricao.campo()};
    t.texto = descricao.valoresEmTexto;
    t.percentuais = descricao.nomesDoTipo(TipoValor::Percentual);
    // A description that names no period column leaves the struct's default, BimReferencia, in
    // place.
    if (!descricao.periodo.isEmpty()) t.colunaPeriodo = descricao.periodo;
    return t;
}

// Each line's vector follows the order of t.colunas, so position i there is the same column that
// GravaMovimento writes from position i.
ValoresLinhas CarregaMovimento(const Banco& banco, const TabelaMovimento& t, const Bimestre& bim)
{
    QStringList cols;
    for (const QString& c : t.colunas)
        cols << Identificador(c);
    const QString campo = Identificador(t.colunaCampo);
    ValoresLinhas r;
    for (Consulta c =
             banco.consulta(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? ORDER BY %1")
                                .arg(campo, cols.join(QStringLiteral(", ")),
                                     Identificador(t.tabela), Identificador(t.colunaPeriodo)),
                            {bim.chave()});
         !c.eof(); c.proximo()) {
        QVector<Moeda> v;
        // The line number is column 0 of the result, which puts amount i at i + 1.
        for (int i = 0; i < cols.size(); ++i)
            v << lido(t, i, c.valor(i + 1));
        r.insert(int(c.inteiro(0)), v);
    }
    return r;
}

void GravaMovimento(const Banco& banco, const TabelaMovimento& t, const Bimestre& bim,
                    const ValoresLinhas& valores, const CelulasFixas& fixas)
{
    Transacao tr(banco);
    // The whole period goes, including rows of lines that t.linhas() does not give; those are not
    // written back.
    banco.executa(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                      .arg(Identificador(t.tabela), Identificador(t.colunaPeriodo)),
                  {bim.chave()});
    for (int campo : t.linhas())
        insereLinha(banco, t, bim, campo, valores, fixas);
    tr.confirma();
}

// The lines come from linhas(), so the gravaLinha filter applies here.
int CompletaMovimento(const Banco& banco, const TabelaMovimento& t, const Bimestre& bim,
                      const ValoresLinhas& iniciais)
{
    return completa(banco, t, bim, t.linhas(), iniciais);
}

// The given lines are taken as they are: neither gravaLinha nor the table's own range is
// consulted.
int CompletaMovimento(const Banco& banco, const TabelaMovimento& t, const Bimestre& bim,
                      const QList<int>& campos)
{
    return completa(banco, t, bim, campos, {});
}

QList<LinhaCatalogo> CarregaCatalogo(const Banco& banco, const QString& tabela,
                                     const QString& grupo, const QString& tipo)
{
    // A literal 0 stands in for a column the catalogue lacks, which keeps the result positions
    // fixed: the flag is read at 2 as false and the section at 3 as 0.
    const QString g = grupo.isEmpty() ? QStringLiteral("0") : Identificador(grupo);
    const QString s = tipo.isEmpty() ? QStringLiteral("0") : Identificador(tipo);
    QList<LinhaCatalogo> r;
    for (Consulta c =
             banco.consulta(QStringLiteral("SELECT campo, Descricao, %1, %2 FROM %3 ORDER BY campo")
                                .arg(g, s, Identificador(tabela)));
         !c.eof(); c.proximo())
        r.append({int(c.inteiro(0)), c.texto(1), c.valor(2).toLongLong() != 0, int(c.inteiro(3))});
    return r;
}

// The order by rowid makes unchanged rows give the same text at each reading. Fields are joined by
// "|" and rows by a line break; a period without rows gives an empty text.
QString AssinaturaMovimento(const Banco& banco, const QString& tabela, const Bimestre& bim)
{
    QStringList r;
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE BimReferencia = ? ORDER BY rowid");
    for (Consulta c = banco.consulta(sql.arg(Identificador(tabela)), {bim.chave()}); !c.eof();
         c.proximo()) {
        QStringList campos;
        for (int i = 0; i < c.colunas(); ++i)
            campos << c.valor(i).toString();
        r << campos.join(QLatin1Char('|'));
    }
    return r.join(QLatin1Char('\n'));
}

// With rows for 201601, 201602 and 201604, asking before 201603 gives 201602; the period itself is
// excluded. MAX over no rows still answers one null, which becomes the empty string.
QString UltimoPeriodoAntes(const Banco& banco, const QString& tabela, const QString& coluna,
                           const Bimestre& antes)
{
    const QVariant v = banco.escalar(QStringLiteral("SELECT MAX(%2) FROM %1 WHERE %2 < ?")
                                         .arg(Identificador(tabela), Identificador(coluna)),
                                     {antes.chave()});
    return v.isNull() ? QString() : v.toString();
}

bool ExisteLinhaPeriodo(const Banco& banco, const TabelaAnexo& t, const Bimestre& bim)
{
    return !banco
                .consulta(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                              .arg(Identificador(t.nome), Identificador(t.periodo)),
                          {bim.chave()})
                .eof();
}

// Should the period hold several rows, the one with the lowest rowid is read. The empty optional
// tells a missing row from a row whose cells are null.
std::optional<QVariantList> CarregaLinhaPeriodo(const Banco& banco, const TabelaAnexo& t,
                                                const Bimestre& bim)
{
    QStringList cols;
    for (const QString& c : t.nomes())
        cols << Identificador(c);
    const Consulta c = banco.consulta(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid LIMIT 1")
            .arg(cols.join(QStringLiteral(", ")), Identificador(t.nome), Identificador(t.periodo)),
        {bim.chave()});
    if (c.eof()) return std::nullopt;
    QVariantList r;
    for (int i = 0; i < t.colunas.size(); ++i)
        r << ValorDoCampo(t.colunas.at(i).tipo, c.valor(i));
    return r;
}

void GravaLinhaPeriodo(const Banco& banco, const TabelaAnexo& t, const Bimestre& bim,
                       const QVariantList& valores)
{
    // Values are matched to columns by position alone, so a list of another length is refused
    // before anything is written: four values for five columns throw.
    if (valores.size() != t.colunas.size())
        throw Erro(QStringLiteral("%1: %2 valores para %3 colunas.")
                       .arg(t.nome)
                       .arg(valores.size())
                       .arg(t.colunas.size()));
    QStringList sets;
    QStringList cols{Identificador(t.periodo)};
    // The period's key is kept out of this list because its place differs: last in the UPDATE,
    // where it belongs to the WHERE, and first in the INSERT, where its column leads.
    QVariantList p;
    for (int i = 0; i < t.colunas.size(); ++i) {
        sets << Identificador(t.coluna(i)) + QStringLiteral(" = ?");
        cols << Identificador(t.coluna(i));
        p << CampoDoValor(valores.at(i));
    }
    Transacao tr(banco);
    if (ExisteLinhaPeriodo(banco, t, bim))
        banco.executa(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                          .arg(Identificador(t.nome), sets.join(QStringLiteral(", ")),
                               Identificador(t.periodo)),
                      p + QVariantList{bim.chave()});
    else
        banco.executa(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(Identificador(t.nome), cols.join(QStringLiteral(", ")),
                     QStringList(cols.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
            QVariantList{bim.chave()} + p);
    tr.confirma();
}

void GravaLinhaImportada(ChavesDaExecucao& execucao, const TabelaMovimento& t,
                         const LinhaImportada& linha, bool atualiza)
{
    // The line number and the further keys together identify the row within the period; the
    // amounts and captions go in the other list and take no part in finding it.
    Colunas chaves;
    chaves.reserve(1 + linha.outrasChaves.size());
    chaves.append({t.colunaCampo, linha.campo});
    for (const auto& [coluna, valor] : linha.outrasChaves)
        chaves.append({coluna, valor});
    Colunas valores;
    valores.reserve(linha.outras.size() + linha.valores.size());
    for (const auto& [coluna, valor] : linha.outras)
        valores.append({coluna, valor});
    // The shorter of the two lists sets the end, so amounts beyond the table's columns are
    // ignored. An absent amount is skipped, while a given zero is written: {10, none, 0} writes
    // the first and third columns only.
    for (qsizetype i = 0; i < linha.valores.size() && i < t.colunas.size(); ++i)
        if (const std::optional<Moeda>& v = linha.valores.at(i))
            valores.append({t.colunas.at(i), armazenado(t, int(i), *v)});
    execucao.grava(t.tabela, t.colunaPeriodo, chaves, valores, atualiza);
}
