// The payments tab of the Annex 14 window: the payments of the chosen liquidation
// (in company mode, every payment of the period), their strip and balance, the
// date and amount checked as they are typed, and the account and creditor lookups.
#include "frmAnexo14.h"

#include "TelaAnexo14.h"
#include "annexes/annex14/ListaAnexo14.h"
#include "annexes/annex14/ModoEmpresa.h"
#include "annexes/annex14/SaldosAnexo14.h"
#include "annexes/frames/ui/RegistroPaiFilhos.h"
#include "platform/Mensagens.h"
#include "platform/Valores.h"
#include "platform/ui/Grade.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"
#include "shell/ui/RegistroJanelas.h"

#include <QLabel>

using namespace Anexo14;
using namespace TelaAnexo14;

QWidget* frmAnexo14::montaAbaPagamentos()
{
    // The 4 shifts the numbers in the label names: aoVincular looks for Label19_5 and Label19_6
    // here, where the liquidations tab, built with 0, looks for Label19_1 and Label19_2. Names
    // must differ between tabs because findChild searches the whole window.
    QList<QWidget*> faixa = faixaEmpenho(this, AbaPagamentos, 4);
    // Positions 6 and 7 count from the list faixaEmpenho returns, so a change in its widgets moves
    // this pair. montaAba goes to the strip's second line at the Qtd_ widget; what stands before
    // it stays on the first.
    faixa.insert(6, rotulo(this, QStringLiteral("Label18_2"),
                           QStringLiteral("Num. Processo de Pagamento:")));
    faixa.insert(7, rotulo(this, QStringLiteral("Label18_3"), QStringLiteral("-")));
    m_saldo = rotulo(this, QStringLiteral("lbSaldoP"), QStringLiteral("0,00"));
    // Appended last, so that the balance follows the count and the total on the second line.
    faixa << rotulo(this, QStringLiteral("LabelSaldo"), QStringLiteral("Saldo:")) << m_saldo;
    return montaAba(AbaPagamentos, QStringLiteral("GridPagamentos"), faixa);
}

