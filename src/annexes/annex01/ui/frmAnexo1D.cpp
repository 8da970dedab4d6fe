/*
 * Edits the period's expenditure lines in a grid backed by m_linhas, where grid row r is the line
 * at index r - 1. A typed cell goes through aposEdicao, which fills in descriptions and totals,
 * while botao opens the pickers that write codes into the row. Before a row is stored,
 * antesAtualizar checks it and can hold it back; inclusao, atualizacao and exclusao then change
 * the store first and m_linhas after. On closing, aoFechar has the Annex 02 rows rebuilt.
 */
#include "frmAnexo1D.h"

#include "Celulas.h"
#include "MostraFalha.h"
#include "annexes/frames/ui/EdicaoNoLimite.h"
#include "annexes/statements/Anexo02.h"
#include "classification/Seletores.h"
#include "classification/ui/ConsultasClassificacao.h"
#include "classification/ui/LinhasGrade.h"
#include "classification/ui/SeletoresCodigo.h"
#include "config/ui/JanelaConsulta.h"
#include "platform/Bimestre.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "shell/Ajuda.h"
#include "shell/Auxiliares.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"
#include "shell/ui/RegistroJanelas.h"
#include "store/Pesquisas.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Col = frmAnexo1D::Col;
int n(Col c)
{
    return int(c);
}

// Marks a whole line, through formatoLinha, while EstiloCodigo is given to columns.
const QString EstiloDesconhecida = QStringLiteral("Desconhecida");
// Grey like the locked cells, but the pickers write these cells.
const QString EstiloCodigo = QStringLiteral("CinzaCodigo");
const QString ErroCelula = QStringLiteral("Erro ao tentar verificar célula.");

// True for the six code columns; the description columns between them are left out, though
// formataGrid locks those as well.
bool ehCodigo(int c)
{
    return c == n(Col::Fonte) || c == n(Col::Institucional) || c == n(Col::Funcional) ||
           c == n(Col::Programa) || c == n(Col::Projeto) || c == n(Col::Natureza);
}

// Builds a line from whatever valor(c) reads, so that the grid's current row and a row buffer
// share one mapping. Both pointer arrays must follow the order of Col: column 10 goes to
// textos[9], natureza, and column 12 to valores[0], dotInicial. A field that has no column, such
// as reconhecida, keeps what the new LinhaDespesa started with.
template <typename F> LinhaDespesa monta(F valor)
{
    LinhaDespesa l;
    QString* textos[] = {&l.fonte,
                         &l.descricaoFonte,
                         &l.institucional,
                         &l.descricaoInstitucional,
                         &l.funcional,
                         &l.descricaoFuncional,
                         &l.programa,
                         &l.projeto,
                         &l.descricaoProjeto,
                         &l.natureza,
                         &l.descricaoNatureza};
    for (int c = 1; c <= 11; ++c)
        *textos[c - 1] = valor(c).toString();
    Moeda* valores[] = {&l.dotInicial,  &l.dotAtualizada, &l.empBimestre,   &l.empExercicio,
                        &l.liqBimestre, &l.liqExercicio,  &l.pagoExercicio, &l.rpnp};
    // Amount cells may still hold typed text, so they go through MoedaCelula instead of being read
    // as an amount directly.
    for (int c = 12; c <= 19; ++c)
        *valores[c - 12] = MoedaCelula(valor(c));
    return l;
}

} // namespace

