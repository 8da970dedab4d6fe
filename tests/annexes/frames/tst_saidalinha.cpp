// The register grids of the windows refuse a row the same way however the user
// leaves it: each window's row check sees the row being left (not the row the
// user goes to), the refusal is the window's own text, nothing is written, and
// the row stays in edit and current. Every grid is driven through the same ways:
// from a refused new row up to the stored row (a click, Up, Page Up, Ctrl+Home,
// Tab past the last column), from a stored row made refused down to the new row
// (Down, Page Down, Ctrl+End, Tab past the last column, a click), "Gravar", the
// Sim of the close question, a click on another grid or tab of the window and the
// window's own move down (a button of its bar, a double click on the row).
#include "Anexo14Teste.h"
#include "annexes/annex13/ui/frmAnexo13.h"
#include "annexes/annex14/CadeiaAnexo14.h"
#include "annexes/annex14/ui/ModeloEmpenhos.h"
#include "annexes/annex14/ui/frmAnexo14.h"
#include "annexes/annex27/Anexo27.h"
#include "annexes/annex27/ui/frmAnexo27.h"
#include "annexes/annex27/ui/frmAnexo27Cadastro.h"
#include "annexes/annex27/ui/frmAnexo27Pessoal.h"
#include "annexes/annex28/ui/frmAnexo28.h"
#include "annexes/registers/ui/frmAnexo21.h"
#include "annexes/registers/ui/frmAnexo25.h"
#include "annexes/registers/ui/frmAnexo26.h"
#include "annexes/statements/ui/JanelasMetas.h"
#include "annexes/statements/ui/frmAnexo09.h"
#include "annexes/statements/ui/frmAnexo19.h"
#include "annexes/statements/ui/frmAnexo39.h"
#include "classification/ui/FrmClassProgramatica.h"
#include "classification/ui/frmCadInstitucional.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QAction>
#include <QHash>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

using namespace JanelaTeste;

