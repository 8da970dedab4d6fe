/*
 * Checks the open period's revenue and expenditure lines and hands a problem to c.problemas for
 * each fault it finds. Critica01 drives it: for revenue and then expenditure, one pass reads the
 * rows for missing keys and bad amounts, and separate queries then look for codes that their
 * registers do not hold. Table and column names come from the annex descriptions by position, so
 * the enums and the bare indexes here must follow the order of those descriptions. The period key,
 * the database and the problem list all travel in ContextoCritica.
 */
#include "CriticasAnexos.h"

#include "ValoresCritica.h"

#include "annexes/descriptions/ComNomes.h"
#include "annexes/descriptions/DescricaoAnexo01.h"
#include "platform/Banco.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"

namespace {

// These two labels are the only mark on a problem that tells a revenue fault from an expenditure
// one.
const QString Receita = QStringLiteral("01 - Receita");
const QString Despesa = QStringLiteral("01 - Despesa");

// The key columns of the expenditure by their place in its description.
enum ChaveDespesa { Categoria, Grupo, Modalidade, Elemento, Desdobramento, Fonte, Institucional, Funcao, SubFuncao, Programa, Atividade };
// Its value columns tested here.
enum ColunaDespesa { DotInicial = 0, DotAtualizada = 2, EmpBimestre, EmpExercicio, LiqBimestre, LiqExercicio, PagoExercicio };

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
    // All four keys are looked up on every call, even when the statement names only the table, so
    // the description must hold at least eleven keys (Atividade is place 10). "d.{subfuncao}"
    // becomes "d." and the name of key 8.
    const TabelaAnexo& d = despesa();
    return ComNomes(sql, {{QStringLiteral("despesa"), d.nome},
                          {QStringLiteral("institucional"), d.chaves.at(Institucional)},
                          {QStringLiteral("subfuncao"), d.chaves.at(SubFuncao)},
                          {QStringLiteral("programa"), d.chaves.at(Programa)},
                          {QStringLiteral("atividade"), d.chaves.at(Atividade)}});
}

// A value column of the table, by its place in the description, and its texts.
struct Valor
{
    // Counted from 0 among the value columns, apart from the key columns, which are reached
    // through chaves.
    int coluna;
    // Both texts are read with fromUtf8, so the literals must be UTF-8 or their accents are
    // spoiled.
    const char* nulo;
    const char* naoMonetario;
};

// Each amount: its null text or its not-an-amount text, at most one.
void testaValores(ContextoCritica& c, const Consulta& r, const TabelaAnexo& tabela, const QString& anexo,
                  std::initializer_list<Valor> valores, const QString& solucao)
{
    // Null is tested first, so a missing amount gives only its null text and NaoMonetario is asked
    // only about values that are present.
    for (const Valor& v : valores) {
        const QVariant campo = r.valor(tabela.coluna(v.coluna));
        if (campo.isNull())
            c.problemas.InsereProblema(anexo, QString::fromUtf8(v.nulo), solucao);
        else if (NaoMonetario(campo))
            c.problemas.InsereProblema(anexo, QString::fromUtf8(v.naoMonetario), solucao);
    }
}

// The lines whose source is not activated: for a municipal body in the open
// period, for any other in any period.
QString semFonte(const QString& tabela, const QString& coluna, bool municipal)
{
    // The inner query is tied to the outer line through m.%1. The municipal form has a "?" of its
    // own for the period of the source, while the other form has none.
    const QString fonte =
        municipal ? QStringLiteral(
                        "SELECT 1 FROM Fontes f INNER JOIN FontesGovernoMunicipal g ON "
                        "f.FontesGovernoMunicipal_idFontesGovernoMunicipal = "
                        "g.idFontesGovernoMunicipal WHERE f.BimReferencia = ? AND g.codigo = m.%1")
                  : QStringLiteral(
                        "SELECT 1 FROM Fontes f INNER JOIN FontesGovernoEstadual g ON "
                        "f.FontesGovernoEstadual_idFontesGovernoEstadual = "
                        "g.idFontesGovernoEstadual WHERE g.codigo = m.%1");
    // There is no DISTINCT, so three lines with the same unknown source give three rows. A null
    // source equals no register code, so NOT EXISTS holds and that line comes out here too.
    return QStringLiteral("SELECT m.%1 AS fonte FROM %2 m WHERE m.BimReferencia = ? AND NOT EXISTS (")
               .arg(Identificador(coluna), Identificador(tabela)) +
           fonte.arg(coluna) + QLatin1Char(')');
}

