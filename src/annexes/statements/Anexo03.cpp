#include "Anexo03.h"

#include "annexes/statements/descricao/DescricaoAnexo03.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Erro.h"
#include "platform/Mensagens.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace Anexo03 {

QStringList TitulosMeses(const Bimestre& bimReferencia)
{
    // The bound keeps the month between 2 and 12, so the date is valid for any bimester number;
    // bimester 3 ends in June.
    const QDate ultimo(bimReferencia.ano(), qBound(1, bimReferencia.numero(), 6) * 2, 1);
    QStringList r;
    for (int i = 11; i >= 0; --i)
        r << ultimo.addMonths(-i).toString(QStringLiteral("MM/yyyy"));
    return r;
}

QStringList Chaves(const Bimestre& bimReferencia)
{
    QStringList r;
    for (const QString& t : TitulosMeses(bimReferencia))
        r << QString(t).remove(QLatin1Char('/'));
    // For bimester 01 of 2016 the list runs "032015" to "022016", then "TOT01" and "PA01".
    const QString bb = bimReferencia.textoNumero();
    r << QStringLiteral("TOT") + bb << QStringLiteral("PA") + bb;
    return r;
}

const CatalogoDemonstrativo& Catalogo()
{
    return Descricao03::Catalogo();
}

QList<LinhaDemonstrativo> Linhas(const Banco& banco, const QString& codigoOrgao)
{
    // The body's own sphere is the opposite of the one OutraEsfera answers.
    const QString esfera =
        OutraEsfera(codigoOrgao) == QLatin1String("E") ? QStringLiteral("M") : QStringLiteral("E");
    QList<LinhaDemonstrativo> l = CarregaLinhas(banco, Catalogo(), {QStringLiteral("EM"), esfera});
    // Codes are text: "111" comes before "12".
    std::stable_sort(l.begin(), l.end(),
                     [](const LinhaDemonstrativo& a, const LinhaDemonstrativo& b) {
                         return QString::number(a.campo) < QString::number(b.campo);
                     });
    return l;
}

QString OutraEsfera(const QString& codigoOrgao)
{
    return codigoOrgao.startsWith(QLatin1Char('P'), Qt::CaseInsensitive) ? QStringLiteral("E")
                                                                         : QStringLiteral("M");
}

QList<Formula> Formulas(const QList<LinhaDemonstrativo>& linhas)
{
    QList<Formula> f;
    for (const LinhaDemonstrativo& g : linhas) {
        if (g.digitada || g.campo == LinhaRcl) continue;
        const QString prefixo = QString::number(g.campo);
        Formula soma{g.campo, {}};
        for (const LinhaDemonstrativo& d : linhas)
            if (d.digitada && QString::number(d.campo).startsWith(prefixo))
                soma.termos << Termo{d.campo};
        f << soma;
    }
    f << Formula{LinhaRcl, {{LinhaReceitas}, {LinhaDeducoes, -1}}};
    for (const LinhaDemonstrativo& l : linhas) {
        Formula total{l.campo, {}, Total};
        for (int m = PrimeiroMes; m <= UltimoMes; ++m)
            total.termos << Termo{l.campo, 1, m};
        f << total;
    }
    return f;
}

void Totaliza(const QList<LinhaDemonstrativo>& linhas, ValoresLinhas& valores)
{
    for (const LinhaDemonstrativo& l : linhas)
        valores[l.campo].resize(Colunas);
    AplicaFormulas(Formulas(linhas), valores, Colunas);
}

namespace {

// Replaces the value of one line and key. The delete also clears duplicate rows, leaving one. It
// opens no transaction, so the caller must hold one, or a failed insert would lose the old value.
void Guarda(const Banco& banco, const Bimestre& bim, int campo, const QString& chave, Moeda valor)
{
    const QString c = QString::number(campo);
    banco.executa(
        ComNomesAnexo03(QStringLiteral(
            "DELETE FROM {movimento} WHERE {campo} = ? AND {anoMes} = ? AND {periodo} = ?")),
        {c, chave, bim.chave()});
    banco.executa(
        ComNomesAnexo03(QStringLiteral(
            "INSERT INTO {movimento} ({campo}, {anoMes}, {valor}, {periodo}) VALUES (?, ?, ?, ?)")),
        {c, chave, QVariant::fromValue(valor), bim.chave()});
}

} // namespace

