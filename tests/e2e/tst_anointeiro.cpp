// A whole year of two bodies, the way an accountant walks it: the Prefeitura
// Municipal de Natal ("P001", menu "A") and the Governo do Estado ("G001", menu
// "F") go through bimesters 01 to 06. In each bimester the period is opened, the
// program says which annexes are due, each due annex of the table below that the
// body reaches through its menus is filled through its own save routine or
// import, its own check passes, the generation
// window runs with no problem row and writes the submission file, which is
// verified and unpacked, and the period is closed. In bimester 02 each annex gets
// one fault of its family: the generation lists exactly its rows and writes no
// file. In bimester 03 a backup is taken and restored; in 06 the summary and the
// Annex 06 and 10 reports are rendered. The RCL and Annex 10's liquidated amount
// are one figure wherever they show, and Annex 14 pays from Annex 26's account.
// Every figure of the summaries that read the other annexes (Annexes 20 and 22)
// is, in each bimester, what its source annex gives and the walk put there, as
// stored, on its window, printed and in the submission summary (FigurasAnexo20).
// At the end the updater runs over both bodies, which keep their year.
//
// An annex joins the road as one more row of Anexos(): how it is filled (its
// save routine, or its import from a fixture of tests/e2e/dados, written in
// tests/support/AnoContabil.cpp, where the year's benchmarks take it too), its
// fault and the problem rows the fault gives. A due annex not yet on the road is
// listed in ForaDaEstrada() with the reason the year stands without it.
#include "annexes/annex01/Despesa.h"
#include "annexes/annex01/Receita.h"
#include "annexes/annex01/descricao/DescricaoAnexo01.h"
#include "annexes/annex11/Anexo11.h"
#include "annexes/annex11/descricao/DescricaoAnexo11.h"
#include "annexes/annex12/Anexo12.h"
#include "annexes/annex13/descricao/DescricaoAnexo13.h"
#include "annexes/annex14/descricao/DescricaoAnexo14.h"
#include "annexes/annexes15and16/Anexo15.h"
#include "annexes/annexes15and16/Anexo16.h"
#include "annexes/annexes15and16/descricao/DescricaoAnexos15e16.h"
#include "annexes/annexes20and22/Anexo20.h"
#include "annexes/annexes20and22/Anexo22.h"
#include "annexes/annexes20and22/descricao/DescricoesAnexos20e22.h"
#include "annexes/annexes20and22/ui/frmAnexo22a.h"
#include "annexes/annexes20and22/ui/frmAnexo22b.h"
#include "annexes/frames/Criticas.h"
#include "annexes/frames/Movimento.h"
#include "annexes/frames/Problemas.h"
#include "annexes/frames/ValoresCritica.h"
#include "annexes/registers/descricao/DescricaoAnexo21.h"
#include "annexes/registers/descricao/DescricaoAnexo25.h"
#include "annexes/statements/Anexo03.h"
#include "annexes/statements/Anexo04.h"
#include "annexes/statements/Anexo05.h"
#include "annexes/statements/Anexo06.h"
#include "annexes/statements/Anexo07.h"
#include "annexes/statements/Anexo08.h"
#include "annexes/statements/Anexo09.h"
#include "annexes/statements/Anexo10.h"
#include "annexes/statements/Anexo17.h"
#include "annexes/statements/Anexo18.h"
#include "annexes/statements/Anexo19.h"
#include "annexes/statements/Anexo39.h"
#include "annexes/statements/Metas.h"
#include "annexes/statements/descricao/DescricaoAnexo04.h"
#include "config/Periodos.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Compactador.h"
#include "platform/Erro.h"
#include "platform/Moeda.h"
#include "platform/Percentual.h"
#include "platform/Relatorio.h"
#include "platform/Valores.h"
#include "platform/ui/ImpressaoRelatorio.h"
#include "platform/ui/Janelas.h"
#include "shell/Auxiliares.h"
#include "shell/CaminhosPrograma.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"
#include "shell/Periodo.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "shell/TabelaAnexos.h"
#include "shell/ui/ExecutaRelatorio.h"
#include "shell/ui/PeriodoJanelas.h"
#include "submission/ArquivoEnvio.h"
#include "submission/RegistroCriticas.h"
#include "submission/Resumo.h"
#include "submission/ui/RegistraJanelasEnvio.h"
#include "submission/ui/frmGerarDisquete.h"
#include "submission/ui/frmProblemas.h"
#include "support/AnoContabil.h"
#include "support/ConteudoBanco.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"
#include "support/TextoRelatorio.h"
#include "tools/Backup.h"
#include "tools/ui/JanelasRelatorios.h"
#include "updater/Atualizador.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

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
                        {bim, Anexo03::Chaves(Bimestre::DaChave(bim)).at(Anexo03::UltimoMes)});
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
        // The partnerships before the summary that reads them. No check runs for
        // them (nor for Annexes 38 to 44): nothing a fault could show.
        a << entrada(39, QStringLiteral("linha de receita e uma despesa digitadas"));
        a << SemMovimentoNaFalha(
            20, QStringLiteral("calculado das outras, o saldo digitado, gravado pela sua rotina"),
            Descricao20::Saldos().nome, Descricao20::Titulo());
        a << Ocorrencia(21, QStringLiteral("um convênio digitado no registro"),
                        Descricao21::Tabela(Descricao21::Nivel::Convenio),
                        QStringLiteral("21 - Convênios"));
        // Annex 22, the fiscal-management limits, gathered from Annexes 03 and 15 to 19.
        a << SemMovimentoNaFalha(22,
                                 QStringLiteral("calculado das outras e gravado pela sua rotina"),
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
    const Sessao sessao = SessaoAtual();
    ContextoCritica c{banco(), sessao, lista, DialogoPadraoCriticas()};
    for (const DefinicaoCritica& d : RegistroCriticas())
        if (d.anexo == anexo && d.disponivel()) d.rotina(c);
    return lista.textos();
}

