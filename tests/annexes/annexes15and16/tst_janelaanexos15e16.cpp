// The Annex 15 and 16 windows driven through their grids for member,
// municipal, consortium and state bodies: typing recomputes, a save and a new
// opening show the same values, and rows set aside come back at the close.
#include "annexes/annexes15and16/Anexo15.h"
#include "annexes/annexes15and16/ui/RegistraJanelasAnexos15e16.h"
#include "annexes/annexes15and16/ui/frmAnexo15.h"
#include "annexes/annexes15and16/ui/frmAnexo16.h"
#include "annexes/frames/ui/GradeDemonstrativo.h"
#include "shell/ModelosRelatorio.h"
#include "shell/Sessao.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace JanelaTeste;

namespace {

constexpr int A = int(GradeDemonstrativo::Col::PrimeiroValor);

} // namespace

class TesteJanelaAnexos15e16 : public QObject, CorpoTeste
{
    Q_OBJECT

    void orgao(const QString& codigo, const QString& tipoMenu, const QString& descricao)
    {
        prepara(codigo, QStringLiteral("201602"),
                {"tabAnexo15Movimento", "tabAnexo16Movimento", "tabAnexo03Movimento",
                 "notaExplicativa"});
        banco().executa(QStringLiteral("DROP TABLE IF EXISTS tabAnexo15Movimento_temp"));
        banco().executa(QStringLiteral("UPDATE tabOrgaos SET TipoMenu = ? WHERE codigo = ?"),
                        {tipoMenu, codigo});
        m_sessao.descricaoOrgao = descricao;
        m_sessao.periodicidadeRGF = QStringLiteral("Q");
        FixaSessao(m_sessao);
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo03Movimento (BimReferencia, Campo, AnoMes, Valor) VALUES "
                "('201602', '3', 'TOT02', ?)"),
            {m(10000)});
    }
    static Grade& grade(QWidget& j, const char* nome)
    {
        auto* g = j.findChild<Grade*>(QString::fromLatin1(nome));
        Q_ASSERT(g);
        return *g;
    }
    static void escreve(Grade& g, int linha, int coluna, const char* texto)
    {
        QVERIFY(digita(g, linha, coluna, QString::fromUtf8(texto)));
        QVERIFY(g.atualiza());
    }

