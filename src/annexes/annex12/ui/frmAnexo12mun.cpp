#include "frmAnexo12mun.h"

#include "annexes/annex12/Anexo12Mun.h"
#include "annexes/frames/ui/MatrizValores.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "shell/Ajuda.h"
#include "shell/Estado.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using Tipo = MatrizValores::Tipo;
using namespace Anexo12Mun;

// The boxes keep the names of the form: initial values and the a column of
// lines 23 to 30 are control arrays; lines 8 to 12 are spelt with a capital T.
QString nome(int campo, int coluna)
{
    if (coluna == Inicial) return QStringLiteral("txti(%1)").arg(campo);
    if (coluna == A && campo >= 23 && campo <= 30) return QStringLiteral("txta(%1)").arg(campo);
    const QChar letra = QChar(u'a' + coluna - 1);
    const bool maiuscula = (campo >= 8 && campo <= 12 && !(campo == 11 && coluna == A)) ||
                           (campo == 33 && coluna == A);
    return QStringLiteral("%1%2%3")
        .arg(maiuscula ? QStringLiteral("Txt") : QStringLiteral("txt"))
        .arg(campo)
        .arg(letra);
}

void linha(MatrizValores& m, int campo, const char* legenda, bool recuada = true)
{
    QStringList nomes;
    QList<Tipo> tipos;
    for (int c = Inicial; c < Colunas; ++c) {
        nomes << nome(campo, c);
        tipos << (Digitada(campo, c) ? Tipo::Digitada : Tipo::Calculada);
    }
    m.adicionaLinha(campo, QString::fromUtf8(legenda), nomes, tipos, !recuada, recuada);
}

// The lines of the form: number, caption, indented under a heading.
struct Linha
{
    int campo;
    const char* legenda;
    bool recuada;
};
const Linha Linhas[] = {
    {1, "RECEITA DE IMPOSTOS E TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS(I)", false},
    {2, "Impostos", true},
    {3, "Multas, Juros de Mora,Atualização Monetária e Dívida Ativa dos Impostos", true},
    {4, "Receita de Tranferências Constitucionais Legais", true},
    {5, "Da União", true},
    {6, "Do Estado", true},
    {7, "TRANSFERÊNCIA DE RECURSOS DO SISTEMA ÚNICO DE SAÚDE - SUS (II)", false},
    {8, "Da União para o Município", true},
    {9, "Do Estado  Para o Município", true},
    {10, "Demais Municípios para o Município", true},
    {11, "Outras Receitas do SUS", true},
    {12, "RECEITAS DE OPERAÇÕES DE CRÉDITO VINCULADOS À SAÚDE(III)", false},
    {13, "OUTRAS RECEITAS ORÇAMENTÁRIAS", false},
    {14, "(-)DEDUÇÃO PARA O FUNDEB", false},
    {15, "DESPESAS CORRENTES", false},
    {16, "Pessoal e Encargos Sociais", true},
    {17, "Juros e Encargos da Dívida", true},
    {18, "Outras Despesas Correntes", true},
    {19, "DESPESAS DE CAPITAL", false},
    {20, "Investimentos", true},
    {21, "Inversões Financeiras", true},
    {22, "Amortização da Dívida ", true},
    {23, "DESPESAS COM SAÚDE", false},
    {24, "(-)DESPESAS COM INATIVOS E PENSIONISTAS", true},
    {25, "(-)DESPESAS CUSTEADAS COM OUTROS RECURSOS DESTINADOS A SAÚDE", true},
    {26, "Recursos de Transferência do Sistema Único da Saúde - SUS", true},
    {27, "Recursos de Operações de Crédito", true},
    {28, "Outros Recursos", true},
    {29,
     "(-)RP INSCRITOS NO EXERCICIO SEM DISPONIBILIDADE FINANCEIRA VINCULADA  DE RECURSOS PRÓPRIOS",
     true},
    {30, "RP DE DESPESAS PRÓPRIAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE", true},
    {31, "Atenção Básica", true},
    {32, "Assistência Hospitalar e Ambulatorial", true},
    {33, "Suporte Profilático e Terapêutico", true},
    {34, "Vigilância Sanitária", true},
    {35, "Vigilância Epidemiológica", true},
    {36, "Alimentação e Nutrição", true},
    {37, "Outras Subfunções", true},
    {38, "DESPESAS COM SAÚDE", false},
    {39, "(-)DESPESAS COM INATIVOS E PENSIONISTAS", true},
    {40, "(-)DESPESAS CUSTEADAS COM OUTROS  RECURSOS DESTINADOS A SAÚDE", true},
    {41, "Recursos de trnsferência do Sistema Único da Saúde - SUS", true},
    {42, "Recursos de Operações de Crédito", true},
    {43, "Outros Recursos", true},
    {44,
     "(-)RP INSCRITOS NO EXERCÍCO  SEM DISPONIBILIDADE FINANCEIRA VINCULADA  DE RECURSOS PRÓPIOS",
     true},
};

