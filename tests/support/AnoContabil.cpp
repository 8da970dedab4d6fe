#include "AnoContabil.h"

#include "annexes/annex01/ImportacaoAnexo01Despesa.h"
#include "annexes/annex01/ImportacaoAnexo01Receita.h"
#include "annexes/annex11/Anexo11.h"
#include "annexes/annex11/Anexo11Estadual.h"
#include "annexes/annex11/Anexo11Municipal.h"
#include "annexes/annex12/Anexo12.h"
#include "annexes/annex13/Anexo13.h"
#include "annexes/annex13/descricao/DescricaoAnexo13.h"
#include "annexes/annex14/ImportacaoAnexo14.h"
#include "annexes/annex14/ui/RegistraJanelasAnexo14.h"
#include "annexes/annex27/ImportacaoAnexo27.h"
#include "annexes/annex28/ArmazemAnexo28.h"
#include "annexes/annex28/ui/frmAnexo28.h"
#include "annexes/annexes15and16/Anexo16.h"
#include "annexes/annexes20and22/Anexo20.h"
#include "annexes/annexes20and22/Anexo22.h"
#include "annexes/frames/ArquivoImportacao.h"
#include "annexes/registers/Anexo26.h"
#include "annexes/registers/ArmazemAnexo21.h"
#include "annexes/registers/ArmazemAnexo25.h"
#include "annexes/registers/descricao/DescricaoAnexo21.h"
#include "annexes/registers/descricao/DescricaoAnexo25.h"
#include "annexes/registers/ui/CaixasArmazem.h"
#include "annexes/statements/Anexo03.h"
#include "annexes/statements/Anexo04.h"
#include "annexes/statements/Anexo05.h"
#include "annexes/statements/Anexo06.h"
#include "annexes/statements/Anexo07.h"
#include "annexes/statements/Anexo08.h"
#include "annexes/statements/Anexo09.h"
#include "annexes/statements/Anexo10.h"
#include "annexes/statements/Anexo18.h"
#include "annexes/statements/Anexo19.h"
#include "annexes/statements/Anexo39.h"
#include "annexes/statements/Metas.h"
#include "annexes/statements/descricao/DescricaoAnexo39.h"
#include "classification/ui/AcoesClassificacao.h"
#include "config/Configuracao.h"
#include "config/Pessoas.h"
#include "config/ui/AcoesConfiguracao.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Erro.h"
#include "platform/Mensagens.h"
#include "platform/ui/Janelas.h"
#include "shell/Auxiliares.h"
#include "shell/CaminhosPrograma.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"
#include "shell/MenuAnexos.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "shell/TabelaAnexos.h"
#include "store/ValoresBanco.h"
#include "store/ui/CaixasArmazem.h"
#include "submission/ArquivoEnvio.h"
#include "submission/ui/frmGerarDisquete.h"
#include "submission/ui/frmProblemas.h"
#include "support/CaminhosTeste.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>

namespace AnoContabil {

namespace {

// One annex's filling over the session of the open period `bim`.
using Passo = std::function<void(const Sessao&, const QString&)>;

QString tipoMenu(const Sessao& s);
QString janelaDoAnexo(const Sessao& s, int anexo);
Anexo15::Contexto contexto15(const Sessao& s, const QString& bim);
Anexo17::Forma forma17(const Sessao& s);
void importa(const Sessao& s, const ImportadorAnexo& importador, const QString& fixture,
             const QString& bim);
QString fonteDoCorpo(const Sessao& s);

// A cell the accountant types in a statement: its line, its column and its
// share of the bimester's figure.
struct Celula
{
    int campo;
    int coluna = 0;
    qint64 porCento = 100;
};

// A statement loaded by its routine, its cells typed, saved by its routine.
using Carga = std::function<ValoresLinhas(const Sessao&, const QString& bim)>;
using Gravacao = std::function<void(const Sessao&, const QString& bim, ValoresLinhas)>;
Passo demonstrativo(Carga carga, Gravacao grava, QList<Celula> celulas)
{
    return [carga, grava, celulas](const Sessao& s, const QString& bim) {
        ValoresLinhas v = carga(s, bim);
        for (const Celula& c : celulas)
            v[c.campo][c.coluna] = ParteDaFigura(bim, c.porCento);
        grava(s, bim, v);
    };
}

Passo metas(const Metas::Anexo& a)
{
    return demonstrativo(
        [&a](const Sessao& s, const QString& bim) {
            return Metas::Carrega(s.banco, a, Bimestre::DaChave(bim)).valores;
        },
        [&a](const Sessao& s, const QString& bim, ValoresLinhas v) {
            Metas::Grava(s.banco, a, Bimestre::DaChave(bim), std::move(v));
        },
        {{1}});
}

// A register of free rows filled as the accountant types them: a row for each
// of `anos` (years after the exercise, in its whole-number fields), every field
// given, in its kind, its amounts the figure (twice it ten years on, three
// times twenty).
Passo registro(std::function<DefinicaoRegistro()> definicao, const QList<int>& anos = {0})
{
    return [definicao, anos](const Sessao& s, const QString& bim) {
        const RegistroLivre r(s.banco, definicao(), Bimestre::DaChave(bim));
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
                    valores << QVariant::fromValue(Reais(10));
                    break;
                }
            }
            r.Inclui(valores);
        }
    };
}

