// Annexes 03 to 06 of the generic import: current net revenue, the own pension
// scheme, nominal and primary results, written by line number of the period.
#include "ImportaGenericoComum.h"

#include "platform/Valores.h"
#include "shell/Estado.h"

namespace {

// Mark shared by two steps of annex 03: grava sets it on a line whose amount is not a number,
// aoConcluir looks for it after the last line.
const QString NaoNumerico = QStringLiteral("naoNumerico");

// Gives the named columns an amount of zero, for the parts of a row that the record at hand does
// not carry.
Colunas Zeros(const QStringList& colunas)
{
    Colunas c;
    for (const QString& n : colunas)
        c.append({n, QVariant::fromValue(Moeda())});
    return c;
}

} // namespace

// Each line passes through critica, which refuses an unknown code, and grava, which writes the
// amount under code and month. An amount that is not numeric does not stop the reading: it leaves
// a mark, and aoConcluir ends the run by throwing.
ImportadorAnexo ImportadorGenerico03()
{
    ImportadorAnexo i = BaseGenerica(3, {QStringLiteral("tabAnexo03Movimento")});
    i.layout = [](QChar) {
        return Layout{Bruto(QStringLiteral("Campo"), 3, 4), Bruto(QStringLiteral("AnoMes"), 7, 6),
                      Bruto(QStringLiteral("Valor"), 26, 14)};
    };
    i.critica = [](const CamposLinha& c, QChar, int numeroLinha, LogImportacao& log) {
        // The catalogue's codes have one to four digits and the files place them
        // left or right in their four columns: the code is compared without the
        // blanks, as it is stored.
        const QString campo = c.value(QStringLiteral("Campo")).trimmed();
        // The empty test comes first and spares the query. The query selects a constant, so a
        // valid result means only that the code exists in the catalogue.
        if (!campo.isEmpty() &&
            Estado()
                .BancoOrgao
                .escalar(QStringLiteral("SELECT 1 FROM tabAnexo03Campos WHERE Campo = ? LIMIT 1"),
                         {campo})
                .isValid())
            return 0;
        log.grava(QStringLiteral("Receita Corrente Líquida - RCL (Anexo 3) - Num. Linha : ") +
                      QString::number(numeroLinha),
                  QStringLiteral("Campo não informado ou inválido."));
        return -1;
    };
    i.grava = [](const CamposLinha& c, QChar, ContextoLinha& ctx) {
        const QString valor = c.value(QStringLiteral("Valor"));
        if (!TextoNumerico(valor)) {
            // Told once the whole file was read; the run is then taken back.
            ctx.marcas.insert(NaoNumerico, true);
            return;
        }
        GravaPorChave(QStringLiteral("tabAnexo03Movimento"),
                      {{QStringLiteral("Campo"), c.value(QStringLiteral("Campo")).trimmed()},
                       // "PA" and "TOT" keys are shorter than the six columns.
                       {QStringLiteral("AnoMes"), c.value(QStringLiteral("AnoMes")).trimmed()}},
                      {{QStringLiteral("Valor"), QVariant::fromValue(ValorRegra(valor))}});
    };
    i.aoConcluir = [](ContextoLinha& ctx) {
        if (ctx.marcas.contains(NaoNumerico))
            throw ImportacaoInterrompida(QStringLiteral(
                "O Arquivo selecionado contém dados não numéricos nos campos de Valor."));
    };
    i.esqueceArquivoAoInterromper = true;
    return i;
}

namespace {

// The order counts: it is the order of the amounts from column 12 on, and annex 04 takes parts of
// the list by position. The same strings serve as field names and as table columns.
const QStringList Previsao = {QStringLiteral("inicial"), QStringLiteral("Atualizada"),
                              QStringLiteral("ateoBimestre"),
                              QStringLiteral("ateoBimestreAnterior")};
// Used for the layout and for the write alike, so each name has to be spelled as the table's
// column.
const QStringList Dotacao = {
    QStringLiteral("DotacaoInicial"),
    QStringLiteral("DotacaoAtualizada"),
    QStringLiteral("DespesasEmpenhadasAteoBimestreDoExercicio"),
    QStringLiteral("DespesasEmpenhadasAteoBimestreDoExercicioAnteior"),
    QStringLiteral("DespesasLiquidadasAteoBimestreDoExercicio"),
    QStringLiteral("DespesasLiquidadasAteoBimestreDoExercicioAnterior"),
    QStringLiteral("InscritasEmRestosAPagarNaoProcessadosEmExercicio"),
    QStringLiteral("InscritasEmRestosAPagarNaoProcessadosEmExercicioAnterior")};
const QString Receitas04 = QStringLiteral("tabAnexo04Movimento");
const QString Despesas04 = QStringLiteral("tabAnexo04DespesaMovimento");

} // namespace

