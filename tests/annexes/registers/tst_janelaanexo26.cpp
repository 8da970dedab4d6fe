// The Annex 26 window and the current-account lookup through their named
// controls: a bank code checked as it is typed, an account with its person
// written at once and shown again, the delete and the copy with their questions,
// and an Annex 14 payment taking the account chosen in the lookup.
#include "annexes/annex14/EntradaAnexo14.h"
#include "annexes/frames/ui/GradeRegistro.h"
#include "annexes/registers/Anexo26.h"
#include "annexes/registers/ui/RegistraJanelasRegistros.h"
#include "annexes/registers/ui/frmAnexo26.h"
#include "annexes/registers/ui/frmLocalizaContaCorrente.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QLineEdit>
#include <QTest>

using namespace JanelaTeste;
using namespace Anexo14;

namespace {

enum Col {
    IdConta = 1,
    Bim,
    CBanco,
    Agencia,
    Conta,
    Descricao,
    Responsavel,
    IdResponsavel,
    IdPessoa
};

} // namespace

class TesteJanelaAnexo26 : public QObject, CorpoTeste
{
    Q_OBJECT

    qint64 m_ana = 0;

    static qint64 contas()
    {
        return conta(QStringLiteral(
            "SELECT COUNT(*) FROM tabAnexo26ContaBancaria WHERE bimestre_referencia = '201603'"));
    }
    void conta(Grade& g, const char* codigo, const char* agencia, const char* numero)
    {
        QVERIFY(digita(g, Grade::LinhaNova, CBanco, QString::fromLatin1(codigo)));
        QVERIFY(digita(g, Grade::LinhaNova, Agencia, QString::fromLatin1(agencia)));
        QVERIFY(digita(g, Grade::LinhaNova, Conta, QString::fromLatin1(numero)));
        QVERIFY(digita(g, Grade::LinhaNova, Descricao, QStringLiteral("MOVIMENTO")));
        // The person's cell is filled by the person lookup.
        QVERIFY(g.defineValor(IdPessoa, m_ana));
        QVERIFY(g.defineValor(Responsavel, QStringLiteral("ANA (11111111111)")));
    }
    using CorpoTeste::conta;

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"),
                {"tabAnexo26ContaBancaria", "tabAnexo26ContaResponsavel", "Pessoa"});
        banco().executa(
            QStringLiteral("INSERT INTO Pessoa (numeroDocumentoIdentificador, "
                           "idTipoDocumentoIdentificador, Nome) VALUES ('11111111111', 1, 'ANA')"));
        m_ana = banco().ultimoId();
    }

    void registradas()
    {
        RegistraJanelasRegistros();
        QVERIFY(JanelaRegistrada(QStringLiteral("frmAnexo26")));
        QVERIFY(JanelaRegistrada(QStringLiteral("frmLocalizaContaCorrente")));
    }

    // With the lookup in the program, a principal payment is refused without its
    // account and accepted with it; a retention needs none.
    void pagamentoPrincipalExigeConta_data()
    {
        QTest::addColumn<qint64>("retencao");
        QTest::addColumn<qint64>("conta");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("principal sem conta") << qint64(37) << qint64(0) << MsgValoresEmBranco;
        QTest::newRow("principal com conta") << qint64(37) << qint64(5) << QString();
        QTest::newRow("retenção sem conta") << qint64(12) << qint64(0) << QString();
    }
    void pagamentoPrincipalExigeConta()
    {
        RegistraJanelasRegistros();
        QFETCH(qint64, retencao);
        QFETCH(qint64, conta);
        Pagamento p;
        p.retencao = retencao;
        p.contaBancaria = conta;
        p.numeroDocumento = QStringLiteral("OB-1");
        p.data = QDate(2016, 5, 2);
        p.credor = 1;
        p.valor = Moeda::deInteiro(10);
        const Recusa r = CriticaPagamento(
            p, {true, true, JanelaRegistrada(QStringLiteral("frmLocalizaContaCorrente"))});
        QTEST(r.texto, "recusa");
    }

    void digitaGravaExclui()
    {
        auto j = std::make_unique<frmAnexo26>(SessaoAtual());
        j->show();
        auto* g = j->findChild<Grade*>(QStringLiteral("GridAnexo"));
        QVERIFY(digita(*g, Grade::LinhaNova, CBanco, QStringLiteral("XYZ")));
        QCOMPARE(textos(), QStringList{QStringLiteral("Código do banco Inválido.")});
        QVERIFY(g->valor(CBanco).isNull());

        conta(*g, "001", "1234", "5678-9");
        QCOMPARE(g->valor(CBanco).toString(), QStringLiteral("001-Banco do Brasil S.A."));
        clica(*j, "cmdGravar");
        QCOMPARE(contas(), 1);
        QCOMPARE(g->quantidadeLinhas(), 1);

        // The same account and person again is refused, and nothing is written.
        m_caixas->limpa();
        conta(*g, "001", "1234", "5678-9");
        clica(*j, "cmdGravar");
        QCOMPARE(textos(),
                 QStringList{QStringLiteral("Conta Corrente, Agência, Banco e Responsável já "
                                            "cadastrados no bimestre corrente.")});
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo26ContaResponsavel")), 1);
        g->cancelaEdicao();
        captura(*j, QStringLiteral("frmAnexo26"));
        QVERIFY(j->close());

        auto k = std::make_unique<frmAnexo26>(SessaoAtual());
        auto* h = k->findChild<Grade*>(QStringLiteral("GridAnexo"));
        QCOMPARE(h->quantidadeLinhas(), 1);
        QCOMPARE(h->texto(1, Responsavel), QStringLiteral("ANA (11111111111)"));
        // Bank, agency and number of a stored row are not typed again.
        QVERIFY(!digita(*h, 1, Agencia, QStringLiteral("9")) || h->texto(1, Agencia) == u"1234");
        h->cancelaEdicao();
        m_caixas->limpa();
        m_caixas->responde(Resposta::Nao);
        QVERIFY(h->defineLinhaAtual(1));
        clica(*k, "cmdExcluir");
        QCOMPARE(contas(), 1);
        QCOMPARE(m_caixas->ultima().texto, QStringLiteral("Confirma a Exclusão da Linha ?"));
        m_caixas->responde(Resposta::Sim);
        clica(*k, "cmdExcluir");
        QCOMPARE(contas(), 0);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo26ContaResponsavel")), 0);
    }

    // A second person of an account already stored joins that account, whose
    // description stays: the new row shows the description stored, not the one typed.
    void segundoResponsavelMostraADescricaoDaConta()
    {
        banco().executa(QStringLiteral("INSERT INTO Pessoa (numeroDocumentoIdentificador, "
                                       "idTipoDocumentoIdentificador, Nome) "
                                       "VALUES ('22', 1, 'BETO')"));
        const qint64 beto = banco().ultimoId();
        frmAnexo26 j(SessaoAtual());
        j.show();
        auto* g = j.findChild<Grade*>(QStringLiteral("GridAnexo"));
        conta(*g, "001", "1234", "5678-9");
        QVERIFY(j.Gravar());
        conta(*g, "001", "1234", "5678-9");
        QVERIFY(digita(*g, Grade::LinhaNova, Descricao, QStringLiteral("OUTRA")));
        QVERIFY(g->defineValor(IdPessoa, beto));
        QVERIFY(g->defineValor(Responsavel, QStringLiteral("BETO (22)")));
        QVERIFY(j.Gravar());
        QVERIFY(textos().isEmpty());
        QCOMPARE(contas(), 1);
        QCOMPARE(g->quantidadeLinhas(), 2);
        QCOMPARE(g->texto(2, Descricao), QStringLiteral("MOVIMENTO"));
        QCOMPARE(g->texto(2, Responsavel), QStringLiteral("BETO (22)"));
    }

    // Accounts an import stored while the window was open are read, not written
    // over; the window's own rows are its own and ask nothing.
    void importacaoComJanelaAberta()
    {
        frmAnexo26 j(SessaoAtual());
        j.show();
        auto* g = j.findChild<Grade*>(QStringLiteral("GridAnexo"));
        conta(*g, "001", "1234", "5678-9");
        QVERIFY(j.Gravar());
        QVERIFY(textos().isEmpty());
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo26ContaBancaria VALUES (50, '201603', 1, '7', '8', 'IMP')"));
        QVERIFY(!j.Gravar());
        QVERIFY(textos().last().contains(QStringLiteral("alterados fora desta janela")));
        QCOMPARE(g->quantidadeLinhas(), 2);
    }

    // Closing with a row typed and not written asks; Não drops the row, Sim writes
    // it, and a refused row keeps the window open with its notice.
    void fecharComLinhaDigitada_data()
    {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("completa");
        QTest::addColumn<bool>("fecha");
        QTest::addColumn<qint64>("gravadas");
        QTest::newRow("não") << int(Resposta::Nao) << true << true << qint64(0);
        QTest::newRow("sim") << int(Resposta::Sim) << true << true << qint64(1);
        QTest::newRow("sim, recusada") << int(Resposta::Sim) << false << false << qint64(0);
        QTest::newRow("cancelar") << int(Resposta::Cancelar) << true << false << qint64(0);
    }
    void fecharComLinhaDigitada()
    {
        QFETCH(int, resposta);
        QFETCH(bool, completa);
        frmAnexo26 j(SessaoAtual());
        j.show();
        auto* g = j.findChild<Grade*>(QStringLiteral("GridAnexo"));
        if (completa)
            conta(*g, "001", "1234", "5678-9");
        else
            QVERIFY(digita(*g, Grade::LinhaNova, Agencia, QStringLiteral("1234")));
        m_caixas->responde(Resposta(resposta));
        QTEST(j.close(), "fecha");
        QVERIFY(textos().value(0).contains(
            QStringLiteral("Deseja gravar as alterações antes de fechar?")));
        if (!completa) QCOMPARE(textos().value(1), Anexo26::MsgPreencha);
        QTEST(contas(), "gravadas");
    }

    void copiaDoBimestreAnterior()
    {
        auto j = std::make_unique<frmAnexo26>(SessaoAtual());
        // A row in edit that cannot be written stops the copy, and stays as typed.
        auto* g0 = j->findChild<Grade*>(QStringLiteral("GridAnexo"));
        QVERIFY(digita(*g0, Grade::LinhaNova, Agencia, QStringLiteral("77")));
        clica(*j, "cmdImportar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Preencha Todos os Campos.")});
        QCOMPARE(g0->texto(Grade::LinhaNova, Agencia), QStringLiteral("77"));
        g0->cancelaEdicao();
        m_caixas->limpa();
        clica(*j, "cmdImportar");
        QCOMPARE(textos(), QStringList{QStringLiteral(
                               "Não há Registro de Conta Corrente no Bimestre Anterior.")});

        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo26ContaBancaria VALUES (5, '201602', 1, '1', '2', 'D')"));
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo26ContaResponsavel (idAnexo26ContaBancaria, "
                           "Pessoa_idPessoa, bimestre_referencia) VALUES (5, ?, '201602')"),
            {m_ana});
        m_caixas->limpa();
        clica(*j, "cmdImportar"); // an empty grid: nothing asked
        QCOMPARE(textos(), QStringList{QStringLiteral("Importação realizada com Sucesso.")});
        auto* g = j->findChild<Grade*>(QStringLiteral("GridAnexo"));
        QCOMPARE(g->quantidadeLinhas(), 1);

        m_caixas->limpa();
        m_caixas->responde(Resposta::Nao);
        clica(*j, "cmdImportar");
        QCOMPARE(m_caixas->caixas.size(), 1);
        QVERIFY(m_caixas->ultima().texto.endsWith(QStringLiteral("\nDeseja Continuar ?")));
        QCOMPARE(contas(), 1);
    }

    // The lookup offers the accounts and gives the chosen one to an opener that
    // says it is Annex 14; "&Fechar" gives nothing.
    void consultaEntregaAoAnexo14()
    {
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo26ContaBancaria VALUES (5, '201602', 1, '12', '34', 'FOLHA')"));
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo26ContaBancaria VALUES (6, '201603', 1, '12', '56', 'OUTRA')"));
        QStringList recebidos;
        {
            frmLocalizaContaCorrente l;
            l.setProperty("anexo", 14);
            connect(&l, &JanelaConsulta::escolha, this,
                    [&](const QString& id, const QString& texto) { recebidos << id << texto; });
            auto* grid = l.findChild<Grade*>(QStringLiteral("Grid"));
            QCOMPARE(grid->quantidadeLinhas(), 2);
            l.findChild<QLineEdit*>(QStringLiteral("txtDescricao"))->setText(QStringLiteral("OUT"));
            clica(l, "cmdConsultar");
            QCOMPARE(grid->quantidadeLinhas(), 1);
            clica(l, "cmdOk");
        }
        QCOMPARE(recebidos,
                 (QStringList{QStringLiteral("6"), QStringLiteral("12/56-Banco do Brasil S.A.")}));
        recebidos.clear();
        {
            frmLocalizaContaCorrente l; // opened by another annex: closes, gives nothing
            clica(l, "cmdOk");
            frmLocalizaContaCorrente m;
            m.anexo = 14;
            clica(m, "cmdFechar");
        }
        QVERIFY(recebidos.isEmpty());
    }
};

VADU_TESTE_JANELAS(TesteJanelaAnexo26)
#include "tst_janelaanexo26.moc"
