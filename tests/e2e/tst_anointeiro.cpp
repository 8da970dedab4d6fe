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
// Every figure of the summaries that read the other annexes (Annexes 20 and 22)
// is, in each bimester, what its source annex gives and the walk put there, as
// stored, on its window, printed and in the submission summary (FigurasAnexo20).
// At the end the updater runs over both bodies, which keep their year.
//
// An annex joins the road as one more row of Anexos(): how it is filled (its
// save routine, or its import from a fixture of tests/e2e/dados), its fault and
// the problem rows the fault gives. A due annex not yet on the road is listed in
// ForaDaEstrada() with the reason the year stands without it.
#include "annexes/annex01/Despesa.h"
#include "annexes/annex01/Receita.h"
#include "annexes/annex11/Anexo11.h"
#include "annexes/annex11/Anexo11Estadual.h"
#include "annexes/annex11/Anexo11Municipal.h"
#include "annexes/annex12/Anexo12.h"
#include "annexes/annex13/Anexo13.h"
#include "annexes/annex28/ArmazemAnexo28.h"
#include "annexes/annexes15and16/Anexo15.h"
#include "annexes/annexes15and16/Anexo16.h"
#include "annexes/annexes20and22/Anexo20.h"
#include "annexes/annexes20and22/Anexo22.h"
#include "annexes/annexes20and22/ui/frmAnexo22a.h"
#include "annexes/annexes20and22/ui/frmAnexo22b.h"
#include "annexes/descriptions/DescricaoAnexo01.h"
#include "annexes/descriptions/DescricaoAnexo04.h"
#include "annexes/descriptions/DescricaoAnexo11.h"
#include "annexes/descriptions/DescricaoAnexo13.h"
#include "annexes/descriptions/DescricaoAnexo14.h"
#include "annexes/descriptions/DescricaoAnexo21.h"
#include "annexes/descriptions/DescricaoAnexo25.h"
#include "annexes/descriptions/DescricaoAnexo39.h"
#include "annexes/descriptions/DescricaoAnexos15e16.h"
#include "annexes/descriptions/DescricoesAnexos20e22.h"
#include "annexes/registers/Anexo26.h"
#include "annexes/registers/ArmazemAnexo21.h"
#include "annexes/registers/ArmazemAnexo25.h"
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
#include "classification/Institucional.h"
#include "classification/Programatica.h"
#include "config/Configuracao.h"
#include "config/Periodos.h"
#include "config/Pessoas.h"
#include "import/ArquivoImportacao.h"
#include "import/ImportaAnexo01Despesa.h"
#include "import/ImportaAnexo01Receita.h"
#include "import/ImportaAnexo14.h"
#include "import/ImportaAnexo27.h"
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
Moeda reais(qint64 r)
{
    return Moeda::deCentavos(r * 100);
}

// The amount an accountant types in a bimester: grows through the year.
Moeda FiguraDoBimestre(const QString& bim)
{
    return reais(1000 * Bimestre::DaChave(bim).numero());
}

// Where a failure happened: "P 201602 Anexo 06 falha".
QString onde(const QString& bim, int anexo, const QString& passo)
{
    return QStringLiteral("%1 %2 Anexo %3 %4")
        .arg(Estado().CodigoOrgao.left(1), bim)
        .arg(anexo, 2, 10, QLatin1Char('0'))
        .arg(passo);
}

// A statement of fixed lines filled through its own load (which gives the period
// its rows) and save, with one amount typed on a line of the bimester's own size.
using Carga = std::function<ValoresLinhas(const QString& bim)>;
using Gravacao = std::function<void(const QString& bim, ValoresLinhas)>;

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
EntradaAnexo SemMovimentoNaFalha(int anexo, const QString& como,
                                 std::function<void(const QString&)> preenche,
                                 const QString& tabela, const QString& titulo)
{
    EntradaAnexo e;
    e.anexo = anexo;
    e.comoPreenche = como;
    e.preenche = std::move(preenche);
    e.falha = semMovimento(tabela);
    e.linhasFalha = QStringList{linha(titulo, ProblemaMovimentoPadrao, SolucaoMovimentoPadrao)};
    return e;
}

// A cell the accountant types in a statement: its line, its column and its
// share of the bimester's figure.
struct Celula
{
    int campo;
    int coluna = 0;
    qint64 porCento = 100;
};
Moeda ParteDaFigura(const QString& bim, qint64 porCento)
{
    return reais(1000 * Bimestre::DaChave(bim).numero() * porCento / 100);
}

EntradaAnexo demonstrativo(int anexo, const QString& tabela, Carga carga, Gravacao grava,
                           QList<Celula> celulas, const QString& titulo)
{
    return SemMovimentoNaFalha(
        anexo, QStringLiteral("carregado e gravado pela sua rotina"),
        [carga, grava, celulas](const QString& bim) {
            ValoresLinhas v = carga(bim);
            for (const Celula& c : celulas)
                v[c.campo][c.coluna] = ParteDaFigura(bim, c.porCento);
            grava(bim, v);
        },
        tabela, titulo);
}

EntradaAnexo metas(int anexo, const Metas::Anexo& a, int campo, const QString& titulo)
{
    return demonstrativo(
        anexo, a.tabela.tabela,
        [&a](const QString& bim) { return Metas::Carrega(banco(), a, bim).valores; },
        [&a](const QString& bim, ValoresLinhas v) { Metas::Grava(banco(), a, bim, std::move(v)); },
        {{campo}}, titulo);
}

// A register of free rows filled as the accountant types them: a row for each
// of `anos` (years after the exercise, in its whole-number fields), every field
// given, in its kind, its amounts the figure (twice it ten years on, three
// times twenty); the fault is the period without rows.
EntradaAnexo registro(int anexo, std::function<DefinicaoRegistro()> definicao,
                      const QString& titulo, const QList<int>& anos = {0})
{
    EntradaAnexo e;
    e.anexo = anexo;
    e.comoPreenche = QStringLiteral("uma linha digitada no registro");
    e.preenche = [definicao, anos](const QString& bim) {
        const RegistroLivre r(banco(), definicao(), bim);
        if (r.Quantidade() > 0) return;
        for (const int depois : anos) {
            QVector<QVariant> valores;
            for (const CampoRegistro& c : r.definicao().campos) {
                if (c.somenteLeitura) {
                    valores << QVariant();
                    continue;
                }
                switch (c.tipo) {
                case TipoValor::Texto:
                    valores << QStringLiteral("SECRETARIA MUNICIPAL DE TRIBUTAÇÃO");
                    break;
                case TipoValor::Valor:
                    valores << QVariant::fromValue(ParteDaFigura(bim, 100 + 10 * depois));
                    break;
                case TipoValor::Inteiro:
                    valores << QVariant(qint64(AnoExercicio + depois));
                    break;
                case TipoValor::Data:
                    valores << QDate(AnoExercicio, 2 * Bimestre::DaChave(bim).numero(), 10);
                    break;
                case TipoValor::Percentual:
                    valores << QVariant::fromValue(reais(10));
                    break;
                }
            }
            r.Inclui(valores);
        }
    };
    e.falha = [definicao](const QString& bim) {
        banco().executa(QStringLiteral("DELETE FROM %1 WHERE BimReferencia = ?")
                            .arg(Identificador(definicao().tabela)),
                        {bim});
    };
    e.linhasFalha = QStringList{linha(titulo, ProblemaMovimentoPadrao, SolucaoMovimentoPadrao)};
    return e;
}