// The same grid serves both modes. Each hook that differs asks empresa() when it runs, not when it
// is set here, so the columns stay the same and only the reading, the checks and the writing
// change.
void frmAnexo14::formataPagamentos()
{
    Nivel& n = m_niveis[AbaPagamentos];
    Grade* g = n.grade;
    g->removeColunas();
    // As in the other tabs, position ties these columns to ColP and to the fields of the query;
    // both the payments of a liquidation and those of the company must therefore return them in
    // this order.
    for (const ColunaGrade& c :
         {oculta("ID"), oculta("Bim.", TipoValor::Texto), oculta("IDLiquidacao"),
          coluna("Processo de despesa", 2000, 20), coluna("Nota de empenho", 2000, 15),
          coluna("Processo de pagamento", 2000, 20), oculta("Domicílo Bancário Contratante (id)"),
          coluna("Domicílo Bancário Contratante ", 2700, 50),
          coluna("Documento Pagamento Número", 2000, 10),
          coluna("Documento Pagamento (Tipo)", 1900),
          coluna("Data Pagamento/Retenção", 1500, 10, TipoValor::Data), coluna("Credor", 5000),
          coluna("Valor Pago/Retido", 1500, 14, TipoValor::Valor),
          coluna("Retenções", 4000, 0, TipoValor::Inteiro), oculta("idCredor")})
        g->adicionaColuna(c);
    // These repeat the liquidation's data and pagamentoDe leaves them out; only the insert in
    // company mode passes Processo on.
    for (ColP c : {ColP::Processo, ColP::Nota, ColP::ProcessoPagamento}) {
        g->defineEditavel(c, false);
        g->defineEstiloColuna(int(c), EstiloCinza);
    }
    for (ColP c : {ColP::Conta, ColP::Credor}) {
        g->defineEditavel(c, false);
        g->defineBotao(c, true);
    }
    // The document type is read back as text and the retention as a number, which is why only the
    // retention column is declared Inteiro.
    ColunaGrade tipo = g->coluna(ColP::TipoDocumento);
    tipo.lista = itens(TiposDocumentoPagamento(), {});
    g->defineColuna(ColP::TipoDocumento, tipo);
    ColunaGrade ret = g->coluna(ColP::Retencao);
    ret.lista = itens(Retencoes(sessao().banco), {});
    g->defineColuna(ColP::Retencao, ret);

    n.colunaValor = int(ColP::Valor);
    n.consulta = [this] {
        return empresa() ? PagamentosEmpresa(sessao().banco, sessao().periodo)
                         : Pagamentos(sessao().banco, IdLiquidacaoSelecionada());
    };
    // Only a notice: the rows are read all the same. It can appear again after each save or
    // delete, since those read the tab anew.
    n.antesDeLer = [this] {
        if (!empresa() && PagamentosExcedemLiquidado(sessao().banco, IdLiquidacaoSelecionada()))
            MostraMensagem(MsgPagamentosExcedem);
    };
    // What the liquidation has paid: principal and retentions less deductions,
    // each net of its annulments; and what is left to pay of the commitment.
    n.aposLer = [this] {
        // In company mode the total stays the sum of the rows that preencheNivel has just written,
        // and the balance label is not touched.
        if (empresa()) return;
        m_niveis[AbaPagamentos].total->setText(FormataValor(
            LeValor(SomaPagamentosLiquidacao(sessao().banco,
                                             QString::number(IdLiquidacaoSelecionada()),
                                             ParcelaPagamento::Liquido))
                .value_or(Moeda())));
        // The balance is asked for the commitment, not the liquidation: two liquidations of one
        // commitment show the same figure here, while the total beside it differs with each.
        m_saldo->setText(
            QStringLiteral("R$ ") +
            FormataValor(SaldoAPagar(sessao().banco, QString::number(IdEmpenhoSelecionado()))));
    };
    // Zero means no liquidation is selected, and a new payment would then be saved with parent 0.
    // Changed rows skip this test because they carry their own liquidation id.
    n.critica = [this](const BufferLinha& v, bool nova) -> Recusa {
        if (nova && !empresa() && IdLiquidacaoSelecionada() == 0)
            return {QStringLiteral("Selecione um Empenho ou Salve os dados do Empenho que estava "
                                   "sendo digitado."),
                    false};
        return CriticaPagamento(pagamentoDe(v, nova),
                                {!v.valor(ColP::TipoDocumento).isNull(),
                                 !v.valor(ColP::Valor).isNull(),
                                 JanelaRegistrada(QStringLiteral("frmLocalizaContaCorrente"))});
    };
    n.grava = [this](const BufferLinha& v, bool nova) {
        const Pagamento p = pagamentoDe(v, nova);
        // Pagamento has no expense process filled by pagamentoDe, so the company insert receives
        // it apart, straight from the row; the update does not pass it.
        if (empresa())
            return nova ? InserePagamentoEmpresa(sessao(), p, v.texto(ColP::Processo),
                                                 FalhaComCaixa())
                        : AtualizaPagamentoEmpresa(sessao(), p, FalhaComCaixa());
        return nova ? CadeiaDe(sessao()).insere(p) : CadeiaDe(sessao()).atualiza(p);
    };
    // Without this hook ligaNivel would delete through CadeiaDe in both modes; it is set for the
    // company's own delete. Nivel is qualified because the plain name means the window's tab
    // record here.
    n.exclui = [this](qint64 id) {
        return empresa() ? ExcluiPagamentoEmpresa(sessao(), id, FalhaComCaixa())
                         : CadeiaDe(sessao()).exclui(Anexo14::Nivel::Pagamento, id);
    };
    n.aoVincular = [this](qint64 idLiquidacao) {
        const CabecalhoLiquidacao c = CabecalhoDaLiquidacao(sessao(), idLiquidacao);
        findChild<QLabel*>(QStringLiteral("Label19_5"))->setText(c.empenho.processo);
        findChild<QLabel*>(QStringLiteral("Label18_5"))->setText(c.empenho.nota);
        findChild<QLabel*>(QStringLiteral("Label19_6"))->setText(c.empenho.institucional);
        findChild<QLabel*>(QStringLiteral("Label18_3"))->setText(c.processoPagamento);
        // New rows start with these values, so they must be set again whenever another liquidation
        // is chosen.
        defineValoresPadrao(AbaPagamentos, {{int(ColP::Processo), c.empenho.processo},
                                            {int(ColP::Nota), c.empenho.nota},
                                            {int(ColP::ProcessoPagamento), c.processoPagamento}});
    };
}

