// The writers of Annex 21's tables: the window's saves and the import write a row
// through the same one, by column name, and a writer whose description and row
// disagree refuses naming the column, having written nothing.
#include "annexes/frames/ChavesDaExecucao.h"
#include "annexes/registers/ArmazemAnexo21.h"
#include "annexes/registers/descricao/DescricaoAnexo21.h"
#include "platform/Banco.h"
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/FixtureAnexos.h"
#include "support/TextoDaRecusa.h"

#include <QtTest>

using Descricao21::Nivel;

namespace {

Convenio convenio(const QString& processo)
{
    return {.numeroProcesso = processo,
            .cnpjRecebedor = QStringLiteral("11222333000181"),
            .nomeRecebedor = QStringLiteral("Associação"),
            .objeto = QStringLiteral("Objeto"),
            .fonteRecurso01 = QStringLiteral("100"),
            .valorFonte01 = Moeda::deCentavos(123456),
            .fonteRecurso02 = QStringLiteral("200"),
            .valorFonte02 = std::nullopt,
            .fonteRecurso03 = QStringLiteral("300"),
            .valorFonte03 = Moeda::deCentavos(5),
            .inicioVigencia = QDate(2016, 1, 1),
            .terminoVigencia = DataRegistro::DoArquivo(QStringLiteral("31/02/2016")),
            .dataAssinatura = QDate(2016, 1, 10),
            .dataPublicacao = {}};
}

// The description of a level without one of its columns (a value column or the
// key after the first).
TabelaAnexo semColuna(Nivel nivel, const QString& coluna)
{
    TabelaAnexo t = Descricao21::Tabela(nivel);
    if (const int i = t.indice(coluna); i >= 0)
        t.colunas.removeAt(i);
    else
        t.chaves.removeAll(coluna);
    return t;
}

// The stored agreement of the process, without its id and period.
QVariantList guardado(const QString& processo)
{
    QVariantList l = linha(QStringLiteral("SELECT * FROM tabAnexo21Movimento WHERE "
                                          "NumeroProcesso = ?"),
                           {processo});
    return l.mid(2);
}

} // namespace

class TstEscritoresAnexo21 : public QObject, protected FixtureAnexos
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaBanco(); }
    void cleanupTestCase() { removeBanco(); }
    void init()
    {
        preparaTeste({"tabAnexo21Movimento", "tabAnexo21Aditivos", "tabAnexo21Execucao"},
                     QStringLiteral("201603"));
    }
    void cleanup() { terminaTeste(); }

    // The window's save and the import's write of the same agreement store the same row.
    void janelaEImportacaoGravamIgual()
    {
        InsereConvenio(m_sessao, convenio(QStringLiteral("0001/2016")));
        {
            ChavesDaExecucao execucao(m_sessao.banco, m_sessao.periodo);
            GravaImportado(execucao, convenio(QStringLiteral("0002/2016")));
        }
        const QVariantList janela = guardado(QStringLiteral("0001/2016"));
        const QVariantList importado = guardado(QStringLiteral("0002/2016"));
        QCOMPARE(janela.size(), 14);
        QCOMPARE(importado.mid(1), janela.mid(1));
        QCOMPARE(janela.at(7), QVariant(qint64(0))); // a second amount not given
        QCOMPARE(janela.at(11), QVariant(QStringLiteral("31/02/2016"))); // a file's date kept
        QVERIFY(janela.at(13).isNull());                                 // a date not given
    }

    // A description that lost a column: the window's writes and the import's both
    // refuse naming it, and nothing is written.
    void semColunaRecusa_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<QString>("coluna");
        for (const Nivel n : {Nivel::Convenio, Nivel::Aditivo, Nivel::Execucao}) {
            const TabelaAnexo& t = Descricao21::Tabela(n);
            for (const QString& c : t.nomes() + t.chaves.mid(1))
                QTest::addRow("%s.%s", qPrintable(t.nome), qPrintable(c)) << int(n) << c;
        }
    }
    void semColunaRecusa()
    {
        QFETCH(int, nivel);
        QFETCH(QString, coluna);
        const TabelaAnexo t = semColuna(Nivel(nivel), coluna);
        QVERIFY(t.colunas.size() + t.chaves.size() <
                Descricao21::Tabela(Nivel(nivel)).colunas.size() +
                    Descricao21::Tabela(Nivel(nivel)).chaves.size());
        const Banco& b = m_sessao.banco;
        ChavesDaExecucao execucao(b, m_sessao.periodo);
        QStringList textos;
        switch (Nivel(nivel)) {
        case Nivel::Convenio: {
            const auto e = EscritorConvenio(t);
            const Convenio c = convenio(QStringLiteral("0001/2016"));
            textos << TextoDaRecusa([&] { e.insere(b, 1, m_sessao.chavePeriodo(), c); })
                   << TextoDaRecusa([&] { e.atualiza(b, 1, c); })
                   << TextoDaRecusa([&] { e.grava(execucao, {t.coluna(0)}, c); });
            break;
        }
        case Nivel::Aditivo: {
            const auto e = EscritorAditivo(t);
            const AditivoConvenio a{.idMovimento = 1, .numeroTermo = QStringLiteral("01")};
            textos << TextoDaRecusa([&] { e.insere(b, 1, m_sessao.chavePeriodo(), a); })
                   << TextoDaRecusa([&] { e.atualiza(b, 1, a); })
                   << TextoDaRecusa([&] { e.grava(execucao, {QStringLiteral("NumeroTermo")}, a); });
            break;
        }
        case Nivel::Execucao: {
            const auto e = EscritorExecucao(t);
            const ExecucaoConvenio x{.idMovimento = 1,
                                     .codigoContaEspecifica = QStringLiteral("123")};
            textos << TextoDaRecusa([&] { e.insere(b, 1, m_sessao.chavePeriodo(), x); })
                   << TextoDaRecusa([&] { e.atualiza(b, 1, x); }) << TextoDaRecusa([&] {
                          e.grava(execucao, {QStringLiteral("CodigoContaEspecifica")}, x);
                      });
            break;
        }
        }
        for (const QString& texto : textos)
            QVERIFY2(texto.contains(coluna), qPrintable(texto));
        QCOMPARE(conta(t.nome), 0);
    }

    // A description with a column the row does not give refuses naming it too.
    void colunaSemCampoRecusa()
    {
        TabelaAnexo t = Descricao21::Tabela(Nivel::Convenio);
        t.colunas.append(ColunaTexto("Observacao"));
        const QString texto = TextoDaRecusa([&] {
            EscritorConvenio(t).insere(m_sessao.banco, 1, m_sessao.chavePeriodo(),
                                       convenio(QStringLiteral("0001/2016")));
        });
        QVERIFY2(texto.contains(QStringLiteral("Observacao")), qPrintable(texto));
        QCOMPARE(conta(t.nome), 0);
    }
};

VADU_TESTE_NUCLEO(TstEscritoresAnexo21)
#include "tst_escritoresanexo21.moc"
