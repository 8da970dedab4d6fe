/*
 * Shows and edits Annex 15, the personnel expense statement, in three tabs: the statement with its
 * limit calculation or entities, the public consortia, and the explanatory note. PreencheGrid
 * loads everything into m_dados, and the grids edit m_dados.valores and m_blocos through pointers.
 * Every edit marks the window as changed and runs SomaValores, which recomputes the totals and
 * redraws. Gravar stores the amounts and then the note, while entity rows and newly added
 * consortia go to the database at once. Rows set aside by the classification filter are returned
 * when the window closes or is destroyed.
 */
#include "frmAnexo15.h"

#include "annexes/anexos15e16/DescricaoAnexos15e16.h"
#include "annexes/demonstrativos/ui/GradeDemonstrativo.h"
#include "config/ui/frmLocalizaPessoas.h"
#include "platform/Erro.h"
#include "platform/Mensagens.h"
#include "platform/ui/Grade.h"
#include "platform/ui/AlteracoesPendentes.h"
#include "platform/ui/Formulario.h"
#include "shell/Ajuda.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"
#include "shell/Rotinas.h"
#include "shell/ui/RegistroJanelas.h"
#include "store/Anexo39.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Anexo15;

namespace {

// This sentence is also the stored marker: PreencheGrid ticks the "no information" box when the
// saved note equals it exactly, so changing the wording would stop notes already saved from being
// recognised.
const QString SemInformacao = QStringLiteral("Anexo não contém informações para o bimestre.");
const QString TextoFiltro = QStringLiteral("Gravar / Aplicar resultado de filtro");

// The constructor takes this as a snapshot, so the window keeps the period and body it was opened
// with even if the global state changes later.
Contexto ContextoAtual()
{
    return {Estado().BimReferenciaAtual, RetornaTipoMenu(), Estado().CodigoOrgao.trimmed(), Estado().DescricaoOrgao};
}

int CampoBloco(int bloco, int linha) { return 100 * (bloco + 1) + linha; }

} // namespace

// Offers to filter out rows whose fields belong to another classification. It touches no member
// and does not reload the grids; PreencheGrid notices an active filter through EmFiltro on its
// next load.
void frmAnexo15::verificaCamposClassificacao()
{
    try {
        const QString tipoMenu = RetornaTipoMenu();
        // With no foreign rows the user is asked nothing.
        if (ContaOutraClassificacao(Estado().BancoOrgao, tipoMenu) == 0)
            return;
        if (MsgBox(QStringLiteral("Há registros com códigos para campos pertencentes a outra classificação de "
                                  "órgão. \rDeseja realizar uma filtragem para checagem dos campos válidos?"),
                   Botoes::SimNao, Icone::Pergunta, QStringLiteral("Atenção")) != Resposta::Sim)
            return;
        MsgBox(QStringLiteral("Para remover o filtro, feche e abra novamente o anexo."));
        AplicaFiltro(Estado().BancoOrgao, tipoMenu);
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao checar campos e classifação de órgão."));
    }
}

