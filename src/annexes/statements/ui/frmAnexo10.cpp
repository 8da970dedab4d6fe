#include "frmAnexo10.h"

#include "annexes/frames/ui/MatrizValores.h"
#include "annexes/statements/Anexo10.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "shell/Ajuda.h"
#include "shell/Estado.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using Tipo = MatrizValores::Tipo;

void linha(MatrizValores& m, int campo, const char* legenda, bool recuada)
{
    QStringList nomes;
    QList<Tipo> tipos;
    for (int c = 0; c < Anexo10::ColunasDaLinha(campo); ++c) {
        nomes << QStringLiteral("txt%1%2%3").arg(Anexo10::TipoCampo(campo)).arg(QChar(u'a' + c)).arg(campo);
        tipos << (Anexo10::Digitada(campo, c) ? Tipo::Digitada : Tipo::Calculada);
    }
    m.adicionaLinha(campo, QString::fromUtf8(legenda), nomes, tipos, !recuada, recuada);
}

} // namespace

frmAnexo10::frmAnexo10(QWidget* pai)
    : JanelaAnexo({.nome = QStringLiteral("frmAnexo10"),
                   .titulo = QStringLiteral("Anexo 10 - Demonstrativo da Receita de Alienação de Ativos e Aplicação "
                                            "dos Recursos"),
                   .legenda = QStringLiteral("LRF, art. 53, § 1º, inciso III c/c Resolução ZEL/QZ n° 012/2007, art. "
                                             "4°, § 1 °, inciso III"),
                   .emReais = true,
                   .ajuda = 10010,
                   .erroCarga = QStringLiteral("Erro ao Tentar Carregar Registro"),
                   .erroGravacao = QStringLiteral("Erro ao Tentar Gravar Dados")},
                  pai)
{
    auto* abas = new QTabWidget(this);
    abas->setObjectName(QStringLiteral("SSTab1"));
    const auto novaAba = [&](const QString& titulo) {
        auto* pagina = new QWidget(abas);
        auto* l = new QVBoxLayout(pagina);
        // Only digits, the comma and at most two decimals go in.
        auto* m = new MatrizValores(&ValorDigitado, pagina, QStringLiteral("[0-9.]*(,[0-9]{0,2})?"));
        l->addWidget(m);
        l->addStretch(1);
        abas->addTab(pagina, titulo);
        connect(m, &MatrizValores::alterado, this, &frmAnexo10::TotalizaValores);
        connect(m, &MatrizValores::digitado, this, &frmAnexo10::marcaAlterado);
        m_abas << m;
        return m;
    };

    MatrizValores& r = *novaAba(QStringLiteral("Receitas"));
    r.adicionaTitulos({QStringLiteral("RECEITAS"), QStringLiteral("PREVISÃO\nATUALIZADA\n(a)"),
                       QStringLiteral("RECEITAS\nREALIZADAS\n(b)"), QStringLiteral("SALDO A\nREALIZAR\nc = (a - b)")});
    linha(r, 1, "DESPESA DE CAPITAL ALIENAÇÃO DE ATIVOS I", false);
    linha(r, 2, "Alienação de Bens Móveis", true);
    linha(r, 3, "Alienação de Bens Imóveis", true);

    MatrizValores& d = *novaAba(QStringLiteral("Despesas"));
    d.adicionaTitulos({QStringLiteral("DESPESAS"), QStringLiteral("DOTAÇÃO\nATUALIZADA\n(d)"),
                       QStringLiteral("DESPESAS\nEMPENHADAS"), QStringLiteral("DESPESAS\nLIQUIDADAS"),
                       QStringLiteral("DESPESAS\nPAGAS\n(e)"),
                       QStringLiteral("DESPESAS INSCRITAS\nEM RESTOS A PAGAR\nNÃO PROCESSADOS"),
                       QStringLiteral("PAGAMENTO DE\nRESTOS A PAGAR\n(f)"),
                       QStringLiteral("SALDO A PAGAR\n(g) = d-(e+f)")});
    linha(d, 4, "APLICAÇÃO DOS RECURSOS DA ALIENAÇÃO DE ATIVOS II", false);
    linha(d, 5, "Despesas de Capital", false);
    linha(d, 6, "Investimentos", true);
    linha(d, 7, "Inversões Financeiras", true);
    linha(d, 8, "Amortização da Dívida", true);
    linha(d, 9, "Despesas Correntes dos Regimes de Previdência", false);
    linha(d, 10, "Regime Geral da Previdência Social", true);
    linha(d, 11, "Regime Próprio dos Servidores Públicos", true);

    MatrizValores& s = *novaAba(QStringLiteral("Saldo"));
    const int ano = Estado().BimReferenciaAtual.left(4).toInt();
    s.adicionaTitulos({QString(), QStringLiteral("%1  (h)").arg(ano - 2),
                       QStringLiteral("%1 (i) = (Ib - (IIe+ IIf))").arg(ano - 1),
                       QStringLiteral("SALDO ATUAL (j) =(IIIh + IIIi)")});
    linha(s, Anexo10::LinhaSaldo, "SALDO FINANCEIRO A APLICAR VALOR (III)", false);
    abas->setCurrentIndex(0);

    botaoGravar()->setFocusPolicy(Qt::StrongFocus);
    corpo()->addWidget(abas);
    PreencheGrid();
}

void frmAnexo10::carregaDados()
{
    const ValoresLinhas v = Anexo10::Carrega(Estado().BancoOrgao, Estado().BimReferenciaAtual);
    for (MatrizValores* m : m_abas)
        m->mostraValores(v);
}

void frmAnexo10::TotalizaValores()
{
    ValoresLinhas v;
    for (MatrizValores* m : m_abas)
        m->leValores(v);
    Anexo10::Totaliza(v);
    for (MatrizValores* m : m_abas)
        m->mostraValores(v);
}

bool frmAnexo10::gravaDados()
{
    ValoresLinhas v;
    for (MatrizValores* m : m_abas)
        m->leValores(v);
    Anexo10::Grava(Estado().BancoOrgao, Estado().BimReferenciaAtual, v);
    carregaDados();
    return true;
}
