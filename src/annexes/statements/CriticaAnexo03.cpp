#include "CriticasEnvio.h"
#include "annexes/frames/CriticasMovimento.h"

#include "annexes/statements/descricao/DescricaoAnexo03.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Valores.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"

namespace {

const QString& Titulo = Descricao03::Titulo();
// The statements below name the movement "m" and the catalogue "k"; they read
// their names from the description.
const auto Sql = ComNomesAnexo03;
const QString Excluir = QStringLiteral("Excluir o(s) registro(s) com este campo.");

// The twelve month keys (MMYYYY) that end with the open bimester's last month,
// from the last back to the first.
QStringList mesesDoPeriodo(const Bimestre& periodo)
{
    int ano = periodo.ano();
    int mes = periodo.ultimoMes();
    QStringList meses;
    for (int i = 0; i < 12; ++i) {
        meses << QStringLiteral("%1%2")
                     .arg(mes, 2, 10, QLatin1Char('0'))
                     .arg(ano, 4, 10, QLatin1Char('0'));
        if (--mes < 1) {
            mes = 12;
            --ano;
        }
    }
    return meses;
}

// Deletes impossible month keys and gives every line of the body's sphere its
// zero rows of the open period. The rows deleted are told, one a line: a month
// typed or imported in another form would otherwise be lost without a word.
void repara(const ContextoCritica& c, const QString& letraEsfera)
{
    const QString& bim = c.sessao.chavePeriodo();
    Transacao t(c.banco);
    const QString impossivel =
        Sql(QStringLiteral(" FROM {movimento} WHERE ({anoMes} > '129999' OR {anoMes} < '010000') "
                           "AND {anoMes} NOT LIKE 'TOT%' AND {anoMes} NOT LIKE 'PA%'"));
    QStringList excluidas;
    for (Consulta r = c.banco.consulta(
             Sql(QStringLiteral("SELECT {campo}, {anoMes}, {periodo}, {valor} AS v")) + impossivel +
             Sql(QStringLiteral(" ORDER BY {periodo}, {campo}, {anoMes}")));
         !r.eof(); r.proximo())
        excluidas << QStringLiteral("Campo %1, Mês/Ano %2, bimestre %3: %4")
                         .arg(r.texto(0).trimmed(), r.texto(1), r.texto(2),
                              FormataValor(r.moeda(QStringLiteral("v"))));
    c.banco.executa(QStringLiteral("DELETE") + impossivel);
    // Line 222 leaves the catalogue before the fill: zero rows made for it would
    // stand for no line and keep every later run from passing.
    c.banco.executa(Sql(QStringLiteral("DELETE FROM {catalogo} WHERE {campoCatalogo} = '222'")));
    QStringList chaves = mesesDoPeriodo(c.sessao.periodo);
    const QString bb = c.sessao.periodo.textoNumero();
    chaves << QStringLiteral("TOT") + bb << QStringLiteral("PA") + bb;
    for (const QString& chave : chaves)
        c.banco.executa(Sql(QStringLiteral(
                            "INSERT INTO {movimento} ({campo}, {anoMes}, {valor}, {periodo}) "
                            "SELECT k.{campoCatalogo}, ?, 0, ? FROM {catalogo} k "
                            "WHERE instr(k.{esfera}, ?) > 0 AND NOT EXISTS (SELECT 1 FROM "
                            "{movimento} m WHERE m.{campo} = k.{campoCatalogo} AND m.{anoMes} = ? "
                            "AND m.{periodo} = ?)")),
                        {chave, bim, letraEsfera, chave, bim});
    t.confirma();
    if (!excluidas.isEmpty() && c.dialogo.aviso)
        c.dialogo.aviso(QStringLiteral("Foram excluídos %1 valor(es) do Anexo 03 cujo Mês/Ano não "
                                       "é um mês (mmaaaa, como 022016):\r\n")
                                .arg(excluidas.size()) +
                            excluidas.join(QStringLiteral("\r\n")),
                        Titulo);
}

// The rows of every period: lines out of the catalogue, and rows without a
// period, a month or a value.
void criticaTodosPeriodos(ContextoCritica& c)
{
    ListaProblemas& p = c.problemas;
    CamposInvalidos(c, Titulo, Descricao03::Tabela(), Descricao03::Catalogo(), Periodos::Todos);
    for (Consulta r = c.banco.consulta(Sql(
             QStringLiteral("SELECT {campo}, {anoMes} FROM {movimento} WHERE {periodo} IS NULL")));
         !r.eof(); r.proximo())
        p.InsereProblema(Titulo,
                         QStringLiteral("Bimestre de referencia do campo: ") + r.texto(0) +
                             QStringLiteral(" do Mes/Ano: ") + r.texto(1) +
                             QStringLiteral(" - Foi digitado um bimestre de referencia inválido."),
                         Excluir);
    for (Consulta r = c.banco.consulta(
             Sql(QStringLiteral("SELECT {campo} FROM {movimento} WHERE {anoMes} IS NULL")));
         !r.eof(); r.proximo())
        p.InsereProblema(Titulo,
                         QStringLiteral("Mês/Ano do campo: ") + r.texto(0) +
                             QStringLiteral(" - Foi digitado um ano/mês inválido."),
                         Excluir);
    for (Consulta r = c.banco.consulta(Sql(
             QStringLiteral("SELECT {campo}, {anoMes} FROM {movimento} WHERE {valor} IS NULL")));
         !r.eof(); r.proximo())
        p.InsereProblema(Titulo,
                         QStringLiteral("Valor do campo: ") + r.texto(0) +
                             QStringLiteral(" do Mes/Ano: ") + r.texto(1) +
                             QStringLiteral(" - Foi digitado um valor inválido."),
                         Excluir);
}

} // namespace

void Critica03(ContextoCritica& c)
{
    const QString esfera = RetornaEsfera(c.sessao);
    ListaProblemas& p = c.problemas;
    CriticaTabela(c, Titulo, Descricao03::Tabela(), {.primeiro = [&] {
                      repara(c, esfera.isEmpty() ? QStringLiteral(" ") : esfera.left(1));
                      criticaTodosPeriodos(c);
                  }});

    for (Consulta r = c.banco.consulta(
             Sql(QStringLiteral(
                 "SELECT k.{campoCatalogo} FROM {catalogo} k WHERE instr(k.{esfera}, ?) > 0 "
                 "AND NOT EXISTS (SELECT 1 FROM {movimento} m "
                 "WHERE m.{campo} = k.{campoCatalogo})")),
             // An empty sphere is an empty text, not a null: it is in every sphere.
             {esfera.isNull() ? QStringLiteral("") : esfera});
         !r.eof(); r.proximo())
        p.InsereProblema(Titulo,
                         QStringLiteral("Movimento para o campo '") + r.texto(0) +
                             QStringLiteral("' não informado."),
                         SolucaoDigitarAnexo);

    const QString outra = esfera == QLatin1String("E") ? QStringLiteral("M") : QStringLiteral("E");
    for (Consulta r = c.banco.consulta(
             Sql(QStringLiteral("SELECT k.{campoCatalogo} FROM {catalogo} k WHERE k.{esfera} = ? "
                                "AND EXISTS (SELECT 1 FROM {movimento} m "
                                "WHERE m.{campo} = k.{campoCatalogo})")),
             {outra});
         !r.eof(); r.proximo())
        p.InsereProblema(Titulo,
                         QStringLiteral("Movimento para o campo '") + r.texto(0) +
                             QStringLiteral("' fora de esfera do órgão informado."),
                         QStringLiteral("Excluir as informações para o campo do Anexo."));
}
