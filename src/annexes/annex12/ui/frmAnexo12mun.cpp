/*
 * Describes a five-page window of boxes as one Tela value, hands it to JanelaCaixas to build, and
 * then moves values between the boxes and the functions of Anexo12Mun. A row's field number ties
 * everything together: it picks the caption, gives the box its name and says which value the row
 * shows. Loading goes from Carrega to the boxes, recomputing goes from the boxes through Totaliza
 * and back, and saving goes from the boxes to Grava. The class keeps no copy of the values, so the
 * boxes are the only state between these steps. The constructor looks labels up by name, so the
 * names set in the description and those used there must agree.
 */
#include "frmAnexo12mun.h"

#include "annexes/annex12/Anexo12Mun.h"
#include "shell/Sessao.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

using Tipo = JanelaCaixas::Tipo;
using Item = JanelaCaixas::Item;
using namespace Anexo12Mun;

// The boxes keep the names of the form: initial values and the a column of
// lines 23 to 30 are control arrays; lines 8 to 12 are spelt with a capital T.
QString nome(int campo, int coluna)
{
    // The initial-value column is settled first, before any letter is worked out: field 23 becomes
    // txti(23). In column A, fields 23 to 30 take the same array form, such as txta(24).
    if (coluna == Inicial) return QStringLiteral("txti(%1)").arg(campo);
    if (coluna == A && campo >= 23 && campo <= 30) return QStringLiteral("txta(%1)").arg(campo);
    // Column 1 gives the letter a, column 2 gives b, and so on, so a new column in the middle
    // would rename the boxes after it.
    const QChar letra = QChar(u'a' + coluna - 1);
    // Two boxes depart from the spelling of their row: field 11 loses the capital in column A but
    // keeps it in the other lettered columns, and field 33 has it in column A alone. Object names
    // are case-sensitive, so a change here alters what a lookup by name finds.
    const bool maiuscula = (campo >= 8 && campo <= 12 && !(campo == 11 && coluna == A)) ||
                           (campo == 33 && coluna == A);
    // The parts are joined without padding or separator: field 9 in column 2 gives Txt9b, and
    // field 16 in the same column gives txt16b.
    return QStringLiteral("%1%2%3")
        .arg(maiuscula ? QStringLiteral("Txt") : QStringLiteral("txt"))
        .arg(campo)
        .arg(letra);
}

// The lines of the form: number, caption, indented under a heading.
struct Linha
{
    // Also the key by which Linhas cuts the table into pages, so renumbering an entry can move it
    // to another page.
    int campo;
    // UTF-8 bytes, decoded with fromUtf8 where the row is built; a plain Latin-1 conversion would
    // spoil the accents.
    const char* legenda;
    // Decides the weight as well: a row that is not indented is drawn in bold.
    bool recuada;
};
// The order here is the order on screen, because Linhas walks the table from top to bottom.
// Numbers run from 1 to 44 without a gap, and the pages take 1 to 14, 15 to 22, 23 to 29, 30, 31
// to 37 and 38 to 44, so each row appears once. A row added with a higher number stays invisible
// until a page's range is widened.
const Linha LinhasForma[] = {
    {1, "RECEITA DE IMPOSTOS E TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS(I)", false},
    {2, "Impostos", true},
    {3, "Multas, Juros de Mora,Atualização Monetária e Dívida Ativa dos Impostos", true},
    {4, "Receita de Tranferências Constitucionais Legais", true},
    {5, "Da União", true},
    {6, "Do Estado", true},
    {7, "TRANSFERÊNCIA DE RECURSOS DO SISTEMA ÚNICO DE SAÚDE - SUS (II)", false},
    {8, "Da União para o Município", true},
    {9, "Do Estado  Para o Município", true},
    {10, "Demais Municípios para o Município", true},
    {11, "Outras Receitas do SUS", true},
    {12, "RECEITAS DE OPERAÇÕES DE CRÉDITO VINCULADOS À SAÚDE(III)", false},
    {13, "OUTRAS RECEITAS ORÇAMENTÁRIAS", false},
    {14, "(-)DEDUÇÃO PARA O FUNDEB", false},
    {15, "DESPESAS CORRENTES", false},
    {16, "Pessoal e Encargos Sociais", true},
    {17, "Juros e Encargos da Dívida", true},
    {18, "Outras Despesas Correntes", true},
    {19, "DESPESAS DE CAPITAL", false},
    {20, "Investimentos", true},
    {21, "Inversões Financeiras", true},
    {22, "Amortização da Dívida ", true},
    {23, "DESPESAS COM SAÚDE", false},
    {24, "(-)DESPESAS COM INATIVOS E PENSIONISTAS", true},
    {25, "(-)DESPESAS CUSTEADAS COM OUTROS RECURSOS DESTINADOS A SAÚDE", true},
    {26, "Recursos de Transferência do Sistema Único da Saúde - SUS", true},
    {27, "Recursos de Operações de Crédito", true},
    {28, "Outros Recursos", true},
    {29,
     "(-)RP INSCRITOS NO EXERCICIO SEM DISPONIBILIDADE FINANCEIRA VINCULADA  DE RECURSOS PRÓPRIOS",
     true},
    {30, "RP DE DESPESAS PRÓPRIAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE", true},
    {31, "Atenção Básica", true},
    {32, "Assistência Hospitalar e Ambulatorial", true},
    {33, "Suporte Profilático e Terapêutico", true},
    {34, "Vigilância Sanitária", true},
    {35, "Vigilância Epidemiológica", true},
    {36, "Alimentação e Nutrição", true},
    {37, "Outras Subfunções", true},
    {38, "DESPESAS COM SAÚDE", false},
    {39, "(-)DESPESAS COM INATIVOS E PENSIONISTAS", true},
    {40, "(-)DESPESAS CUSTEADAS COM OUTROS  RECURSOS DESTINADOS A SAÚDE", true},
    {41, "Recursos de trnsferência do Sistema Único da Saúde - SUS", true},
    {42, "Recursos de Operações de Crédito", true},
    {43, "Outros Recursos", true},
    {44,
     "(-)RP INSCRITOS NO EXERCÍCO  SEM DISPONIBILIDADE FINANCEIRA VINCULADA  DE RECURSOS PRÓPIOS",
     true},
};