Dados Carrega(const Banco& banco, const Bimestre& bimReferencia, const QString& codigoOrgao)
{
    Dados d;
    d.linhas = Linhas(banco, codigoOrgao);
    const QStringList chaves = Chaves(bimReferencia);
    QHash<QString, int> indice;
    for (int i = 0; i < chaves.size(); ++i)
        indice.insert(chaves[i], i);
    for (const LinhaDemonstrativo& l : d.linhas)
        d.valores[l.campo].resize(Colunas);
    // Pairs of line and index already filled; a stored zero could not otherwise be told from a
    // value not yet read.
    QSet<QPair<int, int>> lidos;
    const TabelaAnexo& t = Descricao03::Tabela();
    for (Consulta c = banco.consulta(
             ComNomesAnexo03(QStringLiteral(
                 "SELECT {campo}, {anoMes}, {valor} FROM {movimento} WHERE {periodo} = ? "
                 "ORDER BY {idMovimento}")),
             {bimReferencia.chave()});
         !c.eof(); c.proximo()) {
        const int campo = int(c.inteiro(0));
        const auto i = indice.constFind(c.texto(1));
        // The first row of a key is its value, as every reader takes it.
        if (i == indice.constEnd() || !d.valores.contains(campo) || lidos.contains({campo, *i}))
            continue;
        lidos.insert({campo, *i});
        d.valores[campo][*i] = c.moeda(t.coluna(0));
    }
    // Loading therefore also writes: the recomputed values replace the stored rows, and duplicates
    // skipped above disappear.
    GravaColuna(banco, bimReferencia, d.linhas, d.valores, -1);
    return d;
}

void GravaColuna(const Banco& banco, const Bimestre& bimReferencia,
                 const QList<LinhaDemonstrativo>& linhas, ValoresLinhas& valores, int indice)
{
    // The caller's values are recomputed before the transaction opens, so they stay changed in
    // memory even if storing fails.
    Totaliza(linhas, valores);
    const QStringList chaves = Chaves(bimReferencia);
    Transacao tr(banco);
    for (const LinhaDemonstrativo& l : linhas)
        for (int i = 0; i < Colunas; ++i)
            if (indice < 0 || i == indice || i == Total)
                Guarda(banco, bimReferencia, l.campo, chaves[i], ValorLinha(valores, l.campo, i));
    tr.confirma();
}

namespace {

QString DaOutraEsfera()
{
    // Shared by the count and the delete so both take the same rows. The NOT IN spares a line the
    // catalogue also lists under another sphere. It binds the period, then the sphere twice.
    return ComNomesAnexo03(QStringLiteral("FROM {movimento} WHERE {periodo} = ? AND {campo} IN "
                                          "(SELECT {campoCatalogo} FROM {catalogo} WHERE "
                                          "{esfera} = ?) AND {campo} NOT IN (SELECT "
                                          "{campoCatalogo} FROM {catalogo} WHERE {esfera} <> ?)"));
}

} // namespace

int ContaOutraEsfera(const Banco& banco, const Bimestre& bimReferencia, const QString& codigoOrgao)
{
    const QString outra = OutraEsfera(codigoOrgao);
    return int(banco
                   .escalar(QStringLiteral("SELECT COUNT(*) ") + DaOutraEsfera(),
                            {bimReferencia.chave(), outra, outra})
                   .toLongLong());
}

int LimpaOutraEsfera(const Banco& banco, const Bimestre& bimReferencia, const QString& codigoOrgao)
{
    const QString outra = OutraEsfera(codigoOrgao);
    Transacao tr(banco);
    const int n = int(banco.executa(QStringLiteral("DELETE ") + DaOutraEsfera(),
                                    {bimReferencia.chave(), outra, outra}));
    tr.confirma();
    return n;
}

std::optional<Moeda> Rcl(const Banco& banco, const Bimestre& bimReferencia)
{
    const Consulta c = banco.consulta(
        ComNomesAnexo03(QStringLiteral("SELECT {valor} FROM {movimento} WHERE {periodo} = ? AND "
                                       "upper({anoMes}) = ? AND {campo} = '3'")),
        {bimReferencia.chave(), QStringLiteral("TOT") + bimReferencia.textoNumero()});
    // No row gives an empty answer, which the caller can tell from a revenue of zero.
    if (c.eof()) return std::nullopt;
    return c.moeda(Descricao03::Tabela().coluna(0));
}

Moeda TotalDeQualquerPeriodo(const Banco& banco, const Bimestre& bimReferencia)
{
    // Unlike Rcl, no period is bound: bimester 01 gives "tot01" whatever the year, and the first
    // row returned is used.
    const QString anoMes = QStringLiteral("tot") + bimReferencia.textoNumero();
    const Consulta c =
        banco.consulta(ComNomesAnexo03(QStringLiteral(
                           "SELECT {valor} FROM {movimento} WHERE {anoMes} = ? AND {campo} = '3'")),
                       {anoMes});
    if (c.eof()) return Moeda();
    // The null test comes before the amount is read, so a row without a value is not confused with
    // the zero returned for no row.
    if (c.valor(0).isNull()) throw Erro(TituloPrograma, 94, QStringLiteral("Uso inválido de Nulo"));
    return c.moeda(Descricao03::Tabela().coluna(0));
}

} // namespace Anexo03
