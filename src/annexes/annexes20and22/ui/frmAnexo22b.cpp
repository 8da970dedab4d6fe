/*
 * Describes the Annex 22 window as data for the base class and connects it to the calculation.
 * TelaAnexo22 gives the lines, box names and types; the constructor shows the initial values and
 * then has the grid filled. Loading and saving both end in CarregaDemonstrativo, which passes the
 * values on screen to Calcula and shows what comes back. The screen is thus an input of the
 * calculation as well as its output.
 */
#include "frmAnexo22b.h"

#include "annexes/annexes20and22/descricao/DescricoesAnexos20e22.h"
#include "shell/DadosOrgao.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Anexo22;

namespace {

using Tipo = JanelaCaixas::Tipo;
using Item = JanelaCaixas::Item;

// Filled by position, so the order must follow the fields of Anexo22::Contexto.
Anexo22::Contexto contexto(const Sessao& s)
{
    return {s.periodo, s.codigoOrgao, RetornaTipoMenu(s), s.pastaDados, s.anexoDevido(3)};
}

// A caption with the limit's rate, as the statement prints it.
QString comTaxa(const char* legenda, const std::optional<Moeda>& taxa)
{
    // Without a rate the caption ends in " - 0,00%", so the line keeps its form for a body that
    // has no limits defined.
    return QString::fromUtf8(legenda) + QStringLiteral(" - ") +
           (taxa ? FormataValor(*taxa) : QStringLiteral("0,00")) + QLatin1Char('%');
}

// Heads a group of lines with its title and two column captions. The defaults suit the groups
// measured against the revenue; the last group passes its own.
Item Grupo(const char* titulo, const char* valor = "VALOR",
           const QString& percentual = QStringLiteral("% SOBRE RCL"))
{
    return JanelaCaixas::Titulos({QString::fromUtf8(titulo), QString::fromUtf8(valor), percentual});
}

JanelaCaixas::Tela TelaAnexo22(const Sessao& sessao)
{
    // Empty when no limits are defined for the body code; both captions below test for that before
    // reading a rate.
    const std::optional<LimitesPessoal> limites = LimitesDoOrgao(sessao.codigoOrgao);
    // Plain captions, indented under the revenue.
    const auto linha = [](int campo, const QString& legenda = {}) {
        // LinhaRcl alone is left unindented, as the base that the other lines are measured
        // against.
        return Item{
            .campo = campo, .legenda = legenda, .negrito = false, .recuada = campo != LinhaRcl};
    };
    return {
        .definicao = {.nome = QStringLiteral("frmAnexo22b"),
                      .titulo = QStringLiteral("Anexo 22 - Demonstrativo dos Limites"),
                      .legenda = QStringLiteral("LRF, art. 54 - Anexo XXII"),
                      .emReais = true,
                      .ajuda = 10022,
                      .erroCarga = QStringLiteral("Erro ao tentar Carregar Dados."),
                      .erroGravacao = QStringLiteral("Erro ao tentar Gravar Dados."),
                      // The sources are read when the window opens and after each save, as
                      // the statement is defined; only its own rows are watched.
                      .tabelas = {Descricao22::Tabela().nome},
                      // Closing stores the statement as it is now computed, so that the
                      // one sent follows its sources.
                      .gravaAoFechar = true},
        .paginas =
            {{.quadros =
                  {{Grupo("DESPESA COM PESSOAL"), linha(LinhaRcl), linha(LinhaDtp),
                    linha(LinhaMaximo,
                          comTaxa("Limite Máximo (incisos I, II e III, art. 20 da LRF)",
                                  limites ? std::optional<Moeda>(limites->maximo) : std::nullopt)),
                    linha(LinhaPrudencial,
                          comTaxa("Limite Prudencial  (parágrafo único, art. 22 da LRF)",
                                  limites ? std::optional<Moeda>(limites->prudencial)
                                          : std::nullopt)),
                    Grupo("DÍVIDA CONSOLIDADA LIQUIDA"), linha(LinhaDcl), linha(LinhaLimiteDcl),
                    Grupo("GARANTIAS DE VALORES"), linha(LinhaGarantias),
                    linha(LinhaLimiteGarantias), Grupo("OPERAÇÕES DE CRÉDITO"),
                    linha(LinhaOperacoes), linha(LinhaAntecipacao), linha(LinhaLimiteOperacoes),
                    linha(LinhaLimiteAntecipacao),
                    Grupo("RESTOS A PAGAR", "INSC. EM RESTOS A PAGAR NÃO PROCESSADOS DO EXERCÍCIO",
                          QStringLiteral("DISPONIBILIDADE DE CAIXA LÍQUIDA (ANTES DA INSCRIÇÃO EM "
                                         "R P %1)")
                              .arg(AnoExercicio)),
                    linha(LinhaRestos)}},
              // What the sources lacked, below the lines.
              .abaixo =
                  [](QVBoxLayout* pagina) {
                      // The label belongs to the widget that holds the layout and is deleted with
                      // it.
                      auto* aviso = new QLabel(pagina->parentWidget());
                      // The constructor finds the label by this name, so both places must use the
                      // same text.
                      aviso->setObjectName(QStringLiteral("lblSemMovimento"));
                      aviso->setWordWrap(true);
                      pagina->addWidget(aviso);
                  }}},
        .catalogo = &Descricao22::Catalogo(),
        .colunas = 2,
        .nome =
            [](int campo, int coluna) {
                return QStringLiteral("txt%1%2").arg(QChar(u'a' + coluna)).arg(campo);
            },
        // Only the guarantees' limit rate is typed: the rest is gathered.
        .tipo =
            [](int campo, int coluna) {
                // Both conditions are needed: the value of the same line, in column 0, remains
                // calculated.
                return campo == LinhaLimiteGarantias && coluna == Descricao22::ColunaPercentual
                           ? Tipo::Digitada
                           : Tipo::Calculada;
            }};
}

} // namespace

// m_aviso can be looked up in the initialiser list because the base class, built first, has
// already received the layout that creates the label.
frmAnexo22b::frmAnexo22b(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaCaixas(sessaoAberta, TelaAnexo22(sessaoAberta), pai),
      m_aviso(findChild<QLabel*>(QStringLiteral("lblSemMovimento")))
{
    // Comes before the fill because the calculation takes the boxes' contents as input and needs
    // starting values there.
    mostraValores(Iniciais());
    PreencheGrid();
}

void frmAnexo22b::CarregaDemonstrativo()
{
    // The current boxes go in along with the context. That carries the typed percentage into the
    // calculation and lets a line whose source has no movement keep the value already shown.
    const Dados d = Calcula(sessao().banco, contexto(sessao()), leValores());
    mostraValores(d.valores);
    m_aviso->setText(
        d.semMovimento.isEmpty()
            ? QString()
            : QStringLiteral(
                  "Sem movimento neste bimestre: %1. As linhas que dependem desses anexos "
                  "não foram calculadas e mostram 0,00 (ou o valor já mostrado).")
                  .arg(d.semMovimento.join(QStringLiteral(", "))));
}

void frmAnexo22b::carregaDados()
{
    CarregaDemonstrativo();
}

// Stores the values on screen first, then calculates again from the sources and refreshes the
// boxes and the notice. If Grava throws, the boxes stay as the user left them.
bool frmAnexo22b::gravaDados()
{
    const Sessao s = sessao();
    Grava(s.banco, s.periodo, leValores());
    CarregaDemonstrativo();
    return true;
}
