/*
 * Builds and drives the personnel-spending window: TelaAnexo15 describes three grids over two
 * value sets, and the constructor adds the widgets particular to this statement. carregaDados
 * reads everything into m_dados and hands lines and amounts to the grids, totaliza recomputes both
 * value sets, and gravaDados copies the first set back into m_dados before storing it.
 * m_dados.consorcios and the second value set hold the same amounts matched by position, so
 * mostraConsorcios and totaliza must see the consortia in the same order. Member entities take
 * another path, each row being written to the database as it is edited.
 */
#include "frmAnexo15.h"

#include "annexes/annexes15and16/descricao/DescricaoAnexos15e16.h"
#include "annexes/frames/ui/GradeDemonstrativo.h"
#include "annexes/statements/Anexo39.h"
#include "config/ui/frmLocalizaPessoas.h"
#include "platform/Erro.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "shell/Ajuda.h"
#include "shell/DadosOrgao.h"
#include "shell/Rotinas.h"
#include "shell/Sessao.h"
#include "shell/ui/RegistroJanelas.h"
#include "store/ValoresBanco.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Anexo15;

namespace {

// Doubles as a flag: the phrase itself is stored as the note, and carregaDados ticks the box when
// the stored note equals it exactly. After a change of wording, notes stored with the old phrase
// would load as ordinary text with the box unticked.
const QString SemInformacao = QStringLiteral("Anexo não contém informações para o bimestre.");
const QString TextoFiltro = QStringLiteral("Gravar / Aplicar resultado de filtro");

// Unlike TipoMenuDaTela, lets a failure of RetornaTipoMenu through, so that the constructor can
// report it once the base window exists.
Contexto ContextoDe(const Sessao& s)
{
    return {s.periodo, RetornaTipoMenu(s), s.codigoOrgao.trimmed(), s.descricaoOrgao};
}

int CampoBloco(int bloco, int linha)
{
    return 100 * (bloco + 1) + linha;
}

// The menu letter that lays the screen out; empty when it cannot be read (the
// window then says so as it opens, and reads nothing).
QString TipoMenuDaTela(const Sessao& sessao)
{
    // Swallowed here because the call sits in the constructor's base initialiser, where an
    // exception would end construction before there is a window to show it. The constructor asks
    // again through ContextoDe and handles the failure there.
    try {
        return RetornaTipoMenu(sessao);
    } catch (...) {
        return {};
    }
}

} // namespace

namespace {

using Item = JanelaDemonstrativo::Item;

// The screen: the statement and the limit lines over the first value set, the
// consortium blocks over the second, the note's tab empty (its boxes are a hook).
JanelaDemonstrativo::Tela TelaAnexo15(bool mn)
{
    JanelaDemonstrativo::Tela t;
    t.conjuntos = 2;
    // The position in this list is the number the rest of the class passes to grade(): 0 the
    // statement, 1 the limit lines, 2 the consortium blocks. The number just before "campo" picks
    // the value set, so only the last grid works on valores(1).
    t.grades = {
        {QStringLiteral("GridDespesaPessoal"),
         QStringLiteral("Despesa com Pessoal"),
         8000,
         {{QStringLiteral("Despesas Executadas Liquidadas(a)"), Liquidadas, 1900},
          {QStringLiteral("Inscritas em Restos a Pagar Não Processado(b)"), Inscritas, 1900},
          {QStringLiteral("TOTAL (c= a+b)"), Total, 1900, mn, false}},
         0,
         QStringLiteral("campo")},
        {QStringLiteral("GridApuracao"),
         QStringLiteral("Apuração do cumprimento do limite legal"),
         7000,
         {{QStringLiteral("Valor"), Liquidadas, 1500}},
         0,
         QStringLiteral("campo")},
        {QStringLiteral("GridParticipantes"),
         QStringLiteral("Consorciado - Despesa com Pessoal"),
         7500,
         {{QStringLiteral("Valores Transferidos por Contrato de Rateio"), Transferido, 1900},
          {QStringLiteral("Despesas Executadas Liquidadas(a)"), LiquidadasConsorcio, 1900},
          {QStringLiteral("Inscritas em Restos a Pagar Não Processado(b)"), InscritasConsorcio,
           1900},
          {QStringLiteral("TOTAL (c = a + b)"), TotalConsorcio, 1900, true, false}},
         1,
         QStringLiteral("campo")}};
    // An item with -1 is a text, with the object name it can be found by; an item with an empty
    // text gives the position of a grid in t.grades. The third tab must exist even without items,
    // because the constructor fills it as pagina(2).
    t.abas = {
        {QStringLiteral("&DESPESA COM PESSOAL"),
         {Item{QStringLiteral("DESPESA COM PESSOAL"), -1, QStringLiteral("Label24")}, Item{{}, 0},
          Item{QStringLiteral("APURAÇÃO DO CUMPRIMENTO DO LIMITE LEGAL"), -1,
               QStringLiteral("lblApuracao")},
          Item{{}, 1}}},
        {QStringLiteral("Despesa com Pessoal executada com Consórcio Público"), {Item{{}, 2}}},
        {QStringLiteral(" Nota Explicativa"), {}}};
    return t;
}

} // namespace

