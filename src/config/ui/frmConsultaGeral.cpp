#include "frmConsultaGeral.h"

#include "config/Consultas.h"
#include "platform/Mensagens.h"
#include "platform/ui/Grade.h"
#include "shell/Sessao.h"

#include <QShowEvent>

frmConsultaGeral::frmConsultaGeral(QWidget* pai)
    : JanelaConsulta(QStringLiteral("frmConsultaGeral"), QStringLiteral("Consulta"),
                     QStringLiteral("&OK"), pai)
{
    connect(grade(), &Grade::cliqueCabecalho, this, [this](int coluna) {
        // A second click on the same header turns the order round.
        m_descendente = coluna - 1 == m_colunaOrdem ? !m_descendente : false;
        m_colunaOrdem = coluna - 1;
        if (coluna - 1 >= matriz().colunas()) return;
        Consultas::OrdenaMatriz(matriz(), m_colunaOrdem, m_descendente);
        grade()->releia();
    });
}

void frmConsultaGeral::showEvent(QShowEvent* evento)
{
    if (!m_carregada) Form_Load();
    JanelaConsulta::showEvent(evento);
}

void frmConsultaGeral::Form_Load()
{
    m_carregada = true;
    selecionado.clear();
    formataGrade(QStringLiteral("Código"), QStringLiteral("Descrição"));
    const Bimestre bim = periodo.valido() ? periodo : SessaoAtual().periodo;
    carrega(
        [this, bim] { return Consultas::ConsultaGeral(SessaoAtual().banco, tabela, bim, anexo); });
}

void frmConsultaGeral::entrega(const QString& cod, const QString& desc)
{
    selecionado = Consultas::TextoEscolha(cod, desc);
    codigo = cod;
    descricao = desc;
}