// Builds all widgets, then connects them, then loads the data. m_contexto comes first because the
// menu type decides which grids are shown.
frmAnexo15::frmAnexo15(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmAnexo15"));
    setWindowTitle(QStringLiteral("Anexo 15 - Demonstrativo da Despesa com Pessoal"));
    m_contexto = ContextoAtual();
    // True for a menu type without the limit calculation; the calculation grid and the consortium
    // panel are then hidden.
    const bool mn = !TemApuracao(m_contexto.tipoMenu);
    auto* abas = new QTabWidget(this);
    abas->setObjectName(QStringLiteral("SSTab1"));

    auto* aba0 = new QWidget(abas);
    auto* l0 = new QVBoxLayout(aba0);
    l0->addWidget(new QLabel(QStringLiteral("DESPESA COM PESSOAL"), aba0));
    // The grid keeps the address of m_dados.valores, so SomaValores can change the amounts in
    // place and only has to ask for a redraw.
    m_demonstrativo = new GradeDemonstrativo(&m_dados.valores, aba0);
    m_demonstrativo->setObjectName(QStringLiteral("GridDespesaPessoal"));
    m_demonstrativo->defineColunas(
        {.titulo = QStringLiteral("campo"), .largura = 0}, {.titulo = QStringLiteral("Despesa com Pessoal"), .largura = 8000},
        {{QStringLiteral("Despesas Executadas Liquidadas(a)"), Liquidadas, 1900},
         {QStringLiteral("Inscritas em Restos a Pagar Não Processado(b)"), Inscritas, 1900},
         {QStringLiteral("TOTAL (c= a+b)"), Total, 1900, mn, false}});
    l0->addWidget(m_demonstrativo, 2);
    m_lblApuracao = new QLabel(QStringLiteral("APURAÇÃO DO CUMPRIMENTO DO LIMITE LEGAL"), aba0);
    m_lblApuracao->setObjectName(QStringLiteral("lblApuracao"));
    l0->addWidget(m_lblApuracao);
    m_apuracao = new GradeDemonstrativo(&m_dados.valores, aba0);
    m_apuracao->setObjectName(QStringLiteral("GridApuracao"));
    m_apuracao->defineColunas({.titulo = QStringLiteral("campo"), .largura = 0},
                              {.titulo = QStringLiteral("Apuração do cumprimento do limite legal"), .largura = 7000},
                              {{QStringLiteral("Valor"), Liquidadas, 1500}});
    l0->addWidget(m_apuracao, 1);
    m_entes = new Grade(aba0);
    m_entes->setObjectName(QStringLiteral("GridEntes"));
    l0->addWidget(m_entes, 1);
    const bool consorcio = VarianteDoMenu(m_contexto.tipoMenu) == VarianteConsorcio;
    // The label serves two grids: the limit calculation normally, and the entity grid in the
    // consortium variant, where it takes another title. It is therefore visible when either
    // applies.
    if (consorcio)
        m_lblApuracao->setText(QStringLiteral("DESPESA BRUTA COM PESSOAL POR ENTE CONSORCIADO"));
    m_lblApuracao->setVisible(!mn || consorcio);
    m_apuracao->setVisible(!mn);
    m_entes->setVisible(consorcio);
    preparaEntes();
    abas->addTab(aba0, QStringLiteral("&DESPESA COM PESSOAL"));

    auto* aba1 = new QWidget(abas);
    auto* l1 = new QVBoxLayout(aba1);
    m_frameConsorcio = new QWidget(aba1);
    m_frameConsorcio->setObjectName(QStringLiteral("frameConsorcio"));
    auto* lf = new QVBoxLayout(m_frameConsorcio);
    auto* instrucao = new QLabel(QStringLiteral("1º Selecionar o Consório Público\n2º Clicar no botão '+'\nps: O "
                                                "Consório Público deve estar presente previamente no cadastro de "
                                                "Pessoas\n(No botão 'Cadastro de Pessoa' ou 'Arquivo > Cadastro de "
                                                "Pessoas')"),
                                 m_frameConsorcio);
    instrucao->setObjectName(QStringLiteral("Text1"));
    lf->addWidget(instrucao);
    auto* escolha = new QHBoxLayout;
    escolha->addWidget(new QLabel(QStringLiteral("Nome do Consórcio Público:"), m_frameConsorcio));
    m_nomeConsorcio = CaixaNomeada(m_frameConsorcio, QStringLiteral("txtNomeConsorcio"));
    m_nomeConsorcio->setReadOnly(true);
    escolha->addWidget(m_nomeConsorcio, 1);
    QPushButton* busca = Botao(m_frameConsorcio, QStringLiteral("cmdBuscaConsorcio"), QStringLiteral("..."));
    m_adicionar = Botao(m_frameConsorcio, QStringLiteral("cmdAdicionarConsorcio"), QStringLiteral("+"));
    // Stays disabled until a person with a name has been picked, because AdicionarParticipantes
    // relies on the id stored at that moment.
    m_adicionar->setEnabled(false);
    escolha->addWidget(busca);
    escolha->addWidget(m_adicionar);
    lf->addLayout(escolha);
    m_participantes = new GradeDemonstrativo(&m_blocos, m_frameConsorcio);
    m_participantes->setObjectName(QStringLiteral("GridParticipantes"));
    m_participantes->defineColunas(
        {.titulo = QStringLiteral("campo"), .largura = 0},
        {.titulo = QStringLiteral("Consorciado - Despesa com Pessoal"), .largura = 7500},
        {{QStringLiteral("Valores Transferidos por Contrato de Rateio"), Transferido, 1900},
         {QStringLiteral("Despesas Executadas Liquidadas(a)"), LiquidadasConsorcio, 1900},
         {QStringLiteral("Inscritas em Restos a Pagar Não Processado(b)"), InscritasConsorcio, 1900},
         {QStringLiteral("TOTAL (c = a + b)"), TotalConsorcio, 1900, true, false}});
    lf->addWidget(m_participantes, 1);
    l1->addWidget(m_frameConsorcio);
    // The panel is hidden, not left out, so m_participantes exists for every menu type and the
    // loops over the three grids need no null test.
    m_frameConsorcio->setVisible(!mn);
    abas->addTab(aba1, QStringLiteral("Despesa com Pessoal executada com Consórcio Público"));

    auto* aba2 = new QWidget(abas);
    auto* l2 = new QVBoxLayout(aba2);
    l2->addWidget(new QLabel(QStringLiteral("Nota explicativa:"), aba2));
    m_nota = new QPlainTextEdit(aba2);
    m_nota->setObjectName(QStringLiteral("txtNota"));
    l2->addWidget(m_nota, 1);
    m_semInformacao = new QCheckBox(QStringLiteral("Anexo sem informação"), aba2);
    m_semInformacao->setObjectName(QStringLiteral("chkSemInformacao"));
    l2->addWidget(m_semInformacao);
    abas->addTab(aba2, QStringLiteral(" Nota Explicativa"));

    QPushButton* pessoa = Botao(this, QStringLiteral("cmdPessoa"), QStringLiteral("Cadastro de Pessoa"));
    m_gravar = Botao(this, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    QPushButton* ajuda = Botao(this, QStringLiteral("cmdAjuda"), QStringLiteral("&Ajuda"));
    QPushButton* fechar = Botao(this, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"));
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("LRF, art. 55, inciso I, alínea “a” c/c Resolução n° 012/2007 ZEL/QZ, "
                                              "art. 6º, §2°, inciso II, “a”;"),
                               this));
    topo->addStretch(1);
    topo->addWidget(new QLabel(QStringLiteral("em R$"), this));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton* b : {pessoa, m_gravar, ajuda, fechar})
        botoes->addWidget(b);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(topo);
    raiz->addWidget(abas, 1);
    raiz->addLayout(botoes);
    resize(Pixels(15000), Pixels(9000));

    // Typing goes down the statement: after (b) the next typed line's (a).
    connect(m_demonstrativo, &Grade::aposEdicao, this, [this](int coluna) {
        const int a = m_demonstrativo->colunaDoIndice(Liquidadas);
        if (coluna != m_demonstrativo->colunaDoIndice(Inscritas))
            return;
        const QList<LinhaDemonstrativo>& linhas = m_demonstrativo->linhas();
        // Grid rows count from 1 and the list from 0: from row 4 the search starts at l = 5, which
        // is linhas.at(4). Computed lines are skipped, and after the last typed line the cell does
        // not move.
        for (int l = m_demonstrativo->linhaAtual() + 1; l <= linhas.size(); ++l)
            if (linhas.at(l - 1).digitada) {
                m_demonstrativo->defineCelulaAtual(l, a);
                return;
            }
    });
    // Must exist before PreencheGrid runs, which clears it at the end. Gravar's answer tells it
    // whether the save went through.
    m_pendentes = new AlteracoesPendentes(*this, [this] { return Gravar(); });
    m_pendentes->observa({m_nota, m_semInformacao});
    for (GradeDemonstrativo* g : {m_demonstrativo, m_apuracao, m_participantes})
        connect(g, &GradeDemonstrativo::alterado, this, [this, g] {
            m_pendentes->marca();
            SomaValores();
            // The row just written shows its own total once the grid has let it go.
            QTimer::singleShot(0, g, [g] { g->mostra(); });
        });
    connect(m_semInformacao, &QCheckBox::toggled, this, [this](bool sem) {
        if (sem) {
            // The user's note is set aside before the fixed sentence replaces it, so clearing the
            // box brings it back.
            m_notaGuardada = m_nota->toPlainText();
            m_nota->setPlainText(SemInformacao);
        } else {
            m_nota->setPlainText(m_notaGuardada);
        }
        m_nota->setEnabled(!sem);
    });
    connect(busca, &QPushButton::clicked, this, [this] {
        // A cancelled search gives no person and leaves the earlier choice as it was.
        if (const auto p = LocalizaPessoa(this)) {
            m_nomeConsorcio->setText(p->nome);
            m_idConsorcio = p->idPessoa.toLongLong();
            m_adicionar->setEnabled(!p->nome.isEmpty());
        }
    });
    connect(m_adicionar, &QPushButton::clicked, this, &frmAnexo15::AdicionarParticipantes);
    connect(pessoa, &QPushButton::clicked, this, [] {
        // The people register may not be among the registered windows, so this is checked before
        // opening it.
        if (JanelaRegistrada(QStringLiteral("frmPessoa")))
            AbreJanela(QStringLiteral("frmPessoa"), ModoJanela::Modal);
        else
            MsgBox(TextoRotinaIndisponivel(QStringLiteral("O cadastro de pessoas")), Botoes::Ok, Icone::Informacao);
    });
    connect(m_gravar, &QPushButton::clicked, this, &frmAnexo15::Gravar);
    connect(ajuda, &QPushButton::clicked, this, [] { ExibeAjudaContexto(10015); });
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    // Comes last because loading fills the grids, the note and the save button created above.
    PreencheGrid();
}

