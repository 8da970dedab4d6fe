/*
 * Builds the annex's window from a description of its pages and keeps the boxes and m_dados in
 * step. Loading goes from the database to m_dados and then to the boxes; an edit goes back through
 * leCaixas, Calcula and mostraCalculados. The base class handles the boxes tied to a column, while
 * the counts, the act and the computed results are the window's own controls, found by object name
 * after the base has built them. Saving reads the inputs again but does not recompute the limits.
 */
#include "frmAnexo24.h"

#include "annexes/annex24/descricao/DescricaoAnexo24.h"
#include "platform/Mensagens.h"
#include "platform/Valores.h"
#include "platform/ui/Formulario.h"
#include "shell/Sessao.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

using namespace Anexo24;
using Descricao24::Limites;

namespace {

// The act as long as the import file carries it, so that nothing read is cut.
constexpr int MaximoAto = 255;

const TabelaAnexo& tabela()
{
    return Descricao24::Tabela();
}

// The name is the link between a control's creation and its later lookup: column 0 gives
// txtNumero_Habitantes in both places.
QString nomeCaixa(int coluna)
{
    return QStringLiteral("txt") + tabela().coluna(coluna);
}

QString legenda(int coluna)
{
    return tabela().colunas.at(coluna).titulo;
}

// A whole number, rounded half away from zero.
qint64 inteiro(Moeda m)
{
    const qint64 b = m.bruto();
    // Integer division drops the remainder toward zero, so half a unit is added first. A negative
    // is turned positive for this and back again: 2.5 gives 3 and -2.5 gives -3.
    const qint64 meio = Moeda::Escala / 2;
    return b >= 0 ? (b + meio) / Moeda::Escala : -((-b + meio) / Moeda::Escala);
}

// A count typed: a number is rewritten whole with its thousands; anything else is 0.
QString contagem(const QString& texto)
{
    const std::optional<Moeda> v = LeValor(texto);
    // 1234,5 becomes 1.235; text that LeValor cannot read becomes 0, so the box is never left
    // holding it.
    return v ? FormataInteiro(inteiro(*v)) : QStringLiteral("0");
}

qint64 leContagem(const QLineEdit* caixa)
{
    // Applies the same rounding as contagem, so the count stored agrees with the count shown.
    return inteiro(LeValor(caixa->text()).value_or(Moeda()));
}

QLineEdit* caixaContagem(QWidget* pai, int coluna, int maximo, const QString& caracteres)
{
    QLineEdit* e = CaixaNomeada(pai, nomeCaixa(coluna), maximo);
    e->setAlignment(Qt::AlignRight);
    // The box is the validator's parent and deletes it with itself.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(caracteres), e));
    return e;
}

QString textoPercentual(const std::optional<Moeda>& p)
{
    // No band shows as 0%, the same as a band of zero percent.
    const Moeda v = p.value_or(Moeda());
    QString t = FormataValor(v, false);
    // Whole percentages lose their decimals: 7 shows as 7%, while 4.5 keeps them as 4,50%.
    if (t.endsWith(QLatin1String(",00"))) t.chop(3);
    return t + QLatin1Char('%');
}

QString textoAtingido(Moeda p)
{
    // Unlike the legal percentage, this one keeps its decimals even when they are zero.
    return FormataValor(p, false) + QLatin1Char('%');
}

using Item = JanelaCaixas::Item;

// A value of the period's row, on its line under its column's caption.
Item Valor(int coluna)
{
    // The column number in `campo` is also the key under which leValores and mostraValores carry
    // the box's value.
    return {.campo = coluna,
            .legenda = legenda(coluna),
            .nomes = {nomeCaixa(coluna)},
            .tipos = {JanelaCaixas::Tipo::Digitada}};
}

// A line of the window's own controls under a column's caption.
Item Controles(const QString& legenda, JanelaCaixas::Controles controles)
{
    // No column is named here, so what these controls hold is read and shown by this window's own
    // code.
    return {.legenda = legenda, .controles = std::move(controles)};
}

// A limit's tab: its revenue and spending, then its legal percentage and value
// and the percentage reached, computed as the boxes are left.
JanelaCaixas::Pagina PaginaLimite(const Descricao24::Limite& l, int indice)
{
    // For DG these give lbDG_Limite_Legal, the same with _Perc for the legal percentage, and
    // txtDG_Limite_Atingido_Perc. The constructor composes the same names to find the controls, so
    // both places must change together.
    const QString valor = QStringLiteral("lb") + tabela().coluna(l.valor);
    const QString atingido = nomeCaixa(l.atingido) + QStringLiteral("_Perc");
    return {
        .aba = l.aba,
        .referencia = l.referencia,
        .nomeReferencia = QStringLiteral("lblReferencia%1").arg(indice),
        .quadros = {{Valor(l.receita), Valor(l.despesa),
                     // The payroll tab's heading has its colon.
                     JanelaCaixas::Titulos(
                         {QString(),
                          Descricao24::Textos().limiteLegal +
                              (l.codigo == QLatin1String("DP") ? QStringLiteral(":") : QString()),
                          Descricao24::Textos().limiteAtingido}),
                     Controles(Descricao24::Textos().percentual,
                               [valor, atingido](QWidget* pai) {
                                   QLabel* p = MatrizValores::Rotulo(
                                       pai, valor + QStringLiteral("_Perc"), QStringLiteral("0"));
                                   QLineEdit* a = CaixaNomeada(pai, atingido);
                                   a->setAlignment(Qt::AlignRight);
                                   // The percentage reached is a result: it cannot be typed over,
                                   // and the Tab key passes it by.
                                   a->setReadOnly(true);
                                   a->setFocusPolicy(Qt::NoFocus);
                                   a->setText(QStringLiteral("0"));
                                   return QList<QWidget*>{p, a};
                               }),
                     Controles(Descricao24::Textos().valor, [valor](QWidget* pai) {
                         return QList<QWidget*>{MatrizValores::Rotulo(pai, valor)};
                     })}}};
}

JanelaCaixas::Tela TelaAnexo24()
{
    using namespace Descricao24;
    JanelaCaixas::Tela t{
        .definicao = {.nome = QStringLiteral("frmAnexo24"),
                      .titulo = QStringLiteral("Anexo 24 - Despesas do Poder Legislativo"),
                      .ajuda = 10024,
                      .sucesso = QStringLiteral("Registro gravado com sucesso!"),
                      .tabelas = {tabela().nome}},
        .paginas = {{.aba = Textos().abaRemuneracao,
                     .referencia = Textos().referenciaRemuneracao,
                     .nomeReferencia = QStringLiteral("lblReferencia0"),
                     .quadros = {{Controles(legenda(Habitantes),
                                            [](QWidget* pai) {
                                                // A comma is accepted here, and contagem rounds the
                                                // number to a whole one when the box is left.
                                                return QList<QWidget*>{caixaContagem(
                                                    pai, Habitantes, 100,
                                                    QStringLiteral("[0-9.]*(,[0-9]*)?"))};
                                            }),
                                  Controles(legenda(Vereadores),
                                            [](QWidget* pai) {
                                                return QList<QWidget*>{
                                                    caixaContagem(pai, Vereadores, 30,
                                                                  QStringLiteral("[0-9.]*"))};
                                            }),
                                  Valor(RemunVereadores), Valor(RemunPresidente),
                                  Controles(legenda(AtoNormativo),
                                            [](QWidget* pai) {
                                                auto* ato = new QPlainTextEdit(pai);
                                                ato->setObjectName(nomeCaixa(AtoNormativo));
                                                // Tab moves on to the next control instead of
                                                // entering a tab character in the act.
                                                ato->setTabChangesFocus(true);
                                                ato->setFixedHeight(Pixels(900, pai));
                                                return QList<QWidget*>{ato};
                                            })}}}},
        .nomeAbas = QStringLiteral("Tab19")};
    // The page count so far serves as the index, so the limits get lblReferencia1 to
    // lblReferencia4 after the first tab's 0.
    for (const Descricao24::Limite& l : Limites())
        t.paginas << PaginaLimite(l, int(t.paginas.size()));
    return t;
}

} // namespace