// The period's rows of a register table, by its period column.
bool TemLinhas(const Banco& banco, const TabelaAnexo& t, const QString& bim)
{
    return !banco
                .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                             .arg(Identificador(t.nome), Identificador(t.periodo)),
                         {bim})
                .isNull();
}

// Annex 03, the current net revenue: the IRRF of the bimester's last month,
// a line of both spheres; the RCL (line 3, the twelve months' total) is then
// that amount, and Annexes 15 and 17 read it.
void anexo03(const Sessao& s, const QString& bim)
{
    Anexo03::Dados d = Anexo03::Carrega(s.banco, Bimestre::DaChave(bim), s.codigoOrgao);
    d.valores[117][Anexo03::UltimoMes] = FiguraDoBimestre(bim);
    Anexo03::GravaColuna(s.banco, Bimestre::DaChave(bim), d.linhas, d.valores, -1);
}

// Annex 04, the pension scheme: the first typed revenue line, forecast and
// realised in the bimester and up to it, and a tenth of it spent on the first
// typed expense line.
void anexo04(const Sessao& s, const QString& bim)
{
    Anexo04::Dados d = Anexo04::Carrega(s.banco, Bimestre::DaChave(bim), tipoMenu(s));
    const auto primeira = [&d](Anexo04::Secao secao) {
        for (const LinhaDemonstrativo& l : d.secoes.value(secao))
            if (l.digitada) return l.campo;
        return 0;
    };
    for (const int coluna : {Anexo04::Inicial, Anexo04::NoBimestre, Anexo04::AteBimestre})
        d.receita[primeira(Anexo04::Receita)][coluna] = FiguraDoBimestre(bim);
    d.despesa[primeira(Anexo04::Despesa)][Anexo04::LiquidadasExercicio] = ParteDaFigura(bim, 10);
    Anexo04::Grava(s.banco, Bimestre::DaChave(bim), d.receita, d.despesa);
}

// Annex 11, education spending, in the form the body's window shows: its first
// group line, a tax and what is spent of it in education.
void anexo11(const Sessao& s, const QString& bim)
{
    const Anexo11::Forma& forma = janelaDoAnexo(s, 11) == QLatin1String("frmAnexo11_Gov")
                                      ? Anexo11Estadual::Forma()
                                      : Anexo11Municipal::Forma();
    const Anexo11::Contexto contexto{Bimestre::DaChave(bim), s.codigoOrgao, RetornaEsfera(s)};
    Anexo11::Dados d = Anexo11::Carrega(s.banco, forma, contexto);
    const auto primeiroGrupo = [&d] {
        for (const auto& secao : d.linhas)
            for (const Anexo11::LinhaAnexo11& l : secao)
                if (l.grupo) return l.campo;
        return 0;
    };
    d.define(primeiroGrupo(), 0, FiguraDoBimestre(bim));
    // A tax of the figure collected up to the bimester (line 3 of both forms),
    // three tenths of it spent in education and a tenth on teachers' pay, on the
    // lines of the body's form.
    const bool estadual = &forma == &Anexo11Estadual::Forma();
    d.define(3, Anexo11::AteBimestre, FiguraDoBimestre(bim));
    d.define(estadual ? 86 : 92, Anexo11::Liquidadas, ParteDaFigura(bim, 30));
    d.define(estadual ? 65 : 70, Anexo11::Liquidadas, ParteDaFigura(bim, 10));
    Anexo11::Grava(s.banco, forma, contexto, d);
}

