#include "Anexo12.h"

#include "annexes/annex12/descricao/DescricaoAnexo12.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Percentual.h"
#include "shell/Programa.h"
#include "store/Somas.h"
#include "store/ValoresBanco.h"

#include <QVariant>
#include <cmath>

namespace Anexo12 {

namespace {

const QList<int> SomaReceita{Inicial, Previsao, AteBimestre};
const QList<int> SomaDespesa{Inicial, Previsao, AteBimestre, Liquidadas};
const QList<int> SomaSubfuncao{Inicial, Previsao, AteBimestre, Liquidadas, Rpnp};

QList<Formula> formulas(bool municipal)
{
    QList<Formula> f;
    // Revenue base. A state's base is net of the shares passed to its municipalities.
    if (municipal) {
        AdicionaSoma(f, 1, Linhas(2, 9), SomaReceita);
        AdicionaSoma(f, 10, Linhas(11, 18), SomaReceita);
        AdicionaSoma(f, LinhaBase, {{1}, {10}}, SomaReceita);
    } else {
        AdicionaSoma(f, 1, Linhas(2, 8), SomaReceita);
        AdicionaSoma(f, 9, Linhas(10, 14), SomaReceita);
        AdicionaSoma(f, 15, Linhas(16, 18), SomaReceita);
        AdicionaSoma(f, LinhaBase, {{1}, {9}, {15, -1}}, SomaReceita);
    }
    // Additional revenue: the SUS transfers (the state's include its voluntary
    // ones), then the other sources; each line enters the total once.
    if (municipal) {
        AdicionaSoma(f, 20, Linhas(21, 24), SomaReceita);
        AdicionaSoma(f, 28, {{20}, {25}, {26}, {27}}, SomaReceita);
    } else {
        AdicionaSoma(f, 20, Linhas(21, 25), SomaReceita);
        AdicionaSoma(f, 28, {{20}, {26}, {27}}, SomaReceita);
    }
    // Health spending by group of nature of expense.
    AdicionaSoma(f, 29, Linhas(30, 32), SomaDespesa);
    AdicionaSoma(f, 33, Linhas(34, 36), SomaDespesa);
    AdicionaSoma(f, LinhaDespesaSaude, {{29}, {33}}, SomaDespesa);
    // Spending not counted, and what is left for the minimum.
    AdicionaSoma(f, 40, Linhas(41, 43), SomaDespesa);
    AdicionaSoma(f, 48, {{38}, {39}, {40}, {44}, {45}, {46}, {47}}, SomaDespesa);
    AdicionaSoma(f, LinhaComputada, {{LinhaDespesaSaude}, {48, -1}}, SomaDespesa);
    // Spending by subfunction.
    AdicionaSoma(f, 59, Linhas(52, 58), SomaSubfuncao);
    return f;
}

const QList<Formula>& Formulas(bool municipal)
{
    static const QList<Formula> m = formulas(true);
    static const QList<Formula> e = formulas(false);
    return municipal ? m : e;
}

QString rotulo(int secao, int campo, bool municipal)
{
    const qint16 tipo = qint16(secao - 4); // label kinds 2, 3 and 4
    return RotuloControle(QString::number(campo), tipo, municipal);
}

TabelaMovimento controle(int secao, bool municipal)
{
    TabelaMovimento t = TabelaMovimento::De(Descricao12::Controle(secao), 1, LinhasControle);
    t.colunaDescricao = Descricao12::ColunaDescricaoControle();
    t.descricao = [secao, municipal](int campo) { return rotulo(secao, campo, municipal); };
    return t;
}

int indiceControle(int secao)
{
    return qBound(0, secao - 6, 2);
}

} // namespace

const QList<Secao>& Secoes()
{
    static const QList<Secao> s{{1, 1, 1, 19},  {2, 2, 20, 28}, {3, 3, 29, 37},
                                {4, 4, 38, 49}, {5, 5, 50, 51}, {9, 6, 52, 59}};
    return s;
}

const Secao& SecaoDoTipo(int tipo)
{
    for (const Secao& s : Secoes())
        if (s.tipo == tipo) return s;
    return Secoes().first();
}

QList<int> ColunasDaSecao(int numero)
{
    switch (numero) {
    case 1:
    case 2:
        return {Inicial, Previsao, AteBimestre, Porcentagem};
    case 5:
        return {Inicial};
    case 6:
        return {0, 1, 2, 3, 4};
    case 7:
    case 8:
        return {0, 1, 2};
    default:
        return {Inicial, Previsao, AteBimestre, Porcentagem, Liquidadas, PercentualLiquidado, Rpnp};
    }
}

const TabelaMovimento& Movimento()
{
    static const TabelaMovimento t = [] {
        TabelaMovimento m = TabelaMovimento::De(Descricao12::Movimento(), 1, 59);
        // Revenue lines keep no liquidated amounts; the two results only their value.
        m.gravaColuna = [](int campo, int coluna) {
            if (campo <= 28) return coluna <= Porcentagem;
            if (campo == LinhaPercentual || campo == LinhaDiferenca) return coluna == Inicial;
            return true;
        };
        return m;
    }();
    return t;
}

const TabelaMovimento& Controle(int secao, bool municipal)
{
    // The labels differ by kind of body: one set of tables each.
    static const TabelaMovimento m[] = {controle(6, true), controle(7, true), controle(8, true)};
    static const TabelaMovimento e[] = {controle(6, false), controle(7, false), controle(8, false)};
    return (municipal ? m : e)[indiceControle(secao)];
}

bool Municipal(const QString& codigoOrgao)
{
    return codigoOrgao.startsWith(QLatin1Char('P'));
}

QString Catalogo(const QString& codigoOrgao)
{
    return Descricao12::Catalogo(Municipal(codigoOrgao)).tabela;
}

Moeda PercentualMinimo(const QString& codigoOrgao)
{
    return Moeda::deInteiro(Municipal(codigoOrgao) ? 15 : 12);
}

bool InicialEditavel(const Bimestre& periodo)
{
    return periodo.ano() <= 2016 && periodo.numero() == 1;
}

bool RpnpVisivel(const Bimestre& periodo)
{
    return periodo.numero() == 6;
}

Moeda Percentual(Moeda dividendo, Moeda divisor)
{
    return PercentualDe(dividendo, divisor);
}

ValoresLinhas& ControleDe(Dados& d, int secao)
{
    return d.controle[indiceControle(secao)];
}

const ValoresLinhas& ControleDe(const Dados& d, int secao)
{
    return d.controle[indiceControle(secao)];
}

void Totaliza(Dados& d, const QString& codigoOrgao, const Bimestre& periodo)
{
    ValoresLinhas& v = d.movimento;
    for (int campo = 1; campo <= 59; ++campo)
        v[campo].resize(Colunas);
    AplicaFormulas(Formulas(Municipal(codigoOrgao)), v, Colunas);

    // Each line's share of its own updated amount.
    for (int campo = 1; campo <= LinhaComputada; ++campo) {
        QVector<Moeda>& l = v[campo];
        l[Porcentagem] = Percentual(l[AteBimestre], l[Previsao]);
        l[PercentualLiquidado] = campo <= 28 ? Moeda() : Percentual(l[Liquidadas], l[Previsao]);
    }
    // Each subfunction's share of the total.
    const QVector<Moeda> total = v[59];
    for (int campo = 52; campo <= 59; ++campo) {
        QVector<Moeda>& l = v[campo];
        l[Porcentagem] = Percentual(l[AteBimestre], total[AteBimestre]);
        l[PercentualLiquidado] = Percentual(l[Liquidadas], total[Liquidadas]);
    }

    // The minimum. Committed spending already holds the liquidated, so one of the
    // two counts: the liquidated during the year, the committed in the last
    // bimester, when the unpaid commitments are registered.
    const Moeda base = v[LinhaBase][AteBimestre];
    const QVector<Moeda>& computada = v[LinhaComputada];
    const Moeda aplicada = RpnpVisivel(periodo) ? computada[AteBimestre] : computada[Liquidadas];
    const Moeda minimo = ParcelaPercentual(base, PercentualMinimo(codigoOrgao));
    v[LinhaPercentual] = QVector<Moeda>(Colunas);
    v[LinhaDiferenca] = QVector<Moeda>(Colunas);
    v[LinhaPercentual][Inicial] = Percentual(aplicada, base);
    v[LinhaDiferenca][Inicial] = aplicada - minimo;

    // Control tables: line 7 is the total of lines 1 to 6.
    for (int secao : SecoesControle) {
        ValoresLinhas& c = ControleDe(d, secao);
        const int colunas = int(Controle(secao, Municipal(codigoOrgao)).colunas.size());
        for (int campo = 1; campo <= LinhasControle; ++campo)
            c[campo].resize(colunas);
        AplicaFormulas({Formula{LinhasControle, Linhas(1, LinhasControle - 1)}}, c, colunas);
    }
}

namespace {

// Lines beyond the seventh belong to no control table: the registered commitments' line 8 goes.
const QString& semOitava()
{
    static const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 = 8")
                                   .arg(Identificador(Descricao12::Controle(6).nome),
                                        Identificador(Descricao12::Controle(6).campo()));
    return sql;
}

} // namespace

void Prepara(const Banco& banco, const QString& codigoOrgao, const Bimestre& periodo)
{
    const bool municipal = Municipal(codigoOrgao);
    const QString chave = periodo.chave();
    const QString primeiro = periodo.doAno(1).chave();
    Transacao tr(banco);
    ValoresLinhas iniciais;
    if (periodo.numero() > 1) {
        // The initial values are typed in the first bimester and carried to every
        // later one; the subfunction lines keep theirs, typed in every bimester.
        const TabelaAnexo& m = Descricao12::Movimento();
        banco.executa(QStringLiteral("UPDATE %1 SET %2 = (SELECT f.%2 FROM %1 f WHERE f.%3 = ? AND "
                                     "f.%4 = %1.%4) WHERE %3 = ? AND %4 BETWEEN 1 AND ? AND "
                                     "EXISTS (SELECT 1 FROM %1 f WHERE f.%3 = ? AND f.%4 = %1.%4 "
                                     "AND f.%2 IS NOT NULL)")
                          .arg(Identificador(Movimento().tabela),
                               Identificador(Movimento().colunas.at(Inicial)),
                               Identificador(m.periodo), Identificador(m.campo())),
                      {primeiro, chave, LinhaComputada, primeiro});
        const ValoresLinhas anterior = CarregaMovimento(banco, Movimento(), periodo.doAno(1));
        for (auto it = anterior.constBegin(); it != anterior.constEnd(); ++it)
            if (it.key() >= 1 && it.key() <= LinhaComputada)
                iniciais[it.key()] = {it->value(Inicial)};
    }
    CompletaMovimento(banco, Movimento(), periodo, iniciais);
    for (int secao : SecoesControle)
        CompletaMovimento(banco, Controle(secao, municipal), periodo);
    // The registered-commitments labels follow the exercise year in every period.
    const QString rotulos = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                .arg(Identificador(Controle(6, municipal).tabela),
                                     Identificador(Controle(6, municipal).colunaDescricao),
                                     Identificador(Descricao12::Controle(6).campo()));
    for (int campo = 1; campo <= LinhasControle; ++campo)
        banco.executa(rotulos, {rotulo(6, campo, municipal), campo});
    // Lines beyond the seventh belong to no control table; those of the minimum
    // shortfall go (from every period) only when the open period holds some.
    banco.executa(semOitava());
    const TabelaAnexo& m = Descricao12::Controle(8);
    const QString minimo = Identificador(m.nome);
    if (banco
            .escalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                         .arg(minimo, Identificador(m.periodo)),
                     {chave})
            .toLongLong() > LinhasControle)
        banco.executa(
            QStringLiteral("DELETE FROM %1 WHERE %2 > 7").arg(minimo, Identificador(m.campo())));
    tr.confirma();
}

