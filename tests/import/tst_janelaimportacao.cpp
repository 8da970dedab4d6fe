// The import window driven as a user does: choose a file, import it, answer the boxes.
#include "annexes/annex01/ui/RegistraJanelasAnexo01.h"
#include "annexes/frames/ui/JanelaImportacao.h"
#include "annexes/statements/ImportacaoAnexo02.h"
#include "platform/Desktop.h"
#include "shell/Sessao.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/ArquivosImportacao.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

// The tag and the two periods fill columns 2-17; padding to 36 puts the body in 37-40.
QByteArray Cabecalho()
{
    return QByteArray(" A02_201604201604")
        .leftJustified(36, ' ')
        .append("P001")
        .leftJustified(160, ' ');
}

// Function in columns 3-4, subfunction in 5-7, then eight amounts of 14 digits in 9-120 and a "1"
// in 121. The amounts run from 100000 to 100007, so no two columns of a line are equal.
QByteArray Detalhe(const QByteArray& funcao, const QByteArray& sub)
{
    QByteArray l = "1 " + funcao + sub + " ";
    for (int i = 0; i < 8; ++i)
        l += QByteArray::number(100000 + i).rightJustified(14, '0');
    return (l + "1").leftJustified(160, ' ');
}

} // namespace

// The native file dialog and the desktop's opener are replaced by functions of the test, and the
// message boxes are answered from a queue, so nothing waits for a person.
class TesteJanelaImportacao : public QObject, CorpoTeste
{
    Q_OBJECT

    QString m_escolhido;
    // The files that the program asked the desktop to open since init last cleared the list.
    QStringList m_abertos;