// The base is built first from captions and layout, so the body can already use grade(), pagina()
// and botoes(). The body then shows, hides or relabels parts by the kind of body and adds the
// hooks.
frmAnexo15::frmAnexo15(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaDemonstrativo(
          sessaoAberta,
          {.nome = QStringLiteral("frmAnexo15"),
           .titulo = QStringLiteral("Anexo 15 - Demonstrativo da Despesa com Pessoal"),
           .legenda = QStringLiteral("LRF, art. 55, inciso I, alínea “a” c/c Resolução n° 012/2007 "
                                     "ZEL/QZ, art. 6º, §2°, inciso II, “a”;"),
           .emReais = true,
           .ajuda = 10015,
           .erroGravacao = QStringLiteral("Erro ao tentar Gravar Dados."),
           .erroFormulario = QStringLiteral("Erro ao tentar Carregar Formulário."),
           .tabelas = {Descricao15::Movimento().nome, Descricao15::Entes().nome},
           .tamanho = {15000, 9000}},
          TelaAnexo15(!TemApuracao(TipoMenuDaTela(sessaoAberta))), pai)
{
    // On failure m_contexto keeps its default value and construction goes on, so the widgets that
    // other methods reach through members are still created.
    try {
        m_contexto = ContextoDe(sessao());
    } catch (...) {
        falhaFormulario();
    }
    // mn is true for a body without limit lines; it hides the limit grid and the consortium
    // choice. consorcio is tested apart, since it alone decides whether the entities' grid shows.
    const bool mn = !TemApuracao(m_contexto.tipoMenu);
    const bool consorcio = VarianteDoMenu(m_contexto.tipoMenu) == VarianteConsorcio;

    // Hook: a consortium body's member entities under the statement.
    m_entes = new Grade(this);
    m_entes->setObjectName(QStringLiteral("GridEntes"));
    TitulosQuebrados(*m_entes);
    pagina(0)->addWidget(m_entes, 1);
    // Found by the object name given in TelaAnexo15, so the two strings must change together. One
    // label serves two headings: for a consortium body it titles the entities' grid, hence its own
    // visibility rule.
    auto* lblApuracao = findChild<QLabel*>(QStringLiteral("lblApuracao"));
    if (consorcio)
        lblApuracao->setText(QStringLiteral("DESPESA BRUTA COM PESSOAL POR ENTE CONSORCIADO"));
    lblApuracao->setVisible(!mn || consorcio);
    grade(1)->setVisible(!mn);
    m_entes->setVisible(consorcio);
    preparaEntes();
    observa(m_entes, false);

    // Hook: the consortium choice above the blocks.
    m_frameConsorcio = new QWidget(this);
    m_frameConsorcio->setObjectName(QStringLiteral("frameConsorcio"));
    auto* lf = new QVBoxLayout(m_frameConsorcio);
    auto* instrucao = new QLabel(
        QStringLiteral("1º Selecionar o Consório Público\n2º Clicar no botão '+'\nps: O "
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
    QPushButton* busca =
        Botao(m_frameConsorcio, QStringLiteral("cmdBuscaConsorcio"), QStringLiteral("..."));
    m_adicionar =
        Botao(m_frameConsorcio, QStringLiteral("cmdAdicionarConsorcio"), QStringLiteral("+"));
    // Off until a person with a name is chosen, so a click cannot reach AdicionarParticipantes
    // while m_idConsorcio is still 0.
    m_adicionar->setEnabled(false);
    escolha->addWidget(busca);
    escolha->addWidget(m_adicionar);
    lf->addLayout(escolha);
    pagina(1)->insertWidget(0, m_frameConsorcio);
    m_frameConsorcio->setVisible(!mn);

    // Hook: the explanatory note.
    pagina(2)->addWidget(new QLabel(QStringLiteral("Nota explicativa:"), this));
    m_nota = new QPlainTextEdit(this);
    m_nota->setObjectName(QStringLiteral("txtNota"));
    pagina(2)->addWidget(m_nota, 1);
    m_semInformacao = new QCheckBox(QStringLiteral("Anexo sem informação"), this);
    m_semInformacao->setObjectName(QStringLiteral("chkSemInformacao"));
    pagina(2)->addWidget(m_semInformacao);
    observa({m_nota, m_semInformacao});

    QPushButton* pessoa =
        Botao(this, QStringLiteral("cmdPessoa"), QStringLiteral("Cadastro de Pessoa"));
    botoes()->addWidget(pessoa);

    // Typing goes down the statement: after (b) the next typed line's (a).
    GradeDemonstrativo* demonstrativo = grade(0);
    connect(demonstrativo, &Grade::aposEdicao, this, [demonstrativo](int coluna) {
        const int a = demonstrativo->colunaDoIndice(Liquidadas);
        if (coluna != demonstrativo->colunaDoIndice(Inscritas)) return;
        const QList<LinhaDemonstrativo>& linhas = demonstrativo->linhas();
        for (int l = demonstrativo->linhaAtual() + 1; l <= linhas.size(); ++l)
            if (linhas.at(l - 1).digitada) {
                demonstrativo->defineCelulaAtual(l, a);
                return;
            }
    });
    // Ticking keeps the typed note in m_notaGuardada and shows the fixed phrase in a disabled box;
    // unticking brings the kept note back. gravaDados stores whatever the box holds, so the phrase
    // needs no separate flag.
    connect(m_semInformacao, &QCheckBox::toggled, this, [this](bool sem) {
        if (sem) {
            m_notaGuardada = m_nota->toPlainText();
            m_nota->setPlainText(SemInformacao);
        } else {
            m_nota->setPlainText(m_notaGuardada);
        }
        m_nota->setEnabled(!sem);
    });
    // A search that yields no person leaves the earlier choice as it was. Name and id are set
    // together and the name box is read-only, so the name shown and the id to be added belong to
    // the same person.
    connect(busca, &QPushButton::clicked, this, [this] {
        if (const auto p = LocalizaPessoa(this)) {
            m_nomeConsorcio->setText(p->nome);
            m_idConsorcio = p->idPessoa.toLongLong();
            m_adicionar->setEnabled(!p->nome.isEmpty());
        }
    });
    connect(m_adicionar, &QPushButton::clicked, this, &frmAnexo15::AdicionarParticipantes);
    connect(pessoa, &QPushButton::clicked, this, [] {
        if (JanelaRegistrada(QStringLiteral("frmPessoa")))
            AbreJanela(QStringLiteral("frmPessoa"), ModoJanela::Modal);
        else
            MsgBox(TextoRotinaIndisponivel(QStringLiteral("O cadastro de pessoas")), Botoes::Ok,
                   Icone::Informacao);
    });
    // Stays last: carregaDados writes through m_entes, m_nota and m_semInformacao, which are null
    // until the steps above have run.
    PreencheGrid();
}

frmAnexo15::~frmAnexo15()
{
    // A window taken down without its close (the program ending) still returns them.
    if (sessao().banco.aberto()) devolveFiltrados();
}

// Replaces the window's state with what the database holds. m_dados comes first because the later
// steps read from it, and m_dtp is set before the totals because totaliza passes it on.
void frmAnexo15::carregaDados()
{
    m_dados = Carrega(sessao().banco, m_contexto);
    valores(0) = m_dados.valores;
    m_dtp = DtpInicial(m_dados.dtpGuardada, m_dados.valores);
    grade(0)->defineLinhas(m_dados.demonstrativo);
    // A prefecture types no limit line; where they are computed, another body
    // types only its DTP (line 13), which the computation then keeps.
    QList<LinhaDemonstrativo> apuracao = m_dados.apuracao;
    const bool calculada = ApuracaoCalculada(m_contexto.tipoMenu);
    for (LinhaDemonstrativo& l : apuracao)
        l.digitada = !m_contexto.prefeitura() && (!calculada || l.campo == LinhaDtp);
    grade(1)->defineLinhas(apuracao);
    mostraConsorcios();
    m_entes->defineQuantidadeLinhas(int(m_dados.entes.size()));
    QString nota;
    // A note that cannot be read does not stop the load: the error is shown, nota stays empty and
    // the remaining steps still run.
    try {
        nota = LeNotaExplicativa(sessao().banco, m_contexto.periodo, Descricao15::NomeNota());
    } catch (...) {
        MostraErro(ErroLendoNota(Descricao15::NomeNota()));
    }
    // The order matters: setChecked can fire the toggled handler, which overwrites the text box,
    // so the stored note is written after it. Clearing m_notaGuardada first keeps that handler
    // from putting back a note kept earlier.
    m_notaGuardada.clear();
    m_semInformacao->setChecked(nota == SemInformacao);
    m_nota->setPlainText(nota);
    botaoGravar()->setText(EmFiltro(sessao().banco) ? TextoFiltro : QStringLiteral("&Gravar"));
    somavalor();
}

// Columns are added in the order of ColEntes, whose values start at 1, so the enum and these calls
// must change together. Grid row l stands for element l - 1 of m_dados.entes, and the handlers
// change that list only after the database call has returned.
void frmAnexo15::preparaEntes()
{
    using C = ColEntes;
    m_entes->adicionaColuna(
        {.titulo = Descricao15::Entes().campo(), .visivel = false, .editavel = false});
    m_entes->adicionaColuna(
        {.titulo = QStringLiteral("idPessoa"), .visivel = false, .editavel = false});
    m_entes->adicionaColuna(
        {.titulo = QStringLiteral("DESPESA BRUTA COM PESSOAL POR ENTE CONSORCIADO"),
         .largura = 7000,
         .tamanhoMaximo = 100,
         .editavel = false,
         .botao = true});
    m_entes->adicionaColuna({.titulo = QStringLiteral("Valor Transferido  por Contrado de Rateio"),
                             .largura = 1500,
                             .tipo = TipoValor::Valor});
    m_entes->adicionaColuna(
        {.titulo = QStringLiteral("VALOR EXECUTADO"), .largura = 1700, .tipo = TipoValor::Valor});
    m_entes->permiteInclusao(true);
    m_entes->permiteExclusao(true);
    // The reverse of the leituraLinha handler: turns an edited row back into an Ente. For a new
    // row the id counts only once InsereEnte has supplied it.
    const auto ente = [](const BufferLinha& b) {
        Ente e;
        e.id = b.valor(C::Id).toLongLong();
        e.idPessoa = b.valor(C::IdPessoa);
        e.nome = b.texto(C::Nome);
        e.transferido = b.moeda(C::Transferido);
        e.executado = b.moeda(C::Executado);
        return e;
    };
    connect(m_entes, &Grade::leituraLinha, this, [this](int l, BufferLinha& b) {
        const Ente& e = m_dados.entes.at(l - 1);
        b.define(C::Id, e.id);
        b.define(C::IdPessoa, e.idPessoa);
        b.define(C::Nome, e.nome);
        b.define(C::Transferido, QVariant::fromValue(e.transferido));
        b.define(C::Executado, QVariant::fromValue(e.executado));
    });
    // Id and name are set as a pair: the name column cannot be typed in, and the hidden id is what
    // the insert and update handlers check.
    connect(m_entes, &Grade::botaoCelula, this, [this](int coluna) {
        if (coluna != int(C::Nome)) return;
        try {
            if (const auto p = LocalizaPessoa(this)) {
                m_entes->defineValor(C::IdPessoa, p->idPessoa.toLongLong());
                m_entes->defineValor(C::Nome, p->nome);
            }
        } catch (...) {
            MostraErro(QStringLiteral("Erro ao tenta Localizar Base Legal."));
        }
    });
    // Each entity row is stored at once, not by the save.
    connect(m_entes, &Grade::inclusao, this, [this, ente](const BufferLinha& b, bool& falhou) {
        Ente e = ente(b);
        // A new row needs a person and both amounts. The test is for null, so an amount of zero is
        // not what it refuses.
        if (e.idPessoa.isNull() || b.valor(C::Transferido).isNull() ||
            b.valor(C::Executado).isNull()) {
            MostraErro(QStringLiteral("Erro ao tentar inserir dados."));
            falhou = true;
            return;
        }
        try {
            // The id returned by the insert goes into the copy kept in the list; a later deletion
            // of the row takes its id from there.
            e.id = InsereEnte(sessao().banco, m_contexto.periodo, e);
            m_dados.entes.append(e);
            marcaGravado();
        } catch (...) {
            MostraErro(QStringLiteral("Erro ao tentar inserir dados."));
            falhou = true;
        }
    });
    connect(m_entes, &Grade::atualizacao, this,
            [this, ente](int l, const BufferLinha& b, bool& falhou) {
                const Ente e = ente(b);
                try {
                    // Thrown only to land in the catch below, so that a row without a person gets
                    // the same message and flag as a failed update.
                    if (e.idPessoa.isNull()) throw Erro(QStringLiteral("Ente sem pessoa."));
                    AlteraEnte(sessao().banco, e);
                    m_dados.entes[l - 1] = e;
                    marcaGravado();
                } catch (...) {
                    MostraErro(QStringLiteral("Erro na Atualização"));
                    falhou = true;
                }
            });
    connect(m_entes, &Grade::antesExclusao, this, [](PedidoExclusao& pedido) {
        pedido.respondido = true;
        pedido.cancelar = MsgBox(QStringLiteral("Confirma exclusão da Linha?"), Botoes::SimNao,
                                 Icone::Pergunta, QStringLiteral("Excluir")) != Resposta::Sim;
    });
    connect(m_entes, &Grade::exclusao, this, [this](int l, bool& falhou) {
        try {
            // Database first, list second: if the deletion throws, the entity stays in
            // m_dados.entes and falhou reports it.
            ExcluiEnte(sessao().banco, m_dados.entes.at(l - 1).id);
            m_dados.entes.removeAt(l - 1);
            marcaGravado();
        } catch (...) {
            MostraErro(QStringLiteral("Erro ao tentar Excluir Dados"));
            falhou = true;
        }
    });
}

void frmAnexo15::mostraConsorcios()
{
    ValoresLinhas& blocos = valores(1);
    blocos.clear();
    QList<LinhaDemonstrativo> linhas;
    for (int k = 0; k < m_dados.consorcios.size(); ++k) {
        const Consorcio& c = m_dados.consorcios[k];
        for (const LinhaDemonstrativo& l : m_dados.linhasConsorcio) {
            linhas << LinhaDemonstrativo{CampoBloco(k, l.campo),
                                         c.nome + QStringLiteral(" - ") + l.descricao, l.digitada};
            blocos.insert(CampoBloco(k, l.campo), c.valores.value(l.campo));
        }
    }
    grade(2)->defineLinhas(linhas);
    grade(2)->setVisible(!linhas.isEmpty());
}

// Copies each block into its consortium in m_dados, totals it there and writes the result back, so
// both agree afterwards. Block k is taken to be consortium k. A line missing from blocos counts as
// a row of ColunasConsorcio default amounts.
void frmAnexo15::totaliza()
{
    ValoresLinhas& blocos = valores(1);
    for (int k = 0; k < m_dados.consorcios.size(); ++k) {
        ValoresLinhas& v = m_dados.consorcios[k].valores;
        for (int l = 1; l <= LinhasConsorcio; ++l)
            v[l] = blocos.value(CampoBloco(k, l), QVector<Moeda>(ColunasConsorcio));
        TotalizaConsorcio(v);
        for (int l = 1; l <= LinhasConsorcio; ++l)
            blocos[CampoBloco(k, l)] = v.value(l);
    }
    TotalizaDigitada(valores(0), m_contexto, m_dados.limites, m_dados.rcl, m_dtp);
}

void frmAnexo15::aposDigitar(int)
{
    somavalor();
    somaDepois();
}

// The consortium goes into the database at once, ahead of any save; false means it is already in
// this bimester, and then nothing on screen changes. The re-read list gives the order and the new
// entry, while consortia already held keep their copy in memory.
void frmAnexo15::AdicionarParticipantes()
{
    try {
        if (!AdicionaConsorcio(sessao().banco, m_contexto.periodo, m_idConsorcio)) {
            MostraMensagem(
                QStringLiteral("O consórcio público \"%1\" já está incluído neste bimestre.")
                    .arg(m_nomeConsorcio->text()));
            return;
        }
        // The typed amounts of the other blocks stay: only the new block is read.
        marcaGravado();
        const QList<Consorcio> lidos = CarregaConsorcios(sessao().banco, m_contexto.periodo);
        // totaliza must run before the list is replaced, and mostraConsorcios before the next
        // totaliza. If A and B are held and A, N, B are read, B moves from keys 201 onwards to 301
        // onwards; a totaliza in between would give N the amounts of B.
        totaliza();
        QList<Consorcio> novos;
        for (const Consorcio& c : lidos) {
            auto it = std::find_if(m_dados.consorcios.cbegin(), m_dados.consorcios.cend(),
                                   [&](const Consorcio& x) { return x.idPessoa == c.idPessoa; });
            novos << (it != m_dados.consorcios.cend() ? *it : c);
        }
        m_dados.consorcios = novos;
        mostraConsorcios();
        somavalor();
    } catch (...) {
        MostraErro(QStringLiteral("Erro na exibição dos Dados."));
    }
}

// Totals are refreshed and copied into m_dados first, so Grava gets the current amounts. The
// question appears only while rows are set aside, and any answer but Sim still saves, with
// descarta false. An exception from Grava leaves this method before the note is written.
bool frmAnexo15::gravaDados()
{
    totaliza();
    m_dados.valores = valores(0);
    bool descarta = false;
    if (EmFiltro(sessao().banco))
        descarta =
            MsgBox(QStringLiteral(
                       "Existem dados filtrados para campos que não pertencem a classificação do "
                       "órgão em execução que não estão sendo exibidos. \rDeseja confirmar a "
                       "exclusão?"),
                   Botoes::SimNao, Icone::Pergunta, QStringLiteral("Atenção")) == Resposta::Sim;
    Grava(sessao().banco, m_contexto, m_dados, descarta);
    if (descarta) botaoGravar()->setText(QStringLiteral("&Gravar"));
    // Starts false so that an exception and a refusal end in the same return. Grava has already
    // returned by then, so this result speaks of the note alone.
    bool gravou = false;
    try {
        gravou = GravaNotaExplicativa(sessao().banco, m_contexto.periodo, Descricao15::NomeNota(),
                                      m_nota->toPlainText());
    } catch (...) {
        MostraErro(ErroGravandoNota(Descricao15::NomeNota()) + QStringLiteral(". Detalhes: ") +
                   DescricaoErroAtual());
    }
    if (!gravou) {
        MostraMensagem(QStringLiteral("Erro ao gravar nota explicativa."));
        return false;
    }
    return true;
}

// Catches everything because the destructor calls it too, and an exception leaving a destructor
// ends the program.
void frmAnexo15::devolveFiltrados()
{
    try {
        DevolveFiltrados(sessao().banco);
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao devolver os registros filtrados do Anexo 15."));
    }
}

bool frmAnexo15::aoFechar()
{
    devolveFiltrados();
    return true;
}

// With a count of 0 it ends without a question, and any answer but Sim leaves the rows where they
// are. An error at any step is shown here and not passed on to the caller.
void frmAnexo15::VerificaCamposClassificacao(const Sessao& s)
{
    try {
        const QString tipoMenu = RetornaTipoMenu(s);
        if (ContaOutraClassificacao(s.banco, tipoMenu) == 0) return;
        if (MsgBox(PerguntaFiltro, Botoes::SimNao, Icone::Pergunta, QStringLiteral("Atenção")) !=
            Resposta::Sim)
            return;
        MsgBox(AvisoFiltro);
        AplicaFiltro(s.banco, tipoMenu);
    } catch (...) {
        MostraErro(ErroFiltro);
    }
}
