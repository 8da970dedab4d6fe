#include "frmAnexo18.h"

#include "annexes/frames/ui/MatrizValores.h"
#include "shell/Estado.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Anexo18;

namespace {

using Tipo = MatrizValores::Tipo;

struct Linha
{
    int campo;
    int nivel;
    const char* legenda;
};

// The captions, their indentation level, tab by tab.
const Linha Linhas1[] = {
    {1, 0, "SUJEITAS AO LIMITE PARA FINS DE CONTRATAÇÃO (I)"},
    {2, 1, " Mobiliária"},
    {3, 2, "Interna"},
    {4, 2, "Externa"},
    {5, 1, "Contratual"},
    {6, 2, "Interna"},
    {7, 3, "Abertura de Crédito"},
    {8, 3, "Aquisição Financiada de Bens e Arrendamento Mercantil Financeiro"},
    {9, 4, "Derivadas de PPP"},
    {10, 4, "Demais Aquisições Financiadas"},
    {11, 3, "Antecipação de Receita"},
    {12, 4, " Pela Venda a Termo de Bens e Serviços"},
    {13, 4, "Demais Antecipações de Receita"},
    {14, 3, "Assunção, Reconhecimento e Confissão de Dívidas (LRF, art. 29, § 1º)"},
    {15, 3, " Outras Operações de Crédito"},
    {16, 1, "Externa"},
    {17, 3, "<Tipo de operação>"},
};
const Linha Linhas2[] = {
    {18, 0, "NÃO SUJEITAS AO LIMITE PARA FINS DE CONTRATAÇÃO (II)"},
    {19, 1, "Parcelamentos de Dívidas"},
    {20, 2, "De Tributos"},
    {21, 2, "De Contribuições Sociais"},
    {22, 3, "Previdenciárias"},
    {23, 3, "Demais Contribuições Sociais"},
    {24, 2, "Do FGTS"},
    {25, 1, "Melhoria da Administração de Receitas e da Gestão Fiscal, Financeira e Patrimonial "},
    {26, 1, "Programa de Iluminação Pública - RELUZ"},
    {27, 1, "Outras Operações de Crédito Não Sujeitas ao Limite"},
};
const Linha Linhas3[] = {
    {28, 0, "RECEITA CORRENTE LÍQUIDA - RCL"},
    {29, 0, "OPERAÇÕES VEDADAS "},
    {30, 1, "Do Período de Referência (III)"},
    {31, 1, "De Períodos Anteriores ao de Referência"},
    {32, 0, "TOTAL CONSIDERADO PARA FINS DA APURAÇÃO DO CUMPRIMENTO DO LIMITE (IV)=(Ia+III)"},
    {33, 0, "LIMITE GERAL DEFINIDO POR RESOLUÇÃO DO SENADO FEDERAL PARA AS OPERAÇÕES DE CRÉDITO INTERNAS E "
            "EXTERNAS"},
    {34, 0, "LIMITE DE ALERTA (inciso III do §1º do art. 59 da LRF)"},
    {35, 0, "OPERAÇÕES DE CRÉDITO POR ANTECIPAÇÃO DA RECEITA ORÇAMENTÁRIA"},
    {36, 0, "LIMITE DEFINIDO POR RESOLUÇÃO DO SENADO FEDERAL PARA AS OPERAÇÕES DE CRÉDITO POR ANTECIPAÇÃO DA "
            "RECEITA ORÇAMENTÁRIA"},
    {37, 0, "TOTAL CONSIDERADO PARA CONTRATAÇÃO DE NOVAS OPERAÇÕES DE CRÉDITO (V) = (IV+IIa)"},
};

void adiciona(MatrizValores& m, const Linha& l)
{
    QStringList nomes;
    QList<Tipo> tipos;
    for (int c = 0; c < Colunas; ++c) {
        nomes << (TemColuna(l.campo, c) ? QStringLiteral("txt%1(%2)").arg(QChar(u'a' + c)).arg(l.campo) : QString());
        tipos << (Digitada(l.campo, c) ? Tipo::Digitada : Tipo::Calculada);
    }
    m.adicionaLinha(l.campo, QString::fromUtf8(l.legenda), nomes, tipos,
                    l.campo == 1 || l.campo == 18 || l.campo == 32, l.nivel > 0);
}

} // namespace

