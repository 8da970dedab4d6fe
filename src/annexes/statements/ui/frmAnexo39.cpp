/*
 * Combines two matrices of balances, a grid of expense rows and a three-line totals grid in one
 * window. Balances and revenue stay in the boxes and in m_valores until gravaDados writes them in
 * one transaction, whereas an expense row goes to the database as soon as the grid confirms it.
 * After a row change releTotais reads the expense totals again and hands over to mostraTotais,
 * which derives the percentages from m_valores; an edit in the totals grid goes straight to
 * mostraTotais. The two balance tabs are read into one set of lines and totalled together. The
 * delete button depends on which of the two grids was used last.
 */
#include "frmAnexo39.h"

#include "annexes/frames/ui/GradeDemonstrativo.h"
#include "annexes/frames/ui/GradeRegistro.h"
#include "annexes/frames/ui/MatrizValores.h"
#include "annexes/statements/Anexo39.h"
#include "annexes/statements/Metas.h"
#include "annexes/statements/descricao/DescricaoAnexo39.h"
#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "shell/Programa.h"
#include "shell/ui/AuxiliaresForm.h"
#include "store/ValoresBanco.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

namespace D = Descricao39;
using Tipo = MatrizValores::Tipo;
using P = GradeRegistro::Papel;

// The caption of year k: the year before the exercise year first.
QString TituloAno(int k)
{
    // With an exercise year of 2024, k = 0 gives Ano 2023, k = 1 gives Ano 2024, and so on
    // upwards.
    return QStringLiteral("Ano %1").arg(AnoExercicio - 1 + k);
}

// One balance tab: its heading rows, then its lines, each with the boxes txta to
// txtd; a total line is bold and wholly computed, the first tab's column d too.
MatrizValores* Saldos(QWidget* pai, const Banco& banco, const QList<QStringList>& titulos,
                      int primeira, int ultima, bool totalD)
{
    // A total is a line its formulas compute in every column; the captions are the
    // catalogue's, and without it the lines still show their boxes.
    QSet<int> totais;
    // A negative column marks a formula that covers the whole line. One written for a single
    // column does not make its line a total, so the other boxes of that line remain typed.
    for (const Formula& f : D::Formulas())
        if (f.coluna < 0) totais.insert(f.campo);
    QHash<int, QString> legendas;
    try {
        for (const LinhaDemonstrativo& l : CarregaLinhas(banco, D::Catalogo()))
            legendas.insert(l.campo, l.descricao);
    } catch (...) {
    }
    auto* m = new MatrizValores(&ValorDigitado, pai);
    for (const QStringList& t : titulos)
        m->adicionaTitulos(t);
    for (int campo = primeira; campo <= ultima; ++campo) {
        const bool total = totais.contains(campo);
        QStringList nomes;
        QList<Tipo> tipos;
        for (const char* caixa : {"txta", "txtb", "txtc", "txtd"}) {
            nomes << QStringLiteral("%1(%2)").arg(QLatin1String(caixa)).arg(campo);
            tipos << (total ? Tipo::Calculada : Tipo::Digitada);
        }
        if (totalD) tipos.last() = Tipo::Calculada;
        // A line whose caption could not be read gets an empty one here, since value() returns a
        // default for a missing key.
        m->adicionaLinha(campo, legendas.value(campo), nomes, tipos, total);
    }
    return m;
}