namespace {

// A register grid of a window: how it opens (on the grid's page, with one stored
// row as row 1), the cell that makes a row refused, and the refusal's text.
struct Caso
{
    // The factory runs inside the test, after prepara, and not while the table of cases is built,
    // so casos() can be called for the data rows without touching the database. It stores the
    // rows, opens the window and hands its ownership to the test, whose unique_ptr deletes it on
    // every exit, a skip or a failed check included.
    std::function<std::unique_ptr<QWidget>()> abre;
    // The object name that findChild looks up. The Annex 14 cases leave it blank and give acha,
    // which is tried first.
    const char* grade;
    // The rows written so far: a dump of the table, compared before and after.
    const char* tabela;
    // Either part of a caption or "#" and a number, as ColunaDe reads it: "#8" is the eighth
    // column, counted from 1.
    const char* coluna; // the column (a word of its caption) whose cell spoils the row
    // An invalid QVariant erases the cell. A case may give a good value instead when the refusal
    // comes from the rest of the row, as with the repeated programme code.
    QVariant valor;     // what the cell is given (empty: erased)
    // The refusal of the new row (the stored row typed again, spoiled) and of the
    // stored row spoiled.
    QString recusaNova;
    // Stays empty in a case marked soNova: recusada_data makes no row for it that leaves the
    // stored row, so this text is never compared.
    QString recusaGravada;
    // A grid found otherwise than by its name (Annex 14's levels).
    std::function<Grade*(QWidget&)> acha{};
    // The window's own move off the row (a button, a double click that walks down).
    std::function<void(QWidget&, Grade&)> botao{};
    // A refusal of a new row only (the stored row, so spoiled, is a good row).
    bool soNova = false;
};

// How the row is left.
enum class Saida {
    // Clicks the stored row 1 from the new line. This and the next three ways go upwards, so they
    // need the new line as the row being left.
    Clique,
    Cima,
    PaginaCima,
    CtrlHome,
    // Starts at the last column shown of the stored row 1, as DaLinhaNova groups it with the ways
    // down.
    Tab,
    Baixo,
    PaginaBaixo,
    CtrlEnd,
    CliqueNaNova,
    Gravar,
    // Fechar and Botao are carried out by recusada itself, because one needs an answer queued
    // before the close and the other needs the case's own function. For both, sai does nothing and
    // returns false.
    Fechar,
    OutraGrade,
    Botao,
};

// The ways that leave a refused new row (the others leave a stored row).
bool DaLinhaNova(Saida s)
{
    // The list is by exclusion, so Gravar, Fechar, OutraGrade and Botao count as leaving the new
    // row along with the four ways up. A value added to Saida also counts as such unless it is
    // named here; recusada prepares the row and picks the expected text by this answer.
    return s != Saida::Baixo && s != Saida::PaginaBaixo && s != Saida::CtrlEnd &&
           s != Saida::CliqueNaNova && s != Saida::Tab;
}

// A column by a word of its caption, or by its number ("#2").
int ColunaDe(Grade& g, const char* palavra)
{
    // "#8" skips the sign and gives 8. Text that is no number gives 0, the same answer as a
    // caption that is not found.
    if (palavra[0] == '#') return QByteArray(palavra + 1).toInt();
    // The grid counts columns from 1 and the Qt view from 0, hence c - 1 in the hidden test. The
    // first visible match from the left wins, so a word found in several captions, such as "Data",
    // means the leftmost of them. Hidden columns are passed over, since a user could not type
    // there.
    for (int c = 1; c <= g.quantidadeColunas(); ++c)
        if (!g.isColumnHidden(c - 1) &&
            g.coluna(c).titulo.contains(QString::fromUtf8(palavra), Qt::CaseInsensitive))
            return c;
    // Column numbers start at 1, so 0 is free to mean that no caption matched; both tests check
    // for it before using the number.
    return 0;
}

// Gives back a factory and not a window, which is why the cases write two pairs of parentheses:
// the first fixes the page, the second opens the window. The default -1 leaves the page the window
// opens on, while 0 chooses the first page explicitly.
template <typename J> std::function<std::unique_ptr<QWidget>()> abre(int aba = -1)
{
    // The page number is captured by value because the lambda outlives this call.
    return [aba] {
        auto j = JanelaTeste::nova<J>();
        j->show();
        // A page may be asked for just in windows that have a tab widget named SSTab1, because the
        // result of the search is used without a test.
        if (aba >= 0)
            j->template findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(aba);
        // The caller holds the window as a plain QWidget. Deleting it through that type is sound
        // because QWidget's destructor is virtual.
        return std::unique_ptr<QWidget>(std::move(j));
    };
}

// The registers' list of what is missing.
QString Falta(const char* itens)
{
    // The expected text is compared character by character, so the space before the first carriage
    // return and the return at the end both count. Falta("*Nome do Suprido.") gives the heading, a
    // return, the item and a return; several items are parted by a \r inside the argument itself.
    return QStringLiteral("Por favor, Informe corretamente: ") + QChar(13) +
           QString::fromUtf8(itens) + QChar(13);
}

void Executa(const QString& sql, const QVariantList& p = {})
{
    // The values of p fill the ? marks of the statement in order. The tests call prepara before a
    // case's factory, so these statements run on the database prepared for that test row.
    Estado().BancoOrgao.executa(sql, p);
}

void Limpa(std::initializer_list<const char*> tabelas)
{
    // A table name cannot be bound as a value in SQL, so it is put into the text; the names passed
    // are literals of this file. Without a WHERE the table is emptied, which lets recusada count
    // on exactly one stored row whatever an earlier test row left.
    for (const char* t : tabelas)
        Executa(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
}

// Annex 21's one transfer (id 7), alone in its tables.
void PaiAnexo21()
{
    // The child tables are emptied with the parent's, so that an addendum or execution from an
    // earlier row does not hang on the transfer stored anew under the same id.
    Limpa({"tabAnexo21Movimento", "tabAnexo21Aditivos", "tabAnexo21Execucao"});
    // The id is given and not generated, because the addendum and the execution stored by the
    // child cases end in this same 7. The bimester has to be the 201603 that the tests pass to
    // prepara.
    Executa(QStringLiteral(
        "INSERT INTO tabAnexo21Movimento (idMovimento, BimReferencia, NumeroProcesso, "
        "CNPJRecebedor, NomeRecebedor, Objeto, FonteRecurso01, ValorFonte01, InicioVigencia, "
        "TerminoVigencia) VALUES (7, '201603', 'PR-0', '11222333000181', 'X', 'Y', '100', 10000, "
        "'2016-01-01 00:00:00', '2016-12-31 00:00:00')"));
}

// Annex 25's one advance (id 4, commitment NE-7), alone in its tables.
void PaiAnexo25()
{
    // Annex 14's commitments are emptied too, so a case that wants commitment NE-7 to exist stores
    // it after this call.
    Limpa({"tabAnexo25Movimento", "tabAnexo25PrestacaoContas", "tabAnexo14Movimento"});
    // The fixed id 4 is what the accounts rendered in "25 prestações" carry in idMovimento.
    Executa(QStringLiteral(
        "INSERT INTO tabAnexo25Movimento (idMovimento, NumeroProcesso, BimReferencia, "
        "OrgaoBeneficiado, ObjetoSolicitacao, FundamentoLegal, Nome, CPF, DataConcessao, "
        "NumeroEmpenho, ValorSuprimento) VALUES (4, 'P-0', '201603', 'U', 'O', '01', 'BETO', "
        "'52998224725', '2016-03-01 00:00:00', 'NE-7', 10000)"));
}

// Annex 14's chain of one commitment (liquidated, paid, the commitment and the
// payment annulled in part), its window open on the level of aba.
std::unique_ptr<QWidget> AbreAnexo14(const Sessao& sessao, int aba)
{
    // The six tables of the chain are emptied, so each level ends with rows of this chain alone.
    // The table of retentions is not emptied, as the insert below allows for.
    Limpa({"tabAnexo14Movimento", "tabAnexo14_Liquidacao", "tabAnexo14_Pagamento",
           "tabAnexo14Anulacoes", "tabAnexo14_AnulacaoLiquidacao", "tabAnexo14AnulacaoPagamento"});
    // The payment below uses retention 37, so that row has to exist. Because the table keeps its
    // rows from one test row to the next, OR IGNORE leaves a 37 that is already there instead of
    // failing on the repeated key.
    Executa(QStringLiteral("INSERT OR IGNORE INTO tabAnexo14_Retencoes (idRetencoes, codigo, "
                           "descricao) VALUES (37, '000', 'Pagamento Principal')"));
    // The levels are stored from the top down because each one needs the id returned for its
    // parent: commitment, liquidation, payment, annulment. The amounts shrink on the way, 1000,
    // 600 and 300, so each fits in the one above and leaves a balance.
    Anexo14::Empenho e;
    e.processoDespesa = QStringLiteral("P-1");
    e.nota = QStringLiteral("NE-1");
    e.tipoEmpenho = 1;
    e.valor = Moeda::deInteiro(1000);
    const qint64 empenho = Anexo14::Cadeia(sessao, FalhaComCaixa()).insere(e).id;
    Anexo14::Liquidacao l;
    l.idEmpenho = empenho;
    l.processoPagamento = QStringLiteral("PP-1");
    l.numeroDocumentoLiquidacao = QStringLiteral("DL-1");
    l.valor = Moeda::deInteiro(600);
    const qint64 liquidacao = Anexo14::Cadeia(sessao, FalhaComCaixa()).insere(l).id;
    Anexo14::Pagamento p;
    p.idLiquidacao = liquidacao;
    p.valor = Moeda::deInteiro(300);
    p.retencao = 37;
    p.numeroDocumento = QStringLiteral("OB-1");
    const qint64 pagamento = Anexo14::Cadeia(sessao, FalhaComCaixa()).insere(p).id;
    // The annulment made for the commitment then serves as the pattern for the payment's: the
    // parent id and the note are replaced, and the other fields keep their values.
    Anexo14::Anulacao a = AnulacaoDeTeste(sessao, empenho, e.nota);
    a.idPai = pagamento;
    a.nota = QStringLiteral("AP-1");
    Anexo14::Cadeia(sessao, FalhaComCaixa()).insere(Anexo14::Nivel::AnulacaoPagamento, a);
    // The window is created after the chain is stored, so the rows are already there when it
    // opens.
    auto j = std::make_unique<frmAnexo14>(SessaoAtual());
    j->resize(1300, 700);
    j->show();
    // Model rows count from 0, so this chooses the first commitment, the one just stored. It has
    // to be chosen before the buttons below, which open the levels under it.
    j->listaEmpenhos()->setCurrentIndex(j->modeloEmpenhos()->index(0, 2));
    // The pages are reached through the window's own buttons, level by level. The commitment's
    // annulments are one step away; the payment's annulments take three: the liquidations, row 1
    // and the payments, then row 1 and the annulments.
    if (aba == frmAnexo14::AbaAnulacoesEmpenho) {
        j->btnAnulacaoEmpenho_Click();
    } else {
        j->btnLiquidacao_Click();
        if (aba != frmAnexo14::AbaLiquidacoes) {
            // A payment belongs to one liquidation, so the row is made current before the button
            // that goes down to the payments. The payments' grid gets the same treatment below
            // before its annulments are opened.
            j->grade(frmAnexo14::AbaLiquidacoes)->defineLinhaAtual(1);
            j->btnPagamento_Click();
            if (aba == frmAnexo14::AbaAnulacoesPagamento) {
                j->grade(frmAnexo14::AbaPagamentos)->defineLinhaAtual(1);
                j->btnAnulacaoPagamento_Click();
            }
        }
    }
    // Returning the local variable moves it and converts it to the base pointer, so no explicit
    // cast is needed here.
    return j;
}

Grade* GradeAnexo14(QWidget& j, int aba)
{
    // The cast is not checked at run time, so j has to be a window made by AbreAnexo14. The Annex
    // 14 cases, which pair the two, are its callers.
    return static_cast<frmAnexo14&>(j).grade(aba);
}

// The window's own ways down: an action of its bar, a double click on the row.
std::function<void(QWidget&, Grade&)> Acao(const char* nome)
{
    // The action is looked up when the lambda runs, since no window exists while the cases are
    // being built. The lambda keeps the pointer nome and not a copy, so the name has to be a
    // literal or live as long as the case.
    return
        [nome](QWidget& j, Grade&) { j.findChild<QAction*>(QString::fromLatin1(nome))->trigger(); };
}
void CliqueDuplo(QWidget&, Grade& g)
{
    // The signal is emitted directly, without mouse events, so what the window does on a double
    // click runs while the current row is still the one the test prepared. A real double click on
    // the row would first bring an ordinary click.
    Q_EMIT g.cliqueDuplo();
}

// The programme 00012 of the open bimester.
void Programa00012()
{
    // Two cases share this row: in one the description is erased, in the other the code 00012 is
    // typed a second time.
    Executa(QStringLiteral("INSERT INTO ClassificacaoProgramaticaPrograma (codigo, descricao, "
                           "bimestre_referencia) VALUES ('00012', 'Educação', '201603')"));
}

// A child's page: the parent's stored row 1 chosen, its page shown.
template <typename J>
std::function<std::unique_ptr<QWidget>()> abreFilho(const char* pai, int aba, bool duplo = false)
{
    // The order matters: the window is shown, the parent's row 1 becomes current, and then the
    // child's page is opened, so the child grid has a parent to belong to. With duplo the double
    // click on the parent comes before the page is chosen, as "28 veículos" and "projetos" ask.
    // The pointer pai is kept as it is, so it has to be a literal.
    return [pai, aba, duplo] {
        auto j = JanelaTeste::nova<J>();
        j->show();
        auto* g = j->template findChild<Grade*>(QString::fromLatin1(pai));
        g->defineLinhaAtual(1);
        if (duplo) Q_EMIT g->cliqueDuplo();
        // Chosen after the double click too, so that the window stands on page aba wherever that
        // left it.
        j->template findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(aba);
        return std::unique_ptr<QWidget>(std::move(j));
    };
}

} // namespace

// QTest keeps the data of a row in QVariant, so both types need to be known to Qt's meta-type
// system before addColumn and QFETCH use them. The macro has to stand outside the namespace, at
// global scope, after the full definitions.
Q_DECLARE_METATYPE(Caso)
Q_DECLARE_METATYPE(Saida)

class TesteSaidaLinha : public QObject, CorpoTeste
{
    Q_OBJECT

