// The Annex 14 window: its tabs and bottom row, the walk down the chain and back,
// the buttons, company mode and the reports.
#include "frmAnexo14.h"

#include "ModeloEmpenhos.h"
#include "TelaAnexo14.h"
#include "annexes/annex14/ListaAnexo14.h"
#include "annexes/annex14/ModoEmpresa.h"
#include "annexes/annex14/OrgaosAnexo14.h"
#include "annexes/annex14/RelatorioHtmlAnexo14.h"
#include "annexes/frames/ui/RegistroPaiFilhos.h"
#include "platform/Desktop.h"
#include "platform/Mensagens.h"
#include "platform/Ponteiro.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "shell/Auxiliares.h"
#include "shell/CaminhosPrograma.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"
#include "shell/ui/ExecutaRelatorio.h"
#include "shell/ui/RegistroJanelas.h"
#include "shell/ui/RotinasJanelas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Anexo14;
using namespace TelaAnexo14;

namespace {

JanelaAnexo::Definicao definicao()
{
    return {.nome = QStringLiteral("frmAnexo14"),
            .titulo = QStringLiteral("Anexo 14 - Empenhos, Liquidações e Pagamentos"),
            .ajuda = 10014,
            .erroCarga = ErroCarregar,
            // Each row is stored as it is written: the stored row is what shows.
            .sucesso = {},
            // The design size; inside the main window the chain, wide, opens maximized.
            .tamanho = QSize(13365, 7635)};
}

} // namespace