// The store of the expense rows: the open bimester's rows through the Annex 39
// routines, each failure of which shows its own error box.
GradeRegistro::Armazem Despesas(const std::function<Sessao()>& sessao)
{
    // Turns a grid row into an expense: position 0 is the description and position k + 1 is year
    // k. Positions that are missing or hold no amount become a default Moeda, so a short row does
    // not fail. The list function below builds its rows in the same order, and the two must change
    // together.
    const auto despesa = [](const QVector<QVariant>& v) {
        DespesaAnexo39 d{v.value(0).toString(), {}};
        for (int k = 0; k < D::Anos; ++k)
            d.valores[size_t(k)] = v.value(k + 1).value<Moeda>();
        return d;
    };
    // The functions stored here outlive this call, so they capture sessao by value and call it
    // anew for each operation. The period key is different: it is taken once, when the store is
    // created.
    GradeRegistro::Armazem a;
    a.periodo = sessao().chavePeriodo();
    a.lista = [sessao] {
        const Sessao s = sessao();
        QList<LinhaRegistro> r;
        // The expense's own identifier becomes the row's seq, which the update and delete
        // functions later use to find the record.
        for (const LinhaDespesaAnexo39& l : LeFigurasAnexo39(s.banco, s.periodo).despesas) {
            QVector<QVariant> v{l.despesa.despesa};
            for (const Moeda& m : l.despesa.valores)
                v << QVariant::fromValue(m);
            r << LinhaRegistro{l.idDespesa, v, s.chavePeriodo()};
        }
        return r;
    };
    // A failure is shown here with the text for this operation and then replaced by
    // FalhaJaMostrada, which tells the caller that the user has already been informed. The more
    // specific catch has to stand first, or the general one would take its errors too.
    a.inclui = [sessao, despesa](QVector<QVariant>& v) {
        const Sessao s = sessao();
        try {
            return InsereDespesaAnexo39(s.banco, s.periodo, despesa(v));
        } catch (const ErroProximoCodigo& e) {
            // The next-code read's box first, as it failed before the insert.
            if (e.leitura()) MostraErro(e.contextoLeitura(), *e.leitura());
            // This second box appears whether or not there was a read error to show before it.
            MostraErro(ErroGravandoAnexo39);
            throw FalhaJaMostrada();
        } catch (...) {
            MostraErro(ErroGravandoAnexo39);
            throw FalhaJaMostrada();
        }
    };
    a.atualiza = [sessao, despesa](LinhaRegistro& l) {
        const Sessao s = sessao();
        try {
            // The identifier travels in l.seq, apart from the values, so editing the cells cannot
            // redirect the update to another record.
            AtualizaDespesaAnexo39(s.banco, s.periodo, l.seq, despesa(l.valores));
        } catch (...) {
            MostraErro(ErroAtualizandoAnexo39);
            throw FalhaJaMostrada();
        }
    };
    a.exclui = [sessao](const LinhaRegistro& l) {
        const Sessao s = sessao();
        try {
            ExcluiDespesaAnexo39(s.banco, s.periodo, l.seq);
        } catch (...) {
            MostraErro(ErroDeletandoAnexo39);
            throw FalhaJaMostrada();
        }
        return QString();
    };
    return a;
}

QList<GradeRegistro::Coluna> ColunasDespesas()
{
    // The number column is kept but hidden with zero width: the user has no use for it on screen.
    // The totals grid repeats this pair of leading widths, 0 and 3500, so that its years fall
    // under these.
    QList<GradeRegistro::Coluna> c{{{.titulo = QString(),
                                     .largura = 0,
                                     .tamanhoMaximo = 10,
                                     .tipo = TipoValor::Inteiro,
                                     .visivel = false,
                                     .editavel = false},
                                    P::Numero},
                                   {{.titulo = D::Despesas().colunas.at(D::IndiceDescricao).titulo,
                                     .largura = 3500,
                                     .tamanhoMaximo = 255},
                                    P::Campo}};
    // One column per year, with the same width of 1500 as in the totals grid; a change in one has
    // to be made in the other.
    for (int k = 0; k < D::Anos; ++k)
        c << GradeRegistro::ValorZerado(TituloAno(k), 1500);
    return c;
}

} // namespace

