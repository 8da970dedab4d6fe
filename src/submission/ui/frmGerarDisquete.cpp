/*
 * Builds the generation window and drives its run. Loading fills the annex grid and may block the
 * generation; the button then runs the checks, and their outcome picks the branch: an ended run or
 * a list with faults writes no file, an empty list goes on to the writer and then to the summary
 * report. Executa works inside the button's click, so status texts are pushed out by processing
 * events, and m_executando and m_bloqueado keep a click handled meanwhile from starting another
 * run. The folder chooser and the connection test are held once for the whole process and can be
 * replaced.
 */
#include "frmGerarDisquete.h"

#include "frmProblemas.h"

#include "annexes/frames/Criticas.h"
#include "annexes/frames/Problemas.h"
#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "platform/ui/Janelas.h"
#include "shell/Ajuda.h"
#include "shell/DadosOrgao.h"
#include "shell/Periodo.h"
#include "shell/Sessao.h"
#include "shell/ui/AjudaJanelas.h"
#include "shell/ui/AuxiliaresForm.h"
#include "shell/ui/ExecutaRelatorio.h"
#include "shell/ui/PeriodoJanelas.h"
#include "shell/ui/RegistroJanelas.h"
#include "submission/ArquivoEnvio.h"
#include "submission/CriticasGerais.h"
#include "submission/RegistroCriticas.h"
#include "submission/Resumo.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A twip is 1/1440 inch, so at 96 dots per inch 15 twips make a pixel: 10200 gives 680. The
// integer division drops the remainder.
constexpr int Pixels(int twips)
{
    return twips / 15;
}

// Created on first use and shared by every window of the class. While it is empty, EscolhePasta
// opens Qt's own save dialog.
frmGerarDisquete::EscolheArquivo& escolha()
{
    static frmGerarDisquete::EscolheArquivo e;
    return e;
}

// Same scheme for the connection test: while empty, Executa hands VerificaConexaoInternet to the
// checks.
frmGerarDisquete::TestaConexao& conexao()
{
    static frmGerarDisquete::TestaConexao t;
    return t;
}

QPushButton* botao(QWidget* pai, const char* nome, const QString& legenda)
{
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // Push buttons in a QDialog are auto-default, and Enter would press one. Turned off, Enter in
    // the path field does not start a generation.
    b->setAutoDefault(false);
    return b;
}

// Where the file goes until the user chooses: the user's own folder.
QString pastaInicial()
{
    return QDir::toNativeSeparators(QDir::homePath() + QLatin1Char('/'));
}

} // namespace

void frmGerarDisquete::DefineEscolhaArquivo(EscolheArquivo e)
{
    // Passing an empty function brings Qt's dialog back.
    escolha() = std::move(e);
}

void frmGerarDisquete::DefineTesteConexao(TestaConexao t)
{
    conexao() = std::move(t);
}