    static QString conteudo(const char* tabela)
    {
        // The whole table becomes one text, a line for each row with the fields parted by bars, so
        // one comparison notices a row added, removed or changed in any column. The position row
        // C1, PROFESSOR, 01, 201603 gives one line with three bars. A NULL and an empty text look
        // the same in it.
        QStringList linhas;
        Consulta q =
            banco().consulta(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(tabela)));
        // The end is tested before the first read, so an empty table gives an empty text.
        for (; !q.eof(); q.proximo()) {
            QStringList campos;
            for (int c = 0; c < q.colunas(); ++c)
                campos << q.valor(c).toString();
            linhas << campos.join(QLatin1Char('|'));
        }
        // The query has no ORDER BY: the rows stand in the order the database returns them. With
        // one row stored, as recusada requires, the order has no effect.
        return linhas.join(QLatin1Char('\n'));
    }

    static QRect celula(Grade& g, int linha)
    {
        // Takes the first column that is both visible and past the frozen ones. visualRect answers
        // in the coordinates of the viewport, which is why the clicks in sai are sent to the
        // viewport and not to the grid.
        for (int c = 1; c <= g.quantidadeColunas(); ++c)
            if (!g.isColumnHidden(c - 1) && c > g.colunasCongeladas())
                return g.visualRect(indice(g, linha, c));
        // With no such column the rectangle is null, so a grid used here needs at least one
        // visible column that is not frozen.
        return {};
    }

