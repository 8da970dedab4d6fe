// What the nature, function and classification pickers list.
#include "classification/Fontes.h"
#include "classification/Institucional.h"
#include "classification/Programatica.h"
#include "classification/Seletores.h"
#include "classification/ui/AcoesClassificacao.h"
#include "shell/Sessao.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"

#include <QTest>

namespace {

// Keeps the codes in list order and drops the descriptions, so a test can compare content and
// order, repeated codes included, in one QCOMPARE.
QStringList codigos(const Seletores::Lista& itens)
{
    QStringList r;
    for (const auto& i : itens.itens)
        r << i.codigo;
    return r;
}

// Walks the query from its current row to the end and turns each row into one string, its columns
// joined by a bar: code 1100000000 with description Própria gives "1100000000|Própria". No rows
// gives an empty list. A row whose first column is empty starts with the bar, which fontes()
// relies on.
QStringList linhas(Consulta c)
{
    QStringList r;
    for (; !c.eof(); c.proximo()) {
        QStringList campos;
        for (int i = 0; i < c.colunas(); ++i)
            campos << c.texto(i);
        r << campos.join(QLatin1Char('|'));
    }
    return r;
}

} // namespace

// QObject has to stay the first base because moc requires it. The session, the database and
// prepara() come from CorpoTeste. Tests change the session's body and period freely, so a test
// that depends on either calls prepara() first.
class TesteSeletores : public QObject, CorpoTeste
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once for the class, not before each test, so rows written by one test stay until
    // something clears them.
    void initTestCase() { criaCorpo(); }
    void cleanupTestCase() { m_programa.reset(); }

    void cascata_data()
    {
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QString>("modalidade");
        QTest::addColumn<QString>("elemento");
        QTest::addColumn<QStringList>("grupos");
        QTest::addColumn<QString>("umElemento");
        QTest::addColumn<QStringList>("desdobramentos");
        // Category 9 is the one case where modality 00 must be offered; cascata() checks the same
        // rule from the other side for categories 3 and 4.
        QTest::newRow("reserva") << "9"
                                 << "00"
                                 << "00" << QStringList{"0"} << "00" << QStringList{"00"};
        QTest::newRow("corrente") << "3"
                                  << "90"
                                  << "13" << QStringList{"1", "2", "3"} << "13"
                                  << QStringList{"01", "02", "03", "99"};
        // Same element as the row above, but modality 50 instead of 90: 03 comes twice and 05 is
        // added. The breakdown therefore depends on the modality too, and repeated codes must not
        // be merged.
        QTest::newRow("elemento 13 em outra modalidade")
            << "3"
            << "50"
            << "13" << QStringList{"1", "2", "3"} << "13"
            << QStringList{"01", "02", "03", "03", "05", "99"};
        QTest::newRow("outro elemento") << "4"
                                        << "90"
                                        << "51" << QStringList{"4", "5", "6"} << "51"
                                        << QStringList{"01", "02", "03", "04", "99"};
    }
    void cascata()
    {
        QFETCH(QString, categoria);
        QFETCH(QString, modalidade);
        QFETCH(QString, elemento);
        QFETCH(QStringList, grupos);
        QFETCH(QString, umElemento);
        QFETCH(QStringList, desdobramentos);
        prepara(QStringLiteral("P001"), QStringLiteral("201602"), {});
        QCOMPARE(codigos(Seletores::Categorias(m_sessao.banco)), (QStringList{"3", "4", "9"}));
        QCOMPARE(codigos(Seletores::Grupos(m_sessao.banco, categoria)), grupos);
        const QStringList mods = codigos(Seletores::Modalidades(m_sessao.banco, categoria));
        QVERIFY(mods.contains(modalidade));
        // Compares two booleans, so it fails both when 00 is missing for category 9 and when it
        // appears for another category.
        QCOMPARE(mods.contains(QStringLiteral("00")), categoria == QLatin1String("9"));
        QVERIFY(codigos(Seletores::Elementos(m_sessao.banco, categoria, modalidade))
                    .contains(umElemento));
        // With no modality chosen yet, the element list must still leave out 99.
        QVERIFY(!codigos(Seletores::Elementos(m_sessao.banco, categoria, {}))
                     .contains(QStringLiteral("99")));
        // The element goes before the modality here, while Elementos takes the category and then
        // the modality. They are all strings, so a swap would compile.
        QCOMPARE(codigos(Seletores::Desdobramentos(m_sessao.banco, elemento, modalidade)),
                 desdobramentos);
    }

    void faltas()
    {
        // Four levels are filled and the last is empty, so the message names the breakdown field.
        QCOMPARE(Seletores::FaltaNatureza("3", "1", "90", "13", {}),
                 QStringLiteral("Por selecione um código no campo Desdobramento de Despesa."));
        // With all five levels empty there is still one message, and it names the first field of
        // the cascade.
        QCOMPARE(Seletores::FaltaNatureza({}, {}, {}, {}, {}),
                 QStringLiteral("Por selecione um código no campo Categoria Econômica."));
        QCOMPARE(Seletores::FaltaFuncional("04", {}),
                 QStringLiteral("Por selecione um código no campo Sub-Função."));
        // An empty string means nothing is missing.
        QVERIFY(Seletores::FaltaFuncional("04", "122").isEmpty());
        QVERIFY(codigos(Seletores::Funcoes(m_sessao.banco)).contains(QStringLiteral("04")));
        QVERIFY(codigos(Seletores::Subfuncoes(m_sessao.banco)).contains(QStringLiteral("122")));
    }

    void fontes()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201602"),
                {"Fontes", "FontesGovernoMunicipal"});
        // Needs both source tables empty at this point; the three saves below turn the answer to
        // true.
        QVERIFY(!Seletores::HaFontesParaEscolha(m_sessao));
        // Saved without a description, this source is later listed with ". . " in that column.
        AcoesFontes::GravaManual(m_sessao, QStringLiteral("1000000000"), {});
        AcoesFontes::GravaManual(m_sessao, QStringLiteral("1100000000"), QStringLiteral("Própria"));
        // The composed source is the third row of the list, and the pattern 1* does not match it,
        // which is why that search finds two rows and not three.
        AcoesFontes::GravaComposta(m_sessao, QStringLiteral("0"), QStringLiteral("1"),
                                   QStringLiteral("001"), QStringLiteral("00000"), {});
        QVERIFY(Seletores::HaFontesParaEscolha(m_sessao));
        // Kept to be compared again once rows without a municipal code have been added.
        const QStringList inicial = linhas(Seletores::FontesInicial(m_sessao));
        QCOMPARE(inicial.size(), 3);
        QCOMPARE(inicial[0], QStringLiteral("1000000000|. . "));
        QCOMPARE(inicial[1], QStringLiteral("1100000000|Própria"));
        QCOMPARE(linhas(Seletores::FontesBusca(m_sessao, QStringLiteral("1000000000"))),
                 QStringList{QStringLiteral("1000000000|. . ")});
        // Without a wildcard the search wants the whole code: 1 does not find 1000000000.
        QCOMPARE(linhas(Seletores::FontesBusca(m_sessao, QStringLiteral("1"))), QStringList());
        // The asterisk is the wildcard: 1* finds 1000000000 and 1100000000.
        QCOMPARE(linhas(Seletores::FontesBusca(m_sessao, QStringLiteral("1*"))).size(), 2);
        // The SQL wildcard typed by the user is an ordinary character, and no code contains it.
        QCOMPARE(linhas(Seletores::FontesBusca(m_sessao, QStringLiteral("1%"))), QStringList());
        // The state sources every body is given, and a link to a source removed, have no
        // municipal code: nothing to pick, in the list or in a search.
        banco().executa(QStringLiteral(
            "INSERT INTO Fontes (BimReferencia, FontesGovernoEstadual_idFontesGovernoEstadual) "
            "SELECT '201602', idFontesGovernoEstadual FROM FontesGovernoEstadual"));
        // The id 99999 is meant to match no municipal source, so the link leads nowhere.
        banco().executa(QStringLiteral(
            "INSERT INTO Fontes (BimReferencia, FontesGovernoMunicipal_idFontesGovernoMunicipal) "
            "VALUES ('201602', 99999)"));
        QCOMPARE(linhas(Seletores::FontesInicial(m_sessao)), inicial);
        // An empty search text lists everything that has a code, still the three sources saved
        // above.
        const QStringList todas = linhas(Seletores::FontesBusca(m_sessao, {}));
        QCOMPARE(todas.size(), 3);
        for (const QString& l : todas)
            QVERIFY2(!l.startsWith(QLatin1Char('|')), qPrintable(l));
        QCOMPARE(linhas(Seletores::FontesBusca(m_sessao, QStringLiteral("1*"))).size(), 2);
        // A state body: every link of every period.
        m_sessao.codigoOrgao = QStringLiteral("G001");
        AcoesFontes::GravaManual(m_sessao, QStringLiteral("0100000000"), QStringLiteral("x"));
        // Moving the session's period makes the next save a second link for the same code. The
        // search must return both, although the session is now in the third bimester.
        m_sessao.periodo = Bimestre(2016, 3);
        AcoesFontes::GravaManual(m_sessao, QStringLiteral("0100000000"), QStringLiteral("x"));
        QCOMPARE(linhas(Seletores::FontesBusca(m_sessao, QStringLiteral("0100000000")))
                     .count(QStringLiteral("0100000000|x")),
                 2);
    }

    void unidadesEProgramas()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201602"),
                {"ClassificacaoInstitucionalOrgao", "ClassificacaoInstitucionalUnidadeOrcamentaria",
                 "ClassificacaoProgramaticaPrograma", "ClassificacaoProgramaticaProjeto"});
        AcoesInstitucional::Inclui(
            m_sessao, {QStringLiteral("020100"), QStringLiteral("Secretaria de Educação")});
        AcoesInstitucional::Inclui(
            m_sessao, {QStringLiteral("020200"), QStringLiteral("Secretaria de Saúde")});
        QCOMPARE(linhas(Seletores::UnidadesInicial(m_sessao.banco)).size(), 2);
        // The two criteria are combined: Secretaria matches both names, and the code narrows the
        // result to one unit.
        QCOMPARE(linhas(Seletores::UnidadesBusca(m_sessao.banco, QStringLiteral("020200"),
                                                 QStringLiteral("Secretaria"))),
                 QStringList{QStringLiteral("020200|Secretaria de Saúde")});
        // An underscore taken as an SQL wildcard would match both units; as plain text it matches
        // neither.
        QCOMPARE(linhas(Seletores::UnidadesBusca(m_sessao.banco, {}, QStringLiteral("_"))),
                 QStringList());
        AcoesProgramatica::IncluiPrograma(m_sessao,
                                          {QStringLiteral("0001"), QStringLiteral("Educar")});
        AcoesProgramatica::IncluiProjeto(m_sessao, QStringLiteral("0001"),
                                         {QStringLiteral("02001"), QStringLiteral("Merenda")});
        // Programme 0001 is entered again in the next bimester, with a different project under it.
        m_sessao.periodo = Bimestre(2016, 3);
        AcoesProgramatica::IncluiPrograma(m_sessao,
                                          {QStringLiteral("0001"), QStringLiteral("Educar")});
        AcoesProgramatica::IncluiProjeto(m_sessao, QStringLiteral("0001"),
                                         {QStringLiteral("02002"), QStringLiteral("Transporte")});
        // The opening list keeps to the session's period, so project 02001 of the second bimester
        // is absent.
        QCOMPARE(linhas(Seletores::ProgramasInicial(m_sessao)),
                 QStringList{QStringLiteral("0001|02002|Transporte")});
        QCOMPARE(linhas(Seletores::ProgramasBusca(m_sessao, {}, {}, {})).size(), 2);
        // The text 200 occurs in 02001 as well as in 02002, yet the expected answer is just the
        // project of the session's period, whereas the search without criteria returns two rows.
        QCOMPARE(linhas(Seletores::ProgramasBusca(m_sessao, QStringLiteral("0001"),
                                                  QStringLiteral("200"), {})),
                 QStringList{QStringLiteral("0001|02002|Transporte")});
    }
};

// The class has Q_OBJECT inside a .cpp, so the moc output is included below, where the class is
// already complete.
VADU_TESTE_NUCLEO(TesteSeletores)
#include "tst_seletores.moc"
