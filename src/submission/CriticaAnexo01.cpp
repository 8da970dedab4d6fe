#include "CriticasAnexos.h"

#include "ValoresCritica.h"

#include "platform/Banco.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"

namespace {

const QString Receita = QStringLiteral("01 - Receita");
const QString Despesa = QStringLiteral("01 - Despesa");

struct Valor
{
    const char* coluna;
    const char* nulo;
    const char* naoMonetario;
};

// Each amount: its null text or its not-an-amount text, at most one.
void testaValores(ContextoCritica& c, const Consulta& r, const QString& anexo,
                  std::initializer_list<Valor> valores, const QString& solucao)
{
    for (const Valor& v : valores) {
        const QVariant campo = r.valor(QString::fromLatin1(v.coluna));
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
    const QString fonte =
        municipal ? QStringLiteral(
                        "SELECT 1 FROM Fontes f INNER JOIN FontesGovernoMunicipal g ON "
                        "f.FontesGovernoMunicipal_idFontesGovernoMunicipal = "
                        "g.idFontesGovernoMunicipal WHERE f.BimReferencia = ? AND g.codigo = m.%1")
                  : QStringLiteral(
                        "SELECT 1 FROM Fontes f INNER JOIN FontesGovernoEstadual g ON "
                        "f.FontesGovernoEstadual_idFontesGovernoEstadual = "
                        "g.idFontesGovernoEstadual WHERE g.codigo = m.%1");
    return QStringLiteral("SELECT m.%1 AS fonte FROM %2 m WHERE m.BimReferencia = ? AND NOT EXISTS (")
               .arg(coluna, tabela) +
           fonte.arg(coluna) + QLatin1Char(')');
}

void fontes(ContextoCritica& c, const QString& tabela, const QString& coluna,
            const QString& anexo)
{
    const bool municipal = RetornaEsfera() == QLatin1String("M");
    const QString& bim = c.estado.BimReferenciaAtual;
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

void linhasReceita(ContextoCritica& c)
{
    Consulta r = c.banco.consulta(
        QStringLiteral("SELECT * FROM tabReceitaMovimento WHERE BimReferencia = ?"),
        {c.estado.BimReferenciaAtual});
    if (r.eof()) {
        c.problemas.InsereProblema(Receita, QStringLiteral("Movimento de Receita não informado."),
                                   QStringLiteral("Digitar informações de Receita do Anexo I."));
        return;
    }
    for (; !r.eof(); r.proximo()) {
        const QString solucao =
            QStringLiteral("Digitar informações de Receita do Anexo 01. Código da Despesa : ") +
            r.texto(QStringLiteral("Codigo_tabReceitaCodigo"));
        if (r.nulo(QStringLiteral("Codigo_tabReceitaCodigo")))
            c.problemas.InsereProblema(Receita, QStringLiteral("Código não informado. "),
                                       QStringLiteral("Digitar informações de Receita do Anexo 01."));
        if (r.nulo(QStringLiteral("FonteRecursos")))
            c.problemas.InsereProblema(Receita, QStringLiteral("Fonte de Recurso não informado."),
                                       solucao);
        testaValores(
            c, r, Receita,
            {{"ValorPrevistoInicial", "Valor da previsão inicial não informado.",
              "Valor da previsão inicial não monetário."},
             {"ValorPrevistoAtualizado", "Valor da previsão atualizada não informado.",
              "Valor da previsão atualizada não monetário."},
             {"ValorRealizadoBimestre", "Valor da receita no bimestre não informado.",
              "Valor da receita no bimestre não monetário."},
             {"ValorRealizadoExercicio", "Valor da receita até o bimestre não informado.",
              "Valor da receita até o bimestre não monetário."}},
            solucao);
    }
}

void linhasDespesa(ContextoCritica& c)
{
    Consulta r = c.banco.consulta(
        QStringLiteral("SELECT * FROM tabDespesaMovimento WHERE BimReferencia = ?"),
        {c.estado.BimReferenciaAtual});
    if (r.eof()) {
        c.problemas.InsereProblema(Despesa, QStringLiteral("Movimento de Despesa não informado."),
                                   QStringLiteral("Digitar informações de Despesa do Anexo I."));
        return;
    }
    const QString digitar = QStringLiteral("Digitar informações de Despesa do Anexo I.");
    for (; !r.eof(); r.proximo()) {
        const auto nulo = [&](const char* coluna) { return r.nulo(QString::fromLatin1(coluna)); };
        const QString codigo = r.texto(QStringLiteral("Codigo_tabDespesaCategoriaEconomica")) +
                               r.texto(QStringLiteral("Codigo_tabDespesaGrupoDespesa")) +
                               r.texto(QStringLiteral("Codigo_tabDespesaModalidadeAplicacao")) +
                               r.texto(QStringLiteral("Codigo_tabDespesaElementoDespesa")) +
                               r.texto(QStringLiteral("Codigo_tabDespesaDesdobramentoDespesa"));
        const struct
        {
            bool falta;
            const char* problema;
        } campos[] = {
            {nulo("Codigo_FontedeRecursos"), "Fonte de Recurso não informado."},
            {nulo("Codigo_ClassInstitucional"), "Código Classificação Institucional não informado."},
            {nulo("Codigo_Funcao") || nulo("Codigo_SubFuncao"),
             "Código Classificação Funcional não informado."},
            {nulo("Codigo_Programa"), "Código do Programa Classificação Programática não informado."},
            {nulo("Codigo_Atividade"), "Código de Projeto Classificação Programática não informado."},
            {nulo("Codigo_tabDespesaCategoriaEconomica"),
             "Categoria Economica da Natureza de Despesa não informado."},
            {nulo("Codigo_tabDespesaGrupoDespesa"),
             "Grupo de Despesa da Natureza de Despesa não informado."},
            {nulo("Codigo_tabDespesaModalidadeAplicacao"),
             "Modalidade da Aplicação da Natureza de Despesa não informado."},
            {nulo("Codigo_tabDespesaElementoDespesa"), "Elemento da Natureza de Despesa não informado."},
            {nulo("Codigo_tabDespesaDesdobramentoDespesa"),
             "Desdobramento do Elemento da Natureza de Despesa não informado."},
        };
        for (const auto& k : campos)
            if (k.falta) c.problemas.InsereProblema(Despesa, QString::fromUtf8(k.problema), digitar);

        testaValores(
            c, r, Despesa,
            {{"ValorDotInicial", "Dotação Inicial não informado.", "Dotação Inicial não monetário."},
             {"ValorDotAtualizada", "Dotação Atualizada não informado.",
              "Dotação Atualizada não monetário."},
             {"ValorEmpBimestre", "Valor empenhado no bimestre não informado.",
              "Valor empenhado no bimestre não monetário."},
             {"ValorEmpExercicio", "Valor empenhado até o bimestre não informado.",
              "Valor empenhado até o bimestre não monetário."},
             {"ValorLiqBimestre", "Valor liquidado no bimestre não informado.",
              "Valor liquidado no bimestre não monetário."},
             {"ValorLiqExercicio", "Valor liquidado até o bimestre não informado.",
              "Valor liquidado até o bimestre não monetário."},
             {"ValorPagoExercicio", "Valor das despesas pagas até o bimestre não informado.",
              "Valor das despesas pagas até o bimestre não monetário."}},
            QStringLiteral("Digitar informações de Despesa do Anexo 01. Código de Despesa: ") +
                codigo);

        const QString verificar =
            QStringLiteral("Verificar informações de Despesa do Anexo 01. Código de Despesa: ") +
            codigo;
        const struct
        {
            const char* exercicio;
            const char* bimestre;
            const char* texto;
        } comparacoes[] = {
            {"ValorEmpExercicio", "ValorEmpBimestre",
             "Valor empenhado até o bimestre é menor que o empenhado no bimestre ("},
            {"ValorLiqExercicio", "ValorLiqBimestre",
             "Valor liquidado até o bimestre é menor que o liquidado no bimestre ("},
        };
        for (const auto& k : comparacoes) {
            const auto ate = ValorCampo(r.valor(QString::fromLatin1(k.exercicio)));
            const auto no = ValorCampo(r.valor(QString::fromLatin1(k.bimestre)));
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
    for (Consulta r = c.banco.consulta(sql, parametros); !r.eof(); r.proximo()) {
        const QString codigo = r.texto(0);
        c.problemas.InsereProblema(Despesa, antes + codigo + depois, solucao + codigo + fimSolucao);
    }
}

} // namespace

void Critica01(ContextoCritica& c)
{
    const QString& bim = c.estado.BimReferenciaAtual;
    linhasReceita(c);
    fontes(c, QStringLiteral("tabReceitaMovimento"), QStringLiteral("FonteRecursos"), Receita);
    linhasDespesa(c);
    fontes(c, QStringLiteral("tabDespesaMovimento"), QStringLiteral("Codigo_FontedeRecursos"),
           Despesa);
    naoCadastrados(c,
                   QStringLiteral(
                       "SELECT d.Codigo_ClassInstitucional FROM tabDespesaMovimento d "
                       "WHERE d.BimReferencia = ? AND NOT EXISTS (SELECT 1 FROM "
                       "ClassificacaoInstitucionalUnidadeOrcamentaria u INNER JOIN "
                       "ClassificacaoInstitucionalOrgao o ON "
                       "u.ClassificacaoInstitucionalOrgao_idClassInstOrgao = "
                       "o.idClassificacaoInstitucionalOrgao "
                       "WHERE o.codigo || u.codigo = d.Codigo_ClassInstitucional)"),
                   {bim}, QStringLiteral("Número da Classificação Institucional: "),
                   QStringLiteral(" - Classificação Institucional Não Cadastrada"),
                   QStringLiteral("Cadastrar a Classificação Institucional :  = "));
    naoCadastrados(c,
                   QStringLiteral("SELECT d.Codigo_SubFuncao FROM tabDespesaMovimento d "
                                  "WHERE d.BimReferencia = ? AND NOT EXISTS (SELECT 1 FROM "
                                  "ClassificacaoFuncionalSubfuncao s "
                                  "WHERE s.codigo = d.Codigo_SubFuncao)"),
                   {bim}, QStringLiteral("Número da Sub Função: "),
                   QStringLiteral(" - Sub Função Não Cadastrada"),
                   QStringLiteral("Cadastrar a Sub Função  : Sub Função = "));
    naoCadastrados(c,
                   QStringLiteral("SELECT d.Codigo_Programa FROM tabDespesaMovimento d "
                                  "WHERE d.BimReferencia = ? AND d.Codigo_Programa IS NOT NULL "
                                  "AND d.Codigo_Programa NOT IN (SELECT codigo FROM "
                                  "ClassificacaoProgramaticaPrograma WHERE bimestre_referencia = ? "
                                  "AND codigo IS NOT NULL)"),
                   {bim, bim}, QStringLiteral("Programa : "),
                   QStringLiteral(" - Programa Não Cadastrado"),
                   QStringLiteral("Cadastrar o Programa  : "), QStringLiteral(" "));
    naoCadastrados(c,
                   QStringLiteral("SELECT d.Codigo_Atividade FROM tabDespesaMovimento d "
                                  "WHERE d.BimReferencia = ? AND d.Codigo_Atividade IS NOT NULL "
                                  "AND d.Codigo_Atividade NOT IN (SELECT codigo FROM "
                                  "ClassificacaoProgramaticaProjeto WHERE bimestre_referencia = ? "
                                  "AND codigo IS NOT NULL)"),
                   {bim, bim}, QStringLiteral("Projeto : "),
                   QStringLiteral(" - Projeto Não Cadastrado"),
                   QStringLiteral("Cadastrar o Projeto  : "), QStringLiteral(" "));
}
