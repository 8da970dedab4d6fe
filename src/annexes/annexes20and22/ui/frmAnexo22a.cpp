/*
 * Builds the Annex 20 window from tables of captions and cell names, then moves figures in and out
 * of it by those names. Tela lists the sections of the five tabs, Quadro turns a section into
 * boxes and TelaAnexo20 gathers them for the base class, whose widgets the constructor then
 * adjusts. Figures travel as a map keyed by widget name: carregaDados keeps them in m_lidas,
 * daTela lays the typed balances over them and recalculates, and mostra writes them back.
 * m_gravadas holds what the close writes to the report row, so it changes at a load or after a
 * completed save.
 */
#include "frmAnexo22a.h"

#include "annexes/annexes20and22/descricao/DescricoesAnexos20e22.h"
#include "annexes/frames/Formulas.h"
#include "platform/Mensagens.h"
#include "platform/Valores.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Anexo20;

namespace {

using Tipo = JanelaCaixas::Tipo;
using Item = JanelaCaixas::Item;

// One line of a section: its caption and the object names of its cells, left to right under the
// section's headings.
struct LinhaTela
{
    QString legenda;
    QStringList celulas; // one per column; empty where the row has no cell
};

// One framed block of a tab. The headings in colunas leave out the caption column, which Quadro
// heads with titulo.
struct SecaoTela
{
    QString titulo;
    QStringList colunas;
    QList<LinhaTela> linhas;
    // A caption over the last two columns.
    QString grupo{};
};

// Makes the object name of an indexed cell: c("lblrreo1b", 3) gives "lblrreo1b(3)". The figures
// use these names as keys, so the spelling has to match exactly.
QString c(const char* arranjo, int indice)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(arranjo)).arg(indice);
}

// Decodes a caption as UTF-8. The accented letters take more than one byte, so reading them as
// Latin-1 would garble them.
QString u(const char* texto)
{
    return QString::fromUtf8(texto);
}

// The cells of the "No Bimestre" columns of the budget balance, the spending by
// function and the pension scheme: filled and stored in the report, not shown.
bool oculta(const QString& nome)
{
    // The lblrreo2b cells are listed one by one because indexes 6 and 7 of the same array hold the
    // nominal and primary results, which stay visible. The two arrays below are hidden whole, by
    // prefix.
    static const QStringList ocultas{c("lblrreo2b", 3), c("lblrreo2b", 4), c("lblrreo2b", 5),
                                     SaldoNoBimestre};
    return nome.startsWith(QLatin1String("lblrreo1a(")) ||
           nome.startsWith(QLatin1String("lblbo01(")) || ocultas.contains(nome);
}

// Chooses the kind of box from the cell's name. The two balances must keep a kind that yields a
// QLineEdit, since daTela looks them up as such.
Tipo tipoDe(const QString& nome)
{
    if (nome == SaldoAteBimestre || nome == SaldoNoBimestre) return Tipo::Digitada;
    // The targets are Annexes 05's and 06's: shown, not typed.
    if (nome == MetaNominal || nome == MetaPrimaria) return Tipo::Calculada;
    return Tipo::Rotulo;
}

