/*
 * Edits the person register through one set of fields that serves both as search form and as entry
 * form, above a read-only grid. The rows live in m_linhas, which carrega fills and the grid reads
 * on demand; a click copies a row into the fields, and Gravar sends the fields to Pessoas.
 * aplicaTipo keeps the number field and the authoriser box in step with the type, and
 * m_numeroGerado remembers a number offered for a foreign person until it is stored or dropped.
 * Deleting starts in the grid, which calls antesExclusao and then exclusao.
 */
#include "frmPessoa.h"

#include "platform/Banco.h"
#include "platform/Desktop.h"
#include "platform/Mensagens.h"
#include "platform/ui/AlteracoesPendentes.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "platform/ui/Janelas.h"
#include "provisioning/SincronizaAnexo42.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"
#include "store/ui/CaixasArmazem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Col = Pessoas::ColunaCadastro;
const QString TituloErro = QStringLiteral("Erro");

// An Erro carries its text as a QString; the what() of other exceptions is plain bytes and is read
// in the local encoding.
void avisoErro(const std::exception& e)
{
    const auto* erro = dynamic_cast<const Erro*>(&e);
    MsgBox(erro ? erro->descricao() : QString::fromLocal8Bit(e.what()), Botoes::Ok,
           Icone::Exclamacao, TituloErro);
}

} // namespace

