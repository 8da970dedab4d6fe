// The parent-and-children register over two free-row registers (contracts and
// their amendments, tables made here): the children follow the chosen parent by
// its key, each row typed under it is stored at once under that key, a parent
// with children is not deleted, and the walk down by pages.
#include "annexes/frames/RegistroLivre.h"
#include "annexes/frames/ui/GradeRegistro.h"
#include "annexes/frames/ui/RegistroPaiFilhos.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <memory>

using namespace JanelaTeste;

namespace {

enum { NivelContratos, NivelAditivos };
enum class ColA { Bim = 1, Seq, Valor };

GradeRegistro* grade(const Sessao& sessao, const DefinicaoRegistro& d, const char* campo,
                     TipoValor tipo, QWidget* pai)
{
    using P = GradeRegistro::Papel;
    return new GradeRegistro(
        RegistroLivre(sessao.banco, d, sessao.periodo),
        {{{.titulo = QStringLiteral("Bim."), .editavel = false}, P::Periodo},
         {{.titulo = QStringLiteral("Seq."), .tipo = TipoValor::Inteiro, .editavel = false},
          P::Numero},
         {{.titulo = QString::fromLatin1(campo), .tipo = tipo}, P::Campo}},
        {.pergunta = QStringLiteral("Confirma a Exclusão da Linha ?"),
         .titulo = QStringLiteral("Atenção"),
         .icone = Icone::Pergunta},
        pai);
}

} // namespace

class TesteRegistroPaiFilhos : public QObject, CorpoTeste
{
    Q_OBJECT

    std::unique_ptr<QTabWidget> m_abas;
    GradeRegistro* m_contratos = nullptr;
    GradeRegistro* m_aditivos = nullptr;
    std::unique_ptr<GradeRegistro> m_aditivosSemPagina; // side by side: on no page, ours
    std::unique_ptr<RegistroPaiFilhos> m_registro;

    qint64 aditivosDe(qint64 contrato)
    {
        return conta(QStringLiteral("SELECT count(*) FROM tabTesteAditivo WHERE idContrato = ?"),
                     {contrato});
    }

