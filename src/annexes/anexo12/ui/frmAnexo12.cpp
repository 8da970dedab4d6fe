/*
 * Edits one in-memory statement, m_dados, through nine section records that each tie a grid to a
 * matrix. Loading builds the matrices from the catalogue, and the grids then pull their rows from
 * them by signal. An edit travels the other way: linhaDevolvida writes the row into m_dados,
 * somavalor recomputes, and mostraValores refills every matrix, because one amount can change
 * figures in other sections. Matrix columns count from 0 but grid columns from 1, so code crossing
 * between them shifts by one. The last matrix column holds the statement line number, which is
 * what links a visible row to its amounts.
 */
#include "frmAnexo12.h"

#include "platform/Mensagens.h"
#include "platform/Ponteiro.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "shell/Ajuda.h"
#include "shell/Estado.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using Col = frmAnexo12::ColDespesa;
using ColR = frmAnexo12::ColReceita;

// Read-only caption column; cinza only adds the grey style and has no effect on whether the cell
// can be edited.
ColunaGrade texto(const QString& titulo, int largura, int tamanho, bool cinza)
{
    return {.titulo = titulo,
            .largura = largura,
            .tamanhoMaximo = tamanho,
            .editavel = false,
            .estilo = cinza ? EstiloCinza : QString()};
}

// Column kept for its number and never shown: the group flag or the statement line of a row. It
// still takes a column position, so it counts in the ColReceita and ColDespesa numbering.
ColunaGrade oculta(const QString& titulo, int largura, int tamanho)
{
    return {.titulo = titulo,
            .largura = largura,
            .tamanhoMaximo = tamanho,
            .tipo = TipoValor::Inteiro,
            .visivel = false,
            .editavel = false};
}

// Amount or percentage column. A column that is not editable also turns grey, so computed columns
// need no separate style. Example: valor(t, 2000, false, true) gives a grey, locked percentage.
ColunaGrade valor(const QString& titulo, int largura, bool editavel = true, bool percentual = false,
                  bool agrupa = true)
{
    return {.titulo = titulo,
            .largura = largura,
            .tamanhoMaximo = 15,
            .tipo = percentual ? TipoValor::Percentual : TipoValor::Valor,
            .agrupa = agrupa,
            .editavel = editavel,
            .estilo = editavel ? QString() : EstiloCinza};
}

// The initial value is typed in the first bimester and carried afterwards.
ColunaGrade inicial(const QString& titulo, bool sempre = false)
{
    // The editable state is fixed when the columns are built, from the bimester open at that
    // moment; after a change of bimester it stays as it was until FormataGrid runs again. With
    // sempre the column is typed in every bimester, as section 9 asks.
    return valor(titulo, 2000, sempre || Anexo12::InicialEditavel(Estado().BimReferenciaAtual));
}

QLabel* rotulo(QWidget* pai, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setWordWrap(true);
    return l;
}

} // namespace

