/*
 * Builds an invoice form and sends its six fields to an authentication service, showing one of two
 * labels for the verdict. Fields are checked at two moments: eventFilter calls saiDe when the
 * focus leaves a field and brings it back if the check fails, and Validar tests that the fields
 * are filled before it calls the service. Both share m_voltando, which keeps focus changes caused
 * by a message box or a forced return from starting another check.
 */
#include "ValidaSet.h"

#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Janelas.h"
#include "shell/Conversoes.h"
#include "shell/Documentos.h"
#include "shell/NotaFiscal.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// What the masked date field displays while nothing is typed. Validar compares displayText() with
// it, so it has to match the mask set by AplicaMascaraData.
const QString DataVazia = QStringLiteral("__/__/____");
const QString ValorVazio = QStringLiteral("0,00");

void aviso(const QString& texto)
{
    MsgBox(texto, Botoes::Ok, Icone::Nenhum, TituloPrograma);
}
} // namespace

ValidaSet::ValidaSet(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("ValidaSet"));
    setWindowTitle(QStringLiteral("Validar código autenticador da nota fiscal"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto campo = [this](const char* nome) {
        auto* c = new QLineEdit(this);
        c->setObjectName(QString::fromLatin1(nome));
        c->installEventFilter(this);
        return c;
    };
    m_numero = campo("txtnumeronf");
    m_serie = campo("txtserienf");
    m_data = campo("txtdataemissaonf");
    AplicaMascaraData(*m_data);
    m_valor = campo("txtvalornf");
    m_valor->setText(ValorVazio);
    m_cnpj = campo("txtcnpjemitentenf");
    m_codigo = campo("txtcodigovalidacaonf");
    form->addRow(QStringLiteral("Número da Nota Fiscal:"), m_numero);
    form->addRow(QStringLiteral("Série da Nota Fiscal:"), m_serie);
    form->addRow(QStringLiteral("Data de Emissão da Nota Fiscal:"), m_data);
    form->addRow(QStringLiteral("Valor Total da Nota Fiscal:"), m_valor);
    form->addRow(QStringLiteral("CNPJ do Emitente da Nota Fiscal:"), m_cnpj);
    form->addRow(QString(),
                 new QLabel(QStringLiteral("(Apenas Números. Ex: 11222333000181)"), this));
    form->addRow(QStringLiteral("Código de Validação da Nota Fiscal:"), m_codigo);
    layout->addLayout(form);
    m_certo = new QLabel(QStringLiteral("Código validado com sucesso"), this);
    m_certo->setObjectName(QStringLiteral("lblCerto"));
    m_certo->setStyleSheet(QStringLiteral("color: blue; font-weight: bold; font-size: 12pt;"));
    m_errado = new QLabel(QStringLiteral("Código não é válido"), this);
    m_errado->setObjectName(QStringLiteral("lblErrado"));
    m_errado->setStyleSheet(QStringLiteral("color: red; font-weight: bold; font-size: 12pt;"));
    // An explicit hide() keeps both labels out of sight when the form itself is shown.
    m_certo->hide();
    m_errado->hide();
    layout->addWidget(m_certo);
    layout->addWidget(m_errado);
    auto* botoes = new QHBoxLayout;
    auto botao = [&](const char* nome, const char* legenda) {
        auto* b = new QPushButton(QString::fromUtf8(legenda), this);
        b->setObjectName(QString::fromLatin1(nome));
        botoes->addWidget(b);
        return b;
    };
    connect(botao("cmdlimpar", "&Limpar Tela"), &QPushButton::clicked, this, &ValidaSet::Limpar);
    connect(botao("cmdValidar", "&Validar"), &QPushButton::clicked, this, &ValidaSet::Validar);
    connect(botao("cmdSair", "&Sair"), &QPushButton::clicked, this, &QWidget::close);
    layout->addLayout(botoes);
    InstalaFiltroTecla(*m_valor, &FiltraTeclaValor);
    InstalaFiltroTecla(*m_cnpj, &FiltraTeclaValor);
    CentralizaForm(*this);
}

bool ValidaSet::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* campo = qobject_cast<QLineEdit*>(objeto);
    if (!campo) return QWidget::eventFilter(objeto, evento);
    // A verdict holds for the values it was given for, so entering a field takes it away.
    if (evento->type() == QEvent::FocusIn) {
        m_certo->hide();
        m_errado->hide();
    } else if (evento->type() == QEvent::FocusOut && !m_voltando) {
        if (!saiDe(campo)) {
            m_voltando = true;
            // The focus is still on its way to another widget during FocusOut, so setFocus() waits
            // for the event loop. The flag stays set until then, so the field that loses the focus
            // in between is not checked. With campo as context, the call is dropped if the field
            // is destroyed first.
            QTimer::singleShot(0, campo, [this, campo] {
                campo->setFocus();
                m_voltando = false;
            });
        }
    }
    // The event is passed on in either case, so the line edit still does its own focus handling.
    return QWidget::eventFilter(objeto, evento);
}

