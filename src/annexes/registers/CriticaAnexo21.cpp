/*
 * Checks the open period's agreements, amendments and executions before sending and adds a row to
 * c.problemas for what it finds. Critica21 first asks whether any of the three tables has a row in
 * the period; if none has, it reports the missing movement and stops. Otherwise it checks the
 * funding sources, the dates of the three levels and the links from amendments and executions to
 * their agreement. Table and column names come from Descricao21, so the rule arrays and column
 * numbers here must follow the order of that description. The checks read the database and change
 * nothing in it.
 */
#include "CriticasEnvio.h"

#include "annexes/frames/ValoresCritica.h"

#include "annexes/registers/descricao/DescricaoAnexo21.h"
#include "platform/Banco.h"
#include "shell/Conversoes.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"

using namespace Descricao21;

namespace {

// The texts reported for one date column. The struct doesn't name its column: the position in the
// array ties the two together, so reordering either side puts the wrong message on a date.
struct RegraData
{
    // The three texts are UTF-8 literals, decoded with fromUtf8 when a problem is reported, which
    // keeps the accents intact.
    const char* detalhe;
    const char* problema;
    const char* solucao;
};

// One row per stored date of the period's rows that is not a date from 1900 on;
// the rules go with the level's date columns in the table's order.
template <size_t N> void datas(ContextoCritica& c, Nivel nivel, const RegraData (&regras)[N])
{
    const TabelaAnexo& t = Tabela(nivel);
    const QStringList colunas = t.nomesDoTipo(TipoValor::Data);
    // N comes from the array's length. The assertion works in debug builds alone, so a date column
    // added to the description needs its rule added at the same position.
    Q_ASSERT(colunas.size() == int(N));
    Consulta r = c.banco.consulta(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                      .arg(colunas.join(QStringLiteral(", ")), t.nome, t.periodo),
                                  {c.sessao.chavePeriodo()});
    for (; !r.eof(); r.proximo())
        for (size_t i = 0; i < N; ++i) {
            const QVariant v = r.valor(int(i));
            // A null is a date not given and is no problem here; the test is for values that are
            // present but don't read as a valid date.
            if (v.isNull() || ValidaData(TextoDataCampo(v))) continue;
            const RegraData& d = regras[i];
            c.problemas.InsereProblema(QStringLiteral("21"), QString::fromUtf8(d.detalhe),
                                       QString::fromUtf8(d.problema), QString::fromUtf8(d.solucao));
        }
}

// True when the period's Fontes has a row linked to a catalogue source with this code. The
// municipal query also wants the source's use identifier, destination group and specification to
// exist in their own tables: a code that is on file but whose group is missing counts as not
// registered. The state query asks for the code alone.
bool fonteRegistrada(const ContextoCritica& c, const QString& codigo, bool municipal)
{
    const QString sql =
        municipal
            ? QStringLiteral(
                  "SELECT 1 FROM Fontes f JOIN FontesGovernoMunicipal m ON "
                  "m.idFontesGovernoMunicipal = "
                  "f.FontesGovernoMunicipal_idFontesGovernoMunicipal WHERE f.BimReferencia = ? AND "
                  "m.codigo = ? AND EXISTS (SELECT 1 FROM FontesGovernoMunicipalIdentificadorUso u "
                  "WHERE "
                  "u.codigo = m.NumeroDocumentoIdentificacao) AND EXISTS (SELECT 1 FROM "
                  "FontesGovernoMunicipalGrupoDestinacaoRecurso g WHERE g.codigo = "
                  "m.FontesGovMunGrupoDestRecursosidFontesGovMunGrupoDestRecursos) AND EXISTS "
                  "(SELECT 1 "
                  "FROM FontesGovernoMunicipalEspecificacaoFonte e WHERE e.codigo = "
                  "m.FontesGovMunEspecontesRecursosidFontesGovMunEspecFontesRecursos) LIMIT 1")
            : QStringLiteral(
                  "SELECT 1 FROM Fontes f JOIN FontesGovernoEstadual e ON "
                  "e.idFontesGovernoEstadual = "
                  "f.FontesGovernoEstadual_idFontesGovernoEstadual WHERE f.BimReferencia = ? AND "
                  "e.codigo = ? LIMIT 1");
    // The query selects the constant 1, so a null result can only mean that no row matched.
    return !c.banco.escalar(sql, {c.sessao.chavePeriodo(), codigo}).isNull();
}

// Looks up the source codes of the period's agreements, one column at a time. A code used by two
// agreements is reported twice, once for each.
void fontes(ContextoCritica& c)
{
    const QString& pasta = c.sessao.pastaDados;
    // The check runs for the folder GOVERNO and for folders that start with PM and have something
    // after it; PM by itself is skipped, as is any other name.
    const bool confere =
        pasta == u"GOVERNO" || (pasta.startsWith(QLatin1String("PM")) && pasta != u"PM");
    if (!confere) return;
    // The sphere, not the folder name, chooses the catalogue: M takes the municipal one, any other
    // value the state one.
    const bool municipal = RetornaEsfera(c.sessao) == u"M";
    const TabelaAnexo& t = Tabela(Nivel::Convenio);
    // The agreement's three source columns; only the first is required.
    for (const int coluna : {4, 6, 8}) {
        // Column numbers count from 0 in the description's order, so a column inserted before
        // these shifts them and the check would read something else.
        const bool primeira = coluna == 4;
        Consulta r = c.banco.consulta(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                          .arg(Identificador(t.coluna(coluna)),
                                               Identificador(t.nome), Identificador(t.periodo)),
                                      {c.sessao.chavePeriodo()});
        for (; !r.eof(); r.proximo()) {
            const QString codigo = r.texto(0);
            // With the codes "500", "" and " " the first is looked up and the other two are passed
            // over. A blank first source is not skipped: it goes to the lookup and is reported
            // when not found.
            if (!primeira && codigo.trimmed().isEmpty()) continue;
            if (fonteRegistrada(c, codigo, municipal)) continue;
            c.problemas.InsereProblema(
                QStringLiteral("Anexo 21"), QStringLiteral("Número da Fonte: ") + codigo,
                QStringLiteral(" - Fonte de Recursos Não Cadastrada"),
                QStringLiteral("Cadastrar a Fonte de Recursos : Fonte = ") + codigo);
        }
    }
}

// The level's rows of the period whose agreement is not stored, shown by their first column.
void semConvenio(ContextoCritica& c, Nivel nivel, const QString& detalhe, const QString& solucao)
{
    // Used for the two child levels, whose second key column holds the agreement's id; a level
    // with a single key would fail at chaves.at(1).
    const TabelaAnexo& t = Tabela(nivel);
    const TabelaAnexo& convenio = Tabela(Nivel::Convenio);
    const QString pai = Identificador(t.chaves.at(1));
    const QString id = Identificador(convenio.campo());
    // Both null tests matter. NOT IN yields null, not true, for a null link, and also for every
    // unmatched link if the inner list holds a null, so such rows would go unreported. With
    // agreements 3 and 7 stored, a link to 7 passes, while a link to 9 or a null one is reported.
    // The inner SELECT has no period: an amendment may belong to an agreement of an earlier
    // period.
    Consulta r =
        c.banco.consulta(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND (%4 IS NULL OR %4 NOT "
                                        "IN (SELECT %5 FROM %6 WHERE %5 IS NOT NULL))")
                             .arg(Identificador(t.coluna(0)), Identificador(t.nome),
                                  Identificador(t.periodo), pai, id, Identificador(convenio.nome)),
                         {c.sessao.chavePeriodo()});
    for (; !r.eof(); r.proximo())
        c.problemas.InsereProblema(QStringLiteral("21 - Convênios"), detalhe + r.texto(0),
                                   QStringLiteral(" - Convênio não cadastrado"), solucao);
}

} // namespace