// The order matters here: the sections must exist before the tabs, which fetch their grids through
// grade(), and the columns must be formatted before PreencheGrid.
frmAnexo12::frmAnexo12(QWidget* pai)
    : JanelaAnexo({.nome = QStringLiteral("frmAnexo12"),
                   .titulo = QStringLiteral("Anexo 12 - Demonstrativo da Receita de Impostos e das Despesas com Saúde "),
                   .legenda = QStringLiteral("ADCT. art. 77  - anexo 12"),
                   .emReais = true,
                   .ajuda = 10012,
                   .erroGravacao = QStringLiteral("Erro ao tentar gravar os valores do Anexo 12."),
                   .tamanho = {13170, 10000}},
                  pai)
{
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("SSTab2"));

    // Indexed by section number minus one, so the order must follow the numbering of
    // Anexo12::ColunasDaSecao: section 5 is GridCalculo.
    const char* nomes[] = {"GridRecSaude",
                           "GridReceitasAdicionaisdaSaude",
                           "Griddesp",
                           "GriddespPropia",
                           "GridCalculo",
                           "GridRPNIDispCaixa",
                           "GridRPCPApliDispCaixa",
                           "GridControleValorRPercMinimoNaoCumprido",
                           "GridDespFuncao"};
    for (int n = 1; n <= 9; ++n) {
        SecaoJanela s;
        s.numero = n;
        s.grade = new Grade(this);
        s.grade->setObjectName(QString::fromLatin1(nomes[n - 1]));
        s.colunas = Anexo12::ColunasDaSecao(n);
        // Sections 6 to 8 are control tables with fixed lines and no group column. Their first
        // amount is therefore grid column 2, after the description; in the other sections it is
        // column 3, after the hidden group and the description.
        s.controle = n >= 6 && n <= 8;
        s.primeiraValor = s.controle ? 2 : 3;
        m_secoes.append(s);
    }

    // Builds one tab from pairs of caption and section number. An empty caption adds no label, as
    // for section 5. The equal stretch lets two grids on a tab share the spare height, and adding
    // a grid to the layout moves it from the window to the tab page.
    const auto aba = [this](const QString& titulo,
                            std::initializer_list<std::pair<QString, int>> grades) {
        auto* w = new QWidget(m_abas);
        auto* l = new QVBoxLayout(w);
        for (const auto& [legenda, numero] : grades) {
            if (!legenda.isEmpty()) l->addWidget(rotulo(w, legenda));
            l->addWidget(grade(numero), 1);
        }
        m_abas->addTab(w, titulo);
    };
    aba(QStringLiteral("Receitas"),
        {{QStringLiteral(
              "RECEITAS PARA APURAÇÃO DA APLICAÇÃO EM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE"),
          1}});
    aba(QStringLiteral("Receitas Adicionais"),
        {{QStringLiteral("RECEITAS ADICIONAIS PARA FINANCIAMENTO DA SAÚDE"), 2}});
    aba(QStringLiteral("Despesas"),
        {{QStringLiteral("DESPESAS COM SAÚDE (Por Grupo de Natureza da Despesa)"), 3},
         {QStringLiteral(
              "DESPESAS COM SAÚDE NÃO COMPUTADAS PARA FINS DE APURAÇÃO DO PERCENTUAL MÍNIMO"),
          4}});
    aba(QStringLiteral("Cálculo da Participação "),
        {{QString(), 5},
         {QStringLiteral(
              "EXECUÇÃO DE RESTOS A PAGAR NÃO PROCESSADOS INSCRITOS COM DISPONIBILIDADE DE CAIXA"),
          6}});
    aba(QStringLiteral("Controle de Restos a Pagar"),
        {{QStringLiteral(
              "CONTROLE DOS  RESTOS A PAGAR CANCELADOS OU PRESCRITOS PARA FINS DE APLICAÇÃO DE "
              "DISPONIBILIDADE DE CAIXA "),
          7},
         {QStringLiteral(
              "CONTROLE VALOR REFERENTE AO PERCENTUAL MÍNIMO NÃO CUMPRIDO EM EXERCÍCIOS ANTERIORES "
              "PARA FINS DE APLICAÇÃO DOS RECURSOS VINCULADOS "),
          8}});
    aba(QStringLiteral(" Despesa por Função"),
        {{QStringLiteral("DEPESAS COM SAÚDE(Por Subfunção)"), 9}});

    corpo()->addWidget(m_abas);
    // Done by reference on the stored sections; the slots themselves keep only the section number.
    for (SecaoJanela& s : m_secoes) {
        ligaGrade(s);
        observa(s.grade);
    }

    Ampulheta espera;
    try {
        FormataGridsForm(*this);
        FormataGrid();
    } catch (...) {
        // After a formatting failure the window still exists, but the return skips both the watch
        // for outside changes and PreencheGrid.
        MostraErro(QStringLiteral("Erro ao tentar carregar Formulário."));
        return;
    }
    // Rows written by someone else (an import) while the window was open are
    // shown instead of being overwritten by the next save.
    vigia([] { return Anexo12::Assinatura(Estado().BancoOrgao, Estado().BimReferenciaAtual); });
    PreencheGrid();
}

Grade* frmAnexo12::grade(int numero) const
{
    return secao(numero).grade;
}

// Numbers outside 1 to 9 are clamped instead of failing: 0 gives section 1 and 12 gives section 9.
// A wrong number thus reaches a real section without any warning.
frmAnexo12::SecaoJanela& frmAnexo12::secao(int numero)
{
    return m_secoes[qBound(1, numero, 9) - 1];
}

const frmAnexo12::SecaoJanela& frmAnexo12::secao(int numero) const
{
    return m_secoes[qBound(1, numero, 9) - 1];
}

