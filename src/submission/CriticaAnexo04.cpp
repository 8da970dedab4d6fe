/*
 * Checks the pension annex in three passes that run one after the other: revenue values, movement
 * lines unknown to the catalogue, then expenditure values. Revenue and expenditure live in
 * separate tables, and an empty one ends its own pass without stopping the others. Both value
 * passes take their column names and message texts from a local table and leave the judgement of a
 * value to TestaValor. Findings gather in the problem list of the shared context, in the order of
 * the passes.
 */
#include "CriticasAnexos.h"
#include "CriticasMovimento.h"

#include "platform/Banco.h"
#include "shell/Estado.h"

namespace {

const QString Titulo = QStringLiteral("04 - Rec. e Desp. Previdenciárias");
// After a value present but unreadable the remedy has no full stop.
const QString VerificarSemPonto = QStringLiteral("Verificar informações do Anexo");

void receitas(ContextoCritica& c)
{
    const struct
    {
        const char* coluna;
        const char* nulo;
        // Used for a value that is present but unreadable; the line's number is appended, hence
        // the trailing "Campo ". The text for a null value names no line.
        const char* naoNumerico;
    } valores[] = {
        {"inicial", "Dotação Inicial não informada.", "Dotação Inicial não informado ou inválida. Campo "},
        {"Atualizada", "Dotação Atualizada não informada.",
         "Dotação Atualizada não informado ou inválida. Campo "},
        {"NoBimestre", "Receita no bimestre não informada.",
         "Receita no bimestre não informado ou inválida. Campo "},
        {"ateoBimestre", "Receita até o bimestre não informada.",
         "Receita até o bimestre não informado ou inválida. Campo "},
        {"ateoBimestreAnterior", "Receita até o bimestre anterior não informada.",
         "Receita até o bimestre anterior não informado ou inválida. Campo "},
    };
    Consulta r = c.banco.consulta(
        QStringLiteral("SELECT * FROM tabAnexo04Movimento WHERE BimReferencia = ?"),
        {c.estado.BimReferenciaAtual});
    // Leaves this pass alone: Critica04 still goes on to the catalogue check and the expenditure.
    if (r.eof()) {
        c.problemas.InsereProblema(Titulo, QStringLiteral("Movimento de Receita não informado."),
                                   SolucaoDigitarAnexo);
        return;
    }
    for (; !r.eof(); r.proximo()) {
        const QVariant campo = r.valor(QStringLiteral("campo"));
        // The lines the window keeps in text boxes have no value of the bimester.
        const bool semBimestre = !campo.isNull() && QList<qint64>{56, 57, 58, 59, 86}.contains(
                                                        campo.toLongLong());
        for (const auto& v : valores) {
            if (semBimestre && qstrcmp(v.coluna, "NoBimestre") == 0 &&
                r.nulo(QStringLiteral("NoBimestre")))
                continue;
            TestaValor(c, Titulo, r.valor(QString::fromLatin1(v.coluna)),
                       {QString::fromUtf8(v.nulo), QString::fromUtf8(v.naoNumerico) + campo.toString(),
                        SolucaoVerificarAnexo, VerificarSemPonto});
        }
    }
}

void despesas(ContextoCritica& c)
{
    const struct
    {
        const char* coluna;
        // Common beginning of both messages, ending in a space because the line's number follows
        // it.
        const char* texto;
    } valores[] = {
        {"DotacaoInicial", "Dotação Inicial para o campo "},
        {"DotacaoAtualizada", "Dotação Atualizada para o campo "},
        {"DespesasEmpenhadasAteoBimestreDoExercicio",
         "Despesas Empenhadas Ate o Bimestre Do Exercicio para o campo "},
        {"DespesasEmpenhadasAteoBimestreDoExercicioAnteior",
         "Despesas Empenhadas Ate o Bimestre Do Exercicio Anterior para o campo "},
        {"DespesasLiquidadasAteoBimestreDoExercicio",
         "Despesas Liquidadas Ate o Bimestre Do Exercicio para o campo "},
        {"DespesasLiquidadasAteoBimestreDoExercicioAnterior",
         "Despesas Liquidadas Ate o Bimestre Do Exercicio Anterior para o campo "},
    };
    Consulta r = c.banco.consulta(
        QStringLiteral("SELECT * FROM tabAnexo04DespesaMovimento WHERE BimReferencia = ?"),
        {c.estado.BimReferenciaAtual});
    if (r.eof()) {
        c.problemas.InsereProblema(Titulo, QStringLiteral("Movimento de Despesa não informado."),
                                   SolucaoDigitarAnexo);
        return;
    }
    for (; !r.eof(); r.proximo()) {
        // Here the line is identified by idCampo, not by campo as in the revenue table. With
        // idCampo 12 a null DotacaoInicial reads "Dotação Inicial para o campo 12 de despesa não
        // informada."
        const QString campo = r.texto(QStringLiteral("idCampo"));
        for (const auto& v : valores) {
            const QString texto = QString::fromUtf8(v.texto) + campo;
            TestaValor(c, Titulo, r.valor(QString::fromLatin1(v.coluna)),
                       {texto + QStringLiteral(" de despesa não informada."),
                        texto + QStringLiteral(" de despesa não numérico."), SolucaoVerificarAnexo,
                        VerificarSemPonto});
        }
    }
}

} // namespace

void Critica04(ContextoCritica& c)
{
    // None of the three calls looks at the outcome of the one before, so their order decides just
    // the order of the findings.
    receitas(c);
    // Lines 25 and 80 stand in the movement whether the catalogue lists them or not.
    CamposInvalidos(c, Titulo, QStringLiteral("tabAnexo04Movimento"),
                    QStringLiteral("tabAnexo04Campos"), Periodos::Aberto, {25, 80});
    despesas(c);
}
