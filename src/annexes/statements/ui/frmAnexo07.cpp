/*
 * Builds five tabs from a table, one grid of free rows per power, and keeps their balances,
 * checks, saves and import. An amount edit recomputes the row's balances through a grid hook, and
 * a second hook can refuse a row when it is committed. The window's own check looks at the row of
 * the current tab and then writes the pending rows of the grids in tab order. An import replaces
 * the period's rows in the database, so the grids drop their edits and are filled again.
 */
#include "frmAnexo07.h"

#include "annexes/frames/ui/GradeRegistro.h"
#include "annexes/statements/Anexo07.h"
#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "platform/Ponteiro.h"
#include "platform/ui/Formulario.h"
#include "shell/Ajuda.h"
#include "shell/DadosOrgao.h"
#include "shell/Programa.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using Anexo07::Col;

namespace {

struct Aba
{
    const char* titulo;
    const char* grade;
    const char* aviso; // the save's warning prefix
    bool legendasB;    // the judiciary and public-ministry captions
};

// The order is relied on: entry i becomes tab i and power i + 1, FormataTabs() hides entries 2 and
// 3, and confereLinhas() takes the warning prefix by tab index. Moving an entry would put one
// power's caption over another power's rows.
const Aba Abas[Anexo07::Poderes] = {
    {"Executivo", "GridAnexo7", "Aba Executivo: ", false},
    {"Legislativo", "GridAnexo7Legislativo", "Aba Legislativo: ", false},
    {"Judiciário", "GridAnexo7Judiciario", "Aba Judiciário: ", true},
    {"Min. Público", "GridAnexo7MinPublico", "Aba Ministério Público: ", true},
    {"R.P.Intra-Orçamentárias", "GridAnexo7RPIntraOrcamentaria",
     "Aba R.P. Intra-Orçamentárias: ", false},
};

// The columns must stay in the order of Anexo07::Col, because the hooks and the balance code
// address cells by that enumeration. A column put in the middle here alone would shift the amounts
// that are read and written.
QList<GradeRegistro::Coluna> Colunas(bool legendasB)
{
    using P = GradeRegistro::Papel;
    // The headings name the end of the year before the statement's: with AnoExercicio at 2010 they
    // would read 31 December 2009.
    const QString ano = QString::number(AnoExercicio - 1);
    const auto valor = [](const QString& titulo, int largura, bool calculada = false) {
        return GradeRegistro::Coluna{{.titulo = titulo,
                                      .largura = largura,
                                      .tamanhoMaximo = 15,
                                      .tipo = TipoValor::Valor,
                                      .alinhamento = Alinhamento::Direita,
                                      .valorPadrao = QVariant::fromValue(Moeda())},
                                     P::Campo,
                                     calculada};
    };
    const auto t = [legendasB](const char* a, const char* b) {
        return QString::fromUtf8(legendasB ? b : a);
    };
    QList<ItemLista> poderes;
    const char* nomes[] = {"1-Executivo", "2-Legislativo", "3-Judiciario", "4-Ministério Público",
                           "5-RP Intra-Orçamentárias"};
    for (int i = 0; i < Anexo07::Poderes; ++i)
        poderes << ItemLista{QString::number(i + 1), QString::fromUtf8(nomes[i])};
    return {
        {{.titulo = QStringLiteral("Poder"), .largura = 0, .editavel = false, .lista = poderes},
         P::Nada},
        {{.titulo = QStringLiteral("seq"),
          .largura = 0,
          .tamanhoMaximo = 15,
          .tipo = TipoValor::Inteiro,
          .visivel = false,
          .editavel = false},
         P::Numero},
        {{.titulo = QStringLiteral("Orgão."), .largura = 4000, .tamanhoMaximo = 50}, P::Campo},
        valor(t("R.P.Proces. Insc. em Exerc.Anteriores",
                "R.P.Proc. e Não Proc. Insc. em Exerc.Anteriores"),
              2000),
        valor(legendasB ? QStringLiteral("R.P.Proc. e Não Proc. Insc. em 31/12/") + ano
                        : QStringLiteral("R.P.Proces. Inscritos em 31 de Dezembro de ") + ano,
              2000),
        valor(t("R.P.Proces. Cancelados", "R.P.Proc. e Não Proc. Cancelados"), 2000),
        valor(t("R.P.Proces. Pagos", "R.P.Proc. e Não Proc. Pagos"), 2000),
        valor(t("Saldo (a)", "R.P.Proc. e Não Proc. Saldo (a)"), 2000, true),
        valor(t("R.P.não Proces. Inscritos em Exercicios Anteriores",
                "R.P.Não Proc. Inscr. em Exerc.Anter."),
              3000),
        valor(legendasB ? QStringLiteral("R.P.Não Proces. Inscritos em 31/12/") + ano
                        : QStringLiteral("R.P.não Proces. Inscritos em 31 de Dezembro de ") + ano,
              3000),
        valor(t("R.P.não Proces. Liquidados", "R.P.Não Proces. Liquidados"), 2000),
        valor(t("R.P.não Proces. Cancelados", "R.P.Não Proces. Cancelados"), 2000),
        valor(t("R.P.não Proces. Pagos", "R.P.Não Proces. Pagos"), 2000),
        valor(t("Saldo (b)", "R.P.Não Proces. Saldo (b)"), 2000, true),
        valor(QStringLiteral("Saldo Total(a+b)"), 2000, true),
    };
}

// Gives the rules in Anexo07 a way to read the grid without knowing it. The reader keeps a
// reference, so it must not outlive the grid, and it sees the cells as they are at the moment of
// the call. A cell that holds no amount reads as Moeda().
Anexo07::LeValorColuna Leitor(const GradeRegistro& g)
{
    return [&g](Col c) { return g.valor(c).value<Moeda>(); };
}

} // namespace

