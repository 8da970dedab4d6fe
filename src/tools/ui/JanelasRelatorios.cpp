/*
 * Builds the two report windows and runs a report from the OK click to the screen or the printer.
 * Both take the bimester and the copies from the same kind of form, gather a map of values, have
 * ModelosRelatorio::Gera produce the report and hand it to ImpressaoRelatorio::Executa. In
 * frmRelatorios the caption carries the key that picks the template, and SelecionaRelatorio must
 * fill m_modelo and m_valores before a report is generated. frmRelAnexo1R has two fixed templates
 * and refills its work table on each run. Failures end in a message box and leave the window open.
 */
#include "JanelasRelatorios.h"

#include "platform/Mensagens.h"
#include "platform/ui/ImpressaoRelatorio.h"
#include "platform/ui/Janelas.h"
#include "shell/Ajuda.h"
#include "shell/Conversoes.h"
#include "shell/DadosOrgao.h"
#include "shell/ModelosRelatorio.h"
#include "shell/Sessao.h"
#include "shell/ui/AjudaJanelas.h"
#include "shell/ui/AuxiliaresForm.h"
#include "shell/ui/RegistroJanelas.h"
#include "tools/Relatorios.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using ImpressaoRelatorio::Destino;

namespace {

// The caption doubles as state: equal to Legenda it means that no key was set, which showEvent
// tests, and with Prefixo in front it carries the key that chave() cuts out. A change to either
// text must also be made where callers build the caption.
const QString Legenda = QStringLiteral("Relatório");
const QString Prefixo = QStringLiteral("Relatório - ");

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QRadioButton* opcao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QRadioButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

// Adding a widget to the layout moves it from the window into the group box. For radio buttons
// this matters: Qt makes those with the same parent exclusive, so each frame becomes a separate
// choice.
QGroupBox* quadro(QWidget* pai, const QString& titulo, std::initializer_list<QWidget*> filhos)
{
    auto* q = new QGroupBox(titulo, pai);
    auto* l = new QHBoxLayout(q);
    for (QWidget* w : filhos)
        l->addWidget(w);
    return q;
}

QLineEdit* caixaBimestre(QWidget* pai)
{
    auto* t = new QLineEdit(pai);
    t->setObjectName(QStringLiteral("txtBimReferencia"));
    // Two digits, a slash and four digits, with the underscore as the blank. The box opens on the
    // session's period, and the user may change it for this report alone.
    t->setInputMask(QStringLiteral("99/9999;_"));
    t->setText(FormataBimestreTela(SessaoAtual().chavePeriodo()));
    return t;
}

QLineEdit* caixaCopias(QWidget* pai)
{
    auto* t = new QLineEdit(QStringLiteral("1"), pai);
    t->setObjectName(QStringLiteral("txtCopias"));
    return t;
}

// The digits typed in the period box, without the slash and the prompt.
QString digitos(const QLineEdit& caixa)
{
    QString t = caixa.text();
    // The slash belongs to the mask and stays in the text even when nothing is typed, so it has to
    // go before a caller can test for an empty box. "02/2003" gives "022003" and an untouched
    // "__/____" gives an empty string.
    t.remove(QLatin1Char('/'));
    t.remove(QLatin1Char('_'));
    return t.trimmed();
}

// The standard bottom of both windows: the three frames and the buttons.
QVBoxLayout* montaJanela(QDialog& d, QLineEdit* copias, QLineEdit* bim, QRadioButton* tela,
                         QRadioButton* impressora, QGroupBox* extra, QPushButton* ok,
                         QPushButton* fechar, QPushButton* ajuda)
{
    auto* layout = new QVBoxLayout(&d);
    auto* linha = new QHBoxLayout;
    linha->addWidget(quadro(&d, QStringLiteral("Número de &Cópias:"), {copias}));
    linha->addWidget(quadro(&d, QStringLiteral("&Bim. de Referência:"), {bim}));
    layout->addLayout(linha);
    layout->addWidget(quadro(&d, QStringLiteral("Gerar relatório na:"), {tela, impressora}));
    // Null for the general reports window, which has no choice of model; the Annex 01 window
    // passes its frame here.
    if (extra) layout->addWidget(extra);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(fechar);
    botoes->addWidget(ajuda);
    layout->addLayout(botoes);
    ok->setDefault(true);
    // Checked after the buttons went into their frames. While all radio buttons still hang from
    // the window they form one exclusive group, and checking this one would clear the model choice
    // of the Annex 01 window.
    tela->setChecked(true);
    QObject::connect(fechar, &QPushButton::clicked, &d, &QDialog::reject);
    return layout;
}

} // namespace

