// Annexes 07 to 11 of the generic import: unpaid commitments by power and body,
// credit operations against capital spending, the actuarial projection, the sale
// of assets and education spending.
#include "ImportaGenericoComum.h"

#include "shell/DadosOrgao.h"
#include "shell/Estado.h"

namespace {

// Annex 07: the twelve amounts and the text logged when one is blank (the doubled
// blanks belong to the texts).
struct Valor07
{
    // Names the field in the layout, the one tested for blank and the column of the table, so one
    // spelling serves the three uses.
    QString coluna;
    QString semValor;
};
// The order is that of the file: Colunas07 keeps it and the layout places the amounts from column
// 69 by it, so moving an entry changes which column an amount reaches.
const QVector<Valor07> Valores07 = {
    {QStringLiteral("RPPInscritosExercAnt"),
     QStringLiteral("Restos a Pagar Processados Inscritos Exercício Anterior  não informado")},
    {QStringLiteral("RPPInscritosExercRef"),
     QStringLiteral("Restos a Pagar Processados Inscritos Exercício Referencia  não informado")},
    {QStringLiteral("RPPCancelados"),
     QStringLiteral("Restos a Pagar Processados Cancelados  não informado")},
    {QStringLiteral("RPPPagos"), QStringLiteral("Restos a Pagar Processados Pagos não informado")},
    {QStringLiteral("RPPAPagar"),
     QStringLiteral("Restos a Pagar Processados a Pagar SaldoA não informado")},
    {QStringLiteral("RPNPInscritosExercAnt"),
     QStringLiteral("Restos a Pagar  Não Processados Inscritos Exercício Anterior não informado")},
    {QStringLiteral("RPNPInscritos"),
     QStringLiteral(
         "Restos a Pagar Não Processados Inscritos Exercício Referencia  não informado")},
    {QStringLiteral("RPNPLiquidados"),
     QStringLiteral("Restos a Pagar Não Processados Inscritos Liquidados não informado")},
    {QStringLiteral("RPNPCancelados"),
     QStringLiteral("Restos a Pagar  Não  Processados Cancelados não informado")},
    {QStringLiteral("RPNPPagos"),
     QStringLiteral("Restos a Pagar  Não Processados Pagos não informado")},
    {QStringLiteral("RPNPAPagar"),
     QStringLiteral("Restos a Pagar Processados a Pagar SaldoB não informado")},
    {QStringLiteral("SaldoTotalRestosPagar"),
     QStringLiteral("Restos a Pagar  Não  Processados a Pagar não informado")},
};

QStringList Colunas07()
{
    QStringList r;
    for (const Valor07& v : Valores07)
        r << v.coluna;
    return r;
}

} // namespace