frmAnexo39::frmAnexo39(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaAnexo(
          sessaoAberta,
          {.nome = QStringLiteral("frmAnexo39"),
           .titulo =
               QStringLiteral("Anexo39 - Despesas de Caráter Continuado Derivadas das Parcerias "
                              "Público-Privadas Contratadas"),
           .ajuda = 10039,
           .erroCarga = QStringLiteral("Erro Preenchendo Grid"),
           .erroGravacao = QStringLiteral("Erro ao tentar gravar dados."),
           // The expense rows are stored as they are written; the balances say nothing either.
           .sucesso = {},
           .tabelas = {D::Despesas().nome, D::Saldos().nome},
           .tamanho = {15000, 8000}},
          pai)
{
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("SSTab1"));

    const QStringList especificacoes{QStringLiteral("ESPECIFICAÇÕES")};
    const Banco banco = sessao().banco;
    // The last argument makes the fourth column computed on each line of this tab, as its heading
    // c = (a + b) says. The contingent balances pass false, so their fourth column is typed except
    // on total lines.
    m_ativos =
        Saldos(this, banco,
               {{QString(), QString(), QStringLiteral("Registro Efetuado no Exercicio"), QString(),
                 QString()},
                especificacoes + QStringList{QStringLiteral("SALDO DO EXERCICIO ANTERIOR (a)"),
                                             QStringLiteral("No Bimestre"),
                                             QStringLiteral("Até o Bimestre (b)"),
                                             QStringLiteral("Saldo Total")},
                {QString(), QString(), QString(), QString(), QStringLiteral("c =  ( a + b )")}},
               1, D::UltimaLinhaAtivos, true);
    // The heading names the exercise year it stands over.
    m_contingentes = Saldos(
        this, banco,
        {{QString(), QString(), QStringLiteral("SALDO DO EXERCÍCIO DE %1").arg(AnoExercicio)},
         especificacoes + QStringList{QStringLiteral("SALDO DO EXERCICIO ANTERIOR"),
                                      QStringLiteral("Até o 1º Quadrimestre"),
                                      QStringLiteral("Até o 2º Quadrimestre"),
                                      QStringLiteral("Até o 3º Quadrimestre")}},
        D::UltimaLinhaAtivos + 1, D::UltimaLinha, false);
    for (auto [matriz, titulo] :
         {std::pair{m_ativos, "Saldo de Ativos e Passivos"},
          std::pair{m_contingentes, "Saldo de Ativos e Passivos Contigentes"}}) {
        auto* aba = new QWidget(m_abas);
        auto* l = new QVBoxLayout(aba);
        l->addWidget(matriz);
        l->addStretch(1);
        m_abas->addTab(aba, QString::fromUtf8(titulo));
        // A change in either matrix recomputes both, because totalizaColuna reads and shows the
        // two together.
        matriz->totalizaAoAlterar(this, [this] { totalizaColuna(); });
        connect(matriz, &MatrizValores::digitado, this, &frmAnexo39::marcaAlterado);
    }

    auto* aba = new QWidget(m_abas);
    auto* l = new QVBoxLayout(aba);
    // The store receives a function instead of a session, so each read or write asks the window
    // for the session current at that moment.
    m_grade = new GradeRegistro(Despesas([this] { return sessao(); }), ColunasDespesas(),
                                {.pergunta = QStringLiteral("Deseja Realmente Excluir?")}, aba);
    m_grade->setObjectName(QStringLiteral("GridAnexo"));
    m_grade->erros = D::ErrosDespesas();
    m_grade->defineColunasCongeladas(2);
    // The totals below sum each year over the rows.
    for (int k = 0; k < D::Anos; ++k)
        m_grade->colunasTotalizadas << 3 + k;
    m_grade->critica = [](const LinhaConfirmada& linha) {
        return linha.valor(2).toString().trimmed().isEmpty()
                   ? QStringLiteral("Informe a Descrição da Despesa Corretamente")
                   : QString();
    };
    // Each row written or deleted shows in the totals at once.
    connect(m_grade, &Grade::inclusao, this, [this](const BufferLinha&, bool& falhou) {
        if (!falhou) releTotais();
    });
    connect(m_grade, &Grade::atualizacao, this, [this](int, const BufferLinha&, bool& falhou) {
        if (!falhou) releTotais();
    });
    connect(m_grade, &Grade::exclusao, this, [this](int, bool& falhou) {
        if (!falhou) releTotais();
    });
    l->addWidget(m_grade, 1);

    // The grid receives a pointer to m_valores and not a copy, so what this class writes there is
    // what the grid works on. The map must stay in place as long as the grid lives; it can be
    // cleared and refilled, as carregaDados does.
    m_totais = new GradeDemonstrativo(&m_valores, aba);
    m_totais->setObjectName(QStringLiteral("GridTotais"));
    QList<ColunaDemonstrativo> anos;
    // Year k is stored at index k of each line in m_valores, without the offset for the two
    // leading columns.
    for (int k = 0; k < D::Anos; ++k)
        anos << ColunaDemonstrativo{TituloAno(k), k, 1500, true, true, 20};
    m_totais->defineColunas({.titulo = QString(), .largura = 0},
                            {.titulo = QString(), .largura = 3500}, anos);
    m_totais->defineColunasCongeladas(2);
    m_totais->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for three rows, the horizontal bar, the frame and two spare pixels. The vertical bar is
    // switched off, so a fourth line would need more height here to be seen.
    m_totais->setFixedHeight(3 * m_totais->verticalHeader()->defaultSectionSize() +
                             m_totais->horizontalScrollBar()->sizeHint().height() +
                             2 * m_totais->frameWidth() + 2);
    connect(m_totais, &GradeDemonstrativo::alterado, this, [this] { mostraTotais(); });
    // The years of the totals stay under the years of the expenses.
    connect(m_grade->horizontalScrollBar(), &QScrollBar::valueChanged,
            m_totais->horizontalScrollBar(), &QScrollBar::setValue);
    // Linking both bars does not loop: a scroll bar given the value it already has emits no
    // change, so the exchange stops after one round.
    connect(m_totais->horizontalScrollBar(), &QScrollBar::valueChanged,
            m_grade->horizontalScrollBar(), &QScrollBar::setValue);
    l->addWidget(m_totais);
    // The expense tab has to be added last, because the delete button recognises it by the index
    // count() - 1.
    m_abas->addTab(aba, QStringLiteral("Despesas PPP"));
    corpo()->addWidget(m_abas, 1);

    QPushButton* excluir = Botao(this, QStringLiteral("cmdExcluir"), QStringLiteral("E&xcluir"));
    botoes()->addWidget(excluir);
    // "E&xcluir" deletes an expense: with the revenue or a total line last in
    // hand, or on a balance tab, it does nothing and asks nothing.
    m_foco = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        if (agora == m_grade || agora == m_totais) m_totaisEmUso = agora == m_totais;
    });
    // A click on the fixed columns moves the current cell without the focus.
    connect(m_grade->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) {
                if (i.isValid()) m_totaisEmUso = false;
            });
    // The counterpart for the totals grid: a valid current cell there marks it as the one in use,
    // so a following click on the delete button does nothing. An invalid index, as when a model is
    // reset, says nothing about the user and is ignored.
    connect(m_totais->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) {
                if (i.isValid()) m_totaisEmUso = true;
            });
    connect(excluir, &QPushButton::clicked, this, [this] {
        if (m_abas->currentIndex() == m_abas->count() - 1 && !m_totaisEmUso) m_grade->excluiLinha();
    });
    observa(m_grade, false);
    observa(m_totais);
    FormataGridsForm(*this);
    // The totals' three lines continue the expenses' columns, whose captions stand above.
    m_totais->horizontalHeader()->hide();
    // The load comes at the end because it writes to both matrices, the two grids and the current
    // tab, all of which must exist.
    PreencheGrid();
}