// Reports window ----------------------------------------------------------------

frmRelatorios::frmRelatorios(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmRelatorios"));
    setWindowTitle(Legenda);
    txtCopias = caixaCopias(this);
    txtBimReferencia = caixaBimestre(this);
    opttela = opcao(this, "opttela", QStringLiteral("&Tela"));
    optimpressora = opcao(this, "optimpressora", QStringLiteral("&Impressora"));
    cmdOk = botao(this, "cmdOk", QStringLiteral("&Ok"));
    cmdFechar = botao(this, "cmdFechar", QStringLiteral("&Fechar"));
    cmdAjuda = botao(this, "cmdAjuda", QStringLiteral("&Ajuda"));
    montaJanela(*this, txtCopias, txtBimReferencia, opttela, optimpressora, nullptr, cmdOk,
                cmdFechar, cmdAjuda);
    setMinimumWidth(380);
    connect(cmdOk, &QPushButton::clicked, this, &frmRelatorios::cmdOk_Click);
    connect(cmdAjuda, &QPushButton::clicked, this, [] { ExibeAjudaContexto(10001); });
    CentralizaForm(*this);
}

QString frmRelatorios::chave() const
{
    const QString t = windowTitle();
    // "Relatório - Anexo 06" gives "Anexo 06"; a caption without the prefix gives an empty key.
    return t.startsWith(Prefixo) ? t.mid(Prefixo.size()) : QString();
}

// The closing is queued with a zero timer so that it runs from the event loop after the show has
// finished, not in the middle of the show event.
void frmRelatorios::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Shown before a caller set a key: nothing to report.
    if (windowTitle() == Legenda) QTimer::singleShot(0, this, &QDialog::reject);
}

bool frmRelatorios::SelecionaRelatorio(const QString& B)
{
    // Cleared first, so that a failed choice can't leave the template or the values of an earlier
    // click behind.
    m_modelo.clear();
    m_valores.clear();
    try {
        const QString k = chave();
        // An unknown key gives null; the throw below lands in this method's own catch, so it is
        // shown like any other failure and the result is false.
        const RelatorioAnexo* relatorio = Relatorios::Relatorio(k);
        if (!relatorio)
            throw Erro(QStringLiteral("Relatórios"), 0,
                       QStringLiteral("Não há relatório para \"%1\".").arg(k));
        // Only what the key's choice reads of the body is read.
        const Sessao sessao = SessaoAtual();
        // The dados flags of the report say which facts its choice needs. The others keep their
        // defaults, so a report without the Esfera flag doesn't run that lookup.
        Relatorios::DadosOrgaoRelatorio o;
        o.codigo = sessao.codigoOrgao;
        o.periodicidade = sessao.periodicidadeRGF;
        if (relatorio->dados & RelatorioAnexo::Esfera) o.esfera = RetornaEsfera(SessaoAtual());
        if (relatorio->dados & RelatorioAnexo::Sociedade)
            o.sociedade = RetornaOrgaoSas(SessaoAtual(), FalhaComCaixa()).toBool();
        if (relatorio->dados & RelatorioAnexo::TipoMenu) {
            // The body's row is checked before its menu type is asked for, so that a missing body
            // is reported with its code.
            if (sessao.banco
                    .escalar(QStringLiteral("SELECT count(*) FROM tabOrgaos WHERE codigo = ?"),
                             {sessao.codigoOrgao})
                    .toInt() == 0)
                throw Erro(
                    QStringLiteral("Relatórios"), 0,
                    QStringLiteral("O órgão %1 não está cadastrado.").arg(sessao.codigoOrgao));
            o.tipoMenu = TipoMenuOrgao(SessaoAtual());
        }
        // Two periods go in: B comes from the box and chavePeriodo() from the session. They differ
        // once the user edits the box.
        const Relatorios::Escolha e = relatorio->escolhe(B, sessao.chavePeriodo(), o);
        m_modelo = e.modelo;
        m_valores = e.valores;
        m_valores.insert(QStringLiteral("selecao"), e.selecao);
        // Has to follow the assignment of m_valores above, which would otherwise wipe out the
        // values that Prepara adds.
        if (e.prepara) Prepara(e);
        return true;
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao tentar selecionar relatório."), e);
        return false;
    }
}

