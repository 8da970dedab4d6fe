// The annex descriptions against the body database the program's own scripts
// build: every table, key, column and catalogue they name stands there, and a
// statement that names by marks names only what it was given.
#include "annexes/descricoes/ComNomes.h"
#include "annexes/descricoes/DescricaoAnexo04.h"
#include "annexes/descricoes/DescricaoAnexo06.h"
#include "annexes/descricoes/DescricaoAnexos15e16.h"
#include "annexes/descricoes/Descricoes.h"
#include "platform/Banco.h"
#include "platform/Erro.h"
#include "shell/Estado.h"
#include "support/ProgramaTeste.h"

#include <QSet>
#include <QTest>
#include <memory>

namespace {

// Names are lowered here and callers lower the name they look up, so a difference in case between
// a description and the database does not count as a missing column. Callers read an empty set as
// a missing table.
QSet<QString> colunasDe(const QString& tabela)
{
    QSet<QString> r;
    for (const QString& c : Estado().BancoOrgao.colunas(tabela))
        r.insert(c.toLower());
    return r;
}

} // namespace

// The fixture in m_programa is built once and kept until the class is destroyed, because the tests
// read the database through the global Estado() and not through a handle of their own.
class TesteDescricoes : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramaTeste> m_programa;

private Q_SLOTS:
    // Qt Test runs this slot once, before the first test.
    void initTestCase()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao();
    }

    void tabelasEColunasExistem()
    {
        for (const TabelaAnexo* t : TabelasDescritas()) {
            const QSet<QString> existentes = colunasDe(t->nome);
            // Checked before the columns so that a missing table is reported by its own name and
            // not as a missing first column.
            QVERIFY2(!existentes.isEmpty(), qPrintable(t->nome));
            // Period, keys and value columns go through one check; the first absent one ends the
            // test with a message of the form table.column.
            for (const QString& c : QStringList{t->periodo} + t->chaves + t->nomes())
                QVERIFY2(existentes.contains(c.toLower()), qPrintable(t->nome + QLatin1Char('.') + c));
        }
    }

    void catalogosExistem()
    {
        for (const CatalogoAnexo* k : CatalogosDescritos()) {
            const QSet<QString> existentes = colunasDe(k->tabela);
            QVERIFY2(!existentes.isEmpty(), qPrintable(k->tabela));
            QStringList nomes{k->colunaCampo, QStringLiteral("Descricao"), k->colunaGrupo, k->colunaSecao};
            // A catalogue may leave its group or section column unnamed. Those blanks are dropped,
            // since a blank name is never among the table's columns and would fail the check
            // below.
            nomes.removeAll(QString());
            for (const QString& c : nomes)
                QVERIFY2(existentes.contains(c.toLower()), qPrintable(k->tabela + QLatin1Char('.') + c));
        }
    }

    // A formula names only lines of its annex's catalogue.
    void formulasNomeiamLinhasDoCatalogo_data()
    {
        // The number selects both the catalogue and the formula list in the test: 0 and 1 share
        // Annex 04's catalogue but take its revenue and expense formulas, 2 is Annex 06 and 3 is
        // Annex 16.
        QTest::addColumn<int>("quais");
        QTest::newRow("04 receita") << 0;
        QTest::newRow("04 despesa") << 1;
        QTest::newRow("06") << 2;
        QTest::newRow("16") << 3;
    }
    void formulasNomeiamLinhasDoCatalogo()
    {
        QFETCH(int, quais);
        const QString catalogo = quais < 2    ? Descricao04::Catalogo().tabela
                                 : quais == 2 ? Descricao06::Catalogo().tabela
                                              : Descricao16::Catalogo().tabela;
        const QList<Formula>& formulas = quais == 0   ? Descricao04::FormulasReceita()
                                         : quais == 1 ? Descricao04::FormulasDespesa()
                                         : quais == 2 ? Descricao06::Formulas()
                                                      : Descricao16::Formulas();
        QSet<qint64> linhas;
        // The table name is put into the text with arg because SQL cannot bind an identifier as a
        // parameter.
        for (Consulta c = Estado().BancoOrgao.consulta(QStringLiteral("SELECT campo FROM %1").arg(catalogo));
             !c.eof(); c.proximo())
            linhas.insert(c.inteiro(0));
        // With an empty list the loop below would check nothing and the test would pass.
        QVERIFY(!formulas.isEmpty());
        for (const Formula& f : formulas) {
            // Both ends are checked: the line a formula fills and, below, each line its terms
            // read.
            QVERIFY2(linhas.contains(f.campo), qPrintable(QString::number(f.campo)));
            for (const Termo& t : f.termos)
                QVERIFY2(linhas.contains(t.campo), qPrintable(QString::number(t.campo)));
        }
    }

    // The names Annex 15's statements use besides its tables' keys and columns
    // stand in its tables too; only the filter's table is made when needed.
    void nomesDoAnexo15Existem()
    {
        const QSet<QString> existentes = colunasDe(Descricao15::Movimento().nome) +
                                         colunasDe(Descricao15::Entes().nome) +
                                         colunasDe(Descricao15::Catalogo().tabela);
        for (const auto& [marca, nome] : Descricao15::Nomes()) {
            if (nome == Descricao15::Filtrados())
                continue;
            // A name may be a column of one of the three tables or a table itself, so either match
            // is enough. The message gives the mark, not the name.
            QVERIFY2(existentes.contains(nome.toLower()) || Estado().BancoOrgao.existeTabela(nome), qPrintable(marca));
        }
    }

    void marcasViramNomes()
    {
        // The mark {c} stands twice and both places must be filled, whatever the order of the
        // pairs.
        QCOMPARE(ComNomes(QStringLiteral("SELECT {c} FROM {t} WHERE {c} > 0"),
                          {{QStringLiteral("t"), QStringLiteral("tabX")}, {QStringLiteral("c"), QStringLiteral("Valor")}}),
                 QStringLiteral("SELECT Valor FROM tabX WHERE Valor > 0"));
        // A mark without a name, or a name that is no identifier, never reaches the statement.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, ComNomes(QStringLiteral("SELECT {x} FROM t"), {}));
        // The mark does have a name here, so the refusal can only come from the name's form: it
        // holds a semicolon and spaces.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, ComNomes(QStringLiteral("SELECT 1 FROM {t}"),
                                                     {{QStringLiteral("t"), QStringLiteral("t; DROP TABLE x")}}));
    }
};

QTEST_GUILESS_MAIN(TesteDescricoes)
#include "tst_descricoes.moc"
