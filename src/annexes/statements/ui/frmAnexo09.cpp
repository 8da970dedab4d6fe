/*
 * Shows a grid of free rows, one per projected year, and wires its two hooks to the rules in
 * Anexo09. After an edit the result and the balance are worked out from the current cells and
 * written back to the row; on commit the whole row is judged again before it is stored. Deleting
 * goes from the button straight to the grid.
 */
#include "frmAnexo09.h"

#include "annexes/frames/ui/EdicaoNoLimite.h"
#include "annexes/frames/ui/GradeRegistro.h"
#include "annexes/statements/Anexo09.h"
#include "platform/ui/Formulario.h"
#include "shell/Ajuda.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using Anexo09::Col;

namespace {

// The order must match Anexo09::Col, hidden columns included, because cells are read and written
// by that enumeration. The last two columns are marked as computed and are filled by Calcula(). By
// their captions, revenue of 300 and spending of 200 give a result of 100, and with 50 carried
// from the year before the balance is 150.
QList<GradeRegistro::Coluna> Colunas()
{
    using P = GradeRegistro::Papel;
    const auto valor = &GradeRegistro::Valor;
    return {
        {{.titulo = QStringLiteral("Bim."),
          .largura = 500,
          .tamanhoMaximo = 6,
          .visivel = false,
          .editavel = false},
         P::Periodo},
        {{.titulo = QStringLiteral("Seq."),
          .largura = 500,
          .tamanhoMaximo = 10,
          .tipo = TipoValor::Inteiro,
          .visivel = false,
          .editavel = false},
         P::Numero},
        // A whole number: the balance takes the row of the year before it.
        {{.titulo = QStringLiteral("Exercício"),
          .largura = 900,
          .tamanhoMaximo = 10,
          .tipo = TipoValor::Inteiro},
         P::Campo},
        valor("Receitas Previdenciárias (a)", 2300, false),
        valor("Despesas Previdenciárias (b)", 2500, false),
        valor("Resultado Previdenciário (c) = (a - b)", 1800, true),
        valor("SALDO FINANCEIRO DO EXERCICIO (d) = (d exercício anterior) + (c)", 5000, true),
    };
}

} // namespace

frmAnexo09::frmAnexo09(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaAnexo(sessaoAberta,
                  {.nome = QStringLiteral("frmAnexo09"),
                   .titulo = QStringLiteral(
                       "Anexo 09 - DEMONSTRATIVO DA PROJEÇÃO ATUARIAL DO REGIME PRÓPRIO DE "
                       "PREVIDÊNCIA SOCIAL DOS SERVIDORES PÚBLICOS"),
                   .legenda = QStringLiteral(
                       "LRF, art. 53, § 1º, inciso II c/c Resolução ZEL/QZ n° 012/2007, "
                       "art. 4°, § 1 °, inciso II"),
                   .emReais = true,
                   .ajuda = 10009,
                   .sucesso = {},
                   .tamanho = {13500, 6500}},
                  pai)
{
    m_grade =
        new GradeRegistro(RegistroLivre(sessao().banco, Anexo09::Definicao(), sessao().periodo),
                          Colunas(), ExclusaoDaLinha(), this);
    m_grade->setObjectName(QStringLiteral("GridAnexo"));
    GradeRegistro* g = m_grade;
    g->aposEditar = [this, g](int coluna) {
        // A cleared amount reads as zero.
        if ((coluna == int(Col::RecValor) || coluna == int(Col::DespValor)) &&
            g->valor(coluna).isNull())
            g->defineValor(coluna, QVariant::fromValue(Moeda()));
        // Runs after an edit of the year as well, since the year decides which earlier row the
        // balance is carried from.
        Calcula();
    };
    // Takes the values from the row being committed and not from the cells on screen. They go in
    // the order year, revenue, spending, result, balance, the same as in Calcula(); two amounts
    // swapped here would still compile.
    g->critica = [g](const LinhaConfirmada& linha) {
        return Anexo09::Critica(g->registro().bimReferencia(), linha.valor(Col::Seq).toLongLong(),
                                {linha.valor(Col::Exercicio), linha.valor(Col::RecValor),
                                 linha.valor(Col::DespValor), linha.valor(Col::ResultadoValor),
                                 linha.valor(Col::SaldoFinanceiroExercicio)},
                                FalhaComCaixa());
    };

    QPushButton* excluir = Botao(this, QStringLiteral("cmdExcluir"), QStringLiteral("E&xcluir"));
    botoes()->addWidget(excluir);
    corpo()->addWidget(m_grade);
    observa(m_grade, false);
    connect(excluir, &QPushButton::clicked, g, &Grade::excluiLinha);

    FormataGridsForm(*this);
    // Comes after the grid and its hooks are in place, because carregaDados() uses m_grade.
    PreencheGrid();
}

void frmAnexo09::carregaDados()
{
    m_grade->Preenche();
}

void frmAnexo09::Calcula()
{
    GradeRegistro* g = m_grade;
    Anexo09::Linha l{g->valor(Col::Exercicio), g->valor(Col::RecValor), g->valor(Col::DespValor),
                     g->valor(Col::ResultadoValor), g->valor(Col::SaldoFinanceiroExercicio)};
    // The rule works on the copy l, so a failed step leaves both computed cells as they were. They
    // are written below once the step has succeeded, and so come from the same computation.
    if (!PassoDaEdicao(QStringLiteral("Erro ao tentar calcular o saldo financeiro."),
                       [&] { Anexo09::Calcula(sessao().banco, g->registro().bimReferencia(), l); }))
        return;
    g->defineValor(Col::ResultadoValor, l.resultado);
    g->defineValor(Col::SaldoFinanceiroExercicio, l.saldo);
}
