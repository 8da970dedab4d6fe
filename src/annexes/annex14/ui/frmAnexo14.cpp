#include "frmAnexo14.h"

#include "ModeloEmpenhos.h"
#include "annexes/annex14/CadeiaAnexo14.h"
#include "annexes/annex14/EntradaAnexo14.h"
#include "annexes/annex14/ListaAnexo14.h"
#include "annexes/annex14/ModoEmpresa.h"
#include "annexes/annex14/RelatorioHtmlAnexo14.h"
#include "annexes/annex14/SaldosAnexo14.h"
#include "annexes/frames/ui/RegistroPaiFilhos.h"
#include "classification/Seletores.h"
#include "classification/ui/ConsultasClassificacao.h"
#include "classification/ui/SeletoresCodigo.h"
#include "config/ui/frmLocalizaPessoas.h"
#include "platform/Desktop.h"
#include "platform/Erro.h"
#include "platform/Mensagens.h"
#include "platform/Ponteiro.h"
#include "platform/Valores.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "shell/Ajuda.h"
#include "shell/Auxiliares.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"
#include "shell/Rotinas.h"
#include "shell/ui/AuxiliaresForm.h"
#include "shell/ui/ExecutaRelatorio.h"
#include "shell/ui/RegistroJanelas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>

using namespace Anexo14;

namespace {

using ColE = ModeloEmpenhos::Col;

enum class ColL {
    Id = 1,
    Bim,
    IdEmpenho,
    Processo,
    Nota,
    ProcessoPagamento,
    TipoDocFiscal,
    DocFiscal,
    Serie,
    DataEmissao,
    Chave,
    ValorFaturado,
    DocLiquidacao,
    DataLiquidacao,
    Valor,
    Credor,
    Responsavel,
    IdCredor,
    IdResponsavel
};
enum class ColP {
    Id = 1,
    Bim,
    IdLiquidacao,
    Processo,
    Nota,
    ProcessoPagamento,
    IdConta,
    Conta,
    Documento,
    TipoDocumento,
    Data,
    Credor,
    Valor,
    Retencao,
    IdCredor
};
enum class ColA { Bim = 1, Id, Nota, Valor, Motivo, Data };

QList<ItemLista> itens(const QList<Opcao>& opcoes, const QString& vazio)
{
    QList<ItemLista> l;
    for (const Opcao& o : opcoes)
        l.append({o.valor, o.texto});
    if (l.isEmpty() && !vazio.isEmpty()) l.append({QVariant(qint64(0)), vazio});
    return l;
}

// A value-list column shows texts, so it stands to the left as texts do.
void alinhaListas(Grade& g)
{
    for (int c = 1; c <= g.quantidadeColunas(); ++c) {
        ColunaGrade d = g.coluna(c);
        if (d.lista.isEmpty()) continue;
        d.alinhamento = Alinhamento::Esquerda;
        g.defineColuna(c, d);
    }
}

// A column's caption is read whole: a column narrower than its caption is widened
// to it (hidden columns stay as they are).
void alargaAosTitulos(QTableView& v)
{
    const QFontMetrics fm(v.horizontalHeader()->font());
    auto* g = qobject_cast<Grade*>(&v);
    for (int c = 0; c < v.model()->columnCount(); ++c) {
        if (v.isColumnHidden(c) || v.columnWidth(c) <= 0) continue;
        const int minimo =
            fm.horizontalAdvance(v.model()->headerData(c, Qt::Horizontal).toString()) + 16;
        if (v.columnWidth(c) >= minimo) continue;
        if (g)
            g->defineLargura(c + 1, qCeil(minimo * 1440.0 / v.logicalDpiX()));
        else
            v.setColumnWidth(c, minimo);
    }
}

ColunaGrade coluna(const char* titulo, int largura, int tamanho = 0,
                   TipoValor tipo = TipoValor::Texto)
{
    ColunaGrade c;
    c.titulo = QString::fromUtf8(titulo);
    c.largura = largura;
    c.tamanhoMaximo = tamanho;
    c.tipo = tipo;
    return c;
}

ColunaGrade oculta(const char* titulo, TipoValor tipo = TipoValor::Inteiro)
{
    ColunaGrade c = coluna(titulo, 500, 0, tipo);
    c.visivel = false;
    c.editavel = false;
    return c;
}

QLabel* rotulo(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    // A strip's texts are read whole: the layout never narrows one below its text.
    l->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    return l;
}

QString pessoaTexto(const Pessoas::PessoaEscolhida& p)
{
    return p.nome + QStringLiteral(" (") + p.documento + QStringLiteral(")");
}

const QString ErroCarregar = QStringLiteral("Erro ao tentar carregar formulário.");

// The authoriser of a commitment and the person responsible for a liquidation
// are natural persons (a CPF); another choice is refused and the row stays.
bool pessoaFisica(const Pessoas::PessoaEscolhida& p)
{
    if (p.tipo == QLatin1String("0")) return true;
    MsgBox(QStringLiteral("Ordenador de despesa deve ser uma pessoa física"), Botoes::Ok,
           Icone::Exclamacao, QStringLiteral("Alerta de Sistema"));
    return false;
}

Anexo14::Nivel nivelDaAba(int aba)
{
    switch (aba) {
    case frmAnexo14::AbaLiquidacoes:
        return Anexo14::Nivel::Liquidacao;
    case frmAnexo14::AbaPagamentos:
        return Anexo14::Nivel::Pagamento;
    case frmAnexo14::AbaAnulacoesEmpenho:
        return Anexo14::Nivel::AnulacaoEmpenho;
    case frmAnexo14::AbaAnulacoesLiquidacao:
        return Anexo14::Nivel::AnulacaoLiquidacao;
    case frmAnexo14::AbaAnulacoesPagamento:
        return Anexo14::Nivel::AnulacaoPagamento;
    default:
        return Anexo14::Nivel::Empenho;
    }
}

// A cell's notice shown, and the cell emptied, zeroed or given back its value;
// the grid keeps the focus for the correction.
void mostraAviso(Grade& g, int coluna, const AvisoCelula& a, bool* cancelar = nullptr)
{
    if (!a.recusado()) return;
    MostraMensagem(a.texto);
    switch (a.celula) {
    case AvisoCelula::Celula::Esvazia:
        g.defineValor(coluna, QVariant());
        break;
    case AvisoCelula::Celula::Zera:
        g.defineValor(coluna, QVariant::fromValue(Moeda()));
        break;
    case AvisoCelula::Celula::Volta:
    case AvisoCelula::Celula::Fica:
        break;
    }
    if (cancelar) *cancelar = a.celula != AvisoCelula::Celula::Fica;
    g.setFocus();
}

} // namespace

frmAnexo14::frmAnexo14(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmAnexo14"));
    setWindowTitle(QStringLiteral("Anexo 14 - Empenhos, Liquidações e Pagamentos"));
    try {
        montaTela();
        FormataGridsForm(*this);
        formataGradeEmpenho();
        formataGrades();
        for (const Nivel& n : m_niveis)
            alinhaListas(*n.grade);
        // The list shows what the entry grid does, in the same letters.
        m_lista->setFont(m_edicao->font());
        m_lista->horizontalHeader()->setFont(m_edicao->horizontalHeader()->font());
        // The commitment chosen and the line for a new one are both always in sight.
        m_edicao->setMinimumHeight(m_edicao->horizontalHeader()->sizeHint().height() +
                                   2 * m_edicao->verticalHeader()->defaultSectionSize() +
                                   m_edicao->horizontalScrollBar()->sizeHint().height() +
                                   2 * m_edicao->frameWidth() + 2);
        alargaAosTitulos(*m_lista);
        for (const Nivel& n : m_niveis)
            alargaAosTitulos(*n.grade);
        ligaEdicaoEmpenho();
        defineNiveis();
        for (int a = AbaLiquidacoes; a < QuantidadeAbas; ++a)
            if (a != AbaRetencoes) {
                ligaNivel(a);
                ligaCriticasCelula(a);
            }
        ConfiguraModoEmpresa();
        if (m_chkPortaria->isChecked())
            btnPagamento_Click();
        else
            PreencheGrid();
    } catch (const std::exception& e) {
        MostraErro(ErroCarregar, e);
    }
    resize(1200, 720);
}

frmAnexo14::~frmAnexo14() = default;

Grade* frmAnexo14::grade(int aba) const
{
    return aba >= 0 && aba < QuantidadeAbas ? m_niveis[aba].grade : nullptr;
}

bool frmAnexo14::empresa() const
{
    return m_chkPortaria->isChecked();
}

// --- Layout ------------------------------------------------------------------