// The base constructor runs first and builds the controls from TelaAnexo24, which is why the
// members can already look them up by name.
frmAnexo24::frmAnexo24(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaCaixas(sessaoAberta, TelaAnexo24(), pai),
      m_habitantes(findChild<QLineEdit*>(nomeCaixa(Descricao24::Habitantes))),
      m_vereadores(findChild<QLineEdit*>(nomeCaixa(Descricao24::Vereadores))),
      m_ato(findChild<QPlainTextEdit*>(nomeCaixa(Descricao24::AtoNormativo)))
{
    // Collected in the order of Limites(), so that block i shows entry i of m_dados.limites.
    for (const Descricao24::Limite& l : Limites()) {
        const QString valor = QStringLiteral("lb") + tabela().coluna(l.valor);
        m_blocos << BlocoLimite{
            findChild<QLabel*>(valor + QStringLiteral("_Perc")), findChild<QLabel*>(valor),
            findChild<QLineEdit*>(nomeCaixa(l.atingido) + QStringLiteral("_Perc"))};
    }
    // The inhabitants choose the band of all four limits, so leaving this box recomputes
    // everything.
    connect(m_habitantes, &QLineEdit::editingFinished, this, [this] {
        m_habitantes->setText(contagem(m_habitantes->text()));
        recalcula();
    });
    // Rewritten at each keystroke. setText does not emit textEdited, so the handler does not call
    // itself. Nothing is recomputed, as no limit depends on this count.
    connect(m_vereadores, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_vereadores->setText(contagem(t)); });
    connect(m_ato, &QPlainTextEdit::textChanged, this, [this] {
        if (m_ato->signalsBlocked()) return;
        if (m_ato->toPlainText().size() > MaximoAto) {
            // Without the block, putting back the shortened text would enter this handler again.
            const QSignalBlocker bloqueio(m_ato);
            m_ato->setPlainText(m_ato->toPlainText().left(MaximoAto));
            // setPlainText sends the cursor to the start; this returns it to the end, where typing
            // can go on.
            m_ato->moveCursor(QTextCursor::End);
        }
        marcaAlterado();
    });
    // The act is left out because its own handler above marks the change.
    observa({m_habitantes, m_vereadores});
    // Comes last, since loading writes through the pointers and blocks gathered above.
    PreencheGrid();
}