// Rebuilds the columns of all nine grids and leaves them with no rows, so the rows have to be set
// again afterwards, as mostraValores does. The order of the columns must match the enums in the
// header and the order of SecaoJanela::colunas, since amounts are moved by position.
void frmAnexo12::FormataGrid()
{
    const bool rpnp = Anexo12::RpnpVisivel(Estado().BimReferenciaAtual);
    // Seven columns in the order of ColReceita; the four between the description and the hidden
    // line number are the amounts.
    const auto receita = [](Grade& g) {
        g.adicionaColuna(oculta(QStringLiteral("grupo"), 500, 6));
        g.adicionaColuna(texto(QStringLiteral("Receitas"), 5000, 100, true));
        g.adicionaColuna(inicial(QStringLiteral("Previsão Inicial")));
        g.adicionaColuna(valor(QStringLiteral("Previsão Atualizada(a)"), 2000));
        g.adicionaColuna(valor(QStringLiteral("Receitas Realizadas até o Bimestre(b)"), 2000));
        g.adicionaColuna(valor(QStringLiteral(" % (b/a)x100"), 850, false, true, false));
        g.adicionaColuna(oculta(QStringLiteral("campo"), 0, 2));
    };
    // Ten columns in the order of ColDespesa. The list t must hold seven captions: t[0] for the
    // description and t[1] to t[6] for the columns after the initial amount.
    const auto despesa = [rpnp](Grade& g, const QStringList& t, bool inicialSempre) {
        g.adicionaColuna(oculta(QStringLiteral("grupo"), 0, 6));
        g.adicionaColuna(texto(t[0], 4000, 100, true));
        g.adicionaColuna(inicial(QStringLiteral("Dotação Inicial"), inicialSempre));
        g.adicionaColuna(valor(t[1], 2000));
        g.adicionaColuna(valor(t[2], 2000));
        g.adicionaColuna(valor(t[3], 2000, false, true));
        g.adicionaColuna(valor(t[4], 2000));
        g.adicionaColuna(valor(t[5], 2000, false, true));
        // The column is added even when hidden, so that the line number stays in column 10 and the
        // amounts keep their positions in every bimester.
        ColunaGrade r = valor(t[6], 2000);
        r.visivel = rpnp;
        g.adicionaColuna(r);
        g.adicionaColuna(oculta(QStringLiteral("campo"), 0, 2));
    };
    // The list alternates caption and width, so it must have an even length. Section 6 passes ten
    // strings for five amounts, which with the description and the line number makes seven
    // columns.
    const auto controle = [](Grade& g, int largura, const QStringList& t) {
        g.adicionaColuna(texto(QStringLiteral("Descrição"), largura, 100, true));
        for (int i = 0; i < t.size(); i += 2)
            g.adicionaColuna(valor(t[i], t[i + 1].toInt()));
        g.adicionaColuna(oculta(QStringLiteral("campo"), 0, 2));
    };

    for (SecaoJanela& s : m_secoes) {
        Grade& g = *s.grade;
        // Dropping the old columns first lets FormataGrid run again without doubling them.
        g.removeColunas();
        switch (s.numero) {
        case 1:
        case 2:
            receita(g);
            break;
        case 3:
            despesa(g,
                    {QStringLiteral("Despesas com Saúde (Por Grupo de Natureza da Despesa)"),
                     QStringLiteral("Dotação Atualizada(e)"),
                     QStringLiteral("Despesa Emp. Até o Bimestre(f)"),
                     QStringLiteral("Percentual Emp. Até o Bimestre(e)"),
                     QStringLiteral("Despesa Liq. Até o Bimestre(g)"),
                     QStringLiteral("Percentual Liq. Até o Bimestre (g/e)x100"),
                     QStringLiteral("INSCRITAS EM RESTOS A PAGAR NÃO PROCESSADOS(e)")},
                    false);
            break;
        case 4:
            despesa(
                g,
                {QStringLiteral(
                     "Despesas com Sáude Computadas para Fins de Apuração do Percentual Mínimo"),
                 QStringLiteral("Dotação Atualizada"),
                 QStringLiteral("Despesa Emp. Até o Bimestre(b)"), QStringLiteral("% (h/Vf)x100"),
                 QStringLiteral("Despesa Liq. Até o Bimestre(i)"), QStringLiteral("% (i/Vg)x100"),
                 QStringLiteral("INSCRITAS EMRESTOS A PAGAR NÃO PROCESSADOS(e)")},
                false);
            break;
        // Only computed figures appear here, so the single amount column is locked; formataLinha
        // greys the whole row as well.
        case 5:
            g.adicionaColuna(oculta(QStringLiteral("grupo"), 500, 6));
            g.adicionaColuna(texto(QStringLiteral("Descrição"), 9000, 100, true));
            g.adicionaColuna(valor(QStringLiteral("Valor"), 2000, false));
            g.adicionaColuna(oculta(QStringLiteral("campo"), 0, 2));
            break;
        case 6:
            controle(g, 3600,
                     {QStringLiteral("Inscritos"), QStringLiteral("1800"),
                      QStringLiteral("Cancelados / Prescritos"), QStringLiteral("1800"),
                      QStringLiteral("Pagos"), QStringLiteral("1800"), QStringLiteral("A Pagar"),
                      QStringLiteral("1800"), QStringLiteral("Parcela Considerada no Limite"),
                      QStringLiteral("2500")});
            break;
        case 7:
        case 8:
            controle(g, 5600,
                     {QStringLiteral("Saldo Inicial"), QStringLiteral("1500"),
                      s.numero == 7
                          ? QStringLiteral("Despesas custeadas no exercício de referência(j)")
                          : QStringLiteral("Despesas custeadas no exercício de referência(k)"),
                      QStringLiteral("2800"), QStringLiteral("Saldo Final(Não Aplicado)"),
                      QStringLiteral("2200")});
            break;
        case 9:
            despesa(g,
                    {QStringLiteral("Despesas com Saúde (Por subfunção)"),
                     QStringLiteral("Dotação Atualizada"),
                     QStringLiteral("Despesa Emp. Até o Bimestre(l)"),
                     QStringLiteral("Percentual Emp. % (l/total l)x 100"),
                     QStringLiteral("Despesa Liq. Até o Bimestre(g)"),
                     QStringLiteral("Percentual Liq. % (m/total m)x 100"),
                     QStringLiteral("INSCRITAS EMRESTOS A PAGAR NÃO PROCESSADOS(i)")},
                    true);
            break;
        }
        // Every row stands for a fixed line of the statement.
        g.permiteInclusao(false);
        g.permiteExclusao(false);
        g.defineQuantidadeLinhas(0);
        g.horizontalHeader()->setFixedHeight(Pixels(570, &g));
        g.defineColunasCongeladas(2);
        // The long captions take two lines, in the frozen columns too.
        for (QHeaderView* h : g.findChildren<QHeaderView*>())
            if (h->orientation() == Qt::Horizontal)
                h->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    }
}

