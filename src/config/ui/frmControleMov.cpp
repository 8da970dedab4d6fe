#include "frmControleMov.h"

#include "config/Periodos.h"
#include "config/ResponsaveisPeriodo.h"
#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "shell/Ajuda.h"
#include "shell/Periodo.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "shell/ui/AjudaJanelas.h"
#include "shell/ui/AuxiliaresForm.h"
#include "shell/ui/HabilitaMenuAnexos.h"
#include "shell/ui/PeriodoJanelas.h"
#include "shell/ui/frmAnexosdoBim.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString EstiloVerde = QStringLiteral("Verde");
const QString TituloErro = QStringLiteral("Erro");
const QChar Quebra = QLatin1Char('\r');

frmControleMov::JanelaPrincipal& ganchoPrincipal()
{
    static frmControleMov::JanelaPrincipal g;
    return g;
}

QWidget* janelaPrincipal()
{
    if (ganchoPrincipal()) return ganchoPrincipal()();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmMenu")) return w;
    return nullptr;
}

QLineEdit* caixaData(QWidget* pai, const char* nome)
{
    auto* c = new QLineEdit(pai);
    c->setObjectName(QString::fromLatin1(nome));
    AplicaMascaraData(*c);
    // They only show the row's dates; what is written is always the day's date.
    c->setReadOnly(true);
    return c;
}

void falha(const std::exception& e, Icone icone = Icone::Exclamacao)
{
    const auto* erro = dynamic_cast<const Erro*>(&e);
    MsgBox(erro ? erro->descricao() : QString::fromLocal8Bit(e.what()), Botoes::Ok, icone,
           TituloErro);
}

} // namespace

void frmControleMov::DefineJanelaPrincipal(JanelaPrincipal janela)
{
    ganchoPrincipal() = std::move(janela);
}

frmControleMov::frmControleMov(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmControleMov"));
    setWindowTitle(QStringLiteral("Controle de Movimento"));

    m_grid = new Grade(this);
    m_grid->setObjectName(QStringLiteral("GridMovimento"));

    m_txtDtAbertura = caixaData(this, "txtDtAbertura");
    m_txtDtFechamento = caixaData(this, "txtDtFechamento");
    m_txtDtReabertura = caixaData(this, "txtDtReabertura");
    m_txtMotivo = new QLineEdit(this);
    m_txtMotivo->setObjectName(QStringLiteral("txtMotivo"));
    m_txtMotivo->setMaxLength(Periodos::TamanhoMotivo);

    auto* datas = new QGridLayout;
    auto rotulo = [this](const QString& texto, QWidget* parceiro) {
        auto* l = new QLabel(texto, this);
        l->setBuddy(parceiro);
        return l;
    };
    datas->addWidget(rotulo(QStringLiteral("Data Abertura:"), m_txtDtAbertura), 0, 0);
    datas->addWidget(m_txtDtAbertura, 1, 0);
    datas->addWidget(rotulo(QStringLiteral("Data Fechamento:"), m_txtDtFechamento), 0, 1);
    datas->addWidget(m_txtDtFechamento, 1, 1);
    datas->addWidget(rotulo(QStringLiteral("Data Reabertura:"), m_txtDtReabertura), 0, 2);
    datas->addWidget(m_txtDtReabertura, 1, 2);

    auto* cmdNovo = Botao(this, QStringLiteral("cmdNovo"), QStringLiteral("&Novo Movimento"));
    auto* cmdFecharMov =
        Botao(this, QStringLiteral("cmdFecharMov"), QStringLiteral("Fe&char Movimento"));
    auto* cmdReabrir =
        Botao(this, QStringLiteral("cmdReabrir"), QStringLiteral("&Reabrir Movimento"));
    auto* cmdFechar = Botao(this, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"));
    auto* cmdAjuda = Botao(this, QStringLiteral("cmdAjuda"), QStringLiteral("&Ajuda"));
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {cmdNovo, cmdFecharMov, cmdReabrir})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(cmdFechar);
    botoes->addWidget(cmdAjuda);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(datas);
    layout->addWidget(rotulo(QStringLiteral("&Motivo para Reabertura do Movimento:"), m_txtMotivo));
    layout->addWidget(m_txtMotivo);
    layout->addLayout(botoes);
    resize(640, 420);

    connect(cmdNovo, &QPushButton::clicked, this, &frmControleMov::NovoMovimento);
    connect(cmdFecharMov, &QPushButton::clicked, this, &frmControleMov::FecharMovimento);
    connect(cmdReabrir, &QPushButton::clicked, this, &frmControleMov::ReabrirMovimento);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdAjuda, &QPushButton::clicked, this, [] { ExibeAjudaContexto(10001); });
    connect(m_grid, &Grade::clique, this, &frmControleMov::AtualizaCaixas);
    connect(m_grid, &Grade::mudancaLinhaColuna, this, [this](int linhaAnterior, int) {
        if (linhaAnterior != m_grid->linhaAtual()) AtualizaCaixas();
    });
    connect(m_grid, &Grade::leituraLinha, this, &frmControleMov::leLinha);
    connect(m_grid, &Grade::formatoLinha, this, &frmControleMov::formataLinha);

    Load();
}