frmAnexo15::~frmAnexo15()
{
    // A window taken down without its close (the program ending) still returns them.
    if (Estado().BancoOrgao.aberto())
        devolveFiltrados();
}

// Reads the annex again and rebuilds every grid from it, replacing m_dados and with it any amounts
// not yet saved. An error at any step ends the load with a message.
void frmAnexo15::PreencheGrid()
{
    try {
        m_dados = Carrega(Estado().BancoOrgao, m_contexto);
        m_demonstrativo->defineLinhas(m_dados.demonstrativo);
        // Computed limit lines, and those of a prefecture, are not typed.
        QList<LinhaDemonstrativo> apuracao = m_dados.apuracao;
        // The flag is set on a copy of the lines, so m_dados.apuracao keeps what was loaded.
        const bool digita = !ApuracaoCalculada(m_contexto.tipoMenu) && !m_contexto.prefeitura();
        for (LinhaDemonstrativo& l : apuracao)
            l.digitada = digita;
        m_apuracao->defineLinhas(apuracao);
        mostraConsorcios();
        // Only the row count is given; the grid fetches each row's content through the
        // leituraLinha handler.
        m_entes->defineQuantidadeLinhas(int(m_dados.entes.size()));
        const QString nota = LeNotaExplicativa(m_contexto.bimReferencia, DescricaoAnexo15::NomeNota);
        m_notaGuardada.clear();
        // Ticking the box runs the toggle handler, which rewrites the editor, so the loaded note
        // is set afterwards to have the last word.
        m_semInformacao->setChecked(nota == SemInformacao);
        m_nota->setPlainText(nota);
        m_gravar->setText(EmFiltro(Estado().BancoOrgao) ? TextoFiltro : QStringLiteral("&Gravar"));
        SomaValores();
        // Filling the note and the box above counts as a change to the observed widgets, so the
        // pending mark is cleared only once everything is in place.
        m_pendentes->limpa();
    } catch (...) {
        MostraErro(QStringLiteral("Erro na exibição dos Dados."));
    }
}