// Annex 12, health spending, as its window loads and saves it: a tax of the
// figure collected up to the bimester, and a tenth of it committed and
// liquidated on personnel.
void anexo12(const Sessao& s, const QString& bim)
{
    Anexo12::Dados d = Anexo12::Carrega(s.banco, s.codigoOrgao, Bimestre::DaChave(bim));
    d.movimento[2][0] = FiguraDoBimestre(bim);
    d.movimento[2][Anexo12::AteBimestre] = FiguraDoBimestre(bim);
    for (const int coluna : {Anexo12::AteBimestre, Anexo12::Liquidadas})
        d.movimento[30][coluna] = ParteDaFigura(bim, 10);
    Anexo12::Grava(s.banco, s.codigoOrgao, Bimestre::DaChave(bim), d);
}

// Annex 26, the bank accounts: the first bimester types the FPM account and
// its responsible person; every later one copies the accounts of the one
// before, as the window's copy does.
void anexo26(const Sessao& s, const QString& bim)
{
    const Bimestre periodo = Bimestre::DaChave(bim);
    if (const QList<Anexo26::LinhaConta> contas = Anexo26::Lista(s.banco, periodo);
        !contas.isEmpty()) {
        // An account whose description was lost gets it typed again.
        for (Anexo26::LinhaConta l : contas)
            if (l.descricao.trimmed().isEmpty()) {
                l.descricao = QStringLiteral("FPM - FUNDO DE PARTICIPAÇÃO");
                Anexo26::Atualiza(s.banco, periodo, l);
            }
        return;
    }
    if (!Anexo26::BimestreAnterior(s.banco, periodo).isEmpty()) {
        QString recusa;
        Anexo26::CopiaAnterior(s.banco, periodo, recusa);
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
    conta.idPessoa = Pessoas::GravaPessoa(s.banco, tesoureiro);
    conta.responsavel =
        tesoureiro.nome + QStringLiteral(" (") + tesoureiro.numero + QLatin1Char(')');
    const QString recusa = Anexo26::Critica(s.banco, periodo, conta, true);
    if (!recusa.isEmpty()) throw Erro(recusa);
    Anexo26::Inclui(s.banco, periodo, conta);
}

// The importers as the import windows make them: on the open period, with their boxes.
ImportadorAnexo importadorReceita(const Sessao& s)
{
    return ImportadorAnexo01ReceitaDaSessao(s, [](const QString& texto) { MostraMensagem(texto); });
}

ImportadorAnexo importadorDespesa(const Sessao& s)
{
    return ImportadorAnexo01DespesaDaSessao(
        s,
        [](const QString& texto) {
            return MsgBox(texto, Botoes::SimNao, Icone::Nenhum, TituloPrograma) != Resposta::Nao;
        },
        [](const QString& contexto, const std::exception& erro) { MostraErro(contexto, erro); });
}

ImportadorAnexo importadorAnexo27(const Sessao& s)
{
    // Called inside the catch block: the box names the error being handled.
    return ImportadorAnexo27DaSessao(s, [](const QString& contexto) { MostraErro(contexto); });
}

// Annex 01, the budget execution: the revenue file, then the expenditure
// file, which also rebuilds Annex 02 by function.
void anexo01(const Sessao& s, const QString& bim)
{
    importa(s, importadorReceita(s), ReceitaAnexo01, bim);
    // Imported again over a period whose Annex 14 chain names its sources and
    // projects: the chain stays linked (the replace keeps their ids).
    importa(s, importadorDespesa(s), DespesaAnexo01, bim);
}

// Annex 02 comes with Annex 01's expenditure file; lost, that file is imported again.
void anexo02(const Sessao& s, const QString& bim)
{
    if (s.banco
            .escalar(QStringLiteral("SELECT 1 FROM tabDespFuncMovimento WHERE BimReferencia = ?"),
                     {bim})
            .isNull())
        importa(s, importadorDespesa(s), DespesaAnexo01, bim);
}

// Annex 20, the simplified summary: every figure read from the other annexes
// by its own routine, the balance of earlier exercises typed, stored as its
// window stores them; opened again, the window takes the balance into the
// result, and its closing stores the report row.
void anexo20(const Sessao& s, const QString& bim)
{
    const Anexo20::Contexto c{Bimestre::DaChave(bim), s.codigoOrgao, RetornaEsfera(s), tipoMenu(s)};
    Anexo20::Figuras f = Anexo20::Carrega(s.banco, c).figuras;
    f[Anexo20::SaldoAteBimestre] = SaldoAnterior(bim);
    Anexo20::Grava(s.banco, Bimestre::DaChave(bim), f);
    Anexo20::GravaRelatorio(s.banco, Bimestre::DaChave(bim), Anexo20::Carrega(s.banco, c).figuras);
}

// Annex 22, the fiscal-management limits, gathered from Annexes 03 and 15 to 19.
void anexo22(const Sessao& s, const QString& bim)
{
    const Anexo22::Contexto c{Bimestre::DaChave(bim), s.codigoOrgao, tipoMenu(s), s.pastaDados,
                              s.anexoDevido(3)};
    Anexo22::Grava(s.banco, Bimestre::DaChave(bim),
                   Anexo22::Calcula(s.banco, c, Anexo22::Iniciais()).valores);
}

// Annex 39, the partnerships: the revenue row of the years and one contracted
// expense, as the window types them.
void anexo39(const Sessao& s, const QString& bim)
{
    if (!LeFigurasAnexo39(s.banco, Bimestre::DaChave(bim)).despesas.isEmpty()) return;
    ValoresAnexo39 rcl{};
    rcl.fill(FiguraDoBimestre(bim));
    {
        Transacao t(s.banco);
        CriaReceitaAnexo39(s.banco, Bimestre::DaChave(bim));
        GravaReceitaAnexo39(s.banco, Bimestre::DaChave(bim), rcl);
        t.confirma();
    }
    ValoresAnexo39 despesa{};
    despesa[1] = Reais(100);
    // As the window writes it: a failure shows the store's box.
    if (!GravaOuMostraErro(ErroGravandoAnexo39, [&] {
            InsereDespesaAnexo39(s.banco, s.periodo,
                                 {QStringLiteral("PPP DA ILUMINAÇÃO PÚBLICA"), despesa});
            return true;
        }))
        throw Erro(QStringLiteral("Despesa do Anexo 39 recusada"));
}

// Annex 13, the contracts of the year: one signed in each bimester, with its
// contractor, chosen again where it was lost.
void anexo13(const Sessao& s, const QString& bim)
{
    const int n = Bimestre::DaChave(bim).numero();
    Pessoas::DadosPessoa contratada{Pessoas::CNPJ, QStringLiteral("08241747000143"),
                                    QStringLiteral("CONSTRUTORA POTIGUAR LTDA"), false};
    const RegistroLivre registro(s.banco, Anexo13::Contratos(), Bimestre::DaChave(bim));
    if (TemLinhas(s.banco, Descricao13::Contratos(), bim)) {
        for (LinhaRegistro l : registro.Lista())
            if (l.bimReferencia == bim && l.valores.last().isNull()) {
                l.valores.last() = Pessoas::GravaPessoa(s.banco, contratada);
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
    c.idPessoa = Pessoas::GravaPessoa(s.banco, contratada);
    if (const QString r = Anexo13::CriticaContrato(s.banco, c, true, {}); !r.isEmpty())
        throw Erro(r);
    registro.Inclui({c.processo, c.recibo, c.numero, c.valor, c.inicio, c.termino, c.assinatura,
                     c.publicacao, c.idPessoa});
}

// The box the window shows for a check's own error.
void falhaComCaixa28(const QString& contexto, const std::exception& erro)
{
    MostraErro(contexto, erro);
}

// An Annex 28 store routine as the window runs it: a failure shows its error box.
template <typename F> bool comCaixa28(F&& rotina)
{
    try {
        rotina();
        return true;
    } catch (const FalhaArmazem28& f) {
        MostraFalhaArmazem28(f);
        return false;
    }
}

// Annex 28, the fleet: one vehicle bought in the bimester, as the window types
// its acquisition and then the vehicle.
void anexo28(const Sessao& s, const QString& bim)
{
    if (!s.banco
             .escalar(QStringLiteral("SELECT 1 FROM tabAnexo28Aquisicao WHERE BimReferencia = ?"),
                      {bim})
             .isNull())
        return;
    // A vehicle left without its acquisition goes with it.
    s.banco.executa(QStringLiteral("DELETE FROM tabAnexo28Veiculo WHERE BimReferencia = ?"), {bim});
    const int n = Bimestre::DaChave(bim).numero();
    AquisicaoAnexo28 a;
    a.id = ProximoCodigo(s.banco, QStringLiteral("tabAnexo28Aquisicao"),
                         QStringLiteral("idAquisicao"));
    a.bimReferencia = bim;
    a.processoOrigem = QStringLiteral("PREGÃO-%1/2016").arg(n);
    a.cnpj = QStringLiteral("08241747000143");
    a.nomeContratado = QStringLiteral("CONSTRUTORA POTIGUAR LTDA");
    a.dataAquisicao = QDate(AnoExercicio, 2 * n - 1, 15);
    a.valorAquisicao = Reais(85000);
    if (!ValidaAquisicaoAnexo28(s.banco, a, falhaComCaixa28) ||
        !comCaixa28([&] { InsereAquisicao(s.banco, a); }))
        throw Erro(QStringLiteral("Aquisição recusada"));
    VeiculoAnexo28 v;
    v.id = ProximoCodigo(s.banco, QStringLiteral("tabAnexo28Veiculo"), QStringLiteral("idVeiculo"));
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
    if (!ValidaVeiculoAnexo28(v, falhaComCaixa28) ||
        !comCaixa28([&] { InsereVeiculo(s.banco, v); }))
        throw Erro(QStringLiteral("Veículo recusado"));
}

// Annex 21, voluntary transfers: one agreement signed in the bimester.
void anexo21(const Sessao& s, const QString& bim)
{
    if (TemLinhas(s.banco, Descricao21::Tabela(Descricao21::Nivel::Convenio), bim)) return;
    const int n = Bimestre::DaChave(bim).numero();
    Convenio c;
    c.numeroProcesso = QStringLiteral("2016.%1/0042").arg(n);
    c.cnpjRecebedor = QStringLiteral("08241747000143");
    c.nomeRecebedor = QStringLiteral("ASSOCIAÇÃO DOS AMIGOS DO BAIRRO DE LAGOA NOVA");
    c.objeto = QStringLiteral("APOIO A ATIVIDADES CULTURAIS");
    c.fonteRecurso01 = fonteDoCorpo(s);
    c.valorFonte01 = FiguraDoBimestre(bim);
    c.dataAssinatura = QDate(AnoExercicio, 2 * n - 1, 5);
    c.dataPublicacao = QDate(AnoExercicio, 2 * n - 1, 8);
    c.inicioVigencia = QDate(AnoExercicio, 2 * n - 1, 10);
    c.terminoVigencia = QDate(AnoExercicio, 12, 31);
    if (!GravaMostrando([&] { InsereConvenio(s, c); }))
        throw Erro(QStringLiteral("Convênio recusado"));
}

// Annex 25, advances of funds: one advance granted in the bimester.
void anexo25(const Sessao& s, const QString& bim)
{
    if (TemLinhas(s.banco, Descricao25::Tabela(Descricao25::Nivel::Concessao), bim)) return;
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
    // The commitment of the bimester's Annex 14 chain that the advance is paid from.
    c.numeroEmpenho = QStringLiteral("NE-%1/042").arg(n, 2, 10, QLatin1Char('0'));
    c.valorSuprimento = Reais(800);
    if (!GravaMostrando([&] { InsereConcessao(s, c); }))
        throw Erro(QStringLiteral("Concessão recusada"));
}

// Each annex's filling, in the order of Ordem().
const QList<QPair<int, Passo>>& Preenchimentos()
{
    static const QList<QPair<int, Passo>> p = [] {
        QList<QPair<int, Passo>> a;
        a.append({1, anexo01});
        a.append({2, anexo02});
        a.append({3, anexo03});
        a.append({4, anexo04});
        a.append({5, demonstrativo(
                         [](const Sessao& s, const QString& bim) {
                             return Anexo05::Carrega(s.banco, Bimestre::DaChave(bim));
                         },
                         [](const Sessao& s, const QString& bim, ValoresLinhas v) {
                             Anexo05::Grava(s.banco, Bimestre::DaChave(bim), std::move(v));
                         },
                         {{1}, {Anexo05::LinhaMeta, Anexo05::Colunas - 1}})});
        a.append({6, demonstrativo(
                         [](const Sessao& s, const QString& bim) {
                             return Anexo06::Carrega(s.banco, Bimestre::DaChave(bim), s.codigoOrgao)
                                 .valores;
                         },
                         // The year's target typed with the statement; a revenue and an
                         // expense of the primary result.
                         [](const Sessao& s, const QString& bim, ValoresLinhas v) {
                             Anexo06::Grava(s.banco, Bimestre::DaChave(bim), std::move(v),
                                            FiguraDoBimestre(bim));
                         },
                         {{1}, {2, Anexo06::ReceitaExercicio}, {26, Anexo06::DEExercicio, 10}})});
        a.append({8, demonstrativo(
                         [](const Sessao& s, const QString& bim) {
                             return Anexo08::Carrega(s.banco, Bimestre::DaChave(bim));
                         },
                         // The credit revenue forecast and half of it realised; a capital
                         // expense committed.
                         [](const Sessao& s, const QString& bim, ValoresLinhas v) {
                             Anexo08::Grava(s.banco, Bimestre::DaChave(bim), std::move(v));
                         },
                         {{1}, {Anexo08::LinhaReceita, Anexo08::C, 50}, {2, Anexo08::E, 10}})});
        a.append({10, demonstrativo(
                          [](const Sessao& s, const QString& bim) {
                              return Anexo10::Carrega(s.banco, Bimestre::DaChave(bim));
                          },
                          // An asset sold, the debt it amortises and an investment paid from it.
                          [](const Sessao& s, const QString& bim, ValoresLinhas v) {
                              Anexo10::Grava(s.banco, Bimestre::DaChave(bim), std::move(v));
                          },
                          {{8, 2},
                           {2, Anexo10::A},
                           {2, Anexo10::B, 50},
                           {6, Anexo10::A},
                           {6, Anexo10::F, 10}})});
        a.append({7, registro([] { return Anexo07::Definicao(1); })});
        // The projection of the exercise year and of the tenth and twentieth after it.
        a.append({9, registro([] { return Anexo09::Definicao(); }, {0, 10, 20})});
        a.append({11, anexo11});
        a.append({13, anexo13});
        // The accounts before the chain that pays from them.
        a.append({26, anexo26});
        // The import replaces the period's chain: imported again, it is whole again.
        a.append({14, [](const Sessao& s, const QString& bim) {
                      importa(s, ImportadorJanelaAnexo14(s), CadeiaAnexo14, bim);
                  }});
        a.append({12, anexo12});
        a.append({15, demonstrativo(
                          [](const Sessao& s, const QString& bim) {
                              return Anexo15::Carrega(s.banco, contexto15(s, bim)).valores;
                          },
                          [](const Sessao& s, const QString& bim, ValoresLinhas v) {
                              Anexo15::Dados d = Anexo15::Carrega(s.banco, contexto15(s, bim));
                              d.valores = std::move(v);
                              Anexo15::Grava(s.banco, contexto15(s, bim), d);
                          },
                          // The active staff's pay, a tenth of the RCL.
                          {{1}, {2, Anexo15::Liquidadas, 10}})});
        a.append({16, demonstrativo(
                          [](const Sessao& s, const QString& bim) {
                              return Anexo16::Carrega(s.banco, Bimestre::DaChave(bim), tipoMenu(s),
                                                      s.periodicidadeRGF)
                                  .valores;
                          },
                          [](const Sessao& s, const QString& bim, ValoresLinhas v) {
                              Anexo16::Grava(s.banco, Bimestre::DaChave(bim), std::move(v),
                                             tipoMenu(s), s.periodicidadeRGF);
                          },
                          // A securities debt up to the first quadrimester.
                          {{1}, {2, Anexo16::SaldoAte1Quad}})});
        a.append(
            {17,
             demonstrativo(
                 [](const Sessao& s, const QString& bim) {
                     return Anexo17::Carrega(s.banco, Bimestre::DaChave(bim), forma17(s)).valores;
                 },
                 [](const Sessao& s, const QString& bim, ValoresLinhas v) {
                     Anexo17::Grava(s.banco, Bimestre::DaChave(bim), forma17(s), std::move(v));
                 },
                 // A guarantee given up to the first quadrimester.
                 {{1}, {2, Anexo17::B}})});
        a.append({18, demonstrativo(
                          [](const Sessao& s, const QString& bim) {
                              return Anexo18::Carrega(s.banco, Bimestre::DaChave(bim)).valores;
                          },
                          [](const Sessao& s, const QString& bim, ValoresLinhas v) {
                              Anexo18::Dados d = Anexo18::Carrega(s.banco, Bimestre::DaChave(bim));
                              d.valores = std::move(v);
                              Anexo18::Grava(s.banco, Bimestre::DaChave(bim), d);
                          },
                          // Securities sold up to the quadrimester.
                          {{1}, {3, Anexo18::B}})});
        a.append({19, registro([] { return Anexo19::Definicao(1); })});
        // The partnerships before the summary that reads them.
        a.append({39, anexo39});
        a.append({20, anexo20});
        a.append({21, anexo21});
        a.append({22, anexo22});
        a.append({25, anexo25});
        a.append({27, [](const Sessao& s, const QString& bim) {
                      importa(s, importadorAnexo27(s), FolhaAnexo27, bim);
                  }});
        a.append({28, anexo28});
        a.append({29, metas(Metas::Anexo29())});
        a.append({30, metas(Metas::Anexo30())});
        a.append({31, metas(Metas::Anexo31())});
        a.append({32, metas(Metas::Anexo32())});
        a.append({33, metas(Metas::Anexo33())});
        a.append({34, metas(Metas::Anexo34())});
        a.append({35, registro([] { return Metas::Registro35(); })});
        a.append({36, metas(Metas::Anexo36())});
        a.append({37, registro([] { return Metas::Registro37(); })});
        return a;
    }();
    return p;
}

} // namespace

Moeda Reais(qint64 r)
{
    return Moeda::deCentavos(r * 100);
}

Moeda FiguraDoBimestre(const QString& bim)
{
    return Reais(1000 * Bimestre::DaChave(bim).numero());
}

Moeda ParteDaFigura(const QString& bim, qint64 porCento)
{
    return Reais(1000 * Bimestre::DaChave(bim).numero() * porCento / 100);
}

Moeda SaldoAnterior(const QString& bim)
{
    return FiguraDoBimestre(bim);
}

namespace {

Anexo15::Contexto contexto15(const Sessao& s, const QString& bim)
{
    return {Bimestre::DaChave(bim),
            s.banco
                .escalar(QStringLiteral("SELECT TipoMenu FROM tabOrgaos WHERE codigo = ?"),
                         {s.codigoOrgao})
                .toString(),
            s.codigoOrgao, s.descricaoOrgao};
}

QString tipoMenu(const Sessao& s)
{
    return contexto15(s, {}).tipoMenu;
}

QString janelaDoAnexo(const Sessao& s, int anexo)
{
    for (const TabelaAnexos::Item* i :
         TabelaAnexos::ItensDoAnexo(anexo, TabelaAnexos::Menu::Entrada))
        if (i->acao == TabelaAnexos::Acao::Janela)
            return TabelaAnexos::JanelaDoItem(*i, RetornaEsfera(s), tipoMenu(s));
    return {};
}

Anexo17::Forma forma17(const Sessao& s)
{
    return janelaDoAnexo(s, 17) == QLatin1String("frmAnexo17mn") ? Anexo17::Forma::DoisPeriodos
                                                                 : Anexo17::Forma::Geral;
}

QString fonteDoCorpo(const Sessao& s)
{
    return s.municipal() ? QStringLiteral("0100100000") : QStringLiteral("0100000000");
}

// An import from a fixture of tests/e2e/dados: the header gets the period, the
// dates fall in the first month of the bimester and the documents are numbered
// by it ("NE-01/042"). Throws with the import's log on a failure.
void importa(const Sessao& s, const ImportadorAnexo& importador, const QString& fixture,
             const QString& bim)
{
    const QString nome = fixture.arg(s.codigoOrgao.left(1));
    QFile origem(CaminhosTeste::Fonte(QStringLiteral("tests/e2e/dados/") + nome));
    if (!origem.open(QIODevice::ReadOnly))
        throw Erro(QStringLiteral("Sem o arquivo ") + origem.fileName());
    QByteArray bytes = origem.readAll();
    const qsizetype fim = bytes.indexOf('\n');
    bytes.replace(0, fim, bytes.left(fim).replace("201601", bim.toLatin1()));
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
    // The window's replace questions (Annex 27 asks one a table).
    const ResultadoImportacao r =
        ::Importa(s, importador, caminho, true, {}, [](const QString& texto) {
            return MsgBox(texto, Botoes::SimNao, Icone::Nenhum, TituloPrograma) == Resposta::Sim;
        });
    if (r.situacao != ResultadoImportacao::Situacao::Concluida || r.houveErro) {
        QFile log(r.arquivoLog);
        throw Erro(
            nome + QStringLiteral(": ") + r.mensagem + QLatin1Char('\n') +
            (log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString()));
    }
}

} // namespace

Anexo15::Contexto Contexto15(const QString& bim)
{
    return contexto15(SessaoAtual(), bim);
}

QString TipoMenu()
{
    return tipoMenu(SessaoAtual());
}

Anexo17::Forma Forma17()
{
    return forma17(SessaoAtual());
}

void Cadastros(int n)
{
    const Sessao s = SessaoAtual();
    if (n == 1) {
        using namespace Configuracao;
        FormConfiguracao f;
        AcoesConfiguracao::CarregaConfiguracao(s, f);
        f.CGC = QStringLiteral("08.241.747/0001-43");
        const auto pessoa = [](const char* nome, const char* funcao, const char* cpf) {
            Responsavel r;
            r.Nome = QString::fromUtf8(nome);
            r.Funcao = QString::fromUtf8(funcao);
            r.CPF = QString::fromLatin1(cpf);
            r.Documento = QStringLiteral("001234567");
            r.Telefone = QStringLiteral("(84) 3232-1000");
            r.DataNascimento = QStringLiteral("12/03/1970");
            r.EstadoCivil = QStringLiteral("Casado (a)");
            r.Logradouro = QStringLiteral("Rua Ulisses Caldas, 81");
            r.Bairro = QStringLiteral("Cidade Alta");
            r.Cidade = QStringLiteral("Natal");
            r.CEP = QStringLiteral("59025-090");
            r.UF = QStringLiteral("RN");
            return r;
        };
        f.Informacao = pessoa("MARIA DAS GRAÇAS DANTAS", s.municipal() ? "PREFEITO" : "GOVERNADOR",
                              "52998224725");
        f.Preenchimento = pessoa("JOSÉ ALVES DE MEDEIROS", "ANALISTA", "11144477735");
        f.Contabilidade = pessoa("ANA CLARA FERNANDES", "CONTADOR", "39053344705");
        if (const auto falha =
                ProcuraFalha(s, f, [](const QString& contexto, const std::exception& e) {
                    MostraErro(contexto, e);
                }))
            throw Erro(QStringLiteral("configuração: ") + falha->mensagem);
        if (AcoesConfiguracao::GravaConfiguracao(s, f) != ResultadoGravacao::Gravado)
            throw Erro(QStringLiteral("configuração "));
        if (!AcoesInstitucional::Inclui(
                s, {QStringLiteral("02001"), QStringLiteral("SECRETARIA MUNICIPAL DE FINANÇAS")}))
            throw Erro(QStringLiteral("classificação institucional"));
    }
    const QString programa = QStringLiteral("00120");
    if (!AcoesProgramatica::IncluiPrograma(s, {programa, QStringLiteral("GESTÃO ADMINISTRATIVA")}))
        throw Erro(QStringLiteral("programa"));
    if (AcoesProgramatica::IncluiProjeto(
            s, programa,
            {QStringLiteral("00030"), QStringLiteral("MANUTENÇÃO DA SECRETARIA"), 0}) <= 0)
        throw Erro(QStringLiteral("projeto"));
}

bool AoAlcance(int anexo)
{
    using TabelaAnexos::Menu;
    const QVector<EstadoItemMenu> estados = MenuAnexos::EstadosItens(SessaoAtual());
    bool temItem = false;
    for (const Menu menu : {Menu::Entrada, Menu::Importacao})
        for (const TabelaAnexos::Item* i : TabelaAnexos::ItensDoAnexo(anexo, menu)) {
            temItem = true;
            const QString nome = MenuAnexos::NomeItem(i->matriz, i->indice);
            const auto e =
                std::find_if(estados.cbegin(), estados.cend(),
                             [&nome](const EstadoItemMenu& x) { return x.nome == nome; });
            if (e == estados.cend() || e->habilitado) return true;
        }
    return !temItem;
}

Geracao GeraPelaJanela(const QString& destino)
{
    QDir().mkpath(destino);
    const QString arquivo =
        QDir(destino).filePath(NomeArquivoEnvio(Bimestre::DaChave(Estado().BimReferenciaAtual)));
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

const QList<int>& Ordem()
{
    static const QList<int> ordem = [] {
        QList<int> o;
        for (const auto& p : Preenchimentos())
            o << p.first;
        return o;
    }();
    return ordem;
}

void Preenche(int anexo, const QString& bim)
{
    const Sessao s = SessaoAtual();
    for (const auto& p : Preenchimentos())
        if (p.first == anexo) return p.second(s, bim);
    throw Erro(QStringLiteral("Anexo %1 sem preenchimento").arg(anexo));
}

} // namespace AnoContabil