    // Also makes the file the one that the next click on cmdAbrir chooses, so it has to be called
    // before that click.
    QString escreve(const QList<QByteArray>& linhas)
    {
        m_escolhido = m_programa->caminho(QStringLiteral("df.txt"));
        return EscreveArquivo(m_escolhido, linhas);
    }

private Q_SLOTS:
    void initTestCase()
    {
        criaCorpo();
        // m_escolhido is read when the window asks, not here, so each test changes the choice
        // without installing the function again.
        JanelaImportacao::DefineEscolhaArquivo(
            [this](QWidget*, const QString&) { return m_escolhido; });
        // Nothing is really opened: the path is kept for the test and true is returned, as if the
        // opening had worked.
        Desktop::InstalaAbridor([this](const QUrl& u) {
            m_abertos << u.toLocalFile();
            return true;
        });
    }
    void cleanupTestCase() { m_programa.reset(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201604"), {"tabDespFuncMovimento"});
        m_abertos.clear();
    }

    void importaComSucesso()
    {
        // Five lines are written: the header, three details and the final one. The window counts
        // one less, 4, and the three details become three rows.
        escreve(
            {Cabecalho(), Detalhe("04", "122"), Detalhe("04", "123"), Detalhe("10", "301"), "9"});
        JanelaImportacao w(SessaoAtual(), ImportadorAnexo02(m_sessao),
                           QStringLiteral("frmImpAnexo02"));
        w.show();
        // cmdOk stays disabled until a file has been chosen and accepted.
        QVERIFY(!Filho<QPushButton>(w, "cmdOk")->isEnabled());
        QTest::mouseClick(Filho<QPushButton>(w, "cmdAbrir"), Qt::LeftButton);
        QCOMPARE(Filho<QLabel>(w, "lblNomeArquivo")->text(), m_escolhido);
        QCOMPARE(Filho<QLineEdit>(w, "txtLinhas")->text(), QString::fromLatin1(Cabecalho()));
        QCOMPARE(Filho<QLabel>(w, "lblTotal")->text(), QStringLiteral("4"));
        QVERIFY(Filho<QPushButton>(w, "cmdOk")->isEnabled());
        QTest::mouseClick(Filho<QPushButton>(w, "cmdOk"), Qt::LeftButton);
        QCOMPARE(textos(), QStringList{QStringLiteral("Importação efetuada com sucesso.")});
        QCOMPARE(Filho<QLabel>(w, "lblParcial")->text(), QStringLiteral("4"));
        QCOMPARE(Filho<QProgressBar>(w, "ProgressBar1")->value(), 100);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabDespFuncMovimento")), 3);

        // A second run of the same file asks before replacing; No keeps the rows and refuses each
        // line.
        m_caixas->limpa();
        // The answers are taken in the order given, and both must be ready before the click, since
        // the boxes come up while it runs: No to the replacement, Yes to seeing the log.
        m_caixas->responde(Resposta::Nao);
        m_caixas->responde(Resposta::Sim);
        QTest::mouseClick(Filho<QPushButton>(w, "cmdOk"), Qt::LeftButton);
        const QStringList t = textos();
        QCOMPARE(t.size(), 2);
        QCOMPARE(t[0], QStringLiteral("Já existem dados deste movimento gravados no banco.\r"
                                      "Deseja excluir todos os registros do bimestre?"));
        QVERIFY(t[1].startsWith(
            QStringLiteral("Ocorreu um problema na importação, porém alguns registros já foram "
                           "salvos.\rVerifique o(s) erro(s) no arquivo ")));
        // The Yes opened one file, and it must be the one named in the message.
        QCOMPARE(m_abertos.size(), 1);
        QVERIFY(t[1].contains(m_abertos[0]));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabDespFuncMovimento")), 3);
    }

    // The expenditure window from the registry: a file whose two lines share a key
    // ends with the updates question, then success; Annex 02 is rebuilt.
    void despesa()
    {
        // Puts the Annex 01 windows in the registry, from which AbreJanela finds frmImpAnexo1D by
        // its name.
        RegistraJanelasAnexo01();
        banco().executa(QStringLiteral("DELETE FROM tabDespesaMovimento"));
        banco().executa(QStringLiteral("DELETE FROM Fontes"));
        // The source goes in first because ultimoId gives its number to the row of Fontes that
        // places it in the period. It is the source that the expenditure line cites.
        banco().executa(
            QStringLiteral("INSERT INTO FontesGovernoMunicipal (codigo) VALUES ('0100000000')"));
        banco().executa(QStringLiteral("INSERT INTO Fontes (BimReferencia, "
                                       "FontesGovernoMunicipal_idFontesGovernoMunicipal) "
                                       "VALUES ('201604', ?)"),
                        {banco().ultimoId()});
        // Type 4, then nature 31901100, source 0100000000, unit 02010000000, function and
        // subfunction 04122, programme 00001 and project 00002. These are the codes that the type
        // 1, 2 and 3 lines of the file bring before it.
        QByteArray d = "4 31901100 010000000002010000000041220000100002";
        for (int i = 0; i < 8; ++i)
            d += QByteArray::number(1000).rightJustified(14, '0');
        // The line d is there twice, so the second finds the key of the first and counts as an
        // update: one update in the question and one row in the table.
        escreve({QByteArray(" A1D       201604")
                     .leftJustified(36, ' ')
                     .append("P001")
                     .leftJustified(160, ' '),
                 "100001Programa", "20000100002Projeto", "302010000000Secretaria", d, d, "9"});
        QWidget* w = nullptr;
        m_caixas->responde(Resposta::Sim); // the updates question
        AbreJanela(QStringLiteral("frmImpAnexo1D"), ModoJanela::Modal, [&](QWidget& j) {
            w = &j;
            QCOMPARE(j.windowTitle(), QStringLiteral("Importação de dados Anexo 01 - Despesa"));
            // The clicks are queued instead of made here, so that they run from the event loop
            // after this function returns. cmdFechar comes last so that the modal call can end.
            QMetaObject::invokeMethod(
                &j,
                [&j] {
                    QTest::mouseClick(Filho<QPushButton>(j, "cmdAbrir"), Qt::LeftButton);
                    QTest::mouseClick(Filho<QPushButton>(j, "cmdOk"), Qt::LeftButton);
                    QTest::mouseClick(Filho<QPushButton>(j, "cmdFechar"), Qt::LeftButton);
                },
                Qt::QueuedConnection);
        });
        // Only tells that the window was made; after the call it may no longer exist, so w is not
        // used further.
        QVERIFY(w);
        QCOMPARE(textos(),
                 (QStringList{
                     QStringLiteral("Houveram 1 atualizações de despesas. Deseja ver que linhas "
                                    "causaram estas atualizações?"),
                     QStringLiteral("Importação efetuada com sucesso.")}));
        // The Yes to the updates question opened the list of those lines.
        QCOMPARE(m_abertos.size(), 1);
        QVERIFY(m_abertos[0].contains(QStringLiteral("DE_ATT")));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabDespesaMovimento")), 1);
        // The file has no Annex 02 lines: this row comes from the 04 in the expenditure's 04122.
        QCOMPARE(
            conta(QStringLiteral(
                "SELECT COUNT(*) FROM tabDespFuncMovimento WHERE Codigo_tabDespFuncFuncao = '04'")),
            1);
    }

    void recusas_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("outro formato")
            << QStringLiteral("df.csv") << QStringLiteral("Formato de Arquivo inválido");
        // The upper-case extension passes the check of the format, so this row reaches the check
        // of the contents.
        QTest::newRow("curto") << QStringLiteral("df.TXT")
                               << QStringLiteral("Arquivo de importação inválido.");
    }
    void recusas()
    {
        QFETCH(QString, nome);
        QFETCH(QString, mensagem);
        m_escolhido = m_programa->caminho(nome);
        QFile f(m_escolhido);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // Written here because escreve fixes the name. The header cut to 80 characters makes a
        // file of 85 bytes, short of the 160 columns of one line. The .csv row has the same
        // contents, yet its message speaks of the format: the name is checked first.
        f.write(Cabecalho().left(80) + "\r\n9\r\n");
        f.close();
        JanelaImportacao w(SessaoAtual(), ImportadorAnexo02(m_sessao),
                           QStringLiteral("frmImpAnexo02"));
        QTest::mouseClick(Filho<QPushButton>(w, "cmdAbrir"), Qt::LeftButton);
        QCOMPARE(textos(), QStringList{mensagem});
        QVERIFY(!Filho<QPushButton>(w, "cmdOk")->isEnabled());
    }