private Q_SLOTS:
    void initTestCase()
    {
        criaCorpo();
        RegistraJanelasAnexos15e16();
    }

    void anexo15_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("tipoMenu");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<bool>("apuracao");
        QTest::addColumn<QString>("limite"); // line 15 after typing 2.500,75 in line 2
        QTest::newRow("prefeitura A") << "P001"
                                      << "A"
                                      << "PREFEITURA MUNICIPAL" << true << "5.400,00";
        QTest::newRow("governo F") << "G001"
                                   << "F"
                                   << "GOVERNO DO ESTADO" << true << "0,00";
        QTest::newRow("município M") << "P001"
                                     << "M"
                                     << "FUNDO MUNICIPAL" << false << "";
        QTest::newRow("consórcio N") << "P001"
                                     << "N"
                                     << "CONSORCIO INTERMUNICIPAL" << false << "";
    }
    // Line 2 typed: lines 1 and 11 follow at once; the limit lines of "A"
    // follow the RCL and line 11; the values come back after a save.
    void anexo15()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, tipoMenu);
        QFETCH(QString, descricao);
        QFETCH(bool, apuracao);
        QFETCH(QString, limite);
        orgao(codigo, tipoMenu, descricao);
        {
            frmAnexo15 j(SessaoAtual());
            j.show();
            QCOMPARE(grade(j, "GridApuracao").isVisible(), apuracao);
            QCOMPARE(!j.findChild<QWidget*>(QStringLiteral("frameConsorcio"))->isHidden(),
                     apuracao);
            Grade& g = grade(j, "GridDespesaPessoal");
            QCOMPARE(g.quantidadeLinhas(), 11);
            escreve(g, 2, A, "2500,75");
            if (tipoMenu == QLatin1String("A")) {
                // After (b) of line 4 the cursor goes past the total line 5.
                QVERIFY(digita(g, 4, A + 1, QStringLiteral("1")));
                QTRY_COMPARE(g.linhaAtual(), 6);
                QCOMPARE(g.colunaAtual(), A);
            }
            QCOMPARE(g.texto(1, A), QStringLiteral("2.500,75"));
            QCOMPARE(g.texto(tipoMenu == QLatin1String("N") ? 8 : 11, A),
                     QStringLiteral("2.500,75"));
            if (!apuracao)
                QTRY_COMPARE(g.texto(2, A + 2), QStringLiteral("2.500,75"));
            else
                QCOMPARE(grade(j, "GridApuracao").texto(4, A), limite);
            captura(j, QStringLiteral("frmAnexo15_") + tipoMenu);
            m_caixas->responde(Resposta::Ok);
            clica(j, "cmdGravar");
            QCOMPARE(textos().last(), QStringLiteral("Valores gravados com sucesso!"));
        }
        frmAnexo15 j(SessaoAtual());
        j.show();
        QCOMPARE(grade(j, "GridDespesaPessoal").texto(2, A), QStringLiteral("2.500,75"));
    }

    // A body that is no prefecture types its DTP among the computed limit lines:
    // line 14 follows at once, and both stay after a save.
    void anexo15DtpDigitada()
    {
        orgao(QStringLiteral("P001"), QStringLiteral("A"), QStringLiteral("AUTARQUIA MUNICIPAL"));
        {
            frmAnexo15 j(SessaoAtual());
            j.show();
            Grade& a = grade(j, "GridApuracao");
            Grade& d = grade(j, "GridDespesaPessoal");
            QVERIFY(a.bloqueada(1, A));
            // With none of its own yet, its DTP follows line 11 as it is typed.
            escreve(d, 2, A, "100");
            QCOMPARE(a.texto(2, A), QStringLiteral("100,00"));
            escreve(d, 2, A, "300");
            QCOMPARE(a.texto(2, A), QStringLiteral("300,00"));
            escreve(a, 2, A, "600");
            QCOMPARE(a.texto(3, A), QStringLiteral("6,00"));
            escreve(d, 2, A, "50");
            QCOMPARE(a.texto(2, A), QStringLiteral("600,00"));
            m_caixas->responde(Resposta::Ok);
            clica(j, "cmdGravar");
            QCOMPARE(textos().last(), QStringLiteral("Valores gravados com sucesso!"));
        }
        frmAnexo15 j(SessaoAtual());
        j.show();
        QCOMPARE(grade(j, "GridApuracao").texto(2, A), QStringLiteral("600,00"));
        QCOMPARE(grade(j, "GridApuracao").texto(3, A), QStringLiteral("6,00"));
    }

    // A consortium body's member entities: shown under their caption, each
    // change stored at once, a deletion only after its question.
    void entes()
    {
        orgao(QStringLiteral("P001"), QStringLiteral("N"), QStringLiteral("CONSORCIO"));
        banco().executa(QStringLiteral("DELETE FROM tabAnexo15_MovimentoConsorcioPublico"));
        banco().executa(QStringLiteral("INSERT INTO Pessoa (Nome) VALUES ('MUNICIPIO Y')"));
        Anexo15::Ente e{0, banco().ultimoId(), {}, Moeda::deInteiro(10), Moeda::deInteiro(20)};
        Anexo15::InsereEnte(banco(), Bimestre(2016, 2), e);
        frmAnexo15 j(SessaoAtual());
        j.show();
        QCOMPARE(j.findChild<QLabel*>(QStringLiteral("lblApuracao"))->text(),
                 QStringLiteral("DESPESA BRUTA COM PESSOAL POR ENTE CONSORCIADO"));
        Grade& g = grade(j, "GridEntes");
        QVERIFY(g.isVisible());
        QCOMPARE(g.texto(1, int(frmAnexo15::ColEntes::Nome)), QStringLiteral("MUNICIPIO Y"));
        escreve(g, 1, int(frmAnexo15::ColEntes::Executado), "30");
        QCOMPARE(conta(QStringLiteral(
                     "SELECT valorExecutado FROM tabAnexo15_MovimentoConsorcioPublico")),
                 Moeda::deInteiro(30).bruto());
        g.defineCelulaAtual(1, int(frmAnexo15::ColEntes::Executado));
        m_caixas->responde(Resposta::Nao);
        QVERIFY(!g.excluiLinha());
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo15_MovimentoConsorcioPublico")),
                 1);
        m_caixas->responde(Resposta::Sim);
        QVERIFY(g.excluiLinha());
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo15_MovimentoConsorcioPublico")),
                 0);
        QCOMPARE(m_caixas->caixas.value(0).titulo, QStringLiteral("Excluir"));
    }

    // Rows of another classification go aside before the window opens and come
    // back when it closes without a save.
    void filtroVolta()
    {
        orgao(QStringLiteral("P001"), QStringLiteral("M"), QStringLiteral("FUNDO"));
        Anexo15::Carrega(banco(),
                         {Bimestre(2016, 1), QStringLiteral("M"), QStringLiteral("P001"), {}});
        banco().executa(
            QStringLiteral("UPDATE tabOrgaos SET TipoMenu = 'A' WHERE codigo = 'P001'"));
        m_caixas->responde(Resposta::Sim);
        frmAnexo15::VerificaCamposClassificacao(SessaoAtual());
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo15Movimento WHERE BimReferencia = '201601'")),
                 0);
        {
            frmAnexo15 j(SessaoAtual());
            j.show();
            QCOMPARE(j.findChild<QPushButton*>(QStringLiteral("cmdGravar"))->text(),
                     QStringLiteral("Gravar / Aplicar resultado de filtro"));
            QVERIFY(j.close());
        }
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo15Movimento WHERE BimReferencia = '201601'")),
                 11);
        QVERIFY(!banco().existeTabela(QStringLiteral("tabAnexo15Movimento_temp")));
    }

    // The reports print the catalogue's captions, a consortium's with its name.
    void relatorios()
    {
        orgao(QStringLiteral("P001"), QStringLiteral("A"), QStringLiteral("PREFEITURA"));
        Anexo15::Carrega(banco(),
                         {Bimestre(2016, 2), QStringLiteral("A"), QStringLiteral("P001"), {}});
        banco().executa(QStringLiteral("INSERT INTO Pessoa (Nome) VALUES ('CONSORCIO DO VALE')"));
        QVERIFY(Anexo15::AdicionaConsorcio(banco(), Bimestre(2016, 2), banco().ultimoId()));
        frmAnexo16 dcl(SessaoAtual(), true);
        ValoresRelatorio valores = ModelosRelatorio::ValoresPadrao(
            Bimestre::DaChave(QStringLiteral("201602")), m_sessao.descricaoOrgao);
        valores.insert(QStringLiteral("selecao"), QStringLiteral("201602"));
        for (const char* modelo : {"Anexo15.rpt", "Anexo16Q.rpt", "Anexo16S.rpt"}) {
            RelatorioGerado r;
            try {
                r = ModelosRelatorio::Gera(m_sessao, QString::fromLatin1(modelo), valores);
            } catch (const std::exception& e) {
                QFAIL(e.what());
            }
            QVERIFY2(!r.html.contains(QStringLiteral("Linha ")), modelo);
            QVERIFY2(r.html.contains(QStringLiteral("Pessoal Ativo")) ||
                         r.html.contains(QStringLiteral("Dívida Mobiliária")),
                     modelo);
        }
        const RelatorioGerado r =
            ModelosRelatorio::Gera(m_sessao, QStringLiteral("Anexo15.rpt"), valores);
        QVERIFY(r.html.contains(QStringLiteral("CONSORCIO DO VALE - Pessoal Ativo")));
        QVERIFY(r.html.contains(
            QStringLiteral("LIMITE MÁXIMO (incisos I, II e III do art.20 da LRF) - 54%")));
    }

    // Line 43 takes no negative value; closing with edits asks first, and Não drops them.
    void anexo16Edicoes()
    {
        orgao(QStringLiteral("G001"), QStringLiteral("M"), QStringLiteral("GOVERNO"));
        {
            frmAnexo16 j(SessaoAtual(), false);
            j.show();
            Grade& p = grade(j, "GridPrevidenciaria");
            // The cell shows its zero as it is left, before its row is written.
            QVERIFY(digita(p, 8, A, QStringLiteral("-5")));
            QCOMPARE(p.texto(8, A), QStringLiteral("0,00"));
            QVERIFY(p.atualiza());
            QCOMPARE(p.texto(8, A), QStringLiteral("0,00"));
            QCOMPARE(
                textos()
                    .filter(QStringLiteral("Valores negativos não podem ser inseridos no campo."))
                    .size(),
                1);
            escreve(p, 2, A, "40");
            QCOMPARE(p.texto(1, A), QStringLiteral("40,00"));
            m_caixas->responde(Resposta::Cancelar);
            QVERIFY(!j.close());
            m_caixas->responde(Resposta::Nao);
            QVERIFY(j.close());
            QVERIFY(!textos().filter(QStringLiteral("Deseja gravar as altera")).isEmpty());
        }
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo16Movimento WHERE SaldoExercAnt <> 0")),
                 0);
    }

    void anexo16_data()
    {
        QTest::addColumn<QString>("tipoMenu");
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("alerta");
        QTest::addColumn<QString>("legenda");
        QTest::newRow("geral A")
            << "A"
            << "frmAnexo16"
            << "1.080,00"
            << "LRF, art. 55, inciso I, alínea \"b\" c/c Resolução n° 012/2007 ZEL/QZ, art. 6º, "
               "§2°, inciso II, \"b\"";
        QTest::newRow("outra G") << "G"
                                 << "frmAnexo16mn"
                                 << "900,00"
                                 << "LRF, art. 55, inciso I, alínea \"b\" - Anexo 16";
    }
    // Lines 4 and 5 typed give lines 3 and 1; line 13 is the Annex 15 RCL and
    // the limits follow it; the save and a new opening keep the values.
    void anexo16()
    {
        QFETCH(QString, tipoMenu);
        QFETCH(QString, janela);
        QFETCH(QString, alerta);
        QFETCH(QString, legenda);
        orgao(QStringLiteral("G001"), tipoMenu, QStringLiteral("GOVERNO"));
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo15Movimento (BimReferencia, Anexo15_Campos_idAnexo15_campos, "
                "liquidadas) VALUES ('201602', 12, ?)"),
            {m(1000)});
        {
            QWidget* w = AbreJanela(janela, ModoJanela::Filha);
            QVERIFY(w);
            QCOMPARE(w->objectName(), janela);
            Grade& d = grade(*w, "GridDivida");
            escreve(d, 4, A, "100");
            escreve(d, 5, A, "50");
            QCOMPARE(d.texto(3, A), QStringLiteral("150,00"));
            QCOMPARE(d.texto(1, A), QStringLiteral("150,00"));
            // The third quadrimester shows no thousands points; the other columns do.
            escreve(d, 4, A + 3, "1234,5");
            QCOMPARE(d.texto(4, A + 3), QStringLiteral("1234,50"));
            QCOMPARE(d.texto(3, A + 3), QStringLiteral("1234,50"));
            escreve(d, 4, A + 1, "1234,5");
            QCOMPARE(d.texto(4, A + 1), QStringLiteral("1.234,50"));
            // The headings above the tabs; the general form has two more.
            QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblAll_0"))->text(), legenda);
            QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblAll_1"))->text(),
                     QStringLiteral("em R$"));
            auto* detalhamento = w->findChild<QLabel*>(QStringLiteral("Label27"));
            auto* anexo = w->findChild<QLabel*>(QStringLiteral("lblAll_2"));
            QCOMPARE(detalhamento != nullptr, tipoMenu == QLatin1String("A"));
            QCOMPARE(anexo != nullptr, tipoMenu == QLatin1String("A"));
            if (detalhamento) {
                QCOMPARE(detalhamento->text(), QStringLiteral("DETALHAMENTO DA DÍVIDA CONTRATUAL"));
                QCOMPARE(detalhamento->alignment(), Qt::AlignCenter);
                QCOMPARE(anexo->text(),
                         QStringLiteral("LRF, art. 55, inciso I, alínea \"b\" - Anexo 16"));
            }
            Grade& r = grade(*w, "GridDeducoes");
            QCOMPARE(r.texto(2, A), QStringLiteral("1.000,00"));
            QCOMPARE(r.texto(3, A), QStringLiteral("15,00"));
            QCOMPARE(r.texto(6, A + 1), alerta);
            w->resize(1400, 800);
            captura(*w, janela);
            m_caixas->responde(Resposta::Ok);
            clica(*w, "cmdGravar");
            QVERIFY(w->close());
            delete w;
        }
        frmAnexo16 j(SessaoAtual(), tipoMenu == QLatin1String("A"));
        QCOMPARE(grade(j, "GridDivida").texto(1, A), QStringLiteral("150,00"));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo16Movimento WHERE BimReferencia = '201602'")),
                 45);
    }

    void anexo16FalhaGravacao_data()
    {
        QTest::addColumn<QString>("gatilho");
        QTest::addColumn<QString>("texto");
        QTest::newRow("exclusão") << "BEFORE DELETE ON tabAnexo16Movimento"
                                  << "Erro ao excluir os registros anteriores.";
        QTest::newRow("dívida consolidada")
            << "BEFORE INSERT ON tabAnexo16Movimento WHEN NEW.Campo = 5"
            << "Erro ao tentar gravar dados de Divida Consolidada (I).";
        QTest::newRow("deduções") << "BEFORE INSERT ON tabAnexo16Movimento WHEN NEW.Campo = 17"
                                  << "Erro ao tentar gravar dados de Deduções (II).";
        QTest::newRow("contratual") << "BEFORE INSERT ON tabAnexo16Movimento WHEN NEW.Campo = 20"
                                    << "Erro ao tentar gravar dados de Dividas Contratuais (III).";
        QTest::newRow("não integrantes")
            << "BEFORE INSERT ON tabAnexo16Movimento WHEN NEW.Campo = 31"
            << "Erro ao tentar gravar dados de Não Integrantes da DC.";
        QTest::newRow("previdenciária")
            << "BEFORE INSERT ON tabAnexo16Movimento WHEN NEW.Campo = 45"
            << "Erro ao tentar gravar dados de Previdenciária.";
    }
    // A save that fails names the step it stopped at, and the period keeps its rows.
    void anexo16FalhaGravacao()
    {
        QFETCH(QString, gatilho);
        QFETCH(QString, texto);
        orgao(QStringLiteral("G001"), QStringLiteral("A"), QStringLiteral("GOVERNO"));
        frmAnexo16 j(SessaoAtual(), true);
        j.show();
        Grade& d = grade(j, "GridDivida");
        escreve(d, 4, A, "100");
        banco().executa(
            QStringLiteral("CREATE TRIGGER falha16 %1 BEGIN SELECT RAISE(ABORT, 'recusado'); END")
                .arg(gatilho));
        const bool gravou = j.Gravar();
        banco().executa(QStringLiteral("DROP TRIGGER falha16"));
        QVERIFY(!gravou);
        QVERIFY2(textos().last().startsWith(texto), qPrintable(textos().last()));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo16Movimento WHERE BimReferencia = '201602'")),
                 45);
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo16Movimento WHERE SaldoExercAnt <> 0")),
                 0);
        QCOMPARE(d.texto(4, A), QStringLiteral("100,00"));
        m_caixas->responde(Resposta::Nao);
        QVERIFY(j.close());
    }
};

VADU_TESTE_JANELAS(TesteJanelaAnexos15e16)
#include "tst_janelaanexos15e16.moc"