void frmControleMov::Load()
{
    CentralizaForm(*this);
    FormataGridsForm(*this);
    using C = Periodos::Coluna;
    auto coluna = [this](C c, const QString& titulo, int largura) {
        ColunaGrade d;
        d.titulo = titulo;
        d.largura = largura;
        d.editavel = false;
        const int n = m_grid->adicionaColuna(d);
        Q_ASSERT(n == int(c));
        Q_UNUSED(n);
    };
    coluna(C::Bimestre, QStringLiteral("Bimestre"), 1200);
    coluna(C::DataAbertura, QStringLiteral("Data Abertura"), 1500);
    coluna(C::Situacao, QStringLiteral("Situação"), 1500);
    coluna(C::DataFechamento, QStringLiteral("Data Fechamento"), 1700);
    coluna(C::DataReabertura, QStringLiteral("Data Reabertura"), 1700);
    m_grid->permiteInclusao(false);
    m_grid->permiteExclusao(false);
    m_grid->adicionaEstilo(EstiloVerde, QColor(192, 255, 192));
    m_linhas.redimensiona(Periodos::QuantidadeColunas, 0);
    m_periodoNaCarga = SessaoAtual().chavePeriodo();
    CarregaMovimentos();
}

void frmControleMov::CarregaMovimentos()
{
    try {
        const QVector<Periodos::Movimento> movimentos = Periodos::Movimentos(SessaoAtual().banco);
        if (!movimentos.isEmpty()) {
            Periodos::PreencheMatriz(movimentos, m_linhas);
            m_linhaAberta = 0;
            m_grid->defineQuantidadeLinhas(m_linhas.quantidadeLinhas());
            // The open period is the one worked on; otherwise the newest.
            if (m_linhaAberta > 0)
                m_grid->defineLinhaAtual(m_linhaAberta);
            else if (m_grid->linhaAtual() <= 0)
                m_grid->defineLinhaAtual(1);
        }
    } catch (const std::exception& e) {
        falha(e);
        return;
    }
    AtualizaCaixas();
}

void frmControleMov::leLinha(int linha, BufferLinha& valores)
{
    try {
        valores.copiaDaMatriz(m_linhas, linha);
    } catch (...) {
        MostraErro(QStringLiteral("Erro Preenchendo Movimento"));
    }
}

void frmControleMov::formataLinha(int linha, FormatoLinha& formato)
{
    try {
        if (m_linhas.texto(int(Periodos::Coluna::Situacao) - 1, linha) != Periodos::Fechado) {
            formato.estilo = EstiloVerde;
            m_linhaAberta = linha;
        }
    } catch (...) {
        MostraErro(QStringLiteral("Erro Formatando Linha"));
    }
}

void frmControleMov::AtualizaCaixas()
{
    const int linha = m_grid->linhaAtual();
    if (linha < 1) return;
    using C = Periodos::Coluna;
    try {
        m_txtDtAbertura->setText(m_grid->texto(linha, int(C::DataAbertura)));
        m_txtDtFechamento->setText(m_grid->texto(linha, int(C::DataFechamento)));
        m_txtDtReabertura->setText(m_grid->texto(linha, int(C::DataReabertura)));
        const std::optional<QVariant> motivo = Periodos::MotivoReabertura(
            SessaoAtual().banco,
            Periodos::BimReferenciaDaTela(m_grid->texto(linha, int(C::Bimestre))));
        if (!motivo) return;
        m_txtMotivo->setText(motivo->isNull() ? QString() : motivo->toString());
    } catch (const std::exception& e) {
        falha(e);
    }
}

void frmControleMov::PeriodoAlterado()
{
    m_alterou = true;
    CarregaPeriodoAberto();
}

void frmControleMov::NovoMovimento()
{
    const Banco banco = SessaoAtual().banco;
    try {
        const std::optional<Bimestre> novo = Periodos::ProximoPeriodo(banco);
        if (!novo) {
            MsgBox(QStringLiteral(
                       "Impossível abrir novo bimestre, já existem 6 (seis) bimestres cadastrados"),
                   Botoes::Ok, Icone::Exclamacao);
            return;
        }
        const QString tela = Periodos::BimestreTela(*novo);
        if (MsgBox(QStringLiteral("Confirma abertura do novo movimento (") + tela +
                       QStringLiteral(") ?"),
                   Botoes::SimNao, Icone::Pergunta,
                   QStringLiteral("Novo Movimento")) != Resposta::Sim)
            return;
        if (Periodos::ExistePeriodoNaoFechado(banco)) {
            MsgBox(QStringLiteral("Impossível abrir novo movimento: ") + Quebra +
                       QStringLiteral("Existe bimestre em Aberto. Após a confirmação dos dados, "
                                      "feche-o, e então abra o novo movimento."),
                   Botoes::Ok, Icone::Informacao, TituloErro);
            return;
        }
        Periodos::AbrePeriodo(banco, *novo, QDate::currentDate());
        PeriodoAlterado();
        MsgBox(QStringLiteral("O novo bimestre ") + tela +
                   QStringLiteral(" foi aberto com sucesso."),
               Botoes::Ok, Icone::Informacao, TituloVadu);
    } catch (const ErroCopiaResponsavel& e) {
        // The period and its persons go in together: nothing was opened.
        MostraErro(e.contexto(), e);
        return;
    } catch (const std::exception& e) {
        falha(e, Icone::Informacao);
        return;
    }
    CarregaMovimentos();
}

