/*
 * Builds the windows of Annexes 29 to 37 from descriptions made by the TelaNN functions, which
 * hold captions, columns and line ranges. The windows come in three kinds: grids over one shared
 * value matrix, boxes that hold the amounts themselves, and registers whose grid loads its own
 * rows. In the first two kinds Metas::Carrega supplies the values, Metas::Totaliza recomputes the
 * totals and Metas::Grava stores them for the session's period. Annex 34 joins a register to the
 * grid kind on its third tab. Each concrete constructor calls PreencheGrid last, once its controls
 * exist.
 */
#include "JanelasMetas.h"

#include "annexes/statements/descricao/DescricoesMetas.h"
#include "platform/ui/Formulario.h"
#include "shell/Programa.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Reads AnoExercicio at each call, so captions follow the exercise in force when the window is
// built. With exercise 2024, Ano(-2) gives "2022".
QString Ano(int desvio)
{
    return QString::number(AnoExercicio + desvio);
}

const QString LDO = QStringLiteral("LEI DE DIRETRIZES ORÇAMENTÁRIAS");
// The box windows word a failed reading of their rows otherwise than the grids.
const QString ErroCargaCaixas = QStringLiteral("Erro ao Tentar Carregar Registros.");
const QString MetasAnuais = QStringLiteral("METAS ANUAIS");

// Shared settings of the windows tied to one annex table. The title is decoded as UTF-8 because it
// carries accents; nome is decoded as Latin-1, so it must stay plain ASCII. The load message is a
// default that TelaCaixas and Tela34 replace.
JanelaAnexo::Definicao Definicao(const char* nome, const char* titulo, int ajuda,
                                 const TabelaAnexo& tabela)
{
    return {.nome = QString::fromLatin1(nome),
            .titulo = QString::fromUtf8(titulo),
            .ajuda = ajuda,
            .erroCarga = QStringLiteral("Erro na exibição dos Dados"),
            .erroGravacao = QStringLiteral("Erro na Atualização"),
            .sucesso = QStringLiteral("Valores Incluidos Com Sucesso"),
            .tabelas = {tabela.nome},
            .tamanho = {15000, 7000}};
}

JanelaMetas::Tela Tela29()
{
    QList<ColunaDemonstrativo> colunas;
    const char* letras[] = {"a", "b", "c"};
    // Each year takes three consecutive column indices: ano = 1 gives 3 for the current value, 4
    // for the constant value and 5 for the percentage. The order must match the columns of the
    // value matrix, since the index is the link between the two.
    for (int ano = 0; ano < 3; ++ano) {
        colunas << ColunaDemonstrativo{QStringLiteral("Valor Corrente (%1) (%2)")
                                           .arg(Ano(ano), QLatin1String(letras[ano])),
                                       3 * ano,
                                       2000,
                                       true,
                                       true,
                                       20}
                << ColunaDemonstrativo{QStringLiteral("Valor Constante (%1)").arg(Ano(ano)),
                                       3 * ano + 1,
                                       2000,
                                       true,
                                       true,
                                       20}
                << ColunaDemonstrativo{
                       QStringLiteral("%PIB (a/PIB) X 100"), 3 * ano + 2, 1500, true, true, 20};
    }
    return {
        Definicao("frmAnexo29", "Anexo 29 - ANEXO DE METAS ANUAIS", 10029, Descricao29::Tabela()),
        {{QStringLiteral("Label1"), LDO},
         {QStringLiteral("Label2"), QStringLiteral("ANEXO  DE METAS FISCAIS")},
         {QStringLiteral("Label3"), MetasAnuais},
         {QStringLiteral("Label4"),
          QStringLiteral("LRF, art. 4º, § 1º c/c Resolução nº 012/2007, art 2º, II, a ,1")}},
        colunas,
        {{QStringLiteral("GridMeta"), 1, Descricao29::UltimaLinha}},
        &Metas::Anexo29()};
}

