/*
 * Builds a form for funding sources and, under it, a read-only grid of those already recorded. The
 * constructor fills three lists from the database, connects the buttons and loads the grid; after
 * that, saving, deleting and importing go through AcoesFontes with the session of that moment, and
 * the grid is reloaded when they succeed. The grid and Excluir both work from m_linhas, so the
 * list and the grid's row count have to change together. The manual check box and Fontes::Estadual
 * decide in layoutModo which controls can be seen.
 */
#include "frmCadFontes.h"

#include "AcoesClassificacao.h"
#include "config/ui/JanelaConsulta.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "shell/Ajuda.h"
#include "shell/Sessao.h"
#include "shell/ui/AjudaJanelas.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
// Grid columns count from 1 in the order of the adicionaColuna calls; a column put in between
// needs its entry here too, or leituraLinha fills the wrong one.
enum class Col { Fonte = 1, Descricao };
}

frmCadFontes::frmCadFontes(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmCadFontes"));
    setWindowTitle(QStringLiteral("Cadastro de fontes de recursos"));

    m_chkManual = new QCheckBox(QStringLiteral("Cadastrar fontes manualmente"), this);
    m_chkManual->setObjectName(QStringLiteral("ChkFontEst"));

    // The three lists and their captions share this parent so that layoutModo can hide or show
    // them with one call.
    m_listas = new QWidget(this);
    auto* gl = new QGridLayout(m_listas);
    gl->setContentsMargins(0, 0, 0, 0);
    const char* nomes[] = {"Combo1", "Combo2", "Combo3"};
    const char* rotulos[] = {"IDENTIFICADOR DE USO", "GRUPO DE DESTINAÇÃO DE RECURSOS",
                             "ESPECIFICAÇÃO DAS FONTES DE RECURSOS"};
    const Sessao sessao = SessaoAtual();
    // A list that cannot be read shows its own message and stays empty; the other lists and the
    // window are still built.
    const auto componentes = [&sessao](QList<Fontes::Componente> (*lista)(const Banco&),
                                       const QString& erro) {
        try {
            return lista(sessao.banco);
        } catch (...) {
            MostraErro(erro);
            return QList<Fontes::Componente>();
        }
    };
    const QList<Fontes::Componente> itens[] = {
        componentes(Fontes::IdentificadoresUso,
                    QStringLiteral("Erro na montagem do combo Identificador de Uso")),
        componentes(Fontes::GruposDestinacao,
                    QStringLiteral("Erro na montagem do combo Grupo Destinação de Recursos")),
        componentes(
            Fontes::Especificacoes,
            QStringLiteral("Erro na montagem do combo Especificação das Fontes de Recursos"))};
    // The names, the captions and the entries are matched by position, and Gravar passes the lists
    // on in this same order: use, group, specification.
    for (int i = 0; i < 3; ++i) {
        m_combo[i] = new QComboBox(m_listas);
        m_combo[i]->setObjectName(QString::fromLatin1(nomes[i]));
        for (const auto& c : itens[i])
            m_combo[i]->addItem(c.texto, c.codigo);
        // Qt selects the first entry as soon as one is added; without this, an untouched list
        // would count as a choice.
        m_combo[i]->setCurrentIndex(-1);
        gl->addWidget(new QLabel(QString::fromUtf8(rotulos[i]), m_listas), i, 0);
        gl->addWidget(m_combo[i], i, 1);
    }

    m_frameDetalhe = new QGroupBox(QStringLiteral("Detalhamento"), this);
    m_frameDetalhe->setObjectName(QStringLiteral("Frame3"));
    m_codigo = new QLineEdit(m_frameDetalhe);
    m_codigo->setObjectName(QStringLiteral("lblDetCodigo"));
    // The pattern also accepts an empty box, so the user can clear the code and leave it.
    m_codigo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), m_codigo));
    m_codigo->setMaxLength(5);
    m_descricao = new QLineEdit(m_frameDetalhe);
    m_descricao->setObjectName(QStringLiteral("lblDetDescricao"));
    m_descricao->setMaxLength(100);
    auto* dl = new QGridLayout(m_frameDetalhe);
    dl->addWidget(new QLabel(QStringLiteral("CÓDIGO"), m_frameDetalhe), 0, 0);
    dl->addWidget(m_codigo, 1, 0);
    dl->addWidget(new QLabel(QStringLiteral("DESCRIÇÃO"), m_frameDetalhe), 0, 1);
    dl->addWidget(m_descricao, 1, 1);
    dl->setColumnStretch(1, 1);

    auto* frameDados = new QGroupBox(QStringLiteral("Dados"), this);
    frameDados->setObjectName(QStringLiteral("Frame2"));
    m_grade = new Grade(frameDados);
    m_grade->setObjectName(QStringLiteral("GridAnexo"));
    m_grade->permiteInclusao(false);
    m_grade->permiteExclusao(false);
    m_grade->adicionaColuna(
        {.titulo = QStringLiteral("Fonte"), .largura = 1200, .editavel = false});
    m_grade->adicionaColuna(
        {.titulo = QStringLiteral("Descrição"), .largura = 10000, .editavel = false});
    (new QVBoxLayout(frameDados))->addWidget(m_grade);
    // Grid rows count from 1 and m_linhas from 0: row 1 reads m_linhas.at(0).
    connect(m_grade, &Grade::leituraLinha, this, [this](int l, BufferLinha& v) {
        const Fontes::Linha& f = m_linhas.at(l - 1);
        v.define(int(Col::Fonte), f.codigo);
        v.define(int(Col::Descricao), f.descricao);
    });

    auto* frameAcoes = new QGroupBox(QStringLiteral("Ações"), this);
    frameAcoes->setObjectName(QStringLiteral("Frame1"));
    auto* al = new QHBoxLayout(frameAcoes);
    auto* nota = new QLabel(
        QStringLiteral("OBS: O Campo fontes de recursos é o que deve constar no arquivo de "
                       "importação para o anexo 1 Receita  e  Anexo 1 Despesa."),
        frameAcoes);
    nota->setObjectName(QStringLiteral("Label1"));
    nota->setWordWrap(true);
    al->addWidget(nota, 1);
    m_gravar = Botao(frameAcoes, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    m_excluir = Botao(frameAcoes, QStringLiteral("cmdExcluir"), QStringLiteral("E&xcluir"));
    m_importar = Botao(frameAcoes, QStringLiteral("Command1"),
                       QStringLiteral("Importar do Bimestre Anterior"));
    auto* ajuda = Botao(frameAcoes, QStringLiteral("cmdAjuda"), QStringLiteral("&Ajuda"));
    auto* fechar = Botao(frameAcoes, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"));
    for (QPushButton* b : {m_gravar, m_excluir, m_importar, ajuda, fechar})
        al->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_chkManual);
    layout->addWidget(m_listas);
    layout->addWidget(m_frameDetalhe);
    layout->addWidget(frameDados, 1);
    layout->addWidget(frameAcoes);

    connect(m_chkManual, &QCheckBox::toggled, this, &frmCadFontes::modoManual);
    connect(m_gravar, &QPushButton::clicked, this, &frmCadFontes::Gravar);
    connect(m_excluir, &QPushButton::clicked, this, &frmCadFontes::Excluir);
    connect(m_importar, &QPushButton::clicked, this, &frmCadFontes::Importar);
    connect(ajuda, &QPushButton::clicked, this, [] { ExibeAjudaContexto(10001); });
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    // In manual mode a typed code is completed on leaving the box, so the user sees it before
    // saving. An empty box stays empty.
    connect(m_codigo, &QLineEdit::editingFinished, this, [this] {
        if (m_chkManual->isChecked() && !m_codigo->text().isEmpty())
            m_codigo->setText(Fontes::CompletaCodigoManual(SessaoAtual(), m_codigo->text()));
    });

    // The first bimester has no earlier one in the year to import from. This is decided once, when
    // the window is built.
    m_importar->setEnabled(sessao.periodo.numero() != 1);
    FormataGridsForm(*this);
    resize(900, 560);
    // Last steps, because PreencheGrid needs the leituraLinha connection and layoutModo needs the
    // widgets it hides. The zeros are the same blank detail that LimpaCampos leaves outside manual
    // mode.
    m_codigo->setText(QStringLiteral("00000"));
    PreencheGrid();
    layoutModo();
}