Dados Carrega(const Banco& banco, const QString& codigoOrgao, const Bimestre& periodo)
{
    Prepara(banco, codigoOrgao, periodo);
    Dados d;
    d.movimento = CarregaMovimento(banco, Movimento(), periodo);
    for (int secao : SecoesControle)
        ControleDe(d, secao) =
            CarregaMovimento(banco, Controle(secao, Municipal(codigoOrgao)), periodo);
    Totaliza(d, codigoOrgao, periodo);
    return d;
}

void Grava(const Banco& banco, const QString& codigoOrgao, const Bimestre& periodo, Dados d)
{
    Totaliza(d, codigoOrgao, periodo);
    Transacao tr(banco);
    GravaMovimento(banco, Movimento(), periodo, d.movimento);
    for (int secao : SecoesControle)
        GravaMovimento(banco, Controle(secao, Municipal(codigoOrgao)), periodo,
                       ControleDe(d, secao));
    banco.executa(semOitava());
    tr.confirma();
}

QString Assinatura(const Banco& banco, const Bimestre& periodo)
{
    QStringList r;
    // Only the table names are read: either kind of body's tables serve.
    for (const TabelaMovimento* t :
         {&Movimento(), &Controle(6, true), &Controle(7, true), &Controle(8, true)})
        r << AssinaturaMovimento(banco, t->tabela, periodo) << QStringLiteral("#");
    return r.join(QLatin1Char('\n'));
}

