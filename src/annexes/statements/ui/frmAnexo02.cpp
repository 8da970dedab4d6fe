#include "frmAnexo02.h"

#include "annexes/frames/ui/GradeDemonstrativo.h"
#include "platform/Bimestre.h"

#include "annexes/statements/Anexo02.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "shell/Ajuda.h"
#include "shell/DadosOrgao.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmAnexo02::frmAnexo02(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaAnexo(sessaoAberta,
                  {.nome = QStringLiteral("frmAnexo02"),
                   .titulo = QStringLiteral("Anexo 02 - Despesas por Função"),
                   .legenda = QStringLiteral(
                       "LRF, art. 52, inciso II, alínea “c”          c/c Resolução ZEL/QZ n° "
                       "012/2007, art. 3°, § 2°, inciso II"),
                   .ajuda = 10002,
                   .erroCarga = QStringLiteral("Erro ao tentar carregar formulário."),
                   .grava = false,
                   .tamanho = {15000, 7000}},
                  pai)
{
    m_grade = new Grade(this);
    m_grade->setObjectName(QStringLiteral("GridDespesas"));
    m_grade->permiteInclusao(false);
    m_grade->permiteExclusao(false);
    TitulosQuebrados(*m_grade);
    connect(m_grade, &Grade::leituraLinha, this,
            [this](int l, BufferLinha& b) { b.copiaDaMatriz(m_matriz, l); });

    corpo()->addWidget(m_grade);
    PreencheGrid();
}

void frmAnexo02::FormataGrid()
{
    m_grade->removeColunas();
    const auto texto = [this](const QString& titulo, int largura, int maximo) {
        m_grade->adicionaColuna({.titulo = titulo,
                                 .largura = largura,
                                 .tamanhoMaximo = maximo,
                                 .editavel = false,
                                 .estilo = EstiloCinza});
    };
    const auto valor = [this](const QString& titulo, int largura, bool visivel = true) {
        m_grade->adicionaColuna({.titulo = titulo,
                                 .largura = largura,
                                 .tamanhoMaximo = 20,
                                 .tipo = TipoValor::Valor,
                                 .visivel = visivel,
                                 .editavel = false});
    };
    texto(QStringLiteral("Código Fonte"), 1500, 3);
    texto(QStringLiteral("Descrição"), 4000, 100);
    texto(QStringLiteral("Código Institucional"), 1500, 20);
    texto(QStringLiteral("Descrição"), 4000, 100);
    texto(QStringLiteral("Código Programa"), 1500, 10);
    texto(QStringLiteral("Descrição"), 4000, 100);
    texto(QStringLiteral("Código Projeto\\Atividade"), 1500, 10);
    texto(QStringLiteral("Descrição"), 4000, 100);
    texto(QStringLiteral("Codigo"), 1500, 5);
    texto(QStringLiteral("Descrição"), 4000, 100);
    m_grade->adicionaColuna({.titulo = QStringLiteral("Tipo Orçamento"),
                             .largura = 1500,
                             .tipo = TipoValor::Inteiro,
                             .editavel = false,
                             .lista = {{qint64(1), QStringLiteral("1-Orçamentária")},
                                       {qint64(2), QStringLiteral("2-Intra-Orçamentária")}}});
    valor(QStringLiteral("Dot. Inicial"), 1500);
    valor(QStringLiteral("Dot. Atualizada"), 1500);
    valor(QStringLiteral("Emp. No Bimestre"), 1500);
    valor(QStringLiteral("Emp. Até o Bimestre"), 1500);
    valor(QStringLiteral("Liq. Bimestre"), 1500);
    valor(QStringLiteral("Liq. Até o Bimestre"), 1500);
    valor(QStringLiteral("Despesas Pagas Até o Bimestre"), 2500);
    valor(QStringLiteral("Inscrita em Resto a Pagar Não Processado"), 3200,
          sessao().periodo.numero() == 6);
    m_grade->defineQuantidadeLinhas(0);
}

void frmAnexo02::carregaDados()
{
    FormataGrid();
    if (!CarregaGridMatriz(Anexo02::Consulta(RetornaEsfera(sessao())), m_matriz, *m_grade,
                           {sessao().chavePeriodo()}))
        m_grade->defineQuantidadeLinhas(0);
}