void frmAnexo14::montaTela()
{
    auto* dados = new QGroupBox(QStringLiteral("Dados"), this);
    dados->setObjectName(QStringLiteral("Frame1"));
    m_abas = new QTabWidget(dados);
    m_abas->setObjectName(QStringLiteral("SSTab1"));
    (new QVBoxLayout(dados))->addWidget(m_abas);

    m_abas->addTab(montaAbaEmpenhos(), QStringLiteral("Empenhos"));

    auto faixaEmpenho = [this](int aba, int base) -> QList<QWidget*> {
        QWidget* p = this;
        return {rotulo(p, QStringLiteral("Label19_%1").arg(base), QStringLiteral("Proc. Despesa:")),
                rotulo(p, QStringLiteral("Label19_%1").arg(base + 1), QStringLiteral("-")),
                rotulo(p, QStringLiteral("Label18_%1").arg(base), QStringLiteral("Empenho:")),
                rotulo(p, QStringLiteral("Label18_%1").arg(base + 1), QStringLiteral("-")),
                rotulo(p, QStringLiteral("Label19_%1").arg(base + 3),
                       QStringLiteral("Class. Institucional:")),
                rotulo(p, QStringLiteral("Label19_%1").arg(base + 2), QStringLiteral("-")),
                rotulo(p, QStringLiteral("Qtd_%1").arg(aba), QStringLiteral("0")),
                rotulo(p, QStringLiteral("Total_%1").arg(aba), QStringLiteral("0,00"))};
    };
    m_abas->addTab(montaAba(AbaLiquidacoes, QStringLiteral("GridLiquidacoes"),
                            faixaEmpenho(AbaLiquidacoes, 0)),
                   QStringLiteral("Liquidações"));
    QList<QWidget*> faixaPag = faixaEmpenho(AbaPagamentos, 4);
    faixaPag.insert(6, rotulo(this, QStringLiteral("Label18_2"),
                              QStringLiteral("Num. Processo de Pagamento:")));
    faixaPag.insert(7, rotulo(this, QStringLiteral("Label18_3"), QStringLiteral("-")));
    m_saldo = rotulo(this, QStringLiteral("lbSaldoP"), QStringLiteral("0,00"));
    faixaPag << rotulo(this, QStringLiteral("LabelSaldo"), QStringLiteral("Saldo:")) << m_saldo;
    m_abas->addTab(montaAba(AbaPagamentos, QStringLiteral("GridPagamentos"), faixaPag),
                   QStringLiteral("Pagamentos"));
    m_abas->addTab(montaAba(AbaRetencoes, QStringLiteral("GridRetencoes"), {}),
                   QStringLiteral("Retenções"));
    const QStringList classificacoes = {
        QStringLiteral("Classificação Institucional:"), QStringLiteral("Classificação Funcional:"),
        QStringLiteral("Classificação Programática:"), QStringLiteral("Natureza da Despesa:")};
    const QStringList processos = {QStringLiteral("Número do Proc. de Despesa:"),
                                   QStringLiteral("Número do Proc. de Pagamento:"),
                                   QStringLiteral("Núm. da Nota de Empenho:")};
    m_abas->addTab(montaAbaAnulacao(AbaAnulacoesEmpenho, QStringLiteral("GridAnulacoesEmpenho"),
                                    QStringList{QStringLiteral("Número do Empenho:"),
                                                QStringLiteral("Número do Processo:")} +
                                        classificacoes),
                   QStringLiteral("Anulações do empenho"));
    m_abas->addTab(montaAbaAnulacao(AbaAnulacoesLiquidacao,
                                    QStringLiteral("GridAnulacoesLiquidacao"),
                                    processos + classificacoes),
                   QStringLiteral("Anulação de liquidação"));
    m_abas->addTab(montaAbaAnulacao(AbaAnulacoesPagamento, QStringLiteral("GridAnulacoesPagamento"),
                                    processos +
                                        QStringList{QStringLiteral("Tipo Documento:"),
                                                    QStringLiteral("Número Documento:"),
                                                    QStringLiteral("Data Documento:")} +
                                        classificacoes),
                   QStringLiteral("Anulação de Pagamento"));
    m_abas->setTabVisible(AbaRetencoes, false);
    connect(m_abas, &QTabWidget::currentChanged, this, &frmAnexo14::mudaAba);

    // The bottom frame.
    auto* rodape = new QGroupBox(this);
    rodape->setObjectName(QStringLiteral("Frame2"));
    auto* colunaRodape = new QVBoxLayout(rodape);
    auto* linha = new QHBoxLayout;
    colunaRodape->addLayout(linha);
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
    cores->addWidget(amostra(CorCinza.name()));
    cores->addWidget(new QLabel(QStringLiteral("Empenhos de bimestres anteriores"), legenda));
    legendaLayout->addLayout(cores);
    linha->addWidget(legenda);
    m_chkPortaria =
        new QCheckBox(QStringLiteral("Órgão regido pela Lei 6.404 de 1976 (Lei das SA's)"), rodape);
    m_chkPortaria->setObjectName(QStringLiteral("ChkPortaria"));
    linha->addWidget(m_chkPortaria);
    linha->addStretch();
    // The buttons under the legend: the frame stays as narrow as the window.
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    colunaRodape->addLayout(botoes);
    auto* ajuda = Botao(rodape, QStringLiteral("cmdAjuda"), QStringLiteral("&Ajuda"));
    auto* html = Botao(rodape, QStringLiteral("cmdRelatorioHTML"), QStringLiteral("&HTML"));
    auto* pdf = Botao(rodape, QStringLiteral("cmdRelatorioPDF"), QStringLiteral("&PDF"));
    auto* a38 =
        Botao(rodape, QStringLiteral("cmdAnexo38"), QStringLiteral("Anexo &38"),
              QStringLiteral("Atualizar a lista de recibos do Anexo 38 - Licitações, Dispensas e "
                             "Inexigibilidades"));
    auto* a42 =
        Botao(rodape, QStringLiteral("cmdAnexo42"), QStringLiteral("Anexo &42"),
              QStringLiteral("Realizar a atualização do Anexo 42 - Ordenadores de despesa"));
    auto* excluir = Botao(rodape, QStringLiteral("cmdExcluir"), QStringLiteral("E&xcluir"),
                          QStringLiteral("Excluir linha selecionada"));
    auto* gravar = Botao(rodape, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    // The annex windows end with "&Gravar", "&Ajuda" and "&Fechar".
    auto* fechar = Botao(rodape, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"));
    for (QPushButton* b : {html, pdf, a38, a42, excluir, gravar, ajuda, fechar})
        botoes->addWidget(b);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dados, 1);
    layout->addWidget(rodape);

    connect(ajuda, &QPushButton::clicked, this, [] { ExibeAjudaContexto(10014); });
    connect(html, &QPushButton::clicked, this, &frmAnexo14::relatorioHtml);
    connect(pdf, &QPushButton::clicked, this, &frmAnexo14::relatorioPdf);
    connect(a38, &QPushButton::clicked, this, [] {
        if (!Disponivel(Rotinas().SincronizaAnexo38, QStringLiteral("A atualização do Anexo 38")))
            return;
        Ampulheta a;
        Rotinas().SincronizaAnexo38(Estado().PastaDados);
    });
    connect(a42, &QPushButton::clicked, this, [] {
        if (!Disponivel(Rotinas().SincronizaAnexo42, QStringLiteral("A atualização do Anexo 42")))
            return;
        Ampulheta a;
        Rotinas().SincronizaAnexo42(Estado().PastaDados);
    });
    connect(excluir, &QPushButton::clicked, this, &frmAnexo14::excluir);
    connect(gravar, &QPushButton::clicked, this, &frmAnexo14::gravar);
    connect(m_chkBimAnteriores, &QCheckBox::clicked, this, [this] { PreencheGrid(); });
    connect(m_chkPortaria, &QCheckBox::clicked, this, &frmAnexo14::cliqueChkPortaria);

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("popupAnexo14"));
    struct Item
    {
        const char* nome;
        const char* texto;
        void (frmAnexo14::*acao)();
    };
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

QWidget* frmAnexo14::montaAbaEmpenhos()
{
    auto* aba = new QWidget;
    auto* v = new QVBoxLayout(aba);
    m_modelo = new ModeloEmpenhos(this);
    m_lista = new QTableView(aba);
    m_lista->setObjectName(QStringLiteral("GridAnexo"));
    m_lista->setModel(m_modelo);
    m_lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lista->setContextMenuPolicy(Qt::CustomContextMenu);
    // A bold caption over the chosen row would outgrow its column.
    m_lista->horizontalHeader()->setHighlightSections(false);
    // Rows of one height: the view needs no row read to lay out the scroll bar.
    m_lista->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_lista->verticalHeader()->setDefaultSectionSize(m_lista->fontMetrics().height() + 6);
    for (int c = 1; c <= ModeloEmpenhos::Colunas; ++c) {
        m_lista->setColumnWidth(c - 1, Pixels(ModeloEmpenhos::largura(ColE(c)), this));
        m_lista->setColumnHidden(c - 1, ModeloEmpenhos::oculta(ColE(c)));
    }
    v->addWidget(m_lista, 3);
    auto* faixa = new QHBoxLayout;
    faixa->addStretch();
    faixa->addWidget(rotulo(aba, QStringLiteral("Label17_0"), QStringLiteral("Qnt de empenhos:")));
    m_qtdEmpenhos = rotulo(aba, QStringLiteral("Label17_1"), QStringLiteral("-"));
    faixa->addWidget(m_qtdEmpenhos);
    faixa->addSpacing(20);
    faixa->addWidget(rotulo(aba, QStringLiteral("Label17_2"), QStringLiteral("Valor empenhado:")));
    m_valorEmpenhado = rotulo(aba, QStringLiteral("Label17_3"), QStringLiteral("-"));
    faixa->addWidget(m_valorEmpenhado);
    v->addLayout(faixa);
    auto* titulo = new QLabel(QStringLiteral("Empenho selecionado e novo empenho:"), aba);
    v->addWidget(titulo);
    m_edicao = new Grade(aba);
    m_edicao->setObjectName(QStringLiteral("GridAnexoEdicao"));
    v->addWidget(m_edicao, 1);
    m_niveis[AbaEmpenhos].grade = m_edicao;

    connect(m_lista->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual, const QModelIndex&) {
                if (atual.isValid()) mostraEmpenhoNaEdicao(atual.row());
            });
    connect(m_lista, &QTableView::doubleClicked, this, [this] { btnLiquidacao_Click(); });
    connect(m_lista, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        menuContexto(AbaEmpenhos, m_lista->viewport()->mapToGlobal(p));
    });
    return aba;
}

