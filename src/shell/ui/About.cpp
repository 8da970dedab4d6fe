/*
 * Builds three dialogs of fixed texts and support contacts: the about box, the contact telephones
 * and the instructions for asking for support. The contacts come from Contatos and are read while
 * a dialog is being built, so an open one does not follow later changes. The about box also opens
 * the site and starts the system information tool, and shows a message when either fails. The
 * three share the small helpers at the top for labels and closing buttons.
 */
#include "About.h"

#include "platform/Desktop.h"
#include "platform/Mensagens.h"
#include "shell/Contatos.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The parent owns the label, so nobody deletes it by hand. The name is optional, but a label that
// other code looks for needs one: About::eventFilter knows the site by "lblSite".
QLabel* rotulo(QWidget* pai, const QString& texto, const char* nome = nullptr)
{
    auto* l = new QLabel(texto, pai);
    if (nome) l->setObjectName(QString::fromLatin1(nome));
    l->setWordWrap(true);
    return l;
}

// Keeps a contact with no value from showing as a blank line or as a heading with nothing after
// it.
QString ouNaoConfigurado(const QString& valor)
{
    return valor.isEmpty() ? QStringLiteral("(não configurado)") : valor;
}

// Closes through accept, so the dialog ends with the accepted result. The "&" in the caption makes
// the next letter the shortcut: "&Fechar" answers to Alt+F.
QPushButton* fechar(QDialog* d, const char* nome, const char* legenda)
{
    auto* b = new QPushButton(QString::fromUtf8(legenda), d);
    b->setObjectName(QString::fromLatin1(nome));
    QObject::connect(b, &QPushButton::clicked, d, &QDialog::accept);
    return b;
}

} // namespace

About::About(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("About"));
    const QString ano = QString::number(AnoExercicio);
    setWindowTitle(QStringLiteral("Sobre o VADU Coleta ") + ano);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rotulo(
        this, QStringLiteral("VADU - Sistema de Dados Fiscais Módulo Coleta - Versão ") + ano,
        "lblTitle"));
    layout->addWidget(rotulo(this,
                             QStringLiteral("Programa destinado à coleta de dados dos órgãos "
                                            "supervisionados pelo Orbemar do Almedra."),
                             "lblDescription"));
    auto* suporte = new QGroupBox(QStringLiteral("Suporte:"), this);
    auto* sl = new QVBoxLayout(suporte);
    sl->addWidget(rotulo(suporte, ouNaoConfigurado(Contatos::TelefoneSuporte()), "lblTelefone"));
    sl->addWidget(rotulo(suporte, ouNaoConfigurado(Contatos::EmailSuporte()), "lblEmail"));
    layout->addWidget(suporte);
    auto* linha = new QHBoxLayout;
    linha->addWidget(rotulo(this, QStringLiteral("Informações:"), "Label8"));
    auto* site = rotulo(this, ouNaoConfigurado(Contatos::Site()), "lblSite");
    site->setCursor(Qt::PointingHandCursor);
    site->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    // A QLabel has no clicked signal, so the dialog watches the label's events itself and treats a
    // mouse release as the click.
    site->installEventFilter(this);
    linha->addWidget(site, 1);
    layout->addLayout(linha);
    auto* botoes = new QHBoxLayout;
    auto* sys = new QPushButton(QStringLiteral("Info do &Sistema..."), this);
    sys->setObjectName(QStringLiteral("cmdSysInfo"));
    connect(sys, &QPushButton::clicked, this, &About::StartSysInfo);
    botoes->addWidget(sys);
    botoes->addStretch();
    botoes->addWidget(fechar(this, "cmdOK", "&Ok"));
    layout->addLayout(botoes);
}

