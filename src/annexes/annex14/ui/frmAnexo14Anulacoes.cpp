// The three annulment tabs of the Annex 14 window (of a commitment, of a
// liquidation, of a payment): one grid of the same columns each, a strip naming
// the whole row annulled, and the note and amount checked as they are typed.
#include "frmAnexo14.h"

#include "TelaAnexo14.h"
#include "annexes/annex14/ListaAnexo14.h"
#include "annexes/frames/ui/RegistroPaiFilhos.h"
#include "platform/Mensagens.h"
#include "platform/Valores.h"
#include "platform/ui/Grade.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>

using namespace Anexo14;
using namespace TelaAnexo14;

// Adds the three annulment tabs in the order of the Aba enum, because code elsewhere takes a tab's
// index for its level. The captions of each tab stand in the same order as the values mostraPai
// gathers for it, since label i receives value i: 6 for a commitment, 7 for a liquidation, 10 for
// a payment. A field added or moved here has to be added or moved there too.
void frmAnexo14::montaAbasAnulacao()
{
    const QStringList classificacoes = {
        QStringLiteral("Classificação Institucional:"), QStringLiteral("Classificação Funcional:"),
        QStringLiteral("Classificação Programática:"), QStringLiteral("Natureza da Despesa:")};
    const QStringList processos = {QStringLiteral("Número do Proc. de Despesa:"),
                                   QStringLiteral("Número do Proc. de Pagamento:"),
                                   QStringLiteral("Núm. da Nota de Empenho:")};
    m_abas->addTab(montaAbaAnulacao(AbaAnulacoesEmpenho, QStringLiteral("GridAnulacoesEmpenho"),
                                    QStringList{QStringLiteral("Número do Empenho:"),
                                                QStringLiteral("Número do Processo:")} +
                                        classificacoes),
                   QStringLiteral("Anulações do empenho"));
    m_abas->addTab(montaAbaAnulacao(AbaAnulacoesLiquidacao,
                                    QStringLiteral("GridAnulacoesLiquidacao"),
                                    processos + classificacoes),
                   QStringLiteral("Anulação de liquidação"));
    m_abas->addTab(montaAbaAnulacao(AbaAnulacoesPagamento, QStringLiteral("GridAnulacoesPagamento"),
                                    processos +
                                        QStringList{QStringLiteral("Tipo Documento:"),
                                                    QStringLiteral("Número Documento:"),
                                                    QStringLiteral("Data Documento:")} +
                                        classificacoes),
                   QStringLiteral("Anulação de Pagamento"));
}

// An annulment tab: its grid and a strip of caption and value labels, two
// fields a line so that long numbers still read whole in a narrow window, the
// count and total on the last line. The value of field i (from 0, in the order
// given) is "Anul<tab>_<i>" and its caption "RotAnul<tab>_<i>".
QWidget* frmAnexo14::montaAbaAnulacao(int aba, const QString& nomeGrade, const QStringList& campos)
{
    QWidget* pagina = montaAba(aba, nomeGrade, {});
    auto* tira = pagina->findChild<QGroupBox*>(QStringLiteral("Frame5_%1").arg(aba));
    // A widget holds one layout at a time, so the one montaAba gave the strip has to go before the
    // grid layout can be set.
    delete tira->layout();
    auto* g = new QGridLayout(tira);
    g->setVerticalSpacing(2);
    for (int i = 0; i < int(campos.size()); ++i) {
        const int linha = i / 2, coluna = (i % 2) * 2;
        g->addWidget(rotulo(tira, QStringLiteral("RotAnul%1_%2").arg(aba).arg(i), campos.at(i)),
                     linha, coluna);
        g->addWidget(rotulo(tira, QStringLiteral("Anul%1_%2").arg(aba).arg(i), QStringLiteral("-")),
                     linha, coluna + 1);
    }
    // Only the value columns stretch, so a wider window gives its room to the numbers and not to
    // the captions.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    const int ultima = int(campos.size() + 1) / 2;
    Nivel& n = m_niveis[aba];
    auto* contagem = new QHBoxLayout;
    contagem->setSpacing(6);
    contagem->addStretch();
    contagem->addWidget(new QLabel(QStringLiteral("Numero de Anulações:"), tira));
    // The level keeps the pointers to the count and total labels of this strip, so whoever writes
    // the figures reaches them through m_niveis.
    n.quantidade = rotulo(tira, QStringLiteral("Qtd_%1").arg(aba), QStringLiteral("0"));
    contagem->addWidget(n.quantidade);
    contagem->addSpacing(16);
    contagem->addWidget(new QLabel(QStringLiteral("Valor Anulado:"), tira));
    n.total = rotulo(tira, QStringLiteral("Total_%1").arg(aba), QStringLiteral("0,00"));
    contagem->addWidget(n.total);
    g->addLayout(contagem, ultima, 0, 1, 4);
    return pagina;
}