// Annex 03, the current net revenue: the IRRF of the bimester's last month,
// a line of both spheres; the RCL (line 3, the twelve months' total) is then
// that amount, and Annexes 15 and 17 read it.
EntradaAnexo anexo03()
{
    EntradaAnexo e;
    e.anexo = 3;
    e.comoPreenche = QStringLiteral("carregado e gravado pela sua rotina");
    e.preenche = [](const QString& bim) {
        Anexo03::Dados d = Anexo03::Carrega(banco(), bim, Estado().CodigoOrgao);
        d.valores[117][Anexo03::UltimoMes] = FiguraDoBimestre(bim);
        Anexo03::GravaColuna(banco(), bim, d.linhas, d.valores, -1);
    };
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

Anexo15::Contexto Contexto15(const QString& bim)
{
    return {bim,
            Estado()
                .BancoOrgao
                .escalar(QStringLiteral("SELECT TipoMenu FROM tabOrgaos WHERE codigo = ?"),
                         {Estado().CodigoOrgao})
                .toString(),
            Estado().CodigoOrgao, Estado().DescricaoOrgao};
}

QString TipoMenu()
{
    return Contexto15({}).tipoMenu;
}

// The window an annex's entry item opens for the current body.
QString JanelaDoAnexo(int anexo)
{
    for (const TabelaAnexos::Item* i :
         TabelaAnexos::ItensDoAnexo(anexo, TabelaAnexos::Menu::Entrada))
        if (i->acao == TabelaAnexos::Acao::Janela)
            return TabelaAnexos::JanelaDoItem(*i, RetornaEsfera(), TipoMenu());
    return {};
}

// Annex 17's form is the window the body's menu item opens.
Anexo17::Forma Forma17()
{
    return JanelaDoAnexo(17) == QLatin1String("frmAnexo17mn") ? Anexo17::Forma::DoisPeriodos
                                                              : Anexo17::Forma::Geral;
}

// Annex 04, the pension scheme: the first typed revenue line, forecast and
// realised in the bimester and up to it, and a tenth of it spent on the first
// typed expense line.
EntradaAnexo anexo04()
{
    EntradaAnexo e;
    e.anexo = 4;
    e.comoPreenche = QStringLiteral("carregado e gravado pela sua rotina");
    e.preenche = [](const QString& bim) {
        Anexo04::Dados d = Anexo04::Carrega(banco(), bim, TipoMenu());
        const auto primeira = [&d](Anexo04::Secao s) {
            for (const LinhaDemonstrativo& l : d.secoes.value(s))
                if (l.digitada) return l.campo;
            return 0;
        };
        for (const int coluna : {Anexo04::Inicial, Anexo04::NoBimestre, Anexo04::AteBimestre})
            d.receita[primeira(Anexo04::Receita)][coluna] = FiguraDoBimestre(bim);
        d.despesa[primeira(Anexo04::Despesa)][Anexo04::LiquidadasExercicio] =
            ParteDaFigura(bim, 10);
        Anexo04::Grava(banco(), bim, d.receita, d.despesa);
    };
    e.falha = semMovimento(Descricao04::Receita().nome);
    e.linhasFalha = QStringList{linha(QStringLiteral("04 - Rec. e Desp. Previdenciárias"),
                                      QStringLiteral("Movimento de Receita não informado."),
                                      SolucaoMovimentoPadrao)};
    return e;
}

// Annex 11, education spending, in the form the body's window shows: its first
// group line, a tax and what is spent of it in education; the fault is line 1
// lost.
EntradaAnexo anexo11()
{
    const auto forma = []() -> const Anexo11::Forma& {
        return JanelaDoAnexo(11) == QLatin1String("frmAnexo11_Gov") ? Anexo11Estadual::Forma()
                                                                    : Anexo11Municipal::Forma();
    };
    const auto contexto = [](const QString& bim) {
        return Anexo11::Contexto{bim, Estado().CodigoOrgao, RetornaEsfera()};
    };
    EntradaAnexo e;
    e.anexo = 11;
    e.comoPreenche =
        QStringLiteral("carregado e gravado pela sua rotina, na forma da janela do órgão");
    e.preenche = [forma, contexto](const QString& bim) {
        Anexo11::Dados d = Anexo11::Carrega(banco(), forma(), contexto(bim));
        const auto primeiroGrupo = [&d] {
            for (const auto& secao : d.linhas)
                for (const Anexo11::LinhaAnexo11& l : secao)
                    if (l.grupo) return l.campo;
            return 0;
        };
        d.define(primeiroGrupo(), 0, FiguraDoBimestre(bim));
        // A tax of the figure collected up to the bimester (line 3 of both
        // forms), three tenths of it spent in education and a tenth on teachers'
        // pay, on the lines of the body's form.
        const bool estadual = &forma() == &Anexo11Estadual::Forma();
        d.define(3, Anexo11::AteBimestre, FiguraDoBimestre(bim));
        d.define(estadual ? 86 : 92, Anexo11::Liquidadas, ParteDaFigura(bim, 30));
        d.define(estadual ? 65 : 70, Anexo11::Liquidadas, ParteDaFigura(bim, 10));
        Anexo11::Grava(banco(), forma(), contexto(bim), d);
    };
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

// Annex 12, health spending, as its window loads and saves it: a tax of the
// figure collected up to the bimester, and a tenth of it committed and
// liquidated on personnel.
EntradaAnexo anexo12()
{
    EntradaAnexo e;
    e.anexo = 12;
    e.comoPreenche = QStringLiteral("carregado e gravado pela sua rotina");
    e.preenche = [](const QString& bim) {
        Anexo12::Dados d = Anexo12::Carrega(banco(), Estado().CodigoOrgao, bim);
        d.movimento[2][0] = FiguraDoBimestre(bim);
        d.movimento[2][Anexo12::AteBimestre] = FiguraDoBimestre(bim);
        for (const int coluna : {Anexo12::AteBimestre, Anexo12::Liquidadas})
            d.movimento[30][coluna] = ParteDaFigura(bim, 10);
        Anexo12::Grava(banco(), Estado().CodigoOrgao, bim, d);
    };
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

// Annex 26, the bank accounts: the first bimester types the FPM account and
// its responsible person; every later one copies the accounts of the one
// before, as the window's copy does. The fault is the account's person gone.
EntradaAnexo anexo26()
{
    EntradaAnexo e;
    e.anexo = 26;
    e.comoPreenche = QStringLiteral("conta digitada no 01, copiada do bimestre anterior depois");
    e.preenche = [](const QString& bim) {
        if (const QList<Anexo26::LinhaConta> contas = Anexo26::Lista(banco(), bim);
            !contas.isEmpty()) {
            // An account whose description was lost gets it typed again.
            for (Anexo26::LinhaConta l : contas)
                if (l.descricao.trimmed().isEmpty()) {
                    l.descricao = QStringLiteral("FPM - FUNDO DE PARTICIPAÇÃO");
                    Anexo26::Atualiza(banco(), bim, l);
                }
            return;
        }
        if (!Anexo26::BimestreAnterior(banco(), bim).isEmpty()) {
            QString recusa;
            Anexo26::CopiaAnterior(banco(), bim, recusa);
            if (!recusa.isEmpty()) throw Erro(recusa);
            return;
        }
        Pessoas::DadosPessoa tesoureiro{Pessoas::CPF, QStringLiteral("52998224725"),
                                        QStringLiteral("MARIA DAS GRAÇAS DANTAS"), true};
        Anexo26::LinhaConta conta;
        conta.banco = QStringLiteral("001");
        conta.agencia = QStringLiteral("3795-8");
        conta.conta = QStringLiteral("12345-6");
        conta.descricao = QStringLiteral("FPM - FUNDO DE PARTICIPAÇÃO");
        conta.idPessoa = Pessoas::GravaPessoa(tesoureiro);
        conta.responsavel =
            tesoureiro.nome + QStringLiteral(" (") + tesoureiro.numero + QLatin1Char(')');
        const QString recusa = Anexo26::Critica(banco(), bim, conta, true);
        if (!recusa.isEmpty()) throw Erro(recusa);
        Anexo26::Inclui(banco(), bim, conta);
    };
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

// An import from a fixture of tests/e2e/dados, as the accounting system wrote
// it for bimester 01 of the body ("_P" or "_G" in its name): the header gets the
// open period, the lines stay as they are.
void Importa(const ImportadorAnexo& importador, const QString& fixture, const QString& bim)
{
    const QString nome = fixture.arg(Estado().CodigoOrgao.left(1));
    QFile origem(QStringLiteral(VADU_FONTES "/tests/e2e/dados/") + nome);
    if (!origem.open(QIODevice::ReadOnly))
        throw Erro(QStringLiteral("Sem o arquivo ") + origem.fileName());
    QByteArray bytes = origem.readAll();
    const qsizetype fim = bytes.indexOf('\n');
    bytes.replace(0, fim, bytes.left(fim).replace("201601", bim.toLatin1()));
    // Its dates fall in the first month of the bimester, and its documents are
    // numbered by it ("NE-01/042").
    const int n = Bimestre::DaChave(bim).numero();
    bytes.replace("/01/2016",
                  QStringLiteral("/%1/2016").arg(2 * n - 1, 2, 10, QLatin1Char('0')).toLatin1());
    bytes.replace("-01/", QStringLiteral("-%1/").arg(n, 2, 10, QLatin1Char('0')).toLatin1());
    const QString caminho = CaminhoPrograma(QStringLiteral("importacao/") + nome);
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile destino(caminho);
    if (!destino.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        destino.write(bytes) != bytes.size())
        throw Erro(QStringLiteral("Sem gravar ") + caminho);
    destino.close();
    const ResultadoImportacao r = ::Importa(importador, caminho, true);
    if (r.situacao != ResultadoImportacao::Situacao::Concluida || r.houveErro) {
        QFile log(r.arquivoLog);
        throw Erro(
            nome + QStringLiteral(": ") + r.mensagem + QLatin1Char('\n') +
            (log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString()));
    }
}

// Annex 01, the budget execution: the revenue file, then the expenditure
// file, which also rebuilds Annex 02 by function.
const QString ReceitaAnexo01 = QStringLiteral("anexo01receita_%1.txt");
const QString DespesaAnexo01 = QStringLiteral("anexo01despesa_%1.txt");
EntradaAnexo anexo01()
{
    EntradaAnexo e;
    e.anexo = 1;
    e.comoPreenche = QStringLiteral("importado: receita e despesa");
    e.dados = ReceitaAnexo01 + QStringLiteral(", ") + DespesaAnexo01;
    e.preenche = [](const QString& bim) {
        Importa(ImportadorAnexo01Receita(), ReceitaAnexo01, bim);
        // Imported again over a period whose Annex 14 chain names its sources and
        // projects: the chain stays linked (the replace keeps their ids).
        Importa(ImportadorAnexo01Despesa(), DespesaAnexo01, bim);
    };
    e.falha = semMovimento(Descricao01::Receita().nome);
    e.linhasFalha = QStringList{
        linha(QStringLiteral("01 - Receita"), QStringLiteral("Movimento de Receita não informado."),
              QStringLiteral("Digitar informações de Receita do Anexo I."))};
    return e;
}

// Annex 02 comes with Annex 01's expenditure file; lost, that file is imported again.
EntradaAnexo anexo02()
{
    EntradaAnexo e;
    e.anexo = 2;
    e.comoPreenche = QStringLiteral("refeito pela importação da despesa do Anexo 01");
    e.dados = DespesaAnexo01;
    e.preenche = [](const QString& bim) {
        if (banco()
                .escalar(
                    QStringLiteral("SELECT 1 FROM tabDespFuncMovimento WHERE BimReferencia = ?"),
                    {bim})
                .isNull()) {
            Importa(ImportadorAnexo01Despesa(), DespesaAnexo01, bim);
        }
    };
    e.falha = semMovimento(QStringLiteral("tabDespFuncMovimento"));
    e.linhasFalha = QStringList{linha(QStringLiteral("02 - Despesa por Função"),
                                      ProblemaMovimentoPadrao, SolucaoMovimentoPadrao)};
    return e;
}

// Annex 27, the FUNDEB staff and payroll of the municipal body in bimesters 03
// and 06, imported from its file.
EntradaAnexo anexo27()
{
    EntradaAnexo e;
    e.anexo = 27;
    e.comoPreenche = QStringLiteral("importado");
    e.dados = QStringLiteral("anexo27_%1.txt");
    e.preenche = [dados = e.dados](const QString& bim) {
        Importa(ImportadorAnexo27(), dados, bim);
    };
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

// The balance of earlier exercises the accountant types in Annex 20.
Moeda SaldoAnterior(const QString& bim)
{
    return FiguraDoBimestre(bim);
}

// Annex 20, the simplified summary: every figure read from the other annexes
// by its own routine, the balance of earlier exercises typed, stored as its
// window stores them. Opened again, the window takes the balance into the
// result, and its closing stores the report row.
EntradaAnexo anexo20()
{
    return SemMovimentoNaFalha(
        20, QStringLiteral("calculado das outras, o saldo digitado, gravado pela sua rotina"),
        [](const QString& bim) {
            const Anexo20::Contexto c{bim, Estado().CodigoOrgao, RetornaEsfera(), TipoMenu()};
            Anexo20::Figuras f = Anexo20::Carrega(banco(), c).figuras;
            f[Anexo20::SaldoAteBimestre] = SaldoAnterior(bim);
            Anexo20::Grava(banco(), bim, f);
            Anexo20::GravaRelatorio(banco(), bim, Anexo20::Carrega(banco(), c).figuras);
        },
        Descricao20::Saldos().nome, Descricao20::Titulo());
}

// Annex 22, the fiscal-management limits, gathered from Annexes 03 and 15 to 19.
EntradaAnexo anexo22()
{
    return SemMovimentoNaFalha(
        22, QStringLiteral("calculado das outras e gravado pela sua rotina"),
        [](const QString& bim) {
            const Anexo22::Contexto c{bim, Estado().CodigoOrgao, TipoMenu(), Estado().PastaDados,
                                      Estado().AnexosHabilitados[3] == 1};
            Anexo22::Grava(banco(), bim, Anexo22::Calcula(banco(), c, Anexo22::Iniciais()).valores);
        },
        Descricao22::Tabela().nome, Descricao22::Titulo());
}

// Annex 39, the partnerships: the revenue row of the years and one contracted
// expense, as the window types them.
EntradaAnexo anexo39()
{
    return SemMovimentoNaFalha(
        39, QStringLiteral("linha de receita e uma despesa digitadas"),
        [](const QString& bim) {
            if (!LeFigurasAnexo39(banco(), bim).despesas.isEmpty()) return;
            ValoresAnexo39 rcl{};
            rcl.fill(FiguraDoBimestre(bim));
            {
                Transacao t(banco());
                CriaReceitaAnexo39(banco(), bim);
                GravaReceitaAnexo39(banco(), bim, rcl);
                t.confirma();
            }
            ValoresAnexo39 despesa{};
            despesa[1] = reais(100);
            if (!InsereDespesaAnexo39({QStringLiteral("PPP DA ILUMINAÇÃO PÚBLICA"), despesa}))
                throw Erro(QStringLiteral("Despesa do Anexo 39 recusada"));
        },
        Descricao39::Despesas().nome, Descricao39::Titulo());
}

// The period's rows of a register table, by its period column.
bool TemLinhas(const TabelaAnexo& t, const QString& bim)
{
    return !banco()
                .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                             .arg(Identificador(t.nome), Identificador(t.periodo)),
                         {bim})
                .isNull();
}

// An annex of what happened in the period whose fault is a period without rows:
// the generation asks, the accountant says Não, and the row is its own.
EntradaAnexo Ocorrencia(int anexo, const QString& como,
                        std::function<void(const QString&)> preenche, const TabelaAnexo& tabela,
                        const QString& titulo)
{
    EntradaAnexo e;
    e.anexo = anexo;
    e.comoPreenche = como;
    e.preenche = [preenche, &tabela](const QString& bim) {
        if (!TemLinhas(tabela, bim)) preenche(bim);
    };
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

// The source of resources the body's Annex 01 files register.
QString FonteDoCorpo()
{
    return Estado().CodigoOrgao.startsWith(QLatin1Char('P')) ? QStringLiteral("0100100000")
                                                             : QStringLiteral("0100000000");
}

// Annex 13, the contracts of the year: one signed in each bimester, with its
// contractor; the fault is the contractor lost.
EntradaAnexo anexo13()
{
    EntradaAnexo e;
    e.anexo = 13;
    e.comoPreenche = QStringLiteral("um contrato digitado no registro do ano");
    e.preenche = [](const QString& bim) {
        const int n = Bimestre::DaChave(bim).numero();
        Pessoas::DadosPessoa contratada{Pessoas::CNPJ, QStringLiteral("08241747000143"),
                                        QStringLiteral("CONSTRUTORA POTIGUAR LTDA"), false};
        const RegistroLivre registro(banco(), Anexo13::Contratos(), bim);
        if (TemLinhas(Descricao13::Contratos(), bim)) {
            // The contract typed before: its contractor chosen again where it was lost.
            for (LinhaRegistro l : registro.Lista())
                if (l.bimReferencia == bim && l.valores.last().isNull()) {
                    l.valores.last() = Pessoas::GravaPessoa(contratada);
                    registro.Atualiza(l);
                }
            return;
        }
        Anexo13::Contrato c;
        c.processo = Anexo13::Completa(QStringLiteral("%1").arg(100 + n), 10);
        c.numero = QStringLiteral("CT-%1/2016").arg(n);
        c.valor = QVariant::fromValue(FiguraDoBimestre(bim));
        c.inicio = QDate(AnoExercicio, 2 * n - 1, 10);
        c.termino = QDate(AnoExercicio, 12, 31);
        c.assinatura = QDate(AnoExercicio, 2 * n - 1, 5);
        c.publicacao = QDate(AnoExercicio, 2 * n - 1, 8);
        c.idPessoa = Pessoas::GravaPessoa(contratada);
        if (const QString r = Anexo13::CriticaContrato(c, true); !r.isEmpty()) throw Erro(r);
        registro.Inclui({c.processo, c.recibo, c.numero, c.valor, c.inicio, c.termino, c.assinatura,
                         c.publicacao, c.idPessoa});
    };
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

const QString CadeiaAnexo14 = QStringLiteral("anexo14_%1.txt");

// Annex 14, the commitment chain: a commitment, its liquidation and its payment
// from the Annex 26 account, imported from the body's file; the fault is the
// commitment's authorising officer lost.
EntradaAnexo anexo14()
{
    EntradaAnexo e;
    e.anexo = 14;
    e.comoPreenche = QStringLiteral("importado: empenho, liquidação e pagamento");
    e.dados = CadeiaAnexo14;
    // The import replaces the period's chain: imported again, it is whole again.
    e.preenche = [](const QString& bim) { Importa(ImportadorAnexo14(), CadeiaAnexo14, bim); };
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

// Annex 28, the fleet: one vehicle bought in the bimester, as the window types
// its acquisition and then the vehicle.
EntradaAnexo anexo28()
{
    EntradaAnexo e;
    e.anexo = 28;
    e.comoPreenche = QStringLiteral("uma aquisição e seu veículo digitados");
    e.preenche = [](const QString& bim) {
        if (!banco()
                 .escalar(
                     QStringLiteral("SELECT 1 FROM tabAnexo28Aquisicao WHERE BimReferencia = ?"),
                     {bim})
                 .isNull())
            return;
        // A vehicle left without its acquisition goes with it.
        banco().executa(QStringLiteral("DELETE FROM tabAnexo28Veiculo WHERE BimReferencia = ?"),
                        {bim});
        const int n = Bimestre::DaChave(bim).numero();
        AquisicaoAnexo28 a;
        a.id = ProximoCodigo(QStringLiteral("tabAnexo28Aquisicao"), QStringLiteral("idAquisicao"));
        a.bimReferencia = bim;
        a.processoOrigem = QStringLiteral("PREGÃO-%1/2016").arg(n);
        a.cnpj = QStringLiteral("08241747000143");
        a.nomeContratado = QStringLiteral("CONSTRUTORA POTIGUAR LTDA");
        a.dataAquisicao = QDate(AnoExercicio, 2 * n - 1, 15);
        a.valorAquisicao = reais(85000);
        if (!ValidaAquisicaoAnexo28(a) || !InsereAquisicao(a))
            throw Erro(QStringLiteral("Aquisição recusada"));
        VeiculoAnexo28 v;
        v.id = ProximoCodigo(QStringLiteral("tabAnexo28Veiculo"), QStringLiteral("idVeiculo"));
        v.idOrigem = a.id;
        v.bimReferencia = bim;
        v.situacao = SituacaoVeiculo::Aquisicao;
        v.processoOrigem = a.processoOrigem;
        v.idEspecie = 1;
        v.idTipo = 1;
        v.idMarcaModelo = 142899;
        v.anoFabricacao = QStringLiteral("2016");
        v.placa = QStringLiteral("MYX%1A2%1").arg(n);
        v.renavam = QStringLiteral("0012345678%1").arg(n);
        v.idCombustivel = 1;
        v.tanque = 55;
        v.idCategoria = 1;
        if (!ValidaVeiculoAnexo28(v) || !InsereVeiculo(v))
            throw Erro(QStringLiteral("Veículo recusado"));
    };
    // The acquisition lost, its vehicle left.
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

// Annex 21, voluntary transfers: one agreement signed in the bimester.
EntradaAnexo anexo21()
{
    return Ocorrencia(
        21, QStringLiteral("um convênio digitado no registro"),
        [](const QString& bim) {
            const int n = Bimestre::DaChave(bim).numero();
            Convenio c;
            c.numeroProcesso = QStringLiteral("2016.%1/0042").arg(n);
            c.cnpjRecebedor = QStringLiteral("08241747000143");
            c.nomeRecebedor = QStringLiteral("ASSOCIAÇÃO DOS AMIGOS DO BAIRRO DE LAGOA NOVA");
            c.objeto = QStringLiteral("APOIO A ATIVIDADES CULTURAIS");
            c.fonteRecurso01 = FonteDoCorpo();
            c.valorFonte01 = FiguraDoBimestre(bim);
            c.dataAssinatura = QDate(AnoExercicio, 2 * n - 1, 5);
            c.dataPublicacao = QDate(AnoExercicio, 2 * n - 1, 8);
            c.inicioVigencia = QDate(AnoExercicio, 2 * n - 1, 10);
            c.terminoVigencia = QDate(AnoExercicio, 12, 31);
            if (!InsereConvenio(c)) throw Erro(QStringLiteral("Convênio recusado"));
        },
        Descricao21::Tabela(Descricao21::Nivel::Convenio), QStringLiteral("21 - Convênios"));
}

// Annex 25, advances of funds: one advance granted in the bimester.
EntradaAnexo anexo25()
{
    return Ocorrencia(
        25, QStringLiteral("uma concessão digitada no registro"),
        [](const QString& bim) {
            const int n = Bimestre::DaChave(bim).numero();
            ConcessaoAnexo25 c;
            c.numeroProcesso = QStringLiteral("SF-2016/%1").arg(n);
            c.orgaoBeneficiado = QStringLiteral("SECRETARIA MUNICIPAL DE FINANÇAS");
            c.objetoSolicitacao = QStringLiteral("DESPESAS DE PEQUENO VULTO");
            c.fundamentoLegal = QStringLiteral("03");
            c.nome = QStringLiteral("JOSÉ ALVES DE MEDEIROS");
            c.cpf = QStringLiteral("11144477735");
            c.matricula = QStringLiteral("4711");
            c.funcao = QStringLiteral("ANALISTA");
            c.dataConcessao = QDate(AnoExercicio, 2 * n - 1, 12);
            c.numeroEmpenho = QStringLiteral("NE-%1").arg(n);
            c.valorSuprimento = reais(800);
            if (!InsereConcessao(c)) throw Erro(QStringLiteral("Concessão recusada"));
        },
        Descricao25::Tabela(Descricao25::Nivel::Concessao), QStringLiteral("25 - Sup. Fundos"));
}

// The road's annexes, in the order they are filled.
const QVector<EntradaAnexo>& Anexos()
{
    static const QVector<EntradaAnexo> anexos = [] {
        QVector<EntradaAnexo> a;
        a << anexo01();
        a << anexo02();
        a << anexo03();
        a << anexo04();
        a << demonstrativo(
            5, QStringLiteral("tabAnexo05Movimento"),
            [](const QString& bim) { return Anexo05::Carrega(banco(), bim); },
            [](const QString& bim, ValoresLinhas v) { Anexo05::Grava(banco(), bim, std::move(v)); },
            {{1}, {Anexo05::LinhaMeta, Anexo05::Colunas - 1}},
            QStringLiteral("05 - Resultado Nominal"));
        a << demonstrativo(
            6, QStringLiteral("tabAnexo06Movimento"),
            [](const QString& bim) {
                return Anexo06::Carrega(banco(), bim, Estado().CodigoOrgao).valores;
            },
            // The year's target typed with the statement; a revenue and an
            // expense of the primary result.
            [](const QString& bim, ValoresLinhas v) {
                Anexo06::Grava(banco(), bim, std::move(v), FiguraDoBimestre(bim));
            },
            {{1}, {2, Anexo06::ReceitaExercicio}, {26, Anexo06::DEExercicio, 10}},
            QStringLiteral("06 - Resultado Primário"));
        a << demonstrativo(
            8, QStringLiteral("tabAnexo08Movimento"),
            [](const QString& bim) { return Anexo08::Carrega(banco(), bim); },
            // The credit revenue forecast and half of it realised; a capital
            // expense committed.
            [](const QString& bim, ValoresLinhas v) { Anexo08::Grava(banco(), bim, std::move(v)); },
            {{1}, {Anexo08::LinhaReceita, Anexo08::C, 50}, {2, Anexo08::E, 10}},
            QStringLiteral("08 - Despesa de Capital"));
        a << demonstrativo(
            10, QStringLiteral("tabAnexo10Movimento"),
            [](const QString& bim) { return Anexo10::Carrega(banco(), bim); },
            // An asset sold, the debt it amortises and an investment paid from it.
            [](const QString& bim, ValoresLinhas v) { Anexo10::Grava(banco(), bim, std::move(v)); },
            {{8, 2}, {2, Anexo10::A}, {2, Anexo10::B, 50}, {6, Anexo10::A}, {6, Anexo10::F, 10}},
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
        a << registro(
            7, [] { return Anexo07::Definicao(1); },
            QStringLiteral("07 - Restos a pagar por Poder e Órgão"));
        // The projection of the exercise year and of the tenth and twentieth after it.
        a << registro(9, [] { return Anexo09::Definicao(); },
                      QStringLiteral("09 - Regime de Previdência"), {0, 10, 20});
        a.last().perguntaSemMovimento = true;
        a << anexo11();
        a << anexo13();
        // The accounts before the chain that pays from them.
        a << anexo26();
        a << anexo14();
        a << anexo12();
        a << demonstrativo(
            15, Descricao15::Movimento().nome,
            [](const QString& bim) { return Anexo15::Carrega(banco(), Contexto15(bim)).valores; },
            [](const QString& bim, ValoresLinhas v) {
                Anexo15::Dados d = Anexo15::Carrega(banco(), Contexto15(bim));
                d.valores = std::move(v);
                Anexo15::Grava(banco(), Contexto15(bim), d);
            },
            // The active staff's pay, a tenth of the RCL.
            {{1}, {2, Anexo15::Liquidadas, 10}}, QStringLiteral("15 - Despesa com Pessoal"));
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
        a << demonstrativo(
            16, Descricao16::Tabela().nome,
            [](const QString& bim) {
                return Anexo16::Carrega(banco(), bim, TipoMenu(), Estado().PeriodicidadeRGF)
                    .valores;
            },
            [](const QString& bim, ValoresLinhas v) {
                Anexo16::Grava(banco(), bim, std::move(v), TipoMenu(), Estado().PeriodicidadeRGF);
            },
            // A securities debt up to the first quadrimester.
            {{1}, {2, Anexo16::SaldoAte1Quad}}, QStringLiteral("16 - Dívida Cons. Líquida"));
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
        a << demonstrativo(
            17, QStringLiteral("tabAnexo17Movimento"),
            [](const QString& bim) { return Anexo17::Carrega(banco(), bim, Forma17()).valores; },
            [](const QString& bim, ValoresLinhas v) {
                Anexo17::Grava(banco(), bim, Forma17(), std::move(v));
            },
            // A guarantee given up to the first quadrimester.
            {{1}, {2, Anexo17::B}}, QStringLiteral("17 - Garantias"));
        a << demonstrativo(
            18, QStringLiteral("tabAnexo18Movimento"),
            [](const QString& bim) { return Anexo18::Carrega(banco(), bim).valores; },
            [](const QString& bim, ValoresLinhas v) {
                Anexo18::Dados d = Anexo18::Carrega(banco(), bim);
                d.valores = std::move(v);
                Anexo18::Grava(banco(), bim, d);
            },
            // Securities sold up to the quadrimester.
            {{1}, {3, Anexo18::B}}, QStringLiteral("18 - Operações de Crédito"));
        a << registro(
            19, [] { return Anexo19::Definicao(1); },
            QStringLiteral("19 - Disponibilidade de Caixa"));
        // The partnerships before the summary that reads them.
        a << anexo39();
        a << anexo20();
        a << anexo21();
        a << anexo22();
        a << anexo25();
        a << anexo27();
        a << anexo28();
        a << metas(29, Metas::Anexo29(), 1, QStringLiteral("29 - Demonstrativo das Metas Anuais"));
        a << metas(
            30, Metas::Anexo30(), 1,
            QStringLiteral("30 - Avaliação do cumprimento das metas fiscais do exerc. Anterior"));
        a << metas(
            31, Metas::Anexo31(), 1,
            QStringLiteral("31 - Metas fiscais atuais comparadas com as fixadas nos três exerc. "
                           "anteriores"));
        a << metas(32, Metas::Anexo32(), 1, QStringLiteral("32 - Evolução do patrimônio líquido"));
        a << metas(33, Metas::Anexo33(), 1,
                   QStringLiteral(
                       "33 - Origem E Aplicação Dos Recursos Obtidos Com A Alienação De Ativos"));
        a << metas(
            34, Metas::Anexo34(), 1,
            QStringLiteral("34 - Avaliação da Situação Financeira e Atuarial do Regime Próprio de "
                           "Previdência dos Servidores Públicos"));
        a << registro(
            35, [] { return Metas::Registro35(); },
            QStringLiteral("35 - Estimativa E Compensação Da Renúncia De Receita"));
        a << metas(36, Metas::Anexo36(), 1,
                   QStringLiteral(
                       "36 - Margem de expansão das despesas obrigatórias de caráter continuado"));
        a << registro(
            37, [] { return Metas::Registro37(); },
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
    ContextoCritica c{banco(), Estado(), lista};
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
    for (const LinhaResumoEnvio& l : CalculaResumo())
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
    const Receita::Totais receita = Receita::TotaisDoPeriodo(b, bim);
    poe(cel("lblrreo1b", 1), "Anexo 01 previsão inicial", receita.inicial, reais(4200000));
    poe(cel("lblrreo1b", 2), "Anexo 01 previsão atualizada", receita.atualizada, reais(4200000));
    poe(cel("lblrreo1a", 3), "Anexo 01 realizada no bimestre", receita.noBimestre, reais(700000));
    poe(cel("lblrreo1b", 3), "Anexo 01 realizada até o bimestre", receita.ateBimestre,
        reais(700000 * n));
    poe(Anexo20::SaldoNoBimestre, "saldo digitado no bimestre", Moeda(), Moeda());
    poe(Anexo20::SaldoAteBimestre, "saldo digitado até o bimestre", SaldoAnterior(bim),
        SaldoAnterior(bim));
    const Despesa::Totais despesa = Despesa::TotaisDoPeriodo(b, bim);
    poe(cel("lblrreo1b", 6), "Anexo 01 dotação inicial", despesa.dotInicial, reais(5000000));
    poe(cel("lblrreo1b", 7), "Anexo 01 dotação atualizada", despesa.dotAtualizada, reais(5000000));
    // The expenditure by function (section 3) is the same expenditure (Part 17.101).
    for (const int i : {8, 11}) {
        poe(cel("lblrreo1a", i), "Anexo 01 empenhada no bimestre", despesa.empBimestre,
            reais(80000));
        poe(cel("lblrreo1b", i), "Anexo 01 empenhada até o bimestre", despesa.empExercicio,
            reais(480000));
    }
    for (const int i : {9, 12}) {
        poe(cel("lblrreo1a", i), "Anexo 01 liquidada no bimestre", despesa.liqBimestre,
            reais(70000));
        poe(cel("lblrreo1b", i), "Anexo 01 liquidada até o bimestre", despesa.liqExercicio,
            reais(420000));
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
    const Moeda rcl = Anexo03::Rcl(b, bim).value_or(Moeda());
    poe(cel("lblrreo2c", 1), "Anexo 03 RCL", rcl, figura);
    const Anexo04::Dados previdencia = Anexo04::Carrega(b, bim, TipoMenu());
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
    const ValoresLinhas nominal = Anexo05::Carrega(b, bim);
    const Moeda metaNominal = ValorLinha(nominal, Anexo05::LinhaMeta, Anexo05::Colunas - 1);
    const Moeda resultadoNominal =
        ValorLinha(nominal, Anexo05::LinhaResultado, Anexo05::Colunas - 1);
    poe(Anexo20::MetaNominal, "Anexo 05 meta", metaNominal, figura);
    poe(cel("lblrreo2b", 6), "Anexo 05 resultado", resultadoNominal, -figura);
    poe(cel("lblrreo2c", 6), "Anexo 05 % da meta",
        metaNominal.zero() ? Moeda() : PercentualDe(resultadoNominal, metaNominal));
    const Moeda metaPrimaria = Anexo06::MetaDoPeriodo(b, bim, TipoMenu());
    const ValoresLinhas primario = Anexo06::Carrega(b, bim, TipoMenu()).valores;
    const Moeda resultadoPrimario =
        ValorLinha(primario, Anexo06::LinhaReceitaTotal, Anexo06::ReceitaExercicio) -
        ValorLinha(primario, Anexo06::LinhaDespesaTotal, Anexo06::DEExercicio);
    poe(Anexo20::MetaPrimaria, "Anexo 06 meta", metaPrimaria, reais(n < 3 ? 1000 : 3000));
    poe(cel("lblrreo2b", 7), "Anexo 06 resultado", resultadoPrimario, figura - decimo);
    poe(cel("lblrreo2c", 7), "Anexo 06 % da meta",
        metaPrimaria.zero() ? Moeda() : PercentualDe(resultadoPrimario, metaPrimaria));

    // Annex 07's unpaid commitments: the walk types the executive's row alone,
    // which is then each section's total, every amount the figure (the processed
    // ones registered twice: in earlier years and on 31 December).
    const Anexo07::TotaisPoder p = Anexo07::TotaisPorPoder(b, bim).value(1);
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
    const Anexo11::Forma& forma = RetornaEsfera() == QLatin1String("E") ? Anexo11Estadual::Forma()
                                                                        : Anexo11Municipal::Forma();
    const Anexo11::Resumo ensino = Anexo11::ResumoDoPeriodo(b, forma, bim);
    // The walk's tax is a municipality's own, all of it the base, three tenths
    // of it applied. A state's line 3 is the ICMS: a quarter goes to the
    // municipalities and a fifth of the rest to the FUNDEB, whose loss counts as
    // applied: 45 % of the figure applied, 60 % of the net revenue.
    const bool estadual = &forma == &Anexo11Estadual::Forma();
    poe(cel("lblrreo4a", 1), "Anexo 11 aplicado", ensino.aplicado,
        ParteDaFigura(bim, estadual ? 45 : 30));
    poe(cel("lblrreo4c", 1), "Anexo 11 % aplicado", ensino.percentual, reais(estadual ? 60 : 30));
    poe(cel("lblrreo4a", 2), "Anexo 11 magistério", ensino.magisterio, decimo);
    poe(cel("lblrreo4c", 2), "Anexo 11 % magistério", ensino.percentualMagisterio);
    if (forma.resumo.complementacao > 0) {
        poe(cel("lblrreo4a", 3), "Anexo 11 complementação da União", ensino.complementacao);
        poe(cel("lblrreo4c", 3), "Anexo 11 % da complementação",
            PercentualDe(ensino.complementacao, reais(Anexo20::BaseComplementacao)));
    }
    const ValoresLinhas capital = Anexo08::Carrega(b, bim);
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
        Anexo09::ProjecaoDosAnos(b, bim, {ano, ano + 10, ano + 20});
    for (const auto& [depois, coluna] :
         {std::pair{0, "lblrreo5a"}, {10, "lblrreo5b"}, {20, "lblrreo5c"}}) {
        const Anexo09::Projecao p9 = projecao.value(ano + depois);
        const Moeda digitado = ParteDaFigura(bim, 100 + 10 * depois);
        poe(cel(coluna, 1), "Anexo 09 receita", p9.receita, digitado);
        poe(cel(coluna, 2), "Anexo 09 despesa", p9.despesa, digitado);
        poe(cel(coluna, 3), "Anexo 09 resultado", p9.receita - p9.despesa, Moeda());
    }

    // Sale of assets (Annex 10), health (Annex 12), partnerships (Annex 39).
    const ValoresLinhas ativos = Anexo10::Carrega(b, bim);
    // Annex 10: an asset forecast at the figure, half of it sold,
    poe(cel("lblrreo5b", 6), "Anexo 10 receita apurada", ValorLinha(ativos, 1, Anexo10::B), metade);
    poe(cel("lblrreo5c", 6), "Anexo 10 receita a realizar", ValorLinha(ativos, 1, Anexo10::C),
        metade);
    // and an investment of the figure, a tenth of it paid from the sale.
    poe(cel("lblrreo5b", 7), "Anexo 10 aplicação apurada", ValorLinha(ativos, 4, Anexo10::F),
        decimo);
    poe(cel("lblrreo5c", 7), "Anexo 10 aplicação a realizar", ValorLinha(ativos, 4, Anexo10::G),
        figura - decimo);
    const Anexo12::Dados saude = Anexo12::Carrega(b, Estado().CodigoOrgao, bim);
    poe(cel("lblrreo5a", 8), "Anexo 12 despesa própria",
        ValorLinha(saude.movimento, Anexo12::LinhaDespesaSaude, Anexo12::Liquidadas), decimo);
    // The minimum of health spending: 12 % for a state, 15 % for a municipality (Part 17.101).
    poe(cel("lblrreo5b", 8), "Anexo 12 % mínimo", Anexo12::PercentualMinimo(Estado().CodigoOrgao),
        reais(RetornaEsfera() == QLatin1String("E") ? 12 : 15));
    poe(cel("lblrreo5c", 8), "Anexo 12 % aplicado",
        ValorLinha(saude.movimento, Anexo12::LinhaPercentual, Anexo12::Inicial), reais(10));
    const Moeda ppp = LeFigurasAnexo39(b, bim).totais[1];
    poe(cel("lblrreo5c", 9), "Anexo 39 despesa do exercício", ppp, reais(100));
    poe(cel("lblrreo5b", 9), "Anexo 39 % da RCL", rcl.zero() ? Moeda() : PercentualDe(ppp, rcl));
    return r;
}

// Annex 22's lines (value box "txtaN", percentage box "txtbN"), each as its
// source annex's own routine gives it (Part 17.104), and the numbers the walk
// and the Parts put there.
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
    const Moeda rcl = Anexo03::Rcl(b, bim).value_or(Moeda());
    poe("txta", Anexo22::LinhaRcl, "Anexo 03 RCL", rcl, figura);
    poe("txtb", Anexo22::LinhaRcl, "RCL", reais(100), reais(100));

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
        reais(calculada ? 10 : 0));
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
        Anexo16::Carrega(b, bim, TipoMenu(), Estado().PeriodicidadeRGF).valores;
    poe("txta", Anexo22::LinhaDcl, "Anexo 16 DCL", ValorLinha(divida, 12, k),
        primeiro ? figura : Moeda());
    poe("txtb", Anexo22::LinhaDcl, "Anexo 16 % da RCL", ValorLinha(divida, 15, k),
        reais(primeiro ? 100 : 0));
    // The Senate's limit of the net debt, 1,2 times the RCL (Part 15.107).
    poe("txta", Anexo22::LinhaLimiteDcl, "Anexo 16 limite",
        ValorLinha(divida, Anexo16::LinhaLimite, k), ParteDaFigura(bim, 120));
    poe("txtb", Anexo22::LinhaLimiteDcl, "limite do Senado", reais(estado ? 200 : 120),
        reais(estado ? 200 : 120));
    const ValoresLinhas garantias = Anexo17::Carrega(b, bim, Forma17()).valores;
    poe("txta", Anexo22::LinhaGarantias, "Anexo 17 garantias",
        ValorLinha(garantias, Anexo17::LinhaTotal, k), primeiro ? figura : Moeda());
    poe("txtb", Anexo22::LinhaGarantias, "Anexo 17 % da RCL",
        ValorLinha(garantias, Anexo17::LinhaPercentual, k));
    poe("txta", Anexo22::LinhaLimiteGarantias, "Anexo 17 limite",
        ValorLinha(garantias, Anexo17::LinhaLimite, k));
    poe("txtb", Anexo22::LinhaLimiteGarantias, "limite do Senado", reais(22), reais(22));

    // Credit operations (Annex 18), up to the quadrimester, as whole percentages of the RCL.
    const ValoresLinhas operacoes = Anexo18::Carrega(b, bim).valores;
    for (const auto& [linha, origem] :
         {std::pair{Anexo22::LinhaOperacoes, 1}, {Anexo22::LinhaAntecipacao, 11}}) {
        const Moeda v = ValorLinha(operacoes, origem, Anexo18::B);
        // The walk sells securities of the figure; no revenue is anticipated.
        const bool vendidos = linha == Anexo22::LinhaOperacoes;
        poe("txta", linha, "Anexo 18 operações até o quadrimestre", v, vendidos ? figura : Moeda());
        poe("txtb", linha, "Anexo 18 % da RCL", Anexo22::PercentualInteiro(v, rcl),
            reais(vendidos ? 100 : 0));
    }
    // The Senate's limits: the amount of Annex 18's lines 33 and 36 ("VALOR"),
    // 16 % and 7 % of the RCL, with the rate beside it.
    for (const auto& [linha, origem, limite] : {std::tuple{Anexo22::LinhaLimiteOperacoes, 33, 16},
                                                {Anexo22::LinhaLimiteAntecipacao, 36, 7}}) {
        poe("txta", linha, "Anexo 18 limite", ValorLinha(operacoes, origem, Anexo18::A),
            ParteDaFigura(bim, limite));
        poe("txtb", linha, "limite do Senado", reais(limite), reais(limite));
    }

    // Unpaid commitments and cash (Annex 19): the walk's one row, every amount the figure.
    const Anexo19::RestosECaixa restos = Anexo19::RestosDoExercicio(b, bim);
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

    // What the accountant types once the first period is open: the settings
    // window's body and its three persons (later periods take copies as they
    // open) and the budget unit; and in every bimester the programme and project.
    void cadastros(int n)
    {
        const QString bim = Estado().BimReferenciaAtual;
        if (n == 1) {
            using namespace Configuracao;
            FormConfiguracao f;
            CarregaConfiguracao(f);
            f.CGC = QStringLiteral("08.241.747/0001-43");
            const auto pessoa = [](const char* nome, const char* funcao, const char* cpf) {
                Responsavel r;
                r.Nome = QString::fromUtf8(nome);
                r.Funcao = QString::fromUtf8(funcao);
                r.CPF = QString::fromLatin1(cpf);
                r.Documento = QStringLiteral("001234567");
                r.Telefone = QStringLiteral("(84) 3232-1000");
                r.DataNascimento = QStringLiteral("12/03/1970");
                r.EstadoCivil = QStringLiteral("CASADO(A)");
                r.Logradouro = QStringLiteral("Rua Ulisses Caldas, 81");
                r.Bairro = QStringLiteral("Cidade Alta");
                r.Cidade = QStringLiteral("Natal");
                r.CEP = QStringLiteral("59025-090");
                r.UF = QStringLiteral("RN");
                return r;
            };
            f.Informacao = pessoa("MARIA DAS GRAÇAS DANTAS",
                                  Estado().CodigoOrgao.startsWith(QLatin1Char('P')) ? "PREFEITO"
                                                                                    : "GOVERNADOR",
                                  "52998224725");
            f.Preenchimento = pessoa("JOSÉ ALVES DE MEDEIROS", "ANALISTA", "11144477735");
            f.Contabilidade = pessoa("ANA CLARA FERNANDES", "CONTADOR", "39053344705");
            if (const auto falha = ProcuraFalha(f))
                QFAIL(qPrintable(onde(bim, 0, QStringLiteral("configuração: ")) + falha->mensagem));
            QVERIFY2(GravaConfiguracao(f) == ResultadoGravacao::Gravado,
                     qPrintable(onde(bim, 0, QStringLiteral("configuração ")) +
                                m_mensagens->textos().join(QLatin1Char('|'))));
            QVERIFY2(Institucional::Inclui({QStringLiteral("02001"),
                                            QStringLiteral("SECRETARIA MUNICIPAL DE FINANÇAS")}),
                     qPrintable(onde(bim, 0, QStringLiteral("classificação institucional"))));
        }
        const QString programa = QStringLiteral("00120");
        QVERIFY2(Programatica::IncluiPrograma({programa, QStringLiteral("GESTÃO ADMINISTRATIVA")}),
                 qPrintable(onde(bim, 0, QStringLiteral("programa"))));
        QVERIFY2(Programatica::IncluiProjeto(
                     programa,
                     {QStringLiteral("00030"), QStringLiteral("MANUTENÇÃO DA SECRETARIA"), 0}) > 0,
                 qPrintable(onde(bim, 0, QStringLiteral("projeto"))));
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
            v.gravado = Anexo20::CarregaRelatorio(banco(), bim);
            {
                frmAnexo22a janela;
                v.janela = Celulas(janela, celulas);
                // Closed, the window stores its report row again: the same figures.
                janela.close();
                QVERIFY2(Anexo20::CarregaRelatorio(banco(), bim) == v.gravado,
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
            const ValoresLinhas gravado = Anexo22::Carrega(banco(), bim);
            for (int linha = 1; linha <= Anexo22::Linhas; ++linha)
                for (const auto& [caixa, coluna] :
                     {std::pair{"txta", Anexo22::Valor}, {"txtb", Anexo22::Percentual}}) {
                    celulas << QLatin1String(caixa) + QString::number(linha);
                    if (gravado.contains(linha))
                        v.gravado[celulas.last()] = ValorLinha(gravado, linha, coluna);
                }
            v.janela = Celulas(frmAnexo22b(), celulas);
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

QTEST_MAIN(tst_AnoInteiro)
#include "tst_anointeiro.moc"
