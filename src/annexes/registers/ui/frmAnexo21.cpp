/*
 * Runs the Annex 21 window: a tab of transfers and two tabs with the amendments and executions of
 * the chosen one. The typed-row maps turn grid cells into structs, on which the checks, the
 * calculated cells and the store routines work. RegistroPaiFilhos keeps the chosen transfer, and a
 * child grid gets a store bound to that transfer's id when its tab is shown and loses it on return
 * to the first tab. The store's failures show their own boxes through ComCaixas, and the grid then
 * keeps the row.
 */
#include "frmAnexo21.h"

#include "annexes/frames/ui/GradesRegistros.h"
#include "annexes/frames/ui/RegistroPaiFilhos.h"
#include "annexes/registers/Anexo21.h"
#include "annexes/registers/descricao/DescricaoAnexo21.h"
#include "annexes/registers/ui/CaixasArmazem.h"
#include "config/ui/JanelaConsulta.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "shell/Ajuda.h"
#include "shell/Documentos.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"
#include "shell/ui/RegistroJanelas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using Anexo21::ColA;
using Anexo21::ColE;
using Anexo21::ColT;
using GradesRegistros::Coluna;

namespace {

// The order has to agree with ColT, through which linhaConvenio and the handlers address the
// cells. The period and the id have width 0: they travel with the row without being seen. "Valor
// Total" is calculated and has no column in the table.
QList<GradeRegistro::Coluna> colunasConvenio()
{
    const TipoValor V = TipoValor::Valor;
    const TipoValor D = TipoValor::Data;
    return {Coluna("BIMReferencia", 0, 6),
            Coluna("Id", 0, 0, TipoValor::Inteiro),
            Coluna("Número Processo", 1300, 10),
            Coluna("CNPJ Recebedor Recursos", 2000, 120),
            Coluna("Nome Recebedor Recursos", 2500, 50),
            Coluna("Objeto", 3000, 150),
            Coluna("Fonte Recursos(1)", 1500, 30),
            Coluna("Valor Fonte(1)", 1500, 20, V),
            Coluna("Fonte Recursos(2)", 1500, 30),
            Coluna("Valor Fonte(2)", 1500, 20, V),
            Coluna("Fonte Recursos(3)", 1500, 30),
            Coluna("Valor Fonte(3)", 1500, 20, V),
            Coluna("Valor Total", 1600, 0, V, true),
            Coluna("Início Vigência", 1300, 10, D),
            Coluna("Término Vigência", 1300, 10, D),
            Coluna("Data Assinatura", 1300, 10, D),
            Coluna("Data Publicação", 1300, 10, D)};
}

// The period and the id lead again, titled by their column names. The agreement's id is no column
// here: the store routines get it from the chosen transfer.
QList<GradeRegistro::Coluna> colunasAditivo()
{
    const TipoValor D = TipoValor::Data;
    const TabelaAnexo& t = Descricao21::Tabela(Descricao21::Nivel::Aditivo);
    return {Coluna(t.periodo, 0, 6),
            Coluna(t.campo(), 0, 0, TipoValor::Inteiro),
            Coluna("Número Termo Aditivo", 1800, 20),
            Coluna("Objetivo", 3500, 150),
            Coluna("Valor", 1500, 20, TipoValor::Valor),
            Coluna("Início Vigência", 1300, 10, D),
            Coluna("Término Vigência", 1300, 10, D),
            Coluna("Data Assinatura", 1300, 10, D),
            Coluna("Data Publicação", 1300, 10, D)};
}

// "Saldo Não Aplicado" is calculated from the row's amounts, so the table has no column for it;
// its place must still agree with ColE::Saldo.
QList<GradeRegistro::Coluna> colunasExecucao()
{
    const TipoValor V = TipoValor::Valor;
    const TipoValor D = TipoValor::Data;
    const TabelaAnexo& t = Descricao21::Tabela(Descricao21::Nivel::Execucao);
    return {Coluna(t.periodo, 0, 6),
            Coluna(t.campo(), 0, 0, TipoValor::Inteiro),
            Coluna("Código Conta Específica", 2500, 50),
            Coluna("Data Entrega Recursos", 1500, 10, D),
            Coluna("Valor Repasse", 1500, 20, V),
            Coluna("Receita Aplicação Financeira", 1800, 20, V),
            Coluna("Valor Executado", 1500, 20, V),
            Coluna("Saldo Não Aplicado", 1500, 0, V, true),
            Coluna("Data Recolhimento Saldo", 1700, 10, D),
            Coluna("Data Prestação Contas", 1700, 10, D)};
}

// Where each grid holds its row's fields.
const LinhaTipada<Convenio>& linhaConvenio()
{
    using C = Convenio;
    // Reading and writing a row both go through this map, so a field missing here would be neither
    // shown nor stored. The total is only ever written to the grid, as it has no field in the
    // struct to be read into.
    static const LinhaTipada<C> l{
        CampoDe::Texto(ColT::Bim, &C::bimReferencia),
        CampoDe::Numero(ColT::Id, &C::idMovimento),
        CampoDe::Texto(ColT::Processo, &C::numeroProcesso),
        CampoDe::Proprio<C>(
            ColT::Cnpj,
            [](const C& c) { return QVariant(Anexo21::CnpjComPontos(c.cnpjRecebedor)); },
            [](C& c, const QVariant& v) {
                // The cell holds the number with its punctuation and the struct without it, so the
                // checks and the store see one form however it was typed.
                c.cnpjRecebedor = Anexo21::CnpjSemPontos(v.toString());
            }),
        CampoDe::Texto(ColT::Nome, &C::nomeRecebedor),
        CampoDe::Texto(ColT::Objeto, &C::objeto),
        CampoDe::Texto(ColT::Fonte1, &C::fonteRecurso01),
        CampoDe::Valor(ColT::Valor1, &C::valorFonte01),
        CampoDe::Texto(ColT::Fonte2, &C::fonteRecurso02),
        CampoDe::Valor(ColT::Valor2, &C::valorFonte02),
        CampoDe::Texto(ColT::Fonte3, &C::fonteRecurso03),
        CampoDe::Valor(ColT::Valor3, &C::valorFonte03),
        CampoDe::Calculado<C>(ColT::Total,
                              [](const C& c) { return QVariant::fromValue(Anexo21::Total(c)); }),
        CampoDe::Data(ColT::Inicio, &C::inicioVigencia),
        CampoDe::Data(ColT::Termino, &C::terminoVigencia),
        CampoDe::Data(ColT::Assinatura, &C::dataAssinatura),
        CampoDe::Data(ColT::Publicacao, &C::dataPublicacao)};
    return l;
}

// Each cell here has a field of its own, with nothing calculated or converted on the way.
const LinhaTipada<AditivoConvenio>& linhaAditivo()
{
    using A = AditivoConvenio;
    static const LinhaTipada<A> l{CampoDe::Texto(ColA::Bim, &A::bimReferencia),
                                  CampoDe::Numero(ColA::Id, &A::idAditivo),
                                  CampoDe::Texto(ColA::Termo, &A::numeroTermo),
                                  CampoDe::Texto(ColA::Objetivo, &A::objetivo),
                                  CampoDe::Valor(ColA::Valor, &A::valorAditivo),
                                  CampoDe::Data(ColA::Inicio, &A::inicioVigencia),
                                  CampoDe::Data(ColA::Termino, &A::terminoVigencia),
                                  CampoDe::Data(ColA::Assinatura, &A::dataAssinatura),
                                  CampoDe::Data(ColA::Publicacao, &A::dataPublicacao)};
    return l;
}

// The balance is worked out from the struct each time the row is written to the grid, and is not
// read back from its cell.
const LinhaTipada<ExecucaoConvenio>& linhaExecucao()
{
    using E = ExecucaoConvenio;
    static const LinhaTipada<E> l{
        CampoDe::Texto(ColE::Bim, &E::bimReferencia),
        CampoDe::Numero(ColE::Id, &E::idExecucao),
        CampoDe::Texto(ColE::Conta, &E::codigoContaEspecifica),
        CampoDe::Data(ColE::DataEntrega, &E::dataEntregaRecurso),
        CampoDe::Valor(ColE::Repasse, &E::valoRepasse),
        CampoDe::Valor(ColE::Receita, &E::recApliFinanceira),
        CampoDe::Valor(ColE::Executado, &E::valorExecutado),
        CampoDe::Calculado<E>(ColE::Saldo,
                              [](const E& e) { return QVariant::fromValue(Anexo21::Saldo(e)); }),
        CampoDe::Data(ColE::DataRecolhimento, &E::dataRecSaldo),
        CampoDe::Data(ColE::DataPrestacao, &E::dataPrestContas)};
    return l;
}

} // namespace

