/*
 * Shows advances in one grid and, on a second tab, the accountings of the advance on the current
 * row, with a RegistroPaiFilhos holding the two levels together. The column maps linhaConcessao
 * and linhaPrestacao turn grid rows into typed records and back, and the store routines, the
 * checks and the handlers after an edit work on those. A change to the second tab runs mudaAba,
 * which keeps the chosen advance's id and process number in members and only then has m_registro
 * fill the accountings, as their routines and check read these members. Going back to the first
 * tab empties the second grid.
 */
#include "frmAnexo25.h"

#include "annexes/frames/ui/GradesRegistros.h"
#include "annexes/frames/ui/LocalizaEmpenho.h"
#include "annexes/frames/ui/RegistroPaiFilhos.h"
#include "annexes/registers/Anexo25.h"
#include "annexes/registers/ArmazemAnexo25.h"
#include "annexes/registers/descricao/DescricaoAnexo25.h"
#include "annexes/registers/ui/CaixasArmazem.h"
#include "config/ui/frmConsultaGeral.h"
#include "platform/Mensagens.h"
#include "platform/Ponteiro.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Janelas.h"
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

using Anexo25::ColC;
using Anexo25::ColP;

namespace {

using GradesRegistros::Coluna;

// The order of this list is the order of ColC: the rest of the code reaches a column by that
// number. A column added or moved here needs the same change in ColC and in linhaConcessao.
QList<GradeRegistro::Coluna> colunasConcessao()
{
    // The CPF column takes 14 characters: 11 digits, two points and a hyphen. The legal basis and
    // the commitment number have size 0 because they are filled by the lookups in botao, not
    // typed.
    return {Coluna(Descricao25::Tabela(Descricao25::Nivel::Concessao).campo(), 0, 0,
                   TipoValor::Inteiro),
            Coluna("Número Processo", 1500, 20),
            Coluna("Bim.", 0, 6),
            Coluna("Unidade Beneficiada", 2500, 50),
            Coluna("Objeto Solicitação", 2500, 50),
            Coluna("Fundamento Legal", 2500, 0),
            Coluna("Nome do Suprido", 2500, 50),
            Coluna("CPF do Suprido", 1500, 14),
            Coluna("Matrícula do Suprido", 1500, 20),
            Coluna("Função do Suprido", 2000, 40),
            Coluna("Data Concessão", 1300, 10, TipoValor::Data),
            Coluna("Número Empenho", 1500, 0),
            Coluna("Valor Adiantamento", 1600, 14, TipoValor::Valor)};
}

// In the order of ColP, as colunasConcessao is in that of ColC. The limit date is not a field of
// the record: linhaPrestacao works it out from the row.
QList<GradeRegistro::Coluna> colunasPrestacao()
{
    // The two keys take the first columns, with no width: the accounting's own id, then the id of
    // the advance it belongs to. linhaPrestacao needs both cells to rebuild a record from the row.
    const TabelaAnexo& t = Descricao25::Tabela(Descricao25::Nivel::Prestacao);
    return {Coluna(t.chaves.at(0), 0, 0, TipoValor::Inteiro),
            Coluna(t.chaves.at(1), 0, 0, TipoValor::Inteiro),
            Coluna("Bim.", 0, 6),
            Coluna("Data Entrega Recursos", 1500, 10, TipoValor::Data),
            Coluna("Prazo Aplicação", 1200, 4, TipoValor::Inteiro),
            Coluna("Data Limite Aplicação", 1500, 10, TipoValor::Data, true),
            Coluna("Valor Aplicado", 1600, 14, TipoValor::Valor),
            Coluna("Saldo Não Aplicado", 1600, 14, TipoValor::Valor),
            Coluna("Data Recolhimento Saldo", 1700, 10, TipoValor::Data),
            Coluna("Data Prestação Contas", 1700, 10, TipoValor::Data)};
}

// Where each grid holds its row's fields.
const LinhaTipada<ConcessaoAnexo25>& linhaConcessao()
{
    using C = ConcessaoAnexo25;
    // Built once, on the first call, and shared by reference after that, so it must hold nothing
    // that belongs to one window. The CPF goes to the grid formatted and comes back through
    // CpfSemPontos.
    static const LinhaTipada<C> l{
        CampoDe::Numero(ColC::Id, &C::idMovimento),
        CampoDe::Texto(ColC::Processo, &C::numeroProcesso),
        CampoDe::Texto(ColC::Bim, &C::bimReferencia),
        CampoDe::Texto(ColC::Unidade, &C::orgaoBeneficiado),
        CampoDe::Texto(ColC::Objeto, &C::objetoSolicitacao),
        // Shown with its description; the store keeps the code.
        CampoDe::Proprio<C>(
            ColC::Fundamento, [](const C& c) { return QVariant(c.textoFundamento); },
            [](C& c, const QVariant& v) {
                // Both fields are set from the one cell: the whole text is kept for display and
                // its first two characters become the code. A cell with "05 - Texto" gives the
                // code "05", and an empty cell gives an empty code. The text must therefore begin
                // with a two-character code.
                c.textoFundamento = ValoresRegistro::Texto(v);
                c.fundamentoLegal = c.textoFundamento.left(2);
            }),
        CampoDe::Texto(ColC::Nome, &C::nome),
        CampoDe::Proprio<C>(
            ColC::Cpf, [](const C& c) { return QVariant(FormataCPFCNPJ(c.cpf, true)); },
            [](C& c, const QVariant& v) { c.cpf = Anexo25::CpfSemPontos(v.toString()); }),
        CampoDe::Texto(ColC::Matricula, &C::matricula), CampoDe::Texto(ColC::Funcao, &C::funcao),
        CampoDe::Data(ColC::Data, &C::dataConcessao),
        CampoDe::Texto(ColC::Empenho, &C::numeroEmpenho),
        CampoDe::Valor(ColC::Valor, &C::valorSuprimento)};
    return l;
}

const LinhaTipada<PrestacaoContasAnexo25>& linhaPrestacao()
{
    using P = PrestacaoContasAnexo25;
    static const LinhaTipada<P> l{
        CampoDe::Numero(ColP::Id, &P::idPrestacao),
        CampoDe::Numero(ColP::IdMovimento, &P::idMovimento),
        CampoDe::Texto(ColP::Bim, &P::bimReferencia),
        CampoDe::Data(ColP::DataEntrega, &P::dataEntrega),
        CampoDe::Inteiro(ColP::Prazo, &P::dataprazo),
        CampoDe::Calculado<P>(ColP::DataLimite,
                              [](const P& p) {
                                  // An invalid date becomes an empty value, so the cell stays
                                  // blank while the row does not yet give a limit.
                                  const QDate limite = Anexo25::DataLimite(p);
                                  return limite.isValid() ? QVariant(limite) : QVariant();
                              }),
        CampoDe::Valor(ColP::Valor, &P::valor),
        CampoDe::Valor(ColP::Saldo, &P::saldoNaoAplicado),
        CampoDe::Data(ColP::DataRecolhimento, &P::dataRecolhimento),
        CampoDe::Data(ColP::DataPrestacao, &P::dataPrestacao)};
    return l;
}

} // namespace

