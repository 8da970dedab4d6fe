/*
 * Creates and prepares the small controls that windows are assembled from. The functions that
 * create a widget give it a parent, which owns it under Qt's rules, so the returned pointer is for
 * further setup and not for deleting. The others adapt a box that exists already or turn twips
 * into pixels.
 */
#include "Formulario.h"

#include "FiltroTecla.h"
#include "platform/Mensagens.h"
#include "platform/Valores.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

QPushButton* Botao(QWidget* pai, const QString& nome, const QString& legenda, const QString& dica)
{
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    if (!dica.isEmpty()) b->setToolTip(dica);
    return b;
}

QGroupBox* CaixaBotoes(QWidget* pai, std::initializer_list<QPushButton*> botoes,
                       const QString& titulo)
{
    auto* caixa = new QGroupBox(titulo, pai);
    auto* l = new QHBoxLayout(caixa);
    l->addStretch(1);
    for (QPushButton* b : botoes)
        l->addWidget(b);
    return caixa;
}

QLabel* Cabecalho(QWidget* pai, const QString& texto, const QString& nome)
{
    auto* l = new QLabel(texto, pai);
    if (!nome.isEmpty()) l->setObjectName(nome);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLineEdit* CaixaNomeada(QWidget* pai, const QString& nome, int maximo)
{
    auto* c = new QLineEdit(pai);
    c->setObjectName(nome);
    if (maximo > 0) c->setMaxLength(maximo);
    return c;
}

void AplicaMascaraData(QLineEdit& caixa)
{
    caixa.setInputMask(MascaraData);
}

int Pixels(int twips, const QWidget* referencia)
{
    double dpi = 96.0;
    if (referencia)
        dpi = referencia->logicalDpiX();
    else if (const QScreen* tela = QGuiApplication::primaryScreen())
        dpi = tela->logicalDotsPerInchX();
    // At 96 dpi, 1500 twips give 100 pixels. Zero or negative twips still give 1, so a caller that
    // means "hidden" has to test the twips itself.
    return qMax(1, qRound(twips * dpi / 1440.0));
}

void AplicaCaixaValor(QLineEdit& caixa)
{
    InstalaFiltroTecla(caixa, [](int codigo, EstadoTexto&) {
        FiltraTeclaValor(codigo);
        return codigo;
    });
    // The box is also the context object, so the connection goes when the box does and the
    // captured reference cannot outlive it.
    QObject::connect(&caixa, &QLineEdit::editingFinished, &caixa, [&caixa] {
        const QString texto = caixa.text();
        // Leaving early here is what keeps a blank box blank.
        if (texto.trimmed().isEmpty()) return;
        if (const auto v = LeValor(texto)) {
            caixa.setText(FormataValor(*v));
            return;
        }
        // The text first, so that the box's focus leaving again for the message reads an amount.
        caixa.setText(QStringLiteral("0,00"));
        MostraMensagem(QStringLiteral("Valor Inválido."));
    });
}