    // Each entry is a name and a Caso filled in the order of its fields, so a bare {} before
    // CliqueDuplo stands for the acha that is not given. The name does two jobs: it labels the
    // test rows, and datas_data looks it up to find the date column, so renaming a case here
    // without renaming it there drops its date rows without any failure.
    QList<std::pair<const char*, Caso>> casos() const
    {
        return {
            {"21 transferências",
             {[] {
                  // The parent row is written before the window is opened, and the window opens on
                  // its default page, where this grid is.
                  PaiAnexo21();
                  return abre<frmAnexo21>()();
              },
              "GridAnexo21",
              "tabAnexo21Movimento",
              "Nome",
              QVariant(),
              Falta("*Nome do Recebedor."),
              Falta("*Nome do Recebedor."),
              {},
              CliqueDuplo}},
            {"25 adiantamentos",
             {[] {
                  // The advance carries commitment NE-7, so a commitment with that number is
                  // stored in the same bimester. The two texts differ: the stored row, spoiled,
                  // lacks just the name, while the copy on the new line is also told of the legal
                  // basis and the commitment number.
                  PaiAnexo25();
                  Executa(QStringLiteral("INSERT INTO tabAnexo14Movimento (bimestre_referencia, "
                                         "nota_empenho) VALUES ('201603', 'NE-7')"));
                  return abre<frmAnexo25>()();
              },
              "GridAnexo",
              "tabAnexo25Movimento",
              "Nome",
              QVariant(),
              Falta("*Fundamento Legal.\r*Nome do Suprido.\r*Número do Empenho."),
              Falta("*Nome do Suprido."),
              {},
              CliqueDuplo}},
            {"26 contas",
             {[] {
                  // The account's responsible persons are emptied together with the accounts,
                  // which leaves account 50 as the single row of the grid.
                  Limpa({"tabAnexo26ContaBancaria", "tabAnexo26ContaResponsavel"});
                  Executa(QStringLiteral("INSERT INTO tabAnexo26ContaBancaria VALUES (50, "
                                         "'201603', 1, '7', '8', 'IMP')"));
                  return abre<frmAnexo26>()();
              },
              "GridAnexo", "tabAnexo26ContaBancaria", "Descri", QVariant(),
              QStringLiteral("Preencha Todos os Campos."),
              QStringLiteral("Preencha Todos os Campos.")}},
            {"39 despesas",
             {[] {
                  // The grid is on the third page, index 2. The description is addressed by
                  // position, "#2", instead of by caption.
                  Limpa({"tabAnexo39Movimento"});
                  Executa(QStringLiteral("INSERT INTO tabAnexo39Movimento (idDespesa, "
                                         "BimReferencia, despesa, ano1) VALUES (4, '201603', "
                                         "'Antiga', 10000)"));
                  return abre<frmAnexo39>(2)();
              },
              "GridAnexo", "tabAnexo39Movimento", "#2", QVariant(),
              QStringLiteral("Informe a Descrição da Despesa Corretamente"),
              QStringLiteral("Informe a Descrição da Despesa Corretamente")}},
            {"09 previdência",
             {[] {
                  // The stored amounts agree with each other, 50000 less 20000 being 30000, so
                  // erasing the year is the one thing wrong with the stored row and its refusal
                  // has a single part.
                  Limpa({"tabAnexo09Movimento"});
                  Executa(QStringLiteral("INSERT INTO tabAnexo09Movimento VALUES ('201603', 1, "
                                         "2016, 50000, 20000, 30000, 30000)"));
                  return abre<frmAnexo09>()();
              },
              "GridAnexo", "tabAnexo09Movimento", "Exerc", QVariant(),
              // A new row without its year has no balance computed either.
              QStringLiteral(" Informe o Exercício;  Informe o Resultado Previdenciário;  Informe "
                             "o Saldo Financeiro doe Exercício; "),
              QStringLiteral(" Informe o Exercício; ")}},
            {"19 disponibilidades",
             {[] {
                  // The figures balance, 90000 less 10000 twice being 70000, and the row is looked
                  // for on the second page, in GridNVinc.
                  Limpa({"tabAnexo19Movimento"});
                  Executa(QStringLiteral("INSERT INTO tabAnexo19Movimento VALUES (1, '201603', 2, "
                                         "'LIVRE', 90000, 10000, 10000, 0, 0, 70000, 0, 0, 0)"));
                  return abre<frmAnexo19>(1)();
              },
              "GridNVinc", "tabAnexo19Movimento", "Destina", QVariant(),
              QStringLiteral("Preencha Todos os Campos."),
              QStringLiteral("Preencha Todos os Campos.")}},
            {"27 pessoal",
             {[] {
                  Limpa({"tabAnexo27Pessoal"});
                  Executa(QStringLiteral("INSERT INTO tabAnexo27Pessoal VALUES ('201603', "
                                         "'52998224725', 'ANA', '1', '2', NULL, 'F', '01')"));
                  return abre<frmAnexo27Pessoal>()();
              },
              "GridAnexo", "tabAnexo27Pessoal", "Nome", QVariant(),
              QStringLiteral("Informe o Nome."), QStringLiteral("Informe o Nome.")}},
            {"35",
             {[] {
                  Limpa({"tabAnexo35Movimento"});
                  Executa(QStringLiteral(
                      "INSERT INTO tabAnexo35Movimento (ID, BimReferencia, "
                      "TRIBUTO, MODALIDADE, SETOR, V2007, V2008, V2009) VALUES (1, '201603', "
                      "'IPTU', 'M', 'S', 10000, 10000, 10000)"));
                  return abre<frmAnexo35>()();
              },
              "GridAnexo", "tabAnexo35Movimento", "Setor", QVariant(),
              QStringLiteral("Preencha Todos os Campos."),
              QStringLiteral("Preencha Todos os Campos.")}},
            {"13 contratos",
             {[] {
                  // Addenda are emptied with the contracts because they point to them by id. The
                  // contract's own id is left for the database to give, as no column for it is
                  // listed.
                  Limpa({"tabAnexo13Contratos", "tabAnexo13Aditivos"});
                  Executa(QStringLiteral(
                      "INSERT INTO tabAnexo13Contratos (BimReferencia, NumeroProcessoDespesa, "
                      "NumeroReciboAnexo38, NumeroContrato, ValorContrato, InicioVigencia, "
                      "TerminoVigencia, DataAssinatura, DataPublicacao, Pessoa_idPessoa) VALUES "
                      "('201603', '00000000000000000001', '00000000000001', 'C-1', 0, "
                      "'2016-01-01', '2016-12-31', '2016-01-01', '2016-01-02', 1)"));
                  return abre<frmAnexo13>()();
              },
              "GridContrato",
              "tabAnexo13Contratos",
              "Número Contrato",
              QVariant(),
              QStringLiteral("* Numero Contrato não informado "),
              QStringLiteral("* Numero Contrato não informado "),
              {},
              CliqueDuplo}},
            {"13 aditivos",
             {[] {
                  Limpa({"tabAnexo13Contratos", "tabAnexo13Aditivos"});
                  Executa(QStringLiteral(
                      "INSERT INTO tabAnexo13Contratos (BimReferencia, NumeroProcessoDespesa, "
                      "NumeroReciboAnexo38, NumeroContrato, ValorContrato, InicioVigencia, "
                      "TerminoVigencia, DataAssinatura, DataPublicacao, Pessoa_idPessoa) VALUES "
                      "('201603', '00000000000000000001', '00000000000001', 'C-1', 0, "
                      "'2016-01-01', '2016-12-31', '2016-01-01', '2016-01-02', 1)"));
                  // The addendum needs the id the database gave to the contract. ultimoId() is
                  // evaluated as an argument, before this insert runs, so it still answers for the
                  // contract and not for the addendum.
                  Executa(
                      QStringLiteral(
                          "INSERT INTO tabAnexo13Aditivos (idContrato, BimReferencia, NumeroTermo, "
                          "Objetivo, FundamentoLegal, Valor, InicioVigencia, TerminoVigencia, "
                          "DataAssinatura, DataPublicacao) VALUES (?, '201603', 'T-1', 'PRAZO', "
                          "'56', "
                          "0, '2016-01-01', '2016-12-31', '2016-01-01', '2016-01-02')"),
                      {Estado().BancoOrgao.ultimoId()});
                  return abreFilho<frmAnexo13>("GridContrato", 1)();
              },
              "GridAditivo", "tabAnexo13Aditivos", "Objetivo", QVariant(),
              QStringLiteral("Informe o Objetivo."), QStringLiteral("Informe o Objetivo.")}},
            {"21 aditivos",
             {[] {
                  PaiAnexo21();
                  // The closing 7 ties the addendum to the transfer stored by PaiAnexo21, so it
                  // shows up once that transfer is the current row.
                  Executa(QStringLiteral(
                      "INSERT INTO tabAnexo21Aditivos VALUES (3, '201603', 'T-1', 'PRAZO', 1000, "
                      "'2016-02-01 00:00:00', '2016-03-01 00:00:00', NULL, NULL, 7)"));
                  return abreFilho<frmAnexo21>("GridAnexo21", 1)();
              },
              "GridAditivos", "tabAnexo21Aditivos", "Objetivo", QVariant(),
              Falta("*Objetivo do Aditivo."), Falta("*Objetivo do Aditivo.")}},
            {"21 execuções",
             {[] {
                  PaiAnexo21();
                  // Tied to the transfer by the same closing 7 as the addendum; its grid is on the
                  // page with index 2.
                  Executa(QStringLiteral(
                      "INSERT INTO tabAnexo21Execucao VALUES (3, '201603', '1', "
                      "'2016-02-05 00:00:00', 10000000, 200000, 8000000, NULL, NULL, 7)"));
                  return abreFilho<frmAnexo21>("GridAnexo21", 2)();
              },
              "GridExecucao", "tabAnexo21Execucao", "Entrega", QVariant(),
              Falta("*Data de Entrega dos Recursos."), Falta("*Data de Entrega dos Recursos.")}},
            {"25 prestações",
             {[] {
                  PaiAnexo25();
                  // Both the 4 in idMovimento and the process P-0 repeat what PaiAnexo25 stored
                  // for the advance.
                  Executa(QStringLiteral(
                      "INSERT INTO tabAnexo25PrestacaoContas (idPrestacao, idMovimento, "
                      "BimReferencia, DataEntrega, dataprazo, valor, saldoNaoAplicado, "
                      "dataRecolhimento, dataPrestacao, NumeroProcesso) VALUES (1, 4, '201603', "
                      "'2016-03-02 00:00:00', 30, 10000, 0, NULL, '2016-03-20 00:00:00', 'P-0')"));
                  return abreFilho<frmAnexo25>("GridAnexo", 1)();
              },
              "GridPrestacoes", "tabAnexo25PrestacaoContas", "Entrega", QVariant(),
              Falta("*Data de Entrega dos Recursos."), Falta("*Data de Entrega dos Recursos.")}},
            {"27 folha",
             {[] {
                  Limpa({"tabAnexo27Pessoal", "tabAnexo27Movimento"});
                  // The person is stored first with the CPF that the payroll row below uses, so
                  // that row refers to somebody in the register.
                  Executa(QStringLiteral("INSERT INTO tabAnexo27Pessoal VALUES ('201603', "
                                         "'52998224725', 'ANA', '1', '2', NULL, 'F', '01')"));
                  // Typed again on the new line, this row repeats enrolment 10, the CPF and the
                  // link 1, so the new row meets two notices: the repeated key first, then the
                  // missing admission date. recusada joins them with a bar, which is why the
                  // expected text has one. The stored row does not clash with itself and gets just
                  // the second.
                  Executa(QStringLiteral(
                      "INSERT INTO tabAnexo27Movimento (idAnexo27, BimReferencia, matricula, "
                      "cpf, vinculo, dataAdmissao, CodCargo, CodNivelFuncional, CodLotacao, "
                      "CodFormaIngresso, situacaoFuncional, vencimentoBase) VALUES (1, '201603', "
                      "'10', '52998224725', '1', '2010-03-01', 'C1', '0001', 'L1', '01', '1', "
                      "0)"));
                  return abre<frmAnexo27>()();
              },
              "GridAnexo", "tabAnexo27Movimento", "Admiss", QVariant(),
              QStringLiteral(
                  "Existe um Registro, no Bimestre Referente, com Matrícula, CPF e Vínculo Iguais. "
                  "Altere uns desses campos!|Informe a Data de Admissão."),
              QStringLiteral("Informe a Data de Admissão.")}},
            {"27 cargos",
             {[] {
                  Limpa({"tabAnexo27Cargo"});
                  Executa(QStringLiteral(
                      "INSERT INTO tabAnexo27Cargo VALUES ('C1', 'PROFESSOR', '01', '201603')"));
                  // This window takes a second argument saying which register it shows, so it is
                  // built by hand; abre opens windows through nova<J>() without arguments.
                  auto j = std::make_unique<frmAnexo27Cadastro>(SessaoAtual(), Anexo27::Cargos());
                  j->show();
                  return std::unique_ptr<QWidget>(std::move(j));
              },
              "GridAnexo", "tabAnexo27Cargo", "Descri", QVariant(),
              QStringLiteral("Informe a Descrição."), QStringLiteral("Informe a Descrição.")}},
            {"28 aquisições",
             {[] {
                  // The four tables of the annex are emptied in each of its cases, since they are
                  // pages of one window and rows left by another case would still be there.
                  Limpa({"tabAnexo28Aquisicao", "tabAnexo28Locacao", "tabAnexo28Cessao",
                         "tabAnexo28Veiculo"});
                  Executa(
                      QStringLiteral("INSERT INTO tabAnexo28Aquisicao VALUES (1, '201603', 'P-1', "
                                     "'52998224725', 'FULANO', '2016-01-10', 10000000)"));
                  return abre<frmAnexo28>(0)();
              },
              "GridAquisicao",
              "tabAnexo28Aquisicao",
              "Nome",
              QVariant(),
              Falta("*Nome do Contratado."),
              Falta("*Nome do Contratado."),
              {},
              CliqueDuplo}},
            {"28 locações",
             {[] {
                  Limpa({"tabAnexo28Aquisicao", "tabAnexo28Locacao", "tabAnexo28Cessao",
                         "tabAnexo28Veiculo"});
                  Executa(QStringLiteral(
                      "INSERT INTO tabAnexo28Locacao VALUES (1, '201603', 'P-2', "
                      "'11222333000181', 'LOCADORA', '2016-01-10', '2016-01-10', '2016-12-31', "
                      "50000)"));
                  return abre<frmAnexo28>(1)();
              },
              "GridLocacao",
              "tabAnexo28Locacao",
              "Nome",
              QVariant(),
              Falta("*Nome do Locatário."),
              Falta("*Nome do Locatário."),
              {},
              CliqueDuplo}},
            {"28 cessões",
             {[] {
                  Limpa({"tabAnexo28Aquisicao", "tabAnexo28Locacao", "tabAnexo28Cessao",
                         "tabAnexo28Veiculo"});
                  Executa(QStringLiteral(
                      "INSERT INTO tabAnexo28Cessao VALUES (1, '201603', 'P-3', "
                      "'11.222.333/0001-81', 'ESTADO', '2016-01-10', '2016-12-31')"));
                  return abre<frmAnexo28>(2)();
              },
              "GridCessao",
              "tabAnexo28Cessao",
              "Nome",
              QVariant(),
              Falta("*Nome do Cedente."),
              Falta("*Nome do Cedente."),
              {},
              CliqueDuplo}},
            {"28 veículos",
             {[] {
                  Limpa({"tabAnexo28Aquisicao", "tabAnexo28Locacao", "tabAnexo28Cessao",
                         "tabAnexo28Veiculo"});
                  // A vehicle needs its acquisition, so the parent is stored first; abreFilho then
                  // makes it current and double-clicks it before going to the page with index 3.
                  Executa(
                      QStringLiteral("INSERT INTO tabAnexo28Aquisicao VALUES (1, '201603', 'P-1', "
                                     "'52998224725', 'FULANO', '2016-01-10', 10000000)"));
                  // On the new line the expected text names five id codes besides the plate,
                  // because recusada copies just the visible, editable cells. The stored row has
                  // its codes, so erasing the plate leaves one item.
                  Executa(QStringLiteral(
                      "INSERT INTO tabAnexo28Veiculo VALUES (5, 1, '201603', 1, 'P', 1, 1, 1, "
                      "'2010', 'ABC1234', '123', 1, 50, 1)"));
                  return abreFilho<frmAnexo28>("GridAquisicao", 3, true)();
              },
              "GridVeiculo", "tabAnexo28Veiculo", "Placa", QVariant(),
              Falta(
                  " Código de Identificação (id) da Espécie do Veículo.\r Código de Identificação "
                  "(id) do Tipo do Veículo.\r Código de Identificação (id) da Marca/Modelo do "
                  "Veículo.\r*Placa do Veículo.\r*Código de Identificação (id) do Combustível do "
                  "Veículo.\r*Código de Identificação (id) da Categoria do Veículo."),
              Falta("*Placa do Veículo.")}},
            {"34 projeção",
             {[] {
                  // The column to erase is the eighth by number, on the page with index 2.
                  Limpa({"tabAnexo34Movimento", "TabAnexo34MovimentoProjecao"});
                  Executa(QStringLiteral(
                      "INSERT INTO TabAnexo34MovimentoProjecao VALUES ('201603', 1, 2017, "
                      "10000000, 5000000, 3000000, 12000000, 500000)"));
                  return abre<frmAnexo34>(2)();
              },
              "GridAnexo", "TabAnexo34MovimentoProjecao", "#8", QVariant(),
              QStringLiteral("Preencha Todos os Campos."),
              QStringLiteral("Preencha Todos os Campos.")}},
            {"unidades",
             {[] {
                  Limpa({"ClassificacaoInstitucionalUnidadeOrcamentaria",
                         "ClassificacaoInstitucionalOrgao"});
                  // Here the stored row is made through the grid itself: the window opens empty,
                  // the code and the description are typed on the new line, and atualiza() writes
                  // the row. Without that last step the row would still be in edit and the test
                  // would have no stored row 1 to start from.
                  auto j = abre<frmCadInstitucional>()();
                  auto* g = j->findChild<Grade*>(QStringLiteral("GridAnexo"));
                  digita(*g, Grade::LinhaNova, 1, QStringLiteral("020100"));
                  digita(*g, Grade::LinhaNova, 2, QStringLiteral("Secretaria"));
                  g->atualiza();
                  return j;
              },
              "GridAnexo", "ClassificacaoInstitucionalUnidadeOrcamentaria", "Descri", QVariant(),
              QStringLiteral("Preencha Todos os Campos."),
              QStringLiteral("Preencha Todos os Campos.")}},
            {"projetos",
             {[] {
                  Limpa({"ClassificacaoProgramaticaPrograma", "ClassificacaoProgramaticaProjeto"});
                  Executa(QStringLiteral("INSERT INTO ClassificacaoProgramaticaPrograma (codigo, "
                                         "descricao, bimestre_referencia) VALUES ('00012', "
                                         "'Educação', '201603')"));
                  // The project points to its programme by the generated id. ultimoId() is read
                  // before this insert runs, so it is still the programme's.
                  Executa(
                      QStringLiteral(
                          "INSERT INTO ClassificacaoProgramaticaProjeto "
                          "(ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma, "
                          "bimestre_referencia, codigo, descricao) VALUES (?, '201603', '00007', "
                          "'Merenda')"),
                      {Estado().BancoOrgao.ultimoId()});
                  return abreFilho<FrmClassProgramatica>("GridAnexo", 1, true)();
              },
              "GridProjeto", "ClassificacaoProgramaticaProjeto", "Descri", QVariant(),
              QStringLiteral("Ainda existe campos em branco"),
              QStringLiteral("Ainda existe campos em branco")}},
            {"14 anulações de empenho",
             {[this] { return AbreAnexo14(m_sessao, frmAnexo14::AbaAnulacoesEmpenho); }, "",
              "tabAnexo14Anulacoes", "Motivo", QVariant(),
              QStringLiteral("Valores em branco não podem ser inseridos na tabela."),
              QStringLiteral("Valores em branco não podem ser inseridos na tabela."),
              [](QWidget& j) { return GradeAnexo14(j, frmAnexo14::AbaAnulacoesEmpenho); }}},
            {"14 liquidações",
             {[this] { return AbreAnexo14(m_sessao, frmAnexo14::AbaLiquidacoes); }, "",
              "tabAnexo14_Liquidacao", "Processo", QVariant(),
              QStringLiteral("Existem campos em branco na aba de Liquidações"),
              QStringLiteral("Existem campos em branco na aba de Liquidações"),
              [](QWidget& j) { return GradeAnexo14(j, frmAnexo14::AbaLiquidacoes); },
              Acao("btnPagamento")}},
            {"14 pagamentos",
             {[this] { return AbreAnexo14(m_sessao, frmAnexo14::AbaPagamentos); }, "",
              "tabAnexo14_Pagamento", "Documento", QVariant(),
              QStringLiteral("Valores em branco não podem ser inseridos na tabela."),
              QStringLiteral("Valores em branco não podem ser inseridos na tabela."),
              [](QWidget& j) { return GradeAnexo14(j, frmAnexo14::AbaPagamentos); },
              Acao("btnAnulacaoPagamento")}},
            {"14 anulações de pagamento",
             {[this] { return AbreAnexo14(m_sessao, frmAnexo14::AbaAnulacoesPagamento); }, "",
              "tabAnexo14AnulacaoPagamento", "Motivo", QVariant(),
              QStringLiteral("Valores em branco não podem ser inseridos na tabela."),
              QStringLiteral("Valores em branco não podem ser inseridos na tabela."),
              [](QWidget& j) { return GradeAnexo14(j, frmAnexo14::AbaAnulacoesPagamento); }}},
            {"programas",
             {[] {
                  // Projects are emptied with the programmes they belong to, and the one programme
                  // left becomes row 1.
                  Limpa({"ClassificacaoProgramaticaPrograma", "ClassificacaoProgramaticaProjeto"});
                  Programa00012();
                  return abre<FrmClassProgramatica>()();
              },
              "GridAnexo", "ClassificacaoProgramaticaPrograma", "Descri", QVariant(),
              QStringLiteral("Preencha Todos os Campos."),
              QStringLiteral("Preencha Todos os Campos.")}},
            {"programas, código repetido",
             {[] {
                  // Nothing is erased in this case: the description becomes "Outra", a good value,
                  // and the code 00012 copied from row 1 is what gets the new line refused.
                  // Changing the description of the stored row would be a valid edit, hence soNova
                  // at the end and no second text.
                  Limpa({"ClassificacaoProgramaticaPrograma", "ClassificacaoProgramaticaProjeto"});
                  Programa00012();
                  return abre<FrmClassProgramatica>()();
              },
              "GridAnexo",
              "ClassificacaoProgramaticaPrograma",
              "Descri",
              QVariant(QStringLiteral("Outra")),
              QStringLiteral(" Este programa já existe;"),
              QString(),
              {},
              {},
              true}},
        };
    }

