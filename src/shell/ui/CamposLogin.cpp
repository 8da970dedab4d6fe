#include "CamposLogin.h"

#include "platform/Mensagens.h"
#include "platform/ui/Grade.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QPushButton>

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

namespace {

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
            QTimer::singleShot(0, this, [campo] {
                if (campo && campo->hasFocus()) campo->selectAll();
            });
        }
        return false;
    }
};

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
    if (maximo > 0) campo.setMaxLength(maximo);
    campo.setEchoMode(QLineEdit::Password);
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

void ConfiguraListaCadastro(Grade& lista)
{
    lista.permiteInclusao(false);
    lista.permiteExclusao(false);
    lista.setSelectionBehavior(QAbstractItemView::SelectRows);
    lista.setSelectionMode(QAbstractItemView::SingleSelection);
    lista.verticalHeader()->hide();
}

void ConfiguraCampoCodigo(QLineEdit& campo, int maximo)
{
    campo.setReadOnly(true);
    campo.setMaxLength(maximo);
    QFont negrito = campo.font();
    negrito.setBold(true);
    campo.setFont(negrito);
}

void MontaJanelaCadastro(QWidget& janela, QWidget& lista, QLayout* formulario,
                         std::initializer_list<QPushButton*> botoes)
{
    auto* linhaBotoes = new QHBoxLayout;
    for (QPushButton* b : botoes) linhaBotoes->addWidget(b);
    auto* layout = new QVBoxLayout(&janela);
    layout->addWidget(&lista, 1);
    layout->addLayout(formulario);
    layout->addLayout(linhaBotoes);
}