// Lines primeiro..ultimo of the form, their captions the form's own (no catalogue
// holds this numbering): a heading in bold, its parts indented.
QList<Item> Linhas(int primeiro, int ultimo)
{
    // Both ends are included, so Linhas(30, 30) gives exactly one row, and a range that matches
    // nothing gives an empty list.
    QList<Item> r;
    for (const Linha& l : LinhasForma)
        if (l.campo >= primeiro && l.campo <= ultimo)
            r << Item{.campo = l.campo,
                      .legenda = QString::fromUtf8(l.legenda),
                      .negrito = !l.recuada,
                      .recuada = l.recuada};
    return r;
}

// A row that shows results in labels instead of boxes. The names go by column starting with the
// initial values, as in lblprevinicrec followed by lbltotalrec_a, so leaving one out would shift
// the rest; a column without a label needs an empty string in its place.
Item Total(int campo, const char* legenda, const QStringList& nomes)
{
    return {.campo = campo,
            .legenda = QString::fromUtf8(legenda),
            .nomes = nomes,
            .tipos = {Tipo::Rotulo}};
}

// A page's headings: the captions over the columns, the realised columns' period
// (named on the pages that show it) and the columns' letters.
QList<Item> Cabecalho(const QStringList& titulos, const QStringList& letras, int periodo)
{
    // Five cells, one for the caption column and four for the values; index 3 is the realised
    // column. With periodo 2 its label is named lblateosem2, which is how the constructor finds
    // it; with 0 it stays unnamed and the constructor does not touch it.
    QStringList nomes(5);
    if (periodo > 0) nomes[3] = QStringLiteral("lblateosem%1").arg(periodo);
    QStringList textos(5);
    textos[3] = QStringLiteral("<ate o sem. atual>");
    // Three rows in a fixed order: captions, period, letters. The lists passed in have five
    // entries like the ones built here, which keeps the three rows aligned.
    return {JanelaCaixas::Titulos(titulos), JanelaCaixas::Titulos(textos, nomes),
            JanelaCaixas::Titulos(letras)};
}

// The whole page is a single frame of rows that scrolls, so a long page such as the third needs no
// second frame.
JanelaCaixas::Pagina Pagina(const char* aba, QList<Item> itens)
{
    return {.aba = QString::fromUtf8(aba), .quadros = {itens}, .rola = true, .estica = false};
}