// The catalogue and the amounts must both be loaded before montaMatrizes, which takes the rows
// from the first and, through mostraValores, the figures from the second.
void frmAnexo12::carregaDados()
{
    const EstadoExecucao& e = Estado();
    Ampulheta espera;
    m_catalogo = CarregaCatalogo(e.BancoOrgao, Anexo12::Catalogo(e.CodigoOrgao),
                                 QStringLiteral("grupo"), QStringLiteral("tipocampo"));
    m_dados = Anexo12::Carrega(e.BancoOrgao, e.CodigoOrgao, e.BimReferenciaAtual);
    montaMatrizes();
    m_abas->setCurrentIndex(0);
}

// Creates the rows with their captions and line numbers; the amounts come last, from
// mostraValores. Rows count from 1 and matrix columns from 0.
void frmAnexo12::montaMatrizes()
{
    for (SecaoJanela& s : m_secoes) {
        // The extra columns are the description and the line number, plus the group flag outside
        // the control tables. Four amounts in section 1 give 4 + 3 = 7 columns, as in ColReceita.
        const int colunas = int(s.colunas.size()) + (s.controle ? 2 : 3);
        if (s.controle) {
            // A control table does not use the catalogue: its lines are always 1 to
            // LinhasControle, so here row and line number are equal.
            s.matriz = MatrizGrid(colunas, Anexo12::LinhasControle);
            for (int l = 1; l <= Anexo12::LinhasControle; ++l) {
                s.matriz.define(0, l, Anexo12::Controle(s.numero).descricao(l));
                s.matriz.define(colunas - 1, l, qint64(l));
            }
        } else {
            // Section numbers and catalogue types agree for 1 to 5. Sections 6 to 8 have no
            // catalogue rows, and section 9 reads type 6.
            const int tipo = s.numero == 9 ? 6 : s.numero;
            s.matriz = MatrizGrid(colunas, 0);
            for (const LinhaCatalogo& c : m_catalogo) {
                if (c.tipo != tipo) continue;
                const int l = s.matriz.adicionaLinha();
                s.matriz.define(0, l, qint64(c.grupo ? 1 : 0));
                s.matriz.define(1, l, c.descricao);
                s.matriz.define(colunas - 1, l, qint64(c.campo));
            }
        }
    }
    mostraValores();
}