// Sets up the entity grid, whose rows mirror m_dados.entes one for one. Columns are addressed
// through ColEntes, so they must be added in that order. Each handler changes the database first
// and the list only on success, which keeps the two equal after a failure.
void frmAnexo15::preparaEntes()
{
    using C = ColEntes;
    m_entes->adicionaColuna({.titulo = QStringLiteral("idAnexo15_MovimentoConsorcioPublico"), .visivel = false,
                             .editavel = false});
    m_entes->adicionaColuna({.titulo = QStringLiteral("idPessoa"), .visivel = false, .editavel = false});
    m_entes->adicionaColuna({.titulo = QStringLiteral("DESPESA BRUTA COM PESSOAL POR ENTE CONSORCIADO"),
                             .largura = 7000, .tamanhoMaximo = 100, .editavel = false, .botao = true});
    m_entes->adicionaColuna({.titulo = QStringLiteral("Valor Transferido  por Contrado de Rateio"), .largura = 1500,
                             .tipo = TipoValor::Valor});
    m_entes->adicionaColuna({.titulo = QStringLiteral("VALOR EXECUTADO"), .largura = 1700, .tipo = TipoValor::Valor});
    m_entes->permiteInclusao(true);
    m_entes->permiteExclusao(true);
    // Turns a grid row into an Ente. The handlers below capture it by copy because this local is
    // gone by the time they run.
    const auto ente = [](const BufferLinha& b) {
        Ente e;
        e.id = b.valor(C::Id).toLongLong();
        e.idPessoa = b.valor(C::IdPessoa);
        e.nome = b.texto(C::Nome);
        e.transferido = b.moeda(C::Transferido);
        e.executado = b.moeda(C::Executado);
        return e;
    };
    // The grid asks for row l counting from 1, hence l - 1 in the list.
    connect(m_entes, &Grade::leituraLinha, this, [this](int l, BufferLinha& b) {
        const Ente& e = m_dados.entes.at(l - 1);
        b.define(C::Id, e.id);
        b.define(C::IdPessoa, e.idPessoa);
        b.define(C::Nome, e.nome);
        b.define(C::Transferido, QVariant::fromValue(e.transferido));
        b.define(C::Executado, QVariant::fromValue(e.executado));
    });
    connect(m_entes, &Grade::botaoCelula, this, [this](int coluna) {
        // Id and name are set together from the chosen person; the name column cannot be typed in,
        // so the two stay in step.
        if (coluna != int(C::Nome))
            return;
        if (const auto p = LocalizaPessoa(this)) {
            m_entes->defineValor(C::IdPessoa, p->idPessoa.toLongLong());
            m_entes->defineValor(C::Nome, p->nome);
        }
    });
    // Each entity row is stored at once, not by the save.
    connect(m_entes, &Grade::inclusao, this, [this, ente](const BufferLinha& b, bool& falhou) {
        Ente e = ente(b);
        // A new entity needs a person and both amounts; blank is refused, while zero is accepted.
        if (e.idPessoa.isNull() || b.valor(C::Transferido).isNull() || b.valor(C::Executado).isNull()) {
            MostraErro(QStringLiteral("Erro ao tentar inserir dados."));
            falhou = true;
            return;
        }
        try {
            // The id from the insert is kept with the row, since a later update or delete finds
            // the record by it.
            e.id = InsereEnte(Estado().BancoOrgao, m_contexto.bimReferencia, e);
            m_dados.entes.append(e);
        } catch (...) {
            MostraErro(QStringLiteral("Erro ao tentar inserir dados."));
            falhou = true;
        }
    });
    connect(m_entes, &Grade::atualizacao, this, [this, ente](int l, const BufferLinha& b, bool& falhou) {
        const Ente e = ente(b);
        try {
            // Thrown inside the try so that a missing person takes the same path as a database
            // error: message, failure flag, and the list left alone.
            if (e.idPessoa.isNull())
                throw Erro(QStringLiteral("Ente sem pessoa."));
            AlteraEnte(Estado().BancoOrgao, e);
            m_dados.entes[l - 1] = e;
        } catch (...) {
            MostraErro(QStringLiteral("Erro na Atualização"));
            falhou = true;
        }
    });
    // The question is put here and the request marked as answered; any reply but yes cancels the
    // deletion.
    connect(m_entes, &Grade::antesExclusao, this, [](PedidoExclusao& pedido) {
        pedido.respondido = true;
        pedido.cancelar = MsgBox(QStringLiteral("Confirma exclusão da Linha?"), Botoes::SimNao, Icone::Pergunta,
                                 QStringLiteral("Excluir")) != Resposta::Sim;
    });
    connect(m_entes, &Grade::exclusao, this, [this](int l, bool& falhou) {
        try {
            ExcluiEnte(Estado().BancoOrgao, m_dados.entes.at(l - 1).id);
            m_dados.entes.removeAt(l - 1);
        } catch (...) {
            MostraErro(QStringLiteral("Erro ao tentar Excluir Dados"));
            falhou = true;
        }
    });
}

