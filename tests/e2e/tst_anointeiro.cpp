// A whole year of two bodies, the way an accountant walks it: the Prefeitura
// Municipal de Natal ("P001", menu "A") and the Governo do Estado ("G001", menu
// "F") go through bimesters 01 to 06. In each bimester the period is opened, the
// program says which annexes are due, each due annex of the table below is filled
// through its own save routine or import, its own check passes, the generation
// window runs with no problem row and writes the submission file, which is
// verified and unpacked, and the period is closed. In bimester 02 each annex gets
// one fault of its family: the generation lists exactly its rows and writes no
// file. In bimester 03 a backup is taken and restored; in 06 the summary and the
// Annex 06 and 10 reports are rendered. The RCL and Annex 10's liquidated amount
// are one figure wherever they show, and Annex 14 pays from Annex 26's account.
// At the end the updater runs over both bodies, which keep their year.
//
// An annex joins the road as one more row of Anexos(): how it is filled (its
// save routine, or its import from a fixture of tests/e2e/dados, written in
// tests/support/AnoContabil.cpp, where the year's benchmarks take it too), its
// fault and the problem rows the fault gives. A due annex not yet on the road is
// listed in ForaDaEstrada() with the reason the year stands without it.
#include "annexes/anexos15e16/Anexo15.h"
#include "annexes/anexos15e16/Anexo16.h"
#include "annexes/anexos20e22/Anexo22.h"
#include "annexes/demonstrativos/Anexo03.h"
#include "annexes/demonstrativos/Anexo07.h"
#include "annexes/demonstrativos/Anexo09.h"
#include "annexes/demonstrativos/Anexo10.h"
#include "annexes/demonstrativos/Anexo17.h"
#include "annexes/demonstrativos/Anexo19.h"
#include "annexes/demonstrativos/Metas.h"
#include "annexes/descricoes/DescricaoAnexo01.h"
#include "annexes/descricoes/DescricaoAnexo04.h"
#include "annexes/descricoes/DescricaoAnexo11.h"
#include "annexes/descricoes/DescricaoAnexo13.h"
#include "annexes/descricoes/DescricaoAnexo14.h"
#include "annexes/descricoes/DescricaoAnexo21.h"
#include "annexes/descricoes/DescricaoAnexo25.h"
#include "annexes/descricoes/DescricaoAnexo39.h"
#include "annexes/descricoes/DescricaoAnexos15e16.h"
#include "annexes/descricoes/DescricoesAnexos20e22.h"
#include "config/Periodos.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Compactador.h"
#include "platform/Erro.h"
#include "platform/Moeda.h"
#include "platform/Relatorio.h"
#include "platform/Valores.h"
#include "platform/ui/ImpressaoRelatorio.h"
#include "platform/ui/Janelas.h"
#include "shell/Auxiliares.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"
#include "shell/Periodo.h"
#include "shell/TabelaAnexos.h"
#include "shell/ui/ExecutaRelatorio.h"
#include "submission/ArquivoEnvio.h"
#include "submission/Criticas.h"
#include "submission/Problemas.h"
#include "submission/Resumo.h"
#include "submission/ValoresCritica.h"
#include "submission/ui/RegistraJanelasEnvio.h"
#include "submission/ui/frmGerarDisquete.h"
#include "submission/ui/frmProblemas.h"
#include "support/ConteudoBanco.h"
#include "support/MensagensGravadas.h"
#include "support/AnoContabil.h"
#include "support/ProgramaTeste.h"
#include "support/TextoRelatorio.h"
#include "tools/Backup.h"
#include "tools/ui/JanelasRelatorios.h"
#include "updater/Atualizador.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

using namespace AnoContabil;

