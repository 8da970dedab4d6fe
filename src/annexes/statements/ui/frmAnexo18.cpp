/*
 * Builds a three-tab window for credit operations and keeps its figures in m_dados, which holds
 * the lines shown and one pair of amounts per operation type. The boxes can show a single type's
 * pair at a time, so leCaixas copies them into m_dados before the type changes, before a
 * recomputation and before a save. Totaliza then works on m_dados as a whole, and the lines are
 * shown again from it. Loading replaces m_dados and selects its type without setting off the
 * type-change handler.
 */
#include "frmAnexo18.h"

#include "annexes/statements/descricao/DescricoesAnexos17a19.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Anexo18;

namespace {

using Tipo = JanelaCaixas::Tipo;
using Item = JanelaCaixas::Item;

// A tab's heading and its lines primeiro..ultimo: lines 1, 18 and 32 in bold,
// the parts of a heading line indented.
QList<Item> Quadro(const QStringList& titulos, int primeiro, int ultimo)
{
    static const QList<int> topo{1, 18, 28, 29, 32, 33, 34, 35, 36, 37};
    QList<Item> r{JanelaCaixas::Titulos(titulos)};
    for (int campo = primeiro; campo <= ultimo; ++campo)
        r << Item{.campo = campo,
                  .negrito = campo == 1 || campo == 18 || campo == 32,
                  .recuada = !topo.contains(campo)};
    return r;
}

// The type whose pair line 17 shows, below the first tab's lines.
void LinhaDoTipo(QVBoxLayout* pagina)
{
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("<Tipo de operação>"), pagina->parentWidget()));
    auto* tipo = new QComboBox(pagina->parentWidget());
    // The window's constructor finds the combo box by this object name, so a change here must be
    // repeated there, or m_tipo becomes null and the connect that follows has no sender.
    tipo->setObjectName(QStringLiteral("cboTipoDeOperacao"));
    tipo->addItems(TiposDeOperacao());
    tipo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    linha->addWidget(tipo, 1);
    pagina->addLayout(linha);
}

JanelaCaixas::Tela TelaAnexo18()
{
    const QStringList operacoes{QStringLiteral("OPERAÇÕES DE CRÉDITO"),
                                QStringLiteral("No Quadrimestre"),
                                QStringLiteral("Até o Quadrimestre")};
    return {
        .definicao = {.nome = QStringLiteral("frmAnexo18"),
                      .titulo = QStringLiteral("Anexo 18 - Demonstrativo das Operações de Crédito"),
                      .legenda = QStringLiteral(
                          "LRF, art. 55, inciso I, alínea \"d\" e inciso III alínea \"c\" "
                          "-Resolução n° 012/2007 ZEL/QZ, art. 6º, §2°, inciso II, alínea "
                          "\"d\""),
                      .ajuda = 10018,
                      .tabelas = {Tabela().nome}},
        .paginas = {{.aba = QStringLiteral("OPERAÇÃO DE CRÉDITO (I)"),
                     .quadros = {Quadro(operacoes, 1, LinhaTipos)},
                     .abaixo = &LinhaDoTipo},
                    {.aba = QStringLiteral("OPERAÇÃO DE CRÉDITO (II)"),
                     .quadros = {Quadro(operacoes, LinhaTipos + 1, LinhaRcl - 1)}},
                    {.aba = QStringLiteral("APURAÇÃO DO CUMPRIMENTO DOS LIMITES"),
                     .quadros = {Quadro({QStringLiteral("APURAÇÃO DO CUMPRIMENTO DOS LIMITES"),
                                         QStringLiteral("VALOR"), QStringLiteral("% SOBRE A RCL")},
                                        LinhaRcl, Anexo18::Linhas)}}},
        .catalogo = &Descricao18::Catalogo(),
        .colunas = Colunas,
        .nome =
            [](int campo, int coluna) {
                return TemColuna(campo, coluna)
                           ? QStringLiteral("txt%1(%2)").arg(QChar(u'a' + coluna)).arg(campo)
                           : QString();
            },
        .tipo = JanelaCaixas::TipoPor(&Digitada),
        // Only digits, the comma and at most two decimals go in.
        .caracteres = JanelaCaixas::SemSinal(),
        .nomeAbas = QStringLiteral("SSTab1")};
}

} // namespace