bool ValidaSet::saiDe(QLineEdit* campo)
{
    // This notice does not hold the focus: the branch falls through to true.
    if (campo == m_serie && m_serie->text() == QLatin1String("(Ver Serie)")) {
        aviso(QStringLiteral("Apenas a série  TAL pode ser validade"));
    } else if (campo == m_data) {
        // displayText() includes the mask characters, so an untouched date fails here as well as
        // an impossible one such as 31/02/2024.
        if (!QDate::fromString(m_data->displayText(), QStringLiteral("dd/MM/yyyy")).isValid()) {
            aviso(QStringLiteral("Data inválida"));
            return false;
        }
    } else if (campo == m_valor) {
        QString t = m_valor->text();
        bool ok = false;
        // Tests a copy: 1.234,56 loses its point and is read as 1234.56. Text that is not a number
        // stays as typed and the focus still moves on.
        QString(t).remove('.').replace(',', '.').trimmed().toDouble(&ok);
        if (ok) {
            m_valor->setText(FormataValorTela(t));
        }
    } else if (campo == m_cnpj) {
        QString texto = m_cnpj->text();
        const QString digitos = Documentos::ValidaCNPJ(SessaoAtual().banco, texto);
        // Positions 12 and 13, counted from zero, hold the check digits: 81 in 11222333000181.
        // Punctuation would shift them, hence the hint to type numbers only.
        if (m_cnpj->text().mid(12, 2) != digitos) {
            aviso(QStringLiteral("O número ") + m_cnpj->text().trimmed() +
                  QStringLiteral(" não é um CNPJ válido"));
            return false;
        }
    }
    return true;
}

void ValidaSet::Validar()
{
    const std::pair<QLineEdit*, const char*> exigidos[] = {
        {m_numero, "Informe o número da Nota Fiscal"},
        {m_serie, "Informe a série da Nota Fiscal"},
        {m_data, "Informe a data de emissão da Nota Fiscal"},
        {m_valor, "Informe o valor da Nota Fiscal"},
        {m_cnpj, "Informe o CNPJ do emitente da Nota Fiscal"},
        {m_codigo, "Informe o código de validação da Nota Fiscal"},
    };
    for (const auto& [campo, texto] : exigidos) {
        // The date shows its mask and the value starts at 0,00, so isEmpty() cannot tell that they
        // are unfilled. A total typed as 0,00 therefore counts as not informed.
        const bool vazio = campo == m_data    ? campo->displayText() == DataVazia
                           : campo == m_valor ? campo->text() == ValorVazio
                                              : campo->text().isEmpty();
        if (vazio) {
            // The box and setFocus() both move the focus; with the flag set, eventFilter does not
            // run saiDe and no second box opens over this one.
            m_voltando = true;
            aviso(QString::fromUtf8(texto));
            campo->setFocus();
            m_voltando = false;
            return;
        }
    }
    try {
        QString valor = m_valor->text();
        // The labels change only after Valida returns. An Erro thrown in this block ends in a box
        // and leaves them as they were.
        const Moeda total = ConverteValor(valor);
        auto servico = CriaAutenticadorNotaFiscal();
        const bool valido = servico->Valida(m_numero->text().trimmed(), m_serie->text().trimmed(),
                                            m_data->displayText().trimmed(), total,
                                            m_cnpj->text().trimmed(), m_codigo->text().trimmed());
        m_certo->setVisible(valido);
        m_errado->setVisible(!valido);
    } catch (const Erro& e) {
        MsgBox(e.descricao(), Botoes::Ok, Icone::Exclamacao, TituloPrograma);
    }
}

void ValidaSet::Limpar()
{
    m_numero->clear();
    m_serie->clear();
    m_cnpj->clear();
    m_codigo->clear();
    m_data->setText(QString());
    // Back to 0,00 and not to empty text, because Validar recognises an unfilled value by it.
    m_valor->setText(ValorVazio);
    m_certo->hide();
    m_errado->hide();
    m_numero->setFocus();
}
