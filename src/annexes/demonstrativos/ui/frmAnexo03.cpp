/*
 * Shows a grid of monthly amounts and stores them column by column as they are typed. carregaDados
 * copies the loaded lines and values into the members; the grid works on m_valores through a
 * pointer, so an edit is already there when alterado brings its column index to GravaColuna. That
 * method stores the column and redraws the grid, since other cells may have changed with it. A
 * button counts the values of the other sphere and, once confirmed, deletes them.
 */
#include "frmAnexo03.h"

#include "GradeDemonstrativo.h"
#include "VigiaMovimento.h"
#include "annexes/descricoes/DescricaoAnexo03.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "shell/Ajuda.h"
#include "shell/Estado.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Anexo03;

frmAnexo03::frmAnexo03(QWidget* pai)
    : JanelaAnexo({.nome = QStringLiteral("frmAnexo03"),
                   .titulo = QStringLiteral("Anexo 03 - Demonstrativo da Receita Corrente Líquida"),
                   .legenda = QStringLiteral("LRF, art. 53, inciso I, c/c Resolução ZEL/QZ n° 012/2007, art. 4°, "
                                             "inciso I"),
                   .emReais = true,
                   .ajuda = 10003,
                   .erroCarga = QStringLiteral("Erro na exibição dos Dados"),
                   .erroGravacao = QStringLiteral("Erro ao tentar Atualizar Dados."),
                   .tabelas = {Descricao03::Tabela().nome},
                   .tamanho = {15000, 8000}},
                  pai)
{
    auto* titulo = new QLabel(QStringLiteral("EVOLUÇÃO DA RECEITA REALIZADA NOS ÚLTIMOS 12 MESES"), this);
    titulo->setObjectName(QStringLiteral("Label5"));
    titulo->setAlignment(Qt::AlignCenter);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);

    m_grade = new GradeDemonstrativo(&m_valores, this);
    m_grade->setObjectName(QStringLiteral("grid"));
    QList<ColunaDemonstrativo> colunas;
    // The month captions are the months of the open bimester's twelve months.
    const QStringList meses = TitulosMeses(Estado().BimReferenciaAtual);
    // m is both the place of the caption in meses and the column's index in the values, so the two
    // must share one numbering; a missing caption comes out empty.
    for (int m = PrimeiroMes; m <= UltimoMes; ++m)
        colunas << ColunaDemonstrativo{meses.value(m), m, 1500, true, true, 20};
    // The total is computed, so of these columns it alone is closed to typing, and it is greyed
    // below.
    colunas << ColunaDemonstrativo{QStringLiteral("Total (Últ. 12 meses)"), Total, 1500, true, false, 20}
            << ColunaDemonstrativo{QStringLiteral("Previsão Atualizada Exercício"), Previsao, 1500, true, true, 20};
    m_grade->defineColunas({.titulo = QStringLiteral("Campo"), .largura = 800},
                           {.titulo = QStringLiteral("Especificação"), .largura = 4000}, colunas);
    m_grade->defineEstiloColuna(m_grade->colunaDoIndice(Total), EstiloCinza);

    QPushButton* limpar = Botao(this, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar Campos p/ Outra Esfera"));
    botoes()->addWidget(new QLabel(QStringLiteral("OBS:  Anexo de acordo com a decisão 720/2007 ZEL"), this));
    botoes()->addWidget(limpar);
    corpo()->addWidget(titulo);
    corpo()->addWidget(m_grade, 1);
    // Every typed amount is stored as its cell is left: only a row in edit is pending.
    observa(m_grade, false);

    connect(m_grade, &GradeDemonstrativo::alterado, this, &frmAnexo03::GravaColuna);
    connect(limpar, &QPushButton::clicked, this, &frmAnexo03::LimpaOutraEsfera);
    // Last, because the load needs the grid and its columns in place.
    PreencheGrid();
}

void frmAnexo03::carregaDados()
{
    Dados d = Carrega(Estado().BancoOrgao, Estado().BimReferenciaAtual, Estado().CodigoOrgao);
    m_linhas = d.linhas;
    // Assigned in place: the grid keeps the address of m_valores.
    m_valores = d.valores;
    m_grade->defineLinhas(m_linhas);
}

void frmAnexo03::GravaColuna(int indice)
{
    try {
        // The namespace must be named: inside the class the bare name finds the method itself, in
        // spite of the using directive.
        Anexo03::GravaColuna(Estado().BancoOrgao, Estado().BimReferenciaAtual, m_linhas, m_valores, indice);
        marcaGravado();
    } catch (...) {
        // The typed value stays on the screen; the next edit or opening stores it.
        MostraErro(QStringLiteral("Erro ao tentar Atualizar Dados."));
    }
    // Runs after a failure too, so that the screen shows what m_valores now holds.
    m_grade->mostra();
}

void frmAnexo03::LimpaOutraEsfera()
{
    try {
        // Counted first, so that nothing is asked when there is nothing to delete and the question
        // can give the number.
        const int n = ContaOutraEsfera(Estado().BancoOrgao, Estado().BimReferenciaAtual, Estado().CodigoOrgao);
        if (n == 0) {
            MostraMensagem(QStringLiteral("Não há valores de campos da outra esfera no bimestre aberto."));
            return;
        }
        if (MsgBox(QStringLiteral("Serão excluídos %1 valor(es) do bimestre aberto de campos que pertencem só à outra "
                                  "esfera. Deseja continuar?")
                       .arg(n),
                   Botoes::SimNao, Icone::Pergunta) != Resposta::Sim)
            return;
        Anexo03::LimpaOutraEsfera(Estado().BancoOrgao, Estado().BimReferenciaAtual, Estado().CodigoOrgao);
        marcaGravado();
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar excluir os campos da outra esfera."));
    }
}
