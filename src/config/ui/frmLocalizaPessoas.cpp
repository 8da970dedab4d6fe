#include "frmLocalizaPessoas.h"

#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "platform/ui/Janelas.h"
#include "shell/ui/AuxiliaresForm.h"
#include "shell/ui/RotinasJanelas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Col = Pessoas::ColunaLocalizacao;

std::function<void()>& impressaoOrgaos()
{
    static std::function<void()> f;
    return f;
}

} // namespace

void frmLocalizaPessoas::DefineImpressaoOrgaos(std::function<void()> imprime)
{
    impressaoOrgaos() = std::move(imprime);
}

frmLocalizaPessoas::frmLocalizaPessoas(QWidget* pai)
    : JanelaConsulta(QStringLiteral("frmLocalizaPessoas"), QStringLiteral("Pessoas"),
                     QStringLiteral("&Ok"), pai, QStringLiteral("GridOrgaos"))
{
    m_cmbTipo = new QComboBox(this);
    m_cmbTipo->setObjectName(QStringLiteral("CmbTipoDocumento"));
    m_cmbTipo->addItems(Pessoas::EntradasTipo());
    m_txtDocumento = CaixaNomeada(this, QStringLiteral("txtDocumento"));
    m_txtNome = CaixaNomeada(this, QStringLiteral("txtNome"));
    // The caption is the register's own: the managers come from the court's Annex 42.
    m_checkOrdenador = new QCheckBox(QStringLiteral("É Ordenador e consta no Anexo 42"), this);
    m_checkOrdenador->setObjectName(QStringLiteral("CheckOrdenador"));

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Tipo Documento:"), m_cmbTipo);
    campos->addRow(QStringLiteral("Número Documento:"), m_txtDocumento);
    campos->addRow(QStringLiteral("Nome:"), m_txtNome);
    campos->addRow(QString(), m_checkOrdenador);
    auto* cmdConsultar = Botao(this, QStringLiteral("cmdConsultar"), QStringLiteral("&Consultar"));
    auto* cmdNovo = Botao(this, QStringLiteral("cmdNovo"), QStringLiteral("&Nova Consulta"));
    auto* btnImprimir = Botao(this, QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"));
    auto* topo = new QHBoxLayout;
    topo->addLayout(campos, 1);
    auto* busca = new QVBoxLayout;
    busca->addWidget(cmdConsultar);
    busca->addWidget(cmdNovo);
    busca->addStretch();
    topo->addLayout(busca);
    areaFiltros()->addLayout(topo);
    areaBotoes()->insertWidget(0, btnImprimir);
    resize(640, 480);

    connect(cmdConsultar, &QPushButton::clicked, this, &frmLocalizaPessoas::Consultar);
    connect(cmdNovo, &QPushButton::clicked, this, &frmLocalizaPessoas::NovaConsulta);
    connect(btnImprimir, &QPushButton::clicked, this, &frmLocalizaPessoas::Imprimir);

    Load();
}

void frmLocalizaPessoas::Load()
{
    try {
        FormataGridsForm(*this);
        FormataGrid();
        m_cmbTipo->setCurrentIndex(-1);
        // The register is listed at once, as the other lookups list theirs.
        Consultar();
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar carregar formulário."));
    }
}

void frmLocalizaPessoas::FormataGrid()
{
    formataGrade(
        {{.titulo = QStringLiteral("Documento Identificador"), .largura = 2200},
         {.titulo = QStringLiteral("Nome"), .largura = 5500},
         {.titulo = QStringLiteral("Tipo Documento Identificador"),
          .largura = 0,
          .tipo = TipoValor::Inteiro},
         {.titulo = QStringLiteral("idPessoa"), .largura = 0, .tipo = TipoValor::Inteiro}});
    grade()->permiteExclusao(false);
}

void frmLocalizaPessoas::PreencheGrid(const Pessoas::Comando& comando)
{
    carregaSql(comando.sql, comando.parametros);
    // As in the other lookups, the first row stands selected for Enter or "&Ok".
    if (grade()->quantidadeLinhas() > 0) grade()->defineLinhaAtual(1);
}

void frmLocalizaPessoas::Consultar()
{
    grade()->defineQuantidadeLinhas(0);
    Pessoas::Filtro f;
    if (m_cmbTipo->currentIndex() >= 0) f.tipo = m_cmbTipo->currentIndex();
    f.numero = m_txtDocumento->text();
    f.nome = m_txtNome->text();
    f.ordenador = m_checkOrdenador->isChecked();
    f.limite = Pessoas::LimiteLista;
    PreencheGrid(Pessoas::ConsultaLocalizacao(f));
}

void frmLocalizaPessoas::NovaConsulta()
{
    m_txtDocumento->clear();
    m_txtNome->clear();
    m_cmbTipo->setCurrentIndex(Pessoas::CPF);
    Consultar();
}

void frmLocalizaPessoas::semEscolha()
{
    MostraErro(QStringLiteral("Erro ao selecionar Pessoa."),
               Erro(QStringLiteral("Nenhuma pessoa está selecionada na lista.")));
}

bool frmLocalizaPessoas::entregaLinha(int linha)
{
    try {
        const MatrizGrid& m = matriz();
        Pessoas::PessoaEscolhida p;
        p.documento = m.texto(Col::Documento, linha);
        p.nome = m.texto(Col::Nome, linha);
        p.tipo = m.texto(Col::CodigoTipo, linha);
        p.idPessoa = m.texto(Col::IdPessoa, linha);
        m_escolhida = p;
        Q_EMIT pessoaEscolhida(p);
        return true;
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao selecionar Pessoa."));
        return false;
    }
}

void frmLocalizaPessoas::Imprimir()
{
    if (!Disponivel(impressaoOrgaos(),
                    QStringLiteral("A impressão da relação de órgãos jurisdicionados")))
        return;
    impressaoOrgaos()();
}

std::optional<Pessoas::PessoaEscolhida> LocalizaPessoa(QWidget* pai)
{
    frmLocalizaPessoas janela(pai);
    Janelas::ExibeModal(janela);
    return janela.escolhida();
}
