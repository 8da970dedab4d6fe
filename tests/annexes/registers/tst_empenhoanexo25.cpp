// The Annex 25 advance takes its commitment from the commitment chain's lookup,
// opened by its name from the cell button: the chosen note goes into the cell.
#include "annexes/annex14/ui/RegistraJanelasAnexo14.h"
#include "annexes/registers/Anexo25.h"
#include "annexes/registers/ui/frmAnexo25.h"
#include "platform/ui/Janelas.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QDialog>
#include <QTest>

using namespace JanelaTeste;
using Anexo25::ColC;

class TesteEmpenhoAnexo25 : public QObject, CorpoTeste
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        criaCorpo();
        RegistraJanelasAnexo14();
    }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"),
                {"tabAnexo25Movimento", "tabAnexo14Movimento"});
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo14Movimento (bimestre_referencia, nota_empenho, "
                           "valor_empenho) VALUES ('201602', 'NE-7', 10000000)"));
    }
    void cleanup() { Janelas::InstalaExibidorModal({}); }

    void notaEscolhidaNaLista()
    {
        QString janela;
        Janelas::InstalaExibidorModal([&janela](QDialog& d) {
            janela = d.objectName();
            Grade* lista = d.findChild<Grade*>(QStringLiteral("Grid"));
            if (!lista || lista->quantidadeLinhas() != 1 || !lista->defineLinhaAtual(1)) return 0;
            Q_EMIT lista->cliqueDuplo();
            return d.result();
        });
        frmAnexo25 j(SessaoAtual());
        j.show();
        auto* g = j.findChild<Grade*>(QStringLiteral("GridAnexo"));
        botao(*g, Grade::LinhaNova, int(ColC::Empenho));
        QCOMPARE(janela, QStringLiteral("frmLocalizaEmpenho"));
        QCOMPARE(g->valor(int(ColC::Empenho)).toString(), QStringLiteral("NE-7"));
        QCOMPARE(textos(), QStringList());
        g->cancelaEdicao();
    }
};

VADU_TESTE_JANELAS(TesteEmpenhoAnexo25)
#include "tst_empenhoanexo25.moc"