// critica collects the failures of a line instead of stopping at the first: each goes to the log
// under the same label, and one is enough for the result to be -1. grava then writes by power and
// sequence.
ImportadorAnexo ImportadorGenerico07()
{
    ImportadorAnexo i = BaseGenerica(7, {QStringLiteral("tabAnexo07Movimento")});
    i.layout = [](QChar) {
        return Layout{Bruto(QStringLiteral("Codigo_Poder"), 3, 1),
                      Bruto(QStringLiteral("Seq"), 5, 14), Bruto(QStringLiteral("Orgao"), 19, 50)} +
               Valores(69, Colunas07());
    };
    i.critica = [](const CamposLinha& c, QChar, int numeroLinha, LogImportacao& log) {
        const QString rotulo =
            QStringLiteral("Dem. dos Restos a Pagar por Poder e Órgão - Num. Linha : ") +
            QString::number(numeroLinha);
        int falhas = 0;
        const auto falha = [&](const QString& texto) {
            log.grava(rotulo, texto);
            ++falhas;
        };
        const QString poder = c.value(QStringLiteral("Codigo_Poder"));
        bool numero = false;
        const int codigo = poder.trimmed().toInt(&numero);
        // toInt clears numero for blanks or letters, and the query is then not run; a number must
        // also exist among the registered powers.
        if (!numero ||
            !Estado()
                 .BancoOrgao
                 .escalar(QStringLiteral("SELECT 1 FROM tabAnexo07Poderes WHERE Codigo = ?"),
                          {codigo})
                 .isValid())
            falha(TextoMensagem(805));
        // A blank power has already failed above, so it leaves two entries in the log, message 805
        // and this one.
        if (poder.trimmed().isEmpty())
            falha(QStringLiteral("Numero relativo ao poder não informado"));
        if (EmBranco(c, QStringLiteral("Orgao")))
            falha(QStringLiteral("Nome do Órgão não informado"));
        // Each blank amount has its own entry: a wholly blank line logs 15, two for the power, one
        // for the body and twelve here.
        for (const Valor07& v : Valores07)
            if (EmBranco(c, v.coluna)) falha(v.semValor);
        return falhas > 0 ? -1 : 0;
    };
    i.grava = [](const CamposLinha& c, QChar, ContextoLinha&) {
        const qint64 poder = NumeroRegra(c.value(QStringLiteral("Codigo_Poder")));
        const qint64 seq = NumeroRegra(c.value(QStringLiteral("Seq")));
        // Power and sequence together form the key, so one power can have several rows.
        GravaPorChave(QStringLiteral("tabAnexo07Movimento"),
                      {{QStringLiteral("Codigo_Poder"), poder}, {QStringLiteral("Seq"), seq}},
                      Colunas{{QStringLiteral("Orgao"), c.value(QStringLiteral("Orgao"))}} +
                          ValoresRegra(c, Colunas07()));
    };
    return i;
}

ImportadorAnexo ImportadorGenerico08()
{
    // Static, because the lambdas use it after this function has returned and capture nothing.
    static const QStringList valores = {
        QStringLiteral("Dotacao"), QStringLiteral("DespesasEmpenhadas"),
        QStringLiteral("DespesasLiquidadas"), QStringLiteral("RPNP"), QStringLiteral("Saldo")};
    ImportadorAnexo i = BaseGenerica(8, {QStringLiteral("tabAnexo08Movimento")});
    i.layout = [](QChar) {
        return Layout{Bruto(QStringLiteral("Campo"), 3, 2)} + Valores(12, valores);
    };
    i.critica = [](const CamposLinha& c, QChar, int numeroLinha, LogImportacao& log) {
        bool numero = false;
        // The conversion runs first and sets numero. Text that is no number gives 0, so only a
        // line numbered 1 goes on to the comparison.
        if (c.value(QStringLiteral("Campo")).trimmed().toInt(&numero) != 1 || !numero) return 0;
        // Line 1: the revenue realised may not pass the appropriation.
        if (ValorImportado(c.value(QStringLiteral("RPNP"))) <=
            ValorImportado(c.value(QStringLiteral("Dotacao"))))
            return 0;
        // Equal amounts pass: with an appropriation of 1000,00, an RPNP of 1000,00 is accepted,
        // while 1000,01 is logged and gives 977.
        log.grava(
            QStringLiteral("Dem. das Rec. de Oper. de Crédito e Desp. de Capital - Num. Linha : ") +
                QString::number(numeroLinha),
            TextoMensagem(977));
        return 977;
    };
    i.grava = [](const CamposLinha& c, QChar, ContextoLinha&) {
        // No key is passed, unlike the write of annex 07, so a repeated line number is not matched
        // here with an earlier row.
        InsereDoPeriodo(
            QStringLiteral("tabAnexo08Movimento"),
            Colunas{{QStringLiteral("Campo"), NumeroRegra(c.value(QStringLiteral("Campo")))}} +
                ValoresRegra(c, valores));
    };
    return i;
}