// The order matters: montaTela creates the tabs and the register, and defineNiveis copies the
// grids and the aoVincular handlers as they stand at that moment, so whatever sets them must run
// before it. When a step throws, the error is shown and the constructor ends early, with no grid
// observed and nothing loaded.
frmAnexo14::frmAnexo14(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaAnexo(sessaoAberta, definicao(), pai)
{
    try {
        montaTela();
        FormataGridsForm(*this);
        formataGradeEmpenho();
        formataLiquidacoes();
        formataPagamentos();
        formataAnulacoes();
        preparaGrades();
        ligaEdicaoEmpenho();
        defineNiveis();
        ligaLiquidacoes();
        ligaPagamentos();
        for (int a :
             {int(AbaAnulacoesEmpenho), int(AbaAnulacoesLiquidacao), int(AbaAnulacoesPagamento)})
            ligaAnulacoes(a);
    } catch (const std::exception& e) {
        MostraErro(ErroCarregar, e);
        return;
    }
    for (const Nivel& n : m_niveis)
        observa(n.grade, false);
    // What an import wrote while the window was open is read as it is brought
    // forward. The reading must stay cheap on a year of commitments: the window
    // takes it again after every row it writes.
    vigia([this] { return AssinaturaCadeia(sessao().banco); });
    // The qualified name runs the base class's own version, whatever this window overrides.
    JanelaAnexo::PreencheGrid();
}

frmAnexo14::~frmAnexo14() = default;

// Null for a tab outside the range, so callers can pass an index they have not checked.
Grade* frmAnexo14::grade(int aba) const
{
    return aba >= 0 && aba < QuantidadeAbas ? m_niveis[aba].grade : nullptr;
}

// Answers from the check box, not from the database: the box must match the stored mode before
// anything asks, which is why carregaDados calls ConfiguraModoEmpresa first.
bool frmAnexo14::empresa() const
{
    return m_chkPortaria->isChecked();
}

// The retentions tab has no level of its own and falls to the default with the commitments, so
// callers must leave it out beforehand.
Anexo14::Nivel frmAnexo14::nivelDaAba(int aba)
{
    switch (aba) {
    case AbaLiquidacoes:
        return Anexo14::Nivel::Liquidacao;
    case AbaPagamentos:
        return Anexo14::Nivel::Pagamento;
    case AbaAnulacoesEmpenho:
        return Anexo14::Nivel::AnulacaoEmpenho;
    case AbaAnulacoesLiquidacao:
        return Anexo14::Nivel::AnulacaoLiquidacao;
    case AbaAnulacoesPagamento:
        return Anexo14::Nivel::AnulacaoPagamento;
    default:
        return Anexo14::Nivel::Empenho;
    }
}

// --- Life cycle --------------------------------------------------------------

void frmAnexo14::carregaDados()
{
    ConfiguraModoEmpresa();
    // Read again (an import wrote the chain meanwhile), the window starts as it
    // opens: the lower tabs empty, since the rows they hung on may be gone.
    m_registro->esvaziaAbaixo(AbaEmpenhos);
    // In company mode the commitments tab is hidden, so its list is not read; the payments are
    // filled directly.
    if (empresa()) {
        btnPagamento_Click();
        return;
    }
    m_abas->setCurrentIndex(AbaEmpenhos);
    PreencheGrid();
}

// Has pending rows written before the window goes on. The grid of the open tab comes first, then
// the other grids still in edit; the first one that refuses its row stops the walk, and the answer
// is false. The retentions tab is skipped as the open one.
bool frmAnexo14::confereLinhas()
{
    QList<Grade*> grades;
    const int atual = m_abas->currentIndex();
    if (atual != AbaRetencoes) grades << m_niveis[atual].grade;
    for (const Nivel& n : m_niveis)
        if (n.grade && n.grade->emEdicao() && !grades.contains(n.grade)) grades << n.grade;
    for (Grade* g : grades)
        if (!g->atualiza()) return false;
    return true;
}

bool frmAnexo14::aoFechar()
{
    // The register is missing when the set-up failed before creating it, and the window must still
    // close.
    if (m_registro) m_registro->esvaziaAbaixo(AbaEmpenhos);
    return true;
}

// --- Layout ------------------------------------------------------------------

void frmAnexo14::montaTela()
{
    auto* dados = new QGroupBox(QStringLiteral("Dados"), this);
    dados->setObjectName(QStringLiteral("Frame1"));
    m_abas = new QTabWidget(dados);
    m_abas->setObjectName(QStringLiteral("SSTab1"));
    (new QVBoxLayout(dados))->addWidget(m_abas);
    // The order of these calls gives the tabs their indexes, and the Aba constants serve both as
    // page numbers and as places in m_niveis. The retentions tab is therefore added and then
    // hidden: leaving it out would shift the annulment tabs down by one.
    m_abas->addTab(montaAbaEmpenhos(), QStringLiteral("Empenhos"));
    m_abas->addTab(montaAbaLiquidacoes(), QStringLiteral("Liquidações"));
    m_abas->addTab(montaAbaPagamentos(), QStringLiteral("Pagamentos"));
    m_abas->addTab(montaAba(AbaRetencoes, QStringLiteral("GridRetencoes"), {}),
                   QStringLiteral("Retenções"));
    montaAbasAnulacao();
    m_abas->setTabVisible(AbaRetencoes, false);
    // Connected after the tabs are in place, because a QTabWidget already reports a change of page
    // when its first tab is added.
    connect(m_abas, &QTabWidget::currentChanged, this, &frmAnexo14::mudaAba);
    // The levels are defined once every grid is set up (defineNiveis); the walk
    // finds none, and does nothing, when the set-up failed before.
    m_registro = new RegistroPaiFilhos(sessao().periodo, m_abas, this);
    corpo()->addWidget(dados, 1);
    montaRodape();
    montaMenu();
}

// Under the tabs, the legend of the list's colours with its check box and the
// company check box; the window's own buttons at the bottom left, before the
// frame's "&Gravar", "&Ajuda" and "&Fechar".
void frmAnexo14::montaRodape()
{
    auto* rodape = new QGroupBox(this);
    rodape->setObjectName(QStringLiteral("Frame2"));
    auto* linha = new QHBoxLayout(rodape);
    auto* legenda = new QGroupBox(rodape);
    legenda->setObjectName(QStringLiteral("Frame3"));
    auto* legendaLayout = new QVBoxLayout(legenda);
    m_chkBimAnteriores =
        new QCheckBox(QStringLiteral("Exibir empenhos de bimestres anteriores"), legenda);
    m_chkBimAnteriores->setObjectName(QStringLiteral("chkBimAnteriores"));
    legendaLayout->addWidget(m_chkBimAnteriores);
    auto* cores = new QHBoxLayout;
    auto amostra = [legenda](const QString& cor) {
        auto* q = new QLabel(legenda);
        q->setFixedSize(28, 12);
        q->setStyleSheet(QStringLiteral("background:%1; border:1px solid gray;").arg(cor));
        return q;
    };
    cores->addWidget(amostra(QStringLiteral("white")));
    cores->addWidget(new QLabel(QStringLiteral("Empenhos do bimestre corrente"), legenda));
    // The same colour ModeloEmpenhos::data gives the rows of other periods, so the legend follows
    // if it changes.
    cores->addWidget(amostra(CorCinza.name()));
    cores->addWidget(new QLabel(QStringLiteral("Empenhos de bimestres anteriores"), legenda));
    legendaLayout->addLayout(cores);
    linha->addWidget(legenda);
    m_chkPortaria =
        new QCheckBox(QStringLiteral("Órgão regido pela Lei 6.404 de 1976 (Lei das SA's)"), rodape);
    m_chkPortaria->setObjectName(QStringLiteral("ChkPortaria"));
    linha->addWidget(m_chkPortaria);
    linha->addStretch();
    corpo()->addWidget(rodape);

    auto* html = Botao(this, QStringLiteral("cmdRelatorioHTML"), QStringLiteral("&HTML"));
    auto* pdf = Botao(this, QStringLiteral("cmdRelatorioPDF"), QStringLiteral("&PDF"));
    auto* a38 =
        Botao(this, QStringLiteral("cmdAnexo38"), QStringLiteral("Anexo &38"),
              QStringLiteral("Atualizar a lista de recibos do Anexo 38 - Licitações, Dispensas e "
                             "Inexigibilidades"));
    auto* a42 =
        Botao(this, QStringLiteral("cmdAnexo42"), QStringLiteral("Anexo &42"),
              QStringLiteral("Realizar a atualização do Anexo 42 - Ordenadores de despesa"));
    auto* excluir = Botao(this, QStringLiteral("cmdExcluir"), QStringLiteral("E&xcluir"),
                          QStringLiteral("Excluir linha selecionada"));
    for (QPushButton* b : {html, pdf, a38, a42, excluir})
        botoes()->addWidget(b);

    connect(html, &QPushButton::clicked, this, &frmAnexo14::relatorioHtml);
    connect(pdf, &QPushButton::clicked, this, &frmAnexo14::relatorioPdf);
    connect(a38, &QPushButton::clicked, this, [this] {
        // Checked before the call and before the wait pointer goes up, since the routine comes
        // from a table that others fill.
        if (!Disponivel(Rotinas().SincronizaAnexo38, QStringLiteral("A atualização do Anexo 38")))
            return;
        Ampulheta a;
        Rotinas().SincronizaAnexo38(sessao(), sessao().pastaDados);
    });
    connect(a42, &QPushButton::clicked, this, [this] {
        if (!Disponivel(Rotinas().SincronizaAnexo42, QStringLiteral("A atualização do Anexo 42")))
            return;
        Ampulheta a;
        Rotinas().SincronizaAnexo42(sessao(), sessao().pastaDados);
    });
    connect(excluir, &QPushButton::clicked, this, &frmAnexo14::excluir);
    // The clicked signal is used for both boxes because setChecked does not send it.
    // cliqueChkPortaria and ConfiguraModoEmpresa set the company box from code; with toggled, each
    // of those would start the whole change of mode again.
    connect(m_chkBimAnteriores, &QCheckBox::clicked, this, [this] { PreencheGrid(); });
    connect(m_chkPortaria, &QCheckBox::clicked, this, &frmAnexo14::cliqueChkPortaria);
}

// Builds the one context menu that the first three tabs share. The object names are needed:
// menuContexto finds the actions by them to show or enable what fits the tab.
void frmAnexo14::montaMenu()
{
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("popupAnexo14"));
    struct Item
    {
        const char* nome;
        const char* texto;
        void (frmAnexo14::*acao)();
    };
    // Names and member functions stand side by side, so a new entry also needs its rule in
    // menuContexto, or it shows on all three tabs.
    const Item itensMenu[] = {
        {"btnLiquidacao", "Lançar Liquidação", &frmAnexo14::btnLiquidacao_Click},
        {"btnAnulacaoEmpenho", "Lançar Anulação de Empenho", &frmAnexo14::btnAnulacaoEmpenho_Click},
        {"btnPagamento", "Lançar Pagamento", &frmAnexo14::btnPagamento_Click},
        {"btnAnulacaoLiquidacao", "Lançar Anulação de Liquidação",
         &frmAnexo14::btnAnulacaoLiquidacao_Click},
        {"btnAnulacaoPagamento", "Lançar Anulação Pagamento",
         &frmAnexo14::btnAnulacaoPagamento_Click},
    };
    for (const Item& i : itensMenu) {
        QAction* a = m_popup->addAction(QString::fromUtf8(i.texto));
        a->setObjectName(QString::fromLatin1(i.nome));
        connect(a, &QAction::triggered, this, i.acao);
    }
}