// Catches its own failure, so SelecionaRelatorio still returns true and the report goes on. The
// values are merged after the preparation has returned; when it throws, m_valores stays as the
// choice left it.
void frmRelatorios::Prepara(const Relatorios::Escolha& e)
{
    try {
        const ValoresRelatorio v = e.prepara(SessaoAtual().banco);
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            m_valores.insert(it.key(), it.value());
    } catch (const std::exception& erro) {
        MostraErro(e.falhaPreparo, erro);
    }
}

// Chooses the template, reads the destination, merges the values, generates and then shows or
// prints. A failed choice has already been shown by SelecionaRelatorio, so the method just
// returns.
void frmRelatorios::cmdOk_Click()
{
    const QString B = FormataBimReferencia(digitos(*txtBimReferencia));
    {
        Ampulheta ampulheta;
        if (!SelecionaRelatorio(B)) return;
    }
    try {
        int copias = 1;
        const Destino destino = optimpressora->isChecked() ? Destino::Impressora : Destino::Tela;
        // The copies box is read for the printer alone; whatever it holds doesn't stop a report on
        // the screen, which goes out with copias at 1.
        if (destino == Destino::Impressora) {
            const std::optional<int> c = Relatorios::LeCopias(txtCopias->text());
            if (!c)
                throw Erro(QStringLiteral("Relatórios"), 6,
                           QStringLiteral("Estouro de capacidade"));
            copias = *c;
        }
        // The defaults go in first and the values of the choice after them, so that a value set by
        // the chosen report replaces the default under the same name.
        ValoresRelatorio valores =
            ModelosRelatorio::ValoresPadrao(Bimestre::DaChave(B), SessaoAtual().descricaoOrgao);
        for (auto it = m_valores.cbegin(); it != m_valores.cend(); ++it)
            valores.insert(it.key(), it.value());
        // Declared outside the block so that the hourglass object is gone before Executa presents
        // the report.
        RelatorioGerado r;
        {
            Ampulheta ampulheta;
            r = ModelosRelatorio::Gera(SessaoAtual(), m_modelo, valores);
        }
        ImpressaoRelatorio::Executa(r, destino, copias, this);
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao tentar Abrir Relatório."), e);
    }
}

// Annex 01 revenue report ---------------------------------------------------