// Where one annex reads others: the figures of Annexes 20 and 22, each against
// its source annex, the store, the window, the report and the summary.

// One figure of a statement read from the other annexes: the window's name for
// its cell, what it is, the value its source annex's own routine gives and,
// where the walk typed or imported that value, the number it put there.
struct Figura
{
    QString celula;
    QString fonte;
    Moeda valor;
    std::optional<Moeda> digitado = std::nullopt;
};

// Where a statement shows its figures, by cell: as stored, on its window opened
// on the bimester, as its report prints them, and in the submission summary
// (the cells the summary lists, in its plain form).
struct Vitrines
{
    QMap<QString, Moeda> gravado;
    QMap<QString, QString> janela;
    QMap<QString, QString> impresso;
    QMap<QString, QString> resumo;
};

// One figure, one value: each figure as the walk put it there, stored, shown,
// printed and summed up is the value its source gives. Answers the differences.
QStringList Divergencias(const QList<Figura>& figuras, const Vitrines& v)
{
    QStringList d;
    const QString ausente = QStringLiteral("<ausente>");
    for (const Figura& f : figuras) {
        const auto confere = [&](const char* vitrine, const QString& visto,
                                 const QString& esperado) {
            if (visto != esperado)
                d << QStringLiteral("%1 (%2) %3: %4; a fonte dá %5")
                         .arg(f.celula, f.fonte, QLatin1String(vitrine), visto, esperado);
        };
        const QString valor = FormataValor(f.valor);
        if (f.digitado) confere("posto pelo caminho", FormataValor(*f.digitado), valor);
        confere("gravado",
                v.gravado.contains(f.celula) ? FormataValor(v.gravado.value(f.celula)) : ausente,
                valor);
        confere("janela", v.janela.value(f.celula, ausente), valor);
        confere("relatório", v.impresso.value(f.celula, ausente), valor);
        if (v.resumo.contains(f.celula))
            confere("resumo", v.resumo.value(f.celula), TextoSimples(f.valor));
    }
    return d;
}

// The text of each named cell of a window: its box or its label.
QMap<QString, QString> Celulas(const QWidget& janela, const QStringList& nomes)
{
    QMap<QString, QString> r;
    for (const QString& n : nomes) {
        if (const auto* e = janela.findChild<QLineEdit*>(n))
            r[n] = e->text();
        else if (const auto* l = janela.findChild<QLabel*>(n))
            r[n] = l->text();
    }
    return r;
}

// "OK" of the reports window with an annex's report chosen for the bimester;
// the pages go where ImpressaoRelatorio::InstalaSaida sends them.
void ImprimePelaJanela(const QString& chave, const QString& bim)
{
    frmRelatorios janela;
    janela.setWindowTitle(QStringLiteral("Relatório - ") + chave);
    janela.findChild<QLineEdit*>(QStringLiteral("txtBimReferencia"))
        ->setText(bim.right(2) + bim.left(4));
    QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
}

// The detail rows of an annex's report printed for the bimester, each as its
// fields: the rows of `campos` fields after the column headings.
QList<QStringList> LinhasImpressas(const QString& chave, const QString& bim, int campos)
{
    QString texto;
    ImpressaoRelatorio::InstalaSaida([&texto](const RelatorioGerado& r, ImpressaoRelatorio::Destino,
                                              int) { texto += TextoDoRelatorio(r.html); });
    ImprimePelaJanela(chave, bim);
    ImpressaoRelatorio::InstalaSaida({});
    QList<QStringList> linhas;
    for (const QString& l : texto.split(QLatin1Char('\n'))) {
        QStringList c = l.split(QStringLiteral(" | "));
        if (!c.isEmpty() && c.last().trimmed().isEmpty()) c.removeLast();
        if (c.size() == campos) linhas << c;
    }
    if (!linhas.isEmpty()) linhas.removeFirst();
    return linhas;
}

// The summary's amount of a line, by the beginning of its label.
QString NoResumo(const QString& rotulo)
{
    for (const LinhaResumoEnvio& l : CalculaResumo(SessaoAtual()))
        if (l.anexo.startsWith(rotulo)) return l.valor;
    return {};
}

QString cel(const char* arranjo, int indice)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(arranjo)).arg(indice);
}