QWidget* frmAnexo14::montaAba(int aba, const QString& nomeGrade, const QList<QWidget*>& faixa)
{
    auto* pagina = new QWidget;
    auto* v = new QVBoxLayout(pagina);
    Nivel& n = m_niveis[aba];
    n.grade = new Grade(pagina);
    n.grade->setObjectName(nomeGrade);
    v->addWidget(n.grade, 1);
    auto* tira = new QGroupBox(pagina);
    tira->setObjectName(QStringLiteral("Frame5_%1").arg(aba));
    // The parent's fields on the first line; the count and total (and the
    // balance) on the second, so that the strip stays as narrow as the window.
    auto* linhas = new QVBoxLayout(tira);
    auto* h = new QHBoxLayout;
    auto* contagem = new QHBoxLayout;
    linhas->addLayout(h);
    linhas->addLayout(contagem);
    contagem->addStretch();
    for (QWidget* w : faixa) {
        w->setParent(tira);
        const bool ehQuantidade = w->objectName().startsWith(QLatin1String("Qtd_"));
        const bool ehTotal = w->objectName().startsWith(QLatin1String("Total_"));
        if (ehQuantidade) {
            h->addStretch();
            h = contagem;
            h->addWidget(new QLabel(aba == AbaLiquidacoes  ? QStringLiteral("Qnt de liquidações:")
                                    : aba == AbaPagamentos ? QStringLiteral("Qnt de pagamentos:")
                                                           : QStringLiteral("Numero de Anulações:"),
                                    tira));
            n.quantidade = static_cast<QLabel*>(w);
        }
        if (ehTotal) {
            h->addSpacing(10);
            h->addWidget(new QLabel(aba == AbaLiquidacoes  ? QStringLiteral("Total liquidado:")
                                    : aba == AbaPagamentos ? QStringLiteral("Valor pago:")
                                                           : QStringLiteral("Valor Anulado:"),
                                    tira));
            n.total = static_cast<QLabel*>(w);
        }
        h->addWidget(w);
    }
    if (faixa.isEmpty()) h->addStretch();
    v->addWidget(tira);
    return pagina;
}

