#include "frmAnexo04.h"

#include "annexes/frames/ui/GradeDemonstrativo.h"
#include "annexes/frames/ui/MatrizValores.h"
#include "platform/Bimestre.h"
#include "shell/DadosOrgao.h"
#include "shell/Programa.h"

#include <QTabWidget>
#include <QVBoxLayout>

using namespace Anexo04;

namespace {

const QString Ano = QString::number(AnoExercicio);
const QString Anterior = QString::number(AnoAnterior);

QString TipoMenu(const Sessao& sessao)
{
    try {
        return RetornaTipoMenu(sessao);
    } catch (...) {
        // Without the menu type the base bimester is bimester 01.
        return {};
    }
}

QList<ColunaDemonstrativo> GradeReceita(bool inicialAberta, int largura)
{
    return {{QStringLiteral("Previsão Inicial"), Inicial, 1500, true, inicialAberta, 10},
            {QStringLiteral("Previsão Atualizada"), Atualizada, 1500},
            {QStringLiteral("No Bimestre"), NoBimestre, 1500, false},
            {QStringLiteral("Receitas Realizadas Até o Bimestre ") + Ano, AteBimestre, largura},
            {QStringLiteral("Receitas Realizadas Até o Bimestre ") + Anterior, AteBimestreAnterior,
             largura}};
}

QList<ColunaDemonstrativo> GradeDespesa(const Bimestre& periodo, bool inicialAberta, int largura)
{
    const bool bim06 = periodo.numero() == 6;
    return {
        {QStringLiteral("Dotação Inicial"), DotacaoInicial, largura, true, inicialAberta},
        {QStringLiteral("Dotação Atualizada"), DotacaoAtualizada, largura},
        {QStringLiteral("Desp. empenhadas até o bimestre ") + Ano, EmpenhadasExercicio, 3000},
        {QStringLiteral("Desp. empenhadas até o bimestre ") + Anterior, EmpenhadasAnterior, 3000},
        {QStringLiteral("Desp. liquidadas até o bimestre ") + Ano, LiquidadasExercicio, 3000},
        {QStringLiteral("Desp. liquidadas até o bimestre ") + Anterior, LiquidadasAnterior, 3000},
        {QStringLiteral("Inscritas em restos a pagar não processados em ") + Ano,
         InscritasExercicio, 3500, bim06},
        {QStringLiteral("Inscritas em restos a pagar não processados em ") + Anterior,
         InscritasAnterior, 3500, bim06}};
}

using Item = JanelaDemonstrativo::Item;

// The screen: five grids on four tabs over the revenue (0) and spending (1)
// values; the fifth tab holds the boxes the window adds.
JanelaDemonstrativo::Tela TelaAnexo04(const Sessao& sessao)
{
    const Bimestre periodo = sessao.periodo;
    const bool inicial = InicialEditavel(sessao.periodo, TipoMenu(sessao));
    JanelaDemonstrativo::Tela t;
    t.conjuntos = 2;
    t.grades = {
        {"GridRecPrev", QStringLiteral("Receitas"), 6000, GradeReceita(inicial, 3500)},
        {"GridReceitaIntra", QStringLiteral("Receitas Previdenciárias Intra-Orçamentárias - RPPS"),
         6500, GradeReceita(inicial, 3000)},
        {"GridDespPrev", QStringLiteral("Despesas"), 6000, GradeDespesa(periodo, inicial, 2000), 1},
        {"GridDespPrevIntra", QStringLiteral("Despesas Previdenciárias Intra-Orçamentárias - RPPS"),
         6000, GradeDespesa(periodo, inicial, 1500), 1},
        {"GridAporte",
         QStringLiteral("Aportes de recursos para o RPPS"),
         6000,
         {{QStringLiteral("Aportes Realizados"), Inicial, 6000},
          {QStringLiteral("Dotação Atualizada"), Atualizada, 1500, false},
          {QStringLiteral("No Bimestre"), NoBimestre, 1500, false},
          {QStringLiteral("Até o Bimestre ") + Ano, AteBimestre, 1500, false},
          {QStringLiteral("Até o Bimestre ") + Anterior, AteBimestreAnterior, 1500, false}}},
    };
    t.abas = {
        {QStringLiteral("Receita"), {Item{QStringLiteral("RECEITAS REALIZADAS")}, Item{{}, 0}}},
        {QStringLiteral("Receita Intra-Orçamentárias"),
         {Item{QStringLiteral("RECEITAS INTRA-ORÇAMENTÁRIAS")}, Item{{}, 1}}},
        {QStringLiteral("Despesas"), {Item{QStringLiteral("DESPESAS LIQUIDADAS")}, Item{{}, 2}}},
        {QStringLiteral("Despesas Intra-Orçamentárias"),
         {Item{QStringLiteral("DESPESAS INTRA-ORÇAMENTÁRIAS")}, Item{{}, 3},
          Item{QStringLiteral(
              "APORTES DE RECURSOS PARA O REGIME PRÓPRIO DE PREVIDÊNCA DO SERVIDOR")},
          Item{{}, 4}}},
        {QStringLiteral("Saldo das Disponibilidades Financeiras e Investimentos do RPPS"), {}},
    };
    return t;
}

// The catalogue section each grid shows.
constexpr int SecoesGrades[] = {Receita, ReceitaIntra, Despesa, DespesaIntra, Aporte};

} // namespace

