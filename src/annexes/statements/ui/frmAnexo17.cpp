/*
 * Lays out a two-tab entry window for guarantees and counter-guarantees from a declarative screen
 * description, and connects it to the Anexo17 routines that load, total and store the figures. One
 * Forma value, fixed at construction, decides window name, captions and column count, and the same
 * value goes to Carrega, Totaliza and Grava so that screen and data agree on the periods. Figures
 * travel as a ValoresLinhas read from the boxes, changed in place by Totaliza and shown again
 * through mostra. No copy is kept between calls: the boxes themselves hold what has not been saved
 * yet.
 */
#include "frmAnexo17.h"

#include "annexes/statements/descricao/DescricoesAnexos17a19.h"
#include "shell/Programa.h"

#include <QLineEdit>

using namespace Anexo17;

namespace {

using Tipo = JanelaCaixas::Tipo;
using Item = JanelaCaixas::Item;

// The tab's headings over its columns: the balances of the previous exercise and of each period.
QList<Item> Cabecalho(const QString& titulo, const char* nomeGrupo, const QStringList& periodos)
{
    // The first row places the group name over the third cell; the second names the columns: a
    // blank over the captions, the previous exercise, then one title per period. With three
    // quadrimesters the second row therefore has 2 + 3 = 5 cells.
    return {JanelaCaixas::Titulos(
                {titulo, QString(), QStringLiteral("SALDO DO EXERCÍCIO DE %1").arg(AnoExercicio)},
                {QString(), QString(), QString::fromLatin1(nomeGrupo)}),
            JanelaCaixas::Titulos(
                QStringList{QString(), QStringLiteral("SALDO EXERCÍCIO ANTERIOR")} + periodos)};
}

// Lines primeiro..ultimo; the two-period form words some captions otherwise than the catalogue.
QList<Item> LinhasDe(Forma forma, int primeiro, int ultimo)
{
    // A line missing from this hash gets an empty caption from value(), just what the general form
    // passes for its lines, so these four alone carry a wording of their own.
    const QHash<int, QString> doisPeriodos{
        {13, QStringLiteral("Aval ou fiança em operações de crédito")},
        {16, QStringLiteral("Aval ou fiança em operações de crédito")},
        {17, QStringLiteral("Outras garantias nos Termos da LRF")},
        {18, QStringLiteral("TOTAL DAS CONTRAGARANTIAS RECEBIDAS (VII) = (V+VI)")}};
    QList<Item> r;
    for (int campo = primeiro; campo <= ultimo; ++campo)
        r << Item{.campo = campo,
                  .legenda = forma == Forma::Geral ? QString() : doisPeriodos.value(campo),
                  .negrito = (campo >= LinhaTotal && campo <= LinhaAlerta) || campo == 18,
                  .recuada = Digitada(campo) && campo != LinhaRcl};
    return r;
}

JanelaCaixas::Tela TelaAnexo17(Forma forma)
{
    const bool geral = forma == Forma::Geral;
    const QStringList quadrimestres{QStringLiteral("Até o 1o Quadrim."),
                                    QStringLiteral("Até o 2o Quadrim."),
                                    QStringLiteral("Até o 3o Quadrim.")};
    const QStringList semestres{QStringLiteral("Até o 1o Semestre."),
                                QStringLiteral("Até o 2o Semestre.")};
    return {
        .definicao = {.nome = geral ? QStringLiteral("frmAnexo17") : QStringLiteral("frmAnexo17mn"),
                      .titulo = geral ? QStringLiteral("Anexo 17 - Demonstrativo das Garantias e "
                                                       "Contragarantias de Valores")
                                      : QStringLiteral("Anexo 17"),
                      .legenda = geral
                                     ? QStringLiteral(
                                           "LRF, art. 55, inciso I, alínea \"c\" e art. 40, § 1º - "
                                           "Resolução n° 012/2007 ZEL/QZ, art. 6º, §2°, inciso II, "
                                           "\"c\";")
                                     : QStringLiteral(
                                           "LRF, art. 55, inciso I, alínea \"c\" e art. 40, § 1º - "
                                           "Anexo 17"),
                      .emReais = true,
                      .ajuda = 10017,
                      .tabelas = {Tabela(forma).tabela}},
        .paginas = {{.aba = QStringLiteral("Garantias"),
                     .quadros = {Cabecalho(QStringLiteral("GARANTIAS CONCEDIDAS"), "Label12",
                                           geral ? quadrimestres : semestres) +
                                 LinhasDe(forma, 1, LinhaAlerta)}},
                    {.aba = QStringLiteral("Contra-Garantias"),
                     .quadros = {Cabecalho(geral ? QStringLiteral("CONTRAGARANTIAS")
                                                 : QStringLiteral("CONTRAGARANTIAS RECEBIDAS"),
                                           "Label28",
                                           geral ? quadrimestres : quadrimestres.mid(0, 2)) +
                                 LinhasDe(forma, LinhaAlerta + 1, Anexo17::Linhas)}}},
        .catalogo = &Descricao17::Catalogo(),
        .colunas = Colunas(forma),
        .nome =
            [](int campo, int coluna) {
                return QStringLiteral("txt%1%2%3")
                    .arg(TipoCampo(campo))
                    .arg(QChar(u'a' + coluna))
                    .arg(campo);
            },
        .tipo = JanelaCaixas::TipoPor(&Digitada),
        // Only digits, the comma and at most two decimals go in: no amount is negative.
        .caracteres = JanelaCaixas::SemSinal(),
        .nomeAbas = QStringLiteral("SSTab1")};
}

} // namespace

frmAnexo17::frmAnexo17(const Sessao& sessaoAberta, Forma forma, QWidget* pai)
    : JanelaCaixas(sessaoAberta, TelaAnexo17(forma), pai), m_forma(forma)
{
    // Filling has to start from this body: while the base constructor runs, virtual calls do not
    // reach this class's overrides and m_forma is not yet set.
    PreencheGrid();
}

void frmAnexo17::mostra(const ValoresLinhas& valores)
{
    // The zeros below must be written after this call, since they replace what it put in the
    // percentage boxes. A negative revenue counts as none, just like zero.
    mostraValores(valores);
    // Without a revenue there is no percentage: the line shows a bare "0".
    for (int c = 0; c < Colunas(m_forma); ++c)
        if (ValorLinha(valores, LinhaRcl, c) <= Moeda())
            if (auto* e = qobject_cast<QLineEdit*>(caixa(LinhaPercentual, c)))
                e->setText(QStringLiteral("0"));
}

void frmAnexo17::carregaDados()
{
    const Sessao s = sessao();
    // A colunaRcl below zero means that no revenue box is locked. Otherwise the one box of that
    // column is disabled and the revenue of the other periods is left as it is.
    const Dados d = Carrega(s.banco, s.periodo, m_forma);
    mostra(d.valores);
    // The revenue taken from Annex 03 is not typed over.
    if (d.colunaRcl >= 0) habilita(LinhaRcl, d.colunaRcl, false);
}

void frmAnexo17::totaliza()
{
    // The boxes are the source here, not the database, so figures typed but not yet saved take
    // part in the totals.
    ValoresLinhas v = leValores();
    Totaliza(v, m_forma);
    mostra(v);
}

bool frmAnexo17::gravaDados()
{
    const Sessao s = sessao();
    // An exception from Grava or from the reload leaves through this method, so true is returned
    // only when both have come back.
    Grava(s.banco, s.periodo, m_forma, leValores());
    carregaDados();
    return true;
}