frmAnexo07::frmAnexo07(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaAnexo(sessaoAberta,
                  {.nome = QStringLiteral("frmAnexo07"),
                   .titulo = QStringLiteral("Anexo 07 - Demonstrativo dos Restos a Pagar"),
                   .legenda = QStringLiteral(
                       "LRF, art. 53, inciso V c/c Resolução ZEL/QZ n° 012/2007, art. 4°, "
                       "inciso V"),
                   .ajuda = 10007,
                   .sucesso = {},
                   .tamanho = {11655, 8100}},
                  pai)
{
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("SSTab1"));
    for (int i = 0; i < Anexo07::Poderes; ++i) {
        const int poder = i + 1;
        auto* g = new GradeRegistro(
            RegistroLivre(sessao().banco, Anexo07::Definicao(poder), sessao().periodo),
            Colunas(Abas[i].legendasB),
            {.pergunta = QStringLiteral("Confirma a exclusão do Resto a Pagar ?")}, m_abas);
        g->setObjectName(QString::fromLatin1(Abas[i].grade));
        g->aposEditar = [this, poder](int coluna) {
            // Columns up to Orgao hold no amounts, so editing them leaves the balances alone.
            if (coluna > int(Col::Orgao)) CalculaSaldosRestos(poder);
        };
        // Stored, the row would leave the powers' sums a total no statement can show.
        g->critica = [this](const LinhaConfirmada& l) {
            // Reads the row being committed, not the grid's current cells, so the check judges the
            // values about to be stored.
            const auto le = [&l](Col c) { return l.valor(int(c)).value<Moeda>(); };
            return Anexo07::CabeNosTotais(sessao().banco, sessao().periodo,
                                          l.valor(int(Col::Seq)).toLongLong(), le)
                       ? QString()
                       : QStringLiteral("Valor Inválido.");
        };
        m_abas->addTab(g, QString::fromUtf8(Abas[i].titulo));
        observa(g, false);
        // Appended in table order, which is what lets grade(poder) find its grid at poder - 1:
        // power 3 is m_grades[2].
        m_grades << g;
    }

    QPushButton* importar = Botao(this, QStringLiteral("cmdImportar"),
                                  QStringLiteral("&Importar do Bimestre Anterior"));
    QPushButton* excluir = Botao(this, QStringLiteral("cmdExcluir"), QStringLiteral("E&xcluir"));
    botoes()->addWidget(importar);
    botoes()->addWidget(excluir);
    corpo()->addWidget(m_abas);

    connect(importar, &QPushButton::clicked, this, &frmAnexo07::Importar);
    connect(excluir, &QPushButton::clicked, this, &frmAnexo07::Excluir);

    FormataGridsForm(*this);
    PreencheGrid();
    FormataTabs();
}

void frmAnexo07::carregaDados()
{
    // Stops at the first grid that fails to fill, so the later ones are not tried.
    for (GradeRegistro* g : m_grades)
        if (!g->Preenche()) break;
}

void frmAnexo07::FormataTabs()
{
    // Hiding a tab keeps its index, so the fifth tab stays at 4 and still matches power 5. The two
    // grids behind hidden tabs exist all the same and still take part in loading, saving and
    // importing.
    const bool mostra = Anexo07::MostraJudiciario(RetornaEsfera(sessao()));
    m_abas->setTabVisible(2, mostra);
    m_abas->setTabVisible(3, mostra);
}