    // Leaves the row by the way given; false when the way is not there (no other
    // grid or tab in the window).
    static bool sai(QWidget& j, Grade& g, Saida s)
    {
        // Clicks go to the viewport, which is the widget that receives the mouse in a Qt item
        // view, while keys go to the grid. The result tells whether the way exists in this window,
        // not whether the row was left; the refusal itself is checked by recusada.
        switch (s) {
        case Saida::Clique:
            QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, celula(g, 1).center());
            return true;
        case Saida::CliqueNaNova:
            QTest::mouseClick(g.viewport(), Qt::LeftButton, {},
                              celula(g, Grade::LinhaNova).center());
            return true;
        case Saida::Cima:
            QTest::keyClick(&g, Qt::Key_Up);
            return true;
        case Saida::Baixo:
            QTest::keyClick(&g, Qt::Key_Down);
            return true;
        case Saida::PaginaCima:
            QTest::keyClick(&g, Qt::Key_PageUp);
            return true;
        case Saida::PaginaBaixo:
            QTest::keyClick(&g, Qt::Key_PageDown);
            return true;
        case Saida::CtrlHome:
            QTest::keyClick(&g, Qt::Key_Home, Qt::ControlModifier);
            return true;
        case Saida::CtrlEnd:
            QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
            return true;
        case Saida::Tab: {
            // From the last column shown.
            int ultima = 0;
            // The loop goes on to the end so that the last visible column wins: with five columns
            // and the fifth hidden, ultima is 4.
            for (int c = 1; c <= g.quantidadeColunas(); ++c)
                if (!g.isColumnHidden(c - 1)) ultima = c;
            // recusada leaves the spoiled column current, and a Tab from there could just move to
            // the next cell of the same row. From the last visible column there is no next cell,
            // so the key has to leave the row.
            g.defineColunaAtual(ultima);
            QTest::keyClick(&g, Qt::Key_Tab);
            return true;
        }
        case Saida::Gravar:
            // The page's own "Gravar" (a window of two pages has one on each).
            for (QPushButton* b : j.findChildren<QPushButton*>())
                if (b->isVisible() && b->text().startsWith(QStringLiteral("&Gravar"))) {
                    // text() keeps the ampersand of the shortcut, so the prefix is "&Gravar".
                    // Buttons on pages that are not shown fail isVisible(), so the click lands on
                    // the button of the page the grid is on.
                    QTest::mouseClick(b, Qt::LeftButton);
                    return true;
                }
            return false;
        case Saida::Fechar:
            return false; // the caller answers the question
        case Saida::Botao:
            return false; // the caller runs the case's own
        case Saida::OutraGrade:
            // Tabs are tried before other grids, and the first visible bar with at least two tabs
            // is used. Bars with a single tab are passed over because there is nowhere to go.
            for (QTabBar* t : j.findChildren<QTabBar*>()) {
                if (!t->isVisible() || t->count() < 2) continue;
                // Any page other than the current one will do: from page 0 it goes to 1, and from
                // any other, say 2, back to 0.
                const int outra = t->currentIndex() == 0 ? 1 : 0;
                QTest::mouseClick(t, Qt::LeftButton, {}, t->tabRect(outra).center());
                return true;
            }
            // For a window without such tabs, another view is clicked. Views that live inside the
            // grid are part of it and would not take the user away, so they are passed over like
            // the grid itself and the hidden ones.
            for (QAbstractItemView* v : j.findChildren<QAbstractItemView*>()) {
                if (v == &g || g.isAncestorOf(v) || !v->isVisible()) continue;
                // A point near the top left corner of the other view is enough; which of its rows
                // is hit does not matter.
                QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
                return true;
            }
            return false;
        }
        // Every value of the enumeration returns inside the switch; this return covers a value
        // outside it.
        return false;
    }