// Rebuilds the rows and amounts of the consortium grid from m_dados.consorcios, one block per
// consortium with its name in front of every line. m_blocos is emptied first, so typed amounts
// must already have been moved to m_dados by SomaValores.
void frmAnexo15::mostraConsorcios()
{
    m_blocos.clear();
    QList<LinhaDemonstrativo> linhas;
    for (int k = 0; k < m_dados.consorcios.size(); ++k) {
        const Consorcio& c = m_dados.consorcios[k];
        for (const LinhaDemonstrativo& l : m_dados.linhasConsorcio) {
            linhas << LinhaDemonstrativo{CampoBloco(k, l.campo), c.nome + QStringLiteral(" - ") + l.descricao,
                                         l.digitada};
            m_blocos.insert(CampoBloco(k, l.campo), c.valores.value(l.campo));
        }
    }
    m_participantes->defineLinhas(linhas);
    m_participantes->setVisible(!linhas.isEmpty());
}

// Brings typed amounts and totals into agreement, and has to run before anything reads or saves
// m_dados. Consortium amounts go from m_blocos to m_dados, are totalled there and come back,
// because the grid shows m_blocos. The statement's amounts need no copy, as its grids edit
// m_dados.valores directly.
void frmAnexo15::SomaValores()
{
    for (int k = 0; k < m_dados.consorcios.size(); ++k) {
        ValoresLinhas& v = m_dados.consorcios[k].valores;
        // A line absent from the map counts as a row of default amounts with the full number of
        // columns, so the totals can index it.
        for (int l = 1; l <= LinhasConsorcio; ++l)
            v[l] = m_blocos.value(CampoBloco(k, l), QVector<Moeda>(ColunasConsorcio));
        TotalizaConsorcio(v);
        // Without this way back the grid would go on showing the totals from before the edit.
        for (int l = 1; l <= LinhasConsorcio; ++l)
            m_blocos[CampoBloco(k, l)] = v.value(l);
    }
    Totaliza(m_dados.valores, m_contexto, m_dados.limites, m_dados.rcl);
    for (GradeDemonstrativo* g : {m_demonstrativo, m_apuracao, m_participantes})
        g->mostra();
}