    // The window keeps painting during a run: a close asked in the middle of it
    // cancels the run and nothing of the file stays.
    void cancela()
    {
        // With the header and 40 details the full count would be 41; the subfunctions alternate
        // between 122 and 123.
        QList<QByteArray> linhas{Cabecalho()};
        for (int i = 0; i < 40; ++i)
            linhas << Detalhe("04", QByteArray::number(122 + i % 2));
        linhas << "9";
        escreve(linhas);
        JanelaImportacao w(SessaoAtual(), ImportadorAnexo02(m_sessao),
                           QStringLiteral("frmImpAnexo02"));
        w.show();
        QTest::mouseClick(Filho<QPushButton>(w, "cmdAbrir"), Qt::LeftButton);
        bool pedido = false;
        m_caixas->responde(Resposta::Sim); // the cancel question
        auto* parcial = Filho<QLabel>(w, "lblParcial");
        // Queued before the click, since the click returns when the run is over. The call can come
        // in the middle only because the run lets events through. It uses locals by reference, so
        // it must happen before this method ends; w as context drops it if the window goes first.
        QMetaObject::invokeMethod(
            &w,
            [&] {
                pedido = true;
                // A failed QVERIFY leaves only this lambda, before reject is called. The flag is
                // set before it and tested outside, to tell that the lambda ran.
                QVERIFY(w.importando());
                w.reject();
            },
            Qt::QueuedConnection);
        QTest::mouseClick(Filho<QPushButton>(w, "cmdOk"), Qt::LeftButton);
        QVERIFY(pedido);
        // Below 41 the run stopped before its last line.
        QVERIFY(parcial->text().toInt() < 41);
        QCOMPARE(textos().last(),
                 QStringLiteral("Importação cancelada. Nenhum registro foi gravado."));
        // The lines imported before the cancel are undone too.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabDespFuncMovimento")), 0);
        // During a run reject cancels the import and leaves the window open.
        QVERIFY(w.isVisible());
    }
};

// The generated moc code has to follow the class, as it is declared in this .cpp.
VADU_TESTE_JANELAS(TesteJanelaImportacao)
#include "tst_janelaimportacao.moc"
