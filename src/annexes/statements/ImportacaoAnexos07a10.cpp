// Annexes 07 to 10 of the generic import: unpaid commitments by power and body,
// credit operations against capital spending, the actuarial projection and the
// sale of assets.
#include "Importacoes.h"

#include "annexes/statements/Anexo07.h"
#include "annexes/statements/descricao/DescricoesDemonstrativos.h"
#include "platform/Banco.h"

#include "platform/Percentual.h"
#include "shell/DadosOrgao.h"

#include <memory>
#include <optional>

namespace {

const TabelaAnexo& Tabela07 = Descricao07::Tabela();
QStringList Colunas07()
{
    return Tabela07.nomes(1);
}

// Annex 07: the twelve amounts (the description's columns after the body's
// name) and the text logged when one is blank (the doubled blanks belong to the texts).
struct Valor07
{
    QString coluna;
    QString semValor;
};
const QVector<Valor07> Valores07 = [] {
    const QStringList textos = {
        QStringLiteral("Restos a Pagar Processados Inscritos Exercício Anterior  não informado"),
        QStringLiteral("Restos a Pagar Processados Inscritos Exercício Referencia  não informado"),
        QStringLiteral("Restos a Pagar Processados Cancelados  não informado"),
        QStringLiteral("Restos a Pagar Processados Pagos não informado"),
        QStringLiteral("Restos a Pagar Processados a Pagar SaldoA não informado"),
        QStringLiteral(
            "Restos a Pagar  Não Processados Inscritos Exercício Anterior não informado"),
        QStringLiteral(
            "Restos a Pagar Não Processados Inscritos Exercício Referencia  não informado"),
        QStringLiteral("Restos a Pagar Não Processados Inscritos Liquidados não informado"),
        QStringLiteral("Restos a Pagar  Não  Processados Cancelados não informado"),
        QStringLiteral("Restos a Pagar  Não Processados Pagos não informado"),
        QStringLiteral("Restos a Pagar Processados a Pagar SaldoB não informado"),
        QStringLiteral("Restos a Pagar  Não  Processados a Pagar não informado")};
    QVector<Valor07> r;
    const QStringList colunas = Colunas07();
    for (int i = 0; i < textos.size(); ++i)
        r.append({colunas.at(i), textos.at(i)});
    return r;
}();

} // namespace

ImportadorAnexo ImportadorGenerico07(const Sessao&)
{
    ImportadorAnexo i = BaseGenerica(7, {Tabela07.nome});
    i.layout = [](QChar) {
        return Layout{Bruto(Tabela07.chaves.at(0), 3, 1), Bruto(Tabela07.chaves.at(1), 5, 14),
                      Bruto(Tabela07.coluna(0), 19, 50)} +
               Valores(69, Colunas07());
    };
    i.criticaNaSessao = [](const Sessao& s, const CamposLinha& c, QChar, int numeroLinha,
                           LogImportacao& log) {
        const QString rotulo =
            QStringLiteral("Dem. dos Restos a Pagar por Poder e Órgão - Num. Linha : ") +
            QString::number(numeroLinha);
        int falhas = 0;
        const auto falha = [&](const QString& texto) {
            log.grava(rotulo, texto);
            ++falhas;
        };
        const QString poder = c.value(Tabela07.chaves.at(0));
        bool numero = false;
        const int codigo = poder.trimmed().toInt(&numero);
        if (!numero || !s.banco
                            .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?")
                                         .arg(Identificador(Descricao07::TabelaPoderes()),
                                              Identificador(Descricao07::ChavePoderes())),
                                     {codigo})
                            .isValid())
            falha(TextoMensagem(s.banco, 805));
        if (poder.trimmed().isEmpty())
            falha(QStringLiteral("Numero relativo ao poder não informado"));
        if (EmBranco(c, Tabela07.coluna(0))) falha(QStringLiteral("Nome do Órgão não informado"));
        for (const Valor07& v : Valores07)
            if (EmBranco(c, v.coluna)) falha(v.semValor);
        return falhas > 0 ? -1 : 0;
    };
    // The powers' sums of the period, as the window's row check adds them: read at
    // the first line of each run and kept up with the lines written.
    auto totais = std::make_shared<std::optional<TotaisNoLimite>>();
    i.aoIniciar = [totais] { totais->reset(); };
    i.grava = [totais](const CamposLinha& c, QChar, ContextoLinha& contexto) {
        // The field of each grid column, and of each of the powers' sums.
        using Anexo07::Col;
        static const auto campo = [](Col col) {
            return Tabela07.coluna(int(col) - int(Col::Orgao));
        };
        static const QStringList camposDosTotais = [] {
            // A sum's amount is refused under the first of the columns it adds.
            QStringList r;
            for (const QList<Col>& soma : Anexo07::ColunasDosTotais())
                r << campo(soma.first());
            return r;
        }();
        if (!*totais)
            totais->emplace(
                Anexo07::LimitesDoPeriodo(contexto.sessao->banco, contexto.sessao->periodo));
        QList<Moeda> parcelas;
        if (!SomaNoLimite([&] {
                parcelas = Anexo07::ParcelasDosTotais(
                    [&](Col col) { return ValorImportado(c.value(campo(col))); });
            }))
            throw ValorRecusado(QStringLiteral("Valor Inválido."), c.value(camposDosTotais[0]),
                                camposDosTotais[0]);
        AcrescentaAosTotais(**totais, c, camposDosTotais, parcelas);
        // The rows of a power (the line column) and of a body in it; the body's name as typed.
        static const TabelaMovimento t = TabelaMovimento::De(Tabela07, 0, 0);
        LinhaImportada l;
        l.campo = NumeroRegra(c.value(Tabela07.chaves.at(0)));
        l.outrasChaves = {{Tabela07.chaves.at(1), NumeroRegra(c.value(Tabela07.chaves.at(1)))}};
        l.outras = {{Tabela07.coluna(0), c.value(Tabela07.coluna(0))}};
        l.valores = ValoresDaLinha(c, t, Colunas07());
        GravaLinhaImportada(*contexto.execucao, t, l);
    };
    return i;
}