// Gives the three levels the same columns and callbacks, then each its own query. The column order
// has to agree with ColA, through which anulacaoDe and the checks address the cells. The callbacks
// capture the tab number by value, because they run long after the loop variable is gone.
void frmAnexo14::formataAnulacoes()
{
    for (int a :
         {int(AbaAnulacoesEmpenho), int(AbaAnulacoesLiquidacao), int(AbaAnulacoesPagamento)}) {
        Nivel& n = m_niveis[a];
        n.grade->removeColunas();
        for (const ColunaGrade& c : {oculta("Bim.", TipoValor::Texto), oculta("idAnulacao"),
                                     coluna("Número Nota Anulação", 2000, 12),
                                     coluna("Valor Anulado", 2000, 14, TipoValor::Valor),
                                     coluna("Motivo da Anulação", 3000, 50),
                                     coluna("Data Anulação", 2000, 10, TipoValor::Data)})
            n.grade->adicionaColuna(c);
        n.colunaValor = int(ColA::Valor);
        // The strip names what the annulments annul, before they are read.
        n.antesDeLer = [this, a] { mostraPai(a); };
        // Whether the amount and the date are filled goes beside the record, so that an empty
        // amount can be told from a typed zero.
        n.critica = [this, a](const BufferLinha& v, bool nova) {
            return CriticaAnulacao(
                nivelDaAba(a), anulacaoDe(a, v, nova),
                {!v.valor(ColA::Valor).isNull(), !v.valor(ColA::Data).isNull(), empresa()});
        };
        // The flag for a new row picks insert or update; the id that anulacaoDe puts in the
        // record, 0 for a new row, follows the same flag.
        n.grava = [this, a](const BufferLinha& v, bool nova) {
            const Anulacao x = anulacaoDe(a, v, nova);
            return nova ? CadeiaDe(sessao()).insere(nivelDaAba(a), x)
                        : CadeiaDe(sessao()).atualiza(nivelDaAba(a), x);
        };
    }
    // Each query asks for the selected id when it runs, not when it is set up, so a later reading
    // follows the row then chosen in the level above.
    m_niveis[AbaAnulacoesEmpenho].consulta = [this] {
        return AnulacoesEmpenho(sessao().banco, IdEmpenhoSelecionado());
    };
    m_niveis[AbaAnulacoesLiquidacao].consulta = [this] {
        return AnulacoesLiquidacao(sessao().banco, IdLiquidacaoSelecionada());
    };
    m_niveis[AbaAnulacoesPagamento].consulta = [this] {
        return AnulacoesPagamento(sessao().banco, IdPagamentoSelecionado());
    };
}

// Turns a grid row into the record that both the check and the writer take. The grid has no column
// for the parent, so its id comes from the registry's key for the tab; a new row gets id 0 because
// it has none yet.
Anulacao frmAnexo14::anulacaoDe(int aba, const BufferLinha& v, bool nova) const
{
    Anulacao a;
    a.id = nova ? 0 : v.inteiro(ColA::Id);
    a.bimestre = v.texto(ColA::Bim);
    a.idPai = m_registro->chavePai(aba);
    a.nota = v.texto(ColA::Nota);
    a.valor = v.moeda(ColA::Valor);
    a.motivo = v.texto(ColA::Motivo);
    a.data = v.data(ColA::Data);
    return a;
}