frmAnexo18::frmAnexo18(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaCaixas(sessaoAberta, TelaAnexo18(), pai),
      m_tipo(findChild<QComboBox*>(QStringLiteral("cboTipoDeOperacao")))
{
    // The base has built the pages by now, so the combo box exists and already has its first entry
    // selected; that early change did not reach escolheTipo.
    connect(m_tipo, &QComboBox::currentIndexChanged, this, &frmAnexo18::escolheTipo);
    // Line 28 has no percentage of its own: a "-" stands where its second box would.
    if (QWidget* rcl = caixa(LinhaRcl, A))
        if (auto* grade = qobject_cast<QGridLayout*>(rcl->parentWidget()->layout())) {
            int linha = 0, coluna = 0, linhas = 0, colunas = 0;
            // The grid position is looked up rather than assumed, because it depends on the
            // headings and lines placed before this one. The dash then goes one column to the
            // right of the revenue box.
            grade->getItemPosition(grade->indexOf(rcl), &linha, &coluna, &linhas, &colunas);
            QLabel* traco = MatrizValores::Rotulo(rcl->parentWidget(), QStringLiteral("lblb(28)"),
                                                  QStringLiteral("-"));
            traco->setAlignment(Qt::AlignCenter);
            traco->setFrameShape(QFrame::NoFrame);
            grade->addWidget(traco, linha, coluna + 1);
        }
    PreencheGrid();
}

void frmAnexo18::leCaixas()
{
    ValoresLinhas v = leValores();
    // The revenue is carried over from m_dados instead of being taken from its box. The resize
    // gives the line its full width first, so that writing column A is valid even if leValores
    // returned nothing for it.
    v[LinhaRcl].resize(Colunas);
    v[LinhaRcl][A] = ValorLinha(m_dados.valores, LinhaRcl, A);
    m_dados.tipos[m_dados.tipo] = v.value(LinhaTipos, QVector<Moeda>(Colunas));
    m_dados.valores = v;
}

void frmAnexo18::escolheTipo(int tipo)
{
    // A combo box reports -1 when nothing is selected, which would be no valid index into the
    // types.
    if (tipo < 0) return;
    // The pair typed for the type shown so far stays with it.
    leCaixas();
    // The index may change only after leCaixas. Going from type 0 to type 2, the boxes are first
    // kept under 0; with the order reversed they would overwrite the pair of type 2.
    m_dados.tipo = tipo;
    Totaliza(m_dados);
    mostraValores(m_dados.valores);
}

void frmAnexo18::carregaDados()
{
    const Sessao s = sessao();
    m_dados = Carrega(s.banco, s.periodo);
    // Without the blocker, setCurrentIndex could run escolheTipo, whose leCaixas would copy the
    // old contents of the boxes over the figures just loaded. It lasts until the method returns.
    const QSignalBlocker bloqueio(m_tipo);
    m_tipo->setCurrentIndex(m_dados.tipo);
    mostraValores(m_dados.valores);
}

void frmAnexo18::totaliza()
{
    leCaixas();
    Totaliza(m_dados);
    mostraValores(m_dados.valores);
}

bool frmAnexo18::gravaDados()
{
    const Sessao s = sessao();
    // The pair on screen may not have reached m_dados.tipos yet, so the boxes are read once more
    // before the store. The reload then replaces m_dados entirely, including the selected type.
    leCaixas();
    Grava(s.banco, s.periodo, m_dados);
    carregaDados();
    return true;
}
