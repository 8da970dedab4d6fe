#include "CriticasAnexos.h"
#include "CriticasMovimento.h"

#include "platform/Banco.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"

namespace {

const QString TituloSaude = QStringLiteral("12 - Demonstrativo das Despesas com Saúde");

struct ColunaControle
{
    const char* coluna;
    // Ends in a space because the row's description is appended: "Saldo Final para o campo "
    // followed by the description.
    const char* rotulo;
};

// Describes one control table for controle. The pointers own nothing, so they must refer to text
// that outlives the check, as string literals do.
struct TabelaControle
{
    const char* tabela;
    // Title and text of the finding made when the period has no rows. They are kept apart from the
    // titles below because some tables use a different heading for this case.
    const char* tituloSemLinhas;
    const char* problemaSemLinhas;
    const char* tituloDescricao; // of the description and line-number rows
    const char* tituloValores;
    QVector<ColunaControle> colunas;
};

// Line 8 is no line of the control statements: the window of an older version
// left it behind.
void apagaLinha8(const Banco& b, const char* tabela)
{
    Transacao t(b);
    b.executa(QStringLiteral("DELETE FROM %1 WHERE Campo = 8")
                  .arg(Identificador(QString::fromLatin1(tabela))));
    t.confirma();
}

void controle(ContextoCritica& c, const TabelaControle& k)
{
    const QString tabela = Identificador(QString::fromLatin1(k.tabela));
    Consulta r = c.banco.consulta(QStringLiteral("SELECT * FROM %1 WHERE BimReferencia = ?").arg(tabela),
                                  {c.estado.BimReferenciaAtual});
    // Ends the check of this table alone; Critica12 moves on to the next one.
    if (r.eof()) {
        c.problemas.InsereProblema(QString::fromUtf8(k.tituloSemLinhas),
                                   QString::fromUtf8(k.problemaSemLinhas), SolucaoDigitarAnexo);
        return;
    }
    const QString tituloDescricao = QString::fromUtf8(k.tituloDescricao);
    const QString tituloValores = QString::fromUtf8(k.tituloValores);
    bool linha8Apagada = false;
    // The rows were read before any deletion: a line-8 row just deleted is
    // still reported from what was read.
    for (; !r.eof(); r.proximo()) {
        // Trimmed just for the blank test; the amount messages below use it as stored.
        const QString descricao = r.texto(QStringLiteral("Descricao"));
        if (descricao.trimmed().isEmpty()) {
            if (!linha8Apagada) apagaLinha8(c.banco, k.tabela);
            linha8Apagada = true;
            c.problemas.InsereProblema(tituloDescricao, QStringLiteral("Descrição não informado."),
                                       SolucaoDigitarAnexo);
        }
        // Independent of the description test, so a row lacking both gives two findings, and its
        // amounts are tested all the same.
        if (r.nulo(QStringLiteral("Campo")))
            c.problemas.InsereProblema(tituloDescricao, QStringLiteral("Campo não informado."),
                                       SolucaoDigitarAnexo);
        for (const ColunaControle& col : k.colunas) {
            const QString texto = QString::fromUtf8(col.rotulo) + descricao;
            TestaValor(c, tituloValores, r.valor(QString::fromLatin1(col.coluna)),
                       {texto + QStringLiteral(" não informado."),
                        texto + QStringLiteral(" não numérico."), SolucaoDigitarAnexo,
                        SolucaoDigitarAnexo});
        }
    }
}

} // namespace

void Critica12(ContextoCritica& c)
{
    // Shared by the first two control tables, which have the same three amount columns; the third
    // lists its own five.
    const QVector<ColunaControle> saldos = {{"SaldoInicial", "Saldo Inicial para o campo "},
                                            {"DespesaCusteada", "Despesa Custeada para o campo "},
                                            {"SaldoFinal", "Saldo Final para o campo "}};
    const TabelaControle tabelas[] = {
        {"tabAnexo12ControlePercentualMinimo", "12 - Demonstrativo das Despesas com Saúde",
         "Movimento do Anexo não informado.", "12 - Controle de Percentual Mínimo",
         "12 - Controle de Percentual Mínimo", saldos},
        {"tabAnexo12ControleRPNIDisponibilidadeCaixa", "12 - Disponibilidade Caixa",
         "Movimento Disponibidade Caixa não informado.", "12 - Disponibilidade Caixa",
         "12 - Disponibilidade Caixa", saldos},
        {"tabAnexo12RNPInscritosDisponibilidadeCaixa",
         "12 - R. P. Não Proces. Inscritos com Disponibilidade de Caixa",
         "Movimento Inscritos com Disponibidade Caixa não informado.",
         "12 -  R. P. Não Proces. Inscritos com Disponibilidade de Caixa",
         "12 - R. P. Não Proces. Inscritos com Disponibilidade de Caixa",
         {{"Inscritos", "Inscritos para o campo "},
          {"CanceladosPrescritos", "Cancelados / Prescritos para o campo "},
          {"Pagos", "Valores Pagos para o campo "},
          {"APagar", "Valores A Pagar para o campo "},
          {"ParcelaConsideradanoLimite", "Valores Parcela Consideradando o Limite  para o campo "}}},
    };
    apagaLinha8(c.banco, tabelas[0].tabela);
    for (const TabelaControle& k : tabelas)
        controle(c, k);

    const QString& bim = c.estado.BimReferenciaAtual;
    // Does not return on an absent movement, so the query further down then reports the catalogue
    // lines too: with 40 lines and no rows, 41 findings.
    if (c.banco
            .escalar(QStringLiteral(
                         "SELECT 1 FROM tabAnexo12Movimento WHERE BimReferencia = ? LIMIT 1"),
                     {bim})
            .isNull())
        MovimentoAusente(c, TituloSaude);

    // Municipal bodies are held against their own list of lines, any other sphere against the
    // general one. Both names are fixed in the code, so they enter the SQL directly.
    const QString catalogo = RetornaEsfera() == QLatin1String("M")
                                 ? QStringLiteral("tabAnexo12CamposMun")
                                 : QStringLiteral("tabAnexo12Campos");
    // A row counts if it exists for the line in this period, whatever its amounts hold. A line
    // with rows in earlier periods alone is therefore reported.
    for (Consulta r = c.banco.consulta(
             QStringLiteral("SELECT k.campo, k.descricao FROM %1 k WHERE NOT EXISTS (SELECT 1 "
                            "FROM tabAnexo12Movimento m WHERE m.Campo = k.campo AND "
                            "m.BimReferencia = ?)")
                 .arg(catalogo),
             {bim});
         !r.eof(); r.proximo())
        c.problemas.InsereProblema(QStringLiteral("XII - Despesa com Saúde"),
                                   QStringLiteral("Campo: ") + r.texto(1) +
                                       QStringLiteral(", Campo :") + r.texto(0),
                                   QStringLiteral(" - campo não foi informado no movimento."),
                                   QStringLiteral("Verificar os campos do formulário."));
}