QString RotuloControle(const QString& linha, qint16 tipo, bool prefeitura)
{
    const int n = Inteiro16(NumeroArredondado(linha));
    const int ano = AnoExercicio;
    QString prefixo;
    switch (tipo) {
    case 2:
        prefixo = QStringLiteral("Inscritos em ");
        break;
    case 3:
        prefixo = QStringLiteral("Restos a Pagar Cancelados ou Prescritos em ");
        break;
    case 4:
        prefixo = QStringLiteral("Diferença de limite não cumprido em ");
        break;
    default:
        return QString();
    }
    // Kinds 2 and 3 begin with the exercise year, kind 4 with the year before it.
    const int recuo = tipo == 4 ? 0 : 1;
    if (n <= 5) return prefixo + QString::number(ano - (n - recuo));
    if (n == 6) {
        const int de = tipo == 4 ? ano - 6 : ano - 5;
        const int ate = tipo == 4 ? ano - 11 : ano - 9;
        return prefixo + QString::number(de) + QStringLiteral(" a ") + QString::number(ate) +
               QStringLiteral("(Somatório) ");
    }
    if (n == 7) {
        switch (tipo) {
        case 2:
            return QStringLiteral("Total ");
        case 3:
            return prefeitura ? QStringLiteral("Total(VIII)") : QStringLiteral("Total(IX) ");
        default:
            return prefeitura ? QStringLiteral("Total(IX)") : QStringLiteral("Total(X) ");
        }
    }
    return QString();
}

} // namespace Anexo12
