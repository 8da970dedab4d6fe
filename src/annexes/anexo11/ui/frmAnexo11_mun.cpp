/*
 * Describes the municipal and state Annex 11 windows as data and registers both under their names.
 * Small functions build the column captions and widths of each kind of grid, and TelaMunicipal and
 * TelaEstadual join them with the tabs into a Tela that JanelaAnexo11 turns into widgets. Only the
 * revenue sections differ, three in one and four in the other; the ten sections and four tabs that
 * follow are shared. Grids are matched to sections by position alone, so the order of each list
 * matters.
 */
#include "frmAnexo11_mun.h"

#include "annexes/anexo11/Anexo11Estadual.h"
#include "annexes/anexo11/Anexo11Municipal.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "shell/Estado.h"
#include "shell/ui/RegistroJanelas.h"

#include <QPushButton>

namespace {

using Coluna = JanelaAnexo11::Coluna;
using GradeTela = JanelaAnexo11::GradeTela;
using Item = JanelaAnexo11::Item;

// A revenue grid: initial, updated, realised and percentage, in the order of the values in the
// section's layout, because FormataGrid pairs captions and values by index. Widths are in twips,
// and a text width below 5500 is raised to that by FormataGrid.
GradeTela Receita(const QString& descricao, int larguraAtualizada = 1750, int larguraRealizada = 1700,
                  const QString& realizada = QStringLiteral("Receita Reali. Até o Bimestre(b)"),
                  const QString& percentual = QStringLiteral("% (c)=(b/a)x100"), int largura = 4000)
{
    return {descricao, largura,
            {{QStringLiteral("Previsão Inicial"), 1500, 10}, {QStringLiteral("Previsão Atualizada(a)"), larguraAtualizada},
             {realizada, larguraRealizada}, {percentual, 1300, 15, false}}};
}

// The revenue grid with other captions and a wider realised column.
GradeTela Acoes(const QString& descricao)
{
    return Receita(descricao, 1750, 1800, QStringLiteral("Receita Realizada Até o Bimestre(b)"),
                   QStringLiteral(" % c=(b/a)*100"), 4500);
}

// The spending grids: a, the "Até o" of (e) and (g); b, the blank after "%" of (f) and (h).
GradeTela Despesa(const QString& descricao, bool fundeb, bool ateO, int larguraRpnp)
{
    const QString ate = ateO ? QStringLiteral("Até o Bimestre") : QStringLiteral("Até Bimestre");
    // fundeb is tested first, so for that grid ateO affects only the captions of (e) and (g).
    const QString emp = fundeb ? QStringLiteral("% Despesa  Emp. (f)=(e/d)x100")
                        : ateO ? QStringLiteral("Despesa  Emp. % (f)=(e/d)x100")
                               : QStringLiteral("Despesa Emp. % (f)=(e/d)x100");
    const QString liq = fundeb ? QStringLiteral("% Despesa  Liq. (h)=(g/d)x100 ")
                        : ateO ? QStringLiteral("Despesa  Liq. % (h)=(g/d)x100")
                               : QStringLiteral("Despesa Liq. % (h)=(g/d)x100");
    // Seven columns; those without numbers take the defaults of Coluna, 1500 wide and 15
    // characters. The last one is shown in the sixth period only, but must stay listed so that the
    // positions hold.
    return {descricao, 4000,
            {{QStringLiteral("Dotação Inicial"), 1500, 10},
             {QStringLiteral("Dotação Atualizada(d)")},
             {QStringLiteral("Despesa  Emp. %1(e)").arg(ate)},
             {emp},
             {QStringLiteral("Despesa  Liq. %1(g)").arg(ate)},
             {liq},
             {QStringLiteral("INSCRITAS EM RESTOS A PAGAR NÃO PROCESSADOS(i)"), larguraRpnp}}};
}

// A grid with a single amount. Its text width of 9000 is above the minimum of FormataGrid and so
// is used as given.
GradeTela Valor(const QString& descricao, int largura = 1500)
{
    return {descricao, 9000, {{QStringLiteral("VALOR"), largura}}};
}

GradeTela Restos()
{
    return {QStringLiteral("Restos a Pagar Inscritos com Disponibilidade Financeira de Recursos de Impostos "
                           "Vinculados ao Ensino"),
            7650,
            {{QStringLiteral("Saldo até o Bimestre"), 1600},
             {QStringLiteral("Cancelado em %1 (j)").arg(2016), 1700}}};
}

// A heading: section -1 tells the window to make a label instead of placing a grid. The name is
// read as Latin-1, while the text comes as a QString because the captions have accents.
Item Rotulo(const char* nome, const QString& texto)
{
    return {QString::fromLatin1(nome), texto, -1};
}

// A grid item, which carries only its section index; the caption comes from the GradeTela at the
// same index.
Item G(int secao)
{
    return {{}, {}, secao};
}

const QString TextoLabel1 = QStringLiteral("RECEITAS ADICIONAIS PARA FINANCIAMENTO DO ENSINO");
const QString TextoLabel2 = QStringLiteral("RECEITAS DO FUNDEB");
const QString TextoLabel3 = QStringLiteral("RECEITAS DO ENSINO");
const QString TextoLabel4 = QStringLiteral("OUTRAS INFORMAÇÕES PARA CONTROLE");
const QString TextoLabel5 = QStringLiteral("MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO – DESPESAS CUSTEADAS COM A RECEITA "
                                           "RESULTANTE DE IMPOSTOS E RECURSOS DO FUNDEB");
const QString TextoLabel6 = QStringLiteral("DESPESAS COM AÇÕES TÍPICAS DE MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO");

// The two revenue tabs share their caption: the tip tells them apart.
const QString DicaReceitas = QStringLiteral("Receitas do ensino");
const QString DicaAdicionais = QStringLiteral("Receitas adicionais para financiamento do ensino e receitas do FUNDEB");

// The sections after the revenue, the same in both forms; s is the first of them.
QList<GradeTela> Seguintes()
{
    // Ten entries whose order must agree with the form's sections and with the offsets s to s + 9
    // in AbasSeguintes.
    return {Despesa(QStringLiteral("DESPESAS DO FUNDEB"), true, true, 3000),
            Valor(QStringLiteral("DEDUÇÕES PARA FINS DE LIMITE DO FUNDEB")),
            Valor(QStringLiteral("INDICADORES DO FUNDEB")),
            Valor(QStringLiteral("CONTROLE DA UTILIZAÇÃO DE RECURSOS NO EXERCÍCIO SUBSEQUENTE")),
            Acoes(QStringLiteral("RECEITAS COM AÇÕES TÍPICAS DE MDE")),
            Despesa(QStringLiteral("Despesas Com Ações Tipicas de MDE"), false, true, 1500),
            Valor(QStringLiteral("DEDUÇÕES CONSIDERADAS PARA FINS DE LIMITE CONSTITUCIONAL")),
            Despesa(QStringLiteral("Outras Despesas Custeadas com Receitas Adicionais para Financiamento do Ensino"),
                    false, false, 1500),
            Restos(),
            Valor(QStringLiteral("Fluxo Financeiro dos Recursos do FUNDEB"), 1600)};
}

// The tabs from the third on; s is the section of the FUNDEB spending.
QList<JanelaAnexo11::Aba> AbasSeguintes(int s)
{
    // Places each of the ten sections once. With s = 3 they are sections 3 to 12, with s = 4
    // sections 4 to 13.
    return {{QStringLiteral("Despesas do Fundeb"), {G(s), G(s + 1), G(s + 2), G(s + 3)}},
            {QStringLiteral("Calculo do MDE"),
             {Rotulo("Label5", TextoLabel5), G(s + 4), Rotulo("Label6", TextoLabel6), G(s + 5)}},
            {QStringLiteral("Deduções/Adições"), {G(s + 6)}},
            {QStringLiteral("Outras Informações"), {Rotulo("Label4", TextoLabel4), G(s + 7), G(s + 8), G(s + 9)}}};
}

JanelaAnexo11::Tela TelaMunicipal()
{
    JanelaAnexo11::Tela t;
    t.nome = QStringLiteral("frmAnexo11_mun");
    t.grades = {Receita(QStringLiteral("RECEITAS RESULTANTES DE IMPOSTOS"), 1700, 2000),
                Receita(QStringLiteral("Receitas Adicionais para Financiamento do Ensino")),
                Receita(QStringLiteral("Receitas"))};
    t.grades += Seguintes();
    t.abas = {{QStringLiteral("Receitas"), {Rotulo("Label3", TextoLabel3), G(0)}, DicaReceitas},
              {QStringLiteral("Receitas"),
               {Rotulo("Label1", TextoLabel1), G(1), Rotulo("Label2", TextoLabel2), G(2)},
               DicaAdicionais}};
    // The argument is the number of revenue grids listed above; adding or removing one there
    // changes it.
    t.abas += AbasSeguintes(3);
    // These names are compared with the grids' object names, which come from the form; a name that
    // no section has would simply have no effect.
    t.acumuladas = {QStringLiteral("GridRecEduca"), QStringLiteral("GridOutraReceitas")};
    return t;
}

JanelaAnexo11::Tela TelaEstadual()
{
    JanelaAnexo11::Tela t;
    t.nome = QStringLiteral("frmAnexo11_Gov");
    // The deductions from transfers form a section of their own here, which moves the later
    // sections up by one compared with the municipal screen.
    t.grades = {Receita(QStringLiteral("Receitas Resultantes de Impostos(caput do art. 212 da Constituição)"), 1700, 2000),
                Receita(QStringLiteral("Deduções de Transferências Constitucionais"), 1700, 2000),
                Receita(QStringLiteral("Receitas Adicionais para Financiamento do Ensino")),
                Receita(QStringLiteral("Receitas"))};
    t.grades += Seguintes();
    t.abas = {{QStringLiteral("Receitas"), {Rotulo("Label3", TextoLabel3), G(0), G(1)}, DicaReceitas},
              {QStringLiteral("Receitas"),
               {Rotulo("Label1", TextoLabel1), G(2), Rotulo("Label2", TextoLabel2), G(3)},
               DicaAdicionais}};
    t.abas += AbasSeguintes(4);
    t.acumuladas = {QStringLiteral("GridRecEduca"), QStringLiteral("GridOutraReceitas")};
    return t;
}

} // namespace