frmAnexo25::frmAnexo25(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaAnexo(sessaoAberta,
                  {.nome = QStringLiteral("frmAnexo25"),
                   .titulo = QStringLiteral("Anexo 25 - Relação de Suprimento de Fundos"),
                   .ajuda = 10025,
                   .sucesso = {},
                   .tabelas = {Descricao25::TabelaConcessao(), Descricao25::TabelaPrestacao()},
                   .tamanho = {15000, 7000}},
                  pai)
{
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("SSTab1"));

    // The period is copied into the list routine, while the session is asked for again on each
    // call.
    const Bimestre periodo = sessao().periodo;
    const GradesRegistros::Rotinas<ConcessaoAnexo25> concessoes{
        .linha = linhaConcessao(),
        .colunaId = int(ColC::Id),
        .colunaPeriodo = int(ColC::Bim),
        .lista =
            [this, periodo] {
                // The check box is read each time the list runs, so a refill picks up its current
                // state. It is created further down, so nothing may run this list before then.
                return Anexo25::Concessoes(sessao().banco, periodo, m_anteriores->isChecked());
            },
        .inclui = ComCaixas(
            [this](ConcessaoAnexo25& c) { return Anexo25::InsereConcessao(sessao(), c); }),
        .atualiza = ComCaixas(
            [this](ConcessaoAnexo25& c) { Anexo25::AtualizaConcessao(sessao().banco, c); }),
        .exclui = ComCaixas([this](qint64 id) { Anexo25::ExcluiConcessao(sessao().banco, id); })};
    auto* aba0 = new QWidget(m_abas);
    m_concessoes = new GradeRegistro(GradesRegistros::Armazem(concessoes, periodo),
                                     colunasConcessao(), ExclusaoDaLinha(), aba0);
    m_concessoes->setObjectName(QStringLiteral("GridAnexo"));
    m_concessoes->erros = Descricao25::Erros(Descricao25::Nivel::Concessao);
    m_anteriores =
        new QCheckBox(QStringLiteral("Selecionar Concessões de Bimestres Anteriores"), aba0);
    m_anteriores->setObjectName(QStringLiteral("chkBimAnteriores"));
    QHBoxLayout* legenda = GradesRegistros::Legenda(
        aba0, m_anteriores,
        {{QStringLiteral("white"), "Concessões do Bimestre"},
         {QStringLiteral("#e0e0e0"), "Concessões de Bimestres Anteriores"}});
    auto* l0 = new QVBoxLayout(aba0);
    l0->addWidget(m_concessoes, 1);
    l0->addLayout(legenda);
    m_abas->addTab(aba0, QStringLiteral("Concessão de Adiantamentos"));

    auto* aba1 = new QWidget(m_abas);
    // This grid starts with an empty store because its routines depend on the advance chosen. The
    // real store is set each time the level is filled, in p.preenche below.
    m_prestacoes =
        new GradeRegistro(GradeRegistro::Armazem{}, colunasPrestacao(), ExclusaoDaLinha(), aba1);
    m_prestacoes->setObjectName(QStringLiteral("GridPrestacoes"));
    m_prestacoes->erros = Descricao25::Erros(Descricao25::Nivel::Prestacao);
    m_suprimento = new QLabel(QStringLiteral("Processo : "), aba1);
    m_suprimento->setObjectName(QStringLiteral("lblSuprimento"));
    auto* l1 = new QVBoxLayout(aba1);
    l1->addWidget(m_suprimento);
    l1->addWidget(m_prestacoes, 1);
    m_abas->addTab(aba1, QStringLiteral("Aplicação/Prestação de Contas"));

    // Advances, and the accountings of the chosen one; an advance with
    // accountings is not deleted, one of another bimester not changed.
    m_registro = new RegistroPaiFilhos(sessao().periodo, m_abas, this);
    // The top level. Its period column and message serve the rule on other bimesters, which
    // matters here because the check box can bring earlier advances into the grid.
    RegistroPaiFilhos::Nivel c;
    c.grade = m_concessoes;
    c.colunaChave = int(ColC::Id);
    c.pagina = 0;
    c.colunaPeriodo = int(ColC::Bim);
    c.msgOutroPeriodo = Anexo25::MsgOutroBimestre;
    c.perguntaExclusao.clear();
    c.releAoMostrar = false;
    // The id is ignored: this level has no parent, and its list depends on the period and the
    // check box alone.
    c.preenche = [this](qint64) { m_concessoes->Preenche(); };
    // This is copied from the grid's own messages, so m_concessoes->erros must be set before this
    // point.
    c.erroPendencias = m_concessoes->erros.verificaExclusao;
    m_registro->defineNivel(Concessoes, c);
    RegistroPaiFilhos::Nivel p;
    p.pai = Concessoes;
    p.grade = m_prestacoes;
    p.colunaChave = int(ColP::Id);
    p.pagina = 1;
    p.perguntaExclusao.clear();
    p.releAoMostrar = false;
    p.pendencia = AvisoPrestacoesConcessao;
    // The accountings are counted in the store by the advance's id, not in the second grid, which
    // is empty while the first tab is on show.
    p.quantidade = [this](qint64 id) { return Anexo25::QuantidadePrestacoes(sessao().banco, id); };
    p.preenche = [this](qint64 id) {
        // The process number and the id are copied into the routines, so a row inserted later goes
        // to the advance the grid was filled for, even if the member changes. m_processo must
        // already belong to this id, which mudaAba sees to before it calls desce.
        const QString processo = m_processo;
        const GradesRegistros::Rotinas<PrestacaoContasAnexo25> r{
            .linha = linhaPrestacao(),
            .colunaId = int(ColP::Id),
            .colunaPeriodo = int(ColP::Bim),
            .lista = [id, this] { return Anexo25::Prestacoes(sessao().banco, id); },
            .inclui = ComCaixas([id, processo, this](PrestacaoContasAnexo25& nova) {
                return Anexo25::InserePrestacao(sessao(), nova, id, processo);
            }),
            .atualiza = ComCaixas([this](PrestacaoContasAnexo25& prestacao) {
                Anexo25::AtualizaPrestacao(sessao().banco, prestacao);
            }),
            .exclui = ComCaixas([this](qint64 i) { Anexo25::ExcluiPrestacao(sessao().banco, i); })};
        const GradeRegistro::Armazem a = GradesRegistros::Armazem(r, sessao().periodo);
        // The new store goes in before the fill; in the other order the grid would list the
        // accountings of the advance chosen before.
        m_prestacoes->defineArmazem(a);
        m_prestacoes->Preenche();
    };
    p.esvazia = [this] {
        // The edit is dropped before the rows go, so that no edit is left open on a row that no
        // longer exists.
        m_prestacoes->cancelaEdicao();
        m_prestacoes->defineQuantidadeLinhas(0);
    };
    m_registro->defineNivel(Prestacoes, p);

    m_concessoes->defineEstiloColuna(int(ColC::Processo), EstiloCinza);
    // Both cells are filled by their button alone. For the legal basis this also keeps the
    // two-character code at the start of the text, where linhaConcessao takes it from.
    for (ColC b : {ColC::Fundamento, ColC::Empenho}) {
        m_concessoes->defineEditavel(b, false);
        m_concessoes->defineBotao(b, true);
    }
    GradeRegistro* g = m_concessoes;
    // Being editable is a setting of the whole column, not of a cell, so it is set again before
    // each edit according to the row.
    connect(g, &Grade::antesEdicao, this, [g](int, bool&) {
        // The process number is fixed when the advance is inserted.
        g->defineEditavel(ColC::Processo, g->naLinhaNova());
    });
    // Runs after a cell is edited and acts on the CPF only: it checks the number and puts it in
    // the format linhaConcessao shows.
    g->aposEditar = [g](int col) {
        if (ColC(col) != ColC::Cpf) return;
        QString cpf = Anexo25::CpfSemPontos(g->valor(ColC::Cpf).toString());
        // An empty cell, or one with something other than digits once the points are out, such as
        // "12A", is left as typed and goes no further here.
        if (cpf.isEmpty() ||
            !std::all_of(cpf.begin(), cpf.end(), [](QChar ch) { return ch.isDigit(); }))
            return;
        if (!ValidaCPF(cpf)) {
            MostraMensagem(Anexo25::MsgCpf);
            // The cell is emptied after the notice, so a CPF that fails the check does not stay in
            // the row.
            g->defineValor(ColC::Cpf, QVariant());
        } else {
            g->defineValor(ColC::Cpf, FormataCPFCNPJ(cpf, true));
        }
    };
    g->critica = [this](const LinhaConfirmada& linha) {
        try {
            const Sessao s = sessao();
            return Anexo25::CriticaConcessao(s.banco, s.codigoOrgao, linhaConcessao().Le(linha),
                                             FalhaComCaixa());
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro ao Verificar Dados."), e);
            // The error has already been shown. The single space is still a non-empty text, so a
            // check that failed to run is not mistaken for one that found nothing to report.
            return QStringLiteral(" ");
        }
    };
    connect(g, &Grade::botaoCelula, this, &frmAnexo25::botao);
    // Changing the tab emits currentChanged, so a double click follows the same path through
    // mudaAba as a click on the tab.
    connect(g, &Grade::cliqueDuplo, this, [this] { m_abas->setCurrentIndex(1); });
    // Qt emits clicked for the user's action and not for setChecked, so changing the box from code
    // would not refill the grid.
    connect(m_anteriores, &QCheckBox::clicked, this, [this] { m_registro->preenche(Concessoes); });

    GradeRegistro* h = m_prestacoes;
    // The limit date follows from the delivery date and the term, so it is worked out again after
    // either is edited. The whole row is read from the grid, since DataLimite takes a record.
    h->aposEditar = [h](int col) {
        if (ColP(col) != ColP::Prazo && ColP(col) != ColP::DataEntrega) return;
        const QDate limite = Anexo25::DataLimite(linhaPrestacao().Le(*h));
        if (limite.isValid()) h->defineValor(ColP::DataLimite, limite);
    };
    // The process number is passed on only with a real advance id. With m_idConcessao at 0, its
    // initial value, the check receives an empty text instead.
    h->critica = [this](const LinhaConfirmada& linha) {
        return Anexo25::CriticaPrestacao(linhaPrestacao().Le(linha),
                                         m_idConcessao > 0 ? m_processo : QString(),
                                         FalhaComCaixa());
    };
    // Connected after both tabs are in place: adding the first tab to a QTabWidget changes its
    // current index, and mudaAba would then run before m_registro exists.
    connect(m_abas, &QTabWidget::currentChanged, this, &frmAnexo25::mudaAba);

    QPushButton* excluir = Botao(this, QStringLiteral("cmdExcluir"), QStringLiteral("E&xcluir"));
    botoes()->addWidget(excluir);
    corpo()->addWidget(m_abas, 1);
    // The grid is chosen at the moment of the click, so the one button serves both tabs.
    connect(excluir, &QPushButton::clicked, this, [this] { gradeAtual()->excluiLinha(); });
    for (GradeRegistro* grade : {m_concessoes, m_prestacoes}) {
        observa(grade, false);
        GradesRegistros::AoGravar(*grade, this, [this] { marcaGravado(); });
    }

    // The fill comes last because it needs the check box, the levels and the stores set up above.
    FormataGridsForm(*this);
    PreencheGrid();
}