// --- Navigation --------------------------------------------------------------

void frmAnexo14::btnLiquidacao_Click()
{
    m_registro->desce(AbaLiquidacoes);
}

void frmAnexo14::btnPagamento_Click()
{
    // The two upper tabs are hidden in this mode, so no row can be chosen there. The same fixed id
    // is set as the choice at both levels, from the top down, and only then are the payments
    // filled, since they hang on those choices.
    if (empresa()) {
        // Every payment of the open period, each on its placeholder liquidation.
        m_registro->escolhe(AbaEmpenhos, IdEmpenhoEmpresa);
        m_registro->escolhe(AbaLiquidacoes, IdEmpenhoEmpresa);
        m_registro->preenche(AbaPagamentos);
        return;
    }
    m_registro->desce(AbaPagamentos);
}

void frmAnexo14::btnAnulacaoEmpenho_Click()
{
    m_registro->desce(AbaAnulacoesEmpenho);
}

void frmAnexo14::btnAnulacaoLiquidacao_Click()
{
    m_registro->desce(AbaAnulacoesLiquidacao);
}

void frmAnexo14::btnAnulacaoPagamento_Click()
{
    m_registro->desce(AbaAnulacoesPagamento);
}

// The id the register holds as chosen, which need not be the row the list stands on now; that one
// comes from the chaveAtual of the level.
qint64 frmAnexo14::IdEmpenhoSelecionado() const
{
    return m_registro->escolhida(AbaEmpenhos);
}