frmAnexo04::frmAnexo04(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaDemonstrativo(
          sessaoAberta,
          {.nome = QStringLiteral("frmAnexo04"),
           .titulo = QStringLiteral("Anexo 04 - Demonst. Rec. e Desp. Previdênciárias do Regime "
                                    "Próprio de Prev. dos Servidores"),
           .legenda = QStringLiteral("LRF, art. 53, inciso II, c/c Resolução ZEL/QZ n° 012/2007, "
                                     "art. 4°, inciso II"),
           .ajuda = 10004,
           .erroGravacao = QStringLiteral("Erro ao TenTar Gravar Dados"),
           .tabelas = {Anexo04::TabelaReceita().tabela, Anexo04::TabelaDespesa().tabela},
           .tamanho = {15000, 8400}},
          TelaAnexo04(sessaoAberta), pai)
{
    // Hook: the scheme's assets and budget reserve are boxes, not a grid.
    QWidget* saldo = abas()->widget(4);
    m_reserva = new MatrizValores(&ValorDigitado, saldo);
    m_reserva->adicionaTitulos(
        {QStringLiteral("RESERVA ORÇAMENTÁRIA  DO RPPS"), QStringLiteral("PREVISÃO ORÇAMENTÁRIA")});
    m_reserva->adicionaLinha(LinhaReserva, QStringLiteral("VALOR"), {QStringLiteral("txt86")},
                             MatrizValores::Tipo::Digitada);
    m_bens = new MatrizValores(&ValorDigitado, saldo);
    m_bens->adicionaTitulos({QStringLiteral("BENS E DIREITOS DO RPPS"), QString(),
                             QStringLiteral("PERÍODO DE REFERÊNCIA")});
    m_bens->adicionaTitulos(
        {QString(), QString(), Ano, Anterior},
        {QString(), QString(), QStringLiteral("lblperatual(0)"), QStringLiteral("lblperant(0)")});
    const char* const bens[] = {"Caixa", "Bancos Conta Movimento", "Investimentos",
                                "Outos Bens e Direitos"};
    for (int i = 0; i < 4; ++i) {
        const int campo = 56 + i;
        m_bens->adicionaLinha(campo, QString::fromUtf8(bens[i]),
                              {QStringLiteral("txt%1a").arg(campo),
                               QStringLiteral("txt%1b").arg(campo),
                               QStringLiteral("txt%1c").arg(campo)},
                              MatrizValores::Tipo::Digitada);
    }
    pagina(4)->addWidget(m_reserva);
    pagina(4)->addWidget(m_bens);
    pagina(4)->addStretch(1);
    for (MatrizValores* m : {m_reserva, m_bens})
        connect(m, &MatrizValores::digitado, this, &frmAnexo04::marcaAlterado);
    PreencheGrid();
    abas()->setCurrentIndex(0);
}

void frmAnexo04::carregaDados()
{
    const Sessao s = sessao();
    Dados d = Carrega(s.banco, s.periodo, TipoMenu(s));
    valores(0) = d.receita;
    valores(1) = d.despesa;
    for (int i = 0; i < 5; ++i)
        grade(i)->defineLinhas(d.secoes.value(SecoesGrades[i]));
    const ValoresLinhas caixas = Caixas(valores(0));
    m_bens->mostraValores(caixas);
    m_reserva->mostraValores(caixas);
}

void frmAnexo04::totaliza()
{
    Totaliza(valores(0), valores(1));
}

bool frmAnexo04::gravaDados()
{
    const Sessao s = sessao();
    ValoresLinhas caixas;
    m_bens->leValores(caixas);
    m_reserva->leValores(caixas);
    DefineCaixas(valores(0), caixas);
    Grava(s.banco, s.periodo, valores(0), valores(1));
    somavalor();
    return true;
}