namespace {

// The two bodies of the walk, as the program's own catalogue of bodies has them.
struct Corpo
{
    QString codigo;
    QString pasta; // the data folder: "PM..." makes Annex 27 due in 03 and 06
    QString tipoMenu;
};

const Banco& banco()
{
    return Estado().BancoOrgao;
}

// Where a failure happened: "P 201602 Anexo 06 falha".
QString onde(const QString& bim, int anexo, const QString& passo)
{
    return QStringLiteral("%1 %2 Anexo %3 %4")
        .arg(Estado().CodigoOrgao.left(1), bim)
        .arg(anexo, 2, 10, QLatin1Char('0'))
        .arg(passo);
}

// One annex on the road.
struct EntradaAnexo
{
    int anexo = 0;
    QString comoPreenche; // how the accountant fills it
    std::function<void(const QString& bim)> preenche;
    QString dados;                                 // its fixture in tests/e2e/dados, if imported
    std::function<void(const QString& bim)> falha; // one fault of the family
    QStringList linhasFalha;                       // the exact rows the fault gives
    // The check asks whether to go on without movement: the accountant says Não.
    bool perguntaSemMovimento = false;
};

QString linha(const QString& anexo, const QString& problema, const QString& solucao)
{
    return anexo + QLatin1Char('\t') + problema + QLatin1Char('\t') + solucao;
}

// The annex filled as AnoContabil fills it (tests/support/AnoContabil.cpp).
EntradaAnexo entrada(int anexo, const QString& como)
{
    EntradaAnexo e;
    e.anexo = anexo;
    e.comoPreenche = como;
    e.preenche = [anexo](const QString& bim) { Preenche(anexo, bim); };
    return e;
}

// The period's rows of a statement table, taken away as a forgetful import would.
std::function<void(const QString&)> semMovimento(const QString& tabela)
{
    return [tabela](const QString& bim) {
        banco().executa(
            QStringLiteral("DELETE FROM %1 WHERE BimReferencia = ?").arg(Identificador(tabela)),
            {bim});
    };
}

// An annex whose fault is the period left without rows: the missing-movement row.
EntradaAnexo SemMovimentoNaFalha(int anexo, const QString& como, const QString& tabela,
                                 const QString& titulo)
{
    EntradaAnexo e = entrada(anexo, como);
    e.falha = semMovimento(tabela);
    e.linhasFalha = QStringList{linha(titulo, ProblemaMovimentoPadrao, SolucaoMovimentoPadrao)};
    return e;
}

// A statement loaded and saved by its routine.
EntradaAnexo demonstrativo(int anexo, const QString& tabela, const QString& titulo)
{
    return SemMovimentoNaFalha(anexo, QStringLiteral("carregado e gravado pela sua rotina"), tabela,
                               titulo);
}

// A register of free rows filled as the accountant types one row; the fault is
// the period without rows.
EntradaAnexo registro(int anexo, const QString& tabela, const QString& titulo)
{
    return SemMovimentoNaFalha(anexo, QStringLiteral("uma linha digitada no registro"), tabela,
                               titulo);
}

// Annex 03, the current net revenue: the RCL is the IRRF typed in the
// bimester's last month; the fault is that amount no amount.
EntradaAnexo anexo03()
{
    EntradaAnexo e = entrada(3, QStringLiteral("carregado e gravado pela sua rotina"));
    e.falha = [](const QString& bim) {
        banco().executa(QStringLiteral("UPDATE tabAnexo03Movimento SET Valor = NULL "
                                       "WHERE BimReferencia = ? AND Campo = '117' AND AnoMes = ?"),
                        {bim, Anexo03::Chaves(bim).at(Anexo03::UltimoMes)});
    };
    e.linhasFalha = QStringList{linha(
        QStringLiteral("03 - Receita Corrente Líquida"),
        QStringLiteral("Valor do campo: 117 do Mes/Ano: 042016 - Foi digitado um valor inválido."),
        QStringLiteral("Excluir o(s) registro(s) com este campo."))};
    return e;
}

// Annex 04, the pension scheme: its revenue lost.
EntradaAnexo anexo04()
{
    EntradaAnexo e = entrada(4, QStringLiteral("carregado e gravado pela sua rotina"));
    e.falha = semMovimento(Descricao04::Receita().nome);
    e.linhasFalha = QStringList{linha(QStringLiteral("04 - Rec. e Desp. Previdenciárias"),
                                      QStringLiteral("Movimento de Receita não informado."),
                                      SolucaoMovimentoPadrao)};
    return e;
}

// Annex 11, education spending, in the form the body's window shows; the fault
// is line 1 lost.
EntradaAnexo anexo11()
{
    EntradaAnexo e = entrada(
        11, QStringLiteral("carregado e gravado pela sua rotina, na forma da janela do órgão"));
    e.falha = [](const QString& bim) {
        const TabelaAnexo& t = Descricao11::Movimento();
        banco().executa(
            QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = 1")
                .arg(Identificador(t.nome), Identificador(t.periodo), Identificador(t.campo())),
            {bim});
    };
    e.linhasFalha = QStringList{linha(
        QStringLiteral("11 - Demonstrativo das Despesas com MDE"),
        QStringLiteral("Anexo 11  Movimento não informado para o campo '1 - 1- RECEITA DE "
                       "IMPOSTOS LÍQUIDA (I)'."),
        QStringLiteral("Verificar informações para o campo através do registro de informações."))};
    return e;
}

// Annex 12, health spending, as its window loads and saves it.
EntradaAnexo anexo12()
{
    EntradaAnexo e = entrada(12, QStringLiteral("carregado e gravado pela sua rotina"));
    // Annex 12 names each line the period lacks: the IRRF line lost.
    e.falha = [](const QString& bim) {
        banco().executa(
            QStringLiteral("DELETE FROM tabAnexo12Movimento WHERE BimReferencia = ? AND Campo = 5"),
            {bim});
    };
    e.linhasFalha = QStringList{linha(
        QStringLiteral("XII - Despesa com Saúde"),
        QStringLiteral("Campo: Imposto de Renda Retido na Fonte - IRRF, Campo :5 - campo não foi "
                       "informado no movimento."),
        QStringLiteral("Verificar os campos do formulário."))};
    return e;
}

// Annex 26, the bank accounts: typed in 01, copied from the bimester before
// later. The fault is the account's description lost.
EntradaAnexo anexo26()
{
    EntradaAnexo e =
        entrada(26, QStringLiteral("conta digitada no 01, copiada do bimestre anterior depois"));
    // The account pays Annex 14 and cannot go: its description is lost instead.
    e.falha = [](const QString& bim) {
        banco().executa(QStringLiteral("UPDATE tabAnexo26ContaBancaria SET descricao_conta = '' "
                                       "WHERE bimestre_referencia = ?"),
                        {bim});
    };
    e.linhasFalha =
        QStringList{linha(QStringLiteral("26 - Cadastro de Contas Correntes"),
                          QStringLiteral("Conta Corrente: 12345-6 - Registro com Campo vazio"),
                          QStringLiteral("Preencher todos os Campos"))};
    return e;
}

// Annex 01, the budget execution: the revenue file, then the expenditure
// file, which also rebuilds Annex 02 by function.
EntradaAnexo anexo01()
{
    EntradaAnexo e = entrada(1, QStringLiteral("importado: receita e despesa"));
    e.dados = ReceitaAnexo01 + QStringLiteral(", ") + DespesaAnexo01;
    e.falha = semMovimento(Descricao01::Receita().nome);
    e.linhasFalha = QStringList{
        linha(QStringLiteral("01 - Receita"), QStringLiteral("Movimento de Receita não informado."),
              QStringLiteral("Digitar informações de Receita do Anexo I."))};
    return e;
}

// Annex 02 comes with Annex 01's expenditure file; lost, that file is imported again.
EntradaAnexo anexo02()
{
    EntradaAnexo e = entrada(2, QStringLiteral("refeito pela importação da despesa do Anexo 01"));
    e.dados = DespesaAnexo01;
    e.falha = semMovimento(QStringLiteral("tabDespFuncMovimento"));
    e.linhasFalha = QStringList{linha(QStringLiteral("02 - Despesa por Função"),
                                      ProblemaMovimentoPadrao, SolucaoMovimentoPadrao)};
    return e;
}

// Annex 27, the FUNDEB staff and payroll of the municipal body in bimesters 03
// and 06, imported from its file.
EntradaAnexo anexo27()
{
    EntradaAnexo e = entrada(27, QStringLiteral("importado"));
    e.dados = FolhaAnexo27;
    e.falha = [](const QString& bim) {
        banco().executa(QStringLiteral("DELETE FROM tabAnexo27Movimento WHERE bimReferencia = ?"),
                        {bim});
        banco().executa(QStringLiteral("DELETE FROM tabAnexo27Pessoal WHERE bimReferencia = ?"),
                        {bim});
    };
    e.linhasFalha = QStringList{linha(QStringLiteral("27 - Informações do FUNDEB"),
                                      QStringLiteral("Movimento do Anexo 27 não informado."),
                                      SolucaoMovimentoPadrao)};
    return e;
}

// An annex of what happened in the period whose fault is a period without rows:
// the generation asks, the accountant says Não, and the row is its own.
EntradaAnexo Ocorrencia(int anexo, const QString& como, const TabelaAnexo& tabela,
                        const QString& titulo)
{
    EntradaAnexo e = entrada(anexo, como);
    e.falha = [&tabela](const QString& bim) {
        banco().executa(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                            .arg(Identificador(tabela.nome), Identificador(tabela.periodo)),
                        {bim});
    };
    const QString n = QString::number(anexo);
    e.linhasFalha =
        QStringList{linha(titulo, QStringLiteral("Movimento do Anexo %1 não informado.").arg(n),
                          QStringLiteral("Digitar informações do Anexo %1.").arg(n))};
    e.perguntaSemMovimento = true;
    return e;
}

// Annex 13, the contracts of the year: one signed in each bimester, with its
// contractor; the fault is the contractor lost.
EntradaAnexo anexo13()
{
    EntradaAnexo e = entrada(13, QStringLiteral("um contrato digitado no registro do ano"));
    e.falha = [](const QString& bim) {
        banco().executa(
            QStringLiteral(
                "UPDATE tabAnexo13Contratos SET Pessoa_idPessoa = NULL WHERE BimReferencia = ?"),
            {bim});
    };
    e.linhasFalha = QStringList{linha(Descricao13::TituloContratos(),
                                      QStringLiteral("Contrato: CT-2/2016 - Pessoa não informada."),
                                      QStringLiteral("Verificar informações do Anexo. "))};
    return e;
}

// Annex 14, the commitment chain: a commitment, its liquidation and its payment
// from the Annex 26 account, imported from the body's file; the fault is the
// commitment's authorising officer lost.
EntradaAnexo anexo14()
{
    EntradaAnexo e = entrada(14, QStringLiteral("importado: empenho, liquidação e pagamento"));
    e.dados = CadeiaAnexo14;
    e.falha = [](const QString& bim) {
        banco().executa(
            QStringLiteral("UPDATE tabAnexo14Movimento SET Pessoa_idPessoa_Ordenador = NULL "
                           "WHERE bimestre_referencia = ?"),
            {bim});
    };
    e.linhasFalha = QStringList{
        linha(QStringLiteral("Cadastro de Pessoas"),
              QStringLiteral(" Existem movimentos sem pessoas relacionadas. Anexo 14 Empenhos "
                             "(Ordenador de Despesa); "),
              QStringLiteral("Verificar e relacionar os dados correspondentes. ")),
        linha(QStringLiteral("14 - Empenhos"),
              QStringLiteral("Empenho: NE-02/042*Nome do Ordenador não informado ou inválido."),
              QStringLiteral("Preencha os Dados do Empenho Corretamente ")),
        linha(QStringLiteral("14 - Empenhos "),
              QStringLiteral("Anexo 14  - Ordenador de Despesa não foi informado no Emmpenho, "
                             "Processo de Despesa Número: "
                             "PROC-02/2016."),
              QStringLiteral("Cadastrar o Ordenador de Despesa no Empenho. "))};
    return e;
}

// Annex 28, the fleet: one vehicle bought in the bimester; the fault is the
// acquisition lost, its vehicle left.
EntradaAnexo anexo28()
{
    EntradaAnexo e = entrada(28, QStringLiteral("uma aquisição e seu veículo digitados"));
    e.falha = [](const QString& bim) {
        banco().executa(QStringLiteral("DELETE FROM tabAnexo28Aquisicao WHERE BimReferencia = ?"),
                        {bim});
    };
    e.linhasFalha = QStringList{
        linha(QStringLiteral("28 - Relação da Frota de Veículos Automotores"),
              QStringLiteral("Situação do Veículo: AQUISIÇÃO - Processo Origem : PREGÃO-2/2016 - "
                             "Código da Aquisição: 2 não cadastrado"),
              QStringLiteral("Cadastrar corretamente os Dados do Veículo"))};
    return e;
}
// The road's annexes, in the order they are filled (AnoContabil::Ordem()).
const QVector<EntradaAnexo>& Anexos()
{
    static const QVector<EntradaAnexo> anexos = [] {
        QVector<EntradaAnexo> a;
        a << anexo01();
        a << anexo02();
        a << anexo03();
        a << anexo04();
        a << demonstrativo(5, QStringLiteral("tabAnexo05Movimento"),
                           QStringLiteral("05 - Resultado Nominal"));
        a << demonstrativo(6, QStringLiteral("tabAnexo06Movimento"),
                           QStringLiteral("06 - Resultado Primário"));
        a << demonstrativo(8, QStringLiteral("tabAnexo08Movimento"),
                           QStringLiteral("08 - Despesa de Capital"));
        a << demonstrativo(10, QStringLiteral("tabAnexo10Movimento"),
                           QStringLiteral("10 - Alienação de Ativos"));
        // Annex 10 names each catalogue line the period lacks: one line lost.
        a.last().falha = [](const QString& bim) {
            banco().executa(
                QStringLiteral(
                    "DELETE FROM tabAnexo10Movimento WHERE BimReferencia = ? AND Campo = 3"),
                {bim});
        };
        a.last().linhasFalha = QStringList{linha(
            QStringLiteral("10 - Alienação de Ativos"),
            QStringLiteral("Campo: 3 - Campo não informado (3 - Alienação de Bens Imóveis ) ."),
            QStringLiteral("Verificar dados em registros de informações."))};
        a << registro(7, Anexo07::Definicao(1).tabela,
                      QStringLiteral("07 - Restos a pagar por Poder e Órgão"));
        a << registro(9, Anexo09::Definicao().tabela, QStringLiteral("09 - Regime de Previdência"));
        a.last().perguntaSemMovimento = true;
        a << anexo11();
        a << anexo13();
        a << anexo26();
        a << anexo14();
        a << anexo12();
        a << demonstrativo(15, Descricao15::Movimento().nome,
                           QStringLiteral("15 - Despesa com Pessoal"));
        // Annex 15 names each line the period lacks: the active staff's line lost.
        a.last().falha = [](const QString& bim) {
            banco().executa(
                QStringLiteral("DELETE FROM tabAnexo15Movimento WHERE BimReferencia = ? "
                               "AND Anexo15_Campos_idAnexo15_campos = 2"),
                {bim});
        };
        a.last().linhasFalha = QStringList{
            linha(QStringLiteral("XV - Despesa com Pessoal"),
                  QStringLiteral(
                      "Campo: Pessoal Ativo, Ordem :2 - campo não foi informado no movimento."),
                  QStringLiteral("Verificar os campos do formulário."))};
        a << demonstrativo(16, Descricao16::Tabela().nome,
                           QStringLiteral("16 - Dívida Cons. Líquida"));
        // Annex 16 gives itself its missing lines: its fault is a limit that no
        // longer follows the RCL.
        a.last().falha = [](const QString& bim) {
            const TabelaAnexo& t = Descricao16::Tabela();
            banco().executa(QStringLiteral("UPDATE %1 SET %2 = %2 + 10000 WHERE %3 = ? AND %4 = ?")
                                .arg(Identificador(t.nome),
                                     Identificador(t.coluna(Anexo16::SaldoExercAnt)),
                                     Identificador(t.periodo), Identificador(t.campo())),
                            {bim, Anexo16::LinhaLimite});
        };
        a.last().linhasFalha = QStringList{
            linha(QStringLiteral("16 - Dívida Cons. Líquida"),
                  QStringLiteral("Valor SaldoExercicio gravado para 'LIMITE DEFINIDO POR RESOLUÇÃO "
                                 "DO SENADO FEDERAL ' "
                                 "não confere com o cálculo sobre a RCL. Limite = PercSenado*RCL"),
                  QStringLiteral("Abrir e gravar o anexo 16 para que seja recalculado o valor."))};
        a << demonstrativo(17, QStringLiteral("tabAnexo17Movimento"),
                           QStringLiteral("17 - Garantias"));
        a << demonstrativo(18, QStringLiteral("tabAnexo18Movimento"),
                           QStringLiteral("18 - Operações de Crédito"));
        a << registro(19, Anexo19::Definicao(1).tabela,
                      QStringLiteral("19 - Disponibilidade de Caixa"));
        a << SemMovimentoNaFalha(20, QStringLiteral("calculado das outras e gravado pela sua rotina"),
                                 Descricao20::Saldos().nome, Descricao20::Titulo());
        a << Ocorrencia(21, QStringLiteral("um convênio digitado no registro"),
                        Descricao21::Tabela(Descricao21::Nivel::Convenio),
                        QStringLiteral("21 - Convênios"));
        // Annex 22, the fiscal-management limits, gathered from Annexes 03 and 15 to 19.
        a << SemMovimentoNaFalha(22, QStringLiteral("calculado das outras e gravado pela sua rotina"),
                                 Descricao22::Tabela().nome, Descricao22::Titulo());
        a << Ocorrencia(25, QStringLiteral("uma concessão digitada no registro"),
                        Descricao25::Tabela(Descricao25::Nivel::Concessao),
                        QStringLiteral("25 - Sup. Fundos"));
        a << anexo27();
        a << anexo28();
        const auto metas = [](int anexo, const Metas::Anexo& m, const char* titulo) {
            return demonstrativo(anexo, m.tabela.tabela, QString::fromUtf8(titulo));
        };
        a << metas(29, Metas::Anexo29(), "29 - Demonstrativo das Metas Anuais");
        a << metas(30, Metas::Anexo30(),
                   "30 - Avaliação do cumprimento das metas fiscais do exerc. Anterior");
        a << metas(31, Metas::Anexo31(),
                   "31 - Metas fiscais atuais comparadas com as fixadas nos três exerc. "
                   "anteriores");
        a << metas(32, Metas::Anexo32(), "32 - Evolução do patrimônio líquido");
        a << metas(33, Metas::Anexo33(),
                   "33 - Origem E Aplicação Dos Recursos Obtidos Com A Alienação De Ativos");
        a << metas(34, Metas::Anexo34(),
                   "34 - Avaliação da Situação Financeira e Atuarial do Regime Próprio de "
                   "Previdência dos Servidores Públicos");
        a << registro(35, Metas::Registro35().tabela,
                      QStringLiteral("35 - Estimativa E Compensação Da Renúncia De Receita"));
        a << metas(36, Metas::Anexo36(),
                   "36 - Margem de expansão das despesas obrigatórias de caráter continuado");
        a << registro(37, Metas::Registro37().tabela,
                      QStringLiteral("37 - Demonstrativo De Riscos Fiscais e Providências"));
        a << SemMovimentoNaFalha(39, QStringLiteral("linha de receita e uma despesa digitadas"),
                                 Descricao39::Despesas().nome, Descricao39::Titulo());
        return a;
    }();
    return anexos;
}
// Due annexes not yet on the road, each with why the year still stands
// without it. A due annex that is neither on the road nor here fails the walk.
const QMap<int, QString>& ForaDaEstrada()
{
    static const QMap<int, QString> fora = {
        {40, QStringLiteral("informado por outro sistema")},
        {43, QStringLiteral("sem janela nem crítica no programa")},
        {44, QStringLiteral("sem janela nem crítica no programa")},
    };
    return fora;
}

// The boxes of a generation run in which the accountant answers Não to one
// annex's question about its missing movement, and the default to every other.
class NaoAPergunta : public MensagensGravadas
{
public:
    explicit NaoAPergunta(int anexo)
    {
        for (const DefinicaoCritica& d : RegistroCriticas())
            if (d.anexo == anexo && d.movimento == FormaMovimento::Pergunta)
                m_pergunta = d.perguntaMovimento;
    }
    Resposta mostra(const Caixa& caixa) override
    {
        const Resposta r = MensagensGravadas::mostra(caixa);
        return !m_pergunta.isEmpty() && caixa.texto.startsWith(m_pergunta) ? Resposta::Nao : r;
    }

private:
    QString m_pergunta;
};

const EntradaAnexo* Entrada(int anexo)
{
    for (const EntradaAnexo& e : Anexos())
        if (e.anexo == anexo) return &e;
    return nullptr;
}

// The annex a problem row belongs to, by the titles its check writes; 0 for the
// general checks.
int AnexoDaLinha(const QString& texto)
{
    const QString titulo = texto.section(QLatin1Char('\t'), 0, 0);
    for (const DefinicaoCritica& d : RegistroCriticas())
        if (d.titulos.contains(titulo)) return d.anexo;
    return -1;
}

// The rows of one annex's own check, run alone.
QStringList CriticaDoAnexo(int anexo)
{
    ListaProblemas lista;
    ContextoCritica c{banco(), Estado(), lista};
    for (const DefinicaoCritica& d : RegistroCriticas())
        if (d.anexo == anexo && d.disponivel()) d.rotina(c);
    return lista.textos();
}

} // namespace