// Two tables share one numbering of lines. Record types 1, 2, 5, 6 and 7 write to the revenue
// table, 3 and 4 to the expense table. Types 5 to 7 carry fewer amounts, and grava sets the
// columns they lack to zero.
ImportadorAnexo ImportadorGenerico04()
{
    ImportadorAnexo i = BaseGenerica(4, {Receitas04, Despesas04});
    i.outrosMovimentos = {{Despesas04, QStringLiteral("BimReferencia")}};
    i.layout = [](QChar tipo) {
        const Layout campo{Bruto(QStringLiteral("Campo"), 3, 2)};
        switch (tipo.unicode()) {
        case u'1':
        case u'2':
            return campo + Valores(12, Previsao);
        case u'7':
            // Only two amounts, starting at the same column 12 where types 1 and 2 have inicial.
            return campo + Valores(12, {QStringLiteral("ateoBimestre"),
                                        QStringLiteral("ateoBimestreAnterior")});
        case u'5':
        case u'6':
            // One amount under a neutral name; grava decides its column, inicial for type 5 and
            // ateoBimestreAnterior for type 6.
            return campo + Valores(12, {QStringLiteral("Valor")});
        case u'3':
        case u'4':
            return campo + Valores(12, Dotacao);
        default:
            return Layout();
        }
    };
    i.critica = Aceita;
    i.grava = [](const CamposLinha& c, QChar tipo, ContextoLinha&) {
        // The key column is named campo in one table and idCampo in the other, while the number
        // comes from the same field.
        const auto chave = [&c](const QString& coluna) {
            return Colunas{{coluna, NumeroRegra(c.value(QStringLiteral("Campo")))}};
        };
        const auto um = [&c](const QString& coluna) {
            return ColunaValor{coluna,
                               QVariant::fromValue(ValorRegra(c.value(QStringLiteral("Valor"))))};
        };
        switch (tipo.unicode()) {
        case u'1':
        case u'2':
            GravaPorChave(Receitas04, chave(QStringLiteral("campo")), ValoresRegra(c, Previsao));
            break;
        case u'3':
        case u'4':
            GravaPorChave(Despesas04, chave(QStringLiteral("idCampo")), ValoresRegra(c, Dotacao));
            break;
        case u'5':
            // mid(1) drops inicial, which the line supplies, and leaves the other three columns
            // for zero.
            GravaPorChave(Receitas04, chave(QStringLiteral("campo")),
                          Colunas{um(QStringLiteral("inicial"))} + Zeros(Previsao.mid(1)));
            break;
        case u'6':
            // mid(0, 3) is the first three columns; the line's amount goes to the fourth, so each
            // column is given once.
            GravaPorChave(Receitas04, chave(QStringLiteral("campo")),
                          Zeros(Previsao.mid(0, 3)) +
                              Colunas{um(QStringLiteral("ateoBimestreAnterior"))});
            break;
        case u'7':
            GravaPorChave(Receitas04, chave(QStringLiteral("campo")),
                          Zeros(Previsao.mid(0, 2)) +
                              ValoresRegra(c, {QStringLiteral("ateoBimestre"),
                                               QStringLiteral("ateoBimestreAnterior")}));
            break;
        default:
            break; // another record type is passed over
        }
    };
    // Every line of the statement has its row once the file is in.
    i.aoConcluir = [](ContextoLinha&) {
        // Numbers 28 to 46 and 82 to 86 belong to expenses, 24 in all, and the other 62 to
        // revenue: 46 goes by idCampo with the Dotacao columns, 47 by campo with the Previsao
        // columns.
        for (int n = 1; n <= 86; ++n) {
            const bool despesa = (n >= 28 && n <= 46) || n >= 82;
            // Runs after the lines, for the numbers the file did not bring. The last argument is
            // false here, while the writes in grava leave it at its default.
            GravaPorChave(despesa ? Despesas04 : Receitas04,
                          {{despesa ? QStringLiteral("idCampo") : QStringLiteral("campo"), n}},
                          Zeros(despesa ? Dotacao : Previsao), false);
        }
    };
    return i;
}

