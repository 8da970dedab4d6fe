// The annex descriptions against the body database the program's own scripts
// build: every table, key, column and catalogue they name stands there, and a
// statement that names by marks names only what it was given.
#include "annexes/descricoes/ComNomes.h"
#include "annexes/descricoes/DescricaoAnexo04.h"
#include "annexes/descricoes/DescricaoAnexo06.h"
#include "annexes/descricoes/DescricaoAnexo14.h"
#include "annexes/descricoes/DescricaoAnexo25.h"
#include "annexes/descricoes/DescricaoAnexo26.h"
#include "annexes/descricoes/Descricoes.h"
#include "platform/Banco.h"
#include "platform/Erro.h"
#include "shell/Estado.h"
#include "support/ProgramaTeste.h"

#include <QSet>
#include <QTest>
#include <memory>

namespace {

QSet<QString> colunasDe(const QString& tabela)
{
    QSet<QString> r;
    for (const QString& c : Estado().BancoOrgao.colunas(tabela))
        r.insert(c.toLower());
    return r;
}

} // namespace

class TesteDescricoes : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramaTeste> m_programa;

private Q_SLOTS:
    void initTestCase()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao();
    }

    void tabelasEColunasExistem()
    {
        for (const TabelaAnexo* t : TabelasDescritas()) {
            const QSet<QString> existentes = colunasDe(t->nome);
            QVERIFY2(!existentes.isEmpty(), qPrintable(t->nome));
            for (const QString& c : QStringList{t->periodo} + t->chaves + t->nomes())
                QVERIFY2(existentes.contains(c.toLower()), qPrintable(t->nome + QLatin1Char('.') + c));
        }
    }

    // Names a description holds beside its tables: the legal bases of Annex 25
    // and the payment column that names an Annex 26 account.
    void nomesAvulsosExistem()
    {
        QVERIFY(colunasDe(Descricao25::TabelaBaseLegal()).contains(QStringLiteral("codigo")));
        QVERIFY(colunasDe(Descricao14::Tabela(Descricao14::Nivel::Pagamento).nome)
                    .contains(Descricao26::ContaDoPagamento().toLower()));
        QCOMPARE(ComNomesAnexo26(QStringLiteral("SELECT {IdConta} FROM {TabelaConta}")),
                 QStringLiteral("SELECT idAnexo26ContaBancaria FROM tabAnexo26ContaBancaria"));
    }

    void catalogosExistem()
    {
        for (const CatalogoAnexo* k : CatalogosDescritos()) {
            const QSet<QString> existentes = colunasDe(k->tabela);
            QVERIFY2(!existentes.isEmpty(), qPrintable(k->tabela));
            QStringList nomes{k->colunaCampo, QStringLiteral("Descricao"), k->colunaGrupo, k->colunaSecao};
            nomes.removeAll(QString());
            for (const QString& c : nomes)
                QVERIFY2(existentes.contains(c.toLower()), qPrintable(k->tabela + QLatin1Char('.') + c));
        }
    }

    // A formula names only lines of its annex's catalogue.
    void formulasNomeiamLinhasDoCatalogo_data()
    {
        QTest::addColumn<int>("quais");
        QTest::newRow("04 receita") << 0;
        QTest::newRow("04 despesa") << 1;
        QTest::newRow("06") << 2;
    }
    void formulasNomeiamLinhasDoCatalogo()
    {
        QFETCH(int, quais);
        const QString catalogo = quais < 2 ? Descricao04::Catalogo().tabela : Descricao06::Catalogo().tabela;
        const QList<Formula>& formulas = quais == 0   ? Descricao04::FormulasReceita()
                                         : quais == 1 ? Descricao04::FormulasDespesa()
                                                      : Descricao06::Formulas();
        QSet<qint64> linhas;
        for (Consulta c = Estado().BancoOrgao.consulta(QStringLiteral("SELECT campo FROM %1").arg(catalogo));
             !c.eof(); c.proximo())
            linhas.insert(c.inteiro(0));
        QVERIFY(!formulas.isEmpty());
        for (const Formula& f : formulas) {
            QVERIFY2(linhas.contains(f.campo), qPrintable(QString::number(f.campo)));
            for (const Termo& t : f.termos)
                QVERIFY2(linhas.contains(t.campo), qPrintable(QString::number(t.campo)));
        }
    }

    void marcasViramNomes()
    {
        QCOMPARE(ComNomes(QStringLiteral("SELECT {c} FROM {t} WHERE {c} > 0"),
                          {{QStringLiteral("t"), QStringLiteral("tabX")}, {QStringLiteral("c"), QStringLiteral("Valor")}}),
                 QStringLiteral("SELECT Valor FROM tabX WHERE Valor > 0"));
        // A mark without a name, or a name that is no identifier, never reaches the statement.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, ComNomes(QStringLiteral("SELECT {x} FROM t"), {}));
        QVERIFY_THROWS_EXCEPTION(ErroBanco, ComNomes(QStringLiteral("SELECT 1 FROM {t}"),
                                                     {{QStringLiteral("t"), QStringLiteral("t; DROP TABLE x")}}));
    }
};

QTEST_GUILESS_MAIN(TesteDescricoes)
#include "tst_descricoes.moc"