// Both the forecast and the realised columns are for the exercise year - 2, the year under
// assessment. The indices come from Descricao30, so the order on screen can change without
// touching the stored columns.
JanelaMetas::Tela Tela30()
{
    using namespace Descricao30;
    return {
        Definicao("frmAnexo30", "Anexo 30 - Metas Anuais", 10030, Tabela()),
        {{QStringLiteral("Label1"), LDO},
         {QStringLiteral("Label2"),
          QStringLiteral("AVALIAÇÃO DO CUMPRIMENTO DAS METAS FISCAIS DO EXERCÍCIO ANTERIOR")},
         {QStringLiteral("Label3"), MetasAnuais},
         {QStringLiteral("Label4"),
          QStringLiteral(
              "LRF, art. 4º, §2º, inciso I c/c Resolução n° 012/2007, art. 2° “a”, 2”;")}},
        {{QStringLiteral("Metas Previstas em %1(a)").arg(Ano(-2)), Prevista, 2000, true, true, 20},
         {QStringLiteral("%PIB "), PorcPrevista, 1500, true, true, 20},
         {QStringLiteral("Metas Realizadas em %1(b)").arg(Ano(-2)), Realizada, 2000, true, true,
          20},
         {QStringLiteral("%PIB"), PorcRealizada, 1500, true, true, 20},
         {QStringLiteral("Variação Valor (c)=(b-a)"), Variacao, 2000, true, false, 20},
         {QStringLiteral("%(c/a)x100"), PorcVariacao, 1500, true, false, 20}},
        {{QStringLiteral("GridMeta"), 1, UltimaLinha}},
        &Metas::Anexo30()};
}

JanelaMetas::Tela Tela31()
{
    using namespace Descricao31;
    // The table's order: each year after the first followed by its percentage.
    QList<ColunaDemonstrativo> colunas{{Ano(-3), IndiceAno(0), 2000, true, true, 20}};
    // The first year stands alone and each later one brings two columns, so the grid has 2 * Anos
    // - 1 of them. With k = 1 the year is Ano(-2), and its percentage caption differs from the
    // later ones by a trailing blank.
    for (int k = 1; k < Anos; ++k)
        colunas << ColunaDemonstrativo{Ano(k - 3), IndiceAno(k), 2000, true, true, 20}
                << ColunaDemonstrativo{k == 1 ? QStringLiteral("% ") : QStringLiteral("%"),
                                       IndicePercentual(k),
                                       1500,
                                       true,
                                       false,
                                       20};
    // One table is split over two grids with the same columns. The second range starts at
    // LinhasBloco + 1, directly after the first one ends; a gap would hide lines and an overlap
    // would show them twice.
    return {
        Definicao("frmAnexo31",
                  "Anexo 31 Metas Fiscais Atuais Comparadas com as Fixadas nos Três Exercícios "
                  "Anteriores",
                  10031, Tabela()),
        {{QStringLiteral("Label1"),
          QStringLiteral("LRF, art.4º, §2º, inciso II c/c Resolução n° 012/2007, art. 2° “a”, 2”")},
         {QStringLiteral("Label2"), QStringLiteral("R$ 1,00")}},
        colunas,
        {{QStringLiteral("GridMeta1"), 1, LinhasBloco, QStringLiteral("Label4"),
          QStringLiteral("VALORES A PREÇOS CORRENTES")},
         {QStringLiteral("GridMeta2"), LinhasBloco + 1, UltimaLinha, QStringLiteral("Label5"),
          QStringLiteral("VALORES A PREÇOS CONSTANTES")}},
        &Metas::Anexo31()};
}

using Tipo = MatrizValores::Tipo;

// The fixed labels of a window, centred, top to bottom.
void AdicionaRotulos(QWidget* janela, QVBoxLayout* corpo,
                     const QList<QPair<QString, QString>>& rotulos)
{
    for (const auto& [nome, texto] : rotulos) {
        auto* l = new QLabel(texto, janela);
        l->setObjectName(nome);
        l->setAlignment(Qt::AlignCenter);
        corpo->addWidget(l);
    }
}

using Item = JanelaCaixas::Item;

// A goal's boxes: the catalogue's captions, each box named by its column's prefix and line
// ("txt2005(3)").
JanelaCaixas::Tela TelaCaixas(JanelaAnexo::Definicao definicao,
                              QList<QPair<QString, QString>> rotulos, const Metas::Anexo& anexo,
                              const QStringList& prefixos, QList<Item> itens,
                              const QString& caracteres = QStringLiteral("[-0-9.,]*"))
{
    definicao.erroCarga = ErroCargaCaixas;
    // catalogo points into anexo, which is taken by reference, so the annex must outlive the
    // window that uses this description. The number of prefixes is also the number of columns,
    // which keeps both in agreement when a column is added.
    return {.definicao = std::move(definicao),
            .paginas = {{.quadros = {std::move(itens)}}},
            .catalogo = &anexo.catalogo,
            .colunas = int(prefixos.size()),
            .nome =
                [prefixos](int campo, int c) {
                    // The lambda owns a copy of prefixos because it is called after this function
                    // has returned. Here c counts from 0 and must stay below colunas, as at()
                    // accepts no index outside the list.
                    return QStringLiteral("%1(%2)").arg(prefixos.at(c)).arg(campo);
                },
            .caracteres = caracteres,
            .rotulos = std::move(rotulos)};
}

