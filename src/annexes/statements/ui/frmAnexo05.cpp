#include "frmAnexo05.h"

#include "annexes/frames/ui/MatrizValores.h"
#include "annexes/statements/Anexo05.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "shell/Ajuda.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using Tipo = MatrizValores::Tipo;

// Boxes are named by box number and column: the box number is the line for
// lines 1 to 8 and the line plus one for lines 11 to 20.
QStringList caixas(int campo)
{
    const int numero = campo <= 8 ? campo : campo + 1;
    return {QStringLiteral("txt%1a").arg(numero), QStringLiteral("txt%1b").arg(numero),
            QStringLiteral("txt%1c").arg(numero)};
}

void linha(MatrizValores& m, int campo, const char* legenda, bool recuada = false)
{
    const Tipo t = Anexo05::Digitada(campo) ? Tipo::Digitada : Tipo::Calculada;
    m.adicionaLinha(campo, QString::fromUtf8(legenda), caixas(campo), t, recuada);
}

} // namespace

frmAnexo05::frmAnexo05(QWidget* pai)
    : JanelaAnexo({.nome = QStringLiteral("frmAnexo05"),
                   .titulo = QStringLiteral("Anexo 05 - Demonstrativo do Resultado Nominal"),
                   .ajuda = 10005,
                   .erroCarga = QStringLiteral("Erro ao tentar carregar registro."),
                   .erroGravacao = QStringLiteral("Erro ao Tentar Gravar os Dados")},
                  pai)
{
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("SSTab1"));

    auto* aba1 = new QWidget(m_abas);
    auto* l1 = new QVBoxLayout(aba1);
    l1->addWidget(new QLabel(QStringLiteral("LRF, art 53, inciso III"), aba1));
    m_divida = new MatrizValores(&Anexo05::NormalizaDigitado, aba1);
    MatrizValores& d = *m_divida;
    d.adicionaTitulos({QStringLiteral("DÍVIDA FISCAL LÍQUIDA"), QString(), QStringLiteral("SALDO")});
    m_titulos << d.adicionaTitulos({QString(), QString(), QString(), QString()},
                                   {QString(), QStringLiteral("labTitulo_A"), QStringLiteral("labTitulo_B"),
                                    QStringLiteral("labTitulo_C")})
                     .mid(1);
    d.adicionaTitulos({QString(), QStringLiteral("(a)"), QStringLiteral("(b)"), QStringLiteral("(c)")});
    linha(d, 1, "DÍVIDA CONSOLIDADA (I)");
    linha(d, 2, "DEDUÇÕES (II)");
    linha(d, 3, "Disponibilidade de Caixa bruta", true);
    linha(d, 4, " Demais Haveres Financeiros", true);
    linha(d, 5, "(-) RP  Processados(Exceto Precatórios)", true);
    linha(d, 6, "DÍVIDA CONSOLIDADA LÍQUIDA (III) = (I - II)");
    linha(d, 7, "RECEITA DE PRIVATIZAÇÕES (IV)");
    linha(d, 8, "PASSIVOS RECONHECIDOS (V)");
    d.adicionaLinha(9, QStringLiteral("DÍVIDA FISCAL LÍQUIDA (VI) = (III + IV - V)"),
                    {QStringLiteral("labTotal_A"), QStringLiteral("labTotal_B"), QStringLiteral("labTotal_C")},
                    Tipo::Rotulo);
    d.adicionaTitulos({QStringLiteral("RESULTADO NOMINAL"), QString(), QStringLiteral("PERÍODO DE REFERÊNCIA")});
    d.adicionaTitulos({QString(), QString(), QStringLiteral("No Bimestre\n(c - b)"),
                       QStringLiteral("Até o Bimestre\n(c - a)")},
                      {QString(), QString(), QString(), QStringLiteral("lblesp")});
    d.adicionaLinha(Anexo05::LinhaResultado, QStringLiteral("RESULTADO NOMINAL"),
                    {QString(), QStringLiteral("labResultado_Nominal_1"), QStringLiteral("labResultado_Nominal_2")},
                    Tipo::Rotulo);
    d.adicionaTitulos({QStringLiteral("DISCRIMINAÇÃO DA META FISCAL"), QString(), QString(),
                       QStringLiteral("VALOR CORRENTE")});
    d.adicionaLinha(Anexo05::LinhaMeta,
                    QStringLiteral("Meta de Resultado Nominal Fixada no Anexo de Metas Fiscais da LDO p/ o  "
                                   "Exercício de  Referência"),
                    {QString(), QString(), QStringLiteral("txt9c")}, Tipo::Digitada);
    d.habilita(Anexo05::LinhaMeta, 2, false);
    l1->addWidget(m_divida);
    l1->addStretch(1);

    auto* aba2 = new QWidget(m_abas);
    auto* l2 = new QVBoxLayout(aba2);
    l2->addWidget(new QLabel(
        QStringLiteral("LRF, art. 53, inciso III c/c Resolução ZEL/QZ n° 012/2007, art. 4°, inciso III"), aba2));
    m_previdencia = new MatrizValores(&Anexo05::NormalizaDigitado, aba2);
    MatrizValores& p = *m_previdencia;
    p.adicionaTitulos({QStringLiteral("DÍVIDA FISCAL LÍQUIDA PREVIDENCIÁRIA"), QString(), QStringLiteral("SALDO")});
    m_titulos << p.adicionaTitulos({QString(), QString(), QString(), QString()},
                                   {QString(), QStringLiteral("Label10"), QStringLiteral("Label5"),
                                    QStringLiteral("Label7")})
                     .mid(1);
    p.adicionaTitulos({QString(), QStringLiteral("(a)"), QStringLiteral("(b)"), QStringLiteral("(c)")});
    linha(p, 11, "DÍVIDA CONSOLIDADA PREVIDENCIÁRIA(VII)");
    linha(p, 12, "Passivo Atuarial", true);
    linha(p, 13, "Demais Dívidas", true);
    linha(p, 14, "DEDUÇÕES (VIII)");
    linha(p, 15, " Disponibilidade de Caixa Bruta", true);
    linha(p, 16, "Investimentos", true);
    linha(p, 17, "Haveres Financeiros", true);
    linha(p, 18, "(-) Restos a Pagar Processados", true);
    linha(p, 19, "DÍVIDA CONSOLIDADA LÍQUIDA PREVIDENCIÁRIA (IX) = (VII - VIII)");
    linha(p, 20, "PASSIVOS RECONHECIDOS (X)");
    p.adicionaLinha(21, QStringLiteral("DÍVIDA FISCAL LÍQUIDA PREVIDENCIÁRIA (XI) = (IX - X)"),
                    {QStringLiteral("labTotal_D"), QStringLiteral("labTotal_E"), QStringLiteral("labTotal_F")},
                    Tipo::Rotulo);
    l2->addWidget(m_previdencia);
    l2->addStretch(1);

    m_abas->addTab(aba1, QStringLiteral("DEMONSTRATIVO"));
    m_abas->addTab(aba2, QStringLiteral("REGIME PREVIDENCIÁRIO"));
    m_abas->setCurrentIndex(1);

    botaoGravar()->setFocusPolicy(Qt::StrongFocus);
    corpo()->addWidget(m_abas);
    for (MatrizValores* m : {m_divida, m_previdencia})
        connect(m, &MatrizValores::digitado, this, &frmAnexo05::marcaAlterado);
    connect(m_divida, &MatrizValores::alterado, this, &frmAnexo05::TotalizaDividaConsolidada);
    connect(m_previdencia, &MatrizValores::alterado, this, &frmAnexo05::TotalizaDividaConsolidada);

    PreencheGrid();
    m_divida->habilita(Anexo05::LinhaMeta, 2,
                       Anexo05::MetaEditavel(Estado().BimReferenciaAtual, RetornaTipoMenu()));
}

void frmAnexo05::carregaDados()
{
    const QStringList titulos = Anexo05::TitulosColunas(Estado().BimReferenciaAtual);
    for (int i = 0; i < m_titulos.size(); ++i)
        m_titulos[i]->setText(titulos.value(i % 3));
    const ValoresLinhas v = Anexo05::Carrega(Estado().BancoOrgao, Estado().BimReferenciaAtual);
    m_divida->mostraValores(v);
    m_previdencia->mostraValores(v);
}

void frmAnexo05::TotalizaDividaConsolidada()
{
    ValoresLinhas v;
    m_divida->leValores(v);
    m_previdencia->leValores(v);
    Anexo05::Totaliza(v);
    m_divida->mostraValores(v);
    m_previdencia->mostraValores(v);
}

bool frmAnexo05::gravaDados()
{
    TotalizaDividaConsolidada();
    ValoresLinhas v;
    m_divida->leValores(v);
    m_previdencia->leValores(v);
    Anexo05::Grava(Estado().BancoOrgao, Estado().BimReferenciaAtual, v);
    carregaDados();
    return true;
}