void frmAnexo15::AdicionarParticipantes()
{
    try {
        // The consortium is recorded in the database here, before any save; a false answer means
        // the period already has it and nothing changes.
        if (!AdicionaConsorcio(Estado().BancoOrgao, m_contexto.bimReferencia, m_idConsorcio)) {
            MostraMensagem(QStringLiteral("O consórcio público \"%1\" já está incluído neste bimestre.")
                               .arg(m_nomeConsorcio->text()));
            return;
        }
        // The typed amounts of the other blocks stay: only the new block is read.
        const QList<Consorcio> lidos = CarregaConsorcios(Estado().BancoOrgao, m_contexto.bimReferencia);
        // Moves the typed amounts into m_dados now, because mostraConsorcios below empties
        // m_blocos.
        SomaValores();
        QList<Consorcio> novos;
        // Follows the order just read but prefers the copy in memory: with A and C on screen and
        // A, B, C read, the result is A and C as typed and B from the database.
        for (const Consorcio& c : lidos) {
            auto it = std::find_if(m_dados.consorcios.cbegin(), m_dados.consorcios.cend(),
                                   [&](const Consorcio& x) { return x.idPessoa == c.idPessoa; });
            novos << (it != m_dados.consorcios.cend() ? *it : c);
        }
        m_dados.consorcios = novos;
        mostraConsorcios();
        // mostraConsorcios has refilled m_blocos, so the totals, those of the new block included,
        // are worked out again.
        SomaValores();
    } catch (...) {
        MostraErro(QStringLiteral("Erro na exibição dos Dados."));
    }
}