// A new annulment's note and amount are checked as they are typed, against the
// row annulled and what the tab has annulled of it.
void frmAnexo14::ligaAnulacoes(int aba)
{
    // The connections shared by the lower tabs come first; what follows adds only what annulments
    // need.
    ligaNivel(aba);
    Grade* g = m_niveis[aba].grade;
    // A stored annulment keeps its note.
    connect(g, &Grade::formatoLinha, this, [](int linha, FormatoLinha& f) {
        // Stored rows count from 1, so a lower row number is left as it is; of a stored row only
        // the note cell is greyed.
        if (linha >= 1) f.celulas.insert(int(ColA::Nota), EstiloCinza);
    });
    connect(g, &Grade::aposEdicao, this, [this, aba, g](int coluna) {
        // Only a filled cell of the new row is looked at; a change to a stored annulment brings no
        // notice at this point.
        if (!g->naLinhaNova() || g->valor(coluna).isNull()) return;
        try {
            const qint64 pai = m_registro->chavePai(aba);
            if (ColA(coluna) == ColA::Nota)
                mostraAviso(*g, coluna,
                            CriticaNotaAnulacao(sessao().banco, nivelDaAba(aba), pai,
                                                g->texto(coluna).trimmed()));
            // The total shown in the strip goes in apart from the typed amount, which is not part
            // of it while the row is unsaved.
            if (ColA(coluna) == ColA::Valor)
                mostraAviso(*g, coluna,
                            CriticaValorAnulacao(sessao().banco, nivelDaAba(aba), pai,
                                                 g->valor(coluna).value<Moeda>(),
                                                 m_niveis[aba].somaMostrada));
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro Localizando Nota"), e);
        }
    });
}

// Fills the strip through the level's antesDeLer. A failure is reported and ends here, so the
// caller carries on.
void frmAnexo14::mostraPai(int aba)
{
    // The strip names what the annulments annul.
    try {
        QStringList valores;
        if (aba == AbaAnulacoesEmpenho) {
            const CabecalhoEmpenho c = CabecalhoDoEmpenho(sessao(), IdEmpenhoSelecionado());
            valores = {c.nota,      c.processo,     c.institucional,
                       c.funcional, c.programatica, c.natureza};
        } else {
            // Company mode keeps only the count and the total.
            if (empresa()) return;
            // The liquidation's header is wrapped in a payment header with empty document fields,
            // so both tabs share the code below.
            const CabecalhoPagamento p =
                aba == AbaAnulacoesPagamento
                    ? CabecalhoDoPagamento(sessao(), IdPagamentoSelecionado())
                    : CabecalhoPagamento{
                          CabecalhoDaLiquidacao(sessao(), IdLiquidacaoSelecionada()), {}, {}, {}};
            const CabecalhoLiquidacao& l = p.liquidacao;
            const CabecalhoEmpenho& c = l.empenho;
            // The order is that of the captions in montaAbasAnulacao: three numbers, the
            // document's three fields for a payment only, then the four classifications.
            valores = {c.processo, l.processoPagamento, c.nota};
            if (aba == AbaAnulacoesPagamento)
                valores << p.tipoDocumento << p.numeroDocumento << FormataDataTela(p.dataDocumento);
            valores << c.institucional << c.funcional << c.programatica << c.natureza;
        }
        // Labels are found by the names montaAbaAnulacao gave them. An empty value is shown as a
        // dash, so nothing of the parent shown before stays behind.
        for (int i = 0; i < int(valores.size()); ++i)
            if (auto* l = findChild<QLabel*>(QStringLiteral("Anul%1_%2").arg(aba).arg(i)))
                l->setText(valores.at(i).isEmpty() ? QStringLiteral("-") : valores.at(i));
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro na Exibição dos Dados"), e);
    }
}