// Lines primeiro..ultimo of the form on a page.
void linhas(MatrizValores& m, int primeiro, int ultimo)
{
    for (const Linha& l : Linhas)
        if (l.campo >= primeiro && l.campo <= ultimo) linha(m, l.campo, l.legenda, l.recuada);
}

void total(MatrizValores& m, int campo, const char* legenda, const QStringList& nomes)
{
    m.adicionaLinha(campo, QString::fromUtf8(legenda), nomes, Tipo::Rotulo);
}

} // namespace

frmAnexo12mun::frmAnexo12mun(QWidget* pai)
    : JanelaAnexo({.nome = QStringLiteral("frmAnexo12mun"),
                   .titulo = QStringLiteral("Anexo 12 - Demonstrativo da Receita de Impostos e das Despesas com Saúde "),
                   .ajuda = 1200,
                   .erroGravacao = QStringLiteral("Erro ao tentar gravar os valores do Anexo 12."),
                   .tamanho = {16500, 9000}},
                  pai)
{
    auto* abas = new QTabWidget(this);
    abas->setObjectName(QStringLiteral("SSTab1"));
    const auto pagina = [&](const QString& titulo, const QStringList& cabecalho,
                            const QStringList& letras, int periodo) {
        auto* rolagem = new QScrollArea(abas);
        rolagem->setWidgetResizable(true);
        auto* m =
            new MatrizValores(&ValorDigitado, rolagem, QStringLiteral("[0-9.]*(,[0-9]{0,2})?"));
        m->adicionaTitulos(cabecalho);
        QStringList nomes(5);
        QStringList textos(5);
        if (periodo > 0) {
            nomes[3] = QStringLiteral("lblateosem%1").arg(periodo);
        }
        textos[3] = QStringLiteral("<ate o sem. atual>");
        const QList<QLabel*> t = m->adicionaTitulos(textos, nomes);
        if (periodo > 0) m_periodos << t[3];
        m->adicionaTitulos(letras);
        rolagem->setWidget(m);
        abas->addTab(rolagem, titulo);
        connect(m, &MatrizValores::alterado, this, &frmAnexo12mun::TotalizaValores);
        m_paginas << m;
        return m;
    };

    MatrizValores& p1 = *pagina(QStringLiteral("Receitas"),
                                {QStringLiteral("RECEITA"), QStringLiteral("PREVISÃO  INICIAL"),
                                 QStringLiteral("PREVISÃO ATUALIZADA"),
                                 QStringLiteral("RECEITAS REALIZADAS"), QStringLiteral("%")},
                                {QString(), QString(), QStringLiteral("(a)"), QStringLiteral("(b)"),
                                 QStringLiteral("(b / a)")},
                                1);
    linhas(p1, 1, 14);
    total(p1, TotalReceitas, "TOTAL",
          {QStringLiteral("lblprevinicrec"), QStringLiteral("lbltotalrec_a"),
           QStringLiteral("lbltotalrec_b"), QStringLiteral("lbltotalrec_c")});

    const QString dotacao = QStringLiteral("DOTAÇÃO INICIAL");
    MatrizValores& p2 =
        *pagina(QStringLiteral("Despesas com Saúde (por Natureza)"),
                {QStringLiteral("DESPESAS COM SAÚDE\n(Por Grupo de Natureza de Despesa)"), dotacao,
                 QStringLiteral("DOTAÇÃO ATUALIZADA"), QStringLiteral("DESPESAS LIQUIDADAS"),
                 QStringLiteral("%")},
                {QString(), QString(), QStringLiteral("(c)"), QStringLiteral("(d)"),
                 QStringLiteral("(d / c)")},
                2);
    linhas(p2, 15, 22);
    total(p2, TotalDespesas, "TOTAL(IV)",
          {QStringLiteral("lblprevinicdesp"), QStringLiteral("lbldescomSaude_a(0)"),
           QStringLiteral("lbldescomSaude_b"), QStringLiteral("lbldescomSaude_c")});

    MatrizValores& p3 = *pagina(
        QStringLiteral("Despesas Próprias com  Ações e Serviços Públicos de  Saúde"),
        {QStringLiteral("DESPESAS PRÓPRIAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE"), dotacao,
         QStringLiteral("DOTAÇÃO ATUALIZADA"), QStringLiteral("DEPSESAS LIQUIDADAS"),
         QStringLiteral("%")},
        {QString(), QString(), QString(), QStringLiteral("(e)"), QStringLiteral("(e/desp. saúde)")},
        3);
    linhas(p3, 23, 29);
    total(p3, TotalProprias,
          "TOTAL DAS DESPESAS PRÓPRIAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE (V)",
          {QStringLiteral("lbldescomSaude_i"), QStringLiteral("lbldescomSaude_a(1)"),
           QStringLiteral("lbltotaldespropia"), QStringLiteral("lblporcentpropia")});
    p3.adicionaTitulos({QStringLiteral("CONTROLE DE RESTOS A PAGAR VINC. A SAUDE"),
                        QStringLiteral("INSCRITOS EM EXERCÍCIOS ANTERIORES"), QString(),
                        QStringLiteral("RESTOS A PAGAR"), QString()});
    p3.adicionaTitulos({QString(), QStringLiteral("Aplicação minima em 2005(f)"),
                        QStringLiteral("Aplçicação apurada em 2005(g)"),
                        QStringLiteral("Inscritos em 31 de dezembro de 2005"),
                        QStringLiteral("Cancelados em 2006(h)")});
    linhas(p3, 30, 30);
    p3.adicionaLinha(Compensacao,
                     QStringLiteral("COMPENSAÇÃO DE RESTOS A PAGAR CANCELADOS EM 2006 (VI)"),
                     {QString(), QString(), QStringLiteral("txtCompensacao")}, Tipo::Calculada);

    MatrizValores& p4 = *pagina(
        QStringLiteral("Despesas com Saúde (por Subfunção)"),
        {QStringLiteral("DESPESAS COM SAÚDE\n(Por Subfunção)"), dotacao,
         QStringLiteral("DOTAÇÃO ATUALIZADA"), QStringLiteral("DEPSESAS LIQUIDADAS"),
         QStringLiteral("%")},
        {QString(), QString(), QString(), QStringLiteral("(i)"), QStringLiteral("(i / total i)")},
        4);
    p4.adicionaLinha(
        Limite,
        QStringLiteral(
            "PARTICIPAÇÃO DAS DESPESAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE NA RECEITA DE "
            "IMPOSTOS E TRANSFERÊNCIAS CONSTITUCIONAIS LEGAIS - LIMITE CONSTITUCIONAL <%> "
            "(V - VI/I)"),
        {QStringLiteral("lbllimite")}, Tipo::Rotulo);
    linhas(p4, 31, 37);
    total(p4, TotalSubfuncoes, "TOTAL",
          {QStringLiteral("lbltotali"), QStringLiteral("lbltotal_c"), QStringLiteral("lbltotal_e"),
           QStringLiteral("lblpercent_e")});

    MatrizValores& p5 = *pagina(
        QStringLiteral("Evolução do Percentual da Despesa com Saúde"),
        {QStringLiteral("DESPESAS COM SAÚDE\n(Por Subfunção)"), dotacao,
         QStringLiteral("DOTAÇÃO ATUALIZADA"), QStringLiteral("DEPSESAS LIQUIDADAS"),
         QStringLiteral("%")},
        {QString(), QString(), QString(), QStringLiteral("(e)"), QStringLiteral("(e/desp. saúde)")},
        0);
    linhas(p5, 38, 44);
    total(p5, TotalEvolucao, "DESPESAS COM  AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE",
          {QStringLiteral("lbltotalDespPropia_i"), QStringLiteral("lbltotalDespPropia_a"),
           QStringLiteral("lbltotalDespPropia_b"), QStringLiteral("lbltotalDespPropia_c")});

    auto* aviso = new QLabel(
        QStringLiteral("OBS AO DESENVOLVIMENTO: ESTE FORM NÃO ESTÁ SENDO UTILIZADO"), this);
    aviso->setObjectName(QStringLiteral("Label34"));
    botaoGravar()->setFocusPolicy(Qt::StrongFocus);
    corpo()->addWidget(aviso);
    corpo()->addWidget(abas, 1);
    for (MatrizValores* m : m_paginas)
        connect(m, &MatrizValores::digitado, this, &frmAnexo12mun::marcaAlterado);

    abas->setCurrentIndex(0);
    for (QLabel* l : m_periodos)
        l->setText(TituloPeriodo(Estado().BimReferenciaAtual));
    PreencheGrid();
}

void frmAnexo12mun::carregaDados()
{
    const ValoresLinhas v = Carrega(Estado().BancoOrgao, Estado().BimReferenciaAtual);
    for (MatrizValores* m : m_paginas)
        m->mostraValores(v);
}

void frmAnexo12mun::TotalizaValores()
{
    ValoresLinhas v;
    for (MatrizValores* m : m_paginas)
        m->leValores(v);
    Totaliza(v);
    for (MatrizValores* m : m_paginas)
        m->mostraValores(v);
}

bool frmAnexo12mun::gravaDados()
{
    ValoresLinhas v;
    for (MatrizValores* m : m_paginas)
        m->leValores(v);
    Grava(Estado().BancoOrgao, Estado().BimReferenciaAtual, v);
    return true;
}
