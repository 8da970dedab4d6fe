#include "frmAnexo03.h"

#include "annexes/frames/ui/EdicaoNoLimite.h"
#include "annexes/statements/descricao/DescricaoAnexo03.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Anexo03;

namespace {

// The screen: one grid, the body's sphere's lines by twelve months, the total and the forecast.
JanelaDemonstrativo::Tela TelaAnexo03(const Sessao& sessao)
{
    QList<ColunaDemonstrativo> colunas;
    // The month captions are the months of the open bimester's twelve months.
    const QStringList meses = TitulosMeses(sessao.periodo);
    for (int m = PrimeiroMes; m <= UltimoMes; ++m)
        colunas << ColunaDemonstrativo{meses.value(m), m, 1500, true, true, 20};
    colunas << ColunaDemonstrativo{QStringLiteral("Total (Últ. 12 meses)"),
                                   Total,
                                   1500,
                                   true,
                                   false,
                                   20}
            << ColunaDemonstrativo{
                   QStringLiteral("Previsão Atualizada Exercício"), Previsao, 1500, true, true, 20};
    JanelaDemonstrativo::Tela t;
    // Every typed amount is stored as its cell is left: only a row in edit is pending.
    t.grades = {{QStringLiteral("grid"), QStringLiteral("Especificação"), 4000, colunas, 0,
                 QStringLiteral("Campo"), 800, false}};
    t.abas = {{{},
               {{QStringLiteral("EVOLUÇÃO DA RECEITA REALIZADA NOS ÚLTIMOS 12 MESES"), -1,
                 QStringLiteral("Label5")},
                {{}, 0}}}};
    return t;
}

} // namespace

frmAnexo03::frmAnexo03(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaDemonstrativo(
          sessaoAberta,
          {.nome = QStringLiteral("frmAnexo03"),
           .titulo = QStringLiteral("Anexo 03 - Demonstrativo da Receita Corrente Líquida"),
           .legenda = QStringLiteral("LRF, art. 53, inciso I, c/c Resolução ZEL/QZ n° 012/2007, "
                                     "art. 4°, inciso I"),
           .emReais = true,
           .ajuda = 10003,
           .erroCarga = QStringLiteral("Erro na exibição dos Dados"),
           .erroGravacao = QStringLiteral("Erro ao tentar Atualizar Dados."),
           .tabelas = {Descricao03::Tabela().nome},
           .tamanho = {15000, 8000}},
          TelaAnexo03(sessaoAberta), pai)
{
    grade(0)->defineEstiloColuna(grade(0)->colunaDoIndice(Total), EstiloCinza);
    QPushButton* limpar =
        Botao(this, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar Campos p/ Outra Esfera"));
    botoes()->addWidget(
        new QLabel(QStringLiteral("OBS:  Anexo de acordo com a decisão 720/2007 ZEL"), this));
    botoes()->addWidget(limpar);
    connect(limpar, &QPushButton::clicked, this, &frmAnexo03::LimpaOutraEsfera);
    PreencheGrid();
}

void frmAnexo03::carregaDados()
{
    const Sessao s = sessao();
    Dados d = Carrega(s.banco, s.periodo, s.codigoOrgao);
    m_linhas = d.linhas;
    valores() = d.valores;
    grade(0)->defineLinhas(m_linhas);
}

void frmAnexo03::GravaColuna(int indice)
{
    const Sessao s = sessao();
    // A failed save leaves the typed value on the screen; the next edit or opening stores it.
    PassoDaEdicao(QStringLiteral("Erro ao tentar Atualizar Dados."), [&] {
        Anexo03::GravaColuna(s.banco, s.periodo, m_linhas, valores(), indice);
        marcaGravado();
    });
    grade(0)->mostra();
}

void frmAnexo03::LimpaOutraEsfera()
{
    const Sessao s = sessao();
    try {
        const int n = ContaOutraEsfera(s.banco, s.periodo, s.codigoOrgao);
        if (n == 0) {
            MostraMensagem(
                QStringLiteral("Não há valores de campos da outra esfera no bimestre aberto."));
            return;
        }
        if (MsgBox(QStringLiteral("Serão excluídos %1 valor(es) do bimestre aberto de campos que "
                                  "pertencem só à outra "
                                  "esfera. Deseja continuar?")
                       .arg(n),
                   Botoes::SimNao, Icone::Pergunta) != Resposta::Sim)
            return;
        Anexo03::LimpaOutraEsfera(s.banco, s.periodo, s.codigoOrgao);
        marcaGravado();
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar excluir os campos da outra esfera."));
    }
}