frmRelAnexo1R::frmRelAnexo1R(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmRelAnexo1R"));
    setWindowTitle(QStringLiteral("Relatório do Anexo 01 (Receita)"));
    txtCopias = caixaCopias(this);
    txtBimReferencia = caixaBimestre(this);
    opttela = opcao(this, "opttela", QStringLiteral("&Tela"));
    optimpressora = opcao(this, "optimpressora", QStringLiteral("&Impressora"));
    OptAnalitico = opcao(this, "OptAnalitico", QStringLiteral("&Analítico (ZEL/QZ)"));
    OptSintetico = opcao(this, "OptSintetico", QStringLiteral("&Sintético (STN)"));
    // Can be checked this early because the frame built in the montaJanela call below separates
    // this pair from the screen and printer pair before montaJanela checks opttela.
    OptSintetico->setChecked(true);
    cmdOk = botao(this, "cmdOk", QStringLiteral("&Ok"));
    cmdFechar = botao(this, "cmdFechar", QStringLiteral("&Fechar"));
    cmdAjuda = botao(this, "cmdAjuda", QStringLiteral("&Ajuda"));
    montaJanela(*this, txtCopias, txtBimReferencia, opttela, optimpressora,
                quadro(this, QStringLiteral("Modelo do Relatório:"), {OptAnalitico, OptSintetico}),
                cmdOk, cmdFechar, cmdAjuda);
    setMinimumWidth(380);
    connect(cmdOk, &QPushButton::clicked, this, &frmRelAnexo1R::cmdOk_Click);
    connect(cmdAjuda, &QPushButton::clicked, this, [] { ExibeAjudaContexto(555); });
    CentralizaForm(*this);
}

// Hands over the bare digits of the box, not the key that FormataBimReferencia makes from them for
// the rest of the run.
bool frmRelAnexo1R::PreparaReceitaTemp()
{
    try {
        Relatorios::PreparaReceitaTemp(SessaoAtual().banco, digitos(*txtBimReferencia));
        return true;
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao carregar Relatório."), e);
        return false;
    }
}

void frmRelAnexo1R::cmdOk_Click()
{
    const QString tela = digitos(*txtBimReferencia);
    // Tested before any work, so an empty box neither touches the work table nor reaches the
    // conversion of the period.
    if (tela.isEmpty()) {
        MsgBox(QStringLiteral("Informe o Bimestre Referência!"), Botoes::Ok, Icone::Nenhum,
               TituloPrograma);
        txtBimReferencia->setFocus();
        return;
    }
    try {
        RelatorioGerado r;
        Destino destino = Destino::Tela;
        int copias = 1;
        {
            Ampulheta ampulheta;
            // A failed fill is said; the report then shows what the table holds.
            PreparaReceitaTemp();
            destino = optimpressora->isChecked() ? Destino::Impressora : Destino::Tela;
            if (destino == Destino::Impressora) {
                const std::optional<int> c = Relatorios::LeCopias(txtCopias->text());
                if (!c)
                    throw Erro(QStringLiteral("Relatórios"), 6,
                               QStringLiteral("Estouro de capacidade"));
                copias = *c;
            }
            const QString periodo = FormataBimReferencia(tela);
            const bool sintetico = OptSintetico->isChecked();
            ValoresRelatorio valores = ModelosRelatorio::ValoresPadrao(
                Bimestre::DaChave(periodo), SessaoAtual().descricaoOrgao);
            // Here the selection is the period key itself; the subtotals are merged afterwards.
            valores.insert(QStringLiteral("selecao"), periodo);
            const ValoresRelatorio subtotais = Relatorios::ValoresReceita(
                Relatorios::SomaSubtotais(SessaoAtual().banco, Bimestre::DaChave(periodo)),
                sintetico);
            for (auto it = subtotais.cbegin(); it != subtotais.cend(); ++it)
                valores.insert(it.key(), it.value());
            // The same sintetico flag shaped the subtotals above, so the values and the template
            // must be switched together.
            r = ModelosRelatorio::Gera(SessaoAtual(),
                                       sintetico ? QStringLiteral("Anexo1R_PadraoSTN.rpt")
                                                 : QStringLiteral("Anexo1R.rpt"),
                                       valores);
        }
        ImpressaoRelatorio::Executa(r, destino, copias, this);
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao tentar Abrir Relatório."), e);
    }
}

// Each entry pairs a window name with a factory, so a window is built when the factory is called,
// not at registration.
void RegistraJanelasRelatorios()
{
    RegistraJanela(QStringLiteral("frmRelatorios"),
                   [](QWidget* p) { return new frmRelatorios(p); });
    RegistraJanela(QStringLiteral("frmRelAnexo1R"),
                   [](QWidget* p) { return new frmRelAnexo1R(p); });
}