// The open period's transfers, amendments and executions: their sources, dates
// and transfers; the question when the period has none of the three.
void Critica21(ContextoCritica& c)
{
    const QString& bim = c.sessao.chavePeriodo();
    bool movimento = false;
    for (const Nivel n : {Nivel::Convenio, Nivel::Aditivo, Nivel::Execucao}) {
        const TabelaAnexo& t = Tabela(n);
        // Once one level has a row, the short circuit spares the queries for the rest. A period
        // with nothing but executions therefore counts as having movement and goes on to the
        // checks.
        movimento =
            movimento || !c.banco
                              .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                                           .arg(Identificador(t.nome), Identificador(t.periodo)),
                                       {bim})
                              .isNull();
    }
    if (!movimento) {
        InformaMovimentoAusente(DefinicaoCritica21(), c);
        return;
    }
    // The calls below set the order in which the problems are added.
    fontes(c);
    // Order of the agreement's date columns: start, end, signature, publication.
    const RegraData convenio[] = {{"Anexo 21 ", " - Data de inicio de vigencia em formato inválido",
                                   "Cadastrar corretamente a data de inicio vigente. "},
                                  {"Anexo 21 ",
                                   " - Data de termino de vigencia em formato inválido",
                                   "Cadastrar corretamente a data do termino de vigencia. "},
                                  {"Anexo 21 ", " - Data da assinatura em formato inválido",
                                   "Cadastrar corretamente a data de de assinatura. "},
                                  {"Anexo 21 ", " - Data da publicação em formato inválido",
                                   "Cadastrar corretamente a data de publicação. "}};
    datas(c, Nivel::Convenio, convenio);
    semConvenio(c, Nivel::Aditivo, QStringLiteral("Número Aditivo: "),
                QStringLiteral("Cadastrar o convênio para o aditivo"));
    semConvenio(c, Nivel::Execucao, QStringLiteral("Execução: "),
                QStringLiteral("Cadastrar o convênio para a Execução"));
    // Order of the execution's date columns: delivery of the funds, balance, accounting. Three
    // rules here, against four for the other two levels.
    const RegraData execucao[] = {{"Anexo 21 ", " - Data de entrega de recurso em formato inválido",
                                   "Cadastrar corretamente a data de entrega de recurso. "},
                                  {"Anexo 21 ", " - Data do saldo em formato inválido",
                                   "Cadastrar corretamente a data do saldo. "},
                                  {"Anexo 21 ",
                                   " - Data de prestação de contas em formato inválido",
                                   "Cadastrar corretamente a data de prestação de contas. "}};
    datas(c, Nivel::Execucao, execucao);
    // Same column order as the agreement's dates, with texts that point to the amendments.
    const RegraData aditivo[] = {
        {"Anexo 21 - Aditivos", " - Data de inicio da vigencia em formato inválido",
         "Cadastrar corretamente a data de inicio de vigencia. "},
        {"Anexo 21 - Aditivos ", " - Data do termino de vigencia em formato inválido",
         "Cadastrar corretamente a data do termino de vigencia. "},
        {"Anexo 21  - Aditivos", " - Data de assinatura em formato inválido",
         "Cadastrar corretamente a data de de assinatura. "},
        {"Anexo 21 - Aditivos ", " - Data de publicação",
         "Cadastrar corretamente a data de publicação. "}};
    datas(c, Nivel::Aditivo, aditivo);
}

const DefinicaoCritica& DefinicaoCritica21()
{
    // Built on first use. The lambda takes the address of Critica21 without running it, so
    // Critica21 can call this function for the missing movement without a cycle. The three titles
    // in the list are the ones the checks above report under.
    static const DefinicaoCritica d = [] {
        DefinicaoCritica r =
            ComPergunta(CriticaDoAnexo(21,
                                       {QStringLiteral("21 - Convênios"),
                                        QStringLiteral("Anexo 21"), QStringLiteral("21")},
                                       FormaMovimento::Pergunta, Critica21),
                        QStringLiteral("Movimento não encontrado para o Anexo 21."));
        // Assigned after the builders have run, so these texts replace whatever they left in the
        // two fields.
        r.problemaMovimento = QStringLiteral("Movimento do Anexo 21 não informado.");
        r.solucaoMovimento = QStringLiteral("Digitar informações do Anexo 21.");
        return r;
    }();
    return d;
}