frmAnexo21::frmAnexo21(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaAnexo(sessaoAberta,
                  {.nome = QStringLiteral("frmAnexo21"),
                   .titulo = QStringLiteral("Anexo 21 - Relação de Transferências Voluntárias"),
                   .ajuda = 10021,
                   .sucesso = {},
                   .tabelas = {Descricao21::TabelaConvenio(), Descricao21::TabelaAditivo(),
                               Descricao21::TabelaExecucao()},
                   .tamanho = {15000, 7000}},
                  pai)
{
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("SSTab1"));
    // The transfers' routines capture this copy, so that grid stays with the period in force when
    // the window opened.
    const Bimestre periodo = sessao().periodo;

    auto* aba0 = new QWidget(m_abas);
    m_anteriores =
        new QCheckBox(QStringLiteral("Selecionar Formalização de Bimestres Anteriores"), aba0);
    m_anteriores->setObjectName(QStringLiteral("chkBim"));
    const GradesRegistros::Rotinas<Convenio> convenios{
        .linha = linhaConvenio(),
        .colunaId = int(ColT::Id),
        .colunaPeriodo = int(ColT::Bim),
        .lista =
            [this, periodo] {
                // The box is read on each fill and not captured as a value, so that ticking it and
                // filling again is enough to change the list.
                return Anexo21::Convenios(sessao().banco, periodo, m_anteriores->isChecked());
            },
        .inclui = ComCaixas([this](Convenio& c) { return Anexo21::InsereConvenio(sessao(), c); }),
        .atualiza =
            ComCaixas([this](Convenio& c) { Anexo21::AtualizaConvenio(sessao().banco, c); }),
        .exclui = ComCaixas([this](qint64 id) { Anexo21::ExcluiConvenio(sessao().banco, id); })};
    m_convenios = new GradeRegistro(GradesRegistros::Armazem(convenios, periodo), colunasConvenio(),
                                    ExclusaoDaLinha(), aba0);
    m_convenios->setObjectName(QStringLiteral("GridAnexo21"));
    // Has to come before the transfers' level is defined below, which copies one of these texts.
    m_convenios->erros = Descricao21::Erros(Descricao21::Nivel::Convenio);
    // The colours explain the rows that appear once the box is ticked: grey for earlier periods,
    // white for the current one.
    QHBoxLayout* legenda = GradesRegistros::Legenda(
        aba0, m_anteriores,
        {{QStringLiteral("#e0e0e0"), "Formalizações de Bimestres Anteriores"},
         {QStringLiteral("white"), "Formalizações do Bimestre"}});
    auto* l0 = new QVBoxLayout(aba0);
    l0->addWidget(m_convenios, 1);
    l0->addLayout(legenda);
    m_abas->addTab(aba0, QStringLiteral("Formalização"));

    // Builds a child page. The label comes back through a reference to the member pointer, and the
    // grid starts with an empty store because no transfer is chosen yet.
    const auto pagina = [this](const char* titulo, const char* nomeRotulo, QLabel*& rotulo,
                               const QList<GradeRegistro::Coluna>& colunas, const char* nomeGrade) {
        auto* aba = new QWidget(m_abas);
        rotulo = new QLabel(QStringLiteral("Nº Processo : "), aba);
        rotulo->setObjectName(QString::fromLatin1(nomeRotulo));
        auto* g = new GradeRegistro(GradeRegistro::Armazem{}, colunas, ExclusaoDaLinha(), aba);
        g->setObjectName(QString::fromLatin1(nomeGrade));
        auto* l = new QVBoxLayout(aba);
        l->addWidget(rotulo);
        l->addWidget(g, 1);
        m_abas->addTab(aba, QString::fromUtf8(titulo));
        return g;
    };
    // The order of these calls fixes the tab numbers: amendments 1 and executions 2, on which
    // defineFilho, gradeAtual and mudaAba depend.
    m_aditivos = pagina("Aditivos", "lblProcesso", m_processo, colunasAditivo(), "GridAditivos");
    m_execucoes = pagina("Execução/Prestação de Contas", "lblProcessoExe", m_processoExe,
                         colunasExecucao(), "GridExecucao");
    m_aditivos->erros = Descricao21::Erros(Descricao21::Nivel::Aditivo);
    m_execucoes->erros = Descricao21::Erros(Descricao21::Nivel::Execucao);

    // Transfers, and the amendments and executions of the chosen one; a transfer
    // with either is not deleted, one of another bimester not changed.
    m_registro = new RegistroPaiFilhos(periodo, m_abas, this);
    RegistroPaiFilhos::Nivel c;
    c.grade = m_convenios;
    c.colunaChave = int(ColT::Id);
    c.pagina = 0;
    c.colunaPeriodo = int(ColT::Bim);
    c.msgOutroPeriodo = Anexo21::MsgOutroBimestre;
    c.perguntaExclusao.clear();
    c.releAoMostrar = false;
    // The transfers hang on no parent, so the id received is ignored.
    c.preenche = [this](qint64) { m_convenios->Preenche(); };
    // Asked of the database with the transfer's id, because the child grids are empty while the
    // first tab is in front and could not tell.
    c.pendencias = [this](qint64 id) { return Anexo21::Pendencias(sessao().banco, id); };
    // A failure of that test is worded as "Erro ao tentar Excluir.", the text set on the grid
    // above.
    c.erroPendencias = m_convenios->erros.verificaExclusao;
    m_registro->defineNivel(Convenios, c);
    defineFilho(Aditivos, m_aditivos, 1);
    defineFilho(Execucoes, m_execucoes, 2);

    GradeRegistro* g = m_convenios;
    g->defineEstiloColuna(int(ColT::Processo), EstiloCinza);
    // The three sources get a button in the cell, which opens the list of sources handled below.
    for (ColT f : {ColT::Fonte1, ColT::Fonte2, ColT::Fonte3})
        g->defineBotao(f, true);
    // Decided again before each edit, because the same column is open on the new row and closed on
    // a stored one.
    connect(g, &Grade::antesEdicao, this, [g](int, bool&) {
        // The process number is fixed when the transfer is inserted.
        g->defineEditavel(ColT::Processo, g->naLinhaNova());
    });
    // Runs after a cell is edited. An emptied CNPJ passes in silence, an invalid one is reported
    // but stays in the cell as typed, and a valid one is rewritten with its punctuation.
    g->aposEditar = [g, this](int col) {
        if (ColT(col) == ColT::Cnpj) {
            QString cnpj = g->valor(ColT::Cnpj).toString();
            if (cnpj.trimmed().isEmpty()) return;
            if (Documentos::ValidaCNPJ(sessao().banco, cnpj).isEmpty())
                MostraMensagem(Anexo21::MsgCnpj);
            else
                g->defineValor(ColT::Cnpj, Anexo21::CnpjComPontos(cnpj));
        } else if (ColT(col) == ColT::Valor1 || ColT(col) == ColT::Valor2 ||
                   ColT(col) == ColT::Valor3) {
            // The whole row is read again, so a change to the second source's amount still counts
            // the first and the third.
            g->defineValor(ColT::Total,
                           QVariant::fromValue(Anexo21::Total(linhaConvenio().Le(*g))));
        }
    };
    // The check gets the struct built from the confirmed row, the same map that the store routines
    // use.
    g->critica = [this](const LinhaConfirmada& linha) {
        return Anexo21::CriticaConvenio(sessao().banco, linhaConvenio().Le(linha), FalhaComCaixa());
    };
    connect(g, &Grade::botaoCelula, this, [this, g](int col) {
        if (ColT(col) != ColT::Fonte1 && ColT(col) != ColT::Fonte2 && ColT(col) != ColT::Fonte3)
            return;
        AbreJanela(QStringLiteral("frmAnexo01_Fonte"), ModoJanela::Modal,
                   [this, g, col](QWidget& w) {
                       // The window is opened by name and arrives as a plain widget, so it is
                       // connected only if it really is a lookup window.
                       if (auto* j = qobject_cast<JanelaConsulta*>(&w))
                           connect(j, &JanelaConsulta::escolha, this,
                                   [g, col](const QString& codigo, const QString&) {
                                       // The column was captured at the click, so the code lands
                                       // in the source whose button was pressed; the description
                                       // that comes with it is not used.
                                       g->defineValor(col, codigo);
                                   });
                   });
    });
    // Changing the tab this way also runs mudaAba, which loads the amendments of the row that was
    // clicked.
    connect(g, &Grade::cliqueDuplo, this, [this] { m_abas->setCurrentIndex(1); });
    // The list depends on the box, so a change of it needs a new fill.
    connect(m_anteriores, &QCheckBox::clicked, this, [this] { m_registro->preenche(Convenios); });

    // The term number follows the rule of the process number: typed on a new row, closed
    // afterwards.
    connect(m_aditivos, &Grade::antesEdicao, this, [this](int, bool&) {
        m_aditivos->defineEditavel(ColA::Termo, m_aditivos->naLinhaNova());
    });
    // The transfer's id goes along separately, because the amendment's row does not hold it.
    m_aditivos->critica = [this](const LinhaConfirmada& linha) {
        return Anexo21::CriticaAditivo(linhaAditivo().Le(linha), m_registro->escolhida(Convenios),
                                       FalhaComCaixa());
    };
    // Only the three amounts enter into the balance, so editing a date or the account code leaves
    // it alone.
    m_execucoes->aposEditar = [this](int col) {
        if (ColE(col) == ColE::Repasse || ColE(col) == ColE::Receita ||
            ColE(col) == ColE::Executado)
            m_execucoes->defineValor(
                ColE::Saldo, QVariant::fromValue(Anexo21::Saldo(linhaExecucao().Le(*m_execucoes))));
    };
    m_execucoes->critica = [this](const LinhaConfirmada& linha) {
        return Anexo21::CriticaExecucao(linhaExecucao().Le(linha), m_registro->escolhida(Convenios),
                                        FalhaComCaixa());
    };
    // Connected only now because a tab widget signals a change as soon as its first page is added:
    // mudaAba would then have run before m_registro existed.
    connect(m_abas, &QTabWidget::currentChanged, this, &frmAnexo21::mudaAba);

    QPushButton* excluir = Botao(this, QStringLiteral("cmdExcluir"), QStringLiteral("E&xcluir"));
    botoes()->addWidget(excluir);
    corpo()->addWidget(m_abas, 1);
    // The grid is chosen at the click, so the one button serves whichever tab is in front.
    connect(excluir, &QPushButton::clicked, this, [this] { gradeAtual()->excluiLinha(); });
    // Saving in any of the three grids marks the window as saved.
    for (GradeRegistro* grade : {m_convenios, m_aditivos, m_execucoes}) {
        observa(grade, false);
        GradesRegistros::AoGravar(*grade, this, [this] { marcaGravado(); });
    }

    FormataGridsForm(*this);
    // Comes last because the fill needs the grids, their levels and their handlers in place.
    PreencheGrid();
}

