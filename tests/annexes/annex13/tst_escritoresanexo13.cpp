// Annex 13's writers under the free-row register: the register's inserts and the
// import go through the annex's writer, and a description or a register's fields
// that lost a column make both refuse naming it, having written nothing.
#include "annexes/annex13/Anexo13.h"
#include "annexes/annex13/descricao/DescricaoAnexo13.h"
#include "annexes/frames/ChavesDaExecucao.h"
#include "annexes/frames/RegistroLivre.h"
#include "support/Executor.h"
#include "support/FixtureAnexos.h"
#include "support/TextoDaRecusa.h"

#include <QtTest>

namespace {

TabelaAnexo contratosSem(const QString& coluna)
{
    TabelaAnexo t = Descricao13::Contratos();
    t.colunas.removeAt(t.indice(coluna));
    return t;
}

Anexo13::Contrato contrato()
{
    return {.processo = QStringLiteral("00000000000000000123"),
            .recibo = QStringLiteral("00000000000001"),
            .numero = QStringLiteral("C1"),
            .valor = QVariant::fromValue(Moeda::deCentavos(100)),
            .inicio = QDate(2016, 1, 1),
            .termino = QDate(2016, 12, 31),
            .assinatura = QDate(2016, 1, 1),
            .publicacao = QDate(2016, 1, 2),
            .idPessoa = qint64(7)};
}

} // namespace

class TstEscritoresAnexo13 : public QObject, protected FixtureAnexos
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaBanco(); }
    void cleanupTestCase() { removeBanco(); }
    void init() { preparaTeste({"tabAnexo13Contratos"}, QStringLiteral("201603")); }
    void cleanup() { terminaTeste(); }

    void semColunaRecusa_data()
    {
        QTest::addColumn<QString>("coluna");
        for (const QString& c : Descricao13::Contratos().nomes())
            QTest::newRow(qPrintable(c)) << c;
    }
    void semColunaRecusa()
    {
        QFETCH(QString, coluna);
        const TabelaAnexo t = contratosSem(coluna);
        QStringList textos;

        // The register over a description without the column.
        DefinicaoRegistro d = Anexo13::Contratos();
        d.campos = CamposRegistro(t);
        d.escrita = Anexo13::EscritorContratos(t).escritaDoRegistro(d.campos);
        const QVector<QVariant> vazia(d.campos.size());
        textos << TextoDaRecusa(
            [&] { RegistroLivre(m_sessao.banco, d, m_sessao.periodo).Inclui(vazia); });

        // The register whose fields lost the column, over the annex's description.
        DefinicaoRegistro semCampo = Anexo13::Contratos();
        semCampo.campos = CamposRegistro(t);
        semCampo.escrita =
            Anexo13::EscritorContratos(Descricao13::Contratos()).escritaDoRegistro(semCampo.campos);
        textos << TextoDaRecusa(
            [&] { RegistroLivre(m_sessao.banco, semCampo, m_sessao.periodo).Inclui(vazia); });

        // The import's write over the description without the column.
        ChavesDaExecucao execucao(m_sessao.banco, m_sessao.periodo);
        textos << TextoDaRecusa([&] {
            Anexo13::EscritorContratos(t).grava(execucao, {QStringLiteral("NumeroContrato")},
                                                contrato());
        });

        for (const QString& texto : textos)
            QVERIFY2(texto.contains(coluna), qPrintable(texto));
        QCOMPARE(conta(t.nome), 0);
    }

    // The annex's own register and import write the row's every column by name.
    void gravaPorNome()
    {
        {
            ChavesDaExecucao execucao(m_sessao.banco, m_sessao.periodo);
            Anexo13::GravaContratoImportado(execucao, contrato());
        }
        QCOMPARE(linha(QStringLiteral("SELECT NumeroContrato, ValorContrato, TerminoVigencia, "
                                      "Pessoa_idPessoa FROM tabAnexo13Contratos")),
                 (QVariantList{QStringLiteral("C1"), qint64(10000),
                               QStringLiteral("2016-12-31 00:00:00"), qint64(7)}));
    }
};

VADU_TESTE_NUCLEO(TstEscritoresAnexo13)
#include "tst_escritoresanexo13.moc"