void frmAnexo24::totaliza()
{
    recalcula();
}

// Copies the inputs alone. Each limit's percentage, value and percentage reached stay as Carrega
// or Calcula last left them, and gravaDados counts on this.
void frmAnexo24::leCaixas()
{
    const ValoresLinhas v = leValores();
    m_dados.habitantes = leContagem(m_habitantes);
    m_dados.vereadores = leContagem(m_vereadores);
    m_dados.remunVereadores = ValorLinha(v, Descricao24::RemunVereadores, 0);
    m_dados.remunPresidente = ValorLinha(v, Descricao24::RemunPresidente, 0);
    m_dados.atoNormativo = m_ato->toPlainText();
    for (int i = 0; i < Limites().size(); ++i) {
        m_dados.limites[i].receita = ValorLinha(v, Limites().at(i).receita, 0);
        m_dados.limites[i].despesa = ValorLinha(v, Limites().at(i).despesa, 0);
    }
}

void frmAnexo24::recalcula()
{
    // Order matters: Calcula works on m_dados, so the boxes must be read before it and the results
    // shown after it. Stored limit values are replaced at this point.
    leCaixas();
    Calcula(m_dados, m_faixas);
    mostraCalculados();
}

void frmAnexo24::mostraCaixas()
{
    ValoresLinhas v;
    // Each column takes a list with one value per line, here a single one.
    v[Descricao24::RemunVereadores] = {m_dados.remunVereadores};
    v[Descricao24::RemunPresidente] = {m_dados.remunPresidente};
    for (int i = 0; i < Limites().size(); ++i) {
        v[Limites().at(i).receita] = {m_dados.limites[i].receita};
        v[Limites().at(i).despesa] = {m_dados.limites[i].despesa};
    }
    mostraValores(v);
    m_habitantes->setText(FormataInteiro(m_dados.habitantes));
    m_vereadores->setText(FormataInteiro(m_dados.vereadores));
    // Showing a stored act is not an edit; unblocked, the handler would mark the window as
    // changed.
    const QSignalBlocker bloqueio(m_ato);
    m_ato->setPlainText(m_dados.atoNormativo);
}

void frmAnexo24::mostraCalculados()
{
    for (int i = 0; i < m_blocos.size(); ++i) {
        const Limite& l = m_dados.limites[i];
        m_blocos[i].percentual->setText(textoPercentual(l.percentual));
        m_blocos[i].valor->setText(FormataValor(l.valor));
        m_blocos[i].atingido->setText(textoAtingido(l.atingido));
    }
}

void frmAnexo24::mostraVazio()
{
    // A period without its row: empty boxes, and nothing computed yet.
    for (int c = 0; c < tabela().colunas.size(); ++c)
        if (auto* e = qobject_cast<QLineEdit*>(caixa(c, 0))) e->clear();
    m_habitantes->clear();
    m_vereadores->clear();
    {
        const QSignalBlocker bloqueio(m_ato);
        m_ato->clear();
    }
    // A bare 0, as the controls are first built, tells an empty period from a computed zero, which
    // carries a percent sign.
    for (const BlocoLimite& b : std::as_const(m_blocos)) {
        b.percentual->setText(QStringLiteral("0"));
        b.valor->setText(FormataValor(Moeda()));
        b.atingido->setText(QStringLiteral("0"));
    }
}

void frmAnexo24::carregaDados()
{
    // Read before the row, because Carrega needs the bands, and read again at each load, so
    // changes to that table are picked up.
    m_faixas = CarregaFaixas(sessao().banco);
    const std::optional<Dados> d = Carrega(sessao().banco, sessao().periodo, m_faixas);
    // A period without a row starts from fresh zeros, so nothing of the one shown before stays in
    // m_dados.
    m_dados = d.value_or(Dados());
    if (d) {
        mostraCaixas();
        mostraCalculados();
    } else {
        mostraVazio();
    }
}

// The limits are written as last loaded or computed, so correcting only the act keeps the stored
// limit values. Those values are what RecusaGravacao tests, and a refusal returns false with
// nothing written.
bool frmAnexo24::gravaDados()
{
    leCaixas();
    const QString recusa = RecusaGravacao(m_dados);
    if (!recusa.isEmpty()) {
        MsgBox(recusa);
        return false;
    }
    Grava(sessao().banco, sessao().periodo, m_dados);
    // Loading again shows the row as stored, for instance a blank act now reading "Não Informado".
    carregaDados();
    return true;
}