// Lists the sections of the tabs, outer list first: the position in it decides the tab number.
// minimo is the education percentage already formatted as text, put into one caption of the fourth
// tab.
QList<QList<SecaoTela>> Tela(const QString& minimo)
{
    // The constructor hides headings by comparing their text with "No Bimestre", so a change of
    // wording here has to be made there too.
    const QStringList bimestre{u("No Bimestre"), u("Até o Bimestre")};
    const QStringList apurado{u("Valor Apurado até o  Bimestre"), u("Saldo a Realizar")};
    // Cells follow the order of the headings: in these pairs the first name is the bimester
    // figure, later hidden, and the second the figure up to the bimester.
    QList<SecaoTela> aba1{
        {u("BALANÇO ORÇAMENTÁRIO - RECEITAS"),
         bimestre,
         {{u("Previsão Inicial da Receita"), {c("lblbo01", 0), c("lblrreo1b", 1)}},
          {u("Previsão Atualizada da Receita"), {c("lblbo01", 1), c("lblrreo1b", 2)}},
          {u("Receitas Realizadas"), {c("lblrreo1a", 3), c("lblrreo1b", 3)}},
          {u("Déficit Orçamentário"), {c("lblrreo1a", 5), c("lblrreo1b", 5)}},
          {u("Saldo de Exercicios Anteriores"), {SaldoNoBimestre, SaldoAteBimestre}}}},
        {u("BALANÇO ORÇAMENTÁRIO - DESPESAS"),
         bimestre,
         {{u("Dotação Inicial"), {c("lblbo01", 2), c("lblrreo1b", 6)}},
          {u("Dotação Atualizada"), {c("lblbo01", 3), c("lblrreo1b", 7)}},
          {u("Despesas Empenhadas"), {c("lblrreo1a", 8), c("lblrreo1b", 8)}},
          {u("Despesas Liquidadas"), {c("lblrreo1a", 9), c("lblrreo1b", 9)}},
          {u("Superávit Orçamentário"), {c("lblrreo1a", 10), c("lblrreo1b", 10)}}}},
        {u("DESPESA POR FUNÇÃO/SUBFUNÇÃO"),
         bimestre,
         {{u("Despesas Empenhadas"), {c("lblrreo1a", 11), c("lblrreo1b", 11)}},
          {u("Despesas Liquidadas"), {c("lblrreo1a", 12), c("lblrreo1b", 12)}}}}};
    const QStringList metas{u("Meta Fixada no Anexo de Metas Fiscais da LDO   (a)"),
                            u("Resultado Apurado até o Bimestre ( b)"),
                            u("% em Relação à Meta (b/a)")};
    // The pension block opens with a line that has no cells, which Quadro shows as a bold heading.
    // In the last block the fixed target comes first, then the result and its percentage of the
    // target.
    QList<SecaoTela> aba2{
        {u("RECEITA CORRENTE LIQUIDA - RCL"),
         {u("Até o Bimestre")},
         {{u("Receita Corrente Liquida"), {c("lblrreo2c", 1)}}}},
        {u("RECEITA/DESPESA DOS REGIMES DE PREVIDÊNCIA"),
         bimestre,
         {{u("Regime Própio de Previdência Social dos Servidores Públicos"), {}},
          {u("Receitas Previdenciárias (IV)"), {c("lblrreo2b", 3), c("lblrreo2c", 3)}},
          {u("Despesas Previdenciárias(V)"), {c("lblrreo2b", 4), c("lblrreo2c", 4)}},
          {u("Resultado Previdenciário(VI)=(IV-V)"), {c("lblrreo2b", 5), c("lblrreo2c", 5)}}}},
        {u("RESULTADO NOMINAL E PRIMÁRIO"),
         metas,
         {{u("Resultado Nominal"), {MetaNominal, c("lblrreo2b", 6), c("lblrreo2c", 6)}},
          {u("Resultado Primário"), {MetaPrimaria, c("lblrreo2b", 7), c("lblrreo2c", 7)}}}}};
    // Starts without lines; the calls below append them in display order.
    SecaoTela restos{u("MOVIMENTAÇÃO DOS RESTOS A PAGAR"),
                     {u("Inscrição"), u("Cancelamento até o bimestre"),
                      u("Pagamento até o bimestre"), u("Saldo")},
                     {}};
    const char* poderes[] = {"Poder Executivo", "Poder Legislativo", "Poder Judiciário",
                             "Ministério Publico"};
    // One index runs across the four arrays: 3 names lblrreo3a(3), lblrreo3b(3), lblrreo3c(3) and
    // lblrreo3d(3), that is enrolment, cancellation, payment and balance of the same line.
    const auto restosLinha = [&](int i, const QString& legenda) {
        restos.linhas << LinhaTela{
            legenda, {c("lblrreo3a", i), c("lblrreo3b", i), c("lblrreo3c", i), c("lblrreo3d", i)}};
    };
    restosLinha(1, u("POR PODER E MINISTÉRIO PÚBLICO"));
    restosLinha(2, u("RESTOS A PAGAR PROCESSADOS"));
    // The powers take indexes 3 to 6 under the processed heading at 2.
    for (int i = 0; i < 4; ++i)
        restosLinha(3 + i, u(poderes[i]));
    restosLinha(7, u("RESTOS A PAGAR NÃO PROCESSADOS"));
    // The same four powers again, now at 8 to 11 under the unprocessed heading at 7; "Ministério
    // Publico" with i = 3 lands on 11.
    for (int i = 0; i < 4; ++i)
        restosLinha(8 + i, u(poderes[i]));
    const QStringList limites{u("Valor Apurado até o Bimestre"),
                              u("% Minimo a Aplicar no Exercício"), u("% Aplicado até o Bimestre")};
    const QString limitesAnuais = u("Limites Constitucionais Anuais");
    // The first three cells of lblrreo4b, indexes 0 to 2, get fixed contents in the constructor.
    // The Union's complement uses index 0 there, while its neighbours in the a and c arrays use 3.
    QList<SecaoTela> aba4{
        {u("DESPESAS COM AÇÕES TÍPICAS DE  - MDE"),
         limites,
         {{u("Mínimo Anual de %1 das Receitas de Impostos na Manutenção e Desenvolvimento do "
             "Ensino")
               .arg(minimo),
           {c("lblrreo4a", 1), c("lblrreo4b", 1), c("lblrreo4c", 1)}},
          {u("Mínimo Anual de 60% do FUNDEB na Remuneração do Magistério com Ensino Fundamental e "
             "Médio"),
           {c("lblrreo4a", 2), c("lblrreo4b", 2), c("lblrreo4c", 2)}},
          {u("Complementação da União ao FUNDEB"),
           {c("lblrreo4a", 3), c("lblrreo4b", 0), c("lblrreo4c", 3)}}},
         limitesAnuais},
        {u("RECEITAS DE OPERAÇÕES DE CRÉDITO E DESPEAS DE CAPITAL"),
         apurado,
         {{u("Receita de Operação de Crédito"), {c("lblrreo4b", 4), c("lblrreo4c", 4)}},
          {u("Despesa de Capital Líquida"), {c("lblrreo4b", 5), c("lblrreo4c", 5)}}}}};
    SecaoTela projecao{u("PROJEÇÃO ATUAL DOS REGIMES DE PREVIDÊNCIA"),
                       {u("Exercício em Referência"), u("10º Exercício"), u("20º Exercício")},
                       {{u("Regime Próprio de Previdência Social"), {}}}};
    // Each caption stands beside its figures: rows 1 to 3 hold revenue, expense and result.
    const char* legendas[] = {"Receitas  Previdenciárias(IV)", "Despesas Previdenciárias(V)",
                              "Resultado Previdenciário(IV-V)",
                              "Repasse da Contribuição Patronal (III)",
                              "Repasse Recebido para Cobertura de Déficit dp RPPS(VI)"};
    // Cell indexes start at 1 and the captions array at 0, hence the i - 1. These lines go after
    // the heading line already in projecao.
    for (int i = 1; i <= 5; ++i)
        projecao.linhas << LinhaTela{u(legendas[i - 1]),
                                     {c("lblrreo5a", i), c("lblrreo5b", i), c("lblrreo5c", i)}};
    // The indexes carry on from the projection's 1 to 5: asset sales take 6 and 7, health 8 and
    // the partnerships 9. Blocks with two columns use the b and c arrays and leave a out.
    QList<SecaoTela> aba5{projecao,
                          {u("RECEITA DE ALIENAÇÃO DE ATIVOS E APLICAÇÃO DE RECURSOS"),
                           apurado,
                           {{u("Receita de Capital  Resultante da Alienação de Ativos"),
                             {c("lblrreo5b", 6), c("lblrreo5c", 6)}},
                            {u("Aplicação de Recursos da Alienação de Ativos"),
                             {c("lblrreo5b", 7), c("lblrreo5c", 7)}}}},
                          {u("DESPESAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE"),
                           limites,
                           {{u("Despesas Próprias em Ações e Serviços Públicos de Saúde"),
                             {c("lblrreo5a", 8), c("lblrreo5b", 8), c("lblrreo5c", 8)}}},
                           limitesAnuais},
                          {u("DESPESAS DE CARÁTER CONTINUADO DERIVADAS DE PPP´S"),
                           {u("% RCL"), u("Valor Exercício")},
                           {{u("DESPESAS DE CARÁTER CONTINUADO DERIVADAS DE PPP´S"),
                             {c("lblrreo5b", 9), c("lblrreo5c", 9)}}}}};
    // The position here becomes the number in "RREO(n)", so reordering the lists renames the tabs.
    return {aba1, aba2, {restos}, aba4, aba5};
}

