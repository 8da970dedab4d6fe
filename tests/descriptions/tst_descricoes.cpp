// The annex descriptions against the body database the program's own scripts
// build: every table, key, column and catalogue they name stands there, and a
// statement that names by marks names only what it was given.
#include "annexes/annex14/descricao/DescricaoAnexo14.h"
#include "annexes/annex27/descricao/DescricaoAnexo27.h"
#include "annexes/annexes15and16/descricao/DescricaoAnexos15e16.h"
#include "annexes/registers/descricao/DescricaoAnexo25.h"
#include "annexes/registers/descricao/DescricaoAnexo26.h"
#include "annexes/statements/descricao/DescricaoAnexo04.h"
#include "annexes/statements/descricao/DescricaoAnexo06.h"
#include "descriptions/ComNomes.h"
#include "descriptions/Descricoes.h"
#include "platform/Banco.h"
#include "platform/Erro.h"
#include "shell/Estado.h"
#include "support/Executor.h"
#include "support/ProgramaTeste.h"

#include <QRegularExpression>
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
            // The court's API tables (Annexes 38 and 42) have no period.
            QStringList nomes = QStringList{t->periodo} + t->chaves + t->nomes();
            nomes.removeAll(QString());
            for (const QString& c : nomes)
                QVERIFY2(existentes.contains(c.toLower()),
                         qPrintable(t->nome + QLatin1Char('.') + c));
        }
    }

    // A check text's "{Coluna}" marks name columns of its own table.
    void marcasDosTextosSaoColunas()
    {
        static const QRegularExpression marca(QStringLiteral("\\{([A-Za-z_0-9]+)\\}"));
        int marcas = 0;
        for (const TabelaAnexo* t : TabelasDescritas()) {
            const QSet<QString> existentes = colunasDe(t->nome);
            for (const ColunaAnexo& c : t->colunas)
                for (const QString& texto : {c.nulo, c.naoNumerico})
                    for (auto it = marca.globalMatch(texto); it.hasNext(); ++marcas) {
                        const QString nome = it.next().captured(1);
                        QVERIFY2(existentes.contains(nome.toLower()),
                                 qPrintable(t->nome + QLatin1Char('.') + nome));
                    }
        }
        QVERIFY(marcas > 0);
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
            QStringList nomes{k->colunaCampo, QStringLiteral("Descricao"), k->colunaDescricao,
                              k->colunaGrupo, k->colunaSecao};
            nomes.removeAll(QString());
            for (const QString& c : nomes)
                QVERIFY2(existentes.contains(c.toLower()),
                         qPrintable(k->tabela + QLatin1Char('.') + c));
        }
    }

    // The table that says an annex has rows is one of the described, and so is
    // every Annex 14 column that names a person.
    void tabelasDosAnexosSaoDescritas()
    {
        int descritos = 0;
        for (int anexo = 1; anexo <= 44; ++anexo)
            if (const TabelaAnexo* t = TabelaDoAnexo(anexo)) {
                QVERIFY2(TabelasDescritas().contains(t), qPrintable(QString::number(anexo)));
                ++descritos;
            }
        QCOMPARE(descritos, 37);
        for (const Descricao14::ColunaPessoa& p : Descricao14::ColunasPessoa()) {
            const QString tabela = Descricao14::Tabela(p.nivel).nome;
            QVERIFY2(colunasDe(tabela).contains(p.coluna.toLower()),
                     qPrintable(tabela + QLatin1Char('.') + p.coluna));
        }
    }

    // Every column of the schema that holds a person's id is registered, so that
    // the clean-ups of the register keep every person a row names; and every
    // registered one stands there.
    void colunasDePessoaRegistradas()
    {
        QSet<QString> registradas;
        for (const ColunaPessoaAnexo& p : ColunasPessoa()) {
            QVERIFY2(colunasDe(p.tabela).contains(p.coluna.toLower()),
                     qPrintable(p.tabela + QLatin1Char('.') + p.coluna));
            registradas.insert((p.tabela + QLatin1Char('.') + p.coluna).toLower());
        }
        int vistas = 0;
        for (const QString& tabela : Estado().BancoOrgao.tabelas()) {
            if (tabela.compare(QLatin1String("Pessoa"), Qt::CaseInsensitive) == 0 ||
                tabela.startsWith(QLatin1String("sqlite_")))
                continue;
            for (const QString& coluna : Estado().BancoOrgao.colunas(tabela)) {
                const QString c = coluna.toLower();
                if (c != QLatin1String("idpessoa") && !c.contains(QLatin1String("pessoa_idpessoa")))
                    continue;
                ++vistas;
                QVERIFY2(registradas.contains(tabela.toLower() + QLatin1Char('.') + c),
                         qPrintable(tabela + QLatin1Char('.') + coluna));
            }
        }
        QCOMPARE(vistas, registradas.size());
    }

    // Every Annex 14 mark stands for one of its tables or for a column of one of them.
    void marcasDoAnexo14Existem()
    {
        QSet<QString> tabelas, colunas;
        for (const auto& [marca, nome] : Descricao14::Nomes())
            if (Estado().BancoOrgao.existeTabela(nome)) tabelas.insert(nome);
        for (const QString& t : tabelas)
            colunas.unite(colunasDe(t));
        QCOMPARE(tabelas.size(), 11);
        for (const auto& [marca, nome] : Descricao14::Nomes()) {
            QVERIFY2(tabelas.contains(nome) || colunas.contains(nome.toLower()), qPrintable(marca));
            QCOMPARE(ComTabelasAnexo14(QLatin1Char('{') + marca + QLatin1Char('}')), nome);
        }
        QCOMPARE(ComTabelasAnexo14(
                     QStringLiteral("SELECT {notaEmpenho} FROM {empenho} WHERE {idEmpenho} = ?")),
                 QStringLiteral(
                     "SELECT nota_empenho FROM tabAnexo14Movimento WHERE idAnexo14Empenho = ?"));
    }

    // The fixed code tables Annex 27's rows refer to, and every name its marks stand for.
    void codigosFixosDoAnexo27Existem()
    {
        for (const QString& t :
             {Descricao27::TabelaTipoCargo(), Descricao27::TabelaGrauInstrucao(),
              Descricao27::TabelaFormaIngresso(), Descricao27::TabelaFormaAfastamento()}) {
            const QSet<QString> existentes = colunasDe(t);
            QVERIFY2(existentes.contains(Descricao27::Nome().codigo.toLower()), qPrintable(t));
            QVERIFY2(existentes.contains(Descricao27::Nome().descricao.toLower()), qPrintable(t));
        }
        QCOMPARE(
            ComNomesAnexo27(QStringLiteral("SELECT {vencimento} FROM {folha} WHERE {cpfFolha} IN "
                                           "(SELECT {cpfPessoa} FROM {pessoal})")),
            QStringLiteral("SELECT vencimentoBase FROM tabAnexo27Movimento WHERE cpf IN "
                           "(SELECT CPF FROM tabAnexo27Pessoal)"));
    }

    // A formula names only lines of its annex's catalogue.
    void formulasNomeiamLinhasDoCatalogo_data()
    {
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
        for (Consulta c =
                 Estado().BancoOrgao.consulta(QStringLiteral("SELECT campo FROM %1").arg(catalogo));
             !c.eof(); c.proximo())
            linhas.insert(c.inteiro(0));
        QVERIFY(!formulas.isEmpty());
        for (const Formula& f : formulas) {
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
            if (nome == Descricao15::Filtrados()) continue;
            QVERIFY2(existentes.contains(nome.toLower()) || Estado().BancoOrgao.existeTabela(nome),
                     qPrintable(marca));
        }
    }

    void marcasViramNomes()
    {
        QCOMPARE(ComNomes(QStringLiteral("SELECT {c} FROM {t} WHERE {c} > 0"),
                          {{QStringLiteral("t"), QStringLiteral("tabX")},
                           {QStringLiteral("c"), QStringLiteral("Valor")}}),
                 QStringLiteral("SELECT Valor FROM tabX WHERE Valor > 0"));
        // A mark without a name, or a name that is no identifier, never reaches the statement.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, ComNomes(QStringLiteral("SELECT {x} FROM t"), {}));
        QVERIFY_THROWS_EXCEPTION(
            ErroBanco, ComNomes(QStringLiteral("SELECT 1 FROM {t}"),
                                {{QStringLiteral("t"), QStringLiteral("t; DROP TABLE x")}}));
    }
};

VADU_TESTE_NUCLEO(TesteDescricoes)
#include "tst_descricoes.moc"