// Annex 20's figures, each as its source annex's own routine gives it (Part
// 17.101 says which line of which annex), and the numbers the walk put there.
QList<Figura> FigurasAnexo20(const QString& bim)
{
    const Banco& b = banco();
    const Moeda figura = FiguraDoBimestre(bim);
    QList<Figura> r;
    const auto poe = [&r](const QString& celula, const char* fonte, Moeda valor,
                          std::optional<Moeda> digitado = std::nullopt) {
        r << Figura{celula, QString::fromUtf8(fonte), valor, digitado};
    };

    // Annex 01 as the body's files bring it (tests/e2e/dados, the same lines in
    // every bimester): two revenue lines forecast at 1.200.000,00 and
    // 3.000.000,00 and realised at 200.000,00 and 500.000,00 a bimester, the
    // year's realised summed by the import; one expenditure line with the
    // year's figures as the file gives them. And the balance typed in Annex 20.
    const int n = Bimestre::DaChave(bim).numero();
    const Receita::Totais receita = Receita::TotaisDoPeriodo(b, Bimestre::DaChave(bim));
    poe(cel("lblrreo1b", 1), "Anexo 01 previsão inicial", receita.inicial, Reais(4200000));
    poe(cel("lblrreo1b", 2), "Anexo 01 previsão atualizada", receita.atualizada, Reais(4200000));
    poe(cel("lblrreo1a", 3), "Anexo 01 realizada no bimestre", receita.noBimestre, Reais(700000));
    poe(cel("lblrreo1b", 3), "Anexo 01 realizada até o bimestre", receita.ateBimestre,
        Reais(700000 * n));
    poe(Anexo20::SaldoNoBimestre, "saldo digitado no bimestre", Moeda(), Moeda());
    poe(Anexo20::SaldoAteBimestre, "saldo digitado até o bimestre", SaldoAnterior(bim),
        SaldoAnterior(bim));
    const Despesa::Totais despesa = Despesa::TotaisDoPeriodo(b, Bimestre::DaChave(bim));
    poe(cel("lblrreo1b", 6), "Anexo 01 dotação inicial", despesa.dotInicial, Reais(5000000));
    poe(cel("lblrreo1b", 7), "Anexo 01 dotação atualizada", despesa.dotAtualizada, Reais(5000000));
    // The expenditure by function (section 3) is the same expenditure.
    for (const int i : {8, 11}) {
        poe(cel("lblrreo1a", i), "Anexo 01 empenhada no bimestre", despesa.empBimestre,
            Reais(80000));
        poe(cel("lblrreo1b", i), "Anexo 01 empenhada até o bimestre", despesa.empExercicio,
            Reais(480000));
    }
    for (const int i : {9, 12}) {
        poe(cel("lblrreo1a", i), "Anexo 01 liquidada no bimestre", despesa.liqBimestre,
            Reais(70000));
        poe(cel("lblrreo1b", i), "Anexo 01 liquidada até o bimestre", despesa.liqExercicio,
            Reais(420000));
    }
    // The deficit or surplus: the revenue realised and the balance against the spending liquidated.
    for (const auto& [coluna, disponivel, liquidado] :
         {std::tuple{"lblrreo1a", receita.noBimestre, despesa.liqBimestre},
          std::tuple{"lblrreo1b", receita.ateBimestre + SaldoAnterior(bim),
                     despesa.liqExercicio}}) {
        poe(cel(coluna, 10), "superávit",
            disponivel >= liquidado ? disponivel - liquidado : Moeda());
        poe(cel(coluna, 5), "déficit", disponivel >= liquidado ? Moeda() : liquidado - disponivel);
    }

    // The RCL of Annex 03, the pension scheme of Annex 04, the results of
    // Annexes 05 and 06: the figure realised and a tenth of it spent; Annex 06's
    // target is the one typed in bimester 01, revised in 03.
    const Moeda decimo = ParteDaFigura(bim, 10);
    const Moeda metade = ParteDaFigura(bim, 50);
    const Moeda rcl = Anexo03::Rcl(b, Bimestre::DaChave(bim)).value_or(Moeda());
    poe(cel("lblrreo2c", 1), "Anexo 03 RCL", rcl, figura);
    const Anexo04::Dados previdencia = Anexo04::Carrega(b, Bimestre::DaChave(bim), TipoMenu());
    poe(cel("lblrreo2b", 3), "Anexo 04 receita no bimestre",
        ValorLinha(previdencia.receita, Anexo04::LinhaReceitaTotal, Anexo04::NoBimestre), figura);
    poe(cel("lblrreo2c", 3), "Anexo 04 receita até o bimestre",
        ValorLinha(previdencia.receita, Anexo04::LinhaReceitaTotal, Anexo04::AteBimestre), figura);
    poe(cel("lblrreo2c", 4), "Anexo 04 despesa liquidada",
        ValorLinha(previdencia.despesa, Anexo04::LinhaDespesaTotal, Anexo04::LiquidadasExercicio),
        decimo);
    poe(cel("lblrreo2c", 5), "Anexo 04 resultado",
        ValorLinha(previdencia.despesa, Anexo04::LinhaResultado, Anexo04::LiquidadasExercicio),
        figura - decimo);
    const ValoresLinhas nominal = Anexo05::Carrega(b, Bimestre::DaChave(bim));
    const Moeda metaNominal = ValorLinha(nominal, Anexo05::LinhaMeta, Anexo05::Colunas - 1);
    const Moeda resultadoNominal =
        ValorLinha(nominal, Anexo05::LinhaResultado, Anexo05::Colunas - 1);
    poe(Anexo20::MetaNominal, "Anexo 05 meta", metaNominal, figura);
    poe(cel("lblrreo2b", 6), "Anexo 05 resultado", resultadoNominal, -figura);
    poe(cel("lblrreo2c", 6), "Anexo 05 % da meta",
        metaNominal.zero() ? Moeda() : PercentualDe(resultadoNominal, metaNominal));
    const Moeda metaPrimaria = Anexo06::MetaDoPeriodo(b, Bimestre::DaChave(bim), TipoMenu());
    const ValoresLinhas primario = Anexo06::Carrega(b, Bimestre::DaChave(bim), TipoMenu()).valores;
    const Moeda resultadoPrimario =
        ValorLinha(primario, Anexo06::LinhaReceitaTotal, Anexo06::ReceitaExercicio) -
        ValorLinha(primario, Anexo06::LinhaDespesaTotal, Anexo06::DEExercicio);
    poe(Anexo20::MetaPrimaria, "Anexo 06 meta", metaPrimaria, Reais(n < 3 ? 1000 : 3000));
    poe(cel("lblrreo2b", 7), "Anexo 06 resultado", resultadoPrimario, figura - decimo);
    poe(cel("lblrreo2c", 7), "Anexo 06 % da meta",
        metaPrimaria.zero() ? Moeda() : PercentualDe(resultadoPrimario, metaPrimaria));

    // Annex 07's unpaid commitments: the walk types the executive's row alone,
    // which is then each section's total, every amount the figure (the processed
    // ones registered twice: in earlier years and on 31 December).
    const Anexo07::TotaisPoder p = Anexo07::TotaisPorPoder(b, Bimestre::DaChave(bim)).value(1);
    const auto restosLinha = [&poe](int linha, std::array<Moeda, 4> v,
                                    std::array<Moeda, 4> digitado) {
        const char* colunas[] = {"lblrreo3a", "lblrreo3b", "lblrreo3c", "lblrreo3d"};
        for (size_t i = 0; i < 4; ++i)
            poe(cel(colunas[i], linha), "Anexo 07 restos a pagar", v[i], digitado[i]);
    };
    const std::array<Moeda, 4> processados{p.processadosInscritos, p.processadosCancelados,
                                           p.processadosPagos, p.processadosAPagar};
    const std::array<Moeda, 4> naoProcessados{p.naoProcessadosInscritos, p.naoProcessadosCancelados,
                                              p.naoProcessadosPagos, p.naoProcessadosAPagar};
    const std::array<Moeda, 4> umaVez{figura, figura, figura, figura};
    const std::array<Moeda, 4> duasVezes{figura + figura, figura, figura, figura};
    for (const int linha : {2, 3})
        restosLinha(linha, processados, duasVezes);
    for (const int linha : {7, 8})
        restosLinha(linha, naoProcessados, umaVez);
    std::array<Moeda, 4> todos;
    for (size_t i = 0; i < 4; ++i)
        todos[i] = processados[i] + naoProcessados[i];
    restosLinha(1, todos,
                {figura + figura + figura, figura + figura, figura + figura, figura + figura});

    // Education (Annex 11), credit operations (Annex 08), the pension projection (Annex 09).
    // The education cells are Annex 11's lines as stored, by the body's code. A
    // body of code "P" shows lines 99, 100, 66 and 76, where the walk types
    // nothing. Any other body shows line 79's share (which the state form leaves
    // empty) of line 31, the FUNDEB revenue of line 52 (a fifth of the ICMS the
    // state keeps: 15 % of the figure), line 59, and the Union's complement of
    // line 48 against the fixed base.
    const ValoresLinhas ensino = CarregaMovimento(
        b, TabelaMovimento::De(Descricao11::Movimento(), 1, 1), Bimestre::DaChave(bim));
    const auto linha11 = [&ensino](int campo, int valor = Anexo11::AteBimestre) {
        return ValorLinha(ensino, campo, valor);
    };
    if (Estado().CodigoOrgao.startsWith(QLatin1Char('P'))) {
        poe(cel("lblrreo4a", 1), "Anexo 11 linha 99", linha11(99), Moeda());
        poe(cel("lblrreo4c", 1), "Anexo 11 linha 100", linha11(100), Moeda());
        poe(cel("lblrreo4a", 2), "Anexo 11 linha 66", linha11(66), Moeda());
        poe(cel("lblrreo4c", 2), "Anexo 11 linha 76", linha11(76), Moeda());
        poe(cel("lblrreo4a", 3), "sem complementação da União", Moeda());
        poe(cel("lblrreo4c", 3), "sem complementação da União", Moeda());
    } else {
        const Moeda parte = linha11(79, Anexo11::Percentual);
        poe(cel("lblrreo4a", 1), "Anexo 11 linha 79 da linha 31",
            ensino.contains(79) ? ParcelaPercentual(linha11(31), parte) : linha11(31), Moeda());
        poe(cel("lblrreo4c", 1), "Anexo 11 linha 79", parte, Moeda());
        poe(cel("lblrreo4a", 2), "Anexo 11 linha 52", linha11(52), ParteDaFigura(bim, 15));
        poe(cel("lblrreo4c", 2), "Anexo 11 linha 59", linha11(59), Moeda());
        poe(cel("lblrreo4a", 3), "Anexo 11 linha 48", linha11(48), Moeda());
        poe(cel("lblrreo4c", 3), "Anexo 11 linha 48 em 3.000.000,00",
            PercentualDe(linha11(48), Reais(Anexo20::BaseComplementacao)));
    }
    const ValoresLinhas capital = Anexo08::Carrega(b, Bimestre::DaChave(bim));
    // Annex 08: the credit revenue half realised, a tenth of the figure committed.
    poe(cel("lblrreo4b", 4), "Anexo 08 receita apurada",
        Anexo08::Apurado(capital, Anexo08::LinhaReceita), metade);
    poe(cel("lblrreo4c", 4), "Anexo 08 receita a realizar",
        ValorLinha(capital, Anexo08::LinhaReceita, Anexo08::D), metade);
    poe(cel("lblrreo4b", 5), "Anexo 08 despesa apurada",
        Anexo08::Apurado(capital, Anexo08::LinhaDespesaLiquida), decimo);
    poe(cel("lblrreo4c", 5), "Anexo 08 despesa a realizar",
        ValorLinha(capital, Anexo08::LinhaDespesaLiquida, Anexo08::D));
    // The walk's Annex 09 rows: the exercise year's, and ten and twenty years
    // on, revenue and expense the figure, twice it and three times it.
    const qint64 ano = Bimestre::DaChave(bim).ano();
    const QMap<qint64, Anexo09::Projecao> projecao =
        Anexo09::ProjecaoDosAnos(b, Bimestre::DaChave(bim), {ano, ano + 10, ano + 20});
    for (const auto& [depois, coluna] :
         {std::pair{0, "lblrreo5a"}, {10, "lblrreo5b"}, {20, "lblrreo5c"}}) {
        const Anexo09::Projecao p9 = projecao.value(ano + depois);
        const Moeda digitado = ParteDaFigura(bim, 100 + 10 * depois);
        poe(cel(coluna, 1), "Anexo 09 receita", p9.receita, digitado);
        poe(cel(coluna, 2), "Anexo 09 despesa", p9.despesa, digitado);
        poe(cel(coluna, 3), "Anexo 09 resultado", p9.receita - p9.despesa, Moeda());
    }

    // Sale of assets (Annex 10), health (Annex 12), partnerships (Annex 39).
    const ValoresLinhas ativos = Anexo10::Carrega(b, Bimestre::DaChave(bim));
    // Annex 10: an asset forecast at the figure, half of it sold,
    poe(cel("lblrreo5b", 6), "Anexo 10 receita apurada", ValorLinha(ativos, 1, Anexo10::B), metade);
    poe(cel("lblrreo5c", 6), "Anexo 10 receita a realizar", ValorLinha(ativos, 1, Anexo10::C),
        metade);
    // and an investment of the figure, a tenth of it paid from the sale.
    poe(cel("lblrreo5b", 7), "Anexo 10 aplicação apurada", ValorLinha(ativos, 4, Anexo10::F),
        decimo);
    poe(cel("lblrreo5c", 7), "Anexo 10 aplicação a realizar", ValorLinha(ativos, 4, Anexo10::G),
        figura - decimo);
    const Anexo12::Dados saude = Anexo12::Carrega(b, Estado().CodigoOrgao, Bimestre::DaChave(bim));
    poe(cel("lblrreo5a", 8), "Anexo 12 despesa própria",
        ValorLinha(saude.movimento, Anexo12::LinhaDespesaSaude, Anexo12::Liquidadas), decimo);
    // The minimum of health spending: 12 % for a state, 15 % for a municipality.
    poe(cel("lblrreo5b", 8), "Anexo 12 % mínimo", Anexo12::PercentualMinimo(Estado().CodigoOrgao),
        Reais(RetornaEsfera(SessaoAtual()) == QLatin1String("E") ? 12 : 15));
    poe(cel("lblrreo5c", 8), "Anexo 12 % aplicado",
        ValorLinha(saude.movimento, Anexo12::LinhaPercentual, Anexo12::Inicial), Reais(10));
    const Moeda ppp = LeFigurasAnexo39(b, Bimestre::DaChave(bim)).totais[1];
    // The state government has no window of it: nothing there.
    poe(cel("lblrreo5c", 9), "Anexo 39 despesa do exercício", ppp,
        AoAlcance(39) ? Reais(100) : Moeda());
    poe(cel("lblrreo5b", 9), "Anexo 39 % da RCL", rcl.zero() ? Moeda() : PercentualDe(ppp, rcl));
    return r;
}