frmGerarDisquete::frmGerarDisquete(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmGerarDisquete"));
    setWindowTitle(QStringLiteral("Geração de Arquivos para o ZEL"));

    m_grd = new QTableWidget(0, 2, this);
    m_grd->setObjectName(QStringLiteral("grd"));
    m_grd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grd->setSelectionMode(QAbstractItemView::NoSelection);
    m_grd->verticalHeader()->hide();
    m_grd->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* label1 = new QLabel(QStringLiteral("Unidade Onde Serão Gravadas as Informações:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    m_txtArquivo = new QLineEdit(pastaInicial(), this);
    m_txtArquivo->setObjectName(QStringLiteral("txtArquivo"));
    label1->setBuddy(m_txtArquivo);
    m_cmdArquivo = botao(this, "cmdArquivo", QStringLiteral("..."));
    m_cmdArquivo->setToolTip(QStringLiteral("Selecionar Unidade"));
    m_cmdArquivo->setFixedWidth(32);

    m_command1 = botao(this, "Command1", QStringLiteral("&Gravar Informações"));
    m_command1->setToolTip(
        QStringLiteral("Clique aqui para gerar o arquivo com os dados a serem enviados ao ZEL."));
    auto* cmdFechar = botao(this, "cmdFechar", QStringLiteral("&Fechar"));
    auto* cmdAjuda = botao(this, "cmdAjuda", QStringLiteral("&Ajuda"));

    m_lblStatus = new QLabel(QStringLiteral("Gerando banco de dados..."), this);
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_lblStatus->setVisible(false);
    m_lblArquivo = new QLabel(this);
    m_lblArquivo->setObjectName(QStringLiteral("lblArquivo"));
    m_lblArquivo->setWordWrap(true);
    m_lblArquivo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lblArquivo->setVisible(false);

    auto* pasta = new QHBoxLayout;
    pasta->addWidget(m_txtArquivo, 1);
    pasta->addWidget(m_cmdArquivo);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(m_command1);
    botoes->addStretch();
    botoes->addWidget(cmdFechar);
    botoes->addWidget(cmdAjuda);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grd, 1);
    layout->addWidget(label1);
    layout->addLayout(pasta);
    layout->addWidget(m_lblStatus);
    layout->addWidget(m_lblArquivo);
    layout->addLayout(botoes);
    resize(Pixels(10200), Pixels(6600));

    connect(m_cmdArquivo, &QPushButton::clicked, this, &frmGerarDisquete::EscolhePasta);
    connect(m_command1, &QPushButton::clicked, this, &frmGerarDisquete::Executa);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdAjuda, &QPushButton::clicked, this, [] { ExibeAjudaContexto(10001); });

    // Last in the constructor, because Load fills the grid and sets the state of the button
    // created above. Its message boxes therefore appear while the window is still being
    // constructed.
    Load();
}

void frmGerarDisquete::Load()
{
    CentralizaForm(*this);
    CarregaPeriodoAberto();
    PreencheGridAnexos();
    const Sessao sessao = SessaoAtual();
    // A blank period key blocks the generation without a box of its own; the two tests below still
    // run and may explain more.
    if (sessao.chavePeriodo().trimmed().isEmpty()) m_bloqueado = true;
    try {
        // Both calls answer an empty text when they have nothing against the generation. The
        // second is asked only if the first is silent, so at most one of their two boxes is shown.
        const QString aviso = VerificaOrgao(sessao);
        if (!aviso.isEmpty()) {
            MsgBox(aviso, Botoes::Ok, Icone::Nenhum);
            m_bloqueado = true;
        } else {
            const QString impedimento = ImpedimentoGeracao(sessao);
            if (!impedimento.isEmpty()) {
                MsgBox(impedimento, Botoes::Ok, Icone::Exclamacao);
                m_bloqueado = true;
            }
        }
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro Carregando Anexos"), e);
    }
    m_command1->setEnabled(!m_bloqueado);
}

