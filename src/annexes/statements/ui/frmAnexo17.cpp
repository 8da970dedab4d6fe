#include "frmAnexo17.h"

#include "annexes/frames/ui/MatrizValores.h"
#include "shell/Estado.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Anexo17;

namespace {

using Tipo = MatrizValores::Tipo;

QString nomeCaixa(int campo, int coluna)
{
    return QStringLiteral("txt%1%2%3").arg(TipoCampo(campo)).arg(QChar(u'a' + coluna)).arg(campo);
}

void linha(MatrizValores& m, Forma forma, int campo, const char* legenda)
{
    QStringList nomes;
    for (int c = 0; c < Colunas(forma); ++c)
        nomes << nomeCaixa(campo, c);
    const bool negrito = (campo >= LinhaTotal && campo <= LinhaAlerta) || campo == 18;
    m.adicionaLinha(campo, QString::fromUtf8(legenda), nomes,
                    QList<Tipo>{Digitada(campo) ? Tipo::Digitada : Tipo::Calculada}, negrito,
                    Digitada(campo) && campo != LinhaRcl);
}

} // namespace

frmAnexo17::frmAnexo17(Forma forma, QWidget* pai)
    : JanelaAnexo(
          {.nome = forma == Forma::Geral ? QStringLiteral("frmAnexo17") : QStringLiteral("frmAnexo17mn"),
           .titulo = forma == Forma::Geral
                         ? QStringLiteral("Anexo 17 - Demonstrativo das Garantias e Contragarantias de Valores")
                         : QStringLiteral("Anexo 17"),
           .legenda = forma == Forma::Geral
                          ? QStringLiteral("LRF, art. 55, inciso I, alínea \"c\" e art. 40, § 1º - Resolução n° "
                                           "012/2007 ZEL/QZ, art. 6º, §2°, inciso II, \"c\";")
                          : QStringLiteral("LRF, art. 55, inciso I, alínea \"c\" e art. 40, § 1º - Anexo 17"),
           .emReais = true,
           .ajuda = 10017,
           .tabelas = {Tabela(forma).tabela}},
          pai),
      m_forma(forma)
{
    const bool geral = forma == Forma::Geral;
    auto* abas = new QTabWidget(this);
    abas->setObjectName(QStringLiteral("SSTab1"));
    const QString grupo = QStringLiteral("SALDO DO EXERCÍCIO DE %1").arg(AnoExercicio);
    const auto novaAba = [&](const QString& rotulo, const QString& titulo, const QString& nomeGrupo,
                             const QStringList& periodos) {
        auto* pagina = new QWidget(abas);
        auto* l = new QVBoxLayout(pagina);
        // Only digits, the comma and at most two decimals go in: no amount is negative.
        auto* m = new MatrizValores(&ValorDigitado, pagina, QStringLiteral("[0-9.]*(,[0-9]{0,2})?"));
        m->adicionaTitulos({titulo, QString(), grupo}, {QString(), QString(), nomeGrupo});
        m->adicionaTitulos(QStringList{QString(), QStringLiteral("SALDO EXERCÍCIO ANTERIOR")} + periodos);
        l->addWidget(m);
        l->addStretch(1);
        abas->addTab(pagina, rotulo);
        connect(m, &MatrizValores::alterado, this, &frmAnexo17::TotalizaValores);
        connect(m, &MatrizValores::digitado, this, &frmAnexo17::marcaAlterado);
        m_abas << m;
        return m;
    };
    const QStringList quadrimestres{QStringLiteral("Até o 1o Quadrim."), QStringLiteral("Até o 2o Quadrim."),
                                    QStringLiteral("Até o 3o Quadrim.")};
    const QStringList semestres{QStringLiteral("Até o 1o Semestre."), QStringLiteral("Até o 2o Semestre.")};

    MatrizValores& g = *novaAba(QStringLiteral("Garantias"), QStringLiteral("GARANTIAS CONCEDIDAS"),
                                QStringLiteral("Label12"), geral ? quadrimestres : semestres);
    linha(g, forma, 1, "EXTERNAS (I)");
    linha(g, forma, 2, "Aval ou fiança em operações de crédito");
    linha(g, forma, 3, "Outras garantias nos Termos da LRF");
    linha(g, forma, 4, "INTERNAS (II)");
    linha(g, forma, 5, "Aval ou fiança em operações de crédito");
    linha(g, forma, 6, "Outras Garantias nos Termos da LRF");
    linha(g, forma, 7, "TOTAL GARANTIAS CONCEDIDAS (III) = (I+II)");
    linha(g, forma, 8, "RECEITA CORRENTE LÍQUIDA - RCL (IV)");
    linha(g, forma, 9, "% do TOTAL DAS GARANTIAS sobre a RCL");
    linha(g, forma, 10, "LIMITE DEFINIDO POR RESOLUÇÃO DO SENADO FEDERAL");
    linha(g, forma, 11, "LIMITE DE ALERTA (inciso III do §1º do art. 59 da LRF)");

    MatrizValores& k = *novaAba(QStringLiteral("Contra-Garantias"),
                                geral ? QStringLiteral("CONTRAGARANTIAS") : QStringLiteral("CONTRAGARANTIAS RECEBIDAS"),
                                QStringLiteral("Label28"), geral ? quadrimestres : quadrimestres.mid(0, 2));
    linha(k, forma, 12, "EXTERNAS (V)");
    linha(k, forma, 13, geral ? "Aval ou Fiança em operações de crédito" : "Aval ou fiança em operações de crédito");
    linha(k, forma, 14, "Outras garantias nos Termos da LRF");
    linha(k, forma, 15, "INTERNAS (VI)");
    linha(k, forma, 16, geral ? "Aval ou Fiança em operações de crédito" : "Aval ou fiança em operações de crédito");
    linha(k, forma, 17, geral ? "Outras Garantias nos Termos da LRF" : "Outras garantias nos Termos da LRF");
    linha(k, forma, 18,
          geral ? "TOTAL CONTRAGARANTIAS RECEBIDAS (VII) = (V + VI)" : "TOTAL DAS CONTRAGARANTIAS RECEBIDAS (VII) = (V+VI)");
    abas->setCurrentIndex(0);

    botaoGravar()->setFocusPolicy(Qt::StrongFocus);
    corpo()->addWidget(abas);
    PreencheGrid();
}