// The focus moves while the closing window hides, after this window's own members are gone.
frmAnexo39::~frmAnexo39()
{
    // Qt would drop this connection by itself only in the QObject destructor, too late for a
    // lambda that writes to m_totaisEmUso.
    disconnect(m_foco);
}

// Loads the balances first, then the expense rows, then the revenue and totals. The one set of
// balance lines is offered to both matrices.
void frmAnexo39::carregaDados()
{
    const Sessao s = sessao();
    const Banco& b = s.banco;
    const Bimestre bim = s.periodo;
    const ValoresLinhas saldos = Metas::Carrega(b, Metas::Anexo39Saldos(), bim).valores;
    m_ativos->mostraValores(saldos);
    m_contingentes->mostraValores(saldos);
    m_abas->setCurrentIndex(0);
    // The revenue record is created before LeFigurasAnexo39 reads the figures, so that the reading
    // can find it. If it still comes back without one, the line below falls back to the fixed
    // description.
    CriaReceitaAnexo39(b, bim);
    // A failed reading has shown its box; the balances stay usable.
    m_grade->Preenche();
    const FigurasAnexo39 f = LeFigurasAnexo39(b, bim);
    m_valores.clear();
    // The three lines get their full width before any use: releTotais and mostraTotais index into
    // them directly and do not resize.
    for (int linha : {TotalDespesas, Receita, Percentual})
        m_valores[linha].resize(D::Anos);
    for (int k = 0; k < D::Anos; ++k)
        m_valores[Receita][k] = f.rcl()[size_t(k)];
    // The revenue is the one line passed with true; its figures are also the ones that gravaDados
    // takes from m_valores to store.
    m_totais->defineLinhas({{TotalDespesas, QStringLiteral("Total das Despesas"), false},
                            {Receita, f.receita ? f.receita->despesa : D::DescricaoReceita(), true},
                            {Percentual, QStringLiteral("Total das Despesas/RCL(%)"), false}});
    releTotais();
}