Pagamento frmAnexo14::pagamentoDe(const BufferLinha& v, bool nova) const
{
    Pagamento p;
    p.id = nova ? 0 : v.inteiro(ColP::Id);
    p.bimestre = v.texto(ColP::Bim);
    // A changed row keeps the liquidation it was read with. In company mode the list covers the
    // whole period, so the selected liquidation need not be that of the row being changed.
    p.idLiquidacao = nova ? IdLiquidacaoSelecionada() : v.inteiro(ColP::IdLiquidacao);
    p.contaBancaria = v.inteiro(ColP::IdConta);
    p.numeroDocumento = v.texto(ColP::Documento);
    p.tipoDocumento = v.texto(ColP::TipoDocumento);
    p.data = v.data(ColP::Data);
    p.credor = v.inteiro(ColP::IdCredor);
    p.valor = v.moeda(ColP::Valor);
    p.retencao = v.inteiro(ColP::Retencao);
    return p;
}

void frmAnexo14::ligaPagamentos()
{
    ligaNivel(AbaPagamentos);
    Grade* g = m_niveis[AbaPagamentos].grade;
    connect(g, &Grade::botaoCelula, this, &frmAnexo14::botaoPagamento);
    connect(g, &Grade::cliqueDuplo, this, [this] { btnAnulacaoPagamento_Click(); });
    // A new payment's date and amount are checked at once, with their notice.
    connect(g, &Grade::antesAtualizarCelula, this,
            [this, g](int coluna, const QVariant&, bool& cancelar) {
                // Existing rows and emptied cells pass here; critica, run by ligaNivel when the
                // row is confirmed, is the check that covers them.
                if (!g->naLinhaNova() || g->valor(coluna).isNull()) return;
                try {
                    if (ColP(coluna) == ColP::Data)
                        mostraAviso(*g, coluna, CriticaDataPagamento(g->valor(coluna).toDate()),
                                    &cancelar);
                    // The retention is taken as it stands when the amount is entered, and counts
                    // as 0 while its cell is empty.
                    if (ColP(coluna) == ColP::Valor)
                        mostraAviso(
                            *g, coluna,
                            CriticaValorPagamento(sessao().banco, g->valor(coluna).value<Moeda>(),
                                                  IdLiquidacaoSelecionada(),
                                                  g->valor(ColP::Retencao).toLongLong(), empresa()),
                            &cancelar);
                } catch (const std::exception& e) {
                    // A failed check does not itself cancel the cell, unlike the row check in
                    // ligaNivel, which refuses the row when it throws.
                    MostraErro(QStringLiteral("Erro a Verificar Dados. "), e);
                }
            });
}

void frmAnexo14::botaoPagamento(int coluna)
{
    Grade* g = m_niveis[AbaPagamentos].grade;
    try {
        if (ColP(coluna) == ColP::Conta) {
            // The Annex 26 account lookup hands back the account chosen for this row.
            AbreJanela(QStringLiteral("frmLocalizaContaCorrente"), ModoJanela::Modal,
                       [g](QWidget& w) {
                           w.setProperty("anexo", 14);
                           // A window of another class gives null here and opens unconnected,
                           // leaving the row unchanged. With the grid as context, the connection
                           // ends if either the grid or the window is destroyed.
                           if (auto* j = qobject_cast<JanelaConsulta*>(&w))
                               QObject::connect(j, &JanelaConsulta::escolha, g,
                                                [g](const QString& id, const QString& texto) {
                                                    g->defineValor(ColP::Conta, texto);
                                                    // pagamentoDe reads this id and not the text, so
                                                    // both cells must be set together.
                                                    g->defineValor(ColP::IdConta, id.toLongLong());
                                                });
                       });
            // The account arrives through the signal above, so the person lookup below must not
            // follow.
            return;
        }
        // Any kind of person may be the creditor, so there is no test as for a liquidation's
        // responsible. Closing the lookup without a choice leaves both cells alone.
        const auto p = LocalizaPessoa(this);
        if (!p) return;
        g->defineValor(ColP::Credor, pessoaTexto(*p));
        g->defineValor(ColP::IdCredor, p->idPessoa.toLongLong());
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao clicar no botão."), e);
    }
}