qint64 frmAnexo14::IdLiquidacaoSelecionada() const
{
    return m_registro->escolhida(AbaLiquidacoes);
}

qint64 frmAnexo14::IdPagamentoSelecionado() const
{
    return m_registro->escolhida(AbaPagamentos);
}

// The chain's levels: each tab shows the children of the row chosen above it,
// by its id; going back up empties what hung on the lower rows.
void frmAnexo14::defineNiveis()
{
    // The top level has no parent, and its rows come from the model instead of a Grade, so it
    // names its key through chaveAtual, where 0 means that no row is current. It is not read again
    // on being shown, which spares a new count and new blocks at each return to the tab.
    RegistroPaiFilhos::Nivel e;
    e.pagina = AbaEmpenhos;
    e.releAoMostrar = false;
    e.chaveAtual = [this] {
        const int r = linhaLista();
        return r < 0 ? qint64(0) : m_modelo->valor(r, ModeloEmpenhos::Col::Id).toLongLong();
    };
    e.pendencias = [this](qint64 id) {
        return Pendencias(sessao().banco, Anexo14::Nivel::Empenho, id);
    };
    e.erroPendencias = QStringLiteral("Erro ao Tentar Verificar Exclusão.");
    m_registro->defineNivel(AbaEmpenhos, e);

    struct DefinicaoNivel
    {
        int aba;
        int pai;
        int colunaChave;
        int colunaPeriodo;
        const char* outroPeriodo;
    };
    // One entry for each level below the commitments: its tab, the tab of its parent, and the grid
    // columns of its id and period. A null message leaves msgOutroPeriodo as the register has it
    // by default, as for the liquidations. An annulment hangs on the level it annuls, so
    // liquidations and payments each have a child of that kind.
    const DefinicaoNivel niveis[] = {
        {AbaLiquidacoes, AbaEmpenhos, int(ColL::Id), int(ColL::Bim), nullptr},
        {AbaPagamentos, AbaLiquidacoes, int(ColP::Id), int(ColP::Bim),
         "Pagamento Não Pode Ser Modificado,Pertence a Outro Bimestre"},
        {AbaAnulacoesEmpenho, AbaEmpenhos, int(ColA::Id), int(ColA::Bim),
         "Anulação do Empenho Não Pode Ser Modificada,Pertence a Outro Bimestre"},
        {AbaAnulacoesLiquidacao, AbaLiquidacoes, int(ColA::Id), int(ColA::Bim),
         "Anulação de Liquidação Não Pode Ser Modificada,Pertence a Outro Bimestre"},
        {AbaAnulacoesPagamento, AbaPagamentos, int(ColA::Id), int(ColA::Bim),
         "Anulação do Pagamento Não Pode Ser Modificada,Pertence a Outro Bimestre"},
    };
    for (const DefinicaoNivel& d : niveis) {
        // Copied so that the handlers below capture the number by value: they live on in the
        // register after this table is gone.
        const int aba = d.aba;
        RegistroPaiFilhos::Nivel n;
        n.pai = d.pai;
        n.grade = m_niveis[aba].grade;
        n.pagina = aba;
        n.colunaChave = d.colunaChave;
        n.colunaPeriodo = d.colunaPeriodo;
        if (d.outroPeriodo) n.msgOutroPeriodo = QString::fromUtf8(d.outroPeriodo);
        n.preenche = [this, aba](qint64) { preencheNivel(aba); };
        // The matrix and the grid are emptied together, so that no row on the screen points at
        // data already dropped. The matrix keeps the grid's column count, ready for the next fill.
        n.esvazia = [this, aba] {
            Nivel& x = m_niveis[aba];
            ++x.leituras;
            x.matriz = MatrizGrid(x.grade->quantidadeColunas(), 0);
            x.grade->defineQuantidadeLinhas(0);
        };
        n.aoVincular = m_niveis[aba].aoVincular;
        // Only these two have levels beneath them, so only they can have dependants to ask about
        // before a row goes. The annulments are the ends of the chain.
        if (aba == AbaLiquidacoes || aba == AbaPagamentos)
            n.pendencias = [aba, this](qint64 id) {
                return Pendencias(sessao().banco, nivelDaAba(aba), id);
            };
        // The payments are read when a liquidation is chosen, not when the tab is shown.
        if (aba == AbaPagamentos) n.releAoMostrar = false;
        m_registro->defineNivel(aba, n);
    }
}