bool About::eventFilter(QObject* objeto, QEvent* evento)
{
    // The test by name keeps the click to the site label, even if the filter is later installed on
    // other widgets. Any mouse button counts. Answering true ends the event here; the rest goes on
    // to QDialog.
    if (evento->type() == QEvent::MouseButtonRelease &&
        objeto->objectName() == QLatin1String("lblSite")) {
        AbreSite();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void About::AbreSite()
{
    const QString endereco = Contatos::EnderecoSite();
    // The address opened is EnderecoSite, while the label shows Site: the two are separate values.
    // An empty address is caught first, so Desktop::Abre is not called with it, and gives the same
    // message as a failed opening.
    if (endereco.isEmpty() || !Desktop::Abre(QUrl(endereco)))
        MsgBox(QStringLiteral("Não foi possível abrir o site do Tribunal."), Botoes::Ok,
               Icone::Exclamacao, QStringLiteral("Erro"));
}

void About::StartSysInfo()
{
    const QString comando = Contatos::ComandoInformacoesSistema();
    // The whole text is taken as the program's name, with an empty list of arguments: a command
    // such as "tool /x" would be looked for as one file name. Started detached, the tool goes on
    // running after this dialog closes.
    if (comando.isEmpty() || !QProcess::startDetached(comando, {})) {
        MsgBox(QStringLiteral("System Information Is Unavailable At This Time"), Botoes::Ok,
               Icone::Nenhum, TituloPrograma);
    }
}

frmFaleZEL::frmFaleZEL(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmFaleZEL"));
    setWindowTitle(QStringLiteral("Fale com o ZEL"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rotulo(this, QStringLiteral("SUPORTE AO USUÁRIO")));
    layout->addWidget(
        rotulo(this, QStringLiteral("Para entrar em contato com o Losvenar ligue para "
                                    "um dos nossos telefones:")));
    layout->addWidget(rotulo(this, QStringLiteral("Esfera Municipal: ") +
                                       ouNaoConfigurado(Contatos::TelefoneMunicipal())));
    layout->addWidget(
        rotulo(this, QStringLiteral("Esfera Estadual Órgãos da Administração Direta: ") +
                         ouNaoConfigurado(Contatos::TelefoneEstadualDireta())));
    layout->addWidget(
        rotulo(this, QStringLiteral("Esfera Estadual Órgãos da Administração Indireta: ") +
                         ouNaoConfigurado(Contatos::TelefoneEstadualIndireta())));
    layout->addWidget(rotulo(this, QStringLiteral("Diretoria de Informática - Suporte ao VADU: ") +
                                       ouNaoConfigurado(Contatos::TelefoneSuporte())));
    layout->addWidget(fechar(this, "cmdFechar", "&Fechar"), 0, Qt::AlignRight);
    // Called last, when the layout already holds all the labels that decide the dialog's size.
    CentralizaForm(*this);
}

frmInformacoesSuporte::frmInformacoesSuporte(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmInformacoesSuporte"));
    setWindowTitle(QString());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rotulo(this, QStringLiteral("COMO OBTER SUPORTE TÉCNICO DO ZEL:")));
    layout->addWidget(rotulo(this, QStringLiteral("Em caso de falha do sistema envie e-mail com a "
                                                  "descrição do erro para: ")));
    layout->addWidget(rotulo(this, ouNaoConfigurado(Contatos::EmailSuporte()), "lblEmail"));
    layout->addWidget(
        rotulo(this, QStringLiteral(":: 1- A descrição do erro  pode ser facilmente adquirida "
                                    "pressionando a tecla PRINT SCREEN, "
                                    "no momento do erro,  e colando (CTRL+V) a imagem da tela em "
                                    "qualquer editor de texto. Salve "
                                    "o arquivo e  anexe-o ao e-mail.")));
    // This line and the example below are made from the data path of the current session, so that
    // they speak of the database in use. The dialog must therefore be built anew after the session
    // changes to another path.
    layout->addWidget(
        rotulo(this, Contatos::LinhaBancoSuporte(SessaoAtual().caminhoDados), "lblBanco"));
    layout->addWidget(
        rotulo(this, Contatos::ExemploBancoSuporte(SessaoAtual().caminhoDados), "lblExemplo"));
    layout->addWidget(rotulo(this, QStringLiteral("IMPORTANTE:")));
    layout->addWidget(
        rotulo(this, QStringLiteral("Colocar, no e-mail, nome e telefone para contato.")));
    layout->addWidget(fechar(this, "cmdFechar", "&Fechar"), 0, Qt::AlignRight);
    CentralizaForm(*this);
}
