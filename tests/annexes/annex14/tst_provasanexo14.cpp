// Probes of the Annex 14 registers.
#include "annexes/annex14/ProvasAnexo14.h"
#include "shell/Estado.h"
#include "support/Executor.h"
#include "support/ProgramaTeste.h"

#include <QtTest>
#include <memory>

// Each test starts from emptied tables and inserts the rows it needs, so no test depends on what
// another one recorded.
class TstProvasAnexo14 : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramaTeste> m_programa;
    // Goes through Estado on each call, so it can only be used once initTestCase has built the
    // program and its organ.
    static const Banco& banco() { return Estado().BancoOrgao; }

private Q_SLOTS:
    void initTestCase()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
    }
    void cleanupTestCase() { m_programa.reset(); }
    // QtTest calls this before every data row as well as every test. The empenho test inserts the
    // same fixed ids for each of its rows, so without the deletes the second row would meet the
    // records of the first.
    void init()
    {
        for (const char* t :
             {"tabAnexo14_Liquidacao", "tabAnexo14Movimento", "tabAnexo14_TipoEmpenho",
              "ClassificacaoInstitucionalOrgao", "ClassificacaoInstitucionalUnidadeOrcamentaria"})
            banco().executa(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    }

    void liquidacao()
    {
        // Two liquidations under two different commitments, so that a number can exist without
        // belonging to the commitment asked about.
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo14_Liquidacao (Anexo14Empenho_idAnexo14Empenho, "
                           "numero_documento_liquidacao) VALUES (7, 'L-001'), (8, 'L-002')"));
        QVERIFY(ExisteLiquidacao(banco(), QStringLiteral("7"), QStringLiteral("L-001")));
        // "L-002" is recorded, but under commitment 8. Both the commitment and the number must
        // match in the same row.
        QVERIFY(!ExisteLiquidacao(banco(), QStringLiteral("7"), QStringLiteral("L-002")));
        QVERIFY(!ExisteLiquidacao(banco(), QStringLiteral("9"), QStringLiteral("L-001")));
        // An empty commitment id finds nothing, even though the number exists.
        QVERIFY(!ExisteLiquidacao(banco(), QString(), QStringLiteral("L-001")));
    }

    // The rows from "outro tipo" to "tipo inexistente" each change a single field of the first
    // row, so a wrong true points at the one condition that was not applied.
    void empenho_data()
    {
        QTest::addColumn<QString>("processo");
        QTest::addColumn<QString>("procedimento");
        QTest::addColumn<QString>("nota");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("existe");
        QTest::newRow("letra do tipo") << "P-10"
                                       << "3"
                                       << "N-1"
                                       << "02000000001"
                                       << "O" << true;
        // The stored type id is 1, and both the letter "O" and the code "1" must lead to it.
        QTest::newRow("codigo do tipo") << "P-10"
                                        << "3"
                                        << "N-1"
                                        << "02000000001"
                                        << "1" << true;
        // The type asked for is compared with the commitment's own: P-10 is recorded with type 1,
        // so "G" does not find it.
        QTest::newRow("outro tipo") << "P-10"
                                    << "3"
                                    << "N-1"
                                    << "02000000001"
                                    << "G" << false;
        QTest::newRow("outra nota") << "P-10"
                                    << "3"
                                    << "N-2"
                                    << "02000000001"
                                    << "O" << false;
        QTest::newRow("outro processo") << "P-11"
                                        << "3"
                                        << "N-1"
                                        << "02000000001"
                                        << "O" << false;
        QTest::newRow("outro procedimento") << "P-10"
                                            << "4"
                                            << "N-1"
                                            << "02000000001"
                                            << "O" << false;
        // Organ 03 exists, but unit 000000001 is recorded only under organ 02. The unit must be
        // looked for within its organ, not by its own code alone.
        QTest::newRow("unidade de outro orgao") << "P-10"
                                                << "3"
                                                << "N-1"
                                                << "03000000001"
                                                << "O" << false;
        // Organ 02 exists but has no unit 000000009, so the unit cannot be resolved and the answer
        // is false.
        QTest::newRow("unidade inexistente") << "P-10"
                                             << "3"
                                             << "N-1"
                                             << "02000000009"
                                             << "O" << false;
        // A letter that stands for no type must give false, not a search that ignores the type.
        QTest::newRow("tipo inexistente") << "P-10"
                                          << "3"
                                          << "N-1"
                                          << "02000000001"
                                          << "X" << false;
        // Commitments of type id 4 never count, even an identical row.
        QTest::newRow("tipo quatro") << "P-20"
                                     << "3"
                                     << "N-9"
                                     << "02000000001"
                                     << "R" << false;
        // The same commitment asked for by code, so the exclusion does not depend on the type
        // being given as a letter.
        QTest::newRow("tipo quatro pelo codigo") << "P-20"
                                                 << "3"
                                                 << "N-9"
                                                 << "02000000001"
                                                 << "4" << false;
    }
    void empenho()
    {
        QFETCH(QString, processo);
        QFETCH(QString, procedimento);
        QFETCH(QString, nota);
        QFETCH(QString, unidade);
        QFETCH(QString, tipo);
        QFETCH(bool, existe);
        // Organ 03 gets no unit of its own; it is there for the row that asks for a unit under the
        // wrong organ.
        banco().executa(QStringLiteral("INSERT INTO ClassificacaoInstitucionalOrgao "
                                       "(idClassificacaoInstitucionalOrgao, codigo) VALUES "
                                       "(1, '02'), (2, '03')"));
        // The unit given in the rows is the organ's code followed by the unit's: "02000000001" is
        // "02" and "000000001", which lead to organ 1 and unit 11.
        banco().executa(QStringLiteral("INSERT INTO ClassificacaoInstitucionalUnidadeOrcamentaria "
                                       "(idClassificacaoInstitucionalUnidadeOrcamentaria, "
                                       "ClassificacaoInstitucionalOrgao_idClassInstOrgao, codigo) "
                                       "VALUES (11, 1, '000000001')"));
        banco().executa(QStringLiteral("INSERT INTO tabAnexo14_TipoEmpenho (idTipoEmpenho, codigo) "
                                       "VALUES (1, '1'), (2, '2'), (3, '3'), (4, '4')"));
        // The second commitment has type 4 and is otherwise complete, so only its type can keep
        // the P-20 rows from finding it.
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo14Movimento (numero_processo_despesa, "
            "TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio, nota_empenho, "
            "ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO, "
            "TipoEmpenho_idTipoEmpenho) VALUES ('P-10', 3, 'N-1', 11, 1), "
            "('P-20', 3, 'N-9', 11, 4)"));
        // The arguments are passed as text just as the rows give them, so turning the unit and
        // type into ids is tested together with the search.
        QCOMPARE(ExisteEmpenho(banco(), processo, procedimento, nota, unidade, tipo), existe);
    }
};

VADU_TESTE_NUCLEO(TstProvasAnexo14)
#include "tst_provasanexo14.moc"