// A section's boxes: the heading over its last two columns, its headings (the
// window hides the "No Bimestre" ones with their cells) and its lines numbered
// from 1, a line without cells a heading in bold.
QList<Item> Quadro(const SecaoTela& s, int aba)
{
    QList<Item> r;
    // With the three headings of limites, colunaTitulo is 2 and the caption spans columns 2 and 3.
    // The label is named after the tab, which keeps names distinct while a tab has at most one
    // such section, as now: lblGrupo3 and lblGrupo4.
    if (!s.grupo.isEmpty())
        r << Item{.titulos = {s.grupo},
                  .nomesTitulos = {QStringLiteral("lblGrupo%1").arg(aba)},
                  .colunaTitulo = int(s.colunas.size()) - 1,
                  .colunasTitulo = 2};
    r << JanelaCaixas::Titulos(QStringList{s.titulo} + s.colunas);
    // Numbering restarts in each section, so the number alone does not identify a line of the
    // window; the cell names do.
    int campo = 0;
    for (const LinhaTela& linha : s.linhas) {
        // Kept parallel to the names: the type at a position belongs to the cell name at the same
        // position.
        QList<Tipo> tipos;
        for (const QString& n : linha.celulas)
            tipos << tipoDe(n);
        r << Item{.campo = ++campo,
                  .legenda = linha.legenda,
                  .nomes = linha.celulas,
                  .tipos = tipos,
                  .negrito = linha.celulas.isEmpty()};
    }
    return r;
}