// Remembers the last usable tab and turns away from the retentions one. setCurrentIndex calls this
// method again with the former tab, which merely stores it, so the window is already back there
// when the box opens.
void frmAnexo14::mudaAba(int aba)
{
    if (aba == AbaRetencoes) {
        m_abas->setCurrentIndex(m_abaAnterior);
        MsgBox(QStringLiteral("Esta aba está desabilitada."), Botoes::Ok, Icone::Informacao);
        return;
    }
    m_abaAnterior = aba;
}

void frmAnexo14::menuContexto(int aba, const QPoint& ponto)
{
    // The annulment tabs have nothing below them to enter, so they get no menu.
    if (aba > AbaPagamentos) return;
    auto acao = [this](const char* nome) {
        return m_popup->findChild<QAction*>(QString::fromLatin1(nome));
    };
    // On the commitments tab the liquidation and the commitment's annulment are shown, and the
    // other three entries stand disabled. On the liquidations tab the payment and the
    // liquidation's annulment are enabled; on the payments tab only the payment's annulment is.
    acao("btnLiquidacao")->setVisible(aba == AbaEmpenhos);
    acao("btnAnulacaoEmpenho")->setVisible(aba == AbaEmpenhos);
    acao("btnPagamento")->setEnabled(aba == AbaLiquidacoes);
    acao("btnAnulacaoLiquidacao")->setEnabled(aba == AbaLiquidacoes);
    acao("btnAnulacaoPagamento")->setEnabled(aba == AbaPagamentos);
    m_popup->popup(ponto);
}