void frmAnexo07::CalculaSaldosRestos(int poder, bool avisa)
{
    GradeRegistro* g = grade(poder);
    // A power outside 1 to 5 yields a null grid, and nothing is computed.
    if (!g) return;
    const auto le = Leitor(*g);
    if (avisa && Anexo07::PagosAcimaLiquidados(le)) MsgBox(Anexo07::AvisoPagos + QChar(u'\n'));
    const Anexo07::Saldos s = Anexo07::CalculaSaldos(le);
    // Unchanged balances are not written, so that a row is not put in edit for nothing.
    const auto escreve = [g](Col c, Moeda v) {
        // The null test matters for zero: an empty cell also reads as Moeda(), so a balance of 0
        // over an empty cell would look unchanged and the cell would stay blank. With the test, 0
        // is written there once and then left alone.
        if (g->valor(c).value<Moeda>() != v || g->valor(c).isNull())
            g->defineValor(c, QVariant::fromValue(v));
    };
    escreve(Col::RPPAPagar, s.a);
    escreve(Col::RPNPAPagar, s.b);
    escreve(Col::SaldoTotalRestosPagar, s.total);
}

bool frmAnexo07::confereLinhas()
{
    const int aba = m_abas->currentIndex();
    GradeRegistro* g = m_grades.value(aba);
    if (g && g->linhaParaGravar()) {
        if (g->texto(Col::Orgao).trimmed().isEmpty()) {
            MsgBox(QStringLiteral("Informe algum Orgão"));
            return false;
        }
        // Payments above the settled amount bring a warning and the save goes on; in this block a
        // missing Orgao is what stops it.
        if (Anexo07::PagosAcimaLiquidados(Leitor(*g)))
            MsgBox(QString::fromUtf8(Abas[aba].aviso) + Anexo07::AvisoPagos + QChar(u'\n'));
        // The executive grid's balances follow every amount edit; the others are
        // recomputed here with their warning, the executive one quietly.
        CalculaSaldosRestos(aba + 1, aba != 0);
    }
    return gravaPendentes();
}

// Writes the grids in tab order and stops at the first one that refuses. Rows already written by
// earlier grids are not taken back, and those of later grids stay pending, so a new attempt goes
// through the list again.
bool frmAnexo07::gravaPendentes()
{
    for (int i = 0; i < m_grades.size(); ++i) {
        if (!m_grades[i]->atualiza()) {
            // The row stays in edit, as typed: show where it is.
            m_abas->setCurrentIndex(i);
            m_grades[i]->setFocus();
            return false;
        }
    }
    return true;
}

void frmAnexo07::Excluir()
{
    // Only the selected row of the tab on show: the other tabs' rows are not the user's choice.
    if (GradeRegistro* g = m_grades.value(m_abas->currentIndex())) g->excluiLinha();
}

void frmAnexo07::Importar()
{
    const Sessao s = sessao();
    const Banco banco = s.banco;
    const Bimestre bim = s.periodo;
    QString origem;
    try {
        origem = Anexo07::PeriodoAnterior(banco, bim);
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar Importar Dados."));
        return;
    }
    if (origem.isEmpty()) {
        MostraMensagem(QStringLiteral(
            "Não há Registro de Demostrativos de Resto à Pagar no Bimestre Anterior."));
        return;
    }
    bool temLinhas = false;
    // A row still being typed counts too, since the import would discard it even where no row is
    // stored yet. With no rows and no edit in the five grids, the question below is skipped.
    for (GradeRegistro* g : m_grades)
        temLinhas = temLinhas || g->quantidadeLinhas() > 0 || g->emEdicao();
    if (temLinhas &&
        MsgBox(QStringLiteral(
                   "Todas os atuais Demostrativos de Resto à Pagar serão substituidas pelas do "
                   "Bimestre Anterior.") +
                   QChar(u'\r') + QStringLiteral("Deseja Continuar ?"),
               Botoes::SimNao, Icone::Pergunta, QStringLiteral("Atenção")) != Resposta::Sim)
        return;
    try {
        // Lives inside the try block, so it is destroyed before either the error or the success
        // message opens.
        Ampulheta ampulheta;
        Anexo07::ImportaPeriodo(banco, bim, Bimestre::DaChave(origem));
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar Importar Dados."));
        return;
    }
    for (GradeRegistro* g : m_grades) {
        // The pending edit is dropped before the refill because it belongs to the rows that were
        // just replaced; kept, it could be written over the imported ones.
        g->cancelaEdicao();
        g->Preenche();
    }
    MostraMensagem(QStringLiteral("Importação realizada com Sucesso."));
}