// Manual mode shows the detail boxes with Gravar and Excluir but not the lists. Without it, a
// municipal body sees everything, while a state body (Estadual true) is left with the check box,
// the grid and the import.
void frmCadFontes::layoutModo()
{
    const bool manual = m_chkManual->isChecked();
    const bool estadual = Fontes::Estadual(SessaoAtual());
    m_listas->setVisible(!manual && !estadual);
    m_frameDetalhe->setVisible(manual || !estadual);
    m_gravar->setVisible(manual || !estadual);
    m_excluir->setVisible(manual || !estadual);
}

// The same two boxes serve both modes: a whole code of up to ten digits in manual mode, a
// five-digit detail otherwise. The code is cleared on each switch, since a text typed for one mode
// has no meaning in the other.
void frmCadFontes::modoManual()
{
    layoutModo();
    if (m_chkManual->isChecked()) {
        m_codigo->clear();
        m_descricao->clear();
        m_codigo->setMaxLength(10);
        m_frameDetalhe->setTitle(QStringLiteral("Cadastro"));
    } else {
        m_frameDetalhe->setTitle(QStringLiteral("Detalhamento"));
        m_codigo->setMaxLength(5);
        m_codigo->clear();
    }
}

// m_linhas is replaced before the row count is set, because the grid fetches its rows from it. The
// count passes through zero so that rows of the former list are dropped even when both lists have
// the same size.
void frmCadFontes::PreencheGrid()
{
    m_linhas = AcoesFontes::Lista(SessaoAtual());
    m_grade->defineQuantidadeLinhas(0);
    m_grade->defineQuantidadeLinhas(int(m_linhas.size()));
}