    // The two registers, on two pages or side by side on one.
    void monta(bool paginas)
    {
        DefinicaoRegistro c, a;
        c.tabela = QStringLiteral("tabTesteContrato");
        c.campos = {{QStringLiteral("Numero"), TipoValor::Texto}};
        a.tabela = QStringLiteral("tabTesteAditivo");
        a.campos = {{QStringLiteral("Valor"), TipoValor::Valor}};
        m_abas = std::make_unique<QTabWidget>();
        m_contratos = grade(m_sessao, c, "Número", TipoValor::Texto, nullptr);
        m_aditivos = grade(m_sessao, a, "Valor", TipoValor::Valor, nullptr);
        m_abas->addTab(m_contratos, QStringLiteral("Contratos"));
        if (paginas)
            m_abas->addTab(m_aditivos, QStringLiteral("Aditivos"));
        else
            m_aditivosSemPagina.reset(m_aditivos);
        m_registro =
            std::make_unique<RegistroPaiFilhos>(m_sessao.periodo, paginas ? m_abas.get() : nullptr);
        m_registro->adicionaRegistro(NivelContratos, -1, m_contratos);
        m_registro->adicionaRegistro(NivelAditivos, NivelContratos, m_aditivos,
                                     QStringLiteral("idContrato"),
                                     QStringLiteral("Existem aditivos referentes ao contrato."));
        if (paginas) {
            m_registro->nivel(NivelContratos).pagina = 0;
            m_registro->nivel(NivelAditivos).pagina = 1;
        } else {
            m_registro->nivel(NivelAditivos).segueOPai = true;
        }
        m_abas->show();
        m_registro->preenche(NivelContratos);
    }

private Q_SLOTS:
    void initTestCase()
    {
        criaCorpo();
        banco().executa(
            QStringLiteral("CREATE TABLE tabTesteContrato (BimReferencia TEXT, Seq INTEGER, "
                           "Numero TEXT, PRIMARY KEY (BimReferencia, Seq))"));
        banco().executa(
            QStringLiteral("CREATE TABLE tabTesteAditivo (BimReferencia TEXT, idContrato INTEGER, "
                           "Seq INTEGER, Valor INTEGER)"));
    }

    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"),
                {"tabTesteContrato", "tabTesteAditivo"});
        banco().executa(QStringLiteral("INSERT INTO tabTesteContrato VALUES ('201603', 1, 'C-1'), "
                                       "('201603', 2, 'C-2')"));
        banco().executa(
            QStringLiteral("INSERT INTO tabTesteAditivo VALUES ('201603', 1, 1, 1000000), "
                           "('201603', 1, 2, 2000000), ('201603', 2, 1, 3000000)"));
    }

    void cleanup()
    {
        m_registro.reset();
        m_aditivosSemPagina.reset();
        m_abas.reset();
    }

    // The children follow the parent's current row; a row typed under the chosen
    // parent is stored at once, under its key.
    void filhosSeguemOPaiEGravamSobSuaChave()
    {
        monta(false);
        QCOMPARE(m_contratos->quantidadeLinhas(), 2);
        QVERIFY(m_contratos->defineLinhaAtual(2));
        QCOMPARE(m_registro->escolhida(NivelContratos), 2);
        QCOMPARE(m_aditivos->quantidadeLinhas(), 1);
        QVERIFY(m_contratos->defineLinhaAtual(1));
        QCOMPARE(m_aditivos->quantidadeLinhas(), 2);
        QVERIFY(digita(*m_aditivos, Grade::LinhaNova, int(ColA::Valor), QStringLiteral("50,00")));
        QVERIFY(m_aditivos->atualiza());
        QCOMPARE(aditivosDe(1), 3);
        QCOMPARE(aditivosDe(2), 1);
        QCOMPARE(conta(QStringLiteral(
                     "SELECT Valor FROM tabTesteAditivo WHERE idContrato = 1 AND Seq = 3")),
                 Moeda::deInteiro(50).bruto());
        // The new-row line of the parent has no key: nothing hangs under it.
        QVERIFY(m_contratos->defineLinhaAtual(Grade::LinhaNova));
        QCOMPARE(m_aditivos->quantidadeLinhas(), 0);
    }

    // A child's row typed and not yet written when the parent's row moves is
    // written under the parent it was typed for; refused, the user is asked:
    // dropped, the child follows; kept, the parent row goes back to it and the
    // row stays as typed.
    void linhaPendenteDoFilhoNaoSePerde_data()
    {
        QTest::addColumn<QString>("recusa");
        QTest::addColumn<bool>("descarta");
        QTest::newRow("gravada") << QString() << false;
        QTest::newRow("recusada e mantida")
            << QStringLiteral("Informe o valor do aditivo.") << false;
        QTest::newRow("recusada e descartada")
            << QStringLiteral("Informe o valor do aditivo.") << true;
    }

    void linhaPendenteDoFilhoNaoSePerde()
    {
        QFETCH(QString, recusa);
        QFETCH(bool, descarta);
        monta(false);
        m_aditivos->critica = [recusa](const LinhaConfirmada&) { return recusa; };
        QVERIFY(m_contratos->defineLinhaAtual(1));
        QVERIFY(digita(*m_aditivos, Grade::LinhaNova, int(ColA::Valor), QStringLiteral("70,00")));
        QVERIFY(m_aditivos->emEdicao());
        m_caixas->limpa();
        // The refusal's notice, then the question.
        m_caixas->responde(Resposta::Ok);
        m_caixas->responde(descarta ? Resposta::Sim : Resposta::Nao);
        m_contratos->defineLinhaAtual(2);
        if (!recusa.isEmpty()) {
            QCOMPARE(textos().mid(0, 2), (QStringList{recusa, MsgLinhaNaoGravada}));
            QCOMPARE(aditivosDe(1), 2);
        }
        if (descarta) {
            QCOMPARE(m_registro->escolhida(NivelContratos), 2);
            QCOMPARE(m_aditivos->quantidadeLinhas(), 1);
            QVERIFY(!m_aditivos->emEdicao());
            return;
        }
        if (recusa.isEmpty()) {
            QCOMPARE(aditivosDe(1), 3);
            QCOMPARE(m_registro->escolhida(NivelContratos), 2);
            QCOMPARE(m_aditivos->quantidadeLinhas(), 1);
            QVERIFY(textos().isEmpty());
            return;
        }
        QCOMPARE(textos().size(), 2);
        QCOMPARE(m_contratos->linhaAtual(), 1);
        QCOMPARE(m_registro->escolhida(NivelContratos), 1);
        QVERIFY(m_aditivos->emEdicao());
        QCOMPARE(m_aditivos->texto(Grade::LinhaNova, int(ColA::Valor)), QStringLiteral("70,00"));
    }

    // A parent with children is not deleted, and the message says what hangs on
    // it; without children the delete goes through.
    void paiComFilhosNaoEhExcluido_data()
    {
        QTest::addColumn<bool>("comAditivos");
        QTest::newRow("com aditivos") << true;
        QTest::newRow("sem aditivos") << false;
    }

    void paiComFilhosNaoEhExcluido()
    {
        QFETCH(bool, comAditivos);
        if (!comAditivos)
            banco().executa(QStringLiteral("DELETE FROM tabTesteAditivo WHERE idContrato = 2"));
        monta(false);
        QVERIFY(m_contratos->defineLinhaAtual(2));
        m_caixas->limpa();
        m_caixas->responde(Resposta::Sim);
        QCOMPARE(m_contratos->excluiLinha(), !comAditivos);
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM tabTesteContrato WHERE Seq = 2")),
                 comAditivos ? 1 : 0);
        QStringList esperadas{QStringLiteral("Confirma a Exclusão da Linha ?")};
        if (comAditivos) esperadas << QStringLiteral("Existem aditivos referentes ao contrato.");
        QCOMPARE(textos(), esperadas);
    }

    // On pages: the walk down binds the child to the parent's current row, by
    // key; going back up empties the child; a reading in another order keeps the
    // chosen row.
    void descerPorPaginasVinculaPelaChave()
    {
        monta(true);
        QCOMPARE(m_aditivos->quantidadeLinhas(), 0);
        QVERIFY(m_contratos->defineLinhaAtual(Grade::LinhaNova));
        QVERIFY(!m_registro->desce(NivelAditivos)); // no stored row chosen: nothing changes
        QCOMPARE(m_abas->currentIndex(), 0);
        QVERIFY(m_contratos->defineLinhaAtual(2));
        QVERIFY(m_registro->desce(NivelAditivos));
        QCOMPARE(m_abas->currentIndex(), 1);
        QCOMPARE(m_aditivos->quantidadeLinhas(), 1);
        m_abas->setCurrentIndex(0);
        QCOMPARE(m_aditivos->quantidadeLinhas(), 0);
        // The first row is now another contract: the chosen one is found by its key.
        banco().executa(QStringLiteral("UPDATE tabTesteContrato SET Seq = Seq + 10"));
        banco().executa(QStringLiteral("UPDATE tabTesteAditivo SET idContrato = idContrato + 10"));
        m_registro->escolhe(NivelContratos, 12);
        m_registro->preenche(NivelContratos);
        QCOMPARE(m_registro->linhaEscolhida(NivelContratos), 2);
        m_abas->setCurrentIndex(1);
        QCOMPARE(m_aditivos->quantidadeLinhas(), 1);
        QCOMPARE(m_aditivos->valor(1, ColA::Valor).value<Moeda>(), Moeda::deInteiro(300));
    }
};

VADU_TESTE_JANELAS(TesteRegistroPaiFilhos)

#include "tst_registropaifilhos.moc"