ImportadorAnexo ImportadorGenerico05()
{
    // Static, so the lambdas below can use the list without capturing it and it still exists when
    // they run, after this function has returned.
    static const QStringList valores = {QStringLiteral("Em31DezAnoAnterior"),
                                        QStringLiteral("BimAnterior"), QStringLiteral("BimAtual")};
    ImportadorAnexo i = BaseGenerica(5, {QStringLiteral("tabAnexo05Movimento")});
    // The statement has 22 lines, numbered in order in columns 3-4.
    i.verificaLinhaArquivo = [](QByteArrayView linha, int contagem) {
        // toInt gives 0 for blanks or letters, which differs from a count of 1 or more; columns
        // holding " 7" match a count of 7. An empty string means the line is accepted.
        return CortaColunas(linha, 3, 2).trimmed().toInt() == contagem
                   ? QString()
                   : QStringLiteral("O Arquivo selecionado contém dados inválidos para o Anexo 05. "
                                    "Verifique a ordem numérica das colunas 3 e 4.");
    };
    i.verificaContagem = [](int contagem) {
        // With 22 lines numbered from 1, 23 is the number a further line would have, so the count
        // stands one past the last line.
        return contagem == 23
                   ? QString()
                   : QStringLiteral("O Arquivo selecionado não contém todos os dados do Anexo 05.");
    };
    i.layout = [](QChar) {
        // Linha serves only the search for a tab in critica; the write does not use it.
        return Layout{Bruto(QStringLiteral("Campo"), 3, 2), Bruto(QStringLiteral("Linha"), 1, 0)} +
               Valores(12, valores);
    };
    i.critica = [](const CamposLinha& c, QChar, int numeroLinha, LogImportacao& log) {
        if (!c.value(QStringLiteral("Linha")).contains(u'\t')) return 0;
        // The log gets the message without its first character, and the message number itself is
        // the result.
        log.grava(QStringLiteral("Dem. do Resultado Nominal - Num. Linha : ") +
                      QString::number(numeroLinha),
                  TextoMensagem(930).mid(1));
        return 930;
    };
    i.grava = [](const CamposLinha& c, QChar, ContextoLinha&) {
        GravaPorChave(QStringLiteral("tabAnexo05Movimento"),
                      {{QStringLiteral("Campo"), NumeroRegra(c.value(QStringLiteral("Campo")))}},
                      ValoresRegra(c, valores));
    };
    return i;
}

ImportadorAnexo ImportadorGenerico06()
{
    static const QStringList receita = {QStringLiteral("ReceitaAteBimExercicio"),
                                        QStringLiteral("ReceitaAteBimExercicioAnt")};
    static const QStringList despesa = {
        QStringLiteral("DEAteBimExercicio"), QStringLiteral("DEAteBimExercicioAnt"),
        QStringLiteral("DLAteBimExercicio"), QStringLiteral("DLAteBimExercicioAnt"),
        QStringLiteral("IRPExercicio"),      QStringLiteral("IRPExercicioAnt")};
    static const QString dotacao = QStringLiteral("ReceitaDotacaoAtualizada");
    ImportadorAnexo i = BaseGenerica(6, {QStringLiteral("tabAnexo06Movimento")});
    i.layout = [](QChar) {
        return Layout{Bruto(QStringLiteral("Campo"), 3, 2)} +
               Valores(5, QStringList{dotacao} + receita) + Valores(54, despesa);
    };
    i.critica = Aceita;
    i.grava = [](const CamposLinha& c, QChar tipo, ContextoLinha&) {
        // This table keeps its amounts as text in the screen form, "0,00" for none.
        const auto texto = [&c](const QStringList& nomes, bool daLinha) {
            Colunas r;
            for (const QString& n : nomes)
                r.append({n, FormataValor(daLinha ? ValorRegra(c.value(n)) : Moeda(), false)});
            return r;
        };
        // Types 1 and 2 yield the same nine columns: the appropriation from the line, then one
        // group from the line and the other as zero. Type 1 reads the two revenue amounts and
        // zeroes the six of expense, type 2 the reverse.
        Colunas valores;
        if (tipo == u'1')
            valores = texto({dotacao}, true) + texto(receita, true) + texto(despesa, false);
        else if (tipo == u'2')
            valores = texto({dotacao}, true) + texto(receita, false) + texto(despesa, true);
        GravaPorChave(QStringLiteral("tabAnexo06Movimento"),
                      {{QStringLiteral("Campo"), NumeroRegra(c.value(QStringLiteral("Campo")))}},
                      valores);
    };
    return i;
}