// Returns a reference into m_dados, so writing through it edits the statement. Sections 1 to 5 and
// 9 share m_dados.movimento; two of them using the same line number would therefore share that
// line's amounts. Each control section has its own table.
ValoresLinhas& frmAnexo12::valoresDe(const SecaoJanela& s)
{
    return s.controle ? Anexo12::ControleDe(m_dados, s.numero) : m_dados.movimento;
}

// Translates a row of the matrix into the statement line stored in its last column. Amounts must
// be looked up with this number, not with the row.
int frmAnexo12::campo(const SecaoJanela& s, int linha) const
{
    return int(s.matriz.valor(s.matriz.colunas() - 1, linha).toLongLong());
}

// The check for a control table has to come first, because there column 0 holds the description
// instead of the group flag.
bool frmAnexo12::grupo(const SecaoJanela& s, int linha) const
{
    return !s.controle && s.matriz.valor(0, linha).toLongLong() != 0;
}

// Copies the amounts from m_dados into the matrices of every section. In section 1 the first
// amount (p = 0) goes to matrix column 3 - 1 + 0 = 2, which the grid shows as column 3. The row
// count is set once the matrix is complete, since the grid reads its rows from there.
void frmAnexo12::mostraValores()
{
    for (SecaoJanela& s : m_secoes) {
        const ValoresLinhas& v = valoresDe(s);
        for (int l = 1; l <= s.matriz.ultimaLinha(); ++l)
            for (int p = 0; p < s.colunas.size(); ++p)
                s.matriz.define(s.primeiraValor - 1 + p, l,
                                QVariant::fromValue(ValorLinha(v, campo(s, l), s.colunas[p])));
        s.grade->defineQuantidadeLinhas(s.matriz.ultimaLinha());
    }
}

// If the computation throws, the message is shown and the grids keep the figures they had, because
// mostraValores is skipped. The exception ends here, so callers do not learn of the failure.
void frmAnexo12::somavalor()
{
    const EstadoExecucao& e = Estado();
    try {
        Anexo12::Totaliza(m_dados, e.CodigoOrgao, e.BimReferenciaAtual);
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar somar valores. "));
        return;
    }
    mostraValores();
}

// Connects the four grid signals. The lambdas capture the section number and look the section up
// on each call, so none of them holds a reference into m_secoes.
void frmAnexo12::ligaGrade(SecaoJanela& s)
{
    Grade* g = s.grade;
    const int numero = s.numero;
    connect(g, &Grade::leituraLinha, this, [this, numero](int linha, BufferLinha& v) {
        // The grid may ask for a row or column the matrix does not have; such cells are left
        // untouched.
        const SecaoJanela& q = secao(numero);
        if (linha >= 1 && linha <= q.matriz.ultimaLinha())
            for (int c = 1; c <= v.colunas() && c <= q.matriz.colunas(); ++c)
                v.define(c, q.matriz.valor(c - 1, linha));
    });
    connect(g, &Grade::formatoLinha, this,
            [this, numero](int linha, FormatoLinha& f) { formataLinha(secao(numero), linha, f); });
    connect(g, &Grade::atualizacao, this,
            [this, numero](int linha, const BufferLinha& v, bool& falhou) {
                // Exceptions must not leave a slot, as Qt does not support throwing through signal
                // delivery; falhou reports the failure to the grid instead.
                try {
                    linhaDevolvida(secao(numero), linha, v);
                } catch (...) {
                    falhou = true;
                    MostraErro(QStringLiteral("Erro na Atualização"));
                }
            });
    connect(g, &Grade::aposEdicao, this,
            [this, numero](int coluna) { aposEdicao(secao(numero), coluna); });
}