// The complete description of the window: identity, pages, columns, and the functions that name
// and type the boxes. Each page is its heading rows, a slice of the form's rows and its totals,
// joined with +, so the order of the operands is the order on screen. The totals use field
// constants of Anexo12Mun instead of numbers from the table.
JanelaCaixas::Tela TelaAnexo12mun()
{
    const QString dotacao = QStringLiteral("DOTAÇÃO INICIAL");
    // Shared by the last three pages; the second page spells out its own heading, so an edit here
    // does not reach it.
    const QString liquidadas = QStringLiteral("DEPSESAS LIQUIDADAS");
    const QString porSubfuncao = QStringLiteral("DESPESAS COM SAÚDE\n(Por Subfunção)");
    // Letters for the third and fifth pages, which both set the realised amount against the health
    // spending. The first three cells are empty to keep (e) under the realised column.
    const QStringList proprias{QString(), QString(), QString(), QStringLiteral("(e)"),
                               QStringLiteral("(e/desp. saúde)")};
    // Two pages break the usual pattern. The third goes on after its total with a second block
    // that has two heading rows of its own, field 30 and the compensation, whose two leading empty
    // names put txtCompensacao in the third value column. The fourth shows the Limite row above
    // its lines, not below them. At the end, nome supplies the box names and Digitada decides
    // which boxes can be typed in.
    return {
        .definicao =
            {.nome = QStringLiteral("frmAnexo12mun"),
             .titulo = QStringLiteral(
                 "Anexo 12 - Demonstrativo da Receita de Impostos e das Despesas com Saúde "),
             .ajuda = 1200,
             .erroGravacao = QStringLiteral("Erro ao tentar gravar os valores do Anexo 12."),
             .tamanho = {16500, 9000}},
        .paginas =
            {Pagina("Receitas",
                    Cabecalho({QStringLiteral("RECEITA"), QStringLiteral("PREVISÃO  INICIAL"),
                               QStringLiteral("PREVISÃO ATUALIZADA"),
                               QStringLiteral("RECEITAS REALIZADAS"), QStringLiteral("%")},
                              {QString(), QString(), QStringLiteral("(a)"), QStringLiteral("(b)"),
                               QStringLiteral("(b / a)")},
                              1) +
                        Linhas(1, 14) +
                        QList<Item>{Total(
                            TotalReceitas, "TOTAL",
                            {QStringLiteral("lblprevinicrec"), QStringLiteral("lbltotalrec_a"),
                             QStringLiteral("lbltotalrec_b"), QStringLiteral("lbltotalrec_c")})}),
             Pagina("Despesas com Saúde (por Natureza)",
                    Cabecalho(
                        {QStringLiteral("DESPESAS COM SAÚDE\n(Por Grupo de Natureza de Despesa)"),
                         dotacao, QStringLiteral("DOTAÇÃO ATUALIZADA"),
                         QStringLiteral("DESPESAS LIQUIDADAS"), QStringLiteral("%")},
                        {QString(), QString(), QStringLiteral("(c)"), QStringLiteral("(d)"),
                         QStringLiteral("(d / c)")},
                        2) +
                        Linhas(15, 22) +
                        QList<Item>{Total(TotalDespesas, "TOTAL(IV)",
                                          {QStringLiteral("lblprevinicdesp"),
                                           QStringLiteral("lbldescomSaude_a(0)"),
                                           QStringLiteral("lbldescomSaude_b"),
                                           QStringLiteral("lbldescomSaude_c")})}),
             Pagina("Despesas Próprias com  Ações e Serviços Públicos de  Saúde",
                    Cabecalho(
                        {QStringLiteral("DESPESAS PRÓPRIAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE"),
                         dotacao, QStringLiteral("DOTAÇÃO ATUALIZADA"), liquidadas,
                         QStringLiteral("%")},
                        proprias, 3) +
                        Linhas(23, 29) +
                        QList<Item>{Total(TotalProprias,
                                          "TOTAL DAS DESPESAS PRÓPRIAS COM AÇÕES E SERVIÇOS "
                                          "PÚBLICOS DE SAÚDE (V)",
                                          {QStringLiteral("lbldescomSaude_i"),
                                           QStringLiteral("lbldescomSaude_a(1)"),
                                           QStringLiteral("lbltotaldespropia"),
                                           QStringLiteral("lblporcentpropia")}),
                                    JanelaCaixas::Titulos(
                                        {QStringLiteral("CONTROLE DE RESTOS A PAGAR VINC. A SAUDE"),
                                         QStringLiteral("INSCRITOS EM EXERCÍCIOS ANTERIORES"),
                                         QString(), QStringLiteral("RESTOS A PAGAR"), QString()}),
                                    JanelaCaixas::Titulos(
                                        {QString(), QStringLiteral("Aplicação minima em 2005(f)"),
                                         QStringLiteral("Aplçicação apurada em 2005(g)"),
                                         QStringLiteral("Inscritos em 31 de dezembro de 2005"),
                                         QStringLiteral("Cancelados em 2006(h)")})} +
                        Linhas(30, 30) +
                        QList<Item>{{.campo = Compensacao,
                                     .legenda = QStringLiteral("COMPENSAÇÃO DE RESTOS A PAGAR "
                                                               "CANCELADOS EM 2006 (VI)"),
                                     .nomes = {QString(), QString(),
                                               QStringLiteral("txtCompensacao")},
                                     .tipos = {Tipo::Calculada}}}),
             Pagina(
                 "Despesas com Saúde (por Subfunção)",
                 Cabecalho({porSubfuncao, dotacao, QStringLiteral("DOTAÇÃO ATUALIZADA"), liquidadas,
                            QStringLiteral("%")},
                           {QString(), QString(), QString(), QStringLiteral("(i)"),
                            QStringLiteral("(i / total i)")},
                           4) +
                     QList<Item>{Total(
                         Limite,
                         "PARTICIPAÇÃO DAS DESPESAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE NA "
                         "RECEITA DE IMPOSTOS E TRANSFERÊNCIAS CONSTITUCIONAIS LEGAIS - LIMITE "
                         "CONSTITUCIONAL <%> (V - VI/I)",
                         {QStringLiteral("lbllimite")})} +
                     Linhas(31, 37) +
                     QList<Item>{Total(
                         TotalSubfuncoes, "TOTAL",
                         {QStringLiteral("lbltotali"), QStringLiteral("lbltotal_c"),
                          QStringLiteral("lbltotal_e"), QStringLiteral("lblpercent_e")})}),
             Pagina("Evolução do Percentual da Despesa com Saúde",
                    Cabecalho({porSubfuncao, dotacao, QStringLiteral("DOTAÇÃO ATUALIZADA"),
                               liquidadas, QStringLiteral("%")},
                              proprias, 0) +
                        Linhas(38, 44) +
                        QList<Item>{
                            Total(TotalEvolucao, "DESPESAS COM  AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE",
                                  {QStringLiteral("lbltotalDespPropia_i"),
                                   QStringLiteral("lbltotalDespPropia_a"),
                                   QStringLiteral("lbltotalDespPropia_b"),
                                   QStringLiteral("lbltotalDespPropia_c")})})},
        .colunas = Colunas,
        .nome = &nome,
        .tipo = JanelaCaixas::TipoPor(&Digitada),
        .caracteres = JanelaCaixas::SemSinal(),
        .nomeAbas = QStringLiteral("SSTab1")};
}

} // namespace