GradeRegistro* frmAnexo25::gradeAtual() const
{
    // An index other than 1, including the -1 of a widget without a current tab, gives the
    // advances.
    return m_abas->currentIndex() == 1 ? m_prestacoes : m_concessoes;
}

void frmAnexo25::carregaDados()
{
    // Only the advances are filled here; the accountings wait for the change of tab.
    m_registro->preenche(Concessoes);
}

bool frmAnexo25::confereLinhas()
{
    // The list names the grid on show first and then both, so one of them comes twice:
    // accountings, accountings, advances on the second tab, and advances, accountings, advances on
    // the first. This covers both grids whichever tab is open.
    return GradesRegistros::GravaEmEdicao({gradeAtual(), m_prestacoes, m_concessoes});
}

void frmAnexo25::mudaAba(int aba)
{
    // A row refused on the page left took its page back: nothing to show.
    if (m_abas->currentIndex() != aba) return;
    if (aba != 1) {
        // The accountings belong to the advance that was current, and another row may be chosen
        // before the tab is opened again.
        m_registro->esvazia(Prestacoes);
        return;
    }
    GradeRegistro* g = m_concessoes;
    const int linha = g->linhaAtual();
    // Without a current row there is no advance to go down to. Setting the index back emits
    // currentChanged again, so mudaAba runs for tab 0 and empties the accountings before the
    // notice appears.
    if (linha <= 0) {
        m_abas->setCurrentIndex(0);
        MostraMensagem(Anexo25::MsgSemProcesso);
        return;
    }
    // An empty id cell converts to 0, which the accountings' check takes as no advance.
    m_idConcessao = g->valor(linha, ColC::Id).toLongLong();
    m_processo = g->valor(linha, ColC::Processo).toString().trimmed();
    m_suprimento->setText(QStringLiteral("Nº do Processo : ") + m_processo +
                          QStringLiteral(" - Beneficiado : ") +
                          g->valor(linha, ColC::Unidade).toString());
    // This must stay after the assignments above: filling the level copies m_processo into the
    // insert routine.
    m_registro->desce(Prestacoes);
}