ValoresLinhas frmAnexo17::le() const
{
    ValoresLinhas v;
    for (MatrizValores* m : m_abas)
        m->leValores(v);
    return v;
}

void frmAnexo17::mostra(const ValoresLinhas& valores)
{
    for (MatrizValores* m : m_abas)
        m->mostraValores(valores);
    // Without a revenue there is no percentage: the line shows a bare "0".
    for (int c = 0; c < Colunas(m_forma); ++c)
        if (ValorLinha(valores, LinhaRcl, c) <= Moeda())
            if (auto* e = qobject_cast<QLineEdit*>(m_abas.first()->controle(LinhaPercentual, c)))
                e->setText(QStringLiteral("0"));
}

void frmAnexo17::carregaDados()
{
    const Dados d = Carrega(Estado().BancoOrgao, Estado().BimReferenciaAtual, m_forma);
    mostra(d.valores);
    // The revenue taken from Annex 03 is not typed over.
    if (d.colunaRcl >= 0)
        m_abas.first()->habilita(LinhaRcl, d.colunaRcl, false);
}

void frmAnexo17::TotalizaValores()
{
    ValoresLinhas v = le();
    Totaliza(v, m_forma);
    mostra(v);
}

bool frmAnexo17::gravaDados()
{
    Grava(Estado().BancoOrgao, Estado().BimReferenciaAtual, m_forma, le());
    carregaDados();
    return true;
}