// Gives one tipo for the whole line, whether the annex has six columns, three or just one. A line
// without a legenda of its own takes its caption from the catalogue.
Item Linha(int campo, Tipo tipo = Tipo::Digitada, bool recuada = false)
{
    return {.campo = campo, .tipos = {tipo}, .recuada = recuada};
}

// The years 2005, 2004 and 2003 inside the control names are fixed text. The captions move with
// the exercise, from Ano(-2) back to Ano(-4), so a box named txt2005 shows the exercise year - 2.
JanelaCaixas::Tela Tela32()
{
    using namespace Descricao32;
    // Seven headings for six value columns: the first one stands over the line captions. The same
    // list heads both halves of the window.
    const QStringList titulos{QStringLiteral("PATRIMÔNIO LIQUIDO"),
                              Ano(-2),
                              QStringLiteral("%"),
                              Ano(-3),
                              QStringLiteral("%"),
                              Ano(-4),
                              QStringLiteral("%")};
    // A total line names its controls one by one instead of using the prefixes, so nomes must
    // follow the column order: value, percentage, three times over. The two suffixes differ:
    // total(TotalPatrimonio, "a", "1") yields lbl2005a, lblperca1, lbl2004a, lblpercb1, lbl2003a
    // and lblpercc1.
    const auto total = [](int campo, const char* sufixo, const char* porc) {
        const QString s = QLatin1String(sufixo), p = QLatin1String(porc);
        return Item{.campo = campo,
                    .legenda = QStringLiteral("TOTAL"),
                    .nomes = {"lbl2005" + s, "lblperca" + p, "lbl2004" + s, "lblpercb" + p,
                              "lbl2003" + s, "lblpercc" + p},
                    .tipos = {Tipo::Rotulo}};
    };
    return TelaCaixas(
        Definicao("frmAnexo32", "Anexo 32 -  Evolução do Patrimônio Liquido", 10032, Tabela()),
        {{QStringLiteral("Label1"), LDO},
         {QStringLiteral("Label2"), QStringLiteral("ANEXOS DE METAS FISCAIS")},
         {QStringLiteral("Label3"), QStringLiteral(" Evolução do Patrimônio Liquido")},
         {QStringLiteral("Label4"),
          QStringLiteral(
              "LRF, art.4º, §2º, inciso IIIc/c Resolução n° 012/2007, art. 2° “a”, 4”")}},
        Metas::Anexo32(),
        {QStringLiteral("txt2005"), QStringLiteral("txtporc_a"), QStringLiteral("txt2004"),
         QStringLiteral("txtporc_b"), QStringLiteral("txt2003"), QStringLiteral("txtporc_c")},
        {JanelaCaixas::Titulos(titulos), Linha(1), Linha(2), Linha(3),
         total(TotalPatrimonio, "a", "1"),
         JanelaCaixas::Titulos({QStringLiteral("REGIME PREVIDENCIÁRIO")}),
         JanelaCaixas::Titulos(titulos), Linha(4), Linha(5), Linha(6),
         total(TotalPrevidencia, "b", "2")},
        // No minus sign: net equity is typed as it stands, two decimals at most.
        JanelaCaixas::SemSinal());
}

