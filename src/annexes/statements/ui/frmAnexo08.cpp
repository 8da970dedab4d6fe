/*
 * Describes a single page of fixed boxes as data and leaves the building of it to the base window.
 * The boxes are the working copy of the values: the load puts amounts into them, and the
 * recomputation reads them back, checks the lines against their limit, totals and shows the
 * result. The save takes what the boxes hold and then recomputes the screen.
 */
#include "frmAnexo08.h"

#include "annexes/statements/Anexo08.h"
#include "annexes/statements/descricao/DescricoesDemonstrativos.h"
#include "platform/Mensagens.h"

#include <QLineEdit>

namespace {

using Tipo = JanelaCaixas::Tipo;

JanelaCaixas::Tela TelaAnexo08()
{
    return {
        .definicao = {.nome = QStringLiteral("frmAnexo08"),
                      .titulo = QStringLiteral(
                          "Anexo 08 - Demonstrativo das Receitas de Operações de Crédito e "
                          "Despesas de Capital"),
                      .legenda = QStringLiteral("LRF. art. 53,§ 1º, inciso II - anexo 08"),
                      .emReais = true,
                      .ajuda = 10008,
                      .erroCarga = QStringLiteral("Erro ao Tentar Carregar Registros."),
                      .erroGravacao = QStringLiteral("Erro ao Tentar Gravar os Dados"),
                      .sucesso = QStringLiteral("Valores Gravados com Sucesso!")},
        .paginas =
            {{.quadros = {{
                  JanelaCaixas::Titulos({QStringLiteral("RECEITAS "),
                                         QStringLiteral("PREVISÃO\nATUALIZADA\n(a)"), QString(),
                                         QStringLiteral("RECEITAS REALIZADAS\n(b)"), QString(),
                                         QStringLiteral("SALDO NÃO\nREALIZADO\nc = (a - b)")}),
                  {.campo = 1,
                   .nomes = {QStringLiteral("txt1a"), QString(), QString(), QStringLiteral("txt1c"),
                             QStringLiteral("txt1d")},
                   .negrito = true},
                  JanelaCaixas::Titulos(
                      {QStringLiteral("DESPESAS"), QStringLiteral("DOTAÇÃO\nATUALIZADA\n( d )"),
                       QStringLiteral("DESPESAS\nEMPENHADAS\n( e )"),
                       QStringLiteral("DESPESAS\nLIQUIDADAS"),
                       QStringLiteral("DESPESAS INSCRITAS EM\nRESTOS A PAGAR NÃO\nPROCESSADOS"),
                       QStringLiteral("SALDO NÃO\nEXECUTADO\n( f ) = ( d - e )")}),
                  {.campo = 2},
                  {.campo = 3},
                  // The screen's own spacing, wider than the catalogue's.
                  {.campo = 4,
                   .legenda = QStringLiteral(
                       "(-)Incentivos Fiscais a Contribuinte por        Instituições Financeiras")},
                  {.campo = 5},
                  {.campo = Anexo08::LinhaResultado,
                   .nomes = {QStringLiteral("lbltotal_a"), QStringLiteral("lbltotal_c"), QString(),
                             QString(), QStringLiteral("lbltotal_d")},
                   .tipos = {Tipo::Rotulo}},
              }}}},
        .catalogo = &Descricao08::Catalogo(),
        .colunas = Anexo08::Colunas,
        .nome =
            [](int campo, int coluna) {
                static const char* const letras[] = {"a", "e", "b", "c", "d"};
                return QStringLiteral("txt%1%2").arg(campo).arg(QLatin1String(letras[coluna]));
            },
        // The balance (d) and the net capital spending (line 5) are computed.
        .tipo =
            [](int campo, int coluna) {
                return campo == Anexo08::LinhaDespesaLiquida || coluna == Anexo08::D
                           ? Tipo::Calculada
                           : Tipo::Digitada;
            },
        // Only digits and the separators: negatives arise only as results.
        .caracteres = QStringLiteral("[0-9.,]*")};
}

} // namespace

frmAnexo08::frmAnexo08(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaCaixas(sessaoAberta, TelaAnexo08(), pai)
{
    // Started here and not in the base constructor, where a virtual call would not yet reach the
    // overrides below.
    PreencheGrid();
}

void frmAnexo08::carregaDados()
{
    const Sessao s = sessao();
    mostraValores(Anexo08::Carrega(s.banco, s.periodo));
    // Has to follow mostraValores(), because totaliza() works from the boxes and not from the
    // loaded values.
    totaliza();
}

void frmAnexo08::totaliza()
{
    ValoresLinhas v = leValores();
    // Zero stands for no line over its limit; another result is the number of the offending line.
    // One line is handled per pass, so a second one is reported the next time this runs.
    if (const int excedida = Anexo08::LinhaExcedida(v)) {
        MsgBox(QStringLiteral("Valor no Bimestre não pode ser superior ao Atualizado."));
        // The cast gives null when the cell is not an edit box, and the reset and the focus are
        // then skipped.
        if (auto* c = qobject_cast<QLineEdit*>(caixa(excedida, Anexo08::C))) {
            c->setText(QStringLiteral("0,00"));
            c->setFocus();
        }
        // Leaves before the totals, so that this pass does not compute from the refused amount,
        // which v still holds although the box was set to zero.
        return;
    }
    Anexo08::Totaliza(v);
    mostraValores(v);
}

bool frmAnexo08::gravaDados()
{
    const Sessao s = sessao();
    // The values are read from the boxes at this moment; what totaliza() shows afterwards is not
    // written by this call.
    Anexo08::Grava(s.banco, s.periodo, leValores());
    totaliza();
    return true;
}