frmAnexo18::frmAnexo18(QWidget* pai)
    : JanelaAnexo({.nome = QStringLiteral("frmAnexo18"),
                   .titulo = QStringLiteral("Anexo 18 - Demonstrativo das Operações de Crédito"),
                   .legenda = QStringLiteral("LRF, art. 55, inciso I, alínea \"d\" e inciso III alínea \"c\" "
                                             "-Resolução n° 012/2007 ZEL/QZ, art. 6º, §2°, inciso II, alínea \"d\""),
                   .ajuda = 10018,
                   .tabelas = {Anexo18::Tabela().nome}},
                  pai)
{
    auto* abas = new QTabWidget(this);
    abas->setObjectName(QStringLiteral("SSTab1"));
    const auto novaAba = [&](const QString& rotulo, const QStringList& titulos) {
        auto* pagina = new QWidget(abas);
        auto* l = new QVBoxLayout(pagina);
        // Only digits, the comma and at most two decimals go in.
        auto* m = new MatrizValores(&ValorDigitado, pagina, QStringLiteral("[0-9.]*(,[0-9]{0,2})?"));
        m->adicionaTitulos(titulos);
        l->addWidget(m);
        abas->addTab(pagina, rotulo);
        connect(m, &MatrizValores::alterado, this, &frmAnexo18::TotalizaValores);
        connect(m, &MatrizValores::digitado, this, &frmAnexo18::marcaAlterado);
        m_abas << m;
        return std::pair{m, l};
    };
    const QStringList operacoes{QStringLiteral("OPERAÇÕES DE CRÉDITO"), QStringLiteral("No Quadrimestre"),
                                QStringLiteral("Até o Quadrimestre")};
    auto [m1, l1] = novaAba(QStringLiteral("OPERAÇÃO DE CRÉDITO (I)"), operacoes);
    for (const Linha& l : Linhas1)
        adiciona(*m1, l);
    // The type whose pair line 17 shows.
    auto* linhaTipo = new QHBoxLayout;
    linhaTipo->addWidget(new QLabel(QStringLiteral("<Tipo de operação>"), m1->parentWidget()));
    m_tipo = new QComboBox(m1->parentWidget());
    m_tipo->setObjectName(QStringLiteral("cboTipoDeOperacao"));
    m_tipo->addItems(TiposDeOperacao());
    m_tipo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    linhaTipo->addWidget(m_tipo, 1);
    l1->addLayout(linhaTipo);
    l1->addStretch(1);
    connect(m_tipo, &QComboBox::currentIndexChanged, this, &frmAnexo18::escolheTipo);

    auto [m2, l2] = novaAba(QStringLiteral("OPERAÇÃO DE CRÉDITO (II)"), operacoes);
    for (const Linha& l : Linhas2)
        adiciona(*m2, l);
    l2->addStretch(1);
    auto [m3, l3] = novaAba(QStringLiteral("APURAÇÃO DO CUMPRIMENTO DOS LIMITES"),
                            {QStringLiteral("APURAÇÃO DO CUMPRIMENTO DOS LIMITES"), QStringLiteral("VALOR"),
                             QStringLiteral("% SOBRE A RCL")});
    for (const Linha& l : Linhas3)
        adiciona(*m3, l);
    l3->addStretch(1);
    abas->setCurrentIndex(0);

    botaoGravar()->setFocusPolicy(Qt::StrongFocus);
    corpo()->addWidget(abas);
    PreencheGrid();
}

void frmAnexo18::leCaixas()
{
    ValoresLinhas v;
    for (MatrizValores* m : m_abas)
        m->leValores(v);
    v[LinhaRcl].resize(Colunas);
    v[LinhaRcl][A] = ValorLinha(m_dados.valores, LinhaRcl, A);
    m_dados.tipos[m_dados.tipo] = v.value(LinhaTipos, QVector<Moeda>(Colunas));
    m_dados.valores = v;
}

void frmAnexo18::mostra()
{
    for (MatrizValores* m : m_abas)
        m->mostraValores(m_dados.valores);
}

void frmAnexo18::escolheTipo(int tipo)
{
    if (tipo < 0)
        return;
    // The pair typed for the type shown so far stays with it.
    leCaixas();
    m_dados.tipo = tipo;
    Totaliza(m_dados);
    mostra();
}

void frmAnexo18::carregaDados()
{
    m_dados = Carrega(Estado().BancoOrgao, Estado().BimReferenciaAtual);
    const QSignalBlocker bloqueio(m_tipo);
    m_tipo->setCurrentIndex(m_dados.tipo);
    mostra();
}

void frmAnexo18::TotalizaValores()
{
    leCaixas();
    Totaliza(m_dados);
    mostra();
}

bool frmAnexo18::gravaDados()
{
    leCaixas();
    Grava(Estado().BancoOrgao, Estado().BimReferenciaAtual, m_dados);
    carregaDados();
    return true;
}