JanelaCaixas::Tela TelaAnexo20(const Sessao& sessao)
{
    JanelaCaixas::Tela t{
        .definicao = {.nome = QStringLiteral("frmAnexo22a"),
                      .titulo =
                          QStringLiteral("Anexo 20 - Relatório Resumido da Execução Orçamentária"),
                      .legenda = QStringLiteral("LRF - Art. 48 - Anexo 22"),
                      .emReais = true,
                      .textoEmReais = QStringLiteral("Valores em Real"),
                      .ajuda = 10020,
                      .erroCarga = QStringLiteral("Erro ao tentar Carregar Dados."),
                      .erroGravacao = QStringLiteral("Erro ao Tentar Gravar os Dados."),
                      // The figures are read once, as the window opens; only its own
                      // balances are watched.
                      .tabelas = {Descricao20::Saldos().nome}},
        .nomeAbas = QStringLiteral("SSTAB1"),
        .abaInicial = 1};
    for (const QList<SecaoTela>& secoes : Tela(MinimoEnsino(sessao.codigoOrgao))) {
        // The tab name counts from 1, while the number given to Quadro below counts from 0. Both
        // rely on the page being appended after its sections are built.
        JanelaCaixas::Pagina p{.aba = QStringLiteral("RREO(%1)").arg(t.paginas.size() + 1),
                               .rola = true};
        for (const SecaoTela& s : secoes)
            p.quadros << Quadro(s, int(t.paginas.size()));
        t.paginas << p;
    }
    return t;
}

// The fields are filled by position: period, body code, sphere, menu type.
Contexto contexto(const Sessao& s)
{
    return {s.periodo, s.codigoOrgao, RetornaEsfera(s), RetornaTipoMenu(s)};
}

} // namespace

