// The life cycle every annex window shares, driven through the real windows:
// typed values are never dropped without the question (Sim stores, Não drops,
// Cancelar keeps the window and the typing), a window with nothing typed closes
// without one, and its buttons are the same everywhere.
#include "Anexo14Teste.h"
#include "annexes/annex11/ui/frmAnexo11_mun.h"
#include "annexes/annex12/ui/frmAnexo12.h"
#include "annexes/annex14/CadeiaAnexo14.h"
#include "annexes/annex14/ui/ModeloEmpenhos.h"
#include "annexes/annex14/ui/frmAnexo14.h"
#include "annexes/annexes20and22/ui/frmAnexo22a.h"
#include "annexes/annexes20and22/ui/frmAnexo22b.h"
#include "annexes/statements/ui/JanelasMetas.h"
#include "annexes/statements/ui/frmAnexo03.h"
#include "annexes/statements/ui/frmAnexo04.h"
#include "annexes/statements/ui/frmAnexo05.h"
#include "annexes/statements/ui/frmAnexo06.h"
#include "annexes/statements/ui/frmAnexo08.h"
#include "annexes/statements/ui/frmAnexo10.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

using namespace JanelaTeste;

namespace {

const QString Pergunta =
    QStringLiteral("Há alterações que não foram gravadas.\nDeseja gravar as alterações antes de "
                   "fechar?");

// Where a window takes a typed amount: a grid cell, or a box when grade is empty.
struct Campo
{
    const char* grade;
    int linha;
    int coluna;
};

using Abre = std::function<std::unique_ptr<JanelaAnexo>()>;

template <typename J> Abre abre()
{
    return [] { return std::unique_ptr<JanelaAnexo>(Demonstrativo::abre<J>().release()); };
}

// Annex 14 stores each row as it is written: its typed amount is that of a stored
// annulment of the period's commitment, on the tab the window opens for it. The
// commitment and its annulment are stored once for the case.
Abre abreAnexo14()
{
    return [] {
        const Banco& b = Estado().BancoOrgao;
        if (b.escalar(QStringLiteral("SELECT count(*) FROM tabAnexo14Movimento")).toLongLong() ==
            0) {
            Anexo14::Empenho e;
            e.processoDespesa = QStringLiteral("P-1");
            e.nota = QStringLiteral("NE-1");
            e.tipoEmpenho = 1;
            e.valor = Moeda::deInteiro(1000);
            AnulacaoDeTeste(Anexo14::Cadeia(SessaoAtual(), FalhaComCaixa()).insere(e).id, e.nota);
        }
        auto j = Demonstrativo::abre<frmAnexo14>();
        j->listaEmpenhos()->setCurrentIndex(j->modeloEmpenhos()->index(0, 2));
        j->btnAnulacaoEmpenho_Click();
        return std::unique_ptr<JanelaAnexo>(j.release());
    };
}

} // namespace

Q_DECLARE_METATYPE(Abre)
Q_DECLARE_METATYPE(Campo)

class TesteCicloJanela : public QObject, CorpoTeste
{
    Q_OBJECT

    static void escreve(QWidget& j, const Campo& c, const QString& texto)
    {
        if (c.grade) {
            Grade* g = j.findChild<Grade*>(QString::fromLatin1(c.grade));
            QVERIFY2(g, c.grade);
            QVERIFY(digita(*g, c.linha, c.coluna, texto));
        } else {
            Demonstrativo::digita(j, "txt1a", texto.toUtf8().constData());
        }
    }
    static QString le(QWidget& j, const Campo& c)
    {
        if (c.grade)
            return j.findChild<Grade*>(QString::fromLatin1(c.grade))->texto(c.linha, c.coluna);
        return Demonstrativo::caixa(j, "txt1a")->text();
    }

    // The case's bimester, the annexes' rows emptied.
    void preparaPeriodo()
    {
        QFETCH(QString, bim);
        prepara(QStringLiteral("P001"), bim,
                {"tabAnexo04Movimento", "tabAnexo04DespesaMovimento", "tabAnexo05Movimento",
                 "tabAnexo06Movimento", "tabAnexo08Movimento", "tabAnexo11Movimento",
                 "tabAnexo12Movimento", "tabAnexo29Movimento", "tabAnexo30Movimento",
                 "tabAnexo34Movimento", "tabAnexo14Movimento", "tabAnexo14_Liquidacao",
                 "tabAnexo14_Pagamento", "tabAnexo14Anulacoes", "tabAnexo14_AnulacaoLiquidacao",
                 "tabAnexo14AnulacaoPagamento"});
    }