// The zeros fill the box to the length of the mode in force, ten or five; modoManual has already
// set the matching limit, which would otherwise cut the text.
void frmCadFontes::LimpaCampos()
{
    for (QComboBox* c : m_combo)
        c->setCurrentIndex(-1);
    m_codigo->setText(m_chkManual->isChecked() ? QStringLiteral("0000000000")
                                               : QStringLiteral("00000"));
    m_descricao->clear();
}

void frmCadFontes::Gravar()
{
    const Sessao s = SessaoAtual();
    Fontes::Resultado r;
    if (m_chkManual->isChecked()) {
        // Completed again here, since a save must not depend on the code box having lost the focus
        // first. An empty code is passed on empty, not padded.
        m_codigo->setText(m_codigo->text().isEmpty()
                              ? QString()
                              : Fontes::CompletaCodigoManual(SessaoAtual(), m_codigo->text()));
        r = AcoesFontes::GravaManual(s, m_codigo->text(), m_descricao->text());
    } else {
        // The visible texts of the lists are passed, not the codes stored with the entries; a list
        // without a choice gives an empty text.
        r = AcoesFontes::GravaComposta(s, m_combo[0]->currentText(), m_combo[1]->currentText(),
                                       m_combo[2]->currentText(), m_codigo->text(),
                                       m_descricao->text());
    }
    // On Parou everything typed stays in place for correction. Any other result clears the boxes
    // and reloads the grid.
    if (r == Fontes::Resultado::Parou) return;
    LimpaCampos();
    PreencheGrid();
    layoutModo();
}

void frmCadFontes::Excluir()
{
    // The row counts from 1, so row 3 deletes the code of m_linhas.at(2). With no valid row, as in
    // an empty grid, nothing happens.
    const int linha = m_grade->linhaAtual();
    if (linha < 1 || linha > m_linhas.size()) return;
    if (AcoesFontes::Exclui(SessaoAtual(), m_linhas.at(linha - 1).codigo)) {
        LimpaCampos();
        PreencheGrid();
        layoutModo();
    }
}

void frmCadFontes::Importar()
{
    // The action is told whether the current list is empty. The grid is reloaded only when it
    // reports success.
    if (AcoesFontes::ImportaAnterior(SessaoAtual(), m_linhas.isEmpty())) PreencheGrid();
}