void frmAnexo14::excluir()
{
    const int aba = m_abas->currentIndex();
    if (aba == AbaRetencoes) return;
    // On the first tab the target depends on the focus: with the entry grid focused its own row is
    // deleted, otherwise the commitment of the list.
    if (aba == AbaEmpenhos && !m_edicao->hasFocus()) {
        excluiEmpenho();
        return;
    }
    m_niveis[aba].grade->excluiLinha();
}

// --- Company mode ------------------------------------------------------------

void frmAnexo14::ConfiguraModoEmpresa()
{
    if (!OrgaoSociedadeAnonima(sessao().codigoOrgao)) {
        m_chkPortaria->setVisible(false);
        return;
    }
    m_chkPortaria->setVisible(true);
    // Read once: a failing read says so once.
    const QVariant sas = RetornaOrgaoSas(sessao(), FalhaComCaixa());
    // The flag may come as a boolean or as a number, so both forms are accepted. A null value
    // gives 0 and counts as not being in company mode.
    if (sas == QVariant(true) || sas.toInt() == 1) {
        m_chkPortaria->setChecked(true);
        ConfiguraAbasEmpresa();
    }
}

// Reduces the window to the payments and their annulments. It only hides and never shows again, in
// keeping with a mode that cannot be undone.
void frmAnexo14::ConfiguraAbasEmpresa()
{
    for (int a : {int(AbaEmpenhos), int(AbaLiquidacoes), int(AbaAnulacoesEmpenho),
                  int(AbaAnulacoesLiquidacao)})
        m_abas->setTabVisible(a, false);
    // The payments are the top of the chain here: what hangs on them stays in sight.
    m_registro->nivel(AbaPagamentos).esvaziaAbaixoAoMostrar = false;
    m_abas->setCurrentIndex(AbaPagamentos);
    Grade* g = m_niveis[AbaPagamentos].grade;
    // The commitment's note and the payment process have no source here, so a width of 0 hides
    // them, which also keeps alargaAosTitulos from widening them. The process becomes a field to
    // type, there being no commitment to bring it.
    g->defineLargura(ColP::Nota, 0);
    g->defineLargura(ColP::ProcessoPagamento, 0);
    g->defineEditavel(ColP::Processo, true);
    // These labels describe a commitment or its balance, which this mode does not have. They are
    // looked up by object name and a name not found is skipped, so renaming a label leaves it in
    // sight without an error.
    for (const QString& nome :
         {QStringLiteral("Label19_4"), QStringLiteral("Label19_5"), QStringLiteral("Label18_4"),
          QStringLiteral("Label18_5"), QStringLiteral("Label19_6"), QStringLiteral("Label19_7"),
          QStringLiteral("Label18_2"), QStringLiteral("Label18_3"), QStringLiteral("LabelSaldo"),
          QStringLiteral("lbSaldoP")})
        if (auto* l = findChild<QLabel*>(nome)) l->setVisible(false);
    // Covers the caption and value pairs of the payments' annulment strip, up to ten of them;
    // numbers the strip does not use are passed over.
    for (int i = 0; i < 10; ++i)
        for (const char* prefixo : {"RotAnul", "Anul"})
            if (auto* l = findChild<QLabel*>(QStringLiteral("%1%2_%3")
                                                 .arg(QLatin1String(prefixo))
                                                 .arg(int(AbaAnulacoesPagamento))
                                                 .arg(i)))
                l->setVisible(false);
}