void fontes(ContextoCritica& c, const QString& tabela, const QString& coluna,
            const QString& anexo)
{
    const bool municipal = RetornaEsfera() == QLatin1String("M");
    const QString& bim = c.estado.BimReferenciaAtual;
    // One value for each "?" of the statement: the period of the line, then, for a municipal body,
    // the period of the source. The list must change together with semFonte.
    const QVariantList p = municipal ? QVariantList{bim, bim} : QVariantList{bim};
    for (Consulta r = c.banco.consulta(semFonte(tabela, coluna, municipal), p); !r.eof();
         r.proximo()) {
        const QString f = r.texto(0);
        c.problemas.InsereProblema(
            anexo, QStringLiteral("Número da Fonte: ") + f +
                       QStringLiteral(" - Fonte de Recursos Não Cadastrada"),
            QStringLiteral("Cadastrar a Fonte de Recursos : Fonte = ") + f);
    }
}

// Faults do not stop the reading of a row: each line can give up to six problems, two for its keys
// and one for each of four amounts.
void linhasReceita(ContextoCritica& c)
{
    const TabelaAnexo& t = receita();
    const QString codigo = t.chaves.at(0);
    const QString fonte = t.chaves.at(1);
    Consulta r = c.banco.consulta(
        QStringLiteral("SELECT * FROM %1 WHERE BimReferencia = ?").arg(Identificador(t.nome)),
        {c.estado.BimReferenciaAtual});
    // An empty period is a fault in itself. It is reported once here, since the loop below would
    // pass over it in silence.
    if (r.eof()) {
        c.problemas.InsereProblema(Receita, QStringLiteral("Movimento de Receita não informado."),
                                   QStringLiteral("Digitar informações de Receita do Anexo I."));
        return;
    }
    for (; !r.eof(); r.proximo()) {
        // Built anew for each row, because it carries the code of that row to lead the user to the
        // line.
        const QString solucao =
            QStringLiteral("Digitar informações de Receita do Anexo 01. Código da Despesa : ") +
            r.texto(codigo);
        // With no code to show, this problem takes a solution text that does not end in one.
        if (r.nulo(codigo))
            c.problemas.InsereProblema(Receita, QStringLiteral("Código não informado. "),
                                       QStringLiteral("Digitar informações de Receita do Anexo 01."));
        if (r.nulo(fonte))
            c.problemas.InsereProblema(Receita, QStringLiteral("Fonte de Recurso não informado."),
                                       solucao);
        // The numbers 0 to 3 are places in the revenue description; a column put before them there
        // would pair these texts with the wrong amounts.
        testaValores(
            c, r, t, Receita,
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

// Follows the same course as linhasReceita, with more keys and a comparison of amounts at the end
// of each row.
void linhasDespesa(ContextoCritica& c)
{
    const TabelaAnexo& t = despesa();
    Consulta r = c.banco.consulta(comDespesa(QStringLiteral("SELECT * FROM {despesa} WHERE BimReferencia = ?")),
                                  {c.estado.BimReferenciaAtual});
    if (r.eof()) {
        c.problemas.InsereProblema(Despesa, QStringLiteral("Movimento de Despesa não informado."),
                                   QStringLiteral("Digitar informações de Despesa do Anexo I."));
        return;
    }
    const QString digitar = QStringLiteral("Digitar informações de Despesa do Anexo I.");
    for (; !r.eof(); r.proximo()) {
        // Reads whatever row r stands on at the moment of the call, so its answers hold only until
        // r.proximo().
        const auto nulo = [&](ChaveDespesa chave) { return r.nulo(t.chaves.at(chave)); };
        QString codigo;
        // The five keys of the expenditure's nature are joined without a separator: 3, 1, 90, 11
        // and 00 give 31901100. The result serves only the solution texts.
        for (const ChaveDespesa k : {Categoria, Grupo, Modalidade, Elemento, Desdobramento})
            codigo += r.texto(t.chaves.at(k));
        // Filled inside the loop because the flags belong to the current row. Its ten entries
        // cover eleven keys, as function and sub-function share one problem even when both are
        // null. The order of the entries is the order in which the problems are inserted.
        const struct
        {
            bool falta;
            const char* problema;
        } campos[] = {
            {nulo(Fonte), "Fonte de Recurso não informado."},
            {nulo(Institucional), "Código Classificação Institucional não informado."},
            {nulo(Funcao) || nulo(SubFuncao),
             "Código Classificação Funcional não informado."},
            {nulo(Programa), "Código do Programa Classificação Programática não informado."},
            {nulo(Atividade), "Código de Projeto Classificação Programática não informado."},
            {nulo(Categoria),
             "Categoria Economica da Natureza de Despesa não informado."},
            {nulo(Grupo),
             "Grupo de Despesa da Natureza de Despesa não informado."},
            {nulo(Modalidade),
             "Modalidade da Aplicação da Natureza de Despesa não informado."},
            {nulo(Elemento), "Elemento da Natureza de Despesa não informado."},
            {nulo(Desdobramento),
             "Desdobramento do Elemento da Natureza de Despesa não informado."},
        };
        for (const auto& k : campos)
            if (k.falta) c.problemas.InsereProblema(Despesa, QString::fromUtf8(k.problema), digitar);

        // The enumerators jump from 0 to 2 and then run on to 7, so value column 1 is not tested
        // here.
        testaValores(
            c, r, t, Despesa,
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
            QStringLiteral("Digitar informações de Despesa do Anexo 01. Código de Despesa: ") +
                codigo);

        const QString verificar =
            QStringLiteral("Verificar informações de Despesa do Anexo 01. Código de Despesa: ") +
            codigo;
        // Each pair sets an amount accumulated up to the bimester against the amount of the
        // bimester alone, which the former must at least equal.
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
            const auto ate = ValorCampo(r.valor(t.coluna(k.exercicio)));
            const auto no = ValorCampo(r.valor(t.coluna(k.bimestre)));
            // Both amounts are needed for a comparison, so a pair lacking either is passed over.
            // Only a strictly smaller total is a fault: 1000 up to the bimester against 1200 in it
            // is reported, while 1000 against 1000 is accepted.
            if (!ate || !no || !(*ate < *no)) continue;
            c.problemas.InsereProblema(Despesa,
                                       QString::fromUtf8(k.texto) + TextoSimples(*ate) +
                                           QStringLiteral(" > ") + TextoSimples(*no) +
                                           QStringLiteral(")."),
                                       verificar);
        }
    }
}

// Lines whose code names no row of its register; one problem row per line.
void naoCadastrados(ContextoCritica& c, const QString& sql, const QVariantList& parametros,
                    const QString& antes, const QString& depois, const QString& solucao,
                    const QString& fimSolucao = {})
{
    // Only the first column is read, so the statement must select the code first, and the
    // parameters must follow the order of its "?" marks.
    for (Consulta r = c.banco.consulta(sql, parametros); !r.eof(); r.proximo()) {
        const QString codigo = r.texto(0);
        // For code 122 the sub-function check gives "Número da Sub Função: 122 - Sub Função Não
        // Cadastrada", with the same code repeated in the solution.
        c.problemas.InsereProblema(Despesa, antes + codigo + depois, solucao + codigo + fimSolucao);
    }
}

} // namespace

// The order of the calls is the order in which problems reach the list. The register checks run
// even when a table has no lines for the period; their queries then return nothing, so only the
// "não informado" problem remains.
void Critica01(ContextoCritica& c)
{
    const QString& bim = c.estado.BimReferenciaAtual;
    linhasReceita(c);
    // Key 1 is the revenue source, the same column that linhasReceita tests for null.
    fontes(c, receita().nome, receita().chaves.at(1), Receita);
    linhasDespesa(c);
    fontes(c, despesa().nome, despesa().chaves.at(ChaveDespesa::Fonte), Despesa);
    // The line holds organ and unit as one code, so the register's two codes are joined before
    // comparing: organ 02 with unit 001 matches 02001. The register is not narrowed by period,
    // hence the single bound value. A line with a null code matches nothing and is listed as well.
    naoCadastrados(c,
                   comDespesa(QStringLiteral(
                       "SELECT d.{institucional} FROM {despesa} d "
                       "WHERE d.BimReferencia = ? AND NOT EXISTS (SELECT 1 FROM "
                       "ClassificacaoInstitucionalUnidadeOrcamentaria u INNER JOIN "
                       "ClassificacaoInstitucionalOrgao o ON "
                       "u.ClassificacaoInstitucionalOrgao_idClassInstOrgao = "
                       "o.idClassificacaoInstitucionalOrgao "
                       "WHERE o.codigo || u.codigo = d.{institucional})")),
                   {bim}, QStringLiteral("Número da Classificação Institucional: "),
                   QStringLiteral(" - Classificação Institucional Não Cadastrada"),
                   QStringLiteral("Cadastrar a Classificação Institucional :  = "));
    // Compared by code alone, whatever the function of the line. As with the institutional code, a
    // null sub-function is listed here besides being reported by linhasDespesa.
    naoCadastrados(c,
                   comDespesa(QStringLiteral("SELECT d.{subfuncao} FROM {despesa} d "
                                             "WHERE d.BimReferencia = ? AND NOT EXISTS (SELECT 1 FROM "
                                             "ClassificacaoFuncionalSubfuncao s "
                                             "WHERE s.codigo = d.{subfuncao})")),
                   {bim}, QStringLiteral("Número da Sub Função: "),
                   QStringLiteral(" - Sub Função Não Cadastrada"),
                   QStringLiteral("Cadastrar a Sub Função  : Sub Função = "));
    // This register is kept by period, so the period is bound twice. Null programmes are left out,
    // as linhasDespesa already reports them. The inner IS NOT NULL matters: a single null in the
    // list would keep NOT IN from ever being true, and no unknown programme would be found.
    naoCadastrados(c,
                   comDespesa(QStringLiteral("SELECT d.{programa} FROM {despesa} d "
                                             "WHERE d.BimReferencia = ? AND d.{programa} IS NOT NULL "
                                             "AND d.{programa} NOT IN (SELECT codigo FROM "
                                             "ClassificacaoProgramaticaPrograma WHERE bimestre_referencia = ? "
                                             "AND codigo IS NOT NULL)")),
                   {bim, bim}, QStringLiteral("Programa : "),
                   QStringLiteral(" - Programa Não Cadastrado"),
                   QStringLiteral("Cadastrar o Programa  : "), QStringLiteral(" "));
    // Same form as the programme check, with the activity key looked up among the projects of the
    // period; both null conditions are needed for the same reasons.
    naoCadastrados(c,
                   comDespesa(QStringLiteral("SELECT d.{atividade} FROM {despesa} d "
                                             "WHERE d.BimReferencia = ? AND d.{atividade} IS NOT NULL "
                                             "AND d.{atividade} NOT IN (SELECT codigo FROM "
                                             "ClassificacaoProgramaticaProjeto WHERE bimestre_referencia = ? "
                                             "AND codigo IS NOT NULL)")),
                   {bim, bim}, QStringLiteral("Projeto : "),
                   QStringLiteral(" - Projeto Não Cadastrado"),
                   QStringLiteral("Cadastrar o Projeto  : "), QStringLiteral(" "));
}