// Saves the amounts and then the note, and answers false when the amounts were not stored, either
// because a grid refused its open edit or because the database failed.
bool frmAnexo15::Gravar()
{
    // Each grid must first accept the cell still being edited; otherwise its value would be
    // missing from the save.
    for (GradeDemonstrativo* g : {m_demonstrativo, m_apuracao, m_participantes})
        if (!g->atualiza())
            return false;
    SomaValores();
    // The answer decides only the fate of the rows hidden by the filter. Saying no still saves the
    // visible amounts, with descarta false.
    bool descarta = false;
    if (EmFiltro(Estado().BancoOrgao))
        descarta = MsgBox(QStringLiteral("Existem dados filtrados para campos que não pertencem a classificação do "
                                         "órgão em execução que não estão sendo exibidos. \rDeseja confirmar a "
                                         "exclusão?"),
                          Botoes::SimNao, Icone::Pergunta, QStringLiteral("Atenção")) == Resposta::Sim;
    try {
        Grava(Estado().BancoOrgao, m_contexto, m_dados, descarta);
    } catch (...) {
        // What was typed stays on the screen, to be saved again.
        MostraErro(QStringLiteral("Erro ao tentar Gravar Dados."));
        return false;
    }
    // Once the filtered rows are discarded the button returns to its plain caption; if they were
    // kept, the filter text remains.
    if (descarta)
        m_gravar->setText(QStringLiteral("&Gravar"));
    m_pendentes->limpa();
    // The note is stored separately from the amounts, so its failure gets its own message and does
    // not undo them.
    const bool nota = GravaNotaExplicativa(m_contexto.bimReferencia, DescricaoAnexo15::NomeNota, m_nota->toPlainText());
    MostraMensagem(nota ? QStringLiteral("Valores gravados com sucesso!") : QStringLiteral("Erro ao gravar nota explicativa."));
    return true;
}

// Catches every exception because it also runs from the destructor, where one that escaped would
// end the program.
void frmAnexo15::devolveFiltrados()
{
    try {
        DevolveFiltrados(Estado().BancoOrgao);
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao devolver os registros filtrados do Anexo 15."));
    }
}

void frmAnexo15::closeEvent(QCloseEvent* evento)
{
    // Returns the rows before the window closes; the destructor repeats the call for a window that
    // never received a close event.
    devolveFiltrados();
    QWidget::closeEvent(evento);
}
