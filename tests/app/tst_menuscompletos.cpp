// Every item of the annex menus reaches what it names: the window of each
// sphere and menu type is registered, the report has its template and the
// generic import its layout. An item that answered "not available in this
// version" would show here by its caption.
#include "app/Inicio.h"
#include "import/ImportaGenerico.h"
#include "shell/Rotinas.h"
#include "shell/Sessao.h"
#include "shell/TabelaAnexos.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/Executor.h"
#include "support/ProgramaTeste.h"
#include "tools/Relatorios.h"

#include <QTest>

using namespace TabelaAnexos;

// Each test walks Itens(), collects every failing item in a list and checks the list once at the
// end, so one run names all the broken entries instead of stopping at the first.
class TstMenusCompletos : public QObject
{
    Q_OBJECT
    ProgramaTeste* m_p = nullptr;

    // Text that identifies an item in a failure message: its name, then its caption in quotes.
    static QString descreve(const Item& i)
    {
        return i.nome() + QStringLiteral(" \"") + i.legenda + QLatin1Char('"');
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_p = new ProgramaTeste;
        // Fills the registry that JanelaRegistrada() consults in the first test.
        RegistraJanelasPrograma();
    }
    void cleanupTestCase() { delete m_p; }

    void janelasDeCadaEsferaETipo()
    {
        QStringList faltam;
        for (const Item& i : Itens()) {
            if (i.acao != Acao::Janela) continue;
            // Two spheres by five types, the null QVariant being an item opened without a type,
            // give ten window names to look up per item.
            for (const char* esfera : {"E", "M"})
                for (const QVariant& tipo :
                     {QVariant(), QVariant(QStringLiteral("A")), QVariant(QStringLiteral("F")),
                      QVariant(QStringLiteral("C")), QVariant(QStringLiteral("D"))}) {
                    const QString janela = JanelaDoItem(i, QString::fromLatin1(esfera), tipo);
                    // Several of the ten combinations can lead to the same window, so a missing
                    // one is listed once per item.
                    if (!JanelaRegistrada(janela) &&
                        !faltam.contains(descreve(i) + QStringLiteral(": ") + janela))
                        faltam << descreve(i) + QStringLiteral(": ") + janela;
                }
        }
        QVERIFY2(faltam.isEmpty(), qPrintable(faltam.join(QLatin1Char('\n'))));
    }

    void relatoriosComModelo()
    {
        const QString prefixo = QStringLiteral("Relatório - ");
        const QStringList chaves = Relatorios::Chaves();
        QStringList faltam;
        for (const Item& i : Itens()) {
            if (i.acao != Acao::Relatorio) continue;
            // The target must be the 12-character prefix followed by a known key. The startsWith
            // test comes first because mid() alone would cut 12 characters off any target,
            // whatever they were.
            if (!i.alvo.startsWith(prefixo) || !chaves.contains(i.alvo.mid(prefixo.size())))
                faltam << descreve(i);
        }
        QVERIFY2(faltam.isEmpty(), qPrintable(faltam.join(QLatin1Char('\n'))));
    }

    void importacoesComLeiaute()
    {
        QStringList faltam;
        const Sessao semOrgao; // the layouts are there before any body is open
        // The importer is looked up by the item's index, and a result that tests false means no
        // layout.
        for (const Item& i : Itens())
            if (i.acao == Acao::ImportacaoGenerica && !ImportadorGenerico(i.indice, semOrgao))
                faltam << descreve(i);
        QVERIFY2(faltam.isEmpty(), qPrintable(faltam.join(QLatin1Char('\n'))));
    }

    void rotinasInstaladas()
    {
        const RotinasExternas& r = Rotinas();
        // These entries are only tested for being set; none is called.
        QVERIFY(r.LeVersaoXML && r.VerificaVersaoInstalada && r.VerificaVersao &&
                r.ExecutaAtualizador);
        QVERIFY(r.SincronizaAnexo38 && r.SincronizaAnexo42 && r.SincronizaOpcionalidade);
        QVERIFY(r.ContarPessoas && r.VerificaCadastroPessoas);
    }
};

VADU_TESTE_JANELAS(TstMenusCompletos)
#include "tst_menuscompletos.moc"