frmAnexo1D::frmAnexo1D(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaAnexo(sessaoAberta,
                  {.nome = QStringLiteral("frmAnexo1D"),
                   .titulo = QStringLiteral("Anexo 01 - Despesa"),
                   .ajuda = 10001,
                   .erroCarga = QStringLiteral("Erro ao tentar carregar formulário."),
                   .sucesso = {},
                   .tamanho = {16500, 8400}},
                  pai)
{
    m_grade = new Grade(this);
    m_grade->setObjectName(QStringLiteral("GridDespesas"));
    auto* excluir = Botao(this, QStringLiteral("cmdExcluir"), QStringLiteral("E&xcluir"));
    botoes()->addWidget(excluir);
    corpo()->addWidget(m_grade, 1);
    // Each line is stored as it is written: only a line in edit is pending.
    observa(m_grade, false);
    connect(excluir, &QPushButton::clicked, m_grade, &Grade::excluiLinha);

    // formataGrid and the formatoLinha handler refer to these two styles by name.
    m_grade->adicionaEstilo(EstiloCodigo, CorCinza);
    m_grade->adicionaEstilo(EstiloDesconhecida, EstiloGrade{.fundo = QColor(255, 210, 210)});
    // Columns first, then handlers, then the data: the handlers address columns by number, and the
    // rows get their values through leituraLinha. If a step throws, the message is shown and the
    // window stays without data.
    try {
        FormataGridsForm(*this);
        formataGrid();
        ligaGrade();
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar carregar formulário."));
        return;
    }
    PreencheGrid();
}

void frmAnexo1D::formataGrid()
{
    struct Def
    {
        const char* titulo;
        const char* chave;
        int largura;
        int tamanho;
    };
    // Entry c - 1 describes column c, so the order must be that of Col: defs[9], "Código", is
    // Natureza, which is 10. A column added or moved here has to be added or moved in Col, in
    // monta, in the leituraLinha arrays and in the bounds 11, 12 and 19 of the loops.
    static const Def defs[] = {{"Código Fonte", "c.Fonte", 1000, 9},
                               {"Descrição", "c.descricaoFonte", 4000, 100},
                               {"Classificação Institucional", "c.Inst", 1500, 10},
                               {"Descrição", "c.descricaoInst", 4000, 100},
                               {"Código Funcional", "c.Funcional", 1500, 5},
                               {"Descrição", "c.descricaoFunc", 4000, 100},
                               {"Código Programa", "c.Prog", 1500, 4},
                               {"Código Projeto\\Atividade", "c.PA", 1500, 4},
                               {"Descrição", "c.descricaoProg", 4000, 100},
                               {"Código", "c.campo", 1500, 8},
                               {"Descrição", "c.descricao", 4000, 100},
                               {"Dot. Inicial", "m.inicial", 1500, 14},
                               {"Dot. Atualizada", "m.atualizada", 1500, 14},
                               {"Emp. No Bimestre", "m.NoBimestre", 1500, 14},
                               {"Emp. Até o Bimestre", "m.ateoBimestre", 1700, 14},
                               {"Liq. Bimestre", "coluna5", 1500, 14},
                               {"Liq. Até o Bimestre", "coluna6", 1500, 14},
                               {"Despesas Pagas Até o Bimestre", "coluna7", 2500, 14},
                               {"Inscrita em Resto a Pagar Não Processados", "coluna8", 3200, 14}};
    // Starting from no columns keeps the numbers equal to Col, whose first value is 1.
    m_grade->removeColunas();
    const bool inicialDigitavel = sessao().periodo.numero() == 1;
    for (int c = 1; c <= 19; ++c) {
        const Def& d = defs[c - 1];
        ColunaGrade col;
        col.titulo = QString::fromUtf8(d.titulo);
        col.chave = QString::fromLatin1(d.chave);
        col.largura = d.largura;
        col.tamanhoMaximo = d.tamanho;
        if (c <= 11) {
            col.estilo = EstiloCodigo;
            col.editavel = false;
            // Programa has no button because the project picker fills both codes. Natureza has
            // none at first either: its button comes and goes with the row, in mudancaLinhaColuna.
            col.botao = c == n(Col::Fonte) || c == n(Col::Institucional) ||
                        c == n(Col::Funcional) || c == n(Col::Projeto);
        } else {
            col.tipo = TipoValor::Valor;
            col.valorPadrao = CelulaMoeda(Moeda());
            // The two year-to-date columns are locked because aposEdicao computes them from the
            // bimester's amount and the earlier sums.
            col.editavel = c != n(Col::EmpExercicio) && c != n(Col::LiqExercicio);
            // The opening appropriation is typed in bimester 01 only (later it comes
            // from there); a cell that cannot be typed is grey like the codes.
            if (c == n(Col::DotInicial)) col.editavel = inicialDigitavel;
            if (!col.editavel) col.estilo = EstiloCodigo;
        }
        m_grade->adicionaColuna(col);
    }
    // The column is shown in period 6 alone. Hidden, it still exists and monta still reads it, so
    // the numbers of the other columns do not shift.
    m_grade->defineVisivel(Col::Rpnp, sessao().periodo.numero() == 6);
    m_grade->permiteInclusao(true);
    m_grade->defineQuantidadeLinhas(0);
}

void frmAnexo1D::carregaDados()
{
    // Loads m_linhas and the grid together. They must stay in step from here on, as the handlers
    // turn a row number straight into an index of m_linhas.
    CarregaLinhas(
        m_linhas, *m_grade, [this] { return Despesa::Carrega(sessao()); },
        QStringLiteral("Erro na exibição dos Dados"));
}

// The row as it stands in the grid, which aposEdicao needs while the row is still being edited;
// linhaDe reads instead the buffer that the grid hands over when it stores a row.
LinhaDespesa frmAnexo1D::linhaAtual() const
{
    return monta([this](int c) { return m_grade->valor(c); });
}

LinhaDespesa frmAnexo1D::linhaDe(const BufferLinha& v)
{
    return monta([&v](int c) { return v.valor(c); });
}

void frmAnexo1D::ligaGrade()
{
    Grade* g = m_grade;
    // The reverse of monta: copies a line into the grid's buffer, in the same column order. A swap
    // in one of the two without the other would store amounts or codes in the wrong field.
    connect(g, &Grade::leituraLinha, this, [this](int linha, BufferLinha& v) {
        const LinhaDespesa& l = m_linhas.at(linha - 1);
        const QString textos[] = {l.fonte,
                                  l.descricaoFonte,
                                  l.institucional,
                                  l.descricaoInstitucional,
                                  l.funcional,
                                  l.descricaoFuncional,
                                  l.programa,
                                  l.projeto,
                                  l.descricaoProjeto,
                                  l.natureza,
                                  l.descricaoNatureza};
        for (int c = 1; c <= 11; ++c)
            v.define(c, textos[c - 1]);
        const Moeda valores[] = {l.dotInicial,  l.dotAtualizada, l.empBimestre,   l.empExercicio,
                                 l.liqBimestre, l.liqExercicio,  l.pagoExercicio, l.rpnp};
        for (int c = 12; c <= 19; ++c)
            v.define(c, CelulaMoeda(valores[c - 12]));
    });
    // A line whose source, element, subfunction or unfolding is unknown stays in
    // sight, marked, so that it can be fixed.
    connect(g, &Grade::formatoLinha, this, [this](int linha, FormatoLinha& f) {
        // The range check keeps a row that has no line in m_linhas yet, such as one being added,
        // from being looked up there.
        if (linha >= 1 && linha <= m_linhas.size() && !m_linhas.at(linha - 1).reconhecida)
            f.estilo = EstiloDesconhecida;
    });
    // The nature code can be chosen while a line is being added, not on a stored one, so the
    // button is switched at each move. botao tests the same condition again before it opens the
    // picker.
    connect(g, &Grade::mudancaLinhaColuna, this,
            [g](int, int) { g->defineBotao(Col::Natureza, g->naLinhaNova()); });
    connect(g, &Grade::antesEdicao, this, [g](int coluna, bool&) {
        if (ehCodigo(coluna)) g->defineEditavel(coluna, false);
    });
    // A running total beyond the currency's range refuses the amount typed.
    AposEdicaoNoLimite(*g, this, [this](int coluna) { aposEdicao(coluna); });
    connect(g, &Grade::botaoCelula, this, &frmAnexo1D::botao);
    // The checks run in order and stop at the first message: the fields by themselves, then
    // against the session, then repetition and totals. A message is shown and the row is held
    // back, so neither inclusao nor atualizacao should see a row that failed here.
    connect(g, &Grade::antesAtualizar, this, [this, g](const LinhaConfirmada& v, bool& cancelar) {
        const LinhaDespesa l = linhaDe(v);
        QString texto = Despesa::CriticaCampos(l);
        if (texto.isEmpty()) texto = Despesa::Valida(sessao(), l, MostraErroAtual);
        if (texto.isEmpty()) {
            // A row number of 1 or more is a line that exists; below that it is a new one, for
            // which nullptr is passed as the old key.
            const int r = v.linha();
            // The old key comes from m_linhas and not from the buffer, since the pickers may
            // already have changed the codes in the row.
            const ChaveDespesa antiga = r >= 1 && r <= m_linhas.size()
                                            ? ChaveDespesa::De(m_linhas.at(r - 1))
                                            : ChaveDespesa();
            texto = Despesa::CriticaRepetida(sessao(), l, r >= 1 ? &antiga : nullptr);
            // Stored, the line would leave the period a total no statement can show.
            if (texto.isEmpty() && !Despesa::CabeNosTotais(sessao(), l, r >= 1 ? &antiga : nullptr))
                texto = QStringLiteral("Valor Inválido.");
        }
        if (texto.isEmpty()) return;
        MostraMensagem(texto);
        g->setFocus();
        cancelar = true;
    });
    // The line joins m_linhas after Inclui has returned. If Inclui throws, the append is skipped
    // and the list does not gain a line that was not stored.
    connect(g, &Grade::inclusao, this, [this](const BufferLinha& v, bool& falhou) {
        GravaLinha(QStringLiteral("Erro ao tentar Incluir dados."), falhou, [&] {
            LinhaDespesa l = linhaDe(v);
            Despesa::Inclui(sessao(), l);
            // Outside period 6 the column is hidden, so the line kept in memory holds zero there.
            if (sessao().periodo.numero() != 6) l.rpnp = Moeda();
            m_linhas.append(l);
        });
    });
    connect(g, &Grade::atualizacao, this, [this](int linha, const BufferLinha& v, bool& falhou) {
        GravaLinha(QStringLiteral("Erro ao tentar Atualizar dados."), falhou, [&] {
            const LinhaDespesa l = linhaDe(v);
            // The record is looked up by the key of the line as it was before the edit, because
            // the new codes may form another key. For that reason m_linhas is replaced last; done
            // first, the old key would be lost.
            Despesa::Atualiza(sessao(), ChaveDespesa::De(m_linhas.at(linha - 1)), l);
            m_linhas[linha - 1] = l;
        });
    });
    connect(g, &Grade::antesExclusao, this, [g](PedidoExclusao& p) {
        // The question is asked here, with the nature code of the row, and the request is marked
        // as answered. An answer other than Sim cancels the deletion.
        p.respondido = true;
        p.cancelar =
            MsgBox(QStringLiteral("Deseja realmente excluir o Elemento Despesa: ") +
                       g->texto(Col::Natureza) + QStringLiteral(" ?"),
                   Botoes::SimNao, Icone::Pergunta, QStringLiteral("Excluir")) != Resposta::Sim;
    });
    connect(g, &Grade::exclusao, this, [this](int linha, bool& falhou) {
        GravaLinha(QStringLiteral("Erro na Exclusão"), falhou, [&] {
            Despesa::Exclui(sessao(), ChaveDespesa::De(m_linhas.at(linha - 1)));
            // Removing the line moves the later ones down by one: with row 3 of 5 deleted, index 2
            // goes and the former row 4 is found at index 2, as row 3. It comes after Exclui,
            // which needs the line's key.
            m_linhas.removeAt(linha - 1);
        });
    });
}

// Fills in what follows from the cell just written. It runs after a typed edit, and botao calls it
// for the nature code too. Columns without a case, such as PagoExercicio, only refresh the earlier
// sums.
void frmAnexo1D::aposEdicao(int coluna)
{
    Grade* g = m_grade;
    // Worked out again at each call, from the row's present codes, because the Natureza,
    // EmpBimestre and LiqBimestre cases below add to or show these sums. A source or project
    // picked by button is therefore taken into account when the next amount is typed.
    m_anteriores = Despesa::CalculaAcumulado(sessao(), linhaAtual(), m_anteriores, MostraErroAtual);
    PassoDaEdicao(ErroCelula, [&] {
        const auto moeda = [g](Col c) { return MoedaCelula(g->valor(n(c))); };
        switch (Col(coluna)) {
        case Col::Fonte:
            // The lookup is made for bodies of sphere "M" alone. The achou flag, and not an empty
            // text, tells that the source is missing, so a source registered with a blank
            // description raises no error.
            if (!g->texto(coluna).isEmpty() && RetornaEsfera(sessao()) == QLatin1String("M")) {
                bool achou = false;
                const QString d =
                    Despesa::DescricaoFonteMunicipal(sessao(), g->valor(coluna).toString(), &achou);
                if (!achou)
                    MsgBox(QStringLiteral("Fonte não cadastrada no período."), Botoes::Ok,
                           Icone::Critico, QStringLiteral("Erro de Validação"));
                else
                    g->defineValor(Col::DescricaoFonte, d);
            }
            break;
        case Col::Institucional: {
            const QString codigo = g->valor(coluna).toString();
            if (codigo.isEmpty()) break;
            // A code that is too short leaves the description as it was; one of sufficient length
            // that is not registered gets the message and also blanks the description, as nome is
            // written either way.
            if (codigo.size() < 5) {
                MsgBox(QStringLiteral(
                           "O código da classificação institucional deve conter 5 caracteres."),
                       Botoes::Ok, Icone::Critico, QStringLiteral("Erro de Validação"));
                break;
            }
            const QString nome =
                PesquisasBanco::RetornaNomeUnidadeOrcamentaria(sessao().banco, codigo);
            if (nome.isEmpty())
                MsgBox(QStringLiteral("Classificação institucional não cadastrada."), Botoes::Ok,
                       Icone::Critico, QStringLiteral("Erro de Validação"));
            g->defineValor(Col::DescricaoInstitucional, nome);
            break;
        }
        case Col::Funcional: {
            const QString d =
                Despesa::DescricaoSubfuncao(sessao().banco, g->valor(coluna).toString());
            // An unknown code leaves the former description in place and gives no message; the
            // project and nature cases do the same.
            if (!d.isEmpty()) g->defineValor(Col::DescricaoFuncional, d);
            break;
        }
        case Col::Projeto:
            // The project's description is looked up by programme and project together, so nothing
            // is done until both are filled.
            if (!g->texto(Col::Programa).isEmpty() && !g->texto(coluna).isEmpty()) {
                const QString d =
                    Despesa::DescricaoProjeto(sessao(), g->texto(Col::Programa), g->texto(coluna));
                if (!d.isEmpty()) g->defineValor(Col::DescricaoProjeto, d);
            }
            break;
        case Col::Natureza: {
            const QString natureza = g->valor(coluna).toString();
            const QString d = Despesa::DescricaoNatureza(sessao().banco, natureza);
            if (!d.isEmpty()) g->defineValor(Col::DescricaoNatureza, d);
            // With a nature chosen, the year-to-date cells start from the earlier sums; the cases
            // for the bimester's amounts add to them as those are typed.
            g->defineValor(Col::EmpExercicio, CelulaMoeda(m_anteriores.empenhado));
            g->defineValor(Col::LiqExercicio, CelulaMoeda(m_anteriores.liquidado));
            // After bimester 01 both appropriations are brought from there for this nature. This
            // overwrites the updated one, which can still be typed, so an amount typed there has
            // to come after the nature is chosen.
            if (sessao().periodo.numero() != 1) {
                m_bimestre01 =
                    Despesa::VerificaInicial(sessao(), natureza, m_bimestre01, MostraErroAtual);
                g->defineValor(Col::DotInicial, CelulaMoeda(m_bimestre01.inicial));
                g->defineValor(Col::DotAtualizada, CelulaMoeda(m_bimestre01.atualizada));
            }
            break;
        }
        case Col::DotInicial:
            // The updated appropriation follows the initial one: typing 1.000,00 sets both to it.
            // A different updated amount has to be typed afterwards, and typing the initial one
            // again replaces it.
            g->defineValor(Col::DotAtualizada, CelulaMoeda(moeda(Col::DotInicial)));
            break;
        case Col::EmpBimestre:
            // With 1.000,00 committed earlier and 250,00 typed, the cell becomes 1.250,00. The sum
            // starts from m_anteriores and not from the cell itself, so correcting 250,00 to
            // 300,00 gives 1.300,00 and does not add twice.
            g->defineValor(Col::EmpExercicio,
                           CelulaMoeda(moeda(Col::EmpBimestre) + m_anteriores.empenhado));
            break;
        case Col::LiqBimestre:
            g->defineValor(Col::LiqExercicio,
                           CelulaMoeda(moeda(Col::LiqBimestre) + m_anteriores.liquidado));
            break;
        default:
            break;
        }
    });
}

// Opens the picker for the column's code; the choice comes back by signal and is written into the
// row being edited. The static_casts depend on the window registered under each name being of that
// very class, so a picker replaced under the same name must keep the type.
void frmAnexo1D::botao(int coluna)
{
    Grade* g = m_grade;
    try {
        switch (Col(coluna)) {
        case Col::Fonte:
            // With no source to choose from, a message takes the place of the picker.
            if (!Seletores::HaFontesParaEscolha(sessao())) {
                MsgBox(QStringLiteral("É preciso cadastrar as fontes de recursos."), Botoes::Ok,
                       Icone::Exclamacao);
                return;
            }
            AbreJanela(QStringLiteral("frmAnexo01_Fonte"), ModoJanela::Modal,
                       [this, g](QWidget& w) {
                           connect(static_cast<JanelaConsulta*>(&w), &JanelaConsulta::escolha, this,
                                   [g](const QString& codigo, const QString& descricao) {
                                       g->defineValor(Col::Fonte, codigo);
                                       g->defineValor(Col::DescricaoFonte, descricao);
                                   });
                       });
            break;
        case Col::Institucional:
            AbreJanela(QStringLiteral("frmAnexo01_institucional"), ModoJanela::Modal,
                       [this, g](QWidget& w) {
                           connect(static_cast<JanelaConsulta*>(&w), &JanelaConsulta::escolha, this,
                                   [g](const QString& codigo, const QString& nome) {
                                       g->defineValor(Col::Institucional, codigo);
                                       g->defineValor(Col::DescricaoInstitucional, nome);
                                   });
                       });
            break;
        case Col::Funcional:
            AbreJanela(
                QStringLiteral("frmAnexo02_Codigo"), ModoJanela::Modal, [this, g](QWidget& w) {
                    // This picker's signal carries the code alone, so the description is looked up
                    // here; the source, institution and project pickers send theirs along.
                    connect(static_cast<SeletorCodigo*>(&w), &SeletorCodigo::escolhido, this,
                            [g, this](const QString& cod) {
                                g->defineValor(Col::Funcional, cod);
                                const QString d = Despesa::DescricaoSubfuncao(sessao().banco, cod);
                                if (!d.isEmpty()) g->defineValor(Col::DescricaoFuncional, d);
                            });
                });
            break;
        case Col::Projeto:
            AbreJanela(QStringLiteral("frmAnexo01_Programatica"), ModoJanela::Modal,
                       [this, g](QWidget& w) {
                           connect(static_cast<frmAnexo01_Programatica*>(&w),
                                   &frmAnexo01_Programatica::escolhaProjeto, this,
                                   [g](const QString& programa, const QString& projeto,
                                       const QString& descricao) {
                                       // Programme and project are written together, since the
                                       // description belongs to the pair.
                                       g->defineValor(Col::Programa, programa);
                                       g->defineValor(Col::Projeto, projeto);
                                       g->defineValor(Col::DescricaoProjeto, descricao);
                                   });
                       });
            break;
        case Col::Natureza: {
            if (!g->naLinhaNova()) return;
            // The handler captures this local by reference, which is sound only as long as
            // AbreJanela returns after the modal picker is done. It tells a choice from a picker
            // closed without one, in which case the row keeps its values.
            bool escolheu = false;
            AbreJanela(QStringLiteral("frmAnexo1D_Codigo"), ModoJanela::Modal,
                       [this, g, &escolheu](QWidget& w) {
                           connect(static_cast<SeletorCodigo*>(&w), &SeletorCodigo::escolhido, this,
                                   [g, &escolheu](const QString& cod) {
                                       g->defineValor(Col::Natureza, cod);
                                       escolheu = true;
                                   });
                       });
            // The nature code's own rule: description, earlier sums, bimester 01.
            if (escolheu) aposEdicao(n(Col::Natureza));
            break;
        }
        default:
            break;
        }
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao clicar no botão."));
    }
}

// Rebuilds from the stored lines, so a row still in edit does not count. If the rebuilding throws,
// the error is shown and false is returned.
bool frmAnexo1D::aoFechar()
{
    try {
        const Sessao s = sessao();
        Anexo02::Reconstroi(s.banco, s.periodo);
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar carregar formulário."));
        return false;
    }
    return true;
}
