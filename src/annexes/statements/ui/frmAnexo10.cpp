/*
 * Describes three tabs of fixed boxes, for revenue, spending and balance, and passes them to the
 * base window, which builds them. Loading shows the stored values; a recomputation reads the boxes
 * into a set of values, totals it and shows it again. The save stores the boxes and then loads the
 * period afresh, so the screen ends with what the database returns.
 */
#include "frmAnexo10.h"

#include "annexes/statements/Anexo10.h"
#include "annexes/statements/descricao/DescricoesDemonstrativos.h"
#include "platform/Bimestre.h"

namespace {

using Tipo = JanelaCaixas::Tipo;
using Item = JanelaCaixas::Item;

// A heading line in bold, or a line indented under it.
Item Linha(int campo, bool recuada = false)
{
    // The two styles exclude each other: Linha(5) is bold and flush, Linha(6, true) plain and
    // indented.
    return {.campo = campo, .negrito = !recuada, .recuada = recuada};
}

// The headings name the two years before the open period's.
JanelaCaixas::Tela TelaAnexo10(int ano)
{
    // The year goes into the headings of the third tab: for 2012 they read "2010  (h)" and "2011
    // (i) = ...", with the current balance as their sum in the last column.
    return {
        .definicao = {.nome = QStringLiteral("frmAnexo10"),
                      .titulo =
                          QStringLiteral("Anexo 10 - Demonstrativo da Receita de Alienação de "
                                         "Ativos e Aplicação dos Recursos"),
                      .legenda =
                          QStringLiteral("LRF, art. 53, § 1º, inciso III c/c Resolução ZEL/QZ n° "
                                         "012/2007, art. 4°, § 1 °, inciso III"),
                      .emReais = true,
                      .ajuda = 10010,
                      .erroCarga = QStringLiteral("Erro ao Tentar Carregar Registro"),
                      .erroGravacao = QStringLiteral("Erro ao Tentar Gravar Dados")},
        .paginas =
            {{.aba = QStringLiteral("Receitas"),
              .quadros = {{JanelaCaixas::Titulos(
                               {QStringLiteral("RECEITAS"),
                                QStringLiteral("PREVISÃO\nATUALIZADA\n(a)"),
                                QStringLiteral("RECEITAS\nREALIZADAS\n(b)"),
                                QStringLiteral("SALDO A\nREALIZAR\nc = (a - b)")}),
                           Linha(1), Linha(2, true), Linha(3, true)}}},
             {.aba = QStringLiteral("Despesas"),
              .quadros =
                  {{JanelaCaixas::Titulos(
                        {QStringLiteral("DESPESAS"), QStringLiteral("DOTAÇÃO\nATUALIZADA\n(d)"),
                         QStringLiteral("DESPESAS\nEMPENHADAS"),
                         QStringLiteral("DESPESAS\nLIQUIDADAS"),
                         QStringLiteral("DESPESAS\nPAGAS\n(e)"),
                         QStringLiteral("DESPESAS INSCRITAS\nEM RESTOS A PAGAR\nNÃO PROCESSADOS"),
                         QStringLiteral("PAGAMENTO DE\nRESTOS A PAGAR\n(f)"),
                         QStringLiteral("SALDO A PAGAR\n(g) = d-(e+f)")}),
                    Linha(4), Linha(5), Linha(6, true), Linha(7, true), Linha(8, true), Linha(9),
                    Linha(10, true), Linha(11, true)}}},
             {.aba = QStringLiteral("Saldo"),
              .quadros = {{JanelaCaixas::Titulos(
                               {QString(), QStringLiteral("%1  (h)").arg(ano - 2),
                                QStringLiteral("%1 (i) = (Ib - (IIe+ IIf))").arg(ano - 1),
                                QStringLiteral("SALDO ATUAL (j) =(IIIh + IIIi)")}),
                           Linha(Anexo10::LinhaSaldo)}}}},
        .catalogo = &Descricao10::Catalogo(),
        .colunas = Anexo10::Colunas,
        .nome =
            [](int campo, int coluna) {
                return coluna < Anexo10::ColunasDaLinha(campo) ? QStringLiteral("txt%1%2%3")
                                                                     .arg(Anexo10::TipoCampo(campo))
                                                                     .arg(QChar(u'a' + coluna))
                                                                     .arg(campo)
                                                               : QString();
            },
        .tipo = JanelaCaixas::TipoPor(&Anexo10::Digitada),
        // Only digits, the comma and at most two decimals go in.
        .caracteres = JanelaCaixas::SemSinal(),
        .nomeAbas = QStringLiteral("SSTab1")};
}

} // namespace

// The year is taken from the parameter and not from sessao(), which belongs to the base object
// that is still to be built at this point.
frmAnexo10::frmAnexo10(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaCaixas(sessaoAberta, TelaAnexo10(sessaoAberta.periodo.ano()), pai)
{
    PreencheGrid();
}

void frmAnexo10::carregaDados()
{
    const Sessao s = sessao();
    mostraValores(Anexo10::Carrega(s.banco, s.periodo));
}

void frmAnexo10::totaliza()
{
    // Works on a copy of all the boxes and shows the whole copy again, so typed boxes are
    // rewritten along with the computed ones.
    ValoresLinhas v = leValores();
    Anexo10::Totaliza(v);
    mostraValores(v);
}

bool frmAnexo10::gravaDados()
{
    const Sessao s = sessao();
    Anexo10::Grava(s.banco, s.periodo, leValores());
    // Loads again after the save, so that the boxes show the stored amounts. If Grava() throws,
    // this is not reached and the typed values stay on screen.
    carregaDados();
    return true;
}
