/*
 * Builds the window where the debt balances are typed, with one grid per section and one tab per
 * run of sections sharing a tab name. The grids are given the address of m_valores, so recomputed
 * totals reach the screen by a redraw, without copying. PreencheGrid loads the figures and deals
 * the lines out to the grids; an edit marks the window as changed and runs Recalcula; Gravar
 * writes m_valores and then clears that mark.
 */
#include "frmAnexo16.h"

#include "annexes/demonstrativos/ui/GradeDemonstrativo.h"
#include "platform/Mensagens.h"
#include "platform/ui/AlteracoesPendentes.h"
#include "platform/ui/Formulario.h"
#include "shell/Ajuda.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Anexo16;

namespace {

// A third period exists only with quadrimesters, so the last column's flag is false for a
// semestral body and its title is fixed. The two before it take the word of the periodicity, as in
// "Saldo Até o 2º Semestre".
QList<ColunaDemonstrativo> Colunas16()
{
    const bool semestral = Semestral(Estado().PeriodicidadeRGF);
    const QString periodo = semestral ? QStringLiteral("Semestre") : QStringLiteral("Quadrimestre");
    return {{QStringLiteral("Saldo do Exercício Anterior"), SaldoExercAnt, 1900, true, true, 10},
            {QStringLiteral("Saldo Até o 1º ") + periodo, SaldoAte1Quad, 1900},
            {QStringLiteral("Saldo Até o 2º ") + periodo, SaldoAte2Quad, 1900},
            {QStringLiteral("Saldo Até o 3º Quadrimestre"), SaldoAte3Quad, 1900, !semestral}};
}

} // namespace