    // The statement windows and a typed amount cell of each.
    static void demonstrativos()
    {
        QTest::addColumn<Abre>("abre");
        QTest::addColumn<Campo>("campo");
        QTest::addColumn<QString>("bim");
        QTest::newRow("04") << abre<frmAnexo04>() << Campo{"GridRecPrev", 5, 6} << "201601";
        QTest::newRow("06") << abre<frmAnexo06>() << Campo{"grid", 2, 4} << "201603";
        QTest::newRow("11") << abre<frmAnexo11_mun>() << Campo{"GridRecEduca", 3, 4} << "201601";
        QTest::newRow("12") << abre<frmAnexo12>() << Campo{"GridRecSaude", 2, 4} << "201603";
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }

    void pergunta_data()
    {
        demonstrativos();
        QTest::newRow("05") << abre<frmAnexo05>() << Campo{nullptr, 0, 0} << "201603";
        QTest::newRow("08") << abre<frmAnexo08>() << Campo{nullptr, 0, 0} << "201603";
        QTest::newRow("29") << abre<frmAnexo29>() << Campo{"GridMeta", 2, 3} << "201603";
        QTest::newRow("30") << abre<frmAnexo30>() << Campo{"GridMeta", 1, 5} << "201603";
        QTest::newRow("34") << abre<frmAnexo34>() << Campo{"GridMeta1", 4, 3} << "201603";
        QTest::newRow("14") << abreAnexo14() << Campo{"GridAnulacoesEmpenho", 1, 4} << "201603";
    }
    void pergunta()
    {
        QFETCH(Abre, abre);
        QFETCH(Campo, campo);
        preparaPeriodo();
        {
            // Nothing typed: no question, nothing stored.
            auto j = abre();
            QVERIFY(j->close());
            QCOMPARE(textos(), QStringList{});
        }
        auto j = abre();
        const QString antes = le(*j, campo);
        escreve(*j, campo, QStringLiteral("123"));
        QVERIFY(j->alterado());
        m_caixas->responde(Resposta::Cancelar);
        QVERIFY(!j->close());
        QCOMPARE(textos(), QStringList{Pergunta});
        QCOMPARE(le(*j, campo), QStringLiteral("123,00"));
        m_caixas->responde(Resposta::Nao);
        QVERIFY(j->close());
        j = abre();
        QCOMPARE(le(*j, campo), antes);
        escreve(*j, campo, QStringLiteral("123"));
        m_caixas->limpa();
        m_caixas->responde(Resposta::Sim);
        QVERIFY(j->close());
        QCOMPARE(textos().value(0), Pergunta);
        j = abre();
        QCOMPARE(le(*j, campo), QStringLiteral("123,00"));
        QVERIFY(j->close());
    }

    // Esc closes the window as "&Fechar" does: with typed values, through the same
    // question (Cancelar stays); a grid's row in edit takes the first Esc itself.
    void escapePergunta_data() { demonstrativos(); }
    void escapePergunta()
    {
        QFETCH(Abre, abre);
        QFETCH(Campo, campo);
        preparaPeriodo();
        auto j = abre();
        escreve(*j, campo, QStringLiteral("123"));
        QVERIFY(j->alterado());
        m_caixas->responde(Resposta::Cancelar);
        QWidget* alvo = j->focusWidget() ? j->focusWidget() : j.get();
        QTest::keyClick(alvo, Qt::Key_Escape);
        QCOMPARE(textos(), QStringList{Pergunta});
        QVERIFY(j->isVisible());
        QCOMPARE(le(*j, campo), QStringLiteral("123,00"));
        m_caixas->responde(Resposta::Nao);
        QTest::keyClick(j->focusWidget() ? j->focusWidget() : j.get(), Qt::Key_Escape);
        QCOMPARE(textos(), (QStringList{Pergunta, Pergunta}));
        QVERIFY(!j->isVisible());
    }

    // An amount emptied in a statement grid is zero, on the screen as in the values.
    void vazioEZero_data() { demonstrativos(); }
    void vazioEZero()
    {
        QFETCH(Abre, abre);
        QFETCH(Campo, campo);
        preparaPeriodo();
        auto j = abre();
        escreve(*j, campo, QStringLiteral("123"));
        escreve(*j, campo, QString());
        QCOMPARE(le(*j, campo), QStringLiteral("0,00"));
        m_caixas->responde(Resposta::Nao);
        QVERIFY(j->close());
    }