private Q_SLOTS:
    // Qt Test calls this once, before the first data row of any test.
    void initTestCase() { criaCorpo(); }

    void recusada_data()
    {
        // The column names and types have to be the ones QFETCH asks for in recusada.
        QTest::addColumn<Caso>("caso");
        QTest::addColumn<Saida>("saida");
        // The second part is the label in the name of the test row, as in "21 transferências,
        // clique".
        const std::pair<Saida, const char*> saidas[] = {
            {Saida::Clique, "clique"},
            {Saida::Cima, "seta acima"},
            {Saida::PaginaCima, "page up"},
            {Saida::CtrlHome, "ctrl+home"},
            {Saida::Tab, "tab"},
            {Saida::Baixo, "seta abaixo"},
            {Saida::PaginaBaixo, "page down"},
            {Saida::CtrlEnd, "ctrl+end"},
            {Saida::CliqueNaNova, "clique na nova"},
            {Saida::Gravar, "gravar"},
            {Saida::Fechar, "sim ao fechar"},
            {Saida::OutraGrade, "outra grade ou aba"},
            {Saida::Botao, "botão da janela"},
        };
        // Each case is crossed with each way. A case marked soNova keeps the eight ways that leave
        // the new line and loses the five that leave the stored row.
        for (const auto& [nome, caso] : casos())
            for (const auto& [saida, como] : saidas)
                if (!caso.soNova || DaLinhaNova(saida))
                    QTest::newRow(QStringLiteral("%1, %2")
                                      .arg(QString::fromUtf8(nome), QString::fromUtf8(como))
                                      .toUtf8()
                                      .constData())
                        << caso << saida;
    }

    // Every date cell of these grids refuses a text that is no date and a date
    // before 1900 with its notice, and keeps what it held: nothing else is stored.
    void datas_data()
    {
        // The four columns are read by name in datas. The date column has its own entry because
        // the column in Caso is the one spoiled by recusada, which is often not a date.
        QTest::addColumn<Caso>("caso");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("aviso");
        // Keyed by the name given in casos(). The value is a word of the caption, or a position
        // such as "#6", for one date column of that grid; cases without an entry get no date rows.
        const QHash<QString, const char*> datas = {
            {QStringLiteral("13 contratos"), "Início"},
            {QStringLiteral("13 aditivos"), "Início"},
            {QStringLiteral("21 transferências"), "Início"},
            {QStringLiteral("21 aditivos"), "Início"},
            {QStringLiteral("21 execuções"), "Entrega"},
            {QStringLiteral("25 adiantamentos"), "Data"},
            {QStringLiteral("25 prestações"), "Entrega"},
            {QStringLiteral("27 pessoal"), "Nascimento"},
            {QStringLiteral("27 folha"), "Admiss"},
            {QStringLiteral("28 aquisições"), "Data"},
            {QStringLiteral("28 locações"), "Data"},
            {QStringLiteral("28 cessões"), "#6"},
            {QStringLiteral("14 anulações de empenho"), "Data"},
        };
        for (const auto& [nome, caso] : casos()) {
            const QString n = QString::fromUtf8(nome);
            if (!datas.contains(n)) continue;
            // The last day-month pattern before the limit is not needed: 01/01/1899 is a real date
            // and is refused for its year alone.
            QTest::newRow(qPrintable(n + QStringLiteral(", antes de 1900")))
                << caso << QString::fromUtf8(datas.value(n)) << "01/01/1899"
                << "A Data não pode ser Antes de 1900.";
            // 31/02/2016 is well formed but February has no day 31, so it tests the calendar and
            // not the format.
            QTest::newRow(qPrintable(n + QStringLiteral(", dia que não existe")))
                << caso << QString::fromUtf8(datas.value(n)) << "31/02/2016"
                << "Data Inválida.";
        }
    }
    void datas()
    {
        QFETCH(Caso, caso);
        QFETCH(QString, coluna);
        QFETCH(QString, digitado);
        QFETCH(QString, aviso);
        // The bimester is the one written in the rows that the cases store. The call comes before
        // caso.abre(), which already writes to the database.
        prepara(QStringLiteral("P001"), QStringLiteral("201603"), {});
        std::unique_ptr<QWidget> j = caso.abre();
        QVERIFY(QTest::qWaitForWindowExposed(j.get()));
        Grade* g =
            caso.acha ? caso.acha(*j) : j->findChild<Grade*>(QString::fromLatin1(caso.grade));
        QVERIFY(g);
        const QByteArray palavra = coluna.toUtf8();
        const int c = ColunaDe(*g, palavra.constData());
        QVERIFY2(c > 0, palavra.constData());
        const QString antes = conteudo(caso.tabela);
        // Kept so that, after the refusal, the cell can be shown to hold its old text and neither
        // the typed date nor a blank.
        const QString celula = g->texto(1, c);
        // Boxes noted while the window was opening are dropped, so the list below holds just what
        // the typing brings up.
        m_caixas->limpa();
        QVERIFY(digita(*g, 1, c, digitado));
        // The comparison is repeated while events are processed, so a notice that appears slightly
        // later still counts. The whole list is compared: a second notice would fail as well.
        QTRY_COMPARE(textos(), QStringList{aviso});
        QCOMPARE(g->texto(1, c), celula);
        // The row is saved on purpose after the refusal. If the refused date had stayed somewhere
        // behind the cell, it would be written now and the dump would differ.
        g->atualiza();
        QCOMPARE(conteudo(caso.tabela), antes);
        // The edit is dropped and a No is queued so that the window can close without waiting on a
        // question.
        g->cancelaEdicao();
        m_caixas->responde(Resposta::Nao);
        j->close();
    }

    void recusada()
    {
        QFETCH(Caso, caso);
        QFETCH(Saida, saida);
        prepara(QStringLiteral("P001"), QStringLiteral("201603"), {});
        std::unique_ptr<QWidget> j = caso.abre();
        QVERIFY(QTest::qWaitForWindowExposed(j.get()));
        Grade* g =
            caso.acha ? caso.acha(*j) : j->findChild<Grade*>(QString::fromLatin1(caso.grade));
        QVERIFY2(g, caso.grade);
        // The line for a new row is not counted, so 1 means the stored row alone.
        QCOMPARE(g->quantidadeLinhas(), 1);
        const QString antes = conteudo(caso.tabela);
        const int coluna = ColunaDe(*g, caso.coluna);
        QVERIFY2(coluna > 0, caso.coluna);
        int linha = 1;
        if (DaLinhaNova(saida)) {
            // The stored row typed again on the new line, spoiled.
            linha = Grade::LinhaNova;
            QVERIFY(g->defineLinhaAtual(Grade::LinhaNova));
            // Visible, editable cells are copied from the stored row, which is good, and the
            // column to spoil is left out. Hidden and computed cells are not copied, which is why
            // some cases expect a longer refusal for the new row than for the stored one.
            for (int c = 1; c <= g->quantidadeColunas(); ++c)
                if (!g->isColumnHidden(c - 1) && g->editavel(c) && c != coluna)
                    g->defineValor(c, g->valor(1, c));
        } else {
            QVERIFY(g->defineLinhaAtual(1));
        }
        g->defineColunaAtual(coluna);
        g->defineValor(coluna, caso.valor);
        // Without a row in edit there would be nothing to check on leaving, and the rest of the
        // test would prove nothing.
        QVERIFY(g->emEdicao());
        // The focus starts in the grid, so that a click on a button or another view really takes
        // it away.
        g->setFocus();
        m_caixas->limpa();
        if (saida == Saida::Fechar) {
            // The question comes up inside close(), which does not return until it is answered, so
            // the Yes has to be queued first. close() returns false when the window refuses to
            // close, as it must here because the row could not be saved.
            m_caixas->responde(Resposta::Sim);
            QVERIFY(!j->close());
        } else if (saida == Saida::Botao) {
            // A skip leaves the function at once, and the unique_ptr removes the window with its
            // row still in edit.
            if (!caso.botao) QSKIP("the window has no move of its own off this row");
            caso.botao(*j, *g);
        } else if (!sai(*j, *g, saida)) {
            QSKIP("the window has no such way (no other grid or tab, no \"Gravar\")");
        }
        // Events already posted are delivered now, so a notice put off to the event loop is in the
        // list before it is read.
        QCoreApplication::processEvents();
        QStringList ditos = textos();
        // The close question, where the window asks one.
        if (saida == Saida::Fechar && !ditos.isEmpty() &&
            ditos.first().contains(QStringLiteral("Deseja gravar")))
            ditos.removeFirst();
        // The notices are joined by bars into one text, so their number and order are compared
        // together with their wording: an extra notice, or the same one shown twice, fails.
        QCOMPARE(ditos.join(QLatin1Char('|')),
                 DaLinhaNova(saida) ? caso.recusaNova : caso.recusaGravada);
        QCOMPARE(conteudo(caso.tabela), antes);
        QVERIFY(g->emEdicao());
        // linha is still the row that was left, the new line or 1, so a cursor that moved on
        // despite the refusal is caught here.
        QCOMPARE(g->linhaAtual(), linha);
        // The refused row is given up before closing, so that the close does not run into the same
        // refusal again, and a No is queued for a question that may still come.
        if (j->isVisible()) {
            g->cancelaEdicao();
            m_caixas->responde(Resposta::Nao);
            j->close();
        }
    }
};

// The .moc file included after this holds the meta-object code of the test class. It has to be
// included here because a class with Q_OBJECT is declared in this .cpp and not in a header.
VADU_TESTE_JANELAS(TesteSaidaLinha)
#include "tst_saidalinha.moc"
