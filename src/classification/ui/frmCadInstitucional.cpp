/*
 * Lets the user edit the list of budget units directly in a grid. Each grid event is a step of one
 * path: keys are filtered, the edited code is checked, the whole row is judged by
 * Institucional::Critica, and then it is written through AcoesInstitucional. m_unidades mirrors
 * the grid row by row and changes only after the database write has succeeded. Closing the window
 * goes through the grid as well, so a row still being edited is written first or keeps the window
 * open.
 */
#include "frmCadInstitucional.h"

#include "AcoesClassificacao.h"
#include "config/ui/JanelaConsulta.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "platform/ui/Janelas.h"
#include "shell/Ajuda.h"
#include "shell/Auxiliares.h"
#include "shell/Conversoes.h"
#include "shell/Rotinas.h"
#include "shell/Sessao.h"
#include "shell/ui/AjudaJanelas.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Column numbers count from 1 in the order of the adicionaColuna calls, and the handlers below
// tell the columns apart by them.
enum class Col { Codigo = 1, Descricao };
}

frmCadInstitucional::frmCadInstitucional(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmCadInstitucional"));
    // The units come from the court's API (Annexes 38 and 42): the captions say so.
    setWindowTitle(QStringLiteral("Classificação Institucional - Informações do Anexo 42"));
    auto* dados = new QGroupBox(QStringLiteral("Dados"), this);
    m_grade = new Grade(dados);
    m_grade->setObjectName(QStringLiteral("GridAnexo"));
    m_grade->adicionaColuna(
        {.titulo = QStringLiteral("Código"), .largura = 2000, .tamanhoMaximo = 11});
    m_grade->adicionaColuna(
        {.titulo = QStringLiteral("Descrição"), .largura = 8000, .tamanhoMaximo = 255});
    m_grade->permiteInclusao(true);
    (new QVBoxLayout(dados))->addWidget(m_grade);

    auto* excluir = Botao(this, QStringLiteral("cmdExcluir"), QStringLiteral("E&xcluir"));
    auto* sair = Botao(this, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    auto* gravarSair = Botao(this, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar e Sair"));
    auto* ajuda = Botao(this, QStringLiteral("cmdAjuda"), QStringLiteral("&Ajuda"));
    auto* anexo42 = Botao(this, QStringLiteral("cmdAnexo42"), QStringLiteral("Anexo &42"));
    // Shown by nothing: the Annex 38 receipts come with the start-up's refresh.
    auto* anexo38 = Botao(this, QStringLiteral("cmdAnexo38"), QStringLiteral("Anexo &38"));
    anexo38->hide();
    auto* acoes = CaixaBotoes(this, {excluir, sair, gravarSair, ajuda, anexo42, anexo38},
                              QStringLiteral("Ações"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dados, 1);
    layout->addWidget(acoes);

    Grade* g = m_grade;
    // The deletion itself is done by the exclusao handler below.
    connect(excluir, &QPushButton::clicked, g, &Grade::excluiLinha);
    // Both buttons merely close the window; closeEvent writes the pending row in either case.
    for (QPushButton* b : {sair, gravarSair})
        connect(b, &QPushButton::clicked, this, &QWidget::close);
    connect(ajuda, &QPushButton::clicked, this, [] { ExibeAjudaContexto(10001); });
    // The inner block ends Ampulheta before the list is read again. When no routine is registered
    // the list is simply reread.
    connect(anexo42, &QPushButton::clicked, this, [this] {
        {
            Ampulheta ampulheta;
            if (Rotinas().SincronizaAnexo42)
                Rotinas().SincronizaAnexo42(SessaoAtual(), SessaoAtual().pastaDados);
        }
        PreencheGrid();
    });
    connect(anexo38, &QPushButton::clicked, this, [this] {
        Ampulheta ampulheta;
        if (Rotinas().SincronizaAnexo38)
            Rotinas().SincronizaAnexo38(SessaoAtual(), SessaoAtual().pastaDados);
        m_grade->atualiza();
    });
    // The code can be typed only on the new row. Updates and deletions find a unit by its code, so
    // changing it on an existing row would point them at another record.
    connect(g, &Grade::antesEdicao, this, [g](int coluna, bool&) {
        if (coluna == int(Col::Codigo)) g->defineEditavel(coluna, g->naLinhaNova());
    });
    // Besides digits, the code column accepts backspace (8) and Enter (13). Any other key is
    // turned into 0.
    connect(g, &Grade::teclaPressionada, this, [](int coluna, EstadoTexto&, int& codigo) {
        if (coluna == int(Col::Codigo)) {
            if (codigo != 8 && codigo != 13 && (codigo < '0' || codigo > '9')) codigo = 0;
        } else {
            BloqueiaApostrofo(codigo);
        }
    });
    // The text is written back only when it holds more than digits. An existing code brings just a
    // message here; the edit is not cancelled.
    connect(g, &Grade::aposEdicao, this, [g](int coluna) {
        if (coluna != int(Col::Codigo)) return;
        try {
            const QString codigo = SomenteNumeros(g->texto(coluna));
            if (codigo != g->texto(coluna)) g->defineValor(coluna, codigo);
            if (Institucional::Existe(SessaoAtual().banco, codigo))
                MsgBox(QStringLiteral("A classificacao institucional já existe"));
        } catch (...) {
            MostraErro(QStringLiteral("Erro verificar dados da Célula."));
        }
    });
    // An empty text from Critica means the row may be written. Otherwise the message is shown, the
    // focus returns to the grid and the write is cancelled.
    connect(g, &Grade::antesAtualizar, this, [g](const LinhaConfirmada& v, bool& cancelar) {
        const QString texto =
            Institucional::Critica({v.texto(int(Col::Codigo)), v.texto(int(Col::Descricao))});
        if (texto.isEmpty()) return;
        MostraMensagem(texto);
        g->setFocus();
        cancelar = true;
    });
    connect(g, &Grade::leituraLinha, this, [this](int l, BufferLinha& v) {
        v.define(int(Col::Codigo), m_unidades.at(l - 1).codigo);
        v.define(int(Col::Descricao), m_unidades.at(l - 1).nome);
    });
    // Inclusion and update build the unit the same way for the database and for m_unidades, so
    // both hold the same trimmed code.
    const auto unidade = [](const BufferLinha& v) {
        return Institucional::Unidade{v.texto(int(Col::Codigo)).trimmed(),
                                      v.texto(int(Col::Descricao))};
    };
    // The unit joins m_unidades only after the insert succeeds; added at the end, it takes the
    // position of the new row.
    connect(g, &Grade::inclusao, this, [this, unidade](const BufferLinha& v, bool& falhou) {
        falhou = !AcoesInstitucional::Inclui(SessaoAtual(), unidade(v));
        if (!falhou) m_unidades.append(unidade(v));
    });
    connect(g, &Grade::atualizacao, this,
            [this, unidade](int l, const BufferLinha& v, bool& falhou) {
                falhou = !AcoesInstitucional::Atualiza(SessaoAtual(), unidade(v));
                if (!falhou) m_unidades[l - 1] = unidade(v);
            });
    // The grid asks "Confirma a Exclusão da Linha ?" itself.
    connect(g, &Grade::exclusao, this, [this](int l, bool& falhou) {
        falhou = !AcoesInstitucional::Exclui(SessaoAtual(), m_unidades.at(l - 1).codigo);
        if (!falhou) m_unidades.removeAt(l - 1);
    });
    // PreencheGrid comes after the connections because the rows are fetched through leituraLinha.
    FormataGridsForm(*this);
    resize(820, 480);
    PreencheGrid();
}

// An empty answer never replaces a filled list: the rows on show are kept. Units deleted one by
// one have already left m_unidades, so a list emptied that way is not held back.
void frmCadInstitucional::PreencheGrid()
{
    const QList<Institucional::Unidade> lidas = AcoesInstitucional::Lista(SessaoAtual());
    if (lidas.isEmpty() && !m_unidades.isEmpty()) return;
    m_unidades = lidas;
    m_grade->defineQuantidadeLinhas(0);
    m_grade->defineQuantidadeLinhas(int(m_unidades.size()));
}

// atualiza writes the row being edited; when it returns false the close is refused, and the user
// can correct the row or give it up.
void frmCadInstitucional::closeEvent(QCloseEvent* evento)
{
    if (m_grade->atualiza())
        evento->accept();
    else
        evento->ignore();
}