// Moves the body to company mode after up to three questions. The stored flag is read first,
// because a body already in this mode can only have cleared the box, and it is ticked again.
// Refusing the warning or the deletion unticks the box and changes nothing. The box thus ends up
// agreeing with the database on each way out.
void frmAnexo14::cliqueChkPortaria(bool marcado)
{
    const QVariant sas = RetornaOrgaoSas(sessao(), FalhaComCaixa());
    if (sas == QVariant(true) || sas.toInt() == 1) {
        // Company mode is for good.
        m_chkPortaria->setChecked(true);
        return;
    }
    // Clearing the box with no mode stored changes nothing in the database, so there is nothing to
    // ask.
    if (!marcado) return;
    const QString aviso =
        QStringList{
            QStringLiteral(
                " Esta operação só é possível para Empresas Públicas que são regidas pela Lei "
                "6.404/76 (Ex. Merigás, Obrisa)."),
            QStringLiteral(" Após a mudança não será possível retornar as informações de Empenho e "
                           "Liquidação."),
            QStringLiteral(" Quaisquer informações anteriormente gravadas serão excluídas."),
            QStringLiteral(" Deseja continuar assim mesmo ?")}
            .join(QLatin1Char('\r'));
    if (MsgBox(aviso, Botoes::SimNao, Icone::Exclamacao,
               QStringLiteral("Confirmação de Exclusão")) != Resposta::Sim) {
        m_chkPortaria->setChecked(false);
        return;
    }
    try {
        // Asked only when commitments exist: with a count of 0 the box is skipped and the change
        // goes on.
        if (QuantidadeEmpenhos(sessao().banco) > 0 &&
            MsgBox(QStringLiteral(
                       " Existem informações já cadastradas. \r Deseja proceder com a exclusão dos "
                       "Registros?"),
                   Botoes::SimNao, Icone::Critico,
                   QStringLiteral("Confirmação de Exclusão")) != Resposta::Sim) {
            m_chkPortaria->setChecked(false);
            return;
        }
        // The former rows go with the backup tables: a copy of the database first.
        if (MsgBox(QStringLiteral(
                       "Deseja fazer uma cópia de segurança do banco de dados antes da mudança?"),
                   Botoes::SimNao, Icone::Pergunta,
                   QStringLiteral("Cópia de Segurança")) == Resposta::Sim)
            AbreJanela(QStringLiteral("frmBackup"), ModoJanela::Modal);
        // Raised only after the last question. If the write throws, the pointer is put back before
        // the error box shows, since it is destroyed on the way to the handler.
        Ampulheta a;
        GravaChkPortaria(sessao());
        marcaGravado();
    } catch (const std::exception& e) {
        m_chkPortaria->setChecked(false);
        MostraErro(QStringLiteral("Erro ao gravar o modo de empresa."), e);
        return;
    }
    // Reached only after the write has succeeded, so the tabs are never hidden for a mode that was
    // not stored.
    ConfiguraAbasEmpresa();
    btnPagamento_Click();
}

// --- Reports -----------------------------------------------------------------

void frmAnexo14::relatorioHtml()
{
    try {
        QString caminho;
        {
            Ampulheta a;
            caminho =
                GravaRelatorioHtml(sessao(), CaminhoPrograma(QStringLiteral("RelatoriosGerados")));
        }
        if (!Desktop::AbreArquivo(caminho))
            MostraMensagem(QStringLiteral("Não foi possível abrir o relatório: ") + caminho);
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao gerar o relatório."), e);
    }
}

void frmAnexo14::relatorioPdf()
{
    // The reports follow the levels of the chain; the retentions tab has none.
    const int aba = m_abas->currentIndex();
    if (aba == AbaRetencoes) return;
    // The tabs count the retentions and the reports do not, so a tab after it loses one: tab 2
    // asks for report 2, tab 4 for report 3. An empty key means there is no report, and nothing
    // opens.
    const QString chave = ChaveRelatorioAnexo14(aba > AbaRetencoes ? aba - 1 : aba);
    if (!chave.isEmpty()) AbreJanelaRelatorio(chave);
}