class tst_AnoInteiro : public QObject
{
    Q_OBJECT
    std::unique_ptr<MensagensGravadas> m_mensagens;
    std::unique_ptr<ProgramaTeste> m_programa;
    QStringList m_corpos; // the data folders whose year stands

    // The body's set-up before its first period: its key row and its
    // institutional and programme classifications.
    void preparaCorpo(const Corpo& c)
    {
        m_programa->criaOrgao(c.codigo, c.pasta);
        const Banco& b = banco();
        b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, CGC, RevisaoAtual) "
                                 "VALUES (?, '11222333000181', ?)"),
                  {c.codigo, VersaoPrograma()});
        QCOMPARE(
            b.escalar(QStringLiteral("SELECT TipoMenu FROM tabOrgaos WHERE codigo = ?"), {c.codigo})
                .toString(),
            c.tipoMenu);
    }

    // What the accountant types once the first period is open and in every
    // bimester (AnoContabil::Cadastros).
    void cadastros(int n)
    {
        try {
            Cadastros(n);
        } catch (const std::exception& erro) {
            QFAIL(qPrintable(onde(Estado().BimReferenciaAtual, 0, QString::fromLocal8Bit(erro.what()))));
        }
    }

    // The RCL is one figure: Annex 03's twelve months, the line Annex 15 stores,
    // the line Annex 16 reads from it, Annex 17's revenue of the period and
    // Annex 22's first line.
    void comparaRcl(const QString& bim, bool anexo22)
    {
        const std::optional<Moeda> rcl = Anexo03::Rcl(banco(), bim);
        QVERIFY2(rcl && *rcl == FiguraDoBimestre(bim),
                 qPrintable(onde(bim, 3, QStringLiteral("RCL"))));
        const Anexo15::Dados d15 = Anexo15::Carrega(banco(), Contexto15(bim));
        QVERIFY2(d15.rcl == *rcl && Anexo16::RclAnexo15(banco(), bim) == *rcl,
                 qPrintable(onde(bim, 15, QStringLiteral("RCL: ")) + FormataValor(d15.rcl)));
        const ValoresLinhas v16 =
            Anexo16::Carrega(banco(), bim, TipoMenu(), Estado().PeriodicidadeRGF).valores;
        QVERIFY2(ValorLinha(v16, Anexo16::LinhaRcl, Anexo16::SaldoExercAnt) == *rcl,
                 qPrintable(onde(bim, 16, QStringLiteral("RCL"))));
        const int coluna = Anexo17::ColunaRcl(Forma17(), bim);
        if (coluna >= 0)
            QVERIFY2(ValorLinha(Anexo17::Carrega(banco(), bim, Forma17()).valores,
                                Anexo17::LinhaRcl, coluna) == *rcl,
                     qPrintable(onde(bim, 17, QStringLiteral("RCL"))));
        if (anexo22)
            QVERIFY2(ValorLinha(Anexo22::Carrega(banco(), bim), Anexo22::LinhaRcl,
                                Anexo22::Valor) == *rcl,
                     qPrintable(onde(bim, 22, QStringLiteral("RCL"))));
    }

    // "&Gravar Informações" of the generation window: the rows the problems
    // window showed (none when it stayed shut), and whether the file reached the
    // chosen folder.
    struct Geracao
    {
        QStringList problemas;
        bool arquivo = false;
    };
    Geracao geraPelaJanela(const QString& bim)
    {
        const QString destino = m_programa->caminho(QStringLiteral("envio"));
        QDir().mkpath(destino);
        const QString arquivo = QDir(destino).filePath(NomeArquivoEnvio(bim));
        QFile::remove(arquivo);
        Geracao g;
        Janelas::InstalaExibidorModal([&g](QDialog& d) {
            if (auto* p = qobject_cast<frmProblemas*>(&d)) {
                const QTableWidget& grade = *p->findChild<QTableWidget*>(QStringLiteral("grid"));
                for (int i = 0; i < grade.rowCount(); ++i) {
                    QStringList c;
                    for (int j = 0; j < grade.columnCount(); ++j)
                        c << (grade.item(i, j) ? grade.item(i, j)->text() : QString());
                    g.problemas << c.join(QLatin1Char('\t'));
                }
            }
            return int(QDialog::Rejected);
        });
        {
            frmGerarDisquete janela;
            janela.findChild<QLineEdit*>(QStringLiteral("txtArquivo"))->setText(destino);
            QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("Command1")),
                              Qt::LeftButton);
        }
        Janelas::InstalaExibidorModal({});
        g.arquivo = QFile::exists(arquivo);
        return g;
    }

    // One bimester of one body.
    void bimestre(int n)
    {
        const Banco& b = banco();
        const QString bim = QStringLiteral("2016%1").arg(n, 2, 10, QLatin1Char('0'));
        Periodos::AbrePeriodo(b, bim, QDate(2016, 2 * n - 1, 1));
        CarregaPeriodoAberto();
        QCOMPARE(Estado().BimReferenciaAtual, bim);
        cadastros(n);
        if (QTest::currentTestFailed()) return;

        // The program's own rule of which annexes are due for this body and bimester.
        const QVector<AnexoDoBimestre> devidos = AnexosDoBimestre::Lista();
        QVERIFY2(!devidos.isEmpty(), qPrintable(onde(bim, 0, QStringLiteral("anexos devidos"))));
        QList<int> naEstrada;
        for (const AnexoDoBimestre& d : devidos)
            if (!Entrada(d.anexo))
                QVERIFY2(ForaDaEstrada().contains(d.anexo),
                         qPrintable(onde(bim, d.anexo,
                                         QStringLiteral("devido e fora da tabela de anexos"))));
        // Filled in the table's order: what an annex reads is there before it.
        for (const EntradaAnexo& e : Anexos()) {
            if (std::none_of(devidos.cbegin(), devidos.cend(),
                             [&e](const AnexoDoBimestre& d) { return d.anexo == e.anexo; }))
                continue;
            naEstrada << e.anexo;
            try {
                e.preenche(bim);
            } catch (const std::exception& erro) {
                QFAIL(qPrintable(onde(bim, e.anexo, QStringLiteral("preenchimento: ")) +
                                 QString::fromLocal8Bit(erro.what())));
            }
            const QStringList limpo = CriticaDoAnexo(e.anexo);
            QVERIFY2(
                limpo.isEmpty(),
                qPrintable(onde(bim, e.anexo, QStringLiteral("crítica recusou dados bons:\n")) +
                           limpo.join(QLatin1Char('\n'))));
        }

        if (naEstrada.contains(3) && naEstrada.contains(15))
            comparaRcl(bim, naEstrada.contains(22));
        if (naEstrada.contains(14) && naEstrada.contains(26)) {
            // Each payment of the period leaves from the account Annex 26 lists for it.
            const QVariant fora = banco().escalar(
                QStringLiteral("SELECT count(*) FROM tabAnexo14_Pagamento p WHERE "
                               "p.bimestre_referencia = ? AND NOT "
                               "EXISTS (SELECT 1 FROM tabAnexo26ContaBancaria c WHERE "
                               "c.idAnexo26ContaBancaria = "
                               "p.Anexo26ContaBancaria_idContaBancaria AND c.bimestre_referencia = "
                               "p.bimestre_referencia "
                               "AND c.numero_agencia = '3795-8' AND c.conta_corrente = '12345-6')"),
                {bim});
            QVERIFY2(fora.toLongLong() == 0,
                     qPrintable(onde(bim, 14, QStringLiteral("conta do pagamento"))));
        }
        if (QTest::currentTestFailed()) return;

        // In bimester 02 each annex on the road gets one fault of its family: the
        // generation adds exactly its rows and writes no file; then the annex is
        // filled again.
        if (n == 2) {
            const Geracao antes = geraPelaJanela(bim);
            for (const int anexo : naEstrada) {
                const EntradaAnexo& e = *Entrada(anexo);
                try {
                    e.falha(bim);
                } catch (const std::exception& erro) {
                    QFAIL(qPrintable(onde(bim, anexo, QStringLiteral("falha: ")) +
                                     QString::fromLocal8Bit(erro.what())));
                }
                std::optional<NaoAPergunta> nao;
                if (e.perguntaSemMovimento) nao.emplace(anexo);
                const Geracao falha = geraPelaJanela(bim);
                nao.reset();
                QStringList novas;
                for (const QString& l : falha.problemas)
                    if (!antes.problemas.contains(l)) novas << l;
                QVERIFY2(novas == e.linhasFalha && !falha.arquivo,
                         qPrintable(onde(bim, anexo, QStringLiteral("falha:\n")) +
                                    novas.join(QLatin1Char('\n'))));
                try {
                    e.preenche(bim);
                } catch (const std::exception& erro) {
                    QFAIL(qPrintable(onde(bim, anexo, QStringLiteral("novo preenchimento: ")) +
                                     QString::fromLocal8Bit(erro.what())));
                }
            }
        }

        // The generation: no problem row, and the file written to the chosen
        // folder and verified.
        const Geracao g = geraPelaJanela(bim);
        for (const QString& t : g.problemas)
            QFAIL(qPrintable(onde(bim, AnexoDaLinha(t), QStringLiteral("geração: ")) + t));
        QVERIFY2(g.arquivo, qPrintable(onde(bim, 0, QStringLiteral("arquivo da geração"))));
        {
            const QString arquivo =
                QDir(m_programa->caminho(QStringLiteral("envio"))).filePath(NomeArquivoEnvio(bim));
            try {
                VerificaArquivoEnvio(arquivo,
                                     QFileInfo(CaminhoBancoOrgao()).dir().filePath(NomeCopiaEnvio));
                // What the court unpacks: this period's statement rows and no other period's.
                const QString aberto = m_programa->caminho(QStringLiteral("envio/aberto.mdb"));
                QFile::remove(aberto);
                Compactador::Descompacta(arquivo, aberto);
                const Banco enviado = Banco::abre(aberto);
                const auto linhas = [&](const char* condicao) {
                    return enviado
                        .escalar(QStringLiteral("SELECT count(*) FROM tabAnexo06Movimento WHERE ") +
                                     QLatin1String(condicao),
                                 {bim})
                        .toLongLong();
                };
                QVERIFY2(linhas("BimReferencia = ?") > 0 && linhas("BimReferencia <> ?") == 0,
                         qPrintable(onde(bim, 6, QStringLiteral("períodos do arquivo de envio"))));
            } catch (const std::exception& erro) {
                QFAIL(qPrintable(onde(bim, 0, QStringLiteral("arquivo de envio: ")) +
                                 QString::fromLocal8Bit(erro.what())));
            }
        }

        if (n == 3) backupERestauracao(bim);
        if (n == 6) resumoERelatorios(bim);

        Periodos::FechaPeriodo(b, bim, QDate(2016, 2 * n, 28));
    }

    // A backup at bimester 03, a change after it, and the restore that takes the
    // change back.
    void backupERestauracao(const QString& bim)
    {
        const QString arquivo =
            m_programa->caminho(QStringLiteral("copias/") + Backup::NomeArquivoBackup);
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        try {
            Backup::FazBackup(arquivo);
        } catch (const std::exception& erro) {
            QFAIL(qPrintable(onde(bim, 0, QStringLiteral("backup: ")) +
                             QString::fromLocal8Bit(erro.what())));
        }
        // Taken after the backup, which turns on the offer of a backup at exit.
        const QStringList antes = ConteudoBanco(banco());
        Entrada(6)->falha(bim);
        QVERIFY(ConteudoBanco(banco()) != antes);
        const Backup::Restauracao r =
            Backup::Restaura(arquivo, {}, [](const Backup::DadosBackup&) { return true; });
        QVERIFY2(r.restaurado,
                 qPrintable(onde(bim, 0, QStringLiteral("restauração: ")) + r.motivo));
        QCOMPARE(ConteudoBanco(banco()), antes);
    }

    // The summary of the submission and the Annex 10 report, as the generation
    // and the reports window render them; the Annex 10 line 8 liquidated amount
    // typed in the bimester is one value in the statement, the summary and the report.
    void resumoERelatorios(const QString& bim)
    {
        QList<RelatorioGerado> paginas;
        ImpressaoRelatorio::InstalaSaida([&paginas](const RelatorioGerado& r,
                                                    ImpressaoRelatorio::Destino,
                                                    int) { paginas << r; });
        const QString figura = FormataValor(FiguraDoBimestre(bim));
        QCOMPARE(FormataValor(ValorLinha(Anexo10::Carrega(banco(), bim), 8, 2)), figura);

        const QVector<LinhaResumoEnvio> resumo = GeraResumo();
        QString noResumo;
        for (const LinhaResumoEnvio& l : resumo)
            if (l.anexo.startsWith(QLatin1String("Anexo 10 "))) noResumo = l.valor;
        // The summary keeps its amounts in the plain form ("6000", "1500,5").
        const QString figuraResumo = TextoSimples(FiguraDoBimestre(bim));
        QVERIFY2(noResumo == figuraResumo,
                 qPrintable(onde(bim, 10, QStringLiteral("resumo: ")) + noResumo));
        QVERIFY(ExecutaRelatorio(QStringLiteral("resumo.rpt"),
                                 {{QStringLiteral("selecao"), bim},
                                  {QStringLiteral("pOrgao"), Estado().DescricaoOrgao},
                                  {QStringLiteral("pBim"), PeriodoRelatorio(bim)}},
                                 ImpressaoRelatorio::Destino::Tela, 1,
                                 QStringLiteral("Erro ao Gerar Resumo")));

        for (const char* chave : {"Anexo 10", "Anexo 06"}) {
            frmRelatorios janela;
            janela.setWindowTitle(QStringLiteral("Relatório - ") + QLatin1String(chave));
            janela.findChild<QLineEdit*>(QStringLiteral("txtBimReferencia"))
                ->setText(bim.right(2) + bim.left(4));
            QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("cmdOk")),
                              Qt::LeftButton);
        }
        ImpressaoRelatorio::InstalaSaida({});
        QVERIFY2(
            m_mensagens->caixas.isEmpty() ||
                !m_mensagens->ultima().texto.startsWith(QLatin1String("Erro")),
            qPrintable(onde(bim, 0, QStringLiteral("relatórios: ")) + m_mensagens->ultima().texto));
        QCOMPARE(paginas.size(), 3);
        const QString resumoImpresso = TextoDoRelatorio(paginas.at(0).html);
        QVERIFY2(resumoImpresso.contains(QStringLiteral("Anexo 10 ")) &&
                     resumoImpresso.contains(QStringLiteral(" | ") + figuraResumo +
                                             QStringLiteral(" |")),
                 qPrintable(onde(bim, 10, QStringLiteral("resumo impresso"))));
        const QString anexo10 = TextoDoRelatorio(paginas.at(1).html);
        QVERIFY2(anexo10.contains(QStringLiteral("Amortização da Dívida | 0,00 | 0,00 | ") +
                                  figura + QStringLiteral(" |")),
                 qPrintable(onde(bim, 10, QStringLiteral("relatório:\n")) + anexo10));
        QVERIFY2(TextoDoRelatorio(paginas.at(2).html)
                     .contains(QStringLiteral("Período | ") + bim.right(2) + QLatin1Char('/') +
                               bim.left(4)),
                 qPrintable(onde(bim, 6, QStringLiteral("relatório"))));
    }

