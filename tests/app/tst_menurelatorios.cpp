// Every item of the reports menu, with the reports right, shows its report.
#include "UsuarioTeste.h"
#include "app/ui/frmMenu.h"
#include "platform/ui/ImpressaoRelatorio.h"
#include "platform/ui/Janelas.h"
#include "shell/Sessao.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"
#include "tools/ui/JanelasRelatorios.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// Walks the actions under the reports menu and triggers each enabled one by its array name and
// index, with report output and modal dialogs replaced by handlers so that nothing is printed or
// waits for a user. Every item must either deliver exactly one report, whose title is collected,
// or show one of the known notices. The user with the right and the window registrations are set
// up before the menu is built.
class TstMenuRelatorios : public QObject
{
    Q_OBJECT
    ProgramaTeste* m_p = nullptr;
    Sessao m_sessao;

private Q_SLOTS:
    void initTestCase()
    {
        m_p = new ProgramaTeste;
        m_p->criaOrgao();
        m_sessao = SessaoAtual();
        m_sessao.periodo = Bimestre(2016, 1);
        m_sessao.descricaoOrgao = QStringLiteral("PREFEITURA DE TESTE");
        RegistraJanelasRelatorios();
        RegistraJanela(QStringLiteral("Identify"), [](QWidget*) -> QWidget* { return nullptr; });
        UsuarioComPermissoes(m_sessao, QStringLiteral("FULANO"), QStringLiteral("P05;"));
    }
    void cleanupTestCase() { delete m_p; }

    void todoItemMostraSeuRelatorio()
    {
        QStringList titulos;
        // Takes the place of the real output: only the title is kept, and the length of the list
        // tells whether an item produced a report.
        ImpressaoRelatorio::InstalaSaida([&](const RelatorioGerado& r, ImpressaoRelatorio::Destino,
                                             int) { titulos << r.titulo; });
        // Presses the dialog's cmdOk directly, without showing it, so the options stay as the
        // dialog set them. A dialog without that button is accepted as well.
        Janelas::InstalaExibidorModal([](QDialog& d) {
            if (auto* ok = d.findChild<QPushButton*>(QStringLiteral("cmdOk"))) ok->click();
            return int(QDialog::Accepted);
        });
        frmMenu menu;
        menu.show();
        MensagensGravadas m;
        const QStringList avisos{
            QStringLiteral("Não disponível"),
            QStringLiteral("Preenchimento de informações do Anexo 23 pelo Kestal")};
        // Splits an action's object name into array and index: "R1(0)" gives "R1" and 0, the two
        // arguments escolhe takes. Actions named otherwise are skipped.
        static const QRegularExpression nome(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
        int itens = 0;
        for (QAction* a :
             menu.findChild<QMenu*>(QStringLiteral("mnuRel"))->findChildren<QAction*>()) {
            const QRegularExpressionMatch r = nome.match(a->objectName());
            if (!r.hasMatch() || a->isSeparator() || a->menu() || !a->isEnabled()) continue;
            m.limpa();
            const int antes = int(titulos.size());
            menu.escolhe(r.captured(1), r.captured(2).toInt());
            if (r.captured(1) == QLatin1String("R1") && r.captured(2) == QLatin1String("0")) {
                // The revenue report opens on its own, without blocking the main window.
                QWidget* w = JanelaAberta(QStringLiteral("frmRelAnexo1R"));
                QVERIFY(w);
                w->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
                w->close();
            }
            ++itens;
            // No new title means no report came out, which is allowed only with exactly one
            // message box carrying one of the two notices.
            if (titulos.size() == antes) {
                QVERIFY2(m.caixas.size() == 1 && avisos.contains(m.ultima().texto),
                         qPrintable(a->objectName() + QStringLiteral(": ") +
                                    m.textos().join(QLatin1Char('|'))));
                continue;
            }
            QVERIFY2(m.caixas.isEmpty(), qPrintable(a->objectName() + QStringLiteral(": ") +
                                                    m.textos().join(QLatin1Char('|'))));
            QCOMPARE(titulos.size(), antes + 1);
        }
        ImpressaoRelatorio::InstalaSaida({});
        Janelas::InstalaExibidorModal({});
        // Guards against passing on an empty or shortened menu, where the loop would have little
        // or nothing to check.
        QVERIFY(itens >= 48);
        // A report of its own for each key of the report table, and the revenue report.
        QCOMPARE(QSet<QString>(titulos.cbegin(), titulos.cend()).size(), titulos.size());
        QVERIFY(titulos.size() >= 48);
    }
};

VADU_TESTE_JANELAS(TstMenuRelatorios)
#include "tst_menurelatorios.moc"