// Decides for each row what is grey and what is locked. Section 5 is grey throughout; elsewhere
// only total and group lines are treated, and ordinary lines keep the format of their columns.
void frmAnexo12::formataLinha(const SecaoJanela& s, int linha, FormatoLinha& f) const
{
    if (s.numero == 5) {
        f.estilo = EstiloCinza;
        return;
    }
    // The total line of a control table and the group lines of the statement are
    // computed; the registered commitments of a group line are typed in the last bimester.
    const bool total = s.controle ? campo(s, linha) == Anexo12::LinhasControle : grupo(s, linha);
    if (!total) return;
    if (s.controle) {
        f.estilo = EstiloCinza;
        return;
    }
    // Runs from the description to the column before the hidden line number. In the expense
    // sections 3 and 4 the Rpnp cell is skipped and stays open even on a group line; in section 9
    // it is locked like the rest. The size test tells expense sections from receipts, which have
    // four amounts.
    for (int c = 2; c < s.grade->quantidadeColunas(); ++c) {
        if (c == int(Col::Rpnp) && s.colunas.size() > 4 && s.numero != 9) continue;
        f.celulas.insert(c, EstiloCinza);
        f.celulasBloqueadas.insert(c);
    }
}

// Runs after each edited cell: it fills an empty amount with zero, passes the row to the statement
// at once, and moves the cursor on when the last typed column is done.
void frmAnexo12::aposEdicao(SecaoJanela& s, int coluna)
{
    Grade& g = *s.grade;
    // An emptied amount is zero.
    if (coluna >= s.primeiraValor && g.valor(coluna).isNull())
        g.defineValor(coluna, QVariant::fromValue(Moeda()));
    // The statement follows every amount typed, not only the rows left.
    const int atual = g.linhaAtual();
    if (atual >= 1 && coluna >= s.primeiraValor) {
        // The row is gathered from the grid's current cells, since the matrix still holds the
        // figures from before the edit. The row may come again through the atualizacao signal;
        // that is harmless, as the same amounts are simply written once more.
        BufferLinha b(g.quantidadeColunas());
        for (int c = 1; c <= b.colunas(); ++c)
            b.define(c, g.valor(c));
        try {
            linhaDevolvida(s, atual, b);
        } catch (...) {
            MostraErro(QStringLiteral("Erro na Atualização"));
        }
    }
    // The last typed column depends on the family. It is the one before the line number in a
    // control table (column 6 of 7 in section 6), AteBimestre for receipts, and for expenses Rpnp
    // when shown, otherwise Liquidadas, because the percentage after it is computed.
    int fim;
    if (s.controle)
        fim = g.quantidadeColunas() - 1;
    else if (s.colunas.size() == 4)
        fim = int(ColR::AteBimestre);
    else
        fim = Anexo12::RpnpVisivel(Estado().BimReferenciaAtual) ? int(Col::Rpnp)
                                                                : int(Col::Liquidadas);
    if (coluna != fim) return;
    // On to the first amount of the next typed line.
    for (int l = atual + 1; l <= s.matriz.ultimaLinha(); ++l) {
        const bool total = s.controle ? campo(s, l) == Anexo12::LinhasControle : grupo(s, l);
        if (!total) {
            g.defineCelulaAtual(l, s.primeiraValor);
            return;
        }
    }
}

// Writes one grid row into m_dados and recomputes everything. All value columns are copied,
// including computed ones, so somavalor has to follow to set those again.
void frmAnexo12::linhaDevolvida(SecaoJanela& s, int linha, const BufferLinha& valores)
{
    Ampulheta espera;
    ValoresLinhas& v = valoresDe(s);
    const int c = campo(s, linha);
    QVector<Moeda>& l = v[c];
    for (int p = 0; p < s.colunas.size(); ++p) {
        const int coluna = s.colunas[p];
        // A stored line can be shorter than the column needed: with 4 amounts and column 6 it
        // grows to 7, the new ones being default amounts. A cell that holds no Moeda is also
        // stored as a default amount.
        if (l.size() <= coluna) l.resize(coluna + 1);
        l[coluna] = valores.valor(s.primeiraValor + p).value<Moeda>();
    }
    somavalor();
}

// Grava reports failure only by throwing, in which case neither the recomputation nor the return
// is reached.
bool frmAnexo12::gravaDados()
{
    const EstadoExecucao& e = Estado();
    Anexo12::Grava(e.BancoOrgao, e.CodigoOrgao, e.BimReferenciaAtual, m_dados);
    somavalor();
    return true;
}