// Annex 22's lines (value box "txtaN", percentage box "txtbN"), each as its
// source annex's own routine gives it, and the numbers the walk and the
// annexes' own rules put there.
QList<Figura> FigurasAnexo22(const QString& bim)
{
    const Banco& b = banco();
    const Moeda figura = FiguraDoBimestre(bim);
    QList<Figura> r;
    const auto poe = [&r](const char* caixa, int linha, const char* fonte, Moeda valor,
                          std::optional<Moeda> digitado = std::nullopt) {
        r << Figura{QLatin1String(caixa) + QString::number(linha), QString::fromUtf8(fonte), valor,
                    digitado};
    };
    const bool estado = Estado().CodigoOrgao.startsWith(QLatin1Char('G'));
    const Moeda rcl = Anexo03::Rcl(b, Bimestre::DaChave(bim)).value_or(Moeda());
    poe("txta", Anexo22::LinhaRcl, "Anexo 03 RCL", rcl, figura);
    poe("txtb", Anexo22::LinhaRcl, "RCL", Reais(100), Reais(100));

    // Personnel spending, Annex 15 with its limits: 54 % and 51,3 % for a
    // municipality, 49 % and 46,55 % for a state.
    const Anexo15::Dados pessoal = Anexo15::Carrega(b, Contexto15(bim));
    const auto pessoa = [&](int linha) {
        return ValorLinha(pessoal.valores, linha, Anexo15::Liquidadas);
    };
    const auto taxa = [](qint64 milesimos) { return Moeda::deCentavos(milesimos / 10); };
    // The walk pays a tenth of the RCL to active staff; menu "A" computes the
    // DTP and its limits from it, menu "F" has them typed, and the walk types none.
    const bool calculada = Anexo15::ApuracaoCalculada(TipoMenu());
    poe("txta", Anexo22::LinhaDtp, "Anexo 15 DTP", pessoa(Anexo15::LinhaDtp),
        calculada ? ParteDaFigura(bim, 10) : Moeda());
    poe("txtb", Anexo22::LinhaDtp, "Anexo 15 % da RCL", pessoa(Anexo15::LinhaPercentual),
        Reais(calculada ? 10 : 0));
    poe("txta", Anexo22::LinhaMaximo, "Anexo 15 limite máximo", pessoa(Anexo15::LinhaMaximo),
        calculada ? ParteDaFigura(bim, 54) : Moeda());
    poe("txtb", Anexo22::LinhaMaximo, "Anexo 15 taxa máxima", taxa(pessoal.limites.maximo),
        Moeda::deCentavos(estado ? 4900 : 5400));
    poe("txta", Anexo22::LinhaPrudencial, "Anexo 15 limite prudencial",
        pessoa(Anexo15::LinhaPrudencial));
    poe("txtb", Anexo22::LinhaPrudencial, "Anexo 15 taxa prudencial",
        taxa(pessoal.limites.prudencial), Moeda::deCentavos(estado ? 4655 : 5130));

    // Net debt (Annex 16) and guarantees (Annex 17) in the column of the last
    // quadrimester the bimester closed (the first up to 03, the second in 04 and
    // 05, the third in 06): menus "A" and "F" report by quadrimester. The walk
    // types the first quadrimester's column only.
    const int k = std::max(int(Anexo16::SaldoAte1Quad), Bimestre::DaChave(bim).numero() / 2);
    const bool primeiro = k == Anexo16::SaldoAte1Quad;
    const ValoresLinhas divida =
        Anexo16::Carrega(b, Bimestre::DaChave(bim), TipoMenu(), Estado().PeriodicidadeRGF).valores;
    poe("txta", Anexo22::LinhaDcl, "Anexo 16 DCL", ValorLinha(divida, 12, k),
        primeiro ? figura : Moeda());
    poe("txtb", Anexo22::LinhaDcl, "Anexo 16 % da RCL", ValorLinha(divida, 15, k),
        Reais(primeiro ? 100 : 0));
    // The Senate's limit of the net debt, 1,2 times the RCL.
    poe("txta", Anexo22::LinhaLimiteDcl, "Anexo 16 limite",
        ValorLinha(divida, Anexo16::LinhaLimite, k), ParteDaFigura(bim, 120));
    poe("txtb", Anexo22::LinhaLimiteDcl, "limite do Senado", Reais(estado ? 200 : 120),
        Reais(estado ? 200 : 120));
    const ValoresLinhas garantias = Anexo17::Carrega(b, Bimestre::DaChave(bim), Forma17()).valores;
    poe("txta", Anexo22::LinhaGarantias, "Anexo 17 garantias",
        ValorLinha(garantias, Anexo17::LinhaTotal, k), primeiro ? figura : Moeda());
    poe("txtb", Anexo22::LinhaGarantias, "Anexo 17 % da RCL",
        ValorLinha(garantias, Anexo17::LinhaPercentual, k));
    poe("txta", Anexo22::LinhaLimiteGarantias, "Anexo 17 limite",
        ValorLinha(garantias, Anexo17::LinhaLimite, k));
    poe("txtb", Anexo22::LinhaLimiteGarantias, "limite do Senado", Reais(22), Reais(22));

    // Credit operations (Annex 18), up to the quadrimester, as whole percentages of the RCL.
    const ValoresLinhas operacoes = Anexo18::Carrega(b, Bimestre::DaChave(bim)).valores;
    for (const auto& [linha, origem] :
         {std::pair{Anexo22::LinhaOperacoes, 1}, {Anexo22::LinhaAntecipacao, 11}}) {
        const Moeda v = ValorLinha(operacoes, origem, Anexo18::B);
        // The walk sells securities of the figure; no revenue is anticipated.
        const bool vendidos = linha == Anexo22::LinhaOperacoes;
        poe("txta", linha, "Anexo 18 operações até o quadrimestre", v, vendidos ? figura : Moeda());
        poe("txtb", linha, "Anexo 18 % da RCL", Anexo22::PercentualInteiro(v, rcl),
            Reais(vendidos ? 100 : 0));
    }
    // The Senate's limits: the amount of Annex 18's lines 33 and 36 ("VALOR"),
    // 16 % and 7 % of the RCL, with the rate beside it.
    for (const auto& [linha, origem, limite] : {std::tuple{Anexo22::LinhaLimiteOperacoes, 33, 16},
                                                {Anexo22::LinhaLimiteAntecipacao, 36, 7}}) {
        poe("txta", linha, "Anexo 18 limite", ValorLinha(operacoes, origem, Anexo18::A),
            ParteDaFigura(bim, limite));
        poe("txtb", linha, "limite do Senado", Reais(limite), Reais(limite));
    }

    // Unpaid commitments and cash (Annex 19): the walk's one row, every amount the figure.
    const Anexo19::RestosECaixa restos = Anexo19::RestosDoExercicio(b, Bimestre::DaChave(bim));
    poe("txta", Anexo22::LinhaRestos, "Anexo 19 restos não processados", restos.rpenlExercicio,
        figura);
    poe("txtb", Anexo22::LinhaRestos, "Anexo 19 caixa líquida", restos.caixaLiquida, figura);
    return r;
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
            QFAIL(qPrintable(
                onde(Estado().BimReferenciaAtual, 0, QString::fromLocal8Bit(erro.what()))));
        }
    }

    // The RCL is one figure: Annex 03's twelve months, the line Annex 15 stores,
    // the line Annex 16 reads from it, Annex 17's revenue of the period and
    // Annex 22's first line.
    void comparaRcl(const QString& bim, bool anexo22)
    {
        const std::optional<Moeda> rcl = Anexo03::Rcl(banco(), Bimestre::DaChave(bim));
        QVERIFY2(rcl && *rcl == FiguraDoBimestre(bim),
                 qPrintable(onde(bim, 3, QStringLiteral("RCL"))));
        const Anexo15::Dados d15 = Anexo15::Carrega(banco(), Contexto15(bim));
        QVERIFY2(d15.rcl == *rcl && Anexo16::RclAnexo15(banco(), Bimestre::DaChave(bim)) == *rcl,
                 qPrintable(onde(bim, 15, QStringLiteral("RCL: ")) + FormataValor(d15.rcl)));
        const ValoresLinhas v16 =
            Anexo16::Carrega(banco(), Bimestre::DaChave(bim), TipoMenu(), Estado().PeriodicidadeRGF)
                .valores;
        QVERIFY2(ValorLinha(v16, Anexo16::LinhaRcl, Anexo16::SaldoExercAnt) == *rcl,
                 qPrintable(onde(bim, 16, QStringLiteral("RCL"))));
        const int coluna = Anexo17::ColunaRcl(Forma17(), Bimestre::DaChave(bim));
        if (coluna >= 0)
            QVERIFY2(
                ValorLinha(Anexo17::Carrega(banco(), Bimestre::DaChave(bim), Forma17()).valores,
                           Anexo17::LinhaRcl, coluna) == *rcl,
                qPrintable(onde(bim, 17, QStringLiteral("RCL"))));
        if (anexo22)
            QVERIFY2(ValorLinha(Anexo22::Carrega(banco(), Bimestre::DaChave(bim)),
                                Anexo22::LinhaRcl, Anexo22::Valor) == *rcl,
                     qPrintable(onde(bim, 22, QStringLiteral("RCL"))));
    }

    // Annexes 20 and 22 read the others: each of their figures is its source's,
    // stored, on the window opened on the bimester, printed and in the summary.
    void comparaAnexos20e22(const QString& bim, const QList<int>& naEstrada)
    {
        const auto compara = [&bim](int anexo, QList<Figura> figuras, const QStringList& celulas,
                                    const Vitrines& v) {
            // Every other cell is one value too: as stored, shown and printed.
            for (const QString& c : celulas)
                if (std::none_of(figuras.cbegin(), figuras.cend(),
                                 [&c](const Figura& f) { return f.celula == c; }))
                    figuras << Figura{c, QStringLiteral("como gravado"), v.gravado.value(c)};
            const QStringList d = Divergencias(figuras, v);
            QVERIFY2(d.isEmpty(), qPrintable(onde(bim, anexo, QStringLiteral("figuras:\n")) +
                                             d.mid(0, 12).join(QLatin1Char('\n'))));
        };
        if (naEstrada.contains(20)) {
            const QStringList& celulas = Anexo20::CelulasDoRelatorio();
            Vitrines v;
            v.gravado = Anexo20::CarregaRelatorio(banco(), Bimestre::DaChave(bim));
            {
                frmAnexo22a janela(SessaoAtual());
                v.janela = Celulas(janela, celulas);
                // Closed, the window stores its report row again: the same figures.
                janela.close();
                QVERIFY2(Anexo20::CarregaRelatorio(banco(), Bimestre::DaChave(bim)) == v.gravado,
                         qPrintable(onde(bim, 20, QStringLiteral("janela fechada"))));
            }
            // The report prints the cells in the order the report row keeps them.
            const QList<QStringList> impressas =
                LinhasImpressas(QStringLiteral("Anexo 20"), bim, 3);
            QVERIFY2(impressas.size() == celulas.size(),
                     qPrintable(onde(bim, 20, QStringLiteral("linhas do relatório"))));
            for (int i = 0; i < impressas.size() && i < celulas.size(); ++i)
                v.impresso[celulas.at(i)] = impressas.at(i).last();
            // The summary lists Annex 20 by its balance up to the bimester, under
            // the other number (the two annexes' numbers cross there too).
            v.resumo[Anexo20::SaldoAteBimestre] =
                NoResumo(QStringLiteral("Anexo 22 - Demonstrativo Simplificado do RREO"));
            compara(20, FigurasAnexo20(bim), celulas, v);
        }
        if (naEstrada.contains(22)) {
            QStringList celulas;
            Vitrines v;
            const ValoresLinhas gravado = Anexo22::Carrega(banco(), Bimestre::DaChave(bim));
            for (int linha = 1; linha <= Anexo22::Linhas; ++linha)
                for (const auto& [caixa, coluna] :
                     {std::pair{"txta", Anexo22::Valor}, {"txtb", Anexo22::Percentual}}) {
                    celulas << QLatin1String(caixa) + QString::number(linha);
                    if (gravado.contains(linha))
                        v.gravado[celulas.last()] = ValorLinha(gravado, linha, coluna);
                }
            v.janela = Celulas(frmAnexo22b(SessaoAtual()), celulas);
            // The report prints line by line its value and its percentage.
            const QList<QStringList> impressas =
                LinhasImpressas(QStringLiteral("Anexo 22"), bim, 3);
            QVERIFY2(impressas.size() == Anexo22::Linhas,
                     qPrintable(onde(bim, 22, QStringLiteral("linhas do relatório"))));
            for (int i = 0; i < impressas.size() && i < Anexo22::Linhas; ++i) {
                v.impresso[QStringLiteral("txta%1").arg(i + 1)] = impressas.at(i).at(1);
                v.impresso[QStringLiteral("txtb%1").arg(i + 1)] = impressas.at(i).at(2);
            }
            // The summary lists Annex 22 by its RCL, under the number 20.
            v.resumo[QStringLiteral("txta1")] = NoResumo(QStringLiteral(
                "Anexo 20 - Demonstrativo Simplificado do Relatório de Gestão Fiscal"));
            compara(22, FigurasAnexo22(bim), celulas, v);
        }
    }

    // The generation through its window, the file to the test's folder.
    Geracao geraPelaJanela(const QString&)
    {
        return GeraPelaJanela(m_programa->caminho(QStringLiteral("envio")));
    }

    // One bimester of one body.
    void bimestre(int n)
    {
        const Banco& b = banco();
        const QString bim = QStringLiteral("2016%1").arg(n, 2, 10, QLatin1Char('0'));
        Periodos::AbrePeriodo(b, Bimestre(2016, n), QDate(2016, 2 * n - 1, 1));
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
        // Filled in the table's order: what an annex reads is there before it;
        // an annex due that the body cannot reach stays empty, and the
        // generation must still write the file.
        for (const EntradaAnexo& e : Anexos()) {
            if (std::none_of(devidos.cbegin(), devidos.cend(),
                             [&e](const AnexoDoBimestre& d) { return d.anexo == e.anexo; }))
                continue;
            if (!AoAlcance(e.anexo)) continue;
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
        comparaAnexos20e22(bim, naEstrada);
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
                if (!e.falha) continue;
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
            const QString arquivo = QDir(m_programa->caminho(QStringLiteral("envio")))
                                        .filePath(NomeArquivoEnvio(Bimestre::DaChave(bim)));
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

        Periodos::FechaPeriodo(b, Bimestre(2016, n), QDate(2016, 2 * n, 28));
    }

    // A backup at bimester 03, a change after it, and the restore that takes the
    // change back.
    void backupERestauracao(const QString& bim)
    {
        const QString arquivo =
            m_programa->caminho(QStringLiteral("copias/") + Backup::NomeArquivoBackup);
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        try {
            Backup::FazBackup(SessaoAtual().banco, arquivo);
        } catch (const std::exception& erro) {
            QFAIL(qPrintable(onde(bim, 0, QStringLiteral("backup: ")) +
                             QString::fromLocal8Bit(erro.what())));
        }
        // Taken after the backup, which turns on the offer of a backup at exit.
        const QStringList antes = ConteudoBanco(banco());
        Entrada(6)->falha(bim);
        QVERIFY(ConteudoBanco(banco()) != antes);
        const Backup::Restauracao r = Backup::Restaura(
            SessaoAtual(), arquivo, {}, [](const Backup::DadosBackup&) { return true; });
        QVERIFY2(r.restaurado,
                 qPrintable(onde(bim, 0, QStringLiteral("restauração: ")) + r.motivo));
        // The restored body is as the updater leaves it: the only rows it adds
        // are the sources the updater gives every bimester.
        const QSet<QString> tinha(antes.cbegin(), antes.cend());
        QStringList depois = ConteudoBanco(banco());
        depois.removeIf([&](const QString& l) {
            return l.startsWith(QLatin1String("Fontes|")) && !tinha.contains(l);
        });
        QCOMPARE(depois, antes);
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
        QCOMPARE(FormataValor(ValorLinha(Anexo10::Carrega(banco(), Bimestre::DaChave(bim)), 8, 2)),
                 figura);

        const QVector<LinhaResumoEnvio> resumo = GeraResumo(SessaoAtual());
        QString noResumo;
        for (const LinhaResumoEnvio& l : resumo)
            if (l.anexo.startsWith(QLatin1String("Anexo 10 "))) noResumo = l.valor;
        // The summary keeps its amounts in the plain form ("6000", "1500,5").
        const QString figuraResumo = TextoSimples(FiguraDoBimestre(bim));
        QVERIFY2(noResumo == figuraResumo,
                 qPrintable(onde(bim, 10, QStringLiteral("resumo: ")) + noResumo));
        QVERIFY(ExecutaRelatorio(
            QStringLiteral("resumo.rpt"),
            {{QStringLiteral("selecao"), bim},
             {QStringLiteral("pOrgao"), Estado().DescricaoOrgao},
             {QStringLiteral("pBim"), PeriodoRelatorio(Bimestre::DaChave(bim))}},
            ImpressaoRelatorio::Destino::Tela, 1, QStringLiteral("Erro ao Gerar Resumo")));

        for (const char* chave : {"Anexo 10", "Anexo 06"})
            ImprimePelaJanela(QLatin1String(chave), bim);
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

VADU_TESTE_JANELAS(tst_AnoInteiro)
#include "tst_anointeiro.moc"