// Answers the cell buttons of the advances' grid; a column other than the two tested does nothing.
void frmAnexo25::botao(int col)
{
    GradeRegistro* g = m_concessoes;
    try {
        if (ColC(col) == ColC::Fundamento) {
            frmConsultaGeral janela(this);
            janela.tabela = Descricao25::TabelaBaseLegal();
            Janelas::ExibeModal(janela);
            // An empty selection leaves the cell as it was, so closing the lookup without a choice
            // does not erase the legal basis.
            if (!janela.selecionado.isEmpty()) g->defineValor(ColC::Fundamento, janela.selecionado);
        } else if (ColC(col) == ColC::Empenho) {
            // The commitments' lookup is the commitment chain's, opened by its name.
            AbreJanela(QStringLiteral("frmLocalizaEmpenho"), ModoJanela::Modal, [g](QWidget& w) {
                // A window opened by name arrives as a plain QWidget, so its type is tested before
                // anexo and the signal are used.
                auto* janela = qobject_cast<LocalizaEmpenho*>(&w);
                if (!janela) return;
                janela->anexo = 25;
                // With the grid as context, Qt drops the connection when either the grid or the
                // lookup is destroyed.
                connect(janela, &JanelaConsulta::escolha, g,
                        [g](const QString& nota, const QString&) {
                            g->defineValor(ColC::Empenho, nota);
                        });
            });
        }
    } catch (const std::exception& e) {
        // Errors are caught here because an exception must not leave a slot and pass through Qt's
        // event handling.
        MostraErro(QStringLiteral("Erro ao Clicar no Botão."), e);
    }
}
