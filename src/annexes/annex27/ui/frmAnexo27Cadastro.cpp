/*
 * Builds the single-grid editing window of whichever code register the given description names, so
 * titles, widths, lengths and the optional third column come from data. Colunas turns the
 * description into grid columns; the constructor gives them to the grid, attaches the row check
 * and the cell events, and fills the grid last. A finished cell edit goes to aposEditar, which
 * normalises the value, or blanks it when the register refuses it. The row check then catches what
 * was left blank.
 */
#include "frmAnexo27Cadastro.h"

#include "JanelasAnexo27.h"
#include "annexes/annex27/descricao/DescricaoAnexo27.h"
#include "annexes/frames/ui/GradeRegistro.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QVBoxLayout>

static const Descricao27::Nomes& N = Descricao27::Nome();

namespace {

// Grid columns count from 1, in the order Colunas lists them. TipoCargo has a column only when the
// description's tipoCargo is set, so code that touches it must test that flag first.
enum class Col { Codigo = 1, Descricao, TipoCargo };

QList<GradeRegistro::Coluna> Colunas(const Anexo27::Cadastro& c)
{
    GradeRegistro::Coluna codigo{{.titulo = QStringLiteral("Codigo"),
                                  .largura = 1500,
                                  .tamanhoMaximo = c.tamanhoCodigo,
                                  .estilo = EstiloCinza}};
    // Spaces around the code are dropped on the way to the store, so " 12 " is written as "12".
    codigo.grava = [](const QVariant& v) -> QVariant { return v.toString().trimmed(); };
    QList<GradeRegistro::Coluna> r{
        codigo,
        {{.titulo = c.tabela.colunas.at(0).titulo,
          .largura = c.larguraDescricao,
          .tamanhoMaximo = c.tamanhoDescricao}},
    };
    // colunas.at(1) is read only under this condition: a register without a post type need not
    // describe a second column.
    if (c.tipoCargo)
        r << JanelasAnexo27::ComCodigo({{.titulo = c.tabela.colunas.at(1).titulo,
                                         .largura = 3000,
                                         .tamanhoMaximo = 100,
                                         .botao = true}},
                                       2);
    return r;
}

} // namespace

// The window keeps a reference to the description, not a copy, and the handlers set here read it
// later: the description must outlive the window.
frmAnexo27Cadastro::frmAnexo27Cadastro(const Sessao& sessaoAberta,
                                       const Anexo27::Cadastro& cadastro, QWidget* pai)
    : JanelaAnexo(sessaoAberta,
                  JanelasAnexo27::Janela(cadastro.janela, cadastro.titulo, {12500, 6000}), pai),
      m_cadastro(cadastro)
{
    m_grade = new GradeRegistro(
        RegistroLivre(sessao().banco, Anexo27::Definicao(cadastro), sessao().periodo),
        Colunas(cadastro),
        {.pergunta = QStringLiteral("Confirma a Exclusão da Linha ?"),
         .titulo = QStringLiteral("Atenção"),
         .icone = Icone::Pergunta},
        this);
    m_grade->setObjectName(QStringLiteral("GridAnexo"));
    // Answers the message of the first field missing, in column order, or an empty text when none
    // is. A field holding only spaces counts as missing.
    m_grade->critica = [this](const LinhaConfirmada& linha) {
        if (linha.texto(Col::Codigo).trimmed().isEmpty())
            return QStringLiteral("Informe o Código.");
        if (linha.texto(Col::Descricao).trimmed().isEmpty())
            return QStringLiteral("Informe a Descrição.");
        if (m_cadastro.tipoCargo && linha.texto(Col::TipoCargo).trimmed().isEmpty())
            return QStringLiteral("Informe o Tipo de Cargo.");
        return QString();
    };
    m_grade->aposEditar = [this](int coluna) { aposEditar(coluna); };
    // The editable flag belongs to the column, not to the row, so it is set again as each edit of
    // the code starts: open on the new row, locked on a stored one.
    connect(m_grade, &Grade::antesEdicao, this, [this](int coluna, bool&) {
        if (coluna == int(Col::Codigo))
            m_grade->defineEditavel(Col::Codigo, m_grade->naLinhaNova());
    });
    connect(m_grade, &Grade::botaoCelula, this, [this](int coluna) {
        if (coluna != int(Col::TipoCargo) || !m_cadastro.tipoCargo) return;
        const QString escolha = JanelasAnexo27::ConsultaCodigo(
            this, N.tipoCargo, QStringLiteral("Consulta - Tipo de Cargo"));
        // An empty choice leaves the cell as it was.
        if (!escolha.isEmpty()) m_grade->defineValor(Col::TipoCargo, escolha);
    });
    JanelasAnexo27::BotoesRegistro(*this, *botoes(), *m_grade, [this] { Importar(); });
    corpo()->addWidget(m_grade);
    observa(m_grade, false);
    FormataGridsForm(*this);
    PreencheGrid();
}

void frmAnexo27Cadastro::carregaDados()
{
    m_grade->Preenche();
}

void frmAnexo27Cadastro::aposEditar(int coluna)
{
    const Banco banco = sessao().banco;
    const Bimestre periodo = sessao().periodo;
    try {
        if (coluna == int(Col::Codigo) && m_grade->naLinhaNova()) {
            // The code takes its stored form before the lookup below, so that both the duplicate
            // test and the row use that form. In the other order, a code typed in another form
            // could miss its stored twin.
            if (m_cadastro.zeros > 0)
                m_grade->defineValor(
                    Col::Codigo, Anexo27::CodigoGravado(m_cadastro, m_grade->texto(Col::Codigo)));
            if (Anexo27::CodigoExiste(banco, m_cadastro, periodo, m_grade->texto(Col::Codigo))) {
                MostraMensagem(QStringLiteral("Código Existente."));
                // With the cell blanked, the row check answers "Informe o Código." until another
                // code is typed.
                m_grade->defineValor(Col::Codigo, QVariant());
                m_grade->setFocus();
            }
        } else if (coluna == int(Col::TipoCargo) && m_cadastro.tipoCargo) {
            const QString t = m_grade->texto(Col::TipoCargo).trimmed();
            // Clearing the post type is not refused here; the row check refuses the blank when the
            // row is committed.
            if (t.isEmpty()) return;
            // An empty answer means the typed code is unknown. Otherwise the answer replaces what
            // was typed.
            const QString tipo = Anexo27::TipoCargo(banco, t);
            if (tipo.isEmpty()) {
                MostraMensagem(QStringLiteral("Código do Tipo de Cargo Inexistente!"));
                m_grade->defineValor(Col::TipoCargo, QVariant());
                m_grade->setFocus();
            } else {
                m_grade->defineValor(Col::TipoCargo, tipo);
            }
        }
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar validar celulas."));
    }
}

void frmAnexo27Cadastro::Importar()
{
    JanelasAnexo27::CopiaDoPeriodoAnterior(sessao(), *m_grade, m_cadastro.tabela.nome);
}
