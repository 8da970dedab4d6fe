/*
 * Tests the revenue and expenditure rows of the session's period and adds a problem, with its
 * annex label and remedy, for each fault found. Critica01 runs the steps: for each table the row
 * tests come first, then the search for sources that are not activated; the expenditure codes are
 * compared with their registers at the end. Row tests read whole rows in C++, while the register
 * tests let SQL return just the failing lines. Table and column names come from the descriptions,
 * and the steps share nothing but the context, so an empty table does not stop the later ones.
 */
#include "CriticasEnvio.h"

#include "annexes/frames/ValoresCritica.h"

#include "annexes/annex01/descricao/DescricaoAnexo01.h"
#include "descriptions/ComNomes.h"
#include "platform/Banco.h"
#include "platform/Erro.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"

#include <vector>

namespace {

// The label given with each problem, telling which of the two tables it concerns.
const QString Receita = QStringLiteral("01 - Receita");
const QString Despesa = QStringLiteral("01 - Despesa");

// The key columns of the expenditure by their place in its description.
enum ChaveDespesa {
    // These are indexes into the description's key list, so the order is binding: Fonte is 5 and
    // reads chaves.at(5). A key added to or moved in the description must be matched here, or the
    // tests read another column.
    Categoria,
    Grupo,
    Modalidade,
    Elemento,
    Desdobramento,
    Fonte,
    Institucional,
    Funcao,
    SubFuncao,
    Programa,
    Atividade
};
// Its value columns tested here.
enum ColunaDespesa {
    // Also indexes, here into the value columns. Numbering runs on from DotAtualizada, which makes
    // EmpBimestre 3 and PagoExercicio 7; place 1 is skipped and has no test in this check.
    DotInicial = 0,
    DotAtualizada = 2,
    EmpBimestre,
    EmpExercicio,
    LiqBimestre,
    LiqExercicio,
    PagoExercicio
};

const TabelaAnexo& receita()
{
    return Descricao01::Receita();
}

const TabelaAnexo& despesa()
{
    return Descricao01::Despesa();
}

// An expenditure statement with "{despesa}" for its table and "{institucional}",
// "{subfuncao}", "{programa}" and "{atividade}" for its keys.
QString comDespesa(const QString& sql)
{
    const TabelaAnexo& d = despesa();
    // Names cannot be bound as SQL parameters, so they are put into the text; the period's value
    // stays a "?" for the caller to bind.
    return ComNomes(sql, {{QStringLiteral("despesa"), d.nome},
                          {QStringLiteral("institucional"), d.chaves.at(Institucional)},
                          {QStringLiteral("subfuncao"), d.chaves.at(SubFuncao)},
                          {QStringLiteral("programa"), d.chaves.at(Programa)},
                          {QStringLiteral("atividade"), d.chaves.at(Atividade)},
                          {QStringLiteral("periodo"), d.periodo}});
}

// A value column of the table, by its place in the description, and its texts.
struct Valor
{
    // The index counts from 0 in the description's value columns. The two texts are UTF-8
    // literals, decoded only when a problem is added.
    int coluna;
    const char* nulo;
    const char* naoMonetario;
};

// The row indexes of a described table's keys and values, each looked up in the
// query's columns once, when first read, for all its rows.
class Colunas
{
public:
    // -1 means not looked up yet, since a real index is 0 or more.
    Colunas(const Consulta& r, const TabelaAnexo& t)
        : m_r(r), m_t(t), m_chaves(t.chaves.size(), -1), m_valores(t.colunas.size(), -1)
    {
    }
    // Reads the row the query stands on, so one object serves the whole loop while the caller
    // advances the query.
    QVariant chave(int k) { return m_r.valor(indice(m_chaves[k], m_t.chaves.at(k))); }
    QVariant valor(int v) { return m_r.valor(indice(m_valores[v], m_t.coluna(v))); }

private:
    // The first argument is the slot in the vector, taken by reference so that the index found is
    // kept. If a column is found at index 4 on the first row, later rows get 4 back without a
    // search by name.
    int indice(int& guardado, const QString& nome) const
    {
        if (guardado >= 0) return guardado;
        guardado = m_r.indiceColuna(nome);
        // A described column that the result lacks raises an error and ends the check; it must not
        // pass for a null value, which would be reported as missing on every row.
        if (guardado < 0)
            throw ErroBanco(QStringLiteral("Banco de dados"), 3265,
                            QStringLiteral("Item não encontrado nesta coleção: %1.").arg(nome));
        return guardado;
    }