frmPessoa::frmPessoa(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmPessoa"));
    setWindowTitle(QStringLiteral("Pessoa"));

    m_cmbTipo = new QComboBox(this);
    m_cmbTipo->setObjectName(QStringLiteral("cmbtipoDocumentoIdentificador"));
    // The position in this list is used as the type code itself: searches and records take
    // currentIndex(), and rows set it from the stored code. The entries must therefore stay in the
    // order of the codes.
    m_cmbTipo->addItems(Pessoas::EntradasTipo());
    m_txtNumero = new QLineEdit(this);
    m_txtNumero->setObjectName(QStringLiteral("txtNumeroDocumentoIdentificador"));
    m_txtNumero->setMaxLength(Pessoas::TamanhoNumero);
    m_txtNome = new QLineEdit(this);
    m_txtNome->setObjectName(QStringLiteral("txtNome"));
    m_txtNome->setMaxLength(Pessoas::TamanhoNome);
    // The caption is the register's own: the managers come from the court's Annex 42.
    m_checkOrdenador = new QCheckBox(QStringLiteral("É Ordenador e consta no Anexo 42"), this);
    m_checkOrdenador->setObjectName(QStringLiteral("CheckOrdenador"));
    m_grid = new Grade(this);
    m_grid->setObjectName(QStringLiteral("GridOrgaos"));

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Tipo Documento Identificador:"), m_cmbTipo);
    campos->addRow(QStringLiteral("Número Documento Identificador:"), m_txtNumero);
    campos->addRow(QStringLiteral("Nome:"), m_txtNome);
    campos->addRow(QString(), m_checkOrdenador);
    auto* cmdBuscar = Botao(this, QStringLiteral("cmdBuscar"), QStringLiteral("Buscar"));
    auto* cmdLimpar = Botao(this, QStringLiteral("cmdLimpar"), QStringLiteral("Limpar"));
    auto* busca = new QHBoxLayout;
    busca->addLayout(campos, 1);
    auto* botoesBusca = new QVBoxLayout;
    botoesBusca->addWidget(cmdBuscar);
    botoesBusca->addWidget(cmdLimpar);
    botoesBusca->addStretch();
    busca->addLayout(botoesBusca);

    auto* cmdReImport =
        Botao(this, QStringLiteral("cmdReImport"), QStringLiteral("Reimportar Dados"));
    auto* cmdHTML =
        Botao(this, QStringLiteral("cmdRelatorioHTML"), QStringLiteral("&HTML"),
              QStringLiteral("Gerar listagem em HTML pronto para disponibilizar na internet."));
    auto* cmdGravar = Botao(this, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    auto* cmdExcluir = Botao(this, QStringLiteral("cmdExcluir"), QStringLiteral("E&xcluir"),
                             QStringLiteral("Excluir linha selecionada."));
    auto* cmdFechar = Botao(this, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton* b : {cmdReImport, cmdHTML, cmdGravar, cmdExcluir, cmdFechar})
        botoes->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(busca);
    layout->addWidget(m_grid, 1);
    layout->addLayout(botoes);
    resize(760, 520);

    connect(cmdBuscar, &QPushButton::clicked, this, &frmPessoa::Buscar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmPessoa::Limpar);
    connect(cmdGravar, &QPushButton::clicked, this, &frmPessoa::Gravar);
    // The button only asks the grid to delete. The checks and the change to the register happen in
    // the two handlers connected below.
    connect(cmdExcluir, &QPushButton::clicked, this, [this] { m_grid->excluiLinha(); });
    connect(cmdHTML, &QPushButton::clicked, this, &frmPessoa::RelatorioHTML);
    connect(cmdReImport, &QPushButton::clicked, this, &frmPessoa::ReImport);
    connect(cmdFechar, &QPushButton::clicked, this, &QWidget::close);
    // activated fires on the user's choice and not on setCurrentIndex, so filling the fields from
    // a row does not produce a new foreign number. Code that sets the index itself has to call
    // aplicaTipo.
    connect(m_cmbTipo, &QComboBox::activated, this, &frmPessoa::tipoEscolhido);
    connect(m_grid, &Grade::clique, this, &frmPessoa::linhaClicada);
    // The grid holds no rows of its own here; each one is copied from m_linhas when asked for, so
    // the matrix and the grid's row count must change together.
    connect(m_grid, &Grade::leituraLinha, this,
            [this](int linha, BufferLinha& valores) { valores.copiaDaMatriz(m_linhas, linha); });
    connect(m_grid, &Grade::antesExclusao, this, &frmPessoa::antesExclusao);
    connect(m_grid, &Grade::exclusao, this, &frmPessoa::exclusao);
    // A person typed and not recorded is asked about when the window closes.
    m_alteracoes = new AlteracoesPendentes(*this, [this] { return Gravar(); });
    m_alteracoes->observa({m_cmbTipo, m_txtNumero, m_txtNome, m_checkOrdenador});

    // Comes last, since filling the grid relies on the handlers connected above.
    Load();
}

void frmPessoa::Load()
{
    try {
        FormataGridsForm(*this);
        FormataGrid();
        PreencheGrid();
        m_checkOrdenador->setEnabled(false);
        // No type at first: index -1 makes Buscar leave the type out of its filter, and the
        // authoriser box stays off until CPF is chosen.
        m_cmbTipo->setCurrentIndex(-1);
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar carregar formulário."));
    }
}

void frmPessoa::FormataGrid()
{
    try {
        m_grid->removeColunas();
        auto coluna = [this](const QString& titulo, int largura, TipoValor tipo = TipoValor::Texto,
                             bool marcacao = false) {
            ColunaGrade c;
            c.titulo = titulo;
            c.largura = largura;
            c.tipo = tipo;
            // A width of 0 hides the column. The type code and idPessoa are carried this way, for
            // use by the code and not for reading.
            c.visivel = largura > 0;
            // Cells cannot be edited; a person is corrected in the fields, where Gravar applies
            // its checks.
            c.editavel = false;
            c.caixaMarcacao = marcacao;
            return m_grid->adicionaColuna(c);
        };
        // The order of the columns has to match Pessoas::ColunaCadastro, by which the other
        // methods read m_linhas.
        coluna(QStringLiteral("Documento Identificador"), 2200);
        coluna(QStringLiteral("Tipo Documento Identificador"), 2600);
        coluna(QStringLiteral("Nome"), 5000);
        coluna(QStringLiteral("idTipoDocumentoIdentificador"), 0, TipoValor::Inteiro);
        coluna(QStringLiteral("idPessoa"), 0, TipoValor::Inteiro);
        coluna(QStringLiteral("É Ordenador e consta no Anexo 42"), 2800, TipoValor::Inteiro, true);
        m_grid->permiteInclusao(false);
        m_grid->permiteExclusao(true);
        // Ordenador is the last column, so its value gives the width of the matrix. The grid's
        // count is set to 0 with it, or it would ask for rows that are gone.
        m_linhas.redimensiona(int(Col::Ordenador), 0);
        m_grid->defineQuantidadeLinhas(0);
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar Formatar o Grid."));
    }
}

void frmPessoa::carrega(const Pessoas::Comando& comando)
{
    CarregaGridMatriz(comando.sql, m_linhas, *m_grid, comando.parametros);
}

void frmPessoa::PreencheGrid()
{
    // The list shown at opening and again after a recording or a reimport. Limpar and Buscar build
    // filters of their own and do not set somenteAtivas.
    Pessoas::Filtro f;
    f.somenteAtivas = true;
    f.limite = Pessoas::LimiteLista;
    carrega(Pessoas::ConsultaCadastro(f));
}

void frmPessoa::Limpar()
{
    m_txtNome->clear();
    m_txtNumero->clear();
    m_numeroGerado.clear();
    m_alteracoes->limpa();
    m_cmbTipo->setCurrentIndex(Pessoas::CPF);
    // Called by hand because setCurrentIndex does not raise activated. It turns the number field
    // back on if a foreign type had locked it, and enables the authoriser box.
    aplicaTipo(Pessoas::CPF, true);
    Pessoas::Filtro f;
    f.limite = Pessoas::LimiteLista;
    carrega(Pessoas::ConsultaCadastro(f));
}

void frmPessoa::Buscar()
{
    // With nothing filled in there is no search and the list stays as it is. The authoriser box
    // needs no test of its own: it can only be ticked under CPF, and then a type is present.
    if (m_cmbTipo->currentText().isEmpty() && m_txtNumero->text().trimmed().isEmpty() &&
        m_txtNome->text().trimmed().isEmpty())
        return;
    Pessoas::Filtro f;
    // Index -1 means no type chosen, and the filter's type is then left unset.
    if (m_cmbTipo->currentIndex() >= 0) f.tipo = m_cmbTipo->currentIndex();
    // A number just offered for a foreign type belongs to nobody yet: the search
    // goes by the other fields.
    if (m_numeroGerado.isEmpty() || m_txtNumero->text() != m_numeroGerado)
        f.numero = m_txtNumero->text();
    f.nome = m_txtNome->text();
    f.ordenador = m_checkOrdenador->isChecked();
    carrega(Pessoas::ConsultaCadastro(f));
}

void frmPessoa::tipoEscolhido(int indice)
{
    aplicaTipo(indice, true);
}

void frmPessoa::aplicaTipo(int codigo, bool gera)
{
    const bool cpf = codigo == Pessoas::CPF;
    // Unticked as well as disabled, because Gravar and Buscar read the tick without asking whether
    // the box is enabled.
    if (!cpf) m_checkOrdenador->setChecked(false);
    m_checkOrdenador->setEnabled(cpf);
    const bool estrangeira =
        codigo == Pessoas::PessoaFisicaEstrangeira || codigo == Pessoas::PessoaJuridicaEstrangeira;
    // A clicked row passes gera as false, so a stored foreign person keeps its own number; only a
    // choice by the user or a refused offer asks for a new one.
    if (estrangeira && gera) {
        m_txtNumero->clear();
        // NumeroGerado gets the next number for a prefix through the callback, which reads it from
        // the session's database. The number is only an offer until Gravar stores it.
        m_numeroGerado = Pessoas::NumeroGerado(codigo, [](const QString& prefixo) {
            return ProximoDocumentoPessoa(SessaoAtual().banco, prefixo);
        });
        m_txtNumero->setText(m_numeroGerado);
    } else if (!estrangeira && !m_numeroGerado.isEmpty() && m_txtNumero->text() == m_numeroGerado) {
        // The number was made for a foreign person, not typed: it goes with the type.
        m_txtNumero->clear();
        m_numeroGerado.clear();
    }
    // Done for either value of gera, so a foreign number shown from a stored row cannot be typed
    // over either.
    m_txtNumero->setEnabled(!estrangeira);
}

void frmPessoa::linhaClicada()
{
    const int linha = m_grid->linhaAtual();
    // Rows count from 1; a lower value means that no row is current.
    if (linha < 1) return;
    try {
        // Cleared before the fields are filled. Otherwise a row whose number equals the last offer
        // would be taken for an unsaved one, and aplicaTipo could wipe it.
        m_numeroGerado.clear();
        m_txtNumero->setText(m_linhas.texto(Col::Documento, linha));
        m_txtNome->setText(m_linhas.texto(Col::Nome, linha));
        // A null code, or one outside the range from CPF to PessoaJuridicaEstrangeira, is shown as
        // CPF, so the index set below always names an entry.
        int codigo = int(m_linhas.inteiro(Col::CodigoTipo, linha));
        if (m_linhas.nulo(Col::CodigoTipo, linha) || codigo < Pessoas::CPF ||
            codigo > Pessoas::PessoaJuridicaEstrangeira)
            codigo = Pessoas::CPF;
        m_cmbTipo->setCurrentIndex(codigo);
        aplicaTipo(codigo, false);
        // Set after aplicaTipo, which unticks the box for other types but leaves an old tick alone
        // under CPF; a tick from the row clicked before would otherwise remain.
        m_checkOrdenador->setChecked(codigo == Pessoas::CPF &&
                                     m_linhas.inteiro(Col::Ordenador, linha) != 0);
        // Last, so that values copied from a row do not count as changes typed by the user.
        m_alteracoes->limpa();
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao selecionar Pessoa."));
    }
}

bool frmPessoa::Gravar()
{
    Pessoas::DadosPessoa d;
    if (m_cmbTipo->currentIndex() >= 0) d.tipo = m_cmbTipo->currentIndex();
    d.numero = m_txtNumero->text();
    d.nome = m_txtNome->text();
    d.ordenador = m_checkOrdenador->isChecked();
    // True only while the field still holds the very number offered; the check below gets this
    // mark along with the data.
    d.gerado = !m_numeroGerado.isEmpty() && d.numero == m_numeroGerado;
    try {
        // A refusal carries the text to show and the field to go to. Nothing has been written at
        // that point, and what was typed stays in the fields.
        if (const auto recusa = Pessoas::CriticaGravacao(SessaoAtual().banco, d)) {
            MsgBox(recusa->texto, Botoes::Ok, Icone::Informacao, TituloErro);
            // A number made here and taken meanwhile: the next free one is offered.
            if (d.gerado && recusa->foco == Pessoas::Foco::Numero)
                aplicaTipo(m_cmbTipo->currentIndex(), true);
            switch (recusa->foco) {
            case Pessoas::Foco::Nome:
                m_txtNome->setFocus();
                break;
            case Pessoas::Foco::Numero:
                m_txtNumero->setFocus();
                break;
            case Pessoas::Foco::Ordenador:
                m_checkOrdenador->setFocus();
                break;
            }
            return false;
        }
        Pessoas::GravaPessoa(SessaoAtual().banco, d);
        // The number is stored now: a later search looks for it.
        m_numeroGerado.clear();
        m_alteracoes->limpa();
        MsgBox(QStringLiteral("Informações registradas com sucesso."), Botoes::Ok,
               Icone::Informacao, TituloVadu);
    } catch (const std::exception& e) {
        avisoErro(e);
        return false;
    }
    // Reads the list again from the database instead of patching the matrix, so the new or
    // corrected person appears in its place by name. An earlier search result is replaced.
    PreencheGrid();
    return true;
}

bool frmPessoa::Excluir(const QString& documento, qint64 idPessoa)
{
    try {
        // Checked again although antesExclusao did so: the method is public and can be called
        // without the grid, and the user's confirmation may lie between the two checks.
        if (const auto recusa =
                Pessoas::CriticaExclusao(SessaoAtual().banco, documento, idPessoa)) {
            MsgBox(recusa->texto, Botoes::Ok, Icone::Informacao, TituloErro);
            if (recusa->foco == Pessoas::Foco::Numero)
                m_txtNumero->setFocus();
            else
                m_txtNome->setFocus();
            return false;
        }
        Pessoas::ExcluiPessoa(SessaoAtual().banco, idPessoa);
        MsgBox(QStringLiteral("Usuário excluído com sucesso."), Botoes::Ok, Icone::Informacao,
               TituloVadu);
        return true;
    } catch (...) {
        MostraErro(QStringLiteral("Erro Deletando Pessoa"));
        return false;
    }
}

void frmPessoa::antesExclusao(PedidoExclusao& pedido)
{
    const int linha = m_grid->linhaAtual();
    if (linha < 1) {
        // Without a current row there is nothing to delete, so the request is cancelled before the
        // grid goes further.
        pedido.cancelar = true;
        return;
    }
    // Refused before the question: nothing would come of confirming.
    try {
        const QString documento = m_linhas.texto(Col::Documento, linha);
        const qint64 id = m_linhas.inteiro(Col::IdPessoa, linha);
        if (const auto recusa = Pessoas::CriticaExclusao(SessaoAtual().banco, documento, id)) {
            MsgBox(recusa->texto, Botoes::Ok, Icone::Informacao, TituloErro);
            if (recusa->foco == Pessoas::Foco::Numero)
                m_txtNumero->setFocus();
            else
                m_txtNome->setFocus();
            pedido.cancelar = true;
        }
    } catch (const std::exception& e) {
        // A check that could not be completed counts as a refusal: the deletion is cancelled.
        avisoErro(e);
        pedido.cancelar = true;
    }
}

void frmPessoa::exclusao(int linha, bool& falhou)
{
    try {
        const QString documento = m_linhas.texto(Col::Documento, linha);
        const qint64 id = m_linhas.inteiro(Col::IdPessoa, linha);
        // falhou tells the grid that the row was not removed; m_linhas is left whole, so both
        // still show the person.
        if (!Excluir(documento, id)) {
            falhou = true;
            return;
        }
        // Only after the register has accepted the removal. The rows below move up by one, as the
        // grid expects when it next asks for them.
        m_linhas.removeLinha(linha);
    } catch (const std::exception& e) {
        avisoErro(e);
        falhou = true;
    }
}

void frmPessoa::RelatorioHTML()
{
    // Declared outside the try because the file is opened after it. The Ampulheta ends with the
    // block, before any message box appears.
    QString caminho;
    try {
        Ampulheta ampulheta;
        caminho = Pessoas::GravaRelatorio(SessaoAtual().banco);
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar gerar a relação de pessoas em HTML."));
        return;
    }
    if (!Desktop::AbreArquivo(caminho))
        MsgBox(QStringLiteral("Não foi possível abrir a relação ") + caminho +
                   QStringLiteral(". Abra o arquivo pelo navegador."),
               Botoes::Ok, Icone::Exclamacao, TituloErro);
}

void frmPessoa::ReImport()
{
    if (MsgBox(QStringLiteral(" A reimportação de dados implicará na exclusão de todas as "
                              "alterações feitas até o momento.") +
                   QLatin1Char('\r') + QStringLiteral(" Deseja continuar assim mesmo ?"),
               Botoes::SimNao, Icone::Exclamacao,
               QStringLiteral("Confirmação de Exclusão de Dados")) != Resposta::Sim)
        return;
    // Stays false unless ReimportaDados reports success; an exception takes the other way out,
    // with its own message.
    bool ok = false;
    try {
        Ampulheta ampulheta;
        // One copy of the session serves the whole run, so every body is handled with the same
        // one. The callback holds a reference to it and must not be kept beyond this function.
        const Sessao s = SessaoAtual();
        ok = Pessoas::ReimportaDados(
            s, [&s](const QString& orgao) { return SincronizaAnexo42Orgao(s, orgao); });
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar reimportar os dados de pessoas."));
        // The list is read again after an error too, as the register may have changed before it
        // was raised.
        PreencheGrid();
        return;
    }
    if (!ok)
        MsgBox(QStringLiteral("Não foi possível obter os dados do Anexo 42 pela API.") +
                   QLatin1Char('\r') + QStringLiteral("Nenhuma pessoa foi excluída do cadastro."),
               Botoes::Ok, Icone::Exclamacao, TituloErro);
    PreencheGrid();
}