// Passes no character pattern, so the default of TelaCaixas applies and a minus sign can be typed
// here, unlike in Annexes 32 and 36.
JanelaCaixas::Tela Tela33()
{
    using namespace Descricao33;
    // Heads three year columns with consecutive letters. Starting from 'a', the years -2, -3 and
    // -4 become (a), (b) and (c); starting from 'd' they become (d), (e) and (f). The balance
    // headings further down quote these letters, as in Ia-IId, so a changed start letter must be
    // changed there too.
    const auto anos = [](const char* titulo, char a) {
        QStringList r{QString::fromUtf8(titulo)};
        for (int k = 0; k < 3; ++k)
            r << QStringLiteral("%1 (%2)").arg(Ano(-2 - k)).arg(QChar(a + k));
        return JanelaCaixas::Titulos(r);
    };
    const Tipo calculada = Tipo::Calculada;
    // Line 2 repeats line 1: it is computed and stored, never shown.
    return TelaCaixas(
        Definicao("frmAnexo33",
                  "Anexo 33 - Origem E Aplicação Dos Recursos Obtidos Com A Alienação De Ativos",
                  10033, Tabela()),
        {{QStringLiteral("Label1"), QStringLiteral("ANEXOS DE METAS FISCAIS")},
         {QStringLiteral("Label2"),
          QStringLiteral("ORIGEM E APLICAÇÃO DOS RECURSOS OBTIDOS COM A ALIENAÇÃO DE ATIVOS")},
         {QStringLiteral("Label3"),
          QStringLiteral("LRF, art. 4°, § 2°, inciso III c/c Resolução n° 012/2007, art. 2° "
                         "“a”, “5”;")}},
        Metas::Anexo33(),
        {QStringLiteral("txt2005"), QStringLiteral("txt2004"), QStringLiteral("txt2003")},
        {anos("RECEITAS REALIZADAS", 'a'), Linha(1, calculada), Linha(3), Linha(4),
         anos("DESPESAS LIQUIDADAS", 'd'), Linha(5, calculada), Linha(6, calculada), Linha(7),
         Linha(8), Linha(9), Linha(10, calculada), Linha(11), Linha(12),
         JanelaCaixas::Titulos({QString(), QStringLiteral("(g) = ((Ia-IId)+IIIh)"),
                                QStringLiteral("(h)=((Ib-IIe)+IIIi)"),
                                QStringLiteral("(i)=(Ic-IIf)")}),
         Linha(LinhaSaldo, calculada)});
}

JanelaCaixas::Tela Tela36()
{
    const Tipo digitada = Tipo::Digitada, calculada = Tipo::Calculada;
    return TelaCaixas(
        Definicao("frmAnexo36",
                  "Anexo 36 - Margem De Expansão Das Despesa Obrigatórias De Caràter Continuado",
                  10036, Descricao36::Tabela()),
        {{QStringLiteral("Label1"), LDO},
         {QStringLiteral("Label2"), QStringLiteral("ANEXOS DE METAS FISCAIS")},
         {QStringLiteral("Label3"),
          QStringLiteral(" MARGEM DE EXPANSÃO DAS DESPESA OBRIGATÓRIAS DE CARÀTER CONTINUADO")},
         {QStringLiteral("Label4"),
          QStringLiteral("LRF, art. 4°, § 2°, inciso V c/c Resolução ZEL/QZ n° 012/2007, art. "
                         "2°, inciso II, alínea “a”, 8.")}},
        Metas::Anexo36(), {QStringLiteral("txtvalor")},
        {JanelaCaixas::Titulos(
             {QStringLiteral("EVENTOS"), QStringLiteral("Valor Previsto para ") + Ano(0)}),
         Linha(1), Linha(2, digitada, true), Linha(3, digitada, true), Linha(4, calculada),
         Linha(5), Linha(6, calculada), Linha(7, calculada), Linha(8, digitada, true),
         Linha(9, digitada, true), Linha(10, calculada)},
        JanelaCaixas::SemSinal());
}

} // namespace

JanelaMetas::JanelaMetas(const Sessao& sessaoAberta, const Tela& tela, QWidget* pai)
    : JanelaAnexo(sessaoAberta, tela.definicao, pai), m_tela(tela)
{
    AdicionaRotulos(this, corpo(), m_tela.rotulos);
    // The pages must exist before the blocks are placed, because each block looks up its layout by
    // aba. That index has to be a real page: value() answers null beyond the list, and destino is
    // used without a test. A page that no block names stays empty for a derived class to fill.
    if (!m_tela.abas.isEmpty()) {
        m_abas = new QTabWidget(this);
        m_abas->setObjectName(QStringLiteral("SSTab1"));
        for (const QString& legenda : m_tela.abas) {
            auto* w = new QWidget(m_abas);
            m_paginas << new QVBoxLayout(w);
            m_abas->addTab(w, legenda);
        }
        corpo()->addWidget(m_abas, 1);
    }
    for (const Bloco& b : m_tela.blocos) {
        QVBoxLayout* destino = m_abas ? m_paginas.value(b.aba) : corpo();
        if (!b.rotulo.isEmpty()) {
            auto* l = new QLabel(b.textoRotulo, this);
            l->setObjectName(b.rotulo);
            destino->addWidget(l);
        }
        // All grids get the address of the same m_valores, so an edit in one is seen by the totals
        // of another. This needs the matrix to stay in place; reloading assigns into it and never
        // replaces the object.
        auto* g = new GradeDemonstrativo(&m_valores, this);
        g->setObjectName(b.nome);
        // The captions stay in sight while the years scroll by.
        g->defineColunasCongeladas(2);
        g->defineColunas({.titulo = QStringLiteral("campo"), .largura = 0},
                         {.titulo = b.especificacao, .largura = m_tela.larguraEspecificacao},
                         m_tela.colunas);
        destino->addWidget(g, 1);
        connect(g, &GradeDemonstrativo::alterado, this, &JanelaMetas::somavalor);
        observa(g);
        // m_grades runs parallel to m_tela.blocos: carregaDados uses the position of a grid to
        // find its line range. Skipping a block or adding another grid to this list would give
        // grids the wrong lines.
        m_grades << g;
    }
}