// An annulment tab: its grid and a strip of caption and value labels, two
// fields a line so that long numbers still read whole in a narrow window, the
// count and total on the last line. The value of field i (from 0, in the order
// given) is "Anul<tab>_<i>" and its caption "RotAnul<tab>_<i>".
QWidget* frmAnexo14::montaAbaAnulacao(int aba, const QString& nomeGrade, const QStringList& campos)
{
    QWidget* pagina = montaAba(aba, nomeGrade, {});
    auto* tira = pagina->findChild<QGroupBox*>(QStringLiteral("Frame5_%1").arg(aba));
    delete tira->layout();
    auto* g = new QGridLayout(tira);
    g->setVerticalSpacing(2);
    for (int i = 0; i < int(campos.size()); ++i) {
        const int linha = i / 2, coluna = (i % 2) * 2;
        g->addWidget(rotulo(tira, QStringLiteral("RotAnul%1_%2").arg(aba).arg(i), campos.at(i)),
                     linha, coluna);
        g->addWidget(rotulo(tira, QStringLiteral("Anul%1_%2").arg(aba).arg(i), QStringLiteral("-")),
                     linha, coluna + 1);
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    const int ultima = int(campos.size() + 1) / 2;
    Nivel& n = m_niveis[aba];
    auto* contagem = new QHBoxLayout;
    contagem->setSpacing(6);
    contagem->addStretch();
    contagem->addWidget(new QLabel(QStringLiteral("Numero de Anulações:"), tira));
    n.quantidade = rotulo(tira, QStringLiteral("Qtd_%1").arg(aba), QStringLiteral("0"));
    contagem->addWidget(n.quantidade);
    contagem->addSpacing(16);
    contagem->addWidget(new QLabel(QStringLiteral("Valor Anulado:"), tira));
    n.total = rotulo(tira, QStringLiteral("Total_%1").arg(aba), QStringLiteral("0,00"));
    contagem->addWidget(n.total);
    g->addLayout(contagem, ultima, 0, 1, 4);
    return pagina;
}

void frmAnexo14::defineRotuloAnulacao(int aba, int campo, const QString& texto)
{
    if (auto* l = findChild<QLabel*>(QStringLiteral("Anul%1_%2").arg(aba).arg(campo)))
        l->setText(texto);
}

void frmAnexo14::formataGradeEmpenho()
{
    Grade* g = m_edicao;
    g->removeColunas();
    for (int c = 1; c <= ModeloEmpenhos::Colunas; ++c) {
        const ColE col = ColE(c);
        ColunaGrade d;
        d.titulo = ModeloEmpenhos::titulo(col);
        d.largura = ModeloEmpenhos::largura(col);
        d.visivel = !ModeloEmpenhos::oculta(col);
        switch (col) {
        case ColE::Id:
        case ColE::IdCredor:
        case ColE::IdOrdenador:
            d.tipo = TipoValor::Inteiro;
            d.editavel = false;
            break;
        case ColE::Bim:
            d.editavel = false;
            break;
        case ColE::Processo:
            d.tamanhoMaximo = 20;
            break;
        case ColE::Recibo:
            d.tamanhoMaximo = 11;
            break;
        case ColE::Nota:
            d.tamanhoMaximo = 15;
            break;
        case ColE::DataProcedimento:
        case ColE::DataEmpenho:
            d.tipo = TipoValor::Data;
            break;
        case ColE::Valor:
            d.tipo = TipoValor::Valor;
            d.tamanhoMaximo = 14;
            break;
        case ColE::TipoProcedimento:
            d.tipo = TipoValor::Inteiro;
            d.lista = itens(
                TiposProcedimento(),
                QStringLiteral(
                    "NÃO HÁ TIPO DE PROCEDIMENTO LICITATÓRIO DISPONÍVEL, PROCEDER COM CORREÇÃO"));
            break;
        case ColE::TipoEmpenho:
            d.tipo = TipoValor::Inteiro;
            d.lista = itens(TiposEmpenho(), QStringLiteral("SEM TIPO DISPONÍVEL"));
            break;
        case ColE::RecursoVinculado:
            d.tipo = TipoValor::Inteiro;
            d.lista = itens(RecursosVinculados(), QStringLiteral("NÃO HÁ RECURSO VINCULADO"));
            break;
        case ColE::Credor:
        case ColE::Ordenador:
        case ColE::Institucional:
        case ColE::Funcional:
        case ColE::Programatica:
        case ColE::Natureza:
        case ColE::Fonte:
            // Filled by their lookups only.
            d.editavel = false;
            d.botao = true;
            break;
        default:
            break;
        }
        g->adicionaColuna(d);
    }
    g->permiteInclusao(true);
    m_matrizEdicao = MatrizGrid(ModeloEmpenhos::Colunas, 0);
    g->defineQuantidadeLinhas(0);
    m_modelo->defineListas(TiposProcedimento(), TiposEmpenho(), RecursosVinculados());
}

void frmAnexo14::formataGrades()
{
    Grade* g = m_niveis[AbaLiquidacoes].grade;
    g->removeColunas();
    for (const ColunaGrade& c :
         {oculta("ID"), oculta("Bim.", TipoValor::Texto), oculta("ID Empenho"),
          coluna("Processo de despesa", 2000, 20), coluna("Nota de empenho", 2000, 15),
          coluna("Processo de pagamento", 2000, 20),
          coluna("Tipo do doc. fiscal", 2000, 0, TipoValor::Inteiro),
          coluna("Doc. fiscal", 2000, 9), coluna("Série doc. fiscal", 2000, 3),
          coluna("Data de emissão Doc. Fiscal", 1000, 10, TipoValor::Data),
          coluna("DENFOP", 2000, 44), coluna("Valor faturado", 2000, 14, TipoValor::Valor),
          coluna("Doc. Liquidação", 2000, 15),
          coluna("Data da liquidação", 1000, 10, TipoValor::Data),
          coluna("Valor liquidado", 2000, 14, TipoValor::Valor), coluna("Credor", 5000),
          coluna("Responsável p/ liquidação", 5000), oculta("idCredor"), oculta("idPessoa")})
        g->adicionaColuna(c);
    for (ColL c : {ColL::Processo, ColL::Nota}) {
        g->defineEditavel(c, false);
        g->defineEstiloColuna(int(c), EstiloCinza);
    }
    for (ColL c : {ColL::Credor, ColL::Responsavel}) {
        g->defineEditavel(c, false);
        g->defineBotao(c, true);
    }
    ColunaGrade tipoDoc = g->coluna(ColL::TipoDocFiscal);
    const QList<Opcao> tiposFiscais = TiposDocumentoFiscal();
    // Without the reference rows no liquidation could name its document: said once, at opening.
    if (tiposFiscais.isEmpty())
        MostraMensagem(QStringLiteral("Problemas no carregamento dos tipos de Documentos Fiscais. "
                                      "Contactar suporte do VADU para resolver incidente"));
    tipoDoc.lista = itens(
        tiposFiscais,
        QStringLiteral("NÃO HÁ TIPO DE DOCUMENTOS FISCAIS DISPONÍVEIS, PROCEDER COM CORREÇÃO"));
    g->defineColuna(ColL::TipoDocFiscal, tipoDoc);
    m_niveis[AbaLiquidacoes].colunaValor = int(ColL::Valor);
    m_niveis[AbaLiquidacoes].consulta = [this] { return Liquidacoes(IdEmpenhoSelecionado()); };

    g = m_niveis[AbaPagamentos].grade;
    g->removeColunas();
    for (const ColunaGrade& c :
         {oculta("ID"), oculta("Bim.", TipoValor::Texto), oculta("IDLiquidacao"),
          coluna("Processo de despesa", 2000, 20), coluna("Nota de empenho", 2000, 15),
          coluna("Processo de pagamento", 2000, 20), oculta("Domicílo Bancário Contratante (id)"),
          coluna("Domicílo Bancário Contratante ", 2700, 50),
          coluna("Documento Pagamento Número", 2000, 10),
          coluna("Documento Pagamento (Tipo)", 1900),
          coluna("Data Pagamento/Retenção", 1500, 10, TipoValor::Data), coluna("Credor", 5000),
          coluna("Valor Pago/Retido", 1500, 14, TipoValor::Valor),
          coluna("Retenções", 4000, 0, TipoValor::Inteiro), oculta("idCredor")})
        g->adicionaColuna(c);
    for (ColP c : {ColP::Processo, ColP::Nota, ColP::ProcessoPagamento}) {
        g->defineEditavel(c, false);
        g->defineEstiloColuna(int(c), EstiloCinza);
    }
    for (ColP c : {ColP::Conta, ColP::Credor}) {
        g->defineEditavel(c, false);
        g->defineBotao(c, true);
    }
    ColunaGrade tipo = g->coluna(ColP::TipoDocumento);
    tipo.lista = itens(TiposDocumentoPagamento(), {});
    g->defineColuna(ColP::TipoDocumento, tipo);
    ColunaGrade ret = g->coluna(ColP::Retencao);
    ret.lista = itens(Retencoes(), {});
    g->defineColuna(ColP::Retencao, ret);
    m_niveis[AbaPagamentos].colunaValor = int(ColP::Valor);
    m_niveis[AbaPagamentos].consulta = [this] {
        return empresa() ? PagamentosEmpresa(Estado().BimReferenciaAtual)
                         : Pagamentos(IdLiquidacaoSelecionada());
    };

    for (int a :
         {int(AbaAnulacoesEmpenho), int(AbaAnulacoesLiquidacao), int(AbaAnulacoesPagamento)}) {
        g = m_niveis[a].grade;
        g->removeColunas();
        for (const ColunaGrade& c : {oculta("Bim.", TipoValor::Texto), oculta("idAnulacao"),
                                     coluna("Número Nota Anulação", 2000, 12),
                                     coluna("Valor Anulado", 2000, 14, TipoValor::Valor),
                                     coluna("Motivo da Anulação", 3000, 50),
                                     coluna("Data Anulação", 2000, 10, TipoValor::Data)})
            g->adicionaColuna(c);
        m_niveis[a].colunaValor = int(ColA::Valor);
    }
    m_niveis[AbaAnulacoesEmpenho].consulta = [this] {
        return AnulacoesEmpenho(IdEmpenhoSelecionado());
    };
    m_niveis[AbaAnulacoesLiquidacao].consulta = [this] {
        return AnulacoesLiquidacao(IdLiquidacaoSelecionada());
    };
    m_niveis[AbaAnulacoesPagamento].consulta = [this] {
        return AnulacoesPagamento(IdPagamentoSelecionado());
    };
    m_niveis[AbaRetencoes].grade->defineQuantidadeLinhas(0);
    for (int a = AbaLiquidacoes; a < QuantidadeAbas; ++a) {
        if (a == AbaRetencoes) continue;
        m_niveis[a].grade->permiteInclusao(true);
        m_niveis[a].matriz = MatrizGrid(m_niveis[a].grade->quantidadeColunas(), 0);
        m_niveis[a].grade->defineQuantidadeLinhas(0);
    }
}

// --- Commitments -------------------------------------------------------------

void frmAnexo14::PreencheGrid()
{
    Ampulheta a;
    try {
        const FiltroEmpenhos f{Estado().BimReferenciaAtual, m_chkBimAnteriores->isChecked()};
        m_modelo->carrega(f);
        m_qtdEmpenhos->setText(QString::number(m_modelo->rowCount()));
        m_valorEmpenhado->setText(FormataValor(TotalEmpenhado(f)));
        m_matrizEdicao = MatrizGrid(ModeloEmpenhos::Colunas, 0);
        m_edicao->defineQuantidadeLinhas(0);
        if (m_modelo->rowCount() > 0) m_lista->selectRow(0);
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro na Exibição dos Dados"), e);
    }
}

int frmAnexo14::linhaLista() const
{
    const QModelIndex i = m_lista->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void frmAnexo14::mostraEmpenhoNaEdicao(int linhaModelo)
{
    if (!m_edicao->atualiza()) return;
    const QVector<QVariant> l = m_modelo->linha(linhaModelo);
    if (l.isEmpty()) return;
    m_matrizEdicao = MatrizGrid(ModeloEmpenhos::Colunas, 1);
    const QList<TipoValor> tipos = TiposDaGrade(*m_edicao);
    for (int c = 0; c < ModeloEmpenhos::Colunas; ++c)
        m_matrizEdicao.define(c, 1, ValorDoCampo(tipos.value(c), l.at(c)));
    m_edicao->defineQuantidadeLinhas(1);
}

namespace {

LinhaEmpenho linhaDe(const std::function<QVariant(ColE)>& v)
{
    LinhaEmpenho l;
    l.id = v(ColE::Id).toLongLong();
    l.bimestre = v(ColE::Bim).toString();
    l.processo = v(ColE::Processo).toString();
    l.tipoProcedimento = v(ColE::TipoProcedimento).toLongLong();
    l.recibo = v(ColE::Recibo).toString();
    l.dataProcedimento = v(ColE::DataProcedimento).toDate();
    l.nota = v(ColE::Nota).toString();
    l.tipoEmpenho = v(ColE::TipoEmpenho).toLongLong();
    l.dataEmpenho = v(ColE::DataEmpenho).toDate();
    l.temValor = !v(ColE::Valor).isNull();
    l.valor = v(ColE::Valor).value<Moeda>();
    l.credor = v(ColE::Credor).toString();
    l.institucional = v(ColE::Institucional).toString();
    l.funcional = v(ColE::Funcional).toString();
    l.programatica = v(ColE::Programatica).toString();
    l.natureza = v(ColE::Natureza).toString();
    l.fonte = v(ColE::Fonte).toString();
    l.ordenador = v(ColE::Ordenador).toString();
    l.recursoVinculado = v(ColE::RecursoVinculado).toLongLong();
    l.justificativa = v(ColE::Justificativa).toString();
    l.idCredor = v(ColE::IdCredor).toLongLong();
    l.idOrdenador = v(ColE::IdOrdenador).toLongLong();
    return l;
}

void mostraRecusa(const Recusa& r)
{
    if (r.aviso)
        MsgBox(r.texto, Botoes::Ok, Icone::Exclamacao);
    else
        MostraMensagem(r.texto);
}

} // namespace

void frmAnexo14::ligaEdicaoEmpenho()
{
    Grade* g = m_edicao;
    connect(g, &Grade::leituraLinha, this,
            [this](int linha, BufferLinha& v) { v.copiaDaMatriz(m_matrizEdicao, linha); });
    connect(g, &Grade::formatoLinha, this, [this](int linha, FormatoLinha& f) {
        if (linha < 1 || linha > m_matrizEdicao.ultimaLinha()) return;
        if (m_matrizEdicao.texto(ColE::Bim, linha) != Estado().BimReferenciaAtual)
            f.estilo = EstiloCinza;
    });
    connect(g, &Grade::antesEdicao, this, [g](int, bool& cancelar) {
        if (!g->naLinhaNova() && g->valor(ColE::Bim).toString() != Estado().BimReferenciaAtual) {
            MostraMensagem(QStringLiteral("Não é possível alterar dados de bimestres anteriores"));
            cancelar = true;
        }
    });
    connect(g, &Grade::aposEdicao, this, [g](int coluna) {
        if (!g->naLinhaNova() || ColE(coluna) != ColE::Nota) return;
        const QString nota = g->texto(ColE::Nota).trimmed();
        try {
            if (!nota.isEmpty() && NotaExistente(nota)) {
                MostraMensagem(MsgEmpenhoExistente);
                g->defineValor(ColE::TipoProcedimento, QVariant());
            }
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro Validando Empenho"), e);
        }
    });
    connect(g, &Grade::botaoCelula, this, &frmAnexo14::botaoEmpenho);
    connect(g, &Grade::antesAtualizar, this, [g](bool& cancelar) {
        LinhaEmpenho l = linhaDe([g](ColE c) { return g->valor(c); });
        if (g->naLinhaNova()) l.bimestre = Estado().BimReferenciaAtual;
        Empenho e;
        try {
            const Recusa r = CriticaEmpenho(l, e);
            if (!r.recusada()) return;
            mostraRecusa(r);
            if (r.cortaNatureza)
                g->defineValor(ColE::Natureza, g->texto(ColE::Natureza).trimmed().left(6));
        } catch (const std::exception& ex) {
            MostraErro(QStringLiteral("Erro Validando Empenho"), ex);
        }
        g->setFocus();
        cancelar = true;
    });
    auto grava = [this](const BufferLinha& v, bool nova, bool& falhou) {
        LinhaEmpenho l = linhaDe([&v](ColE c) { return v.valor(c); });
        if (nova) l.bimestre = Estado().BimReferenciaAtual;
        Empenho e;
        falhou = true;
        try {
            const Recusa r = CriticaEmpenho(l, e);
            if (r.recusada()) {
                mostraRecusa(r);
                return qint64(0);
            }
            const Resultado res = nova ? Cadeia().insere(e) : Cadeia().atualiza(e);
            if (!res.aceito) {
                MostraMensagem(res.mensagem);
                return qint64(0);
            }
            falhou = false;
            return res.id;
        } catch (const std::exception& ex) {
            MostraErro(nova ? QStringLiteral("Erro na inclusão dos dados no Anexo 14")
                            : QStringLiteral("Erro na Atualização."),
                       ex);
        }
        return qint64(0);
    };
    connect(g, &Grade::inclusao, this, [this, grava](const BufferLinha& v, bool& falhou) {
        const qint64 id = grava(v, true, falhou);
        if (falhou) return;
        BufferLinha nova = v;
        nova.define(ColE::Id, id);
        nova.define(ColE::Bim, Estado().BimReferenciaAtual);
        const int linha = m_matrizEdicao.adicionaLinha();
        nova.copiaParaMatriz(m_matrizEdicao, linha);
        m_edicao->defineQuantidadeLinhas(m_matrizEdicao.ultimaLinha());
        // The list and its totals follow once the grid has finished its own step.
        QTimer::singleShot(0, this, [this] {
            const FiltroEmpenhos f = m_modelo->filtro();
            m_modelo->carrega(f);
            m_qtdEmpenhos->setText(QString::number(m_modelo->rowCount()));
            m_valorEmpenhado->setText(FormataValor(TotalEmpenhado(f)));
        });
    });
    connect(g, &Grade::atualizacao, this,
            [this, grava](int linha, const BufferLinha& v, bool& falhou) {
                grava(v, false, falhou);
                if (falhou) return;
                v.copiaParaMatriz(m_matrizEdicao, linha);
                QTimer::singleShot(0, this, [this] {
                    m_modelo->carrega(m_modelo->filtro());
                    m_valorEmpenhado->setText(FormataValor(TotalEmpenhado(m_modelo->filtro())));
                });
            });
    connect(g, &Grade::antesExclusao, this, [](PedidoExclusao& p) { p.respondido = false; });
    connect(g, &Grade::exclusao, this, [this, g](int linha, bool& falhou) {
        falhou = true;
        try {
            const Resultado r =
                Cadeia().exclui(Anexo14::Nivel::Empenho, g->valor(linha, ColE::Id).toLongLong());
            if (!r.aceito) {
                MostraMensagem(r.mensagem);
                return;
            }
            falhou = false;
            m_matrizEdicao.removeLinha(linha);
            QTimer::singleShot(0, this, [this] { PreencheGrid(); });
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro na Exclusão."), e);
        }
    });
}

void frmAnexo14::botaoEmpenho(int coluna)
{
    Grade* g = m_edicao;
    try {
        switch (ColE(coluna)) {
        case ColE::Credor:
        case ColE::Ordenador: {
            const auto p = LocalizaPessoa(this);
            if (!p) return;
            if (ColE(coluna) == ColE::Ordenador && !pessoaFisica(*p)) return;
            const bool credor = ColE(coluna) == ColE::Credor;
            g->defineValor(credor ? ColE::Credor : ColE::Ordenador, pessoaTexto(*p));
            g->defineValor(credor ? ColE::IdCredor : ColE::IdOrdenador, p->idPessoa.toLongLong());
            break;
        }
        case ColE::Institucional:
        case ColE::Fonte:
            if (ColE(coluna) == ColE::Fonte && !Seletores::HaFontesParaEscolha()) {
                MsgBox(QStringLiteral("É preciso cadastrar as fontes de recursos."), Botoes::Ok,
                       Icone::Exclamacao);
                return;
            }
            AbreJanela(ColE(coluna) == ColE::Fonte ? QStringLiteral("frmAnexo01_Fonte")
                                                   : QStringLiteral("frmAnexo01_institucional"),
                       ModoJanela::Modal, [this, g, coluna](QWidget& w) {
                           connect(static_cast<JanelaConsulta*>(&w), &JanelaConsulta::escolha, this,
                                   [g, coluna](const QString& codigo, const QString&) {
                                       g->defineValor(coluna, codigo);
                                   });
                       });
            break;
        case ColE::Programatica:
            AbreJanela(
                QStringLiteral("frmAnexo01_Programatica"), ModoJanela::Modal,
                [this, g](QWidget& w) {
                    connect(static_cast<frmAnexo01_Programatica*>(&w),
                            &frmAnexo01_Programatica::escolhaProjeto, this,
                            [g](const QString& programa, const QString& projeto, const QString&) {
                                g->defineValor(ColE::Programatica, programa + projeto);
                            });
                });
            break;
        case ColE::Funcional:
        case ColE::Natureza:
            AbreJanela(ColE(coluna) == ColE::Funcional ? QStringLiteral("frmAnexo02_Codigo")
                                                       : QStringLiteral("frmAnexo1D_Codigo"),
                       ModoJanela::Modal, [this, g, coluna](QWidget& w) {
                           connect(
                               static_cast<SeletorCodigo*>(&w), &SeletorCodigo::escolhido, this,
                               [g, coluna](const QString& cod) { g->defineValor(coluna, cod); });
                       });
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao clicar no botão."), e);
    }
}

void frmAnexo14::excluiEmpenho()
{
    // The commitment chosen in the list; the writer refuses while anything hangs on it.
    const int r = linhaLista();
    if (r < 0) return;
    const qint64 id = m_modelo->valor(r, ColE::Id).toLongLong();
    if (MsgBox(QStringLiteral("Confirma a Exclusão da Linha ?"), Botoes::SimNao, Icone::Pergunta,
               QStringLiteral("Atenção")) != Resposta::Sim)
        return;
    try {
        if (!m_registro->podeExcluir(AbaEmpenhos, id)) return;
        const Resultado res = Cadeia().exclui(Anexo14::Nivel::Empenho, id);
        if (!res.aceito) {
            MostraMensagem(res.mensagem);
            return;
        }
        PreencheGrid();
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro na Exclusão."), e);
    }
}

// --- Lower levels ------------------------------------------------------------

void frmAnexo14::preencheNivel(int aba)
{
    Nivel& n = m_niveis[aba];
    if (!n.consulta) return;
    Ampulheta a;
    try {
        if (aba == AbaPagamentos && !empresa() &&
            PagamentosExcedemLiquidado(IdLiquidacaoSelecionada()))
            MostraMensagem(MsgPagamentosExcedem);
        Consulta c = n.consulta();
        const Resumo r = ResumoDe(c, n.colunaValor - 1);
        n.somaMostrada = r.total;
        c.primeiro();
        CarregaGridMatriz(c, n.matriz, TiposDaGrade(*n.grade));
        if (n.matriz.colunas() < n.grade->quantidadeColunas())
            n.matriz.redimensiona(n.grade->quantidadeColunas(), n.matriz.ultimaLinha());
        n.grade->defineQuantidadeLinhas(0);
        n.grade->defineQuantidadeLinhas(n.matriz.ultimaLinha());
        if (n.quantidade) n.quantidade->setText(QString::number(r.quantidade));
        if (n.total) n.total->setText(FormataValor(r.total));
        // The commitment's liquidated amount is net of what was annulled of it.
        if (aba == AbaLiquidacoes)
            n.total->setText(RetornaLiquidadoEmpenho(QString::number(IdEmpenhoSelecionado())));
        // What the liquidation has paid: principal and retentions less deductions,
        // each net of its annulments.
        if (aba == AbaPagamentos && !empresa())
            n.total->setText(FormataValor(
                LeValor(SomaPagamentosLiquidacao(QString::number(IdLiquidacaoSelecionada()),
                                                 ParcelaPagamento::Liquido))
                    .value_or(Moeda())));
        if (aba == AbaPagamentos && !empresa())
            m_saldo->setText(QStringLiteral("R$ ") + FormataValor(RetornaSaldoAPagarEmpenho(
                                                         QString::number(IdEmpenhoSelecionado()))));
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro na Exibição dos Dados"), e);
    }
}

Liquidacao frmAnexo14::liquidacaoDe(const BufferLinha& v, bool nova) const
{
    Liquidacao l;
    l.id = nova ? 0 : v.inteiro(ColL::Id);
    l.bimestre = v.texto(ColL::Bim);
    l.idEmpenho = IdEmpenhoSelecionado();
    l.tipoDocumentoFiscal = v.inteiro(ColL::TipoDocFiscal);
    l.processoPagamento = v.texto(ColL::ProcessoPagamento);
    l.numeroDocumentoFiscal = v.texto(ColL::DocFiscal);
    l.serieDocumentoFiscal = v.texto(ColL::Serie);
    l.dataEmissaoDocumentoFiscal = v.data(ColL::DataEmissao);
    l.chave = v.texto(ColL::Chave);
    l.valorFaturado = v.moeda(ColL::ValorFaturado);
    l.numeroDocumentoLiquidacao = v.texto(ColL::DocLiquidacao);
    l.dataLiquidacao = v.data(ColL::DataLiquidacao);
    l.valor = v.moeda(ColL::Valor);
    l.credor = v.inteiro(ColL::IdCredor);
    l.responsavel = v.inteiro(ColL::IdResponsavel);
    return l;
}

Pagamento frmAnexo14::pagamentoDe(const BufferLinha& v, bool nova) const
{
    Pagamento p;
    p.id = nova ? 0 : v.inteiro(ColP::Id);
    p.bimestre = v.texto(ColP::Bim);
    p.idLiquidacao = nova ? IdLiquidacaoSelecionada() : v.inteiro(ColP::IdLiquidacao);
    p.contaBancaria = v.inteiro(ColP::IdConta);
    p.numeroDocumento = v.texto(ColP::Documento);
    p.tipoDocumento = v.texto(ColP::TipoDocumento);
    p.data = v.data(ColP::Data);
    p.credor = v.inteiro(ColP::IdCredor);
    p.valor = v.moeda(ColP::Valor);
    p.retencao = v.inteiro(ColP::Retencao);
    return p;
}

Recusa frmAnexo14::criticaNivel(int aba, const BufferLinha& v, bool nova) const
{
    if (aba == AbaLiquidacoes)
        return CriticaLiquidacao(
            liquidacaoDe(v, nova), nova,
            {!v.valor(ColL::ValorFaturado).isNull(), !v.valor(ColL::Valor).isNull()});
    if (aba == AbaPagamentos && nova && !empresa() && IdLiquidacaoSelecionada() == 0)
        return {QStringLiteral(
                    "Selecione um Empenho ou Salve os dados do Empenho que estava sendo digitado."),
                false};
    if (aba >= AbaAnulacoesEmpenho)
        return CriticaAnulacao(
            nivelDaAba(aba), anulacaoDe(aba, v, nova),
            {!v.valor(ColA::Valor).isNull(), !v.valor(ColA::Data).isNull(), empresa()});
    if (aba == AbaPagamentos)
        return CriticaPagamento(pagamentoDe(v, nova),
                                {!v.valor(ColP::TipoDocumento).isNull(),
                                 !v.valor(ColP::Valor).isNull(),
                                 JanelaRegistrada(QStringLiteral("frmLocalizaContaCorrente"))});
    return {};
}

bool frmAnexo14::gravaNivel(int aba, const BufferLinha& v, bool nova, qint64& id)
{
    try {
        Resultado r;
        Cadeia cadeia;
        switch (aba) {
        case AbaLiquidacoes: {
            const Liquidacao l = liquidacaoDe(v, nova);
            r = nova ? cadeia.insere(l) : cadeia.atualiza(l);
            break;
        }
        case AbaPagamentos: {
            const Pagamento p = pagamentoDe(v, nova);
            if (empresa())
                r = nova ? InserePagamentoEmpresa(p, v.texto(ColP::Processo))
                         : AtualizaPagamentoEmpresa(p);
            else
                r = nova ? cadeia.insere(p) : cadeia.atualiza(p);
            break;
        }
        default: {
            const Anulacao a = anulacaoDe(aba, v, nova);
            r = nova ? cadeia.insere(nivelDaAba(aba), a) : cadeia.atualiza(nivelDaAba(aba), a);
            break;
        }
        }
        if (!r.aceito) {
            MostraMensagem(r.mensagem);
            return false;
        }
        id = r.id;
        return true;
    } catch (const std::exception& e) {
        MostraErro(nova ? QStringLiteral("Erro na inclusão dos dados no Anexo 14")
                        : QStringLiteral("Erro na Atualização."),
                   e);
    }
    return false;
}

void frmAnexo14::ligaNivel(int aba)
{
    Nivel& n = m_niveis[aba];
    Grade* g = n.grade;
    connect(g, &Grade::leituraLinha, this, [this, aba](int linha, BufferLinha& v) {
        v.copiaDaMatriz(m_niveis[aba].matriz, linha);
    });
    connect(g, &Grade::botaoCelula, this, [this, aba](int coluna) { botaoNivel(aba, coluna); });
    connect(g, &Grade::antesAtualizar, this, [this, aba, g](bool& cancelar) {
        if (cancelar) return; // refused already, with its notice
        BufferLinha v(g->quantidadeColunas());
        for (int c = 1; c <= g->quantidadeColunas(); ++c)
            v.define(c, g->valor(c));
        try {
            const Recusa r = criticaNivel(aba, v, g->naLinhaNova());
            if (!r.recusada()) return;
            r.aviso ? void(MsgBox(r.texto, Botoes::Ok, Icone::Exclamacao))
                    : MostraMensagem(r.texto);
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro ao validar a linha."), e);
        }
        g->setFocus();
        cancelar = true;
    });
    connect(g, &Grade::cliqueDuplo, this, [this, aba] {
        if (aba == AbaLiquidacoes) btnPagamento_Click();
        if (aba == AbaPagamentos) btnAnulacaoPagamento_Click();
    });
    connect(g, &Grade::menuContexto, this, [this, aba](const QPoint& p) { menuContexto(aba, p); });
    auto depois = [this, aba] {
        // Count, total and balance follow once the grid has finished its own step.
        QTimer::singleShot(0, this, [this, aba] { preencheNivel(aba); });
    };
    connect(g, &Grade::inclusao, this, [this, aba, depois](const BufferLinha& v, bool& falhou) {
        qint64 id = 0;
        falhou = !gravaNivel(aba, v, true, id);
        if (falhou) return;
        // The grid reads the new row back as row n + 1: it carries the database's id.
        Nivel& x = m_niveis[aba];
        BufferLinha nova = v;
        nova.define(m_registro->nivel(aba).colunaChave, id);
        nova.define(m_registro->nivel(aba).colunaPeriodo, Estado().BimReferenciaAtual);
        nova.copiaParaMatriz(x.matriz, x.matriz.adicionaLinha());
        x.grade->defineQuantidadeLinhas(x.matriz.ultimaLinha());
        depois();
    });
    connect(g, &Grade::atualizacao, this,
            [this, aba, depois](int linha, const BufferLinha& v, bool& falhou) {
                qint64 id = 0;
                falhou = !gravaNivel(aba, v, false, id);
                if (falhou) return;
                v.copiaParaMatriz(m_niveis[aba].matriz, linha);
                depois();
            });
    connect(g, &Grade::exclusao, this, [this, aba, g, depois](int linha, bool& falhou) {
        const int colId = m_registro->nivel(aba).colunaChave;
        const Anexo14::Nivel nivel = nivelDaAba(aba);
        falhou = true;
        try {
            const qint64 id = g->valor(linha, colId).toLongLong();
            const Resultado r = aba == AbaPagamentos && empresa() ? ExcluiPagamentoEmpresa(id)
                                                                  : Cadeia().exclui(nivel, id);
            if (!r.aceito) {
                MostraMensagem(r.mensagem);
                return;
            }
            falhou = false;
            m_niveis[aba].matriz.removeLinha(linha);
            depois();
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro na Exclusão."), e);
        }
    });
}

Anulacao frmAnexo14::anulacaoDe(int aba, const BufferLinha& v, bool nova) const
{
    Anulacao a;
    a.id = nova ? 0 : v.inteiro(ColA::Id);
    a.bimestre = v.texto(ColA::Bim);
    a.idPai = m_registro->chavePai(aba);
    a.nota = v.texto(ColA::Nota);
    a.valor = v.moeda(ColA::Valor);
    a.motivo = v.texto(ColA::Motivo);
    a.data = v.data(ColA::Data);
    return a;
}

// The rules of a cell as it is typed: a fiscal document type without a key
// fills the key; a new payment's date and amount, a new annulment's note and
// amount are checked at once, with their notice.
void frmAnexo14::ligaCriticasCelula(int aba)
{
    Grade* g = m_niveis[aba].grade;
    if (aba >= AbaAnulacoesEmpenho)
        // A stored annulment keeps its note.
        connect(g, &Grade::formatoLinha, this, [](int linha, FormatoLinha& f) {
            if (linha >= 1) f.celulas.insert(int(ColA::Nota), EstiloCinza);
        });
    connect(g, &Grade::antesAtualizarCelula, this,
            [this, aba, g](int coluna, const QVariant&, bool& cancelar) {
                if (aba != AbaPagamentos || !g->naLinhaNova() || g->valor(coluna).isNull()) return;
                try {
                    if (ColP(coluna) == ColP::Data)
                        mostraAviso(*g, coluna, CriticaDataPagamento(g->valor(coluna).toDate()),
                                    &cancelar);
                    if (ColP(coluna) == ColP::Valor)
                        mostraAviso(*g, coluna,
                                    CriticaValorPagamento(
                                        g->valor(coluna).value<Moeda>(), IdLiquidacaoSelecionada(),
                                        g->valor(ColP::Retencao).toLongLong(), empresa()),
                                    &cancelar);
                } catch (const std::exception& e) {
                    MostraErro(QStringLiteral("Erro a Verificar Dados. "), e);
                }
            });
    connect(g, &Grade::aposEdicao, this, [this, aba, g](int coluna) {
        if (aba == AbaLiquidacoes) {
            if (ColL(coluna) == ColL::TipoDocFiscal && TipoSemChave(g->valor(coluna).toLongLong()))
                g->defineValor(ColL::Chave, ChaveZerada);
            return;
        }
        if (aba < AbaAnulacoesEmpenho || !g->naLinhaNova() || g->valor(coluna).isNull()) return;
        try {
            const qint64 pai = m_registro->chavePai(aba);
            if (ColA(coluna) == ColA::Nota)
                mostraAviso(*g, coluna,
                            CriticaNotaAnulacao(nivelDaAba(aba), pai, g->texto(coluna).trimmed()));
            if (ColA(coluna) == ColA::Valor)
                mostraAviso(*g, coluna,
                            CriticaValorAnulacao(nivelDaAba(aba), pai,
                                                 g->valor(coluna).value<Moeda>(),
                                                 m_niveis[aba].somaMostrada));
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro Localizando Nota"), e);
        }
    });
}

void frmAnexo14::botaoNivel(int aba, int coluna)
{
    Grade* g = m_niveis[aba].grade;
    try {
        if (aba == AbaPagamentos && ColP(coluna) == ColP::Conta) {
            // The Annex 26 account lookup hands back the account chosen for this row.
            AbreJanela(QStringLiteral("frmLocalizaContaCorrente"), ModoJanela::Modal,
                       [g](QWidget& w) {
                           w.setProperty("anexo", 14);
                           if (auto* j = qobject_cast<JanelaConsulta*>(&w))
                               QObject::connect(j, &JanelaConsulta::escolha, g,
                                                [g](const QString& id, const QString& texto) {
                                                    g->defineValor(ColP::Conta, texto);
                                                    g->defineValor(ColP::IdConta, id.toLongLong());
                                                });
                       });
            return;
        }
        const auto p = LocalizaPessoa(this);
        if (!p) return;
        if (aba == AbaLiquidacoes) {
            const bool credor = ColL(coluna) == ColL::Credor;
            if (!credor && !pessoaFisica(*p)) return;
            g->defineValor(credor ? ColL::Credor : ColL::Responsavel, pessoaTexto(*p));
            g->defineValor(credor ? ColL::IdCredor : ColL::IdResponsavel, p->idPessoa.toLongLong());
        } else if (aba == AbaPagamentos) {
            g->defineValor(ColP::Credor, pessoaTexto(*p));
            g->defineValor(ColP::IdCredor, p->idPessoa.toLongLong());
        }
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao clicar no botão."), e);
    }
}

// --- Navigation --------------------------------------------------------------

void frmAnexo14::btnLiquidacao_Click()
{
    m_registro->desce(AbaLiquidacoes);
}

void frmAnexo14::btnPagamento_Click()
{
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
    m_registro = new RegistroPaiFilhos(Estado().BimReferenciaAtual, m_abas, this);
    RegistroPaiFilhos::Nivel e;
    e.pagina = AbaEmpenhos;
    e.releAoMostrar = false;
    e.chaveAtual = [this] {
        const int r = linhaLista();
        return r < 0 ? qint64(0) : m_modelo->valor(r, ColE::Id).toLongLong();
    };
    e.pendencias = [](qint64 id) { return Pendencias(Anexo14::Nivel::Empenho, id); };
    e.erroPendencias = QStringLiteral("Erro ao Tentar Verificar Exclusão.");
    m_registro->defineNivel(AbaEmpenhos, e);

    auto nivel = [this](int aba, int pai, int colunaChave, int colunaPeriodo,
                        const QString& aviso) {
        RegistroPaiFilhos::Nivel n;
        n.pai = pai;
        n.grade = m_niveis[aba].grade;
        n.pagina = aba;
        n.colunaChave = colunaChave;
        n.colunaPeriodo = colunaPeriodo;
        n.msgOutroPeriodo = aviso;
        n.preenche = [this, aba](qint64) {
            if (aba >= AbaAnulacoesEmpenho) mostraPai(aba);
            preencheNivel(aba);
        };
        n.esvazia = [this, aba] {
            Nivel& x = m_niveis[aba];
            x.matriz = MatrizGrid(x.grade->quantidadeColunas(), 0);
            x.grade->defineQuantidadeLinhas(0);
        };
        return n;
    };
    RegistroPaiFilhos::Nivel l =
        nivel(AbaLiquidacoes, AbaEmpenhos, int(ColL::Id), int(ColL::Bim), QString());
    l.pendencias = [](qint64 id) { return Pendencias(Anexo14::Nivel::Liquidacao, id); };
    l.aoVincular = [this](qint64 idEmpenho) {
        const CabecalhoEmpenho c = CabecalhoDoEmpenho(idEmpenho);
        findChild<QLabel*>(QStringLiteral("Label19_1"))->setText(c.processo);
        findChild<QLabel*>(QStringLiteral("Label18_1"))->setText(c.nota);
        findChild<QLabel*>(QStringLiteral("Label19_2"))->setText(c.institucional);
        // A new liquidation repeats the commitment's numbers.
        Grade* liq = m_niveis[AbaLiquidacoes].grade;
        for (auto [coluna, valor] :
             {std::pair{ColL::Processo, c.processo}, std::pair{ColL::Nota, c.nota}}) {
            ColunaGrade d = liq->coluna(coluna);
            d.valorPadrao = valor;
            liq->defineColuna(coluna, d);
        }
    };
    m_registro->defineNivel(AbaLiquidacoes, l);

    RegistroPaiFilhos::Nivel p =
        nivel(AbaPagamentos, AbaLiquidacoes, int(ColP::Id), int(ColP::Bim),
              QStringLiteral("Pagamento Não Pode Ser Modificado,Pertence a Outro Bimestre"));
    // The payments are read when a liquidation is chosen, not when the tab is shown.
    p.releAoMostrar = false;
    p.pendencias = [](qint64 id) { return Pendencias(Anexo14::Nivel::Pagamento, id); };
    p.aoVincular = [this](qint64 idLiquidacao) {
        const CabecalhoLiquidacao c = CabecalhoDaLiquidacao(idLiquidacao);
        findChild<QLabel*>(QStringLiteral("Label19_5"))->setText(c.empenho.processo);
        findChild<QLabel*>(QStringLiteral("Label18_5"))->setText(c.empenho.nota);
        findChild<QLabel*>(QStringLiteral("Label19_6"))->setText(c.empenho.institucional);
        findChild<QLabel*>(QStringLiteral("Label18_3"))->setText(c.processoPagamento);
        Grade* pag = m_niveis[AbaPagamentos].grade;
        for (auto [coluna, valor] :
             {std::pair{ColP::Processo, c.empenho.processo}, std::pair{ColP::Nota, c.empenho.nota},
              std::pair{ColP::ProcessoPagamento, c.processoPagamento}}) {
            ColunaGrade d = pag->coluna(coluna);
            d.valorPadrao = valor;
            pag->defineColuna(coluna, d);
        }
    };
    m_registro->defineNivel(AbaPagamentos, p);

    m_registro->defineNivel(
        AbaAnulacoesEmpenho,
        nivel(AbaAnulacoesEmpenho, AbaEmpenhos, int(ColA::Id), int(ColA::Bim),
              QStringLiteral(
                  "Anulação do Empenho Não Pode Ser Modificada,Pertence a Outro Bimestre")));
    m_registro->defineNivel(
        AbaAnulacoesLiquidacao,
        nivel(AbaAnulacoesLiquidacao, AbaLiquidacoes, int(ColA::Id), int(ColA::Bim),
              QStringLiteral(
                  "Anulação de Liquidação Não Pode Ser Modificada,Pertence a Outro Bimestre")));
    m_registro->defineNivel(
        AbaAnulacoesPagamento,
        nivel(AbaAnulacoesPagamento, AbaPagamentos, int(ColA::Id), int(ColA::Bim),
              QStringLiteral(
                  "Anulação do Pagamento Não Pode Ser Modificada,Pertence a Outro Bimestre")));
}

void frmAnexo14::mudaAba(int aba)
{
    if (aba == AbaRetencoes) {
        m_abas->setCurrentIndex(m_abaAnterior);
        MsgBox(QStringLiteral("Esta aba está desabilitada."), Botoes::Ok, Icone::Informacao);
        return;
    }
    m_abaAnterior = aba;
}

void frmAnexo14::mostraPai(int aba)
{
    // The strip names what the annulments annul.
    try {
        QStringList valores;
        if (aba == AbaAnulacoesEmpenho) {
            const CabecalhoEmpenho c = CabecalhoDoEmpenho(IdEmpenhoSelecionado());
            valores = {c.nota,      c.processo,     c.institucional,
                       c.funcional, c.programatica, c.natureza};
        } else {
            // Company mode keeps only the count and the total.
            if (empresa()) return;
            const CabecalhoPagamento p =
                aba == AbaAnulacoesPagamento
                    ? CabecalhoDoPagamento(IdPagamentoSelecionado())
                    : CabecalhoPagamento{
                          CabecalhoDaLiquidacao(IdLiquidacaoSelecionada()), {}, {}, {}};
            const CabecalhoLiquidacao& l = p.liquidacao;
            const CabecalhoEmpenho& c = l.empenho;
            valores = {c.processo, l.processoPagamento, c.nota};
            if (aba == AbaAnulacoesPagamento)
                valores << p.tipoDocumento << p.numeroDocumento << FormataDataTela(p.dataDocumento);
            valores << c.institucional << c.funcional << c.programatica << c.natureza;
        }
        for (int i = 0; i < int(valores.size()); ++i)
            defineRotuloAnulacao(aba, i,
                                 valores.at(i).isEmpty() ? QStringLiteral("-") : valores.at(i));
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro na Exibição dos Dados"), e);
    }
}

void frmAnexo14::menuContexto(int aba, const QPoint& ponto)
{
    if (aba > AbaPagamentos) return;
    auto acao = [this](const char* nome) {
        return m_popup->findChild<QAction*>(QString::fromLatin1(nome));
    };
    acao("btnLiquidacao")->setVisible(aba == AbaEmpenhos);
    acao("btnAnulacaoEmpenho")->setVisible(aba == AbaEmpenhos);
    acao("btnPagamento")->setEnabled(aba == AbaLiquidacoes);
    acao("btnAnulacaoLiquidacao")->setEnabled(aba == AbaLiquidacoes);
    acao("btnAnulacaoPagamento")->setEnabled(aba == AbaPagamentos);
    m_popup->popup(ponto);
}

void frmAnexo14::gravar()
{
    const int aba = m_abas->currentIndex();
    if (aba == AbaRetencoes) return;
    m_niveis[aba].grade->atualiza();
}

void frmAnexo14::excluir()
{
    const int aba = m_abas->currentIndex();
    if (aba == AbaRetencoes) return;
    if (aba == AbaEmpenhos && !m_edicao->hasFocus()) {
        excluiEmpenho();
        return;
    }
    m_niveis[aba].grade->excluiLinha();
}

// --- Company mode ------------------------------------------------------------

void frmAnexo14::ConfiguraModoEmpresa()
{
    if (!OrgaoSociedadeAnonima()) {
        m_chkPortaria->setVisible(false);
        return;
    }
    m_chkPortaria->setVisible(true);
    if (RetornaOrgaoSas() == QVariant(true) || RetornaOrgaoSas().toInt() == 1) {
        m_chkPortaria->setChecked(true);
        ConfiguraAbasEmpresa();
    }
}

void frmAnexo14::ConfiguraAbasEmpresa()
{
    for (int a : {int(AbaEmpenhos), int(AbaLiquidacoes), int(AbaAnulacoesEmpenho),
                  int(AbaAnulacoesLiquidacao)})
        m_abas->setTabVisible(a, false);
    // The payments are the top of the chain here: what hangs on them stays in sight.
    m_registro->nivel(AbaPagamentos).esvaziaAbaixoAoMostrar = false;
    m_abas->setCurrentIndex(AbaPagamentos);
    Grade* g = m_niveis[AbaPagamentos].grade;
    g->defineLargura(ColP::Nota, 0);
    g->defineLargura(ColP::ProcessoPagamento, 0);
    g->defineEditavel(ColP::Processo, true);
    for (const QString& nome :
         {QStringLiteral("Label19_4"), QStringLiteral("Label19_5"), QStringLiteral("Label18_4"),
          QStringLiteral("Label18_5"), QStringLiteral("Label19_6"), QStringLiteral("Label19_7"),
          QStringLiteral("Label18_2"), QStringLiteral("Label18_3"), QStringLiteral("LabelSaldo"),
          QStringLiteral("lbSaldoP")})
        if (auto* l = findChild<QLabel*>(nome)) l->setVisible(false);
    for (int i = 0; i < 10; ++i)
        for (const char* prefixo : {"RotAnul", "Anul"})
            if (auto* l = findChild<QLabel*>(QStringLiteral("%1%2_%3")
                                                 .arg(QLatin1String(prefixo))
                                                 .arg(int(AbaAnulacoesPagamento))
                                                 .arg(i)))
                l->setVisible(false);
}

void frmAnexo14::cliqueChkPortaria(bool marcado)
{
    const QVariant sas = RetornaOrgaoSas();
    if (sas == QVariant(true) || sas.toInt() == 1) {
        // Company mode is for good.
        m_chkPortaria->setChecked(true);
        return;
    }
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
        if (QuantidadeEmpenhos() > 0 &&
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
        Ampulheta a;
        GravaChkPortaria();
    } catch (const std::exception& e) {
        m_chkPortaria->setChecked(false);
        MostraErro(QStringLiteral("Erro ao gravar o modo de empresa."), e);
        return;
    }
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
            caminho = GravaRelatorioHtml(CaminhoPrograma(QStringLiteral("RelatoriosGerados")));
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
    const QString chave = ChaveRelatorioAnexo14(aba > AbaRetencoes ? aba - 1 : aba);
    if (!chave.isEmpty()) AbreJanelaRelatorio(chave);
}

void frmAnexo14::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // The chain is wide: inside the main window it opens maximized, once.
    auto* moldura = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!moldura || m_maximizada) return;
    m_maximizada = true;
    QTimer::singleShot(0, moldura, [moldura] { moldura->showMaximized(); });
}

void frmAnexo14::closeEvent(QCloseEvent* evento)
{
    // A row typed and not yet written is not lost without a question.
    for (const Nivel& n : m_niveis) {
        if (!n.grade || !n.grade->emEdicao()) continue;
        const Resposta r = MsgBox(QStringLiteral("Deseja gravar as alterações antes de fechar?"),
                                  Botoes::SimNaoCancelar, Icone::Pergunta);
        if (r == Resposta::Cancelar || (r == Resposta::Sim && !n.grade->atualiza())) {
            evento->ignore();
            return;
        }
        if (r == Resposta::Nao) n.grade->cancelaEdicao();
    }
    m_registro->esvaziaAbaixo(AbaEmpenhos);
    evento->accept();
}