ImportadorAnexo ImportadorGenerico08(const Sessao&)
{
    static const TabelaAnexo& t = Descricao08::Tabela();
    static const QStringList valores = t.nomes();
    ImportadorAnexo i = BaseGenerica(8, {t.nome});
    i.layout = [](QChar) {
        return Layout{Bruto(QStringLiteral("Campo"), 3, 2)} + Valores(12, valores);
    };
    i.criticaNaSessao = [](const Sessao& s, const CamposLinha& c, QChar, int numeroLinha,
                           LogImportacao& log) {
        bool numero = false;
        if (c.value(QStringLiteral("Campo")).trimmed().toInt(&numero) != 1 || !numero) return 0;
        // Line 1: the revenue realised may not pass the appropriation.
        if (ValorImportado(c.value(t.coluna(3))) <= ValorImportado(c.value(t.coluna(0)))) return 0;
        log.grava(
            QStringLiteral("Dem. das Rec. de Oper. de Crédito e Desp. de Capital - Num. Linha : ") +
                QString::number(numeroLinha),
            TextoMensagem(s.banco, 977));
        return 977;
    };
    i.grava = [](const CamposLinha& c, QChar, ContextoLinha& contexto) {
        InsereDoPeriodo(*contexto.execucao, t.nome,
                        Colunas{{t.campo(), NumeroRegra(c.value(QStringLiteral("Campo")))}} +
                            ValoresRegra(c, valores));
    };
    return i;
}

ImportadorAnexo ImportadorGenerico09(const Sessao&)
{
    // The year, three amounts, the balance.
    static const TabelaAnexo& t = Descricao09::Tabela();
    static const QStringList valores = t.nomes(1, 3);
    static const QString exercicio = t.coluna(0);
    static const QString saldoFinal = t.coluna(4);
    ImportadorAnexo i = BaseGenerica(9, {t.nome});
    i.layout = [](QChar) {
        return Layout{Bruto(t.campo(), 3, 2), Bruto(exercicio, 5, 4)} +
               Valores(12, valores + QStringList{saldoFinal});
    };
    i.critica = Aceita;
    i.grava = [](const CamposLinha& c, QChar, ContextoLinha& contexto) {
        // The balance is read as far as it is a number; blank is zero.
        const QString saldo = c.value(saldoFinal);
        InsereDoPeriodo(
            *contexto.execucao, t.nome,
            Colunas{{t.campo(), NumeroRegra(c.value(t.campo()))}, {exercicio, c.value(exercicio)}} +
                ValoresRegra(c, valores) +
                Colunas{{saldoFinal,
                         QVariant::fromValue(saldo.trimmed().isEmpty() ? Moeda()
                                                                       : ValorImportado(saldo))}});
    };
    return i;
}

ImportadorAnexo ImportadorGenerico10(const Sessao&)
{
    return PorLinha(10, Descricao10::Tabela(), 2, 2, Descricao10::Tabela().nomes());
}