private Q_SLOTS:
    void initTestCase()
    {
        RegistraJanelasEnvio();
        frmGerarDisquete::DefineTesteConexao([] { return false; });
        m_mensagens = std::make_unique<MensagensGravadas>();
        m_programa = std::make_unique<ProgramaTeste>();
        // The updater at the end builds its reference database from the scripts.
        m_programa->copiaScripts();
    }
    void cleanupTestCase()
    {
        m_programa.reset();
        m_mensagens.reset();
    }

    void anoInteiro_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("pasta");
        QTest::addColumn<QString>("tipoMenu");
        QTest::newRow("P: Prefeitura Municipal") << "P001"
                                                 << "PMNATAL"
                                                 << "A";
        QTest::newRow("G: Governo do Estado") << "G001"
                                              << "GOVERNO"
                                              << "F";
    }
    void anoInteiro()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, pasta);
        QFETCH(QString, tipoMenu);
        preparaCorpo({codigo, pasta, tipoMenu});
        for (int n = 1; n <= 6; ++n) {
            bimestre(n);
            if (QTest::currentTestFailed()) return;
        }
        m_corpos << pasta;
    }

    // Next year's version upgrades both databases. The year typed comes out as it
    // went in: no row lost or changed; the only rows added are the sources the
    // updater gives every bimester; and a second run changes nothing at all.
    void atualizadorDeixaOsCorposComoEstao()
    {
        QCOMPARE(m_corpos.size(), 2);
        const auto arquivo = [this](const QString& pasta) {
            return m_programa->caminho(pasta + QLatin1Char('/') + NomeBancoPadrao);
        };
        const auto conteudos = [&] {
            QMap<QString, QStringList> c;
            for (const QString& pasta : m_corpos)
                c[pasta] = ConteudoBanco(Banco::abre(arquivo(pasta)));
            return c;
        };
        const auto atualiza = [this] {
            const ResumoAtualizacao r = ExecutaAtualizacao(m_programa->pasta());
            QCOMPARE(r.orgaos, 2);
            QCOMPARE(r.falhas, 0);
        };
        Estado().BancoOrgao.fecha();
        const QMap<QString, QStringList> antes = conteudos();
        atualiza();
        const QMap<QString, QStringList> depois = conteudos();
        for (const QString& pasta : m_corpos) {
            const QSet<QString> novo(depois[pasta].cbegin(), depois[pasta].cend());
            const QSet<QString> velho(antes[pasta].cbegin(), antes[pasta].cend());
            QStringList mudou;
            for (const QString& l : antes[pasta])
                if (!novo.contains(l)) mudou << QStringLiteral("- ") + l;
            for (const QString& l : depois[pasta])
                if (!velho.contains(l) && !l.startsWith(QLatin1String("Fontes|")))
                    mudou << QStringLiteral("+ ") + l;
            QVERIFY2(mudou.isEmpty(),
                     qPrintable(pasta + QStringLiteral(": o atualizador mudou o ano:\n") +
                                mudou.mid(0, 20).join(QLatin1Char('\n'))));
        }
        atualiza();
        QVERIFY2(conteudos() == depois, "a segunda atualização mudou os bancos");
    }
};

QTEST_MAIN(tst_AnoInteiro)
#include "tst_anointeiro.moc"
