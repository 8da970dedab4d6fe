/*
 * Keeps the staff grid of the open period: it checks each CPF as it is typed, guards deletions
 * against the payroll and, at closing, can stop to show the rows without a sex. The CPF has two
 * forms here: antesEdicao turns the cell into bare digits when an edit starts, and aposEditar
 * validates those digits, looks them up and puts the punctuation back. The two must change
 * together, since aposEditar passes over a text that is not digits alone. The closing check
 * refills the same grid with a filter instead of opening another window.
 */
#include "frmAnexo27Pessoal.h"

#include "JanelasAnexo27.h"
#include "annexes/annex27/Anexo27.h"
#include "annexes/annex27/descricao/DescricaoAnexo27.h"
#include "annexes/frames/ui/GradeRegistro.h"
#include "annexes/frames/ui/GradesRegistros.h"
#include "platform/Mensagens.h"
#include "platform/Teclas.h"
#include "platform/Valores.h"
#include "platform/ui/Formulario.h"
#include "shell/Conversoes.h"
#include "shell/Documentos.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QVBoxLayout>

static const Descricao27::Nomes& N = Descricao27::Nome();

namespace {

// Counts from 1 and must follow the order of the list Colunas returns; the handlers find their
// cells by these numbers.
enum class Col { CPF = 1, Nome, RG, Titulo, Nascimento, Sexo, Grau };

using JanelasAnexo27::EstiloAmarelo;

QList<GradeRegistro::Coluna> Colunas()
{
    GradeRegistro::Coluna sexo{{.titulo = QStringLiteral("Sexo"),
                                .largura = 2000,
                                .lista = {{QStringLiteral("M"), QStringLiteral("Masculino")},
                                          {QStringLiteral("F"), QStringLiteral("Feminino")}}}};
    // The grade cannot be typed: the cell is not editable, and its button opens the list to choose
    // from.
    GradeRegistro::Coluna grau{{.titulo = QStringLiteral("Grau Instrução"),
                                .largura = 2000,
                                .tamanhoMaximo = 100,
                                .editavel = false,
                                .botao = true}};
    // No sex or grade chosen is stored as the empty text, not as nothing.
    sexo.grava = [](const QVariant& v) -> QVariant { return QStringLiteral("") + v.toString(); };
    // Only the code taken from the chosen text is stored, not the whole text. Qt tells a null
    // QString from an empty one, and joining to an empty literal always gives the empty one.
    grau.grava = [](const QVariant& v) -> QVariant {
        return QStringLiteral("") + Anexo27::CodigoDaEscolha(v, 2);
    };
    return {
        JanelasAnexo27::ComCpf({{.titulo = QStringLiteral("CPF"),
                                 .largura = 1500,
                                 .tamanhoMaximo = 14,
                                 .estilo = EstiloCinza}}),
        {{.titulo = QStringLiteral("Nome"),
          .largura = 3000,
          .tamanhoMaximo = 60,
          .estilo = EstiloAmarelo}},
        {{.titulo = QStringLiteral("RG"), .largura = 2000, .tamanhoMaximo = 15}},
        {{.titulo = QStringLiteral("Tit. Eleitor"), .largura = 2000, .tamanhoMaximo = 15}},
        JanelasAnexo27::ComData(
            {{.titulo = QStringLiteral("Dt.Nascimento"), .largura = 1500, .tamanhoMaximo = 10}}),
        sexo,
        grau,
    };
}

} // namespace

