// Annex 11 from the entry menu: a municipal body gets the municipal form, a
// state body the state one, inside the main window.
#include "app/Inicio.h"
#include "app/frmMenu.h"
#include "platform/ui/Grade.h"
#include "platform/ui/Janelas.h"
#include "shell/Estado.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QDir>
#include <QHeaderView>
#include <QMdiArea>
#include <QPushButton>
#include <QStyle>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>

class TstMenuAnexo11 : public QObject
{
    Q_OBJECT
    ProgramaTeste* m_p = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        m_p = new ProgramaTeste;
        m_p->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        RegistraJanelasPrograma();
        RegistraJanela(QStringLiteral("Identify"), [](QWidget*) -> QWidget* { return nullptr; });
    }
    void cleanupTestCase() { delete m_p; }

    void abrePeloMenu_data()
    {
        QTest::addColumn<QString>("orgao");
        QTest::addColumn<QString>("esfera");
        QTest::addColumn<QString>("janela");
        QTest::newRow("municipal") << "P001" << "M" << "frmAnexo11_mun";
        QTest::newRow("state") << "G001" << "E" << "frmAnexo11_Gov";
    }
    void abrePeloMenu()
    {
        QFETCH(QString, orgao);
        QFETCH(QString, esfera);
        QFETCH(QString, janela);
        MensagensGravadas caixas;
        const Banco& b = Estado().BancoOrgao;
        b.executa(QStringLiteral("DELETE FROM tabUsuarios"));
        b.executa(QStringLiteral("DELETE FROM tabGrupos"));
        b.executa(QStringLiteral("INSERT INTO tabGrupos (Codigo, Descricao, Permissoes) VALUES ('02', 'G', 'P03;')"));
        b.executa(QStringLiteral("INSERT INTO tabUsuarios (Codigo, Nome, Username, Senha, Codigo_tabGrupos) "
                                 "VALUES ('002', 'Fulano', 'FULANO', 'x', '02')"));
        Estado().UsuarioAtual = QStringLiteral("FULANO");
        b.executa(QStringLiteral("DELETE FROM tabOrgaos"));
        b.executa(QStringLiteral("INSERT INTO tabOrgaos (Codigo, Esfera) VALUES (?, ?)"), {orgao, esfera});
        Estado().CodigoOrgao = orgao;
        Estado().BimReferenciaAtual = QStringLiteral("201603");
        Estado().BimestreAtual = QStringLiteral("3");
        Estado().DescricaoOrgao = QStringLiteral("ORGAO DE TESTE");
        frmMenu menu;
        menu.resize(1366, 740);
        menu.show();
        QCoreApplication::processEvents();
        menu.escolhe(QStringLiteral("G"), 10);
        QWidget* w = nullptr;
        QTRY_VERIFY((w = menu.findChild<QWidget*>(janela)) != nullptr);
        QTRY_VERIFY(qobject_cast<QMdiSubWindow*>(w->parentWidget())->isMaximized());
        auto* abas = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        auto* area = menu.findChild<QMdiArea*>();
        const QRect visivel = area->viewport()->rect();
        const QString pasta = qEnvironmentVariable("VADU_CAPTURAS");
        for (int i = 0; i < abas->count(); ++i) {
            abas->setCurrentIndex(i);
            QCoreApplication::processEvents();
            // On a common laptop screen the commands stay in sight on every tab.
            for (const char* nome : {"cmdGravar", "cmdAjuda", "cmdFechar"}) {
                auto* botao = w->findChild<QPushButton*>(QString::fromLatin1(nome));
                const QRect r(botao->mapTo(area->viewport(), QPoint(0, 0)), botao->size());
                QVERIFY2(visivel.contains(r), qPrintable(QStringLiteral("%1 na aba %2").arg(QLatin1String(nome)).arg(i)));
            }
            // Where the grid has room, its line texts and captions read whole.
            for (Grade* g : abas->currentWidget()->findChildren<Grade*>()) {
                const QFontMetrics fm = g->fontMetrics();
                int texto = fm.horizontalAdvance(g->coluna(2).titulo);
                for (int l = 1; l <= g->quantidadeLinhas(); ++l)
                    texto = std::max(texto, fm.horizontalAdvance(g->texto(l, 2)));
                // ... or take all the width the value columns leave.
                const int ocupada = g->horizontalHeader()->length() +
                                    g->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
                QVERIFY2(g->columnWidth(1) >= texto || ocupada >= g->viewport()->width(), qPrintable(g->objectName()));
                for (int c = 3; c < g->quantidadeColunas(); ++c)
                    if (g->coluna(c).visivel) {
                        const int linhas = fm.horizontalAdvance(g->coluna(c).titulo) / std::max(1, g->columnWidth(c - 1) - 8) + 1;
                        QVERIFY2(g->horizontalHeader()->height() >= std::min(linhas, 3) * fm.height(),
                                 qPrintable(g->objectName() + g->coluna(c).titulo));
                    }
            }
            if (!pasta.isEmpty()) {
                QDir().mkpath(pasta);
                menu.grab().save(QStringLiteral("%1/menu_%2_%3.png").arg(pasta, janela).arg(i));
            }
        }
        QVERIFY(w->close());
        QCOMPARE(caixas.textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
        Estado().UsuarioAtual.clear();
    }
};

QTEST_MAIN(TstMenuAnexo11)
#include "tst_menuanexo11.moc"
