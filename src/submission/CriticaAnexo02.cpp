#include "CriticasAnexos.h"

#include "ValoresCritica.h"

#include "annexes/descriptions/DescricaoAnexo01.h"
#include "platform/Banco.h"
#include "shell/Estado.h"
#include "store/Pesquisas.h"

void Critica02(ContextoCritica& c)
{
    const QString& bim = c.estado.BimReferenciaAtual;
    const QString anexo = QStringLiteral("02 - Despesas por Função/Subfunção");
    const QString solucao = QStringLiteral("Digitar informações de Despesa do Anexo 02");
    Consulta r = c.banco.consulta(
        ComTabelasAnexo01(QStringLiteral("SELECT * FROM {despfunc} WHERE BimReferencia = ?")), {bim});
    if (r.eof()) {
        c.problemas.InsereProblema(QStringLiteral("02 - Despesa por Função"),
                                   QStringLiteral("Movimento do Anexo não informado."),
                                   QStringLiteral("Digitar informações do Anexo."));
    } else {
        using Busca = QString (*)(const QString&);
        const struct
        {
            const char* coluna;
            const char* falta;
            Busca busca; // looked up when present
            const char* naoEncontrado;
        } codigos[] = {
            {"Codigo_TipoOrcamento", "Tipo Orçamento não informado.", nullptr, nullptr},
            {"Codigo_FontedeRecursos", "Fonte do Recurso não informada.", nullptr, nullptr},
            {"Codigo_ClassInstitucional", "Classificação Institucional não informada.", nullptr,
             nullptr},
            {"Codigo_tabDespFuncFuncao", "Função não informada.", &RetornaIdFuncao,
             "Funcao não encontrada."},
            {"Codigo_tabDespFuncSubFuncao", "SubFuncao não informada.", &RetornaIdSubfuncao,
             "SubFuncao não encontrada."},
            {"Codigo_Programa", "Código Programa de Classificação Programática não informada.",
             &RetornaIdPrograma, "Código Programa de Classificação Programática não encontrado."},
            {"Codigo_Atividade",
             "Código Projeto/Atividade de Classificação Programática não informada.",
             &RetornaIdProjetoSimples,
             "Código Projeto/Atividade de Classificação Programática não encontrado."},
        };
        const struct
        {
            const char* coluna;
            const char* nome;
        } valores[] = {
            {"ValorDotInicial", "Valor Dot Inicial"},
            {"ValorDotAtualizada", "Valor Dot Atualizada"},
            {"ValorEmpBimestre", "Valor Emp Bimestre"},
            {"ValorEmpExercicio", "Valor Emp Exercicio"},
            {"ValorLiqBimestre", "Valor Liquido Bimestre"},
            {"ValorLiqExercicio", "Valor Liquido Exercicio"},
            {"ValorPagoExercicio", "Valor Pago Exercicio"},
            {"ValorRPNP", "Valor RNP"},
        };
        for (; !r.eof(); r.proximo()) {
            for (const auto& k : codigos) {
                const QVariant v = r.valor(QString::fromLatin1(k.coluna));
                if (v.isNull())
                    c.problemas.InsereProblema(anexo, QString::fromUtf8(k.falta), solucao);
                else if (k.busca && k.busca(v.toString()).isEmpty())
                    c.problemas.InsereProblema(anexo, QString::fromUtf8(k.naoEncontrado), solucao);
            }
            for (const auto& k : valores) {
                const QVariant v = r.valor(QString::fromLatin1(k.coluna));
                if (v.isNull())
                    c.problemas.InsereProblema(
                        anexo, QString::fromUtf8(k.nome) + QStringLiteral(" não informado."),
                        solucao);
                else if (NaoMonetario(v))
                    c.problemas.InsereProblema(
                        anexo, QString::fromUtf8(k.nome) + QStringLiteral(" não monetário."),
                        solucao);
            }
        }
    }
    // Settled in the bimester: Annex 02 against the Annex 01 expenditure, exactly.
    const QVariant anexo02 = c.banco.escalar(
        ComTabelasAnexo01(QStringLiteral("SELECT SUM(ValorLiqBimestre) FROM {despfunc} "
                       "WHERE BimReferencia = ?")),
        {bim});
    const QVariant anexo01 = c.banco.escalar(
        ComTabelasAnexo01(QStringLiteral("SELECT SUM(ValorLiqBimestre) FROM {despesa} "
                       "WHERE BimReferencia = ?")),
        {bim});
    if (anexo02.isNull() || anexo01.isNull()) return;
    if (ValorCampo(anexo02) != ValorCampo(anexo01))
        c.problemas.InsereProblema(
            QStringLiteral("01 - Despesa / 02 - Desp. por Função"),
            QStringLiteral("Valor(es) do Anexo 2 não confere(m) com o(s) de Despesa."),
            QStringLiteral("Consolidar dados de Despesa com o Anexo II."));
}