// Sets up a child level of the transfers. The grid has no lasting store: each fill gives it a new
// one whose routines hold the chosen transfer's id, and emptying takes it away.
void frmAnexo21::defineFilho(Nivel nivel, GradeRegistro* grade, int pagina)
{
    RegistroPaiFilhos::Nivel n;
    n.pai = Convenios;
    n.grade = grade;
    // Both child grids begin with the period and the id, so one number serves the two.
    n.colunaChave = 2;
    n.pagina = pagina;
    n.perguntaExclusao.clear();
    n.releAoMostrar = false;
    n.quantidade = [](qint64) { return qint64(0); }; // Pendencias says what hangs on a transfer
    n.preenche = [grade, nivel, this](qint64 id) {
        // Read at each fill, and then held by the routines of the store made for that fill.
        const Bimestre periodo = sessao().periodo;
        if (nivel == Aditivos)
            grade->defineArmazem(GradesRegistros::Armazem(
                GradesRegistros::Rotinas<AditivoConvenio>{
                    .linha = linhaAditivo(),
                    .colunaId = int(ColA::Id),
                    .colunaPeriodo = int(ColA::Bim),
                    .lista = [id, periodo,
                              this] { return Anexo21::Aditivos(sessao().banco, periodo, id); },
                    .inclui = ComCaixas([id, this](AditivoConvenio& a) {
                        // The grid has no cell for the transfer, so a new amendment is tied to it
                        // by the id captured when the tab was filled. Updating and deleting need
                        // only the amendment's own id.
                        return Anexo21::InsereAditivo(sessao(), a, id);
                    }),
                    .atualiza = ComCaixas([this](AditivoConvenio& a) {
                        Anexo21::AtualizaAditivo(sessao().banco, a);
                    }),
                    .exclui =
                        ComCaixas([this](qint64 i) { Anexo21::ExcluiAditivo(sessao().banco, i); })},
                periodo));
        else
            grade->defineArmazem(GradesRegistros::Armazem(
                GradesRegistros::Rotinas<ExecucaoConvenio>{
                    .linha = linhaExecucao(),
                    .colunaId = int(ColE::Id),
                    .colunaPeriodo = int(ColE::Bim),
                    .lista = [id, periodo,
                              this] { return Anexo21::Execucoes(sessao().banco, periodo, id); },
                    .inclui = ComCaixas([id, this](ExecucaoConvenio& e) {
                        // As with the amendments, the captured id ties the new execution to its
                        // transfer.
                        return Anexo21::InsereExecucao(sessao(), e, id);
                    }),
                    .atualiza = ComCaixas([this](ExecucaoConvenio& e) {
                        Anexo21::AtualizaExecucao(sessao().banco, e);
                    }),
                    .exclui = ComCaixas(
                        [this](qint64 i) { Anexo21::ExcluiExecucao(sessao().banco, i); })},
                periodo));
        // Only after the store is in place, since the rows are read through its list routine.
        grade->Preenche();
    };
    n.esvazia = [grade] {
        // The edit is dropped first, while the grid still has its store and rows. Removing the
        // store next leaves no routine bound to the earlier transfer, and the rows go last.
        grade->cancelaEdicao();
        grade->defineArmazem(GradeRegistro::Armazem{});
        grade->defineQuantidadeLinhas(0);
    };
    m_registro->defineNivel(nivel, n);
}

