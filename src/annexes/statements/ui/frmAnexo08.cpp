#include "frmAnexo08.h"

#include "annexes/frames/ui/MatrizValores.h"
#include "annexes/statements/Anexo08.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "shell/Ajuda.h"
#include "shell/Estado.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Tipo = MatrizValores::Tipo;

QStringList celulas(int campo)
{
    QStringList r;
    for (const char* letra : {"a", "e", "b", "c", "d"})
        r << QStringLiteral("txt%1%2").arg(campo).arg(QLatin1String(letra));
    return r;
}

} // namespace

frmAnexo08::frmAnexo08(QWidget* pai)
    : JanelaAnexo({.nome = QStringLiteral("frmAnexo08"),
                   .titulo = QStringLiteral("Anexo 08 - Demonstrativo das Receitas de Operações de Crédito e Despesas "
                                            "de Capital"),
                   .legenda = QStringLiteral("LRF. art. 53,§ 1º, inciso II - anexo 08"),
                   .emReais = true,
                   .ajuda = 10008,
                   .erroCarga = QStringLiteral("Erro ao Tentar Carregar Registros."),
                   .erroGravacao = QStringLiteral("Erro ao Tentar Gravar os Dados"),
                   .sucesso = QStringLiteral("Valores Gravados com Sucesso!")},
                  pai)
{
    // Only digits and the separators: negatives arise only as results.
    m_matriz = new MatrizValores(&ValorDigitado, this, QStringLiteral("[0-9.,]*"));
    MatrizValores& m = *m_matriz;
    m.adicionaTitulos({QStringLiteral("RECEITAS "), QStringLiteral("PREVISÃO\nATUALIZADA\n(a)"),
                       QString(), QStringLiteral("RECEITAS REALIZADAS\n(b)"), QString(),
                       QStringLiteral("SALDO NÃO\nREALIZADO\nc = (a - b)")});
    m.adicionaLinha(1, QStringLiteral("RECEITAS DE OPERAÇÕES DE CRÉDITO (I)"),
                    {QStringLiteral("txt1a"), QString(), QString(), QStringLiteral("txt1c"), QStringLiteral("txt1d")},
                    {Tipo::Digitada, Tipo::Digitada, Tipo::Digitada, Tipo::Digitada, Tipo::Calculada}, true);
    m.adicionaTitulos({QStringLiteral("DESPESAS"), QStringLiteral("DOTAÇÃO\nATUALIZADA\n( d )"),
                       QStringLiteral("DESPESAS\nEMPENHADAS\n( e )"), QStringLiteral("DESPESAS\nLIQUIDADAS"),
                       QStringLiteral("DESPESAS INSCRITAS EM\nRESTOS A PAGAR NÃO\nPROCESSADOS"),
                       QStringLiteral("SALDO NÃO\nEXECUTADO\n( f ) = ( d - e )")});
    const QList<Tipo> linhaDespesa{Tipo::Digitada, Tipo::Digitada, Tipo::Digitada, Tipo::Digitada, Tipo::Calculada};
    m.adicionaLinha(2, QStringLiteral("DESPESA DE CAPITAL"), celulas(2), linhaDespesa, false);
    m.adicionaLinha(3, QStringLiteral("(-)Incentivos Fiscais a Contribuinte"), celulas(3), linhaDespesa, false);
    m.adicionaLinha(4, QStringLiteral("(-)Incentivos Fiscais a Contribuinte por        Instituições Financeiras"),
                    celulas(4), linhaDespesa, false);
    m.adicionaLinha(5, QStringLiteral("DESPESAS DE CAPITAL LÍQUIDA(II)"), celulas(5), Tipo::Calculada);
    m.adicionaLinha(Anexo08::LinhaResultado,
                    QStringLiteral("RESULTADO PARA APURAÇÃO DA REGRA DE OURO (III) = (I - II)"),
                    {QStringLiteral("lbltotal_a"), QStringLiteral("lbltotal_c"), QString(), QString(),
                     QStringLiteral("lbltotal_d")},
                    Tipo::Rotulo);

    botaoGravar()->setFocusPolicy(Qt::StrongFocus);
    corpo()->addWidget(m_matriz);
    corpo()->addStretch(1);
    connect(m_matriz, &MatrizValores::digitado, this, &frmAnexo08::marcaAlterado);
    connect(m_matriz, &MatrizValores::alterado, this, &frmAnexo08::TotalizaColunas);
    PreencheGrid();
}

void frmAnexo08::carregaDados()
{
    m_matriz->mostraValores(Anexo08::Carrega(Estado().BancoOrgao, Estado().BimReferenciaAtual));
    TotalizaColunas();
}

void frmAnexo08::TotalizaColunas()
{
    ValoresLinhas v;
    m_matriz->leValores(v);
    if (const int excedida = Anexo08::LinhaExcedida(v)) {
        MsgBox(QStringLiteral("Valor no Bimestre não pode ser superior ao Atualizado."));
        if (auto* c = qobject_cast<QLineEdit*>(m_matriz->controle(excedida, Anexo08::C))) {
            c->setText(QStringLiteral("0,00"));
            c->setFocus();
        }
        return;
    }
    Anexo08::Totaliza(v);
    m_matriz->mostraValores(v);
}

bool frmAnexo08::gravaDados()
{
    ValoresLinhas v;
    m_matriz->leValores(v);
    Anexo08::Grava(Estado().BancoOrgao, Estado().BimReferenciaAtual, v);
    TotalizaColunas();
    return true;
}
