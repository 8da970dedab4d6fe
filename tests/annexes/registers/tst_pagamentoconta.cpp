// An Annex 14 payment picks its Annex 26 account: the account cell's button
// opens the current-account lookup, its choice goes into the payment row and is
// stored with it; a principal payment without its account is refused.
#include "annexes/annex14/CadeiaAnexo14.h"
#include "annexes/annex14/EntradaAnexo14.h"
#include "annexes/annex14/ui/ModeloEmpenhos.h"
#include "annexes/annex14/ui/frmAnexo14.h"
#include "annexes/registers/ui/RegistraJanelasRegistros.h"
#include "platform/ui/Janelas.h"
#include "shell/Estado.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QDialog>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace Anexo14;

namespace {

// Two columns of the payments grid hold the account: its id, which is what gets stored, and the
// text shown, which also carries the lookup button.
enum ColP { IdConta = 7, Conta = 8 };

// Reads the database of the body that is open at the moment of the call, so it can be used only
// after criaOrgao.
const Banco& banco()
{
    return Estado().BancoOrgao;
}

} // namespace

class TestePagamentoConta : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<MensagensGravadas> m_mensagens;
    // Kept as a copy, because init() moves its period to the third bimester of 2016 and fixes it
    // as the current session before any row is stored.
    Sessao m_sessao; // the body the program opened, on bimester 03
    qint64 m_empenho = 0;

private Q_SLOTS:
    void init()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("ORGAO"));
        m_sessao = SessaoAtual();
        m_sessao.periodo = Bimestre(2016, 3);
        FixaSessao(m_sessao);
        // The retention table may already have row 37, and OR IGNORE then leaves it as it is.
        banco().executa(QStringLiteral(
            "INSERT OR IGNORE INTO tabAnexo14_Retencoes (idRetencoes, codigo, descricao) "
            "VALUES (37, '000', 'Pagamento Principal - Não retenção')"));
        banco().executa(QStringLiteral(
            "INSERT INTO Pessoa (idPessoa, numeroDocumentoIdentificador, "
            "idTipoDocumentoIdentificador, Nome) VALUES (900, '52998224725', 0, 'MARIA')"));
        // The only account inserted, so the lookup has a single row to give. Bank 1, agency 12 and
        // number 34 become "12/34-Banco do Brasil S.A." in the cell.
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo26ContaBancaria VALUES (5, '201603', 1, '12', '34', 'MOV')"));
        m_mensagens = std::make_unique<MensagensGravadas>();
        // Commitment, liquidation and payment go in by this order, since each one needs the id
        // returned for the one before.
        Cadeia c(m_sessao, FalhaComCaixa());
        Empenho e;
        e.processoDespesa = QStringLiteral("P-1");
        e.nota = QStringLiteral("NE-1");
        e.valor = Moeda::deInteiro(1000);
        e.credor = 900;
        e.tipoEmpenho = 1;
        m_empenho = c.insere(e).id;
        Liquidacao l;
        l.idEmpenho = m_empenho;
        l.processoPagamento = QStringLiteral("PP-1");
        l.numeroDocumentoLiquidacao = QStringLiteral("DL-1");
        l.valor = Moeda::deInteiro(600);
        const qint64 liquidacao = c.insere(l).id;
        // contaBancaria is left unset: the test needs a stored principal payment, retention 37,
        // that still lacks its account.
        Pagamento p;
        p.idLiquidacao = liquidacao;
        p.valor = Moeda::deInteiro(300);
        p.retencao = 37;
        p.numeroDocumento = QStringLiteral("OB-1");
        p.tipoDocumento = QStringLiteral("1");
        p.data = QDate(2016, 5, 2);
        p.credor = 900;
        QVERIFY(c.insere(p).aceito);
        // Registers the lookup that the account button opens. It comes after the insert above
        // because a principal payment is asked for its account once that window is registered.
        RegistraJanelasRegistros();
    }
    void cleanup()
    {
        // The message recorder goes before the program, the reverse of the order in which init()
        // made them.
        m_mensagens.reset();
        m_programa.reset();
    }

    void contaEscolhidaNaConsulta()
    {
        // Stands in for the modal display: it clicks cmdOk on the dialog and returns its result,
        // so the test never waits for a user. The previous display is kept and put back after the
        // click.
        const auto anterior = Janelas::InstalaExibidorModal([](QDialog& d) {
            if (auto* ok = d.findChild<QPushButton*>(QStringLiteral("cmdOk"))) ok->click();
            return d.result();
        });
        frmAnexo14 w(SessaoAtual());
        // The row is found by the commitment's id, not by position, and made current, because the
        // two button calls below work down from the selected row.
        for (int r = 0; r < w.modeloEmpenhos()->rowCount(); ++r)
            if (w.modeloEmpenhos()->valor(r, ModeloEmpenhos::Col::Id).toLongLong() == m_empenho)
                w.listaEmpenhos()->setCurrentIndex(w.modeloEmpenhos()->index(r, 2));
        w.btnLiquidacao_Click();
        QVERIFY(w.grade(frmAnexo14::AbaLiquidacoes)->defineLinhaAtual(1));
        w.btnPagamento_Click();
        Grade* g = w.grade(frmAnexo14::AbaPagamentos);
        QCOMPARE(g->quantidadeLinhas(), 1);

        // Without its account the principal payment is not written.
        QVERIFY(g->defineLinhaAtual(1));
        // The text alone, with no id behind it, puts the row in edit without giving it an account,
        // so atualiza() must refuse it.
        QVERIFY(g->defineValor(int(ColP::Conta), QStringLiteral("x")));
        QVERIFY(!g->atualiza());
        QCOMPARE(m_mensagens->textos().value(0), MsgValoresEmBranco);
        // Discards the "x", so the lookup starts from the row as stored.
        g->cancelaEdicao();

        JanelaTeste::botao(*g, 1, int(ColP::Conta));
        Janelas::InstalaExibidorModal(anterior);
        QCOMPARE(g->valor(int(ColP::IdConta)).toLongLong(), 5);
        QCOMPARE(g->valor(int(ColP::Conta)).toString(),
                 QStringLiteral("12/34-Banco do Brasil S.A."));
        // On failure the test prints the recorded notices, which tell why the row was refused.
        QVERIFY2(g->atualiza(), qPrintable(m_mensagens->textos().join(u'|')));
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                         "SELECT Anexo26ContaBancaria_idContaBancaria FROM tabAnexo14_Pagamento"))
                     .toLongLong(),
                 5);
    }
};

VADU_TESTE_JANELAS(TestePagamentoConta)
#include "tst_pagamentoconta.moc"