    // An amount box refuses a text of more than one comma aloud ("120,000,00",
    // "120.000,00" with its points as commas) and holds zero; the usual forms read.
    void caixaComVirgulasDemaisRecusada_data()
    {
        QTest::addColumn<Abre>("abre");
        QTest::addColumn<QString>("bim");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("mostrada");
        QTest::addColumn<bool>("recusada");
        for (const auto& [nome, janela] :
             {std::pair{"05", abre<frmAnexo05>()}, std::pair{"08", abre<frmAnexo08>()}}) {
            QTest::addRow("%s vírgulas", nome) << janela << "201603"
                                               << "120,000,00"
                                               << "0,00" << true;
            QTest::addRow("%s milhar", nome) << janela << "201603"
                                             << "120.000,00"
                                             << "120.000,00" << false;
            QTest::addRow("%s sem milhar", nome) << janela << "201603"
                                                 << "120000,00"
                                                 << "120.000,00" << false;
            QTest::addRow("%s uma casa", nome) << janela << "201603"
                                               << "1,5"
                                               << "1,50" << false;
        }
    }
    void caixaComVirgulasDemaisRecusada()
    {
        QFETCH(Abre, abre);
        QFETCH(QString, teclas);
        QFETCH(QString, mostrada);
        QFETCH(bool, recusada);
        preparaPeriodo();
        auto j = abre();
        Demonstrativo::digita(*j, "txt1a", teclas.toUtf8().constData());
        QCOMPARE(Demonstrativo::caixa(*j, "txt1a")->text(), mostrada);
        QCOMPARE(textos(),
                 recusada ? QStringList{QStringLiteral("Valor Inválido.")} : QStringList());
        m_caixas->responde(Resposta::Nao);
        QVERIFY(j->close());
    }

    // Rows an import stored while the window was open are read as it is brought
    // forward; what was typed and not stored gives way to them with a word.
    void importacaoDescartaComAviso()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"), {"tabAnexo06Movimento"});
        auto j = abre<frmAnexo06>()();
        escreve(*j, Campo{"grid", 2, 4}, QStringLiteral("123"));
        banco().executa(QStringLiteral(
            "UPDATE tabAnexo06Movimento SET ReceitaAteBimExercicio = '7,00' WHERE Campo = 2 "
            "AND BimReferencia = '201603'"));
        QEvent ativa(QEvent::WindowActivate);
        QCoreApplication::sendEvent(j.get(), &ativa);
        QCOMPARE(le(*j, Campo{"grid", 2, 4}), QStringLiteral("7,00"));
        QCOMPARE(textos().size(), 1);
        QVERIFY(textos().first().contains(QStringLiteral("descartado")));
        QVERIFY(!j->alterado());
        QVERIFY(j->close());
    }

    // One convention of buttons: "&Gravar", "&Ajuda", "&Fechar", in that order, at the bottom
    // right.
    void botoes_data()
    {
        QTest::addColumn<Abre>("abre");
        QTest::newRow("03") << abre<frmAnexo03>();
        QTest::newRow("04") << abre<frmAnexo04>();
        QTest::newRow("05") << abre<frmAnexo05>();
        QTest::newRow("06") << abre<frmAnexo06>();
        QTest::newRow("08") << abre<frmAnexo08>();
        QTest::newRow("10") << abre<frmAnexo10>();
        QTest::newRow("11") << abre<frmAnexo11_mun>();
        QTest::newRow("12") << abre<frmAnexo12>();
        QTest::newRow("34") << abre<frmAnexo34>();
        QTest::newRow("20") << abre<frmAnexo22a>();
        QTest::newRow("22") << abre<frmAnexo22b>();
        QTest::newRow("14") << abreAnexo14();
    }
    void botoes()
    {
        QFETCH(Abre, abre);
        prepara(QStringLiteral("P001"), QStringLiteral("201603"), {});
        auto j = abre();
        QList<QPushButton*> b;
        for (const char* nome : {"cmdGravar", "cmdAjuda", "cmdFechar"}) {
            b << j->findChild<QPushButton*>(QString::fromLatin1(nome));
            QVERIFY2(b.last() && b.last()->isVisible(), nome);
        }
        QCOMPARE(b[0]->text(), QStringLiteral("&Gravar"));
        QCOMPARE(b[1]->text(), QStringLiteral("&Ajuda"));
        QCOMPARE(b[2]->text(), QStringLiteral("&Fechar"));
        QVERIFY(b[0]->x() < b[1]->x() && b[1]->x() < b[2]->x());
        QVERIFY(b[2]->mapTo(j.get(), QPoint(b[2]->width(), 0)).x() > j->width() * 3 / 4);
        QVERIFY(j->close());
    }
};

VADU_TESTE_JANELAS(TesteCicloJanela)
#include "tst_ciclojanela.moc"