frmAnexo27Pessoal::frmAnexo27Pessoal(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaAnexo(sessaoAberta,
                  JanelasAnexo27::Janela(QStringLiteral("frmAnexo27Pessoal"),
                                         QStringLiteral("Anexo 27 - FUNDEB - Pessoal"),
                                         {14500, 6500}),
                  pai)
{
    m_grade =
        JanelasAnexo27::GradeDoRegistro(sessao(), Anexo27::DefinicaoPessoal(), Colunas(), this);
    // Only the CPF and the name are passed to the check, so a row may be committed with the other
    // cells blank.
    m_grade->critica = [](const LinhaConfirmada& linha) {
        return Anexo27::CriticaPessoa(linha.texto(Col::CPF), linha.texto(Col::Nome));
    };
    // A non-empty answer is the reason the row cannot go. The row's values count from 0, so
    // value(0) is the cell that Col::CPF numbers 1.
    m_grade->antesExcluir = [this](const LinhaRegistro& l) {
        return Anexo27::PessoaNaFolha(sessao().banco, sessao().periodo,
                                      l.valores.value(0).toString())
                   ? Anexo27::AvisoPessoaNaFolha
                   : QString();
    };
    GradesRegistros::DatasEmTexto(*m_grade, {int(Col::Nascimento)});
    m_grade->aposEditar = [this](int coluna) { aposEditar(coluna); };
    // The CPF is open for typing on the new row alone. The flag belongs to the whole column, so it
    // is set again before each edit of a CPF.
    connect(m_grade, &Grade::antesEdicao, this, [this](int coluna, bool&) {
        if (coluna != int(Col::CPF)) return;
        const bool nova = m_grade->naLinhaNova();
        m_grade->defineEditavel(Col::CPF, nova);
        // The user edits the digits, not the punctuated form.
        const QString t = m_grade->texto(Col::CPF).trimmed();
        // A cell already in digits is left alone, so reopening it does not rewrite the value.
        if (nova && !t.isEmpty() && !Anexo27::SoDigitos(t))
            m_grade->defineValor(Col::CPF, FormataCPFCNPJ(t, false));
    });
    connect(m_grade, &Grade::teclaPressionada, this,
            [](int coluna, EstadoTexto& estado, int& codigo) {
                // Backspace has to get past the filters, or a typing error could not be corrected;
                // a code of 0 carries no key to filter.
                if (codigo == Tecla::Retrocesso || codigo == 0) return;
                // RG and voter's title share the plain date-key filter. The birth date uses one
                // that also receives the text state, as it can change the text around the key.
                if (coluna == int(Col::RG) || coluna == int(Col::Titulo)) FiltraTeclaData(codigo);
                if (coluna == int(Col::Nascimento)) {
                    JanelasAnexo27::FiltraTeclaDataDigitada(estado, codigo);
                }
            });
    connect(m_grade, &Grade::botaoCelula, this, [this](int coluna) {
        if (coluna != int(Col::Grau)) return;
        const QString escolha = JanelasAnexo27::ConsultaCodigo(
            this, N.grau, QStringLiteral("Consulta - Grau de Instrução"));
        // An empty choice keeps the grade already in the cell.
        if (!escolha.isEmpty()) m_grade->defineValor(Col::Grau, escolha);
    });
    JanelasAnexo27::BotoesRegistro(*this, *botoes(), *m_grade, [this] { Importar(); });
    corpo()->addWidget(m_grade);
    observa(m_grade, false);
    FormataGridsForm(*this);
    PreencheGrid();
}

void frmAnexo27Pessoal::carregaDados()
{
    m_grade->Preenche();
}

// Runs after a cell edit and acts on the CPF of a new row and on the birth date; other columns
// pass through untouched. An exception raised while checking ends here as a message.
void frmAnexo27Pessoal::aposEditar(int coluna)
{
    try {
        if (coluna == int(Col::CPF) && m_grade->naLinhaNova()) {
            QString cpf = m_grade->texto(Col::CPF).trimmed();
            // A CPF that an earlier pass has punctuated is no longer digits alone, so it leaves
            // here instead of being formatted twice. A blank one is left to the row check.
            if (cpf.isEmpty() || !Anexo27::SoDigitos(cpf)) return;
            // The number is validated before the lookup, so a mistyped CPF costs no query. Both
            // refusals blank the cell, so the refused number cannot stay in the row.
            if (!ValidaCPF(cpf)) {
                MostraMensagem(QStringLiteral("Informe o CPF Correto."));
                m_grade->defineValor(Col::CPF, QVariant());
                m_grade->setFocus();
            } else if (cpfCadastrado(cpf)) {
                MostraMensagem(QStringLiteral("CPF já Cadastrado."));
                m_grade->defineValor(Col::CPF, QVariant());
                m_grade->setFocus();
            } else {
                m_grade->defineValor(Col::CPF, FormataCPFCNPJ(cpf, true));
            }
        } else if (coluna == int(Col::Nascimento)) {
            const QString t = m_grade->texto(Col::Nascimento);
            // A blank birth date is allowed and is not formatted.
            if (!t.trimmed().isEmpty()) m_grade->defineValor(Col::Nascimento, FormataData(t));
        }
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar validar celulas."));
    }
}

bool frmAnexo27Pessoal::cpfCadastrado(const QString& cpf)
{
    // The try here keeps a failed lookup away from the caller's catch: aposEditar gets false and
    // goes on to punctuate the CPF.
    try {
        return Anexo27::CPFCadastrado(sessao().banco, sessao().periodo, cpf);
    } catch (...) {
        // Not found when the register cannot say: the insert's key then decides.
        MostraErro(QStringLiteral("Erro ao verificar Chave Primárira"));
        return false;
    }
}

void frmAnexo27Pessoal::Importar()
{
    JanelasAnexo27::CopiaDoPeriodoAnterior(sessao(), *m_grade, N.pessoal);
}

// False lets the closing go on, either because no row matches or because the user declined to
// look; true holds the window open.
bool frmAnexo27Pessoal::VerificaSexoNaoInformado()
{
    // One filter text serves both the existence test and the fill, so the rows shown are the very
    // ones the question was about.
    const QString filtro = Anexo27::FiltroSexoNaoInformado();
    try {
        if (!Anexo27::ExisteNoFiltro(sessao().banco, N.pessoal, sessao().periodo, filtro))
            return false;
    } catch (...) {
        // Nothing to show when the rows cannot be read: the window stays open with the error.
        MostraErro(QStringLiteral("Erro na Exibição dos Dados"));
        return true;
    }
    // Any answer but Sim closes the window with the rows as they are.
    if (MsgBox(QStringLiteral("Há registros de afastamento em que possuem problemas relacionados "
                              "ao campo Sexo. \r"
                              "Deseja verificar esses dados para corrigi-los?"),
               Botoes::SimNao, Icone::Pergunta, QStringLiteral("Atenção")) != Resposta::Sim)
        return false;
    MostraMensagem(QStringLiteral(
        "Serão exibidos apenas os dados com os problemas especificados. Para remover o "
        "filtro, feche e reabra o anexo."));
    // The filter goes with this fill alone, since carregaDados fills without one. Closing again
    // repeats the check, which asks nothing once no row matches.
    m_grade->Preenche(filtro);
    m_grade->setFocus();
    return true;
}