// Rebuilds the list from nothing, so it can be called again. Column 0 takes the annex number and
// its description, column 1 an empty item.
void frmGerarDisquete::PreencheGridAnexos()
{
    CarregaAnexosBimestre();
    // clear() also wipes the header labels, which is why they are set again below.
    m_grd->clear();
    m_grd->setRowCount(0);
    m_grd->setColumnCount(2);
    m_grd->setHorizontalHeaderLabels({QStringLiteral("Anexo"), QString()});
    const Sessao sessao = SessaoAtual();
    try {
        for (int i = 1; i <= 43; ++i) {
            if (!sessao.anexoDevido(i)) continue;
            // Annexes 22 and 23 share a catalogue row: from 24 on the key is one less.
            const int k = i <= 22 ? i : i - 1;
            // The key is compared as two digits of text: annex 5 looks up "05", annex 24 looks up
            // "23".
            const Consulta c = sessao.banco.consulta(
                QStringLiteral("SELECT Descricao FROM tabIndice WHERE Anexo = ?"),
                {QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'))});
            if (!c.eof()) {
                // Turns the key back into the number shown: 22 stays 22, 23 becomes 24, 42 becomes
                // 43.
                const int n = k <= 22 ? k : k + 1;
                const int linha = m_grd->rowCount();
                m_grd->insertRow(linha);
                m_grd->setItem(
                    linha, 0,
                    new QTableWidgetItem(QString::number(n) + QStringLiteral(" - ") + c.texto(0)));
                m_grd->setItem(linha, 1, new QTableWidgetItem());
            }
            // Keeps the shared row from being listed twice. With 22 due, k is 22 and i becomes 23,
            // so the loop goes on at 24. With only 23 due, k is again 22 and the row is shown as
            // "22 - ". From 24 on the assignment leaves i as it was.
            if (k >= 22) i = k + 1;
        }
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao Carregar Lista"), e);
    }
    m_grd->horizontalHeader()->setVisible(m_grd->rowCount() > 0);
    m_grd->setColumnWidth(0, Pixels(6500));
    m_grd->setColumnWidth(1, Pixels(3000));
}

void frmGerarDisquete::EscolhePasta()
{
    const QString nome = NomeArquivoEnvio(SessaoAtual().periodo);
    // The dialog wants a full path, so the file name of the period is joined to the folder in the
    // field. Qt's path functions work with forward slashes, hence the conversion here and back
    // again below.
    const QString proposto = QDir(QDir::fromNativeSeparators(m_txtArquivo->text())).filePath(nome);
    const QString escolhido =
        escolha()
            ? escolha()(this, proposto)
            : QFileDialog::getSaveFileName(this, QStringLiteral("Selecionar Unidade"), proposto,
                                           QStringLiteral("Arquivo de envio (*.lrf)"), nullptr,
                                           QFileDialog::DontConfirmOverwrite);
    // A cancelled dialog leaves the field as it was. Otherwise /home/user/envio/x.lrf puts
    // /home/user/envio/ in the field, and the name typed is dropped; that is also why the dialog
    // does not ask about overwriting.
    if (escolhido.isEmpty()) return;
    // Only the folder is kept: the writer names the file itself.
    m_txtArquivo->setText(
        QDir::toNativeSeparators(QFileInfo(escolhido).absolutePath() + QLatin1Char('/')));
}

void frmGerarDisquete::status(const QString& texto)
{
    m_lblStatus->setText(texto);
    m_lblStatus->setVisible(true);
    // Lets the label repaint while the click handler is still busy. It also delivers pending
    // clicks, so Executa must have set its guards before the first call.
    QCoreApplication::processEvents();
}

void frmGerarDisquete::resultado(const QString& texto)
{
    m_lblArquivo->setText(texto);
    m_lblArquivo->setVisible(true);
}

namespace {
const QString NenhumArquivo = QStringLiteral("Nenhum arquivo foi gravado.");
const QString ProblemasNaGeracao =
    QStringLiteral("Problemas na Geração do Arquivo. Tente novamente.");
} // namespace

AvisosEnvio AvisosDaGeracao(std::function<void(const QString&)> status)
{
    AvisosEnvio avisos;
    avisos.status = std::move(status);
    // Two cases only: the notice before the copy, and for every other value the critical box about
    // the failed copy.
    avisos.aviso = [](AvisoEnvio a) {
        if (a == AvisoEnvio::AntesDaCopia)
            MsgBox(TextoAntesDaCopiaEnvio, Botoes::Ok, Icone::Informacao);
        else
            MsgBox(TextoFalhaCopiaEnvio, Botoes::Ok, Icone::Critico, TituloFalhaCopiaEnvio);
    };
    return avisos;
}

DialogoCriticas DialogoPadraoCriticas()
{
    DialogoCriticas d;
    // Anything but Não counts as going on.
    d.prossegue = [](const QString& pergunta) {
        return MsgBox(pergunta, Botoes::SimNao, Icone::Pergunta, TituloPrograma, Resposta::Sim) !=
               Resposta::Nao;
    };
    d.falha = [](const QString& contexto, const std::exception& erro) {
        MostraErro(contexto, erro);
    };
    d.aviso = [](const QString& texto, const QString& titulo) {
        MsgBox(texto, Botoes::Ok, Icone::Exclamacao, titulo);
    };
    return d;
}

void frmGerarDisquete::Executa()
{
    // The button is disabled during a run, but Executa is public and can be called without it, so
    // the state is tested here too.
    if (m_executando || m_bloqueado || GeracaoEmAndamento()) return;
    m_executando = true;
    m_command1->setEnabled(false);
    m_lblArquivo->setVisible(false);
    status(QStringLiteral("Verificando críticas à geração de arquivos..."));
    ListaProblemas lista;
    // The lambda bounds the life of `a` to the checks: it is gone before the problems window
    // opens.
    const ResultadoCriticas r = [&] {
        Ampulheta a;
        return ExecutaCriticas(SessaoAtual(), lista,
                               conexao() ? conexao() : TestaConexao(&VerificaConexaoInternet),
                               RegistroCriticas(), DialogoPadraoCriticas());
    }();
    // Every end of the run says what became of the file, never the checks' text left behind.
    if (r.encerrada) {
        // Tested before the list: a run that ended early does not open the problems window, even
        // if faults were already collected.
        status(ProblemasNaGeracao);
        resultado(NenhumArquivo);
    } else if (!lista.vazia()) {
        MostraProblemas(lista);
        status(QStringLiteral("Inconsistências na geração do arquivo."));
        resultado(
            QStringLiteral("Nenhum arquivo foi gravado: corrija as inconsistências listadas e "
                           "grave novamente."));
    } else {
        GravaArquivo();
    }
    // Restores the button from m_bloqueado instead of plainly enabling it, so a refusal made at
    // load still holds.
    m_command1->setEnabled(!m_bloqueado);
    m_executando = false;
}

void frmGerarDisquete::MostraProblemas(const ListaProblemas& lista)
{
    // The window is opened by its registered name and arrives as a plain QWidget, so the cast
    // finds the type that can take the list. The list is captured by reference and belongs to
    // Executa.
    AbreJanela(QStringLiteral("frmProblemas"), ModoJanela::Modal, [&lista](QWidget& w) {
        if (auto* p = qobject_cast<frmProblemas*>(&w)) p->defineProblemas(lista);
    });
}

void frmGerarDisquete::MostraResumo()
{
    status(QStringLiteral("Gerando relatório das informações..."));
    const Sessao sessao = SessaoAtual();
    try {
        GeraResumo(sessao);
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao Gerar Resumo"), e);
        // Only the report is given up: GravaArquivo carries on and still tells where the file was
        // written.
        return;
    }
    // A failed preview has its own box; the file stays as written.
    const QString bim = sessao.chavePeriodo();
    ExecutaRelatorio(QStringLiteral("resumo.rpt"),
                     {{QStringLiteral("selecao"), bim},
                      {QStringLiteral("pOrgao"), sessao.descricaoOrgao},
                      {QStringLiteral("pBim"), PeriodoRelatorio(bim)}},
                     ImpressaoRelatorio::Destino::Tela, 1, QStringLiteral("Erro ao Gerar Resumo"),
                     this);
}

void frmGerarDisquete::GravaArquivo()
{
    ResultadoEnvio envio;
    try {
        // Declared inside the try, so it is destroyed before the handler shows the error box.
        Ampulheta a;
        envio = GeraArquivoEnvio(SessaoAtual(), m_txtArquivo->text(),
                                 AvisosDaGeracao([this](const QString& t) { status(t); }));
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao Gravar no Banco de Dados"), e);
        status(ProblemasNaGeracao);
        resultado(NenhumArquivo);
        return;
    }
    // The writer can succeed and the copy fail. The file then exists at arquivoOrgao, so the
    // message gives that path instead of saying that none was written.
    if (!envio.copiado) {
        status(ProblemasNaGeracao);
        resultado(QStringLiteral("O arquivo foi gravado em %1, mas não foi copiado para %2.")
                      .arg(QDir::toNativeSeparators(envio.arquivoOrgao), m_txtArquivo->text()));
        return;
    }
    MostraResumo();
    // Set after the summary, whose own status text would otherwise stay on the window.
    status(QStringLiteral("Informações gravadas com sucesso."));
    resultado(QStringLiteral("Arquivo gravado: ") + QDir::toNativeSeparators(envio.arquivoDestino));
}