ImportadorAnexo ImportadorGenerico09()
{
    static const QStringList valores = {QStringLiteral("RecValor"), QStringLiteral("DespValor"),
                                        QStringLiteral("ResultadoValor")};
    ImportadorAnexo i = BaseGenerica(9, {QStringLiteral("tabAnexo09Movimento")});
    i.layout = [](QChar) {
        // The balance is the fourth amount in the file but stays out of valores, because grava
        // converts it by another rule than the first three.
        return Layout{Bruto(QStringLiteral("Seq"), 3, 2),
                      Bruto(QStringLiteral("Exercicio"), 5, 4)} +
               Valores(12, valores + QStringList{QStringLiteral("SaldoFinanceiroExercicio")});
    };
    i.critica = Aceita;
    i.grava = [](const CamposLinha& c, QChar, ContextoLinha&) {
        // The balance is read as far as it is a number; blank is zero.
        const QString saldo = c.value(QStringLiteral("SaldoFinanceiroExercicio"));
        InsereDoPeriodo(
            QStringLiteral("tabAnexo09Movimento"),
            Colunas{{QStringLiteral("Seq"), NumeroRegra(c.value(QStringLiteral("Seq")))},
                    {QStringLiteral("Exercicio"), c.value(QStringLiteral("Exercicio"))}} +
                ValoresRegra(c, valores) +
                Colunas{{QStringLiteral("SaldoFinanceiroExercicio"),
                         QVariant::fromValue(saldo.trimmed().isEmpty() ? Moeda()
                                                                       : ValorImportado(saldo))}});
    };
    return i;
}

namespace {

// Annexes 10 and 11: one row of the period per line number, its amounts from the line.
// The percentages are read as amounts and kept as the annex windows keep them,
// as the number of percent.
ImportadorAnexo PorLinha(int anexo, const QString& tabela, int inicioCampo, int tamanhoCampo,
                         const QStringList& valores, const QStringList& percentuais = {})
{
    ImportadorAnexo i = BaseGenerica(anexo, {tabela});
    // Captured by copy: several parameters are references to strings and lists the caller makes
    // just for the call, gone by the time the importer runs these lambdas.
    i.layout = [=](QChar) {
        return Layout{Bruto(QStringLiteral("Campo"), inicioCampo, tamanhoCampo)} +
               Valores(12, valores);
    };
    i.critica = Aceita;
    i.grava = [=](const CamposLinha& c, QChar, ContextoLinha&) {
        Colunas colunas = ValoresRegra(c, valores);
        // An amount holds its value multiplied by Escala, and dividing the raw number gives it
        // back, so 25,50 percent becomes 25.5. The casts to double keep the fraction. Annex 10
        // passes no percentages, so its amounts stay as ValoresRegra gives them.
        for (ColunaValor& v : colunas)
            if (percentuais.contains(v.coluna))
                v.valor = double(v.valor.value<Moeda>().bruto()) / double(Moeda::Escala);
        GravaPorChave(tabela,
                      {{QStringLiteral("Campo"), NumeroRegra(c.value(QStringLiteral("Campo")))}},
                      colunas);
    };
    return i;
}

} // namespace

ImportadorAnexo ImportadorGenerico10()
{
    // The line number stands in columns 2 and 3 here, one column earlier than annex 11 starts its
    // own.
    return PorLinha(10, QStringLiteral("tabAnexo10Movimento"), 2, 2,
                    {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                     QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F"),
                     QStringLiteral("G")});
}

ImportadorAnexo ImportadorGenerico11()
{
    // The line number takes columns 3 to 5. The names in the second list must also appear in the
    // first, spelled alike, for the loop in PorLinha to find and convert them.
    ImportadorAnexo i =
        PorLinha(11, QStringLiteral("tabAnexo11Movimento"), 3, 3,
                 {QStringLiteral("Inicial"), QStringLiteral("Atualizada"),
                  QStringLiteral("ateoBimestre"), QStringLiteral("RPNP"),
                  QStringLiteral("Percentual"), QStringLiteral("DespesasLiquidadasAteoBimestre"),
                  QStringLiteral("DespesasLiquidadasPercentual"), QStringLiteral("Cancelado")},
                 {QStringLiteral("Percentual"), QStringLiteral("DespesasLiquidadasPercentual")});
    // Chosen when the hook runs, not when the importer is built. Only the value "E" gives the
    // first window; any other gives the second.
    i.janelaAposSucesso = [] {
        return RetornaEsfera() == u"E" ? QStringLiteral("frmAnexo11_Gov")
                                       : QStringLiteral("frmAnexo11_mun");
    };
    return i;
}