GradeRegistro* frmAnexo21::gradeAtual() const
{
    switch (m_abas->currentIndex()) {
    case 1:
        return m_aditivos;
    case 2:
        return m_execucoes;
    // Covers the first tab and also the index -1, which Qt gives when there is no current page.
    default:
        return m_convenios;
    }
}

void frmAnexo21::carregaDados()
{
    // Only the transfers are read here; the children wait until their tab is opened.
    m_registro->preenche(Convenios);
}

bool frmAnexo21::confereLinhas()
{
    // The grid in front is put at the head of the list, ahead of the fixed order of children and
    // then parent, in which it appears a second time.
    return GradesRegistros::GravaEmEdicao({gradeAtual(), m_aditivos, m_execucoes, m_convenios});
}

// Loads or empties the child grids as the tabs change. A child tab ends in one of two states:
// bound to the stored transfer of the current row, or empty with no transfer chosen.
void frmAnexo21::mudaAba(int aba)
{
    // A row refused on the page left took its page back: nothing to show.
    if (m_abas->currentIndex() != aba) return;
    // Back on the transfers another row may be picked, so both children give up the stores bound
    // to the earlier id.
    if (aba == 0) {
        m_registro->esvazia(Aditivos);
        m_registro->esvazia(Execucoes);
        return;
    }
    const Nivel nivel = aba == 1 ? Aditivos : Execucoes;
    const int linha = m_convenios->linhaAtual();
    // A transfer still being typed has no rows to show: the tab stays empty.
    if (linha <= 0 || m_convenios->valor(linha, ColT::Id).toLongLong() <= 0) {
        // Forgets the earlier choice as well: otherwise the child checks, which ask for the chosen
        // transfer, could still be given the id of the previous one.
        m_registro->escolhe(Convenios, 0);
        m_registro->esvazia(nivel);
        return;
    }
    // For process 45 of a recipient named Lar the label reads "Processo: 45 Recebedor: Lar". It is
    // built from the grid's cells, with no query.
    const QString texto =
        QStringLiteral("Processo: ") + m_convenios->valor(linha, ColT::Processo).toString() +
        QStringLiteral(" Recebedor: ") + m_convenios->valor(linha, ColT::Nome).toString();
    (aba == 1 ? m_processo : m_processoExe)->setText(texto);
    // Going down a level brings in the preenche set by defineFilho, which binds the grid to this
    // transfer and reads its rows.
    m_registro->desce(nivel);
}
