/*
 * Checks the stored rows of two annexes for the open period and files what it finds in the run's
 * problem list. Critica20 only looks for a row. Critica22 goes further and also writes: it turns
 * blank cells into zero, then tests the percentages and the line numbers, and last compares the
 * stored revenue with Annex 03. A period without rows gets a single problem and ends its check
 * there.
 */
#include "CriticasEnvio.h"
#include "annexes/frames/CriticasMovimento.h"

#include "annexes/annexes20and22/descricao/DescricoesAnexos20e22.h"
#include "annexes/frames/Formulas.h"
#include "annexes/statements/Anexo03.h"
#include "platform/Banco.h"
#include "platform/Valores.h"
#include "shell/Sessao.h"

// The numbers cross: Annex 20 keeps its balances in the table numbered 22, and
// Annex 22 its lines in the table numbered 20 (DescricoesAnexos20e22.h).

void Critica20(ContextoCritica& c)
{
    const TabelaAnexo& t = Descricao20::Saldos();
    if (c.banco
            .consulta(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                          .arg(Identificador(t.nome), Identificador(t.periodo)),
                      {c.sessao.chavePeriodo()})
            .eof())
        MovimentoAusente(c, Descricao20::Titulo());
}

// The order matters: the presence test comes before the update, so with no rows in the open period
// the blanks of other periods are left as they are too.
void Critica22(ContextoCritica& c)
{
    const TabelaAnexo& t = Descricao22::Tabela();
    const CatalogoAnexo& k = Descricao22::Catalogo();
    const QString& titulo = Descricao22::Titulo();
    const Bimestre& bim = c.sessao.periodo;
    const QString tabela = Identificador(t.nome);
    const QString campo = Identificador(t.campo());
    const QString valor = Identificador(t.coluna(Descricao22::ColunaValor));
    const QString percentual = Identificador(t.coluna(Descricao22::ColunaPercentual));
    const QString periodo = Identificador(t.periodo);

    // The left join keeps a row whose line number the catalogue lacks, so its percentage is still
    // tested; its message then has no description.
    const Consulta linhas = c.banco.consulta(
        QStringLiteral(
            "SELECT m.%1, m.%2, k.%3 FROM %4 m LEFT JOIN %5 k ON k.%6 = m.%1 WHERE m.%7 = ?")
            .arg(campo, percentual, Identificador(k.colunaDescricao), tabela,
                 Identificador(k.tabela), Identificador(k.colunaCampo), periodo),
        {bim.chave()});
    if (linhas.eof()) {
        MovimentoAusente(c, titulo);
        return;
    }
    // Blank values of every period are stored as zero before anything is read as a number.
    for (const QString& coluna : {valor, percentual})
        c.banco.executa(
            QStringLiteral("UPDATE %1 SET %2 = '0,00' WHERE %2 IS NULL OR trim(%2) = ''")
                .arg(tabela, coluna));
    // Line 6 holds the Senate's rate and line 13 an amount: neither is a share of the revenue.
    for (Consulta r = linhas; !r.eof(); r.proximo()) {
        const int linha = int(r.inteiro(0));
        // The rows come from a query issued before the update, so a blank can still turn up here
        // and is read as zero.
        const QString texto = r.texto(1).trimmed().isEmpty() ? QStringLiteral("0,00") : r.texto(1);
        // The comparison is strict, so the revenue line with its fixed 100 passes.
        if (linha != 6 && linha != 13 && ValorDigitado(texto) > Moeda::deInteiro(100))
            c.problemas.InsereProblema(titulo, QString(),
                                       QStringLiteral("Valor de Percentual Inválido. Campo: ") +
                                           r.texto(2),
                                       SolucaoVerificarAnexo);
    }
    CamposInvalidos(c, titulo, t, k);

    // Entry 3 stands for Annex 03; when it is not enabled there is nothing to compare the revenue
    // with, and this is the last test.
    if (c.sessao.anexosHabilitados[3] != 1) return;
    const Consulta rcl =
        c.banco.consulta(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = 1 LIMIT 1")
                             .arg(valor, tabela, periodo, campo),
                         {bim.chave()});
    if (rcl.eof()) return;
    const Moeda gravada = EmCentavos(ValorDigitado(rcl.texto(0)));
    // A missing Annex 03 figure counts as zero: a stored 0,00 then agrees, while a stored 1.000,00
    // is reported against 0,00. Both sides are brought to cents first, so finer digits make no
    // difference.
    const Moeda anexo03 = EmCentavos(Anexo03::Rcl(c.banco, bim).value_or(Moeda()));
    if (gravada != anexo03)
        c.problemas.InsereProblema(
            Descricao22::TituloRcl(), QString(),
            QStringLiteral("Valor da RCL gravada (%1) não confere com o Anexo 3 (%2). ")
                .arg(FormataValor(gravada), FormataValor(anexo03)),
            QStringLiteral("Atualizar valor da RCL no Anexo 22."));
}