frmAnexo16::frmAnexo16(bool formaGeral, QWidget* pai) : QWidget(pai)
{
    setObjectName(formaGeral ? QStringLiteral("frmAnexo16") : QStringLiteral("frmAnexo16mn"));
    setWindowTitle(formaGeral ? QStringLiteral("Anexo 16 -  Demonstrativo da Dívida Consolidada Líquida")
                              : QStringLiteral("Anexo 16  -  Demonstrativo da Dívida Consolidada Líquida"));
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("SSTab1"));
    const QString saldo = QStringLiteral("SALDO DO EXERCÍCIO DE ") + Estado().BimReferenciaAtual.left(4);
    QWidget* aba = nullptr;
    QString abaAtual;
    for (const Secao& s : Secoes()) {
        // A tab is opened when the name differs from the previous section's, so sections of one
        // tab must stand together in Secoes(); a name that came back later would open a second
        // tab.
        if (abaAtual != QString::fromUtf8(s.aba)) {
            abaAtual = QString::fromUtf8(s.aba);
            aba = new QWidget(m_abas);
            auto* l = new QVBoxLayout(aba);
            auto* titulo = new QLabel(saldo, aba);
            // The count is read before addTab, so the first tab's label is Label3_0.
            titulo->setObjectName(QStringLiteral("Label3_%1").arg(m_abas->count()));
            titulo->setAlignment(Qt::AlignCenter);
            l->addWidget(titulo);
            m_abas->addTab(aba, abaAtual);
        }
        auto* g = new GradeDemonstrativo(&m_valores, aba);
        g->setObjectName(QString::fromLatin1(s.grade));
        g->defineColunas({.titulo = QStringLiteral("campo"), .largura = 0},
                         {.titulo = QStringLiteral("Especificação"), .largura = 6000}, Colunas16());
        aba->layout()->addWidget(g);
        // m_pendentes is created further down; the lambda reads it through this when the signal
        // fires, not when it is connected.
        connect(g, &GradeDemonstrativo::alterado, this, [this, g](int indice) {
            m_pendentes->marca();
            // A cell typed warns; the row written after it only keeps the rule.
            Recalcula(indice >= 0);
            // The row just written shows its recomputed values once the grid has let it go.
            QTimer::singleShot(0, g, [g] { g->mostra(); });
        });
        // Kept in the order of Secoes(), since PreencheGrid pairs grid i with section i.
        m_grades << g;
    }
    QPushButton* gravar = Botao(this, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    QPushButton* ajuda = Botao(this, QStringLiteral("cmdAjuda"), QStringLiteral("&Ajuda"));
    QPushButton* fechar = Botao(this, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"));
    auto* topo = new QHBoxLayout;
    const QString base = QStringLiteral("LRF, art. 55, inciso I, alínea \"b\" - Anexo 16");
    topo->addWidget(new QLabel(formaGeral ? QStringLiteral("LRF, art. 55, inciso I, alínea \"b\" c/c Resolução n° "
                                                           "012/2007 ZEL/QZ, art. 6º, §2°, inciso II, \"b\"")
                                          : base,
                               this));
    topo->addStretch(1);
    topo->addWidget(new QLabel(QStringLiteral("em R$"), this));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(gravar);
    botoes->addWidget(ajuda);
    botoes->addWidget(fechar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(topo);
    raiz->addWidget(m_abas, 1);
    raiz->addLayout(botoes);
    resize(Pixels(15000), Pixels(8400));

    m_pendentes = new AlteracoesPendentes(*this, [this] { return Gravar(); });
    connect(gravar, &QPushButton::clicked, this, &frmAnexo16::Gravar);
    connect(ajuda, &QPushButton::clicked, this, [] { ExibeAjudaContexto(10016); });
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    // Last, because loading uses m_grades and clears m_pendentes.
    PreencheGrid();
}

void frmAnexo16::PreencheGrid()
{
    try {
        const Dados d = Carrega(Estado().BancoOrgao, Estado().BimReferenciaAtual, RetornaTipoMenu(),
                                Estado().PeriodicidadeRGF);
        // Assigned into the same member, so the address the grids hold stays good; done before
        // they get their lines.
        m_valores = d.valores;
        for (int i = 0; i < Secoes().size(); ++i) {
            QList<LinhaDemonstrativo> linhas;
            for (const LinhaDemonstrativo& l : d.linhas)
                if (l.campo >= Secoes()[i].primeira && l.campo <= Secoes()[i].ultima)
                    linhas << l;
            m_grades[i]->defineLinhas(linhas);
        }
        // After the filling, so that loading does not count as a change.
        m_pendentes->limpa();
    } catch (...) {
        MostraErro(QStringLiteral("Erro na exibição dos Dados."));
    }
}

void frmAnexo16::Recalcula(bool avisa)
{
    // Line 43 is a deduction: a negative value there would add to the debt.
    QVector<Moeda>& l43 = m_valores[LinhaSemNegativo];
    bool negativo = false;
    // By reference, so the zero lands in m_valores itself: -150 becomes 0, while 200 is left
    // alone.
    for (Moeda& v : l43)
        if (v < Moeda()) {
            v = Moeda();
            negativo = true;
        }
    // One message however many cells were negative, and none when the call comes from a row being
    // written or from Gravar.
    if (negativo && avisa)
        MostraErro(QStringLiteral("Valores negativos não podem ser inseridos no campo."));
    // After the negatives are cleared, so that no total includes them; then all grids are redrawn,
    // as a total may stand on another grid than the cell typed.
    Totaliza(m_valores, RetornaTipoMenu(), Estado().PeriodicidadeRGF);
    for (GradeDemonstrativo* g : m_grades)
        g->mostra();
}

bool frmAnexo16::Gravar()
{
    // A grid that answers false stops the saving before anything reaches the database.
    for (GradeDemonstrativo* g : m_grades)
        if (!g->atualiza())
            return false;
    try {
        Grava(Estado().BancoOrgao, Estado().BimReferenciaAtual, m_valores, RetornaTipoMenu(),
              Estado().PeriodicidadeRGF);
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar gravar dados do Anexo 16."));
        // The change mark is left set, so the values still count as unsaved.
        return false;
    }
    m_pendentes->limpa();
    Recalcula();
    MsgBox(QStringLiteral("Valores gravados com sucesso!"));
    return true;
}