    // References, not copies: the query and the description must outlive this object. Both callers
    // declare the query first, so it is destroyed last.
    const Consulta& m_r;
    const TabelaAnexo& m_t;
    std::vector<int> m_chaves;
    std::vector<int> m_valores;
};

// Each amount: its null text or its not-an-amount text, at most one. The
// remedy's text is made only for a row that has a fault.
template <typename Solucao>
void testaValores(ContextoCritica& c, Colunas& colunas, const QString& anexo,
                  std::initializer_list<Valor> valores, const Solucao& solucao)
{
    // Null is tested first, and only a value that is present is tested for being an amount. A row
    // with two faulty amounts adds two problems, and the remedy is built once for each.
    for (const Valor& v : valores) {
        const QVariant campo = colunas.valor(v.coluna);
        if (campo.isNull())
            c.problemas.InsereProblema(anexo, QString::fromUtf8(v.nulo), solucao());
        else if (NaoMonetario(campo))
            c.problemas.InsereProblema(anexo, QString::fromUtf8(v.naoMonetario), solucao());
    }
}

// The lines whose source is not activated: for a municipal body in the open
// period, for any other in any period. The activated codes are read once; a
// line without a source has none activated.
QString semFonte(const TabelaAnexo& tabela, const QString& coluna, bool municipal)
{
    // Null codes are kept out of the list because NOT IN against a list holding a null is never
    // true in SQL: one such code would hide all the unactivated sources. The municipal statement
    // has a "?" of its own for the period, the other has none.
    const QString fonte =
        municipal
            ? QStringLiteral(
                  "SELECT g.codigo FROM Fontes f INNER JOIN FontesGovernoMunicipal g ON "
                  "f.FontesGovernoMunicipal_idFontesGovernoMunicipal = "
                  "g.idFontesGovernoMunicipal WHERE f.BimReferencia = ? AND g.codigo IS NOT NULL")
            : QStringLiteral("SELECT g.codigo FROM Fontes f INNER JOIN FontesGovernoEstadual g ON "
                             "f.FontesGovernoEstadual_idFontesGovernoEstadual = "
                             "g.idFontesGovernoEstadual WHERE g.codigo IS NOT NULL");
    // The separate IS NULL is needed because NOT IN gives null, not true, for a line without a
    // source. The names are filled in before the inner statement is appended, so that text does
    // not pass through arg.
    return QStringLiteral(
               "SELECT m.%1 AS fonte FROM %2 m WHERE m.%3 = ? AND (m.%1 IS NULL OR m.%1 NOT IN (")
               .arg(Identificador(coluna), Identificador(tabela.nome),
                    Identificador(tabela.periodo)) +
           fonte + QStringLiteral("))");
}

void fontes(ContextoCritica& c, const TabelaAnexo& tabela, const QString& coluna,
            const QString& anexo)
{
    const bool municipal = RetornaEsfera(c.sessao) == QLatin1String("M");
    const QString& bim = c.sessao.chavePeriodo();
    // One value per "?": the municipal text has two, the outer line's period and the inner
    // activation's, both the same period here; the other text has one.
    const QVariantList p = municipal ? QVariantList{bim, bim} : QVariantList{bim};
    for (Consulta r = c.banco.consulta(semFonte(tabela, coluna, municipal), p); !r.eof();
         r.proximo()) {
        // The statement returns lines, not distinct sources, so a source missing from the register
        // and used on three lines gives three problems.
        const QString f = r.texto(0);
        c.problemas.InsereProblema(anexo,
                                   QStringLiteral("Número da Fonte: ") + f +
                                       QStringLiteral(" - Fonte de Recursos Não Cadastrada"),
                                   QStringLiteral("Cadastrar a Fonte de Recursos : Fonte = ") + f);
    }
}

void linhasReceita(ContextoCritica& c)
{
    const TabelaAnexo& t = receita();
    Consulta r = c.banco.consulta(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                                      .arg(Identificador(t.nome), Identificador(t.periodo)),
                                  {c.sessao.chavePeriodo()});
    // A period without rows gives this single problem, and there is nothing left to test line by
    // line.
    if (r.eof()) {
        c.problemas.InsereProblema(Receita, QStringLiteral("Movimento de Receita não informado."),
                                   QStringLiteral("Digitar informações de Receita do Anexo I."));
        return;
    }
    // Made once, outside the loop; inside it, the column names would be searched again for each
    // row.
    Colunas colunas(r, t);
    for (; !r.eof(); r.proximo()) {
        const QVariant vCodigo = colunas.chave(0);
        // Captures the code of the current row by reference, so it must be called within the same
        // turn of the loop. With a null code the text ends after the colon.
        const auto solucao = [&] {
            return QStringLiteral(
                       "Digitar informações de Receita do Anexo 01. Código da Despesa : ") +
                   (vCodigo.isNull() ? QString() : vCodigo.toString());
        };
        if (vCodigo.isNull())
            c.problemas.InsereProblema(
                Receita, QStringLiteral("Código não informado. "),
                QStringLiteral("Digitar informações de Receita do Anexo 01."));
        // Key 1 is the source, the same key Critica01 hands to fontes. A line without one is
        // therefore reported twice, here as not given and there as not registered.
        if (colunas.chave(1).isNull())
            c.problemas.InsereProblema(Receita, QStringLiteral("Fonte de Recurso não informado."),
                                       solucao());
        // The numbers are places in the description's value columns. A line with code 11, a null
        // in column 0 and a non-amount in column 2 gives two problems, both ending in 11.
        testaValores(c, colunas, Receita,
                     {{0, "Valor da previsão inicial não informado.",
                       "Valor da previsão inicial não monetário."},
                      {1, "Valor da previsão atualizada não informado.",
                       "Valor da previsão atualizada não monetário."},
                      {2, "Valor da receita no bimestre não informado.",
                       "Valor da receita no bimestre não monetário."},
                      {3, "Valor da receita até o bimestre não informado.",
                       "Valor da receita até o bimestre não monetário."}},
                     solucao);
    }
}

void linhasDespesa(ContextoCritica& c)
{
    const TabelaAnexo& t = despesa();
    Consulta r =
        c.banco.consulta(comDespesa(QStringLiteral("SELECT * FROM {despesa} WHERE {periodo} = ?")),
                         {c.sessao.chavePeriodo()});
    // As with the revenue, an empty period gives one problem and ends this step; the queries that
    // follow in Critica01 still run and find no lines.
    if (r.eof()) {
        c.problemas.InsereProblema(Despesa, QStringLiteral("Movimento de Despesa não informado."),
                                   QStringLiteral("Digitar informações de Despesa do Anexo I."));
        return;
    }
    const QString digitar = QStringLiteral("Digitar informações de Despesa do Anexo I.");
    Colunas colunas(r, t);
    for (; !r.eof(); r.proximo()) {
        // Looks at the query's current row, so its answers hold for one turn of the loop.
        const auto nulo = [&](ChaveDespesa k) { return colunas.chave(k).isNull(); };
        // The line's nature code, for the remedy of a fault.
        const auto codigo = [&] {
            // The parts are joined in the order of the list and a null one is skipped: 3, 1, 90,
            // 11 and a null give "319011". With a part missing in the middle, the text is shorter
            // and the later parts move up.
            QString texto;
            for (const ChaveDespesa k : {Categoria, Grupo, Modalidade, Elemento, Desdobramento})
                if (const QVariant v = colunas.chave(k); !v.isNull()) texto += v.toString();
            return texto;
        };
        // Built anew for each row, because the flags are worked out as the array is filled. Every
        // true flag adds its own problem, so one line can give up to ten. Function and
        // sub-function share a flag: with both null there is still one problem.
        const struct
        {
            bool falta;
            const char* problema;
        } campos[] = {
            {nulo(Fonte), "Fonte de Recurso não informado."},
            {nulo(Institucional), "Código Classificação Institucional não informado."},
            {nulo(Funcao) || nulo(SubFuncao), "Código Classificação Funcional não informado."},
            {nulo(Programa), "Código do Programa Classificação Programática não informado."},
            {nulo(Atividade), "Código de Projeto Classificação Programática não informado."},
            {nulo(Categoria), "Categoria Economica da Natureza de Despesa não informado."},
            {nulo(Grupo), "Grupo de Despesa da Natureza de Despesa não informado."},
            {nulo(Modalidade), "Modalidade da Aplicação da Natureza de Despesa não informado."},
            {nulo(Elemento), "Elemento da Natureza de Despesa não informado."},
            {nulo(Desdobramento),
             "Desdobramento do Elemento da Natureza de Despesa não informado."},
        };
        for (const auto& k : campos)
            if (k.falta)
                c.problemas.InsereProblema(Despesa, QString::fromUtf8(k.problema), digitar);

        testaValores(
            c, colunas, Despesa,
            {{DotInicial, "Dotação Inicial não informado.", "Dotação Inicial não monetário."},
             {DotAtualizada, "Dotação Atualizada não informado.",
              "Dotação Atualizada não monetário."},
             {EmpBimestre, "Valor empenhado no bimestre não informado.",
              "Valor empenhado no bimestre não monetário."},
             {EmpExercicio, "Valor empenhado até o bimestre não informado.",
              "Valor empenhado até o bimestre não monetário."},
             {LiqBimestre, "Valor liquidado no bimestre não informado.",
              "Valor liquidado no bimestre não monetário."},
             {LiqExercicio, "Valor liquidado até o bimestre não informado.",
              "Valor liquidado até o bimestre não monetário."},
             {PagoExercicio, "Valor das despesas pagas até o bimestre não informado.",
              "Valor das despesas pagas até o bimestre não monetário."}},
            [&] {
                // Run only for a faulty amount, so the nature code is not put together for good
                // lines.
                return QStringLiteral(
                           "Digitar informações de Despesa do Anexo 01. Código de Despesa: ") +
                       codigo();
            });

        // Each pair sets the amount up to the bimester against the amount in the bimester, which
        // is part of it and so should not be larger.
        const struct
        {
            ColunaDespesa exercicio;
            ColunaDespesa bimestre;
            const char* texto;
        } comparacoes[] = {
            {EmpExercicio, EmpBimestre,
             "Valor empenhado até o bimestre é menor que o empenhado no bimestre ("},
            {LiqExercicio, LiqBimestre,
             "Valor liquidado até o bimestre é menor que o liquidado no bimestre ("},
        };
        for (const auto& k : comparacoes) {
            const auto ate = ValorCampo(colunas.valor(k.exercicio));
            const auto no = ValorCampo(colunas.valor(k.bimestre));
            // Both amounts must be present before they are compared. Equal amounts pass: 150 up to
            // the bimester and 150 in it is fine, as in a first bimester, while 100 against 150 is
            // a problem.
            if (!ate || !no || !(*ate < *no)) continue;
            c.problemas.InsereProblema(
                Despesa,
                QString::fromUtf8(k.texto) + TextoSimples(*ate) + QStringLiteral(" > ") +
                    TextoSimples(*no) + QStringLiteral(")."),
                QStringLiteral("Verificar informações de Despesa do Anexo 01. "
                               "Código de Despesa: ") +
                    codigo());
        }
    }
}

// Lines whose code names no row of its register; one problem row per line.
void naoCadastrados(ContextoCritica& c, const QString& sql, const QVariantList& parametros,
                    const QString& antes, const QString& depois, const QString& solucao,
                    const QString& fimSolucao = {})
{
    // The statement must select the code as its first column, and the parameters must follow the
    // order of its "?" marks. The code is set between the given texts in the problem, and again in
    // the remedy.
    for (Consulta r = c.banco.consulta(sql, parametros); !r.eof(); r.proximo()) {
        const QString codigo = r.texto(0);
        c.problemas.InsereProblema(Despesa, antes + codigo + depois, solucao + codigo + fimSolucao);
    }
}

} // namespace