void JanelaMetas::carregaDados()
{
    const Sessao s = sessao();
    Metas::Dados d = Metas::Carrega(s.banco, *m_tela.anexo, s.periodo);
    // Assigned before the lines are handed out, since the grids take their amounts from this
    // matrix and would otherwise be filled against the previous values.
    m_valores = d.valores;
    if (m_abas) m_abas->setCurrentIndex(0);
    // Grey is switched on for an organ whose code starts with P, in either case, or for every
    // organ when the description asks for it, as Annex 34 does.
    const bool cinza =
        m_tela.cinzaParaTodos || s.codigoOrgao.startsWith(QLatin1Char('P'), Qt::CaseInsensitive);
    for (int i = 0; i < m_grades.size(); ++i) {
        QList<LinhaDemonstrativo> linhas;
        // Shares out the lines by campo, both limits included. In Annex 31, line LinhasBloco goes
        // to the first grid and LinhasBloco + 1 to the second. A line outside all the ranges is
        // loaded and totalled but not shown.
        for (const LinhaDemonstrativo& l : d.linhas)
            if (l.campo >= m_tela.blocos[i].primeiro && l.campo <= m_tela.blocos[i].ultimo)
                linhas << l;
        m_grades[i]->defineCinza(cinza);
        m_grades[i]->defineLinhas(linhas);
    }
}

// Runs after each edit in any grid. The totals are recomputed in the shared matrix first and then
// all the grids are redrawn, because a changed amount may feed a total shown in another one.
void JanelaMetas::somavalor()
{
    Metas::Totaliza(*m_tela.anexo, m_valores);
    for (GradeDemonstrativo* g : m_grades)
        g->mostra();
}

// Stores the matrix first and refreshes the totals on screen after that, so an exception from
// Metas::Grava leaves the display untouched. There is no path that returns false: a failure can
// leave this method only as an exception.
bool JanelaMetas::gravaDados()
{
    const Sessao s = sessao();
    Metas::Grava(s.banco, *m_tela.anexo, s.periodo, m_valores);
    somavalor();
    return true;
}

