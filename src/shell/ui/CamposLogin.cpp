/*
 * Sets up the input boxes, list, buttons and layout shared by the login and record windows. Two
 * helpers attach a small object to a QLineEdit, an event filter or a validator, which the box then
 * owns. A record window is put together from parts: the list from CriaListaCadastro, the buttons
 * from CriaBotoesCadastro and the form rows from LinhaCadastro. MontaJanelaCadastro comes last,
 * since it places the finished parts in the window.
 */
#include "CamposLogin.h"

#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

namespace {

// Event filter for a text box that selects its content once the focus has settled. It declares no
// signals or slots, so it does without Q_OBJECT.
class Selecionador : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::FocusIn) {
            // After the event: a mouse press would otherwise clear the selection.
            QPointer<QLineEdit> campo = qobject_cast<QLineEdit*>(objeto);
            // The zero timer fires once control is back in the event loop. By then the box may be
            // deleted or have lost the focus, so the QPointer, null after a deletion, and hasFocus
            // are both tested.
            QTimer::singleShot(0, this, [campo] {
                if (campo && campo->hasFocus()) campo->selectAll();
            });
        }
        // False lets the box handle the event itself; true would swallow it.
        return false;
    }
};

// Validator that refuses nothing and uses its right to rewrite the text: "abC1" becomes "ABC1".
class Maiusculas : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& texto, int&) const override
    {
        texto = texto.toUpper();
        return Acceptable;
    }
};

} // namespace

void ConfiguraCampoSenha(QLineEdit& campo, int maximo)
{
    // With 0 the box keeps its present limit, since setMaxLength(0) would let nothing be typed.
    if (maximo > 0) campo.setMaxLength(maximo);
    campo.setEchoMode(QLineEdit::Password);
    // Without this the widget style picks the masking character; 42 is the code of "*".
    campo.setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
}

void SelecionaAoFocar(QLineEdit& campo)
{
    campo.installEventFilter(new Selecionador(&campo));
}

void MaiusculasAoDigitar(QLineEdit& campo)
{
    campo.setValidator(new Maiusculas(&campo));
}

void MostraErroCadastro(const Erro& e)
{
    MsgBox(e.descricao(), Botoes::Ok, Icone::Exclamacao, QStringLiteral("Erro"));
}

Grade* CriaListaCadastro(QWidget& janela, const QString& nome,
                         std::initializer_list<std::pair<QString, int>> colunas)
{
    auto* lista = new Grade(&janela);
    lista->setObjectName(nome);
    for (const auto& [titulo, largura] : colunas)
        lista->adicionaColuna({.titulo = titulo, .largura = largura, .editavel = false});
    lista->permiteInclusao(false);
    lista->permiteExclusao(false);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->verticalHeader()->hide();
    return lista;
}

void ConfiguraCampoCodigo(QLineEdit& campo, int maximo)
{
    campo.setReadOnly(true);
    campo.setMaxLength(maximo);
    QFont negrito = campo.font();
    negrito.setBold(true);
    campo.setFont(negrito);
}

BotoesCadastro CriaBotoesCadastro(QDialog& janela)
{
    // The braces fill the struct in field order, so these calls must keep the order novo, ok,
    // exclui, fecha, ajuda. Only fecha is connected here; the actions of the others are left to
    // the caller.
    BotoesCadastro b{Botao(&janela, QStringLiteral("cmdNovo"), QStringLiteral("&Novo")),
                     Botao(&janela, QStringLiteral("cmdOk"), QStringLiteral("&Ok")),
                     Botao(&janela, QStringLiteral("cmdExcluir"), QStringLiteral("E&xcluir")),
                     Botao(&janela, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar")),
                     Botao(&janela, QStringLiteral("cmdAjuda"), QStringLiteral("&Ajuda"))};
    QObject::connect(b.fecha, &QPushButton::clicked, &janela, &QDialog::reject);
    return b;
}

void LinhaCadastro(QFormLayout& formulario, const QString& legenda, QWidget* campo, QWidget* lado)
{
    auto* rotulo = new QLabel(legenda, formulario.parentWidget());
    // The buddy lets a mnemonic in the caption, a letter after "&", move the focus to the box.
    rotulo->setBuddy(campo);
    if (!lado) {
        formulario.addRow(rotulo, campo);
        return;
    }
    auto* h = new QHBoxLayout;
    // The stretch of 1 gives the spare width to the box and leaves the widget beside it at its own
    // size.
    h->addWidget(campo, 1);
    h->addWidget(lado);
    formulario.addRow(rotulo, h);
}

void MontaJanelaCadastro(QWidget& janela, QWidget& lista, QLayout* formulario,
                         const BotoesCadastro& botoes)
{
    auto* linhaBotoes = new QHBoxLayout;
    for (QPushButton* b : {botoes.novo, botoes.ok, botoes.exclui, botoes.fecha, botoes.ajuda})
        linhaBotoes->addWidget(b);
    // Building the layout on the window installs it there, so the window must not have a layout
    // yet.
    auto* layout = new QVBoxLayout(&janela);
    layout->addWidget(&lista, 1);
    layout->addLayout(formulario);
    layout->addLayout(linhaBotoes);
}

bool PerguntaExclusao(const QString& pergunta)
{
    // Any answer other than Sim counts as no.
    return MsgBox(pergunta, Botoes::SimNao, Icone::Pergunta, QStringLiteral("Excluir")) ==
           Resposta::Sim;
}