// The base receives the finished description and builds the boxes first; the body below relies on
// them being there.
frmAnexo12mun::frmAnexo12mun(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaCaixas(sessaoAberta, TelaAnexo12mun(), pai)
{
    // The window is the parent, so Qt deletes the notice with it. Position 0 puts it above the
    // pages.
    auto* aviso = new QLabel(
        QStringLiteral("OBS AO DESENVOLVIMENTO: ESTE FORM NÃO ESTÁ SENDO UTILIZADO"), this);
    aviso->setObjectName(QStringLiteral("Label34"));
    corpo()->insertWidget(0, aviso);
    // The four labels named by Cabecalho all get the title of the same open period. The result of
    // findChild is used directly, so the pages must keep passing 1 to 4 between them; dropping one
    // of these numbers means shortening this loop too.
    for (int periodo = 1; periodo <= 4; ++periodo)
        findChild<QLabel*>(QStringLiteral("lblateosem%1").arg(periodo))
            ->setText(TituloPeriodo(sessao().periodo));
    // Comes last, when the boxes and period titles exist. Called from this constructor, virtual
    // functions already resolve to the overrides below, which they would not do during the base
    // constructor.
    PreencheGrid();
}

// Shows what Carrega returns for the open period as it stands, with no call to Totaliza in
// between.
void frmAnexo12mun::carregaDados()
{
    mostraValores(Carrega(sessao().banco, sessao().periodo));
}

// Totaliza, with a capital, is the Anexo12Mun function that works on the values read from the
// boxes; the lower-case name is this override. All values are then shown again, not just those
// that changed.
void frmAnexo12mun::totaliza()
{
    ValoresLinhas v = leValores();
    Totaliza(v);
    mostraValores(v);
}

// Reads the boxes afresh, so what is stored is what is on screen at that moment. True is returned
// as soon as Grava comes back, which leaves an exception as the way a failed write can reach the
// caller.
bool frmAnexo12mun::gravaDados()
{
    Grava(sessao().banco, sessao().periodo, leValores());
    return true;
}