void frmAnexo39::releTotais()
{
    try {
        const Sessao s = sessao();
        // The read happens before any assignment, so if it throws, the previous totals stay
        // complete and are shown again after the box.
        const FigurasAnexo39 f = LeFigurasAnexo39(s.banco, s.periodo);
        // Just the expense totals are replaced. A revenue typed but not yet saved stays in
        // m_valores, so storing an expense row does not discard it.
        for (int k = 0; k < D::Anos; ++k)
            m_valores[TotalDespesas][k] = f.totais[size_t(k)];
    } catch (...) {
        MostraErro(QStringLiteral("Erro Preenchendo Grid"));
    }
    // The rows were written here, not by an import.
    marcaGravado();
    mostraTotais();
}

// Derives the percentage line from the totals and revenue in memory, without touching the
// database. By the line's caption, expenses of 50 against a revenue of 1000 come to 5 percent.
void frmAnexo39::mostraTotais()
{
    ValoresAnexo39 totais, rcl;
    for (int k = 0; k < D::Anos; ++k) {
        totais[size_t(k)] = ValorLinha(m_valores, TotalDespesas, k);
        rcl[size_t(k)] = ValorLinha(m_valores, Receita, k);
    }
    const ValoresAnexo39 p = FigurasAnexo39::Percentuais(totais, rcl);
    for (int k = 0; k < D::Anos; ++k) {
        // The plain number is kept in m_valores and the text with the percent sign is set
        // separately, so the sign stays out of the figures.
        m_valores[Percentual][k] = p[size_t(k)];
        m_totais->defineTexto(Percentual, k, FormataValor(p[size_t(k)]) + QLatin1Char('%'));
    }
    m_totais->mostra();
}

void frmAnexo39::totalizaColuna()
{
    // Both matrices write into the same set, the first its lines up to UltimaLinhaAtivos and the
    // second the lines after them, so that the formulas see the whole range at once.
    ValoresLinhas v;
    m_ativos->leValores(v);
    m_contingentes->leValores(v);
    Metas::Totaliza(Metas::Anexo39Saldos(), v);
    m_ativos->mostraValores(v);
    m_contingentes->mostraValores(v);
}

bool frmAnexo39::gravaDados()
{
    ValoresLinhas v;
    m_ativos->leValores(v);
    m_contingentes->leValores(v);
    ValoresAnexo39 rcl;
    // The revenue comes from m_valores, where the totals grid keeps it, and not from a matrix.
    // Expense rows are absent from this method because the grid has already stored them.
    for (int k = 0; k < D::Anos; ++k)
        rcl[size_t(k)] = ValorLinha(m_valores, Receita, k);
    const Sessao s = sessao();
    const Banco& b = s.banco;
    const Bimestre bim = s.periodo;
    // The balances and the revenue together, or neither.
    Transacao t(b);
    Metas::Grava(b, Metas::Anexo39Saldos(), bim, v);
    // Creating the record comes before writing the revenue, so that there is one to receive the
    // amounts.
    CriaReceitaAnexo39(b, bim);
    GravaReceitaAnexo39(b, bim, rcl);
    // Reached only if the writes above returned normally; an exception leaves the method with the
    // transaction unconfirmed.
    t.confirma();
    totalizaColuna();
    return true;
}