void Critica01(ContextoCritica& c)
{
    // Every statement here is bound to this one key, so all the steps look at the same period.
    const QString& bim = c.sessao.chavePeriodo();
    linhasReceita(c);
    fontes(c, receita(), receita().chaves.at(1), Receita);
    linhasDespesa(c);
    fontes(c, despesa(), despesa().chaves.at(ChaveDespesa::Fonte), Despesa);
    // The line holds organ and unit in one code, so the register's two codes are joined, organ
    // first: organ 02 with unit 01 matches "0201". Joining with a null gives null, which the inner
    // condition drops. A line with a null code is returned too, besides the problem linhasDespesa
    // adds for it. This register is read without regard to the period.
    naoCadastrados(
        c,
        comDespesa(QStringLiteral("SELECT d.{institucional} FROM {despesa} d "
                                  "WHERE d.{periodo} = ? AND (d.{institucional} IS NULL OR "
                                  "d.{institucional} NOT IN (SELECT o.codigo || u.codigo FROM "
                                  "ClassificacaoInstitucionalUnidadeOrcamentaria u INNER JOIN "
                                  "ClassificacaoInstitucionalOrgao o ON "
                                  "u.ClassificacaoInstitucionalOrgao_idClassInstOrgao = "
                                  "o.idClassificacaoInstitucionalOrgao "
                                  "WHERE o.codigo || u.codigo IS NOT NULL))")),
        {bim}, QStringLiteral("Número da Classificação Institucional: "),
        QStringLiteral(" - Classificação Institucional Não Cadastrada"),
        QStringLiteral("Cadastrar a Classificação Institucional :  = "));
    // Only the sub-function is looked up; for the function, the sole test is the null one in
    // linhasDespesa. Lines with a null code are included, and the register is not limited to the
    // period.
    naoCadastrados(
        c,
        comDespesa(QStringLiteral("SELECT d.{subfuncao} FROM {despesa} d "
                                  "WHERE d.{periodo} = ? AND (d.{subfuncao} IS NULL OR "
                                  "d.{subfuncao} NOT IN (SELECT codigo FROM "
                                  "ClassificacaoFuncionalSubfuncao WHERE codigo IS NOT NULL))")),
        {bim}, QStringLiteral("Número da Sub Função: "),
        QStringLiteral(" - Sub Função Não Cadastrada"),
        QStringLiteral("Cadastrar a Sub Função  : Sub Função = "));
    // Null codes are left out here, so linhasDespesa alone reports them. This register is kept by
    // period, hence the second parameter: a programme registered only in another bimester counts
    // as not registered.
    naoCadastrados(
        c,
        comDespesa(QStringLiteral("SELECT d.{programa} FROM {despesa} d "
                                  "WHERE d.{periodo} = ? AND d.{programa} IS NOT NULL "
                                  "AND d.{programa} NOT IN (SELECT codigo FROM "
                                  "ClassificacaoProgramaticaPrograma WHERE bimestre_referencia = ? "
                                  "AND codigo IS NOT NULL)")),
        {bim, bim}, QStringLiteral("Programa : "), QStringLiteral(" - Programa Não Cadastrado"),
        QStringLiteral("Cadastrar o Programa  : "), QStringLiteral(" "));
    // Follows the programme's rules: nulls are left to linhasDespesa, and the project must be
    // registered in the same bimester as the line.
    naoCadastrados(
        c,
        comDespesa(QStringLiteral("SELECT d.{atividade} FROM {despesa} d "
                                  "WHERE d.{periodo} = ? AND d.{atividade} IS NOT NULL "
                                  "AND d.{atividade} NOT IN (SELECT codigo FROM "
                                  "ClassificacaoProgramaticaProjeto WHERE bimestre_referencia = ? "
                                  "AND codigo IS NOT NULL)")),
        {bim, bim}, QStringLiteral("Projeto : "), QStringLiteral(" - Projeto Não Cadastrado"),
        QStringLiteral("Cadastrar o Projeto  : "), QStringLiteral(" "));
}