frmAnexo29::frmAnexo29(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaMetas(sessaoAberta, Tela29(), pai)
{
    // Loading starts here and not in the JanelaMetas constructor. While a base constructor runs,
    // virtual calls do not reach the derived class, so the extra load of frmAnexo34 would be
    // missed and its register would not exist yet.
    PreencheGrid();
}

frmAnexo30::frmAnexo30(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaMetas(sessaoAberta, Tela30(), pai)
{
    PreencheGrid();
}

frmAnexo31::frmAnexo31(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaMetas(sessaoAberta, Tela31(), pai)
{
    PreencheGrid();
}

// tela and anexo must describe the same annex: tela fixes the boxes and their captions, while
// anexo decides what is loaded, totalled and stored. The concrete windows below pass matching
// pairs, such as Tela32() with Metas::Anexo32().
JanelaCaixasMetas::JanelaCaixasMetas(const Sessao& sessaoAberta, const Tela& tela,
                                     const Metas::Anexo& anexo, QWidget* pai)
    : JanelaCaixas(sessaoAberta, tela, pai), m_anexo(anexo)
{
}

// Keeps no matrix, unlike the grid windows. Once shown, the amounts live in the boxes, and
// totalling and saving read them back with leValores.
void JanelaCaixasMetas::carregaDados()
{
    const Sessao s = sessao();
    mostraValores(Metas::Carrega(s.banco, m_anexo, s.periodo).valores);
}

// A round trip through the boxes: read all of them, compute the totals on the local copy, write
// everything back. Typed boxes are therefore rewritten too, with the values that were read from
// them.
void JanelaCaixasMetas::totaliza()
{
    ValoresLinhas v = leValores();
    Metas::Totaliza(m_anexo, v);
    mostraValores(v);
}

// The write comes before the refresh, so if Metas::Grava throws, the boxes still hold what the
// user typed.
bool JanelaCaixasMetas::gravaDados()
{
    const Sessao s = sessao();
    Metas::Grava(s.banco, m_anexo, s.periodo, leValores());
    totaliza();
    return true;
}

frmAnexo32::frmAnexo32(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaCaixasMetas(sessaoAberta, Tela32(), Metas::Anexo32(), pai)
{
    PreencheGrid();
}

frmAnexo33::frmAnexo33(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaCaixasMetas(sessaoAberta, Tela33(), Metas::Anexo33(), pai)
{
    PreencheGrid();
}

frmAnexo36::frmAnexo36(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaCaixasMetas(sessaoAberta, Tela36(), Metas::Anexo36(), pai)
{
    PreencheGrid();
}

namespace {

// A register's row check over the fields of the row in edit, those after its number column.
void DefineCritica(GradeRegistro* g, int campos,
                   std::function<QString(const QVector<QVariant>&)> critica)
{
    // Relies on the field columns following the number column without a gap and in the order the
    // check expects. With the number in column 2 and six fields, as in the Annex 34 projection, it
    // reads columns 3 to 8, and v[0] is the exercise.
    const int primeira = g->colunaNumero() + 1;
    // The lambda stays in the grid after this function ends, so it owns its copy of critica and
    // captures nothing by reference.
    g->critica = [primeira, campos, critica = std::move(critica)](const LinhaConfirmada& linha) {
        QVector<QVariant> v;
        for (int c = primeira; c < primeira + campos; ++c)
            v << linha.valor(c);
        return critica(v);
    };
}

} // namespace

JanelaRegistroMetas::JanelaRegistroMetas(const Sessao& sessaoAberta, const Tela& tela, QWidget* pai)
    : JanelaAnexo(sessaoAberta, tela.definicao, pai)
{
    AdicionaRotulos(this, corpo(), tela.rotulos);
    m_grade = new GradeRegistro(RegistroLivre(sessao().banco, tela.registro, sessao().periodo),
                                tela.colunas, ExclusaoDaLinha(), this);
    m_grade->setObjectName(QStringLiteral("GridAnexo"));
    // Annex 37 supplies no check. Without this test an empty function would be installed, and
    // calling one throws std::bad_function_call.
    if (tela.critica) DefineCritica(m_grade, int(tela.registro.campos.size()), tela.critica);
    QPushButton* excluir = Botao(this, QStringLiteral("cmdExcluir"), QStringLiteral("E&xcluir"));
    botoes()->addWidget(excluir);
    corpo()->addWidget(m_grade, 1);
    observa(m_grade, false);
    connect(excluir, &QPushButton::clicked, m_grade, &Grade::excluiLinha);
    FormataGridsForm(*this);
}

// The grid fetches its rows through the register it was built with, so no values pass through the
// window itself.
void JanelaRegistroMetas::carregaDados()
{
    m_grade->Preenche();
}

namespace {

using P = GradeRegistro::Papel;

// Hidden and closed to editing, yet it cannot be left out: DefineCritica finds the first field of
// a row by counting from this column.
GradeRegistro::Coluna Numero()
{
    return {{.titulo = QString(),
             .largura = 0,
             .tamanhoMaximo = 10,
             .tipo = TipoValor::Inteiro,
             .visivel = false,
             .editavel = false},
            P::Numero};
}

GradeRegistro::Coluna Texto(const char* titulo, int largura, int maximo)
{
    return {{.titulo = QString::fromUtf8(titulo), .largura = largura, .tamanhoMaximo = maximo},
            P::Campo};
}

GradeRegistro::Coluna Valor(const QString& titulo)
{
    return GradeRegistro::ValorZerado(titulo, 2000);
}

// The seven columns after Numero() must match the fields of Metas::Registro35() in number and
// order, because the row check takes as many columns as the register has fields. For exercise 2024
// the forecast captions end in 2024, 2025 and 2026.
JanelaRegistroMetas::Tela Tela35()
{
    const QString previsto = QStringLiteral("Ren.Rec.Prevista ");
    return {{.nome = QStringLiteral("frmAnexo35"),
             .titulo = QStringLiteral("Anexo 35 - Estimativa E Compensação Da Renúncia Da Receita"),
             .ajuda = 10035,
             .erroCarga = QStringLiteral("Erro na Exibição dos Dados"),
             .sucesso = {},
             .tamanho = {15000, 7000}},
            {{QStringLiteral("Label1"), LDO},
             {QStringLiteral("Label2"),
              QStringLiteral(" ESTIMATIVA E COMPENSAÇÃO DA RENÚNCIA DA RECEITA")},
             {QStringLiteral("Label3"),
              QStringLiteral("LRF, art. 4°, § 2°, inciso V c/c Resolução ZEL/QZ n° 012/2007, "
                             "art. 2°, inciso II, alínea “a”, 7")}},
            {Numero(), Texto("TRIBUTO", 3000, 50), Texto("MODALIDADE", 2000, 20),
             Texto("Setor Programa / Beneficiário", 2000, 20), Valor(previsto + Ano(0)),
             Valor(previsto + Ano(1)), Valor(previsto + Ano(2)),
             Valor(QStringLiteral("Compensação"))},
            Metas::Registro35(),
            &Metas::Critica35};
}

// Two columns share the caption VALOR, one for the risk and one for the measure against it, so
// only their position tells them apart. Reordering the list would swap the amounts without any
// visible sign.
JanelaRegistroMetas::Tela Tela37()
{
    return {{.nome = QStringLiteral("frmAnexo37"),
             .titulo = QStringLiteral("Anexo 37 - Demonstrativo De Riscos Fiscais E Providências"),
             .ajuda = 10037,
             .erroCarga = QStringLiteral("Erro na Exibição dos Dados"),
             .sucesso = {},
             .tamanho = {12000, 7000}},
            {{QStringLiteral("Label1"), LDO},
             {QStringLiteral("Label2"),
              QStringLiteral("DEMONSTRATIVO DE RISCOS FISCAIS E PROVIDÊNCIAS")},
             {QStringLiteral("Label3"),
              QStringLiteral("LRF, art. 4°, § 3° c/c Resolução ZEL/QZ n° 012/2007, art. 2°, "
                             "inciso II, alínea “b”. ")}},
            {Numero(), Texto("RISCOS FISCAIS", 3000, 15), Valor(QStringLiteral("VALOR")),
             Texto("PROVIDÊNCIAS", 3000, 15), Valor(QStringLiteral("VALOR"))},
            Metas::Registro37()};
}

} // namespace

frmAnexo35::frmAnexo35(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaRegistroMetas(sessaoAberta, Tela35(), pai)
{
    PreencheGrid();
}

frmAnexo37::frmAnexo37(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaRegistroMetas(sessaoAberta, Tela37(), pai)
{
    PreencheGrid();
}

namespace {

JanelaMetas::Tela Tela34()
{
    using namespace Descricao34;
    // The three line ranges follow on from one another: revenue on the first tab, expenses and
    // contributions together on the second. The third tab has no block, since frmAnexo34 puts the
    // projection there. The true after the tab captions turns grey on whatever the organ's code.
    JanelaMetas::Tela t{
        Definicao("frmAnexo34",
                  "Anexo 34 - Avaliação Da Situação Financeira e Atuarial Do Regime Própio De "
                  "Previdência Dos Servidores",
                  10034, Tabela()),
        {{QStringLiteral("Label25"),
          QStringLiteral("AVALIAÇÃO DA SITUAÇÃO FINANCEIRA E ATUARIAL DO REGIME PRÓPIO DE "
                         "PREVIDÊNCIA DOS SERVIDORES")}},
        // The oldest year first: V2005 holds the exercise year - 4.
        {{Ano(-4), 0, 2000, true, true, 20},
         {Ano(-3), 1, 2000, true, true, 20},
         {Ano(-2), 2, 2000, true, true, 20}},
        {{.nome = QStringLiteral("GridMeta1"),
          .primeiro = 1,
          .ultimo = UltimaReceita,
          .aba = 0,
          .especificacao = QStringLiteral("RECEITA")},
         {.nome = QStringLiteral("GridMeta2"),
          .primeiro = UltimaReceita + 1,
          .ultimo = UltimaDespesa,
          .aba = 1,
          .especificacao = QStringLiteral("DESPESAS")},
         {.nome = QStringLiteral("GridMeta3"),
          .primeiro = UltimaDespesa + 1,
          .ultimo = UltimaLinha,
          .aba = 1,
          .especificacao = QStringLiteral("APORTES DE RECURSOS PARA O RPPS")}},
        &Metas::Anexo34(),
        {QStringLiteral("RECEITAS PREVIDENCIÁRIAS"), QStringLiteral("DESPESAS/APORTES"),
         QStringLiteral("PROJEÇÃO ATUARIAL DO RPPS")},
        true,
        // The captions are long ones, the amounts only three.
        6000};
    t.definicao.erroCarga = QStringLiteral("Erro na Exibição dos Dados");
    return t;
}

// Grid column numbers, counted from 1 and including the two hidden columns. They must follow the
// order of ColunasProjecao(), since the calculation after an edit addresses cells by them. The
// Descricao34 names are a different numbering: they index the table's own column list, so the two
// must not be mixed.
enum class ColProjecao { Bim = 1, Seq, Exercicio, Repasse, Receita, Despesa, Resultado, Saldo };

QList<GradeRegistro::Coluna> ColunasProjecao()
{
    const TabelaAnexo& t = Descricao34::Projecao();
    // Creates the column with an empty caption and then takes the caption from the table
    // description, so heading and stored column are chosen by the same index.
    const auto valor = [&t](int indice, bool calculada = false) {
        GradeRegistro::Coluna c = GradeRegistro::Valor("", 2300, calculada);
        c.grade.titulo = t.colunas.at(indice).titulo;
        return c;
    };
    return {{{.titulo = QStringLiteral("Bim."),
              .largura = 500,
              .tamanhoMaximo = 6,
              .visivel = false,
              .editavel = false},
             P::Periodo},
            {{.titulo = QStringLiteral("Seq."),
              .largura = 500,
              .tamanhoMaximo = 10,
              .tipo = TipoValor::Inteiro,
              .visivel = false,
              .editavel = false},
             P::Numero},
            {{.titulo = t.colunas.at(Descricao34::Exercicio).titulo,
              .largura = 1000,
              .tamanhoMaximo = 10,
              .tipo = TipoValor::Inteiro},
             P::Campo},
            valor(Descricao34::Repasse),
            valor(Descricao34::Receita),
            valor(Descricao34::Despesa),
            // Typed by nobody: a + b - c as the row is typed.
            valor(Descricao34::Resultado, true),
            valor(Descricao34::Saldo)};
}

} // namespace

frmAnexo34::frmAnexo34(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaMetas(sessaoAberta, Tela34(), pai)
{
    // Index 2 is the third tab, for which the base constructor made a layout but no grid.
    QVBoxLayout* p = pagina(2);
    auto* lei = new QLabel(
        QStringLiteral(
            "LRF, art. 4°, § 2°, alínea “a” c/c Resolução n° 012/2007, art. 2° “a”, “6”;"),
        this);
    lei->setObjectName(QStringLiteral("Label7"));
    p->addWidget(lei);
    m_projecao =
        new GradeRegistro(RegistroLivre(sessao().banco, Metas::Projecao34(), sessao().periodo),
                          ColunasProjecao(), ExclusaoDaLinha(), this);
    m_projecao->setObjectName(QStringLiteral("GridAnexo"));
    GradeRegistro* g = m_projecao;
    // Ignores which column was edited and recomputes the result from the row's current cells. With
    // transfer 100, revenue 50 and expense 30, the a + b - c noted at the column gives 120. The
    // lambda captures the grid pointer alone, and as the grid holds the lambda, the pointer cannot
    // outlive its target.
    g->aposEditar = [g](int) {
        g->defineValorCalculado(int(ColProjecao::Resultado),
                                Metas::Resultado34(g->valor(ColProjecao::Repasse),
                                                   g->valor(ColProjecao::Receita),
                                                   g->valor(ColProjecao::Despesa)));
    };
    // The count covers all the table's columns, the calculated result among them, so the check
    // sees that value as well as the typed ones.
    DefineCritica(g, int(Descricao34::Projecao().colunas.size()), &Metas::CriticaProjecao34);
    p->addWidget(g, 1);
    auto* linha = new QHBoxLayout;
    QPushButton* excluir = Botao(this, QStringLiteral("cmdExcluir"), QStringLiteral("E&xcluir"));
    linha->addWidget(excluir);
    linha->addStretch(1);
    p->addLayout(linha);
    observa(g, false);
    connect(excluir, &QPushButton::clicked, g, &Grade::excluiLinha);
    FormataGridsForm(*this);
    // Has to stay at the end: carregaDados uses m_projecao without a null test, so the register
    // must be built before the first load.
    PreencheGrid();
}

// The projection rows are not part of m_valores. The base call fills the grids of the first two
// tabs and goes back to the first tab; the register then loads separately.
void frmAnexo34::carregaDados()
{
    JanelaMetas::carregaDados();
    m_projecao->Preenche();
}
