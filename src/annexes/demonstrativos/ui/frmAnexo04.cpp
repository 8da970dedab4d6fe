/*
 * Builds five grids and two blocks of boxes over two sets of values, one for receipts and one for
 * expenses, and moves them to and from the database. The grids hold pointers to m_receita or
 * m_despesa, so an edit changes the shared set, and somavalor then recomputes both and redraws all
 * grids. The boxes work differently: they are filled from values taken out of m_receita at load,
 * and their typed amounts go back into it only in gravaDados, before the write.
 */
#include "frmAnexo04.h"

#include "GradeDemonstrativo.h"
#include "MatrizValores.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "shell/Ajuda.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Anexo04;

namespace {

const QString Ano = QString::number(AnoExercicio);
const QString Anterior = QString::number(AnoAnterior);

// An empty answer stands for an unknown menu type, so that neither the building of the window nor
// the load stops on this error.
QString TipoMenu()
{
    try {
        return RetornaTipoMenu();
    } catch (...) {
        // Without the menu type the base bimester is bimester 01.
        return {};
    }
}

// The two receipt grids that use these columns differ in the width of the last two; inicialAberta
// decides whether the initial forecast can be typed.
QList<ColunaDemonstrativo> GradeReceita(bool inicialAberta, int largura)
{
    return {{QStringLiteral("Previsão Inicial"), Inicial, 1500, true, inicialAberta, 10},
            {QStringLiteral("Previsão Atualizada"), Atualizada, 1500},
            {QStringLiteral("No Bimestre"), NoBimestre, 1500, false},
            {QStringLiteral("Receitas Realizadas Até o Bimestre ") + Ano, AteBimestre, largura},
            {QStringLiteral("Receitas Realizadas Até o Bimestre ") + Anterior, AteBimestreAnterior, largura}};
}

QList<ColunaDemonstrativo> GradeDespesa(bool inicialAberta, int largura)
{
    // The bimester is the two characters after the first four: "999906" gives "06", and only then
    // is the flag of the last two columns on.
    const bool bim06 = Estado().BimReferenciaAtual.mid(4, 2) == QLatin1String("06");
    return {{QStringLiteral("Dotação Inicial"), DotacaoInicial, largura, true, inicialAberta},
            {QStringLiteral("Dotação Atualizada"), DotacaoAtualizada, largura},
            {QStringLiteral("Desp. empenhadas até o bimestre ") + Ano, EmpenhadasExercicio, 3000},
            {QStringLiteral("Desp. empenhadas até o bimestre ") + Anterior, EmpenhadasAnterior, 3000},
            {QStringLiteral("Desp. liquidadas até o bimestre ") + Ano, LiquidadasExercicio, 3000},
            {QStringLiteral("Desp. liquidadas até o bimestre ") + Anterior, LiquidadasAnterior, 3000},
            {QStringLiteral("Inscritas em restos a pagar não processados em ") + Ano, InscritasExercicio, 3500, bim06},
            {QStringLiteral("Inscritas em restos a pagar não processados em ") + Anterior, InscritasAnterior, 3500,
             bim06}};
}

QLabel* Titulo(const QString& texto, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

frmAnexo04::frmAnexo04(QWidget* pai)
    : JanelaAnexo({.nome = QStringLiteral("frmAnexo04"),
                   .titulo = QStringLiteral("Anexo 04 - Demonst. Rec. e Desp. Previdênciárias do Regime Próprio de "
                                            "Prev. dos Servidores"),
                   .legenda = QStringLiteral("LRF, art. 53, inciso II, c/c Resolução ZEL/QZ n° 012/2007, art. 4°, "
                                             "inciso II"),
                   .ajuda = 10004,
                   .erroGravacao = QStringLiteral("Erro ao TenTar Gravar Dados"),
                   .tabelas = {Anexo04::TabelaReceita().tabela, Anexo04::TabelaDespesa().tabela},
                   .tamanho = {15000, 8400}},
                  pai)
{
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("SSTab1"));
    const bool inicial = InicialEditavel(Estado().BimReferenciaAtual, TipoMenu());

    // Each grid is entered twice: in m_grades, to be redrawn, and in m_secoes under its section,
    // from which carregaDados gives it its rows. A section used twice would drop the first grid
    // from the map.
    const auto grade = [this](ValoresLinhas* v, QWidget* dono, const char* nome, const QString& descricao,
                              int largura, const QList<ColunaDemonstrativo>& colunas, int secao) {
        auto* g = new GradeDemonstrativo(v, dono);
        g->setObjectName(QString::fromLatin1(nome));
        g->defineColunas({.titulo = QStringLiteral("campo"), .largura = 0},
                         {.titulo = descricao, .largura = largura}, colunas);
        // somavalor takes no argument, so the index of the edited column is dropped: the totals
        // are recomputed as a whole.
        connect(g, &GradeDemonstrativo::alterado, this, &frmAnexo04::somavalor);
        observa(g);
        m_grades << g;
        m_secoes.insert(secao, g);
        return g;
    };
    // The tab is added at once, so that widget(n) exists when its page is filled. The calls must
    // keep their order, since the numbers 0 to 3 below are tab positions.
    const auto aba = [this](const QString& titulo) {
        auto* w = new QWidget(m_abas);
        m_abas->addTab(w, titulo);
        return new QVBoxLayout(w);
    };

    QVBoxLayout* a0 = aba(QStringLiteral("Receita"));
    a0->addWidget(Titulo(QStringLiteral("RECEITAS REALIZADAS"), m_abas->widget(0)));
    a0->addWidget(grade(&m_receita, m_abas->widget(0), "GridRecPrev", QStringLiteral("Receitas"), 6000,
                        GradeReceita(inicial, 3500), Receita));
    QVBoxLayout* a1 = aba(QStringLiteral("Receita Intra-Orçamentárias"));
    a1->addWidget(Titulo(QStringLiteral("RECEITAS INTRA-ORÇAMENTÁRIAS"), m_abas->widget(1)));
    // Works on the same values as the first tab, with the rows of another section.
    a1->addWidget(grade(&m_receita, m_abas->widget(1), "GridReceitaIntra",
                        QStringLiteral("Receitas Previdenciárias Intra-Orçamentárias - RPPS"), 6500,
                        GradeReceita(inicial, 3000), ReceitaIntra));
    QVBoxLayout* a2 = aba(QStringLiteral("Despesas"));
    a2->addWidget(Titulo(QStringLiteral("DESPESAS LIQUIDADAS"), m_abas->widget(2)));
    a2->addWidget(grade(&m_despesa, m_abas->widget(2), "GridDespPrev", QStringLiteral("Despesas"), 6000,
                        GradeDespesa(inicial, 2000), Despesa));
    QVBoxLayout* a3 = aba(QStringLiteral("Despesas Intra-Orçamentárias"));
    a3->addWidget(Titulo(QStringLiteral("DESPESAS INTRA-ORÇAMENTÁRIAS"), m_abas->widget(3)));
    a3->addWidget(grade(&m_despesa, m_abas->widget(3), "GridDespPrevIntra",
                        QStringLiteral("Despesas Previdenciárias Intra-Orçamentárias - RPPS"), 6000,
                        GradeDespesa(inicial, 1500), DespesaIntra));
    a3->addWidget(Titulo(QStringLiteral("APORTES DE RECURSOS PARA O REGIME PRÓPRIO DE PREVIDÊNCA DO SERVIDOR"),
                         m_abas->widget(3)));
    // The contributions are rows of the receipt set, so they use its column indexes: the amount
    // made is kept under Inicial, and the other four columns have their flag off.
    a3->addWidget(grade(&m_receita, m_abas->widget(3), "GridAporte", QStringLiteral("Aportes de recursos para o RPPS"),
                        6000,
                        {{QStringLiteral("Aportes Realizados"), Inicial, 6000},
                         {QStringLiteral("Dotação Atualizada"), Atualizada, 1500, false},
                         {QStringLiteral("No Bimestre"), NoBimestre, 1500, false},
                         {QStringLiteral("Até o Bimestre ") + Ano, AteBimestre, 1500, false},
                         {QStringLiteral("Até o Bimestre ") + Anterior, AteBimestreAnterior, 1500, false}},
                        Aporte));

    QWidget* saldo = new QWidget(m_abas);
    m_abas->addTab(saldo, QStringLiteral("Saldo das Disponibilidades Financeiras e Investimentos do RPPS"));
    auto* a4 = new QVBoxLayout(saldo);
    m_reserva = new MatrizValores(&ValorDigitado, saldo);
    m_reserva->adicionaTitulos({QStringLiteral("RESERVA ORÇAMENTÁRIA  DO RPPS"), QStringLiteral("PREVISÃO ORÇAMENTÁRIA")});
    m_reserva->adicionaLinha(LinhaReserva, QStringLiteral("VALOR"), {QStringLiteral("txt86")},
                             MatrizValores::Tipo::Digitada);
    m_bens = new MatrizValores(&ValorDigitado, saldo);
    m_bens->adicionaTitulos({QStringLiteral("BENS E DIREITOS DO RPPS"), QString(),
                             QStringLiteral("PERÍODO DE REFERÊNCIA")});
    m_bens->adicionaTitulos({QString(), QString(), Ano, Anterior},
                            {QString(), QString(), QStringLiteral("lblperatual(0)"), QStringLiteral("lblperant(0)")});
    const char* const bens[] = {"Caixa", "Bancos Conta Movimento", "Investimentos", "Outos Bens e Direitos"};
    for (int i = 0; i < 4; ++i) {
        const int campo = 56 + i;
        m_bens->adicionaLinha(campo, QString::fromUtf8(bens[i]),
                              {QStringLiteral("txt%1a").arg(campo), QStringLiteral("txt%1b").arg(campo),
                               QStringLiteral("txt%1c").arg(campo)},
                              MatrizValores::Tipo::Digitada);
    }
    a4->addWidget(m_reserva);
    a4->addWidget(m_bens);
    a4->addStretch(1);

    // A typed box only marks the window as changed; no total is recomputed for it.
    for (MatrizValores* m : {m_reserva, m_bens})
        connect(m, &MatrizValores::digitado, this, &frmAnexo04::marcaAlterado);
    corpo()->addWidget(m_abas);
    // The load comes after all grids and boxes exist, as it fills them.
    PreencheGrid();
    m_abas->setCurrentIndex(0);
}

void frmAnexo04::carregaDados()
{
    Dados d = Carrega(Estado().BancoOrgao, Estado().BimReferenciaAtual, TipoMenu());
    // Copied into the same members, whose addresses the grids hold.
    m_receita = d.receita;
    m_despesa = d.despesa;
    for (auto it = m_secoes.constBegin(); it != m_secoes.constEnd(); ++it)
        it.value()->defineLinhas(d.secoes.value(it.key()));
    // One set of box values serves both blocks, as gravaDados reads both back into one.
    const ValoresLinhas caixas = Caixas(m_receita);
    m_bens->mostraValores(caixas);
    m_reserva->mostraValores(caixas);
}

void frmAnexo04::somavalor()
{
    // Both sets go in together and all grids are redrawn, since several tabs show rows of the same
    // set.
    Totaliza(m_receita, m_despesa);
    for (GradeDemonstrativo* g : m_grades)
        g->mostra();
}

bool frmAnexo04::gravaDados()
{
    // Both blocks read into one set, which must reach m_receita before Grava; otherwise the typed
    // amounts would not be stored.
    ValoresLinhas caixas;
    m_bens->leValores(caixas);
    m_reserva->leValores(caixas);
    DefineCaixas(m_receita, caixas);
    Grava(Estado().BancoOrgao, Estado().BimReferenciaAtual, m_receita, m_despesa);
    somavalor();
    // Reached only if Grava did not throw; a failure leaves as an exception.
    return true;
}