// The base class receives the whole layout first, so the widgets can be found by name in the body.
// The notice label has to exist before the grid is filled.
frmAnexo22a::frmAnexo22a(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaCaixas(sessaoAberta, TelaAnexo20(sessaoAberta), pai)
{
    // Headings carry no cell name to test, so they are picked by their text; the cells themselves
    // are picked by name in the next loop.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text() == QLatin1String("No Bimestre")) l->setVisible(false);
    for (QWidget* w : findChildren<QWidget*>())
        if (oculta(w->objectName())) w->setVisible(false);
    // The fixed cells: dashes where a forecast has no bimester figure, the legal minimums.
    for (int i = 0; i < 4; ++i)
        findChild<QLabel*>(c("lblbo01", i))->setText(QStringLiteral("-"));
    // These cells are filled once here; mostra changes a cell when the figures carry its name.
    findChild<QLabel*>(c("lblrreo4b", 0))
        ->setText(FormataValor(Moeda::deInteiro(BaseComplementacao)));
    // The same function supplies the percentage in the line's caption, so the two agree for the
    // body in session.
    findChild<QLabel*>(c("lblrreo4b", 1))->setText(MinimoEnsino(sessao().codigoOrgao));
    findChild<QLabel*>(c("lblrreo4b", 2))->setText(QStringLiteral("60%"));

    // Created here and not in the layout because carregaDados writes into it, and that must find
    // it ready.
    m_aviso = new QLabel(this);
    m_aviso->setObjectName(QStringLiteral("lblSemMovimento"));
    m_aviso->setWordWrap(true);
    corpo()->addWidget(m_aviso);
    PreencheGrid();
}

// A balance typed enters the deficit or surplus as it is left.
void frmAnexo22a::totaliza()
{
    // Shows the whole set again, so the typed balances come back formatted along with the results
    // that depend on them.
    mostra(daTela());
}

// Writes figures into the widgets whose object names are their keys, trying an edit box first and
// a label second. A key with neither is passed over.
void frmAnexo22a::mostra(const Figuras& f)
{
    for (auto it = f.cbegin(); it != f.cend(); ++it) {
        const QString texto = FormataValor(it.value());
        if (auto* e = findChild<QLineEdit*>(it.key()))
            e->setText(texto);
        else if (auto* r = findChild<QLabel*>(it.key()))
            r->setText(texto);
    }
}

// Rebuilds the figures from the loaded set plus the two balances on screen. Starting from m_lidas,
// not from the last shown values, keeps repeated calls from building on earlier results. The
// bimester balance is read too although its box is hidden, so its value survives a save.
Figuras frmAnexo22a::daTela() const
{
    Figuras f = m_lidas;
    for (const QString& n : {SaldoNoBimestre, SaldoAteBimestre})
        f[n] = ValorDigitado(findChild<QLineEdit*>(n)->text());
    // Has to follow the two balances, which enter the result.
    CalculaResultado(f);
    return f;
}

// Reads the figures and resets both copies, so closing without a save writes the report from what
// was loaded.
void frmAnexo22a::carregaDados()
{
    const Resumo r = Carrega(sessao().banco, contexto(sessao()));
    m_lidas = m_gravadas = r.figuras;
    mostra(r.figuras);
    // An empty list clears the notice, so a reload does not leave an earlier warning behind.
    m_aviso->setText(
        r.semMovimento.isEmpty()
            ? QString()
            : QStringLiteral("Sem movimento neste bimestre: %1. Os valores que vêm desses anexos "
                             "aparecem como 0,00.")
                  .arg(r.semMovimento.join(QStringLiteral(", "))));
}

// Stores the figures as recalculated from the boxes at this moment, not those last displayed.
bool frmAnexo22a::gravaDados()
{
    const Figuras f = daTela();
    const Sessao s = sessao();
    Grava(s.banco, s.periodo, f);
    // Updated after Grava returns: if it throws, the close still works from the previous figures.
    // m_lidas can stay as it is because daTela replaces both balances in it at each call.
    m_gravadas = f;
    return true;
}

// Writes the report row from m_gravadas. A standard exception is shown to the user and the return
// is true all the same.
bool frmAnexo22a::aoFechar()
{
    // The printed report follows what the window last read or stored; a
    // balance dropped at the question does not reach it.
    try {
        const Sessao s = sessao();
        GravaRelatorio(s.banco, s.periodo, m_gravadas);
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao Carregar Formulário."), e);
    }
    return true;
}