void frmControleMov::FecharMovimento()
{
    const int linha = m_grid->linhaAtual();
    if (linha < 1) return;
    using C = Periodos::Coluna;
    const QString bimestre = m_grid->texto(linha, int(C::Bimestre));
    try {
        if (MsgBox(QStringLiteral("Confirma fechamento do bimestre ") + bimestre +
                       QStringLiteral(" ?"),
                   Botoes::SimNao, Icone::Pergunta,
                   QStringLiteral("Fechar Movimento")) != Resposta::Sim)
            return;
        if (m_grid->texto(linha, int(C::Situacao)) == Periodos::Fechado) {
            MsgBox(QStringLiteral("Impossível fechar: ") + Quebra +
                       QStringLiteral("O movimento já se encontra fechado."),
                   Botoes::Ok, Icone::Informacao, TituloErro);
            return;
        }
        Periodos::FechaPeriodo(SessaoAtual().banco, Periodos::BimReferenciaDaTela(bimestre),
                               QDate::currentDate());
        PeriodoAlterado();
        MsgBox(QStringLiteral("Fechamento efetuado com sucesso."), Botoes::Ok, Icone::Informacao,
               TituloVadu);
    } catch (const std::exception& e) {
        falha(e);
        return;
    }
    CarregaMovimentos();
}

void frmControleMov::ReabrirMovimento()
{
    const int linha = m_grid->linhaAtual();
    if (linha < 1) return;
    using C = Periodos::Coluna;
    const QString bimestre = m_grid->texto(linha, int(C::Bimestre));
    const Banco banco = SessaoAtual().banco;
    try {
        if (MsgBox(QStringLiteral("Confirma reabertura do bimestre ") + bimestre +
                       QStringLiteral(" ?"),
                   Botoes::SimNao, Icone::Pergunta,
                   QStringLiteral("Reabrir Movimento")) != Resposta::Sim)
            return;
        if (m_grid->texto(linha, int(C::Situacao)) != Periodos::Fechado) {
            MsgBox(QStringLiteral("Impossível reabrir: ") + Quebra +
                       QStringLiteral("O movimento já se encontra aberto."),
                   Botoes::Ok, Icone::Exclamacao, TituloErro);
            return;
        }
        const QString motivo = m_txtMotivo->text();
        if (motivo.trimmed().isEmpty()) {
            MsgBox(QStringLiteral("Impossível reabrir: ") + Quebra +
                       QStringLiteral("O motivo de reabertura deve ser informado."),
                   Botoes::Ok, Icone::Exclamacao, TituloErro);
            return;
        }
        if (Periodos::ExistePeriodoNaoFechado(banco)) {
            MsgBox(QStringLiteral("Impossível reabrir: ") + Quebra +
                       QStringLiteral("Já existe movimento em aberto."),
                   Botoes::Ok, Icone::Informacao, TituloErro);
            return;
        }
        Periodos::ReabrePeriodo(banco, Periodos::BimReferenciaDaTela(bimestre), motivo,
                                QDate::currentDate());
        PeriodoAlterado();
        MsgBox(QStringLiteral("Reabertura efetuada com sucesso.") + Quebra +
                   QStringLiteral("Após correção dos dados, faça nova geração do arquivo da "
                                  "prestação de contas para o ZEL."),
               Botoes::Ok, Icone::Informacao, TituloVadu);
    } catch (const ErroCopiaResponsavel& e) {
        MostraErro(e.contexto(), e);
        return;
    } catch (const std::exception& e) {
        falha(e);
        return;
    }
    CarregaMovimentos();
}

void frmControleMov::done(int resultado)
{
    QDialog::done(resultado);
    if (m_encerrada) return;
    m_encerrada = true;
    // A period opened and closed again in one visit changed the state too.
    if (!m_alterou && SessaoAtual().chavePeriodo() == m_periodoNaCarga) return;
    QWidget* principal = janelaPrincipal();
    ExibeAnexosdoBim(principal);
    if (principal) HabilitaMenuAnexos(*principal);
}
