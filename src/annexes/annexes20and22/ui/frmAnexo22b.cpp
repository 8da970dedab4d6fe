#include "frmAnexo22b.h"

#include "annexes/descriptions/DescricoesAnexos20e22.h"
#include "annexes/frames/ui/MatrizValores.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Anexo22;

namespace {

using Tipo = MatrizValores::Tipo;

Anexo22::Contexto contexto()
{
    const auto& e = Estado();
    return {e.BimReferenciaAtual, e.CodigoOrgao, RetornaTipoMenu(), e.PastaDados, e.AnexosHabilitados[3] == 1};
}

// A caption with the limit's rate, as the statement prints it.
QString comTaxa(const char* legenda, const std::optional<Moeda>& taxa)
{
    return QString::fromUtf8(legenda) + QStringLiteral(" - ") + (taxa ? FormataValor(*taxa) : QStringLiteral("0,00")) +
           QLatin1Char('%');
}

} // namespace

frmAnexo22b::frmAnexo22b(QWidget* pai)
    : JanelaAnexo({.nome = QStringLiteral("frmAnexo22b"),
                   .titulo = QStringLiteral("Anexo 22 - Demonstrativo dos Limites"),
                   .legenda = QStringLiteral("LRF, art. 54 - Anexo XXII"),
                   .emReais = true,
                   .ajuda = 10022,
                   .erroCarga = QStringLiteral("Erro ao tentar Carregar Dados."),
                   .erroGravacao = QStringLiteral("Erro ao tentar Gravar Dados."),
                   // The sources are read when the window opens and after each save, as
                   // the statement is defined; only its own rows are watched.
                   .tabelas = {Descricao22::Tabela().nome}},
                  pai)
{
    m_linhas = new MatrizValores(&ValorDigitado, this);
    const auto box = [](int campo) {
        return QStringList{QStringLiteral("txta%1").arg(campo), QStringLiteral("txtb%1").arg(campo)};
    };
    const auto linha = [&](int campo, const QString& legenda) {
        // Only the guarantees' limit rate is typed: the rest is gathered.
        m_linhas->adicionaLinha(campo, legenda, box(campo),
                                QList<Tipo>{Tipo::Calculada, campo == LinhaLimiteGarantias ? Tipo::Digitada
                                                                                            : Tipo::Calculada},
                                false, campo != LinhaRcl);
    };
    const auto grupo = [&](const char* titulo, const char* valor = "VALOR", const QString& percentual =
                                                                               QStringLiteral("% SOBRE RCL")) {
        m_linhas->adicionaTitulos({QString::fromUtf8(titulo), QString::fromUtf8(valor), percentual});
    };
    const std::optional<LimitesPessoal> limites = LimitesDoOrgao(Estado().CodigoOrgao);
    grupo("DESPESA COM PESSOAL");
    linha(LinhaRcl, QStringLiteral("RECEITA CORRENTE LÍQUIDA"));
    linha(LinhaDtp, QStringLiteral("Despesa Total com Pessoal - DTP"));
    linha(LinhaMaximo, comTaxa("Limite Máximo (incisos I, II e III, art. 20 da LRF)",
                               limites ? std::optional<Moeda>(limites->maximo) : std::nullopt));
    linha(LinhaPrudencial, comTaxa("Limite Prudencial  (parágrafo único, art. 22 da LRF)",
                                   limites ? std::optional<Moeda>(limites->prudencial) : std::nullopt));
    grupo("DÍVIDA CONSOLIDADA LIQUIDA");
    linha(LinhaDcl, QStringLiteral("Dívida Consolidada Líquida"));
    linha(LinhaLimiteDcl, QStringLiteral("Limite Definido por Resolução do Senado Federal"));
    grupo("GARANTIAS DE VALORES");
    linha(LinhaGarantias, QStringLiteral("Total das Garantias Concedidas"));
    linha(LinhaLimiteGarantias, QStringLiteral("Limite Definido por Resolução do Senado Federal"));
    grupo("OPERAÇÕES DE CRÉDITO");
    linha(LinhaOperacoes, QStringLiteral("Operações de Crédito Internas e Externas"));
    linha(LinhaAntecipacao, QStringLiteral("Operações de Crédito por Antecipação da Receita"));
    linha(LinhaLimiteOperacoes,
          QStringLiteral("Limite Definido pelo Senado Federal para Operações de Crédito Externas e Internas"));
    linha(LinhaLimiteAntecipacao,
          QStringLiteral("Limite Definido pelo Senado Federal para Operações de Crédito por Antecipação da Receita"));
    grupo("RESTOS A PAGAR", "INSC. EM RESTOS A PAGAR NÃO PROCESSADOS DO EXERCÍCIO",
          QStringLiteral("DISPONIBILIDADE DE CAIXA LÍQUIDA (ANTES DA INSCRIÇÃO EM R P %1)").arg(AnoExercicio));
    linha(LinhaRestos, QStringLiteral("Valor Total"));
    m_linhas->mostraValores(Iniciais());
    connect(m_linhas, &MatrizValores::digitado, this, &frmAnexo22b::marcaAlterado);

    m_aviso = new QLabel(this);
    m_aviso->setObjectName(QStringLiteral("lblSemMovimento"));
    m_aviso->setWordWrap(true);
    corpo()->addWidget(m_linhas);
    corpo()->addWidget(m_aviso);
    corpo()->addStretch(1);
    PreencheGrid();
}

void frmAnexo22b::CarregaDemonstrativo()
{
    ValoresLinhas atuais;
    m_linhas->leValores(atuais);
    const Dados d = Calcula(Estado().BancoOrgao, contexto(), atuais);
    m_linhas->mostraValores(d.valores);
    m_aviso->setText(d.semMovimento.isEmpty()
                         ? QString()
                         : QStringLiteral("Sem movimento neste bimestre: %1. As linhas que dependem desses anexos "
                                          "não foram calculadas e mostram 0,00 (ou o valor já mostrado).")
                               .arg(d.semMovimento.join(QStringLiteral(", "))));
}

void frmAnexo22b::carregaDados()
{
    CarregaDemonstrativo();
}

bool frmAnexo22b::gravaDados()
{
    ValoresLinhas v;
    m_linhas->leValores(v);
    Grava(Estado().BancoOrgao, Estado().BimReferenciaAtual, v);
    CarregaDemonstrativo();
    return true;
}