// The screen may be a temporary, since the base class is done with it when its constructor ends.
// The form may not, because the base class keeps a reference to it.
frmAnexo11_mun::frmAnexo11_mun(QWidget* pai) : JanelaAnexo11(Anexo11Municipal::Forma(), TelaMunicipal(), pai)
{
    // A maintenance command of the catalogue, kept on the window but never shown.
    QPushButton* duplicados = Botao(this, QStringLiteral("Command1"), QStringLiteral("Excluir Campos Duplicados"));
    duplicados->hide();
    // The command stays connected while hidden, so a click sent from code still runs it. Errors
    // are caught here because an exception must not leave a slot and pass through Qt's event loop.
    connect(duplicados, &QPushButton::clicked, this, [] {
        try {
            Anexo11Municipal::ExcluiCamposDuplicados(Estado().BancoOrgao);
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro ao tentar excluir campos duplicados."), e);
        }
    });
}

// Differs from the municipal window in its form and screen, and has no maintenance command.
frmAnexo11_Gov::frmAnexo11_Gov(QWidget* pai) : JanelaAnexo11(Anexo11Estadual::Forma(), TelaEstadual(), pai) {}

// Must run before either window is asked for by name. The names are the same as in Tela::nome, and
// each call creates a new window under the parent it is given.
void RegistraJanelasAnexo11()
{
    RegistraJanela(QStringLiteral("frmAnexo11_mun"), [](QWidget* p) { return new frmAnexo11_mun(p); });
    RegistraJanela(QStringLiteral("frmAnexo11_Gov"), [](QWidget* p) { return new frmAnexo11_Gov(p); });
}
