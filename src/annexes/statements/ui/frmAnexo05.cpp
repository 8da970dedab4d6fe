#include "frmAnexo05.h"

#include "annexes/statements/Anexo05.h"
#include "annexes/statements/descricao/DescricoesDemonstrativos.h"
#include "shell/DadosOrgao.h"

#include <QLabel>

namespace {

using Tipo = JanelaCaixas::Tipo;
using Item = JanelaCaixas::Item;

// The headings of columns a, b and c, dated by the period as it loads.
const QStringList& Datados()
{
    static const QStringList n{QStringLiteral("labTitulo_A"), QStringLiteral("labTitulo_B"),
                               QStringLiteral("labTitulo_C"), QStringLiteral("Label10"),
                               QStringLiteral("Label5"),      QStringLiteral("Label7")};
    return n;
}

// Above each tab's lines: its heading, the dated headings (named) and the letters.
QList<Item> Cabecalho(const char* titulo, const QStringList& nomes)
{
    return {JanelaCaixas::Titulos({QString::fromUtf8(titulo), QString(), QStringLiteral("SALDO")}),
            JanelaCaixas::Titulos({QString(), QString(), QString(), QString()},
                                  QStringList{QString()} + nomes),
            JanelaCaixas::Titulos(
                {QString(), QStringLiteral("(a)"), QStringLiteral("(b)"), QStringLiteral("(c)")})};
}

Item Total(int campo, const char* a, const char* b, const char* c)
{
    return {.campo = campo,
            .nomes = {QString::fromLatin1(a), QString::fromLatin1(b), QString::fromLatin1(c)},
            .tipos = {Tipo::Rotulo}};
}

JanelaCaixas::Tela TelaAnexo05()
{
    const auto recuada = [](int campo) { return Item{.campo = campo, .recuada = true}; };
    QList<Item> divida = Cabecalho("DÍVIDA FISCAL LÍQUIDA", Datados().mid(0, 3));
    divida << Item{.campo = 1} << Item{.campo = 2} << recuada(3) << recuada(4) << recuada(5)
           << Item{.campo = 6} << Item{.campo = 7} << Item{.campo = 8}
           << Total(9, "labTotal_A", "labTotal_B", "labTotal_C")
           << JanelaCaixas::Titulos({QStringLiteral("RESULTADO NOMINAL"), QString(),
                                     QStringLiteral("PERÍODO DE REFERÊNCIA")})
           << JanelaCaixas::Titulos({QString(), QString(), QStringLiteral("No Bimestre\n(c - b)"),
                                     QStringLiteral("Até o Bimestre\n(c - a)")},
                                    {QString(), QString(), QString(), QStringLiteral("lblesp")})
           << Total(Anexo05::LinhaResultado, "", "labResultado_Nominal_1", "labResultado_Nominal_2")
           << JanelaCaixas::Titulos({QStringLiteral("DISCRIMINAÇÃO DA META FISCAL"), QString(),
                                     QString(), QStringLiteral("VALOR CORRENTE")})
           // The target: opened or locked by the period once the window is built.
           << Item{.campo = Anexo05::LinhaMeta,
                   .nomes = {QString(), QString(), QStringLiteral("txt9c")},
                   .tipos = {Tipo::Digitada}};
    QList<Item> previdencia = Cabecalho("DÍVIDA FISCAL LÍQUIDA PREVIDENCIÁRIA", Datados().mid(3));
    previdencia << Item{.campo = 11} << recuada(12) << recuada(13) << Item{.campo = 14}
                << recuada(15) << recuada(16) << recuada(17) << recuada(18) << Item{.campo = 19}
                << Item{.campo = 20} << Total(21, "labTotal_D", "labTotal_E", "labTotal_F");
    return {.definicao = {.nome = QStringLiteral("frmAnexo05"),
                          .titulo = QStringLiteral("Anexo 05 - Demonstrativo do Resultado Nominal"),
                          .ajuda = 10005,
                          .erroCarga = QStringLiteral("Erro ao tentar carregar registro."),
                          .erroGravacao = QStringLiteral("Erro ao Tentar Gravar os Dados")},
            .paginas = {{.aba = QStringLiteral("DEMONSTRATIVO"),
                         .referencia = QStringLiteral("LRF, art 53, inciso III"),
                         .quadros = {divida}},
                        {.aba = QStringLiteral("REGIME PREVIDENCIÁRIO"),
                         .referencia = QStringLiteral(
                             "LRF, art. 53, inciso III c/c Resolução ZEL/QZ n° 012/2007, "
                             "art. 4°, inciso III"),
                         .quadros = {previdencia}}},
            .catalogo = &Descricao05::Catalogo(),
            .colunas = Anexo05::Colunas,
            // Boxes are named by box number and column: the box number is the
            // line for lines 1 to 8 and the line plus one for lines 11 to 20.
            .nome =
                [](int campo, int coluna) {
                    return QStringLiteral("txt%1%2")
                        .arg(campo <= 8 ? campo : campo + 1)
                        .arg(QChar(u'a' + coluna));
                },
            .tipo = JanelaCaixas::TipoPor(&Anexo05::Digitada),
            .normaliza = &Anexo05::NormalizaDigitado,
            .nomeAbas = QStringLiteral("SSTab1"),
            .abaInicial = 1};
}

} // namespace

frmAnexo05::frmAnexo05(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaCaixas(sessaoAberta, TelaAnexo05(), pai)
{
    for (const QString& n : Datados())
        m_titulos << findChild<QLabel*>(n);
    PreencheGrid();
    habilita(Anexo05::LinhaMeta, 2,
             Anexo05::MetaEditavel(sessao().periodo, RetornaTipoMenu(sessao())));
}

void frmAnexo05::carregaDados()
{
    const Sessao s = sessao();
    const QStringList titulos = Anexo05::TitulosColunas(s.periodo);
    for (int i = 0; i < m_titulos.size(); ++i)
        m_titulos[i]->setText(titulos.value(i % 3));
    mostraValores(Anexo05::Carrega(s.banco, s.periodo));
}

void frmAnexo05::totaliza()
{
    ValoresLinhas v = leValores();
    Anexo05::Totaliza(v);
    mostraValores(v);
}

bool frmAnexo05::gravaDados()
{
    const Sessao s = sessao();
    totaliza();
    Anexo05::Grava(s.banco, s.periodo, leValores());
    carregaDados();
    return true;
}
